// The rental-investment study with tax-incentive regimes in the older
// layout ("IMPVELMOR") and its property-income variant ("IMPVELMORRF"): one
// class body, the variant's differences a row of a table (the tax-flows
// page, the loans' columns, the current-taxation table).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "reports/older/realestate/realestate_loans.h"
#include "reports/older/realestate/realestate_study.h"
#include "wizard/report_class_list.h"

namespace velmora {

struct VarianteLocativeAncienne {
  const char* classe;
  PageEtudeAncienne pageFluxFiscaux;
  const VarianteEmpruntsAnciens* emprunts;
  FiscaliteActuelleAncienne fiscalite;
};

const VarianteLocativeAncienne& VarianteLocativeAncienneDeClasse(const std::string& classe);

class EtudeLocativeAncienne : public EtudeImmobiliereAncienne {
 public:
  using EtudeImmobiliereAncienne::EtudeImmobiliereAncienne;

  void ImprimeDocument(const std::string& flags) override;
  std::vector<ChapitreEtudeAncienne> Chapitres() override;

  void ImprimeParametres();

  // The comparison chapter's outline number: 7, then 8 once it is printed.
  int NumeroChapitreComparatif = 0;
  int NumeroComparatif() const override { return NumeroChapitreComparatif; }
  // The acquisition year of the parameter rows, the tables' first year.
  int AnneeAcquisition() const { return anneeAcquisition_; }

 protected:
  const VarianteLocativeAncienne& Variante() const {
    return VarianteLocativeAncienneDeClasse(NomClasse());
  }

 private:
  void ImprimeTableEtude(Tsimpression& s);
  void ImprimeTravauxEtDeficits(Tsimpression& s);
  void ImprimeActuels(Tsimpression& s);
  // The chapter's continuation page, with or without its style and lines.
  void Suite(Tsimpression& s, bool lignes);

  int anneeAcquisition_ = 0;
  char regime_ = ' ';
  int bande_ = 0;
};

class Timp_SimAcquisImmoNv : public EtudeLocativeAncienne {
 public:
  using EtudeLocativeAncienne::EtudeLocativeAncienne;
  const char* NomClasse() const override { return classe::Timp_SimAcquisImmoNv; }
};

class Timp_SimAcquisImmoRF : public EtudeLocativeAncienne {
 public:
  using EtudeLocativeAncienne::EtudeLocativeAncienne;
  const char* NomClasse() const override { return classe::Timp_SimAcquisImmoRF; }
};

}  // namespace velmora
