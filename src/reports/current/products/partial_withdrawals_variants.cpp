/*
 * Draws the partial-withdrawal studies, for a single premium or periodic premiums: a savings
 * chapter, a withdrawal chapter in current or constant currency, and the text of article 757 B.
 * The report's methods pass themselves to free functions with the older-layout flag false. Those
 * pick one of two constant variants for row codes and labels, and TableRetraitsVariante describes
 * the withdrawal table. The yearly figures are read from rows stored under CleInterfa; this code
 * formats them and adds up columns, but projects nothing itself. Each of the first two chapters
 * writes its parameter block before its table or chart.
 */
#include "reports/current/products/partial_withdrawals_variants.h"

#include <vector>

#include "document/style/style_printing.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/client.h"
#include "foundation/database/operations.h"
#include "foundation/settings/edition.h"
#include "foundation/text/conversions.h"
#include "foundation/text/decimal_comma.h"
#include "foundation/text/dates.h"
#include "foundation/text/wording.h"
#include "reports/common/chart_script.h"
#include "reports/common/older_frame.h"
#include "reports/current/products/product_report_charts.h"
#include "reports/current/products/product_report_tables.h"
#include "wizard/report_class_list.h"

namespace velmora {

// How the two twins' blocks of parameters are spaced around their sentence.
struct EspacementParametres {
  int lignesAvant = 0;           // "TEXTE2" and these lines before the block opens
  bool phraseAvant = false;      // the sentence before the block (then "TEXTE2")
  // When the sentence comes before the block, these are the blank lines between the last parameter
  // and the closing row.
  int lignesAvantPhrase = 2;     // after the last line: "TEXTE2" and these
  // Read only when the sentence follows the parameters; a sentence placed before them gets two
  // fixed lines instead.
  int lignesApresPhrase = 2;
  // A negative value skips the style as well as the lines, while 0 still applies the style.
  int lignesApresStyle = -1;     // after the closing row and 1 line: "TEXTE2" and these
};

// One withdrawal table of the table of differences.
struct TableRetraits {
  SqueletteTable squelette;
  // Zero-based positions in the stored row, one for each column of the table; their count also
  // sets the length of the totals row.
  std::vector<int> cellules;      // the row's cells shown, by column
  // Exactly three positions in the stored row, in this order because the tax rate is the second
  // sum over the first. The entry of the same rank in colonnesTotaux says where each sum is
  // printed.
  std::vector<int> sommes;        // gross, tax, net
  std::vector<int> colonnesTotaux;  // from 1
  bool totauxDevise = false;      // written as the currency setting wants, then grouped
  bool ageEnMontant = false;      // column 1 through the amount format
  int largeurNote = 0;
  int decimalesTaux = 2;
  EspacementParametres espacement;
};

// Holds what separates the two studies in the chapters: the codes of their stored rows, and the
// labels and spacing of the savings chapter. What also depends on the currency basis is in
// TableRetraits.
struct VarianteRetraitsPartiels {
  bool primeUnique;
  const char* codeParametres;
  const char* codeEpargne;
  const char* codeRetraits;
  EspacementParametres espacementEpargne;
  std::vector<std::string> libellesEpargne;  // duration, amount, fees
};

namespace {

// The succession notice appears strictly below this age: at 69 it is printed, at 70 it is not.
const int kAgeSansNoticeRetraits = 70;

const VarianteRetraitsPartiels kVariantePP = {
    false, "IWPARAMPPRP", "IWEVOL1PPRP", "IWEVOL2PPRP",
    {0, false, 3, 2, 2},
    {"Durée des versements", "Cotisation annuelle", "Frais sur cotisations annuelles"}};
const VarianteRetraitsPartiels kVariantePU = {
    true, "IWPARAMPURP", "IWEVOL1PURP", "IWEVOL2PURP",
    {2, false, 2, 2, 2},
    {"Durée de l'épargne", "Capital versé", "Frais d'entrée"}};

// Returns n + 1 cells, so a first cell and 5 repeats fill the six columns of the constant-currency
// table.
std::vector<std::string> RepeteRetraits(const std::string& premier, int n, const std::string& texte) {
  std::vector<std::string> v{premier};
  for (int i = 0; i < n; ++i) v.push_back(texte);
  return v;
}

// The stored row holds both bases side by side: current amounts in cells 1, 4, 6, 8 and 10,
// constant ones in 2, 5, 7, 9 and 11, with the age in cell 0. Cell 3, the taxable base, is shown
// in current currency only, which is why that table has seven columns and the other six.
TableRetraits TableRetraitsVariante(bool primeUnique, bool courants, bool ancienne) {
  const std::string court = DonneLibelleDevise(false);
  TableRetraits t;
  SqueletteTable& q = t.squelette;
  if (courants) {
    q.largeurs = primeUnique                 ? "25,25,25,25,25,25,25"
                 : CodeEdition == "TALMO"    ? "22,22,22,22,22,24,22"
                                             : "22,22,22,22,22,22,22";
    q.stylesEntete = primeUnique ? std::vector<std::string>{"THG", "TMG", "TMG", "TMG"}
                                 : std::vector<std::string>{"THG", "THG", "THG", "THG"};
    q.alignEntete = "c,c,c,c,c,c,c";
    q.entetes = {{" "},
                 {"Age", "Retraits", "Assiettes", "Impôts", "Retraits", "Cumul des", "Epargne"}};
    if (primeUnique) {
      q.entetes.push_back(
          {" ", "bruts en", "imposables", "générés en", "nets en", "retraits nets", "restante en"});
      std::vector<std::string> r4{" ", court + " courants", " "};
      for (int i = 0; i < 4; ++i) r4.push_back(court + " courants");
      q.entetes.push_back(r4);
    } else {
      q.entetes.push_back({"", "bruts en " + court, "imposables", "générés en " + court,
                           "net en " + court, "retraits nets " + court, "restante en " + court});
      q.entetes.push_back({"", "courants", "", "courants", "courants", "courants", "courants"});
    }
    q.modeleTBG = CellulesModele(5);
    q.modeleTBGC = CellulesModele(7);
    q.modeleTBAN6 = CellulesModele(5);
    q.alignDonnees = "c,d,d,d,d,d,d";
    q.alignFin = primeUnique ? "c,d,d,d,d,d,d" : "d,d,d,d,d,d,d";
    t.cellules = {0, 1, 3, 4, 6, 8, 10};
    t.sommes = {1, 4, 6};
    // Columns 2, 4 and 5 show cells 1, 4 and 6, so each total stands under the figures it adds. A
    // change to the displayed cells means checking both lists.
    t.colonnesTotaux = {2, 4, 5};
    t.totauxDevise = !primeUnique;
    t.ageEnMontant = !primeUnique;
    // The width is that of the columns at their usual size, 7 × 25 = 175 or 7 × 22 = 154; the
    // Talmo edition's wider column does not enter into it.
    t.largeurNote = primeUnique ? 175 : 154;
    t.decimalesTaux = primeUnique ? 0 : 2;
    // This is the one case with the sentence ahead of the parameters, so its fourth value is not
    // read.
    t.espacement = primeUnique ? EspacementParametres{2, true, 3, 0, -1}
                               : EspacementParametres{0, false, 2, 1, 1};
  } else {
    // The older periodic study widens its fifth column in the Talmo edition only.
    q.largeurs = primeUnique                                 ? "25,25,25,25,25,25"
                 : !ancienne || CodeEdition == "TALMO" ? "22,22,22,22,24,22"
                                                          : "22,22,22,22,22,22";
    q.stylesEntete = {"THG", "THG", "THG", "THG"};
    q.alignEntete = "c,c,c,c,c,c";
    q.entetes = {{" "}, {"Age", "Retraits", "Impôts", "Retraits", "Cumul des", "Epargne"}};
    if (primeUnique)
      q.entetes.push_back(
          {" ", "bruts en", "générés en", "nets en", "retraits nets", "restante en"});
    else
      q.entetes.push_back(
          {"", "bruts en", "générés en", "net en", "retraits nets en", "restante en"});
    q.entetes.push_back(RepeteRetraits(primeUnique ? " " : "", 5, court + " constants"));
    q.modeleTBG = CellulesModele(5, " ");
    q.modeleTBGC = CellulesModele(7);
    q.modeleTBAN6 = CellulesModele(5, " ");
    q.alignDonnees = "c,d,d,d,d,d";
    q.alignFin = primeUnique ? "c,d,d,d,d,d" : "d,d,d,d,d,d";
    t.cellules = {0, 2, 5, 7, 9, 11};
    t.sommes = {2, 5, 7};
    t.colonnesTotaux = {2, 3, 4};
    t.largeurNote = primeUnique ? 150 : 132;
    t.espacement = primeUnique ? EspacementParametres{0, false, 2, 2, -1}
                               : EspacementParametres{0, false, 2, 2, 1};
  }
  q.bandesTalmoSeules = ancienne;
  return t;
}

}  // namespace

// Returns -1 when the age cannot be known, so callers must test for it before comparing. The exact
// read has to come first: the birth date is then taken from the CLIENT record it has found for the
// current dossier.
int AgeClientEtude() {
  if (!LitEnregistrementExact("CLIENT", "CODCLI", CodeDossierCourant)) return -1;
  const std::string naissance =
      SupprimeBlancs(TexteItemHF(items::client::kFichier, items::client::DateNaissance), 3);
  // Without a birth date the age is unknown: no notice rests on it.
  if (naissance.empty() || ConvertitEnEntier(naissance) == 0) return -1;
  // The age is the one reached today, so the same study printed later may lose its notice.
  return CalculeAge(naissance, DonneDateDuJour(0), 0);
}

// One flag selects both the class description and the variant, which keeps them matched. The class
// must have a description, since the pointer found is dereferenced at once.
RapportRetraitsPartiels::RapportRetraitsPartiels(bool primeUnique, const std::string& codeDocument,
                                                 const std::string& cleDossier,
                                                 const std::string& codeClient,
                                                 std::vector<std::string>* signets,
                                                 RichTextBlock* rich, Trtf_parseur* rtf,
                                                 ReportCanvas* canevas)
    : RapportProduit(*DescriptionRapportProduitDeClasse(primeUnique ? classe::Timp_RetPartPU_V2
                                                                    : classe::Timp_RetPartPP_V2),
                     codeDocument, cleDossier, codeClient, signets, rich, rtf, canevas),
      v_(primeUnique ? kVariantePU : kVariantePP) {}

namespace {

// The block of parameters with its sentence, spaced as the chapter says.
void BlocParametresRetraits(Timp_rtf_document& r, Tsimpression& s,
                            const std::string& cle, const char* codeParametres,
                            const std::vector<LigneParametre>& lignes,
                            const EspacementParametres& e) {
  // The sentence is written once, before or after the parameters. With {2, true, 3, 0, -1} the
  // order is: style and 2 lines, sentence, 2 lines, opening row, style, parameters, 3 lines,
  // closing row, 1 line. With {0, false, 2, 2, 1} it is: opening row, parameters, style and 2
  // lines, sentence, 2 lines, closing row, 1 line, style and 1 line.
  const std::string phrase =
      std::string(kPhraseBases) + FinPhraseContrat(LitLigneProduit(cle, codeParametres, 20));
  if (e.lignesAvant > 0) {
    s.AppliqueStyle("TEXTE2");
    LignesVides(r, e.lignesAvant);
  }
  if (e.phraseAvant) {
    s.EcritTexte(phrase, 0, "", 0);
    LignesVides(r, 2);
  }
  s.FixePlacement(1);
  AjouteRangee(s, "TB/60,5,80/g,c,g", {" "});
  if (e.phraseAvant) s.AppliqueStyle("TEXTE2");
  EcritLignesParametres(s, "LB/60,5,80/g,c,g", lignes);
  if (e.phraseAvant) {
    LignesVides(r, e.lignesAvantPhrase);
  } else {
    s.AppliqueStyle("TEXTE2");
    LignesVides(r, e.lignesAvantPhrase);
    s.EcritTexte(phrase, 0, "", 0);
    LignesVides(r, e.lignesApresPhrase);
  }
  AjouteRangee(s, "FB/60,5,80/g,c,g", {" "});
  r.NouvelleLigne();
  if (e.lignesApresStyle >= 0) {
    s.AppliqueStyle("TEXTE2");
    LignesVides(r, e.lignesApresStyle);
  }
  s.NouveauTableau();
}

}  // namespace

namespace {

void TableEpargnePP(LayoutReport& r, Tsimpression& s, const VarianteRetraitsPartiels& v,
                    bool ancienne);
void GrapheEpargnePU(LayoutReport& r, Tsimpression& s, const VarianteRetraitsPartiels& v);

}  // namespace

void RapportRetraitsPartiels::ImprimePhaseCapitalisation() {
  ImprimePhaseCapitalisationRetraits(*this, v_.primeUnique, false);
}

void RapportRetraitsPartiels::ImprimeRetraits(bool courants) {
  ImprimeRetraitsPartiels(*this, v_.primeUnique, courants, false);
}

void RapportRetraitsPartiels::ImprimeArticle757B() { ImprimeArticle757BRetraits(*this, false); }

// Parameter rows are fetched by number, and their order on the page is the order of the push_back
// calls, not that of the numbers. Upfront fees and indexation of contributions concern periodic
// premiums only. The block is followed by a chart for a single premium or a table for periodic
// ones; the older flag affects only the table.
void ImprimePhaseCapitalisationRetraits(LayoutReport& r, bool primeUnique, bool ancienne) {
  const VarianteRetraitsPartiels& v_ = primeUnique ? kVariantePU : kVariantePP;
  const std::string& CleInterfa = r.CleInterfa;
  Tsimpression s(&r);
  OuvreChapitreAssuranceVie(r, s, "Phase de capitalisation",
                        "Phase de capitalisation;" + r.CodeDocument + ";2");
  const char* code = v_.codeParametres;
  std::vector<LigneParametre> lignes;
  const LigneProduit designation = LitLigneProduit(CleInterfa, code, 1);
  if (!SupprimeBlancs(designation.cellules[1], 3).empty())
    lignes.push_back({"Désignation de l'étude", ":", SupprimeBlancs(designation.cellules[1], 3)});
  lignes.push_back({v_.libellesEpargne[0], ": ", ValeurDuree(LitLigneProduit(CleInterfa, code, 2))});
  lignes.push_back(
      {v_.libellesEpargne[1], ": ", ValeurMontant(LitLigneProduit(CleInterfa, code, 4))});
  if (!v_.primeUnique) {
    const LigneProduit precomptes = LitLigneProduit(CleInterfa, code, 11);
    // Compared as text with four decimals, so a stored 0.00004 counts as zero and gets no line,
    // while 0.0005 gets one. The text still has a decimal point here, hence "0.0000" and not
    // "0,0000".
    if (FormateReel(0, 4, static_cast<double>(ConvertitEnReel(
                              SupprimeBlancs(precomptes.cellules[1], 3)))) != "0.0000")
      lignes.push_back({"Frais précomptés", ":", ValeurTaux(precomptes.cellules[1])});
  }
  lignes.push_back(
      {v_.libellesEpargne[2], ": ", ValeurTaux(LitLigneProduit(CleInterfa, code, 8).cellules[1])});
  if (!v_.primeUnique)
    AjouteLigneRemplie(lignes, {"Indexation des cotisations", ": ",
                                ValeurTauxStocke(LitLigneProduit(CleInterfa, code, 9).cellules[1])});
  lignes.push_back({"Hypothèse rendement annuel net moyen", ": ",
                    ValeurRendement(LitLigneProduit(CleInterfa, code, 10))});
  lignes.push_back({"Inflation annuelle sur la période", v_.primeUnique ? ": " : ":",
                    ValeurTaux(LitLigneProduit(CleInterfa, code, 3).cellules[1])});
  lignes.push_back({"Type de fiscalité", ": ", LibelleOptionFiscale(OptionFiscaleEtude(CleInterfa))});
  BlocParametresRetraits(r, s, CleInterfa, code, lignes, v_.espacementEpargne);
  if (v_.primeUnique)
    GrapheEpargnePU(r, s, v_);
  else
    TableEpargnePP(r, s, v_, ancienne);
  r.FermeChapitre();
}

namespace {

void TableEpargnePP(LayoutReport& r, Tsimpression& s, const VarianteRetraitsPartiels& v_,
                    bool ancienne) {
  const std::string& CleInterfa = r.CleInterfa;
  const std::string court = DonneLibelleDevise(false);
  SqueletteTable q;
  q.largeurs = "15,20,20,20,20,20";
  q.stylesEntete = {"THG", "THG", "THG", "THG"};
  q.alignEntete = "c,c,c,c,c,c";
  q.entetes = {{" "},
               {"Age", "Cotisation", "Cotisation", "Frais", "Cotisation", "Epargne"},
               {"", "en " + court, "brute", "sur", "nette", "en"},
               {"", "constants", "", "cotisation", "réelle", "compte"}};
  q.modeleTBG = CellulesModele(5);
  q.modeleTBGC = CellulesModele(7);
  q.modeleTBAN6 = CellulesModele(5);
  q.alignDonnees = "c,d,d,d,d,d";
  q.alignFin = "c,d,d,d,d,d";
  q.bandesTalmoSeules = ancienne;
  s.FixePlacement(3);
  OuvreTableAnnuelle(s, q);
  // Sums cells 1 to 4, cell n going to sommes[n - 1]. Cell 5 is the balance of the account,
  // already cumulative, so adding it up over the years would mean nothing.
  double sommes[4] = {0, 0, 0, 0};
  const std::vector<LigneProduit> lignes = LignesProduit(CleInterfa, v_.codeEpargne);
  for (size_t i = 0; i < lignes.size(); ++i) {
    const CellulesProduit& c = lignes[i].cellules;
    std::vector<std::string> cellules{SupprimeBlancs(c[0], 3)};
    for (int n = 1; n <= 5; ++n) {
      const std::string cellule = SupprimeBlancs(c[static_cast<size_t>(n)], 3);
      // A cell that is exactly "0" is shown blank, yet still goes through the sum, where it adds
      // nothing.
      cellules.push_back(cellule == "0" ? "" : FormateMontantTexte(cellule));
      if (n <= 4) sommes[n - 1] += static_cast<double>(ConvertitEnReel(cellule));
    }
    LigneTableAnnuelle(s, q, i, cellules);
  }
  std::vector<std::string> totaux{""};
  // The sums are kept in double and narrowed to float only for formatting; a float holds every
  // whole number exactly up to 16 777 216.
  for (double somme : sommes)
    totaux.push_back(SepareMilliers(FormateMontantDevise(0, 0, static_cast<float>(somme))));
  totaux.push_back("");
  FermeTableAnnuelle(s, q, totaux);
  if (ancienne)
    EcritNoteMontantsAncienne(r, s, 115);
  else
    EcritNoteMontants(s, 115);
}

void GrapheEpargnePU(LayoutReport& r, Tsimpression& s, const VarianteRetraitsPartiels& v_) {
  const std::string& CleInterfa = r.CleInterfa;
  const std::string longue = DonneLibelleDevise(true);
  const std::vector<LigneProduit> lignes = LignesProduit(CleInterfa, v_.codeEpargne);
  const GrapheEpargne g = ScriptEpargneProduit(lignes, s);
  PlaceGraphe(r, g.script, 140, 60, 3, 15);
  r.NouvelleLigne();
  s.AppliqueStyle("ANNULE");
  s.AppliqueStyle("TEXTE2");
  LignesVides(r, 3);
  // Without stored rows, calling back() would be undefined, so an empty set of cells stands in for
  // it. Otherwise the last row is taken as the end of the savings phase, which relies on the rows
  // coming in year order; cell 2 is the amount in current currency and cell 3 in constant.
  const CellulesProduit derniere = lignes.empty() ? CellulesProduit{} : lignes.back().cellules;
  s.EcritTexte("Au terme de la phase d'épargne, le montant en compte atteindrait " +
                   FormateMontantTexte(SupprimeBlancs(derniere[2], 3)) + " " + longue + ".",
               0, "", 0);
  r.NouvelleLigne();
  s.EcritTexte("Le capital terme en " + longue + " constants serait de " +
                   FormateMontantTexte(SupprimeBlancs(derniere[3], 3)) + " " + longue + ".",
               0, "", 0);
  LignesVides(r, 3);
}

}  // namespace

// One function serves four tables, single or periodic premium in current or constant currency. The
// stored rows are loaded before the parameters because their number may supply the duration. The
// sums made while the table is written are used again afterwards for the effective tax rate, so
// the closing sentences must come after the loop.
void ImprimeRetraitsPartiels(LayoutReport& r, bool pu, bool courants, bool ancienne) {
  const VarianteRetraitsPartiels& v_ = pu ? kVariantePU : kVariantePP;
  const std::string& CleInterfa = r.CleInterfa;
  const std::string devise = DonneLibelleDevise(pu);
  const std::string phase = std::string("Phase de retrait (") + devise +
                            (courants ? " courants)" : " constants)");
  Tsimpression s(&r);
  // The third argument ends with the chapter's number: 2 for savings, 3 for current currency, 4
  // for constant and 5 for the article. The space before the semicolon is part of the text in the
  // single-premium constant case only.
  OuvreChapitreAssuranceVie(r, s, phase,
                        phase + (pu && !courants ? " ;" : ";") + r.CodeDocument +
                            (courants ? ";3" : ";4"));
  const TableRetraits t = TableRetraitsVariante(pu, courants, ancienne);
  const char* code = v_.codeParametres;

  std::vector<LigneParametre> lignes;
  const std::vector<LigneProduit> rangs = LignesProduit(CleInterfa, v_.codeRetraits);
  const LigneProduit duree = LitLigneProduit(CleInterfa, code, 6);
  // No duration set: the withdrawals run until the account is used up, and
  // the table says for how many years.
  const bool sansDuree = SupprimeBlancs(duree.cellules[1], 3) == "0";
  // A stored "0" with 17 yearly rows gives a duration of 17 years. With "0" and no rows, the
  // single-premium study drops the line and the periodic one prints the stored value.
  if (sansDuree && !rangs.empty())
    lignes.push_back(
        {"Durée des retraits", ": ", FormateEntier(static_cast<int>(rangs.size()), 1) + " ans"});
  else if (!(pu && sansDuree))  // no label left without a value
    lignes.push_back({"Durée des retraits", ": ", ValeurDuree(duree)});
  if (pu)
    lignes.push_back({"Capital versé", ": ", ValeurMontant(LitLigneProduit(CleInterfa, code, 4))});
  const LigneProduit premier = LitLigneProduit(CleInterfa, code, 5);
  std::string montantPremier = ValeurMontant(premier);
  // Cell 2 of the same row is the first withdrawal in current currency, added only where the table
  // below is in that currency.
  if (courants)
    montantPremier += " constants, soit " +
                      FormateMontantTexte(SupprimeBlancs(premier.cellules[2], 3), true) +
                      " courants";
  lignes.push_back({"Montant du premier retrait", ": ", montantPremier});
  AjouteLigneRemplie(lignes, {"Indexation des retraits", ": ",
                              ValeurTauxStocke(LitLigneProduit(CleInterfa, code, 7).cellules[1])});
  // The withdrawal phase has its own yield in row 12; the savings chapter uses row 10.
  lignes.push_back({"Hypothèse rendement annuel net moyen", ": ",
                    ValeurRendement(LitLigneProduit(CleInterfa, code, 12))});
  const LigneProduit inflation = LitLigneProduit(CleInterfa, code, 3);
  // The rate is a fraction, turned into a percentage before the test: 0.02 gives "2.0000", while
  // 0.0000001 gives "0.0000" and counts as none. The single-premium study then keeps the label
  // with a blank value; the periodic one prints the rate in either case.
  const bool inflationNulle =
      FormateReel(0, 4, static_cast<double>(
                            ConvertitEnReel(SupprimeBlancs(inflation.cellules[1], 3)) * 100)) ==
      "0.0000";
  lignes.push_back({"Inflation annuelle sur la période", ": ",
                    pu && inflationNulle ? " " : ValeurTaux(inflation.cellules[1])});
  lignes.push_back({"Type de fiscalité", ": ", LibelleOptionFiscale(OptionFiscaleEtude(CleInterfa))});
  // The taxes below follow the study's choice on the yearly allowance of
  // the gains withdrawn after eight years: the page says which.
  const bool abattement = SupprimeBlancs(LitLigneProduit(CleInterfa, code, 20).cellules[3], 3) == "O";
  // Only an exact "O" in cell 3 of row 20 counts as a yes; an empty cell prints that the allowance
  // is not retained.
  lignes.push_back({"Abattement annuel après huit ans", ": ",
                    abattement ? " 4 600 € (9 200 € pour un couple)" : " non retenu par l'étude"});
  BlocParametresRetraits(r, s, CleInterfa, code, lignes, t.espacement);

  s.FixePlacement(3);
  OuvreTableAnnuelle(s, t.squelette);
  double sommes[3] = {0, 0, 0};
  for (size_t i = 0; i < rangs.size(); ++i) {
    const CellulesProduit& c = rangs[i].cellules;
    std::vector<std::string> cellules;
    for (size_t k = 0; k < t.cellules.size(); ++k) {
      const std::string cellule = SupprimeBlancs(c[static_cast<size_t>(t.cellules[k])], 3);
      cellules.push_back(k == 0 && !t.ageEnMontant ? cellule : FormateMontantTexte(cellule));
    }
    // Sums are taken from the stored cells, not from the formatted texts, which may hold
    // separators.
    for (size_t k = 0; k < 3; ++k)
      sommes[k] += static_cast<double>(
          ConvertitEnReel(SupprimeBlancs(c[static_cast<size_t>(t.sommes[k])], 3)));
    LigneTableAnnuelle(s, t.squelette, i, cellules);
  }
  std::vector<std::string> totaux(t.cellules.size());
  // Column numbers start at 1, hence the minus one: in constant currency the tax, cell 5, has its
  // total in column 3, totaux[2]. Columns without a total stay empty.
  for (size_t k = 0; k < 3; ++k)
    totaux[static_cast<size_t>(t.colonnesTotaux[k] - 1)] =
        t.totauxDevise ? SepareMilliers(FormateMontantDevise(0, 0, static_cast<float>(sommes[k])))
                       : FormateMontant(sommes[k]);
  FermeTableAnnuelle(s, t.squelette, totaux);
  if (ancienne)
    EcritNoteMontantsAncienne(r, s, t.largeurNote);
  else
    EcritNoteMontants(s, t.largeurNote);

  s.AppliqueStyle("TEXTE1");
  if (!pu && courants) r.NouvelleLigne();
  s.AppliqueStyle("TEXTE2");
  r.NouvelleLigne();
  s.EcritTexte("En l'état actuel de la législation : ", 0, "", 0);
  r.NouvelleLigne();
  // The guard avoids a division by zero when nothing is withdrawn. Tax of 1 200 on gross
  // withdrawals of 10 000 gives 12, printed "12" in the single-premium current chapter, which
  // shows no decimals, and "12,00" in the others.
  if (sommes[0] > 0) {
    s.EcritTexte("         - Le taux réel d'imposition des retraits est de " +
                     VirguleDecimale(FormateReel(0, t.decimalesTaux, sommes[1] / sommes[0] * 100)) +
                     " %.",
                 0, "", 0);
    r.NouvelleLigne();
  }
  const int age = AgeClientEtude();
  // The lower bound excludes the -1 of an unknown age, which would otherwise pass as below 70.
  if (age >= 0 && age < kAgeSansNoticeRetraits) {
    // The older layout keeps its own spelling.
    s.EcritTexte(std::string("         - Le montant de l'épargne en compte est ") +
                     (ancienne ? "exonéré" : "exonéré") +
                     " de droits de succession (sous réserve des dispositions de l'article 757B "
                     "du CGI).",
                 0, "", 0);
    r.NouvelleLigne();
  }
  r.FermeChapitre();
}

void ImprimeArticle757BRetraits(LayoutReport& r, bool ancienne) {
  Tsimpression s(&r);
  OuvreChapitreAssuranceVie(r, s, "Texte de l'article 757 B du CGI",
                        "Texte de l'article 757 B du CGI ;" + r.CodeDocument + ";5");
  // The law states its limit in euros: the older layout does not follow the
  // currency setting there.
  const std::string seuil = SepareMilliers(FormateReel(1, 0, 30500)) + " " +
                            (ancienne ? std::string("€") : DonneLibelleDevise(false)) + ".";
  // Entries 0 to 4 are read, so the text must have at least five. The limit is appended to t[2]
  // and again to t[3], and it already carries the final full stop, so those entries must end where
  // the amount belongs.
  const std::vector<std::string>& t = TexteArticle757B();
  s.AppliqueStyle("TEXTE2");
  LignesVides(r, 4);
  s.EcritTexte(t[0], 0, "", 0);
  LignesVides(r, 2);
  s.EcritTexte(t[1] + t[2] + seuil, 0, "", 0);
  LignesVides(r, 2);
  s.EcritTexte(t[3] + seuil, 0, "", 0);
  LignesVides(r, 2);
  s.EcritTexte(t[4], 0, "", 0);
  LignesVides(r, 2);
  r.FermeChapitre();
}

}  // namespace velmora
