#include "calc/pensions/supplementary_schemes.h"

#include "calc/pensions/fund_dossier.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/items/profcli.h"
#include "foundation/database/operations.h"

namespace velmora {

namespace {

using CC = ConditionConjoint;

// routine, fund, point value, points from PointsAnnuelsSupp, ceiling,
// children increase, reduction per year before 65, artists' scales, no
// pension below, spouse condition and age, survivor's rate, reference age.
constexpr SupplementaryFund kFondsSupplementaires[] = {
    // The midwives' fund pays nothing here: its ceiling is 0.
    {"CalculeRetraiteSuppSagesFemmes", "SAGEFSUP", 0, true, 0, false, 0, false, 65,
     CC::AgeMinimum, 65, 0.5, 65},
    {"CalculeRetraiteSuppAuxiliairesMedicaux", "AUXILSUP", 1.6, true, -1, false, 0.05, false, 0,
     CC::AgeMinimum, 65, 0.5, 65},
    {"CalculeRetraiteSuppMedecins", "MEDECSUP", 11.48, true, -1, true, 0.05, false, 0,
     CC::AgeMinimum, 60, 0.5, 60},
    {"CalculeRetraiteSuppDentistes", "DENTISUP", 26.8035, true, 10051.3125, true, 0.05, false, 0,
     CC::AgeMinimum, 60, 0.6, 60},
    {"CalculeRetraiteSuppPharmaciens", "PHARMSUP", 0.3684, true, -1, true, 0.05, false, 0,
     CC::AgeMinimum, 60, 0.5, 60},
    {"CalculeRetraiteSuppArtistes", "ARTISSUP", 0.2335, true, -1, false, 0, true, 60,
     CC::AgeMinimum, 0, 0, 0},
    {"CalculeRetraiteSuppMusiciens", "COMPMUSI", 0.576, false, -1, false, 0.06, false, 0,
     CC::SelonSexe, 0, 0.5, -1},
    {"CalculeRetraiteSuppDramatiques", "COMPDRAM", 0.398, false, -1, false, 0.06, false, 0,
     CC::AgeMinimum, 65, 0.6, 65},
};

}  // namespace

std::span<const SupplementaryFund> SupplementaryFunds() { return kFondsSupplementaires; }

const SupplementaryFund* SupplementaryFundOf(const std::string& routine) {
  for (const auto& f : kFondsSupplementaires)
    if (routine == f.routine) return &f;
  return nullptr;
}

double TauxDecoteArtistes(int r) {
  switch (r) {
    case 60: return 0.281;
    case 61: return 0.235;
    case 62: return 0.185;
    case 63: return 0.13;
    case 64: return 0.068;
    default: return 0;
  }
}

double TauxMajorationArtistes(int r) {
  if (r >= 70 && r <= 99) return 0.487;
  switch (r) {
    case 66: return 0.076;
    case 67: return 0.161;
    case 68: return 0.256;
    case 69: return 0.365;
    default: return 0;
  }
}

TierPension CalculePensionSupplementaire(const SupplementaryFund& f, const PensionSituation& s) {
  TierPension t;
  const int r = s.ageDepart;
  t.ageRegime = r;
  if (!ConditionDepart(s, false)) return t;
  t.calculee = true;

  float acq = 0;
  for (const auto& d : s.droits) acq = static_cast<float>(acq + d.points * f.valeurPoint);
  float fut = 0;
  if (s.enActivite) {
    const float points = f.pointsAnnuelsSupp ? s.pointsAnnuelsSupp : s.pointsAnnuels[0];
    for (int a = s.age + 1; a <= r; ++a) fut = static_cast<float>(fut + points * f.valeurPoint);
  }
  if (f.plafond >= 0) {
    const float c = static_cast<float>(f.plafond);
    if (acq > c) acq = c;
    if (fut > c) fut = c;
    if (acq + fut > c) fut = c - acq;
  }

  float inc = 0;
  if (f.majorationEnfants && s.enfantsFoyer > 2) inc = static_cast<float>(0.1 * (acq + fut));

  float red = 0;
  if (f.baremesArtistes) {
    if (r < f.ageSansPension) {
      acq = fut = 0;
    } else if (r < 65) {
      red = static_cast<float>((acq + fut) * TauxDecoteArtistes(r));
    } else if (r > 65) {
      inc = static_cast<float>((acq + fut) * TauxMajorationArtistes(r));
    }
  } else {
    if (f.ageSansPension > 0 && r < f.ageSansPension) acq = fut = 0;
    if (r < 65) red = static_cast<float>((65 - r) * f.decoteParAnnee * (acq + fut));
  }

  if (s.couple && f.tauxReversion > 0) {
    if (ConditionConjointRemplie(f.conditionConjoint, f.ageConjoint, s)) t.reversion[0] = static_cast<float>(f.tauxReversion * acq);
    t.reversion[1] = static_cast<float>(f.tauxReversion * (acq + fut - red));
    t.reversion[0] = static_cast<float>(t.reversion[0] * s.partage[0]);
    t.reversion[1] = static_cast<float>(t.reversion[1] * s.partage[1]);
  }
  t.acquise = acq;
  t.future = fut;
  t.decote = red;
  t.majoration = inc;
  t.ageRegime = f.ageReference >= 0 ? f.ageReference : (s.clientHomme ? 60 : 65);
  return t;
}

namespace {

void CalculeRetraiteSupp(const char* routine, const std::string& texteCle) {
  const SupplementaryFund& f = *SupplementaryFundOf(routine);
  const ProfessionKey cle = DecoupeCleProfession(texteCle);
  RProfilRetraite profil;
  LitProfilRetraite(profil, cle.client, cle.societe);
  if (!LitProfessionClient(cle)) return;
  EcritAgeRegime(profil.AgeDepart);
  EcritPaireProfcli(items::profcli::RetraiteSupp, 0, 0);
  EcritReelItemHF("PROFCLI", items::profcli::DecoteSupp, 0);
  EcritReelItemHF("PROFCLI", items::profcli::MajorationSupp, 0);
  EcritPaireProfcli(items::profcli::ReversionSupp, 0, 0);

  PensionSituation s = SituationProfession(profil);
  s.droits = DroitsCaisse(cle, f.caisse);
  s.enfantsFoyer = EnfantsDuFoyer(cle.client);
  const TierPension t = CalculePensionSupplementaire(f, s);
  EcritTierProfcli(t, {items::profcli::RetraiteSupp, items::profcli::DecoteSupp,
                      items::profcli::MajorationSupp, items::profcli::ReversionSupp});
  HModifie("PROFCLI");
}

}  // namespace

void CalculeRetraiteSuppSagesFemmes(const std::string& cle) {
  CalculeRetraiteSupp("CalculeRetraiteSuppSagesFemmes", cle);
}
void CalculeRetraiteSuppAuxiliairesMedicaux(const std::string& cle) {
  CalculeRetraiteSupp("CalculeRetraiteSuppAuxiliairesMedicaux", cle);
}
void CalculeRetraiteSuppMedecins(const std::string& cle) {
  CalculeRetraiteSupp("CalculeRetraiteSuppMedecins", cle);
}
void CalculeRetraiteSuppDentistes(const std::string& cle) {
  CalculeRetraiteSupp("CalculeRetraiteSuppDentistes", cle);
}
void CalculeRetraiteSuppPharmaciens(const std::string& cle) {
  CalculeRetraiteSupp("CalculeRetraiteSuppPharmaciens", cle);
}
void CalculeRetraiteSuppArtistes(const std::string& cle) {
  CalculeRetraiteSupp("CalculeRetraiteSuppArtistes", cle);
}
void CalculeRetraiteSuppMusiciens(const std::string& cle) {
  CalculeRetraiteSupp("CalculeRetraiteSuppMusiciens", cle);
}
void CalculeRetraiteSuppDramatiques(const std::string& cle) {
  CalculeRetraiteSupp("CalculeRetraiteSuppDramatiques", cle);
}

}  // namespace velmora
