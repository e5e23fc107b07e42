#include "reports/older/legal_form/older_legal_form_frame.h"

namespace velmora {

void EnregistreLignesTransformationAnciennes() {
  EnregistreFamilleAncienne({"legal_form", "ImprimeEtude", "ChapitreImprime",
                             MentionPiedAncienne::Standard, 1, DecoupeDrapeaux::Virgule,
                             TestDrapeau::SaufNon, true});
  for (const DescriptionTransformation& d : DescriptionsTransformationAnciennes())
    EnregistreClasseAncienne({d.classe, "legal_form", d.codeImpression, d.racine,
                              d.titreIntercalaire, d.element, "Entête de chapitre", "PIED1",
                              d.pied == PiedTransformation::AnciennePhrase ? FormePiedAncienne::G
                                                                           : FormePiedAncienne::H,
                              DossierRapport::Ouvert, false});
}

RapportTransformationAncien::RapportTransformationAncien(
    const DescriptionTransformation& d, const std::string& codeDocument,
    const std::string& cleDossier, const std::string& codeClient,
    std::vector<std::string>* signets, RichTextBlock* rich, Trtf_parseur* rtf,
    ReportCanvas* canevas)
    : OlderLayoutReport(codeDocument, cleDossier, codeClient, signets, rich, rtf, canevas),
      Etude(*this, d) {}

RapportTransformationAncien::RapportTransformationAncien(
    const char* classe, const std::string& codeDocument, const std::string& cleDossier,
    const std::string& codeClient, std::vector<std::string>* signets, RichTextBlock* rich,
    Trtf_parseur* rtf, ReportCanvas* canevas)
    : RapportTransformationAncien(
          DescriptionRequise(DescriptionTransformationAncienneDeClasse(classe), classe),
          codeDocument, cleDossier, codeClient, signets, rich, rtf, canevas) {}

}  // namespace velmora
