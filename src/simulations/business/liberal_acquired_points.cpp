#include "simulations/business/liberal_acquired_points.h"

#include "calc/pensions/fund_dossier.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"

namespace velmora {

namespace {

ProfessionKey CleDroits(const std::string& cle) {
  ProfessionKey k;
  k.client = CopyFrom(cle, 1, 9);
  k.societe = AjusteLongueur(CopyFrom(cle, 10, 8), 8);
  return k;
}

// The row whose key begins with client, company and suffix; 0 without one.
double LigneAcquise(const ProfessionKey& k, const std::string& suffixe, bool annees) {
  const auto droits = DroitsCaisse(k, suffixe);
  if (droits.empty()) return 0;
  return annees ? droits.front().nbAnnees : droits.front().points;
}

// The fund's rows 01 to n; annees: the row's years instead of its points.
PointsAcquis ChargeLignes(const std::string& cle, const std::string& table, int lignes,
                          bool annees = false) {
  PointsAcquis p{};
  const ProfessionKey k = CleDroits(cle);
  for (int i = 0; i < lignes; ++i) p[i] = LigneAcquise(k, table + FormateEntier(i + 1, 2), annees);
  return p;
}

}  // namespace

PointsAcquis ChargePointsAuxiliairesMedicaux(const std::string& cle) {
  return ChargeLignes(cle, "AUXILMED", 1);
}

// The fund's two former sections count as one, the first at 1.33 points.
PointsAcquis ChargePointsMedecins(const std::string& cle) {
  PointsAcquis p = ChargeLignes(cle, "MEDECINS", 2);
  if (p[0] >= 1 && p[1] >= 1) {
    p[0] = 1.33 * p[0] + p[1];
    p[1] = 0;
  }
  return p;
}

PointsAcquis ChargePointsDentistes(const std::string& cle) {
  return ChargeLignes(cle, "DENTISTE", 1);
}
PointsAcquis ChargePointsVeterinaires(const std::string& cle) {
  return ChargeLignes(cle, "VETERINA", 1);
}
// The two sections are rows of their own, not numbered rows of one table.
PointsAcquis ChargePointsNotaires(const std::string& cle) {
  PointsAcquis p{};
  const ProfessionKey k = CleDroits(cle);
  p[0] = LigneAcquise(k, "NOTAIRES02", false);
  p[1] = LigneAcquise(k, "NOTAIRES03", false);
  return p;
}
PointsAcquis ChargePointsArchitectes(const std::string& cle) {
  return ChargeLignes(cle, "ARCHITEC", 1);
}
PointsAcquis ChargePointsArtistes(const std::string& cle) {
  return ChargeLignes(cle, "ARTISTES", 1);
}
PointsAcquis ChargePointsOfficiersMinisteriels(const std::string& cle) {
  return ChargeLignes(cle, "OFFMINIS", 1);
}
PointsAcquis ChargePointsAgentsGeneraux(const std::string& cle) {
  return ChargeLignes(cle, "AGENGENE", 1);
}
PointsAcquis ChargePointsComptables(const std::string& cle) {
  return ChargeLignes(cle, "EXPCOMPT", 1);
}
PointsAcquis ChargePointsAvocats(const std::string& cle) {
  return ChargeLignes(cle, "CAVOCATS", 1);
}
PointsAcquis ChargePointsPharmaciens(const std::string& cle) {
  return ChargeLignes(cle, "PHARMACI", 8, true);
}
PointsAcquis ChargePointsSuppSagesFemmes(const std::string& cle) {
  return ChargeLignes(cle, "SAGEFSUP", 1);
}
PointsAcquis ChargePointsSuppAuxiliaires(const std::string& cle) {
  return ChargeLignes(cle, "AUXILSUP", 1);
}
PointsAcquis ChargePointsSuppMedecins(const std::string& cle) {
  return ChargeLignes(cle, "MEDECSUP", 1);
}
PointsAcquis ChargePointsSuppDentistes(const std::string& cle) {
  return ChargeLignes(cle, "DENTISUP", 1);
}
PointsAcquis ChargePointsSuppPharmaciens(const std::string& cle) {
  return ChargeLignes(cle, "PHARMSUP", 1);
}
PointsAcquis ChargePointsSuppMusiciens(const std::string& cle) {
  return ChargeLignes(cle, "COMPMUSI", 1);
}

PointsAcquis ChargePointsComplementaires(const std::string& cle, int code) {
  switch (code) {
    case 2: return ChargePointsAuxiliairesMedicaux(cle);
    case 3: return ChargePointsMedecins(cle);
    case 4: return ChargePointsDentistes(cle);
    case 5: return ChargePointsVeterinaires(cle);
    case 6: return ChargePointsNotaires(cle);
    case 7:
    case 14: return ChargePointsArchitectes(cle);
    case 8:
    case 9:
    case 10: return ChargePointsArtistes(cle);
    case 11: return ChargePointsOfficiersMinisteriels(cle);
    case 12: return ChargePointsAgentsGeneraux(cle);
    case 13: return ChargePointsComptables(cle);
    case 15: return ChargePointsAvocats(cle);
    case 19: return ChargePointsPharmaciens(cle);
    default: return PointsAcquis{};
  }
}

PointsAcquis ChargePointsSupplementaires(const std::string& cle, int code) {
  switch (code) {
    case 1: return ChargePointsSuppSagesFemmes(cle);
    case 2: return ChargePointsSuppAuxiliaires(cle);
    case 3: return ChargePointsSuppMedecins(cle);
    case 4: return ChargePointsSuppDentistes(cle);
    case 5: return ChargePointsSuppPharmaciens(cle);
    case 9: return ChargePointsSuppMusiciens(cle);
    default: return PointsAcquis{};
  }
}

}  // namespace velmora
