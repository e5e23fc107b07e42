#include "simulations/disposal/shareholding_store.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/scripted_host_support.h"
#include "foundation/database/catalogue.h"
#include "simulations/disposal/holdings_fixture.h"

namespace velmora {
namespace {

using testing::HoldingsTest;
using testing::kFoyerParts;

const std::string kCle1 = kFoyerParts + "1" + "60002" + "001";
const std::string kCle2 = kFoyerParts + "2" + "60002" + "001";
const std::string kCleCommune = kFoyerParts + "3" + "60002" + "001";

class ShareholdingStore : public HoldingsTest {
 protected:
  // Both persons hold half of a company worth 200 000.
  void DeuxParts() {
    AjouteDetention(Detention('1', "60002", "001", 200000, 0.5f));
    AjouteDetention(Detention('2', "60002", "001", 200000, 0.5f));
  }
  bool Stocke(float revenuFoncier = 0) {
    testing::ScriptedHostForTest hote("");
    const bool ok = EnregistreParticipation(travail_, kCle1, "", revenuFoncier);
    messages_ = 0;
    for (const std::string& l : hote.Lines())
      if (l.rfind("! ", 0) == 0) ++messages_;
    return ok;
  }
  TravailParticipation travail_;
  int messages_ = 0;
};

TEST_F(ShareholdingStore, TheRecordLiesOnTheCataloguesLayout) {
  const FichierHF* f = TrouveFichierHF("PARTICIP");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->tailleMemoire, static_cast<int>(sizeof(RParticip)));
  EXPECT_EQ(f->tailleDeclaree, 1909);
  EXPECT_EQ(f->longueurExportee, 1836);
  struct Cas {
    int item;
    size_t offset;
  };
  const Cas cas[] = {{4, offsetof(RParticip, MONTANT)},       {15, offsetof(RParticip, MONTANT3)},
                     {17, offsetof(RParticip, FICLIEN)},      {18, offsetof(RParticip, CLELIEN)},
                     {26, offsetof(RParticip, MONTANT6)},     {46, offsetof(RParticip, DETTESENT)},
                     {69, offsetof(RParticip, NBTITRE)},      {75, offsetof(RParticip, MONTANT3D)},
                     {81, offsetof(RParticip, NBTITRETOTAL)}, {87, offsetof(RParticip, CLEIMOENT)}};
  for (const Cas& c : cas) EXPECT_EQ(f->items[static_cast<size_t>(c.item - 1)].offset, static_cast<int>(c.offset)) << c.item;
}

// A holding stored as loaded comes back byte for byte, the items the entry
// does not know included.
TEST_F(ShareholdingStore, AHoldingStoredAsLoadedIsByteIdentical) {
  SituationCouple = 0;
  RParticip p = Detention('1', "60002", "001", 150000, 1);
  for (size_t i = 0; i < sizeof p.Item40; ++i) p.Item40[i] = static_cast<uint8_t>(i * 7 + 1);
  for (size_t i = 0; i < sizeof p.Item62; ++i) p.Item62[i] = static_cast<uint8_t>(i * 3 + 5);
  p.HORODATAGE.Set("20240102030405");
  p.CODEZ7K.Set("Z7K000042");
  p.EXONISF.Set("O");
  p.EMPRUNT.Set("N");
  p.XIS.Set("N");
  p.DONATION.Set("N");
  p.CLEIMOENT.Set("KELPWO_101000042" + kFoyerParts + "1001");
  p.NBTITRE.Set(600);
  p.NBTITRETOTAL.Set(1000);
  AjouteDetention(p);
  HRaz("PRODUITS");
  std::memcpy(TamponHF("PRODUITS"), "\x08KELPWO_1\x08" "01000042\x09" "010000771\x03" "001", 32);
  HAjoute("PRODUITS");
  std::vector<uint8_t> avant(TamponHF("PARTICIP"), TamponHF("PARTICIP") + 1836);
  ASSERT_TRUE(LitEnregistrementExact("PARTICIP", "CODCLEF", kCle1));
  avant.assign(TamponHF("PARTICIP"), TamponHF("PARTICIP") + 1836);

  ChargeParticipation(travail_, kCle1, "");
  ASSERT_TRUE(Stocke());
  ASSERT_TRUE(LitEnregistrementExact("PARTICIP", "CODCLEF", kCle1));
  const std::vector<uint8_t> apres(TamponHF("PARTICIP"), TamponHF("PARTICIP") + 1836);
  EXPECT_EQ(avant, apres);
  EXPECT_EQ(Nombre("PARTICIP"), 1);
}

TEST_F(ShareholdingStore, AJointRecordSplitsOnlyWhenTheHoldingIsStored) {
  RParticip commune = Detention('3', "60002", "001", 300000, 0.8f);
  commune.MONTANT6.Set(500);
  AjouteDetention(commune);
  HRaz("IMPOTS");
  EcritTexteItemHF("IMPOTS", 1, kFoyerParts + "1");
  EcritTexteItemHF("IMPOTS", 2, "51100");
  EcritTexteItemHF("IMPOTS", 3, "001");
  FixeLienLigne("IMPOTS", "PARTICIP", kCleCommune);
  HAjoute("IMPOTS");

  ChargeParticipation(travail_, kCleCommune, "");
  EXPECT_EQ(travail_.personne[0].CODEPERS.Get(), kFoyerParts + "1");
  EXPECT_EQ(travail_.personne[1].CODEPERS.Get(), kFoyerParts + "2");
  EXPECT_FLOAT_EQ(travail_.personne[0].MONTANT3.Get(), 300000);
  EXPECT_FLOAT_EQ(travail_.personne[0].COEFF.Get(), 0.8f);
  EXPECT_FLOAT_EQ(travail_.personne[1].COEFF.Get(), 0);
  EXPECT_FLOAT_EQ(travail_.personne[1].MONTANT.Get(), 0);
  EXPECT_EQ(travail_.personne[0].NUMFAM.Get(), "3");
  EXPECT_EQ(travail_.personne[1].NUMFAM.Get(), "3");
  // Loading wrote nothing: the joint record and its levy row are still there.
  EXPECT_TRUE(LitEnregistrementExact("PARTICIP", "CODCLEF", kCleCommune));
  EXPECT_EQ(Nombre("PARTICIP"), 1);
  EXPECT_EQ(Nombre("IMPOTS"), 1);
  EXPECT_EQ(Nombre("RFONCIER"), 0);

  ASSERT_TRUE(Stocke());
  EXPECT_FALSE(LitEnregistrementExact("PARTICIP", "CODCLEF", kCleCommune));
  RParticip p1, p2;
  ASSERT_TRUE(LitDetention(kCle1, p1));
  ASSERT_TRUE(LitDetention(kCle2, p2));
  EXPECT_FLOAT_EQ(p1.MONTANT3.Get(), 300000);
  EXPECT_EQ(p2.NUMFAM.Get(), "3");
  // The old levy row went; the dividends' own rows were made again.
  EXPECT_EQ(Liees("IMPOTS", kCle1).size(), 2u);
  EXPECT_EQ(Nombre("RFONCIER"), 1);
}

TEST_F(ShareholdingStore, DividendsKeepAnIncomeAndALevyRowPerPerson) {
  DeuxParts();
  ChargeParticipation(travail_, kCle1, "");
  travail_.personne[0].MONTANT6.Set(1000);
  travail_.personne[1].MONTANT6.Set(1000);
  ASSERT_TRUE(Stocke());
  struct Cas {
    char personne;
    int16_t origine;
  };
  for (const Cas c : {Cas{'1', 69}, Cas{'2', 71}}) {
    RParticip p;
    ASSERT_TRUE(LitDetention(kFoyerParts + c.personne + "60002001", p));
    EXPECT_EQ(p.FICLIEN[0].Get(), "REVENUS");
    EXPECT_EQ(p.FICLIEN[1].Get(), "IMPOTS");
    // Both persons' dividends as typed: the levies are in IMPOTS.
    EXPECT_FLOAT_EQ(Montant("REVENUS", p.CLELIEN[0].Get()), 1000) << c.personne;
    EXPECT_EQ(TexteItemHF("REVENUS", 2), "40005");
    int16_t origine;
    std::memcpy(&origine, TamponHF("REVENUS") + 166, 2);
    EXPECT_EQ(origine, c.origine);
    EXPECT_NEAR(Montant("IMPOTS", p.CLELIEN[1].Get()), 1000 * (0.092 + 0.005 + 0.075 + 0.128), 0.01);
    EXPECT_EQ(AjusteLongueur(CleLienLigne("IMPOTS"), 17), kCle1);
  }
  // Stored again with nil dividends: both rows of both persons go.
  ChargeParticipation(travail_, kCle1, "");
  travail_.personne[0].MONTANT6.Set(0);
  travail_.personne[1].MONTANT6.Set(0);
  ASSERT_TRUE(Stocke());
  EXPECT_EQ(Nombre("REVENUS"), 0);
  EXPECT_EQ(Nombre("IMPOTS"), 0);
  RParticip p;
  ASSERT_TRUE(LitDetention(kCle2, p));
  EXPECT_EQ(p.FICLIEN[0].Get(), "");
  EXPECT_EQ(p.CLELIEN[1].Get(), "");
}

TEST_F(ShareholdingStore, TheRevenueTypeChoosesTheIncomeRubric) {
  struct Cas {
    const char* type;
    float net, brut;
    const char* rubrique;
    float brutStocke;
    const char* drapeau;
  };
  const Cas cas[] = {
      {"08100", 5000, 0, "40999", 0, ""},
      {"08006", 5000, 6000, "40014", 6000, "N"},
      {"08002", 5000, 6000, "40014", 6000, "O"},
      {"08001", 7800, 0, "40001", 10000, ""},
      {"08007", 5000, 0, "40004", 0, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.type);
    SupprimeParPrefixe("REVENUS", "CODCLEF", kFoyerParts);
    SupprimeParPrefixe("PARTICIP", "CODCLEF", kFoyerParts);
    DeuxParts();
    ChargeParticipation(travail_, kCle1, "");
    travail_.personne[0].TYPREV.Set(c.type);
    travail_.personne[0].MONTANT4.Set(c.net);
    travail_.personne[0].MONTANT5.Set(c.brut);
    ASSERT_TRUE(Stocke());
    const auto lignes = Liees("REVENUS", kCle1);
    ASSERT_EQ(lignes.size(), 1u);
    ASSERT_TRUE(LitEnregistrementExact("REVENUS", "CODCLEF", lignes[0]));
    EXPECT_EQ(TexteItemHF("REVENUS", 2), c.rubrique);
    EXPECT_FLOAT_EQ(ReelItemHF("REVENUS", 4), c.net);
    EXPECT_NEAR(ReelItemHF("REVENUS", 15), c.brutStocke, 0.5);
    EXPECT_EQ(TexteItemHF("REVENUS", 20), c.drapeau);
  }
}

// The debt row is linked to the person's part, so the next load finds it
// again instead of preparing a second one.
TEST_F(ShareholdingStore, BusinessDebtRowsDoNotPileUp) {
  SituationCouple = 0;
  AjouteDetention(Detention('1', "60102", "001", 300000, 1));
  const std::string cle = kFoyerParts + "160102001";
  for (float dette : {40000.0f, 35000.0f, 35000.0f}) {
    ChargeParticipation(travail_, cle, "");
    travail_.personne[0].DETTESENT.Set(dette);
    ASSERT_TRUE(EnregistreParticipation(travail_, cle, "", 0));
    const auto lignes = Liees("DETTES", cle);
    ASSERT_EQ(lignes.size(), 1u);
    EXPECT_FLOAT_EQ(Montant("DETTES", lignes[0]), dette);
    EXPECT_EQ(AjusteLongueur(CleLienLigne("DETTES"), 17), cle);
  }
  ChargeParticipation(travail_, cle, "");
  travail_.personne[0].DETTESENT.Set(0);
  ASSERT_TRUE(EnregistreParticipation(travail_, cle, "", 0));
  EXPECT_EQ(Nombre("DETTES"), 0);
}

TEST_F(ShareholdingStore, TheModificationDateMarksOnlyAChange) {
  DeuxParts();
  const auto date = [] {
    LitEnregistrementExact("CLIENT", "CODCLI", kFoyerParts + "1");
    return TexteItemHF("CLIENT", 64);
  };
  ChargeParticipation(travail_, kCle1, "");
  ASSERT_TRUE(Stocke());
  const std::string inchangee = date();
  ChargeParticipation(travail_, kCle1, "");
  ASSERT_TRUE(Stocke());
  EXPECT_EQ(date(), inchangee);
  ChargeParticipation(travail_, kCle1, "");
  travail_.personne[1].COEFF.Set(0.4f);
  ASSERT_TRUE(Stocke());
  EXPECT_EQ(date(), DonneDateReelle());
}

TEST_F(ShareholdingStore, AStoreThatFailsMidwayLeavesEveryFileAsItWas) {
  DeuxParts();
  ChargeParticipation(travail_, kCle1, "");
  travail_.personne[0].MONTANT6.Set(1000);
  travail_.personne[1].MONTANT6.Set(1000);
  travail_.personne[0].DETTESENT.Set(1000);
  const auto avant = testing::LignesStockees("PARTICIP", "CODCLEF");
  RefuseEcrituresApres(3);
  EXPECT_FALSE(Stocke());
  RefuseEcrituresApres(-1);
  EXPECT_EQ(messages_, 1);
  EXPECT_EQ(testing::LignesStockees("PARTICIP", "CODCLEF"), avant);
  EXPECT_EQ(Nombre("REVENUS"), 0);
  EXPECT_EQ(Nombre("IMPOTS"), 0);
  EXPECT_EQ(Nombre("DETTES"), 0);
  EXPECT_EQ(Nombre("RFONCIER"), 0);
  EXPECT_EQ(Nombre("PRODUITS"), 0);
}

TEST_F(ShareholdingStore, EachCompanyGetsItsOwnRealEstateList) {
  SituationCouple = 0;
  RParticip a = Detention('1', "60002", "001", 1, 1), b = Detention('1', "60002", "002", 1, 1);
  b.CODSOC.Set("01000043");
  AjouteDetention(a);
  AjouteDetention(b);
  for (const char* numero : {"001", "002", "001"}) {
    const std::string cle = kFoyerParts + "160002" + numero;
    ChargeParticipation(travail_, cle, "");
    ASSERT_TRUE(EnregistreParticipation(travail_, cle, "", 0));
  }
  RParticip p;
  ASSERT_TRUE(LitDetention(kFoyerParts + "160002001", p));
  EXPECT_EQ(p.CLEIMOENT.Get(), "KELPWO_101000042" + kFoyerParts + "1001");
  ASSERT_TRUE(LitDetention(kFoyerParts + "160002002", p));
  EXPECT_EQ(p.CLEIMOENT.Get(), "KELPWO_101000043" + kFoyerParts + "1001");
  EXPECT_EQ(Nombre("PRODUITS"), 2);
}

}  // namespace
}  // namespace velmora
