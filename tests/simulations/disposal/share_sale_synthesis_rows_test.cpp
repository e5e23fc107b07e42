#include "simulations/disposal/share_sale_synthesis_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "common/scripted_host_support.h"
#include "simulations/disposal/share_sale_fixture.h"
#include "simulations/print_rows_support.h"

namespace velmora::testing {
namespace {

namespace f = sim_cession;

constexpr const char* kCleJobSyn = "20250601100000";

class ShareSaleSynthesis : public ShareSaleTest {
 protected:
  static std::string Cle(int n) {
    return kCleEtudeCession.substr(0, 25) + FormateEntier(n, 3);
  }
  // The study stored as entered: its computed fields hold a stale tax.
  static void StockeEtude(ShareSaleStudy e, int n) {
    e.simulation.FixeTexte(f::NumeroSimulation, 3, FormateEntier(n, 3));
    e.simulation.FixeNombre<float>(f::ImpotTotal(1), 1);
    HRaz("PRODUITS");
    std::memcpy(&RProduits, e.simulation.octets, kTailleSimCession);
    HAjoute("PRODUITS");
    e.detail.FixeTexte(0, 8, "DETVALAC");
    e.detail.FixeTexte(9, 8, std::string(8, ' '));
    e.detail.FixeTexte(18, 9, kFoyerParts + "1");
    e.detail.FixeTexte(28, 3, FormateEntier(n, 3));
    HRaz("PRODUITS");
    std::memcpy(&RProduits, e.detail.octets, kTailleDetailValeurs);
    HAjoute("PRODUITS");
  }
  static std::vector<std::string> Lignes(const std::string& code) {
    std::vector<std::string> r;
    for (const std::string& l : LignesInterfa(kCleJobSyn))
      if (l.substr(0, l.find('|')) == code) r.push_back(l);
    return r;
  }
  static std::vector<std::string> Stockees() {
    std::vector<std::string> r;
    HLitPremier("PRODUITS", "CLEFPROD");
    while (!HEnDehors()) {
      r.emplace_back(reinterpret_cast<const char*>(&RProduits), kTailleSimCession);
      HLitSuivant("PRODUITS", "CLEFPROD");
    }
    return r;
  }
  std::string Liste(int n) {
    ShareSaleStudy e = EtudeDurand();
    std::string liste;
    for (int k = 1; k <= n; ++k) {
      StockeEtude(e, k);
      liste += (k > 1 ? "," : "") + Cle(k);
    }
    return liste;
  }
};

TEST_F(ShareSaleSynthesis, EachStudyIsRecomputedForItsRowsAndNothingIsStored) {
  const std::string liste = Liste(3);
  const std::vector<std::string> avant = Stockees();
  PrepareImpSynCE(liste, kCleJobSyn);
  EXPECT_EQ(Lignes("IWTYPIMP"), std::vector<std::string>{"IWTYPIMP|||IMPSYNCE,1,O,O,O"});
  const std::string p = kFoyerParts + "1";
  EXPECT_EQ(Lignes("IWPARSYNIMP"),
            (std::vector<std::string>{"IWPARSYNIMP|00001||" + p + ",78225,001",
                                      "IWPARSYNIMP|00002||" + p + ",78225,002",
                                      "IWPARSYNIMP|00003||" + p + ",78225,003"}));
  EXPECT_EQ(Lignes("IWPARSYNREI").front(), "IWPARSYNREI|00001||" + p + ",316775,001");
  EXPECT_EQ(Lignes("IWPARSYNLIB").front(),
            "IWPARSYNLIB|00001||" + p + ",Cession SARL Dupuis,Client,001");
  // A client's sale: the spouse's rows are empty cells.
  EXPECT_EQ(Lignes("IWPARSYNDS2").front(), "IWPARSYNDS2|00001||" + p + ",,001");
  EXPECT_EQ(Lignes("IWPARSYNDS1").front(), "IWPARSYNDS1|00001||" + p + ", (DUPUIS) 0,001");
  EXPECT_EQ(Lignes("IWPARSYN2").size(), 3u);
  EXPECT_EQ(Lignes("IWPARSYN2").front().substr(0, 12), "IWPARSYN2|||");
  EXPECT_EQ(Stockees(), avant);
}

TEST_F(ShareSaleSynthesis, IncomesByCategoryPersonAndHalvesOfJointOnes) {
  const std::string liste = Liste(1);
  for (const auto& [cle, montant] :
       {std::pair{kFoyerParts + "340005001", 10000.0f}, {kFoyerParts + "140001001", 0.25f}}) {
    HRaz("REVENUS");
    EcritTexteItemHF("REVENUS", 1, cle.substr(0, 9));
    EcritTexteItemHF("REVENUS", 2, cle.substr(9, 5));
    EcritTexteItemHF("REVENUS", 3, cle.substr(14, 3));
    EcritReelItemHF("REVENUS", 4, montant);
    HAjoute("REVENUS");
  }
  PrepareImpSynCE(liste, kCleJobSyn);
  // Taxes: the 51001 row counts 0 as amount; its taxable income is
  // another item.
  EXPECT_EQ(Lignes("IWPARSYN2"),
            std::vector<std::string>{"IWPARSYN2|||Cession SARL Dupuis,,,,(DUPUIS) 5 000,,,"
                                     "10000,0,0,0,0,10000,"});
  EXPECT_EQ(Lignes("IWPARSYN3"),
            std::vector<std::string>{"IWPARSYN3|||Cession SARL Dupuis,,,,(DUPUIS née ROUX) 5 000,,,"
                                     "10000,0,0,0,0,10000,"});
}

TEST_F(ShareSaleSynthesis, SixtyThreeStudiesAtMostAndTheUserIsTold) {
  const std::string liste = Liste(70);
  ScriptedHostForTest hote("");
  PrepareImpSynCE(liste, kCleJobSyn);
  EXPECT_EQ(Lignes("IWPARSYNIMP").size(), 63u);
  const std::vector<std::string> c = hote.Commands();
  EXPECT_NE(std::find(c.begin(), c.end(), kNoteSyntheseCessionComplete), c.end());
}

TEST_F(ShareSaleSynthesis, AKeyOfNoStudyWritesNothing) {
  const std::string liste = Liste(2) + "," + Cle(9);
  ScriptedHostForTest hote("");
  PrepareImpSynCE(liste, kCleJobSyn);
  EXPECT_TRUE(LignesInterfa(kCleJobSyn).empty());
  ASSERT_FALSE(hote.Commands().empty());
  EXPECT_EQ(hote.Commands().back(), "ERREUR,La simulation " + Cle(9) + " est introuvable.");
}

}  // namespace
}  // namespace velmora::testing
