// The company set-up chapter of the two sale studies of both layouts: the
// company's resources (capital and loan), its needs, the vendor credit that
// closes the gap, then a summary of needs against financing. One design; a
// variants row per class says what differs, with the Talmo edition's look
// where the older layout changes it.
#pragma once

#include <string>

#include "reports/common/layout_frame.h"

namespace velmora {

// The row styles of the chapter's look: the framed "B0" look or the shaded
// "G100" one. Each is put before the widths of its table.
struct AspectConstitution {
  const char* emprunt;         // resources: the loan row with its arrow
  const char* total;           // resources: the total row
  const char* lignes;          // resources: the loan's terms
  const char* interets;        // resources: who bears the interest
  const char* droits;          // needs: the first row
  const char* totalBesoins;
  const char* entetesRecap;    // the summary's "needs | financing" row, widths included
  const char* premiereRecap;
  const char* deuxiemeRecap;
  const char* autresRecap;
  const char* totalRecap;
};

// The needs table's widths and its heading row.
struct LargeursBesoins {
  const char* largeurs;
  const char* entete;
};

// When an older-layout feature applies.
enum class SelonEdition { Toujours, TalmoSeulement, Jamais };

struct VarianteConstitution {
  const char* classe = "";
  const char* titre = "";
  const char* signet = "";
  const char* societe = "";  // "société" or "SARL" in the labels
  const char* credit = "";   // the sentence after the needs
  const AspectConstitution* aspect = nullptr;
  const AspectConstitution* aspectTalmo = nullptr;
  LargeursBesoins besoins;
  LargeursBesoins besoinsTalmo;
  const char* alignRecap = "";
  SelonEdition saut = SelonEdition::Toujours;     // the page break before the summary
  SelonEdition bandes = SelonEdition::Toujours;   // the "TBGC" and "EFHC" rows
};

bool SelonEditionCourante(SelonEdition e);

// The row of a class; null for a class without this chapter.
const VarianteConstitution* VarianteConstitutionDeClasse(const std::string& classe);

void ImprimeConstitution(LayoutReport& r, const VarianteConstitution& v);
// The chapter of the named class (a class without its row is logged).
void ImprimeConstitutionDeClasse(LayoutReport& r, const char* classe);

}  // namespace velmora
