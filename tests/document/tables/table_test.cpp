#include "document/tables/table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace velmora {
namespace {

class DocumentTableau : public Timp_rtf_document {
 public:
  using Timp_rtf_document::Timp_rtf_document;
  void Imprime(const std::string&) override {}
  void ImprimeEntete(int) override {}
  void ImprimePied(int) override {}
};

// The style layer's page break, reduced to what the table needs.
class TableauPagine : public TTableau {
 public:
  using TTableau::TTableau;
  void SautPage(bool, bool paysage, float gauche, float haut) override {
    ++Sauts;
    if (Document->Canevas->Pages().size() > 500) return;  // a loop shows as a failure
    Document->NouvellePage(paysage, haut, 15, gauche, 10);
  }
  int Sauts = 0;
};

class Tableau : public ::testing::Test {
 protected:
  void SetUp() override {
    ReinitialiseConstantesImpression();
    polices = {Tpolice{doc.CreePolice("Arial"), POLICE_ARIAL},
               Tpolice{doc.CreePolice("Times New Roman"), POLICE_TIMES},
               Tpolice{doc.CreePolice("Calibri"), POLICE_CALIBRI}};
    for (auto& p : polices) doc.AjoutePolice(&p);
    doc.PremierePage(false, 20, 15, 20, 10);
    doc.ChoisitPoliceNumero(1);
  }
  void TearDown() override { ReinitialiseConstantesImpression(); }

  // How many times a text was drawn on each page.
  std::vector<int> CompteParPage(const std::string& texte) const {
    std::vector<int> n;
    for (const auto& page : canevas.Pages()) {
      int k = 0;
      for (const auto& item : page.items)
        if (item.kind == CanvasItem::Kind::Text && item.text == texte) ++k;
      n.push_back(k);
    }
    return n;
  }

  // Every text drawn, in drawing order across the pages.
  std::vector<std::string> TextesDessines() const {
    std::vector<std::string> t;
    for (const auto& page : canevas.Pages())
      for (const auto& item : page.items)
        if (item.kind == CanvasItem::Kind::Text && !item.text.empty()) t.push_back(item.text);
    return t;
  }

  // The lowest point anything reaches on each page, in mm.
  std::vector<double> BasParPage() const {
    std::vector<double> bas;
    for (const auto& page : canevas.Pages()) {
      double b = 0;
      for (const auto& item : page.items) b = std::max({b, item.y, item.y2, item.baseline});
      bas.push_back(b);
    }
    return bas;
  }

  ReportCanvas canevas;
  Trtf_parseur rtf;
  std::vector<std::string> signets;
  DocumentTableau doc{"IMPPAT", "12345678901234567", "0100000011", &signets, nullptr, &rtf,
                    &canevas};
  std::vector<Tpolice> polices;
  TableauPagine tab{&doc, 0};
};

TEST_F(Tableau, AttributeGroupRowOfTheReports) {
  tab.AjouteLigneTableau(
      "(L)(G100)(TGC#RTF_BLEU#9)(1BH)(RTF_BLANC)\\73,17,10,12,19,19,19,19\\g,d,d,d,d,d,d,d",
      "Immobilier\\1\\2\\3\\4\\5\\6\\7");
  ASSERT_EQ(tab.NombreLignes, 2);
  const TLigne& l = tab.Ligne(0);
  EXPECT_EQ(l.Type, "L1");
  ASSERT_EQ(tab.NombreCellules(0), 8);
  const int largeurs[] = {73, 17, 10, 12, 19, 19, 19, 19};
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(tab.LargeurCellule(0, i), largeurs[i]);
    EXPECT_EQ(tab.AlignementCellule(0, i), i == 0 ? 1 : 2);
    EXPECT_EQ(tab.PoliceCellule(0, i), "Times New Roman");
    EXPECT_EQ(tab.TailleCellule(0, i), 9);
    EXPECT_EQ(tab.StyleCellule(0, i), 1);
    EXPECT_EQ(tab.CouleurTexteCellule(0, i).NumeroRtf, RTF_BLEU.NumeroRtf);
    EXPECT_EQ(tab.CouleurFondCellule(0, i).NumeroRtf, RTF_G.NumeroRtf);
    EXPECT_EQ(tab.OmbrageCellule(0, i), 100);
    EXPECT_EQ(tab.BorduresCellule(0, i), 12);
    EXPECT_EQ(tab.EpaisseurCellule(0, i), -1);
    EXPECT_EQ(tab.CouleurTraitCellule(0, i).NumeroRtf, RTF_BLANC.NumeroRtf);
  }
  EXPECT_EQ(tab.TexteCellule(0, 0), "Immobilier");
  EXPECT_EQ(tab.TexteCellule(0, 7), "7");
  EXPECT_EQ(tab.DescripteurCourant, "L1\\73,17,10,12,19,19,19,19\\G,D,D,D,D,D,D,D");
}

TEST_F(Tableau, AttributeGroupsTable) {
  struct Cas {
    const char* descripteur;
    std::string type, police;
    int taille, style, bordures, epaisseur, cellules;
    std::string fond, texte;
  };
  const Cas cas[] = {
      {"(T)(K)(R9C#BLANC#)\\30,90\\c,c", "T1", "Calibri", 9, 0, 0, 0, 2, "13", "7"},
      {"(T)(G90)(AG10)\\150\\C", "T1", "Arial", 10, 1, 0, 0, 1, "10", "10"},
      {"(L)(B)(A)(1GH)()\\50\\g", "L1", "Arial", 0, 0, 5, -1, 1, "7", "10"},
      {"(S)(U50)(RNG8)(HHBD2)(NOIR)\\20\\c", "S1", "Calibri", 8, 1, 14, -2, 1, "11", "10"},
      // A stray letter in the fill keeps the previous cell's fill: none here.
      {"(L)(Z)(TI)(X)()\\20\\c", "L1", "Times New Roman", 0, 2, 0, 0, 1, "", "10"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.descripteur);
    tab.Vide();
    tab.TitreVu = false;
    tab.AjouteLigneTableau(c.descripteur, "");
    EXPECT_EQ(tab.Ligne(0).Type, c.type);
    EXPECT_EQ(tab.NombreCellules(0), c.cellules);
    const int dernier = c.cellules - 1;
    EXPECT_EQ(tab.PoliceCellule(0, dernier), c.police);
    EXPECT_EQ(tab.TailleCellule(0, dernier), c.taille);
    EXPECT_EQ(tab.StyleCellule(0, dernier), c.style);
    EXPECT_EQ(tab.BorduresCellule(0, dernier), c.bordures);
    EXPECT_EQ(tab.EpaisseurCellule(0, dernier), c.epaisseur);
    EXPECT_EQ(tab.CouleurFondCellule(0, dernier).NumeroRtf, c.fond);
    EXPECT_EQ(tab.CouleurTexteCellule(0, dernier).NumeroRtf, c.texte);
  }
}

// A band row written with more blank texts than it has cells: the surplus is
// dropped, not printed with its separators in the last cell.
TEST_F(Tableau, TextsBeyondTheCellsAreDropped) {
  struct Cas {
    const char* textes;
    std::vector<std::string> attendus;
  } cas[] = {
      {" \\ \\ \\ ", {" ", " "}},
      {"un\\deux\\trois", {"un", "deux"}},
      {"seul", {"seul", ""}},
  };
  int rangee = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.textes);
    tab.AjouteLigneTableau("TBAN6\\20,20\\c,c", c.textes);
    ASSERT_EQ(tab.NombreCellules(rangee), 2);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(tab.TexteCellule(rangee, i), c.attendus[static_cast<size_t>(i)]);
    ++rangee;
  }
}

TEST_F(Tableau, RowCodeForm) {
  tab.AjouteLigneTableau("TBAN6\\151\\c", "Titre");
  EXPECT_EQ(tab.DescripteurCourant, "T1\\151\\C");
  EXPECT_EQ(tab.ModelePolice, "Arial\\NONGRAS\\6\\NOIR");
  std::string liste = "BOXLINENONE";
  for (int i = 0; i < 10; ++i) liste += ",BOXLINENONE";
  EXPECT_EQ(tab.ListeBordures, liste + "\\RTF_NOIR\\-1");
  ASSERT_EQ(tab.NombreCellules(0), 1);
  EXPECT_EQ(tab.Ligne(0).Type, "T1");
  EXPECT_EQ(tab.LargeurCellule(0, 0), 151);
  EXPECT_EQ(tab.AlignementCellule(0, 0), 3);
  EXPECT_EQ(tab.BorduresCellule(0, 0), 0);
  EXPECT_EQ(tab.EpaisseurCellule(0, 0), -1);
  EXPECT_EQ(tab.TailleCellule(0, 0), 6);
  EXPECT_EQ(tab.StyleCellule(0, 0), 8);
  EXPECT_EQ(tab.CouleurFondCellule(0, 0).NumeroRtf, RTF_BLANC.NumeroRtf);
  EXPECT_EQ(tab.TexteCellule(0, 0), "Titre");

  // Missing widths and aligns come from the previous row; a second T is a body row.
  tab.AjouteLigneTableau("TTTG9", "Suite");
  EXPECT_EQ(tab.DescripteurCourant, "T1\\151\\C");
  EXPECT_EQ(tab.Ligne(1).Type, "L1");
  EXPECT_EQ(tab.IndexTitre, 1);
  EXPECT_EQ(tab.LargeurCellule(1, 0), 151);
  EXPECT_EQ(tab.OmbrageCellule(1, 0), 85);
  EXPECT_EQ(tab.StyleCellule(1, 0), 1);
  tab.AjouteLigneTableau("\\LGAG", "x");
  EXPECT_EQ(tab.DescripteurCourant, "\\151\\C");  // the code is empty: no kind

  // Without a style the colour name lands in the size slot.
  tab.Vide();
  tab.AjouteLigneTableau("ABR1\\20\\g", "");
  EXPECT_EQ(tab.ModelePolice, "Calibri\\\\NOIR");
  EXPECT_EQ(tab.PoliceCellule(0, 0), "Calibri");
  EXPECT_EQ(tab.TailleCellule(0, 0), 0);
  EXPECT_EQ(tab.Ligne(0).Cellules[0].Police.Couleur, "");
  EXPECT_EQ(tab.Ligne(0).Type, "F2");

  // Bordered codes.
  struct Bord {
    const char* code;
    int bordures;
  };
  const Bord bords[] = {{"LBAG9SHB", 12}, {"LBAG9S+", 4}, {"LBAG9S-", 8},
                        {"LBAG9SBDG", 11}, {"LBAG9SDG", 3}, {"LBAG9SX", 15}};
  for (const Bord& b : bords) {
    SCOPED_TRACE(b.code);
    tab.Vide();
    tab.AjouteLigneTableau(std::string(b.code) + "\\40\\g", "");
    EXPECT_EQ(tab.BorduresCellule(0, 0), b.bordures);
    EXPECT_EQ(tab.EpaisseurCellule(0, 0), -2);
    EXPECT_EQ(tab.CouleurTraitCellule(0, 0).NumeroRtf, RTF_DIVUVA.NumeroRtf);
  }
}

// Coded rows of one code share their cells: each keeps its own background
// (as the theme had it when the row came) and texts, those of the cells past
// its own included, and writing into one row leaves the others as they were.
TEST_F(Tableau, RowsOfOneCodeKeepTheirOwnBackgroundsAndTexts) {
  tab.AjouteLigneTableau("LKAN9\\30,40,50\\g,d,d", "a\\b\\c");
  tab.AjouteLigneTableau("LGAN9\\30\\g", "x\\y\\z");
  const Rcouleur cadre = RTF_CADRE;
  RTF_CADRE = Rcouleur{CouleurRvb(1, 2, 3), "30", ";\\red1\\green2\\blue3"};
  tab.AjouteLigneTableau("LKAN9\\30\\g", "p");
  tab.AjouteLigneTableau("LGAN9\\30\\g", "q");
  tab.EcritCellule(2, "Q");
  struct Cas {
    int ligne, cellules, ombrage;
    std::string fond;
    std::vector<std::string> textes;
  };
  const Cas cas[] = {
      {0, 3, 100, cadre.NumeroRtf, {"a", "b", "c"}},
      {1, 1, 90, RTF_NOIR.NumeroRtf, {"x", "y", "z"}},
      {2, 1, 100, "30", {"p", "", ""}},
      {3, 2, 90, RTF_NOIR.NumeroRtf, {"q", "Q", ""}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.ligne);
    EXPECT_EQ(tab.NombreCellules(c.ligne), c.cellules);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(tab.TexteCellule(c.ligne, i), c.textes[static_cast<size_t>(i)]) << i;
      EXPECT_EQ(tab.CouleurFondCellule(c.ligne, i).NumeroRtf, c.fond) << i;
      EXPECT_EQ(tab.OmbrageCellule(c.ligne, i), c.ombrage) << i;
    }
    EXPECT_EQ(tab.LargeurCellule(c.ligne, 0), 30);
  }
  EXPECT_EQ(tab.LargeurCellule(3, 1), 30);
  EXPECT_EQ(tab.Ligne(1).Cellules[2].Texte, "z");
}

TEST_F(Tableau, CodeWithoutWidthsOnAnEmptyTableMakesCentredCells) {
  tab.AjouteLigneTableau("LBAN9", "un\\deux\\trois");
  ASSERT_EQ(tab.NombreCellules(0), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(tab.LargeurCellule(0, i), 25);
    EXPECT_EQ(tab.AlignementCellule(0, i), 3);
  }
  EXPECT_EQ(tab.TexteCellule(0, 2), "trois");
}

TEST_F(Tableau, CellsPastACodesBorderListTakeItsLastBorder) {
  // Eleven keywords for thirteen cells: the last two are never framed as
  // empty boxes where the code draws no border.
  struct Cas {
    const char* code;
    int bordure;
  };
  const Cas cas[] = {{"LBAN9SH", 4}, {"TBAN6", 0}, {"ABRN6", 0}};
  for (const Cas& c : cas) {
    tab.Vide();
    tab.AjouteLigneTableau(std::string(c.code) + "\\5,5,5,5,5,5,5,5,5,5,5,5,5\\c", "");
    ASSERT_EQ(tab.NombreCellules(0), 13) << c.code;
    for (int i : {0, 10, 11, 12}) EXPECT_EQ(tab.BorduresCellule(0, i), c.bordure) << c.code << " " << i;
  }
}

TEST_F(Tableau, MalformedDescriptorsNeverCrashNorLoop) {
  const char* descripteurs[] = {
      "",
      "\\",
      "\\\\\\",
      "FBG\\",
      "(",
      ")(",
      "()()",
      "(L)(G100)(A)(H)()(L)(G100)(A)(B)()\\10,20\\g,d",  // missing comma
      "(L)(G)(AC#BLEU)(H)()\\10\\g,d,c,c,c",              // unclosed colour, extra aligns
      "(L)(G100)(A99999999999999999999)(123456789)()\\10,20,\\g,d,",
      "LGAG9S\\1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18\\c",
      "(T)(G)(A)()()\\1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20\\c",
      "L,T,,S\\10\\c",
      "zzzz\\abc\\",
  };
  for (const char* d : descripteurs) {
    SCOPED_TRACE(d);
    tab.AjouteLigneTableau(d, "a\\b\\c\\d");
    for (int r = 0; r < tab.NombreLignes - 1; ++r)
      EXPECT_LE(tab.NombreCellules(r), TTableau::kMaxCellules);
  }
  tab.AjouteLigneTableau("FBG\\", "");
  EXPECT_GE(canevas.Pages().size(), 1u);
}

// Rows of one descriptor take the background of the family and the theme of
// the moment each row is added.
TEST_F(Tableau, RowsOfOneDescriptorFollowTheThemeAndTheFamily) {
  const std::string d = "(L)(G)(R9)()(RTF_NOIR)\\30,30\\G,D";
  const Rcouleur avant = RTF_G;
  tab.AjouteLigneTableau(d, "a\\b");
  RTF_G = Rcouleur{CouleurRvb(1, 2, 3), "10", ";\\red1\\green2\\blue3"};
  tab.AjouteLigneTableau(d, "c\\d");
  ImpressionsActuelles = false;
  tab.AjouteLigneTableau(d, "e\\f");
  struct Cas {
    int ligne;
    int32_t fond;
    const char* textes[2];
  };
  const Cas cas[] = {
      {0, avant.Couleur, {"a", "b"}},
      {1, CouleurRvb(1, 2, 3), {"c", "d"}},
      {2, RTF_NOIR.Couleur, {"e", "f"}},
  };
  for (const Cas& c : cas)
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(tab.CouleurFondCellule(c.ligne, i).Couleur, c.fond) << c.ligne;
      EXPECT_EQ(tab.TexteCellule(c.ligne, i), c.textes[i]) << c.ligne;
      EXPECT_EQ(tab.LargeurCellule(c.ligne, i), 30) << c.ligne;
    }
}

TEST_F(Tableau, ColourNamesByFamilyAndEdition) {
  EXPECT_EQ(tab.CouleurParNom("noir").Couleur, CouleurRvb(86, 93, 103));
  EXPECT_EQ(tab.CouleurParNom("RTF_CADRE").NumeroRtf, "13");
  EXPECT_EQ(tab.CouleurParNom("RTF_COULEUR").NumeroRtf, "");
  EXPECT_EQ(tab.CouleurParNom("VIOLET").NumeroRtf, "");
  ThemeCourant.Couleur = Rcouleur{CouleurRvb(1, 2, 3), "9", ";\\red1\\green2\\blue3"};
  EXPECT_EQ(TTableau::CouleurTrait("RTF_COULEUR").Couleur, CouleurRvb(1, 2, 3));
  EXPECT_EQ(TTableau::CouleurTrait("autre").NumeroRtf, "1");
  ImpressionsActuelles = false;
  EXPECT_EQ(tab.CouleurParNom("NOIR").NumeroRtf, "1");
  EXPECT_EQ(tab.CouleurParNom("RTF_CADRE").NumeroRtf, "");
  tab.Edition = "TALMO";
  EXPECT_EQ(tab.CouleurParNom("NOIR").NumeroRtf, "10");
}

// A table's rows take turns between more descriptors than the table keeps
// read, given in capitals or not, while the family and the edition change:
// each row has its own descriptor's cells, as of the moment it was added.
TEST_F(Tableau, RowsTakingTurnsBetweenManyDescriptors) {
  struct Tour {
    bool actuelles;
    const char* edition;
    bool minuscules;
    int descripteurs;
    const char* police;
    const Rcouleur* fond;
  };
  const Tour tours[] = {
      {true, "", false, 5, "Arial", &RTF_CADRE},
      {true, "", true, 5, "Arial", &RTF_CADRE},
      {false, "", false, 5, "Arial", &RTF_G},
      {false, "TALMO", true, 5, "Calibri", &RTF_G},
      {true, "TALMO", false, 40, "Arial", &RTF_CADRE},
      {true, "", true, 5, "Arial", &RTF_CADRE},
  };
  struct Attendu {
    int largeur;
    std::string police, fond, texte;
  };
  std::vector<Attendu> attendus;
  for (const Tour& t : tours) {
    ImpressionsActuelles = t.actuelles;
    tab.Edition = t.edition;
    for (int passe = 0; passe < 2; ++passe)
      for (int k = 0; k < t.descripteurs; ++k) {
        const int largeur = 10 + k;
        const std::string d =
            std::string(t.minuscules ? "(l)(k)(a9)()()\\" : "(L)(K)(A9)()()\\") +
            std::to_string(largeur) + ",5\\g,d";
        const std::string texte = "ligne " + std::to_string(attendus.size());
        tab.AjouteLigneTableau(d, texte + "\\x");
        attendus.push_back({largeur, t.police, t.fond->NumeroRtf, texte});
      }
  }
  ASSERT_EQ(tab.NombreLignes, static_cast<int>(attendus.size()) + 1);
  for (size_t r = 0; r < attendus.size(); ++r) {
    SCOPED_TRACE(r);
    const int ligne = static_cast<int>(r);
    const Attendu& a = attendus[r];
    ASSERT_EQ(tab.NombreCellules(ligne), 2);
    EXPECT_EQ(tab.LargeurCellule(ligne, 0), a.largeur);
    EXPECT_EQ(tab.LargeurCellule(ligne, 1), 5);
    EXPECT_EQ(tab.AlignementCellule(ligne, 1), 2);
    EXPECT_EQ(tab.PoliceCellule(ligne, 0), a.police);
    EXPECT_EQ(tab.CouleurFondCellule(ligne, 1).NumeroRtf, a.fond);
    EXPECT_EQ(tab.TexteCellule(ligne, 0), a.texte);
    EXPECT_EQ(tab.TexteCellule(ligne, 1), "x");
  }
}

TEST_F(Tableau, WordsToBits) {
  EXPECT_EQ(TTableau::StyleParMots("gras+italique+souligne"), 7);
  EXPECT_EQ(TTableau::StyleParMots("NONGRAS+NONITALIQUE+NONSOULIGNE"), 56);
  EXPECT_EQ(TTableau::StyleParMots("GRAS++ITALIQUE"), 1);
  EXPECT_EQ(TTableau::BorduresParMot("boxlineleftrigth"), 3);
  EXPECT_EQ(TTableau::BorduresParMot("PAS"), 0);
  EXPECT_EQ(TTableau::BorduresParMot(""), 15);
  EXPECT_EQ(TTableau::AlignementParTexte("Droite"), 2);
  EXPECT_EQ(TTableau::AlignementParTexte("x"), 0);
  const auto m = TTableau::DecoupeTexte("a\\b\\c\\d", 3, "\\");
  EXPECT_EQ(m, (std::vector<std::string>{"a", "b", "c\\d"}));
  EXPECT_EQ(TTableau::DecoupeTexte("a", 3, "\\"), (std::vector<std::string>{"a", "", ""}));
}

TEST_F(Tableau, CellsWrittenAndAddedAfterTheRow) {
  tab.AjouteLigneTableau("LBAN9\\30,40\\g,d", "a\\b");
  tab.EcritCellule(2, "B");
  tab.EcritCellule(3, "C");
  tab.EcritCellule(0, "rien");
  ASSERT_EQ(tab.NombreCellules(0), 3);
  EXPECT_EQ(tab.TexteCellule(0, 1), "B");
  EXPECT_EQ(tab.TexteCellule(0, 2), "C");
  EXPECT_EQ(tab.LargeurCellule(0, 2), 40);
  EXPECT_EQ(tab.AlignementCellule(0, 2), 2);
  EXPECT_EQ(tab.MaxCellules, 3);
}

// Rows of one descriptor share its cells: writing into one row must leave
// the other rows' texts and backgrounds as they were.
TEST_F(Tableau, CellWrittenIntoOneOfRowsSharingADescriptor) {
  const std::string d = "(L)(G100)(TGC#RTF_BLEU#9)(1BH)(RTF_BLANC)\\30,40\\g,d";
  tab.AjouteLigneTableau(d, "a\\b");
  tab.AjouteLigneTableau(d, "c\\d");
  tab.EcritCellule(2, "D");
  tab.EcritCellule(3, "E");
  ASSERT_EQ(tab.NombreCellules(0), 2);
  ASSERT_EQ(tab.NombreCellules(1), 3);
  EXPECT_EQ(tab.TexteCellule(0, 0), "a");
  EXPECT_EQ(tab.TexteCellule(0, 1), "b");
  EXPECT_EQ(tab.TexteCellule(1, 0), "c");
  EXPECT_EQ(tab.TexteCellule(1, 1), "D");
  EXPECT_EQ(tab.TexteCellule(1, 2), "E");
  EXPECT_EQ(tab.Ligne(0).Cellules[1].Texte, "b");
  EXPECT_EQ(tab.LargeurCellule(1, 2), 40);
  for (int r = 0; r < 2; ++r)
    for (int i = 0; i < 2; ++i)
      EXPECT_EQ(tab.CouleurFondCellule(r, i).NumeroRtf, RTF_G.NumeroRtf) << r << "," << i;
  EXPECT_EQ(tab.Ligne(0).Cellules[0].Fond.NumeroRtf, RTF_G.NumeroRtf);
}

// The rows of one descriptor keep their own texts packed in the table's
// store: texts of every length (empty, past 127 characters, longer than a
// store block) and rows on both sides of a block's end read back whole,
// and again after the table is emptied and refilled.
TEST_F(Tableau, RowsSharingADescriptorReadBackTheirOwnTextsWhateverTheirLength) {
  const std::string d = "(L)(G100)(TGC#RTF_BLEU#9)(1BH)(RTF_BLANC)\\30,40,20\\g,d,d";
  const std::vector<std::string> longueurs[] = {
      {"", "x", ""},
      {std::string(127, 'a'), std::string(128, 'b'), std::string(300, 'c')},
      {std::string(70000, 'L'), "apr\xE8s", "fin"},
  };
  for (int tour = 0; tour < 2; ++tour) {
    tab.Vide();
    std::vector<std::vector<std::string>> attendu;
    // About 130 KiB of rows: past two store blocks.
    for (int r = 0; r < 1500; ++r) {
      const std::vector<std::string> textes =
          r % 500 == 7 ? longueurs[r / 500] : std::vector<std::string>{
                                                  "Bien n\xB0 " + std::to_string(r), std::to_string(r * 7),
                                                  std::string(static_cast<size_t>(r % 90), 'z')};
      tab.AjouteLigneTableau(d, textes[0] + "\\" + textes[1] + "\\" + textes[2]);
      attendu.push_back(textes);
    }
    ASSERT_EQ(tab.NombreLignes, 1501);
    for (int r = 0; r < 1500; ++r)
      for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(tab.TexteCellule(r, i), attendu[static_cast<size_t>(r)][static_cast<size_t>(i)])
            << tour << ": " << r << "," << i;
        ASSERT_EQ(tab.CouleurFondCellule(r, i).NumeroRtf, RTF_G.NumeroRtf);
      }
    EXPECT_EQ(tab.Ligne(1007).Cellules[0].Texte, std::string(70000, 'L'));
  }
}

TEST_F(Tableau, LowerLimitByFamilyAndOrientation) {
  struct Cas {
    bool actuelles, paysage;
    float attendu;
  };
  const Cas cas[] = {{true, false, 260}, {true, true, 170}, {false, false, 270},
                     {false, true, 270}};
  for (const Cas& c : cas) {
    ImpressionsActuelles = c.actuelles;
    tab.Vide();
    tab.Paysage = c.paysage;
    tab.LimiteBas = 270;
    tab.AjouteLigneTableau("LBAN9\\30\\g", "x");
    tab.AjouteLigneTableau("FBAN9\\30\\g", "");
    EXPECT_EQ(tab.LimiteBas, c.attendu) << c.actuelles << c.paysage;
  }
}

TEST_F(Tableau, HeadingsReprintedAfterAPageBreak) {
  tab.LimiteBas = 200;
  tab.AjouteLigneTableau("TGAG9\\60,60\\g,d", "Support\\Montant");
  tab.AjouteLigneTableau("TBAN9", "Sous-titre\\");
  for (int i = 0; i < 60; ++i) tab.AjouteLigneTableau("LBAN9", "Ligne\\1 000 €");
  EXPECT_EQ(tab.Ligne(1).Type, "L1");
  tab.AjouteLigneTableau("FBAN9", "Total\\60 000 €");
  ASSERT_GE(canevas.Pages().size(), 2u);
  const auto support = CompteParPage("Support");
  const auto sousTitre = CompteParPage("Sous-titre");
  for (size_t p = 0; p < support.size(); ++p) {
    EXPECT_EQ(support[p], 1) << "page " << p;
    EXPECT_EQ(sousTitre[p], 1) << "page " << p;
  }
  int lignes = 0;
  for (int n : CompteParPage("Ligne")) lignes += n;
  EXPECT_EQ(lignes, 60);
  EXPECT_EQ(CompteParPage("Total").back(), 1);
}

TEST_F(Tableau, AHeadingNeverEndsAPageWithoutARowUnderIt) {
  // Room left above the limit: none, some rows' worth, or the heading's only.
  for (const float y : {120.f, 190.f, 196.f}) {
    SCOPED_TRACE(y);
    canevas.Restart();
    tab.Vide();
    tab.LimiteBas = 200;
    canevas.SetY(y);
    tab.AjouteLigneTableau("TGAG9\\60,60\\g,d", "Support\\Montant");
    tab.AjouteLigneTableau("TBAN9", "Sous-titre\\");
    for (int i = 0; i < 30; ++i) tab.AjouteLigneTableau("LBAN9", "Ligne\\1");
    tab.AjouteLigneTableau("FBAN9", "Total\\");
    const auto support = CompteParPage("Support");
    const auto lignes = CompteParPage("Ligne");
    for (size_t p = 0; p < support.size(); ++p) {
      if (support[p] > 0) {
        EXPECT_GT(lignes[p], 0) << "page " << p;
      }
    }
    int toutes = 0;
    for (int n : lignes) toutes += n;
    EXPECT_EQ(toutes, 30);
  }
}

TEST_F(Tableau, OnlyHeadingInRowZeroIsNotRepeated) {
  tab.LimiteBas = 200;
  tab.AjouteLigneTableau("TGAG9\\60,60\\g,d", "Support\\Montant");
  for (int i = 0; i < 60; ++i) tab.AjouteLigneTableau("LBAN9", "Ligne\\1");
  tab.AjouteLigneTableau("FBAN9", "Total\\");
  const auto support = CompteParPage("Support");
  ASSERT_GE(support.size(), 2u);
  EXPECT_EQ(support[0], 1);
  EXPECT_EQ(support[1], 0);
}

TEST_F(Tableau, HeadingReprintNeverBreaksAgain) {
  // A heading block taller than the space above the limit, and a limit never
  // set: each page break must end.
  struct Cas {
    float limite;
  };
  for (const Cas c : {Cas{0}, Cas{40}}) {
    SCOPED_TRACE(c.limite);
    tab.Vide();
    tab.Sauts = 0;
    tab.LimiteBas = c.limite;
    tab.AjouteLigneTableau("TGAG9\\60\\g", "Titre");
    for (int i = 0; i < 8; ++i) tab.AjouteLigneTableau("TGAG9", "Titre bis");
    for (int i = 0; i < 80; ++i) tab.AjouteLigneTableau("LBAN9", "Ligne");
    tab.AjouteLigneTableau("FBAN9", "Fin");
    EXPECT_LT(canevas.Pages().size(), 200u);
    EXPECT_GT(tab.Sauts, 0);
  }
  // The base table has no page body: still no endless break.
  TTableau nu(&doc, 0);
  nu.LimiteBas = 30;
  nu.AjouteLigneTableau("TGAG9\\60\\g", "Titre");
  nu.AjouteLigneTableau("TGAG9", "Titre bis");
  for (int i = 0; i < 5; ++i) nu.AjouteLigneTableau("LBAN9", "Ligne");
  nu.AjouteLigneTableau("FBAN9", "Fin");
  SUCCEED();
}

TEST_F(Tableau, CentredTableGetsASpacerOnlyWhenNarrower) {
  // Writing area: 210 - 20 - 10 = 180 mm.
  struct Cas {
    int placement;
    const char* largeurs;
    int cellsRtf;
  };
  const Cas cas[] = {{3, "90,90", 2}, {3, "60,60", 3}, {2, "100", 2}, {0, "100", 1},
                     {30, "100", 2}, {3, "150,150", 2}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.largeurs);
    auto compte = [this] {
      int n = 0;
      for (const auto& l : rtf.Lignes())
        for (size_t p = l.find("\\cellx"); p != std::string::npos; p = l.find("\\cellx", p + 1))
          ++n;
      return n;
    };
    const int avant = compte();
    tab.Vide();
    tab.FixePlacement(c.placement);
    tab.AjouteLigneTableau(std::string("LBAN9\\") + c.largeurs + "\\c", "");
    tab.AjouteLigneTableau("FBAN9", "");
    EXPECT_EQ(compte() - avant, 2 * c.cellsRtf);
  }
}

TEST_F(Tableau, RowsAfterAFooterBandPrintOnceInTheirOrder) {
  // A band of footer rows may close one part of a table (the assets' total)
  // before more body rows follow (the liabilities).
  struct Rangee {
    const char* descripteur;
    const char* texte;
  };
  struct Cas {
    const char* nom;
    std::vector<Rangee> rangees;
    std::vector<std::string> attendu;
  };
  const Cas cas[] = {
      {"band inside the table",
       {{"TGAG9\\60\\g", "Bien"},
        {"LBAN9", "Maison"},
        {"LBAN9", "Actions"},
        {"ABAN9", "Total actif"},
        {"ABAN9", "Bas actif"},
        {"LBAN9", "Emprunt"},
        {"LBAN9", "Découvert"},
        {"ABAN9", "Total passif"},
        {"FBAN9", "Fin"}},
       {"Bien", "Maison", "Actions", "Total actif", "Bas actif", "Emprunt", "Découvert",
        "Total passif", "Fin"}},
      {"two bands",
       {{"TGAG9\\60\\g", "Bien"},
        {"LBAN9", "A"},
        {"ABAN9", "Sous-total A"},
        {"LBAN9", "B"},
        {"ABAN9", "Sous-total B"},
        {"SBAN9", "Groupe C"},
        {"LBAN9", "C"},
        {"FBAN9", "Fin"}},
       {"Bien", "A", "Sous-total A", "B", "Sous-total B", "Groupe C", "C", "Fin"}},
      {"closing rows only",
       {{"TGAG9\\60\\g", "Bien"},
        {"LBAN9", "A"},
        {"ABAN9", "Total"},
        {"ABAN9", "Bas"},
        {"FBAN9", "Fin"}},
       {"Bien", "A", "Total", "Bas", "Fin"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    doc.PremierePage(false, 20, 15, 20, 10);
    tab.Vide();
    for (const Rangee& r : c.rangees) tab.AjouteLigneTableau(r.descripteur, r.texte);
    EXPECT_EQ(TextesDessines(), c.attendu);
  }
}

TEST_F(Tableau, PageBreakAfterAFooterBandClosesWithTheLastRowsOnly) {
  // The page breaks among the rows that follow a band: the page is closed by
  // the table's closing rows drawn empty, not by empty copies of body rows
  // running into the page footer.
  tab.LimiteBas = 200;
  tab.AjouteLigneTableau("TGAG9SHB\\60,60\\g,d", "Bien\\Montant");
  for (int i = 0; i < 5; ++i) tab.AjouteLigneTableau("LBAN9SHB", "Actif\\1");
  tab.AjouteLigneTableau("ABAN9SHB", "Total actif\\5");
  for (int i = 0; i < 60; ++i) tab.AjouteLigneTableau("LBAN9SHB", "Passif\\1");
  tab.AjouteLigneTableau("ABAN9SHB", "Total passif\\60");
  tab.AjouteLigneTableau("FBAN9SHB", "\\");
  ASSERT_GE(canevas.Pages().size(), 2u);
  const auto bas = BasParPage();
  for (size_t p = 0; p < bas.size(); ++p) EXPECT_LE(bas[p], doc.ZoneBas) << "page " << p;
  int passifs = 0;
  for (int n : CompteParPage("Passif")) passifs += n;
  EXPECT_EQ(passifs, 60);
  for (const char* t : {"Total actif", "Total passif"}) {
    int n = 0;
    for (int k : CompteParPage(t)) n += k;
    EXPECT_EQ(n, 1) << t;
  }
}

TEST_F(Tableau, APageLeftMidTableIsClosedWithoutAnEmptyTotalBand) {
  // The table ends on a total and a closing row: the page left is framed by
  // the closing row alone, never by the total's band drawn without figures.
  tab.LimiteBas = 200;
  tab.AjouteLigneTableau("TGAG9SHB\\60,60\\g,d", "Bien\\Montant");
  for (int i = 0; i < 60; ++i) tab.AjouteLigneTableau("LBAN9SHB", "Passif\\1");
  tab.AjouteLigneTableau("ABAN9SHB", "Total passif\\60");
  tab.AjouteLigneTableau("FBAN9SHB", "\\");
  ASSERT_GE(canevas.Pages().size(), 2u);
  const auto& page = canevas.Pages().front().items;
  double basTexte = 0;
  for (const auto& item : page)
    if (item.kind == CanvasItem::Kind::Text && item.role == ItemRole::Body)
      basTexte = std::max(basTexte, item.baseline);
  std::set<double> rangeesSousLeTexte;
  for (const auto& item : page)
    if (item.kind == CanvasItem::Kind::Rectangle && item.y >= basTexte)
      rangeesSousLeTexte.insert(item.y);
  EXPECT_LE(rangeesSousLeTexte.size(), 1u);
  EXPECT_EQ(CompteParPage("Total passif").back(), 1);
}

TEST_F(Tableau, ClosingRowsReachingThePageBottomGoOnTheNextPage) {
  // The table starts low on the page: its body rows stay above the limit,
  // its many closing rows would run into the page footer.
  tab.LimiteBas = 260;
  while (doc.PositionY() < 235) doc.NouvelleLigne();
  tab.AjouteLigneTableau("TGAG9SHB\\60,60\\g,d", "Bien\\Montant");
  tab.AjouteLigneTableau("TBAN9SHB", "Sous-titre\\");
  for (int i = 0; i < 3; ++i) tab.AjouteLigneTableau("LBAN9SHB", "Ligne\\1");
  for (int i = 1; i <= 12; ++i)
    tab.AjouteLigneTableau("ABAN9SHB", "Pied " + std::to_string(i) + "\\");
  tab.AjouteLigneTableau("FBAN9SHB", "Fin\\");
  ASSERT_GE(canevas.Pages().size(), 2u);
  const auto bas = BasParPage();
  for (size_t p = 0; p < bas.size(); ++p) EXPECT_LE(bas[p], doc.ZoneBas) << "page " << p;
  std::vector<std::string> pieds;
  for (const std::string& t : TextesDessines())
    if (t.rfind("Pied", 0) == 0 || t == "Fin") pieds.push_back(t);
  ASSERT_EQ(pieds.size(), 13u);
  for (int i = 1; i <= 12; ++i) EXPECT_EQ(pieds[static_cast<size_t>(i - 1)], "Pied " + std::to_string(i));
  EXPECT_EQ(CompteParPage("Fin").back(), 1);
  EXPECT_EQ(CompteParPage("Bien").back(), 1);
}

TEST_F(Tableau, APageLeftMidTableIsClosedAboveAFooterDrawnHigh) {
  // The page's footer stands above the writing area's bottom: the empty
  // closing rows that frame the page being left stop above it.
  tab.LimiteBas = 260;
  canevas.BeginFooterArea();
  canevas.GotoXY(20, 270);
  canevas.PrintLeft("Le pied de la page", 20);
  canevas.EndArea();
  const double pied = canevas.FooterTop();
  ASSERT_LT(pied, doc.ZoneBas);
  while (doc.PositionY() < 240) doc.NouvelleLigne();
  tab.AjouteLigneTableau("TGAG9SHB\\60,60\\g,d", "Bien\\Montant");
  for (int i = 0; i < 20; ++i) tab.AjouteLigneTableau("LBAN9SHB", "Ligne\\1");
  for (int i = 0; i < 4; ++i) tab.AjouteLigneTableau("ABAN9SHB", "\\");
  tab.AjouteLigneTableau("FBAN9SHB", "\\");
  ASSERT_GE(canevas.Pages().size(), 2u);
  double bas = 0;
  for (const auto& item : canevas.Pages().front().items)
    if (item.role == ItemRole::Body) bas = std::max({bas, item.y, item.y2, item.baseline});
  EXPECT_LE(bas, pied);
  int lignes = 0;
  for (int n : CompteParPage("Ligne")) lignes += n;
  EXPECT_EQ(lignes, 20);
}

// The texts a label was drawn as on its page, top to bottom, with their tops.
struct LigneDessinee {
  std::string texte;
  double haut, bas, room, largeur;
};

TEST_F(Tableau, LongLabelsWrapInsideTheirCellAndTheRowGrows) {
  struct Cas {
    const char* libelle;
    int lignes;  // the lines the label row takes
    bool marque;  // its last line shortened with the ellipsis
  };
  const Cas cas[] = {
      {"Villeurbanne", 1, false},
      {"Succession à venir : maison des parents", 2, false},
      {"Emprunts/imm. d'usage privé et résidence secondaire", 3, false},
      {"Assurances-vie/Capitalisation contrats souscrits avant et après soixante-dix ans "
       "révolus par le client et son conjoint",
       TTableau::kLignesMaxRangee, false},  // whole, a little smaller
      {"Assurances-vie/Capitalisation contrats souscrits avant et après soixante-dix ans "
       "révolus par le client et son conjoint, bons et contrats de capitalisation anonymes "
       "souscrits avant le premier janvier mil neuf cent quatre-vingt-dix-huit",
       TTableau::kLignesMaxRangee, true},
      // An amount is never broken: set smaller while it fits so, else cut.
      {"123 456 789 012 345 678 901 234", 1, false},
      {"123 456 789 012 345 678 901 234 567 890 123 456", 1, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.libelle);
    canevas.Restart();
    doc.PremierePage(false, 20, 15, 20, 10);
    tab.Vide();
    tab.AjouteLigneTableau("TGAG9\\40,40\\g,d", "Bien\\Montant");
    tab.AjouteLigneTableau("LBAN9SDG", std::string(c.libelle) + "\\1 250");
    tab.AjouteLigneTableau("LBAN9", "Suivante\\2");
    tab.AjouteLigneTableau("FBAN9", "Total\\");
    ASSERT_EQ(canevas.Pages().size(), 1u);
    EXPECT_EQ(tab.LignesRangee(1), c.lignes);
    std::vector<LigneDessinee> lignes;
    double hautMontant = 0, hautSuivante = 0, basCadre = 0;
    for (const auto& it : canevas.Pages()[0].items) {
      if (it.kind == CanvasItem::Kind::Text && it.x < 60 && it.y > 25 && it.text != "Suivante" &&
          it.text != "Total")
        lignes.push_back({it.text, it.y, it.baseline, it.room, TextWidthMm(it.font, it.text)});
      if (it.kind == CanvasItem::Kind::Text && it.text == "1 250") hautMontant = it.y;
      if (it.kind == CanvasItem::Kind::Text && it.text == "Suivante") hautSuivante = it.y;
    }
    ASSERT_EQ(lignes.size(), static_cast<size_t>(c.lignes));
    const double pas = (hautSuivante - lignes[0].haut) / c.lignes;
    std::string relu;
    for (size_t k = 0; k < lignes.size(); ++k) {
      EXPECT_LE(lignes[k].largeur, lignes[k].room + 0.01) << lignes[k].texte;
      EXPECT_NEAR(lignes[k].haut, lignes[0].haut + pas * static_cast<double>(k), 0.01);
      relu += (k ? " " : "") + lignes[k].texte;
    }
    // Read again, the lines give the label back whole unless marked.
    EXPECT_EQ(relu.back() == kEllipsis, c.marque) << relu;
    if (!c.marque) {
      std::string attendu = c.libelle;
      for (size_t p = attendu.find("/ "); p != std::string::npos; p = attendu.find("/ "))
        attendu.erase(p + 1, 1);
      std::string sansBlancApresBarre = relu;
      for (size_t p = sansBlancApresBarre.find("/ "); p != std::string::npos;
           p = sansBlancApresBarre.find("/ "))
        sansBlancApresBarre.erase(p + 1, 1);
      EXPECT_EQ(sansBlancApresBarre, attendu);
    }
    // The amount beside the label sits on its first line; the next row and
    // the cells' frames follow the grown row.
    EXPECT_NEAR(hautMontant, lignes[0].haut, 0.01);
    for (const auto& it : canevas.Pages()[0].items) {
      if (it.kind != CanvasItem::Kind::Line || it.x != it.x2 || it.y < lignes[0].haut - 0.01 ||
          it.y > lignes[0].haut + 0.01)
        continue;
      basCadre = std::max(basCadre, it.y2);
    }
    EXPECT_NEAR(basCadre, hautSuivante, 0.01);
  }
}

// A row's line count follows the font of the moment and the row's texts,
// however often it is asked for.
TEST_F(Tableau, LineCountFollowsTheCurrentFontAndTheRowsTexts) {
  const std::string texte = "Plus-values professionnelles exon\xE9r\xE9" "es";
  tab.AjouteLigneTableau("(L)(B)()()()\\30\\g", texte);
  auto attendu = [&](double taille, const std::string& t) {
    CanvasFont f = canevas.Font();
    f.size = taille;
    f.bold = f.italic = f.underline = false;
    return static_cast<int>(
        WrapToWidth(f, t, Timp_rtf_document::PlaceDansCellule(30), TTableau::kLignesMaxRangee)
            .size());
  };
  ASSERT_NE(attendu(6, texte), attendu(14, texte));
  for (double taille : {6.0, 14.0, 6.0}) {
    canevas.Font().size = taille;
    for (int fois = 0; fois < 2; ++fois) EXPECT_EQ(tab.LignesRangee(0), attendu(taille, texte)) << taille;
  }
  canevas.Font().size = 14;
  EXPECT_EQ(tab.LignesRangee(0), attendu(14, texte));
  tab.EcritCellule(1, "Plus");
  EXPECT_EQ(tab.LignesRangee(0), 1);
}

TEST_F(Tableau, AGrownRowBreaksThePageByItsLastLine) {
  // Rows fill the page down to a place where a one-line row still fits
  // above the footer but a three-line one would run into it.
  tab.LimiteBas = 0;
  tab.AjouteLigneTableau("TGAG9\\40,40\\g,d", "Bien\\Montant");
  for (int i = 0; i < 40; ++i) tab.AjouteLigneTableau("LBAN9", "Ligne\\1");
  const double ligne = tab.HauteurRangee(1);
  tab.Vide();
  canevas.Restart();
  doc.PremierePage(false, 20, 15, 20, 10);
  while (doc.PositionY() + 4 * ligne < doc.ZoneBas) doc.NouvelleLigne();
  tab.AjouteLigneTableau("TGAG9\\40,40\\g,d", "Bien\\Montant");
  tab.AjouteLigneTableau("LBAN9", "Ligne\\1");
  tab.AjouteLigneTableau("LBAN9", "Emprunts/imm. d'usage privé et résidence secondaire\\2");
  tab.AjouteLigneTableau("FBAN9", "Total\\");
  ASSERT_EQ(tab.LignesRangee(2), 3);
  ASSERT_EQ(canevas.Pages().size(), 2u);
  const auto bas = BasParPage();
  for (size_t p = 0; p < bas.size(); ++p) EXPECT_LE(bas[p], doc.ZoneBas) << "page " << p;
  // The whole grown row went over.
  EXPECT_EQ(CompteParPage("Ligne"), (std::vector<int>{1, 0}));
  EXPECT_EQ(CompteParPage("Emprunts/imm. d'usage"), (std::vector<int>{0, 1}));
  EXPECT_EQ(CompteParPage("secondaire"), (std::vector<int>{0, 1}));
}


// A table with nothing to say prints nothing, on the page and in the Word
// text: no row, or rows with a label and no figure, under a column heading
// or over a total of nothing. Its right variants print whole.
TEST_F(Tableau, ATableWithNothingToSayIsLeftOut) {
  struct Rangee {
    const char* descripteur;
    const char* textes;
  };
  struct Cas {
    const char* nom;
    std::vector<Rangee> rangees;
    bool imprime;
  };
  const Cas cas[] = {
      {"a heading over its total of nothing",
       {{"TGAG9\\60,60\\g,d", "D\xE9signation\\Montant"}, {"FBAN9", "Total\\"}}, false},
      {"a heading over a total of 0",
       {{"TGAG9\\60,60\\g,d", "D\xE9signation\\Montant"}, {"ABAN9", "Total\\0 \x80"}, {"FBAN9", ""}},
       false},
      {"labels without their figures",
       {{"LBAN9\\60,60\\g,d", "Nouvel IFI\\"}, {"LBAN9", "Suppl\xE9ment d'IFI\\ "}, {"FBAN9", ""}},
       false},
      {"a heading over a row with its figure",
       {{"TGAG9\\60,60\\g,d", "D\xE9signation\\Montant"}, {"LBAN9", "Maison\\1 000"}, {"FBAN9", "Total\\1 000"}},
       true},
      {"a heading over a total with a figure",
       {{"TGAG9\\60,60\\g,d", "D\xE9signation\\Montant"}, {"FBAN9", "Total\\1 000"}}, true},
      {"a text across the table", {{"LBAN9\\120\\g", "Aucun bien n'est exon\xE9r\xE9."}, {"FBAN9", ""}}, true},
      // The sentence says why the columns have no row: it prints with them.
      {"a sentence under its column headings",
       {{"TGAG9\\60,60\\g,d", "D\xE9signation\\Montant"},
        {"LBAN9\\120\\g", "Aucun bien n'est exon\xE9r\xE9."},
        {"FBAN9", ""}},
       true},
      {"a band of blank cells", {{"LBAN9\\90,90\\c", ""}, {"FBAN9", ""}}, true},
      {"a heading of one cell, a title band", {{"TGAG9\\120\\g", "Patrimoine"}, {"FBAN9", ""}}, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    canevas.Restart();
    const size_t lignesRtf = rtf.Lignes().size();
    tab.Vide();
    for (const Rangee& r : c.rangees) tab.AjouteLigneTableau(r.descripteur, r.textes);
    const std::vector<std::string> textes = TextesDessines();
    size_t dessins = 0;
    for (const auto& page : canevas.Pages()) dessins += page.items.size();
    EXPECT_EQ(dessins > 0, c.imprime) << (textes.empty() ? "" : textes.front());
    EXPECT_EQ(rtf.Lignes().size() > lignesRtf, c.imprime);
    // The next table prints as if none had been left out before it.
    tab.Vide();
    tab.AjouteLigneTableau("LBAN9\\60,60\\g,d", "Maison\\1 000");
    tab.AjouteLigneTableau("FBAN9", "");
    EXPECT_EQ(TextesDessines().size(), textes.size() + 2);
  }
}

// A column with a heading that no row fills is left out with its heading and
// its total of nothing; the columns left take the table's width, every row
// alike. A column that a row, a total or no heading of its own keeps stays.
TEST_F(Tableau, AColumnNoRowFillsIsLeftOutAndTheOthersTakeItsWidth) {
  struct Cas {
    const char* nom;
    const char* entete;
    std::vector<const char*> lignes;
    const char* total;
    std::vector<std::string> titres;  // the headings printed
    std::vector<int> largeurs;        // the rows' widths
  };
  const Cas cas[] = {
      {"two columns empty on every row", "Libell\xE9\\Valeur\\Retrait\\Apport",
       {"Livret\\1 000\\\\", "PEA\\2 000\\\\ "}, "Total\\3 000\\0\\0",
       {"Libell\xE9", "Valeur"}, {108, 72}},
      {"a column one row fills", "Libell\xE9\\Valeur\\Retrait\\Apport",
       {"Livret\\1 000\\\\", "PEA\\2 000\\50\\"}, "Total\\3 000\\50\\",
       {"Libell\xE9", "Valeur", "Retrait"}, {77, 52, 51}},
      {"a total with a figure under a column of blanks", "Libell\xE9\\Valeur\\Retrait\\Apport",
       {"Livret\\1 000\\\\", "PEA\\2 000\\\\"}, "Total\\3 000\\\\70",
       {"Libell\xE9", "Valeur", "Apport"}, {77, 52, 51}},
      {"a gap without a heading", "Libell\xE9\\Valeur\\\\Apport",
       {"Livret\\1 000\\\\5", "PEA\\2 000\\\\6"}, "Total\\3 000\\\\11",
       {"Libell\xE9", "Valeur", "Apport"}, {60, 40, 40, 40}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    canevas.Restart();
    tab.Vide();
    tab.AjouteLigneTableau("TGAG9\\60,40,40,40\\g,d,d,d", c.entete);
    for (const char* l : c.lignes) tab.AjouteLigneTableau("LBAN9", l);
    tab.AjouteLigneTableau("ABAN9", c.total);
    tab.AjouteLigneTableau("FBAN9", "");
    std::vector<std::string> titres;
    for (const std::string& t : TextesDessines())
      if (t == "Libell\xE9" || t == "Valeur" || t == "Retrait" || t == "Apport") titres.push_back(t);
    EXPECT_EQ(titres, c.titres);
    std::vector<int> largeurs;
    for (int i = 0; i < tab.NombreCellules(1); ++i) largeurs.push_back(tab.LargeurCellule(1, i));
    EXPECT_EQ(largeurs, c.largeurs);
    for (int r = 0; r < tab.NombreLignes - 1; ++r) EXPECT_EQ(tab.NombreCellules(r), tab.NombreCellules(1)) << r;
  }
}

// A heading over several columns loses the width of those left out; one over
// them alone goes with them.
TEST_F(Tableau, AHeadingOverSeveralColumnsShrinksWithThem) {
  tab.AjouteLigneTableau("TGAG9\\60,80,40\\g,c,c", "\\Valeur\\Flux");
  tab.AjouteLigneTableau("TGAG9\\60,40,40,20,20\\g,d,d,d,d", "Ann\xE9" "e\\D\xE9" "but\\Fin\\Retrait\\Apport");
  tab.AjouteLigneTableau("LBAN9", "2025\\1\\2\\\\");
  tab.AjouteLigneTableau("LBAN9", "2026\\2\\3\\\\");
  tab.AjouteLigneTableau("FBAN9", "");
  const std::vector<std::string> textes = TextesDessines();
  EXPECT_EQ(std::count(textes.begin(), textes.end(), "Flux"), 0);
  EXPECT_EQ(std::count(textes.begin(), textes.end(), "Retrait"), 0);
  EXPECT_EQ(std::count(textes.begin(), textes.end(), "Valeur"), 1);
  // 180 mm over what 140 held: the heading over both columns as wide as they are.
  ASSERT_EQ(tab.NombreCellules(0), 2);
  ASSERT_EQ(tab.NombreCellules(1), 3);
  EXPECT_EQ(tab.LargeurCellule(0, 1), tab.LargeurCellule(1, 1) + tab.LargeurCellule(1, 2));
  EXPECT_EQ(tab.LargeurCellule(1, 0) + tab.LargeurCellule(1, 1) + tab.LargeurCellule(1, 2), 180);
}

// Rows may draw their own cells, a millimetre off the heading's edges or
// two under one heading, and a heading may come again between the rows: a
// column is still read by where its cells fall under its heading, and left
// out on the page and in the Word text alike. A figure under it, or a text
// across its edge, keeps it.
TEST_F(Tableau, AColumnIsReadUnderItsHeadingByWhereTheRowsDrawTheirCells) {
  struct Rangee {
    const char* descripteur;
    const char* textes;
  };
  struct Cas {
    const char* nom;
    std::vector<Rangee> rangees;
    const char* colonne;      // its heading
    int titres;               // how many times it prints
    int cellulesDernierRang;  // the last body row's cells
  };
  const Rangee bicTete = {"TGAG9\\60,40,40,40\\g,d,d,d", "Ann\xE9" "e\\R\xE9sultat\\BIC\\D\xE9" "ficits"};
  const Rangee detenteurs = {"TGAG9\\60,60,60\\g,c,c", "\\Monsieur\\Commun"};
  const Cas cas[] = {
      {"rows a millimetre off the heading's edges",
       {bicTete,
        {"LBAN9\\60,39,42,39\\g,d,d,d", "2025\\-13 162\\\\5 597"},
        {"LBAN9", "2026\\-4 524\\\\4 524"},
        {"ABAN9", "Total\\-17 686\\0\\10 121"},
        {"FBAN9", ""}},
       "BIC", 0, 3},
      {"the same with a figure under it",
       {bicTete,
        {"LBAN9\\60,39,42,39\\g,d,d,d", "2025\\-13 162\\\\5 597"},
        {"LBAN9", "2026\\4 524\\4 524\\"},
        {"ABAN9", "Total\\-8 638\\4 524\\5 597"},
        {"FBAN9", ""}},
       "BIC", 1, 4},
      {"a text across its edge",
       {bicTete,
        {"LBAN9\\60,39,42,39\\g,d,d,d", "2025\\-13 162\\\\5 597"},
        {"LBAN9\\60,70,50\\g,d,d", "2026\\report du r\xE9sultat\\4 524"},
        {"FBAN9", ""}},
       "BIC", 1, 3},
      {"two columns under each heading, the heading again between the rows",
       {detenteurs,
        {"LBAN9\\60,35,25,35,25\\g,d,d,d,d", "Liquidit\xE9s\\\\\\30 000\\100,0 %"},
        {"LBAN9", "Biens divers\\\\\\ \\"},
        {"ABAN9", "Total actif\\\\0,0 %\\30 000\\100,0 %"},
        detenteurs,
        {"LBAN9\\60,35,25,35,25\\g,d,d,d,d", "Emprunts divers\\\\\\ \\"},
        {"ABAN9", "Total passif\\\\\\0\\"},
        {"FBAN9", ""}},
       "Monsieur", 0, 3},
      {"the same with an amount of Monsieur's",
       {detenteurs,
        {"LBAN9\\60,35,25,35,25\\g,d,d,d,d", "Liquidit\xE9s\\5 000\\14,3 %\\30 000\\85,7 %"},
        {"ABAN9", "Total actif\\5 000\\14,3 %\\30 000\\85,7 %"},
        detenteurs,
        {"LBAN9\\60,35,25,35,25\\g,d,d,d,d", "Emprunts divers\\\\\\ \\"},
        {"ABAN9", "Total passif\\\\\\0\\"},
        {"FBAN9", ""}},
       "Monsieur", 2, 5},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    canevas.Restart();
    const size_t lignesRtf = rtf.Lignes().size();
    tab.Vide();
    for (const Rangee& r : c.rangees) tab.AjouteLigneTableau(r.descripteur, r.textes);
    const std::vector<std::string> textes = TextesDessines();
    EXPECT_EQ(std::count(textes.begin(), textes.end(), std::string(c.colonne)), c.titres);
    int dansRtf = 0;
    for (size_t i = lignesRtf; i < rtf.Lignes().size(); ++i)
      for (size_t p = rtf.Lignes()[i].find(c.colonne); p != std::string::npos;
           p = rtf.Lignes()[i].find(c.colonne, p + 1))
        ++dansRtf;
    EXPECT_EQ(dansRtf, c.titres);
    // Every row keeps the table's width.
    int dernier = tab.NombreLignes - 2;
    while (dernier > 0 && tab.Lignes[static_cast<size_t>(dernier)].Type != "L1") --dernier;
    EXPECT_EQ(tab.NombreCellules(dernier), c.cellulesDernierRang);
    for (int r = 0; r < tab.NombreLignes - 1; ++r) {
      int largeur = 0;
      for (int i = 0; i < tab.NombreCellules(r); ++i) largeur += tab.LargeurCellule(r, i);
      if (tab.NombreCellules(r) > 1) {
        EXPECT_EQ(largeur, 180) << "row " << r;
      }
    }
  }
}

// A heading over several columns is not left over one too narrow for its
// words: of its empty columns, the widest stays until they hold.
TEST_F(Tableau, AHeadingOverSeveralColumnsKeepsRoomForItsWords) {
  tab.AjouteLigneTableau("TGAG9\\20,60,100\\g,c,c", "\\Evolution sans l'investissement\\Evolution avec l'investissement");
  tab.AjouteLigneTableau("TGAG9\\20,10,25,25,50,50\\g,d,d,d,d,d", "Ann\xE9" "e\\TMI\\Revenu\\Imp\xF4t\\Revenu\\Imp\xF4t");
  tab.AjouteLigneTableau("LBAN9", "2025\\30\\\\\\1 000\\200");
  tab.AjouteLigneTableau("LBAN9", "2026\\30\\\\\\1 100\\220");
  tab.AjouteLigneTableau("FBAN9", "");
  const std::vector<std::string> textes = TextesDessines();
  EXPECT_EQ(std::count(textes.begin(), textes.end(), "Revenu"), 2);
  EXPECT_EQ(std::count(textes.begin(), textes.end(), "Imp\xF4t"), 1);
  // Both headings print their words whole.
  int entiers = 0;
  for (const std::string& t : textes) {
    EXPECT_NE(t.back(), '-') << t;
    entiers += t.find("l'investissement") != std::string::npos ? 1 : 0;
  }
  EXPECT_EQ(entiers, 2);
}

}  // namespace
}  // namespace velmora
