#include "reports/current/business/holding_integration_report.h"

namespace velmora {

const VarianteHolding kVarianteIntegration{
    "Mise en place du financement d'une entreprise à l'IS par une holding de reprise dans le "
    "cadre du régime d'intégration fiscale",
    true,
    4,
    "/40,20,20/c,c,c",
    "TMG/80/c",
    true,
    4,
    true,
    // The two totals show the participation's value.
    {0, 8, 7, 0, 0},
    "TABLEAU D'AMORTISSEMENT DE L'EMPRUNT SENIOR",
    false};

const VarianteHolding kVarianteMereFille{
    "Mise en place du financement d'une entreprise à l'IS par une holding de reprise dans le "
    "cadre du régime mère-fille",
    false,
    3,
    "/20,20,20/c,c,c",
    "TMG/60/c",
    false,
    2,
    false,
    {6, 5, 7, 6, 12},
    "TABLEAU D'AMORTISSEMENT DE L'EMPRUNT",
    true};

}  // namespace velmora
