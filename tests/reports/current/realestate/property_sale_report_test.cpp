// The property-sale study report on a fixture of its rows: MARTIN's let
// flat at Villeurbanne, bought on 1 March 2015 for 400 000 € with 30 000 €
// of costs, sold for 520 000 € (fixtures/property_sale_martin.txt, worked
// by hand: acquisition 400 000 + 7.5 % + 15 % = 490 000, gain 30 000, nine
// years held so 24 % off for the tax and 6.60 % for the levies, 4 332 +
// 4 819 = 9 151 of tax; with the property tax and the 70 000 still owed,
// 439 649 left to reinvest).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/database/current_dossier.h"
#include "foundation/text/wording.h"
#include "reports/current/realestate/property_sale_report.h"
#include "reports/current/realestate/register.h"
#include "reports/current/realestate/property_sale_fixture.h"
#include "wizard/report_classes.h"

namespace velmora {
namespace {

using Lignes = std::vector<std::string>;
using Rangees = std::vector<std::vector<std::string>>;

Lignes LignesVente(const Lignes& sans = {}) { return testing::LignesCessionMartin(sans); }
std::string Client(const std::string& numero, const std::string& naissance) {
  return testing::ClientCessionMartin(numero, naissance);
}

class PropertySaleReport : public testing::RentalStudyHarness {
 protected:
  void SetUp() override {
    testing::RentalStudyHarness::SetUp();
    FixeDevise("euros");
    // MARTIN's dossier: Pierre, born in 1975.
    CodeDossierCourant = "010000011";
    Charge(Client("000001", "19750615"));
  }
  void LanceVente(const std::string& code, const std::string& drapeaux, const Lignes& extra = {},
                  Lignes sans = {}) {
    Recommence();
    for (const std::string& l : extra) sans.push_back(testing::CleDump(l));
    Lignes lignes = LignesVente(sans);
    lignes.push_back("IWTYPIMP|||" + code + ",1," + drapeaux);
    lignes.insert(lignes.end(), extra.begin(), extra.end());
    std::string erreur;
    ASSERT_TRUE(testing::ChargeLignesDump(lignes, &erreur)) << erreur;
    Imprime<Timp_SimCessImmo_V2>(code);
  }
  Lignes Titres() const {
    Lignes r;
    for (const std::string& e : trace.elements)
      if (e.rfind("Titre|", 0) == 0) r.push_back(e.substr(6));
    return r;
  }
  // The divider page's text.
  std::string Intercalaire() const {
    for (const std::string& e : trace.elements)
      if (e.rfind("INTERCALAIRE|", 0) == 0) return e.substr(13);
    return {};
  }
};

constexpr char kDefinition[] = "SIMULATION DE CESSION IMMOBILIERE ; Définition du bien ;DIVUVA";
constexpr char kCalcul[] = "SIMULATION DE CESSION IMMOBILIERE ; Calcul de la plus-value ;DIVUVA";
constexpr char kReinvestissement[] =
    "SIMULATION DE CESSION IMMOBILIERE ; Tableau des réinvestissements ;DIVUVA";
constexpr char kComparatif[] = "SIMULATION DE CESSION IMMOBILIERE ; Comparatif assurance-vie ;DIVUVA";
constexpr char kTitreFluxCession[] = "SIMULATION DE CESSION IMMOBILIERE ; Comparaison des flux ;DIVUVA";

TEST_F(PropertySaleReport, EachPrintCodeRunsItsChapters) {
  struct Cas {
    const char* code;
    Lignes titres;
    std::string intercalaire;
  };
  const Cas cas[] = {
      {"IMPCEIMM1", {kDefinition, kCalcul, kComparatif, kComparatif},
       "Définition du bien;Calcul de la plus-value;Comparatif assurance-vie;"},
      {"IMPCEIMM2", {kDefinition, kCalcul, kReinvestissement},
       "Définition du bien;Calcul de la plus-value;Tableau des réinvestissements;"},
      {"IMPCEIMM3", {kDefinition, kCalcul, kComparatif, kComparatif, kTitreFluxCession},
       "Définition du bien;Calcul de la plus-value;Comparatif assurance-vie;Comparaison des flux;"}};
  for (const Cas& k : cas) {
    LanceVente(k.code, "O,O,O,O");
    EXPECT_EQ(Titres(), k.titres) << k.code;
    const std::string d = Intercalaire();
    EXPECT_EQ(d.substr(0, 42), "DIVUVA;SIMULATION DE CESSION IMMOBILIERE ;") << d;
    EXPECT_EQ(d.substr(d.size() - k.intercalaire.size()), k.intercalaire) << k.code;
    EXPECT_NE(d.find("MARTIN"), std::string::npos) << d;
  }
  // Field 5 off: the property and its gain only.
  LanceVente("IMPCEIMM3", "N,O,O,N");
  EXPECT_EQ(Titres(), (Lignes{kDefinition, kCalcul}));
}

TEST_F(PropertySaleReport, ThePropertysDescriptionStartsWithAnL2RowAndWritesEachValueByItsLabel) {
  LanceVente("IMPCEIMM2", "N,O,N,N");
  ASSERT_GE(trace.rangees.size(), 8u);
  Rangees lignes;
  std::vector<std::string> styles;
  for (const auto& r : trace.rangees)
    if (r.descripteur.rfind("L1/", 0) == 0 || r.descripteur.rfind("L2/", 0) == 0) {
      lignes.push_back(r.cellules);
      styles.push_back(r.descripteur);
    }
  ASSERT_EQ(lignes.size(), 14u);
  EXPECT_EQ(styles[0], "L2/60,50/g,g");
  EXPECT_EQ(styles[1], "L1/110/g");
  EXPECT_EQ(lignes[1], (Lignes{"Bien acquis à titre onéreux le 1er mars 2015 et loué nu depuis."}));
  EXPECT_EQ(lignes[2], (Lignes{"Date de construction", "15/06/1998"}));
  EXPECT_EQ(lignes[4], (Lignes{"Valeur d'acquisition", "400 000 €"}));
  EXPECT_EQ(lignes[10], (Lignes{"Donation faite", "Non"}));
  EXPECT_EQ(lignes[13], (Lignes{"Emprunt en cours", "Oui"}));
}

// The sale's producer names the exemption in the older wording: either
// wording prints its answer in words.
TEST_F(PropertySaleReport, TheExemptionLineReadsEitherWording) {
  struct Cas {
    const char* libelle;
    const char* valeur;
    const char* attendu;
  };
  for (const Cas& c : {Cas{"Bien exonéré d'ISF?", "N", "Non"}, Cas{"Bien exonéré d'ISF?", "O", "Oui"},
                       Cas{"Bien exonéré d'IFI?", "O", "Oui"}}) {
    SCOPED_TRACE(std::string(c.libelle) + c.valeur);
    LanceVente("IMPCEIMM2", "N,O,N,N",
               {std::string("IWCEIMDB|00013||13,") + c.libelle + "," + c.valeur + ","});
    bool vue = false;
    for (const auto& r : trace.rangees)
      if (!r.cellules.empty() && r.cellules[0] == c.libelle) {
        vue = true;
        ASSERT_EQ(r.cellules.size(), 2u);
        EXPECT_EQ(r.cellules[1], c.attendu);
      }
    EXPECT_TRUE(vue);
  }
}

TEST_F(PropertySaleReport, TheGainsThreeTablesChainAndTheTaxTotalPrintsTwice) {
  LanceVente("IMPCEIMM2", "N,N,O,N");
  const Rangees t1 = Bandes("85,65/g,d");
  ASSERT_EQ(t1.size(), 9u);
  EXPECT_EQ(t1[2], (Lignes{"Date d'acquisition", "01/03/2015"}));
  EXPECT_EQ(t1[4], (Lignes{"Application du forfait à la valeur d'acquisition", "Oui"}));
  EXPECT_EQ(t1[8], (Lignes{"Valeur de cession", "520 000 €"}));
  // Tables 2 and 3 share their columns: 8 gain rows, then 5 of the summary.
  const Rangees t23 = Bandes("100,30/g,d");
  ASSERT_EQ(t23.size(), 13u);
  EXPECT_EQ(t23[7], (Lignes{"Prélèvements sociaux", "4 819 €"}));
  EXPECT_EQ(t23[8], (Lignes{"Total impôts de plus-value", "9 151 €"}));
  EXPECT_EQ(t23[12], (Lignes{"Cumul", "80 351 €"}));
  const Rangees totaux = Cellules("FMG/100,30/g,d");
  EXPECT_EQ(totaux, (Rangees{{"Total impôts de plus-value", "9 151 €"},
                             {"Solde net de cession à réinvestir", "439 649 €"}}));
  // The tax total closes table 2 and opens the summary.
  int fois = 0;
  for (const auto& r : trace.rangees) fois += !r.cellules.empty() && r.cellules[0] == "Total impôts de plus-value";
  EXPECT_EQ(fois, 2);
}

TEST_F(PropertySaleReport, AnAllowanceOptionIsWrittenAsTextAndAMissingLabelRunsTheTableOn) {
  LanceVente("IMPCEIMM2", "N,N,O,N", {"IWCEIMMOPV|00012||12,Option abattement exceptionnel,Non retenue"});
  const Rangees t23 = Bandes("100,30/g,d");
  ASSERT_GE(t23.size(), 3u);
  EXPECT_EQ(t23[2], (Lignes{"Option abattement exceptionnel", "Non retenue"}));
  // Without "Valeur de cession" the first table takes every row, and the
  // two others are left with their headings alone, on purpose.
  verifieMiseEnPage = false;
  LanceVente("IMPCEIMM2", "N,N,O,N", {}, {"IWCEIMMOPV|9"});
  EXPECT_EQ(Bandes("85,65/g,d").size(), 22u);
  EXPECT_TRUE(Bandes("100,30/g,d").empty());
}

TEST_F(PropertySaleReport, TheReinvestmentsWithWhatIsAllocatedAndWhatIsLeft) {
  LanceVente("IMPCEIMM2", "N,N,N,O");
  EXPECT_EQ(Bandes("60,60,30/c,c,d"),
            (Rangees{{"Immobilier", "Résidence locative Lyon 8e", "300 000 €"},
                     {"Assurance-vie", "Contrat en unités de compte", "100 000 €"}}));
  EXPECT_EQ(Cellules("FMG/50,70,30/g,c,d"),
            (Rangees{{"", "Montant affecté", "400 000 €"}, {"", "Solde disponible", "39 649 €"}}));
  LanceVente("IMPCEIMM2", "N,N,N,O", {}, {"IWCEIMTD"});
  EXPECT_EQ(Cellules("FMG/50,70,30/g,c,d")[1], (Lignes{"", "Solde disponible", ""}));
}

TEST_F(PropertySaleReport, ALetPropertysYearlyTableHasSevenColumnsWhateverItsKindRow) {
  struct Cas {
    Lignes extra, sans;
    size_t colonnes;
  };
  const Cas cas[] = {{{}, {}, 7},
                     {{"IWCEIMTYP|00001||1"}, {}, 7},
                     {{"IWCEIMTYP|00001||1"}, {"IWCEIMCAV|9"}, 4}};
  for (const Cas& k : cas) {
    LanceVente("IMPCEIMM1", "N,N,N,O", k.extra, k.sans);
    const Rangees b = k.colonnes == 7 ? Bandes("20,20,20,20,20,20,20/c,d,d,d,d,d,d") : Bandes("20,20,20,20/c,d,d,d");
    ASSERT_EQ(b.size(), 10u) << k.colonnes;
    EXPECT_EQ(b[0].size(), k.colonnes);
    EXPECT_EQ(b[0][0], "1");
    EXPECT_EQ(Contient("Hypothèse d'évolution annuelle des loyers"), k.colonnes == 7);
  }
}

TEST_F(PropertySaleReport, TheYieldLineJoinsTheNetRateWhenThereIsOne) {
  LanceVente("IMPCEIMM1", "N,N,N,O");
  EXPECT_TRUE(Contient("3,50 %, soit 2,90 % net de prélèvements sociaux"));
  EXPECT_TRUE(Contient("capitalisés au même taux que l'assurance-vie soit : 2,90 %"));
  EXPECT_TRUE(Contient("Simulation établie pour un contrat libellé en euros."));
  LanceVente("IMPCEIMM1", "N,N,N,O", {"IWCEIMCAV|00004||3.5,0"});
  EXPECT_FALSE(Contient(", soit "));
  EXPECT_TRUE(Contient("capitalisés au même taux que l'assurance-vie soit : 3,50 %"));
}

TEST_F(PropertySaleReport, TheUnitLinkedContractIsReadFromThePropertysOwnRecord) {
  std::string erreur;
  LanceVente("IMPCEIMM1", "N,N,N,O");
  ASSERT_TRUE(testing::ChargeFixtureRapport(R"(
records IMMORAPP
  record
    1 = 010000013
    2 = 02001
    3 = 001
    45 = O
)",
                                            &erreur))
      << erreur;
  Recommence();
  Lignes lignes = LignesVente();
  lignes.push_back("IWTYPIMP|||IMPCEIMM1,1,N,N,N,O");
  ASSERT_TRUE(testing::ChargeLignesDump(lignes, &erreur)) << erreur;
  Imprime<Timp_SimCessImmo_V2>("IMPCEIMM1");
  EXPECT_TRUE(Contient("Simulation établie pour un contrat en unités de compte."));
}

TEST_F(PropertySaleReport, TheInheritanceAdvantageByTheClientsAge) {
  struct Cas {
    const char* naissance;  // the test clock: 7 March 2024
    bool condition;
  };
  Charge(Client("000008", "19540307"));
  Charge(Client("000009", "19540308"));
  for (const Cas& k : {Cas{"19540307", false}, Cas{"19540308", true}}) {
    const std::string dossier = k.condition ? "010000091" : "010000081";
    LanceVente("IMPCEIMM1", "N,N,N,O", {"IWNUMCLI|||" + dossier + ",20250101"});
    EXPECT_EQ(Contient("si les bénéficiaires reçoivent moins de 152 500 €"), k.condition) << k.naissance;
    EXPECT_EQ(Contient("- Exonération totale de droits de succession."), !k.condition) << k.naissance;
  }
}

TEST_F(PropertySaleReport, TheChartHasAPointPerYearOfTheStudyLabelledByItsLastTwoFigures) {
  LanceVente("IMPCEIMM1", "N,N,N,O", {"IWCEIMCAV|00001||12", "IWCEIMTAB|00010||2034,1,2,3,4,5,6"});
  ASSERT_EQ(trace.scripts.size(), 1u);
  const Lignes& s = trace.scripts[0];
  EXPECT_EQ(s.front(), "#PARAMETRES=IMPRIMESANSVOIR=1");
  EXPECT_EQ(s.back(), "FIN=!");
  Lignes etiquettes, bien;
  for (const std::string& l : s) {
    if (l.rfind("#ETIQUETTES=", 0) == 0) etiquettes.push_back(l.substr(12));
    if (l.rfind("#VALEURS=#2 ", 0) == 0) bien.push_back(l.substr(12));
  }
  // Twelve years asked, ten rows: the last two are 0 with no label.
  ASSERT_EQ(etiquettes.size(), 12u);
  EXPECT_EQ((Lignes{etiquettes[0], etiquettes[8], etiquettes[9], etiquettes[10]}),
            (Lignes{"1", "9", "34", ""}));
  EXPECT_EQ((Lignes{bien[0], bien[9], bien[11]}), (Lignes{"534800", "5", "0"}));
}

TEST_F(PropertySaleReport, TheFlowComparisonListsTheContractsYears) {
  LanceVente("IMPCEIMM3", "N,N,N,O");
  const Rangees b = Bandes("13,10,17,17,17,17,17,17,17,17/c,c,d,c,c,c,d,d,d,d");
  ASSERT_EQ(b.size(), 10u);
  EXPECT_EQ(b[0], (Lignes{"1", "49", "439 649", "2,00", "3,50", "2,90", "7 350", "7 000", "436 351", "527 800"}));
  EXPECT_EQ(Cellules("FMG/23,17,51,17,17,17,17/c,d,c,d,d,d,d").size(), 1u);
}

// The fixture's three studies as the wizard prints them, against goldens
// read row by row against the fixture before they were accepted.
TEST_F(PropertySaleReport, Goldens) {
  ReinitialiseClassesImpression();
  RegisterRealEstateReports();
  for (const char* code : {"IMPCEIMM2", "IMPCEIMM3"}) {
    Recommence();
    Lignes lignes = LignesVente();
    lignes.push_back(std::string("IWTYPIMP|||") + code + ",1,O,O,O,O");
    std::string erreur;
    ASSERT_TRUE(testing::ChargeLignesDump(lignes, &erreur)) << erreur;
    EXPECT_EQ(ImprimeParCode(code), "Timp_SimCessImmo_V2");
    const std::string nom = std::string("property_sale_") + (code[8] == '2' ? "reinvested" : "let");
    testing::CompareAvecGolden("tests/reports/current/realestate/golden/" + nom + ".pages.txt", Pages());
    EcritPdf("realestate_" + nom);
  }
  ReinitialiseClassesImpression();
}

}  // namespace
}  // namespace velmora
