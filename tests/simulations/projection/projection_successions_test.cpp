/*
 * Checks how the yearly successions of a projection are computed and copied into the results. The
 * succession engine is replaced by a function that logs each call, returns a chosen error count
 * and lets the test write the heirs' rows the real engine would leave. A run first tries the
 * client's own dossier, AB000001, asks whether to go on if that reports errors, then works year by
 * year on AB000009. The work date tells the replacement which year is being computed. The replaced
 * service and the two option flags are global, so the fixture puts them back after each test.
 */
#include "simulations/projection/projection_successions.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/scripted_host_support.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "projection_fixture.h"
#include "simulations/projection/projection_services.h"

namespace velmora {
namespace {

using testing::AjouteClient;
using testing::PersonneDe;
using testing::ScriptedHostForTest;

struct HeritierProjection {
  std::string nom, prenom;
  float droits = 0, droitsOption = 0;
  std::string classe = "1";
  std::string decede;
};

HeritierProjection HeritierP(const std::string& nom, const std::string& prenom, float droits, float option = 0,
           const std::string& classe = "1", const std::string& decede = "") {
  return HeritierProjection{nom, prenom, droits, option, classe, decede};
}

// The engine rewrites a heir's row in place.
void AjouteHeritierProjection(const std::string& code, int numero, const HeritierProjection& h) {
  // The key is code, class, then number on three digits, such as AB00000911001. Deleting it first
  // keeps a second year from adding a duplicate heir.
  SupprimeParPrefixe("SUCCRESE", "CODSUCC", code + h.classe + FormateEntier(numero, 3));
  HRaz("SUCCRESE");
  EcritTexteItemHF("SUCCRESE", 1, code);
  EcritTexteItemHF("SUCCRESE", 2, h.classe);
  EcritTexteItemHF("SUCCRESE", 3, FormateEntier(numero, 3));
  // The name is stored with trailing blanks; the results are expected without them.
  EcritTexteItemHF("SUCCRESE", 4, h.nom + "   ");
  EcritTexteItemHF("SUCCRESE", 5, h.prenom);
  EcritTexteItemHF("SUCCRESE", 7, h.decede);
  // Item 16 is an array: index 0 holds the ordinary duties and index 3 those of the alternative
  // setting.
  EcritReelItemHF("SUCCRESE", 16, h.droits, 0);
  EcritReelItemHF("SUCCRESE", 16, h.droitsOption, 3);
  HAjoute("SUCCRESE");
}

// The year of the work date, as the engine would see it: 1 for 2025.
int AnneeProjeteeSuccession() { return ConvertitEnEntier(DateSimulation.substr(0, 4)) - 2024; }

class ProjectionSuccessions : public testing::ProjectionTest {
 protected:
  void SetUp() override {
    ProjectionTest::SetUp();
    projection.Stockee.Duree.Set(3);
    // With a duration of 3 the computed years end on 31 December 2025, 2026 and 2027.
    projection.DateDebutProjection = "20251231";
    resultat = std::make_unique<RresultatPatrimonial>();
    // The engine's rows of one run: by the person run, the year and the number of the run.
    ServicesProjectionCourants().CalculeSuccession = [this](const std::string& code,
                                                           const std::string& mode,
                                                           int16_t& erreurs, bool) {
      appels.push_back(code + "/" + mode);
      // The yearly runs report 7 errors in every test, yet their results are still expected:
      // errors count in the trial on the client's own dossier alone.
      erreurs = code.substr(0, 8) == "AB000001" ? erreursEssai : 7;
      if (code.substr(0, 8) == "AB000009" && ecrit) ecrit(code, AnneeProjeteeSuccession());
    };
  }
  void TearDown() override {
    // The replacement holds a pointer to this fixture, so it must be removed before the fixture is
    // destroyed.
    ReinitialiseServicesProjection();
    OptionDroitsSuccession = OptionRegimeSuccession = false;
    ProjectionTest::TearDown();
  }

  std::unique_ptr<RresultatPatrimonial> resultat;
  std::vector<std::string> appels;
  int16_t erreursEssai = 0;
  std::function<void(const std::string&, int)> ecrit;
};

TEST_F(ProjectionSuccessions, ScenariosByHouseholdAndYear) {
  struct Cas {
    const char* situation;
    int scenarios;
  };
  for (const Cas& c : {Cas{"C", 1}, Cas{"M", 2}, Cas{"P", 2}, Cas{"V", 1}}) {
    SCOPED_TRACE(c.situation);
    SupprimeParPrefixe("CLIENT", "CODCLI", "AB0000011");
    AjouteClient(PersonneDe("AB0000011", c.situation));
    appels.clear();
    *resultat = RresultatPatrimonial{};
    ecrit = [](const std::string& code, int annee) {
      // Each amount identifies its origin: in year 2, scenario 2, the base is 2100, the heirs owe
      // 2101 and 2102, and the total is 4203. A result filed under the wrong year or person cannot
      // match.
      const float base = 1000.0f * annee + (code[8] == '2' ? 100 : 0);
      AjouteHeritierProjection(code, 1, HeritierP("MARTIN", "Paul", base + 1));
      AjouteHeritierProjection(code, 2, HeritierP("MARTIN", "Lucie", base + 2));
    };
    ScriptedHostForTest hote("");
    CalculeSuccessionsAnnuelles(projection, *resultat);
    std::vector<std::string> attendus;
    // The trials come first, one for each scenario. The yearly runs follow with the year as the
    // outer loop, so both scenarios of 2025 are done before 2026 starts.
    for (int s = 1; s <= c.scenarios; ++s) attendus.push_back("AB000001" + std::to_string(s) + "/JBQ");
    for (int y = 1; y <= 3; ++y)
      for (int s = 1; s <= c.scenarios; ++s) attendus.push_back("AB000009" + std::to_string(s) + "/JBQ");
    EXPECT_EQ(appels, attendus);
    for (int y = 1; y <= 3; ++y) {
      // Both scenarios are examined even for a single person, whose second one must stay empty.
      for (int s = 1; s <= 2; ++s) {
        const RSuccession& r = resultat->Succession(s, y);
        if (s > c.scenarios) {
          EXPECT_EQ(r.NbHeritiers, 0);
          EXPECT_EQ(r.TotalDroits, 0);
          continue;
        }
        const float base = 1000.0f * y + (s == 2 ? 100 : 0);
        EXPECT_EQ(r.NbHeritiers, 2);
        // Heirs are numbered from 1 in the result arrays.
        EXPECT_EQ(r.Prenoms[1], "Paul");
        EXPECT_EQ(r.Noms[1], "MARTIN");
        EXPECT_EQ(r.Droits[2], base + 2);
        EXPECT_EQ(r.TotalDroits, 2 * base + 3);
      }
    }
    // The work date is left at the last year computed.
    EXPECT_EQ(DateSimulation, "20271231");
  }
}

TEST_F(ProjectionSuccessions, HeirRowsAsTheEngineLeavesThem) {
  struct Cas {
    const char* nom;
    bool option, regime;
    std::vector<HeritierProjection> heritiers;
    int nb;
    float total, totalOption;
    std::string dernierNom;
  };
  std::vector<HeritierProjection> vingtCinq;
  for (int k = 1; k <= 25; ++k) vingtCinq.push_back(HeritierP("H" + std::to_string(k), "P", 10.0f * k));
  // The engine's key puts the heirs of class "4" last.
  const std::vector<HeritierProjection> avecType4 = {HeritierP("A", "a", 100, 150), HeritierP("B", "b", 200, 250, "4"),
                                          HeritierP("C", "c", 300, 350, "1", "o")};
  // Rows come back in key order, A, C, B, because class "4" sorts after class "1". Either setting
  // drops the class 4 heir: the alternative one totals 150 + 350 = 500 in its own column, the
  // second 100 + 300 = 400 in the ordinary one. The "o" in C's row adds "(DCD)" to the name.
  const Cas cas[] = {
      // Twenty heirs at most: 10 + 20 + ... + 200.
      {"25 heirs", false, false, vingtCinq, 20, 2100, 0, "H20"},
      {"plain", false, false, avecType4, 3, 600, 0, "B"},
      {"alternative setting", true, false, avecType4, 2, 0, 500, "C (DCD)"},
      {"second setting", false, true, avecType4, 2, 400, 0, "C (DCD)"},
  };
  AjouteClient(PersonneDe("AB0000011", "C"));
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Rows outlive a case, so the 25 heirs of the first would otherwise be counted again in the
    // next.
    SupprimeParPrefixe("SUCCRESE", "CODSUCC", "AB000009");
    OptionDroitsSuccession = c.option;
    OptionRegimeSuccession = c.regime;
    ecrit = [&](const std::string& code, int) {
      for (size_t k = 0; k < c.heritiers.size(); ++k)
        AjouteHeritierProjection(code, static_cast<int>(k) + 1, c.heritiers[k]);
    };
    ScriptedHostForTest hote("");
    CalculeSuccessionsAnnuelles(projection, *resultat);
    // Year 2 is read because its rows replace those of year 1, which shows that a rewritten row is
    // not counted twice.
    const RSuccession& r = resultat->Succession(1, 2);
    EXPECT_EQ(r.NbHeritiers, c.nb);
    EXPECT_EQ(r.NbLignes, c.nb);
    EXPECT_FLOAT_EQ(r.TotalDroits, c.total);
    EXPECT_FLOAT_EQ(r.TotalDroitsOption, c.totalOption);
    EXPECT_EQ(r.Noms[c.nb], c.dernierNom);
    if (c.option) {
      // Under the alternative setting the ordinary column stays 0 although the rows hold amounts
      // there; 350 is C's, second in key order.
      EXPECT_EQ(r.Droits[1], 0);
      EXPECT_EQ(r.DroitsOption[2], 350);
    }
    EXPECT_EQ(r.Noms[2], c.nb == 20 ? "H2" : "C (DCD)");
  }
}

// The engine leaves a year's rows as they were (an error, a heir it
// skips): that year must not show the duties of the year before.
TEST_F(ProjectionSuccessions, AYearTheEngineLeavesAloneShowsNoDuty) {
  AjouteClient(PersonneDe("AB0000011", "C"));
  ecrit = [](const std::string& code, int annee) {
    // Writing in year 1 alone leaves the same row in place for years 2 and 3, where its 5000 and
    // 6000 would be counted again if they were not reset.
    if (annee == 1) AjouteHeritierProjection(code, 1, HeritierP("MARTIN", "Paul", 5000, 6000));
  };
  ScriptedHostForTest hote("");
  CalculeSuccessionsAnnuelles(projection, *resultat);
  EXPECT_EQ(resultat->Succession(1, 1).TotalDroits, 5000);
  const RSuccession& annee2 = resultat->Succession(1, 2);
  EXPECT_EQ(annee2.NbHeritiers, 1);
  EXPECT_EQ(annee2.Prenoms[1], "Paul");
  EXPECT_EQ(annee2.TotalDroits, 0);
  // The heir stays entered: only the duties go.
  ASSERT_TRUE(LitEnregistrementExact("SUCCRESE", "CODSUCC", "AB00000911001"));
  // The alternative amount, 6000 in year 1, is reset in the stored row too, even though that
  // setting is off.
  EXPECT_EQ(ReelItemHF("SUCCRESE", 16, 3), 0);
}

TEST_F(ProjectionSuccessions, AnErrorInTheClientsOwnDossierAsksFirst) {
  AjouteClient(PersonneDe("AB0000011", "M"));
  // A couple would normally have two trial runs, so the call log shows whether the first failure
  // stops the second.
  erreursEssai = 2;
  ecrit = [](const std::string& code, int) { AjouteHeritierProjection(code, 1, HeritierP("MARTIN", "Paul", 10)); };
  {
    // "No": the successions stay as the caller left them; the second trial
    // run is not made once the first failed.
    resultat->Succession(1, 1).NbHeritiers = 9;
    ScriptedHostForTest hote("no\n");
    CalculeSuccessionsAnnuelles(projection, *resultat);
    EXPECT_EQ(appels, std::vector<std::string>{"AB0000011/JBQ"});
    EXPECT_EQ(resultat->Succession(1, 1).NbHeritiers, 9);
    // The scripted answer has been used up, which proves that the question was asked.
    EXPECT_TRUE(hote.scenario().AtEnd());
  }
  appels.clear();
  {
    ScriptedHostForTest hote("yes\n");
    CalculeSuccessionsAnnuelles(projection, *resultat);
    // One failed trial, then three years of two scenarios: 7 calls. Accepting the errors does not
    // bring back the second trial.
    EXPECT_EQ(appels.size(), 1u + 3 * 2);
    EXPECT_EQ(resultat->Succession(1, 1).NbHeritiers, 1);
    EXPECT_EQ(resultat->Succession(2, 3).TotalDroits, 10);
  }
}

}  // namespace
}  // namespace velmora
