#include "simulations/realestate/rental_rows_support.h"

#include "foundation/database/operations.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"

namespace velmora {

std::string Entiere(double x) { return FormateReel(1, 0, x); }

std::string Cellules(std::initializer_list<double> montants) {
  std::string texte;
  for (double m : montants) {
    if (!texte.empty()) texte += ',';
    texte += Entiere(m);
  }
  return texte;
}

std::string Centimes(double x) { return FormateReel(1, 2, x); }

std::string CellulesCentimes(std::initializer_list<double> montants) {
  std::string texte;
  for (double m : montants) {
    if (!texte.empty()) texte += ',';
    texte += Centimes(m);
  }
  return texte;
}

std::string DossierEtude(const std::string& cleEtude) { return CopyFrom(cleEtude, 17, 9); }

bool EtudeStockee(const std::string& cleEtude) {
  return ExisteEnregistrement("PRODUITS", "CLEFPROD", cleEtude) &&
         LitEnregistrementExact("PRODUITS", "CLEFPROD", cleEtude);
}

}  // namespace velmora
