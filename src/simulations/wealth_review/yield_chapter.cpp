#include "simulations/wealth_review/yield_chapter.h"

#include <cmath>

#include "foundation/database/catalogue.h"
#include "foundation/database/items/poste.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/host/wait_window.h"
#include "foundation/print_jobs/job_writer.h"
#include "foundation/print_jobs/rows/wealth_review_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "simulations/wealth_review/chapter_support.h"

namespace velmora {
namespace {

constexpr const char* kTitreRendement = "TABLEAU DE RENDEMENTS";

struct SectionRendement {
  const char* fichier;
  int section;
  int itemCharges;
  const char* etape;
  // A rental property whose value rounds to nothing has no yield; land only
  // when its value is exactly nothing.
  bool valeurArrondie;
};

void EcritSectionRendement(const std::string& cle, const std::string& code8, const SectionRendement& s) {
  AfficheLignesAttente("PATIENTEZ S.V.P.", kTitreRendement, s.etape);
  const std::string fichier = s.fichier;
  HLitRecherche(fichier, "CODCLEF", code8);
  while (!HEnDehors() && CopyFrom(TexteItemHF(fichier, items::poste::CodeClient), 1, 8) == code8) {
    const double valeur = ReelItemHF(fichier, items::poste::Montant);
    const double revenu = ReelItemHF(fichier, items::poste::Montant2);
    const double charges = ReelItemHF(fichier, s.itemCharges);
    const double net = revenu - charges;
    const bool sansValeur = s.valeurArrondie ? std::nearbyint(valeur) == 0 : valeur == 0;
    const double rendement = sansValeur ? 0 : net / valeur * 100;
    const std::string texte = TexteCleHF(fichier, "CODCLEF") + "," +
                              TexteCelluleInterfa(TexteItemHF(fichier, items::poste::Libelle)) +
                              "," + CelluleMontant(valeur) + "," + CelluleMontant(revenu) + "," +
                              CelluleMontant(charges) + "," + CelluleMontant(net) + "," +
                              CelluleMontantDecimales(rendement, 2);
    EcritLigneInterfa(cle, kLigneRendement, s.section,
                      ConvertitEnEntier(TexteItemHF(fichier, items::poste::Rubrique)), texte);
    HLitSuivant(fichier, "CODCLEF");
  }
}

}  // namespace

void PrepareImpRend(const std::string& dossier, int exemplaires, const std::string& drapeaux) {
  const std::string code = CopyFrom(dossier, 1, 9);
  AfficheLignesAttente("PATIENTEZ S.V.P.", kTitreRendement, "INITIALISATIONS");
  const std::string cle = CleTravail("IMPREND", "");
  TransactionHF lot;
  OuvreTravail(cle, "IMPREND", exemplaires, CopyFrom(drapeaux, 1, 10));
  EcritNumeroClient(cle, code);
  const std::string code8 = CopyFrom(code, 1, 8);
  EcritSectionRendement(cle, code8, {"IMMORAPP", 1, 15, "IMMOBILIER DE RAPPORT", true});
  EcritSectionRendement(cle, code8, {"FONCIER", 2, 14, "FONCIER", false});
  ValideTravail(lot, "IMPREND");
}

}  // namespace velmora
