// The SELARL study by sale ("IMPSELARL") as its print rows need it: the
// study loaded with its horizon and yearly tax, the company's loan spread
// over the years, the yearly results of both ways, the tax on the gain of
// the clientele and the life-insurance contract of the proceeds.
#pragma once

#include <functional>
#include <string>

#include "calc/finance/loan_schedule.h"
#include "simulations/business/company_savings_contract.h"
#include "simulations/business/company_study_pensions.h"
#include "simulations/business/company_study_simulation.h"

namespace velmora {

// The engines of the two SELARL studies; tests give their own.
using FabriqueMoteursSel = std::function<MoteursEtudeSel()>;
void FixeMoteursEtudesSelarl(FabriqueMoteursSel fabrique, CalculImpotAnneeSel impot);
void ReinitialiseMoteursEtudesSelarl();
MoteursEtudeSel MoteursEtudesSelarl();
const CalculImpotAnneeSel& ImpotAnneeEtudesSelarl();

// The host's notice when the study's client cannot be read.
inline constexpr char kMessageChargementSel[] =
    "Une erreur s'est produite lors du chargement de la simulation qui pourrait altérer son "
    "contenu. Veuillez fermer la simulation et vérifier les informations générales concernant "
    "le client.";
// Shows the loader's notices to the user.
void SignaleMessagesEtudeSel(const std::string& codeClient, const std::vector<std::string>& m);

// The sale study and its detail, the loan spread into the detail; its
// notices go to the host.
EtudeVenteSel ChargeEtudeSelarl(const std::string& cleSimulation);

// The company's loan as the schedule reads it.
LoanTerms EmpruntSocieteSelarl(const RSimSel& s);
// Interest, insurance and capital repaid of each company year (the year
// from the move's anniversary to the next) into the detail, years 0 to
// Annees + 1.
void CalculeEmpruntSocieteSelarl(EtudeVenteSel& etude);

ResultatsEtudeSel CalculeResultatsAnnuelsSelarl(EtudeVenteSel& etude);

// Flat income tax and the levies on capital income of the work year.
double TauxImpositionPlusValue();
// The tax on the clientele's gain, less the part CGI art. 151 septies exempts.
double ImpotPlusValueSelarl(const RSimSel& s, const RSimSelDetail& d);

// A placement of rubric "07..." (life insurance or capitalisation).
bool PlacementAssuranceVieSelarl(const RSimSel& s);
// The contract's account over the study's results, the work date at the move.
ContratSEL CalculeContratSelarl(EtudeVenteSel& etude, const ResultatsEtudeSel& r);

}  // namespace velmora
