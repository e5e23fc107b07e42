// The written furnished-letting study taxed as BIC ("IMPSIMNBIC"): the
// study's parameters over four pages, its loans, the tax saving and the
// taxable result, the cash flow, the balance and the comparison with a
// life-insurance contract, laid out from the rows of the furnished-rental
// producer.
#pragma once

#include <string>
#include <vector>

#include "reports/current/realestate/realestate_frame.h"

namespace velmora {

// One yearly table of the study: its data widths and the amount cells each
// row prints after its first column.
struct TableauAnnuelBIC {
  std::string largeurs;
  int premiereCellule;
  int derniereCellule;
  // The first column: the row's own cell (the year as written), or -1 for
  // the study's year n (the acquisition year + n).
  int celluleAnnee = -1;
};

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
  const char* Classe() const override { return "Timp_SimnBIC_V2"; }
  void ImprimeChapitreImmobilier(const ChapitreImmobilier& chapitre) override;

 private:
  void ImprimeBasesSimulation(Tsimpression& s);
  void ImprimeEcheancierVersements(Tsimpression& s);
  void ImprimeFluxPrevisionnels(Tsimpression& s);
  void ImprimeFinancement(Tsimpression& s);
  void ImprimeBICAnterieurs(Tsimpression& s);
  void ImprimeFiscaliteActuelle(Tsimpression& s);

  // A new portrait page of the parameters chapter under `titre`.
  void PageParametres(Tsimpression& s, const std::string& titre);
  // The band rows of a series, each row's amounts summed as reals (a cell
  // with decimals still counts); answers the sums, cell by cell.
  std::vector<double> RangeesAnnuelles(Tsimpression& s, const std::vector<ChampsOptions>& lignes,
                                       const TableauAnnuelBIC& t);
  // Whether the job holds a row of that code.
  bool SerieExiste(const std::string& code) const;
  // Paragraphs after a landscape table, each followed by its line feeds.
  void ImprimeRemarquesPaysage(Tsimpression& s, const std::vector<std::string>& textes,
                               const std::vector<int>& sauts);

  // The data rows' band count of the loans' tables, carried from one loan
  // to the next.
  int bandeFinancement_ = 0;
};

// A label of the balance as a pie slice's label: nothing in it can end its
// value or start another command of the script.
std::string LibelleTrancheBIC(const std::string& libelle);

}  // namespace velmora
