#include "reports/current/legal_form/operating_accounts_report.h"

#include <algorithm>
#include <climits>

#include "foundation/print_jobs/rows/legal_form_rows.h"
#include "foundation/settings/edition.h"
#include "foundation/text/decimal_comma.h"
#include "reports/common/legal_form_rows.h"
#include "reports/current/legal_form/variant_lookup.h"

namespace velmora {

namespace {

constexpr const char* kLargeursSocieteVente = "/15,19,19,19,19,19/c,c,c,c,c,c";
constexpr const char* kLargeursSocieteApport = "/15,19,19,19,19,19,19,19/c,c,c,c,c,c,c,c";
constexpr const char* kLargeursDividendes = "/94,4,14/g,c,d";
constexpr const char* kLargeursFrais = "/52,40/g,g";
constexpr const char* kPremiereAnnee =
    "* Les charges d'exploitation de la première année ont été majorées des "
    "droits "
    "d'enregistrement et du coût de mise en place.";
constexpr const char* kSansDividendes = "0.00 %";
// The notes under a table and their lines: under a long table they go to
// the next page rather than into the footer.
constexpr float kHauteurNotes = 32;

// The heading over a yearly table, then the new centred table and its title
// rows.
void OuvreTableauCompte(LayoutReport& r, Tsimpression& s, const std::string& entete, int avant,
                        const TitreTableauCompte& t) {
  s.AppliqueStyle("TITRE GRAPHE");
  for (int i = 0; i < avant; ++i) r.NouvelleLigne();
  r.EcritTexte(entete);
  r.Rtf->NouveauParagraphe();
  r.NouvelleLigne();
  s.NouveauTableau();
  s.FixePlacement(3);
  AjouteRangee(s, t.haut, {" "});
  AjouteRangee(s, t.titreTalmo && CodeEdition == "TALMO" ? t.titreTalmo : t.titre, {t.texte});
  AjouteRangee(s, t.bas, {" "});
}

// The yearly rows, "L2" first whatever their numbers, then the closing rows.
void LignesAnnuelles(Tsimpression& s, const std::vector<LigneTransformation>& lignes,
                     const std::string& w, int cellules, bool bandes) {
  int rang = 0;
  for (const LigneTransformation& l : lignes) {
    std::vector<std::string> c;
    for (int i = 1; i <= cellules; ++i) c.push_back(l.Cellule(i));
    AjouteRangee(s, (++rang % 2 == 1 ? "L2" : "L1") + w, c);
  }
  BandesFin(s, w, bandes);
  AjouteRangee(s, "FMG" + w, {"", ""});
  AjouteRangee(s, "FBG" + w, {});
}

void LignesVides(LayoutReport& r, int n) {
  for (int i = 0; i < n; ++i) r.NouvelleLigne();
}

void Dividendes(Tsimpression& s, const std::string& taux) {
  if (taux == kSansDividendes) return;
  const std::string lb = std::string("LB") + kLargeursDividendes;
  s.NouveauTableau();
  s.FixePlacement(1);
  AjouteRangee(s, "TBAN6", {" "});
  AjouteRangee(s, lb, {"Rémunération des dividendes non distribués", ":", VirguleDecimale(taux)});
  AjouteRangee(s, lb, {""});
  AjouteRangee(s, "FB/112", {});
}

void TaxesEtFrais(LayoutReport& r, Tsimpression& s, const VarianteCompteSociete& v,
                  const LigneTransformation& l) {
  // The row opens with the dividend rate, in a sale study followed by a
  // switch; only a sale study prints the rate.
  const int decalage = v.vente ? 2 : 1;
  r.NouvelleLigne();
  if (v.vente) Dividendes(s, l.Cellule(1));
  s.AppliqueStyle("TEXTE2");
  r.SautAvantBloc(s, kHauteurNotes);
  LignesVides(r, v.vente ? 2 : 3);
  ParagraphesRenvoyes(r, s, "TEXTE2", {kPremiereAnnee, v.repertoriees});
  const std::string lb = std::string("LB") + kLargeursFrais;
  const auto frais = [&](const char* libelle, int cellule) {
    AjouteRangee(s, lb, {libelle, " : " + MontantOuZero(l.Cellule(cellule + decalage))});
  };
  s.NouveauTableau();
  s.FixePlacement(1);
  AjouteRangee(s, "TBAN6", {""});
  frais(v.vehicules, 1);
  frais("- Taxe d'apprentissage", 3);
  frais("- Contribution de solidarité", 4);
  frais("- Frais juridiques complémentaires", 5);
  frais("- Autres frais", 6);
  frais("- Economie de taxe professionnelle", 2);
  AjouteRangee(s, std::string("FB") + kLargeursFrais, {});
}

}  // namespace

void ImprimeCompteIndividuel(LayoutReport& r, const VarianteCompteIndividuel& v, int annees) {
  Tsimpression s(&r);
  r.OuvreChapitre(s, OuvertureChapitreVente(v.titre, v.signet, v.numero));
  const std::string& cle = r.CleInterfa;
  const bool tableau = LitLigneTransformation(cle, v.code, 1).trouvee;
  if (tableau) {
    const std::string w = v.largeurs;
    const bool bandes = SelonEditionCourante(v.bandes);
    OuvreTableauCompte(r, s, v.entete, 3, v.titreTableau);
    AjouteRangee(s, "TMG" + w,
                 {"Année", "Chiffre", "Charges", "Intérêts", "Capital", "Amort.", "Cotisat°"});
    AjouteRangee(s, "TMG" + w, {"", "d'affaires", "d'exploitat°", "", "Remb.", "", "Madelin"});
    AjouteRangee(s, v.titreTableau.bas, {" "});
    BandesEntete(s, bandes);
    // Without the study's client the table still shows its first year.
    const int borne = v.jusqueNPlusUn ? annees + 1 : std::max(annees, 1);
    LignesAnnuelles(s, LignesTransformation(cle, v.code, 1, borne), w, 7, bandes);
  }
  if (tableau || v.notesToujours) {
    s.AppliqueStyle("TEXTE2");
    r.SautAvantBloc(s, kHauteurNotes);
    LignesVides(r, 3);
    if (v.charges)
      ParagraphesRenvoyes(r, s, "TEXTE2", {v.madelin, "", v.charges});
    else
      ParagraphesRenvoyes(r, s, "TEXTE2", {v.madelin});
  }
  r.NouvellePageRequise = true;
}

void ImprimeCompteSociete(LayoutReport& r, const VarianteCompteSociete& v, int annees) {
  Tsimpression s(&r);
  r.OuvreChapitre(s, OuvertureChapitreVente(v.titre, v.signet, v.numero));
  const std::string& cle = r.CleInterfa;
  // A sale study's company rows follow the practice's N rows and a gap; a
  // contribution study's are the code's from line 1, read by that number.
  const int premiere = v.vente ? std::max(annees, 0) + 2 : 1;
  if (LitLigneTransformation(cle, kLigneSel4A, premiere).trouvee) {
    const std::string w = v.vente ? kLargeursSocieteVente : kLargeursSocieteApport;
    const bool bandes = SelonEditionCourante(v.bandes);
    OuvreTableauCompte(r, s, v.entete, 2, v.titreTableau);
    std::vector<std::string> titres = {"Année",    "Chiffre",   "Charges",
                                       "Cotisat°", "Rémun. de", "Amort."};
    std::vector<std::string> sousTitres = {"",        "d'affaires", "d'exploitat°*",
                                           "Madelin", "la gérance", ""};
    if (!v.vente) {
      titres.insert(titres.end(), {"Intérêts", "Capital"});
      sousTitres.insert(sousTitres.end(), {"**", "Remb. **"});
    }
    AjouteRangee(s, "TMG" + w, titres);
    AjouteRangee(s, "TMG" + w, sousTitres);
    AjouteRangee(s, v.titreTableau.bas, {" "});
    BandesEntete(s, bandes);
    LignesAnnuelles(s, LignesTransformation(cle, kLigneSel4A, premiere, INT_MAX), w,
                    static_cast<int>(titres.size()), bandes);
  }
  if (v.reprisePassif) {
    r.NouvelleLigne();
    s.AppliqueStyle("TEXTE2");
    r.SautAvantBloc(s, kHauteurNotes);
    LignesVides(r, 2);
    ParagraphesRenvoyes(r, s, "TEXTE2", {v.reprisePassif});
    r.NouvelleLigne();
  }
  // A sale study's row is the code's first whatever its number; a
  // contribution study's the first from line 1.
  const std::vector<LigneTransformation> frais =
      v.vente ? std::vector<LigneTransformation>{PremiereLigneTransformation(cle, kLigneSel4B)}
              : LignesTransformation(cle, kLigneSel4B, 1, INT_MAX);
  if (!frais.empty() && frais.front().trouvee) TaxesEtFrais(r, s, v, frais.front());
  r.NouvellePageRequise = true;
}

void ImprimeCompteIndividuelDeClasse(LayoutReport& r, const char* classe, int annees) {
  const VarianteCompteIndividuel* v = VarianteCompteIndividuelDeClasse(classe);
  if (VarianteTrouvee(v, "practice's operating account", classe))
    ImprimeCompteIndividuel(r, *v, annees);
}

void ImprimeCompteSocieteDeClasse(LayoutReport& r, const char* classe, int annees) {
  const VarianteCompteSociete* v = VarianteCompteSocieteDeClasse(classe);
  if (VarianteTrouvee(v, "company's operating account", classe))
    ImprimeCompteSociete(r, *v, annees);
}

}  // namespace velmora
