// The older tax synthesis ("IMPSYFI"): the twin of Timp_SynthFisc_V2, its
// chapter drawn by the same body with the older layout's row of differences
// (Talmo bands and page breaks in that edition only, the theme's separator,
// the closing mention), on the household the job names when it is the open
// dossier's.
#pragma once

#include <string>
#include <vector>

#include "reports/common/older_frame.h"
#include "reports/current/tax_projection/tax_synthesis_report.h"
#include "wizard/report_class_list.h"

namespace velmora {

class Timp_SynthFisc : public OlderLayoutReport, public CorpsSyntheseFiscale {
 public:
  Timp_SynthFisc(const std::string& code, const std::string& cleInterfa,
                 const std::string& codeDossier, std::vector<std::string>* signets,
                 RichTextBlock* texteRiche, Trtf_parseur* rtf, ReportCanvas* canevas);

  const char* NomClasse() const override { return classe::Timp_SynthFisc; }
  void ImprimeChapitres(const std::string& flags) override;
};

}  // namespace velmora
