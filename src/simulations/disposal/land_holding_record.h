// A land holding of the FONCIER file as its entry works on it: the record
// image, the links to its income and tax rows, and the load's copy.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

// The three links of a land holding, side by side in two items.
inline constexpr int kLienFoncierRevenu = 0;
inline constexpr int kLienFoncierImpot = 1;
inline constexpr int kLienFoncierEmprunt = 2;

// The holding's record as loaded: the store compares the record with it and
// marks the dossier changed when they differ.
struct TravailFoncier {
  std::vector<uint8_t> initiale;
  bool trouve = false;
};

// The file name and key of link i, from and into the FONCIER buffer.
std::string FichierLienFoncier(int lien);
std::string CleLienFoncier(int lien);
void FixeLienFoncier(int lien, const std::string& fichier, const std::string& cle);

// The professional-use land list holds at most this many holdings.
inline constexpr int kMaxFonciersListe = 100;

}  // namespace velmora
