// The wealth projection's yearly engine: 500 elements of every kind (assets
// with their incomes, savings with deposits and withdrawals, pensions that
// start at retirement, 20 loans with their schedules) evolved over the 50
// years and added up into the result series.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <memory>
#include <string>
#include <vector>

#include "calc/record_access.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/operations.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "simulations/projection/projection_engine.h"

namespace velmora {
namespace {

// Builds a synthetic household and times a full projection pass over it. PrepareBase fills a
// scratch database once with the loan records. Inside the timed loop Element makes element n,
// CalculeEvolutionElement evolves it and EnregistreElementProjection stores it in the projection.
// Only when every element is stored are they added up, through projection->Elements, into a
// cleared result. Loan elements and loan records share the key that Cle forms.
constexpr int kElements = 500;
constexpr int kEmprunts = 20;

std::string Cle(const std::string& rubrique, int n) {
  // n % 1000 keeps the number to three digits, so keys under one rubrique stay distinct only up to
  // 1000 elements; kElements is 500.
  return "BE0000011" + rubrique + FormateEntier(n % 1000, 3);
}

void PrepareBase() {
  // The static initialiser runs this body once per process, however often the library calls the
  // benchmark, so the loans are not added twice.
  static const bool fait = [] {
    char tmpl[] = "/tmp/velmora-bench-XXXXXX";
    HSubstRep("D:\\KORVAN", mkdtemp(tmpl));
    TransactionHF t;
    for (int n = 0; n < kEmprunts; ++n) {
      HRaz("EMPRUNTS");
      EcritTexteItemHF("EMPRUNTS", 1, "BE0000011");
      EcritTexteItemHF("EMPRUNTS", 2, "54001");
      // Items 1 to 3 joined give the same text as Cle("54001", n), the key Element gives loan n;
      // change both together.
      EcritTexteItemHF("EMPRUNTS", 3, FormateEntier(n, 3));
      EcritTexteItemHF("EMPRUNTS", 9, "20220115");
      EcritReelItemHF("EMPRUNTS", 13, 100000.0f + 1000.0f * n);
      EcritReelItemHF("EMPRUNTS", 15, 2.5f);
      SetItemInt16("EMPRUNTS", 16, 20);
      EcritTexteItemHF("EMPRUNTS", 17, "32001");
      HAjoute("EMPRUNTS");
    }
    t.Valide();
    DateSimulation = "20250615";
    return true;
  }();
  (void)fait;
}

std::unique_ptr<RDataProjection> Element(int n) {
  auto e = std::make_unique<RDataProjection>();
  ElementPatrimoine& b = e->Bien;
  if (n < kEmprunts) {
    b.TypeActif = kActifEmprunts;
    b.Classe = 9;
    b.Cle = Cle("54001", n);
    e->Flux[1].Cle = b.Cle;
    e->Flux[1].Nature = kNatureEmprunt;
    e->Flux[1].Categorie = kCategorieRemboursement;
    return e;
  }
  const uint8_t types[] = {kActifImmobUsa, kActifImmoRapp, kActifFoncier,  kActifValMobil,
                           kActifLiquidit, kActifAutreVal, kActifPrimeUni, kActifDettes};
  const uint8_t classes[] = {0, 1, 2, 3, 4, 5, 6, 8};
  // n starts at 20 here, so the first k is 2. Of these 480 elements 53 have k = 8 and get no
  // asset, only the flow below; the others take entry k of both tables.
  const int k = n % 9;
  if (k < 8) {
    b.TypeActif = types[k];
    b.Classe = classes[k];
    b.Cle = Cle("0" + std::to_string(k + 1) + "001", n);
    b.Valeur = 10000.0f + 100.0f * n;
    b.Versements = b.Valeur / 2;
    b.Nature = b.TypeActif == kActifPrimeUni ? 2 : 0;
    // From index 1 on the rates cycle through 2, 3, 4 and 1; index 0 is not filled.
    for (int i = 1; i <= 50; ++i) b.Taux[i] = 1.0f + static_cast<float>(i % 4);
    // Ten entries of 10 make each table add up to 100.
    for (int j = 1; j <= 10; ++j)
      b.Risque[j] = b.Liquidite[j] = b.ClasseActif[j] = b.Placement[j] = 10;
    b.ValeurImposee[10] = 50000;
    if (b.TypeActif == kActifLiquidit || b.TypeActif == kActifPrimeUni) {
      for (int m = 1; m <= 2; ++m) {
        ElementFlux& x = e->Mouvements[m];
        x.Cle = Cle("4009" + std::to_string(m), n);
        x.Nature = m == 1 ? kNatureRevenu : kNatureDepense;
        x.Categorie = m == 1 ? kCategorieAutreRevenu : kCategorieDepense;
        x.Montant = 500;
        for (int i = 1; i <= 50; ++i) x.Taux[i] = 1;
      }
    } else {
      b.Apports[5] = 1000;
      b.Retraits[20] = 2000;
    }
  }
  // Every element that is not a loan gets this flow, as a pension when k is 8 and as other income
  // otherwise.
  ElementFlux& f = e->Flux[1];
  f.Cle = Cle("40010", n);
  f.Nature = kNatureRevenu;
  f.Categorie = k == 8 ? kCategoriePension : kCategorieAutreRevenu;
  f.Influence = k == 8 ? 3 : 2;
  f.Montant = 1200;
  for (int i = 1; i <= 50; ++i) f.Taux[i] = 2;
  for (int j = 1; j <= 10; ++j) f.Repartition[j] = 10;
  return e;
}

void BM_ProjectionYearlyEngine(benchmark::State& state) {
  PrepareBase();
  for (auto _ : state) {
    auto projection = std::make_unique<XProjection>();
    InitialiseProjection(*projection);
    projection->Stockee.Duree.Set(30);
    projection->DateRetraiteEffClient = "20320701";
    for (int n = 0; n < kElements; ++n) {
      auto e = Element(n);
      CalculeEvolutionElement(*projection, *e, true);
      EnregistreElementProjection(*projection, e);
    }
    auto resultat = std::make_unique<RresultatPatrimonial>();
    RazResultatsAgreges(*projection, *resultat);
    for (int i = 0; i < static_cast<int>(projection->Elements.size()); ++i)
      AgregeElementParIndex(*projection, i, *resultat);
    benchmark::DoNotOptimize(resultat->Series[kSerieSoldeNet][50]);
  }
}
BENCHMARK(BM_ProjectionYearlyEngine)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
