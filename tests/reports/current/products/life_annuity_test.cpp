// The life-annuity studies (periodic and single premium): parameter lines,
// the technical-rate sentences, the bands of the yearly tables and the
// annuity table's length.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "foundation/text/dates.h"
#include "foundation/text/wording.h"
#include "platform/text_encoding.h"
#include "reports/current/products/life_annuity_pp.h"
#include "reports/current/products/life_annuity_pu.h"
#include "reports/current/products/product_report_frame.h"
#include "reports/support/report_harness.h"

namespace velmora {
namespace {

class LifeAnnuity : public testing::ReportHarness {
 protected:
  void SetUp() override {
    testing::ReportHarness::SetUp();
    FixeDevise("euros");
  }
  void TearDown() override {
    ReinitialiseDeviseCourante();
    testing::ReportHarness::TearDown();
  }

  // One chapter of a twin: 3 saving, 4 annuity, 5 law text.
  void Chapitre(bool pu, int champ, const std::string& lignes) {
    Recommence();
    std::string flags = pu ? "IMPPURV,1,N" : "IMPPPRV,1,N";
    for (int c = 3; c <= 5; ++c) flags += c == champ ? ",O" : ",N";
    Charge(std::string(testing::kFoyerDupont) + "\nrows\n" + lignes);
    if (pu)
      Imprime<Timp_RenViagPU_V2>("IMPPURV", flags);
    else
      Imprime<Timp_RenViagPP_V2>("IMPPPRV", flags);
  }
  bool PagesMontrent(const std::string& texte) const {
    return Pages().find(Cp1252ToUtf8(texte)) != std::string::npos;
  }
  std::vector<std::string> Libelles() const {
    std::vector<std::string> l;
    for (const auto& r : trace.RangeesDeStyle("LB")) l.push_back(r.cellules[0]);
    return l;
  }
};

TEST_F(LifeAnnuity, TechnicalRateSentences) {
  const char kPhrase0[] = "La rente est calculée à partir d'un taux technique à 0 %.";
  struct Cas {
    bool pu;
    const char* revalorisation;
    const char* code;
    std::vector<std::string> phrases;  // empty: no sentence at all
  } cas[] = {
      {false, "0.02", "1",
       {kPhrase0,
        "Elle est donc revalorisée réellement de la différence entre 2,0 % et 0 %, soit 2,0 %."}},
      {false, "0", "1",
       {kPhrase0,
        "Elle est donc revalorisée réellement de la différence entre 0,0 % et 0 %, soit 0,0 %."}},
      {true, "0", "1",
       {kPhrase0,
        "Elle est donc revalorisée réellement de la différence entre 0,00 % et 0 %, soit "
        "0,00 %."}},
      {false, "0.02", "8", {}},
      {false, "0.02", "5", {}},
      {false, "0.02", "4",
       {"La rente est calculée à partir d'un taux technique à 1,50 %.",
        "Elle est donc revalorisée réellement de la différence entre 2,0 % et 1,50 %, soit "
        "0,50 %."}},
      {true, "0.02", "4",
       {"La rente est calculée à partir d'un taux technique à 1,50 %.",
        "Elle est donc revalorisée réellement de la différence entre 2,00 % et 1,50 %, soit "
        "0,50 %."}},
      // A code outside the table compares the revaluation with 0.
      {false, "0.02", "12",
       {"La rente est calculée à partir d'un taux technique à  %.",
        "Elle est donc revalorisée réellement de la différence entre 2,0 % et  %, soit 2,00 %."}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.pu ? "PU " : "PP ") + c.revalorisation + " " + c.code);
    const std::string code = c.pu ? "IWPARAMPURV" : "IWPARAMPPRV";
    Chapitre(c.pu, 4,
             "  " + code + " 11 0 | DU0000011," + c.revalorisation + "\n  " + code +
                 " 21 0 | DU0000011," + c.code + "\n");
    for (const std::string& p : c.phrases) EXPECT_TRUE(PagesMontrent(p)) << p << "\n" << Pages();
    if (c.phrases.empty()) {
      EXPECT_FALSE(PagesMontrent("taux technique")) << Pages();
    }
  }
}

TEST_F(LifeAnnuity, SavingsTableStartsWithL2AndAnnuitiesWithL1) {
  Chapitre(false, 3,
           "  IWEVOL1PPRV 1 0 | 45,1000,1000,30,970,985.5\n"
           "  IWEVOL1PPRV 2 0 | 46,980,1000,30,970,1990\n");
  auto l2 = trace.RangeesDeStyle("L2");
  ASSERT_EQ(l2.size(), 1u);
  EXPECT_EQ(l2[0].cellules,
            (std::vector<std::string>{"45", "1 000", "1 000", "30", "970", "986"}));
  auto fmg = trace.RangeesDeStyle("FMG");
  ASSERT_EQ(fmg.size(), 1u);
  EXPECT_EQ(fmg[0].cellules,
            (std::vector<std::string>{"", "1 980", "2 000", "60", "1 940", ""}));
  for (bool pu : {false, true}) {
    Chapitre(pu, 4,
             std::string("  ") + (pu ? "IWEVOL2PURV" : "IWEVOL2PPRV") +
                 " 1 0 | 65,4000,4000,3500,1600,11.36,454,3046,3046\n");
    const auto l1 = trace.RangeesDeStyle("L1");
    ASSERT_EQ(l1.size(), 1u);
    EXPECT_EQ(l1[0].cellules[5], pu ? "11,36" : "11,4");
    EXPECT_TRUE(trace.RangeesDeStyle("L2").empty());
  }
}

TEST_F(LifeAnnuity, AnnuityTableHoldsThirtyYearsAtMost) {
  std::string lignes;
  for (int n = 1; n <= 34; ++n)
    lignes += "  IWEVOL2PPRV " + std::to_string(n) + " 0 | " + std::to_string(64 + n) +
              ",4000,4000,3500,1600,11,454,3046,3046\n";
  Chapitre(false, 4, lignes);
  EXPECT_EQ(trace.RangeesDeStyle("L1").size() + trace.RangeesDeStyle("L2").size(), 30u);
}

TEST_F(LifeAnnuity, ParameterLinesLeftOutWhenEmpty) {
  // Periodic premiums: no upfront fees, no line; the label's line stays.
  Chapitre(false, 3,
           "  IWPARAMPPRV 10 0 | DU0000011,0.00000\n"
           "  IWPARAMPPRV 9 0 | DU0000011,0.03000,0\n");
  std::vector<std::string> l = Libelles();
  EXPECT_EQ(std::count(l.begin(), l.end(), "Frais précomptés"), 0);
  EXPECT_EQ(std::count(l.begin(), l.end(), "Désignation de l'étude"), 1);
  // Single premium: an empty label leaves its line out.
  Chapitre(true, 3, "  IWPARAMPURV 9 0 | DU0000011,0.03000,0.0248400\n");
  l = Libelles();
  EXPECT_EQ(std::count(l.begin(), l.end(), "Désignation de l'étude"), 0);
  for (const auto& r : trace.RangeesDeStyle("LB")) {
    if (r.cellules[0] == "Hypothèse rendement annuel net moyen") {
      EXPECT_EQ(r.cellules[2], "3,00 %, soit 2,48 % net de prélèvements sociaux");
    }
  }
  EXPECT_TRUE(PagesMontrent("Au terme de la phase d'épargne, le montant en compte atteindrait  €."));
}

// The annuity block: a stored zero rate says 0,00 %, a value the study does
// not hold leaves its line out, and the taxable part missing from the
// parameters is the first year's (fixed by the age at the first annuity).
TEST_F(LifeAnnuity, AnnuityLinesSayZeroOrAreLeftOut) {
  const std::string code[] = {"IWPARAMPPRV", "IWPARAMPURV"};
  const std::string rentes[] = {"IWEVOL2PPRV", "IWEVOL2PURV"};
  for (bool pu : {false, true}) {
    const std::string& p = code[pu ? 1 : 0];
    Chapitre(pu, 4,
             "  " + p + " 5 0 | DU0000011,0\n" + "  " + p + " 6 0 | DU0000011,0.00000\n" + "  " +
                 p + " 11 0 | DU0000011,0.00000\n" + "  " + p + " 13 0 | DU0000011,0.00000\n" +
                 "  " + rentes[pu ? 1 : 0] + " 1 0 | 65,4000,4000,3200,1600,11.36,454,3046,3046\n");
    std::map<std::string, std::string> v;
    for (const auto& r : trace.RangeesDeStyle("LB"))
      if (r.cellules.size() > 2) v[r.cellules[0]] = r.cellules[2];
    EXPECT_EQ(v.count("Montant du 1er arrérage souhaité"), 0u) << pu;
    EXPECT_EQ(v["Réversibilité de la rente"], "0,00 %") << pu;
    EXPECT_EQ(v[pu ? "Hypothèse de revalorisation de rente" : "Hypothèse de revalorisation de la rente"],
              "0,00 %")
        << pu;
    EXPECT_EQ(v["Part imposable de la rente"],
              pu ? "50,00 % (Art 158.6 du CGI)" : "50,00 %  (Art 158.6 du CGI)")
        << pu;
  }
  // Nothing stored at all: none of these lines.
  Chapitre(false, 4, "");
  const std::vector<std::string> l = Libelles();
  for (const char* libelle : {"Montant du 1er arrérage souhaité", "Réversibilité de la rente",
                              "Hypothèse de revalorisation de la rente", "Part imposable de la rente"})
    EXPECT_EQ(std::count(l.begin(), l.end(), libelle), 0) << libelle;
}

TEST_F(LifeAnnuity, LawTextOfEachTwin) {
  Chapitre(false, 5, "");
  EXPECT_TRUE(PagesMontrent("Extrait de l'article 158.6 du CGI : "));
  EXPECT_EQ(signets.back(), "Texte de l'article 158.6 du CGI;IMPPPRV;4");
  Chapitre(true, 5, "");
  EXPECT_EQ(signets.back(), "Texte de l'article 158.6 du CGI ;IMPPURV;4");
}

// The law text states the levies an annuity bought for value bears in the
// years it is paid, from the study's date on. CSG on capital income 9.2 %
// (10.6 % on incomes of assets, which these annuities are, from 2025:
// social security finance law for 2026, art. 12), CRDS 0.5 %, solidarity
// levy 7.5 %: 17.2 % up to 2024, 18.6 % from 2025.
TEST(LifeAnnuityLawText, TheLeviesSentenceGivesTheRateOfTheYearsTheAnnuitiesArePaid) {
  struct Cas {
    const char* date;
    const char* phrase;
  } cas[] = {
      {"20200101", "à 17,2 % sur les rentes versées jusqu'en 2024, à 18,6 % sur celles "
                   "versées à partir de 2025."},
      {"20241231", "à 17,2 % sur les rentes versées jusqu'en 2024, à 18,6 % sur celles "
                   "versées à partir de 2025."},
      {"20250101", "à 18,6 % sur les rentes versées à partir de 2025."},
      {"20300615", "à 18,6 % sur les rentes versées à partir de 2025."},
  };
  const std::string avant = DateSimulation;
  for (const Cas& c : cas) {
    DateSimulation = c.date;
    for (bool pu : {false, true}) {
      std::string loi;
      for (const auto& [texte, lignes] : TexteArticle158(pu)) loi += texte + "\n";
      EXPECT_NE(loi.find(std::string("subissent les prélèvements sociaux ") + c.phrase),
                std::string::npos)
          << c.date << "\n" << loi;
    }
  }
  DateSimulation = avant;
}

}  // namespace
}  // namespace velmora
