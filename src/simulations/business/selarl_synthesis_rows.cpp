// "IMPSELARL3": the sale and the contribution of a BNC practice to its
// SELARL set beside the practice kept, up to retirement.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/database/catalogue.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/host/host_bridge.h"
#include "foundation/print_jobs/job_writer.h"
#include "foundation/print_jobs/rows/legal_form_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "simulations/business/company_study_loader.h"
#include "simulations/business/company_study_pensions.h"
#include "simulations/business/company_study_rows.h"
#include "simulations/business/company_study_simulation.h"
#include "simulations/business/selarl_rows.h"
#include "simulations/business/selarl_sale_store.h"

namespace velmora {

std::string CleEtudeVente;
std::string CleEtudeApport;

void ReinitialiseEtudesSynthese() {
  CleEtudeVente.clear();
  CleEtudeApport.clear();
}

namespace selarl_synthese {

constexpr size_t kLongueurCleSynthese = 28;
constexpr char kTypeApport[] = "SIM_SEL3";

bool Stockee(const std::string& cle) {
  return !cle.empty() && LitEnregistrementExact("PRODUITS", "CLEFPROD", cle) &&
         RProduits.CLEFPROD.Get() == cle;
}

std::string A(double x) { return SepareMilliers(ReelEnChaine(x, 1, 0)); }
std::string B(double x) { return lignes_sel::Aligne(x, 8, 1); }

struct Placements {
  double assuranceVie = 0, capitalisation = 0, valeurs = 0, usage = 0, rapport = 0;
};

// The sale's proceeds by kind of placement; the contract's value at the end
// of the study stands for a life-insurance contract, or for a capitalisation
// one when no life insurance is chosen.
Placements PlacementsVente(const RSimSel& s, double valeur) {
  Placements p;
  bool assurance = false;
  for (int i = 0; i < 9; ++i) {
    const std::string code = s.Rubriques[i].Get();
    const double m = s.MontantsPlacement[i].Get();
    if (code == "07001") assurance = true;
    else if (code == "07002") p.capitalisation += m;
    else if (code > "04000" && code <= "04999") p.valeurs += m;
    else if (code > "01000" && code <= "01999") p.usage += m;
    else if (code > "02000" && code <= "02999") p.rapport += m;
  }
  p.assuranceVie = valeur;
  if (p.capitalisation <= 0) {
    p.capitalisation = 0;
  } else if (!assurance && valeur > 0) {
    p.capitalisation = valeur;
    p.assuranceVie = 0;
  }
  return p;
}

}  // namespace selarl_synthese

void EcritEnteteImpSelarl3(const std::string&, const std::string& cle) {
  EcritLigneOptions(cle, std::string(kCodeImpressionSelarlSynthese) + ",1,O,O,O");
  RSimSel vente;
  std::memset(&vente, 0, sizeof vente);
  if (selarl_synthese::Stockee(CleEtudeVente)) std::memcpy(&vente, &RProduits, sizeof vente);
  EcritLigneInterfa(cle, kLigneSel, 1, 0, CopyFrom(vente.Entete.CodeClient.Get(), 9, 1) + ",");
}

void EcritSyntheseSelarl3(const std::string&, const std::string& cle) {
  using namespace selarl_synthese;
  EtudeVenteSel vente = ChargeEtudeSelarl(CleEtudeVente);
  const ResultatsEtudeSel rv = CalculeResultatsAnnuelsSelarl(vente);
  std::vector<float> retraits(kLignesResultatsSel + 1, 0);
  double valeurContrat = vente.Detail.ValeurContratFinale.Get();
  if (PlacementAssuranceVieSelarl(vente.Etude)) {
    bool contrat = false;
    for (const auto& r : vente.Etude.Rubriques)
      if (r.Get() == "07001" || r.Get() == "07002") contrat = true;
    if (contrat) {
      EtudeVenteSel copie = vente;
      const ContratSEL c = CalculeContratSelarl(copie, rv);
      for (size_t k = 0; k < retraits.size() && k < c.RetraitsCouverts.size(); ++k)
        retraits[k] = c.RetraitsCouverts[k];
      valeurContrat = EpargneFinEtude(c, rv.Annees);
    }
  }
  const Placements p = PlacementsVente(vente.Etude, valeurContrat);

  EtudeApportSel apport = ChargeEtudeBic(CleEtudeApport, ImpotAnneeEtudesSelarl());
  const ResultatsEtudeSel ra = SimuleResultatsSelApport(apport, MoteursEtudesSelarl());
  const RSimSel& s = vente.Etude;
  const RSimSelApport& a = apport.Etude;
  double report = 0;
  for (int k : {29, 31, 32, 38, 39}) report += a.Elements[k].Get();
  // The totals of the two studies as their own pages print them, from the
  // same runs as the yearly rows below; the totals the entry screens stored
  // with each study date from its last entry and may be stale.
  // The sale's income counts the withdrawals its contract makes up the
  // shortfalls with, as the study's own assessment adds them.
  double revenusVente = 0;
  for (int e = 0; e < rv.Annees; ++e)
    revenusVente += double(rv.Societe[e].RevenuDisponible) + retraits[static_cast<size_t>(e) + 1];
  const RetraitesSel pensionsVente = EstimeRetraitesSel(s.Entete, rv);
  const RetraitesSel pensionsApport = EstimeRetraitesSel(a.Entete, ra);
  EcritLigneInterfa(cle, kLigneSel1, 1, 0,
                    lignes_sel::Joint({A(CumulDisponible(rv, false)),
                                       A(lignes_sel::TotalCote(pensionsVente.Individuel)),
                                       A(TotalEnEuros(revenusVente)), A(ReservesFinales(rv)),
                                       B(p.assuranceVie), B(p.capitalisation), B(p.valeurs),
                                       B(p.usage), B(p.rapport), B(0), B(0),
                                       A(lignes_sel::TotalCote(pensionsVente.Societe)),
                                       A(CumulDisponible(ra, true)), A(ReservesFinales(ra)),
                                       B(report), A(lignes_sel::TotalCote(pensionsApport.Societe)),
                                       // What each company holds at the end, the vendor
                                       // credit the sale's still owes, the proceeds the
                                       // seller kept unplaced and the sale's loan still
                                       // owed.
                                       A(TresorerieFinaleSociete(rv.Societe, rv.Annees)),
                                       A(CreditVendeurRestant(
                                           CalculeFinancementVente(vente).CreditVendeur,
                                           rv.Societe, rv.Annees)),
                                       A(TresorerieFinaleSociete(ra.Societe, ra.Annees)),
                                       B(std::max(0.0, TotalEnEuros(
                                                           CalculeFinancementVente(vente).Paye -
                                                           PayeALaCessionSelarl(vente) -
                                                           SommePlacementsSelarl(vente.Etude)))),
                                       A(CapitalRestantEmpruntSociete(s, rv.Annees))}));
  EcritLigneInterfa(cle, kLigneSel1, 2, 0,
                    TexteCelluleInterfa(s.Entete.Titre.Get()) + "," +
                        TexteCelluleInterfa(a.Entete.Titre.Get()) + ",");
  const int n = ra.Annees;
  for (int e = 0; e < n && e < kAnneesEtudeSel; ++e) {
    const auto entier = [](double x) { return SupprimeBlancs(ReelEnChaine(x, 1, 0), 3); };
    EcritLigneInterfa(cle, kLigneSel7C, e, 0,
                      lignes_sel::Joint({vente.Detail.Entreprise[e].Annee.Get(),
                                         entier(ra.Individuel[e].DisponibleNet),
                                         entier(rv.Societe[e].RevenuDisponible + retraits[e + 1]),
                                         entier(ra.Societe[e].RevenuDisponible), ""}));
  }
}

void PrepareImpSelarl3(const std::string& cleSimulation, const std::string& cleImpression) {
  using namespace selarl_synthese;
  CleEtudeVente = cleSimulation.substr(0, kLongueurCleSynthese);
  CleEtudeApport = CleEtudeApportDeVente(CleEtudeVente, kTypeApport);
  for (const std::string& cle : {CleEtudeVente, CleEtudeApport})
    if (!Stockee(cle)) {
      EnvoieCommandeWD("ERREUR,L'étude " + SupprimeBlancs(cle, 3) +
                       " est introuvable : la synthèse n'est pas imprimée.");
      return;
    }
  const std::string job = CleTravail("", cleImpression);
  SupprimeLignesInterfa(job);
  EcritEnteteImpSelarl3(CleEtudeVente, job);
  EcritSyntheseSelarl3(CleEtudeVente, job);
}

}  // namespace velmora
