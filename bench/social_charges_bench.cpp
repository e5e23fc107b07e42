// The social-charges engine as a 40-year company study calls it: 60 yearly
// calls per profile, one profile per statement category and one for the
// summed branches; "per_call" is the time of one yearly call.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "simulations/business/social_charges.h"

namespace velmora {
namespace {

struct Profil {
  const char* profession;
  const char* regime;
  bool conventionne;
};

const Profil kProfils[] = {
    {"ARTISA", "", false},      {"COMMER", "", false},      {"ARCHIT", "", false},
    {"EXCOMP", "", false},      {"KINESI", "10001", false}, {"DENTIS", "10003", false},
    {"MEDECI", "10006", true},  {"MEDECI", "10007", false}, {"AVOCAT", "", false},
    {"MEDECI", "10002", true},
};

void BM_ChargesSociales(benchmark::State& state) {
  const Profil& p = kProfils[state.range(0)];
  RChargesSociales r;
  std::memset(&r, 0, sizeof r);
  r.CodeProfession.Set(p.profession);
  r.CodeRegime.Set(p.regime);
  r.Conventionne = p.conventionne;
  r.PartConventionnee.Set(0.8f);
  ContributionContext ctx;
  ctx.classeAvocat = 3;
  ctx.tauxCSG = 0.092;
  ctx.tauxCSGDeductible = 0.068;
  ctx.tauxCRDS = 0.005;
  for (auto _ : state) {
    double somme = 0;
    for (int i = 0; i < 60; ++i) {
      r.Annee.Set(static_cast<int16_t>(1990 + i));
      r.RevenuN2.Set(20000.0f + 3000.0f * static_cast<float>(i));
      ctx.plafondAnnee = 30000 + 400.0 * i;
      somme += CalculeChargesSociales(r, ctx);
    }
    benchmark::DoNotOptimize(somme);
  }
  state.SetLabel(std::string(p.profession) + " " + p.regime);
  state.counters["per_call"] = benchmark::Counter(
      60, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ChargesSociales)->DenseRange(0, 9)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora
