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

std::string ValeurChoisieEntiere(const std::string& variable) {
  std::string choisi;
  RecupereChamp(variable, 0, choisi);
  // The exchange record's text stops at a carriage return and at its
  // length: the whole name comes with the long text, so that a name holding
  // a control character is refused instead of naming a shorter file.
  const std::string& entier = TexteLongRetourWD;
  if (!choisi.empty() && entier.size() > choisi.size() && entier.compare(0, choisi.size(), choisi) == 0)
    return entier;
  return choisi;
}

std::string ChoisitRepertoireHote(const std::string& dossier, const std::string& titre) {
  EnvoieCommandeWD(CommandeChoixRepertoireHote(dossier, titre));
  return ValeurChoisieEntiere("DossierSelectionne");
}

bool RepertoireAvecCaractereControle(std::string_view dossier) {
  for (char c : dossier)
    if (static_cast<unsigned char>(c) < 0x20 || c == '\x7F') return true;
  return false;
}

}  // namespace velmora
