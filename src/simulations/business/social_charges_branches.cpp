#include "simulations/business/social_charges_branches.h"

namespace velmora {

double CalculeCotisationsMaladie(ChargesTravail& w) {
  Branche& b = w.maladie;
  const double r = w.revenuN2;
  const double pa = w.plafond;
  b.Base.Forfait = 0;
  const std::string& pr = w.profession;
  if (pr == "PHARMA" || pr == "OFFMIN" || pr == "NOTAIR" || pr == "AGENGE" || pr == "VETERI" ||
      pr == "ARTIST") {
    const double taux = r < 1.1 * pa ? 0.015 + 0.05 * r / (1.1 * pa) : 0.065;
    b.Base.Proportionnel = r * Arrondi4(taux);
  }
  return b.Totalise();
}

double CalculeCotisationsFamiliales(ChargesTravail& w) {
  Branche& b = w.familiales;
  const double r = w.revenuN2;
  const double pa = w.plafond;
  b.Base.Forfait = 0;
  if (r < 1.1 * pa) {
    b.Base.Proportionnel = 0;
  } else if (r > 1.4 * pa) {
    b.Base.Proportionnel = 0.031 * r;
  } else {
    const float k = static_cast<float>(0.031 / (0.3 * pa) * (r - 1.1 * pa));
    b.Base.Proportionnel = r * k;
  }
  return b.Totalise();
}

double CalculeAutresContributions(ChargesTravail& w) {
  Branche& b = w.autres;
  const double r = w.revenuN2;
  const std::string& pr = w.profession;
  b.Base.Forfait = 0;
  b.Base.Proportionnel = 0;
  const bool urps = w.conventionne && r >= 2748;
  if (w.annee >= 2007) {
    if (pr == "SAGEFE" && urps) b.Base.Forfait = 229;
  } else if (w.annee == 2006) {
    if (pr == "MEDECI" && w.conventionne) b.Base.Proportionnel = 0.00816 * r;
  } else if (w.annee == 2005) {
    if (pr == "SAGEFE") {
      const int n = w.retraite.Classe >= '0' && w.retraite.Classe <= '9' ? w.retraite.Classe - '0' : 0;
      double f = n * (w.option1 == '1' ? 612 : 984);
      if (w.option2 == 'i') f *= 2;
      if (urps) f += 229;
      b.Base.Forfait = f;
    }
  } else if (pr == "MEDECI" && w.conventionne) {
    b.Base.Proportionnel = 0.00525 * r;
  }
  return b.Totalise();
}

}  // namespace velmora
