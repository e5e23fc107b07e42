// The older budget projection of a household: fourteen yearly series
// (incomes, pensions, withdrawals, loans, debts, expenses and taxes) stored
// in the dossier as "TABCYCLE2" rows, one of current amounts and one of
// coefficients per projected year.
#pragma once

#include <string>

namespace velmora {

inline constexpr int kDureeProjectionMaximum = 40;
inline constexpr int kSeriesProjectionBudget = 14;
inline constexpr const char kMessageDureeProjection[] =
    "ERREUR,La durée de la projection doit être comprise entre 1 et 40 ans.";

// The rate of a projection parameter row of the dossier ("CYCLEINFLA",
// "CYCLEFLUX" number n, ...) in percent; a missing row counts as 0 %.
double TauxParametreProjection(const std::string& dossier, const char* code, int numero);
// The projection length of the dossier ("CYCLEDUREE"), 0 when missing.
int DureeParametreProjection(const std::string& dossier);

// Adds the household's amounts of a file to total (records sold "V" left
// out): REVENUS and IMPOTS of the class given, DETTES their yearly repayment,
// any other file its amount.
void CumuleFluxActuels(const std::string& fichier, const std::string& dossier, double& total,
                       int classe);

// Projects the budget of the dossier's household and writes its rows once
// per state of the dossier (CLIENT indicator 6). A length outside 1 to 40 is
// refused with kMessageDureeProjection and writes nothing.
// `meme`: runs even when the indicator says the rows are up to date.
void CalculeProjectionBudget(const std::string& dossier, bool meme = false);

}  // namespace velmora
