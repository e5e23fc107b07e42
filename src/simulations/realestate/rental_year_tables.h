// The yearly work tables of one rental-study computation and the monthly
// buffers of its loans. Every step of a computation (screen, result window,
// print) reads what the previous one wrote, so a computation owns one set and
// hands it along. Rows are study years: year i is the calendar year of
// DATEACQ + i - 1; a study of DUREE years fills rows 1 to DUREE + 1 (the cash
// flows to DUREE + 2), which is why the tables hold DUREE + 2 rows and the
// 31st and 32nd years of a 30-year study live here, never in the record.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/database/records.h"
#include "simulations/realestate/rental_study_record.h"

namespace velmora {

// A table of rows by study year (1-based). A year outside the table reads as
// zeros and what is written to it goes nowhere.
template <class R>
class TableAnnuelle {
 public:
  explicit TableAnnuelle(int annees = 0) { Dimensionne(annees); }
  void Dimensionne(int annees) { lignes_.assign(annees > 0 ? static_cast<size_t>(annees) : 0, R{}); }
  void Efface() { lignes_.assign(lignes_.size(), R{}); }
  int NbAnnees() const { return static_cast<int>(lignes_.size()); }
  bool Contient(int annee) const { return annee >= 1 && annee <= NbAnnees(); }
  R& operator[](int annee) {
    if (Contient(annee)) return lignes_[static_cast<size_t>(annee - 1)];
    hors_ = R{};
    return hors_;
  }
  const R& operator[](int annee) const {
    static const R zero{};
    return Contient(annee) ? lignes_[static_cast<size_t>(annee - 1)] : zero;
  }

 private:
  std::vector<R> lignes_;
  R hors_{};
};

// The year's rental result, G53 module.
struct RAnneeFonciere {
  double ResultatFoncierSans;         // max(Pos - Rep, 0) - Glo, without the investment
  double DeficitsAnterieursSans;      // carried deficits available in the year (10 ages)
  double RevenuFoncierImposableSans;  // col 1 less col 2, floored at 0, when col 1 > 0
  double DeficitReportableSans;       // the year's new deficit carried forward
  double LoyersInvestissement;
  double ChargesInvestissement;       // works as the regime admits them, charges, depreciation...
  double InteretsInvestissement;      // interest and insurance of the year; loan fees in year 1
  double ResultatInvestissement;      // col 5 - col 6 - col 7
  double ResultatFoncierAvec;
  double DeficitsAnterieursAvec;
  double RevenuFoncierImposableAvec;
  double DeficitReportableAvec;
};
static_assert(sizeof(RAnneeFonciere) == 96);

// The same table in the G52 module and the oldest study: the split itself.
struct RAnneeFonciereNv {
  double RevenuFoncierSans;       // Pos
  double DeficitFoncierSans;      // Rep: carried forward only
  double DeficitGlobalSans;       // Glo: set against global income
  double DeficitsAnterieursSans;  // the carried stock
  double RevenuFoncierAvec;
  double DeficitFoncierAvec;
  double DeficitGlobalAvec;
  double DeficitsAnterieursAvec;
};
static_assert(sizeof(RAnneeFonciereNv) == 64);

// The year's income tax, G53 module: the investment's effect.
struct RAnneeImpot {
  double BaseImpotSans;
  double RevenuFoncierRetenuSans;
  double RevenuFoncierRetenuAvec;
  double SupplementRevenuFoncier;        // col 3 - col 2
  double ReductionDisponible;            // minus (the year's reduction + carried in)
  double ReductionImputee;               // minus the reduction set against the tax
  double SupplementImpot;
  double SupplementPrelevementsSociaux;
  double EffetFiscalAnnee;               // col 6 + 7 + 8; negative lowers the taxes
  double Inutilisees[5];                 // columns 10 to 14: no use in this module
};
static_assert(sizeof(RAnneeImpot) == 112);

// The year's income tax, G52 module. Marginal rates in percent.
struct RAnneeImpotNv {
  double Parts;
  double RevenuImposableSans;
  double TauxMarginalSans;
  double ReductionsSans;
  double PrelevementsSociauxSans;
  double ImpotTotalSans;
  double ReductionNonImputeeSans;
  double RevenuImposableAvec;
  double TauxMarginalAvec;
  double ReductionsAvec;
  double PrelevementsSociauxAvec;
  double ImpotTotalAvec;
  double ReductionNonImputeeAvec;
  double EconomieImpot;  // col 6 - col 12
};
static_assert(sizeof(RAnneeImpotNv) == 112);

// The year's income tax, oldest study.
struct RAnneeImpotAncien {
  double Parts;
  double RevenuImposableSans;
  double TauxMarginalSans;
  double ReductionsSans;
  double PrelevementsSociauxSans;
  double ImpotTotalSans;
  double RevenuImposableAvec;
  double TauxMarginalAvec;
  double ReductionsAvec;
  double PrelevementsSociauxAvec;
  double ImpotTotalAvec;
  double EconomieImpot;  // col 6 - col 11
};
static_assert(sizeof(RAnneeImpotAncien) == 96);

// The year's cash flows; positive = money received.
struct RAnneeTresorerie {
  double LoyersAnnee;
  double ChargesAnnee;
  double TaxeFonciereAnnee;
  double VersementsEpargne;
  double EcheancesEmprunts;
  double EconomieFiscale;
  double TresorerieAnnee;  // cols 1 to 6
  double EffortMensuel;    // col 7 over the months of the year
  double FluxRendement;    // the year's flow for the rate of return
};
static_assert(sizeof(RAnneeTresorerie) == 72);

// The year's saving effort.
struct RAnneeEffort {
  double RevenuNetAnnee;
  double VersementsEpargne;
  double EcheancesEmprunts;
  double EconomieFiscale;
  double EffortAnnee;  // cols 1 to 4
};
static_assert(sizeof(RAnneeEffort) == 40);

// The carried rental deficits available in a year, by age: cell k arose in
// the calendar year k years before, cell 10 is in its last usable year.
struct RDeficitsFonciers {
  float Sans[10];
  float Avec[10];
};

// The record's entered rental arrays, kept while the investment is merged
// into them and put back afterwards.
struct SauvegardeFonciere {
  ReelSimple REVFONCPU[kAnneesEtude];
  ReelSimple INTFONCPU[kAnneesEtude];
  ReelSimple FRAFONCPU[kAnneesEtude];
  TexteCourt<1> PLAFONCPU[kAnneesEtude];
  ReelSimple REVFONCSS[kAnneesEtude];
  ReelSimple INTFONCSS[kAnneesEtude];
  ReelSimple FRAFONCSS[kAnneesEtude];
  ReelSimple REVFONCMH[kAnneesEtude];
  ReelSimple DEFICIT[kAnneesEtude];

  void Prend(const RSimAcquisImmoNv& etude);
  void Remet(RSimAcquisImmoNv& etude) const;
};

// The tables of one computation of a G53 study.
struct TablesAnnuellesEtude {
  explicit TablesAnnuellesEtude(int duree = 0) { Dimensionne(duree); }
  // DUREE + 2 rows each (a duration outside 0 to 30 counts as 30), all zero.
  void Dimensionne(int duree);
  void Efface();

  TableAnnuelle<RAnneeFonciere> TabAnnuelleFonciere;
  TableAnnuelle<RAnneeImpot> TabAnnuelleImpot;
  TableAnnuelle<RAnneeTresorerie> TabAnnuelleTresorerie;
  TableAnnuelle<RAnneeEffort> TabAnnuelleEffort;
  TableAnnuelle<RDeficitsFonciers> TabDeficitsFonciers;
  SauvegardeFonciere Sauvegarde{};
};

// The tables of a G52 study; the tax columns outlive a load (the module
// reruns the outside tax computation only when an input changed).
struct TablesAnnuellesEtudeNv {
  explicit TablesAnnuellesEtudeNv(int duree = 0) { Dimensionne(duree); }
  void Dimensionne(int duree);
  void Efface();

  TableAnnuelle<RAnneeFonciereNv> TabAnnuelleFonciere;
  TableAnnuelle<RAnneeImpotNv> TabAnnuelleImpot;
  TableAnnuelle<RAnneeTresorerie> TabAnnuelleTresorerie;
  TableAnnuelle<RAnneeEffort> TabAnnuelleEffort;
};

// The tables of an oldest study.
struct TablesAnnuellesEtudeAncienne {
  explicit TablesAnnuellesEtudeAncienne(int duree = 0) { Dimensionne(duree); }
  void Dimensionne(int duree);
  void Efface();

  TableAnnuelle<RAnneeFonciereNv> TabAnnuelleFonciere;
  TableAnnuelle<RAnneeImpotAncien> TabAnnuelleImpot;
  TableAnnuelle<RAnneeTresorerie> TabAnnuelleTresorerie;
};

// Rows a table of a study of that duration holds: DUREE + 2.
int NbAnneesTables(int duree);

inline constexpr int kMoisEmprunt = 360;

// One loan's months (month 1: the month after its first release): 8 280 bytes.
struct TabEcheancesEmprunt {
  float Interets[kMoisEmprunt];
  float CapitalRembourse[kMoisEmprunt];
  float Assurance[kMoisEmprunt];
  float CapitalRestant[kMoisEmprunt];  // after the month
  TexteCourt<6> Mois[kMoisEmprunt];    // AAAAMM; empty past the loan's end
};
static_assert(sizeof(TabEcheancesEmprunt) == 8280);
static_assert(offsetof(TabEcheancesEmprunt, CapitalRembourse) == 1440);
static_assert(offsetof(TabEcheancesEmprunt, Assurance) == 2880);
static_assert(offsetof(TabEcheancesEmprunt, CapitalRestant) == 4320);
static_assert(offsetof(TabEcheancesEmprunt, Mois) == 5760);

// The savings contract repaying an in-fine loan, by month (month 1: the
// month of the loan date): 9 720 bytes, all zero for another loan.
struct TabEpargneAdossee {
  float Versement[kMoisEmprunt];
  float VersementProgramme[kMoisEmprunt];
  float MontantInvesti[kMoisEmprunt];
  float ValeurContrat[kMoisEmprunt];       // at the end of the month
  float ValeurRachatNette[kMoisEmprunt];   // at the end of the month
  TexteCourt<6> Mois[kMoisEmprunt];
};
static_assert(sizeof(TabEpargneAdossee) == 9720);
static_assert(offsetof(TabEpargneAdossee, ValeurRachatNette) == 5760);
static_assert(offsetof(TabEpargneAdossee, Mois) == 7200);

// The six loan buffers of a module (or of one print job), slots 1 to 3 at
// [0] to [2], zero when made.
struct BuffersEmpruntsEtude {
  std::array<TabEcheancesEmprunt, kEmpruntsEtude> Echeances{};
  std::array<TabEpargneAdossee, kEmpruntsEtude> Epargne{};
  void Efface();
};

// The study year (1-based) a loan month "AAAAMM" falls in, for a study
// acquired on `dateAcquisition` (AAAAMMJJ); 0 for an empty month or one
// before the acquisition year.
int AnneeEtudeDuMois(const std::string& mois, const std::string& dateAcquisition);

}  // namespace velmora
