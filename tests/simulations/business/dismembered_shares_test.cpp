#include "simulations/business/dismembered_shares.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "calc/dossier_fixture.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/items/client.h"
#include "foundation/database/operations.h"
#include "foundation/text/dates.h"
#include "simulations/print_rows_support.h"

namespace velmora {
namespace {

using testing::AjouteClient;
using testing::LignesInterfa;
using testing::Personne;

constexpr char kFoyer[] = "01000005";
constexpr char kJob[] = "DEMEMB00000001";

void AjoutePersonne(const std::string& code, const std::string& naissance,
                    const std::string& civilite) {
  Personne p;
  p.code = code;
  p.naissance = naissance;
  AjouteClient(p);
  LitEnregistrementExact("CLIENT", "CODCLI", code);
  EcritTexteItemHF("CLIENT", items::client::Designation.numero, civilite);
  HModifie("CLIENT");
}

RSimDemembrement Etude(char titulaire, float valeur) {
  RSimDemembrement e;
  std::memset(&e, 0, sizeof e);
  e.Type.Set("PUDEMEMB");
  e.SousCode.Set("        ");
  e.Dossier.Set(std::string(kFoyer) + titulaire);
  e.Sequence.Set("001");
  e.Designation.Set("Parts SCI");
  e.Duree.Set(10);
  e.Valeur.Set(valeur);
  e.TauxRevalorisation.Set(0.02f);
  e.Rendement.Set(0.04f);
  e.TauxInflation.Set(0.015f);
  return e;
}

std::vector<std::string> Cellules(const std::string& texte) {
  std::vector<std::string> c;
  size_t debut = 0;
  for (size_t p; (p = texte.find(',', debut)) != std::string::npos; debut = p + 1)
    c.push_back(texte.substr(debut, p - debut));
  c.push_back(texte.substr(debut));
  return c;
}

class Demembrement : public testing::DossierTest {
 protected:
  void SetUp() override {
    DossierTest::SetUp();
    DateSimulation = "20250615";
  }
};

// Usufruct of 100 000 kept by a usufructuary aged 59 to 65 (CGI art. 669:
// 50 % under 61, 40 % under 71).
TEST_F(Demembrement, UsufructFollowsTheScaleByCompletedAge) {
  struct Cas {
    const char* naissance;
    const char* age;
    const char* nuePropriete;
    const char* usufruit;
    const char* partNue;
    const char* partUsufruit;
  };
  const Cas cas[] = {
      {"19660101", "59", "50 000 €", "50 000 €", "50.00", "50.00"},
      {"19650101", "60", "50 000 €", "50 000 €", "50.00", "50.00"},
      {"19640101", "61", "60 000 €", "40 000 €", "60.00", "40.00"},
      {"19600101", "65", "60 000 €", "40 000 €", "60.00", "40.00"},
  };
  for (const Cas& c : cas) {
    if (LitEnregistrementExact("CLIENT", "CODCLI", std::string(kFoyer) + "1")) HSupprime("CLIENT");
    AjoutePersonne(std::string(kFoyer) + "1", c.naissance, "Monsieur");
    const auto cellules = Cellules(TexteEtudeDemembrement(Etude('1', 100000)));
    ASSERT_EQ(cellules.size(), 19u) << c.age;
    EXPECT_EQ(cellules[1], "Monsieur");
    EXPECT_EQ(cellules[2], "usufruitier");
    EXPECT_EQ(cellules[3], "10");
    EXPECT_EQ(cellules[4], c.age);
    EXPECT_EQ(cellules[12], c.nuePropriete) << c.age;
    EXPECT_EQ(cellules[13], c.usufruit) << c.age;
    EXPECT_EQ(cellules[14], c.partNue) << c.age;
    EXPECT_EQ(cellules[15], c.partUsufruit) << c.age;
    EXPECT_EQ(cellules[18], "");  // the row ends with a comma
  }
}

TEST_F(Demembrement, EconomicValuesRevalueThenDiscountOverTheDuration) {
  AjoutePersonne(std::string(kFoyer) + "2", "19660101", "Madame");
  const auto c = Cellules(TexteEtudeDemembrement(Etude('2', 100000)));
  ASSERT_EQ(c.size(), 19u);
  EXPECT_EQ(c[0], "Parts SCI");
  EXPECT_EQ(c[2], "usufruitière");
  EXPECT_EQ(c[5], "100000");
  EXPECT_EQ(c[6], " 4.00 %");
  EXPECT_EQ(c[7], "4 000 €");
  EXPECT_EQ(c[8], " 2.00 %");
  EXPECT_EQ(c[9], " 1.50 %");
  // 100 000 x 1.02^10 = 121 899.44, discounted at 4 %: 82 350.90; the
  // usufruct is the rest of today's value, 100 000 - 82 350.90 = 17 649.10,
  // so that the two values add to 100 000 as their shares add to 100 %.
  EXPECT_EQ(c[10], "82 351 €");
  EXPECT_EQ(c[11], "17 649 €");
  EXPECT_EQ(c[16], "82.35");
  EXPECT_EQ(c[17], "17.65");
  // Over 15 years: 100 000 x 1.02^15 = 134 586.83, discounted at 4 %
  // (1.04^15 = 1.800944): 74 731.07; usufruct 25 268.93, 25.27 %.
  RSimDemembrement quinze = Etude('2', 100000);
  quinze.Duree.Set(15);
  const auto q = Cellules(TexteEtudeDemembrement(quinze));
  ASSERT_EQ(q.size(), 19u);
  EXPECT_EQ(q[10], "74 731 €");
  EXPECT_EQ(q[11], "25 269 €");
  EXPECT_EQ(q[16], "74.73");
  EXPECT_EQ(q[17], "25.27");
  EXPECT_NEAR(CapitaliseValeur(10, 2, 100000), 121899.442, 0.001);
  EXPECT_NEAR(ActualiseValeur(10, 4, 121899.442), 82350.895, 0.001);
  EXPECT_EQ(CapitaliseValeur(0, 2, 5), 5);
  EXPECT_EQ(ActualiseValeur(-1, 4, 5), 5);
}

TEST_F(Demembrement, HoldersCommonTemporaryBareOwnerAndUnknownKeepEveryCellInPlace) {
  AjoutePersonne(std::string(kFoyer) + "1", "19660101", "Monsieur");  // 59: 50 %
  AjoutePersonne(std::string(kFoyer) + "2", "19600101", "Madame");    // 65: 40 %

  const auto commun = Cellules(TexteEtudeDemembrement(Etude('3', 100000)));
  ASSERT_EQ(commun.size(), 19u);
  EXPECT_EQ(commun[1], "Commun");
  EXPECT_EQ(commun[4], "");
  EXPECT_EQ(commun[13], "45 000 €");

  RSimDemembrement temporaire = Etude('1', 100000);
  temporaire.Temporaire.Set(2);
  const auto t = Cellules(TexteEtudeDemembrement(temporaire));
  ASSERT_EQ(t.size(), 19u);
  EXPECT_EQ(t[1], "T");
  EXPECT_EQ(t[2], "");
  EXPECT_EQ(t[3], "10");
  EXPECT_EQ(t[4], "");
  EXPECT_EQ(t[13], "23 000 €");  // 23 % per ten-year period
  // CGI art. 669 II, whatever the usufructuary's age: 15 years are two
  // started periods, 46 % of 100 000; 35 years four, 92 000, past the three
  // periods the scale once stopped at.
  struct Duree {
    int16_t annees;
    const char* usufruit;
    const char* nuePropriete;
  } durees[] = {{15, "46 000 €", "54 000 €"}, {35, "92 000 €", "8 000 €"}};
  for (const Duree& d : durees) {
    temporaire.Duree.Set(d.annees);
    const auto td = Cellules(TexteEtudeDemembrement(temporaire));
    EXPECT_EQ(td[13], d.usufruit) << d.annees;
    EXPECT_EQ(td[12], d.nuePropriete) << d.annees;
  }

  RSimDemembrement nu = Etude('1', 100000);
  nu.NuProprietaire.Set(2);
  nu.AgeUsufruitier.Set(65);
  const auto n = Cellules(TexteEtudeDemembrement(nu));
  EXPECT_EQ(n[2], "nu-propriétaire");
  EXPECT_EQ(n[4], "65");
  EXPECT_EQ(n[13], "40 000 €");
  nu.AgeUsufruitier.Set(0);
  EXPECT_EQ(Cellules(TexteEtudeDemembrement(nu))[13], "0");

  const auto inconnu = Cellules(TexteEtudeDemembrement(Etude('4', 100000)));
  ASSERT_EQ(inconnu.size(), 19u);
  EXPECT_EQ(inconnu[4], "");
  EXPECT_EQ(inconnu[5], "100000");
  for (int k = 12; k < 16; ++k) EXPECT_EQ(inconnu[k], "0");
}

TEST_F(Demembrement, ANilValueGivesEightZeros) {
  AjoutePersonne(std::string(kFoyer) + "1", "19660101", "Monsieur");
  const auto c = Cellules(TexteEtudeDemembrement(Etude('1', 0)));
  ASSERT_EQ(c.size(), 19u);
  for (int k = 10; k < 18; ++k) EXPECT_EQ(c[k], "0") << k;
}

TEST_F(Demembrement, EntryWritesHeaderAndRowOnlyForAStoredStudy) {
  AjoutePersonne(std::string(kFoyer) + "1", "19660101", "Monsieur");
  const RSimDemembrement e = Etude('1', 100000);
  HRaz("PRODUITS");
  std::memcpy(TamponHF("PRODUITS"), &e, sizeof e);
  HAjoute("PRODUITS");
  const std::string cle = "PUDEMEMB        " + std::string(kFoyer) + "1001";

  PrepareImpSelDembr(cle.substr(0, 25) + "002", kJob);  // another study: nothing
  EXPECT_TRUE(LignesInterfa(kJob).empty());
  PrepareImpSelDembr(cle, kJob);
  const auto lignes = LignesInterfa(kJob);
  ASSERT_EQ(lignes.size(), 2u);
  EXPECT_EQ(lignes[0], "IWTYPIMP|||IMPSELDEMBR,1,O");
  EXPECT_EQ(lignes[1], "IW_SIMDEM|||" + TexteEtudeDemembrement(e));
}

}  // namespace
}  // namespace velmora
