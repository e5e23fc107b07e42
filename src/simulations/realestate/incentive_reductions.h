// The tax-incentive reductions of the rental studies, as one table of rules:
// a row per regime letter, acquisition-date window and option, with the law's
// total rate over the commitment. Yearly instalments are that total divided
// by their count, so that the instalments add up to the legal total.
#pragma once

#include <span>
#include <string>

#include "simulations/realestate/rental_study_record.h"

namespace velmora {

// What the rate applies to.
enum class AssietteReduction {
  Prix,             // min(price + fees, ceiling)
  TravauxAnnee,     // the year's works within the yearly works ceiling
  TravauxCumules,   // works within 400 000 over the first four years
  Loyers,           // the year's rents
};

enum class PlafondReduction {
  Aucun,
  Investissement,        // the investment ceiling of the year
  InvestissementSaisi,   // the lower of the entered ceiling and that one
};

struct RegleReduction {
  char lettre;
  const char* du;      // acquisition date window, AAAAMMJJ, both included
  const char* au;
  const char* option;  // matched against the study's option key; '?' any
  double tauxTotal;    // over the instalments
  int versements;
  double tauxProlongation;  // over the extension years
  int anneesProlongation;
  bool prolongationSiIntermediaire;  // extension only with the intermediate rent
  AssietteReduction assiette;
  PlafondReduction plafond;
  bool desAcquisition;  // instalments from study year 1, else from the completion year
};

std::span<const RegleReduction> ReglesReduction();

// The study's option key the rows of its letter are matched against.
std::string CleOptionsReduction(const RSimAcquisImmoNv& etude);

// The first row of the study's letter whose window holds DATEACQ and whose
// option matches; null when none (no reduction).
const RegleReduction* RegleReductionEtude(const RSimAcquisImmoNv& etude);

// The reduction of study year i (1-based) for a study whose rows are in the
// table; 0 for any other letter. `plafondInvestissement` and
// `plafondTravaux` are the year's legal ceilings.
double ReductionAnneeEtude(const RSimAcquisImmoNv& etude, int i, double plafondInvestissement,
                           double plafondTravaux);

// Years a reduction not set against the tax is carried for the letter.
int DureeReportReduction(char lettre);

}  // namespace velmora
