#include "foundation/text/dates.h"

#include <algorithm>
#include <cmath>

#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "platform/clock.h"

namespace velmora {

std::string DateSimulation;

void ReinitialiseDateSimulation() { DateSimulation.clear(); }

namespace {

constexpr int kJoursAvantMois[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
constexpr int kJoursDuMois[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

const char* const kNomsJours[7] = {"lundi",    "mardi",  "mercredi", "jeudi",
                                   "vendredi", "samedi", "dimanche"};
const char* const kNomsMois[12] = {"janvier", "février", "mars",      "avril",
                                   "mai",     "juin",    "juillet",   "août",
                                   "septembre", "octobre", "novembre", "décembre"};

// Leap years of the study computations: every fourth year.
bool Bissextile4(int annee) { return annee % 4 == 0; }

bool BissextileGregorien(int annee) {
  return annee % 4 == 0 && (annee % 100 != 0 || annee % 400 == 0);
}

int LongueurAnnee(int annee) { return Bissextile4(annee) ? 366 : 365; }

int LongueurMois(int mois, int annee) {
  return mois == 2 && Bissextile4(annee) ? 29 : kJoursDuMois[mois - 1];
}

int BorneMois(int mois) { return std::clamp(mois, 1, 12); }

int Entier(std::string_view s, int p, int n) { return ConvertitEnEntier(CopyFrom(s, p, n)); }

bool QueDesChiffres(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string AAAAMMJJ(int annee, int mois, int jour) {
  return FormateEntier(annee, 4) + FormateEntier(mois, 2) + FormateEntier(jour, 2);
}

// Proleptic Gregorian calendar on day numbers counted from 1 January 1970.
long long JoursDepuis1970(long long a, int m, int j) {
  a -= m <= 2;
  const long long ere = (a >= 0 ? a : a - 399) / 400;
  const long long ae = a - ere * 400;
  const long long ja = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + j - 1;
  const long long je = ae * 365 + ae / 4 - ae / 100 + ja;
  return ere * 146097 + je - 719468;
}

void DateDepuis1970(long long z, int& a, int& m, int& j) {
  z += 719468;
  const long long ere = (z >= 0 ? z : z - 146096) / 146097;
  const long long je = z - ere * 146097;
  const long long ae = (je - je / 1460 + je / 36524 - je / 146096) / 365;
  const long long ja = je - (365 * ae + ae / 4 - ae / 100);
  const long long mp = (5 * ja + 2) / 153;
  j = static_cast<int>(ja - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  a = static_cast<int>(ae + ere * 400 + (m <= 2));
}

// Date-time values count days from 30 December 1899.
constexpr long long kDecalage1899 = 25569;
// 1 January 0001 and 31 December 9999, the range of date-time values.
constexpr double kPremierJour = -693593;
constexpr double kDernierJour = 2958466;

int JourSemaine(long long jours1970) {  // 0 = Monday; 1 January 1970 was a Thursday
  return static_cast<int>(((jours1970 + 3) % 7 + 7) % 7);
}

bool EstDateCalendrier(int a, int m, int j) {
  if (a < 1 || a > 9999 || m < 1 || m > 12 || j < 1) return false;
  const int longueur = m == 2 ? (BissextileGregorien(a) ? 29 : 28) : kJoursDuMois[m - 1];
  return j <= longueur;
}

bool EstDateHeureValide(double x) {
  return std::isfinite(x) && x >= kPremierJour && x < kDernierJour;
}

struct Date3 {
  int annee = 0;
  int mois = 0;
  int jour = 0;
};

// The work date in the requested form. DateSimulation is always AAAAMMJJ,
// so it is reordered for a JJMMAAAA reader.
std::string DateDeTravail(int format) {
  std::string d = DonneDateDuJour(format);
  if (format != 0 && !EstVide(DateSimulation) && d.size() == 8)
    d = CopyFrom(d, 7, 2) + CopyFrom(d, 5, 2) + CopyFrom(d, 1, 4);
  return d;
}

// Reads a date text as the age and duration routines do.
Date3 LitDate(std::string_view texte, int format, const char* siecle) {
  std::string d = CopyFrom(texte, 1, 8);
  if (ConvertitEnEntier(d) == 0) d = DateDeTravail(format);
  if (d.size() == 6) InsertAt(siecle, d, format == 0 ? 1 : 5);
  if (format == 0) return {Entier(d, 1, 4), Entier(d, 5, 2), Entier(d, 7, 2)};
  return {Entier(d, 5, 4), Entier(d, 3, 2), Entier(d, 1, 2)};
}

int JoursDe(const Date3& d) { return velmora::CompteJours(d.jour, d.mois, d.annee); }

// An AAAAMMJJ (or AAMMJJ, in the 1900s) date to shift; false when unreadable.
bool LitDateADecaler(std::string_view texte, Date3& d) {
  std::string s(texte);
  if (s.size() == 6) s.insert(0, "19");
  if (s.size() != 8 || !QueDesChiffres(s)) return false;
  d = {Entier(s, 1, 4), Entier(s, 5, 2), Entier(s, 7, 2)};
  return d.mois >= 1 && d.mois <= 12 && d.jour >= 1 && d.jour <= 31;
}

}  // namespace

// ---- Clock ---------------------------------------------------------------

void DecomposeDateDuJour(int& annee, int& mois, int& jour, int& jourSemaine) {
  const ClockReading c = ClockNow();
  annee = c.year;
  mois = c.month;
  jour = c.day;
  jourSemaine = JourSemaine(JoursDepuis1970(c.year, c.month, c.day));
}

void DecomposeHeure(int& heure, int& minute, int& seconde, int& milliseconde) {
  const ClockReading c = ClockNow();
  heure = c.hour;
  minute = c.minute;
  seconde = c.second;
  milliseconde = c.millisecond;
}

std::string DonneDateDuJour(int format) {
  if (!EstVide(DateSimulation)) return DateSimulation;
  return DonneDateSysteme(format);
}

std::string DonneDateSysteme(int format) {
  const ClockReading c = ClockNow();
  if (format == 0) return AAAAMMJJ(c.year, c.month, c.day);
  return FormateEntier(c.day, 2) + FormateEntier(c.month, 2) + FormateEntier(c.year, 4);
}

std::string DonneDateReelle() { return DonneDateSysteme(0); }

std::string DonneHeure(int format, bool avecCentiemes) {
  const ClockReading c = ClockNow();
  std::string h = FormateEntier(c.hour, 2) + FormateEntier(c.minute, 2);
  if (format == 0) return h;
  h += FormateEntier(c.second, 2);
  if (avecCentiemes) h += FormateEntier(c.millisecond, 2);
  if (h.size() > 8) h.resize(8);
  return h;
}

std::string DonneHorodatage() {
  const ClockReading c = ClockNow();
  std::string r = AAAAMMJJ(c.year, c.month, c.day) + FormateEntier(c.hour, 2) +
                  FormateEntier(c.minute, 2) + FormateEntier(c.second, 2) +
                  FormateEntier(c.millisecond, 3);
  ClockPause(5);
  return r;
}

// ---- Counting --------------------------------------------------------------

int CompteJours(int jour, int mois, int annee) {
  const long long n = static_cast<long long>(annee) * 365 + kJoursAvantMois[BorneMois(mois) - 1] + jour;
  return static_cast<int>(n < 0 ? -n : n);
}

int CompteJoursDate(std::string_view date) {
  const std::string d = date.empty() ? DonneDateDuJour(0) : std::string(date);
  return CompteJours(Entier(d, 7, 2), Entier(d, 5, 2), Entier(d, 1, 4));
}

int CalculeAge(std::string_view date1, std::string_view date2, int format) {
  const Date3 d1 = LitDate(date1, format, "19");
  const Date3 d2 = LitDate(date2, format, "19");
  return (JoursDe(d2) - JoursDe(d1)) / 365;
}

double CalculeDureeAnnees(std::string_view date1, std::string_view date2, int format) {
  const Date3 d1 = LitDate(date1, format, "20");
  const Date3 d2 = LitDate(date2, format, "20");
  return (JoursDe(d2) - JoursDe(d1) + 1) / 365.0;
}

int CalculeNbMois(std::string_view date1, std::string_view date2, int format) {
  const Date3 d1 = LitDate(date1, format, "20");
  const Date3 d2 = LitDate(date2, format, "20");
  int n;
  if (d1.annee < d2.annee)
    n = 12 * (d2.annee - d1.annee) + d2.mois - d1.mois;
  else if (d1.annee == d2.annee && d1.mois < d2.mois)
    n = d2.mois - d1.mois;
  else
    return 0;
  if (d2.jour < d1.jour) --n;
  return std::clamp(n, 0, 65535);
}

int CalculeNbJours(std::string_view date1, std::string_view date2) {
  const auto numero = [](std::string_view d) {
    const int a = Entier(d, 1, 4);
    const int m = BorneMois(Entier(d, 5, 2));
    const int j = Entier(d, 7, 2);
    return (a - 1) * 365LL + kJoursAvantMois[m - 1] + (m >= 3 && Bissextile4(a) ? 1 : 0) + j +
           (a - 1) / 4;
  };
  return static_cast<int>(numero(date2) - numero(date1));
}

// ---- Shifting ----------------------------------------------------------------

void AjouteJours(std::string_view date, int n, std::string& resultat) {
  Date3 d;
  if (!LitDateADecaler(date, d)) {
    resultat.clear();
    return;
  }
  int annee = d.annee;
  long long r = kJoursAvantMois[d.mois - 1] + (d.mois >= 3 && Bissextile4(annee) ? 1 : 0) +
                d.jour + static_cast<long long>(n);
  // From the start of a four-year cycle, whole cycles go in one step, so
  // that a shift of many years stays cheap.
  while (annee % 4 != 0) r += LongueurAnnee(--annee);
  long long cycles = (r - 1) / 1461;
  if ((r - 1) % 1461 < 0) --cycles;
  annee += static_cast<int>(cycles * 4);
  r -= cycles * 1461;
  while (r > LongueurAnnee(annee)) r -= LongueurAnnee(annee++);
  while (r < 1) r += LongueurAnnee(--annee);
  int mois = 1;
  while (mois < 12 && r > LongueurMois(mois, annee)) r -= LongueurMois(mois++, annee);
  resultat = AAAAMMJJ(annee, mois, static_cast<int>(r));
}

void AjouteMois(std::string_view date, int n, std::string& resultat) {
  Date3 d;
  if (!LitDateADecaler(date, d)) {
    resultat.clear();
    return;
  }
  const long long k = d.mois - 1LL + n;
  long long an = k / 12, m = k % 12;
  if (m < 0) {
    m += 12;
    --an;
  }
  const int annee = d.annee + static_cast<int>(an);
  const int mois = static_cast<int>(m) + 1;
  int jour = d.jour;
  if (jour == 31 && (mois == 4 || mois == 6 || mois == 9 || mois == 11)) jour = 30;
  if (mois == 2 && jour > 28) jour = Bissextile4(annee) ? 29 : 28;
  resultat = AAAAMMJJ(annee, mois, jour);
}

void AjouteTrimestres(std::string_view date, int n, std::string& resultat) {
  AjouteMois(date, 3 * n, resultat);
}

void AjouteAnnees(std::string_view date, int n, std::string& resultat) {
  AjouteMois(date, 12 * n, resultat);
}

// ---- Checking and converting ------------------------------------------------

bool VerifieDate(std::string_view date) {
  if (SupprimeBlancs(date, 3) == "NON") return true;
  if (date.size() != 8 || !QueDesChiffres(date)) return false;
  const int a = Entier(date, 1, 4), m = Entier(date, 5, 2), j = Entier(date, 7, 2);
  if (m < 1 || m > 12 || j < 1) return false;
  const int longueur = m == 2 ? (BissextileGregorien(a) ? 29 : 28) : kJoursDuMois[m - 1];
  return j <= longueur;
}

std::string FormateDate(std::string_view date, bool separateurLocal) {
  // The French regional settings separate dates with "/" too.
  (void)separateurLocal;
  if (EstVide(date)) return {};
  if (date.size() == 8) return FormateDateSeparateur(date, "/");
  return CopyFrom(date, 5, 2) + "/" + CopyFrom(date, 3, 2) + "/" + CopyFrom(date, 1, 2);
}

std::string FormateDateSeparateur(std::string_view date, std::string_view separateur) {
  if (date.size() != 8) return {};
  std::string r = CopyFrom(date, 7, 2);
  r += separateur;
  r += CopyFrom(date, 5, 2);
  r += separateur;
  r += CopyFrom(date, 1, 4);
  return r;
}

std::string FormateHeure(std::string_view hhmm) {
  return CopyFrom(hhmm, 1, 2) + "H" + CopyFrom(hhmm, 3, 2);
}

std::string FormateDateEnLettres(std::string_view date) {
  std::string d = CopyFrom(date, 1, 30);
  if (ConvertitEnEntier(d) == 0) d = DonneDateDuJour(0);
  const int a = Entier(d, 1, 4), m = Entier(d, 5, 2), j = Entier(d, 7, 2);
  int jourSemaine = WeekdayOf(CopyFrom(d, 1, 8));
  if (jourSemaine < 0) {
    int aa, mm, jj;
    DecomposeDateDuJour(aa, mm, jj, jourSemaine);
  }
  std::string r = "Le ";
  r += kNomsJours[jourSemaine];
  r += ' ';
  r += EntierEnChaine(j, 2);
  r += ' ';
  if (m >= 1 && m <= 12) r += kNomsMois[m - 1];
  r += ' ';
  r += EntierEnChaine(a, 4);
  if (r.size() > 30) r.resize(30);
  return r;
}

int WeekdayOf(std::string_view aaaammjj) {
  if (aaaammjj.size() != 8 || !QueDesChiffres(aaaammjj)) return -1;
  const int a = Entier(aaaammjj, 1, 4), m = Entier(aaaammjj, 5, 2), j = Entier(aaaammjj, 7, 2);
  if (!EstDateCalendrier(a, m, j)) return -1;
  return JourSemaine(JoursDepuis1970(a, m, j));
}

std::string DateEnChaineAAAAMMJJ(double x) {
  if (!EstDateHeureValide(x)) return {};
  int a, m, j;
  DateDepuis1970(static_cast<long long>(std::trunc(x)) - kDecalage1899, a, m, j);
  return AAAAMMJJ(a, m, j);
}

double ChaineAAAAMMJJEnDate(std::string_view date) {
  const int a = Entier(date, 1, 4), m = Entier(date, 5, 2), j = Entier(date, 7, 2);
  if (date.size() == 8 && QueDesChiffres(date) && EstDateCalendrier(a, m, j))
    return static_cast<double>(JoursDepuis1970(a, m, j) + kDecalage1899);
  const ClockReading c = ClockNow();
  const double jour = static_cast<double>(JoursDepuis1970(c.year, c.month, c.day) + kDecalage1899);
  return jour + (((c.hour * 60.0 + c.minute) * 60.0 + c.second) * 1000.0 + c.millisecond) / 86400000.0;
}

int AnneeDeChaineAAAAMMJJ(std::string_view date) {
  if (date.size() != 8) return 0;
  return Entier(date, 1, 4);
}

int AnneeDeDate(double x) {
  if (!EstDateHeureValide(x)) return 0;
  int a, m, j;
  DateDepuis1970(static_cast<long long>(std::trunc(x)) - kDecalage1899, a, m, j);
  return a;
}

}  // namespace velmora
