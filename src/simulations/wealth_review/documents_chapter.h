// The list of documents to prepare ("IMPDOCU"): a job of its header rows only,
// the report holding the list itself.
#pragma once

#include <string>

namespace velmora {

// Writes the option and person rows of the job under the key (a new key when
// empty).
void PrepareImpDocu(const std::string& codePersonne, const std::string& cleImpression);

}  // namespace velmora
