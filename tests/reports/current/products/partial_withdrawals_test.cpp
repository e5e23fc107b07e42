// The partial-withdrawal studies (periodic and single premium): the
// parameter block and its sentence, the tables of each twin, the closing
// notices and the article 757 B text.
#include <gtest/gtest.h>

#include <algorithm>
#include "foundation/database/operations.h"
#include <string>
#include <vector>

#include "foundation/settings/edition.h"
#include "foundation/text/wording.h"
#include "platform/text_encoding.h"
#include "reports/current/products/partial_withdrawals_pp.h"
#include "reports/current/products/partial_withdrawals_pu.h"
#include "reports/current/products/product_report_tables.h"
#include "reports/support/report_harness.h"

namespace velmora {
namespace {

std::string FoyerNeLe(const std::string& date) {
  return std::string(testing::kFoyerDupont) + (date.empty() ? "" : "    15 = " + date + "\n");
}

class PartialWithdrawals : public testing::ReportHarness {
 protected:
  void SetUp() override {
    testing::ReportHarness::SetUp();
    FixeDevise("euros");
  }
  void TearDown() override {
    ReinitialiseDeviseCourante();
    CodeEdition.clear();
    testing::ReportHarness::TearDown();
  }

  // Prints one chapter of a twin: 3 saving, 4 current money, 5 constant, 6 law.
  void Chapitre(bool pu, int champ, const std::string& lignes, const std::string& foyer = "") {
    Recommence();
    std::string flags = pu ? "IMPPURP,1,N" : "IMPPPRP,1,N";
    for (int c = 3; c <= 6; ++c) flags += c == champ ? ",O" : ",N";
    Charge((foyer.empty() ? FoyerNeLe("") : foyer) + "\nrows\n" + lignes);
    if (pu)
      Imprime<Timp_RetPartPU_V2>("IMPPURP", flags);
    else
      Imprime<Timp_RetPartPP_V2>("IMPPPRP", flags);
  }

  bool PagesMontrent(const std::string& texte) const {
    return Pages().find(Cp1252ToUtf8(texte)) != std::string::npos;
  }

  // The value cell of a parameter line.
  std::string Parametre(const std::string& libelle) const {
    for (const auto& r : trace.rangees)
      if (r.descripteur == "LB/60,5,80/g,c,g" && r.cellules.size() == 3 &&
          r.cellules[0] == libelle)
        return r.cellules[2];
    return "<absent>";
  }
};

TEST_F(PartialWithdrawals, TaxOptionLineFollowsTheStudysContextRow) {
  struct Cas {
    const char* option;
    const char* attendu;
  } cas[] = {{"1", " Imposition à l'IR"},
             {"2", " Le plus favorable entre l'IR et le PL"},
             {"0", " Imposition au prélèvement libératoire"},
             {"3", " Imposition au prélèvement libératoire"}};
  for (const Cas& c : cas) {
    for (bool pu : {false, true}) {
      SCOPED_TRACE(std::string(c.option) + (pu ? " PU" : " PP"));
      Chapitre(pu, 3, std::string("  IWCTXPRODUIT 0 0 | ") + c.option + ",N,N\n");
      EXPECT_EQ(Parametre("Type de fiscalité"), c.attendu);
    }
  }
}

TEST_F(PartialWithdrawals, ContractRowEndsTheSentence) {
  struct Cas {
    const char* ligne;
    const char* attendu;
  } cas[] = {{"DU,N,N", "pour un contrat libellé en euros :"},
             {"DU,N,O", "pour un contrat libellé en euros de type DSK :"},
             {"DU,O,N", "pour un contrat en unités de compte :"},
             {"DU,O,O", "pour un contrat en unités de compte de type DSK :"},
             {"", "pour un contrat libellé en euros :"}};
  for (const Cas& c : cas)
    EXPECT_EQ(FinPhraseContrat(LigneProduitDeTexte(c.ligne, 20)), c.attendu) << c.ligne;
  Chapitre(false, 4, "  IWPARAMPPRP 20 0 | DU0000011,O,O\n");
  EXPECT_TRUE(PagesMontrent("Simulation établie sur les bases suivantes pour un contrat en "
                            "unités de compte de type DSK :"))
      << Pages();
}

TEST_F(PartialWithdrawals, RealTaxRateOfTheWithdrawalsByTwinAndMoney) {
  // Gross 1 000 and tax 123.456 in both moneys.
  const std::string annee =
      "  IWEVOL2PPRP 1 0 | 65,1000,1000,800,123.456,123.456,876.54,876.54,876.54,876.54,9000,8000\n"
      "  IWEVOL2PURP 1 0 | 65,1000,1000,800,123.456,123.456,876.54,876.54,876.54,876.54,9000,8000\n";
  struct Cas {
    bool pu;
    int champ;
    const char* taux;
  } cas[] = {{false, 4, "12,35"}, {false, 5, "12,35"}, {true, 4, "12"}, {true, 5, "12,35"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.pu) + " " + std::to_string(c.champ));
    Chapitre(c.pu, c.champ, annee);
    EXPECT_TRUE(PagesMontrent("         - Le taux réel d'imposition des retraits est de " +
                              std::string(c.taux) + " %."))
        << Pages();
  }
  // No withdrawal: no rate line.
  Chapitre(false, 4, "");
  EXPECT_FALSE(PagesMontrent("Le taux réel d'imposition"));
}

TEST_F(PartialWithdrawals, InheritanceNoticeOnlyBeforeSeventy) {
  // The test clock reads 7 March 2024.
  struct Cas {
    const char* naissance;
    bool notice;
  } cas[] = {{"19540601", true}, {"19540307", false}, {"19500101", false}, {"", false}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.naissance);
    SupprimeParPrefixe("CLIENT", "CODCLI", "DU");
    Chapitre(true, 5, "", FoyerNeLe(c.naissance));
    EXPECT_EQ(PagesMontrent("est exonéré de droits de succession"), c.notice);
  }
}

TEST_F(PartialWithdrawals, TablesTakeTheWidthsOfTheirTwinAndEdition) {
  const std::string annee = "  IWEVOL2PPRP 1 0 | 65,1000\n  IWEVOL2PPRP 2 0 | 66,1000\n";
  struct Cas {
    const char* edition;
    int champ;
    const char* premiere;  // the first data row's descriptor
  } cas[] = {{"", 4, "L1/22,22,22,22,22,22,22/c,d,d,d,d,d,d"},
             {"TALMO", 4, "L1/22,22,22,22,22,24,22/c,d,d,d,d,d,d"},
             {"TALMO", 5, "L1/22,22,22,22,24,22/c,d,d,d,d,d"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.edition) + " " + std::to_string(c.champ));
    CodeEdition = c.edition;
    Chapitre(false, c.champ, annee);
    const auto l1 = trace.RangeesDeStyle("L1");
    const auto l2 = trace.RangeesDeStyle("L2");
    ASSERT_EQ(l1.size(), 1u);
    ASSERT_EQ(l2.size(), 1u);
    EXPECT_EQ(l1[0].descripteur, c.premiere);
  }
  CodeEdition.clear();
}

TEST_F(PartialWithdrawals, AmountsNoteEndsAtTheTablesRightEdge) {
  EXPECT_EQ(PositionNoteMontants(154, 180), 167);
  EXPECT_EQ(PositionNoteMontants(132, 180), 156);
  struct Cas {
    bool pu;
    int champ;
    const char* note;
  } cas[] = {{false, 3, "MONTANT|115;"},
             {false, 4, "MONTANT|154;"},
             {false, 5, "MONTANT|132;"},
             {true, 4, "MONTANT|175;"},
             {true, 5, "MONTANT|150;"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.note);
    Chapitre(c.pu, c.champ, "");
    EXPECT_NE(std::find(trace.elements.begin(), trace.elements.end(), c.note),
              trace.elements.end());
  }
}

TEST_F(PartialWithdrawals, SavingTableLeavesZeroCellsEmptyAndTotalsFourColumns) {
  Chapitre(false, 3,
           "  IWEVOL1PPRP 1 0 | 45,1200,1200,0,1200,1250.5\n"
           "  IWEVOL1PPRP 2 0 | 46,1200,1236,37.08,1198.92,2500\n");
  const auto l1 = trace.RangeesDeStyle("L1");
  const auto l2 = trace.RangeesDeStyle("L2");
  ASSERT_EQ(l1.size(), 1u);
  ASSERT_EQ(l2.size(), 1u);
  EXPECT_EQ(l1[0].cellules,
            (std::vector<std::string>{"45", "1 200", "1 200", "", "1 200", "1 251"}));
  const auto fmg = trace.RangeesDeStyle("FMG");
  ASSERT_EQ(fmg.size(), 1u);
  EXPECT_EQ(fmg[0].cellules,
            (std::vector<std::string>{"", "2 400", "2 436", "37", "2 399", ""}));
}

TEST_F(PartialWithdrawals, ParameterLinesOfTheWithdrawalPhase) {
  Chapitre(true, 4,
           "  IWPARAMPURP 3 0 | DU0000011,0.00000\n"
           "  IWPARAMPURP 4 0 | DU0000011,100000\n"
           "  IWPARAMPURP 5 0 | DU0000011,5000,6094\n"
           "  IWPARAMPURP 6 0 | DU0000011,0\n"
           "  IWPARAMPURP 12 0 | DU0000011,0.03000,0.0248400\n");
  // No duration set for a single premium: the line is left out rather than
  // left with its label alone.
  EXPECT_EQ(Parametre("Durée des retraits"), "<absent>");
  EXPECT_EQ(Parametre("Inflation annuelle sur la période"), " ");
  EXPECT_EQ(Parametre("Capital versé"), "100 000 €");
  EXPECT_EQ(Parametre("Montant du premier retrait"), "5 000 € constants, soit 6 094 € courants");
  EXPECT_EQ(Parametre("Hypothèse rendement annuel net moyen"),
            "3,00 %, soit 2,48 % net de prélèvements sociaux");
  // No duration set, withdrawals until the account is used up: the number
  // of withdrawal years the table holds, here three.
  for (const bool pu : {true, false}) {
    const std::string p = pu ? "IWPARAMPURP" : "IWPARAMPPRP";
    const std::string r = pu ? "IWEVOL2PURP" : "IWEVOL2PPRP";
    Chapitre(pu, 4,
             "  " + p + " 6 0 | DU0000011,0\n  " + r + " 1 0 | 59,6095,774,133,5962\n  " + r +
                 " 2 0 | 60,6217,700,120,6097\n  " + r + " 3 0 | 61,2000,300,50,1950\n");
    EXPECT_EQ(Parametre("Durée des retraits"), "3 ans") << p;
  }
  // The same rows missing in the periodic twin: the lines stay, empty.
  Chapitre(false, 5, "");
  EXPECT_EQ(Parametre("Durée des retraits"), " ans");
  EXPECT_EQ(Parametre("Montant du premier retrait"), "");
  EXPECT_EQ(Parametre("Capital versé"), "<absent>");
}

TEST_F(PartialWithdrawals, ArticleTextAndItsOutlineEntry) {
  Chapitre(true, 6, "");
  EXPECT_TRUE(PagesMontrent("30 500 €."));
  EXPECT_EQ(signets.back(), "Texte de l'article 757 B du CGI ;IMPPURP;5");
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

TEST_F(PartialWithdrawals, TextsFromRowsStayTextInTheRtfAndTheChart) {
  Chapitre(true, 3,
           "  IWPARAMPURP 1 0 | DU0000011,{\\\\field x}\n"
           "  IWEVOL1PURP 1 0 | 45\\r\\n#SERIES=#9 faux,10,100,90\n");
  const std::string rtf = Rtf();
  // A table cell's own backslash is shown as "/" so that it cannot split the cell.
  EXPECT_NE(rtf.find("\\{/field x\\}"), std::string::npos);
  EXPECT_EQ(rtf.find("{\\field x}"), std::string::npos);
  ASSERT_EQ(trace.scripts.size(), 1u);
  for (const std::string& ligne : trace.scripts[0]) EXPECT_NE(ligne.rfind("#SERIES=#9", 0), 0u);
  EXPECT_NE(std::find(trace.scripts[0].begin(), trace.scripts[0].end(),
                      "#ETIQUETTES=45#SERIES=#9 faux"),
            trace.scripts[0].end());
}

}  // namespace
}  // namespace velmora
