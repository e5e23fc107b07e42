#include "foundation/screens/entry_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/database/catalogue.h"
#include "foundation/database/database_fixture.h"
#include "foundation/database/operations.h"
#include "foundation/host/host_bridge.h"
#include "common/scripted_host_support.h"
#include "foundation/screens/message_lists.h"
#include "foundation/settings/session.h"
#include "foundation/text/dates.h"

namespace velmora {
namespace {

using Commands = std::vector<std::string>;
using testing::ScriptedHostForTest;

const char* kSaisie = R"(
field DATENAISS      date
field DATEDC         date
field XOUINON        switch
field DATESITUATION  date
field DATEDEB        date
field DATEDON        date
field MONTANT        number
field EPOQUE         number
field TYPACQ         text
field LIBELLE        text
field NBTITRETOTAL   number
list  CMB_FRMJUR
answer TF0 Valider
)";

class EntryChecks : public BaseHFTest {
 protected:
  void SetUp() override {
    BaseHFTest::SetUp();
    for (const char* code : {"0011", "0012", "0013", "0043", "0063", "0066", "0091"}) {
      HRaz("MESSAGES");
      EcritTexteItemHF("MESSAGES", 1, std::string(code) + "1");
      EcritTexteItemHF("MESSAGES", 2, std::string("Message ") + code);
      HAjoute("MESSAGES");
    }
    DateSimulation = "20240615";
  }
  void TearDown() override {
    ReinitialiseDateSimulation();
    RazMessagesErreur();
    BaseHFTest::TearDown();
  }

  // Opens the entry window with its field values, then runs `controle` with
  // the scenario's answers to the error window; the codes pending afterwards.
  std::vector<std::string> Controle(const std::vector<std::pair<std::string, std::string>>& champs,
                                    bool (*controle)(), bool attendu, const char* premier = "") {
    ScriptedHostForTest hote(attendu ? "" : "window MESSERR\n key RET\n", {{"SAISIE", kSaisie}});
    EnvoieCommandeWD("OUVRE,SAISIE");
    for (const auto& [champ, valeur] : champs) EnvoieCommandeWD("AFFICHE," + champ + "=" + valeur);
    EXPECT_EQ(controle(), attendu);
    if (!attendu) {
      EXPECT_EQ(hote.Commands().back(), std::string("ECRAN,PREMIER,") + premier);
      EXPECT_TRUE(hote.scenario().AtEnd());
    }
    std::vector<std::string> codes;
    for (int i = 1; i <= NbMessagesErreur(); ++i) codes.push_back(MessagesErreur[i]);
    return codes;
  }
};

using Codes = std::vector<std::string>;

TEST_F(EntryChecks, SituationDateFrom1980AndAValidDate) {
  auto situation = [] { return ControleDateSituation(); };
  EXPECT_EQ(Controle({{"DATESITUATION", "19791231"}}, situation, false, "DATESITUATION"),
            Codes{"0091"});
  EXPECT_EQ(Controle({{"DATESITUATION", "19800101"}}, situation, true), Codes{});
  EXPECT_EQ(Controle({{"DATESITUATION", "2024 02 30"}}, situation, false, "DATESITUATION"),
            Codes{"0043"});
}

TEST_F(EntryChecks, GenericDateFieldsFrom1880AndNONReadsAsZero) {
  auto champ = [] { return ControleChampDate("DATEDEB"); };
  EXPECT_EQ(Controle({{"DATEDEB", "19791231"}}, champ, true), Codes{});
  EXPECT_EQ(Controle({{"DATEDEB", "18791231"}}, champ, false, "DATEDEB"), Codes{"0091"});
  EXPECT_EQ(Controle({{"DATEDEB", " NON "}}, champ, false, "DATEDEB"), Codes{"0091"});
}

TEST_F(EntryChecks, BirthDateMayBeOneDayAfterTheWorkDateNotTwo) {
  auto naissance = [] { return ControleDatesNaissanceDeces(""); };
  EXPECT_EQ(Controle({{"DATENAISS", "20240616"}}, naissance, true), Codes{});
  EXPECT_EQ(Controle({{"DATENAISS", "20240617"}}, naissance, false, "DATENAISS"),
            Codes{"0012"});
  EXPECT_EQ(Controle({{"DATENAISS", ""}}, naissance, true), Codes{});  // reads as the work date
}

TEST_F(EntryChecks, DeathDateIsCheckedOnlyForADeceasedPersonAndQueuedOnce) {
  auto deces = [] { return ControleDatesNaissanceDeces(""); };
  // Both death-date tests fail: in the future and before the birth... of a
  // person born later still.
  EXPECT_EQ(Controle({{"DATENAISS", "20240620"}, {"XOUINON", "1"}, {"DATEDC", "20240618"}}, deces,
                     false, "DATENAISS"),
            (Codes{"0012", "0013"}));
  EXPECT_EQ(Controle({{"DATENAISS", "19600101"}, {"XOUINON", "1"}, {"DATEDC", "19500101"}}, deces,
                     false, "DATEDC"),
            Codes{"0013"});
  EXPECT_EQ(Controle({{"DATENAISS", "19600101"}, {"XOUINON", "0"}, {"DATEDC", "19500101"}}, deces,
                     true),
            Codes{});
}

TEST_F(EntryChecks, ReceivedDonationAboveItsTotalOrDatedInTheFuture) {
  auto donation = [] { return ControleSaisieDonationRecue(""); };
  EXPECT_EQ(Controle({{"MONTANT,1", "100"}, {"MONTANT,2", "50,5"}, {"EPOQUE", "150"},
                      {"DATEDON", "20250101"}},
                     donation, false, "MONTANT,1"),
            (Codes{"0063", "0011"}));
  EXPECT_EQ(Controle({{"MONTANT,1", "100"}, {"EPOQUE", "150"}, {"DATEDON", "20200101"}}, donation,
                     true),
            Codes{});
}

TEST_F(EntryChecks, JointAssetAcquiredAsCommunityNeedsACompatibleRegime) {
  struct Cas {
    const char* cle;
    const char* type;
    const char* regime;
    bool valide;
  };
  const Cas cas[] = {
      {"012345673AAAAA001", "XX101", "30003", false},
      {"012345673AAAAA001", "XX101", "30002", true},
      {"012345673AAAAA001", "XX103", "30005", false},
      {"012345671AAAAA001", "XX101", "30003", true},   // not the household's asset
      {"012345673AAAAA001", "XX102", "30003", true},   // another acquisition type
  };
  for (const auto& c : cas) {
    for (const char* fichier : {"IMMOBUSA", "FONCIER", "PARTICIP"}) {
      HRaz(fichier);
      EcritTexteItemHF(fichier, 8, c.type);
      HRaz("CLIENT");
      EcritTexteItemHF("CLIENT", 23, c.regime);
      static const char* cle;
      cle = c.cle;
      bool (*controle)() = nullptr;
      if (std::string(fichier) == "IMMOBUSA") controle = [] { return ControleTypeAcquisitionImmoUsage(cle); };
      if (std::string(fichier) == "FONCIER") controle = [] { return ControleTypeAcquisitionFoncier(cle); };
      if (std::string(fichier) == "PARTICIP") controle = [] { return ControleTypeAcquisitionParticipation(cle); };
      EXPECT_EQ(Controle({}, controle, c.valide, "TYPACQ"), c.valide ? Codes{} : Codes{"0066"})
          << fichier << " " << c.type << " " << c.regime;
    }
  }
}

TEST_F(EntryChecks, CompanyWithoutLegalFormShowsOnlyThatBox) {
  ScriptedHostForTest hote("", {{"SAISIE", kSaisie}});
  EnvoieCommandeWD("OUVRE,SAISIE");
  EXPECT_FALSE(ControleSaisieSociete("012345671AAAAA001", false));
  const Commands commandes = hote.Commands();
  const auto boxes = std::count_if(commandes.begin(), commandes.end(),
                                   [](const std::string& c) { return c.rfind("ERREUR,", 0) == 0; });
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(commandes[commandes.size() - 2],
            "ERREUR,La forme juridique doit \xEAtre renseign\xE9" "e avant de valider cet "
            "\xE9" "cran.\\rVeuillez renseigner cette zone.");
  EXPECT_EQ(commandes.back(), "Ecran, Premier, CMB_FRMJUR");
}

TEST_F(EntryChecks, CompanyChecksNameThenNumberOfShares) {
  struct Cas {
    const char* libelle;
    const char* titres;
    bool sansNombreTitres;
    const char* premier;  // empty: valid
  };
  const Cas cas[] = {
      {"   ", "10", false, "Ecran, Premier, LIBELLE"},
      {"SARL X", "0", false, "Ecran, Premier, NBTITRETOTAL"},
      {"SARL X", "0", true, ""},
      {"SARL X", "1 000", false, ""},
  };
  for (const auto& c : cas) {
    ScriptedHostForTest hote("", {{"SAISIE", kSaisie}});
    EnvoieCommandeWD("OUVRE,SAISIE");
    EnvoieCommandeWD("LISTE,AJOUTE,CMB_FRMJUR=SARL");
    EnvoieCommandeWD(std::string("AFFICHE,LIBELLE=") + c.libelle);
    EnvoieCommandeWD(std::string("AFFICHE,NBTITRETOTAL=") + c.titres);
    const bool valide = ControleSaisieSociete("012345671AAAAA001", c.sansNombreTitres);
    EXPECT_EQ(valide, *c.premier == '\0') << c.libelle << "/" << c.titres;
    if (!valide) {
      EXPECT_EQ(hote.Commands().back(), c.premier);
    }
  }
}

TEST_F(EntryChecks, AFailedTestRefusesTheEntryEvenWithoutItsMessageText) {
  HLitRecherche("MESSAGES", "CODRUBR", "0091");
  HSupprime("MESSAGES");
  ScriptedHostForTest hote("", {{"SAISIE", kSaisie}});
  EnvoieCommandeWD("OUVRE,SAISIE");
  EnvoieCommandeWD("AFFICHE,DATESITUATION=19700101");
  EXPECT_FALSE(ControleDateSituation());
  const Commands commandes = hote.Commands();
  ASSERT_GE(commandes.size(), 2u);
  EXPECT_EQ(commandes[commandes.size() - 2],
            "ERREUR,La saisie est refus\xE9" "e (message 0091 absent du fichier des messages).");
  EXPECT_EQ(commandes.back(), "ECRAN,PREMIER,DATESITUATION");
}

class AccesDossier : public BaseHFTest {
 protected:
  void SetUp() override {
    BaseHFTest::SetUp();
    ReinitialiseSession();
    // Adviser 02 is managed by the login CHEF.
    HRaz("UTILISAT");
    EcritTexteItemHF("UTILISAT", 1, "02");
    EcritTexteItemHF("UTILISAT", 20, "DURAND");
    EcritTexteItemHF("UTILISAT", 21, "CHEF");
    HAjoute("UTILISAT");
  }
  void TearDown() override {
    ReinitialiseSession();
    BaseHFTest::TearDown();
  }
};

TEST_F(AccesDossier, OnlyTheAdviserHisManagerOrAnAdministratorMayOpenADossier) {
  struct Cas {
    const char* connecte;
    const char* consulte;
    const char* login;
    const char* niveau;
    bool administrateur;
    const char* code;
    bool attendu;
  };
  const Cas cas[] = {
      {"01", "01", "MARTIN", "000", false, "010000121", true},   // his own
      {"01", "02", "MARTIN", "000", false, "020000121", true},   // the adviser he works for
      {"01", "01", "MARTIN", "000", false, "020000121", false},  // another adviser's
      {"01", "01", "CHEF", "000", false, "020000121", true},     // he manages adviser 02
      {"01", "01", "CHEF", "000", false, "030000121", false},    // not adviser 03
      {"01", "01", "MARTIN", "000", true, "030000121", true},    // administrator
      {"01", "01", "MARTIN", "099", false, "030000121", true},   // privileged level
      {"", "", "", "", false, "010000121", false},               // nobody logged in
      {"01", "01", "MARTIN", "000", false, "", false},           // no code
  };
  for (const Cas& c : cas) {
    ScriptedHostForTest hote("");
    NumeroUtilisateurConnecte = c.connecte;
    NumeroUtilisateur = c.consulte;
    LoginConnecte = c.login;
    NiveauUtilisateurConnecte = c.niveau;
    EstAdministrateur = c.administrateur;
    EXPECT_EQ(AccesDossierAutorise(c.code, 0), c.attendu) << c.login << " " << c.code;
    EXPECT_EQ(hote.Commands().empty(), c.attendu) << c.code;
  }
}

TEST_F(AccesDossier, ARefusalIsToldForTheDeletionToo) {
  ScriptedHostForTest hote("");
  NumeroUtilisateurConnecte = NumeroUtilisateur = "01";
  EXPECT_FALSE(AccesDossierAutorise("020000121", 1));
  const Commands attendu = {
      "ERREUR,Vous n'\xEAtes pas autoris\xE9(e) \xE0 supprimer ce dossier : il appartient \xE0 un "
      "autre conseiller."};
  EXPECT_EQ(hote.Commands(), attendu);
  // The record buffer of the adviser read for the check is given back.
  EXPECT_EQ(TexteItemHF("UTILISAT", 1), "02");
}

}  // namespace
}  // namespace velmora
