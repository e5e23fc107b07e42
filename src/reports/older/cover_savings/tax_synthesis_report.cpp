#include "reports/older/cover_savings/tax_synthesis_report.h"

namespace velmora {

Timp_SynthFisc::Timp_SynthFisc(const std::string& code, const std::string& cleInterfa,
                               const std::string& codeDossier, std::vector<std::string>* signets,
                               RichTextBlock* texteRiche, Trtf_parseur* rtf, ReportCanvas* canevas)
    : OlderLayoutReport(code, cleInterfa, codeDossier, signets, texteRiche, rtf, canevas),
      CorpsSyntheseFiscale(*this, kSyntheseFiscaleAncienne) {}

void Timp_SynthFisc::ImprimeChapitres(const std::string& flags) {
  // The frame has put the job's household in place; its choice decides the
  // sections, listed on the divider by the fields as well.
  LitChoixChapitres();
  const Drapeaux drapeaux = LitDrapeaux(flags);
  std::vector<ChapitreRapport> chapitres;
  for (const std::string& section : SectionsIntercalaire(drapeaux))
    chapitres.push_back({0, section, {}, TestDrapeau::Toujours});
  if (ChapitreChoisi(drapeaux))
    chapitres.push_back({0, "", [this] { ImprimeSynthese(); }, TestDrapeau::Toujours});
  ExecuteChapitresAnciens(drapeaux, chapitres, {});
}

}  // namespace velmora
