#include "simulations/succession/scales_computation.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"

namespace velmora {

void DonneCodesBareme(const std::string& date, const std::string& lien,
                      const std::string& indicateur, std::string& codeAbattement,
                      std::string& codeBareme) {
  const int r = ConvertitEnEntier(lien);
  const bool avant = date < kReformeConjoints;
  const bool donation = indicateur == "D";
  codeAbattement = "5";
  codeBareme = "5";
  auto codes = [&](const char* abattement, const char* bareme) {
    codeAbattement = abattement;
    codeBareme = bareme;
  };
  if (r >= 10000 && r <= 10004) codes("1", "1");
  else if (r >= 10010 && r <= 10999) codes(donation ? "A" : "5", "1");
  else if (r == 11001 || r == 11002) codes("1", "1");
  else if (r >= 11003 && r <= 11009) codes("3", "3");
  else if (r >= 11010 && r <= 11999) codes(avant ? "4" : "D", "4");
  else if (r >= 12000 && r <= 12999) codes("1", "1");
  else if (r == 13000 || r == 13001) codes(avant || donation ? "2" : "C", "2");
  else if (r == 13002) codes(avant || donation ? "B" : "C", avant ? "B" : "2");
  else if (r >= 14000 && r <= 14999) codes("4", "4");
  else if (r >= 16000 && r <= 16999) codes("6", "6");
}

double ReductionFamille(int nbEnfants, char classe, const std::string& date) {
  if (nbEnfants <= 2 || date >= "20170101") return 0;
  return (nbEnfants - 2) * ((classe == '1' || classe == '4') ? 610.0 : 305.0);
}

double CoefReductionDonationAge(const std::string& date, const std::string& categorie,
                                bool entreprise, const std::string& demembrement, int age,
                                int nbHeritiersRang) {
  const bool pp = demembrement == "PP";
  const bool us = demembrement == "US";
  if (date >= "20110730") {
    if (!entreprise || !pp) return 1;
  }
  const bool groupeA =
      categorie == "20003" || (CopyFrom(categorie, 1, 2) == "20" && nbHeritiersRang == 1);
  if (date >= "20110730") return age < 70 ? 0.5 : 1;
  if (date < "19960401") {
    if (categorie != "20003") return 1;
    return age < 65 ? 0.75 : age < 75 ? 0.85 : 1;
  }
  if (date <= "19980831") return age < 75 ? (groupeA ? 0.65 : 0.75) : 1;
  if (date <= "19981231") {
    if (age < 65) return 0.5;
    if (age < 75) return groupeA ? 0.65 : 0.7;
    return date >= "19981125" ? 0.7 : 1;
  }
  if (date <= "20010630") return age < 65 ? 0.5 : 0.7;
  if (date <= "20030924") return age < 65 ? 0.5 : age < 75 ? 0.7 : 1;
  if (date <= "20031231") {
    if (age < 65) return 0.5;
    if (age < 75) return pp ? 0.5 : 0.7;
    return pp ? 0.5 : 1;
  }
  if (date <= "20051231") {
    if (age < 65) return pp || us ? 0.5 : 0.65;
    if (age < 75) return pp ? 0.5 : us ? 0.7 : 0.9;
    return pp ? 0.5 : 1;
  }
  if (age < 70) return pp || us ? 0.5 : 0.65;
  if (age < 80) return pp || us ? 0.7 : 0.9;
  return 1;
}

void PartageAbattementGlobal(std::vector<PartAbattementGlobal>& entrees, double total,
                             double reserve) {
  std::stable_sort(entrees.begin(), entrees.end(),
                   [](const PartAbattementGlobal& a, const PartAbattementGlobal& b) {
                     return a.part - a.abattement < b.part - b.abattement;
                   });

  const int n = static_cast<int>(entrees.size());
  if (total > 0) {
    int debut = 0;
    while (debut < n && std::round(reserve) != 0 && std::round(total) != 0) {
      for (int i = debut; i < n; ++i) entrees[i].attribution += entrees[i].part / total * reserve;
      reserve = 0;
      total = 0;
      int dernier = debut;
      for (int i = debut; i < n; ++i) {
        PartAbattementGlobal& e = entrees[i];
        if (e.part - e.abattement - e.attribution >= 0) {
          total += e.part;
        } else {
          dernier = i + 1;
          if (e.part - e.abattement > 0) {
            const double exces = std::fabs(e.part - e.abattement - e.attribution);
            reserve += exces;
            e.attribution -= exces;
          } else {
            reserve += e.attribution;
            e.attribution = 0;
          }
        }
      }
      debut = dernier;
    }
  }
}

}  // namespace velmora
