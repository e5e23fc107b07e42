// A single-premium contract paid out by yearly partial surrenders: the
// account year by year until the planned last year or the year it runs
// out, and the tax on each year's withdrawal.
#pragma once

#include <array>
#include <string>

#include "simulations/products/partial_surrenders_record.h"

namespace velmora {

inline constexpr int kDerniereAnneeRachats = 100;

// Rows of the shared table TableRachats (4 singles each).
struct AnneeRachat {
  float Interets = 0;
  float ValeurAvantRetrait = 0;
  float RetraitAnnee = 0;  // taken at the start of the year, before the interest
  float Epargne = 0;
};
static_assert(sizeof(AnneeRachat) == 16);

// Rows of the shared table TableFiscaliteRachats (7 singles each).
struct FiscaliteRachat {
  float Retrait = 0;
  float PartCapital = 0;
  float PlusValue = 0;
  float Taux = 0;       // percent, years 1 to 8
  float Impot = 0;      // levies and tax
  float RetraitNet = 0;
  float PartImpot = 0;  // Impot as a percentage of the withdrawal
};
static_assert(sizeof(FiscaliteRachat) == 28);

struct ProjectionRachats {
  std::array<AnneeRachat, kDerniereAnneeRachats + 1> annees{};  // contract years 0 to 100
  int premiereAnnee = 1;  // AgeDebut - AgeSouscription + 1
  int derniereAnnee = 0;  // lowered to the year the account runs out
};

// Why a contract cannot be projected; empty when it can. The table holds
// contract years 0 to 100.
std::string RefusRachatsPartiels(const RRachpart& r);

// The account of a contract that RefusRachatsPartiels accepts.
ProjectionRachats ProjetteRachatsPartiels(const RRachpart& r);

// The tax on each year's withdrawal (years premiereAnnee to derniereAnnee).
// `couple`: the allowance of a two-person household.
std::array<FiscaliteRachat, kDerniereAnneeRachats + 1> CalculeFiscaliteRachats(
    const RRachpart& r, const ProjectionRachats& p, bool couple);

}  // namespace velmora
