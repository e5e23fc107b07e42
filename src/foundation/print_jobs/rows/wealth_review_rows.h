// The row codes of the wealth-review chapters, shared by their producers, their
// report classes and the tests of both.
#pragma once

namespace velmora {

// The notes: numero1 the note, numero2 its line (0: the note's title).
inline constexpr const char* kLigneNotes = "IWNOTES";
// The note number of the row that closes the notes.
inline constexpr int kNumeroFinNotes = 32767;

// The assets report: the assets, the liabilities and the off-balance items;
// numero1 the family of the good.
inline constexpr const char* kLigneActifs = "IWPATRIM";
inline constexpr const char* kLignePassifs = "IWPASSIF";
inline constexpr const char* kLigneHorsBilan = "IWPATHB";

// The yield report: one row per income-producing good; numero1 its group
// (1 rental real estate, 2 land), numero2 its 5-digit rubric code.
inline constexpr const char* kLigneRendement = "IWTABREND";

}  // namespace velmora
