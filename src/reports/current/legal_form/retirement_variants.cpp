#include <vector>

#include "foundation/print_jobs/rows/legal_form_rows.h"
#include "reports/current/legal_form/retirement_report.h"
#include "reports/current/legal_form/variant_lookup.h"
#include "wizard/report_class_list.h"

namespace velmora {

namespace {

constexpr const char* kRetraiteCadre5 =
    "(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),"
    "(T)(K)(R9C#BLANC#)";
constexpr const char* kRetraiteCadre3 = "(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#)";
constexpr const char* kRetraiteOmbreImpaire =
    "(L)(G94)(A7),(L)(G100)(A7),(L)(G94)(A7),(L)(G94)(A7),(L)(G94)(A7)";
constexpr const char* kRetraiteOmbrePaire =
    "(L)(G90)(A7),(L)(G100)(A7),(L)(G90)(A7),(L)(G90)(A7),(L)(G90)(A7)";
constexpr const char* kRetraiteOmbreGroupes =
    "(T)(G90)(AG8),(T)(G100)(AG8),(T)(G70)(AG8),(T)(G100)(AG8),(T)(G70)(AG8)";
constexpr const char* kRetraiteGras5 = "(L)(B)(R9),(L)(B)(R9),(L)(B)(R9),(L)(B)(R9),(L)(B)(R9)";

// Shaded cells, the rows alternating.
const AspectRetraite kRetraiteOmbre = {
    "(T)(G90)(AG7),(T)(G100)(A7),(T)(G90)(AG7),(T)(G90)(AG7),(T)(G90)(AG7)",
    kRetraiteOmbreImpaire,
    kRetraiteOmbrePaire,
    "LB",
    kRetraiteOmbreImpaire,
    kRetraiteOmbrePaire,
    kRetraiteOmbreGroupes,
    kRetraiteOmbreGroupes,
    "(T)(G90)(AG8)",
    "(T)(G100)(AG8)",
    "(L)(G94)(T8)",
    "(L)(G90)(T8)",
    "(L)(G100)(AG8)",
    "(T)(G90)(AG8),(T)(G90)(AG8),(T)(G90)(AG8)",
    "(L)(G90)(T8),(L)(G90)(T8),(L)(G90)(T8)",
    "(L)(G94)(T8),(L)(G94)(T8),(L)(G94)(T8)",
};

// Framed cells, the rows all alike: the sale study's.
const AspectRetraite kRetraiteEncadreVente = {
    kRetraiteCadre5,
    "(L)(B0)(R9), (L)(B0)(R9), (L)(B0)(R9), (L)(B0)(R9),(L)(B0)(R9)",
    "(L)(B0)(R9), (L)(B0)(R9), (L)(B0)(R9), (L)(B0)(R9),(L)(B0)(R9)",
    "LB",
    "(L)(B0)(R9), (L)(B0)(R9), (L)(B0)(R9), (L)(B0)(R9), (L)(B0)(R9)",
    "(L)(B0)(R9), (L)(B0)(R9), (L)(B0)(R9), (L)(B0)(R9), (L)(B0)(R9)",
    kRetraiteCadre5,
    kRetraiteCadre5,
    "(T)(K)(R9C#BLANC#)",
    "(T)(K)(R9C#BLANC#)",
    "(L)(B0)(R9)",
    "(L)(B0)(R9)",
    "(T)(K)(R9C#BLANC#)",
    kRetraiteCadre3,
    "(L)(B0)(R9), (L)(B0)(R9), (L)(B0)(R9)",
    "(L)(B0)(R9), (L)(B0)(R9), (L)(B0)(R9)",
};

// Framed cells in bold, the rows all alike: the contribution study's. The
// older layout's draws the scheme names as the other cells.
AspectRetraite AspectEncadreApport(bool nomsRegimesAGauche) {
  AspectRetraite a;
  a.entetePensions = kRetraiteCadre5;
  a.impairePensions = nomsRegimesAGauche ? "(L)(B)(RG9),(L)(B)(R9),(L)(B)(R9),(L)(B)(R9),(L)(B)(R9)"
                                         : kRetraiteGras5;
  a.pairePensions = a.impairePensions;
  a.regimeDetail = nomsRegimesAGauche ? "(L)(B)(RG9)" : "LB";
  a.detail = kRetraiteGras5;
  a.detailMinoration = kRetraiteGras5;
  a.groupesCotisations =
      "(T)(K)(RG9C#BLANC#),(T)(K)(RG9C#BLANC#),(T)(K)(RG9C#BLANC#),(T)(K)(RG9C#BLANC#),"
      "(T)(K)(RG9C#BLANC#)";
  a.groupesCotisationsSuite = kRetraiteCadre5;
  a.enteteCotisations = "(T)(K)(R9C#BLANC#)";
  a.enteteSeparateurCotisations = "(T)(K)(R9C#BLANC#)";
  a.impaireCotisations = "(L)(B)(R9)";
  a.paireCotisations = "(L)(B)(R9)";
  a.separateurCotisations = "(L)(B)(R9)";
  a.enteteEpargne = kRetraiteCadre3;
  a.periodiqueEpargne = "(L)(B)(R9),(L)(B)(R9),(L)(B)(R9)";
  a.uniqueEpargne = a.periodiqueEpargne;
  return a;
}
const AspectRetraite kRetraiteEncadreApport = AspectEncadreApport(true);
const AspectRetraite kRetraiteEncadreApportAncien = AspectEncadreApport(false);

VarianteRetraiteTransformation RetraiteVenteBnc(const char* classe) {
  VarianteRetraiteTransformation v;
  v.classe = classe;
  v.titre = "Transformation en société (vente);Retraite;DIVUVA";
  v.codePensions = kLigneSel14A;
  v.codeCotisations = kLigneSel14B;
  v.codeTotaux = kLigneSel14C;
  v.codeEpargne = kLigneSel14D;
  v.noteBaisse =
      "L'exploitation en société peut avoir pour conséquence une diminution de la pension de "
      "retraite lorsque la rémunération de la gérance est inférieure au bénéfice en exploitation "
      "individuelle.";
  v.reinvestissement =
      "Dans le cas où le vendeur a réinvesti tout ou partie du solde de cession dans un contrat "
      "d'assurance-vie ou de capitalisation, le manque à gagner (écart si négatif) est prélevé "
      "systématiquement sur ce contrat, afin de compenser la perte, et donc de disposer d'un "
      "revenu, en principe, au moins identique à celui qu'il aurait eu en individuel.";
  v.combler =
      "Le praticien/exploitant peut combler cette perte de revenu à la retraite par des "
      "versements périodiques ou un versement unique.";
  return v;
}

VarianteRetraiteTransformation RetraiteApportBnc(const char* classe) {
  VarianteRetraiteTransformation v;
  v.classe = classe;
  v.titre = "Transformation en société (apport);Retraite;DIVUVA";
  v.codePensions = kLigneSel11A;
  v.codeCotisations = kLigneSel11B;
  v.codeTotaux = kLigneSel11C;
  v.codeEpargne = kLigneSel11D;
  v.largeurPensions = "99";
  v.colonnesPensions = "/26,1,24,24,24/c,c,c,c,c";
  v.noteBaisse =
      "L'exploitation en société peut avoir pour conséquence une diminution de la pension de "
      "retraite lorsque la rémunération de la gérance de la société est inférieur au bénéfice "
      "lors de l'exploitation individuelle.";
  v.cumuls[0] = "Cumul des cotisations BNC ou BIC";
  v.cumuls[1] = "Cumul des cotisations SELARL ou SARL";
  v.largeurEpargne = "108";
  v.colonnesEpargne = "/48,30,30/g,c,c";
  v.combler =
      "L'exploitant peut combler cette perte de revenu à la retraite par des versements "
      "périodiques ou un versement unique.";
  return v;
}

// The trading business's studies name the two sides BIC and SARL.
VarianteRetraiteTransformation RetraiteBic(const char* classe) {
  VarianteRetraiteTransformation v;
  v.classe = classe;
  v.aspect = &kRetraiteOmbre;
  v.aspectTalmo = &kRetraiteOmbre;
  v.entetesPensions[0] = "BIC";
  v.entetesPensions[1] = "SARL";
  v.entetesDetail[0] = "BIC";
  v.entetesDetail[1] = "SARL";
  return v;
}

// The contribution study prints the pensions alone.
VarianteRetraiteTransformation RetraiteApportBic(const char* classe) {
  VarianteRetraiteTransformation v = RetraiteBic(classe);
  v.titre = "Transformation BIC / SARL;Retraite;DIVUVA";
  v.codePensions = kLigneSel11A;
  v.codeNotes = kLigneSel11E;
  v.titrePensions = "Retraite à percevoir";
  v.largeurDetail = "97";
  v.bandeFinDetail = false;
  v.noteBaisse =
      "L'exploitation en SARL peut avoir pour conséquence une diminution de la pension de "
      "retraite lorsque la rémunération de la gérance de la SARL est inférieur au BIC.";
  v.voirPageSuivante = false;
  return v;
}

VarianteRetraiteTransformation RetraiteVenteBic(const char* classe) {
  VarianteRetraiteTransformation v = RetraiteBic(classe);
  v.titre = "Transformation BIC / SARL (vente);Retraite;DIVUVA";
  v.codePensions = kLigneSel14A;
  v.codeNotes = kLigneSel14E;
  v.codeCotisations = kLigneSel14B;
  v.codeTotaux = kLigneSel14C;
  v.codeEpargne = kLigneSel14D;
  v.noteBaisse =
      "L'exploitation en SARL peut avoir pour conséquence une diminution de la pension de "
      "retraite lorsque la rémunération de la gérance de la SARL est inférieure au BIC.";
  v.reinvestissement =
      "Dans le cas où le gérant a réinvesti tout ou partie du solde de cession dans un contrat "
      "d'assurance-vie ou de capitalisation, le manque à gagner (écart si négatif) est prélevé "
      "systématiquement sur ce contrat, afin de compenser la perte, et donc de disposer d'un "
      "revenu, en principe, au moins identique à celui qu'il aurait eu en BIC.";
  v.entetesCotisations[0] = "BIC";
  v.entetesCotisations[1] = "SARL";
  v.colonnesCumuls = "/43,70/g,g";
  v.cumuls[0] = "Cumul des cotisations BIC ";
  v.cumuls[1] = "Cumul des cotisations SARL";
  v.combler =
      "Le dirigeant peut combler cette perte de revenu à la retraite par des versements "
      "périodiques ou un versement unique.";
  return v;
}

// The older twins draw the "TBGC" and "EFHC" rows in the Talmo edition only.
VarianteRetraiteTransformation RetraiteAncienne(VarianteRetraiteTransformation v) {
  v.bandes = SelonEdition::TalmoSeulement;
  return v;
}

std::vector<VarianteRetraiteTransformation> VariantesRetraite() {
  VarianteRetraiteTransformation selV2 = RetraiteVenteBnc(classe::Timp_Sel_V2);
  selV2.aspect = &kRetraiteEncadreVente;
  selV2.aspectTalmo = &kRetraiteEncadreVente;
  selV2.lignesOuverture = 0;
  selV2.lignesOuvertureTalmo = 0;
  selV2.largeurPensions = "100";
  selV2.colonnesPensions = "/27,1,24,24,24/c,c,d,d,d";
  selV2.montantsDetail = DetailRetraite::EntierArrondi;

  VarianteRetraiteTransformation sel = RetraiteAncienne(RetraiteVenteBnc(classe::Timp_Sel));
  sel.aspect = &kRetraiteOmbre;
  sel.aspectTalmo = &kRetraiteEncadreVente;
  sel.lignesOuvertureTalmo = 0;

  VarianteRetraiteTransformation sel2V2 = RetraiteApportBnc(classe::Timp_Sel2_V2);
  sel2V2.aspect = &kRetraiteEncadreApport;
  sel2V2.aspectTalmo = &kRetraiteEncadreApport;
  sel2V2.colonnesCumuls = "/52,70/g,g";

  VarianteRetraiteTransformation sel2 = RetraiteAncienne(RetraiteApportBnc(classe::Timp_Sel2));
  sel2.aspect = &kRetraiteOmbre;
  sel2.aspectTalmo = &kRetraiteEncadreApportAncien;
  sel2.colonnesCumuls = "/43,70/g,g";

  return {selV2,
          sel2V2,
          RetraiteApportBic(classe::Timp_Bic_V2),
          RetraiteVenteBic(classe::Timp_BicV_V2),
          sel,
          sel2,
          RetraiteAncienne(RetraiteApportBic(classe::Timp_Bic)),
          RetraiteAncienne(RetraiteVenteBic(classe::Timp_BicV))};
}

}  // namespace

const VarianteRetraiteTransformation* VarianteRetraiteTransformationDeClasse(
    const std::string& classe) {
  static const std::vector<VarianteRetraiteTransformation> variantes = VariantesRetraite();
  return VarianteDeClasse(variantes, classe);
}

}  // namespace velmora
