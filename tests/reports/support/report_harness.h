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

namespace velmora::testing {

inline constexpr const char* kCleRapport = "20240307140509";

// Loads a fixture into the current database; false and the reason otherwise.
bool ChargeFixtureRapport(const std::string& texte, std::string* erreur);

// One line per text drawn, in drawing order:
// "<page> <x> <y> <face> <points>[ B][ I][ U][ #rrggbb] | <text>", x and y in
// mm to 0.1, the text in UTF-8; a line "== page n" before each page.
std::string PagesEnTexte(const ReportCanvas& canevas);

// Compares `obtenu` with the golden file (a path under tests/), or rewrites
// the golden when asked to.
void CompareAvecGolden(const std::string& golden, const std::string& obtenu);

// The fixture of a report test: a fresh database, the test clock, the open
// dossier DU0000011.
class ReportHarness : public BaseHFTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Loads the fixture (fails the test on a bad one) and opens the household.
  void Charge(const std::string& fixture);

  // Runs one report class on the job; `flags` as the wizard hands them over.
  template <class Rapport>
  void Imprime(const std::string& codeDocument, const std::string& flags = "") {
    Rapport rapport(codeDocument, kCleRapport, "DU000001", &signets, nullptr, &rtf, &canevas);
    rapport.Imprime(flags);
  }

  std::string Pages() const { return PagesEnTexte(canevas); }
  // The RTF as the Word export writes it, lines ended by LF.
  std::string Rtf();

  ReportCanvas canevas;
  Trtf_parseur rtf;
  std::vector<std::string> signets;
};

}  // namespace velmora::testing
