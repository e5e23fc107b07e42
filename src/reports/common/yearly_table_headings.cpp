#include "reports/common/yearly_table_headings.h"

namespace velmora {

std::vector<std::string> CellulesPlacees(int nombre,
                                         const std::vector<std::pair<int, std::string>>& placees) {
  std::vector<std::string> r(static_cast<size_t>(nombre));
  for (const auto& [n, texte] : placees)
    if (n >= 1 && n <= nombre) r[static_cast<size_t>(n - 1)] = texte;
  return r;
}

std::string EnteteMajorationAnnexe(int annee) {
  // CGI art. 158-7 1°: 25 % up to the incomes of 2019, then 20, 15 and 10 %;
  // none from the incomes of 2023.
  if (annee >= 2023) return "";
  if (annee == 2022) return "110%";
  if (annee == 2021) return "115%";
  if (annee == 2020) return "120%";
  return "125%";
}

}  // namespace velmora
