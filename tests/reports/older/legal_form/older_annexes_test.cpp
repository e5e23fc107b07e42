// The annexes of the older layout: each older class prints its twin's
// design with its own descriptors, passed as the older layout has always
// written them, the Talmo edition's looks and its splits; and the pages of
// both annexes of one sale and one contribution study per layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/settings/edition.h"
#include "platform/text_encoding.h"
#include "reports/current/legal_form/legal_form_fixture.h"

namespace velmora {
namespace {

using testing::LigneJob;

// A yearly row of `n` cells, cell k reading "<k>.<year>" but cell 1 the
// year; the profit and the increase plain numbers.
std::string LigneDeLAnnee(int annee, int n) {
  // Cell 1 is written here, so the loop starts at 2. Each cell ends with its own comma, the last
  // one too: year 2025 with three cells gives "2025,2.2025,3.2025,".
  std::string r = std::to_string(annee) + ",";
  // Cells 10 and 11 lose the "<k>.<year>" form because the reports add them up: 41000 + 1000 is
  // the 42 000 that PagesOfBothAnnexes looks for. Changing either figure breaks that check and the
  // golden pages. The 14-cell rows carry the same two figures in the same places.
  for (int k = 2; k <= n; ++k)
    r += (k == 10 ? "41000" : k == 11 ? "1000" : std::to_string(k) + "." + std::to_string(annee)) +
         ",";
  return r;
}
// Numbers the rows from 1 while the years run from `debut`: Lignes(code, 2025, 3, 14) gives rows
// 1, 2 and 3 for 2025, 2026 and 2027. With `n` at zero the result is an empty string, so it can be
// joined to other rows freely.
std::string Lignes(const char* code, int debut, int n, int cellules) {
  std::string r;
  for (int i = 0; i < n; ++i) r += LigneJob(i + 1, LigneDeLAnnee(debut + i, cellules), code);
  return r;
}
// Both annexes' rows: `annees` years from 2025, three years of social
// charges with their totals.
std::string JobAnnexes(int annees) {
  // The rows of both annexes always go into the job, whichever annex is asked for; the chapter
  // fields choose what is printed. The SIMSEL9 rows feed the company annex. `annees` moves only
  // the two A tables, so a test can cross the Talmo split limits without changing the social
  // charges, which stay at 2025 to 2027.
  return Lignes("IW_SIMSEL8A", 2025, annees, 26) + Lignes("IW_SIMSEL8B", 2025, 3, 14) +
         LigneJob(1, "t1,t2,t3,t4,t5,t6", "IW_SIMSEL8C") + Lignes("IW_SIMSEL9A", 2025, annees, 26) +
         Lignes("IW_SIMSEL9B", 2025, 3, 14) + LigneJob(1, "t1,t2,t3,t4,t5,t6", "IW_SIMSEL9C");
}

// The chapter fields of both annexes, nothing else.
std::string DrapeauxAnnexes(const std::string& code, int individuelle, int societe) {
  // Positions count from 0 at the code, so the "1" sits at position 1 and the letters fill 2 to
  // 24. With 17 and 18 the string holds N from 2 to 16, O at 17 and 18, then N up to 24.
  std::string s = code + ",1";
  // A position of -1 never equals `i`, which starts at 2, so passing -1 leaves that annex out.
  for (int i = 2; i <= 24; ++i) s += i == individuelle || i == societe ? ",O" : ",N";
  return s;
}

// One older class with what is needed to run it: the name given to Cree, the code that opens its
// chapter string, and the positions in that string of the practice annex and the company annex.
struct ClasseAncienne {
  const char* classe;
  const char* code;
  int individuelle, societe;
};
// The tests pick entries by index, 0 and 1 for the BNC sale and contribution and 3 for the BIC
// sale, so the order must hold; a new class belongs at the end. The sale classes have their annex
// fields at 17 and 18, the contribution classes at 14 and 15.
const ClasseAncienne kAnciennes[] = {{"Timp_Sel", "IMPSELARL", 17, 18},
                                     {"Timp_Sel2", "IMPSELARL2", 14, 15},
                                     {"Timp_Bic", "IMPBIC", 14, 15},
                                     {"Timp_BicV", "IMPBICV", 17, 18}};

// The company annex's descriptors of the older layout, each as the older
// classes pass it; but the contribution studies' caption rows laid over
// their columns (the common charges 7 x 14 = 98 mm up to the first gap,
// the result 28, the cash 42), where the older layout drew 84 / 28 / 56
// and so put the non-deductible CSG under the result's caption; and the
// sale studies' over theirs (the common charges 6 x 14 = 84 mm, the result
// 42, the cash 70), the BNC sale's non-deductible CSG among the common
// charges as its operating total holds it, its rows shaded over those
// columns.
const char* const kDescripteursAnciens[] = {
    "(T)(G90)(AG8), (T)(G90)(AG8), (T)(G90)(AG8), (T)(G90)(AG8),(T)(G100)(AG8),"
    "(T)(G90)(AG8), (T)(G90)(AG8), (T)(G90)(AG8),(T)(G90)(AG8), (T)(G90)(AG8),"
    " (T)(G100)(AG8),(T)(G90)(AG8),(T)(G90)(AG8), (T)(G100)(AG8),(T)(G90)(AG8),"
    " (T)(G90)(AG8)",
    "(T)(K)(R9C#BLANC#), (T)(K)(R9C#BLANC#), (T)(K)(R9C#BLANC#), (T)(K)(R9C#BLANC#),"
    "(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#), (T)(K)(R9C#BLANC#), (T)(K)(R9C#BLANC#),"
    "(T)(K)(R9C#BLANC#), (T)(K)(R9C#BLANC#), (T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),"
    "(T)(K)(R9C#BLANC#), (T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#), (T)(K)(R9C#BLANC#)",
    "/14,14,14,16,1,14,16,14,14,14,1,14,14,1,14,14/c,c,c,c,c,c,c,c,c,c,c,c,c,"
    "c,c,c",
    "(T)(G90)(AG9),(T)(G70)(AG9),(T)(G100)(AG7),(T)(G70)(AG9),(T)(G100)(AG7),"
    "(T)(G70)(AG9)/59,72,1,28,1,28/c,c,c,c,c,c",
    "(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),"
    "(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#)/59,72,1,28,1,28/c,c,c,c,c,c",
    "(L)(G94)(T8),(L)(G94)(T8), (L)(G94)(T8), (L)(G94)(T8),(L)(G100)(T8),(L)(G94)(T8),"
    " (L)(G94)(T8), (L)(G94)(T8), (L)(G94)(T8),(L)(G94)(T8), (L)(G100)(T8),(L)(G94)(T8),"
    " (L)(G94)(T8),(L)(G100)(T8), (L)(G94)(T8), (L)(G94)(T8)",
    "(L)(G90)(T8),(L)(G90)(T8), (L)(G90)(T8),(L)(G90)(T8),(L)(G100)(T8),(L)(G90)(T8),"
    " (L)(G90)(T8), (L)(G90)(T8),(L)(G90)(T8),(L)(G90)(T8), (L)(G100)(T8),(L)(G90)(T8),"
    "(L)(G90)(T8),(L)(G100)(T8),(L)(G90)(T8),  (L)(G90)(T8)",
    "(L)(B0)(R9),(L)(B0)(R9),(L)(B0)(R9),(L)(B0)(R9),(L)(B0)(R9),(L)(B0)(R9),"
    "(L)(B0)(R9),(L)(B0)(R9),(L)(B0)(R9),(L)(B0)(R9),(L)(B0)(R9),(L)(B0)(R9),"
    "(L)(B0)(R9),(L)(B0)(R9),(L)(B0)(R9),(L)(B0)(R9)",
    "(T)(G90)(AG8), (T)(G90)(AG8),(T)(G90)(AG8),(T)(G90)(AG8),(T)(G100)(AG8),"
    "(T)(G90)(AG8),(T)(G90)(AG8), (T)(G90)(AG8),(T)(G90)(AG8), (T)(G90)(AG8),"
    "(T)(G100)(AG8),(T)(G90)(AG8),(T)(G100)(AG8),(T)(G90)(AG8), (T)(G90)(AG8)",
    "(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),"
    "(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),"
    "(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),"
    "(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#)",
    "(T)(G90)(AG8),(T)(G90)(AG8),(T)(G90)(AG8),(T)(G90)(AG8),(T)(G100)(AG8),"
    "(T)(G90)(AG8),(T)(G90)(AG8), (T)(G90)(AG8),(T)(G90)(AG8), (T)(G90)(AG8),"
    "(T)(G100)(AG8),(T)(G90)(AG8),(T)(G100)(AG8),(T)(G90)(AG8), (T)(G90)(AG8)",
    "/14,14,16,15,1,14,16,14,14,14,1,14,1,14,14/c,c,c,c,c,c,c,c,c,c,c,c,c,c,"
    "c",
    "(T)(G90)(AG9),(T)(G70)(AG9),(T)(G100)(AG7),(T)(G70)(AG9),(T)(G100)(AG7),"
    "(T)(G70)(AG9)/60,72,1,14,1,28/c,c,c,c,c,c",
    "(T)(K)(RG9C#BLANC#),(T)(K)(RG9C#BLANC#),(T)(K)(RG9C#BLANC#),(T)(K)(RG9C#BLANC#),"
    "(T)(K)(RG9C#BLANC#),(T)(K)(RG9C#BLANC#)/60,72,1,14,1,28/c,c,c,c,c,c",
    "(L)(G94)(T8), (L)(G94)(T8), (L)(G94)(T8),(L)(G94)(T8), (L)(G100)(T8), (L)(G94)(T8),"
    " (L)(G94)(T8), (L)(G94)(T8),(L)(G94)(T8),  (L)(G94)(T8), (L)(G100)(T8),"
    "(L)(G94)(T8),(L)(G100)(T8), (L)(G94)(T8), (L)(G94)(T8)",
    "(L)(G90)(T8), (L)(G90)(T8), (L)(G90)(T8),(L)(G90)(T8),(L)(G100)(T8),(L)(G90)(T8),"
    " (L)(G90)(T8),  (L)(G90)(T8),(L)(G90)(T8),(L)(G90)(T8), (L)(G100)(T8), (L)(G90)(T8),"
    "(L)(G100)(T8),(L)(G90)(T8),  (L)(G90)(T8)",
    "(L)(G94)(T8),(L)(G94)(T8), (L)(G94)(T8), (L)(G94)(T8),(L)(G100)(T8),(L)(G94)(T8),"
    " (L)(G94)(T8), (L)(G94)(T8),(L)(G94)(T8), (L)(G94)(T8), (L)(G100)(T8),(L)(G94)(T8),"
    "(L)(G100)(T8),(L)(G94)(T8), (L)(G94)(T8)",
    "(L)(G90)(T8),(L)(G90)(T8), (L)(G90)(T8), (L)(G90)(T8),(L)(G100)(T8),(L)(G90)(T8),"
    " (L)(G90)(T8), (L)(G90)(T8),(L)(G90)(T8), (L)(G90)(T8), (L)(G100)(T8),(L)(G90)(T8),"
    "(L)(G100)(T8),(L)(G90)(T8), (L)(G90)(T8)",
    "(L)(B)(R9),(L)(B)(R9),(L)(B)(R9),(L)(B)(R9),(L)(B)(R9),(L)(B)(R9),(L)(B)(R9),"
    "(L)(B)(R9),(L)(B)(R9),(L)(B)(R9),(L)(B)(R9),(L)(B)(R9),(L)(B)(R9),(L)(B)(R9),"
    "(L)(B)(R9)",
    "(T)(G90)(AG8),(T)(G70)(AG9),(T)(G100)(AG7),(T)(G70)(AG9),(T)(G100)(AG7),"
    "(T)(G70)(AG9)/14,84,1,42,1,70/c",
    "(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),"
    "(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#)/14,84,1,42,1,70/c",
    "(T)(G90)(AG7),(T)(G100)(AG9),(T)(G90)(AG7),(T)(G100)(AG9),)(T)(G90)(AG7/98,"
    "1,42,1,70/c",
    "(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),"
    ")(T)(K)(R9C#BLANC#)/98,1,42,1,70/c",
    "(T)(G90)(AG8), (T)(G90)(AG8),(T)(G90)(AG8), (T)(G90)(AG8),(T)(G90)(AG8),"
    " (T)(G90)(AG8),(T)(G100)(AG8),(T)(G90)(AG8),(T)(G90)(AG8),(T)(G90)(AG8),"
    "(T)(G100)(AG8),(T)(G90)(AG8),(T)(G90)(AG8)",
    "(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),"
    "(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),"
    "(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),"
    "(T)(K)(R9C#BLANC#)",
    "/14,14,14,14,14,14,14,1,14,14,14,1,14,14,14,14,14/c,c,c,c,c,c,c,c,c,c,c,"
    "c,c,c,c,c,c",
    "(L)(G94)(T8), (L)(G94)(T8),(L)(G94)(T8), (L)(G94)(T8),(L)(G94)(T8), (L)(G94)(T8),"
    "(L)(G100)(T8),(L)(G94)(T8),(L)(G94)(T8),(L)(G94)(T8),(L)(G100)(T8),(L)(G94)(T8),"
    "(L)(G94)(T8)",
    "(L)(G90)(T8), (L)(G90)(T8),(L)(G90)(T8), (L)(G90)(T8),(L)(G90)(T8), (L)(G90)(T8),"
    "(L)(G100)(T8),(L)(G90)(T8),(L)(G90)(T8),(L)(G90)(T8),(L)(G100)(T8),(L)(G90)(T8),"
    "(L)(G90)(T8)",
    "(L)(B0)(R9), (L)(B0)(R9), (L)(B0)(R9), (L)(B0)(R9), (L)(B0)(R9), (L)(B0)(R9),"
    " (L)(B0)(R9), (L)(B0)(R9), (L)(B0)(R9), (L)(B0)(R9), (L)(B0)(R9), (L)(B0)(R9),"
    " (L)(B0)(R9)",
    "(T)(G90)(AG8),(T)(G70)(AG9),(T)(G100)(AG7),(T)(G70)(AG9),(T)(G100)(AG7),"
    "(T)(G70)(AG9)/14,98,1,28,1,42/c,c,c,c",
    "(T)(K)(RG9C#BLANC#),(T)(K)(RG9C#BLANC#),(T)(K)(RG9C#BLANC#),(T)(K)(RG9C#BLANC#)(T)(K)(RG9C#BLANC#),"
    "(T)(K)(RG9C#BLANC#)/14,98,1,28,1,42/c,c,c,c",
    "(T)(K)(RG9C#BLANC#),(T)(K)(RG9C#BLANC#),(T)(K)(RG9C#BLANC#),(T)(K)(RG9C#BLANC#),"
    "(T)(K)(RG9C#BLANC#),(T)(K)(RG9C#BLANC#)/14,98,1,28,1,42/c,c,c,c",
    "(T)(G90)(AG7),(T)(G100)(AG9),(T)(G90)(AG7),(T)(G100)(AG9),(T)(G90)(AG7)/112,"
    "1,28,1,42/c,c,c,c,c",
    "(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#)(T)(K)(R9C#BLANC#)/112,"
    "1,28,1,42/c,c,c,c,c",
    "(T)(G90)(AG8), (T)(G90)(AG8),(T)(G90)(AG8), (T)(G90)(AG8),(T)(G90)(AG8),"
    " (T)(G90)(AG8),(T)(G90)(AG8), (T)(G100)(AG8),(T)(G90)(AG8), (T)(G90)(AG8),"
    "(T)(G100)(AG8),(T)(G90)(AG8),(T)(G90)(AG8), (T)(G90)(AG8)",
    "(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),"
    "(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),"
    "(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),"
    "(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#)",
    "(T)(G90)(AG8), (T)(G90)(AG8),(T)(G90)(AG8), (T)(G90)(AG8),(T)(G90)(AG8),"
    " (T)(G90)(AG8),(T)(G90)(AG8), (T)(G100)(AG8),(T)(G90)(AG8),(T)(G90)(AG8),"
    "(T)(G100)(AG8),(T)(G90)(AG8),(T)(G90)(AG8), (T)(G90)(AG8)",
    "/14,14,14,14,14,14,14,14,1,14,14,1,14,14,14/c,c,c,c,c,c,c,c,c,c,c,c,c,c,"
    "c",
    "/14,14,14,14,14,14,14,14, 1,14,14, 1,14,14,14/c,c,c,c,c,c,c,c,c,c,c,c,c,"
    "c,c",
    "(L)(G94)(T8),(L)(G94)(T8),(L)(G94)(T8), (L)(G94)(T8),(L)(G94)(T8),(L)(G94)(T8),"
    "(L)(G94)(T8), (L)(G100)(T8),(L)(G94)(T8),(L)(G94)(T8),(L)(G100)(T8),(L)(G94)(T8),"
    "(L)(G94)(T8),(L)(G94)(T8)",
    "(L)(G90)(T8),(L)(G90)(T8),(L)(G90)(T8), (L)(G90)(T8),(L)(G90)(T8),(L)(G90)(T8),"
    "(L)(G90)(T8), (L)(G100)(T8),(L)(G90)(T8),(L)(G90)(T8),(L)(G100)(T8),(L)(G90)(T8),"
    "(L)(G90)(T8),(L)(G90)(T8)",
    "(L)(B)(R9),(L)(B)(R9),(L)(B)(R9),(L)(B)(R9),(L)(B)(R9),(L)(B)(R9),(L)(B)(R9),"
    "(L)(B)(R9),(L)(B)(R9),(L)(B)(R9),(L)(B)(R9),(L)(B)(R9),(L)(B)(R9),(L)(B)(R9)",
    "(T)(G90)(AG9),(T)(G70)(AG9),(T)(G100)(AG9),(T)(G70)(AG9),(T)(G100)(AG9),"
    "(T)(G70)(AG9),(T)(G100)(AG9),(T)(G70)(AG9),(T)(G100)(AG9),(T)(G90)(AG9)",
    "(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),"
    "(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),"
    "(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#)",
    "(T)(K)(RG9C#BLANC#),(T)(K)(RG9C#BLANC#),(T)(K)(RG9C#BLANC#),(T)(K)(RG9C#BLANC#),"
    "(T)(K)(RG9C#BLANC#),(T)(K)(RG9C#BLANC#),(T)(K)(RG9C#BLANC#),(T)(K)(RG9C#BLANC#),"
    "(T)(K)(RG9C#BLANC#),(T)(K)(RG9C#BLANC#)",
    "/34,64,1,16,1,16,1,16,1,16/c,c,c,c,c,c,c,c,c,c",
    "(T)(G90)(AG8), (T)(G100)(AG8),(T)(G90)(AG8),(T)(G100)(AG8),(T)(G90)(AG8),"
    " (T)(G90)(AG8), (T)(G90)(AG8),(T)(G90)(AG8),(T)(G100)(AG8),(T)(G90)(AG8),"
    "(T)(G100)(AG8),(T)(G90)(AG8),(T)(G100)(AG8), (T)(G90)(AG8), (T)(G100)(AG8),"
    " (T)(G90)(AG8)",
    "(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),"
    "(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),"
    "(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),"
    "(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#)",
    "(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#)(T)(K)(R9C#BLANC#),"
    "(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),"
    "(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),"
    "(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#)",
    "/16,1,16,1,16,16,16,16,1,16,1,16,1,16,1,16/c,c,c,c,c,c,c,c,c,c,c,c,c,c,"
    "c,c",
    "(L)(G94)(T8), (L)(G100)(T8),(L)(G94)(T8),(L)(G100)(T8),(L)(G94)(T8), (L)(G94)(T8),"
    " (L)(G94)(T8),(L)(G94)(T8),(L)(G100)(T8),(L)(G94)(T8), (L)(G100)(T8), (L)(G94)(T8),"
    "(L)(G100)(T8),(L)(G94)(T8), (L)(G100)(T8), (L)(G94)(T8)",
    "(L)(G90)(T8), (L)(G100)(T8),(L)(G90)(T8),(L)(G100)(T8),(L)(G90)(T8), (L)(G90)(T8),"
    " (L)(G90)(T8),(L)(G90)(T8),(L)(G100)(T8),(L)(G90)(T8), (L)(G100)(T8), (L)(G90)(T8),"
    "(L)(G100)(T8),(L)(G90)(T8), (L)(G100)(T8), (L)(G90)(T8)",
    "(L)(B0)(R9), (L)(B0)(R9), (L)(B0)(R9), (L)(B0)(R9), (L)(B0)(R9), (L)(B0)(R9),"
    " (L)(B0)(R9), (L)(B0)(R9), (L)(B0)(R9), (L)(B0)(R9), (L)(B0)(R9), (L)(B0)(R9),"
    " (L)(B0)(R9), (L)(B0)(R9), (L)(B0)(R9), (L)(B0)(R9)",
    "(L)(B)(R9),(L)(B)(R9),(L)(B)(R9),(L)(B)(R9),(L)(B)(R9),(L)(B)(R9),(L)(B)(R9),"
    "(L)(B)(R9),(L)(B)(R9),(L)(B)(R9),(L)(B)(R9),(L)(B)(R9),(L)(B)(R9),(L)(B)(R9),"
    "(L)(B)(R9),(L)(B)(R9)",
};

// Each test sets CodeEdition if it needs one, prints through Annexes, then reads what was drawn
// from `trace` or the page text. The tests that count rows rely on `trace` holding a single run.
class OlderAnnexes : public testing::LegalFormHarness {
 protected:
  // GoogleTest calls this even when a fatal assertion has cut the test short, so the edition is
  // put back in that case too.
  void TearDown() override {
    // PagesOfBothAnnexes never sets an edition and compares with golden pages, so a "TALMO" left
    // behind by an earlier test would change what it prints.
    CodeEdition = "";
    testing::LegalFormHarness::TearDown();
  }
  // Prints only the annexes whose position is given; -1 drops one. The edition has to be set
  // before the call. The function returns void because ASSERT_NE needs that, and a failure there
  // ends this helper only: the calling test carries on to its own checks.
  void Annexes(const char* classe, const char* code, int individuelle, int societe,
               const std::string& lignes) {
    Job(lignes);
    auto r = Cree(classe, code);
    ASSERT_NE(r, nullptr) << classe;
    // The same code serves twice, to create the report above and as the first field of the chapter
    // string, so the two cannot drift apart.
    r->Imprime(DrapeauxAnnexes(code, individuelle, societe));
  }
};

// Every descriptor is drawn by one of the four classes in one of the two
// editions, blanks and stray characters as they stand.
TEST_F(OlderAnnexes, CompanyDescriptorsPassedByteForByte) {
  // Gathers the descriptors of eight runs, four classes in two editions. A match therefore shows
  // that one of them drew the descriptor, not which one.
  std::vector<std::string> vus;
  for (const char* edition : {"", "TALMO"})
    for (const ClasseAncienne& c : kAnciennes) {
      CodeEdition = edition;
      // The -1 keeps the practice annex out, so that its descriptors cannot satisfy a company
      // entry. Twenty years lie beyond both Talmo limits of 18 and 17 rows, so the tables are also
      // seen split.
      Annexes(c.classe, c.code, -1, c.societe, JobAnnexes(20));
      for (const auto& l : trace.rangees) vus.push_back(l.descripteur);
    }
  // The check runs from the list to the output: an entry that is not drawn fails, whereas a drawn
  // descriptor absent from the list goes unnoticed.
  for (const char* d : kDescripteursAnciens) {
    // An entry may be a whole descriptor, the groups without their widths, or the widths alone,
    // and each form has its own comparison. For groups the next character must be "/": the entry
    // of fourteen "(L)(B)(R9)" also begins the one of sixteen, but there a comma follows, so the
    // longer row does not count for the shorter.
    const bool trouve = std::any_of(vus.begin(), vus.end(), [&](const std::string& v) {
      // rfind from position 0 tests only the start of the string. The last form applies to entries
      // opening with "/", compared with the end of the descriptor; the size test comes first
      // because the subtraction is unsigned and would wrap on a shorter one.
      return v == d || v.rfind(std::string(d) + "/", 0) == 0 ||
             (d[0] == '/' && v.size() > std::strlen(d) &&
              v.compare(v.size() - std::strlen(d), std::string::npos, d) == 0);
    });
    EXPECT_TRUE(trouve) << d;
  }
}

// `g` written `n` times, a comma between two copies.
std::string Fois(const std::string& g, int n) {
  std::string r;
  // The comma goes before every copy but the first, so nothing trails and a width part starting
  // with "/" can be appended directly. Zero copies give an empty string.
  for (int i = 0; i < n; ++i) r += (i ? "," : "") + g;
  return r;
}

// The practice annex of the two BNC classes in the Talmo edition, each
// descriptor as the older layout writes it: the framed cells, table 2's
// wider Talmo columns (sale) or its own 151 mm (contribution), the band
// rows closing each table.
TEST_F(OlderAnnexes, PracticeAnnexTalmoDescriptorsOfTheBncClasses) {
  const std::string k = "(T)(K)(R9C#BLANC#)";
  const std::string kg = "(T)(K)(RG9C#BLANC#)";
  // The twelve columns add up to 150, the width of the table's title and closing bands. The
  // captions lie over them: 13 + 13 = 26, then 16 + 13 + 12 + 15 + 12 = 68, the gap of 1, and 13 +
  // 16 + 13 + 13 = 55.
  const std::string w1 = "/13,13,16,13,12,15,12,1,13,16,13,13/c,c,c,c,c,c,c,c,c,c,c,c,c";
  // Only the fifth column differs from the sale, 14 for 12, which brings the total to 152 and the
  // second caption from 68 to 70.
  const std::string w1Apport = "/13,13,16,13,14,15,12,1,13,16,13,13/c,c,c,c,c,c,c,c,c,c,c,c,c";
  // The captions follow these columns: 12, then 16 + 13 + 12 + 16 + 12 = 69, a gap, 12 + 16 = 28,
  // a gap, and 12 + 12 + 12 + 16 = 52. The row above the headings joins the first two, 12 + 69 =
  // 81.
  const std::string w2Talmo = "/12,16,13,12,16,12,1,12,16,1,12,12,12,16/c,c,c,c,c,c,c,c,c,c,c,c,c,c";
  const std::string w2Apport = "/12,13,13,12,13,12,1,12,13,1,12,12,12,13/c,c,c,c,c,c,c,c,c,c,c,c,c,c";
  const std::string w3 = "/16,1,16,1,16,16,16,16,1,16,1,16,1,16,1,16/c,c,c,c,c,c,c,c,c,c,c,c,c,c,c,c";
  // Lies over the columns of `w3`, both 166 wide: 34 covers the first two columns with their gaps
  // (16 + 1 + 16 + 1) and 64 the next four columns of 16.
  const std::string retraite = "/34,64,1,16,1,16,1,16,1,16/c,c,c,c,c,c,c,c,c,c";
  // Table 2's year rows: fifteen groups for fourteen columns, the last two
  // run together.
  const std::string cumul = Fois("(L)(B0)(R9)", 14) + ",(L)(B0)(R9)(L)(B0)(R9)";
  // Listed table by table, each from its title to its closing band. Entries 4 and 10 are the year
  // rows of tables 1 and 2 and are read by index below, so a line added ahead of them shifts those
  // counts onto other rows.
  const std::vector<std::string> vente = {
      "THG/150/c",
      Fois(k, 4) + "/26,68,1,55/c,c,c,c",
      Fois(k, 3) + "/94,1,55/c,c,c",
      Fois(k, 12) + w1,
      Fois("(L)(B0)(R9)", 7) + ",(L)(K)(RG9C#BLANC#)," + Fois("(L)(B0)(R9)", 4) + w1,
      "EFHC/150/c",
      "THG/147/c",
      Fois(k, 6) + "/12,69,1,28,1,52/c,c,c,c,c,c",
      Fois(k, 4) + ",(T)(K)(R9)/81,1,28,1,52/c,c,c,c,c",
      Fois(k, 15) + w2Talmo,
      cumul + w2Talmo,
      "EFHC/147/c",
      Fois(k, 10) + retraite,
      "(T)(K)(R9C#BLANC#), (T)(K)(R9C#BLANC#), (T)(K)(R9C#BLANC#), (T)(K)(R9C#BLANC#),"
      "(T)(K)(R9C#BLANC#), (T)(K)(R9C#BLANC#), (T)(K)(R9C#BLANC#), (T)(K)(R9C#BLANC#),"
      "(T)(K)(R9C#BLANC#), (T)(K)(R9C#BLANC#), (T)(K)(R9C#BLANC#), (T)(K)(R9C#BLANC#),"
      "(T)(K)(R9C#BLANC#), (T)(K)(R9C#BLANC#), (T)(K)(R9C#BLANC#), (T)(K)(R9C#BLANC#)" + w3,
      "(L)(B0)(R9), (L)(B0)(R9),(L)(B0)(R9),(L)(B0)(R9),(L)(B0)(R9), (L)(B0)(R9), (L)(B0)(R9),"
      "(L)(B0)(R9),(L)(B0)(R9),(L)(B0)(R9), (L)(B0)(R9), (L)(B0)(R9),(L)(B0)(R9),(L)(B0)(R9), "
      "(L)(B0)(R9), (L)(B0)(R9)" + w3,
      "EFHC/166/c"};
  // Keeps the year rows at 4 and 10 like the sale list. Its upper caption rows use the RG9C groups
  // where the sale has R9C, and its year rows in tables 1 and 3 use (B) where the sale has (B0).
  const std::vector<std::string> apport = {
      "THG/152/c",
      Fois(kg, 4) + "/26,70,1,55/c,c,c,c",
      Fois(k, 3) + "/96,1,55/c,c,c",
      Fois(k, 12) + w1Apport,
      Fois("(L)(B)(R9)", 12) + w1Apport,
      "EFHC/152/c",
      "THG/151/c",
      Fois(kg, 6) + "/12,62,1,24,1,50/c,c,c,c,c,c",
      Fois(k, 5) + "/75,1,24,1,50/c,c,c,c,c",
      Fois(k, 15) + w2Apport,
      cumul + w2Apport,
      "EFHC/151/c",
      Fois(kg, 10) + retraite,
      Fois(k, 16) + w3,
      Fois("(L)(B)(R9)", 16) + w3,
      "FMG" + w3,
      "EFHC/166/c"};
  // Holds references, not copies, so the class table and the two lists must outlive the loop.
  struct Cas {
    const ClasseAncienne& classe;
    const std::vector<std::string>& attendus;
  } cas[] = {{kAnciennes[0], vente}, {kAnciennes[1], apport}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.classe.classe);
    CodeEdition = "TALMO";
    // Three years are passed because the counts below expect three year rows; -1 leaves the
    // company annex out of them.
    Annexes(c.classe.classe, c.classe.code, c.classe.individuelle, -1, JobAnnexes(3));
    const std::vector<std::string> d = Descripteurs();
    for (const std::string& a : c.attendus)
      EXPECT_NE(std::find(d.begin(), d.end(), a), d.end()) << a;
    // Three year rows in table 1 and in table 2, all alike.
    EXPECT_EQ(std::count(d.begin(), d.end(), c.attendus[4]), 3);
    // The comparison is exact, so a year row that differs by a single blank lowers the count.
    EXPECT_EQ(std::count(d.begin(), d.end(), c.attendus[10]), 3);
    // Nothing shaded is left in the framed edition.
    EXPECT_TRUE(std::none_of(d.begin(), d.end(), [](const std::string& x) {
      // "(G9" catches the G90 and G94 groups and "(G7" the G70 ones. A G100 group matches neither
      // and would not fail this check.
      return x.find("(G9") != std::string::npos || x.find("(G7") != std::string::npos;
    }));
  }
}

// In the Talmo edition the BNC studies split the charges table after the
// 18th (sale) or 17th (contribution) row; the other editions and classes
// never.
TEST_F(OlderAnnexes, TalmoSplitsTheChargesTableOnce) {
  // `entetes` is the expected number of heading rows: one for an unbroken table, two once it is
  // split and the headings are drawn again. The BNC cases come in pairs on either side of the
  // limit, 19 and 18 years for the sale, 18 and 17 for the contribution. The last two go to 30
  // years, well past both limits, to show that no split happens.
  struct Cas {
    const ClasseAncienne& classe;
    const char* edition;
    int annees;
    int entetes;
  } cas[] = {
      {kAnciennes[0], "TALMO", 19, 2}, {kAnciennes[0], "TALMO", 18, 1},
      {kAnciennes[1], "TALMO", 18, 2}, {kAnciennes[1], "TALMO", 17, 1},
      {kAnciennes[0], "", 30, 1},      {kAnciennes[3], "TALMO", 30, 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.classe.classe) + c.edition + std::to_string(c.annees));
    CodeEdition = c.edition;
    Annexes(c.classe.classe, c.classe.code, -1, c.classe.societe, JobAnnexes(c.annees));
    int entetes = 0;
    // The size test must come first, since a row with fewer than two cells has no second cell to
    // read.
    for (const auto& l : trace.rangees)
      if (l.cellules.size() > 1 && l.cellules[1] == "Charges communes") ++entetes;
    EXPECT_EQ(entetes, c.entetes);
  }
}

// The Talmo sale study's social charges go to the next page once a year
// row would reach 160 mm, the rest of the table following there.
TEST_F(OlderAnnexes, TalmoSaleSocialChargesBreakAt160) {
  for (const char* edition : {"TALMO", ""}) {
    SCOPED_TRACE(edition);
    CodeEdition = edition;
    // Forty years of social charges overrun a page, while three profit rows keep the first table
    // short. The last year is 2025 + 39 = 2064.
    Job(Lignes("IW_SIMSEL9A", 2025, 3, 26) + Lignes("IW_SIMSEL9B", 2025, 40, 14));
    auto r = Cree("Timp_Sel", "IMPSELARL");
    ASSERT_NE(r, nullptr);
    r->Imprime(DrapeauxAnnexes("IMPSELARL", -1, 18));
    const std::string p = Pages();
    // The search begins at the title of the social charges because the first table's rows carry
    // years too and would count towards the lowest row. The title must be found before the text is
    // cut there: substr throws on npos.
    const size_t debut = p.find(Cp1252ToUtf8("Détail du calcul des charges sociales"));
    ASSERT_NE(debut, std::string::npos);
    // The lowest year row on the table's first page.
    std::istringstream lignes(p.substr(debut));
    double bas = 0;
    // The text starts in the middle of a page, so the first "== page" line met is the start of the
    // next one, and the loop stops there.
    for (std::string l; std::getline(lignes, l);) {
      if (l.rfind("== page", 0) == 0) break;
      int page = 0;
      double x = 0, y = 0;
      // A printed item opens with its page and two coordinates, and lines without all three
      // numbers are passed over. "| 20" keeps the year cells, 2025 to 2064; a cell such as
      // "2.2025" does not match. The largest `y` is the lowest row.
      if (std::sscanf(l.c_str(), "%d %lf %lf", &page, &x, &y) == 3 && l.find("| 20") != std::string::npos)
        bas = std::max(bas, y);
    }
    // A non-empty edition means Talmo, whose rows must stop near 160. The other run has to go
    // beyond 200 with the same data, which shows that the early break belongs to Talmo alone.
    if (*edition)
      EXPECT_LT(bas, 166.0);
    else
      EXPECT_GT(bas, 200.0);
    // The last year has to appear in both editions, so the rows after the break are carried over
    // and not dropped.
    EXPECT_TRUE(Contient("2064"));
  }
}

// Both annexes of a sale and a contribution study in each layout, checked
// against the rows: the taxable profit 42 000 (41 000 + 1 000), the rate
// headings of 2025 ("15 %", "25 %", the increase without a rate).
TEST_F(OlderAnnexes, PagesOfBothAnnexes) {
  // Has its own class names because the current layout's _V2 classes are not in kAnciennes. They
  // take the same codes and field positions as their older twins, and the golden path tells the
  // layouts apart.
  struct Cas {
    const char* classe;
    const char* code;
    int individuelle, societe;
    const char* golden;
  } cas[] = {
      {"Timp_Sel_V2", "IMPSELARL", 17, 18, "current/legal_form/golden/annexes_impselarl"},
      {"Timp_Bic_V2", "IMPBIC", 14, 15, "current/legal_form/golden/annexes_impbic"},
      {"Timp_BicV", "IMPBICV", 17, 18, "older/legal_form/golden/annexes_impbicv"},
      {"Timp_Sel2", "IMPSELARL2", 14, 15, "older/legal_form/golden/annexes_impselarl2"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.golden);
    // Prints both annexes in one run, without an edition. The sum is checked apart from the golden
    // file, so pages recorded anew must still show 42 000.
    Annexes(c.classe, c.code, c.individuelle, c.societe, JobAnnexes(17));
    EXPECT_TRUE(Contient("42 000"));
    testing::CompareAvecGolden(std::string("tests/reports/") + c.golden + ".pages.txt", Pages());
  }
}

}  // namespace
}  // namespace velmora
