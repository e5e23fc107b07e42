// The succession study of the partner who dies second, on the rows the
// succession producer writes for a married couple with two children (the
// husband dies first, then his widow) and on small jobs for its edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/test_files.h"
#include "foundation/database/current_dossier.h"
#include "document/style/style_printing.h"
#include "foundation/database/items/client.h"
#include "foundation/database/operations.h"
#include "foundation/settings/edition.h"
#include "foundation/text/wording.h"
#include "reports/current/wealth_review/register.h"
#include "reports/current/wealth_review/second_death_report.h"
#include "reports/older/wealth_review/second_death_report.h"
#include "reports/support/report_harness.h"

namespace velmora {
namespace {

// Paul MARTIN and his wife Claire, married.
const char kCouple[] = R"(
records CLIENT
  record
    1 = AB
    2 = 000001
    3 = 1
    4 = MARTIN
    6 = Paul
    13 = M
    14 = 1
  record
    1 = AB
    2 = 000001
    3 = 2
    4 = MARTIN
    6 = Claire
    13 = M
    14 = 2
records ANNEXE
  record
    1 = 10
    2 = 001
    3 = Enfant
  record
    1 = 21
    2 = 001
    3 = Donation-partage
  record
    1 = 26
    2 = 001
    3 = Legs particulier
)";

// The producer's rows for the wife dying second: her estate (her residence
// share, savings and what she received at the first death), 350 000 shared by
// the two children, 13 194 each after the 100 000 allowance; the husband's
// duties at the first death beside.
const char* const kLignesProducteur[] = {
    "IWACTPAS|00001|00001|Immobilier d'usage,160000,0,0,",
    "IWACTPAS|00005|00001|Liquidités,100000,0,0,",
    "IWACTPAS|00016|00001|Transmission 1 ère succession,90000,0,0,",
    "IWNBENFANT|00001||2",
    "IWNBSUCC|||2",
    "IWNUMCLI|||AB0000012,",
    "IWPATDON|00001|00001|0",
    "IWQUODISP|00001|00001|116667",
    "IWRECASUC1|00001|00001|AB00000111001,Lucas MARTIN,135000,5194,",
    "IWRECASUC1|00002|00001|AB00000111002,Emma MARTIN,135000,5194,",
    "IWRECASUC1|00003|00001|AB00000114001,Claire MARTIN,90000,0,",
    "IWRECASUC2|00001|00001|AB00000121001,Lucas MARTIN,175000,13194,",
    "IWRECASUC2|00002|00001|AB00000121002,Emma MARTIN,175000,13194,",
    "IWRESERVE|00001|00001|233333",
    "IWSUCCESS|00001||10001,Lucas MARTIN,,",
    "IWSUCCESS|00002||10001,Emma MARTIN,,",
    "IWSUCDROIT|00001|00001|AB00000121001,Lucas MARTIN,175000,13194,",
    "IWSUCDROIT|00002|00001|AB00000121002,Emma MARTIN,175000,13194,",
    "IWTOTPAT|00001|00001|350000",
    "IWTYPIMP|||IMPSUCC2,1,O,O,O,O",
};

using Cellules = std::vector<std::string>;

class SecondDeathReport : public testing::ReportHarness {
 protected:
  void SetUp() override {
    testing::ReportHarness::SetUp();
    trace_.rangee = [this](const std::string& d, const std::vector<std::string>& c) {
      trace.rangees.push_back({d, c});
    };
    trace_.element = [this](const std::string& m, const std::string& t) { trace.elements.push_back(m + "|" + t); };
    trace_.graphe = [this](const std::vector<std::string>& script) { trace.scripts.push_back(script); };
    trace_.paragraphe = [this](const std::string& t) { paragraphes.push_back(t); };
    trace_.anomalie = [this](const std::string& m) { anomalies.push_back(m); };
    TraceRapportCourante = &trace_;
    AttributionSurvivant = false;
  }
  void TearDown() override {
    TraceRapportCourante = nullptr;
    ReinitialiseEtatMenage();
    testing::ReportHarness::TearDown();
  }

  // The couple and the job: a producer's dump lines or fixture rows.
  void ChargeProducteur() {
    Charge(kCouple);
    std::string erreur;
    ASSERT_TRUE(testing::ChargeLignesDump({std::begin(kLignesProducteur), std::end(kLignesProducteur)}, &erreur))
        << erreur;
  }
  void ChargeLignes(const std::string& lignes) {
    std::string r;
    size_t debut = 0;
    while (debut < lignes.size()) {
      size_t fin = lignes.find('\n', debut);
      if (fin == std::string::npos) fin = lignes.size();
      if (fin > debut) r += "  " + lignes.substr(debut, fin - debut) + "\n";
      debut = fin + 1;
    }
    Charge(std::string(kCouple) + "\nrows\n" + r);
  }
  void Efface() {
    Recommence();
    trace = {};
    paragraphes.clear();
    anomalies.clear();
  }
  void Imprime(const std::string& flags) { testing::ReportHarness::Imprime<Timp_succ1_V2>("IMPSUCC01", flags); }

  std::vector<testing::TraceEnregistree::Rangee> Rangees(const std::string& style) const {
    return trace.RangeesDeStyle(style);
  }
  bool Paragraphe(const std::string& texte) const {
    return std::find(paragraphes.begin(), paragraphes.end(), texte) != paragraphes.end();
  }
  std::string ParagrapheCommencant(const std::string& debut) const {
    for (const std::string& p : paragraphes)
      if (p.rfind(debut, 0) == 0) return p;
    return "";
  }
  // The paragraphs from the first `debut` on, `n` of them.
  std::vector<std::string> ParagraphesDepuis(const std::string& debut, size_t n, size_t occurrence = 0) const {
    for (size_t i = 0; i < paragraphes.size(); ++i) {
      if (paragraphes[i] != debut || occurrence-- != 0) continue;
      return {paragraphes.begin() + static_cast<long>(i),
              paragraphes.begin() + static_cast<long>(std::min(paragraphes.size(), i + n))};
    }
    return {};
  }

  std::vector<std::string> paragraphes, anomalies;
  TraceRapport trace_;
};

const char kTousChapitres[] = "IMPSUCC2,1,O,O,O,O,O,O";

TEST_F(SecondDeathReport, TheProducersRowsPrintTheWholeStudy) {
  ChargeProducteur();
  RegisterWealthReviewReports();
  // The producer's options name no client code: the wizard's other document code.
  ASSERT_EQ(ImprimeParCode("IMPSUCC2", kTousChapitres), "Timp_succ1_V2");
  std::vector<std::string> entrees = signets;
  entrees.erase(std::unique(entrees.begin(), entrees.end()), entrees.end());
  EXPECT_EQ(entrees, (std::vector<std::string>{
                         "IMP_Dossier successoral décès en second de Claire MARTIN;IMPSUCC11;0",
                         "Entête de chapitre ;IMPSUCC11;1", "Informations générales;IMPSUCC11;2",
                         "Actif net successoral;IMPSUCC11;3", "Réserve - quotité disponible;IMPSUCC11;4",
                         "Répartition de la succession;IMPSUCC11;5",
                         "Récapitulatif des droits de succession;IMPSUCC11;6"}));
  EXPECT_NE(std::find(trace.elements.begin(), trace.elements.end(),
                      "INTERCALAIRE|DIVUVA;Dossier successoral (décès en second);Claire MARTIN;Informations "
                      "générales;L'actif net successoral;Réserve - quotité disponible;Répartition de la "
                      "succession;Récapitulatif des droits de succession;"),
            trace.elements.end());
  EXPECT_TRUE(Paragraphe("Pour cette simulation, l'hypothèse retenue est la suivante : Décès de Madame Claire "
                         "MARTIN après le décès de Monsieur Paul MARTIN."));
  EXPECT_TRUE(Paragraphe("Madame Claire MARTIN, vous êtes veuve. Vous avez 2 enfants."));
  EXPECT_TRUE(Paragraphe("D'après les renseignements fournis, 2 personnes sont appelées à votre succession."));
  // 160 000 + 100 000 + 90 000; lines 2 to 4 and 6 to 15 empty, 16 lines.
  const auto actif = Rangees("FMG/70,25,25,25,25");
  ASSERT_EQ(actif.size(), 1u);
  EXPECT_EQ(actif[0].cellules, (Cellules{"", "350 000", "", "", "350 000"}));
  const auto reserve = Rangees("FSST1/90,30");
  ASSERT_FALSE(reserve.empty());
  EXPECT_EQ(reserve[0].cellules, (Cellules{"Actif net + donations antérieures", "350 000"}));
  // Each child pays half of 26 388.
  const auto heritiers = Rangees("L1/70,30,30,20/c,d,d,d");
  ASSERT_EQ(heritiers.size(), 1u);
  EXPECT_EQ(heritiers[0].cellules, (Cellules{"Lucas MARTIN", "175 000", "13 194", "50,00 %"}));
  // The husband's death first (his three heirs), then hers.
  EXPECT_EQ(ParagraphesDepuis("Droits lors du décès", 3, 0),
            (std::vector<std::string>{"Droits lors du décès", "en premier de", "Paul MARTIN"}));
  EXPECT_EQ(ParagraphesDepuis("Droits lors du décès", 3, 1),
            (std::vector<std::string>{"Droits lors du décès", "en second de", "Claire MARTIN"}));
  const auto totaux = Rangees("FMG/70,30,30");
  ASSERT_EQ(totaux.size(), 2u);
  EXPECT_EQ(totaux[0].cellules, (Cellules{"Total", "360 000", "10 388"}));
  EXPECT_EQ(totaux[1].cellules, (Cellules{"Total", "350 000", "26 388"}));
  // The footer names the widow, not the open dossier.
  EXPECT_NE(Pages().find("| Claire MARTIN\n"), std::string::npos);
  // Read against the rows before it was accepted: divider, then one page per
  // chapter, the reserve's text and the usufruct scale each after a break;
  // the second death's heading fits under the first table (184 + 2 x 10 + 4
  // mm), its table follows on the next page under the repeated title.
  testing::CompareAvecGolden("tests/reports/current/wealth_review/golden/second_death.pages.txt", Pages());
  const std::string pdf = EcritPdf("second_death_report");
  const std::string info = testing::RunCommand("pdfinfo '" + pdf + "' 2>&1");
  EXPECT_NE(info.find("Pages:"), std::string::npos) << info;
}

TEST_F(SecondDeathReport, WhenTheSurvivorTakesAllTheFirstStudyTellsThisDeathAndNothingIsDrawn) {
  const struct {
    bool attribution;
    bool numero;
    bool dessine;
  } cas[] = {{true, true, false}, {true, false, true}, {false, true, true}};
  for (const auto& c : cas) {
    Efface();
    ChargeLignes(std::string("IWTYPIMP|||IMPSUCC2,AB0000012,O,O,O,O,O,O\n") +
                 (c.numero ? "IWNUMCLI|||AB0000012,\n" : ""));
    AttributionSurvivant = c.attribution;
    Imprime("");
    EXPECT_EQ(signets.empty(), !c.dessine) << c.attribution << c.numero;
    EXPECT_EQ(trace.elements.empty(), !c.dessine) << c.attribution << c.numero;
    EXPECT_EQ(Pages().find(" | ") != std::string::npos, c.dessine) << c.attribution << c.numero;
  }
}

TEST_F(SecondDeathReport, TheOrderOfTheDeathsFollowsThePartnerDigit) {
  const struct {
    const char* code;
    const char* hypothese;
    const char* situation;
    const char* premier;
    const char* second;
  } cas[] = {
      {"AB0000012", "Décès de Madame Claire MARTIN après le décès de Monsieur Paul MARTIN.",
       "Madame Claire MARTIN, vous êtes veuve.", "Paul MARTIN", "Claire MARTIN"},
      {"AB0000011", "Décès de Monsieur Paul MARTIN après le décès de Madame Claire MARTIN.",
       "Monsieur Paul MARTIN, vous êtes veuf.", "Claire MARTIN", "Paul MARTIN"},
  };
  for (const auto& c : cas) {
    Efface();
    ChargeLignes(std::string("IWNUMCLI|||") + c.code + ",\n");
    Imprime("IMPSUCC2,1,N,O,N,N,N,O");
    EXPECT_EQ(ParagrapheCommencant("Pour cette simulation"),
              std::string("Pour cette simulation, l'hypothèse retenue est la suivante : ") + c.hypothese);
    EXPECT_TRUE(Paragraphe(c.situation)) << c.code;
    EXPECT_EQ(ParagraphesDepuis("en premier de", 2), (std::vector<std::string>{"en premier de", c.premier}));
    EXPECT_EQ(ParagraphesDepuis("en second de", 2), (std::vector<std::string>{"en second de", c.second}));
    // Without a divider only the report's entry precedes the chapters.
    EXPECT_EQ(signets.front(), std::string("IMP_Dossier successoral décès en second de ") + c.second +
                                   ";IMPSUCC01;0");
    EXPECT_EQ(std::count_if(trace.elements.begin(), trace.elements.end(),
                            [](const std::string& e) { return e.rfind("INTERCALAIRE|", 0) == 0; }),
              0);
  }
}

TEST_F(SecondDeathReport, TheWidowedStatusLeavesTheClientRecordAsItIs) {
  ChargeLignes("IWNUMCLI|||AB0000012,\nIWNBENFANT|1||1\n");
  Imprime("IMPSUCC2,1,N,O");
  EXPECT_TRUE(Paragraphe("Madame Claire MARTIN, vous êtes veuve. Vous avez un enfant."));
  // The chapter ends on her record: still married, in the buffer and the file.
  EXPECT_EQ(TexteItemHF("CLIENT", items::client::SituationFamille.numero), "M");
  ASSERT_TRUE(LitEnregistrementExact("CLIENT", "CODCLI", "AB0000012"));
  EXPECT_EQ(TexteItemHF("CLIENT", items::client::SituationFamille.numero), "M");
}

TEST_F(SecondDeathReport, GiftsOfOneHeirThatAreNotAdjacentGiveTwoHeadingsAndTwoSubtotals) {
  ChargeLignes(
      "IWNUMCLI|||AB0000012,\n"
      "IWDONATION|1|1|AB00000121001,Lucas MARTIN,21001,15-03-2015,0,0,30000,500,0,0,30000,,N,N,\n"
      "IWDONATION|2|1|AB00000121002,Emma MARTIN,21001,15-03-2015,0,0,20000,0,0,0,20000,,N,N,\n"
      "IWDONATION|3|1|AB00000121001,Lucas MARTIN,26001,,0,0,5000,100,0,0,5000,,N,N,\n");
  Imprime("IMPSUCC2,1,N,O");
  const auto titres = Rangees("SST1/60,17,17,17,17,17,17,16");
  ASSERT_EQ(titres.size(), 3u);
  EXPECT_EQ(titres[0].cellules[0], "Lucas MARTIN");
  EXPECT_EQ(titres[2].cellules[0], "Lucas MARTIN");
  const auto sousTotaux = Rangees("FSST1/60,17,17,17,17,17,17,16");
  ASSERT_EQ(sousTotaux.size(), 3u);
  EXPECT_EQ(sousTotaux[0].cellules, (Cellules{"", "", "", "", "", "30 000", "30 000", "500"}));
  EXPECT_EQ(sousTotaux[2].cellules, (Cellules{"", "", "", "", "", "5 000", "5 000", "100"}));
  EXPECT_EQ(Rangees("L1/60,17,17,17,17,17,17,16")[2].cellules[0], "  Legs particulier");
  // This study's heading: one title row, the second heading row without widths.
  std::vector<std::string> entete;
  for (const auto& r : trace.rangees)
    if (r.descripteur.rfind("T", 0) == 0) entete.push_back(r.descripteur);
  EXPECT_EQ(entete, (std::vector<std::string>{"TB/75,45,45/g,g,g", "THG2/178/c", "TMG/60,34,34,34,16/c,c,c,c,c", "TMG",
                                              "TMG/60,17,17,17,17,17,17,16/c,c,c,c,c,c,c,c",
                                              "TMG/60,17,17,17,17,17,17,16/c,c,c,c,c,c,c,c", "TBG", "TBGC",
                                              "TBAN6"}));
  const auto proprietes = Rangees("TMG");
  ASSERT_GE(proprietes.size(), 2u);
  EXPECT_EQ(proprietes[1].cellules, (Cellules{"", "", "  propriété", "  propriété", "  payés"}));
  EXPECT_EQ(Rangees("FMG/60,17,17,17,17,17,17,16")[1].cellules,
            (Cellules{"Total des legs", "", "", "", "", "5 000", "5 000", "100"}));
}

TEST_F(SecondDeathReport, DistributionSharesTheDutiesAndChartsTheFirstTenPositiveBases) {
  const int droits[] = {1000, 3000, 0};
  std::string lignes = "IWNUMCLI|||AB0000012,\n";
  for (int i = 1; i <= 12; ++i)
    lignes += "IWSUCDROIT|" + std::to_string(i) + "|1|AB0000012100" + std::to_string(i % 10) + ",Héritier" +
              std::to_string(i) + "," + (i == 2 ? "-5000" : "10000") + "," +
              std::to_string(i <= 3 ? droits[i - 1] : 0) + ",\n";
  ChargeLignes(lignes);
  Imprime("IMPSUCC2,1,N,N,N,N,O");
  std::vector<testing::TraceEnregistree::Rangee> heritiers;
  for (const auto& r : trace.rangees)
    if (r.descripteur == "L1/70,30,30,20/c,d,d,d" || r.descripteur == "L2/70,30,30,20/c,d,d,d")
      heritiers.push_back(r);
  ASSERT_EQ(heritiers.size(), 12u);
  EXPECT_EQ(heritiers[0].cellules, (Cellules{"Héritier1", "10 000", "1 000", "25,00 %"}));
  EXPECT_EQ(heritiers[1].cellules, (Cellules{"Héritier2", "-5 000", "3 000", "75,00 %"}));
  EXPECT_EQ(heritiers[2].cellules[3], " ");
  EXPECT_EQ(heritiers[11].cellules[0], "Héritier12");
  EXPECT_EQ(Rangees("TMG9/70,30,50/c,c,c")[0].cellules,
            (Cellules{"Successibles", "                Assiette", "                     Droits"}));
  // The balancing payment of the negative base is the one remark.
  EXPECT_TRUE(Paragraphe("Remarque"));
  EXPECT_FALSE(ParagrapheCommencant("        - un montant négatif").empty());
  // One pie of the bases: heirs 1 and 3 to 10.
  ASSERT_EQ(trace.scripts.size(), 1u);
  const auto& g = trace.scripts[0];
  EXPECT_EQ(std::count_if(g.begin(), g.end(), [](const std::string& l) { return l.rfind("#VALEURS=", 0) == 0; }), 9);
  EXPECT_EQ(std::find(g.begin(), g.end(), "#ETIQUETTES=Héritier2"), g.end());
  EXPECT_EQ(std::find(g.begin(), g.end(), "#ETIQUETTES=Héritier11"), g.end());
  EXPECT_NE(std::find(g.begin(), g.end(), "#PARAMETRES=DIMENSIONXY=100+80+5"), g.end());
}

TEST_F(SecondDeathReport, ContractsOpenWithTheirTitledRowAndTheFiscalBaseSumsItsLines) {
  ChargeLignes(
      "IWNUMCLI|||AB0000012,\n"
      "IWBENEFIPU|1||AB00000122200100001,Lucas MARTIN,Contrat Vie,100000,60000,OUI,20000,\n"
      "IWBENEFIPU|2||AB00000122200100001,Emma MARTIN,Contrat Vie,100000,40000,NON,\n"
      "IWEXONER|1|1|Actif net successoral,350000,\n"
      "IWEXONER|2|1|Exonération,-10000,\n");
  Imprime("IMPSUCC2,1,N,N,N,N,O");
  ASSERT_GE(trace.rangees.size(), 2u);
  EXPECT_EQ(trace.rangees[0].descripteur, "THG/70,25,25,25/c,c,c,c");
  EXPECT_EQ(trace.rangees[0].cellules, (Cellules{"Bénéficiaires désignés", "Type de", "Montant", "Montant"}));
  EXPECT_EQ(trace.rangees[1].descripteur, "TMG");
  const auto sommes = Rangees("FMG/115,5,25/g,d,d");
  ASSERT_EQ(sommes.size(), 5u);
  EXPECT_EQ(sommes[0].cellules[2], "100 000");
  EXPECT_EQ(sommes[1].cellules[2], "40 000");  // exempt
  EXPECT_EQ(sommes[3].cellules[2], "20 000");  // base under 757 B
  EXPECT_EQ(Rangees("LBG/60,30,30/g,d,g")[0].cellules, (Cellules{"Assiette fiscale", "340 000", "euros"}));
  // No heir row: neither the distribution table nor its pie.
  EXPECT_TRUE(Rangees("THG2/70,30,50/c,c,c").empty());
  EXPECT_TRUE(trace.scripts.empty());
}

TEST_F(SecondDeathReport, TheSummaryKeepsHeirsByNumberAndSaysWhenThereIsNone) {
  ChargeLignes(
      "IWNUMCLI|||AB0000012,\n"
      "IWRECASUC2||1|AB00000121009,Hors rang,1000,10,\n"
      "IWRECASUC2|1|1|AB00000121001,Lucas MARTIN,175000,13194,\n"
      "IWRECASUC2|3|1|AB00000121002,Emma MARTIN,175000,13194,\n"
      "IWRECASUC2|60|1|AB00000121003,Soixantième,1000,0,\n");
  Imprime("IMPSUCC2,1,N,N,N,N,N,O");
  const auto pasDeSuccessible = Rangees("L1/70,30,30/c,c,c");
  // The first death has no row.
  ASSERT_FALSE(pasDeSuccessible.empty());
  EXPECT_EQ(pasDeSuccessible[0].cellules, (Cellules{"Pas de successible", "", ""}));
  EXPECT_EQ(Rangees("FMG/70,30,30")[0].cellules, (Cellules{"Total", "", ""}));
  std::vector<testing::TraceEnregistree::Rangee> seconds;
  for (const auto& r : trace.rangees)
    if (r.descripteur == "L1/70,30,30/c,c,c" || r.descripteur == "L2/70,30,30/c,c,c") seconds.push_back(r);
  ASSERT_EQ(seconds.size(), 1u + 60u);
  EXPECT_EQ(seconds[1].cellules, (Cellules{"Lucas MARTIN", "175 000", "13 194"}));
  EXPECT_EQ(seconds[2].descripteur, "L2/70,30,30/c,c,c");
  EXPECT_EQ(seconds[2].cellules, (Cellules{"", "", ""}));
  EXPECT_EQ(seconds[3].cellules[0], "Emma MARTIN");
  EXPECT_EQ(seconds[60].cellules[0], "Soixantième");
  EXPECT_EQ(Rangees("FMG/70,30,30")[1].cellules, (Cellules{"Total", "351 000", "26 388"}));
  ASSERT_EQ(anomalies.size(), 1u);
}

TEST_F(SecondDeathReport, TheSecondDeathMovesToANewPageWhenItsHeirsWouldPassTwoHundredForty) {
  const struct {
    float y;
    int heritiers;
    bool saut;
  } cas[] = {{150, 9, true}, {150, 8, false}, {100, 13, false}};
  for (const auto& c : cas) {
    Efface();
    std::string lignes = "IWNUMCLI|||AB0000012,\n";
    for (int i = 1; i <= c.heritiers; ++i)
      lignes += "IWRECASUC2|" + std::to_string(i) + "|1|AB0000012100" + std::to_string(i % 10) + ",Enfant" +
                std::to_string(i) + ",1000,10,\n";
    ChargeLignes(lignes);
    Timp_succ1_V2 rapport("IMPSUCC01", testing::kCleRapport, "AB000001", &signets, nullptr, &rtf, &canevas);
    rapport.Chapitres.CodeClient = "AB0000012";
    Tsimpression s(&rapport);
    s.ChargePolices();
    s.SautPage(false, false, 10, 15);
    s.ImprimeElement("Titre", "SUCCESSION - décès en second;Récapitulatif des droits de succession ;DIVUVA");
    canevas.SetY(c.y);
    rapport.Chapitres.ImprimeDroitsSecondDeces(s);
    const std::string pages = Pages();
    const size_t second = pages.find("| en second de");
    ASSERT_NE(second, std::string::npos);
    const size_t debutLigne = pages.rfind('\n', second) + 1;
    EXPECT_EQ(pages.substr(debutLigne, 2), c.saut ? "2 " : "1 ") << c.y << " " << c.heritiers;
  }
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// The older twin draws the same chapters with its row: the band rows in the
// Talmo edition only, the gifts' heading words indented further outside it,
// and the person who dies second at the foot of its pages.
TEST_F(SecondDeathReport, TheOlderLayoutIndentsItsHeadingAndDrawsBandsInTalmoOnly) {
  struct Cas {
    bool ancien;
    const char* edition;
    const char* usufruit;
    const char* civile;
    bool bandes;
  };
  const Cas cas[] = {{false, "", "  Usufruit", "   civile", true},
                     {true, "", "    Usufruit", "     civile", false},
                     {true, "TALMO", "  Usufruit", "   civile", true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.ancien ? "older " : "current ") + c.edition);
    Efface();
    CodeEdition = c.edition;
    ChargeLignes(
        "IWNUMCLI|||AB0000012,\n"
        "IWDONATION|1|1|AB00000121001,Lucas MARTIN,21001,15-03-2015,0,0,30000,500,0,0,30000,,N,N,\n");
    if (c.ancien)
      testing::ReportHarness::Imprime<Timp_succ1>("IMPSUCC11", "IMPSUCC2,1,N,O");
    else
      Imprime("IMPSUCC2,1,N,O");
    const auto entete = Rangees("TMG/60,34,34,34,16/c,c,c,c,c");
    ASSERT_EQ(entete.size(), 1u);
    EXPECT_EQ(entete[0].cellules[1], c.usufruit);
    EXPECT_EQ(Rangees("TMG/60,17,17,17,17,17,17,16/c,c,c,c,c,c,c,c")[1].cellules[1], c.civile);
    EXPECT_EQ(Rangees("TBGC").size(), c.bandes ? 1u : 0u);
    EXPECT_EQ(Rangees("EFHC/60,17,17,17,17,17,17,16/g,d,d,d,d,d,d,d").size(), c.bandes ? 1u : 0u);
    if (c.ancien && !c.bandes) {
      EXPECT_NE(Pages().find("Claire MARTIN"), std::string::npos);
    }
  }
  CodeEdition = "";
}

}  // namespace
}  // namespace velmora
