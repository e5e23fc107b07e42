// MARTIN's stored LMNP study (study 001 of the furnished-rental list,
// "IMPSIMNBIC") printed through the wizard with "Anciennes impressions"
// ticked: the producer writes its rows, the older class lays them out, and
// the PDF is read back against those rows.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/scripted_host_support.h"
#include "common/test_files.h"
#include "document/base/print_constants.h"
#include "e2e/printed_study.h"
#include "e2e/sample_dossier_in_process.h"
#include "foundation/text/print_keys.h"
#include "reports/older/cover_savings/register.h"
#include "simulations/furnished/furnished_store.h"
#include "simulations/furnished/register.h"

namespace velmora {
namespace {

const std::string kEtudeLyon = std::string("SIMNLM00") + std::string(8, ' ') + "010000011001";

class OlderFurnishedLettingRun : public testing::MartinEnProcessus {
 protected:
  void SetUp() override {
    MartinEnProcessus::SetUp();
    ReinitialiseSimNBIC();
    RegisterFurnishedProducers();
    RegisterCoverSavingsReports();
    ImpressionsActuelles = false;
  }
  void TearDown() override {
    ImpressionsActuelles = true;
    ReinitialiseSimNBIC();
    MartinEnProcessus::TearDown();
  }
};

TEST_F(OlderFurnishedLettingRun, TheLyonStudyPrintsInTheOlderLayout) {
  const std::string sortie = testing::OutputDir("older_furnished_letting_run");
  const std::string pdf = sortie + "/lyon-lmnp.pdf";
  std::filesystem::remove(pdf);
  testing::DemandeListesDePages(sortie);
  testing::ScriptedHostForTest hote(Exporte(pdf));
  {
    TForm1 f;
    FormeImpression = &f;
    f.LanceImpression("IMPSIMNBIC", kEtudeLyon, CalculeCleImpression(""), "", nullptr);
    FormeImpression = nullptr;
  }
  ASSERT_TRUE(std::filesystem::exists(pdf));
  const std::string texte = TextePdf(pdf);
  // Its rows in the order the chapters print them: the designation and
  // duration, the 150 000 loan at 3.4 % over 240 months released whole,
  // the tax saving, the taxable result and the cash chapters from 2025, the
  // balance's charges of 16 x 1 800 = 28 800 (the 16 tax years let).
  size_t position = 0;
  for (const char* attendu :
       {" SIMULATION LOUEUR EN MEUBLE ", "LMNP résidence étudiante Lyon", "15 ans", "01-04-2025",
        "Flux prévisionnels",
        "Un emprunt amortissable d'un montant de 150 000 € sera souscrit le 01/04/2025, pour une durée de 240 mois",
        "L'emprunt est débloqué en totalité le 01/04/2025", "Tableau d'amortissement de l'emprunt",
        "Economie d'impôt", "2025", "Évolution des flux fiscaux", "2025", "Trésorerie", "2025",
        "Bilan de l'étude", "Charges", "28 800"}) {
    const size_t trouve = texte.find(attendu, position);
    ASSERT_NE(trouve, std::string::npos) << attendu << " after " << position << "\n" << texte;
    position = trouve;
  }
  // The cash chapter of the older layout ends with its table: no summary of
  // the money invested under it.
  EXPECT_EQ(texte.find("Montant total investi"), std::string::npos);
  // The study ran no life-insurance contract: no comparison, nor its line on
  // the divider.
  EXPECT_EQ(texte.find("Comparatif"), std::string::npos);
  // Divider, the parameters on three pages (no earlier BIC: the household
  // lets nothing else), the tax saving with its remarks on a second
  // landscape page, the taxable result, the cash, the balance.
  EXPECT_EQ(testing::TextesDesPages(pdf).size() - 1, 9u);
  testing::VerifieMiseEnPageEtude(pdf + ".pages");
}

}  // namespace
}  // namespace velmora
