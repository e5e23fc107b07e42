// The catalogue's source lines (see catalogue_data.cpp).
#pragma once

namespace velmora::catalogue_data {

struct DescriptionFichier {
  const char* nom;
  int nbItems;
  const char* disposition;
  int tailleDeclaree;
};

struct DescriptionCle {
  const char* fichier;
  const char* nom;          // nullptr: an unnamed key
  const char* composants;   // "1(14)+2(12)", or "=NAME" for another name of a key
};

struct DescriptionTexteLong {
  const char* fichier;
  int item;
};

extern const DescriptionFichier kFichiers[];
extern const int kNbFichiers;
extern const DescriptionCle kClesComposees[];
extern const int kNbClesComposees;
extern const DescriptionCle kClesRecherche[];
extern const int kNbClesRecherche;
extern const DescriptionTexteLong kTextesLongs[];
extern const int kNbTextesLongs;

}  // namespace velmora::catalogue_data
