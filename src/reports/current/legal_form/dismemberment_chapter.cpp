#include "reports/current/legal_form/dismemberment_chapter.h"

#include <cmath>
#include <span>

#include "calc/donations/donations.h"
#include "document/style/editions.h"
#include "document/style/style_tables.h"
#include "foundation/print_jobs/rows/legal_form_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/decimal_comma.h"
#include "foundation/text/wording.h"
#include "platform/canvas/report_canvas.h"
#include "reports/common/legal_form_rows.h"
#include "reports/current/legal_form/variant_lookup.h"

namespace velmora {

namespace {

constexpr int kCellulesDemembrement = 18;
// The oldest age the life scale is walked to.
constexpr int kAgeMaximal = 120;
constexpr const char* kSouligneDemembrement = "S::Gauche,Gras,souligne,taille:13";
// The heading, its line and each picture's four line feeds and the line
// between them.
constexpr float kLignesFormules = 11;

std::string Dixiemes(double coefficient) {
  return std::to_string(std::lround(coefficient * 10)) + "/10";
}
std::string Pourcent(long valeur) { return std::to_string(valeur) + " %"; }

// Underlined bullets for headings, unless the edition is Talmo's.
bool PucesDemembrement(const VarianteDemembrement& v) {
  return v.titresPuces && !EstEditionTalmo();
}

const AspectLignesDemembrement& AspectDemembrement(const VarianteDemembrement& v) {
  return EstEditionTalmo() ? v.aspectTalmo : v.aspect;
}

bool BandesDemembrement(const VarianteDemembrement& v) {
  return !v.bandesTalmoSeulement || EstEditionTalmo();
}

// A rate the producer left without its number ("%" alone) has no row.
bool TauxImprime(const std::string& cellule) { return SupprimeEspaces(cellule) != "%"; }

void Termes(Tsimpression& s, const VarianteDemembrement& v, const std::vector<std::string>& c,
            bool temporaire) {
  const std::string d1 = v.largeursTermes;
  s.AppliqueStyle("TEXTE1");
  s.NouveauTableau();
  s.FixePlacement(1);
  AjouteRangee(s, "TBAN6", {""});
  AjouteRangee(s, "LB" + d1, {"Désignation", " : ", c[0]});
  if (!temporaire)
    AjouteRangee(s, "LB" + d1, {"Personne(s) concernée(s)", " : ", c[1] + " ( " + c[2] + " )"});
  AjouteRangee(s, "LB" + d1, {"Durée de l'usufruit", " : ", c[3] + " ans"});
  if (!temporaire && MemeRoleDemembrement(c[2], v.roleAvecAge))
    AjouteRangee(s, "LB" + d1, {"Age de l'usufruitier", " : ", c[4] + " ans"});
  AjouteRangee(s, "FB" + d1, {});
}

void Parametres(LayoutReport& r, Tsimpression& s, const VarianteDemembrement& v,
                const std::vector<std::string>& c) {
  const std::string d2 = v.largeursParametres;
  r.NouvelleLigne();
  if (PucesDemembrement(v)) {
    s.AppliqueStyle(kSouligneDemembrement);
    ImprimeElementTrace(s, "PASKOT", "Paramètres de l'étude;; ");
  } else {
    s.AppliqueStyle("TEXTE6");
    r.EcritTexte("Paramètres de l'étude");
    s.AppliqueStyle("TEXTE2");
  }
  s.NouveauTableau();
  s.FixePlacement(1);
  AjouteRangee(s, "TBAN6", {""});
  AjouteRangee(s, "LB" + d2, {"Valeur actuelle du bien", " : ", FormateMontantTexteEuros(c[5])});
  AjouteRangee(s, "LB" + d2, {"Espérance de rendement annuel moyen", " : ", VirguleDecimale(c[6])});
  AjouteRangee(s, "LB" + d2, {"Loyer", " : ", c[7]});
  if (TauxImprime(c[8])) AjouteRangee(s, "LB" + d2, {"Revalorisation", " : ", VirguleDecimale(c[8])});
  if (TauxImprime(c[9])) AjouteRangee(s, "LB" + d2, {"Inflation", " : ", VirguleDecimale(c[9])});
  AjouteRangee(s, "FB" + d2, {});
}

// One group per column: the label, a spacer, the economic amount and share,
// a spacer, the fiscal amount and share.
std::string LigneValeurs(const AspectLignesDemembrement& a, bool paire) {
  const std::string x = paire ? a.paire : a.impaire;
  const std::string e = a.separateur;
  return x + "," + e + "," + x + "," + x + "," + e + "," + x + "," + x +
         "/30,1,20,20,1,20,20/g,c,d,c,c,d,c";
}

void Valeurs(Tsimpression& s, const VarianteDemembrement& v, const std::vector<std::string>& c) {
  const AspectLignesDemembrement& a = AspectDemembrement(v);
  const bool bandes = BandesDemembrement(v);
  s.NouveauTableau();
  s.FixePlacement(3);
  AjouteRangee(s, "THG/112/c", {" "});
  AjouteRangee(s, "TMG/31,41,40/g,c,c", {"", "Valeur économique", "Valeur fiscale"});
  AjouteRangee(s, "TMG/112/c", {" "});
  BandesEntete(s, bandes);
  const std::string pleine = FormateMontantTexteEuros(c[5]);
  AjouteRangee(s, LigneValeurs(a, false), {"Pleine propriété", "", pleine, "", "", pleine, ""});
  AjouteRangee(s, LigneValeurs(a, true),
               {"Nue-propriété", "", c[10], VirguleDecimale(c[16]) + " %", "", c[12], VirguleDecimale(c[14]) + " %"});
  AjouteRangee(s, LigneValeurs(a, false),
               {"Usufruit", "", c[11], VirguleDecimale(c[17]) + " %", "", c[13], VirguleDecimale(c[15]) + " %"});
  AjouteRangee(s, "EFH/112/c", {" "});
  if (bandes) AjouteRangee(s, "EFHC/112/c", {" "});
  AjouteRangee(s, "FHG/112/c", {" "});
  AjouteRangee(s, "FMG/112/c", {""});
  AjouteRangee(s, "FBG/112/c", {});
}

void Bareme(LayoutReport& r, Tsimpression& s, const VarianteDemembrement& v, bool temporaire) {
  s.AppliqueStyle("TEXTE1");
  r.NouvelleLigne();
  r.NouvelleLigne();
  if (PucesDemembrement(v)) {
    s.AppliqueStyle(kSouligneDemembrement);
    ImprimeElementTrace(s, "PASKOT", "Barème du démembrement fiscal;; ");
  } else {
    s.AppliqueStyle("TEXTE6");
    r.EcritTexte("Barème du démembrement fiscal :");
  }
  r.NouvelleLigne();
  r.NouvelleLigne();
  s.AppliqueStyle("TEXTE2");
  s.AppliqueStyle("S::");
  r.EcritTexte("Barème de démembrement fiscal tel qu'il est défini à l'article 669 du CGI.");
  r.NouvelleLigne();
  r.EcritTexte(temporaire ? "Ce barème est fonction de la durée de l'usufruit :"
                          : "Ce barème est fonction de l'âge de l'usufruitier :");
  r.NouvelleLigne();
  s.NouveauTableau();
  s.FixePlacement(3);
  const std::string w = "/40,40,40/c,c,c";
  AjouteRangee(s, "THG/120/c", {" "});
  AjouteRangee(s, "TMG" + w,
               {temporaire ? "Durée de" : "Age de", "Valeur de l'US", "Valeur de la NP"});
  AjouteRangee(s, "TMG" + w,
               {temporaire ? "l'usufruit" : "l'usufruitier", "en fraction de la PP",
                "en fraction de la PP"});
  AjouteRangee(s, "TMG/120/c", {" "});
  const bool bandes = BandesDemembrement(v);
  BandesEntete(s, bandes);
  const AspectLignesDemembrement& a = AspectDemembrement(v);
  bool paire = false;
  for (const LigneBaremeDemembrement& l :
       temporaire ? BaremeUsufruitTemporaire() : BaremeUsufruitViager("")) {
    AjouteRangee(s, (paire ? a.paire : a.impaire) + w, {l.libelle, l.usufruit, l.nuePropriete});
    paire = !paire;
  }
  AjouteRangee(s, "EFH/120/c", {" "});
  if (bandes) AjouteRangee(s, "EFHC/120/c", {" "});
  AjouteRangee(s, "FHG/120/c", {" "});
  AjouteRangee(s, "FMG/120/c", {""});
  AjouteRangee(s, "FBG/120/c", {});
}

// A formula picture centred at its size; a missing one is written out where
// the row says so, else leaves its place empty, and the chapter goes on.
void Formule(LayoutReport& r, Tsimpression& s, const VarianteDemembrement& v, const char* chemin,
             const char* texte, float largeur, float hauteur) {
  const PicturePtr image = ChargeImageInstallation(chemin);
  if (!image) SignaleAnomalieRapport(std::string("dismemberment formula picture missing: ") + chemin);
  if (image || !v.formulesEcrites) {
    r.InsereImage(image, 4, largeur, hauteur, 3);
    return;
  }
  ParagrapheTransformation(r, s, texte);
  for (int i = 0; i < 4; ++i) r.NouvelleLigne();
}

}  // namespace

bool MemeRoleDemembrement(const std::string& cellule, const std::string& role) {
  const auto mots = [](const std::string& t) {
    std::string r;
    for (char c : t) {
      const char b = c == '-' ? ' ' : c;
      if (b == ' ' && (r.empty() || r.back() == ' ')) continue;
      r += b;
    }
    if (!r.empty() && r.back() == ' ') r.pop_back();
    return r;
  };
  return mots(cellule) == mots(role);
}

std::vector<LigneBaremeDemembrement> BaremeUsufruitViager(const std::string& date) {
  // One row per bracket of equal fraction: "< n ans révolus" under age n,
  // the last "> n ans révolus" from its first age.
  std::vector<LigneBaremeDemembrement> r;
  int debut = 0;
  for (int age = 0; age <= kAgeMaximal; ++age) {
    const double c = CoefUsufruitBareme(static_cast<int16_t>(age), date);
    const bool fin = age == kAgeMaximal ||
                     CoefUsufruitBareme(static_cast<int16_t>(age + 1), date) != c;
    if (!fin) continue;
    const std::string libelle = age == kAgeMaximal
                                    ? "> " + std::to_string(debut) + " ans révolus"
                                    : "< " + std::to_string(age + 1) + " ans révolus";
    r.push_back({libelle, Dixiemes(c), Dixiemes(1 - c)});
    debut = age + 1;
  }
  return r;
}

std::vector<LigneBaremeDemembrement> BaremeUsufruitTemporaire() {
  // One row per ten-year period until the usufruct reaches the full
  // ownership, which the last row holds for every longer duration.
  std::vector<LigneBaremeDemembrement> r;
  int debut = 0;
  for (int duree = 1;; ++duree) {
    const double c = CoefUsufruitTemporaire(static_cast<int16_t>(duree));
    const long pourcent = std::lround(c * 100);
    if (pourcent >= 100) {
      r.push_back({"plus de " + std::to_string(debut) + " ans", Pourcent(100), Pourcent(0)});
      return r;
    }
    if (CoefUsufruitTemporaire(static_cast<int16_t>(duree + 1)) == c) continue;
    r.push_back({std::to_string(debut) + " à " + std::to_string(duree) + " ans", Pourcent(pourcent),
                 Pourcent(100 - pourcent)});
    debut = duree;
  }
}

void ImprimeDemembrement(LayoutReport& r, const VarianteDemembrement& v) {
  Tsimpression s(&r);
  OuvertureChapitre o;
  o.titre = v.titre;
  o.signet = v.signet;
  o.numero = v.numero;
  o.limiteBas = 260;
  o.style = "";
  o.lignesVides = 0;
  o.placeSignet = PlaceSignet::AvantTitre;
  o.mentionEdition = v.mentionEdition;
  r.OuvreChapitre(s, o);
  const LigneTransformation l = PremiereLigneTransformation(r.CleInterfa, kLigneDemembrement);
  bool temporaire = false;
  if (l.trouvee) {
    std::vector<std::string> c(kCellulesDemembrement);
    DecoupeListeVirgule(l.texte, std::span<std::string>(c), kCellulesDemembrement);
    temporaire = c[1] == "T";
    Termes(s, v, c, temporaire);
    Parametres(r, s, v, c);
    Valeurs(s, v, c);
  }
  Bareme(r, s, v, temporaire);
  s.AppliqueStyle("TEXTE2");
  r.NouvelleLigne();
  r.NouvelleLigne();
  ParagrapheTransformation(
      r, s,
      "La valeur de l'usufruit et de la nue-propriété est déterminée par une quotité de la valeur "
      "de la propriété entière conformément au tableau ci-dessus. Ce barème s'applique pour la "
      "liquidation des droits d'enregistrement et de la taxe de publicité foncière.");
  r.NouvelleLigne();
  r.NouvelleLigne();
  // The formulas stay under their heading: low on the page, the three go to
  // the next one under the chapter's title.
  r.SautAvantBloc(s, static_cast<float>(r.Canevas->LineHeight()) * kLignesFormules);
  if (PucesDemembrement(v)) {
    ImprimeElementTrace(s, "PASKOT", "Démembrement économique (formules de calcul);; ");
  } else {
    s.AppliqueStyle("TEXTE6");
    r.FixeAlignement(1);
    r.EcritTexte("Démembrement économique (formules de calcul) :");
    s.AppliqueStyle("TEXTE2");
  }
  r.NouvelleLigne();
  Formule(r, s, v, kImageFormuleUsufruit, kTexteFormuleUsufruit, 100, 8);
  r.NouvelleLigne();
  Formule(r, s, v, kImageFormuleNuePropriete, kTexteFormuleNuePropriete, 22, 9);
  r.NouvellePageRequise = true;
}

void ImprimeDemembrementDeClasse(LayoutReport& r, const char* classe) {
  const VarianteDemembrement* v = VarianteDemembrementDeClasse(classe);
  if (VarianteTrouvee(v, "dismemberment chapter", classe)) ImprimeDemembrement(r, *v);
}

}  // namespace velmora
