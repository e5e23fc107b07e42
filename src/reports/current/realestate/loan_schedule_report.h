// The amortisation table of one loan (print code "IMPEMPR1"): a framed box
// of the loan's terms beside the schedule of its releases of funds, then
// every period with its interest, amortisation, insurance, instalment, the
// interest paid in the year and the capital still due. Both layouts' classes
// run the same driver, divider and chapter, their differences given as a row
// of a table.
#pragma once

#include <string>

#include "reports/current/realestate/realestate_frame.h"
#include "wizard/report_class_list.h"

namespace velmora {

// What tells the layouts of the amortisation table apart.
struct VarianteAmortissementEmprunt {
  float limiteBas;        // where the schedule's rows go to a new page (mm)
  int lignesAvantCadre;   // empty lines before the parameters' box
  bool mentionEdition;    // the edition's client mention under the footer
  // The "TBGC" and "EFHC" band rows in the Talmo edition only; otherwise
  // always.
  bool bandesTalmoSeulement;
};

extern const VarianteAmortissementEmprunt kAmortissementEmpruntActuel;

// The driver, the divider page and the chapter of the amortisation table,
// drawn on either layout's class.
class AmortissementEmprunt {
 public:
  AmortissementEmprunt(LayoutReport& rapport, const VarianteAmortissementEmprunt& variante)
      : r_(rapport), v_(variante) {}

  // The chapter prints whatever the flags say.
  void ImprimeEtude(const ChampsOptions& options);
  void ImprimeIntercalaire(const ChampsOptions& options);
  void ImprimeTableauAmortissement();

 private:
  ChampsOptions Parametres() const;
  void CadreParametres(Tsimpression& s, const ChampsOptions& p);
  void Echeancier(Tsimpression& s, const ChampsOptions& p);

  LayoutReport& r_;
  const VarianteAmortissementEmprunt& v_;
};

class Timp_AmortiEmp_V2 : public RapportImmobilier {
 public:
  using RapportImmobilier::RapportImmobilier;

  void ImprimeChapitres(const std::string& flags) override {
    Etude.ImprimeEtude(OptionsImmobilier(flags));
  }

  AmortissementEmprunt Etude{*this, kAmortissementEmpruntActuel};

 protected:
  const char* Classe() const override { return classe::Timp_AmortiEmp_V2; }
};

}  // namespace velmora
