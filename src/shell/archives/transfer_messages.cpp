#include "shell/archives/transfer_messages.h"

#include <string>

#include "foundation/screens/message_lists.h"
#include "platform/output_file.h"

namespace velmora {

void MontreMessages(std::initializer_list<const char*> codes) {
  RazMessagesErreur();
  for (const char* c : codes) AjouteMessageErreur(c);
  std::string reponse;
  AfficheMessagesErreur(reponse);
}

void SignaleImportRefuse(std::string_view archive) {
  RecordLostOutput("l'archive " + std::string(archive) + " n'est pas importée.");
}

}  // namespace velmora
