// What the two estate evolution reports share: the simulated situation's
// date and the sense of every comparison, the amounts of a row code added up
// by category for both situations, the texts of their cells, and the
// net-position chart.
#pragma once

#include <string>
#include <vector>

#include "reports/common/chart_script.h"

namespace velmora {

class Tsimpression;

// The simulated situation's date as the producer wrote it.
struct DateEvolution {
  std::string date;   // AAAAMMJJ
  std::string texte;  // JJ-MM-AAAA
};
// The job's date row; none gives empty texts.
DateEvolution LitDateEvolution(const std::string& cleInterfa);

// The date as the edition's report prints it: the row's first field, blanks
// removed; "inconnue" without the row.
std::string DateEvolutionOuInconnue(const std::string& cleInterfa);

// A simulation dated before the work date compares the other way round
// (current minus simulated). An unknown (empty) date keeps the normal sense.
bool ComparaisonAnterieure(const std::string& dateSimulee);
// The difference of two amounts in the sense of the comparison.
double EcartEvolution(double actuel, double simule, bool anterieure);

// The amounts of one row code added up by category (1..nombre) for the
// current and the simulated situation, and their totals.
struct SommesEvolution {
  std::vector<double> actuel, simule;  // index 0 unused
  double totalActuel = 0, totalSimule = 0;
  double Actuel(int categorie) const { return actuel[static_cast<size_t>(categorie)]; }
  double Simule(int categorie) const { return simule[static_cast<size_t>(categorie)]; }
};
// A row outside the categories is reported and counts in the totals only,
// or nowhere when `horsTableDansTotaux` is false.
SommesEvolution SommeEvolution(const std::string& cleInterfa, const char* code, int nombre,
                               bool horsTableDansTotaux = true);

// "12.5 %" of an amount in its total; empty when the total is 0 (nothing to
// divide by).
std::string PourcentageEvolution(double montant, double total);

// How the net-position chart writes its values and labels (each report its
// own): above the threshold the values are divided; the labels may carry the
// amount. The standard form puts each bar in a series of its own, coloured by
// the style's chart colours; the single-series form writes the three values
// in the first series, the net one as an absolute value, with the given
// colours, and its net label carries the undivided net amount.
struct VarianteGrapheNet {
  double seuil = 50000000;
  double diviseur = 100;
  const char* etiquetteActif = "Actif ";
  const char* etiquettePassif = "Passif ";
  bool montantDansEtiquette = false;
  const char* const* couleurs = nullptr;  // [0..2]; none: the style's four colours
  bool serieUnique = false;
  const char* etiquetteActifNet = "Actif net";
  const char* etiquettePassifNet = "Passif net";
};
inline constexpr VarianteGrapheNet kGrapheNetStandard{};

// The opening of the evolution bar charts (size, picture, fonts, shape),
// before their colours.
ScriptGraphe DebutGrapheEvolution();

// The bars of assets A, liabilities P and the net position A - P, each in a
// series of its own.
std::vector<std::string> ScriptPositionNette(double actif, double passif, const Tsimpression& s,
                                             const VarianteGrapheNet& v);

}  // namespace velmora
