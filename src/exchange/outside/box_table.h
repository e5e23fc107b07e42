// The household's non-zero form-2042 boxes with their headings, as the
// computation library holds them after a fill, and the split of its income
// tax and social levies among groups of boxes that the tax-analysis reports
// assign.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace velmora {

struct Rec_RevBareme {
  int32_t Montant = 0;      // the box's value in the library; 0: no entry
  std::string Rubrique;     // income heading
  std::string Designation;  // line caption
  std::string CodeCase;     // "1AJ"
  std::string Personne;     // "Vous", the partner word, or empty
  int16_t Groupe = 0;       // set by the report; 0: none
  int16_t IndiceCase = 0;
};

struct RGroupeImpot {
  float Declare = 0;  // the group's income
  float TMI = 0;      // marginal rate once the group is in
  float TRI = 0;      // tax and levies per euro of the group's income
  float ImpotSimple = 0;
  float PrelevementsSociaux = 0;
  float ImpotTotal = 0;
  float Part = 0;  // share of the household's full tax and levies
};

inline constexpr int kDerniereCase2042 = 2242;

// Rows 1 to 2242 by box number (row 0 unused); rows 0 to 2242 by group
// (row 0: every grouped box at 0). The box table is made at its first use:
// built at start, its 2 243 rows of texts were a good part of the
// program's start-up, in a run that may never analyse a tax.
std::array<Rec_RevBareme, kDerniereCase2042 + 1>& TableCases2042();
extern std::array<RGroupeImpot, kDerniereCase2042 + 1> TableGroupesImpot;

// Whether n is a row of TableCases2042 (1 to 2242) or of TableGroupesImpot
// (0 to 2242); other indexes are refused.
bool IndiceCase2042Valide(int n);
bool IndiceGroupeImpotValide(int n);

// Fills row `box` when the library's input box reads non-zero; false (and
// nothing changed) for a box outside the table or reading 0.
bool AjouteCaseTableau2042(int box, const std::string& rubrique, const std::string& designation,
                           const std::string& personne, const std::string& code);
// Clears the table, then lists the household's boxes by heading in the
// order of the tax-analysis listing.
void ChargeCases2042Client(const std::string& client);
// Fills TableGroupesImpot from the groups set in TableCases2042, adding the
// groups into the library one after the other; the library holds the full
// declaration again at the end.
void RepartitImpotParCategorie(const std::string& client);

// Both tables back to empty (tests, new dossier).
void ReinitialiseTablesAnalyseImpot();

}  // namespace velmora
