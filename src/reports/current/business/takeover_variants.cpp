// What each layout changes in the takeover studies' shared chapter bodies.
#include <string>

#include "reports/current/business/takeover_report_common.h"
#include "wizard/report_class_list.h"

namespace velmora {

namespace {

// The values are matched to the struct's fields by position, and all but the first are booleans,
// so a field inserted or moved in VarianteReprise shifts them without a compile error. As an
// example of their effect, Timp_ReprPP shows the instalments' total in its schedule and
// Timp_ReprPP_V2 leaves it blank.
const VarianteReprise kVariantesReprise[] = {
    // classe, mentionEdition, totalEcheances, totauxAffiches, majorationSelonAnnee,
    // imposableSomme
    {classe::Timp_ReprPP_V2, true, false, false, false, false},
    {classe::Timp_ReprPP, false, true, true, true, true},
    {classe::Timp_ReprFam_V2, true, false, false, false, false},
    {classe::Timp_ReprFam, false, true, true, true, true},
    {classe::Timp_ReprEI_V2, true, false, false, false, false},
    {classe::Timp_ReprEI, false, true, true, true, true},
    {classe::Timp_ReprH1_V2, true, false, false, false, false},
    {classe::Timp_ReprH1, false, false, false, false, false},
    {classe::Timp_ReprH2_V2, true, false, false, false, false},
    {classe::Timp_ReprH2, false, false, false, false, false},
};

// The holding classes need a row here as well as in the table above, because each lookup searches
// its own table.
const VarianteRepriseHolding kVariantesRepriseHolding[] = {
    // classe, anneeEnClair, entetesPrimeSurCorps, totaux
    {classe::Timp_ReprH1_V2, true, true, TotauxAcquereurs::SommesPourcent},
    {classe::Timp_ReprH1, false, false, TotauxAcquereurs::SommesEntieres},
    {classe::Timp_ReprH2_V2, true, true, TotauxAcquereurs::SommesPourcent},
    {classe::Timp_ReprH2, false, false, TotauxAcquereurs::LigneGenerale},
};

}  // namespace

// Compares the text of the names, not their addresses. The pointer leads into a constant table and
// stays valid for the whole run; callers must expect null for a name without a row.
const VarianteReprise* VarianteRepriseDeClasse(const std::string& classe) {
  for (const VarianteReprise& v : kVariantesReprise)
    if (classe == v.classe) return &v;
  return nullptr;
}

const VarianteRepriseHolding* VarianteRepriseHoldingDeClasse(const std::string& classe) {
  for (const VarianteRepriseHolding& v : kVariantesRepriseHolding)
    if (classe == v.classe) return &v;
  return nullptr;
}

}  // namespace velmora
