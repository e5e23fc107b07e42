// The study of selling one of the client's properties, kept for its own use
// or let, and placing the net proceeds on a life-insurance contract,
// compared with keeping it: the gain of the sale and its tax, the sale
// comparison table and the print rows of both kinds of property.
#pragma once

#include <string>

#include "simulations/disposal/property_sale_computation.h"
#include "simulations/realestate/resale_gain.h"

namespace velmora {

// The sale comparison table of the property last printed: row 0 the work
// year, one more row a year of the study. Own use: placement, total (the
// property's value net of its loans' cost) and inflation; let property: every
// column.
extern TableauEvolutionCession TabComparatifVente;
void ReinitialiseTabComparatifVente();

// A private sale of real estate on a date.
struct VenteBienImmobilier {
  double valeurCession = 0;
  double prixAcquisition = 0;
  double fraisAcquisition = 0;  // as paid; the flat 7.5 % when larger
  double travaux = 0;           // as entered; the flat 15 % when larger, after 5 years
  std::string dateAcquisition;  // AAAAMMJJ; blank: no year of holding
  std::string dateCession;      // AAAAMMJJ
  bool exoneree = false;        // a main residence, a first sale: no gain taxed
  int cedants = 1;              // sellers in equal shares
};

// The gain and its taxes, allowances by the full years of holding. An exempt
// sale shows no gain.
PlusValueRevente CalculePlusValueVenteBien(const VenteBienImmobilier& v);

// Whether the sale of an own-use property is exempt: the main residence
// (rubric "01001"), or a first sale (either flag "O"), its reinvestment
// taken as made.
bool VenteUsageExoneree(const std::string& rubrique, const std::string& premiereVente,
                        const std::string& premiereVenteResidenceSecondaire);

// The longest comparison the producers print.
inline constexpr int kDureeMaxComparatifVente = 99;

// An empty job key asks for the copies and a new key. No copies: nothing is
// written. A property not found writes the three header rows only.
void PrepareImpPluVaIM(const std::string& cleBien, const std::string& cleImpression,
                       int nbExemplaires);
void PrepareImpPluVaIR(const std::string& cleBien, const std::string& cleImpression);

}  // namespace velmora
