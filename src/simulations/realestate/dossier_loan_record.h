// The loan in the EMPRUNTS buffer as the loan screens, list and print rows
// read it, and the labels of its codes.
#pragma once

#include <string>

namespace velmora {

inline constexpr const char* kFichierEmprunts = "EMPRUNTS";

std::string TexteEmprunt(int item);
float ReelEmprunt(int item, int indice = 0);
int EntierEmprunt(int item);

// The label of a code of RUBRIQUE or ANNEXE (key CODRUBR), trimmed; empty
// when absent. The file's buffer is kept.
std::string LibelleCodeDossier(const char* fichier, const std::string& code);

// The dossier is a couple's (the household's persons 1 to 3).
bool ModeMenageEmprunts();

}  // namespace velmora
