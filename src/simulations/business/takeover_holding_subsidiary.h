// "IMPSIMH2": the associates bring equity to a holding that borrows and buys
// a participation in the target; under the parent-subsidiary regime its
// dividends are exempt but for a 5 % share of costs and charges, and they
// serve the holding's loan.
#pragma once

#include <string>
#include <vector>

#include "simulations/business/takeover_record.h"

namespace velmora {

// One year of the holding's cash table.
struct RLigneTresorerieHolding {
  std::string Libelle;  // "Année 1", ...
  float Dv = 0;         // dividends received, single precision
  double I = 0;         // interest of the loan in the year
  double A = 0;         // yearly instalment
  double X = 0;         // result: F - I - IFA
  double F = 0;         // 5 % share of costs and charges
  double Dd = 0;        // dividends received, double precision
  double Tr = 0;        // cash of the year: Dd - A - IFA
  int32_t IFA = 0;      // annual flat-rate company tax
};

// The table from anneeDebut on, rows 0 to at most `derniere`: the number of
// rows, or -1 (rows cleared) when the holding's loan is not complete.
int CalculeTableTresorerieHolding(const RSimRepr& etude, int anneeDebut, int derniere,
                                  std::vector<RLigneTresorerieHolding>& lignes);
// The same from the work year; `nombre` is left as it was when nothing is computed.
void CalculeTresorerieHolding(const RSimRepr& etude, int& nombre,
                              std::vector<RLigneTresorerieHolding>& lignes, int derniere);

void PrepareImpSimH2(const std::string& cleSimulation, const std::string& cleImpression);
void EcritEnteteImpSimH2(const std::string& cleSimulation, const std::string& cleImpression);
void EcritTresorerieHoldingSimH2(const std::string& cleSimulation,
                                 const std::string& cleImpression);

}  // namespace velmora
