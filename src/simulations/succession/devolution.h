// Who inherits what from a deceased: the reserve and the available quota,
// gifts and legacies imputed on them, the surviving spouse's rights, and the
// shares of the heirs of each order, into TableSuccessibles and SUCCRESE.
#pragma once

#include <string>
#include <vector>

namespace velmora {

// The whole devolution of the deceased (person code of 9) for that order of
// heirs, then the taxable bases. With silencieux no window is opened.
void CalculeDevolution(const std::string& code, const std::string& ordre,
                       bool silencieux = false);

// The shares of the heirs of one order; each appends the heirs to
// TableSuccessibles with the rows of the later orders that keep their stored
// share.
void RepartitDescendants(const std::string& code, double masse);
void RepartitParentsFreresSoeurs(const std::string& code, int parents, double quotite,
                                 double reserve);
void RepartitAscendants(const std::string& code, int parents, double masse);
void RepartitConjointSeul(const std::string& code, double masse);
void RepartitCollateraux(const std::string& code, double masse);
void RepartitAutresSuccessibles(const std::string& code, double masse);

// The heir keys of the deceased in key order.
std::vector<std::string> ClesHeritiers(const std::string& code);

}  // namespace velmora
