#include "calc/pensions/pension_profile.h"

#include "calc/record_access.h"
#include "calc/social/projection_incomes.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"

namespace velmora {

namespace {

// Items of CLIENT read for the profile.
enum : int {
  kClientNom = 4,
  kClientPrenom = 6,
  kClientSituation = 13,
  kClientCivilite = 14,
  kClientNaissance = 15,
  kClientMariage = 16,
  kClientAutresUnions = 17,
  kClientStatut = 18,
  kClientAgeRetraite = 20,
  kClientNbEnfants = 28,
  kClientNbEnfantsACharge = 29,
  kClientIndicateur = 44,
  kClientTauxAnciens = 48,
  kClientCaisses = 50,
  kClientTauxSalarie = 59,
  kClientModification = 64,
  kClientDesignation = 67,
  kClientTauxUnifieT1 = 69,
  kClientTauxUnifieT2 = 70,
  kClientPointsUnifies = 71,
};

// Items of CLISOC read for a company partner.
enum : int {
  kClisocClient = 1,
  kClisocSociete = 2,
  kClisocNatureRevenu = 6,
  kClisocAutresUnions = 17,
  kClisocAgeRetraite = 25,
  kClisocDesignation = 53,
  kClisocPrenom = 54,
  kClisocCivilite = 56,
  kClisocSituation = 57,
  kClisocNaissance = 62,
  kClisocDesignationConjoint = 63,
  kClisocPrenomConjoint = 64,
  kClisocNaissanceConjoint = 66,
  kClisocCiviliteConjoint = 67,
  kClisocNbEnfants = 68,
  kClisocNbEnfantsACharge = 69,
  kClisocMariage = 70,
  kClisocRevenu = 78,
  kClisocTaux = 79,
};

constexpr int kSocieteCaisses = 29;
constexpr int kEnfantNaissance = 8;
constexpr int kEnfantAgeLimite = 11;

std::string OtherPerson(const std::string& code) {
  std::string autre = AjusteLongueur(code, 9);
  autre[8] = autre[8] == '1' ? '2' : '1';
  return autre;
}

void ReadPersonFromDossier(RProfilRetraite& p, const std::string& code) {
  HLitRecherche("CLIENT", "CODCLI", code);
  if (HEnDehors() || TexteCleHF("CLIENT", "CODCLI") != code) return;
  p.CodePersonne = code;
  p.CodeSociete = std::string(8, ' ');
  p.Origine = "SY";
  p.SituationFamiliale = TexteItemHF("CLIENT", kClientSituation);
  p.NbEnfantsACharge = ItemInt16("CLIENT", kClientNbEnfantsACharge);
  p.DateNaissance = TexteItemHF("CLIENT", kClientNaissance);
  p.Civilite = TexteItemHF("CLIENT", kClientCivilite);
  p.AgeDepart = ItemInt16("CLIENT", kClientAgeRetraite);
  p.NbEnfants = ItemInt16("CLIENT", kClientNbEnfants);
  p.CodeStatut = TexteItemHF("CLIENT", kClientStatut);
  p.DateMariage = TexteItemHF("CLIENT", kClientMariage);
  p.DureeAutresUnions = ItemInt16("CLIENT", kClientAutresUnions);
  for (int k = 0; k < 3; ++k) p.TauxComplAnciens[k] = ReelItemHF("CLIENT", kClientTauxAnciens, k);
  for (int k = 0; k < 4; ++k) p.TauxComplSalarie[k] = ReelItemHF("CLIENT", kClientTauxSalarie, k);
  p.PointsUnifies = ReelItemHF("CLIENT", kClientPointsUnifies);
  p.TauxUnifieT1 = ReelItemHF("CLIENT", kClientTauxUnifieT1);
  p.TauxUnifieT2 = ReelItemHF("CLIENT", kClientTauxUnifieT2);
  p.CaisseCompl1 = ItemSubText("CLIENT", kClientCaisses, 0, 5);
  p.CaisseCompl2 = ItemSubText("CLIENT", kClientCaisses, 6, 5);
  p.Designation = TexteItemHF("CLIENT", kClientDesignation);
  p.Nom = TexteItemHF("CLIENT", kClientNom);
  p.Prenom = TexteItemHF("CLIENT", kClientPrenom);
  p.DateModification = TexteItemHF("CLIENT", kClientModification);
  p.ChiffrePersonne = CopyFrom(code, 9, 1);
  p.NumeroUtilisateur = CopyFrom(code, 1, 2);
  p.Indicateur = TexteItemHF("CLIENT", kClientIndicateur);

  const std::string situation = p.SituationFamiliale;
  if (situation == "M" || situation == "P") {
    const std::string conjoint = OtherPerson(code);
    HLitRecherche("CLIENT", "CODCLI", conjoint);
    if (!HEnDehors() && TexteCleHF("CLIENT", "CODCLI") == conjoint) {
      p.DateNaissanceConjoint = TexteItemHF("CLIENT", kClientNaissance);
      p.CiviliteConjoint = TexteItemHF("CLIENT", kClientCivilite);
      p.CodeStatutConjoint = TexteItemHF("CLIENT", kClientStatut);
      p.DureeAutresUnionsConjoint = ItemInt16("CLIENT", kClientAutresUnions);
      p.DesignationConjoint = TexteItemHF("CLIENT", kClientDesignation);
      p.NomConjoint = TexteItemHF("CLIENT", kClientNom);
      p.PrenomConjoint = TexteItemHF("CLIENT", kClientPrenom);
      p.IndicateurConjoint = TexteItemHF("CLIENT", kClientIndicateur);
    }
    HLitRecherche("CLIENT", "CODCLI", code);
  }

  // Every income row of the person counts, whatever its state.
  HLitRecherche("REVENUS", "CODCLEF", code);
  while (!HEnDehors() && CopyFrom(TexteCleHF("REVENUS", "CODCLEF"), 1, 9) == code) {
    const std::string rubrique = TexteItemHF("REVENUS", kRevenusRubrique);
    const float montant = ReelItemHF("REVENUS", kRevenusMontant);
    if (rubrique == "40001")
      p.RevenuSalaires += montant + ReelItemHF("REVENUS", kRevenusMontantAnnexe);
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
  const std::string cle = AjusteLongueur(code, 9) + societe;
  HLitRecherche("CLISOC", "CODCLISOC", cle);
  if (HEnDehors() || TexteCleHF("CLISOC", "CODCLISOC") != cle ||
      TexteItemHF("CLISOC", kClisocClient) != code || TexteItemHF("CLISOC", kClisocSociete) != societe)
    return;
  HLitRecherche("SOCIETE", "CODSOC", societe);
  const bool societeLue = !HEnDehors() && TexteCleHF("SOCIETE", "CODSOC") == societe;

  p.CodePersonne = TexteItemHF("CLISOC", kClisocClient);
  p.CodeSociete = TexteItemHF("CLISOC", kClisocSociete);
  p.Origine = "PE";
  p.SituationFamiliale = TexteItemHF("CLISOC", kClisocSituation);
  p.NbEnfantsACharge = ItemInt16("CLISOC", kClisocNbEnfantsACharge);
  p.DateNaissance = TexteItemHF("CLISOC", kClisocNaissance);
  p.DateNaissanceConjoint = TexteItemHF("CLISOC", kClisocNaissanceConjoint);
  p.Civilite = TexteItemHF("CLISOC", kClisocCivilite);
  p.CiviliteConjoint = TexteItemHF("CLISOC", kClisocCiviliteConjoint);
  p.AgeDepart = ItemInt16("CLISOC", kClisocAgeRetraite);
  p.NbEnfants = ItemInt16("CLISOC", kClisocNbEnfants);
  p.CodeStatut = std::string(5, ' ');
  p.CodeStatutConjoint = std::string(5, ' ');
  p.DateMariage = TexteItemHF("CLISOC", kClisocMariage);
  p.DureeAutresUnions = ItemInt16("CLISOC", kClisocAutresUnions);
  p.DureeAutresUnionsConjoint = ItemInt16("CLISOC", kClisocAutresUnions);
  for (int k = 0; k < 4; ++k) p.TauxComplSalarie[k] = ReelItemHF("CLISOC", kClisocTaux, k);
  if (societeLue) {
    p.CaisseCompl1 = ItemSubText("SOCIETE", kSocieteCaisses, 0, 5);
    p.CaisseCompl2 = ItemSubText("SOCIETE", kSocieteCaisses, 6, 5);
    if (p.CaisseCompl1 == "099  ") p.CaisseCompl1 = "00099";
  }
  p.Designation = TexteItemHF("CLISOC", kClisocDesignation);
  p.DesignationConjoint = TexteItemHF("CLISOC", kClisocDesignationConjoint);
  p.Nom = p.Designation;
  p.NomConjoint = p.DesignationConjoint;
  p.Prenom = TexteItemHF("CLISOC", kClisocPrenom);
  p.PrenomConjoint = TexteItemHF("CLISOC", kClisocPrenomConjoint);
  p.DateModification = DonneDateDuJour(0);
  p.ChiffrePersonne = CopyFrom(p.CodePersonne, 9, 1);
  p.NumeroUtilisateur = CopyFrom(p.CodePersonne, 1, 2);
  p.Indicateur = "N";
  p.IndicateurConjoint = "N";
  const float revenu = ReelItemHF("CLISOC", kClisocRevenu);
  if (TexteItemHF("CLISOC", kClisocNatureRevenu) == "0")
    p.Revenu40017 = revenu;
  else
    p.RevenuSalaires = revenu;
}

}  // namespace

void LitProfilRetraite(RProfilRetraite& profil, const std::string& codePersonne,
                       const std::string& codeSociete) {
  profil = RProfilRetraite{};
  const SavedBuffer client("CLIENT", "CODCLI");
  const SavedBuffer clisoc("CLISOC", "CODCLISOC");
  const std::string societe = AjusteLongueur(codeSociete, 8);
  const bool dossier = EstVide(societe);
  std::string code = CopyFrom(codePersonne, 1, 9);
  if (code.empty())
    code = dossier ? TexteCleHF("CLIENT", "CODCLI") : TexteItemHF("CLISOC", kClisocClient);
  // The partner's marital status stays in the profile: the household's own
  // status (SituationCouple) is the dossier's and is not touched here.
  if (dossier)
    ReadPersonFromDossier(profil, code);
  else
    ReadCompanyPartner(profil, code, societe);
}

bool ProfilMarie(const RProfilRetraite& profil) {
  return MetEnMajuscules(profil.SituationFamiliale) == "M";
}

int32_t NombreEnfants(const std::string& codePersonne, bool aChargeSeulement) {
  RProfilRetraite p;
  LitProfilRetraite(p, codePersonne, std::string(8, ' '));
  const std::string dossier = CopyFrom(codePersonne, 1, 8);
  const std::string personne = CopyFrom(codePersonne, 9, 1);
  const SavedBuffer enfant("ENFANT", "CODENF");
  HLitRecherche("ENFANT", "CODENF", dossier);
  if (HEnDehors() || CopyFrom(TexteCleHF("ENFANT", "CODENF"), 1, 8) != dossier)
    return aChargeSeulement ? p.NbEnfantsACharge : p.NbEnfants;
  int32_t n = 0;
  while (!HEnDehors() && CopyFrom(TexteCleHF("ENFANT", "CODENF"), 1, 8) == dossier) {
    const std::string parent = CopyFrom(TexteCleHF("ENFANT", "CODENF"), 9, 1);
    if (parent == personne || parent == "3") {
      bool compte = true;
      if (aChargeSeulement) {
        const int age = CalculeAge(TexteItemHF("ENFANT", kEnfantNaissance), "", 0);
        int limite = ItemInt16("ENFANT", kEnfantAgeLimite);
        if (limite == 99) limite = 60;
        compte = age < limite && age < 25;
      }
      if (compte) ++n;
    }
    HLitSuivant("ENFANT", "CODENF");
  }
  return n;
}

}  // namespace velmora
