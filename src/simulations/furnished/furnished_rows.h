// The print rows of a furnished-rental study (print code "IMPSIMNBIC"): the
// job header, the chapter "PARAMETRES DE L'ETUDE", the chapter "EVOLUTION DE
// LA FISCALITE" with the balance and the life-insurance comparison, and the
// saving effort. The entry recomputes the study once and writes every
// section from that computation.
#pragma once

#include <functional>
#include <string>

namespace velmora {

// The wizard's entry: the job's earlier rows deleted, then every section. A
// study that is not stored writes nothing more and tells the user.
// `jauge` (may be empty) follows the sections: 25, 50, 75, 90.
void PrepareImpSimNBIC(const std::string& cleSimulation, const std::string& cleTravail,
                       const std::function<void(int)>& jauge = {});

// "IWTYPIMP" (code, copies, the options joined by commas in 20 characters)
// and "IWNUMCLI". Nothing for a study that is not stored or fewer than one
// copy.
void EcritEnteteImpSimNBIC(const std::string& cleSimulation, int exemplaires,
                           const std::string& cleTravail, const std::string& options);

// Each section alone, on the study computed afresh.
void EcritParametresSimNBIC(const std::string& cleSimulation, const std::string& cleTravail);
void EcritFiscaliteSimNBIC(const std::string& cleSimulation, const std::string& cleTravail);
void EcritEffortSimNBIC(const std::string& cleSimulation, const std::string& cleTravail);

// The label of a loan kind and of a backing contract's premiums.
std::string LibelleEmpruntNBIC(const std::string& type);
std::string LibelleContratNBIC(const std::string& typePrime);

}  // namespace velmora
