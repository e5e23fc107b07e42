// The older study of the sale ("IMPCESSEI") or donation ("IMPCESSEIG") of a
// sole proprietorship: one class for both, the donation told by the job's
// rows (CessionGratuite, set by the driver). Its chapters are drawn by the
// bodies the current twin draws its own with.
#pragma once

#include <string>
#include <vector>

#include "reports/older/business/business_frame.h"

namespace velmora {

class Timp_SimCessEI : public RapportAffairesAncien {
 public:
  Timp_SimCessEI(const std::string& codeDocument, const std::string& cleDossier,
                 const std::string& codeClient, std::vector<std::string>* signets,
                 RichTextBlock* rich, Trtf_parseur* rtf, ReportCanvas* canevas);

  // Cover (field 2), divider (field 3), then each chapter asked for, each
  // on a new page.
  void ImprimeEtude(const std::string& flags) override;

  void ImprimeGeneralites();
  void ImprimePlusValuesProfessionnelles();
  void ImprimePlusValuesImmobilier();
  void ImprimeDetailCalculPlusValues();
  void ImprimeDetailVente();
  void ImprimeCoutDonation();
  void ImprimeReinvestissement();
};

// A chapter of the study: the field that asks for it, whether its page is
// landscape, and what it prints for a sale and for a donation (null: not
// printed).
struct ChapitreCessionEIAncien {
  int champ;
  bool paysage;
  void (Timp_SimCessEI::*vente)();
  void (Timp_SimCessEI::*donation)();
};
// The chapters in print order. A sale's flags carry "N" at field 4.
extern const ChapitreCessionEIAncien kChapitresCessionEIAncienne[6];

}  // namespace velmora
