/*
 * Writes two print jobs, the provident summary and the recommendations, with one set of rows for
 * the client and a second for the partner of a couple. Each entry point cuts the dossier code to 9
 * characters, derives the person codes from it, opens the job in a transaction and ends with
 * ValideTravail. The provident figures pass through the shared TablesPrevoyanceDossier, so
 * CalculePrevoyancePersonne must run for a person just before that person's rows are written.
 */
#include "simulations/wealth_review/provident_chapters.h"

#include <cmath>

#include "calc/social/tariffs.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/items/client.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/host/wait_window.h"
#include "foundation/print_jobs/job_writer.h"
#include "foundation/print_jobs/rows/wealth_review_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "simulations/products/provident_store.h"
#include "simulations/wealth_review/chapter_support.h"
#include "simulations/wealth_review/household_duties.h"
#include "simulations/wealth_review/retirement_chapter.h"

namespace velmora {
namespace {

constexpr const char* kTitrePrevoyance = "DOSSIER PREVOYANCE";
constexpr const char* kTitrePreconisations = "PRECONISATIONS";
// CLIPART of each person: the retirement recommendation's cost, the insurer
// and its products for capital on death, annuity on disability and daily
// allowance.
constexpr int kPrecoCoutRetraite = 47;
constexpr int kPrecoAssureur = 49;
constexpr int kPrecoProduitCapitalDeces = 50;
constexpr int kPrecoProduitRenteInvalidite = 51;
constexpr int kPrecoProduitIndemnites = 52;

// The provident tables of the person (code of 9), as the chapters read them.
void CalculePrevoyancePersonne(const std::string& personne) {
  int lignes = 0, series = 0;
  PrepareTableauPrevoyance(personne, lignes, series);
  CalculeBesoinsPrevoyance(personne + "33000001");
}

// The table is flat, and ElementPrevoyance turns the row and the person into an index. Here p is 1
// or 2, whereas the plain per-person arrays are read at p - 1.
float ValeurPrevoyance(const TablePrevoyance& t, int ligne, int p) {
  return t[static_cast<size_t>(ElementPrevoyance(ligne, p))];
}

// The row codes end with p, which keeps the two persons' rows apart within one job. Seven rows of
// a single figure come first, then seven risk rows of nine cells.
void EcritRecapitulatifPrevoyance(const std::string& cle, int p) {
  const TablesPrevoyance& t = TablesPrevoyanceDossier;
  const std::string code = kLignePrevoyance + std::to_string(p);
  // The place in this list is the row number printed: the years before retirement come third and
  // so go to row 3. Table rows 0 and 1 are used up here.
  const double chiffres[] = {
      ValeurPrevoyance(t.TabPrevGaranties, 0, p),     ValeurPrevoyance(t.TabPrevTauxGaranties, 0, p),
      static_cast<double>(t.AnneesAvantRetraite[p - 1]), t.RevenusJusquRetraite[p - 1],
      t.TauxRevenusJusquRetraite[p - 1],               ValeurPrevoyance(t.TabPrevGaranties, 1, p),
      ValeurPrevoyance(t.TabPrevTauxGaranties, 1, p),
  };
  int numero = 0;
  for (double c : chiffres) EcritLigneInterfa(cle, code, ++numero, 0, CelluleMontant(c));

  const std::string codeRisques = kLigneTableauPrevoyance + std::to_string(p);
  // Risk d sits one row further down in the tables, after the two rows already printed: d = 1
  // reads row 2 and d = 7 reads row 8.
  for (int d = 1; d <= 7; ++d) {
    const int ligne = d + 1;
    const TablePrevoyance* tables[] = {&t.TabPrevGaranties,      &t.TabPrevTauxGaranties, &t.TabPrevBesoins,
                                       &t.TabPrevTauxSouhaites,  &t.TabPrevEcarts,        &t.TabPrevGarantiesPro,
                                       &t.TabPrevTauxPro,        &t.TabPrevGarantiesPerso, &t.TabPrevTauxPerso};
    std::string texte;
    for (const TablePrevoyance* table : tables) {
      if (!texte.empty()) texte += ",";
      texte += CelluleMontant(ValeurPrevoyance(*table, ligne, p));
    }
    EcritLigneInterfa(cle, codeRisques, d, 0, texte);
  }
}

// The person's age at the work date from the CLIENT record of the code.
int AgePreconisation(const std::string& personne) {
  // A person without a CLIENT record gets age 0, and that 0 goes on to the tariff search.
  if (!LitEnregistrementExact("CLIENT", "CODCLI", personne)) return 0;
  return CalculeAge(TexteItemHF("CLIENT", items::client::DateNaissance), DonneDateDuJour(0), 0);
}

// Fills rows 1 to 10 for one person: retirement in 1, the provident risks in 2 to 8, the duties in
// 9 and 10. The duties must belong to the same household, with p - 1 as the person's place in
// them.
void EcritPreconisations(const std::string& cle, const std::string& personne, int p,
                         const DroitsMenage& droits) {
  const std::string code = kLigneEtatBesoins + std::to_string(p);
  const int age = AgePreconisation(personne);
  int colonnes = 0, lignes = 0;
  // Has to run before CaseRetraite is read below, as it prepares the table for this person.
  PrepareTableauRetraite(personne, colonnes, lignes);
  // The CLIPART values are copied into locals before the provident calculation, so the rows do not
  // depend on where that file stands afterwards. Without a record the cost is 0 and the names are
  // empty.
  const bool clipart = LitEnregistrementExact("CLIPART", "CODCLI", personne);
  const auto texteClipart = [&](int item) { return clipart ? TexteItemHF("CLIPART", item) : std::string(); };
  const double cout = clipart ? ReelItemHF("CLIPART", kPrecoCoutRetraite) : 0;
  const std::string assureur = texteClipart(kPrecoAssureur);
  const std::string produits[] = {texteClipart(kPrecoProduitCapitalDeces), texteClipart(kPrecoProduitRenteInvalidite),
                                  texteClipart(kPrecoProduitIndemnites)};
  // Row 1 holds the wanted amount, its gap to case 1, and the cost. With 3000 wanted and 1800 in
  // case 1 the gap is 1200; it is not floored, so a larger case 1 gives a negative gap.
  const double souhaitee = CaseRetraite(5, p - 1, 0);
  EcritLigneInterfa(cle, code, 1, 0,
                    CelluleMontant(souhaitee) + "," + CelluleMontant(souhaitee - CaseRetraite(1, p - 1, 0)) +
                        "," + CelluleMontant(cout));

  CalculePrevoyancePersonne(personne);
  const TablesPrevoyance& t = TablesPrevoyanceDossier;
  for (int n = 2; n <= 8; ++n) {
    const float complement = ValeurPrevoyance(t.TabPrevEcarts, n, p);
    // Only the three risks the insurer's products price.
    const int produit = n == 2 ? 0 : n == 6 ? 1 : n == 8 ? 2 : -1;
    // Rows 2, 6 and 8 take products 0, 1 and 2. The others carry -1, which must be tested before
    // it can index the array; they get rate 0 without a tariff search.
    const double taux = produit < 0 ? 0 : LitTauxTarif(assureur, produits[produit], age, complement);
    EcritLigneInterfa(cle, code, n, 0,
                      CelluleMontant(ValeurPrevoyance(t.TabPrevBesoins, n, p)) + "," + CelluleMontant(complement) +
                          "," + CelluleMontantDecimales(taux, 5));
  }

  // A duty that was not computed gives an empty cell, which differs from a computed 0. Amounts are
  // rounded to the unit, halves away from zero: 1234.5 becomes 1235.
  const auto droits1 = [&](bool second) {
    const bool calcule = second ? droits.Second(p - 1) : droits.Premier(p - 1);
    return calcule ? CelluleMontant(std::round(droits.Montant(p - 1, second))) : std::string();
  };
  EcritLigneInterfa(cle, code, 9, 0, "0," + droits1(false));
  // Full attribution prints a plain 0 for the second duty, without asking whether it was computed.
  EcritLigneInterfa(cle, code, 10, 0, droits.attributionIntegrale[p - 1] ? "0,0" : "0," + droits1(true));
}

}  // namespace

void PrepareImpPrevo(const std::string& dossier, int exemplaires, const std::string& drapeaux,
                     const std::string& cleImpression) {
  const std::string code = CopyFrom(dossier, 1, 9);
  AfficheLignesAttente("PATIENTEZ S.V.P.", kTitrePrevoyance, "");
  const std::string client = CodePersonneMenage(code, '1');
  const std::string cle = CleTravail("IMPPREVO", cleImpression);
  TransactionHF lot;
  OuvreTravail(cle, "IMPPREVO", exemplaires, CopyFrom(drapeaux, 1, 10));
  EcritNumeroClient(cle, client);

  AfficheLignesAttente("PATIENTEZ S.V.P.", kTitrePrevoyance, "RECAPITULATIF PREVOYANCE CLIENT");
  CalculePrevoyancePersonne(client);
  EcritRecapitulatifPrevoyance(cle, 1);
  if (MenageEnCouple()) {
    AfficheLignesAttente("PATIENTEZ S.V.P.", kTitrePrevoyance,
                         "RECAPITULATIF PREVOYANCE " + DesignationPartenaire());
    // This overwrites the client's figures in the shared tables, so the client's rows must already
    // be written.
    CalculePrevoyancePersonne(CodePersonneMenage(code, '2'));
    EcritRecapitulatifPrevoyance(cle, 2);
  }
  ValideTravail(lot, "IMPPREVO");
}

// Follows the same path as PrepareImpPrevo, except that the duties are computed once for the
// household and handed to both passes.
void PrepareImpPreco(const std::string& dossier, int exemplaires, const std::string& drapeaux,
                     const std::string& cleImpression) {
  const std::string code = CopyFrom(dossier, 1, 9);
  AfficheLignesAttente("PATIENTEZ S.V.P.", kTitrePreconisations, "");
  // The duties printed are this run's, computed before the job's rows.
  const DroitsMenage droits = CalculeDroitsMenage(code);
  const std::string client = CodePersonneMenage(code, '1');
  const std::string cle = CleTravail("IMPPRECO", cleImpression);
  TransactionHF lot;
  OuvreTravail(cle, "IMPPRECO", exemplaires, CopyFrom(drapeaux, 1, 10));
  EcritNumeroClient(cle, client);

  AfficheLignesAttente("PATIENTEZ S.V.P.", kTitrePreconisations, "DU CLIENT");
  EcritPreconisations(cle, client, 1, droits);
  if (MenageEnCouple()) {
    AfficheLignesAttente("PATIENTEZ S.V.P.", kTitrePreconisations, "DU " + DesignationPartenaire());
    // The code '2' and the index 2 go together: the first selects the partner's records, the
    // second the partner's columns, duties and row code.
    EcritPreconisations(cle, CodePersonneMenage(code, '2'), 2, droits);
  }
  ValideTravail(lot, "IMPPRECO");
}

}  // namespace velmora
