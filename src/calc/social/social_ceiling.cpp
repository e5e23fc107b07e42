#include "calc/social/social_ceiling.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "calc/record_access.h"
#include "foundation/database/items/communs.h"
#include "foundation/database/items/paramir.h"
#include "foundation/database/items/plafsecu.h"
#include "foundation/database/operations.h"
#include "foundation/database/work_areas.h"
#include "foundation/settings/tax_data_year.h"
#include "foundation/text/positions.h"

namespace velmora {

double PlafondSecuCourant = 0;
double PlafondSecuFois4 = 0;
double PlafondSecuFois8 = 0;

namespace {

constexpr int kNbParametresIR = 108;

// The record of exactly that year, else the last one.
void LitAnneeOuDerniere(const char* fichier, const std::string& annee) {
  HLitRecherche(fichier, "ANNEE", annee);
  if (HEnDehors() || TexteItemHF(fichier, items::communs::Annee) != annee)
    HLitDernier(fichier, "ANNEE");
}

// The table read whole, in key order, with the version of the data it was
// read from: a projection asks the ceiling of each of its years in turn, a
// pension estimate a hundred times, while nothing is written.
using Plafonds = std::vector<std::pair<std::string, PlafondSecu>>;
struct PlafondsLus {
  uint64_t version = 0;
  bool lus = false;
  Plafonds annees;
};

const Plafonds* PlafondsEnMemoire() {
  // Closed, the store says nothing of what it will hold once opened again.
  if (!BaseHFOuverte()) return nullptr;
  static PlafondsLus lus;
  const uint64_t version = VersionDonnees();
  if (lus.lus && lus.version == version) return &lus.annees;
  lus.annees.clear();
  HLitPremier("PLAFSECU", "ANNEE");
  while (!HEnDehors()) {
    lus.annees.emplace_back(TexteItemHF("PLAFSECU", items::plafsecu::Annee),
                            PlafondSecu{ReelItemHF("PLAFSECU", items::plafsecu::PlafondAnnuel),
                                        ReelItemHF("PLAFSECU", items::plafsecu::CoefRevalorisation)});
    HLitSuivant("PLAFSECU", "ANNEE");
  }
  lus.version = version;
  lus.lus = true;
  return &lus.annees;
}

// The first year of the table at or after `annee`.
Plafonds::const_iterator AnneeOuSuivante(const Plafonds& t, const std::string& annee) {
  return std::lower_bound(t.begin(), t.end(), annee,
                          [](const auto& l, const std::string& k) { return l.first < k; });
}

}  // namespace

double PlafondSecuAnnee(const std::string& annee) {
  const std::string a = CopyFrom(annee, 1, 4);
  if (const auto* t = PlafondsEnMemoire()) {
    if (t->empty()) return 0;
    const auto it = AnneeOuSuivante(*t, a);
    return (it == t->end() ? t->back() : *it).second.annuel;
  }
  HLitRechercheOuSuivant("PLAFSECU", "ANNEE", a);
  if (HEnDehors()) HLitDernier("PLAFSECU", "ANNEE");
  if (HEnDehors()) return 0;
  return ReelItemHF("PLAFSECU", items::plafsecu::PlafondAnnuel);
}

PlafondSecu PlafondSecuAnneeOuDernier(int annee) {
  const std::string a = FormateEntier(annee, 4);
  if (const auto* t = PlafondsEnMemoire()) {
    if (t->empty()) return {};
    const auto it = AnneeOuSuivante(*t, a);
    return (it != t->end() && it->first == a ? *it : t->back()).second;
  }
  if (!LitEnregistrementExact("PLAFSECU", "ANNEE", a)) HLitDernier("PLAFSECU", "ANNEE");
  if (HEnDehors()) return {};
  return {ReelItemHF("PLAFSECU", items::plafsecu::PlafondAnnuel),
          ReelItemHF("PLAFSECU", items::plafsecu::CoefRevalorisation)};
}

void ReinitialisePlafondSecu() {
  PlafondSecuCourant = 0;
  PlafondSecuFois4 = 0;
  PlafondSecuFois8 = 0;
}

void ChargePlafondSecu(const std::string& annee, const std::string& periode) {
  LitAnneeOuDerniere("PLAFSECU", CopyFrom(annee, 1, 4));
  if (HEnDehors()) HRaz("PLAFSECU");
  const std::string p = CopyFrom(periode, 1, 2);
  if (p == "A") {
    PlafondSecuCourant = ReelItemHF("PLAFSECU", items::plafsecu::PlafondAnnuel);
  } else if (p == "M1") {
    PlafondSecuCourant = ReelItemHF("PLAFSECU", items::plafsecu::PlafondAnnuel + 1) / 6.0;
  } else if (p == "M2") {
    PlafondSecuCourant = ReelItemHF("PLAFSECU", items::plafsecu::PlafondAnnuel + 2) / 6.0;
  }
  PlafondSecuFois4 = 4 * PlafondSecuCourant;
  PlafondSecuFois8 = 8 * PlafondSecuCourant;
}

void ChargeParametresIR(const std::string& annee) {
  if (RParamIR == nullptr) return;  // the work areas are not made yet
  std::string a = CopyFrom(annee, 1, 4);
  if (a.empty()) a = AnneeDonneesFiscalesTexte();  // the latest campaign installed
  if (RParamIR->Annee.Get() == a) return;
  LitAnneeOuDerniere("PARAMIR", a);
  // An empty file leaves the cleared buffer: zeros, the year still recorded.
  RParamIR->Annee.Set(a);
  for (int i = 1; i <= kNbParametresIR; ++i)
    RParamIR->FixeValeur(i, ReelItemHF("PARAMIR", items::paramir::Parametres, i - 1));
}

}  // namespace velmora
