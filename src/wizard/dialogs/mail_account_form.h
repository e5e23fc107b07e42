// The mail account dialogs as forms of the form model, for the front ends:
// the assistant, page by page, and the automatic configuration's report.
#pragma once

#include "platform/forms/form_model.h"
#include "wizard/dialogs/mail_account.h"

namespace velmora {

class FormeAssistantMail : public FormModel {
 public:
  FormeAssistantMail();
  TForm_Mail_Assistant modele;
  // True once "Terminer" wrote the account.
  bool enregistre = false;

 private:
  void Rafraichit();
};

class FormeAutoConfiguration : public FormModel {
 public:
  FormeAutoConfiguration();
  TFRM_config modele;
};

}  // namespace velmora
