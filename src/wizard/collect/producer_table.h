// The producers of the print rows, by name: each simulation subsystem fills
// this table with the routines of its list (producer_list.h), and the data
// collection and the batch of ticked simulations call them through it. A
// name nobody has registered yet is reported to the user instead of being
// called.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace velmora {

// One call of a producer. Every producer reads what its own signature takes
// and ignores the rest: (S, J) producers read `cle` and `cleImpression`, the
// header writers also `exemplaires` and `drapeaux`, the Madelin and PERP
// reinvestment writers `option`.
struct AppelProducteur {
  std::string cle;            // the subject key (simulation, client, loan...)
  std::string cle2;           // the caller's second subject key, empty when none
  int exemplaires = 0;        // copies, 0 when the producer takes none
  std::string cleImpression;  // the job key J (14 characters)
  std::string drapeaux;       // one "O"/"N" per section of the report
  std::string option;         // third text argument ("O", "N")
  std::string code;           // row code (the row writer)
  std::string texte;          // row text (the row writer)
  void* objet = nullptr;      // the simulation object (projection, tax shield)
  std::function<void(int)> jauge;  // for the producers that move the gauge themselves
  std::string cleRendue;      // out: the job key chosen by the producer (tax shield)
};

using Producteur = std::function<void(AppelProducteur&)>;

// Registers (or replaces) the producer of that name.
void EnregistreProducteur(const std::string& nom, Producteur producteur);
// Null when no producer of that name is registered.
const Producteur* TrouveProducteur(const std::string& nom);

// The names registered, in name order.
std::vector<std::string> ProducteursEnregistres();

// Empties the table but for the two row routines of the calculation library
// that the branches call directly ("SupprimeLignesInterfa",
// "EcritLigneInterfa"), which are always there (tests may replace them).
void ReinitialiseProducteurs();

// "ERREUR,<what> n'est pas encore disponible dans cette version."
void SignaleIndisponible(const std::string& quoi);

}  // namespace velmora
