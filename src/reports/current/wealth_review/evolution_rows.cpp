#include "reports/current/wealth_review/evolution_rows.h"

#include <cmath>
#include <span>

#include "document/style/style_printing.h"
#include "foundation/print_jobs/job_reader.h"
#include "foundation/print_jobs/rows/wealth_review_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/decimal_comma.h"
#include "reports/common/chart_script.h"
#include "reports/common/current_frame.h"
#include "reports/current/wealth_review/review_charts.h"
#include "reports/current/wealth_review/review_tables.h"

namespace velmora {

DateEvolution LitDateEvolution(const std::string& cle) {
  DateEvolution d;
  const std::vector<LigneTravail> lignes = LignesTravail(cle, kLigneEvolutionEntete);
  if (lignes.empty()) return d;
  CellulesLigne c;
  DecoupeListeVirgule(lignes.front().texte, std::span<std::string>(c), kCellulesLigne);
  d.date = c[2];
  d.texte = c[0];
  return d;
}

std::string DateEvolutionOuInconnue(const std::string& cle) {
  const std::vector<LigneTravail> lignes = LignesTravail(cle, kLigneEvolutionEntete);
  if (lignes.empty()) return "inconnue";
  CellulesLigne c;
  DecoupeListeVirgule(SupprimeEspaces(lignes.front().texte), std::span<std::string>(c),
                      kCellulesLigne);
  return c[0];
}

bool ComparaisonAnterieure(const std::string& dateSimulee) {
  return !dateSimulee.empty() && dateSimulee < DonneDateDuJour(0);
}

double EcartEvolution(double actuel, double simule, bool anterieure) {
  return anterieure ? actuel - simule : simule - actuel;
}

SommesEvolution SommeEvolution(const std::string& cle, const char* code, int nombre,
                               bool horsTableDansTotaux) {
  SommesEvolution r;
  r.actuel.assign(static_cast<size_t>(nombre) + 1, 0);
  r.simule.assign(static_cast<size_t>(nombre) + 1, 0);
  for (const LigneTravail& l : LignesTravail(cle, code)) {
    const CellulesLigne c = DecoupeCellules(l.texte);
    const double actuel = MontantCellule(c[2]), simule = MontantCellule(c[3]);
    const bool horsTable = l.numero1 < 1 || l.numero1 > nombre;
    if (!horsTable || horsTableDansTotaux) {
      r.totalActuel += actuel;
      r.totalSimule += simule;
    }
    if (horsTable) {
      SignaleAnomalieRapport(std::string(code) + " row of category " + std::to_string(l.numero1) +
                             (horsTableDansTotaux ? " counted in the totals only" : " left out"));
      continue;
    }
    r.actuel[static_cast<size_t>(l.numero1)] += actuel;
    r.simule[static_cast<size_t>(l.numero1)] += simule;
  }
  return r;
}

std::string PourcentageEvolution(double montant, double total) {
  if (total == 0) return "";
  return VirguleDecimale(FormateReel(-5, 1, montant / total * 100)) + " %";
}

ScriptGraphe DebutGrapheEvolution() {
  ScriptGraphe g = DebutHistogramme("90+60+5");
  g.Police("FAMILLETEXTES", "0+2")
      .Police("FONT", "ARIAL NARROW")
      .Police("TAILLETEXTES", "100+3")
      .Parametre("STYLEOBRUNE", "1");
  return g;
}

std::vector<std::string> ScriptPositionNette(double actif, double passif, const Tsimpression& s,
                                             const VarianteGrapheNet& v) {
  ScriptGraphe g = DebutGrapheEvolution();
  if (v.couleurs)
    for (int n = 1; n <= 3; ++n) g.Couleur(n, v.couleurs[n - 1]);
  else
    for (int n = 1; n <= 4; ++n) g.Couleur(n, s.CouleurGraphe(n));
  const bool divise = actif >= v.seuil || passif >= v.seuil;
  auto entier = [](double montant) { return FormateReel(1, 0, std::round(MontantEnDevise(montant))); };
  auto valeur = [&](double montant) { return entier(divise ? montant / v.diviseur : montant); };
  if (v.serieUnique) {
    for (double barre : {actif, passif, std::fabs(actif - passif)}) g.Valeur(1, valeur(barre));
  } else {
    const double barres[3] = {actif, passif, actif - passif};
    for (int n = 1; n <= 3; ++n) {
      g.Valeur(n, valeur(barres[n - 1]));
      for (int autre = 1; autre <= 3; ++autre)
        if (autre != n) g.Valeur(autre, "0");
    }
  }
  auto etiquette = [&](const char* libelle, double montant) {
    return v.montantDansEtiquette ? libelle + FormateMontantRapport(montant) : std::string(libelle);
  };
  g.Etiquette(etiquette(v.etiquetteActif, actif)).Etiquette(etiquette(v.etiquettePassif, passif));
  const std::string net = std::fabs(actif) > std::fabs(passif) ? v.etiquetteActifNet : v.etiquettePassifNet;
  g.Etiquette(v.serieUnique ? net + SepareMilliers(entier(std::fabs(actif - passif))) : net);
  return g.Termine();
}

}  // namespace velmora
