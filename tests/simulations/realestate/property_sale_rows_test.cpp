#include "simulations/realestate/property_sale_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "calc/record_access.h"
#include "common/scripted_host_support.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/operations.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/print_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/wording.h"
#include "simulations/print_rows_support.h"
#include "simulations/realestate/loan_fixture.h"

namespace velmora {
namespace {

const std::string kAnnecy = "01000001301002001";
const std::string kJobPlusValue = "JOBPLUSVALUE01";

TEST(PlusValueVenteBien, AllowancesByFullYearsFlatCostsAndExemptions) {
  struct Cas {
    const char* nom;
    VenteBienImmobilier v;
    double plusValue, impotRevenu, prelevements, surtaxe;
  };
  const Cas cas[] = {
      // Annecy: 12 full years (42 % and 11.55 %); fees 7.5 % = 28 500 above
      // the 28 000 paid; works 15 % = 57 000: 520 000 - 465 500 = 54 500;
      // 19 % of 31 610 and 17.2 % of 48 205.25.
      {"Annecy", {520000, 380000, 28000, 0, "20120601", "20250101", false},
       54500, 6005.90, 8291.303, 0},
      // One day short of 13 years is still 12.
      {"anniversary not reached", {520000, 380000, 28000, 0, "20120601", "20250531", false},
       54500, 6005.90, 8291.303, 0},
      // Four years: no allowance and no flat works; the works as entered.
      {"four years", {300000, 200000, 0, 20000, "20210101", "20250101", false},
       // The 65 000 taxed whole are above 60 000: the surtax's flat 2 %.
       65000, 12350, 11180, 1300},
      // Works entered above the 15 % flat count as entered.
      {"works above the flat", {300000, 100000, 0, 50000, "20100101", "20250101", false},
       142500, 142500 * 0.40 * 0.19, 142500 * (1 - 0.165) * 0.172,
       // taxable 57 000: 2 % x 57 000 - (60 000 - 57 000) / 20
       57000 * 0.02 - 3000.0 / 20},
      // 22 full years: no income tax; levies after 28 %.
      {"22 years", {500000, 100000, 0, 0, "20030101", "20250101", false},
       377500, 0, 377500 * 0.72 * 0.172, 0},
      // 30 full years: nothing.
      {"30 years", {500000, 100000, 0, 0, "19950101", "20250101", false}, 377500, 0, 0, 0},
      {"exempt", {520000, 380000, 28000, 0, "20120601", "20250101", true}, 0, 0, 0, 0},
      {"a loss", {300000, 400000, 0, 0, "20120601", "20250101", false}, 0, 0, 0, 0},
  };
  for (const Cas& c : cas) {
    const PlusValueRevente p = CalculePlusValueVenteBien(c.v);
    EXPECT_NEAR(p.PlusValue, c.plusValue, 0.005) << c.nom;
    EXPECT_NEAR(p.ImpotRevenu, c.impotRevenu, 0.01) << c.nom;
    EXPECT_NEAR(p.Prelevements, c.prelevements, 0.01) << c.nom;
    EXPECT_NEAR(p.Surtaxe, c.surtaxe, 0.01) << c.nom;
  }
}

// Each day of sale keeps the scale of its time: the gain 100 000 bought
// 1 January of the year given.
TEST(PlusValueVenteBien, AllowancesAndRateOfTheDayOfSale) {
  struct Cas {
    const char* vente;
    const char* achat;
    double abattementIR, abattementPS, taux;
  };
  const Cas cas[] = {
      {"20250101", "20130101", 42, 11.55, 0.19},
      // 1 September 2013 to 31 August 2014: 25 % more of what was left.
      {"20140101", "20020101", 42 + 58 * 0.25, 11.55 + 88.45 * 0.25, 0.19},
      // 1 February 2012 to 31 August 2013: one scale, 2 % then 4 %.
      {"20130601", "19930101", 36, 36, 0.19},
      {"20130601", "19830101", 100, 100, 0.19},
      // Before: 10 % a year from the sixth, 16 % before 2011.
      {"20110601", "19990101", 70, 70, 0.19},
      {"20100601", "19980101", 70, 70, 0.16},
  };
  for (const Cas& c : cas) {
    VenteBienImmobilier v;
    v.valeurCession = 100000;
    v.dateAcquisition = c.achat;
    v.dateCession = c.vente;
    PlusValueRevente p = CalculePlusValueVenteBien(v);
    EXPECT_NEAR(p.AbattementIR, c.abattementIR, 1e-9) << c.vente;
    EXPECT_NEAR(p.AbattementPS, c.abattementPS, 1e-9) << c.vente;
    EXPECT_NEAR(p.ImpotRevenu, p.AssietteIR * c.taux, 0.005) << c.vente;
  }
}

TEST(PlusValueVenteBien, MainResidenceAndFirstSalesAreExempt) {
  struct Cas {
    const char* rubrique;
    const char* premiere;
    const char* secondaire;
    bool exoneree;
  };
  const Cas cas[] = {
      {"01001", "N", "N", true},  {"01002", "N", "N", false}, {"01002", "o", "N", true},
      {"01002", "N", "O", true},  {"01003", "", "", false},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(VenteUsageExoneree(c.rubrique, c.premiere, c.secondaire), c.exoneree)
        << c.rubrique << c.premiere << c.secondaire;
}

class PropertyGainRowsTest : public testing::EmpruntsTest {
 protected:
  void SetUp() override {
    EmpruntsTest::SetUp();
    for (const char* f : {"IMMOBUSA", "IMMORAPP", "EROSION", "EMPRUNTS", "IMPOTS", "BARIMPOT", "PARAMIR", "ENFANT"})
      ChargeEchantillon(f);
    CodeDossierCourant = "010000011";
    DateSimulation = "20250101";
    SituationCouple = 1;
    FixeDevise("euros");
    ReinitialiseTabComparatifVente();
  }
  void TearDown() override {
    ReinitialiseTabComparatifVente();
    ReinitialiseCodeDossierCourant();
    ReinitialiseDeviseCourante();
    EmpruntsTest::TearDown();
  }
  // The text of one row, empty when missing.
  static std::string Ligne(const std::string& code, int numero) {
    const std::string prefixe = code + "|" + (numero ? FormateEntier(numero, 5) : "") + "|";
    for (const std::string& l : testing::LignesInterfa(kJobPlusValue))
      if (l.rfind(prefixe, 0) == 0) return l.substr(l.rfind('|') + 1);
    return "<none>";
  }
  static std::string Dump() {
    std::string d;
    for (const std::string& l : testing::LignesInterfa(kJobPlusValue)) d += l + "\n";
    return d;
  }
  // Changes one item of a stored property.
  static void Modifie(const char* fichier, const std::string& cle,
                      const std::function<void()>& change) {
    ASSERT_TRUE(LitEnregistrementExact(fichier, "CODCLEF", cle));
    change();
    HModifie(fichier);
  }
  static std::string Golden(const char* nom) {
    return std::string(VELMORA_SOURCE_DIR) + "/tests/simulations/realestate/golden/" + nom;
  }
};

TEST_F(PropertyGainRowsTest, AnnecyHomeRowsGolden) {
  testing::ScriptedHostForTest hote("");
  PrepareImpPluVaIM(kAnnecy, kJobPlusValue, 1);
  testing::CompareAuGolden(Golden("property_sale_annecy.txt"), Dump());
  EXPECT_EQ(Ligne("IWTYPIMP", 0), "IMPPLUVAIM,1");
  EXPECT_EQ(Ligne("IWPVCALCUL", 4), "14297");
  EXPECT_EQ(Ligne("IWPVSIMUL", 3), "505703");
  EXPECT_EQ(Ligne("IWPVGENE", 9),
            "Le montant de la plus-value s'élève à  54 500  euros et génère un impôt de  "
            "14 297  euros.");
  EXPECT_EQ(Ligne("IWPVGENE", 8), "Il n'y a pas eu de travaux effectués");
  // Ten years asked: ten rows, the table one longer.
  EXPECT_EQ(Ligne("IWPVTAB", 10).substr(0, 4), "2034");
  EXPECT_EQ(Ligne("IWPVTAB", 11), "<none>");
  EXPECT_EQ(TabComparatifVente.size(), 11u);
}

TEST_F(PropertyGainRowsTest, MainResidenceGainIsExempt) {
  testing::ScriptedHostForTest hote("");
  const std::string residence = "01000001301001001";
  Modifie("IMMOBUSA", residence, [] {
    EcritReelItemHF("IMMOBUSA", 6, 400000);
    EcritTexteItemHF("IMMOBUSA", 9, "20150101");
  });
  PrepareImpPluVaIM(residence, kJobPlusValue, 1);
  EXPECT_EQ(Ligne("IWPVGENE", 9), "La vente de ce bien ne génère pas de plus-value.");
  EXPECT_EQ(Ligne("IWPVCALCUL", 4), "0");
  EXPECT_EQ(Ligne("IWPVSIMUL", 3), "1000000");
}

TEST_F(PropertyGainRowsTest, WorksAreRevaluedYearByYear) {
  testing::ScriptedHostForTest hote("");
  Modifie("IMMOBUSA", kAnnecy, [] {
    EcritReelItemHF("IMMOBUSA", 23, 10000, 0);
    EcritReelItemHF("IMMOBUSA", 23, 5000, 1);
    SetItemSubText("IMMOBUSA", 24, 0, 4, "2015");
    SetItemSubText("IMMOBUSA", 24, 5, 4, "1850");  // no erosion record: face value
  });
  PrepareImpPluVaIM(kAnnecy, kJobPlusValue, 1);
  const std::string texte = Ligne("IWPVGENE", 8);
  EXPECT_EQ(texte.rfind("Divers travaux ont été réalisés pour un montant global réactualisé de  ", 0),
            0u)
      << texte;
  // 10 000 x the 2015 coefficient + 5 000; the 15 % flat stays the larger.
  EXPECT_EQ(Ligne("IWPVCALCUL", 4), "14297");
}

TEST_F(PropertyGainRowsTest, OnlyTheLoansOfThePropertyAreDue) {
  testing::ScriptedHostForTest hote("");
  // The flat's in-fine loan, flagged on the Annecy home: not its own.
  Modifie("IMMOBUSA", kAnnecy, [] { EcritTexteItemHF("IMMOBUSA", 20, "O"); });
  PrepareImpPluVaIM(kAnnecy, kJobPlusValue, 1);
  EXPECT_EQ(Ligne("IWPVCALCUL", 2), "0");
  // Linked to the home: 70 000 still due, and what repaying it early may
  // cost, six months of its 2 % interest (700, under 3 % of it).
  Modifie("EMPRUNTS", testing::kPretAppartement,
          [] { EcritTexteItemHF("EMPRUNTS", 19, kAnnecy); });
  PrepareImpPluVaIM(kAnnecy, kJobPlusValue, 1);
  EXPECT_EQ(Ligne("IWPVCALCUL", 2), "70700");
  EXPECT_EQ(Ligne("IWPVSIMUL", 3), "435003");
  // The loan flag off: nothing due.
  Modifie("IMMOBUSA", kAnnecy, [] { EcritTexteItemHF("IMMOBUSA", 20, "N"); });
  PrepareImpPluVaIM(kAnnecy, kJobPlusValue, 1);
  EXPECT_EQ(Ligne("IWPVCALCUL", 2), "0");
}

TEST_F(PropertyGainRowsTest, LongStudiesPrintEveryYear) {
  testing::ScriptedHostForTest hote("");
  Modifie("IMMOBUSA", kAnnecy, [] { SetItemInt16("IMMOBUSA", 25, 25); });
  PrepareImpPluVaIM(kAnnecy, kJobPlusValue, 1);
  EXPECT_EQ(Ligne("IWPVSIMUL", 1), "25");
  EXPECT_EQ(Ligne("IWPVTAB", 25).substr(0, 4), "2049");
  EXPECT_EQ(Ligne("IWPVTAB", 26), "<none>");
}

TEST_F(PropertyGainRowsTest, MissingPropertyWritesTheHeaderOnly) {
  testing::ScriptedHostForTest hote("");
  // A key that begins like the Annecy home's is not the Annecy home.
  PrepareImpPluVaIM(kAnnecy.substr(0, 16), kJobPlusValue, 1);
  EXPECT_EQ(Dump(),
            "IWCLEF17|||0100000130100200\nIWNUMCLI|||010000013,\nIWTYPIMP|||IMPPLUVAIM,1\n");
}

TEST_F(PropertyGainRowsTest, CopiesWindowLeftWritesNothing) {
  testing::ScriptedHostForTest hote("window SAIEXEM1\n  key ESC\n");
  PrepareImpPluVaIM(kAnnecy, "", 1);
  bool ouvert = false;
  for (const std::string& c : hote.Commands()) ouvert |= c == "OUVRE,ATTENTE3.WDW";
  EXPECT_FALSE(ouvert);
}

// "abc" copies are refused by name, never read as none: the window stays
// open until left.
TEST_F(PropertyGainRowsTest, CopiesThatAreNoNumberAreRefused) {
  testing::ScriptedHostForTest hote("window SAIEXEM1\n  set EXEMPLAIRE = abc\n  key TF0\nwindow SAIEXEM1\n  key ESC\n");
  PrepareImpPluVaIM(kAnnecy, "", 1);
  EXPECT_EQ(testing::CompteCommandes(hote, "ERREUR,La valeur \xAB abc \xBB saisie pour \xAB Nombre "
                                           "d'exemplaires \xBB n'est pas un nombre entier."),
            1u);
  EXPECT_TRUE(hote.scenario().AtEnd());
}

TEST_F(PropertyGainRowsTest, RentedFlatRowsGolden) {
  testing::ScriptedHostForTest hote("");
  const std::string appartement = testing::kBienAppartement;
  Modifie("IMMORAPP", appartement, [] {
    EcritTexteItemHF("IMMORAPP", 22, "O");
    SetItemInt16("IMMORAPP", 27, 3);
    for (int k = 0; k < 4; ++k) EcritReelItemHF("IMMORAPP", 28, k == 1 ? 3.0f : 2.0f, k);
    EcritReelItemHF("IMMORAPP", 29, 100);
    EcritReelItemHF("IMMORAPP", 30, 0.02f, 0);
    EcritTexteItemHF("IMMORAPP", 45, "O");
  });
  DateSimulation = "20250701";
  PrepareImpPluVaIR(appartement, kJobPlusValue);
  testing::CompareAuGolden(Golden("property_sale_rented_flat.txt"), Dump());
  EXPECT_EQ(Ligne("IWTYPIMP", 0), "IMPPLUVAIR,1,1");
  // 10 full years: gain 520 000 - 400 000 - 30 000 - 60 000 = 30 000; 19 %
  // of 21 000 and 17.2 % of 27 525: 8 724. The flat's charges, 4 320 as its
  // income return counts them, hold the loan's 70 000 x 2 % = 1 400 of
  // interest of the year, which the loan's own lines pay: 2 920 are the
  // flat's. The rent of January to June: 6 x (90 % x 14 400 - 2 920) / 12 -
  // 700 of interest = 4 320, taxed at the household's 30 %: 1 296.
  EXPECT_EQ(Ligne("IWPVCALCUL", 3), "2920");
  EXPECT_EQ(Ligne("IWPVCALCUL", 4), "8724");
  EXPECT_EQ(Ligne("IWPVCALCUL", 5), "1296");
  // 520 000 - 8 724.30 - 2 920 - 70 700 (70 000 and six months of its 2 %
  // interest for repaying it early) - 1 296.
  EXPECT_EQ(Ligne("IWPVSIMUL", 3), "436360");
  // The rent less the flat's charges: 14 400 - 2 920.
  EXPECT_EQ(Ligne("IWPVSIMUL", 7), "11480");
  // Each year at its end, as the sale study prints it: 2025's flat is worth
  // 520 000 x 1.02 and the contract 436 360 x 0.99 x 1.03. The rent of 2025
  // from July: 14 400 - 2 920 - 1 400 of the year's twelve instalments =
  // 10 080, less 30 % and 17.2 % (4 757.76), for half a year: 2 661, saved
  // at the year's end.
  EXPECT_EQ(Ligne("IWPVTAB", 1).rfind("2025,444956,530400,2661,2661,", 0), 0u) << Ligne("IWPVTAB", 1);
  // 2026: rent and charges up 2 %, 14 688 and 2 978.40; 1 400 of interest
  // paid; the income 10 309.60 bears 30 % of income tax and 17.2 % of levies
  // (4 866.13): 14 688 - 2 978.40 - 1 400 - 4 866.13 = 5 443 net.
  EXPECT_NE(Ligne("IWPVTAB", 2).find(",541008,5443,"), std::string::npos) << Ligne("IWPVTAB", 2);
  // Each row's "property + rents saved" adds the value and the rents saved
  // to the year's end, the year's own included, less the 70 000 the in-fine
  // loan still owes until 2035: 2026, the 2 661.12 of 2025 grown the
  // contract's 3 % and the 5 443.47 of 2026, 8 184.42; 541 008 + 8 184.42
  // - 70 000 = 479 192 (the cells are rounded).
  for (int i = 1; i <= 3; ++i) {
    const std::string t = Ligne("IWPVTAB", i);
    std::vector<double> c;
    for (size_t debut = 0, fin; debut <= t.size(); debut = fin + 1) {
      fin = t.find(',', debut);
      if (fin == std::string::npos) fin = t.size();
      c.push_back(ConvertitEnReel(t.substr(debut, fin - debut)));
    }
    ASSERT_EQ(c.size(), 7u) << t;
    EXPECT_NEAR(c[5], c[2] + c[4] - 70000, 1) << t;
  }
  EXPECT_NE(Ligne("IWPVTAB", 2).find(",8184,479192,"), std::string::npos) << Ligne("IWPVTAB", 2);
  EXPECT_EQ(Ligne("IWPVSIMUL", 4), "3.00, ");
  EXPECT_EQ(Ligne("IWPVGENE", 7),
            "L'évolution annuelle du bien est de 2 %, mais compte tenu de l'inflation, "
            "l'évolution réelle n'est plus que de 0 %.");
}

}  // namespace
}  // namespace velmora
