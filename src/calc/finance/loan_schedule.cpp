#include "calc/finance/loan_schedule.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"

namespace velmora {

TTableauAmortissement* TableauAmortissement = nullptr;

namespace {

std::unique_ptr<TTableauAmortissement> blocAmortissement;

// A year and month counted in months, so that periods add without carries.
struct Mois {
  int valeur = 0;  // year x 12 + month - 1
  void Avance(int mois) { valeur += mois; }
  int AAAAMM() const { return (valeur / 12) * 100 + valeur % 12 + 1; }
};

Mois MoisDe(const std::string& date) {
  return Mois{ConvertitEnEntier(CopyFrom(date, 1, 4)) * 12 +
              ConvertitEnEntier(CopyFrom(date, 5, 2)) - 1};
}

bool EstNombre(const std::string& texte) {
  return !texte.empty() &&
         std::all_of(texte.begin(), texte.end(),
                     [](char c) { return c >= '0' && c <= '9'; });
}

std::string MessageEmprunt(const LoanTerms& e, const char* suite) {
  return std::string("Erreur,Erreur détectée sur l'emprunt \"") +
         SupprimeBlancs(e.Libelle, 3) + "\"" + suite;
}

// Deferral rows (release phase, then the rest of the deferral). Returns the
// first free row and the capitalised interest.
struct Differes {
  int ligne = 1;
  double interetsCapitalises = 0;
};

Differes EcritLignesDiffere(TTableauAmortissement& t, const LoanTerms& e,
                            double k, double r, int m, int differe,
                            int franchise, bool inFine, Mois courant) {
  Differes d;
  const double f = k * r / m;
  double g = 0;
  int rang = 0;  // next release date, 0-based
  auto resteDeblocage = [&] {
    return rang < 10 && !SupprimeBlancs(e.DatesDeblocage[rang], 3).empty();
  };
  auto ecrit = [&] {
    LigneAmortissement& l = t[d.ligne];
    const double assurance = g / 100 * e.AssuranceEcheance;
    double restant;
    if (franchise > 0) {
      d.interetsCapitalises += f * g / 100;
      l.Interets = 0;
      restant = k * g / 100 + d.interetsCapitalises;
    } else {
      l.Interets = static_cast<float>(f * g / 100);
      restant = k * g / 100;
    }
    l.CapitalRestant = static_cast<float>(restant);
    if (inFine) l.Capital = l.CapitalRestant;
    l.Assurance = static_cast<float>(assurance);
    l.Echeance = static_cast<float>(static_cast<double>(l.Interets) + assurance);
    ++d.ligne;
  };

  // Without a release list the whole amount is lent at the start.
  if (!resteDeblocage()) g = 100;
  const int pas = 12 / m;
  do {
    courant.Avance(pas);
    while (resteDeblocage() &&
           ConvertitEnEntier(CopyFrom(e.DatesDeblocage[rang], 1, 6)) < courant.AAAAMM()) {
      g += e.PartsDeblocage[rang];
      ++rang;
    }
    ecrit();
  } while (resteDeblocage() && d.ligne <= DerniereLigneAmortissement);

  Mois fin = MoisDe(e.DateDebut);
  fin.Avance(differe > 0 ? differe : franchise);
  while (courant.valeur <= fin.valeur && d.ligne <= DerniereLigneAmortissement) {
    ecrit();
    courant.Avance(pas);
  }
  return d;
}

}  // namespace

double IndemniteRemboursementAnticipe(double capitalRembourse, double tauxAnnuel) {
  constexpr double kPlafondCapital = 0.03;
  if (capitalRembourse <= 0 || tauxAnnuel <= 0) return 0;
  return capitalRembourse * std::min(tauxAnnuel / 100.0 / 2.0, kPlafondCapital);
}

int EcheancesParAn(const std::string& periodicite) {
  if (periodicite == "32002") return 4;
  if (periodicite == "32003") return 1;
  return 12;
}

int NombreEcheances(const LoanTerms& emprunt, int echeancesParAn) {
  int n = emprunt.Duree;
  if (emprunt.DureeEnEcheances != 1 && echeancesParAn != 1) n *= echeancesParAn;
  return n;
}

void AlloueTableauAmortissement() {
  blocAmortissement = std::make_unique<TTableauAmortissement>();
  TableauAmortissement = blocAmortissement.get();
}

void LibereTableauAmortissement() {
  blocAmortissement.reset();
  TableauAmortissement = nullptr;
}

PositionEmprunt CalculeEcheancier(const LoanTerms& emprunt,
                                  const std::string& dateReference) {
  PositionEmprunt res;
  if (!TableauAmortissement) AlloueTableauAmortissement();
  TTableauAmortissement& t = *TableauAmortissement;
  t.fill(LigneAmortissement{});

  const std::string type = CopyFrom(emprunt.TypeEmprunt, 3, 3);
  const int m = EcheancesParAn(emprunt.Periodicite);
  Mois courant = MoisDe(emprunt.DateDebut);
  courant.Avance(12 / m);

  int n = NombreEcheances(emprunt, m);
  double r = emprunt.Taux;
  const double a = emprunt.TauxAssurance / 100.0;
  double k = emprunt.Montant;

  std::string reference = dateReference;
  if (!EstNombre(reference) || emprunt.DateDebut.size() != 8)
    reference = DonneDateDuJour(0);

  if (SupprimeBlancs(emprunt.DateDebut, 3).empty()) r = 0;
  if (type == "999") {
    res.AnnuiteAnnuelle = emprunt.EcheanceSaisie;
    res.CapitalRestant = emprunt.CapitalRestantSaisi;
    res.InteretsPayes = emprunt.InteretsSaisis;
    return res;
  }
  if (type != "001" && type != "002") return res;
  // A schedule longer than the block would run past it: refused, and said.
  if (n > DureeMaximumEmprunt) {
    res.Messages.push_back(MessageEmprunt(
        emprunt, ". La durée de l'emprunt dépasse 500 échéances. L'échéancier n'est pas calculé"));
    res.Calcule = false;
    return res;
  }
  if (n < 1) {
    r = 0;
    n = 1;
  }
  if (r > 0) r /= 100;

  // Releases after the start date lengthen the deferral to the last one.
  int differe = emprunt.Differe;
  int franchise = emprunt.Franchise;
  std::string derniere;
  for (const std::string& d : emprunt.DatesDeblocage) {
    if (SupprimeBlancs(d, 3).empty()) break;
    derniere = std::max(derniere, d);
  }
  if (!derniere.empty() && derniere > emprunt.DateDebut) {
    const int mois = CalculeNbMois(emprunt.DateDebut, derniere, 0);
    if (differe != 0) differe = std::max(differe, mois);
    else if (franchise != 0) franchise = std::max(franchise, mois);
    else differe = mois;
    if (differe + n > 360) {
      res.Messages.push_back(MessageEmprunt(
          emprunt, ". La durée de l'emprunt et celle du différé sont supérieurs à 360. "
                   "Les données sont remises à 0"));
      differe = 0;
    }
    if (franchise + n > 360) {
      res.Messages.push_back(MessageEmprunt(
          emprunt, ". La durée de l'emprunt et celle de la franchise sont supérieurs à 360. "
                   "Les données sont remises à 0"));
      franchise = 0;
    }
  }

  const bool inFine = type == "002";
  Differes dif;
  if (differe + franchise > 0)
    dif = EcritLignesDiffere(t, emprunt, k, r, m, differe, franchise, inFine, courant);
  const int d = dif.ligne;
  const int derniereLigne = d + n - 1;
  if (derniereLigne > DerniereLigneAmortissement) {
    t.fill(LigneAmortissement{});
    res.Messages.push_back(MessageEmprunt(
        emprunt, ". La durée de l'emprunt et celle du différé dépassent 600 échéances. "
                 "L'échéancier n'est pas calculé"));
    res.Calcule = false;
    return res;
  }
  k += dif.interetsCapitalises;

  if (!inFine) {
    double j = r / m;
    double echeance;
    if (std::nearbyint(r * 10000) != 0) {
      echeance = k * j / (1 - ElevePuissance(1 + j, -n, 1));
    } else {
      j = 0;
      echeance = k / n;
    }
    // The principal and the capital owed run from row to row in double; the
    // block only keeps them rounded to singles, so that no row inherits the
    // rounding of the row before (a 30-year loan drifted by cents).
    double principal = echeance - k * j;
    double restant = k - principal;
    LigneAmortissement& premiere = t[d];
    premiere.Interets = static_cast<float>(k * j);
    premiere.Capital = static_cast<float>(principal);
    premiere.CapitalRestant = static_cast<float>(restant);
    premiere.Assurance = static_cast<float>(k * a / m);
    premiere.Echeance = static_cast<float>(echeance + premiere.Assurance);
    for (int p = d + 1; p <= derniereLigne; ++p) {
      principal *= 1 + j;
      restant -= principal;
      LigneAmortissement& l = t[p];
      l.Capital = static_cast<float>(principal);
      l.Interets = static_cast<float>(echeance - principal);
      l.CapitalRestant = static_cast<float>(restant);
      l.Assurance = premiere.Assurance;
      l.Echeance = static_cast<float>(echeance + l.Assurance);
    }
    res.AnnuiteAnnuelle = m * echeance;
  } else {
    // At rate 0 too: the capital stays owed until the term.
    LigneAmortissement ligne;
    ligne.Interets = static_cast<float>(k * r / m);
    ligne.Capital = static_cast<float>(k);
    ligne.CapitalRestant = static_cast<float>(k);
    ligne.Assurance = static_cast<float>(k * a / m);
    ligne.Echeance = static_cast<float>(static_cast<double>(ligne.Interets) + ligne.Assurance);
    for (int p = d; p <= derniereLigne; ++p) t[p] = ligne;
    res.AnnuiteAnnuelle = k * r;
  }

  // Position at the reference date.
  const int ecoules = CalculeNbMois(emprunt.DateDebut, reference, 0);
  int periodes = m == 4 ? ecoules / 3 : m == 1 ? ecoules / 12 : ecoules;
  if (!inFine) {
    periodes = std::min(periodes, derniereLigne);
    res.CapitalRestant = periodes >= 1 ? t[periodes].CapitalRestant : k;
  } else {
    res.CapitalRestant = periodes < derniereLigne ? k : 0;
    periodes = std::min(periodes, derniereLigne);
  }
  if (ecoules < differe + franchise) res.CapitalRestant = k;
  if (!inFine && res.CapitalRestant < 0) res.CapitalRestant = 0;
  for (int p = 1; p <= periodes; ++p) {
    res.InteretsPayes += t[p].Interets;
    res.AssurancePayee += t[p].Assurance;
  }
  return res;
}

}  // namespace velmora
