// The taxable base of the last succession computed, shown class by class,
// and the summary of its exemptions.
#pragma once

#include <string>

namespace velmora {

void AfficheAssietteSuccession(const std::string& code);
// Returns the answer that closed the window.
void AfficheBiensExoneres(const std::string& code, std::string& reponse);

}  // namespace velmora
