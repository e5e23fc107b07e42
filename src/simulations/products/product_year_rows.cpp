#include "simulations/products/product_year_rows.h"

#include <vector>

#include "foundation/database/print_rows.h"
#include "simulations/products/product_frame.h"

namespace velmora {

void EcritLignesTableProduit(const std::string& cleImpression, const std::string& code,
                             const TableAnnuelleProduit& table, int colonnes) {
  for (size_t i = 0; i < table.size(); ++i) {
    std::vector<std::string> cellules{CelluleProduit(table[i].c[0], 0)};
    for (int k = 1; k < colonnes; ++k) cellules.push_back(CelluleProduit(table[i].c[k], 2));
    EcritLigneInterfa(cleImpression, code, static_cast<int>(i + 1), 0, JoinCellules(cellules));
  }
}

}  // namespace velmora
