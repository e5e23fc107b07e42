// Loading of the practice-to-company studies: the stored records, the number
// of years the study runs and the household's income tax of each year.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "exchange/tax/income_tax_engine.h"
#include "simulations/business/company_study_record.h"

namespace velmora {

// Longest study: the yearly tables hold entries 0..40.
inline constexpr int kAnneesMaxEtudeSel = kAnneesEtudeSel - 1;

struct AnneesEtudeSel {
  int Annees = 0;        // the start year counts
  bool Limitee = false;  // the horizon was cut to kAnneesMaxEtudeSel
};

// Years from the start year up to the year of retirement inclusive, never
// negative, at most kAnneesMaxEtudeSel.
AnneesEtudeSel NombreAnneesEtudeSel(int anneeNaissance, int ageRetraite, int anneeDebut);

struct ClientEtudeSel {
  bool Trouve = false;
  int AnneeNaissance = 0;
  int AgeRetraite = 0;
};
// The study's client (9 characters) as CLIENT holds it; the CLIENT buffer is
// given back as it was.
ClientEtudeSel LitClientEtudeSel(const std::string& code);

// The household's tax of a year (client key ending with the person "1",
// income year): the dossier's whole form 2042, then the computation.
using CalculImpotAnneeSel = std::function<RCalculImpot(const std::string& client, int annee)>;
RCalculImpot CalculeImpotAnneeFoyer(const std::string& client, int annee);

// The business profits (industrial and commercial, non-commercial,
// agricultural) the dossier records for the person of a 9-character client
// code: the practice a study moves into a company. The loaders take them out
// of each year's household income, so that each way of running the practice
// is taxed with the household's other incomes.
double BeneficesDuPraticien(const std::string& codeClient);

struct EtudeVenteSel {
  RSimSel Etude{};
  RSimSelDetail Detail{};
  int Annees = 0;
  // Entry i: year start + i, i = 0..Annees, the household's situation and
  // its taxable income without the practice; empty when the entry screens
  // were left before the tax step.
  std::vector<RCalculImpot> ImpotsAnnuels;
  std::vector<std::string> Messages;
};

struct EtudeApportSel {
  RSimSelApport Etude{};
  int Annees = 0;
  std::vector<RCalculImpot> ImpotsAnnuels;  // i = 0..Annees + 1
  std::vector<std::string> Messages;
};

// Sale study ("SIMBICV1", "SIM_SEL1") and its detail (type ending with "2").
// A missing record reads as zeros.
EtudeVenteSel ChargeEtudeBicV(const std::string& cle,
                              const CalculImpotAnneeSel& impot = CalculeImpotAnneeFoyer);
// Contribution study ("SIM_BIC", "SIM_SEL3").
EtudeApportSel ChargeEtudeBic(const std::string& cle,
                              const CalculImpotAnneeSel& impot = CalculeImpotAnneeFoyer);

// The contribution study set beside a stored sale study: the one of type
// `typeApport` with the sale's dossier and sequence, else the dossier's only
// one of that type; the first key when there is none to choose.
std::string CleEtudeApportDeVente(const std::string& cleVente, const std::string& typeApport);

// The detail record of the sale study each print job was written from. The
// job's header writer keeps it under the job key, so that the report prints
// the contract settings of its own study and never those of whichever study
// was loaded last. Keeping it again replaces it.
void ConserveDetailEtudeVente(const std::string& cleTravail, const RSimSelDetail& detail);
// The job's record; null when the job kept none.
const RSimSelDetail* DetailEtudeVenteDuTravail(const std::string& cleTravail);
void OublieDetailEtudeVente(const std::string& cleTravail);
// Forgets every kept record (tests).
void ReinitialiseDetailsEtudeVente();

}  // namespace velmora
