// What opening a dossier sets up: the household facts the simulations and
// reports read from globals while the dossier is open, a few stored items put
// into a consistent state, and the dossier's situation date with its tax
// option.
#pragma once

#include <string>

namespace velmora {

// code: the client key of person 1 (9 characters). Derives SituationCouple,
// AttributionSurvivant, DateMariageCourante, IndicateurMadelin, CodeResidence,
// OptionFiscale and DateSimulation, fills in missing designations, cleans the matrimonial
// items the regime does not use, files the returned tax-return files and
// rebuilds the IFI selections. A missing dossier, or one the adviser may not
// open, empties code and changes nothing.
void InitialiseEtatDossier(std::string& code);

// The situation-date window of the dossier (first 9 characters of code):
// "RET" when the date was stored, "ESC" when abandoned; the tax option is
// stored either way. DateSimulation and OptionFiscale follow.
void SaisitDateSituation(const std::string& code, std::string& reponse);

}  // namespace velmora
