#include "wizard/collect/producer_table.h"

#include <map>

#include "foundation/database/print_rows.h"
#include "foundation/host/host_bridge.h"
#include "wizard/collect/producer_list.h"

namespace velmora {
namespace {

void AjouteRoutinesDeLignes(std::map<std::string, Producteur>& t) {
  t[producteur::SupprimeLignesInterfa] = [](AppelProducteur& a) {
    SupprimeLignesInterfa(a.cleImpression);
  };
  t[producteur::EcritLigneInterfa] = [](AppelProducteur& a) {
    EcritLigneInterfa(a.cleImpression, a.code, 0, 0, a.texte);
  };
}

std::map<std::string, Producteur>& Table() {
  static std::map<std::string, Producteur> table = [] {
    std::map<std::string, Producteur> t;
    AjouteRoutinesDeLignes(t);
    return t;
  }();
  return table;
}

}  // namespace

void EnregistreProducteur(const std::string& nom, Producteur producteur) {
  Table()[nom] = std::move(producteur);
}

const Producteur* TrouveProducteur(const std::string& nom) {
  const auto it = Table().find(nom);
  return it == Table().end() || !it->second ? nullptr : &it->second;
}

std::vector<std::string> ProducteursEnregistres() {
  std::vector<std::string> noms;
  for (const auto& [nom, producteur] : Table())
    if (producteur) noms.push_back(nom);
  return noms;
}

void ReinitialiseProducteurs() {
  Table().clear();
  AjouteRoutinesDeLignes(Table());
}

void SignaleIndisponible(const std::string& quoi) {
  EnvoieCommandeWD("ERREUR," + TexteSurPourCommande(quoi) +
                   " n'est pas encore disponible dans cette version.");
}

}  // namespace velmora
