#include "calc/pensions/fund_frame.h"

#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"

namespace velmora {

ProfessionKey DecoupeCleProfession(const std::string& cle) {
  ProfessionKey k;
  k.texte = cle.substr(0, 22);
  k.client = CopyFrom(k.texte, 1, 9);
  k.societe = AjusteLongueur(CopyFrom(k.texte, 10, 8), 8);
  k.profession = CopyFrom(k.texte, 18, 5);
  return k;
}

bool ConditionDepart(const PensionSituation& s, bool stricte) {
  if (stricte) return s.ageDepart > s.age && s.anneeRetraite > s.anneeCourante;
  return s.ageDepart >= s.age && s.anneeRetraite >= s.anneeCourante;
}

bool ConditionConjointRemplie(ConditionConjoint condition, int ageMinimum,
                              const PensionSituation& s) {
  switch (condition) {
    case ConditionConjoint::AgeMinimum: return s.ageConjoint >= ageMinimum;
    case ConditionConjoint::AgeOuInvalide:
      return s.ageConjoint >= 65 || (s.ageConjoint >= 60 && s.conjointInvalide);
    case ConditionConjoint::SelonSexe: return s.ageConjoint >= (s.conjointHomme ? 65 : 60);
  }
  return false;
}

void DureesMariage(const std::string& dateMariage, int anneeRetraite, int& maintenant,
                   int& aLaRetraite) {
  maintenant = CalculeAge(dateMariage, "", 0);
  // An empty marriage date would stand for the work date on both sides.
  if (maintenant == 0 && EstVide(dateMariage)) {
    aLaRetraite = 0;
    return;
  }
  const std::string anniversaire = FormateEntier(anneeRetraite, 4) + CopyFrom(dateMariage, 5, 4);
  aLaRetraite = CalculeAge(dateMariage, anniversaire, 0);
}

void PartageReversion(int dureeMariage, int dureeMariageRetraite, int autresUnions,
                      double partage[2]) {
  partage[0] = partage[1] = 0;
  if (dureeMariage <= 0) return;
  if (dureeMariage + autresUnions != 0)
    partage[0] = static_cast<double>(dureeMariage) / (dureeMariage + autresUnions);
  if (dureeMariageRetraite + autresUnions != 0)
    partage[1] = static_cast<double>(dureeMariageRetraite) / (dureeMariageRetraite + autresUnions);
}

}  // namespace velmora
