// Pending error and information messages of an entry screen: the checks queue
// message codes, the screen then shows every pending message at once in the
// suite's window "MESSERR" (or "MESSINFO"). The texts are records of the
// suite's MESSAGES file, one record a line.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

inline constexpr int kCapaciteMessages = 100;

// Entries 1 to 100 (entry 0 unused), each a code of at most 4 characters,
// in the order they were added.
extern std::array<std::string, kCapaciteMessages + 1> MessagesErreur;
extern int16_t NbMessagesErreurEnAttente;
extern std::array<std::string, kCapaciteMessages + 1> MessagesInfo;
extern int16_t NbMessagesInfoEnAttente;

void RazMessagesErreur();
// Adds the code (cut to 4 characters) unless it is already pending, MESSAGES
// has no text for it, or the list is full.
void AjouteMessageErreur(std::string_view code);
int NbMessagesErreur();
// Shows the pending messages until the user answers "RET", "TF0" or "ESC";
// the list is not emptied.
void AfficheMessagesErreur(std::string& reponse);

void RazMessagesInfo();
void AjouteMessageInfo(std::string_view code);
int NbMessagesInfo();
// As above in "MESSINFO"; shows nothing when there is no line to show.
void AfficheMessagesInfo(std::string& reponse);

// Whether MESSAGES holds a text for the code (4 characters).
bool MessageExiste(std::string_view code);

}  // namespace velmora
