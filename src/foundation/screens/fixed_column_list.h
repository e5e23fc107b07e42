// Lists of fixed-column lines put into a host window: a table control
// "TABLEVISION" (one row a line, cells separated by tabs), or one list control
// per column ("VISION01", "VISION02", ...) for the message windows. Lines are
// given as a table numbered from 1, like the shared table of text lines:
// lignes[i] is line i, lignes[0] is not used.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace velmora {

inline constexpr int kMaxColonnesVision = 20;

// Column k of a line runs from BornesColonnes[k-1] up to, not including,
// BornesColonnes[k] (1-based positions; entry 0 is 1).
extern int16_t NbColonnes;
extern std::array<int16_t, kMaxColonnesVision + 1> BornesColonnes;
// The prefix put before each cell of column k (1 to 20): the character of
// code 4 for a numeric or empty column, nothing for a text column.
extern std::array<std::string, kMaxColonnesVision + 1> AlignementsColonnes;

// Widths separated by "," (0 when not a number); an empty list gives one
// column of positions 1 to 79. At most 20 columns are kept.
void CalculeBornesColonnes(std::string_view largeurs);
void CalculeAlignementsColonnes(std::span<const std::string> lignes, int nbLignes);

// Column k (1-based) of a line as the bounds cut it.
std::string CelluleColonne(std::string_view ligne, int k);

// mode 0: lines are fixed-column texts to cut with `largeurs`; mode 1: lines
// are already tab-separated rows. Returns the answer code in `reponse` and
// the chosen row (1 after "ESC" or when none) in `ligneChoisie`.
void ChoisitDansTableVision(int mode, int nbLignes, std::span<const std::string> lignes,
                            std::string_view largeurs, std::string_view sujetAide,
                            int ligneInitiale, int& ligneChoisie, std::string& reponse);

void AfficheListeVision(int nbLignes, std::span<const std::string> lignes,
                        std::string_view largeurs, std::string_view sujetAide,
                        int ligneInitiale, int& ligneChoisie, std::string& reponse);

void ReinitialiseColonnesVision();

}  // namespace velmora
