// Text and number conversions used all over the program: reading amounts
// typed in host fields, writing numbers into fixed-width fields, keys and
// print rows, trimming, case and accent folding, splitting lists.
// Texts are Windows-1252 byte strings. Numbers are written with "." as
// decimal separator and no grouping; they are read with "," or ".".
// No routine fails: unreadable numbers read as 0, but LitReel says so.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// ---- Numbers from texts -------------------------------------------------

// Decimal real (sign, digits, one decimal point or comma, exponent) from a
// text of at most 30 characters. Grouping blanks (space, no-break space)
// are ignored, so "1 234 567,89" reads as 1234567.89. Anything else gives 0.
long double ConvertitEnReel(std::string_view texte);

// Decimal integer with an optional sign, blanks around it ignored; a decimal
// point, an inner blank or an overflow gives 0.
int ConvertitEnEntier(std::string_view texte);

// The reading of a field that must hold a number: ConvertitEnReel's, but a
// text that is no number ("5%", "abc", "9e3x", "NaN", beyond a long double)
// answers false where ConvertitEnReel reads 0. A blank text is 0, the value
// of a field left empty.
bool LitReelSaisi(std::string_view texte, long double& valeur);

// ---- Numbers to texts ---------------------------------------------------

// x in fixed point with |decimales| decimals, right-aligned in |largeur|
// characters (longer when needed). Rounds half away from zero on the
// 18-significant-digit expansion of x. largeur > 0 fills with zeros, sign
// first ("-0003.50"); largeur < 0 and x == 0 gives |largeur| blanks;
// decimales < 0 drops trailing zeros and a trailing point.
std::string FormateReel(int largeur, int decimales, double x);

// n right-aligned in largeur characters, zero-filled, sign first ("-005").
std::string FormateEntier(int n, int largeur);

// Plain fixed-point and integer forms, right-aligned with blanks.
std::string ReelEnChaine(double x, int largeur, int decimales);
std::string EntierEnChaine(int n, int largeur);

// Digits before the decimals grouped by three, the sign against them
// ("-123456.5" gives "-123 456.5"); print-row cells keep their point.
std::string SepareMilliers(std::string_view texte);

// |base| ^ (exposant / indice), negated for a negative base with an odd
// integer part of exposant. indice 0 counts as 1. A zero base gives 0 for a
// positive power and 1 otherwise.
double ElevePuissance(double base, double exposant, double indice);

// ---- Blanks and single characters ---------------------------------------

// Blanks are space and byte 255. Modes: 0 leading, 1 runs that begin with a
// space shrink to that space, 2 trailing, 3 = 0+1+2, 4 = 3 then a leading
// "(...)" group moved to the end, 5 everything up to the first ")" removed.
std::string SupprimeBlancs(std::string_view texte, int mode);
bool EstVide(std::string_view texte);
// Removes every space and every NUL.
std::string SupprimeEspaces(std::string_view texte);
// Cut to n characters, or padded on the right with spaces to n.
std::string AjusteLongueur(std::string_view texte, int n);
// n no-break spaces (byte 160).
std::string DonneEspacesInsecables(int n);

std::string SupprimeCaractere(std::string_view texte, std::string_view car);
// An empty nouveau removes every ancien.
std::string RemplaceCaractere(std::string_view texte, std::string_view ancien,
                              std::string_view nouveau);
// Within positions debut..fin (1-based), runs of car shrink to one.
std::string CompacteCaractere(std::string_view texte, std::string_view car,
                              int debut, int fin);
// Removes ( ) , . : ;
std::string SupprimePonctuation(std::string_view texte);

// ---- Case, accents and code page ----------------------------------------

// SupprimeAccents, then a-z to A-Z: the form of file names and of texts
// compared without regard to case or accents.
std::string MetEnMajuscules(std::string_view texte);
// MetEnMajuscules(a) == MetEnMajuscules(b), without making either.
bool MemesMajuscules(std::string_view a, std::string_view b);
// A-Z to a-z only.
std::string MetEnMinuscules(std::string_view texte);
// Lower-case accented vowels and c-cedilla lose their accent; upper-case
// É, È and ü stay; Ä, Å, Ç, Ö, Ü become lower-case plain letters.
std::string SupprimeAccents(std::string_view texte);
// Accented letters and currency signs of the DOS code page 437 (bytes
// 128-157 and 160-165) to their Windows-1252 bytes.
std::string ConvertitOemEnAnsi(std::string_view texte);

// ---- Splitting -----------------------------------------------------------

// Values separated by ",", into tableau[0 .. nombre-1]; stops when the text
// is used up, leaving the later elements as they were. Values are not
// trimmed. nombre is bounded by the array's size.
void DecoupeListeVirgule(std::string_view texte, std::span<std::string> tableau,
                         int nombre);
// Same with any separator, but every one of the nombre elements is written
// (empty once the text is used up).
void DecoupeListeSeparateur(std::string_view texte, std::span<std::string> tableau,
                            std::string_view separateur, int nombre);
void DecoupeListePointVirgule(std::string_view texte, std::span<std::string> tableau,
                              int nombre);

// Cuts a trimmed text into nbLignes pieces of about equal length, each cut
// moved to just after the next blank, for titles spread over lines.
std::vector<std::string> DecoupeTexte(std::string_view texte, int nbLignes);

// ---- Other ----------------------------------------------------------------

// The designation of one person or a couple: "Monsieur"/"Madame" when the
// civility codes differ, else the name shortened to longueurMax (>= 2)
// by abbreviating words to initials.
std::string CalculeDesignation(std::string_view nom, int longueurMax,
                               std::string_view civilite1,
                               std::string_view civilite2);

// True when the n bytes at a and b are equal (true for n <= 0).
bool CompareOctets(const void* a, const void* b, int n);

// The reversible scrambling of the usage log's lines; sens picks the
// direction (false scrambles, true unscrambles).
std::string BrouilleTexte(std::string_view texte, bool sens);

}  // namespace velmora
