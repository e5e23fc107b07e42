#include "simulations/realestate/property_sale_gain.h"

#include "foundation/text/positions.h"
#include "simulations/realestate/property_sale_rows.h"

namespace velmora {

namespace {

constexpr double kForfaitFraisGain = 0.075;
constexpr const char* kRubriqueResidenceGain = "01001";

float SimpleGain(double x) { return static_cast<float>(x); }

double FraisReelsCession(const RSimCessImmo& s) {
  const bool onereux = s.TypeCession.Get() == 1;
  return static_cast<double>(s.FraisActe.Get()) + s.AutresFrais.Get() +
         (onereux ? static_cast<double>(s.Commissions.Get()) + s.DroitsEnregistrement.Get()
                  : static_cast<double>(s.FraisTimbre.Get()) + s.DroitsMutation.Get());
}

}  // namespace

int CedantsBienCession(const std::string& cleBien) {
  return cleBien.size() >= 9 && cleBien[8] == '3' ? 2 : 1;
}

void CalculePlusValueCessionImmo(RSimCessImmo& s, const std::string& dateCession) {
  const std::string cle = s.CodClef.Get();
  const double prix = s.ValeurAcquisition.Get();
  const double frais = FraisReelsCession(s);
  const double travaux = s.MontantTravaux.Get();

  VenteBienImmobilier v;
  v.valeurCession = s.ValeurCession.Get();
  v.prixAcquisition = prix;
  v.fraisAcquisition = frais;
  v.travaux = travaux;
  v.dateAcquisition = s.DateAcquisition.Get();
  v.dateCession = dateCession;
  v.exoneree = s.TypeCession.Get() != 1 ||
               (s.NatureBien.Get() == 1 && CopyFrom(cle, 10, 5) == kRubriqueResidenceGain);
  v.cedants = CedantsBienCession(cle);
  const PlusValueRevente p = CalculePlusValueVenteBien(v);

  // The fees the gain counts: the flat rate's when it is larger.
  const bool forfaitFrais = kForfaitFraisGain * prix > frais;
  s.TotalFrais.Set(SimpleGain(forfaitFrais ? kForfaitFraisGain * prix : frais));
  s.ForfaitAcquisition = forfaitFrais ? 1 : 0;
  const bool forfaitTravaux = p.Travaux > travaux;
  s.MajorationForfaitaire = forfaitTravaux ? 1 : 0;
  s.MajorationTravaux.Set(SimpleGain(forfaitTravaux ? p.Travaux : 0));
  s.PlusValueBrute.Set(SimpleGain(p.PlusValue));
  s.DureeDetention.Set(p.AnneesDetention);
  s.TauxAbattementIR.Set(SimpleGain(p.AbattementIR / 100));
  s.AbattementIR.Set(SimpleGain(p.PlusValue * p.AbattementIR / 100));
  s.TauxAbattementPS.Set(SimpleGain(p.AbattementPS / 100));
  s.AbattementPS.Set(SimpleGain(p.PlusValue * p.AbattementPS / 100));
  s.AssietteIR.Set(SimpleGain(p.AssietteIR));
  s.AssiettePS.Set(SimpleGain(p.AssiettePS));
  s.ImpotPlusValue.Set(SimpleGain(p.ImpotRevenu));
  s.PrelevementsSociaux.Set(SimpleGain(p.Prelevements));
  s.Surtaxe.Set(SimpleGain(p.Surtaxe));
  s.TotalImpots.Set(SimpleGain(p.Total()));
  const double cumul = p.Total() + s.TaxeFonciere.Get() + s.TaxeHabitation.Get() +
                       s.CapitalRestantDu.Get();
  const double solde = v.valeurCession - cumul;
  s.SoldeNet.Set(SimpleGain(solde));
  if (s.TypeEtude.Get() == 1) s.MontantPlace.Set(SimpleGain(solde));
}

}  // namespace velmora
