// Producers of the studies of a trader's business moved into a SARL: by sale
// ("IMPBICV"), by contribution ("IMPBIC") and their synthesis ("IMPBICS").
// Each takes the study's CLEFPROD and the job key; the entry routines make a
// key when given none, and the section writers work on the study the header
// writer loaded.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "simulations/business/bic_sale_store.h"

namespace velmora {

// The engines the producers use; tests put their own.
const MoteursBic& MoteursBicEnCours();
void RemplaceMoteursBic(MoteursBic m);
void ReinitialiseMoteursBic();

using EcrivainBic = void (*)(const std::string& cleSimulation, const std::string& cleImpression);

void PrepareImpBicV(const std::string& cleSimulation, const std::string& cleImpression);
// Of the sale study loaded: what the seller has left at once, the price
// received less the gain's tax, the debts and the capital he puts in (the
// vendor credit comes back only year by year).
double DisponibleImmediatBicV();
// Placements above it are cut down to it in memory, each in proportion (a
// stored study may hold more than it can pay): returns the sentence that
// says so, empty when they fit.
std::string PlafonnePlacementsBicV();
void EcritEnteteImpBicV(const std::string& cleSimulation, const std::string& cleImpression);
void EcritCessionBicV(const std::string& cleSimulation, const std::string& cleImpression);
void EcritConstitutionBicV(const std::string& cleSimulation, const std::string& cleImpression);
void EcritSituationVendeurBicV(const std::string& cleSimulation, const std::string& cleImpression);
void EcritComptesExploitationBicV(const std::string& cleSimulation, const std::string& cleImpression);
void EcritResultatsFiscauxBicV(const std::string& cleSimulation, const std::string& cleImpression);
void EcritTresoreriesBicV(const std::string& cleSimulation, const std::string& cleImpression);
void EcritBudgetsBicV(const std::string& cleSimulation, const std::string& cleImpression);
void EcritAnnexeIndividuelleBicV(const std::string& cleSimulation, const std::string& cleImpression);
void EcritAnnexeSocieteBicV(const std::string& cleSimulation, const std::string& cleImpression);
void EcritBilanBicV(const std::string& cleSimulation, const std::string& cleImpression);
void EcritRetraiteBicV(const std::string& cleSimulation, const std::string& cleImpression);

void PrepareImpBic(const std::string& cleSimulation, const std::string& cleImpression);
void EcritEnteteImpBic(const std::string& cleSimulation, const std::string& cleImpression);
void EcritCaracteristiquesBic(const std::string& cleSimulation, const std::string& cleImpression);
void EcritMiseEnSocieteBic(const std::string& cleSimulation, const std::string& cleImpression);
void EcritCompteExploitationIndividuelBic(const std::string& cleSimulation,
                                          const std::string& cleImpression);
void EcritCompteExploitationSocieteBic(const std::string& cleSimulation,
                                       const std::string& cleImpression);
void EcritResultatsFiscauxBic(const std::string& cleSimulation, const std::string& cleImpression);
void EcritTresoreriesBic(const std::string& cleSimulation, const std::string& cleImpression);
void EcritBudgetsBic(const std::string& cleSimulation, const std::string& cleImpression);
void EcritAnnexeIndividuelleBic(const std::string& cleSimulation, const std::string& cleImpression);
void EcritAnnexeSocieteBic(const std::string& cleSimulation, const std::string& cleImpression);
void EcritBilanBic(const std::string& cleSimulation, const std::string& cleImpression);
void EcritRetraiteBic(const std::string& cleSimulation, const std::string& cleImpression);

// The synthesis loads the two studies named by the caller; a study missing
// prints nothing but the message naming it.
void PrepareImpBicS(const std::string& cleVente, const std::string& cleApport,
                    const std::string& cleImpression);
bool EcritSyntheseEnteteBicS(const std::string& cleVente, const std::string& cleApport,
                             const std::string& cleImpression);
void EcritSyntheseBicS(const std::string& cleImpression);

// ---- Shared by the sale and the contribution study's sections -------------

using EntreesBic = AnneeEntrepriseSel[kAnneesEtudeSel];

// The years simulated, never below 0, and the company's corporate tax at
// both rates.
int AnneesSimulees(const ResultatsEtudeSel& r);
double ImpotSocietes(const RResultatAnnuelSociete& s);

// Whether the stored study of the key exists (its CLEFPROD exactly).
bool EtudeBicExiste(const std::string& cleSimulation);

// The first fourteen cells of the study's characteristics row.
std::vector<std::string> CellulesCaracteristiquesBic(const EnteteEtudeSel& t, uint8_t optionCharges,
                                                     bool adherentCGA);
// The yearly operating account of the sole practice, rows numbered e + 1.
void EcritComptesIndividuelsBic(const std::string& cle, const char* code, const EntreesBic& a,
                                int annees);
// "IW_SimSel5": the fiscal results of both ways and the chart's data.
void EcritResultatsFiscauxLignesBic(const std::string& cle, const EntreesBic& a,
                                    const ResultatsEtudeSel& r);
// "IW_SimSel6B" and "IW_SimSel6C": the treasuries of both ways side by side.
void EcritTresoreriesComparees(const std::string& cle, const EntreesBic& a,
                               const ResultatsEtudeSel& r);
// The taxes of both ways, rows numbered e.
void EcritFiscalitesComparees(const std::string& cle, const char* code, const EntreesBic& a,
                              const ResultatsEtudeSel& r);
// "IW_SimSel8A" to "IW_SimSel8C": the sole practice's annex.
void EcritAnnexeIndividuelleLignesBic(const std::string& cle, const EnteteEtudeSel& t,
                                      uint8_t optionCharges, const EntreesBic& a,
                                      const ResultatsEtudeSel& r, const MoteursBic& mo);
// The company annex's cells up to the manager's available income.
std::vector<std::string> CellulesAnnexeSocieteBic(const RResultatAnnuelSociete& so);
// "IW_SimSel9B" and "IW_SimSel9C": the manager's contributions.
void EcritCotisationsSocieteBic(const std::string& cle, const EnteteEtudeSel& t,
                                uint8_t optionCharges, const ResultatsEtudeSel& r,
                                const MoteursBic& mo);
// Rows 0, 1, 2 ("Base", "Complémentaire", "Supplémentaire"): each way's
// pension, reduction and increase.
void EcritRetraitesParRegimeBic(const std::string& cle, const char* code, const char* codeNotes,
                                const RetraitesBic& r);

// The social contributions of a year recomputed for the annexes: the engine's
// record as the yearly results prepare it, the option given, the two bases.
struct CotisationsAnnexeBic {
  double base = 0;  // the second base
  bool option = false;
  double retraiteBase = 0, retraiteCompl = 0, retraiteSupp = 0, retraiteTotal = 0;
  double prevoyance[3] = {0, 0, 0};
  double prevoyanceTotal = 0;
  double maladie = 0, allocations = 0;
  double total = 0;
};
CotisationsAnnexeBic CotisationsAnnexeAnneeBic(const EnteteEtudeSel& t, uint8_t optionCharges,
                                               const char* option, int annee, double base1,
                                               double base2, const MoteursBic& m);
// The bases of the sole practice's year e (income before the study, then the
// results of the years before).
void BasesIndividuellesBic(const EnteteEtudeSel& t, const ResultatsEtudeSel& r, int e,
                           double& base1, double& base2);

}  // namespace velmora
