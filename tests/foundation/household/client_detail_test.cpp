#include "foundation/household/client_detail.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "foundation/database/current_dossier.h"
#include "foundation/database/database_fixture.h"
#include "foundation/household/client_records.h"

namespace velmora {
namespace {

using testing::AjoutePersonneClient;

class DetailClient : public BaseHFTest {
 protected:
  void TearDown() override {
    ReinitialiseCodeDossierCourant();
    BaseHFTest::TearDown();
  }
};

TEST(RetireMarqueParentheses, OnlyAMarkerFollowedByMoreIsRemoved) {
  struct Cas {
    const char* texte;
    const char* attendu;
  };
  const Cas cas[] = {{" DUPONT (2) ", " DUPONT "}, {"DUPONT (2)", "DUPONT (2)"},
                     {"DUPONT () ", "DUPONT "},    {"DUPONT", "DUPONT"},
                     {"DURAND (Paul)", "DURAND (Paul)"}, {"(", "("}, {"", ""}};
  for (const Cas& c : cas) EXPECT_EQ(RetireMarqueParentheses(c.texte), c.attendu) << c.texte;
}

TEST_F(DetailClient, NamesAHomonymWithoutItsMarker) {
  AjoutePersonneClient({"010000011", "(2) DUPONT", "Jean", "1", "M", "", "Monsieur"});
  AjoutePersonneClient({"010000012", "DUPONT", "Marie", "2", "M", "", "Madame"});
  CodeDossierCourant = "010000013";
  const TDetailClient d;
  EXPECT_EQ(d.PrenomNom(), "Jean  DUPONT ");
  EXPECT_EQ(d.CivilitePrenomNom(), "Monsieur Jean  DUPONT ");
  EXPECT_EQ(d.PrenomNomConjoint(), "Marie DUPONT");
  EXPECT_EQ(d.DonneDesignation(), "Monsieur");
  EXPECT_EQ(d.DonneDesignationConjoint(), "Madame");
  EXPECT_TRUE(d.EnCouple());
  EXPECT_EQ(d.ModeDetention, "Commun");
}

TEST_F(DetailClient, StatusAndRegimeGiveTheHoldingMode) {
  struct Cas {
    const char* statut;
    const char* regime;
    bool pacse, couple;
    const char* mode;
  };
  const Cas cas[] = {{"P", "", true, true, "Indivision"},
                     {"p", "", true, true, "Commun"},
                     {"p", "30005", true, true, "Indivision"},
                     {"M", "30005", false, true, "Indivision"},
                     {"U", "", false, true, "Commun"},
                     {"C", "", false, false, "Commun"}};
  for (const Cas& c : cas) {
    ReinitialiseHF();
    HSubstRep("D:\\KORVAN", dossier.chemin());
    HRaz("CLIENT");
    HLitRecherche("CLIENT", "CODCLI", "020000011");
    if (!HEnDehors()) HSupprime("CLIENT");
    AjoutePersonneClient({"020000011", "MARTIN", "Paul", "1", c.statut, c.regime, "Monsieur"});
    AjoutePersonneClient({"020000012", "MARTIN", "Luc", "1", c.statut, c.regime, "Cher ami"});
    const TDetailClient d("020000011");
    EXPECT_EQ(d.EstPacse, c.pacse) << c.statut;
    EXPECT_EQ(d.EnCouple(), c.couple) << c.statut;
    EXPECT_EQ(d.ModeDetention, c.mode) << c.statut << c.regime;
    if (std::string(c.statut) == "U") {
      // Living together: no partner is read.
      EXPECT_EQ(d.PrenomNomConjoint(), " ");
      EXPECT_EQ(d.DonneDesignationConjoint(), "");
    }
    if (std::string(c.statut) == "M") {
      EXPECT_TRUE(d.MemeCivilite);
      EXPECT_EQ(d.DonneDesignation(), "Monsieur");
      EXPECT_EQ(d.DonneDesignationConjoint(), "Cher ami");
    }
  }
}

TEST_F(DetailClient, AnUnknownCivilityOrAMissingClientLeavesTextsEmpty) {
  AjoutePersonneClient({"030000011", "LEROY", "Anne", "4", "C", "", ""});
  const TDetailClient d("030000011");
  EXPECT_EQ(d.Civilite, "");
  EXPECT_EQ(d.CivilitePrenomNom(), " Anne LEROY");
  EXPECT_EQ(CodeDossierCourant, "030000011");
  const TDetailClient absent("990000011");
  EXPECT_EQ(absent.PrenomNom(), " ");
  EXPECT_FALSE(absent.EnCouple());
  EXPECT_EQ(absent.ModeDetention, "Commun");
}

TEST_F(DetailClient, LeavesTheClientBufferAsItWas) {
  AjoutePersonneClient({"040000011", "BERNARD", "Luc", "1", "M", "", ""});
  AjoutePersonneClient({"040000012", "BERNARD", "Eva", "2", "M", "", ""});
  AjoutePersonneClient({"050000011", "PETIT", "Léa", "2", "C", "", ""});
  HLitRecherche("CLIENT", "CODCLI", "050000011");
  EcritTexteItemHF("CLIENT", 6, "modifié en mémoire");
  const FichierHF* f = TrouveFichierHF("CLIENT");
  const std::vector<uint8_t> avant(f->tampon, f->tampon + f->tailleMemoire);
  const TDetailClient d("040000011");
  EXPECT_EQ(d.PrenomNomConjoint(), "Eva BERNARD");
  EXPECT_EQ(std::memcmp(avant.data(), f->tampon, avant.size()), 0);
  HLitSuivant("CLIENT", "CODCLI");
  EXPECT_TRUE(HEnDehors());  // still on the last record
}

}  // namespace
}  // namespace velmora
