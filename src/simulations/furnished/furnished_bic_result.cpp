#include "simulations/furnished/furnished_bic_result.h"

#include <cmath>

namespace velmora {

namespace {

// The oldest losses are used first; a slot not wholly used keeps the rest.
void ImputeDeficits(double profit, ReportsBICNBIC& r) {
  for (int i = kAnneesDeficitsNBIC - 1; i >= 0 && profit > 0; --i) {
    double& slot = r.Deficits[i];
    if (slot > profit) {
      slot -= profit;
      profit = 0;
    } else {
      profit -= slot;
      slot = 0;
    }
  }
}

// A year passes: the oldest loss lapses and the year's own takes slot 1.
void VieillitDeficits(double deficitAnnee, ReportsBICNBIC& r) {
  for (int i = kAnneesDeficitsNBIC - 1; i > 0; --i) r.Deficits[i] = r.Deficits[i - 1];
  r.Deficits[0] = deficitAnnee;
}

}  // namespace

double ReportsBICNBIC::TotalDeficits() const {
  double s = 0;
  for (double d : Deficits) s += d;
  return s;
}

ResultatBICNBIC AppliqueResultatBICNBIC(char lettre, double x, double m, ReportsBICNBIC& r) {
  ResultatBICNBIC res;
  res.Resultat = x - m;
  if (lettre != 'A' && lettre != 'B') return res;
  const bool professionnel = lettre == 'A';
  const double s = professionnel ? 0 : r.TotalDeficits();
  res.Reporte = r.AmortissementDiffere + s;
  res.AmortissementReporteDebut = r.AmortissementDiffere;
  if (!professionnel) res.DeficitsReportesDebut = s;

  if (x <= 0) {
    r.AmortissementDiffere += m;
    res.AmortissementDiffereAnnee = m;
    if (professionnel) {
      res.Imposable = x;
      res.Differe = m;
    } else {
      VieillitDeficits(std::fabs(x), r);
      res.Differe = m + std::fabs(x);
      res.DeficitAnnee = std::fabs(x);
    }
    return res;
  }

  const double y = x - m;
  if (y > 0) {
    const double z = y - r.AmortissementDiffere;
    if (z > 0) {
      r.AmortissementDiffere = 0;
      if (professionnel) {
        res.Imposable = z;
      } else if (z > s) {
        res.Imposable = z - s;
        for (double& d : r.Deficits) d = 0;
      } else {
        ImputeDeficits(z, r);
      }
    } else {
      r.AmortissementDiffere = std::fabs(z);
    }
  } else {
    r.AmortissementDiffere += std::fabs(y);
    res.Differe = std::fabs(y);
    res.AmortissementDiffereAnnee = std::fabs(y);
  }
  if (!professionnel) VieillitDeficits(0, r);
  return res;
}

}  // namespace velmora
