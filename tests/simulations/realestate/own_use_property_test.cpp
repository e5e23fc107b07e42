#include "simulations/realestate/own_use_property.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calc/dossier/dossier_codes.h"
#include "calc/record_access.h"
#include "common/scripted_host_support.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/items/immobusa.h"
#include "foundation/database/operations.h"
#include "foundation/host/host_bridge.h"
#include "simulations/disposal/holdings_fixture.h"

namespace velmora {
namespace {

namespace iu = items::immobusa;
using testing::kFoyerParts;
using testing::ScriptedHostForTest;

class OwnUseProperty : public testing::HoldingsTest {
 protected:
  // A stored property of the household.
  static std::string Bien(const std::string& rubrique, const std::string& date = "",
                          float acquisition = 0, const std::string& numero = "001") {
    HRaz("IMMOBUSA");
    EcritTexteItemHF("IMMOBUSA", iu::CodeClient, kFoyerParts + "3");
    EcritTexteItemHF("IMMOBUSA", iu::Rubrique, rubrique);
    EcritTexteItemHF("IMMOBUSA", iu::Numero, numero);
    EcritReelItemHF("IMMOBUSA", iu::Montant, 300000);
    EcritTexteItemHF("IMMOBUSA", iu::Libelle, "Maison");
    EcritTexteItemHF("IMMOBUSA", iu::DateDebut, date);
    EcritReelItemHF("IMMOBUSA", iu::Montant2, acquisition);
    HAjoute("IMMOBUSA");
    return kFoyerParts + "3" + rubrique + numero;
  }
  // A loan of the household financing the asset.
  static std::string Pret(const std::string& bien) {
    HRaz("EMPRUNTS");
    DecoupeCodClef(TamponHF("EMPRUNTS"), kFoyerParts + "154001001");
    FixeLienLigne("EMPRUNTS", "IMMOBUSA", bien);
    HAjoute("EMPRUNTS");
    return kFoyerParts + "154001001";
  }
  long Compte(const std::vector<std::string>& commandes, const std::string& c) const {
    return std::count(commandes.begin(), commandes.end(), c);
  }
};

TEST_F(OwnUseProperty, SavingKeepsTheTaxRowsInStepUnderTheirNumber) {
  const std::string cle = Bien("01002");
  struct Cas {
    const char* fonciere;
    const char* habitation;
    size_t fonciers, habitations;
  };
  const Cas cas[] = {{"1200", "0", 1, 0}, {"1500", "800", 1, 1}, {"0", "800", 0, 1}, {"0", "0", 0, 0}};
  std::string premiere;
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.fonciere) + " " + c.habitation);
    ScriptedHostForTest hote(std::string("window SAIIMUSA\n set MONTANT3 = ") + c.fonciere +
                             "\n set MONTANT4 = " + c.habitation + "\n key TF0\n");
    std::string k = cle;
    ModifieImmobilierUsage(k);
    EXPECT_EQ(k, cle);
    const auto fonciers = Liees("IMPOTS", cle, "51003");
    EXPECT_EQ(fonciers.size(), c.fonciers);
    EXPECT_EQ(Liees("IMPOTS", cle, "51004").size(), c.habitations);
    if (fonciers.empty()) continue;
    // A changed amount rewrites the row under the same key.
    if (premiere.empty()) premiere = fonciers[0];
    EXPECT_EQ(fonciers[0], premiere);
    EXPECT_FLOAT_EQ(Montant("IMPOTS", fonciers[0]), std::stof(c.fonciere));
  }
  ASSERT_TRUE(LitEnregistrementExact("IMMOBUSA", "CODCLEF", cle));
  EXPECT_EQ(ItemSubText("IMMOBUSA", iu::FichiersLies, 0, 8), "");
  EXPECT_EQ(ItemSubText("IMMOBUSA", iu::ClesLiees, 0, 17), "");
}

TEST_F(OwnUseProperty, IfiExemptionDefaultsByRubric) {
  struct Cas {
    const char* rubrique;
    const char* stocke;
    const char* affiche;
  };
  const Cas cas[] = {{"01003", "", "O"}, {"01003", "N", "N"}, {"01001", "", "N"},
                     {"01001", "O", "O"}, {"01002", "X", "N"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.rubrique) + " '" + c.stocke + "'");
    const std::string cle = Bien(c.rubrique);
    ASSERT_TRUE(LitEnregistrementExact("IMMOBUSA", "CODCLEF", cle));
    EcritTexteItemHF("IMMOBUSA", iu::ExonerationIFI, c.stocke);
    HModifie("IMMOBUSA");
    ScriptedHostForTest hote("window SAIIMUSA\n key ESC\n");
    std::string reponse;
    SaisitImmobilierUsage(cle, "UPD", reponse);
    EXPECT_EQ(reponse, "ESC");
    EXPECT_EQ(Compte(hote.Commands(), std::string("AFFICHE,EXONISF=") + c.affiche), 1);
    ASSERT_TRUE(LitEnregistrementExact("IMMOBUSA", "CODCLEF", cle));
    HSupprime("IMMOBUSA");
  }
}

TEST_F(OwnUseProperty, LoansLeaveWithTheFlagOnlyWhenTheUserSaysSo) {
  const std::string cle = Bien("01001");
  const std::string pret = Pret(cle);
  {
    // Stored with its loans: the flag comes from them.
    ScriptedHostForTest hote("window SAIIMUSA\n key TF0\n");
    std::string k = cle;
    ModifieImmobilierUsage(k);
    ASSERT_TRUE(LitEnregistrementExact("IMMOBUSA", "CODCLEF", cle));
    EXPECT_EQ(TexteItemHF("IMMOBUSA", iu::Emprunt), "O");
  }
  {
    ScriptedHostForTest hote("window SAIIMUSA\n set EMPRUNT = N\n key TF0\nno\n");
    std::string k = cle;
    ModifieImmobilierUsage(k);
    EXPECT_EQ(Compte(hote.Commands(), "OUINON,Supprimer les emprunts liés à ce bien ?"), 1);
    EXPECT_TRUE(LitEnregistrementExact("EMPRUNTS", "CODCLEF", pret));
    ASSERT_TRUE(LitEnregistrementExact("IMMOBUSA", "CODCLEF", cle));
    EXPECT_EQ(TexteItemHF("IMMOBUSA", iu::Emprunt), "O");
  }
  {
    ScriptedHostForTest hote("window SAIIMUSA\n set EMPRUNT = N\n key TF0\nyes\n");
    std::string k = cle;
    ModifieImmobilierUsage(k);
    EXPECT_FALSE(LitEnregistrementExact("EMPRUNTS", "CODCLEF", pret));
    ASSERT_TRUE(LitEnregistrementExact("IMMOBUSA", "CODCLEF", cle));
    EXPECT_EQ(TexteItemHF("IMMOBUSA", iu::Emprunt), "N");
  }
}

TEST_F(OwnUseProperty, DeletingTakesTheLinkedRowsAlong) {
  const std::string cle = Bien("01002");
  const std::string pret = Pret(cle);
  {
    ScriptedHostForTest hote("window SAIIMUSA\n set MONTANT3 = 900\n key TF0\n");
    std::string k = cle;
    ModifieImmobilierUsage(k);
  }
  ASSERT_EQ(Liees("IMPOTS", cle, "51003").size(), 1u);
  ScriptedHostForTest hote("window SUPPRES\n key TF0\n");
  SupprimeImmobilierUsage(cle);
  EXPECT_FALSE(LitEnregistrementExact("IMMOBUSA", "CODCLEF", cle));
  EXPECT_TRUE(Liees("IMPOTS", cle, "51003").empty());
  EXPECT_FALSE(LitEnregistrementExact("EMPRUNTS", "CODCLEF", pret));
}

TEST_F(OwnUseProperty, BusinessTableDropsDuplicatesAndDepreciatesToDate) {
  // Bought 12 years before the work date (1 January 2025), over 10 years.
  const std::string local = Bien("01003", "20130101", 100000);
  const std::string autre = Bien("01003", "20200101", 80000, "002");
  RBiensImmobiliersEntreprise b{};
  b.CodClef[0].Set(local);
  b.DureeAmortissement[0].Set(10);
  b.CodClef[1].Set(local);  // the same property twice
  b.CodClef[2].Set(autre);
  b.CodClef[3].Set(kFoyerParts + "301003999");  // no longer stored
  ActualiseBiensImmobiliersEntreprise(b);
  EXPECT_EQ(b.CodClef[0].Get(), local);
  EXPECT_EQ(b.Libelle[0].Get(), "Maison");
  EXPECT_FLOAT_EQ(b.Valeur[0].Get(), 100000);
  EXPECT_FLOAT_EQ(b.ValeurActuelle[0].Get(), 300000);
  // 12 years over 10: the whole value, no more.
  EXPECT_FLOAT_EQ(b.Amortissement[0].Get(), 100000);
  EXPECT_FLOAT_EQ(b.ValeurNetteComptable[0].Get(), 0);
  // The duplicate emptied, the next moved up and read; no period, no
  // depreciation.
  EXPECT_EQ(b.CodClef[1].Get(), autre);
  EXPECT_EQ(b.DateAcquisition[1].Get(), "20200101");
  EXPECT_FLOAT_EQ(b.Amortissement[1].Get(), 0);
  EXPECT_FLOAT_EQ(b.ValeurNetteComptable[1].Get(), 80000);
  for (int i = 2; i < kNbBiensImmobiliersEntreprise; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(b.CodClef[i].Get(), "");
  }
}

TEST_F(OwnUseProperty, ABuildingBoughtMidYearIsDepreciatedProRataTemporis) {
  // Bought 1 July 2014 for 200 000 over 25 years: on 1 January 2025,
  // 10.5 years at 8 000 a year, 84 000 (not ten whole years, 80 000).
  const std::string atelier = Bien("01003", "20140701", 200000);
  RBiensImmobiliersEntreprise b{};
  b.CodClef[0].Set(atelier);
  b.DureeAmortissement[0].Set(25);
  ActualiseBiensImmobiliersEntreprise(b);
  EXPECT_FLOAT_EQ(b.Amortissement[0].Get(), 84000);
  EXPECT_FLOAT_EQ(b.ValeurNetteComptable[0].Get(), 116000);
}

TEST(AnneesAmortissement, CountsMonthsOfThirtyDaysAndYearsOfThreeHundredSixty) {
  const struct {
    const char* acquisition;
    const char* date;
    double annees;
  } cas[] = {
      {"20140701", "20250101", 10.5},
      {"20130101", "20250101", 12},
      {"20240115", "20250101", 346.0 / 360},  // 15 days of January, 11 months
      {"20240131", "20240301", 31.0 / 360},   // the 31st counts as the 30th
      {"20250601", "20250101", 0},            // bought after the date
      {"", "20250101", 0},                    // no date of acquisition
  };
  for (const auto& c : cas)
    EXPECT_NEAR(AnneesAmortissement(c.acquisition, c.date), c.annees, 1e-12) << c.acquisition;
}

TEST_F(OwnUseProperty, ANewProfessionalPropertyFromAnEmptyList) {
  ScriptedHostForTest hote(
      "window LSTIMUSA\n key INS\n"
      "window SAIIMUSA\n set LIBELLE = Cabinet, rue Neuve\n set MONTANT = 250000\n"
      " set MONTANT4 = 600\n key TF0\n");
  std::string cle;
  ChoisitImmobilierUsagePro(kFoyerParts + "1", cle);
  ASSERT_EQ(cle.size(), 17u);
  EXPECT_EQ(cle.substr(9, 5), "01003");
  ASSERT_TRUE(LitEnregistrementExact("IMMOBUSA", "CODCLEF", cle));
  EXPECT_EQ(TexteItemHF("IMMOBUSA", iu::Libelle), "Cabinet, rue Neuve");
  EXPECT_EQ(TexteItemHF("IMMOBUSA", iu::Marque), "E");
  const auto habitation = Liees("IMPOTS", cle, "51004");
  ASSERT_EQ(habitation.size(), 1u);
  EXPECT_FLOAT_EQ(Montant("IMPOTS", habitation[0]), 600);
}

}  // namespace
}  // namespace velmora
