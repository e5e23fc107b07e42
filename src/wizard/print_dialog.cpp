/*
 * Builds the wizard's print form, runs it modally, and copies its captions into the caller's
 * choice only after OK; on cancel that choice is left untouched and the result is false.
 */
#include "wizard/print_dialog.h"

#include <cstdlib>

namespace velmora {
namespace {

// A whole number of at least 1; 1 for anything else.
int AuMoinsUn(const std::string& texte) {
  // The limit of four characters keeps the value within 9999, so atoi cannot overflow: "12" gives
  // 12, while "12345", "-2" and "0" give 1.
  if (texte.empty() || texte.size() > 4) return 1;
  for (char c : texte)
    if (c < '0' || c > '9') return 1;
  const int n = std::atoi(texte.c_str());
  return n < 1 ? 1 : n;
}

}  // namespace

TPrintDialog::TPrintDialog() : FormModel("PrintDialog1", "Imprimer") {
  Add("Imprimante", ControlKind::Edit);
  Add("Copies", ControlKind::Edit).caption = "1";
  Add("De", ControlKind::Edit).caption = "1";
  Add("OK", ControlKind::Button, "", "OK");
  Add("Annuler", ControlKind::Button, "", "Annuler");
  OnClick("OK", [this] {
    accepte = true;
    Close();
  });
  OnClick("Annuler", [this] { Close(); });
}

bool DemandeImpression(ChoixImpression* choix) {
  TPrintDialog dialogue;
  dialogue.ShowModal();
  if (!dialogue.accepte) return false;
  choix->imprimante = dialogue["Imprimante"].caption;
  choix->copies = AuMoinsUn(dialogue["Copies"].caption);
  choix->premierePage = AuMoinsUn(dialogue["De"].caption);
  return true;
}

}  // namespace velmora
