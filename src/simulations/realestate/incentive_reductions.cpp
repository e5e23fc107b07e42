/*
 * Works out the tax reduction a rental study earns in a given year from a table of scheme rules.
 * RegleReductionEtude returns the first row that fits the study's letter, generation, acquisition
 * date, options and calendar year, and ReductionAnneeEtude turns that row into an amount according
 * to its base: price, works, rents, tourist slices or overseas dwellings. Row order matters, since
 * narrow option patterns stand before wider ones that also fit. Nothing is kept between calls, so
 * the years can be asked for in any order.
 */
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

// Generation marks for the table's last fixed column. RN and NA each join two generations, so that
// one row serves both.
constexpr uint8_t RF = static_cast<uint8_t>(GenerationEtude::RF);
constexpr uint8_t NV = static_cast<uint8_t>(GenerationEtude::Nv);
constexpr uint8_t AN = static_cast<uint8_t>(GenerationEtude::Ancien);
constexpr uint8_t RN = GenerationEtude::RF | GenerationEtude::Nv;
constexpr uint8_t NA = GenerationEtude::Nv | GenerationEtude::Ancien;

// Rates on a price base are the law's total over the instalments; on works
// and rents, the year's rate.
constexpr RegleReduction kRegles[] = {
    // Scellier, metropolitan: the key is the low-energy label and a permit
    // filed before 2012. Up to 2011 the legal ceiling alone applies.
    {'P', "20090101", "20101231", "??", 0.25, 9, 0.12, 6, true, A::Prix, P::Investissement, false, RN},
    {'P', "20110101", "20111231", "N?", 0.13, 9, 0.10, 6, true, A::Prix, P::Investissement, false, RN},
    {'P', "20110101", "20111231", "O?", 0.22, 9, 0.10, 6, true, A::Prix, P::Investissement, false, RN},
    {'P', "20120101", "20121231", "NO", 0.06, 9, 0.08, 6, true, A::Prix, P::InvestissementSaisi, false, RN},
    {'P', "20120101", "20130331", "O?", 0.13, 9, 0.08, 6, true, A::Prix, P::InvestissementSaisi, false, RN},
    // Scellier overseas.
    {'Q', "20090527", "20101231", "", 0.40, 9, 0.12, 6, true, A::Prix, P::Investissement, false, RN},
    {'Q', "20110101", "20111231", "", 0.36, 9, 0.10, 6, true, A::Prix, P::Investissement, false, RN},
    {'Q', "20120101", "20130331", "", 0.24, 9, 0.08, 6, true, A::Prix, P::Investissement, false, RN},
    {'R', "20090527", "20101231", "", 0.40, 5, 0.12, 6, true, A::Prix, P::Investissement, false, RN},
    {'R', "20110101", "20111231", "", 0.36, 5, 0.10, 6, true, A::Prix, P::Investissement, false, RN},
    {'R', "20120101", "20130331", "", 0.24, 5, 0.08, 6, true, A::Prix, P::Investissement, false, RN},
    // Duflot.
    {'S', "20130101", "20161231", "", 0.18, 9, 0, 0, false, A::Prix, P::InvestissementSaisi, false, RN},
    {'T', "20130101", "20161231", "", 0.29, 9, 0, 0, false, A::Prix, P::InvestissementSaisi, false, RN},
    // Pinel, metropolitan: the key is the commitment (6, 9, 12 years) and
    // the 2020 environmental rules, which keep the full rates in 2023-2024.
    {'U', "20140101", "20221231", "1?", 0.12, 6, 0, 0, false, A::Prix, P::InvestissementSaisi, false, RF},
    {'U', "20140101", "20221231", "2?", 0.18, 9, 0, 0, false, A::Prix, P::InvestissementSaisi, false, RF},
    {'U', "20140101", "20221231", "3?", 0.18, 9, 0.03, 3, false, A::Prix, P::InvestissementSaisi, false, RF},
    {'U', "20230101", "20241231", "1O", 0.12, 6, 0, 0, false, A::Prix, P::InvestissementSaisi, false, RF},
    {'U', "20230101", "20241231", "2O", 0.18, 9, 0, 0, false, A::Prix, P::InvestissementSaisi, false, RF},
    {'U', "20230101", "20241231", "3O", 0.18, 9, 0.03, 3, false, A::Prix, P::InvestissementSaisi, false, RF},
    {'U', "20230101", "20231231", "1?", 0.105, 6, 0, 0, false, A::Prix, P::InvestissementSaisi, false, RF},
    {'U', "20230101", "20231231", "2?", 0.15, 9, 0, 0, false, A::Prix, P::InvestissementSaisi, false, RF},
    {'U', "20230101", "20231231", "3?", 0.15, 9, 0.025, 3, false, A::Prix, P::InvestissementSaisi, false, RF},
    {'U', "20240101", "20241231", "1?", 0.09, 6, 0, 0, false, A::Prix, P::InvestissementSaisi, false, RF},
    {'U', "20240101", "20241231", "2?", 0.12, 9, 0, 0, false, A::Prix, P::InvestissementSaisi, false, RF},
    {'U', "20240101", "20241231", "3?", 0.12, 9, 0.02, 3, false, A::Prix, P::InvestissementSaisi, false, RF},
    // Pinel overseas.
    {'V', "20140101", "20221231", "1?", 0.23, 6, 0, 0, false, A::Prix, P::InvestissementSaisi, false, RF},
    {'V', "20140101", "20221231", "2?", 0.29, 9, 0, 0, false, A::Prix, P::InvestissementSaisi, false, RF},
    {'V', "20140101", "20221231", "3?", 0.29, 9, 0.03, 3, false, A::Prix, P::InvestissementSaisi, false, RF},
    {'V', "20230101", "20231231", "1?", 0.215, 6, 0, 0, false, A::Prix, P::InvestissementSaisi, false, RF},
    {'V', "20230101", "20231231", "2?", 0.26, 9, 0, 0, false, A::Prix, P::InvestissementSaisi, false, RF},
    {'V', "20230101", "20231231", "3?", 0.26, 9, 0.025, 3, false, A::Prix, P::InvestissementSaisi, false, RF},
    {'V', "20240101", "20241231", "1?", 0.20, 6, 0, 0, false, A::Prix, P::InvestissementSaisi, false, RF},
    {'V', "20240101", "20241231", "2?", 0.23, 9, 0, 0, false, A::Prix, P::InvestissementSaisi, false, RF},
    {'V', "20240101", "20241231", "3?", 0.23, 9, 0.02, 3, false, A::Prix, P::InvestissementSaisi, false, RF},
    // Malraux from 2009: the key is the protected area ("2": the higher rate).
    {'O', "00000000", "20101231", "1", 0.30, 4, 0, 0, false, A::TravauxAnnee, P::Aucun, true, RN},
    {'O', "00000000", "20101231", "2", 0.40, 4, 0, 0, false, A::TravauxAnnee, P::Aucun, true, RN},
    {'O', "20110101", "20111231", "1", 0.27, 4, 0, 0, false, A::TravauxAnnee, P::Aucun, true, RN},
    {'O', "20110101", "20111231", "2", 0.36, 4, 0, 0, false, A::TravauxAnnee, P::Aucun, true, RN},
    {'O', "20120101", "99991231", "1", 0.22, 4, 0, 0, false, A::TravauxAnnee, P::Aucun, true, RN},
    {'O', "20120101", "99991231", "2", 0.30, 4, 0, 0, false, A::TravauxAnnee, P::Aucun, true, RN},
    {'Y', "20170101", "99991231", "1", 0.22, 4, 0, 0, false, A::TravauxCumules, P::Aucun, true, RF},
    {'Y', "20170101", "99991231", "2", 0.30, 4, 0, 0, false, A::TravauxCumules, P::Aucun, true, RF},
    // Loc'Avantages: the key is the intermediation and the rent level.
    {'Z', "00000000", "99991231", "11", 0.15, 9, 0, 0, false, A::Loyers, P::Aucun, false, RF},
    {'Z', "00000000", "99991231", "12", 0.35, 9, 0, 0, false, A::Loyers, P::Aucun, false, RF},
    {'Z', "00000000", "99991231", "21", 0.20, 9, 0, 0, false, A::Loyers, P::Aucun, false, RF},
    {'Z', "00000000", "99991231", "22", 0.40, 9, 0, 0, false, A::Loyers, P::Aucun, false, RF},
    {'Z', "00000000", "99991231", "23", 0.65, 9, 0, 0, false, A::Loyers, P::Aucun, false, RF},
    // Tourist residences, new: the key is the count of slices (six for a
    // completion from 2005 or with the spreading option) and that option.
    {'I', "00000000", "20031231", "4?", 0.15, 4, 0, 0, false, A::TourismeNeuf, P::Aucun, false, RN},
    {'I', "00000000", "20031231", "6?", 0.15, 6, 0, 0, false, A::TourismeNeuf, P::Aucun, false, RN},
    {'I', "20040101", "99991231", "4?", 0.25, 4, 0, 0, false, A::TourismeNeuf, P::Aucun, false, RN},
    {'I', "20040101", "99991231", "6?", 0.25, 6, 0, 0, false, A::TourismeNeuf, P::Aucun, false, RN},
    {'I', "00000000", "99991231", "??", 0.15, 4, 0, 0, false, A::TourismeNeuf, P::Aucun, false, AN},
    // Tourist residences, works.
    {'J', "00000000", "20031231", "", 0.10, 6, 0, 0, false, A::TourismeTravaux, P::Aucun, false, RN},
    {'J', "20040101", "20101231", "", 0.20, 6, 0, 0, false, A::TourismeTravaux, P::Aucun, false, RN},
    {'J', "20110101", "99991231", "", 0.18, 6, 0, 0, false, A::TourismeTravaux, P::Aucun, false, RN},
    {'J', "00000000", "99991231", "", 0.10, 4, 0, 0, false, A::TourismeTravaux, P::Aucun, false, AN},
    // Girardin overseas dwellings: the key is the dwelling kind; the rate
    // comes from its own table.
    {'L', "00000000", "99991231", "1", 0, 10, 0, 0, false, A::Girardin, P::Aucun, false, RN},
    {'L', "00000000", "99991231", "2", 0, 5, 0, 0, false, A::Girardin, P::Aucun, false, RN},
    {'L', "00000000", "99991231", "3", 0, 5, 0, 0, false, A::Girardin, P::Aucun, false, RN},
    // The G52 module's Pinel rules, 2014 to 2016 acquisitions.
    {'U', "20140101", "20161231", "1?", 0.12, 6, 0, 0, false, A::Prix, P::InvestissementSaisi, false, NV},
    {'U', "20140101", "20161231", "2?", 0.18, 9, 0, 0, false, A::Prix, P::InvestissementSaisi, false, NV},
    {'U', "20140101", "20161231", "3?", 0.18, 9, 0.03, 3, false, A::Prix, P::InvestissementSaisi, false, NV},
    {'V', "20140101", "20161231", "1?", 0.26, 6, 0, 0, false, A::Prix, P::InvestissementSaisi, false, NV},
    {'V', "20140101", "20161231", "2?", 0.29, 9, 0, 0, false, A::Prix, P::InvestissementSaisi, false, NV},
    {'V', "20140101", "20161231", "3?", 0.32, 12, 0, 0, false, A::Prix, P::InvestissementSaisi, false, NV},
    // Older schemes of the G52 module and the oldest study, five yearly
    // instalments: the key is the intermediate rent.
    {'K', "00000000", "99991231", "N", 0.25, 5, 0, 0, false, A::Prix, P::Aucun, true, NV},
    {'K', "00000000", "99991231", "O", 0.40, 5, 0, 0, false, A::Prix, P::Aucun, true, NV},
    {'K', "00000000", "99991231", "N", 0.25, 5, 0, 0, false, A::PrixHorsFrais, P::Aucun, true, AN},
    {'K', "00000000", "99991231", "O", 0.40, 5, 0, 0, false, A::PrixHorsFrais, P::Aucun, true, AN},
    {'B', "00000000", "99991231", "N", 0.25, 5, 0, 0, false, A::PrixHorsFrais, P::Aucun, true, NA, 2006},
    {'B', "00000000", "99991231", "O", 0.50, 5, 0, 0, false, A::Prix, P::Aucun, true, NV, 2001},
    {'B', "00000000", "99991231", "O", 0.25, 5, 0, 0, false, A::Prix, P::Aucun, true, NV, 2006, 2002},
    {'B', "00000000", "99991231", "O", 0.50, 5, 0, 0, false, A::PrixHorsFrais, P::Aucun, true, AN, 2001},
    {'B', "00000000", "99991231", "O", 0.25, 5, 0, 0, false, A::PrixHorsFrais, P::Aucun, true, AN, 2006, 2002},
};

// Ceiling on the works added up over the study's years. It applies to the TravauxCumules base;
// TravauxAnnee has a yearly ceiling from the parameters instead.
constexpr double kPlafondTravauxCumules = 400000;

// "?" accepts any character, but the lengths must be equal: "O?" fits "ON" and "OO" but not "O",
// and an empty pattern fits an empty key alone.
bool OptionConvient(const char* motif, const std::string& cle) {
  if (std::strlen(motif) != cle.size()) return false;
  for (size_t k = 0; k < cle.size(); ++k)
    if (motif[k] != '?' && motif[k] != cle[k]) return false;
  return true;
}

// Anything other than "O", an empty field included, counts as "N", so the key built from it keeps
// its length.
std::string OuiNon(const TexteCourt<1>& t) { return t.Get() == "O" ? "O" : "N"; }

// Takes the first four characters, the date being stored year first.
int Annee(const TexteDate& date) { return ConvertitEnEntier(CopyFrom(date.Get(), 1, 4)); }

}  // namespace

// The view points at a constant table that lives as long as the program, so callers may keep it.
std::span<const RegleReduction> ReglesReduction() { return kRegles; }

// Builds the text that OptionConvient compares with a row's pattern, one character per option in
// the order the table expects. For letter U, a DUREELOCATION of "2" with RE2020 set gives "2O". A
// change of order or length here must be made in the table as well.
std::string CleOptionsReduction(const RSimAcquisImmoNv& e) {
  const std::string t = e.TYPETUDE.Get();
  // An empty study type becomes a space, which falls to the default and avoids reading the first
  // character of an empty text.
  switch (t.empty() ? ' ' : t[0]) {
    case 'P': return OuiNon(e.BBC) + OuiNon(e.PCAVANT2012);
    case 'U':
    case 'V': return e.DUREELOCATION.Get() + OuiNon(e.RE2020);
    case 'O':
    // Any situation other than "2" is treated as "1", so these letters always get a usable key.
    case 'Y': return e.SITUATION.Get() == "2" ? "2" : "1";
    case 'Z': return e.INTERMLOC().Get() + e.TYPELOCAVANTAGE.Get();
    case 'I': {
      // A completion in 2006 without spreading gives "6N"; one in 2004 gives "4N", or "6O" with
      // spreading.
      const bool six = Annee(e.DATEACHEV) >= 2005 || e.ETALEMENT.Get() == "O";
      return std::string(six ? "6" : "4") + OuiNon(e.ETALEMENT);
    }
    case 'L': return e.TYPELOGEMENT().Get();
    case 'K':
    case 'B': return OuiNon(e.INTERM);
    // Letters such as Q, S or J have no options, and their rows carry an empty pattern to match.
    default: return "";
  }
}

// Returns a pointer into the constant table, or null when the study has no type or no row fits.
// Callers must test for null.
const RegleReduction* RegleReductionEtude(const RSimAcquisImmoNv& e, GenerationEtude generation,
                                          int anneeCivile) {
  const std::string t = e.TYPETUDE.Get();
  if (t.empty()) return nullptr;
  const std::string date = e.DATEACQ.Get();
  const std::string cle = CleOptionsReduction(e);
  // The first fit wins. A U study bought in 2023 with key "1O" fits both the "1O" and the "1?"
  // rows and gets 0.12 from the first; with key "1N" it gets 0.105.
  for (const RegleReduction& r : kRegles) {
    if (r.lettre != t[0] || !Sert(r.generations, generation)) continue;
    // Dates are compared as text, which follows the calendar because the year comes first at a
    // fixed width. Both bounds are included, and an empty date sorts before any start, so it fits
    // no row.
    if (date < r.du || date > r.au || !OptionConvient(r.option, cle)) continue;
    // Some B rows also depend on the calendar year: with intermediate rent, 2001 gets 0.50, 2002
    // to 2006 get 0.25 and 2007 gets nothing. A year of 0 skips this test, and the first row that
    // fits otherwise is returned.
    if (anneeCivile != 0 && (anneeCivile < r.civileDepuis || anneeCivile > r.civileJusque)) continue;
    return &r;
  }
  return nullptr;
}

// Picks a rate by dwelling kind and acquisition year, then adds the option bonuses for
// acquisitions up to 2011. Cases not covered give 0, and so no reduction.
double TauxGirardin(const RSimAcquisImmoNv& e) {
  const int annee = Annee(e.DATEACQ);
  // Compared as text below, so an empty value sorts before "2010" and takes the oldest permit's
  // rates.
  const std::string pc = e.DATEPC.Get();
  const bool es = e.ENERGIESOLAIRE.Get() == "O", zu = e.ZONEURBAINE.Get() == "O";
  // The four cases: neither option, solar energy only, urban zone only, both.
  auto parOptions = [&](double aucune, double solaire, double urbaine, double deux) {
    // The case with both options is tested first; tested later, it would be caught by one of the
    // single options.
    return es && zu ? deux : zu ? urbaine : es ? solaire : aucune;
  };
  const std::string type = e.TYPELOGEMENT().Get();
  double taux = 0;
  // For kind "1" the acquisition year alone decides; after 2017 the rate stays 0.
  if (type == "1") {
    if (annee < 2011) taux = 0.25;
    else if (annee == 2011) taux = 0.22;
    else if (annee <= 2017) taux = parOptions(0.18, 0.22, 0.26, 0.29);
  } else if (type == "2") {
    // For kind "2" the permit decides from 2012 on, and a permit later than 2011 leaves the rate
    // at 0.
    if (annee < 2011) taux = 0.40;
    else if (annee == 2011) taux = 0.27;
    else if (pc <= "2010") taux = parOptions(0.30, 0.33, 0.38, 0.40);
    else if (pc == "2011") taux = parOptions(0.22, 0.25, 0.30, 0.40);
  } else if (type == "3") {
    // For kind "3", an acquisition in 2012 gets 0.26 whatever the permit; from 2013 the permit
    // decides, and one of 2012 also gives 0.26 without regard to the options.
    if (annee < 2011) taux = 0.50;
    else if (annee == 2011) taux = 0.40;
    else if (annee == 2012) taux = 0.26;
    else if (pc <= "2010") taux = parOptions(0.38, 0.40, 0.45, 0.48);
    else if (pc == "2011") taux = parOptions(0.34, 0.37, 0.41, 0.45);
    else if (pc == "2012") taux = 0.26;
  } else {
    return 0;
  }
  // From 2012 the options are already inside the parOptions figures, so nothing is added then. A
  // kind "2" dwelling bought in 2011 with both options gets 0.27 + 0.03 + 0.09 = 0.39.
  if (annee < 2011) {
    if (es) taux += 0.04;
    if (zu) taux += 0.10;
  } else if (annee == 2011) {
    if (es) taux += type == "2" ? 0.03 : 0.04;
    if (zu) taux += 0.09;
  }
  return taux;
}

namespace {

// Tourist residences: the reduction base x rate is granted by yearly slices
// of the ceiling's share, what one year cannot take passing to the next; with
// the spreading option the first slice is granted and the reduction's own
// balance (never more than the ceiling in all) is spread over six more years.
double TrancheTourisme(double reduction, double plafond, int n, bool etalement, int j) {
  if (j < 1) return 0;
  // The ceiling is shared equally, so no single year takes more than one share: 12000 over 4
  // slices allows 3000 a year.
  const double part = plafond / n;
  if (etalement) {
    // A reduction that fits within one share is granted whole in the first year, leaving nothing
    // to spread.
    if (reduction <= part) return j == 1 ? reduction : 0;
    if (j == 1) return part;
    // With a ceiling of 12000 in 6 slices and a reduction of 11000, year 1 gets 2000 and years 2
    // to 7 get 1500 each, 11000 in total.
    return j <= 7 ? (std::min(reduction, plafond) - part) / 6 : 0;
  }
  if (j > n) return 0;
  // Slice j holds what is left after j - 1 full slices, at most one share.
  return std::clamp(reduction - part * (j - 1), 0.0, part);
}

}  // namespace

// Here i counts the study's years from 1, the acquisition year. The result is 0 when no rule
// applies or when the year falls outside the rule's instalments.
double ReductionAnneeEtude(const RSimAcquisImmoNv& e, int i, const ParametresReduction& p) {
  const int anneeAcq = Annee(e.DATEACQ);
  const RegleReduction* r = RegleReductionEtude(e, p.Generation, anneeAcq + i - 1);
  if (r == nullptr) return 0;
  const int anneeAchev = Annee(e.DATEACHEV);
  // The study year of the first instalment: the acquisition year when the rule says so or no
  // completion is known, otherwise the completion year. Bought in 2014 and completed in 2016, k0
  // is 3.
  const int k0 = r->desAcquisition || anneeAchev <= 0 ? 1 : anneeAchev - anneeAcq + 1;
  // It is 0 or less before the first instalment, so each base below has to reject values under 1.
  const int j = i - k0 + 1;  // instalment number
  const double prix = static_cast<double>(e.VALACQ.Get()) + e.FRAISACQ.Get();
  switch (r->assiette) {
    case A::Prix:
    case A::PrixHorsFrais: {
      // PrixHorsFrais leaves the purchase costs out of the base, while Prix counts them.
      double base = r->assiette == A::Prix ? prix : e.VALACQ.Get();
      double plafond = p.PlafondInvestissement;
      // An entered ceiling of 0 means none was entered.
      if (r->plafond == P::InvestissementSaisi && e.PLAFONDREDUC.Get() > 0)
        plafond = std::min<double>(plafond, e.PLAFONDREDUC.Get());
      if (r->plafond != P::Aucun) base = std::min(base, plafond);
      // The rate covers the whole period: 0.18 over 9 instalments on a base of 200000 gives 4000 a
      // year.
      if (j >= 1 && j <= r->versements) return base * r->tauxTotal / r->versements;
      // Some rules grant the extension only for an intermediate rent; the others grant it whenever
      // the row has extension years.
      const bool prolonge = !r->prolongationSiIntermediaire || e.INTERM.Get() == "O";
      if (prolonge && r->anneesProlongation > 0 && j > r->versements &&
          j <= r->versements + r->anneesProlongation)
        return base * r->tauxProlongation / r->anneesProlongation;
      return 0;
    }
    case A::TravauxAnnee:
      if (j < 1 || j > r->versements) return 0;
      // The works are those of study year i, not of instalment j, and the rate applies in full to
      // each year's amount.
      return std::min<double>(ValeurAnnee(e.MTTTRAV, i), p.PlafondTravaux) * r->tauxTotal;
    case A::TravauxCumules: {
      if (j < 1 || j > r->versements) return 0;
      // The sum starts at study year 1, so works done before the first instalment already use up
      // the ceiling. With 300000 in year 1 and 200000 in year 2, year 2 counts for 100000 and at
      // 0.22 earns 22000.
      double avant = 0;
      for (int k = 1; k < i; ++k) avant = std::min(avant + ValeurAnnee(e.MTTTRAV, k), kPlafondTravauxCumules);
      const double apres = std::min(avant + ValeurAnnee(e.MTTTRAV, i), kPlafondTravauxCumules);
      return (apres - avant) * r->tauxTotal;
    }
    case A::Loyers:
      if (j < 1 || j > r->versements) return 0;
      // The rate applies in full to the year's rent, with no ceiling.
      return ValeurAnnee(e.REVENUS, i) * r->tauxTotal;
    case A::TourismeNeuf:
    case A::TourismeTravaux: {
      const double base = r->assiette == A::TourismeNeuf ? prix : e.ACQTRAV.Get();
      // This is a ceiling on the reduction, not on the price: the base ceiling times the rate,
      // doubled for a couple. A BaseTourisme of 50000 at 0.25 gives 12500, or 25000 for a couple.
      const double plafond = p.BaseTourisme * r->tauxTotal * (p.Couple ? 2 : 1);
      // Spreading concerns new residences alone, and the oldest generation of study ignores it.
      const bool etalement = p.Generation != GenerationEtude::Ancien && r->assiette == A::TourismeNeuf &&
                             e.ETALEMENT.Get() == "O";
      return TrancheTourisme(base * r->tauxTotal, plafond, r->versements, etalement, j);
    }
    case A::Girardin: {
      if (j < 1 || j > r->versements) return 0;
      const double plafond = e.PLAFISCGIRARDIN.Get();
      // A ceiling of 0 means that none applies, so the price with its costs is then used whole.
      const double base = plafond != 0 && prix > plafond ? plafond : prix;
      // The row's own rate is 0 for this base, so the rate comes from TauxGirardin and is shared
      // equally over the instalments.
      return TauxGirardin(e) / r->versements * base;
    }
  }
  return 0;
}

// Gives a number of years by scheme letter. O shares the rates of Y for its rows from 2012 on, but
// falls to the default and gets 0 where Y gets 3.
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
