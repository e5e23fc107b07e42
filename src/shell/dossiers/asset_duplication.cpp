#include "shell/dossiers/asset_duplication.h"

#include <cstdint>
#include <string>

#include "calc/record_access.h"
#include "exchange/declaration_files.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/items/adresses.h"
#include "foundation/database/items/client.h"
#include "foundation/database/items/particip.h"
#include "foundation/database/items/revenus.h"
#include "foundation/database/items/simulpat.h"
#include "foundation/database/operations.h"
#include "foundation/database/records.h"
#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"
#include "foundation/host/wait_window.h"
#include "foundation/settings/session.h"
#include "foundation/system/files.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "shell/dossiers/dossier_records.h"

namespace velmora {

namespace {

constexpr int kEtapes = 49;
// Owner codes and person codes kept side by side in one item: texts of 17
// characters, each with its length byte.
constexpr int kTailleCodePersonne = 17;
// The business's real-estate list ("KELPWO_1"): 25 asset keys from this
// byte of the stored simulation.
constexpr int kDebutBiensEntreprise = 1733;
constexpr int kNbBiensEntreprise = 25;

// One copied file: the key it is walked by, the gauge step shown before it
// (0: none), and the items given the new code.
struct Copie {
  const char* fichier;
  const char* cle;
  int etape;
  int rubrique = 1;       // rewritten from position 1
  int seconde = 0;        // another item rewritten the same way
  int siRempli = 0;       // rewritten when it holds something
  int proprietaires = 0;  // item holding owner codes side by side
  int nbProprietaires = 0;
  bool sansSociete = false;  // only the persons' own records
};

const Copie kCopies[] = {
    {"CLIENT", "CODCLI", 0, 0},
    {"ENFANT", "CODENF", 0},
    {"IMMOBUSA", "CODCLEF", 2, 1, 0, 0, 19, 3},
    {"IMMORAPP", "CODCLEF", 3, 1, 0, 0, 21, 4},
    {"FONCIER", "CODCLEF", 4, 1, 0, 0, 18, 3},
    {"LIQUIDIT", "CODCLEF", 5, 1, 0, 0, 18, 2},
    {"AUTREVAL", "CODCLEF", 6, 1, 0, 0, 16, 2},
    {"VALMOBIL", "CODCLEF", 7, 1, 0, 0, 21, 3},
    {"PRIMEUNI", "CODCLEF", 8, 1, 0, 0, 24, 3},
    {"REVENUS", "CODCLEF", 9, 1, 0, 13},
    {"IMPOTS", "CODCLEF", 10, 1, 0, 16},
    {"PARTICIP", "CODCLEF", 11, 1, 0, 0, 18, 4},
    {"EMPRUNTS", "CODCLEF", 12, 1, 0, 19},
    {"DETTES", "CODCLEF", 13},
    {"DEPENSES", "CODCLEF", 14, 1, 0, 0, 14, 2},
    {"CAUTIONS", "CODCLEF", 15},
    {"ADRESSES", "CODADR", 16, 0},
    {"PREVBASE", "CODCLEF", 17},
    {"PREVCOMP", "CODCLEF", 18},
    {"PREVPERS", "CODCLEF", 19, 1, 0, 0, 10, 2},
    {"PREVSOUH", "CODCLEF", 20},
    {"RETRAITE", "CODCLEF", 21},
    {"RETRPERS", "CODCLEF", 22, 1, 0, 0, 14, 2},
    {"RETRSOUH", "CODCLEF", 23},
    {"SUCCRESE", "CODSUCC", 24, 1, 0, 28},
    {"DONATION", "CODDON", 25, 1, 28},
    {"BIENSDON", "CODBIEN", 26, 1, 3},
    {"DONATEUR", "CODDONAT", 27},
    {"BIENRECU", "CODRECU", 28, 1, 2},
    {"BENEFIPU", "CODBENEF", 29, 1, 2},
    {"PERIOCLI", "CODCLISOCPER", 30, 1, 0, 0, 0, 0, true},
    {"PROFCLI", "CODCLISOCPROF", 31, 1, 0, 0, 0, 0, true},
    {"SALCLI", "CODCLISOCSAL", 32, 1, 0, 0, 0, 0, true},
    {"AUXILMED", "CODCLISOCAUX", 33, 1, 0, 0, 0, 0, true},
    {"RETCOSAL", "CODCLISOCRET", 34, 1, 0, 0, 0, 0, true},
    {"RACHPART", "CODPROD", 35},
    {"MADELIN", "CODCLI", 37},
    {"IMPOTREV", "CODCLI", 38},
    {"RFONCIER", "CODCLEF", 39},
    {"CLIPART", "CODCLI", 41},
    {"ACTIFPRE", "CODCLEF", 42},
    {"PRODUITS", "CLIPROD", 43, 3},
    {"COMMENTE", "CODCLI", 44, 2},
    {"SACTIF", "CLEACTIF", 45},
    {"SPASSIF", "CLEACTIF", 46},
    {"SRECETTE", "CLEACTIF", 47},
    {"SDEPENSE", "CLEACTIF", 48},
    {"DETAIL", "CLEACTIF", 49},
};

struct Duplication {
  std::string nouveau;  // the simulation's code, 8 characters
  std::string source;   // the copied dossier's code, 8 characters
  std::string libelle;  // the person shown on the wait window
  int rang = 0;         // the simulation's row in the chooser
};

void Remplace(const Duplication& d, const char* fichier, int item, int position = 1) {
  std::string texte = TexteItemHF(fichier, item);
  RemplaceCodeRubrique(d.nouveau, texte, 8, position);
  EcritTexteItemHF(fichier, item, texte);
}

void RemplaceSiRempli(const Duplication& d, const char* fichier, int item, int position = 1) {
  if (!EstVide(TexteItemHF(fichier, item))) Remplace(d, fichier, item, position);
}

// The codes kept side by side from byte `debut` of the buffer; empty ones
// stay empty.
void RemplaceCodesPersonnes(const Duplication& d, uint8_t* debut, int nombre) {
  for (int k = 0; k < nombre; ++k) {
    uint8_t* p = debut + k * (kTailleCodePersonne + 1);
    std::string code = ReadRecordText(p, kTailleCodePersonne);
    if (EstVide(code)) continue;
    RemplaceCodeRubrique(d.nouveau, code, 8, 1);
    WriteRecordText(p, kTailleCodePersonne, code);
  }
}

void RemplaceProprietaires(const Duplication& d, const char* fichier, int item, int nombre) {
  const FichierHF* f = TrouveFichierHF(fichier);
  RemplaceCodesPersonnes(d, f->tampon + f->items[static_cast<size_t>(item - 1)].offset, nombre);
}

// The name of a copied person: the simulation's rank in brackets, then the
// name without the rank of the simulation it may come from.
std::string NomSimulation(const std::string& nom, int rang) {
  std::string sansRang = SupprimeBlancs(nom, 3);
  if (CharAt(sansRang, 1) == '(') sansRang = SupprimeBlancs(SupprimeBlancs(sansRang, 5), 3);
  return CopyFrom("(" + std::to_string(rang) + ") " + sansRang, 1, 20);
}

bool EstACopier(const Copie& c) {
  if (c.sansSociete) return EstFicheSansSociete(c.fichier, c.cle);
  if (std::string_view(c.fichier) == "PRODUITS") {
    const std::string type = SupprimeBlancs(RProduits.Type.Get(), 3);
    // Share sales are studies of the real holding, not of a restructuring.
    return type != "SIMCES00" && type != "SIMCEIMM";
  }
  return true;
}

void Reecrit(const Duplication& d, const Copie& c) {
  const std::string_view fichier = c.fichier;
  if (c.rubrique) Remplace(d, c.fichier, c.rubrique);
  if (c.seconde) Remplace(d, c.fichier, c.seconde);
  if (c.siRempli) RemplaceSiRempli(d, c.fichier, c.siRempli);
  if (c.proprietaires) RemplaceProprietaires(d, c.fichier, c.proprietaires, c.nbProprietaires);
  if (fichier == "CLIENT") {
    EcritTexteItemHF("CLIENT", items::client::Utilisateur, CopyFrom(d.nouveau, 1, 2));
    EcritTexteItemHF("CLIENT", items::client::Numero, CopyFrom(d.nouveau, 3, 6));
    EcritTexteItemHF("CLIENT", items::client::Nom,
                     NomSimulation(TexteItemHF("CLIENT", items::client::Nom), d.rang));
    EcritTexteItemHF("CLIENT", items::client::CopieSimulation, "O");
  } else if (fichier == "ADRESSES") {
    EcritTexteItemHF("ADRESSES", items::adresses::Utilisateur, CopyFrom(d.nouveau, 1, 2));
    EcritTexteItemHF("ADRESSES", items::adresses::Numero, CopyFrom(d.nouveau, 3, 6));
  } else if (fichier == "REVENUS") {
    EcritTexteItemHF("REVENUS", items::revenus::Societe, "");
    // The number each module that adds incomes marks its records with.
    SetItemInt16("REVENUS", items::revenus::CodeModule, 53);
  } else if (fichier == "PARTICIP") {
    // Item 87 names the business's real-estate list by its stored key, whose
    // characters 17 to 24 are the dossier.
    RemplaceSiRempli(d, "PARTICIP", 87, 17);
    EcritTexteItemHF("PARTICIP", items::particip::Copie, "O");
  } else if (fichier == "PRODUITS") {
    if (SupprimeBlancs(RProduits.Type.Get(), 3) == "KELPWO_1")
      RemplaceCodesPersonnes(d, reinterpret_cast<uint8_t*>(&RProduits) + kDebutBiensEntreprise,
                             kNbBiensEntreprise);
  }
}

void AfficheEtape(const Duplication& d, int etape) {
  AfficheChamp("MESSAGE1_2", d.libelle);
  AfficheJauge("LIBJAUGE", static_cast<double>(etape) / kEtapes);
}

bool CopieFiches(const Duplication& d, const Copie& c) {
  if (c.etape) {
    // Steps 36 and 40 have no file of their own.
    if (c.etape == 37 || c.etape == 41) AfficheEtape(d, c.etape - 1);
    AfficheEtape(d, c.etape);
  }
  if (!FichierHFExiste(c.fichier)) return true;
  HLitRecherche(c.fichier, c.cle, d.source);
  while (!HEnDehors() && CopyFrom(ValeurCleEnregistrement(c.fichier, c.cle), 1, 8) == d.source) {
    if (EstACopier(c)) {
      const int64_t numero = HNumEnr();
      const std::string valeur = CopyFrom(ValeurCleEnregistrement(c.fichier, c.cle), 1, 64);
      Reecrit(d, c);
      HAjoute(c.fichier);
      if (HErreur() != 0) return false;
      HReplace(c.fichier, c.cle, valeur, numero, "");
    }
    HLitSuivant(c.fichier, c.cle);
  }
  return HErreur() == 0;
}

// The simulations of the real dossier `cle`, the new one included.
int CompteSimulations(const std::string& cle) {
  if (!FichierHFExiste("SIMULPAT")) return 0;
  int n = 0;
  HLitRecherche("SIMULPAT", "CODSIM", cle);
  while (!HEnDehors() && TexteItemHF("SIMULPAT", items::simulpat::Dossier) == cle) {
    ++n;
    HLitSuivant("SIMULPAT", "CODSIM");
  }
  return n;
}

// A duplication that could not be made leaves no simulation behind.
void RetireSimulation(std::string_view nouvelleCle) {
  if (!FichierHFExiste("SIMULPAT")) return;
  if (LitEnregistrementExact("SIMULPAT", "CODSIM", CopyFrom(nouvelleCle, 1, 18)))
    HSupprime("SIMULPAT");
}

std::string DossierDonnees() {
  std::string dossier = SupprimeEspaces(RepertoireDonnees);
  if (!dossier.empty() && dossier.back() != '\\' && dossier.back() != '/') dossier += '\\';
  return dossier;
}

}  // namespace

void RemplaceCodeRubrique(std::string_view code, std::string& rubrique, int nombre,
                          int position) {
  if (position < 1 || nombre < 1) return;
  const size_t debut = static_cast<size_t>(position - 1);
  if (rubrique.size() < debut + static_cast<size_t>(nombre))
    rubrique.resize(debut + static_cast<size_t>(nombre), ' ');
  for (int i = 0; i < nombre; ++i)
    rubrique[debut + static_cast<size_t>(i)] =
        static_cast<size_t>(i) < code.size() ? code[static_cast<size_t>(i)] : ' ';
}

bool DupliquePatrimoine(std::string_view nouvelleCle, std::string_view source, bool projection,
                        std::string_view dossierCourant) {
  if (ModeConsultation) {
    EnvoieCommandeWD(
        "ERREUR,Le dossier est ouvert en consultation : la duplication de patrimoine est "
        "impossible.");
    return false;
  }
  Duplication d;
  d.nouveau = CopyFrom(nouvelleCle, 10, 8);
  const std::string cleSource =
      EstVide(source) ? CopyFrom(nouvelleCle, 1, 9) : CopyFrom(source, 1, 8) + "1";
  d.source = CopyFrom(cleSource, 1, 8);

  LitEnregistrementExact("CLIENT", "CODCLI", cleSource);
  d.libelle = CopyFrom(SupprimeBlancs(TexteItemHF("CLIENT", items::client::Prenom), 2) + " " +
                           SupprimeBlancs(TexteItemHF("CLIENT", items::client::Nom), 2),
                       1, 50);
  const std::string reel =
      EstVide(source) ? CopyFrom(nouvelleCle, 1, 8) + "1" : CopyFrom(dossierCourant, 1, 9);
  d.rang = CompteSimulations(reel) + 1;

  OuvreFenetreAttente("Veuillez patienter S.V.P.", d.libelle,
                      projection ? "Préparation de la projection du patrimoine :"
                                 : "Duplication du patrimoine de :");

  const std::string dossier = DossierDonnees();
  const std::string documentSource = dossier + d.source + ".DOC";
  const std::string documentCopie = dossier + d.nouveau + ".DOC";
  bool ok = true;
  // Both codes name files of the data folder: a code that could lead out of
  // it (a damaged or imported record) stops the duplication before any use.
  if (!CodeClientSur(d.source, false) || !CodeClientSur(d.nouveau, false)) {
    EnvoieCommandeWD("ERREUR,Le code du dossier " + TexteSurPourCommande(d.source) +
                     " n'est pas valide. La duplication de patrimoine est annulée.");
    ok = false;
  } else if (ExisteFichier(documentSource) &&
             CopieFichier(documentSource, documentCopie, false) != kCopieReussie) {
    EnvoieCommandeWD("ERREUR,Le fichier WORD " + d.nouveau +
                     ".DOC est bloqué par une application. Veuillez fermer le fichier avant "
                     "d'effectuer cette opération. La duplication de patrimoine est annulée.");
    ok = false;
  }

  if (ok) {
    TransactionHF transaction;
    for (const auto& c : kCopies)
      if (ok) ok = CopieFiches(d, c);
    ok = ok && transaction.Valide();
    if (!ok) {
      SupprimeFichiers(documentCopie);
      EnvoieCommandeWD("ERREUR,La duplication du patrimoine de " + d.libelle +
                       " n'a pas pu aboutir : aucune fiche n'a été copiée.");
    }
  }
  if (ok) {
    CopieSimulationsDeclaration(RepertoireDeclarations(), d.source, d.nouveau);
  } else {
    RetireSimulation(nouvelleCle);
  }
  EnvoieCommandeWD("FERME");
  return ok;
}

}  // namespace velmora
