/*
 * Builds the table of settings that drives the budgets chapter and finds the row of a given study
 * class in it. Vente and Apport fill a base for the sale and the contribution studies, a flag
 * picking the BIC or the BNC wording and widths; VariantesBudgets then copies a base for each
 * class and overrides the differences. A field that neither step sets keeps its default from
 * VarianteBudgets, so a new default reaches those rows too. The table is built once, at the first
 * lookup, and its rows point to texts and banners that outlive it.
 */
#include <string>
#include <vector>

#include "reports/current/legal_form/budgets_report.h"
#include "reports/current/legal_form/variant_lookup.h"
#include "wizard/report_class_list.h"

namespace velmora {

// Named, not anonymous: unity batches join these files with their siblings.
namespace variantes_budgets {

constexpr const char* kEncadre = "(T)(K)(RG9C#BLANC#)";
constexpr const char* kOmbre = "(T)(G90)(AG9)";
// After a table: the break, then three lines either way; or the break
// followed by two lines, else three; or the break, else six lines.
constexpr EspaceBudgets kTroisLignes{150, 3, 3};
constexpr EspaceBudgets kSautOuLigne{150, 3, 2};
constexpr EspaceBudgets kSautOuSix{150, 6, 0};
constexpr EspaceBudgets kSaut200{200, 0, 0};
// Same line counts as kSautOuLigne with a later threshold: at 180 mm this one adds three lines,
// where the other breaks the page and adds two.
constexpr EspaceBudgets kSautOuLigne200{200, 3, 2};

// The outer rows take `largeur` and the title row its own width, or the same one when
// `largeurTitre` is 0. Bandeau(93, kOmbre, 91) gives "THG/93/c", "(T)(G90)(AG9)/91/c" and
// "TMG/93/c".
BandeauBudgets Bandeau(int largeur, const char* style, int largeurTitre = 0) {
  const std::string w = "/" + std::to_string(largeur) + "/c";
  const std::string wt = "/" + std::to_string(largeurTitre ? largeurTitre : largeur) + "/c";
  return {"THG" + w, style + wt, "TMG" + w};
}

VarianteBudgets Vente(const char* classe, bool bic) {
  VarianteBudgets v;
  v.classe = classe;
  v.titre = bic ? "Transformation BIC / SARL (vente);Budgets disponibles respectifs;DIVUVA"
                : "Transformation en société (vente);Budgets disponibles respectifs;DIVUVA";
  v.numero = 11;
  v.bandeau = kOmbre;
  v.individuel = bic ? "BIC" : "BNC/BIC";
  v.apresIndividuel = kTroisLignes;
  v.largeursSociete = bic ? "/15,19,19,19,19,19/c,c,c,c,c,c" : "/15,21,19,19,19,19/c,c,c,c,c,c";
  v.bandeauSociete = Bandeau(110, kOmbre);
  v.societe = bic ? "SARL" : "SELARL/SARL";
  v.apresSociete = kSautOuSix;
  v.titreComparaison = bic ? "Comparaison des budgets disponibles en BIC / SARL"
                           : "Comparaison des budgets disponibles";
  v.largeursComparaison = bic ? "/22,22,22,22,22/c,c,c,c,c" : "/22,23,23,23,23/c,c,c,c,c";
  // Follows the sum of the column widths set just above: 5 x 22 = 110 for BIC, 22 + 4 x 23 = 114
  // otherwise.
  v.largeurComparaison = bic ? 110 : 114;
  v.colonneIndividuel = bic ? "BIC" : "BNC/BIC";
  v.colonneSociete = bic ? "SARL" : "SELARL/SARL";
  v.lignesAvantGraphe1 = 3;
  v.avantGraphe1 = kSaut200;
  v.lignesAvantGraphe2 = 3;
  v.avantGraphe2 = kSaut200;
  v.lignesApresLegende2 = 3;
  v.series = {3, 2, bic ? "BIC" : "BNC ou BIC", bic ? "SARL" : "SELARL ou SARL"};
  v.graphe3 = true;
  v.enSociete = "en société";
  v.enIndividuel = "en individuel";
  return v;
}

VarianteBudgets Apport(const char* classe, bool bic) {
  VarianteBudgets v;
  v.classe = classe;
  v.titre = bic ? "Transformation BIC / SARL;Budgets disponibles respectifs;DIVUVA"
                : "Transformation en société (apport);Budgets disponibles respectifs;DIVUVA";
  v.numero = 9;
  v.vente = false;
  v.individuelLigne1 = true;
  v.bandeau = kOmbre;
  v.individuel = bic ? "BIC" : "BNC ou BIC";
  v.totalIndividuel = TotalIndividuel::EntierAligne;
  v.apresIndividuel = kSautOuLigne;
  // One column fewer than in the sale studies. The widths add up to 91 for BIC and to 93
  // otherwise, the figures passed to Bandeau below.
  v.largeursSociete = bic ? "/15,19,19,19,19/c,c,c,c,c" : "/15,21,19,19,19/c,c,c,c,c";
  v.bandeauSociete = bic ? Bandeau(91, kOmbre) : Bandeau(93, kOmbre, 91);
  v.societe = bic ? "SARL" : "SELARL ou SARL";
  v.corps = CorpsSocieteBudgets::GrisApresN;
  v.corpsTalmo = CorpsSocieteBudgets::GrisApresN;
  v.apresSociete = kSautOuLigne;
  v.titreComparaison = bic ? "Comparaison des budgets disponibles en BIC / SARL"
                           : "Comparaison des budgets disponibles";
  v.paragrapheComparaison = false;
  v.largeursComparaison = "/22,22,22,22,22/c,c,c,c,c";
  v.colonneIndividuel = bic ? "BIC" : "BNC/BIC";
  v.colonneSociete = bic ? "SARL" : "SELARL/SARL";
  v.ecart = bic ? "(SARL - BIC)" : " ";
  v.montantsAlignes = false;
  v.totaux = TotauxComparaison::Ligne7E;
  v.avantGraphe1 = kSautOuLigne;
  v.avantGraphe2 = kSautOuLigne200;
  v.series = bic ? SeriesComparaison{2, 3, "BIC", "SARL"}
                 : SeriesComparaison{3, 2, "BNC ou BIC", "SELARL ou SARL"};
  v.graphe2AnneeComplete = bic;
  return v;
}

// Each row is its own copy of a base, so an override stays within one class, while an edit in
// Vente or in Apport reaches four classes.
std::vector<VarianteBudgets> VariantesBudgets() {
  // The current BNC sale: framed captions, the practice's columns and the
  // comparison added up by the report, a new page before the charts.
  VarianteBudgets selV2 = Vente(classe::Timp_Sel_V2, false);
  selV2.bandeau = kEncadre;
  selV2.sommesIndividuelles = true;
  selV2.bandeauSociete = Bandeau(112, kEncadre);
  selV2.colonneImpot = 5;
  // The widths stay those of the base and still add up to 114; only the alignment of the last four
  // columns changes, from c to d.
  selV2.largeursComparaison = "/22,23,23,23,23/c,d,d,d,d";
  selV2.sousBandeau = false;
  selV2.sousBandeauTalmo = false;
  selV2.totaux = TotauxComparaison::Sommes;
  selV2.sautAvantGraphes = true;
  selV2.lignesAvantGraphe1 = 1;
  selV2.lignesAvantGraphe2 = 0;
  selV2.sautAvantGraphe3 = true;

  VarianteBudgets bicV2 = Vente(classe::Timp_BicV_V2, true);
  bicV2.ecart = "(SARL - BIC)";
  bicV2.colonneCumul = 5;
  // Moves the first rank that counts for the cumulated gap: with N = 10 it is 11 here, against 10
  // in Timp_BicV, which keeps the default of 0.
  bicV2.decalageCumul = 1;
  bicV2.enSociete = "en SARL";
  bicV2.enIndividuel = "en BIC";

  VarianteBudgets sel2V2 = Apport(classe::Timp_Sel2_V2, false);
  sel2V2.bandeau = kEncadre;
  sel2V2.bandeauSociete = Bandeau(93, kEncadre);
  sel2V2.corps = CorpsSocieteBudgets::Uniforme;
  sel2V2.colonneImpot = 4;

  VarianteBudgets bic2 = Apport(classe::Timp_Bic_V2, true);
  bic2.graphe2MoinsUnPoint = true;

  // The older twins: grey, framed in the Talmo edition alone.
  static const BandeauBudgets kSocieteSelTalmo = Bandeau(112, kEncadre);
  // Both banners are static because the rows keep their addresses in bandeauSocieteTalmo: plain
  // locals would be gone once the table is returned.
  static const BandeauBudgets kSocieteSel2Talmo = Bandeau(93, kEncadre);
  VarianteBudgets sel = Vente(classe::Timp_Sel, false);
  sel.bandes = SelonEdition::TalmoSeulement;
  sel.bandeauTalmo = kEncadre;
  sel.bandeauSocieteTalmo = &kSocieteSelTalmo;
  sel.colonneImpot = 5;
  sel.sousBandeauTalmo = false;
  sel.colonneCumul = 4;
  sel.unPointAuMoins = true;
  sel.sautGraphesTalmo = true;
  sel.sautGraphe3Talmo = true;
  sel.lignesConclusionAutres = 9;

  VarianteBudgets bicV = Vente(classe::Timp_BicV, true);
  bicV.bandes = SelonEdition::TalmoSeulement;
  bicV.ecart = "(SEL - BIC)";
  bicV.colonneCumul = 5;
  bicV.enSociete = "en SEL";
  bicV.enIndividuel = "en BIC";

  VarianteBudgets sel2 = Apport(classe::Timp_Sel2, false);
  sel2.bandes = SelonEdition::TalmoSeulement;
  sel2.bandeauTalmo = kEncadre;
  sel2.bandeauSocieteTalmo = &kSocieteSel2Talmo;
  // Changes the Talmo edition only; `corps` keeps the GrisApresN that Apport gave it.
  sel2.corpsTalmo = CorpsSocieteBudgets::Uniforme;

  VarianteBudgets bic = Apport(classe::Timp_Bic, true);
  bic.bandes = SelonEdition::TalmoSeulement;
  return {selV2, sel2V2, bic2, bicV2, sel, sel2, bic, bicV};
}

}  // namespace variantes_budgets

// The result points into the static table, which is not changed after it is built, so callers may
// keep the pointer but must not free it.
const VarianteBudgets* VarianteBudgetsDeClasse(const std::string& classe) {
  static const std::vector<VarianteBudgets> variantes = variantes_budgets::VariantesBudgets();
  return VarianteDeClasse(variantes, classe);
}

}  // namespace velmora
