#include "simulations/disposal/property_sale_computation.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace velmora {

namespace {

constexpr const char* kResidenceEtranger = "37004";
constexpr const char* kRubriqueResidencePrincipale = "01001";

double RendementAnnee(const HypothesesCession& h, int r) {
  const size_t i = static_cast<size_t>(r - 1);
  return i < h.rendementsNets.size() ? h.rendementsNets[i] : 0.0;
}

double ValeurOuZero(const std::vector<double>& v, int i) {
  return i >= 0 && static_cast<size_t>(i) < v.size() ? v[static_cast<size_t>(i)] : 0.0;
}

// One row a further year asked; the callers bound the duration.
int DureeBornee(const HypothesesCession& h) { return static_cast<int>(h.rendementsNets.size()); }

}  // namespace

RSimCessImmo ChargeSimCessImmo(const std::vector<uint8_t>& octets,
                               const std::string& rubriqueResidence) {
  RSimCessImmo sim;
  std::memset(&sim, 0, sizeof sim);
  std::memcpy(&sim, octets.data(), std::min(octets.size(), sizeof sim));
  if (rubriqueResidence != kResidenceEtranger) sim.NonResident = 0;
  // The main residence's sale owes no gain tax (CGI art. 150 U II 1°),
  // whatever figures were stored with the study: its taxes go back to what
  // is left to reinvest.
  const std::string cleBien(sim.CodClef.Get());
  if (sim.NatureBien.Get() == 1 && cleBien.size() >= 14 &&
      cleBien.compare(9, 5, kRubriqueResidencePrincipale) == 0) {
    sim.SoldeNet.Set(sim.SoldeNet.Get() + sim.TotalImpots.Get());
    for (ReelSimple* r : {&sim.AssietteIR, &sim.AssiettePS, &sim.ImpotPlusValue, &sim.Surtaxe,
                          &sim.PrelevementsSociaux, &sim.TotalImpots})
      r->Set(0);
  }
  return sim;
}

int AnneesRestantesEmprunt(int periodes, int periodesParAn, int moisEcoules) {
  if (periodesParAn <= 0) return 0;
  const int echues = std::max(moisEcoules, 0) * periodesParAn / 12;
  const int restantes = periodes - echues;
  if (restantes <= 0) return 0;
  return (restantes + periodesParAn - 1) / periodesParAn;
}

TableauEvolutionCession CalculeEvolutionBienUsageCEImm3(const HypothesesUsage& h) {
  const HypothesesCession& c = h.commun;
  const int n = DureeBornee(c);
  TableauEvolutionCession t(static_cast<size_t>(n) + 1);
  double cout = h.anneesEmprunt > 0 ? h.coutEmpruntAnnuel : 0.0;
  const double f = std::clamp(h.fractionAnnee, 0.0, 1.0);
  t[0].placement = c.montantPlace * (1 - c.fraisEntree / 10000.0);
  t[0].valeurBien = c.valeurCession;
  t[0].total = c.valeurCession - (cout + c.taxeFonciere + c.taxeHabitation) * f;
  t[0].inflation = c.valeurCession;
  for (int r = 1; r <= n; ++r) {
    auto& l = t[static_cast<size_t>(r)];
    const auto& p = t[static_cast<size_t>(r - 1)];
    if (r + 1 > h.anneesEmprunt) cout = 0;
    l.placement = p.placement * (1 + RendementAnnee(c, r));
    l.valeurBien = p.valeurBien * (1 + c.revalorisation / 100.0);
    l.total = l.valeurBien - cout;
    l.inflation = p.inflation * (1 + c.inflation / 100.0);
  }
  // What the rows show, as for a let property: the property side of a year
  // is its value at the year's end less what the year cost.
  for (int k = 1; k <= n; ++k) {
    auto& prec = t[static_cast<size_t>(k - 1)];
    prec.total = t[static_cast<size_t>(k)].valeurBien - (prec.valeurBien - prec.total);
  }
  return t;
}

TableauEvolutionCession CalculeEvolutionBienLoueCEImm3(const HypothesesLoue& h) {
  const HypothesesCession& c = h.commun;
  const int n = DureeBornee(c);
  TableauEvolutionCession t(static_cast<size_t>(n) + 1);
  const auto impot = [&](double revenu, int annee) {
    return h.impotLoyer ? h.impotLoyer(revenu, annee) : 0.0;
  };
  double loyer = h.loyer;
  double charges = c.taxeFonciere + c.taxeHabitation;
  double interetsPayes = ValeurOuZero(h.interetsCumules, 0);
  double revenu = loyer * h.coefficientLoyer - charges - (interetsPayes - h.interetsDebutAnnee);
  double p = impot(revenu, h.annee);
  const double v = std::clamp(h.fractionAnnee, 0.0, 1.0);
  t[0].placement = c.montantPlace * (1 - c.fraisEntree / 10000.0);
  t[0].fluxNet = (loyer - (charges + ValeurOuZero(h.echeances, 0) + p)) * v;
  t[0].valeurBien = c.valeurCession;
  t[0].total = t[0].fluxNet + c.valeurCession;
  t[0].inflation = c.valeurCession;
  t[0].capitalRestant = ValeurOuZero(h.capitalRestant, 0);
  t[0].cumulFlux = std::max(t[0].fluxNet, 0.0);
  for (int r = 1; r <= n; ++r) {
    auto& l = t[static_cast<size_t>(r)];
    const auto& prec = t[static_cast<size_t>(r - 1)];
    l.placement = prec.placement * (1 + RendementAnnee(c, r));
    l.valeurBien = prec.valeurBien * (1 + c.revalorisation / 100.0);
    loyer *= 1 + h.indexationLoyer / 100.0;
    charges *= 1 + h.indexationLoyer / 100.0;
    const double interets = ValeurOuZero(h.interetsCumules, r);
    revenu = loyer * h.coefficientLoyer - charges - (interets - interetsPayes);
    interetsPayes = interets;
    p = impot(revenu, h.annee + r);
    l.fluxNet = loyer - (charges + ValeurOuZero(h.echeances, r) + p);
    // The cash saved earns the year's yield before the year's cash joins it;
    // a year short of cash is paid by the household, never by the savings.
    l.epargneAvantFlux = prec.cumulFlux * (1 + RendementAnnee(c, r + 1));
    l.cumulFlux = std::max(l.epargneAvantFlux + l.fluxNet, 0.0);
    l.total = l.valeurBien + l.epargneAvantFlux + l.fluxNet;
    l.inflation = prec.inflation * (1 + c.inflation / 100.0);
    l.capitalRestant = ValeurOuZero(h.capitalRestant, r);
  }
  // What the rows show: the property side of a year is its value at the
  // year's end plus the cash saved to then, the year's included, less what its
  // loans still owe then: the value is not the owner's while he owes it.
  for (int k = 1; k <= n; ++k) {
    auto& prec = t[static_cast<size_t>(k - 1)];
    prec.total = t[static_cast<size_t>(k)].valeurBien + prec.epargneAvantFlux + prec.fluxNet -
                 prec.capitalRestant;
  }
  return t;
}

std::vector<double> CellulesAnneeComparaison(const TableauEvolutionCession& t, size_t k,
                                             bool loue) {
  const LigneEvolutionCession& fin = t[k];
  const LigneEvolutionCession& annee = t[k - 1];
  if (loue)
    return {fin.placement, fin.valeurBien, annee.fluxNet, annee.cumulFlux, annee.total,
            fin.inflation};
  return {fin.placement, annee.total, fin.inflation};
}

FluxAssuranceVieCession FluxAssuranceVieCEImm3(const TableauEvolutionCession& tableau,
                                                double soldeNet) {
  const size_t n = tableau.empty() ? 0 : tableau.size() - 1;
  FluxAssuranceVieCession f{std::vector<double>(n, 0.0), std::vector<double>(n, 0.0)};
  for (size_t k = 1; k <= n; ++k) {
    const double flux = tableau[k - 1].fluxNet;
    if (flux < 0) f.versements[k - 1] = -flux;
    if (flux > 0) f.retraitsNets[k - 1] = flux;
  }
  if (n > 0) f.versements[0] += soldeNet;
  return f;
}

}  // namespace velmora
