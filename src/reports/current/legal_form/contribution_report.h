// The contribution chapter of the two contribution studies of both layouts:
// the tax consequences of contributing the practice or business to the
// company, then, under the deferral regime, how the gains on depreciable and
// on non-depreciable assets are taxed. One design; a variants row per class
// says what differs.
#pragma once

#include <string>

#include "reports/common/layout_frame.h"
#include "reports/current/legal_form/company_setup_report.h"

namespace velmora {

struct VarianteMiseEnSociete {
  const char* classe = "";
  const char* titre = "";
  const char* actifs = "";    // the economic value's label
  const char* origine = "";   // the practice's value when acquired
  const char* actuelle = "";  // its present value
  bool netteAvantCommerciale = false;  // the tangible assets' two values
  bool bandeApresDuree = false;        // a band between the values and the profits
  bool renvoi = false;  // the "(*)" on the profits' tax and its note under the table
  SelonEdition bandes = SelonEdition::Toujours;          // the "TBGC" and "EFHC" rows
  SelonEdition sousTitresEnStyle = SelonEdition::Jamais;  // else bullet elements
  SelonEdition texteAvantReport = SelonEdition::Jamais;   // "TEXTE2" before the deferral texts
  float sautAvantNonAmortissables = 0;  // page break below this position (mm); 0: none
  // The cell of the tangible assets' commercial value, their net value's
  // next: the practice's row carries a text before them, the business's none.
  int celluleCommerciale = 20;
};

// The row of a class; null for a class without this chapter.
const VarianteMiseEnSociete* VarianteMiseEnSocieteDeClasse(const std::string& classe);

void ImprimeMiseEnSociete(LayoutReport& r, const VarianteMiseEnSociete& v);
// The chapter of the named class (a class without its row is logged).
void ImprimeMiseEnSocieteDeClasse(LayoutReport& r, const char* classe);

// "15 % et / ou 25 %": the corporate-tax rates of the year "AAAA" as the
// contribution texts quote them.
std::string TauxImpotSocietesCites(const std::string& annee);

}  // namespace velmora
