#include "foundation/host/wait_window.h"

#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"

namespace velmora {

void OuvreFenetreAttente(std::string_view ligne1, std::string_view ligne2,
                         std::string_view ligne3) {
  EnvoieCommandeWD("OUVRE,ATTENTE3.WDW");
  AfficheLignesAttente(ligne1, ligne2, ligne3);
}

void AfficheLignesAttente(std::string_view ligne1, std::string_view ligne2,
                          std::string_view ligne3) {
  AfficheChamp("MESSAGE1_1", ligne1);
  AfficheChamp("MESSAGE1_2", ligne2);
  AfficheChamp("MESSAGE1_3", ligne3);
}

}  // namespace velmora
