#include "reports/current/legal_form/synthesis_report.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <span>

#include "document/charts/chart.h"
#include "document/charts/chart_legend.h"
#include "foundation/print_jobs/rows/legal_form_rows.h"
#include "foundation/system/files.h"
#include "foundation/text/conversions.h"
#include "platform/canvas/report_canvas.h"
#include "reports/common/chart_script.h"
#include "reports/current/legal_form/variant_lookup.h"

namespace velmora {

namespace {

constexpr int kCellulesSynthese = 22;
// Below this position (mm) the chart and its legend start a new page.
constexpr float kHauteurAvantGrapheSynthese = 200;
constexpr float kHauteurGraphe = 90;
constexpr int kLignesApresGraphe = 23;
constexpr float kHauteurLegende = 30;
constexpr int kCouleurIndividuel = 3;
constexpr int kCouleurVente = 2;
constexpr int kCouleurApport = 9;

// Line 1's cells as the producer wrote them, blanks included.
std::vector<std::string> CellulesBrutes(const std::string& texte) {
  std::vector<std::string> c(kCellulesSynthese);
  DecoupeListeVirgule(texte, std::span<std::string>(c), kCellulesSynthese);
  return c;
}

void TableauSynthese(Tsimpression& s, const VarianteSyntheseTransformation& v,
                     const std::vector<std::string>& c) {
  // Cell n of the row, counted from 1; cell 11 is never printed.
  auto cel = [&c](int n) { return c[static_cast<size_t>(n - 1)]; };
  const bool bandes = SelonEditionCourante(v.bandes);
  AjouteRangee(s, v.premiere, {" "});
  AjouteRangee(s, v.entetes, {"", "", v.individuel, "", v.societe, "", v.societe});
  AjouteRangee(s, v.entetes, {"", "", "", "", "(Vente)", "", "(Apport)"});
  AjouteRangee(s, "TMG/138/c", {" "});
  BandesEntete(s, bandes);
  AjouteRangee(s, v.impaire,
               {"Cumul des revenus disponibles", ":", cel(1), "", cel(3), "", cel(13)});
  AjouteRangee(s, v.paire, {"Trésorerie distribuable conservée", ":", "", "", cel(4), "", cel(14)});
  // The companies' position at the end, where the producer wrote it.
  if (!cel(17).empty()) {
    AjouteRangee(s, v.impaire,
                 {"Trésorerie de la société en fin d'étude", ":", "", "", cel(17), "", cel(19)});
    AjouteRangee(s, v.paire,
                 {"Crédit-vendeur restant dû par la société", ":", "", "", cel(18), "", ""});
    AjouteRangee(s, v.impaire,
                 {"Capital restant dû sur l'emprunt de la société", ":", "", "", cel(21), "", ""});
  }
  AjouteRangee(s, v.impaire, {"Retraite", ":", cel(2), "", cel(12), "", cel(16)});
  AjouteRangee(s, v.paire, {"Plus-value en report d'imposition", ":", "", "", "", "", cel(15)});
  AjouteRangee(s, "LB/138/c", {""});
  AjouteRangee(s, "LBG/138/g",
               {std::string("Réinvestissement du solde disponible suite à la cession du ") +
                (std::string(v.individuel) == "BIC" ? "fonds de commerce" : "fonds libéral")});
  AjouteRangee(s, "LB/138/g", {""});
  static const char* const kReinvestissements[] = {
      "- Assurance vie au terme de l'étude", "- Contrat de capitalisation",
      "- Valeurs mobilières",                "- Immobilier d'usage",
      "- Immobilier de rapport",             "- Participations"};
  for (int i = 0; i < 6; ++i)
    AjouteRangee(s, i % 2 == 0 ? v.paire : v.impaire,
                 {kReinvestissements[i], ":", "", "", cel(5 + i), "", ""});
  if (!SupprimeBlancs(cel(20), 3).empty())
    AjouteRangee(s, v.paire, {"- Liquidités non placées", ":", "", "", cel(20), "", ""});
  AjouteRangee(s, "EFH" + v.largeurs, {" "});
  if (bandes) AjouteRangee(s, v.rangee22, {" "});
  AjouteRangee(s, "FHG" + v.largeurs, {" "});
  AjouteRangee(s, v.rangee24, {""});
  AjouteRangee(s, "FBG" + v.largeurs, {});
}

// A chart under a heading reaching below 200 mm starts a new page, and so
// does one that with its legend would run into the footer; the heading goes
// with it.
void SautAvantGrapheSynthese(LayoutReport& r, Tsimpression& s, const VarianteSyntheseTransformation& v) {
  const float ligne = static_cast<float>(r.Canevas->LineHeight());
  const float titre = ligne * static_cast<float>(v.lignesAvantBudget + 1 + v.lignesApresBudget);
  if (!r.SautAvecTitreSiBesoin(s, kHauteurAvantGrapheSynthese - titre))
    r.SautAvantGraphe(
        s, titre + std::max(kHauteurGraphe, ligne * kLignesApresGraphe) + kHauteurLegende);
}

void GrapheSynthese(LayoutReport& r, Tsimpression& s, const VarianteSyntheseTransformation& v,
                    const std::vector<LigneTransformation>& annees) {
  PlaceGraphe(r, ScriptSynthese(s, annees), 120, kHauteurGraphe, 3, kLignesApresGraphe);
  const LigneTransformation etudes = LitLigneTransformation(r.CleInterfa, kLigneSel1, 2);
  const std::vector<std::string> libelles = LibellesLegendeSynthese(v, etudes);
  constexpr int kLargeur = 100;
  Tlegende legende(static_cast<int>(kHauteurLegende), 10, "Arial Narrow", 15, 0xFFFFFF, kLargeur);
  const int couleurs[] = {kCouleurIndividuel, kCouleurVente, kCouleurApport};
  for (size_t i = 0; i < libelles.size(); ++i)
    legende.AjouteElement(static_cast<int32_t>(CouleurDeScript(s.CouleurGraphe(couleurs[i]))),
                          libelles[i]);
  r.InsereImage(legende.Image(), v.lignesApresLegende, kLargeur, kHauteurLegende, 3);
}

}  // namespace

std::vector<std::string> ScriptSynthese(const Tsimpression& s,
                                        const std::vector<LigneTransformation>& annees) {
  ScriptGraphe g;
  g.Parametre("IMPRIMESANSVOIR", "1")
      .Parametre("TYPEGRAPHE", "3")
      .Parametre("STYLEGRAPHE", "6")
      .Parametre("COLONNEGRILLE", "1")
      .Parametre("CONTOURGRAPHE", "1")
      .Parametre("NOMGRAPHE", RepertoireTemporaire + "GRAPHE1")
      .Parametre("EXTENSIONGRAPHE", "WMF")
      .Police("FONT", "Arial Narrow")
      .Couleur(1, s.CouleurGraphe(kCouleurIndividuel))
      .Couleur(2, s.CouleurGraphe(kCouleurVente))
      .Couleur(3, s.CouleurGraphe(kCouleurApport));
  for (const LigneTransformation& a : annees)
    g.Valeur(1, a.Cellule(2)).Valeur(2, a.Cellule(3)).Valeur(3, a.Cellule(4)).Etiquette(
        a.Cellule(1));
  g.LargeurLigne(1, 6)
      .LargeurLigne(2, 6)
      .LargeurLigne(3, 6)
      .Parametre("CONTOURGRAPHE", "1")
      .Parametre("DIMENSIONXY", "120+90+5")
      .Parametre("PROFONDEUR", "10")
      .Parametre("LEGENDE", "0")
      .Police("ANGLEXY", "0+0")
      .Police("TAILLEXY", "12+12");
  return g.Termine();
}

std::vector<std::string> LibellesLegendeSynthese(const VarianteSyntheseTransformation& v,
                                                 const LigneTransformation& etudes) {
  // Line 2's cells as they stand; a missing line names no study.
  std::vector<std::string> c(2);
  if (etudes.trouvee) DecoupeListeVirgule(etudes.texte, std::span<std::string>(c), 2);
  return {v.individuel, std::string(v.societe) + " (Vente) : " + c[0],
          std::string(v.societe) + " (Apport) : " + c[1]};
}

void ImprimeSynthese(LayoutReport& r, const VarianteSyntheseTransformation& v) {
  Tsimpression s(&r);
  OuvertureChapitre o = OuvertureChapitreVente(v.titre, "Synthèse des simulations", 3,
                                               "TITRE GRAPHE", v.lignesAvantTitre);
  o.placeSignet = PlaceSignet::AvantTitre;
  r.OuvreChapitre(s, o);
  r.EcritTexte("Synthèse des simulations");
  for (int i = 0; i < v.lignesApresTitre; ++i) r.NouvelleLigne();
  s.NouveauTableau();
  s.FixePlacement(3);
  const LigneTransformation ligne1 = LitLigneTransformation(r.CleInterfa, kLigneSel1, 1);
  if (ligne1.trouvee) {
    TableauSynthese(s, v, CellulesBrutes(ligne1.texte));
    if (v.graphe) {
      // Every row of the code, whatever its number; the walk stops at a row
      // of another code or job.
      const std::vector<LigneTransformation> annees =
          LignesTransformation(r.CleInterfa, kLigneSel7C, 0, INT_MAX);
      if (!annees.empty()) SautAvantGrapheSynthese(r, s, v);
      s.AppliqueStyle("TITRE GRAPHE");
      for (int i = 0; i < v.lignesAvantBudget; ++i) r.NouvelleLigne();
      r.EcritTexte("Evolution du budget personnel");
      s.AppliqueStyle("TEXTE2");
      for (int i = 0; i < v.lignesApresBudget; ++i) r.NouvelleLigne();
      if (!annees.empty()) GrapheSynthese(r, s, v, annees);
    }
  }
  r.NouvellePageRequise = true;
}

void ImprimeSyntheseDeClasse(LayoutReport& r, const char* classe) {
  const VarianteSyntheseTransformation* v = VarianteSyntheseDeClasse(classe);
  if (VarianteTrouvee(v, "synthesis chapter", classe)) ImprimeSynthese(r, *v);
}

}  // namespace velmora
