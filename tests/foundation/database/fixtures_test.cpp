#include "foundation/database/fixtures.h"

#include <gtest/gtest.h>

#include <cstring>

#include "foundation/database/catalogue.h"
#include "foundation/database/database_fixture.h"
#include "foundation/database/operations.h"
#include "foundation/database/records.h"

namespace velmora {
namespace {

class FixturesTest : public BaseHFTest {};

TEST_F(FixturesTest, RecordsAreAddedWithTheirKeysBuilt) {
  const char* texte = R"(# two advisers
name    NOM = 2  TITRE = 14
record
  NUMCOMMER = 01
  NOM = "  Léa"        # quotes keep the blanks
  TITRE = Conseillère  # accents: one byte each
record
  1 = 02
  2 = BERNARD
  26 = 1250.5
)";
  std::string erreur;
  ASSERT_TRUE(ChargeFixture("UTILISAT", texte, &erreur)) << erreur;
  ASSERT_TRUE(LitEnregistrementExact("UTILISAT", "NUMCOMMER", "01"));
  EXPECT_EQ(TexteItemHF("UTILISAT", 2), "  L\xE9" "a");
  EXPECT_EQ(TexteItemHF("UTILISAT", 14), "Conseill\xE8re");
  ASSERT_TRUE(LitEnregistrementExact("UTILISAT", "NUMCOMMER", "02"));
  EXPECT_EQ(TexteItemHF("UTILISAT", 2), "BERNARD");
  EXPECT_FLOAT_EQ(ReelItemHF("UTILISAT", 26), 1250.5f);
}

TEST_F(FixturesTest, ShortTextsSideBySideAndBlocks) {
  const char* texte = R"(record
  1 = 01
  2 = 000001
  3 = 1
  4 = MARTIN
  28 = 2
  30 = texts(1): O,O,,N
)";
  std::string erreur;
  ASSERT_TRUE(ChargeFixture("CLIENT", texte, &erreur)) << erreur;
  ASSERT_TRUE(LitEnregistrementExact("CLIENT", "CODCLI", "010000011"));
  const FichierHF* f = TrouveFichierHF("CLIENT");
  const uint8_t* p30 = f->tampon + f->items[29].offset;
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(p30), 8), std::string("\1O\1O\0\0\1N", 8));
  const uint8_t* p28 = f->tampon + f->items[27].offset;
  EXPECT_EQ(p28[0], 2);
  EXPECT_EQ(p28[1], 0);
}

// An installation ships some files empty; reading them is not an error.
TEST_F(FixturesTest, ATextWithoutRecordsMakesAnEmptyFile) {
  ASSERT_FALSE(FichierHFExiste("PARAMIR"));
  std::string erreur;
  ASSERT_TRUE(ChargeFixture("PARAMIR", "# delivered later\n", &erreur)) << erreur;
  EXPECT_TRUE(FichierHFExiste("PARAMIR"));
  HLitPremier("PARAMIR", "ANNEE");
  EXPECT_TRUE(HEnDehors());
  EXPECT_EQ(HErreur(), 0);
}

// A long array of singles is given element by element, the others left at 0.
TEST_F(FixturesTest, ElementsOfAnArrayOfSingles) {
  const char* texte = R"(name    ANNEE = 1  MONTANT = 2
record
  ANNEE = 2025
  MONTANT[0] = 1.5
  MONTANT[254] = 61
  2[63] = 1791
)";
  std::string erreur;
  ASSERT_TRUE(ChargeFixture("PARAMIR", texte, &erreur)) << erreur;
  ASSERT_TRUE(LitEnregistrementExact("PARAMIR", "ANNEE", "2025"));
  EXPECT_FLOAT_EQ(ReelItemHF("PARAMIR", 2, 0), 1.5f);
  EXPECT_FLOAT_EQ(ReelItemHF("PARAMIR", 2, 63), 1791.0f);
  EXPECT_FLOAT_EQ(ReelItemHF("PARAMIR", 2, 254), 61.0f);
  EXPECT_FLOAT_EQ(ReelItemHF("PARAMIR", 2, 62), 0.0f);

  struct Cas {
    const char* texte;
    const char* attendu;
  };
  const Cas fautes[] = {
      {"record\n  2[255] = 1\n", "PARAMIR line 2: item 2 has no element 255"},
      {"record\n  1[0] = 1\n", "PARAMIR line 2: item 1 has no element 0"},
      {"record\n  2[-1] = 1\n", "PARAMIR line 2: bad element number in 2[-1]"},
      {"record\n  2[x = 1\n", "PARAMIR line 2: bad element number"},
      {"record\n  2[3] = 1 2\n", "PARAMIR line 2: not a number: 1 2"},
  };
  for (const Cas& c : fautes) {
    EXPECT_FALSE(ChargeFixture("PARAMIR", c.texte, &erreur)) << c.texte;
    EXPECT_EQ(erreur.rfind(c.attendu, 0), 0u) << erreur;
  }
}

TEST_F(FixturesTest, AFaultyLineAddsNothingAndSaysWhere) {
  struct Cas {
    const char* texte;
    const char* attendu;
  };
  const Cas cas[] = {
      {"record\n  1 = 03\nrecord\n  2 = DURAND\n  99 = x\n", "UTILISAT line 5: no item 99"},
      {"  1 = 03\n", "UTILISAT line 1: an item before the first \"record\""},
      {"record\n  1 = 0304\n", "UTILISAT line 2: text longer than the 2 characters"},
      {"record\n  1 = 03\n  PRENOM = x\n", "UTILISAT line 3: no item named PRENOM"},
      {"record\n  26 = beaucoup\n", "UTILISAT line 2: not a number: beaucoup"},
  };
  for (const Cas& c : cas) {
    std::string erreur;
    EXPECT_FALSE(ChargeFixture("UTILISAT", c.texte, &erreur)) << c.texte;
    EXPECT_EQ(erreur.rfind(c.attendu, 0), 0u) << erreur;
    EXPECT_FALSE(ExisteEnregistrement("UTILISAT", "NUMCOMMER", "03")) << c.texte;
  }
  std::string erreur;
  EXPECT_FALSE(ChargeFixture("PASUNFICHIER", "record\n", &erreur));
}

// Texts the program could not hold, a quote left open and a name given two
// meanings are refused with their line: loaded, each would change a record
// without a word (a "?" for the character, the rest of the line in the text,
// later lines moved to another item). Accents of Windows-1252 and a "?" of
// the text itself load.
TEST_F(FixturesTest, TextsOutsideTheCharacterSetOpenQuotesAndNamesGivenTwiceAreRefused) {
  struct Cas {
    const char* texte;
    const char* attendu;  // null: loaded
  };
  const Cas cas[] = {
      {"record\n  1 = 03\n  2 = \xC5\x81ukasz\n",
       "UTILISAT line 3: a character outside Windows-1252 in \xC5\x81ukasz"},
      {"record\n  1 = 03\n  2 = \"Anne\n", "UTILISAT line 3: a quote left open in \"Anne"},
      {"record\n  1 = 03\n  2 = \"Anne   # the closing quote forgotten\n",
       "UTILISAT line 3: a quote left open"},
      {"record\n  1 = 03\n  2 = \"\n", "UTILISAT line 3: a quote left open"},
      {"name NOM = 2  NOM = 3\nrecord\n  1 = 03\n", "UTILISAT line 1: the name NOM is given twice"},
      {"name NOM = 2\nname nom = 3\nrecord\n  1 = 03\n",
       "UTILISAT line 2: the name nom is given twice"},
      {"name NUMCOMMER = 2\nrecord\n  1 = 03\n",
       "UTILISAT line 1: the name NUMCOMMER is given twice"},
      {"record\n  1 = 03\n  2 = H\xC3\xA9l\xC3\xA8ne\n", nullptr},
      {"record\n  1 = 03\n  2 = \"Qui ?\"\n", nullptr},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    std::string erreur;
    EXPECT_EQ(ChargeFixture("UTILISAT", c.texte, &erreur), c.attendu == nullptr);
    if (c.attendu == nullptr) {
      EXPECT_TRUE(LitEnregistrementExact("UTILISAT", "NUMCOMMER", "03"));
      SupprimeParPrefixe("UTILISAT", "NUMCOMMER", "03");
    } else {
      EXPECT_EQ(erreur.rfind(c.attendu, 0), 0u) << erreur;
      EXPECT_FALSE(ExisteEnregistrement("UTILISAT", "NUMCOMMER", "03"));
    }
  }
  std::string erreur;
  EXPECT_FALSE(ChargeFixture("PRODUITS", "record\n  1 = X\n  @40 = text(8): \"abc\n", &erreur));
  EXPECT_EQ(erreur, "PRODUITS line 3: a quote left open in \"abc");
  EXPECT_FALSE(ChargeFixture("PRODUITS", "record\n  1 = X\n  @40 = text(8): \xE2\x82\xAC\xE2\x88\x9E\n",
                             &erreur));
  EXPECT_EQ(erreur.rfind("PRODUITS line 3: a character outside Windows-1252", 0), 0u) << erreur;
}

// A text of up to 255 characters kept in pieces (a print row's text) is
// given whole and read back whole, its pieces cut as the program cuts them.
TEST_F(FixturesTest, ALongTextIsKeptWholeAcrossItsPieces) {
  const std::string longue = std::string(60, 'a') + "," + std::string(60, 'b');
  std::string erreur;
  ASSERT_TRUE(ChargeFixture("INTERFA",
                            "record\n  1 = JOB00000000001\n  2 = ROW\n  5 = " + longue + "\n",
                            &erreur))
      << erreur;
  HLitRecherche("INTERFA", "CODINT", "JOB00000000001ROW");
  ASSERT_FALSE(HEnDehors());
  EXPECT_EQ(RInterfa.Texte[0].Get(), std::string(51, 'a'));
  EXPECT_EQ(RInterfa.TexteComplet.Get(), longue);

  EXPECT_FALSE(ChargeFixture("INTERFA", "record\n  5 = " + std::string(256, 'x') + "\n", &erreur));
  EXPECT_EQ(erreur.rfind("INTERFA line 2: text longer than the 255 characters", 0), 0u) << erreur;
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

class FixtureOffsetsTest : public BaseHFTest {};

TEST_F(FixtureOffsetsTest, BytesAtAnOffsetFillAStoredSimulation) {
  const char* texte = R"(record
  1 = VERSLIBR
  3 = 010000011
  4 = 001
  @63 = int16: -12
  @78 = int32: 70000
  @96 = byte: 1
  @99 = single: 0.128
  @85 = text(1): O
  @32 = text(30): "Épargne, libre"
  @200 = double: 2.5
  @300 = hex: 0A0B
)";
  std::string erreur;
  ASSERT_TRUE(ChargeFixture("PRODUITS", texte, &erreur)) << erreur;
  ASSERT_TRUE(LitEnregistrementExact("PRODUITS", "CLEFPROD", "VERSLIBR        010000011001"));
  const uint8_t* p = TamponHF("PRODUITS");
  int16_t i16 = 0;
  int32_t i32 = 0;
  float f = 0;
  double d = 0;
  std::memcpy(&i16, p + 63, 2);
  std::memcpy(&i32, p + 78, 4);
  std::memcpy(&f, p + 99, 4);
  std::memcpy(&d, p + 200, 8);
  EXPECT_EQ(i16, -12);
  EXPECT_EQ(i32, 70000);
  EXPECT_EQ(p[96], 1);
  EXPECT_FLOAT_EQ(f, 0.128f);
  EXPECT_DOUBLE_EQ(d, 2.5);
  EXPECT_EQ(ReadRecordText(p + 85, 1), "O");
  EXPECT_EQ(ReadRecordText(p + 32, 30), "\xC9pargne, libre");
  EXPECT_EQ(p[300], 0x0A);
  EXPECT_EQ(p[301], 0x0B);
}

TEST_F(FixtureOffsetsTest, OffsetsPastTheRecordOrBadValuesAreRefused) {
  const char* cas[] = {
      "record\n  1 = X\n  @4022 = int16: 1\n",      // one byte past the data
      "record\n  1 = X\n  @5000 = byte: 1\n",
      "record\n  1 = X\n  @-1 = byte: 1\n",
      "record\n  1 = X\n  @10 = single: abc\n",
      "record\n  1 = X\n  @10 = text(2): abc\n",   // longer than its width
      "record\n  1 = X\n  @10 = word: 1\n",
      "record\n  1 = X\n  @10 = 1\n",              // no kind
  };
  for (const char* texte : cas) {
    std::string erreur;
    EXPECT_FALSE(ChargeFixture("PRODUITS", texte, &erreur)) << texte;
    EXPECT_FALSE(erreur.empty());
  }
  std::string erreur;
  EXPECT_TRUE(ChargeFixture("PRODUITS", "record\n  1 = X\n  @4019 = int32: 1\n", &erreur))
      << erreur;
}

// Values that would wrap, overflow the offset arithmetic or put a number that
// is not finite into a record: each refused with its line.
TEST_F(FixtureOffsetsTest, ValuesThatDoNotFitTheirBytesAreRefusedWithTheLine) {
  struct Cas {
    const char* ligne;
    const char* attendu;
  };
  const Cas cas[] = {
      {"@18446744073709551615 = byte: 1", "expected @<offset>"},
      {"@9223372036854775807 = int32: 1", "lies past"},
      {"@10 = byte: 300", "not a byte: 300"},
      {"@10 = byte: -129", "not a byte"},
      {"@10 = int16: 99999999", "not a int16"},
      {"@10 = int32: 4294967296", "not a int32"},
      {"@10 = single: nan", "not a number"},
      {"@10 = single: inf", "not a number"},
      {"@10 = single: -infinity", "not a number"},
      {"@10 = single: 1e308", "not a number"},
      {"@10 = double: nan", "not a number"},
  };
  for (const Cas& c : cas) {
    std::string erreur;
    EXPECT_FALSE(
        ChargeFixture("PRODUITS", std::string("record\n  1 = X\n  ") + c.ligne + "\n", &erreur))
        << c.ligne;
    EXPECT_EQ(erreur.rfind("PRODUITS line 3: ", 0), 0u) << erreur;
    EXPECT_NE(erreur.find(c.attendu), std::string::npos) << erreur;
  }
  // The widest values that fit still load, signed or not.
  for (const char* ligne : {"@10 = byte: 255", "@10 = byte: -128", "@10 = int16: 65535",
                            "@10 = int32: -2147483648", "@10 = single: 3.4e38"}) {
    std::string erreur;
    EXPECT_TRUE(
        ChargeFixture("PRODUITS", std::string("record\n  1 = X\n  ") + ligne + "\n", &erreur))
        << ligne << ": " << erreur;
  }
}

}  // namespace
}  // namespace velmora
