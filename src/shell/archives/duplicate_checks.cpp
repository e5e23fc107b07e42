#include "shell/archives/duplicate_checks.h"

#include <cstring>

#include "foundation/database/catalogue.h"
#include "foundation/database/items/client.h"
#include "foundation/database/items/communs.h"
#include "foundation/database/items/dossier.h"
#include "foundation/database/key_rules.h"
#include "foundation/database/operations.h"
#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"
#include "foundation/system/files.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "platform/paths.h"
#include "shell/archives/archive_format.h"
#include "shell/archives/import_engine.h"
#include "shell/archives/transfer_folder.h"
#include "shell/archives/transfer_messages.h"
#include "shell/archives/transfer_screens.h"
#include "shell/archives/transfer_services.h"

namespace velmora {
namespace {

// What the last analysis saw, for the import that follows it.
struct Analyse {
  bool faite = false;
  IdentiteClient identite;
  std::string doublonLocal;
};
Analyse& DerniereAnalyse() {
  static Analyse a;
  return a;
}

std::string CodeLu(std::string_view fichier) {
  namespace c = items::communs;
  return TexteItemHF(fichier, c::Utilisateur) + TexteItemHF(fichier, c::Numero) +
         TexteItemHF(fichier, c::Personne);
}

bool NouveauCode(std::string& cible) {
  const auto& nouveau = RoutinesArchives().nouveauCodeClient;
  cible = nouveau ? nouveau(EnvironnementArchives().numeroUtilisateur) : std::string();
  if (EstCodeClientValide(cible)) return true;
  cible.clear();
  EnvoieCommandeWD("ERREUR,Aucun nouveau code de dossier n'a pu être attribué : "
                   "le dossier n'est pas importé.");
  return false;
}

}  // namespace

bool IdentiteClientArchive(const std::string& dossierNatif, IdentiteClient& identite,
                           std::string* pourquoi) {
  FichierTableLu lu;
  std::string erreur;
  const LectureTable lecture = LitFichierTable(dossierNatif, "CLIENT", kMaxCodesImport, lu, erreur);
  if (lecture != LectureTable::Lue) {
    if (pourquoi)
      *pourquoi = lecture == LectureTable::Absente
                      ? "L'archive ne contient aucun enregistrement CLIENT.PXT."
                      : erreur;
    return false;
  }
  const FichierHF* f = TrouveFichierHF("CLIENT");
  std::string r(static_cast<size_t>(f->tailleMemoire), '\0');
  const std::string& premier = lu.enregistrements.front();
  std::memcpy(r.data(), premier.data() + 1,
              std::min<size_t>(premier.size() - 1, static_cast<size_t>(f->longueurExportee)));
  const uint8_t* p = reinterpret_cast<const uint8_t*>(r.data());
  auto texte = [&](int item) {
    const ItemHF& it = f->items[static_cast<size_t>(item - 1)];
    return ReadRecordText(p + it.offset, it.taille);
  };
  identite.nom = TexteNormalise(texte(items::client::Nom));
  identite.prenom = TexteNormalise(texte(items::client::Prenom));
  identite.naissance = MetEnMajuscules(SupprimeBlancs(texte(items::client::DateNaissance), 3));
  return true;
}

std::string DoublonLocal(const IdentiteClient& identite) {
  const std::string& adviser = EnvironnementArchives().numeroUtilisateur;
  HLitRecherche("CLIENT", "NOM", identite.nom);
  while (!HEnDehors() &&
         TexteNormalise(TexteItemHF("CLIENT", items::client::Nom)) == identite.nom) {
    if (TexteNormalise(TexteItemHF("CLIENT", items::client::Prenom)) == identite.prenom &&
        TexteItemHF("CLIENT", items::client::DateNaissance) == identite.naissance &&
        TexteItemHF("CLIENT", items::client::Utilisateur) == adviser)
      return CodeLu("CLIENT");
    HLitSuivant("CLIENT", "NOM");
  }
  return std::string();
}

bool DoublonApparuDepuisAnalyse(const IdentiteClient& identite, std::string& doublon) {
  Analyse vue = DerniereAnalyse();
  DerniereAnalyse() = {};
  doublon.clear();
  if (!vue.faite || vue.identite.nom != identite.nom || vue.identite.prenom != identite.prenom ||
      vue.identite.naissance != identite.naissance)
    return false;
  doublon = DoublonLocal(identite);
  return !doublon.empty() && doublon != vue.doublonLocal;
}

int AnalyseArchive(std::string_view archive, std::string& doublonCentral,
                   std::string& doublonLocal, std::string& cible) {
  doublonCentral.clear();
  doublonLocal.clear();
  if (!RepertoireTravailDisponible()) {
    SignaleImportRefuse(archive);
    return -1;
  }
  const std::string travail = RepertoireTemporaire;
  const EnvironnementTransfert& env = EnvironnementArchives();
  SupprimeFichiers(travail + "*.PXT");
  int cas = kArchiveIllisible;
  IdentiteClient identite;
  std::string pourquoi;
  if (DecompresseArchive(archive, travail, "*.PXT") == 0) {
    std::string natif = NativePath(travail);
    while (natif.size() > 1 && natif.back() == '/') natif.pop_back();
    if (IdentiteClientArchive(natif, identite, &pourquoi)) cas = kSansDoublon;
  }
  SupprimeFichiers(travail + "*.PXT");
  const std::string& nom = identite.nom;
  const std::string& prenom = identite.prenom;

  if (cas == kSansDoublon) {
    doublonLocal = DoublonLocal(identite);
    if (!doublonLocal.empty()) cas += 2;
    DerniereAnalyse() = {true, identite, doublonLocal};
  }
  if ((cas == kSansDoublon || cas == kDoublonLocal) && !env.cheminSiteCentral.empty()) {
    ChangementRepertoire central(env.cheminSiteCentral);
    HCreationSiInexistant("DOSSIER");
    HLitRecherche("DOSSIER", "NOM", nom);
    while (!HEnDehors() && TexteNormalise(TexteItemHF("DOSSIER", items::dossier::Nom)) == nom) {
      if (TexteNormalise(TexteItemHF("DOSSIER", items::dossier::Prenom)) == prenom &&
          TexteItemHF("DOSSIER", items::dossier::Utilisateur) == env.numeroUtilisateur) {
        cas += 1;
        doublonCentral = CodeLu("DOSSIER");
        break;
      }
      HLitSuivant("DOSSIER", "NOM");
    }
  }

  const std::string qui = TexteSurPourCommande(nom + " " + prenom);
  switch (cas) {
    case kArchiveIllisible:
      EnvoieCommandeWD("ERREUR,Impossible de lire le fichier " +
                       TexteSurPourCommande(ShownPath(NativePath(archive))) +
                       (pourquoi.empty() ? "" : " : " + TexteSurPourCommande(pourquoi)));
      SignaleImportRefuse(archive);
      return -1;
    case kSansDoublon:
      if (NouveauCode(cible)) return kSansDoublon;
      SignaleImportRefuse(archive);
      return -1;
    case kDoublonServeur:
      EnvoieCommandeWD("OUINON,Un dossier [" + qui +
                       "] est déjà présent sur le SERVEUR. Voulez-vous le remplacer?");
      break;
    case kDoublonLocal:
      EnvoieCommandeWD("OUINON,Un dossier [" + qui +
                       "] est déjà présent en LOCAL. Voulez-vous le remplacer?");
      break;
    default:
      EnvoieCommandeWD("OUINON,Un dossier [" + qui +
                       "] a été trouvé en LOCAL et sur le SERVEUR. Voulez-vous les remplacer?");
      break;
  }
  if (ValeurRetourWD != 1) return -1;
  // The duplicates are removed only once the import has succeeded
  // (FinaliseImportation).
  if (NouveauCode(cible)) return cas;
  SignaleImportRefuse(archive);
  return -1;
}

int ReserveEtImporteDossier(std::string_view source, std::string& code, int mode,
                            std::string_view remplace) {
  const EnvironnementTransfert& env = EnvironnementArchives();
  EnvoieCommandeWD("OUVRE,ATTENTE3.WDW");
  AfficheChamp("MESSAGE1_1", "Veuillez patienter S.V.P.");
  // In modes 1 and 2 the source is an archive file: there is no index.
  if (mode == 0 && EstCodeClientValide(code) &&
      (!env.consultationAutreConseiller || env.estAdministrateur)) {
    ChangementRepertoire dans(source);
    HCreationSiInexistant("DOSSIER");
    if (LitEnregistrementExact("DOSSIER", "CODCLI", code)) {
      const std::string poste = SupprimeBlancs(TexteItemHF("DOSSIER", items::dossier::Poste), 3);
      if (poste.empty() || TexteItemHF("DOSSIER", items::dossier::Poste) == env.identifiantPoste) {
        EcritTexteItemHF("DOSSIER", items::dossier::Poste, env.identifiantPoste);
        HModifie("DOSSIER");
      } else {
        EnvoieCommandeWD(
            "erreur,Le dossier de " +
            TexteSurPourCommande(SupprimeBlancs(TexteItemHF("DOSSIER", items::dossier::Nom), 3)) +
            " " + "a déjà été chargé sur une autre machine, " +
            "pour pouvoir le charger sur cette machine contactez le service "
            "informatique.");
        code.clear();
      }
    }
  }
  const int resultat = code.empty() ? 0 : ImporteDossier(source, code, mode, remplace);
  EnvoieCommandeWD("FERME");
  return resultat;
}

void FinaliseImportation(int cas, const std::string& doublonCentral,
                         const std::string& nouveauCode) {
  const EnvironnementTransfert& env = EnvironnementArchives();
  if ((cas == kDoublonServeur || cas == kDoublonsLocalEtServeur) &&
      EstCodeClientValide(doublonCentral) && !env.cheminSiteCentral.empty()) {
    // The new dossier reaches the central site before the old one leaves it.
    std::string code = nouveauCode;
    if (ExporteDossiers(env.cheminSiteCentral, code, 0)) {
      {
        ChangementRepertoire central(env.cheminSiteCentral);
        HCreationSiInexistant("DOSSIER");
        if (LitEnregistrementExact("DOSSIER", "CODCLI", doublonCentral) &&
            !env.consultationAutreConseiller)
          HSupprime("DOSSIER");
      }
      std::string dossier = env.cheminSiteCentral;
      if (dossier.back() != '\\' && dossier.back() != '/') dossier += '\\';
      SupprimeFichiers(dossier + CopyFrom(doublonCentral, 1, 2) + "\\" +
                       CopyFrom(doublonCentral, 1, 8) + ".ZXT");
    }
  }
}

}  // namespace velmora
