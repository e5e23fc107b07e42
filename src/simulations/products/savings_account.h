// Two-compartment life-insurance savings account (euro fund and unit-linked)
// projected year by year. Year 0 is a start line that is never computed;
// contract year n is calendar year (subscription year + n - 1), dated
// 31 December. Amounts are euros, rates fractions, the unit-linked share of
// a deposit a whole percentage.
//
// Every yearly setter carries its value over the following years that still
// held the old one and recomputes from the changed year, so the results are
// consistent with the parameters after any setter returns.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

// One year of one compartment: what it is given and what it yields.
class TXDAss_LigneCompte {
 public:
  int32_t Annee = 0;
  std::string DateAnnee;  // AAAA1231
  double TauxFrais = 0;
  double TauxPrelevementsSociaux = 0;  // part of the gross yield taken by the levies
  double Versement = 0;
  double VersementNet = 0;
  double Rendement = 0;
  double RetraitBrut = 0;
  double RetraitNet = 0;
  double TauxPL = 0;  // flat-rate withholding of the holding period, levies excluded
  double TauxTMI = 0;
  double Impot = 0;
  double PrelevementsSociaux = 0;
  double PlusValue = 0;
  double TauxOption = 0;  // rate on the gain of deposits before 27 September 2017
  double Abattement = 0;
  double Epargne = 0;
  double CumulVersements = 0;
  double CapitalSansRetrait = 0;
  double VersementsApres2017 = 0;
  double VersementsAvant2017 = 0;
  double PlusValueTauxReduit = 0;
  double PlusValueTauxPFU = 0;
  double PlusValueAvant2017 = 0;
  double ImposableTauxReduit = 0;
  double ImposableTauxPFU = 0;
  double ImposableAvant2017 = 0;

  double GetVersement() const { return Versement; }
  void SetVersement(double v) { Versement = v; }
  double GetVersementNet() const { return VersementNet; }
  void SetVersementNet(double v) { VersementNet = v; }
  double GetRendement() const { return Rendement; }
  void SetRendement(double v) { Rendement = v; }
  double GetRetraitBrut() const { return RetraitBrut; }
  void SetRetraitBrut(double v) { RetraitBrut = v; }
  double GetRetraitNet() const { return RetraitNet; }
  void SetRetraitNet(double v) { RetraitNet = v; }
  double GetTauxPL() const { return TauxPL; }
  void SetTauxPL(double v) { TauxPL = v; }
  double GetTauxTMI() const { return TauxTMI; }
  void SetTauxTMI(double v) { TauxTMI = v; }
  double GetPrelevementsSociaux() const { return PrelevementsSociaux; }
  void SetPrelevementsSociaux(double v) { PrelevementsSociaux = v; }
  double GetPlusValue() const { return PlusValue; }
  void SetPlusValue(double v) { PlusValue = v; }
  double GetAbattement() const { return Abattement; }
  void SetAbattement(double v) { Abattement = v; }
  double GetEpargne() const { return Epargne; }
  void SetEpargne(double v) { Epargne = v; }
  double GetCumulVersements() const { return CumulVersements; }
  void SetCumulVersements(double v) { CumulVersements = v; }
  double GetCapitalSansRetrait() const { return CapitalSansRetrait; }
  void SetCapitalSansRetrait(double v) { CapitalSansRetrait = v; }
  double GetVersementsApres2017() const { return VersementsApres2017; }
  void SetVersementsApres2017(double v) { VersementsApres2017 = v; }
  double GetVersementsAvant2017() const { return VersementsAvant2017; }
  void SetVersementsAvant2017(double v) { VersementsAvant2017 = v; }
  double GetPlusValueTauxReduit() const { return PlusValueTauxReduit; }
  void SetPlusValueTauxReduit(double v) { PlusValueTauxReduit = v; }
  double GetPlusValueTauxPFU() const { return PlusValueTauxPFU; }
  void SetPlusValueTauxPFU(double v) { PlusValueTauxPFU = v; }
  double GetPlusValueAvant2017() const { return PlusValueAvant2017; }
  void SetPlusValueAvant2017(double v) { PlusValueAvant2017 = v; }
  double GetImposableTauxReduit() const { return ImposableTauxReduit; }
  void SetImposableTauxReduit(double v) { ImposableTauxReduit = v; }
  double GetImposableTauxPFU() const { return ImposableTauxPFU; }
  void SetImposableTauxPFU(double v) { ImposableTauxPFU = v; }
  double GetImposableAvant2017() const { return ImposableAvant2017; }
  void SetImposableAvant2017(double v) { ImposableAvant2017 = v; }
  void SetTauxFrais(double v) { TauxFrais = v; }
  void SetTauxPrelevementsSociaux(double v) { TauxPrelevementsSociaux = v; }
  const std::string& GetDate() const { return DateAnnee; }
  void SetDate(const std::string& date) { DateAnnee = date.substr(0, 8); }

  double GetRendementNet() const { return Rendement - TauxPrelevementsSociaux; }
  double PartVersementsApres2017() const {
    return CumulVersements > 0 ? VersementsApres2017 / CumulVersements : 0;
  }
  double PartVersementsAvant2017() const { return 1 - PartVersementsApres2017(); }
};

// One compartment: 1 unit-linked, 2 euro fund; one line per year.
class TXDAssurance_Vie {
 public:
  uint8_t TypeSupport = 1;
  std::vector<TXDAss_LigneCompte> Lignes;

  // Any type other than 1 or 2 is stored as 1.
  uint8_t SetType(int type);
  TXDAss_LigneCompte& Ligne(int annee) { return Lignes[static_cast<size_t>(annee)]; }
  const TXDAss_LigneCompte& Ligne(int annee) const { return Lignes[static_cast<size_t>(annee)]; }
  int NombreAnnees() const { return static_cast<int>(Lignes.size()) - 1; }
  // "O": the compartment's yield is free of the yearly levies.
  std::string CodeExoneration() const { return TypeSupport == 1 ? "O" : "N"; }
  // New lines start at 0; from a model of at least two years each new line
  // copies the yield, fee rate, deposit and gross withdrawal of the one
  // before it.
  void SetNombreAnnees(int n);
};

// What is asked of one contract year, both compartments together.
struct TXDAss_LigneMixte {
  double Versement = 0;
  double VersementComplementaire = 0;  // half the extra deposit of the deposit solver
  double RetraitBrut = 0;
  double RetraitNet = 0;  // in net mode, once computed: the net obtained
  // The net last asked, which every recomputation aims at: aiming at the
  // net obtained instead would let the amount drift by up to 0.5 at each.
  double RetraitNetVise = 0;
  int32_t PartUC = 0;     // percent of the deposit going to the unit-linked compartment
};

class TXDAss_CompteMixte {
 public:
  TXDAss_CompteMixte();

  TXDAssurance_Vie UC;    // unit-linked
  TXDAssurance_Vie Euro;  // euro fund
  double Abattement = 0;  // yearly allowance on gains after eight years
  uint8_t RetraitDebutAnnee = 1;  // 1: withdrawals before the yield
  double TauxTMI = 0;
  uint8_t OptionFiscale = 0;  // 0 flat rate, 1 marginal rate, 2 the lower
  std::string DateSouscription;
  uint8_t RetraitNetImpose = 0;  // 1: the yearly net is asked, the gross solved
  std::vector<TXDAss_LigneMixte> Annees;
  std::string DateNaissanceSouscripteur;
  std::string DateNaissanceConjoint;

  int NombreAnnees() const { return UC.NombreAnnees(); }
  TXDAss_LigneCompte& LigneUC(int annee) { return UC.Ligne(annee); }
  TXDAss_LigneCompte& LigneEuro(int annee) { return Euro.Ligne(annee); }
  const TXDAss_LigneCompte& LigneUC(int annee) const { return UC.Ligne(annee); }
  const TXDAss_LigneCompte& LigneEuro(int annee) const { return Euro.Ligne(annee); }

  double GetVersement(int annee) const;
  double GetRendementEuroNet(int annee) const;
  double GetEpargne(int annee) const;
  std::string GetDateAnnee(int annee) const;
  double GetRetraitBrut(int annee) const;
  double GetRetraitNet(int annee) const;
  // Bounded: 0 for a year outside 0..NombreAnnees.
  double GetTauxFrais(int annee) const;
  double GetRendementEuro(int annee) const;
  double GetRendementUC(int annee) const;
  int32_t GetPartUC(int annee) const;
  double GetVersementAnnuel(int annee) const;
  double GetVersementComplementaire(int annee) const;
  double GetRetraitBrutDemande(int annee) const;
  double GetRetraitNetDemande(int annee) const;
  double GetVersementsApres2017(int annee) const;

  double GetTauxTMI() const { return TauxTMI; }
  const std::string& GetDateSouscription() const { return DateSouscription; }
  void SetTauxTMI(double taux);
  void SetDateSouscription(const std::string& date);
  // These two wait for the next recomputation.
  void SetOptionFiscale(uint8_t option) { OptionFiscale = option; }
  void SetAbattement(double montant) { Abattement = montant; }

  // Propagating setters: a year outside 0..NombreAnnees or the value the
  // year already holds changes nothing.
  void SetTauxFrais(int annee, double taux);
  void SetRendementEuro(int annee, double taux);
  void SetRendementUC(int annee, double taux);
  void SetPartUC(int annee, int32_t part);
  void SetVersementAnnuel(int annee, double montant);
  // Recomputes only outside net mode.
  void SetRetraitBrutDemande(int annee, double montant);
  // Carries the value over the following years within 1 euro of the old one.
  void SetRetraitNetDemande(int annee, double montant);
  // Writes the year alone.
  void SetVersementComplementaire(int annee, double montant);

  void SetNombreAnnees(int n);
  void RecalculeDepuis(int annee);

  // One contract year of both compartments, from the previous year's results.
  void CalculeAnnee(int annee);
  // Splits a gross withdrawal between the compartments and taxes its gain;
  // answers the total net. Follows the year's deposits of CalculeAnnee.
  double CalculeFiscaliteRetrait(int annee, double retraitBrut);

  // Scheduled plans, solved by trials on the whole projection: the net
  // withdrawals a deposit plan pays (a fixed amount for as long as the
  // account lasts, or the constant amount that empties it over the last
  // nbAnnees years), and the deposit a withdrawal plan needs (a net
  // capital in the last year, or a net in each of the last
  // nbAnneesRetrait years).
  void CalculeRetraitsProgrammes(double montant, double nbAnnees);
  void CalculeVersementsNecessaires(int32_t nbAnneesRetrait, bool versementUnique,
                                    double cible);
  // Whether the last solve met its stop rule; when a search ran out of
  // trials the account holds its closest trial instead.
  bool PlanAjuste() const { return planAjuste_; }
  int NombreEssais() const { return essais_; }

 private:
  bool AnneeValide(int annee) const { return annee >= 0 && annee <= NombreAnnees(); }
  void RemetRetraitsNetsAZero();
  void EcritVersementsEssai(int dernier, bool versementUnique, double m);

  bool planAjuste_ = true;
  int essais_ = 0;
};

}  // namespace velmora
