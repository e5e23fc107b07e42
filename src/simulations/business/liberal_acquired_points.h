// What a liberal professional has already acquired in his complementary and
// supplementary pension funds, read from the fund's AUXILMED rows before a
// study projects the years to come.
#pragma once

#include <array>
#include <string>

namespace velmora {

// Entry k: what is acquired in the fund's row k + 1 (points, or for the
// pharmacists whole years spent in contribution class k + 1).
using PointsAcquis = std::array<double, 50>;

// cle: at least client (9) + company (8); the rest is ignored.
PointsAcquis ChargePointsAuxiliairesMedicaux(const std::string& cle);
PointsAcquis ChargePointsMedecins(const std::string& cle);
PointsAcquis ChargePointsDentistes(const std::string& cle);
PointsAcquis ChargePointsVeterinaires(const std::string& cle);
PointsAcquis ChargePointsNotaires(const std::string& cle);
PointsAcquis ChargePointsArchitectes(const std::string& cle);
PointsAcquis ChargePointsArtistes(const std::string& cle);
PointsAcquis ChargePointsOfficiersMinisteriels(const std::string& cle);
PointsAcquis ChargePointsAgentsGeneraux(const std::string& cle);
PointsAcquis ChargePointsComptables(const std::string& cle);
PointsAcquis ChargePointsAvocats(const std::string& cle);
PointsAcquis ChargePointsPharmaciens(const std::string& cle);
PointsAcquis ChargePointsSuppSagesFemmes(const std::string& cle);
PointsAcquis ChargePointsSuppAuxiliaires(const std::string& cle);
PointsAcquis ChargePointsSuppMedecins(const std::string& cle);
PointsAcquis ChargePointsSuppDentistes(const std::string& cle);
PointsAcquis ChargePointsSuppPharmaciens(const std::string& cle);
PointsAcquis ChargePointsSuppMusiciens(const std::string& cle);

// The loader of the profession's complementary (supplementary) scheme code;
// zeros for a code without a fund.
PointsAcquis ChargePointsComplementaires(const std::string& cle, int codeRegime);
PointsAcquis ChargePointsSupplementaires(const std::string& cle, int codeRegime);

}  // namespace velmora
