// The chapters of the furnished-letting study taxed as BIC ("IMPSIMNBIC"),
// drawn into a report of either layout: each layout's differences (heading
// descriptors, page limits, what closes a table, the cash summary, the
// balance's paragraphs and pie) are a row of a table.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include "reports/current/realestate/realestate_frame.h"

namespace velmora {

struct VarianteEtudeBIC {
  const char* classe;
  // The attribute group a heading cell of the loan schedule starts with.
  const char* groupeEntete;
  // The tax-saving heading; the taxable result's group, heading and end of
  // heading rows (as the layout stores them).
  const char* enteteEconomie;
  const char* groupesResultat;
  const char* enteteResultat;
  const char* finEnteteResultat;
  // Line feeds between the title and the table of the tax-saving and
  // taxable-result chapters.
  int lignesSousTitrePaysage;
  // Where the three landscape tables go on to a new page (mm).
  float limiteEconomie;
  float limiteResultat;
  float limiteTresorerie;
  // The end-of-chapter mark under the page of the earlier deficits.
  bool finPageDeficits;
  // Loans printed, by their numbers from 1; 0: every loan written.
  int empruntsMax;
  // The taxable result's last row takes the data widths.
  bool finResultatAvecLargeurs;
  // Line feeds before the cash table; the monthly effort and the money
  // invested under it.
  int lignesAvantTresorerie;
  bool resumeTresorerie;
  // The balance's paragraphs as written, else cut at their commas.
  bool paragraphesEntiers;
  // The sale table's widths text.
  const char* largeursCession;
  // Receipts charted; 0: every one, the colours cycling through eight.
  size_t tranchesMax;
  // The comparison with a free-payments life-insurance contract.
  ComparatifEtude (*comparatif)();
};

// The rows of the two layouts.
const VarianteEtudeBIC& VarianteEtudeBICCourante();
const VarianteEtudeBIC& VarianteEtudeBICAncienne();

// One yearly table of the study: its data widths and the amount cells each
// row prints after its first column.
struct TableauAnnuelBIC {
  std::string largeurs;
  int premiereCellule;
  int derniereCellule;
  // The first column: the row's own cell (the year as written), or -1 for
  // the study's year n (the acquisition year + n).
  int celluleAnnee = -1;
  // From this cell on, a nil amount prints 0 instead of a blank cell (0:
  // never).
  int zeroDes = 0;
};

// The family frame's table steps, reached by the chapter bodies that run
// on either layout's report.
struct EtapesEtudeBIC : RapportImmobilier {
  using RapportImmobilier::AjoutePostesBilan;
  using RapportImmobilier::DecoupeCellules;
  using RapportImmobilier::FermeTableau;
  using RapportImmobilier::MontantCellule;
  using RapportImmobilier::NoteMontants;
  using RapportImmobilier::OuvreBandes;
  using RapportImmobilier::OuvreTableauBilan;
  using RapportImmobilier::RangeeBande;
  using RapportImmobilier::ReelCellule;
  using RapportImmobilier::TexteCellule;
};

// The attribute group of a heading cell of the current layout's studies.
inline constexpr const char* kGroupeEnteteEtude = "(T)(K)(R9C#BLANC#)";
// A heading row's descriptor: one cell of `groupe` per border code, then the
// widths and alignments.
std::string DescripteurEnteteEtude(const char* groupe, std::initializer_list<const char*> bords,
                                   const std::string& largeurs);

// A loan of a study: its heading, its sentence and its releases (rows
// `codeDeblocages` of loan `numero` of `montant`).
void EcritTexteEmpruntEtude(LayoutReport& r, Tsimpression& s, const std::string& paragraphe,
                            const std::string& codeDeblocages, int numero, double montant);
// A loan's schedule from its yearly rows, each a banded row numbered from
// `bande`; payments into a backing contract add its three columns. The
// heading cells start with `groupe`; the amounts centred or to the right;
// `filet`, the top rule row's cells.
void EcritTableauAmortissementEtude(Tsimpression& s, const std::vector<ChampsOptions>& annees,
                                    int& bande, bool montantsCentres,
                                    const std::vector<std::string>& filet, const char* groupe);

class CorpsEtudeBIC {
 public:
  // `bandeFinancement`: the loans' band count, carried from one loan's
  // table to the next.
  CorpsEtudeBIC(LayoutReport& r, const VarianteEtudeBIC& v, int& bandeFinancement);

  void ImprimeParametres();
  void ImprimeEconomieImpot();
  void ImprimeResultatBIC();
  void ImprimeTresorerie();
  void ImprimeBilan();
  void ImprimeComparatif();

  // The first year of every yearly table: the acquisition date's year.
  int AnneeAcquisition() const;

 private:
  void ImprimeBasesSimulation(Tsimpression& s);
  void ImprimeEcheancierVersements(Tsimpression& s);
  void ImprimeFluxPrevisionnels(Tsimpression& s);
  void ImprimeFinancement(Tsimpression& s);
  // Whether a family of yearly rows holds an amount other than 0.
  bool AvecMontants(const std::string& code) const;
  bool AvecBICAnterieurs() const;
  void ImprimeBICAnterieurs(Tsimpression& s);
  void ImprimeFiscaliteActuelle(Tsimpression& s);
  void ImprimeResumeTresorerie(Tsimpression& s, double immobilisee);

  // A chapter's opening: header and footer, mention, title, page limit and
  // the outline entry `signet` + code + ";" + section.
  void OuvreChapitreEtude(Tsimpression& s, const std::string& titre, const std::string& signet,
                          int section, float limite);
  // A new portrait page of the parameters chapter under `titre`.
  void PageParametres(Tsimpression& s, const std::string& titre);
  // The band rows of a series, each row's amounts summed as reals (a cell
  // with decimals still counts); answers the sums, cell by cell.
  std::vector<double> RangeesAnnuelles(Tsimpression& s, const std::vector<ChampsOptions>& lignes,
                                       const TableauAnnuelBIC& t);
  // A new landscape page under the chapter's title when `lignes` lines would
  // run into the footer.
  bool SautPaysageAvant(Tsimpression& s, int lignes);
  // The amounts note under a landscape table, on the next page when the
  // table ends at the foot of its page.
  void NotePaysage(Tsimpression& s, int largeur);
  // Paragraphs after a landscape table, each followed by its line feeds.
  void ImprimeRemarquesPaysage(Tsimpression& s, const std::vector<std::string>& textes,
                               const std::vector<int>& sauts);

  // The job's rows: the first of a code and number (empty when missing),
  // split at its commas, and every row of a code in key order.
  std::string TexteLigne(const std::string& code, int numero1) const;
  ChampsOptions LitLigne(const std::string& code, int numero1) const;
  std::vector<ChampsOptions> LitFamille(const std::string& code) const;
  std::vector<LigneBilanEtude> LitPostesBilan(const std::string& code, double& total) const;

  void NouvelleLigne() { r_.NouvelleLigne(); }

  LayoutReport& r_;
  const VarianteEtudeBIC& v_;
  int& bandeFinancement_;
};

}  // namespace velmora
