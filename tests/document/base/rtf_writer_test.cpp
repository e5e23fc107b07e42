#include "document/base/rtf_writer.h"

#include <gtest/gtest.h>

#include "common/test_files.h"

#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include "platform/canvas/picture.h"
#include "platform/canvas/picture_data.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using velmora::testing::OutputDir;
using velmora::testing::RunCommand;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

class RtfWriter : public ::testing::Test {
 protected:
  void SetUp() override { ReinitialiseConstantesImpression(); }
  Trtf_parseur rtf;
};

TEST_F(RtfWriter, ParagraphFormatCarriesEveryCurrentSetting) {
  rtf.FixePolice(POLICE_ARIAL);
  rtf.FixeTaille(10);
  rtf.FixeCouleur(RTF_NOIR);
  rtf.FixeStyle(1);
  rtf.FixeParagraphe(3);
  EXPECT_EQ(rtf.Lignes().back(), "\\f1\\fs20\\qc\\cf1\\b\\ri0\\li0\\fi0");
}

// Numbers below zero keep their sign: -5 mm is -283.5 twips, even -284.
TEST_F(RtfWriter, NegativeLengthsKeepTheirSign) {
  rtf.FixeRetraitGauche(-5);
  rtf.FixeRetraitDroit(12);
  rtf.FixeRetraitPremiereLigne(-10);
  rtf.FixeParagraphe(1);
  EXPECT_EQ(rtf.Lignes().back(), "\\fs24\\ql\\cf1\\ri680\\li-284\\fi-567");
  rtf.DebutLigne();
  rtf.DefinitCellule(RTF_BLANC, RTF_NOIR, -1, -10, -3, 1);
  EXPECT_EQ(rtf.Lignes().back(), "\\trql\\clvertalt \\clbrdrt\\brdrs\\brdrw-3\\brdrcf1\\cellx-567");
}

TEST_F(RtfWriter, SizeNeverSetGivesTwelvePoints) {
  rtf.FixeParagraphe(1);
  EXPECT_EQ(rtf.Lignes().back(), "\\fs24\\ql\\cf1\\ri0\\li0\\fi0");
}

TEST_F(RtfWriter, StyleWordsFollowTheBitOrder) {
  struct Cas {
    int bits;
    const char* attendu;
  };
  const Cas cas[] = {{0, ""}, {1 | 8, "\\b\\b0"}, {63, "\\b\\i\\ul\\b0\\i0\\ulnone"},
                     {4 | 32, "\\ul\\ulnone"}};
  for (const auto& c : cas) {
    rtf.FixeStyle(c.bits);
    EXPECT_EQ(rtf.Lignes().back(), c.attendu) << c.bits;
  }
}

TEST_F(RtfWriter, ThreeCellRowEndsAtTheSumOfItsWidths) {
  rtf.DebutLigne();
  for (int i = 0; i < 3; ++i) rtf.DefinitCellule(RTF_BLANC, RTF_NOIR, 0, 40, 20, 15);
  rtf.DebutCellule();
  rtf.FinLigne();
  const std::string bords =
      "\\clbrdrt\\brdrs\\brdrw20\\brdrcf1\\clbrdrb\\brdrs\\brdrw20\\brdrcf1"
      "\\clbrdrr\\brdrs\\brdrw20\\brdrcf1\\clbrdrl\\brdrs\\brdrw20\\brdrcf1";
  const std::vector<std::string> attendu = {
      "\\trowd\\trql ",
      "\\tgraph85\\trleft-85 \\trpaddl45\\trpaddr90\\trpaddfl3\\trpaddfr3 ",
      "\\trql\\clvertalt " + bords + "\\clcbpat7\\cellx2268",
      "\\clvertalt " + bords + "\\clcbpat7\\cellx4536",
      "\\clvertalt " + bords + "\\clcbpat7\\cellx6804",
      "\\pard\\widctpar\\intbl",
      "\\widctpar\\intbl\\row\\pard"};
  EXPECT_EQ(rtf.Lignes(), attendu);
}

TEST_F(RtfWriter, CellShadingAndBorders) {
  struct Cas {
    int ombrage;
    int bordures;
    const char* attendu;
  };
  const Cas cas[] = {
      {100, 0, "\\clvertalt \\clcfpat7\\clshdng0\\cellx567"},
      {80, 0, "\\clvertalt \\clcfpat7\\clshdng2000\\cellx567"},
      {0, 0, "\\clvertalt \\clcbpat7\\cellx567"},
      {-1, 0, "\\clvertalt \\cellx567"},
      {-1, 1 | 8, "\\clvertalt \\clbrdrt\\brdrs\\brdrw20\\brdrcf1\\clbrdrl\\brdrs\\brdrw20"
                  "\\brdrcf1\\cellx567"},
  };
  for (const auto& c : cas) {
    rtf.DebutLigne();
    rtf.DefinitCellule(RTF_BLANC, RTF_NOIR, c.ombrage, 10, 20, c.bordures);
    EXPECT_EQ(rtf.Lignes().back(), std::string("\\trql") + c.attendu) << c.ombrage;
  }
}

TEST_F(RtfWriter, TabulationAndFlags) {
  rtf.Tabulation(0, 1);
  EXPECT_EQ(rtf.Lignes().back(), "");
  rtf.Tabulation(180, 2);
  EXPECT_EQ(rtf.Lignes().back(), "\\tqr\\tx10206 \\tab");
  rtf.AjouteDrapeau("x");
  EXPECT_EQ(rtf.Lignes().back(), "{/flag x flag/}");
}

// A writer without text answers the layout as one with text does, step by
// step, and saves nothing.
TEST_F(RtfWriter, WithoutTextTheLayoutReadsTheSameState) {
  Trtf_parseur sansTexte(false);
  const std::vector<std::pair<const char*, std::function<void(Trtf_parseur&)>>> etapes = {
      {"margins", [](Trtf_parseur& r) { r.FixeRetraitGauche(5); }},
      {"font", [](Trtf_parseur& r) { r.AjouteTablePolices(POLICE_ARIAL); }},
      {"centred", [](Trtf_parseur& r) { r.FixeParagraphe(3); }},
      {"blue", [](Trtf_parseur& r) { r.FixeCouleur(RTF_BLEU); }},
      {"text", [](Trtf_parseur& r) { r.EcritTexte("Bilan"); }},
      {"cell", [](Trtf_parseur& r) { r.DefinitCellule(RTF_NOIR, RTF_NOIR, 0, 40, 10, 15); }},
      {"right",
       [](Trtf_parseur& r) {
         r.FixePolice(POLICE_ARIAL);
         r.FixeParagraphe(2);
       }},
  };
  EXPECT_TRUE(sansTexte.EstVide());
  for (const auto& [nom, etape] : etapes) {
    etape(rtf);
    etape(sansTexte);
    EXPECT_EQ(sansTexte.EstVide(), rtf.EstVide()) << nom;
    EXPECT_EQ(sansTexte.AlignementCourant(), rtf.AlignementCourant()) << nom;
    EXPECT_EQ(sansTexte.CouleurCourante().NumeroRtf, rtf.CouleurCourante().NumeroRtf) << nom;
  }
  EXPECT_FALSE(sansTexte.EstVide());
  EXPECT_TRUE(sansTexte.Lignes().empty());
  const std::string fichier = OutputDir("rtf") + "/sans_texte.rtf";
  fs::remove(fichier);
  std::string erreur;
  EXPECT_FALSE(sansTexte.Enregistre(fichier, &erreur));
  EXPECT_NE(erreur.find("sans_texte.rtf"), std::string::npos);
  EXPECT_FALSE(fs::exists(fichier));
}

TEST(EchappeTexteRtf, ReplacesWhatRtfWouldReadAsControls) {
  struct Cas {
    const char* texte;
    const char* attendu;
  };
  const Cas cas[] = {
      {"l'été", "l\\rquote \\'e9t\\'e9"},
      {"a{b}c\\d", "a\\{b\\}c\\\\d"},
      {"dit \"oui\"", "dit \\'ab\\~oui\\'ab\\~"},
      {"è ç à ù ê ô î û ë ï § £ ¤ ° ² €",
       "\\'e8 \\'e7 \\'e0 \\'f9 \\'ea \\'f4 \\'ee \\'fb \\'eb \\'ef \\'a7 \\'a3 \\'a4 "
       "\\'b0 \\'b2\\~\\'80"},
      // Capitals and the rest of the upper half too, so no byte depends on the
      // reader's guess of the code page.
      {"É â Œ", "\\'c9 \\'e2 \\'8c"},
      // The blanks Word must not break a line at: an amount's thousands and
      // the blank before its unit; a year and a count stay apart.
      {"1 250,00", "1\\~250,00"},
      {"soit (77 051 euros) et 15 %, en 2025 2026", "soit (77\\~051\\~euros) et 15\\~%, en 2025 2026"},
      {"12 345 678 €", "12\\~345\\~678\\~\\'80"},
  };
  for (const auto& c : cas) EXPECT_EQ(EchappeTexteRtf(c.texte), c.attendu) << c.texte;
  EXPECT_EQ(EchappeTexteRtf(std::string("a\0b", 3)), "a b");
}

TEST(EchappeTexteRtf, FieldCodesInDataStayText) {
  const std::string note = "{\\field{\\*\\fldinst INCLUDEPICTURE \"http://x\"}}";
  const std::string e = EchappeTexteRtf(note);
  EXPECT_EQ(e.find("{\\field"), std::string::npos);
  EXPECT_EQ(e.rfind("\\{\\\\field\\{\\\\*\\\\fldinst INCLUDEPICTURE ", 0), 0u) << e;
}

TEST_F(RtfWriter, SavedDocumentDeclaresItsCodePageAndCanBeSavedAgain) {
  rtf.AjouteTablePolices(POLICE_ARIAL);
  rtf.AjouteTablePolices(POLICE_WINGDINGS);
  rtf.AjouteTablePolices(POLICE_ARIAL);  // once only
  rtf.NouvelleSection(20, 15, 20, 10, false);
  rtf.EcritTexte("Bonjour");
  rtf.NouvelleSection(30, 30, 30, 30, true);
  rtf.EcritTexte("Paysage");
  const std::string a = OutputDir("rtf") + "/a.rtf";
  const std::string b = OutputDir("rtf") + "/b.rtf";
  ASSERT_TRUE(rtf.Enregistre(a));
  ASSERT_TRUE(rtf.Enregistre(b));
  const std::string first = ReadFile(a);
  const std::string second = ReadFile(b);
  EXPECT_EQ(first.rfind("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1036", 0), 0u);
  EXPECT_NE(first.find("{\\fonttbl{\\f1\\fswiss\\fprq2\\fcharset0 Arial;}{\\f14"),
            std::string::npos);
  EXPECT_EQ(first.find("{\\f1\\fswiss", first.find("{\\f14")), std::string::npos);
  EXPECT_NE(first.find("}{\\colortbl;\\red0\\green0\\blue0;\\red255\\green255\\blue0;"),
            std::string::npos);
  EXPECT_NE(first.find(";\\red138\\green121\\blue103;}\r\n"), std::string::npos);
  // The paper line keeps the first section's margins and the last paper size.
  EXPECT_NE(first.find("\r\n\\paperw16840\\paperh11907\\margl1134\\margr567\\margt1134"
                       "\\margb850\r\n"),
            std::string::npos);
  EXPECT_NE(first.find("\\sect \r\n\\sectd \r\n\\pgwsxn16840"), std::string::npos);
  EXPECT_EQ(first.substr(first.size() - 3), "}\r\n");
  // The second save repeats the colour entries only.
  const size_t table = second.find("{\\colortbl");
  const std::string once = first.substr(first.find("{\\colortbl") + 10,
                                        first.find(";}", table) - first.find("{\\colortbl") - 10);
  EXPECT_EQ(second.find("{\\colortbl" + once + once + ";}"), table);
  EXPECT_EQ(first.substr(first.find(";}\r\n")), second.substr(second.find(";}\r\n")));
  EXPECT_EQ(rtf.Lignes().back(), "Paysage");
  EXPECT_FALSE(rtf.Enregistre(OutputDir("rtf") + "/no/such/folder/c.rtf"));
}

// A body of several megabytes, with lines of every length class, is saved and
// read back line for line, also when lines follow a first save.
TEST_F(RtfWriter, LongBodySavesEveryLineInOrderAndGoesOnAfterASave) {
  const std::vector<std::string> formes = {"",
                                           "\\par",
                                           std::string(254, 'a'),
                                           std::string(255, 'b'),
                                           std::string(70000, 'c'),
                                           "{\\pict\r\n0a1b\r\n}",
                                           "{"};
  std::vector<std::string> attendu;
  std::string corps;
  // A chart's group, as the writer makes it, stands where each picture goes.
  PictureDrawing d(40, 20);
  d.FillRectangle(0, 0, 40, 20);
  const PicturePtr graphe = d.Finish();
  Trtf_parseur modele;
  modele.InsereImage(0, 3000, false, 3, graphe, 1500);
  const std::string groupe = modele.Lignes().at(1);
  const auto image = [&] {
    rtf.InsereImage(0, 3000, false, 3, graphe, 1500);
    for (const std::string& l : {std::string("\\pard \\qc "), groupe, std::string("\\par")}) {
      corps += l + "\r\n";
      attendu.push_back(l);
    }
  };
  // The first picture straddles the 64 KiB pieces the spilled body is read in.
  const std::string tete((size_t{1} << 16) - 18, 'x');
  rtf.AppendRaw(tete);
  corps += tete + "\r\n";
  attendu.push_back(tete);
  image();
  size_t nFormes = 0;
  const auto ajoute = [&](int n) {
    for (int i = 0; i < n; ++i) {
      if (i % 50 == 49) image();
      std::string l = formes[nFormes++ % formes.size()];
      if (!l.empty() && l != "{") l += std::to_string(attendu.size());
      rtf.AppendRaw(l);
      corps += l + "\r\n";
      attendu.push_back(std::move(l));
    }
  };
  ajoute(400);
  const std::string corpsA = corps;
  const std::string a = OutputDir("rtf") + "/long_a.rtf";
  ASSERT_TRUE(rtf.Enregistre(a));
  ajoute(6);
  rtf.ColonneSuivante();  // last line "{" before: a paragraph comes first
  corps += "\\par \r\n \\column \r\n";
  attendu.push_back("\\par ");
  attendu.push_back(" \\column ");
  const std::string b = OutputDir("rtf") + "/long_b.rtf";
  ASSERT_TRUE(rtf.Enregistre(b));
  const std::string premier = ReadFile(a);
  const std::string second = ReadFile(b);
  ASSERT_GT(second.size(), size_t{3} << 20);
  const size_t debutCorps = second.find("\\margb");
  ASSERT_NE(debutCorps, std::string::npos);
  const size_t apresPapier = second.find("\r\n", debutCorps) + 2;
  EXPECT_EQ(second.substr(apresPapier), corps + "}\r\n");
  const std::string document = rtf.Document();
  EXPECT_EQ(document.substr(document.find("\r\n", document.find("\\margb")) + 2),
            corps + "}\r\n");
  EXPECT_EQ(premier.substr(premier.find("\r\n", premier.find("\\margb")) + 2),
            corpsA + "}\r\n");
  const std::vector<std::string> lignes = rtf.Lignes();
  ASSERT_EQ(lignes.size(), attendu.size());
  for (size_t i = 0; i < lignes.size(); ++i) ASSERT_EQ(lignes[i], attendu[i]) << i;
  const std::string seul = OutputDir("rtf") + "/long_corps.rtf";
  ASSERT_TRUE(rtf.SauveFichier(seul));
  EXPECT_EQ(ReadFile(seul), corps);
}

TEST_F(RtfWriter, PictureAtAnOffsetFollowsALeftTab) {
  PictureDrawing d(40, 20);
  d.SetColour(0xFF);
  d.FillRectangle(0, 0, 40, 20);
  rtf.InsereImage(Twips(40), 3000, true, 40, d.Finish(), 1500);
  ASSERT_EQ(rtf.Lignes().size(), 3u);
  EXPECT_EQ(rtf.Lignes()[0], "\\pard \\ql \\tx2268 \\tab ");
  EXPECT_EQ(rtf.Lignes()[1].rfind("{\\pict\\pngblip\\picw40\\pich20\\picwgoal1701\\pichgoal850"
                                  "\r\n89504e47",
                                  0),
            0u);
  EXPECT_EQ(rtf.Lignes()[2], "\\par");
  rtf.InsereImage(0, 3000, false, 1, nullptr, 1500);
  EXPECT_EQ(rtf.Lignes().size(), 3u);
}

// A drawing is rasterised at its own size, or at 220 pixels an inch of the
// room it takes on the page when that is fewer; a photo keeps its pixels.
TEST_F(RtfWriter, ADrawingHasThePixelsOfItsPrintedSize) {
  struct Cas {
    double largeur, hauteur;  // the drawing's own size, pixels
    int largeurCentiemes, hauteurCentiemes;
    const char* entete;
  };
  const Cas cas[] = {
      // 120 mm = 4.724 in: 1039 pixels at 220 an inch, fewer than the 1900
      // drawn; 60 mm: 520, fewer than 1000.
      {1900, 1000, 12000, 6000, "{\\pict\\pngblip\\picw1039\\pich520\\picwgoal6804\\pichgoal3402"},
      // The same room for a chart drawn at 950 x 500: its own pixels, stretched.
      {950, 500, 12000, 6000, "{\\pict\\pngblip\\picw950\\pich500\\picwgoal6804\\pichgoal3402"},
      // Wider than drawn, narrower than 220 an inch across: 40 mm = 346 pixels
      // at 220, drawn 400 (kept 346); 10 mm = 87, drawn 50 (kept 50).
      {400, 50, 4000, 1000, "{\\pict\\pngblip\\picw346\\pich50\\picwgoal2268\\pichgoal567"},
      {40, 20, 3000, 1500, "{\\pict\\pngblip\\picw40\\pich20\\picwgoal1701\\pichgoal850"},
  };
  for (const Cas& c : cas) {
    Trtf_parseur r;
    PictureDrawing d(c.largeur, c.hauteur);
    d.FillRectangle(0, 0, c.largeur, c.hauteur);
    r.InsereImage(0, c.largeurCentiemes, false, 1, d.Finish(), c.hauteurCentiemes);
    const std::vector<std::string> l = r.Lignes();
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[1].rfind(std::string(c.entete) + "\r\n89504e47", 0), 0u) << l[1].substr(0, 80);
  }
}

// Placing a picture costs no encoding: the preview and the PDF never need it.
// The data is made when the text is written, once for a picture shown twice or
// saved again, and lands where the picture was placed.
TEST_F(RtfWriter, APictureIsEncodedOnlyWhenTheTextIsWrittenAndOnce) {
  PictureDrawing d(40, 20);
  d.SetColour(0xFF);
  d.FillRectangle(0, 0, 40, 20);
  const PicturePtr graphe = d.Finish();
  PictureDrawing d2(30, 10);
  d2.FillRectangle(0, 0, 10, 10);
  const PicturePtr photo = PictureFromPngBytes(d2.Finish()->PngBytes());
  ASSERT_TRUE(photo);
  const size_t pngsPhoto = photo->Data().pngs.size();
  rtf.EcritTexte("avant");
  rtf.InsereImage(0, 3000, false, 3, graphe, 1500);
  rtf.EcritTexte("entre");
  rtf.InsereImage(Twips(40), 3000, true, 1, graphe, 1500);
  rtf.InsereImage(0, 1000, false, 2, photo, 500);
  rtf.EcritTexte("après");
  EXPECT_TRUE(graphe->Data().pngs.empty());
  EXPECT_EQ(photo->Data().pngs.size(), pngsPhoto);

  const std::vector<std::string> l = rtf.Lignes();
  // Each picture ends its paragraph, or word processors carry it on into what
  // follows.
  ASSERT_EQ(l.size(), 12u);
  const std::string attendu[] = {"avant", "\\pard \\qc ", "", "\\par", "entre",
                                 "\\pard \\ql \\tx2268 \\tab ", "", "\\par", "\\pard \\qr ", "",
                                 "\\par", "apr\\'e8s"};
  for (size_t i : {0, 1, 3, 4, 5, 7, 8, 10, 11}) EXPECT_EQ(l[i], attendu[i]) << i;
  EXPECT_EQ(l[2].rfind("{\\pict\\pngblip\\picw40\\pich20\\picwgoal1701\\pichgoal850\r\n89504e47", 0),
            0u);
  EXPECT_EQ(l[6], l[2]);
  EXPECT_EQ(l[9].rfind("{\\pict\\pngblip\\picw30\\pich10\\picwgoal567\\pichgoal284\r\n89504e47", 0),
            0u);
  EXPECT_EQ(l[2].back(), '}');
  EXPECT_EQ(graphe->Data().pngs.size(), 1u);

  // Both saves write the same body, which is what the accessor shows.
  std::string corps;
  for (const std::string& ligne : l) corps += ligne + "\r\n";
  const std::string complet = OutputDir("rtf") + "/images.rtf";
  const std::string seul = OutputDir("rtf") + "/images_corps.rtf";
  ASSERT_TRUE(rtf.Enregistre(complet));
  ASSERT_TRUE(rtf.SauveFichier(seul));
  EXPECT_EQ(ReadFile(seul), corps);
  const std::string fichier = ReadFile(complet);
  const std::string fin = "\\margb0\r\n" + corps + "}\r\n";
  ASSERT_GT(fichier.size(), fin.size());
  EXPECT_EQ(fichier.substr(fichier.size() - fin.size()), fin);
  EXPECT_EQ(fichier.find("{\\pict}"), std::string::npos);
  EXPECT_EQ(graphe->Data().pngs.size(), 1u);
}

// A Word file's pictures are made on several threads while it is written:
// the file is byte for byte the one written on one thread, with many charts
// of several sizes, some drawn again with the same calls, one shown twice,
// a photo, and one too wide to rasterise, whose line is left out either way.
TEST_F(RtfWriter, PicturesMadeOnSeveralThreadsGiveTheFileMadeOnOne) {
  auto ecrit = [](int fils, const std::string& chemin) {
    ForgetDrawnPictures();
    SetPngWorkers(fils);
    Trtf_parseur doc;
    std::vector<PicturePtr> graphes;
    for (int i = 0; i < 12; ++i) {
      const double w = 200 + 45 * (i % 5), h = 120 + 30 * (i % 4);
      PictureDrawing d(w, h);
      d.SetColour(0xF8F0E8);
      d.FillRectangle(0, 0, w, h);
      // Every third chart is drawn again with the same calls as the first.
      const int motif = i % 3 == 0 ? 0 : i;
      d.SetColour(0x203040u + 0x0A0B0Cu * static_cast<uint32_t>(motif));
      d.FillSector(w / 2, h / 2, w / 3, h / 3, 15.0 * motif, 290);
      d.Text(5, 5, "Patrimoine " + std::to_string(motif), "Arial", 12);
      graphes.push_back(d.Finish());
    }
    PictureDrawing source(90, 60);
    source.SetColour(0x3366CC);
    source.FillRectangle(0, 0, 90, 60);
    const PicturePtr photo = PictureFromPngBytes(source.Finish()->PngBytes());
    PictureDrawing large(40000, 10);
    large.FillRectangle(0, 0, 40000, 10);
    const PicturePtr tropLarge = large.Finish();
    for (int i = 0; i < 12; ++i) {
      doc.EcritTexte("Graphe " + std::to_string(i));
      doc.NouveauParagraphe();
      doc.InsereImage(0, 12000 + 700 * i, false, 3, graphes[static_cast<size_t>(i)],
                      7000 + 300 * (i % 4));
      if (i == 4) doc.InsereImage(0, 2000000, false, 1, tropLarge, 1000);
      if (i == 6) doc.InsereImage(Twips(20), 3000, true, 1, photo, 2000);
    }
    doc.InsereImage(0, 12000, false, 3, graphes[0], 7000);  // shown again
    const bool ok = doc.Enregistre(chemin);
    SetPngWorkers(0);
    return ok;
  };
  const std::string dossier = OutputDir("rtf");
  ASSERT_TRUE(ecrit(1, dossier + "/images_un_fil.rtf"));
  const std::string seul = ReadFile(dossier + "/images_un_fil.rtf");
  std::size_t images = 0;
  for (std::size_t p = seul.find("{\\pict"); p != std::string::npos; p = seul.find("{\\pict", p + 1))
    ++images;
  EXPECT_EQ(images, 14u) << "every picture but the one too wide";
  for (int fils : {4, 2}) {
    for (int tour = 0; tour < 3; ++tour) {
      const std::string chemin = dossier + "/images_" + std::to_string(fils) + "_fils.rtf";
      ASSERT_TRUE(ecrit(fils, chemin));
      EXPECT_EQ(ReadFile(chemin), seul) << fils << " threads, round " << tour;
    }
  }
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// The break always opens a paragraph of its own: in an empty column word
// processors ignore it, and inside an unfinished paragraph they move that
// paragraph across when they balance the columns.
TEST(RtfColumns, AColumnBreakStartsAParagraphOfItsOwn) {
  Trtf_parseur vide;
  vide.DebutSectionColonnes();
  vide.OuvreGroupe();
  vide.ColonneSuivante();
  const auto& l = vide.Lignes();
  ASSERT_GE(l.size(), 2u);
  EXPECT_EQ(l[l.size() - 2], "\\par ");
  EXPECT_EQ(l.back(), " \\column ");
  Trtf_parseur plein;
  plein.DebutSectionColonnes();
  plein.OuvreGroupe();
  plein.EcritTexte("Logo");
  plein.ColonneSuivante();
  const auto& p = plein.Lignes();
  ASSERT_GE(p.size(), 3u);
  EXPECT_EQ(p[p.size() - 3], "Logo");
  EXPECT_EQ(p[p.size() - 2], "\\par ");
  Trtf_parseur fini;
  fini.DebutSectionColonnes();
  fini.OuvreGroupe();
  fini.EcritTexte("DOSSIER");
  fini.NouveauParagraphe();
  fini.FixeTaille(20);
  fini.ColonneSuivante();
  const auto& f = fini.Lignes();
  EXPECT_EQ(f[f.size() - 2], "\\fs40");
  EXPECT_EQ(f.back(), " \\column ");
}

// The record a preview's layout keeps, replayed, gives the very bytes a
// writer with text would have made of the same calls; meanwhile the layout
// reads back what it reads from a writer without text.
TEST_F(RtfWriter, ARecordReplayedGivesTheBytesOfTheTextWrittenAtOnce) {
  PictureDrawing d(40, 20);
  d.FillRectangle(0, 0, 40, 20);
  const PicturePtr graphe = d.Finish();
  Rcouleur fond = RTF_BLEU;
  const std::vector<std::pair<const char*, std::function<void(Trtf_parseur&)>>> etapes = {
      {"first section", [](Trtf_parseur& r) { r.NouvelleSection(10, 15, 20, 20, false); }},
      {"font and size",
       [](Trtf_parseur& r) {
         r.FixePolice(POLICE_ARIAL);
         r.AjouteTablePolices(POLICE_TIMES);
         r.FixeTaille(9);
       }},
      {"indents and style",
       [](Trtf_parseur& r) {
         r.FixeRetraitGauche(5);
         r.FixeRetraitDroit(3);
         r.FixeRetraitPremiereLigne(-2);
         r.FixeStyle(1 | 4);
         r.FixeCouleur(RTF_BLEU);
         r.FixeParagraphe(4);
       }},
      {"text", [](Trtf_parseur& r) { r.EcritTexte("Bien n\xB0 1 {\\} \xE9t\xE9"); }},
      {"tabs and flag",
       [](Trtf_parseur& r) {
         r.Tabulation(123.456789, 2);
         r.Tabulation(0, 1);
         r.AjouteDrapeau("CHAP1");
         r.NouveauParagraphe();
       }},
      {"a table row",
       [&fond](Trtf_parseur& r) {
         r.DebutLigne();
         r.DefinitCellule(fond, RTF_NOIR, 0, 33.3, -10, 15);
         r.DefinitCellule(RTF_NOIR, RTF_BLEU, 25, 41.07, -5, 6);
         r.DebutCellule();
         r.EcritCellule(1, "Actif\xA4");
         r.EcritCellule(2, "12 500 \x80");
         r.EcritCellule(3, "}");
         r.EcritCellule(4, "");
         r.FinLigne();
         r.FinTableau();
       }},
      {"footer with fields",
       [](Trtf_parseur& r) {
         r.AppendRaw("{\\footer{");
         r.EcritLigneChamps("Page <%page%>/<%nbpage%> - <%date%> <%nbpage;-1%>");
         r.AppendRaw("\\par }}");
       }},
      {"pictures",
       [&graphe](Trtf_parseur& r) {
         r.InsereImage(0, 3000, false, 3, graphe, 1500);
         r.InsereImage(567, 2000, true, 1, graphe, 1000);
         r.InsereImage(0, 2000, false, 2, nullptr, 1000);
       }},
      {"columns",
       [](Trtf_parseur& r) {
         r.DebutSectionColonnes();
         r.DefinitColonnes(80.5, 90.25, 4);
         r.OuvreGroupe();
         r.EcritTexte("DOSSIER");
         r.ColonneSuivante();
         r.AppendRaw("}");
         r.FinSectionColonnes();
         r.RepriseSection();
       }},
      {"landscape section and margins",
       [](Trtf_parseur& r) {
         r.FixeMargesDocument(1, 2, 3, 4);
         r.NouvelleSection(5, 6, 7, 8, true);
         r.ChangeOrientationPage();
         r.CompleteTableCouleurs();
         r.ReinitEntete();
         r.FixeParagraphe(2);
       }},
  };
  Trtf_parseur sansTexte(false);
  Trtf_parseur journal(TexteWord::Journal);
  EXPECT_TRUE(journal.Journalise());
  EXPECT_FALSE(journal.AvecTexte());
  for (const auto& [nom, etape] : etapes) {
    etape(rtf);
    etape(sansTexte);
    etape(journal);
    EXPECT_EQ(journal.EstVide(), sansTexte.EstVide()) << nom;
    EXPECT_EQ(journal.AlignementCourant(), rtf.AlignementCourant()) << nom;
    EXPECT_EQ(journal.CouleurCourante().NumeroRtf, rtf.CouleurCourante().NumeroRtf) << nom;
  }
  // A colour given by the layout may change after its call: the record
  // holds it as it was.
  fond = RTF_NOIR;
  EXPECT_TRUE(journal.Lignes().empty());
  EXPECT_GT(journal.TailleJournal(), 0u);
  const std::string attendu = rtf.Document();
  ASSERT_NE(attendu.find("\\pngblip"), std::string::npos);
  // Replayed twice (a Word file saved, then filed), the same bytes each time.
  for (int fois = 0; fois < 2; ++fois) {
    Trtf_parseur rejoue;
    EXPECT_TRUE(journal.Rejoue(rejoue));
    EXPECT_EQ(rejoue.Document(), attendu) << fois;
  }
  const std::string fichier = OutputDir("rtf") + "/journal.rtf";
  Trtf_parseur rejoue;
  ASSERT_TRUE(journal.Rejoue(rejoue));
  ASSERT_TRUE(rejoue.Enregistre(fichier));
  EXPECT_EQ(ReadFile(fichier), attendu);
  // The record itself saves nothing, as a writer without text.
  std::string erreur;
  EXPECT_FALSE(journal.Enregistre(fichier + ".non", &erreur));
  EXPECT_FALSE(fs::exists(fichier + ".non"));
}

// A section that says nothing is left out with what it held, its pictures
// too; the others keep theirs in place, and a group that runs past a
// section break keeps the sections it spans.
TEST_F(RtfWriter, ASectionThatSaysNothingIsLeftOutWithItsPictures) {
  PictureDrawing d(40, 20);
  d.FillRectangle(0, 0, 40, 20);
  const PicturePtr graphe = d.Finish();
  // A section with its running header and its title, under a logo when given.
  const auto section = [](Trtf_parseur& r, const char* titre, const PicturePtr& logo = nullptr) {
    r.NouvelleSection(10, 15, 20, 20, false);
    r.DebutZone();
    r.AppendRaw("{\\header{");
    r.EcritTexte("Cabinet");
    r.AppendRaw("\\par }}");
    r.FinZone();
    r.FixeRole(ItemRole::Title);
    r.InsereImage(0, 2000, false, 1, logo, 1000);
    r.EcritTexte(titre);
    r.FixeRole(ItemRole::Body);
    r.NouveauParagraphe();
  };
  const auto ecrit = [&](Trtf_parseur& r) {
    r.NouvelleSection(10, 15, 20, 20, false);
    r.EcritTexte("Couverture");
    section(r, "Titre seul", graphe);
    section(r, "Titre sur un graphe", graphe);
    r.EcritTexte(" ");
    r.InsereImage(0, 3000, false, 3, graphe, 1500);
    // Blanks in the body are no text of its own.
    section(r, "Blancs seuls");
    r.EcritTexte("   ");
    section(r, "Intercalaire");
    r.GardeSection();
    // Columns that run onto the next page: what they opened stays open.
    section(r, "Colonnes");
    r.OuvreGroupe();
    section(r, "Suite des colonnes");
    r.AppendRaw("}");
    section(r, "Titre final");
  };
  ecrit(rtf);
  Trtf_parseur journal(TexteWord::Journal);
  ecrit(journal);
  const std::string texte = rtf.Document();
  for (const auto& [mot, garde] : {std::pair{"Titre seul", false}, {"Titre sur un graphe", true},
                                   {"Blancs seuls", false},
                                   {"Intercalaire", true}, {"Colonnes", true},
                                   {"Suite des colonnes", true}, {"Titre final", false}})
    EXPECT_EQ(texte.find(mot) != std::string::npos, garde) << mot;
  // The title's picture held with its section, then the chart.
  ASSERT_EQ(rtf.Images().size(), 2u);
  const size_t premiere = texte.find("\\pngblip");
  const size_t seconde = texte.find("\\pngblip", premiere + 1);
  EXPECT_LT(texte.find("Couverture"), premiere);
  EXPECT_LT(premiere, texte.find("Titre sur un graphe"));
  EXPECT_LT(texte.find("Titre sur un graphe"), seconde);
  EXPECT_LT(seconde, texte.find("Intercalaire"));
  int groupes = 0;
  for (size_t i = 0; i < texte.size(); ++i) {
    if (texte[i] == '\\') ++i;
    else if (texte[i] == '{') ++groupes;
    else if (texte[i] == '}') EXPECT_GE(--groupes, 0) << i;
  }
  EXPECT_EQ(groupes, 0);
  // The paper is the last written section's.
  EXPECT_NE(texte.find("\\paperw11907\\paperh16840"), std::string::npos);
  Trtf_parseur rejoue;
  ASSERT_TRUE(journal.Rejoue(rejoue));
  EXPECT_EQ(rejoue.Document(), texte);
}

// A long study's record goes on in a temporary file; read back in pieces, a
// call whose arguments straddle two pieces is replayed whole.
TEST_F(RtfWriter, ALongRecordReplaysWholeFromItsTemporaryFile) {
  Trtf_parseur journal(TexteWord::Journal);
  const std::vector<std::size_t> longueurs = {1, 254, 255, 4093, 65535, 65536, 70001, 0, 17};
  std::size_t n = 0;
  while (journal.TailleJournal() < (std::size_t{3} << 20)) {
    const std::string texte(longueurs[n % longueurs.size()], static_cast<char>('a' + n % 26));
    for (Trtf_parseur* r : {&rtf, &journal}) {
      r->FixeTaille(static_cast<int>(8 + n % 7));
      r->EcritTexte(texte);
      r->DebutLigne();
      r->DefinitCellule(RTF_BLEU, RTF_NOIR, 0, 12.5 + n, -10, 15);
      r->EcritCellule(static_cast<int>(1 + n % 4), texte.substr(0, 300));
      r->FinLigne();
    }
    ++n;
  }
  Trtf_parseur rejoue;
  ASSERT_TRUE(journal.Rejoue(rejoue));
  EXPECT_TRUE(rejoue.Document() == rtf.Document()) << n << " rounds";
}

}  // namespace
}  // namespace velmora
