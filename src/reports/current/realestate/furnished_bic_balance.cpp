#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "foundation/print_jobs/rows/furnished_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/decimal_comma.h"
#include "foundation/text/wording.h"
#include "reports/common/chart_script.h"
#include "reports/current/realestate/furnished_bic_report.h"

namespace velmora {
namespace {

using E = EtapesEtudeBIC;

// The chart palette's colours a receipt's slice takes, in turn.
constexpr int kCouleursTranches = 8;

// Its balance rows run their attribute groups on past the third cell's.
constexpr const char* kAttributsBilanBIC =
    "(L)(B0)(R9)()(RTF_COULEUR),(L)(B0)(R9)()(RTF_COULEUR),(L)(B0)(R9)(1D)(RTF_COULEUR)(L)(B0)(R9)()"
    "(RTF_COULEUR),(L)(B0)(R9)()(RTF_COULEUR),(L)(B0)(R9)()(RTF_COULEUR)/";

std::string Part(double montant, double base) { return " (" + FormateTaux(montant / base, true, 2) + ") "; }

// The amounts of one column of the rate's years, "20 000 € en 2020", joined.
std::string MontantsParAnnee(const std::vector<ChampsOptions>& annees, size_t cellule) {
  std::string t;
  for (const ChampsOptions& a : annees) {
    const double m = E::ReelCellule(a[cellule]);
    if (std::nearbyint(m) == 0) continue;
    t += (t.empty() ? "" : ", ") + EurosEtude(m) + " € en " + E::TexteCellule(a[0]);
  }
  return t;
}

// What the rate of return compounds, said with the figures the rate takes
// that the cash table does not show: without it the page's flows do not
// give its rate.
std::string PhraseFluxRendement(const std::vector<ChampsOptions>& annees, const std::string& valeurTerme) {
  if (annees.empty()) return {};
  const std::string premiere = E::TexteCellule(annees.front()[0]), derniere = E::TexteCellule(annees.back()[0]);
  std::vector<std::string> parts;
  if (const std::string a = MontantsParAnnee(annees, 1); !a.empty()) parts.push_back("les apports (" + a + ")");
  if (const std::string c = MontantsParAnnee(annees, 3); !c.empty())
    parts.push_back("les capitaux restants dus (" + c + ")");
  std::string t = "Ce taux est celui auquel les sommes investies chaque année de " + premiere + " à " + derniere +
                  " atteignent fin " + derniere + " la valeur du bien au terme (" + valeurTerme + ") : ";
  for (size_t i = 0; i < parts.size(); ++i) t += (i == 0 ? "" : " et ") + parts[i];
  t += parts.empty() ? "le flux de trésorerie annuel" : ", moins le flux de trésorerie annuel";
  if (const std::string v = MontantsParAnnee(annees, 2); !v.empty())
    t += " et le remboursement de TVA (" + v + ")";
  return t + ".";
}

}  // namespace

std::vector<LigneBilanEtude> CorpsEtudeBIC::LitPostesBilan(const std::string& code, double& total) const {
  std::vector<LigneBilanEtude> r;
  total = 0;
  for (const ChampsOptions& c : LitFamille(code)) {
    r.push_back({c[0], E::ReelCellule(c[1])});
    total += r.back().montant;
  }
  return r;
}

void CorpsEtudeBIC::ImprimeBilan() {
  Tsimpression s(&r_);
  OuvreChapitreEtude(s, "SIMULATION LOUEUR EN MEUBLE ; Bilan de l'étude;DIVUVA", "Bilan de l'étude;", 6, 240);
  s.AppliqueStyle("TEXTE2");
  double recettes = 0, depenses = 0;
  std::vector<LigneBilanEtude> r = LitPostesBilan(kLigneBilanRecettesNBIC, recettes);
  const std::vector<LigneBilanEtude> d = LitPostesBilan(kLigneBilanDepensesNBIC, depenses);
  const double solde = recettes - depenses;
  // Every line of both lists prints, however many the study wrote.
  const size_t lignes = std::max(r.size(), d.size());
  if (lignes == 0) {
    r_.FermeChapitre();
    return;
  }
  // A single row counts only when found; a missing one gives empty texts.
  const auto texte = [this](int n, int parties) {
    const std::string t = TexteLigne(kLigneBilanTextesNBIC, n);
    if (t.empty() || v_.paragraphesEntiers) return E::TexteCellule(t);
    // The text's own commas cut it into cells: its first parts are joined
    // again, up to the last one it has.
    const ChampsOptions c = E::DecoupeCellules(t);
    int dernier = 0;
    for (int i = 1; i < parties; ++i)
      if (!c[static_cast<size_t>(i)].empty()) dernier = i;
    std::string joint = c[0];
    for (int i = 1; i <= dernier; ++i) joint += "," + c[static_cast<size_t>(i)];
    return joint;
  };

  const std::string w = "40,30,10,10,40,30/c,c,c,c,c,c";
  s.NouveauTableau();
  E::OuvreTableauBilan(s);
  E::AjoutePostesBilan(s, r, d, w, kAttributsBilanBIC);
  for (const char* style : {"EFH/", "EFHC/", "FHG/"}) AjouteRangee(s, style + w, {" "});
  AjouteRangee(s, "FMG/" + w,
               {"Total recettes", FormateMontant(recettes), " ", " ", "Total dépenses", FormateMontant(depenses)});
  if (solde >= 0)
    AjouteRangee(s, "FMG/" + w, {" ", " ", " ", " ", "Gain personnel", FormateMontant(solde)});
  else
    AjouteRangee(s, "FMG/" + w, {"Financement personnel", FormateMontant(-solde), " ", " ", "", ""});
  AjouteRangee(s, "FBG/" + w, {});
  E::NoteMontants(s, 160);
  NouvelleLigne();
  NouvelleLigne();

  // A long table leaves the texts below it too little room: each block goes
  // to the next page, under the chapter's title, rather than into the
  // footer.
  const auto bloc = [&](int lignes) { r_.SautAvantBloc(s, static_cast<float>(lignes * r_.Canevas->LineHeight())); };
  // The value sentence with a revaluation keeps its own comma after the rate.
  std::string valeur = texte(1, 1);
  if (valeur.size() > 1 && valeur.compare(valeur.size() - 1, 1, "%") == 0) valeur = texte(1, 2);
  const std::string enrichissement = texte(2, 3);
  // Kept, a property the study gives no value at term tells nothing.
  if (!SupprimeBlancs(valeur, 3).empty() || !SupprimeBlancs(enrichissement, 3).empty()) {
    bloc(8);
    s.AppliqueStyle("TITRE GRAPHE");
    s.EcritTexte("Hypothèse 1 - Conservation du bien au terme de l'étude.", 0, "", 0);
    s.AppliqueStyle("TEXTE2");
    s.EcritTexte(valeur, 0, "", 0);
    NouvelleLigne();
    NouvelleLigne();
    s.EcritTexte(enrichissement, 0, "", 0);
    NouvelleLigne();
    NouvelleLigne();
  }
  // An amount the producer leaves empty is 0: never the currency alone.
  const auto montantCession = [this](int n) {
    const std::string t = TexteLigne(kLigneBilanCessionNBIC, n);
    return t.empty() ? std::string() : SupprimeBlancs(E::DecoupeCellules(t)[0], 3);
  };
  const auto cession = [&montantCession](int n) {
    const std::string m = montantCession(n);
    return (m.empty() ? std::string("0") : m) + " €";
  };
  // Without a value at term there is nothing to sell: no sale at 0 €.
  if (!montantCession(1).empty()) {
    bloc(4);
    s.AppliqueStyle("TITRE GRAPHE");
    s.EcritTexte("Hypothèse 2 - Cession du bien au terme de l'étude.", 0, "", 0);
    s.AppliqueStyle("TEXTE2");
    s.EcritTexte(texte(3, 3), 0, "", 0);
    NouvelleLigne();

    bloc(12);
    const std::string v = v_.largeursCession;
    s.NouveauTableau();
    s.FixePlacement(1);
    AjouteRangee(s, "TB/" + v, {" "});
    AjouteRangee(s, "LB/" + v, {"Valeur de cession", ":", cession(1)});
    // The study works the tax out only where the property is sold as a
    // business asset: an empty figure is a tax it does not hold, never 0.
    if (!montantCession(2).empty())
      AjouteRangee(s, "LB/" + v, {"Impôt (+PS) sur plus value de cession", ":", cession(2)});
    AjouteRangee(s, "LB/" + v, {"Capitaux restants dus sur emprunts", ":", cession(3)});
    AjouteRangee(s, "LB/" + v, {"Remboursement de TVA", ":", cession(4)});
    AjouteRangee(s, "LB/" + v, {"", "", "______________"});
    AjouteRangee(s, "LB/" + v, {"Solde de cession", ":", cession(5)});
    AjouteRangee(s, "FB/" + v, {" "});
    NouvelleLigne();
  }
  bloc(3);
  s.AppliqueStyle("TEXTE2");
  const std::string taux = texte(4, 1);
  s.EcritTexte(VirguleDecimale(taux), 0, "", 0);
  if (!SupprimeBlancs(taux, 3).empty()) {
    const std::string flux = PhraseFluxRendement(LitFamille(kLigneBilanFluxRendementNBIC), cession(1));
    if (!flux.empty()) {
      NouvelleLigne();
      s.EcritTexte(flux, 0, "", 0);
    }
    for (const ChampsOptions& c : LitFamille(kLigneConventionApportsNBIC)) {
      NouvelleLigne();
      s.EcritTexte(E::TexteCellule(c[0]), 0, "", 0);
    }
  }

  if (recettes > 0) {
    double base = recettes + (solde < 0 ? std::fabs(solde) : 0);
    if (std::nearbyint(base) == 0) base = 1;
    ScriptGraphe g = DebutCamembertMural("190+100+5", "18+18");
    if (solde < 0)
      g.Tranche(FormateReel(0, 0, std::fabs(solde)), "L'investisseur" + Part(std::fabs(solde), base),
                s.CouleurGraphe(9));
    for (size_t i = 0; i < r.size() && (v_.tranchesMax == 0 || i < v_.tranchesMax); ++i) {
      if (r[i].montant == 0) continue;
      if (MetEnMinuscules(r[i].libelle) == "loyers perçus") r[i].libelle = "Le locataire";
      g.Tranche(FormateReel(0, 0, r[i].montant), r[i].libelle + Part(r[i].montant, base),
                s.CouleurGraphe(static_cast<int>(i % kCouleursTranches) + 1));
    }
    s.AppliqueStyle("TEXTE2");
    NouvelleLigne();
    NouvelleLigne();
    // The chart and its title go to the next page together when they
    // would run into the footer.
    r_.SautAvantGraphe(s, static_cast<float>(2 * r_.Canevas->LineHeight()) + 60);
    s.AppliqueStyle("TITRE GRAPHE");
    NouvelleLigne();
    s.EcritTexte("Financement de l'opération", 0, "", 0);
    PlaceGraphe(r_, g.Termine(), 140, 60, 3, 10);
  }
  r_.FermeChapitre();
}

}  // namespace velmora
