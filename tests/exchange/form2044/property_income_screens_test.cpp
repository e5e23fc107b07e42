#include "exchange/form2044/property_income_screens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "calc/dossier_fixture.h"
#include "calc/record_access.h"
#include "common/scripted_host_support.h"
#include "exchange/form2044/property_income_record.h"
#include "foundation/database/operations.h"
#include "foundation/host/host_bridge.h"
#include "foundation/screens/message_lists.h"

namespace velmora {
namespace {

using testing::ScriptedHostForTest;

const std::string kFoyer2044 = "01000012";
const std::string kBien2044 = kFoyer2044 + "3" + "02013" + "001";
const std::string kCle2044 = kBien2044 + "001";

class PropertyIncomeScreens : public testing::DossierTest {
 protected:
  void SetUp() override {
    DossierTest::SetUp();
    for (char p : {'1', '2'}) {
      testing::AjouteClient(testing::PersonneDe(kFoyer2044 + p, "M"));
      LitEnregistrementExact("CLIENT", "CODCLI", kFoyer2044 + p);
      SetItemSubText("CLIENT", 30, 4, 1, "O");
      HModifie("CLIENT");
      HRaz("CLIPART");
      EcritTexteItemHF("CLIPART", 1, kFoyer2044 + p);
      EcritReelItemHF("CLIPART", 10, 100.0f * (p - '0'), 0);
      EcritReelItemHF("CLIPART", 11, 7.0f, 3);
      HAjoute("CLIPART");
    }
    HRaz("ANNEXE");
    EcritTexteItemHF("ANNEXE", 1, "35");
    EcritTexteItemHF("ANNEXE", 2, "201");
    EcritTexteItemHF("ANNEXE", 3, "Régime réel  ");
    HAjoute("ANNEXE");
    HRaz("MESSAGES");
    EcritTexteItemHF("MESSAGES", 1, "55101");
    EcritTexteItemHF("MESSAGES", 2, "Aucun emprunt n'est rattaché à ce bien.");
    HAjoute("MESSAGES");
  }
  void TearDown() override {
    RazMessagesInfo();
    DossierTest::TearDown();
  }

  static void Immeuble(const std::string& achevement) {
    HRaz("IMMORAPP");
    EcritTexteItemHF("IMMORAPP", 1, kFoyer2044 + "3");
    EcritTexteItemHF("IMMORAPP", 2, "02013");
    EcritTexteItemHF("IMMORAPP", 3, "001");
    EcritReelItemHF("IMMORAPP", 13, 100000);
    EcritTexteItemHF("IMMORAPP", 35, achevement);
    HAjoute("IMMORAPP");
  }
  // A saved record of line group 35201 with receipts of 8 000.
  static void Declaration() {
    HRaz("RFONCIER");
    EcritTexteItemHF("RFONCIER", 1, kBien2044);
    EcritTexteItemHF("RFONCIER", 2, "001");
    EcritTexteItemHF("RFONCIER", 4, "35201");
    FixeLigneRevenusFonciers(0, 8000);
    FixeLigneRevenusFonciers(6, 8000);
    HAjoute("RFONCIER");
  }
  static bool Lit() { return LitEnregistrementExact("RFONCIER", "CODFONCIER", kCle2044); }
  static std::string Indicateur(char p) {
    LitEnregistrementExact("CLIENT", "CODCLI", kFoyer2044 + p);
    return ItemSubText("CLIENT", 30, 4, 1);
  }
  std::string Joue(void (*ecran)(const std::string&, const std::string&, std::string&),
                   const std::string& scenario, const std::string& action = "MOD") {
    ScriptedHostForTest hote(scenario);
    std::string reponse;
    ecran(kCle2044, action, reponse);
    commandes_ = hote.Commands();
    return reponse;
  }
  int Compte(const std::string& debut) const {
    return static_cast<int>(std::count_if(commandes_.begin(), commandes_.end(),
                                          [&](const std::string& c) { return c.rfind(debut, 0) == 0; }));
  }
  std::vector<std::string> commandes_;
};

TEST_F(PropertyIncomeScreens, ReceiptsChargesAndInterestGiveTheResult) {
  Declaration();
  EXPECT_EQ(Joue(SaisitRevFonc2,
                 "window REVFONC2\n set MTT1 = 12000\n set MTT8 = 1000\n set MTT11 = 2000\n"
                 " set PRIMESASSURANCE = 500\n set MTT17 = 3000\n key *P*\nwindow REVFONC2\n key TF0\n"),
            "TF0");
  ASSERT_TRUE(Lit());
  EXPECT_EQ(LigneRevenusFonciers(0), 12000);
  EXPECT_EQ(LigneRevenusFonciers(6), 12000);
  EXPECT_EQ(LigneRevenusFonciers(10), 11000);
  EXPECT_EQ(LigneRevenusFonciers(16), 500);
  EXPECT_EQ(LigneRevenusFonciers(18), 3500);
  EXPECT_EQ(LigneRevenusFonciers(19), 3000);
  EXPECT_EQ(LigneRevenusFonciers(20), 5500);
  EXPECT_EQ(TexteItemHF("RFONCIER", 13), "E");
  EXPECT_EQ(TexteItemHF("RFONCIER", 4), "35201");
  EXPECT_EQ(Indicateur('1'), "N");
  EXPECT_EQ(Indicateur('2'), "N");
  EXPECT_EQ(Compte("AFFICHE,TITRE=Régime réel  -  (déclaration 2044)"), 3);
  EXPECT_EQ(Compte("WINDOWS,TCOURANT,Régime réel  -  (déclaration 2044)"), 3);
  // A depreciating property shows its depreciation line.
  EXPECT_EQ(Compte("ECRAN,SELECTION,+,MTT15"), 3);
}

TEST_F(PropertyIncomeScreens, ATenantsExpenseCountsOnceAndShowsAsZero) {
  Declaration();
  Joue(SaisitRevFonc2, "window REVFONC2\n set MTT1 = 12000\n set MTT7 = 400\n key *P*\nwindow REVFONC2\n key ESC\n");
  EXPECT_EQ(Compte("AFFICHE,MTT10=    11600"), 1);
  EXPECT_EQ(Compte("AFFICHE,MTT18=    11600"), 1);
  EXPECT_EQ(Compte("AFFICHE,MTT7="), 3);
  EXPECT_EQ(Compte("AFFICHE,MTT7= "), 0);
}

TEST_F(PropertyIncomeScreens, EscapeLeavesRecordAndIndicatorsAlone) {
  Declaration();
  EXPECT_EQ(Joue(SaisitRevFonc2, "window REVFONC2\n set MTT1 = 99999\n key *P*\nwindow REVFONC2\n key ESC\n"), "ESC");
  ASSERT_TRUE(Lit());
  EXPECT_EQ(LigneRevenusFonciers(0), 8000);
  EXPECT_EQ(TexteItemHF("RFONCIER", 13), "");
  EXPECT_EQ(Indicateur('1'), "O");
  EXPECT_EQ(Indicateur('2'), "O");
}

// A text that is no number is refused by its caption, whether the window
// computes (*P*) or stores (TF0), and the saved receipts stay.
TEST_F(PropertyIncomeScreens, AnAmountThatIsNoNumberIsRefusedByName) {
  struct Cas {
    const char* champ;
    const char* valeur;
    const char* cle;
    const char* libelle;
  };
  const Cas cas[] = {
      {"MTT1", "5%", "TF0", "Loyers bruts encaissés"},
      {"MTT17", "abc", "TF0", "Intérêts d'emprunt"},
      {"PRIMESASSURANCE", "9e3x", "*P*", "Primes d'assurance"},
      {"MTT14", "abc", "TF6", "Taxes foncières"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.champ);
    SupprimeParPrefixe("RFONCIER", "CODFONCIER", kFoyer2044);
    Declaration();
    EXPECT_EQ(Joue(SaisitRevFonc2, std::string("window REVFONC2\n set ") + c.champ + " = " + c.valeur +
                                       "\n key " + c.cle + "\nwindow REVFONC2\n key ESC\n"),
              "ESC");
    EXPECT_EQ(Compte("ERREUR,"), 1);
    EXPECT_EQ(Compte(std::string("ERREUR,La valeur « ") + c.valeur + " » saisie pour « " + c.libelle +
                     " » n'est pas un nombre."),
              1);
    // The typed text is left for the adviser to mend, never shown again as
    // 0: the field is shown only by the opening's two displays.
    EXPECT_EQ(Compte(std::string("AFFICHE,") + c.champ + "="), 2);
    ASSERT_TRUE(Lit());
    EXPECT_EQ(LigneRevenusFonciers(0), 8000);
    EXPECT_EQ(TexteItemHF("RFONCIER", 13), "");
  }
}

TEST_F(PropertyIncomeScreens, ADeclarationSavedAgainUnchangedIsNeverRefused) {
  Declaration();
  EXPECT_EQ(Joue(SaisitRevFonc2, "window REVFONC2\n set MTT1 = 12 000,50\n key TF0\n"), "TF0");
  EXPECT_EQ(Joue(SaisitRevFonc2, "window REVFONC2\n key *P*\nwindow REVFONC2\n key TF0\n"), "TF0");
  EXPECT_EQ(Compte("ERREUR,"), 0);
  ASSERT_TRUE(Lit());
  EXPECT_EQ(LigneRevenusFonciers(0), 12001);
}

TEST_F(PropertyIncomeScreens, EarlierDeficitsThatAreNoNumberAreRefused) {
  ScriptedHostForTest hote("window DEFFONC1\n set MTT1 = 5%\n key TF0\nwindow DEFFONC1\n key ESC\n");
  std::string reponse;
  SaisitDeficitsFonciers(kFoyer2044 + "1", reponse);
  EXPECT_EQ(reponse, "ESC");
  EXPECT_EQ(testing::CompteCommandes(hote, "ERREUR,La valeur « 5% » saisie pour « Déficit restant à "
                                           "reporter (2022) » n'est pas un nombre."),
            1u);
  ASSERT_TRUE(LitEnregistrementExact("CLIPART", "CODCLI", kFoyer2044 + "1"));
  EXPECT_FLOAT_EQ(ReelItemHF("CLIPART", 10, 0), 100);
}

// A deficit no reader of the household's record takes (below 0) is refused
// as it is typed, naming its year; the stored deficits stay.
TEST_F(PropertyIncomeScreens, EarlierDeficitsBelowZeroAreRefusedByTheirYear) {
  const std::pair<const char*, const char*> cas[] = {{"MTT1", "2022"}, {"MTT10", "2013"}};
  for (const auto& [champ, annee] : cas) {
    SCOPED_TRACE(champ);
    ScriptedHostForTest hote(std::string("window DEFFONC1\n set ") + champ +
                             " = -1500\n key TF0\nwindow DEFFONC1\n key ESC\n");
    std::string reponse;
    SaisitDeficitsFonciers(kFoyer2044 + "1", reponse);
    EXPECT_EQ(reponse, "ESC");
    EXPECT_EQ(testing::CompteCommandes(hote, std::string("ERREUR,La valeur « -1500 » saisie pour « "
                                                         "Déficit restant à reporter (") +
                                                 annee + ") » doit être comprise entre 0 et 1000000000000."),
              1u);
    ASSERT_TRUE(LitEnregistrementExact("CLIPART", "CODCLI", kFoyer2044 + "1"));
    EXPECT_FLOAT_EQ(ReelItemHF("CLIPART", 10, 0), 100);
  }
}

TEST_F(PropertyIncomeScreens, InterestWithoutALoanShowsBlankThenTheMessage) {
  Declaration();
  Joue(SaisitRevFonc2, "window REVFONC2\n key TF5\nwindow MESSINFO\n key RET\nwindow REVFONC2\n key ESC\n");
  EXPECT_EQ(Compte("AFFICHE,MTT17="), 4);
  EXPECT_EQ(Compte("AFFICHE,MTT17= "), 0);
  EXPECT_EQ(NbMessagesInfo(), 1);
  EXPECT_EQ(MessagesInfo[1], "5510");
}

TEST_F(PropertyIncomeScreens, InterestOfTheWorkYearFromTheLinkedLoan) {
  Declaration();
  // In fine, 100 000 at 3 % a year: 3 000 of interest in 2024.
  HRaz("EMPRUNTS");
  EcritTexteItemHF("EMPRUNTS", 1, kFoyer2044 + "3");
  EcritTexteItemHF("EMPRUNTS", 2, "54002");
  EcritTexteItemHF("EMPRUNTS", 3, "001");
  EcritTexteItemHF("EMPRUNTS", 9, "20200101");
  EcritReelItemHF("EMPRUNTS", 13, 100000);
  EcritReelItemHF("EMPRUNTS", 15, 3);
  SetItemInt16("EMPRUNTS", 16, 20);
  EcritTexteItemHF("EMPRUNTS", 17, "32003");
  EcritTexteItemHF("EMPRUNTS", 19, kBien2044);
  HAjoute("EMPRUNTS");
  Joue(SaisitRevFonc2, "window REVFONC2\n key TF5\nwindow REVFONC2\n key TF0\n");
  ASSERT_TRUE(Lit());
  EXPECT_EQ(LigneRevenusFonciers(19), 3000);
  EXPECT_EQ(LigneRevenusFonciers(20), 8000 - 3000);
  EXPECT_EQ(NbMessagesInfo(), 0);
}

TEST_F(PropertyIncomeScreens, TheScheduleNeedsTheWorksCompletionDate) {
  Declaration();
  Immeuble("");
  Joue(SaisitRevFonc2, "window REVFONC2\n key TF7\nwindow REVFONC2\n key ESC\n");
  EXPECT_EQ(Compte("ERREUR,Vous n'avez pas saisi la date d'achèvement des travaux lors de la saisie du bien."),
            1);
  EXPECT_EQ(Compte("OUVRE,SAIAMORT"), 0);
}

// Completed in March 2015: 2024 is year 10 of the schedule, 2 000.
TEST_F(PropertyIncomeScreens, TheDefaultScheduleGivesTheYearsDepreciation) {
  Declaration();
  Immeuble("20150315");
  Joue(SaisitRevFonc2, "window REVFONC2\n key TF7\nwindow SAIAMORT\n key TF5\nwindow SAIAMORT\n key TF0\n"
                       "window REVFONC2\n key *P*\nwindow REVFONC2\n key TF0\n");
  EXPECT_EQ(Compte("LISTE,AJOUTE,TABLE1="), 50);
  EXPECT_EQ(Compte(R"(LISTE,AJOUTE,TABLE1=2015\t     8333)"), 1);
  EXPECT_EQ(Compte(R"(LISTE,AJOUTE,TABLE1=2039\t      333)"), 1);
  ASSERT_TRUE(Lit());
  EXPECT_EQ(LigneRevenusFonciers(22), 2000);
  EXPECT_EQ(LigneRevenusFonciers(18), 2000);
  EXPECT_EQ(AnneeAmortissement2044(24), "2039");
  // The list shows whole euros, and the schedule keeps what it shows.
  EXPECT_EQ(MontantAmortissement2044(0), 8333);
}

TEST_F(PropertyIncomeScreens, OnlyTheSpecificDeductionGroupTakesItsTwoCharges) {
  Declaration();
  Joue(SaisitRevFonc3, "window REVFONC3\n set MTT1 = 10000\n set MTT2 = 2500\n"
                       " set MTT6 = 1500\n key *P*\nwindow REVFONC3\n key TF0\n");
  EXPECT_GE(Compte("ECRAN,SELECTION,-,MTT3"), 1);
  ASSERT_TRUE(Lit());
  EXPECT_EQ(LigneRevenusFonciers(8), 0);
  EXPECT_EQ(LigneRevenusFonciers(12), 2500);
  EXPECT_EQ(LigneRevenusFonciers(18), 4000);
  EXPECT_EQ(LigneRevenusFonciers(20), 6000);
}

TEST_F(PropertyIncomeScreens, ConsultationSavesNothingAndSaysSo) {
  Declaration();
  ModeConsultation = true;
  Joue(SaisitRevFonc2, "window REVFONC2\n set MTT1 = 12000\n key *P*\nwindow REVFONC2\n key TF0\n");
  EXPECT_EQ(Compte("INFO,Le dossier est ouvert en consultation : les modifications ne sont pas enregistrées."), 1);
  ModeConsultation = false;
  ASSERT_TRUE(Lit());
  EXPECT_EQ(LigneRevenusFonciers(0), 8000);
  EXPECT_EQ(Indicateur('1'), "O");
}

TEST_F(PropertyIncomeScreens, EarlierDeficitsGoToEveryPersonOfTheHousehold) {
  ScriptedHostForTest hote(
      "window DEFFONC1\n set MTT1 = 1500\n current MTT2\n key PGU\nwindow DEFFONC1\n set MTT10 = 200\n key TF0\n");
  std::string reponse;
  SaisitDeficitsFonciers(kFoyer2044 + "1", reponse);
  commandes_ = hote.Commands();
  EXPECT_EQ(reponse, "TF0");
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Compte("AFFICHE,ANNEE" + std::to_string(i + 1) + "=" + std::to_string(2022 - i)), 3);
  EXPECT_EQ(Compte("AFFICHE,TOTAL=      100"), 2);
  EXPECT_EQ(Compte("AFFICHE,TOTAL=     1500"), 1);
  for (char p : {'1', '2'}) {
    ASSERT_TRUE(LitEnregistrementExact("CLIPART", "CODCLI", kFoyer2044 + p));
    EXPECT_EQ(ReelItemHF("CLIPART", 10, 0), 1500) << p;
    EXPECT_EQ(ReelItemHF("CLIPART", 10, 9), 200) << p;
    EXPECT_EQ(ReelItemHF("CLIPART", 11, 3), 0) << p;
  }
  EXPECT_EQ(Indicateur('2'), "N");
}

TEST_F(PropertyIncomeScreens, EarlierDeficitsAreNotWrittenInConsultation) {
  ModeConsultation = true;
  ScriptedHostForTest hote("window DEFFONC1\n set MTT1 = 1500\n key TF0\n");
  std::string reponse;
  SaisitDeficitsFonciers(kFoyer2044 + "1", reponse);
  commandes_ = hote.Commands();
  ModeConsultation = false;
  EXPECT_EQ(Compte("INFO,Le dossier est ouvert en consultation"), 1);
  for (char p : {'1', '2'}) {
    ASSERT_TRUE(LitEnregistrementExact("CLIPART", "CODCLI", kFoyer2044 + p));
    EXPECT_EQ(ReelItemHF("CLIPART", 10, 0), 100.0f * (p - '0')) << p;
    EXPECT_EQ(ReelItemHF("CLIPART", 11, 3), 7) << p;
  }
  EXPECT_EQ(Indicateur('1'), "O");
}

TEST_F(PropertyIncomeScreens, EachLineGroupOpensItsWindow) {
  struct Cas {
    const char* groupe;
    const char* fenetre;
  };
  for (const Cas c : {Cas{"35001", "REVFONC2"}, Cas{"35202", "REVFONC3"}, Cas{"35302", "REVFONC4"},
                      Cas{"35305", "REVFONC5"}, Cas{"35304", "REVFONC6"}}) {
    ScriptedHostForTest hote(std::string("window ") + c.fenetre + "\n key ESC\n");
    std::string reponse;
    EXPECT_TRUE(SaisitRevFoncGroupe(c.groupe, kCle2044, "NEW", reponse)) << c.groupe;
    EXPECT_EQ(reponse, "ESC");
  }
  std::string reponse;
  EXPECT_FALSE(SaisitRevFoncGroupe("35401", kCle2044, "NEW", reponse));
}

TEST_F(PropertyIncomeScreens, DeletionOnlyAsksForConfirmation) {
  Declaration();
  EXPECT_EQ(Joue(SaisitRevFonc4, "window SUPPRES\n key TF0\n", "DST"), "TF0");
  EXPECT_EQ(Compte("ECRAN,SELECTION,-,*"), 1);
  EXPECT_TRUE(Lit());
}

}  // namespace
}  // namespace velmora
