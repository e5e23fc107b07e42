#include "calc/pensions/complementary_schemes.h"

#include <cmath>
#include <iterator>

#include "calc/pensions/fund_dossier.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/items/profcli.h"
#include "foundation/database/operations.h"
#include "foundation/text/dates.h"

namespace velmora {

namespace {

using CE = ComptageEnfants;
using RD = RegleDecote;
using RM = RegleMajorationAge;
using CC = ConditionConjoint;
using BR = BaseReversion;

// routine, fund, point value(s), yearly points [n] and their cap, classes
// 1-2 only, children, reduction, increase by age, no pension below, spouse
// condition and age, survivor's rate and base, reference age, strict
// precondition, retirement age noted first.
constexpr ComplementaryFund kFonds[] = {
    {"CalculeRetraiteComplAuxiliairesMedicaux", "AUXILMED", 20.64, 0, 1, 0, false, CE::Aucun,
     RD::ParAnneeAvant65, RM::Aucune, 0, CC::AgeOuInvalide, 65, 0.6, BR::AcquisFuturMoinsDecote,
     65, false, true},
    {"CalculeRetraiteComplMedecins", "MEDECINS", 70.05, 0, 1, 0, true, CE::Foyer,
     RD::ParAnneeAvant65, RM::ParAnneeApres65, 0, CC::AgeMinimum, 60, 0.6,
     BR::AcquisFuturMoinsDecotePlusMajoration, 60, false, true},
    {"CalculeRetraiteComplDentistes", "DENTISTE", 29.34, 0, 1, 900, false, CE::Foyer,
     RD::DentistesEnfants, RM::Aucune, 0, CC::AgeMinimum, 65, 0.6, BR::AcquisFutur, 65, false,
     true},
    {"CalculeRetraiteComplVeterinaires", "VETERINA", 37.799, 0, 1, 0, false, CE::Foyer,
     RD::ParAnneeAvant65, RM::Aucune, 0, CC::AgeMinimum, 60, 0.6, BR::AcquisFuturMoinsDecote, 60,
     false, true},
    {"CalculeRetraiteComplNotaires", "NOTAIRES", 16.88, 0.863, 1, 0, false, CE::ParEnfantACharge,
     RD::ParAnneeAvant65, RM::BaremeNotaires, 0, CC::AgeMinimum, 50, 0.6,
     BR::AcquisFuturMoinsDecote, 50, false, true},
    {"CalculeRetraiteComplArchitectes", "ARCHITEC", 2.77, 0, 1, 0, false, CE::Profil,
     RD::ParAnneeAvant65, RM::ParAnneeApres65Plafonnee, 0, CC::AgeMinimum, 60, 0.6,
     BR::AcquisFuturMoinsDecote, 60, false, true},
    {"CalculeRetraiteComplArtistes", "ARTISTES", 9.05, 0, 1, 0, false, CE::Aucun,
     RD::ParAnneeAvant65, RM::Aucune, 0, CC::AgeOuInvalide, 65, 0.5, BR::AcquisFuturMoinsDecote,
     65, false, true},
    {"CalculeRetraiteComplOfficiersMinisteriels", "OFFMINIS", 3.1163, 0, 1, 0, false, CE::Aucun,
     RD::ParAnneeAvant65, RM::Aucune, 60, CC::SelonSexe, 0, 0.6, BR::AcquisFuturMoinsDecote, -1,
     false, true},
    {"CalculeRetraiteComplAgentsGeneraux", "AGENGENE", 0.3829, 0, 1, 0, false, CE::Profil,
     RD::BaremeAgentsGeneraux, RM::BaremeAgentsGeneraux, 0, CC::AgeOuInvalide, 65, 0.6,
     BR::AcquisFutur, 65, false, true},
    {"CalculeRetraiteComplComptables", "EXPCOMPT", 1.2672, 0, 1, 0, false, CE::Aucun,
     RD::ParAnneeAvant65, RM::Aucune, 0, CC::SelonSexe, 0, 0.5, BR::AcquisFutur, -1, false, true},
    {"CalculeRetraiteComplAvocats", "CAVOCATS", 0.9815, 0, 1, 0, false, CE::Aucun, RD::Aucune,
     RM::Aucune, 60, CC::AgeMinimum, 50, 0.6, BR::AcquisFutur, 50, false, true},
    {"CalculeRetraiteComplExploitants", "EXPLAGRI", 0.3614, 0, 2, 0, false, CE::Profil,
     RD::Aucune, RM::Aucune, 0, CC::AgeMinimum, 60, 0.5, BR::AcquisFutur, 60, true, false},
};

// Contribution classes 0 to 8 of the pharmacists' fund.
constexpr int kClassesPharmaciens[] = {1, 2, 3, 4, 5, 7, 9, 11, 13};
constexpr double kValeurClassePharmacien = 52.33;
// A full career of 41.75 years earns 11 775.45.
constexpr double kPlafondAnneesPharmacien = 11775.45;
constexpr double kMontantAnneePharmacien = 282.04670658682635;

int NombreEnfantsCompte(const ComplementaryFund& f, const PensionSituation& s) {
  switch (f.enfants) {
    case CE::Profil: return s.enfants;
    case CE::Foyer: return s.enfantsFoyer;
    case CE::ParEnfantACharge: return s.enfantsACharge;
    case CE::Aucun: break;
  }
  return 0;
}

double TauxDecoteAgentsGeneraux(int r) {
  switch (r) {
    case 60: return 0.28;
    case 61: return 0.24;
    case 62: return 0.19;
    case 63: return 0.13;
    case 64: return 0.07;
    default: return 0;
  }
}

double TauxMajorationAgentsGeneraux(int r) {
  if (r >= 70 && r <= 99) return 0.25;
  switch (r) {
    case 66: return 0.05;
    case 67: return 0.10;
    case 68: return 0.15;
    case 69: return 0.20;
    default: return 0;
  }
}

// The fund's rule as it stands: 8 % at 66 falling to 2 % at 69, then 10 %
// from 70.
double TauxMajorationNotaires(int r) {
  if (r >= 70) return 0.1;
  if (r > 65) return (70 - r) * 0.02;
  return 0;
}

int AgeReference(int ageReference, const PensionSituation& s) {
  if (ageReference >= 0) return ageReference;
  return s.clientHomme ? 60 : 65;
}

}  // namespace

std::span<const ComplementaryFund> ComplementaryFunds() { return kFonds; }

const ComplementaryFund* ComplementaryFundOf(const std::string& routine) {
  for (const auto& f : kFonds)
    if (routine == f.routine) return &f;
  return nullptr;
}

TierPension CalculePensionComplementaire(const ComplementaryFund& f, const PensionSituation& s) {
  TierPension t;
  const int r = s.ageDepart;
  t.ageRegime = r;
  if (!ConditionDepart(s, f.stricte)) return t;
  t.calculee = true;
  const bool notaires = f.valeurPoint2 != 0;

  float acq = 0;
  for (const auto& d : s.droits) {
    if (notaires) {
      if (d.classe == 2) acq = static_cast<float>(acq + d.points * f.valeurPoint);
      else if (d.classe == 3) acq = static_cast<float>(acq + d.points * f.valeurPoint2);
    } else if (!f.classes1Et2Seulement || d.classe == 1 || d.classe == 2) {
      acq = static_cast<float>(acq + d.points * f.valeurPoint);
    }
  }
  if (notaires && s.anneesActivite < 10) acq = 0;

  float fut = 0;
  if (s.enActivite) {
    float points = s.pointsAnnuels[f.pointsAnnuels - 1];
    if (f.plafondPointsAnnuels > 0 && points > f.plafondPointsAnnuels)
      points = f.plafondPointsAnnuels;
    const double annuel = notaires ? s.pointsAnnuels[0] * f.valeurPoint +
                                         s.pointsAnnuels[1] * f.valeurPoint2
                                   : points * f.valeurPoint;
    for (int a = s.age + 1; a <= r; ++a) fut = static_cast<float>(fut + annuel);
  }

  float inc = 0;
  const int enfants = NombreEnfantsCompte(f, s);
  if (f.enfants == CE::ParEnfantACharge)
    inc = static_cast<float>((acq + fut) * 0.3 * enfants);
  else if (f.enfants != CE::Aucun && enfants > 2)
    inc = static_cast<float>((acq + fut) * 0.1);

  float red = 0;
  switch (f.decote) {
    case RD::ParAnneeAvant65:
      if (r < 65) red = static_cast<float>((65 - r) * 0.05 * (acq + fut));
      break;
    case RD::DentistesEnfants: {
      const int k = s.clientHomme ? 0 : s.enfantsFoyer;
      if (65 - k > r) red = static_cast<float>((65 - k - r) * 0.05 * (acq + fut));
      break;
    }
    case RD::BaremeAgentsGeneraux:
      if (r < 65) red = static_cast<float>((acq + fut) * TauxDecoteAgentsGeneraux(r));
      break;
    case RD::Aucune: break;
  }

  if (r > 65) {
    switch (f.majorationAge) {
      case RM::ParAnneeApres65:
        inc = static_cast<float>(inc + (r - 65) * 0.05 * (acq + fut));
        break;
      case RM::ParAnneeApres65Plafonnee: {
        double taux = (r - 65) * 0.05;
        if (taux > 0.25) taux = 0.25;
        inc = static_cast<float>(inc + taux * (acq + fut));
        break;
      }
      case RM::BaremeNotaires:
        inc = static_cast<float>(inc + TauxMajorationNotaires(r) * (acq + fut));
        break;
      case RM::BaremeAgentsGeneraux:
        inc = static_cast<float>((acq + fut) * TauxMajorationAgentsGeneraux(r));
        break;
      case RM::Aucune: break;
    }
  }

  if (f.ageSansPension > 0 && r < f.ageSansPension) acq = fut = red = 0;

  if (s.couple) {
    if (ConditionConjointRemplie(f.conditionConjoint, f.ageConjoint, s))
      t.reversion[0] = static_cast<float>(f.tauxReversion * acq);
    double base = acq + fut;
    if (f.baseReversion != BR::AcquisFutur) base -= red;
    if (f.baseReversion == BR::AcquisFuturMoinsDecotePlusMajoration) base += inc;
    t.reversion[1] = static_cast<float>(f.tauxReversion * base);
    t.reversion[0] = static_cast<float>(t.reversion[0] * s.partage[0]);
    t.reversion[1] = static_cast<float>(t.reversion[1] * s.partage[1]);
  }
  t.acquise = acq;
  t.future = fut;
  t.decote = red;
  t.majoration = inc;
  t.ageRegime = AgeReference(f.ageReference, s);
  return t;
}

double MontantClassePharmacien(float pointsAnnuels) {
  const double cible = std::nearbyint(pointsAnnuels);
  for (int t : kClassesPharmaciens)
    if (t == cible) return t * kValeurClassePharmacien;
  return 0;
}

TierPension CalculePensionPharmaciens(const PensionSituation& s) {
  TierPension t;
  const int r = s.ageDepart;
  t.ageRegime = r;
  if (!ConditionDepart(s, false)) return t;
  t.calculee = true;

  float acq = static_cast<float>(s.anneesActivite * kMontantAnneePharmacien);
  float classeAcq = 0;
  for (const auto& d : s.droits)
    if (d.classe >= 0 && d.classe < static_cast<int>(std::size(kClassesPharmaciens)))
      classeAcq = static_cast<float>(
          classeAcq + (kClassesPharmaciens[d.classe] - 1) * kValeurClassePharmacien * d.nbAnnees);

  float fut = 0;
  float classeFut = 0;
  if (s.enActivite) {
    const double annuel = MontantClassePharmacien(s.pointsAnnuels[0]);
    for (int a = s.age + 1; a <= r; ++a) {
      classeFut = static_cast<float>(classeFut + annuel);
      fut = static_cast<float>(fut + kMontantAnneePharmacien);
    }
  }

  const float plafond = static_cast<float>(kPlafondAnneesPharmacien);
  if (acq > plafond) acq = plafond;
  if (fut > plafond) fut = plafond;
  if (acq + fut > plafond) fut = plafond - acq;

  float inc = 0;
  if (s.enfants > 2) inc = static_cast<float>((acq + fut) * 0.1);

  float red = 0;
  float rb = 0;
  if (r < 65) {
    const double taux = (65 - r) * 0.05;
    const double ra = taux * (acq + fut);
    rb = static_cast<float>(taux * (classeAcq + classeFut));
    red = static_cast<float>(ra + rb);
  }

  if (s.couple) {
    double r1 = 0.6 * classeAcq;
    if (s.ageConjoint >= 60) r1 += 0.6 * acq;
    const double r2 = 0.6 * (acq + fut) + 0.6 * (classeAcq + classeFut - rb);
    t.reversion[0] = static_cast<float>(r1 * s.partage[0]);
    t.reversion[1] = static_cast<float>(r2 * s.partage[1]);
  }
  t.acquise = acq + classeAcq;
  t.future = fut + classeFut;
  t.decote = red;
  t.majoration = inc;
  t.ageRegime = 60;
  return t;
}

namespace {

void CalculeRetraiteCompl(const char* routine, const std::string& texteCle) {
  const ProfessionKey cle = DecoupeCleProfession(texteCle);
  const bool pharmaciens = std::string(routine) == "CalculeRetraiteComplPharmaciens";
  const ComplementaryFund* f = pharmaciens ? nullptr : ComplementaryFundOf(routine);
  RProfilRetraite profil;
  LitProfilRetraite(profil, cle.client, cle.societe);
  if (!LitProfessionClient(cle)) return;
  if (pharmaciens || f->noteAgeDepart) EcritAgeRegime(profil.AgeDepart);
  EcritPaireProfcli(items::profcli::RetraiteCompl1, 0, 0);
  EcritPaireProfcli(items::profcli::RetraiteCompl2, 0, 0);
  EcritReelItemHF("PROFCLI", items::profcli::DecoteCompl1, 0);
  EcritReelItemHF("PROFCLI", items::profcli::MajorationCompl1, 0);
  EcritPaireProfcli(items::profcli::ReversionCompl1, 0, 0);
  EcritPaireProfcli(items::profcli::ReversionCompl2, 0, 0);
  PensionSituation s = SituationProfession(profil);
  // The dentists' fund takes at most 900 points a year: the record keeps the cap.
  if (f && f->plafondPointsAnnuels > 0 && ConditionDepart(s, f->stricte) &&
      s.pointsAnnuels[0] > f->plafondPointsAnnuels) {
    s.pointsAnnuels[0] = f->plafondPointsAnnuels;
    EcritReelItemHF("PROFCLI", items::profcli::PointsAnnuels, f->plafondPointsAnnuels, 0);
  }
  TierPension t;
  if (pharmaciens) {
    s.droits = DroitsCaisse(cle, "PHARMACI");
    for (const auto& p : PeriodesProfession(cle))
      s.anneesActivite += CalculeDureeAnnees(p.debut, p.enCours ? DonneDateDuJour(0) : p.fin, 0);
    s.enfants = NombreEnfants(cle.client, false);
    t = CalculePensionPharmaciens(s);
  } else {
    const bool notaires = f->valeurPoint2 != 0;
    s.droits = notaires ? DroitsCaisse(cle, f->caisse, "NOTAIRES02") : DroitsCaisse(cle, f->caisse);
    CompleteSituationCaisse(*f, cle, s);
    t = CalculePensionComplementaire(*f, s);
  }
  EcritTierProfcli(t, {items::profcli::RetraiteCompl1, items::profcli::DecoteCompl1,
                      items::profcli::MajorationCompl1, items::profcli::ReversionCompl1});
  HModifie("PROFCLI");
}

}  // namespace

void CompleteSituationCaisse(const ComplementaryFund& f, const ProfessionKey& cle,
                             PensionSituation& s) {
  if (f.valeurPoint2 != 0)
    for (const auto& p : PeriodesProfession(cle))
      s.anneesActivite += CalculeDureeAnnees(p.debut, p.fin, 0);
  switch (f.enfants) {
    case ComptageEnfants::Profil: s.enfants = NombreEnfants(cle.client, false); break;
    case ComptageEnfants::ParEnfantACharge:
      s.enfantsACharge = NombreEnfants(cle.client, true);
      break;
    case ComptageEnfants::Foyer: s.enfantsFoyer = EnfantsDuFoyer(cle.client); break;
    case ComptageEnfants::Aucun: break;
  }
}

void EcritTierProfcli(const TierPension& t, const ItemsTierProfcli& items) {
  if (!t.calculee) return;
  EcritPaireProfcli(items.retraite, t.acquise, t.future);
  EcritReelItemHF("PROFCLI", items.decote, t.decote);
  EcritReelItemHF("PROFCLI", items.majoration, t.majoration);
  EcritPaireProfcli(items.reversion, t.reversion[0], t.reversion[1]);
  EcritAgeRegime(t.ageRegime);
}

void CalculeRetraiteComplAuxiliairesMedicaux(const std::string& cle) {
  CalculeRetraiteCompl("CalculeRetraiteComplAuxiliairesMedicaux", cle);
}
void CalculeRetraiteComplMedecins(const std::string& cle) {
  CalculeRetraiteCompl("CalculeRetraiteComplMedecins", cle);
}
void CalculeRetraiteComplDentistes(const std::string& cle) {
  CalculeRetraiteCompl("CalculeRetraiteComplDentistes", cle);
}
void CalculeRetraiteComplVeterinaires(const std::string& cle) {
  CalculeRetraiteCompl("CalculeRetraiteComplVeterinaires", cle);
}
void CalculeRetraiteComplNotaires(const std::string& cle) {
  CalculeRetraiteCompl("CalculeRetraiteComplNotaires", cle);
}
void CalculeRetraiteComplArchitectes(const std::string& cle) {
  CalculeRetraiteCompl("CalculeRetraiteComplArchitectes", cle);
}
void CalculeRetraiteComplArtistes(const std::string& cle) {
  CalculeRetraiteCompl("CalculeRetraiteComplArtistes", cle);
}
void CalculeRetraiteComplOfficiersMinisteriels(const std::string& cle) {
  CalculeRetraiteCompl("CalculeRetraiteComplOfficiersMinisteriels", cle);
}
void CalculeRetraiteComplAgentsGeneraux(const std::string& cle) {
  CalculeRetraiteCompl("CalculeRetraiteComplAgentsGeneraux", cle);
}
void CalculeRetraiteComplComptables(const std::string& cle) {
  CalculeRetraiteCompl("CalculeRetraiteComplComptables", cle);
}
void CalculeRetraiteComplAvocats(const std::string& cle) {
  CalculeRetraiteCompl("CalculeRetraiteComplAvocats", cle);
}
void CalculeRetraiteComplExploitants(const std::string& cle) {
  CalculeRetraiteCompl("CalculeRetraiteComplExploitants", cle);
}
void CalculeRetraiteComplPharmaciens(const std::string& cle) {
  CalculeRetraiteCompl("CalculeRetraiteComplPharmaciens", cle);
}

}  // namespace velmora
