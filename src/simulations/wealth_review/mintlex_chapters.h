// The general-information chapter ("IMPGENERALITE") and the balance-sheet
// chapter ("IMPBILAN") as the sibling host Mintlex lays them out: cells
// separated by semicolons, the job keyed by date and time only.
#pragma once

#include <string>
#include <vector>

namespace velmora {

void PrepareImpGeneralite(const std::string& dossier, const std::string& drapeaux);
void PrepareImpBilan(const std::string& dossier, const std::string& drapeaux);

// The clause of the matrimonial regime ("30001" to "30005") from the gift
// flag, the full-attribution flag and the unequal-share code.
std::string ClauseRegime(const std::string& regime, const std::string& donationDernierVivant,
                         const std::string& attributionIntegrale, const std::string& partage);

// One entry of a category tree of the balance sheet.
struct PosteBilan {
  std::string groupe;
  std::string code;
  int niveau = 0;
  std::string libelle;  // empty: unused
  float total = 0;
  float part = 0;
};
using ArbreBilan = std::vector<PosteBilan>;

// The asset tree and the liability tree, totals 0 (36 entries each).
ArbreBilan ArbreActifs();
ArbreBilan ArbrePassifs();

// Adds the amount to the first entry of that code (blanks, accents and case
// ignored); nothing when none has it.
void AjouteMontantPoste(ArbreBilan& arbre, const std::string& code, double montant);

// The asset category of a rubric (as a number); the legal form and the
// corporate-tax flag only matter for holdings.
std::string CategorieActif(int rubrique, const std::string& forme, bool impotSocietes);

void EcritBilanActif(const std::string& personne, const std::string& cle);
void EcritBilanPassif(const std::string& personne, const std::string& cle);

}  // namespace velmora
