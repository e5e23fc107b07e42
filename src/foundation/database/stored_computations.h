// Computed figures of stored studies. A study's record keeps, beside what
// the adviser entered, figures its computation wrote (taxes, levies, what is
// left to reinvest) that its print reads back. Each family registers, by
// kind of study, the routine that gives those figures from the record's
// inputs with the program's engines, and the fields it writes, so that a
// stored study can be checked against the engines and written again by them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

enum class GenreChampCalcule { Simple, Double };

struct ChampCalcule {
  std::string champ;  // as the adviser knows the field
  size_t offset = 0;  // in the record, from its type
  GenreChampCalcule genre = GenreChampCalcule::Simple;
};

// Writes the computed fields of the record (PRODUITS bytes, from the type
// on) from its inputs; false when the study cannot be computed.
using RecalculEtude = bool (*)(std::vector<uint8_t>& octets);

// For the kind (the PRODUITS type, eight characters).
void EnregistreRecalculEtude(std::string_view type, RecalculEtude recalcul,
                             std::vector<ChampCalcule> champs);
void ReinitialiseRecalculsEtudes();

// The fields the kind's routine writes; none for a kind without one.
const std::vector<ChampCalcule>* ChampsCalculesEtude(std::string_view type);

// One computed field whose stored value is not the engines'.
struct EcartCalcul {
  std::string champ;
  size_t offset = 0;
  double stocke = 0;
  double calcule = 0;
};

// Recomputes a copy of the stored record (its type read from its bytes), at
// its dossier's situation date when the dossier has one, and lists the
// fields that differ by more than half a cent; nullopt when its kind has no
// routine or the routine refuses the study. `recalcule`, when given,
// receives the recomputed record.
std::optional<std::vector<EcartCalcul>> EcartsEtudeStockee(const std::vector<uint8_t>& octets,
                                                           std::vector<uint8_t>* recalcule = nullptr);

// Every stored study of the current database (PRODUITS, in key order), each
// record whole.
std::vector<std::vector<uint8_t>> EtudesStockees();

// The value of a computed field in a record's bytes (0 past its end).
double ValeurChampCalcule(const std::vector<uint8_t>& octets, const ChampCalcule& c);

}  // namespace velmora
