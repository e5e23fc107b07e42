/*
 * Drives the older real-estate studies and draws the tables they have in common. A study class
 * supplies its chapter table; the driver drops what depends on an absent life-insurance
 * comparison, pairs each remaining chapter with the routine that opens its page, and hands the
 * list to the frame's executor. The table methods read rows of the current job through
 * `CleInterfa`, cut them into cells and send them out in a fixed order: headings, band rows,
 * striped body, closing rows. Edition differences come from one small table, consulted while
 * descriptors, bands and margins are built.
 */
#include "reports/older/realestate/realestate_study.h"

#include <iterator>

#include "document/style/editions.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"
#include "foundation/print_jobs/rows/products_rows.h"
#include "foundation/settings/edition.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "foundation/text/wording.h"

namespace velmora {

namespace {

// The entry with the empty name matches whatever the edition, so it must stay last; an entry
// placed after it would never be reached.
const EditionEtudeAncienne kEditionsEtudeAncienne[] = {
    {"TALMO", "(T)(K)(R9C#BLANC#)", true, 7},
    {"", nullptr, false, 10},
};

}  // namespace

// The first match wins. An entry is recognised by the test written here, not by its name alone, so
// a further edition needs its own condition as well as its row.
const EditionEtudeAncienne& EditionEtudeCourante() {
  for (const EditionEtudeAncienne& e : kEditionsEtudeAncienne)
    if (*e.edition == '\0' || (std::string(e.edition) == "TALMO" && EstEditionTalmo())) return e;
  return kEditionsEtudeAncienne[std::size(kEditionsEtudeAncienne) - 1];
}

// With `ag` 7, borders {"", "1G"} and widths "30,90/c,c" the result is
// "(T)(G90)(AG7)()(RTF_COULEUR),(T)(G90)(AG7)(1G)(RTF_COULEUR)/30,90/c,c". When the edition's own
// group applies, `ag` has no effect.
std::string DescripteurEnteteAncien(int ag, const std::vector<const char*>& bords,
                                    const std::string& largeurs, bool selonEdition) {
  const EditionEtudeAncienne& e = EditionEtudeCourante();
  const std::string groupe = selonEdition && e.groupeEntete
                                 ? std::string(e.groupeEntete)
                                 : "(T)(G90)(AG" + std::to_string(ag) + ")";
  std::string d;
  for (const char* b : bords) d += (d.empty() ? "" : ",") + groupe + "(" + b + ")(RTF_COULEUR)";
  return d + "/" + largeurs;
}

// n separators give n + 1 cells, so an empty text is one empty cell, and a text ending on a
// separator adds an empty last cell: `kSeptBlancs` yields seven blanks and then an empty one.
void AjouteRangeeTexte(Tsimpression& s, const std::string& descripteur, const std::string& texte) {
  std::vector<std::string> cellules;
  size_t debut = 0;
  for (size_t i = texte.find('\\'); i != std::string::npos; i = texte.find('\\', debut)) {
    cellules.push_back(texte.substr(debut, i - debut));
    debut = i + 1;
  }
  cellules.push_back(texte.substr(debut));
  AjouteRangee(s, descripteur, cellules);
}

// The titles are stacked words read downwards, such as "Impôt", "sur le", "revenu". Each of the
// three title rows therefore holds exactly ten cells, and a word moved sideways would join another
// column's title. `premiere` is a whole descriptor, used as it comes, while `styleTitres` gets the
// ten widths appended.
std::vector<RangeeEtudeAncienne> EnteteFiscaliteDix(const std::string& premiere,
                                                    const std::string& styleTitres,
                                                    const char* prelevements) {
  const std::string p = kColonnesFiscaliteDix;
  return {{premiere, {" "}},
          {styleTitres + "/" + p,
           {"Année", "Nb", "Revenu", "Impôt", "Impôt", "Réduction", "Avoir", "Impôt", prelevements,
            "Total"}},
          {"TMG/" + p,
           {" ", "parts", "net", "au", "forfaitaire", "d'impôt", "fiscal", "sur le", "sociaux",
            "impôts"}},
          {"TMG/" + p, {" ", " ", "imposable", "barème", " ", " ", " ", "revenu", " ", " "}}};
}

std::string CelluleEtude(const std::string& cellule, int mode) { return SupprimeBlancs(cellule, mode); }

double ReelEtude(const std::string& cellule) {
  return static_cast<double>(ConvertitEnReel(SupprimeBlancs(cellule, 3)));
}

int EntierEtude(const std::string& cellule) { return ConvertitEnEntier(SupprimeBlancs(cellule, 3)); }

// CopyFrom counts from 1, so "20240315" gives "2024" and then 2024.
int AnneeEtude(const std::string& cellule) {
  return ConvertitEnEntier(CopyFrom(SupprimeBlancs(cellule, 3), 1, 4));
}

// Blanks are trimmed on the whole text before the cut, which can leave one beside a separator;
// that is why the readers of single cells trim again.
ChampsOptions EtudeImmobiliereAncienne::CellulesEtude(const std::string& texte) {
  ChampsOptions c;
  DecoupeListeVirgule(SupprimeBlancs(texte, 3), c, kChampsOptions);
  return c;
}

// If several rows share the code and number, the first one counts. If there is none, an empty text
// is cut instead, so callers can index the result without testing for a missing row.
ChampsOptions EtudeImmobiliereAncienne::LigneEtude(const std::string& code, int numero) const {
  const std::vector<LigneTravail> l = LignesTravail(CleInterfa, code, numero);
  return CellulesEtude(l.empty() ? std::string() : l.front().texte);
}

std::vector<ChampsOptions> EtudeImmobiliereAncienne::SectionEtude(const std::string& code) const {
  std::vector<ChampsOptions> r;
  for (const LigneTravail& l : LignesTravail(CleInterfa, code)) r.push_back(CellulesEtude(l.texte));
  return r;
}

// A single row of this one code is enough to count the comparison as present.
bool EtudeImmobiliereAncienne::ComparaisonPresente() const {
  return !LignesTravail(CleInterfa, kLigneEvolutionVersLib).empty();
}

// The routines hold `this`, so they must run while the report exists. For another field the
// function is empty, which ImprimeDocument takes as a chapter with nothing to print.
std::function<void()> EtudeImmobiliereAncienne::CorpsChapitre(int champ) {
  switch (champ) {
    case 4: return [this] { ImprimeFluxFiscaux(); };
    case 5: return [this] { ImprimeImposition(); };
    case 6: return [this] { ImprimeTresorerie(); };
    case 7: return [this] { ImprimeBilan(); };
    case 8: return [this] { ImprimeComparatifAssuranceVie(); };
    default: return {};
  }
}

// Returns a routine to be run when the chapter starts, not while the list is built. It holds
// `page` by value since the parameter is gone by then, and an empty result leaves the page to the
// frame.
std::function<void()> EtudeImmobiliereAncienne::PageDeChapitre(PageEtudeAncienne page) {
  switch (page) {
    case PageEtudeAncienne::Portrait8:
    case PageEtudeAncienne::Paysage8:
      return [this, page] {
        // A chapter printed alone opens the document's first page, no blank
        // page before it.
        const bool paysage = page == PageEtudeAncienne::Paysage8;
        // Asked when the chapter runs, because only then is it known whether an earlier chapter or
        // the divider has already opened a page.
        if (EstVide())
          PremierePage(paysage, 15, 15, 8, 10);
        else
          NouvellePage(paysage, 15, 15, 8, 10);
      };
    case PageEtudeAncienne::FiscaliteMeuble:
      // The left margin follows the edition, 7 for Talmo and 10 otherwise.
      return [this] {
        Tsimpression s(this);
        s.SautPage(false, false, EditionEtudeCourante().margeFiscaliteMeuble, 15);
      };
    case PageEtudeAncienne::Cadre: break;
  }
  return {};
}

// One chapter can yield two entries: a divider line without a routine and a printing entry without
// a title. The two are filtered separately, so with no comparison rows a chapter having
// `selonComparaison` but not `sectionSelonLigne` is still listed, though not printed.
void EtudeImmobiliereAncienne::ImprimeDocument(const std::string& flags) {
  const Drapeaux drapeaux = LitDrapeaux(flags);
  // The client's record stays loaded for the chapters, divider or not.
  HLitRecherche("CLIENT", "CODCLI", CodeDossierCourant);
  const bool comparaison = ComparaisonPresente();
  std::vector<ChapitreRapport> lignes;
  // Chapitres() returns a fresh table, so its routines can be moved out without harming a later
  // call.
  for (ChapitreEtudeAncienne& c : Chapitres()) {
    // The divider entry carries TestDrapeau::Oui whatever the chapter's own test is; that test
    // governs only the printing entry.
    if (!c.section.empty() && (!c.sectionSelonLigne || comparaison))
      lignes.push_back({c.champ, c.section, {}, TestDrapeau::Oui});
    if (c.imprime && (!c.selonComparaison || comparaison))
      lignes.push_back({c.champ, "", std::move(c.imprime), c.test, PageDeChapitre(c.page)});
  }
  ExecuteChapitresAnciens(drapeaux, lignes, nullptr);
}

// The Talmo row has to fall between the first and last band rows, so editions differ by one row in
// the middle of the sequence.
void EtudeImmobiliereAncienne::BandeEntete(Tsimpression& s, const BandeEnteteAncienne& b) {
  AjouteRangeeTexte(s, b.premiere, b.texte);
  if (EditionEtudeCourante().bandesTalmo) AjouteRangeeTexte(s, b.talmo, b.texteTalmo);
  AjouteRangeeTexte(s, b.derniere, b.texteDerniere);
}

void EtudeImmobiliereAncienne::EnteteTableau(Tsimpression& s,
                                             const std::vector<RangeeEtudeAncienne>& rangees,
                                             const BandeEnteteAncienne& bande) {
  for (const RangeeEtudeAncienne& r : rangees) AjouteRangee(s, r.descripteur, r.cellules);
  BandeEntete(s, bande);
}

void EtudeImmobiliereAncienne::RangeeRayee(Tsimpression& s, int& bande, const std::string& largeurs,
                                           const std::vector<std::string>& cellules) {
  AjouteRangee(s, std::string(bande % 2 == 0 ? "L1/" : "L2/") + largeurs, cellules);
  ++bande;
}

// The totals stand between two closing rows above and one below, with an additional row before
// them for Talmo. `totaux` should carry one cell per column of `largeurs`, blank where nothing is
// summed. `fermetureSeule` takes precedence over `fermetureVide`.
void EtudeImmobiliereAncienne::FinTableau(Tsimpression& s, const std::string& largeurs,
                                          const std::vector<std::string>& totaux,
                                          bool fermetureVide, bool fermetureSeule) {
  AjouteRangee(s, "EFH/" + largeurs, {" "});
  if (EditionEtudeCourante().bandesTalmo) AjouteRangee(s, "EFHC/" + largeurs, {" "});
  AjouteRangee(s, "FHG/" + largeurs, {" "});
  AjouteRangee(s, "FMG/" + largeurs, totaux);
  if (fermetureSeule) {
    AjouteRangee(s, "FBG/", {});
    return;
  }
  AjouteRangee(s, "FBG/" + largeurs, fermetureVide ? std::vector<std::string>{}
                                                   : std::vector<std::string>{" "});
}

void EtudeImmobiliereAncienne::LigneParametre(Tsimpression& s, const std::string& descripteur,
                                              const std::string& libelle,
                                              const std::string& valeur) {
  AjouteRangee(s, "LB/" + descripteur, {libelle, ":", valeur});
}

// The outline text is the same whatever `titre` says; only the heading on the page and the number
// change with the caller.
void EtudeImmobiliereAncienne::OuvrePageParametres(Tsimpression& s, const std::string& titre,
                                                   int numero, const std::string& style,
                                                   int lignes) {
  OuvertureChapitre o;
  o.titre = titre;
  o.signet = "Paramètres de l'étude";
  o.numero = numero;
  o.limiteBas = 230;
  o.style = style;
  o.lignesVides = lignes;
  o.placeSignet = PlaceSignet::ApresLimite;
  OuvreChapitre(s, o);
}

// The end mention belongs to the page being left, so it must be written before the new page opens.
void EtudeImmobiliereAncienne::SuitePageParametres(Tsimpression& s, const std::string& titre,
                                                   int numero, const std::string& style,
                                                   int lignes) {
  MentionFinChapitre(this, 275);
  NouvellePageChapitre(s);
  OuvrePageParametres(s, titre, numero, style, lignes);
}

void EtudeImmobiliereAncienne::IntertitreAncien(Tsimpression& s, const std::string& texte,
                                                int lignes) {
  s.AppliqueStyle("TITRE GRAPHE");
  NouvelleLigne();
  s.EcritTexte(texte, 0, "", 0);
  for (int i = 0; i < lignes; ++i) NouvelleLigne();
}

// With no rows nothing is printed, not even the heading, and the caller's stripe is left as it
// was. Years are counted from the row's position and not read from it, so the rows must follow one
// another without a gap from `premiereAnnee`.
void EtudeImmobiliereAncienne::ImprimeFluxAnciens(Tsimpression& s,
                                                  const FluxPrevisionnelsAnciens& f,
                                                  int premiereAnnee, int& bande) {
  const std::vector<ChampsOptions> lignes = SectionEtude(f.code);
  if (lignes.empty()) return;
  IntertitreAncien(s, "Flux prévisionnels", 2);
  s.NouveauTableau();
  s.FixePlacement(3);
  // Restarts the stripe for this table; on return it equals the number of rows printed, from which
  // the caller's next table can run on.
  bande = 0;
  EnteteTableau(s, f.entete);
  // Whole numbers, as the columns print them: the net is their difference.
  std::vector<long long> totaux(static_cast<size_t>(f.colonnes) + 1, 0);
  for (size_t k = 0; k < lignes.size(); ++k) {
    std::vector<std::string> cellules = {FormateEntier(premiereAnnee + static_cast<int>(k), 0)};
    for (int n = 1; n <= f.colonnes; ++n) {
      const std::string& c = lignes[k][static_cast<size_t>(n)];
      cellules.push_back(FormateMontantTexte(CelluleEtude(c), false));
      // Cell n adds to slot n - 1, as cell numbers start at 1; the extra last slot is kept for the
      // net.
      totaux[static_cast<size_t>(n - 1)] += EntierEtude(c);
    }
    // The net is cell 1 less cells 2 to 4, whatever `colonnes` is: 12000, 7000, 1500 and 500 leave
    // 3000. The row therefore needs these four cells even if fewer are printed.
    long long net = EntierEtude(lignes[k][1]);
    for (int n = 2; n <= 4; ++n) net -= EntierEtude(lignes[k][static_cast<size_t>(n)]);
    cellules.push_back(FormateMontant(static_cast<double>(net)));
    totaux.back() += net;
    RangeeRayee(s, bande, f.largeurs, cellules);
  }
  // A blank goes under the year, then one total per amount column and the net's total last.
  std::vector<std::string> t = {" "};
  for (long long x : totaux) t.push_back(FormateMontant(static_cast<double>(x)));
  FinTableau(s, f.largeurs, t, true);
  EcritNoteMontantsAncienne(*this, s, f.note);
}

// Like the flows, it prints nothing without rows and counts years from `premiereAnnee`. It sums
// nothing, however, and its stripe is its own, starting at 0.
void EtudeImmobiliereAncienne::ImprimeFiscaliteAncienne(Tsimpression& s,
                                                        const FiscaliteActuelleAncienne& f,
                                                        int premiereAnnee) {
  const std::vector<ChampsOptions> lignes = SectionEtude(f.code);
  if (lignes.empty()) return;
  IntertitreAncien(s, "Fiscalité actuelle", 2);
  s.NouveauTableau();
  s.FixePlacement(3);
  EnteteTableau(s, f.entete, f.bande);
  int bande = 0;
  for (size_t k = 0; k < lignes.size(); ++k) {
    // The year and the shares fill the first two columns; amounts start at cell 2 because cell 1
    // holds the shares.
    std::vector<std::string> cellules = {
        FormateEntier(premiereAnnee + static_cast<int>(k), 0),
        FormatePourcentageTexte(CelluleEtude(lignes[k][1]), false, f.decimalesParts)};
    for (int n = 2; n <= f.derniereCellule; ++n)
      cellules.push_back(FormateMontantTexte(CelluleEtude(lignes[k][static_cast<size_t>(n)]), false));
    RangeeRayee(s, bande, f.largeurs, cellules);
  }
  // The totals row is kept but blank, with one cell for the year and one per cell read: a
  // `derniereCellule` of 9 gives the ten columns of `kCorpsFiscaliteDix`.
  FinTableau(s, f.largeurs, std::vector<std::string>(static_cast<size_t>(f.derniereCellule) + 1, " "),
             false);
  if (f.note > 0) EcritNoteMontantsAncienne(*this, s, f.note);
  if (!f.lignesApres) return;
  s.AppliqueStyle("TEXTE2");
  NouvelleLigne();
  NouvelleLigne();
}

// There is no early return here: a job without rows still gets the headings, the closing rows and
// the note. The heading above the table is left to the caller.
void EtudeImmobiliereAncienne::ImprimeResultatFoncierAncien(Tsimpression& s,
                                                            const ResultatFoncierAncien& r,
                                                            int premiereAnnee) {
  const std::vector<ChampsOptions> lignes = SectionEtude(r.code);
  const std::string w = "15,18,18,18,18,18,18,18,20/c,c,c,c,c,c,c,c,c";
  // The band and column-title rows carry ten attribute groups for nine
  // widths: the tenth has no column.
  const std::string a = DescripteurEnteteAncien(
      7, {"1BD", "1B", "1B", "1B", "1BD", "1B", "1B", "1BD", "1B", "1B"}, w, r.selonEdition);
  // The group titles span the nine columns: 72 covers four of 18, 54 covers three of 18, and 15
  // and 20 are the year and the last column. If a width changes in `w`, it must change here and in
  // the body widths too.
  const std::string b =
      DescripteurEnteteAncien(7, {"", "1DG", "1D", ""}, "15,72,54,20/c,c,c,c", r.selonEdition);
  const std::string c = DescripteurEnteteAncien(
      7, {"", "1G", "", "", "", "1G", "", "", "1G", ""}, w, r.selonEdition);
  s.NouveauTableau();
  s.FixePlacement(3);
  const std::vector<RangeeEtudeAncienne> entete = {
      {b, {r.premiereCellule}},
      {b, {"", "Propriétés urbaines et rurales", "Secteur sauvegardé", "Monuments"}},
      {b, {"", "", "", r.historiques}},
      {c, {"Année", "Revenus", "Intérêts", "Frais", r.plafond, "Revenus", "Intérêts", "Frais",
           r.revenus}},
      {c, {"", "bruts", "d'emprunt", "et charges", "déficits", "bruts", "d'emprunt", "et charges",
           "ou déficits"}}};
  for (const RangeeEtudeAncienne& x : entete) AjouteRangee(s, x.descripteur, x.cellules);
  AjouteRangee(s, a, {});
  // BandeEntete is not used because the middle row depends on the study as well as on the edition:
  // the record must allow it and the edition must have it.
  if (r.bandeTalmo && EditionEtudeCourante().bandesTalmo) AjouteRangeeTexte(s, "TBGC", kSeptBlancs);
  AjouteRangeeTexte(s, "TBAN6", " ");
  // Same widths as the headings, but the amounts take the alignment "d" while the year stays at
  // "c".
  const std::string d = "15,18,18,18,18,18,18,18,20/c,d,d,d,d,d,d,d,d";
  int rayure = 0;
  for (size_t k = 0; k < lignes.size(); ++k) {
    std::vector<std::string> cellules = {FormateEntier(premiereAnnee + static_cast<int>(k), 0)};
    for (size_t n = 1; n <= 8; ++n) cellules.push_back(FormateMontantTexte(CelluleEtude(lignes[k][n]), false));
    RangeeRayee(s, rayure, d, cellules);
  }
  FinTableau(s, d, std::vector<std::string>(9, " "), false);
  // 161 is the sum of the nine widths, 15 + 7 × 18 + 20, so the note ends level with the table.
  EcritNoteMontantsAncienne(*this, s, 161);
}

}  // namespace velmora
