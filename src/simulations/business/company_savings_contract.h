// The life-insurance contract of a sale study: the net proceeds of the sale
// are invested, and the contract pays what the company leaves the manager
// short of the sole practice each year and, from retirement, the pension the
// company way loses. The free-payments account computes it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "simulations/business/company_results.h"
#include "simulations/business/company_study_loader.h"
#include "simulations/business/practice_results.h"
#include "simulations/products/free_payments_computation.h"

namespace velmora {

struct RParametresCAV {
  float PerteRetraite = 0;    // pension lost each year; 0 or less: none
  int16_t AnneeRetraite = 0;  // contract year (from 1) of the first one
  // First payment when none of the study's placements is a life-insurance
  // or capitalisation contract: the net proceeds of the sale.
  float SoldeNetCession = 0;
};

struct ClientContratSEL {
  bool Trouve = false;
  int AnneeNaissance = 0;
  int AgeRetraite = 0;
  bool Couple = false;  // the allowance of a two-person household
};

struct ContratSEL {
  ContratSEL(const RSimVersementsLibres& sim, bool couple) : Compte(sim, couple) {}
  MoteurVersementsLibres Compte;  // year table, totals, rates in Simulation()
  // Years 1 to 50: the share of each asked withdrawal the savings covered.
  std::array<float, kDureeMaxVersementsLibres + 1> RetraitsCouverts{};
  float EpargneRetraite = 0;      // also stored in the study's detail
};

// What the contract holds at the end of the study's year `annees` (from 1),
// after that year's withdrawals, as its year table shows it; 0 outside the
// contract's years.
float EpargneFinEtude(const ContratSEL& contrat, int annees);

// Clears the year table and its totals.
void InitialiseCompteSEL(MoteurVersementsLibres& compte);
// Every year of the table from the work record; withdrawals asked net get
// the gross amount that leaves them.
void RemplitCompteSEL(MoteurVersementsLibres& compte);
// Every year again from the record's gross withdrawals, and both rates.
void CalculeRendementCompteSEL(MoteurVersementsLibres& compte);

// Row i of both sides is contract year i + 1; rows not given read as zeros.
ContratSEL CalculeContratAssuranceVieSEL(const std::vector<RResultatAnnuelSociete>& societe,
                                         const RParametresCAV& parametres,
                                         const std::vector<RResultatAnnuelEI>& individuel,
                                         EtudeVenteSel& etude, const ClientContratSEL& client);
// The study client's facts as the dossier holds them (CLIENT record and the
// open dossier's household status).
ClientContratSEL LitClientContratSEL(const EtudeVenteSel& etude);
// The same for the study's client as the dossier holds him, with the work
// date set to the study's start for the time of the computation.
ContratSEL CalculeContratAssuranceVieSEL(const std::vector<RResultatAnnuelSociete>& societe,
                                         const RParametresCAV& parametres,
                                         const std::vector<RResultatAnnuelEI>& individuel,
                                         EtudeVenteSel& etude);

}  // namespace velmora
