#include "simulations/business/social_charges_pension.h"

#include <algorithm>
#include <cmath>

#include "simulations/business/social_charges_rates.h"

namespace velmora {

namespace {

using Periode = PeriodeBranches;

void ComplementaireRetraite(ChargesTravail& w, const ContributionContext& ctx,
                            const BaremeBranches& t) {
  Regime& c = w.retraite.Complementaire;
  c.Forfait = 0;
  c.Proportionnel = 0;
  const std::string& pr = w.profession;
  const double r = w.revenuN2;
  const double n = std::nearbyint(r);
  const double pa = w.plafond;
  const int classe = NumeroClasse(w.retraite.Classe);
  const char lettre = w.retraite.Classe;
  const Periode periode = t.periode;

  if (pr == "PHARMA") {
    const auto& f = t.pharmaciens;
    if (periode == Periode::Depuis2007) {
      if (n >= 0) {
        int m = f.pointsDepart;
        for (double borne : f.bornesPoints)
          if (borne <= n) ++m;
        c.Proportionnel = f.valeurPoint * m;
      }
    } else {
      c.Forfait = MontantParTranche(f.forfait, n);
      c.Proportionnel = MontantParClasse(f.classes, classe);
    }
  } else if (pr == "OFFMIN") {
    const auto& f = t.officiers;
    if (periode == Periode::Depuis2007)
      c.Proportionnel = std::min(n, f.plafond) * f.taux / f.diviseur;
    else
      c.Forfait = MontantParTranche(f.forfait, n);
  } else if (pr == "NOTAIR") {
    const auto& f = t.notaires;
    if (periode == Periode::Depuis2007) {
      c.Forfait = MontantParClasse(f.classes, classe) * f.majoration;
    } else {
      c.Forfait = MontantParClasse(f.classes, classe);
      if (periode == Periode::Avant2005)
        c.Proportionnel = f.tauxHaut * r < f.seuil ? f.tauxBas * r : f.tauxHaut * r + f.seuil;
    }
  } else if (pr == "MEDECI") {
    const auto& f = t.medecins;
    c.Proportionnel = r < f.plafond ? f.taux * r : f.maximum;
  } else if (pr == "DENTIS") {
    const auto& f = t.dentistes;
    c.Forfait = f.forfait;
    if (periode == Periode::Depuis2007)
      c.Proportionnel = n < f.seuil * pa              ? 0
                        : n <= f.plafond * pa ? (n - f.seuil * pa) * f.taux
                                              : (f.plafond - f.seuil) * pa * f.taux;
    else if (periode == Periode::De2005A2006)
      c.Proportionnel = n <= f.seuil * pa             ? 0
                        : n <= f.plafond * pa ? (n - f.seuil * pa) * f.taux
                                              : (f.plafond - f.seuil) * pa * f.taux;
    else
      c.Proportionnel = std::max(0.0, r < f.plafond * pa ? (r - f.seuil * pa) * f.taux
                                                         : (f.plafond - f.seuil) * pa * f.taux);
  } else if (pr == "KINESI") {
    const auto& f = t.kines;
    if (periode == Periode::Depuis2007) {
      c.Forfait = f.forfait;
      c.Proportionnel = n < 0 || n >= f.plafond ? f.maximum
                        : n < f.seuil           ? f.minimum
                                                : f.taux * (r - f.abattement);
    } else if (periode == Periode::De2005A2006) {
      c.Forfait = f.forfait;
      c.Proportionnel = n < 0 || n >= f.plafond ? f.maximum
                        : n < f.seuil           ? f.minimum
                                                : f.taux * r;
    }
  } else if (pr == "ARTIST") {
    const auto& f = t.artistes;
    if (periode == Periode::Depuis2007) {
      c.Forfait = MontantParTranche(f.revenu, n);
    } else {
      static const char kLettres[] = {'e', 'A', 'B', 'C', 'D'};
      c.Forfait = f.autreLettre;
      for (int i = 0; i < 5; ++i)
        if (lettre == kLettres[i]) c.Forfait = f.parLettre[i];
    }
  } else if (pr == "AGENGE") {
    const auto& f = t.agents;
    if (periode == Periode::Depuis2007) {
      // The agent's own declared amount when stored, else last year's income.
      const double x = ctx.revenuAgent.value_or(w.revenuN1);
      if (x > f.seuil) c.Proportionnel = x < f.plafond ? f.taux * x * f.coefficient : f.maximum;
    } else {
      c.Proportionnel = r <= f.seuil ? 0 : r < f.plafond ? f.taux * r : f.maximum;
    }
  } else if (pr == "VETERI") {
    const auto& f = t.veterinaires;
    c.Forfait = MontantParTranche(f.forfait, n);
    if (periode == Periode::Depuis2007) c.Forfait *= f.majoration;
  }
}

void SupplementaireRetraite(ChargesTravail& w, const BaremeBranches& t) {
  Regime& s = w.retraite.Supplementaire;
  s = Regime{};
  const std::string& pr = w.profession;
  const double r = w.revenuN2;
  const double pa = w.plafond;
  const bool conv = w.conventionne;
  const auto& f = t.supplementaire;
  auto fixe = [&s](double forfait, double proportionnel) {
    s.Forfait = forfait;
    s.Proportionnel = proportionnel;
  };
  switch (t.periode) {
    case Periode::Depuis2007:
      if (pr == "MEDECI" && conv)
        fixe(f.medecinsConvForfait,
             r < f.medecinsConvPlafond ? f.medecinsConvTaux * r : f.medecinsConvMaximum);
      if (pr == "MEDECI" && !conv)
        fixe(f.medecinsForfait, r < f.medecinsPlafond ? f.medecinsTaux * r : f.medecinsMaximum);
      if (pr == "DENTIS" && conv)
        fixe(f.dentistesConvForfait, f.dentistesConvTaux * std::min(r, f.plafondRevenu * pa));
      if (pr == "KINESI" && conv)
        fixe(f.kinesConvForfait, f.kinesConvTaux * std::min(r, f.plafondRevenu * pa));
      break;
    case Periode::De2005A2006:
      if (pr == "PHARMA") fixe(f.pharmaciensForfait, 0);
      if (pr == "NOTAIR") fixe(0, f.notairesTaux * r);
      if (pr == "MEDECI") fixe(f.medecinsForfait, 0);
      if (pr == "DENTIS" && conv) fixe(f.dentistesConvForfait, 0);
      if (pr == "KINESI" && conv && r >= f.kinesConvSeuil) fixe(f.kinesConvForfait, 0);
      if (pr == "ARTIST" && w.option1 == 'D')
        fixe(0, std::min(f.artistesTaux[0] * r, f.artistesMaximum[0]));
      if (pr == "ARTIST" && w.option1 == 'L')
        fixe(0, std::min(f.artistesTaux[1] * r, f.artistesMaximum[1]));
      break;
    case Periode::Avant2005:
      if (w.regime.rfind("10", 0) == 0 && conv) fixe(f.regimeConvForfait, 0);
      if (pr == "OFFMIN" || pr == "VETERI") fixe(0, 0);
      if (pr == "ARTIST" && w.option1 == 'D')
        fixe(0, r > f.artistesPlafond[0] ? f.artistesMaximum[0] : f.artistesTaux[0] * r);
      if (pr == "ARTIST" && w.option1 == 'L')
        fixe(0, r > f.artistesPlafond[1] ? f.artistesMaximum[1] : f.artistesTaux[1] * r);
      if (pr == "SAGEFE" && conv) fixe(f.sagesFemmesConvForfait, 0);
      if (pr == "MEDECI") fixe(f.medecinsForfait, 0);
      if (pr == "DENTIS" && conv) fixe(f.dentistesConvForfait, 0);
      break;
  }
}

}  // namespace

double CalculeCotisationsRetraite(ChargesTravail& w, const ContributionContext& ctx) {
  const BaremeBranches& t = BaremeBranchesAnnee(w.annee);
  const auto& b = t.retraiteBase;
  const double r = w.AssietteBranchesSociales();
  const double pa = w.plafond;
  Regime& base = w.retraite.Base;
  base.Forfait = 0;
  if (b.t2DesLePremierEuro) {
    base.Proportionnel = b.tauxT1 * std::min(r, pa) + b.tauxT2 * std::min(r, b.plafond * pa);
  } else if (t.periode == Periode::Depuis2007) {
    base.Proportionnel = r < pa ? b.tauxT1 * r
                         : r < b.plafond * pa ? b.tauxT1 * pa + b.tauxT2 * r
                                              : b.tauxT1 * pa + b.tauxT2 * b.plafond * pa;
  } else {
    base.Proportionnel =
        r < b.seuilT1 * pa        ? b.tauxT1 * r
        : r < b.plafond * pa ? b.tauxT1 * b.seuilT1 * pa + b.tauxT2 * (r - b.seuilT1 * pa)
                             : b.tauxT1 * b.seuilT1 * pa + b.tauxT2 * (b.plafond - b.seuilT1) * pa;
  }
  ComplementaireRetraite(w, ctx, t);
  SupplementaireRetraite(w, t);
  return w.retraite.Totalise();
}

}  // namespace velmora
