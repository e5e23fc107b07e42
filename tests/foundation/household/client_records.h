// A person of a household as a CLIENT record: what the tests of the reports
// and of the wizard need to name the client and the partner.
#pragma once

#include <string>

#include "foundation/database/catalogue.h"
#include "foundation/database/operations.h"

namespace velmora::testing {

struct PersonneClient {
  const char* code;  // 9 characters: dossier (8) and person ("1", "2")
  const char* nom;
  const char* prenom;
  const char* civilite = "";
  const char* statut = "";
  const char* regime = "";
  const char* designation = "";
};

inline void AjoutePersonneClient(const PersonneClient& p) {
  const std::string code = p.code;
  HRaz("CLIENT");
  EcritTexteItemHF("CLIENT", 1, code.substr(0, 2));
  EcritTexteItemHF("CLIENT", 2, code.substr(2, 6));
  EcritTexteItemHF("CLIENT", 3, code.substr(8, 1));
  EcritTexteItemHF("CLIENT", 4, p.nom);
  EcritTexteItemHF("CLIENT", 6, p.prenom);
  EcritTexteItemHF("CLIENT", 13, p.statut);
  EcritTexteItemHF("CLIENT", 14, p.civilite);
  EcritTexteItemHF("CLIENT", 23, p.regime);
  EcritTexteItemHF("CLIENT", 67, p.designation);
  HAjoute("CLIENT");
}

}  // namespace velmora::testing
