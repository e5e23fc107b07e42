#include "simulations/succession/business_figures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "common/scripted_host_support.h"
#include "exchange/tax/income_tax_engine.h"
#include "exchange/tax/tax_year_fixture.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/immorapp.h"
#include "foundation/settings/rates.h"
#include "simulations/disposal/business_buildings_tab.h"
#include "simulations/disposal/shareholding_store.h"
#include "simulations/realestate/own_use_property.h"
#include "simulations/succession/estate_fixture.h"
#include "simulations/succession/estate_table.h"
#include "simulations/succession/life_insurance.h"
#include "simulations/succession/work_areas.h"

namespace velmora {
namespace {

using namespace testing;
using items::immorapp::Meuble;

TEST(BusinessFractionsTest, ReceiptsOf151Septies) {
  const struct {
    double ventes, services, attendu;
  } cas[] = {
      {300000, 0, 0.5},
      {212000, 108000, 0.7},  // sales fraction 0.7, services 0.5: the larger kept
      {250000, 0, 0},
      {200000, 90000, 0.4},  // 290 000 of receipts, services within their limit
      {100000, 100000, 10000.0 / 36000},
      {350000, 0, 1},
      {400000, 130000, 1},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.ventes + c.services);
    EXPECT_NEAR(FractionTaxable151Septies(c.ventes, c.services), c.attendu, 1e-9);
  }
}

TEST(BusinessFractionsTest, ValueOf238QuindeciesAndTaperOfBuildings) {
  const std::pair<double, double> valeurs[] = {
      {400000, 0}, {499999, 0}, {500000, 0}, {750000, 0.5}, {1000000, 1}, {1200000, 1}};
  for (const auto& [valeur, attendu] : valeurs) EXPECT_DOUBLE_EQ(FractionTaxable238Quindecies(valeur), attendu);
  const std::pair<int, double> durees[] = {{3, 0}, {5, 0}, {8, 0.3}, {15, 1}, {22, 1}};
  for (const auto& [annees, attendu] : durees) EXPECT_NEAR(AbattementDetentionImmobilier(annees), attendu, 1e-12);
}

class BusinessTest : public MenageTest {
 protected:
  void SetUp() override {
    MenageTest::SetUp();
    DebuteExecutionSuccession();
  }
  void TearDown() override {
    FixeLecteurBiensEntreprise({});
    FixeCalculImpotMenage({});
    FixeCotisationsIndependant({});
    MenageTest::TearDown();
  }
  // A household whose income tax rises 41 % of the income added, and a
  // self-employed person whose contributions, all deductible, are 25 % of
  // the profit they leave: a short-term gain G (the assets' depreciation
  // taken back, the 100 000 of item 28 below) leaves a profit P with
  // P + 0.25 P = G, 0.8 G, bears 0.2 G of contributions and 0.41 x 0.8 G of
  // income tax: 52.8 % of G.
  static void TauxMarginauxSimples() {
    FixeCalculImpotMenage([](const std::string&, double revenu) { return 10000 + 0.41 * revenu; });
    FixeCotisationsIndependant([](const std::string&, double benefice) {
      return CotisationsAnnee{0.25 * benefice, 0.25 * benefice};
    });
  }
  static constexpr double kCourtTerme = 0.2 + 0.41 * 0.8;
  // The business itself: rubric 60002 kept in 01006, with a gain to compute.
  static void AjouteEntreprise(const std::string& regime, float valeur, float ventes,
                               const std::string& creation = "20000101", const std::string& simulation = "") {
    AjouteActif("PARTICIP", kDefunt + "60002001", valeur, "", [&](const char* f) {
      EcritTexteItemHF(f, 9, creation);
      EcritReelItemHF(f, 28, 100000);
      EcritTexteItemHF(f, 32, "O");
      EcritTexteItemHF(f, 38, regime);
      EcritTexteItemHF(f, 39, "O");
      EcritTexteItemHF(f, 74, "01006");
      EcritReelItemHF(f, 79, ventes);
      EcritTexteItemHF(f, 87, simulation);
    });
  }
  // A business's long-term gains are incomes of assets: at the 2025 work
  // date 12.8 % + CSG 10.6 % + CRDS 0.5 % + solidarity 7.5 % = 31.4 %.
  static double Taux() {
    return DonneTauxForfaitaireIRCourant() + TauxPrelevementsPlusValuesProCourants();
  }
};

TEST_F(BusinessTest, TheLowerTaxOfTheTwoRegimesIsKept) {
  const struct {
    const char* nom;
    float valeur, ventes;
    const char* creation;
    double imposable;
  } cas[] = {
      {"238 quindecies below 151 septies", 750000, 500000, "20000101", 50000},
      {"151 septies below 238 quindecies", 1200000, 280000, "20000101", 30000},
      {"created under five years ago", 750000, 200000, "20220101", 50000},
  };
  TauxMarginauxSimples();
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    HLitPremier("PARTICIP", "CODCLEF");
    if (!HEnDehors()) HSupprime("PARTICIP");
    ActifSuccessoral[11] = {};
    AjouteEntreprise("3", c.valeur, c.ventes, c.creation);
    CalculePlusValuesEntreprise(kDefunt);
    const REntreprisePersonne& e = TableEntreprisePersonne[1];
    EXPECT_NEAR(e.PlusValueImposable, c.imposable, 0.01);
    // All of it short-term: the assets' depreciation taken back.
    EXPECT_NEAR(e.PlusValueCourtTermeImposable, c.imposable, 0.01);
    EXPECT_NEAR(e.ImpotPlusValues, kCourtTerme * c.imposable, 0.01);
    EXPECT_NEAR(ActifSuccessoral[11].Passif, kCourtTerme * c.imposable, 0.5);
  }
}

TEST_F(BusinessTest, Article41LeavesNoGainAndSaysSoOncePerRun) {
  AjouteEntreprise("2", 750000, 500000);
  ScriptedHostForTest hote("");
  for (int passe = 0; passe < 3; ++passe) {
    CalculePlusValuesEntreprise(kDefunt);
    CalculePlusValuesEntreprise(kConjoint);
  }
  const REntreprisePersonne& e = TableEntreprisePersonne[1];
  EXPECT_TRUE(e.Article41);
  EXPECT_EQ(e.PlusValueImposable, 0);
  EXPECT_EQ(e.ImpotPlusValues, 0);
  EXPECT_EQ(ActifSuccessoral[11].Passif, 0);
  std::vector<std::string> infos;
  for (const std::string& c : hote.Commands())
    if (c.rfind("INFO,", 0) == 0) infos.push_back(c);
  ASSERT_EQ(infos.size(), 1u);
  EXPECT_NE(infos[0].find("238 quindecies"), std::string::npos);
  hote.ClearTranscript();
  DebuteExecutionSuccession();
  CalculePlusValuesEntreprise(kDefunt);
  EXPECT_EQ(hote.Commands().size(), 1u);
}

TEST_F(BusinessTest, Article41AgainstTheSpousesUsufructIsDropped) {
  AjouteEntreprise("2", 750000, 500000);
  AjouteDonation(kDefunt + "4001", "001", "", {0, 0, 0}, "22003");
  TauxMarginauxSimples();
  ScriptedHostForTest hote("");
  CalculePlusValuesEntreprise(kDefunt);
  CalculePlusValuesEntreprise(kDefunt);
  const REntreprisePersonne& e = TableEntreprisePersonne[1];
  EXPECT_FALSE(e.Article41);
  EXPECT_NEAR(e.PlusValueImposable, 50000, 0.01);
  // The transcript writes control characters as escapes.
  std::vector<std::string> commandes;
  for (std::string c : hote.Commands()) {
    for (const auto& [echappe, brut] : {std::pair<std::string, std::string>{"\\n", "\n"}, {"\\r", "\r"}})
      for (size_t p = c.find(echappe); p != std::string::npos; p = c.find(echappe, p + 1)) c.replace(p, 2, brut);
    commandes.push_back(c);
  }
  ASSERT_EQ(commandes.size(), 2u);
  EXPECT_EQ(commandes[0].rfind("INFO,L'application de l'article 41", 0), 0u);
  EXPECT_NE(commandes[1].find("émolument, \n\rsoit le de cujus"), std::string::npos);
  for (const std::string& c : commandes) EXPECT_LE(c.size(), 255u);
}

TEST_F(BusinessTest, BuildingsOfTheBusinessSimulation) {
  AjouteEntreprise("3", 750000, 500000, "20000101", "SIMUL001");
  TauxMarginauxSimples();
  {
    // No list to read: no building, and nothing said.
    ScriptedHostForTest hote("");
    CalculePlusValuesEntreprise(kDefunt);
    EXPECT_TRUE(hote.Commands().empty());
    EXPECT_EQ(TableEntreprisePersonne[1].ImmobilierTotal, 0);
  }
  // Current value, book value, depreciation, acquisition value: the gain
  // over the book value less the depreciation taken back is tapered.
  FixeLecteurBiensEntreprise([](const std::string& cle) {
    EXPECT_EQ(cle, "SIMUL001");
    return std::vector<BienImmobilierEntreprise>{
        {"X", 300000, 0, 200000, 200000, "20170101"},  // 8 years: taper 0.3
        {"Y", 150000, 50000, 60000, 110000, "20000101"},  // 25 years: gain exempt
        {"Z", 0, 0, 0, 0, "20000101"}};
  });
  CalculePlusValuesEntreprise(kDefunt);
  const REntreprisePersonne& e = TableEntreprisePersonne[1];
  EXPECT_NEAR(e.ImmobilierTotal, 400000, 0.01);
  EXPECT_NEAR(e.ImmobilierImposable, 200000 + 70000 + 60000, 0.01);
  EXPECT_NEAR(e.ImmobilierExonere, 70000, 0.01);
}

TEST_F(BusinessTest, BuildingsUsedByABusinessUnderPactAreListed) {
  AjouteEntreprise("3", 750000, 500000, "20000101", "SIMUL001");
  AjouteActif("IMMOBUSA", kDefunt + "01003001", 200000);
  AjouteActif("FONCIER", kMenage + "03100001", 100000);
  AjouteActif("FONCIER", kDefunt + "03100002", 70000);  // not used by the business
  {
    ScriptedHostForTest hote("");
    ListeBiensImmobiliersEntreprise(kDefunt);
    EXPECT_TRUE(hote.Commands().empty());
    EXPECT_EQ(ListeImmobilierEntreprise.Nb() + ListeFoncierEntreprise.Nb(), 0);
  }
  FixeLecteurBiensEntreprise([](const std::string&) {
    return std::vector<BienImmobilierEntreprise>{{kDefunt + "01003001", 1, 0, 0, 0, ""},
                                                 {kMenage + "03100001", 1, 0, 0, 0, ""}};
  });
  ListeBiensImmobiliersEntreprise(kDefunt);
  ASSERT_EQ(ListeImmobilierEntreprise.Nb(), 1);
  EXPECT_FLOAT_EQ(ListeImmobilierEntreprise[1].Valeur, 200000);
  ASSERT_EQ(ListeFoncierEntreprise.Nb(), 1);
  EXPECT_EQ(ListeFoncierEntreprise[1].Cle, kMenage + "03100001");
  EXPECT_FLOAT_EQ(ListeFoncierEntreprise[1].Valeur, 50000);
}

// The business's list as the company-shares screen stores it, each entry
// refreshed from its asset record at the work date (2025-01-01).
class StoredBusinessBuildingsTest : public BusinessTest {
 protected:
  void SetUp() override {
    BusinessTest::SetUp();
    EnregistreServicesImmobilierUsage();
    FixeLecteurBiensEntreprise(BiensImmobiliersEntrepriseStockes);
  }
  void TearDown() override {
    ImmobilierEntreprise = {};
    BusinessTest::TearDown();
  }
  // The key the list is stored under.
  static std::string StockeListe(const RBiensImmobiliersEntreprise& biens) {
    TravailParticipation t;
    t.personne[0].CODSOC.Set("SOC00001");
    t.biens = biens;
    EXPECT_TRUE(EnregistreBiensImmobiliersEntreprise(t, kDefunt));
    return t.personne[0].CLEIMOENT.Get();
  }
};

// A building bought 200 000 on 2017-01-01, worth 300 000, depreciated over
// 20 years: 8 years held, 8 x 200 000 / 20 = 80 000 depreciated, book value
// 120 000. Gain over the book value 180 000: the 80 000 depreciation taken
// back is short-term and wholly taxable, the 100 000 above the price is
// long-term with 10 % off a year beyond the fifth, 30 %: 70 000 taxable,
// 30 000 exempt; 150 000 taxable in all.
// The business: 100 000 of gains, 500 000 of sales (above 350 000: no 151
// septies relief), worth 750 000 under a pact (238 quindecies leaves
// (750 000 - 500 000) / 500 000 = half its own gains taxable).
// Unreduced 250 000; 238 quindecies 100 000 x 0.5 + 150 000 = 200 000, the
// lower. Its short-term part, the business's 50 000 and the building's
// 80 000 of depreciation, 130 000, is the year's profit (52.8 % here, see
// TauxMarginauxSimples): 68 640; the long-term 70 000 is taxed at 12.8 % flat
// income tax + 10.6 % CSG (an income of assets of 2025) + 0.5 % CRDS + 7.5 %
// solidarity levy = 31.4 %: 21 980; 90 620 in all.
TEST_F(StoredBusinessBuildingsTest, TheBuildingsOfTheStoredListAreTaxedAtDeath) {
  TauxMarginauxSimples();
  AjouteActif("IMMOBUSA", kDefunt + "01003001", 300000, "20170101",
              [](const char* f) { EcritReelItemHF(f, 6, 200000); });
  RBiensImmobiliersEntreprise liste{};
  liste.CodClef[0].Set(kDefunt + "01003001");
  liste.DureeAmortissement[0].Set(20);
  liste.Valeur[0].Set(1);  // figures of an older refresh: read again
  liste.ValeurActuelle[0].Set(1);
  liste.CodClef[1].Set(kDefunt + "01003009");  // its property is gone
  liste.Valeur[1].Set(500000);
  liste.ValeurActuelle[1].Set(900000);
  const std::string cle = StockeListe(liste);
  ASSERT_EQ(cle.size(), 28u);
  AjouteEntreprise("3", 750000, 500000, "20000101", cle);
  ASSERT_NEAR(Taux(), 0.314, 1e-6);  // rates stored as singles

  ScriptedHostForTest hote("");
  HLitPremier("PRODUITS", "CLEFPROD");
  const std::string produitLu = TexteCleHF("PRODUITS", "CLEFPROD");
  CalculePlusValuesEntreprise(kDefunt);
  EXPECT_EQ(TexteCleHF("PRODUITS", "CLEFPROD"), produitLu);
  const REntreprisePersonne& e = TableEntreprisePersonne[1];
  EXPECT_NEAR(e.ImmobilierTotal, 180000, 0.01);
  EXPECT_NEAR(e.ImmobilierImposable, 150000, 0.01);
  EXPECT_NEAR(e.ImmobilierExonere, 30000, 0.01);
  EXPECT_NEAR(e.PlusValueImposable, 200000, 0.01);
  EXPECT_NEAR(e.PlusValueCourtTermeImposable, 130000, 0.01);
  EXPECT_NEAR(e.PlusValueLongTermeImposable, 70000, 0.01);
  EXPECT_NEAR(e.ImpotPlusValues, 90620, 0.01);
  EXPECT_NEAR(ActifSuccessoral[11].Passif, 90620, 0.5);
  EXPECT_TRUE(hote.Commands().empty());

  // The same list names the building the pact's exemption reaches.
  ListeBiensImmobiliersEntreprise(kDefunt);
  ASSERT_EQ(ListeImmobilierEntreprise.Nb(), 1);
  EXPECT_EQ(ListeImmobilierEntreprise[1].Cle, kDefunt + "01003001");
}

// A joinery run alone since 2005, ended by its owner's death on the work
// date: its equipment bought 60 000 and booked 20 000, its goodwill 190 000
// above its price, its workshop bought 200 000 on 2014-07-01, worth 320 000,
// 80 000 depreciated. Sales of 400 000: no 151 septies relief; no pact.
// Short-term (CGI art. 39 duodecies): the depreciation taken back, 40 000 +
// 80 000 = 120 000, profit of the year (art. 201). Its contributions are
// charges of that profit: with 1 000 of minimum contributions on no profit
// and 25 % more of the profit (30 % with the CSG and CRDS that are not
// deductible), the profit P is 1 000 + 120 000 = P + 0.25 P + 1 000,
// 96 000, and the contributions rise 30 % x 96 000 = 28 800. P taxed on the
// household's 97 000 on two parts, 2024 scale: 2 x tax(96 500) - 2 x
// tax(48 500) = 47 587.44 - 15 672.46 = 31 914.98.
// Long-term: the goodwill 190 000 and the workshop's 120 000 above its price
// less 10 % a year beyond the fifth, 10 years: 60 000; 250 000 at 31.4 %,
// 78 500.
TEST_F(BusinessTest, ShortTermGainsAreTheYearsProfitOnTheScaleWithTheContributions) {
  AjouteActif("PARTICIP", kDefunt + "60002001", 250000, "", [](const char* f) {
    EcritTexteItemHF(f, 9, "20050101");
    EcritReelItemHF(f, 28, 60000);
    EcritReelItemHF(f, 30, 20000);
    EcritReelItemHF(f, 37, 190000);
    EcritTexteItemHF(f, 38, "1");
    EcritTexteItemHF(f, 39, "O");
    EcritTexteItemHF(f, 74, "01006");
    EcritReelItemHF(f, 79, 400000);
    EcritTexteItemHF(f, 87, "ATELIER");
  });
  FixeLecteurBiensEntreprise([](const std::string&) {
    return std::vector<BienImmobilierEntreprise>{{"W", 320000, 120000, 80000, 200000, "20140701"}};
  });
  const auto bareme2024 = [](double quotient) {
    double impot = 0;
    for (const auto& [bas, haut, taux] : {std::tuple{11294.0, 28797.0, 0.11}, std::tuple{28797.0, 82341.0, 0.30},
                                          std::tuple{82341.0, 177106.0, 0.41}})
      if (quotient > bas) impot += (std::min(quotient, haut) - bas) * taux;
    return impot;
  };
  FixeCalculImpotMenage([&](const std::string&, double revenu) { return 2 * bareme2024((97000 + revenu) / 2); });
  FixeCotisationsIndependant([&](const std::string& personne, double benefice) {
    EXPECT_EQ(personne, kDefunt);
    return CotisationsAnnee{1000 + 0.30 * benefice, 1000 + 0.25 * benefice};
  });
  CalculePlusValuesEntreprise(kDefunt);
  const REntreprisePersonne& e = TableEntreprisePersonne[1];
  EXPECT_NEAR(e.PlusValueImposable, 370000, 0.01);
  EXPECT_NEAR(e.PlusValueCourtTermeImposable, 120000, 0.01);
  EXPECT_NEAR(e.PlusValueLongTermeImposable, 250000, 0.01);
  EXPECT_NEAR(e.BeneficeCourtTerme, 96000, 0.01);
  EXPECT_NEAR(e.CotisationsCourtTerme, 28800, 0.01);
  EXPECT_NEAR(e.ImpotCourtTerme, 31914.98, 0.01);
  ASSERT_NEAR(Taux(), 0.314, 1e-6);
  EXPECT_NEAR(e.ImpotPlusValues, 78500 + 28800 + 31914.98, 0.01);
  EXPECT_NEAR(ActifSuccessoral[11].Passif, 139214.98, 0.5);
}

// The tax and contributions the death raises on a business of the couple
// are debts of the community: a first death's estate bears half of them;
// at a second death there is no community left to share them.
TEST_F(BusinessTest, ACommonBusinessesTaxIsHalfTheEstatesDebtAtAFirstDeath) {
  const struct {
    const char* nom;
    const char* cle;  // the holding's key after the household's code
    const char* detention;  // "3": marked common on a spouse's record
    bool secondDeces;
    double part;
  } cas[] = {
      {"the deceased's own, first death", "160002001", "1", false, 1.0},
      {"the couple's, first death", "360002001", "3", false, 0.5},
      {"the couple's on his record, first death", "160002001", "3", false, 0.5},
      {"the couple's, second death", "360002001", "3", true, 1.0},
  };
  const uint8_t situation = SituationCouple;
  SituationCouple = 1;
  TauxMarginauxSimples();
  const std::string menage = kDefunt.substr(0, 8);
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    for (HLitPremier("PARTICIP", "CODCLEF"); !HEnDehors(); HLitPremier("PARTICIP", "CODCLEF")) HSupprime("PARTICIP");
    ActifSuccessoral[11] = {};
    CalculSecondDeces = c.secondDeces;
    AjouteActif("PARTICIP", menage + c.cle, 750000, "", [&](const char* f) {
      EcritTexteItemHF(f, 9, "20000101");
      EcritReelItemHF(f, 28, 100000);
      EcritTexteItemHF(f, 32, "O");
      EcritTexteItemHF(f, 38, "3");
      EcritTexteItemHF(f, 39, "O");
      EcritTexteItemHF(f, 29, c.detention);
      EcritTexteItemHF(f, 74, "01006");
      EcritReelItemHF(f, 79, 500000);
    });
    CalculePlusValuesEntreprise(kDefunt);
    const REntreprisePersonne& e = TableEntreprisePersonne[1];
    // 238 quindecies leaves 50 000 taxable, all of it short-term.
    EXPECT_NEAR(e.ImpotPlusValues, kCourtTerme * 50000, 0.01);
    EXPECT_NEAR(ActifSuccessoral[11].Passif, c.part * kCourtTerme * 50000, 0.5);
  }
  CalculSecondDeces = false;
  SituationCouple = situation;
}

TEST_F(StoredBusinessBuildingsTest, NoStoredListNoBuilding) {
  TauxMarginauxSimples();
  for (const std::string cle : {"", "KELPWO_1SOC00001AB0000011999"}) {
    SCOPED_TRACE(cle);
    for (HLitPremier("PARTICIP", "CODCLEF"); !HEnDehors(); HLitPremier("PARTICIP", "CODCLEF")) HSupprime("PARTICIP");
    ActifSuccessoral[11] = {};
    AjouteEntreprise("3", 750000, 500000, "20000101", cle);
    ScriptedHostForTest hote("");
    CalculePlusValuesEntreprise(kDefunt);
    EXPECT_EQ(TableEntreprisePersonne[1].ImmobilierTotal, 0);
    // The business's own gains alone: 100 000 x 0.5.
    EXPECT_NEAR(TableEntreprisePersonne[1].PlusValueImposable, 50000, 0.01);
    EXPECT_TRUE(hote.Commands().empty());
  }
}

// The loans attached to a participation.
class BusinessLoansTest : public BusinessTest {
 protected:
  static void AjoutePart(float valeurSociete, const std::string& donne) {
    AjouteActif("PARTICIP", kDefunt + "60001001", 100000, "", [&](const char* f) {
      EcritReelItemHF(f, 15, valeurSociete);
      EcritTexteItemHF(f, 16, "SOC00001");
      EcritTexteItemHF(f, 20, donne);
      EcritTexteItemHF(f, 22, "00002");
    });
  }
  // Income of the year: kind 2, and kind 4 on shares given by pact.
  static void AjouteRevenus(float nature2, float nature4Pacte) {
    AjouteActif("PARTICIP", kDefunt + "60001002", 0, "", [&](const char* f) {
      EcritTexteItemHF(f, 22, "00002");
      EcritReelItemHF(f, 36, nature2);
    });
    AjouteActif("PARTICIP", kDefunt + "60001003", 0, "", [&](const char* f) {
      EcritTexteItemHF(f, 22, "00004");
      EcritReelItemHF(f, 36, nature4Pacte);
      EcritTexteItemHF(f, 20, "O");
    });
  }
  static void AjoutePret(float capital, const std::string& titulaire = kDefunt, float assurance2 = 0) {
    AjouteActif("EMPRUNTS", titulaire + "41999001", 0, "", [&](const char* f) {
      EcritReelItemHF(f, 12, capital);
      EcritReelItemHF(f, 20, assurance2, 1);
      EcritTexteItemHF(f, 18, "PARTICIP");
      EcritTexteItemHF(f, 19, kDefunt + "60001001");
      EcritTexteItemHF(f, 21, "O");
    });
  }
};

TEST_F(BusinessLoansTest, SharesGivenByPactSplitTheirLoan) {
  AjoutePart(200000, "O");
  AjoutePret(40000);
  CumuleParticipationsEntreprise(kDefunt);
  EXPECT_FLOAT_EQ(ActifSuccessoral[8].Actif, 0.75f * 40000 * 0.5f);
  EXPECT_DOUBLE_EQ(TotalPactesEntreprise, 15000);
  ASSERT_EQ(ListePactesEntreprise.Nb(), 1);
  EXPECT_FLOAT_EQ(ListePactesEntreprise[1].Valeur, 15000);
  EXPECT_DOUBLE_EQ(TableEntreprisePersonne[1].PartPacteNonExoneree, 10000);
}

// The spouse's loan on the deceased's shares: only at a second death or
// with the whole community, only on shares given by pact, its uninsured
// capital at 75 % of the shares' part of the company (100 000 / 200 000).
TEST_F(BusinessLoansTest, TheSpousesLoanOnSharesGivenByPact) {
  const struct {
    const char* nom;
    bool secondDeces, integrale;
    const char* donne;
    float assurance;
    double ligne8;
  } cas[] = {
      {"first death", false, false, "O", 0, 0},
      {"second death", true, false, "O", 0, 15000},
      {"whole community", false, true, "O", 0, 15000},
      {"insured at 25 %", true, false, "O", 25, 11250},
      {"not given by pact", true, false, "", 0, 0},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    for (const char* f : {"PARTICIP", "EMPRUNTS"})
      for (HLitPremier(f, "CODCLEF"); !HEnDehors(); HLitPremier(f, "CODCLEF")) HSupprime(f);
    ActifSuccessoral[8].Actif = 0;
    CalculSecondDeces = c.secondDeces;
    AttributionIntegrale = c.integrale;
    AjoutePart(200000, c.donne);
    AjoutePret(40000, kConjoint, c.assurance);
    CumuleParticipationsEntreprise(kDefunt);
    EXPECT_NEAR(ActifSuccessoral[8].Actif, c.ligne8, 0.01);
    EXPECT_EQ(ListePactesEntreprise.Nb(), 0);
    EXPECT_EQ(TableEntreprisePersonne[1].PartPacteNonExoneree, 0);
  }
  CalculSecondDeces = AttributionIntegrale = false;
}

TEST_F(BusinessLoansTest, ACompanyValuedZeroAddsNothing) {
  AjoutePart(0, "O");
  AjoutePret(40000);
  ActifSuccessoral[8].Actif = 1234;
  CumuleParticipationsEntreprise(kDefunt);
  EXPECT_TRUE(std::isfinite(ActifSuccessoral[8].Actif));
  EXPECT_FLOAT_EQ(ActifSuccessoral[8].Actif, 1234);
  EXPECT_EQ(ListePactesEntreprise.Nb(), 0);
  EXPECT_EQ(TotalPactesEntreprise, 0);
}

TEST_F(BusinessLoansTest, ExtraIncomeTaxOfTheYearSharedByKind) {
  AjouteRevenus(30000, 10000);
  FixeCalculImpotMenage([](const std::string& menage, double revenu) {
    EXPECT_EQ(menage, "AB000001");
    return 5000 + 0.3 * revenu;
  });
  CumuleParticipationsEntreprise(kDefunt);
  const REntreprisePersonne& e = TableEntreprisePersonne[1];
  EXPECT_NEAR(e.SurcroitImpot[0], 9000, 0.01);
  EXPECT_NEAR(e.SurcroitImpot[1], 3000, 0.01);
  EXPECT_NEAR(ActifSuccessoral[11].Passif, 12000, 0.01);
  EXPECT_NEAR(e.RevenuPacteNonExonere, 2500, 0.01);
  EXPECT_NEAR(e.SurcroitImpotPacteNonExonere, 750, 0.01);
}

// Without a function installed, the household's stored tax figures run
// through the engine on the scale of the year before the work year (2024
// campaign, 2023 incomes: 11 294 / 28 797 / 82 341 / 177 106 at 11, 30, 41,
// 45 %).
// The income of the year of death (the work year, 2025) on the scale of
// that year's incomes, the 2026 campaign, though the 2024 one is there too.
TEST_F(BusinessLoansTest, ExtraIncomeTaxOnTheHouseholdsOwnScale) {
  ReinitialiseAlertesBareme();
  ChargeFixtureOuEchoue("BARIMPOT", std::string(kBarimpot2024) + kBarimpot2026);
  ChargeFixtureOuEchoue("PARAMIR", Paramir2024() + Paramir2026());
  HRaz("CLIPART");
  EcritTexteItemHF("CLIPART", 1, kDefunt);
  EcritTexteItemHF("CLIPART", 7, "1");
  EcritReelItemHF("CLIPART", 9, 2);
  HAjoute("CLIPART");
  HRaz("IMPOTS");
  EcritTexteItemHF("IMPOTS", 1, kDefunt);
  EcritTexteItemHF("IMPOTS", 2, "51001");
  EcritTexteItemHF("IMPOTS", 3, "001");
  EcritReelItemHF("IMPOTS", 20, 60000, 0);
  HAjoute("IMPOTS");
  AjouteRevenus(90000, 30000);
  CalculImpot.TotalAPayer = -1;
  ScriptedHostForTest hote("");
  CumuleParticipationsEntreprise(kDefunt);
  // 60 000 on 2 parts: 2 x (0.30 x 30 000 - 6 896.01) = 4 207.98; with the
  // 120 000 of income, 2 x (0.41 x 90 000 - 16 199.48) = 41 401.04: 37 193.06
  // more, three quarters on kind 2.
  const REntreprisePersonne& e = TableEntreprisePersonne[1];
  EXPECT_NEAR(ActifSuccessoral[11].Passif, 37193.06, 0.01);
  EXPECT_NEAR(e.SurcroitImpot[0], 27894.795, 0.01);
  EXPECT_NEAR(e.SurcroitImpot[1], 9298.265, 0.01);
  // The quarter of the pact income, 7 500, stays in the 30 % bracket.
  EXPECT_NEAR(e.RevenuPacteNonExonere, 7500, 0.01);
  EXPECT_NEAR(e.SurcroitImpotPacteNonExonere, 2250, 0.01);
  EXPECT_EQ(CalculImpot.TotalAPayer, -1);  // the shared record is left alone
  EXPECT_TRUE(hote.Commands().empty());  // the scale was found
}

TEST_F(BusinessLoansTest, NoBusinessIncomeNoExtraTax) {
  // No scale installed: had the tax been worked out, the missing scale
  // would have been reported.
  ReinitialiseAlertesBareme();
  AjoutePart(200000, "");
  ScriptedHostForTest hote("");
  CumuleParticipationsEntreprise(kDefunt);
  EXPECT_EQ(ActifSuccessoral[11].Passif, 0);
  EXPECT_TRUE(hote.Commands().empty());
}

// Loans on rented properties: only a furnished letting (rubric 02101, item
// "furnished" at 1) of the person or of both adds the loan's uninsured
// capital to the year's business income handed to the household's tax.
class FurnishedLettingLoansTest : public BusinessTest {
 protected:
  static void AjouteLocation(const std::string& cle, const std::string& meuble) {
    AjouteActif("IMMORAPP", cle, 150000, "", Texte(items::immorapp::Meuble, meuble));
  }
  static void AjoutePretSur(const std::string& numero, const std::string& bien, float capital,
                            const std::string& vendu = "") {
    AjouteActif("EMPRUNTS", kDefunt + "41999" + numero, 0, "", [&](const char* f) {
      EcritReelItemHF(f, 12, capital);
      EcritTexteItemHF(f, 18, "IMMORAPP");
      EcritTexteItemHF(f, 19, bien);
      if (!vendu.empty()) EcritTexteItemHF(f, 7, vendu);
    });
  }
  // The business income the household's tax is asked about (0 when it is
  // not asked).
  static double RevenuTaxe() {
    double revenu = 0;
    FixeCalculImpotMenage([&](const std::string&, double r) {
      revenu = std::max(revenu, r);
      return 0.3 * r;
    });
    CumuleParticipationsEntreprise(kDefunt);
    return revenu;
  }
};

TEST_F(FurnishedLettingLoansTest, OnlyFurnishedLettingsOfThePersonCount) {
  AjouteLocation(kDefunt + "02101001", "1");
  AjouteLocation(kDefunt + "02101002", "0");
  AjouteLocation(kDefunt + "02102003", "1");
  AjouteLocation(kMenage + "02101004", "1");
  AjouteLocation(kConjoint + "02101005", "1");
  const struct {
    const char* nom;
    std::string bien;
    double revenu;
  } cas[] = {
      {"furnished, the person's", kDefunt + "02101001", 1000},
      {"not furnished", kDefunt + "02101002", 0},
      {"another rubric", kDefunt + "02102003", 0},
      {"furnished, both spouses'", kMenage + "02101004", 1000},
      {"furnished, the spouse's", kConjoint + "02101005", 0},
      {"no such property", kDefunt + "02101009", 0},
      {"no property given", "", 0},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    for (HLitPremier("EMPRUNTS", "CODCLEF"); !HEnDehors(); HLitPremier("EMPRUNTS", "CODCLEF")) HSupprime("EMPRUNTS");
    AjoutePretSur("001", c.bien, 1000);
    EXPECT_DOUBLE_EQ(RevenuTaxe(), c.revenu);
  }
  // Several loans, one of them sold, on properties read in any order.
  for (HLitPremier("EMPRUNTS", "CODCLEF"); !HEnDehors(); HLitPremier("EMPRUNTS", "CODCLEF")) HSupprime("EMPRUNTS");
  AjoutePretSur("001", kMenage + "02101004", 300);
  AjoutePretSur("002", kDefunt + "02101002", 5000);
  AjoutePretSur("003", kDefunt + "02101001", 20);
  AjoutePretSur("004", kDefunt + "02101001", 7000, "V");
  EXPECT_DOUBLE_EQ(RevenuTaxe(), 320);
}

// Nothing of a computation is kept for the next: a property or a loan changed
// in the store in between is seen.
TEST_F(FurnishedLettingLoansTest, AChangeInTheStoreIsSeenAtTheNextComputation) {
  AjouteLocation(kDefunt + "02101001", "0");
  AjoutePretSur("001", kDefunt + "02101001", 1000);
  EXPECT_DOUBLE_EQ(RevenuTaxe(), 0);

  ASSERT_TRUE(LitEnregistrementExact("IMMORAPP", "CODCLEF", kDefunt + "02101001"));
  EcritTexteItemHF("IMMORAPP", items::immorapp::Meuble, "1");
  HModifie("IMMORAPP");
  EXPECT_DOUBLE_EQ(RevenuTaxe(), 1000);

  ASSERT_TRUE(LitEnregistrementExact("EMPRUNTS", "CODCLEF", kDefunt + "41999001"));
  EcritReelItemHF("EMPRUNTS", 12, 2500);
  HModifie("EMPRUNTS");
  EXPECT_DOUBLE_EQ(RevenuTaxe(), 2500);

  AjouteLocation(kDefunt + "02101002", "1");
  AjoutePretSur("002", kDefunt + "02101002", 40);
  EXPECT_DOUBLE_EQ(RevenuTaxe(), 2540);
}

// A caller walking the rented properties goes on from where it was.
TEST_F(FurnishedLettingLoansTest, TheRentedPropertiesAreLeftWhereTheyWere) {
  AjouteLocation(kDefunt + "02101001", "1");
  AjouteLocation(kDefunt + "02101002", "1");
  AjouteLocation(kDefunt + "02101003", "0");
  AjoutePretSur("001", kDefunt + "02101003", 1000);
  AjoutePretSur("002", kDefunt + "02101002", 10);
  ASSERT_TRUE(LitEnregistrementExact("IMMORAPP", "CODCLEF", kDefunt + "02101001"));
  EcritTexteItemHF("IMMORAPP", 5, "not written back");
  EXPECT_DOUBLE_EQ(RevenuTaxe(), 10);
  EXPECT_EQ(TexteItemHF("IMMORAPP", 5), "not written back");
  HLitSuivant("IMMORAPP", "CODCLEF");
  ASSERT_FALSE(HEnDehors());
  EXPECT_EQ(TexteCleHF("IMMORAPP", "CODCLEF"), kDefunt + "02101002");
}

}  // namespace
}  // namespace velmora
