// The provident projection of one person ("IMPPROJP"): year by year until
// retirement, the death capital to provide, the cover in place, the rest to
// insure and its cost at the dossier's provident tariff.
#include <string>

#include "calc/record_access.h"
#include "calc/social/tariffs.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/items/client.h"
#include "foundation/database/items/clipart.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/host/host_fields.h"
#include "foundation/print_jobs/job_writer.h"
#include "foundation/print_jobs/rows/job_rows.h"
#include "foundation/print_jobs/rows/products_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "foundation/text/print_keys.h"
#include "simulations/products/producers.h"
#include "simulations/products/product_frame.h"
#include "simulations/products/provident_store.h"

namespace velmora {

namespace {

constexpr const char* kCodeProjectionPrevoyance = "IMPPROJP";
constexpr int kClipartAssureurPrevoyance = 49;
constexpr int kClipartProduitPrevoyance = 50;
constexpr int kLigneCapitalDeces = 2;

}  // namespace

// Works in two stages: the needs, the covers, the insurer and the age are gathered first, then the
// rows are written as one group. A person who cannot be projected still gets the option and client
// rows, so the job exists without its yearly lines.
void ImprimeProjectionPrevoyance(const std::string& codePersonne, int exemplaires,
                                 const std::string& cleImpression) {
  const std::string code = CopyFrom(codePersonne, 1, 9);
  AfficheChamp("MESSAGE1,1", "PATIENTEZ S.V.P.");
  AfficheChamp("MESSAGE1,2", "IMPRESSION DES PROJECTIONS");
  AfficheChamp("MESSAGE1,3", "");
  std::string cle = CopyFrom(cleImpression, 1, kLongueurCleImpression);
  // A caller without a print key gets one computed here, cut to the same length, so that the
  // deletion and the writes below share one key.
  if (cle.empty()) cle = CopyFrom(CalculeCleImpression("", false), 1, kLongueurCleImpression);
  // The person's needs, computed here rather than left by an earlier chapter.
  int lignes = 0, series = 0;
  // This call and the next fill the shared tables read through `t`, so both must come before the
  // three amounts are taken.
  PrepareTableauPrevoyance(code, lignes, series);
  // The ninth character of this key tells whose needs are worked, and its first fourteen lead to
  // the wished rates.
  CalculeBesoinsPrevoyance(code + "33000001");
  const TablesPrevoyance& t = TablesPrevoyanceDossier;
  const int p = ConvertitEnEntier(CopyFrom(code, 9, 1));
  // The digit selects the element of the tables further down, so another digit must not get that
  // far.
  const bool personneDuFoyer = p == 1 || p == 2;
  std::string assureur, produit;
  if (LitEnregistrementExact(items::clipart::kFichier, "CODCLI", code)) {
    assureur = TexteItemHF(items::clipart::kFichier, kClipartAssureurPrevoyance);
    produit = TexteItemHF(items::clipart::kFichier, kClipartProduitPrevoyance);
  }
  // A person without a CLIENT record keeps 0 years, which stops the projection after the header
  // rows.
  int annees = 0, age = 0;
  if (LitEnregistrementExact(items::client::kFichier, "CODCLI", code)) {
    age = CalculeAge(TexteItemHF(items::client::kFichier, items::client::DateNaissance),
                     DonneDateDuJour(0), 0);
    // Retirement at 65 for a person of 45 gives 20 years; at or past that age the result is 0 or
    // less and no yearly row is written.
    annees = ItemInt16(items::client::kFichier, items::client::AgeRetraite) - age;
  }
  EcritGroupeProduit(kCodeProjectionPrevoyance, [&] {
    // Rows left under this key by an earlier run are removed before the first write, so that a
    // second print does not mix with them.
    SupprimeLignesInterfa(cle);
    EcritLigneInterfa(cle, kLigneOptions, 0, 0,
                      std::string(kCodeProjectionPrevoyance) + "," + FormateEntier(exemplaires, 1));
    EcritNumeroClient(cle, code);
    AfficheChamp("MESSAGE1,3", "PARAMETRES");
    // Leaves the lambda alone: the group ends normally with the rows written so far.
    if (annees <= 0 || !personneDuFoyer) return;
    AfficheChamp("MESSAGE1,3", "EVOLUTION ANNUELLE");
    EcritLigneInterfa(cle, kLigneAssureurPrevoyance, 0, 0, TexteProduit(assureur));
    EcritLigneInterfa(cle, kLigneDureeProjectionPrevoyance, 0, 0, FormateEntier(annees, 1));
    // One element number serves the three tables: same row, same person.
    const int e = ElementPrevoyance(kLigneCapitalDeces, p);
    // The yearly series: the need, the covers in place and the personal ones
    // alone, the same every year until retirement.
    const float besoin = t.TabPrevBesoins[e];
    const float garanti = t.TabPrevGaranties[e];
    const float personnel = t.TabPrevGarantiesPerso[e];
    // The first row is the present age and the last one the year before retirement: age 45 with 20
    // years gives 45 to 64.
    for (int r = 1; r <= annees; ++r) {
      const int a = age - 1 + r;
      // The rate is looked up again for each age, on the full need and not on the rest to insure.
      const double taux = LitTauxTarif(assureur, produit, a, besoin);
      // Covers above the need leave nothing to insure instead of a negative rest. A need of 100000
      // with 40000 in place leaves 60000, which at a rate of 0.002 costs 120 that year.
      const double reste = besoin - garanti > 0 ? besoin - garanti : 0;
      // The year's rank `r` numbers the row. The cells are positional: age, need in two formats,
      // cover in place, rest to insure, its cost, personal covers.
      EcritLigneInterfa(
          cle, kLigneProjectionPrevoyance, r, 0,
          JoinCellules({FormateEntier(a, 1), CelluleProduit(besoin, 0), FormateReel(-8, 0, besoin),
                        CelluleProduit(garanti, 0), CelluleProduit(reste, 0),
                        FormateReel(-9, 0, reste * taux), CelluleProduit(personnel, 0)}));
    }
  });
}

}  // namespace velmora
