#include "shell/dossiers/asset_duplication.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "calc/record_access.h"
#include "common/scripted_host_support.h"
#include "foundation/database/database_fixture.h"
#include "foundation/database/records.h"
#include "foundation/settings/session.h"
#include "foundation/text/conversions.h"
#include "shell/dossiers/dossier_fixture.h"

namespace velmora {
namespace {

using testing::AjouteFiche;
using testing::CompteFiches;

constexpr const char* kReel = "01000100";
constexpr const char* kNouvelle = "01100103";

std::string CleSimulation(const std::string& reel, const std::string& simulation) {
  return reel + "1" + simulation + "1";
}

// The owner codes kept side by side in one item (17 characters each, with
// their length byte).
std::string CodeProprietaire(const char* fichier, int item, int k) {
  return ItemSubText(fichier, item, k * 18, 17);
}

void EcritCodeProprietaire(const char* fichier, int item, int k, const std::string& code) {
  const FichierHF* f = TrouveFichierHF(fichier);
  WriteRecordText(f->tampon + f->items[static_cast<size_t>(item - 1)].offset + k * 18, 17, code);
}

class DuplicationTest : public BaseHFTest {
 protected:
  void SetUp() override {
    BaseHFTest::SetUp();
    RepertoireDonnees = dossier.chemin() + "/";
    TransactionHF ensemble;
    AjouteFiche("CLIENT", "CODCLI", std::string(kReel) + "1", {{4, "DUPONT"}, {6, "Jean"}});
    AjouteFiche("CLIENT", "CODCLI", std::string(kReel) + "2", {{4, "DUPONT"}, {6, "Marie"}});
    AjouteFiche("SIMULPAT", "CODSIM", CleSimulation(kReel, "01100101"));
    AjouteFiche("SIMULPAT", "CODSIM", CleSimulation(kReel, "01100102"));
    // The caller stores the new simulation's link before the copy.
    AjouteFiche("SIMULPAT", "CODSIM", CleSimulation(kReel, kNouvelle));
    ASSERT_TRUE(ensemble.Valide());
  }
  void TearDown() override {
    RepertoireDonnees.clear();
    BaseHFTest::TearDown();
  }

  std::string CleNouvelle() const { return CleSimulation(kReel, kNouvelle); }
};

TEST_F(DuplicationTest, PersonsOfTheThirdSimulationAreNamedWithItsRank) {
  ASSERT_TRUE(DupliquePatrimoine(CleNouvelle(), "", false, ""));
  struct Cas {
    char personne;
    const char* nom;
  };
  for (const Cas c : {Cas{'1', "(4) DUPONT"}, Cas{'2', "(4) DUPONT"}}) {
    ASSERT_TRUE(LitEnregistrementExact("CLIENT", "CODCLI", std::string(kNouvelle) + c.personne));
    EXPECT_EQ(TexteItemHF("CLIENT", 4), c.nom);
    EXPECT_EQ(TexteItemHF("CLIENT", 55), "O");
    EXPECT_EQ(TexteItemHF("CLIENT", 1), "01");
    EXPECT_EQ(TexteItemHF("CLIENT", 2), "100103");
  }
  // The source is untouched.
  ASSERT_TRUE(LitEnregistrementExact("CLIENT", "CODCLI", std::string(kReel) + "1"));
  EXPECT_EQ(TexteItemHF("CLIENT", 4), "DUPONT");
}

TEST_F(DuplicationTest, NameFromAnotherSimulationLosesItsRankAndIsCutTo20) {
  TransactionHF ensemble;
  AjouteFiche("CLIENT", "CODCLI", "011001021", {{4, "(3) DUPONT"}});
  AjouteFiche("CLIENT", "CODCLI", "011001022", {{4, "(3) MONTMORENCY-LAVAL"}});
  ASSERT_TRUE(ensemble.Valide());
  ASSERT_TRUE(DupliquePatrimoine(CleNouvelle(), "011001021", false, std::string(kReel) + "1"));
  ASSERT_TRUE(LitEnregistrementExact("CLIENT", "CODCLI", std::string(kNouvelle) + "1"));
  EXPECT_EQ(TexteItemHF("CLIENT", 4), "(4) DUPONT");
  ASSERT_TRUE(LitEnregistrementExact("CLIENT", "CODCLI", std::string(kNouvelle) + "2"));
  EXPECT_EQ(TexteItemHF("CLIENT", 4), "(4) MONTMORENCY-LAVA");
  EXPECT_EQ(TexteItemHF("CLIENT", 4).size(), 20u);
}

TEST_F(DuplicationTest, OwnerCodesTakeTheNewCodeOnEightCharactersBlankOnesStay) {
  HRaz("IMMOBUSA");
  EcritTexteItemHF("IMMOBUSA", 1, std::string(kReel) + "1");
  EcritTexteItemHF("IMMOBUSA", 2, "10001");
  EcritTexteItemHF("IMMOBUSA", 3, "001");
  EcritCodeProprietaire("IMMOBUSA", 19, 0, std::string(kReel) + "1");
  EcritCodeProprietaire("IMMOBUSA", 19, 1, std::string(kReel) + "2");
  HAjoute("IMMOBUSA");
  ASSERT_TRUE(DupliquePatrimoine(CleNouvelle(), "", false, ""));
  ASSERT_EQ(CompteFiches("IMMOBUSA", "CODCLEF", kNouvelle), 1);
  HLitRecherche("IMMOBUSA", "CODCLEF", kNouvelle);
  EXPECT_EQ(TexteItemHF("IMMOBUSA", 1), std::string(kNouvelle) + "1");
  EXPECT_EQ(CodeProprietaire("IMMOBUSA", 19, 0), std::string(kNouvelle) + "1");
  EXPECT_EQ(CodeProprietaire("IMMOBUSA", 19, 1), std::string(kNouvelle) + "2");
  EXPECT_EQ(CodeProprietaire("IMMOBUSA", 19, 2), "");
}

TEST_F(DuplicationTest, IncomesPartnershipsAndAddressesGetTheirOwnChanges) {
  TransactionHF ensemble;
  AjouteFiche("REVENUS", "CODCLEF", std::string(kReel) + "120001001",
              {{13, std::string(kReel) + "110001000"}, {14, "SOC00001"}});
  AjouteFiche("PARTICIP", "CODCLEF", std::string(kReel) + "160002001",
              {{87, "KELPWO_1SOC00001" + std::string(kReel) + "1001"}});
  AjouteFiche("ADRESSES", "CODADR", std::string(kReel) + "001");
  ASSERT_TRUE(ensemble.Valide());
  ASSERT_TRUE(DupliquePatrimoine(CleNouvelle(), "", false, ""));

  HLitRecherche("REVENUS", "CODCLEF", kNouvelle);
  ASSERT_FALSE(HEnDehors());
  EXPECT_EQ(TexteItemHF("REVENUS", 13), std::string(kNouvelle) + "110001000");
  EXPECT_EQ(TexteItemHF("REVENUS", 14), "");
  EXPECT_EQ(ItemInt16("REVENUS", 22), 53);

  HLitRecherche("PARTICIP", "CODCLEF", kNouvelle);
  ASSERT_FALSE(HEnDehors());
  EXPECT_EQ(TexteItemHF("PARTICIP", 87), "KELPWO_1SOC00001" + std::string(kNouvelle) + "1001");
  EXPECT_EQ(TexteItemHF("PARTICIP", 19), "O");

  ASSERT_TRUE(LitEnregistrementExact("ADRESSES", "CODADR", std::string(kNouvelle) + "001"));
  EXPECT_EQ(TexteItemHF("ADRESSES", 1), "01");
  EXPECT_EQ(TexteItemHF("ADRESSES", 2), "100103");
}

TEST_F(DuplicationTest, ShareSalesAreNotCopiedOtherStudiesAre) {
  struct Cas {
    const char* type;
    int copies;
  };
  const Cas cas[] = {{"SIMCES00", 0}, {"SIMCEIMM", 0}, {"VELMOR", 1}, {"KELPWO_1", 1}};
  {
    TransactionHF ensemble;
    for (const auto& c : cas) {
      std::memset(&RProduits, 0, sizeof RProduits);
      RProduits.Type.Set(c.type);
      RProduits.Dossier.Set(std::string(kReel) + "1");
      RProduits.Sequence.Set("001");
      if (std::string(c.type) == "KELPWO_1") {
        WriteRecordText(reinterpret_cast<uint8_t*>(&RProduits) + 1733, 17,
                   std::string(kReel) + "110001001");
      }
      HAjoute("PRODUITS");
    }
    ASSERT_TRUE(ensemble.Valide());
  }
  ASSERT_TRUE(DupliquePatrimoine(CleNouvelle(), "", false, ""));
  for (const auto& c : cas)
    EXPECT_EQ(CompteFiches("PRODUITS", "CLIPROD", std::string(kNouvelle) + "1" + c.type), c.copies)
        << c.type;
  HLitRecherche("PRODUITS", "CLIPROD", std::string(kNouvelle) + "1KELPWO_1");
  ASSERT_FALSE(HEnDehors());
  const uint8_t* biens = reinterpret_cast<const uint8_t*>(&RProduits) + 1733;
  EXPECT_EQ(ReadRecordText(biens, 17), std::string(kNouvelle) + "110001001");
  EXPECT_EQ(ReadRecordText(biens + 18, 17), "");  // an empty entry stays empty
}

TEST_F(DuplicationTest, CompanyRecordsArePassedOverAndTheWalkGoesOn) {
  TransactionHF ensemble;
  AjouteFiche("RETCOSAL", "CODCLISOCRET", std::string(kReel) + "1        00001");
  AjouteFiche("RETCOSAL", "CODCLISOCRET", std::string(kReel) + "1SOC0000100001");
  AjouteFiche("RETCOSAL", "CODCLISOCRET", std::string(kReel) + "2        00001");
  ASSERT_TRUE(ensemble.Valide());
  ASSERT_TRUE(DupliquePatrimoine(CleNouvelle(), "", false, ""));
  EXPECT_EQ(CompteFiches("RETCOSAL", "CODCLISOCRET", kNouvelle), 2);
  EXPECT_EQ(CompteFiches("RETCOSAL", "CODCLISOCRET", std::string(kNouvelle) + "1SOC"), 0);
  EXPECT_EQ(CompteFiches("RETCOSAL", "CODCLISOCRET", kReel), 3);
}

TEST_F(DuplicationTest, GaugeShowsEachStepOutOf49) {
  testing::ScriptedHostForTest hote("");
  ASSERT_TRUE(DupliquePatrimoine(CleNouvelle(), "", false, ""));
  std::vector<std::string> jauges;
  for (const auto& c : hote.Commands())
    if (c.rfind("AFFICHE,LIBJAUGE=", 0) == 0) jauges.push_back(c.substr(17));
  std::vector<std::string> attendu;
  for (int k = 2; k <= 49; ++k) attendu.push_back(FormateReel(1, 0, k * 100.0 / 49));
  EXPECT_EQ(jauges, attendu);
  const auto commandes = hote.Commands();
  EXPECT_NE(std::find(commandes.begin(), commandes.end(),
                      "AFFICHE,MESSAGE1_3=Duplication du patrimoine de :"),
            commandes.end());
  EXPECT_NE(std::find(commandes.begin(), commandes.end(), "AFFICHE,MESSAGE1_2=Jean DUPONT"),
            commandes.end());
}

TEST_F(DuplicationTest, WordDocumentIsCopiedUnderTheNewCode) {
  std::ofstream(dossier.chemin() + "/" + kReel + ".DOC") << "document";
  ASSERT_TRUE(DupliquePatrimoine(CleNouvelle(), "", false, ""));
  std::ifstream copie(dossier.chemin() + "/" + kNouvelle + ".DOC");
  std::string texte;
  copie >> texte;
  EXPECT_EQ(texte, "document");
}

TEST_F(DuplicationTest, LockedWordDocumentCancelsAndLeavesNoEmptySimulation) {
  testing::ScriptedHostForTest hote("");
  std::ofstream(dossier.chemin() + "/" + kReel + ".DOC") << "document";
  // A folder in the copy's place makes the copy fail, as a document held
  // open by a word processor does.
  std::filesystem::create_directory(dossier.chemin() + "/" + kNouvelle + ".DOC");
  EXPECT_FALSE(DupliquePatrimoine(CleNouvelle(), "", false, ""));
  EXPECT_EQ(CompteFiches("CLIENT", "CODCLI", kNouvelle), 0);
  EXPECT_EQ(CompteFiches("SIMULPAT", "CODSIM", CleNouvelle()), 0);
  EXPECT_EQ(CompteFiches("SIMULPAT", "CODSIM", std::string(kReel) + "1"), 2);
  const auto commandes = hote.Commands();
  const std::string message = "ERREUR,Le fichier WORD " + std::string(kNouvelle) + ".DOC est bloqué";
  EXPECT_TRUE(std::any_of(commandes.begin(), commandes.end(), [&](const std::string& c) {
    return c.rfind(message, 0) == 0;
  }));
}

TEST_F(DuplicationTest, ASourceCodeThatCouldLeadOutOfTheDataFolderCopiesNothing) {
  testing::ScriptedHostForTest hote("");
  // Eight characters, as a code item holds them, naming a parent folder.
  EXPECT_FALSE(DupliquePatrimoine(CleNouvelle(), "..\\..\\ab", false, std::string(kReel) + "1"));
  EXPECT_EQ(CompteFiches("CLIENT", "CODCLI", kNouvelle), 0);
  EXPECT_EQ(CompteFiches("SIMULPAT", "CODSIM", CleNouvelle()), 0);
  const auto commandes = hote.Commands();
  EXPECT_TRUE(std::any_of(commandes.begin(), commandes.end(), [](const std::string& c) {
    return c.rfind("ERREUR,Le code du dossier ..\\..\\ab n'est pas valide", 0) == 0;
  }));
}

TEST_F(DuplicationTest, ConsultationModeCopiesNothing) {
  testing::ScriptedHostForTest hote("");
  ModeConsultation = true;
  EXPECT_FALSE(DupliquePatrimoine(CleNouvelle(), "", false, ""));
  ModeConsultation = false;
  EXPECT_EQ(CompteFiches("CLIENT", "CODCLI", kNouvelle), 0);
}

TEST(RemplaceCodeRubrique, WritesTheCodeOverItsPlaceAndLengthensShortItems) {
  struct Cas {
    const char* avant;
    int position;
    const char* apres;
  };
  const Cas cas[] = {
      {"010001001", 1, "011001031"},
      {"", 1, "01100103"},
      {"KELPWO_1SOC00001010001001001", 17, "KELPWO_1SOC00001011001031001"},
      {"ABC", 5, "ABC 01100103"},
  };
  for (const auto& c : cas) {
    std::string rubrique = c.avant;
    RemplaceCodeRubrique("01100103", rubrique, 8, c.position);
    EXPECT_EQ(rubrique, c.apres) << c.avant;
  }
}

}  // namespace
}  // namespace velmora
