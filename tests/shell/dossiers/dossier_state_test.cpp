#include "shell/dossiers/dossier_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/scripted_host_support.h"
#include "foundation/text/conversions.h"
#include "shell/shell_fixture.h"

namespace velmora {
namespace {

using testing::AjouteClient;
using testing::PersonneDe;
using testing::ScriptedHostForTest;

class DossierState : public testing::ShellTest {
 protected:
  static void Modifie(const std::string& code, int item, const std::string& valeur) {
    ASSERT_TRUE(LitEnregistrementExact("CLIENT", "CODCLI", code));
    EcritTexteItemHF("CLIENT", item, valeur);
    HModifie("CLIENT");
  }
  static void ModifieReel(const std::string& code, int item, float valeur, int indice) {
    ASSERT_TRUE(LitEnregistrementExact("CLIENT", "CODCLI", code));
    EcritReelItemHF("CLIENT", item, valeur, indice);
    HModifie("CLIENT");
  }
  static std::string Lit(const std::string& code, int item) {
    LitEnregistrementExact("CLIENT", "CODCLI", code);
    return TexteItemHF("CLIENT", item);
  }
  static void AjouteClipart(const std::string& code, const std::string& residence,
                            const std::string& date, const std::string& option = "") {
    HRaz("CLIPART");
    EcritTexteItemHF("CLIPART", 1, code);
    EcritTexteItemHF("CLIPART", 31, residence);
    EcritTexteItemHF("CLIPART", 53, date);
    EcritTexteItemHF("CLIPART", 79, option);
    HAjoute("CLIPART");
  }
  // A married couple, a man and a woman.
  void Couple(const std::string& regime) {
    AjouteClient(PersonneDe("010000011", "M", "1", "20000610"));
    AjouteClient(PersonneDe("010000012", "M", "2"));
    for (const char* code : {"010000011", "010000012"}) {
      Modifie(code, 6, std::string(code).back() == '1' ? "Jean" : "Marie");
      Modifie(code, 23, regime);
      Modifie(code, 41, "O");
      Modifie(code, 42, "34002");
      ModifieReel(code, 36, 12, 0);
      ModifieReel(code, 43, 25, 1);
    }
  }
};

TEST_F(DossierState, ACoupleOfAManAndAWomanIsNamedMonsieurAndMadame) {
  ScriptedHostForTest hote("");
  Couple("30001");
  std::string code = "010000011";
  InitialiseEtatDossier(code);
  EXPECT_EQ(code, "010000011");
  EXPECT_EQ(SituationCouple, 1);
  EXPECT_EQ(DateMariageCourante, "20000610");
  EXPECT_EQ(Lit("010000011", 67), "Monsieur");
  EXPECT_EQ(Lit("010000012", 67), "Madame");
}

TEST_F(DossierState, DesignationsOfASinglePersonAndOfTwoOfTheSameCivility) {
  ScriptedHostForTest hote("");
  AjouteClient(PersonneDe("010000021", "C", "1"));
  Modifie("010000021", 6, "Jean-Baptiste");
  AjouteClient(PersonneDe("010000031", "U", "2"));
  AjouteClient(PersonneDe("010000032", "U", "2"));
  Modifie("010000031", 6, "Claire");
  Modifie("010000032", 6, "Sophie");
  Modifie("010000032", 67, "Soso");  // filled in: never recomputed
  for (const char* c : {"010000021", "010000031"}) {
    std::string code = c;
    InitialiseEtatDossier(code);
  }
  EXPECT_EQ(Lit("010000021", 67), CalculeDesignation("Jean-Baptiste", 9, "1", "1"));
  EXPECT_EQ(Lit("010000031", 67), "Claire");
  EXPECT_EQ(Lit("010000032", 67), "Soso");
  EXPECT_EQ(SituationCouple, 0);  // living together
}

TEST_F(DossierState, RegimeCleanUpAndTheSurvivorClause) {
  ScriptedHostForTest hote("");
  struct Cas {
    const char* regime;
    const char* clause42;
    bool survivant;
    const char* item41;
    const char* item42;
    float item36;
    float item43;
  };
  const Cas cas[] = {
      {"30004", "34002", false, "", "34002", 0, 25},
      {"30004", "34003", true, "", "34003", 0, 25},
      {"30002", "34002", true, "O", "", 0, 0},
      {"30001", "34002", false, "", "", 12, 0},
      {"30005", "34002", false, "", "", 0, 0},
      {"30009", "34002", false, "O", "34002", 12, 25},
  };
  for (const Cas& c : cas) {
    NouvelleBase();
    Couple(c.regime);
    Modifie("010000011", 42, c.clause42);
    Modifie("010000012", 42, c.clause42);
    std::string code = "010000011";
    InitialiseEtatDossier(code);
    EXPECT_EQ(AttributionSurvivant, c.survivant) << c.regime << c.clause42;
    for (const char* p : {"010000011", "010000012"}) {
      EXPECT_EQ(Lit(p, 41), c.item41) << c.regime << " " << p;
      EXPECT_EQ(Lit(p, 42), c.item42) << c.regime << " " << p;
      EXPECT_EQ(ReelItemHF("CLIENT", 36, 0), c.item36) << c.regime << " " << p;
      EXPECT_EQ(ReelItemHF("CLIENT", 43, 1), c.item43) << c.regime << " " << p;
    }
  }
}

TEST_F(DossierState, AConsultedDossierGetsItsDesignationsButNoCleanUp) {
  ScriptedHostForTest hote("");
  Couple("30001");
  ModeConsultation = true;
  std::string code = "010000011";
  InitialiseEtatDossier(code);
  EXPECT_TRUE(ModeConsultation);
  ModeConsultation = false;
  EXPECT_EQ(Lit("010000012", 67), "Madame");
  EXPECT_EQ(Lit("010000011", 41), "O");
}

TEST_F(DossierState, ResidenceSituationDateAndIndicators) {
  ScriptedHostForTest hote("");
  struct Cas {
    const char* residence;
    const char* attendu;
  };
  for (const Cas& c : {Cas{"36001", "37001"}, Cas{"37003", "37003"}}) {
    NouvelleBase();
    Couple("30001");
    AjouteClipart("010000011", c.residence, "20191231");
    DateSimulation = "20240615";
    std::string code = "010000011";
    InitialiseEtatDossier(code);
    EXPECT_EQ(CodeResidence, c.attendu);
    EXPECT_EQ(DateSimulation, "20191231");
  }
  EXPECT_EQ(ItemSubText("CLIENT", 30, 4, 1), "N");
  LitEnregistrementExact("CLIENT", "CODCLI", "010000012");
  EXPECT_EQ(ItemSubText("CLIENT", 30, 4, 1), "N");
}

TEST_F(DossierState, OpeningADossierTakesItsStoredTaxOption) {
  ScriptedHostForTest hote("");
  struct Cas {
    const char* option;  // null: the dossier has no CLIPART record
    int attendu;
  };
  // Each case starts from the previous dossier's option, so that a stale value
  // would show.
  const Cas cas[] = {{"1", 1}, {"3", 2}, {"1", 1}, {nullptr, 2}, {"1", 1}, {"", 2}};
  for (const Cas& c : cas) {
    NouvelleBase();
    Couple("30001");
    if (c.option) AjouteClipart("010000011", "37001", "20200101", c.option);
    std::string code = "010000011";
    InitialiseEtatDossier(code);
    EXPECT_EQ(OptionFiscale, c.attendu) << (c.option ? c.option : "none");
    EXPECT_EQ(OptionFiscaleDossier, c.attendu) << (c.option ? c.option : "none");
  }
}

TEST_F(DossierState, MadelinIndicatorFromFlaggedSelfEmployedPeriods) {
  ScriptedHostForTest hote("");
  Couple("30001");
  auto periode = [](const std::string& personne, const std::string& type, const std::string& marque) {
    HRaz("PERIOCLI");
    EcritTexteItemHF("PERIOCLI", 1, personne);
    EcritTexteItemHF("PERIOCLI", 2, type);
    EcritTexteItemHF("PERIOCLI", 3, "20000101");
    EcritTexteItemHF("PERIOCLI", 5, marque);
    HAjoute("PERIOCLI");
  };
  periode("010000012", "08001", "O");
  periode("010000011", "05001", "O");  // not a self-employed period
  std::string code = "010000011";
  InitialiseEtatDossier(code);
  EXPECT_EQ(IndicateurMadelin, "2");
  periode("010000011", "10001", "O");
  InitialiseEtatDossier(code);
  EXPECT_EQ(IndicateurMadelin, "3");
}

TEST_F(DossierState, AMissingOrForbiddenDossierTouchesNothing) {
  ScriptedHostForTest hote("");
  Couple("30001");
  SituationCouple = 0;
  std::string absent = "010000091";
  InitialiseEtatDossier(absent);
  EXPECT_EQ(absent, "");
  NumeroUtilisateur = NumeroUtilisateurConnecte = "02";
  std::string autre = "010000011";
  InitialiseEtatDossier(autre);
  EXPECT_EQ(autre, "");
  EXPECT_EQ(SituationCouple, 0);
  EXPECT_EQ(Lit("010000011", 67), "");
}

const char* kAttendSituation = "window SITUATION\n key ESC\n";

TEST_F(DossierState, ASituationBefore2018ForcesTheFirstTaxOptionAndHidesIt) {
  struct Cas {
    const char* date;
    const char* option;
    bool cachee;
    const char* optionStockee;
    int optionFiscale;
  };
  const Cas cas[] = {
      {"20171231", "2", true, "1", 1},
      {"20180101", "2", false, "2", 2},
      {"20180101", "", false, "1", 1},
  };
  for (const Cas& c : cas) {
    NouvelleBase();
    AjouteClipart("010000011", "37001", c.date, c.option);
    AjouteClipart("010000012", "37001", c.date, c.option);
    ScriptedHostForTest hote(kAttendSituation);
    std::string reponse;
    SaisitDateSituation("010000011", reponse);
    EXPECT_EQ(reponse, "ESC");
    const auto commandes = hote.Commands();
    const bool cachee = std::find(commandes.begin(), commandes.end(),
                                  "ECRAN,SELECTION,I,OPTIONFISCALE") != commandes.end();
    EXPECT_EQ(cachee, c.cachee) << c.date;
    for (const char* p : {"010000011", "010000012"}) {
      LitEnregistrementExact("CLIPART", "CODCLI", p);
      EXPECT_EQ(TexteItemHF("CLIPART", 79), c.optionStockee) << c.date << " " << p;
      EXPECT_EQ(TexteItemHF("CLIPART", 53), c.date);
    }
    EXPECT_EQ(OptionFiscale, c.optionFiscale) << c.date;
    EXPECT_EQ(OptionFiscaleDossier, c.optionFiscale) << c.date;
    EXPECT_EQ(DateSimulation, c.date);
  }
}

TEST_F(DossierState, AValidatedSituationDateGoesToEveryPersonAndToTheSimulation) {
  AjouteClipart("011000011", "37001", "20200101", "1");
  AjouteClipart("011000012", "37001", "20200101", "1");
  AjouteClient(PersonneDe("011000011"));
  Modifie("011000011", 4, "(1) DUPONT");
  HRaz("SIMULPAT");
  EcritTexteItemHF("SIMULPAT", 1, "010000011");
  EcritTexteItemHF("SIMULPAT", 2, "011000011");
  HAjoute("SIMULPAT");
  ScriptedHostForTest hote(
      "window SITUATION\n set DATESITUATION = 20210315\n key SIT\n"
      "window SITUATION\n set OPTIONFISCALE = 2\n key RET\n");
  std::string reponse;
  SaisitDateSituation("011000011", reponse);
  EXPECT_EQ(reponse, "RET");
  for (const char* p : {"011000011", "011000012"}) {
    LitEnregistrementExact("CLIPART", "CODCLI", p);
    EXPECT_EQ(TexteItemHF("CLIPART", 53), "20210315") << p;
    EXPECT_EQ(TexteItemHF("CLIPART", 79), "2") << p;
  }
  HLitRecherche("SIMULPAT", "SIMULE", "011000011");
  EXPECT_EQ(TexteItemHF("SIMULPAT", 4), "20210315");
  EXPECT_EQ(DateSimulation, "20210315");
  EXPECT_EQ(OptionFiscale, 2);
}

}  // namespace
}  // namespace velmora
