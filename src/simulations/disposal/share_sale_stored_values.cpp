#include "simulations/disposal/share_sale_stored_values.h"

#include <string>

#include "foundation/database/stored_values.h"
#include "simulations/disposal/partnership_sale_record.h"
#include "simulations/disposal/property_sale_record.h"
#include "simulations/disposal/share_sale_record.h"

namespace velmora {
namespace {

// Counts of shares fit in nine digits.
constexpr double kTitresMaximum = 999999999;

std::string Personne(int p) { return " (personne " + std::to_string(p) + ")"; }

// The head every sale shares, up to the persons' amounts: a value, costs
// and prices never below 0.
void ValeursTeteCession(ReleveValeurs& r) {
  namespace f = sim_cession;
  r.DoubleEntre("valeur de l'entreprise", f::ValeurEntreprise, 0, kLimiteMontant);
  for (int p = 1; p <= 2; ++p) {
    r.DoubleEntre("frais de cession" + Personne(p), f::FraisCession(p), 0, kLimiteMontant);
    r.DoubleEntre("valeur d'acquisition" + Personne(p), f::ValeurAcquisition(p), 0, kLimiteMontant);
    r.Date("date d'acquisition" + Personne(p), f::DateAcquisition(p));
  }
}

// The shares of the company held, sold, given or sold directly, in percent.
void ValeursSimulation(ReleveValeurs& r) {
  namespace f = sim_cession;
  ValeursTeteCession(r);
  for (int p = 1; p <= 2; ++p) {
    r.DoubleEntre("droits dans la société" + Personne(p), f::PctDroitsParticipation(p), 0, 100);
    r.DoubleEntre("part cédée à titre onéreux" + Personne(p), f::PctCedeOnereux(p), 0, 100);
    r.DoubleEntre("part donnée" + Personne(p), f::PctDonne(p), 0, 100);
    r.DoubleEntre("part cédée directement" + Personne(p), f::PctCedeDirect(p), 0, 100);
  }
}

void ValeursReinvestissement(ReleveValeurs& r) {
  namespace t = table_reinvestissement;
  r.SimpleEntre("montant de la première liste", t::MontantListe1(1), 0, kLimiteMontant, 8, "ligne");
  r.SimpleEntre("montant réinvesti", t::MontantReinvestissement(1), 0, kLimiteMontant,
                kLignesReinvestissement, "ligne");
  r.Simple("part réinvestie", t::PctReinvestissement(1), kLignesReinvestissement, kLimiteTaux,
           "ligne");
}

// A partnership associate's sale: the share-sale head, then the fields of
// its own layout.
void ValeursCessionAssocie(ReleveValeurs& r, const DispositionCessionAssocie& d) {
  ValeursTeteCession(r);
  for (int p = 1; p <= 2; ++p) {
    r.Simple("valeur d'acquisition cédée" + Personne(p), d.ValeurAcquisitionCedee(p));
    r.Simple("droits détenus" + Personne(p), d.PctDroitsDetenus(p), 1, kLimiteTaux);
    r.Simple("valeur de l'entreprise détenue" + Personne(p), d.ValeurEntreprisePersonne(p));
    r.Simple("impôt et prélèvements sociaux" + Personne(p), d.ImpotPVPS(p));
    r.Simple("reste à réinvestir" + Personne(p), d.ResteAReinvestir(p));
  }
}

void ValeursCessionFonds(ReleveValeurs& r) {
  namespace f = sim_cession_fonds;
  ValeursCessionAssocie(r, kCessionFonds);
  r.Simple("valeur de l'entreprise pour les titres", kCessionFonds.valeurEntrepriseTitres);
  // The detail of the gain: sixteen singles, 8 bytes apart, then the rate.
  r.Simple("plus-value à long terme du fonds", f::PVLongTermeFonds);
  r.Simple("plus-value à court terme du fonds", f::PVCourtTermeFonds);
  const struct {
    const char* champ;
    size_t offset;
  } details[] = {
      {"plus-value à long terme du fonds", f::PVLongTermeFondsPersonneA},
      {"plus-value à long terme des parts", f::PVLongTermePartsPersonneA},
      {"plus-value à court terme du fonds", f::PVCourtTermeFondsPersonneA},
      {"base de l'impôt à long terme", f::BaseImpotLongTerme},
      {"base de l'impôt à court terme", f::BaseImpotCourtTerme},
      {"base des prélèvements à long terme", f::BasePSLongTerme},
      {"base des prélèvements à court terme", f::BasePSCourtTerme},
      {"impôt à long terme", f::ImpotLongTerme},
      {"impôt à court terme", f::ImpotCourtTerme},
      {"prélèvements à long terme", f::PSLongTerme},
      {"prélèvements à court terme", f::PSCourtTerme},
  };
  for (const auto& d : details)
    for (int p = 1; p <= 2; ++p) r.Simple(d.champ + Personne(p), d.offset + 4 * (p - 1));
  r.Simple("taux d'imposition à court terme", f::TauxImpositionCourtTerme, 1, kLimiteTaux);
}

void ValeursCessionParts(ReleveValeurs& r) {
  namespace f = sim_cession_parts;
  ValeursCessionAssocie(r, kCessionParts);
  for (int p = 1; p <= 2; ++p) {
    r.Simple("base de l'impôt à long terme" + Personne(p), f::AssiettePVLongTerme + 4 * (p - 1));
    r.Simple("base des prélèvements à long terme" + Personne(p), f::AssiettePSLongTerme + 4 * (p - 1));
  }
}

void ValeursCessionImmobiliere(ReleveValeurs& r) {
  using R = RSimCessImmo;
  constexpr double kTaux = kLimiteTaux;
  // What the sale's window takes is never below 0; the gains and the net
  // proceeds it works out may be.
  const auto montant = [&r](const char* champ, size_t offset) {
    r.SimpleEntre(champ, offset, 0, kLimiteMontant);
  };
  r.Date("date d'acquisition", offsetof(R, DateAcquisition));
  r.CourtEntre("durée de la comparaison", offsetof(R, Duree), 0, 99);
  r.EntierEntre("durée de détention", offsetof(R, DureeDetention), 0, 200);
  montant("taxe d'habitation", offsetof(R, TaxeHabitation));
  montant("taxe foncière", offsetof(R, TaxeFonciere));
  r.SimpleEntre("frais d'entrée", offsetof(R, FraisEntree), 0, 10000);
  montant("valeur de cession", offsetof(R, ValeurCession));
  montant("valeur d'acquisition", offsetof(R, ValeurAcquisition));
  montant("majoration pour travaux", offsetof(R, MajorationTravaux));
  montant("valeur du bien", offsetof(R, ValeurBien));
  montant("total des frais", offsetof(R, TotalFrais));
  montant("frais d'acte", offsetof(R, FraisActe));
  montant("frais de timbre", offsetof(R, FraisTimbre));
  montant("commissions", offsetof(R, Commissions));
  montant("droits de mutation", offsetof(R, DroitsMutation));
  montant("droits d'enregistrement", offsetof(R, DroitsEnregistrement));
  montant("autres frais", offsetof(R, AutresFrais));
  montant("montant des travaux", offsetof(R, MontantTravaux));
  r.Simple("plus-value brute", offsetof(R, PlusValueBrute));
  r.Simple("total des impôts", offsetof(R, TotalImpots));
  r.Simple("solde net", offsetof(R, SoldeNet));
  montant("montant placé", offsetof(R, MontantPlace));
  montant("capital restant dû", offsetof(R, CapitalRestantDu));
  r.Simple("inflation", offsetof(R, Inflation), 1, kTaux);
  r.Simple("rendement", offsetof(R, Rendement), 1, kTaux);
  r.Simple("revalorisation", offsetof(R, Revalorisation), 1, kTaux);
  r.Simple("indexation du loyer", offsetof(R, IndexationLoyer), 1, kTaux);
  montant("abattement pour l'impôt", offsetof(R, AbattementIR));
  r.SimpleEntre("réinvestissement", offsetof(R, MontantReinvestissement), 0, kLimiteMontant,
                kLignesReinvestissementCession, "ligne");
  montant("loyer", offsetof(R, Loyer));
  r.Simple("impôt sur la plus-value", offsetof(R, ImpotPlusValue));
  r.Simple("prélèvements sociaux", offsetof(R, PrelevementsSociaux));
  r.Simple("assiette de l'impôt", offsetof(R, AssietteIR));
  r.Simple("assiette des prélèvements sociaux", offsetof(R, AssiettePS));
  r.Simple("taux d'abattement pour l'impôt", offsetof(R, TauxAbattementIR), 1, kTaux);
  r.Simple("surtaxe", offsetof(R, Surtaxe));
  r.Simple("taux d'abattement pour les prélèvements sociaux", offsetof(R, TauxAbattementPS), 1, kTaux);
  montant("abattement pour les prélèvements sociaux", offsetof(R, AbattementPS));
}

void ValeursLots(ReleveValeurs& r) {
  namespace d = detail_valeurs;
  for (int p = 1; p <= 2; ++p) {
    const std::string personne = " (personne " + std::to_string(p) + ")";
    r.EntierEntre("nombre de titres à céder" + personne, d::NbTitresACeder(p), 0, kTitresMaximum);
    for (int k = 1; k <= kLotsCession; ++k) {
      const std::string lot = " du lot " + std::to_string(k) + personne;
      r.EntierEntre("quantité" + lot, d::QuantiteLot(p, k), 0, kTitresMaximum);
      r.Date("date" + lot, d::DateLot(p, k));
      r.SimpleEntre("prix unitaire" + lot, d::PrixUnitaireLot(p, k), 0, kLimiteMontant);
      r.SimpleEntre("frais" + lot, d::FraisLot(p, k), 0, kLimiteMontant);
    }
  }
}

}  // namespace

void EnregistreValeursEtudesCession() {
  EnregistreValeursEtude("SIMCES00", "de cession", ValeursSimulation);
  EnregistreValeursEtude("DETVALAC", "de cession", ValeursLots);
  EnregistreValeursEtude("TABREINV", "de cession", ValeursReinvestissement);
  EnregistreCompagnonEtude("SIMCES00", "DETVALAC");
  EnregistreCompagnonEtude("SIMCES00", "TABREINV");
  EnregistreValeursEtude("SIMCFD00", "de cession du fonds d'un associé", ValeursCessionFonds);
  EnregistreValeursEtude("SIMCIR00", "de cession des parts d'un associé", ValeursCessionParts);
  EnregistreValeursEtude("CESSIMMO", "de cession immobilière", ValeursCessionImmobiliere);
  EnregistreValeursImpressions({
      {"IMPSIMCES", "SIMCES00"}, {"SIMCES", "SIMCES00"},  {"IMPSIMCFD", "SIMCFD00"},
      {"IMPSIMCIR", "SIMCIR00"}, {"IMPCEIMM1", "CESSIMMO"}, {"IMPCEIMM2", "CESSIMMO"},
      {"IMPCEIMM3", "CESSIMMO"}, {"IMPSYNCE", "SIMCES00"},
  });
}

}  // namespace velmora
