#include "foundation/host/host_choosers.h"

#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"

namespace velmora {

std::string ArgumentProcedureHote(std::string_view valeur) {
  std::string s = TexteSurPourCommande(valeur);
  for (char& c : s)
    if (c == '"') c = '\'';
  return "\"" + s + "\"";
}

std::string CommandeChoixRepertoireHote(const std::string& dossier, const std::string& titre) {
  return "Exécute(" + ArgumentProcedureHote("OuvrirSelecteurRepert") + "," +
         ArgumentProcedureHote(dossier) + "," + ArgumentProcedureHote(titre) + ")";
}

std::string ChoisitRepertoireHote(const std::string& dossier, const std::string& titre) {
  EnvoieCommandeWD(CommandeChoixRepertoireHote(dossier, titre));
  std::string choisi;
  RecupereChamp("DossierSelectionne", 0, choisi);
  return choisi;
}

bool RepertoireAvecCaractereControle(std::string_view dossier) {
  for (char c : dossier)
    if (static_cast<unsigned char>(c) < 0x20 || c == '\x7F') return true;
  return false;
}

}  // namespace velmora
