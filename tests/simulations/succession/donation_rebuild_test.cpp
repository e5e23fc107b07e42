/*
 * Runs ReconstruitDonations over small hand-built estates and reads back the DONATION rows it
 * derives. Donated shares in BIENSDON become gifts, one per heir and day, while BENEFIPU
 * designations become bequests valued from the asset, here from its VALMOBIL row. The helpers
 * insert source rows, a test rebuilds, changes a source and may rebuild again. Reads and writes go
 * through one current record per table, so a row must be read or just added before its items are
 * checked, modified or deleted.
 */
#include "simulations/succession/donation_rebuild.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "simulations/succession/succession_fixture.h"

namespace velmora {
namespace {

using namespace testing;

// Each triple is [usufruct, bare ownership, full ownership].
void AjouteBienDonne(const std::string& heritier, const std::string& numero,
                     const std::string& bien, const std::string& date, float pleinePropriete) {
  // The record is blanked first, so items not set here carry nothing over from the row added
  // before.
  HRaz("BIENSDON");
  EcritTexteItemHF("BIENSDON", 1, heritier);
  EcritTexteItemHF("BIENSDON", 2, numero);
  EcritTexteItemHF("BIENSDON", 3, bien);
  EcritTexteItemHF("BIENSDON", 5, "31001");
  EcritTexteItemHF("BIENSDON", 6, date);
  // Items 7 to 11 get 1, 2, 3, 4 and 5 times the amount, so a value carried to the wrong item
  // shows up. Only the full ownership slot is filled.
  for (int item = 7; item <= 11; ++item)
    EcritReelItemHF("BIENSDON", item, pleinePropriete * (item - 6), 2);
  EcritReelItemHF("BIENSDON", 13, pleinePropriete);
  HAjoute("BIENSDON");
}

// The 17-character asset key is stored in three pieces: AB000001104001004 gives AB0000011, 04001
// and 004. A shorter key would leave a piece short or make substr throw.
void AjouteValeurMobiliere(const std::string& bien, float valeur) {
  HRaz("VALMOBIL");
  EcritTexteItemHF("VALMOBIL", 1, bien.substr(0, 9));
  EcritTexteItemHF("VALMOBIL", 2, bien.substr(9, 5));
  EcritTexteItemHF("VALMOBIL", 3, bien.substr(14, 3));
  EcritReelItemHF("VALMOBIL", 4, valeur);
  HAjoute("VALMOBIL");
}

// quotePart is a fraction of the asset, 0.5 for half. A designation of 0 names the heir without
// giving a share, and the rebuild makes no bequest of it.
void AjouteDesignation(const std::string& bien, const std::string& heritier, float quotePart) {
  HRaz("BENEFIPU");
  EcritTexteItemHF("BENEFIPU", 1, bien);
  EcritTexteItemHF("BENEFIPU", 2, heritier);
  EcritReelItemHF("BENEFIPU", 3, quotePart);
  HAjoute("BENEFIPU");
}

// Every DONATION row of the deceased's heirs, by CODDON, as stored.
std::map<std::string, std::vector<uint8_t>> Donations() {
  // The bytes are copied out of the record buffer, so a snapshot can still be compared after later
  // reads and a second rebuild. Two rows with the same CODDON would count once here.
  std::map<std::string, std::vector<uint8_t>> lignes;
  HLitRecherche("DONATION", "CODDON", kDefunt);
  while (!HEnDehors()) {
    const uint8_t* b = TamponHF("DONATION");
    lignes[TexteCleHF("DONATION", "CODDON")] = {b, b + BufferSize("DONATION")};
    HLitSuivant("DONATION", "CODDON");
  }
  return lignes;
}

class ReconstructionTest : public SuccessionTest {
 protected:
  void SetUp() override {
    SuccessionTest::SetUp();
    FixeNaissanceDefunt("19500101");  // 75: usufruct 30 %
    enfant = AjouteHeritier({});
  }
  std::string enfant;
};

// The two shares of 2020-03-01 add up to 1 250 in one gift; the share of 2021 becomes a second
// gift, numbered 002.
TEST_F(ReconstructionTest, DonatedSharesOfOneDayMakeOneGift) {
  AjouteBienDonne(enfant, "001", "AB000001104001001", "20200301", 1000);
  AjouteBienDonne(enfant, "002", "AB000001104001002", "20200301", 250);
  AjouteBienDonne(enfant, "003", "AB000001104001003", "20210301", 400);
  ReconstruitDonations(kDefunt);

  ASSERT_TRUE(LitEnregistrementExact("DONATION", "CODDAT", enfant + "20200301"));
  EXPECT_EQ(TexteItemHF("DONATION", 2), "001");
  EXPECT_EQ(TexteItemHF("DONATION", 4), "31001");
  EXPECT_EQ(TexteItemHF("DONATION", 14), "BIENSDON");
  EXPECT_EQ(TexteItemHF("DONATION", 19), "E");
  // Item 6 of the gift sums item 7 of the shares, and so on up to item 10: 1 250, 2 500, up to 6
  // 250. The usufruct slot stays at 0 since the sources fill none.
  for (int item = 6; item <= 10; ++item) {
    EXPECT_FLOAT_EQ(ReelItemHF("DONATION", item, 2), 1250.0f * (item - 5)) << item;
    EXPECT_FLOAT_EQ(ReelItemHF("DONATION", item, 0), 0) << item;
  }
  ASSERT_TRUE(LitEnregistrementExact("DONATION", "CODDAT", enfant + "20210301"));
  EXPECT_EQ(TexteItemHF("DONATION", 2), "002");
  // 400 times 4: item 9 of the gift comes from item 10 of the share.
  EXPECT_FLOAT_EQ(ReelItemHF("DONATION", 9, 2), 1600);
}

TEST_F(ReconstructionTest, ADeductionRevaluesTheShareGiven) {
  AjouteBienDonne(enfant, "001", "AB000001104001001", "20200301", 1000);
  // CODBIEN is ordered asset, heir, number, whereas the row stores the heir first.
  ASSERT_TRUE(LitEnregistrementExact("BIENSDON", "CODBIEN", "AB000001104001001" + enfant + "001"));
  // 400 of an asset of 1 000, given with 200 of its value deducted.
  EcritReelItemHF("BIENSDON", 7, 300, 2);
  EcritReelItemHF("BIENSDON", 9, 400, 2);
  EcritReelItemHF("BIENSDON", 29, 200);
  HModifie("BIENSDON");
  ReconstruitDonations(kDefunt);
  ASSERT_TRUE(LitEnregistrementExact("DONATION", "CODDAT", enfant + "20200301"));
  // Item 13 still holds the asset's 1 000, so 400 is a 40 % share; of the 800 left after the
  // deduction that makes 320. Item 6 keeps its ratio to it, 300 to 400, hence 240.
  EXPECT_FLOAT_EQ(ReelItemHF("DONATION", 8, 2), (1000 - 200) * 0.4f);
  EXPECT_FLOAT_EQ(ReelItemHF("DONATION", 6, 2), (1000 - 200) * 0.4f * 300 / 400);
  EXPECT_FLOAT_EQ(ReelItemHF("DONATION", 13), 200);
}

TEST_F(ReconstructionTest, ASecondRebuildChangesNothing) {
  AjouteBienDonne(enfant, "001", "AB000001104001001", "20200301", 1000);
  AjouteValeurMobiliere("AB000001104001004", 80000);
  AjouteDesignation("AB000001104001004", enfant, 0.5f);
  ReconstruitDonations(kDefunt);
  const auto avant = Donations();
  // One gift and one bequest must exist first, otherwise the comparison below could pass on two
  // empty sets.
  ASSERT_EQ(avant.size(), 2u);
  ReconstruitDonations(kDefunt);
  EXPECT_EQ(Donations(), avant);
}

TEST_F(ReconstructionTest, GiftsLeftWithoutDonatedSharesGoHandEnteredOnesStay) {
  AjouteBienDonne(enfant, "001", "AB000001104001001", "20200301", 1000);
  ReconstruitDonations(kDefunt);
  AjouteDonation(enfant, "002", "20190101", {0, 0, 5000}, "20001");  // entered by hand
  AjouteDonation(enfant, "003", "20180101", {0, 0, 5000}, "20001");
  // No other row is read after AjouteDonation, so the flag lands on gift 003, just added.
  EcritTexteItemHF("DONATION", 31, "O");  // flagged for deletion
  HModifie("DONATION");

  ASSERT_TRUE(LitEnregistrementExact("BIENSDON", "CODBIEN", "AB000001104001001" + enfant + "001"));
  HSupprime("BIENSDON");
  ReconstruitDonations(kDefunt);

  const auto lignes = Donations();
  // The derived gift goes with its share and the flagged one goes too, which leaves 002 alone.
  ASSERT_EQ(lignes.size(), 1u);
  EXPECT_EQ(lignes.begin()->first, enfant + "002");
}

TEST_F(ReconstructionTest, BequestsAreValuedFromTheDeceasedsPartOfTheAsset) {
  struct Cas {
    const char* bien;
    float valeur;
    float quotePart;
    float montant;
  };
  const Cas cas[] = {
      {"AB000001104001004", 80000, 0.5f, 40000},
      {"AB000001304001005", 80000, 0.5f, 20000},  // common: half is the deceased's
      // Company shares: a designation on them is a commitment to keep them,
      // no bequest, whatever share it names.
      {"AB000001160001006", 0, 1, 0},
  };
  for (const Cas& c : cas) {
    // The company shares get no VALMOBIL row, and two bequests are expected from three
    // designations.
    if (c.valeur != 0) AjouteValeurMobiliere(c.bien, c.valeur);
    AjouteDesignation(c.bien, enfant, c.quotePart);
  }
  ReconstruitDonations(kDefunt);
  const auto lignes = Donations();
  ASSERT_EQ(lignes.size(), 2u);
  for (const auto& [cle, octets] : lignes) {
    ASSERT_TRUE(LitEnregistrementExact("DONATION", "CODDON", cle));
    const std::string bien = TexteItemHF("DONATION", 28);
    // Rows are matched to their case by the asset key in item 28, so the test does not depend on
    // the order in which bequests are numbered.
    const Cas* c = nullptr;
    for (const Cas& k : cas)
      if (bien == k.bien) c = &k;
    ASSERT_NE(c, nullptr) << bien;
    EXPECT_NE(bien.substr(9, 2), "60") << bien;
    EXPECT_EQ(TexteItemHF("DONATION", 3), "26002") << bien;
    // Item 6 takes the bequest whole in the bare ownership slot, while item 7 takes it whole in
    // full ownership and at 70 % in bare ownership: 40 000 gives 28 000.
    EXPECT_FLOAT_EQ(ReelItemHF("DONATION", 6, 1), c->montant) << bien;
    EXPECT_FLOAT_EQ(ReelItemHF("DONATION", 7, 2), c->montant) << bien;
    // Bare ownership after the deceased's usufruct at 75.
    EXPECT_NEAR(ReelItemHF("DONATION", 7, 1), c->montant * 0.7, 0.01) << bien;
  }
}

TEST_F(ReconstructionTest, ARemovedDesignationTakesItsBequestAway) {
  AjouteValeurMobiliere("AB000001104001004", 80000);
  AjouteDesignation("AB000001104001004", enfant, 1);
  const std::string neveu = AjouteHeritier({.classe = "2", .lien = "11010"});
  AjouteDesignation("AB000001104001004", neveu, 0);  // a share of 0 is no bequest
  ReconstruitDonations(kDefunt);
  ASSERT_EQ(Donations().size(), 1u);

  // CODBENEF puts the heir before the asset, the reverse of the order of the row's items.
  ASSERT_TRUE(LitEnregistrementExact("BENEFIPU", "CODBENEF", enfant + "AB000001104001004"));
  HSupprime("BENEFIPU");
  ReconstruitDonations(kDefunt);
  EXPECT_TRUE(Donations().empty());
}

TEST_F(ReconstructionTest, BequestCategoryFollowsTheOrderOfHeirs) {
  ASSERT_TRUE(LitEnregistrementExact("CLIENT", "CODCLI", kDefunt));
  // Item 22 set to 2 makes class 2 the order that inherits, so the brother is an heir by rank and
  // the class 5 friend is not.
  EcritTexteItemHF("CLIENT", 22, "2");
  HModifie("CLIENT");
  const std::string frere = AjouteHeritier({.classe = "2", .numero = "001", .lien = "11001"});
  const std::string ami = AjouteHeritier({.classe = "5", .numero = "001", .lien = "15001"});
  AjouteValeurMobiliere("AB000001104001004", 80000);
  AjouteDesignation("AB000001104001004", frere, 0.5f);
  AjouteDesignation("AB000001104001004", ami, 0.5f);
  ReconstruitDonations(kDefunt);
  EXPECT_TRUE(EstHeritierDeRang(frere));
  EXPECT_FALSE(EstHeritierDeRang(ami));
  ASSERT_TRUE(LitEnregistrementExact("DONATION", "CODDON", frere + "001"));
  EXPECT_EQ(TexteItemHF("DONATION", 3), "26002");
  // Numbers run on from one heir to the next: this is the friend's first bequest, yet it is 002.
  ASSERT_TRUE(LitEnregistrementExact("DONATION", "CODDON", ami + "002"));
  EXPECT_EQ(TexteItemHF("DONATION", 3), "27001");
}

}  // namespace
}  // namespace velmora
