/*
 * Prints the characteristics chapter from a variant's wording and from two database rows of the
 * same code. The entry by class name finds the variant, then ImprimeCaracteristiques opens the
 * chapter, writes the introduction and reads row 1 for the situation table, in which
 * LignesProfession adds the rows that depend on the profession. A variant with sale terms goes on
 * to ConditionsDeCession, which reads the first row numbered 2 or more. Cells are taken by
 * position and the two rows use the same positions for different things, so a cell number means
 * nothing without its row.
 */
#include "reports/current/legal_form/characteristics_report.h"

#include <climits>

#include "foundation/print_jobs/rows/legal_form_rows.h"
#include "foundation/text/conversions.h"
#include "reports/common/legal_form_rows.h"
#include "reports/current/legal_form/variant_lookup.h"

namespace velmora {

namespace {

// The widths add up to 110, the width of the single-cell AGA row in TableSituation; change the two
// together.
constexpr const char* kSituation = "/40,70/g,g";
constexpr const char* kCession = "/65,4,18/g,c,d";

constexpr auto* Paragraphe = &ParagrapheTransformation;

// The value must bring its own " : ", unlike in LigneCession, which gives the colon a column of
// its own.
void LigneSituation(Tsimpression& s, const std::string& libelle, const std::string& valeur) {
  AjouteRangee(s, std::string("LB") + kSituation, {libelle, valeur});
}

void LigneCession(Tsimpression& s, const std::string& libelle, const std::string& valeur) {
  AjouteRangee(s, std::string("LB") + kCession, {libelle, ":", valeur});
}

// The profession's class rows, in the order the table prints them.
void LignesProfession(Tsimpression& s, const LigneTransformation& l,
                      const VarianteCaracteristiques& v) {
  const std::string profession = SupprimeBlancs(l.Cellule(12), 3);
  const int retraite = ConvertitEnEntier(l.Cellule(7));
  const int annee = ConvertitEnEntier(l.Cellule(13));
  const auto symbole = [&](int n) { return SymboleDeClasse(l.Cellule(n)); };
  // True for SaufConventionne as well: the "Conventionné" row makes its own, stricter test.
  const bool toutes = v.classes != LignesDeClasse::RetraiteSeule;
  const char* kRetraite = "Classe de cotisation retraite";

  if (profession == "MEDECI" && v.classes == LignesDeClasse::Toutes)
    LigneSituation(s, "Conventionné", " : " + l.Cellule(5));
  // Codes 11 and 13 are printed as numbers because SymboleDeClasse gives nothing below 32; any
  // other code goes through it, so 66 prints "B".
  if (profession == "PHARMA")
    LigneSituation(s, kRetraite,
                   retraite == 11 || retraite == 13 ? " : " + std::to_string(retraite)
                                                    : " : " + symbole(7));
  if (profession == "ARTIST")
    LigneSituation(s, kRetraite, retraite == 101 ? " : classe spéciale" : " : " + symbole(7));
  // Before 2005 the class is printed with a C in front: code 49 gives "C1" for 2004 and "1" for
  // 2005.
  if (profession == "AVOCAT")
    LigneSituation(s, kRetraite, (annee >= 2005 ? " : " : " : C") + symbole(7));
  if (profession == "NOTAIR") LigneSituation(s, kRetraite, " : " + symbole(7));
  if (!toutes) return;

  if (profession == "VETERI" || profession == "ARCHIT" || profession == "SAGEFE" ||
      profession == "OFFMIN")
    LigneSituation(s, "Classe de cotisat° prévoyance", " : " + symbole(8));
  if (profession == "ARTIST") LigneSituation(s, "Groupe", " : RAC" + symbole(9));
  if (profession != "AVOCAT") return;
  if (annee > 1950 && annee < 2005)
    LigneSituation(s, "Classe de cotisation supp.", " : " + symbole(9));
  // 10 is written out by hand, since as a character code it is below 32 and would leave the value
  // blank.
  if (annee >= 1950 && annee < 2005)
    LigneSituation(s, "Option de cotisation supp.",
                   l.Cellule(10) == "10" ? std::string(" : 10") : " : " + symbole(10));
  // 97 and 115 stand for whole phrases and are caught before the general case, which turns a code
  // into its character: 51 prints "3 ans".
  const int anciennete = ConvertitEnEntier(l.Cellule(11));
  LigneSituation(s, "Ancienneté ou âge",
                 anciennete == 97    ? std::string(v.anciennete)
                 : anciennete == 115 ? std::string(" : si + de 65 ans")
                                     : " : " + symbole(11) + " ans");
}

void TableSituation(Tsimpression& s, const LigneTransformation& l,
                    const VarianteCaracteristiques& v) {
  // The year of the move; a cell that is no date gives 0.
  const std::string& date = l.Cellule(1);
  // The year is read from the seventh character on: "15/03/2024" gives 2024, and the two pay rows
  // below are headed 2022 and 2023. The size test also keeps substr from throwing on a short cell.
  const int annee = date.size() >= 7 ? ConvertitEnEntier(date.substr(6, 4)) : 0;
  AjouteRangee(s, "TBAN6", {""});
  LigneSituation(s, v.datePassage, " : " + l.Cellule(1));
  LigneSituation(s, "Rémunération de " + std::to_string(annee - 2), " : " + l.Cellule(2));
  LigneSituation(s, "Rémunération de " + std::to_string(annee - 1), " : " + l.Cellule(3));
  LigneSituation(s, "Date de première installation", " : " + l.Cellule(4));
  // One cell across the table, holding a sentence in three pieces: the subject, which must end in
  // a blank, the verb from cell 14, and the fixed ending.
  AjouteRangee(s, std::string("LB/110/g") + kSituation,
               {v.adherent + l.Cellule(14) + " adhérent à l'AGA."});
  LigneSituation(s, "Profession actuelle", " : " + l.Cellule(6));
  if (v.coutMiseEnPlace) LigneSituation(s, "Coût de mise en place", " : " + l.Cellule(15));
  LignesProfession(s, l, v);
  AjouteRangee(s, std::string("FB") + kSituation, {});
}

// The heading is written before the row is read, so a study without that row shows the heading
// alone. The closing note depends on cell 8: when it is empty, the two rows on untaxed profits and
// the note are all left out.
void ConditionsDeCession(LayoutReport& r, Tsimpression& s, const ConditionsCession& c) {
  s.AppliqueStyle("TITRE GRAPHE");
  for (int i = 0; i < 4; ++i) r.NouvelleLigne();
  r.EcritTexte(c.titre);
  r.NouvelleLigne();
  r.Rtf->NouveauParagraphe();
  s.NouveauTableau();
  s.FixePlacement(1);
  // The first row of the code from line 2 on: its number is not compared.
  const std::vector<LigneTransformation> lignes =
      LignesTransformation(r.CleInterfa, kLigneSel1, 2, INT_MAX);
  if (lignes.empty()) return;
  const LigneTransformation& l = lignes.front();
  AjouteRangee(s, "TBAN6", {""});
  LigneCession(s, c.prix, MontantOuZero(l.Cellule(1)));
  // Added without LigneCession, which would put a colon after it: the label of the next row
  // completes this sentence.
  AjouteRangee(s, std::string("LB") + kCession, {"Valeur des éléments corporels amortissables"});
  LigneCession(s, c.vendus, l.Cellule(2));
  LigneCession(s, c.duree, l.Cellule(3));
  LigneCession(s, "Prix de vente total", l.Cellule(4));
  // A practice created, not bought, has no origin value: 0, not a blank.
  LigneCession(s, c.origine, MontantOuZero(l.Cellule(5)));
  LigneCession(s, "Plus-value sur la clientèle", l.Cellule(6));
  if (!l.Cellule(7).empty()) LigneCession(s, "Impôt de plus-value", l.Cellule(7));
  const bool benefices = !l.Cellule(8).empty();
  if (benefices) {
    LigneCession(s, "Bénéfices non encore imposés, créances acquises...", l.Cellule(8));
    LigneCession(s, "Impôt sur ces bénéfices", SupprimeBlancs(l.Cellule(9), 2));
  }
  AjouteRangee(s, std::string("FB") + kCession, {});
  if (!benefices) return;
  s.AppliqueStyle("TEXTE2");
  r.NouvelleLigne();
  r.NouvelleLigne();
  // One paragraph in three pieces: a block, so that the italic words run on.
  r.DebutBlocTexte(0, 0);
  s.AppliqueStyle("TEXTE2");
  r.EcritTexte(c.cessation);
  s.AppliqueStyle("S::italic");
  r.EcritTexte(" de facto");
  // The plain style is set again so that "de facto" alone is in italics.
  s.AppliqueStyle("TEXTE2");
  r.EcritTexte(
      " l'imposition des bénéfices et des créances acquises non encore imposés (art. 202 quater "
      "du CGI). Naturellement, l'impôt payé viendra en diminution sur celui de l'année "
      "complète.");
  r.FinBlocTexte(false);
  if (!c.etalement) return;
  r.NouvelleLigne();
  Paragraphe(r, s,
      "Sous conditions de l'article 202 quater du CGI, l'impôt peut être neutralisé ou "
      "bénéficier de l'étalement prévu à l'article 1663 bis du CGI.");
}

}  // namespace

// The range is tested before the cast, so the result is one char or nothing: "65" gives "A", "10"
// gives "". Callers that need to show a code below 32 must handle it first.
std::string SymboleDeClasse(const std::string& cellule) {
  const int code = ConvertitEnEntier(cellule);
  if (code < 32 || code > 255) return "";
  return std::string(1, static_cast<char>(code));
}

void ImprimeCaracteristiques(LayoutReport& r, const VarianteCaracteristiques& v) {
  Tsimpression s(&r);
  OuvertureChapitre o;
  o.titre = v.titre;
  o.signet = SectionDuTitre(v.titre);
  o.numero = 3;
  o.limiteBas = 260;
  o.style = "TITRE GRAPHE";
  o.lignesVides = 4;
  o.placeSignet = PlaceSignet::AvantTitre;
  r.OuvreChapitre(s, o);
  s.AppliqueStyle("TEXTE2");
  Paragraphe(r, s, v.introduction);
  r.NouvelleLigne();
  r.NouvelleLigne();
  s.NouveauTableau();
  s.FixePlacement(1);
  // Read by its full key: a row of another number is not the situation.
  const LigneTransformation l = LitLigneTransformation(r.CleInterfa, kLigneSel1, 1);
  // A missing row drops the situation table only; the sale terms and the page request still
  // follow.
  if (l.trouvee) TableSituation(s, l, v);
  if (v.cession) ConditionsDeCession(r, s, *v.cession);
  r.NouvellePageRequise = true;
}

void ImprimeCaracteristiquesDeClasse(LayoutReport& r, const char* classe) {
  const VarianteCaracteristiques* v = VarianteCaracteristiquesDeClasse(classe);
  if (VarianteTrouvee(v, "characteristics chapter", classe)) ImprimeCaracteristiques(r, *v);
}

}  // namespace velmora
