#include "reports/older/cover_savings/wealth_projection_report.h"

#include "foundation/household/client_detail.h"
#include "reports/current/tax_projection/projection_variants.h"

namespace velmora {

ProjectionAncienne::ProjectionAncienne(const std::string& code, const std::string& cleInterfa,
                                       const std::string& codeDossier,
                                       std::vector<std::string>* signets, RichTextBlock* texteRiche,
                                       Trtf_parseur* rtf, ReportCanvas* canevas)
    : OlderLayoutReport(code, cleInterfa, codeDossier, signets, texteRiche, rtf, canevas),
      CorpsProjection(*this, kProjectionAncienne) {}

std::string Timp_Budj::NomPiedMode1() const {
  return DetailClientCourant ? DetailClientCourant->PrenomNom() : std::string();
}

}  // namespace velmora
