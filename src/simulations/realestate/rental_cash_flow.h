// The cash side of a computed G53 study: the investor's own money put into
// the purchase year by year, the yearly cash table and monthly effort, the
// capital still owed at term, the IFI a bare ownership saves and the
// operation's internal rate of return. Then the simpler saving-effort table.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "simulations/realestate/rental_result.h"

namespace velmora {

// What the cash-flow step keeps besides the tables and the record's results
// (which it writes into the computation's copy of the study).
struct TresorerieEtude {
  // Study years 1 to DUREE + 2 (element 0 unused).
  std::vector<double> Apport;          // own money put into the purchase
  std::vector<double> TravauxCharges;  // works of the year counted as charges
  std::vector<double> EconomieIFI;
  double EconomieIFICumulee = 0;
  // Borrowing beyond the whole investment: the user is told, the run goes on.
  bool EmpruntExcessif = false;
  // The completion year lies outside the study: its cost was moved into the
  // nearest study year.
  bool AchevementHorsEtude = false;
  bool TauxTrouve = false;  // the rate search met its target
};

inline constexpr const char* kMessageEmpruntExcessif =
    "Info,Le montant emprunté est supérieur au montant total de l'investissement";
inline constexpr const char* kMessageIncoherenceEmprunt =
    "Info,Une incohérence est détectée sur le montant emprunté et/ou une date d'emprunt.";
inline constexpr const char* kMessageAchevementHorsEtude =
    "Info,La date d'achèvement est hors de la durée de l'étude : le prix est compté sur "
    "l'année d'étude la plus proche.";

// The end month of the study (AAAAMM): DATEACQ + DUREE years.
std::string MoisFinEtude(const RSimAcquisImmoNv& etude);

// What the G52 module does otherwise: works count in the contribution up to
// year 3 instead of 4, and no IFI saving.
struct OptionsTresorerie {
  int AnneesTravauxApport = 4;
  bool EconomieIFI = true;
};
inline constexpr OptionsTresorerie kOptionsTresorerieNv{3, false};

// Fills TabAnnuelleTresorerie, TauxRendementInterne, EPARGNEMOYENNE,
// APPORTSACQ, APPORTSCAV and CRDEMPRUNTS of the computation's study. Runs
// after the tax pass with the investment; `buffers` may be null (no loans).
// A G52 computation takes that module's rules: its contributions, its tax
// saving and a value at term one year further.
TresorerieEtude CalculeTresorerieOperation(CalculEtudeLocative& calcul,
                                           const std::array<REmpruntEtude, kEmpruntsEtude>& emprunts,
                                           const BuffersEmpruntsEtude* buffers);

// The oldest study: columns 1 to 7 (the contribution in column 4), its rate
// of return over DUREE + 2 years; its loans' periods are not read.
TresorerieEtude CalculeTresorerieOperationAncien(CalculEtudeLocative& calcul,
                                                 std::span<const REmpruntEtude> emprunts);

// The tax saving of the year before r as the cash flow counts it (0 in
// year 1), in the computation's generation.
double EconomieImpotAnneePrecedente(const CalculEtudeLocative& calcul, int r);

// Fills TabAnnuelleEffort.
void CalculeEffortAnnuel(CalculEtudeLocative& calcul,
                         const std::array<REmpruntEtude, kEmpruntsEtude>& emprunts,
                         const BuffersEmpruntsEtude* buffers);

}  // namespace velmora
