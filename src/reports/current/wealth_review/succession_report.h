// The succession study ("Dossier successoral", print code "IMPSUCC"): what
// happens when the client or the partner dies first, or second when the
// survivor takes everything at the first death. Family and heirs, the
// dispositions for the spouse, earlier gifts and legacies, the net estate,
// the reserve, the distribution, one page of duties per heir and the tax
// summary. Both layouts print it with the same chapters, each with its row
// of differences.
#pragma once

#include <string>

#include "reports/common/succession_variants.h"
#include "reports/current/wealth_review/review_frame.h"

namespace velmora {

struct PageSuccession;

// The study's driver, divider and chapters, drawn on a report of either
// layout with that layout's row.
class ChapitresSuccession {
 public:
  ChapitresSuccession(LayoutReport& rapport, const VarianteSuccession& variante)
      : r_(rapport), v_(variante) {}

  void ImprimeChapitres(const std::string& flags);
  void ImprimeIntercalaire(const LayoutReport::Drapeaux& drapeaux);
  void ImprimeInformationsGenerales();
  void ImprimeDonationsAnterieures(Tsimpression& s);
  void ImprimeActifNetSuccessoral();
  void ImprimeReserveQuotite();
  void ImprimeRepartitionSuccession();
  void ImprimeDroitsSuccession();
  void ImprimeRecapitulatifFiscalite();

  std::string NomClient;
  std::string PrenomClient;
  // The deceased: the dossier code and the partner digit.
  std::string CodePersonne;
  int NombreHeritiersImprimes = 0;
  bool DecesEnSecond = false;

 private:
  // "SUCCESSION - décès en premier;<section>;DIVUVA" (or "en second").
  std::string TitreChapitreSucc(const std::string& section) const;
  void OuvreChapitreSucc(Tsimpression& s, const std::string& section, const std::string& signet,
                         int numero, float limiteBas, int lignes);
  PageSuccession Page(Tsimpression& s) const;
  std::string ChiffrePersonne() const;
  // "de" and a name, as the layout writes it.
  std::string DeNom(const std::string& nom) const;

  void ImprimeDispositionsConjoint(Tsimpression& s);
  void ImprimePartLegaleConjoint(Tsimpression& s);
  // One row of the heirs' duties.
  void ImprimeIdentiteHeritier(Tsimpression& s, const std::string& texte);
  void ImprimeCalculDroits(Tsimpression& s, const std::string& texte);

  LayoutReport& r_;
  const VarianteSuccession& v_;
  // The duties chapter's state: gift lines' bands run on from heir to heir;
  // an heir with a date of death draws no charts.
  int lignesDonationHeritiers_ = 0;
  bool heritierDecede_ = false;
  bool heritierHomme_ = false;
  bool heritierConjoint_ = false;  // the spouse pays no duties (CGI 796-0 bis)
};

class Timp_succ_V2 : public WealthReviewReport {
 public:
  using WealthReviewReport::WealthReviewReport;

  void ImprimeChapitres(const std::string& flags) override { Chapitres.ImprimeChapitres(flags); }

  ChapitresSuccession Chapitres{*this, kSuccessionActuelle};
};

}  // namespace velmora
