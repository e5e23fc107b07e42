// The frame every real-estate report class of the current layout stands on:
// the per-class values as one table, the footer of the family, the option
// list, the row readers and the steps every chapter shares.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "reports/common/current_frame.h"

namespace velmora {


// The separator row's cells under the headings of a yearly table.
inline constexpr const char* kSeparateurBandes = " \\ \\ \\ \\ \\ \\ \\";

// A heading row's descriptor: one white-on-colour cell per border code
// ("" none, "1G" left rule, "1BD" bottom and right...), then the widths and
// alignments.
std::string DescripteurEnteteEtude(std::initializer_list<const char*> bords,
                                   const std::string& largeurs);

// The paragraph that describes a loan of a study and the contract that
// backs it, from the loan's header row ("...EMP" rows, second number 0).
std::string PhraseEmpruntEtude(const ChampsOptions& e);
// The same in the present tense: the loan of a study of an existing company.
std::string PhraseEmpruntEtude(const ChampsOptions& e, const char* verbe);
// The oldest rental study's: years, a date in words and the backing
// contract's payments.
std::string PhraseEmpruntEtudeAncienne(const ChampsOptions& e);
// The furnished-letting study's: years, a date with dashes, the backing
// contract's fees, yield and payments.
std::string PhraseEmpruntMeuble(const ChampsOptions& c);

// How a loan of `montant` is released, line by line: one sentence for a
// single release, else an empty line, the heading and one line per release
// (its date AAAAMMJJ and its share in per cent as written).
// One release line: its number from 1, date AAAAMMJJ, share in per cent as written.
std::string LigneDeblocage(size_t numero, const std::string& date, const std::string& part, double montant);
std::vector<std::string> LignesDeblocage(const std::vector<std::pair<std::string, std::string>>& deblocages,
                                         double montant);

// The furnished-letting regime's label by its letter ("0", "A", "B"),
// a blank before it; `nonProfessionnel` names "B".
std::string LibelleRegimeMeuble(const std::string& lettre, const char* nonProfessionnel = " L.M.N.P.");

// The remarks under the furnished-letting studies' tax table: the heading,
// the table's purpose, "Pour mémoire : " and four reminders.
const std::vector<std::string>& RemarquesFiscaliteMeuble();

// A balance row's cells: one attribute group per cell, the rule at the
// right of the third parting the receipts from the expenses.
inline constexpr const char* kAttributsBilan =
    "(L)(B0)(R9)()(RTF_COULEUR),(L)(B0)(R9)()(RTF_COULEUR),(L)(B0)(R9)(1D)(RTF_COULEUR),"
    "(L)(B0)(R9)()(RTF_COULEUR),(L)(B0)(R9)()(RTF_COULEUR),(L)(B0)(R9)()(RTF_COULEUR)/";

// The receipts' and expenses' lines of the furnished studies alternate
// these two shades; the rule at the right of the third cell parts the two
// sides.
inline constexpr const char* kLigneBilanFoncee =
    "(L)(G94)(T8)()(RTF_COULEUR),(L)(G94)(T8)()(RTF_COULEUR),(L)(G94)(T8)(1D)(RTF_COULEUR)"
    "(L)(G94)(T8)()(RTF_COULEUR),(L)(G94)(T8)()(RTF_COULEUR),(L)(G94)(T8)()(RTF_COULEUR)/";
inline constexpr const char* kLigneBilanClaire =
    "(L)(G90)(T8)()(RTF_COULEUR),(L)(G90)(T8)()(RTF_COULEUR),(L)(G90)(T8)(1D)(RTF_COULEUR)"
    "(L)(G90)(T8)()(RTF_COULEUR),(L)(G90)(T8)()(RTF_COULEUR),(L)(G90)(T8)()(RTF_COULEUR)/";

// A receipt or an expense of a study's balance.
struct LigneBilanEtude {
  std::string libelle;
  double montant = 0;
};

// A heading row of a yearly table.
struct RangeeEntete {
  std::string descripteur;
  std::vector<std::string> cellules;
};

// The savings-effort chapter of the non-professional furnished-letting
// study, alike in both layouts: its introduction, its table's title rows
// and body widths, and the closing monthly effort (none when blank).
void EcritIntroductionEffortEpargne(Timp_rtf_document& r, Tsimpression& s);
std::vector<RangeeEntete> EnteteEffortEpargne();
inline constexpr const char* kCorpsEffortEpargne = "18,24,24,26,24,24/c,d,d,d,d,d";
void EcritEffortMensuelEpargne(Timp_rtf_document& r, Tsimpression& s, const std::string& moyen);
// The monthly effort's sentence alone, then two line feeds.
void EcritEffortMensuel(Timp_rtf_document& r, Tsimpression& s, const std::string& moyen);

// The result sentences of the furnished studies: the gain or cost, then the
// property's value at the end joined to "De plus, " or "Cependant, ", then
// the rate of return strictly between 0 and 100.
void EcritConclusionBilanMeuble(Timp_rtf_document& r, Tsimpression& s, double gain, double valeur,
                                double revalorisation, double rendement);
// The property-income study's result in whole euros with their separators:
// keeping the property (its value with or without a revaluation), then
// selling it (the sale's table).
std::string EurosEtude(double x);
void EcritConservationEtude(Timp_rtf_document& r, Tsimpression& s, double revalorisation, double valeur);
void EcritCessionEtude(Tsimpression& s, double valeur, double impot, double restant, double solde);

// The cash-flow chart under its heading: `annees` points, 0 past the flows;
// with a `hauteur`, on the next page when it does not fit.
void ImprimeGrapheFluxEtude(LayoutReport& r, Tsimpression& s, const std::vector<double>& flux,
                            int annees, const std::string& police, float hauteur);

// The money a rental study ties up: the contributions, the free payments on
// the backing contract, the capital still owed and the wealth-tax saving.
struct ApportsEtude {
  double apports = 0, versements = 0, restant = 0, ifi = 0;
};
// Their box under the cash table, with the cash the study keeps (`tresorerie`,
// the yearly flows' total) and the amount invested or gained, each amount
// followed by `devise`; none when the four amounts, rounded, add to 0.
void ImprimeBilanApportsEtude(Tsimpression& s, const ApportsEtude& a, double tresorerie,
                              const std::string& devise);

// Where one study's comparison with a free-payments life-insurance contract
// departs from another's.
struct ComparatifEtude {
  const char* libelle;  // "pour un contrat libell..."
  int sautsOuverture;   // line feeds before the first sentence
  bool styleAnnule;     // the style reset before them
  // The allowance's sentence ends with this currency word and text.
  bool deviseLongueAbattement;
  const char* finAbattement;
  const char* finDesignation;
  int sautsDuree;             // after the duration's line
  bool valeursExprimees;      // the currency line under it
  std::vector<RangeeEntete> entete;  // before the rule rows
  int note;
  const char* retraitTotal;  // the total withdrawal's sentence
  bool deviseLongueRetrait;
  // The withdrawal mode "2" drops the rate sentences only, or every
  // sentence but the withdrawal.
  bool modeSeulRetrait;
  // The line "Désignation de l'étude".
  bool designation = true;
  // The data rows' widths and alignments.
  const char* largeursRangees = "15,10,25,20,20,20,20,20,20/c,c,d,d,d,d,d,d,d";
  // The table opened anew, and "TEXTE1" applied before the sentences under
  // it.
  bool nouveauTableau = true;
  bool styleTexte1 = true;
  // A rate's sentence left out when its value is 0, else only when its
  // text reads "0".
  bool tauxNumeriques = false;
  // "TEXTE2" applied before the duration's line, and that line written in
  // the style layer (else on the document, as the designation).
  bool styleDuree = true;
  bool dureeParCouche = true;
  // The older layout's table: the band rows with a blank text, the Talmo
  // edition's own rows in that edition only, and its amounts note.
  bool tableauAncien = false;
};

// The comparison as the current rental and furnished-letting studies
// print it.
ComparatifEtude ComparatifCourant();

// One chapter of a class, in printing order: its option field, its line on
// the divider page and how its page opens.
struct ChapitreImmobilier {
  int champ;
  // The chapter's line on the divider page; empty: none.
  const char* intercalaire;
  bool paysage = false;
  float margeGauche = 10;
  // The print codes the row serves, joined by ","; null: every code of the
  // class. With `sauf`, every code but those.
  const char* codes = nullptr;
  bool sauf = false;
  // Runs only when the job holds the life-insurance comparison's rows.
  bool apresComparaison = false;

  bool ServiCode(const std::string& code) const;
};

struct DescriptionRapportImmobilier {
  const char* classe = "";
  const char* codeImpression = "";
  // The divider's and each chapter's title start: "SIMULATION IMMOBILIERE".
  const char* titreEtude = "";
  // The outline's heading entry, written whether the divider prints or not.
  const char* signetEtude = "";
  // The style the footer's lines start in.
  const char* styleDebutPied = "PIED1";
  // The option field of a chapter opening on a landscape page; -1: none.
  int chapitrePaysage = -1;
  // The divider page's title.
  const char* titreIntercalaire = "";
  std::vector<ChapitreImmobilier> chapitres = {};
  // The job's "IWNUMCLI" row names the dossier the chapters print for.
  bool changeClient = false;
  // The open dossier is put back when the study ends.
  bool restaureDossier = false;
};

// The classes of the family, in the order of its table.
const std::vector<DescriptionRapportImmobilier>& DescriptionsRapportsImmobiliers();
// Null for a class outside the family.
const DescriptionRapportImmobilier* DescriptionRapportImmobilierDeClasse(const std::string& classe);

class RapportImmobilier : public CurrentLayoutReport {
 public:
  using CurrentLayoutReport::CurrentLayoutReport;

  void ImprimePied(int mode) override;

  const DescriptionRapportImmobilier& Description() const;

  // The driver of the classes that print from the table alone: the
  // divider, then each chosen chapter of the table on its own page.
  void ImprimeEtude(const std::string& flags);
  // The divider page (the outline's heading entry in every case).
  virtual void ImprimeIntercalaire(const ChampsOptions& options);
  // The same with the chapters' lines given.
  void ImprimeIntercalaireImmobilier(const ChampsOptions& options,
                                     const std::vector<std::string>& sections);

 protected:
  // Runs the class's routine for one row of its chapter table.
  virtual void ImprimeChapitreImmobilier(const ChapitreImmobilier& chapitre);
  // The chapters of the table this job's print code prints, in order.
  std::vector<ChapitreImmobilier> ChapitresDuCode() const;
  // Whether the job holds the life-insurance comparison's yearly rows.
  bool ComparaisonTrouvee() const;
  // The chapter "Comparatif avec l'assurance-vie" from the job's
  // free-payments rows, opened with its outline number and break position.
  void ImprimeComparatifVersementsLibres(const ComparatifEtude& v, int section, float positionSaut);
  // The same chapter's body, from an opening of the class's own, and its
  // end.
  void ImprimeCorpsComparatif(Tsimpression& s, const ComparatifEtude& v);

  // A chapter's opening: header and footer, the edition's mention, the
  // "Titre" text as written, the page-break position and the outline entry
  // `signet` + code + ";" + section.
  void OuvreChapitreEtude(Tsimpression& s, const std::string& titre, const std::string& signet, int section,
                          float limite);
  // A loan's schedule from its yearly rows, each a banded row numbered from
  // `bande`; payments into a backing contract add its three columns. The
  // amounts centred or to the right; `filet`, the top rule row's cells.
  void ImprimeTableauAmortissement(Tsimpression& s, const std::vector<ChampsOptions>& annees, int& bande,
                                   bool montantsCentres, const std::vector<std::string>& filet);
  // Each text in the current style, followed by its count of line feeds.
  void EcritParagraphes(Tsimpression& s, const std::vector<std::string>& textes, const std::vector<int>& sauts);
  // A heading inside a chapter ("TITRE GRAPHE"), two empty lines after it.
  void Intertitre(Tsimpression& s, const std::string& texte);
  // A loan's heading "Financement", the paragraph that describes it and
  // how loan `numero` of `montant` is released, from the job's rows
  // `codeDeblocages` (date and percentage).
  void ImprimeTexteEmprunt(Tsimpression& s, const std::string& paragraphe, const std::string& codeDeblocages,
                           int numero, double montant);
  // The height (mm) of a chart 60 mm high and of the `lignes` lines above
  // it: a chart that would run into the footer opens the next page.
  float HauteurGraphe(int lignes) const;
  // The chart of the first `annees` yearly cash flows and their running
  // sum, under its heading, its texts in `police`; a year beyond `flux`
  // counts 0. With a `hauteur`, the heading and the chart go to the next
  // page together when that many mm do not fit.
  void ImprimeGrapheFlux(Tsimpression& s, const std::vector<double>& flux, int annees,
                         const std::string& police = "Arial Narrow", float hauteur = 0);
  // A balance side: the label (cell 0) and amount (cell 1, blanks around
  // it taken out) of each row of `code`, their sum in `total`.
  std::vector<LigneBilanEtude> LitPostesBilan(const std::string& code, double& total) const;
  // A balance table's headings: "Recettes" beside "Dépenses", then the
  // columns' titles.
  static void OuvreTableauBilan(Tsimpression& s, const std::string& colonnes = "40,30,10,10,40,30/c,c,c,c,c,c",
                                const std::vector<std::string>& intitules = {"Désignation", "Montant", " ", " ",
                                                                             "Désignation", "Montant"});
  // The balance table's rows, receipts beside expenses, every line of both
  // lists however many the study wrote; the rows alternate `attributs` and
  // `attributsImpairs` (when given) before the widths.
  static void AjoutePostesBilan(Tsimpression& s, const std::vector<LigneBilanEtude>& recettes,
                                const std::vector<LigneBilanEtude>& depenses, const std::string& largeurs,
                                const char* attributs = kAttributsBilan, const char* attributsImpairs = nullptr);

  virtual const char* Classe() const = 0;
  const char* StyleDebutPied() const override { return Description().styleDebutPied; }

  // Option fields: blanks removed, at most 64 fields; the given text, else
  // the job's "IWTYPIMP" row.
  ChampsOptions OptionsImmobilier(const std::string& flags) const;
  // The text of the job's first row of that code and number (0: blank), or
  // empty.
  std::string TexteLigne(const std::string& code, int numero1) const;
  // One row split at its commas into 64 cells; every cell is empty when the
  // row is missing or shorter, never left from another row.
  ChampsOptions LitLigne(const std::string& code, int numero1) const;
  // The year (first four characters) of the date in a parameter row's value
  // cell; 0 when the row is missing.
  int AnneeDeLigne(const std::string& code, int numero1) const;
  // A row's text split as LitLigne does.
  static ChampsOptions DecoupeCellules(const std::string& texte);
  // Every row of a family in key order, each split as LitLigne does.
  std::vector<ChampsOptions> LitFamille(const std::string& code) const;

  // A chapter's opening: header and footer, the edition's mention, the
  // "Titre" element, the page-break position and the outline entry (its
  // label the chapter's title unless `signet` is given).
  void EnteteChapitre(Tsimpression& s, const std::string& chapitre, int section,
                      float positionSaut = 230, const std::string& signet = {});
  // A continuation page: the chapter's end mention, a new portrait page and
  // the same opening again.
  void SuiteChapitre(Tsimpression& s, const std::string& chapitre, int section,
                     float positionSaut = 230);
  // A data row of a table, "L1/" and "L2/" alternating with the band count.
  static void RangeeBande(Tsimpression& s, int bande, const std::string& colonnes,
                          const std::vector<std::string>& cellules);
  // "(Montants exprimés en ...)" under a table `largeur` mm wide.
  static void NoteMontants(Tsimpression& s, int largeur);
  // The rule rows between a yearly table's headings and its data.
  static void OuvreBandes(Tsimpression& s, const std::string& separateur = kSeparateurBandes);
  // The closing rows of a yearly table, `totaux` on its total row.
  static void FermeTableau(Tsimpression& s, const std::string& colonnes,
                           const std::vector<std::string>& totaux);
  // A cell's real value (0 when it is not a number), its amount as a table
  // prints it (empty when it rounds to 0) and its text without the blanks
  // around it.
  static double ReelCellule(const std::string& cellule);
  static std::string TexteCellule(const std::string& cellule);
  static std::string MontantCellule(const std::string& cellule);
};

// The comparison's body on a report of either layout, from the end of its
// opening to the end of the chapter.
void ImprimeCorpsComparatifEtude(LayoutReport& r, Tsimpression& s, const ComparatifEtude& v);

}  // namespace velmora
