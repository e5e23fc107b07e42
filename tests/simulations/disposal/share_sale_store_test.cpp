#include "simulations/disposal/share_sale_store.h"

#include <gtest/gtest.h>

#include <string>

#include "common/scripted_host_support.h"
#include "platform/settings.h"
#include "simulations/disposal/share_sale_fixture.h"
#include "simulations/disposal/share_sale_loader.h"

namespace velmora::testing {
namespace {

namespace f = sim_cession;

class ShareSaleStore : public ShareSaleTest {
 protected:
  void TearDown() override {
    SetInstallFolder("");
    ShareSaleTest::TearDown();
  }

  // Records of PRODUITS whose key begins with the type and the study's
  // sub-code, dossier and sequence.
  static int Enregistrements(const std::string& type) {
    const std::string cle = type + kCleEtudeCession.substr(8);
    int n = 0;
    HLitRecherche("PRODUITS", "CLEFPROD", cle);
    while (!HEnDehors() && RProduits.CLEFPROD.Get().substr(0, cle.size()) == cle) {
      ++n;
      HLitSuivant("PRODUITS", "CLEFPROD");
    }
    return n;
  }
  static std::string CompteParType() {
    std::string r;
    for (const char* t : {"SIMCES00", "TABREINV", "DETVALAC", "SUPCES00", "SUPREINV", "SUPVALAC"})
      r += std::to_string(Enregistrements(t));
    return r;
  }
};

TEST_F(ShareSaleStore, UpdatingTwiceLeavesOneRecordPerKeyComputedAndReadable) {
  ShareSaleStudy e = EtudeDurand();
  ASSERT_TRUE(EnregistreSimulationCession(e, kCleEtudeCession, "UPD"));
  ASSERT_TRUE(EnregistreSimulationCession(e, kCleEtudeCession, "UPD"));
  EXPECT_EQ(CompteParType(), "111000");
  ShareSaleStudy relue;
  ASSERT_TRUE(ChargeSimulationCession(relue, kCleEtudeCession));
  EXPECT_NEAR(Champ(relue, f::ImpotTotal(1)), 73290, 0.01);  // 71 610 + 1 680
  EXPECT_EQ(relue.simulation.Nombre<int32_t>(f::IndicateurCalcul), 1);
  EXPECT_EQ(relue.detail.Texte(detail_valeurs::DateEnregistrement, 8), "20250601");
  EXPECT_EQ(relue.detail.Texte(detail_valeurs::AnneeLot(1, 1), 7), "2005");
}

TEST_F(ShareSaleStore, AFailedWriteKeepsTheThreeOldRecords) {
  ShareSaleStudy e = EtudeDurand();
  ASSERT_TRUE(EnregistreSimulationCession(e, kCleEtudeCession, "UPD"));
  e.simulation.FixeTexte(f::Libelle, 50, "Nouveau titre");
  ScriptedHostForTest hote("");
  // The deletions and the table's add go through; the detail's add fails.
  RefuseEcrituresApres(4);
  EXPECT_FALSE(EnregistreSimulationCession(e, kCleEtudeCession, "UPD"));
  RefuseEcrituresApres(-1);
  EXPECT_EQ(CompteParType(), "111000");
  ShareSaleStudy relue;
  ASSERT_TRUE(ChargeSimulationCession(relue, kCleEtudeCession));
  EXPECT_EQ(relue.simulation.Texte(f::Libelle, 50), "Cession SARL Dupuis");
  ASSERT_FALSE(hote.Commands().empty());
  EXPECT_EQ(hote.Commands().back(), "ERREUR,La simulation n'a pas pu être enregistrée.");
}

TEST_F(ShareSaleStore, DeletionKeepsStampedCopiesOnlyWhenTheSettingSaysSo) {
  SetInstallFolder(dossier.chemin());
  const struct {
    const char* reglage;
    const char* reponse;
    const char* attendu;
  } cas[] = {{"1", "DST", "000111"}, {"0", "DST", "111000"}, {"1", "", "000000"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(std::string(c.reglage) + " " + c.reponse);
    SupprimeParPrefixe("PRODUITS", "CLEFPROD", "S");
    SupprimeParPrefixe("PRODUITS", "CLEFPROD", "T");
    SupprimeParPrefixe("PRODUITS", "CLEFPROD", "D");
    ASSERT_TRUE(RegistryWriteString("Disposals", "KeepDeletedCopies", c.reglage));
    ShareSaleStudy e = EtudeDurand();
    ASSERT_TRUE(EnregistreSimulationCession(e, kCleEtudeCession, "UPD"));
    ASSERT_TRUE(ChargeSimulationCession(e, kCleEtudeCession));
    DateSimulation = "20250915";
    ASSERT_TRUE(EnregistreSimulationCession(e, kCleEtudeCession, c.reponse));
    EXPECT_EQ(CompteParType(), c.attendu);
    if (std::string(c.attendu) == "000111") {
      ASSERT_TRUE(LitEnregistrementExact("PRODUITS", "CLEFPROD",
                                         "SUPCES00" + kCleEtudeCession.substr(8)));
      EXPECT_EQ(ReadRecordText(reinterpret_cast<uint8_t*>(&RProduits) + f::DateSuppression, 8),
                "20250915");
    }
    DateSimulation = "20250601";
  }
}

}  // namespace
}  // namespace velmora::testing
