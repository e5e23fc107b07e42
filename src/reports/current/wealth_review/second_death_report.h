// The succession study of the partner who dies second (print code
// "IMPSUCC2"): family and heirs as a widow or widower, earlier gifts and
// legacies, the net estate, the reserve, the distribution, then the duties of
// both deaths side by side. It draws nothing when the first-death study
// already presents the second death (everything goes to the survivor).
// Both layouts print it with the same chapters, each with its row of
// differences.
#pragma once

#include <string>
#include <vector>

#include "reports/common/succession_variants.h"
#include "reports/current/wealth_review/review_frame.h"

namespace velmora {

struct PageSuccession;

// One heir of a death's duties summary, kept by the heir's number.
struct HeritierRecapitulatif {
  bool present = false;
  std::string nom;
  double assiette = 0, droits = 0;
};

// The study's driver, divider and chapters, drawn on a report of either
// layout with that layout's row.
class ChapitresSecondDeces {
 public:
  ChapitresSecondDeces(LayoutReport& rapport, const VarianteSecondDeces& variante)
      : r_(rapport), v_(variante) {}

  void ImprimeChapitres(const std::string& flags);
  void ImprimeIntercalaire(const LayoutReport::Drapeaux& drapeaux);
  void ImprimeInformationsGenerales();
  void ImprimeDonationsAnterieures(Tsimpression& s);
  void ImprimeActifNetSuccessoral();
  void ImprimeReserveQuotite();
  void ImprimeRepartitionSuccession();
  void ImprimeRecapitulatifDroits();
  // The second half of the summary: the second death's table, on a new page
  // when its heirs would not fit under the first one.
  void ImprimeDroitsSecondDeces(Tsimpression& s);

  // The person who dies second, as the divider read it.
  std::string NomClient;
  std::string PrenomClient;
  // Dossier code and partner digit of the person who dies second.
  std::string CodeClient;
  bool DecesEnSecond = false;

  // The person who dies first: the other digit of the couple.
  std::string CodeAutrePersonne() const;
  // The footer's name: the person who dies second.
  std::string NomPied() const { return PrenomClient + " " + NomClient; }

 private:
  void OuvreChapitreSecond(Tsimpression& s, const std::string& section, const std::string& signet,
                           int numero, int lignes);
  PageSuccession Page(Tsimpression& s) const;
  // One death's table of the summary: its heading, then its heirs by number.
  void ImprimeDeces(Tsimpression& s, const std::string& code, bool premier);
  void ImprimeTableDeces(Tsimpression& s, const std::vector<HeritierRecapitulatif>& heritiers);

  LayoutReport& r_;
  const VarianteSecondDeces& v_;
};

class Timp_succ1_V2 : public WealthReviewReport {
 public:
  using WealthReviewReport::WealthReviewReport;

  void ImprimeChapitres(const std::string& flags) override { Chapitres.ImprimeChapitres(flags); }

  ChapitresSecondDeces Chapitres{*this, kSecondDecesActuel};

 protected:
  std::string NomPiedMode1() const override { return Chapitres.NomPied(); }
};

// The heirs of one summary row code by number (1 first); a number below 1 is
// left out and reported.
std::vector<HeritierRecapitulatif> HeritiersRecapitulatif(const std::string& cle, const std::string& code);

}  // namespace velmora
