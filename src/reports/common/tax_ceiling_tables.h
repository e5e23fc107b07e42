// The tables of the ceiling of tax reductions that both layouts print alike:
// the reductions declared and retained per investment year, and one year's
// detail (its ceiling, what later years already used, declared, retained,
// excess and what remains).
#pragma once

#include <string>

namespace velmora {

class TSimPNF;
class Tsimpression;
struct VariantePNF;

// An amount in whole euros, thousands separated, " €" after it; 0 prints
// "0 €".
std::string MontantPNF(float montant);

// The row models the tables' data rows use ("STYLE1", "STYLE2").
void DefinitModelesPNF(Tsimpression& s, const VariantePNF& v);

// One row per investment year up to 2012, two from 2013 (hors OM, OM), then
// the total: the declared amounts, or the retained ones.
enum class TotalPNF { Declarees, Retenues };
void ImprimeTableauReductionsPNF(Tsimpression& s, const VariantePNF& v,
                                 const TSimPNF& simulation, TotalPNF quoi);

// The label of the row of reductions already retained by the later years of
// the period.
std::string LibellePeriodePNF(const std::string& periode);

// The detail table of result line `index`: one amount column up to 2012,
// hors OM and OM from 2013.
void ImprimeDetailAnneePNF(Tsimpression& s, const VariantePNF& v, const TSimPNF& simulation,
                           int index);

}  // namespace velmora
