// The print rows of the wealth projection study ("IMPPROJECT"): the stored
// parameters loaded (created the first time), the dossier's wealth copied
// into a copy dossier and built into elements, the years computed with their
// taxes and successions, and the rows written under the print job's key.
// The client's dossier, the work date and the open dossier are left as they
// were, and the copy dossier is deleted afterwards.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "simulations/projection/projection_records.h"
#include "simulations/projection/projection_results.h"

namespace velmora {

// Loads the stored parameters of the dossier (creating them with 20 years at
// 2 % the first time) and sets what every load recomputes. EtatChargement 1
// when the stored record could not be read or made.
void ChargeProjection(const std::string& codeClient, XProjection& projection);

// Makes the copy dossier and its SIMULPAT row; EtatChargement 2 when the
// copy was refused or failed.
void DupliqueDossierProjection(XProjection& projection);

// The result passes: aggregation, income tax and IFI, aggregation again; the
// same only while the first flag is set; then the successions.
void CalculeResultatsProjection(XProjection& projection, RresultatPatrimonial& resultat);
void ActualiseResultatsProjection(XProjection& projection, RresultatPatrimonial& resultat);
void CalculeResultatsSuccessions(XProjection& projection, RresultatPatrimonial& resultat);

// The option row, then the parameter, wealth, budget, household and
// succession rows.
void EcritEnteteImpProject(const std::string& codeClient, const XProjection& projection,
                           const RresultatPatrimonial& resultat, const std::string& cleTravail);
void EcritLignesImpProject(const std::string& codeClient, const XProjection& projection,
                           const RresultatPatrimonial& resultat, const std::string& cleTravail);

// The whole study. projection: one already built, or null to load and build
// one. An empty job key takes a new one; the key used is answered.
std::string PrepareImpProject(const std::string& codeClient, XProjection* projection,
                              const std::string& cleTravail,
                              const std::function<void(int)>& jauge = nullptr);

// Registers "PrepareImpProject" with the wizard's data collection.
void RegisterProjectionProducers();

}  // namespace velmora
