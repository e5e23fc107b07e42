// The reading kit of the change-of-legal-form reports: only the job's own
// rows of exactly their code (and number) count, each row is cut afresh, and
// the study's years come from the job's move date and the person's record.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/print_jobs/rows/legal_form_rows.h"
#include "foundation/text/wording.h"
#include "reports/common/legal_form_rows.h"
#include "reports/current/legal_form/legal_form_fixture.h"
#include "reports/support/report_harness.h"

namespace velmora {
namespace {

using testing::kCleRapport;

class LegalFormRows : public testing::ReportHarness {};

TEST_F(LegalFormRows, OnlyTheJobsRowOfExactlyItsCodeAndNumberCounts) {
  Charge(std::string(testing::kFoyerDupont) + R"(
rows
  IW_SIMSEL1 2 0 | deux,
  IW_SIMSEL10A 1 0 | voisin,
  IW_SIMSEL1 1 0 | un,
)");
  EcritLigneInterfa("20240101000000", "IW_SIMSEL1", 3, 0, "autre travail,");
  struct Cas {
    const char* code;
    int numero;
    bool trouvee;
    const char* cellule1;
  } cas[] = {
      {kLigneSel1, 1, true, "un"},
      {kLigneSel1, 2, true, "deux"},
      {kLigneSel1, 3, false, ""},      // another job's row
      {kLigneSel10A, 2, false, ""},    // a neighbouring code's number
      {"IW_SIMSEL", 1, false, ""},     // a code that only begins alike
  };
  for (const Cas& c : cas) {
    const LigneTransformation l = LitLigneTransformation(kCleRapport, c.code, c.numero);
    EXPECT_EQ(l.trouvee, c.trouvee) << c.code << " " << c.numero;
    EXPECT_EQ(l.Cellule(1), c.cellule1) << c.code << " " << c.numero;
  }
}

TEST_F(LegalFormRows, FirstRowOfACodeWhateverItsNumberAndBoundedWalks) {
  Charge(std::string(testing::kFoyerDupont) + R"(
rows
  IW_SIMSELEXC 1 0 | True,1,MEDECI,
  IW_SIMSEL5 3 0 | c,
  IW_SIMSEL5 1 0 | a,
  IW_SIMSEL5 2 0 | b,
  IW_SIMSEL5 5 0 | e,
  IW_SIMSEL6A 4 0 | suivant,
)");
  EXPECT_EQ(PremiereLigneTransformation(kCleRapport, kLigneSelExc).Cellule(2), "1");
  EXPECT_FALSE(PremiereLigneTransformation(kCleRapport, kLigneSel).trouvee);
  std::string lues;
  for (const LigneTransformation& l : LignesTransformation(kCleRapport, kLigneSel5, 2, 4))
    lues += l.Cellule(1);
  EXPECT_EQ(lues, "bc");
  EXPECT_EQ(LignesTransformation(kCleRapport, kLigneSel5, 0, 99).size(), 4u)
      << "the walk stops at the next code";
}

TEST_F(LegalFormRows, EachRowIsCutAfreshCellsCountedFromOne) {
  const LigneTransformation longue = LigneTransformationDeTexte("  a , b,c,d,e,", 1);
  const LigneTransformation courte = LigneTransformationDeTexte("x,", 2);
  EXPECT_EQ(longue.Cellule(1), "a ");
  EXPECT_EQ(longue.Cellule(5), "e");
  EXPECT_EQ(courte.Cellule(1), "x");
  EXPECT_EQ(courte.Cellule(2), "") << "no cell of an earlier row survives";
  EXPECT_EQ(courte.Cellule(0), "");
  EXPECT_EQ(courte.Cellule(99), "");
}

TEST(TexteOuZero, TheThreeNamesAreOneRoutine) {
  for (auto* f : {TexteOuZero, *ValeurOuZero, *ChaineOuZero}) {
    EXPECT_EQ(f(""), "0");
    EXPECT_EQ(f(" "), " ");
    EXPECT_EQ(f("1 250"), "1 250");
  }
}

// A nil amount left empty by the producer prints with the currency its
// neighbours carry: a bare "0" among "1 200 €" lines reads as a figure lost.
TEST(MontantOuZero, GivesANilAmountItsCurrency) {
  FixeDevise("euros");
  EXPECT_EQ(MontantOuZero(""), "0 \x80");
  EXPECT_EQ(MontantOuZero("1 200 \x80"), "1 200 \x80");
}

TEST(TitreAvecRenvoi, PutsTheNoteAfterItsTitleWithOneBlank) {
  EXPECT_EQ(TitreAvecRenvoi("D\xE9tail du cumul des charges "), "D\xE9tail du cumul des charges (cf. tableau précédent)");
  EXPECT_EQ(TitreAvecRenvoi("BIC - D\xE9tail"), "BIC - D\xE9tail (cf. tableau précédent)");
}

// Person 1 born in 1960, person 2 in 1970, both retiring at 62.
const char* const kFoyerAges = testing::kFoyerTransformation;

TEST_F(LegalFormRows, StudyYearsFromTheMoveDateAndThePersonsRecord) {
  struct Cas {
    const char* date;      // cell 1 of the first characteristics row
    const char* personne;  // the digit of the person row
    int annees;
  } cas[] = {
      {"01/07/2020", "1", 3},   // 1960 + 62 - 2020 + 1
      {"01/07/2025", "2", 8},   // 1970 + 62 - 2025 + 1
      {"01/07/2025", "1", 0},   // retired in 2022, before the move
      {"01/07/2025", "3", 0},   // no such person digit: no record read
      {"01/07/2025", "", 0},
      {"", "2", 0},             // no move date
      {"2025", "2", 0},
  };
  Charge(kFoyerAges);
  for (const Cas& c : cas) {
    Recommence();
    EcritLigneInterfa(kCleRapport, kLigneSel1, 1, 0, std::string(c.date) + ",1 000,");
    EXPECT_EQ(NombreAnneesEtude(kCleRapport, c.personne), c.annees) << c.date << " " << c.personne;
  }
}

TEST_F(LegalFormRows, StudyYearsWithoutThePersonsRecordAreNone) {
  Charge(std::string(testing::kFoyerDupont) + "rows\n  IW_SIMSEL1 1 0 | 01/07/2020,\n");
  EXPECT_EQ(NombreAnneesEtude(kCleRapport, "2"), 0) << "no CLIENT record of person 2";
}

TEST_F(LegalFormRows, StudyYearsLeaveTheClientBufferAsItWas) {
  Charge(std::string(kFoyerAges) + "rows\n  IW_SIMSEL1 1 0 | 01/07/2020,\n");
  HLitRecherche("CLIENT", "CODCLI", "DU0000011");
  const std::string avant = TexteItemHF("CLIENT", 6);
  EXPECT_EQ(NombreAnneesEtude(kCleRapport, "2"), 13);
  EXPECT_EQ(TexteItemHF("CLIENT", 6), avant);
}

}  // namespace
}  // namespace velmora
