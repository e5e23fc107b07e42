#include "simulations/furnished/furnished_flows.h"

#include <cmath>

#include "foundation/database/income_tax_amounts.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"

namespace velmora {

namespace {

// A depreciation period of the record, 0 or less taken as 1 and said once.
int DureeAmortissement(EntierStocke<int16_t>& champ, CalculNBIC& calcul) {
  if (champ.Get() < 1) {
    champ.Set(1);
    if (calcul.Messages.empty())
      calcul.Messages.push_back("Une durée d'amortissement nulle est prise pour un an.");
  }
  return champ.Get();
}

// Straight-line share of year k of an asset over d years: the first year cut
// to r, its remainder in year d + 1.
double AmortissementLineaire(double annuite, int k, int d, double r) {
  if (k < 1 || k > d + 1) return 0;
  if (k == 1) return annuite * r;
  if (k == d + 1) return annuite * (1 - r);
  return annuite;
}

// The investment's share of the loans' interest: a first loan larger than
// the investment financed something else too.
double PartInterets(const RSimNLMP& e, const REmpruntSim& premier) {
  const double emprunt = premier.Montant.Get();
  const double investissement = static_cast<double>(e.ValeurImmeuble.Get()) +
                                e.ValeurTerrain.Get() + e.ValeurMobilier.Get() +
                                e.FraisAcquisition.Get();
  if (investissement < emprunt && std::nearbyint(emprunt) > 1) return investissement / emprunt;
  return 1;
}

void FixeValeurAmortissable(CalculNBIC& c, const RSimNLMP& e) {
  c.BaseReduction = c.ValeurAmortissable = c.PartBatiment = c.PartFrais = 0;
  if (e.ReductionLMNP.Get() != "O") return;
  const double prix = e.PrixRevient.Get();
  c.BaseReduction = prix < c.PlafondPrixRevient ? prix : c.PlafondPrixRevient;
  const double total = static_cast<double>(e.ValeurTerrain.Get()) + e.ValeurImmeuble.Get() +
                       e.FraisAcquisition.Get();
  c.ValeurAmortissable = total - c.BaseReduction > 0 ? total - c.BaseReduction : 0;
  if (std::nearbyint(total) != 0) {
    c.PartBatiment = e.ValeurImmeuble.Get() / total;
    c.PartFrais = e.FraisAcquisition.Get() / total;
  }
}

}  // namespace

int AnneeDateNBIC(const std::string& date) { return ConvertitEnEntier(CopyFrom(date, 1, 4)); }

float ValeurAnneeNBIC(const AnneesNBIC& annees, int y) {
  return y >= 1 && y <= kAnneesStockeesNBIC ? annees[y - 1].Get() : 0.0f;
}

float ValeurAnneeEtudeNBIC(const AnneesNBIC& annees, int y, int duree) {
  return y <= duree + 1 ? ValeurAnneeNBIC(annees, y) : 0.0f;
}

std::string CampagneNBIC(int annee) { return std::to_string(annee + 1); }

int DureeEtudeNBIC(const RSimNLMP& etude) {
  const int duree = etude.Duree.Get();
  return duree < 1 || duree > kAnneesStockeesNBIC ? 30 : duree;
}

int AnneeAcquisitionNBIC(const RSimNLMP& etude) { return AnneeDateNBIC(etude.DateAcquisition.Get()); }

CalculNBIC::CalculNBIC(const RSimNLMP& etude)
    : PlafondPrixRevient(MontantIR(montants_ir::PlafondInvestissementLocatif)),
      PlafondPrixRevientAchevement(MontantIR(montants_ir::PlafondPrixRevientAchevement)) {
  Duree = DureeEtudeNBIC(etude);
  const size_t lignes = static_cast<size_t>(Lignes()) + 1;
  Investissement.resize(lignes);
  CasesBIC.resize(lignes);
  FluxFonciers.resize(lignes);
  ImpotsAnnuels.resize(lignes);
  SeriesFiscales.resize(lignes);
  Tresorerie.resize(lignes);
  Effort.resize(lignes);
  Rendement.resize(lignes);
  LitActivite(etude);
}

void CalculNBIC::LitActivite(const RSimNLMP& etude) {
  Activite.assign(static_cast<size_t>(Lignes()) + 1, ActiviteBICNBIC{});
  for (int y = 1; y <= Lignes() && y <= kAnneesStockeesNBIC; ++y) {
    ActiviteBICNBIC& a = Activite[static_cast<size_t>(y)];
    a.Recettes = etude.RecettesBIC[y - 1].Get();
    a.ChargesDeductibles = etude.ChargesDeductiblesBIC[y - 1].Get();
    a.InteretsEmprunt = etude.InteretsEmpruntBIC[y - 1].Get();
    a.Amortissement = etude.AmortissementBIC[y - 1].Get();
  }
}

double FractionPremiereAnneeNBIC(const std::string& dateAchevement) {
  const std::string annee = CopyFrom(dateAchevement, 1, 4);
  const int fin = CompteJoursDate(annee + "1231");
  const int debut = CompteJoursDate(annee + "0101");
  return static_cast<double>(fin - CompteJoursDate(dateAchevement) + 1) / (fin - debut + 1);
}

void CalculeFluxAnnuelsNBIC(CalculNBIC& c, RSimNLMP& e, const REmpruntSim emprunts[kEmpruntsNBIC],
                            const REcheancierMensuel* const echeanciers[kEmpruntsNBIC],
                            FraisAcquisitionNBIC regleFrais) {
  for (FluxInvestissementNBIC& f : c.Investissement) f = FluxInvestissementNBIC{};
  const double r = FractionPremiereAnneeNBIC(e.DateAchevement.Get());
  const double part = PartInterets(e, emprunts[0]);
  FixeValeurAmortissable(c, e);
  const bool censi = e.ReductionLMNP.Get() == "O";

  const int anneeAcquisition = AnneeAcquisitionNBIC(e);
  const int decalage = AnneeDateNBIC(e.DateAchevement.Get()) - anneeAcquisition;
  const int d1 = DureeAmortissement(e.DureeAmortImmeuble, c);
  const int d2 = DureeAmortissement(e.DureeAmortMobilier, c);
  const bool etalees = regleFrais == FraisAcquisitionNBIC::ChargesEtalees;
  int d3 = e.DureeAmortFrais.Get() < 1 ? 1 : e.DureeAmortFrais.Get();
  if (!etalees) {
    if (DureeAmortissement(e.DureeAmortFrais, c) != d1) e.DureeAmortFrais.Set(1);
    d3 = e.DureeAmortFrais.Get();
  }
  const std::string lettre = CopyFrom(e.TypeEtude.Get(), 1, 1);

  for (int y = 1; y <= c.Duree + 1; ++y) {
    ActiviteBICNBIC& a = c.Activite[static_cast<size_t>(y)];
    FluxInvestissementNBIC& f = c.Investissement[static_cast<size_t>(y)];
    f.Annee = anneeAcquisition + y - 1;
    if (y <= kAnneesStockeesNBIC) {
      f.Loyers = e.Revenus[y - 1].Get();
      f.Charges = e.Charges[y - 1].Get();
    }
    a.Recettes += f.Loyers;
    a.ChargesDeductibles += f.Charges;
    const std::string annee = FormateEntier(f.Annee, 4);
    for (int n = 0; n < kEmpruntsNBIC; ++n) {
      const REcheancierMensuel* ech = echeanciers[n];
      if (ech == nullptr) continue;
      for (int m = 0; m < kMoisEcheancierNBIC; ++m)
        if (CopyFrom(ech->Mois[m].Get(), 1, 4) == annee)
          f.Interets += (static_cast<double>(ech->Interets[m].Get()) + ech->Assurance[m].Get()) * part;
    }
    a.InteretsEmprunt += f.Interets;

    const int k = y - decalage;
    if (lettre == "A") {
      f.AmortImmeuble = AmortissementLineaire(e.ValeurImmeuble.Get() / d1, k, d1, r);
      f.AmortMobilier = AmortissementLineaire(e.ValeurMobilier.Get() / d2, k, d2, r);
      const int an = etalees ? y : k;
      if (an >= 1 && an <= d3) f.Frais = e.FraisAcquisition.Get() / d3;
      if (etalees || (k == 1 && d3 != d1))
        a.ChargesDeductibles += f.Frais;
      else
        a.Amortissement += f.Frais;
    } else if (lettre == "B") {
      double batiment = e.ValeurImmeuble.Get() / d1;
      if (e.ReductionAchevement.Get() == "O") batiment *= 0.85;
      if (censi) batiment = c.ValeurAmortissable * c.PartBatiment / d1;
      f.AmortImmeuble = AmortissementLineaire(batiment, k, d1, r);
      f.AmortMobilier = AmortissementLineaire(e.ValeurMobilier.Get() / d2, k, d2, r);
      const double frais =
          censi ? c.ValeurAmortissable * c.PartFrais / d3 : e.FraisAcquisition.Get() / d3;
      if (k >= 1 && k <= d3) f.Frais = frais;
      if (etalees || (k == 1 && d3 == 1))
        a.ChargesDeductibles += f.Frais;
      else
        a.Amortissement += f.Frais;
    }
    a.Amortissement += f.AmortImmeuble + f.AmortMobilier;
  }
}

}  // namespace velmora
