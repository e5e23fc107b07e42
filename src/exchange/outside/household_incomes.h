// The household's incomes by kind, taken from the computation of its income
// tax by the form-2042 library, for the IFI cap of the projections: twelve
// slots of gross amount, deduction and net amount in the IMPOTS buffer.
#pragma once

#include <string>

namespace velmora {

// Items of the IMPOTS record holding the twelve slots (singles).
namespace impots_revenus {
inline constexpr int Bruts = 20;
inline constexpr int Deductions = 22;
inline constexpr int Nets = 23;
inline constexpr int NombreCases = 12;
}  // namespace impots_revenus

// Runs the household's computation (mode 1: a fresh declaration from the
// dossier, kept in the library; otherwise the boxes already there) and fills
// the slots of the IMPOTS buffer, which the caller reads before and rewrites
// after. A household without an outside declaration (kind neither 1 nor 2)
// leaves the buffer as it was. A box that falls in two agricultural groups
// counts once.
void RemplitImpotsDepuisCalculOvd(const std::string& client, const std::string& annee, int mode);

}  // namespace velmora
