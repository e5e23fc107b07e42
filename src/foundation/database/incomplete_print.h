// A print whose rows did not all reach the store is incomplete: said once
// per job, and no study is saved from it.
#pragma once

#include <string>

namespace velmora {

// Tells the adviser the print is missing rows of that job, marks it
// incomplete and makes the run's status say that an output failed.
void SignaleImpressionIncomplete(const std::string& codeImpression);

}  // namespace velmora
