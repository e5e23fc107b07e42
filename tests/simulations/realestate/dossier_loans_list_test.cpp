/*
 * Drives the list of loans tied to one rental property through a scripted host, and checks what
 * reaches the screen, the EMPRUNTS file and the printing services. A test stores its loans,
 * scripts the windows and keys the list will meet, calls GereListeEmprunts, then reads back the
 * host's commands or the records. The recap tests need no window and call CalculeRecapEmprunts
 * directly. Loan defaults, services and the current dossier are globals, so the fixture or the
 * test itself must put them back.
 */
#include "simulations/realestate/dossier_loans_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/scripted_host_support.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"
#include "platform/output_file.h"
#include "simulations/realestate/loan_fixture.h"
#include "simulations/realestate/rental_module.h"

namespace velmora {
namespace {

using testing::kBienAppartement;

// MARTIN's flat (rental property 02001, held in common).
class LoansListTest : public testing::EmpruntsTest {
 protected:
  void SetUp() override {
    EmpruntsTest::SetUp();
    ReinitialiseEmpruntsDefaut();
    ReinitialiseServicesEtudesLocatives();
    SituationCouple = 1;
  }
  // Runs in the reverse order of SetUp, the base fixture last. Resetting the services drops the
  // lambdas a test installed; one of them holds a reference to a local vector, which must not be
  // called once that test has ended.
  void TearDown() override {
    ReinitialiseServicesEtudesLocatives();
    ReinitialiseEmpruntsDefaut();
    EmpruntsTest::TearDown();
  }
  // A loan of the flat: holder digit, rubric, number, extra items.
  static std::string PretAppartement(const std::string& personne, const std::string& rubrique,
                                     const std::string& numero, const std::string& lignes = "") {
    // The dossier root and the holder digit make the first nine characters of the key, then come
    // rubric and number: holder 3, rubric 54002, number 001 give 01000001354002001. Items 18 and
    // 19 name the file and the key of the asset the loan belongs to.
    return Pret("01000001" + personne, rubrique, numero,
                "  18 = IMMORAPP\n  19 = " + kBienAppartement + "\n" + lignes);
  }
  // The rows sent to the list's table, cells split at tabs.
  static std::vector<std::vector<std::string>> Lignes(testing::ScriptedHostForTest& hote) {
    std::vector<std::vector<std::string>> r;
    const std::string debut = "TABLE,AJOUTE,TABLEVISION=";
    for (std::string c : hote.Commands()) {
      // rfind with position 0 can match at the start of the string alone, so this is a "starts
      // with" test.
      if (c.rfind(debut, 0) != 0) continue;
      c = c.substr(debut.size());
      // The host records a tab as a backslash and a "t". Both characters become one real tab, and
      // the search resumes just after it.
      for (size_t p = c.find("\\t"); p != std::string::npos; p = c.find("\\t", p + 1))
        c.replace(p, 2, "\t");
      std::vector<std::string> cellules;
      size_t d = 0;
      // A cell is stored when the tab that closes it is found, so a row ending in a tab yields no
      // extra empty cell, and text after the last tab is left out.
      for (size_t p = c.find('\t'); p != std::string::npos; p = c.find('\t', d)) {
        cellules.push_back(c.substr(d, p - d));
        d = p + 1;
      }
      r.push_back(cellules);
    }
    return r;
  }
};

TEST_F(LoansListTest, ListsTheLoansOfTheAssetOnly) {
  // Four loans: two plain ones, one with item 7 = V, whose own label gives way to "Simulation
  // Vente", and one tied to an IMMOBUSA record, which must stay out of the flat's list.
  Charge(PretAppartement("1", "54002", "001", "  5 = Prêt banque\n  4 = 1400\n") +
         PretAppartement("3", "54001", "001", "  5 = Prêt commun\n") +
         PretAppartement("3", "54001", "002", "  7 = V\n  5 = Ignoré\n") +
         Pret("010000013", "54001", "003", "  18 = IMMOBUSA\n  19 = 01000001301001001\n"));
  testing::ScriptedHostForTest hote("window LSTEMPR1\n key ESC\n");
  // Starts at a value the list cannot count, so a result of 3 can only have been written by the
  // call.
  int16_t nombre = -1;
  std::string reponse;
  GereListeEmprunts(kBienAppartement, nombre, "", reponse);
  EXPECT_EQ(reponse, "ESC");
  EXPECT_EQ(nombre, 3);
  const auto lignes = Lignes(hote);
  ASSERT_EQ(lignes.size(), 3u);
  EXPECT_EQ(lignes[0], (std::vector<std::string>{"Prêt banque", "Emprunt immobilier locatif",
                                                 "1400", "MARTIN"}));
  EXPECT_EQ(lignes[1][0], "Prêt commun");
  EXPECT_EQ(lignes[1][3], "Commun");
  EXPECT_EQ(lignes[2][0], "Simulation Vente");
}

TEST_F(LoansListTest, AnEmptyListShowsOneBlankRowAndCountsNone) {
  // Two LSTEMPR1 blocks, because the list opens again after DET; each opening sends its rows
  // afresh.
  testing::ScriptedHostForTest hote("window LSTEMPR1\n key DET\nwindow LSTEMPR1\n key ESC\n");
  int16_t nombre = -1;
  std::string reponse;
  GereListeEmprunts(kBienAppartement, nombre, "", reponse);
  EXPECT_EQ(nombre, 0);
  // DET on the blank row edits nothing: the list simply shows again.
  EXPECT_EQ(Lignes(hote).size(), 2u);
}

TEST_F(LoansListTest, RecapitulationAddsUpByRubricAndHolder) {
  // Item 4 feeds the recap when soldes is false, item 12 when it is true. The 9 999 loan carries 7
  // = V and must appear in no total; 54777 is the unknown rubric.
  Charge(PretAppartement("1", "54001", "001", "  4 = 1000\n  12 = 50000\n") +
         PretAppartement("2", "54001", "002", "  4 = 500\n  12 = 20000\n") +
         PretAppartement("3", "54002", "001", "  4 = 1400\n  12 = 70000\n") +
         PretAppartement("3", "54002", "002", "  4 = 9999\n  12 = 9999\n  7 = V\n") +
         PretAppartement("1", "54777", "001", "  4 = 300\n  12 = 3000\n"));
  struct Cas {
    bool soldes;
    // Columns are holders 1, 2 and 3, then their sum. For item 4, holder 1 has 1 000 + 300 = 1
    // 300, and the row total is 1 300 + 500 + 1 400 = 3 200.
    std::array<double, 4> totaux;
    std::array<double, 4> ligne1, ligne2, autres;
  };
  const Cas cas[] = {
      {false, {1300, 500, 1400, 3200}, {1000, 500, 0, 1500}, {0, 0, 1400, 1400}, {300, 0, 0, 300}},
      {true, {53000, 20000, 70000, 143000}, {50000, 20000, 0, 70000}, {0, 0, 70000, 70000},
       {3000, 0, 0, 3000}},
  };
  for (const Cas& c : cas) {
    const RecapEmprunts recap = CalculeRecapEmprunts(kBienAppartement, c.soldes);
    // 54000 is the family's heading, not a rubric of its own; 54001, 54002,
    // then the loans of an unknown rubric.
    ASSERT_EQ(recap.lignes.size(), 3u) << c.soldes;
    EXPECT_EQ(recap.lignes[0].code, "54001");
    EXPECT_EQ(recap.lignes[2].libelle, "Autres emprunts");
    // The table is flat, four cells to a row: row n starts at 4 * n, so the third row is at 8, and
    // the totals sit in the last four cells, from 400.
    const std::array<double, 404> t = TableauRecapEmprunts(recap);
    for (int j = 0; j < 4; ++j) {
      EXPECT_DOUBLE_EQ(t[400 + j], c.totaux[j]) << c.soldes << " total " << j;
      EXPECT_DOUBLE_EQ(t[0 + j], c.ligne1[j]) << c.soldes << " 54001 " << j;
      EXPECT_DOUBLE_EQ(t[4 + j], c.ligne2[j]) << c.soldes << " 54002 " << j;
      EXPECT_DOUBLE_EQ(t[8 + j], c.autres[j]) << c.soldes << " autres " << j;
    }
  }
}

// Loans of rubrics the dossier's RUBRIQUE lacks, in a dossier whose gift
// files are there but empty: all counted, on the "Autres emprunts" row.
TEST_F(LoansListTest, LoansOfUnknownRubricsAreAllCounted) {
  for (const char* f : {"BIENSDON", "BIENRECU"}) HCreationSiInexistant(f);
  std::string prets;
  // i % 3 deals the 30 loans evenly, ten to each holder. Dropping the first digit of 1000 + i
  // gives a three-digit number, 001 to 030, so the keys stay distinct.
  for (int i = 1; i <= 30; ++i)
    prets += PretAppartement(std::string(1, "123"[i % 3]), "54500",
                             std::to_string(1000 + i).substr(1), "  12 = 1000\n");
  Charge(prets);
  CalculeRecapEmprunts(kBienAppartement, true);
  // A second time: nothing of the first changed what is found.
  const RecapEmprunts recap = CalculeRecapEmprunts(kBienAppartement, true);
  ASSERT_FALSE(recap.lignes.empty());
  EXPECT_EQ(recap.lignes.back().libelle, "Autres emprunts");
  EXPECT_DOUBLE_EQ(recap.totaux[3], 30000);
  // Ten loans of 1 000 belong to holder 1: those where i is a multiple of 3.
  EXPECT_DOUBLE_EQ(recap.totaux[0], 10000);
}

TEST_F(LoansListTest, NewLoanFromTheListJoinsTheAssetOrLeavesNothing) {
  struct Cas {
    const char* fin;
    int16_t nombre;
  };
  // The key that ends the entry window decides the outcome: TF0 keeps the new loan, ESC must leave
  // no record behind.
  const Cas cas[] = {{"key TF0", 1}, {"key ESC", 0}};
  for (const Cas& c : cas) {
    // Empties the dossier's loans so that the second case does not count the one saved by the
    // first. The defaults are set again for the same reason.
    SupprimeParPrefixe("EMPRUNTS", "CODCLEF", "01000001");
    LibelleEmpruntDefaut = "Travaux";
    DateEmpruntDefaut = "20240101";
    FichierEmpruntDefaut = "Immorapp";
    testing::ScriptedHostForTest hote(
        "window LSTEMPR1\n key INS\n"
        "window FAMANNE1\n select TABLEVISION = 2\n key RET\n"
        "window SAIEMPRU\n set MONTANT4 = 12000\n set DUREE = 12\n " +
        std::string(c.fin) + "\n" + "window LSTEMPR1\n key ESC\n");
    int16_t nombre = -1;
    std::string reponse;
    GereListeEmprunts(kBienAppartement, nombre, "", reponse);
    EXPECT_EQ(nombre, c.nombre) << c.fin;
    if (c.nombre == 0) continue;
    // The test does not fix the new loan's full key, so it searches with the dossier root, then
    // reads the items of the record found.
    HLitRecherche("EMPRUNTS", "CODCLEF", "01000001");
    ASSERT_FALSE(HEnDehors());
    EXPECT_EQ(TexteItemHF("EMPRUNTS", 5), "Travaux");
    EXPECT_EQ(TexteItemHF("EMPRUNTS", 18), "IMMORAPP");
    EXPECT_EQ(TexteItemHF("EMPRUNTS", 19), kBienAppartement);
  }
}

TEST_F(LoansListTest, PrintOfALoanGoesThroughTheWizardInTheNewLayout) {
  Charge(PretAppartement("3", "54002", "001"));
  std::vector<std::string> lances;
  ServicesEtudesLocativesCourants().modeImpression = [] { return std::string("Nouvelle"); };
  // Stands in for the wizard and records each launch, so the final comparison also proves that it
  // was launched exactly once.
  ServicesEtudesLocativesCourants().lanceAssistant =
      [&](const std::string& code, const std::string& cle, const std::string&) {
        lances.push_back(code + " " + cle);
      };
  testing::ScriptedHostForTest hote("window LSTEMPR1\n key TF5\nwindow LSTEMPR1\n key ESC\n");
  int16_t nombre = 0;
  std::string reponse;
  GereListeEmprunts(kBienAppartement, nombre, "", reponse);
  EXPECT_EQ(lances, std::vector<std::string>{"IMPSIMTMP 01000001354002001"});
}

// A loan stored at 150 % a year, as a damaged disk or a hand-made archive
// leaves it: its print in the older layout, like the wizard's, names the
// record and the field and asks nothing; the run fails.
TEST_F(LoansListTest, ALoanStoredWithARateNoWindowTypesIsNotPrintedInTheOlderLayout) {
  Charge(PretAppartement("3", "54001", "001", "  15 = 150\n"));
  CodeDossierCourant = "010000011";
  ServicesEtudesLocativesCourants().modeImpression = [] { return std::string("Ancienne"); };
  // Clears failures left by earlier tests, so that the entry found after the run comes from this
  // print. The second call, after the checks, keeps this expected failure from reaching later
  // tests.
  ForgetFailedOutputs();
  testing::ScriptedHostForTest hote("window LSTEMPR1\n key TF5\nwindow LSTEMPR1\n key ESC\n");
  int16_t nombre = 0;
  std::string reponse;
  GereListeEmprunts(kBienAppartement, nombre, "", reponse);
  std::string erreurs;
  for (const std::string& c : hote.Commands())
    if (c.rfind("ERREUR,", 0) == 0) erreurs += c + "\n";
  EXPECT_NE(erreurs.find("EMPRUNTS 01000001354001001"), std::string::npos) << erreurs;
  EXPECT_NE(erreurs.find("le taux annuel"), std::string::npos) << erreurs;
  EXPECT_FALSE(FailedOutputs().empty());
  ForgetFailedOutputs();
  // The checks above are EXPECTs, which do not stop the test, so this global is cleared even when
  // one of them fails.
  CodeDossierCourant.clear();
}

TEST_F(LoansListTest, CellsFromDataCannotAddCellsOrCommands) {
  Charge(PretAppartement("1", "54001", "001"));
  ASSERT_TRUE(LitEnregistrementExact("EMPRUNTS", "CODCLEF", "01000001154001001"));
  // Written straight into the record because the loan text given to Charge is itself split into
  // lines. The tab could open a fifth cell, and the line break could turn FERME into a command.
  EcritTexteItemHF("EMPRUNTS", 5, "Prêt\tfaux\r\nFERME");
  HModifie("EMPRUNTS");
  testing::ScriptedHostForTest hote("window LSTEMPR1\n key ESC\n");
  int16_t nombre = 0;
  std::string reponse;
  GereListeEmprunts(kBienAppartement, nombre, "", reponse);
  const auto lignes = Lignes(hote);
  ASSERT_EQ(lignes.size(), 1u);
  EXPECT_EQ(lignes[0].size(), 4u);
  const auto c = hote.Commands();
  EXPECT_EQ(std::count(c.begin(), c.end(), "FERME"), 1);  // the list's own close
}

}  // namespace
}  // namespace velmora
