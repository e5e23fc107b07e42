#include "reports/current/legal_form/company_setup_report.h"

#include "calc/finance/aligned_amounts.h"
#include "foundation/print_jobs/rows/legal_form_rows.h"
#include "foundation/settings/edition.h"
#include "foundation/text/conversions.h"
#include "foundation/text/decimal_comma.h"
#include "foundation/text/wording.h"
#include "reports/common/legal_form_rows.h"
#include "reports/current/legal_form/variant_lookup.h"

namespace velmora {

namespace {

constexpr const char* kRessources = "/34,7,20,30,39,7,20/g,c,d,c,g,c,d";
// The summary's heading and its table, in mm: what must fit below the needs
// for the summary to stay on their page.
constexpr float kHauteurRecapitulatif = 85;

// A section's heading in the chart-title style, then the paragraph mark the
// table starts after.
void TitreSection(LayoutReport& r, Tsimpression& s, const char* titre) {
  s.AppliqueStyle("TITRE GRAPHE");
  for (int i = 0; i < 4; ++i) r.NouvelleLigne();
  r.EcritTexte(titre);
  s.AppliqueStyle("S::ANNULE");
  r.NouvelleLigne();
}

void Ressources(LayoutReport& r, Tsimpression& s, const AspectConstitution& a,
                const VarianteConstitution& v) {
  // The first row of the code, used only when it is line 1.
  const LigneTransformation l = PremiereLigneTransformation(r.CleInterfa, kLigneSel2);
  if (!l.trouvee || l.numero != 1) return;
  TitreSection(r, s, "Ses ressources");
  r.Rtf->NouveauParagraphe();
  s.NouveauTableau();
  s.FixePlacement(1);
  const std::string w = kRessources;
  const std::string lignes = std::string(a.lignes) + w;
  AjouteRangee(s, "TBAN6", {" "});
  AjouteRangee(s, "LB" + w, {"Le capital social", " : ", l.Cellule(1)});
  AjouteRangee(s, a.emprunt + w,
               {"Capital emprunté", " : ", l.Cellule(2), "-->", "Capital emprunté", " : ",
                l.Cellule(2)});
  AjouteRangee(s, a.total + w,
               {"Total", " : ", l.Cellule(8), "", "Périodicité", " : ", l.Cellule(3)});
  AjouteRangee(s, lignes, {"", "", "", "", "Nombre d'échéances", " : ", l.Cellule(4)});
  AjouteRangee(s, std::string(a.interets) + "/61,30,39,7,20/g,c,g,c,d",
               {"Les intérêts de l'emprunt " + l.Cellule(9) + " pris en", "",
                "Taux de l'emprunt", " : ", VirguleDecimale(l.Cellule(5))});
  AjouteRangee(s, lignes,
               {std::string("charge par la ") + v.societe + ".", "", "", "",
                "Taux de l'assurance décès", " : ", VirguleDecimale(l.Cellule(6))});
  AjouteRangee(s, lignes, {"", "", "", "", "Date de souscription", " : ", l.Cellule(7)});
  AjouteRangee(s, "LB/58/g", {""});
  AjouteRangee(s, "FB" + w, {});
}

void Besoins(LayoutReport& r, Tsimpression& s, const AspectConstitution& a,
             const LargeursBesoins& b, const VarianteConstitution& v) {
  const LigneTransformation l = LitLigneTransformation(r.CleInterfa, kLigneSel2, 4);
  if (!l.trouvee) return;
  TitreSection(r, s, "Ses besoins");
  r.Rtf->NouveauParagraphe();
  s.NouveauTableau();
  s.FixePlacement(1);
  const std::string w = b.largeurs;
  const std::string societe = v.societe;
  AjouteRangee(s, b.entete, {""});
  AjouteRangee(s, a.droits + w, {"Les droits d'enregistrement", " : ", l.Cellule(1)});
  AjouteRangee(s, "LB" + w,
               {"Le coût de mise en place (pour la " + societe + ")", " : ", l.Cellule(2)});
  AjouteRangee(s, "LB" + w, {"BFR (trésorerie nécessaire au démarrage", " : ", l.Cellule(9)});
  AjouteRangee(s, a.totalBesoins + w, {"Total", " : ", FormateMontantTexte(l.Cellule(3), true)});
  AjouteRangee(s, "LB" + w, {""});
  AjouteRangee(s, "LB" + w, {"Reste", " : ", l.Cellule(4),
                             " (" + SepareMilliers(l.Cellule(8)) + " - " +
                                 SepareMilliers(l.Cellule(3)) + ")"});
  AjouteRangee(s, "LB" + w, {"Montant de la vente à la " + societe, " : ", l.Cellule(5)});
  AjouteRangee(s, "LB" + w, {"La " + societe + " dispose de", " : ", l.Cellule(6)});
  AjouteRangee(s, "LB" + w, {"Il lui manque", " : ", l.Cellule(7)});
  // The vendor credit is the shortfall; only needs beyond the capital and
  // the loan themselves leave something to finance, shown so that the page
  // reconciles its own figures.
  if (!SupprimeEspaces(l.Cellule(11)).empty()) {
    AjouteRangee(s, "LB" + w, {"Couvert par le crédit vendeur", " : ", l.Cellule(10)});
    AjouteRangee(s, "LB" + w, {"Reste à financer", " : ", l.Cellule(11)});
  }
  AjouteRangee(s, "FB" + w, {});
  r.NouvelleLigne();
  s.AppliqueStyle("S::GAUCHE");
  s.AppliqueStyle("TEXTE2");
  r.EcritTexte(v.credit);
}

// A summary amount: a whole number with thousands separated, nothing for 0.
std::string Montant(const std::string& cellule) {
  std::string t;
  FormateTexteEntierAligne(cellule, false, 6, 1, t);
  return t;
}

void Recapitulatif(LayoutReport& r, Tsimpression& s, const AspectConstitution& a,
                   const VarianteConstitution& v) {
  const LigneTransformation l = LitLigneTransformation(r.CleInterfa, kLigneSel2, 5);
  if (!l.trouvee) return;
  TitreSection(r, s, "Récapitulatif");
  s.NouveauTableau();
  s.FixePlacement(3);
  const std::string w = v.alignRecap;
  const bool bandes = SelonEditionCourante(v.bandes);
  AjouteRangee(s, "THG/129/c", {" "});
  AjouteRangee(s, a.entetesRecap, {"Les besoins", "", "Le financement"});
  AjouteRangee(s, "TMG/129/c", {" "});
  AjouteRangee(s, "TBG", {" "});
  if (bandes) AjouteRangee(s, "TBGC", {" ", " ", " ", " ", " ", " ", " ", ""});
  AjouteRangee(s, "TBAN6", {" "});
  const auto m = [&](int n) { return Montant(l.Cellule(n)); };
  AjouteRangee(s, a.premiereRecap + w,
               {"Prix d'acquisition", ":", m(1), "", "Capital social", ":", m(6)});
  AjouteRangee(s, a.deuxiemeRecap + w,
               {"Droits d'enregistrement", ":", m(2), "", "Emprunt", ":", m(7)});
  AjouteRangee(s, a.autresRecap + w,
               {"Coût de mise en place", ":", m(3), "", "Crédit-vendeur", ":", m(8)});
  // What the resources leave unfinanced, or in excess, balances the totals.
  const bool aFinancer = !SupprimeEspaces(m(10)).empty();
  const bool excedent = !SupprimeEspaces(m(11)).empty();
  if (aFinancer)
    AjouteRangee(s, a.autresRecap + w, {"BFR", ":", m(4), "", "Reste à financer", ":", m(10)});
  else
    AjouteRangee(s, a.autresRecap + w, {"BFR", ":", m(4), ""});
  if (excedent) AjouteRangee(s, a.autresRecap + w, {"Trésorerie restante", ":", m(11), ""});
  AjouteRangee(s, "EFH" + w, {" "});
  if (bandes) AjouteRangee(s, "EFHC", {" "});
  AjouteRangee(s, "FHG" + w, {" "});
  AjouteRangee(s, a.totalRecap + w, {"", "", m(5), "", "", "", m(9)});
  AjouteRangee(s, "FBG" + w, {});
}

}  // namespace

void ImprimeConstitution(LayoutReport& r, const VarianteConstitution& v) {
  const bool talmo = CodeEdition == "TALMO";
  const AspectConstitution& a = talmo ? *v.aspectTalmo : *v.aspect;
  Tsimpression s(&r);
  OuvertureChapitre o;
  o.titre = v.titre;
  o.signet = v.signet;
  o.numero = 4;
  o.limiteBas = 260;
  o.style = "";
  o.lignesVides = 0;
  o.placeSignet = PlaceSignet::ApresLimite;
  r.OuvreChapitre(s, o);
  Ressources(r, s, a, v);
  Besoins(r, s, a, talmo ? v.besoinsTalmo : v.besoins, v);
  // Made whether or not the sections above printed: the summary always
  // starts a page.
  if (SelonEditionCourante(v.saut))
    r.SautAvecTitreSiBesoin(s, -1);
  else
    r.SautAvantBloc(s, kHauteurRecapitulatif);  // its heading with its table
  Recapitulatif(r, s, a, v);
  r.NouvellePageRequise = true;
}

void ImprimeConstitutionDeClasse(LayoutReport& r, const char* classe) {
  const VarianteConstitution* v = VarianteConstitutionDeClasse(classe);
  if (VarianteTrouvee(v, "set-up chapter", classe)) ImprimeConstitution(r, *v);
}

}  // namespace velmora
