// The older furnished-letting study ("IMPSIMNBIC") on the demo study's
// producer rows, with rows dropped or added per case: the whole study
// against its golden pages, the divider and outline by the flags, the pages
// each chapter opens, the loans, the yearly tables and the balance's pie.
#include "reports/older/cover_savings/furnished_letting_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "reports/older/cover_savings/register.h"
#include "reports/current/realestate/furnished_bic_fixture.h"
#include "reports/support/report_harness.h"

namespace velmora {
namespace {

using AncBicLignes = testing::LignesEtudeBIC;

// Options of the chapters of fields 4 to 9, the divider (field 3) off.
std::string AncBicSeul(int champ) {
  std::string r = "N";
  for (int c = 4; c <= 9; ++c) r += std::string(",") + (c == champ ? "O" : "N");
  return r;
}

// A loan: its description row (payments into the backing contract in
// fields 10 and 11), its releases in per cent and its years' payments.
AncBicLignes AncBicEmprunt(int numero, const std::string& adossement, const std::vector<std::string>& parts,
                           const std::vector<std::string>& versements) {
  const std::string n = std::to_string(numero);
  AncBicLignes r = {"IWSIMNBICEMP|" + n + "||010000011,emprunt in fine,20250401,100000,120,3," + adossement +
                    ",,O,3"};
  for (size_t i = 0; i < parts.size(); ++i)
    r.push_back("IWSIMNBICDBL|" + n + "|" + std::to_string(i + 1) + "|010000011,2025040" +
                std::to_string(i + 1) + "," + parts[i]);
  for (size_t i = 0; i < versements.size(); ++i)
    r.push_back("IWSIMNBICEMP|" + n + "|" + std::to_string(i + 1) + "|010000011," + std::to_string(2025 + i) +
                ",1000,0,100000," + versements[i] + ",0,0");
  return r;
}

class OlderFurnishedLetting : public testing::HarnaisEtudeBIC<Timp_SimnBIC> {
 protected:
  void SetUp() override {
    testing::HarnaisEtudeBIC<Timp_SimnBIC>::SetUp();
    RegisterCoverSavingsReports();
  }

  std::string Intercalaire() const {
    for (const std::string& e : trace.elements)
      if (e.rfind("INTERCALAIRE|", 0) == 0) return e.substr(13);
    return "";
  }
  // The chart's slices, each without its colour.
  AncBicLignes Tranches() const {
    AncBicLignes r;
    if (trace.scripts.empty()) return r;
    for (const std::string& l : trace.scripts[0])
      if (l.rfind("#AJOUTEC=", 0) == 0) r.push_back(l.substr(0, l.rfind('+')));
    return r;
  }
};

constexpr const char* kAncBicTresorerie = "24,24,24,24,24,25,24,24,24/c,c,c,c,c,c,c,c,c";
constexpr const char* kAncBicEconomie = "24,24,24,24,24,24,24,24,24,24/c,c,c,c,c,c,c,c,c,c";
constexpr const char* kAncBicResultat =
    "11,15,19,15,15,15,15,16,16,16,16,15,19,15,15,15,15/c,c,c,c,c,c,c,c,c,c,c,c,c,c,c,c,c";

// The golden was read against the rows: the parameter lines are the
// "IWSIMNBICPAR" values, the yearly tables count from 2025 (the acquisition
// date 20250401), the loan's schedule is its 21 rows, the balance's totals
// are the balance rows' own.
TEST_F(OlderFurnishedLetting, TheDemoStudyThroughTheWizard) {
  Charge(testing::kFoyerDupont);
  AncBicLignes lignes = testing::LignesDemoEtudeBIC();
  std::string erreur;
  ASSERT_TRUE(testing::ChargeLignesDump(lignes, &erreur)) << erreur;
  EXPECT_EQ(ImprimeParCode("IMPSIMNBIC", "IMPSIMNBIC,1,O,O,O,O,O,O,O", testing::Famille::Ancienne),
            "Timp_SimnBIC");
  testing::CompareAvecGolden("tests/reports/older/cover_savings/golden/furnished_letting.pages.txt", Pages());
  EcritPdf("older_cover_savings_furnished_letting");
  // The divider and the parameters portrait (no earlier BIC: the household
  // lets nothing else), then the three landscape chapters, then the balance
  // portrait again.
  const std::vector<bool> paysages = Paysages();
  size_t premier = 0;
  while (premier < paysages.size() && !paysages[premier]) ++premier;
  ASSERT_GE(premier, 4u);
  ASSERT_LT(premier, paysages.size());
  EXPECT_GE(std::count(paysages.begin(), paysages.end(), true), 3);
  EXPECT_FALSE(paysages.back());
}

TEST_F(OlderFurnishedLetting, TheDividerAndTheOutlineFollowTheFlags) {
  struct Cas {
    const char* options;
    AncBicLignes signets;
    const char* intercalaire;
  };
  const Cas cas[] = {
      {"O,N,O,N,N,O,N",
       {"IMP_Simulation immobilière", "Entête de chapitre...;IMPSIMNBIC;1", "Economie d'impôt;IMPSIMNBIC;3",
        "Bilan de l'étude;IMPSIMNBIC;6"},
       "DIVUVA; SIMULATION LOUEUR EN MEUBLE ;Jean DUPONT;Economie d'impôt;Bilan de l'étude;"},
      // No divider: the outline's title alone, whatever is chosen.
      {"N,N,N,N,N,N,N", {"IMP_Simulation immobilière"}, ""},
      {"N,N,N,N,N,O,N", {"IMP_Simulation immobilière", "Bilan de l'étude;IMPSIMNBIC;6"}, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.options);
    Lance(c.options);
    AncBicLignes entrees;
    for (const std::string& e : signets)
      if (entrees.empty() || entrees.back() != e) entrees.push_back(e);
    AncBicLignes attendues;
    for (const std::string& e : c.signets) attendues.push_back(e);
    EXPECT_EQ(entrees, attendues);
    EXPECT_EQ(Intercalaire(), c.intercalaire);
  }
}

// The bases, the loan, the earlier BIC and the current taxation each on a
// page; the earlier BIC's only when a row holds an amount (the demo's
// household lets nothing else: its rows are all 0). Here the bases, the loan
// and the taxation have no row: their pages say nothing and are left out,
// their outline entries stay.
TEST_F(OlderFurnishedLetting, TheParametersChapterTakesTheEarlierBICPageOnlyWithAnAmount) {
  struct Cas {
    AncBicLignes extra;
    size_t pages;
    size_t imprimees;
  };
  const Cas cas[] = {{{}, 3, 1}, {{"IWSIMLMPBIC2|00001||2025,1000,0,0,0"}, 4, 2}};
  for (const Cas& c : cas) {
    Lance(AncBicSeul(4), c.extra,
          {"IWSIMNBICEMP", "IWSIMNBICDBL", "IWSIMLMPBIC1", "IWSIMLMPBIC2", "IWSIMBICFISC", "IWSIMNLMPFLU"});
    EXPECT_EQ(Paysages(), std::vector<bool>(c.imprimees, false)) << c.pages;
    AncBicLignes attendu = {"IMP_Simulation immobilière"};
    for (size_t p = 0; p < c.pages; ++p) attendu.push_back("Paramètres de l'étude;IMPSIMNBIC;2");
    EXPECT_EQ(signets, attendu) << c.pages;
  }
}

// A landscape chapter that comes first opens the document's first page; one
// after the parameters opens a new landscape page.
TEST_F(OlderFurnishedLetting, LandscapeChaptersOpenLandscapePages) {
  Lance(AncBicSeul(5));
  const std::vector<bool> seul = Paysages();
  ASSERT_FALSE(seul.empty());
  for (size_t i = 0; i < seul.size(); ++i) EXPECT_TRUE(seul[i]) << "page " << i + 1;
  Lance("N,O,O,N,N,N,N");
  const std::vector<bool> apres = Paysages();
  ASSERT_GE(apres.size(), 5u);
  for (size_t i = 0; i < 4; ++i) EXPECT_FALSE(apres[i]) << "page " << i + 1;
  EXPECT_TRUE(apres.back());
}

TEST_F(OlderFurnishedLetting, TheRegimeAndTheInstalments) {
  struct Cas {
    AncBicLignes extra;
    std::string type;  // the "Type de simulation" value; empty: no line
    size_t versements;
    std::string total;
  };
  const Cas cas[] = {
      {{"IWSIMNBICPAR|2||010000011,B,LMNP, (dispositif Bouvard/Censi)"}, " L.M.N.P.  (dispositif Bouvard/Censi)", 0,
       ""},
      {{"IWSIMNBICPAR|2||010000011,Z,,Autre"}, " Autre", 0, ""},
      {{"IWSIMLMPPAV0|1||O", "IWSIMLMPPARV|1||2025,0", "IWSIMLMPPARV|2||2026,0"}, "", 2, ""},
      {{"IWSIMLMPPAV0|1||O", "IWSIMLMPPARV|1||2025,60000", "IWSIMLMPPARV|2||2026,40000"}, "", 2, "100 000"},
  };
  for (const Cas& c : cas) {
    Lance(AncBicSeul(4), c.extra);
    if (!c.type.empty()) {
      const auto lignes = Cellules("LB/60,5,100/");
      ASSERT_EQ(lignes.size(), 1u);
      EXPECT_EQ(lignes[0][2], c.type);
    }
    const auto annees = Cellules("L1/20,25/c,c");
    ASSERT_EQ(annees.size(), c.versements);
    for (const auto& a : annees) EXPECT_EQ(a[1], c.total.empty() ? "" : a[1]);
    const auto totaux = Cellules("FMG/20,25/c,c");
    if (c.versements > 0) {
      ASSERT_EQ(totaux.size(), 1u);
      EXPECT_EQ(totaux[0][1], c.total);
    }
  }
}

TEST_F(OlderFurnishedLetting, TheLoanTablesColumnsClausesAndReleases) {
  struct Cas {
    AncBicLignes extra;
    size_t colonnes;
  };
  // Payments of 250 and 250 keep four columns, 250.5 and 250.5 give seven;
  // a contract fed with 50 000 too.
  const Cas cas[] = {
      {AncBicEmprunt(1, "contrat,0,2,0,0,12,6", {"40", "60"}, {"250", "250"}), 4},
      {AncBicEmprunt(1, "contrat,0,2,0,0,0,0", {"100"}, {"250.5", "250.5"}), 7},
      {AncBicEmprunt(1, "contrat,0,2,50000,0,0,0", {"100"}, {"50000"}), 7},
  };
  for (const Cas& c : cas) {
    Lance(AncBicSeul(4), c.extra, {"IWSIMNBICEMP", "IWSIMNBICDBL"});
    const auto totaux = Cellules(c.colonnes == 4 ? "FMG/30,30,30,30/" : "FMG/25,25,25,25,25,25,25/");
    ASSERT_EQ(totaux.size(), 1u) << c.colonnes;
    EXPECT_EQ(totaux[0].size(), c.colonnes);
    // The heading cells are the older layout's.
    EXPECT_EQ(Cellules("(T)(G90)(AG7)(1BD)(RTF_COULEUR)").size(), 1u);
  }
  Lance(AncBicSeul(4), cas[0].extra, {"IWSIMNBICEMP", "IWSIMNBICDBL"});
  EXPECT_TRUE(ContientTexteJoint(
      "au taux annuel de 3,00 %, avec un différé d'amortissement de 12 mois., avec une franchise de "
      "remboursement de 6 mois."));
  EXPECT_TRUE(ContientTexteJoint("déblocage n° 1  le 01/04/2025 pour 40 000 €  (40 %)"));
  EXPECT_TRUE(ContientTexteJoint("déblocage n° 2  le 02/04/2025 pour 60 000 €  (60 %)"));
}

// Loans 2, 3 and 4 without a loan 1 each print, the later ones on a new
// page under the title again; a schedule of 32 years and six releases print
// whole.
TEST_F(OlderFurnishedLetting, EveryLoanReleaseAndYearPrints) {
  std::vector<std::string> annees32(32, "0");
  AncBicLignes extra = AncBicEmprunt(2, "contrat,0,2,0,0,0,0", {"10", "10", "10", "10", "10", "50"}, annees32);
  for (int n : {3, 4}) {
    const AncBicLignes autre = AncBicEmprunt(n, "contrat,0,2,0,0,0,0", {"100"}, {"0"});
    extra.insert(extra.end(), autre.begin(), autre.end());
  }
  Lance(AncBicSeul(4), extra, {"IWSIMNBICEMP", "IWSIMNBICDBL"});
  EXPECT_EQ(Bandes("30,30,30,30/c,c,c,c").size(), 34u);
  EXPECT_TRUE(ContientTexteJoint("déblocage n° 6  le 06/04/2025 pour 50 000 €  (50 %)"));
  // The first loan on the financing page, loans 3 and 4 each on a page of
  // its own under the title again.
  std::istringstream pages(Pages());
  size_t pagesFinancement = 0;
  bool compte = false;
  for (std::string l; std::getline(pages, l);) {
    if (l.rfind("== page ", 0) == 0) compte = false;
    if (!compte && l.find("| Financement") != std::string::npos) {
      ++pagesFinancement;
      compte = true;
    }
  }
  EXPECT_EQ(pagesFinancement, 3u);
}

TEST_F(OlderFurnishedLetting, TheYearlyTablesCountFromTheAcquisitionYear) {
  struct Cas {
    const char* acquisition;
    int premiere;
  };
  const Cas cas[] = {{"20310915", 2031}, {"", 0}};
  for (const Cas& c : cas) {
    AncBicLignes extra = {std::string("IWSIMNBICPAR|6||010000011,") + c.acquisition};
    for (int k = 1; k <= 22; ++k) {
      const std::string n = std::to_string(k);
      if (k <= 21) {
        extra.push_back("IWSIMNBICRES|" + n + "||010000011,1.25,1,1.25,1,1,1,1,1,1");
        extra.push_back("IWSIMNBICIMP|" + n + "||010000011,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1");
      }
      extra.push_back("IWSIMNBICTRE|" + n + "||010000011,1,1,1,1,1,1,1,1");
    }
    Lance("N,N,O,O,O,N,N", extra, {"IWSIMNBICRES", "IWSIMNBICIMP", "IWSIMNBICTRE"});
    const auto economie = Bandes(kAncBicEconomie);
    const auto resultat = Bandes(kAncBicResultat);
    const auto tresorerie = Bandes(kAncBicTresorerie);
    ASSERT_EQ(economie.size(), 21u);
    ASSERT_EQ(resultat.size(), 21u);
    ASSERT_EQ(tresorerie.size(), 22u);
    EXPECT_EQ(economie[0][0], std::to_string(c.premiere));
    EXPECT_EQ(resultat[1][0], std::to_string(c.premiere + 1));
    EXPECT_EQ(tresorerie[2][0], std::to_string(c.premiere + 2));
    // 21 values of 1.25 print 1 each: the total is their exact sum, 26.25,
    // rounded once, as the note under the table says; the household's
    // current taxable income, a level each year, has no total.
    const auto totauxEconomie = Cellules(std::string("FMG/") + kAncBicEconomie);
    ASSERT_EQ(totauxEconomie.size(), 1u);
    EXPECT_EQ(totauxEconomie[0][1], " ");
    EXPECT_EQ(totauxEconomie[0][3], "26");
    // Data column 11 (the operation's yearly result) has no total.
    const auto totauxResultat = Cellules(std::string("FMG/") + kAncBicResultat);
    ASSERT_EQ(totauxResultat.size(), 1u);
    EXPECT_EQ(totauxResultat[0][10], " ");
    EXPECT_EQ(totauxResultat[0][9], "21");
    EXPECT_EQ(Cellules(std::string("FBG/") + kAncBicResultat).size(), 1u);
    // The monthly flow has no total either.
    const auto totauxTresorerie = Cellules(std::string("FMG/") + kAncBicTresorerie);
    ASSERT_EQ(totauxTresorerie.size(), 1u);
    ASSERT_EQ(totauxTresorerie[0].size(), 8u);
    EXPECT_EQ(totauxTresorerie[0][7], "22");
    // The older heading rows, as stored.
    EXPECT_FALSE(Cellules("(T)(G90)(AG7)(),(T)(G90)(AG7)(1DG)").empty());
  }
}

TEST_F(OlderFurnishedLetting, TheBalancesRowsAndPie) {
  struct Cas {
    AncBicLignes extra;
    size_t lignes;
    AncBicLignes solde;    // the second total row's first and last two cells
    AncBicLignes tranches;
  };
  const Cas cas[] = {
      {{"IWSIMLMPBILR|1||Loyers perçus,60000", "IWSIMLMPBILR|2||TVA,20000", "IWSIMLMPBILR|3||Epargne,20000",
        "IWSIMLMPBILD|1||A,10000", "IWSIMLMPBILD|2||B,10000", "IWSIMLMPBILD|3||C,10000", "IWSIMLMPBILD|4||D,10000",
        "IWSIMLMPBILD|5||E,110000"},
       5,
       {"Financement personnel", "", ""},
       {"#AJOUTEC=50000+L'investisseur (33,33 %) ", "#AJOUTEC=60000+Le locataire (40,00 %) ",
        "#AJOUTEC=20000+TVA (13,33 %) ", "#AJOUTEC=20000+Epargne (13,33 %) "}},
      {{"IWSIMLMPBILR|1||Loyers,30000", "IWSIMLMPBILD|1||Prix,30000"},
       1,
       {" ", "Gain personnel", ""},
       {"#AJOUTEC=30000+Loyers (100,00 %) "}},
  };
  for (const Cas& c : cas) {
    Lance(AncBicSeul(8), c.extra, {"IWSIMLMPBILR", "IWSIMLMPBILD"});
    const auto lignes = Cellules("(L)(B0)(R9)");
    ASSERT_EQ(lignes.size(), c.lignes);
    if (c.lignes == 5) {
      EXPECT_EQ(lignes[0][0], "Loyers perçus");
      EXPECT_EQ(lignes[4][0], "");
      EXPECT_EQ(lignes[4][1], "");
      EXPECT_EQ(lignes[4][4], "E");
    }
    const auto totaux = Cellules("FMG/40,30,10,10,40,30");
    ASSERT_EQ(totaux.size(), 2u);
    EXPECT_EQ((AncBicLignes{totaux[1][0], totaux[1][4], totaux[1][5]}), c.solde);
    EXPECT_EQ(Tranches(), c.tranches);
  }
  // The investor's slice takes a colour of its own (the palette's ninth).
  Lance(AncBicSeul(8), cas[0].extra, {"IWSIMLMPBILR", "IWSIMLMPBILD"});
  AncBicLignes couleurs;
  for (const std::string& l : trace.scripts[0])
    if (l.rfind("#AJOUTEC=", 0) == 0) couleurs.push_back(l.substr(l.rfind('+') + 1));
  ASSERT_EQ(couleurs.size(), 4u);
  for (size_t i = 1; i < couleurs.size(); ++i) EXPECT_NE(couleurs[0], couleurs[i]);
}

TEST_F(OlderFurnishedLetting, TenReceiptsTenSlicesAndWholeParagraphs) {
  AncBicLignes extra = {"IWSIMLMPBILA|1||Le bien, conservé, vaudra 100 000 euros.", "IWSIMLMPBILD|1||Prix,100",
                        "IWSIMLMPBIL2|1||100 000"};
  for (int i = 1; i <= 10; ++i)
    extra.push_back("IWSIMLMPBILR|" + std::to_string(i) + "||Recette+" + std::to_string(i) + ",1000");
  Lance(AncBicSeul(8), extra, {"IWSIMLMPBILR", "IWSIMLMPBILD", "IWSIMLMPBILA"});
  ASSERT_EQ(Tranches().size(), 10u);
  // The colours cycle through the palette's eight: the ninth receipt takes
  // the first one's.
  AncBicLignes couleurs;
  for (const std::string& l : trace.scripts[0])
    if (l.rfind("#AJOUTEC=", 0) == 0) couleurs.push_back(l.substr(l.rfind('+') + 1));
  EXPECT_EQ(couleurs[8], couleurs[0]);
  EXPECT_EQ(couleurs[9], couleurs[1]);
  EXPECT_NE(couleurs[1], couleurs[0]);
  // A "+" of a label would start another field of the script's line.
  for (const std::string& l : trace.scripts[0]) {
    if (l.rfind("#AJOUTEC=", 0) == 0) {
      EXPECT_EQ(std::count(l.begin(), l.end(), '+'), 2) << l;
    }
  }
  EXPECT_TRUE(ContientTexteJoint("Le bien, conservé, vaudra 100 000 euros."));
  // The sale table's widths as stored; the tax on the gain, which this
  // study does not work out, is left out rather than printed 0.
  EXPECT_EQ(Cellules("LB/80,5,24,g,c,d").size(), 5u);
}

// The comparison's rows: one year (its payment, its gross withdrawal), the
// contract's kind, the duration and the results.
AncBicLignes AncBicComparatif(const std::string& annee, const std::string& contrat, const std::string& resultat) {
  return {"IWEVOL2VLIB|||" + annee, "IWPARAMVLIB|20||010000011," + contrat, "IWPARAMVLIB|2||010000011,15",
          "IWPARAMVLIB|7||010000011," + resultat};
}

TEST_F(OlderFurnishedLetting, TheComparisonPrintsAndIsListedOnlyWithItsYears) {
  const std::string tous = "O,N,N,N,N,O,O";
  Lance(tous, AncBicComparatif("2025,1000,1.00,2.00,1.50,0,0,1000,50", "N,N,N", "12000,2.5,2.1,1"));
  EXPECT_EQ(Intercalaire(),
            "DIVUVA; SIMULATION LOUEUR EN MEUBLE ;Jean DUPONT;Bilan de l'étude;Comparatif assurance-vie;");
  EXPECT_EQ(signets.back(), "Comparatif avec l'assurance-vie;IMPSIMNBIC;7");
  EXPECT_TRUE(ContientTexteJoint("Durée de la simulation : 15 ans"));
  // Without a year of the contract: neither the chapter nor its line.
  Lance(tous);
  EXPECT_EQ(Intercalaire(), "DIVUVA; SIMULATION LOUEUR EN MEUBLE ;Jean DUPONT;Bilan de l'étude;");
  for (const std::string& e : signets) EXPECT_EQ(e.find("Comparatif"), std::string::npos) << e;
  EXPECT_FALSE(ContientTexteJoint("Simulation établie"));
}

TEST_F(OlderFurnishedLetting, TheComparisonSaysItsContractAndItsRates) {
  struct Cas {
    const char* contrat;
    const char* resultat;
    AncBicLignes presents, absents;
  };
  const Cas cas[] = {
      // The allowance needs a contract not of the DSK kind.
      {"O,O,O", "12000,2.5,0,1",
       {"Simulation établie pour un contrat en unités de compte de type DSK.",
        "Le taux de rentabilité interne est de 2,500 %.",
        "En cas de retrait total au terme de l'étude, le montant net d'impôts serait de : 12 000 euros."},
       {"Avec option abattement", "serait alors"}},
      // A rate is left out only when it reads "0": "0.00" keeps its
      // sentence.
      {"O,N,O", "12000,0.00,2.1,1",
       {"Simulation établie pour un contrat en unités de compte.",
        "Avec option abattement 4 600/9 200 euros sur plus-value.", "Le taux de rentabilité interne est de",
        "Le taux de rentabilité interne serait alors de 2,100 %."},
       {"de type DSK"}},
      // Mode "2": the total withdrawal's sentence alone.
      {"N,N,N", "12000,2.5,2.1,2",
       {"Simulation établie pour un contrat libellé en €.", "serait de : 12 000 euros."},
       {"Avec option abattement", "Le taux de rentabilité interne"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.contrat);
    Lance(AncBicSeul(9), AncBicComparatif("2025,0,1.00,2.00,1.50,0,0,1000,50", c.contrat, c.resultat));
    for (const std::string& t : c.presents) EXPECT_TRUE(ContientTexteJoint(t)) << t << "\n" << Pages();
    for (const std::string& t : c.absents) EXPECT_FALSE(ContientTexteJoint(t)) << t;
  }
}

TEST_F(OlderFurnishedLetting, TheComparisonsYearsAndTotals) {
  Lance(AncBicSeul(9), {"IWEVOL2VLIB|1||2025,5000,1.00,2.00,1.50,0,0,5000,50",
                        "IWEVOL2VLIB|2||2026,0,1.00,2.10,1.60,800,700,4300,51", "IWPARAMVLIB|2||010000011,15"});
  const auto annees = Bandes("15,10,25,20,20,20,20,20,20/c,c,c,c,c,c,c,c,c");
  ASSERT_EQ(annees.size(), 2u);
  // A year without payment: blank payment and fee cells, its yields and
  // savings shown; a year without withdrawal: blank withdrawal cells.
  EXPECT_EQ(annees[1], (AncBicLignes{"2026", "51", " ", " ", "2,10", "1,60", "800", "700", "4 300"}));
  EXPECT_EQ(annees[0][6], " ");
  EXPECT_EQ(annees[0][7], " ");
  const auto totaux = Cellules("FMG/15,10,25");
  ASSERT_EQ(totaux.size(), 1u);
  EXPECT_EQ(totaux[0], (AncBicLignes{" ", " ", "5 000", " ", " ", " ", "800", "700", " "}));
  // The older table: its blank band and its amounts note.
  EXPECT_EQ(Cellules("TBAN6").size(), 1u);
  EXPECT_TRUE(ContientTexteJoint("Montants exprimés en"));
}

}  // namespace
}  // namespace velmora
