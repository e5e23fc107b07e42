/*
 * Formats the yearly figures of a study that compares carrying on alone with moving into a
 * company, and writes them as print rows under the caller's key. Small cell helpers turn numbers
 * into text, Joint makes one line of them, and EcritLigneInterfa takes that line with a row code
 * and a number. The annex and pension tables need an earlier step: ChargesIndividuelles or
 * ChargesSociete runs the contribution engine year by year, and the Ecrit functions then read the
 * resulting ChargesAnnee lists. Those lists must come from the same AnneesSel as the table,
 * because rows are matched by year index alone.
 */
#include "simulations/business/company_study_rows.h"

#include <cmath>
#include <cstdlib>

#include "calc/finance/aligned_amounts.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/print_jobs/rows/legal_form_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "foundation/text/wording.h"
#include "simulations/business/takeover_common.h"

namespace velmora {
namespace lignes_sel {

namespace {
// Item number that LibelleProfes reads as the label. The item is picked by number and not by name,
// so it has to follow the layout of PROFES.
constexpr int kItemLibelleProfes = 3;
}  // namespace

std::string Montant(double x) { return FormateMontant(x); }
std::string MontantE(double x) { return FormateMontant(x, true); }
// Prints a figure for zero, where Montant leaves the cell empty; the tax comparison and the
// compared cash rows use it for that kind of cell.
std::string Entier(double x) { return SupprimeBlancs(ReelEnChaine(x, 1, 0), 3); }
std::string Dec2(double x) { return SupprimeBlancs(ReelEnChaine(x, 1, 2), 3); }

// FormateMontantAligne delivers its text through the last argument; returning it instead lets the
// totals rows build their cells inside one Joint call.
std::string Aligne(double x, int largeur, int mode) {
  std::string s;
  FormateMontantAligne(true, largeur, mode, x, s);
  return s;
}

std::string AligneDecimales(double x, int largeur, int mode) {
  return CelluleD(x, largeur, mode);
}

std::string Joint(const std::vector<std::string>& cellules, bool virgule) {
  return JointCellules(cellules) + (virgule ? "," : "");
}

// The index i counts from 0 and must have a row in r.Societe. The last cell looks one row back:
// reserves of 50000 at the end of the year before and a rate of 3 give 50000 * 3 / 100 = 1500. The
// first year has no row before it, so its cell stays empty instead of reading index -1.
std::vector<std::string> CellulesAnnexeSociete(const ResultatsEtudeSel& r, int i,
                                               double tauxReserves) {
  const RResultatAnnuelSociete& x = r.Societe[i];
  return {Entier(x.Annee), Montant(x.ChiffreAffaires), Montant(x.ChargesExploitation),
          Montant(x.CotisationsSociales), Montant(x.CotisationsMadelin),
          Montant(x.InteretsEmprunt), Montant(x.Remuneration), Montant(x.Amortissements),
          Montant(x.CSGDeductible), Montant(x.TotalCharges), Montant(x.ResultatAvantIS),
          Montant(x.ISTauxReduit), Montant(x.ISTauxNormal), Montant(x.BeneficeNet),
          Montant(x.RemboursementEmprunt), Montant(x.AssuranceEmprunt),
          Montant(x.CSGNonDeductible), Montant(x.Decaissements),
          Montant(x.RemboursementCreditVendeur), Montant(x.Tresorerie), Montant(x.ImpotRevenu),
          Montant(x.RevenuDisponible),
          // What last year's reserves earned.
          i == 0 ? "" : Montant(r.Societe[i - 1].Reserves * tauxReserves / 100)};
}

std::string Drapeaux(int oui, int non) {
  std::string t;
  // Drapeaux(2, 3) gives "O,O,N,N,N", and two zeros give an empty string. The comma goes in front
  // of each flag but the first, so none trails. Wrapping the flag in std::string makes the + a
  // concatenation, since two plain literals cannot be added.
  for (int k = 0; k < oui + non; ++k) t += (k > 0 ? "," : "") + std::string(k < oui ? "O" : "N");
  return t;
}

std::string LibelleProfes(const std::string& code) {
  if (EstVide(code)) return "";
  // The guard lives until the function returns, so it spans both the search and the reading of the
  // label. The returned text is built before the guard is destroyed. The exact search has to
  // succeed first, because TexteItemHF is given no code and reads whatever record is current.
  SavedBuffer garde("PROFES", "CODPROF");
  if (!LitEnregistrementExact("PROFES", "CODPROF", code)) return "";
  return TexteCelluleInterfa(TexteItemHF("PROFES", kItemLibelleProfes));
}

std::vector<std::string> CellulesParametres(const EnteteEtudeSel& t, bool conventionne,
                                            bool adherent) {
  // Kept as the stored year-month-day text, because it feeds two cells: the full date in its
  // printed form and, further on, the first four characters as the year of the move. The incomes
  // go out oldest first, RevenuN2 before RevenuN1.
  const std::string debut = t.DateDebut.Get();
  return {FormateDateBarre(debut), MontantE(t.RevenuN2.Get()), MontantE(t.RevenuN1.Get()),
          FormateDateBarre(t.DateInstallation.Get()), conventionne ? " Oui" : " Non",
          LibelleProfes(t.CodProf.Get()), Entier(t.ClasseRetraite.Get()),
          Entier(t.ClassePrevoyance.Get()), Entier(t.OptionsCharges[0].Get()),
          Entier(t.OptionsCharges[1].Get()), Entier(t.OptionsCharges[2].Get()),
          SupprimeBlancs(t.ProfessionCharges.Get(), 2), CopyFrom(debut, 1, 4),
          adherent ? "est" : "n'est pas"};
}

namespace {

// Common model record for one way of practising. The two bases are passed as 0 because Charges
// sets them afresh for each year; the mark is "N" for the individual way and "O" for the company.
RChargesSociales RecordAnnexe(const EnteteEtudeSel& t, uint8_t conventionne, const char* marque) {
  RChargesSociales c = ChargesSocialesEtude(t, conventionne, 0, 0);
  c.IndicateurSociete.Set(marque);
  return c;
}

// Runs the contribution engine once per pair of bases. Each year starts from a fresh copy of the
// model, so nothing computed for one year leaks into the next. The list's order is the year order:
// the first pair belongs to the model's own year.
std::vector<ChargesAnnee> Charges(RChargesSociales modele, const std::vector<std::pair<float, float>>& bases,
                                  const MoteursEtudeSel& m) {
  std::vector<ChargesAnnee> res;
  // Read once before the loop; the size of res then serves as the offset. With a first year of
  // 2024, the third pair finds two entries in res and is dated 2026, which is why the push has to
  // stay at the end of the loop.
  const int premiere = modele.Annee.Get();
  for (const auto& [b1, b2] : bases) {
    ChargesAnnee a;
    a.base1 = b1;
    a.base2 = b2;
    a.rec = modele;
    a.rec.RevenuN1.Set(b1);
    a.rec.RevenuN2.Set(b2);
    // Each year's contributions under that year's rates and ceiling, as the
    // yearly results charge them.
    a.rec.Annee.Set(static_cast<int16_t>(premiere + static_cast<int>(res.size())));
    // Bases and year must be set before this call. With no engine installed the total is 0 and the
    // record keeps only its inputs, so the tables still get a row for the year.
    a.total = m.Individuel.ChargesSociales ? m.Individuel.ChargesSociales(a.rec) : 0;
    res.push_back(a);
  }
  return res;
}

// The record's results in the tables' order.
std::vector<std::string> CellulesCharges(const ChargesAnnee& c) {
  // These amounts exist only once Charges has run the engine on the record. The last cell is the
  // engine's returned total, kept beside the record and not inside it. Callers put the year, the
  // base and the agreement in front, so the order here fixes the columns of both annexes.
  const RChargesSociales& r = c.rec;
  return {Montant(r.Retraite.Base.Total.Get()),
          Montant(r.Retraite.Complementaire.Total.Get()),
          Montant(r.Retraite.Supplementaire.Total.Get()),
          Montant(r.Retraite.Total.Get()),
          Montant(r.AutresContributions.Base.Total.Get()),
          Montant(r.AutresContributions.Complementaire.Total.Get()),
          Montant(r.AutresContributions.Supplementaire.Total.Get()),
          Montant(r.Prevoyance.Total.Get()),
          Montant(r.Maladie.Total.Get()),
          Montant(r.AllocationsFamiliales.Total.Get()),
          Montant(c.total)};
}

void EcritTotauxCharges(const std::string& cle, const char* code, int numero,
                        const std::vector<ChargesAnnee>& charges) {
  // The trailing underscore in compl_ is needed: compl is a reserved alternative spelling of the ~
  // operator in C++.
  double bases = 0, base = 0, compl_ = 0, supp = 0, retraite = 0, total = 0;
  // The exact amounts, rounded once when printed: the retirement detail adds
  // the same contributions and prints the same totals.
  for (const ChargesAnnee& c : charges) {
    bases += c.base2;
    base += c.rec.Retraite.Base.Total.Get();
    compl_ += c.rec.Retraite.Complementaire.Total.Get();
    supp += c.rec.Retraite.Supplementaire.Total.Get();
    retraite += c.rec.Retraite.Total.Get();
    total += c.total;
  }
  EcritLigneInterfa(cle, code, numero, 0,
                    Joint({Montant(bases), Aligne(base, 7, 1), Aligne(compl_, 7, 1),
                           Aligne(supp, 7, 1), Aligne(retraite, 7, 1), Aligne(total, 7, 1)}));
}

// What leaves the bank account, as opposed to what is deducted for tax: loan principal, loan
// insurance and the non-deductible CSG count, while depreciation is left out because no money is
// paid for it.
double ChargesPayees(const RResultatAnnuelEI& e) {
  return e.ChargesExploitation + e.CotisationsSociales + e.CotisationsMadelin + e.InteretsEmprunt +
         e.CSGDeductible + e.CSGNonDeductible + e.AssuranceEmprunt + e.RemboursementEmprunt;
}

}  // namespace

// The bases trail the year charged: base1 is the income of the year before and base2 that of two
// years before, each with a Madelin contribution added back. Take RevenuN1 60000, RevenuN2 55000,
// a first-year contribution of 2000 and a first-year result of 70000. Year 0 gets 62000 and 57000,
// year 1 gets 72000 and 62000. From year 2 on, both come from simulated rows. The years before the
// study have no contribution of their own here, so the first year's stands in for them.
std::vector<ChargesAnnee> ChargesIndividuelles(const EnteteEtudeSel& t, uint8_t conventionne,
                                               const AnneesSel& a, const MoteursEtudeSel& m) {
  const auto& ei = a.r.Individuel;
  std::vector<std::pair<float, float>> bases;
  for (int i = 0; i < a.n(); ++i) {
    if (i == 0)
      bases.emplace_back(t.RevenuN1.Get() + ei[0].CotisationsMadelin,
                         t.RevenuN2.Get() + ei[0].CotisationsMadelin);
    else if (i == 1)
      bases.emplace_back(ei[0].Resultat + ei[0].CotisationsMadelin,
                         t.RevenuN1.Get() + ei[0].CotisationsMadelin);
    else
      bases.emplace_back(ei[i - 1].Resultat + ei[i - 1].CotisationsMadelin,
                         ei[i - 2].Resultat + ei[i - 2].CotisationsMadelin);
  }
  return Charges(RecordAnnexe(t, conventionne, "N"), bases, m);
}

// Unlike the individual way, both bases are the same and rest on the current year's pay; only the
// dividends come from the year before. With a capital of 10000, a dividend of 5000 adds 5000 -
// 1000 = 4000 to next year's base, while one of 800 adds nothing because the excess is floored at
// 0. The first year has no earlier dividend to look at.
std::vector<ChargesAnnee> ChargesSociete(const EnteteEtudeSel& t, uint8_t conventionne,
                                         float capital, const AnneesSel& a,
                                         const MoteursEtudeSel& m) {
  const auto& s = a.r.Societe;
  std::vector<std::pair<float, float>> bases;
  for (int i = 0; i < a.n(); ++i) {
    float b = s[i].Remuneration + s[i].CotisationsMadelin;
    // The dividends above a tenth of the capital bear the contributions.
    if (i > 0) b += std::max(0.f, s[i - 1].Dividendes - capital / 10);
    bases.emplace_back(b, b);
  }
  return Charges(RecordAnnexe(t, conventionne, "O"), bases, m);
}

// Writes two blocks under one code, so their numbers must not meet. For five years the table takes
// 1 to 5 and the second block 7 to 11, leaving 6 free between them. The differences are company
// minus individual: a positive charge gap means the company deducts more.
void EcritResultatsFiscaux(const std::string& cle, const AnneesSel& a) {
  const int n = a.n();
  for (int i = 0; i < n; ++i) {
    const auto& e = a.r.Individuel[i];
    const auto& s = a.r.Societe[i];
    EcritLigneInterfa(cle, kLigneSel5, i + 1, 0,
                      Joint({a.annees[i], Montant(s.ChiffreAffaires), Montant(e.TotalCharges),
                             Montant(e.Resultat), Montant(s.TotalCharges),
                             Montant(s.ResultatAvantIS), Montant(s.TotalCharges - e.TotalCharges),
                             Montant(s.ResultatAvantIS - e.Resultat)}));
  }
  for (int i = 0; i < n; ++i) {
    // Only the first year keeps its full label in the second block; later ones keep the last two
    // digits, so "2024", "2025" become "2024", "25".
    const std::string annee = i == 0 ? a.annees[i] : CopyFrom(a.annees[i], 3, 2);
    EcritLigneInterfa(cle, kLigneSel5, n + i + 2, 0,
                      Joint({annee, Dec2(a.r.Individuel[i].Resultat),
                             Dec2(a.r.Societe[i].ResultatAvantIS)}));
  }
}

void EcritTresorerieIndividuelle(const std::string& cle, const AnneesSel& a) {
  for (int i = 0; i < a.n(); ++i) {
    const auto& x = a.r.Individuel[i];
    EcritLigneInterfa(cle, kLigneSel6A, i + 1, 0,
                      Joint({a.annees[i], Montant(x.ChiffreAffaires), Montant(ChargesPayees(x)),
                             Montant(x.Disponible)}));
  }
}

void EcritTresoreriesComparees(const std::string& cle, const AnneesSel& a) {
  double ti = 0, ts = 0;
  for (int i = 0; i < a.n(); ++i) {
    // Flows with flows: the company's balance carries the years before.
    // The gap and the totals are those of the printed euros, as the budgets' are.
    const double e = ConvertitEnReel(Entier(a.r.Individuel[i].Disponible));
    const double s = ConvertitEnReel(Entier(FluxTresorerieSociete(a.r.Societe[i])));
    ti += e;
    ts += s;
    EcritLigneInterfa(cle, kLigneSel6B, i, 0,
                      Joint({a.annees[i], Entier(e), Entier(s), Entier(s - e)}));
  }
  EcritLigneInterfa(cle, kLigneSel6C, a.n(), 0,
                    Joint({Montant(ti), Montant(ts), Montant(ts - ti)}));
}

void EcritComparaisonImpots(const std::string& cle, const char* code, const AnneesSel& a) {
  for (int i = 0; i < a.n(); ++i) {
    const auto& e = a.r.Individuel[i];
    const auto& s = a.r.Societe[i];
    // Corporate tax is split over two rates in the results and shown here as one figure. With
    // 12000 of income tax alone against 5000 of income tax plus 6000 of corporate tax, the last
    // two cells are 11000 and -1000; a negative gap means the company way is taxed less.
    const double is = s.ISTauxReduit + s.ISTauxNormal;
    EcritLigneInterfa(cle, code, i, 0,
                      Joint({a.annees[i], Entier(e.ImpotRevenu), Entier(s.ImpotRevenu), Entier(is),
                             Entier(s.ImpotRevenu + is), Entier(s.ImpotRevenu + is - e.ImpotRevenu)}));
  }
}

// Each yearly row holds two tables side by side, which is why turnover and several charges appear
// twice: first the tax result with its deductible charges, then the cash budget down to the net
// amount left.
void EcritAnnexeIndividuelle(const std::string& cle, const AnneesSel& a,
                             const std::vector<ChargesAnnee>& charges, bool conventionne) {
  for (int i = 0; i < a.n(); ++i) {
    const auto& e = a.r.Individuel[i];
    // Deductible charges: depreciation counts, while loan principal, loan insurance and the
    // non-deductible CSG do not.
    const double fiscales = e.ChargesExploitation + e.CotisationsSociales + e.InteretsEmprunt +
                            e.Amortissements + e.CSGDeductible + e.CotisationsMadelin;
    // Same terms as ChargesPayees, so this budget total and the cash table agree; a charge added
    // to one has to be added to the other.
    const double budget = e.ChargesExploitation + e.CotisationsSociales + e.CotisationsMadelin +
                          e.InteretsEmprunt + e.AssuranceEmprunt + e.CSGDeductible +
                          e.CSGNonDeductible + e.RemboursementEmprunt;
    EcritLigneInterfa(
        cle, kLigneSel8A, i, 0,
        Joint({a.annees[i], Montant(e.ChiffreAffaires), Montant(e.ChargesExploitation),
               Montant(e.CotisationsSociales), Montant(e.InteretsEmprunt), Montant(e.Amortissements),
               Montant(e.CSGDeductible), Montant(e.CotisationsMadelin), Montant(fiscales),
               Entier(e.Resultat), Entier(e.Majoration), Montant(e.ImpotRevenu),
               Montant(e.ResultatImposable), Montant(e.ChiffreAffaires),
               Montant(e.ChargesExploitation), Montant(e.CotisationsSociales),
               Montant(e.CotisationsMadelin), Montant(e.InteretsEmprunt),
               Montant(e.AssuranceEmprunt), Montant(e.CSGDeductible), Montant(e.CSGNonDeductible),
               Montant(e.RemboursementEmprunt), Montant(budget), Montant(e.Disponible),
               Montant(e.ImpotRevenu), Montant(e.DisponibleNet)}));
  }
  // Labels are taken from a.annees by the index of the charge list, so that list may not be longer
  // than the labels. Numbering starts at 1 here and the totals row takes n + 1.
  for (size_t i = 0; i < charges.size(); ++i) {
    std::vector<std::string> c = {a.annees[i], Montant(charges[i].base2),
                                  conventionne ? "Oui" : "Non"};
    // The temporary list lives as long as the loop, so its strings can be moved out instead of
    // copied.
    for (std::string& x : CellulesCharges(charges[i])) c.push_back(std::move(x));
    EcritLigneInterfa(cle, kLigneSel8B, static_cast<int>(i) + 1, 0, Joint(c));
  }
  EcritTotauxCharges(cle, kLigneSel8C, a.n() + 1, charges);
}

void EcritChargesSociete(const std::string& cle, const AnneesSel& a,
                         const std::vector<ChargesAnnee>& charges, bool conventionne) {
  for (size_t i = 0; i < charges.size(); ++i) {
    std::vector<std::string> c = {Entier(a.r.Societe[i].Annee), Montant(charges[i].base2),
                                  conventionne ? "Oui" : "Non"};
    for (std::string& x : CellulesCharges(charges[i])) c.push_back(std::move(x));
    EcritLigneInterfa(cle, kLigneSel9B, static_cast<int>(i) + 1, 0, Joint(c));
  }
  EcritTotauxCharges(cle, kLigneSel9C, 1, charges);
}

// The parameter is a reference to an array of exactly four, so an array of another length does not
// compile. Only the first three entries, the schemes, are added; the fourth stays out of the sum.
double TotalCote(const ResultatRetraite (&cote)[4]) {
  double t = 0;
  for (int k = 0; k < 3; ++k) t += cote[k].Total();
  return t;
}

void EcritRetraite(const std::string& cle, const CodesRetraite& codes, const RetraitesSel& r,
                   const EnteteEtudeSel&, const ParametresPrimesSel& p, const AnneesSel& a,
                   const std::vector<ChargesAnnee>& individuel,
                   const std::vector<ChargesAnnee>& societe) {
  static const char* const kRegimes[] = {"Base", "Complémentaire", "Supplémentaire"};
  // Reductions are printed without their sign, whichever sign the calculation gave them.
  for (int k = 0; k < 3; ++k) {
    const ResultatRetraite& i = r.Individuel[k];
    const ResultatRetraite& s = r.Societe[k];
    EcritLigneInterfa(cle, codes.pensions, k, 0,
                      Joint({kRegimes[k], Dec2(i.Pension), Dec2(std::fabs(i.Decote)),
                             Dec2(i.Surcote), Dec2(s.Pension), Dec2(std::fabs(s.Decote)),
                             Dec2(s.Surcote)}));
  }
  // A message from the pension calculation forces the gap to 0, so the chapter stops after the
  // three scheme rows. Otherwise 18000 against 15000 gives 3000 and goes on, while a gap of
  // exactly 10, or a company pension that is higher, stops here. The negated test also stops on a
  // gap that is not a number.
  const double ecart = r.Message.empty() ? TotalCote(r.Individuel) - TotalCote(r.Societe) : 0;
  if (!(ecart > 10)) return;
  const PrimesRetraiteSel primes = CalculePrimesRetraiteSel(p, ecart);
  std::string sansBlancs = SupprimeBlancs(Aligne(primes.capitalUnique, 7, 2), 0);
  // The regular payments are shown with their sum over the whole term: 1200 over a duration of 15
  // gives 18000, multiplied in double. The single payment fills both of its cells with the same
  // amount.
  EcritLigneInterfa(cle, codes.primes, 1, 0,
                    Joint({"Cotisations périodiques à investir",
                           AligneDecimales(primes.primePeriodique, 7, 1),
                           Aligne(primes.duree * static_cast<double>(primes.primePeriodique), 7, 1),
                           "Versement unique à effectuer", Aligne(primes.primeUnique, 7, 1),
                           Aligne(primes.primeUnique, 7, 1), sansBlancs,
                           SupprimeBlancs(Aligne(std::fabs(ecart), 7, 2), 0)}));
  double ti[4] = {0, 0, 0, 0}, ts[4] = {0, 0, 0, 0};
  // Stops at the shortest of the three lengths, so a short charge list drops years instead of
  // being read past its end.
  for (int i = 0; i < a.n() && i < static_cast<int>(individuel.size()) &&
                  i < static_cast<int>(societe.size());
       ++i) {
    const RChargesSociales& ri = individuel[i].rec;
    const RChargesSociales& rs = societe[i].rec;
    const double vi[4] = {ri.Retraite.Base.Total.Get(), ri.Retraite.Complementaire.Total.Get(),
                          ri.Retraite.Supplementaire.Total.Get(), ri.Retraite.Total.Get()};
    const double vs[4] = {rs.Retraite.Base.Total.Get(), rs.Retraite.Complementaire.Total.Get(),
                          rs.Retraite.Supplementaire.Total.Get(), rs.Retraite.Total.Get()};
    for (int k = 0; k < 4; ++k) {
      ti[k] += vi[k];
      ts[k] += vs[k];
    }
    EcritLigneInterfa(cle, codes.cotisations, i + 1, 0,
                      Joint({a.annees[i], Montant(individuel[i].base2), Montant(vi[0]),
                             Montant(vi[1]), Montant(vi[2]), Montant(societe[i].base2),
                             Montant(vs[0]), Montant(vs[1]), Montant(vs[2]), Montant(vs[3])}));
  }
  // Indices 0 to 2 are the schemes and index 3 the engine's own retirement total. Sums of 1000.4
  // and 900.6 show as 1000 and 901, so the gap is 99, where rounding the exact difference of 99.8
  // would show 100.
  EcritLigneInterfa(cle, codes.totaux, a.n() + 1, 0,
                    Joint({Aligne(ti[0], 7, 1), Aligne(ti[1], 7, 1), Aligne(ti[2], 7, 1),
                           Aligne(ts[0], 7, 1), Aligne(ts[1], 7, 1), Aligne(ts[2], 7, 1),
                           Montant(ti[3]), Montant(ts[3]),
                           // Printed as "individual - company = gap": of the euros beside it.
                           Aligne(std::round(ti[3]) - std::round(ts[3]), 7, 2)}));
}

}  // namespace lignes_sel
}  // namespace velmora
