// The wealth projection of the MARTIN sample dossier through the wizard's
// data collection, with the program's own registrations: the dossier copy of
// the shell, the succession engine, the tax engines and the sample's legal
// tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <cmath>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/registry.h"
#include "common/scratch_folder.h"
#include "common/test_files.h"
#include "document/base/rtf_writer.h"
#include "platform/canvas/canvas_render.h"
#include "wizard/dispatch_table.h"
#include "wizard/report_classes.h"
#include "exchange/ifi_selections.h"
#include "common/scripted_host_support.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/database_fixture.h"
#include "foundation/database/fixtures.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/database/records.h"
#include "foundation/database/work_areas.h"
#include "foundation/settings/session.h"
#include "foundation/text/conversions.h"
#include "foundation/text/wording.h"
#include "document/base/print_constants.h"
#include "platform/host/scenario.h"
#include "platform/output_file.h"
#include "platform/text_encoding.h"
#include "foundation/text/dates.h"
#include "simulations/print_rows_support.h"
#include "simulations/projection/projection_producer.h"
#include "simulations/projection/projection_services.h"
#include "wizard/collect/data_collection.h"
#include "wizard/collect/producer_table.h"

namespace velmora {
namespace {

const std::string kSampleProjection = std::string(VELMORA_SOURCE_DIR) + "/sample";

class VueProjectionDemo : public VueCollecte {
 public:
  void PrepareAttente(bool) override {}
  void PositionJauge(int p) override { jauges.push_back(p); }
  void CliqueVisualiser() override {}
  std::vector<int> jauges;
};

class ProjectionDemo : public BaseHFTest {
 protected:
  void SetUp() override {
    BaseHFTest::SetUp();
    std::string erreur;
    ASSERT_TRUE(ChargeFixturesDossier(kSampleProjection + "/fixtures", dossier.chemin(), &erreur))
        << erreur;
    // The dossier as its opening leaves it.
    DateSimulation = "20250101";
    CodeDossierCourant = "010000011";
    SituationCouple = 1;
    NumeroUtilisateur = "01";
    AlloueZonesGlobales();
    ReinitialiseProducteurs();
    RegisterAll();
    // The opening also settles which part of each asset the IFI taxes.
    MetAJourSelectionsIFI(CodeDossierCourant);
  }
  void TearDown() override {
    ReinitialiseProducteurs();
    ReinitialiseServicesProjection();
    LibereZonesGlobales();
    ReinitialiseCodeDossierCourant();
    ReinitialiseEtatMenage();
    NumeroUtilisateur.clear();
    ReinitialiseDateSimulation();
    BaseHFTest::TearDown();
  }
  // The wizard's data collection of "IMPPROJECT" under the job key: the
  // keys it wrote, none when it failed.
  static std::vector<std::string> Collecte(std::string cle) {
    const BrancheCollecte* branche = TrouveBranche(BranchesCollecte(), "IMPPROJECT");
    std::vector<std::string> cles;
    VueProjectionDemo vue;
    if (!branche || !ExecuteBranche(*branche, "010000011", "", cle, nullptr, cles, vue)) return {};
    return cles;
  }
};

std::string LigneDemo(const std::vector<std::string>& lignes, const std::string& debut) {
  for (const std::string& l : lignes)
    if (l.rfind(debut, 0) == 0) return l.substr(debut.size());
  return "<none>";
}

std::vector<std::string> CellulesDemo(const std::string& t) {
  std::vector<std::string> c;
  for (size_t d = 0, f; (f = t.find(',', d)) != std::string::npos; d = f + 1) c.push_back(t.substr(d, f - d));
  return c;
}

// A job printed to PDF by the class the dispatch chooses for the layout:
// the PDF's text, its page count and what pdfinfo says of it.
struct PdfDemo {
  std::string texte;
  int pages = 0;
  std::string info;
};

PdfDemo ImprimeDemo(const std::string& code, const std::string& cle, bool actuelles,
                    const std::string& attendue) {
  PdfDemo r;
  const ChoixClasse choix = ChoisitClasseImpression(code, "", actuelles, false);
  EXPECT_EQ(choix.classe, attendue);
  ReportCanvas canevas;
  Trtf_parseur rtf;
  std::vector<std::string> signets;
  auto rapport = CreeObjetImpression(choix.classe, {choix.codeDocument, cle, "010000011",
                                                    &signets, nullptr, &rtf, &canevas});
  if (!rapport) return r;
  ImpressionsActuelles = actuelles;
  rapport->Imprime("");
  ImpressionsActuelles = true;
  testing::ScratchFolder dossierPdf;
  const std::string pdf = dossierPdf / "martin.pdf";
  EXPECT_TRUE(RenderPdf(canevas, pdf));
  r.pages = canevas.PageCount();
  r.info = testing::RunCommand("pdfinfo '" + pdf + "' 2>/dev/null");
  r.texte = testing::RunCommand("pdftotext -layout '" + pdf + "' - 2>/dev/null");
  return r;
}

TEST_F(ProjectionDemo, TheDataCollectionWritesTheRowsOfTheMartinHousehold) {
  int simulations = 0;
  {
    HLitPremier("SIMULPAT", "CODSIM");
    for (; !HEnDehors(); HLitSuivant("SIMULPAT", "CODSIM")) ++simulations;
  }
  testing::ScriptedHostForTest hote("");
  const std::string cle = "20250101120000";
  EXPECT_EQ(Collecte(cle), std::vector<std::string>{cle});
  const std::vector<std::string> lignes = testing::LignesInterfa(cle);
  EXPECT_EQ(LigneDemo(lignes, "IWTYPIMP|||"), "IMPPROJECT,1,O,O,O,O,O,O,O,O,O,O,O,N,N,N,N,N,N,N,N,N,N,N,N");
  // The wizard prints the jobs of the open dossier only: the rows carry it,
  // not the copy the projection ran on.
  HLitRecherche("INTERFA", "CODINT", cle + "IWTYPIMP");
  ASSERT_FALSE(HEnDehors());
  EXPECT_EQ(SupprimeBlancs(RInterfa.CodeDossier.Get(), 3), "010000011");
  EXPECT_EQ(LigneDemo(lignes, "IW_SIMPRJCON|00002||"), "O");
  EXPECT_EQ(LigneDemo(lignes, "IW_SIMPRJCON|00001||"), "conjoint");
  EXPECT_EQ(LigneDemo(lignes, "IW_SIMPRJPAR|00001|00002|"), "Durée de la simulation,20");
  EXPECT_EQ(LigneDemo(lignes, "IW_SIMPRJPAR|00001|00003|"), "Date de début ,31/12/2025");
  // Year 1: Pierre 50 and Sophie 48 on 31 December 2025; the assets of the
  // README's table with the life insurance: 1 000 000 + 520 000 + 520 000
  // + 40 000 + 85 000 + 12 000 + 35 000 + 150 000 = 2 362 000. The
  // liabilities on that date: Sophie's car debt 9 600 less the 4 800 repaid
  // in 2025, the in-fine loan 70 000 and the amortising one 220 000 - 131 x
  // 916.67 = 99 916.67: 174 717. The
  // IFI base takes the debts of the same day: the real estate, the main
  // home less 30 %, 1 780 000, less the amortising loan's 99 916.67 and the
  // in-fine loan less a fifteenth per full year elapsed since 01/01/2020,
  // six by the end of 31/12/2025, 70 000 x 9/15 = 42 000: 1 638 083.33;
  // the car debt finances no real estate, and the securities, accounts and
  // life insurance are out of the base as the opening's selections leave
  // them. Its IFI, 0.7 % less 6 600, is 4 866.58, 4 867: the incomes stored
  // with the IFI keep the 75 % cap away.
  const std::vector<std::string> pat = CellulesDemo(LigneDemo(lignes, "IW_SIMPRJPAT|00001|00001|"));
  ASSERT_EQ(pat.size(), 7u) << LigneDemo(lignes, "IW_SIMPRJPAT|00001|00001|");
  EXPECT_EQ(pat[0], "31/12/2025");
  EXPECT_EQ(pat[1], "50 - 48");
  EXPECT_EQ(pat[2], "2 362 000");
  EXPECT_EQ(pat[3], "174 717");
  EXPECT_EQ(pat[4], "2 187 283");
  EXPECT_EQ(pat[5], "1 638 083");
  EXPECT_EQ(pat[6], "4 867");
  EXPECT_NEAR(ConvertitEnReel(pat[6]), 0.007 * ConvertitEnReel(pat[5]) - 6600, 1);
  // A year on, the amortising loan owes 12 x 916.67 less and the car debt
  // is repaid: 88 916.67 + 70 000 = 158 917; each asset has grown by its
  // class's rate: 1 520 000 x 1.025 + 520 000 x 1.03 + 40 000 x 1.01
  // + 85 000 x 1.04 + 47 000 x 1.015 + 150 000 = 2 420 105.
  const std::vector<std::string> pat2 = CellulesDemo(LigneDemo(lignes, "IW_SIMPRJPAT|00001|00002|"));
  ASSERT_EQ(pat2.size(), 7u);
  EXPECT_EQ(pat2[2], "2 420 105");
  EXPECT_EQ(pat2[3], "158 917");
  // The incomes 62 000 + 48 000 + 14 400 + 2 400 and the expenses
  // 24 000 + 3 600 (the loans' repayments are the loans' own).
  const std::vector<std::string> bud = CellulesDemo(LigneDemo(lignes, "IW_SIMPRJBUD|00001|00001|"));
  ASSERT_EQ(bud.size(), 7u);
  EXPECT_EQ(bud[2], "126 800");
  EXPECT_EQ(bud[3], "27 600");
  // The first year's taxes: the stored return on the household's three
  // parts, 15 005 and its levies 2 147, with the IFI above: 22 019.
  EXPECT_EQ(bud[5], "22 019");
  // Both death scenarios, with their heirs.
  EXPECT_EQ(LigneDemo(lignes, "IW_SIMPRJSUC|00001|00001|"), "3,Lucas,Emma,Sophie");
  EXPECT_NE(LigneDemo(lignes, "IW_SIMPRJSUC|00002|00001|"), "<none>");
  EXPECT_NE(LigneDemo(lignes, "IW_SIMPRJSUC|00001|00022|"), "<none>");
  // Year 1's duties at each first death, children first. Every contract
  // names its beneficiaries and is paid outside the estate. Pierre: half the
  // couple's assets (the main home at 80 %) 1 006 000, less half the loans
  // owed on 31 December, (99 916.67 + 70 000) / 2 = 84 958, half the year's
  // income tax and levies and IFI (community debts), (15 005 + 2 147
  // + 4 867) / 2 = 11 010, and the funeral expenses 1 500, each row in whole
  // euros: 908 532; with Lucas's 60 000 gift, 968 532; Sophie's quarter
  // 242 133, each child 363 199.50, Lucas less his gift and Emma less her
  // full allowance both taxed on 263 199.50: 1 380.75 + 247 267.50 x 20 %
  // = 50 834.25, owed 50 834. Sophie: the same less what is left of her car
  // debt on 31 December, 9 600 - 4 800 = 4 800: 903 732; Pierre's quarter
  // 225 933, each child 338 899.50, taxed on 238 899.50: 1 380.75
  // + 222 967.50 x 20 % = 45 974.25, owed 45 974.
  EXPECT_EQ(LigneDemo(lignes, "IW_SIMPRJSUC|00001|00003|"), "20251231,101 668,50 834,50 834,0,");
  EXPECT_EQ(LigneDemo(lignes, "IW_SIMPRJSUC|00002|00003|"), "20251231,91 948,45 974,45 974,0,");
  // The dossier is left as it was: its work date, the open dossier, no copy.
  EXPECT_EQ(DateSimulation, "20250101");
  EXPECT_EQ(CodeDossierCourant, "010000011");
  int apres = 0;
  HLitPremier("SIMULPAT", "CODSIM");
  for (; !HEnDehors(); HLitSuivant("SIMULPAT", "CODSIM")) ++apres;
  EXPECT_EQ(apres, simulations);
}

// A window the scripted run does not answer, met in the yearly successions
// inside the engine's own group of writes: the adviser is told the print
// failed and why, once; the projection's writes and its copy dossier go,
// and the copy's deletion is not reported as failed, for it did not fail.
// Nothing is saved from the print, and no group is left open.
TEST_F(ProjectionDemo, APassCutShortSaysWhyAndLeavesNoCopyNorFalseMessage) {
  const auto compte = [](const char* fichier, const char* cle) {
    int n = 0;
    for (HLitPremier(fichier, cle); !HEnDehors(); HLitSuivant(fichier, cle)) ++n;
    return n;
  };
  const int simulations = compte("SIMULPAT", "CODSIM");
  const int clients = compte("CLIENT", "CODCLI");
  ServicesProjectionCourants().CalculeSuccession = [](const std::string& code, const std::string&,
                                                      int16_t&, bool) {
    TransactionHF groupe;
    ASSERT_TRUE(LitEnregistrementExact("CLIENT", "CODCLI", code));
    EcritTexteItemHF("CLIENT", 6, "Ecrit par le calcul");
    HModifie("CLIENT");
    throw ScenarioMismatch("scenario line 40 (\"key TF0\"): window DEPQUODI waits for an entry");
  };
  ForgetFailedOutputs();
  OublieImpressionIncomplete();
  testing::ScriptedHostForTest hote("");
  const std::string cle = "20250101120000";
  // The run ends as a scripted run meeting an unexpected window ends (its
  // status 2), once the pass is undone and the reason said.
  EXPECT_THROW(Collecte(cle), ScenarioMismatch);

  const std::vector<std::string>& commandes = hote.Commands();
  std::string tout;
  for (const std::string& c : commandes) tout += c + "\n";
  EXPECT_EQ(std::count(commandes.begin(), commandes.end(),
                       "Erreur, Erreur lors de l'impression de la simulation de projection : une "
                       "fen\xEAtre s'est ouverte que le d\xE9roul\xE9 enregistr\xE9 ne pr\xE9voit "
                       "pas (scenario line 40 ('key TF0'): window DEPQUODI waits for an entry)."),
            1)
      << tout;
  EXPECT_EQ(tout.find("La suppression du dossier"), std::string::npos) << tout;
  EXPECT_EQ(tout.find("n'ont pas pu \xEAtre enregistr\xE9" "es"), std::string::npos) << tout;
  EXPECT_FALSE(TransactionHFOuverte());
  EXPECT_EQ(compte("SIMULPAT", "CODSIM"), simulations);
  EXPECT_EQ(compte("CLIENT", "CODCLI"), clients);
  for (HLitPremier("CLIENT", "CODCLI"); !HEnDehors(); HLitSuivant("CLIENT", "CODCLI"))
    EXPECT_NE(TexteItemHF("CLIENT", 6), "Ecrit par le calcul");
  EXPECT_TRUE(testing::LignesInterfa(cle).empty());
  EXPECT_EQ(ImpressionIncomplete(), "IMPPROJECT");
  EXPECT_FALSE(FailedOutputs().empty());
  EXPECT_EQ(DateSimulation, "20250101");
  EXPECT_EQ(CodeDossierCourant, "010000011");
}

// The rows the wealth projection report's golden prints from. Their figures
// are those checked above: year 1's 2 362 000 of assets, 174 717 of
// liabilities, the IFI base 1 638 083 and its 4 867, each death's duties.
TEST_F(ProjectionDemo, TheRowsTheReportPrintsFrom) {
  testing::ScriptedHostForTest hote("");
  const std::string cle = PrepareImpProject("010000011", nullptr, "20250101120000");
  std::string dump;
  for (const std::string& l : testing::LignesInterfa(cle)) dump += l + "\n";
  testing::CompareAuGolden(
      std::string(VELMORA_SOURCE_DIR) + "/tests/simulations/projection/golden/martin_project.txt",
      dump);
}

// The whole road of a print: the wizard's data collection writes the rows,
// its dispatch chooses the current layout's class for "IMPPROJECT", and the
// study comes out as a PDF whose pages show the producer's figures.
TEST_F(ProjectionDemo, TheStudyPrintsFromTheCollectedRows) {
  testing::ScriptedHostForTest hote("");
  const std::string cle = "20250101120000";
  ASSERT_EQ(Collecte(cle), std::vector<std::string>{cle});
  const ChoixClasse choix = ChoisitClasseImpression("IMPPROJECT", "", true, false);
  ASSERT_TRUE(choix.trouve);
  EXPECT_EQ(choix.classe, "Timp_Projection_V2");
  ReportCanvas canevas;
  Trtf_parseur rtf;
  std::vector<std::string> signets;
  auto rapport = CreeObjetImpression(choix.classe, {choix.codeDocument, cle, "010000011",
                                                    &signets, nullptr, &rtf, &canevas});
  ASSERT_NE(rapport, nullptr);
  rapport->Imprime("");
  testing::ScratchFolder dossierPdf;
  const std::string pdf = dossierPdf / "martin-projection.pdf";
  ASSERT_TRUE(RenderPdf(canevas, pdf));
  const std::string texte = testing::RunCommand("pdftotext -layout '" + pdf + "' - 2>/dev/null");
  // Year 1's assets, liabilities and net wealth, its IFI base and IFI, and
  // the duties of each first death, as the rows give them.
  for (const char* attendu :
       {"2 362 000", "174 717", "2 187 283", "1 638 083", "4 867", "101 668", "91 948",
        "du client", "du conjoint"})
    EXPECT_NE(texte.find(attendu), std::string::npos) << attendu;
  // The group, cover, divider, parameters, seven evolutions and the
  // successions (a chapter's entry comes again after each page break).
  EXPECT_EQ(std::set<std::string>(signets.begin(), signets.end()).size(), 12u);
  EXPECT_EQ(canevas.PageCount(), 19);  // as the sample's README gives it
}

// The asset and budget projection ("IMPPROJ") printed in the older layout, as
// a user who ticked "Anciennes impressions" gets it: the data collection
// writes the rows, the dispatch chooses the older class, and the PDF shows
// the study's assumptions and the first year's estate total worked from the
// job's rows, the same figure the current layout's class prints.
TEST_F(ProjectionDemo, TheOlderProjectionPrintsFromTheCollectedRows) {
  testing::ScriptedHostForTest hote("");
  FixeDevise("euros");
  std::string cle = "20250101120500";
  const BrancheCollecte* branche = TrouveBranche(BranchesCollecte(), "IMPPROJ");
  ASSERT_NE(branche, nullptr);
  std::vector<std::string> cles;
  VueProjectionDemo vue;
  ASSERT_TRUE(ExecuteBranche(*branche, "010000011", "", cle, nullptr, cles, vue));
  // Year 1's total: every field times its base, loans and debts taken off.
  std::vector<std::vector<double>> champs;
  for (const std::string& l : testing::LignesInterfa(cle)) {
    if (l.rfind("TABCYCLE1|", 0) != 0) continue;
    std::vector<double> f;
    std::string texte = l.substr(l.rfind('|') + 1) + ",";
    for (size_t p = 0, q; (q = texte.find(',', p)) != std::string::npos; p = q + 1)
      f.push_back(static_cast<double>(ConvertitEnReel(texte.substr(p, q - p))));
    f.resize(11, 0);
    champs.push_back(f);
  }
  ASSERT_GE(champs.size(), 2u);
  double total = 0;
  for (size_t k = 0; k < 11; ++k)
    total += (k == 8 || k == 9 ? -1.0 : 1.0) * (champs[0][k] * champs[1][k]);
  const std::string totalTexte = Cp1252ToUtf8(FormateMontant(total));

  const PdfDemo ancienne = ImprimeDemo("IMPPROJ", cle, false, "Timp_ProjBienBudg");
  const std::vector<std::string> attendus = {
      Cp1252ToUtf8("Évolution du patrimoine"), Cp1252ToUtf8("Durée de l'étude"), "15 ans",
      Cp1252ToUtf8("Les hypothèses d'évolution choisies sont les suivantes :"),
      "Immobilier de rapport", totalTexte};
  for (const std::string& attendu : attendus)
    EXPECT_NE(ancienne.texte.find(attendu), std::string::npos) << attendu << "\n" << ancienne.texte;
  EXPECT_EQ(ancienne.texte.find("DOSSIER PATRIMONIAL"), std::string::npos);
  EXPECT_EQ(ancienne.pages, 4);  // divider and three chapters
  const PdfDemo actuelle = ImprimeDemo("IMPPROJ", cle, true, "Timp_ProjBienBudg_V2");
  EXPECT_NE(actuelle.texte.find(totalTexte), std::string::npos) << totalTexte;
  // The sample's first year in euros of 2025, worked by hand: real estate
  // and land (1 520 000 x 1.025 + 520 000 x 1.03 + 40 000 x 1.01) / 1.02 =
  // 2 092 156.86, securities and accounts (85 000 x 1.04 + 47 000 x 1.015)
  // / 1.02 = 133 436.27, the life insurance earning nothing (no levies, the
  // inflation alone) 150 000 / 1.02 = 147 058.82, less the loans and debts
  // owed on 1 January 2026, (99 000 + 70 000 + 4 800) / 1.02 = 170 392.16:
  // 2 202 259.80.
  EXPECT_EQ(totalTexte, Cp1252ToUtf8(FormateMontant(2202260)));
  ReinitialiseDeviseCourante();
}

// The wealth projection study ("IMPPROJECT") as a user who ticked
// "Anciennes impressions" prints it: the data collection writes the rows, the
// dispatch chooses the older class, and the PDF shows the older divider, the
// cover and the first and last years' assets and net assets as the job's
// rows hold them; the same run without the box finds the same figures.
TEST_F(ProjectionDemo, TheOlderStudyPrintsTheJobsFirstAndLastYears) {
  testing::ScriptedHostForTest hote("");
  const std::string cle = "20250101121000";
  ASSERT_EQ(Collecte(cle), std::vector<std::string>{cle});
  // The year rows of the wealth evolution, read back from the store.
  std::vector<std::vector<std::string>> annees;
  for (const std::string& l : testing::LignesInterfa(cle))
    if (l.rfind("IW_SIMPRJPAT|00001|", 0) == 0 && l.rfind("IW_SIMPRJPAT|00001||", 0) != 0)
      annees.push_back(CellulesDemo(l.substr(l.rfind('|') + 1)));
  ASSERT_GE(annees.size(), 2u);
  ASSERT_EQ(annees.front().size(), 7u);
  ASSERT_EQ(annees.back().size(), 7u);
  const std::vector<std::string> montants = {annees.front()[2], annees.front()[4],
                                             annees.back()[2], annees.back()[4]};
  EXPECT_EQ(annees.front()[2], "2 362 000");

  const PdfDemo ancienne = ImprimeDemo("IMPPROJECT", cle, false, "Timp_Projection");
  // The divider's title and its own chapter names, the cover's study line.
  for (const std::string& attendu :
       {std::string("PROJECTION PATRIMONIALE"), Cp1252ToUtf8("Évolution des Successions"),
        Cp1252ToUtf8("Etude réalisée le")})
    EXPECT_NE(ancienne.texte.find(attendu), std::string::npos) << attendu;
  for (const std::string& m : montants) EXPECT_NE(ancienne.texte.find(m), std::string::npos) << m;
  // Cover, divider, parameters, the seven evolutions (the global one's chart
  // on a page of its own) and the successions of both deaths.
  const size_t pages = ancienne.info.find("Pages:");
  ASSERT_NE(pages, std::string::npos) << ancienne.info;
  EXPECT_EQ(std::stoi(ancienne.info.substr(pages + 6)), 15)
      << ancienne.info;
  const PdfDemo actuelle = ImprimeDemo("IMPPROJECT", cle, true, "Timp_Projection_V2");
  for (const std::string& m : montants) EXPECT_NE(actuelle.texte.find(m), std::string::npos) << m;
}

// The household's dividend row holding no amount (as a damaged disk or a
// hand-made archive leaves it): the adviser is warned before the study that
// the amount is left out, so the projections of both layouts leave it out:
// no NAN, no infinite or wrapped figure in their rows.
TEST_F(ProjectionDemo, ADividendThatIsNoAmountIsLeftOutOfEveryProjection) {
  const std::string dividende = "01000001340005001";
  const auto ecrit = [&](float x) {
    ASSERT_TRUE(LitEnregistrementExact("REVENUS", "CODCLEF", dividende));
    float brut = x;
    // Raw bytes: the store's own write keeps what it is given.
    std::memcpy(TamponHF("REVENUS") + TrouveFichierHF("REVENUS")->items[3].offset, &brut, 4);
    HModifie("REVENUS");
    ASSERT_EQ(HErreur(), 0);
  };
  const auto collecte = [](const char* code) {
    testing::ScriptedHostForTest hote("");
    FixeDevise("euros");
    std::string cle = "20250101130000";
    SupprimeLignesInterfa(cle);
    const BrancheCollecte* branche = TrouveBranche(BranchesCollecte(), code);
    std::vector<std::string> cles;
    VueProjectionDemo vue;
    EXPECT_NE(branche, nullptr) << code;
    if (branche == nullptr || !ExecuteBranche(*branche, "010000011", "", cle, nullptr, cles, vue)) return std::vector<std::string>{};
    return testing::LignesInterfa("20250101130000");
  };
  // One damage for each layout's projection: what either reads of it.
  const struct {
    const char* code;
    const char* nom;
    float x;
  } cas[] = {{"IMPPROJECT", "NaN", std::nanf("")}, {"IMPPROJ", "garbled", -3.4e38f}};
  const std::regex absurde(R"(\b(nan|NAN|NaN|inf|INF|Inf)\b|\d{13}|2147483648)");
  for (const auto& c : cas) {
    SCOPED_TRACE(std::string(c.code) + " " + c.nom);
    ecrit(c.x);
    const std::vector<std::string> lignes = collecte(c.code);
    ASSERT_FALSE(lignes.empty());
    for (const std::string& l : lignes) EXPECT_FALSE(std::regex_search(l, absurde)) << l;
  }
}

// The projection's stored duration is the number of its tables' rows: one
// its window never makes is refused with the record and the field named,
// and nothing is collected.
TEST_F(ProjectionDemo, AStoredDurationBeyondTheTablesIsRefusedByName) {
  const std::string projection = "XPROJECT        010000011001";
  const auto duree = [&](int16_t n) {
    if (!LitEnregistrementExact("PRODUITS", "CLEFPROD", projection)) {
      testing::ScriptedHostForTest hote("");
      Collecte("20250101131000");
    }
    ASSERT_TRUE(LitEnregistrementExact("PRODUITS", "CLEFPROD", projection));
    std::memcpy(TamponHF("PRODUITS") + 101, &n, 2);
    HModifie("PRODUITS");
    ASSERT_EQ(HErreur(), 0);
  };
  const struct {
    int16_t duree;
    const char* valeur;
  } cas[] = {{32767, "(32 767)"}, {51, "(51)"}, {-7, "(-7)"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.duree);
    duree(c.duree);
    ForgetFailedOutputs();
    testing::ScriptedHostForTest hote("");
    const std::string cle = "20250101132000";
    OublieImpressionIncomplete();
    Collecte(cle);
    // Nothing to save: no row, the print marked short.
    EXPECT_EQ(ImpressionIncomplete(), "IMPPROJECT");
    EXPECT_TRUE(testing::LignesInterfa(cle).empty());
    std::vector<std::string> erreurs;
    for (const std::string& l : hote.Commands())
      if (l.rfind("ERREUR,", 0) == 0 || l.rfind("Erreur,", 0) == 0) erreurs.push_back(l);
    ASSERT_EQ(erreurs.size(), 1u);
    EXPECT_EQ(erreurs[0], std::string("ERREUR,L'\xE9tude de projection XPROJECT 010000011001 n'est pas "
                                      "imprim\xE9" "e : la valeur enregistr\xE9" "e pour \xAB dur\xE9" "e "
                                      "de la projection \xBB ") +
                              c.valeur + " est hors des limites admises (de 0 \xE0 50).");
    EXPECT_FALSE(FailedOutputs().empty());
  }
}

}  // namespace
}  // namespace velmora
