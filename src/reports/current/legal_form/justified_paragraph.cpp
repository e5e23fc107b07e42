#include "platform/canvas/report_canvas.h"
#include "reports/current/legal_form/variant_lookup.h"

namespace velmora {

std::vector<std::string> LignesParagraphe(const std::string& texte, double largeur,
                                          const std::function<double(const std::string&)>& mesure) {
  std::vector<std::string> lignes;
  std::string ligne;
  size_t i = 0;
  while (i < texte.size()) {
    if (texte[i] == ' ') {
      ++i;
      continue;
    }
    size_t fin = texte.find(' ', i);
    if (fin == std::string::npos) fin = texte.size();
    const std::string mot = texte.substr(i, fin - i);
    i = fin;
    if (ligne.empty()) {
      ligne = mot;
    } else if (mesure(ligne + " " + mot) <= largeur) {
      ligne += " " + mot;
    } else {
      lignes.push_back(ligne);
      ligne = mot;
    }
  }
  if (!ligne.empty() || lignes.empty()) lignes.push_back(ligne);
  return lignes;
}

void ParagrapheTransformation(LayoutReport& r, Tsimpression& s, const std::string& texte) {
  r.FixeAlignement(4);
  const double largeur = r.ModeDeuxColonnes ? r.ZoneDroite - r.ZoneGauche
                                            : r.LargeurPage - r.MargeGauche - r.MargeDroite;
  const ReportCanvas& canevas = *r.Canevas;
  // A text that fits is written as it stands, its blanks included.
  const std::vector<std::string> lignes =
      canevas.TextWidth(texte) <= largeur
          ? std::vector<std::string>{texte}
          : LignesParagraphe(texte, largeur,
                             [&canevas](const std::string& t) { return canevas.TextWidth(t); });
  const std::string style = s.StyleCourant;
  // One paragraph in the RTF, where the word processor wraps it itself.
  for (size_t i = 0; i < lignes.size(); ++i) {
    if (i > 0) {
      r.Canevas->NewLine();
      r.Rtf->EcritTexte(" ");
    }
    if (lignes.size() > 1 &&
        r.SautAvantBloc(s, static_cast<float>(r.Canevas->LineHeight()))) {
      if (!style.empty()) s.AppliqueStyle(style);
      r.FixeAlignement(4);
    }
    // The last line of a wrapped paragraph is not stretched to the margin;
    // the RTF keeps the paragraph justified.
    const bool derniere = lignes.size() > 1 && i + 1 == lignes.size();
    if (derniere) r.Alignement = 1;
    r.EcritTexte(lignes[i]);
    if (derniere) r.Alignement = 4;
  }
  if (TraceRapportCourante && TraceRapportCourante->paragraphe)
    TraceRapportCourante->paragraphe(texte);
}

}  // namespace velmora
