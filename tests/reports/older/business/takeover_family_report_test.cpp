// The older study of the family takeover: the class the wizard picks in the
// older layout, the chapters its fields ask for, the holdings table's two
// forms, the first ten members and their total (an amount with decimals
// added as printed), the contract's nil cells, and DURAND's study from its
// producer's rows against its golden. The golden was read against the rows
// before it was accepted: the holdings total 42 000, the target's
// distributable profit 61 000 and the credit's remuneration 20 830.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/database/current_dossier.h"
#include "foundation/database/fixtures.h"
#include "foundation/text/dates.h"
#include "foundation/text/wording.h"
#include "platform/text_encoding.h"
#include "reports/older/business/takeover_family_report.h"
#include "reports/older/business/takeover_older_fixture.h"
#include "simulations/business/takeover_rows.h"

namespace velmora {
namespace {

const char kGoldenReprFamAncien[] = "tests/reports/older/business/golden/";

// The target (cell 10 the flat-rate choice), `membres` members, two credit
// years, four contract years and the contract's options.
std::string LignesReprFamAncien(const std::string& prelevement, int membres = 2) {
  std::string l = "  IW_SIMREPRF 1 0 | 500 000 €,900 000,90 000,20 000,70 000,60 000,70 000,1,"
                  "3.00," + prelevement + "\n";
  for (int i = 1; i <= membres; ++i)
    l += "  IW_SIMREPRF 2 " + std::to_string(i) + " | M. Julien ROUX" + std::to_string(i) +
         ",marié,30 %,250 000,100 000,30 000,0," + (i == 2 ? "1 000.6" : "12 345") + "\n";
  return l +
         "  IW_SIMREPRF 3 1 | Année 1,60000,60000,30000,,73000,3000,73000\n"
         "  IW_SIMREPRF 3 2 | Année 2,60000,60000,30000,,45190,2190,45190\n"
         "  IW_SIMREPRF 4 1 | 2025,67,30000,1.00,3.00,2.00,0,0,30300\n"
         "  IW_SIMREPRF 4 2 | 2026,68,30000,1.00,3.00,2.00,0,0,61200\n"
         "  IW_SIMREPRF 4 3 | 2027,69,0,1.00,3.00,2.00,5000,4900,57000\n"
         "  IW_SIMREPRF 4 4 | 2028,70,0,1.00,3.00,2.00,5000,4900,52700\n"
         "  IW_SIMREPRF 5 0 | Non,Oui\n";
}

class OlderTakeoverFamily : public testing::RepriseAncienneEssai {
 protected:
  std::string Lance(const std::string& lignes,
                    const std::string& options = "IMPSIMFAM,1,O,O,O,O") {
    return LanceAncienne("IMPSIMFAM", "  IWTYPIMP 0 0 | " + options + "\n" + lignes);
  }
  std::vector<std::string> Pied(const std::string& w) const {
    for (const auto& r : trace.RangeesDeStyle("FMG"))
      if (r.descripteur == "FMG" + w) return r.cellules;
    return {};
  }
};

TEST_F(OlderTakeoverFamily, TheWizardPicksTheOlderClassAndItsFieldsChooseTheChapters) {
  EXPECT_EQ(Lance(LignesReprFamAncien("O"), "IMPSIMFAM,1,N,O,N,O"), "Timp_ReprFam");
  EXPECT_EQ(signets, (std::vector<std::string>{"IMP_Simulation : Reprise",
                                               "Entête de chapitre;IMPSIMFAM;2",
                                               "Réinvestissement du crédit-vendeur;IMPSIMFAM;4"}));
  Lance(LignesReprFamAncien("O"));
  EXPECT_EQ(Entrees(), (std::vector<std::string>{
                         "IMP_Simulation : Reprise", "Page de garde;IMPSIMFAM;1",
                         "Entête de chapitre;IMPSIMFAM;2", "Informations générales;IMPSIMFAM;3",
                         "Réinvestissement du crédit-vendeur;IMPSIMFAM;4"}));
}

TEST_F(OlderTakeoverFamily, TheTaxationChoosesTheHoldingsTable) {
  const struct {
    const char* cible;  // cell 10; null: no target row
    bool forfait;
  } cas[] = {{"O", true}, {"N", false}, {"o", false}, {nullptr, false}};
  const std::string w6 = "/35,15,20,20,20,20/c,c,c,c,c,c";
  const std::string w8 = "/35,15,10,20,20,20,20,20/c,c,c,c,c,c,c,c";
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cible ? c.cible : "no target");
    std::string lignes = LignesReprFamAncien(c.cible ? c.cible : "O");
    if (!c.cible) lignes.erase(0, lignes.find('\n') + 1);
    Lance(lignes);
    EXPECT_EQ(Ecrit("La fiscalité des dividendes repose sur le prélèvement libératoire."),
              c.forfait);
    const std::string w = c.forfait ? w6 : w8;
    ASSERT_EQ(trace.RangeesDeStyle("L2" + w).size(), 1u);
    EXPECT_EQ(trace.RangeesDeStyle("L1" + w).size(), 1u);
    EXPECT_EQ(Ecrit("TMI"), !c.forfait);
    EXPECT_EQ(Ecrit("Taux de rémunération du crédit-vendeur : 3,00 %"), c.cible != nullptr);
  }
}

TEST_F(OlderTakeoverFamily, TenMembersOfElevenAndTheirTotalAsPrinted) {
  const std::string w6 = "/35,15,20,20,20,20/c,c,c,c,c,c";
  Lance(LignesReprFamAncien("O", 11));
  size_t lignes = 0;
  for (const auto& r : trace.rangees)
    if ((r.descripteur == "L1" + w6 || r.descripteur == "L2" + w6)) ++lignes;
  EXPECT_EQ(lignes, 10u);
  EXPECT_TRUE(Ecrit("M. Julien ROUX10"));
  EXPECT_FALSE(Ecrit("M. Julien ROUX11"));
  // Nine members at 12 345 and one at 1 000.6 shown: 112 105.6, rounded.
  EXPECT_EQ(Pied(w6), (std::vector<std::string>{"", "", "", "", "", "112 106"}));
  // The credit's remuneration, 3 000 + 2 190, under "Rémun.".
  EXPECT_EQ(Pied("/20,20,20,20,20,20/c,c,c,c,c,c"),
            (std::vector<std::string>{"", "", "", "", "5 190", ""}));
}

TEST_F(OlderTakeoverFamily, ContractYearsLeaveTheirNilAmountsEmpty) {
  Lance(LignesReprFamAncien("O"));
  std::vector<std::vector<std::string>> annees;
  std::vector<std::string> styles;
  for (const auto& r : trace.rangees)
    if (r.descripteur.rfind("(L)(G9", 0) == 0) {
      annees.push_back(r.cellules);
      styles.push_back(r.descripteur.substr(0, 8));
    }
  ASSERT_EQ(annees.size(), 4u);
  EXPECT_EQ(styles, (std::vector<std::string>{"(L)(G94)", "(L)(G90)", "(L)(G94)", "(L)(G90)"}));
  EXPECT_EQ(annees[0], (std::vector<std::string>{"2025", "67", "30 000", "1,00", "3,00", "2,00",
                                                 "", "", "", "", "30 300"}));
  EXPECT_EQ(annees[2][2], "");
  EXPECT_EQ(annees[2][7], "5 000");
  EXPECT_EQ(annees[2][9], "4 900");
  EXPECT_EQ(annees[3][9], "9 800");
  EXPECT_EQ(Pied("/16,16,16,16,16,16,1,16,16,16/c,c,c,c,c,c,c,c,c,c"),
            (std::vector<std::string>{"", "", "60 000", "", "", "", "", "", "9 800", ""}));
  EXPECT_TRUE(Ecrit("Contrat en unités de compte"));
}

// Below 200 mm after the paragraph on the family group, the holdings' table
// starts a page under the chapter's title again.
TEST_F(OlderTakeoverFamily, BelowTheFamilyGroupParagraphPast200mmANewPage) {
  const std::string lignes = "  IWTYPIMP 0 0 | IMPSIMFAM,1,N,N,O\n" + LignesReprFamAncien("O") +
                             "  IW_SIMREPRF 6 0 | A\n  IW_SIMREPRF 6 1 | N,Julien ROUX,neveu\n";
  const struct {
    double y;
    bool saut;
  } cas[] = {{200, false}, {200.1, true}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.y);
    ASSERT_GE(LanceAuSeuil("IMPSIMFAM", lignes, "200", c.y), 1);
    const std::string pages = Pages();
    const size_t article = pages.find("150-0 A");
    const size_t tableau = pages.find("PRISES DE PARTICIPATIONS");
    ASSERT_NE(article, std::string::npos);
    ASSERT_NE(tableau, std::string::npos);
    // A page starts between the paragraph and the table, headed by the
    // study's title.
    const size_t page = pages.find("== page", article);
    EXPECT_EQ(page < tableau, c.saut);
    if (c.saut) {
      const size_t titre = pages.find("REPRISE D'ENTREPRISE", page);
      EXPECT_LT(titre, tableau);
      EXPECT_TRUE(Ecrit("Informations générales (suite)"));
    }
  }
}

// DURAND's study, from its producer's own rows.
using OlderTakeoverFamilySample = testing::RepriseAncienneEchantillon;

TEST_F(OlderTakeoverFamilySample, DurandAgainstItsGolden) {
  CodeDossierCourant = "010000021";
  PrepareImpSimFam("REPREN          010000021001", testing::kCleRapport);
  // Printed as the wizard prints it with the older layout chosen.
  EXPECT_EQ(ImprimeParCode("IMPSIMFAM", "", testing::Famille::Ancienne), "Timp_ReprFam");
  const std::string pages = Pages();
  // The dividends of 2025, received in 2026, and the later ones at 31.4 %:
  // 41 160 a year; 61 840 owed after year 1, 20 680 + 1 855 = 22 535 after
  // year 2; year 3 ends it with 22 535 + 676 = 23 211.
  for (const char* t : {"41 160", "61 840", "22 535", "23 211"})
    EXPECT_NE(pages.find(Cp1252ToUtf8(t)), std::string::npos) << t;
  testing::CompareAvecGolden(std::string(kGoldenReprFamAncien) +
                                 "older_durand_takeover_family.pages.txt",
                             pages);
  EcritPdf("business_older_durand_takeover_family");
}

}  // namespace
}  // namespace velmora
