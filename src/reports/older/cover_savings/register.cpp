/*
 * Registers the older cover and savings family in two steps: the descriptive rows go to the older
 * base, then the classes themselves are registered.
 */
#include "reports/older/cover_savings/register.h"

#include "reports/older/cover_savings/cover_savings_descriptions.h"
#include "reports/older/cover_savings/death_cover_annuity.h"
#include "reports/older/cover_savings/death_cover_income.h"
#include "reports/older/cover_savings/death_cover_kdeces.h"
#include "reports/older/cover_savings/deferred_payment_report.h"
#include "reports/older/cover_savings/documents_report.h"
#include "reports/older/cover_savings/notes_report.h"
#include "reports/older/cover_savings/talmo_report.h"
#include "reports/older/cover_savings/tax_shield_report.h"
#include "reports/older/cover_savings/tax_synthesis_report.h"
#include "reports/older/cover_savings/projection_study_report.h"
#include "reports/older/cover_savings/wealth_projection_report.h"
#include "reports/older/cover_savings/furnished_letting_report.h"
#include "wizard/report_class_list.h"
#include "wizard/report_classes.h"
#include "reports/older/cover_savings/sci_comparison_report.h"
#include "reports/older/cover_savings/building_exit_report.h"
#include "reports/older/cover_savings/sci_synthesis_report.h"
#include "reports/older/cover_savings/sci_acquisition_report.h"
#include "reports/older/cover_savings/dismemberment_report.h"

namespace velmora {

void RegisterCoverSavingsReports() {
  EnregistreLignesCouvertureEpargne();
  // The list macro receives the registering macro as its argument and applies it to the family's
  // classes. A class added to the list also needs its header included above and its row in
  // EnregistreLignesCouvertureEpargne. The expansion brings its own statement endings, hence no
  // semicolon.
  VELMORA_CLASSES_COUVERTURE_EPARGNE(VELMORA_ENREGISTRE_CLASSE)
}

}  // namespace velmora
