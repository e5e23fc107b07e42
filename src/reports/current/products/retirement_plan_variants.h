// The Madelin and PERP studies share four kinds of chapter: the tax effect
// with its chart, the plan's account year by year, its annuities with the
// revaluation sentence, and the reinvestment of the yearly tax saving in a
// life-insurance contract (capital or annuity exit). The chapters are written
// once for both studies and both layouts; each study and layout chooses its
// row of the table of differences.
#pragma once

#include <string>
#include <vector>

#include "reports/current/products/product_report_frame.h"
#include "reports/current/products/product_report_tables.h"

namespace velmora {

struct VariantePlanRetraite;

enum class EtudePlanRetraite { Madelin, PERP };

// The row of a study in a layout (older: true).
const VariantePlanRetraite& VariantePlan(EtudePlanRetraite etude, bool ancienne);

// The person a study is printed for: the digit the producer appends to the
// row codes ("1" client, "2" partner; empty for a short code) and the
// retirement age of the person's record.
struct PersonnePlan {
  std::string chiffre;
  int ageRetraite = 0;
};
// The person of CodeDossierCourant, whose CLIENT record is left in the
// buffer (cleared, and an age of 0, when there is none).
PersonnePlan LitPersonnePlan();

// The shared chapters, drawn on either layout's report.
void ImprimeIncidenceFiscalePlan(LayoutReport& r, const VariantePlanRetraite& v,
                                 const PersonnePlan& p);
// "Evolution du compte Madelin" / "Evolution du PERP".
void ImprimeEvolutionComptePlan(LayoutReport& r, const VariantePlanRetraite& v,
                                const PersonnePlan& p);
void ImprimeEvolutionRentesPlan(LayoutReport& r, const VariantePlanRetraite& v,
                                const PersonnePlan& p);
void ImprimeReinvestissementCapitalPlan(LayoutReport& r, const VariantePlanRetraite& v,
                                        const PersonnePlan& p);
// `pep`: the annuity bought inside a PEP, a chapter of the older PERP study
// only, whose rows the producer writes when the PEP was asked.
void ImprimeReinvestissementRentePlan(LayoutReport& r, const VariantePlanRetraite& v,
                                      const PersonnePlan& p, bool pep = false);
// Whether the job holds the PEP annuity's summary row of the person.
bool RenteReinvestiePEPEcrite(const std::string& cle, const VariantePlanRetraite& v,
                              const PersonnePlan& p);

class RapportPlanRetraite : public RapportProduit {
 public:
  RapportPlanRetraite(bool perp, const std::string& codeDocument, const std::string& cleDossier,
                      const std::string& codeClient, std::vector<std::string>* signets,
                      RichTextBlock* rich, Trtf_parseur* rtf, ReportCanvas* canevas);

  void ImprimeIncidenceFiscale() { ImprimeIncidenceFiscalePlan(*this, v_, Personne()); }
  void ImprimeEvolutionCompte() { ImprimeEvolutionComptePlan(*this, v_, Personne()); }
  void ImprimeEvolutionRentes() { ImprimeEvolutionRentesPlan(*this, v_, Personne()); }
  void ImprimeReinvestissementCapital() { ImprimeReinvestissementCapitalPlan(*this, v_, Personne()); }
  void ImprimeReinvestissementRente() { ImprimeReinvestissementRentePlan(*this, v_, Personne()); }

 protected:
  // A row code of the person studied: the base code and the person digit.
  std::string CodePersonne(const std::string& base) const { return base + ChiffrePersonne; }
  PersonnePlan Personne() const { return {ChiffrePersonne, AgeRetraite}; }

  const VariantePlanRetraite& v_;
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
// retirement + k - 1. Rows older than `ageMaxRentes` keep no annuity slot.
// `capacite` is the number of slots the producer fills at most; rows beyond
// it are kept and signalled. Cells of each row: 0 year, 1 age, 2
// reinvested, 3 savings, 4 plan annuity, 5 contract annuity, 6 both.
std::vector<LigneReinvestissementRente> RealigneRentesReinvesties(
    const std::vector<LigneProduit>& lignes, int ageRetraite, size_t capacite,
    int ageMaxRentes = 90);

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

// The opening of a chapter of both studies: header and footer, the
// edition's mention, the title, the bottom limit, the outline entry.
void OuvreChapitrePlan(LayoutReport& r, Tsimpression& s, const std::string& titre,
                       const std::string& signet, float limiteBas = 240);
// The amounts note under a table `largeur` mm wide, as the layout places it.
void NoteMontantsPlan(LayoutReport& r, Tsimpression& s, int largeur, bool ancienne);

// The chart of the tax effect: one bar per contribution level (cell 0, with
// thousands separators) showing the achievable saving (cell 4). `coupe`:
// the label line's length at most (0: no limit).
std::vector<std::string> ScriptEconomieImpot(const std::vector<LigneProduit>& lignes,
                                             const Tsimpression& s, size_t coupe);

// The technical rate of a rate code ("0.50" for 2 ... "3.50" for 8); empty
// outside codes 2 to `codeMax`. `decroissants`: the older PERP's codes, from
// "3.50" for 2 down to "0.50" for 8.
std::string TauxTechniquePlan(int code, int codeMax, bool decroissants = false);

}  // namespace velmora
