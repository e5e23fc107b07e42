// French wording of amounts, rates, dates and civilities: the exact texts the
// printed studies show. Amounts are held in euros everywhere; the francs
// setting multiplies them by 6.55957 only when they are worded.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace velmora {

// ---- Currency --------------------------------------------------------------

// "euros" or "francs"; empty until first set. Only its first character,
// upper-cased, counts: "E" is euros, anything else (empty too) francs.
extern std::string DeviseCourante;
void ReinitialiseDeviseCourante();

// "euros" when nom begins with "E" or "e", else "francs".
void FixeDevise(std::string_view nom);
// Long "euros"/"francs"; short "€"/"Frs".
std::string DonneLibelleDevise(bool formeLongue);
// FormateReel of the amount in the currency of the setting.
std::string FormateMontantDevise(int largeur, int decimales, float montant);
// In euros the text unchanged; in francs read, converted and rewritten.
std::string MontantTexteEnDevise(std::string_view texte, int largeur, int decimales);

// ---- Amounts -----------------------------------------------------------------

// Whole units grouped by thousands with blanks ("-1 500", "-150 000"), with
// " €" or " Frs" on request; an amount that rounds to 0 gives "".
std::string FormateMontant(double montant, bool avecDevise = false);
std::string FormateMontantTexte(std::string_view texte, bool avecDevise = false);
// Always in euros with the currency word, whatever the setting.
std::string FormateMontantEuros(double montant);
std::string FormateMontantTexteEuros(std::string_view texte);

// ---- Rates and percentages -------------------------------------------------
// Decimal comma as printed, " %" on request, "" for a zero.

// Fractions (0.125 gives "12,50").
std::string FormateTauxTexte(std::string_view texte, bool avecPourcent, int decimales);
std::string FormateTaux(double taux, bool avecPourcent, int decimales);
// Percentages (12.5 gives "12,50").
std::string FormatePourcentageTexte(std::string_view texte, bool avecPourcent, int decimales);
std::string FormatePourcentage(double valeur, bool avecPourcent, int decimales);

// ---- Dates --------------------------------------------------------------------

// An AAAAMMJJ date in figures or words. A date on 1 January is a bare year
// unless force. avecPrefixe puts " le " (or " en " for a bare year) first;
// avecJour adds the weekday in style 1. Styles: 0 "15/03/2024",
// 1 "15 Mars 2024", 2 "15-03-2024", 3 the year alone.
std::string RedigeDate(std::string_view date, bool avecJour, bool avecPrefixe, int style,
                       bool force = false);
// JJ<sep>MM<sep>AAAA (or AA) from AAAAMMJJ; empty for a blank date.
std::string FormateDateCompacte(std::string_view date, std::string_view separateur,
                                bool anneeCourte);
// JJ/MM/AAAA from AAAAMMJJ, JJ/MM/AA from AAMMJJ.
std::string FormateDateBarre(std::string_view date);

// ---- Civilities and agreement ---------------------------------------------
// Civility codes: 1 Monsieur, 2 Madame, 3 Mademoiselle.

std::string DonneCivilite(std::string_view code, bool court, bool inverse);
// The ending that replaces the last letter of a masculine word for one person.
std::string AccordGenre(std::string_view code, std::string_view terminaison);
// The same for two persons: feminine plural when both are women.
std::string AccordGenrePluriel(std::string_view code1, std::string_view code2,
                               std::string_view terminaison);
// "marié", "mariée", "veuve", "célibataire", ... from the status letter.
std::string DonneSituationFamiliale(std::string_view lettre, std::string_view code);

// A printed text as the reader sees it: the words written with a bare
// capital E ("Evolution", "Eléments", "Etat", "Etude", in small letters or
// in capitals) take their "É"; the rest stays as written.
std::string AccentueCapitales(std::string_view texte);

// ---- Small helpers -------------------------------------------------------------

bool EstVoyelle(std::string_view lettre);
std::string Gauche(std::string_view texte, int n);
std::string FinDeTexte(std::string_view texte, int debut);
std::string SousTexte(std::string_view texte, int debut, int n);
// The integer written before the first "."; 0 when not a number.
int PartieEntiere(std::string_view texte);
std::string EntierEnTexte(int n);
// General notation, up to 15 significant digits, decimal comma.
std::string ReelEnTexte(double x);
// Nearest integer, halves to the even neighbour.
int64_t ArrondiEntier(double x);
// A copy of at most 255 characters for a system call (c_str() of the result).
std::string TexteEnPChar(std::string_view texte);
std::string MajusculeInitiale(std::string_view texte);
// "de " before a name, elided to "d'" before a vowel: "de Jean", "d'Emma".
std::string DeDevant(std::string_view nom);
// Pieces of the text cut at separateur into tableau[0 .. n-1] (n = -1: the
// whole array); the entries after the last piece become empty.
void DecoupeListeCaractere(std::string_view texte, std::span<std::string> tableau, int n,
                           char separateur);
// Comma-separated items into entries 1 to 15 (each cut to 30 characters);
// entry 0 gets the number of the last non-empty item on 2 digits.
void DecoupeListeTableau(std::string_view texte, std::span<std::string, 16> tableau);
// Sum of entries debut..fin (-1: first, resp. last), in single precision.
float SommeTableau(std::span<const float> tableau, int debut, int fin);
// The counter on chiffres digits, then the counter moves on by pas.
std::string NumeroSuivant(int& compteur, int chiffres, int pas);
// Moves the row number of a 14-character print key (characters 10 to 14) on
// by n. When it cannot, waits a second and gives a fresh key, code untouched.
std::string AvanceCodeLigne(std::string& code, int n);
// One key of an ini file (a system path); false when the file cannot be read.
bool LitCleIni(std::string_view fichier, std::string_view section, std::string_view cle,
               std::string& valeur);
// The temporary folder of the machine, with its trailing separator.
std::string DonneRepertoireTemp();

template <class T>
T ChoisitVariant(bool condition, const T& siVrai, const T& siFaux) {
  return condition ? siVrai : siFaux;
}

}  // namespace velmora
