#include "simulations/realestate/property_sale_gain.h"

#include <cstddef>
#include <cstring>
#include <utility>
#include <vector>

#include "foundation/database/stored_computations.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "simulations/disposal/property_sale_rows.h"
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

void CalculePlusValueCessionImmo(RSimCessImmo& s, const std::string& dateCession,
                                 double indemniteRemboursement) {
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
                       s.CapitalRestantDu.Get() + indemniteRemboursement;
  const double solde = v.valeurCession - cumul;
  s.SoldeNet.Set(SimpleGain(solde));
  if (s.TypeEtude.Get() == 1) s.MontantPlace.Set(SimpleGain(solde));
}

namespace {

bool RecalculeCessionImmo(std::vector<uint8_t>& octets) {
  if (octets.size() < sizeof(RSimCessImmo)) return false;
  RSimCessImmo s;
  std::memcpy(&s, octets.data(), sizeof s);
  const std::string date = DonneDateDuJour(0);
  CalculePlusValueCessionImmo(
      s, date, IndemniteRemboursementBien(s.CodClef.Get(), s.CapitalRestantDu.Get(), date));
  std::memcpy(octets.data(), &s, sizeof s);
  return true;
}

}  // namespace

void EnregistreRecalculsCessionImmo() {
  std::vector<ChampCalcule> champs;
  const auto champ = [&](const char* nom, size_t offset) { champs.push_back({nom, offset}); };
  champ("frais retenus", offsetof(RSimCessImmo, TotalFrais));
  champ("majoration pour travaux", offsetof(RSimCessImmo, MajorationTravaux));
  champ("plus-value brute", offsetof(RSimCessImmo, PlusValueBrute));
  champ("taux d'abattement IR", offsetof(RSimCessImmo, TauxAbattementIR));
  champ("abattement IR", offsetof(RSimCessImmo, AbattementIR));
  champ("taux d'abattement PS", offsetof(RSimCessImmo, TauxAbattementPS));
  champ("abattement PS", offsetof(RSimCessImmo, AbattementPS));
  champ("assiette IR", offsetof(RSimCessImmo, AssietteIR));
  champ("assiette PS", offsetof(RSimCessImmo, AssiettePS));
  champ("impôt sur la plus-value", offsetof(RSimCessImmo, ImpotPlusValue));
  champ("prélèvements sociaux", offsetof(RSimCessImmo, PrelevementsSociaux));
  champ("surtaxe", offsetof(RSimCessImmo, Surtaxe));
  champ("total des impôts", offsetof(RSimCessImmo, TotalImpots));
  champ("solde net", offsetof(RSimCessImmo, SoldeNet));
  champ("montant placé", offsetof(RSimCessImmo, MontantPlace));
  EnregistreRecalculEtude("CESSIMMO", RecalculeCessionImmo, std::move(champs));
}

}  // namespace velmora
