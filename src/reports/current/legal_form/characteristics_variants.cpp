/*
 * Holds the wording of the characteristics chapter for eight study classes and finds the row of a
 * given class. The texts are shared constants: a title or an introduction serves two classes, so
 * an edit shows in both, and a text for one class alone needs a constant of its own. The rows keep
 * pointers to these constants and to the two sets of sale terms, all of which last as long as the
 * program. The table itself is built at the first lookup.
 */
#include "reports/current/legal_form/characteristics_report.h"

#include <vector>

#include "reports/current/legal_form/variant_lookup.h"
#include "wizard/report_class_list.h"

namespace velmora {

namespace {

constexpr const char* kIntroVenteBnc =
    "L'exploitant, actuellement en BNC ou BIC, vend le droit de présentation de la clientèle et "
    "les éléments amortissables du cabinet ou de l'entreprise à une société dont il devient "
    "gérant majoritaire dans le cadre de l'article 62 du CGI.";
constexpr const char* kIntroApportBnc =
    "L'exploitant, actuellement en BNC ou BIC, apporte à une société dont il devient gérant "
    "majoritaire, son fonds libéral ou son fonds de commerce avec l'ensemble des éléments "
    "corporels nécessaires à l'exploitation.";
constexpr const char* kIntroApportBic =
    "Le chef d'entreprise, actuellement en BIC, apporte à une SARL dont il devient gérant "
    "majoritaire, son fonds de commerce avec l'ensemble des éléments corporels nécessaires à "
    "l'exploitation.";
constexpr const char* kIntroVenteBic =
    "Le chef d'entreprise, actuellement en BIC, vend le fonds de commerce et les éléments "
    "amortissables à une SARL dont il devient gérant majoritaire dans le cadre de l'article 62 "
    "du CGI.";

// The whole string, semicolons included, is passed to the chapter opening and to SectionDuTitre,
// which derives the bookmark from it, so rewording a title can change the bookmark too.
constexpr const char* kTitreVenteBnc =
    "Transformation en société (vente);Caractéristiques de la cession;DIVUVA";
constexpr const char* kTitreApportBnc =
    "Transformation en société (apport);Caractéristiques de la cession;DIVUVA";
constexpr const char* kTitreApportBic = "Transformation BIC / SARL;Caractéristiques de l'étude;DIVUVA";
constexpr const char* kTitreVenteBic =
    "Transformation BIC / SARL (vente);Caractéristiques de la cession;DIVUVA";

constexpr const char* kEnSociete = "Date du passage en société";
constexpr const char* kEnSarl = "Date du passage en SARL";
// Printed as it stands for seniority code 97, with no prefix or " ans" added, hence the " : "
// inside the text.
constexpr const char* kAuDelaTiret = " : au-delà de 5 ans";
constexpr const char* kAuDela = " : au-delà de 5 ans";

// Filled by position, in the member order of ConditionsCession. `vendus` starts in lower case
// because it continues the line printed above it, and the final true adds the paragraph on article
// 1663 bis.
const ConditionsCession kCessionBnc = {
    "Conditions de la cession du cabinet / entreprise individuelle",
    "Prix de vente de la clientèle / patientèle",
    "vendus à la SEL/SARL pour la valeur nette",
    "Durée d'amortissement par la SELARL/SARL",
    "Valeur d'origine de la clientèle / patientèle",
    "La cessation de l'activité en individuel entraîne ",
    true};
// The final false ends the note after its first paragraph.
const ConditionsCession kCessionBic = {"Conditions de la cession du cabinet / officine",
                                       "Prix de vente du fonds",
                                       "vendus à la SARL pour la valeur nette",
                                       "Durée d'amortissement par la SARL",
                                       "Valeur d'origine du fonds",
                                       "La cessation de l'activité en BIC entraîne ",
                                       false};

// Rows are filled by position, and several neighbouring members are plain strings, so two swapped
// texts would still compile. The bool adds the set-up cost row, here for the two BIC contribution
// classes; a null last member means no sale terms, as in the four contribution rows.
std::vector<VarianteCaracteristiques> Variantes() {
  using L = LignesDeClasse;
  // The closing blank is needed: the verb read from the database is joined straight on.
  const char* praticien = "Le praticien/exploitant ";
  return {
      {classe::Timp_Sel_V2, kTitreVenteBnc, kIntroVenteBnc, kEnSociete, praticien, false, L::Toutes,
       kAuDelaTiret, &kCessionBnc},
      {classe::Timp_Sel2_V2, kTitreApportBnc, kIntroApportBnc, kEnSociete, praticien, false, L::Toutes,
       kAuDela, nullptr},
      {classe::Timp_Bic_V2, kTitreApportBic, kIntroApportBic, kEnSarl, "Le gérant ", true,
       L::SaufConventionne, kAuDela, nullptr},
      {classe::Timp_BicV_V2, kTitreVenteBic, kIntroVenteBic, kEnSarl, "Le dirigeant ", false,
       L::RetraiteSeule, kAuDela, &kCessionBic},
      {classe::Timp_Sel, kTitreVenteBnc, kIntroVenteBnc, kEnSociete, praticien, false, L::Toutes,
       kAuDela, &kCessionBnc},
      {classe::Timp_Sel2, kTitreApportBnc, kIntroApportBnc, kEnSociete, "L'exploitant ", false,
       L::Toutes, kAuDela, nullptr},
      {classe::Timp_Bic, kTitreApportBic, kIntroApportBic, kEnSarl, "Le gérant ", true,
       L::SaufConventionne, kAuDela, nullptr},
      {classe::Timp_BicV, kTitreVenteBic, kIntroVenteBic, kEnSarl, "Le dirigeant ", false,
       L::RetraiteSeule, kAuDela, &kCessionBic},
  };
}

}  // namespace

// The pointer leads into the static table and stays valid for later calls; the table must not be
// changed after it is built.
const VarianteCaracteristiques* VarianteCaracteristiquesDeClasse(const std::string& classe) {
  static const std::vector<VarianteCaracteristiques> variantes = Variantes();
  return VarianteDeClasse(variantes, classe);
}

}  // namespace velmora
