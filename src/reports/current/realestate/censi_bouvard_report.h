// The written Censi-Bouvard furnished-letting study of a non-professional
// ("IMPSIMNLMP"): parameters with the financing page, operating result,
// taxation, budget with its chart, balance, saving effort and the
// comparison with a life-insurance contract.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "reports/current/realestate/realestate_frame.h"
#include "wizard/report_class_list.h"

namespace velmora {

class Timp_SimnLmp_V2 : public RapportImmobilier {
 public:
  using RapportImmobilier::RapportImmobilier;

  void ImprimeChapitres(const std::string& flags) override;

  void ImprimeParametres();
  void ImprimeResultatExploitation();
  void ImprimeFiscalite();
  void ImprimeBudget();
  void ImprimeBilan();
  void ImprimeEffortEpargne();
  void ImprimeComparatifAssuranceVie();

  // The first year of the yearly tables (parameter row 6) and the study's
  // length in years (row 5), read before any chapter prints.
  int AnneeAcquisition = 0;
  int DureeEtude = 0;

  // Whether the budget's chart, with the table ending at `positionY` mm,
  // opens a page of its own.
  static bool GrapheBudgetNouvellePage(float positionY) { return positionY > 170; }

 protected:
  const char* Classe() const override { return classe::Timp_SimnLmp_V2; }
  void ImprimeChapitreImmobilier(const ChapitreImmobilier& chapitre) override;

 private:
  void ImprimeBasesSimulation(Tsimpression& s);
  void ImprimeFluxPrevisionnels(Tsimpression& s);
  void ImprimeFinancement(Tsimpression& s);
  void ImprimeFiscaliteActuelle(Tsimpression& s);
  // One loan of the financing page: its paragraph, releases and schedule.
  void ImprimeEmprunt(Tsimpression& s, int numero, const std::string& paragraphe,
                      const std::string& montant);
  // The budget's chart of the yearly cash flows and their running sum.
  void ImprimeGrapheBudget(Tsimpression& s, const std::vector<double>& flux);

  // A yearly table from the job's rows of `code`, one banded row each (the
  // year, then what `cellules` makes of the row); nothing is printed and
  // false answered when the job has none. The table is opened anew unless
  // `nouveau` is false; the band rows under the headings start with "TBG"
  // when `bandeHaute`; the year is left to `cellules` when `annee` is false.
  bool TableauAnnuel(Tsimpression& s, const std::string& code,
                     const std::vector<RangeeEntete>& entete, const std::string& donnees,
                     const std::function<std::vector<std::string>(const ChampsOptions&)>& cellules,
                     const std::function<std::vector<std::string>()>& totaux, int note,
                     bool nouveau = true, bool bandeHaute = true, bool annee = true);
  // Cells 1 to `n` of a row as reals added to `sommes` (sized on first use).
  static void AjouteSommes(std::vector<double>& sommes, const ChampsOptions& c, int n);
  // A totals row: the year's cell empty, then the sums of cells `premier`
  // to `dernier`.
  static std::vector<std::string> TotauxApresAnnee(const std::vector<double>& sommes, size_t premier,
                                                   size_t dernier);

  // The data rows printed so far on the financing page, for their bands.
  int bande_ = 0;
};

}  // namespace velmora
