// The two sides of a loaded practice-to-company study (a BNC practice moved
// into a SELARL), year by year: the practice kept as a sole business and the
// company, with the company's repayments and dividends written back into
// the study.
#pragma once

#include <string>
#include <vector>

#include "simulations/business/company_results.h"
#include "simulations/business/company_study_loader.h"
#include "simulations/business/practice_results.h"

namespace velmora {

// Rows handed to the yearly computations.
inline constexpr int kLignesResultatsSel = 61;

struct MoteursEtudeSel {
  MoteursResultatsEI Individuel;
  MoteursResultatsSociete Societe;
};
MoteursEtudeSel MoteursEtudeSelStandard();

// The social-charges record of the study's first year on the two bases.
RChargesSociales ChargesSocialesEtude(const EnteteEtudeSel& t, uint8_t conventionne, float baseN1,
                                      float baseN2);

struct ResultatsEtudeSel {
  int Annees = 0;
  std::vector<RResultatAnnuelEI> Individuel;
  std::vector<RResultatAnnuelSociete> Societe;
  std::string Avertissement;  // the company's last warning
};

// Sale study: the sale price bears the registration duties of its date in
// the company's first year; the detail receives the repayments of the
// vendor credit and the dividends paid.
ResultatsEtudeSel SimuleResultatsSelVente(EtudeVenteSel& etude, const MoteursEtudeSel& moteurs);
// Contribution study: the gains of the contribution join the company's
// result by fifths, or are taxed at once; the study receives the dividends.
ResultatsEtudeSel SimuleResultatsSelApport(EtudeApportSel& etude, const MoteursEtudeSel& moteurs);

}  // namespace velmora
