// The real program on a fresh copy of the sample installation, running
// scenarios/realestate.txt and realestate-older.txt: every real-estate,
// loan, furnished-letting, property-company and property-gain study of the
// sample printed into its PDF, MARTIN's two furnished lettings ticked in the
// wizard's list into one file, the others by their print code and key
// (menu "E02"). Each file is checked for its pages, the layout check of
// every page, an outline whose entries lead to each study's own chapters,
// and figures worked by hand from the stored inputs and the law.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/scratch_folder.h"
#include "common/test_files.h"
#include "e2e/printed_study.h"
#include "e2e/program_run.h"
#include "e2e/study_outline.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using testing::EtudeDuPdf;

// One PDF of the scenarios, in both layouts: the older one's file name ends
// in "-ancienne".
struct ChapitreAttendu {
  const char* titre;  // as the outline names it
  int page[2];        // the page it leads to: current, older
};
struct EtudeAttendue {
  const char* nom;
  std::vector<ChapitreAttendu> chapitres;  // the study's top entry first
};
struct PdfAttendu {
  const char* fichier;  // the current layout's
  int pages[2];         // current, older
  std::vector<EtudeAttendue> etudes;
  std::vector<const char*> figures;  // in the order the text gives them
};

class RealEstateRun : public testing::ScenarioImprime {
 protected:
  void VerifiePdf(const PdfAttendu& a, bool ancienne) {
    std::string nom = a.fichier;
    if (ancienne) nom.insert(nom.size() - 4, "-ancienne");
    SCOPED_TRACE(nom);
    const std::string pdf = install / nom;
    ASSERT_TRUE(fs::exists(pdf)) << Transcript();
    EXPECT_EQ(testing::InfoPdf(pdf, "Pages"), std::to_string(a.pages[ancienne]));
    testing::VerifieMiseEnPageEtude(pdf + ".pages");
    std::vector<EtudeDuPdf> etudes;
    for (const EtudeAttendue& e : a.etudes) {
      etudes.push_back({e.nom, e.chapitres.front().page[ancienne], {}});
      for (const ChapitreAttendu& c : e.chapitres)
        etudes.back().chapitres.push_back({c.titre, c.page[ancienne]});
    }
    testing::VerifieSommaireDesEtudes(pdf, etudes);
    // The outline gives the chapters' words their accented capital.
    for (const testing::EntreeSommaire& e : testing::SommairePdf(pdf))
      for (const char* nu : {"Evolution", "Etude", "Etat", "El\xC3\xA9ment"})
        EXPECT_EQ(e.titre.find(nu), std::string::npos) << e.titre;
    const std::string texte = testing::RunCommand("pdftotext '" + pdf + "' -");
    size_t apres = 0;
    for (const char* attendu : a.figures) {
      const size_t p = texte.find(attendu, apres);
      EXPECT_NE(p, std::string::npos) << attendu << " after " << apres << "\n" << texte;
      if (p != std::string::npos) apres = p;
    }
  }
};

// The chapters of a furnished letting, whichever of MARTIN's two studies,
// their pages given from the divider's, current then older: the outline
// names them as the dividers and the pages do.
std::vector<ChapitreAttendu> ChapitresMeuble(const int (&pages)[6][2]) {
  const char* const titres[6] = {"Simulation immobilière",    "Paramètres de l'étude",
                                 "Economie d'impôt",          "Evolution des flux fiscaux",
                                 "Trésorerie",                "Bilan de l'étude"};
  std::vector<ChapitreAttendu> r;
  for (int i = 0; i < 6; ++i) r.push_back({titres[i], {pages[i][0], pages[i][1]}});
  return r;
}
const std::vector<ChapitreAttendu> kChapitresCession = {{"Simulation Immobilière", {1, 1}},
                                                        {"Définition du bien", {2, 2}},
                                                        {"Calcul de la plus-value", {3, 3}}};

template <typename T>
std::vector<T> Plus(std::vector<T> a, const std::vector<T>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Figures common to both layouts, worked by hand.
//
// Pinel Villeurbanne 2024 (MARTIN, rental study 001): 180 000 at 3.25 % over
// 240 months from 1 April 2024, i = 3.25 % / 12: 1 020.95 a month, 8 of them
// in 2024 (from May); capital (1 020.95 - 487.50) x ((1 + i)^8 - 1) / i =
// 4 308.29, interest 8 x 1 020.95 - 4 308.29 = 3 859.33. Result 2024: rents 9 000 - charges 1 200 - property tax 900
// - 3 859.33 = 3 040.67; the reduction 215 000 x 12 % / 9 = 2 866.67 a year
// for a 9-year commitment of a 2024 purchase. The schedule's total interest,
// grouped as its rows: 240 x 1 020.952 - 180 000 = 65 028.57; the tax flows'
// note quotes the charges' ceiling of 10 700 the same way.
const std::vector<const char*> kPinel = {"3 859", "65 029", "3 041",
                                         "jusqu'\xC3\xA0 10 700 \xE2\x82\xAC", "2 867"};
//
// LMNP résidence étudiante Lyon (MARTIN, G57 study 001): completed on
// 1 April 2025, 275 of 365 days let in 2025. Depreciation 2025: building
// 150 000 / 25 x 275 / 365 = 4 520.55, furniture 10 000 / 7 x 275 / 365 =
// 1 076.32, 5 596.87 in all. Loan 150 000 at 3.4 % over 240 months: 862.25 a
// month from May, 8 months, interest 3 365.11. Result 2025: the first
// year's rents less charges as entered, 9 600 - 1 800 = 7 800, less the
// 12 000 of set-up costs: -4 200 before interest; -4 200 - 3 365.11 -
// 5 596.87 = -13 161.98. Own funds 202 000 of cost - 150 000 lent = 52 000.
const std::vector<const char*> kLmnpLyon = {"-4 200", "3 365", "5 597", "-13 162", "52 000"};
// Résidence seniors Annecy (study 002, Censi-Bouvard): bought in 2020, rate
// 11 % of the cost price 220 000 (under the 300 000 ceiling) over nine
// years: 220 000 x 11 % / 9 = 2 688.89 a year, 2021 to 2029, 9 x 2 689 =
// 24 201 as the table adds its rounded years. Own funds: 220 000 + 8 000 of
// furniture + 36 000 of VAT advanced until its refund - 200 000 lent = 64 000.
// Its rate of return says the sums it takes besides the cash table: the
// 20 000 of fees paid in 2020, the other 44 000 at completion in 2021, the
// loan's 87 254 still owed after its 144 instalments to September 2032;
// with the yearly cash flows and the 36 000 of VAT of 2021 they compound to
// 220 000 x 1.01^12 = 247 902 at 7.47 % (sample/README.md). No rent nor
// charges before completion: 2020's 896.66 of interest and insurance are a
// loss of 897, taxed nothing and carried; 2021's 2 534 (8 250 of rent and
// 1 250 of charges for ten months) takes it and leaves 1 636 taxed. Each
// year's cash pays the income tax and the levies on the year before's
// result at that year's rate (2022 receives what 2021's reduction, 2 689,
// leaves above its tax, 1 917; from 2026 the 18.6 % on 2025's incomes): the
// cash flows -3 045, -5 431, -2 165, -3 223, -3 286, -3 350, -3 475,
// -3 542, -3 611, -4 146, -4 307, -7 067, -4 095 (2020 to 2032), so the
// sums put in 20 000 + 3 045 = 23 045, 44 000 + 5 431 - 36 000 = 13 431,
// 2 165, 3 223, 3 286, 3 350, 3 475, 3 542, 3 611, 4 146, 4 307, 7 067 and
// 87 254 + 4 095 = 91 349. With 2033's row, the 2032 tax alone (-3 133: no
// rent after the 13 tax years), the cash table adds to -53 876 over the 160
// months from September 2020 to December 2033: -337 a month, which the
// current layout says.
// Kept, the property is worth 220 000 x 1.01^12 = 247 902 at term, its
// revaluation's sentence whole.
const std::vector<const char*> kCensiAnnecy = {
    "2 689", "24 201", "1 636", "-53 876", "64 000",
    "revalorisation annuelle de 1 %, le bien poss\xC3\xA9" "d\xC3\xA9 est \xC3\xA9valu\xC3\xA9 au terme de l'\xC3\xA9tude \xC3\xA0 247 902 euros.",
    "7,47 %", "20 000 \xE2\x82\xAC en 2020", "87 254 \xE2\x82\xAC en 2032",
    // The other computation of the same flat counts them at the acquisition:
    // the page says which way this one takes.
    "Les apports personnels y sont compt\xC3\xA9s \xC3\xA0 l'ach\xC3\xA8vement du bien (01/03/2021)"};
// Sale of the let flat (CESSIMMO 001, its gain tax as its engine works it
// from the stored inputs): the flat as IMMORAPP holds it, common property
// ("Commun"), bought 1 March 2015 for 400 000, its charges 4 320 less the
// loan's 1 400 of interest = 2 920, its loan still owed ("Oui"), its taxable
// rental income 14 400 - 4 320 = 10 080 (form 2042's 4BA). Fees 30 000
// (7.5 % of 400 000 is no more), works the flat 15 % = 60 000 after five
// years: 520 000 - 490 000 = 30 000; 9 full years: 24 % off, 22 800 x 19 % =
// 4 332; 6.6 % off, 28 020 x 17.2 % = 4 819.44; no surtax (each spouse's
// half of 22 800 is under 50 000): 9 151.44. Repaying the in-fine loan
// early costs at most six months of its 2 % interest, 700 (Consumer Code
// R313-25: under 3 % of the 70 000). Cumul 9 151.44 + 2 920 of charges +
// 70 000 owed + 700 = 82 771.44; 520 000 - 82 771.44 = 437 228.56 to place:
// a euro contract, 3 % less the 17.2 % of levies on its yield each year
// (2.484 %): 437 228.56 x 0.99 x 1.02484 = 443 608 at the end of the first
// year. Keeping the flat: 14 400 - 2 920 - 1 400 of instalments - 10 080
// taxed at the marginal 30 % and 17.2 % of levies (4 757.76) = 5 322 the
// first year; its side after ten years, 2034: 520 000 x 1.02^10 = 633 877
// and the ten years' 5 322 (the rent kept flat, as the flat's record has
// it) saved at the contract's 2.484 %, each from its year's end:
// 5 322.24 x (1.02484^10 - 1) / 0.02484 = 59 583, less the 70 000 still
// owed until 01-2035: 623 460, as the flat's gain study prints it.
const std::vector<const char*> kCessionAppartement = {
    "Commun", "400 000", "01/03/2015", "2 920",   "Oui",     "10 080",  "60 000", "30 000",
    "4 332",  "9 151",   "4 819",      "70 000", "700",    "82 771", "437 229", "437 229",
    "443 608", "5 322",  "623 460"};
// Sale of the Annecy home (CESSIMMO 002): 520 000 - 380 000 - 28 500 (7.5 %
// flat) - 57 000 (15 % flat for works) = 54 500; 12 years: 42 % off, 31 610 x
// 19 % = 6 005.90; 11.55 % off, 48 205.25 x 17.2 % = 8 291.30; 14 297.20 in
// all, 505 702.80 to place, the amount placed too. The same euro contract:
// 505 702.80 x 0.99 once the fees are paid, then 3 % less the yearly 17.2 %
// of levies on its yield, 2.484 %, from the first year: 513 082 at its
// end, 500 645.77 x 1.02484^10 = 639 869 at the tenth, as the gain study
// of the same home prints it.
const std::vector<const char*> kCessionAnnecy = {"54 500", "31 610", "14 297", "505 703",
                                                 "505 703", "513 082", "639 869"};
// The flat sold with a plan (CESSIMMO 003): the same 30 000 and 9 151.44;
// the flat's 2 920 of charges besides its loan's interest, 70 000 owed and
// 700 for repaying it early: Cumul 82 771.44, 437 228.56 left, as its sale
// compared with a contract leaves; 300 000 + 100 000 placed = 400 000,
// 37 229 left.
const std::vector<const char*> kCessionPlan = {"Commun", "2 920", "30 000", "4 332", "9 151", "4 819",
                                               "70 000", "82 771", "437 229", "300 000",
                                               "100 000", "400 000", "37 229"};
// The Annecy home's gain (IMPPLUVAIM): the same 54 500 and 14 297, 505 703 to
// reinvest; the euro contract yields 3 % less 17.2 % of levies: 2.484 %.
// The let flat's (IMPPLUVAIR): bought 1 March 2015, 9 full years on 1
// January 2025; 520 000 - 400 000 - 30 000 of fees - 60 000 (15 % for works,
// held over 5 years) = 30 000; 24 % off, 22 800 x 19 % = 4 332; 6.6 % off,
// 28 020 x 17.2 % = 4 819.44; 9 151 in all. Its in-fine loan repaid early:
// 70 000 and six months of its 2 % interest, 700 (under 3 % of it): 70 700;
// its charges 4 320 less the loan's 1 400 of interest = 2 920; 520 000 -
// 70 700 - 2 920 - 9 151.44 = 437 228.56 to reinvest, the stored study's net
// of the same sale; 437 228.56 x 0.99 x 1.02484 = 443 608 at the end of
// 2025. Rent net of tax: 14 400 - 2 920 - 1 400 - 10 080 x (30 % + 17.2 %)
// = 5 322 a year; the flat at the end of 2025 with it, less the 70 000 its
// loan still owes: 520 000 x 1.02 + 5 322 - 70 000 = 465 722.
const std::vector<const char*> kGainVilleurbanne = {
    "30 000",  "9 151",   "-70 700", "-2 920", "-9 151",
    "437 229", "437 229", "443 608", "5 322",  "465 722"};
// The household's loans on 1 January 2025: the residence's zero-rate loan,
// 916.67 a month, 110 000 owed; the flat's in-fine 70 000 at 2 %: 70 000 x
// 2 % / 12 = 116.67 of interest a month; totals 117, 916.67 + 116.67 =
// 1 033 and 180 000.
const std::vector<const char*> kEmprunts = {"110 000", "70 000", "117", "1 033", "180 000"};
// The flat's schedule: 70 000 in fine over 180 months from 2020, its stored
// instalment 116.67 ("117 euros"), 117 of interest each month, the 70 000
// repaid with the last instalment (70 117); the total adds the exact rows:
// 70 000 x 2 % x 15 = 21 000 of interest, 70 000 of capital, 91 000 paid.
const std::vector<const char*> kEcheancier = {"70 000", "180 mois", "117 euros", "117",
                                              "70 117", "TOTAL", "21 000", "70 000", "91 000"};
// DURAND's SCI: 500 000 at 3.6 % over 240 months; the sale at term, the
// close of 2044, the last year of every table: book value 240 000 - 2 400
// - 19 x 4 800 + 360 000 - 9 000 - 19 x 18 000 = 155 400, the cash kept to
// 2044 12 019 and the loan owed then, 20 235 (its last instalments would
// fall in 2045); the gain 444 600 is profit of 2044 beside the year's
// 11 810.43: one reduced band (CGI 219 I b), 15 % x 42 500 + 25 % x
// 413 910.43 - the year's own 1 771.56 = 108 081; surplus 491 919 + 12 019
// - 100 000 put in (what the loan does not lend: the cash the SCI kept pays
// its shortfalls of 2039 to 2044) - 20 235 = 383 702 (383 702.27 in cents),
// paid in 2044: its flat tax 12.8 % = 49 114 and the levies on investment
// income that year, 18.6 % (CSG 10.6 %) = 71 369; net proceeds
// 383 702.27 x 68.6 % + 100 000 put in back = 363 220.
const std::vector<const char*> kSci = {"500 000", "155 400", "108 081", "20 235", "383 702",
                                       "49 114",  "71 369",  "363 220"};
// The building leaving DURAND's company: bare ownership 800 000 / 1.05^8 =
// 541 471.49 (the rent 40 000 / 800 000 = 5 % a year over the 8 years of
// usufruct kept); its gain 541 471.49 - 300 000 x 67.68 % = 338 420, taxed 25 %:
// 84 605, 456 867 left; sold whole (800 000 - 300 000) x 25 % = 125 000,
// 675 000 left.
const std::vector<const char*> kSortie = {"541 471", "338 420", "84 605", "456 867", "125 000",
                                          "675 000"};
// BERNARD's oldest-generation study (IMPVELMIR): no tax scheme, no loan,
// 2020 to 2025: rents 6 000 - charges 800 - property tax 500 = 4 700 a year,
// no flat deduction on rents since the 2005 incomes; at the marginal 30 %:
// 1 410, and 17.2 % of levies: 808.40; 2 218 a year. The household's
// income beside it, its 120 000 of profits on 2.5 parts: 48 000 a part, and
// 60 000 on the two parts the quotient's cap leaves, both in the 30 % band
// of every year's scale (25 710 to 73 516 for the 2020 incomes, up to
// 28 797 to 82 341 for 2023's; CGI 197). Own funds 100 000 + 8 000 of fees
// = 108 000; six years' rents 36 000.
const std::vector<const char*> kStudio = {"4 700", "120 000", "808", "2 218", "108 000", "36 000"};
// BERNARD's furnished letting, non-professional as its 26 000 of receipts
// below the household's 120 000 of profits make it (CGI art. 155 IV): 250 000
// at 2.5 % in 15 yearly instalments of 250 000 x 0.025 / (1 - 1.025^-15)
// = 20 191.6; the balance 21 x 26 000 = 546 000 of rents (the 21 tax years
// 2016 to 2036; 2037 only receives the 2036 tax) against 100 920 of tax (30 %
// of the 209 127 of profits of 2018 to 2036, after the depreciation deferred,
// and the levies on capital income, 17.2 % to the 2024 incomes and 18.6 %
// from 2025's: 2018, 3 732.90 x 47.2 % = 1 762; 2031, 14 000 x 48.6 %
// = 6 804) + 84 000 of charges + 250 000 + 52 874 of interest + 82 000 of
// own funds = 569 794: a cost of 23 794; the property 300 000 x 1.015^20
// = 404 057 at term.
const std::vector<const char*> kLmp = {"250 000", "20 192", "569 794", "23 794", "404 057"};

const std::vector<PdfAttendu>& Attendus() {
  static const std::vector<PdfAttendu> attendus = {
      // No page of earlier BIC in either furnished study (the household lets
      // nothing else), and the Lyon study's balance on one page: it gives no
      // value at term, so says nothing of keeping the property.
      {"immobilier-martin.pdf", {32, 23},
       {{"Pinel",
         {{"Simulation immobilière", {1, 1}},
          {"Paramètres de l'étude", {2, 2}},
          {"Evolution des flux fiscaux", {4, 4}},
          {"Evolution de la fiscalité", {6, 5}},
          {"Evolution de la trésorerie", {7, 6}},
          {"Bilan de l'étude", {8, 7}}}},
        {"LMNP Lyon", ChapitresMeuble({{9, 8}, {10, 9}, {14, 12}, {16, 14}, {18, 15}, {20, 16}})},
        // Its tax saving takes one page in the older layout.
        {"Censi-Bouvard Annecy",
         ChapitresMeuble({{21, 17}, {22, 18}, {25, 20}, {27, 21}, {29, 22}, {31, 23}})}},
       Plus(kPinel, Plus(kLmnpLyon, kCensiAnnecy))},
      {"cession-appartement.pdf", {7, 6},
       {{"appartement", Plus(kChapitresCession, {{"Comparatif assurance-vie", {5, 4}},
                                                 {"Comparaison des flux", {7, 6}}})}},
       kCessionAppartement},
      {"cession-annecy.pdf", {6, 5},
       {{"Annecy", Plus(kChapitresCession, {{"Comparatif assurance-vie", {5, 4}}})}},
       kCessionAnnecy},
      {"cession-reinvestissement.pdf", {5, 4},
       {{"plan", Plus(kChapitresCession, {{"Tableau des réinvestissements", {5, 4}}})}},
       kCessionPlan},
      {"plus-value-annecy.pdf", {4, 4},
       {{"Annecy",
         {{"Plus-values immobilières", {1, 1}},
          {"Immobilier d'usage", {2, 2}},
          {"Comparatif immobilier de rapport / Assurance vie", {3, 3}}}}},
       {"54 500", "14 297", "505 703"}},
      {"plus-value-villeurbanne.pdf", {4, 4},
       {{"Villeurbanne",
         {{"Plus-values immobilières", {1, 1}},
          {"Immobilier de rapport", {2, 2}},
          {"Comparatif immobilier de rapport / Assurance vie", {3, 3}}}}},
       kGainVilleurbanne},
      {"emprunts.pdf", {2, 2},
       {{"position",
         {{"Situation des emprunts au 01-01-2025", {1, 1}}, {"Emprunts personnels", {2, 2}}}}},
       kEmprunts},
      {"echeancier.pdf", {6, 5},
       {{"schedule",
         {{"Tableau d'amortissement d'emprunt", {1, 1}},
          {"Emprunt immobilier locatif ' Prêt appartement loué '", {2, 2}}}}},
       kEcheancier},
      {"sci-durand.pdf", {10, 8},
       {{"SCI",
         {{"Simulation SCI", {1, 1}},
          {"Paramètres de l'étude", {2, 2}},
          {"Evolution de la fiscalité de la SCI (IS)", {5, 4}},
          {"Evolution de la trésorerie de la SCI (IS)", {6, 5}},
          {"Résultat fiscal pour la société d'exploitation", {8, 6}},
          {"Trésorerie pour la société d'exploitation", {9, 7}},
          {"Cession de l'immeuble au terme", {10, 8}}}}},
       kSci},
      {"sortie-immeuble.pdf", {2, 2},
       {{"sortie",
         {{"Simulation : Sortie de l'immeuble d'une société à l'IS", {1, 1}}, {"Etude", {2, 2}}}}},
       kSortie},
      // The oldest study has no side account: no comparison chapter, as
      // the later studies print none without one.
      {"immobilier-bernard.pdf", {7, 6},
       {{"Studio",
         {{"Simulation immobilière", {1, 1}},
          {"Paramètres de l'étude", {2, 2}},
          {"Evolution du résultat foncier", {4, 3}},
          {"Evolution de la fiscalité", {5, 4}},
          {"Evolution de la trésorerie", {6, 5}},
          {"Bilan de l'étude", {7, 6}}}}},
       kStudio},
      // Its cash chapter is the budget, named so on the page and in the
      // outline; at a cost the balance has one chart, the operation's financing.
      {"lmp-bernard.pdf", {8, 6},
       {{"LMP",
         {{"Simulation immobilière", {1, 1}},
          {"Paramètres de l'étude", {2, 2}},
          {"Evolution du résultat d'exploitation", {4, 3}},
          {"Evolution de la fiscalité", {5, 4}},
          {"Evolution du budget", {6, 5}},
          {"Bilan de l'étude", {8, 6}}}}},
       kLmp},
  };
  return attendus;
}

TEST_F(RealEstateRun, EveryStudyPrintsInTheCurrentLayout) {
  ASSERT_EQ(Lance("realestate.txt"), 0);
  VerifieFinNormale();
  for (const PdfAttendu& a : Attendus()) VerifiePdf(a, false);
  // The current layout's rate net of social levies: 3 % x (1 - 17.2 %).
  EXPECT_NE(testing::RunCommand("pdftotext '" + install / "plus-value-annecy.pdf" + "' -")
                .find("2,48 %"),
            std::string::npos);
  EXPECT_NE(testing::RunCommand("pdftotext '" + install / "immobilier-martin.pdf" + "' -")
                .find("Effort d'\xC3\xA9pargne mensuel moyen : -337"),
            std::string::npos);
}

TEST_F(RealEstateRun, EveryStudyPrintsInTheOlderLayoutWithTheSameFigures) {
  ASSERT_EQ(Lance("realestate-older.txt"), 0);
  VerifieFinNormale();
  VerifieMiseEnPageCouranteReglee();
  for (const PdfAttendu& a : Attendus()) VerifiePdf(a, true);
  // The building's exit: its one chapter, "Etude" in its Part, reads
  // "Étude" in the outline and on the divider's list.
  const std::string pdf = install / "sortie-immeuble-ancienne.pdf";
  std::vector<std::string> titres;
  for (const testing::EntreeSommaire& e : testing::SommairePdf(pdf)) titres.push_back(e.titre);
  EXPECT_NE(std::find(titres.begin(), titres.end(), "\xC3\x89tude"), titres.end());
  const std::vector<std::string> pages = testing::TextesDesPages(pdf);
  ASSERT_GT(pages.size(), 1u);
  EXPECT_NE(pages[1].find("\xC3\x89tude"), std::string::npos) << pages[1];
}

}  // namespace
}  // namespace velmora
