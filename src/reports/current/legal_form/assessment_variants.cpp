#include <vector>

#include "reports/current/legal_form/assessment_report.h"
#include "reports/current/legal_form/variant_lookup.h"
#include "wizard/report_class_list.h"

namespace velmora {

namespace {

constexpr const char* kBilanImpotsCessation =
    "Impôts payés sur les bénéfices non encore imposés et les créances acquises au moment";
constexpr const char* kBilanRenvoi =
    "(*) Sous conditions de l'article 202 quater du CGI, l'impôt peut être neutralisé ou "
    "bénéficier de l'étalement prévu à l'article 1663 bis du CGI.";
// The older sale study sets its note off by 29 blanks.
constexpr const char* kBilanRenvoiDecale =
    "                             (*) Sous conditions de l'article 202 quater du CGI, l'impôt "
    "peut être neutralisé ou bénéficier de l'étalement prévu à l'article 1663 bis du CGI.";
constexpr const char* kBilanCommerce =
    "Liquidités investies lors de la cession du fonds de commerce";

const char* TitreBilan(bool bnc, bool vente) {
  if (bnc)
    return vente ? "Transformation en société (vente);Bilan de l'étude;DIVUVA"
                 : "Transformation en société (apport);Bilan de l'étude;DIVUVA";
  return vente ? "Transformation BIC / SARL (vente);Bilan de l'étude;DIVUVA"
               : "Transformation BIC / SARL;Bilan de l'étude;DIVUVA";
}

// A BNC practice or a BIC business, sold or contributed.
VarianteBilan BilanEtude(const char* classe, bool bnc, bool vente) {
  VarianteBilan v;
  v.classe = classe;
  v.titre = TitreBilan(bnc, vente);
  v.numero = vente ? 13 : 11;
  v.apport = !vente;
  // The BIC sale study's first table is a millimetre wider.
  const bool large = !bnc && vente;
  v.largeurs = large ? "/101,45/g,c" : "/100,45/g,c";
  v.cadre = large ? "/146/c" : "/145/c";
  v.individuel = !bnc ? "- BIC -" : vente ? "- BNC/BIC -" : "BNC ou BIC";
  v.societe = !bnc ? "- SARL -" : vente ? "- SELARL/SARL -" : "SELARL ou SARL";
  v.impots[0] = kBilanImpotsCessation;
  v.renvoi = bnc ? kBilanRenvoi : nullptr;
  if (vente) {
    v.impots[1] =
        bnc ? "de la cessation d'activité en BNC/BIC(*)." : "de la cessation d'activité en BIC.";
    v.finAvecLargeurs = bnc;
    v.liquidites = bnc ? "Liquidités investies lors de la cession du fonds" : kBilanCommerce;
    v.liquiditesSansRetraits =
        bnc ? "Liquidités investies lors de la cession du fonds libéral" : kBilanCommerce;
    v.largeursComparaison = "/85,30,30/g,c,c";
  } else if (bnc) {
    v.impots[1] = "de la cessation d'activité en BNC ou BIC.(*)";
    v.exoneration[0] =
        "Lorsque les parts de la société sont cédées au moment du départ en retraite, la plus-";
    v.exoneration[1] =
        "value en report d'imposition est totalement exonérée, sous réserve des conditions "
        "prévues ";
    v.exoneration[2] =
        "à l'article 151 septies A-IV bis du CGI, les prélèvements sociaux restent dus.";
  } else {
    v.impots[0] = "Impôts payés sur les bénéfices non encore imposés et les créances acquises ";
    v.impots[1] = "au moment de la cessation d'activité en BIC.";
    v.exoneration[0] =
        "Lorsque les droits de la société sont cédés concomitamment au départ en retraite, la "
        "plus-";
    v.exoneration[1] =
        "value en report d'imposition est totalement exonérée, sous réserve des conditions ";
    v.exoneration[2] =
        "prévues à l'article 151 septies A-IV bis du CGI, les prélèvements sociaux restent "
        "dus.";
  }
  return v;
}

// The older classes: the band rows in the Talmo edition only.
VarianteBilan BilanAncien(VarianteBilan v) {
  v.bandes = SelonEdition::TalmoSeulement;
  return v;
}

std::vector<VarianteBilan> VariantesBilan() {
  // The current BNC sale study aligns its amounts on the right.
  VarianteBilan selV2 = BilanEtude(classe::Timp_Sel_V2, true, true);
  selV2.largeurs = "/100,45/g,d";
  selV2.largeursComparaison = "/85,30,30/g,c,d";
  // The current BNC contribution study's table is wider.
  VarianteBilan sel2V2 = BilanEtude(classe::Timp_Sel2_V2, true, false);
  sel2V2.largeurs = "/120,45/g,c";
  sel2V2.cadre = "/165/c";
  VarianteBilan sel = BilanAncien(BilanEtude(classe::Timp_Sel, true, true));
  sel.renvoi = kBilanRenvoiDecale;
  return {selV2,
          sel2V2,
          BilanEtude(classe::Timp_Bic_V2, false, false),
          BilanEtude(classe::Timp_BicV_V2, false, true),
          sel,
          BilanAncien(BilanEtude(classe::Timp_Sel2, true, false)),
          BilanAncien(BilanEtude(classe::Timp_Bic, false, false)),
          BilanAncien(BilanEtude(classe::Timp_BicV, false, true))};
}

}  // namespace

const VarianteBilan* VarianteBilanDeClasse(const std::string& classe) {
  static const std::vector<VarianteBilan> variantes = VariantesBilan();
  return VarianteDeClasse(variantes, classe);
}

}  // namespace velmora
