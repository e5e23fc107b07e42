/*
 * Gathers one insured person's situation and incomes into a flat record, from one of two sources.
 * A blank company code selects the CLIENT dossier, completed by the spouse's CLIENT record and the
 * person's REVENUS rows; otherwise the CLISOC partner record is read, with the funds of its
 * SOCIETE record. Searches move the current record that the following item reads depend on, so a
 * search and its reads must stay together. When the person or partner is not found, the profile
 * keeps its defaults. The count of children loads the same profile and falls back on its figures.
 */
#include "calc/pensions/pension_profile.h"

#include "calc/record_access.h"
#include "calc/social/projection_incomes.h"
#include "foundation/database/items/client.h"
#include "foundation/database/items/clisoc.h"
#include "foundation/database/items/enfant.h"
#include "foundation/database/items/revenus.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"

namespace velmora {

namespace {

// Item of SOCIETE whose text holds two five-character fund codes, read at offsets 0 and 6.
constexpr int kSocieteCaisses = 29;

// Swaps the ninth character: "1" becomes "2", and anything else becomes "1". Fitting the code to
// nine characters first makes index 8 valid.
std::string OtherPerson(const std::string& code) {
  std::string autre = AjusteLongueur(code, 9);
  autre[8] = autre[8] == '1' ? '2' : '1';
  return autre;
}

void ReadPersonFromDossier(RProfilRetraite& p, const std::string& code) {
  HLitRecherche("CLIENT", "CODCLI", code);
  // A search can end on a record with another key, so the key found is compared before any field
  // is taken.
  if (HEnDehors() || TexteCleHF("CLIENT", "CODCLI") != code) return;
  p.CodePersonne = code;
  p.CodeSociete = std::string(8, ' ');
  p.Origine = "SY";
  p.SituationFamiliale = TexteItemHF("CLIENT", items::client::SituationFamille);
  p.NbEnfantsACharge = ItemInt16("CLIENT", items::client::NbEnfantsACharge);
  p.DateNaissance = TexteItemHF("CLIENT", items::client::DateNaissance);
  p.Civilite = TexteItemHF("CLIENT", items::client::Civilite);
  p.AgeDepart = ItemInt16("CLIENT", items::client::AgeRetraite);
  p.NbEnfants = ItemInt16("CLIENT", items::client::NbEnfants);
  p.CodeStatut = TexteItemHF("CLIENT", items::client::Statut);
  p.DateMariage = TexteItemHF("CLIENT", items::client::DateMariage);
  p.DureeAutresUnions = ItemInt16("CLIENT", items::client::DureeAutresUnions);
  for (int k = 0; k < 3; ++k)
    p.TauxComplAnciens[k] = ReelItemHF("CLIENT", items::client::TauxComplAnciens, k);
  for (int k = 0; k < 4; ++k)
    p.TauxComplSalarie[k] = ReelItemHF("CLIENT", items::client::TauxComplSalarie, k);
  p.PointsUnifies = ReelItemHF("CLIENT", items::client::PointsUnifies);
  p.TauxUnifieT1 = ReelItemHF("CLIENT", items::client::TauxUnifieT1);
  p.TauxUnifieT2 = ReelItemHF("CLIENT", items::client::TauxUnifieT2);
  p.CaisseCompl1 = ItemSubText("CLIENT", items::client::CaissesCompl, 0, 5);
  p.CaisseCompl2 = ItemSubText("CLIENT", items::client::CaissesCompl, 6, 5);
  p.Designation = TexteItemHF("CLIENT", items::client::Designation);
  p.Nom = TexteItemHF("CLIENT", items::client::Nom);
  p.Prenom = TexteItemHF("CLIENT", items::client::Prenom);
  p.DateModification = TexteItemHF("CLIENT", items::client::DateModification);
  p.ChiffrePersonne = CopyFrom(code, 9, 1);
  p.NumeroUtilisateur = CopyFrom(code, 1, 2);
  p.Indicateur = TexteItemHF("CLIENT", items::client::IndicateurRetraite);

  // Spouse fields are filled only for "M" or "P", and stay empty when the other person has no
  // record.
  const std::string situation = p.SituationFamiliale;
  if (situation == "M" || situation == "P") {
    const std::string conjoint = OtherPerson(code);
    HLitRecherche("CLIENT", "CODCLI", conjoint);
    if (!HEnDehors() && TexteCleHF("CLIENT", "CODCLI") == conjoint) {
      p.DateNaissanceConjoint = TexteItemHF("CLIENT", items::client::DateNaissance);
      p.CiviliteConjoint = TexteItemHF("CLIENT", items::client::Civilite);
      p.CodeStatutConjoint = TexteItemHF("CLIENT", items::client::Statut);
      p.DureeAutresUnionsConjoint = ItemInt16("CLIENT", items::client::DureeAutresUnions);
      p.DesignationConjoint = TexteItemHF("CLIENT", items::client::Designation);
      p.NomConjoint = TexteItemHF("CLIENT", items::client::Nom);
      p.PrenomConjoint = TexteItemHF("CLIENT", items::client::Prenom);
      p.IndicateurConjoint = TexteItemHF("CLIENT", items::client::IndicateurRetraite);
    }
    // The spouse search moved CLIENT, so it is put back on the person.
    HLitRecherche("CLIENT", "CODCLI", code);
  }

  // Every income row of the person counts, whatever its state.
  HLitRecherche("REVENUS", "CODCLEF", code);
  // Rows of one person follow each other in key order, so the first key with another
  // nine-character prefix ends the sum.
  while (!HEnDehors() && CopyFrom(TexteCleHF("REVENUS", "CODCLEF"), 1, 9) == code) {
    const std::string rubrique = TexteItemHF("REVENUS", items::revenus::Rubrique);
    const float montant = ReelItemHF("REVENUS", items::revenus::Montant);
    // Salary rows add both amounts, the other rubrics only the first; rows of other rubrics are
    // skipped.
    if (rubrique == "40001")
      p.RevenuSalaires += montant + ReelItemHF("REVENUS", items::revenus::Montant2);
    else if (rubrique == "40014")
      p.Revenu40014 += montant;
    else if (rubrique == "40015")
      p.Revenu40015 += montant;
    else if (rubrique == "40017")
      p.Revenu40017 += montant;
    HLitSuivant("REVENUS", "CODCLEF");
  }
}

void ReadCompanyPartner(RProfilRetraite& p, const std::string& code, const std::string& societe) {
  // The key is person (9) then company (8), which relies on the caller having padded the company
  // code.
  const std::string cle = AjusteLongueur(code, 9) + societe;
  HLitRecherche("CLISOC", "CODCLISOC", cle);
  if (HEnDehors() || TexteCleHF("CLISOC", "CODCLISOC") != cle ||
      TexteItemHF("CLISOC", items::clisoc::Client) != code ||
      TexteItemHF("CLISOC", items::clisoc::Societe) != societe)
    return;
  HLitRecherche("SOCIETE", "CODSOC", societe);
  // A missing company record does not stop the reading; it only leaves the two fund codes empty.
  const bool societeLue = !HEnDehors() && TexteCleHF("SOCIETE", "CODSOC") == societe;

  p.CodePersonne = TexteItemHF("CLISOC", items::clisoc::Client);
  p.CodeSociete = TexteItemHF("CLISOC", items::clisoc::Societe);
  p.Origine = "PE";
  p.SituationFamiliale = TexteItemHF("CLISOC", items::clisoc::SituationFamille);
  p.NbEnfantsACharge = ItemInt16("CLISOC", items::clisoc::NbEnfantsACharge);
  p.DateNaissance = TexteItemHF("CLISOC", items::clisoc::DateNaissance);
  p.DateNaissanceConjoint = TexteItemHF("CLISOC", items::clisoc::DateNaissanceConjoint);
  p.Civilite = TexteItemHF("CLISOC", items::clisoc::Civilite);
  p.CiviliteConjoint = TexteItemHF("CLISOC", items::clisoc::CiviliteConjoint);
  p.AgeDepart = ItemInt16("CLISOC", items::clisoc::AgeRetraite);
  p.NbEnfants = ItemInt16("CLISOC", items::clisoc::NbEnfants);
  // The partner record supplies no status here, so both codes are five blanks, the field's width.
  p.CodeStatut = std::string(5, ' ');
  p.CodeStatutConjoint = std::string(5, ' ');
  p.DateMariage = TexteItemHF("CLISOC", items::clisoc::DateMariage);
  p.DureeAutresUnions = ItemInt16("CLISOC", items::clisoc::DureeAutresUnions);
  p.DureeAutresUnionsConjoint = ItemInt16("CLISOC", items::clisoc::DureeAutresUnions);
  for (int k = 0; k < 4; ++k)
    p.TauxComplSalarie[k] = ReelItemHF("CLISOC", items::clisoc::TauxComplSalarie, k);
  if (societeLue) {
    p.CaisseCompl1 = ItemSubText("SOCIETE", kSocieteCaisses, 0, 5);
    p.CaisseCompl2 = ItemSubText("SOCIETE", kSocieteCaisses, 6, 5);
    // One short spelling of this fund code is brought to the five-digit form.
    if (p.CaisseCompl1 == "099  ") p.CaisseCompl1 = "00099";
  }
  p.Designation = TexteItemHF("CLISOC", items::clisoc::Designation);
  p.DesignationConjoint = TexteItemHF("CLISOC", items::clisoc::DesignationConjoint);
  p.Nom = p.Designation;
  p.NomConjoint = p.DesignationConjoint;
  p.Prenom = TexteItemHF("CLISOC", items::clisoc::Prenom);
  p.PrenomConjoint = TexteItemHF("CLISOC", items::clisoc::PrenomConjoint);
  p.DateModification = DonneDateDuJour(0);
  p.ChiffrePersonne = CopyFrom(p.CodePersonne, 9, 1);
  p.NumeroUtilisateur = CopyFrom(p.CodePersonne, 1, 2);
  p.Indicateur = "N";
  p.IndicateurConjoint = "N";
  const float revenu = ReelItemHF("CLISOC", items::clisoc::Revenu);
  // The partner record has a single income, and its nature sends it to one field or the other,
  // never both.
  if (TexteItemHF("CLISOC", items::clisoc::NatureRevenu) == "0")
    p.Revenu40017 = revenu;
  else
    p.RevenuSalaires = revenu;
}

}  // namespace

void LitProfilRetraite(RProfilRetraite& profil, const std::string& codePersonne,
                       const std::string& codeSociete) {
  // Clearing comes first because the dossier's incomes are added up with +=; a reused profile
  // would otherwise keep its old totals.
  profil = RProfilRetraite{};
  // These two keep the caller's CLIENT and CLISOC positions. REVENUS and SOCIETE are not covered,
  // so a caller reading those must search again afterwards.
  const SavedBuffer client("CLIENT", "CODCLI");
  const SavedBuffer clisoc("CLISOC", "CODCLISOC");
  const std::string societe = AjusteLongueur(codeSociete, 8);
  const bool dossier = EstVide(societe);
  std::string code = CopyFrom(codePersonne, 1, 9);
  // The default code comes from the current record, so it must be taken before the readers below
  // move the buffers.
  if (code.empty())
    code = dossier ? TexteCleHF("CLIENT", "CODCLI") : TexteItemHF("CLISOC", items::clisoc::Client);
  // The partner's marital status stays in the profile: the household's own
  // status (SituationCouple) is the dossier's and is not touched here.
  if (dossier)
    ReadPersonFromDossier(profil, code);
  else
    ReadCompanyPartner(profil, code, societe);
}

// Case is ignored, so "m" counts too. "P" does not, although the dossier reader loads a spouse for
// it.
bool ProfilMarie(const RProfilRetraite& profil) {
  return MetEnMajuscules(profil.SituationFamiliale) == "M";
}

int32_t NombreEnfants(const std::string& codePersonne, bool aChargeSeulement) {
  RProfilRetraite p;
  LitProfilRetraite(p, codePersonne, std::string(8, ' '));
  const std::string dossier = CopyFrom(codePersonne, 1, 8);
  const std::string personne = CopyFrom(codePersonne, 9, 1);
  const SavedBuffer enfant("ENFANT", "CODENF");
  // Searching on the eight-character dossier part alone reaches the first child of either parent.
  HLitRecherche("ENFANT", "CODENF", dossier);
  // The profile's counts serve only when the dossier has no child row at all; rows that all belong
  // to the other parent give 0.
  if (HEnDehors() || CopyFrom(TexteCleHF("ENFANT", "CODENF"), 1, 8) != dossier)
    return aChargeSeulement ? p.NbEnfantsACharge : p.NbEnfants;
  int32_t n = 0;
  while (!HEnDehors() && CopyFrom(TexteCleHF("ENFANT", "CODENF"), 1, 8) == dossier) {
    const std::string parent = CopyFrom(TexteCleHF("ENFANT", "CODENF"), 9, 1);
    // The ninth key character names the parent; "3" counts for both persons of the dossier.
    if (parent == personne || parent == "3") {
      bool compte = true;
      if (aChargeSeulement) {
        const int age = CalculeAge(TexteItemHF("ENFANT", items::enfant::DateNaissance), "", 0);
        int limite = ItemInt16("ENFANT", items::enfant::AgeLimite);
        if (limite == 99) limite = 60;
        // Both bounds are strict. With a limit of 20, a child of 19 counts and one of 20 does not;
        // with 99, replaced by 60, the second test decides, so 24 counts and 25 does not.
        compte = age < limite && age < 25;
      }
      if (compte) ++n;
    }
    HLitSuivant("ENFANT", "CODENF");
  }
  return n;
}

}  // namespace velmora
