// The sale studies of company shares, of a business sold by a partnership
// associate and of partnership shares, run on their producers' demo rows:
// the driver's flags and outline numbers, the parameters chapter's tables
// and totals, the legal texts each regime chooses, and DURAND's share sale
// against its goldens. The golden was read against the rows before it was
// accepted: the general table shows the four IWPARTINFOG1 values (400 000 €
// for the company), the seller's 100.00 %, 400 000 €, 10 000 €, 01/03/2005
// and 5 000 €; her sale table the one third-party line at 100.00 % and
// 400 000 €, its total the same; regime "2" prints the retirement texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "common/scripted_host_support.h"
#include "foundation/database/current_dossier.h"
#include "foundation/text/dates.h"
#include "foundation/text/wording.h"
#include "platform/text_encoding.h"
#include "reports/current/business/register.h"
#include "reports/current/business/sale_dump_fixture.h"
#include "reports/current/business/sale_report.h"
#include "reports/support/report_harness.h"
#include "wizard/report_classes.h"
#include "wizard/wizard_form.h"

namespace velmora {
namespace {

const char kGolden[] = "tests/reports/current/business/golden/";

const char* const kFoyerDurand = testing::kFoyerDurandCession;

std::vector<std::string> LignesDemo(const std::string& nom,
                                    const std::vector<std::string>& ajout = {}) {
  return testing::LignesDemoCession(nom, ajout);
}

class SaleReport : public testing::ReportHarness {
 protected:
  void SetUp() override {
    testing::ReportHarness::SetUp();
    CodeDossierCourant = "010000021";
    ReinitialiseClassesImpression();
    RegisterBusinessReports();
  }
  void TearDown() override {
    ReinitialiseClassesImpression();
    testing::ReportHarness::TearDown();
  }
  // The demo rows of `dump` with the flags given as the job's option row.
  std::string Lance(const std::string& code, const std::string& options,
             const std::string& dump = "durand_share_sale.txt",
             const std::vector<std::string>& ajout = {}) {
    Recommence();
    Charge(kFoyerDurand);
    std::vector<std::string> lignes = LignesDemo(dump, ajout);
    EXPECT_FALSE(lignes.empty());
    lignes.push_back("IWTYPIMP|||" + options);
    std::string erreur;
    EXPECT_TRUE(testing::ChargeLignesDump(lignes, &erreur)) << erreur;
    return ImprimeParCode(code);
  }
  // The texts drawn, joined: a paragraph wrapped over lines reads whole.
  bool Paragraphe(const std::string& texte) const {
    return ContientTexteJoint(texte);
  }
  std::vector<std::vector<std::string>> Cellules(const std::string& style) const {
    std::vector<std::vector<std::string>> r;
    for (const auto& l : trace.RangeesDeStyle(style)) r.push_back(l.cellules);
    return r;
  }
};

TEST_F(SaleReport, DurandShareSaleAgainstGoldens) {
  Lance("IMPSIMCES", "IMPSIMCES,1,O,O,O,O,O,O,O,O,O,O,O");
  testing::CompareAvecGolden(std::string(kGolden) + "durand_share_sale.pages.txt", Pages());
  testing::CompareAvecGolden(std::string(kGolden) + "durand_share_sale.rtf", Rtf());
  EcritPdf("business_durand_share_sale");
  EXPECT_TRUE(Paragraphe("400 000"));
}

TEST_F(SaleReport, WizardFindsTheThreeStudies) {
  const struct {
    const char* code;
    const char* classe;
  } cas[] = {{"IMPSIMCES", "Timp_SimCess_V2"},
             {"IMPSIMCFD", "Timp_SimCesF_V2"},
             {"IMPSIMCIR", "Timp_SimCesP_V2"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(Lance(c.code, std::string(c.code) + ",1,O,O,O"), c.classe);
  }
}

TEST_F(SaleReport, FlagsChooseSectionsAndOutlineNumbersRunOn) {
  Lance("IMPSIMCFD", "IMPSIMCFD,1,N,N,O,N,N,N");
  // The chapter alone, from the first page on; its breaks repeat its entry.
  ASSERT_FALSE(signets.empty());
  EXPECT_EQ(signets[0], "Paramètres de la cession ;IMPSIMCFD;2");
  for (const std::string& e : signets)
    EXPECT_EQ(e.rfind("Paramètres de la cession ;IMPSIMCFD;", 0), 0u) << e;
  const std::string pages = Pages();
  EXPECT_EQ(pages.rfind("== page 1", 0), 0u);
  EXPECT_LT(pages.find(Cp1252ToUtf8("Informations générales")), pages.find("== page 2"));

  Lance("IMPSIMCES", "IMPSIMCES,1,O,O,O,O,O,O");
  ASSERT_GE(signets.size(), 5u);
  EXPECT_EQ(signets[0], "IMP_Simulation de Cession");
  EXPECT_EQ(signets[1], "Page de garde;IMPSIMCES;2");
  EXPECT_EQ(signets[2], "Entête de chapitre...;IMPSIMCES;3");
  EXPECT_EQ(signets[3], "Paramètres de la cession ;IMPSIMCES;4");
  // Every later entry, a chapter's or its repeat after a break, numbered on.
  for (size_t i = 1; i < signets.size(); ++i) {
    const std::string fin = ";IMPSIMCES;" + std::to_string(i + 1);
    EXPECT_EQ(signets[i].substr(signets[i].size() - std::min(signets[i].size(), fin.size())), fin)
        << signets[i];
  }
  EXPECT_GT(std::count(signets.begin(), signets.end(), "Ventilation;IMPSIMCES;" +
                                                           std::to_string(signets.size())) +
                std::count_if(signets.begin(), signets.end(),
                              [](const std::string& e) { return e.rfind("Ventilation;", 0) == 0; }),
            0);
  EXPECT_TRUE(std::find(trace.elements.begin(), trace.elements.end(),
                        "INTERCALAIRE|DIVUVA; PATRIMOINE PROFESSIONNEL ;Hélène DURAND;"
                        "Paramètres de la cession;Plus-value de cession "
                        "d'actifs;Ventilation;Réinvestissement;") != trace.elements.end());
}

TEST_F(SaleReport, NoCoverADividerAndTheThreeChaptersTheFlagsChoose) {
  // Fields 2 to 7: N, O, O, N, O, O; the wizard's copy of a field (" O")
  // counts as "O", a small "o" does not.
  for (const char* options : {"IMPSIMCES,1,N,O,O,N,O,O", "IMPSIMCES,1,N,O, O,N,O,O,o"}) {
    SCOPED_TRACE(options);
    Lance("IMPSIMCES", options);
    std::vector<std::string> chapitres;
    for (const std::string& e : signets) {
      const std::string libelle = e.substr(0, e.find(';'));
      if (chapitres.empty() || chapitres.back() != libelle) chapitres.push_back(libelle);
    }
    EXPECT_EQ(chapitres, (std::vector<std::string>{"Entête de chapitre...",
                                                   "Paramètres de la cession ",
                                                   "Ventilation", "Réinvestissement"}));
    ASSERT_FALSE(trace.elements.empty());
    EXPECT_EQ(trace.elements[0],
              "INTERCALAIRE|DIVUVA; PATRIMOINE PROFESSIONNEL ;Hélène DURAND;Paramètres de la "
              "cession;Ventilation;Réinvestissement;");
  }
}

TEST_F(SaleReport, TheJobsClientCountsOnlyInTheOpenDossier) {
  // Two firms ("(" before the name): the partner of the open dossier and a
  // client of dossier 02. The partner's record gives the firm's cover; the
  // other dossier's client gives way to the open dossier's own.
  Charge(std::string(kFoyerDurand) + R"(
records CLIENT
  record
    1 = 01
    2 = 000002
    3 = 2
    4 = (SCI) DURAND
  record
    1 = 02
    2 = 000009
    3 = 1
    4 = (SCI) AUTRE
)");
  const struct {
    const char* client;
    const char* element;
  } cas[] = {{"010000022", "GARDE2|"}, {"020000091", "GARDE|"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.client);
    Lance("IMPSIMCES", "IMPSIMCES,1,O,N", "durand_share_sale.txt",
          {std::string("IWNUMCLI|||") + c.client + ",20240101"});
    ASSERT_FALSE(trace.elements.empty());
    EXPECT_EQ(trace.elements[0].rfind(c.element, 0), 0u) << trace.elements[0];
  }
}

TEST_F(SaleReport, ThePreviewsListGivesBackFlagsForTheSameSections) {
  // A chapter that breaks repeats its entry with the next number: the
  // wizard counts it once, so unticking a chapter's entries gives the flag
  // text of the same sections less that chapter.
  Lance("IMPSIMCES", "IMPSIMCES,1,O,O,O,O,O,O");
  testing::ScriptedHostForTest hote("");
  TForm1 f;
  f.Signets = signets;
  f.ConstruitListePages();
  for (CheckListItem& e : f["treeview1"].items)
    if (e.text.find("Ventilation") != std::string::npos) e.checked = false;
  f.PrepareChapitres(2);
  ASSERT_EQ(f.DrapeauxChapitres,
            std::vector<std::string>{"IMPSIMCES=IMPSIMCES,1,O,O,O,O,N,O,"});
  const std::string flags = f.DrapeauxChapitres[0].substr(f.DrapeauxChapitres[0].find('=') + 1);
  Lance("IMPSIMCES", flags);
  EXPECT_TRUE(std::none_of(signets.begin(), signets.end(), [](const std::string& e) {
    return e.rfind("Ventilation;", 0) == 0;
  }));
  EXPECT_EQ(signets[1], "Page de garde;IMPSIMCES;2");
}

TEST_F(SaleReport, SaleTableTotalsAndUsufructHeading) {
  const struct {
    std::vector<std::string> lignes;
    std::vector<std::string> total;
    std::vector<std::string> entetes;
  } cas[] = {
      // Kinds 1 and 2: totals of both sections.
      {{"IWSIMCES10|00001||010000021,1,001", "IWSIMCES10|00002||010000021,2,001",
        "IWSIMCES11|00001||010000021,Droits cédés à titre onéreux,12.5,50000,001"},
       {" ", "112,50 %", "450 000 €"},
       {"Cession au sein du groupe familial", "Cession à des tiers"}},
      // Kind 3: the usufruct heading, no totals.
      {{"IWSIMCES10|00002||010000021,3,001", "IWSCQUS1|00001||010000021,O,5,001"},
       {" "},
       {"Cession avec donation préalable de la nue-propriété ", "et réserve d'usufruit",
        "Cession à des tiers"}},
      {{"IWSIMCES10|00002||010000021,4,001", "IWSCQUS1|00001||010000021,N,0,001"},
       {" "},
       {"Cession avec donation préalable et réserve de quasi-usufruit", "Cession à des tiers"}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.lignes.front());
    Lance("IMPSIMCES", "IMPSIMCES,1,N,N,O", "durand_share_sale.txt", c.lignes);
    const auto fmg = Cellules("FMG/110,20,20/g,g,d");
    ASSERT_EQ(fmg.size(), 1u);
    EXPECT_EQ(fmg[0], c.total);
    std::vector<std::string> entetes;
    for (const auto& l : Cellules("SST1")) entetes.push_back(l[0]);
    EXPECT_EQ(entetes, c.entetes);
  }
}

TEST_F(SaleReport, CoupleGetsTwoPersonSectionsAndTheirTexts) {
  Lance("IMPSIMCES", "IMPSIMCES,1,N,N,O", "couple_share_sale.txt");
  size_t sections = 0;
  for (const auto& l : Cellules("(T)(K)(RG9C#BLANC#)"))
    sections += l[0].rfind("Opération de cession", 0) == 0;
  EXPECT_EQ(sections, 2u);
  // Regime "0" without the flat tax, once per person.
  const std::string p = Pages();
  const std::string t = Cp1252ToUtf8("1 ter. A. - L'abattement mentionné au 1 est égal à :");
  const size_t premier = p.find(t);
  ASSERT_NE(premier, std::string::npos);
  EXPECT_NE(p.find(t, premier + 1), std::string::npos);
  const auto g2 = Cellules(
      "(L)(B0)(R9)(1d)(RTF_BLANC),(L)(B0)(R9)(1d)(RTF_BLANC),(L)(B0)(R9)(1d)(RTF_BLANC)");
  ASSERT_GE(g2.size(), 5u);
  EXPECT_EQ(g2[1], (std::vector<std::string>{"Pourcentage de droits sociaux détenus", "50,00 %", "50,00 %"}));
}

TEST_F(SaleReport, GainChapterReadsCountedLinesOfItsOwnCode) {
  Lance("IMPSIMCFD", "IMPSIMCFD,1,N,N,N,O", "durand_share_sale.txt",
        {"IWSCPD10002|||3", "IWSCPD10002|00001||2005,1 000,10.00,,10 000,a",
         "IWSCPD10002|00002||2006,500,12.00,,6 000,b", "IWSCPD10002|00003||",
         "IWSCPD10022|00001||120,45 000", "IWSIMCEEIF0|00001||#Titre",
         "IWSIMCEEIF0|00002||Ligne"});
  // Line 3 is blank and lines 4 to 12 are gone: a count of 3 over the two
  // lines written prints what is there, never the next code's rows.
  std::vector<std::string> styles;
  for (const auto& r : trace.rangees)
    if (r.descripteur.find("/20,20,20,20,20,20/c,c,c,c,c,c") != std::string::npos &&
        r.descripteur.rfind("(L)", 0) == 0)
      styles.push_back(r.descripteur.substr(0, r.descripteur.find('/')));
  EXPECT_EQ(styles, (std::vector<std::string>{"(L)(G94)(A8)()(RTF_BLANC)",
                                              "(L)(G90)(A8)()(RTF_BLANC)",
                                              "(L)(G94)(A8)()(RTF_BLANC)"}));
  EXPECT_TRUE(Paragraphe("La valeur d'acquisition des 120 titres cédés est de 45 000 €, calculée "
                         "selon le principe du prix moyen pondéré conformément au 3 de l'article "
                         "150-0 D du CGI."));
  EXPECT_NE(Pages().find("| Titre\n"), std::string::npos);
  EXPECT_FALSE(Paragraphe("#Titre"));
}

TEST_F(SaleReport, ShareSaleExemptShareAndTaxationNote) {
  Lance("IMPSIMCES", "IMPSIMCES,1,N,N,N,O", "durand_share_sale.txt",
        {"IWSIMCES10|00002||010000021,1,001",
         "IWSIMCES11|00001||010000021,Droits cédés à titre onéreux,10,40000,001,12.5",
         "IWSCPD10006|00001||336 875", "IWPARTTYPE|00002||010000021,0,O"});
  EXPECT_TRUE(Paragraphe("soit : 12,50 %. Dans ce cas, l'assiette de taxation de la plus-value "
                         "serait de : 336 875 €."));
  EXPECT_TRUE(Paragraphe("L'impôt de plus-value et les prélèvements sociaux sont taxés"));
  // Share-sale lines are never banded.
  for (const auto& r : trace.rangees)
    EXPECT_EQ(r.descripteur.find("(G94)(A8)"), std::string::npos) << r.descripteur;
}

TEST_F(SaleReport, ShareSaleTaxPartsPrintUnderTheTaxLineOfEachPersonsComputation) {
  Lance("IMPSIMCES", "IMPSIMCES,1,N,N,N,O", "durand_share_sale.txt");
  const auto lignes = Cellules(std::string(kLigneSimpleCession) + "65,60/g,d");
  const std::vector<std::vector<std::string>> attendu = {
      {"Impôt PV + PS + CEHR", "73 290 €"},
      {"dont prélèvements sociaux", "71 610 €"},
      {"dont contribution hauts revenus", "1 680 €"},
      {"Produit de cession net d'impôt", "321 710 €"}};
  const auto debut = std::find(lignes.begin(), lignes.end(), attendu[0]);
  ASSERT_NE(debut, lignes.end());
  ASSERT_GE(std::distance(debut, lignes.end()), 4);
  EXPECT_EQ(std::vector<std::vector<std::string>>(debut, debut + 4), attendu);
}

TEST_F(SaleReport, PartnershipSharesNineColumnHistoryAndSellerOnlyBreakdown) {
  Lance("IMPSIMCIR", "IMPSIMCIR,1,N,N,N,O,O", "durand_share_sale.txt",
        {"IWSCPD10002|00001||2005,1 000,1 000,10.00,200,300,400,500,600"});
  const auto h = Cellules("(L)(G94)(A8)()(RTF_BLANC)/10,20,20,20,20,20,20,20,20/c,c,c,c,c,c,c,c,c");
  ASSERT_EQ(h.size(), 1u);
  EXPECT_EQ(h[0], (std::vector<std::string>{"2005", "1 000", "1 000", "10,00", "200", "300", "400",
                                            "500", "600"}));
  const auto v = Cellules("(L)(G94)(A8)()(RTF_BLANC),(L)(G94)(A8)()(RTF_BLANC)/70,35/g,c");
  ASSERT_FALSE(v.empty());
  EXPECT_EQ(v[0], (std::vector<std::string>{"Montant reçu à la suite de la cession", "400 000 €"}));
  EXPECT_EQ(Cellules("FMG/70,35/d,c"),
            (std::vector<std::vector<std::string>>{{"Total à réinvestir", "321 710 €"}}));
}

TEST_F(SaleReport, ReinvestmentTitlesAndEachSplitTableItsOwnTotals) {
  Lance("IMPSIMCES", "IMPSIMCES,1,N,N,N,N,N,O", "durand_share_sale.txt",
        {"IWSIMCESPV1|00001||010000021,Cédant,DURAND Hélène,,Couple,001,2",
         "IWSIMCESREI1|00002||,,,,,", "IWSIMCESREI1|00002|00001|Compte-titres,1000,30,10,3",
         "IWSIMCESREI2|00001||1,2,,3,4,,,7,8", "IWSIMCESREI2|00001|00001|a,2,3,4,5,6,7,8,9",
         "IWSIMCESREI2|00002||10,20,,30,40,,1,70,80"});
  EXPECT_TRUE(Paragraphe("Affectation du produit de cession (Monsieur)"));
  EXPECT_TRUE(Paragraphe("Affectation du produit de cession (Madame)"));
  const std::string w = "/39,1,15,15,1,15,15,1,15,15,1,15,15/g,c,c,c,c,c,c,c,c,c,c,c,c";
  EXPECT_EQ(Cellules("FMG" + w),
            (std::vector<std::vector<std::string>>{
                {" ", " ", "7", "8", "1", "3", " ", " ", "2", "4"},
                {" ", " ", "70", "80", "10", "30", " ", " ", "20", "40"}}));
  const auto l = Cellules(
      "(L)(K)(R9C#BLANC#),(L)(K)(R9C#BLANC#),(L)(K)(R9C#BLANC#),(L)(K)(R9C#BLANC#),"
      "(L)(K)(R9C#BLANC#),(L)(K)(R9C#BLANC#),(L)(K)(R9C#BLANC#),(L)(K)(R9C#BLANC#),"
      "(L)(K)(R9C#BLANC#),(L)(K)(R9C#BLANC#),(L)(K)(R9C#BLANC#),(L)(K)(R9C#BLANC#),"
      "(L)(K)(R9C#BLANC#)" + w);
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(l[0], (std::vector<std::string>{"a", " ", "6", "8", " ", "2", "3", " ", "7", "9", " ",
                                            "4", "5"}));
  EXPECT_TRUE(Paragraphe("La cession des droits entraîne une cessation totale d'activité."));
}

// The producer writes every rubric of the allocation, placed or not: the
// page lists those holding an amount or a share, and says that nothing is
// reinvested, with no table, when none does. The seller alone fills the
// six-column table; a seller and a dismembered owner the thirteen-column
// one, where the owner's amount alone keeps a rubric.
TEST_F(SaleReport, AllocationPageListsOnlyTheRubricsPlaced) {
  const std::string vide = "Le produit de cession n'est pas réinvesti.";
  const struct {
    const char* what;
    std::vector<std::string> lignes;
    size_t colonnes;
    std::vector<std::string> rubriques;
  } cas[] = {
      {"one rubric placed among empty ones",
       {"IWSIMCESREI1|00001||      300 000,,        21 710 €,,   93.25,",
        "IWSIMCESREI1|00001|00001|Contrat d'assurance-vie, 300 000,,   93.25,,",
        "IWSIMCESREI1|00001|00002|Immobilier d'usage,,,,,",
        "IWSIMCESREI1|00001|00003|Compte-titres,       0,,    0.00,,"},
       6,
       {"Contrat d'assurance-vie"}},
      {"a share placed before its amount",
       {"IWSIMCESREI1|00001||,,      146 837 €,,,", "IWSIMCESREI1|00001|00001|Foncier,,,   10.00,,",
        "IWSIMCESREI1|00001|00002|Compte-titres,,,,,"},
       6,
       {"Foncier"}},
      {"nothing placed",
       {"IWSIMCESREI1|00001||,,      146 837 €,,,",
        "IWSIMCESREI1|00001|00001|Contrat d'assurance-vie,,,,,",
        "IWSIMCESREI1|00001|00002|Immobilier d'usage,,,,,"},
       6,
       {}},
      {"the dismembered owner's amount alone",
       {"IWSIMCESREI2|00001||,,,  1 000,,,,,   10.00",
        "IWSIMCESREI2|00001|00001|Foncier,,  1 000,,     20,,,   10.00,2.00",
        "IWSIMCESREI2|00001|00002|Compte-titres,,,,,,,,"},
       13,
       {"Foncier"}},
      {"nothing placed by either",
       {"IWSIMCESREI2|00001||,,,,,,,,", "IWSIMCESREI2|00001|00001|Foncier,,,,,,,,",
        "IWSIMCESREI2|00001|00002|Compte-titres,,,,,,,,"},
       13,
       {}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.what);
    Lance("IMPSIMCES", "IMPSIMCES,1,N,N,N,N,N,O", "durand_share_sale.txt", c.lignes);
    std::vector<std::string> rubriques;
    for (const auto& l : trace.CellulesDuChapitre("(L)", "Réinvestissement"))
      if (l.size() == c.colonnes) rubriques.push_back(l[0]);
    EXPECT_EQ(rubriques, c.rubriques);
    const std::string titre = c.colonnes == 13 ? "En pourcentage" : "Pourcent.";
    bool entete = false;
    for (const auto& l : trace.CellulesDuChapitre("(T)", "Réinvestissement"))
      entete = entete || std::find(l.begin(), l.end(), titre) != l.end();
    EXPECT_EQ(entete, !c.rubriques.empty());
    EXPECT_EQ(Paragraphe(vide), c.rubriques.empty());
  }
}

// A rubric placed with no yield earns nothing: its rate and income print 0,
// and so does the income of the total; a yield prints as the study gives it.
TEST_F(SaleReport, AllocationWithNoYieldPrintsItsRateAndIncomeAtZero) {
  const std::string w = "/39,1,15,15,15,15/g,c,c,c,c,c";
  const struct {
    const char* what;
    std::vector<std::string> lignes;
    std::vector<std::string> rubrique, total;
  } cas[] = {
      {"no yield",
       {"IWSIMCESREI1|00001||      300 000,,        21 710 €,,   93.25,",
        "IWSIMCESREI1|00001|00001|Contrat d'assurance-vie, 300 000,,   "
        "93.25,,"},
       {"Contrat d'assurance-vie", " ", "   93,25", " 300 000", "0,00", "0"},
       {" ", " ", "93,25", "300 000", " ", "0"}},
      {"a yield of 2 %",
       {"IWSIMCESREI1|00001||      300 000,        6 000,        21 710 €,,   "
        "93.25,",
        "IWSIMCESREI1|00001|00001|Contrat d'assurance-vie, 300 000, 6 000,   "
        "93.25,2.00,"},
       {"Contrat d'assurance-vie", " ", "   93,25", " 300 000", "2,00", " 6 000"},
       {" ", " ", "93,25", "300 000", " ", "6 000"}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.what);
    Lance("IMPSIMCES", "IMPSIMCES,1,N,N,N,N,N,O", "durand_share_sale.txt", c.lignes);
    std::vector<std::vector<std::string>> rubriques;
    for (const auto& l : trace.CellulesDuChapitre("(L)", "Réinvestissement"))
      if (l.size() == 6) rubriques.push_back(l);
    EXPECT_EQ(rubriques, std::vector<std::vector<std::string>>{c.rubrique});
    EXPECT_EQ(Cellules("FMG" + w), std::vector<std::vector<std::string>>{c.total});
  }
}

TEST(SaleLegalTexts, RegimeAndFlatTaxChooseTheParagraphs) {
  const auto a = [](TextesCession t, char r, bool pfu, const std::string& debut) {
    for (const ParagrapheCession& p : TextesLegauxCession(t, r, pfu))
      if (std::string(p.texte).rfind(debut, 0) == 0) return true;
    return false;
  };
  using T = TextesCession;
  const std::string pfu = "En cas d'option pour le PFU, l'article 200 A du CGI, spécifie :";
  EXPECT_TRUE(a(T::Droits, '0', true, pfu));
  EXPECT_FALSE(a(T::Droits, '0', true, "1 ter"));
  EXPECT_TRUE(a(T::Droits, '0', true, "Article 150-0 D"));
  EXPECT_TRUE(a(T::Droits, '0', false, "1 ter. A."));
  EXPECT_FALSE(a(T::Droits, '0', false, pfu));
  EXPECT_TRUE(a(T::Droits, '1', false, "1 ter. A."));
  EXPECT_TRUE(a(T::Droits, '1', false, "1 quater. A."));
  EXPECT_TRUE(a(T::Droits, '1', false, "1 quater. B."));
  EXPECT_FALSE(a(T::Droits, '1', false, "Article 150-0 D"));
  EXPECT_EQ(TextesLegauxCession(T::Droits, '2', true).size(),
            TextesLegauxCession(T::Droits, '2', false).size());
  EXPECT_TRUE(a(T::Droits, '2', false, "Article 150-0 D ter"));
  EXPECT_TRUE(TextesLegauxCession(T::Droits, '3', false).empty());
  EXPECT_TRUE(a(T::Fonds, '1', false, "L'application de l'article 238 quindecies"));
  EXPECT_TRUE(a(T::Fonds, '2', false, "L'application de l'article 150-0 D ter"));
  EXPECT_TRUE(TextesLegauxCession(T::Aucun, '0', false).empty());
}

// The third a year held beyond the fifth (art. 150-0 D bis, the holding
// counted from 2006, so first of use in 2012) was abolished before that:
// the sales made from 1 January 2011 come under the deferral on
// reinvestment that replaced it. A business sale dated 2010 still quotes
// it; one dated 2011 or 2025 does not, and the other regimes keep their
// texts.
TEST(SaleLegalTexts, TheAllowanceOfAThirdAYearIsQuotedOnlyBefore2011) {
  struct Cas {
    const char* date;
    size_t regime0;
  };
  const Cas cas[] = {{"20101231", 7}, {"20110101", 0}, {"20250615", 0}};
  const std::string avant = DateSimulation;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.date);
    DateSimulation = c.date;
    const auto t = TextesLegauxCession(TextesCession::Fonds, '0', false);
    ASSERT_EQ(t.size(), c.regime0);
    if (!t.empty()) {
      EXPECT_EQ(std::string(t[0].texte).rfind("Les gains nets retirés", 0), 0u);
    }
    EXPECT_FALSE(TextesLegauxCession(TextesCession::Fonds, '1', false).empty());
    EXPECT_FALSE(TextesLegauxCession(TextesCession::Fonds, '2', false).empty());
  }
  DateSimulation = avant;
}

// The art. 238 quindecies note states the thresholds of the study's date:
// 300 000 and 500 000 euros (exempt share over 200 000) up to the transfers
// of 2020, 500 000 and 1 000 000 (over 500 000) from 1 January 2021.
TEST(SaleLegalTexts, TheExemptionNoteFollowsTheThresholdsOfTheStudysDate) {
  struct Cas {
    const char* date;
    const char* entier;   // wholly exempt up to
    const char* partiel;  // the partial band and its denominator
  };
  const Cas cas[] = {
      {"20201231", "égale à 300 000 euros", "entre 500 000 euros et la valeur vénale"},
      {"20210101", "égale à 500 000 euros", "entre 1 000 000 euros et la valeur vénale"},
      {"20250101", "égale à 500 000 euros", "la somme de 500 000 euros."},
  };
  const std::string avant = DateSimulation;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.date);
    DateSimulation = c.date;
    const std::vector<ParagrapheCession> note = NoteExonerationCession('1');
    ASSERT_EQ(note.size(), 4u);
    EXPECT_NE(std::string(note[1].texte).find(c.entier), std::string::npos)
        << note[1].texte;
    EXPECT_NE(std::string(note[2].texte).find(c.partiel), std::string::npos)
        << note[2].texte;
  }
  DateSimulation = avant;
}

}  // namespace
}  // namespace velmora
