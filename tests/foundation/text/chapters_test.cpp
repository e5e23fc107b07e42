/*
 * Tests the order of the printed chapters, their titles, and the column format of amounts.
 * ChargeOrdreImpression reads a file of codes into the global ListeOrdreImpression, completes it
 * and writes it back, and PositionOrdreImpression then answers from that list. The fixture gives
 * each test its own folder and resets the global list afterwards. The title and format tests need
 * no files and use tables of cases.
 */
#include "foundation/text/chapters.h"

#include <gtest/gtest.h>

#include "common/scratch_folder.h"

namespace velmora {
namespace {

class OrdreImpression : public ::testing::Test {
 protected:
  // The list outlives a test, so without this reset the test of positions before any load would
  // see whatever was loaded last.
  void TearDown() override { ReinitialiseOrdreImpression(); }
  void Ecrit(const std::string& texte) { dossier_.Write("OrdreImpression.qor", texte); }
  std::string Lit() { return testing::ScratchFolder::Read(fichier_); }

  testing::ScratchFolder dossier_;
  // Initialised from dossier_, so it has to stay declared after it: members are built in order of
  // declaration.
  const std::string fichier_ = dossier_ / "OrdreImpression.qor";
};

const char* const kDefaut =
    "IMPGENE\r\nIMPPAT\r\nIMPFLUX\r\nIMPREND\r\nIMPIRPP\r\nIMPISF\r\nIMPSIMISF\r\n"
    "IMPRETRA\r\nIMPPUPP\r\nIMPPREVO\r\nIMPPRECO\r\nIMPSUCC\r\nIMPSUCC2\r\n"
    "IMPEVOL\r\nIMPSYFI\r\nSIMULATION\r\n";

TEST_F(OrdreImpression, MissingFileIsCreatedWithTheDefaultOrder) {
  ASSERT_TRUE(ChargeOrdreImpression(fichier_));
  EXPECT_EQ(ListeOrdreImpression, OrdreImpressionParDefaut());
  EXPECT_EQ(ListeOrdreImpression.size(), 16u);
  EXPECT_EQ(Lit(), kDefaut);
  // Positions count from 0, so the last of the 16 codes stands at 15.
  EXPECT_EQ(PositionOrdreImpression("SIMULATION"), 15);
}

TEST_F(OrdreImpression, MissingCodesAreAddedAndTheFileWrittenBack) {
  struct Cas { const char* fichier; const char* attendu; };
  // Only IMPSIMISF and SIMULATION are added; other codes absent from the file stay absent. Lines
  // may end in CR, LF or both, and the last may have no ending, but the file is written back with
  // CR LF throughout. "IMPPAT\nIMPGENE" therefore gains one code at each end and four CR LF
  // endings.
  const Cas cas[] = {
      // IMPSIMISF after IMPISF, SIMULATION at the end
      {"IMPPAT\r\nIMPISF\r\nIMPGENE\r\n",
       "IMPPAT\r\nIMPISF\r\nIMPSIMISF\r\nIMPGENE\r\nSIMULATION\r\n"},
      // no IMPISF: IMPSIMISF at the head
      {"IMPPAT\nIMPGENE", "IMPSIMISF\r\nIMPPAT\r\nIMPGENE\r\nSIMULATION\r\n"},
      // codes are found regardless of case, and kept as written
      {"simulation\rimpisf\rimpsimisf\r", "simulation\r\nimpisf\r\nimpsimisf\r\n"},
      {"", "IMPSIMISF\r\nSIMULATION\r\n"},
  };
  for (const auto& c : cas) {
    Ecrit(c.fichier);
    EXPECT_TRUE(ChargeOrdreImpression(fichier_)) << c.fichier;
    EXPECT_EQ(Lit(), c.attendu) << c.fichier;
  }
}

TEST_F(OrdreImpression, AdviserOrderDecidesThePositions) {
  // This file already holds both codes that loading would add, so the adviser's order stands
  // unchanged and IMPGENE, which is not listed, gives -1.
  Ecrit("IMPSUCC\r\nIMPPAT\r\nSIMULATION\r\nIMPISF\r\nIMPSIMISF\r\n");
  ASSERT_TRUE(ChargeOrdreImpression(fichier_));
  EXPECT_EQ(PositionOrdreImpression("impsucc"), 0);
  EXPECT_EQ(PositionOrdreImpression("IMPPAT"), 1);
  EXPECT_EQ(PositionOrdreImpression("IMPGENE"), -1);
}

TEST_F(OrdreImpression, BeforeAnyLoadPositionsAreThoseOfTheDefaultOrder) {
  EXPECT_EQ(PositionOrdreImpression("IMPPAT"), 1);
  EXPECT_EQ(PositionOrdreImpression("SIMULATION"), 15);
}

TEST_F(OrdreImpression, WindowsPathRelativeToTheCurrentFolder) {
  // The file on disk differs in case from the path loaded below. Loading must complete this file
  // and not create a second one beside it.
  dossier_.Write("ordreimpression.QOR", "IMPPAT\r\nIMPISF\r\n");
  {
    testing::CurrentFolderSwitch ici(dossier_.path());
    ASSERT_TRUE(ChargeOrdreImpression(".\\OrdreImpression.qor"));
  }
  // the existing file, whatever the case of its name
  EXPECT_EQ(testing::ScratchFolder::Read(dossier_ / "ordreimpression.QOR"),
            "IMPPAT\r\nIMPISF\r\nIMPSIMISF\r\nSIMULATION\r\n");
}

TEST_F(OrdreImpression, FailureKeepsWhatWasLoaded) {
  Ecrit("IMPPAT\r\nIMPISF\r\nIMPSIMISF\r\nSIMULATION\r\n");
  ASSERT_TRUE(ChargeOrdreImpression(fichier_));
  // A copy, not a reference, since a reference would follow any change made by the failed loads.
  const auto avant = ListeOrdreImpression;
  // A missing file is normally created with the default order, but here its folder is missing too,
  // so nothing can be written and the load fails.
  EXPECT_FALSE(ChargeOrdreImpression(dossier_ / "absent/Ordre.qor"));
  EXPECT_FALSE(ChargeOrdreImpression(dossier_.path()));  // a folder
  EXPECT_EQ(ListeOrdreImpression, avant);
}

TEST(TitreChapitre, TitleOfEachCodeRegardlessOfCase) {
  struct Cas { const char* code; const char* titre; };
  // Apart from case, a code must match exactly: the leading blank in " IMPPAT" is not trimmed. An
  // unknown code and a known one without a title both give an empty text.
  const Cas cas[] = {
      {"imppat", "Les biens"},
      {"IMPGENE", "Les informations générales"},
      {"SIMULATION", "Les Simulations"},
      {"IMPSIMFAM", "Simulat° de reprise d'une société à l'IS"},
      {"IWIMPSIMMAD", "Madelin"},
      {"IMPPLUVAIR", ""},   // known, no title
      {"IMPINCONNU", ""},
      {"", ""},
      {" IMPPAT", ""},
  };
  for (const auto& c : cas) EXPECT_EQ(DonneTitreChapitre(c.code), c.titre) << c.code;
  // "Les informations g" takes indexes 0 to 17, so index 18 is the first é. The single byte 0xE9
  // shows that titles are held in a one-byte encoding and not in UTF-8.
  EXPECT_EQ(static_cast<unsigned char>(DonneTitreChapitre("IMPGENE")[18]), 0xE9);
}

TEST(FormatColonnesMontant, FormatByFamilyEditionDispositionAndVariant) {
  const std::string kInchange = "inchangé";
  struct Cas { int disposition, variante; const char* edition; bool actuelle; std::string attendu; };
  // Disposition 2 is decided here by the edition name, 1 and 3 by the flag. One family writes B0
  // with R and 9; the other writes T and 8 with G90 for variant 1 or G94 for variant 2.
  // Disposition 1 gives four comma-separated blocks, of which only the third of the second family
  // carries a D.
  const Cas cas[] = {
      {2, 1, "TALMO", false, "(L)(B0)(RN9)()(RTF_COULEUR)"},
      {2, 1, "AUTRE", false, "(L)(G90)(TN8)()(RTF_COULEUR)"},
      {2, 2, "AUTRE", false, "(L)(G94)(TN8)()(RTF_COULEUR)"},
      {3, 2, "", true, "(L)(B0)(R9)()(RTF_COULEUR)"},
      {3, 1, "", false, "(L)(G90)(T8)()(RTF_COULEUR)"},
      {1, 2, "", true,
       "(L)(B0)(RNNN9)()(RTF_COULEUR),(L)(B0)(RNNN9)()(RTF_COULEUR),"
       "(L)(B0)(RNNN9)()(RTF_COULEUR),(L)(B0)(RNNN9)()(RTF_COULEUR)"},
      {1, 2, "", false,
       "(L)(G94)(TNNN8)()(RTF_COULEUR),(L)(G94)(TNNN8)()(RTF_COULEUR),"
       "(L)(G94)(TNNN8)(D)(RTF_COULEUR),(L)(G94)(TNNN8)()(RTF_COULEUR)"},
      {0, 1, "TALMO", true, kInchange},
      {4, 1, "", false, kInchange},
      {1, 3, "", false, kInchange},
  };
  for (const auto& c : cas) {
    // The text is set beforehand because an unknown disposition (0 or 4) or variant (3) must leave
    // the argument as it was.
    std::string format = kInchange;
    FormatColonnesMontant(c.disposition, c.variante, c.edition, c.actuelle, format);
    EXPECT_EQ(format, c.attendu) << c.disposition << "/" << c.variante << " " << c.edition;
  }
}

}  // namespace
}  // namespace velmora
