// The SCI acquisition study's driver: which option field chooses each
// chapter for each kind, the divider's sections, the kind read from the job
// alone, the shared currency note; then each kind's study from its
// producer's rows, page by page.
#include "reports/current/tax_projection/sci_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "document/style/style_printing.h"
#include "foundation/text/conversions.h"
#include "platform/text_encoding.h"
#include "reports/current/tax_projection/sci_harness.h"

namespace velmora {
namespace {

const char kGoldenSCI[] = "tests/reports/current/tax_projection/golden/";

using testing::DumpSCI;

std::vector<std::string> Job(int type, const std::string& flags, const std::string& ivl = "") {
  return testing::JobSCI(type, flags, ivl);
}

class SCIReport : public testing::SCIHarness {
 protected:
  void Lance(const std::vector<std::string>& lignes) {
    ChargeJob(lignes);
    verifieMiseEnPage = false;  // the first page is left empty on purpose
    rapport_ = std::make_unique<Timp_SimAcquisSCI_V2>("IMPSIMSCI", testing::kCleRapport, "DU000001",
                                                       &signets, &riche, &rtf, &canevas);
    rapport_->Imprime("");
  }
  std::unique_ptr<Timp_SimAcquisSCI_V2> rapport_;
};

using C = ChapitreSCI;

TEST(SCIChapterFields, EachKindTakesTheFieldsFromThree) {
  struct Cas {
    int type;
    std::vector<ChampChapitreSCI> attendu;
  } cas[] = {
      {1, {{C::Parametres, 3}, {C::ResultatFoncier, 4}, {C::Fiscalite, 5}, {C::Tresorerie, 6},
           {C::ResultatSociete, 7}, {C::TresorerieSociete, 8}, {C::Cession, 9}}},
      {2, {{C::Parametres, 3}, {C::Usufruit, 4}, {C::ResultatFoncier, 5}, {C::Fiscalite, 6},
           {C::Tresorerie, 7}, {C::AcquisitionSociete, 8}, {C::ResultatSociete, 9},
           {C::TresorerieSociete, 10}, {C::Cession, 11}}},
      {3, {{C::Parametres, 3}, {C::Usufruit, 4}, {C::Fiscalite, 5}, {C::Tresorerie, 6},
           {C::AcquisitionSociete, 7}, {C::ResultatSociete, 8}, {C::TresorerieSociete, 9},
           {C::Cession, 10}}},
      {4, {{C::Parametres, 3}, {C::Fiscalite, 4}, {C::Tresorerie, 5}, {C::ResultatSociete, 6},
           {C::TresorerieSociete, 7}, {C::Cession, 8}}},
      {5, {{C::Parametres, 3}, {C::ResultatSociete, 4}, {C::TresorerieSociete, 5}, {C::Cession, 6}}},
      // No kind read, or one the study does not know.
      {0, {{C::Parametres, 3}, {C::ResultatFoncier, 4}, {C::Fiscalite, 5}, {C::Tresorerie, 6},
           {C::AcquisitionSociete, 7}, {C::ResultatSociete, 8}, {C::TresorerieSociete, 9},
           {C::Cession, 10}}},
      {7, {{C::Parametres, 3}, {C::ResultatFoncier, 4}, {C::Fiscalite, 5}, {C::Tresorerie, 6},
           {C::AcquisitionSociete, 7}, {C::ResultatSociete, 8}, {C::TresorerieSociete, 9},
           {C::Cession, 10}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.type);
    const std::vector<ChampChapitreSCI> r = ChapitresDuType(c.type);
    ASSERT_EQ(r.size(), c.attendu.size());
    for (size_t i = 0; i < r.size(); ++i) {
      EXPECT_EQ(r[i].chapitre, c.attendu[i].chapitre) << i;
      EXPECT_EQ(r[i].champ, c.attendu[i].champ) << i;
    }
  }
}

TEST_F(SCIReport, KindTwoSkipsTheUnchosenChapters) {
  Lance(Job(2, "IMPSIMSCI,1,O,O,N,O,O,O,N,O,O,O"));
  EXPECT_EQ(Intercalaire(),
            "DIVUVA; SIMULATION SCI ;Jean DUPONT;Paramètres de l'étude;"
            "Evolution du résultat foncier de l'associé de la SCI;"
            "Evolution de la fiscalité de l'associé de la SCI;"
            "Evolution de la trésorerie de l'associé de la SCI;"
            "Résultat fiscal pour la société d'exploitation;"
            "Trésorerie pour la société d'exploitation;Cession de l'immeuble au terme;");
  EXPECT_EQ(Titres(), (std::vector<std::string>{
                          "SIMULATION SCI ; Paramètres de l'étude ;DIVUVA",
                          "SIMULATION SCI ; Evolution du résultat foncier de l'associé de la SCI;DIVUVA",
                          "SIMULATION SCI ; Evolution de la fiscalité de l'associé de la SCI;DIVUVA",
                          "SIMULATION SCI ; Evolution de la trésorerie de l'associé de la SCI;DIVUVA",
                          "SIMULATION SCI ; Résultat fiscal pour la société d'exploitation ;DIVUVA",
                          "SIMULATION SCI ; Trésorerie pour la société d'exploitation ;DIVUVA",
                          "SIMULATION SCI ; Cession de l'immeuble au terme ;DIVUVA"}));
  EXPECT_EQ(signets, (std::vector<std::string>{
                         "IMP_Simulation SCI", "Entête de chapitre...;IMPSIMSCI;1",
                         "Paramètres de l'étude;IMPSIMSCI;1",
                         "Evolution du résultat foncier de l'associé de la SCI;IMPSIMSCI;1",
                         "Evolution de la fiscalité de l'associé de la SCI;IMPSIMSCI;1",
                         "Evolution de la trésorerie de l'associé de la SCI;IMPSIMSCI;1",
                         "Résultat fiscal pour la société d'exploitation ;IMPSIMSCI;1",
                         "Trésorerie pour la société d'exploitation;IMPSIMSCI;1",
                         "Cession de l'immeuble au terme;IMPSIMSCI;1"}));
}

TEST_F(SCIReport, KindFiveHasFourChaptersFieldsBeyondIgnored) {
  Lance(Job(5, "IMPSIMSCI,1,N,O,O,O,O,O,O,O,O,O"));
  EXPECT_EQ(Intercalaire(), "");
  EXPECT_EQ(Titres(), (std::vector<std::string>{
                          "SIMULATION SCI ; Paramètres de l'étude ;DIVUVA",
                          "SIMULATION SCI ; Résultat fiscal pour la société d'exploitation ;DIVUVA",
                          "SIMULATION SCI ; Trésorerie pour la société d'exploitation ;DIVUVA",
                          "SIMULATION SCI ; Cession de l'immeuble au terme ;DIVUVA"}));
  // No divider, but the report's outline entry all the same.
  EXPECT_EQ(signets.front(), "IMP_Simulation SCI");
}

// Each kind's fiscality and cash chapters, by their own field.
TEST_F(SCIReport, TheKindNamesTheFiscalityAndCashChapters) {
  struct Cas {
    int type;
    const char* flags;
    const char* sections;
    std::vector<std::string> titres;
  } cas[] = {
      {4, "IMPSIMSCI,1,O,N,O,O", "Evolution de la fiscalité de la SCI à l'IS;"
                                 "Evolution de la trésorerie de la SCI à l'IS;",
       {"SIMULATION SCI ; Evolution de la fiscalité de la SCI (IS);DIVUVA",
        "SIMULATION SCI ; Evolution de la trésorerie de la SCI (IS);DIVUVA"}},
      {3, "IMPSIMSCI,1,O,N,N,O,O", "Evolution de la fiscalité de la SCI à l'IS (sans y avoir opté);"
                                   "Evolution de la trésorerie de la SCI à l'IS;",
       {"SIMULATION SCI ; Evolution de la fiscalité de la SCI (IS), sans y avoir opté. ;DIVUVA",
        "SIMULATION SCI ; Evolution de la trésorerie de la SCI (IS);DIVUVA"}},
      {1, "IMPSIMSCI,1,O,N,N,O,O", "Evolution de la fiscalité de l'associé de la SCI;"
                                   "Evolution de la trésorerie de l'associé de la SCI;",
       {"SIMULATION SCI ; Evolution de la fiscalité de l'associé de la SCI;DIVUVA",
        "SIMULATION SCI ; Evolution de la trésorerie de l'associé de la SCI;DIVUVA"}},
      // No kind: the partner's chapters, the fiscality left off the divider.
      {-1, "IMPSIMSCI,1,O,N,N,O,O", "Evolution de la trésorerie de l'associé de la SCI;",
       {"SIMULATION SCI ; Evolution de la fiscalité de l'associé de la SCI;DIVUVA",
        "SIMULATION SCI ; Evolution de la trésorerie de l'associé de la SCI;DIVUVA"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.type);
    Recommence();
    Lance(Job(c.type, c.flags));
    EXPECT_EQ(Intercalaire(), std::string("DIVUVA; SIMULATION SCI ;Jean DUPONT;") + c.sections);
    EXPECT_EQ(Titres(), c.titres);
  }
}

// The fiscality chapter's page starts 15 mm from the left, the others 10.
TEST_F(SCIReport, TheFiscalityPageHasAWiderLeftMargin) {
  struct Cas {
    const char* flags;
    float gauche;
  } cas[] = {{"IMPSIMSCI,1,N,N,O", 15}, {"IMPSIMSCI,1,N,O", 10}, {"IMPSIMSCI,1,N,N,N,O", 10}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.flags);
    Recommence();
    Lance(Job(4, c.flags));
    ASSERT_EQ(Titres().size(), 1u);
    EXPECT_EQ(rapport_->MargeGauche, c.gauche);
  }
}

// A second study of the run whose job has no kind takes kind 0's chapters,
// not the first study's.
TEST_F(SCIReport, EachRunStartsFromNoKind) {
  Lance(Job(5, "IMPSIMSCI,1,N,N,N,N,N,N,N,N,O"));
  EXPECT_TRUE(Titres().empty());
  Recommence();
  Lance(Job(-1, "IMPSIMSCI,1,N,N,N,N,N,N,N,N,O"));
  EXPECT_EQ(rapport_->TypeSimulationSCI, 0);
  EXPECT_EQ(Titres(), std::vector<std::string>{"SIMULATION SCI ; Cession de l'immeuble au terme ;DIVUVA"});
}

TEST_F(SCIReport, TheStudyRowsSetKindCodeAndIndexation) {
  struct Cas {
    std::vector<std::string> lignes;
    int type, code;
    bool indexe;
  } cas[] = {
      {{"IWTYPESCI|||2,1,", "IWSCIIVL|||020000011,1"}, 2, 1, true},
      {{"IWTYPESCI||| 5 , 2 ,", "IWSCIIVL|||020000011, 1 "}, 5, 2, true},
      {{"IWTYPESCI|||2,0,", "IWSCIIVL|||020000011,0"}, 2, 0, false},
      {{"IWTYPESCI|||3"}, 3, 0, false},
      {{}, 0, 0, false},
  };
  for (const Cas& c : cas) {
    Recommence();
    Lance(c.lignes);
    EXPECT_EQ(rapport_->TypeSimulationSCI, c.type);
    EXPECT_EQ(rapport_->CodeSecondaireSCI, c.code);
    EXPECT_EQ(rapport_->IndexationValeurLocativeSCI, c.indexe);
  }
}

// The note ends half-way between the table's box and the writing width's end.
TEST_F(SCIReport, TheCurrencyNoteEndsHalfWayToTheMargin) {
  verifieMiseEnPage = false;  // the first page is left empty on purpose
  rapport_ = std::make_unique<Timp_SimAcquisSCI_V2>("IMPSIMSCI", testing::kCleRapport, "DU000001",
                                                     &signets, &riche, &rtf, &canevas);
  EtudeAcquisitionSCI etude(*rapport_, VarianteAcquisition(false),
                            {rapport_->TypeSimulationSCI, rapport_->CodeSecondaireSCI,
                             rapport_->IndexationValeurLocativeSCI});
  Tsimpression s(rapport_.get());
  s.ChargePolices();
  s.SautPage(false, false, 10, 15);
  EXPECT_EQ(etude.FinMentionMontants(145), 167);
  EXPECT_EQ(etude.FinMentionMontants(175), 182);
  EXPECT_EQ(etude.FinMentionMontants(190), 190);
  // On the fiscality chapter's page the writing width is 185 mm.
  s.SautPage(false, false, 15, 15);
  EXPECT_EQ(etude.FinMentionMontants(145), 165);
  etude.EcritMentionMontants(s, 145);
  bool trouve = false;
  for (const CanvasItem& it : canevas.Pages().back().items)
    if (it.kind == CanvasItem::Kind::Text && it.text == "(Montants exprimés en euros)") {
      trouve = true;
      EXPECT_NEAR(it.x + it.width, 15 + 165, 0.5);
    }
  EXPECT_TRUE(trouve);
}

std::string Contenu(const std::string& pages, const std::string& debut) {
  const size_t p = pages.find(" | " + debut);
  if (p == std::string::npos) return "";
  return pages.substr(p + 3, pages.find('\n', p) - p - 3);
}

TEST_F(SCIReport, UsufructSentencesAndRate) {
  struct Cas {
    int type;
    const char* indexe;
    const char* taux;
    const char* phrase;  // the indexation sentence's start; empty: none
    const char* ligneTaux;
  } cas[] = {
      {2, "1", "0.035", "On a pris en compte de l'indexation", "Taux d'actualisation : 3,50 %"},
      {2, "0", "0.05", "On a exclu l'indexation", "Taux d'actualisation : 5,00 %"},
      {3, "1", "0.0425", "", "Taux d'actualisation : 4,25 %"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.type);
    Recommence();
    std::vector<std::string> lignes = Job(c.type, "IMPSIMSCI,1,N,N,O", c.indexe);
    lignes.push_back(std::string("IWSIMSCIUSTX|||") + c.taux);
    Lance(lignes);
    const std::string pages = Pages();
    EXPECT_EQ(Contenu(pages, "Taux d'actualisation"), c.ligneTaux);
    EXPECT_EQ(Contenu(pages, "On a pris").empty() && Contenu(pages, "On a exclu").empty(),
              std::string(c.phrase).empty());
    if (*c.phrase) {
      EXPECT_NE(pages.find(c.phrase), std::string::npos);
    }
  }
}

TEST_F(SCIReport, UsufructTableByKind) {
  struct Cas {
    int type;
    std::string detail;
    std::vector<std::string> ligne, total;
  } cas[] = {
      {2, "2025,30000,500,29500,5.00,28095",
       {"2025", "30 000", "500", "29 500", "5,00 %", "28 095"},
       {" ", "", "", "", "Montant total :", "188 385"}},
      // The loan and the corporate tax between the charges and the cash.
      {3, "2025,30000,500,12000,1500,16000,5.00,15238",
       {"2025", "30 000", "500", "12 000", "1 500", "16 000", "5,00 %", "15 238"},
       {" ", "", "", "", "", "", "Montant total :", "188 385"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.type);
    Recommence();
    std::vector<std::string> lignes = Job(c.type, "IMPSIMSCI,1,N,N,O");
    lignes.push_back("IWSCIUSDET|00001||" + c.detail);
    lignes.push_back("IWSCIUSDET|00002||2026,0,0,0,0,0,0,0");
    lignes.push_back("IWSCIUSTUSU|||188385");
    Lance(lignes);
    const auto l1 = trace.RangeesDeStyle("L1");
    const auto l2 = trace.RangeesDeStyle("L2");
    ASSERT_EQ(l1.size(), 1u);
    ASSERT_EQ(l2.size(), 1u);  // striped from the first row
    EXPECT_EQ(l1[0].cellules, c.ligne);
    EXPECT_EQ(l1[0].descripteur.rfind(c.type == 3 ? "L1/18,20,20,20,20,20,20,20/" : "L1/18,25,25,25,25,25/", 0), 0u);
    const auto fmg = trace.RangeesDeStyle("FMG");
    ASSERT_EQ(fmg.size(), 1u);
    EXPECT_EQ(fmg[0].cellules, c.total);
  }
}

// The texts drawn on the pages, one a line, without their positions.
std::vector<std::string> Textes(const std::string& pages) {
  std::vector<std::string> r;
  size_t debut = 0;
  for (size_t fin; (fin = pages.find('\n', debut)) != std::string::npos; debut = fin + 1) {
    const std::string l = pages.substr(debut, fin - debut);
    const size_t p = l.find(" | ");
    if (p != std::string::npos) r.push_back(Utf8ToCp1252(l.substr(p + 3)));
  }
  return r;
}

bool Contient(const std::vector<std::string>& v, const std::string& x) {
  return std::find(v.begin(), v.end(), x) != v.end();
}

// Where the currency note ends on the last page that has one (mm).
float FinMention(const ReportCanvas& canevas) {
  float fin = -1;
  for (const auto& page : canevas.Pages())
    for (const CanvasItem& it : page.items)
      if (it.kind == CanvasItem::Kind::Text && it.text == "(Montants exprimés en euros)") fin = it.x + it.width;
  return fin;
}

// A loan of 100 000 whose backing contract receives `versement` in each of
// its two years, with a deferral and a holiday, unit-linked.
std::vector<std::string> JobEmprunt(int versement1, int versement2) {
  std::vector<std::string> l = Job(1, "IMPSIMSCI,1,N,O");
  l.push_back("IWSIMSCIEMPR|||020000011,prêt in fine,20250701,100000,240,3.5,multisupport,,4,5000,0,6,3,,o,3");
  l.push_back("IWSIMSCIEMPR|00001|00001|020000011,2025,1750,0,100000," + std::to_string(versement1) + ",250,240");
  l.push_back("IWSIMSCIEMPR|00001|00002|020000011,2026,3500,0,100000," + std::to_string(versement2) + ",500,480");
  return l;
}

TEST_F(SCIReport, TheBackingContractAddsItsColumnsPastFiveHundred) {
  struct Cas {
    int versement2;
    size_t colonnes;
    float finMention;  // left margin 10 + W + (190 - W) div 2
  } cas[] = {{250, 4, 10 + 155}, {251, 7, 10 + 182}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.versement2);
    Recommence();
    Lance(JobEmprunt(250, c.versement2));
    const auto groupe = trace.RangeesDeStyle("(T)(K)(R9C#BLANC#)");
    ASSERT_FALSE(groupe.empty());
    const auto l1 = trace.RangeesDeStyle("L1");
    ASSERT_EQ(l1.size(), 1u);
    EXPECT_EQ(l1[0].cellules.size(), c.colonnes);
    bool adossement = false;
    for (const auto& r : groupe) adossement |= Contient(r.cellules, "Adossement");
    EXPECT_EQ(adossement, c.colonnes == 7);
    const auto fmg = trace.RangeesDeStyle("FMG");
    ASSERT_EQ(fmg.size(), 1u);
    EXPECT_EQ(fmg[0].cellules[1], "5 250");
    if (c.colonnes == 7) {
      EXPECT_EQ(fmg[0].cellules[4], "501");
    }
    EXPECT_NEAR(FinMention(canevas), c.finMention, 0.5);
  }
}

TEST_F(SCIReport, TheLoanSentenceTellsDeferralHolidayAndUnitLinkedBacking) {
  Lance(JobEmprunt(250, 250));
  ASSERT_EQ(trace.paragraphes.size(), 1u);
  EXPECT_EQ(trace.paragraphes[0],
            "Un prêt in fine d'un montant de 100 000 € est souscrit le 01/07/2025, pour une durée de 240 mois, "
            "au taux annuel de 3,50 %, avec un différé d'amortissement de 6 mois., avec une franchise de "
            "remboursement de 3 mois. De plus, un adossement est prévu sous la forme d'un contrat à "
            "multisupport, en unité de compte, nécessitant des versements mixtes (libres et programmés). "
            "L'hypothèse de rendement annuel retenue est de 4 %.");
}

TEST_F(SCIReport, ReleasesAreListedOnlyWhenThereAreSeveral) {
  struct Cas {
    std::vector<std::string> deblocages;
    std::vector<std::string> lignes;
  } cas[] = {
      {{"IWSIMSCIDEBL|00001|00001|0,20250701,40", "IWSIMSCIDEBL|00001|00002|0,20260101,60"},
       {"         - déblocage n° 1  le 01/07/2025 pour 40 000 €  (40 %)",
        "         - déblocage n° 2  le 01/01/2026 pour 60 000 €  (60 %)"}},
      {{"IWSIMSCIDEBL|00001|00001|0,20250701,100"}, {}},
  };
  for (const Cas& c : cas) {
    Recommence();
    std::vector<std::string> l = JobEmprunt(0, 0);
    l.insert(l.end(), c.deblocages.begin(), c.deblocages.end());
    Lance(l);
    std::vector<std::string> lignes;
    for (const std::string& t : Textes(Pages()))
      if (t.find("déblocage n°") != std::string::npos) lignes.push_back(t);
    EXPECT_EQ(lignes, c.lignes);
  }
}

// The user's own loan text replaces the sentence; "OK" without a text leaves none.
TEST_F(SCIReport, TheUsersLoanTextReplacesTheSentence) {
  std::vector<std::string> l = JobEmprunt(0, 0);
  l.push_back("IWSIMSCIEMPO|||OK");
  l.push_back("IWSIMSCIEMP1|||Prêt familial sans intérêts");
  Lance(l);
  EXPECT_TRUE(trace.paragraphes.empty());
  EXPECT_TRUE(Contient(Textes(Pages()), "Prêt familial sans intérêts"));
}

TEST_F(SCIReport, PartnersTaxTableRatesPartsAndNonResidentRemark) {
  struct Cas {
    std::vector<std::string> lignes;
    std::vector<std::string> cellules;  // parts, TMI without, TMI with
    bool nonResident;
  } cas[] = {
      {{"IWSIMSCIIMPO|00001||0,2.5,40000,30,1000,5000,30000,30.00,800,4000,1000"}, {"2,5", "30,00", "30,00"}, false},
      {{"IWSIMSCIIMPO|00001||0,0,0,0,0,0,0,0,0,0,0", "IWSIMSCIREC|||1"}, {"", "0,00", "0,00"}, true},
      // A row with a line number is not the household's flag.
      {{"IWSIMSCIIMPO|00001||0,1,0,11,0,0,0,11,0,0,0", "IWSIMSCIREC|00001||1"}, {"1,0", "11,00", "11,00"}, false},
  };
  for (const Cas& c : cas) {
    Recommence();
    std::vector<std::string> l = Job(1, "IMPSIMSCI,1,N,N,N,O");
    l.insert(l.end(), c.lignes.begin(), c.lignes.end());
    l.push_back("IWSIMSCIPARA|00006||0,20260101");
    Lance(l);
    const auto l1 = trace.RangeesDeStyle("L1");
    ASSERT_EQ(l1.size(), 1u);
    EXPECT_EQ(l1[0].cellules[0], "2026");
    EXPECT_EQ(l1[0].cellules[1], c.cellules[0]);
    EXPECT_EQ(l1[0].cellules[3], c.cellules[1]);
    EXPECT_EQ(l1[0].cellules[7], c.cellules[2]);
    const std::vector<std::string> textes = Textes(Pages());
    EXPECT_EQ(Contient(textes, "   - TMI, correspond ici au taux de taxation pour les non résidents."), c.nonResident);
  }
}

TEST_F(SCIReport, CorporateTaxResultsTotalOnlyTheProfitYears) {
  std::vector<std::string> l = Job(4, "IMPSIMSCI,1,N,N,O");
  l.push_back("IWSIMSCIISCI|00001||0,1000,0,0,0,-1000,-5000,0");
  l.push_back("IWSIMSCIISCI|00002||0,1000,0,0,0,-4000,2000,300");
  l.push_back("IWSIMSCIISCI|00003||0,1000,0,0,0,2000,3000,450");
  Lance(l);
  const auto fmg = trace.RangeesDeStyle("FMG");
  ASSERT_EQ(fmg.size(), 1u);
  EXPECT_EQ(fmg[0].cellules,
            (std::vector<std::string>{"", "3 000", "", "", "", "-3 000", "5 000", "750"}));
  std::vector<std::string> resultats;
  for (const auto& r : trace.rangees)
    if (r.descripteur.rfind("L1/", 0) == 0 || r.descripteur.rfind("L2/", 0) == 0) resultats.push_back(r.cellules[6]);
  EXPECT_EQ(resultats, (std::vector<std::string>{"-5 000", "2 000", "3 000"}));
  // Kind 4: no article 238 bis K after the note.
  EXPECT_FALSE(Contient(Textes(Pages()), "Article 238 bis K du CGI : "));
}

TEST_F(SCIReport, TheCashChartHasAPointForEveryYearAndTheStart) {
  struct Cas {
    int lignes;
    size_t points;
    const char* dernier;
    const char* cumul;
  } cas[] = {{10, 11, "#VALEURS=#1 0", "#VALEURS=#2 10000"}, {11, 11, "#VALEURS=#1 1000", "#VALEURS=#2 11000"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.lignes);
    Recommence();
    std::vector<std::string> l = Job(1, "IMPSIMSCI,1,N,N,N,N,O");
    l.push_back("IWSIMSCIPARA|00004||0,10");
    for (int i = 1; i <= c.lignes; ++i) {
      l.push_back("IWSIMSCITRES|" + FormateEntier(i, 5) + "||0,2000,-500,7,0,-500,0,1000");
    }
    Lance(l);
    ASSERT_EQ(trace.scripts.size(), 1u);
    std::vector<std::string> flux, cumuls;
    for (const std::string& x : trace.scripts[0]) {
      if (x.rfind("#VALEURS=#1 ", 0) == 0) flux.push_back(x);
      if (x.rfind("#VALEURS=#2 ", 0) == 0) cumuls.push_back(x);
    }
    ASSERT_EQ(flux.size(), c.points);
    EXPECT_EQ(flux.back(), c.dernier);
    EXPECT_EQ(cumuls.back(), c.cumul);
    // Cell 3 is in no column and no total.
    const auto fmg = trace.RangeesDeStyle("FMG");
    ASSERT_EQ(fmg.size(), 1u);
    EXPECT_EQ(fmg[0].cellules[3], "");
  }
}

TEST_F(SCIReport, TheSaleListFollowsTheKindAndTheWorksOption) {
  struct Cas {
    int type;
    const char* mode;
    const char* travaux;
    std::vector<std::string> debut;  // the first labels of the list
    int produitsNetsIS;  // the net proceeds after corporate tax, said once
  } cas[] = {
      {1, "1", "2", {"Valeur de cession", "Valeur d'acquisition", "Frais d'acquisition (+ droits d'enregistrement)", "Travaux"}, 0},
      {1, "1", "1", {"Valeur de cession", "Valeur d'acquisition", "Frais d'acquisition (+ droits d'enregistrement)",
                     "Travaux forfaitaires (15 %)"}, 0},
      {3, "2", "1", {"Valeur de cession", "Valeur d'acquisition", "Majoration liée à l'inflation", "Plus-value"}, 0},
      {4, "1", "2", {"Valeur de cession", "Valeur Nette Comptable", "Plus-value", "Impôt société"}, 1},
      {5, "1", "2", {"Valeur de cession", "Valeur Nette Comptable", "Plus-value", "Impôt société"}, 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.type) + c.mode + c.travaux);
    Recommence();
    const int champ = static_cast<int>(ChapitresDuType(c.type).back().champ);
    std::string flags = "IMPSIMSCI,1,N";
    for (int i = 3; i <= champ; ++i) flags += i == champ ? ",O" : ",N";
    std::vector<std::string> l = Job(c.type, flags);
    l.push_back(std::string("IWSIMSCITYTX|||") + c.mode);
    l.push_back(std::string("IWSSCITFPSO|||") + c.travaux);
    l.push_back("IWSIMSCICESS|00001||1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16");
    Lance(l);
    std::vector<std::string> libelles;
    int produitsNetsIS = 0;
    for (const auto& r : trace.RangeesDeStyle("LB")) {
      if (r.cellules[0] == " ") continue;
      libelles.push_back(r.cellules[0]);
      produitsNetsIS += r.cellules[0] == "Produit de cession net d'IS";
    }
    ASSERT_GE(libelles.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(libelles.begin(), libelles.begin() + 4), c.debut);
    EXPECT_EQ(produitsNetsIS, c.produitsNetsIS);
    EXPECT_EQ(Contient(Textes(Pages()),
                       "Cette hypothèse n'a qu'un but pédagogique car elle ne correspond pas à la fiscalité des "
                       "plus-values actuelles."),
              c.type == 3);
  }
}

// The parameter lines as label -> value, in order.
std::vector<std::string> LignesParametres(const testing::TraceEnregistree& trace) {
  std::vector<std::string> r;
  for (const auto& x : trace.RangeesDeStyle("LB"))
    if (x.cellules.size() >= 3 && x.cellules[0] != " ") r.push_back(x.cellules[0] + "->" + x.cellules[2]);
  return r;
}

TEST_F(SCIReport, ParameterLinesByKindAndDepreciation) {
  const std::vector<std::string> communes = {
      "IWSIMSCIPARA|00004||0,10", "IWSIMSCIPARA|00005||0,20250701", "IWSIMSCIPARA|00011||0,35000",
      "IWSIMSCIPARA|00012||0,25,16000", "IWSIMSCIPARA|00014||0,8000", "IWSCINUPRO|||300000",
      "IWSSCIPVUSU|||12000"};
  struct Cas {
    int type;
    std::vector<std::string> lignes;
    std::vector<std::string> attendu;
    std::vector<std::string> textes;  // written as paragraphs
  } cas[] = {
      // A tax of 0 on the usufruct's sale: neither its base nor the tax.
      {2, {"IWSSCIPVIUSU|||0"},
       {"Durée de l'étude-> 10 ans", "Date de début d'étude-> 01/07/2025",
        "Frais d'acquisition du nu-propriétaire-> 35 000 euros",
        "Droits d'enregistrement du nu-propriétaire-> 8 000 euros",
        "Durée d'amortissement de l'immeuble-> 25 ans, soit 16 000 euros",
        "Valeur de la nue-propriété-> 300 000 euros"},
       {}},
      // Kind 2 keeps the plain duration even with the user's depreciation.
      {2, {"IWSIMSCISAPC|||AmortPerso", "IWSSCITAMS|||2"},
       {"Durée de l'étude-> 10 ans", "Date de début d'étude-> 01/07/2025",
        "Frais d'acquisition du nu-propriétaire-> 35 000 euros",
        "Droits d'enregistrement du nu-propriétaire-> 8 000 euros",
        "Durée d'amortissement de l'immeuble-> 25 ans, soit 16 000 euros",
        "Valeur de la nue-propriété-> 300 000 euros"},
       {}},
      {4, {"IWSIMSCISAPC|||AmortPerso", "IWSSCITAMS|||1", "IWSSCIACMP|00001||Composant n°1 : gros œuvre sur 50 ans.",
           "IWSSCIACMP|00002||court", "IWSSCIPVIUSU|||1500.4"},
       {"Durée de l'étude-> 10 ans", "Date de début d'étude-> 01/07/2025", "Frais d'acquisition-> 35 000 euros",
        "Droits d'enregistrement-> 8 000 euros", "Durée d'amortissement de l'immeuble->Amortissement par composants",
        "Assiette taxable sur cession d'usufruit-> 12 000 euros", "Impôt de sur cession d'usufruit-> 1 500 euros"},
       {"Composant n°1 : gros œuvre sur 50 ans."}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.type);
    Recommence();
    std::vector<std::string> l = Job(c.type, "IMPSIMSCI,1,N,O");
    l.insert(l.end(), communes.begin(), communes.end());
    l.insert(l.end(), c.lignes.begin(), c.lignes.end());
    Lance(l);
    EXPECT_EQ(LignesParametres(trace), c.attendu);
    const std::vector<std::string> textes = Textes(Pages());
    for (const std::string& t : c.textes) EXPECT_TRUE(Contient(textes, t)) << t;
    EXPECT_FALSE(Contient(textes, "court"));
  }
}

// Kind 4 by components with amounts year by year: the table follows the
// lines, its years from the start, its running total.
TEST_F(SCIReport, TheUsersDepreciationTable) {
  std::vector<std::string> l = Job(4, "IMPSIMSCI,1,N,O");
  for (const char* x : {"IWSIMSCIPARA|00004||0,3", "IWSIMSCIPARA|00005||0,20250701", "IWSIMSCISAPC|||AmortPerso",
                        "IWSSCITAMS|||2", "IWSSCITABA|00001||11400", "IWSSCITABA|00002||22800", "IWSSCITABA|00003||"})
    l.push_back(x);
  Lance(l);
  const auto l1 = trace.RangeesDeStyle("L1");
  const auto l2 = trace.RangeesDeStyle("L2");
  ASSERT_EQ(l2.size(), 2u);  // striped from 1
  ASSERT_EQ(l1.size(), 1u);
  EXPECT_EQ(l2[0].cellules, (std::vector<std::string>{"2025", "11 400", "11 400"}));
  EXPECT_EQ(l1[0].cellules, (std::vector<std::string>{"2026", "22 800", "34 200"}));
  EXPECT_EQ(l2[1].cellules, (std::vector<std::string>{"2027", "0", "34 200"}));
}

TEST_F(SCIReport, WorksAndEarlierDeficitsSideBySide) {
  struct Cas {
    bool travaux, deficits;
    std::vector<std::string> annees;  // the works' years
  } cas[] = {{true, false, {"2025", "2026", "2028", "2029"}}, {true, true, {"2025", "2026", "2028", "2029"}},
             {false, true, {}}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.travaux) + std::to_string(c.deficits));
    Recommence();
    std::vector<std::string> l = Job(1, "IMPSIMSCI,1,N,O");
    l.push_back("IWSIMSCIPARA|00005||0,20250701");
    for (int y = 1; y <= 5; ++y) {
      if (c.travaux) l.push_back("IWSIMSCITRAV|" + FormateEntier(y, 5) + "||0," + (y == 3 ? "0" : "1000"));
      if (c.deficits) l.push_back("IWSIMSCIDFON|" + FormateEntier(y, 5) + "||0," + (y == 1 ? "1500" : "0"));
    }
    Lance(l);
    std::vector<std::string> travaux;
    std::vector<std::string> deficits;
    for (const auto& r : trace.rangees) {
      if (r.descripteur != "L1/20,20/c,d" && r.descripteur != "L2/20,20/c,d") continue;
      (r.cellules[1] == "1 000" ? travaux : deficits).push_back(r.cellules[0]);
    }
    EXPECT_EQ(travaux, c.annees);
    EXPECT_EQ(deficits, c.deficits ? std::vector<std::string>{"2025"} : std::vector<std::string>{});
    bool total = false;
    for (const auto& r : trace.RangeesDeStyle("FMG")) total |= r.cellules == std::vector<std::string>{" ", "4 000"};
    EXPECT_EQ(total, c.travaux);
  }
}

TEST_F(SCIReport, CurrentIncomeAndTaxTablesByKindAndCode) {
  struct Cas {
    int type, code;
    bool fonciers, fiscalite;
  } cas[] = {{1, 0, true, true}, {1, 1, true, false}, {4, 0, false, true}, {5, 0, false, false}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.type) + "," + std::to_string(c.code));
    Recommence();
    std::vector<std::string> l = {"IWTYPIMP|||IMPSIMSCI,1,N,O",
                                  "IWTYPESCI|||" + std::to_string(c.type) + "," + std::to_string(c.code) + ","};
    l.push_back("IWSIMSCIFONC|00001||0,12000,2000,1000,0,0,0,0");
    l.push_back("IWSIMSCIFISC|00001||0,2.5,60000,8000,500,8500");
    Lance(l);
    const std::vector<std::string> textes = Textes(Pages());
    EXPECT_EQ(Contient(textes, "Résultat foncier actuel pour l'associé de la SCI"), c.fonciers);
    EXPECT_EQ(Contient(textes, "Fiscalité actuelle de l'associé de la SCI"), c.fiscalite);
    if (c.fiscalite) {
      const auto lignes = trace.CellulesDuChapitre("L1/15,15,18,18,18,18/", "Paramètres");
      ASSERT_EQ(lignes.size(), 1u);
      EXPECT_EQ(lignes[0], (std::vector<std::string>{"0", "2,5", "60 000", "8 000", "500", "8 500"}));
    }
  }
}

TEST_F(SCIReport, EachKindsStudyFromItsProducersRows) {
  for (int type = 1; type <= 5; ++type) {
    SCOPED_TRACE(type);
    Recommence();
    Lance(DumpSCI("sci_kind" + std::to_string(type)));
    verifieMiseEnPage = true;
    testing::CompareAvecGolden(std::string(kGoldenSCI) + "sci_kind" + std::to_string(type) + ".pages.txt",
                               Pages());
    EcritPdf("sci_kind" + std::to_string(type));
  }
}

// The forecast flows print a charge column only when the study holds some
// charge of that kind; the rent's column always shows.
TEST_F(SCIReport, ForecastFlowsLeaveOutAChargeNeverGiven) {
  struct Cas {
    const char* nom;
    const char* locatives;
    const char* proprietaire;
    std::vector<std::string> entete;
    std::vector<std::string> premiereAnnee;
  };
  const Cas cas[] = {
      {"both charges", "500", "750", {"Année", "Revenus", "Charges locatives", "Charges propriétaire"},
       {"2025", "7 500", "500", "750"}},
      {"no charge", "0", "0", {"Année", "Revenus"}, {"2025", "7 500"}},
      {"the owner's only", "0", "750", {"Année", "Revenus", "Charges propriétaire"}, {"2025", "7 500", "750"}},
      {"the tenant's only", "500", "0", {"Année", "Revenus", "Charges locatives"}, {"2025", "7 500", "500"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Recommence();
    std::vector<std::string> lignes;
    for (const std::string& l : DumpSCI("sci_kind1")) {
      if (l.rfind("IWSIMSCIFLUX|", 0) != 0) {
        lignes.push_back(l);
        continue;
      }
      // Dossier, rent, the tenant's charges, the owner's.
      std::vector<std::string> cellules;
      std::stringstream flux(l);
      for (std::string x; std::getline(flux, x, ',');) cellules.push_back(x);
      ASSERT_EQ(cellules.size(), 4u);
      lignes.push_back(cellules[0] + "," + cellules[1] + "," + c.locatives + "," + c.proprietaire);
    }
    Lance(lignes);
    std::vector<std::vector<std::string>> entetes;
    for (const auto& e : trace.CellulesDuChapitre("TMG/20,", "Paramètres"))
      if (e.size() > 1 && e[0] == "Année" && e[1] != "Déficits") entetes.push_back(e);
    // Repeated at the top of each page the table runs on to.
    ASSERT_FALSE(entetes.empty());
    for (const auto& e : entetes) EXPECT_EQ(e, c.entete);
    std::vector<std::vector<std::string>> annees;
    for (const auto& a : trace.CellulesDuChapitre("L1/20,", "Paramètres"))
      if (a.size() > 1 && a[1] == "7 500") annees.push_back(a);
    ASSERT_EQ(annees.size(), 1u);
    EXPECT_EQ(annees[0], c.premiereAnnee);
  }
}

// The sample installation's study (DURAND, kind 4, depreciated by
// components), as its producer writes it from the stored record.
TEST_F(SCIReport, TheSampleStudyFromItsStoredRecord) {
  Lance(DumpSCI("sci_durand"));
  verifieMiseEnPage = true;
  testing::CompareAvecGolden(std::string(kGoldenSCI) + "sci_durand.pages.txt", Pages());
  EcritPdf("sci_durand");
}

}  // namespace
}  // namespace velmora
