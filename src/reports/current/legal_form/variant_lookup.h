// How the change-of-legal-form chapters find their class's variants row,
// the justified paragraph they write their texts in, and the pieces of
// chapter and table the sale studies' chapters share.
#pragma once

#include <functional>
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

// A paragraph justified within the margins, traced: a text longer than the
// line goes on over as many lines as it needs, the cursor left on its last
// line as after a one-line text; a line that would reach the footer goes to
// a new page under the chapter's title, in the paragraph's style.
void ParagrapheTransformation(LayoutReport& r, Tsimpression& s, const std::string& texte);
// The lines a text breaks into at blanks so that each measures at most
// `largeur` by `mesure`; a word longer than the line stands alone on its own.
std::vector<std::string> LignesParagraphe(const std::string& texte, double largeur,
                                          const std::function<double(const std::string&)>& mesure);

// Paragraphs one under the other, each wrapped over as many lines as it
// needs, in `style`; an empty one is a blank line. The last ends its line.
// Each traced as above.
inline void ParagraphesRenvoyes(LayoutReport& r, Tsimpression& s, const std::string& style,
                                const std::vector<std::string>& textes) {
  r.DebutBlocTexte(0, 0);
  s.AppliqueStyle(style);
  for (size_t i = 0; i < textes.size(); ++i) {
    if (i > 0) r.NouvelleLigne();
    if (textes[i].empty()) continue;
    r.EcritTexte(textes[i]);
    if (TraceRapportCourante && TraceRapportCourante->paragraphe)
      TraceRapportCourante->paragraphe(textes[i]);
  }
  r.FinBlocTexte(false);
}

// The opening of a sale study's chapter: its title, the outline entry right
// after the 260 mm bottom limit, then the style and the empty lines.
inline OuvertureChapitre OuvertureChapitreVente(const std::string& titre, const std::string& signet,
                                                int numero, const std::string& style = "",
                                                int lignesVides = 0) {
  return {.titre = titre,
          .signet = signet,
          .numero = numero,
          .limiteBas = 260,
          .style = style,
          .lignesVides = lignesVides,
          .placeSignet = PlaceSignet::ApresLimite};
}

// A centred table's heading in the chart-title style after `avant` empty
// lines, two more lines, then the new table.
inline void TitreTableauCentre(LayoutReport& r, Tsimpression& s, const std::string& titre,
                               int avant) {
  s.AppliqueStyle("TITRE GRAPHE");
  for (int i = 0; i < avant; ++i) r.NouvelleLigne();
  r.EcritTexte(titre);
  r.NouvelleLigne();
  r.NouvelleLigne();
  s.NouveauTableau();
  s.FixePlacement(3);
}

// The band rows under a table's headings and over its closing rows; the
// "TBGC" and "EFHC" ones only where the layout has them.
inline void BandesEntete(Tsimpression& s, bool bandes) {
  AjouteRangee(s, "TBG", {" "});
  if (bandes) AjouteRangee(s, "TBGC", {" ", " ", " ", " ", " ", " ", " ", ""});
  AjouteRangee(s, "TBAN6", {" "});
}
inline void BandesFin(Tsimpression& s, const std::string& largeurs, bool bandes) {
  AjouteRangee(s, "EFH" + largeurs, {" "});
  if (bandes) AjouteRangee(s, "EFHC", {" "});
  AjouteRangee(s, "FHG" + largeurs, {" "});
}

}  // namespace velmora
