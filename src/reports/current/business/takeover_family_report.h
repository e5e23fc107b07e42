// The family takeover on a vendor credit ("IMPSIMFAM"): the target, the
// members' shareholdings, the vendor credit's schedule, then the seller's
// reinvestment on a life-insurance contract.
#pragma once

#include <string>
#include <vector>

#include "reports/current/business/business_frame.h"
#include "reports/current/business/takeover_report_common.h"
#include "wizard/report_class_list.h"

namespace velmora {

// What the sale to the buyers' family owes to the rules of a sale within the
// seller's family group at the study's date, each buyer by his kinship; empty
// without the producer's rows. Ends with a blank when not empty.
std::string TexteGroupeFamilial(const LecteurAffaires& lignes);

// The family takeover's chapters, drawn into a class of either layout.
class CorpsRepriseFam {
 public:
  CorpsRepriseFam(LayoutReport& r, const VarianteReprise& v) : r_(r), v_(v) {}

  void ImprimeInformationsGenerales();
  void ImprimeReinvestissement();

 private:
  void ImprimeParticipations(Tsimpression& s, bool prelevementLiberatoire);
  void ImprimeCreditVendeur(Tsimpression& s);
  void ImprimeAssuranceVie(Tsimpression& s);
  void Ouvre(Tsimpression& s, const std::string& titre, const std::string& signet, int numero);
  LecteurAffaires Lignes() const { return LecteurAffaires(r_.CleInterfa); }
  void NouvelleLigne() { r_.NouvelleLigne(); }

  LayoutReport& r_;
  const VarianteReprise& v_;
};

class Timp_ReprFam_V2 : public RapportAffaires {
 public:
  Timp_ReprFam_V2(const std::string& codeDocument, const std::string& cleDossier,
                  const std::string& codeClient, std::vector<std::string>* signets,
                  RichTextBlock* rich, Trtf_parseur* rtf, ReportCanvas* canevas);

  void ImprimeEtude(const std::string& flags) override;
  void ImprimeInformationsGenerales() { Corps().ImprimeInformationsGenerales(); }
  void ImprimeReinvestissement() { Corps().ImprimeReinvestissement(); }

 private:
  CorpsRepriseFam Corps() {
    return CorpsRepriseFam(*this, *VarianteRepriseDeClasse(classe::Timp_ReprFam_V2));
  }
};

}  // namespace velmora
