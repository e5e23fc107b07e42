#include "exchange/outside/declaration_2042.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "exchange/outside/box_codes.h"
#include "exchange/outside/ovd_fixture.h"

namespace velmora {
namespace {

const std::string kNul = "\"(null)\";";

std::string Rapide(const std::string& genre, const std::string& code, const std::string& v) {
  return genre + ";\"a\";\"b\";\"c\";\"" + code + "\";\"d\";\"e\";\"" + v + "\";\r\n";
}

class Declaration2042 : public testing::OvdTest {
 protected:
  Ovd2042 Lit(const std::string& contenu) {
    const auto dossier = std::filesystem::path(donnees_.path()) / "DECLARATIONS";
    std::filesystem::create_directories(dossier);
    std::ofstream(dossier / "D_01000012_2042_SIM.csv", std::ios::binary) << contenu;
    Ovd2042 f("D_01000012_2042_SIM", "2024");
    EXPECT_TRUE(f.LitFichier());
    return f;
  }
};

TEST_F(Declaration2042, BoxLinesArePushedIntoTheLibrary) {
  auto etat = InstalleFaux();
  Ovd2042 f = Lit(Rapide("RAPIDE", "1AJ", "1 500,5") + Rapide("rapide", "1BJ", "1501.5") +
                  Rapide("RAPIDE", "1aj", "999") + Rapide("RAPIDE", "6DEP", "300") +
                  Rapide("RAPIDE", "6PSS", "4000") + Rapide("RAPIDE", "L", "o") +
                  Rapide("RAPIDE", "0XX", "N") + Rapide("RAPIDE", "0TA", "12/05/1970") +
                  Rapide("RAPIDE", "2TR", "pas un nombre") + Rapide("RAPIDE", "XYZ", "5"));
  ASSERT_EQ(f.LignesCases().size(), 10u);
  f.TransfereCasesDll();
  const std::map<int32_t, int32_t> attendu = {
      {DR_1AJ, 1500}, {DR_1BJ, 1502}, {DR_6DE, 300}, {DR_6PSS, 4000}, {DR_L, 1},
      {DR_0XX, 0},    {DR_0TA, 19700512}, {DR_2TR, 0}};
  EXPECT_EQ(etat->entrees, attendu);  // 1aj and XYZ skipped, 6DEP not in its own box
  EXPECT_TRUE(CommandeWD.empty());
}

TEST_F(Declaration2042, WritingABoxTwiceKeepsItsLine) {
  Ovd2042 f = Lit(Rapide("RAPIDE", "1AJ", "100"));
  ASSERT_TRUE(f.AffecteCase(DR_1AJ, "200"));
  ASSERT_EQ(f.LignesCases().size(), 1u);
  EXPECT_EQ(f.LignesCases()[0].second, "RAPIDE;\"a\";\"b\";\"c\";\"1AJ\";\"d\";\"e\";\"200\";");
  ASSERT_TRUE(f.AffecteCase(DR_4BA, "9600"));
  EXPECT_EQ(f.LignesCases()[1].second,
            "RAPIDE;" + kNul + kNul + kNul + "\"4BA\";" + kNul + kNul + "\"9600\";");
  EXPECT_EQ(f.LitValeurCase(DR_4BA), "9600");
  EXPECT_EQ(f.LitValeurCase(DR_4BB), "");
  EXPECT_FALSE(f.AffecteCase(DR_Erreur, "1"));
  EXPECT_TRUE(f.SupprimeCase(DR_1AJ));
  EXPECT_EQ(f.LitValeurCase(DR_1AJ), "");
}

TEST_F(Declaration2042, HouseholdBoxes) {
  Ovd2042 f = Lit(Rapide("RAPIDE", "Xm", "N") + Rapide("RAPIDE", "Y", "O"));
  CaseW = "N";
  CaseP = "O";
  CaseS = "";
  f.FinaliseCasesFoyer();
  EXPECT_EQ(f.LitValeurCase(DR_W), "");
  EXPECT_EQ(f.LitValeurCase(DR_P), "O");
  EXPECT_EQ(f.LitValeurCase(DR_Xm), "");
  EXPECT_EQ(f.LitValeurCase(DR_Y), "O");
  EXPECT_EQ(f.LitValeurCase(DR_S), "");
  EXPECT_EQ(f.LignesCases().size(), 2u);
}

TEST_F(Declaration2042, OtherLineKinds) {
  Ovd2042 f = Lit("ENTETE;\"9.9\";\r\nDECLARAT;\"12\";\"AVENUE\";\"rue\"\r\n"
                  "PERSACHARGE;\"DUPONT\";\"Léa\";\r\nREPORT_Np1;\"7\";\"REF\";\"150\"\r\n"
                  "Z7K;quelque chose\r\n");
  EXPECT_EQ(f.Entete.LitValeur(0), "5.5.2.0");  // the header keeps its defaults
  EXPECT_EQ(f.Entete.Type, "ENTETE");
  EXPECT_EQ(f.Declaration.DernierIndice(), 362);
  EXPECT_EQ(f.Declaration.Champs[0].Nom, "DECL$AdrNm1Num");
  EXPECT_EQ(f.Declaration.LitValeur(0), "12");
  EXPECT_EQ(f.Declaration.LitValeur(2), "rue");
  EXPECT_EQ(f.Declaration.LitValeur(363), "");
  ASSERT_EQ(f.NombrePersACharge(), 1);
  EXPECT_EQ(f.PersACharge(5).LitValeur(1), "Léa");  // index clamped
  EXPECT_EQ(f.PersACharge(0).DernierIndice(), 30);
  EXPECT_EQ(f.Report(0).LitValeur(0), "7");
  EXPECT_EQ(f.Report(0).LitValeur(2), "150");
  EXPECT_EQ(f.AutresLignes, std::vector<std::string>{"Z7K;quelque chose"});
  EXPECT_TRUE(f.LignesCases().empty());
}

TEST_F(Declaration2042, AMissingFileIsMadeEmpty) {
  Ovd2042 f("D_01000012_2042_SIM", "2024");
  ASSERT_TRUE(f.LitFichier());
  EXPECT_TRUE(f.LignesCases().empty());
  EXPECT_TRUE(std::filesystem::exists(f.Chemin()));
  Ovd2042 mauvais("../D_x", "2024");  // a name leading out of the folder
  EXPECT_FALSE(mauvais.LitFichier());
}

}  // namespace
}  // namespace velmora
