// The mail correspondents of the wizard: an address book kept in sys.qor,
// section "personne", one key per name with the e-mail address as value.
#pragma once

#include <string>
#include <vector>

namespace velmora {

// TForm1.charge_personne: the names, in the order of the section.
std::vector<std::string> charge_personne();

// The address of a correspondent; empty when the name is not in the book.
std::string AdresseCorrespondant(const std::string& nom);

// The form "Ajouter" (header "Ajouter un correspondant").
class TFRM_adresse {
 public:
  std::string Edit1 = "Le nom de votre correspondant";
  std::string Edit2 = "L'adresse de votre correspondant";
  // "Ajouter": true when the correspondent was written and the form closes.
  // A name that could not be read back as a key ("=", "[", "]", line
  // breaks, empty) is refused and the form stays open.
  bool SpeedButton1Click();
};

// TForm1.EncartaButton7Click ("Supprimer correspondant"): deletes every
// selected name (indices into `liste`) from the book and from the list.
void SupprimeCorrespondants(std::vector<std::string>& liste, const std::vector<int>& selection);

}  // namespace velmora
