#include "simulations/disposal/property_sale_rows.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/scripted_host_support.h"
#include "foundation/database/current_dossier.h"
#include "simulations/products/product_fixture.h"

namespace velmora {
namespace {

constexpr const char* kCleJob = "20250101100000";

// MARTIN's let flat bought in 2012 and sold in 2025 for 520 000, compared
// over 2 years with a placement free of social levies. The stored gain:
// 520 000 - 300 000 - 21 000 of fees = 199 000; 13 years held: 48 % off for
// income tax (103 480 taxed 19 %), 13.2 % off for the levies (172 732 taxed
// 17.2 %), surtax 3 % x 103 480 - (110 000 - 103 480) / 10 = 2 452.40.
constexpr const char* kVenteAppartement = R"(  @36 = text(96): "Vente de l'appartement, Villeurbanne"
  @133 = text(17): 01000001102001001
  @202 = int32: 2
  @206 = single: 0
  @210 = single: 1200
  @214 = text(1): O
  @216 = single: 100
  @220 = int32: 1
  @224 = text(8): 20120315
  @233 = single: 520000
  @241 = single: 300000
  @259 = single: 520000
  @267 = single: 21000
  @275 = single: 15000
  @283 = single: 5000
  @291 = single: 0
  @295 = single: 1000
  @300 = single: 0
  @304 = single: 199000
  @312 = single: 51823.5
  @316 = byte: 1
  @321 = single: 468176.5
  @325 = single: 468176
  @329 = single: 0
  @333 = int16: 2
  @335 = single: 1.5
  @339 = single: 3
  @343 = single: 2
  @347 = single: 1
  @355 = int32: 13
  @359 = single: 95520
  @1227 = byte: 0
  @1228 = single: 14400
  @1232 = byte: 0
  @1233 = int16: 1
  @1778 = single: 19661.2
  @1782 = single: 29709.9
  @1786 = single: 103480
  @1790 = single: 172732
  @1794 = single: 0.48
  @1798 = single: 2452.4
  @1802 = single: 0.132
  @1806 = single: 26268
)";

class PropertySaleRowsTest : public testing::ProduitsTest {
 protected:
  void SetUp() override {
    ProduitsTest::SetUp();
    CodeDossierCourant = testing::kDossierProduits;
  }
  void TearDown() override {
    ReinitialiseCodeDossierCourant();
    ProduitsTest::TearDown();
  }
  void Imprime(const std::string& octets) {
    SupprimeParPrefixe("PRODUITS", "CLEFPROD", "CESSIMMO");
    ChargeSimulation("CESSIMMO", "001", octets);
    PrepareImpCEImm3(CleSimulation("CESSIMMO", "001"), kCleJob);
  }
  // The study with some items given again (the later lines win).
  static std::string Avec(const std::string& changes) { return kVenteAppartement + changes; }
};

std::string Joint(const std::vector<std::string>& lignes) {
  std::string t;
  for (const std::string& l : lignes) t += l + "\n";
  return t;
}

TEST_F(PropertySaleRowsTest, LetFlatComparedWithLifeInsuranceMatchesItsGoldenDump) {
  Imprime(kVenteAppartement);
  const std::string ecrit = Joint(testing::LignesInterfa(kCleJob));
  const std::string chemin =
      std::string(VELMORA_SOURCE_DIR) + "/tests/simulations/disposal/golden/let_flat_sale.txt";
  // Run by hand with VELMORA_CESSION_DUMP=<file> to see a changed output.
  if (const char* d = std::getenv("VELMORA_CESSION_DUMP")) std::ofstream(d, std::ios::binary) << ecrit;
  std::ifstream f(chemin, std::ios::binary);
  const std::string attendu{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  EXPECT_EQ(ecrit, attendu);
}

TEST_F(PropertySaleRowsTest, ParameterRowsFollowTheStoredChoices) {
  struct Cas {
    const char* nom;
    const char* changes;
    const char* residence;
    std::vector<std::string> presents;
    std::vector<std::string> absents;
  };
  const Cas cas[] = {
      {"no gain", "  @304 = single: 0\n", "37001",
       {",Valeur de cession,520000,001", ",Taxe foncière,1200,001"},
       {"Plus-value brute", "Abattement fiscal", "Assiette", "Taxe complémentaire",
        "Total impôts de plus-value"}},
      {"flat acquisition fees", "  @1232 = byte: 1\n", "37001",
       {",Application du forfait à la valeur d'acquisition,1,001",
        ",Valeur d'acquisition,322500,001"},
       {"Frais d'acte", "Commissions", "Droits d'enregistrements", "Total des frais"}},
      {"resident with the flag stored", "", "37002", {}, {"Abattement non résident"}},
      {"resident abroad", "", "37004", {",Abattement non résident,150000,001"}, {}},
      {"free disposal", "  @220 = int32: 2\n", "37001",
       {",Type de Cession,Cession a titre gratuit,001", ",Droits de mutation,0,001"},
       {"Commissions"}},
      {"flat works", "  @1227 = byte: 1\n  @255 = single: 45000\n", "37001",
       {",Majoration de 15% due aux travaux,1,001",
        ",Montant de la majoration due aux travaux,45000,001"},
       {"Montant des travaux"}},
  };
  for (const auto& c : cas) {
    CodeResidence = c.residence;
    Imprime(Avec(c.changes));
    const std::string lignes = Joint(Lignes(kCleJob, "IWCEIMMOPV"));
    for (const std::string& p : c.presents)
      EXPECT_NE(lignes.find(p), std::string::npos) << c.nom << ": " << p;
    for (const std::string& a : c.absents)
      EXPECT_EQ(lignes.find(a), std::string::npos) << c.nom << ": " << a;
  }
}

TEST_F(PropertySaleRowsTest, NoGainPutsThePropertyTaxRightAfterTheSaleValue) {
  Imprime(Avec("  @304 = single: -5000\n"));
  const std::vector<std::string> l = Lignes(kCleJob, "IWCEIMMOPV");
  ASSERT_GE(l.size(), 13u);
  EXPECT_EQ(l[10], "IWCEIMMOPV|00011||,Valeur de cession,520000,001");
  EXPECT_EQ(l[11], "IWCEIMMOPV|00012||,Taxe foncière,1200,001");
}

TEST_F(PropertySaleRowsTest, ReinvestmentPlanListsTheLinesKept) {
  Charge("RUBRIQUE", R"(record
  1 = 15
  2 = 000
  3 = Placements financiers
record
  1 = 15
  2 = 002
  3 = Assurance vie
)");
  struct Cas {
    const char* nom;
    const char* lignes;
    std::vector<std::string> attendu;
  };
  const Cas cas[] = {
      {"every line skipped", "  @435 = text(30): Non s\n",
       {"IWCEIMTD|||468177", "IWCEIMTR|||0"}},
      {"two kept, one skipped, one unknown rubric",
       "  @363 = text(5): 15002\n  @435 = text(30): Oui\n  @1179 = single: 300000\n"
       "  @369 = text(5): 15002\n  @466 = text(30): Non s\n  @1183 = single: 99\n"
       "  @375 = text(5): 99999\n  @497 = text(30): Oui\n  @1187 = single: 100000.4\n",
       {"IWCEIMREI|00001||Placements financiers,Assurance vie,300000,",
        "IWCEIMREI|00002||,,100000,",
        "IWCEIMTD|00002||68176", "IWCEIMTR|00002||400000"}},
  };
  for (const auto& c : cas) {
    Imprime(Avec(std::string("  @1233 = int16: 2\n") + c.lignes));
    std::vector<std::string> ecrites;
    for (const std::string& l : testing::LignesInterfa(kCleJob))
      if (l.rfind("IWCEIMREI|", 0) == 0 || l.rfind("IWCEIMTR|", 0) == 0 ||
          l.rfind("IWCEIMTD|", 0) == 0)
        ecrites.push_back(l);
    EXPECT_EQ(ecrites, c.attendu) << c.nom;
    EXPECT_EQ(Lignes(kCleJob, "IWTYPIMP"),
              std::vector<std::string>{"IWTYPIMP|||IMPCEIMM2,1,O,O,O,O"});
  }
}

TEST_F(PropertySaleRowsTest, OwnUsePropertyPrintsThreeCellsAYear) {
  Imprime(Avec("  @202 = int32: 1\n  @216 = single: 0\n"));
  EXPECT_EQ(Lignes(kCleJob, "IWTYPIMP"),
            std::vector<std::string>{"IWTYPIMP|||IMPCEIMM1,1,O,O,O,O"});
  // No loan; 11 whole months to 31 December: 520 000 - 1 200 x 11 / 12.
  EXPECT_EQ(Lignes(kCleJob, "IWCEIMTAB"),
            (std::vector<std::string>{"IWCEIMTAB|00001||1,468176,518900,520000",
                                      "IWCEIMTAB|00002||2,482221,530400,527800"}));
  EXPECT_TRUE(Lignes(kCleJob, "IWCEIMCAV|00009").empty());
}

TEST_F(PropertySaleRowsTest, AStudyBeyondTwentyYearsIsCutAndSaysSo) {
  testing::ScriptedHostForTest hote("");
  Imprime(Avec("  @333 = int16: 25\n"));
  EXPECT_EQ(hote.Commands(),
            std::vector<std::string>{"ERREUR,La durée de l'étude est limitée à 20 ans."});
  EXPECT_EQ(Lignes(kCleJob, "IWCEIMTAB").size(), 20u);
}

TEST_F(PropertySaleRowsTest, AnotherDossiersStudyOrAMissingOneWritesNothing) {
  testing::ScriptedHostForTest hote("");
  ChargeSimulation("CESSIMMO", "001", kVenteAppartement);
  CodeDossierCourant = "020000011";
  PrepareImpCEImm3(CleSimulation("CESSIMMO", "001"), kCleJob);
  CodeDossierCourant = testing::kDossierProduits;
  PrepareImpCEImm3(CleSimulation("CESSIMMO", "002"), kCleJob);
  EXPECT_TRUE(testing::LignesInterfa(kCleJob).empty());
  EXPECT_EQ(hote.Commands(),
            (std::vector<std::string>{
                "ERREUR,La simulation CESSIMMO 010000011001 est introuvable.",
                "ERREUR,La simulation CESSIMMO 010000011002 est introuvable."}));
}

}  // namespace
}  // namespace velmora
