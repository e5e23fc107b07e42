// The succession studies of the wealth review: the person dying first
// ("IMPSUCC") or second after the partner ("IMPSUCC2"). Both run the duties
// computation, then write what it left: heirs, gifts, estate, exemptions,
// life insurance, reserve and duties per heir, and for the first death the
// consequences of the death of a sole proprietor.
#pragma once

#include <string>

namespace velmora {

// Nothing is written when the person's CLIPART is missing, when no flag of
// the study is ticked, when copies is 0 or less, or when the computation
// fails. The job is one store transaction. An empty cleImpression gives a new
// job key.
void PrepareImpSucc(const std::string& codePersonne, int exemplaires,
                    const std::string& cleImpression = "");
void PrepareImpSucc2(const std::string& codePersonne, int exemplaires,
                     const std::string& cleImpression = "");

// What the death of a sole proprietor triggers, as the succession study
// words it: loans and key-person capital taxed as income or at the
// company, the business gains and the exemption taken on them.
struct FiscaliteDecesEntrepreneur {
  double EmpruntsIR = 0;  // loans repaid, income-tax side: total and its two parts
  double EmpruntsIR1 = 0;
  double EmpruntsIR2 = 0;
  double HommeCleIR1 = 0;  // key-person capital, income-tax side
  double HommeCleIR2 = 0;
  double SurcroitIR1 = 0;  // extra income tax caused by the death
  double SurcroitIR2 = 0;
  double EmpruntsIS = 0;  // corporate-tax side
  double HommeCleIS = 0;
  double ImpotSocietes = 0;
  double PlusValueActifs = 0;  // tangible assets against their net book value
  double PlusValueFonds = 0;   // goodwill
  double PlusValueImmobilierBrute = 0;
  double PlusValueImmobilierIR = 0;  // business real estate, taxable to income tax
  double PlusValueImmobilierPS = 0;  // and to the social levies
  double PlusValueStocks = 0;
  double TaxableIR = 0;  // after the exemption the computation chose
  double TaxablePS = 0;
  double TaxableCourtTerme = 0;   // of which the year's profit, on the scale; the rest at the flat rate
  double BeneficeCourtTerme = 0;  // that gain less the contributions it bears
  double ImpotCourtTerme = 0;     // extra income tax of the short-term gain
  double CotisationsCourtTerme = 0;
  double RecettesVentes = 0;
  double RecettesServices = 0;
  double ValeurEntreprise = 0;
  bool Article41 = false;
  bool Option238Quindecies = false;
  bool Cessation = false;  // the business ends with its owner
};

// The figures the duties computation left for the person (digit '1' or '2').
FiscaliteDecesEntrepreneur FiscaliteDecesEntreprise(char personne);

// The sentences and formulas of those figures, rows 10 to 16 of the study's
// tax summary.
void EcritFiscaliteEntrepreneur(const std::string& cle, const FiscaliteDecesEntrepreneur& f);

}  // namespace velmora
