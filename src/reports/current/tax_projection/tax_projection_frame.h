// The frame of the tax and projection reports of the current layout: the
// common current-layout frame unchanged.
#pragma once

#include <cstdint>
#include <string>

#include "reports/common/current_frame.h"

namespace velmora {

class TaxProjectionReport : public CurrentLayoutReport {
 public:
  using CurrentLayoutReport::CurrentLayoutReport;
};

// The household as the cover and divider pages name it: 1 the client alone,
// 2 the partner alone, otherwise the partner and the client.
std::string DesignationMenage(int16_t choix);
// A couple is named in full, a person alone by the client's name.
int16_t ChoixDesignationMenage();

}  // namespace velmora
