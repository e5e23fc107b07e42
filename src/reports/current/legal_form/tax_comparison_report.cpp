#include "reports/current/legal_form/tax_comparison_report.h"

#include <climits>
#include <cstdint>
#include <vector>

#include "foundation/settings/edition.h"
#include "foundation/text/conversions.h"
#include "reports/common/legal_form_rows.h"
#include "reports/current/legal_form/legal_form_amounts.h"
#include "reports/current/legal_form/variant_lookup.h"

namespace velmora {

namespace {

// Below this position (mm) a contribution study's table starts a new page.
constexpr float kHauteurAvantComparaison = 150;
constexpr int kLargeurImpotCompare = 6;

// A tax of the rows, nil printed "0".
std::string ImpotCompare(const std::string& cellule) {
  return MontantTexteAligne(cellule, true, kLargeurImpotCompare, 1);
}
std::string TotalCompare(int32_t total) {
  return MontantEntierAligne(total, true, kLargeurImpotCompare, 1);
}

// Printed and added up alike: the cell without its blanks, 0 when it is not
// a whole number.
int32_t EntierCompare(const std::string& cellule) {
  return ConvertitEnEntier(SupprimeEspaces(cellule));
}

void TableauComparaison(LayoutReport& r, Tsimpression& s, const VarianteComparaisonFiscalite& v,
                        const std::vector<LigneTransformation>& annees) {
  const AspectComparaisonFiscalite& a = CodeEdition == "TALMO" ? *v.aspectTalmo : *v.aspect;
  s.AppliqueStyle("TITRE GRAPHE");
  r.EcritTexte(v.intitule);
  for (int i = 0; i < v.lignesApresIntitule; ++i) r.NouvelleLigne();
  s.NouveauTableau();
  s.FixePlacement(3);
  const std::string w = v.largeurs;
  const bool bandes = SelonEditionCourante(v.bandes);
  AjouteRangee(s, std::string("THG") + v.cadre, {" "});
  AjouteRangee(s, a.annees, {"Année", "", v.individuel, "", v.societe, "", "Ecart"});
  AjouteRangee(s, a.colonnes + w,
               {"", "", v.impotIndividuel ? "I.R." : "", "", "I.R.", "IS", "Cumul"});
  AjouteRangee(s, std::string("TMG") + v.cadre, {" "});
  BandesEntete(s, bandes);
  // The totals are the chapter's own: the gap's total is that of the two
  // columns, not the sum of the producer's yearly gaps.
  int32_t individuel = 0;
  int32_t societe = 0;
  int rang = 0;
  for (const LigneTransformation& l : annees) {
    AjouteRangee(
        s, (++rang % 2 == 1 ? a.impaire : a.paire) + w,
        {l.Cellule(1), "", ImpotCompare(l.Cellule(2)), "", ImpotCompare(l.Cellule(3)),
         ImpotCompare(l.Cellule(4)), ImpotCompare(l.Cellule(5)), "", ImpotCompare(l.Cellule(6))});
    individuel = AjouteEntier32(individuel, EntierCompare(l.Cellule(2)));
    societe = AjouteEntier32(societe, EntierCompare(l.Cellule(5)));
  }
  BandesFin(s, w, bandes);
  AjouteRangee(s, "FMG" + w,
               {" ", "", TotalCompare(individuel), "", "", "", TotalCompare(societe), "",
                TotalCompare(RetireEntier32(societe, individuel))});
  AjouteRangee(s, "FBG" + w, {});
}

}  // namespace

void ImprimeComparaisonFiscalite(LayoutReport& r, const VarianteComparaisonFiscalite& v) {
  Tsimpression s(&r);
  r.OuvreChapitre(s, OuvertureChapitreVente(v.titre, "Comparaison de la fiscalité", v.numero,
                                            "TEXTE1", v.lignesAvant));
  // Before the rows are sought: a study without them may still turn the page.
  if (v.sautAvantTableau) r.SautAvecTitreSiBesoin(s, kHauteurAvantComparaison);
  // Every row of the code, however many: the study's years play no part.
  const std::vector<LigneTransformation> annees =
      LignesTransformation(r.CleInterfa, v.code, 0, INT_MAX);
  if (!annees.empty()) TableauComparaison(r, s, v, annees);
  r.NouvellePageRequise = true;
}

void ImprimeComparaisonFiscaliteDeClasse(LayoutReport& r, const char* classe) {
  const VarianteComparaisonFiscalite* v = VarianteComparaisonFiscaliteDeClasse(classe);
  if (VarianteTrouvee(v, "tax comparison chapter", classe)) ImprimeComparaisonFiscalite(r, *v);
}

}  // namespace velmora
