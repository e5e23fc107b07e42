#include "calc/pensions/basic_schemes.h"

#include <algorithm>


#include "calc/pensions/pension_years.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"

namespace velmora {

namespace {

// Retirement falls on the birthday of the retirement year.
std::string DateRetraite(const BasicSchemeInputs& e) {
  return FormateEntier(e.s.anneeRetraite, 4) + CopyFrom(e.dateNaissance, 5, 4);
}

double TauxDecoteTrimestres(const BasicSchemeInputs& e, int q) {
  const int n = e.trimestresRequis;
  const int r = e.s.ageDepart;
  if (r >= e.ageTauxPlein || q >= n) return 0;
  const double m = 0.0125 * std::min(n - q, 4 * (e.ageTauxPlein - r));
  return std::min(m, 0.25);
}

// Survivor's pensions that count the spouse's other marriages.
void ReversionConjoint(const BasicSchemeInputs& e, double taux, int ageConjointMinimum,
                       BasicPension& b) {
  const auto& s = e.s;
  if (!s.couple) return;
  const int o = e.autresUnionsConjoint;
  const int d = s.dureeMariage;
  const int d2 = s.dureeMariageRetraite;
  if (d != 0 && s.ageConjoint >= ageConjointMinimum && d + o != 0)
    b.reversion[0] = static_cast<double>(d) / (d + o) * taux * b.acquise;
  if (d2 != 0 && d2 + o != 0)
    b.reversion[1] = taux * (b.acquise + b.future) * d2 / (d2 + o);
}

void Stocke(const BasicSchemeInputs& e, BasicPension& b) {
  b.decote = static_cast<float>(b.tauxDecote * b.acquise +
                                (e.enActiviteO ? b.tauxDecote * b.future : 0));
  b.majoration = static_cast<float>(b.tauxMajoration * b.acquise +
                                    (e.enActiviteO ? b.tauxMajoration * b.future : 0));
}

void Plafonne(double& a, double& f, double p) {
  a = std::min(a, p);
  f = std::min(f, p);
  if (a + f > p) f = p - a;
}

// The value served from 1 January of each year. 2023: the program's value
// of that year. 2024: 0,6399, as the scheme and the press published it
// (guide Notre Temps Retraite 2024; the dental surgeons' fund). 2025: no
// published figure found; 0,6399 revalued by the basic pensions' 2.2 % of
// 1 January 2025 (CSS L161-25, L643-1), as the scheme revalues it.
// Cross-check: the fund published 0,5690 from 1 January 2019 (cnavpl.fr,
// "Revalorisation des pensions", 18 January 2019); the basic pensions'
// coefficients since (1,003 in 2020, 1,004 in 2021, 1,011 in January and
// 1,04 in July 2022, 1,008 in 2023, 1,053 in 2024) give 0,6395 for 2024
// and, with 1,022, 0,6535 for 2025, within a thousandth of the values kept.
struct ValeurPointAnnee {
  int annee;
  double valeur;
};
constexpr ValeurPointAnnee kValeursPointProfLib[] = {
    {2023, 0.6076}, {2024, 0.6399}, {2025, 0.6540}};

}  // namespace

double ValeurPointProfLib(int annee) {
  double v = kValeursPointProfLib[0].valeur;
  for (const ValeurPointAnnee& l : kValeursPointProfLib)
    if (l.annee <= annee) v = l.valeur;
  return v;
}

BasicPension CalculePensionProfLib(const BasicSchemeInputs& e) {
  BasicPension b;
  b.ageRegime = 65;
  const auto& s = e.s;
  if (!ConditionDepart(s, false)) return b;
  const int r = s.ageDepart;
  const double valeurPoint = ValeurPointProfLib(WorkYear());
  bool premiere = true;
  for (const auto& p : e.periodes) {
    if (!p.professionConnue) continue;
    if (premiere) {
      double points = 0;
      for (const auto& d : s.droits) points += d.points;
      b.acquise += points * valeurPoint;
      premiere = false;
    }
    if (p.enCours) b.future += (r - s.age) * s.pointsAnnuelsBase * valeurPoint;
  }
  const int q = e.trimestresValides + (s.clientHomme ? 0 : 8 * s.enfants);
  b.tauxDecote = TauxDecoteTrimestres(e, q);
  if (q > e.trimestresRequis) b.tauxMajoration = 0.0075 * (q - e.trimestresRequis);
  ReversionConjoint(e, 0.54, 55, b);
  Stocke(e, b);
  return b;
}

BasicPension CalculePensionProratisee(const BasicSchemeInputs& e) {
  BasicPension b;
  b.ageRegime = 60;
  const auto& s = e.s;
  if (!ConditionDepart(s, false)) return b;
  const std::string retraite = DateRetraite(e);
  const double n = e.trimestresRequis;
  const double P = kPensionPleineProratisee;
  double y1 = 0;
  double y2 = 0;
  for (const auto& p : e.periodes) {
    if (!p.professionConnue) continue;
    if (p.enCours) {
      y1 += CalculeDureeAnnees(p.debut, e.dateTravail, 0);
      y2 += CalculeDureeAnnees(e.dateTravail, retraite, 0);
      if (n > 0) {
        b.acquise += CalculeNbMois(p.debut, e.dateTravail, 0) / 3.0 * P / n;
        b.future += CalculeNbMois(e.dateTravail, retraite, 0) / 3.0 * P / n;
      }
    } else {
      y1 += CalculeDureeAnnees(p.debut, p.fin, 0);
      if (n > 0) b.acquise += CalculeNbMois(p.debut, p.fin, 0) / 3.0 * P / n;
    }
  }
  Plafonne(b.acquise, b.future, P);
  if (y1 + y2 <= 15) {
    b.acquise = y1 / 15 * kPensionCarriereCourte;
    b.future = y2 / 15 * kPensionCarriereCourte;
  }
  const int q = e.trimestresValides;
  b.tauxDecote = TauxDecoteTrimestres(e, q);
  if (q > e.trimestresRequis) b.tauxMajoration = 0.0125 * (q - e.trimestresRequis);
  if (s.ageDepart < 60) {
    b.acquise = b.future = b.tauxDecote = b.tauxMajoration = 0;
  }
  ReversionConjoint(e, 0.5, 60, b);
  Stocke(e, b);
  return b;
}

BasicPension CalculePensionExploitants(const BasicSchemeInputs& e) {
  BasicPension b;
  b.ageRegime = 55;
  const auto& s = e.s;
  if (!ConditionDepart(s, true)) return b;
  const int r = s.ageDepart;
  const std::string retraite = DateRetraite(e);
  const double n = e.trimestresRequis;
  const double P = kPensionCarriereCourte;
  auto part = [&](const std::string& debut, const std::string& fin) {
    if (n <= 0) return 0.0;
    return std::min(CalculeNbMois(debut, fin, 0) / 3.0 * P / n, P);
  };
  for (const auto& p : e.periodes) {
    if (!p.professionConnue) continue;
    if (p.enCours) {
      b.acquise += part(p.debut, e.dateTravail);
      b.future += part(e.dateTravail, retraite);
    } else {
      b.acquise += part(p.debut, p.fin);
    }
  }
  Plafonne(b.acquise, b.future, P);
  for (const auto& d : s.droits) b.acquise += d.points * kValeurPointExploitants;
  if (s.enActivite) b.future += (r - s.age) * s.pointsAnnuels[0] * kValeurPointExploitants;

  const int q = e.trimestresValides;
  const int t = e.ageTauxPlein;
  if (q < e.trimestresRequis && r < t) {
    // Missing years as a real number against whole years before the full rate.
    const double m = 0.1 * std::min(e.trimestresRequis / 4.0 - q / 4.0, static_cast<double>(t - r));
    b.tauxDecote = std::min(m, 0.5);
  }
  if (s.enfants >= 3) b.tauxMajoration = 0.1;
  if (s.couple) {
    b.reversion[0] = 0.54 * b.acquise * s.partage[0];
    b.reversion[1] = 0.54 * (b.acquise + b.future) * s.partage[1];
  }
  Stocke(e, b);
  return b;
}

BasicPension CalculePensionFonctionnaires(const BasicSchemeInputs& e) {
  BasicPension b;
  b.ageRegime = e.ageTauxPlein;
  const auto& s = e.s;
  if (!ConditionDepart(s, false)) return b;
  double y = 0;
  double salaire = 0;
  bool enCours = false;
  for (const auto& p : e.periodes) {
    std::string fin = p.fin;
    if (p.enCours) {
      fin = e.dateTravail;
      enCours = true;
      salaire = e.revenuSalaires;
    } else {
      salaire = p.salaire;
    }
    y += CalculeDureeAnnees(p.debut, fin, 0);
  }
  for (const auto& d : s.droits) y = std::max(y, static_cast<double>(d.points));
  y = std::min(y, 40.0);
  b.acquise = salaire * kTauxAnneeFonctionnaires * y;
  if (enCours) {
    double z = s.ageDepart - s.age;
    if (y + z > 40) z = 40 - y;
    b.future = salaire * kTauxAnneeFonctionnaires * z;
  }
  double i = 0;
  const int c = s.enfants;
  if (c >= 3) i = 0.1 * (b.acquise + b.future) + (c - 3) * 0.05 * (b.acquise + b.future);
  if (b.acquise + b.future + i > salaire) i = salaire - (b.acquise + b.future);
  if (s.couple) {
    const int o = e.autresUnions;
    const int d = s.dureeMariage;
    const int d2 = s.dureeMariageRetraite;
    if (d != 0 && d + o != 0) b.reversion[0] = static_cast<double>(d) / (d + o) * 0.5 * b.acquise;
    if (d2 != 0 && d2 + o != 0) b.reversion[1] = 0.5 * (b.acquise + b.future) * d2 / (d2 + o);
  }
  b.decote = 0;
  b.majoration = static_cast<float>(i);
  return b;
}

}  // namespace velmora
