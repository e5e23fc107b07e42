// Numbering of new client and company codes per adviser, and the date of
// last change of a household.
#pragma once

#include <string>

namespace velmora {

// A new client code: the adviser number (2), a six-digit number and "1". The
// number follows the adviser's last one (UTILISAT item 23, else the
// parameter "NUMCLI"); when taken, or when it would be 1, it becomes the
// highest client number of the file plus 10. The number kept is written back
// so that each call gives another code. The CLIENT buffer is kept.
std::string NouveauCodeClient(const std::string& numeroUtilisateur);
// The same for companies (item 24, "NUMSOC", file SOCIETE): 8 characters.
std::string NouveauCodeSociete(const std::string& numeroUtilisateur);

// Every person of the dossier (code of 8) gets that date of last change; the
// work date of a dossier with a situation date means today's calendar date.
void MarqueDateModifClient(const std::string& dossier, const std::string& date);

}  // namespace velmora
