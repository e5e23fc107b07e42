// The takeover of a sole proprietorship taxed as BIC ("IMPSIMEI"): the
// buyer's situation and the financing, the BIC parameters year by year, the
// available budget, the loan's schedule and the detail of the calculations.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "reports/current/business/business_frame.h"
#include "reports/current/business/takeover_report_common.h"
#include "wizard/report_class_list.h"

namespace velmora {

// The chapters of the sole-proprietorship takeover, drawn into a class of
// either layout.
class CorpsRepriseEI {
 public:
  CorpsRepriseEI(LayoutReport& r, const VarianteReprise& v) : r_(r), v_(v) {}

  void ImprimeInformationsGenerales();
  void ImprimeParametresBIC();
  void ImprimeSyntheseResultats();
  void ImprimeTableauAmortissement();
  void ImprimeDetailCalculs();

  // What the BIC parameters and the available budget chapters differ by.
  struct TableauAnnuel;

 private:
  void ImprimeTableauAnnuel(const TableauAnnuel& t);
  void ImprimeTableauBIC(Tsimpression& s, const std::vector<LigneAffaires>& annees);
  void ImprimeTableauCharges(Tsimpression& s, const std::vector<LigneAffaires>& annees);
  void ImprimeTableauChargesSociales(Tsimpression& s);
  // The second heading line over the mark-up.
  std::string TauxMajoration(const std::vector<LigneAffaires>& annees) const;
  // The heading before a table: on a new page headed by the chapter's title
  // when the position is beyond `seuil` mm, else after five line feeds.
  void TitreDetail(Tsimpression& s, float seuil, const std::string& titre,
                   const std::string& renvoi);
  void Ouvre(Tsimpression& s, const std::string& titre, const std::string& signet, int numero,
             int sauts, const char* style);
  LecteurAffaires Lignes() const { return LecteurAffaires(r_.CleInterfa); }
  void NouvelleLigne() { r_.NouvelleLigne(); }

  LayoutReport& r_;
  const VarianteReprise& v_;
};

class Timp_ReprEI_V2 : public RapportAffaires {
 public:
  Timp_ReprEI_V2(const std::string& codeDocument, const std::string& cleDossier,
                 const std::string& codeClient, std::vector<std::string>* signets,
                 RichTextBlock* rich, Trtf_parseur* rtf, ReportCanvas* canevas);

  void ImprimeEtude(const std::string& flags) override;
  void ImprimeInformationsGenerales() { Corps().ImprimeInformationsGenerales(); }
  void ImprimeParametresBIC() { Corps().ImprimeParametresBIC(); }
  void ImprimeSyntheseResultats() { Corps().ImprimeSyntheseResultats(); }
  void ImprimeTableauAmortissement() { Corps().ImprimeTableauAmortissement(); }
  void ImprimeDetailCalculs() { Corps().ImprimeDetailCalculs(); }

 private:
  CorpsRepriseEI Corps() {
    return CorpsRepriseEI(*this, *VarianteRepriseDeClasse(classe::Timp_ReprEI_V2));
  }
};

}  // namespace velmora
