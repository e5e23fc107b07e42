#include "reports/older/realestate/realestate_variants.h"
#include "wizard/report_class_list.h"

namespace velmora {

// The chart keeps a point for each year of the study, the closing date is
// written in figures and a gross rate alone as a percentage.
const VariantePlusValue kPlusValueRapportAncienne{
    classe::Timp_PlusValuesImmo, true, "Immobilier de rapport", "-", "___________", 5, "GRAPHE", 6, 7,
    true, true, true, true, true};
const VariantePlusValue kPlusValueUsageAncienne{
    classe::Timp_PlusValuesImmoUsa, false, "Immobilier d'usage", "-", "______________", 4, "GRAPHE1",
    3, 4, false, false, true, true, true};

const VarianteSituationEmprunts kSituationEmpruntsAncienne{true, true};

const VarianteAmortissementEmprunt kAmortissementEmpruntAncien{260, 3, true, true};

}  // namespace velmora
