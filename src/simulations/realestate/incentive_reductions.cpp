#include "simulations/realestate/incentive_reductions.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"

namespace velmora {

namespace {

using A = AssietteReduction;
using P = PlafondReduction;

// Rates on a price base are the law's total over the instalments; on works
// and rents, the year's rate.
constexpr RegleReduction kRegles[] = {
    // Scellier, metropolitan: the key is the low-energy label and a permit
    // filed before 2012. Up to 2011 the legal ceiling alone applies.
    {'P', "20090101", "20101231", "??", 0.25, 9, 0.12, 6, true, A::Prix, P::Investissement, false},
    {'P', "20110101", "20111231", "N?", 0.13, 9, 0.10, 6, true, A::Prix, P::Investissement, false},
    {'P', "20110101", "20111231", "O?", 0.22, 9, 0.10, 6, true, A::Prix, P::Investissement, false},
    {'P', "20120101", "20121231", "NO", 0.06, 9, 0.08, 6, true, A::Prix, P::InvestissementSaisi, false},
    {'P', "20120101", "20130331", "O?", 0.13, 9, 0.08, 6, true, A::Prix, P::InvestissementSaisi, false},
    // Scellier overseas.
    {'Q', "20090527", "20101231", "", 0.40, 9, 0.12, 6, true, A::Prix, P::Investissement, false},
    {'Q', "20110101", "20111231", "", 0.36, 9, 0.10, 6, true, A::Prix, P::Investissement, false},
    {'Q', "20120101", "20130331", "", 0.24, 9, 0.08, 6, true, A::Prix, P::Investissement, false},
    {'R', "20090527", "20101231", "", 0.40, 5, 0.12, 6, true, A::Prix, P::Investissement, false},
    {'R', "20110101", "20111231", "", 0.36, 5, 0.10, 6, true, A::Prix, P::Investissement, false},
    {'R', "20120101", "20130331", "", 0.24, 5, 0.08, 6, true, A::Prix, P::Investissement, false},
    // Duflot.
    {'S', "20130101", "20161231", "", 0.18, 9, 0, 0, false, A::Prix, P::InvestissementSaisi, false},
    {'T', "20130101", "20161231", "", 0.29, 9, 0, 0, false, A::Prix, P::InvestissementSaisi, false},
    // Pinel, metropolitan: the key is the commitment (6, 9, 12 years) and
    // the 2020 environmental rules, which keep the full rates in 2023-2024.
    {'U', "20140101", "20221231", "1?", 0.12, 6, 0, 0, false, A::Prix, P::InvestissementSaisi, false},
    {'U', "20140101", "20221231", "2?", 0.18, 9, 0, 0, false, A::Prix, P::InvestissementSaisi, false},
    {'U', "20140101", "20221231", "3?", 0.18, 9, 0.03, 3, false, A::Prix, P::InvestissementSaisi, false},
    {'U', "20230101", "20241231", "1O", 0.12, 6, 0, 0, false, A::Prix, P::InvestissementSaisi, false},
    {'U', "20230101", "20241231", "2O", 0.18, 9, 0, 0, false, A::Prix, P::InvestissementSaisi, false},
    {'U', "20230101", "20241231", "3O", 0.18, 9, 0.03, 3, false, A::Prix, P::InvestissementSaisi, false},
    {'U', "20230101", "20231231", "1?", 0.105, 6, 0, 0, false, A::Prix, P::InvestissementSaisi, false},
    {'U', "20230101", "20231231", "2?", 0.15, 9, 0, 0, false, A::Prix, P::InvestissementSaisi, false},
    {'U', "20230101", "20231231", "3?", 0.15, 9, 0.025, 3, false, A::Prix, P::InvestissementSaisi, false},
    {'U', "20240101", "20241231", "1?", 0.09, 6, 0, 0, false, A::Prix, P::InvestissementSaisi, false},
    {'U', "20240101", "20241231", "2?", 0.12, 9, 0, 0, false, A::Prix, P::InvestissementSaisi, false},
    {'U', "20240101", "20241231", "3?", 0.12, 9, 0.02, 3, false, A::Prix, P::InvestissementSaisi, false},
    // Pinel overseas.
    {'V', "20140101", "20221231", "1?", 0.23, 6, 0, 0, false, A::Prix, P::InvestissementSaisi, false},
    {'V', "20140101", "20221231", "2?", 0.29, 9, 0, 0, false, A::Prix, P::InvestissementSaisi, false},
    {'V', "20140101", "20221231", "3?", 0.29, 9, 0.03, 3, false, A::Prix, P::InvestissementSaisi, false},
    {'V', "20230101", "20231231", "1?", 0.215, 6, 0, 0, false, A::Prix, P::InvestissementSaisi, false},
    {'V', "20230101", "20231231", "2?", 0.26, 9, 0, 0, false, A::Prix, P::InvestissementSaisi, false},
    {'V', "20230101", "20231231", "3?", 0.26, 9, 0.025, 3, false, A::Prix, P::InvestissementSaisi, false},
    {'V', "20240101", "20241231", "1?", 0.20, 6, 0, 0, false, A::Prix, P::InvestissementSaisi, false},
    {'V', "20240101", "20241231", "2?", 0.23, 9, 0, 0, false, A::Prix, P::InvestissementSaisi, false},
    {'V', "20240101", "20241231", "3?", 0.23, 9, 0.02, 3, false, A::Prix, P::InvestissementSaisi, false},
    // Malraux from 2009: the key is the protected area ("2": the higher rate).
    {'O', "00000000", "20101231", "1", 0.30, 4, 0, 0, false, A::TravauxAnnee, P::Aucun, true},
    {'O', "00000000", "20101231", "2", 0.40, 4, 0, 0, false, A::TravauxAnnee, P::Aucun, true},
    {'O', "20110101", "20111231", "1", 0.27, 4, 0, 0, false, A::TravauxAnnee, P::Aucun, true},
    {'O', "20110101", "20111231", "2", 0.36, 4, 0, 0, false, A::TravauxAnnee, P::Aucun, true},
    {'O', "20120101", "99991231", "1", 0.22, 4, 0, 0, false, A::TravauxAnnee, P::Aucun, true},
    {'O', "20120101", "99991231", "2", 0.30, 4, 0, 0, false, A::TravauxAnnee, P::Aucun, true},
    {'Y', "20170101", "99991231", "1", 0.22, 4, 0, 0, false, A::TravauxCumules, P::Aucun, true},
    {'Y', "20170101", "99991231", "2", 0.30, 4, 0, 0, false, A::TravauxCumules, P::Aucun, true},
    // Loc'Avantages: the key is the intermediation and the rent level.
    {'Z', "00000000", "99991231", "11", 0.15, 9, 0, 0, false, A::Loyers, P::Aucun, false},
    {'Z', "00000000", "99991231", "12", 0.35, 9, 0, 0, false, A::Loyers, P::Aucun, false},
    {'Z', "00000000", "99991231", "21", 0.20, 9, 0, 0, false, A::Loyers, P::Aucun, false},
    {'Z', "00000000", "99991231", "22", 0.40, 9, 0, 0, false, A::Loyers, P::Aucun, false},
    {'Z', "00000000", "99991231", "23", 0.65, 9, 0, 0, false, A::Loyers, P::Aucun, false},
};

constexpr double kPlafondTravauxCumules = 400000;

bool OptionConvient(const char* motif, const std::string& cle) {
  if (std::strlen(motif) != cle.size()) return false;
  for (size_t k = 0; k < cle.size(); ++k)
    if (motif[k] != '?' && motif[k] != cle[k]) return false;
  return true;
}

std::string OuiNon(const TexteCourt<1>& t) { return t.Get() == "O" ? "O" : "N"; }

int Annee(const TexteDate& date) { return ConvertitEnEntier(CopyFrom(date.Get(), 1, 4)); }

}  // namespace

std::span<const RegleReduction> ReglesReduction() { return kRegles; }

std::string CleOptionsReduction(const RSimAcquisImmoNv& e) {
  const std::string t = e.TYPETUDE.Get();
  switch (t.empty() ? ' ' : t[0]) {
    case 'P': return OuiNon(e.BBC) + OuiNon(e.PCAVANT2012);
    case 'U':
    case 'V': return e.DUREELOCATION.Get() + OuiNon(e.RE2020);
    case 'O':
    case 'Y': return e.SITUATION.Get() == "2" ? "2" : "1";
    case 'Z': return e.INTERMLOC().Get() + e.TYPELOCAVANTAGE.Get();
    default: return "";
  }
}

const RegleReduction* RegleReductionEtude(const RSimAcquisImmoNv& e) {
  const std::string t = e.TYPETUDE.Get();
  if (t.empty()) return nullptr;
  const std::string date = e.DATEACQ.Get();
  const std::string cle = CleOptionsReduction(e);
  for (const RegleReduction& r : kRegles)
    if (r.lettre == t[0] && date >= r.du && date <= r.au && OptionConvient(r.option, cle)) return &r;
  return nullptr;
}

double ReductionAnneeEtude(const RSimAcquisImmoNv& e, int i, double plafondInvestissement,
                           double plafondTravaux) {
  const RegleReduction* r = RegleReductionEtude(e);
  if (r == nullptr) return 0;
  const int anneeAcq = Annee(e.DATEACQ);
  const int anneeAchev = Annee(e.DATEACHEV);
  const int k0 = r->desAcquisition || anneeAchev <= 0 ? 1 : anneeAchev - anneeAcq + 1;
  const int j = i - k0 + 1;  // instalment number
  switch (r->assiette) {
    case A::Prix: {
      double base = static_cast<double>(e.VALACQ.Get()) + e.FRAISACQ.Get();
      double plafond = plafondInvestissement;
      // An entered ceiling of 0 means none was entered.
      if (r->plafond == P::InvestissementSaisi && e.PLAFONDREDUC.Get() > 0)
        plafond = std::min<double>(plafond, e.PLAFONDREDUC.Get());
      if (r->plafond != P::Aucun) base = std::min(base, plafond);
      if (j >= 1 && j <= r->versements) return base * r->tauxTotal / r->versements;
      const bool prolonge = !r->prolongationSiIntermediaire || e.INTERM.Get() == "O";
      if (prolonge && r->anneesProlongation > 0 && j > r->versements &&
          j <= r->versements + r->anneesProlongation)
        return base * r->tauxProlongation / r->anneesProlongation;
      return 0;
    }
    case A::TravauxAnnee:
      if (j < 1 || j > r->versements) return 0;
      return std::min<double>(ValeurAnnee(e.MTTTRAV, i), plafondTravaux) * r->tauxTotal;
    case A::TravauxCumules: {
      if (j < 1 || j > r->versements) return 0;
      double avant = 0;
      for (int k = 1; k < i; ++k) avant = std::min(avant + ValeurAnnee(e.MTTTRAV, k), kPlafondTravauxCumules);
      const double apres = std::min(avant + ValeurAnnee(e.MTTTRAV, i), kPlafondTravauxCumules);
      return (apres - avant) * r->tauxTotal;
    }
    case A::Loyers:
      if (j < 1 || j > r->versements) return 0;
      return ValeurAnnee(e.REVENUS, i) * r->tauxTotal;
  }
  return 0;
}

int DureeReportReduction(char lettre) {
  switch (lettre) {
    case 'P':
    case 'Q':
    case 'R': return 6;
    case 'Y': return 3;
    default: return 0;
  }
}

}  // namespace velmora
