#include "wizard/dialogs/message_boxes.h"

#include "foundation/host/host_bridge.h"

namespace velmora {
namespace {

AfficheurMessages& Afficheur() {
  static AfficheurMessages a;
  return a;
}

}  // namespace

void MessageAssistant(GenreMessage genre, const std::string& texte) {
  if (Afficheur().message) {
    Afficheur().message(genre, texte);
    return;
  }
  EnvoieCommandeWD((genre == GenreMessage::Erreur ? "ERREUR," : "INFO,") +
                   TexteSurPourCommande(texte));
}

bool QuestionAssistant(const std::string& texte) {
  if (Afficheur().question) return Afficheur().question(texte);
  EnvoieCommandeWD("OUINON," + TexteSurPourCommande(texte));
  return ValeurRetourWD == 1;
}

void FixeAfficheurMessages(AfficheurMessages afficheur) { Afficheur() = std::move(afficheur); }

AfficheurMessages AfficheurCourant() { return Afficheur(); }

}  // namespace velmora
