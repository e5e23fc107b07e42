// Complementary pensions of the self-employed professions' funds. Twelve
// funds share one computation that their row of constants steers; the
// pharmacists' fund adds a part by years of activity and one by contribution
// class. Each routine rewrites the complementary items of the PROFCLI record
// of its profession key (person 9 + company 8 + profession 5).
#pragma once

#include <span>
#include <string>

#include "calc/pensions/fund_frame.h"

namespace velmora {

void CalculeRetraiteComplAuxiliairesMedicaux(const std::string& cle);
void CalculeRetraiteComplMedecins(const std::string& cle);
void CalculeRetraiteComplDentistes(const std::string& cle);
void CalculeRetraiteComplVeterinaires(const std::string& cle);
void CalculeRetraiteComplNotaires(const std::string& cle);
void CalculeRetraiteComplArchitectes(const std::string& cle);
void CalculeRetraiteComplArtistes(const std::string& cle);
void CalculeRetraiteComplOfficiersMinisteriels(const std::string& cle);
void CalculeRetraiteComplAgentsGeneraux(const std::string& cle);
void CalculeRetraiteComplComptables(const std::string& cle);
void CalculeRetraiteComplAvocats(const std::string& cle);
void CalculeRetraiteComplExploitants(const std::string& cle);
void CalculeRetraiteComplPharmaciens(const std::string& cle);

// Which children a fund counts.
enum class ComptageEnfants {
  Aucun,
  Profil,        // the person's children (3 or more: + 10 %)
  Foyer,         // the ENFANT rows of the person or common (3 or more: + 10 %)
  ParEnfantACharge,  // + 30 % per dependent child
};

enum class RegleDecote {
  Aucune,
  ParAnneeAvant65,       // 5 % per year before 65
  DentistesEnfants,      // full-rate age lowered by a woman's children
  BaremeAgentsGeneraux,
};

enum class RegleMajorationAge {
  Aucune,
  ParAnneeApres65,          // 5 % per year after 65
  ParAnneeApres65Plafonnee, // the same, at most 25 %
  BaremeNotaires,
  BaremeAgentsGeneraux,     // replaces the children increase
};

enum class BaseReversion {
  AcquisFutur,
  AcquisFuturMoinsDecote,
  AcquisFuturMoinsDecotePlusMajoration,
};

// The constants of one complementary fund.
struct ComplementaryFund {
  const char* routine;
  const char* caisse;          // fund code of its AUXILMED rows
  double valeurPoint;
  double valeurPoint2;         // points of the second kind (notaries' class 3)
  int pointsAnnuels;           // 1 or 2: which yearly points it projects
  float plafondPointsAnnuels;  // 0: none
  bool classes1Et2Seulement;
  ComptageEnfants enfants;
  RegleDecote decote;
  RegleMajorationAge majorationAge;
  int ageSansPension;          // below it nothing is paid (0: none)
  ConditionConjoint conditionConjoint;
  int ageConjoint;
  double tauxReversion;
  BaseReversion baseReversion;
  int ageReference;            // -1: 60 for a man, else 65
  bool stricte;                // farmers: retirement strictly later
  bool noteAgeDepart;          // stores the retirement age before computing
};

// One row per fund, in the order of the complementary codes.
std::span<const ComplementaryFund> ComplementaryFunds();
// The row of a routine's name; null for none.
const ComplementaryFund* ComplementaryFundOf(const std::string& routine);

// What the fund reads of the dossier besides its rights: the children as it
// counts them and, for the notaries, the years of the profession's periods.
void CompleteSituationCaisse(const ComplementaryFund& f, const ProfessionKey& cle,
                             PensionSituation& s);

// The tier as written back into PROFCLI.
struct TierPension {
  float acquise = 0;
  float future = 0;
  float decote = 0;
  float majoration = 0;
  float reversion[2] = {0, 0};
  int ageRegime = 0;
  bool calculee = false;  // the retirement age allowed the computation
};

// The fund's pension for that situation. ageRegime holds the age to store:
// the reference age when computed, else the retirement age.
TierPension CalculePensionComplementaire(const ComplementaryFund& caisse,
                                         const PensionSituation& s);

// Writes a computed tier into the PROFCLI buffer: its pair of pensions,
// reduction, increase, survivor's pair and the age; nothing when not computed.
struct ItemsTierProfcli {
  int retraite;
  int decote;
  int majoration;
  int reversion;
};
void EcritTierProfcli(const TierPension& t, const ItemsTierProfcli& items);

// The pharmacists' two-part pension.
TierPension CalculePensionPharmaciens(const PensionSituation& s);

// Yearly amount of a pharmacist's class, from the class-table value held
// in the yearly points (0 when no class has it).
double MontantClassePharmacien(float pointsAnnuels);

}  // namespace velmora
