/*
 * Runs the furnished-study entry screen against a scripted host and checks what the user would see
 * and what ends up stored. A test may first load records; it then writes a script of windows,
 * typed values and keys, calls SaisitSimNBIC or a smaller helper, and inspects the commands the
 * host received. The study lives in globals such as SimNLMP, TabEmpruntsSim and ZonesEmpruntsSim,
 * so the fixture resets them around every test. A refused entry leaves the window open, which is
 * why scripts with an expected error need a second window answered by ESC.
 */
#include "simulations/furnished/furnished_screens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/scripted_host_support.h"
#include "foundation/database/operations.h"
#include "foundation/database/records.h"
#include "foundation/database/stored_values.h"
#include "foundation/database/work_areas.h"
#include "simulations/furnished/furnished_dialog.h"
#include "simulations/furnished/furnished_screens_support.h"
#include "simulations/furnished/furnished_store.h"
#include "simulations/furnished/furnished_stored_values.h"
#include "simulations/furnished/furnished_study.h"
#include "simulations/realestate/rental_fixture.h"

namespace velmora {
namespace {

// The key is made of fixed-width parts: eight characters of type, eight blanks, nine of dossier
// and three of sequence. Records built with Fiche("SIMNLM00", "010000011", "009", ...) are found
// under it, so changing one part here means changing it in those calls too.
const std::string kCleEcranNBIC = std::string("SIMNLM00") + std::string(8, ' ') + "010000011009";

class EcranNBICTest : public testing::EtudesLocativesTest {
 protected:
  // The base fixture comes first, then the global work areas. ZonesEmpruntsSim is allocated here
  // because the schedule test writes into its Echeanciers directly, without going through the
  // screen that would otherwise be in charge. NoticeLMNPAffichee is lowered so that a notice shown
  // in one test has no bearing on the next.
  void SetUp() override {
    EtudesLocativesTest::SetUp();
    AlloueZonesGlobales();
    ReinitialiseSimNBIC();
    NoticeLMNPAffichee = false;
    ZonesEmpruntsSim = std::make_unique<ZonesEmpruntsNBIC>();
  }
  // Undoes SetUp in reverse: the loan areas and the computed study are released before the global
  // work areas and the base fixture go. CalculEtudeSim is not allocated in SetUp, but a screen run
  // may leave one behind, and it would outlive the test.
  void TearDown() override {
    ZonesEmpruntsSim.reset();
    CalculEtudeSim.reset();
    ReinitialiseSimNBIC();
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
  static size_t LignesModifiees(testing::ScriptedHostForTest& hote, const std::string& table) {
    return testing::LignesModifieesTable(hote, table);
  }
};

// No record is loaded, so the key is unknown and the screen has to fill in the defaults. The first
// window moves to tab 3 and refreshes with UPD; the second leaves with ESC, which comes back in
// reponse in place of the initial BT1.
TEST_F(EcranNBICTest, ANewStudyShowsItsDefaultsAndGreyedLoans) {
  testing::ScriptedHostForTest hote("window VELMORABIC\n set ONGLET = 3\n key UPD\nwindow VELMORABIC\n key ESC\n");
  std::string reponse = "BT1";
  SaisitSimNBIC(kCleEcranNBIC, "UPD", reponse);
  EXPECT_EQ(reponse, "ESC");
  const RSimNLMP& e = SimNLMP;
  EXPECT_EQ(e.Duree.Get(), 30);
  EXPECT_EQ(e.DureeAmortImmeuble.Get(), 20);
  EXPECT_EQ(e.DureeAmortMobilier.Get(), 10);
  EXPECT_EQ(e.DureeAmortFrais.Get(), 1);
  EXPECT_EQ(e.AdherentCGA.Get(), "O");
  EXPECT_EQ(e.RecuperationTVA.Get(), "N");
  EXPECT_EQ(e.EcheancierVersement.Get(), "N");
  // Only the presence of an acquisition date is checked, not its value; the completion date must
  // then be the very same one.
  EXPECT_FALSE(SupprimeEspaces(e.DateAcquisition.Get()).empty());
  EXPECT_EQ(e.DateAchevement.Get(), e.DateAcquisition.Get());
  EXPECT_TRUE(Envoyee(hote, "LISTE,SELECT,+,TYPETUDE,1"));
  // On the loans tab, the three loans of kind "1" greyed.
  for (const char* champ : {"ECRAN,SELECTION,G,DATEEMP1", "ECRAN,SELECTION,G,MTTEMP2",
                            "ECRAN,SELECTION,G,DEBLOQ3"})
    EXPECT_TRUE(Envoyee(hote, champ)) << champ;
  // Nothing stored without "RET".
  EXPECT_FALSE(LitEnregistrementExact("PRODUITS", "CLEFPROD", kCleEcranNBIC));
}

// With a duration of 10 years, the cash-flow, tax and BIC tables get 10 + 1 = 11 rows, and TRESOR
// gets 10 + 2 = 12. In the record, offset 95 is the study type, 97 the duration, 99 the
// acquisition date and 3573 the tax mode.
TEST_F(EcranNBICTest, TablesHoldTheDurationsYearsPlusOneOrTwo) {
  Charge(Fiche("SIMNLM00", "010000011", "009", "  @95 = text(1): B\n  @97 = int16: 10\n"
                                                "  @99 = text(8): 20250101\n  @3573 = text(1): 2\n"));
  testing::ScriptedHostForTest hote("window VELMORABIC\n key ESC\n");
  std::string reponse = "BT1";
  SaisitSimNBIC(kCleEcranNBIC, "UPD", reponse);
  EXPECT_EQ(Compte(hote, "TABLE,AJOUTE,FLUX="), 11u);
  EXPECT_EQ(Compte(hote, "TABLE,AJOUTE,TABBIC="), 11u);
  EXPECT_EQ(LignesModifiees(hote, "FISCAL"), 11u);
  EXPECT_EQ(LignesModifiees(hote, "FLUXFONCIER"), 11u);
  EXPECT_EQ(LignesModifiees(hote, "IMPOT"), 11u);
  EXPECT_EQ(LignesModifiees(hote, "TRESOR"), 12u);
  // The row for 2025, the acquisition year, is first added with blank amounts; the figures come
  // through the row changes counted above.
  EXPECT_TRUE(Envoyee(hote, "TABLE,AJOUTE,FLUX=2025\t         \t         \t         \t         "));
}

// Slot 1 is deliberately left empty between two filled ones. Dates are YYYYMMDD text, so text
// order is date order, but an empty text would sort before any date; the sort has to treat it
// apart. The rates must travel with their dates: 70 follows 20250101 to slot 0 and 30 follows
// 20250601 to slot 1.
TEST_F(EcranNBICTest, ReleasesAreSortedWithTheEmptyOnesLast) {
  REmpruntSim l{};
  l.DatesDeblocage[0].Set("20250601");
  l.TauxDeblocage[0].Set(30);
  l.DatesDeblocage[2].Set("20250101");
  l.TauxDeblocage[2].Set(70);
  TrieDatesNBIC(l.DatesDeblocage, l.TauxDeblocage, kDeblocagesNBIC);
  EXPECT_EQ(l.DatesDeblocage[0].Get(), "20250101");
  EXPECT_EQ(l.TauxDeblocage[0].Get(), 70);
  EXPECT_EQ(l.DatesDeblocage[1].Get(), "20250601");
  EXPECT_EQ(l.TauxDeblocage[1].Get(), 30);
  for (int j = 2; j < kDeblocagesNBIC; ++j) EXPECT_EQ(l.DatesDeblocage[j].Get(), "") << j;
}

// Interests of 10.4, 10.6 and 10.5: each rounded to even, 31.
TEST_F(EcranNBICTest, TheScheduleTotalsRoundEachMonth) {
  REmpruntSim& l = TabEmpruntsSim[0];
  l.TypeEmprunt.Set("2");
  l.NombreEcheances.Set(3);
  // Loans are numbered from 1 on the screen and from 0 in memory: TabEmpruntsSim[0] and
  // Echeanciers[0] are the loan that AfficheEcheancierEmprunt(1) shows.
  REcheancierMensuel& ech = *ZonesEmpruntsSim->Echeanciers[0];
  const float interets[] = {10.4f, 10.6f, 10.5f};
  const char* mois[] = {"202511", "202512", "202601"};
  for (int m = 0; m < 3; ++m) {
    ech.Interets[m].Set(interets[m]);
    ech.Mois[m].Set(mois[m]);
  }
  testing::ScriptedHostForTest hote("window LSTAMORT\n key RET\n");
  AfficheEcheancierEmprunt(1);
  // The months count as 10 + 11 + 10 = 31. Adding first and rounding afterwards would give 31.5,
  // shown as 32, and rounding halves upwards month by month would give 10 + 11 + 11 = 32 as well,
  // so these three amounts tell the methods apart.
  EXPECT_TRUE(Envoyee(hote, "AFFICHE,TOTINTER=       31"));
  // The year's cost starts again in January.
  EXPECT_TRUE(Envoyee(hote, "TABLE,AJOUTE,AMORT=01-2026\t11\t \t \t \t11"));
}

TEST_F(EcranNBICTest, SharesAreReadToTheQuarterAndAtLeastOne) {
  Charge(Fiche("SIMNLM00", "010000011", "009", "  @95 = text(1): B\n  @97 = int16: 3\n"
                                                "  @99 = text(8): 20250101\n  @3573 = text(1): 2\n"));
  testing::ScriptedHostForTest hote(
      "window VELMORABIC\n set PARTS,1 = 2.3\n set PARTS,2 = 0\n set PARTS,3 = 2.5\n key UPD\n"
      "window VELMORABIC\n key ESC\n");
  std::string reponse = "BT1";
  SaisitSimNBIC(kCleEcranNBIC, "UPD", reponse);
  // 2.3 is 9.2 quarters, kept as 9 quarters or 2.25. The 0 typed for the second year is raised to
  // 1, and 2.5 is already a whole number of quarters, so it passes unchanged.
  EXPECT_FLOAT_EQ(SimNLMP.NombreParts[0].Get(), 2.25f);
  EXPECT_FLOAT_EQ(SimNLMP.NombreParts[1].Get(), 1.0f);
  EXPECT_FLOAT_EQ(SimNLMP.NombreParts[2].Get(), 2.5f);
}

// Loan 1 of 250 000 against 200 000 invested: told at the first answer and
// on "RET", not again on an unchanged refresh.
TEST_F(EcranNBICTest, TheLoanMarginNoticeIsNotRepeatedWhileNothingChanges) {
  Charge(Fiche("SIMNLM00", "010000011", "009",
               "  @95 = text(1): A\n  @97 = int16: 3\n  @99 = text(8): 20250101\n"
               "  @117 = single: 200000\n  @3573 = text(1): 1\n") +
         Fiche("SIMNLM01", "010000011", "009",
               "  @32 = text(1): 2\n  @34 = single: 250000\n  @38 = text(8): 20250101\n"
               "  @47 = int16: 120\n"));
  // Three answers for two notices: the first BT1 tells it, the second BT1 changes nothing and
  // stays silent, and RET tells it again before saving. The loan's amount is at offset 34 of its
  // record and the building's value at offset 117 of the study.
  testing::ScriptedHostForTest hote(
      "window VELMORABIC\n key BT1\nwindow VELMORABIC\n key BT1\nwindow VELMORABIC\n key RET\n");
  std::string reponse = "BT1";
  SaisitSimNBIC(kCleEcranNBIC, "UPD", reponse);
  const auto l = hote.Lines();

  // rfind with position 0 can match only at the start of the line, so it serves as a "starts with"
  // test and a notice quoted further along a line is not counted.
  EXPECT_EQ(std::count_if(l.begin(), l.end(),
                          [](const std::string& x) { return x.rfind("! INFORMATION :", 0) == 0; }),
            2);
  // Saved with its loan.
  EXPECT_TRUE(LitEnregistrementExact("PRODUITS", "CLEFPROD", kCleEcranNBIC));
}

// Terms no study can have are refused on "RET" with the message saying what
// to correct, and the entry goes on: the stored study (3 years) is kept. A
// value beyond the record's 16-bit items is refused, never wrapped round
// (65 537 would have become 1 year).
TEST_F(EcranNBICTest, ImpossibleTermsAreRefusedAndTheStoredStudyKept) {
  // The study's rules, as the program registers them.
  EnregistreValeursEtudesMeublees();
  // A destructor does the clean-up because ASSERT_TRUE below returns from the test at once when it
  // fails; a plain call at the end would be skipped and the registered rules would stay in force
  // for later tests.
  struct Oublie {
    ~Oublie() { ReinitialiseValeursEtudes(); }
  } oublie;
  struct Cas {
    const char* champ;
    const char* valeur;
    const char* message;  // null: accepted
    // The duration expected in the stored record afterwards: 3, as loaded, unless the case is an
    // accepted change of duration.
    int dureeStockee;
  };
  // Accented letters are written as single-byte escapes. The literal is cut after \xE9 when the
  // next letter is an e, since a hexadecimal escape takes in every hex digit that follows and
  // would swallow it.
  const char* kDuree = "ERREUR,La dur\xE9" "e de l'\xE9tude doit \xEAtre comprise entre 1 et 30 ans.";
  const char* kAcquisition = "ERREUR,La date d'acquisition n'est pas une date valable.";
  // The table mixes kinds of refusal. 20250230 is no calendar day, whereas 99991231 is one and is
  // refused all the same. VALIMMO = 0 leaves nothing to identify the study because the loaded
  // record has no label. A decimal comma is accepted in a rate (3,40) but 12,5 is refused for a
  // duration in whole years.
  const Cas cas[] = {
      {"DUREE", "0", kDuree, 3},
      // Held to the rules every reader of the stored study holds it to.
      {"INFLATION", "20000", "ERREUR,La valeur saisie pour \xAB inflation \xBB (20 000) est hors des "
                             "limites admises (de -10 000 \xE0 10 000).", 3},
      // Neither a label nor a price: no study to keep.
      {"VALIMMO", "0", "ERREUR,L'\xE9tude n'a ni libell\xE9 ni prix : saisissez-les pour "
                       "l'enregistrer, ou abandonnez-la.", 3},
      {"DUREE", "-3", kDuree, 3},
      {"DUREE", "31", kDuree, 3},
      {"DUREE", "65537", kDuree, 3},
      {"DATEACQ", "99991231", kAcquisition, 3},
      {"DATEACQ", "00000000", kAcquisition, 3},
      {"DATEACQ", "20250230", kAcquisition, 3},
      {"NBECHEMP1", "0", "ERREUR,Le nombre de mensualit\xE9s de l'emprunt 1 doit \xEAtre compris "
                         "entre 1 et 360.", 3},
      {"PRIXREVIENT", "1e300", "ERREUR,Le montant \xAB Prix de revient \xBB doit \xEAtre compris "
                               "entre 0 et 9 999 999 999 \x80.", 3},
      // A text that is no number is never read as 0: the field is named.
      {"TAUXEMP1", "5%", "ERREUR,La valeur \xAB 5% \xBB saisie pour \xAB Taux annuel de l'emprunt 1 "
                         "\xBB n'est pas un nombre.", 3},
      {"TAUXEMP1", "abc", "ERREUR,La valeur \xAB abc \xBB saisie pour \xAB Taux annuel de l'emprunt "
                          "1 \xBB n'est pas un nombre.", 3},
      {"DUREEAMORT1", "abc", "ERREUR,La valeur \xAB abc \xBB saisie pour \xAB Amortissement de "
                             "l'immobilier \xBB n'est pas un nombre entier.", 3},
      {"DUREEAMORT2", "12,5", "ERREUR,La valeur \xAB 12,5 \xBB saisie pour \xAB Amortissement du "
                              "mobilier \xBB n'est pas un nombre entier.", 3},
      {"REVENUS,1", "9e3x", "ERREUR,La valeur \xAB 9e3x \xBB saisie pour \xAB Loyers (ann\xE9" "e 1) "
                            "\xBB n'est pas un nombre.", 3},
      {"DATEEMP1", "2O25O1O1", "ERREUR,La valeur \xAB 2O25O1O1 \xBB saisie pour \xAB Date de "
                               "l'emprunt 1 \xBB n'est pas une date valable.", 3},
      // Past any amount a study counts: kept as an infinity, it was stored
      // and printed blank.
      {"CHARGES,1", "1e39", "ERREUR,La valeur \xAB 1e39 \xBB saisie pour \xAB Charges "
                            "(ann\xE9" "e 1) \xBB d\xE9passe tout montant qu'une \xE9tude peut "
                            "compter (1 000 000 000 000).", 3},
      {"REVENUS,2", "1e308", "ERREUR,La valeur \xAB 1e308 \xBB saisie pour \xAB Loyers (ann\xE9" "e "
                             "2) \xBB d\xE9passe tout montant qu'une \xE9tude peut compter "
                             "(1 000 000 000 000).", 3},
      {"TAUXEMP1", "3,40", nullptr, 3},
      {"DUREE", "5", nullptr, 5},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.champ) + " = " + c.valeur);
    // The prefix takes in the study and its loans, SIMNLM00 and SIMNLM01 alike, so each case
    // starts from the same 3-year study and not from what an earlier accepted case saved.
    SupprimeParPrefixe("PRODUITS", "CLEFPROD", "SIMNLM");
    Charge(Fiche("SIMNLM00", "010000011", "009",
                 "  @95 = text(1): A\n  @97 = int16: 3\n  @99 = text(8): 20250101\n"
                 "  @117 = single: 200000\n  @3573 = text(1): 1\n") +
           Fiche("SIMNLM01", "010000011", "009",
                 "  @32 = text(1): 2\n  @34 = single: 150000\n  @38 = text(8): 20250101\n"
                 "  @47 = int16: 120\n"));
    // An accepted RET closes the entry, so the script ends there; a refused one opens the window
    // again, and ESC is then needed to get out.
    testing::ScriptedHostForTest hote(std::string("window VELMORABIC\n set ") + c.champ + " = " +
                                      c.valeur + "\n key RET\n" +
                                      (c.message ? "window VELMORABIC\n key ESC\n" : ""));
    std::string reponse = "BT1";
    SaisitSimNBIC(kCleEcranNBIC, "UPD", reponse);
    std::vector<std::string> erreurs;
    for (const std::string& l : hote.Commands())
      if (l.rfind("ERREUR,", 0) == 0) erreurs.push_back(l);
    // Comparing the whole list demands exactly one error with exactly this text: a second message,
    // or the same one repeated, fails the case.
    if (c.message) {
      EXPECT_EQ(erreurs, std::vector<std::string>{c.message});
      EXPECT_EQ(reponse, "ESC");
    } else {
      EXPECT_TRUE(erreurs.empty());
      EXPECT_EQ(reponse, "RET");
    }
    ASSERT_TRUE(LitEnregistrementExact("PRODUITS", "CLEFPROD", kCleEcranNBIC));
    int16_t duree = 0;
    // The duration is read from the raw record at offset 97, not from SimNLMP, since the point is
    // what was stored. It is copied with memcpy because an odd offset in a byte buffer is not a
    // valid place to read an int16_t from directly. The ASSERT above ensures that the buffer holds
    // this record.
    std::memcpy(&duree, TamponHF("PRODUITS") + 97, sizeof duree);
    EXPECT_EQ(duree, c.dureeStockee);
  }
}

// The compute and tab buttons read the window into the study too: impossible
// terms are refused there as on "RET", before the balance is computed and
// shown (1e300 showed "INF") or a duration of 0 became 30.
// The loan-backed contract is read on its own key: a free payment that is no
// number is refused by its caption there too.
TEST_F(EcranNBICTest, TheBackingContractRefusesAPaymentThatIsNoNumber) {
  // The value goes into the second payment, and the caption in the message has to name that same
  // number. The key VIE opens the contract, the refusal returns to the window and ESC ends the
  // entry.
  testing::ScriptedHostForTest hote(
      "window VELMORABIC\n set PUCAPI,2 = 9e3x\n key VIE\nwindow VELMORABIC\n key ESC\n");
  std::string reponse = "BT1";
  SaisitSimNBIC(kCleEcranNBIC, "UPD", reponse);
  EXPECT_EQ(reponse, "ESC");
  EXPECT_EQ(Compte(hote, "ERREUR,"), 1u);
  EXPECT_TRUE(Envoyee(hote, "ERREUR,La valeur \xAB 9e3x \xBB saisie pour \xAB Versement libre (versement 2) "
                            "\xBB n'est pas un nombre."));
}

TEST_F(EcranNBICTest, ImpossibleTermsAreRefusedBeforeAnyComputation) {
  const char* kDuree = "ERREUR,La dur\xE9" "e de l'\xE9tude doit \xEAtre comprise entre 1 et 30 ans.";
  const char* kImmeuble = "ERREUR,Le montant \xAB Valeur de l'immeuble \xBB doit \xEAtre compris "
                          "entre 0 et 9 999 999 999 \x80.";
  const char* kTaux = "ERREUR,Le taux d'int\xE9r\xEAt de l'emprunt 1 doit \xEAtre compris entre 0 et 100 %.";
  const char* kAmortissement =
      "ERREUR,La dur\xE9" "e d'amortissement pour l'immeuble doit \xEAtre comprise entre 0 et 99 ans.";
  struct Cas {
    const char* champ;
    const char* valeur;
    const char* message;
  };
  // No loan record is loaded in this test, yet the rate of loan 1 is still held to its range of 0
  // to 100 %.
  const Cas cas[] = {{"DUREE", "0", kDuree},
                     {"DUREE", "-3", kDuree},
                     {"DUREE", "abc", "ERREUR,La valeur \xAB abc \xBB saisie pour \xAB Dur\xE9" "e de "
                                      "l'\xE9tude \xBB n'est pas un nombre entier."},
                     {"VALIMMO", "1e300", kImmeuble},
                     {"VALIMMO", "-150000", kImmeuble},
                     {"DUREEAMORT1", "-5", kAmortissement},
                     {"TAUXEMP1", "1000", kTaux}};
  // Four keys by seven cases make 28 runs, each on a freshly loaded study. None of these keys
  // saves, so the check concerns the study in memory and what is displayed.
  for (const char* touche : {"BT6", "PEX", "UPD", "BT2"}) {
    for (const Cas& c : cas) {
      SCOPED_TRACE(std::string(touche) + ": " + c.champ + " = " + c.valeur);
      SupprimeParPrefixe("PRODUITS", "CLEFPROD", "SIMNLM");
      Charge(Fiche("SIMNLM00", "010000011", "009",
                   "  @95 = text(1): A\n  @97 = int16: 3\n  @99 = text(8): 20250101\n"
                   "  @117 = single: 200000\n  @3573 = text(1): 1\n"));
      testing::ScriptedHostForTest hote(std::string("window VELMORABIC\n set ") + c.champ + " = " +
                                        c.valeur + "\n key " + touche +
                                        "\nwindow VELMORABIC\n key ESC\n");
      std::string reponse = "BT1";
      SaisitSimNBIC(kCleEcranNBIC, "UPD", reponse);
      std::vector<std::string> erreurs;
      for (const std::string& l : hote.Commands()) {
        if (l.rfind("ERREUR,", 0) == 0) erreurs.push_back(l);
        if (l.rfind("AFFICHE,", 0) == 0) {
          // An amount too large for a float turns into infinity and would be printed as INF, so
          // every displayed field is searched for it.
          EXPECT_EQ(l.find("=INF"), std::string::npos) << l;
        }
      }
      EXPECT_EQ(erreurs, std::vector<std::string>{c.message});
      // The refused value must not have reached the study either: the duration is still the 3
      // years loaded, and the building's value is below ten thousand million.
      EXPECT_EQ(SimNLMP.Duree.Get(), 3);
      EXPECT_LT(SimNLMP.ValeurImmeuble.Get(), 1e10f);
    }
  }
}

}  // namespace
}  // namespace velmora
