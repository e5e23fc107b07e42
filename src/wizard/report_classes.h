// The report classes the wizard can create, by class name. Every print code
// and the names of its two classes are listed in wizard/report_class_list.h;
// each report subsystem fills this table with its list of classes through
// its own Register...() function, which the program (and tests) call.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/base/report_document.h"

namespace velmora {

// The constructor arguments of every report class, in their order.
struct ArgumentsDocument {
  std::string codeDocument;
  std::string cleDossier;   // the option row's job key
  std::string codeClient;   // CodeDossierCourant
  std::vector<std::string>* signets = nullptr;
  RichTextBlock* rich = nullptr;
  Trtf_parseur* rtf = nullptr;
  ReportCanvas* canevas = nullptr;
};

using FabriqueDocument =
    std::function<std::unique_ptr<Timp_rtf_document>(const ArgumentsDocument&)>;

// A later registration of the same name replaces the earlier one.
void EnregistreClasseImpression(const std::string& nomClasse, FabriqueDocument fabrique);
bool ClasseImpressionDisponible(const std::string& nomClasse);
// Null when no subsystem registered the class.
std::unique_ptr<Timp_rtf_document> CreeObjetImpression(const std::string& nomClasse,
                                                       const ArgumentsDocument& arguments);
// The names registered, in name order.
std::vector<std::string> ClassesImpressionEnregistrees();
// Empties the table (tests).
void ReinitialiseClassesImpression();

template <class T>
void EnregistreClasse(const std::string& nomClasse) {
  EnregistreClasseImpression(nomClasse, [](const ArgumentsDocument& a) {
    return std::unique_ptr<Timp_rtf_document>(new T(a.codeDocument, a.cleDossier, a.codeClient,
                                                    a.signets, a.rich, a.rtf, a.canevas));
  });
}

}  // namespace velmora
