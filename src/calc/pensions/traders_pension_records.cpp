#include <algorithm>
#include <vector>

#include "calc/pensions/fund_frame.h"
#include "calc/pensions/general_pension.h"
#include "calc/pensions/liberal_points.h"
#include "calc/pensions/pension_context.h"
#include "calc/pensions/pension_years.h"
#include "calc/pensions/traders_pension.h"
#include "calc/record_access.h"
#include "calc/social/social_ceiling.h"
#include "foundation/database/items/auxilmed.h"
#include "foundation/database/items/profcli.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"

namespace velmora {

namespace {

struct Scheme {
  std::vector<const char*> tables;
  double valeurPoint;  // 0: the complementary scheme's value of the year the pension starts
  double tauxReversion;
};

const Scheme kIndustrielsBase{{"INDUSTRI01"}, 13.66949, 0.75};
const Scheme kArtisansBase{{"ARTISANS01"}, 9.9128, 0.54};
const Scheme kIndustrielsCompl{{"INDUSTRI02", "INDUSTRI03"}, 0, 0.6};
const Scheme kArtisansCompl{{"ARTISANS02"}, 0, 0.6};

double ValeurPoint(const Scheme& s, int anneeRetraite) {
  return s.valeurPoint != 0 ? s.valeurPoint : CraftsmenPointValue(anneeRetraite);
}

// Points of the person's rows in the scheme's tables, times the point value.
double AcquiredPension(const std::string& personne, const Scheme& s, int anneeRetraite) {
  const double valeur = ValeurPoint(s, anneeRetraite);
  double total = 0;
  for (const char* table : s.tables) {
    const std::string prefixe = AjusteLongueur(personne, 9) + std::string(8, ' ') + table;
    HLitRecherche("AUXILMED", "CODCLISOCAUX", prefixe);
    while (!HEnDehors() &&
           CopyFrom(TexteCleHF("AUXILMED", "CODCLISOCAUX"), 1, 27) == prefixe) {
      total += ReelItemHF("AUXILMED", items::auxilmed::Points) * valeur;
      HLitSuivant("AUXILMED", "CODCLISOCAUX");
    }
  }
  return total;
}

struct Pair {
  float a = 0, b = 0;
};
Pair ReadPair(int item) { return {ReelItemHF("PROFCLI", item, 0), ReelItemHF("PROFCLI", item, 1)}; }
void WritePair(int item, double a, double b) {
  EcritReelItemHF("PROFCLI", item, static_cast<float>(a), 0);
  EcritReelItemHF("PROFCLI", item, static_cast<float>(b), 1);
}

// Survivor's amounts now and at retirement, by the marriage's length.
void ApplyMarriageRatios(const PensionContext& c, double& maintenant, double& retraite) {
  double partage[2];
  PartageReversion(c.mariage, c.mariageRetraite, c.profil.DureeAutresUnions, partage);
  maintenant *= partage[0];
  retraite *= partage[1];
}

// What both kinds of routine read first, for the person of the key.
struct SchemeInputs {
  std::string personne;
  PensionContext c;
  int tv = 0;  // quarters held
  int tr = 0;  // quarters required
  int enfants = 0;
};
SchemeInputs InputsOf(const std::string& cle) {
  SchemeInputs in;
  in.personne = CopyFrom(cle, 1, 9);
  in.c = LoadPensionContext(in.personne);
  in.tv = TrimestresValides(in.personne, AjusteLongueur(CopyFrom(cle, 10, 8), 8));
  in.tr = TrimestresRequis(in.c.profil.DateNaissance,
                           DatePension(in.c.profil.DateNaissance, in.c.anneeRetraite));
  in.enfants = NombreEnfants(in.personne, false);
  return in;
}

// The aligned basic pension on top of the general scheme's amounts given;
// reads the profession record of the key, writes nothing.
MontantsRetraite EstimeBaseCommercants(const std::string& cle, const Scheme& s,
                                       const MontantsRetraite& general) {
  const SchemeInputs in = InputsOf(cle);
  const PensionContext& c = in.c;
  const std::string& personne = in.personne;
  const int tv = in.tv, tr = in.tr, enfants = in.enfants;

  MontantsRetraite m;
  m.calcule = LitEnregistrementExact("PROFCLI", "CODCLISOCPROF", AjusteLongueur(cle, 22));
  if (!m.calcule) return m;
  double acquise = 0, future = 0, decote = 0, majoration = 0;
  double reversionMaintenant = 0, reversionRetraite = 0;
  if (c.StillWorking()) {
    acquise = AcquiredPension(personne, s, c.anneeRetraite);
    CapAlignedPension(acquise, future, general.acquise, general.future,
                      AlignedPensionCeiling(PlafondSecuAnneeOuDernier(c.anneeRetraite).annuel));
    if (enfants > 2) majoration = (acquise + future) * 0.1;
    if (tv < tr && c.ageDepart < c.ageTauxPlein)
      decote = (acquise + future) *
               std::min((c.ageTauxPlein - c.ageDepart) * 0.1, (tr - tv) * 0.025);
    if (ProfilMarie(c.profil)) {
      reversionMaintenant = acquise * s.tauxReversion;
      reversionRetraite = (acquise + future) * s.tauxReversion;
      ApplyMarriageRatios(c, reversionMaintenant, reversionRetraite);
    }
  }
  m.acquise = acquise + general.acquise;
  m.future = future + general.future;
  m.decote = decote + general.decote;
  m.majoration = majoration + general.majoration;
  m.reversionMaintenant = reversionMaintenant + general.reversionMaintenant;
  m.reversionRetraite = reversionRetraite + general.reversionRetraite;
  return m;
}

void PensionBaseCommercants(const std::string& cle, const Scheme& s) {
  // The general scheme's amounts of the same record, in the buffer on entry.
  std::vector<uint8_t> entree(TamponHF("PROFCLI"), TamponHF("PROFCLI") + BufferSize("PROFCLI"));
  MontantsRetraite general;
  const Pair base = ReadPair(items::profcli::RetraiteBase);
  general.acquise = base.a;
  general.future = base.b;
  general.decote = ReelItemHF("PROFCLI", items::profcli::DecoteBase);
  general.majoration = ReelItemHF("PROFCLI", items::profcli::MajorationBase);
  const Pair reversion = ReadPair(items::profcli::ReversionBase);
  general.reversionMaintenant = reversion.a;
  general.reversionRetraite = reversion.b;

  const MontantsRetraite m = EstimeBaseCommercants(cle, s, general);
  if (!m.calcule) {
    std::copy(entree.begin(), entree.end(), TamponHF("PROFCLI"));
    return;
  }
  WritePair(items::profcli::RetraiteBase, m.acquise, m.future);
  EcritReelItemHF("PROFCLI", items::profcli::DecoteBase, static_cast<float>(m.decote));
  EcritReelItemHF("PROFCLI", items::profcli::MajorationBase, static_cast<float>(m.majoration));
  WritePair(items::profcli::ReversionBase, m.reversionMaintenant, m.reversionRetraite);
  SetItemInt16("PROFCLI", items::profcli::AgeRegime, 51);
  HModifie("PROFCLI");
}

// The complementary pension of the profession record of the key; writes
// nothing. The scheme's age code goes to the record's buffer when computed.
MontantsRetraite EstimeComplementaire(const std::string& cle, const Scheme& s, bool industriels) {
  const SchemeInputs in = InputsOf(cle);
  const PensionContext& c = in.c;
  const std::string& personne = in.personne;
  const int tv = in.tv, tr = in.tr, enfants = in.enfants;

  MontantsRetraite m;
  m.calcule = LitEnregistrementExact("PROFCLI", "CODCLISOCPROF", AjusteLongueur(cle, 22));
  if (!m.calcule) return m;
  if (c.StillWorking()) {
    const int d = c.ageDepart, af = c.ageTauxPlein;
    double acquise = AcquiredPension(personne, s, c.anneeRetraite), future = 0, decote = 0;
    double pointsAnnuels = ReelItemHF("PROFCLI", items::profcli::PointsAnnuels, 0);
    const bool enActivite =
        MetEnMajuscules(TexteItemHF("PROFCLI", items::profcli::EnActivite)) == "O";
    // Neither points nor yearly points stored while the career's periods
    // are: each year of them buys the points of today's income.
    if (acquise == 0 && pointsAnnuels == 0) {
      const CarriereNonSalariee carriere = CarriereNonSalarieeDe(AjusteLongueur(cle, 22));
      if (carriere.revenu > 0 && !carriere.annees.empty()) {
        const double parAn = CraftsmenPoints(carriere.revenu, DernierPlafondAnnuel());
        acquise = parAn * carriere.TrimestresAvant(c.anneeTravail) / 4 *
                  ValeurPoint(s, c.anneeRetraite);
        if (enActivite) pointsAnnuels = parAn;
      }
    }
    if (enActivite) {
      future = (d - c.ageActuel) * pointsAnnuels * ValeurPoint(s, c.anneeRetraite);
      if (industriels) future = std::max(future, 0.0);
    }
    if (tv < tr && d < af) {
      m.tauxDecote = industriels ? TraderComplementaryReduction(af - d, tr - tv)
                                 : CraftsmanComplementaryReduction(af - d, tr - tv);
      decote = (acquise + future) * m.tauxDecote;
    }
    if (industriels && d < 60) acquise = future = decote = 0;
    if (enfants > 2) m.majoration = (acquise + future) * 0.1;
    if (ProfilMarie(c.profil)) {
      const int conjoint = c.SpouseAge();
      const bool homme = c.profil.Civilite == "1";
      if ((!homme && conjoint >= 55) || (homme && conjoint >= af))
        m.reversionMaintenant = acquise * 0.6;
      m.reversionRetraite = (acquise + future) * 0.6;
      ApplyMarriageRatios(c, m.reversionMaintenant, m.reversionRetraite);
    }
    m.acquise = acquise;
    m.future = future;
    m.decote = decote;
    SetItemInt16("PROFCLI", items::profcli::AgeRegime, 55);
  }
  return m;
}

void ComplementaryPension(const std::string& cle, const Scheme& s, bool industriels) {
  const MontantsRetraite m = EstimeComplementaire(cle, s, industriels);
  if (!m.calcule) return;
  WritePair(items::profcli::RetraiteCompl1, m.acquise, m.future);
  WritePair(items::profcli::RetraiteCompl2, 0, 0);
  EcritReelItemHF("PROFCLI", items::profcli::DecoteCompl1, static_cast<float>(m.decote));
  EcritReelItemHF("PROFCLI", items::profcli::MajorationCompl1, static_cast<float>(m.majoration));
  WritePair(items::profcli::ReversionCompl1, m.reversionMaintenant, m.reversionRetraite);
  WritePair(items::profcli::ReversionCompl2, 0, 0);
  HModifie("PROFCLI");
}

}  // namespace

void CalculeRetraiteIndustriels(const std::string& cle) { PensionBaseCommercants(cle, kIndustrielsBase); }
void CalculeRetraiteArtisans(const std::string& cle) { PensionBaseCommercants(cle, kArtisansBase); }
void CalculeRetraiteComplIndustriels(const std::string& cle) {
  ComplementaryPension(cle, kIndustrielsCompl, true);
}
void CalculeRetraiteComplArtisans(const std::string& cle) {
  ComplementaryPension(cle, kArtisansCompl, false);
}

MontantsRetraite EstimeRetraiteIndustriels(const std::string& cle, const MontantsRetraite& general) {
  return EstimeBaseCommercants(cle, kIndustrielsBase, general);
}
MontantsRetraite EstimeRetraiteArtisans(const std::string& cle, const MontantsRetraite& general) {
  return EstimeBaseCommercants(cle, kArtisansBase, general);
}
MontantsRetraite EstimeRetraiteComplIndustriels(const std::string& cle) {
  return EstimeComplementaire(cle, kIndustrielsCompl, true);
}
MontantsRetraite EstimeRetraiteComplArtisans(const std::string& cle) {
  return EstimeComplementaire(cle, kArtisansCompl, false);
}

}  // namespace velmora
