/*
 * Runs the projection print from a small dossier in the database to the rows it writes, and checks
 * those rows, the cleanup and the yearly income tax. PrepareImpProject works on a copy of the
 * dossier. Here that copy, its deletion and the succession computation are supplied by lambdas
 * that use real database rows. Lancer starts a print and gathers its rows and host commands, and
 * Ligne picks one row out. The work date, current dossier, user number, work areas and services
 * are global, so SetUp fills them and TearDown puts them back.
 */
#include "simulations/projection/projection_producer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/dossier_fixture.h"
#include "common/scripted_host_support.h"
#include "exchange/tax/income_tax_engine.h"
#include "exchange/tax/tax_year_fixture.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/print_rows.h"
#include "foundation/database/work_areas.h"
#include "foundation/host/host_bridge.h"
#include "foundation/settings/session.h"
#include "foundation/text/conversions.h"
#include "foundation/text/wording.h"
#include "projection_fixture.h"
#include "simulations/print_rows_support.h"
#include "simulations/projection/projection_builder.h"
#include "simulations/projection/projection_engine.h"
#include "simulations/projection/projection_services.h"

namespace velmora {
namespace {

using testing::AjouteClient;
using testing::AjouteEmprunt;
using testing::LignesInterfa;
using testing::Personne;
using testing::ScriptedHostForTest;

// The first eight characters name the dossier and the ninth the person: 1 for the client, 2 for
// the partner.
constexpr const char* kClientProducteurProjection = "AB0000011";
// These files share the CODCLEF key and hold the owner's code in item 1, which lets one loop copy,
// compare or delete them. CLIENT has its own key and is handled apart.
const char* const kFichiersCopiesProjection[] = {"IMMOBUSA", "LIQUIDIT", "REVENUS", "EMPRUNTS", "IMPOTS",
                                      "DEPENSES"};

// Every record of the dossier's files, as bytes, by file.
std::map<std::string, std::vector<std::vector<uint8_t>>> EnregistrementsDossierProjection(
    const std::string& dossier) {
  // A file without a matching record gets no entry, so the map is empty once a dossier has been
  // wholly deleted.
  std::map<std::string, std::vector<std::vector<uint8_t>>> tout;
  for (const char* f : kFichiersCopiesProjection) {
    HLitRecherche(f, "CODCLEF", dossier);
    // The search places the reading at the dossier's first key, and the loop stops when the prefix
    // changes or the file ends.
    while (!HEnDehors() && TexteItemHF(f, 1).substr(0, 8) == dossier) {
      const uint8_t* b = TamponHF(f);
      // The bytes are copied out because the next read reuses the same buffer.
      tout[f].emplace_back(b, b + BufferSize(f));
      HLitSuivant(f, "CODCLEF");
    }
  }
  HLitRecherche("CLIENT", "CODCLI", dossier);
  while (!HEnDehors() && TexteCleHF("CLIENT", "CODCLI").substr(0, 8) == dossier) {
    const uint8_t* b = TamponHF("CLIENT");
    tout["CLIENT"].emplace_back(b, b + BufferSize("CLIENT"));
    HLitSuivant("CLIENT", "CODCLI");
  }
  return tout;
}

// The single client: born 1 January 1970, retiring at 64 (1 January 2034,
// year 10 of the projection from 31 December 2025); a home of 300 000 at
// 2 %, a salary of 40 001 that stops at retirement, a pension of 20 000 from
// it, a loan of 120 000 and a savings account of 10 000 at 1 %.
class ProjectionProducer : public testing::DossierTest {
 protected:
  // The globals come first, then the tax tables, the dossier's rows and last the replaced
  // services. A test can start a print straight after it.
  void SetUp() override {
    DossierTest::SetUp();
    DateSimulation = "20250615";
    CodeDossierCourant = kClientProducteurProjection;
    NumeroUtilisateur = "AB";
    AlloueZonesGlobales();
    testing::ChargeFixtureOuEchoue("BARIMPOT", testing::kBarimpot2024);
    // The salary and pension deductions of 2023 incomes: floors 495 and 422,
    // caps 14 171 and 4 321.
    testing::ChargeFixtureOuEchoue(
        "PARAMIR", testing::ParamirFixture("2024", {{1, 14171}, {62, 4149}, {63, 1759}, {64, 2450},
                                                    {65, 4050}, {66, 873}, {67, 61}, {74, 1050},
                                                    {75, 1444}, {76, 0.4525}, {77, 495}, {78, 422},
                                                    {79, 4321}}));
    Personne client;
    client.code = kClientProducteurProjection;
    client.naissance = "19700101";
    client.ageRetraite = 64;
    AjouteClient(client);
    HRaz("IMMOBUSA");
    EcritTexteItemHF("IMMOBUSA", 1, kClientProducteurProjection);
    EcritTexteItemHF("IMMOBUSA", 2, "01001");
    EcritTexteItemHF("IMMOBUSA", 3, "001");
    EcritTexteItemHF("IMMOBUSA", 5, "Maison");
    EcritReelItemHF("IMMOBUSA", 4, 300000);
    // The database item counts its 50 yearly rates from 0, unlike the engine's arrays, which count
    // from 1.
    for (int i = 0; i < 50; ++i) EcritReelItemHF("IMMOBUSA", 47, 2, i);
    HAjoute("IMMOBUSA");
    HRaz("LIQUIDIT");
    EcritTexteItemHF("LIQUIDIT", 1, kClientProducteurProjection);
    EcritTexteItemHF("LIQUIDIT", 2, "03001");
    EcritTexteItemHF("LIQUIDIT", 3, "001");
    EcritTexteItemHF("LIQUIDIT", 5, "Livret");
    EcritReelItemHF("LIQUIDIT", 4, 10000);
    for (int i = 0; i < 50; ++i) EcritReelItemHF("LIQUIDIT", 38, 1, i);
    HAjoute("LIQUIDIT");
    HRaz("REVENUS");
    EcritTexteItemHF("REVENUS", 1, kClientProducteurProjection);
    EcritTexteItemHF("REVENUS", 2, "40001");
    EcritTexteItemHF("REVENUS", 3, "001");
    EcritTexteItemHF("REVENUS", 5, "Salaire");
    EcritReelItemHF("REVENUS", 4, 40001);
    // The character 2 makes the salary stop at the client's retirement.
    SetItemByte("REVENUS", 32, '2');
    HAjoute("REVENUS");
    HRaz("REVENUS");
    EcritTexteItemHF("REVENUS", 1, kClientProducteurProjection);
    EcritTexteItemHF("REVENUS", 2, "40002");
    EcritTexteItemHF("REVENUS", 3, "001");
    EcritTexteItemHF("REVENUS", 5, "Pension");
    EcritReelItemHF("REVENUS", 4, 20000);
    // No such code is entered for the pension, yet the expected rows have it starting at
    // retirement.
    HAjoute("REVENUS");
    AjouteEmprunt(std::string(kClientProducteurProjection) + "31001001");

    ServicesProjection& s = ServicesProjectionCourants();
    // Stands in for the dossier copy. The key joins two nine-character codes, the source and then
    // the copy; the copy's code is kept so that tests can look for what remains of it.
    s.DupliquePatrimoine = [this](std::string_view cle, std::string_view, bool projection,
                                  std::string_view) {
      EXPECT_TRUE(projection);
      if (refuseCopie) return false;
      copie = std::string(cle.substr(9, 9));
      CopieDossier(std::string(cle.substr(0, 8)), copie.substr(0, 8));
      return true;
    };
    // Records the call, then removes the copy's rows for both persons, since the prefix stops
    // before the person's digit.
    s.SupprimeSimulationPatrimoine = [this](std::string_view code, bool) {
      suppressions.emplace_back(code);
      const std::string d(code.substr(0, 8));
      for (const char* f : kFichiersCopiesProjection) SupprimeParPrefixe(f, "CODCLEF", d);
      SupprimeParPrefixe("CLIENT", "CODCLI", d);
      SupprimeParPrefixe("SIMULPAT", "SIMULE", d);
      return 0;
    };
    // One heir, whose duties tell the year and the person.
    s.CalculeSuccession = [this](const std::string& code, const std::string&, int16_t& erreurs,
                                 bool) {
      // Lets a test break the computation after the copy has been made, to see whether it is still
      // cleaned up.
      if (echecSuccession) throw std::runtime_error("engine");
      erreurs = 0;
      if (code[8] == '2') return;  // no heir of the partner
      // Removes the heir's record from the year before, so that one record remains however many
      // years are computed.
      SupprimeParPrefixe("SUCCRESE", "CODSUCC", code + "1001");
      // The year number comes from the global work date, 2025 giving 1 and 2044 giving 20. The
      // duties, 1 000 times that number, therefore reveal whether the date was moved before the
      // call.
      const int annee = ConvertitEnEntier(DateSimulation.substr(0, 4)) - 2024;
      HRaz("SUCCRESE");
      EcritTexteItemHF("SUCCRESE", 1, code);
      EcritTexteItemHF("SUCCRESE", 2, "1");
      EcritTexteItemHF("SUCCRESE", 3, "001");
      EcritTexteItemHF("SUCCRESE", 4, "MARTIN");
      EcritTexteItemHF("SUCCRESE", 5, "Paul");
      EcritReelItemHF("SUCCRESE", 16, 1000.0f * annee, 0);
      HAjoute("SUCCRESE");
    };
  }
  // The services go back to their defaults because the lambdas hold a pointer to this fixture,
  // which is about to be destroyed.
  void TearDown() override {
    ReinitialiseServicesProjection();
    LibereZonesGlobales();
    ReinitialiseCodeDossierCourant();
    NumeroUtilisateur.clear();
    ReinitialiseHoteWD();
    DossierTest::TearDown();
  }

  // Copies the dossier's rows to another code. The source rows are gathered first and written
  // afterwards, because reading and writing share the file's buffer.
  static void CopieDossier(const std::string& source, const std::string& cible) {
    for (const char* f : kFichiersCopiesProjection) {
      std::vector<std::vector<uint8_t>> lignes;
      HLitRecherche(f, "CODCLEF", source);
      while (!HEnDehors() && TexteItemHF(f, 1).substr(0, 8) == source) {
        const uint8_t* b = TamponHF(f);
        lignes.emplace_back(b, b + BufferSize(f));
        HLitSuivant(f, "CODCLEF");
      }
      for (const auto& l : lignes) {
        std::memcpy(TamponHF(f), l.data(), l.size());
        // The first eight characters are replaced and the person's digit is kept, so a partner's
        // rows stay the partner's.
        EcritTexteItemHF(f, 1, cible + TexteItemHF(f, 1).substr(8));
        HAjoute(f);
      }
    }
    for (const char* personne : {"1", "2"}) {
      // A single client has no record ending in 2, and the copy goes on without it.
      if (!LitEnregistrementExact("CLIENT", "CODCLI", source + personne)) continue;
      // Only characters three to eight of the code are rewritten, so the copy must begin with the
      // same two characters as the source. The rest of the record stays as just read.
      EcritTexteItemHF("CLIENT", 2, cible.substr(2, 6));
      HAjoute("CLIENT");
    }
  }

  // Runs one print under a scripted host and returns its rows. With an empty key the producer
  // makes its own; the key used stays in cleTravail. The commands are copied out before the host
  // is destroyed.
  std::vector<std::string> Lancer(const std::string& cle = "") {
    ScriptedHostForTest hote("");
    cleTravail = PrepareImpProject(kClientProducteurProjection, nullptr, cle);
    commandes = hote.Commands();
    return LignesInterfa(cleTravail);
  }

  static std::string Ligne(const std::vector<std::string>& lignes, const std::string& debut) {
    for (const std::string& l : lignes)
      if (l.rfind(debut, 0) == 0) return l.substr(debut.size());
    return "<none>";
  }

  // The two flags are read by the service lambdas when they are called, so a test sets them before
  // starting the print.
  bool refuseCopie = false;
  bool echecSuccession = false;
  std::string copie;
  // A list rather than a flag, so that a second deletion of the same copy would show.
  std::vector<std::string> suppressions;
  std::string cleTravail;
  std::vector<std::string> commandes;
};

// Writes an amount as the rows print it, in whole euros with the thousands set apart: 1000 gives 1
// 000.
std::string MontantLigneProjection(double x) { return SepareMilliers(FormateReel(1, 0, x)); }

// Three layers are checked: the fixed rows, the total number of rows, and four years of wealth and
// budget with their amounts.
TEST_F(ProjectionProducer, RowsOfASingleClient) {
  const std::vector<std::string> lignes = Lancer();
  ASSERT_EQ(cleTravail.size(), 14u);
  EXPECT_EQ(Ligne(lignes, "IWTYPIMP|||"), "IMPPROJECT,1,O,O,O,O,O,O,O,O,O,O,O,N,N,N,N,N,N,N,N,N,N,N,N");
  // The rate is stored as the fraction 0.02 and printed as a percentage.
  EXPECT_EQ(Ligne(lignes, "IW_SIMPRJPAR|00001|00001|"), "Taux d'inflation,2.00");
  EXPECT_EQ(Ligne(lignes, "IW_SIMPRJPAR|00001|00002|"), "Durée de la simulation,20");
  EXPECT_EQ(Ligne(lignes, "IW_SIMPRJPAR|00001|00003|"), "Date de début ,31/12/2025");
  EXPECT_EQ(Ligne(lignes, "IW_SIMPRJPAR|00001|00004|"), "Date de fin ,31/12/2045");
  EXPECT_EQ(Ligne(lignes, "IW_SIMPRJPAT|00001||"), "20");
  EXPECT_EQ(Ligne(lignes, "IW_SIMPRJPAT|00002||"), "20,9");
  EXPECT_EQ(Ligne(lignes, "IW_SIMPRJCON|00002||"), "N");
  // The row exists with no text, because a single client has no partner to mention.
  EXPECT_EQ(Ligne(lignes, "IW_SIMPRJCON|00001||"), "");
  EXPECT_EQ(Ligne(lignes, "IW_SIMPRJSUC|00001|00001|"), "1,Paul");
  EXPECT_EQ(Ligne(lignes, "IW_SIMPRJSUC|00001|00002|"), "1,MARTIN");
  // Rows 1 and 2 hold the heirs' names, so year n is on row n + 2: year 1 on row 3 and year 20 on
  // row 22.
  EXPECT_EQ(Ligne(lignes, "IW_SIMPRJSUC|00001|00003|"), "20251231,1 000,1 000,");
  EXPECT_EQ(Ligne(lignes, "IW_SIMPRJSUC|00001|00022|"), "20441231,20 000,20 000,");
  // The second succession scenario belongs to the partner, whom this client does not have.
  EXPECT_EQ(Ligne(lignes, "IW_SIMPRJSUC|00002|00001|"), "<none>");
  // 1 option + 4 + (1 + 20) x 5 + (1 + 20) x 2 + 2 + (2 + 20).
  EXPECT_EQ(lignes.size(), 1u + 4 + 21 * 5 + 21 * 2 + 2 + 22);

  // Wealth and budget worked by hand. The home grows by 2 % a year from
  // 300 000 in year 1, the savings by 1 % from 10 000; the salary stops on
  // 1 January 2034 (one month of it in year 10), the pension starts then
  // (eleven months in year 10). The tax of year p is the 2024 scale's on the
  // incomes of year p - 1: 40 001 of salary, 36 000 taxable after the 10 %
  // deduction, 36 000 x 30 % - 6 713.77 = 4 086.23. The pension, 20 000 of
  // today, is revalued on prices, 2 % a year: 20 000 x 1.02^19 in year 20,
  // taxed on year 19's, 18 000 x 1.02^18 = 25 708.39 taxable, 25 708 x 11 %
  // - 1 242.34 = 1 585.54 less the décote 873 - 45.25 % of it = 155.47,
  // 1 430.07 (before: 20 000 every year). Year 1 taxes the dossier as
  // entered, both: 54 000 x 30 % - 6 713.77 = 9 486.23. The loan's first
  // instalment falls a month after its start: eleven of 665.52 in year 1,
  // twelve after, one left after year 20.
  struct Annee {
    int i;
    std::string date, age;
    double actif;
    double revenus, impots, emprunt;
  };
  // Year 10 mixes both incomes: 40 001 / 12 = 3 333.42 of salary and eleven months of the revalued
  // pension, 21 910.03. Its tax is still 4 086, being based on the full salary of year 9.
  const Annee annees[] = {
      {1, "31/12/2025", "55", 300000 + 10000, 40001, 9486, 7321},
      {2, "31/12/2026", "56", 306000 + 10100, 40001, 4086, 7986},
      {10, "31/12/2034", "64", 300000 * std::pow(1.02, 9) + 10000 * std::pow(1.01, 9),
       40001.0 / 12 + 20000.0 * std::pow(1.02, 9) * 11 / 12, 4086, 7986},
      {20, "31/12/2044", "74", 300000 * std::pow(1.02, 19) + 10000 * std::pow(1.01, 19),
       20000 * std::pow(1.02, 19), 1430, 7986},
  };
  for (const Annee& a : annees) {
    SCOPED_TRACE(a.i);
    // Row numbers are padded to five digits, so year 1 is looked up as 00001.
    const std::string n = FormateEntier(a.i, 5);
    const std::string pat = Ligne(lignes, "IW_SIMPRJPAT|00001|" + n + "|");
    const std::string bud = Ligne(lignes, "IW_SIMPRJBUD|00001|" + n + "|");
    // The compared length is the ten characters of the date, the age and the two commas.
    EXPECT_EQ(pat.substr(0, 10 + a.age.size() + 2), a.date + "," + a.age + ",");
    EXPECT_EQ(bud.substr(0, 10 + a.age.size() + 2), a.date + "," + a.age + ",");
    std::vector<std::string> p, b;
    // Each field is closed by a comma, so the loop collects what stands before one and drops
    // whatever follows the last.
    for (size_t d = 0, f; (f = pat.find(',', d)) != std::string::npos; d = f + 1) p.push_back(pat.substr(d, f - d));
    for (size_t d = 0, f; (f = bud.find(',', d)) != std::string::npos; d = f + 1) b.push_back(bud.substr(d, f - d));
    ASSERT_EQ(p.size(), 7u);
    ASSERT_EQ(b.size(), 7u);
    // Single-precision yearly growth: within a euro.
    EXPECT_NEAR(ConvertitEnReel(p[2]), a.actif, 1);
    // The loan is the only debt; net = assets - debts.
    const double passif = ConvertitEnReel(p[3]);
    // The net is recomputed from the printed figures, each rounded on its own, hence the tolerance
    // of one euro.
    EXPECT_NEAR(ConvertitEnReel(p[4]), ConvertitEnReel(p[2]) - passif, 1);
    if (a.i == 20) {
      // One instalment is left after year 20. Its capital part is 665.52 less a month of interest
      // at 3 % / 12: 665.52 / 1.0025 = 663.86.
      EXPECT_NEAR(passif, 665.52 / 1.0025, 1);
    }
    EXPECT_EQ(p[6], "0");  // no IFI below 1 300 000
    EXPECT_EQ(b[2], MontantLigneProjection(a.revenus));
    EXPECT_EQ(b[3], "0");
    EXPECT_NEAR(ConvertitEnReel(b[4]), a.emprunt, 1);
    EXPECT_EQ(b[5], MontantLigneProjection(a.impots));
    // The fourth field is zero, as just checked, so the balance is income less loan payments and
    // taxes.
    EXPECT_NEAR(ConvertitEnReel(b[6]),
                ConvertitEnReel(b[2]) - ConvertitEnReel(b[4]) - ConvertitEnReel(b[5]), 1);
  }
}

// Compares the dossier byte by byte before and after the print, then looks for traces of the copy
// and for globals left changed.
TEST_F(ProjectionProducer, TheDossierIsLeftAsItWas) {
  const auto avant = EnregistrementsDossierProjection("AB000001");
  Lancer();
  EXPECT_EQ(EnregistrementsDossierProjection("AB000001"), avant);
  // The copy served this print only.
  ASSERT_EQ(copie.size(), 9u);
  // Equality with a list of one proves that the copy was deleted, and deleted once.
  EXPECT_EQ(suppressions, std::vector<std::string>{copie});
  EXPECT_TRUE(EnregistrementsDossierProjection(copie.substr(0, 8)).empty());
  EXPECT_FALSE(LitEnregistrementExact("SIMULPAT", "SIMULE", copie));
  // The date is moved from year to year during the print, so it must be put back at the end.
  EXPECT_EQ(DateSimulation, "20250615");
  EXPECT_EQ(CodeDossierCourant, kClientProducteurProjection);
  // The stored parameters were made once, with their defaults.
  ASSERT_TRUE(LitEnregistrementExact("PRODUITS", "CLEFPROD", "XPROJECT        AB0000011001"));
  XProjectionStockee s;
  // The record has the layout of the stored structure and is copied out of the file's buffer
  // before its fields are read.
  std::memcpy(&s, TamponHF("PRODUITS"), sizeof s);
  EXPECT_EQ(s.Duree.Get(), 20);
  EXPECT_FLOAT_EQ(s.TauxInflation.Get(), 0.02f);
  EXPECT_EQ(s.Titre.Get(), "Simulation de Projection ");
}

// Both failures must leave the work key without rows, put the globals back and give the host one
// message. The copy is to be deleted if it was made.
TEST_F(ProjectionProducer, FailuresWriteNoRow) {
  struct Cas {
    const char* nom;
    bool refuse, echec;
    const char* message;
  };
  const Cas cas[] = {
      {"copy refused", true, false,
       "Erreur, Impossible de charger en mémoire la simulation de projection."},
      {"engine failure", false, true,
       "Erreur, Erreur lors de l'impression de la simulation de projection : engine."},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    refuseCopie = c.refuse;
    echecSuccession = c.echec;
    // The fixture serves both cases, so what the first one recorded is cleared before the second.
    suppressions.clear();
    copie.clear();
    const std::string cle = "20250615AB0001";
    // A row from an earlier run under the same key must go too; otherwise a failed print would
    // show old figures.
    EcritLigneInterfa(cle, "IW_SimPrjPat", 1, 0, "earlier run");
    const std::vector<std::string> lignes = Lancer(cle);
    EXPECT_EQ(cleTravail, cle);
    EXPECT_TRUE(lignes.empty());
    // The second message ends with the text of the exception thrown by the succession service.
    EXPECT_EQ(std::count(commandes.begin(), commandes.end(), std::string(c.message)), 1);
    EXPECT_EQ(DateSimulation, "20250615");
    EXPECT_EQ(CodeDossierCourant, kClientProducteurProjection);
    // A refused copy leaves nothing to delete, so the cleanup is checked for the engine failure
    // alone.
    if (!c.refuse) {
      EXPECT_EQ(suppressions, std::vector<std::string>{copie});
      EXPECT_TRUE(EnregistrementsDossierProjection(copie.substr(0, 8)).empty());
    }
  }
}

// The income tax of each year is the engine's on the taxable income of that
// year's return, under the 2024 scale whatever the year.
TEST_F(ProjectionProducer, IncomeTaxOfEachYear) {
  // The scripted host must outlive the steps below, which this test calls directly instead of
  // through Lancer.
  ScriptedHostForTest hote("");
  // The steps depend on one another: load the stored parameters, copy the dossier, build the
  // elements from it, then compute the years.
  XProjection p;
  InitialiseProjection(p);
  ChargeProjection(kClientProducteurProjection, p);
  DupliqueDossierProjection(p);
  ConstruitElementsProjection(p);
  auto r = std::make_unique<RresultatPatrimonial>();
  p.RecalculImpots = 1;
  CalculeResultatsProjection(p, *r);
  ASSERT_NE(p.ElementImpotRevenu, nullptr);
  const ElementFlux& F = p.ElementImpotRevenu->Flux[1];
  for (int annee = 1; annee <= 20; ++annee) {
    SCOPED_TRACE(annee);
    // Table 2 of the tax flow keeps each year's taxable income, and table 11 the net tax before
    // rounding.
    const float imposable = F.Tables[2][annee];
    // Year 1 taxes the dossier as entered, salary and pension; then the
    // salary alone, 40 001 less 4 001; then the pension alone, 20 000 of
    // today revalued 2 % a year, less 10 % (year 11 mixes the two).
    if (annee <= 10) EXPECT_EQ(imposable, annee == 1 ? 54000 : 36000);
    // The tax of a year rests on the income of the year before, hence the exponent of the year
    // less 2: for year 12, 18 000 x 1.02^10 = 21 942.
    if (annee > 11) EXPECT_NEAR(imposable, 18000 * std::pow(1.02, annee - 2), 1);
    // The tax engine works on one global record. It is reset for each year, given the taxable
    // income, and then run for the gross tax before the net tax that builds on it.
    ReinitialiseCalculImpot();
    CalculImpot.RevenuImposable = imposable;
    CalculeImpotBrutIR("AB0000011", "2024");
    CalculeImpotNetIR("AB0000011", "2024");
    // The flow holds the tax in whole euros, and the same figure goes unchanged into the results
    // and the budget series.
    EXPECT_EQ(F.Montants[annee], ArrondiEntier(CalculImpot.ImpotNet));
    if (annee <= 10) EXPECT_EQ(F.Montants[annee], annee == 1 ? 9486 : 4086);
    EXPECT_DOUBLE_EQ(F.Tables[11][annee], static_cast<double>(CalculImpot.ImpotNet));
    EXPECT_EQ(F.Resultats[annee].Valeur1, F.Montants[annee]);
    EXPECT_EQ(r->Series[kSerieBudgetImpots][annee], F.Montants[annee]);
    EXPECT_EQ(r->Series[kSerieIFIAnnuel][annee], 0);
  }
  // These steps leave the work date at the start of the projection. A caller that needs the
  // original date must restore it, as the complete print does.
  EXPECT_EQ(DateSimulation, "20251231");
}

// Covers the shortest durations and a couple, for whom the succession is printed once per person.
TEST_F(ProjectionProducer, DurationsAndHouseholds) {
  struct Cas {
    const char* nom;
    int16_t duree;
    bool couple;
    // For d years and s persons the count is 1 + 4 + 5(1 + d) + 2(1 + d) + 2 + s(2 + d): 16 rows
    // for the single client and 27 for the couple.
    size_t lignes;
    std::string menage, mot, pat1;
  };
  // Duration 0: the option, parameter and household rows, the section
  // headers and the two heading rows of the succession.
  const Cas cas[] = {
      {"single, 0 year", 0, false, 1 + 4 + 5 + 2 + 2 + 2, "N", "", "<none>"},
      {"couple, 1 year", 1, true, 1 + 4 + 2 * 5 + 2 * 2 + 2 + 2 * 3, "O", "conjoint",
       "31/12/2025,55 - 53,"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // The previous print stored parameters for this client, and SetUp added a client row. Both are
    // removed so that the case's own duration and household count.
    SupprimeParPrefixe("PRODUITS", "CLEFPROD", "XPROJECT");
    SupprimeParPrefixe("CLIENT", "CODCLI", "AB000001");
    Personne client;
    client.code = kClientProducteurProjection;
    client.naissance = "19700101";
    client.ageRetraite = 64;
    client.situation = c.couple ? "M" : "C";
    AjouteClient(client);
    if (c.couple) {
      // The partner starts as a copy of the client and differs by the final 2 of the code and the
      // birth date, which gives 53 years at the end of 2025.
      Personne conjoint = client;
      conjoint.code = "AB0000012";
      conjoint.naissance = "19720301";
      AjouteClient(conjoint);
    }
    XProjectionStockee s{};
    // Defaults are filled in first, so the key fields and the duration set below are not
    // overwritten.
    InitialiseProjectionStockee(s);
    s.TypeSimulation.Set("XPROJECT");
    // The eight blanks bring the type to the sixteen characters expected at the start of the
    // record key; without them the print would not find this record.
    s.SousCode.Set("        ");
    s.CodeClient.Set(kClientProducteurProjection);
    s.Sequence.Set("001");
    s.Duree.Set(c.duree);
    HRaz("PRODUITS");
    std::memcpy(TamponHF("PRODUITS"), &s, sizeof s);
    HAjoute("PRODUITS");
    const std::vector<std::string> lignes = Lancer();
    EXPECT_EQ(lignes.size(), c.lignes);
    EXPECT_EQ(Ligne(lignes, "IW_SIMPRJCON|00002||"), c.menage);
    EXPECT_EQ(Ligne(lignes, "IW_SIMPRJCON|00001||"), c.mot);
    EXPECT_EQ(Ligne(lignes, "IW_SIMPRJPAT|00001||"), std::to_string(c.duree));
    EXPECT_EQ(Ligne(lignes, "IW_SIMPRJPAT|00001|00001|").substr(0, c.pat1.size()), c.pat1);
    // Heirs are known from the yearly computations, so with a duration of 0 the heading row holds
    // 0 even for the client.
    EXPECT_EQ(Ligne(lignes, "IW_SIMPRJSUC|00001|00001|"), c.duree ? "1,Paul" : "0");
    // The partner's scenario has no heir: its heading rows hold "0".
    EXPECT_EQ(Ligne(lignes, "IW_SIMPRJSUC|00002|00001|"), c.couple ? "0" : "<none>");
    EXPECT_EQ(Ligne(lignes, "IW_SIMPRJSUC|00002|00002|"), c.couple ? "0" : "<none>");
    // The partner's year row still appears, with its date and a total of 0 but no heir's amount.
    EXPECT_EQ(Ligne(lignes, "IW_SIMPRJSUC|00002|00003|"), c.couple ? "20251231,0," : "<none>");
  }
}

}  // namespace
}  // namespace velmora
