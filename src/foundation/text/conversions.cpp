/*
 * Converts byte strings to numbers and back, and trims, folds, splits and shortens them, one byte
 * per character. Reals are read through LitDecimal, which normalises the text and checks its
 * grammar before std::from_chars sees it; they are written through VirguleFixe, which rounds on
 * decimal digits, and then padded. Case, accent and code-page changes share one table lookup,
 * Traduit, over 256-entry tables built on first use. Those tables are the only state kept between
 * calls and do not change once built, so the functions can be called in any order. Positions
 * passed to CharAt and CopyFrom count from 1, while direct indexing counts from 0.
 */
#include "foundation/text/conversions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "foundation/text/positions.h"

namespace velmora {
namespace {

constexpr char kEspace = ' ';
constexpr char kBlanc255 = '\xFF';
constexpr char kInsecable = '\xA0';

// Number texts are read from a capacity of 30 characters.
constexpr size_t kCapaciteNombre = 30;

// The no-break space (byte 160) is not a blank here, so trimming leaves it in place; LitDecimal
// drops it by a test of its own.
bool EstBlanc(char c) { return c == kEspace || c == kBlanc255; }

// Returns a view into the same bytes, valid only as long as the caller's text.
std::string_view Coupe(std::string_view s, size_t n) {
  return s.size() > n ? s.substr(0, n) : s;
}

char MajusculeAZ(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

// Right-aligns s in w characters with blanks.
std::string AligneADroite(std::string s, int w) {
  // A text already w characters or longer is returned whole: a number too wide for its field
  // widens it and loses no digit. The comparison is made on int, so a negative w simply adds
  // nothing.
  if (static_cast<int>(s.size()) < w) s.insert(0, static_cast<size_t>(w) - s.size(), kEspace);
  return s;
}

// Blanks of a right-aligned number become zeros and its minus sign goes to
// the front: "   -3.50" -> "-0003.50".
std::string RemplitDeZeros(std::string s) {
  bool negatif = false;
  for (char& c : s) {
    if (c == kEspace) {
      c = '0';
    } else if (c == '-' && !negatif) {
      negatif = true;
      c = '0';
    } else {
      break;
    }
  }
  // Position 0 held either a padding blank or the sign itself, so no digit is overwritten: "-3.50"
  // without padding becomes "03.50" in the loop and "-3.50" again here.
  if (negatif) s[0] = '-';
  return s;
}

// |x| rounded at d decimals, half away from zero on its 18 significant
// digits, written in fixed point. Sets zero when every digit is 0.
std::string VirguleFixeAbsolue(double x, int d, bool& zero) {
  // 17 decimals in scientific form make 18 significant digits, about 24 characters with point and
  // exponent; one byte is held back for the terminating NUL that the loop and atoi need.
  char buf[48];
  const auto fin = std::to_chars(buf, buf + sizeof buf - 1, std::fabs(x),
                                 std::chars_format::scientific, 17).ptr;
  *fin = '\0';
  std::string chiffres;
  chiffres.reserve(18);
  const char* p = buf;
  for (; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') chiffres += *p;
  // The value is now d.ddd times ten to this power, with the digits held in chiffres without their
  // point.
  const int exposant = *p == 'e' ? std::atoi(p + 1) : 0;

  // Keep the digits down to the d-th decimal; the next one decides.
  const int garde = exposant + 1 + d;
  std::string n;
  // When garde is negative, the value is below a tenth of the last decimal kept, so no digit can
  // round it up and n stays empty. With garde 0 the first digit alone decides: 0.05 at one decimal
  // has exponent -2, n is empty, '5' rounds up and the result is "0.1".
  if (garde >= 0) {
    // Pads with zeros so that the deciding digit at index garde exists, for large values or many
    // decimals: 1e20 at 2 decimals needs index 22, beyond the 18 digits available.
    if (static_cast<int>(chiffres.size()) <= garde)
      chiffres.append(static_cast<size_t>(garde) + 1 - chiffres.size(), '0');
    n = chiffres.substr(0, static_cast<size_t>(garde));
    if (chiffres[static_cast<size_t>(garde)] >= '5') {
      // The carry runs through trailing nines and may add a digit: 99.5 at no decimals keeps "99",
      // sees '5', turns it into "00" and puts '1' in front, giving "100".
      int i = static_cast<int>(n.size()) - 1;
      while (i >= 0 && n[static_cast<size_t>(i)] == '9') n[static_cast<size_t>(i--)] = '0';
      if (i >= 0)
        ++n[static_cast<size_t>(i)];
      else
        n.insert(n.begin(), '1');
    }
  }
  // Also true for an empty n. VirguleFixe uses it to leave out the minus sign, so -0.001 at 2
  // decimals is "0.00" and not "-0.00".
  zero = n.find_first_not_of('0') == std::string::npos;
  // Makes sure that at least one integer digit stands before the d decimals.
  if (static_cast<int>(n.size()) < d + 1) n.insert(0, static_cast<size_t>(d + 1) - n.size(), '0');
  // Drop leading zeros of the integer part but one.
  const size_t entiers = n.size() - static_cast<size_t>(d);
  size_t debut = 0;
  while (debut + 1 < entiers && n[debut] == '0') ++debut;
  std::string r = n.substr(debut, entiers - debut);
  if (d > 0) {
    r += '.';
    r.append(n, entiers, std::string::npos);
  }
  return r;
}

// The plain fixed-point form of x, sign first, not aligned.
std::string VirguleFixe(double x, int d) {
  // NaN and infinities are answered first, because to_chars writes them as letters and the digit
  // loop would find nothing to collect.
  if (std::isnan(x)) return "NAN";
  if (std::isinf(x)) return x < 0 ? "-INF" : "INF";
  bool zero = false;
  std::string r = VirguleFixeAbsolue(x, d, zero);
  if (x < 0 && !zero) r.insert(r.begin(), '-');
  return r;
}

bool EstChiffre(char c) { return c >= '0' && c <= '9'; }

// Sign, digits, at most one point, optional exponent; at least one digit.
bool EstReelDecimal(std::string_view s) {
  // This check keeps out the "inf" and "nan" spellings that from_chars accepts. "5." and ".5"
  // pass; "." and "-" have no digit and fail, as do "9e" for its empty exponent and "9e3x" for
  // what is left over.
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  size_t chiffres = 0;
  while (i < s.size() && EstChiffre(s[i])) ++i, ++chiffres;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && EstChiffre(s[i])) ++i, ++chiffres;
  }
  if (chiffres == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t exp = 0;
    while (i < s.size() && EstChiffre(s[i])) ++i, ++exp;
    if (exp == 0) return false;
  }
  return i == s.size();
}

// Table-driven folding: one pass, one allocation.
struct TableCaracteres {
  // Indexed by the byte taken as unsigned char; a plain char above 127 may be negative and would
  // index before the table.
  unsigned char t[256];
};

TableCaracteres FaitTableSansAccents() {
  TableCaracteres r{};
  // Starts as the identity, so each byte not named in the rows below passes through unchanged.
  for (int i = 0; i < 256; ++i) r.t[i] = static_cast<unsigned char>(i);
  const struct { const char* de; char vers; } lignes[] = {
      {"\xC4\xC5\xE0\xE1\xE2\xE4\xE5", 'a'},  // Ä Å à á â ä å
      {"\xC7\xE7", 'c'},                      // Ç ç
      {"\xE8\xE9\xEA\xEB", 'e'},              // è é ê ë
      {"\xEC\xED\xEE\xEF", 'i'},              // ì í î ï
      {"\xD6\xF2\xF4\xF6", 'o'},              // Ö ò ô ö
      {"\xDC\xF9\xFA\xFB", 'u'},              // Ü ù ú û
  };
  for (const auto& l : lignes)
    for (const char* p = l.de; *p; ++p)
      r.t[static_cast<unsigned char>(*p)] = static_cast<unsigned char>(l.vers);
  return r;
}

const TableCaracteres& TableSansAccents() {
  static const TableCaracteres t = FaitTableSansAccents();
  return t;
}

const TableCaracteres& TableMajuscules() {
  // Accents are folded first and the letters raised afterwards, so é goes to 'e' and then 'E', and
  // Ä goes to 'a' and then 'A'. The language guarantees that this local static is initialised
  // once, even with several threads.
  static const TableCaracteres t = [] {
    TableCaracteres r = FaitTableSansAccents();
    for (auto& c : r.t) c = static_cast<unsigned char>(MajusculeAZ(static_cast<char>(c)));
    return r;
  }();
  return t;
}

const TableCaracteres& TableOemAnsi() {
  static const TableCaracteres t = [] {
    TableCaracteres r{};
    for (int i = 0; i < 256; ++i) r.t[i] = static_cast<unsigned char>(i);
    // Code page 437, bytes 128..157 then 160..165, as Windows-1252 bytes.
    static const unsigned char de128[30] = {
        0xC7, 0xFC, 0xE9, 0xE2, 0xE4, 0xE0, 0xE5, 0xE7, 0xEA, 0xEB,
        0xE8, 0xEF, 0xEE, 0xEC, 0xC4, 0xC5, 0xC9, 0xE6, 0xC6, 0xF4,
        0xF6, 0xF2, 0xFB, 0xF9, 0xFF, 0xD6, 0xDC, 0xA2, 0xA3, 0xA5};
    static const unsigned char de160[6] = {0xE1, 0xED, 0xF3, 0xFA, 0xF1, 0xD1};
    // The two runs fill 128 to 157 and 160 to 165; bytes 158, 159 and those from 166 up keep the
    // identity set above.
    for (int i = 0; i < 30; ++i) r.t[128 + i] = de128[i];
    for (int i = 0; i < 6; ++i) r.t[160 + i] = de160[i];
    return r;
  }();
  return t;
}

// One byte in, one byte out: the length does not change, which MemesMajuscules depends on when it
// compares sizes first.
std::string Traduit(std::string_view s, const TableCaracteres& table) {
  std::string r(s);
  for (char& c : r) c = static_cast<char>(table.t[static_cast<unsigned char>(c)]);
  return r;
}

// A full stop and an apostrophe are not separators, so they count as part of the word around them.
bool EstSeparateurDeNom(char c) {
  return c == ' ' || c == '-' || c == '*' || c == ',' || c == '_';
}

// Words of a name reduced to "X." (all of them, or all but the first);
// a run of separators is written once.
std::string AbregeNom(std::string_view nom, bool garderPremierMot) {
  // "alpha - beta gamma" gives "alpha B. G." when the first word is kept and "A. B. G." otherwise:
  // of the run " - " only its first character is written.
  std::string r;
  r.reserve(nom.size());
  // Starting as if a separator had just been read drops separators at the head of the name; they
  // do not end the first word either, since no word has begun.
  bool apresSeparateur = true;
  bool dansMot = false;
  bool premierMot = true;
  for (char c : nom) {
    if (EstSeparateurDeNom(c)) {
      if (!apresSeparateur) r += c;
      if (dansMot) premierMot = false;
      dansMot = false;
      apresSeparateur = true;
      continue;
    }
    if (garderPremierMot && premierMot) {
      r += c;
    } else if (!dansMot) {
      r += MajusculeAZ(c);
      r += '.';
    }
    dansMot = true;
    apresSeparateur = false;
  }
  return r;
}

// Fixed start of the log scrambler's counter, shared with the log's reader.
constexpr int kBaseBrouillage = 3;

}  // namespace

// ---- Numbers from texts -------------------------------------------------

namespace {

// An empty field and an unreadable one both leave the value at 0; the separate results let
// LitReelSaisi accept the first and refuse the second.
enum class Lecture { Nombre, Vide, Autre };

Lecture LitDecimal(std::string_view texte, long double& v) {
  v = 0;
  std::string s;
  s.reserve(kCapaciteNombre);
  // The cut to 30 characters comes before the blanks are dropped, so grouping blanks use up
  // capacity too. "1 234 567,89" becomes "1234567.89", while "1,234.5" becomes "1.234.5" and is
  // refused for its second point.
  for (char c : Coupe(texte, kCapaciteNombre)) {
    if (c == kEspace || c == kInsecable) continue;  // grouping blanks
    s += c == ',' ? '.' : c;
  }
  // Spaces are already gone, so this takes off byte 255 at the two ends; one left between digits
  // makes the text unreadable.
  s = SupprimeBlancs(s, 3);
  if (s.empty()) return Lecture::Vide;
  if (!EstReelDecimal(s)) return Lecture::Autre;
  const char* debut = s.data();
  // from_chars does not accept a leading plus sign, although EstReelDecimal lets it through.
  if (*debut == '+') ++debut;
  const auto [fin, ec] = std::from_chars(debut, s.data() + s.size(), v);
  // A value out of the range of long double ends here, and v is set back to 0 so that callers see
  // no partial result.
  if (ec != std::errc() || fin != s.data() + s.size() || !std::isfinite(v)) {
    v = 0;
    return Lecture::Autre;
  }
  return Lecture::Nombre;
}

}  // namespace

long double ConvertitEnReel(std::string_view texte) {
  long double v = 0;
  return LitDecimal(texte, v) == Lecture::Nombre ? v : 0;
}

// Blanks after the 30th character do no harm and are let through; anything else there is refused,
// even if the first 30 characters form a number.
bool LitReelSaisi(std::string_view texte, long double& valeur) {
  // Past the capacity ConvertitEnReel cuts: what it would read is not what
  // was typed.
  if (texte.size() > kCapaciteNombre &&
      texte.find_first_not_of(" \xA0\xFF", kCapaciteNombre) != std::string_view::npos) {
    valeur = 0;
    return false;
  }
  return LitDecimal(texte, valeur) != Lecture::Autre;
}

int ConvertitEnEntier(std::string_view texte) {
  // Blanks around the number go; a blank left inside stops the reading as it
  // would once runs of blanks were made single, so nothing is copied.
  std::string_view s = Coupe(texte, kCapaciteNombre);
  while (!s.empty() && EstBlanc(s.front())) s.remove_prefix(1);
  while (!s.empty() && EstBlanc(s.back())) s.remove_suffix(1);
  const char* debut = s.data();
  const char* fin = s.data() + s.size();
  if (debut != fin && *debut == '+') {
    ++debut;
    // Without this test "+-5" would be read as -5, because from_chars accepts the minus that
    // follows the skipped plus.
    if (debut != fin && *debut == '-') return 0;
  }
  int v = 0;
  const auto [p, ec] = std::from_chars(debut, fin, v);
  // The whole text must be used up: "12.5" stops at the point and "1 234" at the blank, and both
  // give 0.
  if (ec != std::errc() || p != fin || debut == fin) return 0;
  return v;
}

// ---- Numbers to texts ---------------------------------------------------

std::string FormateReel(int largeur, int decimales, double x) {
  const int w = std::abs(largeur);
  const int d = std::abs(decimales);
  std::string r = AligneADroite(VirguleFixe(x, d), w);
  // The zero fill comes before the blanking below. Blanking tests x itself and not its rounded
  // text, so 0.001 with largeur -8 and 2 decimals stays "    0.00".
  if (largeur > 0) r = RemplitDeZeros(std::move(r));
  if (x == 0 && largeur < 0) r.assign(static_cast<size_t>(w), kEspace);
  // Trimming comes after alignment, so the result can be shorter than the width: largeur 8,
  // decimales -2 and 3.5 give "00003.50", then "00003.5". Zeros are removed only when there is a
  // separator, so a blanked field is left alone.
  if (decimales < 0) {
    size_t point = r.find('.');
    if (point == std::string::npos) point = r.find(',');
    if (point != std::string::npos) {
      while (!r.empty() && r.back() == '0') r.pop_back();
      if (!r.empty() && (r.back() == '.' || r.back() == ',')) r.pop_back();
    }
  }
  return r;
}

std::string FormateEntier(int n, int largeur) {
  if (largeur < 0) largeur = 0;
  // The sign counts in the width: -5 in 4 characters gives "-005", while -1234 in 4 keeps its
  // five.
  return RemplitDeZeros(AligneADroite(std::to_string(n), largeur));
}

std::string ReelEnChaine(double x, int largeur, int decimales) {
  // A negative decimales counts as 0 here, whereas FormateReel takes its absolute value and trims
  // zeros.
  return AligneADroite(VirguleFixe(x, decimales < 0 ? 0 : decimales), largeur);
}

std::string EntierEnChaine(int n, int largeur) {
  return AligneADroite(std::to_string(n), largeur);
}

std::string SepareMilliers(std::string_view texte) {
  const std::string_view complet = Coupe(texte, kCapaciteNombre);
  // Decimals are not thousands: only the part before the separator is grouped.
  const size_t separateur = complet.find_first_of(".,");
  const std::string_view entiers = complet.substr(0, separateur);
  // The sign (and any blank before it) stays against the first digit.
  size_t debut = 0;
  while (debut < entiers.size() && !EstChiffre(entiers[debut])) ++debut;
  const std::string_view s = entiers.substr(debut);
  std::string r(entiers.substr(0, debut));
  r.reserve(complet.size() + complet.size() / 3 + 1);
  for (size_t i = 0; i < s.size(); ++i) {
    // A blank goes in wherever a multiple of three digits remains: in "123456" that is at i = 3,
    // giving "123 456".
    if (i > 0 && (s.size() - i) % 3 == 0) r += kEspace;
    r += s[i];
  }
  if (separateur != std::string_view::npos) r += complet.substr(separateur);
  // This also removes the padding of a right-aligned number: "  1234.50" comes out as "1 234.50".
  // The added blanks can take the text past 30 characters, hence the second cut.
  r = SupprimeBlancs(r, 3);
  if (r.size() > kCapaciteNombre) r.resize(kCapaciteNombre);
  return r;
}

double ElevePuissance(double base, double exposant, double indice) {
  if (indice == 0) indice = 1;
  const long double puissance = static_cast<long double>(exposant) / indice;
  // Answered apart because raising zero to a negative power would divide by zero.
  if (base == 0) return puissance > 0 ? 0.0 : 1.0;
  long double r = std::pow(std::fabs(static_cast<long double>(base)), puissance);
  // The magnitude was computed on |base|, so a fractional power of a negative base is no NaN. The
  // sign follows exposant before the division by indice: -8 with 1 and 3 gives about -2. fmod
  // returns -1 for a negative odd exponent, hence the test against 0 and not 1.
  if (base < 0 && std::fmod(std::trunc(exposant), 2.0) != 0) r = -r;
  return static_cast<double>(r);
}

// ---- Blanks and single characters ---------------------------------------

std::string SupprimeBlancs(std::string_view texte, int mode) {
  switch (mode) {
    case 0: {
      size_t i = 0;
      while (i < texte.size() && EstBlanc(texte[i])) ++i;
      return std::string(texte.substr(i));
    }
    case 1: {
      std::string r;
      r.reserve(texte.size());
      for (size_t i = 0; i < texte.size(); ++i) {
        r += texte[i];
        // Only a space starts a shrinking run, which then swallows spaces and bytes 255 alike; a
        // byte 255 that follows no space is kept.
        if (texte[i] == kEspace)
          while (i + 1 < texte.size() && EstBlanc(texte[i + 1])) ++i;
      }
      return r;
    }
    case 2: {
      size_t n = texte.size();
      while (n > 0 && EstBlanc(texte[n - 1])) --n;
      return std::string(texte.substr(0, n));
    }
    case 3:
      // Each inner result is a temporary that lives until the whole expression ends, so the views
      // passed outwards stay valid.
      return SupprimeBlancs(SupprimeBlancs(SupprimeBlancs(texte, 0), 1), 2);
    case 4: {
      std::string r = SupprimeBlancs(texte, 3);
      const int p = FindPos(")", r);
      // Without a closing bracket there is no group to move.
      if (CharAt(r, 1) != '(' || p == 0) return r;
      return CopyFrom(r, p + 1) + kEspace + CopyFrom(r, 1, p + 1);
    }
    case 5: {
      const int p = FindPos(")", texte);
      // Without a closing bracket the text comes back whole; otherwise what follows the bracket
      // keeps its own leading blanks.
      return p == 0 ? std::string(texte) : CopyFrom(texte, p + 1);
    }
    default:
      return std::string(texte);
  }
}

// An empty text counts as blank. A text of no-break spaces does not, although LitDecimal reads it
// as an empty number.
bool EstVide(std::string_view texte) {
  for (char c : texte)
    if (!EstBlanc(c)) return false;
  return true;
}

std::string SupprimeEspaces(std::string_view texte) {
  std::string r;
  r.reserve(texte.size());
  for (char c : texte)
    if (c != kEspace && c != '\0') r += c;
  return r;
}

std::string AjusteLongueur(std::string_view texte, int n) {
  if (n < 0) n = 0;
  std::string r(Coupe(texte, static_cast<size_t>(n)));
  r.resize(static_cast<size_t>(n), kEspace);
  return r;
}

std::string DonneEspacesInsecables(int n) {
  return std::string(static_cast<size_t>(n > 0 ? n : 0), kInsecable);
}

// Only the first character of car counts, as in RemplaceCaractere; an empty car removes nothing.
std::string SupprimeCaractere(std::string_view texte, std::string_view car) {
  return RemplaceCaractere(texte, car, {});
}

std::string RemplaceCaractere(std::string_view texte, std::string_view ancien,
                              std::string_view nouveau) {
  if (ancien.empty()) return std::string(texte);
  const char a = ancien[0];
  std::string r;
  r.reserve(texte.size());
  for (char c : texte) {
    if (c != a)
      r += c;
    else if (!nouveau.empty())
      r += nouveau[0];
  }
  return r;
}

std::string CompacteCaractere(std::string_view texte, std::string_view car,
                              int debut, int fin) {
  if (car.empty()) return std::string(texte);
  const char c = car[0];
  std::string r;
  r.reserve(texte.size());
  const int n = static_cast<int>(texte.size());
  for (int i = 1; i <= n; ++i) {
    const char x = CharAt(texte, i);
    // Each character followed by its twin is dropped, so the last of a run remains. The window
    // applies to the dropped character, not to its neighbour: "a---b" with window 2..2 loses one
    // dash and gives "a--b".
    if (i >= debut && i <= fin && x == c && i < n && CharAt(texte, i + 1) == c) continue;
    r += x;
  }
  return r;
}

std::string SupprimePonctuation(std::string_view texte) {
  std::string r;
  r.reserve(texte.size());
  // strchr also finds the terminating NUL of its list, so without the second test NUL bytes would
  // be removed as punctuation.
  for (char c : texte)
    if (std::strchr("(),.:;", c) == nullptr || c == '\0') r += c;
  return r;
}

// ---- Case, accents and code page ----------------------------------------

std::string MetEnMajuscules(std::string_view texte) { return Traduit(texte, TableMajuscules()); }

bool MemesMajuscules(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  const TableCaracteres& t = TableMajuscules();
  for (size_t i = 0; i < a.size(); ++i)
    if (t.t[static_cast<unsigned char>(a[i])] != t.t[static_cast<unsigned char>(b[i])])
      return false;
  return true;
}

std::string MetEnMinuscules(std::string_view texte) {
  std::string r(texte);
  for (char& c : r)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return r;
}

std::string SupprimeAccents(std::string_view texte) { return Traduit(texte, TableSansAccents()); }

std::string ConvertitOemEnAnsi(std::string_view texte) { return Traduit(texte, TableOemAnsi()); }

// ---- Splitting -----------------------------------------------------------

void DecoupeListeVirgule(std::string_view texte, std::span<std::string> tableau,
                         int nombre) {
  // A zero or negative nombre writes nothing. texte must not view an element of tableau, because
  // writing that element would change the text while it is being split.
  const int n = std::min(nombre, static_cast<int>(tableau.size()));
  std::string_view reste = texte;
  for (int i = 0; i < n; ++i) {
    const size_t virgule = reste.find(',');
    if (virgule == std::string_view::npos) {
      tableau[static_cast<size_t>(i)] = reste;
      reste = {};
    } else {
      tableau[static_cast<size_t>(i)] = reste.substr(0, virgule);
      reste.remove_prefix(virgule + 1);
    }
    // "a,,b" fills "a", "", "b", but "a," writes only the first element, since nothing remains
    // after its comma. An empty text still sets element 0 to empty. Values beyond n are dropped.
    if (reste.empty()) return;
  }
}

void DecoupeListeSeparateur(std::string_view texte, std::span<std::string> tableau,
                            std::string_view separateur, int nombre) {
  const int n = std::min(nombre, static_cast<int>(tableau.size()));
  std::string_view reste = texte;
  for (int i = 0; i < n; ++i) {
    // An empty separator puts the whole text in the first element. Once the text is used up, find
    // keeps failing on the empty rest, so "a;b" cut at ";" into 4 gives "a", "b", "", "".
    const size_t at = separateur.empty() ? std::string_view::npos : reste.find(separateur);
    if (at == std::string_view::npos) {
      tableau[static_cast<size_t>(i)] = reste;
      reste = {};
    } else {
      tableau[static_cast<size_t>(i)] = reste.substr(0, at);
      reste.remove_prefix(at + separateur.size());
    }
  }
}

void DecoupeListePointVirgule(std::string_view texte, std::span<std::string> tableau,
                              int nombre) {
  DecoupeListeSeparateur(texte, tableau, ";", nombre);
}

std::vector<std::string> DecoupeTexte(std::string_view texte, int nbLignes) {
  // Trims every byte up to 32, control characters included, which is wider than the blanks of
  // SupprimeBlancs.
  size_t a = 0, b = texte.size();
  while (a < b && static_cast<unsigned char>(texte[a]) <= 32) ++a;
  while (b > a && static_cast<unsigned char>(texte[b - 1]) <= 32) --b;
  const std::string_view t = texte.substr(a, b - a);
  // A text this short or without a space comes back as a single piece whatever nbLignes says;
  // otherwise the result has exactly nbLignes entries, some possibly empty.
  if (t.size() < 3 || t.find(kEspace) == std::string_view::npos || nbLignes < 1)
    return {std::string(t)};

  const int l = static_cast<int>(t.size());
  std::vector<std::string> lignes;
  lignes.reserve(static_cast<size_t>(nbLignes));
  int debut = 1;
  for (int i = 1; i <= nbLignes; ++i) {
    // l * i / nbLignes to the nearest, halves to even.
    const long long num = static_cast<long long>(l) * i;
    long long c = num / nbLignes;
    const long long reste2 = 2 * (num % nbLignes);
    // For "un deux trois", 13 characters in 2 pieces, 6.5 goes to the even 6. The next blank is at
    // 8, so the second piece starts at 9: "un deux " and "trois". The blank stays with the piece
    // before it.
    if (reste2 > nbLignes || (reste2 == nbLignes && c % 2 != 0)) ++c;
    int pos = static_cast<int>(c);
    for (int j = std::max(pos, 1); j <= l - 1; ++j) {
      if (CharAt(t, j) == kEspace) {
        pos = j + 1;
        break;
      }
    }
    // The last piece always runs to the end, and a cut falling on the last character is moved past
    // it so that this character does not stand alone. Pieces after that come out empty.
    if (pos == l || i == nbLignes) pos = l + 1;
    lignes.push_back(pos > debut ? CopyFrom(t, debut, pos - debut) : std::string());
    if (pos > debut) debut = pos;
  }
  return lignes;
}

// ---- Other ----------------------------------------------------------------

std::string CalculeDesignation(std::string_view nom, int longueurMax,
                               std::string_view civilite1,
                               std::string_view civilite2) {
  // Only the first code picks the word: "1" gives "Monsieur", any other value "Madame". The name
  // and longueurMax play no part in this case.
  if (civilite1 != civilite2) return civilite1 == "1" ? "Monsieur" : "Madame";
  const auto tient = [longueurMax](const std::string& s) {
    return static_cast<int>(s.size()) <= longueurMax;
  };
  std::string r(nom);
  if (tient(r)) return r;
  r = AbregeNom(nom, true);
  if (tient(r)) return r;
  r = AbregeNom(nom, false);
  if (tient(r)) return r;
  // The last resort cuts the original name, not the initials: with longueurMax 10 it keeps 8
  // characters and adds the full stop, 9 in all.
  return CopyFrom(nom, 1, std::max(longueurMax - 2, 0)) + ".";
}

bool CompareOctets(const void* a, const void* b, int n) {
  // Returns before the pointers are read; a negative n cast to size_t would otherwise ask memcmp
  // for a huge length.
  if (n <= 0) return true;
  return std::memcmp(a, b, static_cast<size_t>(n)) == 0;
}

std::string BrouilleTexte(std::string_view texte, bool sens) {
  std::string r;
  r.reserve(texte.size());
  int k = kBaseBrouillage;
  for (char c : texte) {
    // The shift depends on the position in the text: -3, +4, -5 and so on. "AB" becomes ">F", and
    // sens true reverses each sign to bring it back. A text must therefore be unscrambled from its
    // first byte and whole, since a lost byte would shift the counter for the rest.
    int decalage = (k % 2 == 0) ? k : -k;
    ++k;
    if (sens) decalage = -decalage;
    int v = static_cast<unsigned char>(c) + decalage;
    // These two steps wrap the result within 32 to 255, 224 values: '!' is 33, minus 3 is 30,
    // minus 288 is -258, and the remainder step makes it 254. On the way back 254 plus 3 is 257,
    // minus 224 is 33 again.
    if (v >= 256) v -= 224;
    if (v < 32) v -= 288;
    r += static_cast<char>(((v % 256) + 256) % 256);
  }
  return r;
}

}  // namespace velmora
