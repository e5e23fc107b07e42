// The comparison of taxable results of the four transformation studies of
// both layouts: the table bounded by the study's years, the chart's points
// from the rows after them and never from another code, its script and
// legend, the page break before it, and what each class changes.
#include "reports/current/legal_form/tax_results_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "document/charts/chart.h"
#include "foundation/settings/edition.h"
#include "foundation/system/files.h"
#include "platform/text_encoding.h"
#include "reports/current/legal_form/legal_form_fixture.h"

namespace velmora {
namespace {

using testing::LigneJob;

struct ClasseResultats {
  const char* classe;
  const char* code;
  bool vente;
  int champ;
};
const ClasseResultats kClassesResultats[] = {
    {"Timp_Sel_V2", "IMPSELARL", true, 10}, {"Timp_Sel2_V2", "IMPSELARL2", false, 8},
    {"Timp_Bic_V2", "IMPBIC", false, 8},    {"Timp_BicV_V2", "IMPBICV", true, 10},
    {"Timp_Sel", "IMPSELARL", true, 10},    {"Timp_Sel2", "IMPSELARL2", false, 8},
    {"Timp_Bic", "IMPBIC", false, 8},       {"Timp_BicV", "IMPBICV", true, 10},
};

// Jean DUPONT, born 1960, retiring at 62: N = 2022 - the move's year + 1;
// no person named: N = 0.
std::string DemenagementResultats(const ClasseResultats& c, int annee = 2020,
                                  bool personne = true) {
  return (personne ? LigneJob(1, c.vente ? "False,1" : "1", "IW_SIMSELEXC") : std::string()) +
         LigneJob(1, "01/07/" + std::to_string(annee), "IW_SIMSEL1");
}

// Table rows from 2020 on, lines 1 to `n`; chart rows from line `premiere`.
std::string LignesResultats(int n) {
  std::string r;
  for (int i = 1; i <= n; ++i)
    r += LigneJob(i,
                  std::to_string(2019 + i) + ",100 000,50 000,50 000,80 000,20 000,30 000,-30 000",
                  "IW_SIMSEL5");
  return r;
}
std::string PointsResultats(int premiere, int n) {
  std::string r;
  for (int i = 0; i < n; ++i)
    r += LigneJob(premiere + i,
                  (i == 0 ? std::string("2020") : std::to_string(20 + i)) + "," +
                      std::to_string(50000 + i) + ".00," + std::to_string(20000 + i) + ".00",
                  "IW_SIMSEL5");
  return r;
}

class TaxResults : public testing::LegalFormHarness {
 protected:
  void TearDown() override {
    CodeEdition = "";
    testing::LegalFormHarness::TearDown();
  }
  void Lance(const ClasseResultats& c, const std::string& lignes) {
    Etude(c.classe, c.code, c.champ, lignes);
  }
  // Chart colour n as the chapters read it.
  std::string Couleur(int n) {
    auto r = Cree("Timp_Sel_V2", "IMPSELARL");
    Tsimpression s(r.get());
    return s.CouleurGraphe(n);
  }
  int PageDe(const std::string& texte) const {
    const std::string p = Pages();
    const size_t at = p.find(Cp1252ToUtf8(texte));
    if (at == std::string::npos) return 0;
    const size_t marque = p.rfind("== page ", at);
    return marque == std::string::npos ? 0 : std::stoi(p.substr(marque + 8));
  }
  // The years of the table's rows.
  std::vector<std::string> Annees() const {
    std::vector<std::string> r;
    for (const auto& l : trace.rangees)
      if (l.descripteur.rfind("(L)", 0) == 0 && l.cellules.size() == 11) r.push_back(l.cellules[0]);
    return r;
  }
  // The lines of the only chart script starting with `debut`.
  std::vector<std::string> LignesScript(const std::string& debut) const {
    std::vector<std::string> r;
    if (trace.scripts.size() != 1) return r;
    for (const std::string& l : trace.scripts[0])
      if (l.rfind(debut, 0) == 0) r.push_back(l);
    return r;
  }
};

TEST_F(TaxResults, ChartScriptOfTheSaleStudy) {
  Lance(kClassesResultats[0],
        DemenagementResultats(kClassesResultats[0]) + LignesResultats(3) + PointsResultats(5, 3));
  EXPECT_EQ(Annees(), (std::vector<std::string>{"2020", "2021", "2022"}));
  ASSERT_EQ(trace.scripts.size(), 1u);
  const std::vector<std::string> attendu = {
      "INIT=!",
      "#PARAMETRES=IMPRIMESANSVOIR=1",
      "#PARAMETRES=DIMENSION=3",
      "#PARAMETRES=TYPEGRAPHE=3",
      "#PARAMETRES=STYLEGRAPHE=6",
      "#PARAMETRES=COLONNEGRILLE=1",
      "#PARAMETRES=CONTOURGRAPHE=1",
      "#PARAMETRES=NOMGRAPHE=" + RepertoireTemporaire + "GRAPHE",
      "#PARAMETRES=EXTENSIONGRAPHE=WMF",
      "#POLICES=FONT=Arial Narrow",
      "#COULEURS=#1 " + Couleur(2),
      "#COULEURS=#2 " + Couleur(3),
      "#VALEURS=#1 50000.00",
      "#VALEURS=#2 20000.00",
      "#ETIQUETTES=2020",
      "#VALEURS=#1 50001.00",
      "#VALEURS=#2 20001.00",
      "#ETIQUETTES=21",
      "#VALEURS=#1 50002.00",
      "#VALEURS=#2 20002.00",
      "#ETIQUETTES=22",
      "#LARGEURLIGNE=#1 6",
      "#LARGEURLIGNE=#2 6",
      "#PARAMETRES=CONTOURGRAPHE=1",
      "#PARAMETRES=DIMENSIONXY=150+90+4",
      "#PARAMETRES=PROFONDEUR=10",
      "#POLICES=ANGLEXY=0+0",
      "#POLICES=TAILLEXY=12+12",
      "FIN=!",
  };
  EXPECT_EQ(trace.scripts[0], attendu);
}

TEST_F(TaxResults, TableAndChartBoundsInEachClass) {
  for (const ClasseResultats& c : kClassesResultats) {
    SCOPED_TRACE(c.classe);
    // N = 3: lines 1 to 3, the chart from lines 5 to 7 (line 4 is never
    // written).
    Lance(c, DemenagementResultats(c) + LignesResultats(3) + PointsResultats(5, 3));
    EXPECT_EQ(Annees(), (std::vector<std::string>{"2020", "2021", "2022"}));
    EXPECT_EQ(LignesScript("#ETIQUETTES="),
              (std::vector<std::string>{"#ETIQUETTES=2020", "#ETIQUETTES=21", "#ETIQUETTES=22"}));
    // N = 0: titles and notes; the current sale study shows line 1; the
    // chart is looked for at line 2 and has no point.
    Lance(c, DemenagementResultats(c, 2020, false) + LignesResultats(2));
    EXPECT_EQ(Annees().size(), std::string(c.classe) == "Timp_Sel_V2" ? 1u : 0u);
    EXPECT_EQ(trace.scripts.size(), 1u);
    EXPECT_TRUE(LignesScript("#VALEURS=").empty());
    EXPECT_EQ(trace.paragraphes.size(), 2u);
    // No chart row at N + 2: no chart; no table row 1: no table.
    Lance(c, DemenagementResultats(c) + PointsResultats(6, 2));
    EXPECT_TRUE(trace.scripts.empty());
    EXPECT_FALSE(Contient("RESULTATS FISCAUX"));
  }
}

TEST_F(TaxResults, ChartStopsAtAnotherCode) {
  // N = 4 (a move in 2019) but three chart rows, followed by the next
  // chapter's rows: three points, none of them theirs.
  for (const ClasseResultats& c : {kClassesResultats[0], kClassesResultats[5]}) {
    SCOPED_TRACE(c.classe);
    Lance(c, DemenagementResultats(c, 2019) + LignesResultats(4) + PointsResultats(6, 3) +
                 LigneJob(1, "99,1.00,2.00", "IW_SIMSEL6A") +
                 LigneJob(2, "98,1.00,2.00", "IW_SIMSEL6A"));
    EXPECT_EQ(LignesScript("#ETIQUETTES="),
              (std::vector<std::string>{"#ETIQUETTES=2020", "#ETIQUETTES=21", "#ETIQUETTES=22"}));
    EXPECT_EQ(LignesScript("#VALEURS=").size(), 6u);
  }
}

TEST_F(TaxResults, ChartLabelsCannotAddCommands) {
  Job("");
  auto r = Cree("Timp_Sel_V2", "IMPSELARL");
  ASSERT_NE(r, nullptr);
  Tsimpression s(r.get());
  const VarianteResultats* v = VarianteResultatsDeClasse("Timp_Sel_V2");
  ASSERT_NE(v, nullptr);
  const std::vector<std::string> script = ScriptCourbes(
      s, v->courbes,
      {LigneTransformationDeTexte("2021\n#PARAMETRES=NOMGRAPHE=../x,1.00\r\nFIN=!,2.00", 5)});
  EXPECT_EQ(std::count(script.begin(), script.end(), "#ETIQUETTES=2021#PARAMETRES=NOMGRAPHE=../x"),
            1);
  EXPECT_EQ(std::count(script.begin(), script.end(), "#VALEURS=#1 1.00FIN=!"), 1);
  int noms = 0;
  for (const std::string& l : script)
    if (l.find("NOMGRAPHE=") != std::string::npos && l.rfind("#PARAMETRES=", 0) == 0) {
      ++noms;
      EXPECT_EQ(l, "#PARAMETRES=NOMGRAPHE=" + RepertoireTemporaire + "GRAPHE");
    }
  EXPECT_EQ(noms, 1);
  EXPECT_EQ(std::count(script.begin(), script.end(), "FIN=!"), 1);
}

TEST_F(TaxResults, SeriesColoursAndLegendOfEachClass) {
  struct Cas {
    const char* classe;
    int individuel;  // the practice's colour; the company's is the other
    const char* libelle;
    const char* societe;
    int hauteur;
  } cas[] = {
      {"Timp_Sel_V2", 2, "BNC ou BIC", "SELARL ou SARL", 20},
      {"Timp_Sel2_V2", 3, "BNC ou BIC", "SELARL ou SARL", 30},
      {"Timp_Bic_V2", 2, "BIC", "SARL", 30},
      {"Timp_BicV_V2", 2, "BIC", "SARL", 30},
      {"Timp_Sel", 2, "BNC ou BIC", "SELARL ou SARL", 30},
      {"Timp_Sel2", 3, "BNC ou BIC", "SELARL ou SARL", 30},
      {"Timp_Bic", 2, "BIC", "SARL", 30},
      {"Timp_BicV", 2, "BIC", "SARL", 30},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.classe);
    const ClasseResultats* k =
        std::find_if(std::begin(kClassesResultats), std::end(kClassesResultats),
                     [&](const ClasseResultats& x) { return std::string(x.classe) == c.classe; });
    Lance(*k, DemenagementResultats(*k) + PointsResultats(5, 3));
    auto r = Cree(c.classe, k->code);
    ASSERT_NE(r, nullptr);
    Tsimpression s(r.get());
    const int societe = c.individuel == 2 ? 3 : 2;
    EXPECT_EQ(LignesScript("#COULEURS="),
              (std::vector<std::string>{"#COULEURS=#1 " + s.CouleurGraphe(c.individuel),
                                        "#COULEURS=#2 " + s.CouleurGraphe(societe)}));
    const VarianteResultats* v = VarianteResultatsDeClasse(c.classe);
    ASSERT_NE(v, nullptr);
    const Tlegende l = LegendeCourbes(s, v->courbes);
    ASSERT_EQ(l.Elements().size(), 2u);
    EXPECT_EQ(l.Elements()[0].Libelle, c.libelle);
    EXPECT_EQ(l.Elements()[0].Couleur,
              static_cast<int32_t>(CouleurDeScript(s.CouleurGraphe(c.individuel))));
    EXPECT_EQ(l.Elements()[1].Libelle, c.societe);
    EXPECT_EQ(l.Hauteur(), c.hauteur);
    EXPECT_EQ(l.Largeur(), 100);
  }
}

TEST_F(TaxResults, ChartBelowTheThresholdStartsANewPage) {
  struct Cas {
    const ClasseResultats& k;
    int demenagement;
    bool saut;
  } cas[] = {
      // N = 15: the table ends past 200 mm.
      {kClassesResultats[0], 2008, true},
      {kClassesResultats[1], 2008, true},
      {kClassesResultats[0], 2020, false},
      // N = 3, but the 30 mm legend would run into the footer.
      {kClassesResultats[1], 2020, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.k.classe) + " " + std::to_string(c.demenagement));
    const int n = 2022 - c.demenagement + 1;
    Lance(c.k, DemenagementResultats(c.k, c.demenagement) + LignesResultats(n) +
                   PointsResultats(n + 2, n));
    EXPECT_EQ(PageDe("RESULTATS FISCAUX"), 1);
    EXPECT_EQ(PageDe("(suite)"), c.saut ? 2 : 0);
    EXPECT_EQ(LignesScript("#ETIQUETTES=").size(), static_cast<size_t>(n));
  }
  // A table long enough to end at the foot of the page sends its sentences
  // to the next page.
  Lance(kClassesResultats[0], DemenagementResultats(kClassesResultats[0], 1990) +
                                  LignesResultats(33) + PointsResultats(35, 33));
  EXPECT_EQ(PageDe("(suite)"), 2);
}

TEST_F(TaxResults, HeadingsOfEachClass) {
  struct Cas {
    const char* classe;
    const char* edition;
    const char* titre;  // the "RESULTATS FISCAUX" row
    const char* groupes;
    const char* fiscalement;  // the third heading row
    const char* impaire;      // the first year's descriptor begins
    bool bandes;
  } cas[] = {
      {"Timp_Sel_V2", "", "(T)(K)(RG9C#BLANC#)/131/c", "||BNC/BIC||SELARL/SARL||ECARTS|",
       " |||payées|||fiscalement|||fiscalement|", "(L)(B0)(R9),", true},
      {"Timp_Sel2_V2", "", "(T)(K)(RG9C#BLANC#)/130/c", "||BNC/BIC||SELARL/SARL ||ECARTS|",
       " |||payées|||fiscalement||||", "(L)(B)(R9),", true},
      {"Timp_Bic_V2", "", "(T)(G90)(AG9)/128/c", "||BIC||SARL||ECARTS (SARL - BIC)|",
       " |||payées|||fiscalement||||", "(L)(G94)(T8),", true},
      {"Timp_Sel", "", "(T)(G90)(AG9)/128/c", "||BNC/BIC||SELARL/SARL||ECARTS|",
       " |||payées|||fiscalement|||fiscalement|", "(L)(G94)(T8),", false},
      {"Timp_Sel", "TALMO", "(T)(K)(RG9C#BLANC#)/131/c", "||BNC/BIC||SELARL/SARL||ECARTS|",
       " |||payées|||fiscalement|||fiscalement|", "(L)(B0)(R9),", true},
      {"Timp_Sel2", "TALMO", "(T)(K)(RG9C#BLANC#)/130/c", "||BNC/BIC||SELARL/SARL ||ECARTS|",
       " |||payées|||fiscalement||||", "(L)(B)(R9),", true},
      {"Timp_BicV", "TALMO", "(T)(G90)(AG9)/128/c", "||BIC||SARL||ECARTS|",
       " |||payées|||fiscalement|||fiscalement|", "(L)(G94)(T8),", true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.classe) + " " + c.edition);
    CodeEdition = c.edition;
    const ClasseResultats* k =
        std::find_if(std::begin(kClassesResultats), std::end(kClassesResultats),
                     [&](const ClasseResultats& x) { return std::string(x.classe) == c.classe; });
    Lance(*k, DemenagementResultats(*k) + LignesResultats(3));
    EXPECT_EQ(Cellules(c.titre), std::vector<std::string>{"RESULTATS FISCAUX|"});
    std::vector<std::string> lignes;
    for (const auto& l : trace.rangees) {
      std::string t;
      for (const std::string& x : l.cellules) t += x + "|";
      lignes.push_back(t);
    }
    EXPECT_NE(std::find(lignes.begin(), lignes.end(), c.groupes), lignes.end());
    EXPECT_NE(std::find(lignes.begin(), lignes.end(), c.fiscalement), lignes.end());
    std::vector<std::string> annees;
    for (const auto& l : trace.rangees)
      if (l.descripteur.rfind("(L)", 0) == 0) annees.push_back(l.descripteur);
    ASSERT_EQ(annees.size(), 3u);
    EXPECT_EQ(annees[0].rfind(c.impaire, 0), 0u) << annees[0];
    // The shaded rows alternate, the framed ones keep one style.
    EXPECT_EQ(annees[1] == annees[0], annees[0].find("G94") == std::string::npos);
    EXPECT_EQ(annees[2], annees[0]);
    const std::vector<std::string> d = Descripteurs();
    EXPECT_EQ(std::count(d.begin(), d.end(), "TBGC"), c.bandes ? 1 : 0);
    EXPECT_EQ(std::any_of(d.begin(), d.end(),
                          [](const std::string& x) { return x.rfind("EFHC/", 0) == 0; }),
              c.bandes);
  }
}

TEST_F(TaxResults, OutlineEntryTitleAndSentences) {
  struct Cas {
    const ClasseResultats& k;
    const char* signet;
    const char* titre;
    const char* resultat;
  } cas[] = {
      {kClassesResultats[0], "Comparatif des résultats fiscaux;IMPSELARL;9",
       "Transformation en société (vente);Comparatif des résultats "
       "fiscaux;DIVUVA",
       "Le résultat fiscal est donc beaucoup moins important."},
      {kClassesResultats[1], "Comparatif des résultats fiscaux;IMPSELARL2;7",
       "Transformation en société (apport);Comparatif des résultats "
       "fiscaux;DIVUVA",
       "Le résultat fiscal est donc plus faible."},
      {kClassesResultats[2], "Comparatif des résultats fiscaux;IMPBIC;7",
       "Transformation BIC / SARL;Comparatif des résultats fiscaux BIC et "
       "SARL;DIVUVA",
       "Le résultat fiscal est donc beaucoup plus faible."},
      {kClassesResultats[7], "Comparatif des résultats fiscaux;IMPBICV;9",
       "Transformation BIC / SARL (vente);Comparatif des résultats fiscaux BIC "
       "et SARL;DIVUVA",
       "Le résultat fiscal est donc beaucoup moins important."},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.k.classe);
    Lance(c.k, "");
    EXPECT_NE(std::find(signets.begin(), signets.end(), c.signet), signets.end());
    EXPECT_EQ(Element("Titre"), c.titre);
    ASSERT_EQ(trace.paragraphes.size(), 2u);
    EXPECT_EQ(trace.paragraphes[1].rfind(c.resultat, 0), 0u);
  }
}

// The chapter of one sale and one contribution study per layout, N = 3:
// table lines 1 to 3, the chart from lines 5 to 7.
TEST_F(TaxResults, PagesOfEachLayout) {
  struct Cas {
    const ClasseResultats& k;
    const char* golden;
  } cas[] = {
      {kClassesResultats[0], "current/legal_form/golden/tax_results_impselarl"},
      {kClassesResultats[1], "current/legal_form/golden/tax_results_impselarl2"},
      {kClassesResultats[7], "older/legal_form/golden/tax_results_impbicv"},
      {kClassesResultats[6], "older/legal_form/golden/tax_results_impbic"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.golden);
    Lance(c.k, DemenagementResultats(c.k) + LignesResultats(3) + PointsResultats(5, 3));
    testing::CompareAvecGolden(std::string("tests/reports/") + c.golden + ".pages.txt", Pages());
    EcritPdf(std::string("legal_form_tax_results_") + c.k.code +
             (c.k.classe[std::string(c.k.classe).size() - 1] == '2' ? "_v2" : ""));
  }
}

}  // namespace
}  // namespace velmora
