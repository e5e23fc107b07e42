// The older whole-life study with periodic premiums ("IMPPPVE"): the twin of
// Timp_SimVieEntPP_V2, one chapter of four chosen by the study's inflation
// and tariff flag.
#pragma once

#include "reports/older/products/whole_life_variants.h"
#include "wizard/report_class_list.h"

namespace velmora {

class Timp_SimVieEntPP : public RapportVieEntiereAncien {
 public:
  using RapportVieEntiereAncien::RapportVieEntiereAncien;

  const char* NomClasse() const override { return classe::Timp_SimVieEntPP; }

  void ImprimeEvolutionCompteInflationTarif() { ImprimeChapitre(ChapitreVieEntiere::PPTarifConstants); }
  void ImprimeEvolutionCompteInflation() { ImprimeChapitre(ChapitreVieEntiere::PPConstants); }
  void ImprimeEvolutionCompteTarif() { ImprimeChapitre(ChapitreVieEntiere::PPTarif); }
  void ImprimeEvolutionCompte() { ImprimeChapitre(ChapitreVieEntiere::PPEvolution); }

 protected:
  std::string SectionEtude() const override { return "Versements périodiques"; }
  ChapitreVieEntiere ChapitreEtude() const override { return ChapitreVieEntierePP(CleInterfa); }
};

}  // namespace velmora
