// What the trader's business studies read of the dossier and write to it: the
// standard engines (the pensions from the client's stored careers and the
// year's social-security ceiling), a profession's label, the household an
// annuity making up a lost pension is computed for, and the print rows.
#pragma once

#include <string>
#include <vector>

#include "simulations/business/bic_sale_computation.h"

namespace velmora {

// The pensions of both ways from the yearly results of the study, the study's
// incomes taken in memory: nothing stored is read for them nor written.
RetraitesBic EstimeRetraitesBic(const EnteteEtudeSel& entete, const ResultatsEtudeSel& r);
MoteursBic MoteursBicStandard();

// The label of a PROFES profession, its commas made blanks; empty for no code
// or an unknown one.
std::string LibelleProfessionProfes(const std::string& code);

// The pension gap, the contract year of the first pension read from the
// study client's record.
RParametresCAV CalculeEcartRetraiteBicV(const EtudeVenteSel& etude, const MoteursBic& m);

// The client's CLIENT record (the buffer left as it was) and product context,
// the spouse's when the client is married and the spouse is found.
FoyerRentesBic LitFoyerRentesBic(const std::string& client);
// The annuities of the sale study, on the household as of the study's start.
RentesCompensationBic PrepareRentesCompensationBicV(const EtudeVenteSel& etude, double ecart,
                                                    const MoteursBic& m);

// Writes a row of cells each followed by a comma (or joined without the last
// comma). A row that would pass the 255 characters of a print row is not
// written: the user is told which one.
void EcritLigneBic(const std::string& cle, const std::string& code, int numero,
                   const std::vector<std::string>& cellules, bool virguleFinale = true);
inline constexpr int kLongueurLigneBic = 255;

}  // namespace velmora
