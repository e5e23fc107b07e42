// The Madelin study read from the dossier: the person's MADELIN record, the
// partner's when both hold a contract, and the household.
#pragma once

#include <optional>
#include <string>

#include "simulations/products/madelin_computation.h"

namespace velmora {

// None when the person has no MADELIN record.
std::optional<EtudeMadelin> PrepareEtudeMadelin(const std::string& codePersonne);

}  // namespace velmora
