#include "shell/users/choice_lists.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/client.h"
#include "foundation/database/items/dossier.h"
#include "foundation/database/items/utilisat.h"
#include "foundation/database/operations.h"
#include "foundation/database/work_areas.h"
#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"
#include "foundation/settings/edition.h"
#include "foundation/settings/session.h"
#include "foundation/settings/startup_defaults.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "shell/users/login.h"

namespace velmora {
namespace {

constexpr int kLongueurLigne = 128;
constexpr int kMaxListeTransfert = 6000;
constexpr const char* kTab = "\t";

std::string Date(const std::string& date) { return VerifieDate(date) ? date : std::string(); }

std::string Ligne(const std::vector<std::string>& cellules) {
  std::string ligne;
  for (size_t i = 0; i < cellules.size(); ++i) {
    if (i > 0) ligne += kTab;
    ligne += CelluleSurePourCommande(cellules[i]);
  }
  return CopyFrom(ligne, 1, kLongueurLigne);
}

// What the dossier lists' "Tous les dossiers" button does.
enum class BoutonTous {
  Aucun,        // a list without it (the users)
  Cache,        // no "all" choice here: hidden
  ChoisitTout,  // gives "*.*": every dossier listed is taken
  ListeTout,    // lists every dossier, and the entry goes on
};

BoutonTous ChoixTous() {
  return MetEnMajuscules(CodeEdition) != "OKAPIWEALTHCO" ? BoutonTous::ChoisitTout
                                                         : BoutonTous::Cache;
}

bool EntreeFinieSurTous() { return SupprimeBlancs(ChampCourantWD, 3) == "_TOUS"; }

// Opens the window, fills the table and runs it; the answer code, and the
// key field's value (an empty one turns the answer into "ESC"). The window is
// left open for the caller's last steps.
void LanceListe(const std::string& fenetre, const std::string& table,
                const std::string& champCle, int longueurCle, BoutonTous tous,
                const std::vector<std::string>& lignes, std::string& reponse,
                std::string& choisi,
                const std::function<std::vector<std::string>()>& tousLesDossiers = {}) {
  EnvoieCommandeWD("OUVRE," + fenetre);
  EnvoieCommandeWD("LISTE,SUPPRIME," + table + ",*");
  if (tous != BoutonTous::Aucun)
    EnvoieCommandeWD(tous == BoutonTous::Cache ? "ECRAN,SELECTION,I,_TOUS"
                                               : "ECRAN,SELECTION,+,_TOUS");
  for (const std::string& l : lignes) EnvoieCommandeWD("LISTE,AJOUTE," + table + "=" + l);
  while (true) {
    EnvoieCommandeWD("ECRAN,SAISIE");
    reponse = CopyFrom(ReponseWD, 1, 3);
    const bool surTous = reponse != "ESC" && EntreeFinieSurTous();
    if (surTous && tous == BoutonTous::ChoisitTout) {
      choisi = "*.*";
      return;
    }
    if (!surTous || tous != BoutonTous::ListeTout) break;
    EnvoieCommandeWD("LISTE,SUPPRIME," + table + ",*");
    for (const std::string& l : tousLesDossiers())
      EnvoieCommandeWD("LISTE,AJOUTE," + table + "=" + l);
    EnvoieCommandeWD("ECRAN,PREMIER," + table);
  }
  RecupereChamp(champCle, 0, choisi);
  choisi = CopyFrom(choisi, 1, longueurCle);
  if (choisi.empty()) reponse = "ESC";
}

void VideListeTransfert() {
  if (ListeTransfert) ListeTransfert->fill(TexteCourt<9>{});
}

void StockeTransfert(int n, const std::string& code) {
  if (ListeTransfert && n >= 1 && n <= kMaxListeTransfert)
    (*ListeTransfert)[static_cast<size_t>(n)].Set(code);
}

// The end of the transfer and export lists: the chosen code becomes the
// current one and, unless all were chosen, the only one of the list.
void FinChoixTransfert(const std::string& choisi) {
  CodeDossierCourant = choisi;
  if (choisi == "*.*") return;
  VideListeTransfert();
  StockeTransfert(1, choisi);
}

void SignaleListeLimitee() {
  EnvoieCommandeWD("INFO,Seuls les 6000 premiers dossiers sont proposés : affinez la recherche.");
}

bool DansBornes(const std::string& valeur, const std::string& min, const std::string& max) {
  return valeur >= min && valeur <= max;
}

// The DOSSIER rows of NumeroUtilisateur between the name bounds, on the
// current folder (the central site).
template <typename Action>
void ParcourtDossiersCentraux(const std::string& nomMin, const std::string& nomMax,
                              Action action) {
  const std::string min = NumeroUtilisateur + CopyFrom(nomMin, 1, 40);
  const std::string max = NumeroUtilisateur + CopyFrom(nomMax, 1, 40);
  HLitRechercheOuSuivant("DOSSIER", "CODALPHA", min);
  while (!HEnDehors() && DansBornes(TexteCleHF("DOSSIER", "CODALPHA"), min, max)) {
    ListeDossier d;
    d.NomPrenom = CalculeNomPrenom(TexteItemHF("DOSSIER", items::dossier::Nom),
                                   TexteItemHF("DOSSIER", items::dossier::Prenom));
    d.Code = TexteItemHF("DOSSIER", items::dossier::Utilisateur) +
             TexteItemHF("DOSSIER", items::dossier::Numero);
    d.Origine = DonneOrigineDossier();
    d.DateCreation = Date(TexteItemHF("DOSSIER", items::dossier::DateCreation));
    d.DateModification = Date(TexteItemHF("DOSSIER", items::dossier::DateModification));
    if (!action(d)) break;
    HLitSuivant("DOSSIER", "CODALPHA");
  }
}

std::string LigneDossier(const ListeDossier& d) {
  return Ligne({d.NomPrenom, d.Code, d.Origine, d.DateCreation, d.DateModification, d.Code + "1"});
}

// The local client records of NumeroUtilisateur between the name bounds,
// in the key's order. Names compare in capitals without accents: "mar" typed
// in the search finds MARTIN, and a name entered in small letters is found
// by its capitals.
template <typename Action>
void ParcourtClientsLocaux(const std::string& nomMin, const std::string& nomMax, Action action) {
  const std::string min = MetEnMajuscules(CopyFrom(nomMin, 1, 40));
  const std::string max = MetEnMajuscules(CopyFrom(nomMax, 1, 40));
  HLitPremier("CLIENT", "NOM");
  for (; !HEnDehors(); HLitSuivant("CLIENT", "NOM")) {
    if (!DansBornes(MetEnMajuscules(TexteItemHF("CLIENT", items::client::Nom)), min, max))
      continue;
    if (EstDossierUtilisateur()) {
      const std::string ligne =
          Ligne({CalculeNomPrenom(TexteItemHF("CLIENT", items::client::Nom),
                                  TexteItemHF("CLIENT", items::client::Prenom)),
                 // The column the window heads "Ville".
                 TexteItemHF("CLIENT", items::client::Ville),
                 TexteItemHF("CLIENT", items::client::Telephone1),
                 Date(TexteItemHF("CLIENT", items::client::DateCreation)),
                 Date(TexteItemHF("CLIENT", items::client::DateModification)),
                 TexteCleHF("CLIENT", "CODCLI")});
      if (!action(ligne, TexteCleHF("CLIENT", "CODCLI"))) break;
    }
  }
}

std::string LigneUtilisateur() {
  std::string designation =
      SupprimeBlancs(TexteItemHF("UTILISAT", items::utilisat::NomConseiller), 3);
  if (designation.empty()) {
    designation = CopyFrom(
        SupprimeBlancs(TexteItemHF("UTILISAT", items::utilisat::AncienPrenom), 3) + " " +
            MetEnMajuscules(SupprimeBlancs(TexteItemHF("UTILISAT", items::utilisat::AncienNom), 3)),
        1, 70);
    EcritTexteItemHF("UTILISAT", items::utilisat::NomConseiller, designation);
  }
  return Ligne({TexteItemHF("UTILISAT", items::utilisat::Numero), designation,
                TexteItemHF("UTILISAT", items::utilisat::Login)});
}

}  // namespace

std::string CalculeNomPrenom(const std::string& nom, const std::string& prenom) {
  return MetEnMajuscules(SupprimeBlancs(nom, 3)) + " " + SupprimeBlancs(prenom, 3);
}

void ChoisitDossierReseau(const std::string& nomMin, const std::string& nomMax,
                          std::string& reponse, std::string& code) {
  std::vector<ListeDossier> dossiers;
  BasculeSiteCentral();
  HCreationSiInexistant("DOSSIER");
  ParcourtDossiersCentraux(nomMin, nomMax, [&](const ListeDossier& d) {
    dossiers.push_back(d);
    return true;
  });
  RevientSiteLocal();

  for (int i = 1; DossiersUtilisateur && i <= NbDossiersUtilisateur; ++i) {
    const std::string local = CopyFrom((*DossiersUtilisateur)[static_cast<size_t>(i)].Get(), 1, 8);
    if (local.size() < 8) continue;
    if (std::any_of(dossiers.begin(), dossiers.end(),
                    [&](const ListeDossier& d) { return d.Code == local; }))
      continue;
    HLitRecherche("CLIENT", "CODCLI", local);
    if (HEnDehors() || TexteItemHF("CLIENT", items::client::Utilisateur) +
                               TexteItemHF("CLIENT", items::client::Numero) !=
                           local)
      continue;
    dossiers.push_back({CalculeNomPrenom(TexteItemHF("CLIENT", items::client::Nom),
                                         TexteItemHF("CLIENT", items::client::Prenom)),
                        local, "Local", Date(TexteItemHF("CLIENT", items::client::DateCreation)),
                        Date(TexteItemHF("CLIENT", items::client::DateModification))});
  }
  // Byte order of the names, equal names keeping their order.
  std::stable_sort(dossiers.begin(), dossiers.end(),
                   [](const ListeDossier& a, const ListeDossier& b) { return a.NomPrenom < b.NomPrenom; });

  std::vector<std::string> lignes;
  for (const ListeDossier& d : dossiers) lignes.push_back(LigneDossier(d));
  LanceListe("LSTDOS.WDW", "TABLECLI", "CODCLI", 9, BoutonTous::Cache, lignes, reponse, code);
  EnvoieCommandeWD("FERME");
}

void ChoisitDossiersTransfert(const std::string& nomMin, const std::string& nomMax,
                              std::string& reponse) {
  VideListeTransfert();
  std::vector<std::string> lignes;
  bool limitee = false;
  BasculeSiteCentral();
  HCreationSiInexistant("DOSSIER");
  ParcourtDossiersCentraux(nomMin, nomMax, [&](const ListeDossier& d) {
    if (static_cast<int>(lignes.size()) >= kMaxListeTransfert) {
      limitee = true;
      return false;
    }
    lignes.push_back(LigneDossier(d));
    StockeTransfert(static_cast<int>(lignes.size()), d.Code + "1");
    return true;
  });
  if (limitee) SignaleListeLimitee();
  std::string choisi;
  LanceListe("LSTDOS.WDW", "TABLECLI", "CODCLI", 9, ChoixTous(), lignes, reponse, choisi);
  EnvoieCommandeWD("FERME");
  RevientSiteLocal();
  FinChoixTransfert(choisi);
}

void ChoisitDossierLocal(const std::string& nomMin, const std::string& nomMax,
                         std::string& reponse, std::string& code) {
  const auto lignes = [](const std::string& min, const std::string& max) {
    std::vector<std::string> l;
    ParcourtClientsLocaux(min, max, [&](const std::string& ligne, const std::string&) {
      l.push_back(ligne);
      return true;
    });
    std::stable_sort(l.begin(), l.end(), [](const std::string& a, const std::string& b) {
      return MetEnMajuscules(a) < MetEnMajuscules(b);
    });
    return l;
  };
  // Every dossier: the bounds of a search left empty.
  LanceListe("LSTCLI2.WDW", "TABLECLI", "CODCLI", 9, BoutonTous::ListeTout,
             lignes(nomMin, nomMax), reponse, code,
             [&] { return lignes("A", std::string(20, 'z')); });
  EnvoieCommandeWD("FERME");
}

void ChoisitDossiersExport(const std::string& nomMin, const std::string& nomMax,
                           std::string& reponse) {
  VideListeTransfert();
  std::vector<std::string> lignes;
  bool limitee = false;
  ParcourtClientsLocaux(nomMin, nomMax, [&](const std::string& ligne, const std::string& code) {
    if (static_cast<int>(lignes.size()) >= kMaxListeTransfert) {
      limitee = true;
      return false;
    }
    lignes.push_back(ligne);
    StockeTransfert(static_cast<int>(lignes.size()), code);
    return true;
  });
  if (limitee) SignaleListeLimitee();
  std::string choisi;
  LanceListe("LSTCLI2.WDW", "TABLECLI", "CODCLI", 9, ChoixTous(), lignes, reponse, choisi);
  EnvoieCommandeWD("FERME");
  FinChoixTransfert(choisi);
}

void ChoisitUtilisateur(const std::string& numeroMin, const std::string& numeroMax,
                        std::string& reponse) {
  std::vector<std::string> lignes;
  HLitRechercheOuSuivant("UTILISAT", "NUMCOMMER", numeroMin);
  while (!HEnDehors()) {
    if (DansBornes(TexteItemHF("UTILISAT", items::utilisat::Numero), numeroMin, numeroMax))
      lignes.push_back(LigneUtilisateur());
    HLitSuivant("UTILISAT", "NUMCOMMER");
  }
  std::string choisi;
  LanceListe("LSTUSER1.WDW", "TABLEUSER", "NUMCOMMER", 2, BoutonTous::Aucun, lignes, reponse, choisi);
  EnvoieCommandeWD("FERME");
  EcritTexteItemHF("UTILISAT", items::utilisat::Numero, choisi);
}

void ChoisitUtilisateurGere(const std::string& login, std::string& loginChoisi) {
  const std::string l = SupprimeBlancs(login, 3);
  const std::string cle = l.empty() ? "LOGIN" : "LOGINRESP";
  const int item = l.empty() ? items::utilisat::Login : items::utilisat::LoginResponsable;
  const std::string min = l.empty() ? std::string(8, ' ') : AjusteLongueur(l, 8);
  const std::string max = l.empty() ? std::string(8, 'z') : AjusteLongueur(l, 8);
  std::vector<std::string> lignes;
  HLitRechercheOuSuivant("UTILISAT", cle, min);
  while (!HEnDehors() && DansBornes(AjusteLongueur(TexteItemHF("UTILISAT", item), 8), min, max)) {
    lignes.push_back(LigneUtilisateur());
    HLitSuivant("UTILISAT", cle);
  }
  std::string reponse, choisi;
  LanceListe("LSTUSER1.WDW", "TABLEUSER", "NUMCOMMER", 2, BoutonTous::Aucun, lignes, reponse, choisi);
  EnvoieCommandeWD("FERME");
  EcritTexteItemHF("UTILISAT", items::utilisat::Numero, choisi);
  loginChoisi.clear();
  if (reponse != "ESC" && LitEnregistrementExact("UTILISAT", "NUMCOMMER", choisi))
    loginChoisi = CopyFrom(TexteItemHF("UTILISAT", items::utilisat::Login), 1, 8);
}

std::string DonneOrigineDossier() {
  if (ModeReseau == 0) return "disquette";
  const std::string code = TexteCleHF("DOSSIER", "CODCLI");
  for (int i = 1; DossiersUtilisateur && i <= 6000; ++i) {
    const std::string entree = (*DossiersUtilisateur)[static_cast<size_t>(i)].Get();
    if (entree.empty()) break;
    if (entree == code) return "Local";
  }
  return "Serveur";
}

bool EstDossierUtilisateur() {
  return TexteItemHF("CLIENT", items::client::Personne) == "1" &&
         TexteItemHF("CLIENT", items::client::Utilisateur) == NumeroUtilisateur;
}

}  // namespace velmora
