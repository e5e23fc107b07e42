// Pieces of chapters that the rental and furnished-letting studies print
// alike from their own rows.
#include <algorithm>
#include <cmath>

#include "foundation/print_jobs/rows/realestate_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/wording.h"
#include "reports/common/chart_script.h"
#include "reports/current/realestate/realestate_frame.h"

namespace velmora {
namespace {

// Only the first eight entries of a balance side are charted.
constexpr size_t kTranchesCamembert = 8;

// A row label as a slice label: the script's own separators go, so that no
// label can end its line's value or start another command.
std::string LibelleTranche(const std::string& libelle) {
  std::string r;
  for (char c : NettoieTexteGraphe(libelle))
    if (c != '#' && c != '=') r += c;
  return r;
}

}  // namespace

void RapportImmobilier::EnteteEmprunt(Tsimpression& s, const std::string& paragraphe) {
  s.AppliqueStyle("TITRE GRAPHE");
  NouvelleLigne();
  s.EcritTexte("Financement", 0, "", 0);
  NouvelleLigne();
  s.AppliqueStyle("TEXTE2");
  NouvelleLigne();
  s.EcritTexte(paragraphe, 0, "", 0);
  NouvelleLigne();
}

void RapportImmobilier::TitreDepensesBilan(Tsimpression& s) {
  NouvelleLigne();
  s.AppliqueStyle("TITRE GRAPHE");
  NouvelleLigne();
  EcritTexte("Répartition des dépenses");
  NouvelleLigne();
  s.AppliqueStyle("TEXTE2");
}

void RapportImmobilier::AjouteTrancheBilan(ScriptGraphe& g, double montant, const std::string& libelle,
                                           double base, const std::string& couleur) {
  if (std::nearbyint(base) == 0) base = 1;
  g.Tranche(FormateReel(0, 0, montant),
            LibelleTranche(libelle) + " (" + FormateTaux(montant / base, true, 2) + ") ", couleur);
}

void RapportImmobilier::AjouteTranchesBilan(ScriptGraphe& g, const Tsimpression& s,
                                            const std::vector<LigneBilanEtude>& lignes, double base,
                                            bool locataire) {
  for (size_t i = 0; i < lignes.size() && i < kTranchesCamembert; ++i) {
    const LigneBilanEtude& l = lignes[i];
    if (l.montant == 0) continue;
    const bool loyers = locataire && MetEnMinuscules(l.libelle) == "loyers perçus";
    AjouteTrancheBilan(g, l.montant, loyers ? "Le locataire" : l.libelle, base,
                       s.CouleurGraphe(static_cast<int>(i) + 1));
  }
}

void RapportImmobilier::Intertitre(Tsimpression& s, const std::string& texte) {
  s.AppliqueStyle("TITRE GRAPHE");
  NouvelleLigne();
  s.EcritTexte(texte, 0, "", 0);
  NouvelleLigne();
  NouvelleLigne();
}

void RapportImmobilier::ImprimeDeblocages(Tsimpression& s, const std::string& code, int numero,
                                          double montant) {
  std::vector<std::pair<std::string, std::string>> deblocages;
  for (const LigneTravail& l : LignesTravail(CleInterfa, code, numero)) {
    const ChampsOptions d = DecoupeCellules(l.texte);
    deblocages.emplace_back(TexteCellule(d[cellules_etude::DateDeblocage]),
                            TexteCellule(d[cellules_etude::PartDeblocage]));
  }
  s.AppliqueStyle("TEXTE2");
  if (deblocages.size() == 1) {
    s.EcritTexte("L'emprunt est débloqué en totalité le " + FormateDate(deblocages[0].first, false), 0, "",
                 0);
    NouvelleLigne();
    return;
  }
  NouvelleLigne();
  s.EcritTexte("L'emprunt est débloqué de la manière suivante :", 0, "", 0);
  NouvelleLigne();
  for (size_t i = 0; i < deblocages.size(); ++i) {
    const double part = static_cast<double>(ConvertitEnReel(deblocages[i].second));
    s.EcritTexte("         - déblocage n° " + std::to_string(i + 1) + "  le " +
                     FormateDate(deblocages[i].first, false) + " pour " +
                     FormateMontant(part / 100 * montant, true) + "  (" + deblocages[i].second + "%)",
                 0, "", 0);
    NouvelleLigne();
  }
}

void RapportImmobilier::ImprimeGrapheFlux(Tsimpression& s, const std::vector<double>& flux, int annees,
                                          const std::string& police) {
  s.AppliqueStyle("TITRE GRAPHE");
  NouvelleLigne();
  NouvelleLigne();
  s.EcritTexte("Evolution du flux de trésorerie", 0, "", 0);
  NouvelleLigne();
  NouvelleLigne();
  ScriptGraphe g;
  g.Parametre("IMPRIMESANSVOIR", "1")
      .Parametre("DIMENSIONXY", "190+100+5")
      .Parametre("TYPEGRAPHE", "2")
      .Parametre("STYLEGRAPHE", "0")
      .MurPale(police)
      .Police("TAILLETEXTES", "120+3")
      .Parametre("COLONNEGRILLE", "0")
      .Parametre("DEGRADE", "0")
      .Couleur(1, s.CouleurGraphe(3))
      .Couleur(2, s.CouleurGraphe(1));
  double cumul = 0;
  for (int i = 0; i < annees; ++i) {
    const double x = static_cast<size_t>(i) < flux.size() ? flux[static_cast<size_t>(i)] : 0;
    cumul += x;
    g.Valeur(1, FormateReel(0, 0, x)).Valeur(2, FormateReel(0, 0, cumul));
  }
  g.Serie(1, "Flux de trésorerie")
      .Serie(2, "Cumul flux de trésorerie")
      .Parametre("LEGENDEPOSITION", "3")
      .Police("ANGLEXY", "0+0")
      .Police("TAILLEXY", "18+18");
  FixeTaille(15);
  PlaceGraphe(*this, g.Termine(), 140, 60, 3, 15);
}

std::vector<LigneBilanEtude> RapportImmobilier::LitPostesBilan(const std::string& code,
                                                               double& total) const {
  std::vector<LigneBilanEtude> r;
  total = 0;
  for (const ChampsOptions& c : LitFamille(code)) {
    r.push_back({c[0], static_cast<double>(ConvertitEnReel(c[1]))});
    total += r.back().montant;
  }
  return r;
}

void RapportImmobilier::AjoutePostesBilan(Tsimpression& s, const std::vector<LigneBilanEtude>& recettes,
                                          const std::vector<LigneBilanEtude>& depenses,
                                          const std::string& largeurs) {
  // One attribute group per cell: the rule at the right of the third
  // parts the receipts from the expenses.
  const std::string ligne =
      "(L)(B0)(R9)()(RTF_COULEUR),(L)(B0)(R9)()(RTF_COULEUR),(L)(B0)(R9)(1D)(RTF_COULEUR),"
      "(L)(B0)(R9)()(RTF_COULEUR),(L)(B0)(R9)()(RTF_COULEUR),(L)(B0)(R9)()(RTF_COULEUR)/" + largeurs;
  const auto cote = [](const std::vector<LigneBilanEtude>& l, size_t i, std::vector<std::string>& c) {
    c.push_back(i < l.size() ? l[i].libelle : "");
    c.push_back(i < l.size() ? FormateMontant(l[i].montant) : "");
  };
  // Every line of both lists prints, however many the study wrote.
  for (size_t i = 0; i < std::max(recettes.size(), depenses.size()); ++i) {
    std::vector<std::string> c;
    cote(recettes, i, c);
    c.insert(c.end(), {" ", " "});
    cote(depenses, i, c);
    AjouteRangee(s, ligne, c);
  }
}

}  // namespace velmora
