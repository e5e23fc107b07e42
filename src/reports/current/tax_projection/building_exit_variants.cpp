/*
 * Draws the building exit study for both layouts. The driver reads the client into the
 * designation, then prints the divider and the study as two flags ask. The study pairs label and
 * value lines read from work blocks under the report's CleInterfa and lays them out as three
 * tables, with the layouts' differences taken from one constant table. Divider and study both end
 * by setting NouvellePageRequise; the driver acts on it before the study, so the two do not share
 * a page.
 */
#include "reports/current/tax_projection/building_exit_variants.h"

#include <vector>

#include "document/style/editions.h"
#include "document/style/style_printing.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/client.h"
#include "foundation/database/operations.h"
#include "foundation/text/conversions.h"
#include "foundation/text/decimal_comma.h"
#include "reports/common/block_tables.h"
#include "reports/current/tax_projection/tax_projection_frame.h"

namespace velmora {

namespace {

const char kTitreSortie[] = "Sortie de l'immeuble d'une société à l'IS";
const char kLibellesSortie[] = "IW_IMPIMMISL";
const char kValeursSortie[] = "IW_IMPIMMISV";

// What the layouts draw differently.
struct VarianteSortie {
  int lignesTableau;           // labels a table holds; 0: every label written
  bool bandesTalmoSeulement;   // "TBGC" and "EFHC" in the Talmo edition only
  int lignesFinales;           // new lines after the third table
  bool mentionFinChapitre;     // the edition's end-of-chapter mark
};

// Indexed by the ancienne argument, false for row 0 and true for row 1, so the order of the rows
// matters.
constexpr VarianteSortie kVariantesSortie[] = {
    {20, false, 3, true},  // current
    {0, true, 2, false},   // older
};

// Labels are gathered first, then matched by position with the fields of a single value line, and
// the rows are added last. The caller must have opened the chapter, since only the table and the
// blank lines around it are made here.
void ImprimeTableau(LayoutReport& r, Tsimpression& s, int numero, const char* titre,
                    const VarianteSortie& v) {
  // Computed once because the band rows above and below the data must both be present or both be
  // absent.
  const bool bandes = !v.bandesTalmoSeulement || EstEditionTalmo();
  r.NouvelleLigne();
  r.NouvelleLigne();
  s.NouveauTableau();
  s.Placement = 3;
  AjouteRangee(s, "THG2/120/c", {});
  AjouteRangee(s, "TMG/120/c", {titre});
  AjouteRangee(s, "TBG", {" "});
  if (bandes) AjouteRangee(s, "TBGC", std::vector<std::string>(8, " "));
  AjouteRangee(s, "TBAN6", {" "});

  // Both block names end with the same formatted table number, which ties a table's labels to its
  // values.
  const std::string groupe = FormateEntier(numero, 5);
  std::vector<std::string> libelles;
  int ignores = 0;
  for (const LigneTravail& l : LignesBloc(r.CleInterfa, kLibellesSortie + groupe)) {
    const CellulesBloc c = DecoupeCellulesBloc(SupprimeBlancs(l.texte, 3), ",", kCellulesBloc);
    // A blank label is dropped without using up a value: labels A, blank, B with values 10, 20
    // print A 10 and B 20.
    if (velmora::EstVide(c[0])) continue;
    // With a limit of 20, the 21st non-blank label is counted in ignores instead of stored; a
    // limit of 0 stores them all.
    if (v.lignesTableau == 0 || static_cast<int>(libelles.size()) < v.lignesTableau)
      libelles.push_back(c[0]);
    else
      ++ignores;
  }
  // Cut labels do not stop the print: the table goes out with its first rows and the count is
  // reported.
  if (ignores > 0)
    SignaleAnomalieRapport(std::string(kTitreSortie) + ", table " + std::to_string(numero) + ": " +
                           std::to_string(ignores) + " label rows past the " +
                           std::to_string(v.lignesTableau) + " lines of the table are not printed");
  // The n-th label takes the n-th value, whatever the labels' numbers.
  const std::vector<LigneTravail> valeurs = LignesBloc(r.CleInterfa, kValeursSortie + groupe);
  // A row holds 64 fields: a label past them has no value.
  const CellulesBloc valeur = DecoupeCellulesBloc(
      valeurs.empty() ? std::string() : SupprimeBlancs(valeurs.front().texte, 3), ",", kCellulesBloc);
  // The shares print with a decimal comma; the designation stays as typed.
  const auto imprimee = [](const std::string& v) {
    // Only a value ending in % is converted, so 12.5% becomes 12,5% while a name containing a dot
    // keeps it.
    return !v.empty() && v.back() == '%' ? VirguleDecimale(v) : v;
  };
  for (size_t i = 0; i < libelles.size(); ++i)
    AjouteRangee(s, "L1/80,40/g,d", {libelles[i], i < valeur.size() ? imprimee(valeur[i]) : std::string()});

  AjouteRangee(s, "EFH/120/c", {});
  if (bandes) AjouteRangee(s, "EFHC", {" "});
  AjouteRangee(s, "FHG/120/c", {});
  AjouteRangee(s, "FMG/120/c", {});
  AjouteRangee(s, "FBG/120/c", {" "});
  s.AppliqueStyle("TEXTE2");
  r.NouvelleLigne();
}

}  // namespace

void ImprimeSortieImmeuble(LayoutReport& rapport, const std::string& flags, DesignationSortie& d,
                           bool ancienne) {
  Tsimpression s(&rapport);
  s.ChargePolices();
  HLitRecherche("CLIENT", "CODCLI", CodeDossierCourant);
  // When no client is found, the names already in d stay as the caller left them.
  if (!HEnDehors()) {
    d.nomClient = SupprimeBlancs(TexteItemHF("CLIENT", items::client::Nom.numero), 4);
    d.prenomClient = SupprimeBlancs(TexteItemHF("CLIENT", items::client::Prenom.numero), 3);
  }
  // Must be set before the divider prints, because the divider names the household from d.choix.
  d.choix = ChoixDesignationMenage();
  const ChampsOptions drapeaux = rapport.LitDrapeaux(flags);
  rapport.AjouteSignet(std::string("IMP_Simulation : ") + kTitreSortie);
  // The two tests differ on an empty field: the divider prints unless told N, the study only when
  // told O.
  if (drapeaux[kOptionPremierDrapeau] != "N") ImprimeIntercalaireSortie(rapport, drapeaux, d);
  if (drapeaux[kOptionPremierDrapeau + 1] == "O") {
    // Consumes the page request left by the divider. With no request pending, the study starts
    // where the pen stands.
    if (rapport.NouvellePageRequise) LayoutReport::NouvellePageChapitre(s);
    ImprimeEtudeSortie(rapport, ancienne);
  }
}

void ImprimeIntercalaireSortie(LayoutReport& rapport, const ChampsOptions& drapeaux,
                               const DesignationSortie& d) {
  // Tested again here because the report class also calls this function directly, without going
  // through the driver.
  if (drapeaux[kOptionPremierDrapeau] == "N") return;
  Tsimpression s(&rapport);
  rapport.AjouteSignet("Entête de chapitre;" + rapport.CodeDocument + ";1");
  LayoutReport::NouvellePageChapitre(s);
  s.AppliqueStyle("TEXTE1");
  s.EcritEntetePied("1,1");
  std::string texte = std::string("DIVUVA;") + kTitreSortie + "  ;" + DesignationMenage(d.choix) + ";" +
                      "EN PLEINE PROPRIETE OU EN NUE-PROPRIETE;";
  // Only the study that follows is announced.
  if (drapeaux[kOptionPremierDrapeau + 1] == "O") texte += "Etude;";
  ImprimeElementTrace(s, "INTERCALAIRE+", texte);
  s.AppliqueStyle("TEXTE1");
  rapport.NouvellePageRequise = true;
}

// Opens the chapter, then draws tables 1 to 3 in order; each number selects that table's label and
// value blocks.
void ImprimeEtudeSortie(LayoutReport& rapport, bool ancienne) {
  const VarianteSortie& v = kVariantesSortie[ancienne ? 1 : 0];
  Tsimpression s(&rapport);
  s.EcritEntetePied("1,1");
  ImprimeElementTrace(s, "Titre", std::string(kTitreSortie) + ";Etude;DIVUVA");
  rapport.AjouteSignet("Etude;" + rapport.CodeDocument + ";2");
  s.LimiteBas = 260;
  s.AppliqueStyle("TITRE GRAPHE");
  s.AppliqueStyle("S::GAUCHE");
  ImprimeTableau(rapport, s, 1, "Paramètres", v);
  ImprimeTableau(rapport, s, 2, "Sortie démembrée", v);
  ImprimeTableau(rapport, s, 3, "Sortie en pleine propriété", v);
  for (int i = 0; i < v.lignesFinales; ++i) rapport.NouvelleLigne();
  if (v.mentionFinChapitre) MentionFinChapitre(&rapport, 275);
  // Leaves the page change to whatever prints next, so no blank page is produced if nothing
  // follows.
  rapport.NouvellePageRequise = true;
}

}  // namespace velmora
