#include "calc/pensions/pension_profile.h"

#include <gtest/gtest.h>

#include <cstring>

#include "calc/dossier_fixture.h"

namespace velmora {
namespace {

using testing::AjouteClient;
using testing::AjouteRevenu;

class ProfilTest : public testing::DossierTest {};

void AjouteEnfant(const std::string& code9, const std::string& numero,
                  const std::string& naissance, int16_t ageLimite) {
  HRaz("ENFANT");
  EcritTexteItemHF("ENFANT", 1, code9);
  EcritTexteItemHF("ENFANT", 2, numero);
  EcritTexteItemHF("ENFANT", 8, naissance);
  SetItemInt16("ENFANT", 11, ageLimite);
  HAjoute("ENFANT");
}

TEST_F(ProfilTest, PersonOfTheDossierWithIncomesAndNoSpouseRecord) {
  AjouteClient({.code = "AB0000011", .naissance = "19650310", .situation = "M",
                .civilite = "2", .ageRetraite = 63, .mariage = "19900601", .nbEnfants = 2,
                .nbEnfantsACharge = 1, .statut = "01000"});
  AjouteRevenu("AB0000011", "40001", "001", 30000, "", 2000);
  AjouteRevenu("AB0000011", "40014", "002", 10000);
  AjouteRevenu("AB0000011", "40014", "003", 10000, "S");  // every state counts
  AjouteRevenu("AB0000011", "40017", "004", 700);
  AjouteRevenu("AB0000012", "40001", "005", 99999);

  RProfilRetraite p;
  LitProfilRetraite(p, "AB0000011", "        ");
  EXPECT_EQ(p.CodePersonne, "AB0000011");
  EXPECT_EQ(p.Origine, "SY");
  EXPECT_EQ(p.SituationFamiliale, "M");
  EXPECT_EQ(p.DateNaissance, "19650310");
  EXPECT_EQ(p.Civilite, "2");
  EXPECT_EQ(p.AgeDepart, 63);
  EXPECT_EQ(p.NbEnfants, 2);
  EXPECT_EQ(p.NbEnfantsACharge, 1);
  EXPECT_EQ(p.CodeStatut, "01000");
  EXPECT_EQ(p.DateMariage, "19900601");
  EXPECT_EQ(p.ChiffrePersonne, "1");
  EXPECT_EQ(p.NumeroUtilisateur, "AB");
  EXPECT_EQ(p.DateNaissanceConjoint, "");
  EXPECT_EQ(p.CiviliteConjoint, "");
  EXPECT_FLOAT_EQ(p.RevenuSalaires, 32000);
  EXPECT_FLOAT_EQ(p.Revenu40014, 20000);
  EXPECT_FLOAT_EQ(p.Revenu40017, 700);
  EXPECT_TRUE(ProfilMarie(p));
}

TEST_F(ProfilTest, SpouseFieldsAndTheCallersBufferKept) {
  AjouteClient({.code = "AB0000011", .naissance = "19650310", .situation = "P"});
  AjouteClient({.code = "AB0000012", .naissance = "19670101", .civilite = "2",
                .statut = "02000"});
  AjouteClient({.code = "AB0000021", .naissance = "19500101"});
  HLitRecherche("CLIENT", "CODCLI", "AB0000021");
  const std::vector<uint8_t> avant(TamponHF("CLIENT"), TamponHF("CLIENT") + BufferSize("CLIENT"));

  RProfilRetraite p;
  LitProfilRetraite(p, "AB0000011", "");
  EXPECT_EQ(p.DateNaissanceConjoint, "19670101");
  EXPECT_EQ(p.CiviliteConjoint, "2");
  EXPECT_EQ(p.CodeStatutConjoint, "02000");
  EXPECT_FALSE(ProfilMarie(p));
  EXPECT_EQ(std::vector<uint8_t>(TamponHF("CLIENT"), TamponHF("CLIENT") + BufferSize("CLIENT")),
            avant);
  // The caller's walk goes on from its own record.
  HLitSuivant("CLIENT", "CODCLI");
  EXPECT_TRUE(HEnDehors());
}

TEST_F(ProfilTest, MissingPersonGivesAnEmptyProfile) {
  RProfilRetraite p;
  p.AgeDepart = 60;
  LitProfilRetraite(p, "ZZ9999991", "");
  EXPECT_EQ(p.CodePersonne, "");
  EXPECT_EQ(p.AgeDepart, 0);
}

void AjouteAssocie(const std::string& client, const std::string& societe,
                   const std::string& nature, float revenu, const std::string& situation) {
  HRaz("CLISOC");
  EcritTexteItemHF("CLISOC", 1, client);
  EcritTexteItemHF("CLISOC", 2, societe);
  EcritTexteItemHF("CLISOC", 6, nature);
  SetItemInt16("CLISOC", 25, 62);
  EcritTexteItemHF("CLISOC", 57, situation);
  EcritTexteItemHF("CLISOC", 62, "19700101");
  EcritReelItemHF("CLISOC", 78, revenu);
  HAjoute("CLISOC");
}

void AjouteSociete(const std::string& societe, const std::string& caisse1,
                   const std::string& caisse2) {
  HRaz("SOCIETE");
  EcritTexteItemHF("SOCIETE", 1, societe.substr(0, 2));
  EcritTexteItemHF("SOCIETE", 2, societe.substr(2, 6));
  // Two texts of 5 side by side, each with its length byte.
  const FichierHF* f = TrouveFichierHF("SOCIETE");
  uint8_t* p = f->tampon + f->items[28].offset;
  WriteRecordText(p, 5, caisse1);
  WriteRecordText(p + 6, 5, caisse2);
  HAjoute("SOCIETE");
}

TEST_F(ProfilTest, CompanyPartnerIncomeByKindAndFundCodes) {
  AjouteSociete("AB000077", "099  ", "01000");
  AjouteAssocie("AB0000011", "AB000077", "0", 45000, "M");
  AjouteAssocie("AB0000012", "AB000077", "1", 38000, "C");

  RProfilRetraite p;
  LitProfilRetraite(p, "AB0000011", "AB000077");
  EXPECT_EQ(p.Origine, "PE");
  EXPECT_EQ(p.CodeSociete, "AB000077");
  EXPECT_EQ(p.AgeDepart, 62);
  EXPECT_EQ(p.CaisseCompl1, "00099");
  EXPECT_EQ(p.CaisseCompl2, "01000");
  EXPECT_FLOAT_EQ(p.Revenu40017, 45000);
  EXPECT_FLOAT_EQ(p.RevenuSalaires, 0);
  EXPECT_EQ(p.Indicateur, "N");
  EXPECT_EQ(p.DateModification, "20240615");
  // A married partner's status stays in the profile.
  EXPECT_TRUE(ProfilMarie(p));

  LitProfilRetraite(p, "AB0000012", "AB000077");
  EXPECT_FLOAT_EQ(p.RevenuSalaires, 38000);
  EXPECT_FLOAT_EQ(p.Revenu40017, 0);
  EXPECT_FALSE(ProfilMarie(p));

  LitProfilRetraite(p, "AB0000013", "AB000077");
  EXPECT_EQ(p.Origine, "");
}

TEST_F(ProfilTest, NombreEnfantsFromTheChildrenOrTheProfile) {
  AjouteClient({.code = "AB0000011", .naissance = "19650310", .nbEnfants = 4,
                .nbEnfantsACharge = 3});
  AjouteClient({.code = "AB0000012", .naissance = "19660310"});
  EXPECT_EQ(NombreEnfants("AB0000011", false), 4);
  EXPECT_EQ(NombreEnfants("AB0000011", true), 3);

  AjouteEnfant("AB0000012", "001", "20000101", 99);
  EXPECT_EQ(NombreEnfants("AB0000011", false), 0);  // only the partner's
  EXPECT_EQ(NombreEnfants("AB0000012", false), 1);

  AjouteEnfant("AB0000013", "002", "19990615", 30);  // 25 on the work date
  AjouteEnfant("AB0000013", "003", "20050101", 18);  // past its own limit
  AjouteEnfant("AB0000013", "004", "20100101", 99);
  EXPECT_EQ(NombreEnfants("AB0000011", false), 3);
  EXPECT_EQ(NombreEnfants("AB0000012", false), 4);
  EXPECT_EQ(NombreEnfants("AB0000011", true), 1);
  EXPECT_EQ(NombreEnfants("AB0000012", true), 2);
}

}  // namespace
}  // namespace velmora
