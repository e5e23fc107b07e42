#include <algorithm>
#include <vector>

#include "calc/pensions/fund_frame.h"
#include "calc/pensions/pension_context.h"
#include "calc/pensions/pension_records.h"
#include "calc/pensions/pension_years.h"
#include "calc/pensions/traders_pension.h"
#include "calc/record_access.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"

namespace velmora {

namespace {

struct Scheme {
  std::vector<const char*> tables;
  double valeurPoint;
  double tauxReversion;
};

const Scheme kIndustrielsBase{{"INDUSTRI01"}, 13.66949, 0.75};
const Scheme kArtisansBase{{"ARTISANS01"}, 9.9128, 0.54};
const Scheme kIndustrielsCompl{{"INDUSTRI02", "INDUSTRI03"}, 1.28, 0.6};
const Scheme kArtisansCompl{{"ARTISANS02"}, 1.28, 0.6};

// Points of the person's rows in the scheme's tables, times the point value.
double AcquiredPension(const std::string& personne, const Scheme& s) {
  double total = 0;
  for (const char* table : s.tables) {
    const std::string prefixe = AjusteLongueur(personne, 9) + std::string(8, ' ') + table;
    HLitRecherche("AUXILMED", "CODCLISOCAUX", prefixe);
    while (!HEnDehors() &&
           CopyFrom(TexteCleHF("AUXILMED", "CODCLISOCAUX"), 1, 27) == prefixe) {
      total += ReelItemHF("AUXILMED", kAuxilmedPoints) * s.valeurPoint;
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
  in.tr = TrimestresRequis(YearText(in.c.anneeNaissance), YearText(in.c.anneeRetraite));
  in.enfants = NombreEnfants(in.personne, false);
  return in;
}

void PensionBaseCommercants(const std::string& cle, const Scheme& s) {
  // The general scheme's amounts of the same record, in the buffer on entry.
  std::vector<uint8_t> entree(TamponHF("PROFCLI"), TamponHF("PROFCLI") + BufferSize("PROFCLI"));
  const Pair general = ReadPair(kProfcliRetraiteBase);
  const float decoteGenerale = ReelItemHF("PROFCLI", kProfcliDecoteBase);
  const float majorationGenerale = ReelItemHF("PROFCLI", kProfcliMajorationBase);
  const Pair reversionGenerale = ReadPair(kProfcliReversionBase);

  const SchemeInputs in = InputsOf(cle);
  const PensionContext& c = in.c;
  const std::string& personne = in.personne;
  const int tv = in.tv, tr = in.tr, enfants = in.enfants;

  if (!LitEnregistrementExact("PROFCLI", "CODCLISOCPROF", AjusteLongueur(cle, 22))) {
    std::copy(entree.begin(), entree.end(), TamponHF("PROFCLI"));
    return;
  }
  double acquise = 0, future = 0, decote = 0, majoration = 0;
  double reversionMaintenant = 0, reversionRetraite = 0;
  if (c.StillWorking()) {
    acquise = AcquiredPension(personne, s);
    CapAlignedPension(acquise, future, general.a, general.b);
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
  WritePair(kProfcliRetraiteBase, acquise + general.a, future + general.b);
  EcritReelItemHF("PROFCLI", kProfcliDecoteBase, static_cast<float>(decote + decoteGenerale));
  EcritReelItemHF("PROFCLI", kProfcliMajorationBase,
                  static_cast<float>(majoration + majorationGenerale));
  WritePair(kProfcliReversionBase, reversionMaintenant + reversionGenerale.a,
            reversionRetraite + reversionGenerale.b);
  SetItemInt16("PROFCLI", kProfcliAgeRegime, 51);
  HModifie("PROFCLI");
}

void ComplementaryPension(const std::string& cle, const Scheme& s, bool industriels) {
  const SchemeInputs in = InputsOf(cle);
  const PensionContext& c = in.c;
  const std::string& personne = in.personne;
  const int tv = in.tv, tr = in.tr, enfants = in.enfants;

  if (!LitEnregistrementExact("PROFCLI", "CODCLISOCPROF", AjusteLongueur(cle, 22))) return;
  double acquise = 0, future = 0, decote = 0, majoration = 0;
  double reversionMaintenant = 0, reversionRetraite = 0;
  if (c.StillWorking()) {
    const int d = c.ageDepart, af = c.ageTauxPlein;
    acquise = AcquiredPension(personne, s);
    if (MetEnMajuscules(TexteItemHF("PROFCLI", kProfcliEnActivite)) == "O") {
      future = (d - c.ageActuel) * ReelItemHF("PROFCLI", kProfcliPointsAnnuels, 0) * 1.28;
      if (industriels) future = std::max(future, 0.0);
    }
    if (tv < tr && d < af) {
      const double taux = industriels ? TraderComplementaryReduction(af - d, tr - tv)
                                      : CraftsmanComplementaryReduction(af - d, tr - tv);
      decote = (acquise + future) * taux;
    }
    if (industriels && d < 60) acquise = future = decote = 0;
    if (enfants > 2) majoration = (acquise + future) * 0.1;
    if (ProfilMarie(c.profil)) {
      const int conjoint = c.SpouseAge();
      const bool homme = c.profil.Civilite == "1";
      if ((!homme && conjoint >= 55) || (homme && conjoint >= af))
        reversionMaintenant = acquise * 0.6;
      reversionRetraite = (acquise + future) * 0.6;
      ApplyMarriageRatios(c, reversionMaintenant, reversionRetraite);
    }
    SetItemInt16("PROFCLI", kProfcliAgeRegime, 55);
  }
  WritePair(kProfcliRetraiteCompl1, acquise, future);
  WritePair(kProfcliRetraiteCompl2, 0, 0);
  EcritReelItemHF("PROFCLI", kProfcliDecoteCompl1, static_cast<float>(decote));
  EcritReelItemHF("PROFCLI", kProfcliMajorationCompl1, static_cast<float>(majoration));
  WritePair(kProfcliReversionCompl1, reversionMaintenant, reversionRetraite);
  WritePair(kProfcliReversionCompl2, 0, 0);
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

}  // namespace velmora
