// The older budget projection: the current yearly amounts of the household
// and, per projected year, the coefficients that give each year's amount.
#include "simulations/projection/budget_projection.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "calc/dossier/client_helpers.h"
#include "calc/finance/loan_schedule.h"
#include "calc/record_access.h"
#include "calc/social/social_ceiling.h"
#include "exchange/ifi/ifi_base.h"
#include "exchange/ifi/ifi_tax.h"
#include "exchange/tax/client_tax.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/client.h"
#include "foundation/database/items/revenus.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/database/work_areas.h"
#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"
#include "foundation/print_jobs/job_reader.h"
#include "foundation/print_jobs/rows/wealth_review_rows.h"
#include "foundation/settings/rates.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "simulations/products/partial_surrenders_computation.h"
#include "simulations/projection/asset_classes.h"
#include "simulations/projection/older_projection_support.h"
#include "simulations/projection/projection_work_area.h"
#include "simulations/projection/retirement_dates.h"
#include "simulations/projection/yearly_income_tax.h"

namespace velmora {

namespace {

// Series numbers (1-based, as in every row).
constexpr int kBudgetRevenusPro = 1;
constexpr int kBudgetRachats = 5;
constexpr int kBudgetAutresRevenus = 6;
constexpr int kBudgetEmprunts = 7;
constexpr int kBudgetDettes = 8;
constexpr int kBudgetDepenses = 9;
constexpr int kBudgetImpotRevenu = 10;
constexpr int kBudgetIFI = 11;
constexpr int kBudgetRevenusSouhaites = 14;

// [series][year], year 0 unused.
using CoefficientsBudget =
    std::array<std::array<double, kDureeProjectionMaximum + 1>, kSeriesProjectionBudget + 1>;

int ClasseRevenuBudget(int rubrique) {
  switch (rubrique) {
    case 40001:
    case 40014:
    case 40015:
    case 40016:
    case 40017:
      return 1;
    case 40003:
      return 2;
    case 40004:
      return 3;
    case 40005:
      return 4;
    case 40006:
      return 5;
    default:
      return 6;
  }
}

int ClasseImpotBudget(int rubrique) {
  switch (rubrique) {
    case 51001:
      return 1;
    case 51005:
      return 2;
    case 51100:
      return 3;
    default:
      return 4;
  }
}

float MontantRevenuBudget(int rubrique) {
  return rubrique >= 40014 && rubrique <= 40016 ? ReelProjectionA("REVENUS", 116)
                                                : ReelProjectionA("REVENUS", 20);
}

struct PersonneBudget {
  bool presente = false;
  RetraiteProjection retraite;
  double professionnel = 0;
  double salaires = 0;  // of professionnel, the salaries that bear the 10 % deduction
  double pensionEstimee = 0;
  double tauxSouhaite = 0;
};

PersonneBudget LitPersonneBudget(const std::string& code) {
  PersonneBudget p;
  HLitRecherche("CLIENT", "CODCLI", code);
  if (HEnDehors() || TexteCleHF("CLIENT", "CODCLI") != code) return p;
  p.presente = true;
  p.retraite = LitRetraiteProjection(code);
  ParcourtFoyerProjection("REVENUS", code, [&] {
    const int r = ConvertitEnEntier(CopyFrom(TexteProjectionA("REVENUS", 10, 5), 3, 3));
    if (r == 1 || r == 17) {
      p.professionnel += ReelProjectionA("REVENUS", 20);
      p.salaires += ReelProjectionA("REVENUS", 20);
    }
    if (r >= 14 && r <= 16) p.professionnel += ReelProjectionA("REVENUS", 116);
  });
  ParcourtFoyerProjection("RETRAITE", code,
                          [&] { p.pensionEstimee += ReelProjectionA("RETRAITE", 20); });
  ParcourtFoyerProjection("RETRPERS", code,
                          [&] { p.pensionEstimee += ReelProjectionA("RETRPERS", 78); });
  ParcourtFoyerProjection("RETRSOUH", code,
                          [&] { p.tauxSouhaite += ReelProjectionA("RETRSOUH", 20); });
  return p;
}

// Household units at a date: 1 or 2 adults, and half a unit for each child
// younger than its age limit.
double UnitesFoyerBudget(const std::string& foyer, bool couple, const std::string& date) {
  double u = couple ? 2 : 1;
  HLitRecherche("ENFANT", "CODENF", foyer);
  while (!HEnDehors() && CopyFrom(TexteCleHF("ENFANT", "CODENF"), 1, 8) == foyer) {
    const int age = CalculeAge(TexteProjectionA("ENFANT", 72, 8), date, 0);
    if (age < EntierProjectionA("ENFANT", 87)) u += 0.5;
    HLitSuivant("ENFANT", "CODENF");
  }
  return u;
}

void FixeCelluleIFIBudget(int ligne, int colonne, float v) {
  if (AssietteIFI)
    std::memcpy(AssietteIFI + ((ligne - 1) * 4 + (colonne - 1)) * sizeof(float), &v, sizeof v);
}

// The multipliers of the IFI rows 1 to 11 in year y: the wealth projection's
// coefficients of that year, and the income tax's for the tax row.
std::array<double, 12> MultiplicateursIFIBudget(const std::string& cle, int y, double impot) {
  std::array<double, 12> m{};
  for (const LigneTravail& l : LignesTravail(cle, kLigneProjectionPatrimoine, y)) {
    std::array<double, 12> cellule{};
    size_t debut = 0;
    for (size_t k = 1; k <= 11 && debut <= l.texte.size(); ++k) {
      const size_t fin = std::min(l.texte.find(',', debut), l.texte.size());
      cellule[k] = static_cast<double>(
          ConvertitEnReel(SupprimeBlancs(l.texte.substr(debut, fin - debut), 3)));
      debut = fin + 1;
    }
    for (size_t k = 1; k <= 7; ++k) m[k] = cellule[k];
    m[8] = cellule[11];
    m[9] = cellule[8];
    m[11] = cellule[9];
    break;
  }
  m[10] = impot;
  return m;
}

}  // namespace

double TauxParametreProjection(const std::string& dossier, const char* code, int numero) {
  for (const LigneTravail& l : LignesTravail(CleDossierProjection(dossier), code, numero))
    return static_cast<double>(ConvertitEnReel(SupprimeBlancs(l.texte, 3)));
  return 0;
}

int DureeParametreProjection(const std::string& dossier) {
  for (const LigneTravail& l :
       LignesTravail(CleDossierProjection(dossier), kLigneProjectionDuree, 0))
    return ConvertitEnEntier(SupprimeBlancs(l.texte, 3));
  return 0;
}

void CumuleFluxActuels(const std::string& fichier, const std::string& dossier, double& total,
                       int classe) {
  const std::string f = NomFichierNormalise(fichier);
  ParcourtFoyerProjection(f, CopyFrom(dossier, 1, 8), [&] {
    if (VenduProjection(f)) return;
    const int r = ConvertitEnEntier(TexteProjectionA(f, 10, 5));
    if (f == "REVENUS") {
      if (ClasseRevenuBudget(r) == classe) total += MontantRevenuBudget(r);
    } else if (f == "IMPOTS") {
      if (ClasseImpotBudget(r) == classe) total += ReelProjectionA(f, 20);
    } else if (f == "DETTES") {
      total += ReelProjectionA(f, 55);
    } else {
      total += ReelProjectionA(f, 20);
    }
  });
}

void CalculeProjectionBudget(const std::string& dossierDonne, bool meme) {
  const std::string dossier = CopyFrom(dossierDonne, 1, 9);
  const std::string foyer = CopyFrom(dossier, 1, 8);
  int n = 0;
  if (!CommenceProjection(dossier, 6, "PROJECTION BUDGET DISPONIBLE", n, meme)) return;

  CoefficientsBudget c{};
  std::array<double, kSeriesProjectionBudget + 1> a{};
  const double inflationPourcent = TauxParametreProjection(dossier, kLigneProjectionInflation, 0);
  const double inflation = inflationPourcent / 100 + 1;
  // Each year is worked in its own euros where the law fixes figures in
  // euros (the tax scale, the IFI's), then brought back to today's money.
  const auto deflateur = [&](int y) { return DeflateurProjection(inflationPourcent, y); };
  const int seriesFlux[] = {1, 2, 3, 4, 6, 9};
  for (int k = 0; k < 6; ++k)
    c[seriesFlux[k]][1] = CoefficientCroissanceProjection(
        TauxParametreProjection(dossier, kLigneProjectionTauxFlux, k + 1), inflation);
  c[12][1] = c[4][1];
  c[13][1] = 1;
  for (int s = 1; s <= kSeriesProjectionBudget; ++s)
    for (int y = 2; y <= n; ++y) c[s][y] = ElevePuissance(c[s][1], y, 1);
  const double c1 = c[kBudgetRevenusPro][1], c6 = c[kBudgetDepenses][1];

  AfficheChamp("MESSAGE1,3", "CALCUL FLUX ACTUEL");
  CumuleFluxActuels("REVENUS", dossier, a[2], 2);
  CumuleFluxActuels("REVENUS", dossier, a[3], 3);
  CumuleFluxActuels("REVENUS", dossier, a[4], 4);
  CumuleFluxActuels("REVENUS", dossier, a[kBudgetAutresRevenus], 6);
  CumuleFluxActuels("DETTES", dossier, a[kBudgetDettes], 99);
  CumuleFluxActuels("DEPENSES", dossier, a[kBudgetDepenses], 99);
  CumuleFluxActuels("IMPOTS", dossier, a[12], 3);
  CumuleFluxActuels("IMPOTS", dossier, a[13], 4);
  // A let property's rents grow as its record has them, the others at their
  // class's rate; its charges keep their part of its rents (what the real
  // regime deducts).
  std::vector<double> chargesFoncieres(static_cast<size_t>(n) + 1, 0.0);
  for (const int s : {2, 3}) {
    if (a[static_cast<size_t>(s)] == 0) continue;
    std::vector<double> total(static_cast<size_t>(n) + 1, 0.0);
    ParcourtFoyerProjection("REVENUS", foyer, [&] {
      const int r = ConvertitEnEntier(TexteProjectionA("REVENUS", 10, 5));
      if (VenduProjection("REVENUS") || ClasseRevenuBudget(r) != s) return;
      const std::string bien = SupprimeBlancs(TexteItemHF("REVENUS", items::revenus::CleLiee), 3);
      const std::optional<double> propre = CroissanceLoyersBienProjection(bien);
      const double part = PartChargesLoyersBienProjection(bien).value_or(0);
      const double k = propre ? CoefficientCroissanceProjection(*propre, inflation) : c[s][1];
      for (int y = 1; y <= n; ++y) {
        const double loyers = MontantRevenuBudget(r) * ElevePuissance(k, y, 1);
        total[static_cast<size_t>(y)] += loyers;
        chargesFoncieres[static_cast<size_t>(y)] += part * loyers;
      }
    });
    for (int y = 1; y <= n; ++y) c[s][y] = total[static_cast<size_t>(y)] / a[static_cast<size_t>(s)];
  }
  const std::string dateTravail = DonneDateDuJour(0);
  const int annee = ConvertitEnEntier(CopyFrom(dateTravail, 1, 4));
  const bool couple = SituationCouple >= 1 && SituationCouple <= 3;

  AfficheChamp("MESSAGE1,3", "EVOLUTION DES DEPENSES");
  {
    const double u0 = UnitesFoyerBudget(foyer, couple, dateTravail);
    std::vector<double> un(static_cast<size_t>(n) + 1);
    for (int y = 1; y <= n; ++y)
      un[static_cast<size_t>(y)] =
          UnitesFoyerBudget(foyer, couple, FormateEntier(annee + y, 4) + "0101");
    std::vector<double> total(static_cast<size_t>(n) + 1, 0.0);
    ParcourtFoyerProjection("DEPENSES", foyer, [&] {
      const double montant = ReelProjectionA("DEPENSES", 20);
      const bool taille = TexteProjectionA("DEPENSES", 10, 5) == "52002";
      for (int y = 1; y <= n; ++y)
        total[static_cast<size_t>(y)] +=
            montant * ElevePuissance(c6, y, 1) * (taille ? un[static_cast<size_t>(y)] / u0 : 1);
    });
    if (a[kBudgetDepenses] != 0)
      for (int y = 1; y <= n; ++y)
        c[kBudgetDepenses][y] = total[static_cast<size_t>(y)] / a[kBudgetDepenses];
  }

  AfficheChamp("MESSAGE1,3", "EVOLUTION DES REVENUS");
  PersonneBudget p[2] = {LitPersonneBudget(foyer + "1"), {}};
  // Each person's incomes of each year in series 1, by the way the law taxes
  // them: salaries, business profits, pensions.
  std::vector<RevenusImpotAnnee> revenusAnnee(static_cast<size_t>(n) + 1);
  if (couple) p[1] = LitPersonneBudget(foyer + "2");
  {
    const double courant = p[0].professionnel + p[1].professionnel;
    a[kBudgetRevenusPro] = courant;
    a[kBudgetRevenusSouhaites] = courant;
    double pro[2] = {p[0].professionnel, p[1].professionnel};
    if (std::llround(courant) != 0) {
      for (int y = 1; y <= n; ++y) {
        double estime = 0, souhaite = 0;
        for (int k = 0; k < 2; ++k) {
          if (!p[k].presente) continue;
          pro[k] *= c1;
          // The year of retirement: the salary to the birthday's month, the
          // pension after it, as every projection prorates it.
          const double travail = p[k].retraite.PartTravaillee(annee + y);
          RevenusPersonneImpotAnnee& ra =
              revenusAnnee[static_cast<size_t>(y)].personnes[static_cast<size_t>(k)];
          const double partSalaires =
              p[k].professionnel != 0 ? p[k].salaires / p[k].professionnel : 0;
          ra.salaires = travail * pro[k] * partSalaires;
          ra.benefices = travail * pro[k] * (1 - partSalaires);
          // Revalued on prices each year (CSS L161-23-1): today's estimate
          // keeps its value in today's money.
          ra.pensions = (1 - travail) * p[k].pensionEstimee;
          estime += travail * pro[k] + ra.pensions;
          souhaite += travail * pro[k] +
                      (1 - travail) * 0.9 * p[k].professionnel * p[k].tauxSouhaite / 100;
        }
        c[kBudgetRevenusPro][y] = estime / courant;
        c[kBudgetRevenusSouhaites][y] = souhaite / courant;
      }
    }
  }

  AfficheChamp("MESSAGE1,3", "EVOLUTION DE L'IMPOT SUR LES REVENUS");
  {
    RCalculImpot r;
    LitDonneesImpotClient(dossier, r);
    // The social levies paid with the tax: the return's, then by the law on
    // each year's rents and dividends at that year's rates.
    const double prelevements0 = LitPrelevementsSociauxClient(dossier);
    const double t0 = CalculeImpotRevenuClient(dossier, FormateEntier(annee, 4), r) + prelevements0;
    a[kBudgetImpotRevenu] = t0;
    for (int y = 1; y <= n; ++y) {
      RevenusImpotAnnee& ra = revenusAnnee[static_cast<size_t>(y)];
      ra.fonciers = a[2] * c[2][y] + a[3] * c[3][y];
      ra.chargesFoncieres = chargesFoncieres[static_cast<size_t>(y)];
      ra.dividendes = a[4] * c[4][y];
      ra.autres = a[6] * c[6][y];
      const double impot = ImpotRevenuAnneeProjection(dossier, annee + y, y, inflationPourcent, ra,
                                                      c[4][1]) +
                           PrelevementsSociauxAnneeProjection(annee + y, y, inflationPourcent, ra);
      if (t0 != 0) c[kBudgetImpotRevenu][y] = impot / t0;
    }
  }

  AfficheChamp("MESSAGE1,3", "EVOLUTION DE L'I.F.I.");
  {
    AlloueZonesAssietteIFI();
    CalculeAssietteIFI(foyer + (couple ? "3" : "1"), 0);
    const double t0 = a[kBudgetImpotRevenu];
    const double f0 = CalculeIFIClient(dossier, FormateEntier(annee, 4),
                                       CelluleAssietteIFI(kLigneIFITotal, kColonneIFINet),
                                       0.9 * a[1] + a[2] + a[3] + a[4] + a[6], t0 + a[12]);
    a[kBudgetIFI] = f0;
    const std::string cle = CleDossierProjection(dossier);
    for (int y = 1; y <= n; ++y) {
      const std::array<double, 12> m = MultiplicateursIFIBudget(cle, y, c[kBudgetImpotRevenu][y]);
      for (int k = 1; k <= 4; ++k) FixeCelluleIFIBudget(kLigneIFIPlafonnementPassif, k, 0);
      FixeCelluleIFIBudget(kLigneIFIFoncier, kColonneIFIExonere, 0);
      CumuleTableIFI("FONCIER", dossier, kLigneIFIFoncier, kColonneIFIExonere, m[3]);
      double total = 0, brut = 0;
      for (int l = 1; l <= 11; ++l) {
        const double b = CelluleAssietteIFI(l, kColonneIFIBrut);
        const double p = CelluleAssietteIFI(l, kColonneIFIPassif);
        const double e = CelluleAssietteIFI(l, kColonneIFIExonere);
        total += (b - p - e) * m[static_cast<size_t>(l)];
        brut += (b - e) * m[static_cast<size_t>(l)];
      }
      total += TauxForfaitMobilierFortune(annee + y) * brut;
      const double revenus =
          0.9 * a[1] * c[1][y] + a[2] * c[2][y] + a[3] * c[3][y] + a[4] * c[4][y] + a[6] * c[6][y];
      const double d = deflateur(y);
      const double ifi = CalculeIFIClient(dossier, FormateEntier(annee + y, 4), total * d,
                                          revenus * d,
                                          (t0 * c[kBudgetImpotRevenu][y] + a[12] * c[12][y]) * d) /
                         d;
      if (f0 != 0) c[kBudgetIFI][y] = ifi / f0;
    }
    LibereZonesAssietteIFI();
  }

  AfficheChamp("MESSAGE1,3", "EVOLUTION REVENUS D'ASS-VIE");
  {
    // The series is an amount, over a current 1.
    a[kBudgetRachats] = 1;
    std::vector<RRachpart> contrats;
    ParcourtFoyerProjection("PRIMEUNI", foyer, [&] {
      if (VenduProjection("PRIMEUNI")) return;
      contrats.push_back(ContratRachatsProjection(inflation, dateTravail, 2));
    });
    for (const RRachpart& r : contrats) {
      if (!RefusRachatsPartiels(r).empty()) continue;
      const ProjectionRachats pr = ProjetteRachatsPartiels(r);
      for (int y = 1; y <= n && y + 1 <= kDerniereAnneeRachats; ++y)
        c[kBudgetRachats][y] += std::max(0.0f, pr.annees[static_cast<size_t>(y + 1)].RetraitAnnee);
    }
  }

  {
    std::vector<double> total(static_cast<size_t>(n) + 1, 0.0);
    ParcourtFoyerProjection("DETTES", foyer, [&] {
      double solde = ReelProjectionA("DETTES", 20);
      double r = ReelProjectionA("DETTES", 55);
      for (int y = 1; y <= n && solde > 0; ++y) {
        solde -= r;
        if (r > std::fabs(solde)) r = std::fabs(solde);
        if (solde > 0) total[static_cast<size_t>(y)] += r;
      }
    });
    if (a[kBudgetDettes] != 0)
      for (int y = 1; y <= n; ++y)
        c[kBudgetDettes][y] = total[static_cast<size_t>(y)] / deflateur(y) / a[kBudgetDettes];
  }

  AfficheChamp("MESSAGE1,3", "EVOLUTION ANNUITES EMPRUNTS");
  {
    const EmpruntsProjetes emprunts = ProjetteEmprunts(foyer, n, annee, dateTravail, true);
    a[kBudgetEmprunts] += emprunts.actuel;
    if (a[kBudgetEmprunts] != 0)
      for (int y = 1; y <= n; ++y)
        c[kBudgetEmprunts][y] =
            emprunts.parAnnee[static_cast<size_t>(y)] / deflateur(y) / a[kBudgetEmprunts];
  }

  EcritProjection(
      dossier, kLigneProjectionBudget, 6, std::vector<double>(a.begin() + 1, a.end()),
      [&](int s, int y) { return c[static_cast<size_t>(s)][static_cast<size_t>(y)]; }, n, annee);
}

}  // namespace velmora
