// Business shares of a deceased: loans attached to them, the business income
// of the year of death and the tax on the business gains realised at death.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace velmora {

// The business figures of one person (1 or 2) of the household.
struct REntreprisePersonne {
  // Income of the year by kind of participation (2, 4, 6): [income, of which
  // the non-exempt quarter of shares given by pact].
  double Revenus[3][2] = {};
  double SurcroitImpot[3] = {};  // extra income tax per kind
  double RevenuPacteNonExonere = 0;
  double SurcroitImpotPacteNonExonere = 0;
  double PartPacteNonExoneree = 0;  // 25 % of the loans on shares given by pact
  double RevenuAnnee = 0;           // the business income of the year added to the household's
  double PlusValueCourtTerme = 0;   // G1
  double PlusValueLongTerme = 0;    // G2
  double BasePlusValues = 0;        // B
  double ImmobilierTotal = 0;
  double ImmobilierImposable = 0;
  double ImmobilierCourtTerme = 0;  // the buildings' depreciation taken back
  double ImmobilierExonere = 0;
  double ImmobilierImpotForfaitaire = 0;
  double ImmobilierPrelevementsSociaux = 0;
  double PlusValueImposable = 0;
  double Fraction151Septies = 1;  // 1 = wholly taxable
  double Fraction238Quindecies = 1;
  double RecettesVentes = 0;
  double RecettesServices = 0;
  double ValeurEntreprise = 0;
  bool EntreprisePresente = false;
  bool DetenueCinqAns = true;
  bool RegimeUn = false;
  bool Article41 = false;
  bool RegimeTrois = false;
  bool SousPacte = false;
  bool Commune = false;  // the business is the couple's ("3")
  // The taxable gain split by term: short-term gains are the year's profit,
  // taxed on the scale and bearing the self-employed contributions; the
  // long-term ones bear the flat rate and the levies on capital income.
  double PlusValueCourtTermeImposable = 0;
  double PlusValueLongTermeImposable = 0;
  double BeneficeCourtTerme = 0;     // that gain less the contributions it bears, taxed on the scale
  double ImpotCourtTerme = 0;        // extra income tax on the scale
  double CotisationsCourtTerme = 0;  // contributions, CSG and CRDS of the self-employed
  double ImpotPlusValues = 0;        // all of it
  double ImpotsEntreprise = 0;  // business taxes owed (IMPOTS rubric 51001)
};
extern REntreprisePersonne TableEntreprisePersonne[3];  // 1 and 2

// A real-estate asset carried on a business's balance sheet, from the
// business's stored list.
struct BienImmobilierEntreprise {
  std::string Cle;  // asset key (17)
  double ValeurActuelle = 0;
  double ValeurNetteComptable = 0;
  double Amortissement = 0;  // depreciation to date
  double ValeurAcquisition = 0;
  std::string DateAcquisition;  // AAAAMMJJ
};
// Reads the (up to 25) real-estate assets of the business's list of that key.
using LecteurBiensEntreprise =
    std::function<std::vector<BienImmobilierEntreprise>(const std::string& cleListe)>;
void FixeLecteurBiensEntreprise(LecteurBiensEntreprise lecteur);  // empty: the business holds none
std::vector<BienImmobilierEntreprise> LitBiensImmobiliersEntreprise(const std::string& cleListe);

// The household's income tax of the year before the work year, with the
// income added to the household's own (0 adds nothing).
using CalculImpotMenage = std::function<double(const std::string& codeMenage, double revenuAjoute)>;
// Empty (the default): the household's stored tax figures run through the
// income-tax engine.
void FixeCalculImpotMenage(CalculImpotMenage calcul);

// The self-employed person's contributions, CSG and CRDS of the work year on
// a profit of that year, and the part of them the profit was reckoned after
// (the contributions and the deductible CSG).
struct CotisationsAnnee {
  double total = 0;
  double deductibles = 0;
};
using CotisationsIndependant = std::function<CotisationsAnnee(const std::string& personne, double benefice)>;
// The program installs its contributions engine (CotisationsIndependantAnnee);
// empty, none are counted.
void FixeCotisationsIndependant(CotisationsIndependant calcul);

// Starts a run of the succession computation: the messages said once per
// run may be said again.
void DebuteExecutionSuccession();

// CSG, CRDS and solidarity rates of the work year together, on the gains of
// life insurance.
double TauxPrelevementsSociauxCourants();
// The same on a business's long-term gains, an income of assets.
double TauxPrelevementsPlusValuesProCourants();

// 151 septies fraction of the gains still taxable for the receipts.
double FractionTaxable151Septies(double ventes, double services);
// 238 quindecies fraction still taxable for the business value.
double FractionTaxable238Quindecies(double valeur);
// Taper of a business building's gain held the number of whole years.
double AbattementDetentionImmobilier(int annees);

void CumuleParticipationsEntreprise(const std::string& code);
void CalculePlusValuesEntreprise(const std::string& code);
void CalculePlusValuesImmobilierEntreprise(const std::string& cle, int personne);

// Adds to TotalPactesEntreprise and to the asset's entry of the pact list.
void AjouteAuPacte(const std::string& cle, double valeur);
// What the person (digit '1' or '2') owes of the loan of the EMPRUNTS buffer
// at the work date, net of the insurance; joint loans halved; 0 if none.
// Reads the buffer alone: the file is left where it was.
double CapitalEmpruntNonAssure(char personne);

}  // namespace velmora
