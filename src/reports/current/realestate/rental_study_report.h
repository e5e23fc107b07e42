// The written rental-investment study: the regime study ("IMPVELMOR") and
// its land-income variant ("IMPVELMORRF"). One body; the variant's
// differences are values of the family's table and of rental_study_variants.
#pragma once

#include <string>

#include "reports/current/realestate/realestate_frame.h"

namespace velmora {

class RapportEtudeLocative : public RapportImmobilier {
 public:
  using RapportImmobilier::RapportImmobilier;

  void ImprimeChapitres(const std::string& flags) override;
  void ImprimeIntercalaire(const ChampsOptions& options);
  void ImprimeParametres();

  // The life-insurance comparison's section number: 7 before it, 8 after.
  int NumeroSection = 0;

 protected:
  // Whether the job holds its own life-insurance comparison rows.
  bool ComparaisonPresente() const;
  // The land-income variant: insurance column, six-column taxation table.
  bool VarianteFonciere() const;

 private:
  void ImprimeFluxPrevisionnels(Tsimpression& s);
  int premiereAnnee_ = 0;  // the year of the acquisition date
};

class Timp_SimAcquisImmoNv_V2 : public RapportEtudeLocative {
 public:
  using RapportEtudeLocative::RapportEtudeLocative;

 protected:
  const char* Classe() const override { return "Timp_SimAcquisImmoNv_V2"; }
};

class Timp_SimAcquisImmoRF_V2 : public RapportEtudeLocative {
 public:
  using RapportEtudeLocative::RapportEtudeLocative;

 protected:
  const char* Classe() const override { return "Timp_SimAcquisImmoRF_V2"; }
};

}  // namespace velmora
