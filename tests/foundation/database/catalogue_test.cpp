#include "foundation/database/catalogue.h"

#include <gtest/gtest.h>

#include <set>

#include "foundation/database/records.h"

namespace velmora {
namespace {

// One row per file of the layout table: items, data part, record in memory,
// exported length (0: none), declared size, bytes the key rule clears (-1:
// the file has no rule).
struct Ligne {
  const char* nom;
  int items, donnees, memoire, exportee, declaree, effaces;
};
const Ligne kTable[] = {
    {"ABATTEME", 10, 33, 99, 34, 45, 99},
    {"ACTIFPRE", 20, 218, 284, 219, 238, 284},
    {"ACTION", 6, 275, 597, 276, 285, 597},
    {"ADRESSES", 13, 432, 498, 433, 445, 498},
    {"AIDES", 5, 98, 98, 98, 98, -1},
    {"ANNEXE", 7, 50, 116, 51, 56, 116},
    {"AUTREVAL", 45, 1324, 1390, 1325, 1347, 1390},
    {"AUXILMED", 10, 58, 124, 59, 92, 124},
    {"BARIMPOT", 9, 28, 94, 29, 36, 94},
    {"BARISF", 9, 28, 94, 29, 36, 94},
    {"BENEFIPU", 10, 71, 137, 72, 103, 137},
    {"BIENRECU", 23, 245, 311, 246, 280, 311},
    {"BIENSDON", 34, 285, 481, 286, 362, 481},
    {"BLOCAGES", 4, 23, 23, 23, 23, -1},
    {"CAISSRET", 7, 57, 57, 57, 57, -1},
    {"CAUTIONS", 23, 597, 663, 598, 617, 663},
    {"CCN", 8, 350, 350, 350, 351, -1},
    {"CHARSOC", 46, 597, 663, 598, 613, 663},
    {"CLIENT", 85, 885, 951, 886, 905, 951},
    {"CLIPART", 79, 1180, 1180, 1180, 1189, 1180},
    {"CLISOC", 89, 687, 883, 688, 775, 883},
    {"COMMENTE", 7, 102, 168, 103, 128, 168},
    {"COMPMAL", 11, 284, 350, 285, 299, 350},
    {"COURRIER", 4, 48, 48, 48, 48, -1},
    {"COURS", 8, 66, 132, 67, 88, 132},
    {"CPTRENDU", 7, 879, 945, 880, 900, 945},
    {"CREDBAIL", 14, 97, 163, 98, 115, 163},
    {"DEPENSES", 28, 764, 830, 765, 785, 830},
    {"DETAIL", 12, 2159, 2225, 2160, 2198, 2225},
    {"DETTES", 36, 1551, 1617, 1552, 1573, 1617},
    {"DIVSOC", 10, 99, 99, 99, 100, 99},
    {"DONATEUR", 14, 173, 239, 174, 187, 239},
    {"DONATION", 35, 276, 407, 277, 319, 407},
    {"DOSENT", 14, 136, 267, 137, 179, 267},
    {"DOSSIER", 14, 141, 272, 142, 175, 272},
    {"DROITSUC", 13, 52, 118, 53, 65, 118},
    {"EMPRUNTS", 50, 3278, 3344, 3279, 3302, 3344},
    {"ENFANT", 26, 244, 310, 245, 260, 310},
    {"EROSION", 5, 29, 29, 29, 29, -1},
    {"EVASOC", 10, 38, 104, 39, 52, 104},
    {"FINANCES", 10, 65, 131, 66, 84, 131},
    {"FONCIER", 49, 1339, 1405, 1340, 1363, 1405},
    {"IFC", 13, 46, 112, 47, 56, 112},
    {"IMMOBUSA", 60, 1515, 1581, 1516, 1540, 1581},
    {"IMMORAPP", 77, 1599, 1665, 1600, 1626, 1665},
    {"IMPOTREV", 44, 2842, 2908, 2843, 2861, 2908},
    {"IMPOTS", 37, 868, 934, 869, 890, 934},
    {"INTERFA", 11, 316, 703, 317, 391, 703},
    {"LEGITELA", 13, 3472, 3472, 0, 3473, -1},
    {"LIGNEAID", 3, 79, 79, 79, 79, -1},
    {"LIQUIDIT", 62, 2264, 2330, 2265, 2289, 2330},
    {"MADELIN", 21, 189, 189, 189, 191, 189},
    {"MESSAGES", 4, 61, 61, 61, 61, -1},
    {"MINORIMP", 10, 32, 98, 33, 40, 98},
    {"MORTALIT", 7, 67, 133, 68, 78, 133},
    {"NAF", 5, 25, 91, 26, 35, 91},
    {"OPTIMP", 7, 120, 120, 120, 120, -1},
    {"PARAM", 28, 798, 798, 798, 801, -1},
    {"PARAMDTA", 4, 106, 106, 106, 106, -1},
    {"PARAMIR", 4, 1029, 1029, 1029, 1029, -1},
    {"PARTASSU", 18, 155, 221, 156, 175, 221},
    {"PARTICIP", 99, 1835, 2031, 1836, 1909, 2031},
    {"PERIOCLI", 13, 105, 236, 106, 163, 236},
    {"PLAFSECU", 8, 41, 41, 41, 42, -1},
    {"PLANCPTE", 4, 78, 78, 78, 78, -1},
    {"PREVBASE", 12, 148, 214, 149, 167, 214},
    {"PREVCOMP", 13, 148, 214, 149, 167, 214},
    {"PREVPERS", 28, 273, 339, 274, 294, 339},
    {"PREVSOC", 27, 513, 579, 514, 527, 579},
    {"PREVSOUH", 12, 207, 273, 208, 226, 273},
    {"PRIMEUNI", 84, 2447, 2513, 2448, 2475, 2513},
    {"PRODUITS", 18, 4023, 4219, 4024, 4089, 4219},
    {"PROFCLI", 49, 329, 395, 330, 358, 395},
    {"PROFES", 13, 235, 301, 236, 242, 301},
    {"RACHPART", 20, 188, 254, 189, 203, 254},
    {"RDV", 9, 561, 1139, 562, 575, 1139},
    {"REPFIC", 2, 73, 73, 73, 73, -1},
    {"REQUETES", 11, 301, 688, 302, 338, 688},
    {"RESULTAT", 10, 65, 131, 66, 84, 131},
    {"RETCOSAL", 10, 90, 156, 91, 114, 156},
    {"RETRAITE", 13, 124, 190, 125, 143, 190},
    {"RETRPERS", 50, 1699, 1765, 1700, 1723, 1765},
    {"RETRSOUH", 11, 90, 156, 91, 109, 156},
    {"RETSURCO", 22, 163, 294, 164, 209, 294},
    {"REVENUS", 36, 945, 1076, 946, 993, 1076},
    {"RFONCIER", 58, 1441, 1507, 1442, 1469, 1507},
    {"RUBRIQUE", 7, 50, 116, 51, 56, 116},
    {"SACTIF", 18, 180, 180, 180, 182, 180},
    {"SALCLI", 12, 80, 146, 81, 108, 146},
    {"SDEPENSE", 13, 158, 158, 158, 159, 158},
    {"SELECTES", 7, 40, 40, 40, 40, -1},
    {"SIMULPAT", 8, 1204, 1270, 1205, 1224, 1270},
    {"SOCIETE", 93, 1182, 1248, 1183, 1202, 1248},
    {"SPASSIF", 17, 176, 176, 176, 178, 176},
    {"SRECETTE", 13, 158, 158, 158, 159, 158},
    {"SUCCRESE", 51, 550, 616, 551, 570, 616},
    {"TARIF", 13, 120, 186, 121, 163, 186},
    {"TITRES", 6, 306, 306, 306, 306, -1},
    {"TRENT0", 4, 30, 30, 30, 30, -1},
    {"TRENT100", 6, 34, 100, 35, 41, 100},
    {"TRENT60", 6, 34, 100, 35, 41, 100},
    {"UTILISAT", 30, 1000, 1000, 1000, 1003, -1},
    {"VALMOBIL", 66, 1385, 2401, 1386, 2361, 2401},
};

TEST(CatalogueHF, EveryFileLaysOutAsTheLayoutTableSays) {
  ASSERT_EQ(CatalogueHF().size(), std::size(kTable));
  for (const auto& l : kTable) {
    const FichierHF* f = TrouveFichierHF(l.nom);
    ASSERT_NE(f, nullptr) << l.nom;
    EXPECT_EQ(static_cast<int>(f->items.size()), l.items) << l.nom;
    EXPECT_EQ(f->nbItems, l.items) << l.nom;
    EXPECT_EQ(f->partieDonnees, l.donnees) << l.nom;
    EXPECT_EQ(f->tailleMemoire, l.memoire) << l.nom;
    EXPECT_EQ(f->longueurExportee, l.exportee) << l.nom;
    EXPECT_EQ(f->tailleDeclaree, l.declaree) << l.nom;
    EXPECT_EQ(f->aRegle, l.effaces >= 0) << l.nom;
    if (l.effaces >= 0) {
      EXPECT_EQ(f->tailleMemoire, l.effaces) << l.nom;
    }
    EXPECT_EQ(f->Largeurs().size(), static_cast<size_t>(l.items)) << l.nom;
  }
}

TEST(CatalogueHF, CompositeKeysFitTheirKeyItems) {
  for (const auto& f : CatalogueHF()) {
    std::vector<int> largeurs;
    for (const auto& item : f.items)
      if (item.symbole == 'K') largeurs.push_back(item.taille);
    ASSERT_EQ(f.nbClesComposees, static_cast<int>(largeurs.size())) << f.nom;
    int k = 0;
    std::set<std::string> noms;
    for (const auto& cle : f.cles) {
      EXPECT_TRUE(noms.insert(cle.nom).second) << f.nom << " " << cle.nom;
      for (const auto& c : cle.composants) {
        ASSERT_GE(c.item, 1) << f.nom;
        ASSERT_LE(c.item, f.nbItems) << f.nom;
        EXPECT_EQ(f.items[c.item - 1].symbole, 'T') << f.nom << " " << cle.nom;
      }
      if (cle.texte < 0 || cle.colonne != cle.nom) continue;
      ASSERT_LT(k, static_cast<int>(largeurs.size())) << f.nom;
      EXPECT_EQ(cle.longueur, largeurs[k]) << f.nom << " " << cle.nom;
      EXPECT_EQ(cle.texte, f.partieDonnees + 1 + 65 * k) << f.nom;
      ++k;
    }
    EXPECT_EQ(k, f.nbClesComposees) << f.nom;
  }
}

TEST(CatalogueHF, PinsTheOffsetsTheSystemReads) {
  struct Cas {
    const char* fichier;
    int item;
    int offset;
  };
  const Cas cas[] = {
      {"INTERFA", 1, 0},    {"INTERFA", 2, 15},   {"INTERFA", 3, 28},
      {"INTERFA", 4, 34},   {"INTERFA", 5, 40},   {"INTERFA", 6, 300},
      {"INTERFA", 7, 302},  {"INTERFA", 8, 304},  {"INTERFA", 9, 306},
      {"INTERFA", 10, 317}, {"INTERFA", 11, 382}, {"CLIENT", 4, 12},
      {"CLIENT", 15, 210},  {"CLIENT", 30, 277},  {"CLIENT", 67, 748},
      {"CLIENT", 82, 850},  {"CLIENT", 84, 867},  {"CLIENT", 85, 886},
      {"PRODUITS", 5, 32},  {"PRODUITS", 12, 3602}, {"PRODUITS", 13, 4002},
      {"PRODUITS", 16, 4024}, {"PRODUITS", 17, 4089}, {"PRODUITS", 18, 4154},
      {"VALMOBIL", 55, 1386}, {"VALMOBIL", 56, 1451}, {"VALMOBIL", 63, 2299},
      {"VALMOBIL", 64, 2349}, {"VALMOBIL", 65, 2399}, {"VALMOBIL", 66, 2400},
      {"RDV", 9, 562},
  };
  for (const auto& c : cas) {
    const FichierHF* f = TrouveFichierHF(c.fichier);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->items[c.item - 1].offset, c.offset) << c.fichier << " item " << c.item;
  }
  const FichierHF* interfa = TrouveFichierHF("INTERFA");
  ASSERT_EQ(interfa->textesLongs.size(), 1u);
  EXPECT_EQ(interfa->textesLongs[0].offset, 447);
  EXPECT_EQ(interfa->Largeurs(), "11111112144");
  const FichierHF* rdv = TrouveFichierHF("RDV");
  ASSERT_EQ(rdv->textesLongs.size(), 2u);
  EXPECT_EQ(rdv->textesLongs[0].item, 6);
  EXPECT_EQ(rdv->textesLongs[0].offset, 627);
  EXPECT_EQ(rdv->textesLongs[1].item, 5);
  EXPECT_EQ(rdv->textesLongs[1].offset, 883);
  const FichierHF* utilisat = TrouveFichierHF("UTILISAT");
  EXPECT_EQ(utilisat->nbClesComposees, 0);
  EXPECT_EQ(utilisat->tailleMemoire, 1000);
  EXPECT_EQ(utilisat->longueurExportee, 1000);
  const FichierHF* valmobil = TrouveFichierHF("VALMOBIL");
  EXPECT_EQ(valmobil->debutSuite, 1451);
  EXPECT_EQ(valmobil->tailleSuite, 950);
}

TEST(CatalogueHF, TypedViewsAreTheFilesBuffers) {
  EXPECT_EQ(TamponHF("INTERFA"), reinterpret_cast<uint8_t*>(&RInterfa));
  EXPECT_EQ(TamponHF("produits"), reinterpret_cast<uint8_t*>(&RProduits));
  EXPECT_EQ(TrouveFichierHF("INTERFA")->tailleMemoire, static_cast<int>(sizeof(EnregInterfa)));
  EXPECT_EQ(TrouveFichierHF("PRODUITS")->tailleMemoire, static_cast<int>(sizeof(EnregProduits)));
}

TEST(CatalogueHF, FindsFilesAndKeysByNormalisedName) {
  EXPECT_NE(TrouveFichierHF(" interfa "), nullptr);
  EXPECT_NE(TrouveFichierHF(std::string("Cli\0ent", 7)), nullptr);
  EXPECT_EQ(TrouveFichierHF("PERP"), nullptr);
  EXPECT_EQ(TrouveFichierHF("ADRESSE"), nullptr);
  const FichierHF* client = TrouveFichierHF("CLIENT");
  ASSERT_NE(client->Cle("codcli"), nullptr);
  EXPECT_EQ(client->Cle("CODCLI")->texte, 886);
  EXPECT_EQ(client->Cle("NOM")->texte, -1);
  EXPECT_EQ(TrouveFichierHF("RUBRIQUE")->Cle("CODTRI")->texte,
            TrouveFichierHF("RUBRIQUE")->Cle("CODRUBR")->texte);
  EXPECT_EQ(TrouveFichierHF("EMPRUNTS")->Cle("ClefLien")->composants[0].item, 19);
  EXPECT_EQ(TrouveFichierHF("ACTION")->Cle("CLE1")->texte, 276);
}

// Lookups remember the files last found: a name must still find its own file,
// whatever was looked up before it.
TEST(CatalogueHF, EveryNameFindsItsOwnFileWhateverCameBefore) {
  const auto& cat = CatalogueHF();
  for (int tour = 0; tour < 2; ++tour)
    for (size_t i = 0; i < cat.size(); ++i) {
      const FichierHF& f = cat[tour == 0 ? i : cat.size() - 1 - i];
      const FichierHF& voisin = cat[(i * 7 + 3) % cat.size()];
      EXPECT_EQ(TrouveFichierHF(f.nom), &f) << f.nom;
      EXPECT_EQ(TrouveFichierHF(voisin.nom), &voisin) << voisin.nom;
      EXPECT_EQ(TrouveFichierHF(f.nom + "X"), nullptr) << f.nom;
      EXPECT_EQ(TrouveFichierHF(" " + f.nom), &f) << f.nom;
    }
}

// Adds and changes run the key rule once, before the write: a second run
// would give the same record only while no key is built from the pieces the
// rule cuts a long text into.
TEST(CatalogueHF, NoKeyIsBuiltFromTheLongTextsPieces) {
  for (const auto& f : CatalogueHF())
    for (const auto& tl : f.textesLongs)
      for (const auto& cle : f.cles)
        for (const auto& c : cle.composants)
          EXPECT_NE(c.item, tl.item) << f.nom << " " << cle.nom;
}

TEST(CatalogueHF, ItemAccessReadsAndWritesTheBuffer) {
  ReinitialiseTamponsHF();
  EcritTexteItemHF("CLIENT", 4, "DUPONT");
  EXPECT_EQ(TexteItemHF("CLIENT", 4), "DUPONT");
  EXPECT_EQ(TamponHF("CLIENT")[12], 6);
  EcritTexteItemHF("CLIENT", 1, "TOO LONG");
  EXPECT_EQ(TexteItemHF("CLIENT", 1), "TO");
  EcritReelItemHF("CLIENT", 43, 2.5f, 1);
  EXPECT_EQ(ReelItemHF("CLIENT", 43, 1), 2.5f);
  EXPECT_EQ(ReelItemHF("CLIENT", 43, 2), 0.0f);  // outside the item
  EXPECT_EQ(TexteItemHF("NOFILE", 1), "");
  ReinitialiseTamponsHF();
}

// Callers read a search key's value back to check where a search landed; a
// key of items the record holds no key text for must still give its value.
TEST(CatalogueHF, SearchKeysWithoutKeyTextGiveTheirItemsValue) {
  ReinitialiseTamponsHF();
  EcritTexteItemHF("CLIPART", 1, "010000011");
  EcritTexteItemHF("BENEFIPU", 1, "01000001107001001");
  EcritTexteItemHF("BENEFIPU", 2, "0100000114001");
  const struct {
    const char* fichier;
    const char* cle;
    std::string attendu;
  } cas[] = {
      {"CLIPART", "CODCLI", "010000011"},
      {"BENEFIPU", "CODBENEF", "0100000114001" "01000001107001001"},
      {"CLIPART", "NOKEY", ""},
      {"NOFILE", "CODCLI", ""},
  };
  for (const auto& c : cas)
    EXPECT_EQ(TexteCleHF(c.fichier, c.cle), c.attendu) << c.fichier << " " << c.cle;
  ReinitialiseTamponsHF();
}

}  // namespace
}  // namespace velmora
