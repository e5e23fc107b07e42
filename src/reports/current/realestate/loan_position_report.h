// The position of the household's loans at a situation date (print code
// "IMPEMPR"): personal and professional loans, one table each, with their
// maturity, holder, interest and repayments since 1 January and the capital
// still due.
#pragma once

#include <array>
#include <string>

#include "reports/current/realestate/realestate_frame.h"

namespace velmora {

class Timp_emp_V2 : public RapportImmobilier {
 public:
  using RapportImmobilier::RapportImmobilier;

 protected:
  const char* Classe() const override { return "Timp_emp_V2"; }

 public:

  void ImprimeChapitres(const std::string& flags) override;
  void ImprimeIntercalaire(const ChampsOptions& options);
  void ImprimeSituationEmprunts();

  std::string DateSituation;
  bool EmpruntsPersonnels = false;
  bool EmpruntsProfessionnels = false;
  std::string LibelleEmprunts;

 private:
  void TableEmprunts(Tsimpression& s, const std::string& titre, int sautsAvant,
                     bool nouveauTableau, const std::string& code);
  std::array<std::string, 4> detenteurs_;  // by holder digit, 0 unused
};

// The holder column's label of digit 3: "Indivision" for a household under
// the undivided regime ("30005") or in a civil partnership ("P").
std::string LibelleDetentionEmprunt(const std::string& regime, const std::string& situation);

}  // namespace velmora
