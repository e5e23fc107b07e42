// What the two estate evolution reports share: the simulated situation's
// date and the sense of every comparison, the amounts of a row code added up
// by category for both situations, the texts of their cells, and the
// net-position chart.
#pragma once

#include <string>
#include <vector>

#include "reports/common/chart_script.h"
#include "reports/common/evolution_variants.h"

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

// The opening of the evolution bar charts (size, picture, fonts, shape),
// before their colours.
ScriptGraphe DebutGrapheEvolution();

// The bars of assets A, liabilities P and the net position A - P, each in a
// series of its own.
std::vector<std::string> ScriptPositionNette(double actif, double passif, const Tsimpression& s,
                                             const VarianteGrapheNet& v);

}  // namespace velmora
