/*
 * Checks how the files in the DECLARATIONS folder are named, numbered, filed, deleted and carried
 * from one code to another. The fixture's tests drop files into a scratch data folder, call the
 * function under test and look at which names the folder then holds; the contents are not
 * compared. The function finds that folder through the global RepertoireDonnees, so it has to be
 * set before RepertoireDeclarations is called. Returns come in as IMP_ files under a
 * nine-character person code and are filed under its first eight characters.
 */
#include "exchange/declaration_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "calc/dossier_fixture.h"
#include "common/scratch_folder.h"
#include "foundation/database/current_dossier.h"
#include "foundation/settings/session.h"
#include "platform/paths.h"
#include "platform/settings.h"

namespace velmora {
namespace {

using testing::ScratchFolder;

std::set<std::string> Fichiers(const std::string& dossier) {
  std::set<std::string> noms;
  // A folder that does not exist counts as empty; directory_iterator would throw on it.
  if (!std::filesystem::exists(dossier)) return noms;
  for (const auto& e : std::filesystem::directory_iterator(dossier))
    noms.insert(e.path().filename().string());
  return noms;
}

class DeclarationFiles : public testing::DossierTest {
 protected:
  void SetUp() override {
    DossierTest::SetUp();
    RepertoireDonnees = donnees_.path() + "/";
    SituationCouple = 0;
  }
  void TearDown() override {
    // The data folder and the couple's situation are globals that outlive the fixture object, so
    // values left here would reach the next test.
    ReinitialiseSession();
    ReinitialiseEtatMenage();
    DossierTest::TearDown();
  }
  std::string Echange() const { return donnees_.path() + "/DECLARATIONS"; }
  void Depose(const std::string& nom) const { donnees_.Write("DECLARATIONS/" + nom, nom); }

  // gtest builds a new fixture object for each test, so no file passes from one test to the next.
  ScratchFolder donnees_;
};

TEST(CodeClientSur, OnlyAnAdviserNumberAndDigitsMayGoIntoAName) {
  struct Cas {
    const char* code;
    bool personne;
    bool attendu;
  };
  // Without personne the code has eight characters, with it nine, and only the first two may be
  // letters. The literal with \xE9 is cut in two because a hexadecimal escape would otherwise
  // swallow the digits after it.
  const Cas cas[] = {
      {"01000012", false, true},  {"010000121", true, true},  {"AB000012", false, true},
      {"01000012", true, false},  {"0100001", false, false},  {"..000012", false, false},
      {"01/00012", false, false}, {"0100001*", false, false}, {"01\xE9" "00012", false, false},
      {"", false, false},
  };
  for (const Cas& c : cas) EXPECT_EQ(CodeClientSur(c.code, c.personne), c.attendu) << c.code;
}

// A data folder named relative to the program, or none, is the
// installation's, not whatever folder the program is in at the time.
TEST(RepertoireDeclarations, ARelativeDataFolderIsTheInstallations) {
  ScratchFolder installation, ailleurs;
  // The current folder is deliberately not the installation's: a path resolved against it would
  // begin with ailleurs and fail the comparison.
  testing::CurrentFolderSwitch la(ailleurs.path());
  SetInstallFolder(installation.path());
  for (const char* donnees : {"BASE\\", ""}) {
    RepertoireDonnees = donnees;
    // "BASE\\" must come out as installation/BASE/DECLARATIONS/, and the empty setting as
    // installation/DECLARATIONS/.
    const std::string attendu = installation.path() + "/" +
                                (*donnees ? std::string("BASE/") : std::string()) + "DECLARATIONS/";
    EXPECT_EQ(NativePath(RepertoireDeclarations()), attendu) << donnees;
  }
  RepertoireDonnees = ailleurs.path() + "/";
  EXPECT_EQ(NativePath(RepertoireDeclarations()), ailleurs.path() + "/DECLARATIONS/");
  // This test has no fixture to clean up after it, so it puts back both globals itself.
  SetInstallFolder("");
  ReinitialiseSession();
}

// Numbers are shared by all forms of a code: 2042 holds 001 and 2725 holds 002, so the next is 3,
// where looking at 2042 alone would give 2. A code without files starts at 1.
TEST_F(DeclarationFiles, TheNextFilingNumberSkipsEveryFormsNumbers) {
  Depose("D_01000012_2042_001.csv");
  Depose("D_01000012_2725_002.csv");
  EXPECT_EQ(PremierNumeroLibre("01000012", RepertoireDeclarations()), 3);
  EXPECT_EQ(PremierNumeroLibre("01000099", RepertoireDeclarations()), 1);
}

// Each incoming 2042 file yields two files, a numbered one and a _SIM one, and the R_ prefix is
// kept. The 2725 return gets its number but no _SIM copy. The IMP_ names must be gone, since the
// whole listing is compared.
TEST_F(DeclarationFiles, ASinglePersonsReturnIsFiledAndServesTheComputations) {
  Depose("IMP_010000121_2042.csv");
  Depose("R_IMP_010000121_2042.csv");
  Depose("IMP_010000121_2725.csv");
  ClasseDeclarationsRetournees("01000012", "01000012", RepertoireDeclarations());
  EXPECT_EQ(Fichiers(Echange()),
            (std::set<std::string>{"D_01000012_2042_001.csv", "D_01000012_2042_SIM.csv",
                                   "R_01000012_2042_001.csv", "R_01000012_2042_SIM.csv",
                                   "D_01000012_2725_001.csv"}));
}

// Person 1's own return takes number 001 and the joint one, whose code ends in 3, takes 002 for
// both of its forms. With one _SIM file for 2042 and one for 2044, that makes five files.
TEST_F(DeclarationFiles, ACouplesJointReturnServesTheComputationsAndIsFiledOnce) {
  SituationCouple = 1;
  Depose("IMP_010000121_2042.csv");
  Depose("IMP_010000123_2042.csv");
  Depose("IMP_010000123_2044.csv");
  ClasseDeclarationsRetournees("01000012", "01000012", RepertoireDeclarations());
  EXPECT_EQ(Fichiers(Echange()),
            (std::set<std::string>{"D_01000012_2042_001.csv", "D_01000012_2042_002.csv",
                                   "D_01000012_2044_002.csv", "D_01000012_2042_SIM.csv",
                                   "D_01000012_2044_SIM.csv"}));
  // A second opening files nothing again.
  ClasseDeclarationsRetournees("01000012", "01000012", RepertoireDeclarations());
  EXPECT_EQ(Fichiers(Echange()).size(), 5u);
}

// The SIMULPAT record ties the simulation's person 011000131 to the dossier, so that return is
// filed too, as number 002 under the dossier's code 01000012 and not under its own. The unrelated
// 010000771 file stays as it came.
TEST_F(DeclarationFiles, OpeningFilesTheReturnsOfTheDossierAndOfItsSimulations) {
  testing::AjouteClient(testing::PersonneDe("010000121"));
  HRaz("SIMULPAT");
  EcritTexteItemHF("SIMULPAT", 1, "010000121");
  EcritTexteItemHF("SIMULPAT", 2, "011000131");
  HAjoute("SIMULPAT");
  Depose("IMP_010000121_2042.csv");
  Depose("IMP_011000131_2042.csv");
  Depose("IMP_010000771_2042.csv");  // another dossier's
  ImporteDeclarationsDossier("010000121", RepertoireDeclarations());
  EXPECT_EQ(Fichiers(Echange()),
            (std::set<std::string>{"D_01000012_2042_001.csv", "D_01000012_2042_002.csv",
                                   "D_01000012_2042_SIM.csv", "IMP_010000771_2042.csv"}));
}

TEST_F(DeclarationFiles, DeletionRemovesEveryFileOfTheCodeAndNoOther) {
  for (const char* nom :
       {"Z_01000012_DATA_SIM.bz2", "IMP_010000121_2042.csv", "R_IMP_010000121_2042.csv",
        "D_01000012_2042_001.csv", "R_01000012_2044_SIM.csv", "D_01000012_PARA_X.csv",
        "D_01000013_2042_001.csv", "Z_01000013_DATA_SIM.bz2"})
    Depose(nom);
  // Same name as a file to be deleted, but one level up: it shows that the deletion stays inside
  // DECLARATIONS.
  donnees_.Write("D_01000012_2042_001.csv", "outside the folder");
  EXPECT_EQ(SupprimeDeclarationsClient("010000121"), kDeclarationsReussi);
  EXPECT_EQ(Fichiers(Echange()),
            (std::set<std::string>{"D_01000013_2042_001.csv", "Z_01000013_DATA_SIM.bz2"}));
  EXPECT_TRUE(std::filesystem::exists(donnees_ / "D_01000012_2042_001.csv"));
  // A code with path or wildcard characters is refused before anything is removed, hence the two
  // files still there.
  EXPECT_EQ(SupprimeDeclarationsClient("../../*"), kDeclarationsCodeRefuse);
  EXPECT_EQ(Fichiers(Echange()).size(), 2u);
}

TEST_F(DeclarationFiles, ExportAndImportCarryTheFilesUnderTheNewCode) {
  for (const char* nom : {"IMP_010000123_2042.csv", "R_IMP_010000123_2042.csv",
                          "D_01000012_2042_001.csv", "Z_01000012_DATA_SIM.bz2",
                          "D_01000099_2042_001.csv"})
    Depose(nom);
  ScratchFolder travail;
  EXPECT_EQ(ExporteDeclarationsClient(travail.path() + "/", "01000012", "01000012"),
            kDeclarationsReussi);
  EXPECT_EQ(Fichiers(travail.path()),
            (std::set<std::string>{"IMP_010000123_2042.csv", "R_IMP_010000123_2042.csv",
                                   "D_01000012_2042_001.csv", "Z_01000012_DATA_SIM.bz2"}));
  // The old code may be given with nine characters. The person digit survives the change of code:
  // IMP_010000123 becomes IMP_020000343, while eight-character names simply take 02000034.
  EXPECT_EQ(ImporteDeclarationsClient(travail.path() + "/", "010000121", "02000034"),
            kDeclarationsReussi);
  const auto importes = Fichiers(Echange());
  for (const char* nom : {"IMP_020000343_2042.csv", "R_IMP_020000343_2042.csv",
                          "D_02000034_2042_001.csv", "Z_02000034_DATA_SIM.bz2"})
    EXPECT_TRUE(importes.count(nom)) << nom;
  // "../x/yz1" is eight characters long like a real code, so it is the characters and not the
  // length that get it refused.
  EXPECT_EQ(ImporteDeclarationsClient(travail.path() + "/", "01000012", "../x/yz1"),
            kDeclarationsCodeRefuse);
}

// Both codes are cut to eight characters, 01000012 to 01100005, and only the _SIM files are
// copied; the numbered return 001 stays with its own dossier.
TEST_F(DeclarationFiles, TheSimulationFilesAreCopiedUnderTheSimulationsCode) {
  for (const char* nom : {"Z_01000012_DATA_SIM.bz2", "D_01000012_2042_SIM.csv",
                          "R_01000012_2044_SIM.csv", "D_01000012_2042_001.csv"})
    Depose(nom);
  EXPECT_EQ(CopieSimulationsDeclaration(RepertoireDeclarations(), "010000121", "011000051"),
            kDeclarationsReussi);
  const auto fichiers = Fichiers(Echange());
  for (const char* nom :
       {"Z_01100005_DATA_SIM.bz2", "D_01100005_2042_SIM.csv", "R_01100005_2044_SIM.csv"})
    EXPECT_TRUE(fichiers.count(nom)) << nom;
  EXPECT_FALSE(fichiers.count("D_01100005_2042_001.csv"));
}

}  // namespace
}  // namespace velmora
