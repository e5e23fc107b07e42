#include "simulations/business/social_charges.h"

#include <cmath>
#include <string>

#include "calc/social/social_ceiling.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/items/auxilmed.h"
#include "foundation/database/operations.h"
#include "foundation/settings/rates.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "simulations/business/social_charges_branches.h"
#include "simulations/business/social_charges_pension.h"
#include "simulations/business/social_charges_provident.h"
#include "simulations/business/social_charges_rates.h"

namespace velmora {

namespace {

Regime LitRegime(const RRegimeCotisations& r) {
  return {r.Forfait.Get(), r.Proportionnel.Get(), r.Total.Get()};
}

void EcritRegime(const Regime& g, RRegimeCotisations& r) {
  r.Forfait.Set(g.Forfait);
  r.Proportionnel.Set(g.Proportionnel);
  r.Total.Set(g.Total);
}

Branche LitBranche(const RBrancheCotisations& r) {
  Branche b;
  b.Base = LitRegime(r.Base);
  b.Complementaire = LitRegime(r.Complementaire);
  b.Supplementaire = LitRegime(r.Supplementaire);
  b.Total = r.Total.Get();
  b.Classe = r.Classe.Get();
  return b;
}

void EcritBranche(const Branche& b, RBrancheCotisations& r) {
  EcritRegime(b.Base, r.Base);
  EcritRegime(b.Complementaire, r.Complementaire);
  EcritRegime(b.Supplementaire, r.Supplementaire);
  r.Total.Set(b.Total);
  r.Classe.Set(b.Classe);
}

std::string Annee4(int annee) { return FormateEntier(annee, 4); }

}  // namespace

double Branche::Totalise() {
  for (Regime* g : {&Base, &Complementaire, &Supplementaire}) g->Total = g->Forfait + g->Proportionnel;
  Total = Base.Total + Complementaire.Total + Supplementaire.Total;
  return Total;
}

int NumeroClasse(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  const auto u = static_cast<unsigned char>(c);
  if (u > 0 && u < 32) return u;
  return -1;
}

double Arrondi4(double x) { return std::nearbyint(x * 10000) / 10000; }

ChargesTravail LitChargesTravail(const RChargesSociales& r) {
  ChargesTravail w;
  w.profession = SupprimeEspaces(r.CodeProfession.Get());
  w.regime = r.CodeRegime.Get();
  w.dossier = r.CodeDossier.Get();
  w.debutActivite = r.DateDebutActivite.Get();
  w.conventionne = r.Conventionne != 0;
  w.revenuN1 = r.RevenuN1.Get();
  w.revenuN2 = r.RevenuN2.Get();
  w.maladie = LitBranche(r.Maladie);
  w.familiales = LitBranche(r.AllocationsFamiliales);
  w.retraite = LitBranche(r.Retraite);
  w.prevoyance = LitBranche(r.Prevoyance);
  w.autres = LitBranche(r.AutresContributions);
  w.annee = r.Annee.Get();
  w.total = r.TotalCotisations.Get();
  w.plafond = r.PlafondAnnee.Get();
  w.option1 = r.CodeOption1.Get();
  w.option2 = r.CodeOption2.Get();
  w.partConventionnee = r.PartConventionnee.Get();
  w.franchise1 = r.BaseFranchise1.Get();
  w.franchise2 = r.BaseFranchise2.Get();
  w.csgDeductible = r.MontantCSGDeductible.Get();
  w.csgNonDeductible = r.MontantCSGNonDeductible.Get();
  w.crds = r.MontantCRDS.Get();
  w.revenuDistribue = r.RevenuDistribue.Get();
  return w;
}

// Only what the engine computes goes back; the descriptive fields stay as
// the caller wrote them.
void EcritChargesTravail(const ChargesTravail& w, RChargesSociales& r) {
  EcritBranche(w.maladie, r.Maladie);
  EcritBranche(w.familiales, r.AllocationsFamiliales);
  EcritBranche(w.retraite, r.Retraite);
  EcritBranche(w.prevoyance, r.Prevoyance);
  EcritBranche(w.autres, r.AutresContributions);
  r.TotalCotisations.Set(w.total);
  r.PlafondAnnee.Set(w.plafond);
  r.MontantCSGDeductible.Set(static_cast<float>(w.csgDeductible));
  r.MontantCSGNonDeductible.Set(static_cast<float>(w.csgNonDeductible));
  r.MontantCRDS.Set(static_cast<float>(w.crds));
}

bool ChargesParDecompte(const RChargesSociales& r) {
  const std::string pr = SupprimeEspaces(r.CodeProfession.Get());
  if (pr == "ARTISA" || pr == "COMMER" || pr == "ARCHIT" || pr == "GEOMET" || pr == "EXCOMP" ||
      pr == "AVOCAT")
    return true;
  const std::string rg = r.CodeRegime.Get();
  for (const char* code : {"10001", "10003", "10004", "10005", "10006", "10007", "10008", "10009",
                           "10011"})
    if (rg == code) return true;
  return false;
}

ContributionContext ContexteChargesSociales(const RChargesSociales& r) {
  ContributionContext ctx;
  const std::string annee = Annee4(r.Annee.Get());
  ctx.plafondAnnee = PlafondSecuAnnee(annee);
  // The self-employed's CSG is that of earned income (7.5 % until 2017).
  ctx.tauxCSG = DonneTauxCSGActivite(annee);
  ctx.tauxCSGDeductible = DonneTauxCSGDeductibleActivite(annee);
  ctx.tauxCRDS = DonneTauxCRDS(annee);
  if (SupprimeEspaces(r.CodeProfession.Get()) == "AGENGE" && r.Annee.Get() >= 2007) {
    const std::string client = r.CodeDossier.Get();
    HLitRecherche("AUXILMED", "CODCLISOCAUX", client);
    while (!HEnDehors() && CopyFrom(TexteCleHF("AUXILMED", "CODCLISOCAUX"), 1, 9) ==
                               AjusteLongueur(client, 9)) {
      if (SupprimeEspaces(CopyFrom(TexteCleHF("AUXILMED", "CODCLISOCAUX"), 18, 10)) == "PCAGENGE01")
        ctx.revenuAgent = ReelItemHF("AUXILMED", items::auxilmed::Points);
      HLitSuivant("AUXILMED", "CODCLISOCAUX");
    }
  }
  return ctx;
}

double CalculeChargesSociales(RChargesSociales& r, const ContributionContext& ctx,
                              Decompte* decompte) {
  ChargesTravail w = LitChargesTravail(r);
  w.plafond = ctx.plafondAnnee;
  if (ChargesParDecompte(r)) {
    CalculeDecompteCotisations(w, ctx, decompte);
    w.total = w.maladie.Total + w.familiales.Total + w.retraite.Total + w.prevoyance.Total +
              w.autres.Total;
  } else {
    // Floors of the first two years of activity, for this computation only.
    const std::string debut = CopyFrom(w.debutActivite, 1, 4);
    if (Annee4(w.annee) == debut && w.revenuN2 < 518) w.revenuN2 = 518;
    if (ConvertitEnEntier(debut) + 1 == w.annee && w.revenuN2 < 845) w.revenuN2 = 845;
    auto branches = [&w, &ctx] {
      double total = CalculeCotisationsMaladie(w);
      total += CalculeCotisationsFamiliales(w);
      total += CalculeCotisationsRetraite(w, ctx);
      total += CalculeCotisationsPrevoyance(w);
      return total + CalculeAutresContributions(w);
    };
    if (BaremeBranchesAnnee(w.annee).assietteUnique) {
      // The base holds the contributions assessed on it: repeated until it
      // no longer moves, the union's share left out as in the statement.
      w.assietteUnique = AssietteUniqueIndependants(w.revenuN2, w.plafond, w.annee);
      for (int i = 0; i < 100; ++i) {
        const double cotisations = branches() - w.autres.Total;
        const double suivante =
            AssietteUniqueIndependants(w.revenuN2 + cotisations, w.plafond, w.annee);
        const bool stable = std::fabs(suivante - w.assietteUnique) < 0.001;
        w.assietteUnique = suivante;
        if (stable) break;
      }
    }
    w.total = branches();
    if (decompte) decompte->clear();
  }
  EcritChargesTravail(w, r);
  return w.total;
}

double AssietteCSGIndependants(const RChargesSociales& r, double revenu, double cotisations) {
  return AssietteUniqueIndependants(revenu + cotisations - r.AutresContributions.Total.Get(),
                                    r.PlafondAnnee.Get(), r.Annee.Get());
}

double CalculeChargesSociales(RChargesSociales& r) {
  return CalculeChargesSociales(r, ContexteChargesSociales(r));
}

}  // namespace velmora
