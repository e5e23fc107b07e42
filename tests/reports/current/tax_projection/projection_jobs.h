// Projection jobs in the shape the projection producers write them, printed
// by both layouts' tests: the budget and the assets of the sample's MARTIN
// household.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "calc/finance/aligned_amounts.h"

namespace velmora::testing {

// The budget projection of the sample's MARTIN household as the budget
// producer writes it: 15 years from 2025, the flows of the sample under two
// headings, each flow growing at its own yearly rate.
inline std::string Montant(double x, int largeur = 8) {
  std::string s;
  FormateMontantAligne(false, largeur, 1, x, s);
  return s;
}

struct FluxMartin {
  const char* libelle;
  double montant;  // negative: an expense
  double taux;     // % a year
  int usage;
};
inline const FluxMartin kFluxMartin[] = {
    {"Salaire de Pierre", 62000, 2, 3},          {"Salaire de Sophie", 48000, 2, 3},
    {"Loyers de l'appartement", 14400, 1, 1},    {"Dividendes du compte-titres", 2400, 3, 1},
    {"Dépenses courantes du foyer", -24000, 2, 2}, {"Frais de scolarité", -3600, 1.5, 2},
};

inline std::string Taux(double t) {
  char r[16];
  std::snprintf(r, sizeof r, "%.2f", t);
  return r;
}

inline std::vector<std::string> LignesBudgetMartin(int annees) {
  std::vector<std::string> l = {"IWTYPIMP|||IMPPROJBUD,1,O,O,O,O,O,O",
                                "IW_SIMPRJGEN|1||2.00 %,15 Ans,2039 Pierre MARTIN,2041 Sophie MARTIN",
                                "IW_SIMPRJLST|1|1|Revenus,*"};
  auto item = [](const FluxMartin& f) {
    return std::string(f.libelle) + ",2025,," + Taux(f.taux) + "," + std::to_string(f.usage) +
           ",0,0,0,";
  };
  for (int e = 0; e < 4; ++e) l.push_back("IW_SIMPRJLST|1|" + std::to_string(e + 2) + "|" + item(kFluxMartin[e]));
  l.push_back("IW_SIMPRJLST|1|6|Dépenses,*");
  for (int e = 4; e < 6; ++e) l.push_back("IW_SIMPRJLST|1|" + std::to_string(e + 3) + "|" + item(kFluxMartin[e]));
  l.push_back("IW_SIMPRJLST|2||2,Revenus,Dépenses,");
  l.push_back("IW_SIMPRJLST|2|1|du foyer,du foyer,");
  for (int y = 0; y <= annees; ++y) {
    double revenus = 0, depenses = 0;
    for (int e = 0; e < 6; ++e) {
      const double v = kFluxMartin[e].montant * std::pow(1 + kFluxMartin[e].taux / 100, y);
      (e < 4 ? revenus : depenses) += std::round(v);
      l.push_back("IW_SIMPRJPAR|" + std::to_string(y + 1) + "|" + std::to_string(e + 1) + "|" +
                  kFluxMartin[e].libelle + "," + Montant(std::round(std::fabs(v)), -8) + "," +
                  (y == 0 ? " " : Taux(kFluxMartin[e].taux)));
    }
    // Savings are the rents and dividends, the salaries free to use, the
    // expenses indispensable.
    const double epargne = std::round(14400 * std::pow(1.01, y)) + std::round(2400 * std::pow(1.03, y));
    const double facultatif = revenus - epargne;
    l.push_back("IW_SIMPRJPLA|" + std::to_string(y + 1) + "||" + std::to_string(2025 + y) + "," +
                Montant(epargne) + "," + Montant(-depenses) + "," + Montant(facultatif) + "," +
                Montant(epargne - depenses + facultatif) + ",Usage facultatif");
    l.push_back("IW_SIMPRJLST|2|" + std::to_string(y + 2) + "|" + std::to_string(2025 + y) + "," +
                std::to_string(50 + y) + "," + std::to_string(48 + y) + "," +
                Montant(revenus + depenses) + "," + Montant(revenus) + "," + Montant(-depenses));
  }
  return l;
}


// The asset projection of the sample's MARTIN household: 15 years from the
// work year, each asset growing at its class's rate, the list under two
// groups, the duties of each partner's death towards the other and the two
// children.
struct BienMartin {
  const char* libelle;
  double valeur;
  int risque, liquidite, classe, horizon;
};
inline const BienMartin kBiensMartin[] = {
    {"Résidence principale Lyon 6e", 1000000, 1, 1, 2, 3},
    {"Résidence secondaire Annecy", 520000, 1, 1, 2, 3},
    {"Appartement loué Villeurbanne", 520000, 2, 1, 2, 3},
    {"Terrain agricole Ain", 40000, 1, 1, 6, 3},
    {"Comptes courants", 12000, 1, 4, 1, 1},
    {"Livrets d'épargne", 35000, 1, 4, 1, 1},
    {"Compte-titres", 85000, 3, 3, 4, 2},
    {"Assurance-vie Pierre", 150000, 2, 2, 5, 2},
};
// Yearly growth of asset classes 1 to 7, %.
inline constexpr double kCroissanceClasse[8] = {0, 2.5, 3, 1, 4, 1.5, 2, 3};

inline double ValeurBien(const BienMartin& b, int annee) {
  return std::round(b.valeur * std::pow(1 + kCroissanceClasse[b.classe] / 100, annee));
}

inline std::vector<std::string> LignesPatrimoineMartin(int annees) {
  std::vector<std::string> l = {"IW_SIMPRJGEN|1||2.00 %,15 Ans", "IW_SIMPRJLST|1|1|Biens immobiliers,*"};
  auto item = [](const BienMartin& b) {
    return std::string(b.libelle) + ",2025,2040," + Taux(kCroissanceClasse[b.classe]) + "," +
           std::to_string(b.risque) + "," + std::to_string(b.liquidite) + "," +
           std::to_string(b.classe) + "," + std::to_string(b.horizon);
  };
  for (int e = 0; e < 4; ++e) l.push_back("IW_SIMPRJLST|1|" + std::to_string(e + 2) + "|" + item(kBiensMartin[e]));
  l.push_back("IW_SIMPRJLST|1|6|Biens financiers,*");
  for (int e = 4; e < 8; ++e) l.push_back("IW_SIMPRJLST|1|" + std::to_string(e + 3) + "|" + item(kBiensMartin[e]));
  l.push_back("IW_SIMPRJLST|2||2,Biens,Biens");
  l.push_back("IW_SIMPRJLST|2|1|immobiliers,financiers");
  for (int y = 0; y <= annees; ++y) {
    double immobilier = 0, financier = 0;
    double risque[5] = {}, liquidite[5] = {}, classe[8] = {}, horizon[4] = {};
    for (int e = 0; e < 8; ++e) {
      const BienMartin& b = kBiensMartin[e];
      const double v = ValeurBien(b, y);
      (e < 4 ? immobilier : financier) += v;
      risque[b.risque] += v;
      liquidite[b.liquidite] += v;
      classe[b.classe] += v;
      horizon[b.horizon] += v;
      l.push_back("IW_SIMPRJPAR|" + std::to_string(y + 1) + "|" + std::to_string(e + 1) + "|" +
                  b.libelle + "," + Montant(v, -8) + "," + Taux(kCroissanceClasse[b.classe]) +
                  "," + Montant(v, -8) + ",0,0");
    }
    const double total = immobilier + financier;
    const std::string annee = std::to_string(2025 + y);
    l.push_back("IW_SIMPRJLST|2|" + std::to_string(y + 2) + "|" + annee + "," +
                std::to_string(49 + y) + "," + std::to_string(47 + y) + "," + Montant(total) +
                "," + Montant(immobilier) + "," + Montant(financier));
    auto categories = [&](const char* code, const double* v, int k, const char* tendance) {
      std::string t = annee;
      for (int i = 1; i <= k; ++i) t += "," + Montant(v[i]);
      l.push_back(std::string(code) + "|" + std::to_string(y + 1) + "||" + t + "," + Montant(total) +
                  (tendance ? std::string(",") + tendance : std::string()));
    };
    categories("IW_SIMPRJRIS", risque, 4, "Sécuritaire");
    categories("IW_SIMPRJLIQ", liquidite, 4, "Non liquide");
    categories("IW_SIMPRJACT", classe, 7, nullptr);
    categories("IW_SIMPRJPLA", horizon, 3, "Long terme");
  }
  // Each partner leaves half the community, the children a quarter each
  // after their 100 000 allowance, on a scale cut short: 15 % up to 15 932,
  // 20 % beyond.
  for (int p = 1; p <= 2; ++p) {
    l.push_back("IW_SIMPRJSUC|" + std::to_string(p) + "||3," + (p == 1 ? "Sophie" : "Pierre") +
                ",Lucas,Emma");
    l.push_back("IW_SIMPRJSUC|" + std::to_string(p) + "|1|MARTIN,MARTIN,MARTIN");
    for (int y = 0; y <= annees; ++y) {
      double total = 0;
      for (const BienMartin& b : kBiensMartin) total += ValeurBien(b, y);
      const double part = std::max(0.0, total / 4 - 100000);
      const double droits = std::round(std::min(part, 15932.0) * 0.15 + std::max(0.0, part - 15932) * 0.2);
      l.push_back("IW_SIMPRJSUC|" + std::to_string(p) + "|" + std::to_string(y + 2) + "|" +
                  std::to_string(2025 + y) + "," + Montant(std::round(4763 * std::pow(1.03, y))) +
                  "," + Montant(2 * droits) + ",0," + Montant(droits) + "," + Montant(droits));
    }
  }
  return l;
}

}  // namespace velmora::testing
