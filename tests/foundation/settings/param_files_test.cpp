#include "foundation/settings/param_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/scratch_folder.h"
#include "platform/settings.h"

namespace velmora {
namespace {

using testing::CurrentFolderSwitch;
using testing::ScratchFolder;

class ParamFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    ReinitialiseParametres();
    root_.Write("FIC01/PARAM.DTA", "[COMPOSANTS]\r\nUSER=CABINET,\r\n");
    root_.Write("Prog/sys.qor", "");
    SetInstallFolder(root_ / "Prog");
  }
  void TearDown() override {
    SetInstallFolder("");
    ReinitialiseParametres();
  }
  ScratchFolder root_;
};

TEST(DecoupeParam, SplitsIntoNumberedValues) {
  struct Cas { const char* texte; const char* zero; std::vector<std::string> valeurs; };
  const Cas cas[] = {
      {"a,b,c", "03", {"a", "b", "c"}},
      {"a,,c", "03", {"a", "", "c"}},
      {"a,b,,", "02", {"a", "b", "", ""}},
      {"", "00", {""}},
      {"a, b  ", "02", {"a", " b"}},  // values not trimmed, trailing blanks cut
  };
  for (const auto& c : cas) {
    table_param t;
    DecoupeParam(c.texte, t);
    EXPECT_EQ(t[0], c.zero) << c.texte;
    for (size_t i = 0; i < c.valeurs.size(); ++i) EXPECT_EQ(t[i + 1], c.valeurs[i]) << c.texte;
  }
}

TEST(DecoupeParam, KeepsThirtyTwoValuesAndRestoresTheSeparator) {
  std::string texte;
  for (int i = 1; i <= 40; ++i) texte += "v" + std::to_string(i) + ";";
  table_param t;
  DecoupeParam(texte, t, ";x");
  EXPECT_EQ(t[0], "32");
  EXPECT_EQ(t[32], "v32");
  EXPECT_EQ(SeparateurParam, ",");
}

TEST_F(ParamFiles, DpiOkIsWrittenWithThirtyTwoCommasAndReadBackAlone) {
  TParamDTA param;
  ASSERT_TRUE(param.EcritParametre("DPIOK", "1"));
  EXPECT_EQ(ScratchFolder::Read(root_ / "FIC01/PARAM.DTA"),
            "[COMPOSANTS]\r\nUSER=CABINET,\r\nDPIOK=1" + std::string(32, ',') + "\r\n");
  std::string valeur = "x";
  param.LitParametre("dpiok", valeur);
  EXPECT_EQ(valeur, "1");
  EXPECT_EQ(ParamLu[0], "01");
}

TEST_F(ParamFiles, LitParametreGivesTheFirstValueOnly) {
  root_.Write("FIC01/PARAM.DTA",
              "[COMPOSANTS]\r\nVIDE=,x\r\nDEUX=a,b\r\nBLANCS=   \r\nVALEUR=a b\r\n");
  struct Cas { const char* cle; const char* valeur; };
  const Cas cas[] = {{"VIDE", ""}, {"DEUX", "a"}, {"ABSENT", ""}, {"BLANCS", ""}, {"valeur", "a b"}};
  TParamDTA param;
  for (const auto& c : cas) {
    std::string v = "avant";
    param.LitParametre(c.cle, v);
    EXPECT_EQ(v, c.valeur) << c.cle;
  }
  EXPECT_TRUE(param.EcritParametre("LISTE", "a,b"));  // commas go in as they are
  std::string v;
  param.LitParametre("LISTE", v);
  EXPECT_EQ(v, "a");
}

TEST_F(ParamFiles, AMissingFileOrKeyLeavesTheTableCleared) {
  CurrentFolderSwitch cd(root_ / "Prog");
  table_param t;
  t.fill("old");
  LitParamIni("..\\FIC01\\ABSENT.DTA", "USER", t, "COMPOSANTS");
  for (const auto& e : t) EXPECT_EQ(e, "");
  LitParamIni("..\\fic01\\param.dta", "user", t, "composants");
  EXPECT_EQ(t[0], "01");
  EXPECT_EQ(t[1], "CABINET");
}

TEST_F(ParamFiles, NetworkDtaIsReadInTheCurrentFolder) {
  root_.Write("Prog/network.dta", "[COMPOSANTS]\nCOMPUTER=POSTE2\n");
  CurrentFolderSwitch cd(root_ / "Prog");
  table_param t;
  LitParamIni(" NETWORK.DTA ", "COMPUTER", t, "COMPOSANTS");
  EXPECT_EQ(t[1], "POSTE2");
}

TEST_F(ParamFiles, EcritParamIniUsesTheCurrentSeparator) {
  CurrentFolderSwitch cd(root_.path());
  table_param t;
  t[1] = "a";
  t[3] = "c";
  SeparateurParam = ";";
  ASSERT_TRUE(EcritParamIni("X.DTA", "K", t, "S"));
  EXPECT_EQ(ScratchFolder::Read(root_ / "X.DTA"), "[S]\r\nK=a;;c" + std::string(30, ';') + "\r\n");
  EXPECT_FALSE(EcritParamIni("NOFOLDER\\X.DTA", "K", t, "S"));
}

// The parameter file's path is remembered between reads: each read below
// must still find the file the name and the install folder give now.
TEST_F(ParamFiles, TheFileFollowsItsNameTheInstallFolderAndTheDisk) {
  TParamDTA param;
  std::string valeur;
  param.LitParametre("USER", valeur);
  EXPECT_EQ(valeur, "CABINET");

  // A new name, first looked for before its file exists, then found in the
  // case the disk has once the file is created.
  param.NomFichier = "..\\FIC01\\AUTRE.DTA";
  param.LitParametre("USER", valeur);
  EXPECT_EQ(valeur, "");
  root_.Write("FIC01/autre.dta", "[COMPOSANTS]\r\nUSER=AUTRE,\r\n");
  param.LitParametre("USER", valeur);
  EXPECT_EQ(valeur, "AUTRE");
  EXPECT_EQ(std::filesystem::path(param.CheminNatif()).filename(), "autre.dta");

  // Another installation with the same name.
  ScratchFolder autre;
  autre.Write("fic01/param.dta", "[COMPOSANTS]\r\nUSER=SECONDE,\r\n");
  autre.Write("Prog/sys.qor", "");
  SetInstallFolder(autre / "Prog");
  param.NomFichier = "..\\FIC01\\PARAM.DTA";
  param.LitParametre("USER", valeur);
  EXPECT_EQ(valeur, "SECONDE");

  // The file found is replaced by one spelt in another case.
  std::filesystem::remove(autre / "fic01/param.dta");
  autre.Write("fic01/Param.Dta", "[COMPOSANTS]\r\nUSER=RENOMME,\r\n");
  param.LitParametre("USER", valeur);
  EXPECT_EQ(valeur, "RENOMME");

  // Back to the first installation.
  SetInstallFolder(root_ / "Prog");
  param.LitParametre("USER", valeur);
  EXPECT_EQ(valeur, "CABINET");
}

}  // namespace
}  // namespace velmora
