// The rental-investment study's frame on the demo study's producer rows: the
// options choose the outline, the divider's lines and the chapters' pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/database/current_dossier.h"
#include "foundation/print_jobs/rows/realestate_rows.h"
#include "reports/current/realestate/rental_study_fixture.h"

namespace velmora {
namespace {

class RentalStudyReport : public testing::RentalStudyHarness {
 protected:
  std::string Intercalaire() const {
    for (const std::string& e : trace.elements)
      if (e.rfind("INTERCALAIRE|", 0) == 0) return e.substr(13);
    return {};
  }
};

TEST_F(RentalStudyReport, OptionsChooseTheOutlineAndTheDividersChapters) {
  const std::string debut = "DIVUVA; SIMULATION IMMOBILIERE ;Jean DUPONT;";
  const std::string cinq = "Paramètres de l'étude;Evolution des flux fiscaux;"
                           "Evolution de la fiscalité;Evolution de la trésorerie;Bilan de l'étude;";
  const std::string vie = "IWEVOL2VLIB|00001||010000013,2024,1000";
  const std::vector<std::string> tous = {
      "IMP_Simulation immobilière", "Entête de chapitre...;IMPVELMORRF;1",
      "Paramètres de l'étude;IMPVELMORRF;2", "Evolution des flux fiscaux;IMPVELMORRF;3",
      "Evolution de la fiscalité;IMPVELMORRF;4", "Evolution de la trésorerie ;IMPVELMORRF;5",
      "Bilan de l'étude;IMPVELMORRF;6"};
  const std::string comparatif = "Comparatif avec l'assurance-vie;IMPVELMORRF;7";
  std::vector<std::string> tousEtComparatif = tous;
  tousEtComparatif.push_back(comparatif);
  struct Cas {
    const char* options;
    bool assuranceVie;
    std::vector<std::string> signets;
    std::string intercalaire;
  };
  const Cas cas[] = {
      {"IMPVELMORRF,1,N,O,N,N,N,N,N", true,
       {"IMP_Simulation immobilière", "Paramètres de l'étude;IMPVELMORRF;2"}, ""},
      {"IMPVELMORRF,1,O,O,O,O,O,O,O", false,
       tous,
       debut + cinq},
      {"IMPVELMORRF,1,O,O,O,O,O,O,O", true,
       tousEtComparatif,
       debut + cinq + "Comparatif avec l'assurance-vie;"},
      {"IMPVELMORRF,1,O,O,O,O,O,O,N", true,
       tous,
       debut + cinq},
      // Blanks inside the option text are removed before the split; a
      // comparison field left out still prints the chapter, unnamed on the
      // divider.
      {"IMPVELMORRF, 1, O, N, N, N, N, N", true,
       {"IMP_Simulation immobilière", "Entête de chapitre...;IMPVELMORRF;1", comparatif}, debut},
  };
  for (const Cas& c : cas) {
    Lance(c.options, c.assuranceVie ? std::vector<std::string>{vie} : std::vector<std::string>{});
    // A continuation page repeats the chapter's entry.
    std::vector<std::string> entrees = signets;
    entrees.erase(std::unique(entrees.begin(), entrees.end()), entrees.end());
    EXPECT_EQ(entrees, c.signets) << c.options;
    EXPECT_EQ(Intercalaire(), c.intercalaire) << c.options;
  }
}

TEST_F(RentalStudyReport, ParametersChapterOpensOnTheFirstPageWithoutDivider) {
  Lance("IMPVELMORRF,1,N,O,N,N,N,N,N");
  ASSERT_FALSE(trace.elements.empty());
  EXPECT_EQ(trace.elements.front(),
            "Titre|SIMULATION IMMOBILIERE ; Paramètres de l'étude ;DIVUVA");
  const std::string pages = Pages();
  EXPECT_LT(pages.find(Cp1252ToUtf8("Paramètres de l'étude")), pages.find("== page 2"));
}

TEST_F(RentalStudyReport, ForecastFlowsNetTheChargesYearByYear) {
  // The demo's year 1 with cents: the totals count them (read as whole
  // numbers, "9000.40" would count as nothing).
  Lance("IMPVELMORRF,1,N,O,N,N,N,N,N", {"IWVELMORFLUX|1||010000013,9000.40,0,900,1200.20"});
  const auto bandes = Bandes("20,25,25,25,25,25/c,d,d,d,d,d");
  ASSERT_EQ(bandes.size(), 13u);
  EXPECT_EQ(bandes[0], (std::vector<std::string>{"2024", "9 000", "", "900", "1 200", "6 900"}));
  EXPECT_EQ(bandes[12][0], "2036");
  EXPECT_EQ(bandes[12][5], "6 900");
  const auto totaux = Cellules("FMG/20,25,25,25,25,25/c,d,d,d,d,d");
  ASSERT_EQ(totaux.size(), 1u);
  // 13 x 9 000 + 0.40; 13 x 1 200 + 0.20; 13 x 6 900 + 0.20.
  EXPECT_EQ(totaux[0], (std::vector<std::string>{" ", "117 000", "", "11 700", "15 600", "89 700"}));
}

// The cells are counted from 0 with the dossier code as cell 0; the
// later chapters' descriptions count from 1. One numbering, pinned on the
// demo's acquisition-date row: its date is cell 1 here, "cell 2" there.
TEST_F(RentalStudyReport, CellNumbersStartAtTheDossierCode) {
  Lance("IMPVELMORRF,1,N,N,N,N,N,N,N");
  struct Rapport : Timp_SimAcquisImmoRF_V2 {
    using Timp_SimAcquisImmoRF_V2::Timp_SimAcquisImmoRF_V2;
    ChampsOptions Lit(const std::string& code, int n) { return LitLigne(code, n); }
  } rapport("IMPVELMORRF", testing::kCleRapport, "DU000001", &signets, &riche, &rtf, &canevas);
  const ChampsOptions date = rapport.Lit(kLignesEtudeLocative.Parametres, 6);
  EXPECT_EQ(date[cellules_etude::Dossier], "010000013");
  EXPECT_EQ(date[cellules_etude::Valeur], "20240401");
  const ChampsOptions regime = rapport.Lit(kLignesEtudeLocative.Parametres, 2);
  EXPECT_EQ(regime[cellules_etude::Valeur], "U");
  // A row read after a longer one keeps none of its cells.
  const ChampsOptions suivant = rapport.Lit(kLignesEtudeLocative.Parametres, 1);
  EXPECT_EQ(suivant[cellules_etude::LibelleRegime], "");
  EXPECT_EQ(rapport.Lit(kLignesEtudeLocative.Parametres, 99)[cellules_etude::Dossier], "");
}

// The divider's footer stays empty in every numbering; numbered pages carry
// their running number on a line 5 mm below the folder's name.
TEST_F(RentalStudyReport, FooterModesFollowTheNumbering) {
  struct Cas {
    int type;  // 0 none; 7 numbered throughout (modes 11, 12); 4 pages (21, 22)
    std::vector<std::string> pied;  // the right-hand footer lines of page 2: "y | text"
  };
  const Cas cas[] = {
      {0, {"278.1 | Jean DUPONT"}},
      {7, {"278.1 | Dossier DUPONT", "283.1 |  - 1"}},
      {4, {"278.1 | Page 2/\x01NBPAGE\x01"}},  // the page count is filled in at the end
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.type);
    ReglageNumerotation = {};
    ReglageNumerotation.Type = c.type;
    ReglageNumerotation.Libelle = "Dossier DUPONT";
    Lance("IMPVELMORRF,1,O,O,N,N,N,N,N");
    // The divider page has no footer line at all.
    const std::vector<std::string> intercalaire = LignesPied(1);
    const std::vector<std::string> intercalaireGauche = LignesPied(1, false);
    EXPECT_TRUE(intercalaire.empty()) << intercalaire.front();
    EXPECT_TRUE(intercalaireGauche.empty()) << intercalaireGauche.front();
    const std::vector<std::string> pied = LignesPied(2);
    EXPECT_EQ(pied, c.pied);
  }
  ReglageNumerotation = {};
}

TEST(RealEstateFamily, EveryClassOfTheFamilyHasOneRowOfItsTable) {
  struct Cas {
    const char* classe;
    const char* code;
    const char* pied;
  };
  const Cas cas[] = {{"Timp_SimAcquisImmoNv_V2", "IMPVELMOR", "PIED1"},
                     {"Timp_SimAcquisImmoRF_V2", "IMPVELMORRF", "PIED1"},
                     {"Timp_emp_V2", "IMPEMPR", "PIED2"},
                     {"Timp_AmortiEmp_V2", "IMPEMPR1", "PIED2"},
                     {"Timp_SimAcquisImmo_V2", "IMPVELMIR", "ENTETE1"},
                     {"Timp_SimLmp_V2", "IMPSIMLMP", "ENTETE1"},
                     {"Timp_SimnLmp_V2", "IMPSIMNLMP", "PIED1"},
                     {"Timp_SimnBIC_V2", "IMPSIMNBIC", "PIED1"},
                     {"Timp_SimCessImmo_V2", "IMPCEIMM1", "ENTETE1"}};
  for (const Cas& c : cas) {
    const DescriptionRapportImmobilier* d = DescriptionRapportImmobilierDeClasse(c.classe);
    ASSERT_NE(d, nullptr) << c.classe;
    EXPECT_STREQ(d->codeImpression, c.code);
    EXPECT_STREQ(d->styleDebutPied, c.pied);
  }
  EXPECT_EQ(DescriptionRapportImmobilierDeClasse("Timp_Inconnu"), nullptr);
}

// The property sale's fifth field names other chapters for each print code.
TEST(RealEstateFamily, PropertySaleChaptersFollowThePrintCode) {
  struct Cas {
    const char* code;
    std::vector<std::string> intercalaire;  // the divider's lines, "" for a chapter without one
  };
  const Cas cas[] = {
      {"IMPCEIMM1", {"Définition du bien", "Calcul de la plus-value", "Comparatif assurance-vie", ""}},
      {"IMPCEIMM2", {"Définition du bien", "Calcul de la plus-value", "Tableau des réinvestissements"}},
      {"IMPCEIMM3",
       {"Définition du bien", "Calcul de la plus-value", "Comparatif assurance-vie", "",
        "Comparaison des flux"}},
  };
  const DescriptionRapportImmobilier* d = DescriptionRapportImmobilierDeClasse("Timp_SimCessImmo_V2");
  ASSERT_NE(d, nullptr);
  for (const Cas& c : cas) {
    std::vector<std::string> lignes;
    for (const ChapitreImmobilier& ch : d->chapitres)
      if (ch.ServiCode(c.code)) lignes.push_back(ch.intercalaire);
    EXPECT_EQ(lignes, c.intercalaire) << c.code;
  }
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// The property sale's chapters print for the dossier its job names, and the
// open dossier is back once the study is printed.
TEST_F(RentalStudyReport, PropertySaleWorksForTheDossierItsJobNames) {
  struct Vente : RapportImmobilier {
    using RapportImmobilier::RapportImmobilier;
    std::vector<std::string> vus;
    void ImprimeChapitres(const std::string& flags) override { ImprimeEtude(flags); }

   protected:
    const char* Classe() const override { return "Timp_SimCessImmo_V2"; }
    void ImprimeChapitreImmobilier(const ChapitreImmobilier& c) override {
      vus.push_back(std::to_string(c.champ) + " " + CodeDossierCourant);
      NouvellePageRequise = true;
    }
  };
  Recommence();
  Charge(testing::kFoyerDupont);
  std::string erreur;
  ASSERT_TRUE(testing::ChargeLignesDump(
      {"IWTYPIMP|||IMPCEIMM2,1,N,O,N,O", "IWNUMCLI|||010000013,"}, &erreur))
      << erreur;
  const std::string ouvert = CodeDossierCourant;
  Vente vente("IMPCEIMM2", testing::kCleRapport, "DU000001", &signets, &riche, &rtf, &canevas);
  vente.Imprime("");
  EXPECT_EQ(vente.vus, (std::vector<std::string>{"3 010000013", "5 010000013"}));
  EXPECT_EQ(CodeDossierCourant, ouvert);
  EXPECT_EQ(signets.front(), "IMP_Simulation Immobilière");
  verifieMiseEnPage = false;  // the chapters draw nothing
}

}  // namespace
}  // namespace velmora
