#include "shell/archives/transfer_messages.h"

#include <string>

#include "foundation/screens/message_lists.h"

namespace velmora {

void MontreMessages(std::initializer_list<const char*> codes) {
  RazMessagesErreur();
  for (const char* c : codes) AjouteMessageErreur(c);
  std::string reponse;
  AfficheMessagesErreur(reponse);
}

}  // namespace velmora
