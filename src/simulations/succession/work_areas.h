// The household flags and work tables shared by the succession computation,
// its driver and the succession chapters. Lists grow as needed and are read
// from index 1; index 0 is never used.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

// A flag item ticked "O", in either case, blanks after it allowed.
bool EstO(const std::string& flag);

// Household flags of the deceased (the marriage date and SituationCouple are
// those of the open dossier, foundation/database/current_dossier.h).
extern bool AttributionIntegrale;  // the survivor takes the whole community
extern bool AcquetsCommuns;        // acquisitions after the marriage are common
// The computation is the second death of the couple. Restore it on every exit
// of a switch; it is cleared before each menu code
// (InscritRemiseSuccessionCodeMenu).
extern bool CalculSecondDeces;
extern double TotalExonerationsSuccessibles;
extern double TotalPactesEntreprise;
// The survivor's contracts not unwound that the last estate table counted.
extern double TotalAssuranceVieNonDenouee;
// Errors met by the duties computation (a scale it cannot hold); the driver
// reads it to report a failed computation.
extern int ErreursCalculDroits;

// A list whose entries start at 1.
template <typename T>
class ListeDepuisUn {
 public:
  int Nb() const { return static_cast<int>(lignes_.size()); }
  T& operator[](int i) { return lignes_.at(i - 1); }
  const T& operator[](int i) const { return lignes_.at(i - 1); }
  void Ajoute(T ligne) { lignes_.push_back(std::move(ligne)); }
  void Vide() { lignes_.clear(); }

 private:
  std::vector<T> lignes_;
};

// The estate table: rows 1 to 50, row 51 the column totals.
struct LigneActifSuccessoral {
  std::string Libelle;  // up to 30
  float Actif = 0;
  float Passif = 0;
  float Deduction = 0;
};
inline constexpr int kLignesActifSuccessoral = 51;
extern std::array<LigneActifSuccessoral, kLignesActifSuccessoral + 1> ActifSuccessoral;

// An asset of a partly exempt kind and its value in the estate.
struct NewBienExonere {
  std::string Cle;  // asset key (17)
  float Valeur = 0;
};
using ListeBiensExoneres = ListeDepuisUn<NewBienExonere>;
extern ListeBiensExoneres ListeFoncier03002;
extern ListeBiensExoneres ListeFoncier0300506;
extern ListeBiensExoneres ListeFoncier0300304;
extern ListeBiensExoneres ListePactesEntreprise;
extern ListeBiensExoneres ListeImmobilierEntreprise;
extern ListeBiensExoneres ListeFoncierEntreprise;

// An asset partly out of the estate: returned to a living donor, or own
// property of the deceased.
struct RetourBien {
  std::string Fichier;
  std::string Cle;
  std::string Libelle;
  std::string Retour;  // "O": returned to the donor
  float PourcentageRetour = 0;
  std::string Propre;  // "O": own property
  float PourcentagePropre = 0;
};
extern ListeDepuisUn<RetourBien> ListeRetoursBiens;

// One successible of the devolution: its key, shares, exemptions and life
// insurance.
struct RCalculSuccessible {
  std::string Cle;  // heir key (13)
  float Part = 0;
  float ExonerationTotale = 0;
  float Legs = 0;
  float Proportion = 0;
  float MontantListeB = 0;
  float AssuranceVieHorsPrelevement = 0;
  float AssuranceVieApres70 = 0;
  float AssuranceVieTaxable = 0;
  float CapitauxNets = 0;
  float Prelevements = 0;
  float PartAbattement30500 = 0;
  char OptionConjoint = 0;
  float ExonerationDue = 0;
  struct Groupe {
    float Capital = 0;
    float AbattementUtilise = 0;
    float CapitalNet = 0;
    float Prelevement = 0;
  };
  Groupe Groupes[3];  // own designations, bare ownership, usufruct of a split clause
  float PrimesApres70Demembrement = 0;  // a spouse's premiums after 70 on a split clause
  float BaseAbattementGroupe1 = 0;
  float BaseAbattementGroupe2 = 0;
  float BaseAbattementGroupe3 = 0;
  float NueProprieteApres70 = 0;  // a child's share of the spouse's premiums after 70 on a split clause
  float PrimesPrelevementsSociaux = 0;  // contracts subject to social levies at death
  float ValeurPrelevementsSociaux = 0;
  float PrelevementsSociaux = 0;
  float MontantListeA = 0;
  float MontantListeC = 0;
  float MontantListeD = 0;
  float MontantListeE = 0;
  float MontantListeF = 0;
};
// Rows 1 to 50 the heirs, row 51 the totals.
inline constexpr int kLignesSuccessibles = 51;
extern std::array<RCalculSuccessible, kLignesSuccessibles + 1> TableSuccessibles;
extern int16_t NbSuccessiblesCalcul;

// The taxable base by class of the estate table, row 51 the totals.
struct RAssietteDroitsClasse {
  std::string Libelle;  // up to 30
  float ValeurNette = 0;
  float Exoneration = 0;
};
extern std::array<RAssietteDroitsClasse, kLignesActifSuccessoral + 1> TableAssietteDroits;

// Everything above back to its start value (tests, start of a dossier).
void ReinitialiseZonesSuccession();

// Has every menu code start outside a second death (start-up).
void InscritRemiseSuccessionCodeMenu();

}  // namespace velmora
