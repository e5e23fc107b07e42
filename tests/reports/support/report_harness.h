// A report class run on a small fixture: the rows of one print job and the
// records the report reads go into a fresh database, the class prints, and
// what it drew comes back as a page-text dump and as its RTF, to compare with
// golden files kept beside the test.
//
// Fixture text (Windows-1252, as the tests' string literals are; "#" starts a
// comment line):
//
//   rows                          # the rows of the job (key kCleRapport)
//     IWTYPIMP 0 0 | IMPNOTES,1,O # row code, numbers, " | ", the row's text
//     IWNOTES 1 1 | a\r\nb        # \r, \n and \\ escape in the text
//     IWPATRIM|1|2|,DU00000110... # or a producer's dump line "CODE|n1|n2|text"
//                                 # (numbers blank when zero, text unescaped)
//   records CLIENT                # records of one file, in the fixture form
//     record                      # of foundation/database/fixtures.h
//       1 = DU
//
// Goldens are compared, never rewritten, unless VELMORA_REGENERATE_GOLDEN=1
// is set: then they are written and the test says so. A rewritten golden is
// only accepted once its figures and texts are checked against the fixture's
// rows.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "document/base/report_document.h"
#include "document/base/rtf_writer.h"
#include "foundation/database/database_fixture.h"
#include "platform/canvas/report_canvas.h"
#include "reports/common/current_frame.h"

namespace velmora::testing {

inline constexpr const char* kCleRapport = "20240307140509";

// The two layouts a print code prints in.
enum class Famille { Actuelle, Ancienne };

// The household of the open dossier at its smallest: person 1, Jean DUPONT.
inline constexpr const char* kFoyerDupont = R"(
records CLIENT
  record
    1 = DU
    2 = 000001
    3 = 1
    4 = DUPONT
    6 = Jean
)";

// Loads a fixture into the current database; false and the reason otherwise.
bool ChargeFixtureRapport(const std::string& texte, std::string* erreur);

// Writes a producer's dump lines ("CODE|n1|n2|text", as the simulations'
// print-row dumps give them) as the rows of the job kCleRapport.
bool ChargeLignesDump(const std::vector<std::string>& lignes, std::string* erreur);

// What the report traced, one line per event in drawing order:
// "row <descriptor> | cell\cell...", "element <keyword> | <text>",
// "chart | line;line;...", "anomaly | <message>".
struct TraceEnregistree {
  std::vector<std::string> lignes;
  struct Rangee {
    std::string descripteur;
    std::vector<std::string> cellules;
    std::string chapitre = {};  // the text of the last "Titre" element before it
  };
  std::vector<Rangee> rangees;
  std::vector<std::vector<std::string>> scripts;
  std::vector<std::string> elements;  // "keyword|text"
  std::vector<std::string> anomalies;  // rows placed by a rule of the report's own
  std::vector<std::string> paragraphes;  // texts written as one justified block

  // The rows whose descriptor is `style` or begins with `style` and "/".
  std::vector<Rangee> RangeesDeStyle(const std::string& style) const;
  // The cells of the rows whose descriptor begins with `debut`, drawn under a
  // "Titre" element whose text holds `chapitre`.
  std::vector<std::vector<std::string>> CellulesDuChapitre(const std::string& debut,
                                                           const std::string& chapitre) const;
  std::string Texte() const;
};

// One line per text drawn, in drawing order:
// "<page> <x> <y> <face> <points>[ B][ I][ U][ #rrggbb] | <text>", x and y in
// mm to 0.1, the text in UTF-8; a line "== page n" before each page.
std::string PagesEnTexte(const ReportCanvas& canevas);

// Compares `obtenu` with the golden file (a path under tests/), or rewrites
// the golden when asked to.
void CompareAvecGolden(const std::string& golden, const std::string& obtenu);
// Every traced row's cells, each followed by "|", the Talmo band rows
// ("TBGC", "EFHC") left out: what both layouts print of the same job.
std::vector<std::string> CellulesHorsBandes(const TraceEnregistree& trace);

// The fixture of a report test: a fresh database, the test clock, the open
// dossier DU0000011, amounts in euros.
class ReportHarness : public BaseHFTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A fresh canvas, RTF, outline and trace and no job rows, for the next case
  // of a table (the records loaded stay).
  void Recommence();

  // Loads the fixture (fails the test on a bad one) and opens the household.
  void Charge(const std::string& fixture);

  // Runs one report class on the job; `flags` as the wizard hands them over.
  template <class Rapport>
  void Imprime(const std::string& codeDocument, const std::string& flags = "") {
    Rapport rapport(codeDocument, kCleRapport, "DU000001", &signets, &riche, &rtf, &canevas);
    rapport.Imprime(flags);
  }

  // Runs the class the wizard chooses for a print code in the given layout
  // (dispatch table, then the registered factory), as the preview does; the
  // older layout is chosen for the run only (the layout switch is put back);
  // the
  // classes must have been registered. Answers the class's name (empty, and
  // the test fails, when none is chosen or registered).
  std::string ImprimeParCode(const std::string& codeImpression, const std::string& flags = "",
                             Famille famille = Famille::Actuelle);

  // Renders the pages to test_output/reports/<nom>.pdf; answers the path.
  std::string EcritPdf(const std::string& nom) const;

  std::string Pages() const { return PagesEnTexte(canevas); }
  // Whether the texts drawn, joined, hold `texte` (CP1252): a paragraph
  // wrapped over lines reads whole.
  bool ContientTexteJoint(const std::string& texte) const;
  // The texts drawn, joined in drawing order (UTF-8).
  std::string TexteJoint() const;
  // The RTF as the Word export writes it, lines ended by LF.
  std::string Rtf();

  // Every case's pages pass the layout check (layout_check.h) when the
  // canvas is started again and when the test ends; a test that draws a
  // fault on purpose turns it off.
  bool verifieMiseEnPage = true;

  ReportCanvas canevas;
  // The rich-text block the wizard's form lends for justified law texts.
  RichTextBlock riche;
  Trtf_parseur rtf;
  std::vector<std::string> signets;
  TraceEnregistree trace;

 private:
  void VerifieCanevas();

  TraceRapport traceRapport_;
  std::string titre_;
};

}  // namespace velmora::testing
