// The five real-estate study reports of the older layout: their drivers
// (chapters, pages and the comparison's number), the parameters chapters
// (labels by regime, years of the works and earlier deficits, the flows'
// totals), the loans (narrow and wide tables, notes, releases, insurance,
// backing clause, continuation page), and golden pages printed from the
// producers' dumps.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/database/current_dossier.h"
#include "foundation/household/client_detail.h"
#include "foundation/settings/edition.h"
#include "foundation/text/wording.h"
#include "reports/common/older_frame.h"
#include "reports/current/realestate/register.h"
#include "reports/older/realestate/furnished_rental_np_report.h"
#include "reports/older/realestate/furnished_rental_report.h"
#include "reports/older/realestate/old_rental_investment_report.h"
#include "reports/older/realestate/register.h"
#include "reports/older/realestate/rental_investment_reports.h"
#include "reports/support/report_harness.h"
#include "reports/older/realestate/older_realestate_fixture.h"

namespace velmora {
namespace {

// One job row of the open dossier: code, numbers, then its cells.
std::string RangeeJob(const char* code, int n1, int n2, const std::string& cellules) {
  return "  " + std::string(code) + " " + std::to_string(n1) + " " + std::to_string(n2) +
         " | DU0000011," + cellules + "\n";
}

// A result chapter's stand-in: its title on its own page, over one line
// when it says something.
void ChapitreFactice(LayoutReport& r, const char* titre, bool ditQuelqueChose) {
  Tsimpression s(&r);
  r.OuvreChapitre(s, std::string("TEST ; ") + titre + " ;DIVUVA");
  if (ditQuelqueChose) r.EcritTexte("Ligne du chapitre");
  r.FermeChapitre();
}

// A study with stand-ins for the result chapters of the given fields.
template <class Base, bool DitQuelqueChose = false>
class AvecResultats : public Base {
 public:
  using Base::Base;

  std::function<void()> CorpsChapitre(int champ) override {
    const char* titre = champ == 4 ? "Flux" : champ == 5 ? "Imposition" : "Comparatif";
    if (champ != 4 && champ != 5 && champ != 8) return {};
    return [this, titre] { ChapitreFactice(*this, titre, DitQuelqueChose); };
  }
};

class OlderRealEstateStudies : public testing::OlderRealEstateFixture {
 protected:
  template <class Rapport>
  std::unique_ptr<Rapport> Etude(const std::string& code, const std::string& lignes,
                                 const std::string& flags) {
    Recommence();
    Charge(testing::kFoyerDupont);
    if (!lignes.empty()) Charge("rows\n" + lignes);
    auto r = std::make_unique<Rapport>(code, testing::kCleRapport, "DU000001", &signets, &riche,
                                       &rtf, &canevas);
    r->Imprime(flags);
    return r;
  }

  // The value of each parameter line, by its label.
  std::vector<std::string> Parametre(const std::string& libelle) const {
    std::vector<std::string> r;
    for (const auto& x : trace.rangees)
      if (x.descripteur.rfind("LB/", 0) == 0 && x.cellules.size() >= 3 &&
          x.cellules[0] == libelle)
        r.push_back(x.cellules[2]);
    return r;
  }
  std::vector<std::string> Elements(const std::string& motCle) const {
    std::vector<std::string> r;
    for (const std::string& e : trace.elements)
      if (e.rfind(motCle + "|", 0) == 0) r.push_back(e.substr(motCle.size() + 1));
    return r;
  }
  size_t Signets(const std::string& texte) const {
    return static_cast<size_t>(std::count(signets.begin(), signets.end(), texte));
  }
};

const char kComparaison[] = "  IWEVOL2VLIB 1 0 | DU0000011,2025,1000\n";

TEST_F(OlderRealEstateStudies, RentalDriverPrintsTheChosenChaptersAndNumbersTheComparison) {
  const std::string parametres = RangeeJob("IWVELMORPARA", 1, 0, "Pinel Lyon");
  auto r = Etude<AvecResultats<Timp_SimAcquisImmoNv>>("IMPVELMOR", parametres,
                                                      "IMPVELMOR,1,N,O,N,N,N,N,N");
  EXPECT_TRUE(Elements("INTERCALAIRE").empty());
  EXPECT_EQ(signets.front(), "IMP_Simulation immobilière");
  EXPECT_EQ(Signets("Paramètres de l'étude;IMPVELMOR;2"), 1u);
  EXPECT_EQ(canevas.Pages().size(), 1u);
  EXPECT_EQ(r->NumeroChapitreComparatif, 7);

  // Field 8 missing: the divider leaves the comparison out, the driver
  // prints it.
  r = Etude<AvecResultats<Timp_SimAcquisImmoNv>>("IMPVELMOR", parametres + kComparaison,
                                                 "IMPVELMOR,1,O,O,O,O,O,O");
  ASSERT_EQ(Elements("INTERCALAIRE").size(), 1u);
  EXPECT_EQ(Elements("INTERCALAIRE")[0],
            "DIVUVA; SIMULATION IMMOBILIERE ;Jean DUPONT;Paramètres de l'étude;Evolution des flux "
            "fiscaux;Evolution de la fiscalité;Evolution de la trésorerie;Bilan de l'étude;");
  EXPECT_EQ(Elements("Titre").back(), "TEST ; Comparatif ;DIVUVA");
  EXPECT_EQ(r->NumeroChapitreComparatif, 8);

  // Field 8 "N", or no comparison rows: no comparison, number 7.
  for (const auto& [lignes, flags] :
       {std::pair<std::string, const char*>{parametres + kComparaison, "IMPVELMOR,1,N,N,N,N,N,N,N"},
        {parametres, "IMPVELMOR,1,N,N,N,N,N,N,O"}}) {
    r = Etude<AvecResultats<Timp_SimAcquisImmoNv>>("IMPVELMOR", lignes, flags);
    EXPECT_EQ(r->NumeroChapitreComparatif, 7) << flags;
    EXPECT_TRUE(Elements("Titre").empty()) << flags;
  }
}

TEST_F(OlderRealEstateStudies, PropertyIncomeVariantOpensTaxFlowsLandscapeAndTaxationPortrait) {
  Etude<AvecResultats<Timp_SimAcquisImmoRF, true>>(
      "IMPVELMORRF", RangeeJob("IWVELMORPARA", 1, 0, "RF"), "IMPVELMORRF,1,O,O,O,O");
  const auto& pages = canevas.Pages();
  // Divider, parameters, tax flows, taxation.
  ASSERT_EQ(pages.size(), 4u);
  EXPECT_FALSE(pages[1].landscape);
  EXPECT_TRUE(pages[2].landscape);
  EXPECT_FALSE(pages[3].landscape);
  EXPECT_NE(rtf.Document().find("\\lndscpsxn"), std::string::npos);
  EXPECT_FALSE(canevas.Landscape());
  EXPECT_EQ(Elements("Titre").back(), "TEST ; Imposition ;DIVUVA");
  // Over nothing, both chapters are left out of the pages and the Word text
  // alike; the pages end portrait.
  Etude<AvecResultats<Timp_SimAcquisImmoRF>>("IMPVELMORRF", RangeeJob("IWVELMORPARA", 1, 0, "RF"),
                                             "IMPVELMORRF,1,O,O,O,O");
  EXPECT_EQ(canevas.Pages().size(), 2u);
  EXPECT_EQ(rtf.Document().find("\\lndscpsxn"), std::string::npos);
  EXPECT_FALSE(canevas.Landscape());
}

TEST_F(OlderRealEstateStudies, FurnishedComparisonNeedsItsRows) {
  const std::string p = RangeeJob("IWSIMLMPPARA", 1, 0, "LMP Annecy");
  Etude<AvecResultats<Timp_SimLmp>>("IMPSIMLMP", p, "IMPSIMLMP,1,N,N,N,N,N,N,O");
  EXPECT_TRUE(Elements("Titre").empty());
  Etude<AvecResultats<Timp_SimLmp>>("IMPSIMLMP", p + kComparaison, "IMPSIMLMP,1,O,N,N,N,N,N,O");
  ASSERT_EQ(Elements("INTERCALAIRE").size(), 1u);
  // The comparison has no line on the divider.
  EXPECT_EQ(Elements("INTERCALAIRE")[0], "DIVUVA; SIMULATION LOUEUR EN MEUBLE ;Jean DUPONT;");
  // The divider; the comparison's page, its figures blank, says nothing.
  EXPECT_EQ(canevas.Pages().size(), 1u);
}

// Parameter rows of a rental study: regime "B", works from a March
// acquisition, ten deficits of a study starting in 2025, one forecast year.
std::string ParametresLocatifs(const char* regime, const char* acquisition) {
  std::string r = RangeeJob("IWVELMORPARA", 1, 0, "Etude Lyon") +
                  RangeeJob("IWVELMORPARA", 2, 0, std::string(regime) + ",Démembrement de propriété") +
                  RangeeJob("IWVELMORPARA", 5, 0, "15") + RangeeJob("IWVELMORPARA", 20, 0, "15") +
                  RangeeJob("IWVELMORPARA", 6, 0, acquisition) +
                  RangeeJob("IWVELMORPARA", 10, 0, "150000") +
                  RangeeJob("IWVELMORPARA", 13, 0, "250000") +
                  RangeeJob("IWVELMORPARA", 21, 0, "90000");
  return r;
}

TEST_F(OlderRealEstateStudies, RentalParametersByRegime) {
  struct Cas {
    const char* regime;
    const char* acquisition;
    const char* globale;
    bool demembrement;
  };
  const Cas cas[] = {
      {"B", "Valeur de la nue propriété", "Valeur de la pleine propriété", true},
      {"U", "Valeur d'acquisition", "Valeur globale du bien", false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.regime);
    Etude<Timp_SimAcquisImmoNv>("IMPVELMOR", ParametresLocatifs(c.regime, "20150301"),
                                "IMPVELMOR,1,N,O");
    std::vector<std::string> libelles;
    for (const auto& x : Cellules("LB/55,5,100/g,c,g")) libelles.push_back(x[0]);
    std::vector<std::string> attendu = {"Désignation de l'étude", "Type de simulation",
                                        "Durée de l'étude"};
    if (c.demembrement) attendu.push_back("Durée du démembrement");
    attendu.insert(attendu.end(), {"Date d'acquisition", c.acquisition, c.globale});
    if (c.demembrement) attendu.push_back("Assiette du patrimoine taxable à l'IFI");
    EXPECT_EQ(libelles, attendu);
    EXPECT_EQ(Parametre(c.acquisition), (std::vector<std::string>{" 150 000 euros"}));
    EXPECT_EQ(Parametre("Date d'acquisition"), (std::vector<std::string>{" 01/03/2015"}));
  }
}

TEST_F(OlderRealEstateStudies, WorksDeficitsAndFlowsYears) {
  std::string lignes = ParametresLocatifs("U", "20250301");
  const char* travaux[] = {"0", "5000", "0", "3000"};
  for (int k = 0; k < 4; ++k) lignes += RangeeJob("IWVELMORTRAV", k + 1, 0, travaux[k]);
  for (int k = 1; k <= 10; ++k)
    lignes += RangeeJob("IWVELMORDFON", k, 0, k == 1 ? "1200" : k == 4 ? "800" : "0");
  lignes += RangeeJob("IWVELMORFLUX", 1, 0, "12000,800,1500,2000");
  Etude<Timp_SimAcquisImmoNv>("IMPVELMOR", lignes, "IMPVELMOR,1,N,O");
  const std::string w = "20,20/c,d";
  // Works from the acquisition year; deficits back from the year before it.
  EXPECT_EQ(Cellules("L1/" + w), (std::vector<std::vector<std::string>>{{"2026", "5 000"},
                                                                         {"2024", "1 200"}}));
  EXPECT_EQ(Cellules("L2/" + w), (std::vector<std::vector<std::string>>{{"2028", "3 000"},
                                                                         {"2021", "800"}}));
  EXPECT_EQ(Cellules("FMG/" + w),
            (std::vector<std::vector<std::string>>{{" ", "8 000"}, {" ", " "}}));
  const std::string f = "20,25,25,25,25,25/c,d,d,d,d,d";
  EXPECT_EQ(Cellules("L1/" + f), (std::vector<std::vector<std::string>>{
                                     {"2025", "12 000", "800", "1 500", "2 000", "7 700"}}));
  EXPECT_EQ(Cellules("FMG/" + f), (std::vector<std::vector<std::string>>{
                                      {" ", "12 000", "800", "1 500", "2 000", "7 700"}}));
  EXPECT_EQ(Elements("MONTANT"), (std::vector<std::string>{"145;"}));
  EcritPdf("older_study_works_deficits");
}

// The right column of the two-column layout: the works' cells start right
// of it.
TEST_F(OlderRealEstateStudies, WorksAloneStandInTheRightColumn) {
  const auto xTravaux = [this] {
    for (const auto& item : canevas.Pages().at(0).items)
      if (item.kind == CanvasItem::Kind::Text && item.text == "Travaux") return item.x;
    return -1.0;
  };
  std::string lignes = ParametresLocatifs("U", "20150301") + RangeeJob("IWVELMORTRAV", 1, 0, "5000");
  Etude<Timp_SimAcquisImmoNv>("IMPVELMOR", lignes, "IMPVELMOR,1,N,O");
  // Centred in the column from 130 mm (10 mm margin + 120) to 200 mm.
  EXPECT_GT(xTravaux(), 130);
  lignes += RangeeJob("IWVELMORDFON", 1, 0, "700");
  Etude<Timp_SimAcquisImmoNv>("IMPVELMOR", lignes, "IMPVELMOR,1,N,O");
  // Left column from 10 to 90 mm.
  EXPECT_LT(xTravaux(), 90);
  EXPECT_GT(xTravaux(), 10);
}

// A loan of 200 000 with its schedule rows, payments into a backing
// contract of `versements` in all, and the releases given.
std::string EmpruntLocatif(int numero, int versements, const std::vector<int>& parts,
                           const std::string& adossement = "0,0", const char* assurance = "0") {
  std::string r = RangeeJob("IWVELMOREMPR", numero, 0,
                            "emprunt amortissable,20240401,200000,240,3.25,Vie Plus,0,2.5," +
                                adossement + ",0,0,0,N,1");
  for (int k = 1; k <= 2; ++k)
    r += RangeeJob("IWVELMOREMPR", numero, k,
                   std::to_string(2023 + k) + ",3000,5000,190000," +
                       std::to_string(k == 1 ? versements / 2 : versements - versements / 2) +
                       ",0,0," + assurance);
  for (size_t k = 0; k < parts.size(); ++k)
    r += RangeeJob("IWVELMORDEBL", numero, static_cast<int>(k) + 1,
                   "2024040" + std::to_string(k + 1) + "," + std::to_string(parts[k]));
  return r;
}

TEST_F(OlderRealEstateStudies, LoanTableWidthsAndNotes) {
  struct Cas {
    int versements;
    bool foncier;
    const char* corps;
    const char* note;
  };
  const Cas cas[] = {
      {500, false, "30,30,30,30/c,d,d,d", "120;"},
      {501, false, "25,25,25,25,25,25,25/c,d,d,d,d,d,d", "175;"},
      {500, true, "30,30,30,30,30/c,d,d,d,d", "150;"},
      {501, true, "24,24,24,24,24,24,23,23/c,d,d,d,d,d,d,d", "190;"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.corps);
    const std::string lignes = EmpruntLocatif(1, c.versements, {100});
    if (c.foncier)
      Etude<Timp_SimAcquisImmoRF>("IMPVELMORRF", lignes, "IMPVELMORRF,1,N,O");
    else
      Etude<Timp_SimAcquisImmoNv>("IMPVELMOR", lignes, "IMPVELMOR,1,N,O");
    EXPECT_EQ(Cellules(std::string("L1/") + c.corps).size(), 1u);
    EXPECT_EQ(Elements("MONTANT"), (std::vector<std::string>{c.note}));
    const bool large = c.versements > 500;
    bool adossement = false;
    for (const auto& x : trace.rangees)
      adossement |= std::find(x.cellules.begin(), x.cellules.end(), "Adossement") != x.cellules.end();
    EXPECT_EQ(adossement, large);
  }
  // Where the notes end on a 190 mm writing width.
  EXPECT_EQ(PositionNoteAncienne(120, 190), 155);
  EXPECT_EQ(PositionNoteAncienne(175, 190), 182);
  EXPECT_EQ(PositionNoteAncienne(150, 190), 170);
  EXPECT_EQ(PositionNoteAncienne(190, 190), 190);
}

TEST_F(OlderRealEstateStudies, LoanReleases) {
  Etude<Timp_SimAcquisImmoNv>("IMPVELMOR", EmpruntLocatif(1, 0, {50, 30, 20}), "IMPVELMOR,1,N,O");
  EXPECT_TRUE(ContientTexteJoint("L'emprunt est débloqué de la manière suivante :"));
  for (const char* l : {"- déblocage n° 1  le 01/04/2024 pour 100 000 €  (50 %)",
                        "- déblocage n° 2  le 02/04/2024 pour 60 000 €  (30 %)",
                        "- déblocage n° 3  le 03/04/2024 pour 40 000 €  (20 %)"})
    EXPECT_TRUE(ContientTexteJoint(l)) << l;
  Etude<Timp_SimAcquisImmoNv>("IMPVELMOR", EmpruntLocatif(1, 0, {100}), "IMPVELMOR,1,N,O");
  EXPECT_TRUE(ContientTexteJoint("L'emprunt est débloqué en totalité le 01/04/2024"));
  Etude<Timp_SimAcquisImmoNv>("IMPVELMOR", EmpruntLocatif(1, 0, {}), "IMPVELMOR,1,N,O");
  EXPECT_TRUE(ContientTexteJoint("L'emprunt est débloqué de la manière suivante :"));
  EXPECT_FALSE(ContientTexteJoint("déblocage n°"));
}

TEST_F(OlderRealEstateStudies, InsuranceTotalsRestartForEachLoan) {
  Etude<Timp_SimAcquisImmoRF>("IMPVELMORRF",
                              EmpruntLocatif(1, 0, {100}, "0,0", "1500") +
                                  EmpruntLocatif(2, 0, {100}, "0,0", "0"),
                              "IMPVELMORRF,1,N,O");
  const auto totaux = Cellules("FMG/30,30,30,30,30/c,d,d,d,d");
  ASSERT_EQ(totaux.size(), 2u);
  EXPECT_EQ(totaux[0], (std::vector<std::string>{" ", "6 000", "", "3 000", " "}));
  EXPECT_EQ(totaux[1][3], "0");
}

TEST_F(OlderRealEstateStudies, BackingClauseAboveItsThresholds) {
  struct Cas {
    const char* adossement;
    bool clause;
  };
  for (const Cas& c : {Cas{"100,10", false}, Cas{"101,10", true}, Cas{"100,11", true}}) {
    Etude<Timp_SimAcquisImmoNv>("IMPVELMOR", EmpruntLocatif(1, 0, {100}, c.adossement),
                                "IMPVELMOR,1,N,O");
    EXPECT_EQ(ContientTexteJoint("un adossement est prévu sous la forme d'un contrat à Vie Plus"),
              c.clause)
        << c.adossement;
  }
}

TEST_F(OlderRealEstateStudies, FinancingLowOnThePageContinuesOnANewOne) {
  // Nine forecast years push the loan below 170 mm.
  std::string lignes = RangeeJob("IWVELMORPARA", 6, 0, "20240101");
  for (int k = 1; k <= 9; ++k) lignes += RangeeJob("IWVELMORFLUX", k, 0, "9000,0,900,1200");
  Etude<Timp_SimAcquisImmoNv>("IMPVELMOR", lignes + EmpruntLocatif(1, 0, {100}),
                              "IMPVELMOR,1,N,O");
  EXPECT_EQ(Elements("Titre").size(), 2u);
  EXPECT_EQ(Signets("Paramètres de l'étude;IMPVELMOR;2"), 2u);
  EXPECT_EQ(canevas.Pages().size(), 2u);
}

TEST_F(OlderRealEstateStudies, OldestStudyDatesValuesAndTaxationWithoutPageBreak) {
  struct Cas {
    const char* date;
    const char* texte;
  };
  for (const Cas& c : {Cas{"20150101", "2015"}, Cas{"20150315", " 15-03-2015"},
                       Cas{"20150305", " 5-03-2015"}}) {
    Etude<Timp_SimAcquisImmo>("IMPVELMIR", RangeeJob("IWVELMIRPARA", 6, 0, c.date),
                              "IMPVELMIR,1,N,O");
    EXPECT_EQ(Parametre("Date d'acquisition"), (std::vector<std::string>{c.texte}));
  }
  const std::string lignes = RangeeJob("IWVELMIRPARA", 6, 0, "20150315") +
                             RangeeJob("IWVELMIRPARA", 10, 0, "120000") +
                             RangeeJob("IWVELMIRPARA", 12, 0, "30000") +
                             RangeeJob("IWVELMIRFLUX", 1, 0, "9000,0,900,1200") +
                             RangeeJob("IWVELMIRFISC", 1, 0, "2.5,41000,0,0,1200,0,0,0,0");
  Etude<Timp_SimAcquisImmo>("IMPVELMIR", lignes, "IMPVELMIR,1,N,O");
  EXPECT_EQ(Parametre("Valeur d'acquisition"),
            (std::vector<std::string>{" 120 000 euros", "  30 000 euros"}));
  EXPECT_EQ(canevas.Pages().size(), 1u);
  EXPECT_EQ(Cellules("L1/15,15,18,18,18,18,18,18,18,18/c,d,d,d,d,d,d,d,d,d")[0][1], "2,5");
}

TEST_F(OlderRealEstateStudies, FurnishedYearsAndThreeLoanSentences) {
  std::string lignes = RangeeJob("IWSIMLMPPARA", 6, 0, "20200901") +
                       RangeeJob("IWSIMLMPFLUX", 1, 0, "9000,2000") +
                       RangeeJob("IWSIMLMPFISC", 1, 0, "2,41000,0,0,1200,0,0,0,0");
  for (int k = 1; k <= 4; ++k)
    lignes += RangeeJob("IWSIMLMPEMPR", k, 0,
                        "emprunt " + std::to_string(k) + ",20200901,100000,20,1.5,,0,0,0,0,0,0");
  Etude<Timp_SimLmp>("IMPSIMLMP", lignes, "IMPSIMLMP,1,N,O");
  EXPECT_TRUE(Parametre("Date d'achèvement des travaux").empty());
  EXPECT_EQ(Cellules("L1/20,25,25,25/c,d,d,d")[0][0], "2020");
  EXPECT_EQ(Cellules("L1/15,15,18,18,18,18,18,18,18,18/c,d,d,d,d,d,d,d,d,d")[0][0], "2020");
  EXPECT_TRUE(ContientTexteJoint("Un emprunt 3 d'un montant de"));
  EXPECT_FALSE(ContientTexteJoint("Un emprunt 4 d'un montant de"));
  // The current taxation on a page of its own.
  EXPECT_EQ(canevas.Pages().size(), 2u);
}

TEST_F(OlderRealEstateStudies, NonProfessionalFurnishedParameters) {
  std::string lignes = RangeeJob("IWSIMNLMPPAR", 2, 0, "B,x,avec récupération de la TVA") +
                       RangeeJob("IWSIMNLMPPAR", 5, 0, "12") +
                       RangeeJob("IWSIMNLMPPAR", 6, 0, "20200901") +
                       RangeeJob("IWSIMNLMPPAR", 22, 0, "180000,25") +
                       RangeeJob("IWSIMNLMPEMP", 1, 0,
                                 "emprunt amortissable,20200901,200000,240,1.5,Vie Plus,0,2,"
                                 "2000,0,0,0,0,o,1");
  Etude<Timp_SimnLmp>("IMPSIMNLMP", lignes, "IMPSIMNLMP,1,N,O");
  EXPECT_EQ(Parametre("Type de simulation"),
            (std::vector<std::string>{" L.M.N.P. avec récupération de la TVA"}));
  // Row 16 missing: the label keeps its trailing blank.
  EXPECT_EQ(Cellules("LB/60,5,25,40/g,c,d,g"),
            (std::vector<std::vector<std::string>>{
                {"Valeur de l'immobilier ", ":", "180 000 €", " amortissable sur 25 an(s)"}}));
  EXPECT_TRUE(ContientTexteJoint(", en unité de compte"));
  // Three pages: basis and flows, financing, taxation; the one whose rows
  // are all missing says nothing and is left out.
  EXPECT_EQ(Signets("Paramètres de l'étude;IMPSIMNLMP;4"), 1u);
  EXPECT_EQ(canevas.Pages().size(), 2u);
}

TEST_F(OlderRealEstateStudies, NonProfessionalYearsComeFromTheJobWithoutItsParameters) {
  auto r = Etude<Timp_SimnLmp>("IMPSIMNLMP",
                               RangeeJob("IWSIMNLMPPAR", 5, 0, "12") +
                                   RangeeJob("IWSIMNLMPPAR", 6, 0, "20200901"),
                               "IMPSIMNLMP,1,N,N,O");
  EXPECT_EQ(r->AnneeDebutSimnLmp, 2020);
  EXPECT_EQ(r->DureeEtudeSimnLmp, 12);
  // A job without its rows starts from nothing, whatever printed before.
  r = Etude<Timp_SimnLmp>("IMPSIMNLMP", "", "IMPSIMNLMP,1,N,N,O");
  EXPECT_EQ(r->AnneeDebutSimnLmp, 0);
  EXPECT_EQ(r->DureeEtudeSimnLmp, 0);
}

TEST_F(OlderRealEstateStudies, TalmoBandRowsAndHeadingAttributes) {
  CodeEdition = "TALMO";
  Etude<Timp_SimAcquisImmoNv>("IMPVELMOR", EmpruntLocatif(1, 0, {100}), "IMPVELMOR,1,N,O");
  EXPECT_EQ(Cellules("TBGC").size(), 1u);
  EXPECT_EQ(Cellules("EFHC/30,30,30,30/c,d,d,d").size(), 1u);
  bool talmo = false;
  for (const auto& x : trace.rangees)
    talmo |= x.descripteur.rfind("(T)(K)(R9C#BLANC#)", 0) == 0;
  EXPECT_TRUE(talmo);
  CodeEdition = "";
  Etude<Timp_SimAcquisImmoNv>("IMPVELMOR", EmpruntLocatif(1, 0, {100}), "IMPVELMOR,1,N,O");
  EXPECT_TRUE(Cellules("TBGC").empty());
}

// Each class on its producer's rows: divider and parameters chapter.
TEST_F(OlderRealEstateStudies, GoldenPagesFromTheProducers) {
  struct Cas {
    const char* dump;
    const char* code;
    const char* golden;
  };
  const Cas cas[] = {
      {"realestate/golden/pinel_study_g52.txt", "IMPVELMOR", "study_velmor"},
      {"realestate/golden/pinel_study_rf.txt", "IMPVELMORRF", "study_velmorrf"},
      {"realestate/golden/oldest_study.txt", "IMPVELMIR", "study_velmir"},
      {"furnished/golden/lmp_bernard.txt", "IMPSIMLMP", "study_simlmp"},
      {"furnished/golden/censi_bouvard_annecy.txt", "IMPSIMNLMP", "study_simnlmp"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.code);
    Recommence();
    Charge(testing::kFoyerDupont);
    ChargeDumpSimulation(c.dump);
    ImprimeParCode(c.code, std::string(c.code) + ",1,O,O", testing::Famille::Ancienne);
    testing::CompareAvecGolden(std::string("tests/reports/older/realestate/golden/") + c.golden + ".pages.txt",
                      Pages());
    EcritPdf(std::string("older_") + c.golden);
  }
}

}  // namespace
}  // namespace velmora
