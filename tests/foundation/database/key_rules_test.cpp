#include "foundation/database/key_rules.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "foundation/database/catalogue.h"
#include "foundation/database/records.h"

namespace velmora {
namespace {

bool ToutAZero(std::string_view fichier) {
  const FichierHF* f = TrouveFichierHF(fichier);
  for (int i = 0; i < f->tailleMemoire; ++i)
    if (f->tampon[i] != 0) return false;
  return true;
}

class ReglesClesTest : public ::testing::Test {
 protected:
  void SetUp() override { ReinitialiseTamponsHF(); }
  void TearDown() override {
    ReinitialiseTamponsHF();
    DefinitAfficheurHF(nullptr);
  }
};

TEST_F(ReglesClesTest, PrintRowKeysAreBlankPaddedJoins) {
  RInterfa.CleImpression.Set("01202612143000");
  RInterfa.CODMOT.Set("IWTYPIMP");
  RInterfa.Numero1.Set("00007");
  AppliqueReglesCles("INTERFA", "HAJOUTE", false);
  EXPECT_EQ(RInterfa.CODINT.Get(), "01202612143000IWTYPIMP    00007     ");
  EXPECT_EQ(RInterfa.MOTCLEF.Get(), "IWTYPIMP    00007     01202612143000");
}

TEST_F(ReglesClesTest, LongTextIsCutOnWritesAndJoinedOnReads) {
  struct Cas {
    size_t longueur;
    std::vector<size_t> pieces;
  };
  const Cas cas[] = {
      {120, {51, 51, 18, 0, 0}},
      {51, {51, 0, 0, 0, 0}},
      {52, {51, 1, 0, 0, 0}},
      {255, {51, 51, 51, 51, 51}},
  };
  for (const auto& c : cas) {
    ReinitialiseTamponsHF();
    std::string texte;
    for (size_t i = 0; i < c.longueur; ++i) texte += static_cast<char>('A' + i % 26);
    RInterfa.TexteComplet.Set(texte);
    AppliqueReglesCles("INTERFA", "HAJOUTE", false);
    for (size_t k = 0; k < 5; ++k)
      EXPECT_EQ(RInterfa.Texte[k].Get().size(), c.pieces[k]) << c.longueur << " piece " << k;
    RInterfa.TexteComplet.Set("");
    AppliqueReglesCles("INTERFA", "HLITSUIVANT", false);
    EXPECT_EQ(RInterfa.TexteComplet.Get(), texte) << c.longueur;
  }
}

TEST_F(ReglesClesTest, ClearsOnFailedReadsAndDeletesOnly) {
  struct Cas {
    const char* operation;
    bool horsFichier;
    bool efface;
  };
  const Cas cas[] = {
      {"HLITRECHERCHE", true, true},  {"HLITRECHERCHE", false, false},
      {"HSUPPRIME", false, true},     {"HAJOUTE", true, false},
      {"hmodifie ", true, false},     {"HLITSUIVANT", true, true},
  };
  for (const auto& c : cas) {
    RInterfa.CleImpression.Set("JOB");
    AppliqueReglesCles("INTERFA", c.operation, c.horsFichier);
    EXPECT_EQ(ToutAZero("INTERFA"), c.efface) << c.operation;
  }
}

TEST_F(ReglesClesTest, FilesWithoutARuleAreLeftAlone) {
  EcritTexteItemHF("MESSAGES", 1, "0012");
  AppliqueReglesCles("MESSAGES", "HLITRECHERCHE", true);
  EXPECT_EQ(TexteItemHF("MESSAGES", 1), "0012");
  // A rule that only clears.
  EcritTexteItemHF("CLIPART", 1, "010000011");
  AppliqueReglesCles("CLIPART", "HLITRECHERCHE", false);
  EXPECT_EQ(TexteItemHF("CLIPART", 1), "010000011");
  AppliqueReglesCles("CLIPART", "HLITRECHERCHE", true);
  EXPECT_TRUE(ToutAZero("CLIPART"));
  AppliqueReglesCles("PERP", "HLITRECHERCHE", true);  // no such file: nothing
}

TEST_F(ReglesClesTest, FileNameIsNormalisedBeforeTheRuleIsChosen) {
  RInterfa.CleImpression.Set("JOB");
  AppliqueReglesCles(" interfa", "HAJOUTE", false);
  EXPECT_EQ(RInterfa.CODINT.Get().substr(0, 3), "JOB");
  EXPECT_EQ(RInterfa.CODINT.Get().size(), 36u);
}

TEST_F(ReglesClesTest, ClientKeyPadsAShortDossierNumber) {
  EcritTexteItemHF("CLIENT", 1, "01");
  EcritTexteItemHF("CLIENT", 2, "123");
  EcritTexteItemHF("CLIENT", 3, "1");
  AppliqueReglesCles("CLIENT", "HMODIFIE", false);
  EXPECT_EQ(TexteCleHF("CLIENT", "CODCLI"), "01123   1");
}

TEST_F(ReglesClesTest, ClientDateTimesAreKeptInShape) {
  struct Cas {
    const char* avant;
    const char* apres;
  };
  const Cas cas[] = {
      {"19991231235959000", "                 "},
      {"99991231235959002", "                 "},
      {"20000101000000001", "20000101000000001"},
      {"99991231235959001", "99991231235959001"},
      {"", "                 "},
      {"2024", "2024             "},
  };
  for (const auto& c : cas) {
    EcritTexteItemHF("CLIENT", 84, c.avant);
    EcritTexteItemHF("CLIENT", 82, "2024");
    AppliqueReglesCles("CLIENT", "HLIT", false);
    EXPECT_EQ(TexteItemHF("CLIENT", 84), c.apres) << c.avant;
    EXPECT_EQ(TexteItemHF("CLIENT", 82), "2024          ");
  }
}

TEST_F(ReglesClesTest, CompanyChargesKeyJoinsWithoutPadding) {
  EcritTexteItemHF("CHARSOC", 1, "0100001");
  EcritTexteItemHF("CHARSOC", 2, "A");
  EcritTexteItemHF("CHARSOC", 3, "B");
  AppliqueReglesCles("CHARSOC", "HAJOUTE", false);
  EXPECT_EQ(TexteCleHF("CHARSOC", "CLE1"), "0100001AB");
  EcritTexteItemHF("CHARSOC", 1, "01000012");
  AppliqueReglesCles("CHARSOC", "HAJOUTE", false);
  EXPECT_EQ(TexteCleHF("CHARSOC", "CLE1"), "01000012AB");
}

// The record after a read, from the items alone: each key text is its
// components' texts cut or padded to their widths (at most 64 characters),
// each long text its pieces end to end; zeros after both.
std::vector<uint8_t> AttenduApresLecture(const FichierHF& f) {
  std::vector<uint8_t> r(f.tampon, f.tampon + f.tailleMemoire);
  auto pose = [&](int offset, size_t taille, const std::string& texte) {
    const size_t n = std::min(texte.size(), taille);
    r[static_cast<size_t>(offset)] = static_cast<uint8_t>(n);
    for (size_t i = 0; i < taille; ++i)
      r[static_cast<size_t>(offset) + 1 + i] = i < n ? static_cast<uint8_t>(texte[i]) : 0;
  };
  for (const CleHF& c : f.cles)
    if (c.texte >= 0 && c.colonnePropre) pose(c.texte, 64, ValeurCleHF(f, c));
  for (const auto& tl : f.textesLongs) {
    std::string entier;
    for (int k = 0; k < 5; ++k)
      entier += ReadRecordText(f.tampon + f.items[static_cast<size_t>(tl.item - 1)].offset + k * 52, 51);
    pose(tl.offset, 255, entier);
  }
  return r;
}

// Every file with a rule, records of random bytes and random text lengths
// (empty, full, beyond the item): a read rebuilds its key texts and long
// texts and touches no other byte (the client's two date-times aside).
TEST_F(ReglesClesTest, ReadRebuildsKeyAndLongTextsFromTheItemsOnly) {
  std::mt19937 alea(158);
  const FichierHF* client = TrouveFichierHF("CLIENT");
  int fichiers = 0;
  for (const FichierHF& f : CatalogueHF()) {
    if (!f.aRegle) continue;
    ++fichiers;
    for (int essai = 0; essai < 40; ++essai) {
      for (int i = 0; i < f.tailleMemoire; ++i) f.tampon[i] = static_cast<uint8_t>(alea());
      for (const ItemHF& it : f.items) {
        if (it.symbole != 'T' && it.symbole != 'K') continue;
        const int choix = static_cast<int>(alea() % 4);
        const int plein = it.symbole == 'K' ? 64 : it.octets - 1;
        f.tampon[it.offset] = static_cast<uint8_t>(
            choix == 0 ? 0 : choix == 1 ? plein : choix == 2 ? alea() % 256 : alea() % (plein + 1));
      }
      for (const auto& tl : f.textesLongs)
        for (int k = 0; k < 5; ++k)
          f.tampon[f.items[static_cast<size_t>(tl.item - 1)].offset + k * 52] =
              static_cast<uint8_t>(essai % 3 == 0 ? 51 : alea() % 60);
      std::vector<uint8_t> attendu = AttenduApresLecture(f);
      AppliqueReglesClesLecture(f, false);
      if (&f == client)
        for (int item : {82, 84}) {
          const ItemHF& it = f.items[static_cast<size_t>(item - 1)];
          std::copy(f.tampon + it.offset, f.tampon + it.offset + it.octets,
                    attendu.begin() + it.offset);
        }
      ASSERT_EQ(std::vector<uint8_t>(f.tampon, f.tampon + f.tailleMemoire), attendu)
          << f.nom << " record " << essai;
    }
  }
  EXPECT_GT(fichiers, 30);
}

std::vector<std::string> gAffiches;
void Enregistre(const std::string& commande) { gAffiches.push_back(commande); }

TEST_F(ReglesClesTest, ExportedLengthByName) {
  gAffiches.clear();
  DefinitAfficheurHF(Enregistre);
  EXPECT_EQ(TailleEnregistrement("interfa"), 317);
  EXPECT_EQ(TailleEnregistrement(" Client "), 886);
  EXPECT_EQ(TailleEnregistrement("VALMOBIL"), 1386);
  EXPECT_EQ(TailleEnregistrement("UTILISAT"), 1000);
  EXPECT_TRUE(gAffiches.empty());
  EXPECT_EQ(TailleEnregistrement("legitela"), 0);
  EXPECT_EQ(TailleEnregistrement("PERP"), 0);
  EXPECT_EQ(TailleEnregistrement("X\nERREUR,Y"), 0);
  EXPECT_EQ(gAffiches, (std::vector<std::string>{
                           "INFO,Impossible de déterminer la taille de : LEGITELA",
                           "INFO,Impossible de déterminer la taille de : PERP",
                           "INFO,Impossible de déterminer la taille de : X ERREUR,Y"}));
}

}  // namespace
}  // namespace velmora
