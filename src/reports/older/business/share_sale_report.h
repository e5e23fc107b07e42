// The three older share-sale studies: company shares (Timp_SimCess),
// partnership shares with the older law extracts (Timp_SimCesF) and without
// them (Timp_SimCesP). One driver; the chapters in their order, each asked
// for by its field.
#pragma once

#include <string>
#include <utility>

#include "reports/older/business/business_frame.h"
#include "wizard/report_class_list.h"

namespace velmora {

struct VarianteCession;

class RapportCessionAncien : public RapportAffairesAncien {
 public:
  RapportCessionAncien(const char* classe, const std::string& codeDocument,
                       const std::string& cleDossier, const std::string& codeClient,
                       std::vector<std::string>* signets, RichTextBlock* rich, Trtf_parseur* rtf,
                       ReportCanvas* canevas);

  // Cover (field 2), divider (field 3), then each chapter asked for, each on
  // a new page; CompteurChapitres numbers their outline entries from 2.
  void ImprimeEtude(const std::string& flags) override;

  // The chapters, drawn by the bodies the current twins draw theirs with.
  void ImprimeParametresCession();
  void ImprimePlusValueCession();
  void ImprimeVentilation();
  void ImprimeReinvestissement();

 private:
  const VarianteCession& variante_;
};

// The chapters in print order, each with the field that asks for it.
struct ChapitreCessionAncien {
  int champ;
  void (RapportCessionAncien::*imprime)();
};
inline constexpr ChapitreCessionAncien kChapitresCessionAncienne[] = {
    {4, &RapportCessionAncien::ImprimeParametresCession},
    {5, &RapportCessionAncien::ImprimePlusValueCession},
    {6, &RapportCessionAncien::ImprimeVentilation},
    {7, &RapportCessionAncien::ImprimeReinvestissement},
};

class Timp_SimCess : public RapportCessionAncien {
 public:
  template <class... A>
  Timp_SimCess(A&&... a) : RapportCessionAncien(classe::Timp_SimCess, std::forward<A>(a)...) {}
};

class Timp_SimCesF : public RapportCessionAncien {
 public:
  template <class... A>
  Timp_SimCesF(A&&... a) : RapportCessionAncien(classe::Timp_SimCesF, std::forward<A>(a)...) {}
};

class Timp_SimCesP : public RapportCessionAncien {
 public:
  template <class... A>
  Timp_SimCesP(A&&... a) : RapportCessionAncien(classe::Timp_SimCesP, std::forward<A>(a)...) {}
};

}  // namespace velmora
