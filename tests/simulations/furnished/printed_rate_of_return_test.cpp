// The rate of return each stored study prints against the flows it prints:
// the rate that compounds the year flows of its cash-flow table (paid at the
// start of their year, the signs turned: what the investor puts in) to its
// value at term, solved here in double precision. The printed flows are
// whole euros, which moves the rate by far less than the half basis point
// the printed two decimals allow.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "simulations/furnished/rate_of_return_check.h"

namespace velmora {
namespace {

std::vector<std::string> Cellules(const std::string& ligne) {
  std::vector<std::string> c;
  std::stringstream s(ligne.substr(ligne.find("||") + 2));
  for (std::string cellule; std::getline(s, cellule, ',');) c.push_back(cellule);
  return c;
}

double Nombre(const std::string& cellule) {
  std::string chiffres;
  for (char ch : cellule)
    if ((ch >= '0' && ch <= '9') || ch == '-' || ch == '.') chiffres.push_back(ch);
  return chiffres.empty() ? 0 : std::stod(chiffres);
}

// The rows of a dump whose code is `code`, in file order.
std::vector<std::vector<std::string>> Lignes(const std::string& fichier, const std::string& code) {
  std::ifstream f(std::string(VELMORA_SOURCE_DIR) + "/tests/simulations/" + fichier,
                  std::ios::binary);
  std::vector<std::vector<std::string>> r;
  for (std::string l; std::getline(f, l);)
    if (l.rfind(code + "|", 0) == 0) r.push_back(Cellules(l));
  return r;
}

TEST(PrintedRateOfReturn, EachStudysRateCompoundsItsPrintedFlowsToItsValueAtTerm) {
  struct Cas {
    const char* fichier;
    const char* flux;   // cash-flow rows, their last cell the year's net flow
    size_t annees;      // the years of flows the rate takes
    int terme;          // the years from the start to the value at term
    const char* bilan;  // the balance row: value at term in cell 1, rate in the last
    bool revalorise;    // the value compounded one more year by the rate of cell 2
    const char* taux;
  };
  // BERNARD's non-professional letting: 22 years of flows (21 years let, the
  // 22nd receiving the last year's tax) and a value of 404 057 at the
  // study's term, 20 years after the purchase, the two later years' flows
  // brought back to it, its profits bearing the income tax and the levies on
  // capital income from 2018: 9.07 %. The Censi-Bouvard study of Annecy: 13
  // years to the 247 902 its balance prints at term, neither rent nor
  // charges before its completion in 2021 and the loss of 2020 carried, its
  // results of 2025 on bearing 18.6 % of levies, those before 17.2 %: 7.25 %.
  // The oldest rental study: 6 years of flows, 100 000 at its term four years
  // after the purchase: 52.59 %.
  const Cas cas[] = {
      {"furnished/golden/lmp_bernard.txt", "IWSIMLMPTRES", 22, 20, "IWSIMLMPBILA", false, "9.07"},
      {"furnished/golden/censi_bouvard_annecy.txt", "IWSIMNLMPTRE", 13, 13, "IWSIMNLMPBIL", false,
       "7.25"},
      {"realestate/golden/oldest_study.txt", "IWVELMIRTRES", 6, 4, "IWVELMIRBILA", false, "52.59"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.fichier);
    const auto lignes = Lignes(c.fichier, c.flux);
    const auto bilan = Lignes(c.fichier, c.bilan);
    ASSERT_GE(lignes.size(), c.annees);
    ASSERT_EQ(bilan.size(), 1u);
    std::vector<double> flux;
    for (size_t a = 0; a < c.annees; ++a) flux.push_back(-Nombre(lignes[a].back()));
    double cible = Nombre(bilan[0][1]);
    if (c.revalorise) cible *= 1 + Nombre(bilan[0][2]) / 100;
    const double taux = testing::TauxQuiCapitalise(flux, cible, c.terme) * 100;
    EXPECT_EQ(bilan[0].back(), c.taux);
    EXPECT_NEAR(Nombre(bilan[0].back()), taux, 0.005) << taux;
  }
}

}  // namespace
}  // namespace velmora
