// The property sold and its net proceeds placed on a single-premium
// life-insurance contract, compared with keeping it: the assumptions and
// yearly table, the chart with the contract's advantages, and for a let
// property the contract's own flows.
#include <string>
#include <vector>

#include "calc/record_access.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/client.h"
#include "foundation/database/items/immobusa.h"
#include "foundation/database/items/immorapp.h"
#include "foundation/database/operations.h"
#include "foundation/print_jobs/rows/property_sale_rows.h"
#include "foundation/system/files.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/decimal_comma.h"
#include "foundation/text/positions.h"
#include "foundation/text/wording.h"
#include "reports/common/chart_script.h"
#include "reports/common/older_frame.h"
#include "reports/current/realestate/property_sale_report.h"
#include "reports/current/realestate/study_charts.h"

namespace velmora {
namespace {

// Title and outline label of two chapters, the assumptions with their table and the chart, so
// rewording it changes both.
constexpr const char* kChapitreComparatifCession = "Comparatif assurance-vie";
constexpr const char* kColonnesHypotheses = "60,5,80/g,c,g";
// From this age the whole contract is free of inheritance duties.
constexpr int kAgeExonerationCession = 70;
// The advantages start below the chart, at this height of the page (mm).
constexpr float kHauteurAvantagesCession = 150;

std::string PourcentageCession(const std::string& cellule) {
  return FormatePourcentageTexte(SupprimeBlancs(cellule, 3), true, 2);
}

std::vector<std::string> BlancsCession(size_t n) { return std::vector<std::string>(n, " "); }

}  // namespace

// Gives the first letter, in capitals, of the property's units-of-account item. It is empty when
// the row holds no key or neither file has it; ImprimeComparatifAssuranceVie then words the
// contract in the currency, since only "O" selects units of account.
std::string CorpsCessionImmo::OptionUnitesCompte() const {
  // The property's own record, read by its key: a let property, else one
  // for the owner's use.
  const std::string cle = CopyFrom(SupprimeBlancs(TexteLigne(kLigneCleBienCession, 0), 3), 1, 17);
  if (cle.empty()) return {};
  // The let-property file is tried first, so its option would win if both files held the key.
  for (const auto& [fichier, item] : {std::pair<const char*, int>{items::immorapp::kFichier,
                                                                   items::immorapp::UnitesCompte},
                                      {items::immobusa::kFichier, items::immobusa::UnitesCompte}}) {
    // The returned text is built before this guard goes out of scope, so the item is read from the
    // record just found. Keep the read inside the guard's block.
    const SavedBuffer garde(fichier, "CODCLEF");
    if (LitEnregistrementExact(fichier, "CODCLEF", cle))
      return MetEnMajuscules(CopyFrom(TexteItemHF(fichier, item), 1, 1));
  }
  return {};
}

// A client that cannot be found counts as under 70, which makes the chart chapter print the
// wording with the 152 500 € condition. The bound is included: 70 gives true, 69 false.
bool CorpsCessionImmo::ClientSeptanteAnsOuPlus() const {
  const SavedBuffer garde("CLIENT", "CODCLI");
  if (!LitEnregistrementExact("CLIENT", "CODCLI", CodeDossierCourant)) return false;
  return CalculeAge(TexteItemHF("CLIENT", items::client::DateNaissance), DonneDateDuJour(0), 0) >=
         kAgeExonerationCession;
}

void CorpsCessionImmo::ImprimeComparatifAssuranceVie() {
  Tsimpression s(&r_);
  OuvreChapitreCession(s, kChapitreComparatifCession, 230, kChapitreComparatifCession, 4, 3);
  const std::string contrat = OptionUnitesCompte() != "O"
                                  ? "pour un contrat libellé en " + DonneLibelleDevise(true)
                                  : std::string("pour un contrat en unités de compte");
  s.EcritTexte("Simulation établie " + contrat + ".", 0, "", 0);
  NouvelleLigne();
  NouvelleLigne();
  s.EcritTexte("L'assurance-vie", 0, "", 0);
  NouvelleLigne();
  // A first answer only: the rents' growth row further down can still turn it into 2, so the
  // table's shape is chosen after that test.
  int type = TypeBien();

  const std::string p = kColonnesHypotheses;
  const auto ligne = [&](const std::string& libelle, const std::string& valeur) {
    AjouteRangee(s, "LB/" + p, {libelle, ":", valeur});
  };
  s.FixePlacement(1);
  AjouteRangee(s, "TB/" + p, {});
  // Assumptions are found by number alone: 1 duration, 2 inflation, 3 net amount, 4 yields, 5
  // entry charge, then 6, 8 and 9 for the property. Renumbering the rows would mix up these lines.
  ligne("Durée de l'étude", Hypothese(1) + " ans");
  ligne("Hypothèse d'inflation annuelle", VirguleDecimale(Hypothese(2)) + " %");
  ligne("Montant net réinvesti", FormateMontantTexte(Hypothese(3), true));
  // Row 4 carries two rates, the yield in cell 0 and the one net of social levies in cell 1. The
  // chapter's closing sentence uses them again.
  const ChampsOptions rendement = OutilsCessionImmo::DecoupeCellules(Hypothese(4));
  // A unit-linked contract has no yield net of levies.
  if (OutilsCessionImmo::ReelCellule(rendement[1]) != 0)
    ligne("Hypothèse de rendement annuel net",
          PourcentageCession(rendement[0]) + ", soit " + PourcentageCession(rendement[1]) + " net de prélèvements sociaux");
  else
    ligne("Hypothèse de rendement annuel net", PourcentageCession(rendement[0]));
  ligne("Frais d'entrée", VirguleDecimale(Hypothese(5)) + " %");
  AjouteRangee(s, "FB/" + p, {});

  NouvelleLigne();
  s.AppliqueStyle("TEXTE2");
  NouvelleLigne();
  r_.EcritTexte("Le bien");
  NouvelleLigne();
  s.NouveauTableau();
  s.FixePlacement(1);
  AjouteRangee(s, "TB/" + p, {});
  ligne("Valeur du bien étudié", FormateMontantTexte(Hypothese(6), true));
  ligne("Hypothèse d'évolution annuelle du bien", VirguleDecimale(Hypothese(8)) + " %");
  // The rents' growth is written for a let property only.
  if (!LignesTravail(r_.CleInterfa, kLigneComparaisonCession, 9).empty()) {
    ligne("Hypothèse d'évolution annuelle des loyers", VirguleDecimale(Hypothese(9)) + " %");
    type = 2;
  }
  AjouteRangee(s, "FB/" + p, {});
  NouvelleLigne();
  NouvelleLigne();

  s.NouveauTableau();
  s.FixePlacement(3);
  const bool loue = type == 2;
  // Must equal the number of widths in `corps`, as it sets the cells taken from each row. Seven
  // columns of 20 make the 140 passed to the note below, four make the 80.
  const size_t colonnes = loue ? 7 : 4;
  std::string corps;
  if (loue) {
    const std::string h = "20,20,20,20,20,20,20/c,c,c,c,c,c,c";
    AjouteRangee(s, "THG/" + h, {" "});
    AjouteRangee(s, "TMG/" + h,
                 {"Année", "Assurance", "Bien", "Flux net", "Cumul ", "Bien + Cumul", "Inflation"});
    AjouteRangee(s, "TMG/" + h, {" ", "vie", "immobilier", "", "flux net", "flux net", " "});
    AjouteRangee(s, "TBG/" + h, BlancsCession(colonnes));
    AjouteRangee(s, "TBAN6/" + h, BlancsCession(colonnes));
    corps = "20,20,20,20,20,20,20/c,d,d,d,d,d,d";
  } else {
    // The widths end with a comma, as the study has always written them.
    const std::string h = "20,20,20,20,/c,c,c,c";
    AjouteRangee(s, "THG/" + h, {" "});
    AjouteRangee(s, "TMG/" + h, {"Année", "Assurance", "Bien", "Inflation"});
    AjouteRangee(s, "TMG/" + h, {" ", "vie", "immobilier", " "});
    AjouteRangee(s, "TBG/" + h, BlancsCession(colonnes));
    AjouteRangee(s, "TBAN6/" + h, BlancsCession(colonnes));
    corps = "20,20,20,20/c,d,d,d";
  }
  const std::vector<ChampsOptions> annees = LitFamille(kLigneTableauCession);
  for (size_t k = 0; k < annees.size(); ++k) {
    std::vector<std::string> c = {annees[k][0]};
    // Cell 0, the year, is written as stored; the others are amounts. A let property's row runs
    // insurance, property, net flow, cumulated flow, property plus cumulated flow, inflation; an
    // own-use row has insurance, property, inflation.
    for (size_t n = 1; n < colonnes; ++n) c.push_back(OutilsCessionImmo::MontantCellule(annees[k][n]));
    OutilsCessionImmo::RangeeBande(s, static_cast<int>(k), corps, c);
  }
  OutilsCessionImmo::FermeTableau(s, corps, BlancsCession(colonnes));
  if (v_.noteTabulee)
    EcritNoteMontantsAncienne(r_, s, loue ? 140 : 80);
  else
    OutilsCessionImmo::NoteMontants(s, loue ? 140 : 80);

  s.AppliqueStyle("TEXTE2");
  NouvelleLigne();
  NouvelleLigne();
  // Makes the same choice as the yield line above: the rate net of levies if it is not 0,
  // otherwise the plain one. Rates of 3 and 2.5 give 2.5 here; 3 and 0 give 3.
  s.EcritTexte("Les flux nets qui ne sont pas consommés dans notre exemple sont capitalisés au même taux "
               "que l'assurance-vie soit : " +
                   PourcentageCession(OutilsCessionImmo::ReelCellule(rendement[1]) != 0 ? rendement[1] : rendement[0]),
               0, "", 0);
  NouvelleLigne();
  r_.FermeChapitre();
}

std::vector<std::string> CorpsCessionImmo::ScriptGraphiqueAssuranceVie(Tsimpression& s) const {
  const bool loue = TypeBien() == 2;
  const int duree = ConvertitEnEntier(Hypothese(1));
  // One point a year of the study, however long; a year without its row
  // is 0 with an empty label.
  const std::vector<ChampsOptions> annees = LitFamille(kLigneTableauCession);
  std::vector<PointComparaison> points;
  // The duration sets the number of points, not the rows. With 10 years and 8 rows, the last two
  // points are 0 without a label; rows past the duration are left out, and a duration of 0 gives
  // no point.
  for (int i = 0; i < duree; ++i) {
    const ChampsOptions a = static_cast<size_t>(i) < annees.size() ? annees[static_cast<size_t>(i)] : ChampsOptions{};
    const std::string annee = OutilsCessionImmo::TexteCellule(a[0]);
    // The order is insurance, property, inflation. A let property is plotted with its cumulated
    // net flows (cell 5), one for own use at its bare value (cell 2). The label keeps the last two
    // characters, "2031" becoming "31"; a shorter text stays whole.
    points.push_back({OutilsCessionImmo::ReelCellule(a[1]), OutilsCessionImmo::ReelCellule(a[loue ? 5 : 2]), OutilsCessionImmo::ReelCellule(a[loue ? 6 : 3]),
                      annee.size() > 2 ? annee.substr(annee.size() - 2) : annee});
  }
  // This chart's script has never opened with "INIT=!"; the renderer takes
  // it as it is.
  std::vector<std::string> script = ScriptComparaisonAssuranceVie(s, loue ? "GRAPHE" : "GRAPHE1", points);
  // The first line is dropped without being looked at, so the shared builder must keep giving its
  // opening line first.
  script.erase(script.begin());
  return script;
}

void CorpsCessionImmo::ImprimeGraphiqueAssuranceVie() {
  Tsimpression s(&r_);
  OuvreChapitreCession(s, kChapitreComparatifCession, 230, kChapitreComparatifCession, 6, 6);
  PlaceGraphe(r_, ScriptGraphiqueAssuranceVie(s), 120, 70, 3, 25);
  // Moves down line by line until the position reaches 150, so the text clears the chart. The
  // count ends the loop after 100 lines should the position never get there, for instance if a
  // page break sends it back to the top.
  for (int garde = 0; r_.PositionY() < kHauteurAvantagesCession && garde < 100; ++garde) NouvelleLigne();
  r_.ChoisitPolice("Times New Roman");
  r_.FixeStyle(8);
  r_.FixeTaille(9);
  // Each text carries the number of line breaks after it: 2 leaves an empty line, 1 goes to the
  // next line. The inheritance wording is settled while the array is built.
  const std::pair<std::string, int> lignes[] = {
      {"Avantages de l'assurance vie à prime unique par rapport à un autre bien :", 2},
      {"     - Peu ou pas de plus-value, si la durée du placement est d'au moins 8 ans.", 1},
      {"     - Disponibilité permanente des fonds.", 1},
      {ClientSeptanteAnsOuPlus() ? "     - Exonération totale de droits de succession."
                                 : "     - Exonération totale de droits de succession si les bénéficiaires "
                                   "reçoivent moins de 152 500 €",
       1},
      {"     - Revenus réguliers peu ou pas imposables", 1},
      {"     - Possibilité de désigner un ou plusieurs bénéficiaires en dehors de la succession légale", 2}};
  for (const auto& [texte, sauts] : lignes) {
    r_.EcritTexte(texte);
    for (int k = 0; k < sauts; ++k) NouvelleLigne();
  }
  r_.FermeChapitre();
}

void CorpsCessionImmo::ImprimeComparaisonFlux() {
  Tsimpression s(&r_);
  OuvreChapitreCession(s, "Comparaison des flux", 230, "Comparaison des flux", 5, 6);
  s.EcritTexte("L'intérêt de ce tableau est de vérifier si l'investissement sur un contrat d'assurance-vie "
               "permet de préserver un capital identique à celui de la valeur de l'immeuble.",
               0, "", 0);
  NouvelleLigne();
  s.EcritTexte("Le montant des retraits nets effectués sur le contrat d'assurance-vie sont équivalents aux "
               "revenus nets de l'immeuble.",
               0, "", 0);
  for (int k = 0; k < 5; ++k) NouvelleLigne();
  s.NouveauTableau();
  s.FixePlacement(3);
  // Ten columns, 13 + 10 + 8 × 17 = 159. The body string `w` repeats these widths and changes only
  // the alignment, so edit both together.
  const std::string h = "13,10,17,17,17,17,17,17,17,17/c,c,c,c,c,c,c,c,c,c";
  AjouteRangee(s, "THG/" + h, {" "});
  AjouteRangee(s, "TMG/" + h,
               {"Année", "Age", "Versement", "Frais", "Rdt", "R Net", "Retraits", "Retraits", "Epargne", "Bien"});
  AjouteRangee(s, "TMG/" + h, {"", "", "", "%", "%", "%", "brut", "nets", "", "immobilier"});
  AjouteRangee(s, "TBG/" + h, BlancsCession(4));
  AjouteRangee(s, "TBAN6/" + h, BlancsCession(4));
  const std::string w = "13,10,17,17,17,17,17,17,17,17/c,c,d,c,c,c,d,d,d,d";
  const std::vector<ChampsOptions> annees = LitFamille(kLigneFluxContratCession);
  for (size_t k = 0; k < annees.size(); ++k) {
    const ChampsOptions& a = annees[k];
    // Cells 3 to 5 are the columns headed "%", written with a decimal comma and no sign of their
    // own. The other cells go through MontantCellule, year and age included.
    OutilsCessionImmo::RangeeBande(s, static_cast<int>(k), w,
                {OutilsCessionImmo::MontantCellule(a[0]), OutilsCessionImmo::MontantCellule(a[1]), OutilsCessionImmo::MontantCellule(a[2]), VirguleDecimale(a[3]), VirguleDecimale(a[4]), VirguleDecimale(a[5]),
                 OutilsCessionImmo::MontantCellule(a[6]), OutilsCessionImmo::MontantCellule(a[7]), OutilsCessionImmo::MontantCellule(a[8]), OutilsCessionImmo::MontantCellule(a[9])});
  }
  // The foot merges columns but keeps the total of 159: 23 covers year and age (13 + 10), 51 the
  // three rates (3 × 17), and the five others stay at 17.
  OutilsCessionImmo::FermeTableau(s, "23,17,51,17,17,17,17/c,d,c,d,d,d,d", BlancsCession(7));
  s.AppliqueStyle("TEXTE2");
  for (int k = 0; k < 5; ++k) NouvelleLigne();
  r_.FermeChapitre();
}

}  // namespace velmora
