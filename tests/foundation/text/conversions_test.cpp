/*
 * Pins down the text conversions: reading typed numbers, writing numbers in fixed fields, trimming
 * blanks, folding case and accents, splitting lists and texts, shortening names, and scrambling
 * log lines. Nearly every test is a table of inputs and exact outputs run through one function,
 * with no state carried between tests. Texts are handled as single bytes, where \xA0 is the
 * no-break space and \xFF counts as a blank in several functions.
 */
#include "foundation/text/conversions.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

namespace velmora {
namespace {

TEST(ConvertitEnReel, ReadsTypedAmounts) {
  struct Cas { const char* texte; double attendu; };
  // The text must be a number as a whole: "12abc" gives 0 and not 12, and "1.234,56" gives 0
  // because it has two separators. Literals are split after \xA0 because a hex escape takes in
  // every hex digit that follows. In the last case the 5 stands past the cut, so only zeros are
  // read.
  const Cas cas[] = {
      {"1 234,56", 1234.56},
      {"1 234 567,89", 1234567.89},           // several grouping blanks
      {"1\xA0" "234\xA0" "567,89", 1234567.89}, // no-break spaces
      {"-12.5", -12.5},
      {"  42  ", 42},
      {"+7", 7},
      {".5", 0.5},
      {"1.5e3", 1500},
      {"- 5", -5},
      {"abc", 0},
      {"", 0},
      {"12,5,3", 0},                           // two decimal separators
      {"1.234,56", 0},
      {"12abc", 0},
      {"1e", 0},
      {"inf", 0},
      {"nan", 0},
      {"000000000000000000000000000000" "5", 0},  // cut to 30 characters
  };
  for (const auto& c : cas)
    EXPECT_DOUBLE_EQ(static_cast<double>(ConvertitEnReel(c.texte)), c.attendu) << c.texte;
}

// A field that must hold a number: a text that is none is told apart from
// a 0, where ConvertitEnReel reads both as 0.
TEST(LitReelSaisi, TellsATextThatIsNoNumberFromZero) {
  struct Cas { const char* texte; bool nombre; double valeur; };
  const Cas cas[] = {
      {"3,40", true, 3.4},
      {"1 234 567,89", true, 1234567.89},
      {"0", true, 0},
      {"-0,0", true, 0},
      {"", true, 0},                 // a field left empty
      {"   ", true, 0},
      {"2e3", true, 2000},
      {"5%", false, 0},
      {"abc", false, 0},
      {"9e3x", false, 0},
      {"NaN", false, 0},
      {"inf", false, 0},
      {"1e5000", false, 0},          // beyond any number the program holds
      {"12,5,3", false, 0},
      {"000000000000000000000000000000" "5", false, 0},  // what the cut reads is not what was typed
  };
  for (const auto& c : cas) {
    // Starting from -1 shows that a refused text sets the value to 0 as well as answering false.
    long double v = -1;
    EXPECT_EQ(LitReelSaisi(c.texte, v), c.nombre) << c.texte;
    EXPECT_DOUBLE_EQ(static_cast<double>(v), c.valeur) << c.texte;
  }
}

TEST(ConvertitEnEntier, ReadsOnlyWholeDecimalIntegers) {
  struct Cas { const char* texte; int attendu; };
  // A number outside the range of int gives 0 and does not wrap: 2147483647 is read, 2147483648 is
  // not. A tab does not count as a blank, and a blank between sign and digits is refused, unlike
  // in ConvertitEnReel.
  const Cas cas[] = {
      {" 42 ", 42},     {"-17", -17},      {"+5", 5},
      {"12.0", 0},      {"1 2", 0},        {"abc", 0},
      {"", 0},          {"-", 0},          {"+-3", 0},
      {"2147483647", INT_MAX},             {"2147483648", 0},
      {"-2147483648", INT_MIN},
      // Blanks of code 255 count as spaces around the number, never inside.
      {"\xFF 42\xFF ", 42},   {"4\xFF" "2", 0},  {"4 \xFF 2", 0},
      {" - 3", 0},      {"   ", 0},        {"\t42", 0},
  };
  for (const auto& c : cas) EXPECT_EQ(ConvertitEnEntier(c.texte), c.attendu) << c.texte;
}

TEST(FormateReel, WritesFixedPointInTheFieldWidth) {
  struct Cas { int largeur; int decimales; double x; const char* attendu; };
  // A positive width fills with zeros and counts the sign, so -3.5 in 8 gives -0003.50. A negative
  // width fills with blanks and shows a zero as blanks only. Negative decimals drop the trailing
  // zeros after the filling: 2.5 in 6 is first 002.50 and then 002.5, one character short of the
  // width.
  const Cas cas[] = {
      {8, 2, -3.5, "-0003.50"},
      {-8, 2, 0, "        "},
      {-8, 2, 1.5, "    1.50"},
      {0, 2, 0, "0.00"},
      {0, -2, 2.5, "2.5"},
      {0, -2, 3, "3"},
      {6, -2, 2.5, "002.5"},
      {3, 0, 12345, "12345"},                  // wider than the field
      {5, 0, -5, "-0005"},
      {0, 3, 1e-4, "0.000"},
      {0, 2, -0.001, "0.00"},                  // no sign on a zero
      {0, 0, 123456789.0, "123456789"},
      {0, 2, 1e20, "100000000000000000000.00"},
      {0, 4, 1234.5678, "1234.5678"},
  };
  for (const auto& c : cas)
    EXPECT_EQ(FormateReel(c.largeur, c.decimales, c.x), c.attendu)
        << c.largeur << " " << c.decimales << " " << c.x;
}

TEST(FormateReel, RoundsHalvesAwayFromZero) {
  struct Cas { int decimales; double x; const char* attendu; };
  // A half is judged on the exact binary value. 0.125 is held exactly, so it is a true half and
  // gives 0.13, while 1.005 is held slightly below and gives 1.00. Formatting that sends halves to
  // the even digit would turn 2.5 into 2.
  const Cas cas[] = {
      {0, 0.5, "1"},   {0, -0.5, "-1"},  {0, 1.5, "2"},   {0, 2.5, "3"},
      {0, 12.5, "13"}, {0, -2.5, "-3"},  {0, 0.49, "0"},  {2, 0.125, "0.13"},
      {2, -0.125, "-0.13"},
      {2, 1.005, "1.00"},  // 1.00499999999999989... in binary
      {1, 0.95, "0.9"},    // 0.94999999999999995...
      {0, 999.5, "1000"},
  };
  for (const auto& c : cas)
    EXPECT_EQ(FormateReel(1, c.decimales, c.x), c.attendu) << c.decimales << " " << c.x;
  EXPECT_EQ(FormateReel(1, 0, 12.5), "13");
}

TEST(FormateEntier, ZeroFillsWithTheSignFirst) {
  struct Cas { int n; int largeur; const char* attendu; };
  // The sign counts in the width, so -5 in 4 gives -005. A number wider than its field is written
  // whole.
  const Cas cas[] = {
      {7, 2, "07"},   {-5, 4, "-005"}, {12345, 2, "12345"},
      {0, 2, "00"},   {42, 0, "42"},   {-5, 1, "-5"},
  };
  for (const auto& c : cas) EXPECT_EQ(FormateEntier(c.n, c.largeur), c.attendu) << c.n;
}

TEST(ReelEnChaine, RightAlignsWithBlanks) {
  EXPECT_EQ(ReelEnChaine(1.5, 6, 2), "  1.50");
  // Rounding follows the same rule as FormateReel: -2.5 without decimals goes away from zero, to
  // -3.
  EXPECT_EQ(ReelEnChaine(-2.5, 0, 0), "-3");
  EXPECT_EQ(ReelEnChaine(-1234.5, 3, 1), "-1234.5");
  EXPECT_EQ(EntierEnChaine(42, 5), "   42");
  EXPECT_EQ(EntierEnChaine(-42, 0), "-42");
}

TEST(SepareMilliers, GroupsTheDigitsWithTheSignAgainstThem) {
  struct Cas { const char* texte; const char* attendu; };
  // Groups are counted leftwards from the decimal separator, and the sign is no digit: -123456 has
  // six digits and gives -123 456, with no blank after the sign.
  const Cas cas[] = {
      {"1234567", "1 234 567"}, {"123456", "123 456"}, {"-123456", "-123 456"},
      {"999", "999"},           {"-1500", "-1 500"},   {"", ""},
      {"-100000", "-100 000"},  {"-15300", "-15 300"}, {"0", "0"},
      // a per-share price: its decimals are not a group of thousands
      {"400.00", "400.00"},     {"12345.50", "12 345.50"}, {"-1500.25", "-1 500.25"},
      {"1234,5", "1 234,5"},    {"-0.25", "-0.25"},
  };
  for (const auto& c : cas) EXPECT_EQ(SepareMilliers(c.texte), c.attendu) << c.texte;
  // Thirty digits would need nine blanks, 39 characters in all, yet the result stays at 30.
  EXPECT_EQ(SepareMilliers("123456789012345678901234567890").size(), 30u);
}

TEST(ElevePuissance, RaisesToTheRatioOfExponentAndIndex) {
  struct Cas { double base, exposant, indice, attendu; };
  // The power is exponent divided by index, so 8 with 1 and 3 is the cube root, 2. The root of -8
  // needs handling of its own, since pow gives NaN for a negative base with a fractional exponent.
  // A zero base with a zero or negative exponent gives 1, which avoids a division by zero.
  const Cas cas[] = {
      {0, 2, 1, 0},      // a zero base to a positive power is 0
      {0, 0, 1, 1},
      {0, -1, 1, 1},
      {-2, 3, 1, -8},
      {-2, 2, 1, 4},
      {8, 1, 3, 2},
      {-8, 1, 3, -2},
      {2, 10, 0, 1024},  // index 0 counts as 1
      {1.05, 12, 1, 1.7958563260221292},
  };
  for (const auto& c : cas)
    EXPECT_NEAR(ElevePuissance(c.base, c.exposant, c.indice), c.attendu, 1e-12)
        << c.base << " " << c.exposant << " " << c.indice;
}

TEST(SupprimeBlancs, EachModeTrimsItsPart) {
  struct Cas { const char* texte; int mode; const char* attendu; };
  // Mode 0 trims the left end, 2 the right end, 1 shrinks runs inside, and 3 does all of these.
  // Mode 4 moves a leading bracketed part to the end, and 5 removes it. Without a closing bracket
  // the text stays as it is, as it does for an unknown mode such as 9.
  const Cas cas[] = {
      {"  A   B ", 3, "A B"},
      {"\xFF A \xFF", 3, "A"},
      {"  A ", 0, "A "},
      {" A  ", 2, " A"},
      {"A  \xFF B", 1, "A B"},
      {"A\xFF\xFF B", 1, "A\xFF\xFF B"},  // a run that begins with 255 stays
      {"(SCI) DUPONT", 4, " DUPONT (SCI) "},
      {"  (SCI)  DUPONT ", 4, " DUPONT (SCI) "},
      {"DUPONT", 4, "DUPONT"},
      {"(SCI DUPONT", 4, "(SCI DUPONT"},
      {"(2) DUPONT", 5, " DUPONT"},
      {" DUPONT ", 5, " DUPONT "},
      {" A ", 9, " A "},
  };
  for (const auto& c : cas)
    EXPECT_EQ(SupprimeBlancs(c.texte, c.mode), c.attendu) << c.texte << " " << c.mode;
}

TEST(Blancs, EmptinessLengthAndSpaces) {
  EXPECT_TRUE(EstVide(""));
  EXPECT_TRUE(EstVide("  \xFF "));
  EXPECT_FALSE(EstVide(" a "));
  // The length is given so that the zero byte and what follows it reach the function, which drops
  // that byte along with the blanks.
  EXPECT_EQ(SupprimeEspaces(std::string("a b\0c ", 6)), "abc");
  EXPECT_EQ(AjusteLongueur("ABCDEF", 3), "ABC");
  EXPECT_EQ(AjusteLongueur("AB", 4), "AB  ");
  EXPECT_EQ(DonneEspacesInsecables(3), "\xA0\xA0\xA0");
  EXPECT_EQ(DonneEspacesInsecables(0), "");
}

TEST(Caracteres, RemoveReplaceCompact) {
  EXPECT_EQ(SupprimeCaractere("a-b-c", "-"), "abc");
  EXPECT_EQ(SupprimeCaractere("abc", ""), "abc");
  EXPECT_EQ(RemplaceCaractere("a-b-c", "-", ""), "abc");
  EXPECT_EQ(RemplaceCaractere("a-b", "-", "+"), "a+b");
  // The last two arguments limit the part that is compacted: with 1 and 3 the first pair of blanks
  // shrinks and the second stays. A limit of 99 may run past the end of the text.
  EXPECT_EQ(CompacteCaractere("a  b  c", " ", 1, 3), "a b  c");
  EXPECT_EQ(CompacteCaractere("a   b", " ", 1, 99), "a b");
  EXPECT_EQ(SupprimePonctuation("M. (X), a: b; c"), "M X a b c");
}

TEST(Casse, FoldsCaseAndAccentsAsTheKeysNeed) {
  // Only some accented letters are folded: è becomes E and ç becomes C, while É and ü pass through
  // unchanged. Keys built from this text depend on exactly that mix.
  EXPECT_EQ(MetEnMajuscules("Élève ça ü"), "ÉLEVE CA ü");
  EXPECT_EQ(MetEnMajuscules("produits"), "PRODUITS");
  EXPECT_EQ(MetEnMinuscules("ABC é É"), "abc é É");
  // Capitals such as Ä, Ö and Ç come out as small letters, whereas É, È, ü and ó are left alone.
  EXPECT_EQ(SupprimeAccents("ÄÅàáâäå Çç èéêë ìíîï Öòôö Üùúû É È ü ó"),
            "aaaaaaa cc eeee iiii oooo uuuu É È ü ó");
  EXPECT_EQ(ConvertitOemEnAnsi("\x80\x82\x9D\x9E\x9F\xA0\xA5\xA6" "A"),
            "Çé¥\x9E\x9F" "áÑ\xA6" "A");
}

TEST(DecoupeListe, CommaListStopsWhenTheTextIsUsedUp) {
  std::string t[64];
  for (auto& e : t) e = "x";
  DecoupeListeVirgule("A,,C", t, 64);
  EXPECT_EQ(t[0], "A");
  EXPECT_EQ(t[1], "");
  EXPECT_EQ(t[2], "C");
  // The comma version leaves the elements after the last one untouched, so the caller's earlier
  // values remain there.
  for (int i = 3; i < 64; ++i) EXPECT_EQ(t[i], "x") << i;
}

TEST(DecoupeListe, SeparatorListsWriteEveryElement) {
  std::string t[3] = {"x", "x", "x"};
  DecoupeListePointVirgule("A;B", t, 3);
  EXPECT_EQ(t[0], "A");
  EXPECT_EQ(t[1], "B");
  // Unlike the comma version, this one also writes the elements the text does not reach, here
  // replacing "x" with an empty string.
  EXPECT_EQ(t[2], "");

  std::string u[10];
  DecoupeListeSeparateur(" a \tb\t\tc", u, "\t", 10);
  EXPECT_EQ(u[0], " a ");
  EXPECT_EQ(u[1], "b");
  EXPECT_EQ(u[2], "");
  EXPECT_EQ(u[3], "c");
}

TEST(DecoupeListe, NeverWritesBeyondTheArray) {
  std::string t[2];
  // The count passed, 64, is larger than the array of 2, so writing has to stop at the array's
  // real size.
  DecoupeListeVirgule("a,b,c,d", t, 64);
  DecoupeListePointVirgule("a;b;c;d", t, 64);
  EXPECT_EQ(t[1], "b");
}

TEST(DecoupeTexte, CutsAfterTheNextBlank) {
  using V = std::vector<std::string>;
  EXPECT_EQ(DecoupeTexte("  court  ", 2), V{"court"});
  EXPECT_EQ(DecoupeTexte("ab", 2), V{"ab"});
  // The text has 20 characters, so the cut is sought from 10 on, inside TROIS. The next blank is
  // at index 13, and the first piece keeps it.
  EXPECT_EQ(DecoupeTexte("UN DEUX TROIS QUATRE", 2), (V{"UN DEUX TROIS ", "QUATRE"}));
  EXPECT_EQ(DecoupeTexte("UN DEUX TROIS QUATRE", 1), V{"UN DEUX TROIS QUATRE"});
  // 9 / 2 = 4.5 goes to 4, the even neighbour; 7 / 2 = 3.5 goes to 4 too.
  EXPECT_EQ(DecoupeTexte("A BCDEFGH", 2), (V{"A B", "CDEFGH"}));
  EXPECT_EQ(DecoupeTexte("A BCDEF", 2), (V{"A B", "CDEF"}));
  EXPECT_EQ(DecoupeTexte("AB CD", 3), (V{"AB ", "", "CD"}));
}

TEST(CalculeDesignation, ShortensNamesByInitials) {
  struct Cas { const char* nom; int max; const char* c1; const char* c2; const char* attendu; };
  // Two different codes give a title instead of the name: 1 then 2 is Monsieur, 2 then 1 is
  // Madame. Otherwise first names shrink to initials before the family name does. For "dupont
  // jean-marc" in 10, "DUPONT J.-M." would still take 12 characters, so the result is "D. J.-M.".
  const Cas cas[] = {
      {"DUPONT", 20, "1", "2", "Monsieur"},
      {"DUPONT", 20, "2", "1", "Madame"},
      {"DUPONT", 20, "1", "1", "DUPONT"},
      {"DUPONT-DURAND MARIE CLAIRE", 20, "2", "2", "DUPONT-D. M. C."},
      {"DELAMOTTEBEAUVILLIERS JEAN PIERRE", 20, "1", "1", "D. J. P."},
      {"dupont jean-marc", 10, "1", "1", "D. J.-M."},
      {"AB CD EF", 4, "1", "1", "AB."},
  };
  for (const auto& c : cas)
    EXPECT_EQ(CalculeDesignation(c.nom, c.max, c.c1, c.c2), c.attendu) << c.nom;
}

TEST(CompareOctets, ComparesExactlyNBytes) {
  // The texts differ only in their fourth byte, so a length of 3 finds them equal and 4 does not.
  // A length of 0 compares nothing and answers true.
  EXPECT_TRUE(CompareOctets("abcX", "abcY", 3));
  EXPECT_FALSE(CompareOctets("abcX", "abcY", 4));
  EXPECT_TRUE(CompareOctets("a", "b", 0));
}

TEST(BrouilleTexte, ScramblesReversiblyIntoPrintableBytes) {
  // The log's reader shares the counter's start: pin the first shifts.
  EXPECT_EQ(BrouilleTexte("AB", false), ">F");
  const std::string ligne = "20261213;DUPONT;Impression de l'étude;€ 1 234,56";
  const std::string brouille = BrouilleTexte(ligne, false);
  EXPECT_NE(brouille, ligne);
  // The cast matters because char may be signed, and bytes above 127 would then compare as
  // negative. Keeping every byte at 32 or more also keeps line breaks out of a scrambled line.
  for (char c : brouille) EXPECT_GE(static_cast<unsigned char>(c), 32);
  EXPECT_EQ(BrouilleTexte(brouille, true), ligne);
}

}  // namespace
}  // namespace velmora
