#include "simulations/realestate/rental_loans.h"

#include <algorithm>
#include <cstring>

#include "calc/finance/loan_schedule.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"

namespace velmora {

namespace {

struct MoisCourant {
  int annee = 0;
  int mois = 0;
  void Avance() {
    if (++mois > 12) {
      mois = 1;
      ++annee;
    }
  }
  std::string Libelle() const { return FormateEntier(annee, 4) + FormateEntier(mois, 2); }
};

MoisCourant MoisDeDate(const std::string& date) {
  return {ConvertitEnEntier(CopyFrom(date, 1, 4)), ConvertitEnEntier(CopyFrom(date, 5, 2))};
}

bool DateVide(const std::string& date) { return SupprimeBlancs(date, 3).empty(); }

}  // namespace

int MoisEmpruntEtude(const REmpruntEtude& e) {
  const int n = std::max(0, static_cast<int>(e.NBECHEMP.Get())) + std::max(0, static_cast<int>(e.DIFFEMP.Get())) +
                std::max(0, static_cast<int>(e.FRANEMP.Get()));
  return std::min(n, kMoisEmprunt);
}

void CalculeEcheancesEmprunt(const REmpruntEtude& e, TabEcheancesEmprunt& t, TabEpargneAdossee& epargne) {
  std::memset(&t, 0, sizeof t);
  std::memset(&epargne, 0, sizeof epargne);
  const std::string type = e.TYPEEMP.Get();
  if (type != "2" && type != "3") return;
  const std::string premiere = DateVide(e.DATEBL[0].Get()) ? e.DATEEMP.Get() : e.DATEBL[0].Get();
  MoisCourant ym = MoisDeDate(premiere);
  if (ym.annee <= 0 || ym.mois < 1 || ym.mois > 12) return;

  const int n = MoisEmpruntEtude(e);
  const int differe = std::max(0, static_cast<int>(e.DIFFEMP.Get()));
  const int franchise = std::max(0, static_cast<int>(e.FRANEMP.Get()));
  const int deferral = std::min(differe + franchise, n);
  double capital = e.MTTEMP.Get();
  double capitalise = 0;
  const double tauxAssurance = static_cast<double>(e.TAUXASS.Get()) / 100 / 12;

  if (deferral > 0) {
    const double interetMensuel = static_cast<double>(e.TAUXEMP.Get()) / 100 * capital / 12;
    std::array<bool, 5> compte{};
    compte[0] = true;
    double pourcent = e.TAUXBL[0].Get();
    auto ajouteDeblocages = [&](const MoisCourant& m) {
      for (int j = 1; j < 5; ++j) {
        const std::string d = e.DATEBL[j].Get();
        if (compte[static_cast<size_t>(j)] || DateVide(d)) continue;
        if (CopyFrom(d, 1, 6) == m.Libelle()) {
          pourcent += e.TAUXBL[j].Get();
          compte[static_cast<size_t>(j)] = true;
        }
      }
    };
    ajouteDeblocages(ym);
    for (int l = 0; l < deferral; ++l) {
      ym.Avance();
      t.Mois[l].Set(ym.Libelle());
      const double debloque = capital * pourcent / 100;
      if (differe > 0) {
        t.Interets[l] = static_cast<float>(interetMensuel * pourcent / 100);
        t.CapitalRestant[l] = static_cast<float>(debloque);
      }
      // With both deferrals entered, every month capitalises its interest.
      if (franchise > 0) {
        capitalise += interetMensuel * pourcent / 100;
        t.Interets[l] = 0;
        t.CapitalRestant[l] = static_cast<float>(debloque + capitalise);
      }
      t.Assurance[l] = static_cast<float>((debloque + capitalise) * tauxAssurance);
      ajouteDeblocages(ym);
    }
    if (franchise > 0) capital += capitalise;
  }
  if (n <= deferral) return;

  LoanTerms terms;
  terms.TypeEmprunt = type == "2" ? "54001" : "54002";
  terms.Periodicite = "32001";
  terms.DateDebut = FormateEntier(ym.annee, 4) + FormateEntier(ym.mois, 2) + "01";
  terms.Montant = static_cast<float>(capital);
  terms.Taux = e.TAUXEMP.Get();
  terms.TauxAssurance = e.TAUXASS.Get();
  terms.Duree = static_cast<int16_t>(n - deferral);
  terms.DureeEnEcheances = 1;
  const bool blocAlloue = TableauAmortissement != nullptr;
  const PositionEmprunt position = CalculeEcheancier(terms, terms.DateDebut);
  const TTableauAmortissement& bloc = *TableauAmortissement;
  double restant = capital;
  for (int l = deferral; l < n; ++l) {
    ym.Avance();
    const LigneAmortissement& ligne = bloc[static_cast<size_t>(l - deferral + 1)];
    t.Mois[l].Set(ym.Libelle());
    t.Interets[l] = ligne.Interets;
    t.Assurance[l] = ligne.Assurance;
    const double rembourse = position.AnnuiteAnnuelle / 12 - static_cast<double>(ligne.Interets);
    t.CapitalRembourse[l] = static_cast<float>(rembourse);
    restant -= rembourse;
    t.CapitalRestant[l] = static_cast<float>(restant);
  }
  if (!blocAlloue) LibereTableauAmortissement();
}

void CalculeEcheancesEmprunts(const std::array<REmpruntEtude, kEmpruntsEtude>& emprunts,
                              BuffersEmpruntsEtude& buffers) {
  for (size_t k = 0; k < emprunts.size(); ++k)
    CalculeEcheancesEmprunt(emprunts[k], buffers.Echeances[k], buffers.Epargne[k]);
}

}  // namespace velmora
