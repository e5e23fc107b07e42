// The three older share-sale studies: company shares (Timp_SimCess),
// partnership shares with the older law extracts (Timp_SimCesF) and without
// them (Timp_SimCesP). One driver; the chapters in their order, each asked
// for by its field.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "reports/older/business/business_frame.h"

namespace velmora {

// The chapters in print order: their field and their operation's name.
struct ChapitreCessionAncien {
  int champ;
  const char* operation;
};
inline constexpr ChapitreCessionAncien kChapitresCessionAncienne[] = {
    {4, "ImprimeParametresCession"},
    {5, "ImprimePlusValueCession"},
    {6, "ImprimeVentilation"},
    {7, "ImprimeReinvestissement"},
};

class RapportCessionAncien : public RapportAffairesAncien {
 public:
  using RapportAffairesAncien::RapportAffairesAncien;

  // Cover (field 2), divider (field 3), then each chapter asked for, each on
  // a new page; CompteurChapitres numbers their outline entries from 2.
  void ImprimeEtude(const std::string& flags) override;

  // A chapter's body by its operation's name; a chapter without one is
  // listed on the divider and prints nothing.
  std::function<void()> Chapitre(const std::string& operation) const;
  std::vector<std::pair<std::string, std::function<void()>>> Chapitres;
};

class Timp_SimCess : public RapportCessionAncien {
 public:
  template <class... A>
  Timp_SimCess(A&&... a) : RapportCessionAncien("Timp_SimCess", std::forward<A>(a)...) {}
};

class Timp_SimCesF : public RapportCessionAncien {
 public:
  template <class... A>
  Timp_SimCesF(A&&... a) : RapportCessionAncien("Timp_SimCesF", std::forward<A>(a)...) {}
};

class Timp_SimCesP : public RapportCessionAncien {
 public:
  template <class... A>
  Timp_SimCesP(A&&... a) : RapportCessionAncien("Timp_SimCesP", std::forward<A>(a)...) {}
};

}  // namespace velmora
