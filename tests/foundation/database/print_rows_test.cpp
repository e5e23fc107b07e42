#include "foundation/database/print_rows.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/database/current_dossier.h"
#include "foundation/database/database_fixture.h"
#include "foundation/database/records.h"
#include "foundation/text/print_keys.h"
#include "foundation/database/operations.h"
#include "platform/clock.h"
#include "platform/process.h"

// Every sync this program asks of the disk, counted: the store's library
// calls fdatasync by name, so this definition stands in for the system's.
namespace {
int gSynchronisations = 0;
}  // namespace

extern "C" int fdatasync(int fd) {
  static const auto vraie = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fdatasync"));
  ++gSynchronisations;
  return vraie(fd);
}

namespace velmora {
namespace {

const std::string kJobLignes = "01202612143000";

class LignesInterfaTest : public BaseHFTest {
 protected:
  void SetUp() override {
    BaseHFTest::SetUp();
    CodeDossierCourant = "010000011";
  }
  void TearDown() override {
    ReinitialiseCodeDossierCourant();
    UseRealClock();
    BaseHFTest::TearDown();
  }
};

std::vector<std::string> Lignes(const std::string& valeur) {
  std::vector<std::string> lignes;
  HLitRecherche("INTERFA", "CODINT", valeur);
  while (!HEnDehors() && RInterfa.CODINT.Get().compare(0, valeur.size(), valeur) == 0) {
    lignes.push_back(RInterfa.CODINT.Get().substr(14) + "|" + RInterfa.TexteComplet.Get());
    HLitSuivant("INTERFA", "CODINT");
  }
  return lignes;
}

TEST_F(LignesInterfaTest, RowCodeIsTrimmedUpperCasedAndWithoutAccents) {
  struct Cas {
    const char* code;
    const char* stocke;
  };
  const Cas cas[] = {
      {"iwtypimp  ", "IWTYPIMP"},
      {"Détail", "DETAIL"},
      {" LIGNE", " LIGNE"},
      {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKL"},
  };
  for (const auto& c : cas) {
    EcritLigneInterfa(kJobLignes, c.code, 0, 0, "x");
    EXPECT_EQ(RInterfa.CODMOT.Get(), c.stocke) << c.code;
  }
  EcritLigneInterfa(kJobLignes, "iwtypimp  ", 0, 0, "IMPPERP,1,O");
  EXPECT_EQ(RInterfa.CODINT.Get(), kJobLignes + "IWTYPIMP" + std::string(4, ' ') + std::string(10, ' '));
  EXPECT_EQ(RInterfa.Marqueur.Get(), "E");
  EXPECT_EQ(RInterfa.CodeDossier.Get(), "010000011");
}

TEST_F(LignesInterfaTest, NumbersAreFiveCharactersAndZeroIsBlank) {
  struct Cas {
    int numero;
    const char* texte;
  };
  const Cas cas[] = {{7, "00007"},   {1, "00001"},      {123, "00123"}, {99999, "99999"},
                     {100000, "10000"}, {-12, "-0012"}, {0, ""}};
  for (const auto& c : cas) {
    EcritLigneInterfa(kJobLignes, "L", c.numero, c.numero, "x");
    EXPECT_EQ(RInterfa.Numero1.Get(), c.texte) << c.numero;
    EXPECT_EQ(RInterfa.Numero2.Get(), c.texte) << c.numero;
  }
}

TEST_F(LignesInterfaTest, JobIsReadBackInKeyOrder) {
  EcritLigneInterfa(kJobLignes, "IWTYPIMP", 0, 0, "IMPPERP,1,O");
  EcritLigneInterfa(kJobLignes, "DATA", 2, 0, "b");
  EcritLigneInterfa(kJobLignes, "DATA", 1, 0, "a1");
  EcritLigneInterfa(kJobLignes, "DATA", 0, 0, "title");
  EcritLigneInterfa(kJobLignes, "DATA", 1, 0, "a2");
  EcritLigneInterfa(kJobLignes, "DATA", 1, 1, "a-sub");
  const std::string sp5(5, ' ');
  EXPECT_EQ(Lignes(kJobLignes + "DATA        "),
            (std::vector<std::string>{"DATA        " + sp5 + sp5 + "|title",
                                      "DATA        00001" + sp5 + "|a1",
                                      "DATA        00001" + sp5 + "|a2",
                                      "DATA        0000100001|a-sub",
                                      "DATA        00002" + sp5 + "|b"}));
  std::string long255(255, 'x');
  long255[254] = 'z';
  EcritLigneInterfa(kJobLignes, "LONG", 1, 0, long255);
  HLitRecherche("INTERFA", "CODINT", kJobLignes + "LONG");
  EXPECT_EQ(RInterfa.TexteComplet.Get(), long255);
}

TEST_F(LignesInterfaTest, DeletingAJobLeavesTheOtherJobs) {
  const std::string autre = "01202612143001";
  for (const auto& job : {kJobLignes, autre}) {
    EcritLigneInterfa(job, "IWTYPIMP", 0, 0, "t");
    EcritLigneInterfa(job, "DATA", 1, 0, "d");
  }
  SupprimeLignesInterfa(kJobLignes);
  EXPECT_TRUE(Lignes(kJobLignes).empty());
  EXPECT_EQ(Lignes(autre).size(), 2u);
  // Shorter than a job key once its trailing blank is gone: refused.
  SupprimeLignesInterfa("0120261214300 ");
  EXPECT_EQ(Lignes(autre).size(), 2u);
  SupprimeLignesInterfa("");
  EXPECT_EQ(Lignes("0").size(), 2u);
  SupprimeLignesInterfa(autre + "DATA   ");
  EXPECT_EQ(Lignes(autre).size(), 1u);
}

TEST_F(LignesInterfaTest, NewJobKeysAreNeverInUse) {
  SetTestClock({2026, 12, 14, 30, 0, 0, 0});
  const std::string premiere = CalculeCleImpression("");
  EcritLigneInterfa(premiere, "IWTYPIMP", 0, 0, "t");
  const std::string deuxieme = CalculeCleImpression("");
  const std::string troisieme = CalculeCleImpression("");  // no row yet under the second
  EXPECT_NE(premiere, deuxieme);
  EXPECT_NE(deuxieme, troisieme);
  EXPECT_NE(premiere, troisieme);
  EXPECT_EQ(premiere.size(), 14u);
  EXPECT_EQ(deuxieme.size(), 14u);
}

// A process that has ended, by its id.
int ProcessusTermine() {
  const pid_t pid = fork();
  if (pid == 0) _exit(0);
  int statut = 0;
  waitpid(pid, &statut, 0);
  return pid;
}

// Jobs claimed by runs that are gone lose their rows and claims; any job
// whose run may still be going keeps both.
TEST_F(LignesInterfaTest, ASweepRemovesOnlyWhatEndedRunsLeft) {
  const std::string moi = ProcessOwnerMark();
  const std::string espace = moi.substr(moi.find(' '));
  const std::string mort = std::to_string(ProcessusTermine());
  struct Cas {
    const char* nom;
    std::string job;
    std::string proprietaire;
    bool balaye;
  };
  const Cas cas[] = {
      {"run ended", "01202612143101", mort + espace, true},
      {"run still going", "01202612143102", std::to_string(getppid()) + espace, false},
      {"another machine", "01202612143103", mort + " 00000000-0000 pid:[1]", false},
      {"owner without its machine", "01202612143104", mort, false},
      {"owner unreadable", "01202612143105", "x" + espace, false},
  };
  for (const Cas& c : cas) {
    EcritLigneInterfa(c.job, "DATA", 1, 0, "d");
    ASSERT_TRUE(EcritValeurPrivee("VELMORA_CLES_IMPRESSION", c.job, c.proprietaire));
  }
  // This run's own key, claimed the ordinary way.
  SetTestClock({2026, 12, 14, 30, 0, 0, 0});
  const std::string mienne = CalculeCleImpression("");
  EcritLigneInterfa(mienne, "DATA", 1, 0, "d");

  EXPECT_EQ(BalaieClesAbandonnees(), 1);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    std::string proprietaire;
    EXPECT_EQ(Lignes(c.job).empty(), c.balaye);
    EXPECT_EQ(LitValeurPrivee("VELMORA_CLES_IMPRESSION", c.job, proprietaire), !c.balaye);
  }
  EXPECT_EQ(Lignes(mienne.substr(0, 14)).size(), 1u);
  EXPECT_FALSE(CleImpressionDUnAutreTravail(mienne));
  EXPECT_EQ(BalaieClesAbandonnees(), 0);  // nothing left to sweep
}

// A print is made again from the dossier: claiming its key, writing its rows
// and giving the key back wait for no disk, while other tables' writes still
// do.
TEST_F(LignesInterfaTest, APrintWaitsForNoDiskAndOtherWritesStillDo) {
  SetTestClock({2026, 12, 14, 30, 0, 0, 0});
  struct Cas {
    const char* nom;
    std::function<void()> fait;
    bool attendDisque;
  };
  std::string cle;
  // The other table's write comes first: it also takes whatever the loading
  // of the fixtures left for the store to check in.
  const Cas cas[] = {
      {"a value of another table",
       [] { ASSERT_TRUE(EcritValeurPrivee("VELMORA_ESSAI", "cle", "valeur")); }, true},
      {"claiming a job key", [&] { cle = CalculeCleImpression(""); }, false},
      {"writing its rows", [&] { EcritLigneInterfa(cle, "DATA", 1, 0, "d"); }, false},
      {"giving the key back", [&] { LibereCleImpression(cle); }, false},
      {"the other table again",
       [] { ASSERT_TRUE(EcritValeurPrivee("VELMORA_ESSAI", "cle", "autre")); }, true},
  };
  for (const Cas& c : cas) {
    const int avant = gSynchronisations;
    c.fait();
    EXPECT_EQ(gSynchronisations > avant, c.attendDisque) << c.nom;
  }
  EXPECT_TRUE(Lignes(cle.substr(0, 14)).empty());
}

TEST(TexteCelluleInterfa, CommasBecomeBlanksAndControlsGo) {
  EXPECT_EQ(TexteCelluleInterfa("12, rue des Lilas\r\nParis\t"), "12  rue des LilasParis");
  EXPECT_EQ(TexteCelluleInterfa("Société Générale"), "Société Générale");
}

}  // namespace
}  // namespace velmora
