#include "reports/current/realestate/rental_study_report.h"

namespace velmora {

bool RapportEtudeLocative::VarianteFonciere() const {
  return std::string(Description().codeImpression) == "IMPVELMORRF";
}

}  // namespace velmora
