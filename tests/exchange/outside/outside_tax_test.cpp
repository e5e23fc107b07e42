#include "exchange/outside/outside_tax.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "exchange/outside/box_codes.h"
#include "exchange/outside/ovd_fixture.h"

namespace velmora {
namespace {

using testing::kClientOvd;

class OutsideTax : public testing::OvdTest {
 protected:
  // The dossier's exchange file as the outside program leaves it.
  void EcritFichierEchange(const std::string& contenu) {
    const auto dossier = std::filesystem::path(donnees_.path()) / "DECLARATIONS";
    std::filesystem::create_directories(dossier);
    std::ofstream(dossier / ("D_" + std::string(kClientOvd) + "_2042_SIM.csv"), std::ios::binary)
        << contenu;
  }
};

TEST_F(OutsideTax, TheRecordIsFilledFromTheOutputBoxesWhateverTheYear) {
  for (const char* annee : {"2023", "2024", "2025"}) {
    SCOPED_TRACE(annee);
    auto etat = InstalleFaux();
    etat->sorties = {{1290, 80000}, {746, 9000}, {166, 100}, {168, 50}, {1381, 300},
                     {1380, 640}, {1307, 20}, {404, 10}, {310, 200}, {976, 250},
                     {297, 1720}, {1788, 8000}, {1786, 3000}};
    ReinitialiseCalculImpot();
    CalculImpot.ImpotComplementaire = 99;
    CalculImpot.MontantPlafonnement = 42;  // not named: kept
    ASSERT_TRUE(CalculeImpotOvd(kClientOvd, annee, 0));
    const RCalculImpot& c = CalculImpot;
    EXPECT_EQ(c.RevenuImposable, 80000);
    EXPECT_EQ(c.ReductionOutreMer, 150);
    EXPECT_EQ(c.DroitsSimples, 8850);
    EXPECT_EQ(c.Reductions, 300);
    EXPECT_EQ(c.ImpotProportionnel, 640);
    EXPECT_EQ(c.ReprisesImpot, 20);
    EXPECT_EQ(c.Decote, 10);
    EXPECT_EQ(c.ImpotComplementaire, 0);
    EXPECT_EQ(c.Imputations, 200);
    EXPECT_FLOAT_EQ(c.NombreParts, 2.5f);
    EXPECT_FLOAT_EQ(c.TauxMarginal, 0.30f);
    EXPECT_NEAR(c.PartCSG, 920, 1e-9);
    EXPECT_NEAR(c.PartCRDS, 50, 1e-9);
    EXPECT_NEAR(c.PartPrelevementSolidarite, 750, 1e-9);
    EXPECT_EQ(c.ImpotNet, 8000);
    EXPECT_NEAR(c.TotalAPayer, 9720, 1e-9);
    EXPECT_EQ(c.MontantPlafonnement, 42);
    EXPECT_EQ(etat->drapeaux, std::vector<int32_t>{1});
  }
}

TEST_F(OutsideTax, LevySplit) {
  struct Cas {
    double total, c, r, p, csg, crds, sol;
  };
  const Cas cas[] = {{1720, 0.092, 0.005, 0.075, 920, 50, 750},
                     {1000, 0, 0, 0, 0, 0, 0},
                     {100, 0.1, 0, 0, 100, 0, 0}};
  for (const auto& c : cas) {
    const auto parts = RepartitPrelevements(c.total, c.c, c.r, c.p);
    EXPECT_NEAR(parts.CSG, c.csg, 1e-9);
    EXPECT_NEAR(parts.CRDS, c.crds, 1e-9);
    EXPECT_NEAR(parts.Solidarite, c.sol, 1e-9);
  }
}

TEST_F(OutsideTax, AFailedComputationClearsTheRecordAndTellsTheUserOnce) {
  for (bool absente : {false, true}) {
    SCOPED_TRACE(absente ? "absent library" : "launch fails");
    ReinitialiseAlerteCalculOvd();
    if (absente) {
      InstalleBibliothequeCalcul(nullptr);
    } else {
      auto etat = InstalleFaux();
      etat->reussit = false;
      etat->sorties = {{1788, 5000}};
    }
    CalculImpot.ImpotNet = 1234;
    CalculImpot.NombreParts = 2;
    CommandeWD.clear();
    EXPECT_FALSE(CalculeImpotOvd(kClientOvd, "2024", 1));
    EXPECT_EQ(CalculImpot.ImpotNet, 0);
    EXPECT_EQ(CalculImpot.NombreParts, 0);
    EXPECT_EQ(CalculImpot.TotalAPayer, 0);
    EXPECT_EQ(CommandeWD, "ERREUR,Le calcul de l'impôt sur le revenu a échoué.");
    CommandeWD.clear();
    EXPECT_FALSE(CalculeImpotOvd(kClientOvd, "2024", 0));
    EXPECT_TRUE(CommandeWD.empty());
  }
}

TEST_F(OutsideTax, WithoutAnExchangeFileTheDossierFillsTheBoxes) {
  Charge2024();
  Foyer("C");
  std::string client, annee;
  RemplitDeclaration2042Installe = [&](const std::string& c, const std::string& a) {
    client = c;
    annee = a;
    AffecteCaseEntreeOvd(DR_1AS, 24000);
  };
  ASSERT_TRUE(CalculeImpotOvd(kClientOvd, "2022", 2));
  EXPECT_EQ(client, kClientOvd);
  EXPECT_EQ(annee, "2023");
  EXPECT_EQ(CalculImpot.RevenuImposable, 21600);
  EXPECT_EQ(CalculImpot.Decote, 360);
  EXPECT_EQ(CalculImpot.ImpotNet, 774);
  EXPECT_EQ(LitCaseEntreeOvd(DR_1AS), 24000);  // mode 2 keeps the declaration

  ASSERT_TRUE(CalculeImpotOvd(kClientOvd, "2024", 1));
  EXPECT_EQ(CalculImpot.ImpotNet, 774);
  EXPECT_EQ(LitCaseEntreeOvd(DR_1AS), 0);  // mode 1 leaves a fresh one
}

TEST_F(OutsideTax, TheExchangeFileGivesTheBoxesAndTheHousehold) {
  auto etat = InstalleFaux();
  bool rempli = false;
  RemplitDeclaration2042Installe = [&](const std::string&, const std::string&) { rempli = true; };
  const std::string nul = "\"(null)\";";
  auto rapide = [&](const std::string& code, const std::string& v) {
    return "RAPIDE;" + nul + nul + nul + "\"" + code + "\";" + nul + nul + "\"" + v + "\";\r\n";
  };
  EcritFichierEchange("ENTETE;\"5.5.2.0\";\r\n" + rapide("1AJ", "30000") + rapide("N", "O") +
                      rapide("W", "N") + rapide("Jm", "2"));
  CaseW = "O";
  ASSERT_TRUE(CalculeImpotOvd(kClientOvd, "2024", 2));
  EXPECT_FALSE(rempli);
  EXPECT_EQ(etat->entrees[DR_1AJ], 30000);
  EXPECT_EQ(CaseN, "O");
  EXPECT_EQ(CaseW, "N");
  EXPECT_EQ(CaseP, "N");
  EXPECT_EQ(EnfantMajeurEleve, "N");
  EXPECT_EQ(NbEnfantsJ, 2);
}

TEST_F(OutsideTax, TheCampaignIsTheTaxDataYearSetting) {
  EXPECT_EQ(AnneeCampagneOvd(), "2024");
  std::ofstream(installation_.path() + "/registry.ini") << "[Donnees]\nAnneeFiscale=2025\n";
  EXPECT_EQ(AnneeCampagneOvd(), "2025");
}

}  // namespace
}  // namespace velmora
