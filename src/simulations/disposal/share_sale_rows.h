// The print rows of one share-sale study: the options and client rows, the
// parameters of the sale, then for each selling person the shares sold lot
// by lot with the allowance each lot takes.
#pragma once

#include <string>

namespace velmora {

// How a holding whose company has no number of shares is met: the adviser
// completes it on the holding's screen, or (a batch print) the person's
// section is left with its title and the user told.
enum class SaisieParticipationCession { Interactive, Lot };

// The entry of the print code "IMPSIMCES". An empty job key asks for a new
// one. A key that names no study of the open dossier writes nothing, deletes
// nothing and tells the user. The study is computed in memory before its
// rows are written; nothing is stored.
void PrepareImpSimCes(const std::string& cleSimulation, const std::string& cleImpression,
                      SaisieParticipationCession saisie = SaisieParticipationCession::Lot);

inline constexpr const char* kNoteParticipationIncomplete =
    "Participation incomplète : nombre de titres émis nul.";
inline constexpr const char* kMessageTitresEmisManquants =
    "ERREUR,Le nombre de titres émis par l'entreprise n'a pas été saisi. Retournez à la saisie "
    "de la fiche participation et saisissez le nombre de titre émis";

}  // namespace velmora
