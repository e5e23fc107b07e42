// Section 5 of form 2042: business profits. The real-regime members are one
// walk over a table (income kind, professional filter, box pairs by profit
// or deficit and management-centre membership); the micro member has its own
// boxes. Amounts add up in singles, as the records hold them.
#pragma once

#include <string>

namespace velmora {

class Ovd2042;

void RemplitRegimesMicro2042(const std::string& client, const std::string& annee, int mode,
                             Ovd2042* objet);
void RemplitBeneficesAgricoles2042(const std::string& client, const std::string& annee, int mode,
                                   Ovd2042* objet);
void RemplitBicProfessionnels2042(const std::string& client, const std::string& annee, int mode,
                                  Ovd2042* objet);
void RemplitBicNonProfessionnels2042(const std::string& client, const std::string& annee,
                                     int mode, Ovd2042* objet);
void RemplitBncProfessionnels2042(const std::string& client, const std::string& annee, int mode,
                                  Ovd2042* objet);
void RemplitBncNonProfessionnels2042(const std::string& client, const std::string& annee,
                                     int mode, Ovd2042* objet);

}  // namespace velmora
