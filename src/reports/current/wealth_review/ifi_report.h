// The IFI report ("IMPISF"): the real-estate wealth tax asset by asset, the
// scale and the computation to the amount due; and, from the dossier's IFI
// analysis record, the tax with the exempt business assets or the assets now
// outside the base added.
#pragma once

#include <string>

#include "reports/current/wealth_review/review_frame.h"
#include "reports/current/wealth_review/tax_reports.h"

namespace velmora {

class Timp_isf_V2 : public WealthReviewReport {
 public:
  using WealthReviewReport::WealthReviewReport;

  void ImprimeChapitres(const std::string& flags) override;
  void ImprimeDetail();
  void ImprimeAnalyseImpot();

  // The dossier's "ANAISFAN" record for the whole report (zeros without one).
  RSimAnalyseISF ZoneAnalyseISF{};

  // Some exempt business assets, or an asset now outside the base.
  bool AnalyseDisponible() const;

 private:
  struct AjoutAssiette {
    std::string libelle;
    double montant;
  };
  // The space after a table of the detail, on a new page past 240 mm.
  void EspaceApresTableIfi(Tsimpression& s);
  void ImprimeSimulation(Tsimpression& s, const std::string& largeurs,
                         const std::vector<AjoutAssiette>& ajouts, double nouvelIFI);
};

// The cap paragraph of the IFI computation.
extern const char* const kParagraphePlafonnementIfi;

}  // namespace velmora
