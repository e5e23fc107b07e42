// How the change-of-legal-form chapters find their class's variants row,
// and the justified paragraph they write their texts in.
#pragma once

#include <string>
#include <vector>

#include "reports/common/layout_frame.h"

namespace velmora {

// The row named after the class; null when the class has none.
template <class Variante>
const Variante* VarianteDeClasse(const std::vector<Variante>& variantes, const std::string& classe) {
  for (const Variante& v : variantes)
    if (classe == v.classe) return &v;
  return nullptr;
}

// Whether a chapter called on the class has its row; a missing one is logged.
inline bool VarianteTrouvee(const void* variante, const char* chapitre, const char* classe) {
  if (!variante) SignaleAnomalieRapport(std::string(chapitre) + " without its row: " + classe);
  return variante != nullptr;
}

// A paragraph justified so that it wraps within the margins, traced.
inline void ParagrapheTransformation(LayoutReport& r, const std::string& texte) {
  r.FixeAlignement(4);
  r.EcritTexte(texte);
  if (TraceRapportCourante && TraceRapportCourante->paragraphe)
    TraceRapportCourante->paragraphe(texte);
}

}  // namespace velmora
