#include "simulations/furnished/professional_furnished_computation.h"

#include <algorithm>
#include <cmath>

#include "foundation/settings/rates.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "simulations/furnished/furnished_flows.h"
#include "simulations/furnished/furnished_taxation.h"

namespace velmora {

namespace {

// The year tables of the print had 99 rows: D + 2 of them at most.
constexpr int kDureeMaxLMP = 97;

int DureeAmortissementLMP(const EntierStocke<int16_t>& champ, CalculLMP& c) {
  if (champ.Get() >= 1) return champ.Get();
  static const char kMessage[] = "Une durée d'amortissement nulle est prise pour un an.";
  if (std::find(c.Messages.begin(), c.Messages.end(), kMessage) == c.Messages.end())
    c.Messages.push_back(kMessage);
  return 1;
}

// Year k from completion of an asset depreciated over d years: the first
// year cut to the share r of it left, the remainder in year d + 1.
double AnnuiteLMP(double valeur, int d, int k, double r) {
  const double annuite = valeur / d;
  if (k == 1) return annuite * r;
  if (k > 1 && k <= d) return annuite;
  if (k == d + 1) return annuite * (1 - r);
  return 0;
}

// Professional letting joined the self-employed scheme on 1 January 2017.
constexpr int kPremiereAnneeCotisationsLMP = 2017;

// Levies on capital income of the income year.
double PrelevementsCapitalLMP(int annee) {
  return DonneTauxPrelevementsSociauxCapital(annee, NatureRevenuCapital::Patrimoine);
}

}  // namespace

int DureeEtudeLMP(const RSimLMP& e) { return std::clamp<int>(e.Duree.Get(), 0, kDureeMaxLMP); }

double ValeurAnneeLMP(const AnneesLMP& annees, int y) {
  return y >= 1 && y <= kAnneesStockeesLMP ? annees[y - 1].Get() : 0.0;
}

CalculLMP::CalculLMP(const RSimLMP& etude) : Duree(DureeEtudeLMP(etude)) {
  const size_t lignes = static_cast<size_t>(Lignes()) + 1;
  Recettes.assign(lignes, 0);
  ChargesDeductibles.assign(lignes, 0);
  InteretsEmprunt.assign(lignes, 0);
  Amortissement.assign(lignes, 0);
  FluxFonciers.resize(lignes);
  ImpotsAnnuels.resize(lignes);
  Tresorerie.resize(lignes);
}

double PartInteretsLMP(const RSimLMP& e, const RSimLMPEmprunt emprunts[kEmpruntsLMP]) {
  double empruntes = 0;
  for (int n = 0; n < kEmpruntsLMP; ++n) empruntes += emprunts[n].Montant.Get();
  const double investissement = static_cast<double>(e.ValeurImmeuble.Get()) + e.ValeurTerrain.Get() +
                                e.ValeurMobilier.Get() + e.FraisAcquisition.Get();
  if (investissement < empruntes && std::nearbyint(empruntes) > 1) return investissement / empruntes;
  return 1;
}

void CalculeFluxAnnuelsLMP(CalculLMP& c, const RSimLMP& e, const RSimLMPEmprunt emprunts[kEmpruntsLMP]) {
  for (auto* v : {&c.Recettes, &c.ChargesDeductibles, &c.InteretsEmprunt, &c.Amortissement})
    std::fill(v->begin(), v->end(), 0.0);
  const std::string lettre = CopyFrom(e.TypeEtude.Get(), 1, 1);
  const bool nonProfessionnel = lettre == "B";
  const bool amortit = lettre == "A" || nonProfessionnel;
  const double r = amortit ? FractionPremiereAnneeNBIC(e.DateAchevement.Get()) : 0;
  const double s = PartInteretsLMP(e, emprunts);
  const int y0 = AnneeDateNBIC(e.DateAcquisition.Get());
  const int decalage = AnneeDateNBIC(e.DateAchevement.Get()) - y0;
  const int d1 = amortit ? DureeAmortissementLMP(e.DureeAmortImmeuble, c) : 1;
  const int d2 = amortit ? DureeAmortissementLMP(e.DureeAmortMobilier, c) : 1;
  const int d3 = amortit ? DureeAmortissementLMP(e.DureeAmortFrais, c) : 1;

  for (int y = 1; y <= c.Duree + 1; ++y) {
    const size_t i = static_cast<size_t>(y);
    const int annee = y0 + y - 1;
    c.Recettes[i] += ValeurAnneeLMP(e.Revenus, y);
    (nonProfessionnel ? c.Amortissement : c.ChargesDeductibles)[i] += ValeurAnneeLMP(e.Charges, y);
    double interets = 0;
    for (int n = 0; n < kEmpruntsLMP; ++n)
      for (int p = 0; p < kPeriodesEmpruntLMP; ++p)
        if (emprunts[n].AnneesPeriodes[p].Get() == annee) interets += emprunts[n].Interets[p].Get() * s;
    (nonProfessionnel ? c.Amortissement : c.InteretsEmprunt)[i] += interets;
    if (!amortit) continue;

    const int k = y - decalage;
    c.Amortissement[i] += AnnuiteLMP(e.ValeurImmeuble.Get(), d1, k, r) +
                          AnnuiteLMP(e.ValeurMobilier.Get(), d2, k, r);
    // Set-up costs: a professional deducts them from the acquisition year,
    // a non-professional depreciates them from completion.
    const double frais = e.FraisAcquisition.Get() / static_cast<double>(d3);
    if (!nonProfessionnel && y <= d3) c.ChargesDeductibles[i] += frais;
    if (nonProfessionnel && k >= 1 && k <= d3) c.Amortissement[i] += frais;
  }
}

std::string PhraseConditionsLMP(const std::string& lettre, int anneeAcquisition, double recettes,
                                double autresRevenus) {
  constexpr double kSeuilRecettesLMP = 23000;
  if (anneeAcquisition < 2009 || (lettre != "A" && lettre != "B")) return "";
  const bool seuil = recettes > kSeuilRecettesLMP;
  const bool autres = recettes > autresRevenus;
  const bool professionnelle = seuil && autres;
  if (professionnelle == (lettre == "A")) return "";
  const auto euros = [](double x) { return SepareMilliers(FormateReel(-1, 0, x)) + " €"; };
  std::string constat = "Les recettes annuelles de la location (" + euros(recettes) + ") ";
  if (professionnelle)
    constat += "excèdent 23 000 € et les autres revenus d'activité du foyer (" + euros(autresRevenus) + ")";
  else if (!seuil)
    constat += "n'excèdent pas 23 000 €";
  else
    constat += "n'excèdent pas les autres revenus d'activité du foyer (" + euros(autresRevenus) + ")";
  // No comma: the sentence is one cell of its row.
  return constat + " : la location relève du régime du loueur en meublé " +
         (professionnelle ? "professionnel" : "non professionnel") + " (article 155 IV du CGI).";
}

double ResultatImposableLMP(double benefice, double differe, double deficit, double reporte) {
  double f = std::max(benefice - differe, 0.0) - deficit;
  if (f > 0) f = std::max(f - reporte, 0.0);
  return f;
}

void CalculeFiscaliteAnnuelleLMP(CalculLMP& c, const RSimLMP& e, int passe,
                                 const MoteursFiscauxLMP& moteurs) {
  if (passe == 0) {
    for (auto& l : c.FluxFonciers) l.fill(0);
    for (auto& l : c.ImpotsAnnuels) l.fill(0);
  }
  const size_t b = passe == 0 ? 1 : 5;  // the pass's first result column
  const std::string mode = e.ModeFiscalite.Get();
  const int y0 = AnneeDateNBIC(e.DateAcquisition.Get());
  const bool professionnel = CopyFrom(e.TypeEtude.Get(), 1, 1) == "A";
  const auto prelevements = [&](double benefice, int annee) {
    if (benefice <= 0) return 0.0;
    if (!professionnel || annee < kPremiereAnneeCotisationsLMP)
      return PrelevementsCapitalLMP(annee) * benefice;
    return moteurs.cotisations(e, benefice, annee);
  };
  const auto tranche = static_cast<uint8_t>(std::clamp(std::nearbyint(static_cast<double>(e.TrancheMarginale[0].Get())), 0.0, 255.0));

  for (int y = 1; y <= c.Duree + 1; ++y) {
    const size_t i = static_cast<size_t>(y);
    auto& ff = c.FluxFonciers[i];
    auto& ti = c.ImpotsAnnuels[i];
    const double x = c.Recettes[i] - c.ChargesDeductibles[i] - c.InteretsEmprunt[i];
    if (x > 0) {
      const double apres = x - c.Amortissement[i];
      if (apres > 0)
        ff[b] = apres;
      else
        ff[b + 1] = std::fabs(apres);
    } else {
      // The depreciation never deepens a deficit: it waits for profits.
      ff[b + 2] = std::fabs(x);
      ff[b + 1] = c.Amortissement[i];
    }
    if (y > 1) {
      const auto& p = c.FluxFonciers[i - 1];
      ff[b + 3] = std::max(p[b + 3] + p[b + 1] - p[b], 0.0);
    }
    const double f0 = ResultatImposableLMP(ff[1], ff[2], ff[3], ff[4]);
    const double f1 = ResultatImposableLMP(ff[5], ff[6], ff[7], ff[8]);

    // Our scales are filed by the campaign that taxes the year's incomes.
    const std::string campagne = CampagneNBIC(y0 + y - 1);
    if (mode == "1") {
      const double t =
          moteurs.tauxBareme(tranche, static_cast<int16_t>(ConvertitEnEntier(campagne))) * 100;
      if (passe == 0) {
        ti[2] = f0;
        ti[3] = t;
        ti[5] = prelevements(f0, y0 + y - 1);
      } else {
        ti[7] = f1;
        ti[8] = t;
        ti[10] = prelevements(f1, y0 + y - 1);
      }
      ti[6] = ti[3] / 100 * ti[2] - ti[4] + ti[5];
      ti[11] = ti[8] / 100 * ti[7] - ti[9] + ti[10];
    } else if (mode == "2" || mode == "3") {
      ImpotAnneeSaisie saisie;
      saisie.RevenuImposable = ValeurAnneeLMP(e.RevenuNetImposable, y) + (passe == 1 ? f1 - f0 : 0);
      saisie.NombreParts = static_cast<float>(ValeurAnneeLMP(e.NombreParts, y));
      saisie.Reductions = ValeurAnneeLMP(e.Reductions, y);
      saisie.ImpotProportionnel = ValeurAnneeLMP(e.ImpotForfaitaire, y);
      saisie.Imputations = ValeurAnneeLMP(e.CreditsImpot, y);
      saisie.Prelevements = ValeurAnneeLMP(e.PrelevementsSociaux, y);
      const RCalculImpot k = moteurs.impotAnnee(e.Dossier.Get(), campagne, saisie);
      const size_t t = passe == 0 ? 2 : 7;
      ti[1] = k.NombreParts;
      ti[t] = saisie.RevenuImposable;
      ti[t + 1] = static_cast<double>(k.TauxMarginal) * 100;
      ti[t + 2] = k.Reductions;
      ti[t + 3] = k.PartCSG + k.PartCRDS + k.PartPrelevementSolidarite;
      ti[t + 4] = k.TotalAPayer;
    } else {
      continue;
    }
    ti[12] = ti[6] - ti[11];
  }
}

}  // namespace velmora
