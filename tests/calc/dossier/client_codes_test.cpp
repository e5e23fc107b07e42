#include "calc/dossier/client_codes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "calc/dossier/client_helpers.h"
#include "calc/dossier_fixture.h"
#include "foundation/database/current_dossier.h"
#include "foundation/settings/edition.h"

namespace velmora {
namespace {

using testing::AjouteClient;
using testing::AjouteLigneCommune;
using testing::AjouteRevenu;
using testing::DossierTest;
using testing::PersonneDe;

void AjouteConseiller(const std::string& numero, const std::string& dernierClient) {
  HRaz("UTILISAT");
  EcritTexteItemHF("UTILISAT", 1, numero);
  EcritTexteItemHF("UTILISAT", 23, dernierClient);
  HAjoute("UTILISAT");
}

using ClientCodes = DossierTest;

TEST_F(ClientCodes, SuccessiveCodesAreDistinctAndEndInThePersonDigit) {
  AjouteConseiller("01", "000041");
  AjouteClient(PersonneDe("010000421"));  // the next number is taken
  std::set<std::string> codes;
  for (int i = 0; i < 3; ++i) {
    const std::string code = NouveauCodeClient("01");
    EXPECT_EQ(code.size(), 9u);
    EXPECT_EQ(code.substr(0, 2), "01");
    EXPECT_EQ(code.back(), '1');
    codes.insert(code);
  }
  EXPECT_EQ(codes, (std::set<std::string>{"010000521", "010000531", "010000541"}));
  LitEnregistrementExact("UTILISAT", "NUMCOMMER", "01");
  EXPECT_EQ(TexteItemHF("UTILISAT", 23), "000054");
}

TEST_F(ClientCodes, AFirstClientTakesTheHighestNumberOfTheFilePlusTen) {
  AjouteConseiller("02", "");
  // A simulation dossier's leading "1" does not count.
  AjouteClient(PersonneDe("011000071"));
  AjouteClient(PersonneDe("030000301"));
  HRaz("CLIENT");
  EXPECT_EQ(NouveauCodeClient("02"), "020000401");
}

TEST_F(ClientCodes, TheClientBufferIsKept) {
  AjouteConseiller("01", "000005");
  AjouteClient(PersonneDe("010000011", "M"));
  LitEnregistrementExact("CLIENT", "CODCLI", "010000011");
  NouveauCodeClient("01");
  EXPECT_EQ(TexteCleHF("CLIENT", "CODCLI"), "010000011");
  EXPECT_EQ(TexteItemHF("CLIENT", 13), "M");
}

TEST_F(ClientCodes, CompanyCodesFollowTheirOwnCounter) {
  HRaz("UTILISAT");
  EcritTexteItemHF("UTILISAT", 1, "01");
  EcritTexteItemHF("UTILISAT", 24, "000009");
  HAjoute("UTILISAT");
  EXPECT_EQ(NouveauCodeSociete("01"), "01000010");
  EXPECT_EQ(NouveauCodeSociete("01"), "01000011");
}

TEST_F(ClientCodes, IndicatorIsWrittenInCapitalsAtItsRank) {
  AjouteClient(PersonneDe("010000011"));
  EcritIndicateurClientRang("010000011", 3, "n");
  EcritIndicateurClientRang("010000011", 9, "x");  // no such rank
  EcritIndicateurClientRang("010000012", 1, "x");  // no such person
  LitEnregistrementExact("CLIENT", "CODCLI", "010000011");
  EXPECT_EQ(ItemSubText("CLIENT", 30, 4, 1), "N");
  EXPECT_EQ(ItemSubText("CLIENT", 30, 0, 1), "");
  EXPECT_FALSE(ExisteEnregistrement("CLIENT", "CODCLI", "010000012"));
}

TEST_F(ClientCodes, ModificationDateOfEveryPerson) {
  AjouteClient(PersonneDe("010000011"));
  AjouteClient(PersonneDe("010000012"));
  AjouteClient(PersonneDe("010000021"));
  DateSimulation = "";
  MarqueDateModifClient("01000001", "20240301");
  for (const char* code : {"010000011", "010000012"}) {
    LitEnregistrementExact("CLIENT", "CODCLI", code);
    EXPECT_EQ(TexteItemHF("CLIENT", 64), "20240301") << code;
  }
  LitEnregistrementExact("CLIENT", "CODCLI", "010000021");
  EXPECT_EQ(TexteItemHF("CLIENT", 64), "");
}

TEST_F(ClientCodes, HouseholdNamesAndCivilities) {
  AjouteClient(PersonneDe("010000011", "C", "1"));
  HLitRecherche("CLIENT", "CODCLI", "010000011");
  EcritTexteItemHF("CLIENT", 67, "  Monsieur ");
  HModifie("CLIENT");
  std::array<std::string, 2> noms = {"?", "?"};
  LitNomsConjoints("01000001", noms);
  EXPECT_EQ(noms[0], "Monsieur");
  EXPECT_EQ(noms[1], "?");  // no partner: left as it was
  EXPECT_EQ(LitIndicateursConjoints("01000001"), "1 ");
}

TEST_F(ClientCodes, JointOwnershipLabel) {
  AjouteClient(PersonneDe("010000011"));
  struct Cas {
    uint8_t couple;
    const char* regime;
    const char* attendu;
  };
  const Cas cas[] = {{1, "30001", "Commun"}, {1, "30005", "Indivis."}, {2, "30001", "Indivis."}};
  for (const Cas& c : cas) {
    LitEnregistrementExact("CLIENT", "CODCLI", "010000011");
    EcritTexteItemHF("CLIENT", 23, c.regime);
    HModifie("CLIENT");
    SituationCouple = c.couple;
    EXPECT_EQ(LibelleDetentionCommune("010000011"), c.attendu) << c.regime;
  }
  SituationCouple = 0;
}

TEST_F(ClientCodes, ReplacementRateAndTheWishedRate) {
  AjouteClient(PersonneDe("010000011"));
  AjouteRevenu("010000011", "40001", "001", 50000);
  AjouteRevenu("010000011", "40014", "001", 10000);
  AjouteRevenu("010000011", "40002", "001", 9999);        // a pension: not an activity income
  AjouteRevenu("010000011", "40001", "002", 7777, "V");   // sold
  AjouteLigneCommune("RETRAITE", "010000011", "20001", "001", 4, 20000);
  AjouteLigneCommune("RETRPERS", "010000011", "22001", "001", 11, 4000);
  struct Cas {
    float souhaite;
    double attendu;
  };
  const Cas cas[] = {{40.5f, 40}, {45, 45}, {30, 40}, {0, 40}};
  for (const Cas& c : cas) {
    HLitRecherche("RETRSOUH", "CODCLEF", "010000011");
    if (!HEnDehors()) HSupprime("RETRSOUH");
    AjouteLigneCommune("RETRSOUH", "010000011", "21001", "001", 4, c.souhaite);
    CalculeTauxRemplacement("010000011");
    EXPECT_DOUBLE_EQ(RevenusActivite, 60000);
    EXPECT_DOUBLE_EQ(PensionsEstimees, 24000);
    EXPECT_DOUBLE_EQ(TauxRemplacementEstime, 40);
    EXPECT_NEAR(TauxRemplacementSouhaite, c.attendu, 1e-5) << c.souhaite;
  }
}

TEST_F(ClientCodes, AnAssetSimulationIsRecognised) {
  HRaz("SIMULPAT");
  EcritTexteItemHF("SIMULPAT", 1, "010000011");
  EcritTexteItemHF("SIMULPAT", 2, "011000021");
  HAjoute("SIMULPAT");
  HRaz("CLIPART");
  EcritTexteItemHF("CLIPART", 1, "011000021");
  EcritTexteItemHF("CLIPART", 43, "O");
  HAjoute("CLIPART");
  EXPECT_EQ(TypeDossierSimulation("01100002"), 1);
  EXPECT_EQ(TypeDossierSimulation("01000001"), 0);
  CodeEdition = "OKAPIWEALTHCO";
  EXPECT_EQ(TypeDossierSimulation("01100002"), 2);
  ReinitialiseEdition();
}

TEST(DecoupeValeursGraphe, ReadsUpToSixteenValues) {
  DecoupeValeursGraphe("5,10,abc");
  EXPECT_EQ(ValeursGraphe[0], 5);
  EXPECT_EQ(ValeursGraphe[1], 10);
  for (size_t i = 2; i < 16; ++i) EXPECT_EQ(ValeursGraphe[i], 0);
  std::string vingt;
  for (int i = 1; i <= 20; ++i) vingt += std::to_string(i) + ",";
  DecoupeValeursGraphe(vingt);
  EXPECT_EQ(ValeursGraphe[15], 16);
}

}  // namespace
}  // namespace velmora
