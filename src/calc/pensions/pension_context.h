// What every pension routine works out first from the person's profile: the
// ages, the birth and retirement years, and the marriage's length.
#pragma once

#include <string>

#include "calc/pensions/pension_profile.h"

namespace velmora {

struct PensionContext {
  RProfilRetraite profil;
  int anneeTravail = 0;    // year of the work date
  int ageActuel = 0;       // A0: whole years at the work date
  int ageDepart = 0;       // D: planned retirement age
  int anneeNaissance = 0;  // YB
  int anneeRetraite = 0;   // YR = work year + D - A0
  int ageTauxPlein = 0;    // AF

  // The person still works: the planned age lies ahead.
  bool StillWorking() const { return ageActuel < ageDepart && anneeRetraite > anneeTravail; }
  // Whole years of marriage at the work date, and at the retirement year
  // (the marriage's month and day); 0 without a marriage date.
  int mariage = 0;
  int mariageRetraite = 0;
  // The spouse's whole years at the work date.
  int SpouseAge() const;
};

// The context of the person (9), from the profile of the dossier.
PensionContext LoadPensionContext(const std::string& codePersonne);

}  // namespace velmora
