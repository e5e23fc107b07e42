// A household in a fresh dossier for the form-2042 fillers: the records as
// the entry screens would write them (by item number, in the fixture text
// form), the 2024 campaign's scale and parameters, and the recording
// library in place.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "exchange/form2042/declaration_filling.h"
#include "exchange/outside/box_codes.h"
#include "exchange/outside/declaration_2042.h"
#include "exchange/outside/ovd_fixture.h"
#include "foundation/database/current_dossier.h"

namespace velmora::testing {

inline constexpr const char* kPersonne1 = "010000121";
inline constexpr const char* kPersonne2 = "010000122";
inline constexpr const char* kCommun = "010000123";

using Items = std::vector<std::pair<int, std::string>>;

class Form2042Test : public OvdTest {
 protected:
  void SetUp() override {
    OvdTest::SetUp();
    ChargeFixtureOuEchoue("BARIMPOT", kBarimpot2024);
    // With the rental-deficit ceilings (10 700, raised 15 300).
    ChargeFixtureOuEchoue(
        "PARAMIR", ParamirFixture("2024", {{1, 14171}, {62, 4149}, {63, 1759}, {64, 2450},
                                           {65, 4050}, {66, 873}, {67, 61}, {69, 10700},
                                           {70, 15300}, {74, 1050}, {75, 1444}, {76, 0.4525},
                                           {77, 495}, {78, 442}, {79, 4321}}));
    SituationCouple = 0;
    OptionFiscale = 1;
    etat_ = InstalleFaux();
  }
  void TearDown() override {
    SituationCouple = 0;
    OptionFiscale = 2;
    OvdTest::TearDown();
  }

  // One record; texts and numbers as the fixture form writes them.
  static void Ajoute(const char* fichier, const Items& items) {
    std::string t = "record\n";
    for (const auto& [n, v] : items) t += "  " + std::to_string(n) + " = \"" + v + "\"\n";
    ChargeFixtureOuEchoue(fichier, t);
  }
  // Person 1 or 2 of the household.
  static void Personne(const std::string& cle, const std::string& situation,
                       const std::string& civilite, const std::string& naissance,
                       Items autres = {}) {
    autres.insert(autres.begin(), {{1, cle.substr(0, 2)}, {2, cle.substr(2, 6)},
                                   {3, cle.substr(8, 1)}, {13, situation}, {14, civilite},
                                   {15, naissance}});
    Ajoute("CLIENT", autres);
  }
  static void Couple(const std::string& civilite1 = "1", const std::string& situation = "M") {
    Personne(kPersonne1, situation, civilite1, "19700101");
    Personne(kPersonne2, situation, civilite1 == "1" ? "2" : "1", "19720101");
    SituationCouple = situation == "M" ? 1 : situation == "P" ? 2 : 0;
  }
  // A record of an asset, income or expense file with the common head.
  static void Ligne(const char* fichier, const std::string& code, const std::string& rubrique,
                    const std::string& numero, const std::string& montant, Items autres = {}) {
    autres.insert(autres.begin(), {{1, code}, {2, rubrique}, {3, numero}, {4, montant}});
    Ajoute(fichier, autres);
  }
  static void Enfant(const std::string& numero, const std::string& naissance, int limite,
                     Items autres = {}) {
    autres.insert(autres.begin(), {{1, kCommun}, {2, numero}, {3, "Enfant" + numero},
                                   {4, "DUPONT"}, {8, naissance},
                                   {11, std::to_string(limite)}});
    Ajoute("ENFANT", autres);
  }

  // Married, two salaries, a pension, an annuity, savings of sub-numbers 5
  // and 6, a holding, a let flat with its loan and its 2044 record, a
  // non-professional industrial profit, a child at lycée and a disabled
  // child of 30.
  static void Menage() {
    Personne(kPersonne1, "M", "1", "19700101");
    Personne(kPersonne2, "M", "2", "19720101");
    SituationCouple = 1;
    Ajoute("CLIPART", {{1, kPersonne1}, {31, "37001"}, {79, "1"}});
    Ligne("REVENUS", kPersonne1, "40001", "001", "50000");
    Ligne("REVENUS", kPersonne2, "40001", "001", "30000");
    Ligne("REVENUS", kPersonne1, "40002", "001", "12000");
    Ligne("REVENUS", kPersonne2, "40007", "001", "4000", {{9, "20230101"}});  // at 51
    Ligne("REVENUS", kPersonne1, "40014", "001", "6000", {{16, "O"}, {33, "1"}});
    Ligne("LIQUIDIT", kPersonne1, "14006", "001", "10000", {{6, "200"}});
    Ligne("LIQUIDIT", kPersonne2, "14005", "001", "10000", {{6, "150"}});
    Ligne("PARTICIP", kPersonne1, "60002", "001", "50000", {{6, "0.1"}, {26, "1000"}});
    const std::string bien = std::string(kCommun) + "02001001";
    Ligne("IMMORAPP", kCommun, "02001", "001", "250000");
    Ajoute("RFONCIER", {{1, bien}, {2, "001"}, {4, "35201"},
                        {6, "0 0 0 0 0 0 12000 0 0 0 0 0 0 0 0 0 0 0 2000"}});
    // In fine, 100 000 at 3 % a year: 3 000 of interest in 2023.
    Ligne("EMPRUNTS", kCommun, "54002", "001", "0",
          {{9, "20200101"}, {13, "100000"}, {15, "3"}, {16, "20"}, {17, "32003"}, {19, bien}});
    Enfant("001", "20080301", 25, {{16, "36002"}});
    Enfant("002", "19930101", 99, {{12, "O"}});
  }

  // A box as the library holds it; -1 when never written.
  int Case(int16_t box) const {
    const auto it = etat_->entrees.find(box);
    return it == etat_->entrees.end() ? -1 : it->second;
  }

  std::shared_ptr<BibliothequeEnregistreuse::Etat> etat_;
};

}  // namespace velmora::testing
