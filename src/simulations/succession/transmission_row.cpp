#include "simulations/succession/transmission_row.h"

#include "foundation/database/operations.h"
#include "foundation/database/records.h"
#include "foundation/text/conversions.h"

namespace velmora {

void DeduitDroitsTransmissionConjoint(const std::string& code, double droits) {
  const std::string codeLigne = "DC2" + code;
  HLitRecherche("INTERFA", "MOTCLEF", codeLigne);
  if (HEnDehors() || SupprimeBlancs(RInterfa.CODMOT.Get(), 2) != codeLigne) return;
  const double montant = static_cast<double>(ConvertitEnReel(RInterfa.TexteComplet.Get()));
  RInterfa.TexteComplet.Set(FormateReel(1, 0, montant - droits));
  HModifie("INTERFA");
}

}  // namespace velmora
