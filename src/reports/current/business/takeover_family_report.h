// The family takeover on a vendor credit ("IMPSIMFAM"): the target, the
// members' shareholdings, the vendor credit's schedule, then the seller's
// reinvestment on a life-insurance contract.
#pragma once

#include <string>
#include <vector>

#include "reports/current/business/business_frame.h"

namespace velmora {

class Timp_ReprFam_V2 : public RapportAffaires {
 public:
  Timp_ReprFam_V2(const std::string& codeDocument, const std::string& cleDossier,
                  const std::string& codeClient, std::vector<std::string>* signets,
                  RichTextBlock* rich, Trtf_parseur* rtf, ReportCanvas* canevas);

  void ImprimeEtude(const std::string& flags) override;
  void ImprimeInformationsGenerales();
  void ImprimeReinvestissement();

 private:
  void ImprimeParticipations(Tsimpression& s, bool prelevementLiberatoire);
  void ImprimeCreditVendeur(Tsimpression& s);
  void ImprimeAssuranceVie(Tsimpression& s);
};

}  // namespace velmora
