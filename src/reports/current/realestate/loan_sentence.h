// The sentence that describes a loan of a real-estate study and the savings
// contract that backs it, from the loan's header row: the rental studies'
// and the furnished-letting study's producers write it with the same cells.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "foundation/print_jobs/job_reader.h"

namespace velmora {

class Tsimpression;

std::string PhraseEmpruntEtude(const ChampsOptions& e);

// How a loan of `montant` is released, line by line: one sentence for a
// single release, else an empty line, the heading and one line per release
// (its date AAAAMMJJ and its share in per cent as written).
std::vector<std::string> LignesDeblocage(const std::vector<std::pair<std::string, std::string>>& deblocages,
                                         double montant);

// The loan's heading "Financement", its sentence and its releases, as the
// financing pages of the studies print them.
void ImprimeTexteEmprunt(Tsimpression& s, const std::string& phrase,
                         const std::vector<std::pair<std::string, std::string>>& deblocages, double montant);

}  // namespace velmora
