// The colour theme dialog as a form of the form model, for the front ends:
// opened from the wizard's colour swatch and from the menu.
#pragma once

#include <cstdint>

#include "platform/forms/form_model.h"
#include "wizard/dialogs/colour_theme.h"

namespace velmora {

class FormeChxCouleur : public FormModel {
 public:
  FormeChxCouleur();
  TChxCouleur dialogue;

 private:
  void Rafraichit();
};

// Shows the dialog modally (TForm1.Panel22Click, menu code "I25"); the
// colour the wizard's swatch shows afterwards: the theme colour, in the
// current layout the "Lignes" colour.
int32_t OuvreChoixCouleur();

}  // namespace velmora
