// The furnished-rental studies' comparison with a life-insurance account:
// every year's net cash need paid into the account, every net cash surplus
// taken out of it net of tax, written as the free-payments rows of the job.
#pragma once

#include <string>
#include <vector>

#include "simulations/furnished/furnished_record.h"

namespace velmora {

// What a study's comparison contract is: the study's dossier and name, the
// unit-linked option ("O"/"N"), fee and yield rates in percent. Withdrawals
// after eight years always take the yearly allowance: the study's stored
// "no allowance" option is not followed.
struct ContratComparaison {
  std::string dossier;
  std::string libelle;
  std::string unitesCompte;
  float tauxFrais = 0;
  double rendement = 0;
};

// `fluxNets` holds the study's net cash flow of study years 1 to DUREE + 2
// (index 0 unused). Nothing is written when the contract's yield is below
// 0.005 %. A year whose flow is exactly 0 neither pays nor takes.
void EcritComparaisonAssuranceVie(const std::string& cleTravail, const ContratComparaison& contrat,
                                  const std::vector<double>& fluxNets);
// The same on a furnished-rental study's own comparison fields.
void EcritComparaisonAssuranceVieNBIC(const std::string& cleTravail, const RSimNLMP& etude,
                                      const std::vector<double>& fluxNets);

}  // namespace velmora
