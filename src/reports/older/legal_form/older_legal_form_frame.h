// The change-of-legal-form report classes of the older layout: the older
// base's rows for the family and its six classes, and the report that runs a
// class's description on that base. Each class shares its current twin's
// chapter plan and so its chapter bodies.
#pragma once

#include <string>
#include <vector>

#include "reports/common/older_frame.h"
#include "reports/current/legal_form/legal_form_frame.h"

namespace velmora {

// The six older classes (their covers and dividers); null for another class.
const std::vector<DescriptionTransformation>& DescriptionsTransformationAnciennes();
const DescriptionTransformation* DescriptionTransformationAncienneDeClasse(
    const std::string& classe);

// Adds the family's row and its classes' rows to the older base's tables.
void EnregistreLignesTransformationAnciennes();

class RapportTransformationAncien : public OlderLayoutReport {
 public:
  RapportTransformationAncien(const DescriptionTransformation& d, const std::string& codeDocument,
                              const std::string& cleDossier, const std::string& codeClient,
                              std::vector<std::string>* signets, RichTextBlock* rich,
                              Trtf_parseur* rtf, ReportCanvas* canevas);
  // The class's description is found by its name.
  RapportTransformationAncien(const char* classe, const std::string& codeDocument,
                              const std::string& cleDossier, const std::string& codeClient,
                              std::vector<std::string>* signets, RichTextBlock* rich,
                              Trtf_parseur* rtf, ReportCanvas* canevas);

  const char* NomClasse() const override { return Etude.Description().classe; }
  void ImprimeChapitres(const std::string& flags) override { Etude.ImprimeEtude(flags); }

  // The older classes' names for the frame's fields.
  int PersonneEtudiee() const { return Etude.PersonneEtude; }
  bool SansAssuranceVie() const { return Etude.SansAssuranceVie; }

  EtudeTransformation Etude;
};

}  // namespace velmora
