#include "foundation/print_jobs/job_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/database/current_dossier.h"
#include "foundation/database/database_fixture.h"
#include "foundation/database/print_rows.h"

namespace velmora {
namespace {

TEST(JobOptions, FieldsByPosition) {
  struct Cas {
    const char* texte;
    const char* code;
    const char* exemplaires;
    const char* premierDrapeau;
    const char* dernier;  // field 63
  } cas[] = {
      {"IMPNOTES,1,O", "IMPNOTES", "1", "O", ""},
      {" IMPDOCU , 1 , N ", "IMPDOCU", "1", "N", ""},  // blanks go
      {"IMPTALMO,1,,,,", "IMPTALMO", "1", "", ""},
      {"", "", "", "", ""},
      {"IMPPAT", "IMPPAT", "", "", ""},
  };
  for (const Cas& c : cas) {
    const ChampsOptions o = DecoupeOptions(c.texte);
    EXPECT_EQ(o[kOptionCodeImpression], c.code) << c.texte;
    EXPECT_EQ(o[kOptionExemplaires], c.exemplaires) << c.texte;
    EXPECT_EQ(o[kOptionPremierDrapeau], c.premierDrapeau) << c.texte;
    EXPECT_EQ(o[kChampsOptions - 1], c.dernier) << c.texte;
  }
}

TEST(JobOptions, AtMost64FieldsTheLastStopsAtItsComma) {
  std::string texte = "IMPPAT,1";
  for (int i = 2; i < 70; ++i) texte += "," + std::to_string(i);
  const ChampsOptions o = DecoupeOptions(texte);
  EXPECT_EQ(o[kChampsOptions - 1], "63");
}

class JobReader : public BaseHFTest {
 protected:
  void SetUp() override {
    BaseHFTest::SetUp();
    CodeDossierCourant = "DU0000011";
  }
  void TearDown() override {
    ReinitialiseCodeDossierCourant();
    BaseHFTest::TearDown();
  }

  static std::vector<std::string> Textes(const std::vector<LigneTravail>& lignes) {
    std::vector<std::string> r;
    for (const auto& l : lignes)
      r.push_back(std::to_string(l.numero1) + "/" + std::to_string(l.numero2) + ":" + l.texte);
    return r;
  }
};

const std::string kCle = "20240307140509";

TEST_F(JobReader, OneRowCodeOfOneJobInKeyOrder) {
  EcritLigneInterfa(kCle, "IWNOTES", 2, 1, "deux.un");
  EcritLigneInterfa(kCle, "IWNOTES", 1, 0, "titre");
  EcritLigneInterfa(kCle, "IWNOTES", 1, 1, "premiere");
  EcritLigneInterfa(kCle, "IWNOTES", 1, 1, "meme cle, ecrite apres");
  EcritLigneInterfa(kCle, "IWNOTES2", 1, 0, "autre code plus long");
  EcritLigneInterfa(kCle, "IWNOTE", 1, 0, "autre code plus court");
  EcritLigneInterfa("20240307140510", "IWNOTES", 1, 0, "autre travail");
  EXPECT_EQ(Textes(LignesTravail(kCle, "IWNOTES")),
            (std::vector<std::string>{"1/0:titre", "1/1:premiere", "1/1:meme cle, ecrite apres",
                                      "2/1:deux.un"}));
  EXPECT_EQ(Textes(LignesTravail(kCle, "iwnotes ", 2)), (std::vector<std::string>{"2/1:deux.un"}));
  EXPECT_TRUE(LignesTravail(kCle, "IWABSENT").empty());
  EXPECT_TRUE(LignesTravail("", "IWNOTES").empty());
  // The callback may read the store again without losing its place.
  std::vector<std::string> lues;
  LitLignesTravail(kCle, "IWNOTES", [&](const LigneTravail& l) {
    lues.push_back(l.texte);
    LignesTravail(kCle, "IWNOTES2");
  });
  EXPECT_EQ(lues.size(), 4u);
}

// A block by prefix: a longer code belongs to it, a numbered prefix takes
// one first number only, and a block whose first key is missing is none.
TEST_F(JobReader, BlocksReadByPrefix) {
  EcritLigneInterfa(kCle, "IWRETRA", 1, 0, "a");
  EcritLigneInterfa(kCle, "IWRETRA2", 1, 0, "b");
  EcritLigneInterfa(kCle, "IWRETRB", 1, 0, "hors bloc");
  EcritLigneInterfa(kCle, "IW_IMPIMMISL", 1, 1, "l1");
  EcritLigneInterfa(kCle, "IW_IMPIMMISL", 1, 2, "l2");
  EcritLigneInterfa(kCle, "IW_IMPIMMISL", 3, 1, "l3");
  EcritLigneInterfa("20240307140510", "IWRETRA", 1, 0, "autre travail");
  struct Cas {
    const char* prefixe;
    std::vector<std::string> attendu;
  } cas[] = {
      {"IWRETRA", {"1/0:a", "1/0:b"}},
      {"iwretra", {"1/0:a", "1/0:b"}},
      {"IWRETRA2", {"1/0:b"}},
      {"IWRET", {"1/0:a", "1/0:b", "1/0:hors bloc"}},
      {"IW_IMPIMMISL00001", {"1/1:l1", "1/2:l2"}},
      {"IW_IMPIMMISL00002", {}},  // missing first number: no block, not group 3
      {"IW_IMPIMMISL00003", {"3/1:l3"}},
      {"IWABSENT", {}},
      {"", {}},
  };
  for (const Cas& c : cas) EXPECT_EQ(Textes(LignesBloc(kCle, c.prefixe)), c.attendu) << c.prefixe;
  EXPECT_TRUE(LignesBloc("", "IWRETRA").empty());
}

TEST_F(JobReader, OptionsFromTheGivenTextElseTheJobsRow) {
  EXPECT_EQ(LitOptions(kCle, "")[kOptionCodeImpression], "");  // no row, no text
  EcritLigneInterfa(kCle, "IWTYPIMP", 0, 0, "IMPNOTES,1,N");
  EXPECT_EQ(LitOptions(kCle, "")[kOptionPremierDrapeau], "N");
  EXPECT_EQ(LitOptions(kCle, "IMPNOTES,1,O")[kOptionPremierDrapeau], "O");
}

TEST_F(JobReader, EveryJobsOptionsWithItsDossier) {
  EcritLigneInterfa("20240307140510", "IWTYPIMP", 0, 0, "IMPDOCU,1,O");
  CodeDossierCourant = "DU0000022";
  EcritLigneInterfa(kCle, "IWTYPIMP", 0, 0, "IMPNOTES,1,N");
  EcritLigneInterfa(kCle, "IWNOTES", 1, 0, "pas une option");
  std::vector<std::string> vus;
  for (const OptionsTravail& t : LitOptionsDesTravaux())
    vus.push_back(t.cle + "|" + t.dossier + "|" + t.champs[kOptionCodeImpression]);
  EXPECT_EQ(vus, (std::vector<std::string>{"20240307140510|DU0000011|IMPDOCU",
                                           "20240307140509|DU0000022|IMPNOTES"}));
}

}  // namespace
}  // namespace velmora
