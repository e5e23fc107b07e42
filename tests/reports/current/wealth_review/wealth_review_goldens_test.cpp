// The notes and the documents-to-prepare reports on small jobs, page by page
// and as RTF. Each golden was read against the fixture's rows before it was
// accepted: every note title and line of the rows is on the notes page, in
// row order, the commas put back for "#", each line break ending a line;
// the documents page holds the sixteen lines of the list under its title.
#include <gtest/gtest.h>

#include <string>

#include "reports/current/wealth_review/documents_report.h"
#include "reports/current/wealth_review/notes_report.h"
#include "reports/support/report_harness.h"

namespace velmora {
namespace {

const std::string kFoyerGoldens = testing::kFoyerDupont;

const char kGolden[] = "tests/reports/current/wealth_review/golden/";

class WealthReviewGoldens : public testing::ReportHarness {};

TEST_F(WealthReviewGoldens, Notes) {
  Charge(std::string(kFoyerGoldens) + R"(
rows
  IWTYPIMP 0 0 | IMPNOTES,1,O
  IWNUMCLI 0 0 | DU0000011,20240615
  IWNOTES 0 0 | Régime matrimonial
  IWNOTES 0 1 | Communauté réduite aux acquêts\r\n
  IWNOTES 1 0 | Résidence principale
  IWNOTES 1 1 | Maison de famille# à conserver\r\npour les enfants.\r\n
  IWNOTES 1 2 | Travaux prévus en 2025
  IWNOTES 32767 0 |
)");
  Imprime<Timp_Notes_V2>("IMPNOTES");
  testing::CompareAvecGolden(std::string(kGolden) + "notes.pages.txt", Pages());
  testing::CompareAvecGolden(std::string(kGolden) + "notes.rtf", Rtf());
}

TEST_F(WealthReviewGoldens, DocumentsToPrepare) {
  Charge(std::string(kFoyerGoldens) + R"(
rows
  IWTYPIMP 0 0 | IMPDOCU,1,O
  IWNUMCLI 0 0 | DU0000011,20240615
)");
  Imprime<TImp_DocAPreparer_V2>("IMPDOCU");
  testing::CompareAvecGolden(std::string(kGolden) + "documents.pages.txt", Pages());
  testing::CompareAvecGolden(std::string(kGolden) + "documents.rtf", Rtf());
}

}  // namespace
}  // namespace velmora
