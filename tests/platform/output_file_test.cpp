#include "platform/output_file.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/scratch_folder.h"

namespace velmora {
namespace {

using testing::ScratchFolder;

std::vector<std::string> Entries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

struct FaultReset {
  ~FaultReset() { SetOutputFault(OutputFault::None); }
};

// A study already on disk is reprinted under each fault: it comes out either
// whole and new, or exactly as it was, and no temporary file is left.
TEST(OutputFile, ReplacesTheEarlierFileWholeOrLeavesItAsItWas) {
  struct Cas {
    const char* nom;
    OutputFault faute;
    long long place;
    const char* cause;  // null: written
  };
  const Cas cas[] = {
      {"written", OutputFault::None, 0, nullptr},
      {"disk full at the first byte", OutputFault::NoSpace, 0, "le disque est plein"},
      {"disk full midway", OutputFault::NoSpace, 4096, "le disque est plein"},
      {"read-only folder", OutputFault::ReadOnly, 0, "protégé en écriture"},
  };
  const std::string nouveau(10000, 'n');
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    FaultReset reset;
    ScratchFolder dir;
    const std::string nom = "\xC3\xA9tude.pdf";  // native names are UTF-8
    const std::string etude = dir.Write(nom, "old study");
    SetOutputFault(c.faute, c.place);
    std::string message;
    const bool ok = WriteOutputFile(etude, nouveau, &message);
    EXPECT_EQ(ok, c.cause == nullptr);
    EXPECT_EQ(ScratchFolder::Read(etude), ok ? nouveau : "old study");
    EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{nom});
    if (c.cause != nullptr) {
      EXPECT_NE(message.find(c.cause), std::string::npos) << message;
      // The message is the program's own text: Windows-1252.
      EXPECT_NE(message.find("\xE9tude.pdf"), std::string::npos) << message;
    }
  }
}

// Names that cannot take the output: each fails with its reason and leaves
// nothing behind.
TEST(OutputFile, RefusesNamesThatCannotHoldTheOutput) {
  ScratchFolder dir;
  std::filesystem::create_directory(dir / "dossier.pdf");
  struct Cas {
    std::string chemin;
    const char* cause;
  };
  const Cas cas[] = {
      {dir / "absent/etude.pdf", "n'existe pas"},
      {dir / "dossier.pdf", "un dossier porte"},
      {dir / (std::string(300, 'x') + ".pdf"), "trop long"},
      {dir.path() + "/", "un dossier porte"},
      // What a character outside the program's text became on its way in.
      {dir / "etude_?mega.pdf", "ne sait pas écrire"},
  };
  for (const Cas& c : cas) {
    std::string message;
    EXPECT_FALSE(WriteOutputFile(c.chemin, "x", &message)) << c.chemin;
    EXPECT_NE(message.find(c.cause), std::string::npos) << message;
  }
  EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"dossier.pdf"});
}

// A device, a pipe or a name of the system's folders is never replaced by
// an output, whatever way the name leads there; a name holding a control
// character is refused whole, never cut to a shorter name that exists.
TEST(OutputFile, NeverReplacesADeviceAPipeOrAShorterName) {
  ScratchFolder dir;
  const std::string pipe = dir / "tube.zxt";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  ASSERT_EQ(symlink("/dev", (dir / "peripheriques").c_str()), 0);
  const std::string notes = dir.Write("notes", "the user's notes");
  struct Cas {
    std::string chemin;
    const char* cause;
  };
  const Cas cas[] = {
      {pipe, "périphérique"},
      {dir / "peripheriques/velmora-absent.zxt", "périphérique"},
      {"/proc/velmora-absent.zxt", "périphérique"},
      {dir / "notes\r.zxt", "caractère de contrôle"},
      {dir / "notes\n", "caractère de contrôle"},
      {dir / "no\ttes", "caractère de contrôle"},
  };
  for (const Cas& c : cas) {
    std::string message;
    EXPECT_FALSE(WriteOutputFile(c.chemin, "archive", &message)) << c.chemin;
    EXPECT_NE(message.find(c.cause), std::string::npos) << message;
    EXPECT_NE(OutputNameRefusal(c.chemin), 0) << c.chemin;
  }
  struct stat st;
  ASSERT_EQ(lstat(pipe.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  EXPECT_EQ(ScratchFolder::Read(notes), "the user's notes");
  EXPECT_EQ(Entries(dir.path()), (std::vector<std::string>{"notes", "peripheriques", "tube.zxt"}));
  EXPECT_EQ(OutputNameRefusal(dir / "etude.pdf"), 0);
}

TEST(OutputFile, ReplacesALinkPlantedAtTheNameWithoutReachingItsTarget) {
  ScratchFolder dir;
  const std::string victime = dir.Write("victim", "keep");
  const std::string etude = dir / "etude.pdf";
  ASSERT_EQ(symlink(victime.c_str(), etude.c_str()), 0);
  ASSERT_TRUE(WriteOutputFile(etude, "study"));
  EXPECT_EQ(ScratchFolder::Read(victime), "keep");
  struct stat st;
  ASSERT_EQ(lstat(etude.c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(ScratchFolder::Read(etude), "study");
}

TEST(OutputFile, IsCreatedPrivateWhateverTheUmask) {
  ScratchFolder dir;
  const mode_t old = umask(0);
  EXPECT_TRUE(WriteOutputFile(dir / "a.csv", "x"));
  EXPECT_TRUE(WriteOutputFile(dir / "b.csv", "x", nullptr, 0640));
  umask(old);
  struct stat st;
  ASSERT_EQ(stat((dir / "a.csv").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ASSERT_EQ(stat((dir / "b.csv").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

// Libraries that write by name (the zip library) fill the temporary file;
// the commit holds them to the same rules.
TEST(OutputFile, TakesWhatALibraryWroteByName) {
  struct Cas {
    const char* nom;
    long long place;  // -1: no fault
    bool ecrit;
  };
  const Cas cas[] = {{"room enough", -1, true}, {"disk full", 3, false}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    FaultReset reset;
    ScratchFolder dir;
    const std::string archive = dir.Write("01000001.ZXT", "old");
    if (c.place >= 0) SetOutputFault(OutputFault::NoSpace, c.place);
    OutputFile out(archive);
    ASSERT_TRUE(out.Open());
    {
      std::ofstream(out.HandOverByName(), std::ios::binary | std::ios::trunc) << "new zip";
    }
    EXPECT_EQ(out.Commit(), c.ecrit);
    EXPECT_EQ(ScratchFolder::Read(archive), c.ecrit ? "new zip" : "old");
    EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"01000001.ZXT"});
  }
}

TEST(OutputFile, AnOutputNeverCommittedLeavesNoTrace) {
  ScratchFolder dir;
  const std::string etude = dir.Write("etude.doc", "old");
  {
    OutputFile out(etude);
    ASSERT_TRUE(out.Write("half of a"));
  }
  EXPECT_EQ(ScratchFolder::Read(etude), "old");
  EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"etude.doc"});
}

// The step of an output at which the child process of the sweep below dies.
int pasAvantLaMort = 0;

void MeurtAuPasVoulu(const char*) {
  if (--pasAvantLaMort == 0) raise(SIGKILL);
}

// A reprint killed at every step of its output in turn, whether the bytes go
// through the output or a library writes them by name: the study on disk is
// always the earlier one or the new one, whole, and the next reprint is not
// hindered by what the killed one left behind.
TEST(OutputFile, AKillAtAnyStepLeavesTheOldStudyOrTheNewOneWhole) {
  const std::string nouveau = [] {
    std::string t;
    for (int i = 0; t.size() < 200000; ++i) t += "ligne " + std::to_string(i) + " de la nouvelle étude\n";
    return t;
  }();
  for (const bool parNom : {false, true}) {
    SCOPED_TRACE(parNom ? "written by name" : "written through the output");
    ScratchFolder dir;
    const std::string etude = dir.Write("etude.pdf", "old study");
    int anciens = 0;
    int nouveaux = 0;
    for (int pas = 1;; ++pas) {
      ASSERT_LT(pas, 100) << "the output never ended";
      const pid_t pid = fork();
      ASSERT_GE(pid, 0);
      if (pid == 0) {
        pasAvantLaMort = pas;
        SetOutputStepHook(MeurtAuPasVoulu);
        OutputFile out(etude);
        bool ok = out.Open();
        if (parNom) {
          std::ofstream(out.HandOverByName(), std::ios::binary) << nouveau;
        } else {
          for (size_t i = 0; ok && i < nouveau.size(); i += 1000) ok = out.Write(nouveau.substr(i, 1000));
        }
        _exit(ok && out.Commit() ? 0 : 1);
      }
      int statut = 0;
      ASSERT_EQ(waitpid(pid, &statut, 0), pid);
      const std::string lu = ScratchFolder::Read(etude);
      EXPECT_TRUE(lu == "old study" || lu == nouveau) << "killed at step " << pas << ": "
                                                      << lu.size() << " bytes";
      (lu == nouveau ? nouveaux : anciens)++;
      if (!WIFSIGNALED(statut)) {
        EXPECT_EQ(WEXITSTATUS(statut), 0);
        break;
      }
      dir.Write("etude.pdf", "old study");
    }
    EXPECT_GE(anciens, parNom ? 3 : 5);  // created, written..., synced
    EXPECT_GE(nouveaux, 3);                // renamed, folder synced, the whole run
    ASSERT_TRUE(WriteOutputFile(etude, "reprinted"));
    EXPECT_EQ(ScratchFolder::Read(etude), "reprinted");
    // The killed runs' temporaries go with the next write of the output.
    EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"etude.pdf"});
  }
}

// The clean-up of abandoned temporaries never takes a live writer's, nor a
// file that is not a temporary of that output: a user's hidden copies named
// like the output, whatever six letters or digits end them, stay.
TEST(OutputFile, TheNextWriteLeavesALiveWritersTemporaryAndOtherFiles) {
  ScratchFolder dir;
  const std::string etude = dir.Write("etude.pdf", "old");
  dir.Write(".etude.pdf.notes", "an adviser's own file");
  dir.Write(".etude.pdf.ancien", "the adviser's earlier study");
  dir.Write(".etude.pdf.backup", "the adviser's backup");
  dir.Write(".etude.pdf.AbC123", "a copy the adviser named so");
  dir.Write(".autre.pdf.velmora-temp-AbC123", "another output's");
  OutputFile enCours(etude);
  ASSERT_TRUE(enCours.Write("the first run's study"));
  ASSERT_TRUE(enCours.Open());
  ASSERT_TRUE(WriteOutputFile(etude, "the second run's study"));
  EXPECT_EQ(ScratchFolder::Read(etude), "the second run's study");
  ASSERT_TRUE(enCours.Commit());
  EXPECT_EQ(ScratchFolder::Read(etude), "the first run's study");
  EXPECT_EQ(Entries(dir.path()),
            (std::vector<std::string>{".autre.pdf.velmora-temp-AbC123", ".etude.pdf.AbC123",
                                      ".etude.pdf.ancien", ".etude.pdf.backup", ".etude.pdf.notes",
                                      "etude.pdf"}));
}

// The clean-up knows a temporary by the program's mark in its name: a
// user's hidden copy of the same length, ending in six letters or digits as
// a temporary does, is left, and the abandoned temporary beside it goes.
TEST(OutputFile, OnlyANameWithTheProgramsMarkIsTakenForATemporary) {
  ScratchFolder dir;
  const std::string etude = dir.Write("etude.pdf", "old");
  const std::string marque = ".etude.pdf.velmora-temp-Xy12Zw";
  // As long, and ending so, without the mark: ".copie-de-juin" for ".velmora-temp-".
  const std::string copie = ".etude.pdf.copie-de-juin2025ab";
  ASSERT_EQ(copie.size(), marque.size());
  dir.Write(marque, "a killed run's");
  dir.Write(copie, "the adviser's copy");
  ASSERT_TRUE(WriteOutputFile(etude, "reprinted"));
  EXPECT_EQ(Entries(dir.path()), (std::vector<std::string>{copie, "etude.pdf"}));
  EXPECT_EQ(ScratchFolder::Read(dir / copie), "the adviser's copy");
}

// What the run could not write reaches the error output in French and in
// UTF-8 alone, whether it was a file (its native name, UTF-8 already) or an
// output lost before any file (said in the program's Windows-1252).
TEST(FailedOutputs, AreFrenchSentencesInUtf8) {
  struct Cas {
    const char* nom;
    void (*record)();
    const char* attendu;
  };
  const Cas cas[] = {
      {"a file", [] { RecordFailedOutput("/tmp/d\xC3\xA9p\xC3\xB4t/\xC3\xA9tude.pdf"); },
       "le fichier /tmp/d\xC3\xA9p\xC3\xB4t/\xC3\xA9tude.pdf n'a pas pu \xC3\xAAtre \xC3\xA9" "crit"},
      {"a study left out",
       [] { RecordLostOutput("L'\xE9tude PURACPAR 010000011001 n'est pas imprim\xE9" "e."); },
       "L'\xC3\xA9tude PURACPAR 010000011001 n'est pas imprim\xC3\xA9" "e."},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ForgetFailedOutputs();
    c.record();
    c.record();  // said once
    ASSERT_EQ(FailedOutputs().size(), 1u);
    EXPECT_EQ(FailedOutputs().front(), c.attendu);
  }
  ForgetFailedOutputs();
}

}  // namespace
}  // namespace velmora
