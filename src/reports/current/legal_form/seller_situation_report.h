// The seller's chapter of the two sale studies of both layouts: what the
// company pays the practitioner, what he pays out of it, what is left, the
// vendor credit and his net balance; then the reinvestment of the proceeds
// by asset heading. One design; a variants row per class says what differs.
#pragma once

#include <string>

#include "reports/common/layout_frame.h"
#include "reports/current/legal_form/company_setup_report.h"

namespace velmora {

struct VarianteSituationVendeur {
  const char* classe = "";
  const char* titre = "";
  const char* signet = "";
  const char* personne = "";        // the heading over the table
  const char* recoit = "";          // the first row's label
  const char* coutMiseEnPlace = "";
  const char* solde = "";           // the last row's label
  const char* credit = "";          // the note on the vendor credit
  const char* exoneration = "";     // the sentence after it
  // The set-up cost and total rows' styles (the total's own widths
  // included), and the Talmo edition's; null: the same in every edition.
  const char* styleCout = "";
  const char* styleTotal = "";
  const char* styleCoutTalmo = nullptr;
  const char* styleTotalTalmo = nullptr;
  // The reinvestment table's title row, widths included.
  const char* titreReinvestissement = "";
  const char* titreReinvestissementTalmo = nullptr;
  const char* sousRubrique = "";
  SelonEdition bandes = SelonEdition::Toujours;  // the "TBGC" and "EFHC" rows
};

const VarianteSituationVendeur* VarianteSituationVendeurDeClasse(const std::string& classe);

void ImprimeSituationVendeur(LayoutReport& r, const VarianteSituationVendeur& v);
void ImprimeSituationVendeurDeClasse(LayoutReport& r, const char* classe);

}  // namespace velmora
