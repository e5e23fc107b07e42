#include "wizard/export/correspondents.h"

#include <algorithm>
#include <set>

#include "foundation/text/conversions.h"
#include "platform/ini_file.h"
#include "wizard/dialogs/message_boxes.h"
#include "wizard/wizard_settings.h"

namespace velmora {
namespace {

constexpr const char* kSection = "personne";

bool NomUtilisable(const std::string& nom) {
  if (SupprimeBlancs(nom, 3).empty()) return false;
  return nom.find_first_of("=[]\r\n") == std::string::npos;
}

}  // namespace

std::vector<std::string> charge_personne() {
  std::vector<std::string> noms;
  for (const auto& e : IniReadSection(CheminSysQor(), kSection)) noms.push_back(e.name);
  return noms;
}

std::string AdresseCorrespondant(const std::string& nom) {
  return LitSysQor(kSection, nom, "");
}

bool TFRM_adresse::SpeedButton1Click() {
  if (!NomUtilisable(Edit1)) {
    MessageAssistant(GenreMessage::Erreur,
                     "Le nom du correspondant ne peut être vide ni contenir les caractères = [ ] "
                     "ou un retour à la ligne.");
    return false;
  }
  if (!EcritSysQor(kSection, Edit1, Edit2))
    MessageAssistant(GenreMessage::Erreur,
                     "La nouvelle adresse mail n'a pas pu être enregistrée, le fichier de "
                     "sauvegarde est introuvable! ");
  return true;
}

void SupprimeCorrespondants(std::vector<std::string>& liste, const std::vector<int>& selection) {
  std::set<int> indices;
  for (int i : selection)
    if (i >= 0 && i < static_cast<int>(liste.size())) indices.insert(i);
  for (int i : indices) IniDeleteKey(CheminSysQor(), kSection, liste[static_cast<size_t>(i)]);
  for (auto it = indices.rbegin(); it != indices.rend(); ++it) liste.erase(liste.begin() + *it);
}

}  // namespace velmora
