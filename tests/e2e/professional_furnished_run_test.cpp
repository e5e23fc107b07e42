// BERNARD's stored professional furnished letting study printed as the suite
// asks for it: no menu, module or wizard list of this program hands its print
// code, so the wizard's entry is called with "IMPSIMLMP" and the study's key,
// the producer writes the rows, the report lays them out, and the study is
// exported as PDF and read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/scripted_host_support.h"
#include "common/test_files.h"
#include "e2e/sample_dossier_in_process.h"
#include "foundation/text/print_keys.h"
#include "simulations/furnished/professional_furnished_record.h"
#include "simulations/furnished/professional_furnished_rows.h"
#include "simulations/furnished/register.h"

namespace velmora {
namespace {

class ProfessionalFurnishedRun : public testing::MartinEnProcessus {
 protected:
  void SetUp() override {
    MartinEnProcessus::SetUp();
    CodeDossierCourant = "010000031";
    RegisterFurnishedProducers();
  }
  void TearDown() override {
    ReinitialiseSimLMP();
    MartinEnProcessus::TearDown();
  }
};

TEST_F(ProfessionalFurnishedRun, BernardsStudyFromItsKeyToThePrintedPdf) {
  const std::string pdf = testing::OutputDir("professional_furnished_run") + "/lmp_bernard.pdf";
  std::filesystem::remove(pdf);
  const std::string cle = std::string(kTypeSimLMP) + std::string(8, ' ') + "010000031001";
  testing::ScriptedHostForTest hote(Exporte(pdf));
  {
    TForm1 f;
    FormeImpression = &f;
    f.LanceImpression("IMPSIMLMP", cle, CalculeCleImpression(""), "", nullptr);
    FormeImpression = nullptr;
  }
  ASSERT_TRUE(std::filesystem::exists(pdf));
  const std::string texte = TextePdf(pdf);
  // The study's name and kind, its loan, the chapters in order, the cost of
  // 23 794 (21 years of rents; the profits from 2018 bear the income tax and the levies on
  // capital income, sample/README.md) and the final value of 404 057. Its
  // 26 000 of receipts, below the household's 120 000 of profits, fit its
  // non-professional kind (CGI art. 155 IV): its first page says nothing of it.
  size_t position = 0;
  for (const char* attendu :
       {"LMNP meublés Lyon 3e", "Loueur Meublé Non Professionnel",
        "Un emprunt amortissable d'un montant de 250 000 €", "Évolution du résultat d'exploitation",
        "Évolution de la fiscalité", "Évolution du budget", "Bilan de l'étude", "23 794 €", "404 057 €"}) {
    const size_t trouve = texte.find(attendu, position);
    ASSERT_NE(trouve, std::string::npos) << attendu << " after " << position << "\n" << texte;
    position = trouve;
  }
  EXPECT_EQ(texte.find("155 IV"), std::string::npos);
}

}  // namespace
}  // namespace velmora
