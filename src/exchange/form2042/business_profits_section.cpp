/*
 * Turns the client's REVENUS records into the profit boxes of farming, industrial and
 * non-commercial income, with one box per declarant column. Records whose regime is "2" go to the
 * micro filler; those at "1" or below go through RemplitReel, which one constant table per form
 * member steers. Each filler walks REVENUS afresh with sums of its own, so the fillers may run in
 * any order among themselves. They do rely on ColonnePersonne1 and ColonnePersonne2 being set
 * beforehand, because Repartit picks the column from them.
 */
#include "exchange/form2042/business_profits_section.h"

#include <cmath>

#include "calc/social/social_ceiling.h"
#include "exchange/form2042/declaration_filling.h"
#include "exchange/form2042/record_items.h"
#include "exchange/outside/box_codes.h"
#include "exchange/outside/call_layer.h"
#include "exchange/outside/declaration_2042.h"
#include "foundation/text/conversions.h"

namespace velmora {

using namespace remplissage2042;
namespace it = items2042;

namespace {

// With Tous the professional flag of a record is not looked at, which is how farming income is
// taken whole.
enum class Filtre { Tous, Professionnel, NonProfessionnel };

// The boxes for form columns 1 and 2, in the order of the two sums that Repartit fills.
struct Paire {
  int16_t col1, col2;
};
// A negative col1 marks a pair that does not exist. RemplitReel tests this on the first case only,
// so a table must give second-activity pairs for all four cases or for none.
constexpr Paire kAucune{-1, -1};

// Cases in this order: profit with a centre, profit without, deficit with a
// centre, deficit without; each an ordinary pair and a second-activity pair.
struct Membre {
  const char* rubrique;
  Filtre filtre;
  // Indexed by case, then by 0 for the ordinary activity and 1 for the second one; RemplitReel
  // computes both indices and its sums have the same layout.
  Paire paires[4][2];
};

constexpr Membre kAgricoles{"40016", Filtre::Tous,
                            {{{DR_5HC, DR_5IC}, kAucune},
                             {{DR_5HI, DR_5II}, kAucune},
                             {{DR_5HF, DR_5IF}, kAucune},
                             {{DR_5HL, DR_5IL}, kAucune}}};
constexpr Membre kBicPro{"40014", Filtre::Professionnel,
                         {{{DR_5KC, DR_5LC}, kAucune},
                          {{DR_5KI, DR_5LI}, kAucune},
                          {{DR_5KF, DR_5LF}, kAucune},
                          {{DR_5KL, DR_5LL}, kAucune}}};
// The one table with second-activity pairs. In the others, second-activity amounts join the
// ordinary pair.
constexpr Membre kBicNonPro{"40014", Filtre::NonProfessionnel,
                            {{{DR_5NC, DR_5OC}, {DR_5NA, DR_5OA}},
                             {{DR_5NI, DR_5OI}, {DR_5NK, DR_5OK}},
                             {{DR_5NF, DR_5OF}, {DR_5NY, DR_5OY}},
                             {{DR_5NL, DR_5OL}, {DR_5NZ, DR_5OZ}}}};
constexpr Membre kBncPro{"40015", Filtre::Professionnel,
                         {{{DR_5QC, DR_5RC}, kAucune},
                          {{DR_5QI, DR_5RI}, kAucune},
                          {{DR_5QE, DR_5RE}, kAucune},
                          {{DR_5QK, DR_5RK}, kAucune}}};
constexpr Membre kBncNonPro{"40015", Filtre::NonProfessionnel,
                            {{{DR_5JG, DR_5RF}, kAucune},
                             {{DR_5SN, DR_5NS}, kAucune},
                             {{DR_5JJ, DR_5RG}, kAucune},
                             {{DR_5SP, DR_5NU}, kAucune}}};

// Spaces are removed because the result is compared as text. An empty regime sorts below "1" and
// so counts as a real regime.
std::string Regime() { return SupprimeEspaces(Texte("REVENUS", it::revenus::Regime)); }
bool Oui(int item) { return Texte("REVENUS", item) == "O"; }

void SortPaire(const Paire& p, const float colonnes[2], int mode, Ovd2042* objet) {
  SortCase(p.col1, colonnes[0], mode, objet);
  SortCase(p.col2, colonnes[1], mode, objet);
}

// Sums the member's records by case, activity and column in one walk, then writes the boxes. Boxes
// without a matching record are written too, as zero, so an earlier client's amount does not stay
// behind.
void RemplitReel(const Membre& m, const std::string& client, const std::string& annee, int mode,
                 Ovd2042* objet) {
  ChargeParametresIR(annee);
  const bool secondeActivite = m.paires[0][1].col1 >= 0;
  float sommes[4][2][2] = {};
  ParcourtClient("REVENUS", client, [&] {
    if (Texte("REVENUS", it::kRubrique) != m.rubrique || Regime() > "1") return;
    const bool pro = Oui(it::revenus::Professionnel);
    // The two industrial tables share rubric "40014" and the two non-commercial ones "40015"; this
    // test alone keeps a record from being counted in both.
    if ((m.filtre == Filtre::Professionnel && !pro) ||
        (m.filtre == Filtre::NonProfessionnel && pro))
      return;
    const float a = Reel("REVENUS", it::kMontant);
    // Profit starts at case 0 and deficit at 2, plus 1 without a centre: -1200 without a centre
    // gives 2 + 1 = 3. A zero amount falls among the deficits, where it adds nothing.
    const int cas = (a > 0 ? 0 : 2) + (Oui(it::revenus::CentreGestion) ? 0 : 1);
    const int seconde = secondeActivite && Oui(it::revenus::SecondeActivite) ? 1 : 0;
    // Deficits have boxes of their own and are entered as positive amounts, so -1200 adds 1200
    // there and is not set off against a profit.
    Repartit(Proprietaire("REVENUS"), std::fabs(a), sommes[cas][seconde]);
  });
  for (int cas = 0; cas < 4; ++cas)
    for (int s = 0; s < (secondeActivite ? 2 : 1); ++s)
      SortPaire(m.paires[cas][s], sommes[cas][s], mode, objet);
}

}  // namespace

// Micro-regime counterpart of RemplitReel. Neither the sign of the amount nor membership of a
// centre matters here, and amounts are added with their sign.
void RemplitRegimesMicro2042(const std::string& client, const std::string& annee, int mode,
                             Ovd2042* objet) {
  ChargeParametresIR(annee);
  // Agricultural; industrial pro, pro second activity, other, other second
  // activity; non-commercial pro, other.
  float s[7][2] = {};
  ParcourtClient("REVENUS", client, [&] {
    const std::string rubrique = Texte("REVENUS", it::kRubrique);
    if (Regime() != "2") return;
    const bool pro = Oui(it::revenus::Professionnel);
    const bool seconde = Oui(it::revenus::SecondeActivite);
    // Index into s. A non-professional industrial record of a second activity gives 3 + 1 = 4,
    // which ends in boxes 5ND and 5OD.
    int k;
    if (rubrique == "40016")
      k = 0;
    else if (rubrique == "40014")
      k = (pro ? 1 : 3) + (seconde ? 1 : 0);
    else if (rubrique == "40015")
      k = pro ? 5 : 6;
    else
      return;
    Repartit(Proprietaire("REVENUS"), Reel("REVENUS", it::kMontant), s[k]);
  });
  // Farming amounts go to the library's boxes directly, without SortCase, so no line is written to
  // the object.
  AffecteCaseEntreeOvd(DR_5XB, s[0][0]);
  AffecteCaseEntreeOvd(DR_5YB, s[0][1]);
  const Paire paires[] = {{DR_5KO, DR_5LO}, {DR_5KP, DR_5LP}, {DR_5NO, DR_5OO},
                          {DR_5ND, DR_5OD}, {DR_5HQ, DR_5IQ}, {DR_5KU, DR_5LU}};
  // The table leaves out farming, hence the shift by one: paires[0] belongs to s[1].
  for (int k = 0; k < 6; ++k) SortPaire(paires[k], s[k + 1], mode, objet);
}

void RemplitBeneficesAgricoles2042(const std::string& client, const std::string& annee, int mode,
                                   Ovd2042* objet) {
  RemplitReel(kAgricoles, client, annee, mode, objet);
}
void RemplitBicProfessionnels2042(const std::string& client, const std::string& annee, int mode,
                                  Ovd2042* objet) {
  RemplitReel(kBicPro, client, annee, mode, objet);
}
void RemplitBicNonProfessionnels2042(const std::string& client, const std::string& annee,
                                     int mode, Ovd2042* objet) {
  RemplitReel(kBicNonPro, client, annee, mode, objet);
}
void RemplitBncProfessionnels2042(const std::string& client, const std::string& annee, int mode,
                                  Ovd2042* objet) {
  RemplitReel(kBncPro, client, annee, mode, objet);
}
void RemplitBncNonProfessionnels2042(const std::string& client, const std::string& annee,
                                     int mode, Ovd2042* objet) {
  RemplitReel(kBncNonPro, client, annee, mode, objet);
}

}  // namespace velmora
