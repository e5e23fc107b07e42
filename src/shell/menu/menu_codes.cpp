#include "shell/menu/menu_codes.h"

#include <map>

namespace velmora {

namespace {

struct EntreeMenu {
  std::string libelle;
  OperationMenu operation;
};

std::map<std::string, EntreeMenu>& TableMenus() {
  static std::map<std::string, EntreeMenu> table;
  return table;
}

ImportationArchive& Importation() {
  static ImportationArchive importation;
  return importation;
}

std::string Code3(std::string_view code) { return std::string(code.substr(0, 3)); }

}  // namespace

void RegisterMenuHandler(std::string_view code, std::string_view libelle,
                         OperationMenu operation) {
  EntreeMenu& e = TableMenus()[Code3(code)];
  if (!libelle.empty()) e.libelle = std::string(libelle);
  e.operation = std::move(operation);
}

void DeclareCodeMenu(std::string_view code, std::string_view libelle) {
  EntreeMenu& e = TableMenus()[Code3(code)];
  e.libelle = std::string(libelle);
}

bool CodeMenuConnu(std::string_view code) { return TableMenus().count(Code3(code)) != 0; }

const OperationMenu* OperationCodeMenu(std::string_view code) {
  const auto it = TableMenus().find(Code3(code));
  if (it == TableMenus().end() || !it->second.operation) return nullptr;
  return &it->second.operation;
}

std::string LibelleCodeMenu(std::string_view code) {
  const auto it = TableMenus().find(Code3(code));
  if (it != TableMenus().end() && !it->second.libelle.empty()) return it->second.libelle;
  return "La fonction " + Code3(code);
}

void ReinitialiseCodesMenu() {
  TableMenus().clear();
  Importation() = nullptr;
}

void RegisterArchiveImport(ImportationArchive importation) {
  Importation() = std::move(importation);
}

const ImportationArchive* ImportationArchiveEnregistree() {
  return Importation() ? &Importation() : nullptr;
}

}  // namespace velmora
