#include "simulations/disposal/share_sale_loader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "foundation/database/records.h"
#include "simulations/disposal/holdings_fixture.h"

namespace velmora::testing {
namespace {

namespace f = sim_cession;

const std::string kCleCession = "SIMCES00        " + kFoyerParts + "1" + "001";
const std::string kClePartCession = kFoyerParts + "1" + "60002" + "001";

class ShareSaleLoaderTest : public HoldingsTest {
 protected:
  template <size_t N>
  static void Stocke(const ImageEnregistrement<N>& image, const std::string& type,
                     const std::string& dossier) {
    HRaz("PRODUITS");
    std::memcpy(&RProduits, image.octets, N);
    RProduits.Type.Set(type);
    RProduits.SousCode.Set(std::string(8, ' '));
    RProduits.Dossier.Set(dossier);
    RProduits.Sequence.Set("001");
    HAjoute("PRODUITS");
  }

  // A sale of the client's holding, its cases set to a gift before the sale,
  // with a stored company value that the load must refresh.
  static RSimCession Simulation() {
    RSimCession sim;
    sim.FixeTexte(f::Libelle, 50, "Cession SARL Dupuis");
    sim.FixeTexte(f::CleParticipation, 17, kClePartCession);
    sim.FixeNombre<double>(f::PctDroitsParticipation(1), 50);
    sim.FixeNombre<double>(f::PctDroitsParticipation(2), 25);
    sim.FixeNombre<float>(f::ValeurEntreprisePersonne(1), 1);
    sim.FixeNombre<float>(f::ValeurEntreprisePersonne(2), 2);
    sim.octets[f::CasDonationUsufruit] = 1;
    sim.octets[f::CasCessionTiers] = 0;
    return sim;
  }

  void StockeEtude(const RSimCession& sim, const std::string& dossier = kFoyerParts + "1") {
    Stocke(sim, "SIMCES00", dossier);
    RDetailValeursCession detail;
    detail.FixeTexte(detail_valeurs::AnneeLot(1, 1), 7, "2005");
    detail.FixeNombre<int32_t>(detail_valeurs::QuantiteLot(1, 1), 1000);
    Stocke(detail, "DETVALAC", dossier);
    RTableReinvestissement table;
    table.FixeTexte(table_reinvestissement::CodeRubrique(1), 5, "07001");
    Stocke(table, "TABREINV", dossier);
  }

  static float Valeur(const ShareSaleStudy& e, int p) {
    return e.simulation.Nombre<float>(f::ValeurEntreprisePersonne(p));
  }
  static std::string Cas(const RSimCession& s) {
    std::string c;
    for (size_t o : {f::CasCessionFamiliale, f::CasCessionTiers, f::CasDonationUsufruit,
                     f::CasDonationQuasiUsufruit})
      c += static_cast<char>('0' + s.octets[o]);
    return c;
  }
};

TEST_F(ShareSaleLoaderTest, LoadsTheStudyAndTakesTheCompanyValueOfItsOwnHolding) {
  AjouteDetention(Detention('1', "60002", "001", 400000, 0.5f));
  AjouteDetention(Detention('2', "60002", "001", 380000, 0.25f));
  StockeEtude(Simulation());

  ShareSaleStudy e;
  ASSERT_TRUE(ChargeSimulationCession(e, kCleCession));
  EXPECT_EQ(e.simulation.Texte(f::Libelle, 50), "Cession SARL Dupuis");
  EXPECT_EQ(e.detail.Texte(detail_valeurs::AnneeLot(1, 1), 7), "2005");
  EXPECT_EQ(e.detail.Nombre<int32_t>(detail_valeurs::QuantiteLot(1, 1)), 1000);
  EXPECT_EQ(e.reinvestissement.Texte(table_reinvestissement::CodeRubrique(1), 5), "07001");
  // No gift touches either holding: both persons see the company value of
  // the simulation's own holding, and the cases stay as entered.
  EXPECT_FLOAT_EQ(Valeur(e, 1), 400000);
  EXPECT_FLOAT_EQ(Valeur(e, 2), 400000);
  EXPECT_EQ(e.simulation.octets[f::ParticipationModifiee], 0);
  EXPECT_EQ(Cas(e.simulation), "0010");
}

TEST_F(ShareSaleLoaderTest, AStoredRederivationFlagResetsTheCasesToASaleToThirdParties) {
  AjouteDetention(Detention('1', "60002", "001", 400000, 0.5f));
  RSimCession sim = Simulation();
  sim.octets[f::ParticipationModifiee] = 1;
  StockeEtude(sim);
  ShareSaleStudy e;
  ASSERT_TRUE(ChargeSimulationCession(e, kCleCession));
  EXPECT_EQ(Cas(e.simulation), "0100");
}

TEST_F(ShareSaleLoaderTest, AMissingHoldingLeavesTheStoredValues) {
  StockeEtude(Simulation());
  ShareSaleStudy e;
  ASSERT_TRUE(ChargeSimulationCession(e, kCleCession));
  EXPECT_FLOAT_EQ(Valeur(e, 1), 1);
  EXPECT_FLOAT_EQ(Valeur(e, 2), 2);
}

TEST_F(ShareSaleLoaderTest, KeysThatDoNotNameAStudyOfTheOpenDossierLoadZeros) {
  StockeEtude(Simulation());
  StockeEtude(Simulation(), "010000991");
  const struct {
    const char* cas;
    std::string cle;
  } cas[] = {
      {"no record", "SIMCES00        " + kFoyerParts + "1" + "002"},
      {"prefix of a stored key", "SIMCES00        " + kFoyerParts + "1" + "00"},
      {"another dossier", "SIMCES00        " + std::string("010000991") + "001"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    ShareSaleStudy e;
    e.detail.octets[300] = 7;
    e.reinvestissement.octets[300] = 7;
    EXPECT_FALSE(ChargeSimulationCession(e, c.cle));
    EXPECT_EQ(e.simulation.Texte(f::Libelle, 50), "");
    EXPECT_EQ(e.detail.octets[300], 0);
    EXPECT_EQ(e.reinvestissement.octets[300], 0);
    // The companion keys are set even so, from characters 9 to 28.
    EXPECT_EQ(e.simulation.Texte(f::CleTableReinvestissement, 28),
              "TABREINV" + c.cle.substr(8));
    EXPECT_EQ(e.simulation.Texte(f::CleDetailValeurs, 28), "DETVALAC" + c.cle.substr(8));
  }
}

TEST(ShareSaleLoader, WordsAndKeys) {
  EXPECT_EQ(MotConjointCession(1), "Conjoint");
  EXPECT_EQ(MotConjointCession(2), "Partenaire");
  EXPECT_EQ(MotConjointCession(3), "Concubin");
  EXPECT_EQ(MotConjointCession(0), "Conjoint");
  EXPECT_EQ(CleCompagnonCession("DETVALAC", kCleCession + "XYZ"), "DETVALAC" + kCleCession.substr(8));
  EXPECT_EQ(MessageSimulationCessionIntrouvable(kCleCession),
            "ERREUR,La simulation " + kCleCession + " est introuvable.");
}

TEST(ShareSaleLoader, ResettingTheCasesLeavesOnlyTheSaleToThirdParties) {
  RSimCession s;
  s.octets[f::CasCessionFamiliale] = 1;
  s.octets[f::CasDonationQuasiUsufruit] = 1;
  ReinitialiseCasCession(s);
  EXPECT_EQ(s.octets[f::CasCessionFamiliale], 0);
  EXPECT_EQ(s.octets[f::CasCessionTiers], 1);
  EXPECT_EQ(s.octets[f::CasDonationUsufruit], 0);
  EXPECT_EQ(s.octets[f::CasDonationQuasiUsufruit], 0);
}

}  // namespace
}  // namespace velmora::testing
