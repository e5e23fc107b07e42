#include "simulations/tax_ceiling/tax_ceiling.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "foundation/database/database_fixture.h"
#include "foundation/database/operations.h"
#include "foundation/database/records.h"
#include "platform/clock.h"

namespace velmora {
namespace {

constexpr const char* kClientPnf = "010000011";

std::string ClePnf(const std::string& client, const std::string& numero) {
  return std::string("SIMULPNF") + std::string(8, ' ') + client + numero;
}

// A stored simulation for the tax year, with declared amounts set by the test.
RSimPNF SimulationPnf(int annee_fiscale, float rngi = 0) {
  RSimPNF r;
  std::memset(&r, 0, sizeof r);
  r.Type.Set("SIMULPNF");
  r.SousCode.Set(std::string(8, ' '));
  r.Dossier.Set(kClientPnf);
  r.Numero.Set("000");
  r.Nom.Set("étude");
  r.DateReference.Set(std::to_string(annee_fiscale) + "0101");
  r.RNGI.Set(rngi);
  return r;
}

class TaxCeilingTest : public BaseHFTest {
 protected:
  void SetUp() override {
    BaseHFTest::SetUp();
    SetTestClock({2024, 3, 5, 10, 0, 0, 0});
  }
  void TearDown() override {
    UseRealClock();
    BaseHFTest::TearDown();
  }
  void Stocke(const RSimPNF& r, const std::string& client, const std::string& numero) {
    HRaz("PRODUITS");
    std::memcpy(&RProduits, &r, sizeof r);
    RProduits.Type.Set("SIMULPNF");
    RProduits.SousCode.Set(std::string(8, ' '));
    RProduits.Dossier.Set(client);
    RProduits.Sequence.Set(numero);
    HAjoute("PRODUITS");
  }
  // A computed simulation taken straight from a record.
  static TSimPNF Calculee(const RSimPNF& r) {
    TSimPNF s("");
    EXPECT_TRUE(s.AffecteDonnees(r, false));
    s.Calcule();
    return s;
  }
};

TEST_F(TaxCeilingTest, TheTaxYearSetsTheLinesFrom2009AndAtMost26) {
  struct Cas { int annee; int lignes; int derniere; };
  const Cas cas[] = {{2009, 1, 2009}, {2024, 16, 2009}, {2034, 26, 2009}, {2040, 26, 2015}};
  for (const auto& c : cas) {
    TSimPNF s = Calculee(SimulationPnf(c.annee));
    EXPECT_EQ(s.TabReduc.Nombre(), c.lignes) << c.annee;
    EXPECT_EQ(s.NbAnnees + 1, c.lignes) << c.annee;
    EXPECT_EQ(s.TabReduc.LigneOuVide(0).Annee, c.annee);
    EXPECT_EQ(s.TabReduc.LigneOuVide(c.lignes - 1).Annee, c.derniere) << c.annee;
    EXPECT_EQ(s.PremiereAnnee, std::to_string(c.derniere));
  }
}

TEST_F(TaxCeilingTest, ATaxYearBefore2009IsRefused) {
  TSimPNF s = Calculee(SimulationPnf(2024));
  EXPECT_FALSE(s.AffecteDonnees(SimulationPnf(2008), false));
  EXPECT_EQ(s.AnneeFiscale, "2024");
  EXPECT_FALSE(s.ChangeAnnee("2005"));
  EXPECT_EQ(s.NbAnnees, 15);
  // A stored one is replaced by a new simulation of the current year.
  Stocke(SimulationPnf(2007), kClientPnf, "000");
  TSimPNF t("");
  t.Charge(ClePnf(kClientPnf, "000"));
  EXPECT_EQ(t.AnneeFiscale, "2024");
  EXPECT_EQ(t.Simulation.Nom.Get(), "Simulation au 05/03/2024");
}

TEST_F(TaxCeilingTest, NothingDeclaredIn2024GivesTheCeilingsOfEachYear) {
  TSimPNF s = Calculee(SimulationPnf(2024));
  ASSERT_EQ(s.TabReduc.Nombre(), 16);
  for (int i = 0; i < 12; ++i) {
    const TLigneTabReduc& l = s.TabReduc.LigneOuVide(i);
    EXPECT_FLOAT_EQ(l.PlafondDisponibleHorsOM, 10000) << l.Annee;
    EXPECT_FLOAT_EQ(l.PlafondDisponibleOM, 8000) << l.Annee;
    EXPECT_FLOAT_EQ(l.DisponibleOM, 18000) << l.Annee;
    EXPECT_FLOAT_EQ(l.PlafondDisponible, 0) << l.Annee;
  }
  const float anciens[] = {18000, 18000, 20000, 25000};  // 2012 down to 2009
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(s.TabReduc.LigneOuVide(12 + i).PlafondDisponible, anciens[i]);
    EXPECT_FLOAT_EQ(s.TabReduc.LigneOuVide(12 + i).MontantReduction(kPlafondUnique), anciens[i]);
  }
  EXPECT_FLOAT_EQ(s.PlafondMinimum(kPlafondHorsOM), 10000);
  EXPECT_FLOAT_EQ(s.PlafondMinimum(kPlafondOM), 18000);
  EXPECT_EQ(s.TabReduc.LigneOuVide(0).Periode, "");
  EXPECT_EQ(s.TabReduc.LigneOuVide(1).Periode, "2024");
  EXPECT_EQ(s.TabReduc.LigneOuVide(4).Periode, "2021 à 2024");
}

TEST_F(TaxCeilingTest, TheCeilingOfEachYearAndKind) {
  RSimPNF r = SimulationPnf(2024, 52000);
  TSimPNF s = Calculee(r);
  struct Cas { int annee; uint8_t genre; float plafond; };
  const Cas cas[] = {
      {2009, kPlafondUnique, 30200}, {2010, kPlafondHorsOM, 24160}, {2011, kPlafondOM, 21120},
      {2012, kPlafondUnique, 20080}, {2013, kPlafondHorsOM, 10000}, {2013, kPlafondOM, 8000},
      {2030, kPlafondUnique, 10000}, {2030, kPlafondOM, 8000},
  };
  for (const auto& c : cas)
    EXPECT_FLOAT_EQ(s.Plafond(c.annee, c.genre), c.plafond) << c.annee << " " << int(c.genre);
}

TEST_F(TaxCeilingTest, CaptionsOfTheCeilings) {
  TSimPNF s = Calculee(SimulationPnf(2024, 52000));
  struct Cas { int annee; uint8_t genre; bool montant; const char* texte; };
  const Cas cas[] = {
      {2009, 1, true, "Plafond 2009 = 25 000 € + RNGI * 10 / 100 = 30 200 €"},
      {2011, 1, false, "Plafond 2011 = 18 000 € + RNGI * 6 / 100"},
      {2012, 2, true, "Plafond 2012 = 18 000 € + RNGI * 4 / 100 = 20 080 €"},
      {2020, 3, true, "Plafond au titre d'investissement OM 2020 = 8 000 €"},
      {2031, 2, true, "Plafond au titre d'investissement hors OM 2031 = 10 000 €"},
  };
  for (const auto& c : cas) {
    std::string texte = "ancien";
    s.LibellePlafond(c.annee, c.genre, texte, c.montant);
    EXPECT_EQ(texte, c.texte);
  }
}

TEST_F(TaxCeilingTest, OneYearOver2013CeilingsRetainsTheCeilings) {
  RSimPNF r = SimulationPnf(2013);
  r.Annees[0].ReductionDeclareeHorsOM.Set(12000);
  r.Annees[0].ReductionDeclareeOM.Set(9000);
  TSimPNF s = Calculee(r);
  const TLigneTabReduc& l = s.TabReduc.LigneOuVide(0);
  EXPECT_FLOAT_EQ(l.ReductionRetenueHorsOM, 10000);
  EXPECT_FLOAT_EQ(l.ReductionRetenueOM, 8000);
  EXPECT_FLOAT_EQ(l.DisponibleOM, 0);
  EXPECT_FLOAT_EQ(l.DisponibleHorsOM, 0);
  EXPECT_FLOAT_EQ(l.DepassementHorsOM, 2000);
  EXPECT_FLOAT_EQ(l.DepassementOM, 1000);
  EXPECT_EQ(l.Details.at(3), "Réduction retenue hors OM 2013 = 10 000 € (Plafond hors OM)");
  EXPECT_EQ(l.Details.at(4),
            "Réduction retenue OM 2013 = 10 000 € (Plafond hors OM) + ( 8 000 € (Plafond OM) - "
            "10 000 € (Réduction hors OM) ");
  EXPECT_FLOAT_EQ(s.TotalReductionsDeclarees(), 21000);
  EXPECT_FLOAT_EQ(s.TotalReductionsRetenues(), 18000);
  EXPECT_FLOAT_EQ(s.ReductionsNonRetenues(), 3000);
  EXPECT_EQ(s.ListeDeclarees.at(0), "Réduction déclarée Hors DomTom 2013\t12000");
  EXPECT_EQ(s.ListeDeclarees.at(1), "Réduction déclarée DomTom 2013\t9000");
  // Only the lines of 2009 to 2012 have a retained text.
  ASSERT_EQ(s.ListeRetenues.size(), 4u);
  EXPECT_EQ(s.ListeRetenues.at(0), "Réduction retenue 2012\t0");
  EXPECT_EQ(s.ListeDeclarees.at(2), "Réduction déclarée 2012\t0");
}

TEST_F(TaxCeilingTest, ALaterOmDeficitLowersAnEarlierHorsOmCeiling) {
  RSimPNF r = SimulationPnf(2015);
  r.Annees[0].ReductionDeclareeOM.Set(15000);  // 2015: 10 000 + 8 000 free
  r.Annees[1].ReductionDeclareeHorsOM.Set(5000);  // 2014
  TSimPNF s = Calculee(r);
  EXPECT_FLOAT_EQ(s.TabReduc.LigneOuVide(0).ReductionRetenueOM, 15000);
  const TLigneTabReduc& l = s.TabReduc.LigneOuVide(1);
  EXPECT_FLOAT_EQ(l.ReductionsDeduitesOM, 15000);
  EXPECT_FLOAT_EQ(l.PlafondDisponibleOM, 0);
  EXPECT_FLOAT_EQ(l.PlafondDisponibleHorsOM, 3000);  // 10 000 - 7 000 deficit
  EXPECT_FLOAT_EQ(l.ReductionRetenueHorsOM, 3000);
  EXPECT_FLOAT_EQ(l.DepassementHorsOM, 2000);
  // A deficit above the whole ceiling stops at 0.
  r.Annees[0].ReductionDeclareeOM.Set(18000);
  r.Annees[1].ReductionDeclareeOM.Set(0);
  r.Annees[0].ReductionDeclareeHorsOM.Set(0);
  RSimPNF r2 = r;
  r2.Annees[1].ReductionDeclareeHorsOM.Set(0);
  TSimPNF t = Calculee(r2);
  EXPECT_FLOAT_EQ(t.TabReduc.LigneOuVide(0).ReductionRetenueOM, 18000);
  EXPECT_FLOAT_EQ(t.TabReduc.LigneOuVide(1).PlafondDisponibleHorsOM, 0);
  EXPECT_FLOAT_EQ(t.TabReduc.LigneOuVide(1).DisponibleOM, 0);
}

TEST_F(TaxCeilingTest, A2012LineIsLoweredByBothReductionsOf2013) {
  RSimPNF r = SimulationPnf(2013, 52000);
  r.Annees[0].ReductionDeclareeHorsOM.Set(4000);
  r.Annees[0].ReductionDeclareeOM.Set(3000);
  r.Annees[1].ReductionDeclaree.Set(20000);  // 2012: 20 080 - 7 000 = 13 080
  TSimPNF s = Calculee(r);
  const TLigneTabReduc& l = s.TabReduc.LigneOuVide(1);
  EXPECT_EQ(l.Annee, 2012);
  EXPECT_FLOAT_EQ(l.ReductionsDeduitesHorsOM, 4000);
  EXPECT_FLOAT_EQ(l.ReductionsDeduitesOM, 3000);
  EXPECT_FLOAT_EQ(l.PlafondDisponible, 13080);
  EXPECT_FLOAT_EQ(l.ReductionRetenue, 13080);
  EXPECT_FLOAT_EQ(l.Depassement, 6920);
  EXPECT_FLOAT_EQ(l.Disponible, 0);
  EXPECT_EQ(l.Details.at(2), "-4 000 € (réduction hors OM 2013)");
  EXPECT_EQ(l.Details.at(3), "-3 000 € (réduction OM 2013)");
  EXPECT_EQ(l.Details.at(4), "Réduction retenue 2012 = 13 080 € (Plafond)");
  EXPECT_EQ(s.ListeRetenues.at(0), "Réduction retenue 2012\t13080");
  // 2011 (18 000 + 3 120) loses the three later reductions.
  EXPECT_FLOAT_EQ(s.TabReduc.LigneOuVide(2).PlafondDisponible, 21120 - 7000 - 13080);
  // Before 2013 the tax year's line has no OM figures.
  TSimPNF t = Calculee(SimulationPnf(2012));
  EXPECT_FLOAT_EQ(t.PlafondMinimum(kPlafondHorsOM), 0);
  EXPECT_FLOAT_EQ(t.PlafondMinimum(kPlafondOM), 0);
}

TEST_F(TaxCeilingTest, PastTheLastLineIsOneEmptyLine) {
  TSimPNF s = Calculee(SimulationPnf(2009));
  const TLigneTabReduc& vide = s.TabReduc.LigneOuVide(5);
  EXPECT_EQ(vide.Annee, 0);
  EXPECT_FLOAT_EQ(vide.Disponible, 0);
  EXPECT_TRUE(vide.Details.empty());
  EXPECT_EQ(&vide, &s.TabReduc.LigneOuVide(1));
  TDetailCalcul d(&s, 0);
  EXPECT_TRUE(d.EstValide());
  EXPECT_EQ(d.Genre, 2);
  EXPECT_EQ(d.Ligne->Annee, 2009);
  EXPECT_FALSE(TDetailCalcul(nullptr, 0).EstValide());
}

TEST_F(TaxCeilingTest, ChangingTheYearKeepsReductionsWithTheirCalendarYear) {
  RSimPNF r = SimulationPnf(2020);
  r.Annees[0].ReductionDeclareeHorsOM.Set(100);  // 2020
  r.Annees[3].ReductionDeclareeOM.Set(300);      // 2017
  r.Annees[3].Reserve[27] = 0x5A;
  r.Annees[11].ReductionDeclaree.Set(900);       // 2009, out of a 2040 range
  r.Indicateur = 7;
  TSimPNF s("");
  ASSERT_TRUE(s.AffecteDonnees(r, false));
  ASSERT_TRUE(s.ChangeAnnee("2022"));
  EXPECT_EQ(s.AnneeFiscale, "2022");
  EXPECT_EQ(s.Simulation.DateReference.Get(), "20220101");
  EXPECT_FLOAT_EQ(s.Simulation.Annees[2].ReductionDeclareeHorsOM.Get(), 100);
  EXPECT_FLOAT_EQ(s.Simulation.Annees[5].ReductionDeclareeOM.Get(), 300);
  EXPECT_EQ(s.Simulation.Annees[5].Reserve[27], 0x5A);
  EXPECT_FLOAT_EQ(s.Simulation.Annees[13].ReductionDeclaree.Get(), 900);
  EXPECT_EQ(s.Simulation.Indicateur, 7);
  EXPECT_FLOAT_EQ(s.Simulation.Annees[0].ReductionDeclareeHorsOM.Get(), 0);
  ASSERT_TRUE(s.ChangeAnnee("2040"));
  EXPECT_FLOAT_EQ(s.TotalReductionsDeclarees(), 400);  // 2009 fell out
  // Taking a record with re-indexing moves the object's entries.
  RSimPNF r2 = SimulationPnf(2041);
  TSimPNF t("");
  ASSERT_TRUE(t.AffecteDonnees(r, false));
  ASSERT_TRUE(t.AffecteDonnees(r2, true));
  EXPECT_FLOAT_EQ(t.Simulation.Annees[21].ReductionDeclareeHorsOM.Get(), 100);
}

TEST_F(TaxCeilingTest, ANameLongerThanOneLetterGetsACapital) {
  struct Cas { const char* nom; const char* attendu; };
  const Cas cas[] = {{"a", "a"}, {"ab", "Ab"}, {"étude", "étude"}, {"Zed", "Zed"}};
  for (const auto& c : cas) {
    RSimPNF r = SimulationPnf(2020);
    r.Nom.Set(c.nom);
    TSimPNF s("");
    ASSERT_TRUE(s.AffecteDonnees(r, false));
    EXPECT_EQ(s.Simulation.Nom.Get(), c.attendu);
  }
}

TEST_F(TaxCeilingTest, ANewSimulationTakesTheFirstMissingNumber) {
  Stocke(SimulationPnf(2020), kClientPnf, "000");
  Stocke(SimulationPnf(2020), kClientPnf, "001");
  Stocke(SimulationPnf(2020), kClientPnf, "003");
  Stocke(SimulationPnf(2020), "010000012", "002");
  TSimPNF s(kClientPnf);
  EXPECT_EQ(s.Numero, "002");
  EXPECT_EQ(s.CleSimulation, ClePnf(kClientPnf, "002"));
  TSimPNF autre("010000099");
  EXPECT_EQ(autre.Numero, "000");
  // The next client's run does not continue this one.
  Stocke(SimulationPnf(2020), "010000013", "000");
  Stocke(SimulationPnf(2020), "010000014", "001");
  TSimPNF suivi("010000013");
  EXPECT_EQ(suivi.Numero, "001");
  TSimPNF long_code("0100000111234");
  EXPECT_EQ(long_code.CodeClient, kClientPnf);
}

TEST_F(TaxCeilingTest, CreateAndChargeLeaveTheProductsBufferAndPosition) {
  RSimPNF r = SimulationPnf(2022, 30000);
  r.Annees[0].ReductionDeclareeHorsOM.Set(2500);
  Stocke(r, kClientPnf, "000");
  Stocke(SimulationPnf(2020), kClientPnf, "001");
  Stocke(SimulationPnf(2020), "010000012", "000");
  HLitRecherche("PRODUITS", "CLEFPROD", ClePnf(kClientPnf, "001"));
  ASSERT_FALSE(HEnDehors());
  EnregProduits avant;
  std::memcpy(&avant, &RProduits, sizeof avant);

  TSimPNF s("");
  s.Charge(ClePnf(kClientPnf, "000"));
  EXPECT_EQ(std::memcmp(&avant, &RProduits, sizeof avant), 0);
  TSimPNF n(kClientPnf);
  EXPECT_EQ(std::memcmp(&avant, &RProduits, sizeof avant), 0);
  HLitSuivant("PRODUITS", "CLEFPROD");
  EXPECT_EQ(RProduits.Dossier.Get(), "010000012");

  EXPECT_EQ(s.AnneeFiscale, "2022");
  EXPECT_EQ(s.Numero, "000");
  EXPECT_EQ(s.Simulation.Nom.Get(), "étude");
  s.Calcule();
  EXPECT_FLOAT_EQ(s.TabReduc.LigneOuVide(0).ReductionRetenueHorsOM, 2500);
  EXPECT_EQ(n.Numero, "002");
}

TEST_F(TaxCeilingTest, AMissingSimulationIsANewOneOfTheCurrentYear) {
  TSimPNF s(kClientPnf);
  s.Charge(ClePnf(kClientPnf, "000"));
  EXPECT_EQ(s.Simulation.Nom.Get(), "Simulation au 05/03/2024");
  EXPECT_EQ(s.Simulation.DateReference.Get(), "20240101");
  EXPECT_EQ(s.Simulation.Indicateur, 1);
  EXPECT_EQ(s.Simulation.Type.Get(), "SIMULPNF");
  EXPECT_EQ(s.Simulation.Dossier.Get(), kClientPnf);
  EXPECT_EQ(s.Annee(0), 2024);
  EXPECT_EQ(s.Annee(3), 2021);
  s.Calcule();
  EXPECT_EQ(s.TabReduc.Nombre(), 16);
  EXPECT_FLOAT_EQ(s.ReductionsNonRetenues(), 0);
}

}  // namespace
}  // namespace velmora
