// What the furnished-rental entry window's code writes alike: field states,
// amounts and rates as the window shows them, and dated pairs kept in date
// order with the empty dates last.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "foundation/host/host_bridge.h"
#include "foundation/text/conversions.h"

namespace velmora {

// "ECRAN,SELECTION,<etat>,<champ>".
inline void Selection(const std::string& etat, const std::string& champ) {
  EnvoieCommandeWD("ECRAN,SELECTION," + etat + "," + champ);
}
// An amount right-aligned in 9 characters, blank when zero.
inline std::string Montant(double x) { return FormateReel(-9, 0, x); }
// A rate with 2 decimals.
inline std::string Taux(double x) { return FormateReel(1, 2, x); }

// Fills a list of the window with its items and selects row `choisi`.
inline void RemplitListeNBIC(const std::string& liste, std::initializer_list<const char*> items,
                             int choisi) {
  EnvoieCommandeWD("LISTE,SUPPRIME," + liste + ",*");
  for (const char* i : items) EnvoieCommandeWD("LISTE,AJOUTE," + liste + "=" + i);
  if (choisi > 0) EnvoieCommandeWD("LISTE,SELECT,+," + liste + "," + FormateEntier(choisi, 1));
}
// The row selected in a list of the window (0: none).
inline int SelectionListeNBIC(const std::string& liste) {
  EnvoieCommandeWD("LISTE,SELECT,?," + liste);
  return ValeurRetourWD;
}

// Sorts n (date, value) pairs by date as text, ascending, the empty dates
// (blanks removed) last; pairs of equal dates keep their order.
template <class Date, class Valeur>
void TrieDatesNBIC(Date* dates, Valeur* valeurs, int n) {
  auto vide = [&](int i) { return SupprimeEspaces(dates[i].Get()).empty(); };
  for (int passe = 0; passe < n; ++passe)
    for (int i = 0; i + 1 < n; ++i) {
      const bool echange =
          (vide(i) && !vide(i + 1)) || (!vide(i) && !vide(i + 1) && dates[i + 1].Get() < dates[i].Get());
      if (!echange) continue;
      std::swap(dates[i], dates[i + 1]);
      std::swap(valeurs[i], valeurs[i + 1]);
    }
}

}  // namespace velmora
