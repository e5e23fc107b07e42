// The year-by-year rental result of a study: the investment's rents,
// charges, interest, flat deductions and depreciation merged into the
// household's rental columns, the split of each year's result and the
// carried rental deficits by age. The three generations of the study share
// it; what each does otherwise is a row of a table of differences.
//
// A computation works on its own copy of the study: the merged figures never
// reach the stored record, and nothing survives from one study to the next.
#pragma once

#include <array>
#include <string>

#include "simulations/realestate/rental_study_record.h"
#include "simulations/realestate/rental_year_tables.h"

namespace velmora {

// Carried rental deficits by age, cells 1 to 10 (cell 0 unused): cell 1 arose
// the year before, cell 10 is in its last usable year.
using DeficitsParAge = std::array<float, 11>;

// One year's rental figures in the three columns of the record.
struct ColonnesFoncieres {
  double RevenusPU = 0, InteretsPU = 0, FraisPU = 0;  // common column
  double RevenusSS = 0, InteretsSS = 0, FraisSS = 0;  // Malraux column
  double ResultatMH = 0;                               // historic monuments, net
};

// The split of a year's rental result.
struct RepartitionFonciere {
  double Pos = 0;    // positive rental income
  double Rep = 0;    // deficit carried against later rental income only
  double Glo = 0;    // deficit set against global income
  double Stock = 0;  // carried deficits available in the year
  // max(Pos - Rep, 0) - Glo
  double Net() const { return (Pos >= Rep ? Pos - Rep : 0) - Glo; }
  // The year's new carried deficit.
  double Nouveau() const { return Rep > Pos ? Rep - Pos : 0; }
};

// Splits a year's figures; `plafond` caps the common column's deficit set
// against global income.
RepartitionFonciere RepartitResultat(const ColonnesFoncieres& colonnes, double plafond,
                                     const DeficitsParAge& car);

// Sets the carried deficits against the year's income, oldest first, then
// ages them: the oldest lapses and the year's new deficit takes age 1.
void ReporteDeficits(DeficitsParAge& car, const RepartitionFonciere& r);

// Carried global deficits by age, cells 1 to `nbAges` (cell 0 unused): a
// year's global income `w` uses the oldest first, then they age; a negative
// `w` becomes the deficit of age 1. A global deficit is carried six years
// (five in the oldest study).
void ReporteDeficitGlobal(std::array<float, 7>& ages, double w, int nbAges = 6);

// What the generations of the study do otherwise in the yearly steps.
struct DifferencesGeneration {
  GenerationEtude Generation;
  bool FraisDossier;         // loan fees counted in year 1
  bool Regle2018;            // works of 2018 and 2019 averaged in 2019
  bool TravauxMalraux;       // regime O never charges works
  bool RegimeY;              // regime Y charges no works in years 1 to 4
  bool LimiteDeduction2005;  // flat deductions end with 2005 incomes
  const char* LettresCommeA; // letters that take the flat deduction of A
  bool AmortissementMN;      // regimes M and N depreciate
  int AgesDeficitGlobal;
};
const DifferencesGeneration& Differences(GenerationEtude g);

// The campaign year (text of 4) whose parameter block and scale tax the
// incomes of a calendar year.
std::string AnneeFiscaleDesRevenus(int anneeCalendaire);

// The ordinary and the raised rental-deficit ceilings for the incomes of a
// calendar year (loads that year's parameter block).
struct PlafondsDeficit {
  double Ordinaire = 0;
  double Majore = 0;
};
PlafondsDeficit PlafondsDeficitFoncier(int anneeCalendaire);

// Share of the completion year after the completion date, both days counted,
// on a 365-day year: 1 July gives 184/365.
double ProrataAchevement(const std::string& dateAchevement);

// Depreciation of study year `a` (1 = the completion year) for the regime
// letter, as a fraction of its base; 0 for a letter that does not depreciate.
double TauxAmortissement(char lettre, int a, double prorata,
                         GenerationEtude g = GenerationEtude::RF);

// Flat deduction on the rents for calendar year c and depreciation year a.
double TauxDeductionForfaitaire(const RSimAcquisImmoNv& etude, char lettre, int c, int a,
                                GenerationEtude g = GenerationEtude::RF);

// One computation of a study.
class CalculEtudeLocative {
 public:
  // `emprunts` may be null (a study without loans).
  CalculEtudeLocative(const RSimAcquisImmoNv& etude, const BuffersEmpruntsEtude* emprunts,
                      GenerationEtude generation = GenerationEtude::RF);

  GenerationEtude Generation() const { return diff_->Generation; }
  const DifferencesGeneration& Diff() const { return *diff_; }

  int NbAnnees() const { return duree_ + 1; }
  int AnneeAcquisition() const { return anneeAcq_; }
  int AnneeCalendaire(int i) const { return anneeAcq_ + i - 1; }

  // Merges the investment into the copy's columns and, in the G53 module,
  // into the investment's columns of the rental table.
  void CalculeAnneesFoncieres();
  // Splits year i of a pass (0 without, 1 with the investment) and writes the
  // rental table of the generation (and the G53 deficit table); Car must hold
  // the year's vector. `plafondNul`: nothing may go against global income.
  RepartitionFonciere RepartitResultatFoncier(int passe, int i, bool plafondNul = false);
  // Writes a year's split into the G52 and oldest layout.
  void EcritRepartition(int passe, int i, const RepartitionFonciere& r);
  void ReporteDeficitsFonciers(const RepartitionFonciere& r) { ReporteDeficits(Car, r); }
  // Car from the entered deficits.
  void InitialiseDeficits();

  RSimAcquisImmoNv Etude;
  TablesAnnuellesEtude Tables;
  // The G52 and oldest layouts of the rental and tax tables.
  TableAnnuelle<RAnneeFonciereNv> FonciereNv;
  TableAnnuelle<RAnneeImpotNv> ImpotNv;
  TableAnnuelle<RAnneeImpotAncien> ImpotAncien;
  DeficitsParAge Car{};

  // G52: the costly tax passes run again only while these are set; a pass
  // through the household's return clears its own.
  bool RecalculImpotSans = true;
  bool RecalculImpotAvec = true;

  // State of the income-tax passes.
  double ReductionAnnee = 0;
  double EcartResultatFoncier = 0;
  double AssiettePrelevements = 0;
  int DureeEtalement = 0;
  std::array<float, 7> DeficitsGlobauxReportes{};  // ages 1 to 6
  std::array<float, 51> ReductionsNonImputees{};   // by study year

 private:
  ColonnesFoncieres Colonnes(int i) const;

  const BuffersEmpruntsEtude* emprunts_;
  const DifferencesGeneration* diff_;
  int duree_ = 0;
  int anneeAcq_ = 0;
};

}  // namespace velmora
