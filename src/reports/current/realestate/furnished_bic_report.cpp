/*
 * Routes the report's real-estate chapters to the body that prints them, and prints the parameters
 * chapter itself. The body reads the study from work rows, found by a code and sometimes a number,
 * and cuts their text into cells; the small readers here serve the other chapters too.
 * ImprimeParametres runs its pages in a fixed order: the bases and forecast flows, the loans, the
 * earlier results if there are any, then the current taxation. Tables by year share
 * RangeesAnnuelles, which prints the rows and returns the sums for the total row.
 */
#include "reports/current/realestate/furnished_bic_report.h"

#include <cmath>

#include "document/style/editions.h"
#include "foundation/print_jobs/rows/furnished_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "foundation/text/wording.h"

namespace velmora {
namespace {

constexpr const char* kTitreParametres = "SIMULATION LOUEUR EN MEUBLE ; Paramètres de l'étude;DIVUVA";
// The financing page's title has a blank before its second ";".
constexpr const char* kTitreFinancement = "SIMULATION LOUEUR EN MEUBLE ; Paramètres de l'étude ;DIVUVA";
// The closing ";" matters: OuvreChapitreEtude appends the document code and the section number
// straight after it.
constexpr const char* kSignetParametres = "Paramètres de l'étude;";

constexpr const char* kLargeursParametres = "60,5,60/g,c,g";
constexpr const char* kLargeursMontants = "60,5,25,40/g,c,d,g";

std::string SansBlancsFin(const std::string& texte) { return SupprimeBlancs(texte, 2); }

using E = EtapesEtudeBIC;

}  // namespace

// A field outside 3 to 8 prints nothing.
void Timp_SimnBIC_V2::ImprimeChapitreImmobilier(const ChapitreImmobilier& chapitre) {
  switch (chapitre.champ) {
    case 3: ImprimeParametres(); break;
    case 4: ImprimeEconomieImpot(); break;
    case 5: ImprimeResultatBIC(); break;
    case 6: ImprimeTresorerie(); break;
    case 7: ImprimeBilan(); break;
    case 8: ImprimeComparatifAssuranceVie(); break;
    default: break;
  }
}

int Timp_SimnBIC_V2::AnneeAcquisition() const {
  return AnneeDeLigne(kLigneParametresNBIC, 6);
}

void Timp_SimnBIC_V2::ImprimeParametres() { Corps().ImprimeParametres(); }
void Timp_SimnBIC_V2::ImprimeEconomieImpot() { Corps().ImprimeEconomieImpot(); }
void Timp_SimnBIC_V2::ImprimeResultatBIC() { Corps().ImprimeResultatBIC(); }
void Timp_SimnBIC_V2::ImprimeTresorerie() { Corps().ImprimeTresorerie(); }
void Timp_SimnBIC_V2::ImprimeBilan() { Corps().ImprimeBilan(); }

CorpsEtudeBIC::CorpsEtudeBIC(LayoutReport& r, const VarianteEtudeBIC& v, int& bandeFinancement)
    : r_(r), v_(v), bandeFinancement_(bandeFinancement) {}

// The year is the first four characters of the date in parameter row 6, so "20240315" gives 2024.
// Tables whose rows carry no year count theirs from it.
int CorpsEtudeBIC::AnneeAcquisition() const {
  return ConvertitEnEntier(CopyFrom(E::TexteCellule(LitLigne(kLigneParametresNBIC, 6)[1]), 1, 4));
}

// Takes the first row when several match. A missing row and a row with an empty text both give an
// empty string, so callers cannot tell them apart.
std::string CorpsEtudeBIC::TexteLigne(const std::string& code, int numero1) const {
  const std::vector<LigneTravail> lignes = LignesTravail(r_.CleInterfa, code, numero1);
  return lignes.empty() ? std::string() : lignes.front().texte;
}

ChampsOptions CorpsEtudeBIC::LitLigne(const std::string& code, int numero1) const {
  return E::DecoupeCellules(TexteLigne(code, numero1));
}

// Rows keep the order in which the work rows are read. That order matters, since RangeesAnnuelles
// can derive a row's year from its position.
std::vector<ChampsOptions> CorpsEtudeBIC::LitFamille(const std::string& code) const {
  std::vector<ChampsOptions> r;
  for (const LigneTravail& l : LignesTravail(r_.CleInterfa, code)) r.push_back(E::DecoupeCellules(l.texte));
  return r;
}

// The bookmark is the title, the document code and the section joined by ";": section 2 of a
// document coded X ends in "X;2". The bottom limit is set once the chapter is open.
void CorpsEtudeBIC::OuvreChapitreEtude(Tsimpression& s, const std::string& titre, const std::string& signet,
                                       int section, float limite) {
  r_.OuvreChapitre(s, titre);
  s.LimiteBas = limite;
  r_.AjouteSignet(signet + r_.CodeDocument + ";" + std::to_string(section));
}

// Starts a further page of the parameters chapter, with the same section and bottom limit as its
// first page. The page break comes before the opening, so that the title falls on the new page.
void CorpsEtudeBIC::PageParametres(Tsimpression& s, const std::string& titre) {
  s.SautPage(false, false, 10, 15);
  OuvreChapitreEtude(s, titre, kSignetParametres, 2, 230);
}

// Prints one row per entry and returns one sum per amount column, in column order: index 0 is
// premiereCellule, not cell 0. An empty series prints no row and returns sums of 0. The caller
// opens the table and its bands beforehand and prints the totals afterwards.
std::vector<double> CorpsEtudeBIC::RangeesAnnuelles(Tsimpression& s,
                                                      const std::vector<ChampsOptions>& lignes,
                                                      const TableauAnnuelBIC& t) {
  const int premiere = AnneeAcquisition();
  // Both ends count: cells 2 to 5 make 5 - 2 + 1 = 4 sums.
  std::vector<double> sommes(static_cast<size_t>(t.derniereCellule - t.premiereCellule + 1));
  // Every row of the series prints, however many the study wrote.
  for (size_t k = 0; k < lignes.size(); ++k) {
    const ChampsOptions& l = lignes[k];
    // A negative celluleAnnee means the rows hold no year: with an acquisition in 2020, the third
    // row (k = 2) is labelled 2022. Otherwise the label is read from that cell.
    std::vector<std::string> cellules = {
        t.celluleAnnee < 0 ? std::to_string(premiere + static_cast<int>(k))
                           : E::TexteCellule(l[static_cast<size_t>(t.celluleAnnee)])};
    for (int c = t.premiereCellule; c <= t.derniereCellule; ++c) {
      std::string montant = E::MontantCellule(l[static_cast<size_t>(c)]);
      // From cell zeroDes on, a blank amount prints as "0"; a zeroDes of 0 turns this off and
      // leaves blanks as they are.
      if (t.zeroDes > 0 && c >= t.zeroDes && SupprimeBlancs(montant, 3).empty()) montant = "0";
      cellules.push_back(montant);
      // A total adds the exact amounts, rounded once when printed.
      sommes[static_cast<size_t>(c - t.premiereCellule)] += E::ReelCellule(l[static_cast<size_t>(c)]);
    }
    E::RangeeBande(s, static_cast<int>(k), t.largeurs, cellules);
  }
  return sommes;
}

void CorpsEtudeBIC::ImprimeParametres() {
  Tsimpression s(&r_);
  // The band value is shared with the loan tables of ImprimeFinancement, so it restarts here,
  // before any of them prints.
  bandeFinancement_ = 0;
  OuvreChapitreEtude(s, kTitreParametres, kSignetParametres, 2, 230);
  s.AppliqueStyle("TEXTE2");
  for (int i = 0; i < 3; ++i) NouvelleLigne();
  ImprimeBasesSimulation(s);
  ImprimeFluxPrevisionnels(s);
  MentionFinChapitre(&r_, 275);

  // The loans start on a page of their own; ImprimeFinancement breaks pages only between loans and
  // relies on this one for the first.
  PageParametres(s, kTitreFinancement);
  ImprimeFinancement(s);
  MentionFinChapitre(&r_, 275);

  // A household that lets nothing else has no earlier results: no page of
  // headings over empty rows.
  if (AvecBICAnterieurs()) {
    PageParametres(s, kTitreParametres);
    ImprimeBICAnterieurs(s);
    if (v_.finPageDeficits) MentionFinChapitre(&r_, 275);
  }

  PageParametres(s, kTitreParametres);
  ImprimeFiscaliteActuelle(s);
  r_.FermeChapitre();
}

// Lists the study's parameters, each read by its row number, and leaves out those with no value.
// The blank lines between groups are tied to the same tests, so an absent group leaves no gap. The
// payment schedule follows once the table is closed.
void CorpsEtudeBIC::ImprimeBasesSimulation(Tsimpression& s) {
  s.EcritTexte("Simulation établie sur les bases suivantes :", 0, "", 0);
  NouvelleLigne();
  NouvelleLigne();
  s.FixePlacement(1);
  const std::string d = kLargeursParametres;
  AjouteRangee(s, "TB/" + d, {" "});
  const auto cellule = [this](int n, int c = 1) { return LitLigne(kLigneParametresNBIC, n)[static_cast<size_t>(c)]; };
  // Two tests of presence: renseigne asks for a text, nonNul for an amount other than 0. A cell
  // holding "0" passes the first and fails the second.
  const auto renseigne = [&](int n) { return !E::TexteCellule(cellule(n)).empty(); };
  const auto nonNul = [&](int n) { return E::ReelCellule(cellule(n)) != 0; };
  const auto ligne = [&](const std::string& descripteur, const std::vector<std::string>& c) {
    AjouteRangee(s, "LB/" + descripteur, c);
  };
  const auto blanche = [&] { ligne(d, {" ", " ", " "}); };
  const auto montant = [&](int n) { return FormateMontantTexte(E::TexteCellule(cellule(n)), true); };
  const auto date = [&](int n) { return FormateDateCompacte(E::TexteCellule(cellule(n)), "-", false); };

  if (renseigne(1)) ligne(d, {"Désignation de l'étude", ":", " " + SansBlancsFin(cellule(1))});
  if (renseigne(2))
    ligne("60,5,100/g,c,g", {"Type de simulation", ":",
                             LibelleRegimeMeuble(E::TexteCellule(cellule(2))) + " " + SansBlancsFin(cellule(2, 3))});
  if (renseigne(5)) ligne(d, {"Durée de l'étude", ":", " " + SansBlancsFin(cellule(5)) + " ans"});
  if (renseigne(6)) ligne(d, {"Date d'acquisition", ":", date(6)});
  // Tested as a number, so a date written as 0 is left out just like an empty one.
  if (ConvertitEnEntier(E::TexteCellule(cellule(7))) != 0) ligne(d, {"Date d'achèvement des travaux", ":", date(7)});
  if (nonNul(8))
    ligne(d, {"Evolution annuelle des biens", ":", " " + FormateTauxTexte(E::TexteCellule(cellule(8)), true, 2)});
  if (nonNul(9))
    ligne(d, {"Evolution annuelle des revenus", ":", " " + FormateTauxTexte(E::TexteCellule(cellule(9)), true, 2)});
  blanche();
  // This text from row 16 ends the labels of the depreciable values and of the investment total.
  const std::string sfx = E::TexteCellule(cellule(16));
  // Cell 1 holds the amount and cell 2 the number of years: 200 000 with "30" prints the amount
  // followed by "amortissable sur 30 an(s)".
  const auto amortissable = [&](int n, const std::string& libelle) {
    if (nonNul(n))
      ligne(kLargeursMontants,
            {libelle + " " + sfx, ":", montant(n), " amortissable sur " + cellule(n, 2) + " an(s)"});
  };
  if (nonNul(21)) ligne(kLargeursMontants, {"Valeur du terrain", ":", montant(21), " "});
  amortissable(22, "Valeur de l'immobilier");
  amortissable(23, "Valeur meubles meublants");
  amortissable(24, "Frais de 1er Etablissement");
  // The rule and the total go together, so no rule is left standing without a sum under it.
  if (nonNul(25)) {
    ligne(kLargeursMontants, {" ", " ", "_____________", " "});
    ligne(kLargeursMontants, {"Montant investissement " + sfx, ":", montant(25), " "});
  }
  if (nonNul(26)) {
    blanche();
    ligne(kLargeursMontants, {"Valeur de marché du bien TTC", ":", montant(26), " "});
  }
  if (renseigne(32)) {
    blanche();
    // Any text other than "O" prints as "Non"; an empty cell has already skipped the line.
    ligne(kLargeursMontants,
          {"Adhésion à un Centre de Gestion Agrée", ":", E::TexteCellule(cellule(32)) == "O" ? "Oui" : "Non", " "});
  }
  if (nonNul(27)) {
    blanche();
    ligne(kLargeursMontants, {"Montant de la TVA remboursée", ":", montant(27), " "});
  }
  if (nonNul(28)) {
    blanche();
    ligne("60,5,25,40/g,c,g,g", {"Date du remboursement", ":", date(28), " "});
  }
  AjouteRangee(s, "FB/" + d, {" "});
  NouvelleLigne();
  s.AppliqueStyle("TEXTE2");
  ImprimeEcheancierVersements(s);
}

// One family of rows decides whether the schedule prints, and another supplies its lines. The two
// blank lines at the end are printed in both cases, to space what follows.
void CorpsEtudeBIC::ImprimeEcheancierVersements(Tsimpression& s) {
  if (!LignesTravail(r_.CleInterfa, kLigneEcheancierVersementNBIC).empty()) {
    s.EcritTexte("Echéancier des versements relatifs à l'acquisition de l'immeuble :", 0, "", 0);
    NouvelleLigne();
    s.NouveauTableau();
    s.FixePlacement(3);
    const std::string d = "20,25/c,c";
    AjouteRangee(s, "THG/" + d, {""});
    AjouteRangee(s, "TMG/" + d, {"Année", "Montant"});
    E::OuvreBandes(s);
    double total = 0;
    for (const ChampsOptions& v : LitFamille(kLigneVersementsNBIC)) {
      AjouteRangee(s, "L1/" + d, {E::TexteCellule(v[0]), E::MontantCellule(v[1])});
      // The total adds the amounts read as numbers, not the formatted texts of the rows.
      total += E::ReelCellule(v[1]);
    }
    E::FermeTableau(s, d, {" ", FormateMontant(total)});
  }
  NouvelleLigne();
  NouvelleLigne();
}

void CorpsEtudeBIC::ImprimeFluxPrevisionnels(Tsimpression& s) {
  const std::vector<ChampsOptions> flux = LitFamille(kLigneFluxNBIC);
  if (flux.empty()) return;
  s.AppliqueStyle("TITRE GRAPHE");
  NouvelleLigne();
  s.EcritTexte("Flux prévisionnels", 0, "", 0);
  NouvelleLigne();
  NouvelleLigne();
  s.NouveauTableau();
  s.FixePlacement(3);
  const std::string entete = "20,25,25,25,25/c,c,c,c";
  // A single cell spans the table: 20 + 4 x 25 = 120, the width also given to the note below. A
  // change of column widths has to be carried to these figures.
  AjouteRangee(s, "THG/120/c", {""});
  AjouteRangee(s, "TMG/" + entete, {"Année", "Recettes", "Charges", "Charges", "Solde"});
  AjouteRangee(s, "TMG/" + entete, {" ", " ", "déductible", "non déductible", ""});
  AjouteRangee(s, "TMG/120/c", {""});
  E::OuvreBandes(s);
  // The four amount columns come from cells 2 to 5, so sommes holds four totals, which follow the
  // blank first cell.
  const TableauAnnuelBIC t{"20,25,25,25,25/c,c,c,c,c", 2, 5, 1};
  const std::vector<double> sommes = RangeesAnnuelles(s, flux, t);
  std::vector<std::string> totaux = {" "};
  for (double x : sommes) totaux.push_back(FormateMontant(x));
  E::FermeTableau(s, t.largeurs, totaux);
  E::NoteMontants(s, 120);
}

// Tells whether a family holds an amount worth printing. Cell 0 is skipped, as it is not an
// amount, and the rest are rounded first, so 0.4 counts as nothing while -0.6 counts. An empty
// family gives false.
bool CorpsEtudeBIC::AvecMontants(const std::string& code) const {
  for (const ChampsOptions& c : LitFamille(code))
    for (size_t k = 1; k < c.size(); ++k)
      if (std::nearbyint(E::ReelCellule(c[k])) != 0) return true;
  return false;
}

// Decides whether the page of earlier results exists; ImprimeBICAnterieurs repeats the two tests
// one by one, so either table can print without the other.
bool CorpsEtudeBIC::AvecBICAnterieurs() const {
  return AvecMontants(kLigneDeficitsBICNBIC) || AvecMontants(kLigneActiviteBICNBIC);
}

void CorpsEtudeBIC::ImprimeBICAnterieurs(Tsimpression& s) {
  const std::vector<ChampsOptions> deficits = LitFamille(kLigneDeficitsBICNBIC);
  if (AvecMontants(kLigneDeficitsBICNBIC)) {
    s.AppliqueStyle("TITRE GRAPHE");
    NouvelleLigne();
    s.EcritTexte("Déficits d'exploitation non imputés", 0, "", 0);
    s.NouveauTableau();
    s.FixePlacement(3);
    const TableauAnnuelBIC t{"20,25/c,c", 1, 1, 0};
    AjouteRangee(s, "THG/45/c", {""});
    AjouteRangee(s, "TMG/" + t.largeurs, {"Année", "Déficits"});
    AjouteRangee(s, "TMG/" + t.largeurs, {" ", "d'exploitation"});
    AjouteRangee(s, "TMG/" + t.largeurs, {" ", "non imputés"});
    AjouteRangee(s, "TMG/45/c", {""});
    E::OuvreBandes(s);
    const std::vector<double> sommes = RangeesAnnuelles(s, deficits, t);
    // The table has one amount column, cell 1, hence a single sum.
    E::FermeTableau(s, t.largeurs, {" ", FormateMontant(sommes[0])});
    E::NoteMontants(s, 45);
  }
  const std::vector<ChampsOptions> existants = LitFamille(kLigneActiviteBICNBIC);
  if (AvecMontants(kLigneActiviteBICNBIC)) {
    s.AppliqueStyle("TITRE GRAPHE");
    NouvelleLigne();
    s.EcritTexte("BIC Existants", 0, "", 0);
    NouvelleLigne();
    s.NouveauTableau();
    s.FixePlacement(3);
    const TableauAnnuelBIC t{"20,25,25,25,25/c,c,c,c,c", 1, 4};
    AjouteRangee(s, "THG/120/c", {""});
    AjouteRangee(s, "TMG/" + t.largeurs, {"Année", "Recettes", "Charges", "Intérêts", "Amortissements"});
    AjouteRangee(s, "TMG/" + t.largeurs, {" ", " ", "d'exploitation", "", "à déduire"});
    AjouteRangee(s, "TMG/120/c", {""});
    E::OuvreBandes(s);
    std::vector<std::string> totaux = {" "};
    // The call in the loop's head runs once and prints all the rows before the first total is
    // formatted, so the total row comes after them.
    for (double x : RangeesAnnuelles(s, existants, t)) totaux.push_back(FormateMontant(x));
    E::FermeTableau(s, t.largeurs, totaux);
    E::NoteMontants(s, 120);
  }
}

// Does its own loop instead of using RangeesAnnuelles, because cell 1 is formatted as a percentage
// text and not as an amount, and because no column is summed. With no rows, not even the heading
// prints.
void CorpsEtudeBIC::ImprimeFiscaliteActuelle(Tsimpression& s) {
  const std::vector<ChampsOptions> fiscalite = LitFamille(kLigneFiscaliteNBIC);
  if (fiscalite.empty()) return;
  NouvelleLigne();
  s.AppliqueStyle("TITRE GRAPHE");
  NouvelleLigne();
  s.EcritTexte("Fiscalité actuelle", 0, "", 0);
  NouvelleLigne();
  s.NouveauTableau();
  s.FixePlacement(3);
  const std::string d = "15,15,18,18,18,18/c,c,c,c,c,c";
  AjouteRangee(s, "THG/" + d, {" "});
  AjouteRangee(s, "THG/" + d, {"Année", "Nb", "Revenu", "Impôt", "Réduction", "Avoir"});
  AjouteRangee(s, "TMG/" + d, {"fiscale", "parts", "net", "forfaitaire", "d'impôt", "fiscal"});
  AjouteRangee(s, "TMG/" + d, {" ", " ", "imposable", " ", " ", " "});
  E::OuvreBandes(s);
  const int premiere = AnneeAcquisition();
  for (size_t k = 0; k < fiscalite.size(); ++k) {
    const ChampsOptions& f = fiscalite[k];
    // The year comes from the row's position, counted from the acquisition; cell 0 of the row is
    // not read.
    std::vector<std::string> cellules = {std::to_string(premiere + static_cast<int>(k)),
                                         FormatePourcentageTexte(E::TexteCellule(f[1]), false, 2)};
    for (size_t c = 2; c <= 5; ++c) cellules.push_back(E::MontantCellule(f[c]));
    E::RangeeBande(s, static_cast<int>(k), d, cellules);
  }
  for (const char* style : {"EFH/", "EFHC/", "FHG/"}) AjouteRangee(s, style + d, {" "});
  // The total row is kept for the table's shape, with its six cells blank.
  AjouteRangee(s, "FMG/" + d, {" ", " ", " ", " ", " ", " "});
  AjouteRangee(s, "FBG/" + d, {" "});
  // 102 is the table's full width: 2 x 15 + 4 x 18.
  E::NoteMontants(s, 102);
  s.AppliqueStyle("TEXTE2");
  NouvelleLigne();
  NouvelleLigne();
}

}  // namespace velmora
