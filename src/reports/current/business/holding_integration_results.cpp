/*
 * Draws two chapters of the holding study under tax integration: the yearly tax and financial
 * results, then the return on equity. The first prints the target's table, the holding's table and
 * the notes, and repeats the three with the non-conversion premium unless the study has no
 * mezzanine debt. Both chapters cut summary rows into the one shared cell buffer, so a cell has to
 * be read before the next row is cut. Each chapter opens with its title and must end by closing
 * the chapter.
 */
#include <string>

#include "foundation/print_jobs/job_reader.h"
#include "foundation/print_jobs/rows/takeover_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/decimal_comma.h"
#include "reports/current/business/holding_integration_report.h"

namespace velmora {

namespace {

std::string Annee(int k) { return "Année " + FormateEntier(k, 1); }

// The holding's yearly rows: the darker shade on odd years.
std::string StyleAnneeHolding(int k) {
  std::string style =
      "(L)(G94)(T8)()(RTF_NOIR),(L)(G94)(T8)()(RTF_NOIR),(L)(G94)(T8)()(RTF_NOIR)(L)(G94)(T8)()("
      "RTF_NOIR),(L)(G94)(T8)()(RTF_NOIR),(L)(G94)(T8)()(RTF_NOIR)(L)(G94)(T8)()(RTF_NOIR),(L)(G94)"
      "(T8)(1D)(RTF_NOIR),(L)(G94)(T8)()(RTF_NOIR)(L)(G94)(T8)()(RTF_NOIR),(L)(G94)(T8)()(RTF_"
      "NOIR),(L)(G94)(T8)()(RTF_NOIR)";
  // G90 has the same length as G94 and no longer matches the search, so the loop can resume at the
  // same position and ends once no G94 is left. Year 1 keeps G94 throughout; year 2 has G90
  // throughout.
  if (k % 2 == 0)
    for (size_t p = style.find("G94"); p != std::string::npos; p = style.find("G94", p))
      style.replace(p, 3, "G90");
  return style;
}

const char kNonConversion[] = "\"NON CONVERSION\"";
const char kDividendesNets[] = "(*) Il s'agit des dividendes distribuables diminués de l'IS";
// Without the option the target pays its tax up to the group, which pays the
// only one: the dividends are the distributable profit whole.
const char kDividendesIntegres[] =
    "(*) Il s'agit du bénéfice distribuable : l'IS théorique de la cible est versé à la holding, "
    "qui acquitte le seul IS du groupe";

}  // namespace

void CorpsHolding::ImprimeTableCible(Tsimpression& s, int numero1, bool prime) {
  // Four columns need both the table without premium and option "0"; any other option value, or
  // the premium, gives the five columns with the distribution rate.
  const bool quatre = !prime && option_ == "0";
  // "Année k" in the body's font needs 15 mm on one line; the year alone
  // under a smaller heading keeps to 10.
  const int an = vh_.anneeEnClair ? 15 : 10;
  const std::string a = std::to_string(an);
  // The title bands are one cell as wide as the columns under them: with a 15 mm year column,
  // 15+20+20+30 = 85 in the four-column form and 15+20+20+20+30 = 105 in the five-column one.
  // Change a column's width and this sum must follow.
  const std::string t = "/" + std::to_string((quatre ? 70 : 90) + an) + "/c";
  const std::string w = "/" + a +
                        (quatre ? ",20,20,30/c,c,c,c"
                                : (prime ? ",20,20,20,20/c,c,c,c,c" : ",20,20,20,30/c,c,c,c,c"));
  // The premium's table narrows its last column under its headings, or
  // only under its rows.
  const std::string e =
      prime && !vh_.entetesPrimeSurCorps ? "/" + a + ",20,20,20,30/c,c,c,c,c" : w;
  s.NouveauTableau();
  s.FixePlacement(3);
  AjouteRangee(s, "THG" + t, {" "});
  AjouteRangee(s, "TMG" + t, {"COMPTE DE RESULTAT FISCAL DE LA CIBLE"});
  AjouteRangee(s, "TMG" + t, {" "});
  if (quatre) {
    AjouteRangee(s, "TMG" + w, {"Année", "Résultat", "IS théorique", "Dividendes (*)"});
    AjouteRangee(s, "TMG" + w, {"", "avant impôt", "versé à la", "versés à la"});
    AjouteRangee(s, "TMG" + w, {"", "", "holding", "holding"});
  } else {
    AjouteRangee(s, "TMG" + e,
                 {"Année", "Résultat", "IS théorique", "Taux de",
                  prime ? "Dividendes nets(*)" : "Dividendes nets (*)"});
    AjouteRangee(s, "TMG" + e, {"", "avant impôt", "versé à la", "distribution", "versés à la"});
    AjouteRangee(s, "TMG" + e, {"", "", "holding", "des dividendes", "holding"});
  }
  BandesEntete(s);
  int k = 0;
  for (const std::string& l : Lignes(numero1, true)) {
    Coupe(l, 20);
    ++k;
    // The four-column form skips cell 3, the distribution rate, and goes straight to cell 4, the
    // dividends: the stored row has the same layout in both forms.
    if (quatre)
      AjouteRangee(s, Alterne(k, "L2", "L1") + w, {PremiereCellule(k), C(1), C(2), C(4)});
    else
      AjouteRangee(s, Alterne(k, "L2", "L1") + w, {PremiereCellule(k), C(1), C(2), C(3), C(4)});
  }
  // The closing bands take the body's widths, not the headings', so that they line up with the
  // rows above them when the two differ.
  BandesFin(s, w);
}

// Prints the holding's twelve columns, one row for each year. Both width lists add up to the 186
// mm of the title bands (10 + 11 × 16 in the narrow-year form), so a millimetre given to one
// column has to be taken from another.
void CorpsHolding::ImprimeTableHolding(Tsimpression& s, int numero1,
                                         const std::string& sousTitre, bool prime) {
  // "Année 10" needs 15 mm on one line: the result, the tax base and the
  // three taxes give it a millimetre each (15 mm still hold "9 999 999").
  // Its headings take a point less than the other tables': "Dividendes",
  // "remboursé", "déductibles" and "charges(**)" then stand whole in their
  // 16 mm.
  const std::string w =
      vh_.anneeEnClair ? "/15,15,16,16,15,15,16,15,15,16,16,16/c,c,c,c,c,c,c,c,c,c,c,c"
                       : "/10,16,16,16,16,16,16,16,16,16,16,16/c,c,c,c,c,c,c,c,c,c,c,c";
  const std::string entete = (vh_.anneeEnClair ? "(T)(K)(R8C#BLANC#)" : "TMG") + w;
  s.NouveauTableau();
  s.FixePlacement(3);
  AjouteRangee(s, "THG/186/c", {" "});
  AjouteRangee(s, "TMG/186/c", {"COMPTE DE RESULTAT FISCAL ET FINANCIER DU HOLDING"});
  AjouteRangee(s, "TMG/186/c", {sousTitre});
  AjouteRangee(s, "TMG/186/c", {" "});
  AjouteRangee(s, entete,
               {"Année", "Résultat", "Intérêts d'", "Quote-part", "Assiette", "IS payé",
                "Dividendes", "IS", "IS payé", "Emprunt", "Solde de", "Cumul"});
  AjouteRangee(s, entete,
               {"", "av. impôt", "emprunt", "de frais et", "IS", "par la", "reçus de la",
                "reçu de la", "par la", "remboursé", "trésorerie", "soldes de"});
  AjouteRangee(s, entete,
               {"", "", prime ? "" : "déductibles", prime ? "charges(**)" : "charges (**)", "",
                "holding", "cible", "cible", "holding", "", "", "trésorerie"});
  BandesEntete(s);
  int k = 0;
  for (const std::string& l : Lignes(numero1, true)) {
    Coupe(l, 20);
    ++k;
    std::vector<std::string> cellules{PremiereCellule(k)};
    // Cells 1 to 11 follow the year's cell, which makes the twelve values the widths and the three
    // heading rows expect. Cell 0 is not printed from here.
    for (int i = 1; i <= 11; ++i) cellules.push_back(C(i));
    AjouteRangee(s, StyleAnneeHolding(k) + w, cellules);
  }
  BandesFin(s, w);
}

// Prints the notes under a holding table: the share of costs and charges, the effect of the
// regime, then the study's comments. It runs once after each holding table, so a study with a
// mezzanine debt prints all of them twice.
void CorpsHolding::ImprimeNotes(Tsimpression& s) {
  s.AppliqueStyle("TITRE GRAPHE");
  Sauts(1);
  s.AppliqueStyle("TEXTE1");
  // The first year's dividends bear the common share; between companies of
  // the group the later ones bear the reduced share.
  ParagrapheSurLaPage(s, "(**) Elle représente " + VirguleDecimale(FormateReel(1, -2, 5.0)) +
                             " % des dividendes versés au holding la première année, puis " +
                             VirguleDecimale(FormateReel(1, -2, 1.0)) +
                             " % des dividendes versés entre sociétés du groupe intégré.");
  Sauts(2);
  s.AppliqueStyle("TEXTE1");
  // Without a balancing payment the loan's interest reduces the group's result; with one, the text
  // explains instead that the interest is not deducted.
  if (!Soulte()) {
    ParagrapheSurLaPage(s,
               "Grâce au principe de l'intégration fiscale, les résultats de la cible et du "
               "holding sont confondus.");
    Sauts(2);
    ParagrapheSurLaPage(s,
               "Le holding n'ayant pas de revenu propre mais seulement des frais financiers, "
               "(intérêts des emprunts) ils viennent en diminution du résultat de la cible. "
               "C'est donc le résultat d'ensemble qui est soumis à l'IS.");
  } else {
    ParagrapheSurLaPage(s,
               "L'apport à charge de soulte étant considéré comme un apport à titre onéreux, "
               "l'administration le qualifie de vente à soi-même avec comme corollaire "
               "l'application de l'amendement Charasse (non déduction des intérêts d'emprunt).");
  }
  // The study's own comments only: another job's rows of the same code stay
  // out.
  for (const LigneTravail& l : LignesTravail(r_.CleInterfa, kLigneRepr, 4)) {
    // The row is cleaned before the test, so one that holds nothing but control marks or blanks
    // adds neither a paragraph nor its two line breaks.
    const std::string texte = VirguleDecimale(SupprimeBlancs(SansControlesReprise(l.texte), 2));
    if (texte.empty()) continue;
    Sauts(2);
    ParagrapheSurLaPage(s, texte);
  }
}

void CorpsHolding::ImprimeCompteResultatIntegration() {
  Tsimpression s(&r_);
  Ouvre(s, "Compte de résultat fiscal et financier", 5);
  VideCellules();
  std::string emprunt;
  if (Ligne(kLigneReprEmprunt, 1, emprunt)) {
    Coupe(emprunt, 20);
    // A zero in cell 3 means no mezzanine debt; blanks go first so that a grouped amount such as
    // "150 000" is read whole. The flag is a reference to the report's own member and outlives
    // this object. When the loan's row is missing it keeps the value it already had.
    sansMezzanine_ = ConvertitEnEntier(SupprimeEspaces(C(3))) == 0;
  }
  s.AppliqueStyle("TEXTE1");
  Sauts(2);
  // The summary's first numbers 5 and 3 hold the target's and the holding's years without premium;
  // 15 and 13 hold the same tables with it.
  ImprimeTableCible(s, 5, false);
  Sauts(1);
  s.AppliqueStyle("TEXTE1");
  Sauts(2);
  ParagrapheSurLaPage(s, option_ == "1" ? kDividendesNets : kDividendesIntegres);
  Sauts(2);
  // Under a balancing payment the subtitle is empty, but its band is still printed, so the table
  // keeps its height.
  ImprimeTableHolding(
      s, 3, Soulte() ? "" : std::string("SANS PRIME DE ") + kNonConversion, false);
  ImprimeNotes(s);
  if (!sansMezzanine_) {
    Sauts(1);
    SautReprise(r_, s, -1, v_);  // any position: always a new page
    ImprimeTableCible(s, 15, true);
    Sauts(1);
    s.AppliqueStyle("TEXTE1");
    Sauts(2);
    ParagrapheSurLaPage(s, option_ == "1" ? kDividendesNets : kDividendesIntegres);
    Sauts(2);
    ImprimeTableHolding(s, 13, std::string("AVEC PRIME DE ") + kNonConversion, true);
    ImprimeNotes(s);
    // The note on repayment at maturity depends on a row of its own, which must hold exactly "O"
    // once trimmed; a missing or different row leaves the note out.
    if (SupprimeBlancs(PremiereLigne(kLigneReprPrime), 2) == "O") {
      Sauts(2);
      s.AppliqueStyle("TEXTE1");
      ParagrapheSurLaPage(s, "(1) Remboursement In Fine auquel s'ajoute la prime de non conversion.");
      Sauts(1);
    }
    s.AppliqueStyle("TEXTE1");
    Sauts(1);
  }
  r_.FermeChapitre();
}

// Prints the yearly return on equity, then compares the first year's rate with the loan's rate to
// decide whether the sentence on leverage appears. The closing paragraph on the merger is printed
// in either case.
void CorpsHolding::ImprimeRentabilite() {
  Tsimpression s(&r_);
  Ouvre(s, "Rentabilité", 5);
  s.AppliqueStyle("TITRE GRAPHE");
  Sauts(3);
  VideCellules();
  const std::string w = "/20,20,20,20/c,c,c,c";
  s.NouveauTableau();
  s.FixePlacement(3);
  AjouteRangee(s, "THG/80/c", {" "});
  AjouteRangee(s, "TMG/80/c", {"TABLEAU DE RENTABILITE DES CAPITAUX PROPRES"});
  AjouteRangee(s, "TMG/80/c", {" "});
  AjouteRangee(s, "TMG" + w, {"Année", "Fonds", "Résultat", "Taux de"});
  AjouteRangee(s, "TMG" + w, {"", "propres", "net", "rentabilité"});
  BandesEntete(s);
  int k = 0;
  long double r1 = 0;
  // These are the same summary rows as the holding's table without premium, read further along:
  // equity is in cell 12 and the rate in cell 13.
  for (const std::string& l : Lignes(3, true)) {
    Coupe(l, 15);
    ++k;
    // Only the first year's rate is kept for the comparison below. With no yearly row it stays at
    // 0.
    if (k == 1) r1 = ConvertitEnReel(C(13));
    AjouteRangee(s, Alterne(k, "L2", "L1") + w, {Annee(k), C(12), C(10), C(13)});
  }
  BandesFin(s, w);
  s.AppliqueStyle("TITRE GRAPHE");
  Sauts(3);
  // Empties the cells left by the last yearly row; otherwise, without a loan row, cell 2 would
  // still hold that year's figure when the rate is read.
  VideCellules();
  std::string emprunt;
  const bool avecEmprunt = Ligne(kLigneReprEmprunt, 1, emprunt);
  if (avecEmprunt) Coupe(emprunt, 10);
  s.AppliqueStyle("TEXTE1");
  // The rate read without its "%", which the sentence sets after a blank.
  std::string taux = C(2);
  // "4.5 %" is cut before the sign and trimmed to "4.5", which can be both compared and printed
  // with its own " %". A text without the sign, or starting with it, is left as it is.
  const size_t pourcent = taux.find('%');
  if (pourcent != std::string::npos && pourcent >= 1) taux = SupprimeBlancs(taux.substr(0, pourcent), 2);
  // Without the loan's row there is no rate to compare.
  if (avecEmprunt && ConvertitEnReel(taux) < r1) {
    // The comparison is strict: a loan at 4.5 against a first-year return of 6.2 prints the
    // sentence, while equal rates do not.
    ParagrapheSurLaPage(s,
               "Les repreneurs, en récupérant les bénéfices de la cible par l'intermédiaire du "
               "holding, voient la rémunération de leurs fonds propres supérieure au taux "
               "d'intérêt de l'emprunt souscrit (" +
                   VirguleDecimale(taux) + " %)");
    Sauts(3);
  }
  ParagrapheSurLaPage(s,
             "A l'issue du remboursement complet de l'emprunt, il peut y avoir fusion entre la "
             "société cible et le holding de reprise.");
  r_.FermeChapitre();
}

}  // namespace velmora
