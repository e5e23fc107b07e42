// The older whole-life study whose single premium pays its own cover
// ("IMPPUVU"): the twin of Timp_SimVieEntPPAuto_V2.
#pragma once

#include "reports/older/products/whole_life_variants.h"
#include "wizard/report_class_list.h"

namespace velmora {

class Timp_SimVieEntPPAuto : public RapportVieEntiereAncien {
 public:
  using RapportVieEntiereAncien::RapportVieEntiereAncien;

  const char* NomClasse() const override { return classe::Timp_SimVieEntPPAuto; }

  void ImprimeEvolutionCompte() { ImprimeChapitre(ChapitreVieEntiere::AutoCompte); }

 protected:
  std::string SectionEtude() const override { return "Versement unique - prime autofinancée"; }
  ChapitreVieEntiere ChapitreEtude() const override { return ChapitreVieEntiere::AutoCompte; }
};

}  // namespace velmora
