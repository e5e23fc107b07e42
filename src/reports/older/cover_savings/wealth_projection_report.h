// The older asset projection ("IMPPROJPAT") and budget projection
// ("IMPPROJBUD"): the twins of Timp_Proj_V2 and Timp_Budj_V2, their cover,
// divider and chapters drawn by the same bodies with the older layout's row
// of differences (palette colours, widths as drawn, Talmo bands in that
// edition only, the chart's page break at 200 mm).
#pragma once

#include <string>
#include <vector>

#include "reports/common/older_frame.h"
#include "reports/current/tax_projection/projection_steps.h"
#include "wizard/report_class_list.h"

namespace velmora {

// What both older projection classes are: the older base running the
// projection's bodies on itself.
class ProjectionAncienne : public OlderLayoutReport, public CorpsProjection {
 public:
  ProjectionAncienne(const std::string& code, const std::string& cleInterfa,
                     const std::string& codeDossier, std::vector<std::string>* signets,
                     RichTextBlock* texteRiche, Trtf_parseur* rtf, ReportCanvas* canevas);

 protected:
  std::string NomPiedMode1() const override { return PrenomClient + " " + NomClient; }
};

class Timp_Proj : public ProjectionAncienne {
 public:
  using ProjectionAncienne::ProjectionAncienne;

  const char* NomClasse() const override { return classe::Timp_Proj; }
  void ImprimeChapitres(const std::string& flags) override { ImprimeProjectionBiens(flags); }

 protected:
  std::string TitreProjection() const override { return "Projection patrimoniale"; }
};

class Timp_Budj : public ProjectionAncienne {
 public:
  using ProjectionAncienne::ProjectionAncienne;

  const char* NomClasse() const override { return classe::Timp_Budj; }
  void ImprimeChapitres(const std::string& flags) override { ImprimeProjectionBudget(flags); }

 protected:
  std::string TitreProjection() const override { return "Projection budgétaire"; }
  std::string NomPiedMode1() const override;
  void EcritAvantGrapheEvolution(Tsimpression& s) override { EcritRetraites(s); }
};

}  // namespace velmora
