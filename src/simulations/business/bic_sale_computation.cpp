/*
 * Derives the figures the print sections need from the two current studies, which are held here as
 * globals. The sale's loan schedule is cut into yearly amounts stored in the study itself. The
 * simulation gives yearly results, which the pension functions pass with the study's heading to
 * the engine held in MoteursBic. The gap between the two ways' pensions is an amount the annuity
 * function can then price as periodic premiums or a single one. The last helpers only turn numbers
 * and dates into text.
 */
#include "simulations/business/bic_sale_computation.h"

#include <cmath>
#include <cstdlib>

#include "calc/finance/aligned_amounts.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "foundation/text/wording.h"
#include "simulations/business/company_study_pensions.h"
#include "simulations/business/takeover_common.h"

namespace velmora {

EtudeVenteSel EtudeBicV;
EtudeApportSel EtudeBic;

void ReinitialiseEtudesBic() {
  EtudeBicV = EtudeVenteSel{};
  EtudeBic = EtudeApportSel{};
}

namespace {

// Dates are AAAAMMJJ text and positions count from 1, so "20240315" gives 2024.
int Annee(const std::string& date) { return ConvertitEnEntier(CopyFrom(date, 1, 4)); }

}  // namespace

// Steps 2 to 6 open step + 2 chapters: step 4 gives six O and ten N. A step below 2, zero or
// negative included, falls to the default with two open.
std::string DrapeauxEtapeBicV(int etape) {
  switch (etape) {
    case 2: return "O,O,O,O,N,N,N,N,N,N,N,N,N,N,N,N";
    case 3: return "O,O,O,O,O,N,N,N,N,N,N,N,N,N,N,N";
    case 4: return "O,O,O,O,O,O,N,N,N,N,N,N,N,N,N,N";
    case 5: return "O,O,O,O,O,O,O,N,N,N,N,N,N,N,N,N";
    case 6: return "O,O,O,O,O,O,O,O,N,N,N,N,N,N,N,N";
    default:
      return etape > 6 ? "O,O,O,O,O,O,O,O,O,O,O,O,O,O" : "O,O,N,N,N,N,N,N,N,N,N,N,N,N,N,N";
  }
}

// Steps 2 to 6 open step + 1 chapters, one fewer than in the sale study: step 4 gives five O. No N
// is added, so the caller must supply them.
std::string DrapeauxEtapeBic(int etape) {
  if (etape > 6) return "O,O,O,O,O,O,O,O,O,O,O,O,O,O";
  std::string d = "O,O";
  for (int k = 2; k <= etape; ++k) d += ",O";
  return d;
}

std::string DrapeauContratBicV(const RSimSel& s) {
  if (s.Entete.Etape.Get() <= 7) return "True";
  for (const auto& r : s.Rubriques) {
    const std::string rubrique = r.Get();
    if (EstVide(rubrique)) break;
    if (rubrique == "07001" || rubrique == "07002") return "False";
  }
  return "True";
}

LoanTerms EmpruntSarlBicV(const RSimSel& s) {
  return EmpruntReprise(s.CapitalEmprunte.Get(), s.TauxEmprunt.Get(), s.TauxAssuranceEmprunt.Get(),
                        s.NombreEcheances.Get(), s.DateEmprunt.Get(),
                        CodePeriodiciteReprise(s.Periodicite.Get()));
}

std::string AnniversaireEmpruntBicV(const std::string& dateEmprunt, int annee) {
  return AnniversaireReprise(dateEmprunt, annee);
}

void CalculeEmpruntSarlBicV(EtudeVenteSel& etude) {
  const RSimSel& s = etude.Etude;
  const int n = std::max(etude.Annees, 0);
  const LoanTerms emprunt = EmpruntSarlBicV(s);
  const std::string date = s.DateEmprunt.Get();
  const int debut = Annee(s.Entete.DateDebut.Get());
  BlocEcheancierReprise bloc;
  const auto position = [&](int e) {
    return CalculeEcheancier(emprunt, AnniversaireEmpruntBicV(date, debut + e));
  };
  PositionEmprunt avant = position(0);

  // A monthly loan's first year: the instalments dated in the study's first
  // calendar year (instalment k falls k - 1 months after the subscription).
  double interetsPremiere = 0, assurancePremiere = 0, capitalPremiere = 0;
  const bool mensuel = s.Periodicite.Get() == 1;
  if (mensuel) {
    const int mois = ConvertitEnEntier(CopyFrom(date, 5, 2));
    const int anneeEmprunt = Annee(date);
    for (int k = 1; k <= s.NombreEcheances.Get() && k <= DerniereLigneAmortissement; ++k) {
      // Counts months from January of the loan's year, so m / 12 is the number of year ends
      // crossed. For a November 2023 loan and a 2024 study, k = 3 gives m = 12, hence 2024, and
      // instalments 3 to 14 are kept.
      const int m = mois - 1 + (k - 1);
      if (anneeEmprunt + m / 12 != debut) continue;
      const LigneAmortissement& l = (*TableauAmortissement)[static_cast<size_t>(k)];
      interetsPremiere += l.Interets;
      assurancePremiere += l.Assurance;
      capitalPremiere += l.Capital;
    }
  }
  // Runs two years past the study's last, within the array: a count of 5 fills e = 0 to 6.
  for (int e = 0; e <= n + 1 && e < kAnneesEtudeSel; ++e) {
    const PositionEmprunt apres = position(e + 1);
    // Positions hold totals since the loan began, so a year is a difference: interest paid going
    // from 1200 to 2100 gives 900. Capital is subtracted the other way round because the balance
    // falls.
    double interets = apres.InteretsPayes - avant.InteretsPayes;
    double assurance = apres.AssurancePayee - avant.AssurancePayee;
    double capital = avant.CapitalRestant - apres.CapitalRestant;
    if (e == 0 && mensuel) {
      interets = interetsPremiere;
      assurance = assurancePremiere;
      capital = capitalPremiere;
    }
    AnneeSocieteSel& a = *etude.Detail.AnneeSociete(e);
    a.InteretsEmprunt.Set(static_cast<float>(interets));
    a.AssuranceEmprunt.Set(static_cast<float>(assurance));
    // The capital repaid comes from the same schedule as the interest, not
    // from the whole euros the study stored.
    a.CapitalRembourse.Set(static_cast<float>(capital));
    // Moves on even when year 0 took its monthly figures, so year 1 runs from the first
    // anniversary to the second.
    avant = apres;
  }
}

double TotalRetraitesBic(const ResultatRetraite (&cote)[3]) {
  double t = 0;
  for (const ResultatRetraite& r : cote) t += r.Total();
  return t;
}

ResultatsEtudeSel SimuleResultatsBicV(EtudeVenteSel& etude, const MoteursBic& m) {
  return SimuleResultatsSelVente(etude, m.etude, RegimeEtudeSel::Commercant);
}

ResultatsEtudeSel SimuleResultatsBic(EtudeApportSel& etude, const MoteursBic& m) {
  return SimuleResultatsSelApport(etude, m.etude, RegimeEtudeSel::Commercant);
}

// Taken by value because the simulation writes into the study it receives. It runs first, as the
// engine needs its results.
RetraitesBic CalculeRetraitesBicV(EtudeVenteSel etude, const MoteursBic& m) {
  const ResultatsEtudeSel r = SimuleResultatsBicV(etude, m);
  return m.retraites(etude.Etude.Entete, r);
}

RetraitesBic CalculeRetraitesBic(EtudeApportSel etude, const MoteursBic& m) {
  const ResultatsEtudeSel r = SimuleResultatsBic(etude, m);
  return m.retraites(etude.Etude.Entete, r);
}

RParametresCAV CalculeEcartRetraiteBicV(const EtudeVenteSel& etude, const MoteursBic& m,
                                        int16_t anneeRetraite) {
  RParametresCAV p;
  const RetraitesBic r = CalculeRetraitesBicV(etude, m);
  // Positive when the company way pays less: 18000 against 15000 gives 3000. A better pension
  // there gives a negative figure.
  if (r.Calculee)
    p.PerteRetraite = static_cast<float>(TotalRetraitesBic(r.Individuel) - TotalRetraitesBic(r.Societe));
  p.AnneeRetraite = anneeRetraite;
  return p;
}

RentesCompensationBic CalculeRentesCompensationBicV(const EtudeVenteSel& etude, double ecart,
                                                    const FoyerRentesBic& foyer,
                                                    const MoteursBic& m) {
  RentesCompensationBic res;
  const RSimSel& s = etude.Etude;
  const RSimSelDetail& d = etude.Detail;
  const std::string client = CopyFrom(s.Entete.CodeClient.Get(), 1, 9);
  const std::string& naissance = foyer.naissance;
  // Keeps the birth month and day: born 19700512 and retiring at 62 gives 20320512.
  const std::string retraite =
      FormateEntier(Annee(naissance) + foyer.ageRetraite, 4) + CopyFrom(naissance, 5, 4);
  // One year is added to the whole years: 100 months give 8 + 1 = 9.
  res.Annees = CalculeNbMois(s.Entete.DateDebut.Get(), retraite, 0) / 12 + 1;
  // Both rates must be entered, as one alone falls back to 2 % and 4 % for the pair. Entered rates
  // are percentages, hence the division by 100 below.
  const bool tauxSaisis = d.TauxFraisRente.Get() > 0 && d.RendementRente.Get() > 0;
  const ContexteProduit& contexte = foyer.contexte;
  const bool reversion = foyer.reversion;
  const auto produit = [&](const VarianteRenteViagere& v) {
    RSimRenteViagere r{};
    r.Type.Set(v.type);
    r.Dossier.Set(client);
    r.ModeCalcul = 2;
    r.Duree.Set(static_cast<int16_t>(std::max(res.Annees, 0)));
    // The sign of the gap is dropped, so a pension gained is priced like one lost; the caller must
    // look at the sign itself.
    r.Rente.Set(static_cast<float>(std::fabs(ecart)));
    r.CodeReversion.Set(reversion ? 2 : 1);
    r.TauxFrais.Set(tauxSaisis ? d.TauxFraisRente.Get() / 100 : 0.02f);
    r.TauxRendement.Set(tauxSaisis ? d.RendementRente.Get() / 100 : 0.04f);
    r.CadrePEP.Set("N");
    r.CalculTauxMarginal.Set("N");
    r.UnitesDeCompte.Set("N");
    r.CodeTauxTechnique = 1;
    // Prime is not set above: it comes out of these calls, and the premium is worked out before
    // the table that is built on the same record.
    CalculePrimePourRenteViagere(v, r, contexte, m.coef);
    const TableAnnuelleProduit t = CalculeRenteViagere(v, r, contexte, m.coef);
    return std::make_pair(r, t);
  };
  const auto pp = produit(kRenteViagerePP);
  res.PrimePeriodique = pp.first.Prime.Get();
  const auto pu = produit(kRenteViagerePU);
  res.PrimeUnique = pu.first.Prime.Get();
  // Reads the last year's row; an empty table leaves the value at 0.
  if (!pu.second.empty()) res.ValeurPrimeUnique = pu.second.back().c[2];
  return res;
}

namespace cellules_bic {
std::string M(double x) { return FormateMontant(x, true); }
std::string m(double x) { return FormateMontant(x, false); }
std::string R(double x, int largeur, int decimales) { return ReelEnChaine(x, largeur, decimales); }
std::string A(double x, int largeur, int mode) {
  std::string r;
  FormateMontantAligne(true, largeur, mode, x, r);
  return r;
}
std::string AD(double x, int largeur, int mode) {
  std::string r;
  FormateMontantAligneDecimales(true, largeur, mode, x, r);
  return r;
}
std::string D(const std::string& date) { return FormateDateSeparateur(date, "/"); }
// Decimals are dropped before grouping, so the separators go into a whole number.
std::string S(double x) { return SepareMilliers(ReelEnChaine(x, 1, 0)); }
}  // namespace cellules_bic

}  // namespace velmora
