/*
 * Prints the retirement chapters: a pension table, sentences and a chart for one person, and a
 * summary with its own chart for the household. Amounts come from the job's rows, looked up by a
 * row code that ends, for personal figures, in the person's digit. They are added up in a
 * TableauPensions, whose totals stay at zero until CalculeTotaux has run, so that call comes
 * before the table is drawn. The report class forwards to ChapitresRetraite, which expects
 * LitAgesRetraite to have run before a person's chapter states the retirement age. Several helpers
 * move the shared CLIENT record buffer, so the order of reads matters.
 */
#include "reports/current/products/retirement_report.h"

#include <cmath>
#include <functional>

#include "calc/record_access.h"
#include "document/style/editions.h"
#include "document/style/style_printing.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/client.h"
#include "foundation/database/operations.h"
#include "foundation/household/client_detail.h"
#include "foundation/print_jobs/rows/wealth_review_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "foundation/text/wording.h"
#include "reports/common/chart_script.h"
#include "reports/current/products/product_report_tables.h"
#include "reports/current/wealth_review/review_charts.h"
#include "reports/current/wealth_review/review_tables.h"
#include "wizard/report_class_list.h"

namespace velmora {

namespace {

// Indexed by scheme number minus 1, so the order must follow the row numbers that
// TableauPensions::Ajoute accepts (1 to 4).
const char* const kLibellesRegimesRetraite[TableauPensions::kRegimes] = {
    "Régime(s) de base", "Régime(s) complémentaire(s)", "Régime(s) supplémentaire(s)",
    "Retraite personnelle"};
// The widths add up to 165 (60 + 3 x 35), the width given to the amounts note and shared by the
// heading rows in TablePensions. Change them together or the columns no longer line up.
const char kLargeursPensions[] = "/60,20,15,20,15,20,15/g,d,d,d,d,d,d";
// These widths add up to 160, the width given to the amounts note under the summary table.
const char kLargeursSynthese[] = "/70,30,30,30/g,d,d,d";

// Tests the amount as it would print in whole units: 0.4 counts as zero, 0.5 and -0.5 do not. The
// ratio cells use it to guard their divisions as well.
bool NonNulRetraite(double x) { return std::lround(x) != 0; }

// Whole units grouped by thousands; empty when the amount rounds to 0.
std::string MontantRetraite(double montant) {
  if (!NonNulRetraite(montant)) return "";
  return SepareMilliers(FormateMontantDevise(1, 0, static_cast<float>(montant)));
}

// Unlike MontantRetraite, an amount that rounds to 0 is still written, because a sentence needs a
// figure before the currency label.
std::string MontantPhraseRetraite(double montant) {
  return SepareMilliers(FormateMontantDevise(1, 0, static_cast<float>(montant))) + " " +
         DonneLibelleDevise(false);
}

// The value of a single-value row ("IWREVPROF1"): its whole text.
double ValeurRetraite(const std::string& cle, const std::string& code) {
  return static_cast<double>(ConvertitEnReel(PremiereLigneProduit(cle, code).texte));
}

// Leaves the CLIENT buffer on the record of `code`, so the caller has to put it back. The result
// is empty when there is no such record.
std::string AgeRetraiteLu(const std::string& code) {
  if (!LitEnregistrementExact(items::client::kFichier, "CODCLI", code)) return "";
  return SupprimeBlancs(
      FormateReel(0, 0, ItemInt16(items::client::kFichier, items::client::AgeRetraite)), 3);
}

// The chart draws a couple's reversions for any couple letter, free union
// included, although that partner has no chapter of its own.
bool FoyerEnCoupleRetraite() {
  // Reads the dossier's own record again, since an earlier read may have left the buffer on
  // another person. Without that record the household counts as not being a couple.
  if (!LitEnregistrementExact(items::client::kFichier, "CODCLI", CodeDossierCourant)) return false;
  const std::string lettre =
      SupprimeBlancs(TexteItemHF(items::client::kFichier, items::client::SituationFamille.numero), 3);
  return lettre == "M" || lettre == "P" || lettre == "U" || lettre == "N";
}

}  // namespace

// Amounts accumulate: two rows of scheme 1 with 1000 and 500 in cell 0 give 1500. The range test
// also protects the index numero - 1.
void TableauPensions::Ajoute(int numero, const CellulesProduit& cellules) {
  if (numero < 1 || numero > kRegimes) return;
  for (size_t c = 0; c < 3; ++c)
    montants[static_cast<size_t>(numero - 1)][c] +=
        static_cast<double>(ConvertitEnReel(SupprimeBlancs(cellules[c], 3)));
}

// Starts again from zero, so it can be called repeatedly. The test is made after each addition,
// not on the final sum: 500 followed by -500 totals 0 but still returns true.
bool TableauPensions::CalculeTotaux() {
  totaux = {};
  bool nonVide = false;
  for (const auto& ligne : montants)
    for (size_t c = 0; c < 3; ++c) {
      totaux[c] += ligne[c];
      nonVide = nonVide || NonNulRetraite(totaux[c]);
    }
  return nonVide;
}

// Expects a percentage, not a fraction, so callers multiply by 100 first.
std::string TexteRatioPensions(double ratio) { return FormateReel(-3, 0, ratio) + " %     "; }

// Values are matched by position: the n-th value of a category goes to series n + 1, and labels
// follow the order of the categories. Each category therefore needs one value per series,
// including zeros. Negative amounts are drawn by their size.
std::vector<std::string> ScriptPensions(const GraphePensions& graphe, const Tsimpression& s) {
  ScriptGraphe g = DebutHistogramme("140+110+5");
  g.Parametre("LEGENDE", "1")
      .Police("FAMILLETEXTES", "0+2")
      .Police("FONT", "ARIAL NARROW")
      .Police("TAILLETEXTES", "100+3")
      .Parametre("STYLEOBRUNE", "1");
  for (size_t n = 0; n < graphe.series.size(); ++n)
    g.Serie(static_cast<int>(n) + 1, graphe.series[n]);
  for (const std::vector<double>& categorie : graphe.valeurs)
    for (size_t n = 0; n < categorie.size(); ++n)
      g.Valeur(static_cast<int>(n) + 1,
               FormateMontantDevise(1, 0, static_cast<float>(std::fabs(categorie[n]))));
  for (const std::string& e : graphe.etiquettes) g.Etiquette(e);
  // Colours go by the position of a series, not its title, so the last series has a different
  // colour in a four-series chart than in a six-series one.
  static const int kCouleursPensions[] = {1, 2, 3, 6, 5, 4};
  for (int n = 1; n <= 6; ++n) g.Couleur(n, s.CouleurGraphe(kCouleursPensions[n - 1]));
  return g.Termine();
}

// The class must have an entry in the report class list, because its description is dereferenced
// here to build the base.
Timp_retraite_V2::Timp_retraite_V2(const std::string& codeDocument, const std::string& cleDossier,
                                   const std::string& codeClient,
                                   std::vector<std::string>* signets, RichTextBlock* rich,
                                   Trtf_parseur* rtf, ReportCanvas* canevas)
    : RapportProduit(*DescriptionRapportProduitDeClasse(classe::Timp_retraite_V2), codeDocument,
                     cleDossier, codeClient, signets, rich, rtf, canevas) {}

// A person's code is the first 8 characters of the dossier code followed by a digit in 9th
// position, which is the character the chapter tests.
void Timp_retraite_V2::ImprimeRetraiteEstimeeClient() {
  Chapitres.ImprimeRetraiteEstimee(CopyFrom(CodeDossierCourant, 1, 8) + "1");
}

void Timp_retraite_V2::ImprimeRetraiteEstimeeConjoint() {
  Chapitres.ImprimeRetraiteEstimee(CopyFrom(CodeDossierCourant, 1, 8) + "2");
}

// Fields 4 and 5 are the client's and the partner's estimated pension; each is announced only if
// that person's rows give a total. Other fields are not filtered here.
bool Timp_retraite_V2::ChampADire(int champ) const {
  if (champ != 4 && champ != 5) return true;
  return Chapitres.RetraiteEstimeeADire(CopyFrom(CodeDossierCourant, 1, 8) + (champ == 4 ? "1" : "2"));
}

// The ages are read here so that they are ready for the chapters; until then both strings are
// empty and the retirement sentence would have no number.
void Timp_retraite_V2::ImprimeIntercalaire(const Drapeaux& drapeaux) {
  RapportProduit::ImprimeIntercalaire(drapeaux);
  Chapitres.LitAgesRetraite();
}

void ChapitresRetraite::LitAgesRetraite() {
  AgeRetraiteClient = AgeRetraiteLu(CodeDossierCourant);
  AgeRetraiteConjoint = AgeRetraiteLu(CopyFrom(CodeDossierCourant, 1, 8) + "2");
  // Reading the partner's age moved the CLIENT buffer, so it is put back on the current dossier
  // for the code that follows.
  LitEnregistrementExact(items::client::kFichier, "CODCLI", CodeDossierCourant);
}

// Needs the totals of `t` already computed, as the ratios and the total row read them.
void ChapitresRetraite::TablePensions(Tsimpression& s, const TableauPensions& t) {
  s.AppliqueStyle("TEXTE2");
  r_.NouvelleLigne();
  s.FixePlacement(3);
  // The heading rows split the same 165 mm differently: 60+35+70, then 60+35+35+35, then
  // 60+20+15+35+35. Each one must keep that sum to stay above the data columns.
  AjouteRangee(s, "THG2/60,35,70/g,c,c", {});
  AjouteRangee(s, "TMG9/60,35,70/g,c,c",
               {"Libellé", "      Montant retraite", "      Montant réversion"});
  AjouteRangee(s, "TMG9/60,35,35,35/g,c,c,c",
               {"", "      annuelle estimée", "      si décès", "      si décès"});
  AjouteRangee(s, "TMG9/60,20,15,35,35/g,c,c,c,c",
               {"", "", "", "      immédiat", "      à la retraite"});
  // A variant can keep the TBGC and EFHC bands for one edition; the same flag governs both, so the
  // top and bottom of the table match.
  const bool bandesTalmo = !v_.bandesTalmoSeulement || EstEditionTalmo();
  for (const char* modele : {"TBG", "TBGC", "TBAN6"})
    if (bandesTalmo || std::string(modele) != "TBGC") AjouteRangee(s, modele, {" ", " ", ""});
  // `totaux` counts columns from 0 whereas Montant counts from 1, so this is the sum of Montant(r,
  // 1), the estimated pensions.
  const double total = t.totaux[0];
  for (int r = 1; r <= TableauPensions::kRegimes; ++r) {
    const double pension = t.Montant(r, 1);
    std::vector<std::string> c{kLibellesRegimesRetraite[r - 1], MontantRetraite(pension)};
    // A scheme's pension is shown as a share of all pensions: 12000 out of 20000 gives 60. The
    // cell is blank when either amount rounds to 0, which also avoids dividing by zero.
    c.push_back(NonNulRetraite(total) && NonNulRetraite(pension)
                    ? TexteRatioPensions(pension / total * 100)
                    : "");
    for (int colonne = 2; colonne <= 3; ++colonne) {
      const double reversion = t.Montant(r, colonne);
      c.push_back(MontantRetraite(reversion));
      // A reversion is compared with the pension of its own scheme, not with the total: 6000 for a
      // pension of 12000 gives 50.
      c.push_back(NonNulRetraite(pension) && NonNulRetraite(reversion)
                      ? TexteRatioPensions(reversion / pension * 100)
                      : "");
    }
    AjouteRangee(s, (r % 2 == 1 ? "STYLE2" : "STYLE1") + std::string(kLargeursPensions), c);
  }
  for (const char* style : {"EFH", "EFHC", "FHG"})
    if (bandesTalmo || std::string(style) != "EFHC")
      AjouteRangee(s, style + std::string(kLargeursPensions), {});
  std::vector<std::string> fin{"Total retraites", MontantRetraite(total),
                               NonNulRetraite(total) ? TexteRatioPensions(100) : ""};
  // In the total row, reversions are compared with the total pension, so these ratios are not the
  // sum of those above. Indexes 1 and 2 are the two reversion columns.
  for (size_t colonne = 1; colonne <= 2; ++colonne) {
    fin.push_back(MontantRetraite(t.totaux[colonne]));
    fin.push_back(NonNulRetraite(total) && NonNulRetraite(t.totaux[colonne])
                      ? TexteRatioPensions(t.totaux[colonne] / total * 100)
                      : "");
  }
  AjouteRangee(s, "FMG" + std::string(kLargeursPensions), fin);
  AjouteRangee(s, "FBG" + std::string(kLargeursPensions), {" "});
  EcritNoteMontants(s, 165);
}

namespace {

// Returns the amounts without totals; the caller must run CalculeTotaux before reading `totaux`.
TableauPensions PensionsPersonne(const std::string& cle, const std::string& d) {
  TableauPensions t;
  for (const LigneProduit& l : LignesProduit(cle, std::string(kLigneRetraite) + d))
    t.Ajoute(l.numero, l.cellules);
  return t;
}

}  // namespace

// Works on a temporary table and draws nothing, so it can be asked before the chapter is printed.
// Any 9th character other than "1" means the partner, as in ImprimeRetraiteEstimee.
bool ChapitresRetraite::RetraiteEstimeeADire(const std::string& codePersonne) const {
  return PensionsPersonne(r_.CleInterfa, CopyFrom(codePersonne, 9, 1) == "1" ? "1" : "2").CalculeTotaux();
}

// The title and outline entry are written before the pensions are tested, so a person without
// pensions still gets a headed chapter, which is then closed. Without client details the name is
// left empty.
void ChapitresRetraite::ImprimeRetraiteEstimee(const std::string& codePersonne) {
  const std::string d = CopyFrom(codePersonne, 9, 1) == "1" ? "1" : "2";
  const bool client = d == "1";
  const TDetailClient* detail = DetailClientCourant.get();
  std::string designation;
  if (detail) designation = client ? detail->CivilitePrenomNom() : detail->CivilitePrenomNomConjoint();
  Tsimpression s(&r_);
  r_.OuvreChapitre(s, "Retraite;Retraite estimée de " + designation + ";DIVUVA");
  r_.AjouteSignet("Retraite estimée de " + designation + ";" + r_.CodeDocument + ";" +
               (client ? "2" : "3"));
  DefinitModelesMontant(s, 3);
  s.LimiteBas = 240;
  s.AppliqueStyle("TEXTE2");
  LignesVides(r_, 3);

  TableauPensions t = PensionsPersonne(r_.CleInterfa, d);
  // This test also fills the totals that TablePensions needs. The chapter is already open, so it
  // must be closed before leaving.
  if (!t.CalculeTotaux()) {
    r_.FermeChapitre();
    return;
  }
  TablePensions(s, t);
  s.AppliqueStyle("TEXTE2");
  LignesVides(r_, 4);
  s.EcritTexte(designation + ", vous avez l'intention de prendre votre retraite à " +
                   (client ? AgeRetraiteClient : AgeRetraiteConjoint) + " ans.",
               0, "", 0);
  LignesVides(r_, 2);

  const double revenu = ValeurRetraite(r_.CleInterfa, std::string(kLigneRevenuProfessionnel) + d);
  const double tauxEstime = ValeurRetraite(r_.CleInterfa, std::string(kLigneTauxEstime) + d);
  const double tauxSouhaite = ValeurRetraite(r_.CleInterfa, std::string(kLigneTauxSouhaite) + d);
  const double souhaitee = ValeurRetraite(r_.CleInterfa, std::string(kLigneRetraiteSouhaitee) + d);
  const double complement = ValeurRetraite(r_.CleInterfa, std::string(kLigneComplementRetraite) + d);
  auto phrase = [&](const std::string& texte) {
    s.EcritTexte(texte, 0, "", 0);
    r_.NouvelleLigne();
  };
  if (revenu > 0) {
    r_.NouvelleLigne();
    phrase("Votre revenu annuel est de " + MontantPhraseRetraite(revenu) + ".");
  }
  if (tauxEstime > 0)
    phrase("Votre retraite estimée correspond à " + FormateReel(1, 0, tauxEstime) +
           " % de votre revenu professionnel actuel.");
  // Printed only when the wished rate exceeds the estimated one: 70 against 50 prints the
  // sentence, 50 against 50 does not.
  if (tauxSouhaite - tauxEstime > 0)
    phrase("Vous avez souhaité porter cette proportion à " + FormateReel(1, 0, tauxSouhaite) +
           " %, ce " + "qui correspond à une retraite annuelle de " +
           MontantPhraseRetraite(souhaitee) + ".");
  if (complement > 0) {
    r_.NouvelleLigne();
    s.AppliqueStyle("S::GRAS");
    phrase("Il est donc nécessaire de prévoir un revenu annuel complémentaire de " +
           MontantPhraseRetraite(complement) + ".");
    s.AppliqueStyle("S::");
  }

  GraphePensions g;
  // The layout's variant decides how a couple is recognised: by the shared couple condition or by
  // the family letter of the CLIENT record. The second way moves the CLIENT buffer to the current
  // dossier.
  const bool couple = v_.grapheCoupleDuPilote ? CoupleRepond(ConditionCouple::MariePacseStatutN)
                                             : FoyerEnCoupleRetraite();
  const bool quatreRegimes = couple || v_.grapheCoupleDuPilote;
  // With four series the chart has income, base scheme, complementary scheme and income to
  // provide; supplementary and personal pensions then appear in the table alone.
  const int nombreSeries = quatreRegimes ? 6 : 4;
  g.series = {"Revenu", "Régime de base", "Régime complémentaire"};
  if (quatreRegimes)
    g.series.insert(g.series.end(), {"Régime supplémentaire", "Retraite personnelle"});
  g.series.push_back("Revenu à prévoir");
  // Builds one category: income first, the schemes' amounts from `colonne` in the middle, the
  // income to provide last. Column 0 means no pension. The loop stops before the last slot, so it
  // fills schemes 1 to 4 with six series and 1 to 2 with four.
  auto categorie = [&](double premiere, int colonne, double derniere) {
    std::vector<double> v(static_cast<size_t>(nombreSeries), 0);
    v[0] = premiere;
    for (int r = 1; colonne > 0 && r < nombreSeries - 1; ++r)
      v[static_cast<size_t>(r)] = t.Montant(r, colonne);
    v.back() = derniere;
    g.valeurs.push_back(v);
  };
  categorie(revenu, 0, 0);
  categorie(0, 1, 0);
  g.etiquettes = {"Revenu actuel", "Retraite estimée"};
  // Columns 2 and 3 are the reversions for a death now and a death in retirement. Their labels
  // must be added between the same neighbours as their categories, or the bars would be
  // mislabelled.
  if (couple) {
    categorie(0, 2, 0);
    categorie(0, 3, 0);
    g.etiquettes.insert(g.etiquettes.end(), {"Revers. DC immédiat", "Révers. retra. DC"});
  }
  // The wished pension is shown as the estimated pensions again, plus the additional income needed
  // to reach the goal.
  categorie(0, 1, complement);
  g.etiquettes.push_back("Retraite souhaitée");
  // The room asked for, 110, is the height of the chart placed next, so the two must change
  // together.
  r_.SautAvantGraphe(s, 110);
  PlaceGraphe(r_, ScriptPensions(g, s), 140, 110, 3, 25);
  r_.FermeChapitre();
}

// Sums both persons' rows for the chart, while the table comes from rows the producer has already
// computed. It ends early, closing the chapter, when there is nothing to show or only incomes are
// known.
void ChapitresRetraite::ImprimeSyntheseRetraites() {
  const TDetailClient* detail = DetailClientCourant.get();
  Tsimpression s(&r_);
  s.EcritEntetePied("1,1");
  ImprimeMentionOkapiWealthCo(&r_, LayoutReport::NomDossierOuvert());
  s.LimiteBas = 240;
  DefinitModelesMontant(s, 3);
  r_.AjouteSignet("Synthèse des retraites;" + r_.CodeDocument + ";5");
  ImprimeElementTrace(s, "Titre", "RETRAITE;Synthèse des retraites;DIVUVA");
  s.AppliqueStyle("TEXTE2");
  LignesVides(r_, 3);

  TableauPensions client, conjoint, foyer;
  // Each row is added twice, to its person and to the household, because the survivor's bars need
  // the two persons apart.
  for (const LigneProduit& l : LignesProduit(r_.CleInterfa, std::string(kLigneRetraite) + "1")) {
    client.Ajoute(l.numero, l.cellules);
    foyer.Ajoute(l.numero, l.cellules);
  }
  for (const LigneProduit& l : LignesProduit(r_.CleInterfa, std::string(kLigneRetraite) + "2")) {
    conjoint.Ajoute(l.numero, l.cellules);
    foyer.Ajoute(l.numero, l.cellules);
  }
  // Both results are kept because they are needed again below, to tell pensions from mere incomes.
  const bool pensionsClient = client.CalculeTotaux();
  const bool pensionsConjoint = conjoint.CalculeTotaux();
  bool nonVide = foyer.CalculeTotaux() || pensionsClient || pensionsConjoint;
  const double revenu =
      ValeurRetraite(r_.CleInterfa, std::string(kLigneRevenuProfessionnel) + "1") +
      ValeurRetraite(r_.CleInterfa, std::string(kLigneRevenuProfessionnel) + "2");
  const double complement =
      ValeurRetraite(r_.CleInterfa, std::string(kLigneComplementRetraite) + "1") +
      ValeurRetraite(r_.CleInterfa, std::string(kLigneComplementRetraite) + "2");
  // Row numbers 1 to 8 become indexes 0 to 7; the columns are client, partner and both. A repeated
  // number replaces the earlier row instead of adding to it, unlike TableauPensions::Ajoute.
  double synthese[8][3] = {};
  for (const LigneProduit& l : LignesProduit(r_.CleInterfa, kLigneTableauRetraite)) {
    if (l.numero < 1 || l.numero > 8) continue;
    for (size_t c = 0; c < 3; ++c) {
      const double v = static_cast<double>(ConvertitEnReel(SupprimeBlancs(l.cellules[c], 3)));
      synthese[l.numero - 1][c] = v;
      nonVide = nonVide || NonNulRetraite(v);
    }
  }
  if (!nonVide) {
    r_.FermeChapitre();
    return;
  }
  // Incomes alone: no pension to set against them, no chart of empty bars.
  bool estimee = pensionsClient || pensionsConjoint;
  // Indexes 1 to 4 are the estimated pension, the reversion share and the two survivors' pensions.
  // Income (0), the wished pension (5) and the differences (6 and 7) do not count as an estimate.
  for (int r = 1; r <= 4; ++r)
    for (size_t c = 0; c < 3; ++c) estimee = estimee || NonNulRetraite(synthese[r][c]);
  if (!estimee) {
    std::string personnes = detail ? detail->CivilitePrenomNom() : "";
    // The partner is named only for a couple whose partner has a name on record, so the sentence
    // cannot end in a dangling "et".
    if (detail && CoupleRepond(ConditionCouple::MariePacseStatutN) &&
        !detail->CivilitePrenomNomConjoint().empty())
      personnes += " et " + detail->CivilitePrenomNomConjoint();
    s.EcritTexte("Aucune estimation de retraite n'est enregistrée pour " + personnes + ".", 0, "", 0);
    r_.NouvelleLigne();
    r_.FermeChapitre();
    return;
  }

  LignesVides(r_, 2);
  s.FixePlacement(3);
  const std::string designation = detail ? detail->DonneDesignation() : "";
  const std::string designationConjoint = detail ? detail->DonneDesignationConjoint() : "";
  AjouteRangee(s, "THG2/70,30,30,30/c,c,c,c", {});
  AjouteRangee(s, "TMG9/70,30,30,30/c,c,c,c",
               {"Libellé des rubriques", designation, designationConjoint, "Cumul"});
  AjouteRangee(s, "TMG9/70,30,30,30/c,c,c,c", {});
  AjouteRangee(s, "TBG", {" ", " ", ""});
  AjouteRangee(s, "TBGC", CellulesModele(7));
  AjouteRangee(s, "TBAN6", {" ", " ", ""});
  static const char* const kLibellesSynthese[8] = {
      "Revenus professionnels bruts",
      "Retraite annuelle estimée",
      // The survivor's rows below apply the basic scheme's means test; this
      // one is the share before it.
      "Part réversible avant condition de ressources",
      "Retraite annuelle du conjoint en cas de décès du client",
      "Retraite annuelle du client en cas de décès du conjoint",
      "Retraite annuelle souhaitée",
      "Différence retraite estimée - revenus",
      "Différence retraite souhaitée - revenus"};
  auto cellules = [&](int r) {
    return std::vector<std::string>{kLibellesSynthese[r], MontantRetraite(synthese[r][0]),
                                    MontantRetraite(synthese[r][1]),
                                    MontantRetraite(synthese[r][2])};
  };
  // Indexes 0 to 5 form the body with alternating styles; the two differences, 6 and 7, are drawn
  // below the closing band as footer rows.
  for (int r = 0; r < 6; ++r)
    AjouteRangee(s, (r % 2 == 0 ? "STYLE2" : "STYLE1") + std::string(kLargeursSynthese),
                 cellules(r));
  for (const char* style : {"EFH", "EFHC", "FHG"})
    AjouteRangee(s, style + std::string(kLargeursSynthese), {});
  AjouteRangee(s, "FMG" + std::string(kLargeursSynthese), cellules(6));
  AjouteRangee(s, "FMG" + std::string(kLargeursSynthese), cellules(7));
  AjouteRangee(s, "FBG" + std::string(kLargeursSynthese), {" "});
  EcritNoteMontants(s, 160);
  s.AppliqueStyle("TEXTE2");
  LignesVides(r_, 5);

  // Compares the sizes of the household's two differences, ignoring sign, with a tolerance of 100:
  // -12000 and -5000 differ by 7000 and print the sentence, -12000 and -11950 differ by 50 and do
  // not.
  if (std::fabs(std::fabs(synthese[7][2]) - std::fabs(synthese[6][2])) > 100) {
    s.EcritTexte("La constitution du revenu annuel complémentaire a limité la perte des revenus.",
                 0, "", 0);
    LignesVides(r_, 2);
  }
  r_.NouvelleLigne();

  GraphePensions g;
  g.series = {"Revenu",
              "Régime de base",
              "Régime complémentaire",
              "Régime supplémentaire",
              "Retraite personnelle",
              "Revenu à prévoir"};
  // Each category gets 1 + 4 + 1 values, matching the six series above. An empty `regime` gives
  // zeros for the schemes, as for the income bar.
  auto categorie = [&](double premiere, const std::function<double(int)>& regime,
                       double derniere) {
    std::vector<double> v{premiere};
    for (int r = 1; r <= TableauPensions::kRegimes; ++r) v.push_back(regime ? regime(r) : 0);
    v.push_back(derniere);
    g.valeurs.push_back(v);
  };
  categorie(revenu, nullptr, 0);
  categorie(0, [&](int r) { return foyer.Montant(r, 1); }, 0);
  // If the client dies, the household keeps the reversion of the client's pension (death in
  // retirement) and the partner's own pension: 6000 and 9000 give 15000 for that scheme. The next
  // category swaps the two persons.
  categorie(0, [&](int r) { return client.Montant(r, 3) + conjoint.Montant(r, 1); }, 0);
  categorie(0, [&](int r) { return conjoint.Montant(r, 3) + client.Montant(r, 1); }, 0);
  categorie(0, [&](int r) { return foyer.Montant(r, 1); }, complement);
  // The labels follow the order of the five categories above; the two "DC" labels name the person
  // who dies, not the survivor.
  g.etiquettes = {"Revenu actuel", "Retraite estimée", "DC " + designation,
                  "DC " + designationConjoint, "Souhait retraite "};
  r_.SautAvantGraphe(s, 110);
  PlaceGraphe(r_, ScriptPensions(g, s), 140, 110, 3, 25);
  r_.FermeChapitre();
}

}  // namespace velmora
