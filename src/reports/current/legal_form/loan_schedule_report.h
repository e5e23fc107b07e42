// The schedule of the company's loan in the sale studies of both layouts:
// one row per instalment, the December rows showing the year's cumulated
// principal and interest, then the totals. One routine over a variants row
// per class.
#pragma once

#include <string>

#include "reports/common/layout_frame.h"
#include "reports/current/legal_form/company_setup_report.h"

namespace velmora {

struct VarianteEcheancier {
  const char* classe = "";
  const char* titre = "";
  const char* largeurs = "";  // of the eight columns
  const char* largeurTitre = "";
  // The ordinary and the December styles of odd and even rows; the same pair
  // twice when the rows do not alternate.
  const char* impaire = "";
  const char* decembreImpaire = "";
  const char* paire = "";
  const char* decembrePaire = "";
  // In the Talmo edition the rows never alternate and take these styles.
  const char* talmo = nullptr;
  const char* decembreTalmo = nullptr;
  SelonEdition bandes = SelonEdition::Toujours;  // the "TBGC" and "EFHC" rows
};

const VarianteEcheancier* VarianteEcheancierDeClasse(const std::string& classe);

void ImprimeTableauAmortissement(LayoutReport& r, const VarianteEcheancier& v);
void ImprimeTableauAmortissementDeClasse(LayoutReport& r, const char* classe);

}  // namespace velmora
