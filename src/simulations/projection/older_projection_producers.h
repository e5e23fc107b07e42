// The print producers of the older projection family: "IMPPROJ" (the
// dossier's wealth and budget projection rows copied under the print job)
// and "IMPPROJBUD" (the budget study from the projection work area).
#pragma once

#include <string>

namespace velmora {

// Runs both projections of the dossier (each skips itself when up to date)
// and copies their rows under the job key (made when empty, its earlier rows
// deleted first). Returns the key.
std::string PrepareImpProj(const std::string& client, int exemplaires, const std::string& cle);

void EcritEnteteImpProjBud(const std::string& client, const std::string& cle);
// The header row then the chapter rows, in one store group. Returns the key.
std::string PrepareImpProjBud(const std::string& client, const std::string& cle);

// Registers "PrepareImpProjPat", "PrepareImpProjBud" and "PrepareImpProj".
void RegisterOlderProjectionProducers();

}  // namespace velmora
