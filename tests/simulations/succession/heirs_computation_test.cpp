/*
 * Checks how the heirs of an estate are counted and how the reserve and the available quota are
 * drawn from them. The fixture tests write heir rows to SUCCRESE and, where the order matters,
 * items of the CLIENT row of kDefunt, then run a computation and read its result from CLIENT or
 * from output arguments. The reserve also depends on the globals DateSimulation, SituationCouple
 * and AttributionIntegrale, so these are set before each call. The last two tests work on category
 * codes and masses alone, without the fixture.
 */
#include "simulations/succession/heirs_store.h"

#include <gtest/gtest.h>

#include "foundation/text/conversions.h"
#include "simulations/succession/succession_fixture.h"

namespace velmora {
namespace {

using namespace testing;

class HeritiersTest : public SuccessionTest {
 protected:
  // The row is read first because the item writes go to the current CLIENT record, and HModifie
  // then stores them for the computation to find. A failed ASSERT leaves only this helper: the
  // calling test goes on.
  void FixeClient(const std::string& ordre, const std::string& parents = "",
                  const std::string& grandsParents = "") {
    ASSERT_TRUE(LitEnregistrementExact("CLIENT", "CODCLI", kDefunt));
    EcritTexteItemHF("CLIENT", 22, ordre);
    EcritTexteItemHF("CLIENT", 24, parents);
    EcritTexteItemHF("CLIENT", 25, grandsParents);
    HModifie("CLIENT");
  }
  // CLIENT is read again so that item 26, where CompteHeritiersDeRang leaves its count, comes from
  // the stored row.
  int16_t HeritiersDeRang() {
    LitEnregistrementExact("CLIENT", "CODCLI", kDefunt);
    return ItemInt16("CLIENT", 26);
  }
};

TEST_F(HeritiersTest, CountsTheHeirsOfTheOrderThatInherit) {
  FixeClient("1");
  AjouteHeritier({.numero = "001"});
  AjouteHeritier({.numero = "002", .lien = "10010"});  // a grandchild does not count
  AjouteHeritier({.numero = "003", .exclu = "O"});      // predeceased, not represented
  AjouteHeritier({.numero = "004", .exclu = "O", .representants = 2});
  AjouteHeritier({.classe = "4", .lien = "13001"});
  // The caller's heir row is given back.
  const std::string garde = AjouteHeritier({.numero = "005"});
  CompteHeritiersDeRang(kDefunt);
  // The three are 001, 004 and 005. An excluded heir with two representatives counts once, as one
  // line of descent, and not once per representative.
  EXPECT_EQ(HeritiersDeRang(), 3);
  EXPECT_EQ(TexteCleHF("SUCCRESE", "CODSUCC"), garde);
}

// The three rows share class 2 and differ by link code: 11003 counts, while 11010 and 11001 do
// not, so the class alone cannot decide.
TEST_F(HeritiersTest, CountsOfTheSecondOrderTakeBrothersAndSistersOnly) {
  FixeClient("2");
  AjouteHeritier({.classe = "2", .numero = "001", .lien = "11003"});
  AjouteHeritier({.classe = "2", .numero = "002", .lien = "11010"});
  AjouteHeritier({.classe = "2", .numero = "003", .lien = "11001"});
  CompteHeritiersDeRang(kDefunt);
  EXPECT_EQ(HeritiersDeRang(), 1);
}

TEST_F(HeritiersTest, CountsGrandparentsAndFourthDegree) {
  AjouteHeritier({.classe = "3", .numero = "001", .lien = "12001"});
  AjouteHeritier({.classe = "3", .numero = "002", .lien = "12001"});
  AjouteHeritier({.classe = "3", .numero = "003", .lien = "12002"});
  AjouteHeritier({.classe = "5", .numero = "004", .lien = "14001"});
  AjouteHeritier({.classe = "5", .numero = "005", .lien = "15001"});
  int16_t peres = 0, meres = 0, quatrieme = 0;
  // These counts come back through the arguments, so no CLIENT row is prepared. Link 12001 feeds
  // the first and 12002 the second; of the two class 5 rows, only 14001 counts.
  CompteGrandsParents(kDefunt, peres, meres);
  CompteHeritiers14000(kDefunt, quatrieme);
  EXPECT_EQ(peres, 2);
  EXPECT_EQ(meres, 1);
  EXPECT_EQ(quatrieme, 1);
}

TEST_F(HeritiersTest, ReserveAndAvailableQuota) {
  struct Cas {
    const char* nom;
    const char* dateTravail;
    const char* ordre;
    int enfants;
    uint8_t couple;
    bool attribution;
    const char* parents;
    double reserve;
  };
  // The estate is 300 000 in each case and the quota is what the reserve leaves. Three children
  // reserve 3/4, or 225 000; in 2005 each parent marked O reserves 1/4, so OO gives 150 000 and NO
  // gives 75 000.
  const Cas cas[] = {
      {"one child", "20250101", "1", 1, 0, false, "", 150000},
      {"two children", "20250101", "1", 2, 0, false, "", 200000},
      {"three children", "20250101", "1", 3, 0, false, "", 225000},
      {"no heir counted", "20250101", "1", 0, 0, false, "", 0},
      {"married, no descendant", "20100501", "2", 0, 1, false, "", 75000},
      {"whole community to the survivor", "20100501", "2", 0, 1, true, "", 0},
      {"partners, no descendant", "20100501", "2", 0, 2, false, "", 0},
      {"2005, both parents", "20050501", "2", 0, 1, false, "OO", 150000},
      {"2005, only the mother", "20050501", "2", 0, 1, false, "NO", 75000},
      {"2005, no parent", "20050501", "2", 0, 1, false, "NN", 0},
  };
  for (const Cas& c : cas) {
    // Heirs left by the previous case would change the count, so they are deleted first. The
    // search is repeated after each deletion because the current row has just gone.
    HLitRecherche("SUCCRESE", "CODSUCC", kDefunt);
    while (!HEnDehors()) {
      HSupprime("SUCCRESE");
      HLitRecherche("SUCCRESE", "CODSUCC", kDefunt);
    }
    for (int i = 1; i <= c.enfants; ++i) AjouteHeritier({.numero = FormateEntier(i, 3)});
    DateSimulation = c.dateTravail;
    SituationCouple = c.couple;
    AttributionIntegrale = c.attribution;
    FixeClient(c.ordre, c.parents);
    // No case expects -1, so an output that the call leaves unwritten fails the test.
    double reserve = -1, quotite = -1;
    CalculeReserveQuotite(kDefunt, reserve, quotite, 300000);
    EXPECT_NEAR(reserve, c.reserve, 0.01) << c.nom;
    EXPECT_NEAR(quotite, 300000 - c.reserve, 0.01) << c.nom;
  }
}

// An estate whose debts exceed its assets reserves nothing and leaves no
// quota: neither is ever below 0 (a negative reserve opened the quota
// overrun window with -332 875 and -166 438).
TEST_F(HeritiersTest, AnEstateInDebtHasNeitherReserveNorQuota) {
  // One large debt and one of half a unit: the floor at 0 has to hold for both, and the exact
  // comparison below would reject even a small negative fraction.
  const double actifs[] = {-665750, -0.5};
  for (const double actif : actifs) {
    AjouteHeritier({.numero = "001"});
    AjouteHeritier({.numero = "002"});
    DateSimulation = "20250101";
    SituationCouple = 0;
    AttributionIntegrale = false;
    FixeClient("1", "");
    double reserve = -1, quotite = -1;
    CalculeReserveQuotite(kDefunt, reserve, quotite, actif);
    EXPECT_EQ(reserve, 0) << actif;
    EXPECT_EQ(quotite, 0) << actif;
  }
}

TEST(EstCategorieLiberalite, GiftsAndBequestsThatChargeTheAvailableQuota) {
  for (const char* c : {"20002", "26002", "21001", "22100", "23001", "24001", "25001", "27001"})
    EXPECT_TRUE(EstCategorieLiberalite(c)) << c;
  // Neighbouring codes differ, 20002 charging the quota and 20001 not, so a prefix is not enough.
  // Empty and one-character codes must simply give false.
  for (const char* c : {"20001", "20003", "26001", "28001", "", "2"})
    EXPECT_FALSE(EstCategorieLiberalite(c)) << c;
}

TEST(RepartitOptionConjoint, SplitsTheSpousesRightsByOption) {
  struct Cas {
    const char* categorie;
    float x, y, z;  // full, bare, usufruct
    double a, b;    // masses left
  };
  // Usufruct mass 100 000, full-ownership mass 300 000; 22100 starts from
  // parts already set (1, 2, 3).
  const Cas cas[] = {
      {"22001", 300000, 0, 0, 100000, 0},
      {"22002", 100000, 0, 300000, -200000, 200000},
      {"22003", 0, 0, 400000, 0, 0},
      {"22100", 1, 2, 3, 100000 - 3, 300000 - 1 - 2},
      {"23001", 200000, 200000, 0, 0, 0},
      {"24001", 300000, 100000, 0, 0, 0},
      {"25001", 400000, 0, 0, 100000, 0},
      {"99999", 1, 2, 3, 100000, 300000},
  };
  for (const Cas& c : cas) {
    double a = 100000, b = 300000;
    float z = 3, y = 2, x = 1;
    // The parts are passed as usufruct, bare, full, the reverse of the table's columns. For 22002
    // the total is 400 000: a quarter, 100 000, goes in full ownership and 300 000 in usufruct,
    // which leaves 100 000 - 300 000 = -200 000 in the first mass. An unknown code changes
    // nothing.
    RepartitOptionConjoint(kDefunt, c.categorie, a, b, z, y, x);
    EXPECT_FLOAT_EQ(x, c.x) << c.categorie;
    EXPECT_FLOAT_EQ(y, c.y) << c.categorie;
    EXPECT_FLOAT_EQ(z, c.z) << c.categorie;
    EXPECT_DOUBLE_EQ(a, c.a) << c.categorie;
    EXPECT_DOUBLE_EQ(b, c.b) << c.categorie;
  }
}

}  // namespace
}  // namespace velmora
