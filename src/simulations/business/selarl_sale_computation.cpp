#include "simulations/business/selarl_sale_computation.h"

#include <algorithm>

#include "foundation/settings/rates.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "simulations/business/takeover_common.h"
#include "simulations/wealth_review/chapter_support.h"

namespace velmora {

LoanTerms EmpruntSocieteSelarl(const RSimSel& s) {
  LoanTerms t;
  t.TypeEmprunt = "54001";
  t.Montant = s.CapitalEmprunte.Get();
  t.Taux = s.TauxEmprunt.Get();
  t.Duree = s.NombreEcheances.Get();
  t.DureeEnEcheances = 1;
  t.TauxAssurance = s.TauxAssuranceEmprunt.Get();
  t.DateDebut = s.DateEmprunt.Get();
  const int p = s.Periodicite.Get();
  t.Periodicite = p == 2 ? "32002" : p == 3 ? "32003" : "32001";
  return t;
}

void CalculeEmpruntSocieteSelarl(EtudeVenteSel& etude) {
  const RSimSel& s = etude.Etude;
  if (s.CapitalEmprunte.Get() <= 0 || s.NombreEcheances.Get() <= 0) return;
  const LoanTerms t = EmpruntSocieteSelarl(s);
  const std::string date = s.Entete.DateDebut.Get();
  const int annee = ConvertitEnEntier(CopyFrom(date, 1, 4));
  const std::string moisJour = CopyFrom(date, 5, 4);
  BlocEcheancierReprise bloc;
  for (int i = 0; i <= etude.Annees + 1; ++i) {
    AnneeSocieteSel* a = etude.Detail.AnneeSociete(i);
    if (a == nullptr) break;
    const PositionEmprunt avant = CalculeEcheancier(t, FormateEntier(annee + i, 4) + moisJour);
    const PositionEmprunt apres = CalculeEcheancier(t, FormateEntier(annee + i + 1, 4) + moisJour);
    a->InteretsEmprunt.Set(static_cast<float>(apres.InteretsPayes - avant.InteretsPayes));
    a->AssuranceEmprunt.Set(static_cast<float>(apres.AssurancePayee - avant.AssurancePayee));
    // The capital repaid leaves the company's cash as the interest does.
    a->CapitalRembourse.Set(static_cast<float>(avant.CapitalRestant - apres.CapitalRestant));
  }
}

double CapitalRestantEmpruntSociete(const RSimSel& s, int annees) {
  if (s.CapitalEmprunte.Get() <= 0 || s.NombreEcheances.Get() <= 0) return 0;
  const std::string date = s.Entete.DateDebut.Get();
  const int annee = ConvertitEnEntier(CopyFrom(date, 1, 4));
  BlocEcheancierReprise bloc;
  const PositionEmprunt fin = CalculeEcheancier(
      EmpruntSocieteSelarl(s), FormateEntier(annee + std::max(annees, 0), 4) + CopyFrom(date, 5, 4));
  return std::max(0.0, fin.CapitalRestant);
}

ResultatsEtudeSel CalculeResultatsAnnuelsSelarl(EtudeVenteSel& etude, const MoteursEtudeSel& m) {
  return SimuleResultatsSelVente(etude, m);
}

double TauxImpositionPlusValue(const EnteteEtudeSel& e) {
  // The clientele is sold at the study's date: the rates of that year.
  return TauxImpositionPlusValueAnnee(ConvertitEnEntier(CopyFrom(e.DateDebut.Get(), 1, 4)));
}

double ImpotPlusValueSelarl(const RSimSel& s, const RSimSelDetail& d) {
  return s.PlusValueClientele.Get() *
         (1 - PartExonereePlusValueVente(s, d, RegimeEtudeSel::Liberal)) *
         TauxImpositionPlusValue(s.Entete);
}

bool PlacementAssuranceVieSelarl(const RSimSel& s) {
  for (const auto& r : s.Rubriques)
    if (r.Get().rfind("07", 0) == 0) return true;
  return false;
}

ContratSEL CalculeContratSelarl(EtudeVenteSel& etude, const ResultatsEtudeSel& r,
                                const RParametresCAV& ecart, const ClientContratSEL& client) {
  GardeDateSimulation garde;
  DateSimulation = etude.Etude.Entete.DateDebut.Get();
  return CalculeContratAssuranceVieSEL(r.Societe, ecart, r.Individuel, etude, client);
}

}  // namespace velmora
