/*
 * Prints the year-by-year chapters: operating result, taxation and budget, the last followed by
 * its chart. Each builds its headings, lets TableauAnnuel draw the rows through a callback that
 * also adds them up, and then fills the totals row from those sums. When the job has no rows the
 * remarks or the chart are left out, but the chapter is still closed.
 */
#include "document/style/editions.h"
#include "foundation/print_jobs/rows/censi_bouvard_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/wording.h"
#include "reports/current/realestate/censi_bouvard_report.h"

namespace velmora {
namespace {

constexpr const char* kTitreBudgetCB = "SIMULATION LOUEUR EN MEUBLE ; Evolution du budget ;DIVUVA";

// A percentage cell with two decimals and no sign.
std::string PourcentageCB(const std::string& cellule) {
  return FormatePourcentageTexte(SupprimeBlancs(cellule, 3), false, 2);
}

// The sums of the columns `cellules` of a row, in the totals row's columns
// `colonnes` (counted from 1) of a row `largeur` cells wide.
std::vector<std::string> LigneTotauxCB(const std::vector<double>& sommes, size_t largeur,
                                       std::initializer_list<std::pair<int, size_t>> colonnes) {
  // Columns not named in the pairs stay empty, which is how figures that make no sense added up
  // are kept out. The pair {5, 2} puts the sum of cell 5 in the second column. `sommes` must
  // already reach the highest cell named.
  std::vector<std::string> r(largeur, "");
  for (const auto& [cellule, colonne] : colonnes)
    r[colonne - 1] = FormateMontant(sommes[static_cast<size_t>(cellule)]);
  return r;
}

}  // namespace

void Timp_SimnLmp_V2::ImprimeResultatExploitation() {
  Tsimpression s(this);
  OuvreChapitreEtude(s, "SIMULATION LOUEUR EN MEUBLE ; Evolution du résultat d'exploitation;DIVUVA",
                  "Evolution du résultat d'exploitation;", 5, 240);
  s.AppliqueStyle("TEXTE2");
  NouvelleLigne();
  NouvelleLigne();
  const std::string b = DescripteurEnteteEtude({"", "1"}, "15,72/c,c");
  const std::string c = DescripteurEnteteEtude({"", "1", "", "", ""}, "15,18,18,18,18/c,c,c,c,c");
  std::vector<double> sommes;
  const bool imprime = TableauAnnuel(
      s, kLigneResultatLocationCB,
      {{b, {" "}},
       {b, {" ", "Evolution avec l'investissement"}},
       {b, {" ", "immobilier"}},
       {c, {"Année", "Bénéfices", "Déficits", "Déficits", "Déficits"}},
       {c, {" ", " ", " ", "sur global", "restant"}},
       {c, {" ", " ", " ", " ", "à imputer"}},
       {b, {}}},
      "15,18,18,18,18/c,d,d,d,d",
      [&](const ChampsOptions& l) {
        // Cells 1 to 4 are summed along with the rest but not printed; the table shows cells 5 to
        // 8 after the year.
        AjouteSommes(sommes, l, 8);
        return std::vector<std::string>{MontantCellule(l[5]), MontantCellule(l[6]), MontantCellule(l[7]),
                                        MontantCellule(l[8])};
      },
      // The deficits still to set off have no total.
      [&] { return LigneTotauxCB(sommes, 5, {{5, 2}, {6, 3}, {7, 4}}); }, 87, true, false);
  // The remarks explain the columns of the table, so they are dropped with it.
  if (!imprime) {
    FermeChapitre();
    return;
  }
  s.AppliqueStyle("TEXTE2");
  NouvelleLigne();
  NouvelleLigne();
  EcritParagraphes(
      s,
      {"Remarques : ", "Les déficits sont déductibles des revenus (BIC).",
       "Les déficits imputables sur le revenu global sont déductibles de l'ensemble des revenus du "
       "contribuable.",
       "Les déficits à imputer font l'objet de deux types de report. Les déficits issus du résultat "
       "d'exploitation sont reportables pendant 10 ans, tandis que ceux issus des amortissements sont "
       "reportables sans limitation de durée. Ces déficits diminuent lorsqu'ils sont perdus (cas des "
       "déficits reportables 6 ans), ou lorsque l'exercice est bénéficiaire."},
      {2, 1, 1, 1});
  FermeChapitre();
}

// Compares the tax without and with the investment, side by side on one row per year. The cells
// follow the column order, so cell i lands in column i + 1 behind the year, and the headings,
// widths and totals all rely on that shift.
void Timp_SimnLmp_V2::ImprimeFiscalite() {
  Tsimpression s(this);
  OuvreChapitreEtude(s, "SIMULATION LOUEUR EN MEUBLE ; Evolution de la fiscalité ;DIVUVA",
                  "Evolution de la fiscalité ;", 6, 240);
  const std::string largeurs = "11,9,16,10,16,14,14,16,10,16,14,14,15,16";
  const std::string centres = "/c,c,c,c,c,c,c,c,c,c,c,c,c,c";
  const std::string g = DescripteurEnteteEtude({"", "1DG", "1D", ""}, "20,70,85,16/c,c,c,c,c");
  const std::string h = DescripteurEnteteEtude(
      {"", "1D", "", "", "", "", "1D", "", "", "", "", "", "1D", ""}, largeurs + centres);
  const std::string r = DescripteurEnteteEtude(
      {"1B", "1BD", "1B", "1B", "1B", "1B", "1BD", "1B", "1B", "1B", "1B", "1B", "1BD", "1B"},
      largeurs + centres);
  const std::string donnees = largeurs + "/c,d,d,d,d,d,d,d,d,d,d,d,d,d";
  std::vector<double> sommes;
  // A new style object places its table centred: none is opened here.
  const bool imprime = TableauAnnuel(
      s, kLigneImpotCB,
      {{g, {" "}},
       {g, {" ", "Evolution sans l'investissement", "Evolution avec l'investissement", " "}},
       {g, {" ", "immobilier", "immobilier", " "}},
       {h,
        {"Année", "Nb", "Revenu", "TMI", "Réduction", "Prélèv.", "Impôt", "Revenu", "TMI", "Réduction",
         "Prélèv.", "Impôt", "Report", "Economie"}},
       {h,
        {" ", "parts", "net", " ", "d'impôt", "sociaux.", "total", "net", " ", "d'impôt", "sociaux.",
         "total", "réduction", "ou"}},
       {h, {" ", " ", "imposable", " ", " ", " ", " ", "imposable", " ", " ", " ", " ", " ", "supplém."}},
       {r, {}}},
      donnees,
      [&](const ChampsOptions& l) {
        // All thirteen cells are added, rates included; the totals row later picks the ones that
        // can be summed. Cells 1, 3 and 8, the parts and the two marginal rates, are written with
        // two decimals and the others as amounts.
        AjouteSommes(sommes, l, 13);
        std::vector<std::string> x = {PourcentageCB(l[1]), MontantCellule(l[2]), PourcentageCB(l[3])};
        for (size_t i = 4; i <= 7; ++i) x.push_back(MontantCellule(l[i]));
        x.push_back(PourcentageCB(l[8]));
        for (size_t i = 9; i <= 13; ++i) x.push_back(MontantCellule(l[i]));
        return x;
      },
      [&] {
        // Each pair keeps the shift of one, as in {2, 3} for the taxable income. Cells 1, 3, 8 and
        // 12 are absent: parts and rates do not add up, and the reduction carried forward is a
        // balance that would be counted again each year.
        return LigneTotauxCB(sommes, 14,
                             {{2, 3}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {9, 10}, {10, 11}, {11, 12}, {13, 14}});
      },
      178, false, false);
  if (!imprime) {
    FermeChapitre();
    return;
  }
  s.AppliqueStyle("TEXTE2");
  NouvelleLigne();
  EcritParagraphes(s, RemarquesFiscaliteMeuble(), {2, 2, 2, 1, 1, 1, 1});
  FermeChapitre();
}

void Timp_SimnLmp_V2::ImprimeBudget() {
  Tsimpression s(this);
  OuvreChapitreEtude(s, kTitreBudgetCB, "Evolution du budget ;", 7, 240);
  s.AppliqueStyle("TEXTE2");
  NouvelleLigne();
  NouvelleLigne();
  const std::string w = "20,20,20,20,22,25,23,25";
  const std::string entete = w + "/c,c,c,c,c,c,c,c";
  // `sommes` feeds the totals row, while `flux` keeps the cash flow of each year apart for the
  // chart.
  std::vector<double> sommes, flux;
  const bool imprime = TableauAnnuel(
      s, kLigneTresorerieCB,
      {{"THG/" + entete, {" "}},
       {"TMG/" + entete,
        {"Année", "Loyers", "Charges", "Charges", "Apports", "Rembours.", "Economie[+]", "Flux"}},
       {"TMG/" + entete,
        {" ", "perçus", "déductibles", "déductibles", "financiers et", "d'emprunt", "ou", "de"}},
       {"TMG/" + entete, {" ", " ", " ", " ", "(adossement)", " ", "supplément [-]", "trésorerie"}},
       {"TMG/" + entete, {" ", " ", " ", " ", " ", " ", "d'impôt", " "}}},
      w + "/c,d,d,d,d,d,d,d",
      [&](const ChampsOptions& l) {
        AjouteSommes(sommes, l, 7);
        // Cell 7 is the last column of the table, so the chart plots the same flows as the rows
        // show, in the same order.
        flux.push_back(ReelCellule(l[7]));
        std::vector<std::string> x;
        for (size_t i = 1; i <= 7; ++i) x.push_back(MontantCellule(l[i]));
        return x;
      },
      [&] { return TotauxApresAnnee(sommes, 1, 7); },
      170);
  // The chart comes after the table because its place depends on where the table ended.
  if (imprime) ImprimeGrapheBudget(s, flux);
  FermeChapitre();
}

void Timp_SimnLmp_V2::ImprimeGrapheBudget(Tsimpression& s, const std::vector<double>& flux) {
  // A table ending at exactly 170 mm still leaves the chart on its page; anything lower on the
  // sheet moves it to a new one. The chapter is then reopened under the same title, and the style
  // is applied again before the chart.
  if (GrapheBudgetNouvellePage(PositionY())) {
    MentionFinChapitre(this, 275);
    NouvellePageChapitre(s);
    OuvreChapitreEtude(s, kTitreBudgetCB, "Evolution du budget;", 2, 230);
    s.AppliqueStyle("TEXTE2");
    NouvelleLigne();
    NouvelleLigne();
  }
  // The length passed is one more than the study's years, so 16 for a study of 15 years, whatever
  // the number of flows collected.
  ImprimeGrapheFlux(s, flux, DureeEtude + 1);
}

}  // namespace velmora
