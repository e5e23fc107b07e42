#include <cmath>

#include "calc/pensions/fund_frame.h"
#include "calc/pensions/general_pension.h"
#include "calc/pensions/pension_context.h"
#include "calc/pensions/pension_years.h"
#include "calc/pensions/salaried_complementary.h"
#include "calc/record_access.h"
#include "calc/social/social_ceiling.h"
#include "foundation/database/items/caissret.h"
#include "foundation/database/items/profcli.h"
#include "foundation/database/items/retcosal.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"

namespace velmora {

namespace {

struct Fund {
  double valeurPoint = 0;
  double salaireReference = 0;
};

// A fund of the table; an unknown fund is worth nothing.
Fund FundOf(const std::string& caisse) {
  if (!LitEnregistrementExact("CAISSRET", "CODRUBR", caisse)) return {};
  return {ReelItemHF("CAISSRET", items::caissret::ValeurPoint),
          ReelItemHF("CAISSRET", items::caissret::SalaireReference)};
}

// Points bought by a year's contribution; none when the fund has no
// reference salary.
double PointsOfYear(double cotisation, const Fund& f) {
  if (std::lround(f.salaireReference) == 0) return 0;
  return cotisation / f.salaireReference;
}

bool NonZeroPercent(double taux) { return std::lround(taux * 100) != 0; }

}  // namespace

void CalculeRetraiteComplSalaries(const std::string& cle) {
  const std::string personne = CopyFrom(cle, 1, 9);
  const std::string societe = AjusteLongueur(CopyFrom(cle, 10, 8), 8);
  const PensionContext c = LoadPensionContext(personne);
  const RProfilRetraite& p = c.profil;

  // The older three-rate form stands in when the four rates are empty; the
  // conversion stays in this computation.
  double r1 = p.TauxComplSalarie[0], r2 = p.TauxComplSalarie[1];
  double rB = p.TauxComplSalarie[2], rC = p.TauxComplSalarie[3];
  const double anciens = double(p.TauxComplAnciens[0]) + p.TauxComplAnciens[1] + p.TauxComplAnciens[2];
  if (NonZeroPercent(anciens) && !NonZeroPercent(r1 + r2 + rB)) {
    r1 = p.TauxComplAnciens[0];
    r2 = 0;
    rB = p.TauxComplAnciens[1];
    rC = p.TauxComplAnciens[2];
  }
  const bool cadre = NonZeroPercent(rB);

  const int d = c.ageDepart, a0 = c.ageActuel;
  const int n = std::max(0, d - a0);
  const int enfants = NombreEnfants(personne, false);
  const int tv = TrimestresValides(personne, societe);
  const int tr = TrimestresRequis(c.profil.DateNaissance,
                                  DatePension(c.profil.DateNaissance, c.anneeRetraite));
  const double plafond = PlafondSecuAnnee(YearText(c.anneeTravail));

  if (!LitEnregistrementExact("PROFCLI", "CODCLISOCPROF", AjusteLongueur(cle, 22))) return;
  const bool enActivite = MetEnMajuscules(TexteItemHF("PROFCLI", items::profcli::EnActivite)) == "O";
  double acquise1 = 0, future1 = 0, acquise2 = 0, future2 = 0;
  double decote1 = 0, decote2 = 0, majoration1 = 0, majoration2 = 0;
  double reversion1[2] = {0, 0}, reversion2[2] = {0, 0};
  int ageRegime = d;

  if (d >= a0 && c.anneeRetraite >= c.anneeTravail) {
    const std::string personneSociete = AjusteLongueur(personne, 9) + societe;
    {
      HLitRecherche("RETCOSAL", "CODCLISOCRET", personneSociete);
      while (!HEnDehors() &&
             CopyFrom(TexteCleHF("RETCOSAL", "CODCLISOCRET"), 1, 17) == personneSociete) {
        const std::string caisse = TexteItemHF("RETCOSAL", items::retcosal::Caisse);
        if (CopyFrom(caisse, 1, 2) == "00")
          acquise1 += ReelItemHF("RETCOSAL", items::retcosal::Points) * FundOf(caisse).valeurPoint;
        HLitSuivant("RETCOSAL", "CODCLISOCRET");
      }
      if (p.PointsUnifies >= 1) acquise1 += p.PointsUnifies * FundOf("00047").valeurPoint;
      if (LitEnregistrementExact("RETCOSAL", "CODCLISOCRET", personneSociete + "01000"))
        acquise2 = ReelItemHF("RETCOSAL", items::retcosal::Points) * FundOf("01000").valeurPoint;

      if (enActivite) {
        const bool unifie = NonZeroPercent(p.TauxUnifieT1);
        const SalaryTranches t = CutSalaryIntoTranches(p.RevenuSalaires, plafond, unifie || cadre);
        if (unifie) {
          const Fund f = FundOf("00047");
          future1 = n * PointsOfYear(t.t1 * p.TauxUnifieT1, f) * f.valeurPoint +
                    n * PointsOfYear((t.tb + t.tc) * p.TauxUnifieT2, f) * f.valeurPoint;
        } else if (!cadre) {
          const Fund f = FundOf(p.CaisseCompl1);
          future1 = n * PointsOfYear(t.t1 * r1 + t.t2 * r2, f) * f.valeurPoint;
        } else {
          const Fund f1 = FundOf(p.CaisseCompl1);
          const Fund f2 = FundOf(p.CaisseCompl2);
          future1 = n * PointsOfYear(t.t1 * r1, f1) * f1.valeurPoint;
          const double points = std::max(PointsOfYear(t.tb * rB + t.tc * rC, f2), rB * 750);
          future2 = n * points * f2.valeurPoint;
        }
      }
    }

    const double c1 = FirstPensionFamilyCoefficient(enfants);
    const double c2 = SecondPensionFamilyCoefficient(enfants);
    majoration1 = (acquise1 + future1) * (c1 - 1);
    majoration2 = (acquise2 + future2) * (c2 - 1);

    const double detenues =
        std::floor(((p.Civilite != "1" ? 2.0 * enfants : 0) + tv / 4.0) * 4) / 4;
    const double requises = tr / 4.0;
    if (requises > detenues || d < 60) {
      const double taux =
          SalariedReductionRate(SalariedReductionYears(requises, detenues, d, c.ageTauxPlein));
      decote1 = (acquise1 + future1) * taux;
      decote2 = (acquise2 + future2) * taux;
    }

    if (MetEnMajuscules(p.SituationFamiliale) == "M") {
      const int q = c.SpouseAge();
      if (q >= 55) {
        reversion1[0] = acquise1 * 0.6;
        reversion2[0] = acquise2 * 0.6 * SpouseAgeShare(q);
      }
      reversion1[1] = (acquise1 + future1 - decote1) * 0.6;
      reversion2[1] = (acquise2 + future2 - decote2) * 0.6;
      // Without a marriage length the amounts stand whole.
      double partage[2] = {1, 1};
      if (c.mariage > 0) PartageReversion(c.mariage, c.mariageRetraite, p.DureeAutresUnions, partage);
      const double ratioMaintenant = partage[0], ratioRetraite = partage[1];
      reversion1[0] *= c1 * ratioMaintenant;
      reversion1[1] *= c1 * ratioRetraite;
      reversion2[0] *= c2 * ratioMaintenant;
      reversion2[1] *= c2 * ratioRetraite;
    }
    ageRegime = 60;
  }

  auto ecrit = [](int item, double v, int i = 0) {
    EcritReelItemHF("PROFCLI", item, static_cast<float>(v), i);
  };
  ecrit(items::profcli::RetraiteCompl1, acquise1, 0);
  ecrit(items::profcli::RetraiteCompl1, future1, 1);
  ecrit(items::profcli::RetraiteCompl2, acquise2, 0);
  ecrit(items::profcli::RetraiteCompl2, future2, 1);
  ecrit(items::profcli::DecoteCompl1, decote1);
  ecrit(items::profcli::DecoteCompl2, decote2);
  ecrit(items::profcli::MajorationCompl1, majoration1);
  ecrit(items::profcli::MajorationCompl2, majoration2);
  ecrit(items::profcli::ReversionCompl1, reversion1[0], 0);
  ecrit(items::profcli::ReversionCompl1, reversion1[1], 1);
  ecrit(items::profcli::ReversionCompl2, reversion2[0], 0);
  ecrit(items::profcli::ReversionCompl2, reversion2[1], 1);
  SetItemInt16("PROFCLI", items::profcli::AgeRegime, static_cast<int16_t>(ageRegime));
  HModifie("PROFCLI");
}

}  // namespace velmora
