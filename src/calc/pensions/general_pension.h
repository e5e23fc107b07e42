// General and aligned pension schemes: the age and quarter rules that every
// pension routine shares, and the basic pension of the general scheme.
// Years and dates are texts ("AAAA", "AAAAMMJJ"); an empty year stands for
// the year of the work date.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

// Age of the automatic full rate: 65, 66 or 67. Only the first four
// characters count, so a whole birth date and its year alone agree.
int16_t AgeTauxPlein(const std::string& dateNaissance);

// The same age in months, as the law moves it by months for the births of
// July 1951 to 1954: 65 years, then 65 y 4 m, 65 y 9 m, 66 y 2 m, 66 y 7 m,
// and 67 years from 1955. A year alone stands for its 1 January.
int AgeTauxPleinMois(const std::string& dateNaissance);

// Legal age of retirement in months by birth date and the date the pension
// takes effect: 60 years, then 60 y 4 m, 60 y 9 m, 61 y 2 m, 61 y 7 m, and
// 62 years from 1955; from September 1961 three months more a generation up
// to 64 years (from 1968 for a pension before 1 September 2026, from 1969
// for one from that date, which holds 1964 to March 1965 at 62 y 9 m).
// Dates "AAAAMMJJ"; a year alone stands for its 1 January, an empty one for
// the work date.
int AgeLegalMois(const std::string& dateNaissance, const std::string& datePension);

// Quarters required for the full rate, by birth date and the pension's date
// in the same way: up to 172 from 1965 for a pension before 1 September
// 2026; for one from that date 170 up to March 1965, 171 to December 1965,
// 172 from 1966.
int TrimestresRequis(const std::string& anneeNaissance, const std::string& datePension);

// The date a pension of the retirement year takes effect: the birthday in
// that year (its 1 January for a birth year alone).
std::string DatePension(const std::string& dateNaissance, int anneeRetraite);

// Number of best years that make the average salary, by generation: 10 up
// to 1933, one more a year, 25 from 1948 (the second year is accepted for
// the callers' sake and not read).
int NombreMeilleuresAnnees(const std::string& anneeNaissance, const std::string& annee);

// Insured quarters of the person's career, own periods or those kept for the
// company (company code of 8 characters, blanks for the person's own).
int TrimestresValides(const std::string& codePersonne, const std::string& codeSociete);

// Basic pension of the general scheme for the profession record of the key
// (person 9 + company 8 + profession 5); writes PROFCLI when the record exists.
void CalculeRetraiteRegimeGeneral(const std::string& cle);

// What a pension routine computes for one scheme, in euros a year.
struct MontantsRetraite {
  bool calcule = false;  // false: the profession record of the key is missing
  double acquise = 0;
  double future = 0;
  double decote = 0;
  double majoration = 0;
  double reversionMaintenant = 0;
  double reversionRetraite = 0;
  // The share a point-scheme's reduction takes, for points counted apart.
  double tauxDecote = 0;
  // What the reduction stands on: quarters short of the full rate (the
  // fewer of those missing and those before the full-rate age) and whole
  // years before that age.
  int trimestresManquants = 0;
  int anneesManquantes = 0;
};

// A year of a projected career that no stored salary holds: four quarters
// on the salary, or on the year's ceiling.
struct SalaireProjete {
  int annee = 0;
  double salaire = 0;
  bool auPlafond = false;
  int trimestres = 4;  // the quarters the year holds
};

// The same computation with projected years added to the stored salaries;
// nothing is written.
MontantsRetraite EstimeRetraiteRegimeGeneral(const std::string& cle,
                                            const std::vector<SalaireProjete>& projetes);

// Yearly ceiling of the general scheme's pension, shared by the aligned
// basic schemes: half the annual social-security ceiling of the year the
// pension starts.
double AlignedPensionCeiling(double plafondAnnuelDepart);

// The general scheme's minimum (minimum contributif) of a full-rate pension
// starting in the year, in euros a year: the year's amount for the years held
// in the scheme, raised for the years contributed when the insured has
// contributed 120 quarters or more in all schemes, both in proportion to the
// reference duration (held years above it count as it). It tops the pension
// up only as far as the year's ceiling of all the person's pensions: the
// other pensions come off that ceiling. A year before the table takes its
// first row, a later one its last (the last amounts published).
struct MinimumContributifAnnee {
  int annee = 0;
  double montant = 0;        // a year, for the years held
  double montantMajore = 0;  // a year, for the years contributed
  double plafondMensuel = 0;  // all pensions, a month
};
MinimumContributifAnnee MinimumContributifDeLAnnee(int annee);
double MinimumContributif(int anneeDepart, double anneesDetenues, double anneesCotisees,
                          int trimestresCotisesTousRegimes, double anneesReference,
                          double autresPensions);

// Reference duration in years by birth year and retirement year.
double ReferenceDurationYears(int anneeNaissance, int anneeRetraite);
// The same by birth date and the date the pension takes effect: for the
// generations the 2023 reform moved (births from September 1961) it is the
// duration required for the full rate, which the 2026 suspension moves too.
double ReferenceDurationYears(const std::string& dateNaissance, const std::string& datePension);

// Quarters that a non-salaried period adds to each calendar year it touches
// (dates "AAAAMMJJ"; nothing when it ends before it starts).
struct QuartersOfYear {
  int year = 0;
  int quarters = 0;
};
std::vector<QuartersOfYear> QuartersOfPeriod(const std::string& dateDebut,
                                             const std::string& dateFin);

// The years of the person's own self-employed periods in the profession of
// the key (person 9 + company 8 + profession 5), each with its quarters, up
// to the period's end or, while it runs, to the pension's date; and the
// person's professional income of today, which the estimates carry over
// those years when the dossier holds no income of theirs.
struct CarriereNonSalariee {
  std::vector<QuartersOfYear> annees;
  double revenu = 0;
  // Quarters up to the work date.
  int TrimestresAvant(int anneeTravail) const;
};
CarriereNonSalariee CarriereNonSalarieeDe(const std::string& cle);

// Reduction (decote) and increase (surcote) rates of the general scheme from
// the required and held years, the planned age (whole years) and the
// full-rate and legal ages (months). The reduction counts the quarters
// missing to the full-rate age (a quarter begun counts) or to the required
// years, whichever is fewer; the increase, 1.25 % a quarter, the quarters
// past both the legal age and the required years.
struct GeneralSchemeRates {
  double reduction = 0;
  double increase = 0;
};
GeneralSchemeRates RatesOfGeneralScheme(double anneesRequises, double anneesDetenues,
                                        int ageDepart, int ageTauxPleinMois,
                                        int ageLegalMois);

// Cuts the acquired and future parts to the maximum and raises them to the
// minimum, in proportion when a future part exists.
void ApplyPensionBounds(double& acquise, double& future, double maximum, double minimum);

}  // namespace velmora
