/*
 * Builds two lookup tables of wording and layout settings, one for the practice's operating
 * account and one for the company's, so that one design can serve eight study classes. Each row
 * starts in a helper that fills the common fields, receives its own differences, and is then
 * copied into a vector; a difference set after that copy would be lost. The four V2 classes come
 * first and four older twins follow, mostly copied from them. The two lookup functions at the end
 * build their table on first use and search it by class name.
 */
#include <vector>

#include "reports/current/legal_form/operating_accounts_report.h"
#include "reports/current/legal_form/variant_lookup.h"
#include "wizard/report_class_list.h"

namespace velmora {

namespace {

// The widths add up to the title row over the table: 14 + 16 + 18 + 4 x 16 = 112 mm here, and 14 +
// 6 x 16 = 110 mm for the BIC line below. Change a column and the matching Titre width must
// follow, or title and table no longer line up.
constexpr const char* kLargeursBnc = "/14,16,18,16,16,16,16/c,c,c,c,c,c,c";
constexpr const char* kLargeursBic = "/14,16,16,16,16,16,16/c,c,c,c,c,c,c";
constexpr const char* kMadelinSociete =
    "La cotisation Madelin est intégralement reportée sur la société.";
constexpr const char* kMadelinSarl =
    "La cotisation Madelin est intégralement reportée sur la SARL.";
constexpr const char* kChargesSociales =
    "Les charges d'exploitation ne comprennent pas les charges sociales "
    "calculées par le logiciel.";
// The BIC sale study's and the contribution studies' spelling.
constexpr const char* kChargesSocialesComprenent =
    "Les charges d'exploitation ne comprennent pas les charges sociales "
    "calculées par le logiciel.";
// Only the contribution studies receive a take-over note, this one or the BIC one; the sale
// studies keep the null default of reprisePassif.
constexpr const char* kRepriseIndividuelle =
    "** Les intérêts et le capital remboursé proviennent de la reprise du "
    "passif de "
    "l'exploitation individuelle.";
constexpr const char* kRepriseBic =
    "** Les intérêts et le capital remboursé "
    "proviennent de la reprise du passif de "
    "l'exploitation en BIC.";
constexpr const char* kRepertorieesIndividuel =
    "Les charges d'exploitation sont celles répertoriées en individuel (sauf "
    "modification "
    "manuelle), majorées des taxes et frais suivants :";
constexpr const char* kRepertorieesBic =
    "Les charges d'exploitation sont celles répertoriées en BIC (sauf "
    "modification manuelle), "
    "majorées des taxes et frais suivants :";
constexpr const char* kVehiculesSociete = "- Taxe sur les véhicules de société";
constexpr const char* kVehiculesSarl = "- Taxe sur les véhicules de la SARL";

// Title rows come in two looks, each in the three widths Titre knows. A row that names both looks
// passes the kOmbre one as its ordinary title and the kEncadre one as its Talmo title.
constexpr const char* kEncadre112 = "(T)(K)(RG9C#BLANC#)/112/c";
constexpr const char* kEncadre110 = "(T)(K)(RG9C#BLANC#)/110/c";
constexpr const char* kEncadre148 = "(T)(K)(RG9C#BLANC#)/148/c";
constexpr const char* kOmbre112 = "(T)(G90)(AG9)/112/c";
constexpr const char* kOmbre110 = "(T)(G90)(AG9)/110/c";
constexpr const char* kOmbre148 = "(T)(G90)(AG9)/148/c";

// The width argument picks only the rows over and under; the title row carries its own width in
// its descriptor. A null titreTalmo means that the Talmo edition has no title row of its own.
TitreTableauCompte Titre(int largeur, const char* titre, const char* titreTalmo,
                         const char* texte) {
  // Both arrays list the widths in the same order, since one index reads them both.
  static const char* const haut[] = {"THG/110/c", "THG/112/c", "THG/148/c"};
  static const char* const bas[] = {"TMG/110/c", "TMG/112/c", "TMG/148/c"};
  // 112 gives index 1 and 148 gives index 2; any other width falls back to index 0, the 110 mm
  // rows. A new width needs an entry in both arrays and a case here, otherwise it silently prints
  // at 110. Example: Titre(148, ...) returns "THG/148/c" and "TMG/148/c".
  const int i = largeur == 112 ? 1 : largeur == 148 ? 2 : 0;
  return {haut[i], titre, titreTalmo, bas[i], texte};
}

// The BNC studies: seven columns over 112 mm. The BIC ones: over 110 mm,
// up to line N + 1, the notes always.
VarianteCompteIndividuel Individuel(bool bic, const char* classe, const char* titre,
                                    const char* signet, int numero, const char* code,
                                    const char* entete, const char* charges) {
  // Fields not assigned below keep the defaults of the struct, so bandes stays at Toujours until a
  // caller changes it.
  VarianteCompteIndividuel v;
  v.classe = classe;
  v.titre = titre;
  v.signet = signet;
  v.numero = numero;
  v.code = code;
  v.entete = entete;
  v.charges = charges;
  // From here on everything follows from the bic flag alone: widths, title, table length, notes
  // and Madelin sentence. A study that departs from its family is corrected by the caller after
  // this returns.
  v.largeurs = bic ? kLargeursBic : kLargeursBnc;
  v.titreTableau = bic ? Titre(110, kOmbre110, nullptr, "PARAMETRAGE BIC")
                       : Titre(112, kEncadre112, nullptr, "PARAMETRAGE BNC ou BIC");
  v.jusqueNPlusUn = bic;
  v.notesToujours = bic;
  v.madelin = bic ? kMadelinSarl : kMadelinSociete;
  return v;
}

// Sale studies carry chapter number 7 and code IW_SIMSEL4, contribution studies number 5 and
// IW_SIMSEL3. The company's chapter in the other table takes the number after it, 8 or 6, so the
// two tables must be renumbered together.
std::vector<VarianteCompteIndividuel> VariantesIndividuelles() {
  constexpr const char* kTitreVente =
      "Transformation en société (vente);Compte d'exploitation BNC/BIC;DIVUVA";
  constexpr const char* kTitreApport =
      "Transformation en société (apport);Compte d'exploitation en "
      "BNC/BIC;DIVUVA";
  constexpr const char* kTitreBicVente =
      "Transformation BIC / SARL (vente);Compte d'exploitation BIC;DIVUVA";
  constexpr const char* kTitreBicApport =
      "Transformation BIC / SARL;Compte d'exploitation BIC;DIVUVA";
  constexpr const char* kSignetVente = "Compte d'exploitation BNC/BIC";
  constexpr const char* kSignetApport = "Compte d'exploitation en BNC/BIC";
  constexpr const char* kSignetBic = "Compte d'exploitation BIC";

  VarianteCompteIndividuel selV2 =
      Individuel(false, classe::Timp_Sel_V2, kTitreVente, kSignetVente, 7, "IW_SIMSEL4",
                 "Paramétrage BNC ou BIC", kChargesSociales);
  VarianteCompteIndividuel sel2V2 =
      Individuel(false, classe::Timp_Sel2_V2, kTitreApport, kSignetApport, 5, "IW_SIMSEL3",
                 "Paramétrage BNC ou BIC", kChargesSocialesComprenent);
  // The one BNC study that prints its notes without the table. It is set before sel2 is copied
  // from this row below, so the older twin inherits it.
  sel2V2.notesToujours = true;
  VarianteCompteIndividuel bicV2 = Individuel(true, classe::Timp_Bic_V2, kTitreBicApport, kSignetBic, 5,
                                              "IW_SIMSEL3", "Paramétrage BIC", nullptr);
  VarianteCompteIndividuel bicVV2 =
      Individuel(true, classe::Timp_BicV_V2, kTitreBicVente, kSignetBic, 7, "IW_SIMSEL4",
                 "Paramétrage BIC", kChargesSocialesComprenent);

  // The older twins: the band rows in the Talmo edition only, the BNC
  // studies' title row framed in that edition.
  VarianteCompteIndividuel sel =
      Individuel(false, classe::Timp_Sel, kTitreVente, kSignetVente, 7, "IW_SIMSEL4",
                 "Paramétrage BNC ou BIC", kChargesSociales);
  sel.titreTableau = Titre(112, kOmbre110, kEncadre110, "PARAMETRAGE BNC ou BIC");
  // A copy takes every field, including the class name, so the name has to be replaced at once;
  // otherwise two rows would answer to the same class and the older one would have none.
  VarianteCompteIndividuel sel2 = sel2V2;
  sel2.classe = classe::Timp_Sel2;
  sel2.titreTableau = Titre(112, kOmbre112, kEncadre112, "PARAMETRAGE BNC ou BIC");
  VarianteCompteIndividuel bicV = bicVV2;
  bicV.classe = classe::Timp_BicV;
  VarianteCompteIndividuel bic = bicV2;
  bic.classe = classe::Timp_Bic;
  // The vector stores copies: the V2 rows are final at this point, and later changes to the local
  // variables would not reach it.
  std::vector<VarianteCompteIndividuel> r = {selV2, sel2V2, bicV2, bicVV2};
  // The loop works through pointers to change the twins themselves, and sets bandes before
  // push_back copies the row.
  for (VarianteCompteIndividuel* v : {&sel, &sel2, &bicV, &bic}) {
    v->bandes = SelonEdition::TalmoSeulement;
    r.push_back(*v);
  }
  return r;
}

// Sets what each company row must state. The notes on costs, the vehicle label and the take-over
// note are left at their defaults, and VariantesSocietes fills them in afterwards.
VarianteCompteSociete Societe(const char* classe, bool vente, const char* titre, const char* signet,
                              int numero, const char* entete, TitreTableauCompte t) {
  VarianteCompteSociete v;
  v.classe = classe;
  v.vente = vente;
  v.titre = titre;
  v.signet = signet;
  v.numero = numero;
  v.entete = entete;
  v.titreTableau = t;
  return v;
}

// Sale studies use a 110 mm title and contribution studies a 148 mm one, in the BNC and BIC
// families alike.
std::vector<VarianteCompteSociete> VariantesSocietes() {
  constexpr const char* kTitreVente =
      "Transformation en société (vente);Compte d'exploitation "
      "SELARL/SARL;DIVUVA";
  constexpr const char* kTitreApport =
      "Transformation en société (apport);Compte d'exploitation en "
      "SELARL/SARL;DIVUVA";
  constexpr const char* kTitreBicVente =
      "Transformation BIC / SARL (vente);Compte d'exploitation de la "
      "SARL;DIVUVA";
  constexpr const char* kTitreBicApport =
      "Transformation BIC / SARL;Compte d'exploitation de la SARL;DIVUVA";
  constexpr const char* kSignetVente = "Compte d'exploitation SELARL/SARL";
  constexpr const char* kSignetApport = "Compte d'exploitation en SELARL/SARL";
  constexpr const char* kSignetBic = "Compte d'exploitation de la SARL";
  constexpr const char* kSelarlVente = "PARAMETRAGE SELARL / SARL";
  constexpr const char* kSelarlApport = "PARAMETRAGE SELARL ou SARL";

  VarianteCompteSociete selV2 =
      Societe(classe::Timp_Sel_V2, true, kTitreVente, kSignetVente, 8, "Paramétrage SELARL / SARL",
              Titre(110, kEncadre110, nullptr, kSelarlVente));
  VarianteCompteSociete sel2V2 =
      Societe(classe::Timp_Sel2_V2, false, kTitreApport, kSignetApport, 6, "Paramétrage SELARL ou SARL",
              Titre(148, kEncadre148, nullptr, kSelarlApport));
  VarianteCompteSociete bicV2 =
      Societe(classe::Timp_Bic_V2, false, kTitreBicApport, kSignetBic, 6, "Paramétrage SARL",
              Titre(148, kOmbre148, nullptr, "PARAMETRAGE SARL"));
  VarianteCompteSociete bicVV2 =
      Societe(classe::Timp_BicV_V2, true, kTitreBicVente, kSignetBic, 8, "Paramétrage SARL",
              Titre(110, kOmbre110, nullptr, "PARAMETRAGE SARL"));
  // The cost wording depends on the family, BNC or BIC, and not on sale or contribution. Both
  // loops run before the twins are copied, so the older classes get the same wording without
  // repeating it.
  for (VarianteCompteSociete* v : {&selV2, &sel2V2}) {
    v->repertoriees = kRepertorieesIndividuel;
    v->vehicules = kVehiculesSociete;
  }
  for (VarianteCompteSociete* v : {&bicV2, &bicVV2}) {
    v->repertoriees = kRepertorieesBic;
    v->vehicules = kVehiculesSarl;
  }
  // Also placed before the copies: sel2 and bic take their take-over note from these two rows.
  sel2V2.reprisePassif = kRepriseIndividuelle;
  bicV2.reprisePassif = kRepriseBic;

  VarianteCompteSociete sel = selV2;
  sel.classe = classe::Timp_Sel;
  sel.entete = "Paramétrage SELARL / SARL";
  sel.titreTableau = Titre(110, kOmbre110, kEncadre110, kSelarlVente);
  VarianteCompteSociete sel2 = sel2V2;
  sel2.classe = classe::Timp_Sel2;
  sel2.titreTableau = Titre(148, kOmbre148, kEncadre148, kSelarlApport);
  VarianteCompteSociete bicV = bicVV2;
  bicV.classe = classe::Timp_BicV;
  VarianteCompteSociete bic = bicV2;
  bic.classe = classe::Timp_Bic;
  std::vector<VarianteCompteSociete> r = {selV2, sel2V2, bicV2, bicVV2};
  for (VarianteCompteSociete* v : {&sel, &sel2, &bicV, &bic}) {
    v->bandes = SelonEdition::TalmoSeulement;
    r.push_back(*v);
  }
  return r;
}

}  // namespace

// The static table is built on the first call and lives until the program ends, so a pointer to
// one of its rows stays valid after the return. With a local vector it would dangle.
const VarianteCompteIndividuel* VarianteCompteIndividuelDeClasse(const std::string& classe) {
  static const std::vector<VarianteCompteIndividuel> variantes = VariantesIndividuelles();
  return VarianteDeClasse(variantes, classe);
}

const VarianteCompteSociete* VarianteCompteSocieteDeClasse(const std::string& classe) {
  static const std::vector<VarianteCompteSociete> variantes = VariantesSocietes();
  return VarianteDeClasse(variantes, classe);
}

}  // namespace velmora
