// The SCI acquisition study (print code "IMPSIMSCI") drawn on either
// layout's report: the purchase of an operating building by a property
// company or by the client's operating company, in five kinds of
// acquisition. The kind decides which chapters exist, their texts and which
// option field chooses each; the layouts differ by the rows of the table of
// differences (the Talmo bands, the heading rows' attributes).
#pragma once

#include <string>
#include <vector>

#include "reports/common/layout_frame.h"

namespace velmora {

struct OuvertureSCI;
struct VarianteEmpruntsSCI;
struct MembreAnnuelSCI;

// Kinds of acquisition as the study's producer numbers them.
enum KindSCI : int {
  kSCIPleinePropriete = 1,
  kSCIUsufruitBatiment = 2,
  kSCIUsufruitParts = 3,
  kSCIOptionIS = 4,
  kSCISocieteExploitation = 5,
};

// The chapters in printing order.
enum class ChapitreSCI {
  Parametres = 1,
  Usufruit,
  ResultatFoncier,
  Fiscalite,
  Tresorerie,
  AcquisitionSociete,
  ResultatSociete,
  TresorerieSociete,
  Cession,
};

// The chapters a kind has, each with the option field that chooses it: the
// fields run from 3, one per chapter the kind has.
struct ChampChapitreSCI {
  ChapitreSCI chapitre;
  int champ;
};
std::vector<ChampChapitreSCI> ChapitresDuType(int type);

// One of the partner's yearly tables (property result, taxation): its
// columns and, outside the Talmo edition, its heading rows' attribute groups.
struct TableauAssocieSCI {
  const char* colonnesTitres;  // the three title rows over the two evolutions
  std::vector<const char*> groupesTitres;
  const char* colonnesEntetes;  // the column headings
  std::vector<const char*> groupesEntetes;
  const char* debutGroupesFin;  // the closing heading row: kAG7 or kAG3 groups
  std::vector<const char*> groupesFin;
  const char* colonnesLignes;  // the years and the closing rows
};

// The partner's chapters as each layout draws them.
struct VarianteAssocieSCI {
  TableauAssocieSCI foncier;
  TableauAssocieSCI fiscalite;
  const char* impotPlusPS;  // the taxation's heading under "Impôt simple"
  const char* remarqueRevenuImposable;
  const char* remarqueReductions;
};

// The sale at term's texts that differ: the paragraph on the holding
// allowances given up, and the labels of the corporate-tax sale's lines
// after the SCI's net proceeds.
struct VarianteCessionSCI {
  const char* exonerationsDetention;
  const char* tresorerieRestante;
  const char* capitalRestantDu;
  const char* solde;
  const char* quotePartDividendes;
};

// What the layouts draw differently.
struct VarianteAcquisitionSCI {
  // "TBGC" and "EFHC" bands in the Talmo edition only; false: always.
  bool bandesTalmoSeulement;
  // Outside the Talmo edition the heading rows carry one attribute group a
  // cell; false: the one white-band group.
  bool groupesHorsTalmo;
  // The fiscality chapter's page set further right than the others.
  bool pageFiscaliteDecalee;
  // The loan schedules' stripes run on from one loan to the next.
  bool rayuresEmpruntsContinues;
  // The closing heading row of a table ruled by groups has blank cells.
  bool finEnteteBlanche;
  // Without its picture the net-present-value formula is written as text;
  // false: its frame stays empty.
  bool formuleSansImage;
  const VarianteAssocieSCI* associe;
  // The installation's picture of the net-present-value formula (a path of
  // the system, from the program folder); null: "FormuleVAN.jpg" inside it.
  const char* imageFormuleVAN;
  // The tax-code article on shares held by a company under corporate tax.
  const char* article238BisK;
  // The SCI's results under corporate tax total its profit years only;
  // false: every year.
  bool totalResultatsBeneficiaires;
  // The wall of the partner's cash-flow chart.
  const char* murGrapheAssocie;
  // The cash-flow charts' two series stacked and flat; false: side by side
  // with depth.
  bool grapheFluxEmpile;
  // The remarks under the operating company's tax results and treasury when
  // it holds the shares' usufruct.
  const char* remarqueResultatSociete;
  const char* remarqueTresorerieSociete;
  const VarianteCessionSCI* cession;
  // The operating company's contribution among the parameters.
  bool apportSociete;
  // The sentence on the rental value's indexation for every kind that
  // values a usufruct; false: for the building's usufruct only.
  bool indexationTousTypes;
};

// The starts of the attribute groups of the older heading rows.
inline constexpr const char kAG7[] = "(T)(G90)(AG7)(";
inline constexpr const char kAG3[] = "(T)(G90)(AG3)(";
// One group `debut` + code + ")(RTF_COULEUR)" a code, then "/" and the columns.
std::string GroupesAttributs(const char* debut, const std::vector<const char*>& codes, const std::string& colonnes);
const VarianteAcquisitionSCI& VarianteAcquisition(bool ancienne);

// What the driver reads from the job and the chapters use; a job without
// the rows keeps them.
struct ValeursEtudeSCI {
  int& type;
  int& codeSecondaire;
  bool& indexationValeurLocative;
};

// The chapter bodies over one report of either layout.
class EtudeAcquisitionSCI {
 public:
  EtudeAcquisitionSCI(LayoutReport& rapport, const VarianteAcquisitionSCI& variante, ValeursEtudeSCI valeurs)
      : r(rapport),
        variante(variante),
        TypeSimulationSCI(valeurs.type),
        CodeSecondaireSCI(valeurs.codeSecondaire),
        IndexationValeurLocativeSCI(valeurs.indexationValeurLocative) {}

  // Reads the kind, the secondary code and the indexation from the job.
  void LitTypeEtude();
  // The kind's chapters in printing order, each with its field, its line on
  // the divider and its own page break.
  std::vector<ChapitreRapport> Chapitres();

  // Whether a table carries the "TBGC" and "EFHC" bands.
  bool Bandes() const;
  // A heading row's descriptor: the white band in Talmo (and always in the
  // current layout), else one group `debut` + code + ")(RTF_COULEUR)" a code.
  std::string DescripteurEntete(const char* debut, const std::vector<const char*>& codes,
                                const std::string& colonnes) const;
  // The cells of a table's closing heading row.
  std::vector<std::string> CellulesFinEntete() const;

  // The chapter goes on on a new page under its title; `complet` false stops
  // after the outline entry.
  void ReprendPageChapitreSCI(Tsimpression& s, const std::string& titre, const std::string& signet,
                              bool complet = true);
  // The currency note under a table whose box is `largeur` mm wide, ending
  // half-way between the box and the right margin.
  // `styleFinal` false: the style of the note stays applied.
  void EcritMentionMontants(Tsimpression& s, int largeur, bool styleFinal = true);
  // Where that note ends (mm from the left margin).
  int FinMentionMontants(int largeur) const;

  // The chapters, each opening with the family's title and outline entry.
  void ImprimeParametresEtude();
  void ImprimeEvaluationUsufruit();
  void ImprimeResultatFoncier();
  void ImprimeFiscaliteAssocie();
  void ImprimeFiscaliteSCI();
  void ImprimeTresorerieSCI();
  void ImprimeTresorerieAssocie();
  void ImprimeAcquisitionSocieteExploitation();
  void ImprimeResultatSocieteExploitation();
  void ImprimeTresorerieSocieteExploitation();
  void ImprimeCessionImmeuble();

  // The kind's line on the divider page; empty: none.
  std::string SectionIntercalaire(ChapitreSCI c) const;
  void ImprimeChapitre(ChapitreSCI c);

  LayoutReport& r;
  const VarianteAcquisitionSCI& variante;
  int& TypeSimulationSCI;
  int& CodeSecondaireSCI;
  bool& IndexationValeurLocativeSCI;

 private:
  // The chapter's opening: title, bottom limit, outline entry, "TEXTE2" and
  // `lignes` new lines.
  void OuvreChapitreSCI(Tsimpression& s, const OuvertureSCI& ouverture);
  void FermeChapitreSCI();
  // The loans of the study or of the operating company: for each of the
  // first three, its sentence, its releases and its repayment table.
  void EcritEmpruntsSCI(Tsimpression& s, const VarianteEmpruntsSCI& v);
  // The parts of the parameters chapter.
  void EcritLignesParametres(Tsimpression& s);
  void EcritTravauxEtDeficits(Tsimpression& s, int anneeDebut);
  void EcritFluxPrevisionnels(Tsimpression& s, int anneeDebut);
  void EcritSituationActuelle(Tsimpression& s, int anneeDebut);
  // One yearly table of the SCI, the partner or the operating company, with
  // its chart for the cash chapters.
  void ImprimeChapitreAnnuel(const MembreAnnuelSCI& m);
  void EcritGrapheFluxTresorerie(Tsimpression& s, int duree, const std::vector<double>& serie,
                                 const std::string& mur);
  // The partner's two tables without and with the investment.
  void ImprimeEvolutionAssocie(bool fiscalite);
};

}  // namespace velmora
