#include "simulations/business/company_results.h"

#include <algorithm>
#include <cmath>

#include "calc/finance/corporate_tax.h"
#include "calc/finance/flat_company_tax.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/income_tax_amounts.h"
#include "foundation/settings/rates.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "foundation/text/wording.h"
#include "simulations/business/social_charges.h"
#include "simulations/business/social_charges_rates.h"

namespace velmora {

int PremiereAnneeDividendesActivite(bool exerciceLiberal) {
  // Social-security finance laws for 2009 (art. 22) and for 2013 (art. 11).
  return exerciceLiberal ? 2009 : 2013;
}

MoteursResultatsSociete MoteursResultatsSocieteStandard() {
  const MoteursResultatsEI ei = MoteursResultatsEIStandard();
  MoteursResultatsSociete m;
  m.ChargesSociales = ei.ChargesSociales;
  m.Taux = ei.Taux;
  m.ImpotBrut = [](const std::string& foyer, int annee, const RCalculImpot& foyerAnnee,
                   double revenuImposable) {
    CalculImpot = foyerAnnee;
    CalculImpot.RevenuImposable = revenuImposable;
    CalculeImpotBrutIR(foyer, std::to_string(annee + 1));
    return CalculImpot.DroitsSimples;
  };
  m.TauxCapital = {DonneTauxCSGCapitalCourant(NatureRevenuCapital::PlusValuesProfessionnelles),
                   DonneTauxCRDSCourant(), DonneTauxPrelevementSolidariteCourant()};
  m.TauxCapitalDividendes = [](int annee) {
    return DonneTauxPrelevementsSociauxCapital(annee, NatureRevenuCapital::Dividendes);
  };
  m.TauxForfaitaireIR = DonneTauxForfaitaireIRCourant();
  m.TauxPlusValue = TauxImpositionPlusValueAnnee;
  m.TauxPFU = [](int annee) { return double(DonneTauxPFU(FormateEntier(annee, 4))); };
  m.PlafondDeduction10 = MontantIR(montants_ir::PlafondAbattementSalaires);
  m.OptionFiscale = OptionFiscale == kOptionBareme ? kOptionBareme : kOptionForfaitaire;
  return m;
}

double TauxImpositionPlusValueAnnee(int annee) {
  const std::string a = FormateEntier(annee, 4);
  return static_cast<double>(DonneTauxForfaitaireIR(a)) +
         DonneTauxPrelevementsSociauxCapital(a, NatureRevenuCapital::PlusValuesProfessionnelles);
}

double TauxPlusValueSociete(const MoteursResultatsSociete& m, int annee) {
  return m.TauxPlusValue ? m.TauxPlusValue(annee) : m.TauxForfaitaireIR + m.TauxCapital.Total();
}

double FluxTresorerieSociete(const RResultatAnnuelSociete& l) {
  return double(l.Tresorerie) + l.DeficitReporte;
}

double TresorerieFinaleSociete(const std::vector<RResultatAnnuelSociete>& lignes, int annees) {
  double tresorerie = 0;
  for (int i = 0; i < annees && i < static_cast<int>(lignes.size()); ++i)
    tresorerie += FluxTresorerieSociete(lignes[i]) - lignes[i].Dividendes;
  return tresorerie;
}

double CreditVendeurRestant(double credit, const std::vector<RResultatAnnuelSociete>& lignes,
                            int annees) {
  double restant = std::max(0.0, credit);
  for (int i = 0; i < annees && i < static_cast<int>(lignes.size()); ++i)
    restant -= lignes[i].RemboursementCreditVendeur;
  return std::max(0.0, restant);
}

int CalculeResultatsSociete(SEL_Entree& entree, int annees,
                            std::vector<RResultatAnnuelSociete>& lignes,
                            const std::vector<RCalculImpot>& impotsFoyer,
                            const MoteursResultatsSociete& moteurs) {
  const int capacite = static_cast<int>(lignes.size());
  const int n = std::clamp(annees, 0, capacite);
  if (n == 0) return 0;
  const int debut = ConvertitEnEntier(CopyFrom(entree.DateDebut, 1, 4));
  const std::string foyer = CopyFrom(entree.CodeClient, 1, 8) + "1";
  const int premiereAnneeRegle = PremiereAnneeDividendesActivite(entree.ExerciceLiberal);
  const double seuilDividendes = 0.1 * entree.CapitalSocial;
  const TauxActivite& t = moteurs.Taux;
  RChargesSociales& charges = entree.ChargesSociales;

  if (entree.CreditVendeur < 0) entree.CreditVendeur = 0;
  float creditRestant = entree.CreditVendeur;
  float reservesPrecedentes = 0;
  float tresorerieInitiale = entree.ApportTresorerie;
  double deficitsReportes = 0;

  for (int i = 0; i < n; ++i) {
    RResultatAnnuelSociete& l = lignes[i];
    l.Annee = static_cast<int16_t>(debut + i);
    const std::string annee = FormateEntier(l.Annee, 4);

    l.IFA = static_cast<float>(ArrondiEntier(ImpositionForfaitaireAnnuelle(
        static_cast<double>(ArrondiEntier(l.ChiffreAffaires)), l.Annee)));
    l.ChargesExploitation += l.IFA;

    // Last year's dividends above 10 % of the capital join the manager's
    // contribution base; under the law that makes them earned income they
    // bear the CSG and CRDS of earned income instead of the levies on capital.
    double excedent = 0;
    bool excedentActivite = false;
    if (i >= 1) {
      excedent = std::max(0.0, lignes[i - 1].Dividendes - seuilDividendes);
      excedentActivite = lignes[i - 1].Annee >= premiereAnneeRegle;
    }
    const double baseCotisations = double(l.Remuneration) + l.CotisationsMadelin + excedent;
    charges.RevenuN1.Set(static_cast<float>(baseCotisations));
    charges.RevenuN2.Set(static_cast<float>(baseCotisations));
    charges.Annee.Set(l.Annee);
    charges.IndicateurSociete.Set("O");
    l.CotisationsSociales = static_cast<float>(moteurs.ChargesSociales(charges));
    l.CotisationsComplementaire =
        static_cast<float>(charges.Retraite.Complementaire.Total.Get());

    const double baseCSG = AssietteCSGIndependants(
        charges,
        double(l.Remuneration) + l.CotisationsMadelin + (excedentActivite ? excedent : 0.0),
        l.CotisationsSociales);
    l.CSGDeductible = static_cast<float>(t.CSGDeductible * baseCSG);
    l.CSGNonDeductible = static_cast<float>((t.CSG - t.CSGDeductible + t.CRDS) * baseCSG);

    l.QuotePartPlusValue = i < 5 ? entree.PlusValueAReintegrer / 5 : 0.f;
    l.TotalCharges = l.Remuneration + l.CotisationsSociales + l.ChargesExploitation +
                     l.InteretsEmprunt + l.CotisationsMadelin + l.Amortissements +
                     l.CSGDeductible + l.CSGNonDeductible;
    if (!entree.InteretsDeductibles) l.TotalCharges -= l.InteretsEmprunt;

    const float produitsFinanciers =
        static_cast<float>(reservesPrecedentes * entree.TauxPlacementTresorerie / 100);
    l.ResultatAvantIS =
        l.ChiffreAffaires + l.QuotePartPlusValue - l.TotalCharges + produitsFinanciers;

    // A loss bears no tax and is carried forward against the next profits.
    const double impute = DeficitImputable(l.Annee, l.ResultatAvantIS, deficitsReportes);
    deficitsReportes += std::max(0.0, -double(l.ResultatAvantIS)) - impute;
    const float baseIS = static_cast<float>(std::max(0.0, double(l.ResultatAvantIS) - impute));
    const float impotSocietes = CalculeImpotSocietes(annee, baseIS, l.ChiffreAffaires);
    l.ISTauxReduit = ImpotSocietesTauxReduit(annee, baseIS, l.ChiffreAffaires);
    l.ISTauxNormal = impotSocietes - l.ISTauxReduit;

    // Depreciation is no outflow; the interest is one even when not deducted.
    l.Decaissements = l.ChargesExploitation + l.CotisationsSociales + l.InteretsEmprunt +
                      l.RemboursementEmprunt + l.AssuranceEmprunt + l.CSGDeductible +
                      l.Remuneration + l.CotisationsMadelin + l.CSGNonDeductible +
                      l.DeficitReporte;
    l.BeneficeNet = l.ResultatAvantIS - l.ISTauxReduit - l.ISTauxNormal;
    l.Tresorerie = l.ChiffreAffaires + tresorerieInitiale + produitsFinanciers - l.Decaissements -
                   l.ISTauxReduit - l.ISTauxNormal;
    const bool tresorerieNegative = l.Tresorerie <= 0;
    if (tresorerieNegative) {
      entree.Messages = "Attention! En " + annee + ", la " +
                        "trésorerie est négative. Vérifiez la rémunération.";
      l.RemboursementCreditVendeur = 0;
    }
    // Set at every run, so that a computation run again on the same rows
    // carries no shortfall of an earlier run.
    if (i + 1 < capacite)
      lignes[i + 1].DeficitReporte = tresorerieNegative ? std::fabs(l.Tresorerie) : 0.f;
    tresorerieInitiale = 0;

    // The tests compare whole euros, truncated.
    const float demande = l.RemboursementCreditVendeur;
    float rembourse = demande;
    if (std::trunc(l.Tresorerie) < demande)
      rembourse = creditRestant < l.Tresorerie ? creditRestant : l.Tresorerie;
    else if (std::trunc(creditRestant) < demande)
      rembourse = creditRestant;
    if (tresorerieNegative) rembourse = 0;
    creditRestant -= rembourse;
    l.Tresorerie -= rembourse;
    l.RemboursementCreditVendeur = rembourse;

    // Ties take the net profit.
    float distribuable = l.Tresorerie < l.BeneficeNet ? l.Tresorerie : l.BeneficeNet;
    distribuable = std::max(0.f, distribuable) + reservesPrecedentes;
    if (l.Dividendes > distribuable) {
      l.Dividendes = distribuable;
      l.Reserves = 0;
    } else {
      l.Reserves = distribuable - l.Dividendes;
    }
    if (l.Reserves < 0) l.Reserves = 0;
    reservesPrecedentes = l.Reserves;

    // The gain is taxed in the year it is received, at that year's rates.
    entree.PlusValueTaxable =
        static_cast<float>(TauxPlusValueSociete(moteurs, l.Annee) * entree.PlusValueTaxable);

    // The manager's tax is what the pay (and, under the scale, 60 % of the
    // dividends: the 40 % allowance) adds to the household's tax on its
    // other incomes.
    const RCalculImpot foyerAnnee = i < static_cast<int>(impotsFoyer.size()) ? impotsFoyer[i]
                                                                             : RCalculImpot{};
    const double autres = std::max(0.0, foyerAnnee.RevenuImposable);
    double imposable = foyerAnnee.RevenuImposable;
    if (moteurs.OptionFiscale == kOptionBareme) imposable += 0.6 * l.Dividendes;
    imposable = std::max(0.0, imposable);
    const double salaire = double(l.Remuneration) + l.CSGNonDeductible;
    const double deduction = std::min(0.1 * salaire, moteurs.PlafondDeduction10);
    imposable = salaire + imposable - deduction;
    double impot = moteurs.ImpotBrut(foyer, l.Annee, foyerAnnee, imposable);
    if (autres > 0) impot -= moteurs.ImpotBrut(foyer, l.Annee, foyerAnnee, autres);
    if (moteurs.OptionFiscale != kOptionBareme) impot += moteurs.TauxPFU(l.Annee) * l.Dividendes;
    const double dividendesCapital =
        l.Annee >= premiereAnneeRegle
            ? std::min<double>(l.Dividendes, std::max(0.0, seuilDividendes))
            : l.Dividendes;
    const double tauxDividendes = moteurs.TauxCapitalDividendes
                                      ? moteurs.TauxCapitalDividendes(l.Annee)
                                      : moteurs.TauxCapital.Total();
    impot += tauxDividendes * dividendesCapital;
    l.ImpotRevenu = static_cast<float>(impot);

    l.RevenuDisponible = l.Remuneration - entree.PlusValueTaxable - l.ImpotRevenu + l.Dividendes +
                         l.RemboursementCreditVendeur;
    entree.PlusValueTaxable = 0;
  }
  return n;
}

}  // namespace velmora
