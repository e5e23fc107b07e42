#include "calc/pensions/profession_estimates.h"

#include <algorithm>
#include <vector>

#include "calc/pensions/basic_schemes.h"
#include "calc/pensions/complementary_schemes.h"
#include "calc/pensions/fund_dossier.h"
#include "calc/pensions/general_pension.h"
#include "calc/pensions/salaried_complementary.h"
#include "calc/pensions/supplementary_schemes.h"
#include "calc/pensions/traders_pension.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/items/profcli.h"
#include "foundation/database/operations.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"

namespace velmora {

std::string CodeSocieteRetraite;
void ReinitialiseCodeSocieteRetraite() { CodeSocieteRetraite.clear(); }

void (*SuiviRoutinesRetraite)(const char* routine, const std::string& cle) = nullptr;
void ReinitialiseSuiviRoutinesRetraite() { SuiviRoutinesRetraite = nullptr; }

namespace {

#define ROUTINE(f) RoutineRegime{#f, f}

const RoutineRegime kBase[] = {
    ROUTINE(CalculeRetraiteBaseProfLib),        ROUTINE(CalculeRetraiteBaseProratisee),
    ROUTINE(CalculeRetraiteRegimeGeneral),      ROUTINE(CalculeRetraiteBaseExploitants),
    ROUTINE(CalculeRetraiteBaseFonctionnaires),
};
const RoutineRegime kComplementaires[] = {
    ROUTINE(CalculeRetraiteComplSalaries),
    ROUTINE(CalculeRetraiteComplAuxiliairesMedicaux),
    ROUTINE(CalculeRetraiteComplMedecins),
    ROUTINE(CalculeRetraiteComplDentistes),
    ROUTINE(CalculeRetraiteComplVeterinaires),
    ROUTINE(CalculeRetraiteComplNotaires),
    ROUTINE(CalculeRetraiteComplArchitectes),
    ROUTINE(CalculeRetraiteComplArtistes),
    ROUTINE(CalculeRetraiteComplOfficiersMinisteriels),
    ROUTINE(CalculeRetraiteComplAgentsGeneraux),
    ROUTINE(CalculeRetraiteComplComptables),
    ROUTINE(CalculeRetraiteComplAvocats),
    ROUTINE(CalculeRetraiteComplExploitants),
    ROUTINE(CalculeRetraiteComplArtisans),
    ROUTINE(CalculeRetraiteComplIndustriels),
    ROUTINE(CalculeRetraiteComplPharmaciens),
};
const RoutineRegime kSupplementaires[] = {
    ROUTINE(CalculeRetraiteSuppSagesFemmes),  ROUTINE(CalculeRetraiteSuppAuxiliairesMedicaux),
    ROUTINE(CalculeRetraiteSuppMedecins),     ROUTINE(CalculeRetraiteSuppDentistes),
    ROUTINE(CalculeRetraiteSuppPharmaciens),  ROUTINE(CalculeRetraiteSuppArtistes),
    ROUTINE(CalculeRetraiteSuppMusiciens),    ROUTINE(CalculeRetraiteSuppDramatiques),
};

#undef ROUTINE

// Scheme codes to routines: the index in the tables above, -1 for none.
constexpr int kCodesBase[] = {-1, 0, 0, 1, 2, 3, 2, 2, 4};
constexpr int kCodesComplementaires[] = {-1, 0, 1, 2, 3, 4, 5, 6, 7, 7, 7,
                                         8, 9, 10, 6, 11, 12, 13, 14, 15};
constexpr int kCodesSupplementaires[] = {-1, 0, 1, 2, 3, 4, 5, -1, -1, 6, 7};

std::string CodeSocieteComplet(const std::string& codeSociete) {
  if (codeSociete.empty()) return std::string(8, ' ');
  return codeSociete.substr(0, 8);
}

void AjouteProfession(std::vector<std::string>& liste, const std::string& code) {
  if (static_cast<int>(liste.size()) >= kProfessionsMaximum) return;
  if (std::find(liste.begin(), liste.end(), code) == liste.end()) liste.push_back(code);
}

std::string CleRoutine(const std::string& client, const std::string& societe,
                       const std::string& profession) {
  return client + societe + profession;
}

void Lance(const RoutineRegime& r, const std::string& cle) {
  if (SuiviRoutinesRetraite) SuiviRoutinesRetraite(r.nom, cle);
  r.routine(cle);
}

// The professions of every company of the person, key order.
std::vector<std::string> ProfessionsDeLaPersonne(const std::string& client) {
  std::vector<std::string> liste;
  HLitRecherche("PROFCLI", "CODCLISOCPROF", client);
  while (!HEnDehors() && CopyFrom(TexteCleHF("PROFCLI", "CODCLISOCPROF"), 1, 9) == client) {
    AjouteProfession(liste, TexteItemHF("PROFCLI", items::profcli::Profession));
    HLitSuivant("PROFCLI", "CODCLISOCPROF");
  }
  return liste;
}

}  // namespace

const RoutineRegime* RoutineDuRegime(int tier, int code) {
  const int* codes = nullptr;
  int n = 0;
  const RoutineRegime* table = nullptr;
  switch (tier) {
    case 1: codes = kCodesBase; n = std::size(kCodesBase); table = kBase; break;
    case 2:
      codes = kCodesComplementaires;
      n = std::size(kCodesComplementaires);
      table = kComplementaires;
      break;
    case 3:
      codes = kCodesSupplementaires;
      n = std::size(kCodesSupplementaires);
      table = kSupplementaires;
      break;
    default: return nullptr;
  }
  if (code < 0 || code >= n || codes[code] < 0) return nullptr;
  return &table[codes[code]];
}

void CalculeRetraitesBase(const std::string& codeClient, const std::string& codeSociete) {
  const std::string client = codeClient.substr(0, 9);
  const std::string societe = CodeSocieteComplet(codeSociete);
  const std::string societeCompacte = SupprimeEspaces(societe);
  std::vector<std::string> liste;
  HLitRecherche("PROFCLI", "CODCLISOCPROF", client + societeCompacte);
  while (!HEnDehors()) {
    const std::string cle = TexteCleHF("PROFCLI", "CODCLISOCPROF");
    if (CopyFrom(cle, 1, 9) != client || SupprimeEspaces(CopyFrom(cle, 10, 8)) != societeCompacte)
      break;
    EcritPaireProfcli(items::profcli::RetraiteBase, 0, 0);
    EcritReelItemHF("PROFCLI", items::profcli::DecoteBase, 0);
    EcritReelItemHF("PROFCLI", items::profcli::MajorationBase, 0);
    EcritReelItemHF("PROFCLI", items::profcli::ReserveBase1, 0);
    EcritReelItemHF("PROFCLI", items::profcli::ReserveBase2, 0);
    EcritPaireProfcli(items::profcli::ReversionBase, 0, 0);
    AjouteProfession(liste, TexteItemHF("PROFCLI", items::profcli::Profession));
    HModifie("PROFCLI");
    HLitSuivant("PROFCLI", "CODCLISOCPROF");
  }
  bool regimeGeneralFait = false;
  for (const auto& profession : liste) {
    const int code = CodeRegimeProfession(profession, 1);
    const RoutineRegime* r = RoutineDuRegime(1, code);
    if (!r) continue;
    // The general scheme covers every salaried or aligned profession at once.
    if (code == 4 || code == 6 || code == 7) {
      if (regimeGeneralFait) continue;
      regimeGeneralFait = true;
    }
    Lance(*r, CleRoutine(client, societe, profession));
  }
}

void CalculeRetraitesComplementaires(const std::string& codeClient,
                                     const std::string& codeSociete,
                                     const std::string& professionForcee) {
  const std::string client = codeClient.substr(0, 9);
  const std::string societe = CodeSocieteComplet(codeSociete);
  const std::string forcee = professionForcee.substr(0, 5);
  const std::vector<std::string> liste = ProfessionsDeLaPersonne(client);
  int codeForce = -1;
  if (!EstVide(forcee)) codeForce = CodeRegimeProfession(forcee, 2);
  for (const auto& profession : liste) {
    const int code = CodeRegimeProfession(profession, 2);
    if (code < 0) continue;
    if (codeForce >= 0 && code != codeForce) continue;
    if (const RoutineRegime* r = RoutineDuRegime(2, code))
      Lance(*r, CleRoutine(client, societe, profession));
  }
}

void CalculeRetraitesSupplementaires(const std::string& codeClient,
                                     const std::string& codeSociete) {
  const std::string client = codeClient.substr(0, 9);
  const std::string societe = CodeSocieteComplet(codeSociete);
  for (const auto& profession : ProfessionsDeLaPersonne(client)) {
    const int code = CodeRegimeProfession(profession, 3);
    if (const RoutineRegime* r = RoutineDuRegime(3, code))
      Lance(*r, CleRoutine(client, societe, profession));
  }
}

}  // namespace velmora
