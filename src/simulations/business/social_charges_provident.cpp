#include "simulations/business/social_charges_provident.h"

#include "simulations/business/social_charges_rates.h"

namespace velmora {

namespace {

// By class letter A/B/C (or digit 1/2/3): the three amounts of the row.
double ParClasseDe(char k, char premiere, const double (&montants)[3], double autre) {
  if (k == premiere) return montants[0];
  if (k == premiere + 1) return montants[1];
  if (k == premiere + 2) return montants[2];
  return autre;
}

void BasePrevoyance(ChargesTravail& w, const BaremeBranches& t) {
  Regime& b = w.prevoyance.Base;
  b.Forfait = 0;
  b.Proportionnel = 0;
  if (t.periode != PeriodeBranches::Avant2005) return;
  const auto& f = t.prevoyanceBase;
  const std::string& pr = w.profession;
  const char k = w.prevoyance.Classe;
  if (w.regime.rfind("10", 0) == 0) b.Forfait = f.regimeForfait;
  if (pr == "MEDECI") b.Forfait = 0;
  if (pr == "SAGEFE") b.Forfait = ParClasseDe(k, 'A', f.sagesFemmes, 0);
  if (pr == "VETERI") b.Forfait = ParClasseDe(k, '1', f.veterinaires, 0);
  if (pr == "DENTIS") b.Forfait = f.dentistes;
  if (pr == "OFFMIN") b.Forfait = MontantParClasse(f.officiers, NumeroClasse(w.retraite.Classe));
}

void ComplementairePrevoyance(ChargesTravail& w, const BaremeBranches& t) {
  if (!t.avecPrevoyanceComplementaire) return;
  Regime& c = w.prevoyance.Complementaire;
  c.Forfait = 0;
  c.Proportionnel = 0;
  const auto& f = t.prevoyanceComplementaire;
  const std::string& pr = w.profession;
  const char k = w.prevoyance.Classe;
  const double r = w.revenuN2;
  const double pa = w.plafond;
  // Classes B and C pay their own amounts; A and any other the first.
  auto parLettre = [k](const double (&m)[3]) { return k == 'B' ? m[1] : k == 'C' ? m[2] : m[0]; };
  switch (t.periode) {
    case PeriodeBranches::Depuis2007:
      if (pr == "SAGEFE") c.Forfait = parLettre(f.sagesFemmes);
      else if (pr == "PHARMA" && w.conventionne) c.Forfait = f.pharmaciensConv;
      else if (pr == "OFFMIN") c.Forfait = MontantParClasse(f.officiers, NumeroClasse(k));
      else if (pr == "MEDECI")
        c.Proportionnel = r < pa ? f.medecins[0] : r < 3 * pa ? f.medecins[1] : f.medecins[2];
      else if (pr == "DENTIS") c.Forfait = f.dentistes;
      else if (pr == "KINESI") c.Forfait = f.kines;
      else if (pr == "ARTIST") c.Forfait = ParClasseDe(k, 'A', f.artistes, 0);
      else if (pr == "AGENGE")
        c.Proportionnel = r > f.agentsPlafond ? f.agentsMaximum : f.agentsTaux * r;
      break;
    case PeriodeBranches::De2005A2006:
      if (pr == "MEDECI") c.Forfait = f.medecins[0];
      else if (pr == "VETERI") c.Forfait = parLettre(f.veterinaires);
      else if (pr == "SAGEFE") c.Forfait = parLettre(f.sagesFemmes);
      else if (pr == "PHARMA" && w.conventionne) c.Forfait = f.pharmaciensConv;
      else if (pr == "OFFMIN") c.Forfait = MontantParClasse(f.officiers, NumeroClasse(k));
      else if (pr == "DENTIS") c.Forfait = f.dentistes;
      else if (pr == "KINESI") c.Forfait = f.kines;
      else if (pr == "AGENGE")
        c.Proportionnel = r > f.agentsPlafond ? f.agentsMaximum : f.agentsTaux * r;
      break;
    case PeriodeBranches::Avant2005:
      if (pr == "MEDECI") c.Forfait = f.medecins[0];
      break;
  }
}

}  // namespace

double CalculeCotisationsPrevoyance(ChargesTravail& w) {
  const BaremeBranches& t = BaremeBranchesAnnee(w.annee);
  BasePrevoyance(w, t);
  ComplementairePrevoyance(w, t);
  if (t.avecPrevoyanceComplementaire) w.prevoyance.Supplementaire = Regime{};
  return w.prevoyance.Totalise();
}

}  // namespace velmora
