#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/database/catalogue.h"
#include "foundation/database/database_fixture.h"
#include "foundation/database/fixtures.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "platform/clock.h"
#include "foundation/database/operations.h"
#include "foundation/database/records.h"
#include "simulations/print_rows_support.h"
#include "simulations/products/capital_products_rows.h"

namespace velmora {
namespace {

// Two age bands of a death tariff, in per cent of the capital.
constexpr const char* kTarifCapitaux =
    "name TAUX = 2 AGEMIN = 5 AGEMAX = 6 MONTANTMIN = 7 MONTANTMAX = 8\n"
    "name PRODUIT = 9 ASSUREUR = 10 FORMULE = 11\n"
    "record\n  ASSUREUR = ASSUREUR TEST\n  PRODUIT = DC TEM\n  FORMULE = P01\n"
    "  AGEMIN = 018\n  AGEMAX = 040\n  MONTANTMIN = 0\n  MONTANTMAX = 999999999\n  TAUX = 0.12\n"
    "record\n  ASSUREUR = ASSUREUR TEST\n  PRODUIT = DC TEM\n  FORMULE = P01\n"
    "  AGEMIN = 041\n  AGEMAX = 099\n  MONTANTMIN = 0\n  MONTANTMAX = 999999999\n  TAUX = 0.2\n";

class ProduitsCapital : public BaseHFTest {
 protected:
  void SetUp() override {
    BaseHFTest::SetUp();
    SetTestClock({2024, 3, 1});
    ReinitialiseDateSimulation();
    std::string erreur;
    ASSERT_TRUE(ChargeFixture("TARIF", kTarifCapitaux, &erreur)) << erreur;
  }
  void TearDown() override {
    ReinitialiseDateSimulation();
    UseRealClock();
    BaseHFTest::TearDown();
  }
};

// The stored record of a premium member: 10 000, 2 % fees, 3 %, exempt.
RSimPrimeUnique PrimeStockee(int duree) {
  RSimPrimeUnique r{};
  r.Dossier.Set("010000011");
  r.Libelle.Set("Capital, terme");
  r.SetDuree(static_cast<int16_t>(duree));
  r.Prime.Set(10000);
  r.TauxFrais.Set(0.02f);
  r.TauxRendement.Set(0.03f);
  r.ExonerationPS.Set("O");
  r.AssureurProduit.Set("ASSUREUR TEST       DC TEMP01");
  return r;
}

TravailProduitCapital Travail(ProduitCapital p, const RSimPrimeUnique& r) {
  TravailProduitCapital w;
  w.produit = p;
  const auto* o = reinterpret_cast<const uint8_t*>(&r);
  w.stocke.assign(o, o + sizeof r);
  w.age0 = 40;
  w.dossier = "010000011";
  return w;
}

std::vector<std::string> Textes(const std::vector<LigneProduit>& lignes, const std::string& code) {
  std::vector<std::string> t;
  for (const LigneProduit& l : lignes)
    if (l.code == code) t.push_back(std::to_string(l.numero) + "|" + l.texte);
  return t;
}

TEST_F(ProduitsCapital, ASinglePremiumCapitalExitHandCase) {
  TravailProduitCapital w = Travail(ProduitCapital::SortieCapitalPU, PrimeStockee(2));
  std::vector<LigneProduit> lignes;
  ASSERT_TRUE(LignesEnteteProduitCapital(w, 1, "OOOOOOO", lignes, nullptr));
  ASSERT_TRUE(LignesParametresProduitCapital(w, lignes, nullptr));
  ASSERT_TRUE(LignesEvolutionProduitCapital(w, lignes, nullptr));
  EXPECT_EQ(Textes(lignes, "IWTYPIMP"),
            std::vector<std::string>{"0|IMPPUCT,1,O,O,O,O,O,O,O"});
  EXPECT_TRUE(Textes(lignes, "IWCTXPRODUIT").empty());
  const std::vector<std::string> evolution = {
      "1|40,294.00,294.00,10094.00,10094.00",
      "2|41,302.82,302.82,10396.82,10396.82",
  };
  EXPECT_EQ(Textes(lignes, "IWEVOL1PUCT"), evolution);
  const std::vector<std::string> parametres = {
      "1|010000011,Capital  terme", "2|010000011,2",       "3|010000011,0.00000",
      "4|010000011,10000",          "5|010000011,10397",   "6|010000011,0.02000",
      "7|010000011,0.03000",        "8|010000011,0.03000", "20|010000011,O",
  };
  EXPECT_EQ(Textes(lignes, "IWPARAMPUCT"), parametres);
  EXPECT_NEAR(w.enregistrement.Capital.Get(), 10396.82, 0.005);

  TravailProduitCapital un = Travail(ProduitCapital::SortieCapitalPU, PrimeStockee(1));
  std::vector<LigneProduit> l1;
  ASSERT_TRUE(LignesEnteteProduitCapital(un, 1, "O", l1, nullptr));
  ASSERT_TRUE(LignesEvolutionProduitCapital(un, l1, nullptr));
  EXPECT_EQ(Textes(l1, "IWEVOL1PUCT").size(), 1u);
  EXPECT_EQ(Textes(l1, "IWTYPIMP"), std::vector<std::string>{"0|IMPPUCT,1,O"});
}

TEST_F(ProduitsCapital, TheYieldCellHoldsTheNetYieldUnlessExempt) {
  struct Cas { const char* exoneration; const char* attendu; };
  const Cas cas[] = {{"O", "010000011,0.03000"}, {"N", "010000011,0.03000,0.0248400"}};
  for (const auto& k : cas) {
    RSimPrimeUnique r = PrimeStockee(3);
    r.ExonerationPS.Set(k.exoneration);
    TravailProduitCapital w = Travail(ProduitCapital::SortieCapitalPP, r);
    std::vector<LigneProduit> lignes;
    ASSERT_TRUE(LignesEnteteProduitCapital(w, 1, "OO", lignes, nullptr));
    ASSERT_TRUE(LignesParametresProduitCapital(w, lignes, nullptr));
    bool vu = false;
    for (const LigneProduit& l : lignes)
      if (l.code == "IWPARAMPPCT" && l.numero == 8) {
        EXPECT_EQ(l.texte, k.attendu) << k.exoneration;
        vu = true;
      }
    EXPECT_TRUE(vu) << k.exoneration;
  }
}

TEST_F(ProduitsCapital, TheFirstYearFeeRateCountsOnlyFromAHalfPercent) {
  struct Cas { float premiere; double attendu; };
  const Cas cas[] = {{0.004f, 0.02f}, {0.005f, 0.02f}, {0.006f, 0.006f}, {0, 0.02f}};
  for (const auto& k : cas) {
    RSimPrimeUnique r = PrimeStockee(2);
    r.TauxFraisPremiereAnnee.Set(k.premiere);
    EXPECT_NEAR(TauxFraisAnnee1(r), k.attendu, 1e-9) << k.premiere;
  }
}

TEST_F(ProduitsCapital, PeriodicPremiumsGrowAndTheHeaderSaysTheContract) {
  RSimPrimeUnique r = PrimeStockee(2);
  r.Prime.Set(1000);
  r.TauxProgressionPrime.Set(0.1f);
  r.TauxFraisPremiereAnnee.Set(0.04f);
  r.Option = 1;
  r.OptionFiscalePP = 3;
  TravailProduitCapital w = Travail(ProduitCapital::SortieCapitalPP, r);
  std::vector<LigneProduit> lignes;
  ASSERT_TRUE(LignesEnteteProduitCapital(w, 2, "OOO", lignes, nullptr));
  ASSERT_TRUE(LignesEvolutionProduitCapital(w, lignes, nullptr));
  EXPECT_EQ(Textes(lignes, "IWCTXPRODUIT"), std::vector<std::string>{"0|O,O,3"});
  // Year 1: 960 invested after 4 % fees; year 2: 1 100 less 2 %, on 988.80.
  const std::vector<std::string> evolution = {
      "1|40,1000.00,1000.00,40.00,960.00,988.80,988.80",
      "2|41,1100.00,1100.00,22.00,1078.00,2128.80,2128.80",
  };
  EXPECT_EQ(Textes(lignes, "IWEVOL1PPCT"), evolution);
}

TEST_F(ProduitsCapital, AWholeLifeCapitalOfZeroIsTheEndValueOverTheRevaluation) {
  RSimPrimeUnique r = PrimeStockee(3);
  r.TauxRevalorisation.Set(0.02f);
  TravailProduitCapital w = Travail(ProduitCapital::VieEntierePU, r);
  std::vector<LigneProduit> lignes;
  ASSERT_TRUE(LignesEnteteProduitCapital(w, 1, "OO", lignes, nullptr));
  ASSERT_TRUE(LignesParametresProduitCapital(w, lignes, nullptr));
  // 9 800 grown at 3 % for four years, brought back over three years at 2 %.
  const double fin = 9800 * std::pow(1.03, 4);
  const double capital = fin / std::pow(1.02, 3);
  EXPECT_NEAR(w.enregistrement.Capital.Get(), capital, 0.05);
  EXPECT_NEAR(w.table[1][3], capital, 0.05);
  EXPECT_NEAR(w.table[4][3], fin, 0.05);
  EXPECT_EQ(w.table[4][4], 0);
  EXPECT_EQ(Textes(lignes, "IWCTXPRODUIT"), std::vector<std::string>{"0|O,N"});
  ASSERT_TRUE(LignesEvolutionProduitCapital(w, lignes, nullptr));
  EXPECT_EQ(Textes(lignes, "IWEVOL1PUVE").size(), 4u);  // n + 1 rows
}

TEST_F(ProduitsCapital, PeriodicWholeLifePrintsItsStoredFiguresAndTheRiskOnTheGap) {
  RSimPrimeUnique r = PrimeStockee(2);
  r.Prime.Set(1000);
  r.Capital.Set(5000);
  r.Option = 1;
  TravailProduitCapital w = Travail(ProduitCapital::VieEntierePP, r);
  std::vector<LigneProduit> lignes;
  ASSERT_TRUE(LignesEnteteProduitCapital(w, 1, "O", lignes, nullptr));
  ASSERT_TRUE(LignesParametresProduitCapital(w, lignes, nullptr));
  ASSERT_TRUE(LignesEvolutionProduitCapital(w, lignes, nullptr));
  const std::vector<std::string> parametres = {
      "1|010000011,Capital  terme", "2|010000011,2",
      "3|010000011,0.00000",        "4|010000011,1000",
      "5|010000011,5000",           "6|010000011,0.02000",
      "7|010000011,0.00000",        "8|010000011,0.03000",
      "9|010000011,0.00000",        "10|010000011,O",
      "11|010000011,ASSUREUR TEST       DC TEMP01",
  };
  EXPECT_EQ(Textes(lignes, "IWPARAMPPVE"), parametres);
  // The tariff of age 40 (0.12 %) on the capital at risk 5 000 - 1 009.40.
  const std::vector<std::string> evolution = Textes(lignes, "IWEVOL1PPVE");
  ASSERT_EQ(evolution.size(), 3u);
  EXPECT_EQ(evolution[0], "1|40,1000.00,1000.00,980.00,1009.40,5000.00,3990.60,0.1200,4.79");
  EXPECT_EQ(evolution[2].substr(0, 5), "3|42,");
}

TEST_F(ProduitsCapital, TheSelfFinancedWholeLifeParametersCutTheInsurerCell) {
  RSimPrimeUnique r = PrimeStockee(2);
  r.Capital.Set(20000);
  r.ExonerationPS.Set("N");
  TravailProduitCapital w = Travail(ProduitCapital::VieEntiereAutofinancee, r);
  w.dossier = "0100000111";  // a longer prefix leaves less of the insurer
  std::vector<LigneProduit> lignes;
  ASSERT_TRUE(LignesParametresProduitCapital(w, lignes, nullptr));
  const std::vector<std::string> t = Textes(lignes, "IWPARAMPUVU");
  ASSERT_EQ(t.size(), 9u);
  EXPECT_EQ(t[7], "8|0100000111,N");
  EXPECT_EQ(t[8], "9|0100000111,ASSUREUR TEST       DC TEMP0");
  // Item 5 is the account at the end, computed before printing.
  EXPECT_EQ(t[4], "5|0100000111," + FormateReel(1, 0, w.enregistrement.Capital.Get()));
  // 9 800 at 3 % less 17.2 % of levies, less the risk premium each year on
  // 20 000 less the account (0.12 % at 40, 0.2 % after).
  EXPECT_NEAR(w.enregistrement.Capital.Get(), 10497.13, 0.05);
}

TEST_F(ProduitsCapital, TheSelfFinancedPremiumSearchStopsUnderOneEuro) {
  // No yield, no revaluation, 10 % fees: the account falls each year by
  // the risk premium, so no premium reaches the capital and the search
  // closes on it.
  RSimPrimeUnique r = PrimeStockee(5);
  r.TauxRendement.Set(0);
  r.TauxFrais.Set(0.1f);
  r.Capital.Set(100000);
  r.ModeCalcul = 2;
  TravailProduitCapital w = Travail(ProduitCapital::VieEntiereAutofinancee, r);
  std::vector<LigneProduit> lignes;
  ASSERT_TRUE(LignesEnteteProduitCapital(w, 1, "O", lignes, nullptr));
  ASSERT_TRUE(LignesEvolutionProduitCapital(w, lignes, nullptr));
  EXPECT_GT(w.enregistrement.Prime.Get(), 99999);
  EXPECT_LE(w.enregistrement.Prime.Get(), 100000);
  // Risk premiums at 0.12 % to age 40, then 0.2 %, on the capital at risk.
  EXPECT_NEAR(w.table[1][5], (100000 - w.table[1][2]) * 0.0012, 0.01);
  EXPECT_NEAR(w.table[1][6], w.table[1][2] - w.table[1][5], 1e-3);
  EXPECT_LT(w.table[6][6], w.table[5][6]);
  EXPECT_EQ(Textes(lignes, "IWEVOL1PUVU").size(), 6u);
}

TEST_F(ProduitsCapital, TheDeathCoverPremiumsComeFromTheTariff) {
  RSimCapitalDeces r{};
  r.Libelle.Set("Décès, 3 ans");
  r.Assureur.Set("ASSUREUR TEST");
  r.CodeProduit.Set("DC TEM");
  r.CodeGarantie.Set("P01");
  r.SetAgeDepart(39);
  r.SetDuree(3);
  for (int i = 0; i < 3; ++i) r.Capitaux[i].Set(100000);
  TravailProduitCapital w;
  w.produit = ProduitCapital::CapitalDeces;
  const auto* o = reinterpret_cast<const uint8_t*>(&r);
  w.stocke.assign(o, o + sizeof r);
  w.dossier = "010000011";
  std::vector<LigneProduit> lignes;
  ASSERT_TRUE(LignesEnteteProduitCapital(w, 1, "OOOOO", lignes, nullptr));
  ASSERT_TRUE(LignesParametresProduitCapital(w, lignes, nullptr));
  ASSERT_TRUE(LignesEvolutionProduitCapital(w, lignes, nullptr));
  const std::vector<std::string> evolution = {
      "1|39,100000,120,120", "2|40,100000,120,240", "3|41,100000,200,440"};
  EXPECT_EQ(Textes(lignes, "IWEVOLKDECES"), evolution);
  const std::vector<std::string> parametres = {
      "1|010000011,Décès  3 ans", "2|010000011,3", "3|010000011,ASSUREUR TEST",
      "4|010000011,P01"};
  EXPECT_EQ(Textes(lignes, "IWPARAMCAPDC"), parametres);
  EXPECT_EQ(Textes(lignes, "IWTYPIMP"), std::vector<std::string>{"0|IMPKDECES,1,O,O,O,O,O"});
}

TEST_F(ProduitsCapital, ADurationBeyondTheTablesRoomIsRefusedWithoutRows) {
  struct Cas { ProduitCapital p; int duree; bool admis; };
  const Cas cas[] = {
      {ProduitCapital::SortieCapitalPU, 99, true},  {ProduitCapital::SortieCapitalPU, 100, false},
      {ProduitCapital::VieEntierePP, 98, true},     {ProduitCapital::VieEntierePP, 99, false},
      {ProduitCapital::VieEntierePU, -1, false},    {ProduitCapital::CapitalDeces, 61, false},
      {ProduitCapital::CapitalDeces, 60, true},
  };
  for (const auto& k : cas) {
    TravailProduitCapital w;
    if (k.p == ProduitCapital::CapitalDeces) {
      RSimCapitalDeces r{};
      r.SetDuree(k.duree);
      w = Travail(k.p, PrimeStockee(0));
      const auto* o = reinterpret_cast<const uint8_t*>(&r);
      w.stocke.assign(o, o + sizeof r);
    } else {
      w = Travail(k.p, PrimeStockee(k.duree));
    }
    std::vector<LigneProduit> lignes;
    std::string message;
    EXPECT_EQ(LignesEnteteProduitCapital(w, 1, "O", lignes, &message), k.admis) << k.duree;
    EXPECT_EQ(lignes.empty(), !k.admis) << k.duree;
    EXPECT_EQ(message.empty(), k.admis) << k.duree;
  }
}

TEST_F(ProduitsCapital, NoCopiesWritesNoHeaderRows) {
  TravailProduitCapital w = Travail(ProduitCapital::SortieCapitalPU, PrimeStockee(2));
  std::vector<LigneProduit> lignes;
  ASSERT_TRUE(LignesEnteteProduitCapital(w, 0, "OO", lignes, nullptr));
  EXPECT_TRUE(lignes.empty());
  ASSERT_TRUE(LignesEvolutionProduitCapital(w, lignes, nullptr));
  EXPECT_EQ(lignes.size(), 2u);  // the work record was still loaded
}

TEST_F(ProduitsCapital, AStoredSimulationPrintsUnderItsJobKey) {
  std::string erreur;
  ASSERT_TRUE(ChargeFixture(
      "CLIENT", "record\n  1 = 01\n  2 = 000001\n  3 = 1\n  15 = 19790115\n", &erreur))
      << erreur;
  // A capital exit stored under its key; the caller stands on another record.
  const RSimPrimeUnique r = PrimeStockee(2);
  HRaz("PRODUITS");
  std::memcpy(&RProduits, &r, sizeof r);
  RProduits.Type.Set("PUCAPTER");
  RProduits.SousCode.Set(std::string(8, ' '));
  RProduits.Sequence.Set("001");
  HAjoute("PRODUITS");
  HRaz("PRODUITS");
  RProduits.Type.Set("AUTRE");
  RProduits.Dossier.Set("010000011");
  RProduits.Sequence.Set("001");
  HAjoute("PRODUITS");
  HLitRecherche("PRODUITS", "CLEFPROD", "AUTRE");
  ASSERT_FALSE(HEnDehors());

  TravailProduitCapital w;
  EXPECT_FALSE(ChargeTravailProduitCapital(ProduitCapital::SortieCapitalPU, "", w));
  EXPECT_FALSE(ChargeTravailProduitCapital(ProduitCapital::SortieCapitalPU, "PUCAPTEX", w));
  ASSERT_TRUE(ChargeTravailProduitCapital(ProduitCapital::SortieCapitalPU,
                                          "PUCAPTER        010000011", w));
  EXPECT_EQ(RProduits.Type.Get(), "AUTRE");
  EXPECT_EQ(w.dossier, "010000011");
  EXPECT_EQ(w.age0, 45);
  std::vector<LigneProduit> lignes;
  ASSERT_TRUE(LignesEnteteProduitCapital(w, 1, "OOOOOOO", lignes, nullptr));
  ASSERT_TRUE(LignesEvolutionProduitCapital(w, lignes, nullptr));
  EcritLignesProduit("CLE47", lignes);
  const std::vector<std::string> attendu = {
      "IWEVOL1PUCT|00001||45,294.00,294.00,10094.00,10094.00",
      "IWEVOL1PUCT|00002||46,302.82,302.82,10396.82,10396.82",
      "IWTYPIMP|||IMPPUCT,1,O,O,O,O,O,O,O",
  };
  EXPECT_EQ(testing::LignesInterfa("CLE47"), attendu);
}

}  // namespace
}  // namespace velmora
