/*
 * Builds the year-by-year cash table of a furnished letting, its rate of return and a lighter
 * effort table. The main pass first spreads the owner's funds over the study years. For each year
 * it then joins rents, charges, contract payments, loan instalments and the tax effect of the year
 * before, and feeds the resulting flow to a shared rate-of-return calculator. Both tables use the
 * same month test and contract sums, so they stop at the same month. Study years count from 1 to
 * the duration plus 2, and row 0 stays at zero.
 */
#include "simulations/furnished/furnished_cash_flow.h"

#include <algorithm>
#include <string>
#include <vector>

#include "calc/finance/rate_of_return.h"
#include "foundation/host/host_bridge.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "simulations/furnished/furnished_resale.h"

namespace velmora {

namespace {

// Compared with the last own-funds slot, where borrowed money that no cost absorbed ends up as a
// negative sum. A cost of 100 000 against 102 000 borrowed leaves -2 000 and raises the message;
// 100 500 borrowed leaves -500 and does not.
constexpr double kSeuilMessageEmprunt = -1000;

bool EstEmprunt(const REmpruntSim& p) {
  const std::string t = p.TypeEmprunt.Get();
  return t == "2" || t == "3";
}

// Column 9 of the year before with its sign turned: 500 there for year 3 becomes -500 in year 4.
// Year 1 has no earlier year and gets 0.
double EffetFiscalRecu(const CalculNBIC& c, int y) {
  return y == 1 ? 0 : -c.ImpotsAnnuels[static_cast<size_t>(y - 1)][9];
}

}  // namespace

// Comparing as text orders the months rightly because they are six digits with the year first. A
// blank month passes the first test but equals no year, so unused schedule rows drop out here.
bool MoisDeLAnneeNBIC(const std::string& mois, const std::string& annee, const std::string& fin) {
  return mois <= fin && CopyFrom(mois, 1, 4) == annee;
}

VersementsContrats ContratsAnneeNBIC(const EmpruntsCalculNBIC& p, const std::string& annee,
                                     const std::string& fin) {
  VersementsContrats v;
  // With no loan array the loop does not run and the three sums stay at 0.
  for (int j = 0; j < kEmpruntsNBIC && p.Emprunts; ++j) {
    const REmpruntSim& e = p.Emprunts[j];
    const bool inFine = e.TypeEmprunt.Get() == "3";
    if (const RCompteAdossement* c = p.Comptes[j]) {
      for (int m = 0; m < kMoisEcheancierNBIC; ++m) {
        if (!MoisDeLAnneeNBIC(c->Mois[m].Get(), annee, fin)) continue;
        v.Colonne -= c->Versements[m].Get();
        v.Flux -= c->Versements[m].Get();
        // The first payment of an in-fine contract is taken to hold the single premium, which is
        // added back to the column but left in the flow. With 10 200 in month 0 and a premium of
        // 10 000, Colonne gets -200, Flux -10 200 and Apports 10 000.
        if (m == 0 && inFine) {
          v.Colonne += e.PrimeUnique.Get();
          v.Apports += e.PrimeUnique.Get();
        }
      }
    }
    if (!inFine) continue;
    for (int k = 0; k < kVersementsLibresNBIC; ++k) {
      // Free payments carry full dates, cut here to year and month so that the same test applies.
      // Flux is not touched by them.
      if (!MoisDeLAnneeNBIC(CopyFrom(e.DatesVersementsLibres[k].Get(), 1, 6), annee, fin)) continue;
      v.Colonne += e.VersementsLibres[k].Get();
      v.Apports += e.VersementsLibres[k].Get();
    }
  }
  return v;
}

// The end month is inclusive: 20 years from March 2024 end in March 2044, which is the 21st
// calendar year. This is why flows run to study year duration + 1.
std::string MoisFinNBIC(const RSimNLMP& e) {
  std::string fin;
  AjouteMois(e.DateAcquisition.Get(), 12 * DureeEtudeNBIC(e), fin);
  return CopyFrom(fin, 1, 6);
}

std::vector<double> ApportsPersonnelsNBIC(const RSimNLMP& e, const REmpruntSim* emprunts) {
  const int duree = DureeEtudeNBIC(e);
  // Three more slots than years: index 0 is unused and the last one, duration + 2, receives what
  // the carry below could not place.
  std::vector<double> o(static_cast<size_t>(duree) + 3, 0.0);
  const int y0 = AnneeAcquisitionNBIC(e);
  auto at = [&o](int y) -> double& { return o[static_cast<size_t>(y)]; };
  // With a payment schedule each year is the typed payment less the loan shares released that
  // calendar year: 60 000 paid with 30 % of a 100 000 loan released leaves 30 000. A negative year
  // is kept as it is, without any carry.
  if (e.EcheancierVersement.Get() == "O") {
    for (int i = 1; i <= kAnneesVersementsNBIC && i <= duree + 2; ++i) {
      at(i) = e.Versements[i - 1].Get();
      for (int j = 0; j < kEmpruntsNBIC; ++j)
        for (int k = 0; k < kDeblocagesNBIC; ++k)
          if (AnneeDateNBIC(emprunts[j].DatesDeblocage[k].Get()) == y0 + i - 1)
            at(i) -= emprunts[j].TauxDeblocage[k].Get() / 100.0 * emprunts[j].Montant.Get();
    }
    return o;
  }
  const double cout = static_cast<double>(e.ValeurImmeuble.Get()) + e.FraisAcquisition.Get() +
                      e.ValeurMobilier.Get() + e.ValeurTerrain.Get() + e.MontantTVA.Get();
  // Study year of the completion: bought in 2024 and completed in 2026 gives 3. A completion
  // before the purchase counts in year 1.
  const int c = std::clamp(AnneeDateNBIC(e.DateAchevement.Get()) - y0 + 1, 1, duree + 2);
  at(c) = cout;
  double empruntes = 0;
  for (int j = 0; j < kEmpruntsNBIC; ++j) empruntes += emprunts[j].Montant.Get();
  // A loan taken before the cost falls due waits for it. With 200 000 due in year 3 and 150 000
  // borrowed in year 1, the -150 000 moves through year 2 and leaves 50 000 in year 3. Going
  // upwards in y is what lets the excess travel several years.
  for (int y = 1; y <= duree + 1; ++y) {
    for (int j = 0; j < kEmpruntsNBIC; ++j)
      if (AnneeDateNBIC(emprunts[j].DateEmprunt.Get()) == y0 + y - 1) at(y) -= emprunts[j].Montant.Get();
    if (at(y) < 0) {
      at(y + 1) += at(y);
      at(y) = 0;
    }
  }
  // Year 1 can be assigned outright: with the cost in a later year, the loop has left it at 0. In
  // the example above, costs of 15 000 give 15 000 in year 1 and 35 000 in year 3.
  if (empruntes < cout && c > 1) {
    const double frais = e.FraisAcquisition.Get();
    if (at(c) >= frais) {
      at(1) = frais;
      at(c) -= frais;
    } else {
      // Too little is left to cover the acquisition costs, so the whole remainder is paid in year
      // 1.
      at(1) = at(c);
      at(c) = 0;
    }
  }
  return o;
}

std::string PhraseConventionApports(const RSimNLMP& e, bool aLAchevement) {
  if (e.EcheancierVersement.Get() == "O")
    return "Les apports personnels y sont comptés aux dates de l'échéancier de versements.";
  // Compares years only, like the rank of completion in ApportsPersonnelsNBIC, so that the
  // sentence matches the figures. A completion later in the purchase year is not off plan.
  const bool surPlan = AnneeDateNBIC(e.DateAchevement.Get()) > AnneeAcquisitionNBIC(e);
  if (!surPlan) return "Les apports personnels y sont comptés à l'acquisition du bien.";
  if (aLAchevement)
    return "Les apports personnels y sont comptés à l'achèvement du bien (" +
           FormateDateSeparateur(e.DateAchevement.Get(), "/") + ") et les frais d'acquisition à l'achat.";
  return "Les apports personnels y sont comptés en totalité à l'acquisition du bien (" +
         FormateDateSeparateur(e.DateAcquisition.Get(), "/") + ") et non à son achèvement.";
}

void CalculeRendementNBIC(CalculNBIC& calcul, RSimNLMP& e, const EmpruntsCalculNBIC& p) {
  // The rows are built up with += and must start from zero, or a second run would add to the
  // first.
  for (auto& l : calcul.Tresorerie) l.fill(0);
  calcul.Rendement.assign(calcul.Tresorerie.size(), {});
  static const REmpruntSim kAucun[kEmpruntsNBIC] = {};
  const REmpruntSim* emprunts = p.Emprunts ? p.Emprunts : kAucun;
  const std::vector<double> o = ApportsPersonnelsNBIC(e, emprunts);
  const int duree = calcul.Duree;
  if (o[static_cast<size_t>(duree) + 2] < kSeuilMessageEmprunt)
    EnvoieCommandeWD(kMessageEmpruntSuperieurNBIC);

  // The calculator keeps its flows between calls: allocate, set the number of flows, add them,
  // compute, then free. The count given here must match the flows added in the loop, years 1 to
  // duration + 1.
  AlloueTxRdtInt();
  ParametreTxRdtInt(duree + 1, -1, 1, 0.000001f, 0);
  const std::string fin = MoisFinNBIC(e);
  const int y0 = AnneeAcquisitionNBIC(e);
  const int anneeTVA = AnneeDateNBIC(e.DateTVA.Get());
  double epargne = 0, apports = 0, apportsContrats = 0, capitalRestant = 0;
  int mois = 0;
  bool solde[kEmpruntsNBIC] = {};

  for (int y = 1; y <= duree + 2; ++y) {
    auto& t = calcul.Tresorerie[static_cast<size_t>(y)];
    FluxRendementNBIC& r = calcul.Rendement[static_cast<size_t>(y)];
    const int a = y0 + y - 1;
    const std::string annee = FormateEntier(a, 4);
    t[1] += ValeurAnneeEtudeNBIC(e.Revenus, y, duree);
    t[2] -= ValeurAnneeEtudeNBIC(e.Charges, y, duree);
    t[3] -= ValeurAnneeEtudeNBIC(e.ChargesNonDeductibles, y, duree);
    // Column 9 is the flow of the rate of return: unlike column 7 it bears the own funds, the VAT
    // refund and the capital repaid at the end.
    t[9] = t[1] + t[2] + t[3] - o[static_cast<size_t>(y)];
    if (anneeTVA == a) {
      t[9] += e.MontantTVA.Get();
      r.TVA = e.MontantTVA.Get();
    }
    apports += o[static_cast<size_t>(y)];

    const VersementsContrats v = ContratsAnneeNBIC(p, annee, fin);
    t[4] += v.Colonne;
    t[9] += v.Flux;
    apportsContrats += v.Apports;
    r.Apports = o[static_cast<size_t>(y)] + v.Apports;
    for (int j = 0; j < kEmpruntsNBIC; ++j) {
      const REcheancierMensuel* ech = p.Echeanciers[j];
      if (ech == nullptr || !EstEmprunt(emprunts[j])) continue;
      for (int m = 0; m < kMoisEcheancierNBIC; ++m) {
        const std::string libelle = ech->Mois[m].Get();
        if (!MoisDeLAnneeNBIC(libelle, annee, fin)) continue;
        const double paye = static_cast<double>(ech->Interets[m].Get()) + ech->Assurance[m].Get() +
                            ech->Capital[m].Get();
        t[5] -= paye;
        t[9] -= paye;
        if (libelle != fin || solde[j]) continue;
        // The capital still owed at the study's end is repaid then; an
        // in-fine loan's backing contract pays its share.
        solde[j] = true;
        // The remainder may turn negative: 100 000 owed against a contract worth 120 000 gives -20
        // 000, which raises the flow by that much.
        double reste = ech->CapitalRestant[m].Get();
        if (emprunts[j].TypeEmprunt.Get() == "3" && p.Comptes[j] != nullptr) {
          const RCompteAdossement& c = *p.Comptes[j];
          for (int n = 0; n < kMoisEcheancierNBIC; ++n)
            if (c.Mois[n].Get() == fin) {
              reste -= c.ValeurNette[n].Get();
              break;
            }
        }
        capitalRestant += reste;
        r.CapitalDu += reste;
        t[9] -= reste;
      }
    }
    t[6] = EffetFiscalRecu(calcul, y);
    t[7] = t[1] + t[2] + t[3] + t[4] + t[5] + t[6];
    t[9] += t[6];
    // A purchase in March leaves 10 months in year 1 (13 - 3); later years count 12.
    const int moisAnnee =
        y == 1 ? std::clamp(13 - ConvertitEnEntier(CopyFrom(e.DateAcquisition.Get(), 5, 2)), 1, 12) : 12;
    t[8] = t[7] / moisAnnee;
    mois += moisAnnee;
    epargne += t[7];
    // The calculator takes money put in as positive, hence the turned sign. Year duration + 2
    // appears in the table but is not part of the rate.
    if (y <= duree + 1) AjouteFluxTxRdtInt(y, static_cast<float>(-t[9]));
  }
  e.EpargneMoyenne.Set(static_cast<float>(mois > 0 ? epargne / mois : 0));
  e.TauxRendementInterne.Set(CalculeTxRdtInt(static_cast<float>(ValeurTermeNBIC(e))));
  e.ApportsAcquisition.Set(static_cast<float>(apports));
  e.ApportsContrats.Set(static_cast<float>(apportsContrats));
  e.CapitalRestantEmprunts.Set(static_cast<float>(capitalRestant));
  LibereTxRdtInt();
}

void RemplitEffortNBIC(std::vector<std::array<double, 6>>& effort, int duree, RSimNLMP& e,
                       const EmpruntsCalculNBIC& p, const std::vector<double>& effetFiscal) {
  for (auto& l : effort) l.fill(0);
  const std::string fin = MoisFinNBIC(e);
  const int y0 = AnneeAcquisitionNBIC(e);
  for (int y = 1; y <= duree + 2; ++y) {
    auto& f = effort[static_cast<size_t>(y)];
    const std::string annee = FormateEntier(y0 + y - 1, 4);
    f[1] = static_cast<double>(ValeurAnneeEtudeNBIC(e.Revenus, y, duree)) -
           ValeurAnneeEtudeNBIC(e.Charges, y, duree) - ValeurAnneeEtudeNBIC(e.ChargesNonDeductibles, y, duree);
    f[2] = ContratsAnneeNBIC(p, annee, fin).Colonne;
    // The effort counts the months' payments, not the capital owed at the end.
    for (int j = 0; j < kEmpruntsNBIC; ++j) {
      const REcheancierMensuel* ech = p.Echeanciers[j];
      if (ech == nullptr) continue;
      for (int m = 0; m < kMoisEcheancierNBIC; ++m)
        if (MoisDeLAnneeNBIC(ech->Mois[m].Get(), annee, fin))
          f[3] -= static_cast<double>(ech->Interets[m].Get()) + ech->Capital[m].Get();
    }
    // A tax series shorter than the table counts as 0 for the years it lacks.
    f[4] = static_cast<size_t>(y) < effetFiscal.size() ? effetFiscal[static_cast<size_t>(y)] : 0;
    f[5] = f[1] + f[2] + f[3] + f[4];
  }
  // Clears the rate a previous study may have left in the record.
  e.TauxRendementEffort.Set(0);
}

void CalculeEffortNBIC(CalculNBIC& calcul, RSimNLMP& e, const EmpruntsCalculNBIC& p) {
  std::vector<double> effet(static_cast<size_t>(calcul.Duree) + 3, 0.0);
  for (int y = 1; y <= calcul.Duree + 2; ++y) effet[static_cast<size_t>(y)] = EffetFiscalRecu(calcul, y);
  RemplitEffortNBIC(calcul.Effort, calcul.Duree, e, p, effet);
}

}  // namespace velmora
