// The older wealth projection: the household's current values per class and,
// per projected year, the coefficients that give each year's value.
#include "simulations/projection/older_wealth_projection.h"

#include <algorithm>
#include <array>
#include <vector>

#include "calc/donations/donations.h"
#include "calc/dossier/client_helpers.h"
#include "calc/finance/loan_schedule.h"
#include "calc/record_access.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/items/client.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"
#include "foundation/print_jobs/rows/wealth_review_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "simulations/products/partial_surrenders_computation.h"
#include "simulations/projection/budget_projection.h"
#include "simulations/projection/older_projection_support.h"
#include "simulations/projection/projection_work_area.h"

namespace velmora {

namespace {

constexpr int kBiensPrimeUnique = 7;
constexpr int kBiensEmprunts = 9;
constexpr int kBiensDettes = 10;

using CoefficientsBiens =
    std::array<std::array<double, kDureeProjectionMaximum + 1>, kSeriesProjectionBiens + 1>;

std::string CleActifBiens(const std::string& fichier) {
  return TexteProjectionA(fichier, 0, 9) + TexteProjectionA(fichier, 10, 5) +
         TexteProjectionA(fichier, 16, 3);
}

// The share of the asset in the buffer that the household keeps, its
// donation rows brought up to date first.
double ValeurDetenueBiens(const std::string& fichier) {
  const std::string cle = CleActifBiens(fichier);
  RecalculeTransmissionsActif(fichier, cle);
  return CalculeValeurBienApresTransmissions(cle, "3", ReelProjectionA(fichier, 20));
}

}  // namespace

void CumuleValeurActuelle(const std::string& fichier, const std::string& dossier, double& total) {
  const std::string f = NomFichierNormalise(fichier);
  ParcourtFoyerProjection(f, CopyFrom(dossier, 1, 8), [&] {
    if (VenduProjection(f)) return;
    const double valeur = ValeurDetenueBiens(f);
    total += f == "RETRPERS" ? ReelProjectionA(f, 74) : valeur;
  });
}

void CalculeProjectionBiens(const std::string& dossierDonne, bool meme) {
  const std::string dossier = CopyFrom(dossierDonne, 1, 9);
  const std::string foyer = CopyFrom(dossier, 1, 8);
  int n = 0;
  if (!CommenceProjection(dossier, 5, "PROJECTION PATRIMOINE", n, meme)) return;

  CoefficientsBiens c{};
  std::array<double, kSeriesProjectionBiens + 1> a{};
  const double inflationPourcent = TauxParametreProjection(dossier, kLigneProjectionInflation, 0);
  const double inflation = inflationPourcent / 100 + 1;
  const int seriesCroissance[] = {1, 2, 3, 4, 5, 6, 8, 11};
  for (int k = 0; k < 8; ++k)
    c[seriesCroissance[k]][1] = CoefficientCroissanceProjection(
        TauxParametreProjection(dossier, kLigneProjectionTauxBiens, k + 1), inflation);
  for (int s = 1; s <= kSeriesProjectionBiens; ++s)
    for (int y = 2; y <= n; ++y) c[s][y] = ElevePuissance(c[s][1], y, 1);

  AfficheChamp("MESSAGE1,3", "CALCUL PATRIMOINE ACTUEL");
  const char* fichiers[] = {"IMMOBUSA", "IMMORAPP", "FONCIER", "VALMOBIL", "LIQUIDIT",
                            "AUTREVAL", "PARTICIP", "DETTES",  "RETRPERS"};
  const int series[] = {1, 2, 3, 4, 5, 6, 8, kBiensDettes, 11};
  for (int k = 0; k < 9; ++k) CumuleValeurActuelle(fichiers[k], dossier, a[series[k]]);
  const std::string dateTravail = DonneDateDuJour(0);
  const int annee = ConvertitEnEntier(CopyFrom(dateTravail, 1, 4));

  AfficheChamp("MESSAGE1,3", "EVOLUTION MONTANTS EN COMPTE ASS-VIE");
  {
    std::vector<std::pair<RRachpart, double>> contrats;  // with the held share
    ParcourtFoyerProjection("PRIMEUNI", foyer, [&] {
      if (VenduProjection("PRIMEUNI")) return;
      const double detenu = ValeurDetenueBiens("PRIMEUNI");
      const double montant = ReelProjectionA("PRIMEUNI", 20);
      a[kBiensPrimeUnique] += detenu;
      contrats.emplace_back(ContratRachatsProjection(inflation, dateTravail, 1),
                            montant != 0 ? detenu / montant : 0);
    });
    std::vector<double> total(static_cast<size_t>(n) + 1, 0.0);
    for (const auto& [r, part] : contrats) {
      if (!RefusRachatsPartiels(r).empty()) continue;
      const ProjectionRachats pr = ProjetteRachatsPartiels(r);
      for (int y = 1; y <= n && y <= kDerniereAnneeRachats; ++y)
        total[static_cast<size_t>(y)] +=
            std::max(0.0f, pr.annees[static_cast<size_t>(y)].Epargne) * part;
    }
    if (a[kBiensPrimeUnique] != 0)
      for (int y = 1; y <= n; ++y)
        c[kBiensPrimeUnique][y] = total[static_cast<size_t>(y)] / a[kBiensPrimeUnique];
  }

  {
    std::vector<double> total(static_cast<size_t>(n) + 1, 0.0);
    ParcourtFoyerProjection("DETTES", foyer, [&] {
      double solde = ReelProjectionA("DETTES", 20);
      const double r = ReelProjectionA("DETTES", 55);
      for (int y = 1; y <= n && solde > 0; ++y) {
        solde -= r;
        if (solde < 0) solde = 0;
        total[static_cast<size_t>(y)] += solde;
      }
    });
    // What is owed is a sum of euros of its year: in today's money, as the
    // assets beside it.
    if (a[kBiensDettes] != 0)
      for (int y = 1; y <= n; ++y)
        c[kBiensDettes][y] = total[static_cast<size_t>(y)] /
                             DeflateurProjection(inflationPourcent, y) / a[kBiensDettes];
  }

  AfficheChamp("MESSAGE1,3", "EVOLUTION SOLDES EMPRUNTS");
  {
    const EmpruntsProjetes emprunts = ProjetteEmprunts(foyer, n, annee, dateTravail, false);
    a[kBiensEmprunts] += emprunts.actuel;
    if (a[kBiensEmprunts] != 0)
      for (int y = 1; y <= n; ++y)
        c[kBiensEmprunts][y] = emprunts.parAnnee[static_cast<size_t>(y)] /
                               DeflateurProjection(inflationPourcent, y) / a[kBiensEmprunts];
  }

  EcritProjection(
      dossier, kLigneProjectionPatrimoine, 5, std::vector<double>(a.begin() + 1, a.end()),
      [&](int s, int y) { return c[static_cast<size_t>(s)][static_cast<size_t>(y)]; }, n, annee);
}

}  // namespace velmora
