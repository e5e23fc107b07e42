// The print dialog of the wizard: printer, number of copies and first page.
// A form of its own, caption "Imprimer": edits "Imprimante", "Copies" and
// "De", buttons "OK" and "Annuler".
#pragma once

#include <string>

#include "platform/forms/form_model.h"

namespace velmora {

struct ChoixImpression {
  std::string imprimante;  // empty: the default printer
  int copies = 1;
  int premierePage = 1;
};

class TPrintDialog : public FormModel {
 public:
  TPrintDialog();
  bool accepte = false;
};

// Shows the dialog; false when the user cancels (or nobody can answer).
bool DemandeImpression(ChoixImpression* choix);

}  // namespace velmora
