// The free-payment studies: the tax option line, the yearly table and its
// totals, the result sentences; with a life-annuity exit, the two tables'
// ends, the annuity years and ages, the taxable share and the technical rate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/test_files.h"
#include "foundation/text/wording.h"
#include "platform/text_encoding.h"
#include "reports/current/products/free_payments_annuity_report.h"
#include "reports/current/products/free_payments_report.h"
#include "reports/support/report_harness.h"
#include "simulations/products/producers.h"

namespace velmora {
namespace {

class FreePayments : public testing::ReportHarness {
 protected:
  void SetUp() override {
    testing::ReportHarness::SetUp();
    FixeDevise("euros");
  }
  void TearDown() override {
    ReinitialiseDeviseCourante();
    testing::ReportHarness::TearDown();
  }

  void Libres(const std::string& lignes) {
    Recommence();
    Charge(std::string(testing::kFoyerDupont) + "\nrows\n" + lignes);
    Imprime<Timp_VerRetLib_V2>("IMPVLIB", "IMPVLIB,1,N,O");
  }
  // One chapter of the annuity study: 3 payments, 4 annuities, 5 law text.
  void Rente(int champ, const std::string& lignes) {
    Recommence();
    std::string flags = "IMPVLIBRV,1,N";
    for (int c = 3; c <= 5; ++c) flags += c == champ ? ",O" : ",N";
    Charge(std::string(testing::kFoyerDupont) + "\nrows\n" + lignes);
    Imprime<Timp_VerLibRtViag_V2>("IMPVLIB", flags);
  }
  bool PagesMontrent(const std::string& texte) const {
    return Pages().find(Cp1252ToUtf8(texte)) != std::string::npos;
  }
  std::string Parametre(const std::string& libelle) const {
    for (const auto& r : trace.RangeesDeStyle("LB"))
      if (!r.cellules.empty() && r.cellules[0] == libelle)
        return r.cellules.size() > 2 ? r.cellules[2] : "<vide>";
    return "<absent>";
  }
  std::vector<std::vector<std::string>> Donnees() const {
    std::vector<std::vector<std::string>> d;
    for (const auto& r : trace.rangees)
      if (r.descripteur.rfind("L1/", 0) == 0 || r.descripteur.rfind("L2/", 0) == 0)
        d.push_back(r.cellules);
    return d;
  }
};

TEST_F(FreePayments, TaxOptionLine) {
  struct Cas {
    const char* ligne;  // "" : no context row
    const char* attendu;
  } cas[] = {
      {"1,N,N", " Imposition à l'IR"},
      {"2,N,N", " Le plus favorable entre l'IR et le PL"},
      {"3,N,N", " Imposition au prélèvement libératoire"},
      {"0,N,N", " Imposition au prélèvement libératoire"},
      {"4,O,N", " Prélèvement forfaitaire unique de 12,8 % (7,5 % après huit ans)"},
      {"", " Imposition au prélèvement libératoire"},
  };
  for (const Cas& c : cas) {
    Libres(*c.ligne ? std::string("  IWCTXPRODUIT 0 0 | ") + c.ligne + "\n" : "");
    EXPECT_EQ(Parametre("Type de fiscalité"), c.attendu) << c.ligne;
  }
}

TEST_F(FreePayments, YearlyTableAndTotals) {
  Libres(
      "  IWPARAMVLIB 2 0 | DU0000011,3\n"
      "  IWEVOL2VLIB 1 0 | 2024,10000,3.00,3.00,2.50,0,0,10094,45\n"
      "  IWEVOL2VLIB 2 0 | 2025,0,0.00,3.00,2.50,2000,1950,8397,46\n");
  const auto d = Donnees();
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[0], (std::vector<std::string>{"2024", "45", "10 000", "3,00", "3,00", "2,50", "",
                                            "", "10 094"}));
  // A fee of 0 leaves its cell empty.
  EXPECT_EQ(d[1][3], "");
  EXPECT_EQ(trace.RangeesDeStyle("L2").size(), 1u);
  const auto fmg = trace.RangeesDeStyle("FMG");
  ASSERT_EQ(fmg.size(), 1u);
  EXPECT_EQ(fmg[0].cellules,
            (std::vector<std::string>{" ", " ", "10 000", " ", " ", " ", "2 000", "1 950", " "}));
  EXPECT_EQ(Parametre("Durée de la simulation"), "3 ans");
  EXPECT_EQ(Parametre("Désignation de l'étude"), "<absent>");

  // An empty study: the table's frame with empty totals.
  Libres("");
  EXPECT_TRUE(Donnees().empty());
  EXPECT_EQ(trace.RangeesDeStyle("FMG")[0].cellules,
            (std::vector<std::string>{" ", " ", "", " ", " ", " ", "", "", " "}));
}

TEST_F(FreePayments, ResultSentencesFollowTheValues) {
  const char kRendement[] = "Le taux de rentabilité interne est de ";
  const char kNet[] = "le montant net d'impôt serait de : ";
  struct Cas {
    const char* ligne;  // row 7; "" : none
    const char* devise;
    std::vector<std::string> montrees;
    std::vector<std::string> absentes;
  } cas[] = {
      {"DU0000011,12345,4.567,3.200,", "euros",
       {"est de 4,57 %.", "serait de : 12 345 euros.", "serait alors de 3,20 %."},
       {}},
      // No rate of return: the short sentence.
      {"DU0000011,12345,0.000,0.000,2", "euros", {"serait de : 12 345 €."}, {kRendement}},
      // Rates written 0.000 are left out, as is a net amount of 0.
      {"DU0000011,0,0.000,0.000,", "euros", {}, {kRendement, kNet, "serait alors"}},
      // A missing row prints no result at all.
      {"", "euros", {}, {kRendement, kNet, "serait alors"}},
      // In francs the amount is converted and grouped.
      {"DU0000011,12345,4.567,3.200,", "francs", {"serait de : 80 978 francs."}, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.ligne) + " " + c.devise);
    FixeDevise(c.devise);
    Libres(*c.ligne ? std::string("  IWPARAMVLIB 7 0 | ") + c.ligne + "\n" : "");
    for (const std::string& t : c.montrees) EXPECT_TRUE(PagesMontrent(t)) << t << "\n" << Pages();
    for (const std::string& t : c.absentes) EXPECT_FALSE(PagesMontrent(t)) << t;
  }
}

// The stored study as the producer reads it, its rows printed by the report:
// 10 000 paid in year 1 with 2 % fees, 3 % a year on units of account.
TEST_F(FreePayments, TheProducersRowsPrintTheAccountYearByYear) {
  Recommence();
  std::string f = std::string(testing::kFoyerDupont) +
                  "    15 = 19750101\n"
                  "records PRODUITS\n  record\n    1 = VERSLIBR\n    3 = DU0000011\n"
                  "    4 = 000\n    @32 = text(30): Trois ans\n    @63 = int16: 3\n"
                  "    @85 = text(1): O\n    @87 = text(8): 20250101\n"
                  "    @115 = single: 10000\n";
  for (int a = 0; a < 3; ++a)
    f += "    @" + std::to_string(515 + 4 * a) + " = single: 0.02\n    @" +
         std::to_string(715 + 4 * a) + " = single: 0.03\n";
  Charge(f);
  const std::string cle = "VERSLIBR        DU0000011000";
  ImprimeEnteteVersementsLibres(cle, 1, testing::kCleRapport, "NO");
  ImprimeParametresVersementsLibres(cle, testing::kCleRapport);
  ImprimeEvolutionVersementsLibres(cle, testing::kCleRapport);
  Imprime<Timp_VerRetLib_V2>("IMPVLIB");
  const auto d = Donnees();
  ASSERT_EQ(d.size(), 3u) << Pages();
  EXPECT_EQ(d[0][8], "10 094");
  EXPECT_EQ(d[1][8], "10 397");
  EXPECT_EQ(d[2][8], "10 709");
  EXPECT_EQ(d[0][2], "10 000");
  EXPECT_EQ(d[0][3], "2,00");
  EXPECT_EQ(Parametre("Désignation de l'étude"), "Trois ans");
  EXPECT_EQ(Parametre("Durée de la simulation"), "3 ans");
  EXPECT_TRUE(PagesMontrent("pour un contrat en unités de compte :"));
  EXPECT_EQ(trace.RangeesDeStyle("FMG")[0].cellules[2], "10 000");
  const std::string pdf = EcritPdf("versements_libres");
  const std::string texte = testing::RunCommand("pdftotext -layout '" + pdf + "' - 2>&1");
  for (const char* montant : {"10 094", "10 397", "10 709"})
    EXPECT_NE(texte.find(montant), std::string::npos) << montant << "\n" << texte;
}

TEST_F(FreePayments, ContractSentence) {
  struct Cas {
    const char* ligne;
    const char* attendu;
  } cas[] = {
      {"", "pour un contrat libellé en euros :"},
      {"  IWPARAMVLIB 20 0 | DU0000011,O,N\n", "pour un contrat en unités de compte :"},
      {"  IWPARAMVLIB 20 0 | DU0000011,N,O\n", "libellé en euros de type DSK :"},
  };
  for (const Cas& c : cas) {
    Libres(c.ligne);
    EXPECT_TRUE(PagesMontrent(c.attendu)) << c.attendu << "\n" << Pages();
  }
}

TEST_F(FreePayments, PaymentTableEndsAtAnAgeOutsideOneTo99) {
  struct Cas {
    std::vector<std::string> ages;
    size_t lignes;
  } cas[] = {
      {{"98", "99", "100", "50"}, 2},
      {{"45", "", "47"}, 1},
      {{"0", "45"}, 0},
      {{"-3"}, 0},
  };
  for (const Cas& c : cas) {
    std::string lignes;
    for (size_t i = 0; i < c.ages.size(); ++i)
      lignes += "  IWEVO2VLIBRV " + std::to_string(i + 1) + " 0 | " +
                std::to_string(2024 + i) + ",1000,2.00,3.00,2.475,1000," + c.ages[i] + "\n";
    Rente(3, lignes);
    EXPECT_EQ(Donnees().size(), c.lignes) << c.ages[0];
  }
  Rente(3, "  IWEVO2VLIBRV 1 0 | 2024,1000,2.00,3.00,2.475,1000,45\n"
           "  IWEVO2VLIBRV 2 0 | 2025,1000,2.00,3.00,2.475,1000,46\n");
  EXPECT_EQ(Donnees()[0], (std::vector<std::string>{"2024", "45", "1 000", "2,00", "3,00",
                                                    "2,475", "1 000"}));
  EXPECT_EQ(trace.RangeesDeStyle("FMG")[0].cellules,
            (std::vector<std::string>{" ", " ", "2 000", " ", " ", " ", " "}));
}

TEST_F(FreePayments, AnnuityTableYearsAgesAndEnd) {
  // The payment phase lasted 10 years; the producer writes calendar years.
  const std::string parametres = "  IWPARAVLIBRV 2 0 | DU0000011,10\n";
  Rente(4, parametres +
               "  IWEVO3VLIBRV 1 0 | 2024,4000,450,3550,3550,1600,11.00,5\n"
               "  IWEVO3VLIBRV 2 0 | 2025,4000,450,3550,7100,1600,11.00,98\n"
               "  IWEVO3VLIBRV 3 0 | 2026,4000,450,3550,10650,1600,11.00,99\n"
               "  IWEVO3VLIBRV 4 0 | 2027,4000,450,3550,14200,1600,11.00,100\n");
  const auto d = Donnees();
  ASSERT_EQ(d.size(), 3u);  // the year reaching 99 is the last
  EXPECT_EQ(d[0], (std::vector<std::string>{"2034", "05", "4 000", "1 600", "11,00", "450",
                                            "3 550", "3 550"}));
  EXPECT_EQ(d[2][1], "99");
  EXPECT_EQ(Parametre("Montant du premier arrérage"), " 4 000 €");
  EXPECT_EQ(Parametre("Part imposable de la rente (Art. 158.6 du CGI)"), " 40,00 %");

  // No payment phase: the year as written; a first annuity of 0: no share,
  // and neither line is printed without its value.
  Rente(4, "  IWEVO3VLIBRV 1 0 | 1,0,0,0,0,0,0,65\n");
  EXPECT_EQ(Donnees()[0][0], "1");
  EXPECT_EQ(Parametre("Part imposable de la rente (Art. 158.6 du CGI)"), "<absent>");
  EXPECT_EQ(Parametre("Montant du premier arrérage"), "<absent>");
  Rente(4, "");
  EXPECT_EQ(Parametre("Part imposable de la rente (Art. 158.6 du CGI)"), "<absent>");
}

TEST_F(FreePayments, ReversionAndRevaluationLines) {
  struct Cas {
    const char* code;
    const char* attendu;
  } cas[] = {{"1", " 0 %"}, {"2", " 60 %"}, {"3", " 100 %"}, {"4", "<absent>"}, {"", "<absent>"}};
  for (const Cas& c : cas) {
    Rente(4, std::string("  IWPARAVLIBRV 3 0 | DU0000011,") + c.code +
                 "\n  IWPARAVLIBRV 4 0 | DU0000011,0.02\n");
    EXPECT_EQ(Parametre("Réversibilité de la rente"), c.attendu) << c.code;
    EXPECT_EQ(Parametre("Hypothèse de revalorisation de la rente"), " 2,00 %");
  }
  // No revaluation: the rate is stated, not left blank.
  Rente(4, "  IWPARAVLIBRV 4 0 | DU0000011,0.00000\n");
  EXPECT_EQ(Parametre("Hypothèse de revalorisation de la rente"), " 0,00 %");
  // A rate the study does not hold: no line.
  Rente(4, "  IWPARAVLIBRV 4 0 | DU0000011,\n");
  EXPECT_EQ(Parametre("Hypothèse de revalorisation de la rente"), "<absent>");
}

// The free-payments annuity is never deflated (the study has no inflation):
// its table must not claim constant euros.
TEST_F(FreePayments, AnnuityTableIsInCurrentEuros) {
  Rente(4, "  IWPARAVLIBRV 2 0 | DU0000011,10\n"
           "  IWEVO3VLIBRV 1 0 | 2024,4000,450,3550,3550,1600,11.00,65\n");
  EXPECT_TRUE(PagesMontrent("courants")) << Pages();
  EXPECT_FALSE(PagesMontrent("constant")) << Pages();
}

TEST(FreePaymentsTechnicalRate, SentenceByCodeAndRevaluation) {
  struct Cas {
    int code;
    double revalorisation;
    const char* attendu;
  } cas[] = {
      {1, 2,
       "La rente est calculée à partir d'un taux technique à 0 %. Elle est donc revalorisée "
       "réellement de la différence entre 2,00 % et 0 %, soit 2,00 %."},
      // No revaluation: the sentence quotes 0, never a hole.
      {1, 0,
       "La rente est calculée à partir d'un taux technique à 0 %. Elle est donc revalorisée "
       "réellement de la différence entre 0,00 % et 0 %, soit 0,00 %."},
      {4, 2,
       "La rente est calculée à partir d'un taux technique à 1,50 %. Elle est donc revalorisée "
       "réellement de la différence entre 2,00 % et 1,50 %, soit 0,50 %."},
      {5, 2, ""},  // not above the technical rate
      {8, 2, ""},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(PhraseTauxTechniqueVersLib(c.code, c.revalorisation), c.attendu) << c.code;
}

TEST_F(FreePayments, AnnuityLawTextEndsWithTheRemark) {
  Rente(5, "");
  EXPECT_TRUE(PagesMontrent("Cette fraction, déterminée d'après"));
  EXPECT_TRUE(PagesMontrent("REMARQUE :"));
  // The levies of an annuity bought for value, by the years it is paid from
  // the study's year (2024): CSG 9.2 %, solidarity levy 7.5 %, CRDS 0.5 %,
  // 17.2 %; from 2025 the CSG on incomes of assets is 10.6 %: 18.6 %.
  EXPECT_TRUE(PagesMontrent("prélèvements sociaux à 17,2 % sur les rentes versées jusqu'en "
                            "2024, à 18,6 % sur celles versées à partir de 2025."))
      << Pages();
  EXPECT_EQ(signets.back(), "Texte de l'article 158.6 du CGI ;IMPVLIB;4");
}

}  // namespace
}  // namespace velmora
