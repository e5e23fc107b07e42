// The furnished-rental study's yearly computation: its tables, sized to the
// study's own years, and the step that adds the investment (rents, charges,
// loan interest and the depreciation of building, furniture and set-up
// costs) to the household's furnished-rental activity.
#pragma once

#include <string>
#include <vector>

#include "simulations/furnished/furnished_record.h"

namespace velmora {

// What the investment brings in one study year.
struct FluxInvestissementNBIC {
  int Annee = 0;  // calendar year
  double Loyers = 0;
  double Charges = 0;
  double Interets = 0;  // insurance included, scaled to the investment
  double AmortImmeuble = 0;
  double AmortMobilier = 0;
  double Frais = 0;  // set-up costs, amortised or deducted
};

// The furnished-rental activity of one study year.
struct ActiviteBICNBIC {
  double Recettes = 0;
  double ChargesDeductibles = 0;
  double InteretsEmprunt = 0;
  double Amortissement = 0;
};

// One computation of a study. Rows are study years 1 to DUREE + 2 (row 0
// unused); the record's years beyond 50 read as 0.
struct CalculNBIC {
  int Duree = 0;
  std::vector<ActiviteBICNBIC> Activite;
  std::vector<FluxInvestissementNBIC> Investissement;
  // Base of the Censi-Bouvard reduction and the value left to depreciate.
  double BaseReduction = 0;
  double ValeurAmortissable = 0;
  double PartBatiment = 0;
  double PartFrais = 0;
  // Ceiling of the cost price that bases the reduction.
  double PlafondPrixRevient = 0;
  // Said to the user once per computation.
  std::vector<std::string> Messages;

  // Sized for the study's duration (1 to 50, outside: 30), its activity
  // read from the record, the ceiling from the loaded income-tax year.
  explicit CalculNBIC(const RSimNLMP& etude);
  int Lignes() const { return Duree + 2; }
};

// The first-year share of depreciation: the days from completion to 31
// December, both counted, over the days of that year.
double FractionPremiereAnneeNBIC(const std::string& dateAchevement);

// Adds the investment to the activity for study years 1 to DUREE + 1 and
// fills the investment's series. Interest comes from the three loans'
// schedules, counted in the share of the investment in the first loan when
// that loan is larger. Normalises the record's depreciation periods: 0 is
// taken as 1, and set-up costs not depreciated with the building are
// deducted in one year.
void CalculeFluxAnnuelsNBIC(CalculNBIC& calcul, RSimNLMP& etude,
                            const REmpruntSim emprunts[kEmpruntsNBIC],
                            const REcheancierMensuel* const echeanciers[kEmpruntsNBIC]);

}  // namespace velmora
