#include "reports/current/legal_form/seller_situation_report.h"

#include "foundation/print_jobs/rows/legal_form_rows.h"
#include "foundation/settings/edition.h"
#include "reports/common/legal_form_rows.h"
#include "reports/current/legal_form/variant_lookup.h"

namespace velmora {

namespace {

constexpr const char* kLargeursVendeur = "/60,5,20/g,c,d";
constexpr const char* kLargeursReinvestissement = "/37,37,36/c,c,c";
// The reinvestments are lines 3 to 11: one per planned heading, nine at most.
constexpr int kPremiereLigneReinvestie = 3;
constexpr int kDerniereLigneReinvestie = 11;
// The sentence on placements cut down, two lines at most (mm).
constexpr float kHauteurNotePlacements = 10;

const char* StyleSelonTalmo(const char* ordinaire, const char* talmo) {
  return talmo && CodeEdition == "TALMO" ? talmo : ordinaire;
}

void TableauVendeur(LayoutReport& r, Tsimpression& s, const VarianteSituationVendeur& v,
                    const LigneTransformation& l) {
  s.AppliqueStyle("TITRE GRAPHE");
  for (int i = 0; i < 4; ++i) r.NouvelleLigne();
  r.EcritTexte(v.personne);
  r.Rtf->NouveauParagraphe();
  r.NouvelleLigne();
  s.NouveauTableau();
  s.FixePlacement(1);
  const std::string w = kLargeursVendeur;
  const std::string lb = "LB" + w;
  const auto montant = [&](int n) { return l.Cellule(n); };
  // These never print empty: a nil tax, loan, debt, cost, remainder or
  // balance shows "0 €".
  const auto zero = [&](int n) { return MontantOuZero(l.Cellule(n)); };
  AjouteRangee(s, "TBAN6", {""});
  AjouteRangee(s, lb, {v.recoit, " : ", montant(1)});
  AjouteRangee(s, lb, {" ", " "});
  AjouteRangee(s, lb, {"Il doit payer ", " "});
  AjouteRangee(s, lb, {"- Capital social", " : ", zero(2)});
  AjouteRangee(s, lb, {"- Impôt de plus-value", " : ", zero(3)});
  AjouteRangee(s, lb, {"- Impôt sur les bénéfices, créances acquises", " : ", zero(4)});
  AjouteRangee(s, lb, {"- Capital restant dû sur les emprunts", " : ", zero(5)});
  AjouteRangee(s, lb, {"- Dettes devenues exigibles", " : ", zero(6)});
  AjouteRangee(s, StyleSelonTalmo(v.styleCout, v.styleCoutTalmo) + w,
               {v.coutMiseEnPlace, " : ", zero(7)});
  AjouteRangee(s, StyleSelonTalmo(v.styleTotal, v.styleTotalTalmo), {"Total", " : ", montant(8)});
  AjouteRangee(s, lb, {" ", " "});
  AjouteRangee(s, lb, {"Reste disponible immédiatement", " : ", zero(9)});
  AjouteRangee(s, lb, {"Crédit-vendeur *", " : ", montant(10)});
  AjouteRangee(s, lb, {v.solde, " : ", zero(11)});
  AjouteRangee(s, "FB" + w, {});
  s.AppliqueStyle("S::GAUCHE");
  s.AppliqueStyle("TEXTE1");
  r.NouvelleLigne();
  r.NouvelleLigne();
  ParagrapheTransformation(r, s, v.credit);
  r.NouvelleLigne();
  r.NouvelleLigne();
  ParagrapheTransformation(r, s, v.exoneration);
  r.NouvelleLigne();
}

void Reinvestissements(LayoutReport& r, Tsimpression& s, const VarianteSituationVendeur& v) {
  const std::string& cle = r.CleInterfa;
  // The producer writes a line per heading it reinvests in: the section
  // stands on the first of them, whatever heading it is.
  const std::vector<LigneTransformation> lignes =
      LignesTransformation(cle, kLigneSel3, kPremiereLigneReinvestie, kDerniereLigneReinvestie);
  if (lignes.empty() || lignes.front().numero != kPremiereLigneReinvestie) return;
  TitreTableauCentre(r, s, "Réinvestissement et patrimoine restructuré", 5);
  const std::string w = kLargeursReinvestissement;
  const bool bandes = SelonEditionCourante(v.bandes);
  AjouteRangee(s, "THG/110/c", {" "});
  AjouteRangee(s, StyleSelonTalmo(v.titreReinvestissement, v.titreReinvestissementTalmo),
               {"DETAIL DU REINVESTISSEMENT"});
  AjouteRangee(s, "TMG/110/c", {" "});
  AjouteRangee(s, "TMG" + w, {"Rubrique", v.sousRubrique, "Montant à investir"});
  AjouteRangee(s, "TMG/110/c", {" "});
  BandesEntete(s, bandes);
  int rang = 0;
  for (const LigneTransformation& l : lignes)
    AjouteRangee(s, (++rang % 2 == 1 ? "L2" : "L1") + w, {l.Cellule(1), l.Cellule(2), l.Cellule(3)});
  BandesFin(s, w, bandes);
  const LigneTransformation t = LitLigneTransformation(cle, kLigneSel3, 2);
  if (t.trouvee) AjouteRangee(s, "FMG" + w, {"", "", t.Cellule(1)});
  AjouteRangee(s, "FBG" + w, {});
  s.AppliqueStyle("TEXTE1");
  r.NouvelleLigne();
  r.NouvelleLigne();
  // A stored study placing more than the sale pays at once prints with its
  // placements cut down, and says so.
  if (t.trouvee && !t.Cellule(3).empty()) {
    r.SautAvantBloc(s, kHauteurNotePlacements);
    ParagrapheTransformation(r, s, t.Cellule(3));
    r.NouvelleLigne();
    r.NouvelleLigne();
  }
}

}  // namespace

void ImprimeSituationVendeur(LayoutReport& r, const VarianteSituationVendeur& v) {
  Tsimpression s(&r);
  r.OuvreChapitre(s, OuvertureChapitreVente(v.titre, v.signet, 6));
  // The first row of the code, used only when it is line 1.
  if (const LigneTransformation l = PremiereLigneTransformation(r.CleInterfa, kLigneSel3);
      l.trouvee && l.numero == 1)
    TableauVendeur(r, s, v, l);
  Reinvestissements(r, s, v);
  r.NouvellePageRequise = true;
}

void ImprimeSituationVendeurDeClasse(LayoutReport& r, const char* classe) {
  const VarianteSituationVendeur* v = VarianteSituationVendeurDeClasse(classe);
  if (VarianteTrouvee(v, "seller's chapter", classe)) ImprimeSituationVendeur(r, *v);
}

}  // namespace velmora
