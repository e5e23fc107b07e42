// The loans that finance one asset of the dossier (host window
// "LSTEMPR1.WDW", or the participations screen's own tab), their creation,
// editing, deletion and prints, and the two recapitulations of all the
// household's loans by rubric and holder.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

// What the calling asset screen gives a new loan: label (30), start date
// (AAAAMMJJ) and the asset's file ("FONCIER", "IMMOBUSA", "PARTICIP"...).
extern std::string LibelleEmpruntDefaut;
extern std::string DateEmpruntDefaut;
extern std::string FichierEmpruntDefaut;
void ReinitialiseEmpruntsDefaut();

// The list of the loans of the asset `cleBien` (its CODCLEF). An empty mode
// opens the list's own window; mode "1" runs inside the calling window,
// where "TF0" edits the chosen loan. `nombre` is the count of the last
// listing; `reponse` the key that ended the list.
void GereListeEmprunts(const std::string& cleBien, int16_t& nombre, const std::string& mode,
                       std::string& reponse);

// Lets the holdings' screens (a lower family) open this list.
void EnregistreListeEmpruntsBiens();

// The two recapitulation windows: yearly repayments, or capital still owed.
// `presentation` 52 gives five columns (client, spouse, common, total), any
// other three.
void AfficheRecapEmprunts(const std::string& fichier, int presentation,
                          const std::string& prefixe, const std::string& titre,
                          const std::string& cleBien);
void AfficheRecapSoldesEmprunts(const std::string& fichier, int presentation,
                                const std::string& prefixe, const std::string& titre,
                                const std::string& cleBien);

// The older print path of the list: the choice of print, then its options.
void ChoisitImpEmprunt(const std::string& cleEmprunt, const std::string& cleBien);
void ChoisitOptionsImpEmpr(const std::string& cleEmprunt, const std::string& cleBien,
                           const std::string& mode);

// ---- The recapitulation's figures -----------------------------------------

// One rubric of the loans family with its amounts by holder (client,
// spouse, in common) and their total.
struct LigneRecapEmprunts {
  std::string code;
  std::string libelle;
  std::array<double, 4> montants{};
};
struct RecapEmprunts {
  std::vector<LigneRecapEmprunts> lignes;  // the rubrics, then "Autres emprunts" when needed
  std::array<double, 4> totaux{};          // by holder, then the grand total
};

// The household's loans of the asset added up: `soldes` false sums the
// yearly repayments, true the capital still owed. A loan made by a sale
// simulation is left out; one whose rubric is not in RUBRIQUE goes to an
// "Autres emprunts" row.
RecapEmprunts CalculeRecapEmprunts(const std::string& cleBien, bool soldes);

// The window's fixed table of 404 cells: rubric row i (from 1), holder j
// (1 to 3) at (i-1) x 4 + (j-1), the row total at (i-1) x 4 + 3, the column
// totals at 400 to 402 and the grand total at 403. Rows beyond 100 go to
// the totals only.
std::array<double, 404> TableauRecapEmprunts(const RecapEmprunts& recap);

}  // namespace velmora
