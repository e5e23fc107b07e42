#include "simulations/products/partial_surrenders_computation.h"

#include "calc/social/savings_tax_rates.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"

namespace velmora {

namespace {

constexpr double kAbattementRachatSeul = 4600;
constexpr double kAbattementRachatCouple = 9200;

int PremiereAnnee(const RRachpart& r) {
  const std::string souscription = r.AgeSouscription.Get();
  const std::string debut = r.AgeDebut.Get();
  if (EstVide(souscription) && EstVide(debut)) return 1;
  return ConvertitEnEntier(debut) - ConvertitEnEntier(souscription) + 1;
}

int AnneeSouscription(const RRachpart& r) {
  return ConvertitEnEntier(CopyFrom(r.DateSouscription.Get(), 1, 4));
}

}  // namespace

std::string RefusRachatsPartiels(const RRachpart& r) {
  if (r.DerniereAnnee.Get() > kDerniereAnneeRachats)
    return "La dernière année du contrat (" + FormateEntier(r.DerniereAnnee.Get(), 1) +
           ") dépasse " + FormateEntier(kDerniereAnneeRachats, 1) + " ans.";
  const int d = PremiereAnnee(r);
  if (d < 1) return "L'âge de début de l'étude est inférieur à l'âge à la souscription.";
  if (d > kDerniereAnneeRachats)
    return "L'âge de début de l'étude dépasse de plus de " +
           FormateEntier(kDerniereAnneeRachats - 1, 1) + " ans l'âge à la souscription.";
  return {};
}

ProjectionRachats ProjetteRachatsPartiels(const RRachpart& r) {
  ProjectionRachats p;
  const int d = PremiereAnnee(r);
  p.premiereAnnee = d;
  p.derniereAnnee = r.DerniereAnnee.Get();
  const std::string uc = r.UniteCompte.Get();
  int annee = AnneeSouscription(r);
  if (d > 1) p.annees[d - 1].Epargne = r.Versement.Get();
  double s = (1.0 - r.TauxFrais.Get()) * r.Versement.Get();
  AnneeRachat& premiere = p.annees[d];
  if (r.AnneePremierRetrait.Get() == 1) {
    premiere.RetraitAnnee = r.Retrait.Get();
    s -= r.Retrait.Get();
  }
  double n = MontantNetPrelevementsSociaux(annee, uc, r.Rendement.Get());
  premiere.Interets = static_cast<float>(n * s);
  premiere.ValeurAvantRetrait = static_cast<float>(s + premiere.Interets);
  premiere.Epargne = premiere.ValeurAvantRetrait;
  const int apr = r.AnneePremierRetrait.Get();
  for (int i = d + 1; i <= p.derniereAnnee; ++i) {
    ++annee;
    n = MontantNetPrelevementsSociaux(annee, uc, r.Rendement.Get());
    AnneeRachat& l = p.annees[i];
    const AnneeRachat& avant = p.annees[i - 1];
    s = avant.Epargne;
    if (i == apr)
      l.RetraitAnnee = r.Retrait.Get();
    else if (i > apr)
      l.RetraitAnnee = static_cast<float>((1.0 + r.TauxIndexation.Get()) * avant.RetraitAnnee);
    s -= l.RetraitAnnee;
    bool epuise = false;
    if (s < 0) {
      s = 0;
      l.RetraitAnnee = avant.Epargne;
      p.derniereAnnee = i;
      epuise = true;
    }
    l.Interets = static_cast<float>(n * s);
    l.ValeurAvantRetrait = static_cast<float>(s + l.Interets);
    l.Epargne = l.ValeurAvantRetrait;
    if (epuise) break;
  }
  return p;
}

std::array<FiscaliteRachat, kDerniereAnneeRachats + 1> CalculeFiscaliteRachats(
    const RRachpart& r, const ProjectionRachats& p, bool couple) {
  std::array<FiscaliteRachat, kDerniereAnneeRachats + 1> t{};
  const bool abattement = r.Abattement.Get() == "O";
  const double abattementAnnuel = !abattement ? 0 : couple ? kAbattementRachatCouple : kAbattementRachatSeul;
  const std::string uc = r.UniteCompte.Get();
  const std::string date = r.DateSouscription.Get();
  const double tmi = r.TauxTMI.Get();
  int annee = AnneeSouscription(r);
  for (int i = p.premiereAnnee; i <= p.derniereAnnee && i <= kDerniereAnneeRachats; ++i) {
    const double n = MontantNetPrelevementsSociaux(annee++, uc, r.Rendement.Get());
    const double k = ElevePuissance(1.0 + n, i - 1, 1) * (1.0 - r.TauxFrais.Get());
    FiscaliteRachat& f = t[i];
    f.Retrait = p.annees[i].RetraitAnnee;
    double g = k != 0 ? f.Retrait - f.Retrait / k : 0;
    if (g < 0) g = 0;
    f.PlusValue = static_cast<float>(g);
    f.PartCapital = static_cast<float>(f.Retrait - g);
    double taux = 0;
    double impot = 0;
    if (i <= 8) {
      taux = TauxImpositionRachat(date, i, uc, tmi, r.OptionFiscale);
      impot = g * taux;
    } else {
      const double a = r.ContratExonere.Get() == "O" ? g : abattementAnnuel;
      const double horsPS =
          g > a ? (g - a) * TauxImpositionRachatHorsPS(date, i, uc, tmi, r.OptionFiscale) : 0;
      impot = uc == "O" ? g * TauxPrelevementsSociaux(date, i, "O") + horsPS : horsPS;
    }
    f.Impot = static_cast<float>(impot);
    f.RetraitNet = static_cast<float>(f.Retrait - impot);
    f.PartImpot = f.Retrait == 0 ? 0 : static_cast<float>(impot / f.Retrait * 100);
    f.Taux = static_cast<float>(taux * 100);
  }
  return t;
}

}  // namespace velmora
