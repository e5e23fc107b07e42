// The household's income tax computed from its form-2042 boxes by the
// computation library, left in CalculImpot with the same meanings as the
// internal engine's.
#pragma once

#include <functional>
#include <string>

namespace velmora {

// The campaign every computation through the library uses, whatever year a
// caller passes: the tax-data year setting, "2024" when it is not set.
std::string AnneeCampagneOvd();

// Fills the library's boxes from the dossier (client code, income year) when
// the exchange file holds no box: the form-2042 filling, unless a test puts
// another in its place.
extern std::function<void(const std::string& client, const std::string& anneeRevenus)>
    RemplitDeclaration2042Installe;

// Mode 0: the boxes already in the library; 1: a fresh declaration from the
// dossier's exchange file "D_<code>_2042_SIM.csv", the library reset
// afterwards; 2: the same, not reset. True when the tax was computed; on
// failure CalculImpot is cleared and the user told once per run.
bool CalculeImpotOvd(const std::string& client, const std::string& annee, int mode);

// The three social-levy shares of a total in proportion to the rates; all 0
// when the rates sum to 0.
struct PartsPrelevements {
  double CSG = 0, CRDS = 0, Solidarite = 0;
};
PartsPrelevements RepartitPrelevements(double total, double csg, double crds, double solidarite);

// Tests start a new run: the failure is told again.
void ReinitialiseAlerteCalculOvd();

}  // namespace velmora
