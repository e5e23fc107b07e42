#include "exchange/outside/household_incomes.h"

#include <cstdint>
#include <cstdlib>
#include <initializer_list>

#include "exchange/outside/box_codes.h"
#include "exchange/outside/call_layer.h"
#include "exchange/outside/outside_tax.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/items/clipart.h"
#include "foundation/database/operations.h"
#include "foundation/database/work_areas.h"

namespace velmora {

namespace {

constexpr int kTypeDeclarationClipart = 7;

// Wide enough that no sum of boxes overflows.
int64_t RevenuCase(const char* code) { return LitCaseEntreeOvd(IndiceCaseDR(code)); }

int64_t RevenuCase(char lettre, const char* suite) {
  const char code[4] = {'5', lettre, suite[0], '\0'};
  return RevenuCase(code);
}

int64_t RevenusAgricoles() {
  int64_t a = 0;
  for (const char* c : {"5HC", "5IC", "5JC", "5HI", "5II", "5JI", "5XB", "5YB", "5ZB", "5HW",
                        "5IW", "5JW", "5HX", "5IX", "5JX"})
    a += RevenuCase(c);
  // 5xC and 5xI are already in the first group.
  for (char x : {'H', 'I', 'J'})
    a += RevenuCase(x, "B") + RevenuCase(x, "E") - RevenuCase(x, "F") + RevenuCase(x, "H") -
         RevenuCase(x, "L");
  return a;
}

int64_t RevenusCommerciaux() {
  int64_t s = 0;
  for (char x : {'K', 'L', 'M'})
    s += RevenuCase(x, "N") + RevenuCase(x, "O") + RevenuCase(x, "P") + RevenuCase(x, "X") +
         RevenuCase(x, "Q") - RevenuCase(x, "R") + RevenuCase(x, "B") + RevenuCase(x, "C") +
         RevenuCase(x, "E") - RevenuCase(x, "F") + RevenuCase(x, "H") + RevenuCase(x, "I") -
         RevenuCase(x, "L");
  s -= RevenuCase("5RL");
  // Non-professional results count only when positive.
  const auto positif = [&s](int64_t terme) {
    if (terme > 0) s += terme;
  };
  for (char x : {'N', 'O', 'P'})
    positif(RevenuCase(x, "N") + RevenuCase(x, "O") + RevenuCase(x, "P") + RevenuCase(x, "X") +
            RevenuCase(x, "Q") - RevenuCase(x, "R") - (x == 'P' ? RevenuCase("5IU") : 0));
  for (char x : {'N', 'O', 'P'})
    positif(RevenuCase(x, "B") + RevenuCase(x, "C") + RevenuCase(x, "E") - RevenuCase(x, "F"));
  for (char x : {'N', 'O', 'P'}) positif(RevenuCase(x, "H") + RevenuCase(x, "I") - RevenuCase(x, "L"));
  positif(RevenuCase("5NA") - RevenuCase("5NY"));
  positif(RevenuCase("5NK") - RevenuCase("5NZ"));
  positif(RevenuCase("5OA") - RevenuCase("5OY"));
  positif(RevenuCase("5OK") - RevenuCase("5OZ"));
  return s;
}

int64_t RevenusNonCommerciaux() {
  int64_t s = 0;
  for (char x : {'H', 'I', 'J'})
    s += RevenuCase(x, "P") + RevenuCase(x, "Q") + RevenuCase(x, "V") + RevenuCase(x, "R") -
         RevenuCase(x, "S");
  s -= RevenuCase("5KZ");
  for (char x : {'Q', 'R', 'S'})
    s += RevenuCase(x, "B") + RevenuCase(x, "C") + RevenuCase(x, "D") - RevenuCase(x, "E") +
         RevenuCase(x, "H") + RevenuCase(x, "I") - RevenuCase(x, "K");
  int64_t np = 0;
  for (char x : {'K', 'L', 'M'})
    np += RevenuCase(x, "U") + RevenuCase(x, "Y") + RevenuCase(x, "V") - RevenuCase(x, "W");
  np += -RevenuCase("5JU") + RevenuCase("5JG") + RevenuCase("5SO") - RevenuCase("5JJ") +
        RevenuCase("5RF") + RevenuCase("5NT") - RevenuCase("5RG") + RevenuCase("5SF") +
        RevenuCase("5OT") - RevenuCase("5SG") + RevenuCase("5SN") - RevenuCase("5SP") +
        RevenuCase("5NS") - RevenuCase("5NU") + RevenuCase("5OS") - RevenuCase("5OU");
  if (np > 0) s += np;
  return s;
}

void FixeCaseRevenus(int item, int slot, int64_t valeur) {
  EcritReelItemHF("IMPOTS", item, static_cast<float>(valeur), slot);
}

}  // namespace

void RemplitImpotsDepuisCalculOvd(const std::string& client, const std::string& annee, int mode) {
  const std::string code = client.substr(0, 8);
  HLitRecherche("CLIPART", "CODCLI", code);
  const bool trouve = !code.empty() && !HEnDehors() &&
                      TexteItemHF("CLIPART", items::clipart::Code).substr(0, 8) == code;
  const int type = trouve ? std::atoi(TexteItemHF("CLIPART", kTypeDeclarationClipart).c_str()) : 0;
  RazZoneCalcul();
  if (type != 1 && type != 2) return;

  CalculeImpotOvd(client, annee, mode == 1 ? 2 : 0);

  using namespace impots_revenus;
  for (int item : {Bruts, Deductions, Nets})
    for (int i = 0; i < NombreCases; ++i) EcritReelItemHF("IMPOTS", item, 0.0f, i);

  FixeCaseRevenus(Bruts, 0, LitCaseSortieOvd(1803));
  FixeCaseRevenus(Deductions, 0, LitCaseSortieOvd(407));
  FixeCaseRevenus(Bruts, 1, LitCaseSortieOvd(403));
  FixeCaseRevenus(Deductions, 1, LitCaseSortieOvd(172));
  FixeCaseRevenus(Nets, 2, LitCaseSortieOvd(1297));

  int64_t capitaux = 0;
  for (const char* c : {"2EE", "2DC", "2FU", "2CH", "2TS", "2GO", "2TR", "2DH"}) capitaux += RevenuCase(c);
  FixeCaseRevenus(Bruts, 3, capitaux);
  FixeCaseRevenus(Deductions, 3, RevenuCase("2CA"));
  FixeCaseRevenus(Nets, 4, RevenuCase("4BA") + RevenuCase("4BE") - RevenuCase("4BC"));
  FixeCaseRevenus(Nets, 5, RevenusAgricoles());
  FixeCaseRevenus(Nets, 6, RevenusCommerciaux());
  FixeCaseRevenus(Nets, 7, RevenusNonCommerciaux());
  const int64_t plusValues =
      RevenuCase("5VE") - RevenuCase("5VH") + RevenuCase("3VJ") + RevenuCase("3VK") + RevenuCase("3VC");
  FixeCaseRevenus(Nets, 9, plusValues > 0 ? plusValues : 0);
  FixeCaseRevenus(Bruts, 10, RevenuCase("8TK"));
}

}  // namespace velmora
