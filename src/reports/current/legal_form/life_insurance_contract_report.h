// The life-insurance chapter of the two sale studies of both layouts: the
// contract's settings, taken from the study the job was written from, its
// year-by-year account (payments, yield, the withdrawals that make up the
// company's shortfalls, the savings left) and four sentences on how it
// works. One design; a variants row per class says what differs.
#pragma once

#include <string>

#include "reports/common/layout_frame.h"
#include "reports/current/legal_form/company_setup_report.h"

namespace velmora {

// The cell styles of the year table: ten columns, the seventh a narrow
// separator with its own style.
struct AspectContrat {
  const char* entete = "";
  const char* enteteSeparateur = "";
  const char* impaire = "";
  const char* paire = "";  // the same as `impaire` when the rows do not alternate
  const char* separateur = "";
};

struct VarianteContrat {
  const char* classe = "";
  const char* titre = "";
  const AspectContrat* aspect = nullptr;
  const AspectContrat* aspectTalmo = nullptr;
  SelonEdition bandes = SelonEdition::Toujours;  // the "TBGC" and "EFHC" rows
  const char* paragraphes[3] = {"", "", ""};     // the first three sentences
};

const VarianteContrat* VarianteContratDeClasse(const std::string& classe);

void ImprimeContratAssuranceVie(LayoutReport& r, const VarianteContrat& v);
void ImprimeContratAssuranceVieDeClasse(LayoutReport& r, const char* classe);

}  // namespace velmora
