#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "calc/actuarial/life_table.h"
#include "common/scripted_host_support.h"
#include "simulations/products/free_payments_annuity_computation.h"
#include "simulations/products/producers.h"
#include "simulations/products/product_fixture.h"

namespace velmora {
namespace {

using testing::ProduitsTest;

// Ten years of 1 000 a year, then 100 000 converted at 49 + 10.
RSimVersLibresRente VersementsRente(int codeTaux, int reversion) {
  RSimVersLibresRente r;
  std::memset(&r, 0, sizeof r);
  r.Dossier.Set("010000011");
  r.Libelle.Set("Rente, libre");
  r.DureeVersements.Set(10);
  r.Reversion.Set(reversion);
  r.CodeTauxTechnique = static_cast<uint8_t>(codeTaux);
  r.DateContrat.Set("20250101");
  r.Capital.Set(100000);
  r.TauxRevalorisationRente.Set(0.02f);
  for (int i = 0; i < 10; ++i) {
    r.Versements[i].Set(1000);
    r.TauxFrais[i].Set(0.02f);
    r.TauxRendementNet[i].Set(0.03f);
  }
  return r;
}

ContexteProduit ContexteRente(bool couple) {
  ContexteProduit c;
  c.dateTravail = "20250101";
  c.anneeTravail = 2025;
  c.personne.age = 49;
  c.personne.anneeNaissance = 1975;
  c.couple = couple;
  c.ecartAge = couple ? 3 : 99;
  c.tauxCSG = 0.092f;
  c.tauxCRDS = 0.005f;
  c.tauxSolidarite = 0.075f;
  return c;
}

struct AppelCoef {
  int reversion = -1, age = 0, annee = 0, ecart = 0;
};

TEST(FreePaymentsAnnuity, TheAnnuityGrowsByTheRevaluationLessTheTechnicalRate) {
  struct Cas {
    int code;
    double facteur;  // from one year to the next
  };
  for (const Cas& c : {Cas{1, 1.02}, Cas{5, 1.0}, Cas{9, 0.0}}) {
    const EtudeVersLibresRente e = CalculeVersLibresRenteViagere(
        VersementsRente(c.code, 0), ContexteRente(false),
        [](int, int, int, int, int, int) { return 0.05; });
    EXPECT_NEAR(e.annees[0].c[7], 5000, 1e-3) << c.code;
    EXPECT_NEAR(e.annees[1].c[7], 5000 * c.facteur, 1e-2) << c.code;
    EXPECT_NEAR(e.annees[2].c[7], 5000 * c.facteur * c.facteur, 1e-2) << c.code;
  }
  const EtudeVersLibresRente e = CalculeVersLibresRenteViagere(
      VersementsRente(1, 0), ContexteRente(false), [](int, int, int, int, int, int) { return 0.05; });
  // Started at 59 the annuity runs to 99: 41 years; the taxable part is 0.5.
  EXPECT_FLOAT_EQ(e.annees[0].c[6], 59);
  EXPECT_FLOAT_EQ(e.annees[40].c[6], 99);
  EXPECT_FLOAT_EQ(e.annees[41].c[7], 0);
  EXPECT_NEAR(e.annees[0].c[9], 2500, 1e-3);
  // A life annuity started from 2025 bears 18.6 % of levies (CSG 10.6 %).
  EXPECT_NEAR(e.annees[0].c[13], 0.186, 1e-6);
  EXPECT_NEAR(e.annees[0].c[11], 5000 - 2500 * 0.186, 1e-2);
  // The payment phase: 1 000 less 2 % growing by 3 %.
  EXPECT_NEAR(e.annees[0].c[5], 980 * 1.03, 1e-2);
  EXPECT_NEAR(e.annees[1].c[5], (980 + 980 * 1.03) * 1.03, 1e-2);
  EXPECT_FLOAT_EQ(e.annees[0].c[0], 2025);
}

TEST(FreePaymentsAnnuity, TheReversionCodeAndTheHouseholdChooseTheCoefficient) {
  struct Cas {
    int reversion;
    bool couple;
    AppelCoef attendu;
  };
  for (const Cas& c : {Cas{2, true, {60, 59, 1975, 3}}, Cas{7, true, {100, 59, 1975, 3}},
                       Cas{0, false, {0, 59, 1975, 99}}, Cas{1, true, {0, 59, 1975, 3}}}) {
    AppelCoef vu;
    CalculeVersLibresRenteViagere(VersementsRente(1, c.reversion), ContexteRente(c.couple),
                                  [&vu](int rev, int, int, int age, int annee, int ecart) {
                                    vu = {rev, age, annee, ecart};
                                    return 0.05;
                                  });
    EXPECT_EQ(vu.reversion, c.attendu.reversion) << c.reversion;
    EXPECT_EQ(vu.age, c.attendu.age);
    EXPECT_EQ(vu.annee, c.attendu.annee);
    EXPECT_EQ(vu.ecart, c.attendu.ecart);
  }
  RSimVersLibresRente longue = VersementsRente(1, 0);
  longue.DureeVersements.Set(100);
  EXPECT_FALSE(RefusVersLibresRente(longue).empty());
  longue.DureeVersements.Set(99);
  EXPECT_TRUE(RefusVersLibresRente(longue).empty());
}

TEST(FreePaymentsAnnuity, AStartYearAfter2999LeavesTheCrdsOut) {
  ContexteProduit c = ContexteRente(false);
  c.anneeTravail = 2995;
  const auto coef = [](int, int, int, int, int, int) { return 0.05; };
  EXPECT_NEAR(CalculeVersLibresRenteViagere(VersementsRente(1, 0), c, coef).annees[0].c[13],
              0.181, 1e-6);
  c.anneeTravail = 2989;
  EXPECT_NEAR(CalculeVersLibresRenteViagere(VersementsRente(1, 0), c, coef).annees[0].c[13],
              0.186, 1e-6);
}

class FreePaymentsAnnuityRowsTest : public ProduitsTest {
 protected:
  void SetUp() override {
    ProduitsTest::SetUp();
    ChargeSimulation("VLIBVIAG", "001", R"(  @45 = text(30): "Rente, libre"
  @76 = text(1): n
  @78 = int32: 2
  @86 = int32: 2
  @90 = byte: 1
  @91 = text(8): 20250101
  @100 = text(1): o
  @108 = single: 100000
  @120 = single: 0.03
  @124 = single: 0.03
  @516 = single: 0.02
  @520 = single: 0.02
  @1308 = single: 1000
  @1312 = single: 1000
  @1720 = single: 0.02
)");
  }
  const std::string cle = "20250101100000";
  const std::string simulation = CleSimulation("VLIBVIAG", "001");
};

TEST_F(FreePaymentsAnnuityRowsTest, TheWizardsSectionsWriteTheParametersTheAccountAndTheAnnuities) {
  testing::ScriptedHostForTest hote("");
  ImprimeEnteteVersLibresRenteViagere(simulation, 1, cle, "OOOOOOO");
  ImprimeParametresVersLibresRenteViagere(simulation, cle);
  ImprimeEvolutionCompteVersLibresRenteViagere(simulation, cle);
  ImprimeEvolutionRentesVersLibresRenteViagere(simulation, cle);
  EXPECT_EQ(Lignes(cle, "IWTYPIMP"),
            std::vector<std::string>{"IWTYPIMP|||IMPVLIBRV,1,O,O,O,O,O,O,O"});
  EXPECT_EQ(Lignes(cle, "IWPARAVLIBRV"),
            (std::vector<std::string>{
                "IWPARAVLIBRV|00001||010000011,Rente  libre", "IWPARAVLIBRV|00002||010000011,2",
                "IWPARAVLIBRV|00003||010000011,2", "IWPARAVLIBRV|00004||010000011,0.02000",
                "IWPARAVLIBRV|00005||010000011,1", "IWPARAVLIBRV|00006||010000011,N",
                "IWPARAVLIBRV|00007||010000011,O"}));
  EXPECT_EQ(Lignes(cle, "IWEVO2VLIBRV"),
            (std::vector<std::string>{"IWEVO2VLIBRV|00001||2025,1000,2.00,0.00,3.00,1009,49",
                                      "IWEVO2VLIBRV|00002||2026,1000,2.00,0.00,3.00,2049,50"}));
  const std::vector<std::string> rentes = Lignes(cle, "IWEVO3VLIBRV");
  ASSERT_EQ(rentes.size(), 99u);
  // From 51 to 99: 49 annuity years, then rows of zeros but for the year.
  EXPECT_EQ(rentes[49], "IWEVO3VLIBRV|00050||2074,0.00,0.00,0.00,0.00,0.00,0.00,0.00");
  EXPECT_EQ(rentes[48].substr(0, 25), "IWEVO3VLIBRV|00049||2073,");
  EXPECT_EQ(rentes[48].substr(rentes[48].size() - 6), ",99.00");
  // The levies on a life annuity started in 2027: 18.6 %.
  EXPECT_EQ(rentes[0].substr(rentes[0].size() - 12), ",18.60,51.00");
}

TEST_F(FreePaymentsAnnuityRowsTest, AGenerationTheTableLacksIsTold) {
  ASSERT_TRUE(DefinitDonneesTableMortalite("# ILLUSTRATIVE\n1960 36:100000 37:99000\n"));
  ChargeTableMortalite();
  testing::ScriptedHostForTest hote("");
  ImprimeEnteteVersLibresRenteViagere(simulation, 1, cle, "OOO");
  ReinitialiseTableMortalite();
  ChargeTableMortalite();
  EXPECT_EQ(hote.Commands(),
            std::vector<std::string>{"ERREUR,La table de mortalit\xE9 install\xE9" "e ne couvre pas "
                                     "la g\xE9n\xE9ration 1975 : les rentes de l'\xE9tude valent 0."});
}

}  // namespace
}  // namespace velmora
