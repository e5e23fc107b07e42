/*
 * Runs the older dismemberment report through its Etude member, set up with the description built
 * here.
 */
#include "reports/older/cover_savings/dismemberment_report.h"
#include "wizard/report_class_list.h"

namespace velmora {

const DescriptionTransformation& DescriptionDemembrementAncienne() {
  // Built on the first call and then kept; only the copy is renamed, so the current twin's
  // description stays unchanged.
  static const DescriptionTransformation d = [] {
    DescriptionTransformation a =
        DescriptionRequise(DescriptionTransformationDeClasse(classe::Timp_SelDemembr_V2),
                           classe::Timp_SelDemembr_V2);
    a.classe = classe::Timp_SelDemembr;
    return a;
  }();
  return d;
}

void Timp_SelDemembr::ImprimeDocument(const std::string& flags) { Etude.ImprimeEtude(flags); }

void Timp_SelDemembr::ImprimeIntercalaire() { Etude.ImprimeIntercalaire(); }

}  // namespace velmora
