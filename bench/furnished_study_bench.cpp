// A furnished-rental study as a screen refresh computes it: 50 years, three
// 360-month loans, and a household that already lets five furnished flats,
// each with its own loan, rebuilt from the dossier.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "foundation/database/fixtures.h"
#include "foundation/database/operations.h"
#include "foundation/database/work_areas.h"
#include "scale_2024.h"
#include "simulations/furnished/furnished_flows.h"
#include "simulations/furnished/furnished_loans.h"
#include "simulations/furnished/furnished_tax_without.h"

namespace velmora {
namespace {

// Eight characters for the household; the places that need a person add "1" as the ninth.
constexpr const char* kClient = "01000001";

// Gives 50 equal values separated by single spaces, with none at the front. std::to_string writes
// six decimals, so 7200 becomes "7200.000000".
std::string Serie(double valeur) {
  std::string s;
  for (int i = 0; i < 50; ++i) s += (i ? " " : "") + std::to_string(valeur);
  return s;
}

// Aborting stops the program rather than timing a household with some of its flats missing.
void Charge(const char* fichier, const std::string& texte) {
  std::string erreur;
  if (!ChargeFixture(fichier, texte, &erreur)) std::abort();
}

// Five flats let since 2015 to 2019, each with a 20-year loan.
void AjouteLocationsExistantes() {
  std::string biens, revenus, emprunts;
  for (int n = 1; n <= 5; ++n) {
    // The two fixed zeros give a three-character number only while n stays below 10.
    const std::string ordre = "00" + std::to_string(n);
    // Flat 1 starts on 20150101 and flat 5 on 20190101.
    const std::string debut = std::to_string(2014 + n) + "0101";
    biens += "record\n  1 = " + std::string(kClient) + "1\n  2 = 02101\n  3 = " + ordre +
             "\n  9 = " + debut + "\n  66 = 2\n";
    // The key joins household, person, property type and number, so it must match items 1 to 3 of
    // the flat's IMMORAPP record. Flat 1 gives 01000001102101001.
    revenus += "record\n  1 = " + std::string(kClient) + "102101" + ordre +
               "\n  44 = 120000\n  45 = 8000\n  @632 = byte: 25\n  @633 = byte: 7\n"
               "  @634 = byte: 1\n  53 = " + Serie(7200) + "\n  54 = " + Serie(1500) + "\n";
    // Item 19 repeats the flat's RFONCIER key, which ties each loan to its own flat; the loan's
    // own number in item 3 is the same as the flat's.
    emprunts += "record\n  1 = " + std::string(kClient) + "1\n  2 = 54001\n  3 = " + ordre +
                "\n  9 = " + debut + "\n  13 = 100000\n  15 = 2.5\n  16 = 20\n  17 = 32001\n"
                "  19 = " + kClient + "102101" + ordre + "\n  43 = 0.3\n";
  }
  Charge("IMMORAPP", biens);
  Charge("RFONCIER", revenus);
  Charge("EMPRUNTS", emprunts);
}

const std::string& Dossier() {
  static const std::string dossier = [] {
    std::string d = OuvreDossierBench("furnished");
    // The scale, the parameters and the rentals go in as one transaction, validated once
    // everything is added.
    TransactionHF t;
    AjouteBareme2024();
    AjouteParametres2024({{66, 873}, {67, 61}, {75, 1444}, {76, 0.4525f}, {104, 300000}});
    AjouteLocationsExistantes();
    t.Valide();
    std::atexit([] { std::filesystem::remove_all(Dossier()); });
    return d;
  }();
  return dossier;
}

// Builds the study that CalculeEtude keeps as its model. The mode stored here is the same string
// that CalculeEtude tests to choose its tax step, so the two agree.
std::unique_ptr<RSimNLMP> Etude(const char* modeFiscal) {
  auto e = std::make_unique<RSimNLMP>();
  *e = RSimNLMP{};
  e->Dossier.Set(std::string(kClient) + "1");
  e->TypeEtude.Set("B");
  e->Duree.Set(50);
  e->DateAcquisition.Set("20250401");
  e->DateAchevement.Set("20260101");
  e->ValeurTerrain.Set(40000);
  e->ValeurImmeuble.Set(260000);
  e->ValeurMobilier.Set(15000);
  e->FraisAcquisition.Set(20000);
  e->DureeAmortImmeuble.Set(25);
  e->DureeAmortMobilier.Set(7);
  e->DureeAmortFrais.Set(1);
  e->ModeFiscalite.Set(modeFiscal);
  e->AdherentCGA.Set("O");
  // Every stored year is filled with the same figures, so no year of the study is left at its
  // default.
  for (int y = 0; y < kAnneesStockeesNBIC; ++y) {
    e->Revenus[y].Set(14000);
    e->Charges[y].Set(2500);
    e->RevenuNetImposable[y].Set(90000);
    e->NombreParts[y].Set(3);
  }
  return e;
}

std::unique_ptr<REmpruntSim[]> Emprunts() {
  auto emprunts = std::make_unique<REmpruntSim[]>(kEmpruntsNBIC);
  // One date for each loan: kEmpruntsNBIC may not exceed 3, or dates[n] would read past the end.
  const char* const dates[] = {"20250401", "20250415", "20251001"};
  for (int n = 0; n < kEmpruntsNBIC; ++n) {
    REmpruntSim& p = emprunts[n];
    p = REmpruntSim{};
    p.TypeEmprunt.Set("2");
    p.Montant.Set(100000);
    p.DateEmprunt.Set(dates[n]);
    p.NombreEcheances.Set(360);
    p.Taux.Set(3.2f);
    p.TauxAssurance.Set(0.3f);
    // The whole loan is released in a single instalment on its own date; the other release slots
    // keep their defaults.
    p.DatesDeblocage[0].Set(dates[n]);
    p.TauxDeblocage[0].Set(100);
  }
  return emprunts;
}

// Holds one schedule and one account per loan. They are allocated once, outside the timed loop,
// and each iteration writes over them.
struct Tampons {
  std::unique_ptr<REcheancierMensuel[]> echeanciers =
      std::make_unique<REcheancierMensuel[]>(kEmpruntsNBIC);
  std::unique_ptr<RCompteAdossement[]> comptes = std::make_unique<RCompteAdossement[]>(kEmpruntsNBIC);
};

// Loans, the household's tax without the investment (existing rentals
// rebuilt from the dossier in mode "3", the typed years through the engine in
// mode "2"), then the investment's yearly flows.
void CalculeEtude(benchmark::State& state, const char* modeFiscal) {
  HSubstRep("D:\\KORVAN", Dossier());
  AlloueZonesGlobales();
  const auto modele = Etude(modeFiscal);
  const auto emprunts = Emprunts();
  Tampons t;
  // The calculations take this copy by reference and may write to it, so each iteration restores
  // it from modele and starts from the same input.
  auto etude = std::make_unique<RSimNLMP>();
  for (auto _ : state) {
    *etude = *modele;
    for (int n = 0; n < kEmpruntsNBIC; ++n)
      CalculeEcheancierEmpruntSim(emprunts[n], t.echeanciers[n], t.comptes[n]);
    // Only the first character of the mode is tested. This step comes before calcul is built on
    // the study, whereas the mode "2" step needs calcul and so comes after.
    if (*modeFiscal == '3') CalculeLocationsMeubleesDossier(*etude);
    CalculNBIC calcul(*etude);
    if (*modeFiscal == '2') CalculeImpotSansInvestissementNBIC(calcul, *etude, true);
    // The yearly flows read the schedules through these pointers, so the loan loop must have run
    // first.
    const REcheancierMensuel* const ech[kEmpruntsNBIC] = {&t.echeanciers[0], &t.echeanciers[1],
                                                          &t.echeanciers[2]};
    CalculeFluxAnnuelsNBIC(calcul, *etude, emprunts.get(), ech);
    benchmark::DoNotOptimize(calcul.Activite[51].Recettes);
  }
  // One iteration is one whole study, so the item rate reads as studies per second.
  state.SetItemsProcessed(state.iterations());
  LibereZonesGlobales();
}

void BM_FurnishedStudyExistingRentals(benchmark::State& state) { CalculeEtude(state, "3"); }
BENCHMARK(BM_FurnishedStudyExistingRentals)->Unit(benchmark::kMicrosecond);

// Mode "2" leaves out the rebuilding of the existing rentals, so its time compares the engine's
// cost with that of the other benchmark's rebuild.
void BM_FurnishedStudyTypedTax(benchmark::State& state) { CalculeEtude(state, "2"); }
BENCHMARK(BM_FurnishedStudyTypedTax)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora
