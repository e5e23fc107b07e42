// The numbering dialog and the chapter order dialog as forms of the form
// model, for the front ends.
#pragma once

#include <string>

#include "platform/forms/form_model.h"
#include "wizard/dialogs/numbering.h"

namespace velmora {

class FormeOrdreImpression : public FormModel {
 public:
  FormeOrdreImpression();
  TFRM_OrdreImpression modele;

 private:
  void Rafraichit();
};

class FormeNumerotation : public FormModel {
 public:
  FormeNumerotation(const std::string& codeDossier, const std::string& prenomNom);
  TFRM_numerotation modele;

 private:
  void Rafraichit();
};

}  // namespace velmora
