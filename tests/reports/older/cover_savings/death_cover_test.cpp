// The older death-cover studies: what they draw differently from their
// current twins (the Talmo bands, the constant-money columns, the
// annuity's continuation, the insurer compared trimmed) and the tariff
// lookup's guards.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "common/scratch_folder.h"
#include "document/style/editions.h"
#include "foundation/settings/edition.h"
#include "foundation/text/wording.h"
#include "platform/settings.h"
#include "platform/text_encoding.h"
#include "reports/common/older_frame.h"
#include "reports/older/cover_savings/death_cover_annuity.h"
#include "reports/older/cover_savings/death_cover_income.h"
#include "reports/older/cover_savings/death_cover_kdeces.h"
#include "reports/older/cover_savings/register.h"
#include "reports/support/report_harness.h"
#include "reports/support/year_tables.h"
#include "wizard/report_classes.h"

namespace velmora {
namespace {

// Two products of one insurer and category: "DC A" comes first by key.
const char kTarifsAnciens[] = R"(
records TARIF
  name    LIBELLE = 4  PRODUIT = 9  ASSUREUR = 10  FORMULE = 11
  record
    ASSUREUR = ASSUREUR EXEMPLE
    PRODUIT = DC B
    FORMULE = P01
    LIBELLE = Second produit
  record
    ASSUREUR = ASSUREUR EXEMPLE
    PRODUIT = DC A
    FORMULE = P01
    LIBELLE = Premier produit
)";

// A record with neither insurer nor category.
const char kTarifVide[] = R"(
records TARIF
  name    LIBELLE = 4  PRODUIT = 9  ASSUREUR = 10  FORMULE = 11
  record
    PRODUIT = DC X
    LIBELLE = Sans assureur
)";

// Selects which of the three report classes `Lance` prints; each goes with its own report code.
enum class Etude { Temporaire, Revenu, Rente };

// Shared setup for the three studies. Each test calls `Lance` to build a job and print one study,
// then reads what was recorded: `trace` for rows and elements, `signets` for the outline,
// `Pages()` for the text. Currency, install folder, edition and registered classes are global
// state, so whatever a test changes has to be undone in `TearDown`.
class OlderDeathCover : public testing::ReportHarness {
 protected:
  void SetUp() override {
    testing::ReportHarness::SetUp();
    FixeDevise("euros");
    RegisterCoverSavingsReports();
    // Read before the scratch folder takes its place; the other way round, `TearDown` would put
    // back the scratch path.
    installation_ = InstallFolder();
    SetInstallFolder(dossier_.path());
  }
  // Runs while `dossier_` still exists, so the install folder setting is moved away before the
  // scratch folder goes. The base class is torn down last, the reverse of `SetUp`.
  void TearDown() override {
    SetInstallFolder(installation_);
    // The Talmo test ends with the edition still set to "TALMO"; without this the bands would show
    // up in later tests.
    CodeEdition.clear();
    ReinitialiseTablesAnciennes();
    ReinitialiseClassesImpression();
    ReinitialiseDeviseCourante();
    testing::ReportHarness::TearDown();
  }

  // Prints one study on a fresh job. `flags` must start with its own comma, since it is appended
  // to the report code: ",1,N" gives "IMPREVIAG,1,N". `lignes` holds the producer rows and may be
  // empty; `tarif` may be empty too, for a job without tariff records.
  void Lance(Etude e, const std::string& flags, const std::string& lignes,
             const char* tarif = kTarifsAnciens) {
    // Tests call `Lance` several times and count rows after each call, so every run has to start
    // afresh.
    Recommence();
    Charge(std::string(testing::kFoyerDupont) + tarif + "\nrows\n" + lignes);
    switch (e) {
      case Etude::Temporaire: Imprime<Timp_SimTempDec>("IMPKDECES", "IMPKDECES" + flags); break;
      case Etude::Revenu: Imprime<Timp_SimKDCRevAut>("IMPREVTMP", "IMPREVTMP" + flags); break;
      case Etude::Rente: Imprime<Timp_SimKDCViag>("IMPREVIAG", "IMPREVIAG" + flags); break;
    }
  }
  // The expected text is in code page 1252 and is converted before the search; unconverted,
  // accented sentences would not be found.
  bool PagesMontrent(const std::string& texte) const {
    return Pages().find(Cp1252ToUtf8(texte)) != std::string::npos;
  }

  std::string installation_;
  testing::ScratchFolder dossier_;
};

// All the chapter flags are "N", yet the title, the outline entry and the table are expected; only
// the divider stays away.
TEST_F(OlderDeathCover, TemporaryCoverPrintsItsChapterWhateverTheFlags) {
  Lance(Etude::Temporaire, ",1,N,N,N,N,N",
        "  IWPARAMCAPDC 1 0 | DU0000011,Etude A   \n"
        "  IWPARAMCAPDC 3 0 | DU0000011,ASSUREUR EXEMPLE\n"
        "  IWPARAMCAPDC 4 0 | DU0000011,P01\n"
        "  IWEVOLKDECES 1 0 | 45,100000,120,120\n");
  EXPECT_EQ(testing::TexteElement(trace, "Titre"), "TEMPORAIRE DECES ; Paramètres de l'étude ;DIVUVA");
  EXPECT_EQ(testing::TexteElement(trace, "INTERCALAIRE"), "<absent>");
  EXPECT_EQ(signets.front(), "IMP_Simulation Temporaire décès");
  EXPECT_EQ(signets.back(), "Paramètres de l'étude;IMPKDECES;2");
  // One leading blank, none trailing; the first product by key names the label.
  EXPECT_EQ(testing::ValeurParametre(trace, "Désignation de l'étude"), " Etude A");
  // Both records match the insurer and category P01. "DC A" is stored second, so a lookup in file
  // order would give "Second produit" here.
  EXPECT_EQ(testing::ValeurParametre(trace, "Tarif société, catégorie"), "ASSUREUR EXEMPLE, Premier produit");
  EXPECT_EQ(trace.RangeesDeStyle("L1")[0].cellules,
            (std::vector<std::string>{"45", "100 000", "120", "120"}));
  EXPECT_EQ(testing::TexteElement(trace, "MONTANT"), "80;");
}

// The edition is set before `Lance`, so one test covers both cases.
TEST_F(OlderDeathCover, TalmoBandsOnlyInTheTalmoEdition) {
  struct Cas {
    const char* edition;
    size_t bandes;
  } cas[] = {{"", 0}, {"TALMO", 1}};
  for (const Cas& c : cas) {
    CodeEdition = c.edition;
    Lance(Etude::Temporaire, ",1,N", "  IWEVOLKDECES 1 0 | 45,100000,120,120\n");
    EXPECT_EQ(trace.RangeesDeStyle("TBGC").size(), c.bandes) << c.edition;
    EXPECT_EQ(trace.RangeesDeStyle("EFHC").size(), c.bandes) << c.edition;
  }
}

// In each case the parameter line must be missing altogether, not printed with an empty label. The
// last case has a known insurer but a category, P09, that no record carries.
TEST_F(OlderDeathCover, TariffLookupGuards) {
  struct Cas {
    const char* tarif;
    const char* lignes;
    const char* attendu;
  } cas[] = {
      // Empty insurer and category never match a record without them.
      {kTarifVide, "", "<absent>"},
      {kTarifVide, "  IWPARAMCAPDC 4 0 | DU0000011,P01\n", "<absent>"},
      // An empty tariff file: no line, and the walk ends at the file's end.
      {"", "  IWPARAMCAPDC 3 0 | DU0000011,ASSUREUR EXEMPLE\n  IWPARAMCAPDC 4 0 | DU0000011,P01\n",
       "<absent>"},
      {kTarifsAnciens, "  IWPARAMCAPDC 3 0 | DU0000011,ASSUREUR EXEMPLE\n"
                       "  IWPARAMCAPDC 4 0 | DU0000011,P09\n",
       "<absent>"},
  };
  for (const Cas& c : cas) {
    Lance(Etude::Temporaire, ",1,N", c.lignes, c.tarif);
    EXPECT_EQ(testing::ValeurParametre(trace, "Tarif société, catégorie"), c.attendu) << c.lignes;
  }
}

TEST_F(OlderDeathCover, AnnuityInsurerWithALeadingBlankIsComparedTrimmed) {
  // Stored without the leading blank that the row below carries, so the two agree only once
  // trimmed. The sentence checked last depends on this setting, hence the assertion.
  ASSERT_TRUE(RegistryWriteString("Tariffs", "FixedFeeInsurer", "ASSUREUR EXEMPLE"));
  Lance(Etude::Rente, ",1,N,O",
        "  IWPARAMRVIAG 2 0 | DU0000011, ASSUREUR EXEMPLE\n  IWPARAMRVIAG 3 0 | DU0000011,P01\n");
  EXPECT_EQ(testing::ValeurParametre(trace, "Tarif société"), "ASSUREUR EXEMPLE, Premier produit");
  EXPECT_TRUE(PagesMontrent("Etude réalisée à partir des tarifs de la société ASSUREUR EXEMPLE."));
}

TEST_F(OlderDeathCover, IncomeStudyDividerAndFirstTable) {
  // The index starts at 1: the first row is 2025, and the 42nd is 2066.
  auto revenu = [](int i) {
    return std::to_string(2024 + i) + "," + std::to_string(40 + i) + ",200000,196000,300";
  };
  // No chapter flag "O": the divider still names the study's subject.
  Lance(Etude::Revenu, ",1,O,N,N,N", "");
  EXPECT_EQ(testing::TexteElement(trace, "INTERCALAIRE+"),
            "DIVUVA; SIMULATION TEMPORAIRE DECES  ;Jean DUPONT;Constitution de revenus "
            "temporaires;");
  // 41 rows fill one table; the 42nd opens a second under a repeated title. Styles alternate from
  // "L1", so 41 rows hold 21 of them. The 42nd would be "L2" if the alternation carried on;
  // starting again makes it the 22nd "L1".
  struct Cas {
    int annees;
    std::vector<size_t> tables;
    size_t titres;
  } cas[] = {{41, {41}, 1}, {42, {41, 1}, 2}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.annees);
    Lance(Etude::Revenu, ",1,N,O", testing::LignesAnnuelles("IWEVOL1RTEMP", c.annees, revenu));
    EXPECT_EQ(testing::LignesParTable(trace), c.tables);
    EXPECT_EQ(testing::NombreTitres(trace), c.titres);
    EXPECT_EQ(trace.RangeesDeStyle("THG").size(), c.titres);
    // "L1"/"L2" start again on the continuation table.
    EXPECT_EQ(trace.RangeesDeStyle("L1").size(), c.annees == 41 ? 21u : 22u);
  }
  // Reads the trace left by the loop's last case, so the 42-year case must stay last.
  EXPECT_EQ(trace.RangeesDeStyle("L1").back().cellules[0], "2066");
}

TEST_F(OlderDeathCover, IncomeChaptersTotalsAndRate) {
  Lance(Etude::Revenu, ",1,N,N,O",
        "  IWEVOL2RTEMP 1 0 | 100000,60000,12500,87500,87500,400000,2025\n"
        "  IWEVOL2RTEMP 2 0 | 100000,60000,12500,87500,175000,300000,2026\n");
  // Tax over gross withdrawals: 25 000 / 200 000 = 12.5 %.
  EXPECT_TRUE(PagesMontrent("Imposition réelle des retraits : 12,50 %"));
  Lance(Etude::Revenu, ",1,N,N,O", "");
  EXPECT_FALSE(PagesMontrent("Imposition réelle des retraits"));
  // Constant money: the net withdrawals stand before the taxes, totals too.
  Lance(Etude::Revenu, ",1,N,N,N,O", "  IWEVOL3RTEMP 1 0 | 98000,12000,86000,86000,390000,2025\n");
  EXPECT_EQ(trace.RangeesDeStyle("TMG")[0].cellules,
            (std::vector<std::string>{"Année", "Retraits bruts", "Retraits nets", "Impôts",
                                      "Cumul des", "Epargne"}));
  // The row gives gross, tax, net, with the year last; the table puts the year first and swaps tax
  // and net.
  EXPECT_EQ(trace.RangeesDeStyle("L1")[0].cellules,
            (std::vector<std::string>{"2025", "98 000", "86 000", "12 000", "86 000", "390 000"}));
  // The running total and the savings are levels, not yearly amounts, so their total cells stay
  // blank.
  EXPECT_EQ(trace.RangeesDeStyle("FMG")[0].cellules,
            (std::vector<std::string>{" ", "98 000", "86 000", "12 000", " ", " "}));
}

TEST_F(OlderDeathCover, PieMovesToANewPageOnlyLowOnThePage) {
  // Only the number of rows matters here; the amounts are the same every year.
  auto annee = [](int i) { return "10000,6000,1250,8750,8750,400000," + std::to_string(2024 + i); };
  Lance(Etude::Revenu, ",1,N,N,O", testing::LignesAnnuelles("IWEVOL2RTEMP", 2, annee));
  EXPECT_EQ(testing::NombreTitres(trace), 1u);
  // 30 rows are fewer than the 41 that fill a table elsewhere in these tests; the second title
  // comes from the pie's move.
  Lance(Etude::Revenu, ",1,N,N,O", testing::LignesAnnuelles("IWEVOL2RTEMP", 30, annee));
  EXPECT_EQ(testing::NombreTitres(trace), 2u);
}

TEST_F(OlderDeathCover, AnnuityTablesGoOnAfterFortyOneRows) {
  auto rente = [](int i) {
    return std::to_string(54 + i) + ",12000,12000,11800,4800,11.36,545,11255,11255";
  };
  Lance(Etude::Rente, ",1,N,N,O", testing::LignesAnnuelles("IWEVOL2RVIAG", 41, rente));
  EXPECT_EQ(testing::LignesParTable(trace), std::vector<size_t>{41});
  Lance(Etude::Rente, ",1,N,N,O", testing::LignesAnnuelles("IWEVOL2RVIAG", 42, rente));
  EXPECT_EQ(testing::LignesParTable(trace), (std::vector<size_t>{41, 1}));
  const auto entetes = trace.RangeesDeStyle("TMG");
  // Three heading rows for each of the two tables; this guards the indexes below, where 3 and 4
  // belong to the continuation.
  ASSERT_EQ(entetes.size(), 6u);
  EXPECT_EQ(entetes[3].cellules[5], "Taux");
  EXPECT_EQ(entetes[4].cellules[5], "imposition");

  // The capital table's continuation draws the first year past 98 too: the
  // age tested is the one of the row drawn before.
  auto capital = [](int i) {
    return std::to_string(2024 + i) + "," + std::to_string(56 + i) + "," + std::to_string(50 + i) +
           ",300000,294000,800";
  };
  // The second column runs from 57. Row 41 has 97 and ends the first table; row 42 has 98. Row 43,
  // at 99, is still drawn because the row before it is not past 98. Row 44 finds 99 before it and
  // stops the table, leaving two rows out of the four remaining.
  Lance(Etude::Rente, ",1,N,O", testing::LignesAnnuelles("IWEVOL1RVIAG", 45, capital));
  EXPECT_EQ(testing::LignesParTable(trace), (std::vector<size_t>{41, 2}));
}

}  // namespace
}  // namespace velmora
