/*
 * Drives the rental study windows through a scripted host: each script names the window it
 * expects, the fields to set and the key to press, and the test then examines the commands sent,
 * the study in memory and the stored record. Edits go through global records such as
 * SimAcquisImmoNv and EmpruntsEtude, so a test reloads the record to see what was stored, and a
 * loop of cases resets the study before each one. The remaining tests call the calculation helpers
 * directly: share rounding, loan releases, the side account, the yearly tables and the choice of
 * tax passes.
 */
#include "simulations/realestate/rental_screens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "common/scripted_host_support.h"
#include "foundation/database/operations.h"
#include "foundation/database/stored_values.h"
#include "foundation/database/work_areas.h"
#include "foundation/host/host_bridge.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "simulations/products/free_payments_store.h"
#include "simulations/realestate/rental_detail_screens.h"
#include "simulations/realestate/rental_editing.h"
#include "simulations/realestate/rental_fixture.h"
#include "simulations/realestate/rental_loan_screens.h"
#include "simulations/realestate/rental_loans.h"
#include "simulations/realestate/rental_screens_g52.h"
#include "simulations/realestate/rental_side_account.h"
#include "simulations/realestate/rental_stored_values.h"

namespace velmora {
namespace {

// The tests open this key as a new study. It must match nothing stored beforehand, or the defaults
// they expect would be replaced by that record's values.
const std::string kCleEcran = testing::CleEtude("010000013", "009");

class EcranEtudeTest : public testing::EtudesLocativesTest {
 protected:
  // The work areas are allocated before the tax samples load and before any study is edited. The
  // screen's cached calculation and the loaded flag are cleared because they are globals that
  // outlive a test.
  void SetUp() override {
    EtudesLocativesTest::SetUp();
    AlloueZonesGlobales();
    for (const char* f : {"PARAMIR", "BARIMPOT"}) ChargeEchantillon(f);
    // Fixes the simulation date: a new study takes its acquisition and completion dates from it,
    // which is why 20250301 is expected below.
    DateSimulation = "20250301";
    OublieCalculEcranEtude();
    EtudeImmoNvChargee = false;
  }
  // The cached calculation is dropped while the work areas still exist, and the simulation date
  // goes back to normal so later tests do not inherit 20250301.
  void TearDown() override {
    OublieCalculEcranEtude();
    ReinitialiseDateSimulation();
    LibereZonesGlobales();
    EtudesLocativesTest::TearDown();
  }
  static std::vector<std::string> Commandes(testing::ScriptedHostForTest& hote) {
    return testing::CommandesAvecTabulations(hote);
  }
  static size_t Compte(testing::ScriptedHostForTest& hote, const std::string& debut) {
    return testing::CompteCommandes(hote, debut);
  }
  static bool Envoyee(testing::ScriptedHostForTest& hote, const std::string& commande) {
    return testing::CommandeEnvoyee(hote, commande);
  }
  // The last value shown in a field, without its blanks.
  static std::string Champ(testing::ScriptedHostForTest& hote, const std::string& champ) {
    // Each match overwrites the one before, so the last display wins; a field never shown gives an
    // empty text. The offset 9 is the 8 characters of "AFFICHE," plus the equals sign: for
    // TOTEFFORT the value starts at 18.
    std::string v;
    for (const std::string& c : Commandes(hote))
      if (c.rfind("AFFICHE," + champ + "=", 0) == 0) v = SupprimeEspaces(c.substr(champ.size() + 9));
    return v;
  }
  static size_t LignesModifiees(testing::ScriptedHostForTest& hote, const std::string& table) {
    return testing::LignesModifieesTable(hote, table);
  }
};

TEST_F(EcranEtudeTest, ANewStudyShowsItsDefaultsAndRetStoresThem) {
  // The script sets a label because a new study with neither label nor price is refused; the other
  // fields keep the defaults being tested.
  testing::ScriptedHostForTest hote("window VELMORARF\n set LIBELLE = T2 Villeurbanne\n key RET\n");
  // Goes in as the tab to open on and comes back as the key that closed the window.
  std::string onglet = "BT1";
  EditeSimAcquisImmoRF(kCleEcran, "UPD", onglet);
  EXPECT_EQ(onglet, "RET");
  for (const char* c : {"ECRAN,SELECTION,I,CONTEMPORALITEIR", "AFFICHE,TYPETUDE=1", "AFFICHE,DUREE=10",
                        "AFFICHE,DATEACQ=20250301", "AFFICHE,DATEACHEV=20250301"})
    EXPECT_TRUE(Envoyee(hote, c)) << c;
  // Reads the record back into the global study, so the checks below see what was stored and not
  // what the window left in memory.
  Recharge(kCleEcran);
  ASSERT_TRUE(Stockee(kCleEcran));
  // The window shows the study type as choice 1, while the record holds the letter A.
  EXPECT_EQ(SimAcquisImmoNv.TYPETUDE.Get(), "A");
  EXPECT_EQ(SimAcquisImmoNv.DUREE.Get(), 10);
  EXPECT_EQ(SimAcquisImmoNv.DATEACQ.Get(), "20250301");
  EXPECT_EQ(SimAcquisImmoNv.DATEACHEV.Get(), "20250301");
  EXPECT_EQ(SimAcquisImmoNv.CONTEMPORALITEIR, 1);
  // A 10-year study: 11 lines of the household's and computed tax tables,
  // 12 of the cash flows.
  EXPECT_EQ(LignesModifiees(hote, "FISCAL"), 11u);
  EXPECT_EQ(LignesModifiees(hote, "RESFONCPU"), 11u);
  // The deficit table has one line per study year, so 10, without the extra year that the tables
  // around it carry.
  EXPECT_EQ(LignesModifiees(hote, "DEFFONCIER"), 10u);
  EXPECT_EQ(Compte(hote, "TABLE,AJOUTE,FLUXFONCIER="), 11u);
  EXPECT_EQ(Compte(hote, "TABLE,AJOUTE,IMPOT="), 11u);
  EXPECT_EQ(Compte(hote, "TABLE,AJOUTE,TRESOR="), 12u);
}

// A new study left as it opened, with neither a label nor a price, is no
// study: it is refused and the window stays open; a label or a price alone
// is a study.
TEST_F(EcranEtudeTest, ANewStudyWithNeitherLabelNorPriceIsNotStored) {
  struct Cas {
    const char* saisie;
    bool stockee;
  };
  const Cas cas[] = {{"", false}, {" set LIBELLE = T2\n", true}, {" set VALACQ = 150000\n", true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.saisie);
    // The cases share one key. Both the study in memory and the stored record must go, or the case
    // with a price alone would open the study that the label case saved.
    ReinitialiseEtudeImmo();
    SupprimeParPrefixe("PRODUITS", "CLEFPROD", "VELMOR");
    // A refused study leaves the window open, so the script needs a second window and ESC to get
    // out; an accepted one closes on RET and needs neither.
    testing::ScriptedHostForTest hote(std::string("window VELMORARF\n") + c.saisie + " key RET\n" +
                                      (c.stockee ? "" : "window VELMORARF\n key ESC\n"));
    std::string onglet = "BT1";
    EditeSimAcquisImmoRF(kCleEcran, "UPD", onglet);
    EXPECT_EQ(Stockee(kCleEcran), c.stockee);
    // The message must be sent when the study is refused, and must be absent when it is stored.
    EXPECT_EQ(Envoyee(hote, "ERREUR,L'\xE9tude n'a ni libell\xE9 ni prix : saisissez-les pour "
                            "l'enregistrer, ou abandonnez-la."),
              !c.stockee);
    EXPECT_EQ(onglet, c.stockee ? "RET" : "ESC");
  }
}

TEST_F(EcranEtudeTest, ATitleCannotAddACommandOrACell) {
  // The carriage return and the line feed each come out as a blank, hence the two blanks expected
  // after T2. Passed through as they are, they would cut the command and turn the rest of the
  // title into an OUVRE command of its own.
  SimAcquisImmoNv.LIBELLE.Set("T2\r\nOUVRE,X=Y");
  testing::ScriptedHostForTest hote("");
  // The test calls the display function directly, without the editing loop, so it sends the
  // opening of the window itself.
  EnvoieCommandeWD("OUVRE,VELMORARF.WDW");
  AfficheSaisieEtude(PartieSaisie::Etude);
  EXPECT_TRUE(Envoyee(hote, "AFFICHE,LIBELLE=T2  OUVRE,X=Y"));
  EXPECT_EQ(Compte(hote, "OUVRE,X"), 0u);
}

TEST_F(EcranEtudeTest, OutOfRangeEntriesAreRefusedAndKeepTheirLastValue) {
  struct Cas {
    const char* nom;
    const char* saisie;
    const char* message;
  };
  // The default study runs ten years from 20250301, so 20200101 falls before it and 20400101 after
  // it. The loan is over by its total: 340 + 24 = 364 months against 360, though each figure alone
  // would pass.
  const Cas cas[] = {
      {"a duration of 45 years", " set DUREE = 45\n", "ERREUR,La durée de l'étude doit être comprise entre 1 et 30 ans."},
      {"a completion before the acquisition", " set DATEACHEV = 20200101\n",
       "ERREUR,La date d'achèvement doit être comprise dans la durée de l'étude."},
      {"a completion after the study", " set DATEACHEV = 20400101\n",
       "ERREUR,La date d'achèvement doit être comprise dans la durée de l'étude."},
      {"a loan of 340 months and a 24-month deferral",
       " select TYPEEMP1 = 2\n set NBECHEMP1 = 340\n set DIFFEMP1 = 24\n",
       "ERREUR,La durée de l'emprunt, différé compris, ne peut dépasser 360 mois."},
      // Left in, the price would reach the chart program as an infinity.
      {"a price of 1e300", " set VALACQ = 1e300\n",
       "ERREUR,La valeur « 1e300 » saisie pour « Prix d'acquisition » doit être comprise entre 0 "
       "et 999 999 936 €."},
  };
  for (const Cas& c : cas) {
    // Brings back the defaults, so a value left by one case cannot make the next one pass or fail.
    ReinitialiseEtudeImmo();
    // UPD makes the window read its fields without closing it; the second window block then leaves
    // with ESC.
    testing::ScriptedHostForTest hote(std::string("window VELMORARF\n") + c.saisie + " key UPD\nwindow VELMORARF\n key ESC\n");
    std::string onglet = "BT1";
    EditeSimAcquisImmoRF(kCleEcran, "UPD", onglet);
    EXPECT_TRUE(Envoyee(hote, c.message)) << c.nom;
    EXPECT_EQ(SimAcquisImmoNv.DUREE.Get(), 10) << c.nom;
    EXPECT_EQ(SimAcquisImmoNv.DATEACHEV.Get(), "20250301") << c.nom;
    // A sum of 0 shows that neither the instalments nor the deferral was kept, although only their
    // total broke the rule.
    EXPECT_EQ(EmpruntsEtude[0].NBECHEMP.Get() + EmpruntsEtude[0].DIFFEMP.Get(), 0) << c.nom;
    EXPECT_FALSE(Stockee(kCleEcran)) << c.nom;
    // Holds for the untouched price of 0 and fails for an infinity, which is what 1e300 becomes in
    // a single.
    EXPECT_LE(std::fabs(SimAcquisImmoNv.VALACQ.Get()), 999999999.0f) << c.nom;
  }
}

// A value outside the rule of its field (the same rule a print of the stored
// study applies) is refused with what was typed, the field and its bounds;
// the window stays open on it and nothing is stored, as for a text that is
// no number. Stored, each printed a negative price, a loan of 0 months, or
// a rate a print refused by a field the adviser never typed.
TEST_F(EcranEtudeTest, AValueOutsideItsRuleKeepsTheWindowOpenAndStoresNothing) {
  struct Cas {
    const char* saisie;
    const char* message;
  };
  // Singles just below 1 000 000 000 lie 64 apart, so 999 999 936 is the largest one under it, and
  // 999 999 999 rounds up to 1 000 000 000. The bound in the messages is therefore a value the
  // record can hold exactly.
  const Cas cas[] = {
      {" set VALACQ = -150000\n",
       "ERREUR,La valeur « -150000 » saisie pour « Prix d'acquisition » doit être comprise entre 0 "
       "et 999 999 936 €."},
      {" set VALACQ = 1000000000\n",
       "ERREUR,La valeur « 1000000000 » saisie pour « Prix d'acquisition » doit être comprise entre "
       "0 et 999 999 936 €."},
      {" select TYPEEMP1 = 2\n set MTTEMP1 = 150000\n set TAUXEMP1 = 150\n",
       "ERREUR,La valeur « 150 » saisie pour « Taux annuel (emprunt 1) » doit être comprise entre 0 "
       "et 100 %."},
      {" select TYPEEMP1 = 2\n set MTTEMP1 = 150000\n set NBECHEMP1 = -150000\n",
       "ERREUR,La valeur « -150000 » saisie pour « Nombre de mensualités (emprunt 1) » doit être "
       "comprise entre 0 et 360 mois."},
      // Read as 0 months, they stored a loan with no schedule.
      {" select TYPEEMP1 = 2\n set MTTEMP1 = 180000\n set NBECHEMP1 = 1e9\n",
       "ERREUR,La valeur « 1e9 » saisie pour « Nombre de mensualités (emprunt 1) » doit être "
       "comprise entre 0 et 360 mois."},
      {" select TYPEEMP1 = 2\n set MTTEMP1 = 180000\n set NBECHEMP1 = 1e20\n",
       "ERREUR,La valeur « 1e20 » saisie pour « Nombre de mensualités (emprunt 1) » doit être "
       "comprise entre 0 et 360 mois."},
      // A single holds it as 1 000 000 000: the bound said is one it holds.
      {" set VALACQ = 999999999\n",
       "ERREUR,La valeur « 999999999 » saisie pour « Prix d'acquisition » doit être comprise entre "
       "0 et 999 999 936 €."},
      {" select TYPEEMP1 = 2\n set MTTEMP1 = -5\n",
       "ERREUR,La valeur « -5 » saisie pour « Montant emprunté (emprunt 1) » doit être comprise "
       "entre 0 et 999 999 936 €."},
      {" set INFLATION = 1e20\n",
       "ERREUR,La valeur « 1e20 » saisie pour « Inflation (%) » doit être comprise entre -100 et "
       "100 %."},
      {" set DUREE = 150\n", "ERREUR,La durée de l'étude doit être comprise entre 1 et 30 ans."},
      // A field without bounds of its own: past any amount a study counts
      // it reached the chart program as an infinity.
      {" set REVENUS,1 = 1e39\n",
       "ERREUR,La valeur « 1e39 » saisie pour « Loyers (année 1) » dépasse tout montant qu'une "
       "étude peut compter (1 000 000 000 000)."},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.saisie);
    ReinitialiseEtudeImmo();
    // RET would store the study and close the window. As the entry is refused, the window comes
    // back and the script leaves it with ESC.
    testing::ScriptedHostForTest hote(std::string("window VELMORARF\n") + c.saisie +
                                      " key RET\nwindow VELMORARF\n key ESC\n");
    std::string onglet = "BT1";
    EditeSimAcquisImmoRF(kCleEcran, "UPD", onglet);
    // Gathers every error sent, so the comparison proves that the expected message came once and
    // that no second error came with it.
    std::string erreurs;
    for (const std::string& l : Commandes(hote))
      if (l.rfind("ERREUR,", 0) == 0) erreurs += l + "\n";
    EXPECT_EQ(erreurs, std::string(c.message) + "\n");
    EXPECT_EQ(onglet, "ESC");
    EXPECT_FALSE(Stockee(kCleEcran));
    // The study in memory must still hold its defaults: a refused entry reaches neither the record
    // nor the global study.
    EXPECT_EQ(SimAcquisImmoNv.VALACQ.Get(), 0);
    EXPECT_EQ(SimAcquisImmoNv.DUREE.Get(), 10);
    EXPECT_EQ(EmpruntsEtude[0].TAUXEMP.Get(), 0);
    EXPECT_EQ(EmpruntsEtude[0].NBECHEMP.Get(), 0);
  }
}

// A text that is no number is refused with its field named, the window stays
// open and nothing is stored; the study in memory keeps what it held.
TEST_F(EcranEtudeTest, AFieldHoldingNoNumberIsRefusedByName) {
  struct Cas {
    const char* saisie;
    const char* cle;  // the answer that reads the window
    const char* message;
  };
  // Several texts begin with a valid number: a reader stopping at the first bad character would
  // take 5% as 5 and 9e3x as 9000. The date has the letter O where zeros belong. RET, UPD and the
  // tab key BT7 are all tried, as each of them reads the window.
  const Cas cas[] = {
      {" set VALACQ = 5%\n", "RET",
       "ERREUR,La valeur « 5% » saisie pour « Prix d'acquisition » n'est pas un nombre."},
      {" set INFLATION = abc\n", "UPD",
       "ERREUR,La valeur « abc » saisie pour « Inflation (%) » n'est pas un nombre."},
      {" set REVENUS,1 = 9e3x\n", "RET",
       "ERREUR,La valeur « 9e3x » saisie pour « Loyers (année 1) » n'est pas un nombre."},
      {" set DUREE = abc\n", "RET",
       "ERREUR,La valeur « abc » saisie pour « Durée de l'étude (ans) » n'est pas un nombre entier."},
      {" select TYPEEMP1 = 2\n set TAUXEMP1 = 5%\n", "BT7",
       "ERREUR,La valeur « 5% » saisie pour « Taux annuel (emprunt 1) » n'est pas un nombre."},
      {" select TYPEEMP2 = 2\n set NBECHEMP2 = abc\n", "RET",
       "ERREUR,La valeur « abc » saisie pour « Nombre de mensualités (emprunt 2) » n'est pas un "
       "nombre entier."},
      {" set DATEACQ = 2O25O1O1\n", "RET",
       "ERREUR,La valeur « 2O25O1O1 » saisie pour « Date d'acquisition » n'est pas une date valable."},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.saisie);
    ReinitialiseEtudeImmo();
    testing::ScriptedHostForTest hote(std::string("window VELMORARF\n") + c.saisie + " key " + c.cle +
                                      "\nwindow VELMORARF\n key ESC\n");
    std::string onglet = "BT1";
    EditeSimAcquisImmoRF(kCleEcran, "UPD", onglet);
    // One bad field gives one error; the ESC that follows must not raise it again.
    EXPECT_EQ(Compte(hote, "ERREUR,"), 1u);
    EXPECT_TRUE(Envoyee(hote, c.message));
    EXPECT_EQ(onglet, "ESC");
    EXPECT_FALSE(Stockee(kCleEcran));
    EXPECT_EQ(SimAcquisImmoNv.DUREE.Get(), 10);
    EXPECT_EQ(EmpruntsEtude[0].TAUXEMP.Get(), 0);
  }
}

// What the window shows of a stored study reads back as it was: saved again
// unchanged, nothing is refused and the figures stay.
// The largest price the window admits is one the record's single holds: the
// study saved with it is saved again, and printed, as it was typed.
TEST_F(EcranEtudeTest, AStudySavedAgainUnchangedIsNeverRefused) {
  struct Cas {
    const char* prix;
    float attendu;
  };
  // The first price is typed with blanks between thousands and a decimal comma, the second is the
  // upper bound itself.
  for (const Cas c : {Cas{"1 234 567,89", 1234567.89f}, Cas{"999 999 936", 999999936.0f}}) {
    SCOPED_TRACE(c.prix);
    ReinitialiseEtudeImmo();
    testing::ScriptedHostForTest saisie(
        std::string("window VELMORARF\n set VALACQ = ") + c.prix +
        "\n set INFLATION = 1,5\n set REVENUS,2 = 9 600\n"
        " select TYPEEMP1 = 2\n set MTTEMP1 = 150000\n set TAUXEMP1 = 3,40\n set NBECHEMP1 = 240\n"
        " key RET\n");
    std::string onglet = "BT1";
    EditeSimAcquisImmoRF(kCleEcran, "UPD", onglet);
    ASSERT_EQ(onglet, "RET");
    // Clears the study in memory, so the second session has to take its figures from the stored
    // record.
    ReinitialiseEtudeImmo();
    // BT7 makes the window read its fields once before RET reads them again, so the displayed
    // texts are parsed twice without anything being typed.
    testing::ScriptedHostForTest hote("window VELMORARF\n key BT7\nwindow VELMORARF\n key RET\n");
    EditeSimAcquisImmoRF(kCleEcran, "UPD", onglet);
    EXPECT_EQ(onglet, "RET");
    EXPECT_EQ(Compte(hote, "ERREUR,"), 0u);
    Recharge(kCleEcran);
    // Compared as singles: near 1 234 567 they lie 0.125 apart, so 1 234 567,89 is held as
    // 1234567.875.
    EXPECT_FLOAT_EQ(SimAcquisImmoNv.VALACQ.Get(), c.attendu);
    // Read back as every print reads it, the price keeps its field's rule.
    EnregistreValeursEtudesLocatives();
    EXPECT_FALSE(ValeurEtudeImpossible(reinterpret_cast<const uint8_t*>(&SimAcquisImmoNv),
                                       sizeof SimAcquisImmoNv));
    // The rules registered above serve this one check and are dropped before the next price runs.
    ReinitialiseValeursEtudes();
    EXPECT_FLOAT_EQ(SimAcquisImmoNv.INFLATION.Get(), 1.5f);
    EXPECT_FLOAT_EQ(SimAcquisImmoNv.REVENUS[1].Get(), 9600);
    EXPECT_FLOAT_EQ(EmpruntsEtude[0].TAUXEMP.Get(), 3.4f);
    EXPECT_EQ(EmpruntsEtude[0].NBECHEMP.Get(), 240);
  }
}

TEST_F(EcranEtudeTest, SharesAndTheReductionCeilingAreNormalised) {
  struct Parts {
    float lu, retenu;
  };
  // Shares go to the nearest quarter and never below one: 2.3 becomes 2.25, 1.8 becomes 1.75, 0.5
  // is raised to 1, while 2.5 and 3 are already on a quarter and stay.
  for (const Parts& p : {Parts{2.3f, 2.25f}, Parts{2.5f, 2.5f}, Parts{0.5f, 1.0f}, Parts{3.0f, 3.0f},
                         Parts{1.8f, 1.75f}})
    EXPECT_FLOAT_EQ(NormaliseParts(p.lu), p.retenu) << p.lu;
  // The investment ceiling of the sample's parameters.
  EXPECT_FLOAT_EQ(NormalisePlafondReduction(0), 300000.0f);
  // An amount near zero counts as none given and takes the ceiling, as 0 does; 450000 is cut down
  // to it, and 250000, being below, is kept.
  EXPECT_FLOAT_EQ(NormalisePlafondReduction(0.4f), 300000.0f);
  EXPECT_FLOAT_EQ(NormalisePlafondReduction(450000), 300000.0f);
  EXPECT_FLOAT_EQ(NormalisePlafondReduction(250000), 250000.0f);
}

// Builds a loan with only its type and date set. The rest starts at zero or empty, so a test
// states just the fields it is about.
REmpruntEtude Pret(const char* type, const char* date) {
  REmpruntEtude l{};
  l.TYPEEMP.Set(type);
  l.DATEEMP.Set(date);
  return l;
}

TEST_F(EcranEtudeTest, ReleasesAreSortedPackedAndCoveredByTheDeferral) {
  // Out of order with gaps: sorted, packed, the empty ones last at 0 %.
  REmpruntEtude l = Pret("2", "20240115");
  l.FRANEMP.Set(1);
  l.DIFFEMP.Set(2);
  // Slots 1 and 3 are filled with the later date first. After sorting, the January release of 60 %
  // must sit in slot 0 and the April one of 40 % in slot 1, each share still with its own date.
  l.DATEBL[1].Set("20240415");
  l.TAUXBL[1].Set(40);
  l.DATEBL[3].Set("20240115");
  l.TAUXBL[3].Set(60);
  l.TAUXBL[4].Set(10);  // a share without a date goes
  RangeDeblocages(l);
  EXPECT_EQ(l.DATEBL[0].Get(), "20240115");
  EXPECT_EQ(l.TAUXBL[0].Get(), 60);
  EXPECT_EQ(l.DATEBL[1].Get(), "20240415");
  EXPECT_EQ(l.TAUXBL[1].Get(), 40);
  // The freed slots must be cleared in both date and share, including the 10 % that had no date.
  for (int j = 2; j < 5; ++j) {
    EXPECT_EQ(l.DATEBL[j].Get(), "") << j;
    EXPECT_EQ(l.TAUXBL[j].Get(), 0) << j;
  }
  struct Cas {
    const char* nom;
    const char* type;
    int franchise;
    const char* dernier;  // the last release
    int diff, fran;       // expected
  };
  // The deferral runs from the loan date to the last release: 20240115 to 20240415 is 3 months, to
  // 20240715 is 6. With a full deferral already set, the stretch goes into FRANEMP, so 20240615
  // gives 5 there and DIFFEMP stays at 0.
  const Cas cas[] = {
      {"a release in the third month covers three months", "2", 0, "20240415", 3, 0},
      {"an in-fine loan deferred to its last release", "3", 0, "20240715", 6, 0},
      {"a full deferral stretched over the releases", "2", 1, "20240615", 0, 5},
  };
  for (const Cas& c : cas) {
    REmpruntEtude p = Pret(c.type, "20240115");
    p.FRANEMP.Set(static_cast<int16_t>(c.franchise));
    p.DATEBL[0].Set("20240115");
    p.TAUXBL[0].Set(50);
    p.DATEBL[1].Set(c.dernier);
    p.TAUXBL[1].Set(50);
    RangeDeblocages(p);
    EXPECT_EQ(p.DIFFEMP.Get(), c.diff) << c.nom;
    EXPECT_EQ(p.FRANEMP.Get(), c.fran) << c.nom;
  }
  // A loan without any release is released whole on its date.
  REmpruntEtude sans = Pret("2", "20240301");
  // With no date in any slot, the loan's own date goes into the first one with a share of 100 %.
  RangeDeblocages(sans);
  EXPECT_EQ(sans.DATEBL[0].Get(), "20240301");
  EXPECT_EQ(sans.TAUXBL[0].Get(), 100);
}

TEST_F(EcranEtudeTest, HalfReleasedLoanPaysInterestOnTheReleasedHalf) {
  REmpruntEtude l = Pret("2", "20240115");
  l.MTTEMP.Set(120000);
  l.TAUXEMP.Set(2.4f);
  l.NBECHEMP.Set(120);
  l.DATEBL[0].Set("20240115");
  l.TAUXBL[0].Set(50);
  l.DATEBL[1].Set("20240415");
  l.TAUXBL[1].Set(50);
  RangeDeblocages(l);
  // Three deferred months mean no capital is repaid before the second release. The interest
  // expected below relies on that, so the test stops here if the deferral is wrong.
  ASSERT_EQ(l.DIFFEMP.Get(), 3);
  TabEcheancesEmprunt ech{};
  TabEpargneAdossee epargne{};
  CalculeEcheancesEmprunt(l, ech, epargne);
  // At 2.4 % a year, the full 120000 costs 240 a month and the released half, 60000, costs 120.
  // The second half arrives on 20240415, three months after the first, so the fourth month, index
  // 3, is the first to pay the full 240.
  for (int m = 0; m < 3; ++m) EXPECT_NEAR(ech.Interets[m], 120, 0.01) << m + 1;
  EXPECT_NEAR(ech.Interets[3], 240, 0.01);
}

TEST_F(EcranEtudeTest, AnEmptyOffPlanScheduleTakesThePriceInTheCompletionYear) {
  testing::ScriptedHostForTest hote("");
  EnvoieCommandeWD("OUVRE,VELMORARF.WDW");
  RSimAcquisImmoNv& e = SimAcquisImmoNv;
  // Bought in 2024 and completed in June 2026, the property is finished in study year 3. The
  // schedule is left empty on purpose, so the display has to fill it.
  e.DUREE.Set(10);
  e.DATEACQ.Set("20240101");
  e.DATEACHEV.Set("20260630");
  e.VALACQ.Set(200000);
  e.ACQTRAV.Set(10000);
  e.ECHEANCIERVERSEMENT.Set("O");
  AfficheAcquisitionEtLoyers(e);
  // Year 3 takes the price and the works together, 200000 + 10000, and the other years stay at 0.
  // Years count from 1 here.
  for (int i = 1; i <= 10; ++i) EXPECT_FLOAT_EQ(ValeurAnnee(e.MTTVERS, i), i == 3 ? 210000.0f : 0.0f) << i;
  EXPECT_TRUE(Envoyee(hote, "TABLE,AJOUTE,VERSEMENT=2026\t   210000"));
  EXPECT_TRUE(Envoyee(hote, "ECRAN,SELECTION,+,ECHEANCIER"));
}

TEST_F(EcranEtudeTest, TheLoanWarningShowsOncePerChangeAndAgainOnRet) {
  SimAcquisImmoNv.VALACQ.Set(100000);
  EmpruntsEtude[0].MTTEMP.Set(100100);
  testing::ScriptedHostForTest hote("");
  // One object serves the whole test because it remembers between calls what it has already warned
  // about; a new one for each call would show the box again on BT1.
  ControleEmprunts controle;
  controle.Verifie("UPD");
  EXPECT_EQ(Compte(hote, kMessageEmpruntSuperieur), 0u) << "100 over: no box";
  // The loan may exceed the price by 100 without a warning: 100100 against 100000 passes, and
  // 100101 is the first amount to raise it.
  EmpruntsEtude[0].MTTEMP.Set(100101);
  controle.Verifie("UPD");
  controle.Verifie("BT1");
  EXPECT_EQ(Compte(hote, kMessageEmpruntSuperieur), 1u) << "101 over: one box";
  controle.Verifie("RET");
  EXPECT_EQ(Compte(hote, kMessageEmpruntSuperieur), 2u) << "and one more on RET";
}

TEST_F(EcranEtudeTest, TheSideAccountTurnsTheCashFlowsIntoDepositsAndWithdrawals) {
  RSimAcquisImmoNv& e = SimAcquisImmoNv;
  e.DUREE.Set(2);
  e.DATEACQ.Set("20240101");
  e.Dossier.Set("010000013");
  // The side account reads its cash flows from this global calculation, so it must exist before
  // the call; its yearly flows are then overwritten with chosen figures.
  CalculEcranEtude = std::make_unique<CalculImpressionEtude>(e, EmpruntsEtude);
  // Four flows for a study of two years, since the account runs DUREE + 2 years. They cover two
  // outlays, a neutral year and a surplus.
  const double flux[] = {-5000, -3000, 0, 1200};
  for (int i = 1; i <= 4; ++i)
    CalculEcranEtude->Calcul.Tables.TabAnnuelleTresorerie[i].FluxRendement = flux[i - 1];
  // The script confirms the rates window as it stands, then the account window, so the rates
  // checked below are the defaults given to a study that had none.
  testing::ScriptedHostForTest hote("window SAIVLIB3\n key TF0\nwindow SAIVLIB2\n key TF0\n");
  GereCompteVersementsLibres();
  EXPECT_FLOAT_EQ(e.FRAIS.Get(), 2.0f);
  EXPECT_FLOAT_EQ(e.RENDEMENT.Get(), 2.5f);
  EXPECT_EQ(e.UNITCPTE.Get(), "N");
  EXPECT_TRUE(Envoyee(hote, "AFFICHE,FRAIS=2.00"));
  EXPECT_TRUE(Envoyee(hote, "AFFICHE,RENDEMENT=2.50"));
  const RSimVersementsLibres& s = SimVersementsLibres;
  EXPECT_EQ(s.Duree.Get(), 4);
  EXPECT_EQ(s.DateContrat.Get(), "20240101");
  // A negative flow becomes a deposit with its sign turned, a positive one a net withdrawal. These
  // arrays start at 0 while the yearly table starts at 1, so the surplus of year 4 is found at
  // index 3.
  EXPECT_FLOAT_EQ(s.Versements[0].Get(), 5000);
  EXPECT_FLOAT_EQ(s.Versements[1].Get(), 3000);
  EXPECT_FLOAT_EQ(s.Versements[2].Get(), 0);
  // The 2 % shown in the window is held as the fraction 0.02, and year 3, which has no deposit,
  // carries no fee.
  EXPECT_FLOAT_EQ(s.TauxFrais[0].Get(), 0.02f);
  EXPECT_FLOAT_EQ(s.TauxFrais[2].Get(), 0);
  EXPECT_FLOAT_EQ(s.RetraitsNets[2].Get(), 0);
  EXPECT_FLOAT_EQ(s.RetraitsNets[3].Get(), 1200);
  // The gross withdrawal has to cover at least the 1200 that must remain net.
  EXPECT_GE(s.RetraitsBruts[3].Get(), 1200.0f);
}

// A rate of the side account that is no number is refused by its caption;
// left, the study keeps its own rates.
TEST_F(EcranEtudeTest, TheSideAccountRefusesARateThatIsNoNumber) {
  RSimAcquisImmoNv& e = SimAcquisImmoNv;
  e.FRAIS.Set(1.5f);
  e.RENDEMENT.Set(3);
  // The rates window comes back after the refusal and is left with ESC, so the account window
  // SAIVLIB2 must never open.
  testing::ScriptedHostForTest hote("window SAIVLIB3\n set RENDEMENT = 5%\n key TF0\nwindow SAIVLIB3\n key ESC\n");
  GereCompteVersementsLibres();
  EXPECT_TRUE(Envoyee(hote, "ERREUR,La valeur « 5% » saisie pour « Rendement brut (%) » n'est pas un nombre."));
  EXPECT_FALSE(Envoyee(hote, "OUVRE,SAIVLIB2.WDW"));
  EXPECT_FLOAT_EQ(e.FRAIS.Get(), 1.5f);
  EXPECT_FLOAT_EQ(e.RENDEMENT.Get(), 3);
}

TEST_F(EcranEtudeTest, TheDeficitDetailGreysItsEndsAndSwitchesBack) {
  SimAcquisImmoNv.DUREE.Set(3);
  SimAcquisImmoNv.DATEACQ.Set("20240101");
  // Three steps forward in a study of three years, one more than it has room for, then SIM twice
  // to switch the view and back, then ESC.
  testing::ScriptedHostForTest hote(
      "window VELMORARFDET1\n key SUI\nwindow VELMORARFDET1\n key SUI\nwindow VELMORARFDET1\n key SUI\n"
      "window VELMORARFDET1\n key SIM\nwindow VELMORARFDET1\n key SIM\nwindow VELMORARFDET1\n key ESC\n");
  GereDetailDeficits(1);
  std::vector<std::string> annees, actuel;
  size_t grisPrecedent = 0, grisSuivant = 0;
  // The window is shown six times, once on opening and once after each key but the last. The
  // offsets 19 and 15 are the lengths of the two prefixes being stripped.
  for (const std::string& c : Commandes(hote)) {
    if (c.rfind("AFFICHE,ANNEEETUDE=", 0) == 0) annees.push_back(c.substr(19));
    if (c.rfind("AFFICHE,ACTUEL=", 0) == 0) actuel.push_back(c.substr(15));
    grisPrecedent += c == "ECRAN,SELECT,G,BTN_PRECEDENT";
    grisSuivant += c == "ECRAN,SELECT,G,BTN_SUIVANT";
  }
  // Years 1, 2, 3, then 3 again (never past DUREE), then twice "SIM".
  EXPECT_EQ(annees, (std::vector<std::string>{"2024", "2025", "2026", "2026", "2026", "2026"}));
  EXPECT_EQ(actuel, (std::vector<std::string>{"1", "1", "1", "1", "2", "1"}));
  // The previous button is greyed only on year 1, shown once. The next button is greyed on year 3,
  // which is on display four times: on arrival, after the extra step and after each SIM.
  EXPECT_EQ(grisPrecedent, 1u);
  EXPECT_EQ(grisSuivant, 4u);
}

TEST_F(EcranEtudeTest, TheG52TablesHoldTheirRowsAndTheMeanEffort) {
  SimAcquisImmoNv.DUREE.Set(10);
  SimAcquisImmoNv.DATEACQ.Set("20240101");
  TablesAnnuellesEtudeNv t(10);
  // Twelve rows, DUREE + 2, counted from 1. The efforts are negative but the total is shown
  // positive, and the mean divides 14400 by the 120 months of the study, not by the 144 months the
  // twelve rows span.
  for (int i = 1; i <= 12; ++i) t.TabAnnuelleEffort[i].EffortAnnee = -1200;
  testing::ScriptedHostForTest hote("");
  EnvoieCommandeWD("OUVRE,SAIIMMO3.WDW");
  AfficheTablesAnnuellesNv(t);
  EXPECT_EQ(LignesModifiees(hote, "FLUX"), 11u);
  EXPECT_EQ(LignesModifiees(hote, "IMPOT"), 11u);
  EXPECT_EQ(LignesModifiees(hote, "TRESOR"), 12u);
  EXPECT_EQ(LignesModifiees(hote, "EFFORT"), 12u);
  // 12 x 1 200 over 12 x 10 months.
  EXPECT_EQ(Champ(hote, "TOTEFFORT"), "14400");
  EXPECT_EQ(Champ(hote, "EFFORTMOYEN"), "120");
  EXPECT_TRUE(Envoyee(hote, "ECRAN,SELECTION,i,EFFORTREND"));
}

TEST_F(EcranEtudeTest, TheG52ChangeTestSetsTheTaxPassesItNeeds) {
  struct Cas {
    const char* nom;
    const char* mode;
    // Applied to a copy of the earlier study, so the two versions differ by this change alone.
    void (*change)(RSimAcquisImmoNv&);
    bool sans, avec;
  };
  // The two flags ask for the tax pass without the investment and the one with it. A new price
  // touches only the second, a new duration touches both, and mode 2 asks for both even when
  // nothing changed.
  const Cas cas[] = {
      {"nothing changed, taxed from the dossier", "3", [](RSimAcquisImmoNv&) {}, false, false},
      {"only the price changed", "3", [](RSimAcquisImmoNv& e) { e.VALACQ.Set(1); }, false, true},
      {"the duration changed", "3", [](RSimAcquisImmoNv& e) { e.DUREE.Set(12); }, true, true},
      {"yearly figures always recompute", "2", [](RSimAcquisImmoNv&) {}, true, true},
  };
  for (const Cas& c : cas) {
    RSimAcquisImmoNv avant{};
    avant.TYPEFISCA.Set(c.mode);
    avant.DUREE.Set(10);
    RSimAcquisImmoNv apres = avant;
    c.change(apres);
    // The same loans are passed as before and after, so they cannot be what triggers a
    // recalculation.
    std::array<REmpruntEtude, kEmpruntsEtude> emprunts{};
    bool sans = false, avec = false;
    MarqueRecalculsImpot(avant, emprunts, apres, emprunts, sans, avec);
    EXPECT_EQ(sans, c.sans) << c.nom;
    EXPECT_EQ(avec, c.avec) << c.nom;
  }
}

TEST_F(EcranEtudeTest, TheG52FirstWindowStoresTheStudyBeforeTheSecondOpens) {
  // The drivers are installed before the module is created and the windows run.
  InstallePilotesEtudesLocatives();
  ModuleEtudesLocatives module(GenerationEtude::Nv);
  // BT5 leaves the first window for the second, which is then abandoned with ESC; the label is the
  // only thing typed.
  testing::ScriptedHostForTest hote(
      "window SAIIMMO1\n set LIBELLE = Studio Lyon\n key BT5\nwindow SAIIMMO2\n key ESC\n");
  ModifieSimAcquisImmoNv(module, kCleEcran, "UPD");
  EXPECT_TRUE(Envoyee(hote, "EXECUTE,ONGLET5.CLI"));
  // The second window ended with ESC, so a record found here was stored on leaving the first one.
  // Checked before the reload, which needs that record.
  ASSERT_TRUE(Stockee(kCleEcran));
  Recharge(kCleEcran);
  EXPECT_EQ(SimAcquisImmoNv.LIBELLE.Get(), "Studio Lyon");
  // The G52 window never shows the newer regimes' switch.
  EXPECT_FALSE(Envoyee(hote, "ECRAN,SELECTION,I,CONTEMPORALITEIR"));
}

}  // namespace
}  // namespace velmora
