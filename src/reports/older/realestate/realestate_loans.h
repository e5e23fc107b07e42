// The loans of the older real-estate studies: one routine for the five
// classes, their differences as a row each (a sentence per loan, its
// releases and its amortisation table; sentences alone; or rich-text
// paragraphs).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "reports/older/realestate/realestate_study.h"

namespace velmora {

enum class FormeEmpruntsAnciens {
  Tableaux,     // per loan: heading, sentence, releases, amortisation table
  Phrases,      // one sentence per loan
  Paragraphes,  // one rich-text paragraph per row, Times 9
};

struct VarianteEmpruntsAnciens {
  const char* code;        // the loans' rows: number 2 blank for a loan, k for year k
  const char* deblocages;  // the releases' rows, by the loan's number
  FormeEmpruntsAnciens forme;
  std::string (*phrase)(const ChampsOptions&);
  bool assurance;  // the schedule's cell 8 in a column of its own
  // The columns' widths (mm) of the narrow and the wide table.
  std::vector<int> etroit, large;
  // Continuation pages before the block (170 mm) and before the table
  // (180 mm).
  bool suites;
  // Only the rows whose number 2 is blank or 0 are loans.
  bool resumesSeuls = true;
};

extern const VarianteEmpruntsAnciens kEmpruntsLocatifs, kEmpruntsLocatifsRF, kEmpruntsMeubleNP,
    kEmpruntsMeuble, kEmpruntsLocatifAncien;

// The loans printed: at most the first three. `bande` is the stripe the
// amortisation tables run on; `suite` takes the chapter's continuation page.
void ImprimeEmpruntsAnciens(EtudeImmobiliereAncienne& r, Tsimpression& s,
                            const VarianteEmpruntsAnciens& v, int& bande,
                            const std::function<void()>& suite = {});

// The amortisation table of one loan from its yearly rows' cells: narrow,
// or wide with the backing contract's columns when the payments into it
// pass 500.
void TableauAmortissementAncien(EtudeImmobiliereAncienne& r, Tsimpression& s,
                                const VarianteEmpruntsAnciens& v,
                                const std::vector<ChampsOptions>& annees, int& bande);

}  // namespace velmora
