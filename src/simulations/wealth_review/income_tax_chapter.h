// The income-tax chapter ("IMPIRPP"): the household's parts and marginal
// rate, a simplified notice from the tax figures stored in the dossier, and
// for the two estimate options the scale applied bracket by bracket.
#pragma once

#include <string>

namespace velmora {

// The chapter's own job (the caller's key when given).
void PrepareImpIrpp(const std::string& dossier, int exemplaires, const std::string& drapeaux,
                    const std::string& cleImpression);

// The chapter's rows after the header, under any job key; fills the
// income-tax work record CalculImpot with the stored figures.
// A given campaign year takes the place of the option's.
void EcritLignesImpotRevenu(const std::string& cle, const std::string& dossier,
                            const std::string& anneeImposee = "");

// The campaign year of the chapter for a tax option: the installed tax-data
// year for option "1" (and any option that is not "1" to "4"), else the work
// date's year.
std::string AnneeChapitreImpot(const std::string& option);

}  // namespace velmora
