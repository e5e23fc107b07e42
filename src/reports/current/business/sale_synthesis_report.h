// The synthesis of several share sales ("IMPSYNCE"): the simulations the
// adviser chose side by side, six to a landscape page, first the assets
// left after each sale and its reinvestment (with a notes page after each
// block), then the household's incomes and taxes (sale_synthesis_budget.cpp).
// The report places the producer's values in columns and computes nothing.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "reports/current/business/business_frame.h"

namespace velmora {

inline constexpr char kTitreSynthese[] = "PATRIMOINE PROFESSIONNEL ; Synthèse ;DIVUVA";
inline constexpr char kTitreBudget[] = "PATRIMOINE PROFESSIONNEL ; Synthèse budgétaire ;DIVUVA";
inline constexpr char kSignetSuiteSynthese[] =
    "Synthèse des simulations de cessions de droits sociaux";

// A chapter's header and footer, its title element, the 240 mm limit and
// its outline entry.
void OuvreChapitreSynthese(LayoutReport& r, Tsimpression& s, const std::string& titre,
                           const std::string& signet, int numero);

// The notes after each block of the assets table.
extern const char* const kNotesSynthese[6];

// Simulations on one page.
inline constexpr int kSimulationsParBloc = 6;

// The gap between two parts of a table's body, and the rule under a part: a
// body row each (a heading row there would make all above it the headings a
// continuation page repeats, leaving no room for the rest of the table).
inline constexpr char kEcartSynthese[] = "BBAN6";

// The blocks of n simulations: [first, last) indexes, six or fewer each.
std::vector<std::pair<int, int>> BlocsSynthese(int n);

// The width list of a block of k simulations: the 50 mm label column, k
// columns of 30 mm, then "g" and `alignement` for every simulation column
// ("50,30,30/g,c,c" for 2 and 'c').
std::string LargeursSynthese(int k, char alignement);

// Cell `n` of every row of a code, in row order; rows cut after their text
// is trimmed.
std::vector<std::string> ValeursSynthese(const LecteurAffaires& lignes, const std::string& code,
                                         int n);

// The assets chapter's families, one value a strategy (cell 1 of each
// row), a person's lines for the first and the second person.
struct FamillesSynthese {
  std::vector<std::string> libelles, frais, donation, impots, cumul, succession1, succession2,
      taxe1, taxe2, cumul1, cumul2, reinvesti, commentaires;
};
FamillesSynthese LitFamillesSynthese(const LecteurAffaires& lignes);

// Whether any strategy gives the duties and the life-insurance tax of a
// death just after its sale; without them their lines and notes are left
// out.
bool DroitsDecesSynthese(const FamillesSynthese& f);
// The notes after a block, those on the duties only when they are printed.
std::vector<std::string> NotesSynthese(bool droitsDeces);

class TImp_Synth_SimCess_V2 : public RapportAffaires {
 public:
  TImp_Synth_SimCess_V2(const std::string& codeDocument, const std::string& cleDossier,
                        const std::string& codeClient, std::vector<std::string>* signets,
                        RichTextBlock* rich, Trtf_parseur* rtf, ReportCanvas* canevas);

  void ImprimeEtude(const std::string& flags) override;
  void ImprimeSynthese();
  void ImprimeSyntheseBudgetaire();

 private:
  // The heading rows of a block: a blank row, the labels' first and second
  // lines at 30 mm (the first in `styleLibelles` after `entete`), a blank
  // row, then the band row `bande` and the gap.
  void EnteteBloc(Tsimpression& s, const std::string& wc, const std::vector<std::string>& libelles,
                  std::pair<int, int> bloc, const std::string& styleLibelles,
                  const std::string& entete, const std::string& bande);
};

}  // namespace velmora
