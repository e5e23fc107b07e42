// The wealth projection report ("IMPPROJECT"): cover, divider, the
// projection's parameters, seven yearly evolutions each a table and a line
// chart, and the succession duties of one or both deaths.
#pragma once

#include <string>

#include "reports/current/tax_projection/projection_steps.h"

namespace velmora {

class Timp_Projection_V2 : public ProjectionReport {
 public:
  using ProjectionReport::ProjectionReport;

  void ImprimeChapitres(const std::string& flags) override;
  void ImprimeIntercalaire(const Drapeaux& drapeaux);
  void ImprimeParametrage();

  // A chart series: the year row's cell, the chart colour's number, the
  // legend's label.
  struct SerieEvolution {
    int cellule;
    int couleur;
    const char* libelle;
  };
  // One evolution chapter: its flag field, outline label and number, title,
  // row group, column descriptors of the headings and of the years, the
  // heading rows (a second one empty when it has no cell), the cells a year
  // prints, its series and the legend's height (mm).
  struct ChapitreEvolution {
    int champ;
    const char* signet;
    int ordinal;
    const char* section;
    const char* code;
    int groupe;
    const char* entete;
    const char* colonnes;
    const char* entete1[8];
    const char* entete2[8];
    int cellules;
    SerieEvolution series[7];
    int hauteurLegende;
  };
  static const ChapitreEvolution kChapitresEvolution[7];

  void ImprimeChapitreEvolution(const ChapitreEvolution& c);
  // The duties of the client's death, and of the partner's when simulated,
  // a column an heir.
  void ImprimeSuccessions();

 protected:
  std::string TitreProjection() const override { return "Projection patrimoniale"; }
};

}  // namespace velmora
