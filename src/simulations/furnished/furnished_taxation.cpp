#include "simulations/furnished/furnished_taxation.h"

#include <string>

#include "exchange/outside/outside_tax.h"
#include "exchange/tax/income_tax_engine.h"
#include "exchange/tax/typed_year_tax.h"
#include "foundation/database/work_areas.h"
#include "foundation/settings/rates.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "simulations/furnished/furnished_bic_result.h"

namespace velmora {

namespace {

// The tax year whose tax and levies the 2018 incomes' "année blanche" wiped
// out: a household taxed at source paid none on its usual incomes of 2018.
constexpr int kAnneeBlanche = 2018;
constexpr double kTauxReductionAchevement = 0.05;
constexpr int kAnneesReductionCensiBouvard = 9;

// The household's total tax of a year, with its taxable income moved by
// `ecart`.
double TotalImpotAnnee(const RSimNLMP& e, int y, const std::string& campagne, double ecart) {
  ImpotAnneeSaisie s;
  s.RevenuImposable = ValeurAnneeNBIC(e.RevenuNetImposable, y) + ecart;
  s.NombreParts = ValeurAnneeNBIC(e.NombreParts, y);
  s.Reductions = ValeurAnneeNBIC(e.Reductions, y);
  s.ImpotProportionnel = ValeurAnneeNBIC(e.ImpotForfaitaire, y);
  s.Imputations = ValeurAnneeNBIC(e.CreditsImpot, y);
  CalculeImpotAnneeSaisie(e.Dossier.Get(), campagne, s);
  return CalculImpot.TotalAPayer;
}

}  // namespace

double ReductionAnneeNBIC(const CalculNBIC& c, const RSimNLMP& e, int y) {
  const int y0 = AnneeAcquisitionNBIC(e);
  const int k0 = AnneeDateNBIC(e.DateAchevement.Get()) - y0 + 1;
  double rd = 0;
  if (e.ReductionAchevement.Get() == "O" && y == k0) {
    const double prix = e.PrixRevient.Get();
    rd = kTauxReductionAchevement *
         (prix > c.PlafondPrixRevientAchevement ? c.PlafondPrixRevientAchevement : prix);
  }
  if (e.ReductionLMNP.Get() == "O" && y >= k0 && y < k0 + kAnneesReductionCensiBouvard)
    rd += c.BaseReduction * TauxReductionCensiBouvard(y0) / kAnneesReductionCensiBouvard;
  return rd;
}

double TauxReductionCensiBouvard(int annee) {
  if (annee == 2009 || annee == 2010) return 0.25;
  if (annee == 2011) return 0.18;
  if (annee >= 2012 && annee <= 2022) return 0.11;
  return 0;
}

double TauxPrelevementsSociauxNBIC(int annee) {
  return DonneTauxPrelevementsSociauxCapital(annee,
                                             NatureRevenuCapital::LocationMeubleeNonProfessionnelle);
}

void CalculeFiscaliteAnnuelleNBIC(CalculNBIC& c, const RSimNLMP& e, int passe, bool& recalcul) {
  for (CasesBICNBIC& k : c.CasesBIC) k = CasesBICNBIC{};
  if (passe == 0) {
    for (auto& l : c.FluxFonciers) l.fill(0);
    for (auto& l : c.ImpotsAnnuels) l.fill(0);
    for (auto& l : c.SeriesFiscales) l.fill(0);
  }
  ReportsBICNBIC reports;
  reports.AmortissementDiffere = e.AmortissementDiffere.Get();
  for (int i = 0; i < kAnneesDeficitsNBIC; ++i) reports.Deficits[i] = e.DeficitsExploitation[i].Get();
  RazZoneCalcul();

  const std::string lettre = CopyFrom(e.TypeEtude.Get(), 1, 1);
  const char l = lettre.empty() ? ' ' : lettre[0];
  const std::string mode = e.ModeFiscalite.Get();
  const bool contemporain = e.ContemporaniteIR != 0;
  const int y0 = AnneeAcquisitionNBIC(e);
  const int premiere = passe == 0 ? 1 : 9;  // c1 of the pass
  const int serie = passe == 0 ? 1 : 5;

  for (int y = 1; y <= c.Duree + 1; ++y) {
    const size_t r = static_cast<size_t>(y);
    const int annee = y0 + y - 1;
    const std::string campagne = CampagneNBIC(annee);
    const double rho = TauxPrelevementsSociauxNBIC(annee);
    auto& ff = c.FluxFonciers[r];
    auto& ti = c.ImpotsAnnuels[r];
    auto& sf = c.SeriesFiscales[r];

    const ActiviteBICNBIC& a = c.Activite[r];
    const ResultatBICNBIC res = AppliqueResultatBICNBIC(
        l, a.Recettes - a.ChargesDeductibles - a.InteretsEmprunt, a.Amortissement, reports);
    ff[static_cast<size_t>(premiere)] = res.Resultat;
    ff[static_cast<size_t>(premiere + 1)] = res.Reporte;
    ff[static_cast<size_t>(premiere + 2)] = res.Imposable;
    ff[static_cast<size_t>(premiere + 3)] = res.Differe;
    sf[static_cast<size_t>(serie)] = res.AmortissementReporteDebut;
    sf[static_cast<size_t>(serie + 1)] = res.AmortissementDiffereAnnee;
    sf[static_cast<size_t>(serie + 2)] = res.DeficitsReportesDebut;
    sf[static_cast<size_t>(serie + 3)] = res.DeficitAnnee;

    if (passe == 1) {
      const FluxInvestissementNBIC& f = c.Investissement[r];
      ff[5] = f.Loyers - f.Charges;
      ff[6] = f.Interets;
      ff[7] = f.AmortImmeuble + f.AmortMobilier;
      if (e.DureeAmortFrais.Get() != e.DureeAmortImmeuble.Get())
        ff[5] -= f.Frais;
      else
        ff[7] += f.Frais;
      ff[8] = f.Loyers - f.Charges - f.Interets - f.AmortImmeuble - f.AmortMobilier - f.Frais;
    }

    if (y == 1 && recalcul) CalculeImpotOvd(e.Dossier.Get(), campagne, 2);
    const double rd = passe == 1 && l == 'B' ? ReductionAnneeNBIC(c, e, y) : 0;
    const bool anneeBlanche = contemporain && annee == kAnneeBlanche;

    if (mode == "1") {
      if (passe == 0) {
        ti[1] = ti[2] = ff[3];
      } else {
        ti[3] = ff[11];
        ti[4] = ti[3] - ti[2];
        ti[5] = ti[6] = -rd;
        ti[7] = anneeBlanche ? 0 : ti[4] * e.TauxMarginal.Get();
        ti[8] = anneeBlanche ? 0 : ti[4] * rho;
        ti[9] = ti[6] + ti[7] + ti[8];
      }
    } else if (mode == "2" || mode == "3") {
      if (passe == 0) {
        ti[1] = ValeurAnneeNBIC(e.RevenuNetImposable, y);
        ti[2] = ff[3];
      } else {
        ti[3] = ff[11];
        const double delta = ti[3] - ti[2];
        const double assiette = (ti[3] > 0 ? ti[3] : 0) - (ti[2] > 0 ? ti[2] : 0);
        const double t0 = TotalImpotAnnee(e, y, campagne, 0);
        const double t1 = TotalImpotAnnee(e, y, campagne, delta);
        ti[4] = delta;
        ti[5] = -rd;
        ti[7] = t1 - t0;
        ti[8] = rho * assiette;
        ti[6] = t1 > rd ? -rd : t1 > 0 ? -t1 : 0;
        if (anneeBlanche) ti[7] = ti[8] = 0;
        ti[9] = ti[6] + ti[7] + ti[8];
      }
    }
  }
  if (passe == 1) c.AmortissementDiffereTerme = reports.AmortissementDiffere;
  recalcul = false;
}

}  // namespace velmora
