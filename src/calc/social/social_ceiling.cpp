#include "calc/social/social_ceiling.h"

#include "calc/record_access.h"
#include "foundation/database/items/communs.h"
#include "foundation/database/items/paramir.h"
#include "foundation/database/items/plafsecu.h"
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

}  // namespace

double PlafondSecuAnnee(const std::string& annee) {
  HLitRechercheOuSuivant("PLAFSECU", "ANNEE", CopyFrom(annee, 1, 4));
  if (HEnDehors()) HLitDernier("PLAFSECU", "ANNEE");
  if (HEnDehors()) return 0;
  return ReelItemHF("PLAFSECU", items::plafsecu::PlafondAnnuel);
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
