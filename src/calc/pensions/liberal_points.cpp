/*
 * Turns a yearly income into pension points for the liberal professions, craftsmen and traders.
 * The formulas at the top work on plain numbers; the PointsCompl and PointsBase functions wrap
 * them for a person by first finding the reference income in REVENUS, or taking the forced one,
 * and where needed the latest ceiling in PLAFSECU. Complementary points come from a flat formula,
 * a class table or bracketed contributions, according to the profession. Basic points follow a
 * period's dates through three successive sets of rules.
 */
#include "calc/pensions/liberal_points.h"

#include <algorithm>
#include <cmath>

#include "calc/pensions/fund_dossier.h"
#include "calc/pensions/pension_profile.h"
#include "calc/record_access.h"
#include "calc/social/projection_incomes.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/items/periocli.h"
#include "foundation/database/items/plafsecu.h"
#include "foundation/database/items/profcli.h"
#include "foundation/database/items/revenus.h"
#include "foundation/database/operations.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"

namespace velmora {

namespace {

// Each row holds the lowest income of a class and its points. Rows must stay in ascending order,
// because PointsOfClass keeps the last one the income reaches.
constexpr ClassePoints kArchitectes[] = {
    {1, 36},       {26580, 72},   {49280, 108},  {57850, 180},
    {66400, 252},  {83060, 396},  {103180, 432}, {123300, 468},
};
constexpr ClassePoints kExpertsComptables[] = {
    {1, 48},       {16190, 180},  {32350, 284},  {44790, 444},
    {64560, 708},  {79040, 1080}, {94850, 1200}, {132780, 1500},
};
constexpr ClassePoints kVeterinaires[] = {
    {1, 2},        {15920, 3},    {23879, 4},    {31839, 8},
    {44575, 12},   {47759, 16},   {71639, 20},   {95520, 24},
};

// Upper limits of the five brackets; income above the last one adds no contribution.
constexpr double kBornesTranches[] = {42507, 85014, 127521, 170028, 212535};
// Rates of brackets 1 to 5 for classes "1", "2", "3" and "4" to "6".
constexpr double kTauxTranches[4][5] = {
    {0.048, 0.092, 0.107, 0.122, 0.137},
    {0.054, 0.104, 0.122, 0.14, 0.158},
    {0.06, 0.116, 0.137, 0.158, 0.179},
    {0.06, 0.116, 0.137, 0.158, 0.204},
};

// Used only to compare an income with a threshold; the amounts themselves are computed unrounded.
// In the default rounding mode an exact half goes to the even number.
double Arrondi(double x) { return std::nearbyint(x); }

}  // namespace

double DoctorsPoints(double r) {
  // The income cap limits the result to 10 points, and half of that income gives 5. A negative
  // income gives 0.
  const double points = std::min(r, 153972.0) * 0.1 / 1539.72;
  return points > 0 ? points : 0;
}

double MedicalAuxiliariesPoints(double r) {
  const double rp = std::min(r, 203446.0);
  // Eight points are granted whatever the income; the part above 25,246 adds up to 22 more,
  // reached at the income cap, for 30 in all.
  if (Arrondi(rp) > 25246) return 8 + std::min(22.0, (rp - 25246) * 0.03 / 243);
  return 8;
}

double DentistsPoints(double r, double p) {
  const double rp = std::min(r, 5 * p);
  // Six points are flat, and the income between one and five ceilings adds to them. With a ceiling
  // of 46,150 and an income of 92,300, the extra is 46,150 x 0.097 / 461.5 = 9.7, or 15.7 points.
  if (Arrondi(rp) > p) return 6 + (rp - p) * 0.097 / 461.5;
  return 6;
}

double MinisterialOfficersPoints(double r) { return std::min(r, 351936.0) * 0.125 / 48.29; }

double CraftsmenPoints(double r, double p) {
  const double rp = std::min(r, 4 * p);
  // 7 % up to the ceiling, then 8 % up to four ceilings. With a ceiling of 40,000, an income of
  // 60,000 contributes 2,800 + 1,600 = 4,400, about 226.9 points. The price is a fixed one, equal
  // to the 2023 row of the table below, whatever the year.
  const double cotisation = rp < p ? rp * 0.07 : p * 0.07 + (rp - p) * 0.08;
  return cotisation / 19.394;
}

namespace {

// Purchase price of a complementary point of the self-employed's scheme, by
// the year the contribution is for, and what a point pays, by the year the
// pension starts, as the scheme's board published them; a year before a
// table's first row takes that row.
// Values paid on 1 January: OpenFisca-France-Pension's parameter
// retraites/independants/pt_rci/valeur_point_rci_date (1,177 from April
// 2013, 1,178 from October 2015, 1,187 from October 2017, 1,191 in 2019,
// 1,203 in 2020, 1,208 in 2021, 1,221 in 2022, 1,280 in 2023), so 2014 and
// 2015 pay 1,177 and 2017 pays 1,178. No value published for 2024 was
// found: that year, and any year after the last row, is paid at the value
// of the year CraftsmenPointValueYear names, which the pages say.
struct PrixPointAnnee {
  // First year the price holds; it stays in force until the next row.
  int annee;
  double prix;
};
constexpr PrixPointAnnee kPrixPointRci[] = {
    {2013, 17.309}, {2016, 17.324}, {2018, 17.456}, {2019, 17.515}, {2020, 17.691},
    {2021, 17.765}, {2022, 17.956}, {2023, 19.394}, {2024, 20.734}, {2025, 21.532},
};
constexpr PrixPointAnnee kValeurPointRci[] = {
    {2013, 1.177}, {2014, 1.177}, {2015, 1.177}, {2016, 1.178}, {2017, 1.178},
    {2018, 1.187}, {2019, 1.191}, {2020, 1.203}, {2021, 1.208}, {2022, 1.221},
    {2023, 1.28},  {2025, 1.335},
};

// Keeps the last row that is not later than the year, so the table must be ascending and not
// empty. In the purchase prices, 2017 takes the 17.324 of 2016, 2010 takes the first row and 2030
// the last.
double DuTableau(std::span<const PrixPointAnnee> tableau, int annee) {
  double prix = tableau.front().prix;
  for (const PrixPointAnnee& p : tableau)
    if (p.annee <= annee) prix = p.prix;
  return prix;
}

}  // namespace

double CraftsmenPointsOfContribution(double cotisation, int annee) {
  return cotisation / DuTableau(kPrixPointRci, annee);
}

double CraftsmenPointValue(int annee) { return DuTableau(kValeurPointRci, annee); }

// Scans the value table by the same rule as DuTableau, so the year returned is the one whose value
// CraftsmenPointValue pays: 2024 gives 2023, and 2030 gives 2025. A change to one rule must be
// made to the other.
int CraftsmenPointValueYear(int annee) {
  int servie = kValeurPointRci[0].annee;
  for (const PrixPointAnnee& p : kValeurPointRci)
    if (p.annee <= annee) servie = p.annee;
  return servie;
}

// The spans point to constant tables that live as long as the program, so callers may keep them.
std::span<const ClassePoints> ArchitectsClasses() { return kArchitectes; }
std::span<const ClassePoints> AccountantsClasses() { return kExpertsComptables; }
std::span<const ClassePoints> VeterinariansClasses() { return kVeterinaires; }

// For an architect, 50,000 passes the bound of 49,280 but not that of 57,850, and so earns 108
// points. Incomes below 1 or from 100 million on earn none.
float PointsOfClass(std::span<const ClassePoints> classes, double r) {
  if (r < 1 || r >= 100000000) return 0;
  float points = 0;
  for (const auto& c : classes)
    if (r >= c.borneInferieure) points = c.points;
  return points;
}

float CotisationParTranches(const std::string& classe, float revenu) {
  // "0" and any class the fund does not know count as the first; classes
  // above "6" as the sixth.
  const char c = classe.empty() ? '1' : classe[0];
  int ligne = 0;
  // Classes "4" to "6" share the last row of rates, hence the index stopped at 3.
  if (classe.size() == 1 && c >= '1' && c <= '6') ligne = std::min(c - '1', 3);
  else if (classe > "6") ligne = 3;
  if (revenu < 0) return 0;
  double cotisation = 0;
  double borne = 0;
  for (int i = 0; i < 5; ++i) {
    const double haut = kBornesTranches[i];
    const double taux = kTauxTranches[ligne][i];
    // Each bracket applies its rate only to its own slice. In class "1", 50,000 pays 42,507 x
    // 0.048 + 7,493 x 0.092, about 2,729.69. The loop ends in the bracket where the income falls.
    if (revenu >= haut) {
      cotisation += (haut - borne) * taux;
    } else {
      cotisation += (revenu - borne) * taux;
      break;
    }
    borne = haut;
  }
  return static_cast<float>(cotisation);
}

namespace {

// The points follow the contributions: the months of a part year, the year
// the career ends above all, earn their share of that year's points.
double AnneesCotisees(const std::string& debut, const std::string& fin) {
  // An empty or reversed span counts as 0, which lets LiberalBasicPoints clip a period to a set of
  // rules it never touches without testing for it. Eighteen months give 1.5 years.
  if (fin <= debut) return 0;
  return CalculeNbMois(debut, fin, 0) / 12.0;
}

}  // namespace

// One income and one ceiling serve for the whole period; only the formula changes at the start of
// 2004 and of 2015.
double LiberalBasicPoints(const std::string& debut, const std::string& fin, double r, double p) {
  double points = 0;
  const std::string d2004 = "20040101";
  const std::string d2015 = "20150101";
  if (debut < d2004) {
    const int mois = CalculeNbMois(debut, std::min(fin, d2004), 0);
    // The integer division keeps whole quarters of 100 points each: 14 months make 4 quarters, or
    // 400 points. The income plays no part before 2004.
    points = (mois / 3) * 100;
  }
  // Without a ceiling the yearly formulas have no meaning: nothing is earned.
  if (p <= 0) return points;
  if (fin >= d2004) {
    double annuels;
    // The first slice earns up to 525 points at 0.85 of the ceiling, the second up to 25 more at
    // five ceilings. With a ceiling of 40,000, an income of 17,000 gives 262.5 points a year and
    // one of 200,000 gives 550.
    if (0.85 * p > Arrondi(r)) annuels = r * 525 / (0.85 * p);
    else annuels = (std::min(r, 5 * p) - 0.85 * p) / (4.15 * p / 25) + 525;
    // The period is cut to 2004 through 2014. One that starts in 2016 has its start after the cut
    // end, so it adds nothing here.
    points += AnneesCotisees(std::max(debut, d2004), std::min(fin, d2015)) * annuels;
  }
  if (fin >= d2015) {
    double annuels;
    // From 2015 the first slice runs to the full ceiling and the second counts from the first
    // euro. With a ceiling of 40,000, an income of 80,000 gives 80,000 / 8,000 + 525 = 535 points,
    // and one of 20,000 gives 262.5.
    if (Arrondi(r) >= p) annuels = std::min(r, 5 * p) / (5 * p / 25) + 525;
    else annuels = r * 525 / p;
    points += AnneesCotisees(std::max(debut, d2015), fin) * annuels;
  }
  return points;
}

namespace {

constexpr const char* kRubriques141517[] = {"40014", "40015", "40017"};
constexpr const char* kRubriques1517[] = {"40015", "40017"};

// Only these three rubrics are read from the profile; another code in the list adds nothing.
double RevenuProfil(const RProfilRetraite& p, std::span<const char* const> rubriques) {
  double r = 0;
  for (const char* rubrique : rubriques) {
    const std::string code = rubrique;
    if (code == "40014") r += p.Revenu40014;
    else if (code == "40015") r += p.Revenu40015;
    else if (code == "40017") r += p.Revenu40017;
  }
  return r;
}

// Doctors count the first rubric in the dossier's incomes, not in a partner's.
double RevenuReference(const std::string& code, std::span<const char* const> rubriques,
                       std::span<const char* const> rubriquesProfil, float supplementaire,
                       float force) {
  return RevenuReferencePoints(code, rubriques, rubriquesProfil, supplementaire, force);
}

double Revenu141517(const std::string& code, float supplementaire, float force) {
  return RevenuReference(code, kRubriques141517, kRubriques141517, supplementaire, force);
}

}  // namespace

double RevenuReferencePoints(const std::string& codePersonne,
                             std::span<const char* const> rubriques,
                             std::span<const char* const> champsProfil,
                             float revenuSupplementaire, float revenuForce,
                             const RProfilRetraite* profil) {
  double r = 0;
  // A forced income replaces whatever is stored. Zero means that none is forced, so an income of
  // zero cannot be imposed this way.
  if (revenuForce != 0) {
    r = revenuForce;
  } else if (profil && !profil->Origine.empty() && profil->Origine != "SY") {
    r = RevenuProfil(*profil, champsProfil);
  } else {
    const std::string personne = codePersonne.substr(0, 9);
    SavedBuffer garde("REVENUS", "CODCLEF");
    HLitRecherche("REVENUS", "CODCLEF", personne);
    while (!HEnDehors() && CopyFrom(TexteCleHF("REVENUS", "CODCLEF"), 1, 9) == personne) {
      const std::string rubrique = TexteItemHF("REVENUS", items::revenus::Rubrique);
      // Rows of origin "V" are left out even when their rubric is asked for.
      if (TexteItemHF("REVENUS", items::revenus::Origine) != "V" &&
          std::find(rubriques.begin(), rubriques.end(), rubrique) != rubriques.end())
        r += ReelItemHF("REVENUS", items::revenus::Montant);
      HLitSuivant("REVENUS", "CODCLEF");
    }
  }
  // The extra income is added whichever source was used: 50,000 forced and 5,000 extra give
  // 55,000.
  return r + revenuSupplementaire;
}

double DernierPlafondAnnuel() {
  // Moves PLAFSECU to its last record by year. An empty table yields 0, with which
  // LiberalBasicPoints grants just the points earned before 2004.
  HLitDernier("PLAFSECU", "ANNEE");
  if (HEnDehors()) return 0;
  return ReelItemHF("PLAFSECU", items::plafsecu::PlafondAnnuel);
}

// The two lists differ: rubric 40014 counts when the income comes from stored rows, but not when
// it comes from a profile.
float PointsComplMedecins(const std::string& code, float supplementaire, float force) {
  return static_cast<float>(
      DoctorsPoints(RevenuReference(code, kRubriques141517, kRubriques1517, supplementaire, force)));
}

float PointsComplArchitectes(const std::string& code, float supplementaire, float force) {
  return PointsOfClass(kArchitectes, Revenu141517(code, supplementaire, force));
}

float PointsComplAuxiliairesMedicaux(const std::string& code, float supplementaire, float force) {
  return static_cast<float>(MedicalAuxiliariesPoints(
      RevenuReference(code, kRubriques1517, kRubriques1517, supplementaire, force)));
}

float PointsComplDentistes(const std::string& code, float supplementaire, float force) {
  const double r = RevenuReference(code, kRubriques1517, kRubriques1517, supplementaire, force);
  // The ceiling is the latest one stored, not that of a given contribution year.
  return static_cast<float>(DentistsPoints(r, DernierPlafondAnnuel()));
}

float PointsComplExpertsComptables(const std::string& code, float supplementaire, float force) {
  return PointsOfClass(kExpertsComptables, Revenu141517(code, supplementaire, force));
}

float PointsComplOfficiersMinisteriels(const std::string& code, float supplementaire,
                                       float force) {
  return static_cast<float>(MinisterialOfficersPoints(Revenu141517(code, supplementaire, force)));
}

float PointsComplVeterinaires(const std::string& code, float supplementaire, float force) {
  return PointsOfClass(kVeterinaires, Revenu141517(code, supplementaire, force));
}

float PointsComplAvocats(const std::string& code, float supplementaire, float force) {
  // The class is the one of the profession record the caller has loaded.
  const std::string classe = TexteItemHF("PROFCLI", items::profcli::ClasseCotisation);
  const double r = RevenuReference(code, kRubriques1517, kRubriques1517, supplementaire, force);
  // The bracketed contribution is divided by the cost of a point: in class "1", an income of
  // 50,000 contributes about 2,729.69 and earns about 244.5 points.
  return static_cast<float>(CotisationParTranches(classe, static_cast<float>(r)) / 11.1654);
}

float PointsComplArtisans(const std::string& code, float supplementaire, float force) {
  const double r = Revenu141517(code, supplementaire, force);
  return static_cast<float>(CraftsmenPoints(r, DernierPlafondAnnuel()));
}

float PointsComplIndustriels(const std::string& code, float supplementaire, float force) {
  return PointsComplArtisans(code, supplementaire, force);
}

float PointsBaseProfLiberales(const std::string& cle, float supplementaire, float force) {
  // The first 30 characters of the key must match one period exactly; without it the result is 0.
  // The record found stays current, and its dates are read from it just below.
  if (!LitEnregistrementExact("PERIOCLI", "CODCLISOCPER", cle.substr(0, 30))) return 0;
  return PointsBasePeriodeLiberale(cle.substr(0, 9), TexteItemHF("PERIOCLI", items::periocli::Debut),
                                   TexteItemHF("PERIOCLI", items::periocli::Fin),
                                   TexteItemHF("PERIOCLI", items::periocli::EnCours) == "O",
                                   supplementaire, force);
}

float PointsBasePeriodeLiberale(const std::string& codePersonne, const std::string& debut,
                                const std::string& fin, bool enCours, float supplementaire,
                                float force) {
  // A running period counts up to the current date and not to the planned retirement, so the
  // points are those earned so far.
  const std::string jusqua = enCours ? DonneDateDuJour(0) : fin;
  const double r = Revenu141517(codePersonne.substr(0, 9), supplementaire, force);
  return static_cast<float>(LiberalBasicPoints(debut, jusqua, r, DernierPlafondAnnuel()));
}

}  // namespace velmora
