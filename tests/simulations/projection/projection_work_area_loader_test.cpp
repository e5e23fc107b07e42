#include "simulations/projection/projection_work_area_loader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "simulations/projection/older_projection_fixture.h"
#include "simulations/projection/older_projection_support.h"
#include "simulations/projection/projbud_rows.h"
#include "simulations/projection/projection_work_area.h"

namespace velmora {
namespace {

using testing::kClientProjection;
using testing::kFoyerProjection;

class ZoneProjectionChargee : public testing::OlderProjectionTest {
 protected:
  void SetUp() override {
    OlderProjectionTest::SetUp();
    testing::AjouteClient(testing::PersonneDe(kClientProjection, "M"));
    testing::AjouteClient(testing::PersonneDe(std::string(kFoyerProjection) + "2", "M", "2"));
    ASSERT_TRUE(LitEnregistrementExact("CLIENT", "CODCLI", std::string(kFoyerProjection) + "2"));
    EcritTexteItemHF("CLIENT", 6, "Lise");
    HModifie("CLIENT");
    const std::string d = CleDossierProjection(kClientProjection);
    EcritLigneInterfa(d, "CYCLEDUREE", 0, 0, "12");
    EcritLigneInterfa(d, "CYCLEINFLA", 0, 0, "2");
    for (int k = 1; k <= 8; ++k) EcritLigneInterfa(d, "CYCLEBIEN", k, 0, std::to_string(k) + ".5");
    for (int k = 1; k <= 6; ++k) EcritLigneInterfa(d, "CYCLEFLUX", k, 0, std::to_string(k));
  }
  const EntreeActifProjection& E(int e) const { return ActifsProjection->Entrees[e]; }
};

// The assets under one heading per holder, the couple's first, each at its
// class's rate for every year; the loans under a heading of their own.
TEST_F(ZoneProjectionChargee, TheAssetsComeUnderTheirHoldersAtTheirClassRates) {
  const std::string foyer = kFoyerProjection;
  testing::AjouteLigneCommune("IMMOBUSA", foyer + "3", "01001", "001", 4, 300000);
  testing::AjouteLigneCommune("LIQUIDIT", foyer + "2", "05001", "001", 4, 20000);
  testing::AjouteLigneCommune("VALMOBIL", foyer + "3", "04001", "001", 4, 50000);
  testing::AjouteLigneCommune("EMPRUNTS", foyer + "3", "54001", "001", 4, 90000);
  testing::AjouteLigneCommune("IMMORAPP", "010000131", "02001", "001", 4, 1);  // another household

  ChargeZoneProjectionBiens(kClientProjection);

  const ParametresProjectionZone& P = *ParametresProjection;
  EXPECT_EQ(P.CodeClient, kClientProjection);
  EXPECT_EQ(P.DureeProjection, 12);
  EXPECT_FLOAT_EQ(P.Inflation, 2);
  EXPECT_EQ(P.LibellesAnnees[0], "2024");
  EXPECT_EQ(P.LibellesAnnees[12], "2036");
  ASSERT_EQ(ActifsProjection->NombreEntrees(), 7);
  EXPECT_EQ(E(1).Intitule, "Biens communs");
  EXPECT_EQ(E(2).CleBien, foyer + "301001001");
  EXPECT_FLOAT_EQ(E(2).ValeurActuelle, 300000);
  EXPECT_FLOAT_EQ(E(2).TauxFixe, 1.5f);
  EXPECT_EQ(E(2).TauxAnnuels, std::vector<double>(12, 1.5));
  EXPECT_FLOAT_EQ(E(2).PartsClasse[2], 100);  // real estate
  EXPECT_EQ(E(2).DateDebut, "20240615");
  EXPECT_EQ(E(3).CleBien, foyer + "304001001");
  EXPECT_FLOAT_EQ(E(3).TauxFixe, 4.5f);
  EXPECT_FLOAT_EQ(E(3).PartsRisque[3], 100);  // shares: dynamic
  EXPECT_EQ(E(4).Intitule, "Biens de Lise");
  EXPECT_FLOAT_EQ(E(5).TauxFixe, 5.5f);
  EXPECT_FLOAT_EQ(E(5).PartsLiquidite[4], 100);  // cash: very liquid
  EXPECT_EQ(E(6).Intitule, "Emprunts et dettes");
  EXPECT_EQ(E(7).CleBien, foyer + "354001001");
  EXPECT_FLOAT_EQ(E(7).TauxFixe, 0);
  EXPECT_FLOAT_EQ(E(7).PartsRisque[1] + E(7).PartsRisque[2], 0);  // in no category
}

// The budget: incomes at the rate of their kind, then the expenses and the
// income tax; a second load replaces the first.
TEST_F(ZoneProjectionChargee, TheBudgetHoldsTheIncomesThenTheUsesOfMoney) {
  const std::string foyer = kFoyerProjection;
  testing::AjouteLigneCommune("IMMOBUSA", foyer + "3", "01001", "001", 4, 300000);
  ChargeZoneProjectionBiens(kClientProjection);
  testing::AjouteRevenu(kClientProjection, "40001", "001", 60000);
  testing::AjouteRevenu(foyer + "3", "40003", "001", 12000);
  testing::AjouteLigneCommune("DEPENSES", foyer + "3", "50001", "001", 4, 24000);
  testing::AjouteLigneCommune("IMPOTS", foyer + "3", "51001", "001", 4, 9000);
  testing::AjouteLigneCommune("IMPOTS", foyer + "3", "51003", "001", 4, 1500);

  ChargeZoneProjectionBudget(kClientProjection);

  ASSERT_EQ(ActifsProjection->NombreEntrees(), 6);
  EXPECT_EQ(E(1).Intitule, "Revenus");
  EXPECT_EQ(E(2).CleBien, kClientProjection + "40001001");
  EXPECT_FLOAT_EQ(E(2).TauxFixe, 1);  // professional incomes
  EXPECT_FLOAT_EQ(E(3).TauxFixe, 2);  // rents
  EXPECT_EQ(E(4).Intitule, "D\xE9penses");
  EXPECT_FLOAT_EQ(E(5).ValeurActuelle, 24000);
  EXPECT_FLOAT_EQ(E(5).TauxFixe, 6);
  EXPECT_FLOAT_EQ(E(5).PartsTerme[2], 100);  // a use that cannot be done without
  EXPECT_EQ(E(6).CleBien, foyer + "351001001");
  EXPECT_FLOAT_EQ(E(6).TauxFixe, 0);
}

// The social levies the return stores beside the net tax are paid with it:
// a line of their own after the tax, a use that cannot be done without,
// growing as the tax does; a return without levies has none, nor one whose
// levies are no amount (the adviser is warned that they count for 0).
TEST_F(ZoneProjectionChargee, TheReturnsSocialLeviesFollowTheIncomeTax) {
  struct Cas {
    const char* nom;
    float prelevements;
    int entrees;
  };
  const Cas cas[] = {{"levies stored", 2147, 3},
                     {"none", 0, 2},
                     {"NaN", std::numeric_limits<float>::quiet_NaN(), 2},
                     {"infinite", std::numeric_limits<float>::infinity(), 2},
                     {"beyond any dossier", -3.4e38f, 2}};
  const std::string foyer = kFoyerProjection;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    HRaz("IMPOTS");
    testing::AjouteLigneCommune("IMPOTS", foyer + "3", "51001", "001", 4, 15005);
    ASSERT_TRUE(LitEnregistrementExact("IMPOTS", "CODCLEF", foyer + "351001001"));
    EcritReelItemHF("IMPOTS", 20, c.prelevements, 10);
    HModifie("IMPOTS");

    ChargeZoneProjectionBudget(kClientProjection);

    ASSERT_EQ(ActifsProjection->NombreEntrees(), c.entrees);
    EXPECT_EQ(E(2).CleBien, foyer + "351001001");
    EXPECT_FLOAT_EQ(E(2).ValeurActuelle, 15005);
    if (c.entrees == 3) {
      EXPECT_EQ(E(3).Libelle, "Pr\xE9l\xE8vements sociaux");
      EXPECT_EQ(E(3).CleBien, foyer + "351001001");
      EXPECT_FLOAT_EQ(E(3).ValeurActuelle, 2147);
      EXPECT_EQ(E(3).TauxAnnuels, E(2).TauxAnnuels);
      EXPECT_FLOAT_EQ(E(3).PartsTerme[2], 100);
    }
    HLitRecherche("IMPOTS", "CODCLEF", foyer + "351001001");
    HSupprime("IMPOTS");
  }
}

// What the debts cost a year until nothing is owed: 9 600 repaid 4 800 a
// year, two years; the IFI among the uses, its amount the simulated one of
// each year of the study.
TEST_F(ZoneProjectionChargee, TheBudgetCountsTheDebtsRepaymentsAndTheIFI) {
  const std::string foyer = kFoyerProjection;
  testing::AjouteRevenu(kClientProjection, "40001", "001", 60000);
  testing::AjouteLigneCommune("DETTES", foyer + "2", "50002", "001", 4, 9600);
  ASSERT_TRUE(LitEnregistrementExact("DETTES", "CODCLEF", foyer + "250002001"));
  EcritReelItemHF("DETTES", 6, 4800);
  HModifie("DETTES");
  testing::AjouteLigneCommune("DETTES", foyer + "2", "50002", "002", 4, 1000);  // nothing repaid
  testing::AjouteLigneCommune("IMPOTS", foyer + "3", "51005", "001", 4, 4763);

  ChargeZoneProjectionBudget(kClientProjection);

  ASSERT_EQ(ActifsProjection->NombreEntrees(), 6);
  EXPECT_EQ(E(3).Intitule, "D\xE9penses");
  EXPECT_EQ(E(4).CleBien, foyer + "351005001");
  EXPECT_EQ(E(4).TauxAnnuels.size(), 12u);
  EXPECT_EQ(E(5).Intitule, "Remboursements d'emprunts");
  EXPECT_EQ(E(6).CleBien, foyer + "250002001");
  EXPECT_FLOAT_EQ(E(6).ValeurActuelle, 4800);
  // 9 600 repaid 4 800 a year: in 2024, the year to the work date, and in
  // 2025, which leaves nothing owed and ends the debt.
  EXPECT_EQ(E(6).TauxAnnuels, std::vector<double>(1, 0.0f));
  EXPECT_EQ(E(6).DateFin, "2025");
  EXPECT_FLOAT_EQ(E(6).PartsTerme[2], 100);
}

// A salary stops, and the pension estimated today starts, on the first day
// of the month after the birthday of the retirement age, in the euros of
// the year it is paid: the budget's incomes of the years around it. A
// retirement after the study, or a dossier without an estimate, leaves the
// salary whole and adds no pension.
TEST_F(ZoneProjectionChargee, TheSalaryStopsAndThePensionStartsTheMonthAfterTheBirthday) {
  struct Cas {
    const char* nom;
    const char* naissance;
    int16_t age;
    float pension;
    bool pensionLue;
    double travaille2034, travaille2035;  // the shares of the years worked
  };
  const Cas cas[] = {
      {"March birthday", "19700312", 64, 30000, true, 3.0 / 12, 0},
      {"December birthday", "19701220", 64, 30000, true, 1, 0},
      {"after the study", "19800312", 64, 30000, false, 1, 1},
      {"no estimate", "19700312", 64, 0, false, 3.0 / 12, 0},
  };
  const std::string foyer = kFoyerProjection;
  testing::AjouteRevenu(kClientProjection, "40001", "001", 60000);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ASSERT_TRUE(LitEnregistrementExact("CLIENT", "CODCLI", kClientProjection));
    EcritTexteItemHF("CLIENT", 15, c.naissance);
    SetItemInt16("CLIENT", 20, c.age);
    HModifie("CLIENT");
    HLitRecherche("RETRAITE", "CODCLEF", kClientProjection);
    if (!HEnDehors() && CopyFrom(TexteCleHF("RETRAITE", "CODCLEF"), 1, 9) == kClientProjection)
      HSupprime("RETRAITE");
    if (c.pension > 0) testing::AjouteLigneCommune("RETRAITE", kClientProjection, "20001", "001", 4, c.pension);

    ChargeZoneProjectionBudget(kClientProjection);

    const int n = ActifsProjection->NombreEntrees();
    ASSERT_EQ(n, c.pensionLue ? 3 : 2);
    if (c.pensionLue) {
      EXPECT_EQ(E(3).CleBien, kClientProjection + "40002000");
      EXPECT_EQ(E(3).DateDebut, std::string(c.naissance).replace(0, 4, "2034"));
      EXPECT_TRUE(ParametresProjection->RetraiteProjClientConnue);
    }
    const BudgetGroupes g = TotaliseGroupesBudget(n);
    // The salary grows 1 % a year, in today's money (inflation 2 %); the
    // pension is the estimate revalued on prices: the same in today's money.
    const auto salaire = [](int y) { return 60000 * std::pow(1.01 / 1.02, y); };
    const double pension = c.pensionLue ? c.pension : 0;
    EXPECT_NEAR(g.Totaux[1][9], salaire(9), 0.5);  // 2033: worked
    EXPECT_NEAR(g.Totaux[1][10],
                salaire(10) * c.travaille2034 + pension * (1 - c.travaille2034),
                0.5);
    EXPECT_NEAR(g.Totaux[1][11],
                salaire(11) * c.travaille2035 + pension * (1 - c.travaille2035),
                0.5);
  }
}

// The age of each person is the one on the work date (15 June 2024), as
// every study prints a year's age: a birthday later in the year is not yet
// counted, one on the day is.
TEST_F(ZoneProjectionChargee, EveryProjectionGivesTheAgeOnTheWorkDate) {
  struct Cas {
    const char* naissance;
    int age2024;
  };
  const Cas cas[] = {{"19750312", 49}, {"19751231", 48}, {"19750101", 49}, {"20000615", 24}, {"20000616", 23}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.naissance);
    ASSERT_TRUE(LitEnregistrementExact("CLIENT", "CODCLI", kClientProjection));
    EcritTexteItemHF("CLIENT", 15, c.naissance);
    HModifie("CLIENT");
    int client = 0, conjoint = 0;
    AgesProjection(kClientProjection, client, conjoint);
    EXPECT_EQ(client, c.age2024);
  }
}

}  // namespace
}  // namespace velmora
