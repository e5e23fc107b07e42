// The sample's demo household MARTIN: the chapter producers write its jobs
// on the sample database, each report prints them in both layouts, and the
// older pages are kept as golden dumps. Each golden was accepted once its
// figures matched the current layout's pages of the same job and the sums
// worked out by hand below.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/scripted_host_support.h"
#include "document/base/print_constants.h"
#include "exchange/ifi_selections.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/fixtures.h"
#include "foundation/database/operations.h"
#include "foundation/database/work_areas.h"
#include "foundation/household/client_detail.h"
#include "foundation/print_jobs/job_reader.h"
#include "foundation/settings/session.h"
#include "foundation/text/dates.h"
#include "platform/text_encoding.h"
#include "reports/current/products/income_topup_report.h"
#include "reports/current/products/needs_summary_report.h"
#include "reports/current/products/provident_review_report.h"
#include "reports/current/products/retirement_report.h"
#include "reports/current/wealth_review/assets_report.h"
#include "reports/current/wealth_review/evolution_report.h"
#include "reports/current/wealth_review/flows_report.h"
#include "reports/current/wealth_review/general_information_report.h"
#include "reports/current/wealth_review/ifi_report.h"
#include "reports/current/wealth_review/ifi_simulation_report.h"
#include "reports/current/wealth_review/income_tax_report.h"
#include "reports/current/wealth_review/second_death_report.h"
#include "reports/current/wealth_review/succession_report.h"
#include "reports/current/wealth_review/yield_report.h"
#include "reports/older/wealth_review/assets_report.h"
#include "reports/older/wealth_review/evolution_report.h"
#include "reports/older/wealth_review/flows_report.h"
#include "reports/older/wealth_review/general_information_report.h"
#include "reports/older/wealth_review/ifi_report.h"
#include "reports/older/wealth_review/ifi_simulation_report.h"
#include "reports/older/wealth_review/income_tax_report.h"
#include "reports/older/wealth_review/income_supplement_report.h"
#include "reports/older/wealth_review/needs_report.h"
#include "reports/older/wealth_review/provident_report.h"
#include "reports/older/wealth_review/retirement_report.h"
#include "reports/older/wealth_review/second_death_report.h"
#include "reports/older/wealth_review/succession_report.h"
#include "reports/older/wealth_review/yield_report.h"
#include "reports/support/report_harness.h"
#include "simulations/products/producers.h"
#include "simulations/wealth_review/assets_flows_chapters.h"
#include "simulations/wealth_review/dossier_print.h"
#include "simulations/wealth_review/evolution_chapter.h"
#include "simulations/wealth_review/ifi_chapters.h"
#include "simulations/wealth_review/income_tax_chapter.h"
#include "simulations/wealth_review/provident_chapters.h"
#include "simulations/wealth_review/retirement_chapter.h"
#include "simulations/wealth_review/succession_chapters.h"
#include "simulations/wealth_review/yield_chapter.h"

namespace velmora {
namespace {

const char kGoldenMartin[] = "tests/reports/older/wealth_review/golden/";

class MartinGoldens : public testing::ReportHarness {
 protected:
  void SetUp() override {
    testing::ReportHarness::SetUp();
    std::string erreur;
    ASSERT_TRUE(ChargeFixturesDossier(std::string(VELMORA_SOURCE_DIR) + "/sample/fixtures",
                                      dossier.chemin(), &erreur))
        << erreur;
    DateSimulation = "20250101";
    CodeDossierCourant = "010000011";
    SituationCouple = 1;
    NumeroUtilisateur = "01";
    AlloueZonesGlobales();
    DetailClientCourant = std::make_unique<TDetailClient>();
    // The opening also settles which part of each asset the IFI taxes: none
    // of the securities, accounts and life insurance.
    MetAJourSelectionsIFI(CodeDossierCourant);
  }
  void TearDown() override {
    ReinitialiseSelectionsIFI();
    LibereZonesGlobales();
    ReinitialiseEtatMenage();
    NumeroUtilisateur.clear();
    ReinitialiseDateSimulation();
    testing::ReportHarness::TearDown();
  }

  // The job the producers wrote for a print code; with `apres`, the one
  // that is not among those keys.
  static std::string CleTravail(const std::string& code, const std::vector<std::string>& apres = {}) {
    for (const OptionsTravail& t : LitOptionsDesTravaux())
      if (t.champs[kOptionCodeImpression] == code &&
          std::find(apres.begin(), apres.end(), t.cle) == apres.end())
        return t.cle;
    return "";
  }
  static std::vector<std::string> ClesTravaux() {
    std::vector<std::string> cles;
    for (const OptionsTravail& t : LitOptionsDesTravaux()) cles.push_back(t.cle);
    return cles;
  }
  // The job the next prints read, when not the code's first.
  std::vector<std::string> anciensTravaux;

  // Prints the job in one layout; answers its pages as text.
  template <class Rapport>
  std::string Imprime(const std::string& code, bool actuelles, const std::string& document = "") {
    Recommence();
    const std::string cle = CleTravail(code, anciensTravaux);
    EXPECT_FALSE(cle.empty()) << code;
    ImpressionsActuelles = actuelles;
    {
      Rapport rapport(document.empty() ? code : document, cle, "010000011", &signets, &riche,
                      &rtf, &canevas);
      rapport.Imprime("");
    }
    ImpressionsActuelles = true;
    return Pages();
  }

  // Every table row's cells, the Talmo band rows left out: what both layouts
  // print of the same job.
  std::vector<std::string> Cellules() const { return testing::CellulesHorsBandes(trace); }

  // Ticks every chapter of the person's succession study (CLIPART item
  // `item` for the client, the next one for the partner).
  // The partner's record is the client's, under the partner's code.
  static void CocheSuccession(const std::string& personne, int item) {
    const int n = item + (personne.back() - '1');
    if (LitEnregistrementExact("CLIPART", "CODCLI", personne)) {
      EcritTexteItemHF("CLIPART", n, "OOOOOOO");
      HModifie("CLIPART");
      return;
    }
    ASSERT_TRUE(LitEnregistrementExact("CLIPART", "CODCLI", personne.substr(0, 8) + "1"));
    EcritTexteItemHF("CLIPART", 1, personne);
    EcritTexteItemHF("CLIPART", n, "OOOOOOO");
    HAjoute("CLIPART");
  }

  // The last characters of the outline entries that begin so, in order.
  std::string NumerosSignets(const std::string& debut) const {
    std::string numeros;
    for (const std::string& e : signets)
      if (e.rfind(debut, 0) == 0) numeros += e.back();
    return numeros;
  }

  static bool Contient(const std::string& pages, const std::string& texte) {
    return pages.find(Cp1252ToUtf8(texte)) != std::string::npos;
  }
};

// The gross assets: the main home 1 000 000, the second home 520 000, the
// let flat 520 000, the land 40 000, the securities 85 000, the current
// accounts 12 000, the savings books 35 000 and Pierre's life insurance
// 150 000 = 2 362 000.
TEST_F(MartinGoldens, Assets) {
  PrepareImpPat("010000011", 1, "OOOOOO");
  const std::string actuel = Imprime<Timp_actif_V2>("IMPPAT", true);
  const std::string ancien = Imprime<Timp_actif>("IMPPAT", false);
  for (const std::string* pages : {&actuel, &ancien}) {
    EXPECT_TRUE(Contient(*pages, "| Total de l'actif  \n")) << *pages;
    EXPECT_TRUE(Contient(*pages, "| 2 362 000\n"));
  }
  testing::CompareAvecGolden(std::string(kGoldenMartin) + "assets.pages.txt", ancien);
  EcritPdf("older_assets_martin");
}

TEST_F(MartinGoldens, Yield) {
  PrepareImpRend("010000011", 1, "OO");
  const std::string actuel = Imprime<Timp_rend_V2>("IMPREND", true);
  const std::string ancien = Imprime<Timp_rend>("IMPREND", false);
  // The let flat's rent: the same figures in both layouts.
  EXPECT_TRUE(Contient(actuel, "| 520 000\n"));
  EXPECT_TRUE(Contient(ancien, "| 520 000\n"));
  EXPECT_TRUE(Contient(ancien, "| 14 400\n"));
  testing::CompareAvecGolden(std::string(kGoldenMartin) + "yield.pages.txt", ancien);
  EcritPdf("older_yield_martin");
}

// The incomes: the salaries 62 000 + 48 000, the rents 14 400, the
// dividends 2 400 = 126 800. The charges: the loans 11 000 + 1 400, the car
// 4 800, the expenses 27 600, the income tax 15 005 with its levies on the
// net rents and the dividends (14 400 x 70 % + 2 400) x 17.2 % = 2 147, the
// IFI 4 763: 66 715, leaving 60 085.
TEST_F(MartinGoldens, Flows) {
  PrepareImpFlux("010000011", 1, "OOOO");
  const std::string actuel = Imprime<Timp_flux_V2>("IMPFLUX", true);
  const std::string ancien = Imprime<Timp_flux>("IMPFLUX", false);
  for (const std::string* pages : {&actuel, &ancien}) {
    EXPECT_TRUE(Contient(*pages, "Le cumul des revenus s'élève à 126 800 €.")) << *pages;
    EXPECT_TRUE(Contient(*pages, "Le cumul des charges s'élève à 66 715 €.")) << *pages;
    EXPECT_TRUE(Contient(*pages, "fait apparaître un budget disponible de 60 085 €")) << *pages;
  }
  // The bar chart's legend sits at the foot of its picture: the pie's title
  // comes below it, not over it.
  bool titreVu = false;
  for (const CanvasPage& page : canevas.Pages()) {
    double basImage = 0;
    for (const CanvasItem& item : page.items) {
      if (item.kind == CanvasItem::Kind::Picture) basImage = std::max(basImage, item.y2);
      if (item.kind == CanvasItem::Kind::Text && item.text == "Répartition des revenus") {
        titreVu = true;
        EXPECT_GE(item.y, basImage) << ancien;
      }
    }
  }
  EXPECT_TRUE(titreVu);
  testing::CompareAvecGolden(std::string(kGoldenMartin) + "flows.pages.txt", ancien);
  EcritPdf("older_flows_martin");
}

TEST_F(MartinGoldens, GeneralInformation) {
  PrepareImpGene("010000011", 1, "OOOO");
  const std::string ancien = Imprime<Timp_gene>("IMPGENE", false);
  EXPECT_TRUE(Contient(ancien, "| Monsieur et Madame ")) << ancien;
  EXPECT_TRUE(Contient(ancien, "Vous avez "));
  EXPECT_TRUE(Contient(ancien, "2 enfants : "));
  EXPECT_TRUE(Contient(ancien, "Lucas MARTIN"));
  EXPECT_TRUE(Contient(ancien, "Emma MARTIN"));
  testing::CompareAvecGolden(std::string(kGoldenMartin) + "general_information.pages.txt", ancien);
  EcritPdf("older_general_information_martin");
}

// The notice: "IMPOT NET" 15 005 (the scale's 14 698 and the 12.8 % flat
// tax on the 2 400 of dividends) + the social levies 2 147 (17.2 % of
// 2 400 + 10 080) = 17 152 to pay; the rows above the net tax are listed,
// not added.
TEST_F(MartinGoldens, IncomeTaxSummary) {
  PrepareImpIrpp("010000011", 1, "OON", "");
  Imprime<Timp_bilan_ir_V2>("IMPIRPP", true);
  const std::vector<std::string> actuel = Cellules();
  const std::string ancien = Imprime<Timp_bilan_ir>("IMPIRPP", false);
  EXPECT_EQ(Cellules(), actuel);
  EXPECT_NE(std::find(actuel.begin(), actuel.end(), std::string("Total à payer|17 152|")),
            actuel.end());
  EXPECT_NE(std::find(actuel.begin(), actuel.end(), "IMPOT NET|15 005|"), actuel.end());
  EXPECT_EQ(CodeDossierCourant, "010000011");
  testing::CompareAvecGolden(std::string(kGoldenMartin) + "income_tax.pages.txt", ancien);
  EcritPdf("older_income_tax_martin");
}

// The base: the main home 1 000 000 with its 30 % allowance, the second
// home 520 000, the let flat 520 000 and the land 40 000, less the loans
// 110 000 and 70 000 x 10 / 15 = 1 623 333; the tax 500 000 x 0.5 % +
// 323 333 x 0.7 % = 4 763. The analysis record adds the two future
// inheritances 300 000 and 100 000: a base of 2 023 333, an IFI of
// 2 023 333 x 0.7 % - 6 600 = 7 563, 2 800 more.
TEST_F(MartinGoldens, Ifi) {
  PrepareImpIsf("010000011", 1, "OOO");
  Imprime<Timp_isf_V2>("IMPISF", true);
  const std::vector<std::string> actuel = Cellules();
  const std::string ancien = Imprime<Timp_isf>("IMPISF", false);
  EXPECT_EQ(Cellules(), actuel);
  for (const char* ligne :
       {"Total|1 780 000|156 667||1 623 333|", "||||4 763|", "Montant de l'I.F.I.|:|4 763 €|",
        "Assiette taxable réelle|1 623 333|", "Assiette taxable totale|2 023 333|",
        "Nouvel IFI|7 563|", "Supplément d'IFI|2 800|"})
    EXPECT_NE(std::find(actuel.begin(), actuel.end(), std::string(ligne)), actuel.end()) << ligne;
  EXPECT_EQ(CodeDossierCourant, "010000011");
  testing::CompareAvecGolden(std::string(kGoldenMartin) + "ifi.pages.txt", ancien);
  EcritPdf("older_ifi_martin");
}

// The simulation's rows printed by both layouts: the same cells, row by row,
// but for an amount the producer did not write, which the older layout
// prints as the currency word alone.
TEST_F(MartinGoldens, IfiSimulation) {
  PrepareImpSimisf("010000011", 1, "OOO", "");
  Imprime<Timp_simisf_V2>("IMPSIMISF", true);
  const std::vector<std::string> actuel = Cellules();
  const std::string ancien = Imprime<Timp_simisf>("IMPSIMISF", false);
  std::vector<std::string> anciennes = Cellules();
  for (std::string& c : anciennes)
    if (c.size() > 6 && c.compare(c.size() - 6, 6, "|:| \x80|") == 0) c.replace(c.size() - 6, 6, "|:||");
  EXPECT_EQ(anciennes, actuel);
  EXPECT_FALSE(actuel.empty());
  EXPECT_EQ(CodeDossierCourant, "010000011");
  testing::CompareAvecGolden(std::string(kGoldenMartin) + "ifi_simulation.pages.txt", ancien);
  EcritPdf("older_ifi_simulation_martin");
}

// Each succession study printed by both layouts: the same rows of figures in
// the same order, but each heir's allowance row, which only the current
// layout draws. (Headings differ by their indents and title rows.)
std::vector<std::string> LignesChiffrees(const std::vector<std::string>& cellules) {
  std::vector<std::string> r;
  for (const std::string& c : cellules)
    if (c.find_first_of("0123456789") != std::string::npos && c.rfind("Abattement|", 0) != 0)
      r.push_back(c);
  return r;
}

TEST_F(MartinGoldens, FirstDeaths) {
  struct Cas {
    const char* personne;
    const char* golden;
    std::vector<std::string> lignes;  // cells both layouts print
  };
  // Pierre (the sample's README): the reserve 642 361 and the available
  // portion 321 181 of 963 542; each child pays 50 460 on 261 328, Sophie
  // nothing. Sophie: each child pays 45 240.
  const Cas cas[] = {
      {"010000011", "succession_pierre.pages.txt",
       {"Valeur de la réserve|642 361|", "Valeur de la quotité disponible|321 181|",
        "Droits à payer (*)|:|50 460|€|", "Droits à payer (*)|:|Exonéré||"}},
      {"010000012", "succession_sophie.pages.txt", {"Droits à payer (*)|:|45 240|€|"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.personne);
    CocheSuccession(c.personne, 22);
    anciensTravaux = ClesTravaux();
    PrepareImpSucc(c.personne, 1);
    Imprime<Timp_succ_V2>("IMPSUCC", true);
    const std::vector<std::string> actuel = Cellules();
    const std::string ancien = Imprime<Timp_succ>("IMPSUCC", false);
    EXPECT_EQ(LignesChiffrees(Cellules()), LignesChiffrees(actuel));
    for (const std::string& ligne : c.lignes)
      EXPECT_NE(std::find(actuel.begin(), actuel.end(), ligne), actuel.end()) << ligne;

    // Three heirs: sections 6 to 8, the summary 9.
    for (const char* entree : {"Répartition de la succession;IMPSUCC;5", "Droits de succession ;IMPSUCC;8",
                               "Récapitulatif de la fiscalité;IMPSUCC;9"})
      EXPECT_NE(std::find(signets.begin(), signets.end(), std::string(entree)), signets.end()) << entree;
    testing::CompareAvecGolden(std::string(kGoldenMartin) + c.golden, ancien);
  }
  EcritPdf("older_succession_martin");
}

TEST_F(MartinGoldens, SecondDeaths) {
  struct Cas {
    const char* personne;
    const char* golden;
  };
  const Cas cas[] = {{"010000012", "second_death_sophie.pages.txt"},
                     {"010000011", "second_death_pierre.pages.txt"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.personne);
    CocheSuccession(c.personne, 24);
    anciensTravaux = ClesTravaux();
    PrepareImpSucc2(c.personne, 1);
    Imprime<Timp_succ1_V2>("IMPSUCC2", true, "IMPSUCC01");
    const std::vector<std::string> actuel = Cellules();
    const std::string ancien = Imprime<Timp_succ1>("IMPSUCC2", false, "IMPSUCC11");
    EXPECT_EQ(LignesChiffrees(Cellules()), LignesChiffrees(actuel));
    EXPECT_FALSE(actuel.empty());
    EXPECT_TRUE(Contient(ancien, ", vous êtes veu"));
    testing::CompareAvecGolden(std::string(kGoldenMartin) + c.golden, ancien);
  }
  EcritPdf("older_second_death_martin");
}

// The retirement chapter printed by both layouts: the same table rows, Talmo
// bands aside. The sample holds no career period, so the career chapter is
// its title and preamble; the pensions are those of the dossier's records.
TEST_F(MartinGoldens, Retirement) {
  PrepareImpRetra("010000011", 1, "OOOOO", "");
  const std::string actuel = Imprime<Timp_retraite_V2>("IMPRETRA", true);
  const std::vector<std::string> cellulesActuelles = Cellules();
  const std::string ancien = Imprime<Timp_retraite>("IMPRETRA", false);
  EXPECT_EQ(Cellules(), cellulesActuelles);
  EXPECT_FALSE(cellulesActuelles.empty());
  // Pierre's pensions 20 000 + 14 000, Sophie's 26 000: 60 000 for the
  // household.
  for (const std::string* pages : {&actuel, &ancien}) {
    EXPECT_TRUE(Contient(*pages, "Préambule")) << *pages;
    // No career period is stored, but the rights of their professions are:
    // the career is shown from them.
    EXPECT_TRUE(Contient(*pages, "Cumul des régimes"));
    for (const char* montant : {"| 34 000\n", "| 26 000\n", "| 60 000\n"})
      EXPECT_TRUE(Contient(*pages, montant)) << montant;
  }
  for (const char* entree : {"IMP_La retraite ", "Reconstitution de carrière;IMPRETRA;2",
                             "Synthèse des retraites;IMPRETRA;5"})
    EXPECT_NE(std::find(signets.begin(), signets.end(), std::string(entree)), signets.end()) << entree;
  testing::CompareAvecGolden(std::string(kGoldenMartin) + "retirement.pages.txt", ancien);
  EcritPdf("older_retirement_martin");
}

// The provident cover printed by both layouts: the same risk rows, Talmo
// bands aside, and each person's chapter numbered 2 and 3.
TEST_F(MartinGoldens, Provident) {
  PrepareImpPrevo("010000011", 1, "OOO");
  const std::string actuel = Imprime<Timp_prevo_V2>("IMPPREVO", true);
  const std::vector<std::string> cellulesActuelles = Cellules();
  const std::string ancien = Imprime<Timp_prevo>("IMPPREVO", false);
  EXPECT_EQ(Cellules(), cellulesActuelles);
  EXPECT_FALSE(cellulesActuelles.empty());
  EXPECT_NE(std::find(signets.begin(), signets.end(), std::string("IMP_Prévoyance")), signets.end());
  // Pierre 200 000 on death and disability; Sophie 150 000 on death, an
  // annuity of 24 000 and 80 a day.
  for (const char* montant : {"| 200 000\n", "| 150 000\n", "| 24 000\n", "| 80\n"})
    EXPECT_TRUE(Contient(ancien, montant) && Contient(actuel, montant)) << montant;
  EXPECT_EQ(NumerosSignets("Prévoyance de "), "23");
  testing::CompareAvecGolden(std::string(kGoldenMartin) + "provident.pages.txt", ancien);
  EcritPdf("older_provident_martin");
}

// The statement of needs printed by both layouts: the same need rows, Talmo
// bands aside, the chapters numbered 2 and 3.
TEST_F(MartinGoldens, Needs) {
  PrepareImpPreco("010000011", 1, "OOO");
  const std::string actuel = Imprime<Timp_preco_V2>("IMPPRECO", true);
  const std::vector<std::string> cellulesActuelles = Cellules();
  const std::string ancien = Imprime<Timp_preco>("IMPPRECO", false);
  EXPECT_EQ(Cellules(), cellulesActuelles);
  EXPECT_FALSE(cellulesActuelles.empty());
  EXPECT_NE(std::find(signets.begin(), signets.end(), std::string("IMP_Etats des besoins")),
            signets.end());
  EXPECT_EQ(NumerosSignets("Etat des besoins de "), "23");
  testing::CompareAvecGolden(std::string(kGoldenMartin) + "needs.pages.txt", ancien);
  EcritPdf("older_needs_martin");
}

// The income-supplement study of Pierre printed by both layouts: the same
// rows, Talmo bands aside, but the technical rate, which each layout reads
// from the code with its own table.
TEST_F(MartinGoldens, IncomeSupplement) {
  testing::ScriptedHostForTest hote("");
  ImprimeComplementRevenu("010000011", 1);
  const std::string actuel = Imprime<Timp_pupp_V2>("IMPPUPP", true);
  const std::vector<std::string> cellulesActuelles = Cellules();
  const std::string ancien = Imprime<Timp_pupp>("IMPPUPP", false);
  auto sansTaux = [](std::vector<std::string> cellules) {
    std::erase_if(cellules, [](const std::string& c) {
      return c.rfind(Cp1252ToUtf8("Taux technique"), 0) == 0 || c.rfind("Taux technique", 0) == 0;
    });
    return cellules;
  };
  EXPECT_EQ(sansTaux(Cellules()), sansTaux(cellulesActuelles));
  EXPECT_FALSE(cellulesActuelles.empty());
  EXPECT_TRUE(Contient(ancien, "Options d'investissement")) << ancien;
  testing::CompareAvecGolden(std::string(kGoldenMartin) + "income_supplement.pages.txt", ancien);
  EcritPdf("older_income_supplement_martin");
}

// The restructuring simulation's persons are named "(2) MARTIN": their
// cover is the restructuring one.
TEST_F(MartinGoldens, TheRestructuringSimulationHasItsOwnCover) {
  CodeDossierCourant = "011000051";
  DetailClientCourant = std::make_unique<TDetailClient>();
  PrepareImpGene("011000051", 1, "OOOO");
  Imprime<Timp_gene>("IMPGENE", false);
  bool garde2 = false;
  for (const std::string& e : trace.elements)
    garde2 = garde2 || e.rfind("GARDE2|RESTRUCTURATION DU PATRIMOINE;", 0) == 0;
  EXPECT_TRUE(garde2);
}


// Against the restructuring simulation 011000051, which sells the joint
// securities account (85 000) into a new life-insurance contract on Pierre's
// head: the assets keep their total of 2 362 000 (a difference of 0,
// printed empty), the life insurance goes from 150 000 to 235 000, and the
// dividends of 2 400 leave the incomes of 126 800. Each partner's
// succession follows on its own page; the children's duties fall with the
// securities that left the estate (today's figures are the current
// layout's, which the older report prints alike).
TEST_F(MartinGoldens, Evolution) {
  testing::ScriptedHostForTest hote("");
  PrepareImpEvol("010000011", "011000051", 1, "OOOOO", "20250101103000");
  // The rows that hold a word or a figure, whatever their style.
  auto figures = [this] {
    std::vector<std::vector<std::string>> r;
    for (const auto& x : trace.rangees)
      for (const std::string& c : x.cellules)
        if (c.find_first_not_of(' ') != std::string::npos) {
          r.push_back(x.cellules);
          break;
        }
    return r;
  };
  Imprime<Timp_evol1_V2>("IMPEVOL", true);
  const auto actuelles = figures();
  const std::string ancien = Imprime<Timp_evol1>("IMPEVOL", false);
  const auto anciennes = figures();
  EXPECT_EQ(anciennes, actuelles);
  auto ligne = [&](const std::string& libelle) {
    for (const auto& c : anciennes)
      if (c.size() == 6 && c[0] == libelle) return c;
    return std::vector<std::string>(6);
  };
  EXPECT_EQ(ligne("Valeurs mobilières")[1], "85 000");
  EXPECT_EQ(ligne("Valeurs mobilières")[3], "");
  EXPECT_EQ(ligne("Assurance-vie et bon de capitalisation")[1], "150 000");
  EXPECT_EQ(ligne("Assurance-vie et bon de capitalisation")[3], "235 000");
  EXPECT_EQ(ligne("Total actif"),
            (std::vector<std::string>{"Total actif", "2 362 000", "100 %", "2 362 000", "100 %", ""}));
  EXPECT_EQ(ligne("Total revenus")[1], "126 800");
  EXPECT_EQ(ligne("Total revenus")[3], "124 400");
  // The taxes: 15 005 + 2 147 of levies + 4 763 of IFI; the simulation
  // without the dividends, 14 698 + 10 080 x 17.2 % = 1 734 + 4 763.
  EXPECT_EQ(ligne("Impôt")[1], "21 915");
  EXPECT_EQ(ligne("Impôt")[3], "21 195");
  EXPECT_EQ(ligne("Impôt")[5], "-720");
  EXPECT_EQ(NumerosSignets("Succession de "), "44");
  testing::CompareAvecGolden(std::string(kGoldenMartin) + "evolution.pages.txt", ancien);
  EcritPdf("older_evolution_martin");
}

}  // namespace
}  // namespace velmora
