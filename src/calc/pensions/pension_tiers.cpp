#include "calc/pensions/pension_tiers.h"

#include <cmath>
#include <vector>

#include "calc/pensions/fund_dossier.h"
#include "calc/pensions/profession_estimates.h"
#include "calc/record_access.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/items/periocli.h"
#include "foundation/database/items/profcli.h"
#include "foundation/database/operations.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"

namespace velmora {

namespace {

// The career periods of the person for the company whose profession has no
// rights row get one: the routines walk the rows, not the periods.
void CreeDroitsDesPeriodes(const std::string& personne, const std::string& societe) {
  std::vector<std::pair<std::string, bool>> professions;
  {
    const SavedBuffer garde("PERIOCLI", "CODCLISOCPER");
    HLitRecherche("PERIOCLI", "CODCLISOCPER", personne + societe);
    while (!HEnDehors() &&
           CopyFrom(TexteCleHF("PERIOCLI", "CODCLISOCPER"), 1, 17) == personne + societe) {
      const std::string p = AjusteLongueur(TexteItemHF("PERIOCLI", items::periocli::Profession), 5);
      const bool enCours = MetEnMajuscules(TexteItemHF("PERIOCLI", items::periocli::EnCours)) == "O";
      bool vue = false;
      for (auto& q : professions)
        if (q.first == p) {
          vue = true;
          q.second = q.second || enCours;
        }
      if (!vue) professions.emplace_back(p, enCours);
      HLitSuivant("PERIOCLI", "CODCLISOCPER");
    }
  }
  for (const auto& [profession, enCours] : professions) {
    if (LitEnregistrementExact("PROFCLI", "CODCLISOCPROF", personne + societe + profession))
      continue;
    HRaz("PROFCLI");
    EcritTexteItemHF("PROFCLI", items::profcli::Client, personne);
    EcritTexteItemHF("PROFCLI", items::profcli::Profession, profession);
    EcritTexteItemHF("PROFCLI", items::profcli::EnActivite, enCours ? "O" : "N");
    EcritTexteItemHF("PROFCLI", items::profcli::Societe, societe);
    HAjoute("PROFCLI");
  }
}

double Paire(int item) {
  return static_cast<double>(ReelItemHF("PROFCLI", item, 0)) + ReelItemHF("PROFCLI", item, 1);
}

double Seul(int item) { return ReelItemHF("PROFCLI", item); }

}  // namespace

std::array<PensionDuRegime, 4> EstimeRetraitesParRegime(const std::string& codePersonne,
                                                        const std::string& codeSociete) {
  namespace p = items::profcli;
  const std::string personne = AjusteLongueur(CopyFrom(codePersonne, 1, 9), 9);
  const std::string societe = AjusteLongueur(codeSociete, 8);
  CreeDroitsDesPeriodes(personne, societe);
  CalculeRetraitesBase(personne, societe);
  CalculeRetraitesComplementaires(personne, societe, "");
  CalculeRetraitesSupplementaires(personne, societe);

  std::vector<std::string> professions;
  const std::string societeCompacte = SupprimeEspaces(societe);
  HLitRecherche("PROFCLI", "CODCLISOCPROF", personne + societeCompacte);
  while (!HEnDehors()) {
    const std::string cle = TexteCleHF("PROFCLI", "CODCLISOCPROF");
    if (CopyFrom(cle, 1, 9) != personne || SupprimeEspaces(CopyFrom(cle, 10, 8)) != societeCompacte)
      break;
    const std::string profession = AjusteLongueur(TexteItemHF("PROFCLI", p::Profession), 5);
    bool vue = false;
    for (const auto& q : professions) vue = vue || q == profession;
    if (!vue) professions.push_back(profession);
    HLitSuivant("PROFCLI", "CODCLISOCPROF");
  }

  std::array<PensionDuRegime, 4> t{};
  for (const std::string& profession : professions) {
    if (CodeRegimeProfession(profession, 1) <= 0) continue;  // no basic scheme
    const int complementaire = CodeRegimeProfession(profession, 2);
    if (!LitEnregistrementExact("PROFCLI", "CODCLISOCPROF", personne + societe + profession))
      continue;
    t[1].pension += Paire(p::RetraiteBase) - std::fabs(Seul(p::DecoteBase)) +
                    std::fabs(Seul(p::MajorationBase));
    t[1].reversionDeces += ReelItemHF("PROFCLI", p::ReversionBase, 0);
    t[1].reversionRetraite += ReelItemHF("PROFCLI", p::ReversionBase, 1);
    // The salaried complementary scheme keeps its two tiers apart.
    const bool deuxTranches = complementaire == 1;
    if (complementaire >= 1 && complementaire <= 19) {
      t[2].pension += Paire(p::RetraiteCompl1) - std::fabs(Seul(p::DecoteCompl1)) +
                      std::fabs(Seul(p::MajorationCompl1));
      t[2].reversionDeces += ReelItemHF("PROFCLI", p::ReversionCompl1, 0);
      t[2].reversionRetraite += ReelItemHF("PROFCLI", p::ReversionCompl1, 1);
    }
    if (deuxTranches) {
      t[2].pension += Paire(p::RetraiteCompl2) - std::fabs(Seul(p::DecoteCompl2)) +
                      std::fabs(Seul(p::MajorationCompl2));
      t[2].reversionDeces += ReelItemHF("PROFCLI", p::ReversionCompl2, 0);
      t[2].reversionRetraite += ReelItemHF("PROFCLI", p::ReversionCompl2, 1);
    }
    t[3].pension += Paire(p::RetraiteSupp) - std::fabs(Seul(p::DecoteSupp)) +
                    std::fabs(Seul(p::MajorationSupp));
    t[3].reversionDeces += ReelItemHF("PROFCLI", p::ReversionSupp, 0);
    t[3].reversionRetraite += ReelItemHF("PROFCLI", p::ReversionSupp, 1);
  }
  return t;
}

}  // namespace velmora
