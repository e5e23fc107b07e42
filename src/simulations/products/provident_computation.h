// The provident comparison of a household: per person, the covers that pay
// out on death, disability or incapacity (professional schemes, personal
// contracts) against the professional income, the wished cover rates, the
// needs they give and the gaps left. Nine tables of 9 rows x 2 persons; the
// value of row r (0 to 8) for person p (1, 2) is element 2 r + p - 1. Rows:
// 0 income, 1 family capital, 2 death capital, 3 disability capital, 4
// permanent-incapacity capital, 5 death annuity, 6 disability annuity, 7
// permanent-incapacity annuity, 8 daily allowance.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

inline constexpr int kLignesPrevoyance = 9;
using TablePrevoyance = std::array<float, 2 * kLignesPrevoyance>;

inline constexpr int ElementPrevoyance(int ligne, int personne) {
  return 2 * ligne + personne - 1;
}

struct TablesPrevoyance {
  TablePrevoyance TabPrevGaranties{};       // row 0 income, 1 family capital, 2-8 covers
  TablePrevoyance TabPrevGarantiesPro{};    // base and complementary schemes
  TablePrevoyance TabPrevGarantiesPerso{};  // personal contracts
  TablePrevoyance TabPrevTauxGaranties{};   // percent of the income
  TablePrevoyance TabPrevTauxPro{};
  TablePrevoyance TabPrevTauxPerso{};
  TablePrevoyance TabPrevTauxSouhaites{};
  TablePrevoyance TabPrevBesoins{};
  TablePrevoyance TabPrevEcarts{};          // needs less existing covers
  // Per person (element p - 1).
  double RevenusProfessionnels[2] = {};
  double PensionAnnuelleBesoin[2] = {};
  int16_t AnneesAvantRetraite[2] = {};
  double RevenusJusquRetraite[2] = {};
  double TauxRevenus[2] = {};
  double TauxRevenusJusquRetraite[2] = {};
  uint8_t NbEnfantsPrevoyance = 0;
  int16_t AnneesEnfantsACharge = 0;
  double ChargeAnnuelleEnfant = 0;
  std::array<std::string, 15> LibellesSeriesPrevoyance;
  std::array<std::string, 8> LibellesLignesPrevoyance;
};

// The tables the wealth-review chapters and the provident projection read.
extern TablesPrevoyance TablesPrevoyanceDossier;
void ReinitialiseTablesPrevoyance();

// What the comparison reads of the dossier.
struct DonneesPrevoyance {
  struct Revenu {
    int personne = 0;      // 1 or 2
    int rubrique = 0;      // the last three digits of the rubric
    float montant = 0, montantAnnexe = 0, montantRetenu = 0;
  };
  struct Garanties {
    int personne = 0;
    float valeurs[8] = {};  // the record's eight covers
  };
  struct Personne {
    bool trouvee = false;
    int age = 0;
    int ageRetraite = 0;
    float montantAnnuelBesoin = 0;
  };
  struct Enfant {
    int age = 0;
    int ageLimite = 0;
    float chargeAnnuelle = 0;
  };
  std::vector<Revenu> revenus;  // rows not struck out ("V")
  std::vector<Garanties> base, complementaires, personnelles;
  Personne personnes[2];
  std::vector<Enfant> enfants;
};

// Every table but the wished rates, the needs and the gaps.
void CumuleGaranties(TablesPrevoyance& t, const DonneesPrevoyance& d);
// The wished rates (never below the existing ones, the existing when within
// one point), the needs and the gaps of the person.
void CalculeBesoins(TablesPrevoyance& t, int personne, const std::array<float, 7>& souhaits);

}  // namespace velmora
