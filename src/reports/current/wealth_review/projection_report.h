// The projection report ("PROJECTION", print code "IMPPROJ"): the hypotheses
// of a projection study, the yearly estate and budget tables, and the chart of
// the disposable budget over the years with the retirement years marked.
// Unlike the other wealth-review reports it prints its divider and its three
// chapters whatever the flags say.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "reports/current/wealth_review/review_frame.h"

namespace velmora {

// The household as the projection's driver reads it once, before the
// divider: the ages and retirement years the tables and chart show.
struct FoyerProjection {
  std::string CiviliteClient;
  std::string CiviliteConjoint;      // empty for a single client
  unsigned char SituationFoyer = 0;  // 1 married, 2 civil partnership, 3 "N", 0 single
  int AgeClient = 0;
  int AgeConjoint = 0;
  int AnneeRetraiteClient = 0;
  int AnneeRetraiteConjoint = 0;
  int DureeEtude = 0;
  bool EnCouple() const { return SituationFoyer >= 1 && SituationFoyer <= 3; }
};
// The household of the open dossier, the status letter read in any case.
FoyerProjection LitFoyerProjection(const std::string& cle);

// How the two layouts print the shared chapters: the older one draws the
// edition's bands in the Talmo edition only and shows " ans" alone for a
// study without its duration.
enum class DispositionProjection { Actuelle, Ancienne };

// A chapter's opening: its title band, then its outline entry
// "<section>;<code>;<numero>" right after the bottom limit. The title tells
// that the amounts are in constant euros (MentionEurosConstants).
OuvertureChapitre OuvertureProjection(const std::string& section, int numero);

// What a projection in today's money adds to the title of each of its pages,
// the title repeated on every page: " - en euros constants de <year>", the
// year the study starts from.
std::string MentionEurosConstants(int annee);

// The chart of the available budget, before its points (parameters, fonts,
// colours) and after them (series titles, legend, axes).
class ScriptGraphe;
void DebutScriptBudgetDisponible(ScriptGraphe& g, const Tsimpression& s);
void FinScriptBudgetDisponible(ScriptGraphe& g);

// The estate and the budget chapters, drawn on either layout's report.
void ImprimeEvolutionBiensProjection(LayoutReport& rapport, DispositionProjection d);
void ImprimeEvolutionBudgetProjection(LayoutReport& rapport, const FoyerProjection& foyer,
                                      DispositionProjection d);

// The year of the work date, and for each year row of a table's code its 14
// fields each times its present amount (rows without a year are the
// present amounts).
int AnneeTravailProjection();
std::vector<std::array<double, 14>> MontantsAnneesProjection(const std::string& cle,
                                                             const char* code);

class Timp_ProjBienBudg_V2 : public WealthReviewReport {
 public:
  using WealthReviewReport::WealthReviewReport;

  void ImprimeChapitres(const std::string& flags) override;
  void ImprimeEvolutionBiens();
  void ImprimeEvolutionBudget();
  void ImprimeHypotheseBudget();

  // The household, read once by the driver before the divider.
  FoyerProjection Foyer;

  // The chart holds this many years; a longer study is drawn up to it.
  static constexpr int kAnneesGraphe = 40;

 protected:
  const char* StyleDebutPied() const override { return "ENTETE1"; }

 private:
};

}  // namespace velmora
