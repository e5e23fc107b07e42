#include "reports/older/wealth_review/evolution_variants.h"

#include <string>

#include "document/style/style_printing.h"

namespace velmora {

namespace {

// A model of the older layout: one cell per border letter, the frame
// (`cadre`) of each cell in turn, a "D" after those at `droites`.
std::string ModeleAncien(const char* debut, const char* cadre, const std::string& droites) {
  std::string r;
  for (size_t i = 0; i < droites.size(); ++i) {
    if (i) r += ",";
    r += std::string(debut) + "(" + cadre + (droites[i] == 'D' ? "D" : "") + ")(RTF_COULEUR)";
  }
  return r;
}

// Grey shades and frames of the older layout; the odd heir lines are the
// lighter.
void ModelesSuccessionAnciens(Tsimpression& s) {
  s.DefinitModeleLigne("SUP", "");
  DefinitModelesEvolution(s);
  const std::string six = "--D-D-", quatre = "-DD-";
  const struct {
    const char* nom;
    const char* debut;
    const char* cadre;
    const std::string& droites;
  } modeles[] = {
      {"LIGNE1", "(L)(G94)(T8)", "1", six},     {"LIGNE2", "(L)(G90)(T8)", "1", six},
      {"TITREH1", "(T)(G90)(AG3)", "1H", quatre}, {"TITREM2", "(T)(G90)(AG7)", "1", quatre},
      {"TITREM1", "(T)(G90)(AG7)", "1", six},   {"TITREB1", "(T)(G90)(AG3)", "1B", six},
      {"TITREBB1", "(T)(B10)(AG7)", "1H", six}, {"FINHB1", "(A)(B10)(AG7)", "1", six},
      {"FINH1", "(A)(G90)(AG3)", "1H", six},    {"FINM1", "(A)(G90)(AG8)", "1", six},
      {"FINB1", "(F)(G90)(AG3)", "1B", six},
  };
  for (const auto& m : modeles) s.DefinitModeleLigne(m.nom, ModeleAncien(m.debut, m.cadre, m.droites));
}

}  // namespace

const VarianteEvolution kEvolutionAncienne{
    3, 1, 5, 6, 6, true, 9, false, &kGrapheNetStandard,
    ModelesSuccessionAnciens, "TITREBB1", {"LIGNE1", "LIGNE2"}, {"FINHB1", "FINH1", nullptr},
    "FINM1", "FINB1", "", {"STYLE1", "STYLE2"}, "S:",
};

const VarianteEvolutionOkw kEvolutionOkwAncienne{false, true, true, nullptr, false};

}  // namespace velmora
