// The older property-sale study on MARTIN's rows (the current twin's
// fixture: a let flat sold 520 000, 9 151 of tax on a 30 000 gain, 439 649
// left to reinvest), printed through the wizard's older choice: the
// chapters of each print code, the older tables' widths and values, the
// gain's three chained tables with and without a gain, the chart of every
// year of the study, the inheritance advantage by the client's age, and
// the two kinds of study against their goldens.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "foundation/database/current_dossier.h"
#include "foundation/text/wording.h"
#include "platform/text_encoding.h"
#include "reports/current/realestate/property_sale_fixture.h"
#include "reports/older/business/property_sale_report.h"
#include "reports/older/business/register.h"
#include "wizard/report_classes.h"

namespace velmora {
namespace {

using LignesCIA = std::vector<std::string>;
using RangeesCIA = std::vector<std::vector<std::string>>;

constexpr char kTitreCIA[] = "SIMULATION DE CESSION IMMOBILIERE ; ";

class OlderPropertySale : public testing::RentalStudyHarness {
 protected:
  void SetUp() override {
    testing::RentalStudyHarness::SetUp();
    FixeDevise("euros");
    CodeDossierCourant = "010000011";
    ReinitialiseClassesImpression();
    RegisterOlderBusinessReports();
    // MARTIN's dossier: Pierre, born in 1975.
    Charge(testing::ClientCessionMartin("000001", "19750615"));
  }
  void TearDown() override {
    ReinitialiseClassesImpression();
    testing::RentalStudyHarness::TearDown();
  }
  // The fixture with `extra` in place of the rows of the same key and
  // without the keys or codes of `sans`, printed in the older layout;
  // answers the class the wizard chose.
  std::string Lance(const std::string& code, const std::string& drapeaux,
                    const LignesCIA& extra = {}, LignesCIA sans = {}) {
    Recommence();
    for (const std::string& l : extra) sans.push_back(testing::CleDump(l));
    LignesCIA lignes = testing::LignesCessionMartin(sans);
    lignes.push_back("IWTYPIMP|||" + code + ",1," + drapeaux);
    lignes.insert(lignes.end(), extra.begin(), extra.end());
    std::string erreur;
    EXPECT_TRUE(testing::ChargeLignesDump(lignes, &erreur)) << erreur;
    return ImprimeParCode(code, "", testing::Famille::Ancienne);
  }
  // The chapters' titles, the study's part taken off.
  LignesCIA Chapitres() const {
    LignesCIA r;
    for (const std::string& e : trace.elements)
      if (e.rfind(std::string("Titre|") + kTitreCIA, 0) == 0)
        r.push_back(e.substr(6 + std::string(kTitreCIA).size()));
    return r;
  }
  bool Divider() const {
    for (const std::string& e : trace.elements)
      if (e.rfind("INTERCALAIRE|", 0) == 0) return true;
    return false;
  }
};

TEST_F(OlderPropertySale, EachPrintCodeRunsItsChaptersInOrder) {
  const struct {
    const char* code;
    const char* drapeaux;
    bool intercalaire;
    LignesCIA chapitres;
  } cas[] = {
      {"IMPCEIMM2", "O,O,O,O", true,
       {"Définition du bien ;DIVUVA", "Calcul de la plus-value ;DIVUVA",
        "Tableau des réinvestissements ;DIVUVA"}},
      {"IMPCEIMM1", "O,O,O,O", true,
       {"Définition du bien ;DIVUVA", "Calcul de la plus-value ;DIVUVA",
        "Comparatif assurance-vie ;DIVUVA", "Comparatif assurance-vie ;DIVUVA"}},
      {"IMPCEIMM3", "N,N,N,O", false,
       {"Comparatif assurance-vie ;DIVUVA", "Comparatif assurance-vie ;DIVUVA",
        "Comparaison des flux ;DIVUVA"}},
      {"IMPCEIMM3", "N,O,N,N", false, {"Définition du bien ;DIVUVA"}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::string(c.code) + "," + c.drapeaux);
    EXPECT_EQ(Lance(c.code, c.drapeaux), "Timp_SimCessImmo");
    EXPECT_EQ(Divider(), c.intercalaire);
    EXPECT_EQ(Chapitres(), c.chapitres);
  }
  // The study's top outline entry is written without its divider as well.
  EXPECT_FALSE(signets.empty());
  EXPECT_EQ(signets.front().rfind("IMP_Simulation Immobilière", 0), 0u) << signets.front();
}

TEST_F(OlderPropertySale, ThePropertysLinesByTheProducersLabels) {
  Lance("IMPCEIMM2", "N,O,N,N", {"IWCEIMDB|00013||13,Bien exonéré d'IFI?,X,"});
  const RangeesCIA b = Bandes("60,50/g,g");
  ASSERT_EQ(b.size(), 13u);
  EXPECT_EQ(b[1], (LignesCIA{"Date de construction", "15/06/1998"}));
  EXPECT_EQ(b[9], (LignesCIA{"Donation faite", "Non"}));
  EXPECT_EQ(b[11], (LignesCIA{"Bien exonéré d'IFI?", "Non"}));
  EXPECT_EQ(b[12], (LignesCIA{"Emprunt en cours", "Oui"}));
  // The first line of the table is an "L2" line.
  EXPECT_EQ(Cellules("L2/60,50/g,g").front(), (LignesCIA{"Désignation", "Appartement loué Villeurbanne"}));
}

TEST_F(OlderPropertySale, TheGainsTablesWithAndWithoutAGain) {
  // With a gain: the tax total closes the detail and opens the summary.
  Lance("IMPCEIMM2", "N,N,O,N",
        {"IWCEIMMOPV|00003||3,Abattement de 20 % prévu par l'art 764bis du CGI,1",
         "IWCEIMMOPV|00016||16,Option abattement exceptionnel,OUI"});
  const RangeesCIA t1 = Bandes("75,65/g,d");
  ASSERT_EQ(t1.size(), 9u);
  EXPECT_EQ(t1[2], (LignesCIA{"Abattement de 20 % prévu par l'art 764bis du CGI", "Oui"}));
  EXPECT_EQ(t1[8], (LignesCIA{"Valeur de cession", "520 000 €"}));
  const RangeesCIA t23 = Bandes("70,30/g,d");
  ASSERT_EQ(t23.size(), 13u);
  EXPECT_EQ(t23[6], (LignesCIA{"Option abattement exceptionnel", ""}));
  EXPECT_EQ(t23[8], (LignesCIA{"Total impôts de plus-value", "9 151 €"}));
  EXPECT_EQ(Cellules("FMG/70,30/g,d"), (RangeesCIA{{"Total impôts de plus-value", "9 151 €"},
                                                   {"Solde net de cession à réinvestir", "439 649 €"}}));
  for (const char* h : {"THG/140/c", "THG/100/c"}) EXPECT_FALSE(Cellules(h).empty()) << h;

  // No gain: the detail runs from the row after the sale value to the net
  // balance, its closing row empty, and the summary holds no row.
  verifieMiseEnPage = false;
  Lance("IMPCEIMM2", "N,N,O,N", {},
        {"IWCEIMMOPV|10", "IWCEIMMOPV|11", "IWCEIMMOPV|12", "IWCEIMMOPV|13", "IWCEIMMOPV|14",
         "IWCEIMMOPV|15", "IWCEIMMOPV|16", "IWCEIMMOPV|17", "IWCEIMMOPV|18"});
  const RangeesCIA detail = Bandes("70,30/g,d");
  ASSERT_EQ(detail.size(), 5u);
  EXPECT_EQ(detail.front()[0], "Taxe foncière");
  EXPECT_EQ(detail.back(), (LignesCIA{"Solde net de cession à réinvestir", "439 649 €"}));
  const RangeesCIA fermetures = Cellules("FMG/70,30/g,d");
  ASSERT_EQ(fermetures.size(), 2u);
  for (const auto& f : fermetures) EXPECT_EQ(f, (LignesCIA{" ", " "}));
}

TEST_F(OlderPropertySale, TheComparisonsAmountsNoteSitsAtTheTablesRightEdge) {
  // The note's right end at the centred table's: 10 mm of margin, then half
  // of what the 190 mm of writing leave beside the table, then the table.
  const struct {
    LignesCIA extra, sans;
    size_t colonnes;
    const char* x;
  } cas[] = {{{}, {}, 7, "175.0"}, {{"IWCEIMTYP|00001||1"}, {"IWCEIMCAV|9"}, 4, "145.0"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.colonnes);
    Lance("IMPCEIMM1", "N,N,N,O", c.extra, c.sans);
    const std::string pages = Pages();
    const size_t note = pages.find(Cp1252ToUtf8("| (Montants exprimés en euros)"));
    ASSERT_NE(note, std::string::npos);
    const size_t debut = pages.rfind('\n', note) + 1;
    std::istringstream ligne(pages.substr(debut, note - debut));
    std::string page, x;
    ligne >> page >> x;
    EXPECT_EQ(x, c.x);
    const RangeesCIA annees = c.colonnes == 7 ? Bandes("20,20,20,20,20,20,20/c,d,d,d,d,d,d")
                                              : Bandes("20,20,20,20/c,d,d,d");
    ASSERT_EQ(annees.size(), 10u);
    EXPECT_EQ(annees[0].size(), c.colonnes);
  }
}

TEST_F(OlderPropertySale, TheChartTakesEveryYearOfTheStudy) {
  // 25 years asked, 10 rows written: 25 points, the last 15 at 0 unlabelled.
  Lance("IMPCEIMM1", "N,N,N,O", {"IWCEIMCAV|00001||25"});
  ASSERT_EQ(trace.scripts.size(), 1u);
  LignesCIA etiquettes, assurance;
  for (const std::string& l : trace.scripts[0]) {
    if (l.rfind("#ETIQUETTES=", 0) == 0) etiquettes.push_back(l.substr(12));
    if (l.rfind("#VALEURS=#1 ", 0) == 0) assurance.push_back(l.substr(12));
  }
  ASSERT_EQ(etiquettes.size(), 25u);
  EXPECT_EQ((LignesCIA{etiquettes[0], etiquettes[9], etiquettes[10], etiquettes[24]}),
            (LignesCIA{"1", "10", "", ""}));
  EXPECT_EQ((LignesCIA{assurance[0], assurance[24]}), (LignesCIA{"443351", "0"}));
}

TEST_F(OlderPropertySale, TheInheritanceAdvantageByTheClientsAge) {
  // The test clock is 7 March 2024: 70 on that day, or one day short.
  Charge(testing::ClientCessionMartin("000008", "19540307"));
  Charge(testing::ClientCessionMartin("000009", "19540308"));
  const struct {
    const char* dossier;
    bool septante;
  } cas[] = {{"010000081", true}, {"010000091", false}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.dossier);
    CodeDossierCourant = c.dossier;
    Lance("IMPCEIMM1", "N,N,N,O", {std::string("IWNUMCLI|||") + c.dossier + ",20250101"});
    EXPECT_EQ(Contient("- Exonération totale de droits de succession."), c.septante);
    EXPECT_EQ(Contient("si les bénéficiaires reçoivent moins de 152 500 €"), !c.septante);
  }
}

TEST_F(OlderPropertySale, TheReinvestmentsWithAMissingBalanceRow) {
  Lance("IMPCEIMM2", "N,N,N,O", {}, {"IWCEIMTD"});
  EXPECT_EQ(Bandes("60,60,30/c,c,d").size(), 2u);
  EXPECT_EQ(Cellules("FMG/50,70,30/g,c,d"),
            (RangeesCIA{{"", "Montant affecté", "400 000 €"}, {"", "Solde disponible", ""}}));
}

// Both kinds of study against goldens read row by row against the fixture
// before they were accepted.
TEST_F(OlderPropertySale, Goldens) {
  for (const char* code : {"IMPCEIMM2", "IMPCEIMM3"}) {
    SCOPED_TRACE(code);
    EXPECT_EQ(Lance(code, "O,O,O,O"), "Timp_SimCessImmo");
    const std::string nom =
        std::string("older_property_sale_") + (code[8] == '2' ? "reinvested" : "let");
    testing::CompareAvecGolden("tests/reports/older/business/golden/" + nom + ".pages.txt",
                               Pages());
    EcritPdf("business_" + nom);
  }
}

}  // namespace
}  // namespace velmora
