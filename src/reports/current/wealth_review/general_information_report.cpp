#include "reports/current/wealth_review/general_information_report.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <vector>

#include "calc/record_access.h"
#include "document/style/editions.h"
#include "foundation/database/items/utilisat.h"
#include "platform/paths.h"
#include "platform/settings.h"
#include "reports/current/wealth_review/general_information_records.h"

namespace velmora {

namespace {

using MethodeGenerale = void (PagesGenerales::*)();

// The methods chosen by the option fields 2 onward, by edition, and the
// fields of the two chapters that the divider lists.
struct EditionGenerale {
  std::array<MethodeGenerale, 5> methodes;  // null: field not read
  int champFamille;
  int champCoordonnees;
};

const EditionGenerale kGeneraleOkapiWealthCo{
    {&PagesGenerales::ImprimePageGardeOkapiWealthCo, &PagesGenerales::ImprimeLettreOkapiWealthCo,
     &PagesGenerales::ImprimeIntercalaire, &PagesGenerales::ImprimeFamille,
     &PagesGenerales::ImprimeCoordonnees},
    5, 6};
const EditionGenerale kGeneraleTalmo{
    {&PagesGenerales::ImprimePageGardeTalmo, &PagesGenerales::ImprimeIntercalaire,
     &PagesGenerales::ImprimeFamille, &PagesGenerales::ImprimeCoordonnees, nullptr},
    4, 5};
const EditionGenerale kGeneraleAutre{
    {&PagesGenerales::ImprimePageGarde, &PagesGenerales::ImprimeIntercalaire,
     &PagesGenerales::ImprimeFamille, &PagesGenerales::ImprimeCoordonnees, nullptr},
    4, 5};

const EditionGenerale& EditionGeneraleCourante() {
  if (EstEditionOkapiWealthCo()) return kGeneraleOkapiWealthCo;
  if (EstEditionTalmo()) return kGeneraleTalmo;
  return kGeneraleAutre;
}

constexpr int kGeneraleLargeurTriple = 70;

// The cover's field that holds the logo's path.
constexpr size_t kChampLogoGarde = 10;

// Whether a logo path names something other than a file of this machine.
bool GeneraleLogoDistant(const std::string& logo) {
  if (logo.find("://") != std::string::npos) return true;
  if (logo.size() >= 2 && (logo[0] == '\\' || logo[0] == '/') && (logo[1] == '\\' || logo[1] == '/'))
    return true;
  const std::string debut = SupprimeBlancs(logo.substr(0, 4), 0);
  return MetEnMajuscules(debut.substr(0, 4)) == "WWW.";
}

// The adviser's printed name (15) and town (19).
constexpr int kGeneraleNomEdition = items::utilisat::NomConseiller;
constexpr int kGeneraleVilleEdition = items::utilisat::Ville;

}  // namespace

std::string LigneTexteTriple(const std::string& fichier, int item, int ligne) {
  if (ligne < 1 || ligne > 3) return {};
  return ItemSubText(fichier, item, (kGeneraleLargeurTriple + 1) * (ligne - 1),
                     kGeneraleLargeurTriple);
}

void EcritLigneTexteTriple(const std::string& fichier, int item, int ligne,
                           const std::string& texte) {
  if (ligne < 1 || ligne > 3) return;
  SetItemSubText(fichier, item, (kGeneraleLargeurTriple + 1) * (ligne - 1),
                 kGeneraleLargeurTriple, texte.substr(0, kGeneraleLargeurTriple));
}

std::string LogoPageGarde() {
  // Read from the program folder as it is: the process's current folder is
  // the user's and stays so.
  std::ifstream f(NativePath("..\\FIC01\\PARAM.DTA", InstallFolder()), std::ios::binary);
  if (!f) return kLogoParDefaut;
  std::string logo = kLogoParDefaut;
  std::string ligne;
  while (std::getline(f, ligne)) {
    const size_t p = ligne.find("LOGO=");
    if (p == std::string::npos) continue;
    const std::string suite = ligne.substr(p + 5);
    const size_t virgule = suite.find(',');
    logo = virgule == std::string::npos ? std::string() : suite.substr(0, virgule);
  }
  if (logo.empty()) return logo;  // no logo at all, as the file says
  if (GeneraleLogoDistant(logo)) return kLogoParDefaut;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(NativePath(logo, InstallFolder()), ec))
    return kLogoParDefaut;
  return logo;
}

ConseillerPageGarde LitConseillerPageGarde(const std::string& dateJour) {
  using namespace infos_generales;
  ConseillerPageGarde c;
  const std::string numero = CodeDossierCourant.substr(0, 2);
  if (!LitPresent("UTILISAT", "NUMCOMMER", numero, items::utilisat::Numero)) return c;
  const char* u = "UTILISAT";
  // A user without a firm name signs with his own name and address, in the
  // record buffer only.
  if (Blanc(TexteItemHF(u, kGeneraleNomEdition)) &&
      (!Blanc(TexteItemHF(u, items::utilisat::AncienNom)) ||
       !Blanc(TexteItemHF(u, items::utilisat::AncienPrenom)))) {
    EcritTexteItemHF(u, kGeneraleNomEdition,
                     Rogne(TexteItemHF(u, items::utilisat::AncienPrenom)) + " " +
                         Rogne(TexteItemHF(u, items::utilisat::AncienNom)));
    EcritLigneTexteTriple(u, items::utilisat::Adresse, 1,
                          TexteItemHF(u, items::utilisat::AncienneAdresse1));
    EcritLigneTexteTriple(u, items::utilisat::Adresse, 2,
                          TexteItemHF(u, items::utilisat::AncienneAdresse2));
    EcritLigneTexteTriple(u, items::utilisat::Adresse, 3, "");
    EcritTexteItemHF(u, kGeneraleVilleEdition, TexteItemHF(u, items::utilisat::AncienneVille));
  }
  c.nomEdition = SansBlancsFinaux(TexteItemHF(u, kGeneraleNomEdition));
  c.auteur = "Etude réalisée le " + dateJour + ", par " + c.nomEdition;
  for (int i = 0; i < 3; ++i) {
    const std::string l = LigneTexteTriple(u, items::utilisat::Adresse, i + 1);
    if (!Blanc(l)) c.lignes[i] = Rogne(l);
  }
  c.ville = Gauche(TexteItemHF(u, items::utilisat::CodePostal) + " " +
                       TexteItemHF(u, kGeneraleVilleEdition),
                   76);
  c.telephone = Rogne(TexteItemHF(u, items::utilisat::Telephone));
  c.telecopie = Rogne(TexteItemHF(u, items::utilisat::Telecopie));
  c.email = Rogne(TexteItemHF(u, items::utilisat::Email));
  return c;
}

void PagesGenerales::ImprimeChapitres(const std::string& flags) {
  Tsimpression s(&r_);
  s.ChargePolices();
  HLitRecherche("CLIENT", "CODCLI", CodeDossierCourant);
  drapeaux_ = r_.LitDrapeaux(flags);
  r_.AjouteSignet("IMP_Informations générales");
  NumeroChapitre = 1;
  const EditionGenerale& edition = EditionGeneraleCourante();
  for (size_t i = 0; i < edition.methodes.size(); ++i) {
    const MethodeGenerale methode = edition.methodes[i];
    if (!methode || drapeaux_[kOptionPremierDrapeau + i] == "N") continue;
    if (r_.NouvellePageRequise) r_.NouvellePageChapitre(s);
    (this->*methode)();
    ++NumeroChapitre;
  }
}

void PagesGenerales::ImprimeIntercalaire() {
  const EditionGenerale& edition = EditionGeneraleCourante();
  Tsimpression s(&r_);
  s.EcritEntetePied("2,2");
  r_.AjouteSignet("Entête de chapitre;" + r_.CodeDocument + ";" + std::to_string(NumeroChapitre));
  s.AppliqueStyle("TEXTE1");
  std::string texte =
      "DIVUVA;Informations générales;" + SansPointVirgule(r_.NomDossierOuvert()) + ";";
  if (drapeaux_[static_cast<size_t>(edition.champFamille)] != "N") texte += "La famille;";
  if (drapeaux_[static_cast<size_t>(edition.champCoordonnees)] != "N") texte += "Les coordonnées;";
  ImprimeElementTrace(s, "INTERCALAIRE", texte);
  s.AppliqueStyle("TEXTE1");
  r_.NouvellePageRequise = true;
}

void PagesGenerales::ImprimePageGarde() { ImprimePageGardeCommune(false); }
void PagesGenerales::ImprimePageGardeTalmo() { ImprimePageGardeCommune(true); }

void PagesGenerales::ImprimePageGardeCommune(bool talmo) {
  using namespace infos_generales;
  Tsimpression s(&r_);
  r_.AjouteSignet("Page de garde;" + r_.CodeDocument + ";" + std::to_string(NumeroChapitre));
  s.EcritEntetePied("1,2");
  s.AppliqueStyle("TEXTE1");

  // A study is made on a day: a 1 January date keeps its day and month.
  const std::string dateTravail = RedigeDate(DonneDateDuJour(0), false, false, 0, true);
  const std::string dateJour = RedigeDate(DonneDateReelle(), false, false, 0, true);
  const bool restructuration = Client(kNom).substr(0, 1) == "(";

  // The addressee; the buffer holds the dossier's own person.
  const std::string personne = Client(1) + Client(2) + Client(3);
  const std::string autre = Gauche(personne, 8) + (SousTexte(personne, 9, 1) == "1" ? "2" : "1");
  const std::string situation = LettreMajuscule(Client(kSituation));
  auto designation = [] {
    return CiviliteLongue(Client(kCivilite)) + " " + SupprimeBlancs(Client(kPrenom), 3) + " " +
           NomPropre();
  };
  std::string destinataire = designation();
  if (EnCoupleExact(situation)) {
    const std::string civilite = CiviliteLongue(Client(kCivilite));
    const std::string nom = NomPropre();
    HLitRecherche("CLIENT", "CODCLI", autre);
    const std::string civiliteAutre = CiviliteLongue(Client(kCivilite));
    // A married couple of two civilities is named as one household; of equal
    // civilities, as the other couples are.
    if (situation == "M" && civilite != civiliteAutre)
      destinataire = civilite + " et " + civiliteAutre + " " + nom;
    else
      destinataire += " et " + designation();
    HLitRecherche("CLIENT", "CODCLI", personne);
  }

  const ConseillerPageGarde c = LitConseillerPageGarde(dateJour);
  const std::string& auteur = c.auteur;
  const std::string* lignes = c.lignes;
  const std::string& villeConseiller = c.ville;
  const std::string& telephone = c.telephone;
  const std::string& telecopie = c.telecopie;
  const std::string& email = c.email;
  const std::string& nomEdition = c.nomEdition;

  std::vector<std::string> champs = {
      restructuration ? "RESTRUCTURATION DU PATRIMOINE" : "DOSSIER PATRIMONIAL",
      destinataire,
      auteur,
      lignes[0],
      lignes[1] + (Blanc(lignes[2]) ? std::string() : " - " + lignes[2]),
      villeConseiller,
      "Tél : " + telephone + " - Fax : " + telecopie,
      "E-Mail : " + email,
      "Données chiffrées au " + dateTravail,
      "DIVUVA",
      "",
      r_.CodeDossier,
  };
  if (talmo) champs.insert(champs.end(), 4, std::string());
  champs.push_back(dateTravail);
  champs.push_back(RedigeDate(DateSimulation, false, false, 0, true));
  champs.push_back(nomEdition);
  // The fields are ";"-separated: a ";" in the household's or the adviser's
  // texts would shift every later field, the logo's among them. The logo
  // comes from the installation alone.
  for (std::string& c : champs) c = SansPointVirgule(c);
  champs[kChampLogoGarde] = LogoPageGarde();
  std::string texte;
  for (const std::string& c : champs) texte += c + ";";

  r_.Canevas->NameDocument({restructuration ? "Restructuration du patrimoine" : "Dossier patrimonial",
                         nomEdition, destinataire});
  if (!talmo) r_.NouvelleLigne();
  ImprimeElementTrace(s, restructuration ? "GARDE2" : "GARDE", texte);
  if (!talmo) r_.NouvelleLigne();
  r_.NouvellePageRequise = true;
}

}  // namespace velmora
