// The SELARL study by sale ("IMPSELARL") as its print rows need it: the
// company's loan spread over the years, the yearly results of both ways, the
// tax on the gain of the clientele and the life-insurance contract of the
// proceeds. Loading the study and the standard engines: selarl_sale_store.h.
#pragma once

#include <string>

#include "calc/finance/loan_schedule.h"
#include "simulations/business/company_savings_contract.h"
#include "simulations/business/company_study_pensions.h"
#include "simulations/business/company_study_simulation.h"

namespace velmora {

// The company's loan as the schedule reads it.
LoanTerms EmpruntSocieteSelarl(const RSimSel& s);
// Interest, insurance and capital repaid of each company year (the year
// from the move's anniversary to the next) into the detail, years 0 to
// Annees + 1.
void CalculeEmpruntSocieteSelarl(EtudeVenteSel& etude);

// The capital the company still owes on its loan after the study's years,
// at the anniversary of the move that ends them.
double CapitalRestantEmpruntSociete(const RSimSel& s, int annees);

// The yearly results of both ways with the engines given.
ResultatsEtudeSel CalculeResultatsAnnuelsSelarl(EtudeVenteSel& etude, const MoteursEtudeSel& m);

// Flat income tax and the levies on capital income of the study's year.
double TauxImpositionPlusValue(const EnteteEtudeSel& e);
// The tax on the clientele's gain, less the part CGI art. 151 septies exempts.
double ImpotPlusValueSelarl(const RSimSel& s, const RSimSelDetail& d);

// A placement of rubric "07..." (life insurance or capitalisation).
bool PlacementAssuranceVieSelarl(const RSimSel& s);
// The contract's account over the study's results, the work date at the
// move, from the pension gap and the client's facts given.
ContratSEL CalculeContratSelarl(EtudeVenteSel& etude, const ResultatsEtudeSel& r,
                                const RParametresCAV& ecart, const ClientContratSEL& client);

}  // namespace velmora
