// The print producers of the older projection family: "IMPPROJ" (the
// dossier's wealth and budget projection rows copied under the print job)
// and "IMPPROJBUD" (the budget study from the projection work area).
#pragma once

#include <string>

namespace velmora {

// Why the dossier's older projection cannot be printed (its length missing
// or outside 1 to 40), or "" when it can.
std::string RefusParametresProjection(const std::string& client);

// Runs both projections of the dossier afresh and copies their rows under the
// job key (made when empty, its earlier rows deleted first). Returns the key.
// Without a length it can use it says why, writes nothing and marks the print
// incomplete, so that no file is saved from it.
std::string PrepareImpProj(const std::string& client, int exemplaires, const std::string& cle);

void EcritEnteteImpProjBud(const std::string& client, const std::string& cle);
// The header row then the chapter rows, in one store group. Returns the key.
std::string PrepareImpProjBud(const std::string& client, const std::string& cle);

// Registers "PrepareImpProjPat", "PrepareImpProjBud" and "PrepareImpProj".
void RegisterOlderProjectionProducers();

}  // namespace velmora
