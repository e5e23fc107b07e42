// The print job of the SCI acquisition study ("IMPSIMSCI"): four entries the
// wizard calls in this order for a stored study, each recomputing the study
// before writing its rows. A study not stored writes nothing.
#pragma once

#include <initializer_list>
#include <string>

#include "wizard/collect/section_flags.h"

namespace velmora {

// The header rows; the building's loan schedule is cleared first.
void EcritEnteteImpSimSCI(const std::string& cleSimulation, int exemplaires,
                          const std::string& cleTravail, const DrapeauxSections& choix);
// "PARAMETRES DE L'ETUDE".
void EcritParametresSimSCI(const std::string& cleSimulation, const std::string& cleTravail);
// The associate's land income, tax and cash, and the SCI's tax and cash.
void EcritFiscaliteSimSCI(const std::string& cleSimulation, const std::string& cleTravail);
// The operating company: its acquisition and loan, then its yearly result
// and cash.
void EcritSocieteExploitationSimSCI(const std::string& cleSimulation, const std::string& cleTravail);
void EcritAcquisitionSocieteSimSCI(const std::string& cleSimulation, const std::string& cleTravail);
void EcritEvolutionSocieteSimSCI(const std::string& cleSimulation, const std::string& cleTravail);

// What the entries share.
namespace lignes_sci {

// One step of a computation of the study.
using EtapeSCI = void (*)();

// Reads the study and runs the steps in order after clearing the work
// tables; shows the section in the wait window. False (nothing run) when
// no study is stored under the key.
bool PrepareImpressionSCI(const std::string& cleSimulation, const char* titre,
                          std::initializer_list<EtapeSCI> etapes);

// Steps the entries share: the study read again by the key being printed,
// and the resale at the study's term.
void RelitEtudeSCI();
void CessionEtudeSCI();

// The study read and computed up to the operating company's cash and the
// resale at term (without the usufruct's valuation and duties).
bool PrepareSocieteSCI(const std::string& cleSimulation, const char* titre);

// Number of yearly rows: the duration's years, the last the one at whose
// close the building is sold, whatever the day of the acquisition.
int NombreAnneesImpressionSCI();

// The dossier cell followed by the text.
std::string AvecDossierSCI(const std::string& texte);

// A whole amount with a blank before each group of three digits, the sign
// kept in front.
std::string GroupeSCI(double montant);

// The rows of a monthly schedule, one a calendar year (interest, capital
// repaid, capital left, then three zeros), over `mois` months; number 1 is 1,
// number 2 the rank of the year.
void EcritAnneesEmpruntSCI(const std::string& cleTravail, const char* code, int mois,
                           bool premierEcheancier);

// The label of the kind; the operating company's rows write "Option" with a
// capital.
std::string LibelleTypeAcquisitionSCI(const std::string& type, bool optionMajuscule);

}  // namespace lignes_sci

}  // namespace velmora
