#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "common/scripted_host_support.h"
#include "simulations/disposal/business_asset_screen.h"
#include "simulations/disposal/business_buildings_tab.h"
#include "simulations/disposal/holding_loans.h"
#include "simulations/disposal/holdings_fixture.h"
#include "simulations/disposal/land_holding_screens.h"
#include "simulations/disposal/shareholding_screens.h"
#include "simulations/realestate/own_use_property.h"
#include "simulations/realestate/dossier_loans_list.h"
#include "foundation/text/conversions.h"
#include "foundation/host/host_bridge.h"

namespace velmora {
namespace {

using testing::HoldingsTest;
using testing::kFoyerParts;
using testing::ScriptedHostForTest;

const std::string kParts = kFoyerParts + "1" + "60002" + "001";
const std::string kCompte = kFoyerParts + "1" + "60003" + "001";

class HoldingScreens : public HoldingsTest {
 protected:
  void SetUp() override {
    HoldingsTest::SetUp();
    EnregistreListeEmpruntsBiens();
  }
  void TearDown() override {
    ImmobilierEntreprise = {};
    ListeEmpruntsBien = nullptr;
    HoldingsTest::TearDown();
  }
  std::string Fiche(const std::string& cle, const std::string& scenario) {
    ScriptedHostForTest hote(scenario);
    std::string reponse;
    SaisitFicheParticipation(cle, "", reponse);
    commandes_ = hote.Commands();
    lignes_ = hote.Lines();
    return reponse;
  }
  int Compte(const std::string& debut) const {
    return static_cast<int>(std::count_if(commandes_.begin(), commandes_.end(),
                                          [&](const std::string& c) { return c.rfind(debut, 0) == 0; }));
  }
  std::string Dernier(const std::string& debut) const {
    for (auto c = commandes_.rbegin(); c != commandes_.rend(); ++c)
      if (c->rfind(debut, 0) == 0) return c->substr(debut.size());
    return "?";
  }
  // The legal forms the combo offers.
  static void FormesJuridiques() {
    for (const auto& [numero, libelle] : {std::pair{"000", "FORMES"}, std::pair{"001", "EURL"},
                                          std::pair{"002", "SARL"}, std::pair{"003", "SA"}}) {
      HRaz("ANNEXE");
      EcritTexteItemHF("ANNEXE", 1, "01");
      EcritTexteItemHF("ANNEXE", 2, numero);
      EcritTexteItemHF("ANNEXE", 3, libelle);
      HAjoute("ANNEXE");
    }
  }
  static float Tmi(char p) {
    LitEnregistrementExact("CLIENT", "CODCLI", kFoyerParts + p);
    return ReelItemHF("CLIENT", 47);
  }
  std::vector<std::string> commandes_, lignes_;
};

TEST_F(HoldingScreens, TheRubricChoosesTheWindow) {
  AjouteDetention(Detention('1', "60002", "001", 100000, 1));
  AjouteDetention(Detention('1', "60003", "001", 50000, 0.03f));
  Fiche(kParts, "window SAIPART2\n key OUT\n");
  EXPECT_EQ(Compte("OUVRE,saipart2"), 1);
  Fiche(kCompte, "window SAIPARTI\n key ESC\n");
  EXPECT_EQ(Compte("OUVRE,SAIPARTI.WDW"), 1);
}

// Leaving hands "ESC" back: nothing stored, the household's indicator and
// the levy rows as they were.
TEST_F(HoldingScreens, LeavingTheSharesWindowStoresNothing) {
  DateSimulation = "20250101";
  AjouteDetention(Detention('3', "60002", "001", 100000, 1));
  HRaz("IMPOTS");
  EcritTexteItemHF("IMPOTS", 1, kFoyerParts + "1");
  EcritTexteItemHF("IMPOTS", 2, "51100");
  EcritTexteItemHF("IMPOTS", 3, "001");
  FixeLienLigne("IMPOTS", "PARTICIP", kFoyerParts + "360002001");
  HAjoute("IMPOTS");
  const auto particip = testing::LignesStockees("PARTICIP", "CODCLEF");
  EXPECT_EQ(Fiche(kFoyerParts + "360002001", "window SAIPART2\n set LIBELLE = Autre nom\n key OUT\n"), "ESC");
  EXPECT_EQ(testing::LignesStockees("PARTICIP", "CODCLEF"), particip);
  EXPECT_EQ(Nombre("IMPOTS"), 1);
  EXPECT_EQ(Nombre("RFONCIER"), 0);
}

TEST_F(HoldingScreens, ValidatingStoresBothPartsAndTheLabelSafely) {
  FormesJuridiques();
  AjouteDetention(Detention('1', "60002", "001", 100000, 0.5f));
  AjouteDetention(Detention('2', "60002", "001", 100000, 0.5f));
  EXPECT_EQ(Fiche(kParts, "window SAIPART2\n set NBTITRETOTAL = 1000\n set MONTANT3 = 240000\n"
                          " select CMB_FRMJUR = 3\n current MONTANT3\n key VAL\n"),
            "TF0");
  RParticip p;
  ASSERT_TRUE(LitDetention(kFoyerParts + "260002001", p));
  EXPECT_FLOAT_EQ(p.MONTANT3.Get(), 240000);
  EXPECT_EQ(p.NBTITRETOTAL.Get(), 1000);
  EXPECT_EQ(p.FRMJUR.Get(), "01003");
  EXPECT_EQ(Compte("LISTE,SELECT,+,CMB_FRMJUR,2"), 1);
  // The company name's comma and "=" never reach a command.
  EXPECT_EQ(Dernier("AFFICHE,LIBELLE="), "SARL Dupuis Fils  Cie");
}

TEST_F(HoldingScreens, CommonOwnershipSplitsTheValueHalfEach) {
  struct Cas {
    const char* detention;
    const char* attendu1;
    const char* attendu2;
  };
  const Cas cas[] = {{"3", "   50000", "   50000"}, {"1", "   50000", "   50000"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.detention);
    SupprimeParPrefixe("PARTICIP", "CODCLEF", kFoyerParts);
    RParticip a = Detention('1', "60002", "001", 0, 0), b = Detention('2', "60002", "001", 0, 0);
    a.NUMFAM.Set(c.detention);
    b.NUMFAM.Set(c.detention);
    AjouteDetention(a);
    AjouteDetention(b);
    Fiche(kParts, "window SAIPART2\n set MONTANT3 = 100000\n set COEFF1 = 50\n set COEFF2 = 50\n"
                  " current MONTANT3\n key OUT\n");
    EXPECT_EQ(Dernier("AFFICHE,MONTANT1="), c.attendu1);
    EXPECT_EQ(Dernier("AFFICHE,MONTANT2="), c.attendu2);
    if (std::string(c.detention) == "3") {
      EXPECT_EQ(Dernier("AFFICHE,MONTANT11="), c.attendu1);
      EXPECT_EQ(Dernier("AFFICHE,MONTANT22="), c.attendu2);
    }
  }
}

TEST_F(HoldingScreens, AWageCompletesNetAndGrossFromEachOther) {
  RParticip a = Detention('1', "60002", "001", 100000, 1);
  a.TYPREV.Set("08001");
  AjouteDetention(a);
  Fiche(kParts, "window SAIPART2\n set MONTANT41 = 7800\n set MONTANT51 = 0\n current MONTANT41\n key OUT\n");
  EXPECT_EQ(Dernier("AFFICHE,MONTANT51="), "    10000");
  Fiche(kParts, "window SAIPART2\n set MONTANT41 = 0\n set MONTANT51 = 10000\n current MONTANT51\n key OUT\n");
  EXPECT_EQ(Dernier("AFFICHE,MONTANT41="), "     7800");
}

TEST_F(HoldingScreens, TheMarginalRateIsWrittenOnlyWhenABracketIsChosen) {
  AjouteDetention(Detention('1', "60002", "001", 100000, 1));
  for (const auto& [annee, taux] : {std::pair{"2026", 0.11f}, std::pair{"2026", 0.30f}}) {
    HRaz("BARIMPOT");
    EcritTexteItemHF("BARIMPOT", 1, annee);
    EcritTexteItemHF("BARIMPOT", 2, taux == 0.11f ? "01" : "02");
    EcritReelItemHF("BARIMPOT", 5, taux);
    HAjoute("BARIMPOT");
  }
  Fiche(kParts, "window SAIPART2\n key TMI\nwindow LSTTMI\n key ESC\nwindow SAIPART2\n key OUT\n");
  EXPECT_FLOAT_EQ(Tmi('1'), 0.3f);
  EXPECT_FLOAT_EQ(Tmi('2'), 0.3f);
}

// A loan of the household: holder digit, rubric, number, the asset it
// finances.
void AjoutePret(char personne, const std::string& rubrique, const std::string& numero, const std::string& fichier,
                const std::string& bien) {
  HRaz("EMPRUNTS");
  EcritTexteItemHF("EMPRUNTS", 1, kFoyerParts + personne);
  EcritTexteItemHF("EMPRUNTS", 2, rubrique);
  EcritTexteItemHF("EMPRUNTS", 3, numero);
  EcritReelItemHF("EMPRUNTS", 4, 1200);
  EcritTexteItemHF("EMPRUNTS", 5, "Prêt " + rubrique);
  EcritTexteItemHF("EMPRUNTS", 18, fichier);
  EcritTexteItemHF("EMPRUNTS", 19, bien);
  HAjoute("EMPRUNTS");
}

// The loans list runs inside the tab; its closing answer is the screen's.
// The list shows the holding's loans whoever holds them; the flags count
// those of rubrics 54001 to 54999 made for the holding, by borrower; the
// holding is stored either way.
TEST_F(HoldingScreens, TheLoansTabListsTheLoansAndStoresTheFlags) {
  struct Cas {
    const char* fin;
    const char* reponse;
    int convpart;
  };
  // The fill shows CONVPART1 once, the transmission tab once more.
  const Cas cas[] = {{" key VAL\n", "TF0", 1}, {" key TRA\nwindow SAIPART2\n key OUT\n", "ESC", 2}};
  FormesJuridiques();
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.reponse);
    SupprimeParPrefixe("PARTICIP", "CODCLEF", kFoyerParts);
    SupprimeParPrefixe("EMPRUNTS", "CODCLEF", kFoyerParts);
    AjouteDetention(Detention('1', "60002", "001", 100000, 0.5f));
    AjouteDetention(Detention('2', "60002", "001", 100000, 0.5f));
    const std::string bien1 = kFoyerParts + "160002001", bien2 = kFoyerParts + "260002001";
    AjoutePret('1', "54001", "001", "PARTICIP", bien1);
    AjoutePret('1', "54000", "001", "PARTICIP", bien1);  // no flag: not a loan rubric
    AjoutePret('2', "54002", "001", "FONCIER", bien1);   // no flag: made for land
    AjoutePret('2', "54001", "002", "PARTICIP", kFoyerParts + "260002002");  // another holding
    EXPECT_EQ(Fiche(kParts, std::string("window SAIPART2\n set NBTITRETOTAL = 1000\n set DIRIGEANT1 = O\n"
                                        " set INDICEONG = 3\n key EMP\nwindow SAIPART2\n") + c.fin),
              c.reponse);
    EXPECT_EQ(Compte("TABLE,AJOUTE,TABLEVISION="), 3);
    EXPECT_EQ(Compte("OUVRE,LSTEMPR1"), 0);
    EXPECT_EQ(Compte("WINDOWS,TCOURANT,PARTICIPATIONS ET DROITS SOCIAUX : EMPRUNTS"), 1);
    EXPECT_EQ(Compte("AFFICHE,CONVPART1="), c.convpart);
    RParticip p;
    ASSERT_TRUE(LitDetention(bien1, p));
    EXPECT_EQ(p.EMPRUNT.Get(), "O");
    ASSERT_TRUE(LitDetention(bien2, p));
    EXPECT_EQ(p.EMPRUNT.Get(), "N");
    EXPECT_EQ(Dernier("AFFICHE,EMPRUNT1="), "O");
    EXPECT_EQ(Dernier("AFFICHE,EMPRUNT2="), "N");
  }
}

TEST_F(HoldingScreens, APartnerAccountKeepsOneIncomeRow) {
  SituationCouple = 0;
  AjouteDetention(Detention('1', "60003", "001", 0, 0));
  const auto revenus = [&] { return Liees("REVENUS", kCompte, "40005"); };
  EXPECT_EQ(Fiche(kCompte, "window SAIPARTI\n set MONTANT = 50000\n set TXREMUN = 3\n current TXREMUN\n key TF0\n"),
            "TF0");
  EXPECT_EQ(Dernier("AFFICHE,REVENUS="), "    1500");
  ASSERT_EQ(revenus().size(), 1u);
  EXPECT_FLOAT_EQ(Montant("REVENUS", revenus()[0]), 1500);
  // Validated again: the row is made again, never a second one.
  Fiche(kCompte, "window SAIPARTI\n key TF0\n");
  ASSERT_EQ(revenus().size(), 1u);
  EXPECT_FLOAT_EQ(Montant("REVENUS", revenus()[0]), 1500);
  // Rate 0: the income row goes, nothing is linked.
  Fiche(kCompte, "window SAIPARTI\n set TXREMUN = 0\n key TF0\n");
  EXPECT_TRUE(revenus().empty());
  RParticip p;
  ASSERT_TRUE(LitDetention(kCompte, p));
  EXPECT_EQ(p.FICLIEN[0].Get(), "");
}

// The stored withholding shows again, so validating keeps its tax row.
TEST_F(HoldingScreens, ValidatingAPartnerAccountAgainKeepsItsWithholding) {
  SituationCouple = 0;
  AjouteDetention(Detention('1', "60004", "001", 0, 0));
  const std::string cle = kFoyerParts + "160004001";
  Fiche(cle, "window SAIPARTI\n set MONTANT = 20000\n set TXREMUN = 2\n set PL = O\n current PL\n"
             " key IFI\nwindow SAIPARTI\n set PRELIB = 51\n key TF0\n");
  ASSERT_EQ(Liees("IMPOTS", cle, "51100").size(), 1u);
  Fiche(cle, "window SAIPARTI\n key TF0\n");
  const auto impots = Liees("IMPOTS", cle, "51100");
  ASSERT_EQ(impots.size(), 1u);
  EXPECT_FLOAT_EQ(Montant("IMPOTS", impots[0]), 51);
}

// A holding's windows and what each opens on: a partner account, shares, a
// land holding and an own-use property, all stored.
struct FenetreDetention {
  const char* fenetre;
  const char* valide;  // the key that stores
  const char* sortie;  // the key that leaves without storing
  std::string cle;
};

class HoldingWindows : public HoldingScreens {
 protected:
  void SetUp() override {
    HoldingScreens::SetUp();
    SituationCouple = 0;
    FormesJuridiques();
    AjouteDetention(Detention('1', "60003", "001", 50000, 0.03f));
    RParticip parts = Detention('1', "60002", "001", 100000, 1);
    parts.NBTITRETOTAL.Set(1000);
    AjouteDetention(parts);
    HRaz("FONCIER");
    for (auto [item, texte] : {std::pair{1, kFoyerParts + "3"}, std::pair{2, std::string("03002")},
                               std::pair{3, std::string("001")}, std::pair{5, std::string("Terres")}})
      EcritTexteItemHF("FONCIER", item, texte);
    EcritReelItemHF("FONCIER", 4, 120000);
    HAjoute("FONCIER");
    HRaz("IMMOBUSA");
    for (auto [item, texte] : {std::pair{1, kFoyerParts + "3"}, std::pair{2, std::string("01002")},
                               std::pair{3, std::string("001")}, std::pair{5, std::string("Maison")}})
      EcritTexteItemHF("IMMOBUSA", item, texte);
    EcritReelItemHF("IMMOBUSA", 4, 300000);
    HAjoute("IMMOBUSA");
  }
  static std::vector<FenetreDetention> Fenetres() {
    return {{"SAIPARTI", "TF0", "ESC", kCompte},
            {"SAIPART2", "VAL", "OUT", kParts},
            {"SAIFONCI", "TF0", "ESC", kFoyerParts + "303002001"},
            {"SAIIMUSA", "TF0", "ESC", kFoyerParts + "301002001"}};
  }
  std::string Saisit(const FenetreDetention& f, const std::string& scenario) {
    ScriptedHostForTest hote(scenario);
    std::string reponse, cle = f.cle;
    if (std::string(f.fenetre) == "SAIFONCI") {
      ModifieFoncier(cle);
    } else if (std::string(f.fenetre) == "SAIIMUSA") {
      ModifieImmobilierUsage(cle);
    } else {
      SaisitFicheParticipation(cle, "", reponse);
    }
    commandes_ = hote.Commands();
    return reponse;
  }
  static std::vector<std::vector<std::vector<uint8_t>>> Stockes() {
    std::vector<std::vector<std::vector<uint8_t>>> r;
    for (const char* f : {"PARTICIP", "FONCIER", "IMMOBUSA", "IMPOTS", "REVENUS"})
      r.push_back(testing::LignesStockees(f, "CODCLEF"));
    return r;
  }
};

// A text that is no number is refused by the caption of its field before
// anything is stored; the window stays open and the household is as it was.
TEST_F(HoldingWindows, ATextThatIsNoNumberIsRefusedByName) {
  struct Cas {
    int fenetre;  // in Fenetres()
    const char* champ;
    const char* libelle;
  };
  const Cas cas[] = {
      {0, "TXREMUN", "Taux de rémunération en %"},
      {0, "MONTANT", "Valeur"},
      {1, "MONTANT3", "Valeur de la société"},
      {1, "COEFF1", "Part du capital en % (personne 1)"},
      {2, "MONTANT2", "Revenu annuel"},
      {2, "MONTANT4", "Taxe foncière annuelle"},
      {3, "MONTANT", "Valeur actuelle"},
      {3, "MONTANT3", "Taxe foncière"},
  };
  const auto fenetres = Fenetres();
  for (const Cas& c : cas) {
    for (const char* valeur : {"5%", "abc", "9e3x"}) {
      const FenetreDetention& f = fenetres[static_cast<size_t>(c.fenetre)];
      SCOPED_TRACE(std::string(f.fenetre) + " " + c.champ + " = " + valeur);
      // What the window stores when opened and left as it is.
      Saisit(f, std::string("window ") + f.fenetre + "\n key " + f.sortie + "\n");
      const auto avant = Stockes();
      Saisit(f, std::string("window ") + f.fenetre + "\n set " + c.champ + " = " + valeur + "\n current " +
                    c.champ + "\n key " + f.valide + "\nwindow " + f.fenetre + "\n key " + f.sortie + "\n");
      EXPECT_EQ(Compte("ERREUR,"), 1);
      EXPECT_EQ(Dernier("ERREUR,"), std::string("La valeur « ") + valeur + " » saisie pour « " + c.libelle +
                                        " » n'est pas un nombre.");
      EXPECT_TRUE(Stockes() == avant);
    }
  }
}

// A value the dossier's rules refuse to every reader of the record (a value,
// an income or a tax below 0) is refused as it is typed, by the caption of
// its field, with the bounds the rules give; nothing is stored.
TEST_F(HoldingWindows, AValueTheDossiersRulesRefuseIsRefusedByNameAsTyped) {
  struct Cas {
    int fenetre;  // in Fenetres()
    const char* champ;
    const char* libelle;
    const char* valeur;
  };
  const Cas cas[] = {
      {0, "MONTANT", "Valeur", "-5000"},
      {1, "MONTANT1", "Valeur détenue (personne 1)", "-50000"},
      {1, "NBTITRE2", "Nombre de titres détenus (personne 2)", "-10"},
      {2, "MONTANT", "Valeur", "-120000"},
      {2, "MONTANT2", "Revenu annuel", "-30000"},
      {2, "MONTANT4", "Taxe foncière annuelle", "-1"},
      {3, "MONTANT", "Valeur actuelle", "-300000"},
      {3, "MONTANT2", "Valeur d'acquisition", "-1"},
      {3, "MONTANT3", "Taxe foncière", "-1200"},
      {3, "MONTANT4", "Taxe d'habitation", "-1"},
  };
  const auto fenetres = Fenetres();
  for (const Cas& c : cas) {
    const FenetreDetention& f = fenetres[static_cast<size_t>(c.fenetre)];
    SCOPED_TRACE(std::string(f.fenetre) + " " + c.champ + " = " + c.valeur);
    Saisit(f, std::string("window ") + f.fenetre + "\n key " + f.sortie + "\n");
    const auto avant = Stockes();
    Saisit(f, std::string("window ") + f.fenetre + "\n set " + c.champ + " = " + c.valeur +
                  "\n key " + f.valide + "\nwindow " + f.fenetre + "\n key " + f.sortie + "\n");
    EXPECT_EQ(Compte("ERREUR,"), 1);
    EXPECT_EQ(Dernier("ERREUR,"), std::string("La valeur « ") + c.valeur + " » saisie pour « " +
                                      c.libelle + " » doit être comprise entre 0 et 1000000000000.");
    EXPECT_TRUE(Stockes() == avant);
  }
}

// What each window shows of a stored holding reads back: stored again
// unchanged, nothing is refused.
TEST_F(HoldingWindows, AHoldingSavedAgainUnchangedIsNeverRefused) {
  for (const FenetreDetention& f : Fenetres()) {
    SCOPED_TRACE(f.fenetre);
    Saisit(f, std::string("window ") + f.fenetre + "\n key " + f.valide + "\n");
    EXPECT_EQ(Compte("ERREUR,"), 0);
  }
  RParticip p;
  ASSERT_TRUE(LitDetention(kCompte, p));
  EXPECT_FLOAT_EQ(p.COEFF.Get(), 0.03f);
  ASSERT_TRUE(LitDetention(kParts, p));
  EXPECT_FLOAT_EQ(p.MONTANT3.Get(), 100000);
  ASSERT_TRUE(LitEnregistrementExact("FONCIER", "CODCLEF", kFoyerParts + "303002001"));
  EXPECT_FLOAT_EQ(ReelItemHF("FONCIER", 4), 120000);
}

TEST_F(HoldingScreens, ANewBusinessAssetIsAddedNotWrittenOverAnother) {
  SituationCouple = 0;
  AjouteDetention(Detention('1', "60102", "001", 300000, 1));
  const std::string nouvelle = kFoyerParts + "160102002";
  LitEnregistrementExact("PARTICIP", "CODCLEF", kFoyerParts + "160102001");
  Fiche(nouvelle, "window SAIPARTI\n set LIBELLE = Clientèle\n set MONTANT = 80000\n key TF0\n");
  RParticip p;
  ASSERT_TRUE(LitDetention(kFoyerParts + "160102001", p));
  EXPECT_FLOAT_EQ(p.MONTANT.Get(), 300000);
  ASSERT_TRUE(LitDetention(nouvelle, p));
  EXPECT_FLOAT_EQ(p.MONTANT.Get(), 80000);
}

// 100 000 acquired, 40 000 depreciated (net book value 60 000), worth
// 150 000: 50 000 long-term, 40 000 short-term.
TEST(BusinessBuildingGain, LongTermAllowanceAfterTheFifthYear) {
  struct Cas {
    int annees;
    float imposable;
  };
  const Cas cas[] = {{3, 50000}, {5, 50000}, {10, 25000}, {15, 0}, {30, 0}};
  for (const Cas& c : cas) {
    const PlusValueImmeuble pv = CalculePlusValueImmeuble(150000, 60000, 40000, c.annees, 0.3f);
    EXPECT_FLOAT_EQ(pv.total, 90000) << c.annees;
    EXPECT_FLOAT_EQ(pv.courtTerme, 40000);
    EXPECT_FLOAT_EQ(pv.longTerme, 50000);
    EXPECT_FLOAT_EQ(pv.longTermeImposable, c.imposable) << c.annees;
  }
}

TEST_F(HoldingScreens, TheGainWindowShowsEachBuildingAndTheTotals) {
  DateSimulation = "20250101";
  RParticip a = Detention('1', "60002", "001", 100000, 1);
  AjouteDetention(a);
  Fiche(kParts, "window SAIPART2\n set COL1,1 = Atelier\n set COL2,1 = 20150101\n set COL3,1 = 100000\n"
                " set COL5,1 = 40000\n set VALNETTECPT,1 = 60000\n set COL6,1 = 150000\n key DPL\n"
                "window SAIPART21\n key TF0\nwindow SAIPART2\n key OUT\n");
  // Ten years held; short-term tax (9.2 % + 30 % + 0.5 %) x 40 000 = 15 880,
  // long-term (12.8 % + 10.6 % + 0.5 % + 7.5 %) x 25 000 = 7 850: a long-term
  // gain of 2025 is an income of assets, whose CSG rose to 10.6 %.
  EXPECT_EQ(Compte(R"(TABLE,AJOUTE,TABLE1=Atelier\t90000\t40000\t50000\t25000\t15880\t7850\t23730)"), 1);
  EXPECT_EQ(Dernier("AFFICHE,tot_7="), "23730");
}

TEST_F(HoldingScreens, ATwentySixthBuildingIsRefused) {
  TravailParticipation t;
  for (int i = 0; i < kNbBiensImmobiliersEntreprise; ++i)
    t.biens.CodClef[i].Set(kFoyerParts + "103100" + std::to_string(101 + i).substr(1));
  ScriptedHostForTest hote("");
  EnvoieCommandeWD("OUVRE,saipart2");
  for (const char* reponse : {"AIM", "AFO"}) EXPECT_TRUE(GereOngletImmobilier(t, kParts, reponse));
  commandes_ = hote.Commands();
  EXPECT_EQ(Compte("ERREUR,Le logiciel ne peut gérer plus de 25 biens immobiliers inscrits au bilan"), 2);
  EXPECT_EQ(Compte("OUVRE,LSTFONCI"), 0);
  EXPECT_EQ(Nombre("PRODUITS"), 0);
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

class LandHoldingScreens : public testing::HoldingsTest {
 protected:
  void SetUp() override {
    HoldingsTest::SetUp();
    EnregistreListeEmpruntsBiens();
  }
  void TearDown() override {
    ListeEmpruntsBien = nullptr;
    HoldingsTest::TearDown();
  }
  static void AjouteFoncier(const std::string& cle, const std::string& libelle, float valeur,
                            const std::string& date = "") {
    HRaz("FONCIER");
    EcritTexteItemHF("FONCIER", 1, cle.substr(0, 9));
    EcritTexteItemHF("FONCIER", 2, cle.substr(9, 5));
    EcritTexteItemHF("FONCIER", 3, cle.substr(14, 3));
    EcritReelItemHF("FONCIER", 4, valeur);
    EcritTexteItemHF("FONCIER", 5, libelle);
    EcritTexteItemHF("FONCIER", 9, date);
    HAjoute("FONCIER");
  }
};

TEST_F(LandHoldingScreens, ANewProfessionalHoldingFromAnEmptyList) {
  ScriptedHostForTest hote(
      "window LSTFONCI\n key RET\nwindow LSTFONCI\n key INS\n"
      "window SAIFONCI\n set LIBELLE = Parking, depot\n set MONTANT = 90000\n set MONTANT2 = 3000\n"
      " set MONTANT4 = 700\n key TF0\n");
  std::string cle;
  ChoisitFoncierUsagePro(kFoyerParts + "1", cle);
  ASSERT_EQ(cle.size(), 17u);
  EXPECT_EQ(cle.substr(9, 5), "03100");
  ASSERT_TRUE(LitEnregistrementExact("FONCIER", "CODCLEF", cle));
  EXPECT_EQ(TexteItemHF("FONCIER", 5), "Parking, depot");
  EXPECT_EQ(Liees("REVENUS", cle, "40004").size(), 1u);
  const auto impots = Liees("IMPOTS", cle, "51003");
  ASSERT_EQ(impots.size(), 1u);
  EXPECT_FLOAT_EQ(Montant("IMPOTS", impots[0]), 700);
  EXPECT_EQ(Nombre("RFONCIER"), 1);
}

TEST_F(LandHoldingScreens, StoringKeepsTheIncomeAndTaxRowsInStep) {
  std::string cle = kFoyerParts + "303002001";
  AjouteFoncier(cle, "Terres", 120000);
  struct Cas {
    const char* revenu;
    const char* taxe;
    size_t revenus, impots;
  };
  const Cas cas[] = {{"2400", "0", 1, 0}, {"0", "350", 0, 1}, {"1000", "350", 1, 1}, {"0", "0", 0, 0}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.revenu) + " " + c.taxe);
    ScriptedHostForTest hote(std::string("window SAIFONCI\n set MONTANT2 = ") + c.revenu + "\n set MONTANT4 = " +
                             c.taxe + "\n key TF0\n");
    ModifieFoncier(cle);
    EXPECT_EQ(Liees("REVENUS", cle, "40004").size(), c.revenus);
    EXPECT_EQ(Liees("IMPOTS", cle, "51003").size(), c.impots);
  }
  EXPECT_EQ(Nombre("FONCIER"), 1);
  EXPECT_EQ(Nombre("RFONCIER"), 1);
}

// "TF5" stores the holding, runs its loans list and stores the loan flag
// the list leaves, whatever the window showed.
TEST_F(LandHoldingScreens, TheLoansKeyStoresTheHoldingThenItsLoanFlag) {
  struct Cas {
    bool pret;
    const char* affiche;
    const char* drapeau;
    const char* lien;
  };
  const Cas cas[] = {{true, "N", "O", "EMPRUNTS"}, {false, "O", "N", ""}};
  std::string cle = kFoyerParts + "103100001";
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.drapeau);
    SupprimeParPrefixe("FONCIER", "CODCLEF", kFoyerParts);
    SupprimeParPrefixe("EMPRUNTS", "CODCLEF", kFoyerParts);
    AjouteFoncier(cle, "Entrepôt", 0, "20180601");
    if (c.pret) AjoutePret('1', "54001", "001", "FONCIER", cle);
    ReinitialiseEmpruntsDefaut();
    ScriptedHostForTest hote(std::string("window SAIFONCI\n set LIBELLE = Entrepot nord\n set EMPRUNT = ") +
                             c.affiche + "\n key TF5\nwindow LSTEMPR1\n key ESC\nwindow SAIFONCI\n key ESC\n");
    std::string reponse;
    SaisitFoncier(cle, "UPD", reponse);
    const auto commandes = hote.Commands();
    const auto dernier = std::find_if(commandes.rbegin(), commandes.rend(), [](const std::string& t) {
      return t.rfind("AFFICHE,EMPRUNT=", 0) == 0;
    });
    ASSERT_NE(dernier, commandes.rend());
    EXPECT_EQ(*dernier, std::string("AFFICHE,EMPRUNT=") + c.drapeau);
    // A loan made from the list takes the stored holding's label and date.
    EXPECT_EQ(LibelleEmpruntDefaut, "Entrepot nord");
    EXPECT_EQ(DateEmpruntDefaut, "20180601");
    EXPECT_EQ(FichierEmpruntDefaut, "FONCIER");
    ASSERT_TRUE(LitEnregistrementExact("FONCIER", "CODCLEF", cle));
    EXPECT_EQ(TexteItemHF("FONCIER", 5), "Entrepot nord");
    EXPECT_EQ(TexteItemHF("FONCIER", 19), c.drapeau);
    EXPECT_EQ(FichierLienFoncier(kLienFoncierEmprunt), c.lien);
    EXPECT_EQ(Nombre("EMPRUNTS"), c.pret ? 1 : 0);
  }
  ReinitialiseEmpruntsDefaut();
}

// Without the real-estate entry there is no list to open: the holding is
// stored, and its loan flag is left as the screen gave it.
TEST_F(LandHoldingScreens, WithoutTheLoansListTheLoansKeyLeavesTheFlag) {
  ListeEmpruntsBien = nullptr;
  std::string cle = kFoyerParts + "103100001";
  SupprimeParPrefixe("FONCIER", "CODCLEF", kFoyerParts);
  SupprimeParPrefixe("EMPRUNTS", "CODCLEF", kFoyerParts);
  AjouteFoncier(cle, "Entrepôt", 0, "20180601");
  ScriptedHostForTest hote(
      "window SAIFONCI\n set LIBELLE = Entrepot nord\n set EMPRUNT = O\n key TF5\n"
      "window SAIFONCI\n key ESC\n");
  std::string reponse;
  SaisitFoncier(cle, "UPD", reponse);
  const auto commandes = hote.Commands();
  EXPECT_EQ(std::count_if(commandes.begin(), commandes.end(),
                          [](const std::string& t) { return t.rfind("OUVRE,LSTEMPR1", 0) == 0; }),
            0);
  ASSERT_TRUE(LitEnregistrementExact("FONCIER", "CODCLEF", cle));
  EXPECT_EQ(TexteItemHF("FONCIER", 5), "Entrepot nord");
  EXPECT_EQ(TexteItemHF("FONCIER", 19), "O");
}

TEST_F(LandHoldingScreens, TheRubricDecidesTheOptionalLines) {
  struct Cas {
    const char* rubrique;
    const char* taxe;
    const char* question;
  };
  const Cas cas[] = {{"03001", "+", ""},
                     {"03002", "+", "Bien donné à bail à long terme ?"},
                     {"03003", "+", "Exploitation pour plus de 30 ans ?"},
                     {"03004", "I", "Exploitation pour plus de 30 ans ?"},
                     {"03006", "I", "Bien donné à bail à long terme ?"},
                     {"03100", "+", ""}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.rubrique);
    std::string cle = kFoyerParts + "1" + c.rubrique + "001";
    ScriptedHostForTest hote("window SAIFONCI\n key ESC\n");
    std::string reponse;
    SaisitFoncier(cle, "UPD", reponse);
    EXPECT_EQ(reponse, "ESC");
    const auto commandes = hote.Commands();
    const auto a = [&](const std::string& t) { return std::count(commandes.begin(), commandes.end(), t); };
    EXPECT_EQ(a(std::string("ECRAN,SELECTION,") + c.taxe + ",MONTANT4"), 1);
    EXPECT_EQ(a(std::string("AFFICHE,LIBELLE2=") + c.question), 1);
  }
  EXPECT_EQ(Nombre("FONCIER"), 0);
  EXPECT_EQ(Nombre("RFONCIER"), 0);
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// The real-estate entry as a recording stand-in: the property it hands back
// and how often the list was refreshed.
int gRafraichissements = 0;
void ActualiseEnregistre(RBiensImmobiliersEntreprise&) { ++gRafraichissements; }
void ChoisitLocal(const std::string&, std::string& cle) { cle = kFoyerParts + "101003001"; }

class BusinessRealEstateTab : public testing::HoldingsTest {
 protected:
  void SetUp() override {
    HoldingsTest::SetUp();
    gRafraichissements = 0;
    ImmobilierEntreprise.Actualise = ActualiseEnregistre;
    ImmobilierEntreprise.ChoisitUsagePro = ChoisitLocal;
  }
  void TearDown() override {
    ImmobilierEntreprise = {};
    HoldingsTest::TearDown();
  }
};

// An added property lands in the first free entry and the list is stored at
// once for the client, so that leaving the holding keeps it.
TEST_F(BusinessRealEstateTab, AnAddedPropertyIsStoredAtOnce) {
  SituationCouple = 0;
  AjouteDetention(Detention('1', "60002", "001", 100000, 1));
  ScriptedHostForTest hote("window SAIPART2\n key AIM\nwindow SAIPART2\n key OUT\n");
  std::string reponse;
  SaisitFicheParticipation(kFoyerParts + "160002001", "", reponse);
  EXPECT_EQ(reponse, "ESC");
  EXPECT_EQ(gRafraichissements, 2);  // at the opening, after the addition
  ASSERT_TRUE(LitEnregistrementExact("PRODUITS", "CLEFPROD", "KELPWO_101000042" + kFoyerParts + "1001"));
  RBiensImmobiliersEntreprise liste;
  std::memcpy(&liste, TamponHF("PRODUITS"), sizeof liste);
  EXPECT_EQ(liste.CodClef[0].Get(), kFoyerParts + "101003001");
  EXPECT_EQ(liste.CodClef[1].Get(), "");
}

TEST_F(BusinessRealEstateTab, TheLandListShowsAtMostAHundredHoldings) {
  for (int i = 1; i <= 101; ++i) {
    HRaz("FONCIER");
    EcritTexteItemHF("FONCIER", 1, kFoyerParts + "1");
    EcritTexteItemHF("FONCIER", 2, "03100");
    EcritTexteItemHF("FONCIER", 3, FormateEntier(i, 3));
    EcritReelItemHF("FONCIER", 4, 1000.0f * i);
    HAjoute("FONCIER");
  }
  ScriptedHostForTest hote("window LSTFONCI\n key ESC\n");
  std::string cle = "?";
  ChoisitFoncierUsagePro(kFoyerParts + "1", cle);
  EXPECT_EQ(cle, "");
  const auto commandes = hote.Commands();
  EXPECT_EQ(std::count(commandes.begin(), commandes.end(),
                       "ERREUR,Le dossier compte plus de 100 biens fonciers : les suivants ne sont pas listés."),
            1);
  EXPECT_EQ(std::count_if(commandes.begin(), commandes.end(),
                          [](const std::string& c) { return c.rfind("TABLE,AJOUTE,TABLEVISION=", 0) == 0; }),
            100);
}

}  // namespace
}  // namespace velmora
