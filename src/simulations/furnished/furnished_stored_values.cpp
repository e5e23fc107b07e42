#include "simulations/furnished/furnished_stored_values.h"

#include <cstddef>
#include <string>

#include "foundation/database/stored_values.h"
#include "simulations/furnished/company_property_split.h"
#include "simulations/furnished/furnished_record.h"
#include "simulations/furnished/professional_furnished_record.h"
#include "simulations/furnished/property_company_record.h"

namespace velmora {
namespace {

constexpr double kTaux = kLimiteTaux;

// What the study's window admits for a price, a value or a sum borrowed.
constexpr double kMontant = kMontantMaximalNBIC;

void ValeursNLMP(ReleveValeurs& r) {
  using R = RSimNLMP;
  constexpr int n = kAnneesStockeesNBIC;
  r.CourtEntre("durée de l'étude", offsetof(R, Duree), 1, kDureeMaximaleNBIC);
  r.SimpleEntre("valeur de l'immeuble", offsetof(R, ValeurImmeuble), 0, kMontant);
  r.SimpleEntre("frais d'acquisition", offsetof(R, FraisAcquisition), 0, kMontant);
  r.SimpleEntre("valeur du mobilier", offsetof(R, ValeurMobilier), 0, kMontant);
  r.CourtEntre("durée d'amortissement de l'immeuble", offsetof(R, DureeAmortImmeuble), 0,
               kDureeAmortMaximaleNBIC);
  r.CourtEntre("durée d'amortissement du mobilier", offsetof(R, DureeAmortMobilier), 0,
               kDureeAmortMaximaleNBIC);
  r.CourtEntre("durée d'amortissement des frais d'acquisition", offsetof(R, DureeAmortFrais), 0,
               kDureeAmortMaximaleNBIC);
  r.Simple("loyers", offsetof(R, Revenus), n);
  r.Simple("charges", offsetof(R, Charges), n);
  r.Simple("charges non déductibles", offsetof(R, ChargesNonDeductibles), n);
  r.Simple("inflation", offsetof(R, Inflation), 1, kTaux);
  r.Simple("évolution du bien", offsetof(R, EvolutionBien), 1, kTaux);
  r.Simple("évolution des loyers", offsetof(R, EvolutionRevenus), 1, kTaux);
  r.SimpleEntre("valeur finale", offsetof(R, ValeurFinale), 0, kMontant);
  r.Simple("nombre de parts", offsetof(R, NombreParts), n, kTaux);
  r.Simple("taux marginal d'imposition", offsetof(R, TauxMarginal), 1, kTaux);
  r.Simple("revenu net imposable", offsetof(R, RevenuNetImposable), n);
  r.Simple("impôt", offsetof(R, ImpotBrut), n);
  r.Simple("réductions d'impôt", offsetof(R, Reductions), n);
  r.Simple("impôt net", offsetof(R, ImpotNet), n);
  r.SimpleEntre("valeur du terrain", offsetof(R, ValeurTerrain), 0, kMontant);
  r.Simple("montant de TVA", offsetof(R, MontantTVA));
  r.Simple("frais du contrat", offsetof(R, AssuranceVieTauxFrais), 1, kTaux);
  r.Simple("rendement du contrat", offsetof(R, AssuranceVieRendement), 1, kTaux);
  r.Simple("évolution de la fiscalité", offsetof(R, EvolutionFiscalite), 1, kTaux);
  r.SimpleEntre("prix de revient", offsetof(R, PrixRevient), 0, kMontant);
  r.Simple("versements", offsetof(R, Versements), kAnneesVersementsNBIC);
  r.Simple("amortissement différé", offsetof(R, AmortissementDiffere));
  r.Simple("déficits d'exploitation", offsetof(R, DeficitsExploitation), kAnneesVersementsNBIC);
  r.Simple("épargne moyenne", offsetof(R, EpargneMoyenne));
  r.Simple("apport à l'acquisition", offsetof(R, ApportsAcquisition));
  r.Simple("apport aux contrats", offsetof(R, ApportsContrats));
  r.Simple("capital restant dû", offsetof(R, CapitalRestantEmprunts));
}

void ValeursEmpruntNLMP(ReleveValeurs& r) {
  using R = REmpruntSim;
  r.SimpleEntre("montant de l'emprunt", offsetof(R, Montant), 0, kMontant);
  r.SimpleEntre("taux de l'emprunt", offsetof(R, Taux), 0, 100);
  r.Simple("prime unique", offsetof(R, PrimeUnique));
  r.Simple("prime périodique", offsetof(R, PrimePeriodique));
  r.Simple("frais sur versements", offsetof(R, FraisVersement), 1, kTaux);
  r.Simple("rendement net", offsetof(R, RendementNet), 1, kTaux);
  r.Simple("versement libre", offsetof(R, VersementsLibres), kVersementsLibresNBIC, kLimiteMontant,
           "versement");
  r.SimpleEntre("taux de l'assurance", offsetof(R, TauxAssurance), 0, 100);
}

void ValeursLMP(ReleveValeurs& r) {
  using R = RSimLMP;
  constexpr int n = kAnneesStockeesLMP;
  r.Simple("valeur de l'immeuble", offsetof(R, ValeurImmeuble));
  r.Simple("frais d'acquisition", offsetof(R, FraisAcquisition));
  r.Simple("valeur du mobilier", offsetof(R, ValeurMobilier));
  r.Simple("loyers", offsetof(R, Revenus), n);
  r.Simple("charges", offsetof(R, Charges), n);
  r.Simple("évolution du bien", offsetof(R, EvolutionBien), 1, kTaux);
  r.Simple("évolution des loyers", offsetof(R, EvolutionRevenus), 1, kTaux);
  r.Simple("valeur finale", offsetof(R, ValeurFinale));
  r.Simple("nombre de parts", offsetof(R, NombreParts), n, kTaux);
  r.Simple("tranche marginale", offsetof(R, TrancheMarginale), 1, kTaux);
  r.Simple("revenu net imposable", offsetof(R, RevenuNetImposable), n);
  r.Simple("impôt", offsetof(R, ImpotSimple), n);
  r.Simple("réductions d'impôt", offsetof(R, Reductions), n);
  r.Simple("impôt net", offsetof(R, ImpotNet), n);
  r.Simple("valeur du terrain", offsetof(R, ValeurTerrain));
  r.Simple("montant de TVA", offsetof(R, MontantTVA));
  r.Simple("frais du contrat", offsetof(R, AssuranceVieTauxFrais), 1, kTaux);
  r.Simple("rendement du contrat", offsetof(R, AssuranceVieRendement), 1, kTaux);
}

void ValeursEmpruntLMP(ReleveValeurs& r) {
  using R = RSimLMPEmprunt;
  r.Simple("montant de l'emprunt", offsetof(R, Montant));
  r.Simple("taux de l'emprunt", offsetof(R, Taux), 1, kTaux);
  r.Simple("intérêts", offsetof(R, Interets), kPeriodesEmpruntLMP, kLimiteMontant, "période");
  r.Simple("capital remboursé", offsetof(R, Capital), kPeriodesEmpruntLMP, kLimiteMontant, "période");
  r.Simple("prime unique", offsetof(R, PrimeUnique));
  r.Simple("prime périodique", offsetof(R, PrimePeriodique));
  r.Simple("frais du contrat", offsetof(R, FraisContrat), 1, kTaux);
  r.Simple("rendement du contrat", offsetof(R, RendementContrat), 1, kTaux);
  r.Simple("versement au contrat", offsetof(R, VersementsContrat), kVersementsContratLMP,
           kLimiteMontant, "versement");
}

// What the suite's SCI screens admit: amounts of nine digits and never
// below 0, rates as fractions (a loan's, a share, a tax band between 0 and
// 1, a yearly change between -1 and 1), the inflation in percent, periods
// in whole years and loans in months.
constexpr double kMontantSCI = 999999999;
constexpr int kAnneesAmortissementSCI = 100;
constexpr int kMoisEmpruntSCI = 600;

void MontantSCI(ReleveValeurs& r, const std::string& champ, size_t offset, int nombre = 1) {
  r.SimpleEntre(champ, offset, 0, kMontantSCI, nombre);
}

void ValeursSCI(ReleveValeurs& r) {
  using R = RSimSCI;
  constexpr int n = kAnneesTableauxSCI;
  r.CourtEntre("durée de l'étude", offsetof(R, DureeEtude), 1, kDureeMaximaleSCI);
  r.CourtEntre("durée du démembrement", offsetof(R, DureeDemembrement), 0, kDureeMaximaleSCI);
  r.Date("date d'acquisition", offsetof(R, DateAcquisition));
  r.Date("date d'exploitation", offsetof(R, DateExploitation));
  r.Date("date de l'emprunt", offsetof(R, DateEmprunt));
  MontantSCI(r, "valeur du terrain", offsetof(R, ValeurTerrain));
  MontantSCI(r, "valeur de l'immeuble", offsetof(R, ValeurImmeuble));
  MontantSCI(r, "frais d'acquisition", offsetof(R, FraisAcquisition));
  r.CourtEntre("durée d'amortissement", offsetof(R, DureeAmortissement), 0, kAnneesAmortissementSCI);
  MontantSCI(r, "loyer", offsetof(R, Loyer));
  MontantSCI(r, "charges du propriétaire", offsetof(R, ChargesProprietaire));
  r.SimpleEntre("taux de revalorisation", offsetof(R, TauxRevalorisation), -1, 1);
  r.SimpleEntre("taux d'évolution", offsetof(R, TauxEvolution), -1, 1);
  MontantSCI(r, "prix de cession", offsetof(R, PrixCession));
  MontantSCI(r, "montant de l'emprunt", offsetof(R, MontantEmprunt));
  r.SimpleEntre("taux de l'emprunt", offsetof(R, TauxEmprunt), 0, 1);
  r.CourtEntre("durée de l'emprunt", offsetof(R, DureeEmprunt), 0, kMoisEmpruntSCI);
  r.Simple("revenus bruts", offsetof(R, RevenusBrutsOrdinaires), n);
  r.Simple("intérêts", offsetof(R, InteretsOrdinaires), n);
  r.Simple("charges", offsetof(R, ChargesOrdinaires), n);
  r.Simple("déficits antérieurs", offsetof(R, DeficitsAnterieurs), n);
  r.SimpleEntre("nombre de parts", offsetof(R, NombreParts), 0, 100, n);
  r.SimpleEntre("taux marginal d'imposition", offsetof(R, TauxMarginal), 0, 1, n);
  r.Simple("revenu imposable", offsetof(R, RevenuImposable), n);
  r.Simple("valeur de l'usufruit", offsetof(R, ValeurUsufruit));
  MontantSCI(r, "valeur des parts", offsetof(R, ValeurParts));
  r.SimpleEntre("taux de détention", offsetof(R, TauxDetention), 0, 1);
  MontantSCI(r, "emprunt de la société d'exploitation", offsetof(R, MontantEmpruntSE));
  r.SimpleEntre("taux de l'emprunt de la société d'exploitation", offsetof(R, TauxEmpruntSE), 0, 1);
  r.CourtEntre("durée de l'emprunt de la société d'exploitation", offsetof(R, DureeEmpruntSE), 0,
               kMoisEmpruntSCI);
  MontantSCI(r, "charges locatives", offsetof(R, ChargesLocatives));
  MontantSCI(r, "droits d'enregistrement", offsetof(R, DroitsEnregistrement));
  r.Simple("taux d'actualisation", offsetof(R, TauxActualisation), 1, kTaux);
  MontantSCI(r, "frais forfaitaires", offsetof(R, FraisForfaitaires));
  MontantSCI(r, "travaux forfaitaires", offsetof(R, TravauxForfaitaires));
  r.Simple("valeur nette comptable", offsetof(R, ValeurNetteComptable));
  r.Simple("trésorerie accumulée", offsetof(R, TresorerieAccumulee));
  for (int k = 0; k < kComposantsSCI; ++k) {
    const size_t o = offsetof(R, Composants) + sizeof(ComposantSCI) * static_cast<size_t>(k);
    const std::string composant = " du composant " + std::to_string(k + 1);
    r.SimpleEntre("part" + composant, o + offsetof(ComposantSCI, Part), 0, 1);
    r.EntierEntre("durée d'amortissement" + composant, o + offsetof(ComposantSCI, Duree), 0,
                  kAnneesAmortissementSCI);
  }
  r.Simple("valeur de la nue-propriété", offsetof(R, ValeurNuePropriete));
  r.SimpleEntre("taux d'inflation", offsetof(R, TauxInflation), -100, 100);
  MontantSCI(r, "frais de l'usufruit", offsetof(R, FraisUsufruit));
  for (int k = 0; k < kAnneesFluxSaisisSCI; ++k) {
    const size_t o = offsetof(R, FluxAnnuels) + sizeof(FluxSaisiSCI) * static_cast<size_t>(k);
    const std::string annee = " (année " + std::to_string(k + 1) + ")";
    MontantSCI(r, "loyer saisi" + annee, o + offsetof(FluxSaisiSCI, Loyer));
    MontantSCI(r, "charges du propriétaire saisies" + annee, o + offsetof(FluxSaisiSCI, ChargesProprietaire));
    MontantSCI(r, "charges locatives saisies" + annee, o + offsetof(FluxSaisiSCI, ChargesLocatives));
  }
  r.Simple("taux du placement", offsetof(R, TauxPlacement), 1, kTaux);
  r.SimpleEntre("part des loyers de la société d'exploitation", offsetof(R, PartLoyersSE), 0, 1);
  r.SimpleEntre("part des charges de la société d'exploitation", offsetof(R, PartChargesSE), 0, 1);
  MontantSCI(r, "mise de fonds", offsetof(R, MiseDeFonds));
  r.Simple("capital restant dû", offsetof(R, CapitalRestantDu));
  MontantSCI(r, "apport de la société d'exploitation", offsetof(R, ApportSE));
}

void ValeursComplementSCI(ReleveValeurs& r) {
  using R = RSimSCIComplement;
  r.Simple("amortissement saisi", offsetof(R, AmortissementsSaisis), kAnneesAmortissementsSaisisSCI);
  for (int k = 0; k < kEmpruntsComplementSCI; ++k) {
    const size_t o = offsetof(R, Emprunts) + sizeof(EmpruntComplementSCI) * static_cast<size_t>(k);
    const std::string emprunt = " de l'emprunt " + std::to_string(k + 1);
    MontantSCI(r, "montant" + emprunt, o + offsetof(EmpruntComplementSCI, Montant));
    r.SimpleEntre("taux" + emprunt, o + offsetof(EmpruntComplementSCI, Taux), 0, 1);
    r.CourtEntre("durée" + emprunt, o + offsetof(EmpruntComplementSCI, Duree), 0, kMoisEmpruntSCI);
  }
  MontantSCI(r, "frais de cession", offsetof(R, FraisCession));
  MontantSCI(r, "prix de cession saisi", offsetof(R, PrixCessionSaisi));
}

// The inputs only: the print computes the rest afresh.
void ValeursSortieImmeuble(ReleveValeurs& r) {
  using R = RSimMIS;
  r.SimpleEntre("valeur d'acquisition", offsetof(R, ValeurAcquisition), 0, kLimiteMontant);
  r.SimpleEntre("valeur nette comptable", offsetof(R, ValeurNetteComptable), 0, kLimiteMontant);
  // The price divides the rent: a sale for nothing values no usufruct.
  r.SimpleEntre("valeur de cession", offsetof(R, ValeurCession), 1, kLimiteMontant);
  // A usufruct granted to a company lasts thirty years at most (C. civ. art. 619).
  r.SimpleEntre("durée de l'usufruit", offsetof(R, DureeUsufruit), 1, 30);
  r.SimpleEntre("loyer annuel", offsetof(R, LoyerAnnuel), 0, kLimiteMontant);
}

}  // namespace

void EnregistreValeursEtudesMeublees() {
  const std::string meublee = "de location meublée";
  EnregistreValeursEtude("SIMNLM00", meublee, ValeursNLMP);
  for (int n = 1; n <= kEmpruntsNBIC; ++n)
    EnregistreValeursEtude("SIMNLM0" + std::to_string(n), "d'emprunt " + meublee, ValeursEmpruntNLMP);
  EnregistreValeursEtude(kTypeSimLMP, meublee + " professionnelle", ValeursLMP);
  for (int n = 1; n <= kEmpruntsLMP; ++n)
    EnregistreValeursEtude("SIMLMP" + std::string(n < 10 ? "0" : "") + std::to_string(n),
                           "d'emprunt " + meublee + " professionnelle", ValeursEmpruntLMP);
  EnregistreValeursEtude("SIMSCI00", "de SCI", ValeursSCI);
  EnregistreValeursEtude("SIMSCI01", "de SCI", ValeursComplementSCI);
  EnregistreValeursEtude("SIMMIS00", "de sortie d'immeuble", ValeursSortieImmeuble);
  EnregistreValeursImpression("IMPSIMMIS", "SIMMIS00");
}

}  // namespace velmora
