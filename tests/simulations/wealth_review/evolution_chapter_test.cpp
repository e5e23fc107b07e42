#include "simulations/wealth_review/evolution_chapter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "calc/record_access.h"
#include "common/scripted_host_support.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/print_rows.h"
#include "foundation/settings/edition.h"
#include "foundation/text/dates.h"
#include "simulations/succession/succession_driver_fixture.h"
#include "simulations/wealth_review/chapter_rows_support.h"

namespace velmora {
namespace {

using namespace testing;

// The dossier 010000011 and its simulation 020000011 of 1 March 2024.
constexpr const char* kEvolutionLignes = R"(
CLIPART
record
  1 = 010000011
SIMULPAT
record
  1 = 010000011
  2 = 020000011
  4 = 20240301
IMMOBUSA
record
  1 = 010000011
  2 = 01001
  3 = 001
  4 = 300000
  5 = Maison
record
  1 = 020000011
  2 = 01001
  3 = 001
  4 = 350000
  5 = Maison
AUTREVAL
record
  1 = 010000011
  2 = 06001
  3 = 001
  4 = 1000
  5 = Tableau
record
  1 = 020000011
  2 = 06001
  3 = 001
  4 = 1000
  5 = Tableau, bleu
LIQUIDIT
record
  1 = 010000011
  2 = 05001
  3 = 001
  4 = 0.4
  5 = Livret
record
  1 = 010000011
  2 = 05001
  3 = 002
  4 = 0.6
  5 = Compte
VALMOBIL
record
  1 = 010000011
  2 = 04001
  3 = 001
  4 = 500
  5 = Actions
record
  1 = 020000011
  2 = 04001
  3 = 001
  4 = -500
  5 = Actions
FONCIER
record
  1 = 010000011
  2 = 03001
  3 = 001
  4 = 20000
  5 = Bois vendu
  7 = V
REVENUS
record
  1 = 010000011
  2 = 40001
  3 = 001
  4 = 1
  5 = Prime
record
  1 = 010000011
  2 = 40003
  3 = 001
  4 = 2
  5 = Loyers
record
  1 = 020000011
  2 = 40004
  3 = 001
  4 = -1
  5 = Coupons
DETTES
record
  1 = 010000011
  2 = 55001
  3 = 001
  4 = 5000
  5 = Dette
  6 = -1200
EMPRUNTS
record
  1 = 010000011
  2 = 54999
  3 = 001
  4 = 800
  5 = Pret SCI
  12 = 40000
  18 = PARTICIP
  19 = 01000001160002001
  21 = O
record
  1 = 010000011
  2 = 54999
  3 = 002
  4 = 800
  5 = Pret SARL
  12 = 30000
  18 = PARTICIP
  19 = 01000001160002002
  21 = O
PARTICIP
record
  1 = 010000011
  2 = 60002
  3 = 001
  5 = SCI
  74 = 01006
record
  1 = 010000011
  2 = 60002
  3 = 002
  5 = SARL
  20 = O
  74 = 01007
)";

std::string CelluleMontantAttendu(double x) { return std::to_string(static_cast<long>(std::lround(x))); }

class EvolutionLines : public ChapitreTest {
 protected:
  void SetUp() override {
    ChapitreTest::SetUp();
    DateSimulation = "20240615";
    // This edition's flags leave the succession out: assets (2), incomes (5).
    CodeEdition = "OKAPIWEALTHCO";
    ChargeFichiers(kEvolutionLignes);
  }
};

TEST_F(EvolutionLines, DossierAgainstSimulationLineByLine) {
  ScriptedHostForTest hote("");
  PrepareImpEvol("010000011", "020000011", 1, "NOONON");
  const std::vector<std::string> lignes = LignesTravail("IMPEVOL");
  // One line for the same item in both, two for a renamed one; 0.4 and
  // +500/-500 add up to nothing; the sold land is in neither column.
  EXPECT_EQ(LignesCode(lignes, "IWEVOLPATACT"),
            (std::vector<std::string>{
                "IWEVOLPATACT|00001|01001|IMMOBUSA,01000001101001001,300000,350000,Maison",
                "IWEVOLPATACT|00005|05001|LIQUIDIT,01000001105001002,1,,Compte",
                "IWEVOLPATACT|00006|06001|AUTREVAL,01000001106001001,1000,,Tableau",
                "IWEVOLPATACT|00006|06001|AUTREVAL,02000001106001001,,1000,Tableau  bleu",
            }));
  // The loan tied to a property company counts, the other tied one not.
  EXPECT_EQ(LignesCode(lignes, "IWEVOLPATPAS"),
            (std::vector<std::string>{
                "IWEVOLPATPAS|00004|54999|EMPRUNTS,01000001154999001,40000,,Pret SCI",
                "IWEVOLPATPAS|00005|55001|DETTES,01000001155001001,5000,,Dette",
            }));
  // Incomes of 1 and -1 are not written, 2 is; no tied loan in the charges.
  EXPECT_EQ(LignesCode(lignes, "IWEVOLFLUACT"),
            std::vector<std::string>{"IWEVOLFLUACT|00002|40003|REVENUS,01000001140003001,2,,Loyers"});
  EXPECT_EQ(LignesCode(lignes, "IWEVOLFLUPAS"),
            std::vector<std::string>{"IWEVOLFLUPAS|00002|55001|DETTES,01000001155001001,1200,,Dette"});
  EXPECT_EQ(LignesCode(lignes, "IWEVOLENTETE"),
            std::vector<std::string>{"IWEVOLENTETE|||01-03-2024,020000011,20240301"});
  EXPECT_EQ(LignesCode(lignes, "IWTYPIMP"), std::vector<std::string>{"IWTYPIMP|||IMPEVOL,1,N,O,O,N,O,N"});
  EXPECT_EQ(LignesCode(lignes, "IWNUMCLI"), std::vector<std::string>{"IWNUMCLI|||010000011,"});
  EXPECT_TRUE(LignesCode(lignes, "IWSUCACT1").empty());
  EXPECT_EQ(DateSimulation, "20240615");
  const std::vector<std::string> commandes = hote.Commands();
  EXPECT_EQ(std::count(commandes.begin(), commandes.end(), "OUVRE,ATTENTE3.WDW"), 1);
  EXPECT_EQ(commandes.back(), "FERME");
}

// A loan of 120 000 at 3 % over ten years, monthly from 15 January 2020,
// in both: the simulation's capital owed is taken at its own date, three
// months earlier; its yearly cost adds twelve months of insurance.
TEST_F(EvolutionLines, LoansAtEachColumnsDate) {
  for (const char* code : {"010000011", "020000011"}) {
    HRaz("EMPRUNTS");
    EcritTexteItemHF("EMPRUNTS", 1, code);
    EcritTexteItemHF("EMPRUNTS", 2, "54001");
    EcritTexteItemHF("EMPRUNTS", 3, "003");
    EcritTexteItemHF("EMPRUNTS", 5, "Pret maison");
    EcritTexteItemHF("EMPRUNTS", 9, "20200115");
    EcritReelItemHF("EMPRUNTS", 13, 120000);
    EcritReelItemHF("EMPRUNTS", 15, 3);
    SetItemInt16("EMPRUNTS", 16, 10);
    EcritTexteItemHF("EMPRUNTS", 17, "32001");
    EcritTexteItemHF("EMPRUNTS", 18, "IMMOBUSA");
    EcritTexteItemHF("EMPRUNTS", 19, std::string(code) + "01001001");
    EcritReelItemHF("EMPRUNTS", 27, 10);
    HAjoute("EMPRUNTS");
  }
  ScriptedHostForTest hote("");
  PrepareImpEvol("010000011", "020000011", 1, "NOONON");
  const std::vector<std::string> lignes = LignesTravail("IMPEVOL");
  const auto pret = [&](const char* code) {
    for (const std::string& l : LignesCode(lignes, code))
      if (l.find("Pret maison") != std::string::npos) return Cellules(l);
    return std::vector<std::string>{};
  };
  const std::vector<std::string> passif = pret("IWEVOLPATPAS");
  ASSERT_EQ(passif.size(), 5u);
  const double j = 0.03 / 12;
  const double mensualite = 120000 * j / (1 - std::pow(1 + j, -120));
  const auto du = [&](int n) { return 120000 * std::pow(1 + j, n) - mensualite * (std::pow(1 + j, n) - 1) / j; };
  // 53 instalments paid by 15 June 2024, 49 by 1 March.
  EXPECT_EQ(passif[2], CelluleMontantAttendu(du(53)));
  EXPECT_EQ(passif[3], CelluleMontantAttendu(du(49)));
  const std::vector<std::string> charges = pret("IWEVOLFLUPAS");
  ASSERT_EQ(charges.size(), 5u);
  EXPECT_EQ(charges[2], CelluleMontantAttendu(12 * mensualite + 120));
  EXPECT_EQ(charges[3], charges[2]);
  EXPECT_EQ(DateSimulation, "20240615");
}

// The levies stored beside each return's net tax are a charge of their own,
// the dossier's and the simulation's on one line; a return without capital
// income adds none.
TEST_F(EvolutionLines, ChargesCountTheLeviesOfEachReturn) {
  ChargeFichiers(R"(
IMPOTS
record
  1 = 010000013
  2 = 51001
  3 = 001
  4 = 15005
  5 = Impôt sur les revenus 2023
  20 = 105480 14698 0 0 0 307 0 0 0 15005 2147
record
  1 = 020000013
  2 = 51001
  3 = 001
  4 = 14698
  5 = Impôt sur les revenus 2023
  20 = 105480 14698 0 0 0 0 0 0 0 14698 1734
record
  1 = 020000013
  2 = 51005
  3 = 001
  4 = 4763
  5 = IFI 2025
  20 = 110000 0 0 0 0 0 0 0 0 0 900 0
)");
  ScriptedHostForTest hote("");
  PrepareImpEvol("010000011", "020000011", 1, "NOONON");
  std::vector<std::string> impots;
  for (const std::string& l : LignesCode(LignesTravail("IMPEVOL"), "IWEVOLFLUPAS"))
    if (l.rfind("IWEVOLFLUPAS|00004|", 0) == 0) impots.push_back(l);
  EXPECT_EQ(impots, (std::vector<std::string>{
                        "IWEVOLFLUPAS|00004|51001|IMPOTS,01000001351001001,15005,14698,Impôt sur les revenus 2023",
                        "IWEVOLFLUPAS|00004|51001|IMPOTS,01000001351001001,2147,1734,Prélèvements sociaux",
                        "IWEVOLFLUPAS|00004|51005|IMPOTS,02000001351005001,,4763,IFI 2025",
                    }));
}

// Without its SIMULPAT record the simulation is still compared, at the
// work date, and no heading row is written.
TEST_F(EvolutionLines, SimulationWithoutRecordHasNoHeading) {
  ASSERT_TRUE(LitEnregistrementExact("SIMULPAT", "SIMULE", "020000011"));
  HSupprime("SIMULPAT");
  ScriptedHostForTest hote("");
  PrepareImpEvol("010000011", "020000011", 1, "NOONON");
  const std::vector<std::string> lignes = LignesTravail("IMPEVOL");
  EXPECT_TRUE(LignesCode(lignes, "IWEVOLENTETE").empty());
  EXPECT_EQ(LignesCode(lignes, "IWEVOLPATACT").front(),
            "IWEVOLPATACT|00001|01001|IMMOBUSA,01000001101001001,300000,350000,Maison");
}

// More lines than the old fixed lists held are all written.
TEST_F(EvolutionLines, ListsGrowPastAThousandLines) {
  ListeEvolution liste;
  for (int i = 0; i < 1200; ++i) {
    HRaz("AUTREVAL");
    EcritTexteItemHF("AUTREVAL", 1, "010000011");
    EcritTexteItemHF("AUTREVAL", 2, "06" + std::to_string(100 + i / 1000));
    EcritTexteItemHF("AUTREVAL", 3, FormateEntier(i % 1000, 3));
    EcritReelItemHF("AUTREVAL", 4, 10);
    EcritTexteItemHF("AUTREVAL", 5, "Objet");
    HAjoute("AUTREVAL");
  }
  CumuleActifsEvolution("AUTREVAL", "010000011", liste, 0, 6);
  EXPECT_EQ(liste.size(), 1201u);  // with the dossier's own painting
  CumuleActifsEvolution("AUTREVAL", "010000011", liste, 1, 6);
  EXPECT_EQ(liste.size(), 1201u);
  EXPECT_EQ(liste.back().valeurs[0], 10);
  EXPECT_EQ(liste.back().valeurs[1], 10);
}

TEST(ChercheLigneEvolution, MatchesLabelFileRubricAndNumberWhoeverThePerson) {
  ListeEvolution liste(1);
  liste[0].libelle = "Maison";
  liste[0].fichier = "IMMOBUSA";
  liste[0].cle = "01000001101001001";
  struct Cas {
    const char* libelle;
    const char* fichier;
    const char* cle;
    int attendu;
  };
  const Cas cas[] = {
      {"Maison  ", " immobusa", "02000001201001001", 0},  // trimmed, upper-cased, another person
      {"Maisons", "IMMOBUSA", "01000001101001001", -1},
      {"Maison", "IMMORAPP", "01000001101001001", -1},
      {"Maison", "IMMOBUSA", "01000001101001002", -1},
      {"Maison", "IMMOBUSA", "01000001101002001", -1},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(ChercheLigneEvolution(liste, c.libelle, c.fichier, c.cle), c.attendu) << c.libelle << c.cle;
}

// ---- The succession in both situations ---------------------------------------

// Copies every record of the household into the simulation's code.
void CopieMenageEvolution(const std::string& de8, const std::string& vers8) {
  const struct {
    const char* fichier;
    const char* cle;
  } fichiers[] = {{"CLIENT", "CODCLI"},     {"CLIPART", "CODCLI"},  {"ENFANT", "CODENF"},
                  {"IMMOBUSA", "CODCLEF"},  {"LIQUIDIT", "CODCLEF"}, {"VALMOBIL", "CODCLEF"},
                  {"SUCCRESE", "CODSUCC"}};
  for (const auto& f : fichiers) {
    std::vector<std::vector<uint8_t>> lus;
    const int taille = BufferSize(f.fichier);
    HLitRecherche(f.fichier, f.cle, de8);
    while (!HEnDehors() && TexteCleHF(f.fichier, f.cle).rfind(de8, 0) == 0) {
      lus.emplace_back(TamponHF(f.fichier), TamponHF(f.fichier) + taille);
      HLitSuivant(f.fichier, f.cle);
    }
    for (const auto& e : lus) {
      std::memcpy(TamponHF(f.fichier), e.data(), e.size());
      if (std::string(f.fichier) == "CLIENT")
        EcritTexteItemHF("CLIENT", 2, vers8.substr(2));
      else
        EcritTexteItemHF(f.fichier, 1, vers8 + TexteItemHF(f.fichier, 1).substr(8));
      HAjoute(f.fichier);
    }
  }
}

void NommeHeritierEvolution(const std::string& cle, const std::string& prenom) {
  ASSERT_TRUE(LitEnregistrementExact("SUCCRESE", "CODSUCC", cle));
  EcritTexteItemHF("SUCCRESE", 5, prenom);
  EcritTexteItemHF("SUCCRESE", 4, "MARTIN");
  HModifie("SUCCRESE");
}

const std::string kSimulationH1 = "AB0000021";

// H1, and its simulation of 1 June 2025 where the husband's securities
// became a contract for the two children, subscribed before seventy.
class EvolutionSuccession : public FoyerTest {
 protected:
  void SetUp() override {
    FoyerTest::SetUp();
    for (const std::string& d : {kDefunt, kConjoint}) {
      NommeHeritierEvolution(d + "1001", "Lucas");
      NommeHeritierEvolution(d + "1002", "Emma");
    }
    NommeHeritierEvolution(epouse, "Claire");
    NommeHeritierEvolution(kConjoint + "4001", "Paul");
    CopieMenageEvolution("AB000001", "AB000002");
    ASSERT_TRUE(LitEnregistrementExact("VALMOBIL", "CODCLEF", kSimulationH1 + "04001001"));
    HSupprime("VALMOBIL");
    AjouteActif("PRIMEUNI", kSimulationH1 + "07001001", 100000, "", [](const char* f) {
      EcritTexteItemHF(f, 5, "Contrat enfants");
      EcritTexteItemHF(f, 9, "20100101");
      EcritReelItemHF(f, 14, 0);
      EcritTexteItemHF(f, 22, "O");
    });
    AjouteDesignation(kSimulationH1 + "07001001", kSimulationH1 + "1001", 0.5f);
    AjouteDesignation(kSimulationH1 + "07001001", kSimulationH1 + "1002", 0.5f);
    HRaz("SIMULPAT");
    EcritTexteItemHF("SIMULPAT", 1, kDefunt);
    EcritTexteItemHF("SIMULPAT", 2, kSimulationH1);
    EcritTexteItemHF("SIMULPAT", 4, "20250601");
    HAjoute("SIMULPAT");
  }
};

// Now each child takes 134 437.5 (5 082 of duties), then 96 937.5 each,
// under the allowance, once the contract is out of the estate (each estate
// less 1 500 of funeral expenses).
TEST_F(EvolutionSuccession, HeirsInBothSituations) {
  ScriptedHostForTest hote("");
  PrepareImpEvol(kDefunt, kSimulationH1, 1, "OOO");
  const std::vector<std::string> lignes = LignesTravail("IMPEVOL");
  EXPECT_EQ(LignesCode(lignes, "IWSUCACT1"),
            (std::vector<std::string>{
                "IWSUCACT1|00001|00001|AB00000111001,Lucas MARTIN,134438,5082,",
                "IWSUCACT1|00002|00001|AB00000111002,Emma MARTIN,134438,5082,",
                "IWSUCACT1|00003|00001|AB00000114001,Claire MARTIN,89625,0,",
            }));
  EXPECT_EQ(LignesCode(lignes, "IWSUCDUP1"),
            (std::vector<std::string>{
                "IWSUCDUP1|00001|00001|AB00000211001,Lucas MARTIN,96938,0",
                "IWSUCDUP1|00002|00001|AB00000211002,Emma MARTIN,96938,0",
                "IWSUCDUP1|00003|00001|AB00000214001,Claire MARTIN,64625,0",
            }));
  EXPECT_EQ(LignesCode(lignes, "IWEVODRDONA1"), std::vector<std::string>{"IWEVODRDONA1|||0,0,0,0,10164,0,0"});
  EXPECT_EQ(LignesCode(lignes, "IWEVODRDONB1"), std::vector<std::string>{"IWEVODRDONB1|||0,0,0,0,0,0,0"});
  // The wife's succession in both situations too.
  EXPECT_EQ(LignesCode(lignes, "IWSUCACT2").size(), 3u);
  EXPECT_EQ(LignesCode(lignes, "IWSUCDUP2").size(), 3u);
  EXPECT_EQ(LignesCode(lignes, "IWEVODRDONA2").size(), 1u);
  EXPECT_EQ(LignesCode(lignes, "IWSUCDRT1").front(), "IWSUCDRT1|||01-06-2025,20250601");
  // The securities in the dossier, the contract in the simulation.
  const std::vector<std::string> actifs = LignesCode(lignes, "IWEVOLPATACT");
  EXPECT_NE(std::find(actifs.begin(), actifs.end(),
                      "IWEVOLPATACT|00004|04001|VALMOBIL,AB000001104001001,100000,,"),
            actifs.end());
  EXPECT_NE(std::find(actifs.begin(), actifs.end(),
                      "IWEVOLPATACT|00007|07001|PRIMEUNI,AB000002107001001,,100000,Contrat enfants"),
            actifs.end());
  EXPECT_EQ(DateSimulation, "20250101");
}

// Which parts the flags ask for, by edition: the succession always but in
// the edition whose fourth flag asks for it.
TEST_F(EvolutionSuccession, FlagsChooseThePartsByEdition) {
  AjouteActif("REVENUS", kDefunt + "40003001", 5000, "", Texte(5, "Loyers"));
  struct Cas {
    const char* edition;
    const char* options;
    bool actifs, revenus, succession;
  };
  const Cas cas[] = {
      {"", "ONN", false, false, true},
      {"", "NOO", true, true, true},
      {"OKAPIWEALTHCO", "NNNNON", false, true, false},
      {"OKAPIWEALTHCO", "NNNO", true, false, true},
      {"OKAPIWEALTHCO", "NNONNO", true, true, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.edition) + " " + c.options);
    CodeEdition = c.edition;
    for (const std::string& k : ClesTravaux("IMPEVOL")) SupprimeLignesInterfa(k);
    ScriptedHostForTest hote("");
    PrepareImpEvol(kDefunt, kSimulationH1, 1, c.options);
    const std::vector<std::string> lignes = LignesTravail("IMPEVOL");
    EXPECT_EQ(!LignesCode(lignes, "IWEVOLPATACT").empty(), c.actifs);
    EXPECT_EQ(!LignesCode(lignes, "IWEVOLFLUACT").empty(), c.revenus);
    EXPECT_EQ(!LignesCode(lignes, "IWSUCACT1").empty(), c.succession);
    EXPECT_EQ(!LignesCode(lignes, "IWSUCDUP2").empty(), c.succession);
  }
  ReinitialiseEdition();
}

// The dossier's regime gives the wife the whole community: she is no heir
// there, but still one in the simulation, whose regime is unchanged.
TEST_F(EvolutionSuccession, SurvivorTakingTheWholeCommunityIsNoHeir) {
  ModifieClient(kDefunt, 23, "30002");
  ModifieClient(kDefunt, 41, "O");
  ScriptedHostForTest hote("");
  PrepareImpEvol(kDefunt, kSimulationH1, 1, "ONN");
  const std::vector<std::string> lignes = LignesTravail("IMPEVOL");
  const std::vector<std::string> actuels = LignesCode(lignes, "IWSUCACT1");
  ASSERT_EQ(actuels.size(), 2u);
  for (const std::string& l : actuels) EXPECT_EQ(l.find("Claire"), std::string::npos) << l;
  EXPECT_EQ(LignesCode(lignes, "IWSUCDUP1").size(), 3u);
}

// A succession of the simulation that cannot be computed: its heirs' rows
// are written from what they hold, and the work date comes back.
TEST_F(EvolutionSuccession, AFailedComputationGivesTheWorkDateBack) {
  ASSERT_TRUE(LitEnregistrementExact("SUCCRESE", "CODSUCC", kSimulationH1 + "1002"));
  EcritTexteItemHF("SUCCRESE", 8, "10999");  // an unknown kinship
  HModifie("SUCCRESE");
  ScriptedHostForTest hote("window MESSERR\n key ESC\n");
  PrepareImpEvol(kDefunt, kSimulationH1, 1, "ONNN");
  EXPECT_EQ(DateSimulation, "20250101");
  EXPECT_EQ(LignesCode(LignesTravail("IMPEVOL"), "IWSUCACT1").size(), 3u);
  EXPECT_EQ(hote.Commands().back(), "FERME");
}

// The elder son died before his father and his two children represent him;
// a name with a comma keeps the row's cells.
TEST_F(EvolutionSuccession, HeirNamesTellTheDeceasedAndKeepTheCells) {
  const std::string aine = kDefunt + "1001";
  ASSERT_TRUE(LitEnregistrementExact("SUCCRESE", "CODSUCC", aine));
  EcritTexteItemHF("SUCCRESE", 7, "O");
  EcritTexteItemHF("SUCCRESE", 9, "20200115");
  EcritTexteItemHF("SUCCRESE", 12, "1");
  SetItemInt16("SUCCRESE", 14, 2);
  HModifie("SUCCRESE");
  for (const char* numero : {"003", "004"}) {
    const std::string petit = AjouteHeritier(
        {.classe = "1", .numero = numero, .lien = "10010", .predecede = aine, .naissance = "20200101"});
    NommeHeritierEvolution(petit, numero == std::string("003") ? "Léa" : "Hugo");
  }
  ASSERT_TRUE(LitEnregistrementExact("SUCCRESE", "CODSUCC", kDefunt + "1002"));
  EcritTexteItemHF("SUCCRESE", 4, "DUPONT, MARTIN");
  HModifie("SUCCRESE");
  ScriptedHostForTest hote("");
  PrepareImpEvol(kDefunt, kSimulationH1, 1, "ONN");
  const std::vector<std::string> heritiers = LignesCode(LignesTravail("IMPEVOL"), "IWSUCACT1");
  ASSERT_EQ(heritiers.size(), 5u);
  EXPECT_EQ(heritiers[0], "IWSUCACT1|00001|00001|AB00000111001,Lucas MARTIN (DCD),0,0,");
  EXPECT_EQ(heritiers[1].substr(0, 49), "IWSUCACT1|00002|00001|AB00000111002,Emma DUPONT M");
  EXPECT_EQ(Cellules(heritiers[1]).size(), 5u);
  EXPECT_EQ(Cellules(heritiers[1])[1], "Emma DUPONT MARTIN");
  EXPECT_EQ(heritiers[2].rfind("IWSUCACT1|00003|00001|AB00000111003,Léa MARTIN,", 0), 0u) << heritiers[2];
}

}  // namespace
}  // namespace velmora
