// The assessment chapter of the four transformation studies of both
// layouts: at the end of the career, the income cumulated and the pension
// expected in each way of working; the sale studies add what the sale left
// (savings on a contract, cash invested, dividends still to distribute) and,
// when savings remain, compare the net incomes; the contribution studies add
// the taxes of the contribution and the deferred gain. One design; a
// variants row per class says what differs.
#pragma once

#include <string>

#include "reports/common/layout_frame.h"
#include "reports/current/legal_form/company_setup_report.h"

namespace velmora {

struct VarianteBilan {
  const char* classe = "";
  const char* titre = "";
  int numero = 0;               // the outline entry's number
  bool apport = false;          // the contribution studies' table, else the sale's
  const char* largeurs = "";    // label and amount columns
  const char* cadre = "";       // the frame rows' width part, "/145/c"
  const char* individuel = "";  // the two ways' headings
  const char* societe = "";
  const char* impots[2] = {"", ""};  // the tax of the cessation, on two lines
  // The "(*)" note on that tax under the table; null: none.
  const char* renvoi = nullptr;
  bool finAvecLargeurs = false;                  // the "EFHC" row takes the table's widths
  SelonEdition bandes = SelonEdition::Toujours;  // the "TBGC" and "EFHC" rows
  // Sale studies: the cash line with and without withdrawals from the
  // contract, and the comparison's columns.
  const char* liquidites = "";
  const char* liquiditesSansRetraits = "";
  const char* largeursComparaison = "";
  // Contribution studies: when the deferred gain escapes tax, on three lines.
  const char* exoneration[3] = {"", "", ""};
};

const VarianteBilan* VarianteBilanDeClasse(const std::string& classe);

void ImprimeBilan(LayoutReport& r, const VarianteBilan& v);
void ImprimeBilanDeClasse(LayoutReport& r, const char* classe);

}  // namespace velmora
