// The death-cover studies: a temporary death cover priced from a tariff, and
// the death capital that would fund a temporary income or a life annuity.
// Their first chapter (the parameters, the tariff and the capital year by
// year) is written once for the three; the income and annuity chapters
// follow it.
#pragma once

#include <string>
#include <vector>

#include "reports/current/products/product_report_frame.h"

namespace velmora {

enum class EtudeCapitalDeces { TemporaireDeces, RevenuTemporaire, RenteViagere };

class RapportCapitalDeces : public RapportProduit {
 public:
  RapportCapitalDeces(EtudeCapitalDeces etude, const std::string& codeDocument,
                      const std::string& cleDossier, const std::string& codeClient,
                      std::vector<std::string>* signets, RichTextBlock* rich, Trtf_parseur* rtf,
                      ReportCanvas* canevas);

  // The first table holds at most this many years; the rest goes on.
  static constexpr size_t kAnneesPremiereTable = 41;
  // Below this position (mm) the pie of the income chapters keeps its page.
  static constexpr float kLimiteGrapheRevenus = 170;

 protected:
  void ImprimeCapitaux();
  // The income drawn from the capital, in current or constant money.
  void ImprimeRevenus(bool constants);
  void ImprimeRentes();

 private:
  // A new page inside a chapter that repeats its title and outline entry.
  void PageSuiteDeces(Tsimpression& s, const std::string& titre, float limiteBas,
                      const std::string& signet, bool mention, int lignes);

  EtudeCapitalDeces etude_;
};

}  // namespace velmora
