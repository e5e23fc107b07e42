// The older whole-life study with a single premium ("IMPPUVE"): the twin of
// Timp_SimVieEntPU_V2, its chapter with or without the cost of the cover.
#pragma once

#include "reports/older/products/whole_life_variants.h"
#include "wizard/report_class_list.h"

namespace velmora {

class Timp_SimVieEntPU : public RapportVieEntiereAncien {
 public:
  using RapportVieEntiereAncien::RapportVieEntiereAncien;

  const char* NomClasse() const override { return classe::Timp_SimVieEntPU; }

  void ImprimeEvolutionCompte() { ImprimeChapitre(ChapitreEtude()); }

 protected:
  std::string SectionEtude() const override { return "Versement unique"; }
  ChapitreVieEntiere ChapitreEtude() const override { return ChapitreVieEntierePU(CleInterfa); }
};

}  // namespace velmora
