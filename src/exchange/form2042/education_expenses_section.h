// Section 7 of form 2042: dependent children by level of education (apart
// for alternating custody), and one kind of expense per declarant.
#pragma once

#include <string>

namespace velmora {

class Ovd2042;

// 7EA/7EC/7EF, or 7EB/7ED/7EG in alternating custody, for lower school,
// secondary school and higher education, every child below its age limit.
void RemplitEnfantsScolarises2042(const std::string& client, const std::string& annee, int mode,
                                  Ovd2042* objet);
// 7AC and 7AE: the expenses of sub-number 3 by declarant column.
void RemplitDepenses2042(const std::string& client, const std::string& annee, int mode,
                         Ovd2042* objet);

}  // namespace velmora
