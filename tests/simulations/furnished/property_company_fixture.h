// The SCI study's tests: a scratch database with the rental studies' helpers
// (fixtures by offset, the sample installation), the study, its tables and
// the work date reset around each test, and the messages the host is sent.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/scripted_host_support.h"
#include "foundation/print_jobs/job_reader.h"
#include "foundation/text/dates.h"
#include "simulations/furnished/property_company_flows.h"
#include "simulations/furnished/property_company_store.h"
#include "simulations/furnished/property_company_tables.h"
#include "simulations/realestate/rental_fixture.h"

namespace velmora::testing {

inline constexpr const char* kDossierSCI = "020000011";
inline constexpr const char* kCleTravailSCI = "20250101100000";

inline std::string CleSCI(const std::string& type, const std::string& dossier,
                          const std::string& sequence) {
  return type + std::string(8, ' ') + dossier + sequence;
}

class EtudeSCITest : public EtudesLocativesTest {
 protected:
  void SetUp() override {
    EtudesLocativesTest::SetUp();
    ReinitialiseSimSCI();
    EffaceTablesSCI();
    EffaceTablesSocietesSCI();
    DateSimulation = "20250101";
  }
  void TearDown() override {
    ReinitialiseDateSimulation();
    ReinitialiseSimSCI();
    EffaceTablesSCI();
    EffaceTablesSocietesSCI();
    EtudesLocativesTest::TearDown();
  }
  // A study of `duree` years let from its start `debut`, every share held by
  // the client, the household taxed at a marginal 30 % (method "1").
  static void EtudeFoyer(const std::string& type, const std::string& debut, int duree) {
    SimSCI.TypeAcquisition.Set(type);
    SimSCI.DateAcquisition.Set(debut);
    SimSCI.DateExploitation.Set(debut);
    SimSCI.DureeEtude.Set(static_cast<int16_t>(duree));
    SimSCI.TauxDetention.Set(1);
    SimSCI.ModeFiscalite.Set("1");
    SimSCI.TauxMarginal[0].Set(0.30f);
  }
  // The texts of one row code of the test job, in key order.
  static std::vector<std::string> Textes(const std::string& code) {
    std::vector<std::string> t;
    for (const LigneTravail& l : LignesTravail(kCleTravailSCI, code)) t.push_back(l.texte);
    return t;
  }
  // The error boxes the host was sent.
  static std::vector<std::string> Erreurs(const ScriptedHostForTest& hote) {
    std::vector<std::string> e;
    for (const std::string& c : hote.Commands())
      if (c.rfind("ERREUR,", 0) == 0) e.push_back(c);
    return e;
  }
};

}  // namespace velmora::testing
