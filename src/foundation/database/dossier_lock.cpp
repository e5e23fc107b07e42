#include "foundation/database/dossier_lock.h"

#include <map>

#include "foundation/database/operations.h"
#include "foundation/host/host_bridge.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"

namespace velmora {
namespace {

// How many of this process's computations hold each dossier's lock.
std::map<std::string, int>& Profondeurs() {
  static std::map<std::string, int> p;
  return p;
}

}  // namespace

CalculExclusifDossier::CalculExclusifDossier(const std::string& dossier, const char* attente)
    : nom_("CALCUL " + CopyFrom(SupprimeBlancs(dossier, 3), 1, 8)) {
  int& profondeur = Profondeurs()[nom_];
  if (profondeur > 0) {
    ++profondeur;
    tenu_ = true;
    return;
  }
  EtatVerrouNomme etat = PrendVerrouNomme(nom_, false);
  if (etat == EtatVerrouNomme::Ailleurs) {
    EnvoieCommandeWD(std::string("INFO,") +
                     (attente != nullptr ? attente
                                         : "Un autre poste calcule ce dossier en ce moment : le "
                                           "calcul reprendra dès qu'il aura fini."));
    etat = PrendVerrouNomme(nom_, true);
  }
  // Without a lock file (a store that cannot lock) the computation runs as a
  // single run always did.
  if (etat == EtatVerrouNomme::Pris) {
    profondeur = 1;
    tenu_ = true;
  }
}

CalculExclusifDossier::~CalculExclusifDossier() {
  if (!tenu_) return;
  int& profondeur = Profondeurs()[nom_];
  if (--profondeur == 0) RendVerrouNomme(nom_);
}

}  // namespace velmora
