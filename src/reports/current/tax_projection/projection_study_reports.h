// The asset ("IMPPROJPAT") and budget ("IMPPROJBUD") projection reports: a
// cover page, a divider page and the projection's chapters, each chosen by
// its flag.
#pragma once

#include <string>

#include "reports/current/tax_projection/projection_steps.h"

namespace velmora {

class Timp_Proj_V2 : public ProjectionReport {
 public:
  using ProjectionReport::ProjectionReport;

  void ImprimeChapitres(const std::string& flags) override;
  void ImprimeIntercalaire(const Drapeaux& drapeaux);

  // A chapter: its flag field, its title (and outline label), its line on
  // the divider page.
  struct ChapitreProjection {
    int champ;
    const char* section;
    const char* signet;
    const char* intercalaire;
  };
  static const ChapitreProjection kChapitres[8];

  void ImprimeEtatDesBiens();
  // For the client, then the partner: a year's IFI and duties, by heir.
  void ImprimeSuccessionIFI();
  // A table a year, from the work year: every asset's settings.
  void ImprimeParametrageBiens();

 protected:
  std::string TitreProjection() const override { return "Projection patrimoniale"; }

 private:
  void ImprimeChapitre(int rang);
};

class Timp_Budj_V2 : public ProjectionReport {
 public:
  using ProjectionReport::ProjectionReport;

  void ImprimeChapitres(const std::string& flags) override;
  void ImprimeIntercalaire(const Drapeaux& drapeaux);

  void ImprimeEtatDesFlux();
  void ImprimeDepenses();
  void ImprimeParametrageFlux();

 protected:
  std::string TitreProjection() const override { return "Projection budgétaire"; }
  std::string NomPiedMode1() const override;
  // The retirement year of each person.
  void EcritAvantGrapheEvolution(Tsimpression& s) override;
};

}  // namespace velmora
