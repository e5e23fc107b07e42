// The help frames shown under the step buttons: one short text per page of
// the wizard, each frame with its panel, inner panel and label.
#pragma once

#include <string>

#include "platform/forms/form_model.h"

namespace velmora {

struct CadreAideModele {
  const char* nom;     // "ETAPE1" ... "ETAPE5", "CLASSEMENT"
  const char* classe;  // TFRM_aide1 ...
  int hauteur;         // frame height; the width is always 214
  int panneauGauche, panneauHaut, panneauLargeur, panneauHauteur;  // Panel25
  const char* texte;
};

// Null for any other name.
const CadreAideModele* TrouveCadreAide(const std::string& nom);

// Adds the frame and its three controls to the form under `parent`; the
// frame control is named after its class.
void CreeCadreAide(FormModel& form, const CadreAideModele& modele, const std::string& parent);
// Removes the frame and its controls.
void LibereCadreAide(FormModel& form, const std::string& classe);
// The Tamsel edition's colours; any other edition marker changes nothing.
void RecolorieCadreAide(FormModel& form, const std::string& classe, const std::string& edition);

}  // namespace velmora
