#include "simulations/projection/older_projection_support.h"

#include <cmath>
#include <cstring>

#include "foundation/database/catalogue.h"
#include "foundation/database/operations.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"

namespace velmora {

std::string CleDossierProjection(const std::string& dossier) {
  return (CopyFrom(dossier, 1, 9) + std::string(9, ' ')).substr(0, 9) + "     ";
}

float ReelProjectionA(const std::string& fichier, int decalage) {
  float x = 0;
  std::memcpy(&x, TamponHF(fichier) + decalage, sizeof x);
  return x;
}

int16_t EntierProjectionA(const std::string& fichier, int decalage) {
  int16_t x = 0;
  std::memcpy(&x, TamponHF(fichier) + decalage, sizeof x);
  return x;
}

std::string TexteProjectionA(const std::string& fichier, int decalage, int taille) {
  return ReadRecordText(TamponHF(fichier) + decalage, taille);
}

// Every record of the file whose code starts with the prefix, in key order.
void ParcourtFoyerProjection(const std::string& fichier, const std::string& prefixe,
                    const std::function<void()>& fait) {
  const int n = static_cast<int>(prefixe.size());
  HLitRecherche(fichier, "CODCLEF", prefixe);
  while (!HEnDehors() && CopyFrom(TexteProjectionA(fichier, 0, 9), 1, n) == prefixe) {
    fait();
    HLitSuivant(fichier, "CODCLEF");
  }
}

bool VenduProjection(const std::string& fichier) { return TexteProjectionA(fichier, 59, 1) == "V"; }

double CoefficientCroissanceProjection(double taux, double inflation) { return taux / 100 + 1 - (inflation - 1); }

std::string MontantLigneProjection(double x) { return std::to_string(std::llround(x)) + ","; }

std::string CoefficientLigneProjection(double x) {
  return (x == 0 ? std::string(" ") : FormateReel(1, 8, x)) + ",";
}

}  // namespace velmora
