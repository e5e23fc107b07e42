#include "foundation/database/dossier_lock.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/scripted_host_support.h"
#include "foundation/database/database_fixture.h"
#include "foundation/database/operations.h"
#include "platform/hf/store.h"
#include "platform/host/window_host.h"

namespace velmora {
namespace {

// Records the boxes shown; a box may do something, as an adviser who reads it
// and meanwhile sees the other machine end.
class BoitesVues : public HostFrontEnd {
 public:
  std::string RunEntry(HostWindow&) override { return "ESC"; }
  bool AskYesNo(const std::string&, const HostWindow*) override { return false; }
  void ShowMessage(bool, const std::string& texte) override {
    boites.push_back(texte);
    if (action) action();
  }
  std::vector<std::string> boites;
  std::function<void()> action;
};

class CalculExclusifDossierTest : public BaseHFTest {
 protected:
  void SetUp() override {
    BaseHFTest::SetUp();
    HCreationSiInexistant("CLIENT");  // the store opened
    std::string pourquoi;
    autre = hf::OpenDatabase(dossier.chemin(), &pourquoi);
    ASSERT_TRUE(autre) << pourquoi;
  }
  // Whether the other process could take the dossier's lock now (given back
  // at once).
  bool LibrePourLAutre(const std::string& dossier8) {
    const int64_t id = IdVerrouNomme("CALCUL " + dossier8);
    if (autre->Lock(kTableVerrousNommes, id) != hf::Status::Ok) return false;
    autre->Unlock(kTableVerrousNommes, id);
    return true;
  }
  std::unique_ptr<hf::Database> autre;  // another process's handle on the store
};

// Another process computing the dossier: this one says why it waits, then
// waits until that one ends; other dossiers and nested computations of this
// process never wait.
TEST_F(CalculExclusifDossierTest, ASecondComputationOfTheDossierWaitsAndSaysSo) {
  struct Cas {
    const char* nom;
    bool autreCalcule;     // another process holds the dossier's lock
    size_t boitesAttendues;
  };
  const Cas cas[] = {
      {"nobody else computes it", false, 0},
      {"another process computes it", true, 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const int64_t id = IdVerrouNomme("CALCUL 01000001");
    if (c.autreCalcule) {
      ASSERT_EQ(autre->Lock(kTableVerrousNommes, id), hf::Status::Ok);
    }
    testing::ScriptedHostForTest hote("");
    BoitesVues boites;
    // The other process ends while the box is read.
    boites.action = [&] { autre->Unlock(kTableVerrousNommes, id); };
    HostFrontEnd* scenario = hote.host().front_end();
    hote.host().SetFrontEnd(&boites);
    {
      const CalculExclusifDossier calcul("010000011");
      ASSERT_EQ(boites.boites.size(), c.boitesAttendues);
      if (c.boitesAttendues > 0) {
        EXPECT_EQ(boites.boites[0], "Un autre poste calcule ce dossier en ce moment : le calcul "
                                    "reprendra d\xE8s qu'il aura fini.");
      }
      EXPECT_FALSE(LibrePourLAutre("01000001"));
      {
        // The partner's computation inside the household's: same dossier.
        const CalculExclusifDossier imbrique("010000012");
        EXPECT_EQ(boites.boites.size(), c.boitesAttendues);
      }
      EXPECT_FALSE(LibrePourLAutre("01000001"));  // still the outer one's
      EXPECT_TRUE(LibrePourLAutre("01000002"));   // another dossier is free
    }
    EXPECT_TRUE(LibrePourLAutre("01000001"));  // given back at the end
    hote.host().SetFrontEnd(scenario);
  }
}

}  // namespace
}  // namespace velmora
