// The older layout's rows of the real-estate and loan studies' tables of
// differences: each older class runs its current twin's bodies with its own
// row.
#pragma once

#include "reports/current/realestate/loan_position_report.h"
#include "reports/current/realestate/loan_schedule_report.h"
#include "reports/current/realestate/property_gain_report.h"

namespace velmora {

extern const VariantePlusValue kPlusValueRapportAncienne, kPlusValueUsageAncienne;
extern const VarianteSituationEmprunts kSituationEmpruntsAncienne;
extern const VarianteAmortissementEmprunt kAmortissementEmpruntAncien;

}  // namespace velmora
