#include "simulations/business/social_charges_pension.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace velmora {

namespace {

// Brackets [0, b0), [b0, b1), ...: the amount of n's bracket; the last
// amount above the last bound and for a negative n.
double ParTranche(double n, std::initializer_list<double> bornes,
                  std::initializer_list<double> montants) {
  const std::vector<double> b(bornes), m(montants);
  if (n < 0) return m.back();
  for (size_t i = 0; i < b.size(); ++i) {
    if (n < b[i]) return m[i];
  }
  return m.back();
}

enum class Ere { A, B, C };

Ere EreDe(int annee) { return annee >= 2007 ? Ere::A : annee >= 2005 ? Ere::B : Ere::C; }

void ComplementaireRetraite(ChargesTravail& w, const ContributionContext& ctx) {
  Regime& c = w.retraite.Complementaire;
  c.Forfait = 0;
  c.Proportionnel = 0;
  const std::string& pr = w.profession;
  const double r = w.revenuN2;
  const double n = std::nearbyint(r);
  const double pa = w.plafond;
  const int classe = NumeroClasse(w.retraite.Classe);
  const char lettre = w.retraite.Classe;
  const Ere ere = EreDe(w.annee);

  if (pr == "PHARMA") {
    if (ere == Ere::A) {
      if (n >= 0) {
        int m = 7;
        for (double borne : {74559., 89985., 105411., 120837., 136263., 151690., 167115., 182541.,
                             197967., 213393.})
          if (borne <= n) ++m;
        c.Proportionnel = 1306.0 * m;
      }
    } else if (ere == Ere::B) {
      c.Forfait = ParTranche(n, {9900, 16500, 23000}, {1075, 2150, 3225, 0});
      switch (classe) {
        case 3: c.Proportionnel = 6020; break;
        case 5: c.Proportionnel = 7740; break;
        case 7: c.Proportionnel = 9460; break;
        case 9: c.Proportionnel = 11180; break;
        case 11: c.Proportionnel = 12900; break;
        case 13: c.Proportionnel = 14620; break;
        default: c.Proportionnel = 4300; break;
      }
    } else {
      c.Forfait = ParTranche(n, {9500, 15900, 22200}, {1020, 2040, 3060, 4080});
      switch (classe) {
        case 3: c.Proportionnel = 1632; break;
        case 5: c.Proportionnel = 3264; break;
        case 7: c.Proportionnel = 4896; break;
        case 9: c.Proportionnel = 6528; break;
        case 11: c.Proportionnel = 8160; break;
        case 13: c.Proportionnel = 9792; break;
        default: break;
      }
    }
  } else if (pr == "OFFMIN") {
    if (ere == Ere::A)
      c.Proportionnel = std::min(n, 351936.0) * 0.125 / 48.29;
    else if (ere == Ere::B)
      c.Forfait = ParTranche(n, {32674, 41495, 53584, 61164, 69571},
                             {336, 1344, 2352, 3360, 4704, 6720});
    else
      c.Forfait = ParTranche(n, {32033, 40681, 52533, 59965, 68208},
                             {320, 1280, 2240, 3200, 4480, 6400});
  } else if (pr == "NOTAIR") {
    if (ere == Ere::A) {
      static const double kA[] = {1300, 2600, 5200, 7800, 10400, 20800, 15600};
      c.Forfait = (classe >= 0 && classe <= 6 ? kA[classe] : 20800) * 1.15;
    } else if (ere == Ere::B) {
      switch (classe) {
        case 0: c.Forfait = 743.8; break;
        case 2: c.Forfait = 2975.2; break;
        case 3: c.Forfait = 4462.8; break;
        case 4: c.Forfait = 5950.4; break;
        case 6: c.Forfait = 8925.6; break;
        case 8: c.Forfait = 11900.8; break;
        default: c.Forfait = 1487.6; break;
      }
    } else {
      switch (classe) {
        case 0: c.Forfait = 713.6; break;
        case 1: c.Forfait = 1427.2; break;
        case 2: c.Forfait = 2854.4; break;
        case 3: c.Forfait = 4281.6; break;
        case 4: c.Forfait = 5708.8; break;
        case 6: c.Forfait = 8563.2; break;
        case 8: c.Forfait = 11417.6; break;
        default: break;
      }
      c.Proportionnel = 0.025 * r < 796695 ? 0.045 * r : 0.025 * r + 796695;
    }
  } else if (pr == "MEDECI") {
    if (ere == Ere::A) c.Proportionnel = r < 153972 ? 0.1 * r : 15397.2;
    else if (ere == Ere::B) c.Proportionnel = r < 104900 ? 0.09 * r : 9441;
    else c.Proportionnel = r < 102700 ? 0.09 * r : 9243;
  } else if (pr == "DENTIS") {
    if (ere == Ere::A) {
      c.Forfait = 2959.8;
      c.Proportionnel = n < 0.85 * pa ? 0 : n <= 5 * pa ? (n - 0.85 * pa) * 0.108 : 4.15 * pa * 0.108;
    } else if (ere == Ere::B) {
      c.Forfait = 1944;
      c.Proportionnel = n <= pa ? 0 : n <= 5 * pa ? (n - pa) * 0.095 : 4 * pa * 0.095;
    } else {
      c.Forfait = 1854;
      c.Proportionnel = std::max(0.0, r < 5 * pa ? (r - pa) * 0.095 : 4 * pa * 0.095);
    }
  } else if (pr == "KINESI") {
    if (ere == Ere::A) {
      c.Forfait = 1944;
      c.Proportionnel = n < 0 || n >= 203447 ? 5346 : n < 25247 ? 0 : 0.03 * (r - 25246);
    } else if (ere == Ere::B) {
      c.Forfait = 760;
      c.Proportionnel = n < 0 || n >= 94914 ? 2847.39 : n < 25246 ? 757.38 : 0.03 * r;
    }
  } else if (pr == "ARTIST") {
    if (ere == Ere::A) {
      c.Forfait = ParTranche(n, {26581, 49281, 57851, 66401, 83061, 103181, 123301},
                             {1527.444, 3054.888, 4582.332, 7637.22, 10692.108, 16801.884,
                              18329.328, 19856.772});
    } else {
      const bool b = ere == Ere::B;
      switch (lettre) {
        case 'e': c.Forfait = b ? 276 : 264; break;
        case 'A': c.Forfait = b ? 552 : 528; break;
        case 'B': c.Forfait = b ? 1104 : 1056; break;
        case 'C': c.Forfait = b ? 1656 : 1584; break;
        case 'D': c.Forfait = b ? 2208 : 2112; break;
        default: c.Forfait = b ? 552 : 528; break;
      }
    }
  } else if (pr == "AGENGE") {
    if (ere == Ere::A) {
      // The agent's own declared amount when stored, else last year's income.
      const double x = ctx.revenuAgent.value_or(w.revenuN1);
      if (x > 32904.7) c.Proportionnel = x < 550521 ? 0.063 * x * 1.216 : 42174.312768;
    } else if (ere == Ere::B) {
      c.Proportionnel = r <= 27518 ? 0 : r < 330216 ? 0.09 * r : 29719.44;
    } else {
      c.Proportionnel = r <= 27376 ? 0 : r < 328512 ? 0.09 * r : 29566.08;
    }
  } else if (pr == "VETERI") {
    if (ere == Ere::A)
      c.Forfait = ParTranche(n, {15921, 23880, 31840, 44576, 47760, 71640, 95521},
                             {1078, 1617, 2156, 4312, 6468, 8624, 10780, 12936}) *
                  1.04;
    else if (ere == Ere::B)
      c.Forfait = ParTranche(n, {12141, 18210, 24280, 33992, 36420, 54630, 72841},
                             {633.7, 950.54, 1267.4, 2534.8, 3802.2, 5069.6, 6337, 7604.4});
    else
      c.Forfait = ParTranche(n, {11900, 17849, 23799, 33319, 35700, 53549, 71401},
                             {606.9, 910.35, 1213.8, 2427.6, 3641.4, 4855.2, 6069, 7282.8});
  }
}

void SupplementaireRetraite(ChargesTravail& w) {
  Regime& s = w.retraite.Supplementaire;
  s = Regime{};
  const std::string& pr = w.profession;
  const double r = w.revenuN2;
  const double pa = w.plafond;
  const bool conv = w.conventionne;
  auto fixe = [&s](double f, double p) {
    s.Forfait = f;
    s.Proportionnel = p;
  };
  switch (EreDe(w.annee)) {
    case Ere::A:
      if (pr == "MEDECI" && conv) fixe(1874, r < 219960 ? 0.012667 * r : 2786.23332);
      if (pr == "MEDECI" && !conv) fixe(5622, r < 219960 ? 0.038 * r : 8358.48);
      if (pr == "DENTIS" && conv) fixe(1544.36, 0.00725 * std::min(r, 5 * pa));
      if (pr == "KINESI" && conv) fixe(211, 0.0016 * std::min(r, 5 * pa));
      break;
    case Ere::B:
      if (pr == "PHARMA") fixe(115.2, 0);
      if (pr == "NOTAIR") fixe(0, 0.036 * r);
      if (pr == "MEDECI") fixe(3600, 0);
      if (pr == "DENTIS" && conv) fixe(1000, 0);
      if (pr == "KINESI" && conv && r >= 1792) fixe(77, 0);
      if (pr == "ARTIST" && w.option1 == 'D') fixe(0, std::min(0.08 * r, 23200.0));
      if (pr == "ARTIST" && w.option1 == 'L') fixe(0, std::min(0.05 * r, 9955.0));
      break;
    case Ere::C:
      if (w.regime.rfind("10", 0) == 0 && conv) fixe(77, 0);
      if (pr == "OFFMIN" || pr == "VETERI") fixe(0, 0);
      if (pr == "ARTIST" && w.option1 == 'D') fixe(0, r > 280000 ? 22400 : 0.08 * r);
      if (pr == "ARTIST" && w.option1 == 'L') fixe(0, r > 187000 ? 9350 : 0.05 * r);
      if (pr == "SAGEFE" && conv) fixe(229, 0);
      if (pr == "MEDECI") fixe(3600, 0);
      if (pr == "DENTIS" && conv) fixe(1000, 0);
      break;
  }
}

}  // namespace

double CalculeCotisationsRetraite(ChargesTravail& w, const ContributionContext& ctx) {
  const double r = w.revenuN2;
  const double pa = w.plafond;
  Regime& base = w.retraite.Base;
  base.Forfait = 0;
  if (w.annee >= 2007) {
    base.Proportionnel = r < pa ? 0.0823 * r
                         : r < 5 * pa ? 0.0823 * pa + 0.0187 * r
                                      : 0.0823 * pa + 0.0187 * 5 * pa;
  } else {
    base.Proportionnel = r < 0.85 * pa ? 0.086 * r
                         : r < 5 * pa  ? 0.086 * 0.85 * pa + 0.016 * (r - 0.85 * pa)
                                       : 0.086 * 0.85 * pa + 0.016 * 4.15 * pa;
  }
  ComplementaireRetraite(w, ctx);
  SupplementaireRetraite(w);
  return w.retraite.Totalise();
}

}  // namespace velmora
