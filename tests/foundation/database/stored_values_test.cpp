#include "foundation/database/stored_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "common/scripted_host_support.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/database_fixture.h"
#include "foundation/database/operations.h"
#include "foundation/database/records.h"
#include "platform/output_file.h"

namespace velmora {
namespace {

// A made-up kind of study: an amount (single) at 40, a rate (single) at 44,
// a yearly column of three doubles at 48 and a count at 72.
constexpr size_t kMontant = 40, kTaux = 44, kAnnees = 48, kNombre = 72, kTaille = 76;

void ValeursEssai(ReleveValeurs& r) {
  r.Simple("montant", kMontant);
  r.Simple("taux", kTaux, 1, kLimiteTaux);
  r.Double("versements", kAnnees, 3);
  r.Entier("nombre de parts", kNombre, 999);
}

std::vector<uint8_t> Etude(const char* type = "ESSAI000") {
  std::vector<uint8_t> r(kTaille, 0);
  const auto texte = [&](size_t o, size_t largeur, const std::string& s) {
    r[o] = static_cast<uint8_t>(s.size());
    std::memcpy(&r[o + 1], s.data(), std::min(s.size(), largeur));
  };
  texte(0, 8, type);
  texte(18, 9, "AB1234561");
  texte(28, 3, "002");
  const float montant = 250000, taux = 3.5f;
  std::memcpy(&r[kMontant], &montant, 4);
  std::memcpy(&r[kTaux], &taux, 4);
  return r;
}

template <class T>
void Fixe(std::vector<uint8_t>& r, size_t offset, T v) {
  std::memcpy(&r[offset], &v, sizeof v);
}

class ValeursStockeesTest : public ::testing::Test {
 protected:
  void SetUp() override { EnregistreValeursEtude("ESSAI000", "d'essai", ValeursEssai); }
  void TearDown() override { ReinitialiseValeursEtudes(); }
};

// Every hostile value of each kind of item is found and named by its field;
// a value at the field's limit is still one an entry could make.
TEST_F(ValeursStockeesTest, TheFirstImpossibleValueIsNamedWithItsStudy) {
  struct Cas {
    const char* nom;
    void (*abime)(std::vector<uint8_t>&);
    const char* champ;  // null: sound
    const char* valeur;
  };
  const Cas cas[] = {
      {"sound", [](std::vector<uint8_t>&) {}, nullptr, nullptr},
      {"NaN amount", [](std::vector<uint8_t>& r) { Fixe(r, kMontant, std::nanf("")); }, "montant",
       "n'est pas un nombre"},
      {"infinite amount", [](std::vector<uint8_t>& r) { Fixe(r, kMontant, INFINITY); }, "montant",
       "est infinie"},
      {"-infinite amount", [](std::vector<uint8_t>& r) { Fixe(r, kMontant, -INFINITY); },
       "montant", "est infinie"},
      {"1e20 amount", [](std::vector<uint8_t>& r) { Fixe(r, kMontant, 1e20f); }, "montant",
       "(1e+20) est hors des limites"},
      {"amount at its limit", [](std::vector<uint8_t>& r) { Fixe(r, kMontant, -1e12f); }, nullptr,
       nullptr},
      {"rate of 20 000 %", [](std::vector<uint8_t>& r) { Fixe(r, kTaux, 20000.0f); }, "taux",
       "(20000) est hors des limites"},
      {"1e300 in year 3", [](std::vector<uint8_t>& r) { Fixe(r, kAnnees + 16, 1e300); },
       "versements (ann\xE9" "e 3)", "(1e+300) est hors des limites"},
      {"-1e300 in year 1", [](std::vector<uint8_t>& r) { Fixe(r, kAnnees, -1e300); },
       "versements (ann\xE9" "e 1)", "(-1e+300) est hors des limites"},
      {"NaN in year 2",
       [](std::vector<uint8_t>& r) { Fixe(r, kAnnees + 8, std::numeric_limits<double>::quiet_NaN()); },
       "versements (ann\xE9" "e 2)", "n'est pas un nombre"},
      {"infinity in year 2",
       [](std::vector<uint8_t>& r) { Fixe(r, kAnnees + 8, -std::numeric_limits<double>::infinity()); },
       "versements (ann\xE9" "e 2)", "est infinie"},
      {"lowest count", [](std::vector<uint8_t>& r) { Fixe(r, kNombre, INT32_MIN); },
       "nombre de parts", "(-2.14748e+09) est hors des limites"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    std::vector<uint8_t> r = Etude();
    c.abime(r);
    const std::optional<EtudeImpossible> refus = ValeurEtudeImpossible(r.data(), r.size());
    if (c.champ == nullptr) {
      EXPECT_FALSE(refus.has_value());
      continue;
    }
    ASSERT_TRUE(refus.has_value());
    EXPECT_EQ(refus->etude, "d'essai ESSAI000 AB1234561002");
    EXPECT_EQ(refus->valeur.champ, c.champ);
    EXPECT_EQ(CeQueVautLaValeur(refus->valeur.x), c.valeur);
  }
}

// A kind nobody registered, or a record too short for an item, is not judged
// on bytes that are not the item.
TEST_F(ValeursStockeesTest, UnknownKindsAndItemsPastAShortRecordPass) {
  std::vector<uint8_t> autre = Etude("AUTRE000");
  Fixe(autre, kMontant, std::nanf(""));
  EXPECT_FALSE(ValeurEtudeImpossible(autre.data(), autre.size()).has_value());

  std::vector<uint8_t> courte = Etude();
  Fixe(courte, kAnnees + 16, 1e300);  // year 3, beyond the record's 64 bytes kept
  courte.resize(kAnnees + 16);
  EXPECT_FALSE(ValeurEtudeImpossible(courte.data(), courte.size()).has_value());
}

class EtudeImprimableTest : public BaseHFTest {
 protected:
  void SetUp() override {
    BaseHFTest::SetUp();
    EnregistreValeursEtude("ESSAI000", "d'essai", ValeursEssai);
    HCreationSiInexistant("PRODUITS");
  }
  void TearDown() override {
    ReinitialiseValeursEtudes();
    ForgetFailedOutputs();
    BaseHFTest::TearDown();
  }

  static void Stocke(const std::vector<uint8_t>& r) {
    HRaz("PRODUITS");
    std::memcpy(TamponHF("PRODUITS"), r.data(), r.size());
    HAjoute("PRODUITS");
  }
};

// The print's check reads the study aside: refused by name with the run's
// status marked, the file's buffer left on the record the caller had read.
TEST_F(EtudeImprimableTest, AStudyWithAnImpossibleValueIsRefusedAndTheBufferKept) {
  std::vector<uint8_t> saine = Etude();
  Fixe(saine, 28, static_cast<uint8_t>(3));
  std::memcpy(&saine[29], "001", 3);
  Stocke(saine);
  std::vector<uint8_t> abimee = Etude();
  Fixe(abimee, kMontant, INFINITY);
  Stocke(abimee);

  const std::string cleSaine = "ESSAI000        AB1234561001";
  const std::string cleAbimee = "ESSAI000        AB1234561002";
  ASSERT_TRUE(LitEnregistrementExact("PRODUITS", "CLEFPROD", cleSaine));
  const std::vector<uint8_t> avant(TamponHF("PRODUITS"), TamponHF("PRODUITS") + kTaille);

  testing::ScriptedHostForTest hote("");
  EXPECT_TRUE(EtudeStockeeImprimable(cleSaine));
  EXPECT_TRUE(EtudeStockeeImprimable("ESSAI000        AB1234561009"));  // no such study
  EXPECT_TRUE(FailedOutputs().empty());
  EXPECT_FALSE(EtudeStockeeImprimable(cleAbimee));
  EXPECT_EQ(hote.Commands(),
            std::vector<std::string>{"ERREUR,L'\xE9tude d'essai ESSAI000 AB1234561002 n'est pas "
                                     "imprim\xE9" "e : la valeur enregistr\xE9" "e pour \xAB montant "
                                     "\xBB est infinie."});
  EXPECT_FALSE(FailedOutputs().empty());
  EXPECT_EQ(std::vector<uint8_t>(TamponHF("PRODUITS"), TamponHF("PRODUITS") + kTaille), avant);
}

// A study's loan, stored beside it under the same dossier and sequence, is
// read by the study's print: an impossible amount there refuses the study;
// another study's loan does not.
TEST_F(EtudeImprimableTest, AnImpossibleAmountInTheStudysLoanRefusesIt) {
  EnregistreValeursEtude("ESSAI001", "d'emprunt d'essai", ValeursEssai);
  Stocke(Etude());
  std::vector<uint8_t> pret = Etude("ESSAI001");
  Fixe(pret, kMontant, -INFINITY);
  Stocke(pret);
  std::vector<uint8_t> autre = Etude();
  std::memcpy(&autre[29], "003", 3);
  Stocke(autre);

  testing::ScriptedHostForTest hote("");
  EXPECT_TRUE(EtudeStockeeImprimable("ESSAI000        AB1234561003"));
  EXPECT_FALSE(EtudeStockeeImprimable("ESSAI000        AB1234561002"));
  EXPECT_EQ(hote.Commands(),
            std::vector<std::string>{"ERREUR,L'\xE9tude d'emprunt d'essai ESSAI001 AB1234561002 "
                                     "n'est pas imprim\xE9" "e : la valeur enregistr\xE9" "e pour "
                                     "\xAB montant \xBB est infinie."});
}

}  // namespace
}  // namespace velmora
