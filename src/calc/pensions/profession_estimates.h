// Pension estimates of a person by profession: for each of the person's
// professions (PROFCLI records), the routine of its basic, complementary and
// supplementary scheme as the profession table names them. The routines
// leave their results in the profession's record: per tier, the pension from
// acquired rights [1] and from rights still to come [2], a reduction, an
// increase and two survivor's pensions.
#pragma once

#include <string>

namespace velmora {

// The company code the pension routines share (8 characters, blank for the
// person's own professions).
extern std::string CodeSocieteRetraite;
void ReinitialiseCodeSocieteRetraite();

// codeSociete: 8 characters, blanks (or empty) for the person's own
// professions.
void CalculeRetraitesBase(const std::string& codeClient, const std::string& codeSociete);
// With a forced profession, only the professions of the same complementary
// scheme are recomputed.
void CalculeRetraitesComplementaires(const std::string& codeClient,
                                     const std::string& codeSociete,
                                     const std::string& professionForcee);
void CalculeRetraitesSupplementaires(const std::string& codeClient,
                                     const std::string& codeSociete);

// The routine of a scheme code, by its name; null for a code without one.
// tier: 1 basic, 2 complementary, 3 supplementary.
using RoutineRetraite = void (*)(const std::string& cle);
struct RoutineRegime {
  const char* nom;
  RoutineRetraite routine;
};
const RoutineRegime* RoutineDuRegime(int tier, int code);

// Called with each routine the dispatchers run and its key (tests).
extern void (*SuiviRoutinesRetraite)(const char* routine, const std::string& cle);
void ReinitialiseSuiviRoutinesRetraite();

// The most professions a dispatcher takes for one person.
inline constexpr int kProfessionsMaximum = 40;

}  // namespace velmora
