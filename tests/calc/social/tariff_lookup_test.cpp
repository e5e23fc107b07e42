/*
 * Checks how an insurance rate is found in the TARIF table and how yearly premiums follow from it.
 * The fixture stores rows for two insurers, some with overlapping ranges, and the tests look them
 * up by insurer, nine-character product code, age and amount. They also cover an insurer's fixed
 * fee, taken from a setting, and the record buffer, which a look-up has to leave as it found it.
 */
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/social/tariffs.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/database_fixture.h"
#include "foundation/database/operations.h"
#include "platform/settings.h"

namespace velmora {
namespace {

// The look-up code is the product padded to six characters, then the cover padded to three. Ages
// and amounts are stored as text, and the rate as a percentage: 0.2 is read back as 0.002.
void AjouteTarif(const std::string& assureur, const std::string& produit6,
                 const std::string& garantie3, const char* ageMin, const char* ageMax,
                 const char* montantMin, const char* montantMax, float tauxPourCent) {
  HRaz("TARIF");
  EcritTexteItemHF("TARIF", 10, assureur);
  EcritTexteItemHF("TARIF", 9, produit6);
  EcritTexteItemHF("TARIF", 11, garantie3);
  EcritTexteItemHF("TARIF", 5, ageMin);
  EcritTexteItemHF("TARIF", 6, ageMax);
  EcritTexteItemHF("TARIF", 7, montantMin);
  EcritTexteItemHF("TARIF", 8, montantMax);
  EcritReelItemHF("TARIF", 2, tauxPourCent);
  HAjoute("TARIF");
}

class Tarifs : public BaseHFTest {
 protected:
  void SetUp() override {
    BaseHFTest::SetUp();
    SetInstallFolder(dossier.chemin());
    AjouteTarif("ASSUR VIE PLUS", "DC", "001", "18", "40", "0", "99999", 0.2f);
    AjouteTarif("ASSUR VIE PLUS", "DC", "001", "41", "65", "0", "99999", 0.5f);
    AjouteTarif("ASSUR VIE PLUS", "DC", "001", "18", "65", "100000", "999999999", 0.15f);
    // Overlaps the first row: comes later in key order.
    AjouteTarif("ASSUR VIE PLUS", "DC", "001", "18", "99", "0", "999999", 0.9f);
    AjouteTarif("PREVOYANCE SURE", "TEMPO", "A", "18", "70", "0", "999999999", 0.3f);
  }
  void TearDown() override {
    SetInstallFolder("");
    BaseHFTest::TearDown();
  }
};

TEST_F(Tarifs, FirstRowWhoseRangesHoldTheAgeAndAmount) {
  struct Cas { const char* assureur; const char* produit; int age; float montant; double attendu; };
  // At age 65 and 150000 both the 0.9 and the 0.15 rows fit, and the first in key order wins; at
  // 1500000 the 0.9 row, which ends at 999999, drops out.
  const Cas cas[] = {
      {"ASSUR VIE PLUS", "DC    001", 30, 20000, 0.002},
      {"assur vie plus", "DC    001", 40, 99999, 0.002},   // bounds included
      {"ASSUR VIE PLUS", "DC    001", 41, 20000, 0.005},
      // Keys sort on the maximum amount's text: "999999" before "999999999".
      {"ASSUR VIE PLUS", "DC    001", 65, 150000, 0.009},
      {"ASSUR VIE PLUS", "DC    001", 65, 1500000, 0.0015},
      {"ASSUR VIE PLUS", "DC    001", 70, 20000, 0.009},   // only the wide row
      {"ASSUR VIE PLUS", "DC    001", 17, 20000, 0.0},
      {"ASSUR VIE PLUS", "DC    002", 30, 20000, 0.0},
      {"ASSUR VIE PLUS", "DC 001", 30, 20000, 0.0},        // short code: no row
      {"PREVOYANCE SURE", "TEMPO A  ", 50, 1e6f, 0.003},
      {"Prévoyance Sûre", "TEMPO A  ", 50, 1e6f, 0.003},   // upper-cased, accents removed
  };
  for (const auto& c : cas)
    EXPECT_NEAR(LitTauxTarif(c.assureur, c.produit, c.age, c.montant), c.attendu, 1e-9)
        << c.assureur << " " << c.produit << " " << c.age << " " << c.montant;
}

TEST_F(Tarifs, TheDesignatedInsurerAddsItsFixedFee) {
  // The setting names the insurer without spaces and still matches ASSUR VIE PLUS.
  ASSERT_TRUE(RegistryWriteString("Tariffs", "FixedFeeInsurer", "ASSURVIEPLUS"));
  EXPECT_NEAR(LitTauxTarif("ASSUR VIE PLUS", "DC    001", 30, 20000), 0.00425, 1e-9);
  // The row by one amount, the fee by another.
  EXPECT_NEAR(LitTauxTarifCapital("ASSUR VIE PLUS", "DC    001", 30, 20000, 40000),
              0.002 + 25.0 / 40000, 1e-9);
  // No row, no fee.
  EXPECT_EQ(LitTauxTarif("ASSUR VIE PLUS", "DC    001", 10, 20000), 0.0);
}

TEST_F(Tarifs, ThePremiumsOfATemporaryDeathCover) {
  std::array<float, 60> capitaux{}, primes{}, cumulees{};
  capitaux[0] = 50000;
  capitaux[1] = 40000;
  capitaux[2] = 30000;
  // Each premium is the year's capital times the rate at that year's age: 50000 x 0.002 = 100,
  // 40000 x 0.002 = 80, 30000 x 0.005 = 150, in all 330.
  CalculePrimesAssurance(3, 39, "ASSUR VIE PLUS", "DC    001", capitaux, primes, cumulees);
  EXPECT_FLOAT_EQ(primes[0], 100.0f);   // age 39: 0.2 %
  EXPECT_FLOAT_EQ(primes[1], 80.0f);    // age 40
  EXPECT_FLOAT_EQ(primes[2], 150.0f);   // age 41: 0.5 %
  EXPECT_FLOAT_EQ(cumulees[0], 100.0f);
  EXPECT_FLOAT_EQ(cumulees[2], 330.0f);
  EXPECT_EQ(primes[3], 0.0f);
  // Nothing below one year; never beyond the tables.
  std::array<float, 60> vides{};
  CalculePrimesAssurance(0, 39, "ASSUR VIE PLUS", "DC    001", capitaux, vides, vides);
  EXPECT_EQ(vides[0], 0.0f);
  std::array<float, 3> courts{};
  // The three places of courts stop the 99 years asked for; the last one filled is age 41.
  CalculePrimesAssurance(99, 39, "ASSUR VIE PLUS", "DC    001", capitaux, courts, cumulees);
  EXPECT_FLOAT_EQ(courts[2], 150.0f);
}

TEST_F(Tarifs, TheTariffBufferIsGivenBack) {
  // Loads a record of the other insurer, so a buffer left unrestored would show different bytes.
  HLitRecherche("TARIF", "CLETARIF", "PREVOYANCE");
  ASSERT_FALSE(HEnDehors());
  const FichierHF* f = TrouveFichierHF("TARIF");
  // A copy is needed because tampon points at the live buffer, which would compare equal to
  // itself.
  const std::vector<uint8_t> avant(f->tampon, f->tampon + f->tailleMemoire);
  LitTauxTarif("ASSUR VIE PLUS", "DC    001", 30, 20000);
  EXPECT_EQ(std::vector<uint8_t>(f->tampon, f->tampon + f->tailleMemoire), avant);
}

}  // namespace
}  // namespace velmora
