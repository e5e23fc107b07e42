// A building-exit job in the shape of the study's rows, printed by both
// layouts' tests: labels by table number, then one row of values per table;
// the three tables hold 6, 9 and 3 lines, the third table's last label
// without a value.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/database/current_dossier.h"
#include "reports/support/report_harness.h"

namespace velmora::testing {

// The job printed by `Rapport` on the Dupont household, in a situation of
// the couple when given.
template <class Rapport>
class BuildingExitHarness : public ReportHarness {
 protected:
  // The household facts a case sets stay with it.
  void TearDown() override {
    ReinitialiseEtatMenage();
    ReportHarness::TearDown();
  }
  void Lance(const std::vector<std::string>& lignes, const std::string& flags, int situation = -1) {
    Charge(kFoyerDupont);
    if (situation >= 0) SituationCouple = static_cast<uint8_t>(situation);
    std::string erreur;
    ASSERT_TRUE(ChargeLignesDump(lignes, &erreur)) << erreur;
    Imprime<Rapport>("IMPSIMMIS", flags);
  }
  std::string Intercalaire() const {
    for (const std::string& e : trace.elements)
      if (e.rfind("INTERCALAIRE+|", 0) == 0) return e.substr(14);
    return "";
  }
  // Each table line as "label=value".
  std::vector<std::string> Lignes() const {
    std::vector<std::string> r;
    for (const auto& x : trace.RangeesDeStyle("L1"))
      r.push_back(x.cellules.at(0) + "=" + (x.cellules.size() > 1 ? x.cellules[1] : ""));
    return r;
  }
};

inline std::vector<std::string> LibellesSortie(int table, const std::vector<std::string>& libelles) {
  std::vector<std::string> r;
  for (size_t i = 0; i < libelles.size(); ++i)
    r.push_back("IW_IMPIMMISL|" + std::to_string(table) + "|" + std::to_string(i + 1) + "|" +
                libelles[i]);
  return r;
}

inline std::vector<std::string> EtudeSortie() {
  std::vector<std::string> r = {"IWTYPIMP|||IMPSIMMIS,1,O,O,O"};
  for (const auto& l : LibellesSortie(1, {"Immeuble", "Valeur d'acquisition", "Valeur nette comptable",
                                   "Valeur de cession", "Durée de l'usufruit", "Loyer annuel"}))
    r.push_back(l);
  r.push_back("IW_IMPIMMISV|1||Bureaux de Lyon,450 000 €,310 000 €,600 000 €,15 ans,36 000 €");
  for (const auto& l :
       LibellesSortie(2, {"Valeur de la nue-propriété", "Valeur de l'usufruit", "Plus-value de la société",
                    "Impôt sur les sociétés", "Taux de l'usufruit", "Coût de la nue-propriété",
                    "Loyers cumulés", "Impôt sur les loyers", "Gain net"}))
    r.push_back(l);
  r.push_back(
      "IW_IMPIMMISV|2||360 000 €,240 000 €,290 000 €,72 500 €,40 %,360 000 €,540 000 €,"
      "135 000 €,332 500 €");
  for (const auto& l : LibellesSortie(3, {"Plus-value de la société", "Impôt sur les sociétés",
                                   "La sortie en pleine propriété se fait au prix de cession"}))
    r.push_back(l);
  r.push_back("IW_IMPIMMISV|3||290 000 €,72 500 €");
  return r;
}

}  // namespace velmora::testing
