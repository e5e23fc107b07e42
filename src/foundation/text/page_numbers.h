// The running page number of a printed dossier: the footer of every report
// that numbers its pages asks for the next number once per page.
#pragma once

#include <string>

namespace velmora {

// Adds one to the counter (empty or not a number counts as 0) and writes it
// back; the result is the new counter when the numbering type has its page
// number bit (4), else "-1" (the footer then prints no number). The counter
// grows past 999 unchanged: a dossier of a thousand pages numbers on.
std::string NumerotationGlobaleSuivante(std::string& compteur, int typeNumerotation);

}  // namespace velmora
