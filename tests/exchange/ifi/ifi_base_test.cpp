#include "exchange/ifi/ifi_base.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>

#include "calc/dossier_fixture.h"
#include "exchange/ifi_selections.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/operations.h"
#include "foundation/database/work_areas.h"

namespace velmora {
namespace {

constexpr const char* kClient = "01000012";
const std::string kPersonneIfi1 = std::string(kClient) + "1";

// A record of one of the asset or liability files, written through its
// common head; `regle` sets the file's own items on the buffer.
struct Actif {
  const char* fichier;
  std::string code = kPersonneIfi1;
  const char* rubrique = "10001";
  const char* numero = "001";
  float montant = 0;
  const char* date = "";
  const char* etat = "";
  const char* exonere = "N";
};

uint8_t* Ajoute(const Actif& a) {
  HRaz(a.fichier);
  uint8_t* b = TamponHF(a.fichier);
  WriteRecordText(b + 0, 9, a.code);
  WriteRecordText(b + 10, 5, a.rubrique);
  WriteRecordText(b + 16, 3, a.numero);
  std::memcpy(b + 20, &a.montant, 4);
  WriteRecordText(b + 59, 1, a.etat);
  WriteRecordText(b + 67, 8, a.date);
  WriteRecordText(b + 80, 1, a.exonere);
  return b;
}
void Enregistre(const char* fichier) { HAjoute(fichier); }
void AjouteSimple(const Actif& a) {
  Ajoute(a);
  Enregistre(a.fichier);
}
void FixeSimple(uint8_t* b, int offset, float v) { std::memcpy(b + offset, &v, 4); }

class IfiBase : public testing::DossierTest {
 protected:
  void SetUp() override {
    DossierTest::SetUp();
    ReinitialiseSelectionsIFI();
    AlloueZonesAssietteIFI();
  }
  void TearDown() override {
    LibereZonesAssietteIFI();
    DossierTest::TearDown();
  }
  static float C(int ligne, int colonne) { return CelluleAssietteIFI(ligne, colonne); }
};

TEST_F(IfiBase, AHouseholdWithoutAssetsHasAZeroTableAndElevenLabels) {
  std::memset(AssietteIFI, 0xFF, kTailleAssietteIFI);
  CalculeAssietteIFI(kPersonneIfi1, 0);
  for (int l = 1; l <= 13; ++l)
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(C(l, c), 0) << l << "," << c;
  EXPECT_EQ(LibelleAssietteIFI(1), "Immobilier d'usage");
  EXPECT_EQ(LibelleAssietteIFI(3), "Foncier non bâti");
  EXPECT_EQ(LibelleAssietteIFI(8), "Ass. Vie (primes périodiques)");
  EXPECT_EQ(LibelleAssietteIFI(11), "Emprunts & dettes");
  EXPECT_EQ(LibelleAssietteIFI(12), "");
}

TEST_F(IfiBase, MainResidenceCountsSeventyPercentFrom2008) {
  struct Cas { const char* date; float attendu; };
  const Cas cas[] = {{"20240615", 70000}, {"20070615", 80000}};
  AjouteSimple({.fichier = "IMMOBUSA", .rubrique = "01001", .montant = 100000});
  for (const auto& c : cas) {
    DateSimulation = c.date;
    CalculeAssietteIFI(kPersonneIfi1, 0);
    EXPECT_FLOAT_EQ(C(1, 1), c.attendu) << c.date;
    EXPECT_FLOAT_EQ(C(1, 4), c.attendu) << c.date;
    EXPECT_FLOAT_EQ(C(13, 4), c.attendu) << c.date;
    EXPECT_FLOAT_EQ(ValeurResidencePrincipaleIFI, 100000);
  }
}

// A home stored at no figure any dossier holds (3e38, 1e13, not a number)
// is left out of the base, as the adviser is warned: the other home stays.
TEST_F(IfiBase, AnAmountBeyondAnyFigureIsLeftOutAsTheWarningSays) {
  DateSimulation = "20240615";
  AjouteSimple({.fichier = "IMMOBUSA", .rubrique = "01002", .numero = "002", .montant = 200000});
  for (const float montant : {3e38f, 1e13f, std::numeric_limits<float>::quiet_NaN()}) {
    SCOPED_TRACE(montant);
    AjouteSimple({.fichier = "IMMOBUSA", .rubrique = "01001", .montant = montant});
    CalculeAssietteIFI(kPersonneIfi1, 0);
    EXPECT_FLOAT_EQ(C(1, 4), 200000);
    EXPECT_FLOAT_EQ(C(13, 4), 200000);
    ASSERT_TRUE(LitEnregistrementExact("IMMOBUSA", "CODCLEF", kPersonneIfi1 + "01001001"));
    HSupprime("IMMOBUSA");
  }
}

TEST_F(IfiBase, AssetsSoldOrDatedAfterTheWorkDateCountNowhere) {
  AjouteSimple({.fichier = "IMMORAPP", .numero = "001", .montant = 1000, .date = "20240616"});
  AjouteSimple({.fichier = "IMMORAPP", .numero = "002", .montant = 200, .etat = "V"});
  AjouteSimple({.fichier = "IMMORAPP", .numero = "003", .montant = 30, .date = ""});
  AjouteSimple({.fichier = "IMMORAPP", .numero = "004", .montant = 4, .date = "20240615"});
  // Another household's asset.
  AjouteSimple({.fichier = "IMMORAPP", .code = "010000131", .montant = 50000});
  CalculeAssietteIFI(kPersonneIfi1, 0);
  EXPECT_FLOAT_EQ(C(2, 1), 34);
  EXPECT_FLOAT_EQ(C(13, 1), 34);
}

TEST_F(IfiBase, SelectionValuesScaleTheValueAndExemptTheirPart) {
  AjouteSimple({.fichier = "IMMORAPP", .rubrique = "10002", .numero = "001", .montant = 300000});
  // An exempt asset (flag "O") whose selection value is its whole amount.
  AjouteSimple({.fichier = "AUTREVAL", .rubrique = "20001", .numero = "001", .montant = 8000,
                .exonere = "O"});
  AjouteSimple({.fichier = "AUTREVAL", .rubrique = "20001", .numero = "002", .montant = 500});
  AffecteValeurSelectionIFI(SelectionsIFI[kIFIImmoRapport], "10002001", 150000);
  AffecteValeurSelectionIFI(SelectionsIFI[kIFIAutres], "20001001", 8000);
  AffecteValeurSelectionIFI(SelectionsIFI[kIFIAutres], "20001002", 500);
  CalculeAssietteIFI(kPersonneIfi1, 0);
  EXPECT_FLOAT_EQ(C(2, 1), 150000);
  EXPECT_FLOAT_EQ(C(2, 3), 0);
  EXPECT_FLOAT_EQ(C(6, 1), 8500);
  EXPECT_FLOAT_EQ(C(6, 3), 8000);
  EXPECT_FLOAT_EQ(C(6, 4), 500);
}

// An asset its selection does not hold was left out of the tax by the
// adviser, and counts 0; real estate, the tax's very base, counts at its own
// value whatever its selection holds.
TEST_F(IfiBase, AnAssetItsSelectionDoesNotHoldCountsOnlyAsRealEstate) {
  struct Cas {
    const char* fichier;
    const char* rubrique;
    int ligne;
    float attendu;
  };
  const Cas cas[] = {
      {"IMMOBUSA", "01002", kLigneIFIImmobilierUsage, 80000},
      {"IMMORAPP", "10002", kLigneIFIImmobilierRapport, 80000},
      {"FONCIER", "03002", kLigneIFIFoncier, 80000},
      {"VALMOBIL", "02001", kLigneIFIValeursMobilieres, 0},
      {"PRIMEUNI", "07001", kLigneIFIPrimeUnique, 0},
      {"LIQUIDIT", "05001", kLigneIFILiquidites, 0},
      {"AUTREVAL", "20001", kLigneIFIValeursDiverses, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.fichier);
    ReinitialiseSelectionsIFI();
    AjouteSimple({.fichier = c.fichier, .rubrique = c.rubrique, .numero = "001", .montant = 80000});
    CalculeAssietteIFI(kPersonneIfi1, 0);
    EXPECT_FLOAT_EQ(C(c.ligne, 1), c.attendu);
    EXPECT_FLOAT_EQ(C(13, 1), c.attendu);
    HLitRecherche(c.fichier, "CODCLEF", kPersonneIfi1);
    ASSERT_FALSE(HEnDehors());
    HSupprime(c.fichier);
  }
  // A real-estate company's shares are real estate; an operating company's
  // are not.
  struct Parts {
    const char* nature;
    int ligne;
    float attendu;
  };
  const Parts parts[] = {{"01007", kLigneIFIImmobilierRapport, 90000}, {"01001", kLigneIFIParticipations, 0}};
  for (const Parts& p : parts) {
    SCOPED_TRACE(p.nature);
    uint8_t* b =
        Ajoute({.fichier = "PARTICIP", .rubrique = "60001", .numero = "001", .montant = 90000});
    WriteRecordText(b + 1469, 5, p.nature);
    Enregistre("PARTICIP");
    CalculeAssietteIFI(kPersonneIfi1, 0);
    EXPECT_FLOAT_EQ(C(p.ligne, 1), p.attendu);
    EXPECT_FLOAT_EQ(C(13, 1), p.attendu);
    HLitRecherche("PARTICIP", "CODCLEF", kPersonneIfi1);
    ASSERT_FALSE(HEnDehors());
    HSupprime("PARTICIP");
  }
}

// Only what the household still holds counts: a gift row on its second asset
// is found although the first has none, and another household's gift takes
// nothing from an asset of the same number.
TEST_F(IfiBase, WhatWasGivenOfAnAssetIsNotCounted) {
  AjouteSimple({.fichier = "VALMOBIL", .rubrique = "04001", .numero = "001", .montant = 1000});
  AjouteSimple({.fichier = "VALMOBIL", .rubrique = "04001", .numero = "002", .montant = 5000});
  AffecteValeurSelectionIFI(SelectionsIFI[kIFIValMob], "04001001", 1000);
  AffecteValeurSelectionIFI(SelectionsIFI[kIFIValMob], "04001002", 5000);
  // Gifts added in turn: another household's first, then this one's.
  struct Cas {
    const char* donateur;
    float attendu;
  };
  const Cas cas[] = {{"010000131", 1000 + 5000}, {"010000121", 1000 + 5000 - 2000}};
  for (const auto& c : cas) {
    HRaz("BIENSDON");
    EcritTexteItemHF("BIENSDON", 1, std::string(c.donateur) + "0001");
    EcritTexteItemHF("BIENSDON", 2, "001");
    EcritTexteItemHF("BIENSDON", 3, std::string(c.donateur) + "04001002");
    EcritReelItemHF("BIENSDON", 9, 2000);
    HAjoute("BIENSDON");
    CalculeAssietteIFI(kPersonneIfi1, 0);
    EXPECT_FLOAT_EQ(C(4, 1), c.attendu) << c.donateur;
  }
}

// Each file's assets are looked up in their own category's selection, never
// in another's that shares a number with a row of the table.
TEST_F(IfiBase, EachFileReadsItsOwnSelection) {
  struct Cas {
    const char* fichier;
    const char* rubrique;
    CategorieIFI categorie;
    int ligne;
  };
  const Cas cas[] = {
      {"FONCIER", "03002", kIFIFoncier, kLigneIFIFoncier},
      {"VALMOBIL", "02001", kIFIValMob, kLigneIFIValeursMobilieres},
      {"PRIMEUNI", "07001", kIFIPrimeUnique, kLigneIFIPrimeUnique},
      {"LIQUIDIT", "05001", kIFILiquidites, kLigneIFILiquidites},
      {"AUTREVAL", "20001", kIFIAutres, kLigneIFIValeursDiverses},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.fichier);
    ReinitialiseSelectionsIFI();
    AjouteSimple({.fichier = c.fichier, .rubrique = c.rubrique, .numero = "001", .montant = 80000});
    // The same code in every other selection, at another value.
    for (int k = 0; k < kNbCategoriesIFI; ++k)
      AffecteValeurSelectionIFI(SelectionsIFI[static_cast<size_t>(k)],
                                std::string(c.rubrique) + "001", k == c.categorie ? 20000 : 60000);
    CalculeAssietteIFI(kPersonneIfi1, 0);
    EXPECT_FLOAT_EQ(C(c.ligne, 1), 20000);
    EXPECT_FLOAT_EQ(C(13, 1), 20000);
    HLitRecherche(c.fichier, "CODCLEF", kPersonneIfi1);
    ASSERT_FALSE(HEnDehors());
    HSupprime(c.fichier);
  }
}

TEST_F(IfiBase, RealEstateCompanySharesCountAsRentalProperty) {
  uint8_t* b = Ajoute({.fichier = "PARTICIP", .rubrique = "60001", .numero = "001", .montant = 90000});
  WriteRecordText(b + 1469, 5, "01007");
  Enregistre("PARTICIP");
  b = Ajoute({.fichier = "PARTICIP", .rubrique = "60001", .numero = "002", .montant = 5000});
  WriteRecordText(b + 1469, 5, "01007");
  WriteRecordText(b + 211, 1, "O");
  Enregistre("PARTICIP");
  AffecteValeurSelectionIFI(SelectionsIFI[kIFIParticip], "60001002", 5000);
  CalculeAssietteIFI(kPersonneIfi1, 0);
  EXPECT_FLOAT_EQ(C(2, 1), 90000);
  EXPECT_FLOAT_EQ(C(9, 1), 5000);
}

TEST_F(IfiBase, CommittedSharesAreExemptInMemoryOnly) {
  uint8_t* b = Ajoute({.fichier = "PARTICIP", .rubrique = "60001", .numero = "001", .montant = 40000});
  WriteRecordText(b + 1469, 5, "01001");
  WriteRecordText(b + 1620, 1, "o");  // a commitment, in lower case
  Enregistre("PARTICIP");
  // Not committed: three quarters of the committed quantities' share.
  b = Ajoute({.fichier = "PARTICIP", .rubrique = "60001", .numero = "002", .montant = 10000});
  WriteRecordText(b + 1469, 5, "01001");
  FixeSimple(b, 55, 100);
  FixeSimple(b, 639, 20);
  FixeSimple(b, 645, 40);
  Enregistre("PARTICIP");
  AffecteValeurSelectionIFI(SelectionsIFI[kIFIParticip], "60001001", 40000);
  AffecteValeurSelectionIFI(SelectionsIFI[kIFIParticip], "60001002", 10000);
  CalculeAssietteIFI(kPersonneIfi1, 0);
  EXPECT_FLOAT_EQ(C(9, 1), 50000);
  EXPECT_FLOAT_EQ(C(9, 3), 40000 + 0.2f * 10000 * 0.75f + 0.4f * 10000 * 0.75f);
  HLitRecherche("PARTICIP", "CODCLEF", kPersonneIfi1 + "60001001");
  ASSERT_FALSE(HEnDehors());
  EXPECT_EQ(ReadRecordText(TamponHF("PARTICIP") + 80, 1), "N");
}

TEST_F(IfiBase, ManagedCashIsExemptForThreeQuartersUpToItsValue) {
  uint8_t* b = Ajoute({.fichier = "LIQUIDIT", .rubrique = "05018", .numero = "001", .montant = 20000,
                       .exonere = "O"});
  FixeSimple(b, 312, 50000);  // lowered to the value
  Enregistre("LIQUIDIT");
  AffecteValeurSelectionIFI(SelectionsIFI[kIFILiquidites], "05018001", 20000);
  CalculeAssietteIFI(kPersonneIfi1, 0);
  EXPECT_FLOAT_EQ(C(5, 1), 20000);
  EXPECT_FLOAT_EQ(C(5, 3), 15000);  // the stored flag "O" is not taken
  HLitRecherche("LIQUIDIT", "CODCLEF", kPersonneIfi1 + "05018001");
  ASSERT_FALSE(HEnDehors());
  EXPECT_EQ(ReadRecordText(TamponHF("LIQUIDIT") + 80, 1), "O");
  float gere;
  std::memcpy(&gere, TamponHF("LIQUIDIT") + 312, 4);
  EXPECT_EQ(gere, 50000);
}

TEST_F(IfiBase, RuralLeasesAreExemptUnderTheDonationCeiling) {
  DateSimulation = "20200615";
  uint8_t* b = Ajoute({.fichier = "FONCIER", .rubrique = "03002", .numero = "001", .montant = 400000});
  WriteRecordText(b + 90, 1, "O");
  Enregistre("FONCIER");
  b = Ajoute({.fichier = "FONCIER", .rubrique = "03003", .numero = "002", .montant = 1000});
  WriteRecordText(b + 90, 1, "O");
  Enregistre("FONCIER");
  CalculeAssietteIFI(kPersonneIfi1, 0);
  EXPECT_FLOAT_EQ(C(3, 1), 401000);
  // 0.75 x 300 000 + 0.5 x 100 000, then 0.75 x 1 000.
  EXPECT_FLOAT_EQ(C(3, 3), 275000 + 750);

  // The projections scale the leases: half of them stays under the ceiling.
  struct Cas { const char* table; double facteur; float attendu; };
  const Cas cas[] = {{"FONCIER", 0.5, 0.75f * 200000 + 0.75f * 500}, {"IMMOBUSA", 1, 0}};
  for (const auto& c : cas) {
    std::memset(AssietteIFI, 0, kTailleAssietteIFI);
    CumuleTableIFI(c.table, kPersonneIfi1, 3, 3, c.facteur);
    EXPECT_FLOAT_EQ(C(3, 3), c.attendu) << c.table;
  }
}

TEST_F(IfiBase, LoansOfTheMainResidenceAreCappedAtSeventyPercentOfIt) {
  auto pret = [](float capital) {
    uint8_t* b = Ajoute({.fichier = "EMPRUNTS", .rubrique = "54999", .numero = "001"});
    FixeSimple(b, 80, capital);  // capital still owed, as entered
    WriteRecordText(b + 104, 8, "IMMOBUSA");
    WriteRecordText(b + 113, 17, kPersonneIfi1 + "01001001");
    Enregistre("EMPRUNTS");
  };
  pret(100000);
  CalculeAssietteIFI(kPersonneIfi1, 0);
  EXPECT_FLOAT_EQ(C(11, 2), 0);  // no main residence

  AjouteSimple({.fichier = "IMMOBUSA", .rubrique = "01001", .montant = 100000});
  CalculeAssietteIFI(kPersonneIfi1, 0);
  EXPECT_FLOAT_EQ(C(11, 2), 70000);
  EXPECT_FLOAT_EQ(DettesResidencePrincipaleIFI, 70000);
  EXPECT_FLOAT_EQ(C(13, 4), 0);
}

TEST_F(IfiBase, OtherLiabilitiesAndTheirExclusions) {
  uint8_t* b = Ajoute({.fichier = "EMPRUNTS", .rubrique = "54999", .numero = "001"});
  FixeSimple(b, 80, 12000);
  Enregistre("EMPRUNTS");
  b = Ajoute({.fichier = "EMPRUNTS", .rubrique = "54999", .numero = "002"});
  FixeSimple(b, 80, 99);
  WriteRecordText(b + 139, 1, "O");  // excluded
  Enregistre("EMPRUNTS");
  AjouteSimple({.fichier = "DETTES", .rubrique = "55001", .numero = "001", .montant = 3000});
  b = Ajoute({.fichier = "DETTES", .rubrique = "55001", .numero = "002", .montant = 77});
  WriteRecordText(b + 125, 1, "o");
  Enregistre("DETTES");
  AjouteSimple({.fichier = "IMPOTS", .rubrique = "51003", .numero = "001", .montant = 1500});
  AjouteSimple({.fichier = "IMPOTS", .rubrique = "51004", .numero = "001", .montant = 9});
  b = Ajoute({.fichier = "REVENUS", .rubrique = "40007", .numero = "001", .montant = 1});
  FixeSimple(b, 122, 2500);
  Enregistre("REVENUS");
  AjouteSimple({.fichier = "REVENUS", .rubrique = "40001", .numero = "001", .montant = 700});
  CalculeAssietteIFI(kPersonneIfi1, 0);
  EXPECT_FLOAT_EQ(C(11, 2), 15000);
  EXPECT_FLOAT_EQ(C(10, 2), 1500);
  EXPECT_FLOAT_EQ(C(4, 1), 2500);
  EXPECT_FLOAT_EQ(C(13, 2), 16500);
  EXPECT_FLOAT_EQ(C(13, 4), 2500 - 16500);
}

// An in-fine loan of 120 000 over ten years is deducted for its amount less a
// tenth per full year since it was paid out (CGI 974 II), the year begun not
// counted, whatever capital it still owes; at the end of 1 January of the
// work year (2024) or of the day given.
TEST_F(IfiBase, AnInFineLoanLosesATenthOfItsAmountPerFullYearElapsed) {
  const struct {
    const char* debut;
    const char* dateDettes;
    float du;
  } cas[] = {
      {"20200101", "", 72000},          // four full years
      {"20200101", "20241231", 60000},  // five at the end of 31 December
      {"20200101", "20240630", 72000},  // the fifth begun
      {"20200701", "", 84000},          // three full years and a half: three
      {"20200701", "20241231", 72000},
      {"20130101", "", 0},              // past its term
  };
  for (const auto& c : cas) {
    SupprimeParPrefixe("EMPRUNTS", "CODCLEF", kClient);
    uint8_t* b = Ajoute({.fichier = "EMPRUNTS", .rubrique = "54002", .numero = "001",
                         .date = c.debut});
    FixeSimple(b, 84, 120000);  // amount
    FixeSimple(b, 92, 3.5f);    // rate, percent
    const int16_t ans = 10;
    std::memcpy(b + 96, &ans, 2);
    WriteRecordText(b + 98, 5, "32001");  // monthly
    FixeSimple(b, 2408, 0.4f);            // insurance rate
    Enregistre("EMPRUNTS");
    CalculeAssietteIFI(kPersonneIfi1, 0, c.dateDettes);
    EXPECT_FLOAT_EQ(C(11, 2), c.du) << c.debut << " " << c.dateDettes;
  }
  HLitRecherche("EMPRUNTS", "CODCLEF", kPersonneIfi1 + "54002001");
  ASSERT_FALSE(HEnDehors());
  float taux;
  std::memcpy(&taux, TamponHF("EMPRUNTS") + 92, 4);
  EXPECT_EQ(taux, 3.5f);
}

// A review computes the base several times over the same loans: each one is
// still owed at its terms as they stand and at the work date of the moment.
TEST_F(IfiBase, ALoanIsOwedAtItsCurrentTermsAndWorkDateEveryTime) {
  const auto fixe = [](float montant) {
    uint8_t* b = TamponHF("EMPRUNTS");
    FixeSimple(b, 84, montant);
    const int16_t ans = 10;
    std::memcpy(b + 96, &ans, 2);
    WriteRecordText(b + 98, 5, "32001");  // monthly, no interest
  };
  Ajoute({.fichier = "EMPRUNTS", .rubrique = "54001", .numero = "001", .date = "20200101"});
  fixe(120000);
  Enregistre("EMPRUNTS");
  const struct {
    const char* dateTravail;
    float montant;  // the loan as stored before the computation
    float du;       // owed on 1 January of the work year
  } cas[] = {
      {"20240615", 120000, 72000},  // 48 of 120 instalments repaid
      {"20240615", 120000, 72000},  // the same again
      {"20240615", 60000, 36000},   // the loan changed in the store
      {"20250615", 60000, 30000},   // a year later
      {"20240615", 60000, 36000},   // back to the first date
  };
  for (const auto& c : cas) {
    DateSimulation = c.dateTravail;
    ASSERT_TRUE(LitEnregistrementExact("EMPRUNTS", "CODCLEF", kPersonneIfi1 + "54001001"));
    fixe(c.montant);
    HModifie("EMPRUNTS");
    CalculeAssietteIFI(kPersonneIfi1, 0);
    EXPECT_FLOAT_EQ(C(11, 2), c.du) << c.dateTravail << " " << c.montant;
  }
}

TEST_F(IfiBase, LiabilitiesAboveSixtyPercentOfLargeAssetsAreCapped) {
  struct Cas { float actif; const char* libelle; float reintegration; };
  const Cas cas[] = {{6000000, "Plafonnement passif", 200000}, {5000000, "", 0}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.actif);
    HRaz("AUTREVAL");
    HLitRecherche("AUTREVAL", "CODCLEF", kPersonneIfi1);
    if (!HEnDehors()) HSupprime("AUTREVAL");
    HLitRecherche("DETTES", "CODCLEF", kPersonneIfi1);
    if (!HEnDehors()) HSupprime("DETTES");
    AjouteSimple({.fichier = "AUTREVAL", .rubrique = "20001", .montant = c.actif});
    ReinitialiseSelectionsIFI();
    AffecteValeurSelectionIFI(SelectionsIFI[kIFIAutres], "20001001", c.actif);
    AjouteSimple({.fichier = "DETTES", .rubrique = "55001", .montant = 4000000});
    CalculeAssietteIFI(kPersonneIfi1, 0);
    EXPECT_EQ(LibelleAssietteIFI(12), c.libelle);
    EXPECT_FLOAT_EQ(C(12, 1), c.reintegration);
    EXPECT_FLOAT_EQ(C(13, 4), c.actif - 4000000 + c.reintegration);
  }
}

TEST_F(IfiBase, TheHouseholdAmountOfItsFileIsALiabilityOfOtherAssets) {
  HRaz("CLIPART");
  EcritTexteItemHF("CLIPART", 1, kPersonneIfi1);
  float montant = 2500;
  std::memcpy(TamponHF("CLIPART") + 1130, &montant, 4);
  HAjoute("CLIPART");
  CalculeAssietteIFI(kPersonneIfi1, 0);
  EXPECT_FLOAT_EQ(C(6, 2), 2500);
  EXPECT_FLOAT_EQ(C(13, 4), -2500);
}

TEST_F(IfiBase, NothingHappensWithoutTheSharedTable) {
  LibereZonesAssietteIFI();
  AjouteSimple({.fichier = "IMMOBUSA", .rubrique = "01001", .montant = 100000});
  CalculeAssietteIFI(kPersonneIfi1, 0);
  EXPECT_EQ(CelluleAssietteIFI(1, 1), 0);
}

// The wealth tax counted furniture at 5 % of the other assets; the IFI
// counts real estate alone.
TEST(ForfaitMobilierFortune, FivePercentUpTo2017NoneFrom2018) {
  struct Cas {
    int annee;
    double taux;
  };
  for (const Cas& c : {Cas{2010, 0.05}, Cas{2017, 0.05}, Cas{2018, 0}, Cas{2026, 0}})
    EXPECT_EQ(TauxForfaitMobilierFortune(c.annee), c.taux) << c.annee;
}

}  // namespace
}  // namespace velmora
