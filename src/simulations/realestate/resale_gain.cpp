#include "simulations/realestate/resale_gain.h"

#include <algorithm>

#include "exchange/ifi/ifi_base.h"
#include "exchange/ifi/ifi_tax.h"
#include "foundation/database/work_areas.h"
#include "foundation/settings/rates.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "simulations/disposal/real_estate_surtax.h"

namespace velmora {

namespace {

constexpr double kTauxForfaitFraisAcquisition = 0.075;
constexpr double kTauxForfaitTravaux = 0.15;
constexpr int kAnneesAvantForfaitTravaux = 5;
constexpr double kTauxImpotPlusValue = 0.19;
constexpr double kTauxImpotPlusValueAvant2011 = 0.16;

struct LiberationZonesIFI {
  ~LiberationZonesIFI() { LibereZonesAssietteIFI(); }
};

}  // namespace

double ValeurTermeEtude(const RSimAcquisImmoNv& etude) {
  return static_cast<double>(etude.VALFIN.Get()) *
         ElevePuissance(1.0 + static_cast<double>(etude.EVOLBIEN.Get()) / 100.0,
                        etude.DUREE.Get(), 1);
}

// Income tax: 6 % a year from the 6th year to the 21st, 4 % the 22nd.
double AbattementDureeIR(int n) {
  double a = 0;
  if (n >= 6 && n <= 21) a = 6.0 * (n - 5);
  else if (n == 22) a = 4.0 * (n - 21) + 96;
  else if (n > 22) a = 100;
  return std::clamp(a, 0.0, 100.0);
}

// Social levies: 1.65 % a year from the 6th to the 21st, 1.60 % the 22nd,
// 9 % a year from the 23rd to the 30th.
double AbattementDureePS(int n) {
  double a = 0;
  if (n >= 6 && n <= 21) a = 1.65 * (n - 5);
  else if (n == 22) a = 1.6 * (n - 21) + 26.4;
  else if (n >= 23 && n <= 30) a = 9.0 * (n - 22) + 28;
  else if (n > 30) a = 100;
  return std::clamp(a, 0.0, 100.0);
}

namespace {

// The scale of sales from 1 February 2012 to 31 August 2013.
double AbattementDuree2012(int n) {
  double a = 0;
  if (n >= 6) a += 2.0 * (std::min(n, 17) - 5);
  if (n >= 18) a += 4.0 * (std::min(n, 24) - 17);
  if (n >= 25) a += 8.0 * (std::min(n, 30) - 24);
  return std::clamp(a, 0.0, 100.0);
}

// The scale of sales before 1 February 2012.
double AbattementDureeAvant2012(int n) { return std::clamp(10.0 * (n - 5), 0.0, 100.0); }

// What the exceptional 25 % of 2013-2014 adds to an allowance, in percent of
// the gain.
double AvecAbattementExceptionnel(double a, const std::string& date) {
  if (date < "20130901" || date > "20140831") return a;
  return a + (100 - a) * 0.25;
}

}  // namespace

double AbattementDureeIRDate(int annees, const std::string& date) {
  if (date.empty() || date >= "20130901")
    return AvecAbattementExceptionnel(AbattementDureeIR(annees), date);
  return date >= "20120201" ? AbattementDuree2012(annees) : AbattementDureeAvant2012(annees);
}

double AbattementDureePSDate(int annees, const std::string& date) {
  if (date.empty() || date >= "20130901")
    return AvecAbattementExceptionnel(AbattementDureePS(annees), date);
  return date >= "20120201" ? AbattementDuree2012(annees) : AbattementDureeAvant2012(annees);
}

double TauxImpotPlusValueImmobiliere(const std::string& date) {
  return !date.empty() && date < "20110101" ? kTauxImpotPlusValueAvant2011 : kTauxImpotPlusValue;
}

PlusValueRevente DetaillePlusValueRevente(const RSimAcquisImmoNv& etude) {
  PlusValueRevente p;
  const int duree = etude.DUREE.Get();
  p.AnneesDetention = duree + 1;
  p.AnneeCession = ConvertitEnEntier(CopyFrom(etude.DATEACQ.Get(), 1, 4)) + duree;
  p.PrixCession = ValeurTermeEtude(etude);
  const double prix = etude.VALACQ.Get();
  p.FraisAcquisition = std::max<double>(kTauxForfaitFraisAcquisition * prix, etude.FRAISACQ.Get());
  p.Travaux = p.AnneesDetention >= kAnneesAvantForfaitTravaux ? kTauxForfaitTravaux * prix : 0;
  // A bare owner's gain runs from the full-ownership value entered.
  p.PrixAcquisition = etude.TYPETUDE.Get() == "B" ? etude.VALFIN.Get() : prix;
  p.Cedants = CedantsMenage();
  ImposePlusValueRevente(p);
  return p;
}

void ImposePlusValueRevente(PlusValueRevente& p) {
  p.PlusValue = std::max(0.0, p.PrixCession - p.PrixAcquisition - p.FraisAcquisition - p.Travaux);
  p.AbattementIR = AbattementDureeIRDate(p.AnneesDetention, p.DateCession);
  p.AbattementPS = AbattementDureePSDate(p.AnneesDetention, p.DateCession);
  p.AssietteIR = p.PlusValue - p.PlusValue * (p.AbattementIR / 100);
  p.AssiettePS = p.PlusValue - p.PlusValue * (p.AbattementPS / 100);
  p.Surtaxe = CalculeTaxePlusValueEleveeCedants(p.AssietteIR, p.AnneeCession, p.Cedants);
  p.ImpotRevenu = TauxImpotPlusValueImmobiliere(p.DateCession) * p.AssietteIR;
  // The levies of the year of sale as far as the rates are known.
  const double taux = DonneTauxPrelevementsSociauxCapital(p.AnneeCession,
                                                          NatureRevenuCapital::PlusValuesImmobilieres);
  p.Prelevements = p.AssiettePS * taux;
}

double CalculeImpotPlusValueRevente(const RSimAcquisImmoNv& etude) {
  return DetaillePlusValueRevente(etude).Total();
}

double CalculeEconomieIFIAnnee(const RSimAcquisImmoNv& etude, const std::string& annee,
                               double montant) {
  if (montant == 0) return 0;
  const std::string dossier = etude.Dossier.Get();
  AlloueZonesAssietteIFI();
  LiberationZonesIFI liberation;
  CalculeAssietteIFI(dossier, 0);
  const double impot = TotaliseImpots51001Et51100(dossier);
  const double revenus = TotaliseImpot51005(dossier);
  const double assiette = etude.ASSIETTEISF.Get();
  Rec_ResultISF resultat;
  const double sans = CalculeIFI(dossier, annee, resultat, assiette, revenus, impot);
  const double avec = CalculeIFI(dossier, annee, resultat, assiette - montant, revenus, impot);
  return sans - avec;
}

}  // namespace velmora
