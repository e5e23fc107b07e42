#include "reports/current/wealth_review/review_charts.h"

#include <cmath>

#include "document/style/style_printing.h"
#include "foundation/print_jobs/job_reader.h"
#include "foundation/print_jobs/rows/wealth_review_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "foundation/text/wording.h"
#include "reports/common/chart_script.h"
#include "reports/common/current_frame.h"
#include "reports/current/wealth_review/review_tables.h"

namespace velmora {

namespace {

constexpr int kBiensDivers = 6;
constexpr int kDettesEtEngagements = 15;
constexpr double kSeuilMilliers = 50000000;

const char* const kCourtsSynthese[] = {"Imm. prof.",  "Imm. usage", "Imm. rapport",
                                       "Foncier",     "Val. mobil.", "Liquidités",
                                       "Biens div",   "Ass.vie/Capi.", "Participat°"};
const char* const kCourtsRepartition[] = {"Imm. prof.",  "Imm. us.",   "Imm. rapp.",
                                          "Foncier",     "Val. mobil.", "Liquidités",
                                          "Biens div.",  "AV/Capi.",   "Participat°"};

void Ajoute(TotauxPatrimoine& t, int ligne, int total, int titulaire, double montant) {
  for (int l : {ligne, total}) {
    auto& cases = t.lignes[static_cast<size_t>(l)];
    if (titulaire >= 1 && titulaire <= 3) cases[static_cast<size_t>(titulaire - 1)] += montant;
    cases[3] += montant;
  }
}

// Each row's holder share (cell 3) by the holder digit of its holding code.
void SommeCode(TotauxPatrimoine& t, const std::string& cle, const char* code, bool actif) {
  for (const LigneTravail& l : LignesTravail(cle, code)) {
    CellulesLigne c;
    DecoupeListeVirgule(SupprimeEspaces(l.texte), std::span<std::string>(c), kCellulesLigne);
    const double montant = MontantCellule(c[3]);
    const int titulaire = CharAt(c[1], 9) - '0';
    int ligne;
    if (actif) {
      ligne = l.numero1 > 20 ? l.numero1 % 20 : l.numero1;
      if (ligne < 0 || ligne > 8) {
        SignaleAnomalieRapport("asset row of group " + std::to_string(l.numero1) +
                               " counted on \"Biens divers\"");
        ligne = kBiensDivers;
      }
      t.actif += montant;
    } else {
      ligne = l.numero1 + 9;
      if (ligne < 10 || ligne >= t.LigneTotalPassif()) {
        SignaleAnomalieRapport("liability row of group " + std::to_string(l.numero1) +
                               " counted on \"Dettes et engagements\"");
        ligne = kDettesEtEngagements;
      }
      t.passif += montant;
    }
    Ajoute(t, ligne, actif ? t.LigneTotalActif() : t.LigneTotalPassif(), titulaire, montant);
  }
}

// Whole units in the currency, in double precision (a single-precision value
// is already off by one above 16 777 216).
std::string ValeurGraphe(double montant, bool milliers, int largeur = 1) {
  return FormateReel(largeur, 0, MontantEnDevise(milliers ? montant / 1000 : montant));
}

void CouleursHolders(ScriptGraphe& g, const Tsimpression& s) {
  for (int n = 1; n <= 3; ++n) g.Couleur(n, s.CouleurGraphe(n));
  g.Couleur(4, s.CouleurGraphe(1));
}

}  // namespace

ScriptGraphe DebutHistogramme(const std::string& dimensions) {
  ScriptGraphe g;
  g.Parametre("IMPRIMESANSVOIR", "1")
      .Parametre("DIMENSIONXY", dimensions)
      .Parametre("TYPEGRAPHE", "2")
      .Parametre("STYLEGRAPHE", "1")
      .Parametre("COLONNEGRILLE", "1")
      .Parametre("DEGRADE", "0")
      .Parametre("COULEURMUR", "$D5F1FF")
      .Parametre("COULEURFOND", "$D5F1FF")
      .NomGraphe("WMF")
      .Parametre("CONTOURGRAPHE", "1");
  return g;
}

TotauxPatrimoine SommePatrimoine(const std::string& cle, int nombreLignes) {
  TotauxPatrimoine t;
  t.nombreLignes = nombreLignes;
  SommeCode(t, cle, kLigneActifs, true);
  SommeCode(t, cle, kLignePassifs, false);
  return t;
}

bool GrapheEnMilliers(const TotauxPatrimoine& t) {
  return t.actif >= kSeuilMilliers || t.passif >= kSeuilMilliers;
}

std::vector<std::string> ScriptRepartition(const TotauxPatrimoine& t, const Tsimpression& s,
                                           const std::string& client,
                                           const std::string& conjoint) {
  ScriptGraphe g = DebutHistogramme("140+90+5");
  g.Police("FAMILLETEXTES", "0+2")
      .Police("TAILLETEXTES", "100+3")
      .Police("FONT", "ARIAL NARROW")
      .Parametre("LEGENDE", "1")
      .Parametre("LEGENDEPOSITION", "3")
      .Serie(1, client)
      .Serie(2, conjoint)
      .Serie(3, "Indivision")
      .Parametre("STYLEOBRUNE", "1");
  const bool milliers = GrapheEnMilliers(t);
  for (int ligne = 0; ligne <= 8; ++ligne) {
    for (int titulaire = 1; titulaire <= 3; ++titulaire)
      g.Valeur(titulaire, ValeurGraphe(t.lignes[static_cast<size_t>(ligne)]
                                              [static_cast<size_t>(titulaire - 1)],
                                       milliers));
    g.Etiquette(kCourtsRepartition[ligne]);
  }
  CouleursHolders(g, s);
  return g.Termine();
}

std::vector<std::string> ScriptCamembertActif(const TotauxPatrimoine& t, const Tsimpression& s) {
  ScriptGraphe g = DebutCamembert("140+60+5", 3, "100+4", 2);
  for (int ligne = 0; ligne <= 8; ++ligne) {
    const double montant = t.Montant(ligne);
    if (std::round(montant) == 0) continue;
    g.Valeur(1, ValeurGraphe(montant, false, 6))
        .Couleur(1, s.CouleurGraphe(ligne))
        .Etiquette(kCourtsSynthese[ligne]);
  }
  return g.Termine();
}

std::vector<std::string> ScriptActifNet(const TotauxPatrimoine& t, const Tsimpression& s) {
  ScriptGraphe g = DebutHistogramme("120+70+5");
  const char* net = std::fabs(t.actif) > std::fabs(t.passif) ? "Actif net" : "Passif net";
  // Each bar is a series of its own: the legend names them as the axis does.
  g.Police("FONT", "ARIAL NARROW")
      .Police("FAMILLETEXTES", "0+2")
      .Police("TAILLETEXTES", "100+3")
      .Parametre("STYLEOBRUNE", "1")
      .Serie(1, "Actif")
      .Serie(2, "Passif")
      .Serie(3, net);
  CouleursHolders(g, s);
  const bool milliers = GrapheEnMilliers(t);
  const double barres[3] = {t.actif, t.passif, t.actif - t.passif};
  for (int n = 1; n <= 3; ++n) {
    g.Valeur(n, ValeurGraphe(barres[n - 1], milliers));
    for (int autre = 1; autre <= 4; ++autre)
      if (autre != n) g.Valeur(autre, "0");
  }
  g.Etiquette("Actif ").Etiquette("Passif ");
  g.Etiquette(net);
  return g.Termine();
}

}  // namespace velmora
