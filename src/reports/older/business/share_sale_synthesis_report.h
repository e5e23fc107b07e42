// The older synthesis of several share sales ("IMPSYNCE"): the strategies
// side by side, six to a landscape table, the wealth left after each sale
// and its reinvestment with the notes under each table, then the
// household's incomes and taxes. Its rows are shaded by attribute groups of
// its own, where the current twin uses line styles.
#pragma once

#include <string>
#include <vector>

#include "reports/older/business/business_frame.h"

namespace velmora {

class TImp_Synth_SimCess : public RapportAffairesAncien {
 public:
  TImp_Synth_SimCess(const std::string& codeDocument, const std::string& cleDossier,
                     const std::string& codeClient, std::vector<std::string>* signets,
                     RichTextBlock* rich, Trtf_parseur* rtf, ReportCanvas* canevas);

  // Divider (field 2), then each chapter whose field holds any text, each
  // on a landscape page; the next study starts on a portrait page.
  void ImprimeEtude(const std::string& flags) override;

  void ImprimeSynthese();
  void ImprimeSyntheseBudgetaire();
};

// The attribute groups of a band's rows: the label column's prefix, then
// the strategy columns' one, each closed by the cells' colour.
enum class AttributSynthese { H1, H2, R1, R2, R3, S1, S2 };
// A row's descriptor for `n` strategies: its attribute groups, "/" and the
// widths with alignment `alignement` ('c', 'd' or 'g') for the strategies.
std::string DescripteurSyntheseAncienne(AttributSynthese a, int n, char alignement);

}  // namespace velmora
