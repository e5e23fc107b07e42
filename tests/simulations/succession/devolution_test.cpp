#include "simulations/succession/devolution.h"

#include <gtest/gtest.h>

#include <string>

#include "simulations/succession/succession_driver.h"
#include "simulations/succession/succession_driver_fixture.h"
#include "simulations/succession/work_areas.h"

namespace velmora {
namespace {

using namespace testing;

const RCalculSuccessible* Ligne(const std::string& cle) {
  for (int i = 1; i <= NbSuccessiblesCalcul; ++i)
    if (TableSuccessibles[i].Cle == cle) return &TableSuccessibles[i];
  return nullptr;
}

class DevolutionTest : public FoyerTest {};

// Both parents alive: since 2007 they share what the spouse leaves and the
// brother takes nothing.
TEST_F(DevolutionTest, MarriedWithoutChildTheParentsShareTheRestAndSiblingsNothing) {
  for (const std::string& cle : {aine, cadet}) {
    ASSERT_TRUE(LitEnregistrementExact("SUCCRESE", "CODSUCC", cle));
    HSupprime("SUCCRESE");
  }
  ModifieClient(kDefunt, 22, "2");
  ModifieClient(kDefunt, 24, "OOO");
  const std::string pere = AjouteHeritier({.classe = "2", .numero = "001", .lien = "11001"});
  const std::string mere = AjouteHeritier({.classe = "2", .numero = "002", .lien = "11002"});
  const std::string frere = AjouteHeritier({.classe = "2", .numero = "003", .lien = "11003"});
  ASSERT_EQ(CalculeSansFenetre(kDefunt), 0);
  // Estate 360 000 less 1 500 of funeral expenses: the spouse half, each
  // parent a quarter.
  EXPECT_NEAR(ItemHeritier(epouse, 15), 179250, 0.01);
  EXPECT_NEAR(ItemHeritier(pere, 15), 89625, 0.01);
  EXPECT_NEAR(ItemHeritier(mere, 15), 89625, 0.01);
  EXPECT_FLOAT_EQ(ItemHeritier(frere, 15), 0);
}

TEST_F(DevolutionTest, OrdinaryCollateralsShareByHeadAndOthersTakeNothing) {
  SituationCouple = 0;
  ASSERT_TRUE(LitEnregistrementExact("SUCCRESE", "CODSUCC", epouse));
  HSupprime("SUCCRESE");
  for (const std::string& cle : {aine, cadet}) {
    ASSERT_TRUE(LitEnregistrementExact("SUCCRESE", "CODSUCC", cle));
    HSupprime("SUCCRESE");
  }
  ModifieClient(kDefunt, 22, "5");
  const std::string cousin1 = AjouteHeritier({.classe = "5", .numero = "001", .lien = "14001"});
  const std::string cousin2 = AjouteHeritier({.classe = "5", .numero = "002", .lien = "14002"});
  const std::string ami = AjouteHeritier({.classe = "5", .numero = "003", .lien = "15001"});
  RepartitCollateraux(kDefunt, 90000);
  EXPECT_FLOAT_EQ(ItemHeritier(cousin1, 15), 45000);
  EXPECT_FLOAT_EQ(ItemHeritier(cousin2, 15), 45000);
  EXPECT_FLOAT_EQ(ItemHeritier(ami, 15), 0);
  EXPECT_EQ(NbSuccessiblesCalcul, 3);
}

// Rural assets of list A and B: named shares first, then the heirs named
// without a share by their proportions of what is left.
TEST_F(DevolutionTest, PartlyExemptAssetsGoToTheirBeneficiaries) {
  AjouteActif("FONCIER", kDefunt + "03002001", 100000, "", Texte(15, "O"));
  AjouteActif("FONCIER", kDefunt + "03005001", 60000);
  AjouteDesignation(kDefunt + "03002001", aine, 1);
  AjouteDesignation(kDefunt + "03002001", cadet, 0);
  AjouteDesignation(kDefunt + "03005001", aine, 0);
  AjouteDesignation(kDefunt + "03005001", cadet, 0);
  ASSERT_EQ(CalculeSansFenetre(kDefunt), 0);
  const RCalculSuccessible* a = Ligne(aine);
  const RCalculSuccessible* c = Ligne(cadet);
  ASSERT_TRUE(a && c);
  EXPECT_NEAR(a->MontantListeA, 100000, 0.01);
  EXPECT_FLOAT_EQ(c->MontantListeA, 0);
  EXPECT_NEAR(a->MontantListeB, a->Proportion * 60000, 0.01);
  EXPECT_NEAR(c->MontantListeB, c->Proportion * 60000, 0.01);
  EXPECT_GT(a->ExonerationTotale, c->ExonerationTotale);
  EXPECT_NEAR(ItemHeritier(aine, 20), a->ExonerationTotale, 0.01);
  // The exempt parts land on the rural class.
  EXPECT_GT(TableAssietteDroits[3].Exoneration, 0);
  EXPECT_NEAR(TableAssietteDroits[kLignesActifSuccessoral].Exoneration, TableAssietteDroits[3].Exoneration, 0.01);
}

// The elder child died before his parent; his son represents him. A rural
// asset let long-term (75 % exempt), its takers named without shares: the
// grandson takes his father's part of it (Civil Code art. 751), the same as
// the younger child's, though his own row holds no share of the estate yet.
TEST_F(DevolutionTest, ARepresentativeTakesTheRepresentedHeirsPartOfANamedAsset) {
  ASSERT_TRUE(LitEnregistrementExact("SUCCRESE", "CODSUCC", aine));
  EcritTexteItemHF("SUCCRESE", 7, "O");
  SetItemInt16("SUCCRESE", 14, 1);
  HModifie("SUCCRESE");
  const std::string petitFils =
      AjouteHeritier({.classe = "1", .numero = "003", .lien = "10010", .predecede = aine, .naissance = "20050101"});
  AjouteActif("FONCIER", kDefunt + "03003001", 80000, "", Texte(15, "O"));
  AjouteDesignation(kDefunt + "03003001", cadet, 0);
  AjouteDesignation(kDefunt + "03003001", petitFils, 0);
  ASSERT_EQ(CalculeSansFenetre(kDefunt), 0);
  const RCalculSuccessible* c = Ligne(cadet);
  const RCalculSuccessible* p = Ligne(petitFils);
  const RCalculSuccessible* a = Ligne(aine);
  ASSERT_TRUE(c && p && a);
  ASSERT_GT(c->Proportion, 0);
  EXPECT_NEAR(a->Proportion, c->Proportion, 1e-6);
  EXPECT_NEAR(c->MontantListeC, c->Proportion * 80000, 0.01);
  EXPECT_NEAR(p->MontantListeC, a->Proportion * 80000, 0.01);
}

// Two grandsons represent their predeceased father: they share his part of
// the named asset, half each (Civil Code art. 751), and together take no
// more than he would have.
TEST_F(DevolutionTest, RepresentativesShareTheRepresentedHeirsPartOfANamedAsset) {
  ASSERT_TRUE(LitEnregistrementExact("SUCCRESE", "CODSUCC", aine));
  EcritTexteItemHF("SUCCRESE", 7, "O");
  SetItemInt16("SUCCRESE", 14, 2);
  HModifie("SUCCRESE");
  const std::string petitFils1 =
      AjouteHeritier({.classe = "1", .numero = "003", .lien = "10010", .predecede = aine, .naissance = "20050101"});
  const std::string petitFils2 =
      AjouteHeritier({.classe = "1", .numero = "004", .lien = "10010", .predecede = aine, .naissance = "20070101"});
  AjouteActif("FONCIER", kDefunt + "03003001", 80000, "", Texte(15, "O"));
  for (const std::string& h : {cadet, petitFils1, petitFils2}) AjouteDesignation(kDefunt + "03003001", h, 0);
  ASSERT_EQ(CalculeSansFenetre(kDefunt), 0);
  const RCalculSuccessible* c = Ligne(cadet);
  const RCalculSuccessible* a = Ligne(aine);
  const RCalculSuccessible* p1 = Ligne(petitFils1);
  const RCalculSuccessible* p2 = Ligne(petitFils2);
  ASSERT_TRUE(c && a && p1 && p2);
  ASSERT_GT(a->Proportion, 0);
  EXPECT_NEAR(c->MontantListeC, c->Proportion * 80000, 0.01);
  EXPECT_NEAR(p1->MontantListeC, a->Proportion * 80000 / 2, 0.01);
  EXPECT_NEAR(p2->MontantListeC, a->Proportion * 80000 / 2, 0.01);
  EXPECT_NEAR(p1->ExonerationTotale, 0.75 * p1->MontantListeC, 0.01);
}

// His company shares under a conservation pact, 200 000, both children
// committing to keep them (CGI art. 787 B). A commitment bequeaths nothing,
// whatever share its row names: the shares pass by the devolution, each
// child takes his part of them, three quarters of it exempt, and no bequest
// row is made.
TEST_F(DevolutionTest, ACommitmentToKeepCompanySharesIsNoBequest) {
  const std::string parts = kDefunt + "60002001";
  AjouteActif("PARTICIP", parts, 200000, "", Texte(32, "O"));
  struct Cas {
    const char* nom;
    float aine, cadet;
  };
  const Cas cas[] = {{"no share named", 0, 0}, {"half each", 0.5f, 0.5f}, {"unequal shares", 0.7f, 0.3f}};
  float partAine = -1, partCadet = -1;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    HLitPremier("BENEFIPU", "CODCLEF");
    while (!HEnDehors()) {
      HSupprime("BENEFIPU");
      HLitPremier("BENEFIPU", "CODCLEF");
    }
    AjouteDesignation(parts, aine, c.aine);
    AjouteDesignation(parts, cadet, c.cadet);
    ASSERT_EQ(CalculeSansFenetre(kDefunt), 0);
    for (HLitPremier("DONATION", "CODDON"); !HEnDehors(); HLitSuivant("DONATION", "CODDON"))
      EXPECT_NE(TexteItemHF("DONATION", 28), parts) << TexteItemHF("DONATION", 1);
    const RCalculSuccessible* a = Ligne(aine);
    const RCalculSuccessible* d = Ligne(cadet);
    ASSERT_TRUE(a && d);
    ASSERT_GT(a->Proportion, 0);
    EXPECT_NEAR(a->Proportion, d->Proportion, 1e-6);
    EXPECT_NEAR(a->MontantListeD, a->Proportion * 200000, 0.01);
    EXPECT_NEAR(d->MontantListeD, d->Proportion * 200000, 0.01);
    EXPECT_NEAR(TableAssietteDroits[8].Exoneration, 0.75 * 200000 * (a->Proportion + d->Proportion), 0.05);
    if (partAine < 0) partAine = a->Part, partCadet = d->Part;
    EXPECT_FLOAT_EQ(a->Part, partAine);
    EXPECT_FLOAT_EQ(d->Part, partCadet);
  }
}

// A split clause of 600 000 to the wife (47: usufruct 60 %): her usufruct is
// exempt; each child's bare ownership of 120 000 pays 20 % above its 61 000
// allowance, and is shown with the usufruct on her row.
TEST_F(DevolutionTest, ASplitClauseTaxesTheChildrensBareOwnership) {
  AjouteActif("PRIMEUNI", kDefunt + "07001001", 600000, "", [](const char* f) {
    EcritTexteItemHF(f, 9, "20100101");
    EcritReelItemHF(f, 14, 600000);
    EcritTexteItemHF(f, 22, "O");
    EcritTexteItemHF(f, 33, "O");
  });
  AjouteDesignation(kDefunt + "07001001", epouse, 1);
  ASSERT_EQ(CalculeSansFenetre(kDefunt), 0);
  EXPECT_NEAR(ItemHeritier(epouse, 46), 2 * 11800, 0.01);
  EXPECT_NEAR(ItemHeritier(epouse, 43), 360000 + 2 * (120000 - 11800), 0.01);
  for (const std::string& enfant : {aine, cadet}) {
    EXPECT_FLOAT_EQ(ItemHeritier(enfant, 46), 0);
    // The duties ignore the levy; 1 500 of funeral expenses leave each child
    // 562.5 less to tax (20 %): 5 194.35 - 112.5, owed in whole euros.
    EXPECT_NEAR(ItemHeritier(enfant, 16), 5082, 0.01);
  }
}

}  // namespace
}  // namespace velmora
