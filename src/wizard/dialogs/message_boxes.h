// The wizard's message boxes: error, information and warning boxes and the
// yes/no question. Until a front end installs its own, they go to the window
// host ("ERREUR,...", "INFO,...", "OUINON,..."), where scripted runs record
// and answer them.
#pragma once

#include <functional>
#include <string>

namespace velmora {

enum class GenreMessage { Erreur, Information, Avertissement };

void MessageAssistant(GenreMessage genre, const std::string& texte);
// True for "Oui".
bool QuestionAssistant(const std::string& texte);

struct AfficheurMessages {
  std::function<void(GenreMessage, const std::string&)> message;
  std::function<bool(const std::string&)> question;
};
// Empty functions put the host's boxes back.
void FixeAfficheurMessages(AfficheurMessages afficheur);
// The one installed now (to put it back after a dialog of its own).
AfficheurMessages AfficheurCourant();

}  // namespace velmora
