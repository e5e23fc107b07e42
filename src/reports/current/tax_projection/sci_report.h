// The SCI acquisition study (print code "IMPSIMSCI"): the purchase of an
// operating building by a property company or by the client's operating
// company, in five kinds of acquisition. The kind decides which chapters
// exist, their texts and which option field chooses each.
#pragma once

#include <string>
#include <vector>

#include "reports/current/tax_projection/tax_projection_frame.h"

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

class Timp_SimAcquisSCI_V2 : public TaxProjectionReport {
 public:
  using TaxProjectionReport::TaxProjectionReport;

  void ImprimeChapitres(const std::string& flags) override;

  // Read from the job by the driver; a job without the rows keeps these.
  int TypeSimulationSCI = 0;
  int CodeSecondaireSCI = 0;
  bool IndexationValeurLocativeSCI = false;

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
  void EcritGrapheFluxTresorerie(Tsimpression& s, int duree, const std::vector<double>& serie);
  // The partner's two tables without and with the investment.
  void ImprimeEvolutionAssocie(bool fiscalite);
  // The kind's line on the divider page; empty: none.
  std::string SectionIntercalaire(ChapitreSCI c) const;
  void ImprimeChapitre(ChapitreSCI c);
  void LitTypeEtude();
};

}  // namespace velmora
