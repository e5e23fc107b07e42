/*
 * Builds the general scheme's pension from the stored periods, salaries and profession record, and
 * writes it back to PROFCLI. CalculeRetraiteRegimeGeneral first turns a self-employed career into
 * projected years, then hands them to EstimeRetraiteRegimeGeneral, which merges them with the
 * SALCLI rows in one table by year and derives average, rates, bounds and reversion from it.
 * Periods with a salaried code earn quarters from their salary rows, other periods from their
 * dates. The routines share the current records of the database files, so a field must be read
 * while its row is still current, and the estimate must end by loading the PROFCLI record that its
 * caller then fills.
 */
#include <algorithm>
#include <cmath>
#include <functional>

#include "calc/pensions/general_pension.h"
#include "calc/pensions/liberal_points.h"
#include "calc/pensions/pension_context.h"
#include "calc/pensions/pension_years.h"
#include "calc/record_access.h"
#include "calc/social/projection_incomes.h"
#include "calc/social/social_ceiling.h"
#include "foundation/database/items/periocli.h"
#include "foundation/database/items/profcli.h"
#include "foundation/database/items/revenus.h"
#include "foundation/database/items/salcli.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"

namespace velmora {

namespace {

// These codes decide where quarters come from: a period with one of them is read through its
// SALCLI rows, another one through its start and end dates. CarriereNonSalarieeDe returns an empty
// career for them, so the same work is not counted both as salary and as projected years.
bool SalariedPeriod(const std::string& code) {
  return code == "03000" || code == "07000" || code == "08000";
}

// The end date of a period that runs until retirement: the retirement year
// with the end date's month and day.
std::string PeriodEnd(int anneeRetraite) {
  // Works on the PERIOCLI record that is current, so call it before moving to the next period.
  // With a retirement year of 2031, a running period stored with the end "20240930" ends on
  // "20310930".
  const std::string fin = TexteItemHF("PERIOCLI", items::periocli::Fin);
  if (MetEnMajuscules(TexteItemHF("PERIOCLI", items::periocli::EnCours)) != "O") return fin;
  return YearText(anneeRetraite) + CopyFrom(fin, 5, 4);
}

// Walks the SALCLI rows of a salaried period from its start year to its end
// year.
void ForEachSalaryYear(const std::string& personneSociete, const std::string& code,
                       const std::string& debut, const std::string& fin,
                       const std::function<void(int annee)>& f) {
  // The key is person 9 + company 8 + code 5, then the year, hence the comparison on 22
  // characters. The search may land on a later year when the start year has no row. The callback
  // reads the current SALCLI row and must leave the position there, since the walk goes on from
  // it.
  const std::string prefixe = personneSociete + code;
  const int derniere = ConvertitEnEntier(CopyFrom(fin, 1, 4));
  HLitRechercheOuSuivant("SALCLI", "CODCLISOCSAL", prefixe + CopyFrom(debut, 1, 4));
  while (!HEnDehors() && CopyFrom(TexteCleHF("SALCLI", "CODCLISOCSAL"), 1, 22) == prefixe) {
    const int annee = ConvertitEnEntier(TexteItemHF("SALCLI", items::salcli::Annee));
    // Rows are taken in key order, so the first year past the end closes the walk.
    if (annee > derniere) break;
    f(annee);
    HLitSuivant("SALCLI", "CODCLISOCSAL");
  }
}

// The person's pensions of the other schemes as last stored: the
// complementary and supplementary ones of every profession, the basic ones
// of the other professions.
double AutresPensions(const std::string& personne, const std::string& cle) {
  const SavedBuffer garde("PROFCLI", "CODCLISOCPROF");
  double total = 0;
  const std::string code = AjusteLongueur(personne, 9);
  HLitRecherche("PROFCLI", "CODCLISOCPROF", code);
  while (!HEnDehors() && CopyFrom(TexteCleHF("PROFCLI", "CODCLISOCPROF"), 1, 9) == code) {
    // Each amount has two slots, the acquired part at 0 and the future part at 1, and both count
    // as pension here.
    for (int i = 0; i < 2; ++i) {
      // The basic pension under the key being computed is left out because it is the very amount
      // the minimum may top up. Its complementary and supplementary pensions still count. The key
      // must come padded to 22 characters or this comparison would not recognise its own record.
      if (AjusteLongueur(TexteCleHF("PROFCLI", "CODCLISOCPROF"), 22) != cle)
        total += ReelItemHF("PROFCLI", items::profcli::RetraiteBase, i);
      total += ReelItemHF("PROFCLI", items::profcli::RetraiteCompl1, i) +
               ReelItemHF("PROFCLI", items::profcli::RetraiteCompl2, i) +
               ReelItemHF("PROFCLI", items::profcli::RetraiteSupp, i);
    }
    HLitSuivant("PROFCLI", "CODCLISOCPROF");
  }
  return total;
}

}  // namespace

// The work year itself is not counted: with four quarters in each year from 2022 to 2025 and a
// work year of 2025, the result is 12.
int CarriereNonSalariee::TrimestresAvant(int anneeTravail) const {
  int n = 0;
  for (const QuartersOfYear& a : annees)
    if (a.year < anneeTravail) n += a.quarters;
  return n;
}

CarriereNonSalariee CarriereNonSalarieeDe(const std::string& cle) {
  CarriereNonSalariee c;
  const std::string personneSociete = AjusteLongueur(CopyFrom(cle, 1, 17), 17);
  const std::string profession = AjusteLongueur(CopyFrom(cle, 18, 5), 5);
  // An empty career has no years and an income of 0, which makes CalculeRetraiteRegimeGeneral
  // project nothing for a salaried profession.
  if (SalariedPeriod(profession)) return c;
  const PensionContext contexte = LoadPensionContext(CopyFrom(cle, 1, 9));
  const std::string pension =
      DatePension(contexte.profil.DateNaissance, contexte.anneeRetraite);
  // One slot a year, counted from the first year met; a slot left at 0 is a year without activity
  // and is not returned.
  int trimestres[101] = {};
  int premiere = 0;
  {
    const SavedBuffer garde("PERIOCLI", "CODCLISOCPER");
    HLitRecherche("PERIOCLI", "CODCLISOCPER", personneSociete + profession);
    while (!HEnDehors() &&
           CopyFrom(TexteCleHF("PERIOCLI", "CODCLISOCPER"), 1, 22) == personneSociete + profession) {
      const std::string debut = TexteItemHF("PERIOCLI", items::periocli::Debut);
      const bool enCours = MetEnMajuscules(TexteItemHF("PERIOCLI", items::periocli::EnCours)) == "O";
      const std::string fin = enCours ? pension : TexteItemHF("PERIOCLI", items::periocli::Fin);
      // Dates written "AAAAMMJJ" sort as text in calendar order, so std::min cuts a period at the
      // pension's date even when its stored end lies later.
      for (const QuartersOfYear& y : QuartersOfPeriod(debut, std::min(fin, pension))) {
        if (premiere == 0) premiere = y.year;
        const int i = y.year - premiere;
        // Periods that share a year add up, but a year holds four quarters at most: 3 from one
        // period and 2 from the next give 4. Years before the first one met, or more than 100
        // after it, stay out of the array.
        if (i >= 0 && i <= 100) trimestres[i] = std::min(4, trimestres[i] + y.quarters);
      }
      HLitSuivant("PERIOCLI", "CODCLISOCPER");
    }
  }
  for (int i = 0; i <= 100; ++i)
    if (trimestres[i] > 0) c.annees.push_back({premiere + i, trimestres[i]});
  static constexpr const char* kRevenusProfessionnels[] = {"40014", "40015", "40016", "40017"};
  // The two zeros mean no extra income and no forced one.
  c.revenu = RevenuReferencePoints(CopyFrom(cle, 1, 9), kRevenusProfessionnels,
                                   kRevenusProfessionnels, 0, 0);
  return c;
}

// Adds the quarters of salaried and other periods alike into one array by year and caps each year
// only at the end, so activities held side by side do not count twice.
int TrimestresValides(const std::string& codePersonne, const std::string& codeSociete) {
  const std::string personneSociete =
      AjusteLongueur(codePersonne, 9) + AjusteLongueur(codeSociete, 8);
  RProfilRetraite profil;
  LitProfilRetraite(profil, codePersonne, codeSociete);
  const int retraite =
      ConvertitEnEntier(CopyFrom(profil.DateNaissance, 1, 4)) + profil.AgeDepart;

  const SavedBuffer periode("PERIOCLI", "CODCLISOCPER");
  const SavedBuffer salaires("SALCLI", "CODCLISOCSAL");
  HLitRecherche("PERIOCLI", "CODCLISOCPERDAT", personneSociete);
  if (HEnDehors()) return 0;
  // Slot 0 is the start year of the first period read, which is why the empty case must return
  // before this line.
  const int base = ConvertitEnEntier(CopyFrom(TexteItemHF("PERIOCLI", items::periocli::Debut), 1, 4));
  int trimestres[101] = {};
  auto ajoute = [&](int annee, int q) {
    // The bounds keep a year before the base or beyond 100 years from writing outside the array.
    if (annee >= base && annee - base <= 100) trimestres[annee - base] += q;
  };
  while (!HEnDehors() && CopyFrom(TexteCleHF("PERIOCLI", "CODCLISOCPERDAT"), 1, 17) ==
                             personneSociete) {
    const std::string code = TexteItemHF("PERIOCLI", items::periocli::Profession);
    const std::string debut = TexteItemHF("PERIOCLI", items::periocli::Debut);
    const std::string fin = PeriodEnd(retraite);
    if (SalariedPeriod(code)) {
      // ForEachSalaryYear calls back while the row of that year is current, so the quarters read
      // here belong to the year passed in.
      ForEachSalaryYear(personneSociete, code, debut, fin, [&](int annee) {
        ajoute(annee, ItemByte("SALCLI", items::salcli::Trimestres));
      });
    } else {
      for (const auto& y : QuartersOfPeriod(debut, fin)) ajoute(y.year, y.quarters);
    }
    HLitSuivant("PERIOCLI", "CODCLISOCPERDAT");
  }
  int total = 0;
  // A year with 3 quarters from a salary and 2 from another activity holds 5 in the array and
  // counts 4.
  for (int q : trimestres) total += std::min(q, 4);
  return total;
}

MontantsRetraite EstimeRetraiteRegimeGeneral(const std::string& cle,
                                            const std::vector<SalaireProjete>& projetes) {
  const std::string personne = CopyFrom(cle, 1, 9);
  const std::string societe = AjusteLongueur(CopyFrom(cle, 10, 8), 8);
  const std::string personneSociete = AjusteLongueur(personne, 9) + societe;
  const PensionContext c = LoadPensionContext(personne);
  const RProfilRetraite& p = c.profil;
  const int yb = c.anneeNaissance, yr = c.anneeRetraite, d = c.ageDepart;

  double acquise = 0, future = 0, decote = 0, majoration = 0;
  double reversionMaintenant = 0, reversionRetraite = 0;
  int trimestresManquants = 0, anneesManquantes = 0;
  bool cotise = false;

  // With a planned age already passed or a retirement year before the work year, the whole
  // computation is skipped and the amounts stay 0. The result can still be marked as computed,
  // since that flag depends on the PROFCLI record alone.
  if (d >= c.ageActuel && yr >= c.anneeTravail) {
    // Yearly salaries and quarters from the birth year on.
    struct Annee {
      double salaire = 0;
      bool auPlafond = false;
      int trimestres = 0;
    };
    // Index 0 is the birth year, so the year yb + i - 1 sits at index i - 1, with i from 1 to 100.
    std::vector<Annee> table(100);
    double salairesFuturs = 0;
    bool periodeSalariee = false;
    // The three salaried codes fill the same table: salaries of one year are added together before
    // the ceiling is applied to them.
    for (const char* code : {"03000", "07000", "08000"}) {
      const std::string prefixe = personneSociete + code;
      HLitRecherche("PERIOCLI", "CODCLISOCPER", prefixe);
      while (!HEnDehors() &&
             CopyFrom(TexteCleHF("PERIOCLI", "CODCLISOCPER"), 1, 22) == prefixe) {
        periodeSalariee = true;
        const std::string debut = TexteItemHF("PERIOCLI", items::periocli::Debut);
        const std::string fin = PeriodEnd(yr);
        ForEachSalaryYear(personneSociete, code, debut, fin, [&](int annee) {
          const int q = ItemByte("SALCLI", items::salcli::Trimestres);
          const int i = annee - yb + 1;
          // A row without quarters is ignored along with its salary, as is a year outside the
          // table.
          if (q == 0 || i < 1 || i > 100) return;
          double salaire = ReelItemHF("SALCLI", items::salcli::Salaire);
          Annee& e = table[static_cast<size_t>(i - 1)];
          if (MetEnMajuscules(TexteItemHF("SALCLI", items::salcli::AuPlafond)) == "O") {
            e.auPlafond = true;
            const PlafondSecu pl = PlafondSecuAnneeOuDernier(annee);
            salaire = pl.annuel * pl.coefficient;
          }
          // This sum serves only to tell whether contributions are still to come; the split
          // between acquired and future parts uses the revalued amounts further down.
          if (annee > c.anneeTravail) salairesFuturs += salaire;
          e.salaire += salaire;
          e.trimestres += q;
        });
        HLitSuivant("PERIOCLI", "CODCLISOCPER");
      }
    }
    // Projected years join the stored ones by addition, so a year present in both has its salaries
    // and quarters summed, then capped like the others.
    for (const SalaireProjete& s : projetes) {
      const int i = s.annee - yb + 1;
      if (i < 1 || i > 100) continue;
      Annee& e = table[static_cast<size_t>(i - 1)];
      double salaire = s.salaire;
      if (s.auPlafond) {
        e.auPlafond = true;
        const PlafondSecu pl = PlafondSecuAnneeOuDernier(s.annee);
        salaire = pl.annuel * pl.coefficient;
      }
      if (s.annee > c.anneeTravail) salairesFuturs += salaire;
      e.salaire += salaire;
      e.trimestres += s.trimestres;
    }

    int trimestres = 0;
    double total = 0, totalFutur = 0;
    std::vector<double> revalorises;
    for (int i = 1; i <= 100; ++i) {
      const Annee& e = table[static_cast<size_t>(i - 1)];
      const int annee = yb + i - 1;
      trimestres += std::min(e.trimestres, 4);
      const PlafondSecu pl = PlafondSecuAnneeOuDernier(annee);
      // The ceiling is applied before the coefficient. With a ceiling of 40,000 and a coefficient
      // of 1.1, a salary of 50,000 gives 44,000 and one of 30,000 gives 33,000. A year flagged at
      // the ceiling ignores the salary summed for it.
      const double r = e.auPlafond ? pl.annuel * pl.coefficient
                                   : std::min(e.salaire, pl.annuel) * pl.coefficient;
      total += r;
      if (annee > c.anneeTravail) totalFutur += r;
      // Years without quarters stay out of the average, so a short career is averaged over the
      // years it has and not diluted by empty ones.
      if (e.trimestres > 0) revalorises.push_back(r);
    }

    std::sort(revalorises.begin(), revalorises.end(), std::greater<double>());
    // Falls to 0 when no year holds quarters, which the division below has to guard against.
    const int n = std::min(NombreMeilleuresAnnees(YearText(yb), YearText(c.anneeTravail)),
                           static_cast<int>(revalorises.size()));
    double moyen = 0;
    for (int i = 0; i < n; ++i) moyen += revalorises[static_cast<size_t>(i)];
    if (n > 0) moyen /= n;
    cotise = salairesFuturs > 1;

    // The average is split by the weight of the years after the work year. With an average of
    // 30,000 and 200,000 of the 800,000 revalued in future years, 22,500 is acquired and 7,500
    // future. Without contributions to come, the whole average is acquired.
    acquise = cotise && total > 1 ? moyen * (1 - totalFutur / total) : moyen;
    acquise = std::min(acquise, moyen);
    future = moyen - acquise;

    double duree = trimestres / 4.0;
    const int enfants = NombreEnfants(personne, false);
    double bonus = 0;
    if (p.Civilite != "1" && enfants > 0) {
      bonus = 2.0 * enfants;
      // With children, the duration becomes the number of years that hold quarters plus two years
      // a child, the latter only if a salaried period exists: 30 such years and two children make
      // 34.
      duree = static_cast<double>(revalorises.size()) + (periodeSalariee ? bonus : 0);
    }
    const int trimestresTousRegimes = TrimestresValides(personne, societe);
    // The years held for the rate come from all the periods TrimestresValides reads, plus the
    // child years, rounded down to a whole quarter. They are distinct from the duration above,
    // which prorates this scheme's pension.
    const double detenues = std::floor((bonus + trimestresTousRegimes / 4.0) * 4) / 4;
    // Required quarters, legal age and reference duration must all be asked for this same date,
    // because the rules depend on the day the pension starts.
    const std::string depart = DatePension(p.DateNaissance, yr);
    const double requises = TrimestresRequis(p.DateNaissance, depart) / 4.0;
    const GeneralSchemeRates taux =
        RatesOfGeneralScheme(requises, detenues, d, AgeTauxPleinMois(p.DateNaissance),
                             AgeLegalMois(p.DateNaissance, depart));
    const int moisAvantTauxPlein = AgeTauxPleinMois(p.DateNaissance) - d * 12;
    if (requises > detenues && moisAvantTauxPlein > 0) {
      // Months are turned into quarters begun, then years. For a full-rate age of 784 months and a
      // departure at 65 (780 months), the 4 months left give 2 quarters, or 0.5 year, and one
      // missing year in the whole-year count.
      const double avantTauxPlein = std::ceil(moisAvantTauxPlein / 3.0) / 4;
      trimestresManquants =
          static_cast<int>(std::lround(std::min(requises - detenues, avantTauxPlein) * 4));
      anneesManquantes = (moisAvantTauxPlein + 11) / 12;
    }

    // The full rate pays half of the average salary.
    acquise /= 2;
    future /= 2;
    const double reference = ReferenceDurationYears(p.DateNaissance, depart);
    // A career shorter than the reference is paid in proportion: 30 years out of 43 leave 30/43 of
    // each part.
    if (duree < reference) {
      acquise *= duree / reference;
      future *= duree / reference;
    }
    // Years held beyond the reference duration raise neither bound: the
    // pension itself is not prorated up.
    const double maximum = std::min(duree, reference) *
                           AlignedPensionCeiling(PlafondSecuAnneeOuDernier(yr).annuel) / reference;
    // The minimum belongs to full-rate pensions, so a reduction above 1 % removes it. The
    // contributed years leave out the child years. The larger of the two quarter counts is passed
    // because projected years are in the table but not in the periods TrimestresValides reads.
    const double minimum =
        taux.reduction > 0.01
            ? 0
            : MinimumContributif(yr, duree, trimestres / 4.0,
                                 std::max(trimestres, trimestresTousRegimes), reference,
                                 AutresPensions(personne, AjusteLongueur(cle, 22)));
    // The bounds come before the rates, so reduction and increase apply to the bounded amounts.
    ApplyPensionBounds(acquise, future, maximum, minimum);

    const double dA = acquise * taux.reduction, dB = future * taux.reduction;
    double iA = acquise * taux.increase, iB = future * taux.increase;
    // From the third child on, 10 % is added to the pension after its reduction: 10,000 reduced by
    // 5 % earns 950.
    if (enfants > 2) {
      iA += (acquise - dA) * 0.1;
      iB += (future - dB) * 0.1;
    }
    decote = dA + (cotise ? dB : 0);
    majoration = iA + (cotise ? iB : 0);

    if (MetEnMajuscules(p.SituationFamiliale) == "M") {
      // The spouse's own incomes and the household's.
      const std::string dossier = CopyFrom(personne, 1, 8);
      // The ninth character of a person code tells the two partners of a dossier apart, the first
      // eight being common to both.
      const char conjoint = CharAt(personne, 9) == '1' ? '2' : '1';
      double revenus = 0;
      {
        const SavedBuffer garde("REVENUS", "CODCLEF");
        HLitRecherche("REVENUS", "CODCLEF", dossier);
        while (!HEnDehors() && CopyFrom(TexteCleHF("REVENUS", "CODCLEF"), 1, 8) == dossier) {
          const char chiffre = CharAt(TexteCleHF("REVENUS", "CODCLEF"), 9);
          if (chiffre == conjoint || chiffre == '3')
            revenus += ReelItemHF("REVENUS", items::revenus::Montant);
          HLitSuivant("REVENUS", "CODCLEF");
        }
      }
      // A reversion is worked out only for a spouse with this status code or with incomes that
      // round to zero.
      if (p.CodeStatutConjoint == "02000" || std::lround(revenus) == 0) {
        const double autres = p.DureeAutresUnionsConjoint;
        const int m1 = c.mariage;
        if (m1 != 0 && c.SpouseAge() >= 55)
          reversionMaintenant = (acquise - dA + iA) * 0.54 * m1 / (m1 + autres);
        const int m2 = c.mariageRetraite;
        if (m2 != 0)
          reversionRetraite =
              (acquise + future - dA - dB + iA + iB) * 0.54 * m2 / (m2 + autres);
      }
    }
  }

  MontantsRetraite m;
  // Comes after AutresPensions has walked PROFCLI, and leaves the record of the key current for
  // the caller to write to.
  m.calcule = LitEnregistrementExact("PROFCLI", "CODCLISOCPROF", AjusteLongueur(cle, 22));
  m.acquise = acquise;
  m.future = cotise ? future : 0;
  m.decote = decote;
  m.majoration = majoration;
  m.reversionMaintenant = reversionMaintenant;
  m.reversionRetraite = reversionRetraite;
  m.trimestresManquants = trimestresManquants;
  m.anneesManquantes = anneesManquantes;
  return m;
}

void CalculeRetraiteRegimeGeneral(const std::string& cle) {
  // A self-employed career counts in the aligned scheme on its incomes; the
  // dossier keeps no yearly income of it, so each year takes today's.
  std::vector<SalaireProjete> projetes;
  const CarriereNonSalariee carriere = CarriereNonSalarieeDe(cle);
  // A part year takes its share of the income: two quarters at 30,000 a year project 15,000.
  // Without an income no year is projected at all.
  if (carriere.revenu > 0)
    for (const QuartersOfYear& a : carriere.annees)
      projetes.push_back({a.year, carriere.revenu * a.quarters / 4, false, a.quarters});
  const MontantsRetraite m = EstimeRetraiteRegimeGeneral(cle, projetes);
  // Without a profession record there is nothing current to write to, so the fields below must not
  // be set.
  if (!m.calcule) return;
  // Slot 0 takes the acquired part and slot 1 the future one; the reversion uses its slots for now
  // and for retirement.
  EcritReelItemHF("PROFCLI", items::profcli::RetraiteBase, static_cast<float>(m.acquise), 0);
  EcritReelItemHF("PROFCLI", items::profcli::RetraiteBase, static_cast<float>(m.future), 1);
  EcritReelItemHF("PROFCLI", items::profcli::DecoteBase, static_cast<float>(m.decote));
  EcritReelItemHF("PROFCLI", items::profcli::MajorationBase, static_cast<float>(m.majoration));
  EcritReelItemHF("PROFCLI", items::profcli::ReversionBase, static_cast<float>(m.reversionMaintenant), 0);
  EcritReelItemHF("PROFCLI", items::profcli::ReversionBase, static_cast<float>(m.reversionRetraite), 1);
  SetItemInt16("PROFCLI", items::profcli::AgeRegime, 51);
  HModifie("PROFCLI");
}

}  // namespace velmora
