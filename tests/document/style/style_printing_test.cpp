#include "document/style/style_printing.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "document/style/editions.h"
#include "foundation/settings/edition.h"
#include "foundation/text/wording.h"
#include "platform/canvas/picture_data.h"
#include "platform/clock.h"

namespace velmora {
namespace {

class DocumentStyles : public Timp_rtf_document {
 public:
  using Timp_rtf_document::Timp_rtf_document;
  void Imprime(const std::string&) override {}
  void ImprimeEntete(int mode) override { entetes.push_back(mode); }
  void ImprimePied(int mode) override { pieds.push_back(mode); }
  std::vector<int> entetes, pieds;
};

class Style : public ::testing::Test {
 protected:
  void SetUp() override {
    ReinitialiseConstantesImpression();
    ReinitialiseEdition();
    SetTestClock({2024, 3, 15, 9, 0, 0, 0});
    Prepare();
  }
  void TearDown() override {
    UseRealClock();
    ReinitialiseConstantesImpression();
    ReinitialiseEdition();
  }
  // A fresh document and style layer, for the family and edition now set.
  void Prepare() {
    imp.reset();
    rtf = Trtf_parseur();
    doc = std::make_unique<DocumentStyles>("IMPPAT", "K", "D", nullptr, nullptr, &rtf, &canevas);
    imp = std::make_unique<Tsimpression>(doc.get());
    imp->ChargePolices();
    doc->PremierePage(false, 20, 15, 20, 10);
  }
  size_t Lignes() const { return rtf.Lignes().size(); }
  bool RtfContient(const std::string& mot) const {
    for (const auto& l : rtf.Lignes())
      if (l.find(mot) != std::string::npos) return true;
    return false;
  }
  std::vector<const CanvasItem*> Textes() const {
    std::vector<const CanvasItem*> t;
    for (const auto& page : canevas.Pages())
      for (const auto& it : page.items)
        if (it.kind == CanvasItem::Kind::Text) t.push_back(&it);
    return t;
  }

  ReportCanvas canevas;
  Trtf_parseur rtf;
  std::unique_ptr<DocumentStyles> doc;
  std::unique_ptr<Tsimpression> imp;
};

TEST_F(Style, InlineStylesReadKeywordsAnywhereAndTwoDigitSizes) {
  struct Cas {
    const char* style;
    int bits, alignement, taille, police;
  };
  const Cas cas[] = {
      {"S::NONITALIC,gauche", 2, 1, 0, 0},  // "NONITALIC" holds ITALIC
      {"S::POLICE:05,TAILLE:09,GAUCHE,CENTRE", 0, 1, 9, 5},
      {"S::POLICE:05,TAILLE:09,CENTRE,DROITE", 0, 2, 9, 5},
      {"S::POLICE:05,TAILLE:09,GRAS", 1, 1, 9, 5},
      {"S::POLICE:05,TAILLE:9,", 0, 1, 0, 5},  // one digit and a comma reads 0
      {"S::POLICE:02,TAILLE:13,GRAS,ITALIC,SOULIGNE,CENTRE", 7, 3, 13, 2},
  };
  for (const Cas& c : cas) {
    Prepare();
    imp->StyleApplique = 0;
    imp->TailleAppliquee = 0;
    imp->PoliceAppliquee = 0;
    imp->ComposeStyle(c.style, "");
    EXPECT_EQ(imp->StyleApplique, c.bits) << c.style;
    EXPECT_EQ(imp->AlignementApplique, c.alignement) << c.style;
    EXPECT_EQ(imp->TailleAppliquee, c.taille) << c.style;
    EXPECT_EQ(imp->PoliceAppliquee, c.police) << c.style;
  }
}

TEST_F(Style, AbsentStyleWordsTurnAppliedBitsOff) {
  imp->ComposeStyle("S::POLICE:01,TAILLE:10,GRAS,ITALIC", "");
  EXPECT_TRUE(canevas.Font().bold && canevas.Font().italic);
  imp->ComposeStyle("S::POLICE:01,TAILLE:10,ITALIC", "");
  EXPECT_FALSE(canevas.Font().bold);
  EXPECT_TRUE(canevas.Font().italic);
  EXPECT_EQ(imp->StyleApplique, 2);  // the off code is not kept
}

TEST_F(Style, ExtraWordsGoAfterTheNamedStyleWhoseOwnSizeComesFirst) {
  imp->AppliqueStyle("TEXTE1");
  imp->AppliqueStyle("S::Gauche,Gras,souligne,taille:13");
  EXPECT_EQ(imp->StyleCourant, "TEXTE1");
  EXPECT_EQ(imp->TailleAppliquee, 9);
  EXPECT_EQ(imp->AlignementApplique, 1);
  EXPECT_EQ(imp->StyleApplique, 1 | 4);
  EXPECT_EQ(canevas.Font().face, "Calibri");
  EXPECT_EQ(canevas.Font().size, 9);
  EXPECT_TRUE(canevas.Font().bold && canevas.Font().underline);
  EXPECT_EQ(canevas.Font().colour, static_cast<uint32_t>(RTF_G.Couleur));
}

TEST_F(Style, StylesWithoutExtraWordsIgnoreThem) {
  imp->AppliqueStyle("PIED2");
  const int bits = imp->StyleApplique;
  imp->AppliqueStyle("S::GRAS");
  EXPECT_EQ(imp->StyleApplique, bits);
  imp->AppliqueStyle("TEXTE1");
  imp->AppliqueStyle("S::GRAS");
  EXPECT_EQ(imp->StyleApplique & 1, 1);
}

TEST_F(Style, ExtraWordsBeforeAnyNamedStyleApplyNothing) {
  const size_t avant = Lignes();
  imp->AppliqueStyle("S::GRAS,TAILLE:20");
  EXPECT_EQ(Lignes(), avant);
  EXPECT_FALSE(canevas.Font().bold);
}

TEST_F(Style, TheSameNamedStyleTwiceSendsOnlyItsColour) {
  imp->AppliqueStyle("TEXTE6");
  const size_t avant = Lignes();
  imp->AppliqueStyle("TEXTE6");
  ASSERT_EQ(Lignes(), avant + 1);
  EXPECT_EQ(rtf.Lignes().back(), "\\cf10");
}

TEST_F(Style, UnknownOrFamilyLessNamesOnlyBecomeTheCurrentStyle) {
  ImpressionsActuelles = false;
  Prepare();
  const size_t avant = Lignes();
  imp->AppliqueStyle("ENTETE2");
  imp->AppliqueStyle("TEXTEI");
  EXPECT_EQ(Lignes(), avant);
  EXPECT_EQ(imp->StyleCourant, "TEXTEI");
}

TEST_F(Style, AnnuleKeepsTheCurrentStyle) {
  imp->AppliqueStyle("TEXTE4");
  imp->AppliqueStyle("ANNULE");
  EXPECT_EQ(imp->StyleCourant, "TEXTE4");
  EXPECT_EQ(imp->TailleAppliquee, 12);
}

TEST_F(Style, TalmoTablesLeaveOutTheirStyles) {
  CodeEdition = "TALMO";
  Prepare();
  imp->AppliqueStyle("TEXTE1");
  imp->AppliqueStyle("TITREGARDED");
  EXPECT_EQ(imp->TailleAppliquee, 9);  // TITREGARDED is not in the Talmo table
  ImpressionsActuelles = false;
  Prepare();
  imp->AppliqueStyle("TEXTE1");
  imp->AppliqueStyle("GROS_TITRE");
  EXPECT_EQ(imp->TailleAppliquee, 9);
  imp->AppliqueStyle("TITRE1");
  EXPECT_EQ(imp->TailleAppliquee, 36);  // the current-family table serves Talmo
}

TEST_F(Style, ChartColoursByFamilyAndEdition) {
  ThemeCourant.Textes[1] = "123456";
  ThemeCourant.Textes[11] = "ABCDEF";
  EXPECT_EQ(imp->CouleurGraphe(1), "$123456");
  EXPECT_EQ(imp->CouleurGraphe(15), "$ABCDEF");
  ImpressionsActuelles = false;
  EXPECT_EQ(imp->CouleurGraphe(1), "$9DEFF2");
  EXPECT_EQ(imp->CouleurGraphe(12), "$538C00");
  EXPECT_EQ(imp->CouleurGraphe(13), "$9DEFF2");
  CodeEdition = "TALMO";
  Prepare();
  EXPECT_EQ(imp->CouleurGraphe(2), "$595249");
}

// ---- Paragraphs ----------------------------------------------------------------

TEST_F(Style, LeftParagraphsWrapInsideTheWritingArea) {
  imp->AppliqueStyle("TEXTE1");
  std::string texte;
  for (int i = 0; i < 60; ++i) texte += "patrimoine ";
  imp->EcritTexte(texte, 0, "", 0);
  const auto t = Textes();
  ASSERT_GT(t.size(), 2u);
  std::string recompose;
  for (const CanvasItem* it : t) {
    EXPECT_LE(it->x + TextWidthMm(it->font, it->text), doc->ZoneDroite + 0.5) << it->text;
    recompose += it->text;
  }
  EXPECT_EQ(recompose, texte);
  EXPECT_TRUE(RtfContient("patrimoine patrimoine"));
}

TEST_F(Style, AWordWiderThanTheLineGoesAloneOnItsLinesAndNothingIsLost) {
  imp->AppliqueStyle("TEXTE4");
  const std::string mot(400, 'W');
  imp->EcritTexte("avant " + mot + " apres", 0, "", 0);
  const auto t = Textes();
  ASSERT_GE(t.size(), 4u);
  EXPECT_EQ(t[0]->text, "avant ");
  std::string tout;
  for (const CanvasItem* it : t) {
    EXPECT_LE(TextWidthMm(it->font, it->text), doc->ZoneDroite - doc->ZoneGauche + 0.5);
    tout += it->text;
  }
  EXPECT_EQ(t[1]->text.find_first_not_of('W'), std::string::npos);  // alone on its line
  EXPECT_EQ(tout, "avant " + mot + " apres");
}

TEST_F(Style, ATinyLineStillEndsWithOneCharacterPerLine) {
  imp->AppliqueStyle("TEXTE1");
  doc->DebutDeuxColonnes(1, 1);  // a left column of no width
  imp->EcritTexte("abc", 0, "", 0);
  doc->FinDeuxColonnes();
  EXPECT_GE(Textes().size(), 1u);
}

TEST_F(Style, RightAndCentredParagraphsEndTheLine) {
  imp->AppliqueStyle("ENTETE1");  // right
  const double y = canevas.Y();
  imp->EcritTexte("Chapitre", 0, "", 0);
  EXPECT_GT(canevas.Y(), y);
  EXPECT_EQ(Textes().back()->justify, Justify::Right);
  EXPECT_DOUBLE_EQ(Textes().back()->x, doc->ZoneDroite);
  imp->AppliqueStyle("TITREGARDE");  // centred
  imp->EcritTexte("Titre", 0, "", 0);
  EXPECT_EQ(Textes().back()->justify, Justify::Center);
}

TEST_F(Style, ExtraitLigneCutsAtTheLastBlank) {
  imp->AppliqueStyle("TEXTE1");
  const std::string texte = "un deux trois quatre cinq six sept huit";
  const float w = static_cast<float>(canevas.TextWidth("un deux trois "));
  EXPECT_EQ(imp->ExtraitLigne(texte, w, 1), "un deux trois ");
  const std::string deuxieme = imp->ExtraitLigne(texte, w, 2);
  EXPECT_EQ(deuxieme.substr(0, 7), "quatre ");
  EXPECT_EQ(deuxieme.back(), ' ');
  EXPECT_EQ(imp->ExtraitLigne(texte, 500, 1), texte);
  EXPECT_EQ(imp->ExtraitLigne(texte, 500, 2), "");
  EXPECT_EQ(imp->ExtraitLigne(texte, w, 0), "");
}

// An amount is read whole: at whatever width the paragraph or the cut line
// meets it, "(77" never ends a line with "051 euros)" on the next, nor
// "2" with "100 euros".
TEST_F(Style, AnAmountsThousandsStayOnOneLine) {
  imp->AppliqueStyle("TEXTE1");
  const std::string textes[] = {"réduit du financement personnel (77 051 euros).",
                                "soit un versement annuel de 2 100 euros en 2026."};
  const auto coupee = [](const std::string& fin, const std::string& debut) {
    const bool chiffre = !fin.empty() && fin.find_last_not_of(' ') != std::string::npos &&
                         std::isdigit(static_cast<unsigned char>(fin[fin.find_last_not_of(' ')]));
    return chiffre && debut.size() >= 3 && std::isdigit(static_cast<unsigned char>(debut[0]));
  };
  for (const std::string& texte : textes) {
    // From the width the amount and its unit take: a narrower line splits
    // any word.
    const int depuis = static_cast<int>(canevas.TextWidth("(77 051 euros).")) + 2;
    for (int mm = depuis; mm <= 90; ++mm) {
      SCOPED_TRACE(texte + " at " + std::to_string(mm) + " mm");
      const size_t avant = Textes().size();
      doc->DebutDeuxColonnes(static_cast<float>(mm + 1), 1);
      imp->EcritTexte(texte, 0, "", 0);
      doc->FinDeuxColonnes();
      const auto t = Textes();
      std::string tout;
      for (size_t i = avant; i < t.size(); ++i) {
        tout += t[i]->text;
        if (i > avant) {
          EXPECT_FALSE(coupee(t[i - 1]->text, t[i]->text)) << t[i - 1]->text << " | " << t[i]->text;
        }
      }
      EXPECT_EQ(tout, texte);
      const float w = static_cast<float>(mm);
      std::string precedente = imp->ExtraitLigne(texte, w, 1);
      for (int n = 2; n < 40; ++n) {
        const std::string ligne = imp->ExtraitLigne(texte, w, n);
        if (ligne.empty()) break;
        EXPECT_FALSE(coupee(precedente, ligne)) << precedente << " | " << ligne;
        precedente = ligne;
      }
    }
  }
}

// ---- Rows ------------------------------------------------------------------------

TEST_F(Style, RowStylesBecomeTheirTemplates) {
  imp->NouveauTableau();
  imp->AjouteLigne("THG2/160/d", " ");
  imp->AjouteLigne("TMG0/160/d", "Titre");
  imp->AjouteLigne("TBAN6/151/c", " ");
  EXPECT_EQ(imp->Ligne(0).Type, "T1");
  EXPECT_EQ(imp->TailleCellule(0, 0), 4);
  EXPECT_EQ(imp->StyleCellule(0, 0), 1);
  EXPECT_EQ(imp->Ligne(1).Type, "L1");  // a second T row
  EXPECT_EQ(imp->TailleCellule(1, 0), 16);
  EXPECT_EQ(imp->CouleurTexteCellule(1, 0).NumeroRtf, "7");
  EXPECT_EQ(imp->CouleurFondCellule(1, 0).NumeroRtf, "13");
  EXPECT_EQ(imp->LargeurCellule(2, 0), 151);  // not a style: the row code itself
  EXPECT_EQ(imp->BorduresCellule(2, 0), 0);
  EXPECT_EQ(imp->AlignementCellule(2, 0), 3);
}

TEST_F(Style, FbgAddsTheClosingRowThatPrintsTheTable) {
  imp->NouveauTableau();
  imp->AjouteLigne("THG/100/c", "Titre");
  const size_t avant = Lignes();
  imp->AjouteLigne("FBG/100/c", " ");
  EXPECT_EQ(imp->Ligne(1).Type, "F2");
  EXPECT_EQ(imp->Ligne(2).Type, "F1");
  EXPECT_GT(Lignes(), avant);
  EXPECT_TRUE(RtfContient("\\row"));
  EXPECT_EQ(imp->PoliceAppliquee, 10);
}

TEST_F(Style, MissingPartsOfADescriptorAreRemembered) {
  imp->NouveauTableau();
  imp->AjouteLigne("TMG9/60,35,35/g,c,c", " ");
  imp->AjouteLigne("75,65,21/d,d,d", " ");
  EXPECT_EQ(imp->StyleLigneMemorise, "TMG9");
  EXPECT_EQ(imp->AlignementsMemorises, "D,D,D");
  imp->AjouteLigne("L1", "a\\b\\c");
  EXPECT_EQ(imp->LargeursMemorisees, "75,65,21");
  EXPECT_EQ(imp->NombreCellules(2), 3);
  EXPECT_EQ(imp->AlignementCellule(2, 0), 2);
}

TEST_F(Style, MalformedDescriptorsNeverCrash) {
  const char* cas[] = {"FBG/", "/", "//", "THG/,,,/", "L1/0/", "(L)(B)(RG9)(1B)/10,,20/c,c,c,c,c,",
                       "TMG9;;", "\\\\\\", "9", "L1/70,20", "SST1/abc/def"};
  for (const char* c : cas) {
    imp->NouveauTableau();
    imp->AjouteLigne(c, " ");
    imp->AjouteLigne("FB/100/c", " ");
  }
  SUCCEED();
}

TEST_F(Style, RowModelsReplaceTheirNameAndAreBounded) {
  for (int i = 0; i < 15; ++i)
    imp->DefinitModeleLigne("m" + std::to_string(i), "(L)(B)(A9)");
  EXPECT_EQ(imp->ModelesLigne.back().first, "M13");  // the 15th is ignored
  imp->NouveauTableau();
  imp->AjouteLigne("M3/50/c", "x");
  EXPECT_EQ(imp->PoliceCellule(0, 0), "Arial");
  imp->DefinitModeleLigne("sup", "");
  for (const auto& m : imp->ModelesLigne) EXPECT_TRUE(m.first.empty());
}

TEST_F(Style, OlderFamilyTemplatesCarryTheThemeName) {
  ImpressionsActuelles = false;
  ThemeCourant.Nom = "RTF_COULEUR";
  ThemeCourant.Couleur = RTF_VERT;
  Prepare();
  imp->NouveauTableau();
  imp->AjouteLigne("TBG/100/c", " ");
  EXPECT_EQ(imp->CouleurTraitCellule(0, 0).NumeroRtf, "3");
  EXPECT_EQ(imp->PoliceCellule(0, 0), "Arial");
}

// ---- Page elements -----------------------------------------------------------------

TEST_F(Style, TheSameSectionTwiceContinuesWithSuite) {
  imp->ImprimeElement("TITRE", "Bilan;Actifs;1");
  EXPECT_EQ(imp->TitreChapitreCourant, "Bilan;Actifs;1");
  imp->ImprimeElement("TITRE", "Bilan;Actifs;1");
  EXPECT_EQ(imp->TitreChapitreCourant, "Bilan;Actifs (suite);1");
  imp->ImprimeElement("TITRE", "Autre;Passifs (suite);1");
  EXPECT_EQ(imp->TitreChapitreCourant, "Bilan;Actifs (suite);1");
  bool chapitre = false;
  for (const CanvasItem* t : Textes()) chapitre |= t->text == "BILAN";
  EXPECT_TRUE(chapitre);
}

TEST_F(Style, SautGivesAtLeastOneBlankLine) {
  imp->AppliqueStyle("TEXTE1");
  doc->EcritTexte("x");
  struct Cas {
    const char* parametres;
    int lignes;
  };
  for (const Cas c : {Cas{"9,0", 1}, Cas{"9,3", 3}, Cas{"9", 1}}) {
    const double y = canevas.Y();
    imp->ImprimeElement("SAUT", c.parametres);
    EXPECT_NEAR(canevas.Y() - y, c.lignes * canevas.LineHeight(), 0.01) << c.parametres;
  }
}

TEST_F(Style, AmountNoteNamesTheCurrency) {
  FixeDevise("euros");
  imp->ImprimeElement("MONTANT", "0");
  bool trouve = false;
  for (const CanvasItem* t : Textes()) trouve |= t->text == "(Montants exprimés en euros)";
  EXPECT_TRUE(trouve);
  ReinitialiseDeviseCourante();
}

TEST_F(Style, FooterModesFollowTheNumberingSettings) {
  struct Cas {
    int type;
    const char* modes;
    int pied;
    bool relance;
  };
  const Cas cas[] = {{0, "1,2", 2, true}, {1, "1,2", 12, true}, {4, "1,2", 22, false},
                     {0, "1,1", 1, false}};
  for (const Cas& c : cas) {
    Prepare();
    ReglageNumerotation = TReglageNumerotation{c.type, "Dossier", "Titre", "5"};
    const size_t avant = Lignes();
    imp->EcritEntetePied(c.modes);
    bool relance = false;
    for (size_t i = avant; i < Lignes(); ++i)
      relance |= rtf.Lignes()[i].find("\\pgnrestart") != std::string::npos;
    ASSERT_EQ(doc->pieds.size(), 1u);
    EXPECT_EQ(doc->pieds[0], c.pied) << c.type;
    EXPECT_EQ(doc->entetes[0], 1);
    EXPECT_EQ(relance, c.relance) << c.type;
    if (c.pied % 10 == 2) {
      EXPECT_EQ(ReglageNumerotation.Compteur, "0");
    }
  }
}

TEST_F(Style, PageBreakRepeatsTheChapterTitleWithSuite) {
  imp->ImprimeElement("TITRE", "Bilan;Actifs;1");
  doc->AjouteSignet("IMP_Bilan");
  const int pages = canevas.PageCount();
  imp->SautPage(true, false, 10, 15);
  EXPECT_EQ(canevas.PageCount(), pages + 1);
  EXPECT_EQ(imp->TitreChapitreCourant, "Bilan;Actifs (suite);1");
  EXPECT_EQ(doc->pieds.size(), 1u);
  bool suite = false;
  for (const auto& it : canevas.Pages().back().items) suite |= it.text == "Actifs (suite)";
  EXPECT_TRUE(suite);
}

// One rule for the PDF and the Word text: a chapter whose title has nothing
// under it is left out of both, the next one taking its place; what says
// something keeps it, and a divider keeps its page however little it holds.
TEST_F(Style, AChapterTitleOverNothingIsLeftOutOfThePagesAndTheWordText) {
  PictureDrawing dessin(40, 20);
  dessin.FillRectangle(0, 0, 40, 20);
  const PicturePtr graphe = dessin.Finish();
  const auto titre = [this] { imp->ImprimeElement("TITRE", "Patrimoine;Actifs;1"); };
  const struct {
    const char* what;
    std::function<void()> chapitre;  // after its page break and running header
    bool garde;
  } cases[] = {
      {"a title followed directly by the next chapter", titre, false},
      {"a title over blank lines", [&] { titre(); imp->ImprimeElement("SAUT", "9,3"); }, false},
      {"a title over a table",
       [&] {
         titre();
         imp->NouveauTableau();
         imp->AjouteLigne("TMG9/100,40/g,d", "Libell\xE9\\Montant");
         imp->AjouteLigne("L1/100,40/g,d", "Maison\\500 000");
         imp->AjouteLigne("FBG/100,40/g,d", " ");
       },
       true},
      {"a title over a chart", [&] { titre(); doc->InsereImage(graphe, 0, 40, 20, 3); }, true},
      {"a title over its one line saying why",
       [&] { titre(); doc->EcritTexte("Aucun actif n'est enregistr\xE9 dans le dossier."); }, true},
      {"a divider", [&] { imp->ImprimeElement("INTERCALAIRE", "0;Bilan;0;Actifs"); }, true},
  };
  const auto chapitre = [this](const std::function<void()>& corps) {
    imp->SautPage(false, false, 10, 15);
    imp->EcritEntetePied("1,1");
    corps();
  };
  for (const bool actuelles : {true, false}) {
    for (const auto& c : cases) {
      ImpressionsActuelles = actuelles;
      Prepare();
      doc->EcritTexte("Couverture");
      chapitre(c.chapitre);
      chapitre([this] {
        imp->ImprimeElement("TITRE", "Patrimoine;Passifs;1");
        doc->EcritTexte("Aucune dette n'est enregistr\xE9" "e.");
      });
      // The document ends on a title over nothing: left out too.
      chapitre([this] { imp->ImprimeElement("TITRE", "Retraite;Retraite estim\xE9" "e;1"); });
      const std::string texte = rtf.Document();
      int sections = 0;  // on a page of their own
      for (const std::string& l : rtf.Lignes()) sections += l == "\\sectd ";
      const std::string quoi = std::string(c.what) + (actuelles ? "" : " (older layout)");
      EXPECT_EQ(canevas.PageCount(), c.garde ? 3 : 2) << quoi;
      EXPECT_EQ(sections, canevas.PageCount()) << quoi;
      EXPECT_EQ(texte.find("Actifs") != std::string::npos, c.garde) << quoi;
      EXPECT_NE(texte.find("Passifs"), std::string::npos) << quoi;
      EXPECT_EQ(texte.find("Retraite"), std::string::npos) << quoi;
      int groupes = 0;
      for (size_t i = 0; i < texte.size(); ++i) {
        if (texte[i] == '\\') ++i;
        else if (texte[i] == '{') ++groupes;
        else if (texte[i] == '}') --groupes;
      }
      EXPECT_EQ(groupes, 0) << quoi;
    }
  }
  ImpressionsActuelles = true;
}

TEST_F(Style, TableBreaksPagesThroughTheStyleLayer) {
  imp->ImprimeElement("TITRE", "Bilan;Actifs;1");
  imp->LimiteBas = 200;
  imp->NouveauTableau();
  imp->AjouteLigne("THG2/100,40/g,d", " ");
  imp->AjouteLigne("TMG9/100,40/g,d", "Libellé\\Montant");
  for (int i = 0; i < 60; ++i) imp->AjouteLigne("L1/100,40/g,d", "Ligne\\" + std::to_string(i));
  imp->AjouteLigne("FBG/100,40/g,d", " ");
  EXPECT_GE(canevas.PageCount(), 2);
  int titres = 0;
  for (const CanvasItem* t : Textes()) titres += t->text == "Libellé";
  EXPECT_EQ(titres, canevas.PageCount());
}

// ---- Editions ------------------------------------------------------------------------

TEST(Editions, OnlyTheWholeCodeCounts) {
  struct Cas {
    const char* code;
    const char* titre;
    bool talmo, okapi;
  };
  const Cas cas[] = {{"TALMO", "VELMORA", true, false},
                     {"talmo", "VELMORA", false, false},
                     {"TALMO ", "VELMORA", false, false},
                     {"OKAPIWEALTHCO", "KORVANE IV Immobilier", false, false},
                     {"OKAPIWEALTHCO", "KORVANE IV", false, true}};
  for (const Cas& c : cas) {
    CodeEdition = c.code;
    TitreProduit = c.titre;
    EXPECT_EQ(EstEditionTalmo(), c.talmo) << c.code;
    EXPECT_EQ(EstEditionOkapiWealthCo(), c.okapi) << c.code << c.titre;
    // Only the one edition disclaims a contract in every footer.
    EXPECT_EQ(MentionPiedPage().find("non contractuel") != std::string::npos, c.talmo) << c.code;
  }
  ReinitialiseEdition();
}

TEST_F(Style, OkapiNoticeOnlyOnTheCanvas) {
  EXPECT_FALSE(ImprimePiedOkapiWealthCo(doc.get()));
  EXPECT_FALSE(ImprimeMentionOkapiWealthCo(doc.get(), "Jean DUPONT"));
  CodeEdition = "OKAPIWEALTHCO";
  TitreProduit = "KORVANE IV";
  const size_t avant = Lignes();
  EXPECT_TRUE(ImprimePiedOkapiWealthCo(doc.get()));
  const CanvasItem* notice = Textes().back();
  EXPECT_NE(notice->text.find("à la date du vendredi 15 mars 2024"), std::string::npos);
  EXPECT_EQ(notice->y, 279);
  EXPECT_FALSE(RtfContient("vendredi"));
  EXPECT_GE(Lignes(), avant);
  EXPECT_TRUE(ImprimeMentionOkapiWealthCo(doc.get(), "Jean DUPONT"));
  EXPECT_TRUE(RtfContient("vendredi 15 mars 2024"));
  EXPECT_EQ(canevas.Font().face, "Times New Roman");
  EXPECT_EQ(canevas.Font().size, 7);
  const size_t n = Lignes();
  EXPECT_FALSE(MentionFinChapitre(doc.get(), 275));
  EXPECT_EQ(Lignes(), n);
}

}  // namespace
}  // namespace velmora
