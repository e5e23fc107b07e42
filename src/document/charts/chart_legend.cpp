#include "document/charts/chart_legend.h"

#include <algorithm>

namespace velmora {

Tlegende::Tlegende(int hauteur, int taillePolice, const std::string& nomPolice, int marge,
                   int32_t /*fond*/, int largeur)
    : largeurPx_(std::max(1, largeur * 4)),
      hauteurPx_(std::max(1, hauteur * 4)),
      taillePolice_(taillePolice),
      nomPolice_(nomPolice),
      marge_(marge) {}

void Tlegende::AjouteElement(int32_t couleur, const std::string& libelle) {
  elements_.push_back({libelle.substr(0, 100), couleur});
}

PicturePtr Tlegende::Image() const {
  PictureDrawing d(largeurPx_, hauteurPx_);
  d.SetColour(0xFFFFFF);
  d.FillRectangle(0, 0, largeurPx_, hauteurPx_);
  // The image's font: points at the 96 pixels per inch of a screen bitmap.
  const double taille = taillePolice_ * 96.0 / 72.0;
  double x = marge_, y = marge_, w = 0;
  for (const Element& e : elements_) {
    d.SetColour(static_cast<uint32_t>(e.Couleur));
    d.FillRectangle(x, y, 20, 12);
    d.SetColour(0);
    d.Text(x + 25, y, e.Libelle, nomPolice_, taille);
    const double h = d.TextHeight(nomPolice_, taille);
    const double lw = d.TextWidth(e.Libelle, nomPolice_, taille);
    if (w < lw + 25) w = lw + 75;
    y += h + 5;
    // Every column is as wide as the widest label so far, plus 75.
    if (y > hauteurPx_ - marge_) {
      x += w;
      y = marge_;
    }
  }
  return d.Finish();
}

}  // namespace velmora
