// The pension-holder profile: the picture of the insured person that every
// pension routine starts from, read from the person's dossier or from the
// partner record of a company.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// Fields in the order of the system's record; texts are held at most at
// their stated widths, amounts as singles.
struct RProfilRetraite {
  std::string CodePersonne;        // 9
  std::string CodeSociete;         // 8
  std::string Origine;             // "SY" dossier, "PE" company partner
  std::string SituationFamiliale;  // 1: C, M, V, P, D, U
  int32_t NbEnfantsACharge = 0;
  std::string DateNaissance;  // AAAAMMJJ
  std::string DateNaissanceConjoint;
  std::string Civilite;  // "1" = man
  std::string CiviliteConjoint;
  int32_t AgeDepart = 0;
  int32_t NbEnfants = 0;
  std::string CodeStatut;  // 5
  std::string CodeStatutConjoint;
  std::string DateMariage;
  int32_t DureeAutresUnions = 0;
  int32_t DureeAutresUnionsConjoint = 0;
  float TauxComplAnciens[3] = {0, 0, 0};
  float TauxComplSalarie[4] = {0, 0, 0, 0};
  float PointsUnifies = 0;
  float TauxUnifieT1 = 0;
  float TauxUnifieT2 = 0;
  std::string CaisseCompl1;  // 5
  std::string CaisseCompl2;
  std::string Designation;  // 30
  std::string DesignationConjoint;
  std::string Nom;
  std::string NomConjoint;
  std::string Prenom;
  std::string PrenomConjoint;
  std::string DateModification;
  std::string ChiffrePersonne;     // 1
  std::string NumeroUtilisateur;   // 2
  std::string Indicateur;          // 1
  std::string IndicateurConjoint;  // 1
  float RevenuSalaires = 0;
  float Revenu40014 = 0;
  float Revenu40015 = 0;
  float Reserve = 0;
  float Revenu40017 = 0;
};

// Fills the profile of the person (9) or, with a company code that is not
// only blanks, of the company's partner. An empty person code takes the
// current CLIENT (or CLISOC) record's code. The CLIENT and CLISOC buffers are
// left as found; nothing global is changed.
void LitProfilRetraite(RProfilRetraite& profil, const std::string& codePersonne,
                       const std::string& codeSociete);

// The person's children from ENFANT, or the profile's counts when the dossier
// has none; with the flag, only those still dependent.
int32_t NombreEnfants(const std::string& codePersonne, bool aChargeSeulement);

// Whether the survivor's pensions apply: married. A company partner's status
// is kept in the profile; a person of the dossier is married when the
// profile's family status is "M".
bool ProfilMarie(const RProfilRetraite& profil);

}  // namespace velmora
