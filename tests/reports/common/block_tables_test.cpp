// The frame's block steps on small jobs: the standard table of labels and
// amounts with its section total, the spacing between blocks, and the
// footer variants side by side.
#include "reports/common/block_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/base/print_constants.h"
#include "document/style/editions.h"
#include "platform/text_encoding.h"
#include "reports/common/current_frame.h"
#include "reports/support/report_harness.h"

namespace velmora {
namespace {

// One chapter: the table of one block, then the spacing with its limit.
class BlockSampleReport : public CurrentLayoutReport {
 public:
  using CurrentLayoutReport::CurrentLayoutReport;

  TableauMontants tableau{"IWBLOC", 155, "/125,5,25/g,c,c", "/125,5,25/g,c,d", true};
  float limite = 220;
  float positionAvant = 0;  // mm; 0: where the chapter leaves it
  VariantePied variante = kPiedA;
  bool imprime = false;

  void ImprimeChapitres(const std::string& flags) override {
    DescriptionIntercalaire d;
    d.titreRapport = "Essai ";
    d.titreChapitre = "ESSAI";
    ExecuteChapitres(LitDrapeaux(flags), d, {{3, "Etude", [this] { Chapitre(); }}},
                     [](const Drapeaux& f) { return UnDrapeauOui(f, 2, 3); });
  }

  // The footer of a new page for these modes and numbering type.
  void Pied(const std::string& modes, int type) {
    ReglageNumerotation = {};
    ReglageNumerotation.Type = type;
    ReglageNumerotation.Libelle = "Dossier Dupont";
    Tsimpression s(this);
    NouvellePageChapitre(s);
    s.EcritEntetePied(modes);
  }

 protected:
  const VariantePied& VarianteDuPied() const override { return variante; }
  std::string NomPiedMode1() const override { return "Pied maison"; }

 private:
  void Chapitre() {
    Tsimpression s(this);
    OuvreChapitre(s, OuvertureChapitre{"ESSAI;Etude;DIVUVA", "Etude"});
    imprime = EcritTableauMontants(s, CleInterfa, tableau);
    if (positionAvant > 0) Canevas->SetY(positionAvant);
    SepareBlocs(*this, s, limite);
    s.EcritTexte("Bloc suivant", 0, "", 0);
    FermeChapitre();
  }
};

class BlockTables : public testing::ReportHarness {
 protected:
  void TearDown() override {
    ReglageNumerotation = {};
    testing::ReportHarness::TearDown();
  }
  void Lance(const std::string& lignes) {
    Charge(std::string(testing::kFoyerDupont) + "\nrows\n  IWTYPIMP 0 0 | IMPESSAI,1,N,O\n" +
           lignes);
    rapport = std::make_unique<BlockSampleReport>("IMPESSAI", testing::kCleRapport, "DU000001",
                                                  &signets, nullptr, &rtf, &canevas);
  }
  std::vector<std::string> Rangees() const {
    std::vector<std::string> r;
    for (const std::string& l : trace.lignes)
      if (l.rfind("row ", 0) == 0) r.push_back(l.substr(4));
    return r;
  }
  std::unique_ptr<BlockSampleReport> rapport;
};

TEST_F(BlockTables, TheAmountTableAndItsTotal) {
  struct Cas {
    const char* nom;
    std::string lignes;
    bool montants;
    std::vector<std::string> donnees;  // the data rows' cells
    const char* total;                 // the "FMG" row's cell
  } cas[] = {
      // Decimals print rounded and the total adds the printed figures.
      {"decimals",
       "  IWBLOC 1 0 | A - Revenus;Montant\n  IWBLOC 2 0 | Salaires;45000\n"
       "  IWBLOC 3 0 | Revenus fonciers;1500.6\n",
       true, {"Salaires\\\\45 000 €", "Revenus fonciers\\\\1 501 €"}, "46 501 €"},
      // A longer code belongs to the block; an unrelated one does not.
      {"prefix",
       "  IWBLOC 1 0 | Titre;Montant\n  IWBLOC2 1 0 | Autre;100\n  IWBLOD 1 0 | Hors;7\n",
       true, {"Autre\\\\100 €"}, "100 €"},
      // Zeros: empty cells, empty total.
      {"zeros", "  IWBLOC 1 0 | Titre;Montant\n  IWBLOC 2 0 | Rien;0\n  IWBLOC 3 0 | Nul;0.4\n",
       true, {"Rien\\\\", "Nul\\\\"}, " "},
      // Only the heading: no data row, an empty total.
      {"heading only", "  IWBLOC 1 0 | Titre;Montant\n", true, {}, " "},
      // Values that are not amounts print as written and add nothing.
      {"text values", "  IWBLOC 1 0 | Paramètres;\n  IWBLOC 2 0 | Né le;01/02/1960\n  IWBLOC 3 0 | ;\n",
       false, {"Né le\\\\01/02/1960", "\\\\"}, " "},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Recommence();
    Lance(c.lignes);
    rapport->tableau.montants = c.montants;
    rapport->Imprime("");
    EXPECT_TRUE(rapport->imprime);
    std::vector<std::string> donnees;
    std::string total;
    for (const std::string& r : Rangees()) {
      if (r.rfind("(L)(G90)(T8)", 0) == 0) donnees.push_back(r.substr(r.find(" | ") + 3));
      if (r.rfind("FMG/155/d", 0) == 0) total = r.substr(r.find(" | ") + 3);
    }
    EXPECT_EQ(donnees, c.donnees);
    EXPECT_EQ(total, c.total);
  }
}

TEST_F(BlockTables, TheHeadingRowsAndClosingRowsInOrder) {
  Lance("  IWBLOC 1 0 | A - Revenus;Montant\n  IWBLOC 2 0 | Salaires;45000\n");
  rapport->Imprime("");
  EXPECT_EQ(Rangees(), (std::vector<std::string>{
                           "THG/155/c |  ",
                           "TMG/125,5,25/g,c,c | A - Revenus\\\\Montant",
                           "TMG/155/c |  ",
                           "TBG |  ",
                           "TBGC |  \\ \\ \\ \\ \\ \\ \\ ",
                           "TBAN6 |  ",
                           "(L)(G90)(T8)/125,5,25/g,c,d | Salaires\\\\45 000 €",
                           "EFH/155/c |  ",
                           "EFHC/155/c |  ",
                           "FHG/155/c |  ",
                           "FMG/155/d | 45 000 €",
                           "FBG/155/c | ",
                       }));
}

// A block whose first row is missing prints nothing, and the spacing
// still comes; its page break follows the limit given.
TEST_F(BlockTables, SpacingBreaksThePageBelowItsLimit) {
  struct Cas {
    float position;
    float limite;
    int pages;
  } cas[] = {{195, 190, 2}, {195, 220, 1}, {185, 190, 1}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.position) + " / " + std::to_string(c.limite));
    Recommence();
    Lance("  IWBLOC2 1 0 | Sans entête;5\n");
    rapport->tableau.code = "IWBLOC ";  // the code alone, padded as stored
    rapport->positionAvant = c.position - 8;  // the two lines of the spacing
    rapport->limite = c.limite;
    rapport->Imprime("");
    EXPECT_FALSE(rapport->imprime);  // only a longer code's row: no block of this one
    int pages = 0;
    for (const auto& page : canevas.Pages()) pages += page.items.empty() ? 0 : 1;
    EXPECT_EQ(pages, c.pages);
  }
}

// The four variants side by side: the texts each footer mode prints and
// whether the page numbering starts again.
TEST_F(BlockTables, FooterVariants) {
  const std::string mention = MentionPiedPage();
  struct Cas {
    VariantePied variante;
    int type;  // numbering setting
    const char* modes;
    std::vector<std::string> textes;
    bool renumerote;
  } cas[] = {
      {kPiedA, 0, "1,1", {mention, "Pied maison"}, false},
      {kPiedB, 0, "1,1", {mention, "Pied maison"}, false},
      {kPiedC, 0, "1,1", {"Pied maison"}, false},
      {kPiedD, 0, "1,1", {"Pied maison"}, false},
      // Mode 2: a divider; 12 restarts the numbering, 22 does not.
      {kPiedA, 0, "1,2", {}, true},
      {kPiedD, 0, "1,2", {}, true},
      {kPiedA, 1, "1,2", {}, true},
      {kPiedC, 1, "1,2", {}, true},
      {kPiedD, 1, "1,2", {mention, "Page 1/"}, true},
      {kPiedA, 4, "1,2", {}, false},
      {kPiedB, 4, "1,2", {}, false},
      {kPiedC, 4, "1,2", {mention, "Page 1/"}, false},
      {kPiedD, 4, "1,2", {mention, "Page 1/"}, false},
      // Mode 11: folder and chapter (this code has no chapter title); without
      // the page bit no " - " nor number.
      {kPiedA, 3, "1,1", {mention, "Dossier Dupont"}, false},
      {kPiedA, 7, "1,1", {mention, "Dossier Dupont", " - 1"}, false},
      {kPiedC, 7, "1,1", {mention, "Dossier Dupont", " - 1"}, false},
      {kPiedD, 7, "1,1", {mention, "Page 1/"}, false},
      // Mode 21: page numbers only.
      {kPiedA, 4, "1,1", {mention, "Page 1/"}, false},
      {kPiedD, 4, "1,1", {mention, "Page 1/"}, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(1, c.variante.nom) + " type " + std::to_string(c.type) + " " +
                 c.modes);
    Recommence();
    verifieMiseEnPage = false;  // pages of a footer alone
    Lance("");
    rapport->variante = c.variante;
    rapport->Pied(c.modes, c.type);
    std::vector<std::string> textes;
    for (const CanvasItem& it : canevas.Pages().at(0).items)
      if (it.role == ItemRole::Footer && it.kind == CanvasItem::Kind::Text && !it.text.empty())
        textes.push_back(it.text.substr(0, it.text.find('\x01')));
    EXPECT_EQ(textes, c.textes);
    EXPECT_EQ(Rtf().find("\\pgnrestart") != std::string::npos, c.renumerote);
  }
}

}  // namespace
}  // namespace velmora
