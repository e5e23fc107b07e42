/*
 * Derives ages, years and marriage lengths from a freshly loaded dossier profile. The order
 * matters: the retirement year needs the work year and both ages, and the marriage lengths need
 * the retirement year.
 */
#include "calc/pensions/pension_context.h"

#include "calc/pensions/fund_frame.h"
#include "calc/pensions/general_pension.h"
#include "calc/pensions/pension_years.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"

namespace velmora {

PensionContext LoadPensionContext(const std::string& codePersonne) {
  PensionContext c;
  LitProfilRetraite(c.profil, codePersonne, std::string(8, ' '));
  c.anneeTravail = WorkYear();
  c.ageActuel = CalculeAge(c.profil.DateNaissance, DonneDateDuJour(0), 0);
  c.ageDepart = c.profil.AgeDepart;
  c.anneeNaissance = ConvertitEnEntier(CopyFrom(c.profil.DateNaissance, 1, 4));
  // Work year 2024, planned age 64 and current age 60 give 2028; a planned age already passed
  // gives an earlier year.
  c.anneeRetraite = c.anneeTravail + c.ageDepart - c.ageActuel;
  c.ageTauxPlein = AgeTauxPlein(c.profil.DateNaissance);
  DureesMariage(c.profil.DateMariage, c.anneeRetraite, c.mariage, c.mariageRetraite);
  return c;
}

int PensionContext::SpouseAge() const {
  if (EstVide(profil.DateNaissanceConjoint)) return 0;
  return CalculeAge(profil.DateNaissanceConjoint, DonneDateDuJour(0), 0);
}

}  // namespace velmora
