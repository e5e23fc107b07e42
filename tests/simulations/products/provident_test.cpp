/*
 * Tests the provident computation at two levels. The first tests build a household in memory,
 * total its covers with CumuleGaranties and then derive needs and gaps from wished rates with
 * CalculeBesoins, which compares the wishes with the covers already in the tables. The later tests
 * store the same kind of data as client, income, cover and tariff records and call the entry
 * points that read the dossier, fill the shared TablesPrevoyanceDossier or write projection rows
 * to INTERFA. These shared tables are reset before and after each of the stored-data tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/dossier_fixture.h"
#include "common/scripted_host_support.h"
#include "foundation/database/current_dossier.h"
#include "simulations/products/producers.h"
#include "simulations/products/product_fixture.h"
#include "simulations/products/provident_store.h"

namespace velmora {
namespace {

using testing::ProduitsTest;

// Person 1: income 36 500, 40 aged 62 at retirement in 22 years; person 2
// without income.
DonneesPrevoyance Foyer() {
  DonneesPrevoyance d;
  // The two parts make 36 500, which is 365 times 100, so that a daily allowance of 100 equals
  // exactly 100 % of the income.
  d.revenus.push_back({1, 1, 30000, 6500, 0});
  d.personnes[0] = {true, 40, 62, 0};
  // The last figure is the person's yearly need. At 38 with retirement at 62 it runs for 24 years.
  d.personnes[1] = {true, 38, 62, 20000};
  DonneesPrevoyance::Garanties base;
  base.personne = 1;
  base.valeurs[0] = 36500;  // death capital
  base.valeurs[6] = 100;    // daily allowance
  d.base.push_back(base);
  DonneesPrevoyance::Garanties perso;
  perso.personne = 1;
  perso.valeurs[0] = 18250;
  d.personnelles.push_back(perso);
  return d;
}

// The tables are flat, and ElementPrevoyance turns line and person into an index. Persons count
// from 1 here, but from 0 in the per-person arrays such as AnneesAvantRetraite.
float Valeur(const TablePrevoyance& t, int ligne, int personne) {
  return t[ElementPrevoyance(ligne, personne)];
}

TEST(Provident, CoversAreTotalledByPersonAndSourceAndSetAgainstTheIncome) {
  TablesPrevoyance t;
  CumuleGaranties(t, Foyer());
  EXPECT_FLOAT_EQ(Valeur(t.TabPrevGaranties, 0, 1), 36500);
  // Base and personal covers add up, 36 500 + 18 250 = 54 750, and the Pro and Perso tables keep
  // each part. Against the income that makes 150 %, of which 50 % is personal.
  EXPECT_FLOAT_EQ(Valeur(t.TabPrevGaranties, 2, 1), 54750);
  EXPECT_FLOAT_EQ(Valeur(t.TabPrevGarantiesPro, 2, 1), 36500);
  EXPECT_FLOAT_EQ(Valeur(t.TabPrevGarantiesPerso, 2, 1), 18250);
  EXPECT_FLOAT_EQ(Valeur(t.TabPrevTauxGaranties, 2, 1), 150);
  EXPECT_FLOAT_EQ(Valeur(t.TabPrevTauxPerso, 2, 1), 50);
  EXPECT_FLOAT_EQ(Valeur(t.TabPrevTauxGaranties, 8, 1), 100);  // 100 a day for 36 500 a year
  EXPECT_EQ(t.AnneesAvantRetraite[0], 22);
  // 22 years to retirement at 100 % of the income each.
  EXPECT_DOUBLE_EQ(t.TauxRevenusJusquRetraite[0], 2200);
  // No income for person 2: no percentage.
  EXPECT_FLOAT_EQ(Valeur(t.TabPrevTauxGaranties, 2, 2), 0);
  EXPECT_DOUBLE_EQ(t.TauxRevenus[1], 0);
}

TEST(Provident, TheFamilyCapitalIsAtLeastThreeYearsOfIncome) {
  struct Cas {
    float besoinConjoint;
    float capital;
  };
  // Person 2's need over its 24 years before retirement, and one child of
  // 10 with a limit of 99, counted to 60: 50 years at 1 000.
  for (const Cas& c : {Cas{0, 109500}, Cas{5000, 170000}}) {
    DonneesPrevoyance d = Foyer();
    d.personnes[1].montantAnnuelBesoin = c.besoinConjoint;
    d.enfants.push_back({10, 99, 1000});
    TablesPrevoyance t;
    CumuleGaranties(t, d);
    // Without a partner's need the sum is the child's 50 000, below the floor of 3 x 36 500 = 109
    // 500, which is taken. With 5 000 a year it is 24 x 5 000 + 50 000 = 170 000, above the floor.
    EXPECT_FLOAT_EQ(Valeur(t.TabPrevGaranties, 1, 1), c.capital) << c.besoinConjoint;
    EXPECT_EQ(t.AnneesEnfantsACharge, 50);
    // Computed again, nothing adds up twice.
    CumuleGaranties(t, d);
    // The counters must start again from zero too; a second pass that kept them would give two
    // children and 100 years.
    EXPECT_EQ(t.NbEnfantsPrevoyance, 1);
    EXPECT_EQ(t.AnneesEnfantsACharge, 50);
  }
}

// A wish below the cover is raised to it, and one less than a point away is replaced by it, so
// that no tiny gap is shown.
TEST(Provident, WishedRatesNeverFallBelowTheCoverAndWithinOnePointTakeIt) {
  TablesPrevoyance t;
  DonneesPrevoyance d = Foyer();
  d.base[0].valeurs[1] = 36500;     // disability capital: 100 %
  d.base[0].valeurs[3] = 54567.5f;  // death annuity: 149.5 %
  CumuleGaranties(t, d);
  std::array<float, 7> souhaits{200, 99.6f, 0, 150, 50, 0, 120};
  CalculeBesoins(t, 1, souhaits);
  EXPECT_FLOAT_EQ(Valeur(t.TabPrevTauxSouhaites, 2, 1), 200);
  EXPECT_FLOAT_EQ(Valeur(t.TabPrevTauxSouhaites, 3, 1), 100);
  EXPECT_FLOAT_EQ(Valeur(t.TabPrevTauxSouhaites, 5, 1), 149.5f);
  // 200 % of 36 500 is 73 000, and the gap is what the covers of 54 750 leave open.
  EXPECT_FLOAT_EQ(Valeur(t.TabPrevBesoins, 2, 1), 73000);
  EXPECT_FLOAT_EQ(Valeur(t.TabPrevEcarts, 2, 1), 73000 - 54750);
  EXPECT_FLOAT_EQ(Valeur(t.TabPrevBesoins, 8, 1), 120);  // a daily allowance
  // Income and family capital take no wish, so their need equals what is there and their gap is 0.
  EXPECT_FLOAT_EQ(Valeur(t.TabPrevEcarts, 0, 1), 0);
  EXPECT_FLOAT_EQ(Valeur(t.TabPrevBesoins, 1, 1), Valeur(t.TabPrevGaranties, 1, 1));
  // Without income the needs are 0.
  CalculeBesoins(t, 2, souhaits);
  EXPECT_FLOAT_EQ(Valeur(t.TabPrevBesoins, 2, 2), 0);
}

// Client 010000011 (49, retiring at 62) with an income of 50 000, a base
// death cover of 60 000 and a personal one of 40 000, wishing 300 %.
class ProvidentRowsTest : public ProduitsTest {
 protected:
  void SetUp() override {
    ProduitsTest::SetUp();
    // The tables are global and would otherwise carry figures over from an earlier test.
    ReinitialiseTablesPrevoyance();
    // The search makes the client the current record, which the item write and HModifie then act
    // on. Item 20 is the retirement age: 62 - 49 leaves 13 years.
    HLitRecherche("CLIENT", "CODCLI", "010000011");
    SetItemInt16("CLIENT", 20, 62);
    HModifie("CLIENT");
    testing::AjouteRevenu("010000011", "40001", "001", 50000);
    // This row and the next must not count: one has another income code, the other carries the
    // mark V. An income above 50 000 would show that either had been added.
    testing::AjouteRevenu("010000011", "40002", "002", 9000);
    testing::AjouteRevenu("010000011", "40017", "003", 1000, "V");
    Charge("PREVBASE",
           "record\n  1 = 010000011\n  2 = 30001\n  3 = 001\n  6 = 60000 0 0 0 0 0 0 0\n");
    Charge("PREVPERS",
           "record\n  1 = 010000011\n  2 = 32001\n  3 = 001\n  8 = 40000 0 0 0 0 0 0 0\n");
    Charge("PREVSOUH",
           "record\n  1 = 010000011\n  2 = 33000\n  3 = 001\n  4 = 300 0 0 0 0 0 0 0\n");
  }
  // Stores one tariff whose age and amount ranges span every year of the projection, and gives the
  // client its insurer. The client's text DC TEMP01 is the product DC TEM followed by the formula
  // P01, so these three texts must stay in step.
  void Tarif() {
    Charge("TARIF",
           "name TAUX = 2 AGEMIN = 5 AGEMAX = 6 MONTANTMIN = 7 MONTANTMAX = 8\n"
           "name PRODUIT = 9 ASSUREUR = 10 FORMULE = 11\n"
           "record\n  ASSUREUR = ASSUREUR TEST\n  PRODUIT = DC TEM\n  FORMULE = P01\n"
           "  AGEMIN = 018\n  AGEMAX = 099\n  MONTANTMIN = 0\n  MONTANTMAX = 999999999\n"
           "  TAUX = 0.2\n");
    HLitRecherche("CLIPART", "CODCLI", "010000011");
    EcritTexteItemHF("CLIPART", 49, "ASSUREUR TEST");
    EcritTexteItemHF("CLIPART", 50, "DC TEMP01");
    HModifie("CLIPART");
  }
  void TearDown() override {
    ReinitialiseTablesPrevoyance();
    ProduitsTest::TearDown();
  }
  const std::string cle = "20250101100000";
};

TEST_F(ProvidentRowsTest, TheChaptersEntriesReadTheDossier) {
  int lignes = 0, series = 0;
  // Fills the global tables and returns the table's line and series counts through its two
  // reference arguments.
  PrepareTableauPrevoyance("010000011", lignes, series);
  EXPECT_EQ(lignes, 4);
  EXPECT_EQ(series, 8);
  EXPECT_EQ(TablesPrevoyanceDossier.LibellesSeriesPrevoyance[7], "Inc.Temp.");
  EXPECT_EQ(TablesPrevoyanceDossier.LibellesLignesPrevoyance[3],
            "Pr\xE9"
            "conisations");
  const TablesPrevoyance& t = TablesPrevoyanceDossier;
  EXPECT_FLOAT_EQ(Valeur(t.TabPrevGaranties, 0, 1), 50000);  // 40002 and struck-out rows left out
  EXPECT_FLOAT_EQ(Valeur(t.TabPrevGaranties, 2, 1), 100000);
  EXPECT_FLOAT_EQ(Valeur(t.TabPrevGarantiesPerso, 2, 1), 40000);
  // The key is the client code, 33000 and 001, the first three items of the wish record. Its 300 %
  // of 50 000 gives 150 000, of which 100 000 is covered.
  CalculeBesoinsPrevoyance("01000001133000001");
  EXPECT_FLOAT_EQ(Valeur(t.TabPrevBesoins, 2, 1), 150000);
  EXPECT_FLOAT_EQ(Valeur(t.TabPrevEcarts, 2, 1), 50000);
}

TEST_F(ProvidentRowsTest, TheProjectionWritesEachYearToRetirement) {
  Tarif();
  testing::ScriptedHostForTest hote("");
  ImprimeProjectionPrevoyance("010000011", 1, cle);
  EXPECT_EQ(Lignes(cle, "IWTYPIMP"), std::vector<std::string>{"IWTYPIMP|||IMPPROJP,1"});
  // One row for each age from 49 to 61; the year of retirement itself gets none.
  EXPECT_EQ(Lignes(cle, "PREVODUREE"), std::vector<std::string>{"PREVODUREE|||13"});
  EXPECT_EQ(Lignes(cle, "IWPREVASSUR"), std::vector<std::string>{"IWPREVASSUR|||ASSUREUR TEST"});
  const std::vector<std::string> annees = Lignes(cle, "TABCYCLE3");
  ASSERT_EQ(annees.size(), 13u);
  // The need of 150 000 (300 % of 50 000), 100 000 in place, of which 40 000
  // personal: 50 000 to insure at 0.2 %.
  EXPECT_EQ(annees[0], "TABCYCLE3|00001||49,150000,  150000,100000,50000,      100,40000");
  EXPECT_EQ(annees[12].substr(0, 22), "TABCYCLE3|00013||61,15");
}

TEST_F(ProvidentRowsTest, APersonPastRetirementGetsTheTwoHeaderRowsOnly) {
  HLitRecherche("CLIENT", "CODCLI", "010000011");
  // Retiring at the present age leaves no year to project. The header rows are written all the
  // same, but neither a duration nor a yearly row follows.
  SetItemInt16("CLIENT", 20, 49);
  HModifie("CLIENT");
  testing::ScriptedHostForTest hote("");
  ImprimeProjectionPrevoyance("010000011", 1, cle);
  EXPECT_EQ(testing::LignesInterfa(cle),
            (std::vector<std::string>{"IWNUMCLI|||010000011,20250101", "IWTYPIMP|||IMPPROJP,1"}));
}

}  // namespace
}  // namespace velmora
