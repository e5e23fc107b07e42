// A practice-to-company sale study over 40 years, as the syntheses run it:
// both sides year by year (social-charges engine and income-tax engine on
// the 2024 scale each year), then the life-insurance contract that takes
// the company's shortfalls over the client's 50 remaining contract years.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"
#include "foundation/database/work_areas.h"
#include "scale_2024.h"
#include "simulations/business/company_savings_contract.h"
#include "simulations/business/company_study_simulation.h"

namespace velmora {
namespace {

const std::string& DossierEtude() {
  static const std::string dossier = [] {
    std::string d = OuvreDossierBench("company-study");
    TransactionHF t;
    AjouteTablesEtudeSociete2024();
    // The household: a married client, so that the practice's side counts
    // its parts each year.
    AjouteClientMarie();
    t.Valide();
    std::atexit([] { std::filesystem::remove_all(DossierEtude()); });
    return d;
  }();
  return dossier;
}

// A dentist born in 1986 who moves his practice into a SELARL in 2025 and
// retires at 64: 40 years (the longest study).
EtudeVenteSel EtudeQuaranteAns() {
  EtudeVenteSel v;
  EnteteEtudeSel& t = v.Etude.Entete;
  t.Dossier.Set("010000121");
  t.DateDebut.Set("20250101");
  t.CodeClient.Set("010000121SOCIETE1");
  t.Etape.Set(8);
  t.RevenuN1.Set(90000);
  t.RevenuN2.Set(85000);
  t.DateInstallation.Set("20150101");
  t.CodProf.Set("10003");
  t.ProfessionCharges.Set("DENTIS");
  t.ClasseRetraite.Set(3);
  v.Etude.AdhesionCGA.Set(2);
  v.Etude.PrixTotal.Set(250000);
  v.Etude.FraisSociete.Set(3000);
  v.Etude.CreditVendeur.Set(100000);
  v.Etude.CapitalSocial.Set(20000);
  v.Etude.TauxReserves.Set(2);
  v.Etude.Rubriques[0].Set("07001");
  v.Etude.MontantsPlacement[0].Set(80000);
  v.Detail.UnitesDeCompte.Set("N");
  v.Detail.TauxFraisRente.Set(2);
  v.Detail.RendementRente.Set(3);
  v.Detail.ContratCompenseManques = 1;
  v.Detail.DistribueReserveFinale = 1;
  for (int e = 0; e < kAnneesEtudeSel; ++e) {
    AnneeEntrepriseSel& a = v.Detail.Entreprise[e];
    a.ChiffreAffaires.Set(220000.0f + 2000.0f * e);
    a.ChargesExploitation.Set(70000);
    a.CotisationMadelin.Set(3000);
    AnneeSocieteSel& s = *v.Detail.AnneeSociete(e);
    s.ChargesExploitation.Set(70000);
    s.Remuneration.Set(60000);
    s.RemboursementCreditVendeur.Set(10000);
    s.Dividende.Set(15000);
  }
  v.Annees = 40;
  for (int i = 0; i <= v.Annees; ++i) {
    RCalculImpot r;
    r.RevenuImposable = 20000;
    r.NombreParts = 3;
    v.ImpotsAnnuels.push_back(r);
  }
  return v;
}

void BM_SaleStudyFortyYears(benchmark::State& state) {
  HSubstRep("D:\\KORVAN", DossierEtude());
  AlloueZonesGlobales();
  const EtudeVenteSel modele = EtudeQuaranteAns();
  ResultatsEtudeSel r;
  for (auto _ : state) {
    EtudeVenteSel v = modele;
    r = SimuleResultatsSelVente(v, MoteursEtudeSelStandard());
    benchmark::DoNotOptimize(r.Societe[39].RevenuDisponible);
  }
  // What the study found, to see that the engines did run.
  state.counters["impot_ei_an1"] = r.Individuel[0].ImpotRevenu;
  state.counters["cotisations_an1"] = r.Individuel[0].CotisationsSociales;
  state.counters["disponible_sel_an40"] = r.Societe[39].RevenuDisponible;
  LibereZonesGlobales();
}
BENCHMARK(BM_SaleStudyFortyYears)->Unit(benchmark::kMillisecond);

void BM_SaleStudyFortyYearsWithContract(benchmark::State& state) {
  HSubstRep("D:\\KORVAN", DossierEtude());
  AlloueZonesGlobales();
  const EtudeVenteSel modele = EtudeQuaranteAns();
  const ClientContratSEL client{true, 1986, 64, true};
  RParametresCAV perte;
  perte.PerteRetraite = 4000;
  perte.AnneeRetraite = 41;
  for (auto _ : state) {
    EtudeVenteSel v = modele;
    const ResultatsEtudeSel r = SimuleResultatsSelVente(v, MoteursEtudeSelStandard());
    const ContratSEL c = CalculeContratAssuranceVieSEL(r.Societe, perte, r.Individuel, v, client);
    benchmark::DoNotOptimize(c.EpargneRetraite);
  }
  LibereZonesGlobales();
}
BENCHMARK(BM_SaleStudyFortyYearsWithContract)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
