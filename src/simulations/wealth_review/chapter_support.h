// Small pieces the wealth-review chapters share: the household's person
// codes, the partner's wording in the wait texts, and the end of a chapter's
// single store transaction.
#pragma once

#include <string>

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

// Commits the chapter's rows; a store failure is shown, never taken for
// success.
void ValideTravail(TransactionHF& lot, const std::string& codeImpression);

}  // namespace velmora
