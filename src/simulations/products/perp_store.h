// The PERP study read from the dossier: the stored simulation by its key and
// the household it is computed for.
#pragma once

#include <string>

#include "simulations/products/perp_computation.h"

namespace velmora {

// The record whose CLEFPROD is exactly the key; zeros when there is none.
RSimPERP LitSimulationPERP(const std::string& cleSimulation);

// The study of a record, with the household of the dossier it names.
EtudePERP PrepareEtudePERP(const RSimPERP& s);

}  // namespace velmora
