#include "simulations/wealth_review/succession_chapters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calc/record_access.h"
#include "common/scripted_host_support.h"
#include "foundation/database/print_rows.h"
#include "foundation/text/wording.h"
#include "foundation/settings/rates.h"
#include "foundation/text/conversions.h"
#include "simulations/succession/business_figures.h"
#include "simulations/succession/succession_driver_fixture.h"
#include "simulations/wealth_review/chapter_rows_support.h"

namespace velmora {
namespace {

using namespace testing;

void NommeHeritier(const std::string& cle, const std::string& prenom, const std::string& nom) {
  ASSERT_TRUE(LitEnregistrementExact("SUCCRESE", "CODSUCC", cle));
  EcritTexteItemHF("SUCCRESE", 5, prenom);
  EcritTexteItemHF("SUCCRESE", 4, nom);
  HModifie("SUCCRESE");
}

void ModifieHeritier(const std::string& cle, int item, const std::string& texte) {
  ASSERT_TRUE(LitEnregistrementExact("SUCCRESE", "CODSUCC", cle));
  EcritTexteItemHF("SUCCRESE", item, texte);
  HModifie("SUCCRESE");
}

void FixeDrapeaux(const std::string& code, int item, const std::string& drapeaux) {
  ASSERT_TRUE(LitEnregistrementExact("CLIPART", "CODCLI", code));
  EcritTexteItemHF("CLIPART", item, drapeaux);
  HModifie("CLIPART");
}

std::vector<std::string> Cellules(const std::string& ligne) {
  std::vector<std::string> cellules;
  std::string::size_type debut = ligne.rfind('|') + 1;
  for (;;) {
    const std::string::size_type virgule = ligne.find(',', debut);
    cellules.push_back(ligne.substr(debut, virgule == std::string::npos ? std::string::npos : virgule - debut));
    if (virgule == std::string::npos) return cellules;
    debut = virgule + 1;
  }
}

// H1: a couple married under community with two children; his securities
// 100 000, their residence 400 000 and savings 200 000 held jointly.
class SuccessionChapters : public FoyerTest {
 protected:
  void SetUp() override {
    FoyerTest::SetUp();
    NommeHeritier(aine, "Lucas", "MARTIN");
    NommeHeritier(cadet, "Emma", "MARTIN");
    NommeHeritier(epouse, "Claire", "MARTIN");
    NommeHeritier(kConjoint + "1001", "Lucas", "MARTIN");
    NommeHeritier(kConjoint + "1002", "Emma", "MARTIN");
    NommeHeritier(kConjoint + "4001", "Paul", "MARTIN");
    FixeDrapeaux(kDefunt, 22, "OOOOOOO");
    FixeDrapeaux(kConjoint, 25, "OOOO");
  }

  // The husband's contract of 400 000 (300 000 of premiums after seventy)
  // naming both children half each, subscribed on the date.
  void AjouteContrat(const std::string& souscription) {
    AjouteActif("PRIMEUNI", kDefunt + "07001001", 400000, "", [&](const char* f) {
      EcritTexteItemHF(f, 5, "Contrat, Avenir");
      EcritTexteItemHF(f, 9, souscription);
      EcritReelItemHF(f, 14, 300000);
      EcritTexteItemHF(f, 22, "O");
    });
    AjouteDesignation(kDefunt + "07001001", aine, 0.5f);
    AjouteDesignation(kDefunt + "07001001", cadet, 0.5f);
  }
};

// 360 000 less 1 500 of funeral expenses: reserve 239 000 and quota
// 119 500 of 358 500; each child 134 437.5 taxed 5 081.85 (owed 5 082)
// after his 100 000 allowance; the wife's quarter, 89 625, free.
TEST_F(SuccessionChapters, HusbandDyingFirst) {
  PrepareImpSucc(kDefunt, 1);
  const std::vector<std::string> attendu = {
      "IWACTPAS|00001|00001|Immobilier d'usage,160000,0,0,",
      "IWACTPAS|00002|00001|Immobilier de rapport,0,0,0,",
      "IWACTPAS|00003|00001|Foncier,0,0,0,",
      "IWACTPAS|00004|00001|Valeurs mobilières,100000,0,0,",
      "IWACTPAS|00005|00001|Liquidités,100000,0,0,",
      "IWACTPAS|00006|00001|Biens divers,0,0,0,",
      "IWACTPAS|00007|00001|Assurances-vie/capitalisation,0,0,0,",
      "IWACTPAS|00008|00001|Participations entreprises,0,0,0,",
      "IWACTPAS|00009|00001|Emprunts,0,0,0,",
      "IWACTPAS|00010|00001|Dettes,0,0,0,",
      "IWACTPAS|00011|00001|Impôts,0,0,0,",
      "IWACTPAS|00012|00001|Meubles meublants,0,0,0,",
      "IWACTPAS|00013|00001|Divers,0,0,0,",
      "IWACTPAS|00014|00001|Reprises & récompenses,0,0,0,",
      "IWACTPAS|00015|00001|Ass Vie taxable (non dénouée),0,0,0,",
      "IWACTPAS|00016|00001|Frais funéraires,0,0,1500,",
      "IWDETDROIT|00001|00001|AB00000111001,Lucas MARTIN,10001,20000301,24,,,,",
      "IWDETDROIT|00001|00200|134438,0,0,0,100000,5082,0,0,134438,0,",
      "IWDETDROIT|00002|00001|AB00000111002,Emma MARTIN,10001,20100301,14,,,,",
      "IWDETDROIT|00002|00200|134438,0,0,0,100000,5082,0,0,134438,0,",
      "IWDETDROIT|00003|00001|AB00000114001,Claire MARTIN,13001,19770601,47,,,,",
      "IWDETDROIT|00003|00200|89625,0,0,0,89625,0,0,0,89625,0,",
      "IWDRDON1|||0",
      "IWFISCSUCC|00001||0,0,10164",
      "IWFISCSUCC|00002||0,0",
      "IWNBENFANT|00001||2",
      "IWNBSUCC|||3",
      "IWNUMCLI|||AB0000011,",
      "IWPATDON|00001|00001|0",
      "IWQUODISP|00001|00001|119500",
      "IWRESERVE|00001|00001|239000",
      "IWSUCCESS|00001||10001,Lucas MARTIN,,",
      "IWSUCCESS|00002||10001,Emma MARTIN,,",
      "IWSUCCESS|00003||13001,Claire MARTIN,,",
      "IWSUCDROIT|00001|00001|AB00000111001,Lucas MARTIN,134438,5082,",
      "IWSUCDROIT|00002|00001|AB00000111002,Emma MARTIN,134438,5082,",
      "IWSUCDROIT|00003|00001|AB00000114001,Claire MARTIN,89625,0,",
      "IWTOTPAT|00001|00001|358500",
      "IWTYPIMP|||IMPSUCC,1,O,O,O,O,O,O,O",
  };
  EXPECT_EQ(LignesTravail("IMPSUCC"), attendu);
  EXPECT_FALSE(CalculSecondDeces);
}

// The husband's death first (each child 134 437.5 / 5 082, the wife
// 89 625), then hers: 260 000 with what she received, less her funeral
// expenses, 348 125; each child 174 062.5 / 13 007.
TEST_F(SuccessionChapters, WifeDyingSecond) {
  PrepareImpSucc(kConjoint, 1);  // her own first death, kept beside
  PrepareImpSucc2(kConjoint, 1);
  EXPECT_FALSE(CalculSecondDeces);
  const std::vector<std::string> lignes = LignesTravail("IMPSUCC2");
  const std::vector<std::string> attendu = {
      "IWACTPAS|00001|00001|Immobilier d'usage,160000,0,0,",
      "IWACTPAS|00005|00001|Liquidités,100000,0,0,",
      "IWACTPAS|00016|00001|Transmission 1 ère succession,89625,0,0,",
      "IWACTPAS|00017|00001|Frais funéraires,0,0,1500,",
      "IWNBENFANT|00001||2",
      "IWNBSUCC|||2",
      "IWNUMCLI|||AB0000012,",
      "IWPATDON|00001|00001|0",
      "IWQUODISP|00001|00001|116042",
      "IWRECASUC1|00001|00001|AB00000111001,Lucas MARTIN,134438,5082,",
      "IWRECASUC1|00002|00001|AB00000111002,Emma MARTIN,134438,5082,",
      "IWRECASUC1|00003|00001|AB00000114001,Claire MARTIN,89625,0,",
      "IWRECASUC2|00001|00001|AB00000121001,Lucas MARTIN,174063,13007,",
      "IWRECASUC2|00002|00001|AB00000121002,Emma MARTIN,174063,13007,",
      "IWRESERVE|00001|00001|232083",
      "IWSUCCESS|00001||10001,Lucas MARTIN,,",
      "IWSUCCESS|00002||10001,Emma MARTIN,,",
      "IWSUCDROIT|00001|00001|AB00000121001,Lucas MARTIN,174063,13007,",
      "IWSUCDROIT|00002|00001|AB00000121002,Emma MARTIN,174063,13007,",
      "IWTOTPAT|00001|00001|348125",
      "IWTYPIMP|||IMPSUCC2,1,O,O,O,O",
  };
  std::vector<std::string> vues;
  for (const std::string& l : lignes)
    if (l.rfind("IWACTPAS|", 0) != 0 || l.find(",0,0,0,") == std::string::npos) vues.push_back(l);
  EXPECT_EQ(vues, attendu);
  // No sole-proprietor summary, no gift to the spouse, no duties detail.
  for (const char* code : {"IWFISCSUCC", "IWDONDERVI", "IWDETDROIT", "IWDRDON2"})
    EXPECT_TRUE(LignesCode(lignes, code).empty()) << code;
}

// H3: each child's levy 20 % of (200 000 − 152 500).
TEST_F(SuccessionChapters, ContractBeforeSeventyBearsTheLevy) {
  AjouteContrat("20100101");
  PrepareImpSucc(kDefunt, 1);
  const std::vector<std::string> lignes = LignesTravail("IMPSUCC");
  EXPECT_EQ(LignesCode(lignes, "IWBENEFIPU"),
            (std::vector<std::string>{
                "IWBENEFIPU|00001||AB000001107001001,Lucas MARTIN,Contrat Avenir,400000,200000,FIXE,",
                "IWBENEFIPU|00002||AB000001107001001,Emma MARTIN,Contrat Avenir,400000,200000,FIXE,"}));
  EXPECT_EQ(LignesCode(lignes, "IWFISCSUCC"),
            (std::vector<std::string>{"IWFISCSUCC|00001||0,0,10164", "IWFISCSUCC|00002||0,0",
                                      "IWFISCSUCC|00007||19000"}));
}

// Premiums after seventy count from 21 November 1991; from 13 October 1998
// a contract subscribed before seventy bears the levy.
TEST_F(SuccessionChapters, ContractRuleBySubscriptionDateAndAge) {
  struct Cas {
    const char* naissance;
    const char* souscription;
    const char* fin;
  };
  const Cas cas[] = {
      {"19190601", "19911120", "NON,"},
      {"19190601", "19911121", "OUI,150000,"},
      {"19750601", "19981013", "FIXE,"},
      {"19750601", "19981012", "NON,"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.souscription);
    FixeNaissanceDefunt(c.naissance);
    if (LitEnregistrementExact("PRIMEUNI", "CODCLEF", kDefunt + "07001001")) {
      EcritTexteItemHF("PRIMEUNI", 9, c.souscription);
      HModifie("PRIMEUNI");
    } else {
      AjouteContrat(c.souscription);
    }
    for (const std::string& cle : ClesTravaux("IMPSUCC")) SupprimeLignesInterfa(cle);
    PrepareImpSucc(kDefunt, 1);
    const std::vector<std::string> lignes = LignesCode(LignesTravail("IMPSUCC"), "IWBENEFIPU");
    ASSERT_EQ(lignes.size(), 2u);
    EXPECT_EQ(lignes[0], "IWBENEFIPU|00001||AB000001107001001,Lucas MARTIN,Contrat Avenir,400000,200000," +
                             std::string(c.fin));
  }
}

// The elder child died before his father; his two children represent him.
// The wife received two gifts (and one of a category ending 999), the
// younger child a legacy.
TEST_F(SuccessionChapters, RepresentationGiftsAndLegacy) {
  ModifieHeritier(aine, 7, "O");
  ModifieHeritier(aine, 9, "20200115");
  ModifieHeritier(aine, 12, "1");
  ASSERT_TRUE(LitEnregistrementExact("SUCCRESE", "CODSUCC", aine));
  SetItemInt16("SUCCRESE", 14, 2);
  HModifie("SUCCRESE");
  for (const char* numero : {"003", "004"}) {
    const std::string petit = AjouteHeritier(
        {.classe = "1", .numero = numero, .lien = "10010", .predecede = aine, .naissance = "20200101"});
    NommeHeritier(petit, numero == std::string("003") ? "Léa" : "Hugo", "MARTIN");
  }
  AjouteDon(epouse, "001", "20150601", "21001", {0, 0, 50000});
  AjouteDon(epouse, "002", "20160601", "21001", {0, 0, 20000});
  AjouteDon(epouse, "003", "20160601", "21999", {0, 0, 20000});
  AjouteDon(cadet, "001", "", "26001", {0, 0, 30000});
  PrepareImpSucc(kDefunt, 1);
  const std::vector<std::string> lignes = LignesTravail("IMPSUCC");
  EXPECT_EQ(LignesCode(lignes, "IWSUCCESS"),
            (std::vector<std::string>{
                "IWSUCCESS|00001||10001,Lucas MARTIN,décédé le 15-01-2020,,",
                "IWSUCCESS|00002||10001,Emma MARTIN,,",
                "IWSUCCESS|00003||10010,Léa MARTIN,représentant de Lucas MARTIN,,",
                "IWSUCCESS|00004||10010,Hugo MARTIN,représentant de Lucas MARTIN,,",
                "IWSUCCESS|00005||13001,Claire MARTIN,,"}));
  // A predeceased heir's age is the one he died at (born 01/03/2000, died 15/01/2020).
  const std::vector<std::string> identites = LignesCode(lignes, "IWDETDROIT");
  ASSERT_FALSE(identites.empty());
  EXPECT_EQ(identites[0].substr(0, identites[0].find(",1,") + 2),
            "IWDETDROIT|00001|00001|AB00000111001,Lucas MARTIN (DCD),10001,20000301,19,,15-01-2020,1");
  // A represented heir is taxed through his representatives.
  EXPECT_EQ(LignesCode(lignes, "IWSUCDROIT")[0], "IWSUCDROIT|00001|00001|AB00000111001,Lucas MARTIN (DCD),0,0,");
  EXPECT_EQ(LignesCode(lignes, "IWDONATION"),
            (std::vector<std::string>{
                "IWDONATION|00002|00100|AB00000111002,Emma MARTIN,26001,,0,0,30000,0,0,0,30000,",
                "IWDONATION|00005|00001|AB00000114001,Claire MARTIN,21999,01-06-2016,0,0,20000,0,0,0,20000,,,,"}));
  EXPECT_EQ(LignesCode(lignes, "IWDONDERVI"),
            (std::vector<std::string>{"IWDONDERVI|||,,50000,50000,,,20000,20000,"}));
  std::vector<std::string> epouseDetail;
  for (const std::string& l : LignesCode(lignes, "IWDETDROIT"))
    if (l.rfind("IWDETDROIT|00005|", 0) == 0) epouseDetail.push_back(l.substr(0, l.find('|', 17) + 1));
  EXPECT_EQ(epouseDetail, (std::vector<std::string>{"IWDETDROIT|00005|00001|", "IWDETDROIT|00005|00101|",
                                                    "IWDETDROIT|00005|00102|", "IWDETDROIT|00005|00199|",
                                                    "IWDETDROIT|00005|00200|"}));
  EXPECT_EQ(LignesCode(lignes, "IWDETDROIT")[1], "IWDETDROIT|00001|00200|0,0,0,0,0,0,0,0,0,0,");
  // His page says when he died as a date, the living heirs' none.
  const std::vector<std::string> detail = LignesCode(lignes, "IWDETDROIT");
  EXPECT_EQ(Cellules(detail[0])[6], "15-01-2020");
  EXPECT_EQ(Cellules(detail[2])[6], "");
}

// A comma in a name would shift every later cell of the row.
TEST_F(SuccessionChapters, ACommaInANameKeepsTheCells) {
  NommeHeritier(aine, "", "DUPONT, Jean");
  PrepareImpSucc(kDefunt, 1);
  const std::vector<std::string> lignes = LignesTravail("IMPSUCC");
  const std::vector<std::string> detail = LignesCode(lignes, "IWDETDROIT");
  ASSERT_EQ(detail.size(), 6u);
  const std::vector<std::string> identite = Cellules(detail[0]);
  ASSERT_EQ(identite.size(), 9u);
  EXPECT_EQ(identite[1], "DUPONT Jean");
  EXPECT_EQ(identite[2], "10001");
  EXPECT_EQ(Cellules(detail[1]).size(), 11u);  // ten cells, each closed by a comma
  EXPECT_EQ(LignesCode(lignes, "IWSUCCESS")[0], "IWSUCCESS|00001||10001, DUPONT Jean,,");
  EXPECT_EQ(LignesCode(lignes, "IWSUCDROIT")[0], "IWSUCDROIT|00001|00001|AB00000111001,DUPONT Jean,134438,5082,");
}

TEST_F(SuccessionChapters, NothingIsWrittenWithoutAStudyToPrint) {
  struct Cas {
    const char* nom;
    const char* drapeaux;
    int exemplaires;
    bool sansDossier;
  };
  const Cas cas[] = {
      {"no flag ticked", "NNN", 1, false},
      {"no copy", "OOO", 0, false},
      {"no CLIPART", "OOO", 1, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    FixeDrapeaux(kDefunt, 22, c.drapeaux);
    FixeDrapeaux(kConjoint, 25, c.drapeaux);
    if (c.sansDossier) {
      for (const std::string& code : {kDefunt, kConjoint}) {
        ASSERT_TRUE(LitEnregistrementExact("CLIPART", "CODCLI", code));
        HSupprime("CLIPART");
      }
    }
    PrepareImpSucc(kDefunt, c.exemplaires);
    PrepareImpSucc2(kConjoint, c.exemplaires);
    EXPECT_TRUE(ClesTravaux("IMPSUCC").empty());
    EXPECT_TRUE(ClesTravaux("IMPSUCC2").empty());
  }
}

// A failed computation would leave the figures of an earlier one.
TEST_F(SuccessionChapters, AFailedComputationWritesNothing) {
  ASSERT_TRUE(LitEnregistrementExact("SUCCRESE", "CODSUCC", kConjoint + "1002"));
  EcritTexteItemHF("SUCCRESE", 8, "10999");  // an unknown kinship
  HModifie("SUCCRESE");
  ModifieHeritier(cadet, 8, "10999");
  ScriptedHostForTest hote("window MESSERR\n key ESC\nwindow MESSERR\n key ESC\n");
  PrepareImpSucc(kDefunt, 1);
  PrepareImpSucc2(kConjoint, 1);
  EXPECT_TRUE(ClesTravaux("IMPSUCC").empty());
  EXPECT_TRUE(ClesTravaux("IMPSUCC2").empty());
  EXPECT_FALSE(CalculSecondDeces);
}

// A child who renounces, entered by hand with a share: named in the wife's
// second-death heirs, but with no taxable share.
TEST_F(SuccessionChapters, RenouncingHeirAtTheSecondDeath) {
  const std::string renoncant = kConjoint + "1002";
  ModifieHeritier(renoncant, 49, "O");
  ModifieHeritier(renoncant, 41, "N");
  ASSERT_TRUE(LitEnregistrementExact("SUCCRESE", "CODSUCC", renoncant));
  EcritReelItemHF("SUCCRESE", 15, 50000);
  HModifie("SUCCRESE");
  PrepareImpSucc2(kConjoint, 1);
  const std::vector<std::string> lignes = LignesTravail("IMPSUCC2");
  EXPECT_EQ(LignesCode(lignes, "IWSUCCESS"),
            (std::vector<std::string>{"IWSUCCESS|00001||10001,Lucas MARTIN,,",
                                      "IWSUCCESS|00002||10001,Emma MARTIN,renonçant à la succession,,"}));
  // 348 125 less 100 000 on the direct-line scale: 47 819.35.
  const std::vector<std::string> droits = {"IWSUCDROIT|00001|00001|AB00000121001,Lucas MARTIN,348125,47819,"};
  EXPECT_EQ(LignesCode(lignes, "IWSUCDROIT"), droits);
  EXPECT_EQ(LignesCode(lignes, "IWRECASUC2"),
            (std::vector<std::string>{"IWRECASUC2|00001|00001|AB00000121001,Lucas MARTIN,348125,47819,"}));
}

// The regime gives the survivor the whole community: the wife is no heir,
// her designation is shown as a capital to share.
TEST_F(SuccessionChapters, WholeCommunityToTheSurvivor) {
  ModifieClient(kDefunt, 23, "30002");
  ModifieClient(kDefunt, 41, "O");
  AjouteActif("PRIMEUNI", kMenage + "07001001", 100000, "", [](const char* f) {
    EcritTexteItemHF(f, 5, "Contrat joint");
    EcritTexteItemHF(f, 9, "20100101");
    EcritReelItemHF(f, 14, 0);
    EcritTexteItemHF(f, 22, "O");
  });
  AjouteDesignation(kMenage + "07001001", epouse, 1.0f);
  AjouteDon(epouse, "001", "20150601", "21001", {0, 0, 50000});
  ScriptedHostForTest hote("");
  PrepareImpSucc(kDefunt, 1);
  const std::vector<std::string> lignes = LignesTravail("IMPSUCC");
  EXPECT_EQ(LignesCode(lignes, "IWBENEFIPU"),
            (std::vector<std::string>{"IWBENEFIPU|00001||AB000001307001001,Assurance-vie à partager,"
                                      "Contrat joint,100000,100000,FIXE,"}));
  EXPECT_EQ(LignesCode(lignes, "IWNBSUCC"), (std::vector<std::string>{"IWNBSUCC|||2"}));
  for (const std::string& l : lignes) EXPECT_EQ(l.find("Claire"), std::string::npos) << l;
  EXPECT_TRUE(LignesCode(lignes, "IWDONDERVI").empty());
  // 620 000 shared by the two children: 210 000 taxed each, 40 194.35.
  EXPECT_EQ(LignesCode(lignes, "IWSUCDROIT")[0], "IWSUCDROIT|00001|00001|AB00000111001,Lucas MARTIN,309250,40044,");
  // One wait window, closed at the end.
  const std::vector<std::string> commandes = hote.Commands();
  EXPECT_EQ(std::count(commandes.begin(), commandes.end(), "OUVRE,ATTENTE3.WDW"), 1);
  EXPECT_EQ(commandes.back(), "FERME");
}

// Premiums after seventy of 40 000 for the two children, 15 250 of
// allowance each; the household's business holdings.
TEST_F(SuccessionChapters, ExemptionsAndHoldings) {
  FixeNaissanceDefunt("19300101");
  AjouteActif("PRIMEUNI", kDefunt + "07001001", 40000, "", [](const char* f) {
    EcritTexteItemHF(f, 5, "Contrat");
    EcritTexteItemHF(f, 9, "20050101");  // at 75
    EcritReelItemHF(f, 14, 40000);
    EcritTexteItemHF(f, 22, "O");
  });
  AjouteDesignation(kDefunt + "07001001", aine, 0.5f);
  AjouteDesignation(kDefunt + "07001001", cadet, 0.5f);
  auto participation = [](const std::string& cle, const char* nom, float hommeCle, const char* suite,
                          const char* rubrique, const char* regime, float gain) {
    AjouteActif("PARTICIP", cle, 0, "", [=](const char* f) {
      EcritTexteItemHF(f, 82, nom);
      EcritReelItemHF(f, 36, hommeCle);
      EcritTexteItemHF(f, 32, suite);
      EcritTexteItemHF(f, 74, rubrique);
      EcritTexteItemHF(f, 38, regime);
      EcritReelItemHF(f, 6, gain);
    });
  };
  participation(kDefunt + "60002001", "Garage, Martin", 10000, "", "01007", "", 0);
  participation(kDefunt + "60002002", "Atelier", 5000, "", "01007", "2", 1000);
  participation(kConjoint + "60002001", "Boutique", 0, "O", "01006", "", 0);
  participation(kConjoint + "60002002", "SARL", 0, "O", "01007", "", 0);
  PrepareImpSucc(kDefunt, 1);
  const std::vector<std::string> lignes = LignesTravail("IMPSUCC");
  EXPECT_EQ(LignesCode(lignes, "IWEXONER"),
            (std::vector<std::string>{"IWEXONER|00001|00001|Actif net successoral,358500,",
                                      "IWEXONER|00002|00001|Assurance-vie soumise aux droits,40000,",
                                      "IWEXONER|00007|00001|Exonération Assurances-vie/capitalisation,-30500,"}));
  EXPECT_EQ(LignesCode(lignes, "IWBENEFIPU")[0],
            "IWBENEFIPU|00001||AB000001107001001,Lucas MARTIN,Contrat,40000,20000,OUI,20000,");
  // 134 437.5 + 20 000 − 15 250; the duties 5 081.85 + 20 % of 4 750.
  EXPECT_EQ(LignesCode(lignes, "IWSUCDROIT")[0], "IWSUCDROIT|00001|00001|AB00000111001,Lucas MARTIN,139188,6032,");
  EXPECT_EQ(LignesCode(lignes, "IWDETDROIT")[1],
            "IWDETDROIT|00001|00200|134438,0,20000,-15250,100000,6032,0,0,134438,20000,");
  std::vector<std::string> entreprises;
  for (const std::string& l : lignes)
    if (l.rfind("IWART41", 0) == 0 || l.rfind("IWHCLEF", 0) == 0 || l.rfind("IWCONVPART", 0) == 0)
      entreprises.push_back(l);
  // Only a carried-on business moves the number on.
  EXPECT_EQ(entreprises, (std::vector<std::string>{"IWART411|||Atelier,5000", "IWCONVPARTE2|||INDIVIDUELLE,",
                                                   "IWCONVPARTS2|00001||SOCIETE,", "IWHCLEF1|||Garage Martin,10000",
                                                   "IWHCLEF1|||Atelier,5000"}));
}

class SuccessionEntrepreneur : public SuccessionTest {
 protected:
  void SetUp() override {
    SuccessionTest::SetUp();
    FixeDevise("euros");
  }
  void TearDown() override {
    ReinitialiseDeviseCourante();
    SuccessionTest::TearDown();
  }
  std::vector<std::string> Ecrit(const FiscaliteDecesEntrepreneur& f) {
    SupprimeLignesInterfa(kCle);
    EcritFiscaliteEntrepreneur(kCle, f);
    return LignesInterfa(kCle);
  }
  const std::string kCle = "20250101120000";
};

// Receipts of 300 000: half the gain is still taxed (151 septies).
TEST_F(SuccessionEntrepreneur, ReceiptsAboveTheLowerBoundTaxPartOfTheGain) {
  FiscaliteDecesEntrepreneur f;
  f.RecettesVentes = 300000;
  f.PlusValueActifs = 100000;
  f.TaxableIR = f.TaxablePS = 50000;
  f.Cessation = true;
  const std::vector<std::string> lignes = Ecrit(f);
  ASSERT_EQ(lignes.size(), 10u);
  EXPECT_EQ(lignes[1], "IWFISCSUCC|00012|00001|La plus-value s'élève à 100 000 €; correspondant à :");
  EXPECT_EQ(lignes[2],
            "IWFISCSUCC|00012|00002|   1) La valeur commerciale des actifs corporels et la valeur nette des "
            "actifs (valeur résiduelle) : 100 000 €.");
  EXPECT_EQ(lignes[3], "IWFISCSUCC|00013||Application de l'article 151 septies du CGI.");
  EXPECT_EQ(lignes[4],
            "IWFISCSUCC|00013|00001|Plus-value taxable : ( 100 000 ) * [ ( 300000 - 250000 ) / 100000 ] = 50 000");
  EXPECT_EQ(lignes[5],
            "IWFISCSUCC|00013|00002|Prélèvements sociaux : ( 100 000 ) * [ ( 300000 - 250000 ) / 100000 ] = 50 000");
  // Both the closing sentence of a ceased business and the global tax are numbered 16.
  EXPECT_EQ(LignesCode(lignes, "IWFISCSUCC").size(), 10u);
  EXPECT_EQ(lignes[8].rfind("IWFISCSUCC|00016||Lorsque le décès", 0), 0u);
  EXPECT_EQ(lignes[9].rfind("IWFISCSUCC|00016||La fiscalité globale des plus-values est égale à ", 0), 0u);
}

// A business worth 750 000 under 238 quindecies: half the gain, the
// real-estate gain added outside the fraction.
TEST_F(SuccessionEntrepreneur, ValueUnderAMillionTaxesPartUnder238Quindecies) {
  FiscaliteDecesEntrepreneur f;
  f.ValeurEntreprise = 750000;
  f.Option238Quindecies = true;
  f.RecettesVentes = 400000;
  f.PlusValueActifs = 100000;
  f.PlusValueImmobilierBrute = f.PlusValueImmobilierIR = f.PlusValueImmobilierPS = 20000;
  f.TaxableIR = f.TaxablePS = 70000;
  f.Cessation = true;
  const std::vector<std::string> lignes = Ecrit(f);
  const std::vector<std::string> formule = {
      "IWFISCSUCC|00013||Application de l'article 238 quindecies du CGI.",
      "IWFISCSUCC|00013|00001|Plus-value taxable : [ ( 100 000 ) * [ ( 750000 - 500000 ) / 500000 ] ] + (20 000) = 70 000",
      "IWFISCSUCC|00013|00002|Prélèvements sociaux : [ ( 100 000 ) * [ ( 750000 - 500000 ) / 500000 ] ] + (20 000) = 70 000"};
  std::vector<std::string> lues;
  for (const std::string& l : lignes)
    if (l.rfind("IWFISCSUCC|00013|", 0) == 0) lues.push_back(l);
  EXPECT_EQ(lues, formule);
  EXPECT_NE(std::find(lignes.begin(), lignes.end(),
                      "IWFISCSUCC|00012|00003|   2) La plus-value sur l'immobilier d'exploitation : 20 000 €."),
            lignes.end());
}

// A joinery ended by its owner's death: 370 000 of gains, 120 000 of them
// short-term (the depreciation taken back), the year's profit; the
// 250 000 long-term ones at the flat rate and the levies. The short-term
// gain leaves 96 000 of profit once its 24 000 of deductible contributions
// are paid, which raise the income tax 31 914.98; its contributions with
// the CSG and CRDS 28 800. The global tax is the sum of the sentences.
TEST_F(SuccessionEntrepreneur, ShortTermGainsAreTaxedAsTheYearsProfitApartFromTheFlatRate) {
  FiscaliteDecesEntrepreneur f;
  f.RecettesVentes = 400000;
  f.PlusValueActifs = 40000;
  f.PlusValueFonds = 190000;
  f.PlusValueImmobilierBrute = 200000;
  f.PlusValueImmobilierIR = f.PlusValueImmobilierPS = 140000;
  f.TaxableIR = f.TaxablePS = 370000;
  f.TaxableCourtTerme = 120000;
  f.BeneficeCourtTerme = 96000;
  f.CotisationsCourtTerme = 28800;
  f.ImpotCourtTerme = 31914.98;
  f.Cessation = true;
  const std::vector<std::string> lignes = Ecrit(f);
  std::vector<std::string> phrases;
  for (const std::string& l : lignes)
    if (l.rfind("IWFISCSUCC|00014|", 0) == 0 || l.rfind("IWFISCSUCC|00015|", 0) == 0) phrases.push_back(l);
  ASSERT_EQ(phrases.size(), 4u);
  EXPECT_EQ(phrases[0],
            "IWFISCSUCC|00014||La plus-value à court terme de 120 000 € est un bénéfice de l'année : elle majore "
            "les cotisations sociales de l'exploitant; CSG et CRDS comprises; de 28 800 €.");
  EXPECT_EQ(phrases[1],
            "IWFISCSUCC|00014|00001|Nette des cotisations déductibles; soit 96 000 €; elle majore l'impôt sur le "
            "revenu au barème de 31 915 €.");
  const double tauxIR = DonneTauxForfaitaireIRCourant(), tauxPS = TauxPrelevementsPlusValuesProCourants();
  EXPECT_EQ(phrases[2].rfind("IWFISCSUCC|00014|00002|La Plus-value à long terme taxée à ", 0), 0u);
  EXPECT_NE(phrases[2].find("supplément d'impôt de " + SepareMilliers(FormateReel(-1, 0, tauxIR * 250000)) + " €."),
            std::string::npos)
      << phrases[2];
  EXPECT_NE(phrases[3].find("représentent un montant de " + SepareMilliers(FormateReel(-1, 0, tauxPS * 250000))),
            std::string::npos)
      << phrases[3];
  const double total = (tauxIR + tauxPS) * 250000 + 28800 + 31914.98;
  EXPECT_EQ(lignes.back(), "IWFISCSUCC|00016||La fiscalité globale des plus-values est égale à " +
                               SepareMilliers(FormateReel(-1, 0, total)) + " €.");
}

TEST_F(SuccessionEntrepreneur, Article41DefersTheGainWithoutFormula) {
  FiscaliteDecesEntrepreneur f;
  f.Article41 = true;
  f.PlusValueActifs = 100000;
  f.TaxableIR = f.TaxablePS = 100000;
  f.Cessation = true;
  const std::vector<std::string> lignes = Ecrit(f);
  ASSERT_GE(lignes.size(), 2u);
  EXPECT_EQ(lignes[1].rfind("IWFISCSUCC|00012|00001|En vertu de l'article 41 du CGI; la plus-value est en "
                            "sursis d'imposition. Cependant; la plus-value s'élèverait à 100 000 €",
                            0),
            0u);
  for (const std::string& l : lignes) EXPECT_EQ(l.rfind("IWFISCSUCC|00013|", 0), std::string::npos) << l;
  for (const char* n : {"IWFISCSUCC|00014||", "IWFISCSUCC|00015||"})
    EXPECT_EQ(std::count_if(lignes.begin(), lignes.end(),
                            [&](const std::string& l) { return l.rfind(n, 0) == 0; }),
              1)
        << n;
}

TEST_F(SuccessionEntrepreneur, SentencesOfLoansAndKeyPersonCapital) {
  struct Cas {
    const char* nom;
    FiscaliteDecesEntrepreneur f;
    std::vector<std::string> attendu;
  };
  const Cas cas[] = {
      {"key-person capital alone",
       {.HommeCleIR1 = 50000, .SurcroitIR1 = 15000},
       {"IWFISCSUCC|00010||Les 50 000 € de garantie homme-clé entrent dans le revenu imposable du chef "
        "d'entreprise.",
        "IWFISCSUCC|00010|00001|Ce revenu exceptionnel majore l'IR de 15 000 €."}},
      {"loans and key-person capital",
       {.EmpruntsIR = 80000, .HommeCleIR1 = 30000, .HommeCleIR2 = 20000, .SurcroitIR1 = 10000,
        .SurcroitIR2 = 5000},
       {"IWFISCSUCC|00010||Les 80 000 € d'emprunts remboursés; et les 50 000 € de garantie homme-clé;  "
        "entrent dans le revenu imposable du chef d'entreprise.",
        "IWFISCSUCC|00010|00001|Ce revenu exceptionnel majore l'IR de 15 000 €."}},
      {"corporate-tax side",
       {.EmpruntsIS = 40000, .ImpotSocietes = 6000},
       {"IWFISCSUCC|00011||Les 40 000 € d'emprunts remboursés génèrent 6 000 € d'IS exceptionnel."}},
      {"nothing", {}, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(Ecrit(c.f), c.attendu);
  }
}

}  // namespace
}  // namespace velmora
