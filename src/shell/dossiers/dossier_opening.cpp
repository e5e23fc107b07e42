#include "shell/dossiers/dossier_opening.h"

#include <cstring>
#include <vector>

#include "calc/dossier/client_codes.h"
#include "exchange/ifi_selections.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/client.h"
#include "foundation/database/items/clipart.h"
#include "foundation/database/items/utilisat.h"
#include "foundation/database/operations.h"
#include "foundation/database/work_areas.h"
#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"
#include "foundation/settings/session.h"
#include "foundation/settings/startup_defaults.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "shell/dossiers/asset_simulations.h"
#include "shell/dossiers/dossier_search.h"
#include "shell/users/login.h"

namespace velmora {

namespace {

// The family situations of the window, the letter stored in CLIENT item 13
// and the couple they make.
struct Situation {
  const char* lettre;
  uint8_t couple;
};
constexpr Situation kSituations[] = {
    {"C", 0}, {"M", 1}, {"D", 0}, {"V", 0}, {"P", 2}, {"U", 0},
};

std::string NumeroSituation(const std::string& lettre) {
  for (int i = 0; i < 6; ++i)
    if (lettre == kSituations[i].lettre) return std::to_string(i + 1);
  return {};
}

// A copy of a record buffer, to build several records from one.
class Fiche {
 public:
  explicit Fiche(const char* fichier) : fichier_(fichier) {
    const FichierHF* f = TrouveFichierHF(fichier_);
    octets_.assign(f->tampon, f->tampon + f->tailleMemoire);
  }
  void Remet() const { std::memcpy(TrouveFichierHF(fichier_)->tampon, octets_.data(), octets_.size()); }

 private:
  const char* fichier_;
  std::vector<uint8_t> octets_;
};

std::string Champ(const char* nom, int longueur) {
  std::string valeur;
  RecupereChamp(nom, 0, valeur);
  return CopyFrom(valeur, 1, longueur);
}

std::string Personne(std::string_view code, char chiffre) {
  return CopyFrom(code, 1, 8) + std::string(1, chiffre);
}

// The items the identity window gives a person; a partner's stored record
// takes only these from the window.
constexpr int kItemsIdentite[] = {items::client::SituationFamille, items::client::Nom,
                                  items::client::Prenom, items::client::DateNaissance,
                                  items::client::Civilite};

// Whether the stored CLIENT record of the key has the identity items of
// `fiche`; leaves `fiche` in the buffer.
bool MemeIdentite(const Fiche& fiche, const std::string& cle) {
  const bool existe = LitEnregistrementExact("CLIENT", "CODCLI", cle);
  std::vector<std::string> stockes;
  for (int item : kItemsIdentite) stockes.push_back(TexteItemHF("CLIENT", item));
  fiche.Remet();
  if (!existe) return false;
  for (size_t i = 0; i < stockes.size(); ++i)
    if (TexteItemHF("CLIENT", kItemsIdentite[i]) != stockes[i]) return false;
  return true;
}

// Adds the record in the buffer, or puts it in place of the one with its
// key.
void AjouteOuRemplace(const char* fichier, const char* cle, const std::string& valeur) {
  const Fiche nouvelle(fichier);
  const bool existe = LitEnregistrementExact(fichier, cle, valeur);
  nouvelle.Remet();
  if (existe)
    HModifie(fichier);
  else
    HAjoute(fichier);
}

bool QuotaAtteint() {
  LitEnregistrementExact("UTILISAT", "NUMCOMMER", NumeroUtilisateur);
  const float quota = ReelItemHF("UTILISAT", items::utilisat::QuotaDossiers);
  if (NbDossiersUtilisateur < quota) return false;
  EnvoieCommandeWD("Erreur,Vous avez déjà " + FormateReel(1, 0, quota) + " " +
                   "dossiers présents sur votre machine, vous devez en exporter certains.");
  return true;
}

// "Pierre MARTIN", as the menu names a dossier; empty without its record.
std::string NomDossier(const std::string& cle) {
  if (cle.empty() || !LitEnregistrementExact("CLIENT", "CODCLI", cle)) return {};
  const std::string prenom = SupprimeBlancs(TexteItemHF("CLIENT", items::client::Prenom), 2);
  const std::string nom =
      MetEnMajuscules(SupprimeBlancs(TexteItemHF("CLIENT", items::client::Nom), 2));
  return SupprimeBlancs(prenom + " " + nom, 3);
}

// An identity window escaped after a search leaves the dossier chosen
// unopened: the adviser, who may only have looked at it, is told so and which
// dossier he is still working on.
void SignaleOuvertureAbandonnee(const std::string& cle) {
  const std::string choisi = NomDossier(cle);
  std::string message = "INFO,Le dossier" + (choisi.empty() ? "" : " de " + choisi) +
                        " n'est pas ouvert : il s'ouvre quand sa fiche d'identité est validée.";
  const std::string courant = NomDossier(CodeDossierCourant);
  if (!courant.empty())
    message += " Le dossier de " + courant + " reste ouvert.";
  else if (CodeDossierCourant.empty())
    message += " Aucun dossier n'est ouvert.";
  EnvoieCommandeWD(message);
}

// Escaping the choice between a dossier's real assets and its simulations
// abandons the opening, and the dossier that was open is closed with it: the
// adviser is told which.
void SignaleChoixSimulationAbandonne(const std::string& cle) {
  const std::string choisi = NomDossier(cle);
  std::string message = "INFO,Le dossier" + (choisi.empty() ? "" : " de " + choisi) +
                        " n'est pas ouvert : le choix de son patrimoine a été abandonné.";
  const std::string courant = NomDossier(CodeDossierCourant);
  if (!courant.empty()) message += " Le dossier de " + courant + " est fermé.";
  message += " Aucun dossier n'est ouvert.";
  EnvoieCommandeWD(message);
}

}  // namespace

void ChargeFicheClient(std::string_view code) {
  const std::string cle = Personne(code, '1');
  if (!LitEnregistrementExact("CLIENT", "CODCLI", cle)) HRaz("CLIENT");
  if (!LitEnregistrementExact("CLIPART", "CODCLI", cle)) HRaz("CLIPART");
}

void AfficheIdentiteClient(std::string_view code) {
  const Fiche avant("CLIENT");
  const std::string cle = Personne(code, '1');
  const bool existe = LitEnregistrementExact("CLIENT", "CODCLI", cle);
  const std::string situation = TexteItemHF("CLIENT", items::client::SituationFamille);
  if (existe) {
    AfficheChamp("CIVILITE", TexteItemHF("CLIENT", items::client::Civilite));
    AfficheChamp("PRENOM", SupprimeBlancs(TexteItemHF("CLIENT", items::client::Prenom), 3));
    const std::string nom = SupprimeBlancs(TexteItemHF("CLIENT", items::client::Nom), 3);
    AfficheChamp("NOM", nom);
    // A simulation's persons keep the names their copy gave them.
    if (CharAt(nom, 1) == '(') EnvoieCommandeWD("ECRAN,SELECTION,-,NOM");
    AfficheChamp("DATENAISS", TexteItemHF("CLIENT", items::client::DateNaissance));
    AfficheChamp("SITFAM", NumeroSituation(situation));
  }
  EnvoieCommandeWD("EXECUTE,SITFAM.INI");
  if (existe && (situation == "M" || situation == "P") &&
      LitEnregistrementExact("CLIENT", "CODCLI", Personne(code, '2'))) {
    AfficheChamp("PRENOMCONJ", SupprimeBlancs(TexteItemHF("CLIENT", items::client::Prenom), 3));
    AfficheChamp("DATENAISSCONJ", TexteItemHF("CLIENT", items::client::DateNaissance));
  }
  LitEnregistrementExact("CLIENT", "CODCLI", cle);
  avant.Remet();
}

bool EnregistreIdentiteClient(std::string_view code) {
  const std::string cle1 = Personne(code, '1');
  EcritTexteItemHF("CLIENT", items::client::Utilisateur, CopyFrom(code, 1, 2));
  EcritTexteItemHF("CLIENT", items::client::Numero, CopyFrom(code, 3, 6));
  EcritTexteItemHF("CLIENT", items::client::Personne, "1");
  EcritTexteItemHF("CLIPART", items::clipart::Code, cle1);

  // Person 1 (A) from the window.
  const std::string civilite = Champ("CIVILITE", 1);
  const std::string prenom = Champ("PRENOM", 20);
  const std::string nom = Champ("NOM", 20);
  EcritTexteItemHF("CLIENT", items::client::Civilite, civilite);
  EcritTexteItemHF("CLIENT", items::client::Prenom, prenom);
  EcritTexteItemHF("CLIENT", items::client::Nom, nom);
  EcritTexteItemHF("CLIENT", items::client::DateNaissance, Champ("DATENAISS", 8));
  const int numero = ConvertitEnEntier(Champ("SITFAM", 2));
  if (numero >= 1 && numero <= 6) {
    EcritTexteItemHF("CLIENT", items::client::SituationFamille, kSituations[numero - 1].lettre);
    SituationCouple = kSituations[numero - 1].couple;
    EcritTexteItemHF("CLIENT", items::client::Designation,
                     CalculeDesignation(prenom, 12, civilite, ""));
  }
  EcritTexteItemHF("CLIENT", items::client::Monnaie, "E");
  EcritTexteItemHF("CLIPART", items::clipart::Monnaie, "E");
  const Fiche clientA("CLIENT");
  const Fiche clipartC("CLIPART");

  // The partner (B, D) as copies of A and C.
  EcritTexteItemHF("CLIENT", items::client::Prenom, Champ("PRENOMCONJ", 20));
  EcritTexteItemHF("CLIENT", items::client::DateNaissance, Champ("DATENAISSCONJ", 8));
  EcritTexteItemHF("CLIENT", items::client::Civilite, civilite == "1" ? "2" : "1");
  EcritTexteItemHF("CLIENT", items::client::Personne, "2");
  const Fiche clientB("CLIENT");
  EcritTexteItemHF("CLIPART", items::clipart::Code, Personne(code, '2'));
  const Fiche clipartD("CLIPART");

  // Reading a file the folder lacks would count as a failed write of the
  // transaction.
  HCreationSiInexistant("CLIENT");
  HCreationSiInexistant("CLIPART");
  TransactionHF transaction;
  // The modification date records a change: an identity validated as it
  // stands keeps it.
  const bool modifiee = !MemeIdentite(clientA, cle1) ||
                        (SituationCouple == 1 && !MemeIdentite(clientB, Personne(code, '2')));
  if (!LitEnregistrementExact("CLIENT", "CODCLI", cle1)) {
    clientA.Remet();
    EcritTexteItemHF("CLIENT", items::client::Utilisateur, CopyFrom(code, 1, 2));
    EcritTexteItemHF("CLIENT", items::client::Numero, CopyFrom(code, 3, 6));
    EcritTexteItemHF("CLIENT", items::client::Personne, "1");
    EcritTexteItemHF("CLIENT", items::client::DateCreation, DonneDateDuJour(0));
    EcritTexteItemHF("CLIENT", items::client::DateModification, DonneDateDuJour(0));
    HAjoute("CLIENT");
  } else {
    const std::string dateStockee = TexteItemHF("CLIENT", items::client::DateModification);
    clientA.Remet();
    // A change is dated by the calendar, not by the dossier's situation date.
    EcritTexteItemHF("CLIENT", items::client::DateModification,
                     modifiee ? DonneDateReelle() : dateStockee);
    HModifie("CLIENT");
  }
  const Fiche clientEnregistre("CLIENT");
  clipartC.Remet();
  AjouteOuRemplace("CLIPART", "CODCLI", cle1);

  if (SituationCouple == 1) {
    const std::string cle2 = Personne(code, '2');
    if (!LitEnregistrementExact("CLIENT", "CODCLI", cle2)) {
      clientB.Remet();
      HAjoute("CLIENT");
    } else {
      const Fiche existante("CLIENT");
      clientB.Remet();
      std::vector<std::string> textes;
      for (int item : kItemsIdentite) textes.push_back(TexteItemHF("CLIENT", item));
      existante.Remet();
      for (size_t i = 0; i < textes.size(); ++i)
        EcritTexteItemHF("CLIENT", kItemsIdentite[i], textes[i]);
      HModifie("CLIENT");
    }

    clientEnregistre.Remet();
    EcritTexteItemHF("CLIENT", items::client::Personne, "3");
    EcritTexteItemHF("CLIENT", items::client::Nom,
                     CopyFrom("*FAMILLE" + SupprimeBlancs(nom, 2), 1, 20));
    AjouteOuRemplace("CLIENT", "CODCLI", Personne(code, '3'));

    if (!LitEnregistrementExact("CLIPART", "CODCLI", cle2)) {
      clipartD.Remet();
      HAjoute("CLIPART");
    }
    clipartC.Remet();
    EcritTexteItemHF("CLIPART", items::clipart::Code, Personne(code, '3'));
    AjouteOuRemplace("CLIPART", "CODCLI", Personne(code, '3'));
  }
  if (!transaction.Valide()) {
    EnvoieCommandeWD("ERREUR,L'identité du client n'a pas pu être enregistrée : aucune fiche "
                     "n'a été modifiée.");
    return false;
  }
  // The buffers hold person 1, as the window showed it.
  LitEnregistrementExact("CLIENT", "CODCLI", cle1);
  LitEnregistrementExact("CLIPART", "CODCLI", cle1);
  return true;
}

void SaisitIdentiteClient(std::string_view code, std::string& reponse) {
  ChargeFicheClient(code);
  EnvoieCommandeWD("OUVRE,CLIENTIM.WDW");
  AfficheIdentiteClient(code);
  for (;;) {
    EnvoieCommandeWD("ECRAN,SAISIE");
    reponse = CopyFrom(ReponseWD, 1, 3);
    if (reponse == "ESC") break;
    if (reponse == "RET" && EnregistreIdentiteClient(code)) break;
  }
  EnvoieCommandeWD("FERME");
}

void OuvreDossierClient(std::string& code, bool recherche) {
  AttributionSurvivant = false;
  std::string copie = code;
  std::string reponse;
  if (recherche) {
    RechercheDossierClient(copie, reponse, "");
    const bool trouve = reponse != "ESC" && reponse != "TF5" && !copie.empty();
    if (trouve && FichierHFExiste("SIMULPAT") &&
        ExisteEnregistrement("SIMULPAT", "CODSIM", CopyFrom(copie, 1, 8))) {
      const std::string choisi = Personne(copie, '1');
      ChoisitSimulationPatrimoine(copie, reponse);
      if (reponse == "ESC") SignaleChoixSimulationAbandonne(choisi);
    } else if (trouve)
      // Every opening brings the IFI selections in line with the assets, as
      // the choice of a simulation does: without them the IFI would count
      // the accounts, or the previous dossier's choices.
      MetAJourSelectionsIFI(copie);
    // A dossier the state refused comes back empty: nothing to open.
    if (reponse == "ESC" || copie.empty()) {
      // After an abandoned search no dossier is current.
      CodeDossierCourant.clear();
      code = CodeDossierCourant;
      return;
    }
  }
  const std::string cle = Personne(copie, '1');
  SaisitIdentiteClient(cle, reponse);
  if (reponse == "RET")
    CodeDossierCourant = cle;
  else if (recherche && cle != CodeDossierCourant)
    SignaleOuvertureAbandonnee(cle);
  code = CodeDossierCourant;
}

void CreeDossierClient(std::string& code) {
  NumeroUtilisateur = NumeroUtilisateurConnecte;
  LitEnregistrementExact("UTILISAT", "NUMCOMMER", NumeroUtilisateur);
  if (ModeReseau != 0) {
    RenvoieDossiersLocaux();
    ListeDossiersUtilisateur();
    if (QuotaAtteint()) return;
  }
  AttributionSurvivant = false;
  HRaz("CLIENT");
  code = CopyFrom(NouveauCodeClient(NumeroUtilisateur), 1, 8) + "1";
  OuvreDossierClient(code, false);
  ListeDossiersUtilisateur();
}

}  // namespace velmora
