// The operating-account chapters of the four transformation studies of both
// layouts: the practice's table bounded by the study's years, the company's
// from its own first line, the dividend table hidden by "0.00 %" alone, the
// costs that never print empty, and what each class changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/settings/edition.h"
#include "reports/current/legal_form/legal_form_fixture.h"

namespace velmora {
namespace {

using testing::LigneJob;

struct ClasseCompte {
  const char* classe;
  const char* code;
  bool vente;
  int champIndividuel;  // the company's field follows
  bool bic;
};
const ClasseCompte kClassesCompte[] = {
    {"Timp_Sel_V2", "IMPSELARL", true, 8, false}, {"Timp_Sel2_V2", "IMPSELARL2", false, 6, false},
    {"Timp_Bic_V2", "IMPBIC", false, 6, true},    {"Timp_BicV_V2", "IMPBICV", true, 8, true},
    {"Timp_Sel", "IMPSELARL", true, 8, false},    {"Timp_Sel2", "IMPSELARL2", false, 6, false},
    {"Timp_Bic", "IMPBIC", false, 6, true},       {"Timp_BicV", "IMPBICV", true, 8, true},
};

// Jean DUPONT, born 1960, retiring at 62, moved on 1 July 2020: N = 3; no
// person named: N = 0.
std::string DemenagementCompte(const ClasseCompte& c, bool personne = true) {
  const std::string exc = c.vente ? "False,1" : "1";
  return (personne ? LigneJob(1, exc, "IW_SIMSELEXC") : std::string()) +
         LigneJob(1, "01/07/2020,65 000 EUR", "IW_SIMSEL1");
}

std::string LignesIndividuelles(const ClasseCompte& c, int derniere) {
  std::string r;
  for (int i = 1; i <= derniere; ++i)
    r += LigneJob(i, std::to_string(2019 + i) + ",100 000,40 000,1 000,5 000,2 000,3 000",
                  c.vente ? "IW_SIMSEL4" : "IW_SIMSEL3");
  return r;
}

std::string LignesSociete(int premiere, int derniere) {
  std::string r;
  for (int i = premiere; i <= derniere; ++i)
    r += LigneJob(i, std::to_string(2015 + i) + ",100 000,45 000,3 000,30 000,2 000,500,4 000",
                  "IW_SIMSEL4A");
  return r;
}

class OperatingAccounts : public testing::LegalFormHarness {
 protected:
  void TearDown() override {
    CodeEdition = "";
    testing::LegalFormHarness::TearDown();
  }
  // The yearly rows: style and first cell.
  std::vector<std::string> Annees() const {
    std::vector<std::string> r;
    for (const auto& l : trace.rangees) {
      const std::string style = l.descripteur.substr(0, l.descripteur.find('/'));
      if ((style == "L1" || style == "L2") && !l.cellules.empty())
        r.push_back(style + ":" + l.cellules[0]);
    }
    return r;
  }
  // The rows of the costs table, label and amount.
  std::vector<std::string> Frais() const {
    std::vector<std::string> r;
    for (const auto& l : trace.rangees)
      if (l.descripteur == "LB/52,40/g,g" && l.cellules.size() == 2)
        r.push_back(l.cellules[0] + l.cellules[1]);
    return r;
  }
  bool Paragraphe(const std::string& debut) const {
    return std::any_of(trace.paragraphes.begin(), trace.paragraphes.end(),
                       [&](const std::string& p) { return p.rfind(debut, 0) == 0; });
  }
};

TEST_F(OperatingAccounts, PracticeTableRunsOverTheStudysYears) {
  // A fourth yearly row the producer would not write: the BIC tables run to
  // line N + 1, the others to N.
  for (const ClasseCompte& c : kClassesCompte) {
    SCOPED_TRACE(c.classe);
    Etude(c.classe, c.code, c.champIndividuel, DemenagementCompte(c) + LignesIndividuelles(c, 4));
    std::vector<std::string> attendu = {"L2:2020", "L1:2021", "L2:2022"};
    if (c.bic) attendu.push_back("L1:2023");
    EXPECT_EQ(Annees(), attendu);
    // Without the study's person N is 0: the first year alone.
    Etude(c.classe, c.code, c.champIndividuel,
          DemenagementCompte(c, false) + LignesIndividuelles(c, 3));
    EXPECT_EQ(Annees(), std::vector<std::string>{"L2:2020"});
  }
}

TEST_F(OperatingAccounts, PracticeNotesOfEachClass) {
  struct Cas {
    const ClasseCompte& k;
    bool sansTableau;  // the notes print without the table
    const char* madelin;
    const char* charges;  // null: none
  } cas[] = {
      {kClassesCompte[0], false, "reportée sur la société.",
       "Les charges d'exploitation ne comprennent"},
      {kClassesCompte[1], true, "reportée sur la société.",
       "Les charges d'exploitation ne comprennent"},
      {kClassesCompte[2], true, "reportée sur la SARL.", nullptr},
      {kClassesCompte[3], true, "reportée sur la SARL.",
       "Les charges d'exploitation ne comprennent"},
      {kClassesCompte[4], false, "reportée sur la société.",
       "Les charges d'exploitation ne comprennent"},
      {kClassesCompte[5], true, "reportée sur la société.",
       "Les charges d'exploitation ne comprennent"},
      {kClassesCompte[6], true, "reportée sur la SARL.", nullptr},
      {kClassesCompte[7], true, "reportée sur la SARL.",
       "Les charges d'exploitation ne comprennent"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.k.classe);
    Etude(c.k.classe, c.k.code, c.k.champIndividuel, DemenagementCompte(c.k));
    EXPECT_TRUE(trace.rangees.empty());
    EXPECT_EQ(Paragraphe("La cotisation Madelin"), c.sansTableau);
    Etude(c.k.classe, c.k.code, c.k.champIndividuel,
          DemenagementCompte(c.k) + LignesIndividuelles(c.k, 3));
    EXPECT_TRUE(Paragraphe(std::string("La cotisation Madelin est intégralement ") + c.madelin));
    EXPECT_EQ(c.charges != nullptr, Paragraphe("Les charges d'exploitation ne"));
    if (c.charges) {
      EXPECT_TRUE(Paragraphe(c.charges));
    }
  }
}

TEST_F(OperatingAccounts, CompanyTableStartsAtItsOwnFirstLine) {
  for (const ClasseCompte& c : kClassesCompte) {
    SCOPED_TRACE(c.classe);
    const int champ = c.champIndividuel + 1;
    if (c.vente) {
      // After the practice's N rows and a gap: lines 5 to 7, every one of
      // the code.
      Etude(c.classe, c.code, champ, DemenagementCompte(c) + LignesSociete(5, 7));
      EXPECT_EQ(Annees(), (std::vector<std::string>{"L2:2020", "L1:2021", "L2:2022"}));
      // N = 0: looked for at line 2.
      Etude(c.classe, c.code, champ, DemenagementCompte(c, false) + LignesSociete(5, 7));
      EXPECT_TRUE(Annees().empty());
      Etude(c.classe, c.code, champ, DemenagementCompte(c, false) + LignesSociete(2, 3));
      EXPECT_EQ(Annees(), (std::vector<std::string>{"L2:2017", "L1:2018"}));
    } else {
      // Every row of the code from line 1, whatever N.
      for (bool personne : {true, false}) {
        Etude(c.classe, c.code, champ, DemenagementCompte(c, personne) + LignesSociete(1, 4));
        EXPECT_EQ(Annees(), (std::vector<std::string>{"L2:2016", "L1:2017", "L2:2018", "L1:2019"}));
      }
      // Without line 1 the table is left out; the "**" note stays.
      Etude(c.classe, c.code, champ, DemenagementCompte(c) + LignesSociete(2, 4));
      EXPECT_TRUE(Annees().empty());
      EXPECT_TRUE(Paragraphe("** Les intérêts et le capital remboursé proviennent"));
    }
  }
}

TEST_F(OperatingAccounts, CompanyColumnsOfEachLayout) {
  Etude("Timp_Sel2_V2", "IMPSELARL2", 7, LignesSociete(1, 1));
  EXPECT_EQ(Cellules("L2/15,19,19,19,19,19,19,19/c,c,c,c,c,c,c,c"),
            std::vector<std::string>{"2016|100 000|45 000|3 000|30 000|2 000|500|4 000|"});
  EXPECT_EQ(Cellules("TMG/15,19,19,19,19,19,19,19/c,c,c,c,c,c,c,c").at(1),
            "|d'affaires|d'exploitat°*|Madelin|la gérance||**|Remb. **|");
  Etude("Timp_BicV", "IMPBICV", 9,
        LigneJob(1, "False,1", "IW_SIMSELEXC") + LigneJob(1, "01/07/2020", "IW_SIMSEL1") +
            LignesSociete(5, 5));
  EXPECT_EQ(Cellules("L2/15,19,19,19,19,19/c,c,c,c,c,c"),
            std::vector<std::string>{"2020|100 000|45 000|3 000|30 000|2 000|"});
  EXPECT_EQ(Cellules("(T)(G90)(AG9)/110/c"), std::vector<std::string>{"PARAMETRAGE SARL|"});
}

TEST_F(OperatingAccounts, DividendTableHiddenByNoRateOnly) {
  struct Cas {
    const char* taux;
    bool tableau;
    const char* imprime;  // the rate as printed: a decimal comma
  } cas[] = {{"0.00 %", false, ""}, {"1.50 %", true, "1,50 %"}, {"", true, ""}, {"0.00", true, "0,00"}};
  for (const ClasseCompte& c : kClassesCompte) {
    if (!c.vente) continue;
    for (const Cas& k : cas) {
      SCOPED_TRACE(std::string(c.classe) + " [" + k.taux + "]");
      Etude(c.classe, c.code, c.champIndividuel + 1,
            DemenagementCompte(c) +
                LigneJob(2, std::string(k.taux) + ", Non,1 000 EUR,,300 EUR,200 EUR,,50 EUR",
                         "IW_SIMSEL4B"));
      const std::vector<std::string> d = Cellules("LB/94,4,14/g,c,d");
      if (k.tableau)
        EXPECT_EQ(d.at(0),
                  std::string("Rémunération des dividendes non distribués|:|") + k.imprime + "|");
      else
        EXPECT_TRUE(d.empty());
      // The notes and the costs print either way.
      EXPECT_TRUE(Paragraphe("* Les charges d'exploitation de la première année"));
      EXPECT_EQ(Frais().size(), 6u);
    }
  }
}

TEST_F(OperatingAccounts, CostsNeverPrintEmpty) {
  // The row opens with the rate, followed in a sale study by a switch; the
  // business-tax saving comes last.
  const char* venteSociete[] = {"- Taxe sur les véhicules de société : 1 000 EUR",
                                "- Taxe d'apprentissage : 300 EUR",
                                "- Contribution de solidarité : 200 EUR",
                                "- Frais juridiques complémentaires : 0 €",
                                "- Autres frais : 50 EUR",
                                "- Economie de taxe professionnelle : 0 €"};
  for (const ClasseCompte& c : kClassesCompte) {
    SCOPED_TRACE(c.classe);
    const std::string couts = "1 000 EUR,,300 EUR,200 EUR,,50 EUR";
    Etude(c.classe, c.code, c.champIndividuel + 1,
          DemenagementCompte(c) + (c.vente ? LigneJob(2, "1.50 %, Non," + couts, "IW_SIMSEL4B")
                                           : LigneJob(1, "2.00 %," + couts, "IW_SIMSEL4B")));
    std::vector<std::string> attendu(std::begin(venteSociete), std::end(venteSociete));
    if (c.bic) attendu[0] = "- Taxe sur les véhicules de la SARL : 1 000 EUR";
    EXPECT_EQ(Frais(), attendu);
    EXPECT_FALSE(Contient("2.00 %"));
    EXPECT_TRUE(Paragraphe(c.bic ? "Les charges d'exploitation sont celles répertoriées en BIC"
                                 : "Les charges d'exploitation sont celles répertoriées en "
                                   "individuel"));
  }
  // A nil car tax.
  Etude("Timp_Sel2_V2", "IMPSELARL2", 7, LigneJob(1, "1.50 %,,,,,,", "IW_SIMSEL4B"));
  EXPECT_EQ(Frais().at(0), "- Taxe sur les véhicules de société : 0 €");
  // Without the row: no notes on the costs, no table.
  Etude("Timp_Sel_V2", "IMPSELARL", 9, DemenagementCompte(kClassesCompte[0]));
  EXPECT_TRUE(Frais().empty());
  EXPECT_FALSE(Paragraphe("* Les charges d'exploitation"));
}

TEST_F(OperatingAccounts, OlderBandsAndTitleRowInTheTalmoEdition) {
  struct Cas {
    const char* classe;
    const char* code;
    const char* edition;
    const char* titre;
    bool bandes;
  } cas[] = {
      {"Timp_Sel_V2", "IMPSELARL", "", "(T)(K)(RG9C#BLANC#)/112/c", true},
      {"Timp_Sel", "IMPSELARL", "", "(T)(G90)(AG9)/110/c", false},
      {"Timp_Sel", "IMPSELARL", "TALMO", "(T)(K)(RG9C#BLANC#)/110/c", true},
      {"Timp_Sel2", "IMPSELARL2", "TALMO", "(T)(K)(RG9C#BLANC#)/112/c", true},
      {"Timp_BicV", "IMPBICV", "TALMO", "(T)(G90)(AG9)/110/c", true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.classe) + " " + c.edition);
    CodeEdition = c.edition;
    const ClasseCompte k{c.classe, c.code, std::string(c.code) != "IMPSELARL2", 0, false};
    Etude(c.classe, c.code, k.vente ? 8 : 6, DemenagementCompte(k) + LignesIndividuelles(k, 1));
    EXPECT_EQ(Cellules(c.titre).size(), 1u);
    const std::vector<std::string> d = Descripteurs();
    EXPECT_EQ(std::count(d.begin(), d.end(), "TBGC"), c.bandes ? 1 : 0);
    EXPECT_EQ(std::count(d.begin(), d.end(), "EFHC"), c.bandes ? 1 : 0);
  }
}

// The company table's title row of the older classes: grey outside the
// Talmo edition, framed in it for the BNC studies only, 110 mm wide in the
// sale studies and 148 mm in the contribution ones.
TEST_F(OperatingAccounts, OlderCompanyTitleRowByClassAndEdition) {
  struct Cas {
    const ClasseCompte& classe;
    const char* edition;
    const char* titre;
    const char* texte;
  } cas[] = {
      {kClassesCompte[4], "", "(T)(G90)(AG9)/110/c", "PARAMETRAGE SELARL / SARL|"},
      {kClassesCompte[4], "TALMO", "(T)(K)(RG9C#BLANC#)/110/c", "PARAMETRAGE SELARL / SARL|"},
      {kClassesCompte[5], "", "(T)(G90)(AG9)/148/c", "PARAMETRAGE SELARL ou SARL|"},
      {kClassesCompte[5], "TALMO", "(T)(K)(RG9C#BLANC#)/148/c", "PARAMETRAGE SELARL ou SARL|"},
      {kClassesCompte[6], "TALMO", "(T)(G90)(AG9)/148/c", "PARAMETRAGE SARL|"},
      {kClassesCompte[7], "TALMO", "(T)(G90)(AG9)/110/c", "PARAMETRAGE SARL|"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.classe.classe) + " " + c.edition);
    CodeEdition = c.edition;
    // N = 3: the sale studies' company rows from line 5, the contribution
    // studies' from line 1.
    Etude(c.classe.classe, c.classe.code, c.classe.champIndividuel + 1,
          DemenagementCompte(c.classe) + LignesSociete(c.classe.vente ? 5 : 1, 7));
    EXPECT_EQ(Cellules(c.titre), (std::vector<std::string>{c.texte}));
    const std::vector<std::string> d = Descripteurs();
    EXPECT_EQ(std::count(d.begin(), d.end(), "TBGC"), *c.edition ? 1 : 0);
  }
}

TEST_F(OperatingAccounts, OutlineEntriesAndTitles) {
  struct Cas {
    const char* classe;
    const char* code;
    int champ;
    const char* signet;
    const char* titre;
  } cas[] = {
      {"Timp_Sel_V2", "IMPSELARL", 8, "Compte d'exploitation BNC/BIC;IMPSELARL;7",
       "Transformation en société (vente);Compte d'exploitation "
       "BNC/BIC;DIVUVA"},
      {"Timp_Sel_V2", "IMPSELARL", 9, "Compte d'exploitation SELARL/SARL;IMPSELARL;8",
       "Transformation en société (vente);Compte d'exploitation "
       "SELARL/SARL;DIVUVA"},
      {"Timp_Sel2", "IMPSELARL2", 7, "Compte d'exploitation en SELARL/SARL;IMPSELARL2;6",
       "Transformation en société (apport);Compte d'exploitation en "
       "SELARL/SARL;DIVUVA"},
      {"Timp_Bic_V2", "IMPBIC", 6, "Compte d'exploitation BIC;IMPBIC;5",
       "Transformation BIC / SARL;Compte d'exploitation BIC;DIVUVA"},
      {"Timp_BicV", "IMPBICV", 9, "Compte d'exploitation de la SARL;IMPBICV;8",
       "Transformation BIC / SARL (vente);Compte d'exploitation de la "
       "SARL;DIVUVA"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.signet);
    Etude(c.classe, c.code, c.champ, "");
    EXPECT_NE(std::find(signets.begin(), signets.end(), c.signet), signets.end());
    EXPECT_EQ(Element("Titre"), c.titre);
  }
}

// The two chapters of one sale and one contribution study per layout on a
// job of N = 3: practice lines 1 to 3, the sale company lines 5 to 7, the
// contribution company every line, the costs in the producers' order.
TEST_F(OperatingAccounts, PagesOfEachLayout) {
  struct Cas {
    const ClasseCompte& k;
    const char* golden;
  } cas[] = {
      {kClassesCompte[0], "current/legal_form/golden/operating_accounts_impselarl"},
      {kClassesCompte[1], "current/legal_form/golden/operating_accounts_impselarl2"},
      {kClassesCompte[7], "older/legal_form/golden/operating_accounts_impbicv"},
      {kClassesCompte[6], "older/legal_form/golden/operating_accounts_impbic"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.golden);
    const std::string lignes =
        DemenagementCompte(c.k) + LignesIndividuelles(c.k, 3) +
        (c.k.vente ? LignesSociete(5, 7) +
                         LigneJob(2, "1.50 %, Non,1 200 EUR,,800 EUR,300 EUR,1 500 EUR,500 EUR",
                                  "IW_SIMSEL4B")
                   : LignesSociete(1, 4) +
                         LigneJob(1, "2.00 %,1 200 EUR,,800 EUR,300 EUR,1 500 EUR,500 EUR",
                                  "IW_SIMSEL4B"));
    Job(lignes);
    auto r = Cree(c.k.classe, c.k.code);
    ASSERT_NE(r, nullptr);
    std::string flags = std::string(c.k.code) + ",1";
    for (int i = 2; i <= 24; ++i)
      flags += i == c.k.champIndividuel || i == c.k.champIndividuel + 1 ? ",O" : ",N";
    r->Imprime(flags);
    testing::CompareAvecGolden(std::string("tests/reports/") + c.golden + ".pages.txt", Pages());
  }
}

}  // namespace
}  // namespace velmora
