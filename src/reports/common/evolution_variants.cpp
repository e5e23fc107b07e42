#include "reports/common/evolution_variants.h"

#include <string>

#include "document/base/print_constants.h"
#include "document/style/style_printing.h"
#include "foundation/settings/edition.h"
#include "foundation/text/chapters.h"

namespace velmora {

namespace {

// The heading models of the current layout: white text on the theme's band.
void ModelesSuccessionActuels(Tsimpression& s) {
  const std::string c = "(T)(K)(R9C#BLANC#)";
  const std::string f = "(RTF_COULEUR)";
  s.DefinitModeleLigne("TITREH1", c + "(1H)" + f + "," + c + "(1HD)" + f + "," + c + "(1HD)" + f +
                                      "," + c + "(1H)" + f);
  s.DefinitModeleLigne("TITREM2", c + "(1)" + f + "," + c + "(1D)" + f + "," + c + "(1D)" + f +
                                      "," + c + "(1)" + f);
  s.DefinitModeleLigne("TITREM1", c + "(1)" + f + "," + c + "(1)" + f + "," + c + "(1D)" + f + "," +
                                      c + "(1)" + f + "," + c + "(1D)" + f + "," + c + "(1)" + f);
  s.DefinitModeleLigne("TITREB1", c + "(1B)" + f + "," + c + "(1B)" + f + "," + c + "(1BD)" + f +
                                      "," + c + "(1B)" + f + "," + c + "(1BD)" + f + "," + c +
                                      "(1B)" + f);
}

}  // namespace

void DefinitModelesEvolution(Tsimpression& s) {
  for (int variante = 1; variante <= 2; ++variante) {
    std::string format;
    FormatColonnesMontant(3, variante, CodeEdition, ImpressionsActuelles, format);
    s.DefinitModeleLigne("STYLE" + std::to_string(variante), format);
  }
}

const VarianteEvolution kEvolutionActuelle{
    1, 0, 2, 3, 2, false, 0, true, &kGrapheNetStandard,
    ModelesSuccessionActuels, nullptr, {"L1", "L2"}, {"EFH", "EFHC", "FHG"}, "FMG", "FBG", " ",
    {"L1", "L2"}, nullptr,
};

const VarianteEvolutionOkw kEvolutionOkwActuelle{true, false, false, "RTF_BLANC", true};

}  // namespace velmora
