// The real program on a fresh copy of the sample installation, driven by
// scenarios, as scripts/run-sample runs it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <filesystem>
#include <string>
#include <vector>

#include "common/environment_switch.h"
#include "common/scratch_folder.h"
#include "common/test_files.h"
#include "e2e/program_run.h"

namespace velmora {
namespace {

using testing::ScratchFolder;
namespace fs = std::filesystem;

struct Outcome {
  int status = -1;
  std::string err;
};

// Runs a program in a folder, its standard error kept.
Outcome Execute(const std::string& folder, const std::vector<std::string>& args,
            const std::string& errFile) {
  Outcome r;
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(folder.c_str()) != 0) _exit(127);
    if (!freopen(errFile.c_str(), "w", stderr)) _exit(127);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int st = 0;
  waitpid(pid, &st, 0);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
  r.err = ScratchFolder::Read(errFile);
  return r;
}

class SampleRunTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::InstalleEchantillon(work.path()); }

  Outcome Velmora(const std::string& scenario, std::vector<std::string> extra = {}) {
    const std::string path = work.Write("scenarios/test.txt", scenario);
    std::vector<std::string> args = {work / "VELMORA/velmora", "--install", ".", "--script",
                                     path, "--transcript", work / "transcript.txt"};
    args.insert(args.end(), extra.begin(), extra.end());
    return Execute(work / "VELMORA", args, work / "velmora.err");
  }

  std::string Transcript() const { return ScratchFolder::Read(work / "transcript.txt"); }
  std::string Param() const { return ScratchFolder::Read(work / "FIC01/PARAM.DTA"); }

  ScratchFolder work;
};

// "dd-mm-aaaa" of the program's file.
std::string ProgramDate() {
  struct stat st;
  stat(VELMORA_PROGRAM, &st);
  struct tm t;
  localtime_r(&st.st_mtime, &t);
  char buf[40];
  std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", t.tm_mday, t.tm_mon + 1, t.tm_year + 1900);
  return buf;
}

// The first error message a transcript shows, empty when none.
std::string ErrorShown(const std::string& transcript) {
  size_t debut = 0;
  while (debut < transcript.size()) {
    size_t fin = transcript.find('\n', debut);
    if (fin == std::string::npos) fin = transcript.size();
    const std::string ligne = transcript.substr(debut, fin - debut);
    std::string tete = ligne.substr(0, 9);
    for (char& c : tete) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (tete == "> ERREUR,") return ligne;
    debut = fin + 1;
  }
  return "";
}

TEST_F(SampleRunTest, TheDemoShowsTheNoticeAndTheMenuAndEndsCleanly) {
  const Outcome r = Velmora(ScratchFolder::Read(work / "scenarios/demo.txt"));
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string t = Transcript();
  EXPECT_NE(t.find("> OUVRE,AFFRGPD\n> ECRAN,SAISIE\n< TF0\n"), std::string::npos) << t;
  EXPECT_NE(t.find("> WINDOWS,TCOURANT,VELMORA : Version du " + ProgramDate() + "\n"),
            std::string::npos)
      << t;
  EXPECT_NE(t.find("> OUINON,D\xC3\xA9" "sirez-vous quitter le logiciel ?\n< yes\n"), std::string::npos);
  // The demo household's dossier is opened and the menu names it.
  EXPECT_NE(t.find("> LISTE,AJOUTE,TABLECLI=MARTIN Pierre"), std::string::npos) << t;
  EXPECT_NE(t.find("> AFFICHE,NOMCLI=Pierre MARTIN\n"), std::string::npos) << t;
  EXPECT_NE(Param().find("RGPD_IM=1,"), std::string::npos) << Param();
  EXPECT_NE(Param().find("DERNUMCLI="), std::string::npos) << Param();
  EXPECT_TRUE(fs::is_empty(work / "VELMORA/TEMP"));
  EXPECT_EQ(ErrorShown(t), "");

  // The notice is shown once: the next run goes straight to the menu, on the
  // dossier left open.
  const Outcome again = Velmora("window MENUIM\n  key ESC\nyes\n");
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(Transcript().find("AFFRGPD"), std::string::npos);
  EXPECT_NE(Transcript().find("> AFFICHE,NOMCLI=Pierre MARTIN\n"), std::string::npos);
  EXPECT_EQ(ErrorShown(Transcript()), "");
}

// Each sample dossier opens from its own scenario on a fresh installation.
TEST_F(SampleRunTest, EachDossierOpensFromItsScenario) {
  struct Cas {
    const char* scenario;
    const char* liste;  // the dossier's row in the list it is chosen from
    const char* nom;    // the name the menu shows
  };
  const Cas cas[] = {
      {"martin.txt", "TABLECLI=MARTIN Pierre\\tLYON\\t04 78 00 00 01", "Pierre MARTIN"},
      {"durand.txt", "TABLECLI=DURAND H\xC3\xA9l\xC3\xA8ne\\tLYON\\t04 78 00 00 02",
       "H\xC3\xA9l\xC3\xA8ne DURAND"},
      {"bernard.txt", "TABLECLI=BERNARD Marc\\tLYON\\t04 78 00 00 03", "Marc BERNARD"},
      {"petit.txt", "TABLECLI=PETIT Alain\\t\xC3\x89" "CULLY\\t04 78 00 00 04", "Alain PETIT"},
      // MARTIN's simulation: its row in the dossier's list of simulations.
      {"martin-simulation.txt",
       "TABLEVISION=01-01-2025\\t10:30\\tR\xC3\xA9" "emploi du compte-titres en assurance-vie",
       "Pierre (2) MARTIN"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.scenario);
    // A fresh installation each time: the notice comes first in every scenario.
    fs::remove(work / "FIC01/PARAM.DTA");
    fs::copy_file(std::string(VELMORA_SOURCE_DIR) + "/sample/FIC01/PARAM.DTA",
                  work / "FIC01/PARAM.DTA");
    const Outcome r = Velmora(ScratchFolder::Read(work / (std::string("scenarios/") + c.scenario)));
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string t = Transcript();
    EXPECT_NE(t.find(c.liste), std::string::npos) << t;
    EXPECT_NE(t.find(std::string("> AFFICHE,NOMCLI=") + c.nom + "\n"), std::string::npos) << t;
    EXPECT_EQ(ErrorShown(t), "");
  }
}

TEST_F(SampleRunTest, AScenarioThatDoesNotMatchEndsWithStatusTwo) {
  struct Cas {
    const char* scenario;
    const char* message;
  };
  const Cas cas[] = {
      {"window MENUIM\n  key ESC\n", "line 1"},       // the notice comes first
      {"window AFFRGPD\n  key ESC\nyes\n", "avant la ligne 3 du sc\xC3\xA9nario"},  // left over
      {"window AFFRGPD\n  key two words\n", "line 2"},  // malformed
      {"window AFFRGPD\n  key TF0\n", "MENUIM"},       // exhausted at the menu
  };
  for (const Cas& c : cas) {
    const Outcome r = Velmora(c.scenario);
    EXPECT_EQ(r.status, 2) << c.scenario;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
  EXPECT_TRUE(fs::is_empty(work / "VELMORA/TEMP"));
}

TEST_F(SampleRunTest, OtherFailuresEndWithStatusOne) {
  EXPECT_EQ(Velmora("", {"--unknown"}).status, 1);
  const Outcome r = Execute(work.path(),
                        {VELMORA_PROGRAM, "--install", work / "nowhere", "--script",
                         work / "scenarios/demo.txt"},
                        work / "velmora.err");
  EXPECT_EQ(r.status, 1) << r.err;
}

// A transcript on a full disk: the scenario itself runs to its end (a dossier
// opened, the program left), but the run does not report a success whose
// record is missing.
TEST_F(SampleRunTest, ATranscriptThatCannotBeWrittenEndsWithStatusOne) {
  const Outcome r = Execute(work / "VELMORA",
                            {work / "VELMORA/velmora", "--install", ".", "--script",
                             work / "scenarios/martin.txt", "--transcript", "/dev/full"},
                            work / "velmora.err");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("velmora : le compte rendu /dev/full n'a pas pu \xC3\xAAtre \xC3\xA9" "crit"),
            std::string::npos)
      << r.err;
}

TEST_F(SampleRunTest, PicturesWithoutADisplaySayWhatTheyNeed) {
  testing::EnvironmentSwitch env;
  for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.Set(v, nullptr);
  const Outcome r = Velmora(ScratchFolder::Read(work / "scenarios/demo.txt"),
                            {"--pictures", work / "pictures"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("needs a display"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("run with --script"), std::string::npos) << r.err;
  EXPECT_FALSE(fs::exists(work / "pictures"));  // refused before anything is made
}

// A picture that cannot be written (its name taken by a folder) does not end
// the run as a success. The windows of opening a dossier are pictures enough:
// those of the whole printed review cost minutes under the sanitizers and
// show nothing more here.
TEST_F(SampleRunTest, APictureThatCannotBeWrittenEndsWithStatusOne) {
  testing::EnvironmentSwitch env;
  env.Set("QT_QPA_PLATFORM", "offscreen");
  const std::string scenario = ScratchFolder::Read(work / "scenarios/martin.txt");
  const std::string firstStart = Param();  // the second run starts as the first did
  ASSERT_EQ(Velmora(scenario, {"--pictures", work / "first"}).status, 0);
  work.Write("FIC01/PARAM.DTA", firstStart);
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(work / "first")) names.push_back(e.path().filename());
  ASSERT_FALSE(names.empty());
  std::sort(names.begin(), names.end());
  fs::create_directories(work / ("second/" + names.front()));
  const Outcome r = Velmora(scenario, {"--pictures", work / "second"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find(names.front() + " n'a pas pu \xC3\xAAtre \xC3\xA9" "crite"), std::string::npos)
      << r.err;
}

// Only a run that shows windows loads the desktop libraries: a scripted run
// without pictures goes without them, even through the whole printed review,
// and a run with pictures is handed over to the desktop binary, which draws
// them (the windows of opening a dossier suffice to see it).
TEST_F(SampleRunTest, OnlyARunThatDrawsWindowsLoadsTheDesktopLibraries) {
  struct Case {
    const char* name;
    const char* scenario;
    bool pictures;
    bool desktop;  // the desktop libraries loaded
  };
  const Case cases[] = {
      {"scripted", "demo.txt", false, false},
      {"scripted with pictures", "martin.txt", true, true},
  };
  const std::string firstStart = Param();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    work.Write("FIC01/PARAM.DTA", firstStart);
    testing::EnvironmentSwitch env;
    env.Set("QT_QPA_PLATFORM", "offscreen");
    env.Set("LD_DEBUG", "libs");  // the loader names each library on standard error
    std::vector<std::string> extra;
    if (c.pictures) extra = {"--pictures", work / (std::string("pictures-") + c.name)};
    const Outcome r = Velmora(ScratchFolder::Read(work / "scenarios/" + c.scenario), extra);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("libsqlite3"), std::string::npos);  // the loader did report
    EXPECT_EQ(r.err.find("libQt6Widgets") != std::string::npos, c.desktop);
    EXPECT_EQ(fs::exists(work / (std::string("pictures-") + c.name)), c.pictures);
  }
}

// A database that is not one any more, or a sound one with damaged pages,
// is reported as damaged at the start, not as missing nor later by what
// could not be saved, and nothing is written into it.
TEST_F(SampleRunTest, ADamagedDatabaseIsCalledDamagedAndLeftAsItWas) {
  struct Case {
    const char* name;
    long offset;   // where the garbage goes; -1: the file emptied
    size_t size;
  };
  const Case cases[] = {
      {"no database at all", 0, 8192},
      {"garbage pages inside", 64 * 1024, 3 * 4096},
      {"an empty file", -1, 0},
  };
  const std::string db = work / "BASE/velmora.db";
  const std::string sound = ScratchFolder::Read(db);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      std::ofstream out(db, std::ios::binary | std::ios::trunc);
      out << sound;
    }
    fs::remove(work / "BASE/velmora.db-wal");
    fs::remove(work / "BASE/velmora.db-shm");
    if (c.offset < 0) {
      fs::resize_file(db, 0);
    } else {
      ASSERT_GT(sound.size(), static_cast<size_t>(c.offset) + c.size);
      std::fstream out(db, std::ios::binary | std::ios::in | std::ios::out);
      out.seekp(c.offset);
      out << std::string(c.size, 'x');
    }
    const std::string damaged = ScratchFolder::Read(db);
    // A failed run, not a scenario that went astray.
    const Outcome r = Velmora(ScratchFolder::Read(work / "scenarios/demo.txt"));
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("le programme n'a pas pu d\xC3\xA9marrer"), std::string::npos) << r.err;
    const std::string t = Transcript();
    EXPECT_NE(t.find("La base de donn\xC3\xA9" "es 'CLIENT.FIC' est endommag\xC3\xA9" "e"),
              std::string::npos)
        << t;
    EXPECT_EQ(t.find("est absente"), std::string::npos) << t;
    EXPECT_EQ(t.find("n'ont pu \xC3\xAAtre enregistr\xC3\xA9" "es"), std::string::npos) << t;
    EXPECT_TRUE(ScratchFolder::Read(db) == damaged);
    EXPECT_FALSE(fs::exists(work / "BASE/velmora.db-wal"));
  }
}

// The wealth review from the menu: every chapter ticked, previewed and
// exported as a PDF. The chapters this build cannot print yet are each
// reported once; nothing else goes wrong.
TEST_F(SampleRunTest, TheWealthReviewPrintsTheTickedChapters) {
  std::string scenario = ScratchFolder::Read(work / "scenarios/demo.txt");
  const std::string fin = "window MENUIM\n  key ESC\n";
  const size_t p = scenario.rfind(fin);
  ASSERT_NE(p, std::string::npos);
  scenario.insert(p,
                  "window MENUIM\n"
                  "  key E01\n"
                  "form Impression\n"
                  "  click outslectionner2\n"
                  "  click ENBUT_1\n"
                  // No mail account: the mail step offers its assistant first.
                  "  click sb_mail\n"
                  "form Assistant Connexion Internet\n"
                  "  click Button_Annuler\n"
                  "form Impression\n"
                  "  set EDTNomPDF = " + (work / "etude.pdf") + "\n"
                  "  click EncartaButton11\n"
                  "  click SBN_quitter\n");
  const Outcome r = Velmora(scenario);
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string t = Transcript();
  EXPECT_EQ(t.find("MESSERR"), std::string::npos) << t;
  std::vector<std::string> erreurs;
  for (size_t debut = t.find("> ERREUR,"); debut != std::string::npos;
       debut = t.find("> ERREUR,", debut + 1))
    erreurs.push_back(t.substr(debut, t.find('\n', debut) - debut));
  for (const std::string& e : erreurs) std::cout << "[ INFO ] " << e << "\n";
  // Each missing chapter once.
  std::vector<std::string> uniques = erreurs;
  std::sort(uniques.begin(), uniques.end());
  uniques.erase(std::unique(uniques.begin(), uniques.end()), uniques.end());
  EXPECT_EQ(uniques.size(), erreurs.size());
  // Only chapters that have no report class or producer yet are reported.
  for (const std::string& e : erreurs)
    EXPECT_NE(e.find("n'est pas encore disponible dans cette version."), std::string::npos) << e;
  ASSERT_TRUE(fs::exists(work / "etude.pdf"));
  const std::string texte = testing::RunCommand("pdftotext '" + (work / "etude.pdf") + "' -");
  // The chapters in the driver's order.
  size_t apres = 0;
  for (const char* titre : {"INFORMATIONS GENERALES", "LE PATRIMOINE", "RENDEMENT", "LES FLUX",
                            "L'IMPOT SUR LE REVENU", "IMPOT SUR LA FORTUNE IMMOBILIERE",
                            "DOSSIER SUCCESSORAL"}) {
    const size_t p = texte.find(titre, apres);
    EXPECT_NE(p, std::string::npos) << titre;
    if (p != std::string::npos) apres = p;
  }
  // Each partner's first death: three heirs, and the son's duties worked out
  // by hand. Pierre's net estate is 903 542: half the couple's assets
  // (the main home at 80 %), 1 006 000, less half the two loans still owed
  // (90 000), half the household's stored taxes with the levies paid with
  // the income tax ((15 005 + 2 147 + 4 763) / 2 = 10 957.5, kept as
  // 10 958) and the funeral expenses (1 500); his life insurance and death
  // cover name their beneficiaries and are paid outside it. The 60 000 gift
  // of 2019 is brought back: 963 542, of which Sophie takes a quarter,
  // 240 885.5, kept as 240 886; each child half the rest, 361 328, and the
  // son 301 328 once his gift is deducted. Less the 40 000 left of his
  // 100 000 allowance, 261 328 is taxed on the direct-line scale:
  // 8 072 x 5 % + 4 037 x 10 % + 3 823 x 15 % + 245 396 x 20 % = 50 459.95,
  // owed 50 460.
  EXPECT_NE(texte.find("3 personnes sont appel\xC3\xA9" "es \xC3\xA0 votre succession"),
            std::string::npos);
  EXPECT_NE(texte.find("261 328 \xE2\x82\xAC"), std::string::npos);
  EXPECT_NE(texte.find("50 460 \xE2\x82\xAC"), std::string::npos);
  EXPECT_NE(texte.find("Madame Sophie MARTIN, vous \xC3\xAA" "tes mari\xC3\xA9" "e"),
            std::string::npos);
}

}  // namespace
}  // namespace velmora
