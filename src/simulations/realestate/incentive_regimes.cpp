/*
 * Builds the regime tables by concatenating lists of labels and finds a row from the first
 * character of a code. The two module tables take a start list, the shared middle list and an end
 * list, so a row's position follows from the order and length of these parts; the oldest table has
 * a single list. The searches do not fill the tables: before the matching Init call every row is
 * empty and they give 0. LibelleDispositifFiscal fills the table it is about to read.
 */
#include "simulations/realestate/incentive_regimes.h"

#include <cstddef>
#include <initializer_list>
#include <span>

namespace velmora {

std::array<std::string, 31> TabDispositifsFiscaux;
std::array<std::string, 21> TabDispositifsFiscauxNv;
std::array<std::string, 12> TabDispositifsFiscauxAncien;

namespace {

// Row 0 must stay non-empty, because LibelleDispositifFiscal takes an empty row 0 as the sign of a
// table not yet filled.
constexpr const char* kNonDesigne = "0 - Non désigné";

// The row order is the position in the entry window's regime list. Rows 3 to
// 14 are the same in both modules' tables.
constexpr const char* kRegimesCommuns[] = {
    "L - Dom-Tom (Loi Girardin)",
    "Q - Dom-Tom Scellier/Jego (Mayotte-St Barth-St Martin-St Pierre et Miquelon)",
    "R - Dom-Tom Scellier/Jego (Nlle Calédonie-Polynésie-Wallis et Futuna)",
    "T - Dom-Tom (Loi Duflot)",
    "V - Dom-Tom (Loi Pinel)",
    "D - Robien neuf ancien dispositif (5x8% + 10x2.5%)",
    "M - Robien neuf/réhabilité recentré (7x6% + 2x4%)",
    "E - De Robien ancien",
    "F - De Robien travaux (reconstruction)",
    "N - Borloo",
    "P - Scellier",
    "S - Duflot",
};

constexpr const char* kRegimesCourantsDebut[] = {kNonDesigne, "A - Locatif standard",
                                                 "B - Nue propriété"};
// These ten rows follow 3 + 12 others, so "U" lands on row 15 and "J" on row 24.
constexpr const char* kRegimesCourantsFin[] = {
    "U - Pinel / Denormandie",
    "W - Conventionnement ANAH (Borloo ancien)",
    "X - Conventionnement ANAH (Cosse)",
    "Z - Conventionnement ANAH (Cosse - Loc'Avantages)",
    "G - Malraux (avant 2009)",
    "O - Malraux (à partir de 2009 travaux limités à 100 000 € annuels)",
    "Y - Malraux (à partir de 2017 travaux limités à 400 000 €)",
    "H - Monument historique",
    "I - Résidence de tourisme neuf (ZRR)",
    "J - Résidence de tourisme travaux (ZRR)",
};

// Row 2 is "K" here but "B" in the other module's table, so a "B" code searched in this one gives
// 0.
constexpr const char* kRegimesNvDebut[] = {kNonDesigne, "A - Locatif standard",
                                           "K - Dom-Tom (Loi Paul)"};
// 3 + 12 + 6 rows fill the 21 places exactly: a label added here without enlarging the array would
// push the last one out with no error.
constexpr const char* kRegimesNvFin[] = {
    "U - Pinel",
    "G - Malraux (avant 2009)",
    "O - Malraux (à partir de 2009)",
    "H - Monument historique",
    "I - Résidence de tourisme neuf (ZRR)",
    "J - Résidence de tourisme travaux (ZRR)",
};

// The regimes of the first generation of studies, which the simulation list
// of the print wizard has always shown for them.
constexpr const char* kRegimesAnciens[] = {
    kNonDesigne,
    "A - Locatif standard",
    "B - Dom-Tom (Loi Pons)",
    "K - Dom-Tom (Loi Paul)",
    "C - Périssol",
    "D - Besson neuf",
    "E - Besson ancien",
    "F - Besson travaux",
    "G - Malraux",
    "H - Monument historique",
    "I - Résidence de tourisme neuf (ZRR)",
    "J - Résidence de tourisme travaux (ZRR)",
};

// Empties the table, then fills it from row 0 with each part in turn.
template <size_t N>
void RemplitTable(std::array<std::string, N>& table,
                  std::initializer_list<std::span<const char* const>> parties) {
  // Clearing first leaves the spare rows empty and makes a second call give the same table.
  for (auto& l : table) l.clear();
  size_t i = 0;
  // The index runs on across the parts, and lines beyond the last row are dropped.
  for (const auto& partie : parties)
    for (const char* ligne : partie)
      if (i < N) table[i++] = ligne;
}

template <size_t N>
int ChercheLettre(const std::array<std::string, N>& table, const std::string& code) {
  // The guard comes before code[0] is compared, so an empty code ends on row 0.
  if (code.empty()) return 0;
  for (size_t i = 1; i < N; ++i)
    if (!table[i].empty() && table[i][0] == code[0]) return static_cast<int>(i);
  return 0;
}

}  // namespace

void InitTabDispositifsFiscaux() {
  RemplitTable(TabDispositifsFiscaux, {kRegimesCourantsDebut, kRegimesCommuns, kRegimesCourantsFin});
}
void InitTabDispositifsFiscauxNv() {
  RemplitTable(TabDispositifsFiscauxNv, {kRegimesNvDebut, kRegimesCommuns, kRegimesNvFin});
}
void InitTabDispositifsFiscauxAncien() { RemplitTable(TabDispositifsFiscauxAncien, {kRegimesAnciens}); }

int ChercheDispositifFiscal(const std::string& code) {
  return ChercheLettre(TabDispositifsFiscaux, code);
}
int ChercheDispositifFiscalNv(const std::string& code) {
  return ChercheLettre(TabDispositifsFiscauxNv, code);
}
int ChercheDispositifFiscalAncien(const std::string& code) {
  return ChercheLettre(TabDispositifsFiscauxAncien, code);
}

// The same letter can name different regimes, so the kind has to be right: "D" reads "Besson neuf"
// for VELMIR and a Robien label otherwise.
std::string LibelleDispositifFiscal(const std::string& nature, const std::string& code) {
  if (nature == "VELMIR") {
    if (TabDispositifsFiscauxAncien[0].empty()) InitTabDispositifsFiscauxAncien();
    return TabDispositifsFiscauxAncien[static_cast<size_t>(ChercheDispositifFiscalAncien(code))];
  }
  if (TabDispositifsFiscaux[0].empty()) InitTabDispositifsFiscaux();
  // The search gives a row of the table or 0, so the index is in range, and an unknown letter
  // reads as row 0's label.
  return TabDispositifsFiscaux[static_cast<size_t>(ChercheDispositifFiscal(code))];
}

}  // namespace velmora
