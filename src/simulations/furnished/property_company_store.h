// The SCI acquisition study in memory: the study and its companion loaded by
// key, the older layout upgraded on the way, and the header rows of its print
// job. The computations of the study read and change these two records.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "simulations/furnished/property_company_record.h"

namespace velmora {

extern RSimSCI SimSCI;
extern RSimSCIComplement SimSCIComplement;

// Both records back to zero and the write below put back (tests).
void ReinitialiseSimSCI();

// The write that stores an upgraded study back; tests replace it to count
// the writes or make one fail.
extern void (*ModifieEtudeSCI)(std::string_view fichier);

// Loads the study of that 28-character key and its companion. A study stored
// nowhere loads as zeros. A study in the older layout is upgraded and, out of
// consultation, stored back once. The companion is read only when the study
// names a "SIMSCI01" record of its own dossier; a companion key naming
// another dossier's or another kind's record is not followed (the user is
// told), and a study without a usable companion gets, in memory only, the key
// of a new one. Mode "NEW" marks the study as of the current layout.
void LitSimSCI(const std::string& cleSimulation, const std::string& mode);

// Rewrites in place the first 2 347 bytes of a record buffer holding a study
// of the older layout as a 3 458-byte study of the current one.
void ConvertitSimSCIVersion2(uint8_t* enregistrement);

// The key of a new companion record in the study's dossier: the next free
// sequence ("001" for the first). The companion in memory is cleared and
// given that key.
std::string DonneCleComplementSimSCI(const std::string& cleSimulation);

// The job's header rows: "IWTYPIMP" ("IMPSIMSCI", the copies, the choices
// joined by commas in 20 characters), "IWNUMCLI", and "IWTYPESCI" (the kind
// and the household tax method). Nothing for a study not stored or for 0
// copies.
void EcritLignesEnteteSimSCI(const std::string& cleSimulation, int exemplaires,
                             const std::string& cleTravail, const std::string& choix);

}  // namespace velmora
