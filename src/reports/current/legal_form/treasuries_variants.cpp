/*
 * Builds the list of settings that tell the treasuries chapter how the report classes differ, and
 * looks a class up in it. Two builders, one for the sale studies and one for the contribution
 * studies, fill in the texts and a grey design, with a flag choosing between BIC and BNC wording.
 * VariantesTresoreries then overrides styles and edition rules where a class departs from them.
 * Variants point to shared style and text constants, so an edit to one constant reaches each
 * variant that uses it.
 */
#include <vector>

#include "reports/current/legal_form/treasuries_report.h"
#include "reports/current/legal_form/variant_lookup.h"
#include "wizard/report_class_list.h"

namespace velmora {

// Named, not anonymous: unity batches join these files with their siblings.
namespace variantes_tresoreries {

constexpr const char* kEncadre = "(T)(K)(RG9C#BLANC#)";
// Both builders start from this caption style; kEncadre replaces it for the BNC studies, either
// outright or in the Talmo edition alone.
constexpr const char* kOmbre = "(T)(G90)(AG9)";
// Wording for the bullet lines, without a colon; the paragraph lines below repeat it with " :" at
// the end.
constexpr const char* kAvantRemboursement =
    "Avant le remboursement du crédit-vendeur et la distribution des dividendes";
constexpr const char* kApresRemboursement =
    "Après le remboursement du crédit-vendeur et la distribution des dividendes";
constexpr const char* kSouligne = "S::Gauche,Gras,souligne,taille:13";

// The lines over the company tables.
const SousTitreTresorerie kAvantVenteTexte{0, "TEXTE1", nullptr, false,
                                           "Avant le remboursement du crédit-vendeur et la "
                                           "distribution des dividendes :"};
const SousTitreTresorerie kApresVenteTexte{0, "TEXTE1", nullptr, false,
                                           "Après le remboursement du crédit-vendeur et la "
                                           "distribution des dividendes :"};
const SousTitreTresorerie kAvantVentePuce{0, "TEXTE2", kSouligne, true, kAvantRemboursement};
const SousTitreTresorerie kApresVentePuce{0, "TEXTE2", kSouligne, true, kApresRemboursement};
// SousTitre applies the underlined style and then "TEXTE6" before the text, and "TEXTE2" after it,
// so the order of the fields matters.
const SousTitreTresorerie kAvantApportTexte{
    0, kSouligne, "TEXTE6", false, "Avant la distribution des dividendes", "TEXTE2"};
// The leading 2 asks for two empty lines, which add to the spacing Chapitre leaves after the table
// before.
const SousTitreTresorerie kApresApportTexte{
    2, "TEXTE6", nullptr, false, "Après la distribution des dividendes :", "TEXTE2"};
const SousTitreTresorerie kAvantApportPuce{0, kSouligne, nullptr, true,
                                           "Avant la distribution des dividendes"};
const SousTitreTresorerie kApresApportPuce{2, kSouligne, nullptr, true,
                                           "Après la distribution des dividendes"};

// Heading groups, and body groups: black on white in one style, or grey
// alternating by row.
const AspectSociete kEnteteEncadre{"(T)(K)(R9C#BLANC#)", "(T)(K)(R9C#BLANC#)",
                                   "(T)(K)(R9C#BLANC#)"};
const AspectSociete kEnteteOmbre{"(T)(G90)(AG7)", "(T)(G90)(AG7)", "(T)(G100)(T8)"};
// Odd and even groups are equal, so the body code that alternates by row gives uniform rows. The
// contribution form below differs only in its separator.
const AspectSociete kCorpsNoir{"(L)(B0)(R9)()(RTF_NOIR)", "(L)(B0)(R9)()(RTF_NOIR)", "(T)(B0)(R9)"};
const AspectSociete kCorpsNoirApport{"(L)(B0)(R9)()(RTF_NOIR)", "(L)(B0)(R9)()(RTF_NOIR)",
                                     "(T)(G100)(R9)"};
// Rows count from 1, so the first body row takes the G94 group and the second the G90 one.
const AspectSociete kCorpsGris{"(L)(G94)(T8)()(RTF_NOIR)", "(L)(G90)(T8)()(RTF_NOIR)",
                               "(T)(G100)(T8)"};

constexpr const char* kNoteBnc =
    "Le praticien/exploitant qui exerce en BNC ou BIC subit l'imposition sur la totalité de la "
    "trésorerie même si celle-ci n'est pas utilisée.";
constexpr const char* kNoteBic =
    "Le chef d'entreprise qui exerce en BIC subit l'imposition sur la totalité de la trésorerie "
    "même si celle-ci n'est pas utilisée.";

// Leaves vente at true and decalageSociete at 2. largeursApres and largeurApres stay unset because
// SocieteApres returns from its sale branch before reading them.
VarianteTresoreries Vente(const char* classe, bool bic) {
  VarianteTresoreries v;
  v.classe = classe;
  v.titre = bic ? "Transformation BIC / SARL (vente);Evolution des trésoreries;DIVUVA"
                : "Transformation en société (vente);Evolution des trésoreries;DIVUVA";
  v.numero = 10;
  v.titreIndividuel =
      bic ? "Evolution de la trésorerie en BIC" : "Evolution de la trésorerie en BNC ou BIC";
  v.individuel = bic ? "BIC" : "BNC/BIC";
  v.noteIndividuel = bic ? kNoteBic : kNoteBnc;
  v.titreSociete =
      bic ? "Evolution de la trésorerie en SARL" : "Evolution de la trésorerie en SELARL ou SARL";
  v.societe = bic ? "SARL" : "SELARL/SARL";
  // A non-null value also enables the two sentences on the manager's pay, which Chapitre prints
  // only if the figures bear them out.
  v.ensuite = bic ? "Il s'en suit" : "Il s'ensuit";
  v.colonneIndividuel = bic ? "BIC" : "BNC/BIC";
  v.colonneSociete = bic ? "SARL" : "SELARL/SARL";
  // Both texts must end in " et le remboursement du crédit-vendeur." exactly, since
  // NoteComparaison looks for that ending to remove it when nothing is repaid.
  v.noteComparaison =
      bic ? "L'écart de trésorerie très important entre le BIC et la SARL s'explique par le fait "
            "que celle de la SARL intègre la rémunération de la gérance et le remboursement du "
            "crédit-vendeur."
          : "L'écart de trésorerie très important entre le BNC/BIC et la SELARL/SARL s'explique "
            "par le fait que celle de la société intègre la rémunération de la gérance et le "
            "remboursement du crédit-vendeur.";
  v.series = {3, 2, bic ? "BIC" : "BNC ou BIC", bic ? "SARL" : "SELARL ou SARL"};
  // The BIC study draws its tables in grey in every edition.
  v.bandeau = kOmbre;
  // avant, apres, entete and corps need a value in every variant: the tables dereference them
  // untested.
  v.avant = &kAvantVentePuce;
  v.apres = &kApresVentePuce;
  v.entete = &kEnteteOmbre;
  v.corps = &kCorpsGris;
  return v;
}

// Leaves ensuite and noteIndividuel null, so the chapter has neither the pay sentences nor a note
// under the practice table.
VarianteTresoreries Apport(const char* classe, bool bic) {
  VarianteTresoreries v;
  v.classe = classe;
  v.titre = bic ? "Transformation BIC / SARL;Evolution des trésoreries;DIVUVA"
                : "Transformation en société (apport);Evolution des trésoreries;DIVUVA";
  v.numero = 8;
  v.vente = false;
  v.decalageSociete = bic ? 1 : 2;
  v.tresorerieAvantIR = bic;
  v.efhcLargeurs = bic;
  v.titreIndividuel =
      bic ? "Evolution de la trésorerie en BIC" : "Evolution de la trésorerie en BNC ou BIC";
  v.individuel = bic ? "BIC" : "BNC ou BIC";
  v.titreSociete =
      bic ? "Evolution de la trésorerie en SARL" : "Evolution de la trésorerie en SELARL ou SARL";
  v.societe = bic ? "SARL" : "SELARL ou SARL";
  // The caption width below is the sum of these columns: 7 x 16 = 112 for BIC, and 5 x 16 + 18 +
  // 16 = 114 with the wider dividends column.
  v.largeursApres =
      bic ? "/16,16,16,16,16,16,16/c,c,c,c,c,c,c" : "/16,16,16,16,16,18,16/c,c,c,c,c,c,c";
  v.largeurApres = bic ? 112 : 114;
  v.ligneAvantComparaison = false;
  v.colonneIndividuel = bic ? "BIC" : "BNC/BIC";
  v.colonneSociete = bic ? "SARL" : "SELARL/SARL";
  v.noteComparaison =
      bic ? "L'écart de trésorerie très important entre le BIC et la SARL s'explique par le fait "
            "que celle de la SARL intègre la rémunération de la gérance."
          : "L'écart de trésorerie très important entre l'exploitation individuelle et "
            "l'exploitation en société s'explique par le fait que celle de la société intègre la "
            "rémunération de la gérance.";
  // The two leading numbers are reversed for BIC, while the labels keep the practice first and the
  // company second.
  v.series = bic ? SeriesComparaison{2, 3, "BIC", "SARL"}
                 : SeriesComparaison{3, 2, "BNC ou BIC", "SELARL ou SARL"};
  v.bandeau = kOmbre;
  v.avant = &kAvantApportPuce;
  v.apres = &kApresApportPuce;
  v.entete = &kEnteteOmbre;
  v.corps = &kCorpsGris;
  return v;
}

std::vector<VarianteTresoreries> VariantesTresoreries() {
  // The current BNC studies: framed headings, black rows that do not
  // alternate, their own lines over the company tables.
  VarianteTresoreries selV2 = Vente(classe::Timp_Sel_V2, false);
  // Set in the ordinary fields, with the Talmo ones left null, so the framed look applies in every
  // edition.
  selV2.bandeau = kEncadre;
  selV2.efhcLargeurs = true;
  selV2.avant = &kAvantVenteTexte;
  selV2.apres = &kApresVenteTexte;
  selV2.entete = &kEnteteEncadre;
  selV2.corps = &kCorpsNoir;

  VarianteTresoreries sel2V2 = Apport(classe::Timp_Sel2_V2, false);
  sel2V2.bandeau = kEncadre;
  sel2V2.avant = &kAvantApportTexte;
  sel2V2.apres = &kApresApportTexte;
  sel2V2.entete = &kEnteteEncadre;
  sel2V2.corps = &kCorpsNoirApport;

  // The older BNC studies: grey, framed in the Talmo edition alone.
  VarianteTresoreries sel = Vente(classe::Timp_Sel, false);
  // Limits the "TBGC" and "EFHC" rows to the Talmo edition; the default is to print them in all.
  sel.bandes = SelonEdition::TalmoSeulement;
  sel.efhcLargeurs = true;
  // SelonTalmo settles each field by itself, so the five Talmo fields go together: one left null
  // would bring a grey part into the framed design.
  sel.bandeauTalmo = kEncadre;
  sel.avantTalmo = &kAvantVenteTexte;
  sel.apresTalmo = &kApresVenteTexte;
  sel.enteteTalmo = &kEnteteEncadre;
  sel.corpsTalmo = &kCorpsNoir;

  VarianteTresoreries sel2 = Apport(classe::Timp_Sel2, false);
  sel2.bandes = SelonEdition::TalmoSeulement;
  sel2.bandeauTalmo = kEncadre;
  sel2.avantTalmo = &kAvantApportTexte;
  sel2.apresTalmo = &kApresApportTexte;
  sel2.enteteTalmo = &kEnteteEncadre;
  sel2.corpsTalmo = &kCorpsNoirApport;
  // The band under the headings is 112 wide although the caption band is 114; sel2V2 leaves this
  // at 0 and gets 114 for both.
  sel2.largeurFinEnteteApres = 112;

  // The two older BIC studies differ from their V2 counterparts only in the edition rule for the
  // band rows.
  VarianteTresoreries bicV = Vente(classe::Timp_BicV, true);
  bicV.bandes = SelonEdition::TalmoSeulement;
  VarianteTresoreries bic = Apport(classe::Timp_Bic, true);
  bic.bandes = SelonEdition::TalmoSeulement;
  return {selV2, sel2V2, Apport(classe::Timp_Bic_V2, true), Vente(classe::Timp_BicV_V2, true), sel, sel2,
          bic,   bicV};
}

}  // namespace variantes_tresoreries

const VarianteTresoreries* VarianteTresoreriesDeClasse(const std::string& classe) {
  // Built on the first call and kept for the life of the program, so a pointer to one of its
  // elements stays valid after the return.
  static const std::vector<VarianteTresoreries> variantes =
      variantes_tresoreries::VariantesTresoreries();
  return VarianteDeClasse(variantes, classe);
}

}  // namespace velmora
