// The household's income tax without and with the rental investment, year by
// year, for a G53 study: the incentive reduction, the extra taxable rental
// income, the extra income tax and social levies, the carried reductions and
// the carried global deficit.
#pragma once

#include <array>
#include <string>

#include "simulations/realestate/incentive_reductions.h"
#include "simulations/realestate/rental_result.h"

namespace velmora {

// A marginal rate stored as a bracket number (1 to 5) by older versions reads
// as that bracket's rate in the scale of the campaign year; a fraction stays.
float TauxMarginalNormalise(float lsttmi, int anneeCampagne);

// Takes `aPrendre` from the reductions carried from study years `premier` to
// i, the oldest first.
void PrendReductionsReportees(std::array<float, 51>& reductions, int premier, int i, double aPrendre);

// Whether the dossier's household is taxed jointly (married or in a civil
// partnership): the tourist-residence ceiling doubles.
bool FoyerImposeEnCouple(const std::string& dossier);

// The legal ceilings a year's reduction reads, from the parameter block of
// campaign `annee` (which it loads).
ParametresReduction ParametresReductionAnnee(const std::string& annee, bool couple,
                                             GenerationEtude generation = GenerationEtude::RF);

// One pass over study years 1 to DUREE + 1: 0 without the investment, 1
// with it (the investment already merged by CalculeAnneesFoncieres).
void CalculeImpotSansAvecInvestissement(CalculEtudeLocative& calcul, int passe);

// The whole chain of a study: pass without, the investment merged, pass with,
// by the computation's generation.
void CalculeFiscaliteEtude(CalculEtudeLocative& calcul);

// The G52 module's pass: the reduction goes through the income-tax engine,
// which caps it at the tax, and the household's return is run again only
// while the pass's recompute flag is set (cleared after a pass through it).
// The rental split fills FonciereNv; the tax ImpotNv.
void CalculeImpotSansAvecInvestissementNv(CalculEtudeLocative& calcul, int passe);

// The oldest study's pass: the rental split goes through the return's rental
// boxes (whole euros), tax methods 2 and 3 both by the engine, no carried
// reductions, global deficits carried five years. Fills FonciereNv and
// ImpotAncien.
void CalculeImpotSansAvecInvestissementAncien(CalculEtudeLocative& calcul, int passe);

// The oldest study's record read as the shared one (its 25-year arrays in the
// first 25 entries); what it does not hold reads 0.
void CopieEtudeAncienne(const RSimAcquisImmo& ancienne, RSimAcquisImmoNv& etude);
// One of its loans the same way: kind, amount, date, instalments and rate.
void CopieEmpruntAncien(const REmpruntEtudeAncien& ancien, REmpruntEtude& emprunt);

// The household's total tax (net tax and social-levy shares) for the
// campaign year from the engine.
double ImpotTotalFoyer(const std::string& client, const std::string& annee, double revenu,
                       double reductions, double impotForfaitaire, double credits, float parts);

}  // namespace velmora
