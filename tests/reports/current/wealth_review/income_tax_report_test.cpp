// The income-tax report: the summary from the job's rows, and the analysis by
// group of form-2042 boxes through a fake of the outside program, with the
// dossier's analysis records before and after.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "document/base/print_constants.h"
#include "exchange/outside/outside_tax.h"
#include "exchange/outside/tax_library.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"
#include "foundation/database/records.h"
#include "foundation/host/host_bridge.h"
#include "foundation/settings/edition.h"
#include "foundation/text/wording.h"
#include "reports/current/wealth_review/income_tax_analysis_source.h"
#include "reports/current/wealth_review/income_tax_report.h"
#include "reports/current/wealth_review/register.h"
#include "reports/current/wealth_review/tax_reports.h"
#include "reports/older/wealth_review/income_tax_report.h"
#include "reports/older/wealth_review/register.h"
#include "reports/support/report_harness.h"

namespace velmora {
namespace {

// A household's particulars: the declaration kind of person 1.
std::string IrClipart(const std::string& code, const char* declaration) {
  return "records CLIPART\n  record\n    1 = " + code + "\n    7 = " + declaration + "\n";
}

// One stored analysis record; `octetFinal` lands beyond the groups, where a
// record this report writes holds zeros.
struct IrAnalyse {
  std::string dossier;
  std::string sequence = "001";
  std::string sousCode = {};
  std::string marqueur = "E";
  std::vector<std::pair<int, int>> groupes = {};  // box index, group
  uint8_t octetFinal = 0;
};

void AjouteAnalyseIr(const IrAnalyse& a) {
  std::memset(&RProduits, 0, sizeof RProduits);
  RProduits.Type.Set("ANAFISCA");
  RProduits.SousCode.Set(a.sousCode);
  RProduits.Dossier.Set(a.dossier);
  RProduits.Sequence.Set(a.sequence);
  RProduits.Indicateur.Set(a.marqueur);
  for (const auto& [indice, groupe] : a.groupes)
    RProduits.Simulation[indice - 1] = static_cast<uint8_t>(groupe);
  RProduits.Simulation[3000] = a.octetFinal;
  HAjoute("PRODUITS");
  ASSERT_EQ(HErreur(), 0);
}

// The dossier's analysis records in key order, each as
// "sequence|sub-code|marker|group of box 10|byte 3000".
std::vector<std::string> AnalysesIr(const std::string& dossier) {
  std::vector<std::string> r;
  const std::string prefixe = dossier + "ANAFISCA";
  for (HLitRecherche("PRODUITS", "CLIPROD", prefixe);
       !HEnDehors() && TexteCleHF("PRODUITS", "CLIPROD").rfind(prefixe, 0) == 0;
       HLitSuivant("PRODUITS", "CLIPROD"))
    r.push_back(RProduits.Sequence.Get() + "|" + RProduits.SousCode.Get() + "|" +
                RProduits.Indicateur.Get() + "|" + std::to_string(RProduits.Simulation[9]) + "|" +
                std::to_string(RProduits.Simulation[3000]));
  return r;
}

// The outside program as the chapter sees it: the boxes and split it is
// given, the calls it received.
struct FauxProgrammeIr : SourceAnalyseImpot {
  std::vector<CaseDeclaree> cases;
  std::vector<ImpotGroupe> groupes;
  std::vector<std::string> appels;
  std::function<void()> pendantRepartition;
  bool echoue = false;
  std::string campagne;

  void Calcule(const std::string& dossier) override {
    appels.push_back("Calcule " + dossier);
    if (echoue) throw std::runtime_error("outside program");
  }
  std::string Campagne() override { return campagne; }
  std::vector<CaseDeclaree> Cases(const std::string& dossier) override {
    appels.push_back("Cases " + dossier);
    return cases;
  }
  std::vector<ImpotGroupe> Repartit(const std::string& dossier,
                                    const std::vector<CaseDeclaree>& c) override {
    std::string g;
    for (size_t n = 1; n < c.size(); ++n)
      if (c[n].Groupe) g += " " + std::to_string(n) + ":" + std::to_string(c[n].Groupe);
    appels.push_back("Repartit " + dossier + g);
    if (pendantRepartition) pendantRepartition();
    return groupes;
  }

  void Case(int indice, int montant, const char* rubrique, const char* code) {
    if (cases.size() <= static_cast<size_t>(indice)) cases.resize(static_cast<size_t>(indice) + 1);
    CaseDeclaree& c = cases[static_cast<size_t>(indice)];
    c.Montant = montant;
    c.Rubrique = rubrique;
    c.Designation = std::string("Case ") + code;
    c.CodeCase = code;
    c.IndiceCase = static_cast<int16_t>(indice);
  }
  void Groupe(int g, float declare, float impot, float tri, float part) {
    if (groupes.size() <= static_cast<size_t>(g)) groupes.resize(static_cast<size_t>(g) + 1);
    groupes[static_cast<size_t>(g)] = {declare, 0.3f, tri, impot, 0, impot, part};
  }
};

class IncomeTaxReport : public testing::ReportHarness {
 protected:
  void SetUp() override {
    testing::ReportHarness::SetUp();
    FixeDevise("euros");
    auto faux = std::make_unique<FauxProgrammeIr>();
    programme = faux.get();
    InstalleSourceAnalyseImpot(std::move(faux));
    Charge(testing::kFoyerDupont);
  }
  void TearDown() override {
    InstalleSourceAnalyseImpot(nullptr);
    ModeConsultation = false;
    ImpressionsActuelles = true;
    CodeEdition.clear();
    ReinitialiseEtatMenage();
    ReinitialiseDeviseCourante();
    testing::ReportHarness::TearDown();
  }

  void Lance(const std::string& options, const std::string& lignes = "") {
    Charge("rows\n  IWTYPIMP 0 0 | " + options + "\n" + lignes);
    Imprime<Timp_bilan_ir_V2>("IMPIRPP");
  }

  std::vector<std::vector<std::string>> Cellules(const std::string& style) const {
    std::vector<std::vector<std::string>> r;
    for (const auto& x : trace.RangeesDeStyle(style)) r.push_back(x.cellules);
    return r;
  }
  // Every text drawn, in drawing order, one per line.
  std::string Textes() const {
    std::string r;
    for (const auto& page : canevas.Pages())
      for (const auto& it : page.items)
        if (it.kind == CanvasItem::Kind::Text) r += it.text + "\n";
    return r;
  }
  bool Dessine(const std::string& texte) const {
    return Textes().find(texte) != std::string::npos;
  }
  std::string Intercalaire() const {
    for (const std::string& e : trace.elements)
      if (e.rfind("INTERCALAIRE|", 0) == 0) return e;
    return "";
  }

  FauxProgrammeIr* programme = nullptr;
};

using IrCells = std::vector<std::vector<std::string>>;

const char kAvis[] =
    "  IWIRPPDATE 1 0 | 20240315\n"
    "  IWIRPPPART 1 0 | 2.50\n"
    "  IWIRPPTMI 1 0 | 0.3\n"
    "  IWIRPP1 1 0 | Revenu imposable,40000\n"
    "  IWIRPP1 2 0 | Impôt brut,6000\n"
    "  IWIRPP1 3 0 | Réductions,0\n"
    "  IWIRPP1 4 0 | IMPOT NET,5000\n"
    "  IWIRPP1 5 0 | Prélèvements sociaux,1720\n";

TEST_F(IncomeTaxReport, TheSummaryListsTheNoticeAndAddsFromTheNetTax) {
  Lance("IMPIRPP,1,N,O", kAvis);
  EXPECT_TRUE(Dessine("Estimation au 15-03-2024"));
  EXPECT_TRUE(Dessine(":      2,50"));
  EXPECT_TRUE(Dessine(":    30,00 %"));
  EXPECT_FALSE(Dessine("plafonnement du quotient familial"));
  // Rows before the net tax are listed, not added; 0 prints nothing.
  EXPECT_EQ(Cellules("STYLE1"), (IrCells{{"Revenu imposable", "40 000"},
                                         {"Réductions", ""},
                                         {"Prélèvements sociaux", "1 720"}}));
  EXPECT_EQ(Cellules("STYLE2"), (IrCells{{"Impôt brut", "6 000"}, {"IMPOT NET", "5 000"}}));
  EXPECT_EQ(Cellules("FMG"), (IrCells{{"Total à payer", "6 720"}}));
  EXPECT_EQ(signets, (std::vector<std::string>{"IMP_Impôt sur le revenu", "Résumé ;IMPIRPP;2"}));
  EXPECT_EQ(trace.elements.back(), "MONTANT|145");
}

TEST_F(IncomeTaxReport, OnlyTheNetTaxLabelUpperCasedFromAToZStartsTheTotal) {
  const struct {
    const char* libelle;
    bool impotNet;
  } cas[] = {{"IMPOT NET", true},   {"impot net", true},  {"Impot Net", true},
             {"IMPÔT NET", false},  {"IMPOTNET", false},  {"IMPOT NET ", false},
             {" IMPOT NET", false}, {"IMPOT NET.", false}};
  for (const auto& c : cas) EXPECT_EQ(EstLibelleImpotNet(c.libelle), c.impotNet) << c.libelle;

  const struct {
    const char* lignes;
    const char* total;
  } avis[] = {
      {"  IWIRPP1 1 0 | Revenu,100\n  IWIRPP1 2 0 | impot net,5000\n  IWIRPP1 3 0 | PS,1720\n",
       "6 720"},
      {"  IWIRPP1 1 0 | Revenu,100\n  IWIRPP1 2 0 | IMPÔT NET,5000\n  IWIRPP1 3 0 | PS,1720\n",
       "0"},
      {"  IWIRPP1 1 0 | IMPOT NET,abc\n  IWIRPP1 2 0 | PS,1720\n", "1 720"},
      {"", "0"},
  };
  for (const auto& a : avis) {
    SCOPED_TRACE(a.lignes);
    Recommence();
    Lance("IMPIRPP,1,N,O", a.lignes);
    EXPECT_EQ(Cellules("FMG"), (IrCells{{"Total à payer", a.total}}));
  }
}

// A household with no parts or marginal rate entered writes their rows
// blank: the summary leaves the lines out, as it does missing rows, instead
// of a label with no figure.
TEST_F(IncomeTaxReport, BlankPartsAndMarginalRateLeaveTheirLinesOut) {
  Lance("IMPIRPP,1,N,O", "  IWIRPPDATE 1 0 | 20240315\n  IWIRPPPART 1 0 | \n  IWIRPPTMI 1 0 | \n");
  EXPECT_TRUE(Dessine("Estimation au 15-03-2024"));
  EXPECT_FALSE(Dessine("Nombre de parts"));
  EXPECT_FALSE(Dessine("Tranche marginale"));
}

TEST_F(IncomeTaxReport, MissingRowsLeaveTheirLinesOutAndTheCeilingRowAddsItsNote) {
  Lance("IMPIRPP,1,N,O", "  IWIRPPPQF 1 0 | \n");
  EXPECT_FALSE(Dessine("Estimation au"));
  EXPECT_FALSE(Dessine("Nombre de parts"));
  EXPECT_FALSE(Dessine("Tranche marginale"));
  EXPECT_TRUE(Dessine("Compte tenu de vos revenus actuels, il y a plafonnement du quotient "
                      "familial."));
  EXPECT_TRUE(Cellules("STYLE1").empty());
}

// Each table says which year's incomes and which campaign's scale it shows,
// from what its producer used: the notice's row, the analysis's campaign.
TEST_F(IncomeTaxReport, EachTableNamesItsIncomeYearAndScale) {
  AjouteAnalyseIr({"DU0000011", "001", "", "E", {{5, 1}}});
  Charge(IrClipart("DU0000011", "1"));
  const struct {
    const char* ligneRevenus;
    const char* campagne;
    const char* avis;     // empty: no such line
    const char* analyse;
  } cas[] = {
      {"  IWIRPPREV 1 0 | 2023,2024\n", "2026", "Revenus 2023 - barème 2024",
       "Revenus 2025 - barème 2026"},
      {"", "", "", ""},
      {"  IWIRPPREV 1 0 | 2023\n", "abc", "", ""},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.ligneRevenus);
    Recommence();
    programme->cases.clear();
    programme->groupes.clear();
    programme->Case(5, 1000, "Traitements et salaires", "1AJ");
    programme->Groupe(1, 1000, 110, 0.11f, 1.0f);
    programme->campagne = c.campagne;
    Lance("IMPIRPP,1,N,O,O", std::string(kAvis) + c.ligneRevenus);
    const std::string t = Textes();
    const size_t avis = t.find("Avis d'imposition simplifié");
    const size_t analyse = t.find("Analyse de l'étude");
    ASSERT_NE(avis, std::string::npos);
    ASSERT_NE(analyse, std::string::npos);
    if (*c.avis) {
      // Under its own table's heading, not the other's.
      const size_t l = t.find(c.avis);
      EXPECT_TRUE(l > avis && l < analyse) << t;
    }
    if (*c.analyse) {
      EXPECT_GT(t.find(c.analyse), analyse) << t;
    }
    if (!*c.avis && !*c.analyse) {
      EXPECT_EQ(t.find("Revenus 20"), std::string::npos) << t;
    }
  }
}

// The couple's analysis lives under the "3" code; the household's
// particulars under the dossier's own.
TEST_F(IncomeTaxReport, ACoupleIsAnalysedUnderItsJointCodeAndKeepsItsOwn) {
  SituationCouple = 1;
  AjouteAnalyseIr({"DU0000013"});
  const struct {
    const char* declarationPropre;
    bool chapitre;
  } cas[] = {{"1", true}, {"3", false}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.declarationPropre);
    Recommence();
    programme->appels.clear();
    SupprimeParPrefixe("CLIPART", "CODCLI", "DU");
    // Read under the joint code, the particulars would say "1" both times.
    Charge(IrClipart("DU0000011", c.declarationPropre) + IrClipart("DU0000013", "1"));
    Lance("IMPIRPP,1,O,O,O", kAvis);
    EXPECT_EQ(CodeDossierCourant, "DU0000011");
    EXPECT_EQ(Intercalaire(),
              "INTERCALAIRE|DIVUVA;L'Impôt sur le revenu;Jean DUPONT;Résumé;Analyse de l'impôt;");
    if (c.chapitre) {
      EXPECT_EQ(programme->appels,
                (std::vector<std::string>{"Calcule DU0000013", "Cases DU0000013",
                                          "Repartit DU0000013"}));
      EXPECT_EQ(signets.back(), "Analyse de l'impôt;IMPIRPP;4");
    } else {
      EXPECT_TRUE(programme->appels.empty());
      EXPECT_EQ(signets.back(), "Résumé ;IMPIRPP;2");
    }
  }
  // Without a record the divider does not list the analysis.
  SituationCouple = 0;
  Recommence();
  Lance("IMPIRPP,1,O,O,O", kAvis);
  EXPECT_EQ(Intercalaire(), "INTERCALAIRE|DIVUVA;L'Impôt sur le revenu;Jean DUPONT;Résumé;");
  EXPECT_TRUE(programme->appels.empty());
}

TEST_F(IncomeTaxReport, TheCodeComesBackWhenTheOutsideProgramFails) {
  verifieMiseEnPage = false;  // the computation fails on purpose, its page left bare
  SituationCouple = 1;
  AjouteAnalyseIr({"DU0000013"});
  Charge(IrClipart("DU0000011", "1"));
  programme->echoue = true;
  EXPECT_THROW(Lance("IMPIRPP,1,N,N,O"), std::runtime_error);
  EXPECT_EQ(CodeDossierCourant, "DU0000011");
}

TEST_F(IncomeTaxReport, BoxesListByGroupAndTheSplitDrawsEachGroupShown) {
  AjouteAnalyseIr({"DU0000011", "001", "", "E", {{10, 2}, {20, 2}, {30, 2}, {5, 1}, {40, 3}}});
  Charge(IrClipart("DU0000011", "1"));
  FauxProgrammeIr& p = *programme;
  p.Case(5, 1000, "Traitements et salaires", "1AJ");
  p.Case(7, 300, "Traitements et salaires", "1BJ");  // no group: listed first
  p.Case(10, 100, "Revenus fonciers", "4BA");
  p.Case(20, 200, "Revenus fonciers", "4BB");
  p.Case(30, 300, "Revenus fonciers", "4BC");
  p.Case(40, 400, "Capitaux mobiliers", "2TR");
  p.Case(50, 0, "Capitaux mobiliers", "2DC");  // not filled: out of the list
  p.Groupe(1, 1000, 110, 0.11f, 0.25f);
  p.Groupe(3, 400, 120, 0.30f, 0.75f);
  Lance("IMPIRPP,1,N,N,O");

  // Sorted: the 2237 boxes without a group (in reverse, box 7 at position
  // 2232), then groups 1, 2, 3 at 2238 to 2242, group 2 in reverse box order;
  // bands follow the sorted position.
  EXPECT_EQ(Cellules("L2/75,65,21,20,15"),
            (IrCells{{"Revenus fonciers", "Case 4BC", "4BC", "300", "2"},
                     {"", "Case 4BA", "4BA", "100", "2"}}));
  EXPECT_EQ(Cellules("L1/75,65,21,20,15"),
            (IrCells{{"Traitements et salaires", "Case 1BJ", "1BJ", "300", "0"},
                     {"", "Case 1AJ", "1AJ", "1 000", "1"},
                     {"", "Case 4BB", "4BB", "200", "2"},
                     {"Capitaux mobiliers", "Case 2TR", "2TR", "400", "3"}}));
  std::vector<std::string> ordre;
  for (const auto& r : trace.rangees)
    if (r.descripteur.rfind("L1/75", 0) == 0 || r.descripteur.rfind("L2/75", 0) == 0)
      ordre.push_back(r.cellules[2]);
  EXPECT_EQ(ordre, (std::vector<std::string>{"1BJ", "1AJ", "4BC", "4BB", "4BA", "2TR"}));
  EXPECT_EQ(p.appels.back(), "Repartit DU0000011 5:1 10:2 20:2 30:2 40:3");

  // Groups 1 and 3: both odd, both "L2/"; the bars carry their rank.
  EXPECT_EQ(Cellules("L2/20,20,20,20,20,20,20,20"),
            (IrCells{{"1", "1 000", "110", "0", "110", "30,00 %", "11,00 %", "25,00 %"},
                     {"3", "400", "120", "0", "120", "30,00 %", "30,00 %", "75,00 %"}}));
  EXPECT_TRUE(Cellules("L1/20,20,20,20,20,20,20,20").empty());
  ASSERT_EQ(trace.scripts.size(), 2u);
  auto lignes = [](const std::vector<std::string>& script, const std::string& debut) {
    std::vector<std::string> r;
    for (const std::string& l : script)
      if (l.rfind(debut, 0) == 0) r.push_back(l);
    return r;
  };
  Timp_bilan_ir_V2 rapport("IMPIRPP", testing::kCleRapport, "DU000001", nullptr, nullptr, &rtf,
                           &canevas);
  Tsimpression couleurs(&rapport);
  EXPECT_EQ(lignes(trace.scripts[0], "#AJOUTEC="),
            (std::vector<std::string>{
                "#AJOUTEC=25,00+ Groupe n° 1 ( 25,00 % )+" + couleurs.CouleurGraphe(1),
                "#AJOUTEC=75,00+ Groupe n° 3 ( 75,00 % )+" + couleurs.CouleurGraphe(3)}));
  EXPECT_EQ(lignes(trace.scripts[1], "#SERIES="),
            (std::vector<std::string>{"#SERIES=#1 Groupe n° 1  ( 11,00 % )",
                                      "#SERIES=#2 Groupe n° 2  ( 30,00 % )"}));
  EXPECT_EQ(lignes(trace.scripts[1], "#VALEURS="),
            (std::vector<std::string>{"#VALEURS=#1 11,00", "#VALEURS=#2 0", "#VALEURS=#2 30,00",
                                      "#VALEURS=#1 0"}));
  EXPECT_TRUE(Dessine("Paramètre de l'étude"));
  EXPECT_TRUE(Dessine("Analyse de l'étude"));
}

TEST_F(IncomeTaxReport, GroupNineTakesTheFirstChartColour) {
  AjouteAnalyseIr({"DU0000011", "001", "", "E", {{5, 9}}});
  Charge(IrClipart("DU0000011", "1"));
  programme->Case(5, 1000, "Traitements et salaires", "1AJ");
  programme->Groupe(9, 1000, 100, 0.1f, 1.0f);
  Lance("IMPIRPP,1,N,N,O");
  Timp_bilan_ir_V2 rapport("IMPIRPP", testing::kCleRapport, "DU000001", nullptr, nullptr, &rtf,
                           &canevas);
  Tsimpression couleurs(&rapport);
  ASSERT_EQ(trace.scripts.size(), 2u);
  std::string tranche;
  for (const std::string& l : trace.scripts[0])
    if (l.rfind("#AJOUTEC=", 0) == 0) tranche = l;
  EXPECT_EQ(tranche, "#AJOUTEC=100,00+ Groupe n° 9 ( 100,00 % )+" + couleurs.CouleurGraphe(0));
}

TEST_F(IncomeTaxReport, TheSplitFollowsOnItsPageUpTo130Mm) {
  AjouteAnalyseIr({"DU0000011"});
  const struct {
    double y;
    bool suite;
  } cas[] = {{130, false}, {130.1, true}, {60, false}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.y);
    Recommence();
    Charge(IrClipart("DU0000011", "1"));
    programme->pendantRepartition = [&] { canevas.SetY(c.y); };
    Lance("IMPIRPP,1,N,N,O");
    EXPECT_EQ(signets.back() == "Fiscalité sur les revenus;IMPIRPP;3", c.suite);
  }
}

TEST_F(IncomeTaxReport, WithoutBoxesOnlyTheHeadingsPrint) {
  AjouteAnalyseIr({"DU0000011", "001", "", "E", {{5, 1}}});
  Charge(IrClipart("DU0000011", "1"));
  // The fake with no box, then the program's own layer with no library.
  for (bool propre : {false, true}) {
    SCOPED_TRACE(propre);
    Recommence();
    if (propre) {
      InstalleSourceAnalyseImpot(nullptr);
      InstalleBibliothequeCalcul(nullptr);
      ReinitialiseAlerteCalculOvd();
    }
    Lance("IMPIRPP,1,N,N,O");
    EXPECT_FALSE(Dessine("Paramètre de l'étude"));
    EXPECT_TRUE(Dessine("Analyse de l'étude"));
    EXPECT_TRUE(Cellules("L2").empty());
    EXPECT_TRUE(Cellules("L1").empty());
    EXPECT_EQ(Cellules("TMG/20,20,20,20,20,20,20,20").size(), 1u);
    ASSERT_EQ(trace.scripts.size(), 2u);
    for (const auto& script : trace.scripts)
      for (const std::string& l : script) {
        EXPECT_NE(l.rfind("#AJOUTEC", 0), 0u) << l;
        EXPECT_NE(l.rfind("#SERIES", 0), 0u) << l;
      }
  }
  LibereBibliothequeCalcul();
}

TEST_F(IncomeTaxReport, TheFirstRecordIsNormalisedAndNoOtherIsLost) {
  const struct {
    const char* nom;
    IrAnalyse premier;
    std::vector<std::string> apres;
  } cas[] = {
      // Already in form: not written (its byte beyond the groups stays).
      {"normalised", {"DU0000011", "001", "", "E", {{10, 4}}, 7},
       {"001||E|4|7", "002|X|E|5|0"}},
      {"marker", {"DU0000011", "001", "", "", {{10, 4}}, 7}, {"001||E|4|0", "002|X|E|5|0"}},
      {"sub-code", {"DU0000011", "001", "AUTRE", "E", {{10, 4}}, 7},
       {"001||E|4|0", "002|X|E|5|0"}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    Recommence();
    SupprimeParPrefixe("PRODUITS", "CLIPROD", "DU0000011ANAFISCA");
    AjouteAnalyseIr(c.premier);
    AjouteAnalyseIr({"DU0000011", "002", "X", "E", {{10, 5}}});
    Charge(IrClipart("DU0000011", "1"));
    Lance("IMPIRPP,1,N,N,O");
    EXPECT_EQ(AnalysesIr("DU0000011"), c.apres);
    EXPECT_EQ(programme->appels.back(), "Repartit DU0000011 10:4");
  }
}

TEST_F(IncomeTaxReport, AFailedOrRefusedWriteLeavesTheRecordsAsTheyWere) {
  AjouteAnalyseIr({"DU0000011", "001", "", "", {{10, 4}}});
  AjouteAnalyseIr({"DU0000011", "002", "", "E", {{10, 5}}});
  Charge(IrClipart("DU0000011", "1") + "rows\n  IWTYPIMP 0 0 | IMPIRPP,1,N,N,O\n");
  const std::vector<std::string> avant = {"001|||4|0", "002||E|5|0"};
  {
    TransactionHF lot;
    HAjoute("PASUNFICHIER");  // the group has failed already
    CommandeWD.clear();
    Imprime<Timp_bilan_ir_V2>("IMPIRPP");
    EXPECT_EQ(CommandeWD,
              "ERREUR,L'analyse de l'impôt du dossier DU0000011 n'a pas pu être enregistrée : "
              "elle reste telle qu'elle était.");
    EXPECT_TRUE(Dessine("Analyse de l'étude"));
  }
  EXPECT_EQ(AnalysesIr("DU0000011"), avant);

  Recommence();
  ModeConsultation = true;
  CommandeWD.clear();
  Lance("IMPIRPP,1,N,N,O");
  EXPECT_TRUE(CommandeWD.empty());
  EXPECT_EQ(AnalysesIr("DU0000011"), avant);
}

TEST_F(IncomeTaxReport, TheWizardsClassDrawsTheAnalysisPage) {
  RegisterWealthReviewReports();
  AjouteAnalyseIr({"DU0000011", "001", "", "E", {{5, 1}, {7, 2}, {40, 3}}});
  FauxProgrammeIr& p = *programme;
  p.Case(5, 42000, "Traitements et salaires", "1AJ");
  p.Case(7, 18000, "Traitements et salaires", "1BJ");
  p.Case(40, 6000, "Capitaux mobiliers", "2TR");
  p.Groupe(1, 42000, 2400, 0.0571f, 0.42f);
  p.Groupe(2, 18000, 2700, 0.15f, 0.47f);
  p.Groupe(3, 6000, 630, 0.105f, 0.11f);
  Charge(IrClipart("DU0000011", "1") + "rows\n  IWTYPIMP 0 0 | IMPIRPP,1,O,O,O\n" + kAvis);
  EXPECT_EQ(ImprimeParCode("IMPIRPP"), "Timp_bilan_ir_V2");
  EXPECT_EQ(signets, (std::vector<std::string>{"IMP_Impôt sur le revenu",
                                               "Entête de chapitre;IMPIRPP;1",
                                               "Résumé ;IMPIRPP;2",
                                               "Analyse de l'impôt;IMPIRPP;4",
                                               "Fiscalité sur les revenus;IMPIRPP;3"}));
  EcritPdf("income_tax_report");
}

// Both layouts draw the same rows; the older one draws the band rows only
// in Talmo, one line after each summary line and no income-year line.
TEST_F(IncomeTaxReport, TheOlderLayoutDrawsTheSameFiguresWithItsOwnBands) {
  AjouteAnalyseIr({"DU0000011", "001", "", "E", {{5, 1}, {10, 2}}});
  Charge(IrClipart("DU0000011", "1"));
  FauxProgrammeIr& p = *programme;
  p.Case(5, 1000, "Traitements et salaires", "1AJ");
  p.Case(10, 500, "Revenus fonciers", "4BA");
  p.Groupe(1, 1000, 110, 0.11f, 0.6f);
  p.Groupe(2, 500, 70, 0.14f, 0.4f);
  p.campagne = "2026";
  const struct {
    bool ancienne;
    const char* edition;
    size_t bandes;  // "TBGC" rows, and as many "EFHC": one per table
    bool revenus;
    float ecartResume;  // mm from "Estimation au" to "Nombre de parts ": two lines or one
  } cas[] = {
      {false, "", 3, true, 7.75f},
      {true, "", 0, false, 3.9f},
      {true, "TALMO", 3, false, 3.9f},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::to_string(c.ancienne) + c.edition);
    Recommence();
    CodeEdition = c.edition;
    ImpressionsActuelles = !c.ancienne;
    Charge(std::string("rows\n  IWTYPIMP 0 0 | IMPIRPP,1,N,O,O\n") + kAvis +
           "  IWIRPPREV 1 0 | 2023,2024\n");
    if (c.ancienne)
      Imprime<Timp_bilan_ir>("IMPIRPP");
    else
      Imprime<Timp_bilan_ir_V2>("IMPIRPP");
    ImpressionsActuelles = true;

    EXPECT_EQ(trace.RangeesDeStyle("TBGC").size(), c.bandes);
    EXPECT_EQ(trace.RangeesDeStyle("EFHC").size(), c.bandes);
    EXPECT_EQ(Dessine("Revenus 2023 - barème 2024"), c.revenus);
    EXPECT_EQ(Dessine("Revenus 2025 - barème 2026"), c.revenus);
    float yDate = -1, yParts = -1;
    for (const auto& page : canevas.Pages())
      for (const auto& it : page.items)
        if (it.kind == CanvasItem::Kind::Text) {
          if (it.text.rfind("Estimation au", 0) == 0) yDate = static_cast<float>(it.y);
          if (it.text == "Nombre de parts ") yParts = static_cast<float>(it.y);
        }
    EXPECT_NEAR(yParts - yDate, c.ecartResume, 0.5);

    EXPECT_EQ(Cellules("STYLE1"), (IrCells{{"Revenu imposable", "40 000"},
                                           {"Réductions", ""},
                                           {"Prélèvements sociaux", "1 720"}}));
    EXPECT_EQ(Cellules("STYLE2"), (IrCells{{"Impôt brut", "6 000"}, {"IMPOT NET", "5 000"}}));
    EXPECT_EQ(Cellules("FMG/115,30"), (IrCells{{"Total à payer", "6 720"}}));
    EXPECT_EQ(Cellules("L2/20,20,20,20,20,20,20,20"),
              (IrCells{{"1", "1 000", "110", "0", "110", "30,00 %", "11,00 %", "60,00 %"}}));
    EXPECT_EQ(Cellules("L1/20,20,20,20,20,20,20,20"),
              (IrCells{{"2", "500", "70", "0", "70", "30,00 %", "14,00 %", "40,00 %"}}));
    ASSERT_GE(signets.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(signets.begin(), signets.begin() + 3),
              (std::vector<std::string>{"IMP_Impôt sur le revenu", "Résumé ;IMPIRPP;2",
                                        "Analyse de l'impôt;IMPIRPP;4"}));
  }
}

// The wizard's older class: its divider and the couple's joint code, put
// back after a chapter that throws.
TEST_F(IncomeTaxReport, TheOlderClassRunsOnTheJointCodeAndPutsItBack) {
  RegisterOlderWealthReviewReports();
  SituationCouple = 1;
  AjouteAnalyseIr({"DU0000013", "001", "", "E", {{5, 1}}});
  programme->Case(5, 1000, "Traitements et salaires", "1AJ");
  programme->Groupe(1, 1000, 110, 0.11f, 1.0f);
  Charge(IrClipart("DU0000011", "1") + "rows\n  IWTYPIMP 0 0 | IMPIRPP,1,O,O,O\n" + kAvis);
  EXPECT_EQ(ImprimeParCode("IMPIRPP", "", testing::Famille::Ancienne), "Timp_bilan_ir");
  EXPECT_EQ(Intercalaire(),
            "INTERCALAIRE|DIVUVA;L'Impôt sur le revenu;Jean DUPONT;Résumé;Analyse de l'impôt;");
  EXPECT_EQ(programme->appels.front(), "Calcule DU0000013");
  EXPECT_EQ(CodeDossierCourant, "DU0000011");
  EXPECT_EQ(AnalysesIr("DU0000013"), (std::vector<std::string>{"001||E|0|0"}));
  EcritPdf("older_income_tax_report");

  verifieMiseEnPage = false;  // the computation fails on purpose, its page left bare
  Recommence();
  programme->echoue = true;
  EXPECT_THROW(Imprime<Timp_bilan_ir>("IMPIRPP", "IMPIRPP,1,N,N,O"), std::runtime_error);
  EXPECT_EQ(CodeDossierCourant, "DU0000011");
}

}  // namespace
}  // namespace velmora
