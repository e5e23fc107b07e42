/*
 * Draws the study of a contract's partial surrenders in three chapters: the account year by year,
 * the tax on each withdrawal, and a recapitulation with its chart and fixed closing text. The
 * class methods hand their own report to free functions, with the older-layout flag false where
 * there is one. Tables, totals and chart read rows stored under the report's CleInterfa, while the
 * sentences of the first chapter read the current RACHPART record, so both must belong to the same
 * contract.
 */
#include "reports/current/products/partial_surrender_tax_report.h"

#include <array>
#include <cmath>
#include <vector>

#include "document/style/style_printing.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/items/rachpart.h"
#include "foundation/print_jobs/rows/products_rows.h"
#include "foundation/settings/rates.h"
#include "foundation/text/conversions.h"
#include "foundation/text/decimal_comma.h"
#include "foundation/text/wording.h"
#include "reports/common/chart_script.h"
#include "reports/common/older_frame.h"
#include "reports/current/products/product_report_charts.h"
#include "reports/current/products/product_report_tables.h"
#include "wizard/report_class_list.h"

namespace velmora {

namespace {


// Totals and values rows: one number as the whole text, by row number; a
// number outside the table is ignored.
template <size_t N>
std::array<double, N + 1> ValeursRachats(const std::string& cle, const char* code, bool entier,
                                         bool absolue) {
  // Index 0 stays unused so that stored row n sits at v[n]. A missing row leaves 0, and a row
  // number met twice keeps its last value. With N = 4, rows 1 to 4 are kept and row 5 is skipped.
  std::array<double, N + 1> v{};
  for (const LigneProduit& l : LignesProduit(cle, code)) {
    if (l.numero < 1 || l.numero > static_cast<int>(N)) continue;
    double x = entier ? ConvertitEnEntier(l.texte) : static_cast<double>(ConvertitEnReel(l.texte));
    v[static_cast<size_t>(l.numero)] = absolue ? std::fabs(x) : x;
  }
  return v;
}

// The contract's items, from the RACHPART record the driver made current.
float MontantRachat(int indice) { return ReelItemHF("RACHPART", items::rachpart::Montants, indice); }
// Index 0 is the entry fee, 1 the yearly yield and 2 the indexation of the withdrawals, all as
// fractions: 0.035 stands for 3.5 %.
float TauxRachat(int indice) { return ReelItemHF("RACHPART", items::rachpart::Taux, indice); }

// Item numbers start at 1 and the items vector at 0, hence the minus one. The option is one raw
// byte at the item's offset in the record buffer; without a file description or a buffer the
// result is 0.
int OptionFiscaleRachat() {
  const FichierHF* f = TrouveFichierHF(items::rachpart::kFichier);
  const uint8_t* tampon = TamponHF(items::rachpart::kFichier);
  if (!f || !tampon) return 0;
  return tampon[f->items[items::rachpart::OptionFiscale - 1].offset];
}

// Gives a percentage with two decimals and a comma, without the sign: 0.035 becomes "3,50". The
// account chapter compares this text with "0,00", so the format must change in both places
// together.
std::string Taux2Rachat(double fraction) { return VirguleDecimale(FormateReel(1, 2, fraction * 100)); }

void NoteMontantsRachats(LayoutReport& r, Tsimpression& s, int largeur, bool ancienne) {
  if (ancienne)
    EcritNoteMontantsAncienne(r, s, largeur);
  else
    EcritNoteMontants(s, largeur);
}

}  // namespace

// All rates are fractions, and the three levies are added before being taken off the yield. A
// yield of 0.04 with levies of 0.08, 0.005 and 0.015 gives (1 - 0.1) × 0.04 × 100 = 3.6, printed
// "3,600" beside a gross "4,00".
std::string PhraseRendementRachat(double rendement, bool uniteCompte, double csg, double crds,
                                  double solidarite) {
  std::string t = "L'hypothèse de rendement annuel net moyen est de " + Taux2Rachat(rendement);
  if (uniteCompte) return t + " %.";
  return t + " %, soit " + VirguleDecimale(FormateReel(1, 3, (1 - (csg + crds + solidarite)) * rendement * 100)) +
         " % net de prélèvements sociaux.";
}

Timp_FiscaRetraitPU_V2::Timp_FiscaRetraitPU_V2(const std::string& codeDocument,
                                               const std::string& cleDossier,
                                               const std::string& codeClient,
                                               std::vector<std::string>* signets,
                                               RichTextBlock* rich, Trtf_parseur* rtf,
                                               ReportCanvas* canevas)
    : RapportProduit(*DescriptionRapportProduitDeClasse(classe::Timp_FiscaRetraitPU_V2), codeDocument,
                     cleDossier, codeClient, signets, rich, rtf, canevas) {}

void Timp_FiscaRetraitPU_V2::ImprimeEvolutionCompte() { ImprimeEvolutionCompteRachats(*this, false); }

void Timp_FiscaRetraitPU_V2::ImprimeImpositionRetraits() {
  ImprimeImpositionRetraitsRachats(*this, false);
}

void Timp_FiscaRetraitPU_V2::ImprimeImpositionRetraitsSuite() {
  ImprimeImpositionRetraitsSuiteRachats(*this);
}

void ImprimeEvolutionCompteRachats(LayoutReport& r, bool ancienne) {
  const std::string& CleInterfa = r.CleInterfa;
  Tsimpression s(&r);
  OuvreChapitreAssuranceVie(r, s, "Evolution du compte", "Evolution du compte ;" + r.CodeDocument + ";2");
  const double verse = MontantRachat(0);
  const double retrait = MontantRachat(1);
  const double frais = TauxRachat(0);
  const double rendement = TauxRachat(1);
  const double indexation = TauxRachat(2);
  s.AppliqueStyle("TEXTE2");
  LignesVides(r, 3);
  s.EcritTexte("Le montant versé en assurance-vie s'élève à " + FormateMontant(verse, true) + ".",
               0, "", 0);
  r.NouvelleLigne();
  // The test is on the printed text, so a fee of 0.00004, shown as "0,00", counts as none and
  // drops the sentence. Otherwise the fee comes off the payment: 10 000 at 0.03 leaves 9 700
  // invested.
  if (Taux2Rachat(frais) != "0,00")
    s.EcritTexte("Les frais d'entrée étant de " + Taux2Rachat(frais) +
                     " %, le montant investi est donc de " + FormateMontant((1 - frais) * verse) +
                     " " + DonneLibelleDevise(false) + ".",
                 0, "", 0);
  r.NouvelleLigne();
  s.EcritTexte(
      PhraseRendementRachat(rendement,
                            TexteItemHF("RACHPART", items::rachpart::UniteCompte) == "O",
                            DonneTauxCSGCapitalCourant(NatureRevenuCapital::AssuranceVie),
                            DonneTauxCRDSCourant(),
                            DonneTauxPrelevementSolidariteCourant()),
      0, "", 0);
  r.NouvelleLigne();
  if (retrait > 0 && indexation > 0)
    s.EcritTexte("Les retraits annuels sont indexés au taux de " + Taux2Rachat(indexation) + " %.",
                 0, "", 0);
  r.NouvelleLigne();
  s.EcritTexte("Type de fiscalité :" + LibelleOptionFiscale(OptionFiscaleRachat()), 0, "", 0);
  LignesVides(r, 2);

  SqueletteTable q;
  // Widths, alignments, header cells, row cells and totals must all keep the same five columns;
  // the note's width of 100 further down is their sum, 5 × 20.
  q.largeurs = "20,20,20,20,20";
  q.stylesEntete = {"THG", "TMG", "TMG"};
  q.alignEntete = "c,c,c,c,c";
  q.entetes = {{" "},
               {"Année", "Age", "Retraits", "Intérêts", "Epargne"},
               {" ", " ", "annuels", "annuels", "en compte"}};
  q.modeleTBG = CellulesModele(4, " ");
  q.modeleTBGC = CellulesModele(7);
  q.modeleTBAN6 = CellulesModele(4, " ");
  q.alignDonnees = "c,c,d,d,d";
  q.premiereL2 = true;
  q.alignFin = "c,c,d,d,d";
  q.bandesTalmoSeules = ancienne;
  s.FixePlacement(3);
  OuvreTableAnnuelle(s, q);
  const std::vector<LigneProduit> lignes = LignesProduit(CleInterfa, kLigneDetailRachats);
  for (size_t i = 0; i < lignes.size(); ++i) {
    const CellulesProduit& c = lignes[i].cellules;
    LigneTableAnnuelle(s, q, i,
                       {FormateEntier(lignes[i].numero, 0), SupprimeBlancs(c[0], 3),
                        FormateMontantTexte(SupprimeBlancs(c[1], 3)),
                        FormateMontantTexte(SupprimeBlancs(c[2], 3)),
                        FormateMontantTexte(SupprimeBlancs(c[3], 3))});
  }
  // The totals are stored rows, not a sum of the lines above: row 1 goes under the withdrawals and
  // row 2 under the interest. Age and account balance get no total.
  const auto totaux = ValeursRachats<4>(CleInterfa, kLigneTotalRachats, true, false);
  FermeTableAnnuelle(s, q, {"", "", FormateMontant(totaux[1]), FormateMontant(totaux[2]), ""});
  NoteMontantsRachats(r, s, 100, ancienne);
  r.FermeChapitre();
}

void ImprimeImpositionRetraitsRachats(LayoutReport& r, bool ancienne) {
  const std::string& CleInterfa = r.CleInterfa;
  Tsimpression s(&r);
  OuvreChapitreAssuranceVie(r, s, "Imposition des retraits",
                       "Imposition des retraits;" + r.CodeDocument + ";3");
  SqueletteTable q;
  q.largeurs = "15,20,20,20,20,20,20";
  q.stylesEntete = {"THG", "THG", "THG"};
  q.alignEntete = "c,c,c,c,c,c,c";
  q.entetes = {{"Année", "Montant", "Montant", "Montant", "Montant", "Montant", "Taux réel"},
               {"", "retrait", "retrait", "plus value", "impôts", "retrait net", "imposition"},
               {"", "", "sur capital", "", "", "", ""}};
  q.modeleTBG = CellulesModele(6, " ");
  q.modeleTBGC = CellulesModele(7);
  q.modeleTBAN6 = CellulesModele(6, " ");
  q.alignDonnees = "c,d,d,d,d,d,d";
  q.alignFin = "c,d,d,d,d,d,d";
  q.bandesTalmoSeules = ancienne;
  s.FixePlacement(3);
  OuvreTableAnnuelle(s, q);
  const std::vector<LigneProduit> lignes = LignesProduit(CleInterfa, kLigneDetailFiscaliteRachats);
  for (size_t i = 0; i < lignes.size(); ++i) {
    const CellulesProduit& c = lignes[i].cellules;
    std::vector<std::string> cellules{FormateReel(0, 0, lignes[i].numero)};
    // Cells 0 to 4 are amounts; cell 5 is a rate and only has its decimal mark changed. With the
    // year in front, this fills the seven columns.
    for (size_t k = 0; k <= 4; ++k) cellules.push_back(FormateMontantTexte(SupprimeBlancs(c[k], 3)));
    cellules.push_back(VirguleDecimale(SupprimeBlancs(c[5], 3)));
    LigneTableAnnuelle(s, q, i, cellules);
  }
  // Row 1 is the total tax, so it goes in the fifth cell, under "impôts".
  const auto total = ValeursRachats<4>(CleInterfa, kLigneTotalFiscaliteRachats, true, false);
  FermeTableAnnuelle(s, q, {"", "", "", "", FormateMontant(total[1]), "", ""}, [&] {
    s.AppliqueStyle("TEXTE2");
    LignesVides(r, 2);
  });
  // 135 is the full width of the table, 15 + 6 × 20, and must follow q.largeurs.
  NoteMontantsRachats(r, s, 135, ancienne);
  r.FermeChapitre();
}

void ImprimeImpositionRetraitsSuiteRachats(LayoutReport& r) {
  const std::string& CleInterfa = r.CleInterfa;
  Tsimpression s(&r);
  OuvreChapitreAssuranceVie(r, s, "Imposition des retraits (Suite)",
                       "Imposition des retraits (Suite);" + r.CodeDocument + ";4");
  s.AppliqueStyle("TEXTE2");
  LignesVides(r, 2);
  // Order matters: the chart uses v[1] and v[2], read as whole numbers without sign, before the
  // loop below overwrites the same array with the signed, decimal rows of the recapitulation. A
  // row number absent there keeps the chart's value.
  auto v = ValeursRachats<8>(CleInterfa, kLigneGraphiqueRachats, true, true);
  PlaceGraphe(r, ScriptPartageGain(v[1], v[2], s), 100, 70, 3, 15);
  for (const LigneProduit& l : LignesProduit(CleInterfa, kLigneRecapitulatifRachats))
    if (l.numero >= 1 && l.numero <= 8)
      v[static_cast<size_t>(l.numero)] = static_cast<double>(ConvertitEnReel(l.texte));

  s.AppliqueStyle("TEXTE2");
  LignesVides(r, 2);
  s.FixePlacement(3);
  const char kLigneRecap[] = "LB/50,5,5,30/g,c,d,d";
  const std::string trait = "_______________";
  auto m = [&v](int n) { return FormateMontant(v[static_cast<size_t>(n)], true); };
  AjouteRangee(s, "TB/50,5,5,30/g,c,d,d", {" "});
  // The signs make the block read as a sum, but each figure is a stored row and none is computed
  // here: 120 000 + 30 000 = 150 000, less 100 000 invested is 50 000, less 5 000 of tax leaves 45
  // 000. Row 8 is already a percentage, so it is not multiplied by 100.
  const std::vector<std::vector<std::string>> recap = {
      {"Epargne en compte", ":", " ", m(1)},
      {"Cumul des retraits", ":", "+", m(2)},
      {"", "", "", trait},
      {"", "", "", m(3)},
      {"Investissement Initial", ":", "-", m(4)},
      {"", "", "", trait},
      {"Gain total", ":", " ", m(5)},
      {"Impôts", ":", "-", m(6)},
      {"", "", "", trait},
      {"Gain net", ":", "", m(7)},
      {"", "", "", ""},
      {"Taux global d'imposition", ":", " ", FormateReel(0, 0, v[8]) + " %"}};
  // Inside this loop r is a row of the recapitulation and hides the report of the same name.
  for (const auto& r : recap) AjouteRangee(s, kLigneRecap, r);
  s.AppliqueStyle("TEXTE2");
  LignesVides(r, 2);
  AjouteRangee(s, "FB/50,5,5,30/g,c,d,d", {" "});
  s.NouveauTableau();

  s.AppliqueStyle("TEXTE2");
  LignesVides(r, 2);
  s.EcritTexte("       Avantage de l'assurance-vie en prime unique par rapport à un autre bien :", 0,
               "", 0);
  LignesVides(r, 2);
  for (const char* ligne :
       {"            - Disponibilité permanente des fonds.",
        "            - Exonération des droits de succession (sous réserve des dispositions de "
        "l'article 757B du CGI).",
        "            - Revenus réguliers peu imposables.",
        "            - Montant en compte exonéré d'impôt sur les plus-values en cas de décès.",
        "            - Possibilité de désigner un ou plusieurs bénéficiaires en dehors de la "
        "succession légale."}) {
    s.EcritTexte(ligne, 0, "", 0);
    r.NouvelleLigne();
  }
  r.FermeChapitre();
}

}  // namespace velmora
