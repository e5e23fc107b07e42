// The position of the household's loans at a situation date (print code
// "IMPEMPR"): personal and professional loans, one table each, with their
// maturity, holder, interest and repayments since 1 January and the capital
// still due. Both layouts' classes run the same driver, divider and chapter,
// their differences given as a row of a table.
#pragma once

#include <array>
#include <string>

#include "reports/current/realestate/realestate_frame.h"
#include "wizard/report_class_list.h"

namespace velmora {

// What tells the layouts of the loan position apart.
struct VarianteSituationEmprunts {
  // The holder column: persons 1 and 2 by their designations and digit 0 by
  // the client's first name and name; otherwise persons 1 and 2 by their
  // first names and digit 0 empty.
  bool detenteursParDesignation;
  // The "TBGC" and "EFHC" band rows in the Talmo edition only; otherwise
  // always.
  bool bandesTalmoSeulement;
};

extern const VarianteSituationEmprunts kSituationEmpruntsActuelle;

// The driver, the divider page and the chapter of the loan position, drawn
// on either layout's class.
class SituationEmprunts {
 public:
  SituationEmprunts(LayoutReport& rapport, const VarianteSituationEmprunts& variante)
      : r_(rapport), v_(variante) {}

  void ImprimeEtude(const ChampsOptions& options);
  void ImprimeIntercalaire(const ChampsOptions& options);
  void ImprimeSituationEmprunts();

  std::string DateSituation;
  bool EmpruntsPersonnels = false;
  bool EmpruntsProfessionnels = false;
  std::string LibelleEmprunts;

 private:
  void TableEmprunts(Tsimpression& s, const std::string& titre, int sautsAvant,
                     bool nouveauTableau, const std::string& code);

  LayoutReport& r_;
  const VarianteSituationEmprunts& v_;
  std::array<std::string, 4> detenteurs_;  // by holder digit
};

class Timp_emp_V2 : public RapportImmobilier {
 public:
  using RapportImmobilier::RapportImmobilier;

  void ImprimeChapitres(const std::string& flags) override {
    Etude.ImprimeEtude(OptionsImmobilier(flags));
  }

  SituationEmprunts Etude{*this, kSituationEmpruntsActuelle};

 protected:
  const char* Classe() const override { return classe::Timp_emp_V2; }
};

// The holder column's label of digit 3: "Indivision" for a household under
// the undivided regime ("30005") or in a civil partnership ("P").
std::string LibelleDetentionEmprunt(const std::string& regime, const std::string& situation);

}  // namespace velmora
