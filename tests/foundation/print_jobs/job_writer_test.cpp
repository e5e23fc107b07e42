#include "foundation/print_jobs/job_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/database_fixture.h"
#include "foundation/database/records.h"
#include "foundation/print_jobs/job_reader.h"
#include "foundation/text/print_keys.h"
#include "platform/clock.h"

namespace velmora {
namespace {

TEST(JobWriter, Cells) {
  struct Cas {
    std::string obtenu, attendu;
  } cas[] = {
      {CelluleMontant(-1250.4), "-1250"},
      {CelluleMontant(1250.5), "1251"},
      {CelluleMontantDecimales(-1250.4, 2), "-1250.40"},
      {CelluleMontantBlancSiNul(0, 9), "         "},
      {CelluleMontantBlancSiNul(1250, 9), "     1250"},
      {CelluleMontantBlancSiNul(1234567890, 9), "1234567890"},
      {TexteOptions("IMPRETRA", 1, "ONO"), "IMPRETRA,1,O,N,O"},
      {TexteOptions("IMPNOTES", 1, "O"), "IMPNOTES,1,O"},
      {TexteOptions("IMPTALMO", 0, ""), "IMPTALMO,0"},
  };
  for (const Cas& c : cas) EXPECT_EQ(c.obtenu, c.attendu);
}

class JobHeader : public BaseHFTest {
 protected:
  void SetUp() override {
    BaseHFTest::SetUp();
    CodeDossierCourant = "DU0000011";
    SetTestClock({2024, 3, 7, 14, 5, 9, 0});
  }
  void TearDown() override {
    UseRealClock();
    ReinitialiseCodeDossierCourant();
    BaseHFTest::TearDown();
  }

  static void EcritPersonne(const std::string& code, const std::string& dateSituation) {
    HRaz("CLIPART");
    EcritTexteItemHF("CLIPART", 1, code);
    WriteRecordText(TamponHF("CLIPART") + 890, 8, dateSituation);
    HAjoute("CLIPART");
  }

  static std::vector<std::string> Lignes(const std::string& cle, const std::string& code) {
    std::vector<std::string> r;
    for (const LigneTravail& l : LignesTravail(cle, code)) r.push_back(l.texte);
    return r;
  }
};

TEST_F(JobHeader, PersonRowCarriesTheSituationDate) {
  EcritPersonne("DU0000011", "20240615");
  const std::string cle = "20240307140509";
  struct Cas {
    const char* personne;
    const char* ligne;
  } cas[] = {
      {"DU0000011", "DU0000011,20240615"},
      {"DU0000099", "DU0000099,"},           // no dossier record: no date
  };
  for (const Cas& c : cas) {
    SupprimeLignesInterfa(cle);
    EcritNumeroClient(cle, c.personne);
    EXPECT_EQ(Lignes(cle, kLigneNumeroClient), std::vector<std::string>{c.ligne}) << c.personne;
  }
}

TEST_F(JobHeader, OpeningAJobReplacesTheRowsOfAnEarlierRun) {
  const std::string cle = "20240307140509";
  const std::string voisin = "20240307140510";
  OuvreTravail(cle, "IMPRETRA", 1, "ONO");
  EcritLigneInterfa(cle, "IWRETRA", 1, 0, "ancienne");
  EcritOptions(voisin, "IMPNOTES", 1, "O");
  OuvreTravail(cle, "IMPRETRA", 1, "NNN");
  EcritDateEtude(cle);
  EXPECT_EQ(Lignes(cle, kLigneOptions), std::vector<std::string>{"IMPRETRA,1,N,N,N"});
  EXPECT_TRUE(Lignes(cle, "IWRETRA").empty());
  EXPECT_EQ(Lignes(cle, kLigneDateEtude), std::vector<std::string>{"20240307"});
  // The neighbour's job is untouched.
  EXPECT_EQ(Lignes(voisin, kLigneOptions), std::vector<std::string>{"IMPNOTES,1,O"});
}

TEST_F(JobHeader, TheCallersKeyIsKeptElseANewOneIsMade) {
  EXPECT_EQ(CleTravail("IMPNOTES", "202403071405091234"), "20240307140509");
  const std::string nouvelle = CleTravail("", "");
  EXPECT_EQ(nouvelle.size(), 14u);
  // A key handed out but not written yet is not handed out again.
  EXPECT_NE(CleTravail("", ""), nouvelle);
}

}  // namespace
}  // namespace velmora
