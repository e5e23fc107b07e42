// Small pieces the wealth-review chapters share: the household's person
// codes, the partner's wording in the wait texts, and the end of a chapter's
// single store transaction.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/database/incomplete_print.h"
#include "foundation/database/operations.h"

namespace velmora {

// Whether the household has a partner (married, civil partnership, living
// together).
bool MenageEnCouple();

// The dossier code with its person digit replaced ("1", "2", "3").
std::string CodePersonneMenage(const std::string& codeDossier, char personne);

// The household's tax person: the couple ("3") when there is a partner, the
// code as passed otherwise.
std::string CodeFiscalMenage(const std::string& codeDossier);

// "CONJOINT", "PARTENAIRE" or "CONCUBIN" by the household's situation.
std::string DesignationPartenaire();

// The household's records of a file (every person of the dossier code's
// first 8 characters), copied before any is worked on: the valuation
// services read other files, and some read this one.
using Enregistrement = std::vector<uint8_t>;
std::vector<Enregistrement> EnregistrementsMenage(const std::string& fichier,
                                                  const std::string& code);
// Puts a copied record back into its file's buffer.
void ChargeTampon(const std::string& fichier, const Enregistrement& e);

// The social levies on capital income that the household pays with the
// income tax of the IMPOTS record in the buffer: stored beside the net tax
// in the return (rubric "51001", its eleventh amount), whereas the record's
// amount is the net tax alone. 0 for any other tax.
double PrelevementsSociauxImpot();

// How a budget names those levies on a line of their own.
inline constexpr const char* kLibellePrelevementsSociaux = "Prélèvements sociaux";


// A free text fit for one cell of the rows whose cells are separated by
// semicolons: its semicolons become blanks and its control characters go.
std::string TexteCellulePointVirgule(const std::string& texte);

// Gives DateSimulation back the value it had when the guard was made, on
// every way out of the scope.
class GardeDateSimulation {
 public:
  GardeDateSimulation();
  ~GardeDateSimulation();
  GardeDateSimulation(const GardeDateSimulation&) = delete;
  GardeDateSimulation& operator=(const GardeDateSimulation&) = delete;

 private:
  std::string garde_;
};

// Commits the chapter's rows; a store failure is shown, never taken for
// success (SignaleImpressionIncomplete).
void ValideTravail(TransactionHF& lot, const std::string& codeImpression);

}  // namespace velmora
