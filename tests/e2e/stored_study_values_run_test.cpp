// The sample's rental study stored with an amount no entry could have made,
// as an archive or a damaged disk would leave it, printed from its list:
// the adviser is told the study and the field, nothing is written, and the
// run's status says the print failed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <string>

#include "common/scratch_folder.h"
#include "e2e/program_run.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/operations.h"
#include "simulations/realestate/rental_study_record.h"

namespace velmora {
namespace {

using testing::ScratchFolder;

// Writes the price of the household's stored study 001 straight into the
// installation's database.
void AbimePrix(const std::string& installation, float prix) {
  ReinitialiseHF();
  HSubstRep("D:\\KORVAN", installation + "/BASE/");
  ASSERT_TRUE(LitEnregistrementExact("PRODUITS", "CLEFPROD", "VELMOR00        010000013001"));
  std::memcpy(TamponHF("PRODUITS") + offsetof(RSimAcquisImmoNv, VALACQ), &prix, 4);
  HModifie("PRODUITS");
  ASSERT_EQ(HErreur(), 0);
  HFerme("");
  ReinitialiseHF();
}

TEST(StoredStudyValuesRun, ARentalStudyWithAnImpossiblePriceIsNotPrinted) {
  struct Cas {
    const char* nom;
    float prix;
    const char* valeur;  // UTF-8, as the transcript has it
  };
  const Cas cas[] = {
      {"NaN", std::nanf(""), "n'est pas un nombre"},
      {"infinity", INFINITY, "est infinie"},
      {"1e20", 1e20f, "(1e+20) est hors des limites"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ScratchFolder install;
    testing::InstalleEchantillon(install.path());
    AbimePrix(install.path(), c.prix);
    EXPECT_EQ(testing::LanceScenario(install.path(), "rental-study.txt"), 1);
    const std::string t = ScratchFolder::Read(install / "transcript.txt");
    EXPECT_NE(t.find(std::string("> ERREUR,L'\xC3\xA9tude d'investissement locatif VELMOR00 "
                                 "010000013001 n'est pas imprim\xC3\xA9" "e : la valeur "
                                 "enregistr\xC3\xA9" "e pour \xC2\xAB prix d'acquisition \xC2\xBB ") +
                     c.valeur + ".\n"),
              std::string::npos)
        << t;
    EXPECT_FALSE(std::filesystem::exists(install / "rental-study.pdf")) << t;
  }
}

}  // namespace
}  // namespace velmora
