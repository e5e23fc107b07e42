#include "reports/current/legal_form/loan_schedule_report.h"

#include <climits>

#include "foundation/print_jobs/rows/legal_form_rows.h"
#include "foundation/settings/edition.h"
#include "foundation/text/conversions.h"
#include "reports/common/legal_form_rows.h"
#include "reports/common/older_frame.h"
#include "reports/current/legal_form/variant_lookup.h"

namespace velmora {

namespace {

constexpr const char* kAlign = "/c,c,c,c,c,c,c,c";

std::string SansBlancsFinaux(const std::string& texte) { return SupprimeBlancs(texte, 2); }

}  // namespace

void ImprimeTableauAmortissement(LayoutReport& r, const VarianteEcheancier& v) {
  const bool talmo = CodeEdition == "TALMO";
  Tsimpression s(&r);
  OuvertureChapitre o;
  o.titre = v.titre;
  o.signet = "Tableau d'amortissement";
  o.numero = 5;
  o.limiteBas = 260;
  o.style = "TITRE GRAPHE";
  o.lignesVides = 3;
  o.placeSignet = PlaceSignet::ApresLimite;
  r.OuvreChapitre(s, o);
  s.NouveauTableau();
  s.FixePlacement(3);
  const std::string colonnes = std::string("/") + v.largeurs + kAlign;
  const std::string titre = std::string("/") + v.largeurTitre + "/c";
  AjouteRangee(s, "THG" + titre, {" "});
  AjouteRangee(s, "TMG" + titre, {"TABLEAU D'AMORTISSEMENT DE L'EMPRUNT"});
  AjouteRangee(s, "TMG" + titre, {" "});

  const std::string& cle = r.CleInterfa;
  if (const LigneTransformation l = LitLigneTransformation(cle, kLigneSel2, 2); l.trouvee) {
    std::vector<std::string> c{l.Cellule(1)};
    for (int n = 2; n <= 8; ++n) c.push_back(SansBlancsFinaux(l.Cellule(n)));
    AjouteRangee(s, "TMG" + colonnes, c);
    // The second heading line by its own number: without it, no row.
    if (const LigneTransformation d = LitLigneTransformation(cle, kLigneSel2, 3); d.trouvee)
      AjouteRangee(s, "TMG" + colonnes,
                   {"", "", d.Cellule(1), d.Cellule(2), "", SansBlancsFinaux(d.Cellule(3)),
                    SansBlancsFinaux(d.Cellule(4)), SansBlancsFinaux(d.Cellule(5))});
  }
  const bool bandes = SelonEditionCourante(v.bandes);
  AjouteRangee(s, "TBG", {" "});
  if (bandes) AjouteRangee(s, "TBGC", {" ", " ", " ", " ", " ", " ", " ", ""});
  AjouteRangee(s, "TBAN6", {" "});

  const bool alterne = !(talmo && v.talmo);
  int compte = 0;
  for (const LigneTransformation& l : LignesTransformation(cle, kLigneSel2, 7, INT_MAX)) {
    ++compte;
    // December closes the year: its cumulated columns stand out.
    const bool decembre = l.Cellule(1).compare(0, 2, "12") == 0;
    const bool paire = alterne && compte % 2 == 0;
    const char* style = !alterne ? (decembre ? v.decembreTalmo : v.talmo)
                        : paire  ? (decembre ? v.decembrePaire : v.paire)
                                 : (decembre ? v.decembreImpaire : v.impaire);
    std::vector<std::string> c{l.Cellule(1)};
    for (int n = 2; n <= 8; ++n) c.push_back(SansBlancsFinaux(l.Cellule(n)));
    AjouteRangee(s, style + colonnes, c);
  }

  AjouteRangee(s, "EFH" + colonnes, {" "});
  if (bandes) AjouteRangee(s, "EFHC" + colonnes, {" "});
  AjouteRangee(s, "FHG" + colonnes, {" "});
  std::vector<std::string> totaux{" "};
  if (const LigneTransformation t = LitLigneTransformation(cle, kLigneSel2, 6); t.trouvee) {
    // The producers write interest, capital, payments, insurance; the
    // columns read interest, capital, insurance, payments.
    const auto cellule = [&](int i) { return SansBlancsFinaux(t.Cellule(i)); };
    totaux = {"", cellule(2), cellule(3), "", cellule(5), cellule(4)};
  }
  AjouteRangee(s, "FMG" + colonnes, totaux);
  AjouteRangee(s, "FBG" + colonnes, {});
  EcritNoteSommesExactes(r, s);
  r.NouvellePageRequise = true;
}

void ImprimeTableauAmortissementDeClasse(LayoutReport& r, const char* classe) {
  const VarianteEcheancier* v = VarianteEcheancierDeClasse(classe);
  if (VarianteTrouvee(v, "loan schedule", classe)) ImprimeTableauAmortissement(r, *v);
}

}  // namespace velmora
