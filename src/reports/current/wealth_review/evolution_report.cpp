/*
 * Prints the estate evolution report, the present situation beside a simulated one: assets and
 * debts, then budget, then a succession page per person. PiloteEvolution reads the option flags
 * and runs the chapters through callbacks. The divider step goes first because it also loads the
 * client's situation and the comparison date, which the later chapters rely on. The Corps
 * functions take their figures from work rows found by r.CleInterfa and a row code, and draw them
 * as table rows named by style. Layout differences arrive through VarianteEvolution; Timp_evol1_V2
 * passes kEvolutionActuelle and keeps the loaded situation between calls.
 */
#include "reports/current/wealth_review/evolution_report.h"

#include <array>
#include <cmath>
#include <vector>

#include "document/base/print_constants.h"
#include "document/style/editions.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/items/client.h"
#include "foundation/database/operations.h"
#include "foundation/household/client_detail.h"
#include "foundation/print_jobs/rows/wealth_review_rows.h"
#include "foundation/settings/edition.h"
#include "foundation/text/chapters.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "reports/common/chart_script.h"
#include "reports/common/evolution_variants.h"
#include "reports/common/review_variants.h"
#include "reports/current/wealth_review/evolution_rows.h"
#include "reports/current/wealth_review/review_tables.h"

namespace velmora {

namespace {

// Categories are numbered from 1, so slot 0 is a filler that the table loops skip. The count
// passed with a label array must match its last index, here 8; a larger one would read past the
// end.
const char* const kEvolLibellesActif[] = {"",
                                          "Immobilier d'usage",
                                          "Immobilier de rapport",
                                          "Foncier non bâti",
                                          "Valeurs mobilières",
                                          "Liquidités",
                                          "Biens divers",
                                          "Assurance-vie et bon de capitalisation",
                                          "Participations et droits sociaux"};
const char* const kEvolLibellesPassif[] = {"",
                                           "Emprunts sur immobilier d'usage",
                                           "Emprunts sur immobilier de rapport",
                                           "Emprunts sur foncier",
                                           "Emprunts divers",
                                           "Dettes et engagements"};
const char* const kEvolLibellesRevenus[] = {"",
                                            "Revenus professionnels",
                                            "Revenus fonciers",
                                            "Revenus fonciers",
                                            "Revenus mobiliers",
                                            "Revenus d'assurance-vie",
                                            "Autre revenus"};
const char* const kEvolLibellesCharges[] = {"", "Emprunts", "Dettes", "Dépenses", "Impôt"};
// Unlike the arrays above, this one starts at 0: label k belongs to cell k of the tax rows read by
// EvolLitFiscalite, so reordering the labels alone would put amounts under the wrong heading.
const char* const kEvolLibellesFiscalite[] = {"I.R. exceptionnel",
                                              "I.S. exceptionnel (théorique)",
                                              "Plus-values exceptionnelles",
                                              "Droits de donation payés",
                                              "Droits de succession",
                                              "Taxation forfaitaire assurance-vie",
                                              "Prélèvements sociaux assurance-vie"};
// Sizes both the label loop and the arrays of amounts, so it has to change together with
// kEvolLibellesFiscalite.
constexpr int kEvolLignesFiscalite = 7;
// A chart's title, its line and the space above the picture.
constexpr float kTitreGrapheEvolution = 20;

const char kEvolTitreRapport[] = "Evolution du patrimoine";
// Six widths, then one alignment letter per column. The widths add up to 175, the figure passed
// with "MONTANT" after the tables that use them.
const char kEvolLargeurs6[] = "/60,25,20,25,20,25/g,d,d,d,d,d";

std::string EvolMontant(double montant) { return FormateMontantRapport(montant); }

// The band rows the layout draws of `styles`.
std::vector<const char*> EvolBandes(const VarianteEvolution& v, std::vector<const char*> styles) {
  return StylesDessines(v.bandesTalmoSeulement, styles);
}

// The band rows under a table's heading.
void EvolBandesEntete(Tsimpression& s, const VarianteEvolution& v) {
  // Only the middle "TBGC" row depends on the variant; the rows around it are drawn in both cases.
  AjouteRangee(s, "TBG", {});
  if (BandeDessinee(v.bandesTalmoSeulement)) AjouteRangee(s, "TBGC", {" ", " ", " ", " ", " ", " ", " ", ""});
  AjouteRangee(s, "TBAN6", {});
}

void EvolEnteteComparaison(Tsimpression& s, const VarianteEvolution& v) {
  s.FixePlacement(3);
  // Each 45 spans an amount column and its percentage column in the rows below (25 + 20), which
  // keeps the headings over their pairs. Changing kEvolLargeurs6 means changing these widths too.
  AjouteRangee(s, "THG2/60,45,45,25/c,c,c,d", {});
  AjouteRangee(s, "TMG9/60,45,45,25/c,c,c,d",
               {"", "                Actuel", "                Simulé", "Ecart"});
  EvolBandesEntete(s, v);
}

// The closing rows of a six-column comparison table, its total on "FMG".
void EvolTotal(Tsimpression& s, const std::vector<std::string>& cellules, const VarianteEvolution& v) {
  for (const char* style : EvolBandes(v, {"EFH", "EFHC", "FHG"}))
    AjouteRangee(s, style + std::string(kEvolLargeurs6), {});
  // The total row must have six cells, in the same order as the category rows: label, current
  // amount and percentage, simulated amount and percentage, gap.
  AjouteRangee(s, "FMG" + std::string(kEvolLargeurs6), cellules);
  AjouteRangee(s, "FBG" + std::string(kEvolLargeurs6), {" "});
}

// Tests the rounded total, as the category rows do: 0.4 rounds to 0 and leaves the cell blank,
// while 0.5 rounds to 1 and prints "100 %".
std::string EvolCent(double total) { return std::round(total) > 0 ? "100 %" : ""; }

// The amounts of a row code by category, as the layout reads them.
SommesEvolution EvolSommes(const LayoutReport& r, const char* code, int nombre,
                           const VarianteEvolution& v) {
  // A variant may fix the number of category slots itself; 0 means that the table's own count is
  // used.
  return SommeEvolution(r.CleInterfa, code, v.emplacements ? v.emplacements : nombre,
                        v.horsTableDansTotaux);
}

// One table of the assets comparison: a row per category, the percentage
// shown for an amount that rounds above 0.
void EvolTableBiens(Tsimpression& s, const SommesEvolution& t, const char* const* libelles,
                    int nombre, const char* libelleTotal, bool anterieure,
                    const VarianteEvolution& v) {
  // Draws its own heading, unlike EvolTableBudget, so callers must not add one.
  EvolEnteteComparaison(s, v);
  for (int c = 1; c <= nombre; ++c) {
    const double a = t.Actuel(c), m = t.Simule(c);
    // Odd categories take STYLE2 and even ones STYLE1, so the first row under the heading is
    // STYLE2.
    AjouteRangee(s, (c % 2 ? "STYLE2" : "STYLE1") + std::string(kEvolLargeurs6),
                 {libelles[c], EvolMontant(a),
                  std::round(a) > 0 ? PourcentageEvolution(a, t.totalActuel) : "", EvolMontant(m),
                  std::round(m) > 0 ? PourcentageEvolution(m, t.totalSimule) : "",
                  EvolMontant(EcartEvolution(a, m, anterieure))});
  }
  EvolTotal(s, {libelleTotal, EvolMontant(t.totalActuel), EvolCent(t.totalActuel),
                EvolMontant(t.totalSimule), EvolCent(t.totalSimule),
                EvolMontant(EcartEvolution(t.totalActuel, t.totalSimule, anterieure))}, v);
  ImprimeElementTrace(s, "MONTANT", "175");
}

// One table of the budget comparison: the percentages are shares of the
// income, shown when that total rounds above 0.
void EvolTableBudget(Tsimpression& s, const SommesEvolution& t, const SommesEvolution& revenus,
                     const char* const* libelles, int nombre, const char* libelleTotal,
                     bool anterieure, const VarianteEvolution& v) {
  // Both tests look at the income total, not at the table's own, since income is the divisor. With
  // no income, or one that rounds to 0, the column stays blank and no division by zero can arise.
  // Charges of 12,000 against an income of 48,000 show as a quarter.
  const bool pctActuel = std::round(revenus.totalActuel) > 0;
  const bool pctSimule = std::round(revenus.totalSimule) > 0;
  // No heading is drawn here: the income and charges tables have different ones, and the caller
  // has to add its own first.
  for (int c = 1; c <= nombre; ++c) {
    const double a = t.Actuel(c), m = t.Simule(c);
    AjouteRangee(s, (c % 2 ? "STYLE2" : "STYLE1") + std::string(kEvolLargeurs6),
                 {libelles[c], EvolMontant(a),
                  pctActuel ? PourcentageEvolution(a, revenus.totalActuel) : "", EvolMontant(m),
                  pctSimule ? PourcentageEvolution(m, revenus.totalSimule) : "",
                  EvolMontant(EcartEvolution(a, m, anterieure))});
  }
  EvolTotal(s, {libelleTotal, EvolMontant(t.totalActuel), EvolCent(t.totalActuel),
                EvolMontant(t.totalSimule), EvolCent(t.totalSimule),
                EvolMontant(EcartEvolution(t.totalActuel, t.totalSimule, anterieure))}, v);
  ImprimeElementTrace(s, "MONTANT", "175");
}

void EvolLignes(Timp_rtf_document& d, int n) {
  // A count of 0 or less adds nothing, which lets a variant drop a gap by setting its line count
  // to 0.
  for (int i = 0; i < n; ++i) d.NouvelleLigne();
}

void EvolTitreTableau(Timp_rtf_document& d, Tsimpression& s, const char* titre, int lignes = 0) {
  s.AppliqueStyle("TITRE GRAPHE");
  d.EcritTexte(titre);
  d.NouvelleLigne();
  // Back to the text style before the blank lines, so that they and whatever follows do not keep
  // the title's style.
  s.AppliqueStyle("TEXTE2");
  EvolLignes(d, lignes);
}

// Header, mention, outline entry, title, then the first table's title.
void EvolOuvreComparatif(LayoutReport& r, Tsimpression& s, const std::string& section, int numero,
                         const char* premierTableau, const VarianteEvolution& v) {
  // The section text is used twice, inside the composed title and as the section itself, so both
  // change together.
  OuvertureChapitre o{std::string(kEvolTitreRapport) + ";" + section + ";DIVUVA", section, numero};
  o.placeSignet = PlaceSignet::AvantTitre;
  o.style = "TEXTE2";
  o.lignesVides = v.lignesOuverture;
  r.OuvreChapitre(s, o);
  // Comes before any table row, since the rows that follow name their styles by string.
  DefinitModelesEvolution(s);
  EvolTitreTableau(r, s, premierTableau, v.lignesApresTitreTableau);
}

// One heir: code, name, then base and duties current and simulated.
using EvolHeritier = std::array<std::string, 6>;

std::vector<std::array<std::string, 4>> EvolLitHeritiers(const std::string& cle,
                                                         const std::string& code) {
  std::vector<std::array<std::string, 4>> r;
  for (const LigneTravail& l : LignesTravail(cle, code)) {
    // Cells 0 to 3 are the code, the name, the taxable base and the duties. They stay text because
    // an empty cell must remain distinct from a zero amount later on.
    const CellulesLigne c = DecoupeCellules(l.texte);
    r.push_back({SupprimeBlancs(c[0], 3), SupprimeBlancs(c[1], 3), SupprimeBlancs(c[2], 3),
                 SupprimeBlancs(c[3], 3)});
  }
  return r;
}

// The seven amounts of the recapitulation, each summed over the rows, so
// that the values and their total come from the same rows.
std::array<double, kEvolLignesFiscalite> EvolLitFiscalite(const std::string& cle,
                                                          const std::string& code) {
  // Starts at zero, so a person without tax rows still gets the seven lines, with zero amounts.
  std::array<double, kEvolLignesFiscalite> r{};
  for (const LigneTravail& l : LignesTravail(cle, code)) {
    const CellulesLigne c = DecoupeCellules(l.texte);
    for (int k = 0; k < kEvolLignesFiscalite; ++k)
      r[static_cast<size_t>(k)] += MontantCellule(c[static_cast<size_t>(k)]);
  }
  return r;
}

void EvolSuccessionPersonne(LayoutReport& r, Tsimpression& s, const SituationEvolution& x, int p,
                            const VarianteEvolution& v) {
  // The person's number, 1 or 2, is appended to the row codes, so the two persons' rows are read
  // apart.
  const std::string d = std::to_string(p);
  const std::string& cle = r.CleInterfa;
  const bool anterieure = ComparaisonAnterieure(x.date);
  const auto fiscaliteActuelle = EvolLitFiscalite(cle, kLigneEvolutionFiscaliteActuelle + d);
  const auto fiscaliteSimulee = EvolLitFiscalite(cle, kLigneEvolutionFiscaliteSimulee + d);

  // Heirs matched by name; a simulated heir found in the current list is
  // used up, the others come after the current heirs. The table grows with
  // the heirs, however many.
  std::vector<EvolHeritier> heritiers;
  // The simulated cells start empty rather than "0": an empty cell is how the table below knows
  // that the heir is missing from that side.
  for (const auto& h : EvolLitHeritiers(cle, kLigneEvolutionHeritiersActuels + d))
    heritiers.push_back({h[0], h[1], h[2], h[3], "", ""});
  auto simules = EvolLitHeritiers(cle, kLigneEvolutionHeritiersSimules + d);
  for (EvolHeritier& h : heritiers)
    for (auto& sim : simules)
      if (h[1] == sim[1]) {
        // The comparison is on the name cell. Clearing the code cell then marks the simulated row
        // as used, and the next loop tests that mark, so a simulated row needs a code of its own
        // to be added as a new heir.
        h[4] = sim[2];
        h[5] = sim[3];
        sim[0].clear();
      }
  for (const auto& sim : simules)
    if (!sim[0].empty()) heritiers.push_back({sim[0], sim[1], "", "", sim[2], sim[3]});

  const TDetailClient detail;
  const std::string titre =
      "Succession de " + (p == 1 ? detail.PrenomNom() : detail.PrenomNomConjoint());
  // Comes before the page change, while the page being left is still the current one. The last
  // person's page gets its closing mention from CorpsComparatifSuccessoral.
  MentionFinChapitre(&r, 275);
  LayoutReport::NouvellePageChapitre(s);
  ImprimeMentionOkapiWealthCo(&r, LayoutReport::NomDossierOuvert());
  r.AjouteSignet(titre + ";" + r.CodeDocument + ";4");
  s.EcritEntetePied("1,1");
  ImprimeElementTrace(s, "Titre", std::string(kEvolTitreRapport) + ";" + titre + ";DIVUVA");
  s.AppliqueStyle("TEXTE2");
  EvolLignes(r, 3);
  EvolTitreTableau(r, s, "Droits de succession", 1);
  s.NouveauTableau();

  AjouteRangee(s, "TITREH1/50,40,40,40/c,c,c,c", {});
  AjouteRangee(s, "TITREM2/50,40,40,40/c,c,c,c", {"Succession", "Actuel", "Simulé", "Ecart"});
  // Each 40 of the heading above is split into two columns of 20, so both sets of widths add up to
  // 170 and must be changed together.
  const std::string w = "/50,20,20,20,20,20,20/";
  AjouteRangee(s, "TITREM1" + w + "c,c,c,c,c,c,c",
               {"", "Assiette", "Droits de", "Assiette", "Droits de", "Ecart", "Ecart"});
  AjouteRangee(s, "TITREM1" + w + "c,c,c,c,c,c,c",
               {"", "fiscale", "succession", "fiscale", "succession", "assiettes", "droits"});
  AjouteRangee(s, "TITREB1" + w + "c,c,c,c,c,c,c", {});
  // A null style here means the default pair of band rows; a variant that gives one replaces both
  // with a single row.
  if (v.finEnteteHeritiers) {
    AjouteRangee(s, v.finEnteteHeritiers + w + "c,c,c,c,c,c,c", {});
  } else {
    AjouteRangee(s, "TBGC", {" ", " ", " ", " ", " ", " ", " ", ""});
    AjouteRangee(s, "TBAN6", {" "});
  }

  std::array<double, 6> sommes{};
  for (size_t i = 0; i < heritiers.size(); ++i) {
    const EvolHeritier& h = heritiers[i];
    // The first pair of columns shows the situation compared against.
    const std::string& b1 = anterieure ? h[4] : h[2];
    // Base and duties swap sides together. All four choices hang on the same flag, so that a base
    // never stands beside the other situation's duties.
    const std::string& d1 = anterieure ? h[5] : h[3];
    const std::string& b2 = anterieure ? h[2] : h[4];
    const std::string& d2 = anterieure ? h[3] : h[5];
    std::array<double, 6> m = {MontantCellule(b1), MontantCellule(d1), MontantCellule(b2),
                               MontantCellule(d2), 0, 0};
    // A gap is worked out only when the heir has text on both sides. A base going from 100 to 80
    // gives -20, while an heir known on one side only gets a blank cell instead of a gap against
    // zero.
    const bool ecartBase = !b1.empty() && !b2.empty();
    const bool ecartDroits = !d1.empty() && !d2.empty();
    if (ecartBase) m[4] = m[2] - m[0];
    if (ecartDroits) m[5] = m[3] - m[1];
    // An uncomputed gap stays 0 in m, so the gap totals cover only the heirs present on both
    // sides. With 100 to 80 for one heir and 50 to nothing for another, the totals read 150 and
    // 80, and the gap total reads -20.
    for (size_t k = 0; k < 6; ++k) sommes[k] += m[k];
    AjouteRangee(s, v.lignesHeritiers[i % 2] + w + "g,d,d,d,d,d,d",
                 {h[1], EvolMontant(m[0]), EvolMontant(m[1]), EvolMontant(m[2]), EvolMontant(m[3]),
                  ecartBase ? EvolMontant(m[4]) : "", ecartDroits ? EvolMontant(m[5]) : ""});
  }
  // An empty celluleVide gives a row without cells, any other text a row with that one cell. The
  // pointer is read without a test, so it must not be null.
  const std::vector<std::string> vide =
      *v.celluleVide ? std::vector<std::string>{v.celluleVide} : std::vector<std::string>{};
  // Null entries are unused slots and are skipped. "EFHC" is drawn under the same condition as the
  // "TBGC" row in EvolBandesEntete.
  for (const char* style : v.avantTotalHeritiers)
    if (style && (std::string(style) != "EFHC" || BandeDessinee(v.bandesTalmoSeulement)))
      AjouteRangee(s, style + w + "g,d,d,d,d,d,d", vide);
  // The asterisks on the two duties totals refer to the note about notary fees printed below the
  // table.
  AjouteRangee(s, v.totalHeritiers + w + "g,d,d,d,d,d,d",
               {"", EvolMontant(sommes[0]), EvolMontant(sommes[1]) + "*", EvolMontant(sommes[2]),
                EvolMontant(sommes[3]) + "*", EvolMontant(sommes[4]), EvolMontant(sommes[5])});
  AjouteRangee(s, v.finHeritiers + w + "g,d,d,d,d,d,d", vide);
  s.AppliqueStyle("TEXTE2");
  EvolLignes(r, 2);
  s.ComposeStyle("TEXTE3", "S::ITALIC");
  r.EcritTexte("(*) Les droits de succession s'entendent hors frais de notaire.");
  r.NouvelleLigne();
  s.AppliqueStyle("TEXTE2");
  EvolLignes(r, 5);

  EvolTitreTableau(r, s, "Récapitulatif de la fiscalité", 1);
  s.NouveauTableau();
  s.FixePlacement(3);
  AjouteRangee(s, "THG2/88,30,30,30/c,c,c,c", {});
  AjouteRangee(s, "TMG9/88,30,30,30/c,c,c,c", {"", "Actuel", "Simulé", "Ecart"});
  EvolBandesEntete(s, v);
  const std::string t = "/88,30,30,30/g,d,d,d";
  double totalActuel = 0, totalSimule = 0;
  // The swap for an earlier comparison is made here, for the lines and the total alike, so callers
  // pass the current amount first in both cases. With a = 1000 and m = 400 the row reads 1000,
  // 400, -600; with anterieure set it reads 400, 1000, 600.
  auto cellules = [&](const std::string& libelle, double a, double m) {
    const double gauche = anterieure ? m : a, droite = anterieure ? a : m;
    return std::vector<std::string>{libelle, EvolMontant(gauche), EvolMontant(droite),
                                    EvolMontant(droite - gauche)};
  };
  for (int k = 0; k < kEvolLignesFiscalite; ++k) {
    const double a = fiscaliteActuelle[static_cast<size_t>(k)];
    const double m = fiscaliteSimulee[static_cast<size_t>(k)];
    // Totals add up the raw amounts, before any swap; cellules swaps them once, when the total row
    // is drawn.
    totalActuel += a;
    totalSimule += m;
    AjouteRangee(s, v.lignesRecapitulatif[k % 2] + t, cellules(kEvolLibellesFiscalite[k], a, m));
  }
  for (const char* style : EvolBandes(v, {"EFH", "EFHC", "FHG"})) AjouteRangee(s, style + t, {});
  AjouteRangee(s, "FMG" + t, cellules("", totalActuel, totalSimule));
  AjouteRangee(s, "FBG" + t, {" "});
  ImprimeElementTrace(s, "MONTANT", "160");
  EvolLignes(r, 3);

  if (v.styleAvantConclusion) s.AppliqueStyle(v.styleAvantConclusion);
  s.AppliqueStyle("TEXTE1");
  // Through the style layer, which wraps it where the layout's style does
  // not justify it.
  s.EcritTexte(
      "Le parallèle entre la situation existante et la simulation met en évidence l'efficacité de "
      "la stratégie proposée grâce au détail des économies fiscales.",
      0, "", 0);
  r.EcritTexte("");
  r.NouvelleLigne();
}

}  // namespace

void PiloteEvolution(LayoutReport& r, const std::string& flags, const ChapitresEvolution& c) {
  // A flag counts only when it is exactly "O": d[2] is the divider page, d[3] the assets, d[4] the
  // budget, d[5] the first person's succession and d[6] the second person's.
  LayoutReport::Drapeaux d = r.LitDrapeaux(flags);
  // The option row always asks for the succession comparison.
  if (SupprimeEspaces(flags).empty()) d[6] = "O";
  Tsimpression s(&r);
  s.ChargePolices();
  // Must run before the chapters even when no divider page is wanted, because this step also loads
  // the situation they use.
  c.intercalaire(d);
  if (d[3] == "O") {
    if (r.NouvellePageRequise) LayoutReport::NouvellePageChapitre(s);
    c.biens();
  }
  if (d[4] == "O") {
    if (r.NouvellePageRequise) LayoutReport::NouvellePageChapitre(s);
    c.budget();
  }
  if (d[5] == "O" || d[6] == "O") {
    // choix names the person to leave out. d[5] alone gives 3 - 1 = 2 and prints person 1; d[6]
    // alone gives 1 and prints person 2; both give 1 - 1 = 0, which leaves no one out.
    int choix = 3;
    if (d[6] == "O") choix = 1;
    if (d[5] == "O") --choix;
    c.succession(choix);
  }
}

SituationEvolution IntercalaireEvolution(LayoutReport& r, const LayoutReport::Drapeaux& d) {
  SituationEvolution x;
  r.AjouteSignet(std::string("IMP_") + kEvolTitreRapport);
  // The key is the first eight characters of the dossier code followed by "1".
  const std::string cle = CopyFrom(CodeDossierCourant, 1, 8) + "1";
  HLitRecherche("CLIENT", "CODCLI", cle);
  // The key is read back and compared, so a search that stops on another record counts as not
  // found. The fields then stay empty, couple is false and only one succession can be printed.
  const bool trouve = !HEnDehors() && TexteCleHF("CLIENT", "CODCLI") == cle;
  const std::string situation = trouve ? TexteItemHF("CLIENT", items::client::SituationFamille) : "";
  x.civilite = trouve ? TexteItemHF("CLIENT", items::client::Civilite) : "";
  x.couple = situation == "M" || situation == "P" || situation == "N";
  const DateEvolution date = LitDateEvolution(r.CleInterfa);
  x.date = date.date;
  x.texte = date.texte;
  // The situation and the date are already filled in here, so the chapters work without the
  // divider page.
  if (d[2] != "O") return x;

  r.AjouteSignet("Entête de chapitre;" + r.CodeDocument + ";1");
  Tsimpression s(&r);
  LayoutReport::NouvellePageChapitre(s);
  std::string texte =
      std::string("DIVUVA;") + kEvolTitreRapport + ";" + LayoutReport::NomDossierOuvert() + ";";
  // The divider lists only the chapters asked for. The two succession flags share one entry,
  // whichever of them is set.
  if (d[3] == "O") texte += "Comparatif patrimonial;";
  if (d[4] == "O") texte += "Comparatif budgétaire;";
  if (d[5] == "O" || d[6] == "O") texte += "Comparatif successoral;";
  ImprimeElementTrace(s, "INTERCALAIRE", texte);
  // Tells PiloteEvolution to start a new page before the next chapter, so that it does not print
  // on the divider.
  r.NouvellePageRequise = true;
  return x;
}

void CorpsComparatifBiens(LayoutReport& r, const SituationEvolution& x, const VarianteEvolution& v) {
  Tsimpression s(&r);
  EvolOuvreComparatif(r, s, "Evolution des biens ", 2, "Actif", v);

  const bool anterieure = ComparaisonAnterieure(x.date);
  // 8 and 5 are the category counts of the two label arrays and are repeated in the table calls
  // below; they have to agree.
  const SommesEvolution actif = EvolSommes(r, kLigneEvolutionActifs, 8, v);
  const SommesEvolution passif = EvolSommes(r, kLigneEvolutionPassifs, 5, v);

  EvolTableBiens(s, actif, kEvolLibellesActif, 8, "Total actif", anterieure, v);
  s.AppliqueStyle("TEXTE2");
  EvolLignes(r, v.lignesEntreTableaux);
  EvolTitreTableau(r, s, "Passif", v.lignesApresTitreTableau);
  s.NouveauTableau();
  EvolTableBiens(s, passif, kEvolLibellesPassif, 5, "Total passif", anterieure, v);
  s.AppliqueStyle("TEXTE2");
  EvolLignes(r, v.lignesApresPassif);

  // The two net positions side by side, each drawn only for a situation
  // that holds something.
  // Both charts under their titles stay above the footer.
  r.SautAvantGraphe(s, kTitreGrapheEvolution + 60);
  r.DebutDeuxColonnes(90, 10);
  auto graphe = [&](double a, double p, const std::string& titre) {
    // Leaves before writing the title, so an empty situation shows neither a heading nor a
    // picture.
    if (a + p <= 0) return;
    r.FixeStyle(1);
    s.AppliqueStyle("TITRE GRAPHE");
    r.EcritTexte(titre);
    // The picture goes at the line's top: the title keeps a line of its own.
    r.NouvelleLigne();
    s.AppliqueStyle("TEXTE2");
    PlaceGraphe(r, ScriptPositionNette(a, p, s, *v.grapheNet), 90, 60, 3, 15);
  };
  // The comparison is strict, so equal assets and debts are titled "Passif net".
  const bool actifNet = std::fabs(actif.totalActuel) > std::fabs(passif.totalActuel);
  graphe(actif.totalActuel, passif.totalActuel, actifNet ? "Actif net actuel" : "Passif net actuel");
  // Called even when the first chart was skipped, which keeps the simulated chart in the second
  // column.
  r.ColonneSuivante();
  const bool actifNetSimule = std::fabs(actif.totalSimule) > std::fabs(passif.totalSimule);
  // For an earlier comparison the title carries the date's text in place of the word "simulé".
  const std::string titreSimule =
      anterieure ? std::string(actifNetSimule ? "Actif net au " : "Passif net au ") + x.texte
                 : std::string(actifNetSimule ? "Actif net simulé" : "Passif net simulé");
  graphe(actif.totalSimule, passif.totalSimule, titreSimule);
  r.FinDeuxColonnes();
  r.FermeChapitre();
}

void CorpsComparatifBudgetaire(LayoutReport& r, const SituationEvolution& x,
                               const VarianteEvolution& v) {
  Tsimpression s(&r);
  EvolOuvreComparatif(r, s, "Evolution du budget disponible ", 3, "Revenus", v);

  const bool anterieure = ComparaisonAnterieure(x.date);
  const SommesEvolution revenus = EvolSommes(r, kLigneEvolutionRevenus, 6, v);
  const SommesEvolution charges = EvolSommes(r, kLigneEvolutionCharges, 4, v);

  EvolEnteteComparaison(s, v);
  // Income is passed twice, as the table and as the base of its percentages, so these are shares
  // of the income itself. The charges table below uses the same base.
  EvolTableBudget(s, revenus, revenus, kEvolLibellesRevenus, 6, "Total revenus", anterieure, v);
  s.AppliqueStyle("TEXTE2");
  EvolLignes(r, v.lignesEntreTableaux);
  EvolTitreTableau(r, s, "Charges", v.lignesApresTitreTableau);
  s.NouveauTableau();
  s.FixePlacement(3);
  AjouteRangee(s, "THG2/60,25,20,25,20,25/c,d,c,d,c,d", {});
  AjouteRangee(s, "TMG9/60,25,20,25,20,25/c,d,c,d,c,d",
               {"", "Actuel", "       %", "Simulé", "       %", "Ecart"});
  AjouteRangee(s, "TMG9/60,25,20,25,20,25/c,c,c,c,c,d",
               {"", "", "       (revenus)", "", "       (revenus)", ""});
  EvolBandesEntete(s, v);
  EvolTableBudget(s, charges, revenus, kEvolLibellesCharges, 4, "Total passif", anterieure, v);
  s.AppliqueStyle("TEXTE2");
  EvolLignes(r, v.lignesApresCharges);

  // All four totals must be above 0. A dossier without charges on one side, for example, gets no
  // available budget table, and the chapter closes after the two comparisons.
  if (revenus.totalActuel > 0 && revenus.totalSimule > 0 && charges.totalActuel > 0 &&
      charges.totalSimule > 0) {
    EvolTitreTableau(r, s, "Budget disponible", v.lignesApresTitreTableau);
    s.NouveauTableau();
    s.FixePlacement(3);
    const std::string w = "/50,35,35,20/g,d,d,d";
    AjouteRangee(s, "THG2/50,35,35,20/c,c,c,c", {});
    AjouteRangee(s, "TMG9/50,35,35,20/c,d,d,d", {"", "Actuel", "Simulé", "Ecart"});
    EvolBandesEntete(s, v);
    const double ecartRevenus = EcartEvolution(revenus.totalActuel, revenus.totalSimule, anterieure);
    const double ecartCharges = EcartEvolution(charges.totalActuel, charges.totalSimule, anterieure);
    AjouteRangee(s, "STYLE1" + w,
                 {"Revenus", EvolMontant(revenus.totalActuel), EvolMontant(revenus.totalSimule),
                  EvolMontant(ecartRevenus)});
    AjouteRangee(s, "STYLE2" + w,
                 {"Charges", EvolMontant(charges.totalActuel), EvolMontant(charges.totalSimule),
                  EvolMontant(ecartCharges)});
    for (const char* style : EvolBandes(v, {"EFH", "EFHC", "FHG"})) AjouteRangee(s, style + w, {});
    // Each amount is income less charges: 50,000 and 30,000 leave 20,000. The gap is taken from
    // the two gaps printed above it rather than worked out again, so the last column adds up in
    // the same way.
    AjouteRangee(s, "FMG" + w,
                 {"Budget disponible", EvolMontant(revenus.totalActuel - charges.totalActuel),
                  EvolMontant(revenus.totalSimule - charges.totalSimule),
                  EvolMontant(ecartRevenus - ecartCharges)});
    AjouteRangee(s, "FBG" + w, {" "});
    ImprimeElementTrace(s, "MONTANT", "140");
    s.AppliqueStyle("TEXTE2");
    EvolLignes(r, 6);
  }
  r.FermeChapitre();
}

void CorpsComparatifSuccessoral(LayoutReport& r, const SituationEvolution& x, int choix,
                                const VarianteEvolution& v) {
  Tsimpression s(&r);
  ImprimeMentionOkapiWealthCo(&r, LayoutReport::NomDossierOuvert());
  // The limit and the styles are set once on s, which is then handed to each person's page, so
  // they have to be in place before the loop.
  s.LimiteBas = 240;
  v.modelesSuccession(s);
  // The second person exists only for a couple; otherwise the loop stops after the client.
  const int personnes = x.couple ? 2 : 1;
  for (int p = 1; p <= personnes; ++p) {
    // 3 leaves everyone out, and 1 or 2 leaves out that person. PiloteEvolution passes only 0, 1
    // or 2.
    if (choix == 3 || choix == p) continue;
    EvolSuccessionPersonne(r, s, x, p, v);
  }
  MentionFinChapitre(&r, 275);
}

void Timp_evol1_V2::ImprimeChapitres(const std::string& flags) {
  // The callbacks are matched by position. The assets and budget ones have the same signature, so
  // swapping them would still compile but print each chapter under the other's flag.
  PiloteEvolution(*this, flags,
                  {[this](const Drapeaux& d) { ImprimeIntercalaire(d); },
                   [this] { ImprimeComparatifBiens(); }, [this] { ImprimeComparatifBudgetaire(); },
                   [this](int choix) { ImprimeComparatifSuccessoral(choix); }});
}

// Fills Situation, which the three chapter methods below read; calling one of them before this
// would use whatever Situation held.
void Timp_evol1_V2::ImprimeIntercalaire(const Drapeaux& d) { Situation = IntercalaireEvolution(*this, d); }

void Timp_evol1_V2::ImprimeComparatifBiens() {
  CorpsComparatifBiens(*this, Situation, kEvolutionActuelle);
}

void Timp_evol1_V2::ImprimeComparatifBudgetaire() {
  CorpsComparatifBudgetaire(*this, Situation, kEvolutionActuelle);
}

void Timp_evol1_V2::ImprimeComparatifSuccessoral(int choix) {
  CorpsComparatifSuccessoral(*this, Situation, choix, kEvolutionActuelle);
}

}  // namespace velmora
