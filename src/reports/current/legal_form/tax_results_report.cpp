#include "reports/current/legal_form/tax_results_report.h"

#include <algorithm>

#include "foundation/print_jobs/rows/legal_form_rows.h"
#include "foundation/settings/edition.h"
#include "reports/common/legal_form_rows.h"
#include "reports/current/legal_form/variant_lookup.h"

namespace velmora {

namespace {

constexpr const char* kSignet = "Comparatif des résultats fiscaux";
// A chart that would start below this position (mm) goes to the next page.
constexpr float kHauteurAvantGraphe = 200;
// The two sentences and their lines: under a long table they go to the
// next page rather than into the footer.
constexpr float kHauteurPhrases = 26;

void Tableau(LayoutReport& r, Tsimpression& s, const VarianteResultats& v, int annees) {
  const std::string& cle = r.CleInterfa;
  const AspectResultats& a = v.aspectTalmo && CodeEdition == "TALMO" ? *v.aspectTalmo : *v.aspect;
  s.AppliqueStyle("TITRE GRAPHE");
  for (int i = 0; i < v.lignesAvantEntete; ++i) r.NouvelleLigne();
  r.EcritTexte("Résultats fiscaux");
  r.Rtf->NouveauParagraphe();
  r.NouvelleLigne();
  s.NouveauTableau();
  s.FixePlacement(3);
  AjouteRangee(s, a.haut, {" "});
  AjouteRangee(s, a.titre, {"RESULTATS FISCAUX"});
  AjouteRangee(s, a.bas, {" "});
  AjouteRangee(s, a.groupes, {"", "", v.individuel, "", v.societe, "", v.ecarts});
  AjouteRangee(s, a.sousGroupes, {" "});
  AjouteRangee(s, a.entete,
               {"Année", "Chiffre", "", "Cumul des", "Résultat", "", "Charges", "Résultat", "",
                "Charges", "Résultat"});
  AjouteRangee(s, a.entete,
               {"", "d'affaires", "", "charges", "fiscal", "", "déductibles", "fiscal", "",
                "déductibles", "fiscal"});
  AjouteRangee(s, a.entete,
               {" ", "", "", "payées", "", "", "fiscalement", "", "",
                v.fiscalementEcarts ? "fiscalement" : ""});
  AjouteRangee(s, a.separation, {" "});
  BandesEntete(s, a.bandes);
  const int borne = v.jusqueNPlusUn ? annees + 1 : annees;
  int rang = 0;
  for (const LigneTransformation& l : LignesTransformation(cle, kLigneSel5, 1, borne))
    AjouteRangee(s, ++rang % 2 == 1 ? a.impaire : a.paire,
                 {l.Cellule(1), l.Cellule(2), "", l.Cellule(3), l.Cellule(4), "", l.Cellule(5),
                  l.Cellule(6), "", l.Cellule(7), l.Cellule(8)});
  AjouteRangee(s, "EFH" + a.fin, {" "});
  if (a.bandes) AjouteRangee(s, "EFHC" + a.fin, {" "});
  AjouteRangee(s, "FHG" + a.fin, {" "});
  AjouteRangee(s, "FMG" + a.fin, {""});
  AjouteRangee(s, "FBG" + a.fin, {});
}

void Graphe(LayoutReport& r, Tsimpression& s, const VarianteResultats& v, int annees) {
  // The chart's rows follow the table's N rows and a gap.
  const int premiere = annees + 2;
  if (!LitLigneTransformation(r.CleInterfa, kLigneSel5, premiere).trouvee) return;
  s.AppliqueStyle("TITRE GRAPHE");
  // Past 200 mm the chart goes to the next page; so does a chart whose
  // legend would run into the footer.
  const float besoin = HauteurCourbes(r, v.courbes, v.lignesAvantGraphe + 1);
  const auto saut = [&] {
    return r.SautAvecTitreSiBesoin(s, kHauteurAvantGraphe) || r.SautAvantBloc(s, besoin);
  };
  if (v.styleAvantSaut) {
    // The repeated title leaves its own style.
    if (saut())
      s.AppliqueStyle("TITRE GRAPHE");
    else
      r.NouvelleLigne();
  } else {
    saut();
    s.AppliqueStyle("TITRE GRAPHE");
  }
  for (int i = 0; i < v.lignesAvantGraphe; ++i) r.NouvelleLigne();
  PlaceCourbes(r, s, v.courbes, PointsCourbes(r.CleInterfa, kLigneSel5, premiere, annees));
}

}  // namespace

void ImprimeResultatsFiscaux(LayoutReport& r, const VarianteResultats& v, int annees) {
  Tsimpression s(&r);
  r.OuvreChapitre(s, OuvertureChapitreVente(v.titre, kSignet, v.numero));
  if (LitLigneTransformation(r.CleInterfa, kLigneSel5, 1).trouvee) Tableau(r, s, v, annees);
  s.AppliqueStyle("TEXTE2");
  r.SautAvantBloc(s, kHauteurPhrases);
  for (int i = 0; i < 3; ++i) r.NouvelleLigne();
  ParagraphesRenvoyes(r, s, "TEXTE2", {v.charges, v.resultat});
  Graphe(r, s, v, annees);
  r.NouvellePageRequise = true;
}

void ImprimeResultatsFiscauxDeClasse(LayoutReport& r, const char* classe, int annees) {
  const VarianteResultats* v = VarianteResultatsDeClasse(classe);
  if (VarianteTrouvee(v, "tax results chapter", classe)) ImprimeResultatsFiscaux(r, *v, annees);
}

}  // namespace velmora
