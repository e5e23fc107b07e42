#include "calc/dossier/dossier_codes.h"

#include "foundation/database/catalogue.h"
#include "foundation/text/positions.h"

namespace velmora {

void DecoupeCodClef(uint8_t* enreg, const std::string& cle) {
  // The common head: a text of 9 at 0, of 5 at 10, of 3 at 16.
  WriteRecordText(enreg, 9, CopyFrom(cle, 1, 9));
  WriteRecordText(enreg + 10, 5, CopyFrom(cle, 10, 5));
  WriteRecordText(enreg + 16, 3, CopyFrom(cle, 15, 3));
}

}  // namespace velmora
