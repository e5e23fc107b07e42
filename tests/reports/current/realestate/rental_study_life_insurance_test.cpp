// The rental-investment study's comparison with the same money paid freely
// into a life-insurance contract: the yearly account, its totals and the
// sentences on the full withdrawal at the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/current/realestate/rental_study_fixture.h"

namespace velmora {
namespace {

using Lignes = std::vector<std::string>;
using Rangees = std::vector<std::vector<std::string>>;

const char kOptions[] = "IMPVELMORRF,1,N,N,N,N,N,N,O";

class RentalStudyLifeInsurance : public testing::RentalStudyHarness {
 protected:
  void LanceComparatif(const std::string& contrat, const std::string& resultat) {
    Lance(kOptions, {"IWPARAMVLIB|20||010000013," + contrat,
                     "IWPARAMVLIB|1||010000013,Etude Dupont   ", "IWPARAMVLIB|2||010000013,13",
                     "IWPARAMVLIB|7||010000013," + resultat,
                     "IWEVOL2VLIB|1||2024,35000,2.00,3.00,2.50,0,0,34300,45",
                     "IWEVOL2VLIB|2||2025,0,2.00,3.00,2.50,5000.4,4800,30000,46"});
  }
};

TEST_F(RentalStudyLifeInsurance, YearlyAccountAndItsTotals) {
  LanceComparatif("N,N,N", "152340.4,3.215,2.9,1");
  EXPECT_EQ(signets.back(), "Comparatif avec l'assurance-vie;IMPVELMORRF;7");
  const std::string w = "15,10,25,20,20,20,20,20,20/c,c,d,d,d,d,d,d,d";
  // A year without payment has no payment nor fees, one without withdrawal
  // no withdrawals.
  EXPECT_EQ(Bandes(w), (Rangees{{"2024", "45", "35 000", "2,00", "3,00", "2,50", " ", " ", "34 300"},
                                {"2025", "46", " ", " ", "3,00", "2,50", "5 000", "4 800", "30 000"}}));
  EXPECT_EQ(Cellules("FMG/" + w),
            (Rangees{{" ", " ", "35 000", " ", " ", " ", "5 000", "4 800", " "}}));
  EXPECT_TRUE(Contient("Désignation de l'étude : Etude Dupont."));
  EXPECT_TRUE(Contient("Durée de la simulation : 13 ans"));
}

TEST_F(RentalStudyLifeInsurance, ContractAndResultSentences) {
  const std::string retrait =
      "En cas de retrait total au terme de l'étude, le montant net d'impôts serait de : 152 340 euros.";
  struct Cas {
    const char* contrat;
    const char* resultat;
    std::vector<std::string> presents, absents;
  };
  const Cas cas[] = {
      {"N,N,O", "152340.4,3.215,2.9,1",
       {"Simulation établie pour un contrat libellé en €.",
        "Avec option abattement 4 600/9 200 euros sur plus-value.",
        "Le taux de rentabilité interne est de 3,215 %.", retrait,
        "Le taux de rentabilité interne serait alors de 2,900 %."},
       {}},
      // Flag "2": the withdrawal alone, without its rates.
      {"O,O,O", "152340.4,3.215,2.9,2",
       {"Simulation établie pour un contrat en unités de compte de type DSK.", retrait},
       {"taux de rentabilité", "abattement"}},
      // The allowance needs a contract other than DSK and the option.
      {"O,N,N", "0,0,0,1",
       {"Simulation établie pour un contrat en unités de compte."},
       {"abattement", "taux de rentabilité", "retrait total"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.contrat + std::string(" / ") + c.resultat);
    LanceComparatif(c.contrat, c.resultat);
    for (const std::string& t : c.presents) EXPECT_TRUE(Contient(t)) << t;
    for (const std::string& t : c.absents) EXPECT_FALSE(Contient(t)) << t;
  }
}

// A study whose comparison was never computed stores no duration and no
// result: their sentences are left out rather than printed without figures.
TEST_F(RentalStudyLifeInsurance, NoComparisonStoredLeavesItsSentencesOut) {
  for (const char* resultat : {"", ",,,1"}) {
    SCOPED_TRACE(resultat);
    std::vector<std::string> lignes = {"IWPARAMVLIB|20||010000013,N,N,N",
                                       "IWPARAMVLIB|2||010000013,"};
    if (*resultat) lignes.push_back(std::string("IWPARAMVLIB|7||010000013,") + resultat);
    Lance(kOptions, lignes);
    EXPECT_FALSE(Contient("Durée de la simulation")) << resultat;
    EXPECT_FALSE(Contient("taux de rentabilité")) << resultat;
  }
}

}  // namespace
}  // namespace velmora
