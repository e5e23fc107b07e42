// A chart legend drawn as a picture of its own: one coloured box and label per
// entry, in columns, on white, 4 pixels per millimetre.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas/picture.h"

namespace velmora {

class Tlegende {
 public:
  struct Element {
    std::string Libelle;  // at most 100 characters
    int32_t Couleur;  // 0x00BBGGRR
  };

  // Height and width in mm, font size in points, margin in pixels. The legend
  // is always drawn on white.
  Tlegende(int hauteur, int taillePolice, const std::string& nomPolice, int marge,
           int32_t fond, int largeur);

  void AjouteElement(int32_t couleur, const std::string& libelle);
  // The caller owns the picture.
  PicturePtr Image() const;
  int Largeur() const { return largeurPx_ / 4; }
  int Hauteur() const { return hauteurPx_ / 4; }
  const std::vector<Element>& Elements() const { return elements_; }

 private:
  int largeurPx_;
  int hauteurPx_;
  int taillePolice_;
  std::string nomPolice_;
  int marge_;
  std::vector<Element> elements_;
};

}  // namespace velmora
