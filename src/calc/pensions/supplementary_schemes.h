// Supplementary pensions of the liberal professions' funds: one computation
// steered by each fund's row of constants, the artists' fund with its own
// scales by age. Each routine rewrites the supplementary items of the
// PROFCLI record of its profession key (person 9 + company 8 + profession 5).
#pragma once

#include <span>
#include <string>

#include "calc/pensions/complementary_schemes.h"
#include "calc/pensions/fund_frame.h"

namespace velmora {

void CalculeRetraiteSuppSagesFemmes(const std::string& cle);
void CalculeRetraiteSuppAuxiliairesMedicaux(const std::string& cle);
void CalculeRetraiteSuppMedecins(const std::string& cle);
void CalculeRetraiteSuppDentistes(const std::string& cle);
void CalculeRetraiteSuppPharmaciens(const std::string& cle);
void CalculeRetraiteSuppArtistes(const std::string& cle);
void CalculeRetraiteSuppMusiciens(const std::string& cle);
void CalculeRetraiteSuppDramatiques(const std::string& cle);

struct SupplementaryFund {
  const char* routine;
  const char* caisse;
  double valeurPoint;
  bool pointsAnnuelsSupp;   // else the first yearly points of the profession
  double plafond;           // of acq, fut and acq + fut; < 0: none
  bool majorationEnfants;   // + 10 % from 3 children (ENFANT rows)
  double decoteParAnnee;    // per year before 65
  bool baremesArtistes;     // the artists' scales by age replace the above
  int ageSansPension;       // acq and fut are 0 below it (0: none)
  ConditionConjoint conditionConjoint;
  int ageConjoint;
  double tauxReversion;
  int ageReference;         // -1: 60 for a man, else 65
};

std::span<const SupplementaryFund> SupplementaryFunds();
const SupplementaryFund* SupplementaryFundOf(const std::string& routine);

TierPension CalculePensionSupplementaire(const SupplementaryFund& caisse,
                                         const PensionSituation& s);

// The artists' reduction and increase rates by retirement age.
double TauxDecoteArtistes(int ageDepart);
double TauxMajorationArtistes(int ageDepart);

}  // namespace velmora
