/*
 * Checks how property income is split between profit (4BA), deficit carried on property income
 * (4BB) and deficit set against global income (4BC). Records of receipts and charges go into
 * RFONCIER, loans into EMPRUNTS and completion dates into IMMORAPP; the fill then nets the
 * properties together and applies the ceiling to the pool.
 */
#include "exchange/form2042/property_income_section.h"

#include <gtest/gtest.h>

#include <string>

#include "exchange/form2042/form2042_fixture.h"
#include "foundation/database/operations.h"

namespace velmora {
namespace {

using testing::kClientOvd;
using testing::kCommun;
using testing::Items;

class PropertyIncomeSection : public testing::Form2042Test {
 protected:
  void Remplit() { RemplitRevenusFonciers2042(kClientOvd, "2023", 0, nullptr); }
  static std::string Bien(const std::string& rubrique, const std::string& numero) {
    return std::string(kCommun) + rubrique + numero;
  }
  // One 2044 record: receipts L6, charges L18, others by line.
  static void Foncier(const std::string& bien, const std::string& groupe, double l6, double l18,
                      Items lignes = {}) {
    std::string l(25 * 2, ' ');
    std::string valeurs;
    double v[25] = {};
    v[6] = l6;
    v[18] = l18;
    for (const auto& [n, x] : lignes) v[n] = std::stod(x);
    for (int k = 0; k < 25; ++k) valeurs += (k ? " " : "") + std::to_string(v[k]);
    Ajoute("RFONCIER", {{1, bien}, {2, "001"}, {4, groupe}, {6, valeurs}});
  }
  // An in-fine loan of 100 000 at 3 % a year: 3 000 of interest in 2023.
  static void Emprunt(const std::string& bien, const std::string& numero = "001") {
    // Item 19 holds the property's key, which links the loan to its RFONCIER record.
    Ligne("EMPRUNTS", kCommun, "54002", numero, "0",
          {{9, "20200101"}, {13, "100000"}, {15, "3"}, {16, "20"}, {17, "32003"}, {19, bien}});
  }
  void Attendu(int ba, int bb, int bc, const char* quoi) const {
    EXPECT_EQ(Case(DR_4BA), ba) << quoi;
    EXPECT_EQ(Case(DR_4BB), bb) << quoi;
    EXPECT_EQ(Case(DR_4BC), bc) << quoi;
    EXPECT_EQ(Case(DR_4BE), 0) << quoi;
  }
};

TEST_F(PropertyIncomeSection, ThePoolsAndTheCeilingGiveTheDeficitBoxes) {
  struct Cas {
    const char* quoi;
    const char* groupe;
    double l6, l18, l8;
    bool pret;
    int ba, bb, bc;
  };
  // With 3000 of interest, the profit is 10000 - 2000 - 3000 = 5000. The second case loses 19000:
  // 10700 goes to 4BC and the other 8300 to 4BB. In the third, interest exceeds receipts by 1000,
  // which goes to 4BB, while the 500 of charges goes to 4BC. The last also loses 19000, but its
  // 15000 of works goes to 4BC in full and 4000 remains for 4BB.
  const Cas cas[] = {
      {"profit", "35201", 10000, 2000, 0, true, 5000, 0, 0},
      {"deficit above the ceiling", "35201", 4000, 20000, 0, true, 0, 8300, 10700},
      {"interest above the receipts", "35201", 2000, 500, 0, true, 0, 1000, 500},
      {"no loan", "35201", 2000, 500, 0, false, 1500, 0, 0},
      // 35202: the works of line 8 go against global income, uncapped.
      {"35202 never capped", "35202", 4000, 20000, 15000, true, 0, 4000, 15000},
  };
  for (const auto& c : cas) {
    for (const char* f : {"RFONCIER", "EMPRUNTS"}) {
      HLitPremier(f, "CODCLEF");
      while (!HEnDehors()) {
        HSupprime(f);
        HLitPremier(f, "CODCLEF");
      }
    }
    const std::string bien = Bien("02001", "001");
    Foncier(bien, c.groupe, c.l6, c.l18, {{8, std::to_string(c.l8)}});
    if (c.pret) Emprunt(bien);
    Remplit();
    Attendu(c.ba, c.bb, c.bc, c.quoi);
  }
}

TEST_F(PropertyIncomeSection, WorksCompletedInTheYearRaiseTheCeilingForTheWholePool) {
  // This property loses 1000 and the next one 20000, a pool of 21000. The date on this one alone
  // lifts the ceiling from 10700 to 15300 for both.
  const std::string neuf = Bien("02013", "001");
  Foncier(neuf, "35201", 1000, 2000);
  Ajoute("IMMORAPP", {{1, kCommun}, {2, "02013"}, {3, "001"}, {35, "20230601"}});
  Foncier(Bien("02001", "002"), "35201", 0, 20000);
  Remplit();
  Attendu(0, 21000 - 15300, 15300, "raised ceiling");

  // Completed after the income year: the ordinary ceiling.
  LitEnregistrementExact("IMMORAPP", "CODCLEF", neuf);
  EcritTexteItemHF("IMMORAPP", 35, "20240101");
  HModifie("IMMORAPP");
  Remplit();
  Attendu(0, 21000 - 10700, 10700, "ordinary ceiling");
}

TEST_F(PropertyIncomeSection, AnOverallProfitFillsNoDeficitBox) {
  // 29000 of profit less 8000 of loss in the other group leaves 21000.
  Foncier(Bien("02001", "001"), "35201", 30000, 1000);
  Foncier(Bien("02001", "002"), "35202", 1000, 9000);
  Ajoute("CLIPART", {{1, std::string(kClientOvd) + "1"},
                     {10, "100 200 0 0 0 0 0 0 0 0"},
                     {11, "0 0 0 0 0 0 0 0 0 300"}});
  Remplit();
  Attendu(21000, 0, 0, "profit");
  // Adds up both CLIPART lists: 100 + 200 + 300.
  EXPECT_EQ(Case(DR_4BD), 600);
}

}  // namespace
}  // namespace velmora
