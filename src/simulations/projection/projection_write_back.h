// Writing a projected year into the copy dossier, so that the income-tax,
// IFI and succession engines, which read a dossier's rows at the work date,
// compute that year: every asset row gets the year's value, every income,
// expense, tax and debt row the year's amount, and the work date moves to
// 31 December of the year. Also the table of income-tax losses carried
// forward from year to year.
#pragma once

#include <string>

#include "simulations/projection/projection_records.h"

namespace velmora {

// Where an asset kind's parameters lie in its file; -1: not written.
struct DispositionBien {
  uint8_t typeActif;
  const char* fichier;
  int taux, valeurImposee, apports, retraits, repartitions, dateDebut, dateFin, marqueur;
};
extern const DispositionBien kDispositionsBiens[10];

// The two movements of the savings assets, written with the asset.
struct DispositionMouvements {
  const char* fichier;
  int montant1, taux1, montants1;
  int montant2, taux2, montants2, repartition2;
};
extern const DispositionMouvements kDispositionsMouvements[3];

// Where a flow nature's parameters lie in its file (the amount included).
struct DispositionFlux {
  uint8_t nature;
  const char* fichier;
  int taux, montants, zeroImpose, influence, dateDebut, dateFin, marqueur, montant;
};
extern const DispositionFlux kDispositionsFlux[4];

// The key of a part's row in the copy dossier: the copy's dossier and the
// owner digit, rubric and number of the part's own key.
std::string CleCopieDossier(const XProjection& projection, const std::string& cle);

// Writes year `annee` of the element (1 to 50; any other year writes the
// parameters and identity only): its asset, then each flow and movement.
void EcritElementAnnee(XProjection& projection, RDataProjection& element, int annee);
// The same for the element at index (0-based) of the registry; nothing outside it.
void EcritElementAnneeParIndex(XProjection& projection, int index, int annee);
void EcritBienAnnee(XProjection& projection, RDataProjection& element, int annee);
// partie: 1 to 4 a flow, 5 or 6 a movement.
void EcritFluxAnnee(XProjection& projection, RDataProjection& element, int annee, int partie);

// Prepares projected year a: the work date, the dossier computed (the
// client's own for a <= 0, else the copy with every element written) and
// the losses carried forward. The work date stays set on return.
void PrepareAnneeProjection(XProjection& projection, int a);

// Mode 0: the table from the client's own dossier; 1: one year of the
// outside tax computation uses and ages the losses; 2: the table of year p.
// For 1 <= p <= 50 the table is kept for year p and written into the copy.
void GereDeficitsReportables(XProjection& projection, int mode, int p);

}  // namespace velmora
