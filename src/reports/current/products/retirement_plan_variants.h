// The Madelin and PERP studies share four kinds of chapter: the tax effect
// with its chart, the plan's account year by year, its annuities with the
// revaluation sentence, and the reinvestment of the yearly tax saving in a
// life-insurance contract (capital or annuity exit). The chapters are written
// once; each study chooses its column of the table of differences.
#pragma once

#include <string>
#include <vector>

#include "reports/current/products/product_report_frame.h"
#include "reports/current/products/product_report_tables.h"

namespace velmora {

struct VariantePlanRetraite;

class RapportPlanRetraite : public RapportProduit {
 public:
  RapportPlanRetraite(bool perp, const std::string& codeDocument, const std::string& cleDossier,
                      const std::string& codeClient, std::vector<std::string>* signets,
                      RichTextBlock* rich, Trtf_parseur* rtf, ReportCanvas* canevas);

  void ImprimeIncidenceFiscale();
  // "Evolution du compte Madelin" / "Evolution du PERP".
  void ImprimeEvolutionCompte();
  void ImprimeEvolutionRentes();
  void ImprimeReinvestissementCapital();
  void ImprimeReinvestissementRente();

 protected:
  // A row code of the person studied: the base code and the person digit.
  std::string CodePersonne(const std::string& base) const { return base + ChiffrePersonne; }

  const VariantePlanRetraite& v_;

 private:
  // The contribution fee of the reinvestment contract (percent), and whether
  // that contract is in units of account.
  double FraisReinvestissementRente(const LigneProduit& synthese) const;
};

// One line of the annuity-exit reinvestment table, before formatting.
struct LigneReinvestissementRente {
  std::string annee, age, reinvesti;
  std::string epargne;  // empty after the retirement age
  std::string renteContrat, rentePlan, rentesTotal;  // empty before it
  std::string cumul;                                  // FormateMontant of the running sum
};

// Realigns the producer's annuities: its k-th row carries the annuities of
// the k-th annuity year, which the table shows on the row of age
// retirement + k - 1. Rows older than 90 keep no annuity slot. `capacite` is
// the number of slots the producer fills at most; rows beyond it are kept
// and signalled. Cells of each row: 0 year, 1 age, 2 reinvested, 3 savings,
// 4 plan annuity, 5 contract annuity, 6 both.
std::vector<LigneReinvestissementRente> RealigneRentesReinvesties(
    const std::vector<LigneProduit>& lignes, int ageRetraite, size_t capacite);

// Cells as the studies print them: trimmed text, amount (empty when it
// rounds to 0), number (0 for an empty cell); n blank cells.
std::string TextePlan(const std::string& cellule);
std::string MontantPlan(const std::string& cellule);
double NombrePlan(const std::string& cellule);
std::vector<std::string> BlancsPlan(size_t n);

// The table skeleton the retirement-plan and capital-exit studies share: a
// blank first heading row before `entetes`, bands of one blank per column,
// data rows from "L1".
SqueletteTable SquelettePlan(const std::string& largeurs, size_t colonnes,
                             std::vector<std::string> styles,
                             std::vector<std::vector<std::string>> entetes,
                             const std::string& alignDonnees, const std::string& alignFin);

// A paragraph of the retirement-plan and capital-exit studies, traced for the
// tests as the report means it (the page may wrap it).
void ParagraphePlanRetraite(Tsimpression& s, const std::string& texte);

// The chart of the tax effect: one bar per contribution level (cell 0, with
// thousands separators) showing the achievable saving (cell 4). `coupe`:
// the label line's length at most (0: no limit).
std::vector<std::string> ScriptEconomieImpot(const std::vector<LigneProduit>& lignes,
                                             const Tsimpression& s, size_t coupe);

// The technical rate of a rate code ("0.50" for 2 ... "3.50" for 8); empty
// outside codes 2 to `codeMax`.
std::string TauxTechniquePlan(int code, int codeMax);

}  // namespace velmora
