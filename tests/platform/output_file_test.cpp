#include "platform/output_file.h"

#include <sys/stat.h>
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

}  // namespace
}  // namespace velmora
