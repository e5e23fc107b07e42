// Reading a profession's situation out of the dossier for the pension-fund
// routines, and writing their results back into its PROFCLI record.
#pragma once

#include <string>
#include <vector>

#include "calc/pensions/fund_frame.h"
#include "calc/pensions/pension_profile.h"

namespace velmora {

// Loads the PROFCLI record of the key into its buffer; false when there is
// none (the buffer is then empty).
bool LitProfessionClient(const ProfessionKey& cle);

// The person's situation for the profession whose record is in the buffer:
// ages and years from the profile, the couple, the flags and yearly points
// of the record. Children and fund rows are left for the fund to ask.
PensionSituation SituationProfession(const RProfilRetraite& profil);

// The AUXILMED rows of a fund for the person and company of the key, in key
// order. From a start code, the walk begins at the first row at or after it
// and goes on while the fund code begins with caisse.
std::vector<FundRights> DroitsCaisse(const ProfessionKey& cle, const std::string& caisse,
                                     const std::string& depart = "");

// ENFANT rows of the person or common to both partners.
int EnfantsDuFoyer(const std::string& codeClient);

// The profession's periods of activity (PERIOCLI), start-date order.
struct PeriodeLue {
  std::string profession;
  std::string debut;
  std::string fin;
  bool enCours = false;  // "O", whatever the case
};
std::vector<PeriodeLue> PeriodesProfession(const ProfessionKey& cle);

// Whether PROFES has exactly that profession code, and its scheme code of
// slot 1 (basic), 2 (complementary) or 3 (supplementary); -1 when absent.
int CodeRegimeProfession(const std::string& codeProfession, int slot);

// Pair and single items of the PROFCLI buffer.
void EcritPaireProfcli(int item, float premier, float second);
void EcritAgeRegime(int age);

}  // namespace velmora
