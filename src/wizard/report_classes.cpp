/*
 * Keeps one process-wide map from class name to factory: registration fills it, and creation looks
 * a name up, runs the stored factory and hands ownership of the new report to the caller.
 */
#include "wizard/report_classes.h"

#include <map>

namespace velmora {
namespace {

std::map<std::string, FabriqueDocument>& TableClasses() {
  // Built on the first call, so a registration made during static initialisation already finds a
  // live table.
  static std::map<std::string, FabriqueDocument> table;
  return table;
}

}  // namespace

void EnregistreClasseImpression(const std::string& nomClasse, FabriqueDocument fabrique) {
  TableClasses()[nomClasse] = std::move(fabrique);
}

bool ClasseImpressionDisponible(const std::string& nomClasse) {
  auto it = TableClasses().find(nomClasse);
  return it != TableClasses().end() && it->second;
}

std::unique_ptr<Timp_rtf_document> CreeObjetImpression(const std::string& nomClasse,
                                                       const ArgumentsDocument& arguments) {
  auto it = TableClasses().find(nomClasse);
  // A name stored with an empty std::function counts as absent, since calling it would throw.
  if (it == TableClasses().end() || !it->second) return nullptr;
  return it->second(arguments);
}

std::vector<std::string> ClassesImpressionEnregistrees() {
  std::vector<std::string> noms;
  for (const auto& [nom, fabrique] : TableClasses())
    if (fabrique) noms.push_back(nom);
  return noms;
}

void ReinitialiseClassesImpression() { TableClasses().clear(); }

}  // namespace velmora
