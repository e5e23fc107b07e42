// Incomes of a projected year: once a person has retired, the professional
// incomes stop and pensions take their place. The REVENUS rows are prepared
// for one tax computation and put back exactly afterwards.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

// Suspends the person's professional incomes ("S") and adds the generated
// pension rows ("N", rubrics 40007 and 40002) when the person has retired
// by the year. Each suspended row's prior state is remembered so that
// RetablitRevenusSuspendus puts it back as it was. On a read-only dossier
// these three routines and AddGeneratedIncome work on the projected rows
// held in memory (see RevenusPersonne), never on the store.
void GenereRevenusRetraite(const std::string& codePersonne, const std::string& annee);

// Lifts the suspensions of the person's rows, restoring each row suspended
// by GenereRevenusRetraite to its exact prior content.
void RetablitRevenusSuspendus(const std::string& codePersonne);

// Deletes the person's generated rows.
void SupprimeRevenusGeneres(const std::string& codePersonne);

// Adds one generated row ("N", mark "E") for the person: rubric, amount,
// start date and the code of the routine that generated it.
void AddGeneratedIncome(const std::string& codePersonne, const std::string& rubrique,
                        float montant, const std::string& dateDebut, int16_t origine);

// Forgets the remembered prior states (tests).
void ReinitialiseRevenusSuspendus();

// One REVENUS record, its bytes as the store keeps them.
using IncomeRow = std::vector<uint8_t>;

// The person's REVENUS rows as the tax computation must see them: during a
// projection held in memory (read-only dossier), the projected rows;
// otherwise the rows of the store, in key order.
std::vector<IncomeRow> RevenusPersonne(const std::string& codePersonne);

// A projected year for one or two persons, from construction to
// destruction. On a writable dossier the rows are prepared in the store
// inside one transaction; the destructor removes the generated rows,
// restores the suspended ones and commits, or rolls everything back when
// the clean-up fails or an exception is on its way. On a read-only dossier
// nothing is written: the projected rows are held in memory and served by
// RevenusPersonne until the destructor drops them.
class ProjectedIncomes {
 public:
  ProjectedIncomes(const std::vector<std::string>& personnes, const std::string& annee);
  ~ProjectedIncomes();
  ProjectedIncomes(const ProjectedIncomes&) = delete;
  ProjectedIncomes& operator=(const ProjectedIncomes&) = delete;

  // Adds a generated income for the time of the projection.
  void AddIncome(const std::string& codePersonne, const std::string& rubrique, float montant,
                 const std::string& dateDebut, int16_t origine);

  bool InMemory() const { return enMemoire_; }

 private:
  void Abandon();
  std::vector<std::string> personnes_;
  bool enMemoire_ = false;
  int exceptions_ = 0;
  struct Transaction;
  Transaction* transaction_ = nullptr;
};

}  // namespace velmora
