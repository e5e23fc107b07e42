#include <gtest/gtest.h>

#include "calc/dossier_fixture.h"
#include "calc/donations/donations.h"
#include "foundation/host/host_bridge.h"

namespace velmora {
namespace {

using testing::AjouteLigneCommune;
using testing::AjouteRevenu;

const char* const kCouple = "AB00000110001";  // donor AB0000011, heir 0001

class DonationsTest : public testing::DossierTest {
 protected:
  void SetUp() override {
    DossierTest::SetUp();
    ReinitialiseHoteWD();
  }
  void TearDown() override {
    ReinitialiseHoteWD();
    DossierTest::TearDown();
  }
};

void AjouteDonation(const std::string& donataire, const std::string& numero,
                    const std::string& categorie, const std::string& date, float pleine) {
  HRaz("DONATION");
  EcritTexteItemHF("DONATION", 1, donataire);
  EcritTexteItemHF("DONATION", 2, numero);
  EcritTexteItemHF("DONATION", 4, categorie);
  EcritTexteItemHF("DONATION", 5, date);
  EcritReelItemHF("DONATION", 9, pleine / 2, 1);
  EcritReelItemHF("DONATION", 9, pleine / 2, 2);
  HAjoute("DONATION");
}

TEST_F(DonationsTest, EarlierDonationsOfThePairAreRecalled) {
  AjouteDonation(kCouple, "001", "31001", "20150601", 150000);
  AjouteDonation(kCouple, "002", "31101", "20160601", 80000);            // other category
  AjouteDonation("AB00000110002", "003", "31001", "20160601", 90000);   // other heir
  AjouteDonation(kCouple, "004", "31003", "20170601", 60000);            // land

  struct Cas { const char* date; const char* indicateur; float attendu; };
  const Cas cas[] = {
      {"20150601", "D", 100474.25f},                        // the new one alone
      {"20150601", "S", 150000 * 0.5f},                     // same day recalled
      {"20250601", "D", 198103 * 0.75f + 51897 * 0.5f},
      {"20350602", "D", 250000 * 0.75f},
  };
  for (const auto& c : cas) {
    const float montant = std::string(c.date) == "20150601" ? 150000 : 250000;
    EXPECT_FLOAT_EQ(CalculeExonerationDonation(kCouple, c.date, c.indicateur, montant), c.attendu)
        << c.date << " " << c.indicateur;
  }
  // The land variant counts only the land donation.
  EXPECT_FLOAT_EQ(CalculeExonerationDonationFonciere(kCouple, "20200101", "D", 300000),
                  240000 * 0.75f + 60000 * 0.5f);
  EXPECT_TRUE(CommandeWD.empty());
}

TEST_F(DonationsTest, EmptyDateIsTheWorkDate) {
  AjouteDonation(kCouple, "001", "31002", "20150601", 150000);
  EXPECT_FLOAT_EQ(CalculeExonerationDonation(kCouple, "", "D", 250000),
                  CalculeExonerationDonation(kCouple, "20240615", "D", 250000));
}

TEST_F(DonationsTest, MoreThanEighteenEarlierDonationsAreRefusedWithAMessage) {
  for (int i = 1; i <= 18; ++i)
    AjouteDonation(kCouple, std::to_string(100 + i).substr(1), "31001", "20200101", 1000);
  EXPECT_FLOAT_EQ(CalculeExonerationDonation(kCouple, "20200102", "D", 1000), 750);
  EXPECT_TRUE(CommandeWD.empty());

  AjouteDonation(kCouple, "019", "31002", "20200101", 1000);
  EXPECT_FLOAT_EQ(CalculeExonerationDonation(kCouple, "20200102", "D", 1000), 0);
  EXPECT_EQ(CommandeWD.rfind("ERREUR,", 0), 0u) << CommandeWD;
  EXPECT_NE(CommandeWD.find("18 donations"), std::string::npos) << CommandeWD;
}

TEST_F(DonationsTest, NewCodesFollowTheHighestNumberOfTheDossier) {
  EXPECT_EQ(NouveauCodeDonateur("AB0000011"), "AB0000011101");

  HRaz("DONATEUR");
  EcritTexteItemHF("DONATEUR", 1, "AB0000012");
  EcritTexteItemHF("DONATEUR", 2, "107");
  HAjoute("DONATEUR");
  EXPECT_EQ(NouveauCodeDonateur("AB0000011"), "AB0000011108");
  EXPECT_EQ(NouveauCodeDonateur("AB0000021"), "AB0000021101");

  EXPECT_EQ(NouveauCodeDonation(kCouple), std::string(kCouple) + "001");
  AjouteDonation(kCouple, "004", "31001", "20200101", 1000);
  AjouteDonation("AB00000120001", "503", "31001", "20200101", 1000);  // counts as 3
  EXPECT_EQ(NouveauCodeDonation(kCouple), std::string(kCouple) + "005");
}

TEST_F(DonationsTest, IncomeRowsAreNumberedFrom501AcrossTheDossier) {
  EXPECT_EQ(NouveauNumeroCodClef("AB000001140007", TamponHF("REVENUS"), "REVENUS"),
            "AB000001140007501");
  AjouteRevenu("AB0000012", "40001", "517", 1000);
  AjouteRevenu("AB0000021", "40001", "900", 1000);  // another dossier
  EXPECT_EQ(NouveauNumeroCodClef("AB000001140007", TamponHF("REVENUS"), "REVENUS"),
            "AB000001140007518");
  EXPECT_EQ(NouveauNumeroCodClef("AB0000011", TamponHF("RETRAITE"), "RETRAITE"),
            "AB000001100000001");
  AjouteLigneCommune("RETRAITE", "AB0000011", "20001", "004", 4, 100);
  EXPECT_EQ(NouveauNumeroCodClef("AB000001120001", TamponHF("RETRAITE"), "RETRAITE"),
            "AB000001120001005");
}

}  // namespace
}  // namespace velmora
