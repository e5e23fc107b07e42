// The demo household's printed wealth review read as an adviser reads it: a
// figure printed by several chapters is the same in each, and equals the one
// worked out by hand from the sample's fixtures (sample/README.md gives the
// records). The program runs once; each test reads the text of its pages.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <cstdlib>
#include <sstream>
#include <set>
#include <vector>

#include "common/scratch_folder.h"
#include "common/test_files.h"
#include "e2e/program_run.h"

namespace velmora {
namespace {

using testing::ScratchFolder;
namespace fs = std::filesystem;

// A page of the study as pdftotext lays it out: the section it belongs to
// (a divider page opens each), its chapter title (second heading line) and
// its lines, blanks folded.
struct Page {
  int numero = 0;
  int section = 0;
  std::string deces;  // the succession study's death: "Pierre en premier"...
  std::string chapitre;
  std::vector<std::string> lignes;
};

std::string Replie(const std::string& ligne) {
  std::string r;
  bool blanc = false;
  for (char c : ligne) {
    if (c == ' ' || c == '\t') {
      blanc = !r.empty();
      continue;
    }
    if (blanc) r += (r.back() == ' ' ? "" : " ");
    blanc = false;
    r += c;
  }
  return r;
}

// The cells of a laid-out line: runs separated by two blanks or more.
std::vector<std::string> Cellules(const std::string& ligne) {
  std::vector<std::string> c;
  static const std::regex separateur(" {2,}");
  for (std::sregex_token_iterator it(ligne.begin(), ligne.end(), separateur, -1), fin; it != fin; ++it) {
    std::string x = *it;
    while (!x.empty() && x.front() == ' ') x.erase(0, 1);
    if (!x.empty()) c.push_back(x);
  }
  return c;
}

// The amounts of a laid-out line, in order ("1 006 000", "-10 958", "50 460 €").
std::vector<std::string> Montants(const std::string& ligne) {
  static const std::regex montant("^-?\\s?\\d{1,3}( \\d{3})*( \xE2\x82\xAC)?$");
  std::vector<std::string> r;
  for (std::string c : Cellules(ligne))
    if (std::regex_match(c, montant)) {
      if (c.size() > 4 && c.compare(c.size() - 4, 4, " \xE2\x82\xAC") == 0) c.erase(c.size() - 4);
      if (c.rfind("- ", 0) == 0) c.erase(1, 1);
      r.push_back(c);
    }
  return r;
}

class DemoStudy : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    travail_ = new ScratchFolder;
    const std::string w = travail_->path();
    testing::InstalleEchantillon(w);
    ASSERT_EQ(testing::LanceScenario(w, "demo.txt"),
              0);
    const std::string texte = testing::RunCommand("pdftotext -layout '" + w + "/etude_patrimoniale.pdf' -");
    size_t debut = 0;
    int section = 0;
    while (debut < texte.size()) {
      size_t fin = texte.find('\f', debut);
      if (fin == std::string::npos) fin = texte.size();
      Page p;
      p.numero = static_cast<int>(pages_.size()) + 1;
      std::vector<std::string> titres;
      size_t l = debut;
      while (l < fin) {
        size_t e = texte.find('\n', l);
        if (e == std::string::npos || e > fin) e = fin;
        const std::string ligne = texte.substr(l, e - l);
        if (!Replie(ligne).empty()) {
          p.lignes.push_back(ligne);
          if (titres.size() < 2) titres.push_back(Replie(ligne));
        }
        l = e + 1;
      }
      if (!titres.empty() && titres[0] == "DOSSIER") ++section;
      p.section = section;
      if (titres.size() == 2) p.chapitre = titres[1];
      pages_.push_back(p);
      debut = fin + 1;
    }
    std::map<int, std::string> deces;
    for (const Page& p : pages_)
      if (deces.find(p.section) == deces.end()) deces[p.section] = Deces(p.section);
    for (Page& p : pages_) p.deces = deces[p.section];
  }
  static void TearDownTestSuite() {
    delete travail_;
    travail_ = nullptr;
    pages_.clear();
  }

  // The section of a succession study: "Pierre en premier", "Sophie en
  // second"... read from its opening page.
  static std::string Deces(int section) {
    // Accented letters are two bytes: no "." for them.
    static const std::regex premier("(Monsieur|Madame) (\\w+) MARTIN, vous [^ ]+ mari");
    static const std::regex second("D[^ ]+s de (Monsieur|Madame) (\\w+) MARTIN apr[^ ]+s");
    for (const Page& p : pages_) {
      if (p.section != section) continue;
      for (const std::string& l : p.lignes) {
        const std::string r = Replie(l);
        std::smatch m;
        if (r.find("DECES EN SECOND") != std::string::npos) continue;
        if (std::regex_search(r, m, second)) return m[2].str() + " en second";
        if (std::regex_search(r, m, premier) && Replie(p.lignes[0]).find("SUCCESSION") == 0)
          return m[2].str() + " en premier";
      }
    }
    return "";
  }

  // Every amount printed on the lines whose folded text matches `libelle`, on
  // the pages whose chapter begins with `chapitre`, in the succession study
  // `deces` (empty: any section); `rang` picks the amount on the line (-1
  // the last).
  static std::vector<std::string> Lus(const std::string& deces, const std::string& chapitre,
                                      const std::string& libelle, int rang) {
    const std::regex motif(libelle);
    std::vector<std::string> r;
    for (const Page& p : pages_) {
      if (p.chapitre.rfind(chapitre, 0) != 0) continue;
      if (!deces.empty() && p.deces != deces) continue;
      for (const std::string& l : p.lignes) {
        if (!std::regex_search(Replie(l), motif)) continue;
        const std::vector<std::string> m = Montants(l);
        const int i = rang < 0 ? static_cast<int>(m.size()) + rang : rang;
        if (i >= 0 && i < static_cast<int>(m.size())) r.push_back(m[static_cast<size_t>(i)]);
      }
    }
    return r;
  }

  static std::string Texte() {
    std::string t;
    for (const Page& p : pages_)
      for (const std::string& l : p.lignes) t += Replie(l) + "\n";
    return t;
  }

  static ScratchFolder* travail_;
  static std::vector<Page> pages_;
};

ScratchFolder* DemoStudy::travail_ = nullptr;
std::vector<Page> DemoStudy::pages_;

// One figure as the chapters print it: where, which line, which amount.
struct Lecture {
  const char* deces;
  const char* chapitre;
  const char* libelle;
  int rang;
};

struct FigureEtude {
  const char* quoi;
  const char* attendu;
  std::vector<Lecture> lectures;
};

void VerifieFigures(const std::vector<FigureEtude>& figures,
                    std::vector<std::string> (*lus)(const std::string&, const std::string&,
                                                    const std::string&, int)) {
  for (const FigureEtude& f : figures) {
    SCOPED_TRACE(f.quoi);
    for (const Lecture& l : f.lectures) {
      SCOPED_TRACE(std::string(l.deces) + " / " + l.chapitre + " / " + l.libelle);
      const std::vector<std::string> v = lus(l.deces, l.chapitre, l.libelle, l.rang);
      ASSERT_FALSE(v.empty()) << "not printed";
      for (const std::string& x : v) EXPECT_EQ(x, f.attendu);
    }
  }
}

TEST_F(DemoStudy, TaxesAndWealthAgreeAcrossChapters) {
  const std::vector<FigureEtude> figures = {
      // Assets 2 362 000 (the README's table with Pierre's life insurance)
      // less the loans 110 000 + 70 000 and Sophie's car loan 9 600.
      {"net worth", "2 172 400", {{"", "Synth\xC3\xA8se du patrimoine", "Actif net", -1}}},
      // The stored 2023 return: 105 480 on three parts, 14 698 at the scale,
      // 307 of flat tax on the dividends: 15 005.
      {"income tax of the year", "15 005",
       {{"", "R\xC3\xA9sum\xC3\xA9", "^IMPOT NET", -1}, {"", "Charges annuelles", "Imp\xC3\xB4t sur les revenus 2023", -1}}},
      {"scale tax", "14 698", {{"", "R\xC3\xA9sum\xC3\xA9", "^Montant des droits simples", -1}}},
      // 1 000 000 x 0.7 + 520 000 + 520 000 + 40 000 - 110 000 - 70 000 x
      // 10 / 15 = 1 623 333; 1 623 333 x 0.7 % - 6 600 = 4 763.
      {"IFI", "4 763",
       {{"", "D\xC3\xA9tail (suite)", "^Montant de l'I.F.I.", -1},
        {"", "Charges annuelles", "IFI 2025", -1},
        {"", "D\xC3\xA9tails", "^\xC3\xA0 payer", -1}}},
      // With the two future inheritances 300 000 + 100 000: 2 023 333 x 0.7 %
      // - 6 600 = 7 563, 2 800 more; the analysis and the simulation agree.
      {"IFI with the inheritances", "7 563", {{"", "Analyse de l'imp\xC3\xB4t", "^Nouvel IFI", -1}}},
      {"IFI supplement", "2 800",
       {{"", "Analyse de l'imp\xC3\xB4t", "^Suppl\xC3\xA9ment d'IFI", -1},
        {"", "D\xC3\xA9tails", "^Soit un suppl\xC3\xA9ment de", -1}}},
      // The base's total row: assets 1 780 000, debts 156 667, nothing
      // exempt (an empty cell), net.
      {"IFI base", "1 623 333", {{"", "D\xC3\xA9tail", "^Total", 2}, {"", "Param\xC3\xA8tres", "^Total", 2}}},
  };
  VerifieFigures(figures, &DemoStudy::Lus);
  using V = std::vector<std::string>;
  // The simulation: the IFI with the exempt business assets (none), then
  // with the assets out of the base.
  EXPECT_EQ(Lus("", "D\xC3\xA9tails", "^I.F.I. :", -1), (V{"4 763", "7 563"}));
  // It lists both inheritances, 400 000 in all.
  EXPECT_EQ(Lus("", "Param\xC3\xA8tres", "^Succession \xC3\xA0 venir", -1), (V{"300 000", "100 000"}));
  EXPECT_EQ(Lus("", "Param\xC3\xA8tres", "^Total", -1), (V{"1 623 333", "400 000"}));
  const std::string t = Texte();
  EXPECT_NE(t.find("Nombre de parts : 3,00"), std::string::npos);
  // The fiscal-pressure analysis counts both children (3 parts): on the
  // 2026 scale, the salaries' group 110 000 is taxed 12 294, at the 30 %
  // bracket; amounts grouped by thousands, rates with their sign.
  EXPECT_NE(t.find("\n1 110 000 12 294 0 12 294 30,00 % "), std::string::npos);
}

// The estates and duties at each death, both orders, worked from the
// records and the law.
//
// First deaths. Half the community: the homes (1 000 000 x 0.8 + 520 000) / 2
// = 660 000 (the main residence at 80 %, CGI 764 bis), the flat 260 000, the
// land 20 000, the securities 42 500, the accounts 23 500: 1 006 000. Less
// half the loans (110 000 + 70 000) / 2 = 90 000, half the household's
// taxes, the levies paid with the income tax included (15 005 + 2 147 +
// 4 763) / 2 = 10 957.5, kept as 10 958 (community debts, CGI 768) and the
// flat funeral expenses 1 500 (CGI 775); the contracts name their
// beneficiaries and stay out.
//   Pierre: 1 006 000 - 90 000 - 10 958 - 1 500 = 903 542; with the 60 000
//   gift to Lucas, 963 542; Sophie's quarter 240 885.5, kept as 240 886;
//   each child 361 328, Lucas 301 328 after his gift. Taxed: Lucas 301 328
//   - 40 000, Emma 361 328 - 100 000, both 261 328: 8 072 x 5 % + 4 037 x
//   10 % + 3 823 x 15 % + 245 396 x 20 % = 50 459.95, owed 50 460; 100 920
//   for both.
//   Sophie: her car loan 9 600 too: 893 942; Pierre's quarter 223 486; each
//   child 335 228, taxed on 235 228: 1 380.75 + 219 296 x 20 % = 45 239.95,
//   owed 45 240; 90 480 for both.
// Second deaths (the survivor's own half and own debts as above, the share
// and the death cover received at the first death, and the survivor's own
// cover, which named only the spouse: lapsed, C. assur. L132-11):
//   Sophie after Pierre: 1 006 000 + 240 886 + 200 000 (Pierre's cover)
//   + 150 000 (her own) = 1 596 886 - 90 000 - 9 600 - 10 958 - 1 500 =
//   1 484 828; each child 742 414 taxed on 642 414: 1 380.75 + 536 392 x
//   20 % + 90 090 x 30 % = 135 686.15, owed 135 686; 271 372 for both.
//   Pierre after Sophie: 1 006 000 + 223 486 + 150 000 (Sophie's cover)
//   + 200 000 (his own) = 1 579 486 - 90 000 - 10 958 - 1 500 = 1 477 028;
//   with the gift, 1 537 028, 768 514 a child, Lucas 708 514; both taxed on
//   668 514: 1 380.75 + 107 278.40 + 116 190 x 30 % = 143 516.15, owed
//   143 516; 287 032 for both.
TEST_F(DemoStudy, EstatesAndDutiesAgreeAcrossChapters) {
  struct Deces {
    const char* deces;
    const char* actifNet;
    const char* brut;
    const char* droitsEnfant;
    const char* droitsTotal;
    const char* partLucas;
  };
  const Deces cas[] = {
      {"Pierre en premier", "903 542", "1 006 000", "50 460", "100 920", "301 328"},
      {"Sophie en premier", "893 942", "1 006 000", "45 240", "90 480", "335 228"},
      {"Pierre en second", "1 477 028", "1 579 486", "143 516", "287 032", "708 514"},
      {"Sophie en second", "1 484 828", "1 596 886", "135 686", "271 372", "742 414"},
  };
  for (const Deces& c : cas) {
    SCOPED_TRACE(c.deces);
    const bool second = std::string(c.deces).find("second") != std::string::npos;
    const char* actif = second ? "L'actif net successoral" : "Actif net successoral";
    // The heirs' table of this death (a second death's summary repeats the
    // first death too).
    const char* recap = "R\xC3\xA9partition de la succession";
    const std::vector<FigureEtude> figures = {
        {"net estate", c.actifNet,
         {{c.deces, actif, "^\\d", -1},
          {c.deces, "R\xC3\xA9serve", "^Actif net successoral", -1},
          {c.deces, recap, "^(Total )?[0-9 ]+$", -2}}},
        {"gross estate", c.brut, {{c.deces, actif, "^\\d", 0}}},
        // Rows of two amounts (share, duties): a contract's row has one.
        {"each child's duties", c.droitsEnfant, {{c.deces, recap, "^(Lucas|Emma) MARTIN", 1}}},
        {"duties of the death", c.droitsTotal, {{c.deces, recap, "^(Total )?[0-9 ]+$", 1}}},
        {"Lucas's taxable share", c.partLucas, {{c.deces, recap, "^Lucas MARTIN", -2}}},
    };
    VerifieFigures(figures, &DemoStudy::Lus);
    // The funeral expenses at every death.
    EXPECT_EQ(Lus(c.deces, actif, "^Frais fun\xC3\xA9raires", 0), (std::vector<std::string>{"1 500"}));
  }
  // The first deaths' heirs' pages and tax summaries, and the needs chapter,
  // print the same duties.
  const std::vector<FigureEtude> ailleurs = {
      {"Pierre first, each child", "50 460",
       {{"Pierre en premier", "Droits de succession", "^Droits \xC3\xA0 payer", -1}}},
      {"Sophie first, each child", "45 240",
       {{"Sophie en premier", "Droits de succession", "^Droits \xC3\xA0 payer", -1}}},
      {"Pierre first, all", "100 920",
       {{"Pierre en premier", "R\xC3\xA9" "capitulatif de la fiscalit\xC3\xA9", "^Droits de succession", -1},
        {"", "Monsieur Pierre MARTIN", "^Capital [^ ]+ garantir si d[^ ]+s en premier", -1}}},
      {"Sophie first, all", "90 480",
       {{"Sophie en premier", "R\xC3\xA9" "capitulatif de la fiscalit\xC3\xA9", "^Droits de succession", -1},
        {"", "Madame Sophie MARTIN", "^Capital [^ ]+ garantir si d[^ ]+s en premier", -1}}},
      {"Pierre second, all", "287 032",
       {{"", "Monsieur Pierre MARTIN", "^Capital [^ ]+ garantir si d[^ ]+s en second", -1}}},
      {"Sophie second, all", "271 372",
       {{"", "Madame Sophie MARTIN", "^Capital [^ ]+ garantir si d[^ ]+s en second", -1}}},
  };
  VerifieFigures(ailleurs, &DemoStudy::Lus);
  // The second death's summary repeats the first death it follows.
  EXPECT_EQ(Lus("Pierre en second", "R\xC3\xA9" "capitulatif des droits", "^(Lucas|Emma) MARTIN", 1),
            (std::vector<std::string>{"45 240", "45 240", "143 516", "143 516"}));
}

// Each table of a succession study adds up: the estate's rows to its totals,
// the heirs' fiscal rows to the amount taxed, the heirs to the total.
TEST_F(DemoStudy, EverySuccessionTableAddsUp) {
  const auto nombre = [](std::string s) {
    std::string chiffres;
    for (char c : s)
      if (c == '-' || (c >= '0' && c <= '9')) chiffres += c;
    return chiffres.empty() ? 0L : std::stol(chiffres);
  };
  int tables = 0;
  for (const Page& p : pages_) {
    if (p.lignes.empty() || Replie(p.lignes[0]).rfind("SUCCESSION", 0) != 0) continue;
    SCOPED_TRACE("page " + std::to_string(p.numero) + " " + p.chapitre);
    if (p.chapitre == "Actif net successoral" || p.chapitre == "L'actif net successoral") {
      long actif = 0, passif = 0, deduction = 0, net = 0;
      bool totaux = false;
      for (const std::string& l : p.lignes) {
        const std::string r = Replie(l);
        const std::vector<std::string> m = Montants(l);
        if (m.empty()) continue;
        if (r[0] >= '0' && r[0] <= '9') {
          // The totals row: actif, passif, deduction (when any), net.
          EXPECT_EQ(nombre(m.front()), actif);
          EXPECT_EQ(nombre(m.back()), net);
          EXPECT_EQ(actif - passif - deduction, net);
          totaux = true;
          break;
        }
        // A row: its amounts, then its own total (an asset prints it positive,
        // a debt or a deduction negative).
        const long total = nombre(m.back());
        net += total;
        if (total >= 0) actif += total;
        else if (r.rfind("Frais fun", 0) == 0 || r.rfind("Divers", 0) == 0) deduction -= total;
        else passif -= total;
      }
      EXPECT_TRUE(totaux);
      ++tables;
    }
    if (p.chapitre.rfind("Droits de succession", 0) == 0) {
      long somme = 0;
      bool soumis = false;
      for (const std::string& l : p.lignes) {
        const std::string r = Replie(l);
        const std::vector<std::string> m = Montants(l);
        if (r.rfind("Montant soumis aux droits", 0) == 0) {
          ASSERT_FALSE(m.empty()) << r;
          EXPECT_EQ(nombre(m.front()), somme);
          soumis = true;
          break;
        }
        for (const char* t : {"Part de succession", "Legs", "Assurance-vie non", "Exon\xC3\xA9ration", "Abattement"})
          if (r.rfind(t, 0) == 0 && !m.empty()) somme += nombre(m.front());
      }
      EXPECT_TRUE(soumis);
      ++tables;
    }
  }
  EXPECT_EQ(tables, 4 + 6);  // four estates, six heirs' pages
}

TEST_F(DemoStudy, TheCoverAndThePersonsAreWordedRight) {
  const std::string t = Texte();
  EXPECT_NE(t.find("Etude r\xC3\xA9" "alis\xC3\xA9" "e le 01/01/2025"), std::string::npos);
  EXPECT_NE(t.find("Lucas MARTIN, n\xC3\xA9 le 5 avril 2006"), std::string::npos);
  EXPECT_NE(t.find("Emma MARTIN, n\xC3\xA9" "e le 18 septembre 2010"), std::string::npos);
  // A survivor's own cover that named only the spouse already dead is in
  // the estate, not shared out again as a contract.
  EXPECT_EQ(t.find("Assurance-vie \xC3\xA0 partager"), std::string::npos);
  // The spouse pays no duties, and says so.
  EXPECT_EQ(Lus("Pierre en premier", "Droits de succession", "^Droits \xC3\xA0 payer", -1).size(), 2u);
  EXPECT_NE(t.find("Droits \xC3\xA0 payer (*) : Exon\xC3\xA9r\xC3\xA9"), std::string::npos);
}

// The income-tax pages mix years: the summary lays out the stored return,
// labelled "Impôt sur les revenus 2023" (taxed in the 2024 campaign); the
// analysis by group computes the installation's 2026 campaign, on the 2025
// incomes. Each says which, under its own table's heading.
TEST_F(DemoStudy, EachIncomeTaxTableNamesItsIncomeYearAndScale) {
  const struct {
    const char* titre;
    const char* annees;
  } cas[] = {
      {"Avis d'imposition simplifi\xC3\xA9", "Revenus 2023 - bar\xC3\xA8me 2024"},
      {"Analyse de l'\xC3\xA9tude", "Revenus 2025 - bar\xC3\xA8me 2026"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.titre);
    int pages = 0;
    for (const Page& p : pages_) {
      auto l = p.lignes.begin();
      while (l != p.lignes.end() && Replie(*l) != c.titre) ++l;
      if (l == p.lignes.end()) continue;
      ++pages;
      ASSERT_NE(l + 1, p.lignes.end());
      EXPECT_EQ(Replie(*(l + 1)), c.annees) << "page " << p.numero;
    }
    EXPECT_EQ(pages, 1);
  }
}

TEST_F(DemoStudy, RetirementAndYieldChaptersPrintTheDossiersFigures) {
  // Each tier, its survivor's pension if death came now and at retirement,
  // as RETRAITE (and PROFCLI) hold them; the basic schemes' under their
  // means test (CSS L353-1: 2 080 hourly minimum wages, 24 710.40), as the
  // household's table reckons it: Sophie earns and, retired, draws 26 000
  // of her own, Pierre 34 000; each survivor loses the other's basic
  // reversion, the complementary ones stay.
  const auto ligne = [](const char* personne, const char* regime) {
    std::vector<std::string> r;
    for (const Page& p : pages_)
      if (p.chapitre == std::string("Retraite estim\xC3\xA9" "e de ") + personne)
        for (const std::string& l : p.lignes)
          if (Replie(l).rfind(regime, 0) == 0) r = Montants(l);
    return r;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(ligne("Monsieur Pierre MARTIN", "R\xC3\xA9gime(s) de base"), (V{"20 000"}));
  EXPECT_EQ(ligne("Monsieur Pierre MARTIN", "R\xC3\xA9gime(s) compl\xC3\xA9mentaire"), (V{"14 000", "3 600", "8 400"}));
  EXPECT_EQ(ligne("Madame Sophie MARTIN", "R\xC3\xA9gime(s) de base"), (V{"7 000"}));
  EXPECT_EQ(ligne("Madame Sophie MARTIN", "R\xC3\xA9gime(s) compl\xC3\xA9mentaire"), (V{"15 000", "3 600", "9 000"}));
  EXPECT_EQ(ligne("Madame Sophie MARTIN", "R\xC3\xA9gime(s) suppl\xC3\xA9mentaire"), (V{"4 000", "900", "2 400"}));
  // The flat: 14 400 of rents, 4 320 of charges, 10 080 net, 10 080 / 520 000.
  const std::string t = Texte();
  EXPECT_NE(t.find("520 000 14 400 4 320 10 080 1,94 %"), std::string::npos);
}

// The Word file read by a word processor lays out the same pages: each page
// under the same heading as the PDF's, and each chart on the page that holds
// its title (a picture left in an unfinished paragraph used to land a page
// late). Skipped where no word processor is installed.
TEST_F(DemoStudy, TheWordFileKeepsEachPageAndChartWhereThePdfHasThem) {
  if (std::system("command -v soffice >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "soffice (libreoffice-writer-nogui) is not installed: the Word file was "
                    "not read by a word processor";
  const std::string w = travail_->path();
  const std::string lo = w + "/lo";
  fs::create_directories(lo);
  fs::copy_file(w + "/etude_patrimoniale.doc", lo + "/etude.rtf");
  testing::RunCommand("cd '" + lo + "' && HOME='" + lo +
                      "' soffice --headless --convert-to pdf etude.rtf >/dev/null 2>&1");
  ASSERT_TRUE(fs::exists(lo + "/etude.pdf"));
  // The word processor prints a typographic apostrophe for the RTF's.
  auto titres = [](std::string t) {
    for (size_t p; (p = t.find("\xE2\x80\x99")) != std::string::npos;) t.replace(p, 3, "'");
    return t;
  };
  std::vector<std::string> pagesLo;
  const std::string texte = testing::RunCommand("pdftotext -layout '" + lo + "/etude.pdf' -");
  for (size_t debut = 0; debut < texte.size();) {
    size_t fin = texte.find('\f', debut);
    if (fin == std::string::npos) fin = texte.size();
    pagesLo.push_back(titres(texte.substr(debut, fin - debut)));
    debut = fin + 1;
  }
  ASSERT_EQ(pagesLo.size(), pages_.size());
  for (const Page& p : pages_) {
    if (p.chapitre.empty() || p.numero == 1) continue;
    EXPECT_NE(Replie(pagesLo[static_cast<size_t>(p.numero - 1)]).find(titres(p.chapitre)),
              std::string::npos)
        << "page " << p.numero << ": " << p.chapitre;
  }
  const std::string images = testing::RunCommand("pdfimages -list '" + lo + "/etude.pdf'");
  std::set<int> pagesImages;
  std::istringstream lignes(images);
  for (std::string l; std::getline(lignes, l);)
    if (const int n = std::atoi(l.c_str()); n > 0) pagesImages.insert(n);
  // Each chart's title is a line of its own (UTF-8, as pdftotext gives it).
  for (const char* graphe : {"R\xC3\xA9partition de l'actif brut", "Actif net",
                             "R\xC3\xA9partition des revenus"}) {
    int page = 0;
    for (size_t i = 0; i < pagesLo.size() && page == 0; ++i) {
      std::istringstream lu(pagesLo[i]);
      for (std::string l; page == 0 && std::getline(lu, l);)
        if (Replie(l) == graphe) page = static_cast<int>(i) + 1;
    }
    ASSERT_GT(page, 0) << graphe;
    EXPECT_TRUE(pagesImages.count(page)) << graphe << " on page " << page;
  }
}

}  // namespace
}  // namespace velmora
