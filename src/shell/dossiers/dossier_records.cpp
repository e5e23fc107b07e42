#include "shell/dossiers/dossier_records.h"

#include "foundation/database/catalogue.h"
#include "foundation/database/key_rules.h"
#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"
#include "foundation/text/positions.h"

namespace velmora {

std::string ValeurCleEnregistrement(std::string_view fichier, std::string_view cle) {
  const FichierHF* f = TrouveFichierHF(fichier);
  if (!f) return {};
  const CleHF* c = f->Cle(cle);
  if (!c) return {};
  return ValeurCleHF(*f, *c);
}

bool EstFicheSansSociete(std::string_view fichier, std::string_view cle) {
  return CopyFrom(ValeurCleEnregistrement(fichier, cle), 10, 8) == CodeSocieteVide;
}

void OuvreFenetreAttente(std::string_view ligne1, std::string_view ligne2,
                         std::string_view ligne3) {
  EnvoieCommandeWD("OUVRE,ATTENTE3.WDW");
  AfficheChamp("MESSAGE1_1", ligne1);
  AfficheChamp("MESSAGE1_2", ligne2);
  AfficheChamp("MESSAGE1_3", ligne3);
}

}  // namespace velmora
