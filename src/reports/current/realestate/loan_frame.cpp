#include "reports/current/realestate/loan_frame.h"

#include "foundation/text/conversions.h"

namespace velmora {

ChampsOptions LoanReport::OptionsEmprunt(const std::string& flags) const {
  return LitOptions(CleInterfa, SupprimeEspaces(flags));
}

std::string LoanReport::TexteLigne(const std::string& code, int numero1) const {
  const std::vector<LigneTravail> lignes = LignesTravail(CleInterfa, code, numero1);
  return lignes.empty() ? std::string() : lignes.front().texte;
}

}  // namespace velmora
