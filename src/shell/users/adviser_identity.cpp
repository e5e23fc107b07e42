#include "shell/users/adviser_identity.h"

#include <vector>

#include "calc/record_access.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/items/utilisat.h"
#include "foundation/database/operations.h"
#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"
#include "foundation/screens/help_window.h"
#include "foundation/settings/edition.h"
#include "foundation/settings/param_files.h"
#include "foundation/settings/session.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "shell/menu/menu_codes.h"
#include "shell/startup/setup.h"
#include "shell/users/login.h"
#include "shell/users/passwords.h"

namespace velmora {
namespace {

constexpr int kLongueurLigneAdresse = 70;
constexpr int kLongueurGroupe = 16;

struct ChampConseiller {
  const char* nom;
  int item;
  int longueur;
};

const ChampConseiller kChamps[] = {
    {"NOMCONS", items::utilisat::NomConseiller, 70},
    {"QUALCONS", items::utilisat::Qualite, 70},
    {"NOMRESP", items::utilisat::NomResponsable, 70},
    {"QUALRESP", items::utilisat::QualiteResponsable, 70},
    {"CODPTT", items::utilisat::CodePostal, 5},
    {"VILLE", items::utilisat::Ville, 70},
    {"TELEPHONE", items::utilisat::Telephone, 15},
    {"TELECOPIE", items::utilisat::Telecopie, 15},
    {"PORTABLE", items::utilisat::Portable, 15},
    {"EMAIL", items::utilisat::Email, 60},
};

// The items the central site's record takes from the local one.
const int kItemsCentraux[] = {6, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 28};

std::string Item(int item) { return TexteItemHF("UTILISAT", item); }
std::string Trim(const std::string& s) { return SupprimeBlancs(s, 3); }

std::string LigneAdresse(int ligne) {
  return ItemSubText("UTILISAT", items::utilisat::Adresse,
                     (kLongueurLigneAdresse + 1) * (ligne - 1), kLongueurLigneAdresse);
}

void EcritLigneAdresseConseiller(int ligne, const std::string& texte) {
  SetItemSubText("UTILISAT", items::utilisat::Adresse, (kLongueurLigneAdresse + 1) * (ligne - 1),
                 kLongueurLigneAdresse, CopyFrom(texte, 1, kLongueurLigneAdresse));
}

std::string LitChamp(const char* nom, int longueur) {
  std::string valeur;
  RecupereChamp(nom, 0, valeur);
  return CopyFrom(valeur, 1, longueur);
}

bool EstEdition(const char* edition) { return MetEnMajuscules(CodeEdition) == edition; }

std::vector<uint8_t> Copie() {
  const uint8_t* b = TamponHF("UTILISAT");
  return std::vector<uint8_t>(b, b + BufferSize("UTILISAT"));
}

void Restaure(const std::vector<uint8_t>& e) { std::copy(e.begin(), e.end(), TamponHF("UTILISAT")); }

const ItemHF& DescriptionItem(int item) {
  return TrouveFichierHF("UTILISAT")->items[static_cast<size_t>(item - 1)];
}

}  // namespace

void GereConseiller(std::string& numero) {
  HRaz("UTILISAT");
  if (!LitEnregistrementExact("UTILISAT", "NUMCOMMER", numero)) {
    // A first adviser is being created.
    numero = "01";
    NumeroUtilisateurConnecte = "01";
  }
  SaisitConseiller(numero);
}

void SaisitConseiller(const std::string& numero) {
  LitConseiller(numero);
  EnvoieCommandeWD("OUVRE,SAICOMME.WDW");
  AfficheConseiller();
  while (true) {
    EnvoieCommandeWD("ECRAN,SAISIE/CR/CONTROLE");
    const std::string reponse = CopyFrom(ReponseWD, 1, 3);
    if (reponse == "TF1") {
      AfficheAide(";LA GESTION DES UTILISATEURS");
    } else if (reponse == "TF0") {
      EnregistreConseiller(numero);
      break;
    } else if (reponse == "ESC" || reponse.empty()) {
      break;
    }
  }
  EnvoieCommandeWD("FERME");
}

namespace {

// A record of the older format (name in items 2 and 3) in the current one.
void ConvertitAncienFormat() {
  if (EstVide(Item(items::utilisat::AncienNom)) || !EstVide(Item(items::utilisat::NomConseiller)))
    return;
  EcritTexteItemHF(
      "UTILISAT", items::utilisat::NomConseiller,
      Trim(Item(items::utilisat::AncienPrenom)) + " " + Trim(Item(items::utilisat::AncienNom)));
  for (int item : {items::utilisat::Qualite, items::utilisat::QualiteResponsable,
                   items::utilisat::NomResponsable})
    EcritTexteItemHF("UTILISAT", item, "");
  EcritLigneAdresseConseiller(1, Item(items::utilisat::AncienneAdresse1));
  EcritLigneAdresseConseiller(2, Item(items::utilisat::AncienneAdresse2));
  EcritLigneAdresseConseiller(3, "");
  EcritTexteItemHF("UTILISAT", items::utilisat::Ville, Item(items::utilisat::AncienneVille));
  for (int item : {items::utilisat::AncienNom, items::utilisat::AncienPrenom,
                   items::utilisat::AncienneAdresse1, items::utilisat::AncienneAdresse2,
                   items::utilisat::AncienneVille})
    EcritTexteItemHF("UTILISAT", item, "");
  if (EstVide(Item(items::utilisat::Email)) && !EstVide(Item(items::utilisat::AncienEmail)))
    EcritTexteItemHF("UTILISAT", items::utilisat::Email, Item(items::utilisat::AncienEmail));
}

}  // namespace

void LitConseiller(const std::string& numero) {
  const std::vector<uint8_t> garde = Copie();
  if (!LitEnregistrementExact("UTILISAT", "NUMCOMMER", numero)) Restaure(garde);
  ConvertitAncienFormat();
}

void AfficheConseiller() {
  for (const ChampConseiller& c : kChamps) AfficheChamp(c.nom, Item(c.item));
  for (int ligne = 1; ligne <= 3; ++ligne)
    AfficheChamp("ADR" + std::to_string(ligne), LigneAdresse(ligne));
  // The password is never shown: an empty field keeps it.
  AfficheChamp("PASSWORD", "");
  TParamDTA parametres;
  std::string groupe;
  parametres.LitParametre("USER", groupe);
  if (ConvertitEnEntier(ParamLu[0]) != 0) AfficheChamp("GROUPE", groupe);
  if (EstEdition("OKAPIWEALTHCO") || EstEdition("TAMSEL"))
    EnvoieCommandeWD("ECRAN,SELECTION,G,GROUPE");
  if (EstEdition("BX4N")) {
    EnvoieCommandeWD("ECRAN,SELECTION,+,HS5LIB11");
    EnvoieCommandeWD("ECRAN,SELECTION,+,SOUSGROUPE");
    AfficheChamp("SOUSGROUPE", CodeSousEdition);
  }
}

void EnregistreConseiller(const std::string& numero) {
  const std::vector<uint8_t> saisi = Copie();
  const bool existe = LitEnregistrementExact("UTILISAT", "NUMCOMMER", numero);
  if (!existe) Restaure(saisi);
  // The stored record of the older format is converted now that it is kept.
  ConvertitAncienFormat();
  EcritTexteItemHF("UTILISAT", items::utilisat::Numero, numero);
  for (const ChampConseiller& c : kChamps) EcritTexteItemHF("UTILISAT", c.item, LitChamp(c.nom, c.longueur));
  for (int ligne = 1; ligne <= 3; ++ligne)
    EcritLigneAdresseConseiller(ligne, LitChamp(("ADR" + std::to_string(ligne)).c_str(), kLongueurLigneAdresse));
  std::string motDePasse = LitChamp("PASSWORD", 8);
  const bool nouveauMotDePasse = !EstVide(motDePasse);
  if (nouveauMotDePasse) EcritTexteItemHF("UTILISAT", items::utilisat::MotDePasse, "");

  TParamDTA parametres;
  const std::string groupe =
      CopyFrom(MetEnMajuscules(Trim(LitChamp("GROUPE", kLongueurGroupe))), 1, kLongueurGroupe);
  parametres.EcritParametre("USER", groupe);
  CodeEdition = groupe;
  if (EstEdition("BX4N")) {
    const std::string sousGroupe =
        CopyFrom(MetEnMajuscules(Trim(LitChamp("SOUSGROUPE", kLongueurGroupe))), 1, kLongueurGroupe);
    parametres.EcritParametre("SSUSER", sousGroupe);
    CodeSousEdition = sousGroupe;
  }

  EcritTexteItemHF("UTILISAT", items::utilisat::Marque, "E");
  if (ReelItemHF("UTILISAT", items::utilisat::QuotaDossiers) == 0)
    EcritReelItemHF("UTILISAT", items::utilisat::QuotaDossiers, 5);
  if (existe)
    HModifie("UTILISAT");
  else
    HAjoute("UTILISAT");
  if (nouveauMotDePasse && !EnregistreMotDePasse(numero, motDePasse))
    EnvoieCommandeWD("ERREUR,Le mot de passe n'a pu être enregistré.");
  const std::string empreinte = LitEmpreinteMotDePasse(numero);

  if (SiteCentralAccessible()) {
    const std::vector<uint8_t> copie = Copie();
    const std::string login = Trim(Item(items::utilisat::Login));
    BasculeSiteCentral();
    HLitRecherche("UTILISAT", "LOGIN", AjusteLongueur(login, 8));
    const std::string poste = Trim(Item(items::utilisat::PosteConnecte));
    if (!login.empty() && !HEnDehors() && Trim(Item(items::utilisat::Login)) == login &&
        (poste.empty() || poste == Trim(IdentifiantPoste))) {
      uint8_t* central = TamponHF("UTILISAT");
      for (int item : kItemsCentraux) {
        const ItemHF& d = DescriptionItem(item);
        std::copy(copie.begin() + d.offset, copie.begin() + d.offset + d.octets, central + d.offset);
      }
      HModifie("UTILISAT");
      if (nouveauMotDePasse) EcritEmpreinteMotDePasse(Item(items::utilisat::Numero), empreinte);
    }
    RevientSiteLocal();
    Restaure(copie);
    HLitRecherche("UTILISAT", "LOGIN", AjusteLongueur(login, 8));
  }
  motDePasse.assign(motDePasse.size(), ' ');
}

void RegisterUserMenuCodes() {
  RegisterMenuHandler("I06", "La fiche du conseiller",
                      [](std::string&) { GereConseiller(NumeroUtilisateur); });
}

}  // namespace velmora
