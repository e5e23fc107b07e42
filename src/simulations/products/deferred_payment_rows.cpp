// The deferred payment of duties: the open window's summary and schedule,
// copied into the rows of "IMPPDIFF" as the window shows them.
#include <string>

#include "foundation/database/current_dossier.h"
#include "foundation/database/print_rows.h"
#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"
#include "foundation/print_jobs/job_writer.h"
#include "foundation/print_jobs/rows/products_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "simulations/products/producers.h"
#include "simulations/products/product_frame.h"

namespace velmora {

namespace {

constexpr const char* kCodePaiementDiffere = "IMPPDIFF";
constexpr int kEcheances = 25;

// The window is read while the print wizard holds the host: its fields
// reach the host again for the time of the reads.
class FenetreLisible {
 public:
  FenetreLisible() : avant_(ImpressionEnCours) { ImpressionEnCours = 0; }
  ~FenetreLisible() { ImpressionEnCours = avant_; }
  FenetreLisible(const FenetreLisible&) = delete;
  FenetreLisible& operator=(const FenetreLisible&) = delete;

 private:
  int avant_;
};

// A field's text made fit for one cell: a comma inside it cannot shift the
// later cells.
std::string Champ(const std::string& nom) {
  std::string texte;
  RecupereChamp(nom, -1, texte);
  return TexteCelluleInterfa(texte);
}

void EcritEntetePaiementDiffere(const std::string& cle) {
  FenetreLisible lisible;
  std::string texte = std::string(kCodePaiementDiffere) + ",1";
  for (const char* champ : {"DROITS", "DATEDON", "MONTANT1", "TOTALCAL", "TAUXINT"})
    texte += "," + Champ(champ);
  EcritLigneInterfa(cle, kLigneOptions, 0, 0, texte);
  EcritNumeroClient(cle, CodeDossierCourant);
}

void EcritEcheancierPaiementDiffere(const std::string& cle) {
  FenetreLisible lisible;
  for (int i = 1; i <= kEcheances; ++i) {
    const std::string n = "," + FormateEntier(i, 1);
    std::vector<std::string> cellules;
    for (const char* champ : {"DATE", "CAPREST", "AREMBOURSER", "TXAN", "TXSEM", "TOTALDU"})
      cellules.push_back(Champ(champ + n));
    EcritLigneInterfa(cle, kLigneEcheancierPaiementDiffere, i, 0, JoinCellules(cellules));
  }
}

}  // namespace

void ImprimePaiementDiffere(const std::string& cleImpression) {
  const std::string cle = CleTravail("", cleImpression);
  EcritGroupeProduit(kCodePaiementDiffere, [&] {
    SupprimeLignesInterfa(cle);
    EcritEntetePaiementDiffere(cle);
    EcritEcheancierPaiementDiffere(cle);
  });
}

}  // namespace velmora
