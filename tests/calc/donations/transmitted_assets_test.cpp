#include <gtest/gtest.h>

#include "calc/donations/donations.h"
#include "calc/dossier_fixture.h"
#include "foundation/host/host_bridge.h"

namespace velmora {
namespace {

using testing::AjouteClient;

class TransmissionsTest : public testing::DossierTest {
 protected:
  void SetUp() override {
    DossierTest::SetUp();
    ReinitialiseHoteWD();
    ReinitialiseDetailTransmission();
    AjouteClient({.code = "AB0000011", .naissance = "19500101"});
    HRaz("SUCCRESE");
    EcritTexteItemHF("SUCCRESE", 1, "AB0000011");
    EcritTexteItemHF("SUCCRESE", 2, "0");
    EcritTexteItemHF("SUCCRESE", 3, "001");
    EcritTexteItemHF("SUCCRESE", 6, "19800101");
    HAjoute("SUCCRESE");
  }
};

const char* const kDonataire = "AB00000110001";

// A donated asset row: values given as (usufruct, bare, full).
std::string AjouteBienDonne(const std::string& cleBien, const std::string& date,
                            const float donnees[3], float valeurBien,
                            const std::string& reserve = "N") {
  HRaz("BIENSDON");
  EcritTexteItemHF("BIENSDON", 1, kDonataire);
  EcritTexteItemHF("BIENSDON", 2, "001");
  EcritTexteItemHF("BIENSDON", 3, cleBien);
  EcritTexteItemHF("BIENSDON", 6, date);
  for (int k = 0; k < 3; ++k) EcritReelItemHF("BIENSDON", 9, donnees[k], k);
  EcritReelItemHF("BIENSDON", 13, valeurBien);
  EcritTexteItemHF("BIENSDON", 16, reserve);
  HAjoute("BIENSDON");
  return TexteCleHF("BIENSDON", "CODBIEN");
}

// The asset's own record, in its file's buffer: item 4 its value today.
const uint8_t* Actif(const char* fichier, float valeur) {
  HRaz(fichier);
  EcritReelItemHF(fichier, 4, valeur);
  return TamponHF(fichier);
}

float Item(const char* fichier, int item, int k = 0) { return ReelItemHF(fichier, item, k); }

TEST_F(TransmissionsTest, DonatedFullOwnershipRevaluedWithItsExemption) {
  const float donnees[3] = {0, 0, 150000};
  const std::string cle = AjouteBienDonne("AB000001103005001", "20150601", donnees, 150000);
  CalculeBienDonne('P', cle, "VALMOBIL", Actif("VALMOBIL", 200000));

  ASSERT_TRUE(LitEnregistrementExact("BIENSDON", "CODBIEN", cle));
  EXPECT_EQ(TexteItemHF("BIENSDON", 5), "31001");
  EXPECT_FLOAT_EQ(Item("BIENSDON", 7, 2), 200000);
  EXPECT_FLOAT_EQ(Item("BIENSDON", 10, 2), 150000);
  EXPECT_FLOAT_EQ(Item("BIENSDON", 8, 2), 200000);
  EXPECT_FLOAT_EQ(Item("BIENSDON", 11, 2), 100474.25f);
  // The donor's dossier is marked as changed.
  ASSERT_TRUE(LitEnregistrementExact("CLIENT", "CODCLI", "AB0000011"));
  const FichierHF* f = TrouveFichierHF("CLIENT");
  EXPECT_EQ(ReadRecordText(f->tampon + f->items[29].offset + 2, 1), "N");
}

TEST_F(TransmissionsTest, DonatedBareOwnershipByTheDonorsAge) {
  const float donnees[3] = {0, 100000, 0};
  const std::string cle =
      AjouteBienDonne("AB000001103004001", "20150601", donnees, 100000, "O");
  CalculeBienDonne('P', cle, "VALMOBIL", Actif("VALMOBIL", 120000));

  ASSERT_TRUE(LitEnregistrementExact("BIENSDON", "CODBIEN", cle));
  EXPECT_EQ(TexteItemHF("BIENSDON", 5), "31101");
  // Donor 65 at the donation (usufruct 0.4), 74 today (0.3).
  EXPECT_FLOAT_EQ(Item("BIENSDON", 10, 1), 60000);
  EXPECT_FLOAT_EQ(Item("BIENSDON", 8, 1), 84000);
  EXPECT_FLOAT_EQ(Item("BIENSDON", 17), 36000);
  EXPECT_FLOAT_EQ(Item("BIENSDON", 11, 1), 45000);
}

TEST_F(TransmissionsTest, LandOutsideTheFarmLeaseKeepsNoExemption) {
  const float donnees[3] = {0, 0, 50000};
  const std::string cle = AjouteBienDonne("AB000001103002001", "20150601", donnees, 50000);
  CalculeBienDonne('P', cle, "FONCIER", Actif("FONCIER", 50000));
  ASSERT_TRUE(LitEnregistrementExact("BIENSDON", "CODBIEN", cle));
  EXPECT_EQ(TexteItemHF("BIENSDON", 5), "31999");
  EXPECT_FLOAT_EQ(Item("BIENSDON", 11, 2), 0);
}

void AjouteBienRecu(const std::string& categorie, const float recues[3], float valeurBien,
                    const std::string& tiers = "N") {
  HRaz("BIENRECU");
  EcritTexteItemHF("BIENRECU", 1, "AB000001103005002");
  EcritTexteItemHF("BIENRECU", 2, "AB0000011101");
  EcritTexteItemHF("BIENRECU", 3, "001");
  for (int k = 0; k < 3; ++k) {
    EcritReelItemHF("BIENRECU", 5, recues[k], k);
    EcritReelItemHF("BIENRECU", 16, recues[k] / 2, k);
  }
  EcritTexteItemHF("BIENRECU", 8, "20100101");
  EcritReelItemHF("BIENRECU", 9, valeurBien);
  EcritTexteItemHF("BIENRECU", 10, tiers);
  EcritTexteItemHF("BIENRECU", 15, categorie);
  HAjoute("BIENRECU");
}

void AjouteDonateur(const std::string& decede) {
  HRaz("DONATEUR");
  EcritTexteItemHF("DONATEUR", 1, "AB0000011");
  EcritTexteItemHF("DONATEUR", 2, "101");
  EcritTexteItemHF("DONATEUR", 5, "19300101");
  EcritTexteItemHF("DONATEUR", 6, decede);
  HAjoute("DONATEUR");
}

const std::string kRecu = "AB000001103005002AB0000011101001";

TEST_F(TransmissionsTest, ReceivedAssetsByCategory) {
  AjouteDonateur("N");
  const float pleine[3] = {0, 0, 50000};
  AjouteBienRecu("", pleine, 50000);
  CalculeBienRecu("P", kRecu, "", Actif("VALMOBIL", 60000));
  ASSERT_TRUE(LitEnregistrementExact("BIENRECU", "CODRECU", kRecu));
  EXPECT_EQ(TexteItemHF("BIENRECU", 15), "33101");
  EXPECT_FLOAT_EQ(Item("BIENRECU", 4, 2), 60000);
  EXPECT_FLOAT_EQ(Item("BIENRECU", 6, 2), 60000);
  EXPECT_FLOAT_EQ(Item("BIENRECU", 7, 2), 50000);

  // Another category keeps the taxable values entered, revalued.
  HSupprime("BIENRECU");
  AjouteBienRecu("33999", pleine, 50000);
  CalculeBienRecu("P", kRecu, "", Actif("VALMOBIL", 60000));
  ASSERT_TRUE(LitEnregistrementExact("BIENRECU", "CODRECU", kRecu));
  EXPECT_FLOAT_EQ(Item("BIENRECU", 7, 2), 25000);
  EXPECT_FLOAT_EQ(Item("BIENRECU", 6, 2), 30000);
}

TEST_F(TransmissionsTest, BareOwnershipBecomesFullWhenTheDonorHasDied) {
  AjouteDonateur("O");
  const float nue[3] = {0, 40000, 0};
  AjouteBienRecu("33101", nue, 40000);
  CalculeBienRecu("P", kRecu, "", Actif("VALMOBIL", 40000));
  ASSERT_TRUE(LitEnregistrementExact("BIENRECU", "CODRECU", kRecu));
  EXPECT_FLOAT_EQ(Item("BIENRECU", 4, 1), 0);
  EXPECT_FLOAT_EQ(Item("BIENRECU", 6, 1), 0);
  EXPECT_FLOAT_EQ(Item("BIENRECU", 4, 2), 40000);
  EXPECT_FLOAT_EQ(Item("BIENRECU", 6, 2), 40000);
}

TEST_F(TransmissionsTest, ValueHeldAfterWhatWasGivenAndReceived) {
  const float donnees[3] = {0, 0, 30000};
  const std::string cle = AjouteBienDonne("AB000001103005001", "20150601", donnees, 100000);
  CalculeBienDonne('P', cle, "VALMOBIL", Actif("VALMOBIL", 100000));

  EXPECT_DOUBLE_EQ(CalculeValeurBienApresTransmissions("AB000001103005001", "1", 100000), 70000);
  EXPECT_DOUBLE_EQ(DetailTransmission.PleineProprieteDetenue, 70000);
  // The gift was the first person's: the second keeps the whole value.
  EXPECT_DOUBLE_EQ(CalculeValeurBienApresTransmissions("AB000001103005001", "2", 100000), 100000);
  EXPECT_DOUBLE_EQ(DetailTransmission.PleineProprieteDetenue, 100000);
  // Nothing is held below zero.
  EXPECT_DOUBLE_EQ(CalculeValeurBienApresTransmissions("AB000001103005001", "3", 20000), 0);
}

TEST_F(TransmissionsTest, SummaryOfTheRowsOfTheHolder) {
  const float nue[3] = {0, 40000, 0};
  const std::string cle = AjouteBienDonne("AB000001103005001", "20150601", nue, 100000);
  ASSERT_TRUE(LitEnregistrementExact("BIENSDON", "CODBIEN", cle));
  EcritReelItemHF("BIENSDON", 7, 40000, 1);
  EcritReelItemHF("BIENSDON", 8, 10000, 1);
  HModifie("BIENSDON");
  HRaz("BIENRECU");
  EcritTexteItemHF("BIENRECU", 1, "AB000001103005001");
  EcritTexteItemHF("BIENRECU", 2, "AB0000011101");
  EcritTexteItemHF("BIENRECU", 3, "001");
  EcritReelItemHF("BIENRECU", 6, 1500, 0);
  HAjoute("BIENRECU");

  CalculeValeurBienApresTransmissions("AB000001103005001", "1", 100000);
  EXPECT_DOUBLE_EQ(RecapTransmissions.Totaux[3], 1500 + 40000 - 10000);
  EXPECT_EQ(RecapTransmissions.Nombre, 2);
  const double detail[6] = {DetailTransmission.UsufruitDetenu,
                            DetailTransmission.NueProprieteDetenue,
                            DetailTransmission.PleineProprieteDetenue,
                            DetailTransmission.UsufruitTaxableDetenu,
                            DetailTransmission.NueProprieteTaxableDetenue,
                            DetailTransmission.PleineProprieteTaxableDetenue};
  for (int i = 1; i <= 6; ++i) EXPECT_DOUBLE_EQ(RepartitionValeurBien[i], detail[i - 1]) << i;
  EXPECT_DOUBLE_EQ(RepartitionValeurBien[1], 40000);  // usufruct kept over the bare ownership given

  // The other person's rows leave an empty summary and the start value held.
  CalculeValeurBienApresTransmissions("AB000001103005001", "2", 100000);
  EXPECT_DOUBLE_EQ(RecapTransmissions.Totaux[3], 0);
  EXPECT_EQ(RecapTransmissions.Nombre, 0);
  EXPECT_DOUBLE_EQ(RepartitionValeurBien[3], 100000);
  EXPECT_DOUBLE_EQ(RepartitionValeurBien[6], 100000);
}

TEST_F(TransmissionsTest, HoldingCommitmentAndCappedAllowance) {
  struct Cas { const char* engagement; const char* plafonne; const char* date; float exoneration; };
  const Cas cas[] = {
      {"O", "N", "20150601", 750000},  // three quarters of each taxable value
      {"O", "N", "20040101", 500000},  // before 2005-08-03: half of the full ownership
      {"N", "O", "20240301", 500000},  // eligible 800 000 capped at 500 000
      {"O", "O", "20240301", 800000},  // 600 000 + min(200 000, 500 000)
      {"N", "O", "20230301", 300000},  // the ceiling before 2024
  };
  const float donnees[3] = {0, 0, 1000000};
  for (const auto& c : cas) {
    const std::string cle = AjouteBienDonne("AB000001103005001", c.date, donnees, 1000000);
    EcritTexteItemHF("BIENSDON", 23, c.engagement);
    EcritTexteItemHF("BIENSDON", 27, c.plafonne);
    EcritReelItemHF("BIENSDON", 28, 800000);
    HModifie("BIENSDON");
    CalculeBienDonne('P', cle, "VALMOBIL", Actif("VALMOBIL", 1000000));
    ASSERT_TRUE(LitEnregistrementExact("BIENSDON", "CODBIEN", cle));
    EXPECT_FLOAT_EQ(Item("BIENSDON", 11, 2), c.exoneration) << c.engagement << c.plafonne << c.date;
    HSupprime("BIENSDON");
  }
}

TEST_F(TransmissionsTest, EnteredBareOwnershipHeldInCommonCountsHalf) {
  AjouteDonateur("N");
  HRaz("BIENRECU");
  EcritTexteItemHF("BIENRECU", 1, "AB000001303005002");
  EcritTexteItemHF("BIENRECU", 2, "AB0000011101");
  EcritTexteItemHF("BIENRECU", 3, "001");
  EcritReelItemHF("BIENRECU", 5, 40000, 1);
  EcritReelItemHF("BIENRECU", 9, 40000);
  SetItemInt16("BIENRECU", 12, 65);
  EcritTexteItemHF("BIENRECU", 15, "33102");
  HAjoute("BIENRECU");
  const std::string cle = "AB000001303005002AB0000011101001";
  CalculeBienRecu("S", cle, "", Actif("VALMOBIL", 40000));
  ASSERT_TRUE(LitEnregistrementExact("BIENRECU", "CODRECU", cle));
  // Usufructuary of 65: 0.4; bare ownership 0.6, half of it held.
  EXPECT_FLOAT_EQ(Item("BIENRECU", 6, 1), 12000);
  EXPECT_FLOAT_EQ(Item("BIENRECU", 7, 1), 12000);
}

}  // namespace
}  // namespace velmora
