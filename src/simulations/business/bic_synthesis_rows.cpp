// "IMPBICS": one page setting side by side the sole practice, the SARL reached
// by sale and the SARL reached by contribution. The two studies are named by
// the caller; nothing is printed unless both exist.
#include <algorithm>

#include "calc/record_access.h"
#include "foundation/database/print_rows.h"
#include "foundation/host/host_bridge.h"
#include "foundation/print_jobs/job_writer.h"
#include "foundation/print_jobs/rows/legal_form_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "foundation/text/wording.h"
#include "simulations/business/bic_sale_computation.h"
#include "simulations/business/bic_rows.h"
#include "simulations/business/selarl_sale_computation.h"
#include "simulations/wealth_review/chapter_support.h"

namespace velmora {

namespace bic_synthese {

using namespace cellules_bic;

bool Presente(const std::string& cle) {
  if (EtudeBicExiste(cle)) return true;
  EnvoieCommandeWD("ERREUR,L'étude " + cle +
                   " est introuvable : la synthèse n'est pas imprimée.");
  return false;
}

bool RubriqueEntre(const std::string& r, const char* bas, const char* haut) {
  return r > bas && r <= haut;
}

}  // namespace bic_synthese

using namespace bic_synthese;

bool EcritSyntheseEnteteBicS(const std::string& cleVente, const std::string& cleApport,
                             const std::string& cleImpression) {
  if (!Presente(cleVente) || !Presente(cleApport)) return false;
  const MoteursBic& mo = MoteursBicEnCours();
  EtudeBicV = ChargeEtudeBicV(cleVente, mo.impot);
  // The SARL's loan from its schedule, as the sale study's own pages take it.
  CalculeEmpruntSarlBicV(EtudeBicV);
  PlafonnePlacementsBicV();
  EtudeBic = ChargeEtudeBic(cleApport, mo.impot);
  EcritLigneOptions(cleImpression, std::string(kCodeImpressionBicSynthese) + ",1,O,O,O");
  EcritLigneBic(cleImpression, kLigneSel, 1,
                {CopyFrom(AjusteLongueur(EtudeBicV.Etude.Entete.CodeClient.Get(), 9), 9, 1)});
  return true;
}

void EcritSyntheseBicS(const std::string& cle) {
  const MoteursBic& mo = MoteursBicEnCours();
  const ResultatsEtudeSel rv = SimuleResultatsBicV(EtudeBicV, mo);
  const RetraitesBic retraitesV = CalculeRetraitesBicV(EtudeBicV, mo);
  const RSimSel& s = EtudeBicV.Etude;
  const RSimSelDetail& d = EtudeBicV.Detail;
  const int n = std::max(rv.Annees, 0);

  std::vector<double> retraits(static_cast<size_t>(n), 0.0);
  double contrat = d.ValeurContratFinale.Get();
  if (d.ContratCompenseManques != 0) {
    GardeDateSimulation garde;
    DateSimulation = s.Entete.DateDebut.Get();
    const ContratSEL c =
        mo.contrat(rv.Societe, CalculeEcartRetraiteBicV(EtudeBicV, mo), rv.Individuel, EtudeBicV);
    for (int e = 0; e < n && e + 1 < static_cast<int>(c.RetraitsCouverts.size()); ++e)
      retraits[static_cast<size_t>(e)] = c.RetraitsCouverts[static_cast<size_t>(e + 1)];
    contrat = EpargneFinEtude(c, n);
  }
  double gerantV = 0;
  for (int e = 0; e < n; ++e) gerantV += rv.Societe[e].RevenuDisponible + retraits[static_cast<size_t>(e)];
  gerantV = TotalEnEuros(gerantV);

  bool assuranceVie = false;
  double capitalisation = 0, valeurs = 0, usage = 0, locatif = 0;
  double places = 0;
  for (int i = 0; i < 9; ++i) {
    const std::string r = s.Rubriques[i].Get();
    const double x = s.MontantsPlacement[i].Get();
    places += x;
    if (r == "07001") assuranceVie = true;
    if (r == "07002") capitalisation += x;
    if (RubriqueEntre(r, "04000", "04999")) valeurs += x;
    if (RubriqueEntre(r, "01000", "01999")) usage += x;
    if (RubriqueEntre(r, "02000", "02999")) locatif += x;
  }
  double celluleVie = assuranceVie ? contrat : 0, celluleCapi = capitalisation;
  if (capitalisation > 0 && !assuranceVie && contrat > 0) {
    celluleCapi = contrat;
    celluleVie = 0;
  }

  const ResultatsEtudeSel ra = SimuleResultatsBic(EtudeBic, mo);
  const RetraitesBic retraitesA = CalculeRetraitesBic(EtudeBic, mo);
  const auto element = [](int k) { return double(EtudeBic.Etude.Elements[k].Get()); };
  EcritLigneBic(cle, kLigneSel1, 1,
                {S(CumulDisponible(rv, false)), S(TotalRetraitesBic(retraitesV.Individuel)),
                 S(gerantV), S(ReservesFinales(rv)), A(celluleVie, 8, 1), A(celluleCapi, 8, 1),
                 A(valeurs, 8, 1), A(usage, 8, 1), A(locatif, 8, 1), A(0, 8, 1), A(0, 8, 1),
                 S(TotalRetraitesBic(retraitesV.Societe)), S(CumulDisponible(ra, true)),
                 S(ReservesFinales(ra)),
                 A(element(29) + element(31) + element(32) + element(38) + element(39), 8, 1),
                 S(TotalRetraitesBic(retraitesA.Societe)),
                 // What each company holds at the end, the vendor credit the sale's
                 // still owes, the proceeds the seller kept unplaced and the sale's
                 // loan still owed.
                 S(TresorerieFinaleSociete(rv.Societe, n)),
                 S(CreditVendeurRestant(CalculeFinancementVente(EtudeBicV).CreditVendeur,
                                        rv.Societe, n)),
                 S(TresorerieFinaleSociete(ra.Societe, ra.Annees)),
                 A(std::max(0.0, TotalEnEuros(DisponibleImmediatBicV() - places)), 8, 1),
                 S(CapitalRestantEmpruntSociete(s, n))});
  EcritLigneBic(cle, kLigneSel1, 2,
                {TexteCelluleInterfa(s.Entete.Titre.Get()),
                 TexteCelluleInterfa(EtudeBic.Etude.Entete.Titre.Get())});
  for (int e = 0; e < n; ++e)
    EcritLigneBic(cle, kLigneSel7C, e,
                  {d.Entreprise[e].Annee.Get(), R(ra.Individuel[e].DisponibleNet, 1, 0),
                   R(rv.Societe[e].RevenuDisponible + retraits[static_cast<size_t>(e)], 1, 0),
                   R(e < ra.Annees ? ra.Societe[e].RevenuDisponible : 0, 1, 0), ""});
}

void PrepareImpBicS(const std::string& cleVente, const std::string& cleApport,
                    const std::string& cleImpression) {
  const std::string cle = CleTravail("", cleImpression);
  SupprimeLignesInterfa(cle);
  if (!EcritSyntheseEnteteBicS(cleVente, cleApport, cle)) return;
  EcritSyntheseBicS(cle);
}

}  // namespace velmora
