// "IMPBICV", sections 5 to 11: fiscal results, treasuries, budgets, the two
// annexes, the balance of the study and the pensions of both ways. Each runs
// the yearly results of the loaded study itself.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "calc/finance/aligned_amounts.h"
#include "calc/record_access.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/items/client.h"
#include "foundation/database/operations.h"
#include "foundation/print_jobs/rows/legal_form_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "foundation/text/wording.h"
#include "simulations/business/bic_rows.h"
#include "simulations/business/selarl_sale_computation.h"
#include "simulations/wealth_review/chapter_support.h"

namespace velmora {

using namespace cellules_bic;

// Runs the contribution engine for one year and spreads what it finds over the annex's fields.
// Callers pass option "N" for the individual business and "O" for the company; base1 is the income
// of the year before, base2 that of the year before that, or the same amount twice for the
// company.
CotisationsAnnexeBic CotisationsAnnexeAnneeBic(const EnteteEtudeSel& t, uint8_t optionCharges,
                                               const char* option, int annee, double base1,
                                               double base2, const MoteursBic& m) {
  RChargesSociales c = ChargesSocialesEtude(t, optionCharges, static_cast<float>(base1),
                                            static_cast<float>(base2));
  // ChargesSocialesEtude is given neither the option nor the year, so both are set here, before
  // the engine runs on the record.
  c.IndicateurSociete.Set(option);
  c.Annee.Set(static_cast<int16_t>(annee));
  CotisationsAnnexeBic r;
  // The call returns the total and also fills c, so the amounts copied below must be read after
  // it.
  r.total = m.etude.Individuel.ChargesSociales(c);
  // The base shown is the second one: for the individual business, the income of two years
  // earlier.
  r.base = base2;
  r.option = optionCharges != 0;
  r.retraiteBase = c.Retraite.Base.Total.Get();
  r.retraiteCompl = c.Retraite.Complementaire.Total.Get();
  r.retraiteSupp = c.Retraite.Supplementaire.Total.Get();
  r.retraiteTotal = c.Retraite.Total.Get();
  r.prevoyance[0] = c.Prevoyance.Base.Total.Get();
  r.prevoyance[1] = c.Prevoyance.Complementaire.Total.Get();
  r.prevoyance[2] = c.Prevoyance.Supplementaire.Total.Get();
  r.prevoyanceTotal = c.Prevoyance.Total.Get();
  r.maladie = c.Maladie.Total.Get();
  r.allocations = c.AllocationsFamiliales.Total.Get();
  return r;
}

// A negative count becomes zero, so the result can bound loops and size a vector.
int AnneesSimulees(const ResultatsEtudeSel& r) { return std::max(r.Annees, 0); }
// Widened before the addition, so that the sum is made in double precision.
double ImpotSocietes(const RResultatAnnuelSociete& s) {
  return double(s.ISTauxReduit) + s.ISTauxNormal;
}

void BasesIndividuellesBic(const EnteteEtudeSel& t, const ResultatsEtudeSel& r, int e,
                           double& base1, double& base2) {
  const auto& l = r.Individuel;
  const auto base = [&l](int k) { return double(l[k].Resultat) + l[k].CotisationsMadelin; };
  // Reads year 0 whatever e is, so at least one year must have been simulated; the callers ensure
  // it by calling from inside their loop over the years.
  const double madelin0 = l[0].CotisationsMadelin;
  // The bases lag by one and two years. Year 0 takes both from the incomes entered, year 1 mixes
  // year 0's result with the income N1, and later years use the simulation alone: e = 3 takes
  // years 2 and 1. The Madelin contributions are added back because the result has had them
  // deducted; the entered incomes take those of year 0.
  if (e == 0) {
    base1 = t.RevenuN1.Get() + madelin0;
    base2 = t.RevenuN2.Get() + madelin0;
  } else if (e == 1) {
    base1 = base(0);
    base2 = t.RevenuN1.Get() + madelin0;
  } else {
    base1 = base(e - 1);
    base2 = base(e - 2);
  }
}

namespace bic_sections {

std::string Y(const EntreesBic& a, int e) { return a[e].Annee.Get(); }

// credit is the opening amount, the same on each row, while solde runs down. The tenth cell adds
// the year's repayment back to the treasury, giving the cash before the vendor is repaid.
std::vector<std::string> TresorerieSociete(const RSimSelDetail& d, int e,
                                           const RResultatAnnuelSociete& s, double solde,
                                           double credit) {
  return {Y(d.Entreprise, e), m(s.ChiffreAffaires), m(s.Decaissements), m(ImpotSocietes(s)),
          m(s.RemboursementCreditVendeur), m(solde), m(s.Tresorerie), m(s.Dividendes),
          m(s.Reserves), m(double(s.Tresorerie) + s.RemboursementCreditVendeur), m(credit),
          m(s.BeneficeNet)};
}

// The second group of treasury rows, the vendor credit's balance running down.
void EcritTresoreriesSociete(const std::string& cle, const char* code, const EtudeVenteSel& v,
                             const ResultatsEtudeSel& r) {
  const int n = AnneesSimulees(r);
  const double credit = CalculeFinancementVente(v).CreditVendeur;
  double solde = credit;
  for (int e = 0; e < n; ++e) {
    // Lowered before the row is written, so the row shows the balance at the end of its year: 90
    // 000 repaid by 30 000 a year gives 60 000, 30 000, 0. The floor stops an excess repayment
    // from showing a negative debt.
    solde = std::max(0.0, solde - r.Societe[e].RemboursementCreditVendeur);
    // In EcritTresoreriesBicV the individual rows take 1 to n under the same code, so these start
    // at n + 2 and row n + 1 stays free: with 5 years, 7 to 11.
    EcritLigneBic(cle, code, n + e + 2, TresorerieSociete(v.Detail, e, r.Societe[e], solde, credit));
  }
}

// Cash paid out, not tax charges: loan capital, loan insurance and the CSG that is not deductible
// are in, depreciation is out. The same eight amounts make up payees in
// EcritAnnexeIndividuelleLignesBic, so change the two together.
double PaiementsIndividuels(const RResultatAnnuelEI& b) {
  return double(b.ChargesExploitation) + b.CotisationsSociales + b.CotisationsMadelin +
         b.InteretsEmprunt + b.CSGDeductible + b.CSGNonDeductible + b.RemboursementEmprunt +
         b.AssuranceEmprunt;
}

// Tests the family, the first two characters, so "07001" and "07002", which EcritBilanBicV tells
// apart, both count.
bool ContratPresent(const RSimSel& s) {
  for (const auto& r : s.Rubriques)
    if (CopyFrom(r.Get(), 1, 2) == "07") return true;
  return false;
}

int DecalageAge(const RSimSel& s) {
  const SavedBuffer garde("CLIENT", "CODCLI");
  if (!LitEnregistrementExact("CLIENT", "CODCLI", CopyFrom(s.Entete.CodeClient.Get(), 1, 9)))
    return 0;
  return CalculeAge(TexteItemHF("CLIENT", items::client::DateNaissance.numero),
                    s.Entete.DateDebut.Get(), 0) -
         1;
}

}  // namespace bic_sections

using namespace bic_sections;

void EcritResultatsFiscauxLignesBic(const std::string& cle, const EntreesBic& a,
                                    const ResultatsEtudeSel& r) {
  const int n = AnneesSimulees(r);
  for (int e = 0; e < n; ++e) {
    const RResultatAnnuelEI& b = r.Individuel[e];
    const RResultatAnnuelSociete& s = r.Societe[e];
    // The last two cells are the company's figure minus the individual one, so a positive gap in
    // the charges means that the company bears more.
    EcritLigneBic(cle, kLigneSel5, e + 1,
                  {Y(a, e), m(s.ChiffreAffaires), m(b.TotalCharges), m(b.Resultat),
                   m(s.TotalCharges), m(s.ResultatAvantIS),
                   m(double(s.TotalCharges) - b.TotalCharges),
                   m(double(s.ResultatAvantIS) - b.Resultat)});
  }
  // A second series for the same years, numbered from n + 2. The year is written in full once,
  // then with two digits: 2024, 25, 26.
  for (int e = 0; e < n; ++e)
    EcritLigneBic(cle, kLigneSel5, n + e + 2,
                  {e == 0 ? Y(a, e) : CopyFrom(Y(a, e), 3, 2), R(r.Individuel[e].Resultat, 1, 2),
                   R(r.Societe[e].ResultatAvantIS, 1, 2)});
}

void EcritResultatsFiscauxBicV(const std::string&, const std::string& cle) {
  const MoteursBic& mo = MoteursBicEnCours();
  // Works on the shared study itself. The later sections do not repeat the call, so this one must
  // come before any that relies on the loan.
  CalculeEmpruntSarlBicV(EtudeBicV);
  const ResultatsEtudeSel r = SimuleResultatsBicV(EtudeBicV, mo);
  EcritResultatsFiscauxLignesBic(cle, EtudeBicV.Detail.Entreprise, r);
}

void EcritTresoreriesComparees(const std::string& cle, const EntreesBic& a,
                               const ResultatsEtudeSel& r) {
  const int n = AnneesSimulees(r);
  double sommeI = 0, sommeS = 0;
  for (int e = 0; e < n; ++e) {
    // The gap and the totals are those of the printed euros, as the budgets' are.
    const double i = ConvertitEnReel(R(r.Individuel[e].Disponible, 1, 0));
    // The printed text is read back as a number, so the gap agrees with the two figures beside it:
    // 1 500.6 against 1 000.4 gives 1 501 - 1 000 = 501, where the raw gap of 500.2 would print
    // 500.
    const double s = ConvertitEnReel(R(FluxTresorerieSociete(r.Societe[e]), 1, 0));
    sommeI += i;
    sommeS += s;
    EcritLigneBic(cle, kLigneSel6B, e, {Y(a, e), R(i, 1, 0), R(s, 1, 0), R(s - i, 1, 0)});
  }
  EcritLigneBic(cle, kLigneSel6C, n, {m(sommeI), m(sommeS), m(sommeS - sommeI)});
}

// Simulates twice: once as the study was entered, for the yearly rows, the totals and the
// comparison, then once with no vendor-credit repayment and no dividend, to show the treasury the
// company would hold by itself.
void EcritTresoreriesBicV(const std::string&, const std::string& cle) {
  const MoteursBic& mo = MoteursBicEnCours();
  // Both runs on copies: the study's repayment and dividend inputs stay.
  EtudeVenteSel v = EtudeBicV;
  const ResultatsEtudeSel r = SimuleResultatsBicV(v, mo);
  const RSimSelDetail& d = EtudeBicV.Detail;
  const int n = AnneesSimulees(r);
  for (int e = 0; e < n; ++e) {
    const RResultatAnnuelEI& b = r.Individuel[e];
    EcritLigneBic(cle, kLigneSel6A, e + 1,
                  {Y(d.Entreprise, e), m(b.ChiffreAffaires), m(PaiementsIndividuels(b)), m(b.Disponible)});
  }
  // Given EtudeBicV and not the copy v, so the opening credit and the years' labels come from a
  // study that this section's runs have not touched; the second call does the same.
  EcritTresoreriesSociete(cle, kLigneSel6A, EtudeBicV, r);
  double remboursements = 0, dividendes = 0;
  for (int e = 0; e < n; ++e) {
    remboursements += r.Societe[e].RemboursementCreditVendeur;
    dividendes += r.Societe[e].Dividendes;
  }
  EcritLigneBic(cle, kLigneSel6E, 1, {m(remboursements), m(dividendes)});
  EcritTresoreriesComparees(cle, d.Entreprise, r);

  // Copied afresh from the shared study, since v has already been through a run.
  EtudeVenteSel sans = EtudeBicV;
  // Clears the years that the first run simulated, which is why this run has to come second.
  for (int e = 0; e < n; ++e) {
    AnneeSocieteSel& a = *sans.Detail.AnneeSociete(e);
    a.RemboursementCreditVendeur.Set(0);
    a.Dividende.Set(0);
  }
  const ResultatsEtudeSel r0 = SimuleResultatsBicV(sans, mo);
  EcritTresoreriesSociete(cle, kLigneSel6D, EtudeBicV, r0);
}

void EcritFiscalitesComparees(const std::string& cle, const char* code, const EntreesBic& a,
                              const ResultatsEtudeSel& r) {
  // Each tax rounded once: the cumul and the gap are those of the printed
  // figures, and so are the chapter's column totals.
  for (int e = 0; e < AnneesSimulees(r); ++e) {
    const RResultatAnnuelSociete& so = r.Societe[e];
    const double individuel = static_cast<double>(ArrondiEntier(r.Individuel[e].ImpotRevenu));
    // The manager's side is his income tax plus the company's tax, each rounded before the
    // addition: 1 000.4 and 500.4 count as 1 500, where rounding their sum would give 1 501.
    const double gerant = static_cast<double>(ArrondiEntier(so.ImpotRevenu)) +
                          static_cast<double>(ArrondiEntier(ImpotSocietes(so)));
    EcritLigneBic(cle, code, e,
                  {Y(a, e), R(individuel, 1, 0), R(so.ImpotRevenu, 1, 0), R(ImpotSocietes(so), 1, 0),
                   R(gerant, 1, 0), R(gerant - individuel, 1, 0)});
  }
}

// The contract's table comes first because its withdrawals feed the last column of the yearly
// comparison. The budgets of each way follow, then their totals, the comparison and the taxes.
void EcritBudgetsBicV(const std::string&, const std::string& cle) {
  const MoteursBic& mo = MoteursBicEnCours();
  const RSimSel& s = EtudeBicV.Etude;
  const bool contrat = ContratPresent(s);
  const int decalage = DecalageAge(s);
  const ResultatsEtudeSel r = SimuleResultatsBicV(EtudeBicV, mo);
  const RSimSelDetail& d = EtudeBicV.Detail;
  const int n = AnneesSimulees(r);

  // Filled with zeros, so a study without a contract, or a year beyond its withdrawals, adds
  // nothing further down.
  std::vector<double> retraits(static_cast<size_t>(n), 0.0);
  if (contrat) {
    // DateSimulation is global. The guard is declared before the date is changed and its scope
    // ends with this block, to keep the study's start date from reaching the rest of the section.
    GardeDateSimulation garde;
    DateSimulation = s.Entete.DateDebut.Get();
    // Computed before the contract, which takes the retirement gap as one of its inputs.
    const RParametresCAV p = CalculeEcartRetraiteBicV(EtudeBicV, mo);
    const ContratSEL c = mo.contrat(r.Societe, p, r.Individuel, EtudeBicV);
    const MoteurVersementsLibres& compte = c.Compte;
    double versements = 0, bruts = 0, nets = 0;
    // The lines count from 1 to the contract's own length, which is independent of the n years of
    // the study.
    for (int k = 1; k <= compte.Duree(); ++k) {
      const RAnneeVersementsLibres& l = compte.Ligne(k);
      std::string epargne;
      FormateTexteEntierAligne(R(l.Epargne, 1, 0), true, 7, 0, epargne);
      // Rates are held as fractions, hence the factor 100: 0.035 prints as 3.50. The net rate
      // keeps four decimals.
      EcritLigneBic(cle, kLigneSel7E, k,
                    {R(l.Annee, 1, 0), std::to_string(decalage + k), R(l.Versement, 1, 0),
                     R(l.TauxFrais * 100.0, 1, 2), R(l.TauxRendement * 100.0, 1, 2),
                     R(l.TauxRendementNet * 100.0, 1, 4), R(l.RetraitBrut, 1, 0),
                     R(l.RetraitNet, 1, 0), epargne});
      versements += l.Versement;
      bruts += l.RetraitBrut;
      nets += l.RetraitNet;
    }
    EcritLigneBic(cle, kLigneSel7F, 1, {m(versements), m(bruts), m(nets), "", ""});
    // The withdrawals are shifted by one: study year e takes entry e + 1, and entry 0 is left
    // aside. The second bound stops the copy when the contract's entries run out before the
    // study's years.
    for (int e = 0; e < n && e + 1 < static_cast<int>(c.RetraitsCouverts.size()); ++e)
      retraits[static_cast<size_t>(e)] = c.RetraitsCouverts[static_cast<size_t>(e + 1)];
  }

  double sommeI = 0, remuneration = 0, dividende = 0, remboursement = 0, sommeS = 0;
  for (int e = 0; e < n; ++e) {
    const RResultatAnnuelEI& b = r.Individuel[e];
    EcritLigneBic(cle, kLigneSel7A, e,
                  {Y(d.Entreprise, e), m(b.Disponible), m(b.ImpotRevenu), m(b.DisponibleNet)});
  }
  for (int e = 0; e < n; ++e) {
    const RResultatAnnuelSociete& so = r.Societe[e];
    EcritLigneBic(cle, kLigneSel7B, e,
                  {Y(d.Entreprise, e), m(so.Remuneration), m(so.Dividendes), m(so.RemboursementCreditVendeur),
                   m(so.ImpotRevenu), m(so.RevenuDisponible)});
    sommeI += r.Individuel[e].DisponibleNet;
    remuneration += so.Remuneration;
    dividende += so.Dividendes;
    remboursement += so.RemboursementCreditVendeur;
    sommeS += so.RevenuDisponible;
  }
  // Summed exactly and rounded once here. EcritBilanBicV totals the same two amounts with the same
  // helper, so a change of rounding must be made in both.
  sommeI = TotalEnEuros(sommeI);
  sommeS = TotalEnEuros(sommeS);
  EcritLigneBic(cle, kLigneSel7D, 1,
                {R(sommeI, 1, 0), A(remuneration, 6, 1), A(dividende, 6, 1),
                 A(remboursement, 6, 1), A(sommeS, 6, 1)});
  // One flag for the whole study: the last column of the comparison is either filled for each year
  // or set to "-1" throughout. When it is filled, a year without a withdrawal repeats the
  // company's figure.
  const bool retraitsComptent =
      std::any_of(retraits.begin(), retraits.end(), [](double w) { return w != 0; });
  double cumul = 0;
  for (int e = 0; e < n; ++e) {
    const double i = r.Individuel[e].DisponibleNet, so = r.Societe[e].RevenuDisponible;
    // The running total builds on the exact gaps, not on the rounded ones printed beside it.
    cumul += so - i;
    EcritLigneBic(cle, kLigneSel7C, e,
                  {Y(d.Entreprise, e), R(i, 1, 0), R(so, 1, 0), R(so - i, 1, 0), m(cumul),
                   retraitsComptent ? R(so + retraits[static_cast<size_t>(e)], 1, 0) : "-1"});
  }
  EcritFiscalitesComparees(cle, kLigneSel7G, d.Entreprise, r);
}

namespace bic_sections {

// Both annexes build their contribution rows here, so their columns line up; the caller supplies
// only the first cell, the year.
std::vector<std::string> CellulesCotisations(std::string premiere, const CotisationsAnnexeBic& c) {
  return {std::move(premiere), m(c.base), c.option ? "Oui" : "Non", m(c.retraiteBase),
          m(c.retraiteCompl), m(c.retraiteSupp), m(c.retraiteTotal), m(c.prevoyance[0]),
          m(c.prevoyance[1]), m(c.prevoyance[2]), m(c.prevoyanceTotal), m(c.maladie),
          m(c.allocations), m(c.total)};
}

// Holds the totals of one way over the study's years. Retirement is totalled by tier; provident
// cover, sickness and family allowances get no total of their own.
struct SommesCotisations {
  double base = 0, retraiteBase = 0, retraiteCompl = 0, retraiteSupp = 0, retraite = 0, total = 0;
  // The exact amounts, rounded once when printed, as the company studies
  // total their social charges.
  void Ajoute(const CotisationsAnnexeBic& c) {
    base += c.base;
    retraiteBase += c.retraiteBase;
    retraiteCompl += c.retraiteCompl;
    retraiteSupp += c.retraiteSupp;
    retraite += c.retraiteTotal;
    total += c.total;
  }
  std::vector<std::string> Cellules() const {
    return {m(base), A(retraiteBase, 7, 1), A(retraiteCompl, 7, 1), A(retraiteSupp, 7, 1),
            A(retraite, 7, 1), A(total, 7, 1)};
  }
};

}  // namespace bic_sections

void EcritAnnexeIndividuelleLignesBic(const std::string& cle, const EnteteEtudeSel& t,
                                      uint8_t optionCharges, const EntreesBic& a,
                                      const ResultatsEtudeSel& r, const MoteursBic& mo) {
  const int n = AnneesSimulees(r);
  for (int e = 0; e < n; ++e) {
    const RResultatAnnuelEI& b = r.Individuel[e];
    // What lowers the taxable result, against what leaves the bank just below. With interest of 1
    // 000, depreciation of 5 000 and 8 000 of loan capital repaid, this sum takes 6 000 and payees
    // 9 000.
    const double fiscales = double(b.ChargesExploitation) + b.CotisationsSociales +
                            b.InteretsEmprunt + b.Amortissements + b.CSGDeductible +
                            b.CotisationsMadelin;
    const double payees = double(b.ChargesExploitation) + b.CotisationsSociales +
                          b.CotisationsMadelin + b.InteretsEmprunt + b.AssuranceEmprunt +
                          b.CSGDeductible + b.CSGNonDeductible + b.RemboursementEmprunt;
    // One row carries the tax account and then the cash account, which is why turnover and several
    // charges appear twice. These rows are numbered from 0, the contribution rows below from 1.
    EcritLigneBic(cle, kLigneSel8A, e,
                  {Y(a, e), m(b.ChiffreAffaires), m(b.ChargesExploitation),
                   m(b.CotisationsSociales), m(b.InteretsEmprunt), m(b.Amortissements),
                   m(b.CSGDeductible), m(b.CotisationsMadelin), m(fiscales), R(b.Resultat, 1, 0),
                   R(b.Majoration, 1, 0), m(b.ImpotRevenu), m(b.ResultatImposable),
                   m(b.ChiffreAffaires), m(b.ChargesExploitation), m(b.CotisationsSociales),
                   m(b.CotisationsMadelin), m(b.InteretsEmprunt), m(b.AssuranceEmprunt),
                   m(b.CSGDeductible), m(b.CSGNonDeductible), m(b.RemboursementEmprunt),
                   m(payees), m(b.Disponible), m(b.ImpotRevenu), m(b.DisponibleNet)});
  }
  SommesCotisations sommes;
  for (int e = 0; e < n; ++e) {
    double b1 = 0, b2 = 0;
    BasesIndividuellesBic(t, r, e, b1, b2);
    // The engine is run again for the detail by scheme, which the simulation's CotisationsSociales
    // holds as a single amount.
    const CotisationsAnnexeBic c =
        CotisationsAnnexeAnneeBic(t, optionCharges, "N", r.Individuel[e].Annee, b1, b2, mo);
    EcritLigneBic(cle, kLigneSel8B, e + 1, CellulesCotisations(Y(a, e), c));
    sommes.Ajoute(c);
  }
  EcritLigneBic(cle, kLigneSel8C, n + 1, sommes.Cellules());
}

void EcritAnnexeIndividuelleBicV(const std::string&, const std::string& cle) {
  const MoteursBic& mo = MoteursBicEnCours();
  const ResultatsEtudeSel r = SimuleResultatsBicV(EtudeBicV, mo);
  EcritAnnexeIndividuelleLignesBic(cle, EtudeBicV.Etude.Entete, EtudeBicV.Etude.OptionCharges,
                                   EtudeBicV.Detail.Entreprise, r, mo);
}

// EcritAnnexeSocieteBicV appends four cells to these, so a cell added here moves them.
std::vector<std::string> CellulesAnnexeSocieteBic(const RResultatAnnuelSociete& so) {
  return {R(so.Annee, 1, 0), m(so.ChiffreAffaires), m(so.ChargesExploitation),
          m(so.CotisationsSociales), m(so.CotisationsMadelin), m(so.InteretsEmprunt),
          m(so.Remuneration), m(so.Amortissements), m(so.CSGDeductible), m(so.TotalCharges),
          m(so.ResultatAvantIS), m(so.ISTauxReduit), m(so.ISTauxNormal), m(so.BeneficeNet),
          m(so.RemboursementEmprunt), m(so.AssuranceEmprunt), m(so.CSGNonDeductible),
          m(so.Decaissements), m(so.RemboursementCreditVendeur), m(so.Tresorerie),
          m(so.ImpotRevenu), m(so.RevenuDisponible)};
}

void EcritCotisationsSocieteBic(const std::string& cle, const EnteteEtudeSel& t,
                                uint8_t optionCharges, const ResultatsEtudeSel& r,
                                const MoteursBic& mo) {
  SommesCotisations sommes;
  for (int e = 0; e < AnneesSimulees(r); ++e) {
    // The manager's base is his pay plus the Madelin contributions of the individual run. It is
    // passed twice, with no lag between years: pay of 40 000 and contributions of 2 000 give 42
    // 000 for both bases.
    const double base = double(r.Societe[e].Remuneration) + r.Individuel[e].CotisationsMadelin;
    const CotisationsAnnexeBic c =
        CotisationsAnnexeAnneeBic(t, optionCharges, "O", r.Societe[e].Annee, base, base, mo);
    EcritLigneBic(cle, kLigneSel9B, e + 1, CellulesCotisations(R(r.Societe[e].Annee, 1, 0), c));
    sommes.Ajoute(c);
  }
  EcritLigneBic(cle, kLigneSel9C, 1, sommes.Cellules());
}

void EcritAnnexeSocieteBicV(const std::string&, const std::string& cle) {
  const MoteursBic& mo = MoteursBicEnCours();
  const ResultatsEtudeSel r = SimuleResultatsBicV(EtudeBicV, mo);
  const RSimSel& s = EtudeBicV.Etude;
  const int n = AnneesSimulees(r);
  for (int e = 0; e < n; ++e) {
    const RResultatAnnuelSociete& so = r.Societe[e];
    std::vector<std::string> c = CellulesAnnexeSocieteBic(so);
    // The return on the reserves of the year before, the rate being a percentage: 10 000 at 3
    // gives 300 a year later. Year 0 has no earlier reserves and gets an empty cell, which keeps
    // the next ones in place.
    c.push_back(e > 0 ? m(r.Societe[e - 1].Reserves * s.TauxReserves.Get() / 100) : "");
    c.push_back(s.InteretsALaSociete != 0 ? m(so.InteretsEmprunt) : "");
    // The working capital need belongs to the start, so it is shown in the first year and left
    // empty afterwards.
    c.push_back(e == 0 ? R(EtudeBicV.Detail.BesoinFondsRoulement.Get(), 1, 0) : "");
    c.push_back(m(so.DeficitReporte));
    EcritLigneBic(cle, kLigneSel9A, e + 1, c);
  }
  EcritCotisationsSocieteBic(cle, s.Entete, s.OptionCharges, r, mo);
}

void EcritBilanBicV(const std::string&, const std::string& cle) {
  const MoteursBic& mo = MoteursBicEnCours();
  const ResultatsEtudeSel r = SimuleResultatsBicV(EtudeBicV, mo);
  const RetraitesBic retraites = CalculeRetraitesBicV(EtudeBicV, mo);
  const RSimSel& s = EtudeBicV.Etude;
  const RSimSelDetail& d = EtudeBicV.Detail;
  const int n = AnneesSimulees(r);
  double gerant = 0, individuel = 0;
  for (int e = 0; e < n; ++e) {
    gerant += r.Societe[e].RevenuDisponible;
    individuel += r.Individuel[e].DisponibleNet;
  }
  // Kept unrounded because the contract's withdrawals are added to it before a single rounding:
  // 100.4 and 50.4 give 151, where starting from the rounded 100 would give 150.
  const double gerantBrut = gerant;
  gerant = TotalEnEuros(gerant);
  individuel = TotalEnEuros(individuel);
  std::vector<std::string> c{m(gerant)};
  // The savings left once the study's years have drawn on the contract, as
  // its own table ends them; the withdrawals of those same years.
  double valeur = d.ValeurContratFinale.Get();
  std::string apresRetraits;
  if (ContratPresent(s)) {
    GardeDateSimulation garde;
    DateSimulation = s.Entete.DateDebut.Get();
    // Built from the same inputs and under the same date as in EcritBudgetsBicV, and its
    // withdrawals are read with the same shift of one; keep the two in step.
    const ContratSEL contrat =
        mo.contrat(r.Societe, CalculeEcartRetraiteBicV(EtudeBicV, mo), r.Individuel, EtudeBicV);
    valeur = EpargneFinEtude(contrat, n);
    double w = 0;
    for (int h = 0; h < n && h + 1 < static_cast<int>(contrat.RetraitsCouverts.size()); ++h)
      w += contrat.RetraitsCouverts[static_cast<size_t>(h + 1)];
    if (d.ContratCompenseManques != 0) apresRetraits = m(TotalEnEuros(w + gerantBrut));
  }
  // Pushed even when empty, since the cells that follow are known by their position alone.
  c.push_back(apresRetraits);
  int marque = 0;
  bool assuranceVie = false;
  for (int i = 1; i <= 9; ++i) {
    if (valeur <= 0) continue;
    const std::string rubrique = s.Rubriques[i - 1].Get();
    // Life insurance wins over capitalisation wherever it stands: with "07002" in place 2 and
    // "07001" in place 5, marque goes from 2 to 5. With "07001" first, a later "07002" changes
    // nothing. No place is marked when valeur is zero or less.
    if (rubrique == "07001") {
      marque = i;
      assuranceVie = true;
    } else if (rubrique == "07002" && marque == 0) {
      marque = i;
    }
  }
  // What the seller had at once and did not put on the contract: his other
  // placements and the cash he kept.
  double autres = DisponibleImmediatBicV();
  if (marque != 0 && valeur > 0) {
    c.push_back(assuranceVie ? "Epargne en compte sur le contrat d'assurance-vie"
                             : "Epargne en compte sur le contrat de capitalisation");
    c.push_back(m(valeur));
    // Takes off what went on the contract: 50 000 available with 30 000 placed there leaves 20
    // 000. marque counts from 1, hence the - 1, and the amount is the one EcritEntete has already
    // capped.
    autres = std::max(0.0, autres - s.MontantsPlacement[marque - 1].Get());
  } else {
    c.push_back("Epargne en compte sur le CAV");
    c.push_back("0");
  }
  // The test on n prevents reading index -1 when no year was simulated.
  const double reserve = n > 0 ? r.Societe[n - 1].Reserves : 0;
  for (const std::string& x :
       {m(autres), m(individuel), m(s.ImpotBenefices.Get()), m(reserve),
        m(TotalRetraitesBic(retraites.Individuel)), m(TotalRetraitesBic(retraites.Societe))})
    c.push_back(x);
  // The company's position at the end: its cash (a shortfall below 0), the
  // vendor credit it still owes the seller and what it owes on its loan.
  c.push_back(m(TotalEnEuros(TresorerieFinaleSociete(r.Societe, n))));
  c.push_back(m(TotalEnEuros(
      CreditVendeurRestant(CalculeFinancementVente(EtudeBicV).CreditVendeur, r.Societe, n))));
  c.push_back(m(TotalEnEuros(CapitalRestantEmpruntSociete(s, n))));
  EcritLigneBic(cle, kLigneSel10A, 0, c);
}

// The reduction is written as a size, which the chapter subtracts, whatever
// sign the scheme gave it.
void EcritRetraitesParRegimeBic(const std::string& cle, const char* code, const char* codeNotes,
                                const RetraitesBic& r) {
  // The order of the labels is that of the indexes in Individuel and Societe, so the two must
  // change together.
  static const char* const libelles[3] = {"Base", "Complémentaire", "Supplémentaire"};
  for (int k = 0; k < 3; ++k) {
    const ResultatRetraite& i = r.Individuel[k];
    const ResultatRetraite& s = r.Societe[k];
    EcritLigneBic(cle, code, k,
                  {libelles[k], R(i.Pension, 1, 2), R(std::fabs(i.Decote), 1, 2),
                   R(i.Surcote, 1, 2), R(s.Pension, 1, 2), R(std::fabs(s.Decote), 1, 2),
                   R(s.Surcote, 1, 2)});
  }
  for (size_t n = 0; n < r.Notes.size(); ++n)
    EcritLigneBic(cle, codeNotes, static_cast<int>(n) + 1, {r.Notes[n]});
}

void EcritRetraiteBicV(const std::string&, const std::string& cle) {
  const MoteursBic& mo = MoteursBicEnCours();
  const RetraitesBic retraites = CalculeRetraitesBicV(EtudeBicV, mo);
  EcritRetraitesParRegimeBic(cle, kLigneSel14A, kLigneSel14E, retraites);
  const double ecart =
      TotalRetraitesBic(retraites.Individuel) - TotalRetraitesBic(retraites.Societe);
  // Without computed pensions, or with a gap of 10 or less, the section ends after the pension
  // rows: 1 200 against 1 195 gives 5 and no compensation. A higher pension on the company's side
  // gives a negative gap and stops here too, as does a NaN, thanks to the negated test.
  if (!retraites.Calculee || !(ecart > 10)) return;

  const RentesCompensationBic rentes = PrepareRentesCompensationBicV(EtudeBicV, ecart, mo);
  // The periodic premium is followed by its total, 2 000 with Annees at 10 giving 20 000. The
  // single payment is its own total, so the same amount fills both cells.
  EcritLigneBic(cle, kLigneSel14D, 1,
                {"Cotisations périodiques à investir", AD(rentes.PrimePeriodique, 7, 1),
                 A(rentes.Annees * double(rentes.PrimePeriodique), 7, 1),
                 "Versement unique à effectuer", A(rentes.PrimeUnique, 7, 1),
                 A(rentes.PrimeUnique, 7, 1), SupprimeBlancs(A(rentes.ValeurPrimeUnique, 7, 2), 3),
                 SupprimeBlancs(A(static_cast<double>(ArrondiEntier(std::fabs(ecart))), 7, 2), 3)});

  const ResultatsEtudeSel r = SimuleResultatsBicV(EtudeBicV, mo);
  // Stores this run's year count in the shared study; the loops below use n, which cannot be
  // negative.
  EtudeBicV.Annees = r.Annees;
  const RSimSel& s = EtudeBicV.Etude;
  const int n = AnneesSimulees(r);
  SommesCotisations bic, sarl;
  for (int e = 0; e < n; ++e) {
    double b1 = 0, b2 = 0;
    // The bases follow the two annexes: lagged by one and two years for the individual business,
    // the year's own pay and Madelin contributions for the company. A change to either annex has
    // to be repeated here, or the tables would disagree.
    BasesIndividuellesBic(s.Entete, r, e, b1, b2);
    const CotisationsAnnexeBic ci =
        CotisationsAnnexeAnneeBic(s.Entete, s.OptionCharges, "N", r.Individuel[e].Annee, b1, b2, mo);
    const double base = double(r.Societe[e].Remuneration) + r.Individuel[e].CotisationsMadelin;
    const CotisationsAnnexeBic cs =
        CotisationsAnnexeAnneeBic(s.Entete, s.OptionCharges, "O", r.Societe[e].Annee, base, base, mo);
    EcritLigneBic(cle, kLigneSel14B, e + 1,
                  {Y(EtudeBicV.Detail.Entreprise, e), m(ci.base), m(ci.retraiteBase), m(ci.retraiteCompl),
                   m(ci.retraiteSupp), m(cs.base), m(cs.retraiteBase), m(cs.retraiteCompl),
                   m(cs.retraiteSupp), m(cs.retraiteTotal)});
    bic.Ajoute(ci);
    sarl.Ajoute(cs);
  }
  // The last cell is the individual total minus the company's, so it is positive when the seller
  // pays less for retirement through the SARL.
  EcritLigneBic(cle, kLigneSel14C, n + 1,
                {A(bic.retraiteBase, 7, 1), A(bic.retraiteCompl, 7, 1), A(bic.retraiteSupp, 7, 1),
                 A(sarl.retraiteBase, 7, 1), A(sarl.retraiteCompl, 7, 1), A(sarl.retraiteSupp, 7, 1),
                 m(bic.retraite), m(sarl.retraite), A(bic.retraite - sarl.retraite, 7, 2)});
}

}  // namespace velmora
