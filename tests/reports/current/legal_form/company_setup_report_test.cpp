// The company set-up chapter and the loan schedule of the two sale studies of
// both layouts: resources, needs, the summary on its own page, the schedule's
// December rows and totals, and the Talmo edition's differences.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/settings/edition.h"
#include "platform/text_encoding.h"
#include "reports/current/legal_form/legal_form_fixture.h"

namespace velmora {
namespace {

std::string Ligne(int numero, const std::string& texte, const char* code = "IW_SIMSEL2") {
  return testing::LigneJob(numero, texte, code);
}

const std::string kRessources = Ligne(
    1, "20 000 EUR,200 000 EUR,mensuelle,24,3.00 %,0.36 %,01/03/2025,220 000 EUR,ne sont pas,");
const std::string kBesoins = Ligne(
    4, "8 000 EUR,2 000 EUR,130000,20 000 EUR,200 000 EUR,20 000 EUR,180 000 EUR,150000,"
       "120 000 EUR,");
const std::string kRecap =
    Ligne(5, "200000,8000,2000,120000,330000,20000,200000,12345,0,");
const std::string kEntetes = Ligne(2, "Mois-an,Intérêts,Amortmt,Cumul,Assur.,Rembours,Intérêts,Capital") +
                             Ligne(3, "mensuel,amortmt,mensuel,payés,restant dû");
// As the producers write it: interest, capital, payments, insurance.
const std::string kTotaux = Ligne(6, ",11 000,200 000,212 440,1 440,");

// `n` periods from month `mois` of 2025, one every `pas` months.
std::string Periodes(int n, int mois, int pas) {
  std::string t;
  for (int i = 0; i < n; ++i) {
    const int m = (mois - 1 + i * pas) % 12 + 1;
    const int a = 2025 + (mois - 1 + i * pas) / 12;
    char periode[16];
    std::snprintf(periode, sizeof periode, "%02d-%d", m, a);
    t += Ligne(7 + i, std::string(periode) + ",500,8 000,8 000,60,8 560,500,192 000");
  }
  return t;
}

class CompanySetup : public testing::LegalFormHarness {
 protected:
  void TearDown() override {
    CodeEdition = "";
    testing::LegalFormHarness::TearDown();
  }
};

bool A(const std::vector<std::string>& v, const std::string& x) {
  return std::find(v.begin(), v.end(), x) != v.end();
}

TEST_F(CompanySetup, ResourcesNeedsAndSummaryOfEachSaleClass) {
  struct Cas {
    const char* classe;
    const char* code;
    const char* besoins;  // the needs table's widths
    const char* total;    // the summary's total row
    const char* charge;
    bool suite;           // the summary on its own page
  } cas[] = {
      {"Timp_Sel_V2", "IMPSELARL", "/60,5,20,76/g,c,d,g", "FMG/40,4,20,1,40,4,20/g,c,d,c,g,c,d",
       "charge par la société.", true},
      {"Timp_BicV_V2", "IMPBICV", "/55,5,15,76/g,c,d,g", "AGAG8/40,4,20,1,40,4,20/g,c,c,c,g,c,c",
       "charge par la SARL.", false},
      {"Timp_Sel", "IMPSELARL", "/54,5,15,76/g,c,d,g", "AGAG8/40,4,20,1,40,4,20/g,c,c,c,g,c,c",
       "charge par la société.", false},
      {"Timp_BicV", "IMPBICV", "/55,5,15,76/g,c,d,g", "AGAG8/40,4,20,1,40,4,20/g,c,c,c,g,c,c",
       "charge par la SARL.", false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.classe);
    Etude(c.classe, c.code, 5, kRessources + kBesoins + kRecap);
    const std::string b = std::string("LB") + c.besoins;
    const std::vector<std::string> besoins = Cellules(b);
    EXPECT_TRUE(A(besoins, "Reste| : |20 000 EUR| (150 000 - 130 000)|"));
    EXPECT_TRUE(Contient("Les intérêts de l'emprunt ne sont pas pris en"));
    EXPECT_TRUE(Contient(c.charge));
    const std::vector<std::string> total = Cellules(c.total);
    ASSERT_EQ(total.size(), 1u);
    // Without the resources the summary fits under the needs: only the
    // chosen break moves it.
    Etude(c.classe, c.code, 5, kBesoins + kRecap);
    EXPECT_EQ(Contient("(suite)"), c.suite);
    Etude(c.classe, c.code, 5, kRessources + kBesoins + kRecap);
    // The vendor credit right-aligned with its thousands blank; the nil
    // total financing prints nothing.
    bool credit = false;
    for (const auto& l : trace.rangees)
      if (!l.cellules.empty() && l.cellules[0] == "Coût de mise en place") {
        ASSERT_EQ(l.cellules.size(), 7u);
        credit = l.cellules[6].find("12 345") != std::string::npos &&
                 l.cellules[6].back() == '5';
      }
    EXPECT_TRUE(credit);
    const std::string cellule7 = total[0].substr(total[0].rfind('|', total[0].size() - 2) + 1);
    EXPECT_EQ(cellule7.find_first_not_of(" |"), std::string::npos) << total[0];
  }
}

// The page reconciles its figures: the price 110 000 against 95 390 left
// once the needs are met (capital 5 000 + loan 100 000 - duties 2 610 -
// set-up 2 000 - working capital 5 000) is short of 14 610, of which the
// vendor credit covers 10 000 and 4 610 remain to finance; the summary's
// financing side then adds those 4 610 to reach the needs' 119 610. With a
// credit of 20 000 instead, 5 390 are left over on the needs' side.
TEST_F(CompanySetup, NeedsAndSummaryBalanceWithTheVendorCredit) {
  const std::string besoins = Ligne(
      4, "2 610 €,2 000 €,9610,95 390 €,110 000 €,95 390 €,14 610 €,105000,5 000 €,10 000 €,"
         "4 610 €,,");
  const std::string recap =
      Ligne(5, "110000,2610,2000,5000,119610,5000,100000,10000,119610,4610,0,");
  const std::string excedent =
      Ligne(5, "110000,2610,2000,5000,125000,5000,100000,20000,125000,0,5390,");
  for (const char* classe : {"Timp_Sel_V2", "Timp_BicV_V2", "Timp_Sel", "Timp_BicV"}) {
    SCOPED_TRACE(classe);
    const char* code = std::string(classe).find("Bic") != std::string::npos ? "IMPBICV" : "IMPSELARL";
    Etude(classe, code, 5, kRessources + besoins + recap);
    EXPECT_TRUE(Contient("Il lui manque"));
    EXPECT_TRUE(Contient("14 610 €"));
    EXPECT_TRUE(Contient("Couvert par le crédit vendeur"));
    EXPECT_TRUE(Contient("10 000 €"));
    EXPECT_TRUE(Contient("Reste à financer"));
    EXPECT_TRUE(Contient("4 610 €"));
    EXPECT_FALSE(Contient("Trésorerie restante"));
    bool reste = false;
    for (const auto& l : trace.rangees)
      if (l.cellules.size() == 7 && l.cellules[0] == "BFR" && l.cellules[4] == "Reste à financer")
        reste = l.cellules[6].find("4 610") != std::string::npos;
    EXPECT_TRUE(reste);
    Etude(classe, code, 5, besoins + excedent);
    bool restante = false;
    for (const auto& l : trace.rangees)
      if (!l.cellules.empty() && l.cellules[0] == "Trésorerie restante")
        restante = l.cellules[2].find("5 390") != std::string::npos;
    EXPECT_TRUE(restante);
  }
  // A job of the older producers, without the credit's cells: no new rows.
  Etude("Timp_Sel_V2", "IMPSELARL", 5, kRessources + kBesoins + kRecap);
  EXPECT_FALSE(Contient("Couvert par le crédit vendeur"));
  EXPECT_FALSE(Contient("Reste à financer"));
}

TEST_F(CompanySetup, SummaryPageBreakWithoutTheEarlierSections) {
  Etude("Timp_Sel_V2", "IMPSELARL", 5, kRecap);
  EXPECT_FALSE(Contient("Ses ressources"));
  EXPECT_FALSE(Contient("Ses besoins"));
  EXPECT_TRUE(Contient("(suite)"));
  EXPECT_TRUE(Contient("Récapitulatif"));
  // Line 1 not first among the code's rows: no resources.
  Etude("Timp_Sel_V2", "IMPSELARL", 5, Ligne(0, "x") + kRessources);
  EXPECT_FALSE(Contient("Ses ressources"));
}

TEST_F(CompanySetup, TalmoEditionOfTheOlderLayout) {
  struct Cas {
    const char* classe;
    const char* edition;
    bool bandes;      // "TBGC" and "EFHC"
    bool suite;       // the page break before the summary
    const char* besoins;
  } cas[] = {
      {"Timp_Sel", "", false, false, "TBAN6/150/c"},
      {"Timp_Sel", "TALMO", true, true, "TBAN6/156/c"},
      {"Timp_BicV", "", false, false, "TBAN6/151/c"},
      {"Timp_BicV", "TALMO", true, false, "TBAN6/151/c"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.classe) + " " + c.edition);
    CodeEdition = c.edition;
    const char* code = std::string(c.classe) == "Timp_Sel" ? "IMPSELARL" : "IMPBICV";
    Etude(c.classe, code, 5, kBesoins + kRecap);
    EXPECT_EQ(Contient("(suite)"), c.suite);
    Etude(c.classe, code, 5, kRessources + kBesoins + kRecap);
    const std::vector<std::string> d = Descripteurs();
    EXPECT_EQ(A(d, "TBGC"), c.bandes);
    EXPECT_EQ(A(d, "EFHC"), c.bandes);
    EXPECT_TRUE(A(d, c.besoins));
  }
}

constexpr const char* kDecembreEncadre =
    "(L)(B0)(R9)()(RTF_NOIR),(L)(B0)(R9)()(RTF_NOIR),(L)(B0)(R9)()(RTF_NOIR),"
    "(L)(B0)(TG9)()(RTF_NOIR),(L)(B0)(R9)()(RTF_NOIR),(L)(B0)(R9)()(RTF_NOIR),"
    "(L)(B0)(TG9)()(RTF_NOIR),(L)(B0)(R9)()(RTF_NOIR)";

// The period rows' styles, widths cut off, in order.
std::vector<std::string> StylesPeriodes(const testing::TraceEnregistree& trace) {
  std::vector<std::string> r;
  for (const auto& l : trace.rangees)
    if (l.cellules.size() == 8 && l.cellules[0].size() == 7 && l.cellules[0][2] == '-')
      r.push_back(l.descripteur.substr(0, l.descripteur.find('/')));
  return r;
}

TEST_F(CompanySetup, ScheduleRowsDecemberStylesAndTotals) {
  const std::string mensuel = kEntetes + kTotaux + Periodes(24, 3, 1) +
                              Ligne(1, "autre", "IW_SIMSEL3");
  Etude("Timp_Sel_V2", "IMPSELARL", 6, mensuel);
  std::vector<std::string> styles = StylesPeriodes(trace);
  ASSERT_EQ(styles.size(), 24u);
  for (size_t i = 0; i < styles.size(); ++i)
    EXPECT_EQ(styles[i], i == 9 || i == 21 ? kDecembreEncadre : "L2") << i;
  const std::string colonnes = "/15,15,15,15,15,17,15,16/c,c,c,c,c,c,c,c";
  EXPECT_EQ(Cellules("FMG" + colonnes),
            (std::vector<std::string>{"|11 000|200 000||1 440|212 440|"}));
  EXPECT_EQ(Cellules("TMG" + colonnes)[1], "||mensuel|amortmt||mensuel|payés|restant dû|");
  EXPECT_TRUE(Contient("TABLEAU D'AMORTISSEMENT DE L'EMPRUNT"));

  // Yearly: every period is a December one.
  Etude("Timp_Sel_V2", "IMPSELARL", 6, kEntetes + Periodes(3, 12, 12));
  styles = StylesPeriodes(trace);
  EXPECT_EQ(styles, std::vector<std::string>(3, kDecembreEncadre));
  EXPECT_EQ(Cellules("FMG" + colonnes), (std::vector<std::string>{" |"}));

  // Older layout: rows alternate outside Talmo, not in it; the totals under
  // the same columns.
  Etude("Timp_BicV", "IMPBICV", 6, kTotaux + Periodes(4, 11, 1));
  styles = StylesPeriodes(trace);
  ASSERT_EQ(styles.size(), 4u);
  EXPECT_EQ(styles[0], "L2");
  EXPECT_NE(styles[1].find("(G90)(TG8)"), std::string::npos);
  EXPECT_EQ(styles[2], "L2");
  EXPECT_EQ(styles[3], "L1");
  EXPECT_EQ(Cellules("FMG/15,15,15,15,15,15,15,16/c,c,c,c,c,c,c,c"),
            (std::vector<std::string>{"|11 000|200 000||1 440|212 440|"}));
  CodeEdition = "TALMO";
  Etude("Timp_Sel", "IMPSELARL", 6, Periodes(4, 11, 1));
  styles = StylesPeriodes(trace);
  EXPECT_EQ(styles, (std::vector<std::string>{"L2", kDecembreEncadre, "L2", "L2"}));
  EXPECT_TRUE(A(Descripteurs(), "TBGC"));
}

constexpr const char* kDecembreG94 =
    "(L)(G94)(T8)()(RTF_NOIR),(L)(G94)(T8)()(RTF_NOIR),(L)(G94)(T8)()(RTF_NOIR),"
    "(L)(G94)(TG8)()(RTF_NOIR),(L)(G94)(T8)()(RTF_NOIR),(L)(G94)(T8)()(RTF_NOIR),"
    "(L)(G94)(TG8)()(RTF_NOIR),(L)(G94)(T8)()(RTF_NOIR)";

// Each period's style by letter: "o" odd, "e" even, "O" odd December, "E"
// even December, against each class's four styles.
TEST_F(CompanySetup, ScheduleOfEachPeriodicity) {
  struct Styles {
    const char* classe;
    const char* code;
    const char* colonnes;
    const char* o;
    const char* e;
    const char* O;
    const char* E;
  };
  const std::string g90 = [] {
    std::string t = kDecembreG94;
    for (size_t p; (p = t.find("G94")) != std::string::npos;) t.replace(p, 3, "G90");
    return t;
  }();
  const Styles bicV2 = {"Timp_BicV_V2", "IMPBICV", "/15,15,15,15,15,15,15,16/c,c,c,c,c,c,c,c",
                        "L2", "L1", kDecembreG94, g90.c_str()};
  const Styles selV2 = {"Timp_Sel_V2", "IMPSELARL", "/15,15,15,15,15,17,15,16/c,c,c,c,c,c,c,c",
                        "L2", "L2", kDecembreEncadre, kDecembreEncadre};
  struct Cas {
    const Styles* s;
    const char* periode;  // the second heading's period word
    int n, mois, pas;
    const char* lettres;
  } cas[] = {
      {&bicV2, "mensuel", 24, 3, 1, "oeoeoeoeoEoeoeoeoeoeoEoe"},
      {&bicV2, "trimestriel", 8, 6, 3, "oeOeoeOe"},
      // A quarterly loan from January never reaches a December period.
      {&bicV2, "trimestriel", 4, 1, 3, "oeoe"},
      {&bicV2, "annuel", 3, 12, 12, "OEO"},
      {&selV2, "trimestriel", 8, 6, 3, "ooOoooOo"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.s->classe) + " " + c.periode + " " + std::to_string(c.mois));
    const std::string lignes =
        Ligne(2, "Mois-an,Intérêts,Amortmt,Cumul,Assur.,Rembours,Intérêts,Capital") +
        Ligne(3, std::string(c.periode) + ",amortmt," + c.periode + ",payés,restant dû") + kTotaux +
        Periodes(c.n, c.mois, c.pas) + Ligne(1, "12-2099,1,1,1,1,1,1,1", "IW_SIMSEL3");
    Etude(c.s->classe, c.s->code, 6, lignes);
    std::vector<std::string> attendu;
    for (const char* l = c.lettres; *l; ++l)
      attendu.push_back(*l == 'o' ? c.s->o : *l == 'e' ? c.s->e : *l == 'O' ? c.s->O : c.s->E);
    EXPECT_EQ(StylesPeriodes(trace), attendu);
    const std::string colonnes = c.s->colonnes;
    EXPECT_EQ(Cellules("TMG" + colonnes)[1],
              std::string("||") + c.periode + "|amortmt||" + c.periode + "|payés|restant dû|");
    EXPECT_EQ(Cellules("FMG" + colonnes),
              (std::vector<std::string>{"|11 000|200 000||1 440|212 440|"}));
    const std::vector<std::string> d = Descripteurs();
    EXPECT_TRUE(A(d, "TBGC"));
    EXPECT_TRUE(A(d, "EFHC" + colonnes));
  }
  Etude("Timp_BicV_V2", "IMPBICV", 6, Periodes(1, 3, 1));
  EXPECT_EQ(Element("Titre"), "Transformation BIC / SARL (vente);Tableau d'amortissement;DIVUVA");
  EXPECT_TRUE(A(Descripteurs(), "THG/121/c"));
  EXPECT_EQ(Cellules("FMG/15,15,15,15,15,15,15,16/c,c,c,c,c,c,c,c"),
            (std::vector<std::string>{" |"}));
}

TEST_F(CompanySetup, PagesOfEachLayout) {
  const std::string lignes =
      kRessources + kEntetes + kBesoins + kRecap + kTotaux + Periodes(24, 3, 1);
  struct Cas {
    const char* classe;
    const char* code;
    int champ;
    const char* golden;
  } cas[] = {
      {"Timp_Sel_V2", "IMPSELARL", 5, "current/legal_form/golden/company_setup_impselarl"},
      {"Timp_BicV", "IMPBICV", 5, "older/legal_form/golden/company_setup_impbicv"},
      {"Timp_Sel_V2", "IMPSELARL", 6, "current/legal_form/golden/loan_schedule_impselarl"},
      {"Timp_BicV_V2", "IMPBICV", 6, "current/legal_form/golden/loan_schedule_impbicv"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.golden);
    Etude(c.classe, c.code, c.champ, lignes);
    testing::CompareAvecGolden(std::string("tests/reports/") + c.golden + ".pages.txt", Pages());
  }
}

}  // namespace
}  // namespace velmora
