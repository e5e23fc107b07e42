#include "simulations/projection/projection_taxes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "common/scripted_host_support.h"
#include "exchange/outside/outside_tax.h"
#include "exchange/tax/tax_year_fixture.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/work_areas.h"
#include "projection_fixture.h"
#include "simulations/projection/projection_builder.h"

namespace velmora {
namespace {

using testing::AjouteClient;
using testing::Personne;
using testing::ScriptedHostForTest;

// The copy dossier AB000009 of a single client with one salary; 1 part.
class ProjectionTaxes : public testing::ProjectionTest {
 protected:
  void SetUp() override {
    ProjectionTest::SetUp();
    AlloueZonesGlobales();
    testing::ChargeFixtureOuEchoue("BARIMPOT", testing::kBarimpot2024);
    testing::ChargeFixtureOuEchoue(
        "PARAMIR", testing::ParamirFixture("2024", {{1, 14171}, {66, 873}, {67, 61}, {75, 1444},
                                                    {76, 0.4525}, {77, 495}, {78, 422}, {79, 4321}}));
    Personne p;
    p.code = "AB0000091";
    p.naissance = "19700101";
    p.ageRetraite = 64;
    AjouteClient(p);
    CodeDossierCourant = "AB0000011";
    rempliGarde = RemplitDeclaration2042Installe;
  }
  void TearDown() override {
    RemplitDeclaration2042Installe = rempliGarde;
    SituationCouple = 0;
    LibereZonesGlobales();
    ProjectionTest::TearDown();
  }

  void Salaire(float montant) {
    HRaz("REVENUS");
    EcritTexteItemHF("REVENUS", 1, "AB0000091");
    EcritTexteItemHF("REVENUS", 2, "40001");
    EcritTexteItemHF("REVENUS", 3, "001");
    EcritReelItemHF("REVENUS", 4, montant);
    HAjoute("REVENUS");
  }

  // The dossier's stored return: its net tax, and the figures of the return
  // from the first (the net tax alone where none is given).
  void RetourStocke(float impot, std::initializer_list<float> retour = {}) {
    HRaz("IMPOTS");
    EcritTexteItemHF("IMPOTS", 1, "AB0000091");
    EcritTexteItemHF("IMPOTS", 2, "51001");
    EcritTexteItemHF("IMPOTS", 3, "001");
    EcritReelItemHF("IMPOTS", 4, impot);
    if (retour.size() == 0) EcritReelItemHF("IMPOTS", 20, impot, 9);
    int k = 0;
    for (float v : retour) EcritReelItemHF("IMPOTS", 20, v, k++);
    HAjoute("IMPOTS");
  }

  void Construit(int duree) {
    projection.Stockee.Duree.Set(static_cast<int16_t>(duree));
    projection.Stockee.CalculIR = projection.Stockee.CalculIFI = 1;
    ConstruitElementsProjection(projection);
  }

  std::function<void(const std::string&, const std::string&)> rempliGarde;
};

TEST_F(ProjectionTaxes, HouseholdCode) {
  struct Cas {
    uint8_t situation;
    const char* code;
  };
  for (const Cas& c : {Cas{0, "AB0000091"}, Cas{1, "AB0000093"}, Cas{2, "AB0000093"},
                       Cas{3, "AB0000091"}}) {
    SituationCouple = c.situation;
    EXPECT_EQ(CodeFoyerProjection(projection), c.code);
  }
}

// A small salary pays no tax: each of its years is a true 0, marked so that
// the flow does not grow from an earlier amount.
TEST_F(ProjectionTaxes, YearsOfNoTaxAreMarked) {
  struct Cas {
    float salaire;
    float impot;  // every year
  };
  // 15 000 less 1 500: 13 500 x 11 % - 1 242.34 = 242.66, all of it taken
  // by the décote (873 - 45.25 % x 242.66 = 763.20). 40 001: 36 000 taxable,
  // 4 086.23.
  for (const Cas& c : {Cas{15000, 0}, Cas{40001, 4086}}) {
    SCOPED_TRACE(c.salaire);
    DateSimulation = "20250615";
    SupprimeParPrefixe("REVENUS", "CODCLEF", "AB000009");
    SupprimeParPrefixe("DEPENSES", "CODCLEF", "AB000009");
    SupprimeParPrefixe("IMPOTS", "CODCLEF", "AB000009");
    InitialiseProjection(projection);
    projection.Stockee.CodeClient.Set("AB0000011");
    projection.CodeCopie = "AB0000091";
    Salaire(c.salaire);
    Construit(5);
    ScriptedHostForTest hote("");
    CalculeIRProjection(projection, 0);
    ASSERT_NE(projection.ElementImpotRevenu, nullptr);
    const ElementFlux& F = projection.ElementImpotRevenu->Flux[1];
    for (int p = 1; p <= 5; ++p) {
      EXPECT_EQ(F.Montants[p], c.impot) << p;
      EXPECT_EQ(F.ZeroImpose[p], c.impot == 0 ? 1 : 0) << p;
      EXPECT_EQ(F.Resultats[p].Valeur1, c.impot) << p;
      // The stored tables keep the results: parts, taxable income, levies, rate.
      EXPECT_EQ(projection.Stockee.TablesIR[0][p - 1].Get(), 1) << p;
      EXPECT_FLOAT_EQ(projection.Stockee.TablesIR[7][p - 1].Get(), c.impot == 0 ? 11 : 30) << p;
    }
    EXPECT_EQ(F.ZeroImpose[6], 0);
    // The pass leaves the copy at year 1.
    EXPECT_EQ(DateSimulation, "20251231");
    const auto commandes = hote.Commands();
    EXPECT_EQ(std::count(commandes.begin(), commandes.end(), "OUVRE,ATTENTE3.WDW"), 1);
  }
}

TEST_F(ProjectionTaxes, OneYearOnlyFillsNoDeclaration) {
  Salaire(40001);
  Construit(1);
  int remplissages = 0;
  RemplitDeclaration2042Installe = [&](const std::string& c, const std::string& a) {
    ++remplissages;
    rempliGarde(c, a);
  };
  ScriptedHostForTest hote("");
  CalculeIRProjection(projection, 0);
  // The outside computation of year 1 only, on the dossier as entered.
  EXPECT_EQ(remplissages, 1);
  EXPECT_EQ(projection.ElementImpotRevenu->Flux[1].Montants[1], 4086);
  EXPECT_EQ(projection.ElementImpotRevenu->Flux[1].Montants[2], 0);
}

// The builder seeded year 1 from the dossier's stored return: year 1 is that
// tax, the engine restarting from the stored figures of an earlier print, or
// from the return itself on the first one.
TEST_F(ProjectionTaxes, AStoredTaxSeedsYearOne) {
  Salaire(40001);
  RetourStocke(5000);
  projection.Stockee.TablesIR[0][0].Set(1);
  projection.Stockee.TablesIR[1][0].Set(50000);
  Construit(2);
  int remplissages = 0;
  RemplitDeclaration2042Installe = [&](const std::string& c, const std::string& a) {
    ++remplissages;
    rempliGarde(c, a);
  };
  ScriptedHostForTest hote("");
  CalculeIRProjection(projection, 0);
  const ElementFlux& F = projection.ElementImpotRevenu->Flux[1];
  // 50 000 x 30 % - 6 713.77 = 8 286.23 from the stored figures; year 2 on
  // the return of year 1, 4 086.23.
  EXPECT_EQ(F.Montants[1], 8286);
  EXPECT_EQ(F.Montants[2], 4086);
  EXPECT_EQ(remplissages, 1);
}

// The copy of year p holds the incomes of the year before the row's: those
// of 2025 in the row of 31/12/2026, taxed on the 2026 campaign's scale
// (2025 incomes), never on the scale of the year before. A stored return
// restored for year 1 keeps the campaign it was made on (2024 here).
TEST_F(ProjectionTaxes, EachYearTakesTheScaleOfItsIncomes) {
  const std::string bareme2025 = R"(
record
  1 = 2025
  2 = 01
  3 = 0
  4 = 11497
  5 = 0
  6 = 0
record
  1 = 2025
  2 = 02
  3 = 11497
  4 = 29315
  5 = 0.11
  6 = 1264.67
record
  1 = 2025
  2 = 03
  3 = 29315
  4 = 83823
  5 = 0.30
  6 = 6834.52
)";
  testing::ChargeFixtureOuEchoue("BARIMPOT", bareme2025 + testing::kBarimpot2026);
  testing::ChargeFixtureOuEchoue(
      "PARAMIR", testing::ParamirFixture("2025", {{1, 14171}, {66, 889}, {67, 61}, {75, 1470},
                                                  {76, 0.4525}}) +
                     testing::Paramir2026());
  Salaire(40001);
  RetourStocke(8286);
  projection.Stockee.TablesIR[0][0].Set(1);
  projection.Stockee.TablesIR[1][0].Set(50000);
  Construit(3);
  ScriptedHostForTest hote("");
  CalculeIRProjection(projection, 0);
  const ElementFlux& F = projection.ElementImpotRevenu->Flux[1];
  struct Cas {
    int annee;
    float impot;
  };
  // Year 1: 50 000 x 30 % - 6 713.77 (2024) = 8 286.23. Years 2 and 3:
  // 40 001 less 10 %, 36 000, x 30 % - 6 896.01 (2026) = 3 903.99, where
  // the 2025 scale would give 3 965.48; the incomes of 2026 take the last
  // scale there is.
  for (const Cas& c : {Cas{1, 8286}, Cas{2, 3904}, Cas{3, 3904}})
    EXPECT_EQ(F.Montants[c.annee], c.impot) << c.annee;
}

// A flat let for 10 000 a year, growing 10 % a year, 2 000 of charges on its
// return; the rent row stands alone and names the flat its income comes from.
void LoyersAppartement(const std::string& flat) {
  HRaz("REVENUS");
  EcritTexteItemHF("REVENUS", 1, "AB0000091");
  EcritTexteItemHF("REVENUS", 2, "40003");
  EcritTexteItemHF("REVENUS", 3, "001");
  EcritReelItemHF("REVENUS", 4, 10000);
  EcritTexteItemHF("REVENUS", 13, flat);
  for (int i = 0; i < kAnneesProjection; ++i) EcritReelItemHF("REVENUS", 26, 10, i);
  HAjoute("REVENUS");
  HRaz("RFONCIER");
  EcritTexteItemHF("RFONCIER", 1, flat);
  EcritTexteItemHF("RFONCIER", 2, "001");
  EcritTexteItemHF("RFONCIER", 4, "35201");
  EcritReelItemHF("RFONCIER", 6, 10000, 6);
  EcritReelItemHF("RFONCIER", 6, 2000, 18);
  HAjoute("RFONCIER");
}

TEST_F(ProjectionTaxes, EachYearsReturnTakesThatYearsRents) {
  const std::string flat = "AB000009102001001";
  Salaire(40001);
  LoyersAppartement(flat);
  Construit(4);
  ScriptedHostForTest hote("");
  CalculeIRProjection(projection, 0);
  const ElementFlux& F = projection.ElementImpotRevenu->Flux[1];
  struct Cas {
    int annee;
    float imposable;
  };
  // Year p taxes the rents of projected year p - 1: 10 000 for years 1 and
  // 2, then 11 000 and 12 100, less the charges; the salary 36 000 net.
  for (const Cas& c : {Cas{1, 44000}, Cas{2, 44000}, Cas{3, 45000}, Cas{4, 46100}})
    EXPECT_EQ(F.Tables[2][c.annee], c.imposable) << c.annee;
  // The copy is left at year 1, its return with it.
  ASSERT_TRUE(LitEnregistrementExact("RFONCIER", "CODCLEF", flat));
  EXPECT_EQ(ReelItemHF("RFONCIER", 6, 6), 10000);
}

// The flat bought with an in-fine loan of 120 000 at 3 %, its 240th and last
// instalment on 15 January 2026: the rents of 2025 bear 3 600 of interest,
// those of 2026 the last month's 300 paid with the capital, those of 2027
// none. Each year's rents bear the interest paid that year, not the year
// before's.
TEST_F(ProjectionTaxes, TheRentsOfAYearBearTheInterestPaidThatYear) {
  const std::string flat = "AB000009102001001";
  Salaire(40001);
  LoyersAppartement(flat);
  testing::AjouteEmprunt("AB000009154002001", flat, "20060115");
  Construit(4);
  ScriptedHostForTest hote("");
  CalculeIRProjection(projection, 0);
  const ElementFlux& F = projection.ElementImpotRevenu->Flux[1];
  struct Cas {
    int annee;
    float imposable;
  };
  // The salary 36 000 net; year 2 taxes the rents of 2025, 10 000 - 2 000
  // - 3 600; year 3 those of 2026, 11 000 - 2 000 - 300 (before: 3 600, the
  // interest of the year before); year 4 those of 2027, 12 100 - 2 000
  // (before: 300).
  for (const Cas& c : {Cas{2, 40400}, Cas{3, 44700}, Cas{4, 46100}})
    EXPECT_EQ(F.Tables[2][c.annee], c.imposable) << c.annee;
}

// A dividend row standing alone (as typed, linked to no account): the return
// reads dividends from the assets that pay them, so the projection taxes
// these itself, at the flat rate and the levies of the year received.
TEST_F(ProjectionTaxes, DividendsStandingAloneAreTaxedEachYear) {
  struct Cas {
    const char* nom;
    const char* compte;  // the account the row names, none: ""
    float pfuDonne;  // the flat-rate tax given for year 2, 0: none
    float impots[4];  // years 1 to 3
    float autre = 0;  // a second row standing alone, 0: none
  };
  // The salary's 4 086.23 each year. The copy of year p holds the incomes
  // of 2023 + p; 2 400 of dividends: 12.8 % of flat-rate tax (CGI 200 A),
  // 307.20, and levies of 17.2 % (412.80) received up to 2025, 18.6 %
  // (446.40) from 2026 (CSG 10.6 %): 4 806.23, then 4 839.83. A flat-rate
  // tax given for a year replaces the computed one: 4 086.23 + 500 + 412.80.
  // A row naming an account the dossier does not hold is carried nowhere.
  const Cas cas[] = {
      {"computed", "", 0, {0, 4806, 4806, 4840}},
      {"given", "", 500, {0, 4806, 4999, 4840}},
      {"no such account", "AB000009104001009", 0, {0, 4806, 4806, 4840}},
      // A row that is no amount is named before the study and left out of
      // its taxes, never a NAN tax.
      {"a row not a number", "", 0, {0, 4806, 4806, 4840}, std::numeric_limits<float>::quiet_NaN()},
      {"a garbled row", "", 0, {0, 4806, 4806, 4840}, -3.4e38f},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    DateSimulation = "20250615";
    SupprimeParPrefixe("REVENUS", "CODCLEF", "AB000009");
    SupprimeParPrefixe("IMPOTS", "CODCLEF", "AB000009");
    InitialiseProjection(projection);
    projection.Stockee.CodeClient.Set("AB0000011");
    projection.CodeCopie = "AB0000091";
    Salaire(40001);
    HRaz("REVENUS");
    EcritTexteItemHF("REVENUS", 1, "AB0000091");
    EcritTexteItemHF("REVENUS", 2, "40005");
    EcritTexteItemHF("REVENUS", 3, "001");
    EcritReelItemHF("REVENUS", 4, 2400);
    if (*c.compte) {
      EcritTexteItemHF("REVENUS", 12, "VALMOBIL");
      EcritTexteItemHF("REVENUS", 13, c.compte);
    }
    HAjoute("REVENUS");
    if (c.autre != 0) {
      EcritTexteItemHF("REVENUS", 3, "002");
      EcritReelItemHF("REVENUS", 4, c.autre);
      EcritTexteItemHF("REVENUS", 12, "");
      EcritTexteItemHF("REVENUS", 13, "");
      HAjoute("REVENUS");
    }
    projection.Stockee.TablesIR[4][1].Set(c.pfuDonne);
    Construit(3);
    ScriptedHostForTest hote("");
    CalculeIRProjection(projection, 0);
    const ElementFlux& F = projection.ElementImpotRevenu->Flux[1];
    for (int p = 1; p <= 3; ++p) EXPECT_EQ(F.Montants[p], c.impots[p]) << p;
    // The computed flat-rate tax is not stored as if it had been given.
    EXPECT_EQ(projection.Stockee.TablesIR[4][2].Get(), 0);
  }
}

TEST_F(ProjectionTaxes, TheFirstPrintTakesYearOneFromTheDossiersReturn) {
  Salaire(40001);
  // The stored return: 45 000 taxable, 300 of flat-rate tax, net 7 086,
  // levies 172.
  RetourStocke(7086, {45000, 6786.23f, 0, 0, 0, 300, 0, 0, 0, 7086, 172});
  Construit(1);
  ScriptedHostForTest hote("");
  CalculeIRProjection(projection, 0);
  const ElementFlux& F = projection.ElementImpotRevenu->Flux[1];
  // 45 000 x 30 % - 6 713.77 = 6 786.23, plus 300, plus the levies 172.
  EXPECT_EQ(F.Montants[1], 7258);
  EXPECT_EQ(F.Tables[2][1], 45000);
  EXPECT_FLOAT_EQ(F.Tables[12][1], 172);
  EXPECT_EQ(projection.Stockee.TablesIR[1][0].Get(), 45000);
}

TEST_F(ProjectionTaxes, PassesSwitchedOff) {
  Salaire(40001);
  Construit(3);
  projection.Stockee.CalculIR = 0;
  projection.Stockee.CalculIFI = 0;
  auto r = std::make_unique<RresultatPatrimonial>();
  ScriptedHostForTest hote("");
  CalculeIRProjection(projection, 0);
  EXPECT_TRUE(CalculeIFIProjection(projection, *r));
  EXPECT_TRUE(hote.Commands().empty());
  EXPECT_EQ(projection.ElementImpotRevenu->Flux[1].Montants[1], 0);
  for (int s = 1; s <= 3; ++s) {
    EXPECT_EQ(r->Series[kSerieIFIAnnuel][s], 0);
    EXPECT_EQ(r->LigneISF(s, 13).Taxable, 0);
  }
}

TEST_F(ProjectionTaxes, IFIBelowTheThresholdAndItsLines) {
  Salaire(40001);
  HRaz("IMMOBUSA");
  EcritTexteItemHF("IMMOBUSA", 1, "AB0000091");
  EcritTexteItemHF("IMMOBUSA", 2, "01001");
  EcritTexteItemHF("IMMOBUSA", 3, "001");
  EcritReelItemHF("IMMOBUSA", 4, 800000);
  HAjoute("IMMOBUSA");
  Construit(3);
  auto r = std::make_unique<RresultatPatrimonial>();
  ScriptedHostForTest hote("");
  EXPECT_TRUE(CalculeIFIProjection(projection, *r));
  for (int s = 1; s <= 3; ++s) {
    SCOPED_TRACE(s);
    EXPECT_EQ(r->Series[kSerieIFIAnnuel][s], 0);
    EXPECT_EQ(projection.ElementIFI->Flux[1].Montants[s], 0);
    EXPECT_EQ(r->LigneISF(s, 1).Libelle, kLibellesLignesISF[0]);
    EXPECT_GT(r->LigneISF(s, 1).Valeur, 0);
    float total = 0;
    for (int t = 1; t <= 12; ++t) total += r->LigneISF(s, t).Taxable;
    EXPECT_EQ(r->LigneISF(s, 13).Taxable, total);
  }
  EXPECT_EQ(DateSimulation, "20251231");
}

// A row values its assets on 31 December: the loans its base deducts are
// those still owed that day. A zero-rate loan of 120 000 over ten years from
// 1 January 2020, 1 000 a month from February 2020: 71 instalments paid by
// 31/12/2025, 83 by 31/12/2026 (60 and 72 by the first of January).
TEST_F(ProjectionTaxes, EachRowsIFIDeductsTheLoansOwedOnItsOwnDate) {
  Salaire(40001);
  HRaz("IMMORAPP");
  EcritTexteItemHF("IMMORAPP", 1, "AB0000091");
  EcritTexteItemHF("IMMORAPP", 2, "02001");
  EcritTexteItemHF("IMMORAPP", 3, "001");
  EcritReelItemHF("IMMORAPP", 4, 2000000);
  HAjoute("IMMORAPP");
  HRaz("EMPRUNTS");
  EcritTexteItemHF("EMPRUNTS", 1, "AB0000091");
  EcritTexteItemHF("EMPRUNTS", 2, "54001");
  EcritTexteItemHF("EMPRUNTS", 3, "001");
  EcritTexteItemHF("EMPRUNTS", 9, "20200101");
  EcritReelItemHF("EMPRUNTS", 13, 120000);
  EcritReelItemHF("EMPRUNTS", 15, 0);
  SetItemInt16("EMPRUNTS", 16, 10);
  EcritTexteItemHF("EMPRUNTS", 17, "32001");
  HAjoute("EMPRUNTS");
  Construit(2);
  auto r = std::make_unique<RresultatPatrimonial>();
  ScriptedHostForTest hote("");
  ASSERT_TRUE(CalculeIFIProjection(projection, *r));
  const float dus[] = {49000, 37000};
  for (int s = 1; s <= 2; ++s) {
    SCOPED_TRACE(s);
    EXPECT_FLOAT_EQ(r->LigneISF(s, 11).Passif, dus[s - 1]);
    EXPECT_FLOAT_EQ(r->LigneISF(s, 13).Taxable, 2000000 - dus[s - 1]);
  }
}

// The household's IFI row gone in the middle of the pass: the pass stops,
// closes its window, puts the copy back at year 1 and tells the user.
TEST_F(ProjectionTaxes, AnUnreadableIFIRowStopsThePass) {
  Salaire(40001);
  Construit(3);
  RemplitDeclaration2042Installe = [&](const std::string& c, const std::string& a) {
    SupprimeParPrefixe("IMPOTS", "CODCLEF", "AB000009151005");
    rempliGarde(c, a);
  };
  auto r = std::make_unique<RresultatPatrimonial>();
  ScriptedHostForTest hote("");
  EXPECT_FALSE(CalculeIFIProjection(projection, *r));
  const auto commandes = hote.Commands();
  ASSERT_GE(commandes.size(), 2u);
  EXPECT_EQ(commandes.back().rfind("Erreur, L'I.F.I. de l'ann", 0), 0u) << commandes.back();
  EXPECT_EQ(commandes[commandes.size() - 2], "FERME");
  EXPECT_EQ(DateSimulation, "20251231");
  EXPECT_EQ(AssietteIFI, nullptr);
}

}  // namespace
}  // namespace velmora
