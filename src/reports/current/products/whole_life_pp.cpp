#include "reports/current/products/whole_life_pp.h"

#include "foundation/print_jobs/rows/products_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/wording.h"

namespace velmora {

Timp_SimVieEntPP_V2::Timp_SimVieEntPP_V2(const std::string& codeDocument,
                                         const std::string& cleDossier,
                                         const std::string& codeClient,
                                         std::vector<std::string>* signets, RichTextBlock* rich,
                                         Trtf_parseur* rtf, ReportCanvas* canevas)
    : RapportVieEntiere("Timp_SimVieEntPP_V2", codeDocument, cleDossier, codeClient, signets,
                        rich, rtf, canevas) {
  Methodes["ImprimeEvolutionCompte"] = [this] { ImprimeChapitreVieEntiere(ChapitreChoisi()); };
}

ChapitreVieEntiere Timp_SimVieEntPP_V2::ChapitreChoisi() const {
  // Inflation counts when it shows at two decimals, as its own line does.
  const bool inflation = !FormateTauxTexte(
      SupprimeBlancs(LitLigneProduit(CleInterfa, kLigneParametresVieEntierePP, 3).cellules[1], 3),
      false, 2).empty();
  const bool tarif =
      SupprimeBlancs(LitLigneProduit(CleInterfa, kLigneParametresVieEntierePP, 10).cellules[1],
                     3) == "O";
  if (inflation)
    return tarif ? ChapitreVieEntiere::PPTarifConstants : ChapitreVieEntiere::PPConstants;
  return tarif ? ChapitreVieEntiere::PPTarif : ChapitreVieEntiere::PPEvolution;
}

}  // namespace velmora
