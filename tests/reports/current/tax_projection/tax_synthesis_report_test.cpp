// The tax synthesis on the rows its producer writes (those of the producer's
// own tests) and a household of CLIENT, ANNEXE, SUCCRESE and DONATION
// records: the household's sentence, the spouse's advantages, the duty
// tables by order of death, the sections by the dossier's choice, and a
// whole synthesis page by page.
//
// The golden was checked against the job below before it was accepted:
// income tax 4 331, bracket 30.00 %, 1 370 taxed in it, rents 7 000,
// investment income 1 300 then the separating row, social charges 500 at
// 17.20 %; IFI 7 400 at 0.70 %; first-order duties 100 948.88 + 35 000 =
// 135 949 (rounded), second order 0 + 41 014 = 41 014.
#include "reports/current/tax_projection/tax_synthesis_report.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/database/current_dossier.h"
#include "platform/text_encoding.h"
#include "reports/current/tax_projection/tax_synthesis_job.h"
#include "reports/current/tax_projection/trace_cells.h"
#include "reports/support/report_harness.h"

namespace velmora {
namespace {

const char kGoldenSynthese[] = "tests/reports/current/tax_projection/golden/";

using testing::DonationsSynthese;
using testing::FoyerSynthese;
using testing::JobSynthese;
using testing::kIfi;
using testing::kImpotRevenu;
using testing::kSuccession;

class TaxSynthesisReport : public testing::ReportHarness {
 protected:
  // The household facts a case sets stay with it.
  void TearDown() override {
    ReinitialiseEtatMenage();
    testing::ReportHarness::TearDown();
  }
  void SetUp() override {
    testing::ReportHarness::SetUp();
    TraceRapportCourante->paragraphe = [this](const std::string& t) { phrases.push_back(t); };
  }
  void Lance(const std::string& fixture, const std::vector<std::string>& lignes,
             const std::function<void()>& apresOuverture = {}) {
    phrases.clear();
    Charge(std::string(testing::kFoyerDupont) + fixture);
    if (apresOuverture) apresOuverture();
    std::string erreur;
    ASSERT_TRUE(testing::ChargeLignesDump(lignes, &erreur)) << erreur;
    Imprime<Timp_SynthFisc_V2>("IMPSYFI");
  }
  std::vector<std::string> Paragraphes() const {
    std::vector<std::string> r;
    const std::string pages = Pages();
    size_t debut = 0;
    while (debut < pages.size()) {
      const size_t fin = pages.find('\n', debut);
      const std::string ligne = pages.substr(debut, fin - debut);
      const size_t barre = ligne.find(" | ");
      if (barre != std::string::npos) r.push_back(ligne.substr(barre + 3));
      debut = fin == std::string::npos ? pages.size() : fin + 1;
    }
    return r;
  }
  std::vector<std::string> phrases;  // the paragraphs the report traced
  std::vector<std::string> Cellules(const std::string& debut) const {
    return testing::CellulesJointes(trace, debut);
  }
};

TEST_F(TaxSynthesisReport, TheHouseholdsSentence) {
  struct Cas {
    const char* situation;
    const char* attribution;
    const char* partage;
    const char* enfants;  // the row's text; nullptr: no row
    const char* attendu;
  } cas[] = {
      {"M", "O", "34001", "1",
       "Monsieur Jean DUPONT, vous êtes marié sous le régime de la communauté réduite aux "
       "acquêts avec clause d'attribution au dernier vivant., sans clause de partage inégale. "
       "Vous avez un enfant."},
      {"M", "N", "", "3",
       "Monsieur Jean DUPONT, vous êtes marié sous le régime de la communauté réduite aux "
       "acquêts Vous avez 3 enfants."},
      {"M", "N", "34003", "0",
       "Monsieur Jean DUPONT, vous êtes marié sous le régime de la communauté réduite aux "
       "acquêts, avec clause de partage inégale intégral."},
      {"C", "O", "34002", nullptr, "Monsieur Jean DUPONT, vous êtes célibataire."},
  };
  int numero = 2;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.attendu);
    Recommence();
    std::vector<std::string> lignes = JobSynthese(numero, "IMPSYFI,1,N,N,N,O", {});
    if (c.enfants) lignes.push_back(std::string("IWSYNTHFISCE|00001||") + c.enfants);
    Lance(FoyerSynthese(numero, c.situation, c.attribution, c.partage, "NNO"), lignes);
    ++numero;
    ASSERT_FALSE(phrases.empty());
    EXPECT_EQ(phrases.front(), c.attendu);
  }
}

TEST_F(TaxSynthesisReport, TheSpousesAdvantages) {
  struct Cas {
    std::vector<std::pair<std::string, std::string>> dons;
    bool attributionSurvivant;
    std::vector<std::string> phrases;
  } cas[] = {
      {{{"22001", "N"}, {"23001", "O"}},
       false,
       {"Madame Marie DUPONT, vous bénéficiez d'une donation au dernier vivant.",
        "Madame Marie DUPONT, vous bénéficiez aussi d'une convention matrimoniale."}},
      // Categories outside the spouse's advantages print nothing.
      {{{"22999", "N"}, {"26000", "N"}}, false, {}},
      // The survivor takes everything anyway: no sentence at all.
      {{{"22001", "N"}}, true, {}},
  };
  int numero = 2;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.dons.front().first);
    Recommence();
    Lance(FoyerSynthese(numero, "M", "N", "", "NNO") + DonationsSynthese(numero, c.dons),
          JobSynthese(numero, "IMPSYFI,1,N,N,N,O", {}),
          [&] { AttributionSurvivant = c.attributionSurvivant; });
    ++numero;
    // The household's sentence first, then the spouse's.
    ASSERT_FALSE(phrases.empty());
    EXPECT_EQ(std::vector<std::string>(phrases.begin() + 1, phrases.end()), c.phrases);
  }
}

TEST_F(TaxSynthesisReport, DutyTablesByOrderOfDeath) {
  struct Cas {
    const char* nom;
    std::vector<std::string> lignes;
    std::vector<std::string> totaux;
  } cas[] = {
      {"both orders", kSuccession, {" TOTAL : |135 949 €", " TOTAL : |41 014 €"}},
      {"first order only",
       {kSuccession[0], kSuccession[1], kSuccession[2], kSuccession[3], kSuccession[4],
        "IWSYNTHFISC6|00001||0"},
       {" TOTAL : |135 949 €"}},
      // Not married: the single person's table; a missing block prints its
      // heading and closing rows.
      {"single", {"IWSYNTHFISC5|00001||0", "IWSYNTHFISC7|00001||- Décès de DUPONT Jean,12000.5"},
       {" TOTAL : |12 000 €"}},
      {"no rows", {}, {" TOTAL : |"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Recommence();
    Lance(FoyerSynthese(2, "M", "N", "", "NNO"), JobSynthese(2, "IMPSYFI,1,N,N,N,O", {c.lignes}));
    EXPECT_EQ(Cellules("FMG/100,30/c,d"), c.totaux);
  }
}

TEST_F(TaxSynthesisReport, IncomeTaxAndIfiTables) {
  Lance(FoyerSynthese(2, "M", "N", "", "OON"), JobSynthese(2, "IMPSYFI,1,O,O,O,O", {kImpotRevenu, kIfi}));
  EXPECT_EQ(Cellules("L"), (std::vector<std::string>{
                               "Montant de l'impôt||4 331 €",
                               "Tranche Marginale d'Imposition (TMI)|30,00 %",
                               "Revenus taxés dans la TMI||1 370 €",
                               "Montant des revenus fonciers taxables||7 000 €",
                               "Montant des revenus mobiliers taxables||1 300 €",
                               "Montant de CSG CRDS et prélèvements sociaux|17,20 %|500 €",
                               "Montant de l'impôt|7 400 €",
                               "Tranche marginale de taxation (TM)|0,70 %",
                               "Actifs taxés dans la Tranche marginale|700 000 €",
                               "Coût fiscal engendré par les actifs taxés dans TM|4 900 €",
                           }));
  // Rows alternate from the first; the movable-income row is followed by the
  // separating row in the title's layout.
  EXPECT_EQ(trace.rangees[6].descripteur, "L2/85,20,25/g,c,d");
  EXPECT_EQ(trace.rangees[7].descripteur, "L1/85,45/g,c");
  EXPECT_EQ(Cellules("(T)(G100)(AG7)()(RTF_BLANC)/130/c").size(), 1u);
  // The closing rows take the last row's layout.
  EXPECT_EQ(Cellules("FMG/").size(), 2u);
  EXPECT_EQ(trace.RangeesDeStyle("FMG").front().descripteur, "FMG/85,20,25/g,c,d");
}

TEST_F(TaxSynthesisReport, SectionsByTheChoiceAndTheFlags) {
  struct Cas {
    const char* choix;
    const char* flags;
    const char* intercalaire;  // the divider's sections; nullptr: no divider
    std::vector<std::string> titres;  // section headings printed
  } cas[] = {
      {"OOO", "IMPSYFI,1,O,O,O,O",
       "Impôt sur le revenu;Impôt sur la fortune immobilière (IFI);Droits de succession;",
       {"Impôt sur le revenu :", "Impôt sur la fortune immobilière (IFI) :", "Droits de succession :"}},
      // The income-tax section prints on the choice alone; the divider lists
      // only what the flags select.
      {"OON", "IMPSYFI,1,O,N,O,N", "Impôt sur la fortune immobilière (IFI);",
       {"Impôt sur le revenu :", "Impôt sur la fortune immobilière (IFI) :"}},
      {"NNN", "IMPSYFI,1,O,O,O,O", "", {}},
      {"ONN", "IMPSYFI,1,N,N,N,N", nullptr, {}},
  };
  int numero = 2;
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.choix) + " " + c.flags);
    Recommence();
    Lance(FoyerSynthese(numero, "M", "N", "", c.choix),
          JobSynthese(numero, c.flags, {kImpotRevenu, kIfi, kSuccession}));
    ++numero;
    std::string intercalaire;
    bool avecIntercalaire = false;
    for (const std::string& e : trace.elements)
      if (e.rfind("INTERCALAIRE|", 0) == 0) {
        // After the band, the title and the household's name.
        avecIntercalaire = true;
        size_t p = 0;
        for (int k = 0; k < 3; ++k) p = e.find(';', p) + 1;
        intercalaire = e.substr(p);
      }
    EXPECT_EQ(avecIntercalaire, c.intercalaire != nullptr);
    if (c.intercalaire) {
      EXPECT_EQ(intercalaire, c.intercalaire);
    }
    std::vector<std::string> titres;
    for (const std::string& p : Paragraphes())
      if (p.size() > 2 && p.compare(p.size() - 2, 2, " :") == 0) titres.push_back(p);
    std::vector<std::string> attendu;
    for (const std::string& t : c.titres) attendu.push_back(Cp1252ToUtf8(t));
    EXPECT_EQ(titres, attendu);
    EXPECT_EQ(signets.front(), "IMP_Synthèse de la fiscalité ");
  }
}

TEST_F(TaxSynthesisReport, TheJobsHouseholdForTheRunOnly) {
  // The job names household 2: its records are read, then the open
  // dossier's code is back.
  Lance(FoyerSynthese(2, "M", "N", "", "NNO"), JobSynthese(2, "IMPSYFI,1,N,N,N,O", {}));
  EXPECT_EQ(CodeDossierCourant, "DU0000011");
  ASSERT_FALSE(phrases.empty());
  // Household 3 has no records: no chapter choice, no chapter.
  Recommence();
  Lance("", JobSynthese(3, "IMPSYFI,1,N,N,N,O", {}));
  EXPECT_TRUE(phrases.empty());
  // A chapter that throws still gives the open dossier back.
  Recommence();
  std::string erreur;
  ASSERT_TRUE(testing::ChargeLignesDump(JobSynthese(2, "IMPSYFI,1,N,N,N,O", {kSuccession}), &erreur));
  TraceRapport casse;
  casse.element = [](const std::string& motCle, const std::string&) {
    if (motCle == "Titre") throw std::runtime_error("casse");
  };
  TraceRapport* harnais = TraceRapportCourante;
  TraceRapportCourante = &casse;
  EXPECT_THROW(Imprime<Timp_SynthFisc_V2>("IMPSYFI"), std::runtime_error);
  TraceRapportCourante = harnais;
  EXPECT_EQ(CodeDossierCourant, "DU0000011");
  verifieMiseEnPage = false;
}

TEST_F(TaxSynthesisReport, WholeSynthesis) {
  Lance(FoyerSynthese(2, "M", "O", "34001") + DonationsSynthese(2, {{"22001", "N"}}),
        JobSynthese(2, "IMPSYFI,1,O,O,O,O", {kImpotRevenu, kIfi, kSuccession}));
  testing::CompareAvecGolden(std::string(kGoldenSynthese) + "tax_synthesis.pages.txt", Pages());
  EcritPdf("tax_synthesis");
}

}  // namespace
}  // namespace velmora
