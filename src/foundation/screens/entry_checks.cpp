#include "foundation/screens/entry_checks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/database/catalogue.h"
#include "foundation/database/items/client.h"
#include "foundation/database/items/dossier.h"
#include "foundation/database/items/poste.h"
#include "foundation/database/items/utilisat.h"
#include "foundation/database/operations.h"
#include "foundation/database/stored_values.h"
#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"
#include "foundation/screens/message_lists.h"
#include "foundation/settings/session.h"
#include "foundation/settings/startup_defaults.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"

namespace velmora {
namespace {

// The common frame: the list is emptied, each failed test queues its code and
// names the first field in error; at the end the messages are shown.
class Controle {
 public:
  Controle() { RazMessagesErreur(); }

  void Echec(const char* code, std::string_view champ) {
    echec_ = true;
    AjouteMessageErreur(code);
    // A code whose text the MESSAGES file lacks still refuses the entry.
    if (!MessageExiste(code)) manquants_.push_back(code);
    if (premierChamp_.empty()) premierChamp_ = champ;
  }

  bool Conclut() {
    if (!echec_) return true;
    if (NbMessagesErreur() > 0) {
      std::string reponse;
      AfficheMessagesErreur(reponse);
    }
    if (!manquants_.empty()) {
      std::string codes;
      for (const auto& c : manquants_) codes += (codes.empty() ? "" : ", ") + c;
      EnvoieCommandeWD("ERREUR,La saisie est refusée (message " + codes +
                       " absent du fichier des messages).");
    }
    EnvoieCommandeWD("ECRAN,PREMIER," + premierChamp_);
    return false;
  }

 private:
  bool echec_ = false;
  std::string premierChamp_;
  std::vector<std::string> manquants_;
};

std::string Champ(std::string_view nom) {
  std::string valeur;
  RecupereChamp(nom, 0, valeur);
  return valeur;
}

// More than one day after the work date; a blank or unreadable date reads as
// the work date.
bool DansLeFutur(const std::string& date) {
  return CalculeDureeAnnees(date, DonneDateDuJour(0), 0) < 0;
}

void ControleDate(Controle& controle, std::string_view champ, int seuil) {
  const std::string date = SupprimeEspaces(Champ(champ));
  if (!VerifieDate(date)) controle.Echec("0043", champ);
  if (ConvertitEnEntier(CopyFrom(date, 1, 6)) < seuil) controle.Echec("0091", champ);
}

// A jointly held asset (person "3") acquired under types 101 or 103 needs a
// marital regime that does not compare above "30002".
bool RegleTypeAcquisition(std::string_view fichier, std::string_view cle) {
  if (CharAt(cle, 9) != '3') return true;
  const int type =
      ConvertitEnEntier(CopyFrom(TexteItemHF(fichier, items::poste::TypeAcquisition), 3, 3));
  if (type != 101 && type != 103) return true;
  return !(TexteItemHF("CLIENT", items::client::Regime) > std::string("30002"));
}

bool ControleTypeAcquisition(std::string_view fichier, std::string_view cle) {
  Controle controle;
  if (!RegleTypeAcquisition(fichier, cle)) controle.Echec("0066", "TYPACQ");
  return controle.Conclut();
}

void ErreurZone(const std::string& message, const char* champ) {
  EnvoieCommandeWD("ERREUR," + message + "\rVeuillez renseigner cette zone.");
  EnvoieCommandeWD(std::string("Ecran, Premier, ") + champ);
}

}  // namespace

bool ControleDatesNaissanceDeces(std::string_view) {
  Controle controle;
  const std::string naissance = Champ("DATENAISS");
  if (DansLeFutur(naissance)) controle.Echec("0012", "DATENAISS");
  if (Champ("XOUINON") == "O") {
    const std::string deces = Champ("DATEDC");
    if (DansLeFutur(deces)) controle.Echec("0013", "DATEDC");
    if (deces < naissance) controle.Echec("0013", "DATEDC");
  }
  return controle.Conclut();
}

bool ControleDateSituation() {
  Controle controle;
  ControleDate(controle, "DATESITUATION", 198001);
  return controle.Conclut();
}

bool ControleChampDate(std::string_view champ) {
  Controle controle;
  ControleDate(controle, champ, 188001);
  return controle.Conclut();
}

namespace {

// A number as a window shows one ("2 597,00", "0.7"); "abc", "NaN" or a
// blank-only text is none.
bool LitNombre(const std::string& texte, long double& valeur) {
  return !EstVide(texte) && LitReelSaisi(texte, valeur);
}

// JJ/MM/AAAA or AAAAMMJJ, a day of the calendar between 1900 and 2100.
bool DateAffichee(const std::string& texte) {
  const std::string t = SupprimeBlancs(texte, 3);
  std::string aaaammjj = t;
  if (t.size() == 10 && t[2] == '/' && t[5] == '/')
    aaaammjj = t.substr(6, 4) + t.substr(3, 2) + t.substr(0, 2);
  if (aaaammjj.size() != 8) return false;
  if (aaaammjj.find_first_not_of("0123456789") != std::string::npos) return false;
  const int annee = ConvertitEnEntier(aaaammjj.substr(0, 4));
  return VerifieDate(aaaammjj) && annee >= 1900 && annee <= 2100;
}

}  // namespace

std::string ZoneIllisible(const std::vector<ZoneSaisie>& zones, std::string* champ) {
  for (const ZoneSaisie& z : zones) {
    const std::string texte = Champ(z.champ);
    if (EstVide(texte)) continue;
    long double x = 0;
    std::string refus;
    switch (z.genre) {
      case ZoneSaisie::Genre::Reel:
        if (!LitReelSaisi(texte, x)) refus = "n'est pas un nombre";
        break;
      case ZoneSaisie::Genre::Entier:
        if (!LitReelSaisi(texte, x) || x != std::trunc(x)) refus = "n'est pas un nombre entier";
        break;
      case ZoneSaisie::Genre::Date:
        if (!DateAffichee(texte)) refus = "n'est pas une date valable";
        break;
    }
    if (refus.empty()) continue;
    if (champ != nullptr) *champ = z.champ;
    return "ERREUR,La valeur « " + TexteSurPourCommande(SupprimeBlancs(texte, 3)) +
           " » saisie pour « " + z.libelle +
           " » " + refus + ".";
  }
  return {};
}

std::string ZoneHorsLimites(const std::vector<ZoneSaisie>& zones, std::string* champ) {
  for (const ZoneSaisie& z : zones) {
    if (z.genre == ZoneSaisie::Genre::Date) continue;
    const std::string texte = Champ(z.champ);
    long double x = 0;
    if (EstVide(texte) || !LitReelSaisi(texte, x)) continue;
    // Written so that what overflows to an infinity is refused too.
    if (std::fabs(static_cast<double>(x)) <= kLimiteMontant) continue;
    if (champ != nullptr) *champ = z.champ;
    return "ERREUR,La valeur « " + TexteSurPourCommande(SupprimeBlancs(texte, 3)) +
           " » saisie pour « " + z.libelle + " » dépasse tout montant qu'une étude peut compter (" +
           SepareMilliers(FormateReel(-1, 0, kLimiteMontant)) + ").";
  }
  return {};
}

bool ZonesLisibles(const std::vector<ZoneSaisie>& zones) {
  std::string champ;
  std::string refus = ZoneIllisible(zones, &champ);
  if (refus.empty()) refus = ZoneHorsLimites(zones, &champ);
  if (refus.empty()) return true;
  EnvoieCommandeWD(refus);
  EnvoieCommandeWD("ECRAN,PREMIER," + champ);
  return false;
}

bool ZonesDossierLisibles(std::string_view fichier, std::string_view rubrique,
                          const std::vector<ZoneSaisie>& zones) {
  if (!ZonesLisibles(zones)) return false;
  for (const ZoneSaisie& z : zones) {
    const std::string texte = SupprimeBlancs(Champ(z.champ), 3);
    long double x = 0;
    if (z.item == 0 || z.genre == ZoneSaisie::Genre::Date || !LitNombre(texte, x)) continue;
    const std::string refus = RefusItemDossier(fichier, rubrique, z.item, z.indice,
                                               TexteSurPourCommande(texte), z.libelle,
                                               static_cast<double>(x));
    if (refus.empty()) continue;
    EnvoieCommandeWD(refus);
    EnvoieCommandeWD("ECRAN,PREMIER," + z.champ);
    return false;
  }
  return true;
}

bool EtudeNonVide(const std::string& prix) {
  long double x = 0;
  if (!EstVide(Champ("LIBELLE")) || (LitNombre(Champ(prix), x) && x != 0)) return true;
  EnvoieCommandeWD(
      "ERREUR,L'étude n'a ni libellé ni prix : saisissez-les pour l'enregistrer, ou abandonnez-la.");
  EnvoieCommandeWD("ECRAN,PREMIER,LIBELLE");
  return false;
}

bool EtudeSaisieAdmise(const void* etude, size_t taille) {
  const auto refus = ValeurEtudeImpossible(static_cast<const uint8_t*>(etude), taille);
  if (!refus) return true;
  EnvoieCommandeWD("ERREUR,La valeur saisie pour « " + refus->valeur.champ + " » " +
                   refus->valeur.CeQuElleVaut() + ".");
  return false;
}

std::vector<ZoneSaisie> ZonesContratAdosse(int versements) {
  std::vector<ZoneSaisie> zones = {{"FRAISCOT", "Frais sur versements (%)"},
                                   {"RENDTNET", "Rendement net (%)"}};
  for (int i = 1; i <= versements; ++i) {
    const std::string r = FormateEntier(i, 1);
    zones.push_back({"DATEVERS," + r, "Date du versement (versement " + r + ")", ZoneSaisie::Genre::Date});
    zones.push_back({"PUCAPI," + r, "Versement libre (versement " + r + ")"});
  }
  return zones;
}

bool NombreExemplairesLisible() {
  return ZonesLisibles({{"EXEMPLAIRE", "Nombre d'exemplaires", ZoneSaisie::Genre::Entier}});
}

bool ControleSaisiePaiementDiffere() {
  constexpr long double kMontantMaximal = 999999999.0L;
  constexpr int kEcheances = 25;
  enum class Genre { Montant, Taux, Date };
  struct Zone {
    std::string champ;
    std::string libelle;
    Genre genre;
  };
  std::vector<Zone> zones = {{"DROITS", "Droits de donation", Genre::Montant},
                             {"DATEDON", "Date de la donation", Genre::Date},
                             {"MONTANT1", "Montant de la donation", Genre::Montant},
                             {"TOTALCAL", "Total de l'échéancier", Genre::Montant},
                             {"TAUXINT", "Taux d'intérêt", Genre::Taux}};
  for (int i = 1; i <= kEcheances; ++i) {
    const std::string n = "," + FormateEntier(i, 1);
    const std::string e = " (échéance " + FormateEntier(i, 1) + ")";
    zones.push_back({"DATE" + n, "Date" + e, Genre::Date});
    zones.push_back({"CAPREST" + n, "Capital restant dû" + e, Genre::Montant});
    zones.push_back({"AREMBOURSER" + n, "Montant remboursé" + e, Genre::Montant});
    zones.push_back({"TXAN" + n, "Intérêts annuels" + e, Genre::Montant});
    zones.push_back({"TXSEM" + n, "Intérêts semestriels" + e, Genre::Montant});
    zones.push_back({"TOTALDU" + n, "Total dû" + e, Genre::Montant});
  }
  for (const Zone& z : zones) {
    const std::string texte = Champ(z.champ);
    // A field left empty (the rows after the last instalment) prints empty.
    if (EstVide(texte)) continue;
    std::string refus;
    long double x = 0;
    switch (z.genre) {
      case Genre::Date:
        if (!DateAffichee(texte)) refus = "La date « " + z.libelle + " » n'est pas une date valable.";
        break;
      case Genre::Taux:
        if (!LitNombre(texte, x) || x < 0 || x > 100)
          refus = "Le taux « " + z.libelle + " » doit être compris entre 0 et 100 %.";
        break;
      case Genre::Montant:
        if (!LitNombre(texte, x) || x < 0 || x > kMontantMaximal)
          refus = "Le montant « " + z.libelle + " » doit être compris entre 0 et 999 999 999 €.";
        break;
    }
    if (refus.empty()) continue;
    EnvoieCommandeWD("ERREUR," + refus);
    EnvoieCommandeWD("ECRAN,PREMIER," + z.champ);
    return false;
  }
  return true;
}

bool ControleTypeAcquisitionImmoUsage(std::string_view cle) {
  return ControleTypeAcquisition("IMMOBUSA", cle);
}

bool ControleTypeAcquisitionFoncier(std::string_view cle) {
  return ControleTypeAcquisition("FONCIER", cle);
}

bool ControleTypeAcquisitionParticipation(std::string_view cle) {
  return ControleTypeAcquisition("PARTICIP", cle);
}

bool ControleSaisieEmprunt(std::string_view) {
  RazMessagesErreur();
  return true;
}

bool ControleSaisieDonationRecue(std::string_view) {
  Controle controle;
  const long double somme = ConvertitEnReel(Champ("MONTANT,1")) +
                            ConvertitEnReel(Champ("MONTANT,2")) +
                            ConvertitEnReel(Champ("MONTANT,3"));
  if (somme > ConvertitEnReel(Champ("EPOQUE"))) controle.Echec("0063", "MONTANT,1");
  if (DansLeFutur(Champ("DATEDON"))) controle.Echec("0011", "DATEDON");
  return controle.Conclut();
}

bool ControleSaisieSociete(std::string_view cle, bool sansNombreTitres) {
  Controle controle;
  if (!RegleTypeAcquisition("PARTICIP", cle)) controle.Echec("0066", "TYPACQ");
  bool valide = true;
  EnvoieCommandeWD("Liste, Select, ?, CMB_FRMJUR");
  if (ValeurRetourWD < 1) {
    ErreurZone("La forme juridique doit être renseignée avant de valider cet écran.", "CMB_FRMJUR");
    valide = false;
  } else if (SupprimeEspaces(Champ("LIBELLE")).empty()) {
    ErreurZone("La raison sociale doit être renseignée avant de valider cet écran.", "LIBELLE");
    valide = false;
  } else if (!sansNombreTitres && ConvertitEnEntier(SupprimeEspaces(Champ("NBTITRETOTAL"))) < 1) {
    ErreurZone("Le nombre de titres émis par l'entreprise doit être renseigné avant de valider "
               "cet écran.",
               "NBTITRETOTAL");
    valide = false;
  }
  return controle.Conclut() && valide;
}

namespace {

// The adviser number of the dossier: 2 characters, not blank.
std::string ConseillerDuDossier(std::string_view code) {
  const std::string c = CopyFrom(code, 1, 2);
  return c.size() == 2 && !EstVide(c) ? c : std::string();
}

// The connected adviser manages that adviser: the adviser's record names
// his login as its manager's.
bool GereConseiller(const std::string& conseiller) {
  if (LoginConnecte.empty()) return false;
  bool gere = false;
  const uint8_t* tampon = TamponHF("UTILISAT");
  const FichierHF* f = TrouveFichierHF("UTILISAT");
  if (!tampon || !f) return false;
  const std::vector<uint8_t> garde(tampon, tampon + f->tailleMemoire);
  if (LitEnregistrementExact("UTILISAT", "NUMCOMMER", conseiller))
    gere = SupprimeBlancs(TexteItemHF("UTILISAT", items::utilisat::LoginResponsable), 3) ==
           SupprimeBlancs(LoginConnecte, 3);
  std::copy(garde.begin(), garde.end(), TamponHF("UTILISAT"));
  return gere;
}

// The workstation that has the dossier checked out on the central site,
// blank when none or when there is no central site to ask.
std::string PosteReservataire(std::string_view code) {
  if (ModeReseau == 0 || CheminSiteCentral.empty() || RepertoireDonnees.empty() ||
      !FichierHFExisteDans(CheminSiteCentral, "DOSSIER"))
    return {};
  const uint8_t* tampon = TamponHF("DOSSIER");
  const FichierHF* f = TrouveFichierHF("DOSSIER");
  if (!tampon || !f) return {};
  const std::vector<uint8_t> garde(tampon, tampon + f->tailleMemoire);
  HFerme("");
  HSubstRep("D:\\KORVAN", CheminSiteCentral);
  std::string poste;
  if (LitEnregistrementExact("DOSSIER", "CODCLI", CopyFrom(code, 1, 8) + "1"))
    poste = SupprimeBlancs(TexteItemHF("DOSSIER", items::dossier::Poste), 3);
  HFerme("");
  HSubstRep("D:\\KORVAN", RepertoireDonnees);
  std::copy(garde.begin(), garde.end(), TamponHF("DOSSIER"));
  return poste;
}

}  // namespace

bool AccesDossierAutorise(std::string_view code, int mode) {
  const std::string action = mode == 1 ? "supprimer" : "ouvrir";
  const std::string conseiller = ConseillerDuDossier(code);
  const bool sienOuConfie =
      !conseiller.empty() &&
      (conseiller == NumeroUtilisateurConnecte || conseiller == NumeroUtilisateur);
  const bool autorise =
      sienOuConfie || (!conseiller.empty() && !NumeroUtilisateurConnecte.empty() &&
                       (EstAdministrateur || EstNiveauPrivilegie(NiveauUtilisateurConnecte) ||
                        GereConseiller(conseiller)));
  if (!autorise) {
    EnvoieCommandeWD("ERREUR,Vous n'êtes pas autorisé(e) à " + action +
                     " ce dossier : il appartient à un autre conseiller.");
    return false;
  }
  const std::string poste = PosteReservataire(code);
  if (!poste.empty() && poste != SupprimeBlancs(IdentifiantPoste, 3)) {
    EnvoieCommandeWD(std::string(mode == 1 ? "ERREUR,Impossible de supprimer" : "ERREUR,Impossible d'ouvrir") + " ce dossier : il est réservé par le poste " +
                     TexteSurPourCommande(poste) + ".");
    return false;
  }
  return true;
}

}  // namespace velmora
