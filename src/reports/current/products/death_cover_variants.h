// The death-cover studies: a temporary death cover priced from a tariff, and
// the death capital that would fund a temporary income or a life annuity.
// Their first chapter (the parameters, the tariff and the capital year by
// year) is written once for the three; the income and annuity chapters
// follow it.
#pragma once

#include <string>
#include <vector>

#include "reports/current/products/product_report_frame.h"
#include "reports/current/products/whole_life_variants.h"

namespace velmora {

enum class EtudeCapitalDeces { TemporaireDeces, RevenuTemporaire, RenteViagere };

// The first table holds at most this many years; the rest goes on.
constexpr size_t kAnneesPremiereTableDeces = 41;
// Below this position (mm) the pie of the income chapters keeps its page.
constexpr float kLimiteGrapheRevenusDeces = 170;

// The chapters of the three studies, drawn on either layout's report.
void ImprimeCapitauxDeces(LayoutReport& rapport, EtudeCapitalDeces etude,
                          DispositionVieEntiere disposition);
// The income drawn from the capital, in current or constant money.
void ImprimeRevenusDeces(LayoutReport& rapport, bool constants, DispositionVieEntiere disposition);
void ImprimeRentesDeces(LayoutReport& rapport, DispositionVieEntiere disposition);

class RapportCapitalDeces : public RapportProduit {
 public:
  RapportCapitalDeces(EtudeCapitalDeces etude, const std::string& codeDocument,
                      const std::string& cleDossier, const std::string& codeClient,
                      std::vector<std::string>* signets, RichTextBlock* rich, Trtf_parseur* rtf,
                      ReportCanvas* canevas);

  static constexpr size_t kAnneesPremiereTable = kAnneesPremiereTableDeces;
  static constexpr float kLimiteGrapheRevenus = kLimiteGrapheRevenusDeces;

 protected:
  void ImprimeCapitaux() { ImprimeCapitauxDeces(*this, etude_, DispositionVieEntiere::Actuelle); }
  void ImprimeRevenus(bool constants) {
    ImprimeRevenusDeces(*this, constants, DispositionVieEntiere::Actuelle);
  }
  void ImprimeRentes() { ImprimeRentesDeces(*this, DispositionVieEntiere::Actuelle); }

 private:
  EtudeCapitalDeces etude_;
};

}  // namespace velmora
