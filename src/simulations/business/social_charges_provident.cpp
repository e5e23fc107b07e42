#include "simulations/business/social_charges_provident.h"

namespace velmora {

namespace {

// By class letter A/B/C (or digit 1/2/3): the base amount, doubled, tripled.
double ParClasse(char k, char premiere, double a, double b, double c, double autre) {
  if (k == premiere) return a;
  if (k == premiere + 1) return b;
  if (k == premiere + 2) return c;
  return autre;
}

void BasePrevoyance(ChargesTravail& w) {
  Regime& b = w.prevoyance.Base;
  b.Forfait = 0;
  b.Proportionnel = 0;
  if (w.annee >= 2005) return;
  const std::string& pr = w.profession;
  const char k = w.prevoyance.Classe;
  if (w.regime.rfind("10", 0) == 0) b.Forfait = 604;
  if (pr == "MEDECI") b.Forfait = 0;
  if (pr == "SAGEFE") b.Forfait = ParClasse(k, 'A', 90, 180, 270, 0);
  if (pr == "VETERI") b.Forfait = ParClasse(k, '1', 357, 714, 1071, 0);
  if (pr == "DENTIS") b.Forfait = 1142;
  if (pr == "OFFMIN") {
    switch (NumeroClasse(w.retraite.Classe)) {
      case 1: b.Forfait = 80; break;
      case 2: b.Forfait = 160; break;
      case 3: b.Forfait = 280; break;
      case 4: b.Forfait = 400; break;
      case 5: b.Forfait = 560; break;
      default: b.Forfait = 0; break;
    }
  }
}

void ComplementairePrevoyance(ChargesTravail& w) {
  if (w.annee < 2004) return;
  Regime& c = w.prevoyance.Complementaire;
  c.Forfait = 0;
  c.Proportionnel = 0;
  const std::string& pr = w.profession;
  const char k = w.prevoyance.Classe;
  const double r = w.revenuN2;
  const double pa = w.plafond;
  if (w.annee >= 2007) {
    if (pr == "SAGEFE") c.Forfait = k == 'B' ? 1260 : k == 'C' ? 1890 : 630;
    else if (pr == "PHARMA" && w.conventionne) c.Forfait = 648;
    else if (pr == "OFFMIN") {
      switch (NumeroClasse(k)) {
        case 1: c.Forfait = 350; break;
        case 2: c.Forfait = 700; break;
        case 3: c.Forfait = 1225; break;
        case 4: c.Forfait = 1750; break;
        case 5: c.Forfait = 2450; break;
        default: break;
      }
    } else if (pr == "MEDECI") c.Proportionnel = r < pa ? 631 : r < 3 * pa ? 712 : 828;
    else if (pr == "DENTIS") c.Forfait = 1235;
    else if (pr == "KINESI") c.Forfait = 862;
    else if (pr == "ARTIST") c.Forfait = ParClasse(k, 'A', 76, 228, 380, 0);
    else if (pr == "AGENGE") c.Proportionnel = r > 550521 ? 3853.647 : 0.007 * r;
  } else if (w.annee >= 2005) {
    if (pr == "MEDECI") c.Forfait = 572;
    else if (pr == "VETERI") c.Forfait = k == 'B' ? 728.4 : k == 'C' ? 1092.6 : 364.2;
    else if (pr == "SAGEFE") c.Forfait = k == 'B' ? 188 : k == 'C' ? 282 : 94;
    else if (pr == "PHARMA" && w.conventionne) c.Forfait = 424;
    else if (pr == "OFFMIN") {
      switch (NumeroClasse(k)) {
        case 1: c.Forfait = 80; break;
        case 3: c.Forfait = 280; break;
        case 4: c.Forfait = 400; break;
        case 5: c.Forfait = 560; break;
        default: c.Forfait = 160; break;
      }
    } else if (pr == "DENTIS") c.Forfait = 1166;
    else if (pr == "KINESI") c.Forfait = 616;
    else if (pr == "AGENGE") c.Proportionnel = r > 3962952 ? 39629.52 : 0.01 * r;
  } else if (pr == "MEDECI") {
    c.Forfait = 496;
  }
}

}  // namespace

double CalculeCotisationsPrevoyance(ChargesTravail& w) {
  BasePrevoyance(w);
  ComplementairePrevoyance(w);
  if (w.annee >= 2004) w.prevoyance.Supplementaire = Regime{};
  return w.prevoyance.Totalise();
}

}  // namespace velmora
