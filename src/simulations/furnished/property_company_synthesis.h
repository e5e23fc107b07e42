// The rows the suite's SCI comparison screen wrote before handing a job to
// the print wizard, for the synthesis of up to four stored SCI studies
// ("IMPSYNSCI") and the comparison of two ("IMPSYNCOMP"): each study is
// computed as its own print computes it, and its yearly cash (the client's
// as associate, the operating company's) is laid side by side.
#pragma once

#include <string>
#include <vector>

namespace velmora {

inline constexpr int kEtudesSyntheseSCI = 4;

// The study keys of a comma-separated list, blanks around each removed.
std::vector<std::string> ClesEtudesSCI(const std::string& liste);

// False, and nothing written, unless every key names a stored study and
// there are one to four of them (two, for the comparison).
bool EcritSyntheseSimSCI(const std::vector<std::string>& cles, const std::string& cleTravail);
bool EcritComparaisonSimSCI(const std::vector<std::string>& cles, const std::string& cleTravail);

}  // namespace velmora
