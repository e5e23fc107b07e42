// The written furnished-letting study taxed as BIC ("IMPSIMNBIC"): the
// study's parameters over four pages, its loans, the tax saving and the
// taxable result, the cash flow, the balance and the comparison with a
// life-insurance contract, laid out from the rows of the furnished-rental
// producer.
#pragma once

#include <string>
#include <vector>

#include "reports/current/realestate/furnished_bic_variants.h"
#include "wizard/report_class_list.h"

namespace velmora {

class Timp_SimnBIC_V2 : public RapportImmobilier {
 public:
  using RapportImmobilier::RapportImmobilier;

  void ImprimeChapitres(const std::string& flags) override { ImprimeEtude(flags); }

  void ImprimeParametres();
  void ImprimeEconomieImpot();
  void ImprimeResultatBIC();
  void ImprimeTresorerie();
  void ImprimeBilan();
  void ImprimeComparatifAssuranceVie();

  // The first year of every yearly table: the acquisition date's year.
  int AnneeAcquisition() const;

 protected:
  const char* Classe() const override { return classe::Timp_SimnBIC_V2; }
  void ImprimeChapitreImmobilier(const ChapitreImmobilier& chapitre) override;

 private:
  CorpsEtudeBIC Corps() { return CorpsEtudeBIC(*this, VarianteEtudeBICCourante(), bandeFinancement_); }

  // The data rows' band count of the loans' tables, carried from one loan
  // to the next.
  int bandeFinancement_ = 0;
};

}  // namespace velmora
