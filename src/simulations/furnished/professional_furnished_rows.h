// The print job of the older professional furnished letting study
// ("IMPSIMLMP"): the study is stored by another part of the suite; this
// program loads it by its exact key, recomputes it and writes its rows.
#pragma once

#include <functional>
#include <string>

#include "simulations/furnished/professional_furnished_record.h"

namespace velmora {

// The study and its ten loans as last loaded (zeros when not stored).
extern RSimLMP SimLMP;
extern RSimLMPEmprunt TabEmpruntsLMP[kEmpruntsLMP];  // loan n at [n - 1]
void ReinitialiseSimLMP();

// The PRODUITS key of loan n (1 to 10) of the study of that key.
std::string CleEmpruntSimLMP(const std::string& cleSimulation, int emprunt);

// Loads the study of exactly that 28-character key and its loans, each from
// the record of exactly its key; what is not stored reads as zeros.
void LitSimLMP(const std::string& cleSimulation);

// The whole job: its earlier rows deleted, then the header, the parameters
// and the taxation rows. `jauge` (optional) is moved to 25, 50, 75 and 90.
// A study not stored writes no row and the user is told.
void PrepareImpSimLMP(const std::string& cleSimulation, const std::string& cleTravail,
                      const std::function<void(int)>& jauge = {});

// "IWTYPIMP" and "IWNUMCLI"; nothing for copies 0 or less.
void EcritEnteteImpSimLMP(const std::string& cleSimulation, int exemplaires,
                          const std::string& cleTravail, const std::string& options);
// "PARAMETRES DE L'ETUDE": parameters, typed flows and tax, loans.
void EcritParametresSimLMP(const std::string& cleSimulation, const std::string& cleTravail);
// "EVOLUTION DE LA FISCALITE": the computation with its balance rows, then
// the yearly result, tax and cash rows.
void EcritFiscaliteSimLMP(const std::string& cleSimulation, const std::string& cleTravail);

// The kind label of the study's letter; "0 - Non désigné" for any other.
std::string LibelleTypeEtudeLMP(const std::string& lettre);

}  // namespace velmora
