#include "simulations/business/takeover_stored_values.h"

#include <cstddef>
#include <string>

#include "foundation/database/stored_values.h"
#include "simulations/business/dismembered_shares.h"
#include "simulations/business/takeover_record.h"
#include "simulations/business/takeover_rows.h"

namespace velmora {
namespace {

constexpr double kTaux = kLimiteTaux;

std::string Numero(const char* mot, int i) { return std::string(" (") + mot + " " + std::to_string(i) + ")"; }

void ValeursReprise(ReleveValeurs& r) {
  namespace f = sim_repr;
  for (int i = 1; i <= 30; ++i)
    r.Simple("taux marginal d'imposition" + Numero("personne", i), f::TauxMarginal(i), 1, kTaux);
  for (int i = 1; i <= kEmpruntH2; ++i) {
    r.Simple("montant de l'emprunt" + Numero("emprunt", i), f::MontantEmprunt(i));
    r.Simple("taux de l'emprunt" + Numero("emprunt", i), f::TauxEmprunt(i), 1, kTaux);
    r.Simple("taux de l'assurance" + Numero("emprunt", i), f::TauxAssurance(i), 1, kTaux);
  }
  r.Simple("fonds propres du holding 1", f::FondsPropresH1);
  r.Simple("fonds propres du holding 2", f::FondsPropresH2);
  r.Simple("bénéfice distribuable", f::BeneficeDistribuable);
  r.Simple("valeur de la cible", f::ValeurCible);
  r.Simple("valeur de la participation du holding 2", f::ValeurParticipationH2);
  r.Simple("chiffre d'affaires", f::ChiffreAffaires);
  for (int i = 11; i <= 30; ++i)
    r.Simple("pourcentage de l'associé" + Numero("personne", i), f::PourcentageAssocie(i), 1, kTaux);
  r.Simple("taux du crédit vendeur", f::TauxCreditVendeur, 1, kTaux);
  for (int i = 1; i <= kMembresFamilleRepr; ++i)
    r.Simple("taux marginal d'imposition" + Numero("membre", i), f::TauxMarginalMembre(i), 1, kTaux);
  r.Simple("résultat de l'exercice", f::ResultatExercice);
  r.Simple("fonds propres", f::FondsPropresFonds);
  r.Simple("taux de non-conversion", f::TauxNonConversion, 1, kTaux);
  r.Simple("prime de non-conversion", f::PrimeNonConversion);
  r.Simple("montant de la mezzanine", f::MontantMezzanine);
  r.Simple("taux de la mezzanine", f::TauxMezzanine, 1, kTaux);
  // The seller's contract the family takeover reads with it.
  r.Reference(f::CleContrat, 28);
}

void ValeursRepriseEI(ReleveValeurs& r) {
  namespace f = sim_repr_ei;
  r.Simple("revenu de l'année N-1", f::RevenuN1);
  r.Simple("revenu de l'année N-2", f::RevenuN2);
  r.Simple("taux marginal d'imposition", f::TauxMarginal, 1, kTaux);
  r.Simple("droits d'enregistrement", f::DroitsEnregistrement);
  r.Simple("valeur de l'entreprise", f::ValeurEntreprise);
  r.Simple("apport personnel", f::ApportPersonnel);
  r.Simple("montant de l'emprunt", f::MontantEmprunt);
  r.Simple("taux de l'emprunt", f::TauxEmprunt, 1, kTaux);
  r.Simple("taux de l'assurance", f::TauxAssurance, 1, kTaux);
  const struct {
    const char* champ;
    size_t (*offset)(int);
  } annuels[] = {
      {"chiffre d'affaires", f::ChiffreAffaires}, {"charges", f::Charges},
      {"intérêts", f::Interets},                  {"assurance", f::Assurance},
      {"capital remboursé", f::Capital},          {"amortissements", f::Amortissements},
      {"cotisations Madelin", f::Madelin},
  };
  for (int e = 0; e < kAnneesReprEI; ++e)
    for (const auto& a : annuels) r.Simple(a.champ + Numero("année", e + 1), a.offset(e));
}

void ValeursDemembrement(ReleveValeurs& r) {
  using R = RSimDemembrement;
  r.Simple("inflation", offsetof(R, TauxInflation), 1, kTaux);
  r.Simple("valeur en pleine propriété", offsetof(R, Valeur));
  r.Simple("revalorisation", offsetof(R, TauxRevalorisation), 1, kTaux);
  r.Simple("rendement", offsetof(R, Rendement), 1, kTaux);
}

}  // namespace

void EnregistreValeursEtudesReprises() {
  EnregistreRecalculsReprises();
  EnregistreValeursEtude("REPREN", "de reprise de société", ValeursReprise);
  EnregistreValeursEtude("REPREN2", "de reprise d'entreprise individuelle", ValeursRepriseEI);
  EnregistreValeursEtude("PUDEMEMB", "de démembrement", ValeursDemembrement);
  EnregistreValeursImpressions({
      {"IMPSIMPP", "REPREN"},    {"IMPSIMFAM", "REPREN"},  {"IMPSIMH1", "REPREN"},
      {"IMPSIMH2", "REPREN"},    {"REPREN1", "REPREN"},    {"REPREN2", "REPREN"},
      {"REPREN3", "REPREN"},     {"REPREN4", "REPREN"},    {"IMPSIMEI", "REPREN2"},
      {"REPRENEI", "REPREN2"},   {"IMPSELDEMBR", "PUDEMEMB"}, {"PUDEMEMB", "PUDEMEMB"},
  });
}

}  // namespace velmora
