#include "shell/dossiers/dossier_records.h"

#include "foundation/database/catalogue.h"
#include "foundation/database/key_rules.h"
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

}  // namespace velmora
