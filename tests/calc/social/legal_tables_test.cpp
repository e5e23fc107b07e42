// The legal tables of the sample installation, read back as the program's
// readers read them: every figure checked here is a published one.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "calc/pensions/fund_dossier.h"
#include "calc/social/erosion.h"
#include "calc/social/social_ceiling.h"
#include "calc/social/tariffs.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/database_fixture.h"
#include "foundation/database/fixtures.h"
#include "foundation/database/income_tax_amounts.h"
#include "foundation/database/operations.h"
#include "foundation/database/work_areas.h"
#include "foundation/settings/tax_data_year.h"

namespace velmora {
namespace {

class LegalTables : public BaseHFTest {
 protected:
  void SetUp() override {
    BaseHFTest::SetUp();
    AlloueZonesGlobales();
    for (const char* f : {"BARIMPOT", "PARAMIR", "BARISF", "PLAFSECU", "EROSION", "ABATTEME",
                          "DROITSUC", "TARIF", "ANNEXE", "RUBRIQUE", "MESSAGES", "PROFES"}) {
      std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/sample/fixtures/" + f + ".txt");
      std::ostringstream texte;
      texte << in.rdbuf();
      std::string erreur;
      ASSERT_TRUE(ChargeFixture(f, texte.str(), &erreur)) << erreur;
    }
  }
  void TearDown() override {
    LibereZonesGlobales();
    BaseHFTest::TearDown();
  }
};

struct Tranche {
  int numero;
  double bas, haut, taux, deduction;
};

// The brackets of one year of BARIMPOT or BARISF (key year + bracket number).
std::vector<Tranche> Tranches(const char* fichier, const std::string& annee) {
  std::vector<Tranche> t;
  HLitRecherche(fichier, "CODBARIMP", annee);
  while (!HEnDehors() && TexteItemHF(fichier, 1) == annee) {
    t.push_back({std::stoi(TexteItemHF(fichier, 2)), ReelItemHF(fichier, 3), ReelItemHF(fichier, 4),
                 ReelItemHF(fichier, 5), ReelItemHF(fichier, 6)});
    HLitSuivant(fichier, "CODBARIMP");
  }
  return t;
}

// Scale tax of one part: the first bracket holding the income, both bounds
// included, in single precision as the stored figures are.
float ImpotUnePart(const std::vector<Tranche>& t, float revenu) {
  for (const Tranche& b : t)
    if (b.bas <= revenu && revenu <= b.haut) {
      const float impot = revenu * static_cast<float>(b.taux) - static_cast<float>(b.deduction);
      return impot < 0 ? 0 : impot;
    }
  return -1;
}

TEST_F(LegalTables, IncomeTaxScaleByCampaign) {
  struct Cas {
    const char* campagne;
    float revenu, impot;
  };
  const Cas cas[] = {
      {"2025", 11497, 0},        // top of the 0 % bracket of 2024 incomes
      {"2025", 29315, 1959.98f}, // 17 818 at 11 %
      {"2024", 30000, 2286.23f}, // 30 000 x 30 % - 6 713.77
      {"2026", 11600, 0},
      {"2015", 26764, 2390.36f}, // 17 074 at 14 %
  };
  for (const Cas& c : cas)
    EXPECT_NEAR(ImpotUnePart(Tranches("BARIMPOT", c.campagne), c.revenu), c.impot, 0.01)
        << c.campagne << " " << c.revenu;

  const std::vector<Tranche> t2024 = Tranches("BARIMPOT", "2024");
  ASSERT_EQ(t2024.size(), 5u);
  const double deductions[] = {0, 1242.34, 6713.77, 15771.28, 22855.52};
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(t2024[i].deduction, deductions[i], 0.005) << i;
}

// Every campaign the readers can ask for: five brackets that follow each
// other, and a tax that does not jump at a bound (a wrong amount to subtract
// would show there).
TEST_F(LegalTables, EveryCampaignIsAContinuousScale) {
  for (int annee = 2015; annee <= AnneeDonneesFiscales(); ++annee) {
    const std::vector<Tranche> t = Tranches("BARIMPOT", std::to_string(annee));
    ASSERT_EQ(t.size(), 5u) << annee;
    EXPECT_EQ(t.front().bas, 0) << annee;
    EXPECT_EQ(t.back().haut, 1e9) << annee;
    for (size_t i = 0; i + 1 < t.size(); ++i) {
      EXPECT_EQ(t[i].numero, static_cast<int>(i) + 1);
      EXPECT_EQ(t[i].haut, t[i + 1].bas) << annee << " bracket " << i + 1;
      const double borne = t[i].haut;
      EXPECT_NEAR(borne * t[i].taux - t[i].deduction, borne * t[i + 1].taux - t[i + 1].deduction,
                  0.01)
          << annee << " bound " << borne;
    }
  }
}

TEST_F(LegalTables, IncomeTaxAmountsByName) {
  using namespace montants_ir;
  struct Cas {
    const char* campagne;
    int montant;
    double attendu;
  };
  const Cas cas[] = {
      {"2025", PlafondDemiPart, 1791},
      {"2025", PlafondParentIsole, 4224},
      {"2025", PlafondDemiPartSpecifique, 1069},
      {"2025", MontantDecote, 889},
      {"2025", SeuilDecoteCommune, 1470},
      {"2025", TauxDecote, 0.4525},
      {"2025", PlafondAbattementSalaires, 14426},
      {"2025", PlancherAbattementSalaires, 504},
      {"2025", PlancherAbattementPensions, 450},
      {"2025", PlafondAbattementPensions, 4399},
      {"2025", SeuilRecouvrement, 61},
      {"2025", PlafondReductionDom30, 2450},
      {"2025", PlafondReductionDom40, 4050},
      {"2025", PlafondDeficitFoncier, 10700},
      {"2026", PlafondDemiPart, 1807},
      {"2015", TauxDecote, 1},
      {"2015", MontantDecote, 1135},
      {"2016", TauxDecote, 0.75},
      {"2017", TauxDecote, 0.75},
      {"2019", TauxDecote, 0.75},
      {"2020", TauxDecote, 0.75},
      {"2018", PlafondReductionDom30, 5100},
      {"2021", TauxDecote, 0.4525},
      {"2021", MontantDecote, 779},
      // No public figure: the suite's own, set at the Censi-Bouvard ceiling.
      {"2026", PlafondPrixRevientAchevement, 300000},
      {"2026", PlafondInvestissementLocatif, 300000},
  };
  for (const Cas& c : cas) {
    ChargeParametresIR(c.campagne);
    EXPECT_NEAR(MontantIR(c.montant), c.attendu, 1e-4) << c.campagne << " amount " << c.montant;
  }
  // The default campaign is the installation's data year, which the table holds.
  ChargeParametresIR("");
  EXPECT_EQ(MontantIR(PlafondDemiPart), 1807);
}

// The public figures of each income year, copied from OpenFisca-France's
// parameters (openfisca_france/parameters/impot_revenu/...):
//   décote: calcul_impot_revenu/plaf_qf/decote/seuil_celib.yaml, seuil_couple.yaml, taux.yaml
//   family quotient: calcul_impot_revenu/plaf_qf/plafond_avantages_procures_par_demi_part/
//     general.yaml, celib_enf.yaml, celib.yaml
//   pensions: calcul_revenus_imposables/deductions/abatpen/min.yaml, max.yaml
//   salaries: calcul_revenus_imposables/deductions/abatpro/max.yaml, min.yaml
//   scale: bareme_ir_depuis_1945/bareme.yaml
// X: a year the public file does not hold yet (the décote thresholds from
// 2023 incomes, the single parent's cap from 2022, the half-part caps, the
// pension cap and the scale from 2024, the salary floor from 2023).
constexpr double X = -1;
struct ChiffresPublics {
  int revenus;  // income year; the campaign is the next one
  double seuilCelib, seuilCouple, tauxDecote;
  double demiPart, parentIsole, demiPartSpecifique;
  double plancherPensions, plafondPensions, plafondSalaires, plancherSalaires;
  double bornes[4];  // lower bounds of the taxed brackets
  double tauxPremiere;
};
constexpr ChiffresPublics kChiffresPublics[] = {
    {2014, 1135, 1870, 1, 1508, 3558, 901, 379, 3707, 12157, 426, {9690, 26764, 71754, 151956}, 0.14},
    {2015, 1165, 1920, 0.75, 1510, 3562, 902, 379, 3711, 12170, 426, {9700, 26791, 71826, 152108}, 0.14},
    {2016, 1165, 1920, 0.75, 1512, 3566, 903, 379, 3715, 12183, 426, {9710, 26818, 71898, 152260}, 0.14},
    {2017, 1177, 1939, 0.75, 1527, 3602, 912, 383, 3752, 12305, 430, {9807, 27086, 72617, 153783}, 0.14},
    {2018, 1196, 1970, 0.75, 1551, 3660, 927, 389, 3812, 12502, 437, {9964, 27519, 73779, 156244}, 0.14},
    {2019, 1208, 1990, 0.75, 1567, 3697, 936, 393, 3850, 12627, 441, {10064, 27794, 74517, 157806}, 0.14},
    {2020, 779, 1289, 0.4525, 1570, 3704, 938, 394, 3858, 12652, 442, {10084, 25710, 73516, 158122}, 0.11},
    {2021, 790, 1307, 0.4525, 1592, 3756, 951, 400, 3912, 12829, 448, {10225, 26070, 74545, 160336}, 0.11},
    {2022, 833, 1378, 0.4525, 1678, X, 1002, 422, 4123, 13522, 472, {10777, 27478, 78570, 168994}, 0.11},
    {2023, X, X, 0.4525, 1759, X, 1050, 442, 4321, 14171, X, {11294, 28797, 82341, 177106}, 0.11},
    {2024, X, X, 0.4525, X, X, X, 450, X, 14426, X, {X, X, X, X}, 0.11},
    {2025, X, X, 0.4525, X, X, X, 454, X, 14555, X, {X, X, X, X}, 0.11},
};

TEST_F(LegalTables, EveryYearAgreesWithThePublicFigures) {
  using namespace montants_ir;
  for (const ChiffresPublics& p : kChiffresPublics) {
    const std::string campagne = std::to_string(p.revenus + 1);
    SCOPED_TRACE("campaign " + campagne);
    ChargeParametresIR(campagne);
    const std::pair<int, double> montants[] = {
        {MontantDecote, p.seuilCelib},          {SeuilDecoteCommune, p.seuilCouple},
        {TauxDecote, p.tauxDecote},             {PlafondDemiPart, p.demiPart},
        {PlafondParentIsole, p.parentIsole},    {PlafondDemiPartSpecifique, p.demiPartSpecifique},
        {PlancherAbattementPensions, p.plancherPensions},
        {PlafondAbattementPensions, p.plafondPensions},
        {PlafondAbattementSalaires, p.plafondSalaires},
        {PlancherAbattementSalaires, p.plancherSalaires},
    };
    for (const auto& [n, attendu] : montants) {
      if (attendu != X) {
        EXPECT_NEAR(MontantIR(n), attendu, 1e-6) << "amount " << n;
      }
    }

    const std::vector<Tranche> t = Tranches("BARIMPOT", campagne);
    ASSERT_EQ(t.size(), 5u);
    const double taux[] = {p.tauxPremiere, 0.30, 0.41, 0.45};
    for (int i = 0; i < 4; ++i) {
      if (p.bornes[i] != X) {
        EXPECT_EQ(t[i + 1].bas, p.bornes[i]) << "bracket " << i + 2;
      }
      if (taux[i] != X) {
        EXPECT_NEAR(t[i + 1].taux, taux[i], 1e-6) << "bracket " << i + 2;
      }
    }
  }
}

TEST_F(LegalTables, SocialSecurityCeiling) {
  struct Cas {
    const char* annee;
    double attendu;
  };
  const Cas cas[] = {
      {"2024", 46368}, {"2025", 47100}, {"2026", 48060}, {"2002", 28224},
      {"1960", 2744.08},  // before the first year: the first record (1970, 18 000 francs)
      {"2040", 48060},    // after the last: the last one
  };
  for (const Cas& c : cas) EXPECT_NEAR(PlafondSecuAnnee(c.annee), c.attendu, 0.01) << c.annee;
  ChargePlafondSecu("2025", "M2");
  EXPECT_DOUBLE_EQ(PlafondSecuCourant, 3925);
}

TEST_F(LegalTables, ErosionCoefficients) {
  EXPECT_DOUBLE_EQ(CoefErosion("2025"), 1.0);
  EXPECT_NEAR(CoefErosion("2022"), 1.0 * 1.049 * 1.02 * 1.009, 1e-4);
  EXPECT_GT(CoefErosion("2000"), CoefErosion("2010"));
  EXPECT_DOUBLE_EQ(CoefErosion("1990"), 1.0);  // not in the table
}

// The allowance as the duties engine reads it: the first row whose key
// (code, variant, date) is not below the one asked for.
double Abattement(char code, char variante, const std::string& date) {
  HLitRechercheOuSuivant("ABATTEME", "CODABAT", std::string{code, variante} + date);
  if (HEnDehors()) return -1;
  if (TexteItemHF("ABATTEME", 2) != std::string(1, code)) return -2;
  return ReelItemHF("ABATTEME", 7);
}

TEST_F(LegalTables, AllowancesOfTheDutiesByDate) {
  struct Cas {
    char code, variante;
    const char* date;
    double attendu;
  };
  const Cas cas[] = {
      {'1', '0', "20250601", 100000},  // child, death in 2025
      {'1', '0', "20110315", 159325},  // child, death in 2011
      {'1', '0', "20120816", 159325},
      {'1', '0', "20120817", 100000},
      {'1', '0', "20070821", 50000},
      {'1', '0', "20070822", 150000},
      {'1', '0', "20090601", 156359},
      {'1', '0', "20030101", 46000},
      {'2', '0', "20250101", 80724},   // spouse, by gift
      {'B', '0', "20250101", 80724},   // civil partner, by gift
      {'B', '0', "20060101", 57000},
      {'C', '0', "20250101", 1e9},     // spouse or partner at death: exempt
      {'3', '0', "20250101", 15932},   // brothers and sisters
      {'D', '0', "20250101", 7967},    // nephews and nieces
      {'4', '0', "20250101", 1594},
      {'5', '0', "20250101", 1594},
      {'A', '0', "20250101", 31865},   // grandchildren, by gift
      {'1', '1', "20250101", 159325},  // disabled heir
      {'5', '1', "20080101", 151950},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(Abattement(c.code, c.variante, c.date), c.attendu)
        << c.code << c.variante << " " << c.date;
}

// Brackets of a scale at a date, read forward from the scale's first rank as
// the duties engine reads them.
std::vector<Tranche> Bareme(char code, const std::string& date) {
  std::vector<Tranche> t;
  const std::string prefixe = std::string(" ") + code;
  HLitRecherche("DROITSUC", "CODDROIT", prefixe + "1");
  while (!HEnDehors() && TexteItemHF("DROITSUC", 1) == std::string(1, code)) {
    if (date >= TexteItemHF("DROITSUC", 8) && date <= TexteItemHF("DROITSUC", 9))
      t.push_back({std::stoi(TexteItemHF("DROITSUC", 2)), ReelItemHF("DROITSUC", 3),
                   ReelItemHF("DROITSUC", 4), ReelItemHF("DROITSUC", 5), 0});
    HLitSuivant("DROITSUC", "CODDROIT");
  }
  return t;
}

TEST_F(LegalTables, ScalesOfTheDutiesByDate) {
  struct Cas {
    char code;
    const char* date;
    std::vector<double> hauts;
    std::vector<double> taux;
  };
  const Cas cas[] = {
      {'1', "20250601", {8072, 12109, 15932, 552324, 902838, 1805677, 1e9}, {5, 10, 15, 20, 30, 40, 45}},
      {'1', "20110730", {8072, 12109, 15932, 552324, 902838, 1805677, 1e9}, {5, 10, 15, 20, 30, 35, 40}},
      {'1', "20080315", {7699, 11548, 15195, 526760, 861050, 1722100, 1e9}, {5, 10, 15, 20, 30, 35, 40}},
      {'2', "20250601", {8072, 15932, 31865, 552324, 902838, 1805677, 1e9}, {5, 10, 15, 20, 30, 40, 45}},
      {'3', "20250601", {24430, 1e9}, {35, 45}},
      {'3', "20050601", {23000, 1e9}, {35, 45}},
      {'4', "20250601", {1e9}, {55}},
      {'5', "20250601", {1e9}, {60}},
      {'B', "20030601", {15000, 1e9}, {40, 50}},
      {'6', "20250601", {}, {}},  // no public scale
  };
  for (const Cas& c : cas) {
    const std::vector<Tranche> t = Bareme(c.code, c.date);
    ASSERT_EQ(t.size(), c.hauts.size()) << c.code << " " << c.date;
    for (size_t i = 0; i < t.size(); ++i) {
      EXPECT_EQ(t[i].numero, static_cast<int>(i) + 1);
      EXPECT_EQ(t[i].bas, i == 0 ? 0 : c.hauts[i - 1]) << c.code << " " << c.date << " " << i;
      EXPECT_EQ(t[i].haut, c.hauts[i]) << c.code << " " << c.date << " " << i;
      EXPECT_EQ(t[i].taux, c.taux[i]) << c.code << " " << c.date << " " << i;
    }
  }
}

// IFI from 2018, ISF before it: the same brackets; a base of 1 300 000 or
// more is taxed from 800 000 on.
TEST_F(LegalTables, WealthTaxScale) {
  for (const char* annee : {"2015", "2018", "2026"}) {
    const std::vector<Tranche> t = Tranches("BARISF", annee);
    ASSERT_EQ(t.size(), 6u) << annee;
    const double hauts[] = {800000, 1300000, 2570000, 5000000, 10000000, 1e9};
    const double taux[] = {0, 0.005, 0.007, 0.01, 0.0125, 0.015};
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(t[i].numero, i);
      EXPECT_EQ(t[i].haut, hauts[i]) << annee << " " << i;
      EXPECT_NEAR(t[i].taux, taux[i], 1e-7) << annee << " " << i;
    }
  }
  const std::vector<Tranche> t = Tranches("BARISF", "2025");
  struct Cas {
    float base, impot;
  };
  // Published quick formulas: 1.3 M = 2 500 before the décote; 2.57 M = 11 390.
  const Cas cas[] = {{1300000, 2500}, {2570000, 11390}, {6000000, 48190}, {12000000, 128190}};
  for (const Cas& c : cas) EXPECT_NEAR(ImpotUnePart(t, c.base), c.impot, 0.5) << c.base;
}

// The sample insurer's tariff, by age band (illustrative rates).
TEST_F(LegalTables, SampleTariffByAge) {
  struct Cas {
    int age;
    double taux;
  };
  const Cas cas[] = {{18, 0.0008}, {45, 0.0025}, {60, 0.0055}, {61, 0.012}, {81, 0}, {17, 0}};
  for (const Cas& c : cas)
    EXPECT_NEAR(LitTauxTarif("Assureur exemple", "DC TEMP01", c.age, 100000), c.taux, 1e-9) << c.age;
  EXPECT_EQ(LitTauxTarif("Assureur exemple", "DC TEMP0", 45, 100000), 0);
}

// The provident products a dossier names (CLIPART items 49 to 52: insurer,
// death cover, disability annuity, daily allowance) are priced by the
// sample tariff at the ages of the MARTIN household, in the real dossier and
// in its simulation.
TEST_F(LegalTables, TheDossiersProvidentProductsArePriced) {
  std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/sample/fixtures/CLIPART.txt");
  std::ostringstream texte;
  texte << in.rdbuf();
  std::string erreur;
  ASSERT_TRUE(ChargeFixture("CLIPART", texte.str(), &erreur)) << erreur;
  struct Cas {
    int item, age;
    double taux;
  };
  // Pierre is 49 and Sophie 47 on the situation date; 71 is past every band.
  const Cas cas[] = {
      {50, 49, 0.0025}, {51, 49, 0.028}, {52, 47, 13.0}, {51, 47, 0.028}, {52, 71, 0}};
  for (const char* dossier : {"010000011", "011000051"}) {
    ASSERT_TRUE(LitEnregistrementExact("CLIPART", "CODCLI", dossier)) << dossier;
    const std::string assureur = TexteItemHF("CLIPART", 49);
    for (const Cas& c : cas)
      EXPECT_NEAR(LitTauxTarif(assureur, TexteItemHF("CLIPART", c.item), c.age, 100000), c.taux,
                  1e-6)
          << dossier << " item " << c.item << " age " << c.age;
  }
}

// The labels the studies print, found by their code as the reports look them up.
TEST_F(LegalTables, LabelsOfKinshipRegimesAndRubrics) {
  struct Cas {
    const char* fichier;
    const char* code;
    const char* libelle;
  };
  const Cas cas[] = {
      {"ANNEXE", "10001", "Enfant"},
      {"ANNEXE", "13002", "Partenaire de PACS"},
      {"ANNEXE", "30002", "Communaut\xE9 universelle"},
      {"RUBRIQUE", "51001", "Imp\xF4t sur le revenu"},
  };
  for (const Cas& c : cas) {
    ASSERT_TRUE(LitEnregistrementExact(c.fichier, "CODRUBR", c.code)) << c.code;
    EXPECT_EQ(TexteItemHF(c.fichier, 3), c.libelle) << c.code;
  }
}

// Each profession leads the pension computations to its own schemes.
TEST_F(LegalTables, SchemesOfTheProfessions) {
  struct Cas {
    const char* profession;
    int base, complementaire, supplementaire;
  };
  const Cas cas[] = {
      {"01001", 4, 1, 0},   // employee: general scheme, salaried complementary
      {"02001", 8, 0, 0},   // civil servant
      {"03002", 7, 17, 0},  // craftsman
      {"05001", 1, 3, 3},   // doctor
      {"05002", 1, 19, 5},  // pharmacist
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(CodeRegimeProfession(c.profession, 1), c.base) << c.profession;
    EXPECT_EQ(CodeRegimeProfession(c.profession, 2), c.complementaire) << c.profession;
    EXPECT_EQ(CodeRegimeProfession(c.profession, 3), c.supplementaire) << c.profession;
  }
  EXPECT_EQ(CodeRegimeProfession("99999", 1), -1);
}

// A check whose message has no text would pass silently: every code the
// checks queue has its text.
TEST_F(LegalTables, EveryQueuedMessageCodeHasItsText) {
  for (const char* code : {"0000", "0001", "0003", "0004", "0005", "0006", "0007", "0008", "0011",
                           "0012", "0013", "0026", "0035", "0043", "0047", "0063", "0066", "0070",
                           "0091", "5200", "5411", "5412", "5414", "5415", "5510"}) {
    HLitRecherche("MESSAGES", "CODRUBR", code);
    ASSERT_FALSE(HEnDehors()) << code;
    EXPECT_EQ(TexteItemHF("MESSAGES", 1).substr(0, 4), code);
    EXPECT_FALSE(TexteItemHF("MESSAGES", 2).empty()) << code;
  }
}

}  // namespace
}  // namespace velmora
