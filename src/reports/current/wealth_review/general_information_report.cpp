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
  const std::string& nomEdition = c.nomEdition;

  std::vector<std::string> champs = {
      restructuration ? "RESTRUCTURATION DU PATRIMOINE" : "DOSSIER PATRIMONIAL",
      destinataire,
      auteur,
      lignes[0],
      lignes[1] + (Blanc(lignes[2]) ? std::string() : " - " + lignes[2]),
      villeConseiller,
      LigneTelephoneFax(c),
      LigneEmail(c),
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
