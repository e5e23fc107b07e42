/*
 * Walks the household's RFONCIER records, refreshes loan interest and net result in the buffer,
 * and adds the lines into pools chosen by line group. After the walk, a positive overall result
 * goes whole to 4BA; otherwise the pools are netted one after another and spread over 4BA, 4BB and
 * 4BC. Earlier deficits come from CLIPART, and the boxes go out through SortCase. The year's
 * parameters are loaded first because the deficit ceiling is looked up from them.
 */
#include "exchange/form2042/property_income_section.h"

#include <cmath>
#include <cstdlib>

#include "calc/social/social_ceiling.h"
#include "exchange/form2042/declaration_filling.h"
#include "exchange/form2042/record_items.h"
#include "exchange/form2044/property_income_record.h"
#include "exchange/outside/box_codes.h"
#include "exchange/outside/declaration_2042.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/income_tax_amounts.h"
#include "foundation/database/operations.h"

namespace velmora {

using namespace remplissage2042;
namespace it = items2042;

namespace {

constexpr const char* kF = "RFONCIER";

float Ligne(int n) { return Reel(kF, it::rfoncier::Lignes, n); }
void FixeLigne(int n, float v) { EcritReelItemHF(kF, it::rfoncier::Lignes, v, n); }

}  // namespace

void RemplitRevenusFonciers2042(const std::string& client, const std::string& annee, int mode,
                                Ovd2042* objet) {
  ChargeParametresIR(annee);
  const int an = std::atoi(annee.c_str());
  double R = 0, B1 = 0, B2 = 0, B3 = 0, C1 = 0, C2 = 0, C3 = 0, E1 = 0, E2 = 0, G = 0;
  bool majore = false;

  ParcourtClient(
      kF, client,
      [&] {
        const std::string cle = Texte(kF, it::rfoncier::CleBien);
        const std::string groupe = Texte(kF, it::rfoncier::GroupeLignes);
        // L19 must be rewritten before the reads below, because L20 and the pools use the
        // recomputed interest.
        FixeLigne(19, static_cast<float>(InteretsEmpruntsBien2044(client, cle, an)));
        const double L6 = Ligne(6), L8 = Ligne(8), L13 = Ligne(13), L15 = Ligne(15);
        const double L18 = Ligne(18), L19 = Ligne(19), L21 = Ligne(21);
        // Text order matches numeric order for five-digit codes. 35401 and codes from 35800 keep
        // their stored L20 and stay out of R.
        if (groupe < "35800" && groupe != "35401") {
          FixeLigne(20, static_cast<float>(L6 - (L18 + L19)));
          R += Ligne(20);
        }
        const bool micro = groupe >= "35101" && groupe <= "35199";
        if (micro) R += L21;
        if (groupe <= "35201") {
          B1 += L6 + (micro ? L21 : 0);
          B2 += L19;
          B3 += L18;
        }
        if (groupe == "35202" || groupe == "35301") {
          C1 += L6;
          // L8 and L13 are taken out of C2 and put in C3, so what income does not absorb of them
          // goes to Z instead of Q.
          C2 += L18 + L19 - L8 - L13;
          C3 += L8 + L13;
        }
        if (groupe == "35203" || groupe == "35302" || groupe == "35204" || groupe == "35306" ||
            groupe == "35205") {
          C1 += L6;
          C2 += L19;
          C3 += L18;
        }
        if (groupe == "35303" || groupe == "35305") {
          E1 += L15;
          E2 += L18 + L19 - L15;
        }
        if (groupe == "35304") G += L6 - L18 - L19;
        const std::string rubrique = cle.size() >= 14 ? cle.substr(9, 5) : "";
        // One qualifying property raises the ceiling for the whole household, and majore then
        // spares further IMMORAPP reads.
        if (Ligne(20) < 0 && (rubrique == "02013" || rubrique == "02017") && !majore &&
            LitEnregistrementExact("IMMORAPP", "CODCLEF", cle)) {
          const std::string fin = Texte("IMMORAPP", it::immorapp::DateAchevement).substr(0, 4);
          if (fin <= annee.substr(0, 4)) majore = true;
        }
      },
      it::rfoncier::Etat);

  const double plafond = MontantIR(majore ? montants_ir::PlafondDeficitFoncierMajore
                                          : montants_ir::PlafondDeficitFoncier);
  double P = 0, Q = 0, Z = 0;
  if (R > 0) {
    P = R;
  } else {
    // With B1 5000, B2 7000, B3 12000 and a ceiling of 10000, the first step puts 2000 in Q, then
    // B3 puts 10000 in Z and its remaining 2000 in Q.
    double c = B1 - B2;
    if (c < 0) {
      Q += -c;
      c = 0;
    }
    c -= B3;
    if (c > 0) {
      P += c;
    } else if (-c > plafond) {
      Z += plafond;
      Q += -c - plafond;
    } else {
      Z += -c;
    }
    // Same netting as the B pool but without a ceiling: whatever part of C3 is not absorbed goes
    // to Z.
    c = C1 - C2;
    if (c < 0) {
      Q += -c;
      c = 0;
    }
    c -= C3;
    if (c > 0)
      P += c;
    else
      Z += -c;
    Z += E1;
    Q += E2;
    if (G > 0)
      P += G;
    else
      Z += -G;
  }

  double anterieurs = 0;
  const std::string code = Code8(client);
  HLitRecherche("CLIPART", "CODCLI", code);
  // The search can stop on another dossier's record, so the code is compared before the twenty
  // stored deficits are added.
  if (!code.empty() && !HEnDehors() && Texte("CLIPART", it::kCode).substr(0, 8) == code)
    for (int k = 0; k < 10; ++k)
      anterieurs += static_cast<double>(Reel("CLIPART", it::clipart::DeficitsAnterieurs, k)) +
                    Reel("CLIPART", it::clipart::DeficitsAnterieursSuite, k);

  SortCase(DR_4BA, P, mode, objet);
  SortCase(DR_4BB, Q, mode, objet);
  SortCase(DR_4BC, Z, mode, objet);
  SortCase(DR_4BD, anterieurs, mode, objet);
  SortCaseTexte(DR_4BE, 0, "0", mode, objet);
}

}  // namespace velmora
