// The professional furnished letting study's last two steps: the yearly cash
// of the investment with its internal rate of return (the property's value
// at term the final receipt), and the balance of the whole period written as
// print rows.
#pragma once

#include <string>

#include "simulations/furnished/professional_furnished_computation.h"
#include "simulations/furnished/professional_furnished_record.h"
#include "simulations/realestate/rental_summary.h"

namespace velmora {

inline constexpr char kMessageIncoherenceEmpruntsLMP[] =
    "Info,Une incohérence est détectée sur le montant emprunté et/ou une date d'emprunt.";

// VALFIN grown by EVOLBIEN a year over the study's D years.
double ValeurTermeLMP(const RSimLMP& etude);

// The result of the loans' backing contracts: each contract's payments,
// net of fees, compounded at its net yield over its instalments (at most
// the 25 stored), less what was paid in.
double GainAdossementLMP(const RSimLMPEmprunt emprunts[kEmpruntsLMP]);

// calcul.Tresorerie rows 1 to D + 2 and the rate of return. Own funds
// borrowed beyond the investment are carried to the next year; when more
// than 1 000 of them is left at the end the user is told.
void CalculeRendementLMP(CalculLMP& calcul, const RSimLMP& etude,
                         const RSimLMPEmprunt emprunts[kEmpruntsLMP]);

// Receipts and expenses summed over years 1 to D + 2, each item kept when
// its rounded sum is not 0 (and of its list's sign), with the value at term
// and the rate.
BilanOperation DresseBilanLMP(const CalculLMP& calcul, const RSimLMP& etude,
                              const RSimLMPEmprunt emprunts[kEmpruntsLMP]);

// The balance rows of job `cleImpression`: receipts, expenses, then the
// result, the value at term, its yearly change and the rate.
void EtablitBilanLMP(const std::string& cleImpression, const CalculLMP& calcul,
                     const RSimLMP& etude, const RSimLMPEmprunt emprunts[kEmpruntsLMP]);

}  // namespace velmora
