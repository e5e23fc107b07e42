// The older study of the sale of a property ("IMPCEIMM1" to "IMPCEIMM3"):
// the property, its capital gain, then by print code the comparison of its
// proceeds placed on a life-insurance contract with keeping it, or their
// reinvestment. Its chapters are drawn by the bodies the current twin draws
// its own with, through the older layout's row of differences.
#pragma once

#include <string>
#include <vector>

#include "reports/older/business/business_frame.h"

namespace velmora {

struct VarianteCessionImmo;
extern const VarianteCessionImmo kCessionImmoAncienne;

class Timp_SimCessImmo : public RapportAffairesAncien {
 public:
  Timp_SimCessImmo(const std::string& codeDocument, const std::string& cleDossier,
                   const std::string& codeClient, std::vector<std::string>* signets,
                   RichTextBlock* rich, Trtf_parseur* rtf, ReportCanvas* canevas);

  // Divider (field 2), then each chapter its field and the print code ask
  // for, each on a new page.
  void ImprimeEtude(const std::string& flags) override;

  void ImprimeDefinitionBien();
  void ImprimeCalculPlusValue();
  void ImprimeComparatifAssuranceVie();
  void ImprimeGrapheAssuranceVie();
  void ImprimeComparaisonFlux();
  void ImprimeReinvestissements();
};

// A chapter of the study: the field that asks for it and the print codes it
// serves (joined by ","; null: every code; with `sauf`, every code but
// those).
struct ChapitreCessionImmoAncien {
  int champ;
  const char* codes;
  bool sauf;
  void (Timp_SimCessImmo::*imprime)();

  bool ServiCode(const std::string& code) const;
};
// The chapters in print order.
extern const ChapitreCessionImmoAncien kChapitresCessionImmoAncienne[6];

}  // namespace velmora
