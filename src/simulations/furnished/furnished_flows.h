// The furnished-rental study's yearly computation: its tables, sized to the
// study's own years, and the step that adds the investment (rents, charges,
// loan interest and the depreciation of building, furniture and set-up
// costs) to the household's furnished-rental activity.
#pragma once

#include <array>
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

// The existing activity's amounts one study year declares in the BIC boxes
// of the return (tax mode "3").
struct CasesBICNBIC {
  double BeneficeProAdherent = 0;  // "5KC"
  double BeneficeProNonAdherent = 0;  // "5KI"
  double DeficitProAdherent = 0;  // "5KF"
  double DeficitProNonAdherent = 0;  // "5KL"
  double BeneficeNonProAdherent = 0;  // "5NA"
  double BeneficeNonProNonAdherent = 0;  // "5NK"
  double DeficitNonProAdherent = 0;  // "5NY"
  double DeficitNonProNonAdherent = 0;  // "5NZ"
};

// What a year's flow of the rate of return takes besides the cash table's
// yearly flow: own funds put into the acquisition and the contracts, the VAT
// refunded, the capital still owed that the study's end repays.
struct FluxRendementNBIC {
  double Apports = 0;
  double TVA = 0;
  double CapitalDu = 0;
};

// One computation of a study. Rows are study years 1 to DUREE + 2 (row 0
// unused); the record's years beyond 50 read as 0.
struct CalculNBIC {
  int Duree = 0;
  std::vector<ActiviteBICNBIC> Activite;
  std::vector<FluxInvestissementNBIC> Investissement;
  std::vector<CasesBICNBIC> CasesBIC;
  // The taxation passes' tables, columns numbered from 1 as the print rows
  // read them (column 0 unused): the BIC result without (1 to 4) and with
  // (9 to 12) the investment and the investment's own (5 to 8); the tax
  // effect (1 to 9); and the carried amounts, without (1 to 4) and with (5
  // to 8): deferred depreciation at the start and of the year, losses at
  // the start and of the year. Then the cash flows (1 to 9) and the saving
  // effort (1 to 5), to row DUREE + 2.
  std::vector<std::array<double, 13>> FluxFonciers;
  std::vector<std::array<double, 10>> ImpotsAnnuels;
  std::vector<std::array<double, 9>> SeriesFiscales;
  std::vector<std::array<double, 10>> Tresorerie;
  std::vector<std::array<double, 6>> Effort;
  // Rows 1 to DUREE + 1, the rate of return's years.
  std::vector<FluxRendementNBIC> Rendement;
  // The depreciation still deferred after the last tax year (pass 1).
  double AmortissementDiffereTerme = 0;
  // Base of the Censi-Bouvard reduction and the value left to depreciate.
  double BaseReduction = 0;
  double ValeurAmortissable = 0;
  double PartBatiment = 0;
  double PartFrais = 0;
  // Ceiling of the cost price that bases the reduction.
  double PlafondPrixRevient = 0;
  // Ceiling of the cost price of the 5 % reduction of the completion year.
  double PlafondPrixRevientAchevement = 0;
  // Said to the user once per computation.
  std::vector<std::string> Messages;

  // Sized for the study's duration (1 to 50, outside: 30), its activity
  // read from the record, the ceiling from the loaded income-tax year.
  explicit CalculNBIC(const RSimNLMP& etude);
  int Lignes() const { return Duree + 2; }
  // The household's existing activity, from the record's BIC years.
  void LitActivite(const RSimNLMP& etude);
};

// The year of a date AAAAMMJJ (0 when it is not a number).
int AnneeDateNBIC(const std::string& date);
// Year y (from 1) of a yearly array of the record; 0 beyond the 50 stored.
float ValeurAnneeNBIC(const AnneesNBIC& annees, int y);
// Year y of the study's rents or charges: the study lets the property for
// its D + 1 tax years, so the cash row D + 2, which only receives the last
// year's tax, reads 0 whatever the record stores there.
float ValeurAnneeEtudeNBIC(const AnneesNBIC& annees, int y, int duree);
// The campaign year (4 characters) that taxes the incomes of a calendar year.
std::string CampagneNBIC(int annee);

// The study's duration in years: 1 to 50, 30 outside.
int DureeEtudeNBIC(const RSimNLMP& etude);
// The calendar year of study year 1.
int AnneeAcquisitionNBIC(const RSimNLMP& etude);

// The first-year share of depreciation: the days from completion to 31
// December, both counted, over the days of that year.
double FractionPremiereAnneeNBIC(const std::string& dateAchevement);

// How a computation counts the acquisition costs. The module depreciates
// them with the building or deducts them in one year; the Censi-Bouvard
// print deducts them as charges spread over DUREEAMORT3 years (counted from
// the first study year for a professional letting, from completion for a
// non-professional one) and leaves DUREEAMORT3 as stored.
enum class FraisAcquisitionNBIC { Amortis, ChargesEtalees };

// Adds the investment to the activity for study years 1 to DUREE + 1 and
// fills the investment's series. Interest comes from the three loans'
// schedules, counted in the share of the investment in the first loan when
// that loan is larger. Normalises the record's depreciation periods: 0 is
// taken as 1, and (costs depreciated) set-up costs not depreciated with the
// building are deducted in one year.
void CalculeFluxAnnuelsNBIC(CalculNBIC& calcul, RSimNLMP& etude,
                            const REmpruntSim emprunts[kEmpruntsNBIC],
                            const REcheancierMensuel* const echeanciers[kEmpruntsNBIC],
                            FraisAcquisitionNBIC frais = FraisAcquisitionNBIC::Amortis);

}  // namespace velmora
