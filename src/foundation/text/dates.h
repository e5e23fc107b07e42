// Dates and times. Dates are 8-character texts AAAAMMJJ (some old records
// still hold 6-character AAMMJJ or JJMMAA forms); ages and durations count
// 365-day years with fixed month lengths, as the studies always have.
// Every "today" reads the program's clock (platform/clock.h), and
// DonneDateDuJour answers the open dossier's work date instead when one is
// set: a study is valued at its situation date, not at its printing date.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

// The work date of the open dossier (AAAAMMJJ), blank when none. The dossier
// screens set it; it lives here because every date routine reads it.
extern std::string DateSimulation;
void ReinitialiseDateSimulation();

// ---- Clock ---------------------------------------------------------------

// jourSemaine: 0 for Monday to 6 for Sunday.
void DecomposeDateDuJour(int& annee, int& mois, int& jour, int& jourSemaine);
void DecomposeHeure(int& heure, int& minute, int& seconde, int& milliseconde);

// DateSimulation as stored when it is not blank (whatever the format);
// otherwise today as AAAAMMJJ (format 0) or JJMMAAAA (any other format).
std::string DonneDateDuJour(int format);
// Today in the same two forms, ignoring DateSimulation.
std::string DonneDateSysteme(int format);
// Today as AAAAMMJJ, ignoring DateSimulation.
std::string DonneDateReelle();
// Format 0: HHMM; otherwise HHMMSS, then with avecCentiemes the milliseconds
// on at least two digits, the whole cut to 8 characters.
std::string DonneHeure(int format, bool avecCentiemes);
// AAAAMMJJHHMMSSmmm; pauses 5 ms after reading the clock so that two stamps
// taken in a row differ.
std::string DonneHorodatage();

// ---- Counting --------------------------------------------------------------

// |annee * 365 + days before mois + jour|, no leap days; mois bounded to 1..12.
int CompteJours(int jour, int mois, int annee);
// The same from an AAAAMMJJ text; an empty date means the work date.
int CompteJoursDate(std::string_view date);

// The three readers below take format 0 (AAAAMMJJ) or 1 (JJMMAAAA); a date
// that reads as 0 (empty, blank, not numeric) means the work date.
// Whole years from date1 to date2 (6-character dates in the 1900s).
int CalculeAge(std::string_view date1, std::string_view date2, int format);
// Years from date1 to date2, both days counted (6-character dates in the 2000s).
double CalculeDureeAnnees(std::string_view date1, std::string_view date2, int format);
// Whole months from date1 to date2, 0 when date2 is not later.
int CalculeNbMois(std::string_view date1, std::string_view date2, int format);
// Days from date1 to date2 (AAAAMMJJ), leap days counted.
int CalculeNbJours(std::string_view date1, std::string_view date2);

// ---- Shifting ----------------------------------------------------------------

// resultat is AAAAMMJJ; empty when date is not a readable date.
void AjouteJours(std::string_view date, int n, std::string& resultat);
// The day is brought back into the target month (31 January + 1 month gives
// 28 or 29 February).
void AjouteMois(std::string_view date, int n, std::string& resultat);
void AjouteTrimestres(std::string_view date, int n, std::string& resultat);
void AjouteAnnees(std::string_view date, int n, std::string& resultat);

// ---- Checking and converting ------------------------------------------------

// A calendar date AAAAMMJJ, or the text "NON" (no date).
bool VerifieDate(std::string_view date);
// JJ/MM/AAAA from AAAAMMJJ, JJ/MM/AA from AAMMJJ; empty for a blank date.
std::string FormateDate(std::string_view date, bool separateurLocal);
std::string FormateDateSeparateur(std::string_view date, std::string_view separateur);
// 1430 gives 14H30.
std::string FormateHeure(std::string_view hhmm);
// "Le lundi  5 janvier 2015".
std::string FormateDateEnLettres(std::string_view date);
// Weekday of an AAAAMMJJ calendar date, 0 for Monday to 6 for Sunday;
// -1 when the text is no calendar date.
int WeekdayOf(std::string_view aaaammjj);

// Date-time values: days since 30 December 1899, the fraction being the time.
std::string DateEnChaineAAAAMMJJ(double x);
// The date at midnight; the current date and time when date is not valid.
double ChaineAAAAMMJJEnDate(std::string_view date);
int AnneeDeChaineAAAAMMJJ(std::string_view date);
int AnneeDeDate(double x);

}  // namespace velmora
