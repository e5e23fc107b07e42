// The household's other rental income of a study taxed from the dossier
// (tax mode "3"), rebuilt from the dossier's let properties and the loans
// that finance them.
#include <algorithm>
#include <cstring>
#include <string>

#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/clipart.h"
#include "foundation/database/items/rfoncier.h"
#include "foundation/database/operations.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "exchange/form2044/property_income_record.h"
#include "simulations/realestate/rental_screens.h"
#include "simulations/realestate/rental_study_store.h"

namespace velmora {

namespace {

constexpr int kAnneeRegles = 2023;

// Items of RFONCIER: status ("V": sold), declaration code, the return's
// line amounts (rents, the ten expense lines, the interest), the
// provisions for works and their regularisation.
constexpr int kStatut = 3;
constexpr int kDeclaration = 4;
constexpr int kLignes = 6;
constexpr int kLigneLoyer = 6;
constexpr int kLignesCharges[] = {7, 8, 9, 11, 12, 13, 14, 15, 16, 17};
constexpr int kLigneInterets = 19;
constexpr int kProvisions = 16;
constexpr int kRegularisation = 36;

void Ajoute(ReelSimple& r, double x) { r.Set(static_cast<float>(r.Get() + x)); }

}  // namespace

void ImporteSituationFonciereDossier() {
  RSimAcquisImmoNv& e = SimAcquisImmoNv;
  if (e.TYPEFISCA.Get() != "3") return;
  for (int i = 0; i < kAnneesEtude; ++i) {
    for (ReelSimple* t : {e.REVFONCPU, e.INTFONCPU, e.FRAFONCPU, e.REVFONCSS, e.INTFONCSS, e.FRAFONCSS,
                          e.REVFONCMH, e.DEFICIT})
      t[i].Set(0);
    e.PLAFONCPU[i].Set("");
  }
  const std::string code8 = CopyFrom(CodeDossierCourant, 1, 8);
  HLitRecherche("CLIPART", "CODCLI", code8);
  if (!HEnDehors() && CopyFrom(TexteItemHF("CLIPART", items::clipart::Code), 1, 8) == code8)
    for (int i = 1; i <= 10; ++i)
      e.DEFICIT[i - 1].Set(ReelItemHF("CLIPART", items::clipart::DeficitsAnterieurs, i - 1) +
                           ReelItemHF("CLIPART", items::clipart::DeficitsAnterieursSuite, i - 1));
  const int duree = e.DUREE.Get() >= 1 && e.DUREE.Get() <= kAnneesEtude ? e.DUREE.Get() : 10;
  const int anneeAcq = ConvertitEnEntier(CopyFrom(e.DATEACQ.Get(), 1, 4));
  double f = 1;
  // The record's arrays hold 30 years: a 30-year study's 31st is not kept.
  for (int r = 1; r <= std::min(duree + 1, kAnneesEtude); ++r) {
    e.PLAFONCPU[r - 1].Set("1");
    const int annee = anneeAcq + r - 1;
    HLitRecherche("RFONCIER", "CODCLEF", code8);
    while (!HEnDehors() && CopyFrom(TexteCleHF("RFONCIER", "CODCLEF"), 1, 8) == code8) {
      const std::string cle = TexteItemHF("RFONCIER", items::rfoncier::CleBien);
      if (TexteItemHF("RFONCIER", kStatut) != "V") {
        double interets = ReelItemHF("RFONCIER", kLignes, kLigneInterets);
        double charges = MontantAnnuelBienRapport(cle, std::to_string(annee)) +
                         ReelItemHF("RFONCIER", kProvisions) - ReelItemHF("RFONCIER", kRegularisation);
        for (int n : kLignesCharges) charges += ReelItemHF("RFONCIER", kLignes, n);
        const std::string declaration = TexteItemHF("RFONCIER", kDeclaration);
        const float loyerAn = ReelItemHF("RFONCIER", kLignes, kLigneLoyer);
        // The rules year keeps the interest entered with the property.
        if (annee != kAnneeRegles) interets = InteretsEmpruntsBien2044(code8, cle, annee);
        const double loyer = loyerAn * f;
        charges *= f;
        const double net = loyer - (charges + interets);
        if (declaration >= "35001" && declaration <= "35201") {
          Ajoute(e.REVFONCPU[r - 1], loyer);
          Ajoute(e.INTFONCPU[r - 1], interets);
          Ajoute(e.FRAFONCPU[r - 1], charges);
          const std::string rubrique = CopyFrom(cle, 10, 5);
          if (net < 0 && (rubrique == "02013" || rubrique == "02017")) e.PLAFONCPU[r - 1].Set("2");
        } else if (declaration == "35202" || declaration == "35303" || declaration == "35306") {
          Ajoute(e.REVFONCSS[r - 1], loyer);
          Ajoute(e.INTFONCSS[r - 1], interets);
          Ajoute(e.FRAFONCSS[r - 1], charges);
        } else if (declaration == "35304") {
          Ajoute(e.REVFONCMH[r - 1], net);
        }
      }
      HLitSuivant("RFONCIER", "CODCLEF");
    }
    f += e.EVOLREV.Get() / 100.0;
  }
}

}  // namespace velmora
