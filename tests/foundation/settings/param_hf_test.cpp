#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "common/scratch_folder.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/operations.h"
#include "foundation/settings/param_files.h"
#include "platform/clock.h"

namespace velmora {
namespace {

class LitParamHFTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ReinitialiseHF();
    HSubstRep("D:\\KORVAN", dir_.path());
    HRaz("PARAMDTA");
    EcritTexteItemHF("PARAMDTA", 1, "NUMCLI");
    EcritTexteItemHF("PARAMDTA", 2, "120,x,,");
    HAjoute("PARAMDTA");
  }
  void TearDown() override {
    ReinitialiseHF();
    UseRealClock();
  }
  testing::ScratchFolder dir_;
};

TEST_F(LitParamHFTest, ReadsTheRecordOfTheKeyOnly) {
  struct Cas { const char* cle; const char* zero; const char* premier; };
  const Cas cas[] = {{"numcli", "02", "120"}, {"  NUMCLI ", "02", "120"}, {"NUM", "", ""},
                     {"NUMSOC", "", ""}};
  for (const auto& c : cas) {
    table_param t;
    t.fill("old");
    LitParamHF("", c.cle, t);
    EXPECT_EQ(t[0], c.zero) << c.cle;
    EXPECT_EQ(t[1], c.premier) << c.cle;
    EXPECT_EQ(t[3], "") << c.cle;
  }
}

// Another process holds the record: the read retries, then reports the lock;
// once the lock is gone the same read succeeds.
TEST_F(LitParamHFTest, ALockHeldByAnotherProcessIsRetriedAndReported) {
  HFerme("");  // no connection crosses the fork
  int pret[2], fin[2];
  ASSERT_EQ(pipe(pret), 0);
  ASSERT_EQ(pipe(fin), 0);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    HLitRechercheBloque("PARAMDTA", "CLEPARAM", "NUMCLI");
    const char ok = !HEnDehors() && !HDejaBloque() ? 'y' : 'n';
    (void)!write(pret[1], &ok, 1);
    char c;
    (void)!read(fin[0], &c, 1);
    _exit(0);
  }
  char ok = 0;
  ASSERT_EQ(read(pret[0], &ok, 1), 1);
  ASSERT_EQ(ok, 'y');

  SetTestClock({2026, 1, 1, 12, 0, 0, 0});
  const int64_t avant = ClockMilliseconds();
  table_param t;
  LitParamHF("", "NUMCLI", t);
  EXPECT_TRUE(HDejaBloque());
  EXPECT_EQ(t[0], "");
  EXPECT_EQ(t[1], "");
  // Every re-read paused (on the test clock, so without waiting).
  EXPECT_GE(ClockMilliseconds() - avant, int64_t{kRelecturesParamHF} * kPauseRelectureParamHFMs);

  (void)!write(fin[1], "x", 1);
  int status = 0;
  waitpid(pid, &status, 0);
  LitParamHF("", "NUMCLI", t);
  EXPECT_FALSE(HDejaBloque());
  EXPECT_EQ(t[0], "02");
  EXPECT_EQ(t[2], "x");
  for (int fd : {pret[0], pret[1], fin[0], fin[1]}) close(fd);
}

}  // namespace
}  // namespace velmora
