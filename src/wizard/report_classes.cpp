#include "wizard/report_classes.h"

#include <map>

namespace velmora {
namespace {

std::map<std::string, FabriqueDocument>& Table() {
  static std::map<std::string, FabriqueDocument> table;
  return table;
}

}  // namespace

void EnregistreClasseImpression(const std::string& nomClasse, FabriqueDocument fabrique) {
  Table()[nomClasse] = std::move(fabrique);
}

bool ClasseImpressionDisponible(const std::string& nomClasse) {
  auto it = Table().find(nomClasse);
  return it != Table().end() && it->second;
}

std::unique_ptr<Timp_rtf_document> CreeObjetImpression(const std::string& nomClasse,
                                                       const ArgumentsDocument& arguments) {
  auto it = Table().find(nomClasse);
  if (it == Table().end() || !it->second) return nullptr;
  return it->second(arguments);
}

std::vector<std::string> ClassesImpressionEnregistrees() {
  std::vector<std::string> noms;
  for (const auto& [nom, fabrique] : Table())
    if (fabrique) noms.push_back(nom);
  return noms;
}

void ReinitialiseClassesImpression() { Table().clear(); }

}  // namespace velmora
