/*
 * Supplies the steps from which projection reports are assembled: cover, divider, chapter
 * headings, tables and charts, drawn on the report r_ with layout differences read from v_.
 * OuvreProjection comes first, because it loads the colours, client names and household choice
 * that later steps print, and it returns the flags the divider needs. Tables follow a fixed path
 * of opening, rows and closing, with their data read line by line from work blocks under
 * CleInterfa. Charts are built as a script, closed by FinCourbesProjection, then placed with a
 * legend below.
 */
#include "reports/current/tax_projection/projection_steps.h"

#include <algorithm>

#include <cmath>
#include <numeric>

#include "document/charts/chart.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/client.h"
#include "foundation/database/operations.h"
#include "foundation/print_jobs/job_reader.h"
#include "foundation/system/chart_program.h"
#include "foundation/text/conversions.h"
#include "foundation/text/decimal_comma.h"
#include "foundation/text/positions.h"
#include "foundation/text/dates.h"
#include "foundation/text/wording.h"
#include "reports/common/chart_script.h"
#include "reports/current/tax_projection/projection_variants.h"
#include "document/style/editions.h"
#include "platform/canvas/canvas_fonts.h"
#include "reports/current/wealth_review/general_information_report.h"
#include "reports/current/wealth_review/projection_report.h"

namespace velmora {

// A budget fills only the first five colours and leaves the last two as constructed. With palette
// set, an entry is the screen colour's number as text, such as 14 for yellow; otherwise it is the
// value CouleursEcran holds at that index.
CouleursProjection LitCouleursProjection(bool budget, bool palette) {
  // Yellow, green, cyan light; magenta dark; red light; grey light; blue dark.
  constexpr int kEcran[7] = {14, 10, 11, 5, 12, 7, 1};
  CouleursProjection c;
  for (int i = 0; i < (budget ? 5 : 7); ++i)
    c[static_cast<size_t>(i)] = palette ? std::to_string(kEcran[i]) : CouleursEcran[kEcran[i]];
  return c;
}

namespace {

// "M.", "Mme" or "Mlle" from the civility of the household's person 1 or 2.
std::string AbregeCivilite(char personne) {
  // The first eight characters identify the household and the ninth the person, so appending 2
  // reaches the second person's record whichever one the current dossier code names.
  const std::string code = CopyFrom(CodeDossierCourant, 1, 8) + personne;
  // A missing record gives an empty abbreviation, so the heading cell prints blank and the report
  // goes on.
  if (!LitEnregistrementExact("CLIENT", "CODCLI", code)) return "";
  const std::string c = SupprimeBlancs(TexteItemHF("CLIENT", items::client::Civilite.numero), 3);
  if (c == "1") return "M.";
  if (c == "2") return "Mme";
  if (c == "3") return "Mlle";
  return "";
}

}  // namespace

// The count is capped at kCellulesBloc, so asking for more fields than a row has cells cannot run
// past the end of cellules.
void DecoupeLigneProjection(const std::string& texte, CellulesBloc& cellules, int nombre) {
  DecoupeListeVirgule(SupprimeBlancs(texte, 3), cellules, std::min(nombre, kCellulesBloc));
}

// Relies on the date text starting with the year: 20250314 gives 2025. This is the work date, not
// the real day.
int AnneeDeTravail() { return ConvertitEnEntier(CopyFrom(DonneDateDuJour(0), 1, 4)); }

// Holds the settings common to the curves. Callers add colours, values and labels to the result,
// then pass it to FinCourbesProjection.
ScriptGraphe DebutCourbesProjection() {
  ScriptGraphe g;
  g.Parametre("IMPRIMESANSVOIR", "1")
      .Parametre("TYPEGRAPHE", "3")
      .Parametre("STYLEGRAPHE", "6")
      .Parametre("COLONNEGRILLE", "1")
      .Parametre("CONTOURGRAPHE", "1")
      .NomGraphe("WMF")
      .Police("FONT", "Arial Narrow");
  return g;
}

std::vector<std::string> FinCourbesProjection(const ScriptGraphe& g) {
  std::vector<std::string> script = g.Termine();
  // Termine's last line is removed so that the extra settings can be appended before the closing
  // FIN=! line. Termine must return at least one line, as pop_back on an empty vector is
  // undefined.
  script.pop_back();
  for (const char* l :
       {"#LARGEURLIGNE=#1 6", "#PARAMETRES=CONTOURGRAPHE=1", "#PARAMETRES=DIMENSIONXY=120+90+5",
        "#PARAMETRES=PROFONDEUR=10", "#PARAMETRES=LEGENDE=0", "#POLICES=ANGLEXY=0+0",
        "#POLICES=TAILLEXY=12+12", "FIN=!"})
    script.emplace_back(l);
  return script;
}

// Colours arrive in the chart script's notation and are converted here, so a caller can give the
// same string to the curve and to its legend entry.
Tlegende LegendeProjection(const std::vector<std::pair<std::string, std::string>>& entrees,
                           int hauteur) {
  Tlegende legende(hauteur, 10, "Arial Narrow", 15, 0xFFFFFF, 100);
  for (const auto& [couleur, libelle] : entrees)
    legende.AjouteElement(static_cast<int32_t>(CouleurDeScript(couleur)), libelle);
  return legende;
}

std::string CelluleProjection(const std::string& texte) { return SupprimeBlancs(texte, 3); }

namespace {

// An amount or a rate: digits, blanks, sign and decimal mark only.
bool EstMontant(const std::string& t) {
  // At least one digit is required and no other kind of character is allowed: 1 250,50 and -3.5%
  // pass, while a lone dash, an empty cell and 12 ans do not.
  return t.find_first_of("0123456789") != std::string::npos &&
         t.find_first_not_of("0123456789 +-.,%") == std::string::npos;
}

}  // namespace

// Works on its own copy of the widths and only ever enlarges them. Cells that are not amounts are
// ignored, so a long text does not stretch its column.
std::vector<int> LargeursSansCoupe(std::vector<int> largeurs,
                                   const std::vector<std::vector<std::string>>& lignes) {
  // The data rows print in Calibri 9 (the "L1" and "L2" rows of the layout).
  CanvasFont police;
  police.face = "Calibri";
  police.size = 9;
  for (const std::vector<std::string>& l : lignes)
    for (size_t k = 0; k < l.size() && k < largeurs.size(); ++k) {
      const std::string t = CelluleProjection(l[k]);
      if (!EstMontant(t)) continue;
      const double besoin = TextWidthMm(police, t);
      if (besoin <= Timp_rtf_document::PlaceDansCellule(largeurs[k])) continue;
      // The margins are the part of the column its text cannot use. If a column of 15 leaves 13
      // for text, they are 2, and an amount needing 16.3 gives 18.3, rounded up to 19. Rounding
      // down would leave the amount short of room again.
      const double marges = largeurs[k] - Timp_rtf_document::PlaceDansCellule(largeurs[k]);
      largeurs[k] = std::max(largeurs[k], static_cast<int>(std::ceil(besoin + marges)));
    }
  return largeurs;
}

// Builds the part of a row descriptor that follows the style name: widths 10, 8 and alignments c,
// d give /10,8/c,d, which callers append to a name such as L1 or TMG.
std::string DescripteurColonnes(const std::vector<int>& largeurs,
                                const std::vector<std::string>& alignements) {
  std::string d = "/", a = "/";
  for (size_t k = 0; k < largeurs.size(); ++k) d += (k ? "," : "") + std::to_string(largeurs[k]);
  for (size_t k = 0; k < alignements.size(); ++k) a += (k ? "," : "") + alignements[k];
  return d + a;
}

int LargeurTotale(const std::vector<int>& largeurs) {
  return std::accumulate(largeurs.begin(), largeurs.end(), 0);
}

// The report passes itself to CorpsProjection as the surface to draw on, along with the current
// layout's differences.
ProjectionReport::ProjectionReport(const std::string& code, const std::string& cleInterfa,
                                   const std::string& codeDossier,
                                   std::vector<std::string>* signets, RichTextBlock* texteRiche,
                                   Trtf_parseur* rtf, ReportCanvas* canevas)
    : TaxProjectionReport(code, cleInterfa, codeDossier, signets, texteRiche, rtf, canevas),
      CorpsProjection(*this, kProjectionActuelle) {}

std::vector<int> CorpsProjection::Largeurs(std::vector<int> largeurs,
                                           const std::vector<std::vector<std::string>>& lignes) const {
  // A layout without largeursAjustees keeps the given widths, and its rows are not measured.
  return v_.largeursAjustees ? LargeursSansCoupe(std::move(largeurs), lignes) : largeurs;
}

// Must run before the cover and the divider, which both print ChoixDesignation.
void CorpsProjection::PrepareProjection(Tsimpression& s, bool budget) {
  s.ChargePolices();
  Couleurs = LitCouleursProjection(budget, v_.couleursPalette);
  HLitRecherche("CLIENT", "CODCLI", CodeDossierCourant);
  // Cleared before the lookup result is tested, so a client that is not found leaves empty names
  // and not those of an earlier run.
  NomClient.clear();
  PrenomClient.clear();
  if (!HEnDehors()) {
    NomClient = SupprimeBlancs(TexteItemHF("CLIENT", items::client::Nom.numero), 4);
    PrenomClient = SupprimeBlancs(TexteItemHF("CLIENT", items::client::Prenom.numero), 3);
  }
  ChoixDesignation = ChoixDesignationMenage();
}

// The outline entry has three parts: label, document code and ordinal. The cover uses ordinal 1,
// the divider 2, and the chapters below 3 and 4.
void CorpsProjection::OuvreChapitreProjection(Tsimpression& s, const std::string& section,
                                               int ordinal, const std::string& signet) {
  s.EcritEntetePied("1,1");
  r_.AjouteSignet(signet + ";" + r_.CodeDocument + ";" + std::to_string(ordinal));
  s.LimiteBas = 260;
  // The mention is joined to the section name inside one field of the title, so the number of
  // fields is the same with or without it.
  const std::string mention = EurosConstants ? MentionEurosConstants(AnneeDeTravail()) : "";
  ImprimeElementTrace(s, "Titre", TitreProjection() + ";" + section + mention + ";DIVUVA");
}

// One line feed ends the title itself and lignes adds more: avant 2 and lignes 1 give two feeds
// before the text and two after it. The style is applied first so that it is in force for all of
// them.
void CorpsProjection::EcritIntituleProjection(Tsimpression& s, const std::string& texte,
                                               int lignes, int avant) {
  s.AppliqueStyle("TITRE GRAPHE");
  for (int i = 0; i < avant; ++i) r_.NouvelleLigne();
  s.EcritTexte(texte, 0, "", 0);
  r_.NouvelleLigne();
  for (int i = 0; i < lignes; ++i) r_.NouvelleLigne();
}

// The frame rows take largeur while the heading rows carry their own widths, so largeur should be
// the sum of those columns, as LargeurTotale gives it. The table is left open for data rows until
// FermeTableauProjection is called.
void CorpsProjection::OuvreTableauProjection(
    Tsimpression& s, int largeur,
    const std::vector<std::pair<std::string, std::vector<std::string>>>& entetes) {
  const std::string w = std::to_string(largeur);
  s.Placement = 3;
  s.NouveauTableau();
  AjouteRangee(s, "THG/" + w + "/c", {" "});
  for (const auto& [descripteur, cellules] : entetes) AjouteRangee(s, descripteur, cellules);
  AjouteRangee(s, "TMG/" + w + "/c", {" "});
  AjouteRangee(s, "TBG", {" "});
  // The same condition as in FermeTableauProjection; changing one alone would give a table a band
  // at only one end.
  if (!v_.bandesTalmoSeulement || EstEditionTalmo())
    AjouteRangee(s, "TBGC", {" \\ \\ \\ \\ \\ \\ \\"});
  AjouteRangee(s, "TBAN6", {" "});
}

// Odd k takes style L2 and even k takes L1. Passing a counter that grows by one per row makes the
// shading alternate.
void CorpsProjection::AjouteLigneProjection(Tsimpression& s, int k, const std::string& colonnes,
                                             const std::vector<std::string>& cellules) {
  std::vector<std::string> imprimees = cellules;
  // Only cells that read as amounts are converted: 1250.5 becomes 1250,5, while a label such as
  // Lot 2.1 keeps its dot.
  for (std::string& c : imprimees)
    if (EstMontant(CelluleProjection(c))) c = VirguleDecimale(c);
  AjouteRangee(s, (k % 2 == 1 ? "L2" : "L1") + colonnes, imprimees);
}

void CorpsProjection::FermeTableauProjection(Tsimpression& s) {
  const bool bandes = !v_.bandesTalmoSeulement || EstEditionTalmo();
  // The closing rows go out in this order, and EFHC alone is left out when the bands are not
  // drawn.
  for (const char* r : {"EFH", "EFHC", "FHG", "FMG"})
    if (bandes || std::string(r) != "EFHC") AjouteRangee(s, r, {" "});
  AjouteRangee(s, "FBG", {});
}

// Keeps the chart and its legend together by settling the page break first, then draws them one
// under the other and leaves the pen below both.
void CorpsProjection::InsereGrapheProjection(
    Tsimpression& s, const std::vector<std::string>& script,
    const std::vector<std::pair<std::string, std::string>>& legende, int hauteur) {
  constexpr float kLargeur = 120, kHauteur = 90;
  // Two rules for the break: a layout with a maximum start position changes page once the pen is
  // past it, while the other reserves the full height, 90 + 30 = 120 for a legend of 30.
  if (v_.debutGrapheMaximal > 0 && r_.PositionY() > v_.debutGrapheMaximal)
    s.SautPage(true, false, 10, 15);
  else
    r_.SautAvantBloc(s, kHauteur + static_cast<float>(hauteur));
  // Pictures do not move the pen: the lines under each go past it, however
  // high a line of the current style is.
  const auto passe = [this](float bas) {
    // The limit of 60 feeds ends the loop even if the position does not reach bas.
    for (int i = 0; i < 60 && r_.PositionY() < bas; ++i) r_.NouvelleLigne();
  };
  // Read after the possible page break, which moves the pen; an earlier reading would place the
  // lines that follow wrongly.
  const float haut = r_.PositionY();
  PlaceGraphe(r_, script, kLargeur, kHauteur, 3, 0);
  passe(haut + kHauteur);
  const Tlegende l = LegendeProjection(legende, hauteur);
  // Read again because whole line feeds can carry the pen a little past the bottom of the chart.
  const float hautLegende = r_.PositionY();
  r_.InsereImage(l.Image(), 0, static_cast<float>(l.Largeur()), static_cast<float>(hauteur), 3);
  passe(hautLegende + static_cast<float>(hauteur));
}

// Assembles the cover as one text of fields separated by semicolons. Fields are found by position,
// and s.Garde gives the positions of those that need special layout, so the list and those indexes
// must change together.
void CorpsProjection::ImprimePageDeGarde(const std::string& titre, bool budget) {
  Tsimpression s(&r_);
  r_.NouvellePageChapitre(s);
  s.EcritEntetePied("1,2");
  s.AppliqueStyle("TEXTE1");
  // The study is dated by its work date; the adviser signs on the real day.
  const std::string dateTravail = RedigeDate(DonneDateDuJour(0), false, false, 0, true);
  const std::string dateJour = RedigeDate(DonneDateReelle(), false, false, 0, true);
  const ConseillerPageGarde c = LitConseillerPageGarde(dateJour);
  // The third line is joined only when it is not blank: B and C print as B - C, and B alone prints
  // without a dash.
  const bool ligne3 = !SupprimeBlancs(c.lignes[2], 3).empty();
  std::vector<std::string> champs = {
      titre,
      DesignationMenage(ChoixDesignation),
      c.auteur,
      c.lignes[0],
      c.lignes[1] + (ligne3 ? " - " + c.lignes[2] : std::string()),
      c.ville,
      LigneTelephoneFax(c),
      LigneEmail(c),
      "",
      "DIVUVA",
      "",
      r_.CodeDossier,
      "20",
      "40",
      "10000",
      "850",
  };
  // The fields above occupy positions 0 to 15 and the four blanks 16 to 19, so the two dates and
  // the edition name land on 20, 21 and 22, the indexes given to s.Garde below. One more field
  // above would shift all three.
  if (!budget) {
    champs.insert(champs.end(), 4, std::string());
    champs.push_back(dateTravail);
    champs.push_back(RedigeDate(DateSimulation, false, false, 0, true));
    champs.push_back(c.nomEdition);
  }
  // One field each, whatever the user typed; the logo is the installation's.
  for (std::string& t : champs) t = SansPointVirgule(t);
  // Fills the blank reserved just after DIVUVA. It is set after the loop, so the logo's text is
  // not altered by SansPointVirgule.
  champs[10] = LogoPageGarde();
  std::string texte;
  for (const std::string& t : champs) texte += t + ";";
  // The asset report's dates follow four empty fields; the budget report's
  // cover has none, its study line carries the day and the adviser.
  s.Garde = budget ? DispositionGarde{0, 1, -1, -1, -1, -1, 2}
                   : DispositionGarde{0, 1, 20, 21, 22, -1, 2};
  r_.NouvelleLigne();
  ImprimeElementTrace(s, "GARDE", texte);
  r_.NouvelleLigne();
  r_.NouvellePageRequise = true;
}

// Loads the shared state before anything is drawn, then returns the flags so that the caller can
// pass them to the divider and decide which chapters to print.
LayoutReport::Drapeaux CorpsProjection::OuvreProjection(Tsimpression& s,
                                                             const std::string& flags,
                                                             const std::string& groupe,
                                                             const std::string& garde, bool budget) {
  PrepareProjection(s, budget);
  const LayoutReport::Drapeaux drapeaux = r_.LitDrapeaux(flags);
  r_.AjouteSignet(groupe);
  // Anything but N prints the cover, an empty field included.
  if (drapeaux[2] != "N") {
    r_.AjouteSignet("Page de garde;" + r_.CodeDocument + ";1");
    ImprimePageDeGarde(garde, budget);
  }
  return drapeaux;
}

// Each pair in lignes holds a flag's index and the line announcing its chapter.
void CorpsProjection::ImprimeIntercalaireProjection(
    const LayoutReport::Drapeaux& drapeaux, const std::vector<std::pair<int, const char*>>& lignes) {
  if (drapeaux[3] == "N") return;
  r_.AjouteSignet("Entête de chapitre;" + r_.CodeDocument + ";2");
  Tsimpression s(&r_);
  r_.NouvellePageChapitre(s);
  s.AppliqueStyle("TEXTE1");
  s.EcritEntetePied("1,1");
  std::string texte = "DIVUVA;" + TitreProjection() + ";" +
                      SansPointVirgule(DesignationMenage(ChoixDesignation)) + ";";
  // A line is left out only when its flag is N, so the divider lists a chapter whose flag is
  // empty.
  for (const auto& [champ, ligne] : lignes)
    if (drapeaux[static_cast<size_t>(champ)] != "N") texte += std::string(ligne) + ";";
  ImprimeElementTrace(s, "INTERCALAIRE", texte);
  s.AppliqueStyle("TEXTE1");
  r_.NouvellePageRequise = true;
}

// Prints the study's parameters from one block, then the list of items from another. Either block
// may be absent: without the first the parameter lines are skipped, and without the second the
// chapter ends before any table row is added.
void CorpsProjection::ImprimeEtatProjection(const EtatProjection& etat) {
  Tsimpression s(&r_);
  OuvreChapitreProjection(s, etat.section, 3, etat.section);
  CellulesBloc c;
  LecteurBloc bloc(r_.CleInterfa);
  if (bloc.LitPremiereLigneBloc("IW_SIMPRJGEN00001")) {
    DecoupeLigneProjection(bloc.Ligne().texte, c, 2);
    s.AppliqueStyle("TEXTE1");
    for (int i = 0; i < 3; ++i) r_.NouvelleLigne();
    s.EcritTexte("Inflation : " + VirguleDecimale(c[0]), 0, "", 0);
    for (int i = 0; i < 2; ++i) r_.NouvelleLigne();
    s.EcritTexte("Durée de l'étude : " + c[1], 0, "", 0);
    r_.NouvelleLigne();
  }
  s.NouveauTableau();
  s.Placement = 3;
  if (!bloc.LitPremiereLigneBloc("IW_SIMPRJLST00001")) return;
  const std::string d = etat.colonnes;
  EcritIntituleProjection(s, etat.sousTitre, 1);
  OuvreTableauProjection(s, etat.largeur, {{"TMG" + d, etat.entete1}, {"TMG" + d, etat.entete2}});
  c = CellulesBloc();
  // Captures c by reference, so it prints whichever line was split last. The first four cells are
  // common, and etat.categories supplies the rest of the row.
  auto item = [&] {
    std::vector<std::string> r = {c[0], c[1], c[2], VirguleDecimale(c[3])};
    for (std::string& t : etat.categories(c)) r.push_back(std::move(t));
    AjouteRangee(s, "L1" + d, r);
  };
  // The first line was already read by the test above, hence a loop that handles a line before
  // asking for the next.
  do {
    DecoupeLigneProjection(bloc.Ligne().texte, c, 8);
    // A star in the second cell marks a group: a line reading Immobilier,* prints a spacer row and
    // the name, then the following line is read and printed as the group's first item. A group
    // name that ends the block leaves the loop, and the table is still closed.
    if (c[1] == "*") {
      AjouteRangee(s, "(L)(G100)(T3)()(RTF_NOIR)" + d, {""});
      AjouteRangee(s, "(L)(G100)(TG9)()(RTF_NOIR)" + d, {c[0]});
      // The group's first item prints in the same step.
      if (!bloc.LitLigneSuivanteBloc()) break;
      DecoupeLigneProjection(bloc.Ligne().texte, c, 8);
    }
    item();
  } while (bloc.LitLigneSuivanteBloc());
  FermeTableauProjection(s);
}

// The block gives the group count and names on its first line, the second heading row on the next,
// then one line per year. Those lines feed the table and, kept as raw text, the chart.
void CorpsProjection::ImprimeEvolutionGlobale() {
  Tsimpression s(&r_);
  OuvreChapitreProjection(s, "Evolution globale", 4, "Evolution globale");
  s.NouveauTableau();
  s.Placement = 3;
  LecteurBloc bloc(r_.CleInterfa);
  CellulesBloc c;
  std::vector<std::string> annees;
  // The block is used only if its first line has numero2 at 0; otherwise no table is drawn and
  // annees stays empty, which also rules out the chart.
  if (bloc.LitPremiereLigneBloc("IW_SIMPRJLST00002") && bloc.Ligne().numero2 == 0) {
    DecoupeLigneProjection(bloc.Ligne().texte, c, 20);
    EcritIntituleProjection(s, "Evolution globale", 1);
    // The producer writes at most 16 groups a row.
    const int n = std::clamp(ConvertitEnEntier(c[0]), 0, 16);
    std::vector<std::string> t1 = {"Année", "Age", " de", "Total"};
    for (int i = 1; i <= n; ++i) t1.push_back(c[static_cast<size_t>(i)]);
    // The second person's heading stays blank unless SituationCouple is 1 or 2.
    std::vector<std::string> t2 = {"", AbregeCivilite('1'),
                                   SituationCouple == 1 || SituationCouple == 2
                                       ? AbregeCivilite('2')
                                       : std::string(),
                                   ""};
    if (bloc.LitLigneSuivanteBloc()) DecoupeLigneProjection(bloc.Ligne().texte, c, 20);
    for (int i = 0; i < n; ++i) t2.push_back(c[static_cast<size_t>(i)]);
    // All the years are read before the table is opened, because the widths depend on the widest
    // amounts and the heading rows already need the final descriptor.
    std::vector<std::vector<std::string>> rangs;
    while (bloc.LitLigneSuivanteBloc()) {
      // A year's cells are its own: a group past its last year is empty,
      // not the year before's.
      c = CellulesBloc{};
      DecoupeLigneProjection(bloc.Ligne().texte, c, 15);
      std::vector<std::string> r;
      for (int i = 0; i < n + 4; ++i) r.push_back(CelluleProjection(c[static_cast<size_t>(i)]));
      rangs.push_back(std::move(r));
      annees.push_back(bloc.Ligne().texte);
    }
    // Year, two ages and total, then 15 for each group: three groups start at 41 + 45 = 86 in all,
    // before Largeurs widens any column.
    std::vector<int> largeurs = {10, 8, 8, 15};
    std::vector<std::string> alignements = {"c", "c", "c"};
    for (int i = 0; i < n; ++i) {
      largeurs.push_back(15);
      alignements.push_back("c");
    }
    largeurs = Largeurs(largeurs, rangs);
    const std::string d = DescripteurColonnes(largeurs, alignements);
    OuvreTableauProjection(s, LargeurTotale(largeurs), {{"TMG" + d, t1}, {"TMG" + d, t2}});
    int k = 0;
    // Raising k before the call makes the first year row 1, hence style L2.
    for (const auto& r : rangs) AjouteLigneProjection(s, ++k, d, r);
    FermeTableauProjection(s);
  }
  s.AppliqueStyle("TEXTE1");
  for (int i = 0; i < 3; ++i) r_.NouvelleLigne();
  EcritAvantGrapheEvolution(s);
  // Without years there is nothing to plot, but the text before the chart has already been
  // printed.
  if (annees.empty()) return;
  ScriptGraphe g = DebutCourbesProjection();
  // Series 1 is the total, in the colour its legend entry reuses. Series 2 is zero for each year
  // and draws a flat grey line at the base.
  g.Couleur(1, s.CouleurGraphe(3)).Couleur(2, "$C0C0C0");
  for (const std::string& texte : annees) {
    CellulesBloc a;
    DecoupeLigneProjection(texte, a, 15);
    // Cell 3 is the Total column of the table. Its spaces are removed so that 125 000 reaches the
    // script as 125000; the year in cell 0 becomes the label.
    g.Valeur(1, SupprimeEspaces(a[3])).Valeur(2, "0").Etiquette(SupprimeBlancs(a[0], 3));
  }
  InsereGrapheProjection(s, FinCourbesProjection(g), {{s.CouleurGraphe(3), "Total"}}, 30);
}

}  // namespace velmora
