#include "simulations/realestate/rental_stored_values.h"

#include <cstddef>
#include <string>

#include "foundation/database/stored_values.h"
#include "simulations/realestate/rental_field_rules.h"
#include "simulations/realestate/rental_study_record.h"

namespace velmora {
namespace {

constexpr double kTaux = kLimiteTaux;
// The entry screen's nine digits.
constexpr double kNeufChiffres = 999999999;

// The values the window types, by the rules it reads them with.
template <size_t N>
void SelonRegles(ReleveValeurs& r, const RegleChampEtude (&regles)[N]) {
  for (const RegleChampEtude& g : regles) {
    if (g.entier)
      r.CourtEntre(g.nom, g.offset, g.minimum, g.maximum);
    else
      r.SimpleEntre(g.nom, g.offset, g.minimum, g.maximum);
  }
}

void ValeursEtude(ReleveValeurs& r) {
  using R = RSimAcquisImmoNv;
  SelonRegles(r, kReglesEtude);
  SelonRegles(r, kReglesTauxEtude);
  r.CourtEntre("durée de la simulation", offsetof(R, DUREE), 1, kAnneesEtude);
  r.SimpleEntre("travaux", offsetof(R, MTTTRAV), 0, kLimiteMontant, kAnneesEtude);
  r.SimpleEntre("loyers", offsetof(R, REVENUS), 0, kLimiteMontant, kAnneesEtude);
  r.SimpleEntre("charges", offsetof(R, CHARGES), 0, kLimiteMontant, kAnneesEtude);
  r.SimpleEntre("frais d'agence", offsetof(R, AGENCE), 0, kLimiteMontant, kAnneesEtude);
  r.SimpleEntre("taxe foncière", offsetof(R, FONCIER), 0, kLimiteMontant, kAnneesEtude);
  r.Simple("nombre de parts", offsetof(R, PARTS), kAnneesEtude, kTaux);
  r.Simple("taux marginal d'imposition", offsetof(R, LSTTMI), 1, kTaux);
  r.Simple("revenu net imposable", offsetof(R, RNI), kAnneesEtude);
  r.Simple("impôt", offsetof(R, IMPSIMPLE), kAnneesEtude);
  r.Simple("revenus fonciers", offsetof(R, REVFONCPU), kAnneesEtude);
  r.Simple("intérêts fonciers", offsetof(R, INTFONCPU), kAnneesEtude);
  r.Simple("frais fonciers", offsetof(R, FRAFONCPU), kAnneesEtude);
  r.Simple("déficit foncier", offsetof(R, DEFICIT), kAnneesEtude);
  r.Simple("réductions d'impôt", offsetof(R, REDUCTION), kAnneesEtude);
  r.Simple("impôt net", offsetof(R, IMPOTNET), kAnneesEtude);
  r.Simple("frais du placement", offsetof(R, FRAIS), 1, kTaux);
  r.Simple("rendement du placement", offsetof(R, RENDEMENT), 1, kTaux);
  r.Simple("plafond de la réduction", offsetof(R, PLAFISCGIRARDIN));
  r.Simple("versements", offsetof(R, MTTVERS), kAnneesEtude);
  r.Simple("plafond des réductions", offsetof(R, PLAFONDREDUC));
  r.Simple("épargne moyenne", offsetof(R, EPARGNEMOYENNE));
  r.Simple("apport à l'acquisition", offsetof(R, APPORTSACQ));
  r.Simple("apport en assurance vie", offsetof(R, APPORTSCAV));
  r.Simple("capital restant dû", offsetof(R, CRDEMPRUNTS));
  r.Simple("assiette de l'IFI", offsetof(R, ASSIETTEISF));
}

void ValeursEmprunt(ReleveValeurs& r) {
  using R = REmpruntEtude;
  SelonRegles(r, kReglesEmprunt);
  r.Simple("prime unique", offsetof(R, MTTPU));
  r.Simple("prime périodique", offsetof(R, MTTPP));
  r.Simple("frais sur cotisations", offsetof(R, FRAISCOT), 1, kTaux);
  r.Simple("rendement net", offsetof(R, RENDTNET), 1, kTaux);
  r.Simple("capital versé", offsetof(R, PUCAPI), 10, kLimiteMontant, "versement");
}

void ValeursEtudeAncienne(ReleveValeurs& r) {
  using R = RSimAcquisImmo;
  r.Simple("prix d'acquisition", offsetof(R, VALACQ), 1, kNeufChiffres);
  r.Simple("frais d'acquisition", offsetof(R, FRAISACQ), 1, kNeufChiffres);
  r.Simple("travaux", offsetof(R, MTTTRAV), kAnneesEtudeAncienne);
  r.Simple("loyers", offsetof(R, REVENUS), kAnneesEtudeAncienne);
  r.Simple("charges", offsetof(R, CHARGES), kAnneesEtudeAncienne);
  r.Simple("frais d'agence", offsetof(R, AGENCE), kAnneesEtudeAncienne);
  r.Simple("taxe foncière", offsetof(R, FONCIER), kAnneesEtudeAncienne);
  r.Simple("évolution du bien", offsetof(R, EVOLBIEN), 1, kTaux);
  r.Simple("évolution des loyers", offsetof(R, EVOLREV), 1, kTaux);
  r.Simple("valeur de revente", offsetof(R, VALFIN), 1, kNeufChiffres);
  r.Simple("nombre de parts", offsetof(R, PARTS), kAnneesEtudeAncienne, kTaux);
  r.Simple("taux marginal d'imposition", offsetof(R, LSTTMI), 1, kTaux);
  r.Simple("revenu net imposable", offsetof(R, RNI), kAnneesEtudeAncienne);
  r.Simple("impôt", offsetof(R, IMPSIMPLE), kAnneesEtudeAncienne);
  r.Simple("déficit foncier", offsetof(R, DEFICIT), 10);
  r.Simple("réductions d'impôt", offsetof(R, REDUCTION), kAnneesEtudeAncienne);
  r.Simple("impôt net", offsetof(R, IMPOTNET), kAnneesEtudeAncienne);
  r.Simple("travaux compris dans le prix", offsetof(R, ACQTRAV), 1, kNeufChiffres);
}

void ValeursEmpruntAncien(ReleveValeurs& r) {
  using R = REmpruntEtudeAncien;
  r.Simple("montant de l'emprunt", offsetof(R, MTTEMP));
  r.Simple("taux de l'emprunt", offsetof(R, TAUXEMP), 1, kTaux);
  r.Simple("prime unique", offsetof(R, PrimeUnique));
  r.Simple("prime périodique", offsetof(R, PrimePeriodique));
  r.Simple("frais sur cotisations", offsetof(R, TauxFrais), 1, kTaux);
  r.Simple("rendement net", offsetof(R, RendementNet), 1, kTaux);
}

}  // namespace

void EnregistreValeursEtudesLocatives() {
  const std::string etude = "d'investissement locatif";
  EnregistreValeursEtude("VELMOR00", etude, ValeursEtude);
  EnregistreValeursEtude("VELMIR00", etude, ValeursEtudeAncienne);
  for (int n = 1; n <= kEmpruntsEtude; ++n)
    EnregistreValeursEtude("VELMOR0" + std::to_string(n), "d'emprunt " + etude, ValeursEmprunt);
  for (int n = 1; n <= kEmpruntsEtudeAncienne; ++n)
    EnregistreValeursEtude("VELMIR" + std::string(n < 10 ? "0" : "") + std::to_string(n),
                           "d'emprunt " + etude, ValeursEmpruntAncien);
}

}  // namespace velmora
