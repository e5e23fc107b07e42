/*
 * Values the building at the end of the study and works out the tax on its resale. The detail
 * gathers price, fees, works and holding period, then passes them to the shared gain calculation;
 * study kinds other than "B" pay nothing here.
 */
#include "simulations/furnished/furnished_resale.h"

#include <algorithm>
#include <string>

#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "simulations/disposal/real_estate_surtax.h"

namespace velmora {

namespace {

constexpr double kForfaitFraisNBIC = 0.075;
constexpr double kForfaitTravauxNBIC = 0.15;
constexpr int kAnneesForfaitTravauxNBIC = 5;

// The building's depreciation deducted during the letting.
double AmortissementsDeduits(const CalculNBIC& c) {
  double total = 0;
  // Runs one year past the duration, matching the duree + 1 years of holding used below.
  for (int y = 1; y <= c.Duree + 1; ++y) total += c.Investissement[static_cast<size_t>(y)].AmortImmeuble;
  return std::max(0.0, total - c.AmortissementDiffereTerme);
}

}  // namespace

double ValeurTermeNBIC(const RSimNLMP& e) {
  return static_cast<double>(e.ValeurFinale.Get()) *
         ElevePuissance(1.0 + static_cast<double>(e.EvolutionBien.Get()) / 100.0, e.Duree.Get(), 1);
}

PlusValueRevente DetaillePlusValueNBIC(const RSimNLMP& e, const CalculNBIC* calcul) {
  PlusValueRevente p;
  const int duree = e.Duree.Get();
  p.AnneesDetention = duree + 1;
  p.AnneeCession = AnneeAcquisitionNBIC(e) + duree;
  p.PrixCession = ValeurTermeNBIC(e);
  const double prix = static_cast<double>(e.ValeurImmeuble.Get()) + e.ValeurTerrain.Get() +
                      e.MontantTVA.Get();
  // The larger of the real fees and 7.5 percent counts: on 200000 the floor is 15000.
  p.FraisAcquisition = std::max<double>(kForfaitFraisNBIC * prix, e.FraisAcquisition.Get());
  // A duration of 4 gives 5 years held, enough for the allowance: 30000 on 200000.
  p.Travaux = p.AnneesDetention >= kAnneesForfaitTravauxNBIC ? kForfaitTravauxNBIC * prix : 0;
  p.PrixAcquisition = prix;
  std::string cession;
  AjouteMois(e.DateAcquisition.Get(), 12 * duree, cession);
  // Needs a computed study. AAAAMMJJ dates compare as text in calendar order.
  if (calcul != nullptr && e.ReductionLMNP.Get() != "O" &&
      cession >= kDateReintegrationAmortissementsMeuble)
    p.PrixAcquisition = prix - AmortissementsDeduits(*calcul);
  p.Cedants = CedantsMenage();
  ImposePlusValueRevente(p);
  return p;
}

double CalculeImpotPlusValueNBIC(const RSimNLMP& e, const CalculNBIC* calcul) {
  if (CopyFrom(e.TypeEtude.Get(), 1, 1) != "B") return 0;
  return DetaillePlusValueNBIC(e, calcul).Total();
}

}  // namespace velmora
