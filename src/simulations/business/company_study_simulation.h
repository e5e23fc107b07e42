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

struct ResultatsEtudeSel {
  int Annees = 0;
  std::vector<RResultatAnnuelEI> Individuel;
  std::vector<RResultatAnnuelSociete> Societe;
  std::string Avertissement;  // the company's last warning
};

// The social-charges record of a study's first year: its dossier, profession,
// scheme, classes and options, the option flag and the two income bases.
RChargesSociales ChargesSocialesEtude(const EnteteEtudeSel& t, uint8_t option, float baseN1,
                                      float baseN2);

// Who runs the practice: a liberal practitioner (BNC, moved into a SELARL)
// or a trader or craftsman (BIC, moved into a SARL).
enum class RegimeEtudeSel { Liberal, Commercant };

// Sale study: the sale price bears the registration duties of its date in
// the company's first year; the detail receives the repayments of the
// vendor credit and the dividends paid.
// A trader's study pays the registration duties it stores, and the company's
// contributions start from the manager's first pay.
ResultatsEtudeSel SimuleResultatsSelVente(EtudeVenteSel& etude, const MoteursEtudeSel& moteurs,
                                          RegimeEtudeSel regime = RegimeEtudeSel::Liberal);
// Contribution study: the gains of the contribution join the company's
// result by fifths, or are taxed at once; the study receives the dividends.
ResultatsEtudeSel SimuleResultatsSelApport(EtudeApportSel& etude, const MoteursEtudeSel& moteurs,
                                           RegimeEtudeSel regime = RegimeEtudeSel::Liberal);

}  // namespace velmora
