/*
 * Simulates the same practice twice, carried on alone and run through a company, for a sale or for
 * a contribution of the business. Each simulation copies the study's yearly inputs into empty
 * result rows, adds opening costs and any final payout, and then lets the two result engines
 * complete the rows in place. Inputs therefore have to be in the rows before an engine runs.
 * Afterwards the dividends the company engine settled on are written back into the study, so the
 * caller's object changes. The other functions derive totals, tax options and the sale's financing
 * from the same study records.
 */
#include "simulations/business/company_study_simulation.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "simulations/business/goodwill_transfer_duty.h"
#include "simulations/disposal/business_gain_rules.h"

namespace velmora {

namespace {

// Asking this much in the last year pays out everything distributable.
constexpr float kDividendeToutDistribuer = 2000000;

// The first year's Madelin contribution is added to both past incomes to form the contribution
// bases, while RevenuAnterieur keeps the income as entered: 60000 with 2000 gives a base of 62000
// and a previous income of 60000. Membership is stored as a code, and only 2 counts as a member.
BNC_Entree EntreeIndividuelle(const EnteteEtudeSel& t, int16_t adhesion, uint8_t option,
                              float madelin0) {
  BNC_Entree e;
  e.CodeClient = CopyFrom(t.CodeClient.Get(), 1, 9);
  e.AdherentAGA = adhesion == 2;
  e.DateDebut = t.DateDebut.Get();
  e.RevenuAnterieur = t.RevenuN1.Get();
  e.ChargesSociales =
      ChargesSocialesEtude(t, option, t.RevenuN1.Get() + madelin0, t.RevenuN2.Get() + madelin0);
  return e;
}

// Copies the taxable income of each yearly tax calculation in order, so position e stands for year
// e of the study.
std::vector<double> AutresRevenus(const std::vector<RCalculImpot>& impots) {
  std::vector<double> r;
  for (const RCalculImpot& i : impots) r.push_back(i.RevenuImposable);
  return r;
}

// Fills inputs only; results and contributions are left for the engine. The copy covers the
// study's entry years whatever number is simulated, and stops early if there are fewer rows.
void RemplitLignesIndividuelles(const AnneeEntrepriseSel (&entrees)[kAnneesEtudeSel],
                                std::vector<RResultatAnnuelEI>& lignes) {
  for (int e = 0; e < kAnneesEtudeSel && e < static_cast<int>(lignes.size()); ++e) {
    const AnneeEntrepriseSel& a = entrees[e];
    RResultatAnnuelEI& l = lignes[e];
    l.ChiffreAffaires = a.ChiffreAffaires.Get();
    l.ChargesExploitation = a.ChargesExploitation.Get();
    l.InteretsEmprunt = a.InteretsEmprunt.Get();
    l.AssuranceEmprunt = a.AssuranceEmprunt.Get();
    l.RemboursementEmprunt = a.CapitalRembourse.Get();
    l.Amortissements = a.Amortissements.Get();
    l.CotisationsMadelin = a.CotisationMadelin.Get();
  }
}

// One amount charged to each company year alike. The business tax saved is subtracted, so the sum
// can fall below zero when the saving exceeds the other costs: 500 - 800 + 100 + 0 + 1500 + 200 =
// 1500.
float ChargesAnnuelles(const ChargesAnnuellesSel& c) {
  return c.TaxeVehicules.Get() - c.EconomieTaxeProfessionnelle.Get() + c.TaxeApprentissage.Get() +
         c.ContributionSolidarite.Get() + c.HonorairesJuridiques.Get() + c.AutresFrais.Get();
}

// Company row e from the study's year e; the turnover and the Madelin
// contribution are the practice's.
void RemplitLigneSociete(const AnneeSocieteSel& s, const AnneeEntrepriseSel& a, float chargesAnnuelles,
                         bool creditVendeur, RResultatAnnuelSociete& l) {
  l.ChiffreAffaires = a.ChiffreAffaires.Get();
  // Assigned, not added, so one-off costs of the first year must be put on after this function has
  // run.
  l.ChargesExploitation = s.ChargesExploitation.Get() + chargesAnnuelles;
  l.Remuneration = s.Remuneration.Get();
  l.Amortissements = s.Amortissements.Get();
  l.InteretsEmprunt = s.InteretsEmprunt.Get();
  l.AssuranceEmprunt = s.AssuranceEmprunt.Get();
  l.RemboursementEmprunt = s.CapitalRembourse.Get();
  // Without a seller's credit the field keeps the initial value from LignesVides.
  if (creditVendeur) l.RemboursementCreditVendeur = s.RemboursementCreditVendeur.Get();
  l.Dividendes = s.Dividende.Get();
  l.CotisationsMadelin = a.CotisationMadelin.Get();
}

// The number of rows is fixed and does not follow the number of years, so row 0 can be written
// even when Annees is 0. The contribution study also fills kAnneesEtudeSel rows, so
// kLignesResultatsSel may not be smaller than that. A negative year count becomes 0.
ResultatsEtudeSel LignesVides(int annees) {
  ResultatsEtudeSel r;
  r.Annees = std::clamp(annees, 0, kAnneesMaxEtudeSel);
  r.Individuel.assign(kLignesResultatsSel, {});
  r.Societe.assign(kLignesResultatsSel, {});
  return r;
}

}  // namespace

RChargesSociales ChargesSocialesEtude(const EnteteEtudeSel& t, uint8_t option, float baseN1,
                                      float baseN2) {
  RChargesSociales c;
  // Clears the whole record, result fields included, so whatever is not set below reaches the
  // engine as zero. This holds only while the record stays a plain structure without owning
  // members.
  std::memset(&c, 0, sizeof c);
  c.CodeDossier.Set(t.Dossier.Get());
  c.CodeProfession.Set(t.ProfessionCharges.Get());
  c.CodeRegime.Set(t.CodProf.Get());
  c.Conventionne = option;
  c.RevenuN1.Set(baseN1);
  c.RevenuN2.Set(baseN2);
  // Dates are year-month-day text, so "20240315" gives 2024. This is the year whose rates apply
  // first; the annex tables count on from it.
  c.Annee.Set(static_cast<int16_t>(ConvertitEnEntier(CopyFrom(t.DateDebut.Get(), 1, 4))));
  c.DateDebutActivite.Set(t.DateInstallation.Get());
  c.Retraite.Classe.Set(static_cast<char>(t.ClasseRetraite.Get()));
  c.Prevoyance.Classe.Set(static_cast<char>(t.ClassePrevoyance.Get()));
  c.CodeOption1.Set(static_cast<char>(t.OptionsCharges[0].Get()));
  c.CodeOption2.Set(static_cast<char>(t.OptionsCharges[1].Get()));
  c.CodeOption3.Set(static_cast<char>(t.OptionsCharges[2].Get()));
  return c;
}

// Rounds halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
double TotalEnEuros(double somme) { return std::round(somme); }

// Adds the exact yearly amounts and rounds once at the end. Three years of 100.4 give 301, where
// rounding each year first would give 300.
double CumulDisponible(const ResultatsEtudeSel& r, bool societe) {
  double t = 0;
  for (int e = 0; e < r.Annees; ++e)
    t += societe ? r.Societe[e].RevenuDisponible : r.Individuel[e].DisponibleNet;
  return TotalEnEuros(t);
}

// The reserves are a running balance, so the last simulated year holds the final figure; with no
// year there is no row to read and the answer is 0.
double ReservesFinales(const ResultatsEtudeSel& r) {
  return r.Annees > 0 ? r.Societe[r.Annees - 1].Reserves : 0;
}

// Compares text, which orders dates correctly because year, month and day have fixed widths. An
// empty date sorts first and so leaves the option closed.
bool ImpositionImmediateOuverte(const RSimSelApport& s) {
  return s.Entete.DateDebut.Get() >= "19950101";
}

bool ImpositionImmediateRetenue(const RSimSelApport& s) {
  return s.ImpositionImmediateLT != 0 && ImpositionImmediateOuverte(s);
}

// The second message is reached only when the option was asked for but the date rules it out,
// since the first test has already taken the accepted case.
std::string OptionImpositionImmediate(const RSimSelApport& s) {
  if (ImpositionImmediateRetenue(s)) return "L'apporteur a choisi cette option.";
  if (s.ImpositionImmediateLT != 0)
    return "L'option n'est ouverte qu'aux apports réalisés depuis le 1er janvier 1995.";
  return "L'imposition immédiate n'a pas été retenue.";
}

MoteursEtudeSel MoteursEtudeSelStandard() {
  return {MoteursResultatsEIStandard(), MoteursResultatsSocieteStandard()};
}

// Used both for the financing need and for the first year's charges, so the two figures cannot
// drift apart.
float DroitsEnregistrementVente(const RSimSel& s) {
  return static_cast<float>(GoodwillTransferDuty(s.Entete.DateDebut.Get(), s.PrixTotal.Get()));
}

// Returns a share and not a percentage: a rate of 50 gives 0.5. Any condition that fails gives 0,
// meaning no exemption.
double PartExonereePlusValueVente(const RSimSel& s, const RSimSelDetail& d, RegimeEtudeSel regime) {
  const std::string debut = s.Entete.DateDebut.Get();
  if (debut < "20060101") return 0;
  // Five whole years of activity at the move: the fifth anniversary reached.
  const std::string installation = s.Entete.DateInstallation.Get();
  const int anneeInstallation = ConvertitEnEntier(CopyFrom(installation, 1, 4));
  // An installation date without a usable year gives no seniority, hence no exemption.
  if (anneeInstallation <= 0) return 0;
  // Moves the year and keeps month and day. An installation on "20190601" gives "20240601": a move
  // on that very day qualifies, one on "20240531" does not. The four-digit width keeps the text
  // comparison valid.
  const std::string cinqAns = FormateEntier(anneeInstallation + static_cast<int>(kAnneesActiviteExoneration), 4) +
                              CopyFrom(installation, 5, 4);
  if (debut < cinqAns) return 0;
  const SeuilsExoneration seuils = regime == RegimeEtudeSel::Liberal
                                       ? SeuilsExonerationServices()
                                       : SeuilsExonerationVentes();
  // The rate depends on the turnover of the first study year, measured against the service limits
  // for a liberal practice and the sales limits otherwise.
  return TauxExonerationSeuils(seuils, d.Entreprise[0].ChiffreAffaires.Get()) / 100;
}

FinancementVenteSel CalculeFinancementVente(const EtudeVenteSel& etude) {
  const RSimSel& s = etude.Etude;
  FinancementVenteSel f;
  f.Prix = s.PrixTotal.Get();
  f.Droits = DroitsEnregistrementVente(s);
  f.Frais = s.FraisSociete.Get();
  f.Bfr = etude.Detail.BesoinFondsRoulement.Get();
  f.Capital = s.CapitalSocial.Get();
  f.Emprunt = s.CapitalEmprunte.Get();
  // Duty, costs and working capital are served first, and only the remainder pays the price. With
  // a price of 100000, needs of 15000, a capital of 20000 and a loan of 80000, 85000 is available
  // and paid, and the seller's credit is 15000. With only 10000 raised, Disponible is -5000:
  // nothing is paid, the credit is the full 100000, AFinancer is 5000 and Manque 105000.
  f.Besoins = f.Droits + f.Frais + f.Bfr;
  f.Disponible = f.Capital + f.Emprunt - f.Besoins;
  f.Manque = std::max(0.0, f.Prix - f.Disponible);
  // The clamp needs a price of at least 0, since its lower bound may not exceed the upper one.
  f.Paye = std::clamp(f.Disponible, 0.0, f.Prix);
  f.CreditVendeur = f.Prix - f.Paye;
  f.AFinancer = std::max(0.0, -f.Disponible);
  f.Excedent = std::max(0.0, f.Disponible - f.Prix);
  return f;
}

// The study is taken by non-const reference because the run stores its outcome there. Running it
// again starts from the dividends written back, not from those first entered.
ResultatsEtudeSel SimuleResultatsSelVente(EtudeVenteSel& etude, const MoteursEtudeSel& moteurs,
                                          RegimeEtudeSel regime) {
  const bool liberal = regime == RegimeEtudeSel::Liberal;
  const RSimSel& s = etude.Etude;
  RSimSelDetail& d = etude.Detail;
  const EnteteEtudeSel& t = s.Entete;
  ResultatsEtudeSel r = LignesVides(etude.Annees);
  const int n = r.Annees;

  BNC_Entree individuel = EntreeIndividuelle(t, s.AdhesionCGA.Get(), s.OptionCharges,
                                             d.Entreprise[0].CotisationMadelin.Get());
  individuel.AutresRevenusFoyer = AutresRevenus(etude.ImpotsAnnuels);
  RemplitLignesIndividuelles(d.Entreprise, r.Individuel);
  CalculeResultatsEI(individuel, n, r.Individuel, moteurs.Individuel);

  SEL_Entree societe;
  societe.CodeClient = individuel.CodeClient;
  societe.DateDebut = t.DateDebut.Get();
  societe.ChargesSociales = individuel.ChargesSociales;
  // A liberal company keeps the practice's past incomes as opening bases. Otherwise both bases are
  // the first year's pay plus the Madelin contribution.
  if (!liberal) {
    const float base0 =
        d.AnneeSociete(0)->Remuneration.Get() + d.Entreprise[0].CotisationMadelin.Get();
    societe.ChargesSociales.RevenuN1.Set(base0);
    societe.ChargesSociales.RevenuN2.Set(base0);
  }
  // The credit is whatever the price leaves unpaid after capital and loan, so it is worked out
  // here and not read from the study.
  societe.CreditVendeur = static_cast<float>(CalculeFinancementVente(etude).CreditVendeur);
  societe.TauxPlacementTresorerie = s.TauxReserves.Get();
  societe.InteretsDeductibles = s.InteretsALaSociete != 0;
  societe.CapitalSocial = s.CapitalSocial.Get();
  societe.ApportTresorerie = d.BesoinFondsRoulement.Get();
  societe.ExerciceLiberal = liberal;
  const float x = ChargesAnnuelles(d.Charges);
  for (int e = 0; e < n; ++e)
    RemplitLigneSociete(*d.AnneeSociete(e), d.Entreprise[e], x, true, r.Societe[e]);
  if (n > 0) {
    // Set-up costs and transfer duty weigh on the first year only. They are added after the rows
    // are filled, as the filling would overwrite them, and before the engine runs, so that they
    // lower that year's result.
    r.Societe[0].ChargesExploitation += s.FraisSociete.Get() + DroitsEnregistrementVente(s);
    if (d.DistribueReserveFinale != 0) r.Societe[n - 1].Dividendes = kDividendeToutDistribuer;
  }
  CalculeResultatsSociete(societe, n, r.Societe, etude.ImpotsAnnuels, moteurs.Societe);
  // Replaces the requested amounts with those the engine arrived at, including the placeholder
  // dividend of a full final payout. Years beyond n keep their entries.
  for (int e = 0; e < n; ++e) {
    AnneeSocieteSel& a = *d.AnneeSociete(e);
    a.RemboursementCreditVendeur.Set(r.Societe[e].RemboursementCreditVendeur);
    a.Dividende.Set(r.Societe[e].Dividendes);
  }
  r.Avertissement = societe.Messages;
  return r;
}

ResultatsEtudeSel SimuleResultatsSelApport(EtudeApportSel& etude, const MoteursEtudeSel& moteurs,
                                           RegimeEtudeSel regime) {
  RSimSelApport& s = etude.Etude;
  const EnteteEtudeSel& t = s.Entete;
  ResultatsEtudeSel r = LignesVides(etude.Annees);
  const int n = r.Annees;
  const float madelin0 = s.Entreprise[0].CotisationMadelin.Get();

  BNC_Entree individuel = EntreeIndividuelle(t, s.AdhesionCGA.Get(), s.OptionCharges, madelin0);
  individuel.AutresRevenusFoyer = AutresRevenus(etude.ImpotsAnnuels);
  RemplitLignesIndividuelles(s.Entreprise, r.Individuel);
  CalculeResultatsEI(individuel, n, r.Individuel, moteurs.Individuel);

  // The depreciable items' gains join the company's result by fifths: the
  // short-term ones (30, 33, 34) and, unless taxed at once, the long-term
  // ones (40, 41). The non-depreciable items' wait for the shares' sale in
  // the contributor's hands (29, 31, 32, 38, 39: never in the company).
  const auto element = [&s](int k) { return s.Elements[k].Get(); };
  // Pay plus Madelin contribution of the first year serves as both opening bases here, whatever
  // the regime; the sale makes that depend on it.
  const float base0 = s.AnneeSociete(0)->Remuneration.Get() + madelin0;
  SEL_Entree societe;
  societe.CodeClient = individuel.CodeClient;
  societe.DateDebut = t.DateDebut.Get();
  societe.ChargesSociales = ChargesSocialesEtude(t, s.OptionCharges, base0, base0);
  societe.TauxPlacementTresorerie = s.TauxReserves.Get();
  societe.CapitalSocial = s.ValeurEconomique.Get();
  societe.InteretsDeductibles = true;
  // If 30, 33 and 34 add up to 6000 and 40 and 41 to 20000, deferral spreads 26000. With immediate
  // taxation only 6000 is spread, and a sum of 4000 in 54 and 55 leaves 16000 taxable at once. The
  // test on Report151Octies comes last because it cancels both amounts.
  societe.PlusValueAReintegrer = element(30) + element(33) + element(34);
  if (!ImpositionImmediateRetenue(s))
    societe.PlusValueAReintegrer += element(40) + element(41);
  else
    societe.PlusValueTaxable = element(40) + element(41) - element(54) - element(55);
  societe.ExerciceLiberal = regime == RegimeEtudeSel::Liberal;
  // The contributed items enter the company's result only under the
  // deferral regime (CGI art. 151 octies); otherwise their gains were taxed
  // in the contributor's last year.
  if (s.Report151Octies.Get() != "1") societe.PlusValueAReintegrer = societe.PlusValueTaxable = 0;
  const float x = ChargesAnnuelles(s.Charges);
  // Fills the entry years even beyond n; the engine is told n and those extra rows carry inputs
  // only. The false leaves out a seller's credit, as a contribution is paid in shares.
  for (int e = 0; e < kAnneesEtudeSel; ++e)
    RemplitLigneSociete(*s.AnneeSociete(e), s.Entreprise[e], x, false, r.Societe[e]);
  r.Societe[0].ChargesExploitation += s.FraisConstitution.Get();
  if (n > 0 && s.DistribueReserveFinale != 0) r.Societe[n - 1].Dividendes = kDividendeToutDistribuer;
  CalculeResultatsSociete(societe, n, r.Societe, etude.ImpotsAnnuels, moteurs.Societe);
  // Only the dividends go back into the study, since this way has no seller's credit to update.
  for (int e = 0; e < n; ++e) s.AnneeSociete(e)->Dividende.Set(r.Societe[e].Dividendes);
  r.Avertissement = societe.Messages;
  return r;
}

}  // namespace velmora
