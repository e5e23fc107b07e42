#include "simulations/business/liberal_pensions.h"

#include <cmath>

#include "calc/pensions/basic_schemes.h"
#include "calc/pensions/complementary_schemes.h"
#include "calc/pensions/fund_dossier.h"
#include "calc/pensions/general_pension.h"
#include "calc/pensions/pension_profile.h"
#include "calc/pensions/supplementary_schemes.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"

namespace velmora {

double ResultatRetraite::Total() const { return Pension - std::fabs(Decote) + Surcote; }

namespace {

// The client on his retirement day: the birthday of the year he reaches his
// retirement age. The fund routines see him at that age, nothing more to come.
struct Depart {
  bool trouve = false;
  std::string dateRetraite;
  std::string naissance;
  PensionSituation s;
};

Depart LitDepart(const ProfessionKey& cle) {
  Depart d;
  RProfilRetraite profil;
  LitProfilRetraite(profil, cle.client, "");
  if (profil.DateNaissance.size() < 8) return d;
  d.trouve = true;
  d.naissance = profil.DateNaissance;
  const int annee = ConvertitEnEntier(CopyFrom(profil.DateNaissance, 1, 4)) + profil.AgeDepart;
  d.dateRetraite = FormateEntier(annee, 4) + CopyFrom(profil.DateNaissance, 5, 4);
  d.s.age = d.s.ageDepart = profil.AgeDepart;
  d.s.anneeCourante = d.s.anneeRetraite = annee;
  d.s.clientHomme = profil.Civilite == "1";
  return d;
}

ResultatRetraite DuTier(const TierPension& t) {
  ResultatRetraite r;
  r.Pension = t.acquise + t.future;
  r.Decote = t.decote;
  r.Surcote = t.majoration;
  return r;
}

const char* RoutineComplementaire(int code) {
  switch (code) {
    case 2: return "CalculeRetraiteComplAuxiliairesMedicaux";
    case 3: return "CalculeRetraiteComplMedecins";
    case 4: return "CalculeRetraiteComplDentistes";
    case 5: return "CalculeRetraiteComplVeterinaires";
    case 6: return "CalculeRetraiteComplNotaires";
    case 7:
    case 14: return "CalculeRetraiteComplArchitectes";
    case 8:
    case 9:
    case 10: return "CalculeRetraiteComplArtistes";
    case 11: return "CalculeRetraiteComplOfficiersMinisteriels";
    case 12: return "CalculeRetraiteComplAgentsGeneraux";
    case 13: return "CalculeRetraiteComplComptables";
    case 15: return "CalculeRetraiteComplAvocats";
    default: return nullptr;
  }
}

const char* RoutineSupplementaire(int code) {
  switch (code) {
    case 1: return "CalculeRetraiteSuppSagesFemmes";
    case 2: return "CalculeRetraiteSuppAuxiliairesMedicaux";
    case 3: return "CalculeRetraiteSuppMedecins";
    case 4: return "CalculeRetraiteSuppDentistes";
    case 5: return "CalculeRetraiteSuppPharmaciens";
    case 9: return "CalculeRetraiteSuppMusiciens";
    case 10: return "CalculeRetraiteSuppDramatiques";
    default: return nullptr;
  }
}

}  // namespace

ResultatRetraite CalculeRetraiteBaseLiberale(const std::string& cleRetraite,
                                            const PointsRetraiteSel& points,
                                            const std::string& codeProfession,
                                            const std::string& debutCarriere) {
  ResultatRetraite res;
  const ProfessionKey cle = DecoupeCleProfession(cleRetraite);
  const Depart d = LitDepart(cle);
  if (!d.trouve) return res;
  const auto periodes = PeriodesProfession(cle);
  const std::string debut = periodes.empty() ? debutCarriere : periodes.front().debut;
  if (EstVide(debut)) return res;
  const int trimestres = CalculeNbMois(debut, d.dateRetraite, 0) / 3;
  if (trimestres <= 0 || !LitProfessionClient(cle)) return res;

  BasicSchemeInputs e;
  e.s = d.s;
  e.trimestresValides = trimestres;
  e.trimestresRequis =
      TrimestresRequis(d.naissance, DatePension(d.naissance, d.s.anneeRetraite));
  // The scheme's full rate comes at the general scheme's age for the
  // generation (CSS L643-3), as for the dossier's own pensions.
  e.ageTauxPlein = AgeTauxPlein(CopyFrom(d.naissance, 1, 4));
  e.dateNaissance = d.naissance;
  BasicPension b;
  if (codeProfession == kProfessionPensionProratisee) {
    PeriodeActivite p;
    p.debut = debut;
    p.fin = d.dateRetraite;
    e.periodes = {p};
    b = CalculePensionProratisee(e);
  } else {
    e.periodes = {PeriodeActivite{}};
    e.s.droits = {FundRights{0, points.Base, 0}};
    e.s.enfants = NombreEnfants(cle.client, false);
    b = CalculePensionProfLib(e);
  }
  res.Pension = static_cast<float>(b.acquise + b.future);
  res.Decote = b.decote;
  res.Surcote = b.majoration;
  return res;
}

ResultatRetraite CalculeRetraiteComplLiberale(const std::string& cleRetraite,
                                             const PointsRetraiteSel& points,
                                             const std::string& codeProfession) {
  const char* routine = RoutineComplementaire(CodeRegimeProfession(codeProfession, 2));
  const ComplementaryFund* f = routine ? ComplementaryFundOf(routine) : nullptr;
  if (!f) return {};
  const ProfessionKey cle = DecoupeCleProfession(cleRetraite);
  Depart d = LitDepart(cle);
  if (!d.trouve) return {};
  if (f->valeurPoint2 != 0)
    d.s.droits = {FundRights{2, points.Compl[0], 0}, FundRights{3, points.Compl[1], 0}};
  else
    d.s.droits = {FundRights{1, points.Compl[0], 0}};
  CompleteSituationCaisse(*f, cle, d.s);
  return DuTier(CalculePensionComplementaire(*f, d.s));
}

ResultatRetraite CalculeRetraiteSuppLiberale(const std::string& cleRetraite,
                                            const PointsRetraiteSel& points,
                                            const std::string& codeProfession) {
  const char* routine = RoutineSupplementaire(CodeRegimeProfession(codeProfession, 3));
  const SupplementaryFund* f = routine ? SupplementaryFundOf(routine) : nullptr;
  if (!f) return {};
  const ProfessionKey cle = DecoupeCleProfession(cleRetraite);
  Depart d = LitDepart(cle);
  if (!d.trouve) return {};
  d.s.droits = {FundRights{1, points.Supp, 0}};
  d.s.enfantsFoyer = EnfantsDuFoyer(cle.client);
  return DuTier(CalculePensionSupplementaire(*f, d.s));
}

}  // namespace velmora
