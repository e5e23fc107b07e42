#include "simulations/disposal/share_sale_synthesis_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "common/scripted_host_support.h"
#include "exchange/tax/tax_year_fixture.h"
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
            (std::vector<std::string>{"IWPARSYNIMP|00001||" + p + ",73290,001",
                                      "IWPARSYNIMP|00002||" + p + ",73290,002",
                                      "IWPARSYNIMP|00003||" + p + ",73290,003"}));
  EXPECT_EQ(Lignes("IWPARSYNREI").front(), "IWPARSYNREI|00001||" + p + ",321710,001");
  EXPECT_EQ(Lignes("IWPARSYNLIB").front(),
            "IWPARSYNLIB|00001||" + p + ",Cession SARL Dupuis,Client,001");
  // A client's sale: the spouse's rows are empty cells.
  EXPECT_EQ(Lignes("IWPARSYNDS2").front(), "IWPARSYNDS2|00001||" + p + ",,001");
  // Nor the duties nor the life-insurance tax of a death after the sale
  // stored: the client's cells are empty too, no nil figure.
  EXPECT_EQ(Lignes("IWPARSYNDS1").front(), "IWPARSYNDS1|00001||" + p + ",,001");
  EXPECT_EQ(Lignes("IWPARSYNTF1").front(), "IWPARSYNTF1|00001||" + p + ",,001");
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

// The duties a study stores print with the client's name, the gift duties
// taken off: 120 000 - 0 = 120 000, beside 23 500 of life-insurance tax
// (143 500 in all); one that stores neither leaves the cells empty.
TEST_F(ShareSaleSynthesis, StoredDutiesPrintAndUnworkedOnesStayEmpty) {
  const struct {
    float droits, taxe;
    const char *ds, *tf, *cumul;
  } cas[] = {{120000, 23500, " (DUPUIS) 120 000", " (DUPUIS) 23 500", " (DUPUIS) 143 500"},
             {0, 23500, " (DUPUIS) 0", " (DUPUIS) 23 500", " (DUPUIS) 23 500"},
             {0, 0, "", "", ""}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.droits);
    for (const char* type : {"SIMCES00", "DETVALAC"}) SupprimeParPrefixe("PRODUITS", "CLEFPROD", type);
    ShareSaleStudy e = EtudeDurand();
    e.simulation.FixeNombre<float>(f::DroitsSuccessionRestants(1), c.droits);
    e.simulation.FixeNombre<float>(f::TaxeAssuranceVie(1), c.taxe);
    StockeEtude(e, 1);
    PrepareImpSynCE(Cle(1), kCleJobSyn);
    const std::string p = kFoyerParts + "1";
    EXPECT_EQ(Lignes("IWPARSYNDS1").front(), "IWPARSYNDS1|00001||" + p + "," + c.ds + ",001");
    EXPECT_EQ(Lignes("IWPARSYNTF1").front(), "IWPARSYNTF1|00001||" + p + "," + c.tf + ",001");
    EXPECT_EQ(Lignes("IWPARSYCUM1").front(), "IWPARSYCUM1|00001||" + p + "," + c.cumul + ",001");
    SupprimeParPrefixe("PARTICIP", "CODCLEF", kFoyerParts);
  }
}

// The household earns 95 000 of salary (85 500 taxable after the 10 %
// allowance) and pays 19 284 of income tax on it. A sale on the seller's
// departure into retirement ends the salary: no income, and the scale's tax
// on 85 500 - 85 500 = 0 leaves no income tax; any other sale keeps both:
// 95 000 - 19 284 = 75 716 net.
TEST_F(ShareSaleSynthesis, ASaleOnRetirementEndsTheSellersSalaryAndItsTax) {
  ChargeFixtureOuEchoue("BARIMPOT", kBarimpot2024);
  const struct {
    int regime;
    const char* fin;
  } cas[] = {{2, ",,,,,,0,0,0,0,0,0,"}, {0, "(DUPUIS) 95 000,,,,,,95000,19284,0,0,19284,75716,"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.regime);
    for (const char* type : {"SIMCES00", "DETVALAC"}) SupprimeParPrefixe("PRODUITS", "CLEFPROD", type);
    ShareSaleStudy e = EtudeDurand();
    SupprimeParPrefixe("IMPOTS", "CODCLEF", kFoyerParts);
    e.simulation.octets[f::RegimeCession] = static_cast<uint8_t>(c.regime);
    StockeEtude(e, 1);
    HRaz("REVENUS");
    EcritTexteItemHF("REVENUS", 1, kFoyerParts + "1");
    EcritTexteItemHF("REVENUS", 2, "40001");
    EcritTexteItemHF("REVENUS", 3, "001");
    EcritReelItemHF("REVENUS", 4, 95000);
    HAjoute("REVENUS");
    HRaz("IMPOTS");
    EcritTexteItemHF("IMPOTS", 1, kFoyerParts + "1");
    EcritTexteItemHF("IMPOTS", 2, "51001");
    EcritTexteItemHF("IMPOTS", 3, "001");
    EcritReelItemHF("IMPOTS", 4, 19284);
    EcritReelItemHF("IMPOTS", 20, 85500, 0);
    HAjoute("IMPOTS");
    PrepareImpSynCE(Cle(1), kCleJobSyn);
    EXPECT_EQ(Lignes("IWPARSYN2"),
              std::vector<std::string>{"IWPARSYN2|||Cession SARL Dupuis," + std::string(c.fin)});
    SupprimeParPrefixe("REVENUS", "CODCLEF", kFoyerParts);
    SupprimeParPrefixe("PARTICIP", "CODCLEF", kFoyerParts);
  }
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
