// The dossier being worked on, read by every subsystem that reads or writes a
// dossier's records, and the household facts its opening derives from the
// stored records for the simulations and reports.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// 9 characters: the adviser number (2), the dossier number (6) and the person.
extern std::string CodeDossierCourant;

// 1 married, 2 civil partnership, 3 status "N", 0 otherwise.
extern uint8_t SituationCouple;
// The household's contract leaves everything to the last survivor.
extern bool AttributionSurvivant;
// Person 1's marriage date (AAAAMMJJ), for a married or partnered couple.
extern std::string DateMariageCourante;
// "1" or "2": that person has a flagged self-employed period; "3" both; empty
// neither.
extern std::string IndicateurMadelin;
// The household's residence rubric (37000 family); "37001" by default.
extern std::string CodeResidence;
// The dossier's tax option (1 progressive scale, 2 flat tax), read by the
// income-tax and company computations; 2 until a dossier sets it.
extern int OptionFiscale;

// The household's persons with a flagged self-employed period (PERIOCLI
// profession types 7 to 10), as IndicateurMadelin holds them: the person of
// `codeClient`, and the partner for a couple.
std::string PersonnesMadelin(const std::string& codeClient);

void ReinitialiseCodeDossierCourant();
// The household facts back to their start values (tests).
void ReinitialiseEtatMenage();

}  // namespace velmora
