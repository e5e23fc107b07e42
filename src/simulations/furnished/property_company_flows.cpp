/*
 * Fills the tables shared by the SCI computations: yearly rent and charges, and two monthly loan
 * schedules. The loan engine gives only cumulative positions, so each month's interest is the
 * difference between two successive ones. The functions work on the global study and can change
 * it: CalculeFluxSCI may fill the entered flows, and the several-loan path borrows the loan-1
 * fields, then restores them.
 */
#include "simulations/furnished/property_company_flows.h"

#include <algorithm>
#include <cstring>

#include "calc/finance/loan_schedule.h"
#include "foundation/host/host_bridge.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "simulations/furnished/property_company_store.h"

namespace velmora {

std::vector<LigneFluxSCI> TabFluxSCI;
TEcheancierSCI TabEcheancesEmprunt1;
TEcheancierSCI TabEcheancesEmprunt2;

namespace {

int AnneeFluxSci(const std::string& date) { return ConvertitEnEntier(CopyFrom(date, 1, 4)); }
int MoisFluxSci(const std::string& date) { return ConvertitEnEntier(CopyFrom(date, 5, 2)); }

// The first day of the month of a date, AAAAMM01.
std::string PremierDuMoisFluxSci(const std::string& date) { return CopyFrom(date, 1, 6) + "01"; }

// AAAAMM of the month that follows.
int MoisSuivantFluxSci(int aaaamm) {
  // 201512 is followed by 201601.
  return aaaamm % 100 == 12 ? (aaaamm / 100 + 1) * 100 + 1 : aaaamm + 1;
}

// A monthly amortising loan starting on `debut` (AAAAMM01).
LoanTerms PretMensuelFluxSci(float montant, float taux, int mois, const std::string& debut) {
  LoanTerms t;
  t.TypeEmprunt = "54001";
  t.Periodicite = "32001";
  t.DateDebut = debut;
  t.Montant = montant;
  // The study holds rates as fractions and the loan terms take percentages: 0.025 becomes 2.5.
  t.Taux = taux * 100;
  // Clamped before the narrowing, so an outsized duration stops at the 16-bit limit instead of
  // wrapping round.
  t.Duree = static_cast<int16_t>(std::clamp(mois, -32768, 32767));
  t.DureeEnEcheances = 1;
  return t;
}

// Interest paid so far, insurance included, and the yearly instalment at the
// first day of a month. The schedule's messages go to the host once per loan.
struct PositionFluxSci {
  double cumul = 0;
  double annuite = 0;
};
PositionFluxSci PositionAuFluxSci(const LoanTerms& pret, int aaaamm, bool& dit) {
  const PositionEmprunt p = CalculeEcheancier(pret, FormateEntier(aaaamm, 6) + "01");
  if (!dit)
    for (const std::string& m : p.Messages) EnvoieCommandeWD(m);
  // Set after the first position even if it had no message, so only that call's messages reach the
  // host.
  dit = true;
  return {p.InteretsPayes + p.AssurancePayee, p.AnnuiteAnnuelle};
}

// Keeps the loan block as the caller had it: allocated here only when it
// was not.
class BlocEcheancierFluxSci {
 public:
  BlocEcheancierFluxSci() : alloue_(TableauAmortissement == nullptr) {
    if (alloue_) AlloueTableauAmortissement();
  }
  ~BlocEcheancierFluxSci() {
    if (alloue_) LibereTableauAmortissement();
  }
  // Copying is barred because two objects believing they allocated the block would both free it.
  BlocEcheancierFluxSci(const BlocEcheancierFluxSci&) = delete;
  BlocEcheancierFluxSci& operator=(const BlocEcheancierFluxSci&) = delete;

 private:
  bool alloue_;
};

// A month that reads as 0 becomes January, so that stepping from month to month starts from a
// valid AAAAMM.
int MoisAcquisitionFluxSci() {
  const std::string date = SimSCI.DateAcquisition.Get();
  return AnneeFluxSci(date) * 100 + std::clamp(MoisFluxSci(date), 1, 12);
}

}  // namespace

// Ten years from 1 July 2015 touch 11 calendar years, 2015 to 2025; from 1 January they touch 10.
// A negative duration counts as 0.
int NombreAnneesEtudeSCI() {
  const int duree = std::max<int>(0, SimSCI.DureeEtude.Get());
  return CopyFrom(SimSCI.DateAcquisition.Get(), 5, 4) == "0101" ? duree : duree + 1;
}

int AnneeCivileEtudeSCI(int annee) { return AnneeFluxSci(SimSCI.DateAcquisition.Get()) + annee - 1; }

LigneFluxSCI FluxSCI(int annee) {
  if (annee < 1 || annee > static_cast<int>(TabFluxSCI.size())) return {};
  return TabFluxSCI[annee - 1];
}

void EffaceTablesSCI() {
  TabFluxSCI.clear();
  TabEcheancesEmprunt1.fill({});
  TabEcheancesEmprunt2.fill({});
}

void CalculeFluxSCI() {
  const int n = NombreAnneesEtudeSCI();
  TabFluxSCI.assign(n, {});
  const std::string exploitation = SimSCI.DateExploitation.Get();
  const int anneeLocation = AnneeFluxSci(exploitation);
  // The starting month counts in full: letting from April gives (13 - 4) / 12 = 0.75.
  const double prorata = (13 - std::clamp(MoisFluxSci(exploitation), 1, 12)) / 12.0;
  const double evolution = 1 + static_cast<double>(SimSCI.TauxEvolution.Get());
  double loyer = SimSCI.Loyer.Get();
  double locatives = SimSCI.ChargesLocatives.Get();
  double proprietaire = SimSCI.ChargesProprietaire.Get();
  const std::string type = SimSCI.TypeAcquisition.Get();
  const bool loyerSCI = type == "1" || type == "3" || type == "4";
  const bool loyerAilleurs = type == "2" || type == "5";
  const int derniereAnneePartielle = SimSCI.DureeEtude.Get() + 1;
  for (int v = 1; v <= n; ++v) {
    LigneFluxSCI& l = TabFluxSCI[v - 1];
    const int annee = AnneeCivileEtudeSCI(v);
    l.Annee = FormateEntier(annee, 4);
    if (loyerSCI || loyerAilleurs) {
      const double part = annee == anneeLocation ? prorata : annee > anneeLocation ? 1 : 0;
      if (loyerSCI) l.Loyer = static_cast<float>(loyer * part);
      l.ChargesProprietaire = static_cast<float>(proprietaire * part);
      l.ChargesLocatives = static_cast<float>(locatives * part);
      // For types "2" and "5", the year after the full duration carries only the part missing from
      // the first letting year: 0.25 for an April start. It replaces the amounts just written.
      if (loyerAilleurs && v == derniereAnneePartielle) {
        l.ChargesProprietaire = static_cast<float>((1 - prorata) * proprietaire);
        l.ChargesLocatives = static_cast<float>((1 - prorata) * locatives);
      }
    }
    // Growth applies from study year 1, even before letting starts: at 2 % a year, a rent first
    // received in year 3 has already been raised twice.
    loyer *= evolution;
    locatives *= evolution;
    proprietaire *= evolution;
  }
  if (!SimSCI.FluxSaisis) return;
  // The choice is made once, on the total of rents and charges over the entered years. When it is
  // not 0, the entered table replaces every year, its zero cells included.
  double somme = 0;
  for (int v = 1; v <= std::min(n, kAnneesFluxSaisisSCI); ++v) {
    const FluxSaisiSCI& f = SimSCI.FluxAnnuels[v - 1];
    somme += static_cast<double>(f.Loyer.Get()) + f.ChargesProprietaire.Get() +
             f.ChargesLocatives.Get();
  }
  for (int v = 1; v <= n; ++v) {
    LigneFluxSCI& l = TabFluxSCI[v - 1];
    if (v > kAnneesFluxSaisisSCI) {
      if (somme != 0) l.Loyer = l.ChargesProprietaire = l.ChargesLocatives = 0;
      continue;
    }
    FluxSaisiSCI& f = SimSCI.FluxAnnuels[v - 1];
    if (somme != 0) {
      l.Loyer = f.Loyer.Get();
      l.ChargesProprietaire = f.ChargesProprietaire.Get();
      l.ChargesLocatives = f.ChargesLocatives.Get();
    } else {
      // With a zero total the copy goes the other way, so SimSCI is modified and a later run finds
      // these figures as entered flows.
      f.Loyer.Set(l.Loyer);
      f.ChargesProprietaire.Set(l.ChargesProprietaire);
      f.ChargesLocatives.Set(l.ChargesLocatives);
    }
  }
}

void CalculeEcheancierEmpruntSCI() {
  TabEcheancesEmprunt1.fill({});
  // A loan without its own date starts with the acquisition.
  std::string date = SimSCI.DateEmprunt.Get();
  if (SupprimeBlancs(date, 3).empty()) date = SimSCI.DateAcquisition.Get();
  const std::string debut = PremierDuMoisFluxSci(date);
  const int duree = SimSCI.DureeEmprunt.Get();
  const LoanTerms pret =
      PretMensuelFluxSci(SimSCI.MontantEmprunt.Get(), SimSCI.TauxEmprunt.Get(), duree, debut);
  std::string fin;
  AjouteMois(debut, duree, fin);
  // The schedule is cut after 31 December of the year the loan ends: 120 months from March 2015
  // end in March 2025, so the limit is 20251231. Dates written AAAAMMJJ compare correctly as text.
  const std::string limite = CopyFrom(fin, 1, 4) + "1231";
  BlocEcheancierFluxSci bloc;
  bool dit = false;
  double restant = SimSCI.MontantEmprunt.Get();
  double cumul = 0;
  int mois = MoisAcquisitionFluxSci();
  for (EcheanceSCI& e : TabEcheancesEmprunt1) {
    mois = MoisSuivantFluxSci(mois);
    const std::string d = FormateEntier(mois, 6) + "01";
    const PositionFluxSci p = PositionAuFluxSci(pret, mois, dit);
    const double interets = p.cumul - cumul;
    cumul = p.cumul;
    // Principal is a twelfth of the yearly instalment less the month's interest: 12,000 a year and
    // 200 of interest give 800. It is 0 up to and including the loan's first day.
    double capital = d > debut ? p.annuite / 12 - interets : 0;
    if (d > limite) {
      restant = 0;
      capital = 0;
    }
    // The last repayment is limited to what is still owed, so the balance ends at 0 and not below.
    if (capital > restant) {
      capital = restant;
      restant = 0;
    } else {
      restant -= capital;
    }
    e.Interets = static_cast<float>(interets);
    e.CapitalRembourse = static_cast<float>(capital);
    e.CapitalRestant = static_cast<float>(restant);
    e.Mois = mois;
  }
}

void CalculeEcheanciersEmpruntsSCI() {
  if (SimSCIComplement.EmpruntsMultiples != 2) {
    SimSCIComplement.EmpruntsMultiples = 1;
    CalculeEcheancierEmpruntSCI();
    return;
  }
  // CalculeEcheancierEmpruntSCI reads its loan from SimSCI alone, so each loan is put there in
  // turn. The saved copy must be restored at the end, or the study would keep the last loan's
  // figures.
  const RSimSCI copie = SimSCI;
  TEcheancierSCI cumul{};
  for (int b = 0; b < kEmpruntsComplementSCI; ++b) {
    const EmpruntComplementSCI& e = SimSCIComplement.Emprunts[b];
    // Unused slots are skipped; if no loan qualifies, the final table is all zeros, months
    // included.
    if (!(e.Montant.Get() > 0) || e.Duree.Get() == 0) continue;
    SimSCI.MontantEmprunt = e.Montant;
    SimSCI.TauxEmprunt = e.Taux;
    SimSCI.DureeEmprunt = e.Duree;
    SimSCI.DateEmprunt = SimSCIComplement.DatesEmprunts[b];
    CalculeEcheancierEmpruntSCI();
    for (int p = 0; p < kMoisEcheancierSCI; ++p) {
      // Added up in a separate table because every call clears TabEcheancesEmprunt1 first.
      cumul[p].Interets += TabEcheancesEmprunt1[p].Interets;
      cumul[p].CapitalRembourse += TabEcheancesEmprunt1[p].CapitalRembourse;
      cumul[p].CapitalRestant += TabEcheancesEmprunt1[p].CapitalRestant;
      // Assigned, not added: the months follow from the acquisition date, so row p has the same
      // month for every loan.
      cumul[p].Mois = TabEcheancesEmprunt1[p].Mois;
    }
  }
  TabEcheancesEmprunt1 = cumul;
  SimSCI = copie;
}

void CalculeEcheancierEmpruntSE() {
  TabEcheancesEmprunt2.fill({});
  // Only the rows are limited to 360. The terms below keep the full duration, so a longer loan has
  // its true instalments and its schedule simply stops early.
  const int duree = std::min<int>(SimSCI.DureeEmpruntSE.Get(), kMoisEcheancierSCI);
  if (duree <= 0) return;
  const float montant = SimSCI.MontantEmpruntSE.Get();
  const LoanTerms pret = PretMensuelFluxSci(montant, SimSCI.TauxEmpruntSE.Get(),
                                     SimSCI.DureeEmpruntSE.Get(),
                                     PremierDuMoisFluxSci(SimSCI.DateAcquisition.Get()));
  BlocEcheancierFluxSci bloc;
  bool dit = false;
  double cumul = 0;
  double rembourse = 0;
  int mois = MoisAcquisitionFluxSci();
  for (int p = 0; p < duree; ++p) {
    mois = MoisSuivantFluxSci(mois);
    const PositionFluxSci pos = PositionAuFluxSci(pret, mois, dit);
    const double interets = pos.cumul - cumul;
    cumul = pos.cumul;
    // No start-date test is needed as for loan 1: this loan starts in the acquisition month and
    // the first row is the month after.
    const double capital = pos.annuite / 12 - interets;
    rembourse += capital;
    EcheanceSCI& e = TabEcheancesEmprunt2[p];
    e.Interets = static_cast<float>(interets);
    e.CapitalRembourse = static_cast<float>(capital);
    e.CapitalRestant = static_cast<float>(montant - rembourse);
    e.Mois = mois;
  }
}

}  // namespace velmora
