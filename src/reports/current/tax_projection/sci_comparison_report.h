// The comparison of two modes of acquiring the operating building (print
// code "IMPSYNCOMP"): the parameters of the comparison, then the partner's
// cash and the operating company's cash in each study, year by year, with
// their differences. The host suite writes its rows, totals included.
#pragma once

#include <string>
#include <vector>

#include "reports/current/tax_projection/tax_projection_frame.h"

namespace velmora {

// What the comparison's rows say, read afresh by each report.
struct RComparaisonSCI {
  std::string nomEtude1, nomEtude2;
  int duree = 0;
  std::array<double, 8> totaux{};
  std::string tauxDividende, tauxDetenu;
  std::string libelleA, libelleB;
  double montantA = 0, montantB = 0;
  // Per year from the first: the partner's cash in each study and their
  // difference; the company's cash in each, their difference, the effect on
  // dividends and on the net result.
  std::vector<std::vector<double>> individuel;
  std::vector<std::vector<double>> exploitation;
};

// What the two yearly tables differ in.
struct TableauComparatifSCI {
  OuvertureChapitre ouverture;
  bool premierChapitre;
  const char* intitule;
  std::string colonnes;
  std::vector<std::string> titres;      // after the year and the two names
  std::vector<std::string> sousTitres;  // the second heading row's, likewise
  bool secondeLigne;
  const std::vector<std::vector<double>>* annees;
  size_t premierTotal;                  // the "IWSCITOT" cell of the first column's total
};

class TImp_Comp_SimSCI_V2 : public TaxProjectionReport {
 public:
  using TaxProjectionReport::TaxProjectionReport;

  void ImprimeChapitres(const std::string& flags) override;
  void ImprimeIntercalaire(const Drapeaux& drapeaux);
  void ImprimeTresorerieIndividuelle();
  void ImprimeTresorerieSocieteExploitation();

  RComparaisonSCI ComparaisonSCI;

 private:
  void LitComparaison();
  void EcritParametresComparaison(Tsimpression& s, bool premierChapitre);
  void EcritTableauComparatif(TableauComparatifSCI& t);
};

}  // namespace velmora
