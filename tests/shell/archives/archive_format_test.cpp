#include "shell/archives/archive_format.h"

#include <gtest/gtest.h>

#include <set>

#include "common/scratch_folder.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/key_rules.h"

namespace velmora {
namespace {

using testing::ScratchFolder;

// The table list is data that the export and the import both walk: every
// name, key and rewritten item must exist, and each rewrite must fit its item.
TEST(TablesArchive, EveryTableKeyAndRewriteFitsTheCatalogue) {
  const auto& tables = TablesArchive();
  ASSERT_EQ(tables.size(), 52u);
  std::set<int> ordres;
  for (size_t i = 0; i < tables.size(); ++i) {
    const TableArchive& t = tables[i];
    SCOPED_TRACE(t.nom);
    EXPECT_EQ(t.numero, static_cast<int>(i) + 1);
    const FichierHF* f = TrouveFichierHF(t.nom);
    ASSERT_NE(f, nullptr);
    EXPECT_NE(f->Cle(t.cle), nullptr) << t.cle;
    EXPECT_GT(TailleEnregistrement(t.nom), 0);
    EXPECT_LE(TailleEnregistrement(t.nom) + 1, kTailleTamponLecture);
    if (t.ordreImport > 0) {
      EXPECT_TRUE(ordres.insert(t.ordreImport).second);
    }
    for (const ReecritureArchive& w : t.reecritures) {
      ASSERT_LE(w.item, f->nbItems);
      const ItemHF& it = f->items[static_cast<size_t>(w.item - 1)];
      EXPECT_EQ(it.symbole, 'T') << "item " << w.item;
      if (w.nombre > 1) {
        EXPECT_EQ(it.octets, 18 * w.nombre) << "item " << w.item;
      } else {
        EXPECT_GE(it.taille, 8) << "item " << w.item;
      }
      EXPECT_LT(it.offset, f->longueurExportee) << "item " << w.item;
    }
  }
  EXPECT_EQ(ordres.size(), 52u);
  EXPECT_EQ(*ordres.rbegin(), 52);
}

TEST(CodesArchive, OnlyWellFormedCodesAreTaken) {
  const struct {
    const char* code;
    bool client;
  } cas[] = {
      {"AB0001231", true},  {"0100123451", false}, {"AB000123", false}, {"AB00012A1", false},
      {"../000001", false}, {"AB\\000011", false},  {"A 0001231", false}, {"", false},
  };
  for (const auto& c : cas) EXPECT_EQ(EstCodeClientValide(c.code), c.client) << c.code;
  EXPECT_TRUE(EstCodeSocieteValide("AB000123"));
  EXPECT_FALSE(EstCodeSocieteValide("AB00012/"));
  EXPECT_FALSE(EstCodeSocieteValide("AB0001231"));
}

TEST(NomFichierSur, KeepsNamesAndDropsWhatCouldLeaveTheFolder) {
  const struct {
    const char* nom;
    const char* sur;
  } cas[] = {
      {"DUPONT Jean  5-03-2026.ZXT", "DUPONT Jean  5-03-2026.ZXT"},
      {"L\xC9VY \xC9lise.ZXT", "L\xC9VY \xC9lise.ZXT"},
      {"../../etc/passwd", " .. etc passwd"},
      {"a\"b;c|d`e$f\\g", "a b c d e f g"},
      {"..", "Dossier"},
      {"", "Dossier"},
  };
  for (const auto& c : cas) EXPECT_EQ(NomFichierSur(c.nom), c.sur) << c.nom;
}

TEST(LongueurStockee, TheCurrentLengthAndTheKnownOlderLayoutsOnly) {
  const int client = TailleEnregistrement("CLIENT") + 1;
  EXPECT_EQ(client, 887);
  EXPECT_TRUE(LongueurStockeeAcceptee("CLIENT", 887));
  EXPECT_FALSE(LongueurStockeeAcceptee("CLIENT", 886));
  EXPECT_FALSE(LongueurStockeeAcceptee("CLIENT", 888));
  EXPECT_TRUE(LongueurStockeeAcceptee("PRODUITS", 4025));
  EXPECT_TRUE(LongueurStockeeAcceptee("PRODUITS", 3223));
  EXPECT_FALSE(LongueurStockeeAcceptee("PRODUITS", 3224));
  EXPECT_TRUE(LongueurStockeeAcceptee("LIQUIDIT", TailleEnregistrement("LIQUIDIT") + 18));
  EXPECT_FALSE(LongueurStockeeAcceptee("LIQUIDIT", 9000));
  EXPECT_FALSE(LongueurStockeeAcceptee("ENFANT", 0));
  EXPECT_FALSE(LongueurStockeeAcceptee("LEGITELA", 10));
}

TEST(FichierTable, WrittenAndReadBackWithItsHeader) {
  ScratchFolder dir;
  FichierTableEcrit w;
  ASSERT_EQ(w.Cree(dir.path() + "/", "ENFANT"), 0);
  std::vector<uint8_t> rec(1000, 0x41);
  ASSERT_EQ(w.EcritEnregistrement(rec.data()), 0);
  ASSERT_EQ(w.EcritEnregistrement(rec.data()), 0);
  ASSERT_EQ(w.Ferme(), 0);
  const std::string bytes = ScratchFolder::Read(dir / "ENFANT.PXT");
  const int l = TailleEnregistrement("ENFANT") + 1;
  ASSERT_EQ(bytes.size(), 2u + 2u * static_cast<size_t>(l));
  EXPECT_EQ(static_cast<uint8_t>(bytes[0]) | (static_cast<uint8_t>(bytes[1]) << 8), l);
  EXPECT_EQ(bytes[2], ' ');
  EXPECT_EQ(bytes[3], 'A');

  FichierTableLu lu;
  std::string erreur;
  EXPECT_EQ(LitFichierTable(dir.path(), "ENFANT", 10, lu, erreur), LectureTable::Lue);
  EXPECT_EQ(lu.enregistrements.size(), 2u);
  EXPECT_EQ(LitFichierTable(dir.path(), "ENFANT", 1, lu, erreur), LectureTable::Invalide);
  EXPECT_NE(erreur.find("au-delà"), std::string::npos);

  dir.Write("ENFANT.PXT", bytes.substr(0, bytes.size() - 3));
  EXPECT_EQ(LitFichierTable(dir.path(), "ENFANT", 10, lu, erreur), LectureTable::Invalide);
  dir.Write("ENFANT.PXT", bytes.substr(0, 2));
  EXPECT_EQ(LitFichierTable(dir.path(), "ENFANT", 10, lu, erreur), LectureTable::Absente);
  dir.Write("ENFANT.PXT", std::string("\xFF\x7F", 2) + std::string(40000, ' '));
  EXPECT_EQ(LitFichierTable(dir.path(), "ENFANT", 10, lu, erreur), LectureTable::Invalide);
  EXPECT_EQ(LitFichierTable(dir.path(), "CLIENT", 10, lu, erreur), LectureTable::Absente);
}

TEST(Masques, BlankSeparatedMasksRegardlessOfCase) {
  EXPECT_TRUE(NomCorrespondAuxMasques("CLIENT.PXT", "*.PXT *.DOC"));
  EXPECT_TRUE(NomCorrespondAuxMasques("ab000012.doc", "*.PXT *.DOC"));
  EXPECT_TRUE(NomCorrespondAuxMasques("D_AB0000121_2042.csv", "*.PXT *.CSV"));
  EXPECT_FALSE(NomCorrespondAuxMasques("run.sh", "*.PXT *.DOC *.CSV *.BZ2"));
  EXPECT_FALSE(NomCorrespondAuxMasques("CLIENT.PXT.sh", "*.PXT"));
}

}  // namespace
}  // namespace velmora
