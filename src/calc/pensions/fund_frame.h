// What every pension-fund routine starts from: the profession key taken
// apart, the person's ages and retirement year, the fund's acquired rows,
// the children counts, the couple, and the survivor's shares. The routines
// gather it from the dossier and hand it to their fund's computation, which
// reads nothing else, so each fund's rules can be checked on plain figures.
#pragma once

#include <string>
#include <vector>

namespace velmora {

// Person (9) + company (8) + profession (5), as in the PROFCLI key.
struct ProfessionKey {
  std::string client;      // 9 characters
  std::string societe;     // 8 characters, blanks for the person's own
  std::string profession;  // up to 5 characters
  std::string texte;       // the whole key, cut to 22
};
ProfessionKey DecoupeCleProfession(const std::string& cle);

// One block of rights acquired in a fund (an AUXILMED row).
struct FundRights {
  int classe = 0;
  float points = 0;
  int nbAnnees = 0;
};

struct PensionSituation {
  int age = 0;         // whole years at the work date
  int ageDepart = 0;   // planned retirement age (r)
  int anneeCourante = 0;
  int anneeRetraite = 0;  // current year + r - age
  bool enActivite = false;  // future rights are projected
  float pointsAnnuels[2] = {0, 0};
  float pointsAnnuelsSupp = 0;
  float pointsAnnuelsBase = 0;
  std::vector<FundRights> droits;  // the fund's rows, key order
  int enfantsFoyer = 0;   // ENFANT rows of the person or common
  int enfants = 0;        // children as the profile counts them
  int enfantsACharge = 0; // dependent children
  bool clientHomme = false;
  bool conjointHomme = false;
  bool conjointInvalide = false;
  bool couple = false;    // a married couple: survivor's pensions exist
  int ageConjoint = 0;
  int dureeMariage = 0;         // whole years married at the work date
  int dureeMariageRetraite = 0; // the same at the retirement year
  double partage[2] = {0, 0};  // shares with the other marriages
  double anneesActivite = 0;   // years of the profession's periods
};

// Whether a fund computes at all: the retirement age is not below the
// present age (strictly above for the farmers' funds).
bool ConditionDepart(const PensionSituation& s, bool stricte);

// When a fund pays the survivor's pension on the acquired rights.
enum class ConditionConjoint {
  AgeMinimum,     // a spouse of the fund's age or older
  AgeOuInvalide,  // 65 or older, or 60 or older and disabled
  SelonSexe,      // a man of 65 or older, a woman of 60 or older
};
bool ConditionConjointRemplie(ConditionConjoint condition, int ageMinimum,
                              const PensionSituation& s);

// Years married at the work date and at the retirement year (the
// anniversary of the marriage in that year).
void DureesMariage(const std::string& dateMariage, int anneeRetraite, int& maintenant,
                   int& aLaRetraite);

// Shares of the survivor's pensions [1] and [2] with other marriages of o
// years: d / (d + o) now and at retirement; both 0 when the marriage has no
// length yet.
void PartageReversion(int dureeMariage, int dureeMariageRetraite, int autresUnions,
                      double partage[2]);

}  // namespace velmora
