// The sale studies' computations on facts given, with no dossier open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/database/operations.h"
#include "foundation/text/dates.h"
#include "simulations/business/bic_sale_computation.h"
#include "simulations/business/selarl_sale_computation.h"

namespace velmora {
namespace {

class SansDossier : public ::testing::Test {
 protected:
  void SetUp() override {
    HFerme("");
    ASSERT_FALSE(BaseHFOuverte());
  }
  void TearDown() override { EXPECT_FALSE(BaseHFOuverte()); }
};

EtudeVenteSel EtudeVente() {
  EtudeVenteSel v;
  v.Etude.Entete.DateDebut.Set("20250101");
  v.Etude.Entete.CodeClient.Set("060000011SOCIETE1");
  v.Etude.Rubriques[0].Set("07001");
  v.Etude.MontantsPlacement[0].Set(100000);
  v.Detail.UnitesDeCompte.Set("N");
  v.Detail.Abattement.Set("N");
  v.Detail.ContratCompenseManques = 1;
  v.Annees = 3;
  return v;
}

TEST_F(SansDossier, TraderSaleGapTakesTheContractYearGiven) {
  MoteursBic m;
  m.etude.Individuel.ChargesSociales = [](RChargesSociales&) { return 0.0; };
  m.etude.Individuel.ImpotBrut = [](const std::string&, int, double) { return 0.0; };
  m.etude.Societe.ChargesSociales = m.etude.Individuel.ChargesSociales;
  m.etude.Societe.ImpotBrut = [](const std::string&, int, const RCalculImpot&, double) {
    return 0.0;
  };
  m.etude.Societe.TauxPFU = [](int) { return 0.128; };
  struct Cas {
    bool calculee;
    int16_t annee;
    float perte;
  };
  const Cas cas[] = {{true, 9, 3000}, {false, 9, 0}, {true, 1, 3000}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.annee);
    m.retraites = [&c](const EnteteEtudeSel&, const ResultatsEtudeSel&) {
      RetraitesBic r;
      r.Calculee = c.calculee;
      r.Individuel[0].Pension = 12000;
      r.Societe[0].Pension = 9000;
      return r;
    };
    const RParametresCAV p = CalculeEcartRetraiteBicV(EtudeVente(), m, c.annee);
    EXPECT_FLOAT_EQ(p.PerteRetraite, c.perte);
    EXPECT_EQ(p.AnneeRetraite, c.annee);
  }
}

// The contract runs at the move's date on the client's facts given: to the
// client's 99th year (one year when the client is unknown), the lost
// pension withdrawn from the year given; the work date is given back.
TEST_F(SansDossier, SelarlContractRunsOnTheGapAndClientGiven) {
  struct Cas {
    bool trouve;
    int duree;
  };
  const std::string avant = DateSimulation;
  for (const Cas& c : {Cas{true, 40}, Cas{false, 1}}) {
    SCOPED_TRACE(c.trouve);
    DateSimulation = "20200101";
    EtudeVenteSel v = EtudeVente();
    ResultatsEtudeSel r;
    r.Annees = 8;
    r.Societe.resize(8);
    r.Individuel.resize(8);
    RParametresCAV ecart;
    ecart.PerteRetraite = 3000;
    ecart.AnneeRetraite = 9;
    const ClientContratSEL client{c.trouve, 1965, 62, false};
    const ContratSEL contrat = CalculeContratSelarl(v, r, ecart, client);
    EXPECT_EQ(DateSimulation, "20200101");
    EXPECT_EQ(contrat.Compte.Duree(), c.duree);
    EXPECT_FLOAT_EQ(contrat.Compte.Ligne(1).Annee, 2025);
    if (c.trouve) {
      EXPECT_FLOAT_EQ(contrat.Compte.Ligne(9).RetraitNet, 3000);
    }
  }
  DateSimulation = avant;
}

}  // namespace
}  // namespace velmora
