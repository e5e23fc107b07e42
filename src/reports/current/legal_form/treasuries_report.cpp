/*
 * Prints one chapter of tables, notes and a chart about yearly cash, drawn from numbered rows
 * stored under the report's key. Chapitre drives the order: the practice table, the company tables
 * before and after the distributions, the comparison, then the chart. Each of these blocks fetches
 * its rows by code and prints nothing when they are missing, so the others still appear. Wording,
 * widths and cell styles come from the variant passed along, while Chapitre sets the styles and
 * spacing between blocks on the shared Tsimpression. The tables share one rhythm: caption band,
 * heading rows, body rows, closing rows.
 */
#include "reports/current/legal_form/treasuries_report.h"

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/print_jobs/rows/legal_form_rows.h"
#include "foundation/settings/edition.h"
#include "foundation/text/conversions.h"
#include "reports/common/chart_script.h"
#include "reports/common/legal_form_rows.h"
#include "reports/current/legal_form/variant_lookup.h"

namespace velmora {

// Named, not anonymous: unity batches join this file with its siblings.
namespace tresoreries {

constexpr const char* kSigle6A = "IW_SIMSEL6A";
constexpr const char* kSigle6B = "IW_SIMSEL6B";
constexpr const char* kSigle6C = "IW_SIMSEL6C";
constexpr const char* kSigle6D = "IW_SIMSEL6D";
constexpr const char* kSigle6E = "IW_SIMSEL6E";
// The numbers are column widths, and the band over a table is a single cell as wide as their sum:
// 16 + 3 x 28 = 100 here, then 113, 97 and 145 for the three below. A changed width must be
// carried to the number given to Bandeau and FinEntete.
constexpr const char* kLargeurs4 = "/16,28,28,28/c,c,c,c";
constexpr const char* kLargeursAvantVente = "/16,16,16,16,16,16,1,16/c,c,c,c,c,c,c,c";
constexpr const char* kLargeursAvantApport = "/16,16,16,16,16,1,16/c,c,c,c,c,c,c";
constexpr const char* kLargeursApresVente = "/16,16,16,16,16,16,16,1,16,16/c,c,c,c,c,c,c,c,c,c";
constexpr int kDerniereLigne = 99999;

// T is a pointer type in the calls below. A null talmo means the variant has no Talmo form, so the
// ordinary value serves in that edition too. The result refers to one of the arguments and must
// not outlive it.
template <class T>
const T& SelonTalmo(const T& ordinaire, const T& talmo) {
  return talmo && CodeEdition == "TALMO" ? talmo : ordinaire;
}

// The groups of a row with a narrow separator column: `avant` groups, the
// separator, one more group, then the widths.
std::string Groupes(const std::string& groupe, int avant, const std::string& separateur,
                    const std::string& largeurs) {
  // With avant = 2, group G and separator S this gives "G,G,S,G" and then the widths. With avant =
  // 6 it makes eight groups, one for each width of kLargeursAvantVente.
  std::string d;
  for (int i = 0; i < avant; ++i) d += groupe + ",";
  return d + separateur + "," + groupe + largeurs;
}

// Callers increment rang before the call, so the first body row is 1 and takes "L2", the second
// takes "L1".
std::string Alterne(int rang, const std::string& largeurs) {
  return (rang % 2 == 1 ? "L2" : "L1") + largeurs;
}

// Opens a table with three single-cell rows: blank, caption, blank. largeur has to match the total
// width of the rows that follow, or the band and the columns would end at different edges.
void Bandeau(Tsimpression& s, const VarianteTresoreries& v, int largeur, const std::string& texte) {
  const std::string w = "/" + std::to_string(largeur) + "/c";
  AjouteRangee(s, "THG" + w, {" "});
  AjouteRangee(s, SelonTalmo(v.bandeau, v.bandeauTalmo) + w, {texte});
  AjouteRangee(s, "TMG" + w, {" "});
}

// Closes the heading block that Bandeau opened, so it goes after the last heading row and before
// the first body row.
void FinEntete(Tsimpression& s, int largeur, bool bandes) {
  AjouteRangee(s, "TMG/" + std::to_string(largeur) + "/c", {" "});
  BandesEntete(s, bandes);
}

// Null styles are skipped; the others apply in order, style1 then style2, before the text.
// styleApres takes effect before the two closing line feeds, not after them.
void SousTitre(LayoutReport& r, Tsimpression& s, const SousTitreTresorerie& t) {
  for (int i = 0; i < t.lignesAvant; ++i) r.NouvelleLigne();
  if (t.style1) s.AppliqueStyle(t.style1);
  if (t.style2) s.AppliqueStyle(t.style2);
  // The ";; " suffix is added for the bullet element alone, so the variants store the bare text.
  if (t.puce)
    ImprimeElementTrace(s, "PASKOT", std::string(t.texte) + ";; ");
  else
    r.EcritTexte(t.texte);
  if (t.styleApres) s.AppliqueStyle(t.styleApres);
  r.NouvelleLigne();
  r.NouvelleLigne();
}

void Lignes(LayoutReport& r, int n) {
  for (int i = 0; i < n; ++i) r.NouvelleLigne();
}

void Individuel(LayoutReport& r, Tsimpression& s, const VarianteTresoreries& v, int annees,
                bool bandes) {
  const std::vector<LigneTransformation> lignes =
      LignesTransformation(r.CleInterfa, kSigle6A, 1, annees);
  // Tested before any output, so that a missing first year drops the title along with the table
  // instead of leaving it alone on the page.
  if (lignes.empty() || lignes.front().numero != 1) return;
  s.AppliqueStyle("TITRE GRAPHE");
  Lignes(r, 3);
  r.EcritTexte(v.titreIndividuel);
  r.Rtf->NouveauParagraphe();
  r.NouvelleLigne();
  s.NouveauTableau();
  s.FixePlacement(3);
  const std::string w = kLargeurs4;
  Bandeau(s, v, 100, v.individuel);
  // With tresorerieAvantIR the last heading spreads over both rows, "Trésorerie" then "av. IR";
  // otherwise it sits on the second row beside the other short headings.
  if (v.tresorerieAvantIR) {
    AjouteRangee(s, "TMG" + w, {"", "", "Cumul des", "Trésorerie"});
    AjouteRangee(s, "TMG" + w, {"Année", "C.A.", "charges", "av. IR"});
  } else {
    AjouteRangee(s, "TMG" + w, {"", "", "Cumul des"});
    AjouteRangee(s, "TMG" + w, {"Année", "C.A.", "charges", "Trésorerie"});
  }
  AjouteRangee(s, "TMG" + w, {"", "", "payées", ""});
  FinEntete(s, 100, bandes);
  int rang = 0;
  for (const LigneTransformation& l : lignes)
    AjouteRangee(s, Alterne(++rang, w), {l.Cellule(1), l.Cellule(2), l.Cellule(3), l.Cellule(4)});
  AjouteRangee(s, "EFH" + w, {" "});
  // efhcLargeurs acts on this table only; the company and comparison tables send a bare "EFHC"
  // row.
  if (bandes) AjouteRangee(s, v.efhcLargeurs ? "EFHC" + w : std::string("EFHC"), {" "});
  AjouteRangee(s, "FHG" + w, {" "});
  AjouteRangee(s, "FMG" + w, {"", ""});
  AjouteRangee(s, "FBG" + w, {});
}

// The company table before the distributions: every row of the code.
void SocieteAvant(LayoutReport& r, Tsimpression& s, const VarianteTresoreries& v, bool bandes) {
  // Code 6D is read from start to end with no test on the first line number, unlike 6A, which two
  // tables share.
  const std::vector<LigneTransformation> lignes =
      LignesTransformation(r.CleInterfa, kSigle6D, 0, kDerniereLigne);
  if (lignes.empty()) return;
  // Written in the style in force, which Chapitre sets to "TITRE GRAPHE" just before the call.
  r.EcritTexte(v.titreSociete);
  Lignes(r, 2);
  // The ordinary avant, entete and corps are dereferenced without a test, so a variant must set
  // them; only their Talmo counterparts may be null.
  SousTitre(r, s, *SelonTalmo(v.avant, v.avantTalmo));
  s.NouveauTableau();
  s.FixePlacement(3);
  const AspectSociete& e = *SelonTalmo(v.entete, v.enteteTalmo);
  const AspectSociete& c = *SelonTalmo(v.corps, v.corpsTalmo);
  const std::string w = v.vente ? kLargeursAvantVente : kLargeursAvantApport;
  // Groups before the separator. The sale table measures 6 x 16 + 1 + 16 = 113 and the
  // contribution table 5 x 16 + 1 + 16 = 97, so w, groupes and largeur change together.
  const int groupes = v.vente ? 6 : 5;
  const int largeur = v.vente ? 113 : 97;
  const std::string d = Groupes(e.impair, groupes, e.separateur, w);
  Bandeau(s, v, largeur, v.societe);
  if (v.vente) {
    AjouteRangee(s, d, {"", "", "Cumul des", "Impôt", "Solde du", " ", " ", ""});
    AjouteRangee(s, d,
                 {"Année", "C.A.", "charges", "société", "crédit-", "Trésorerie", " ", "Réserve"});
    AjouteRangee(s, d, {" ", " ", "payées", " ", "vendeur", " ", " ", ""});
  } else {
    AjouteRangee(s, d,
                 {"", "", "Cumul des", "Impôt", v.tresorerieAvantIR ? "Trésorerie" : " ", " ", ""});
    AjouteRangee(s, d,
                 {"Année", "C.A.", "charges", "société",
                  v.tresorerieAvantIR ? "avant IR" : "Trésorerie", " ", "Réserve"});
    AjouteRangee(s, d, {" ", " ", "payées", " ", " ", " ", ""});
  }
  FinEntete(s, largeur, bandes);
  int rang = 0;
  for (const LigneTransformation& l : lignes) {
    const std::string descripteur =
        Groupes(++rang % 2 == 1 ? c.impair : c.pair, groupes, c.separateur, w);
    // Cell numbers follow the headings, not the column positions. The sale table passes over cells
    // 5 and 8, which SocieteApres prints as the repayment and the dividend and which have no
    // column here. The contribution table passes over cell 6, the dividends, likewise. The lone "
    // " fills the separator column.
    if (v.vente)
      AjouteRangee(s, descripteur,
                   {l.Cellule(1), l.Cellule(2), l.Cellule(3), l.Cellule(4), l.Cellule(6),
                    l.Cellule(7), " ", l.Cellule(9)});
    else
      AjouteRangee(s, descripteur,
                   {l.Cellule(1), l.Cellule(2), l.Cellule(3), l.Cellule(4), l.Cellule(5), " ",
                    l.Cellule(7)});
  }
  AjouteRangee(s, "EFH" + w, {" "});
  if (bandes) AjouteRangee(s, "EFHC", {" "});
  AjouteRangee(s, "FHG" + w, {" "});
  // Both lists are spelled out as vectors because ?: cannot take bare braced lists as operands.
  AjouteRangee(s, "FMG" + w,
               v.vente ? std::vector<std::string>{""} : std::vector<std::string>{"", ""});
  AjouteRangee(s, "FBG" + w, {});
}

// The company table after the distributions: from its first line on,
// every row of the code.
void SocieteApres(LayoutReport& r, Tsimpression& s, const VarianteTresoreries& v, int annees,
                  bool bandes) {
  const int premiere = annees + v.decalageSociete;
  const std::vector<LigneTransformation> lignes =
      LignesTransformation(r.CleInterfa, kSigle6A, premiere, kDerniereLigne);
  // Another number in front means the opening line is absent; the table is then dropped rather
  // than started part-way.
  if (lignes.empty() || lignes.front().numero != premiere) return;
  SousTitre(r, s, *SelonTalmo(v.apres, v.apresTalmo));
  s.NouveauTableau();
  s.FixePlacement(3);
  // The totals row. The sale table reads two cells, repayments then dividends; the contribution
  // table reads the first one alone, as dividends.
  const LigneTransformation total = PremiereLigneTransformation(r.CleInterfa, kSigle6E);
  const std::string caption = v.societeApres ? v.societeApres : v.societe;
  if (v.vente) {
    const AspectSociete& e = *SelonTalmo(v.entete, v.enteteTalmo);
    const AspectSociete& c = *SelonTalmo(v.corps, v.corpsTalmo);
    const std::string w = kLargeursApresVente;
    const std::string d = Groupes(e.impair, 7, e.separateur, w);
    Bandeau(s, v, 145, caption);
    AjouteRangee(s, d,
                 {"", "", "Cumul des", "Impôt", "Remb.", "Solde du", " ", " ", "Dividende", ""});
    AjouteRangee(s, d,
                 {"Année", "C.A.", "charges", "société", "crédit-", "crédit-", "Trésorerie", " ",
                  "distribué", "Réserve"});
    AjouteRangee(s, d, {" ", " ", "payées", " ", "vendeur", "vendeur", " ", " ", " ", ""});
    FinEntete(s, 145, bandes);
    int rang = 0;
    for (const LigneTransformation& l : lignes)
      AjouteRangee(s, Groupes(++rang % 2 == 1 ? c.impair : c.pair, 7, c.separateur, w),
                   {l.Cellule(1), l.Cellule(2), l.Cellule(3), l.Cellule(4), l.Cellule(5),
                    l.Cellule(6), l.Cellule(7), " ", l.Cellule(8), l.Cellule(9)});
    AjouteRangee(s, "EFH" + w, {" "});
    if (bandes) AjouteRangee(s, "EFHC", {" "});
    AjouteRangee(s, "FHG" + w, {" "});
    // The blanks bring the first total to the fifth column, the repayments, and the second to the
    // ninth, the dividends; the separator counts as the eighth.
    AjouteRangee(s, "FMG" + w,
                 {"", " ", " ", " ", total.Cellule(1), " ", " ", " ", total.Cellule(2)});
    AjouteRangee(s, "FBG" + w, {});
    return;
  }
  // Only the contribution studies get this far, so only they need largeursApres and largeurApres
  // filled in.
  const std::string w = v.largeursApres;
  Bandeau(s, v, v.largeurApres, caption);
  AjouteRangee(
      s, "TMG" + w,
      {"", "", "Cumul des", "Impôt", v.tresorerieAvantIR ? "Trésorerie" : " ", "Dividendes", ""});
  AjouteRangee(s, "TMG" + w,
               {"Année", "C.A.", "charges", "société",
                v.tresorerieAvantIR ? "avant IR" : "Trésorerie", "distribués", "Réserve"});
  AjouteRangee(s, "TMG" + w, {"", "", "payées", " ", "", "", ""});
  // Zero means the band under the headings is as wide as the caption band.
  FinEntete(s, v.largeurFinEnteteApres ? v.largeurFinEnteteApres : v.largeurApres, bandes);
  int rang = 0;
  for (const LigneTransformation& l : lignes)
    AjouteRangee(s, Alterne(++rang, w),
                 {l.Cellule(1), l.Cellule(2), l.Cellule(3), l.Cellule(4), l.Cellule(5),
                  l.Cellule(6), l.Cellule(7)});
  AjouteRangee(s, "EFH" + w, {" "});
  if (bandes) AjouteRangee(s, "EFHC", {" "});
  AjouteRangee(s, "FHG" + w, {" "});
  // Five empty cells bring the total to the sixth column, under the dividends.
  AjouteRangee(s, "FMG" + w, {"", " ", " ", " ", " ", total.Cellule(1)});
  AjouteRangee(s, "FBG" + w, {});
}

// Sets practice and company side by side from code 6B and closes with the totals of code 6C. Those
// totals are printed as stored, without going through montant.
void Comparaison(LayoutReport& r, Tsimpression& s, const VarianteTresoreries& v, bool bandes) {
  const std::vector<LigneTransformation> lignes =
      LignesTransformation(r.CleInterfa, kSigle6B, 0, kDerniereLigne);
  if (lignes.empty()) return;
  if (v.ligneAvantComparaison) r.NouvelleLigne();
  s.NouveauTableau();
  s.FixePlacement(3);
  const std::string w = kLargeurs4;
  Bandeau(s, v, 100, "TABLEAU DE COMPARAISON");
  AjouteRangee(s, "TMG" + w, {"Année", v.colonneIndividuel, v.colonneSociete, "Ecart"});
  FinEntete(s, 100, bandes);
  // Some producers write the comparison's amounts plain, others grouped.
  const auto montant = [](const LigneTransformation& l, int n) {
    // A space is the sign of an amount already grouped: "12 000" is printed as it stands, "12000"
    // goes through SepareMilliers.
    const std::string c = l.Cellule(n);
    return c.find(' ') == std::string::npos ? SepareMilliers(c) : c;
  };
  int rang = 0;
  for (const LigneTransformation& l : lignes)
    AjouteRangee(s, Alterne(++rang, w),
                 {l.Cellule(1), montant(l, 2), montant(l, 3), montant(l, 4)});
  AjouteRangee(s, "EFH" + w, {" "});
  if (bandes) AjouteRangee(s, "EFHC", {" "});
  AjouteRangee(s, "FHG" + w, {" "});
  const LigneTransformation total = PremiereLigneTransformation(r.CleInterfa, kSigle6C);
  AjouteRangee(s, "FMG" + w, {"", total.Cellule(1), total.Cellule(2), total.Cellule(3)});
  AjouteRangee(s, "FBG" + w, {});
}

// The presence of a 6B row decides whether there is a chart, not the content of lignes, so the
// chart depends on the same code as the comparison table.
void Graphe(LayoutReport& r, Tsimpression& s, const VarianteTresoreries& v, int annees) {
  const std::vector<LigneTransformation> lignes = PointsComparaison(r.CleInterfa, kSigle6B, annees);
  if (!PremiereLigneTransformation(r.CleInterfa, kSigle6B).trouvee) return;
  std::vector<std::string> script = {
      "#PARAMETRES=IMPRIMESANSVOIR=1", "#PARAMETRES=DIMENSION=3",
      "#PARAMETRES=TYPEGRAPHE=3",      "#PARAMETRES=STYLEGRAPHE=6",
      "#PARAMETRES=COLONNEGRILLE=1",   "#PARAMETRES=CONTOURGRAPHE=1",
      NomGrapheTravail("GRAPHE"),      "#PARAMETRES=EXTENSIONGRAPHE=WMF",
      "#POLICES=FONT=Arial Narrow"};
  // The series go in after the settings and before the closing lines, which keeps "FIN=!" as the
  // last entry of the script.
  AjouteSeriesComparaison(script, s, v.series, lignes, 3, false);
  for (const char* l :
       {"#LARGEURLIGNE=#1 6", "#LARGEURLIGNE=#2 6", "#PARAMETRES=DIMENSIONXY=150+90+4",
        "#PARAMETRES=PROFONDEUR=10", "#POLICES=ANGLEXY=0+0", "#POLICES=TAILLEXY=12+12", "FIN=!"})
    script.emplace_back(l);
  PlaceGrapheComparaison(r, s, script, 70, 19, 30);
  // Takes the same series as the chart, so that the legend's labels stay matched to what is drawn.
  PlaceLegendeComparaison(r, s, v.series, 30, 6);
}

// What the manager's budget rows say of the vendor credit: whether the
// company repays any of it, and whether the pay of the years it does stays
// below the pay of every year after the last repayment.
struct CreditVendeurTresorerie {
  bool rembourse = false;
  // Stays false when there is nothing to compare: no repayment, or no year after the last one.
  bool remunerationMinimisee = false;
};

// Finds the last year with a positive repayment, then compares the highest pay up to that year
// with the lowest pay after it. Pays of 20000, 22000, 30000 and 31000 with repayments in the first
// two years give 22000 < 30000, hence true. A later pay of 22000 would give false, since the test
// is strict.
CreditVendeurTresorerie LitCreditVendeur(const std::string& cle) {
  constexpr int kCelluleRemuneration = 2, kCelluleRemboursement = 4;
  // Spaces go first, so that a grouped "12 000" is converted as 12000.
  const auto entier = [](const std::string& t) { return ConvertitEnEntier(SupprimeEspaces(t)); };
  struct Annee {
    int remuneration, remboursement;
  };
  std::vector<Annee> annees;
  // The order of the rows is taken as the order of the years; no year is read or sorted on.
  for (const LigneTransformation& l : LignesTransformation(cle, kLigneSel7B, 0, 99))
    annees.push_back({entier(l.Cellule(kCelluleRemuneration)),
                      entier(l.Cellule(kCelluleRemboursement))});
  CreditVendeurTresorerie c;
  int derniere = -1;
  for (size_t i = 0; i < annees.size(); ++i)
    if (annees[i].remboursement > 0) derniere = static_cast<int>(i);
  c.rembourse = derniere >= 0;
  // Without a later year the read of annees[derniere + 1] below would run past the end.
  if (!c.rembourse || derniere + 1 >= static_cast<int>(annees.size())) return c;
  int pendant = annees[0].remuneration, apres = annees[derniere + 1].remuneration;
  // Starts at the first row, so earlier years without a repayment count towards the highest pay
  // too.
  for (int i = 0; i <= derniere; ++i) pendant = std::max(pendant, annees[i].remuneration);
  for (size_t i = derniere + 1; i < annees.size(); ++i)
    apres = std::min(apres, annees[i].remuneration);
  c.remunerationMinimisee = pendant < apres;
  return c;
}

// The note under the comparison names the vendor credit's repayment only
// when the company makes one.
std::string NoteComparaison(const VarianteTresoreries& v, const CreditVendeurTresorerie& c) {
  std::string note = v.noteComparaison;
  // Cut only from the very end of the note: "de la gérance et le remboursement du crédit-vendeur."
  // becomes "de la gérance." The clause must match the variants' wording to the letter, or it
  // stays. The size test comes first because the unsigned subtraction would wrap on a shorter
  // note.
  const std::string remboursement = " et le remboursement du crédit-vendeur.";
  if (!c.rembourse && note.size() > remboursement.size() &&
      note.compare(note.size() - remboursement.size(), remboursement.size(), remboursement) == 0)
    note.replace(note.size() - remboursement.size(), remboursement.size(), ".");
  return note;
}

// annees must be the N used when the 6A rows were numbered, since it marks where the practice's
// lines end and the company's begin.
void Chapitre(LayoutReport& r, const VarianteTresoreries& v, int annees) {
  const CreditVendeurTresorerie credit = LitCreditVendeur(r.CleInterfa);
  Tsimpression s(&r);
  r.OuvreChapitre(s, OuvertureChapitreVente(v.titre, "Evolution des trésoreries", v.numero));
  // Resolved once, so that the four tables agree on the extra band rows.
  const bool bandes = SelonEditionCourante(v.bandes);
  Individuel(r, s, v, annees, bandes);
  // Null in the contribution studies, which then get the spacing once instead of on both sides of
  // a note.
  if (v.noteIndividuel) {
    s.AppliqueStyle("TEXTE2");
    Lignes(r, 3);
    NoteTransformation(r, v.noteIndividuel);
    Lignes(r, 3);
    r.SautAvecTitreSiBesoin(s, 150);
  } else {
    s.AppliqueStyle("TITRE GRAPHE");
    Lignes(r, 3);
    r.SautAvecTitreSiBesoin(s, 150);
  }
  s.AppliqueStyle("TITRE GRAPHE");
  SocieteAvant(r, s, v, bandes);
  s.AppliqueStyle("TEXTE2");
  Lignes(r, 3);
  r.SautAvecTitreSiBesoin(s, 150);
  SocieteApres(r, s, v, annees, bandes);
  s.AppliqueStyle("TEXTE2");
  // Said only where the figures show it: a pay kept lower while the credit
  // is repaid than once it is.
  if (v.ensuite && credit.remunerationMinimisee) {
    Lignes(r, 3);
    NoteTransformation(
        r,
        "La rémunération de la gérance est volontairement minimisée tant que le crédit-vendeur "
        "n'est pas remboursé.");
    r.NouvelleLigne();
    NoteTransformation(r, std::string(v.ensuite) +
                              " des charges faibles et donc une trésorerie plus importante "
                              "pendant la période de remboursement du crédit-vendeur.");
    r.NouvelleLigne();
    s.AppliqueStyle("TEXTE1");
    Lignes(r, 3);
    r.SautAvecTitreSiBesoin(s, 150);
  } else {
    s.AppliqueStyle("TEXTE1");
    // The empty lines are added only when the call returns false, which is why they come after it
    // here and before it elsewhere in the chapter.
    if (!r.SautAvecTitreSiBesoin(s, 150)) Lignes(r, 3);
  }
  Comparaison(r, s, v, bandes);
  s.AppliqueStyle("TEXTE2");
  Lignes(r, 3);
  NoteTransformation(r, NoteComparaison(v, credit));
  s.AppliqueStyle("TEXTE1");
  Lignes(r, 3);
  r.SautAvecTitreSiBesoin(s, 200);
  Graphe(r, s, v, annees);
  // Asks for a new page for whatever is printed after the chart.
  r.NouvellePageRequise = true;
}

}  // namespace tresoreries

void ImprimeTresoreries(LayoutReport& r, const VarianteTresoreries& v, int annees) {
  tresoreries::Chapitre(r, v, annees);
}

// Looks the variant up by class name; the pointer is dereferenced only once VarianteTrouvee has
// accepted it, otherwise no chapter is printed.
void ImprimeTresoreriesDeClasse(LayoutReport& r, const char* classe, int annees) {
  const VarianteTresoreries* v = VarianteTresoreriesDeClasse(classe);
  if (VarianteTrouvee(v, "treasuries chapter", classe)) ImprimeTresoreries(r, *v, annees);
}

}  // namespace velmora
