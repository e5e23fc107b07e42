#include "simulations/disposal/share_sale_stored_values.h"

#include <string>

#include "foundation/database/stored_values.h"
#include "simulations/disposal/share_sale_record.h"

namespace velmora {
namespace {

// Counts of shares fit in nine digits.
constexpr double kTitres = 999999999;

void ValeursSimulation(ReleveValeurs& r) {
  namespace f = sim_cession;
  r.Double("valeur de l'entreprise", f::ValeurEntreprise);
  for (int p = 1; p <= 2; ++p) {
    const std::string personne = " (personne " + std::to_string(p) + ")";
    r.Double("frais de cession" + personne, f::FraisCession(p));
    r.Double("valeur d'acquisition" + personne, f::ValeurAcquisition(p));
  }
}

void ValeursLots(ReleveValeurs& r) {
  namespace d = detail_valeurs;
  for (int p = 1; p <= 2; ++p) {
    const std::string personne = " (personne " + std::to_string(p) + ")";
    r.Entier("nombre de titres à céder" + personne, d::NbTitresACeder(p), kTitres);
    for (int k = 1; k <= kLotsCession; ++k) {
      const std::string lot = " du lot " + std::to_string(k) + personne;
      r.Entier("quantité" + lot, d::QuantiteLot(p, k), kTitres);
      r.Simple("prix unitaire" + lot, d::PrixUnitaireLot(p, k));
      r.Simple("frais" + lot, d::FraisLot(p, k));
    }
  }
}

}  // namespace

void EnregistreValeursEtudesCession() {
  EnregistreValeursEtude("SIMCES00", "de cession", ValeursSimulation);
  EnregistreValeursEtude("DETVALAC", "de cession", ValeursLots);
}

}  // namespace velmora
