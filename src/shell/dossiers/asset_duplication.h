// Duplication of a dossier's assets into an asset simulation: every record
// that describes the household (persons, assets, debts, incomes, taxes,
// provident and retirement, donations, stored simulations) is added again
// with the dossier code in its keys and in the items that refer to the
// household replaced by the simulation's code. The copy also carries the
// dossier's Word document and its tax-return exchange files.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

// Writes the first `nombre` characters of `code` over characters `position`
// to position + nombre - 1 of `rubrique`, lengthening it with blanks when it
// was shorter.
void RemplaceCodeRubrique(std::string_view code, std::string& rubrique, int nombre,
                          int position);

// nouvelleCle: the 18-character simulation key (the real dossier's client key,
// then the simulation's). source: the client key of the dossier to copy (the
// real dossier or another simulation); empty means the real dossier of the
// key. dossierCourant: the real dossier's key, given with a source. Called
// once the simulation's SIMULPAT record is stored.
// True when the simulation holds its copy. False when the Word document could
// not be copied, the store failed or the dossier is consulted read-only: the
// user is told, nothing is copied and the simulation's SIMULPAT record is
// removed again, so that no empty simulation stays behind.
bool DupliquePatrimoine(std::string_view nouvelleCle, std::string_view source,
                        bool projection, std::string_view dossierCourant);

}  // namespace velmora
