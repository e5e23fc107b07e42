// One contract year of the account and the tax of its withdrawal: the
// holding period (up to 4 years, 5 to 8, beyond), deposits before and after
// 27 September 2017, the 150 000 threshold and the yearly allowance.
#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/settings/rates.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "simulations/products/savings_account.h"

namespace velmora {
namespace {

// Income-tax rates of the withholding on a gain by holding period; the
// levies of the row's year come on top.
constexpr double kTauxPLQuatreAns = 0.35;
constexpr double kTauxPLHuitAns = 0.15;
constexpr double kTauxPLAuDela = 0.075;
// Deposits dated before this day follow the rules before the flat levy.
constexpr const char* kDateReforme = "20170927";
constexpr double kSeuilVersements = 150000;
constexpr double kTauxPFU = 0.128;
constexpr double kTauxReduit = 0.075;
constexpr double kToleranceNet = 0.5;
constexpr double kBorneNet = 3;
// The halving ends by its tolerance long before; this only bounds a net
// that is not a number.
constexpr int kEssaisNetMax = 200;

double TauxLevees(int annee) {
  return DonneTauxPrelevementsSociauxCapital(annee, NatureRevenuCapital::AssuranceVie);
}

// The year's rates of one compartment's line; `levees` are those of the
// line's calendar year.
void FixeTaux(TXDAss_LigneCompte& l, const TXDAssurance_Vie& support, int annee,
              double levees, const TXDAss_CompteMixte& c) {
  l.TauxPrelevementsSociaux = support.CodeExoneration() == "O" ? 0 : l.Rendement * levees;
  l.Abattement = 0;
  l.TauxPL = kTauxPLQuatreAns;
  if (annee > 8) {
    l.TauxPL = kTauxPLAuDela;
    l.Abattement = c.Abattement;
  } else if (annee > 4) {
    l.TauxPL = kTauxPLHuitAns;
  }
  l.TauxTMI = c.TauxTMI;
  switch (c.OptionFiscale) {
    case 1: l.TauxOption = l.TauxTMI; break;
    case 2: l.TauxOption = l.TauxTMI >= l.TauxPL ? l.TauxPL : l.TauxTMI; break;
    default: l.TauxOption = l.TauxPL; break;  // 0, or an option unknown: the flat rate
  }
}

// Deposits and the cumulations of one line from the previous year's; the
// value at the start of the year is returned.
double Cumule(TXDAss_LigneCompte& l, const TXDAss_LigneCompte* avant, double part) {
  l.Versement = part;
  l.VersementNet = (1 - l.TauxFrais) * l.Versement;
  double debut = l.VersementNet;
  l.CapitalSansRetrait = l.VersementNet;
  l.CumulVersements = l.Versement;
  double avant2017 = 0, apres2017 = 0;
  if (avant != nullptr) {
    debut += avant->Epargne;
    l.CapitalSansRetrait += avant->CapitalSansRetrait;
    l.CumulVersements += avant->CumulVersements;
    avant2017 = avant->VersementsAvant2017;
    apres2017 = avant->VersementsApres2017;
  }
  // A whole calendar year's deposits count as made on 31 December.
  if (l.DateAnnee < kDateReforme) avant2017 += l.VersementNet;
  else apres2017 += l.VersementNet;
  l.VersementsAvant2017 = avant2017;
  l.VersementsApres2017 = apres2017;
  return debut;
}

void Abat(double& euro, double& uc, double partEuro, double& reste) {
  euro -= partEuro * reste;
  uc -= (1 - partEuro) * reste;
  reste = 0;
  if (euro < 0) {
    reste += -euro;
    euro = 0;
  }
  if (uc < 0) {
    reste += -uc;
    uc = 0;
  }
}

// The allowance goes to one share of the gain, split between the
// compartments by their part of it; what a compartment cannot use passes on.
void AbatPart(double TXDAss_LigneCompte::*part, double TXDAss_LigneCompte::*imposable,
              TXDAss_LigneCompte& euro, TXDAss_LigneCompte& uc, double& reste) {
  if (reste <= 0) return;
  const double total = euro.*part + uc.*part;
  if (total <= 0) return;
  Abat(euro.*imposable, uc.*imposable, euro.*part / total, reste);
}

void AnnuleRetrait(TXDAss_LigneCompte& l, double brut) {
  l.RetraitBrut = brut;
  l.PlusValue = l.PrelevementsSociaux = 0;
  l.PlusValueAvant2017 = l.PlusValueTauxReduit = l.PlusValueTauxPFU = 0;
  l.ImposableAvant2017 = l.ImposableTauxReduit = l.ImposableTauxPFU = 0;
  l.Impot = l.RetraitNet = 0;
}

}  // namespace

void TXDAss_CompteMixte::CalculeAnnee(int annee) {
  const int dernier = NombreAnnees();
  if (dernier < 1) return;
  const int a = std::clamp(annee, 1, dernier);
  const bool depart = a == 1 || (LigneUC(a - 1).Epargne <= 0 && LigneEuro(a - 1).Epargne <= 0);

  const int anneeCivile = ConvertitEnEntier(CopyFrom(DateSouscription, 1, 4)) + a - 1;
  const std::string date = FormateEntier(anneeCivile, 4) + "1231";
  const double levees = TauxLevees(anneeCivile);

  TXDAss_LigneMixte& demande = Annees[static_cast<size_t>(a)];
  const double partUC = demande.PartUC / 100.0;
  double debut[2];
  TXDAssurance_Vie* supports[2] = {&UC, &Euro};
  for (int s = 0; s < 2; ++s) {
    TXDAss_LigneCompte& l = supports[s]->Ligne(a);
    l.SetDate(date);
    FixeTaux(l, *supports[s], a, levees, *this);
    const double part = (s == 0 ? partUC : 1 - partUC) * demande.Versement;
    debut[s] = Cumule(l, depart ? nullptr : &supports[s]->Ligne(a - 1), part);
  }

  double brut = demande.RetraitBrut;
  if (RetraitNetImpose == 1) {
    const double net = demande.RetraitNetVise;
    double bas = 0, haut = kBorneNet * net;
    for (int essai = 0; essai < kEssaisNetMax; ++essai) {
      brut = (bas + haut) / 2;
      const double obtenu = CalculeFiscaliteRetrait(a, brut);
      if (std::fabs(obtenu - net) <= kToleranceNet || std::fabs(haut - bas) <= kToleranceNet)
        break;
      (obtenu > net ? haut : bas) = brut;
    }
    if (!(brut > 0)) brut = 0;
    SetRetraitBrutDemande(a, brut);
  }
  CalculeFiscaliteRetrait(a, brut);

  for (int s = 0; s < 2; ++s) {
    TXDAss_LigneCompte& l = supports[s]->Ligne(a);
    double b = debut[s];
    if (RetraitDebutAnnee == 1) b = std::max(b - l.RetraitBrut, 0.0);
    const double facteur = 1 + l.GetRendementNet();
    l.CapitalSansRetrait *= facteur;
    b *= facteur;
    if (RetraitDebutAnnee == 0) b -= l.RetraitBrut;
    l.Epargne = b;
  }
  if (RetraitNetImpose == 1) demande.RetraitNet = GetRetraitNet(a);
}

double TXDAss_CompteMixte::CalculeFiscaliteRetrait(int annee, double retraitBrut) {
  TXDAss_LigneCompte& uc = LigneUC(annee);
  TXDAss_LigneCompte& euro = LigneEuro(annee);
  if (retraitBrut <= 0) {
    AnnuleRetrait(uc, retraitBrut);
    AnnuleRetrait(euro, retraitBrut);
    return 0;
  }
  const int q = annee - 1;
  const TXDAss_LigneCompte& ucAvant = LigneUC(q);
  const TXDAss_LigneCompte& euroAvant = LigneEuro(q);
  const double dispoUC = ucAvant.Epargne + uc.VersementNet;
  const double dispoEuro = euroAvant.Epargne + euro.VersementNet;

  double s = GetPartUC(annee) / 100.0;
  if (dispoUC + dispoEuro > 0) s = dispoUC / (dispoUC + dispoEuro);
  uc.RetraitBrut = retraitBrut * s;
  euro.RetraitBrut = retraitBrut * (1 - s);
  if (uc.RetraitBrut > dispoUC || euro.RetraitBrut > dispoEuro) {
    uc.RetraitBrut = dispoUC;
    euro.RetraitBrut = dispoEuro;
  }

  const double apres2017 = GetVersementsApres2017(annee);
  struct Support {
    TXDAss_LigneCompte& ligne;
    const TXDAss_LigneCompte& avant;
    bool assujetti;
  };
  // The euro yield bore the levies every year; the unit-linked gain bears
  // those of the withdrawal's year.
  const double levees = TauxLevees(ConvertitEnEntier(CopyFrom(uc.DateAnnee, 1, 4)));
  Support supports[2] = {{uc, ucAvant, true}, {euro, euroAvant, false}};
  for (Support& sp : supports) {
    TXDAss_LigneCompte& l = sp.ligne;
    l.PlusValue = 0;
    if (sp.avant.CapitalSansRetrait > 0) {
      l.PlusValue = l.RetraitBrut - l.RetraitBrut * l.CumulVersements / sp.avant.CapitalSansRetrait;
      if (l.PlusValue <= 0) l.PlusValue = 0;
    }
    l.PrelevementsSociaux = sp.assujetti ? l.PlusValue * levees : 0;
    l.PlusValueAvant2017 = l.PlusValue * l.PartVersementsAvant2017();
    const double r = l.PartVersementsApres2017();
    if (annee <= 8) {
      l.PlusValueTauxReduit = 0;
      l.PlusValueTauxPFU = l.PlusValue * r;
    } else if (apres2017 <= kSeuilVersements) {
      l.PlusValueTauxReduit = l.PlusValue * r;
      l.PlusValueTauxPFU = 0;
    } else {
      l.PlusValueTauxReduit = l.PlusValue * r * kSeuilVersements / apres2017;
      l.PlusValueTauxPFU = l.PlusValue * r * (apres2017 - kSeuilVersements) / apres2017;
    }
    l.ImposableAvant2017 = l.PlusValueAvant2017;
    l.ImposableTauxReduit = l.PlusValueTauxReduit;
    l.ImposableTauxPFU = l.PlusValueTauxPFU;
  }

  double reste = euro.Abattement;
  AbatPart(&TXDAss_LigneCompte::PlusValueAvant2017, &TXDAss_LigneCompte::ImposableAvant2017,
           euro, uc, reste);
  AbatPart(&TXDAss_LigneCompte::PlusValueTauxReduit, &TXDAss_LigneCompte::ImposableTauxReduit,
           euro, uc, reste);
  AbatPart(&TXDAss_LigneCompte::PlusValueTauxPFU, &TXDAss_LigneCompte::ImposableTauxPFU, euro,
           uc, reste);

  for (Support& sp : supports) {
    TXDAss_LigneCompte& l = sp.ligne;
    l.Impot = l.ImposableAvant2017 * l.TauxOption + l.ImposableTauxPFU * kTauxPFU +
              l.ImposableTauxReduit * kTauxReduit;
    // Levies and tax above the gross (a marginal rate above about 83 %):
    // nothing is paid out, the gross stays as asked.
    l.RetraitNet = std::max(l.RetraitBrut - l.PrelevementsSociaux - l.Impot, 0.0);
  }
  return uc.RetraitNet + euro.RetraitNet;
}

}  // namespace velmora
