/*
 * Turns the totals of a real-estate study into chart scripts and places the balance pies on the
 * page. The receipts and expenses are summed first, and those sums decide which pies appear, their
 * titles and the base of their percentages. Slices go through one helper, so labels and shares
 * look the same in each pie. A page-break check comes before each title, then the finished script
 * is placed as a picture. The life-insurance comparison only has its script built here; placing it
 * is left to the caller.
 */
#include "reports/current/realestate/study_charts.h"

#include <cmath>

#include "document/style/style_printing.h"
#include "foundation/system/files.h"
#include "foundation/text/conversions.h"
#include "foundation/text/wording.h"
#include "reports/common/layout_frame.h"

namespace velmora {
namespace {

// Only the first eight lines of a side are charted; the table shows them all.
constexpr size_t kTranchesBilan = 8;

}  // namespace

ScriptGraphe DebutCamembertBilan() { return DebutCamembertMural("190+100+5", "18+18"); }

// The share is montant / base, so base must not be 0: 250 on a base of 1000 passes 0.25 to
// FormateTaux.
void TrancheBilan(ScriptGraphe& g, double montant, const std::string& libelle, double base,
                  const std::string& couleur) {
  std::string propre;
  for (char c : NettoieTexteGraphe(libelle))
    if (c != '#' && c != '=') propre += c;
  g.Tranche(FormateReel(0, 0, montant), propre + " (" + FormateTaux(montant / base, true, 2) + ") ", couleur);
}

void TranchesRecettes(ScriptGraphe& g, Tsimpression& s, const std::vector<LigneBilanEtude>& recettes,
                      double base) {
  for (size_t i = 0; i < recettes.size() && i < kTranchesBilan; ++i) {
    // A skipped row still uses up its index, so colours follow the row's position: with amounts 0
    // then 500, the only slice drawn takes colour 2.
    if (recettes[i].montant == 0) continue;
    const std::string& l = recettes[i].libelle;
    TrancheBilan(g, recettes[i].montant, MetEnMinuscules(l) == "loyers perçus" ? "Le locataire" : l, base,
                 s.CouleurGraphe(static_cast<int>(i) + 1));
  }
}

void ImprimeCamembertsBilan(LayoutReport& r, Tsimpression& s, const std::vector<LigneBilanEtude>& recettes,
                            const std::vector<LigneBilanEtude>& depenses, const CamembertsBilan& v) {
  double totalRecettes = 0, totalDepenses = 0;
  for (const LigneBilanEtude& p : recettes) totalRecettes += p.montant;
  for (const LigneBilanEtude& p : depenses) totalDepenses += p.montant;
  if (totalRecettes > 0) {
    ScriptGraphe g = DebutCamembertBilan();
    // The larger total is the base, so the slices share one whole: with expenses of 1000 and
    // receipts of 600, the investor gets 400, or 40 %, and the receipts 60 %.
    const bool finance = totalDepenses >= totalRecettes;
    double base = finance ? totalDepenses : totalRecettes;
    // Receipts of 0.3 pass the test above 0 yet round to 0; the base then becomes 1.
    if (std::nearbyint(base) == 0) base = 1;
    // Colour 9 lies just past the eight colours the receipts can take, so the investor's slice
    // shares none of their numbers.
    if (finance) TrancheBilan(g, totalDepenses - totalRecettes, "L'investisseur", base, s.CouleurGraphe(9));
    TranchesRecettes(g, s, recettes, base);
    r.SautAvantGraphe(s, v.hauteurRecettes);
    s.AppliqueStyle("TEXTE2");
    r.NouvelleLigne();
    r.NouvelleLigne();
    s.AppliqueStyle("TITRE GRAPHE");
    r.NouvelleLigne();
    s.EcritTexte(finance ? "Financement de l'opération" : "Répartition des recettes", 0, "", 0);
    r.NouvelleLigne();
    r.NouvelleLigne();
    PlaceGraphe(r, g.Termine(), 140, 60, 3, v.lignesApresRecettes);
  }
  const double arrondi = std::nearbyint(totalDepenses);
  // The strict comparison is the reverse of finance: the expenses get their own pie only when the
  // first one did not already measure receipts against them.
  if ((v.depensesPositives ? arrondi > 0 : arrondi != 0) && totalDepenses < totalRecettes) {
    ScriptGraphe g = DebutCamembertBilan();
    for (size_t i = 0; i < depenses.size() && i < kTranchesBilan; ++i)
      if (depenses[i].montant != 0)
        TrancheBilan(g, depenses[i].montant, depenses[i].libelle, totalDepenses,
                     s.CouleurGraphe(static_cast<int>(i) + 1));
    r.SautAvantGraphe(s, v.hauteurDepenses);
    r.NouvelleLigne();
    s.AppliqueStyle("TITRE GRAPHE");
    r.NouvelleLigne();
    r.EcritTexte("Répartition des dépenses");
    r.NouvelleLigne();
    s.AppliqueStyle("TEXTE2");
    for (int i = 0; i < v.lignesAvantDepenses; ++i) r.NouvelleLigne();
    r.FixeTaille(15);
    PlaceGraphe(r, g.Termine(), 140, 60, 3, 15);
  }
}

std::vector<std::string> ScriptComparaisonAssuranceVie(Tsimpression& s, const std::string& nom,
                                                       const std::vector<PointComparaison>& points) {
  ScriptGraphe g;
  g.Parametre("IMPRIMESANSVOIR", "1")
      .Parametre("DIMENSION", "3")
      .Parametre("TYPEGRAPHE", "3")
      .Parametre("STYLEGRAPHE", "6")
      .Parametre("COLONNEGRILLE", "1")
      .Parametre("CONTOURGRAPHE", "1")
      .Parametre("NOMGRAPHE", RepertoireTemporaire + nom)
      .Parametre("EXTENSIONGRAPHE", "WMF")
      .Police("FONT", "Arial Narrow");
  for (int n = 1; n <= 3; ++n) g.Couleur(n, s.CouleurGraphe(n));
  g.Serie(1, "Assurance vie").Serie(2, "Bien immobilier").Serie(3, "Inflation");
  // Each point adds one value to all three series and one label, which keeps the lines aligned
  // with the axis.
  for (const PointComparaison& p : points) {
    g.Valeur(1, FormateReel(0, 0, p.assurance))
        .Valeur(2, FormateReel(0, 0, p.bien))
        .Valeur(3, FormateReel(0, 0, p.inflation));
    g.Etiquette(p.etiquette);
  }
  for (int n = 1; n <= 3; ++n) g.LargeurLigne(n, 6);
  g.Parametre("CONTOURGRAPHE", "1")
      .Parametre("DIMENSIONXY", "150+90+4")
      .Parametre("PROFONDEUR", "10")
      .Parametre("LEGENDEPOSITION", "3")
      .Police("ANGLEXY", "0+0")
      .Police("TAILLEXY", "12+12");
  return g.Termine();
}

}  // namespace velmora
