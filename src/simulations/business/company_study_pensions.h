// What a practitioner's pension becomes when his BNC practice moves into a
// company: the points of both ways projected to his retirement from the
// study's yearly results, their pensions, and the yearly pension the company
// way loses. Nothing of the dossier is written.
#pragma once

#include <string>

#include "simulations/business/company_savings_contract.h"
#include "simulations/business/company_study_simulation.h"
#include "simulations/business/liberal_pensions.h"

namespace velmora {

// Entries 0 basic, 1 complementary, 2 supplementary; 3 stays zero.
struct RetraitesSel {
  ResultatRetraite Individuel[4];
  ResultatRetraite Societe[4];
  PointsRetraiteSel PointsIndividuel;
  PointsRetraiteSel PointsSociete;
  std::string Message;  // empty when computed
};

inline constexpr char kMessageRetraiteIncomplete[] =
    "Le calcul de la retraite ne peut pas être complète tant que toutes les paramètres "
    "sociaux du client n'est pas entièrement renseigné.";

// The study's own copy is simulated; the caller's is left as it is.
RetraitesSel CalculeRetraitesSel(EtudeVenteSel etude, const MoteursEtudeSel& moteurs);
RetraitesSel CalculeRetraitesSel(EtudeApportSel etude, const MoteursEtudeSel& moteurs);

// The estimate over yearly results already computed for the study's head.
RetraitesSel EstimeRetraitesSel(const EnteteEtudeSel& entete, const ResultatsEtudeSel& r);

// Total of a side: each scheme's pension less its reduction plus its increase.
double TotalRetraites(const ResultatRetraite (&cote)[4]);

// The contract year (from 1) of the client's first pension, counted from the
// year of DateSimulation; 1 when the client (9) is missing.
int16_t AnneeContratRetraiteSel(const std::string& client);

// The sale study's pension loss and the contract year of the first pension
// (counted from the year of DateSimulation).
RParametresCAV CalculeEcartRetraiteSel(const EtudeVenteSel& etude, const MoteursEtudeSel& moteurs);

}  // namespace velmora
