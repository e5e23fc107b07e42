#include "simulations/business/company_stored_values.h"

#include <cstddef>
#include <string>

#include "foundation/database/stored_values.h"
#include "simulations/business/company_study_record.h"

namespace velmora {
namespace {

constexpr double kTaux = kLimiteTaux;

void ValeursEntete(ReleveValeurs& r) {
  r.Simple("revenu de l'année N-1", offsetof(EnteteEtudeSel, RevenuN1));
  r.Simple("revenu de l'année N-2", offsetof(EnteteEtudeSel, RevenuN2));
}

// The practice's years, entry e at offset + e records.
void ValeursAnneesEntreprise(ReleveValeurs& r, size_t offset) {
  using A = AnneeEntrepriseSel;
  for (int e = 0; e < kAnneesEtudeSel; ++e) {
    const size_t o = offset + sizeof(A) * static_cast<size_t>(e);
    const std::string annee = " de l'entreprise (année " + std::to_string(e) + ")";
    r.Simple("chiffre d'affaires" + annee, o + offsetof(A, ChiffreAffaires));
    r.Simple("charges d'exploitation" + annee, o + offsetof(A, ChargesExploitation));
    r.Simple("intérêts d'emprunt" + annee, o + offsetof(A, InteretsEmprunt));
    r.Simple("assurance de l'emprunt" + annee, o + offsetof(A, AssuranceEmprunt));
    r.Simple("capital remboursé" + annee, o + offsetof(A, CapitalRembourse));
    r.Simple("amortissements" + annee, o + offsetof(A, Amortissements));
    r.Simple("cotisation Madelin" + annee, o + offsetof(A, CotisationMadelin));
  }
}

// Year e of the company, its record at offset.
void ValeursAnneeSociete(ReleveValeurs& r, size_t o, int e) {
  using A = AnneeSocieteSel;
  const std::string annee = " de la société (année " + std::to_string(e) + ")";
  r.Simple("charges d'exploitation" + annee, o + offsetof(A, ChargesExploitation));
  r.Simple("rémunération" + annee, o + offsetof(A, Remuneration));
  r.Simple("amortissements" + annee, o + offsetof(A, Amortissements));
  r.Simple("intérêts d'emprunt" + annee, o + offsetof(A, InteretsEmprunt));
  r.Simple("assurance de l'emprunt" + annee, o + offsetof(A, AssuranceEmprunt));
  r.Simple("capital remboursé" + annee, o + offsetof(A, CapitalRembourse));
  r.Simple("remboursement du crédit vendeur" + annee, o + offsetof(A, RemboursementCreditVendeur));
  r.Simple("dividende" + annee, o + offsetof(A, Dividende));
}

void ValeursAnneesSociete(ReleveValeurs& r, size_t offset, int annees) {
  for (int e = 0; e < annees; ++e)
    ValeursAnneeSociete(r, offset + sizeof(AnneeSocieteSelStockee) * static_cast<size_t>(e), e);
}

void ValeursCession(ReleveValeurs& r) {
  using R = RSimSel;
  ValeursEntete(r);
  r.SimpleEntre("prix de cession", offsetof(R, PrixCession), 0, kLimiteMontant);
  r.Date("date de l'emprunt", offsetof(R, DateEmprunt));
  r.CourtEntre("nombre d'échéances", offsetof(R, NombreEcheances), 0, 500);
  r.CourtEntre("durée d'amortissement", offsetof(R, DureeAmortissement), 0, 99);
  r.SimpleEntre("valeur des éléments corporels", offsetof(R, ValeurCorporels), 0, kLimiteMontant);
  r.Simple("prix total", offsetof(R, PrixTotal));
  r.Simple("valeur historique", offsetof(R, ValeurHistorique));
  r.Simple("plus-value sur la clientèle", offsetof(R, PlusValueClientele));
  r.Simple("bénéfices non taxés", offsetof(R, BeneficesNonTaxes));
  r.Simple("impôt sur les bénéfices", offsetof(R, ImpotBenefices));
  r.SimpleEntre("capital social", offsetof(R, CapitalSocial), 0, kLimiteMontant);
  r.SimpleEntre("capital emprunté", offsetof(R, CapitalEmprunte), 0, kLimiteMontant);
  r.SimpleEntre("taux de l'emprunt", offsetof(R, TauxEmprunt), 0, 100);
  r.SimpleEntre("taux de l'assurance de l'emprunt", offsetof(R, TauxAssuranceEmprunt), 0, 100);
  r.SimpleEntre("frais de la société", offsetof(R, FraisSociete), 0, kLimiteMontant);
  r.Double("taux de mise en réserve", offsetof(R, TauxReserves), 1, kTaux);
  r.SimpleEntre("crédit vendeur", offsetof(R, CreditVendeur), 0, kLimiteMontant);
  r.SimpleEntre("dettes exigibles", offsetof(R, DettesExigibles), 0, kLimiteMontant);
  r.SimpleEntre("frais du gérant", offsetof(R, FraisGerant), 0, kLimiteMontant);
  r.Simple("placement", offsetof(R, MontantsPlacement), 9, kLimiteMontant, "ligne");
  r.SimpleEntre("droits d'enregistrement", offsetof(R, DroitsEnregistrement), 0, kLimiteMontant);
}

void ValeursDetail(ReleveValeurs& r) {
  using R = RSimSelDetail;
  ValeursAnneesEntreprise(r, offsetof(R, Entreprise));
  ValeursAnneesSociete(r, offsetof(R, Societe), kAnneesEtudeSel - 1);
  ValeursAnneeSociete(r, offsetof(R, SocieteDerniere), kAnneesEtudeSel - 1);
  r.Simple("charges annuelles de la société", offsetof(R, Charges),
           sizeof(ChargesAnnuellesSel) / sizeof(ReelSimple), kLimiteMontant, "ligne");
  r.Simple("frais du contrat", offsetof(R, TauxFraisRente), 1, kTaux);
  r.Simple("rendement du contrat", offsetof(R, RendementRente), 1, kTaux);
  r.Simple("valeur finale du contrat", offsetof(R, ValeurContratFinale));
  r.Simple("besoin en fonds de roulement", offsetof(R, BesoinFondsRoulement));
}

void ValeursApport(ReleveValeurs& r) {
  using R = RSimSelApport;
  ValeursEntete(r);
  r.Simple("valeur économique", offsetof(R, ValeurEconomique));
  r.Simple("bénéfices non taxés", offsetof(R, BeneficesNonTaxes));
  r.Simple("provisions non utilisées", offsetof(R, ProvisionsNonUtilisees));
  r.Simple("plus-value à court terme", offsetof(R, PlusValueCT));
  r.Simple("moins-value à court terme", offsetof(R, MoinsValueCT));
  r.Simple("plus-value à long terme", offsetof(R, PlusValueLT));
  r.Simple("moins-value à long terme", offsetof(R, MoinsValueLT));
  r.Simple("élément de l'apport", offsetof(R, Elements), 56, kLimiteMontant, "ligne");
  r.Double("taux de mise en réserve", offsetof(R, TauxReserves), 1, kTaux);
  ValeursAnneesEntreprise(r, offsetof(R, Entreprise));
  ValeursAnneesSociete(r, offsetof(R, Societe), kAnneesEtudeSel);
  r.Simple("frais de constitution", offsetof(R, FraisConstitution));
}

}  // namespace

void EnregistreValeursEtudesSocietes() {
  EnregistreValeursEtude("SIM_SEL1", "de cession à une société", ValeursCession);
  EnregistreValeursEtude("SIMBICV1", "de cession à une société", ValeursCession);
  EnregistreValeursEtude("SIM_SEL2", "de cession à une société", ValeursDetail);
  EnregistreValeursEtude("SIMBICV2", "de cession à une société", ValeursDetail);
  EnregistreValeursEtude("SIM_SEL3", "d'apport à une société", ValeursApport);
  EnregistreValeursEtude("SIM_BIC", "d'apport à une société", ValeursApport);
}

}  // namespace velmora
