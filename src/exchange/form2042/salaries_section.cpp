/*
 * Sums the household's REVENUS records into totals and outputs them as boxes of section 1. Both
 * fillers load the year's parameters first, then walk the records once, choosing a total by rubric
 * and a slot by owner code, and output the boxes after the walk. Annuities differ: they are
 * grouped by the owner's age at the start date, which takes a CLIENT read inside the walk.
 */
#include "exchange/form2042/salaries_section.h"

#include "calc/social/social_ceiling.h"
#include "exchange/form2042/declaration_filling.h"
#include "exchange/form2042/record_items.h"
#include "exchange/outside/box_codes.h"
#include "exchange/outside/call_layer.h"
#include "exchange/outside/declaration_2042.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"

namespace velmora {

using namespace remplissage2042;
namespace it = items2042;

namespace {

void Prepare(const std::string& annee) {
  ChargeParametresIR(annee);
  HLit("PARAM", 1);
}

// Age of a person on a date; a missing person reads as an empty birth date.
int AgeAu(const std::string& cle, const std::string& date) {
  // This read moves the CLIENT buffer to the person and nothing here puts it back, so a caller
  // needing its own CLIENT record must read it again.
  LitEnregistrementExact("CLIENT", "CODCLI", cle);
  return CalculeAge(Texte("CLIENT", it::client::DateNaissance), date, 0);
}

// The result indexes rentes, whose slots go to 1AW to 1DW in order. A bound belongs to the upper
// band: 60 gives 2, so box 1CW.
int Tranche(int age) { return age < 50 ? 0 : age < 60 ? 1 : age < 70 ? 2 : 3; }

}  // namespace

void RemplitSalaires2042(const std::string& client, const std::string& annee, int mode,
                         Ovd2042* objet) {
  Prepare(annee);
  double salaires[2] = {}, gerants[2] = {}, autres[2] = {};
  ParcourtClient("REVENUS", client, [&] {
    const std::string rubrique = Texte("REVENUS", it::kRubrique);
    const char p = Proprietaire("REVENUS");
    const double a = Reel("REVENUS", it::kMontant);
    if (rubrique == "40001" || rubrique == "40012") Repartit(p, a, salaires);
    if (rubrique == "40017") Repartit(p, a, gerants);
    if (rubrique == "40012") Repartit(p, a, autres);
  });
  SortCase(DR_1AJ, salaires[0], mode, objet);
  SortCase(DR_1BJ, salaires[1], mode, objet);
  SortCase(DR_1GB, gerants[0], mode, objet);
  SortCase(DR_1HB, gerants[1], mode, objet);
  SortCase(DR_1GF, autres[0], mode, objet);
  SortCase(DR_1HF, autres[1], mode, objet);
  const bool couple = SituationCouple == 1 || SituationCouple == 2;
  // These entries are set even without an object, so they must stay ahead of the AvecObjet return.
  AffecteCaseEntreeOvd(DR_8HV, 1);
  if (couple) AffecteCaseEntreeOvd(DR_8IV, 1);
  if (!AvecObjet(mode, objet)) return;
  // The total must exceed 1, so an amount of exactly 1 leaves the object's box untouched.
  if (salaires[0] + gerants[0] + autres[0] > 1) objet->AffecteCase(DR_8HV, "1");
  if (couple && salaires[1] + gerants[1] + autres[1] > 1) objet->AffecteCase(DR_8IV, "1");
}

void RemplitPensions2042(const std::string& client, const std::string& annee, int mode,
                         Ovd2042* objet) {
  Prepare(annee);
  double pensions[2] = {}, alimentaires[2] = {}, rentes[4] = {};
  ParcourtClient("REVENUS", client, [&] {
    const int sous = SousNumero(Texte("REVENUS", it::kRubrique));
    const char p = Proprietaire("REVENUS");
    const double a = Reel("REVENUS", it::kMontant);
    if (sous == 2 || sous == 8 || sous == 9) {
      Repartit(p, a, pensions);
    } else if (sous == 13) {
      Repartit(p, a, alimentaires);
    } else if (sous == 7) {
      const std::string debut = SupprimeBlancs(Texte("REVENUS", it::revenus::DateDebut), 3);
      // Without a start date there is no age to compute. The return skips this record only; the
      // walk goes on.
      if (debut.empty()) return;
      const std::string code = Texte("REVENUS", it::kCode);
      if (p == '3') {
        // A joint annuity is halved and each half follows its own declarant's age: 1000 with ages
        // 62 and 58 adds 500 to 1CW and 500 to 1BW.
        rentes[Tranche(AgeAu(code.substr(0, 8) + "1", debut))] += a / 2;
        rentes[Tranche(AgeAu(code.substr(0, 8) + "2", debut))] += a / 2;
      } else if (p == '1' || p == '2') {
        rentes[Tranche(AgeAu(code, debut))] += a;
      }
    }
  });
  SortCase(DR_1AS, pensions[0], mode, objet);
  SortCase(DR_1BS, pensions[1], mode, objet);
  SortCase(DR_1AW, rentes[0], mode, objet);
  SortCase(DR_1BW, rentes[1], mode, objet);
  SortCase(DR_1CW, rentes[2], mode, objet);
  SortCase(DR_1DW, rentes[3], mode, objet);
  SortCase(DR_1AO, alimentaires[0], mode, objet);
  SortCase(DR_1BO, alimentaires[1], mode, objet);
}

}  // namespace velmora
