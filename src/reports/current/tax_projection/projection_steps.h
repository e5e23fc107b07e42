// What every chapter of the asset and budget projection reports shares: the
// chapter opening, the sub-title, a row cut into cells, the frame rows around
// a table, the row striping, and the cover page both reports print.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "document/charts/chart_legend.h"
#include "reports/common/block_tables.h"
#include "reports/common/chart_script.h"
#include "reports/current/tax_projection/tax_projection_frame.h"

namespace velmora {

// The chart colours of a run, entries 1 to 7 at indices 0 to 6: the host's
// screen colours, the budget report leaving the last two empty.
using CouleursProjection = std::array<std::string, 7>;
// `palette`: the older layout's colours, the palette's indexes as texts.
CouleursProjection LitCouleursProjection(bool budget, bool palette = false);

// The list table of the state chapter: what is projected, by group.
struct EtatProjection {
  const char* section;
  const char* sousTitre;
  const char* colonnes;  // "/widths/alignments"
  int largeur;           // mm
  std::vector<std::string> entete1, entete2;
  // The cells after the item's name, dates and rate, from its codes (cells 4
  // to 7).
  std::vector<std::string> (*categories)(const CellulesBloc& c);
};

struct VarianteProjection;

// The chapter bodies of the projection reports, run on a report of either
// layout: the household names the driver reads, the colours of the run and
// the chapter steps. The layout's differences are a row of VarianteProjection.
class CorpsProjection {
 public:
  CorpsProjection(LayoutReport& r, const VarianteProjection& v) : r_(r), v_(v) {}
  virtual ~CorpsProjection() = default;
  CorpsProjection(const CorpsProjection&) = delete;
  CorpsProjection& operator=(const CorpsProjection&) = delete;

  std::string NomClient;
  std::string PrenomClient;
  // 1 the client alone, 2 the partner alone, otherwise both.
  int16_t ChoixDesignation = 0;
  CouleursProjection Couleurs;

  const VarianteProjection& Variante() const { return v_; }
  // The asset and budget projections print today's money: each chapter's
  // title says so (the wealth projection's amounts are those of each year).
  bool EurosConstants = false;
  LayoutReport& Rapport() const { return r_; }

  // The chapter's title block and outline entry "<signet>;<code>;<ordinal>".
  void OuvreChapitreProjection(Tsimpression& s, const std::string& section, int ordinal,
                               const std::string& signet);
  // A sub-title in "TITRE GRAPHE" after `avant` new lines, then `lignes` new
  // lines.
  void EcritIntituleProjection(Tsimpression& s, const std::string& texte, int lignes,
                               int avant = 3);
  // The table's frame rows around its heading rows (each a descriptor and
  // its cells); `largeur` in mm.
  void OuvreTableauProjection(Tsimpression& s, int largeur,
                              const std::vector<std::pair<std::string, std::vector<std::string>>>&
                                  entetes);
  // Data row k (from 1): "L2" when odd, "L1" when even, then its cells.
  void AjouteLigneProjection(Tsimpression& s, int k, const std::string& colonnes,
                             const std::vector<std::string>& cellules);
  void FermeTableauProjection(Tsimpression& s);
  // The chart (120 x 90 mm) and under it its legend (100 mm wide, `hauteur`
  // high), centred, on a new page under the repeated title when both would
  // not fit above the footer; `legende` holds each series' colour as the
  // script gives it and its label.
  void InsereGrapheProjection(Tsimpression& s, const std::vector<std::string>& script,
                              const std::vector<std::pair<std::string, std::string>>& legende,
                              int hauteur);
  // The cover page, titled `titre`; the budget report's element stops after
  // field 15.
  void ImprimePageDeGarde(const std::string& titre, bool budget);
  // The run's start: names, colours, the flags, the group's outline entry
  // `groupe` and the cover titled `garde` unless its flag is "N".
  LayoutReport::Drapeaux OuvreProjection(Tsimpression& s, const std::string& flags,
                                         const std::string& groupe, const std::string& garde,
                                         bool budget);
  // The divider page naming each chapter (flag field, divider line) whose
  // flag is not "N"; nothing when its own flag is "N".
  void ImprimeIntercalaireProjection(const LayoutReport::Drapeaux& drapeaux,
                                     const std::vector<std::pair<int, const char*>>& lignes);

  // The study's parameters and the list of what is projected.
  void ImprimeEtatProjection(const EtatProjection& etat);
  // A row a year, a column a group, then the total as a line chart.
  void ImprimeEvolutionGlobale();

  // The asset projection ("IMPPROJPAT") and the budget projection
  // ("IMPPROJBUD") whole, and their chapters.
  void ImprimeProjectionBiens(const std::string& flags);
  void ImprimeProjectionBudget(const std::string& flags);
  void ImprimeEtatDesBiens();
  // For the client, then the partner: a year's IFI and duties, by heir.
  void ImprimeSuccessionIFI();
  // A table a year, from the work year: every asset's settings.
  void ImprimeParametrageBiens();
  void ImprimeEtatDesFlux();
  // The budget's expense types, a category chapter.
  void ImprimeDepenses();
  // Each flow's value and rate, three years a table.
  void ImprimeParametrageFlux();

  // The wealth projection study ("IMPPROJECT") whole, and its chapters: the
  // parameters, seven evolutions (0 to 6) each a table and its line chart,
  // the duties of the client's death and of the partner's when simulated.
  void ImprimeEtudeProjection(const std::string& flags);
  void ImprimeParametrageEtude();
  void ImprimeEvolutionEtude(int rang);
  void ImprimeSuccessionsEtude();

 protected:
  // "Projection patrimoniale" or "Projection budgétaire", as the titles print it.
  virtual std::string TitreProjection() const = 0;
  // Reads the client's names, the designation and the colours of the run.
  void PrepareProjection(Tsimpression& s, bool budget);
  // What the overall evolution prints between its table and its chart.
  virtual void EcritAvantGrapheEvolution(Tsimpression&) {}
  // The retirement year of each person (the budget's overall evolution).
  void EcritRetraites(Tsimpression& s);
  // Column widths: those of the layout, widened in the current one so that
  // no amount of `lignes` is cut.
  std::vector<int> Largeurs(std::vector<int> largeurs,
                            const std::vector<std::vector<std::string>>& lignes) const;

 private:
  LayoutReport& r_;
  const VarianteProjection& v_;
};

// The current layout's projection reports.
class ProjectionReport : public TaxProjectionReport, public CorpsProjection {
 public:
  ProjectionReport(const std::string& code, const std::string& cleInterfa,
                   const std::string& codeDossier, std::vector<std::string>* signets,
                   RichTextBlock* texteRiche, Trtf_parseur* rtf, ReportCanvas* canevas);

 protected:
  const VariantePied& VarianteDuPied() const override { return kPiedC; }
  std::string NomPiedMode1() const override { return PrenomClient + " " + NomClient; }
};

// A row's text cut at "," into `cellules` (blanks trimmed and collapsed
// first); cells the text does not reach keep what they held.
void DecoupeLigneProjection(const std::string& texte, CellulesBloc& cellules, int nombre);

// The study's year: that of the work date, not of the clock.
int AnneeDeTravail();

// The projection's line charts: their head up to their font, and the script
// closed with their size and axes.
ScriptGraphe DebutCourbesProjection();
std::vector<std::string> FinCourbesProjection(const ScriptGraphe& g);

// The legend of a chart: "Arial Narrow" 10 points, 100 mm wide, each entry
// the colour its series is drawn in.
Tlegende LegendeProjection(const std::vector<std::pair<std::string, std::string>>& entrees,
                           int hauteur);

// The producers right-align amounts with blanks; a cell prints its amount
// without them, the column aligning it.
std::string CelluleProjection(const std::string& texte);

// Column widths (mm) such that no amount of `lignes` (cells from 0, column k
// holding cell k) is cut: a column keeps its width unless an amount needs
// more, then it takes what the widest one needs.
std::vector<int> LargeursSansCoupe(std::vector<int> largeurs,
                                   const std::vector<std::vector<std::string>>& lignes);
// "/w1,w2,.../a1,a2,...".
std::string DescripteurColonnes(const std::vector<int>& largeurs,
                                const std::vector<std::string>& alignements);
int LargeurTotale(const std::vector<int>& largeurs);

}  // namespace velmora
