// Records of a test dossier written straight into the store: each record is
// keyed by a text that begins with the dossier code, cut along its key's
// parts, so that every file can be filled the same way.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "foundation/database/catalogue.h"
#include "foundation/database/operations.h"
#include "foundation/text/positions.h"

namespace velmora::testing {

using Items = std::initializer_list<std::pair<int, std::string>>;

// Adds a record of `fichier` whose key `cle` is `debut` (spread over the
// key's parts by their widths), with the other items given.
inline void AjouteFiche(const std::string& fichier, const std::string& cle,
                        const std::string& debut, Items items = {}) {
  HRaz(fichier);
  const FichierHF* f = TrouveFichierHF(fichier);
  const CleHF* c = f->Cle(cle);
  int position = 1;
  for (const auto& composant : c->composants) {
    EcritTexteItemHF(fichier, composant.item, CopyFrom(debut, position, composant.largeur));
    position += composant.largeur;
  }
  for (const auto& [item, texte] : items) EcritTexteItemHF(fichier, item, texte);
  HAjoute(fichier);
}

// How many records of `fichier` have a key `cle` beginning with `debut`.
inline int CompteFiches(const std::string& fichier, const std::string& cle,
                        const std::string& debut) {
  if (!FichierHFExiste(fichier)) return 0;
  int n = 0;
  HLitRecherche(fichier, cle, debut);
  while (!HEnDehors()) {
    const FichierHF* f = TrouveFichierHF(fichier);
    std::string valeur;
    for (const auto& composant : f->Cle(cle)->composants) {
      std::string t = TexteItemHF(fichier, composant.item);
      t.resize(static_cast<size_t>(composant.largeur), ' ');
      valeur += t;
    }
    if (valeur.compare(0, debut.size(), debut) != 0) break;
    ++n;
    HLitSuivant(fichier, cle);
  }
  return n;
}

}  // namespace velmora::testing
