/*
 * Drives a share-sale study and hands each chapter to a drawing body. The class name given at
 * construction selects the variant, which all four chapters share, so the derived classes differ
 * here only by that name.
 */
#include "reports/older/business/share_sale_report.h"

#include "reports/current/business/sale_report.h"

namespace velmora {

// The lookup's result is dereferenced at once, so `classe` must be a name that has a sale variant.
RapportCessionAncien::RapportCessionAncien(const char* classe, const std::string& codeDocument,
                                           const std::string& cleDossier,
                                           const std::string& codeClient,
                                           std::vector<std::string>* signets, RichTextBlock* rich,
                                           Trtf_parseur* rtf, ReportCanvas* canevas)
    : RapportAffairesAncien(classe, codeDocument, cleDossier, codeClient, signets, rich, rtf,
                            canevas),
      variante_(*VarianteCessionDeClasse(classe)) {}

void RapportCessionAncien::ImprimeEtude(const std::string& flags) {
  const Drapeaux drapeaux = DebutEtude(flags);
  if (drapeaux[2] == "O") {
    NouvellePageSection();
    ImprimePageDeGarde();
  }
  // The divider follows the cover and precedes the chapters, whatever the flags of the latter.
  ImprimeIntercalaire(drapeaux);
  for (const ChapitreCessionAncien& c : kChapitresCessionAncienne) {
    if (drapeaux[static_cast<size_t>(c.champ)] != "O") continue;
    NouvellePageSection();
    (this->*c.imprime)();
  }
}

void RapportCessionAncien::ImprimeParametresCession() {
  // The body lasts for this one call, so the chapter counter is kept by the report and passed to
  // each body.
  CorpsCession(*this, variante_, CompteurChapitres).ImprimeParametres();
}
void RapportCessionAncien::ImprimePlusValueCession() {
  CorpsCession(*this, variante_, CompteurChapitres).ImprimePlusValue();
}
void RapportCessionAncien::ImprimeVentilation() {
  CorpsCession(*this, variante_, CompteurChapitres).ImprimeVentilation();
}
void RapportCessionAncien::ImprimeReinvestissement() {
  CorpsCession(*this, variante_, CompteurChapitres).ImprimeReinvestissement();
}

}  // namespace velmora
