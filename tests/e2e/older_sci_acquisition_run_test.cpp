// DURAND's stored SCI study (kind 4, an SCI under corporate tax letting its
// building to her SARL) printed through the wizard with "Anciennes
// impressions" ticked: no menu hands its print code, so the wizard's entry is
// called with "IMPSIMSCI" and the study's key; the producer writes the rows,
// the older class lays them out, and the PDF is read back against those rows.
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
#include "reports/older/cover_savings/sci_acquisition_report.h"
#include "simulations/furnished/property_company_store.h"
#include "simulations/furnished/register.h"

namespace velmora {
namespace {

const std::string kEtudeSCIDurand = std::string("SIMSCI00") + std::string(8, ' ') + "010000021001";

class OlderSCIAcquisitionRun : public testing::MartinEnProcessus {
 protected:
  void SetUp() override {
    MartinEnProcessus::SetUp();
    CodeDossierCourant = "010000021";
    ReinitialiseSimSCI();
    EtudeSCIAncienneCourante = {};
    RegisterFurnishedProducers();
    RegisterCoverSavingsReports();
    ImpressionsActuelles = false;
  }
  void TearDown() override {
    ImpressionsActuelles = true;
    EtudeSCIAncienneCourante = {};
    ReinitialiseSimSCI();
    MartinEnProcessus::TearDown();
  }
};

TEST_F(OlderSCIAcquisitionRun, DurandsStudyPrintsInTheOlderLayout) {
  const std::string sortie = testing::OutputDir("older_sci_acquisition_run");
  const std::string pdf = sortie + "/sci-durand-ancienne.pdf";
  std::filesystem::remove(pdf);
  testing::DemandeListesDePages(sortie);
  testing::ScriptedHostForTest hote(Exporte(pdf));
  {
    TForm1 f;
    FormeImpression = &f;
    f.LanceImpression("IMPSIMSCI", kEtudeSCIDurand, CalculeCleImpression(""), "", nullptr);
    FormeImpression = nullptr;
  }
  ASSERT_TRUE(std::filesystem::exists(pdf));
  const std::string texte = TextePdf(pdf);
  // Her rows in the order the chapters print them: the study's name and
  // kind, its 20 years from 1 July 2025; the 500 000 loan at 3.6 % over
  // 240 months; the SCI's first two results (losses of 857 and 5 110) and
  // its tax, its years ending with 2044, the year of the sale: 15 % of the
  // 1 685.60 of 2038 and of the 2039 to 2044 results, added as printed,
  // 253 + 940 + 1 094 + 1 255 + 1 421 + 1 593 + 1 772 = 8 328;
  // its first year's cash of 3 372 and the chart; the sale's book value of
  // 155 400, the loan still owed at the close of 2044, 20 235, the gain's
  // tax 108 081 (with 2044's 11 810.43 of profit, one reduced band: 15 %
  // x 42 500 + 25 % x 413 910.43 - 1 771.56), the surplus of 491 919
  // + 12 019 - 100 000 put in (the SCI's kept cash pays its shortfalls of
  // 2039 to 2044) - 20 235 = 383 702 (383 702.27 in cents), paid in 2044:
  // the flat tax of 12.8 %, 49 114, and the levies of that year's
  // investment income, 18.6 %, 71 369; her net proceeds 383 702.27 x 68.6 %
  // + 100 000 put in back = 363 220, under the older labels.
  size_t position = 0;
  for (const char* attendu :
       {"SIMULATION SCI", "SCI à l'IS - immeuble loué à la SARL",
        "Acquisition par la SCI (option IS) en pleine propriété", "20 ans", "01/07/2025",
        "Un emprunt amortissable d'un montant de 500 000 € est souscrit le 01/07/2025, pour une durée de 240 mois",
        "Tableau d'amortissement de l'emprunt", "Évolution de la fiscalité de la SCI (IS)", "2025", "-857",
        "-5 110", "8 328", "Évolution de la trésorerie de la SCI (IS)", "3 372", "Evolution du flux de trésorerie",
        "Résultat fiscal pour la société d'exploitation", "Trésorerie pour la société d'exploitation",
        "Cession de l'immeuble au terme", "Valeur Nette Comptable", "155 400 €", "-20 235 €",
        "Solde à distribuer", "383 702 €", "49 114 €", "71 369 €", "Produit net de cession",
        "363 220 €"}) {
    const size_t trouve = texte.find(attendu, position);
    ASSERT_NE(trouve, std::string::npos) << attendu << " after " << position << "\n" << texte;
    position = trouve;
  }
  // The divider names her and lists the kind's sections (as their Part
  // writes them, the capital taking its accent).
  EXPECT_NE(texte.find("Évolution de la fiscalité de la SCI à l'IS"), std::string::npos);
  // The divider, the parameters on two pages (the loan's 21 years on the
  // second), then one page a chapter, the SCI's cash with its chart.
  EXPECT_EQ(testing::InfoPdf(pdf, "Pages"), "8");
  testing::VerifieMiseEnPageEtude(pdf + ".pages");
}

}  // namespace
}  // namespace velmora
