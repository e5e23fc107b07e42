/*
 * Prints a life insurance study in which free payments build up savings that are then paid out as
 * a life annuity, with the tax text that applies to it. The chapters are free functions taking a
 * LayoutReport, and the class methods merely call them, passing false for ancienne where the
 * layout matters. The two table chapters read the study's parameter and yearly rows under
 * r.CleInterfa, write a block of settings, then fill a yearly table and its note. Each chapter
 * opens and closes itself and reads its own rows, so none depends on a value computed by another.
 */
#include "reports/current/products/free_payments_annuity_report.h"

#include <cmath>
#include <vector>

#include "document/style/style_printing.h"
#include "foundation/print_jobs/rows/products_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/wording.h"
#include "reports/common/older_frame.h"
#include "reports/current/products/product_report_tables.h"
#include "wizard/report_class_list.h"

namespace velmora {

namespace {

const char kTitreVersLibRente[] = "SIMULATION ASSURANCE-VIE ; ";
// Used twice, below the annuity table and as the closing remark of the article chapter, so a
// change of wording shows in both.
const char kPhrasePepVersLibRente[] =
    "Les rentes viagères issues d'un contrat d'assurance-vie souscrit dans le cadre d'un PEP ne "
    "supportent que les prélèvements sociaux sur la part imposable de la rente.";
const char kEnteteRentesVersLib[] = "15,10,20,20,20,20,20,20/c,c,c,c,c,c,c,c";

// Reads a stored text cell as a number, for tests, sums and ratios. The amounts in the table rows
// are formatted from the cell's own text, not from this result.
double NombreVersLibRente(const std::string& cellule) {
  return static_cast<double>(ConvertitEnReel(SupprimeBlancs(cellule, 3)));
}

std::string PourcentVersLibRente(const std::string& texte) {
  return FormatePourcentageTexte(texte, true, 2);
}

}  // namespace

std::string PhraseTauxTechniqueVersLib(int code, double v, bool ancienne) {
  // A zero rate is printed, not left blank: the sentence quotes it.
  const std::string revalorisation =
      v == 0 ? "0,00 %" : PourcentVersLibRente(FormateReel(2, 2, v));
  // Code 1 means a 0 % rate in both layouts. It returns before the gap test below, so it gives a
  // sentence even when v is 0.
  if (code == 1)
    return "La rente est calculée à partir d'un taux technique à 0 %. Elle est donc revalorisée "
           "réellement de la différence entre " +
           revalorisation + " et 0 %, soit " + revalorisation + ".";
  // Kept as text with a decimal point because each entry serves twice: converted to a number for
  // the gap, and formatted as a percentage in the sentence.
  static const char* const taux[] = {"0.5", "1.0", "1.5", "2.0", "2.5", "3.0", "3.5"};
  // The older layout reads the codes from the highest rate down.
  const std::string t = code >= 2 && code <= 8 ? taux[ancienne ? 8 - code : code - 2] : "";
  const double ecart = v - static_cast<double>(ConvertitEnReel(t));
  if (ecart <= 0) return "";
  return "La rente est calculée à partir d'un taux technique à " + PourcentVersLibRente(t) +
         ". Elle est donc revalorisée réellement de la différence entre " + revalorisation +
         " et " + PourcentVersLibRente(t) + ", soit " +
         PourcentVersLibRente(ReelEnChaine(ecart, 2, 2)) + ".";
}

Timp_VerLibRtViag_V2::Timp_VerLibRtViag_V2(const std::string& codeDocument,
                                           const std::string& cleDossier,
                                           const std::string& codeClient,
                                           std::vector<std::string>* signets, RichTextBlock* rich,
                                           Trtf_parseur* rtf, ReportCanvas* canevas)
    : RapportProduit(*DescriptionRapportProduitDeClasse(classe::Timp_VerLibRtViag_V2), codeDocument,
                     cleDossier, codeClient, signets, rich, rtf, canevas) {}

namespace {

// "pour un contrat ..." then "." or ", dans le cadre d'un PEP.".
std::string PhraseContratVersLibRente(const std::string& cle) {
  // Rows 7 and 6 hold yes or no answers in cell 1, "O" being the yes. Any other content falls back
  // to the currency wording and to the plain full stop.
  const LigneProduit uc = LitLigneProduit(cle, kLigneParametresVersLibRente, 7);
  const LigneProduit pep = LitLigneProduit(cle, kLigneParametresVersLibRente, 6);
  const std::string support = SupprimeBlancs(uc.cellules[1], 3) == "O"
                                  ? "pour un contrat en unités de compte"
                                  : "pour un contrat libellé en " + DonneLibelleDevise(true);
  return support + (SupprimeBlancs(pep.cellules[1], 3) == "O" ? ", dans le cadre d'un PEP." : ".");
}

}  // namespace

namespace {

// The opening every chapter of the study makes.
void OuvreChapitreVersLib(LayoutReport& r, Tsimpression& s, const std::string& titre,
                          const std::string& signet) {
  r.OuvreChapitre(s, titre);
  s.LimiteBas = 240;
  r.AjouteSignet(signet);
}

// largeur is the sum of the table's column widths: 7 x 20 = 140 for the payments, 15 + 10 + 6 x 20
// = 145 for the annuities. Change it together with q.largeurs.
void NoteMontantsVersLib(LayoutReport& r, Tsimpression& s, int largeur, bool ancienne) {
  if (ancienne)
    EcritNoteMontantsAncienne(r, s, largeur);
  else
    EcritNoteMontants(s, largeur);
}

}  // namespace

void Timp_VerLibRtViag_V2::ImprimeVersementsLibres() { ImprimeVersementsLibresRente(*this, false); }

// Writes the settings, the contract sentence, then one row per payment year with the payments
// totalled at the foot. The ancienne flag changes just the table's band setting and the form of
// the note.
void ImprimeVersementsLibresRente(LayoutReport& r, bool ancienne) {
  Tsimpression s(&r);
  OuvreChapitreVersLib(r, s, std::string(kTitreVersLibRente) + "Versements libres ;DIVUVA",
                       "Versements libres ;" + r.CodeDocument + ";2");
  // Looks a parameter row up by its number at each call. In this study 1 is the designation, 2 the
  // payment years, 3 the reversion code, 4 the revaluation and 5 the technical rate code; the
  // contract sentence reads 6 and 7.
  auto p = [&](int n) { return LitLigneProduit(r.CleInterfa, kLigneParametresVersLibRente, n); };
  s.FixePlacement(1);
  AjouteRangee(s, "TB/50,5,80/g,c,g", {" "});
  std::vector<LigneParametre> lignes;
  const std::string designation = SupprimeBlancs(p(1).cellules[1], 3);
  if (!designation.empty()) lignes.push_back({"Désignation de l'étude", ":", designation});
  lignes.push_back({"Durée des versements", ": ", SupprimeBlancs(p(2).cellules[1], 2) + " ans"});
  EcritLignesParametres(s, "LB/50,5,80/g,c,g", lignes);
  s.AppliqueStyle("TEXTE2");
  LignesVides(r, 3);
  s.EcritTexte(std::string(kPhraseBases) + PhraseContratVersLibRente(r.CleInterfa), 0, "", 0);
  LignesVides(r, 2);
  // The TB, LB and FB rows of the block repeat the same widths, 50,5,80. They have to change
  // together or the columns stop lining up.
  AjouteRangee(s, "FB/50,5,80/g,c,g", {" "});
  s.AppliqueStyle("TEXTE2");
  LignesVides(r, 2);

  s.NouveauTableau();
  s.FixePlacement(3);
  SqueletteTable q;
  q.largeurs = "20,20,20,20,20,20,20";
  // One style per heading row, so this list has three entries like q.entetes below. Adding a
  // heading row means adding a style.
  q.stylesEntete = {"THG", "TMG", "TMG"};
  q.alignEntete = "c,c,c,c,c,c,c";
  q.entetes = {{" "},
               {"Années", "Age", "Versements", "Frais", "Rendement", "Rendement net", "Epargne"},
               {" ", " ", " ", "%", "%", "%", " "}};
  q.modeleTBG = {" "};
  q.modeleTBGC = CellulesModele(7);
  q.bandesTalmoSeules = ancienne;
  q.modeleTBAN6 = {" "};
  q.alignDonnees = "c,c,d,d,d,d,d";
  q.alignFin = "c,c,d,d,d,d,d";
  q.cellulesFin = {" "};
  OuvreTableAnnuelle(s, q);
  double versements = 0;
  const std::vector<LigneProduit> annees = LignesProduit(r.CleInterfa, kLigneCompteVersLibRente);
  for (size_t i = 0; i < annees.size() && i < Timp_VerLibRtViag_V2::kAnneesVersLibRenteMax; ++i) {
    const CellulesProduit& c = annees[i].cellules;
    const double age = NombreVersLibRente(c[6]);
    // Age 99 is still printed; 100 or more ends the table, as does an age of zero or less. The
    // test stands before the addition below so that the total covers the printed years only.
    if (age > 99 || age <= 0) break;
    versements += NombreVersLibRente(c[1]);
    auto pct = [&](int n, int d) {
      return FormatePourcentageTexte(SupprimeBlancs(c[n], 3), false, d);
    };
    // The net yield, cell 4, is shown with three decimals where the charges and the gross yield
    // have two.
    LigneTableAnnuelle(s, q, i,
                       {SupprimeBlancs(c[0], 3), SupprimeBlancs(c[6], 3),
                        FormateMontantTexte(SupprimeBlancs(c[1], 3)), pct(2, 2), pct(3, 2),
                        pct(4, 3), FormateMontantTexte(SupprimeBlancs(c[5], 3))});
  }
  // The total sits in the third of seven cells, under the payments. Yields cannot be added up and
  // the savings are a running balance, so their cells stay blank.
  FermeTableAnnuelle(s, q, {" ", " ", FormateMontant(versements), " ", " ", " ", " "});
  NoteMontantsVersLib(r, s, 140, ancienne);
  r.FermeChapitre();
}

void Timp_VerLibRtViag_V2::ImprimeRentesViageres() { ImprimeRentesViageresVersLib(*this, false); }

// Follows the order of the payments chapter, but computes two values in the settings block that
// are needed much later: debut, which shifts the year numbers of the table, and v, which feeds the
// closing sentence.
void ImprimeRentesViageresVersLib(LayoutReport& r, bool ancienne) {
  Tsimpression s(&r);
  OuvreChapitreVersLib(r, 
      s, std::string(kTitreVersLibRente) + "Les rentes viagères à titre onéreux ;DIVUVA",
      "Les rentes viagères à titre onéreux ;" + r.CodeDocument + ";3");
  auto p = [&](int n) { return LitLigneProduit(r.CleInterfa, kLigneParametresVersLibRente, n); };
  s.FixePlacement(1);
  AjouteRangee(s, "TB/70,5,80/g,c,g", {" "});
  const std::string duree = SupprimeBlancs(p(2).cellules[1], 3);
  // Annuity rows count their years from the end of the payments. After 10 years of payments debut
  // is 10, and the row numbered 1 is printed as year 11.
  const int debut = duree.empty() ? 0 : ConvertitEnEntier(duree);
  const LigneProduit premiere = LitLigneProduit(r.CleInterfa, kLigneRentesVersLibRente, 1);
  const char* ligneBloc = "LB/70,5,80/g,c,g";
  // A value the study does not hold leaves its line out.
  const std::string arrerage = FormateMontantTexte(SupprimeBlancs(premiere.cellules[1], 3), true);
  if (!arrerage.empty())
    AjouteRangee(s, ligneBloc, {"Montant du premier arrérage", ":", " " + arrerage});
  static const char* const reversions[] = {" 0 %", " 60 %", " 100 %"};
  const int reversion = ConvertitEnEntier(SupprimeBlancs(p(3).cellules[1], 3));
  // Codes 1 to 3 index the list from 0, so code 2 prints 60 %. Another code leaves the line out,
  // and the test also keeps the index inside the array.
  if (reversion >= 1 && reversion <= 3)
    AjouteRangee(s, ligneBloc, {"Réversibilité de la rente", ":", reversions[reversion - 1]});
  const std::string revalorisation = SupprimeBlancs(p(4).cellules[1], 3);
  // The rate is stored as a fraction: 0.025 becomes 2.5, the percent that
  // PhraseTauxTechniqueVersLib expects.
  const double v = NombreVersLibRente(revalorisation) * 100;
  // Tests the text rather than v, so a stored rate of zero is still shown and only a blank one
  // drops the line.
  if (!revalorisation.empty())
    AjouteRangee(s, ligneBloc,
                 {"Hypothèse de revalorisation de la rente", ":", " " + ValeurTauxStocke(revalorisation)});
  const double brut = NombreVersLibRente(premiere.cellules[1]);
  // Guards the division. The share comes from the first annuity year, taxable part over gross: 400
  // out of 1000 gives 0.4.
  if (brut != 0)
    AjouteRangee(
        s, ligneBloc,
        {"Part imposable de la rente (Art. 158.6 du CGI)", ":",
         " " + FormateTauxTexte(
                   FormateReel(0, 2, NombreVersLibRente(premiere.cellules[5]) / brut), true, 2)});
  s.AppliqueStyle("TEXTE2");
  LignesVides(r, 2);
  s.EcritTexte("Simulation établie " + PhraseContratVersLibRente(r.CleInterfa), 0, "", 0);
  r.NouvelleLigne();
  AjouteRangee(s, "FB/70,5,80/g,c,g", {" "});
  s.AppliqueStyle("TEXTE2");
  r.NouvelleLigne();

  s.NouveauTableau();
  s.FixePlacement(3);
  const std::string court = DonneLibelleDevise(false);
  SqueletteTable q;
  q.largeurs = "15,10,20,20,20,20,20,20";
  // Five styles for the five heading rows below; the long column titles are split over those rows
  // by hand, so words must stay in their own column.
  q.stylesEntete = {"THG", "THG", "TMG", "TMG", "TMG"};
  q.alignEntete = "c,c,c,c,c,c,c,c";
  q.entetes = {
      {" "},
      {"Année", "Age", "Arrérages", "Part", "TMI", "Impôt", "Arrérages", "Cumul"},
      // The tax column holds the levies on the taxable part as well as the
      // income tax at the marginal rate beside it.
      {" ", " ", "bruts en", "imposable", " ", "et prélèv.", "nets en", "arrérages"},
      {" ", " ", court + " courants", " ", " ", "sociaux", court + " courants", "nets en " + court},
      {" ", " ", " ", " ", " ", " ", " ", "courants"}};
  q.modeleTBG = {" "};
  q.modeleTBGC = CellulesModele(7);
  q.bandesTalmoSeules = ancienne;
  q.modeleTBAN6 = {" "};
  q.alignDonnees = "c,c,d,d,d,d,d,d";
  q.alignFin = q.alignDonnees;
  q.cellulesFin = {" "};
  OuvreTableAnnuelle(s, q);
  const std::vector<LigneProduit> rentes = LignesProduit(r.CleInterfa, kLigneRentesVersLibRente);
  // The loop looks back at the previous row, so the row that reaches 99 is itself printed. Without
  // i > 0 the unsigned index would wrap round on the first pass.
  for (size_t i = 0; i < rentes.size() && i < Timp_VerLibRtViag_V2::kAnneesVersLibRenteMax; ++i) {
    // The table ends with the first year whose age reaches 99.
    if (i > 0 && NombreVersLibRente(rentes[i - 1].cellules[7]) >= 99) break;
    const CellulesProduit& c = rentes[i].cellules;
    auto montant = [&](int n) { return FormateMontantTexte(SupprimeBlancs(c[n], 3)); };
    // Columns do not follow the order of the stored cells: age comes from cell 7, and the taxable
    // part and tax rate from cells 5 and 6, ahead of the tax in cell 2.
    LigneTableAnnuelle(s, q, i,
                       {FormateEntier(ConvertitEnEntier(SupprimeBlancs(c[0], 3)) + debut, 0),
                        FormateReel(2, 0, NombreVersLibRente(c[7])), montant(1), montant(5),
                        FormatePourcentageTexte(SupprimeBlancs(c[6], 3), false, 2), montant(2),
                        montant(3), montant(4)});
  }
  // Closes with eight blank cells and no total, since the last column already carries the
  // accumulated net annuities.
  FermeTableAnnuelle(s, q, std::vector<std::string>(8, " "));
  NoteMontantsVersLib(r, s, 145, ancienne);

  const std::string code = SupprimeBlancs(p(5).cellules[1], 3);
  // The code is read as a real number, then rounded to the nearest integer; a plain cast would
  // turn 2.9999 into 2.
  const std::string phrase =
      PhraseTauxTechniqueVersLib(static_cast<int>(std::lround(NombreVersLibRente(code))), v,
                                 ancienne);
  r.NouvelleLigne();
  s.AppliqueStyle("TEXTE2");
  r.NouvelleLigne();
  s.EcritTexte(phrase, 0, "", 0);
  r.NouvelleLigne();
  s.EcritTexte(kPhrasePepVersLibRente, 0, "", 0);
  r.NouvelleLigne();
  r.FermeChapitre();
}

void Timp_VerLibRtViag_V2::ImprimeArticle158() { ImprimeArticle158VersLib(*this); }

void ImprimeArticle158VersLib(LayoutReport& r) {
  Tsimpression s(&r);
  OuvreChapitreVersLib(r, s,
                       std::string(kTitreVersLibRente) + "Texte de l'article 158.6 du CGI ;DIVUVA",
                       "Texte de l'article 158.6 du CGI ;" + r.CodeDocument + ";4");
  s.AppliqueStyle("TEXTE2");
  LignesVides(r, 4);
  // A local copy of the shared text, each paragraph paired with the number of blank lines after
  // it. The changes below stay in this chapter, and they rely on the text having at least three
  // paragraphs.
  std::vector<std::pair<std::string, int>> texte = TexteArticle158(false);
  texte[2].first =
      "Cette fraction, déterminée d'après l'âge du crédirentier lors de l'entrée en jouissance de "
      "la rente, est fixée à :";
  // Must come before the two additions: back() is still the last paragraph of the article here,
  // and the four blank lines set it apart from the remark.
  texte.back().second = 4;
  texte.push_back({"REMARQUE :", 2});
  texte.push_back({kPhrasePepVersLibRente, 1});
  for (const auto& [paragraphe, lignes] : texte) {
    s.EcritTexte(paragraphe, 0, "", 0);
    LignesVides(r, lignes);
  }
  r.FermeChapitre();
}

}  // namespace velmora
