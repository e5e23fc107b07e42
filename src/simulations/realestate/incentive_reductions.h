// The tax-incentive reductions of the rental studies, as one table of rules:
// a row per regime letter, acquisition-date window, option and generation of
// the study, with the law's total rate over the commitment. Yearly
// instalments are that total divided by their count, so that the instalments
// add up to the legal total.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "simulations/realestate/rental_study_record.h"

namespace velmora {

// What the rate applies to.
enum class AssietteReduction {
  Prix,             // min(price + fees, ceiling)
  PrixHorsFrais,    // the price alone
  TravauxAnnee,     // the year's works within the yearly works ceiling
  TravauxCumules,   // works within 400 000 over the first four years
  Loyers,           // the year's rents
  TourismeNeuf,     // price + fees, granted by yearly slices of the ceiling
  TourismeTravaux,  // works included in the price, the same way
  Girardin,         // price + fees or the entered price ceiling; rate by options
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
  uint8_t generations;  // GenerationEtude bits
  int civileJusque = 99999;  // last calendar year of an instalment
  int civileDepuis = 0;     // first one
};

std::span<const RegleReduction> ReglesReduction();

// What a year's reduction reads besides the study: the legal ceilings of the
// year and the household.
struct ParametresReduction {
  double PlafondInvestissement = 0;  // price ceiling of the Scellier to Pinel regimes
  double PlafondTravaux = 0;         // yearly works ceiling, Malraux from 2009
  double BaseTourisme = 0;           // tourist residences: price ceiling per person
  bool Couple = false;               // taxed jointly: twice that ceiling
  GenerationEtude Generation = GenerationEtude::RF;
};

// The study's option key the rows of its letter are matched against.
std::string CleOptionsReduction(const RSimAcquisImmoNv& etude);

// The first row of the generation for the study's letter whose window holds
// DATEACQ, whose option matches and, when `anneeCivile` is given, whose
// calendar years hold it; null when none (no reduction).
const RegleReduction* RegleReductionEtude(const RSimAcquisImmoNv& etude,
                                          GenerationEtude generation = GenerationEtude::RF,
                                          int anneeCivile = 0);

// The overseas-dwelling rate (Girardin) by dwelling kind, acquisition year,
// building-permit year and the solar-energy and urban-zone options.
double TauxGirardin(const RSimAcquisImmoNv& etude);

// The reduction of study year i (1-based); 0 for a letter without a row.
double ReductionAnneeEtude(const RSimAcquisImmoNv& etude, int i, const ParametresReduction& p);

// Years a reduction not set against the tax is carried for the letter.
int DureeReportReduction(char lettre);

}  // namespace velmora
