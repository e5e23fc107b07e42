// The yearly furnished-rental (BIC) result of a household under the real
// regime: depreciation may not create a loss, so what it cannot absorb is
// deferred without limit; a non-professional loss is carried ten years
// against non-professional profits only, while a professional loss goes
// against the household's other income.
#pragma once

namespace velmora {

inline constexpr int kAnneesDeficitsNBIC = 10;

// What the activity carries from one year to the next.
struct ReportsBICNBIC {
  double AmortissementDiffere = 0;
  // [0] the loss of last year, [9] the oldest one still usable.
  double Deficits[kAnneesDeficitsNBIC] = {};

  double TotalDeficits() const;
};

// One year of the activity.
struct ResultatBICNBIC {
  double Resultat = 0;  // receipts - charges - interest - depreciation
  double Reporte = 0;   // carried in: deferred depreciation, plus the losses ("B")
  double Imposable = 0;  // "A": profit or loss against other income; "B": 0 or more
  double Differe = 0;    // deferred in the year, plus the year's loss ("B")
  double AmortissementReporteDebut = 0;
  double AmortissementDiffereAnnee = 0;
  double DeficitsReportesDebut = 0;  // "B"
  double DeficitAnnee = 0;           // "B"
};

// The year's result of an activity of letter "A" (professional) or "B"
// (non-professional), from its result before depreciation and its
// depreciation, updating what it carries. Any other letter gives a result
// with nothing taxable and leaves the carried amounts alone.
ResultatBICNBIC AppliqueResultatBICNBIC(char lettre, double avantAmortissement,
                                        double amortissement, ReportsBICNBIC& reports);

}  // namespace velmora
