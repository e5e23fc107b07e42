// The non-professional furnished-letting study in the older layout
// ("IMPSIMNLMP"), with the recovery of VAT when the study says so: its
// parameters chapter on three pages (the study's basis and flows, the
// financing, the current taxation).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "reports/older/realestate/realestate_study.h"
#include "wizard/report_class_list.h"

namespace velmora {

class Timp_SimnLmp : public EtudeImmobiliereAncienne {
 public:
  using EtudeImmobiliereAncienne::EtudeImmobiliereAncienne;

  const char* NomClasse() const override { return classe::Timp_SimnLmp; }
  void ImprimeDocument(const std::string& flags) override;
  std::vector<ChapitreEtudeAncienne> Chapitres() override;

  void ImprimeParametres();
  void ImprimeEffortEpargne();
  std::function<void()> CorpsChapitre(int champ) override;
  int AnneeDebutResultats() const override { return AnneeDebutSimnLmp; }
  int DureeEtudeResultats() const override { return DureeEtudeSimnLmp; }

  // The study's first year and duration, read from this job's own rows
  // before any chapter prints, whether its parameters chapter does or not.
  int AnneeDebutSimnLmp = 0;
  int DureeEtudeSimnLmp = 0;

 private:
  void ImprimeBasesEtude(Tsimpression& s);
  void ImprimeFinancement(Tsimpression& s);
  void ImprimeFiscaliteActuelle(Tsimpression& s);
};

}  // namespace velmora
