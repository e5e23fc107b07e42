// The BIC sale-to-SARL study ("IMPBICV") of a trader who has 40 years to go,
// printed whole: the load with the household's tax of each year, the company
// loan, both ways year by year in every section, the life-insurance
// contract, the pensions of both ways and the compensating annuities.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "calc/record_access.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/database/records.h"
#include "foundation/database/work_areas.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "scale_2024.h"
#include "simulations/business/bic_rows.h"

namespace velmora {
namespace {

// Builds one sale study in a dossier of its own, then times only the preparation of its print. The
// study is two PRODUITS records, one with the terms of the sale and one with the yearly figures,
// written with the scale tables and the client in a single transaction. The benchmark then points
// the database at that dossier, allocates the work areas and sets the simulation date before the
// timed loop. Its counters are read before the rows and the study's globals are cleared.
constexpr const char* kCle = "SIMBICV1        010000121001";
constexpr const char* kTravail = "20250101120000";

// Copies a typed record byte for byte over the PRODUITS buffer, so `taille` must not exceed the
// size of RProduits. Clearing first keeps bytes of the previous record from trailing after a
// shorter one.
void Stocke(const void* octets, size_t taille) {
  HRaz("PRODUITS");
  std::memcpy(&RProduits, octets, taille);
  HAjoute("PRODUITS");
}

// A trader born in 1999 retiring at 65: 2025 to 2064.
void AjouteEtude() {
  RSimSel s{};
  EnteteEtudeSel& t = s.Entete;
  // Type, SousCode, Dossier and Sequence joined make up kCle: 8 + 8 + 9 + 3 = 28 characters,
  // blanks included. A change to one of them must be made in kCle too.
  t.Type.Set("SIMBICV1");
  t.SousCode.Set("        ");
  t.Dossier.Set("010000121");
  t.Sequence.Set("001");
  t.Titre.Set("Commerce vendu à la SARL");
  t.DateDebut.Set("20250101");
  t.CodeClient.Set("010000121");
  t.Etape.Set(8);
  t.RevenuN1.Set(60000);
  t.RevenuN2.Set(58000);
  t.DateInstallation.Set("20150101");
  t.CodProf.Set("03001");
  t.ProfessionCharges.Set("COMMER");
  s.AdhesionCGA.Set(2);
  s.PrixCession.Set(250000);
  s.PrixTotal.Set(280000);
  s.PlusValueClientele.Set(170000);
  s.CapitalSocial.Set(10000);
  s.CapitalEmprunte.Set(200000);
  s.NombreEcheances.Set(84);
  s.Periodicite.Set(1);
  s.TauxEmprunt.Set(4);
  s.TauxAssuranceEmprunt.Set(0.3f);
  s.DateEmprunt.Set("20250101");
  s.InteretsALaSociete = 1;
  s.TauxReserves.Set(2);
  s.CreditVendeur.Set(90000);
  s.Rubriques[0].Set("07001");
  s.LibellesPlacement[0].Set("Contrat d'assurance-vie");
  s.MontantsPlacement[0].Set(100000);
  s.DroitsEnregistrement.Set(7810);
  Stocke(&s, sizeof s);

  RSimSelDetail d{};
  d.Type.Set("SIMBICV2");
  // Same sub-code, dossier and sequence as the first record: only the type tells the two apart.
  d.SousCode.Set("        ");
  d.Dossier.Set("010000121");
  d.Sequence.Set("001");
  for (int e = 0; e < kAnneesEtudeSel; ++e) {
    AnneeEntrepriseSel& a = d.Entreprise[e];
    // The amounts repeat every year and only the label moves: e = 0 gives 2025, e = 39 gives 2064.
    a.Annee.Set(FormateEntier(2025 + e, 4));
    a.ChiffreAffaires.Set(900000);
    a.ChargesExploitation.Set(810000);
    a.Amortissements.Set(6000);
    a.CotisationMadelin.Set(2000);
    AnneeSocieteSel& so = *d.AnneeSociete(e);
    so.ChargesExploitation.Set(770000);
    so.Remuneration.Set(45000);
    so.RemboursementCreditVendeur.Set(15000);
  }
  d.TauxFraisRente.Set(3);
  d.RendementRente.Set(3.5f);
  d.ValeurContratFinale.Set(120000);
  d.ContratCompenseManques = 1;
  d.BesoinFondsRoulement.Set(15000);
  Stocke(&d, sizeof d);
}

const std::string& DossierEtude() {
  static const std::string dossier = [] {
    std::string d = OuvreDossierBench("bic-sale-study");
    TransactionHF t;
    AjouteTablesEtudeSociete2024();
    HRaz("CLIENT");
    // The first three items joined, 01 + 000012 + 1, give the 010000121 that the study holds as
    // CodeClient.
    EcritTexteItemHF("CLIENT", 1, "01");
    EcritTexteItemHF("CLIENT", 2, "000012");
    EcritTexteItemHF("CLIENT", 3, "1");
    EcritTexteItemHF("CLIENT", 13, "C");
    EcritTexteItemHF("CLIENT", 15, "19990101");
    SetItemInt16("CLIENT", 20, 65);
    HAjoute("CLIENT");
    AjouteEtude();
    t.Valide();
    std::atexit([] { std::filesystem::remove_all(DossierEtude()); });
    return d;
  }();
  return dossier;
}

void BM_BicSaleStudyFortyYears(benchmark::State& state) {
  HSubstRep("D:\\KORVAN", DossierEtude());
  AlloueZonesGlobales();
  DateSimulation = "20250101";
  for (auto _ : state) PrepareImpBicV(kCle, kTravail);
  state.counters["annees"] = EtudeBicV.Annees;
  int lignes = 0;
  HLitRecherche("INTERFA", "CODINT", kTravail);
  // The walk starts at the first key found and stops at the first one without the 14-character
  // prefix, so it relies on the CODINT order keeping this job's rows together.
  for (; !HEnDehors() && TexteCleHF("INTERFA", "CODINT").compare(0, 14, kTravail) == 0; ++lignes)
    HLitSuivant("INTERFA", "CODINT");
  state.counters["lignes"] = lignes;
  SupprimeLignesInterfa(kTravail);
  ReinitialiseEtudesBic();
  ReinitialiseDateSimulation();
  LibereZonesGlobales();
}
BENCHMARK(BM_BicSaleStudyFortyYears)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
