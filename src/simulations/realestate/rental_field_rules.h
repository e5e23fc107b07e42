// The bounds of the rental study's typed values: one table, read by its
// window when a value is typed and by every reader of the stored study, so
// that a value the window refuses is never one a print takes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "simulations/realestate/rental_study_record.h"
#include "simulations/realestate/rental_year_tables.h"

namespace velmora {

struct RegleChampEtude {
  const char* champ;  // the window's field and the record's item (a loan's without its number)
  const char* nom;    // the field as a refusal of the stored study names it
  size_t offset;      // in the study's or the loan's record
  bool entier;        // a 16-bit whole number; otherwise a single
  double minimum, maximum;
  const char* unite;  // as the refusal says it
};

// The entry screen's nine digits, as far as the record's single holds them:
// above 2^24 a single keeps every other whole number, and 999 999 999 would
// be stored as 1 000 000 000, past the bound. The largest nine-digit single.
inline constexpr double kMontantSaisieMaximum = 999999936;
static_assert(static_cast<double>(static_cast<float>(kMontantSaisieMaximum)) == kMontantSaisieMaximum);

inline constexpr RegleChampEtude kReglesEtude[] = {
    {"VALACQ", "prix d'acquisition", offsetof(RSimAcquisImmoNv, VALACQ), false, 0, kMontantSaisieMaximum, "€"},
    {"FRAISACQ", "frais d'acquisition", offsetof(RSimAcquisImmoNv, FRAISACQ), false, 0, kMontantSaisieMaximum, "€"},
    {"FRAISDOSSIER", "frais de dossier", offsetof(RSimAcquisImmoNv, FRAISDOSSIER), false, 0, kMontantSaisieMaximum, "€"},
    {"VALFIN", "valeur de revente", offsetof(RSimAcquisImmoNv, VALFIN), false, 0, kMontantSaisieMaximum, "€"},
    {"ACQTRAV", "travaux compris dans le prix", offsetof(RSimAcquisImmoNv, ACQTRAV), false, 0, kMontantSaisieMaximum, "€"},
};

// Yearly rates in percent: below -100 % a value turns negative, beyond
// 100 % a year no study means it.
inline constexpr RegleChampEtude kReglesTauxEtude[] = {
    {"INFLATION", "inflation", offsetof(RSimAcquisImmoNv, INFLATION), false, -100, 100, "%"},
    {"EVOLBIEN", "évolution du bien", offsetof(RSimAcquisImmoNv, EVOLBIEN), false, -100, 100, "%"},
    {"EVOLREV", "évolution des loyers", offsetof(RSimAcquisImmoNv, EVOLREV), false, -100, 100, "%"},
    {"EVOLFISC", "évolution de la fiscalité", offsetof(RSimAcquisImmoNv, EVOLFISC), false, -100, 100, "%"},
};

// A loan's months: its instalments, deferral and franchise together never
// pass 360, which the window says on its own.
inline constexpr RegleChampEtude kReglesEmprunt[] = {
    {"MTTEMP", "montant de l'emprunt", offsetof(REmpruntEtude, MTTEMP), false, 0, kMontantSaisieMaximum, "€"},
    {"TAUXEMP", "taux de l'emprunt", offsetof(REmpruntEtude, TAUXEMP), false, 0, 100, "%"},
    {"TAUXASS", "taux de l'assurance", offsetof(REmpruntEtude, TAUXASS), false, 0, 100, "%"},
    {"NBECHEMP", "nombre de mensualités", offsetof(REmpruntEtude, NBECHEMP), true, 0, kMoisEmprunt, "mois"},
    {"DIFFEMP", "différé", offsetof(REmpruntEtude, DIFFEMP), true, 0, kMoisEmprunt, "mois"},
    {"FRANEMP", "franchise", offsetof(REmpruntEtude, FRANEMP), true, 0, kMoisEmprunt, "mois"},
};

// The rule of a window's field ("TAUXEMP2" is loan 2's rate), or null.
const RegleChampEtude* RegleChampSaisi(std::string_view champ);

// "ERREUR,La valeur « <typed> » saisie pour « <caption> » doit être comprise
// entre <min> et <max> <unit>." when x is outside the rule (or no number);
// "" within it.
std::string RefusHorsRegle(const RegleChampEtude& regle, const std::string& saisie,
                           const std::string& libelle, double x);

}  // namespace velmora
