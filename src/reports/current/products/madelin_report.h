// The Madelin study of a self-employed person ("IMPMADEL"): the law text,
// the deduction margins still available, then the chapters it shares with
// the PERP study.
#pragma once

#include <string>
#include <vector>

#include "reports/current/products/retirement_plan_variants.h"

namespace velmora {

class Timp_SimMad_V2 : public RapportPlanRetraite {
 public:
  Timp_SimMad_V2(const std::string& codeDocument, const std::string& cleDossier,
                 const std::string& codeClient, std::vector<std::string>* signets,
                 RichTextBlock* rich, Trtf_parseur* rtf, ReportCanvas* canevas);

  void ImprimeTexteLoi();
  void ImprimeMargesDisponibles();
};

// The study's own chapters, drawn on either layout's report: the law text
// over two pages, and the person's profession with the margins left.
void ImprimeTexteLoiMadelin(LayoutReport& r, bool ancienne);
void ImprimeMargesDisponiblesMadelin(LayoutReport& r, bool ancienne, const PersonnePlan& p);

// The paragraphs of the law text in reading order, doubled blanks kept:
// the two heading lines, the first page's titles and articles, the decree's
// title and articles, the rule and the closing note.
const std::vector<std::string>& TexteLoiMadelin();

// The person's current self-employed activity: the period code of their
// first own current period coded 07 to 10, empty when there is none.
std::string CodeActiviteMadelin(const std::string& codeClient);

// "Monsieur Jean DUPONT, vous exercez actuellement en qualité d' artisan."
std::string PhraseProfessionMadelin(const std::string& civilite, const std::string& prenom,
                                    const std::string& nom, const std::string& profession);

}  // namespace velmora
