/*
 * Prints the property-gain study: a divider page, the sale's net proceeds, then a comparison with
 * life insurance as a yearly table and as a chart. ImprimeEtude runs these in order, and the
 * figures come from text rows of the job, found by the report's key through TexteLigne and Annees.
 * One body serves two layouts: v_ holds what differs between them, such as columns, wording and
 * chart series, and its `rapport` flag also decides whether the chapter options are heeded. The
 * divider and the chapters share the report's NouvellePageRequise flag, which tells whether the
 * next chapter must first start a page.
 */
#include "reports/current/realestate/property_gain_report.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "calc/dossier/client_helpers.h"
#include "calc/record_access.h"
#include "document/style/editions.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/client.h"
#include "foundation/database/items/immobusa.h"
#include "foundation/database/items/immorapp.h"
#include "foundation/database/operations.h"
#include "foundation/household/client_detail.h"
#include "foundation/print_jobs/rows/property_gain_rows.h"
#include "foundation/system/files.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/decimal_comma.h"
#include "foundation/text/positions.h"
#include "foundation/text/wording.h"
#include "reports/common/chart_script.h"
#include "reports/current/realestate/study_charts.h"

namespace velmora {
namespace plus_value {

// Used by the divider page and by both comparison chapters, so the title listed and the title
// printed stay the same.
constexpr const char kChapitreComparatif[] = "Comparatif immobilier de rapport / Assurance vie";
// The age is compared with "at least": 70 already gets the unconditional sentence on succession
// duties, 69 the one with the ceiling.
constexpr int kAgeExonerationTotale = 70;
// The advantages start below the chart, at this height of the page (mm).
constexpr float kHauteurAvantages = 150;

std::string Texte(const std::string& t) { return SupprimeBlancs(t, 3); }

// A rate of "IWPVSIMUL" 4 as the yield line prints it.
std::string Pourcentage(const std::string& cellule) {
  return FormatePourcentageTexte(Texte(cellule), true, 2);
}

std::string Annee(const std::string& cellule) { return Texte(cellule); }

// The family's row and cell helpers, called by the bodies on either layout's
// class.
struct Outils : RapportImmobilier {
  using RapportImmobilier::DecoupeCellules;
  using RapportImmobilier::FermeTableau;
  using RapportImmobilier::MontantCellule;
  using RapportImmobilier::NoteMontants;
  using RapportImmobilier::RangeeBande;
  using RapportImmobilier::ReelCellule;
};

}  // namespace plus_value

// Takes the first row found and gives an empty text when there is none, so a missing row prints as
// an empty value and does not stop the report.
std::string ChapitresPlusValue::TexteLigne(const std::string& code, int numero1) const {
  const std::vector<LigneTravail> lignes = LignesTravail(r_.CleInterfa, code, numero1);
  return lignes.empty() ? std::string() : lignes.front().texte;
}

// The year rows cut into cells, in the order the job gives them. Cell 0 is the year; the table and
// the chart both read this list, so they show the same figures.
std::vector<ChampsOptions> ChapitresPlusValue::Annees() const {
  std::vector<ChampsOptions> r;
  for (const LigneTravail& l : LignesTravail(r_.CleInterfa, kLigneTableauPlusValue))
    r.push_back(plus_value::Outils::DecoupeCellules(l.texte));
  return r;
}

// Common opening of the chapters. The number ends the outline entry, after the title and the
// document code: the divider takes 1, the gain 2, the comparison table 3 and the chart 4.
void ChapitresPlusValue::OuvreChapitre(Tsimpression& s, const std::string& chapitre, int section) {
  r_.OuvreChapitre(s, "PLUS-VALUES IMMOBILIERES ; " + chapitre + " ;DIVUVA");
  s.LimiteBas = 230;
  r_.AjouteSignet(chapitre + ";" + r_.CodeDocument + ";" + std::to_string(section));
}

// Options count only when `rapport` is set; the other layout prints everything. Only the exact
// value "N" drops a chapter, so an empty option keeps it.
void ChapitresPlusValue::ImprimeEtude(const ChampsOptions& options) {
  Tsimpression s(&r_);
  s.ChargePolices();
  ImprimeIntercalaire(options);
  const bool rapport = v_.rapport;
  // Reads the report's flag at each call, as an earlier chapter may have changed it since. When
  // the flag is down, the chapter goes on from the current page.
  const auto page = [&] {
    if (r_.NouvellePageRequise) LayoutReport::NouvellePageChapitre(s);
  };
  if (!rapport || options[3] != "N") {
    page();
    ImprimePlusValue();
  }
  // One option governs both the table and the chart of the comparison; they are printed together
  // or not at all.
  if (!rapport || options[4] != "N") {
    page();
    ImprimeComparatifAssuranceVie();
    page();
    ImprimeGrapheAssuranceVie();
  }
}

// Name shown on the divider page. Without `rapport` it is the client, joined to the spouse by " et
// " when there is one; otherwise it depends on the person digit in the property's key.
std::string ChapitresPlusValue::NomProprietaire() const {
  if (!v_.rapport) {
    const TDetailClient detail;
    const std::string conjoint = detail.CivilitePrenomNomConjoint();
    const std::string client = detail.CivilitePrenomNom();
    return velmora::EstVide(conjoint) ? client : conjoint + " et " + client;
  }
  // The first eight characters are the dossier and the ninth the person: in "000012343", dossier
  // 00001234 and person 3, which stands for the household. A key that fails the check is reported
  // and the function goes on to the last line, so the page still gets a name.
  const std::string cle = plus_value::Texte(TexteLigne(kLigneCleBienPlusValue, 0));
  // The row may come from an imported archive or a stale job: a code of
  // another dossier, or without its person digit, names the open one.
  const char personne = CharAt(cle, 9);
  if (!cle.empty() && (CopyFrom(cle, 1, 8) != CopyFrom(CodeDossierCourant, 1, 8) ||
                       (personne != '1' && personne != '2' && personne != '3')))
    SignaleAnomalieRapport("property key of another dossier or person: " + CopyFrom(cle, 1, 9));
  else if (personne == '3')
    return NomMenage(CopyFrom(cle, 1, 8));
  return TDetailClient().PrenomNom();
}

// Builds the couple's name from the CLIENT record of person 1, whose key is the eight-character
// household code followed by "1". The result is empty when that record is missing or when the
// family situation is none of the three codes handled.
std::string ChapitresPlusValue::NomMenage(const std::string& menage) const {
  // Declared before the first read and kept until the return, because the function moves CLIENT to
  // another record while its callers are using that file.
  const SavedBuffer garde("CLIENT", "CODCLI");
  if (!LitEnregistrementExact("CLIENT", "CODCLI", menage + "1")) return {};
  const std::string situation =
      plus_value::Texte(TexteItemHF("CLIENT", items::client::SituationFamille));
  if (situation == "M")
    return "Monsieur et Madame " +
           RetireMarqueParentheses(SupprimeBlancs(TexteItemHF("CLIENT", items::client::Nom), 4));
  // These two situations print both names in full, read separately, where the case above puts a
  // single surname after "Monsieur et Madame".
  if (situation == "N" || situation == "P") {
    std::array<std::string, 2> noms;
    LitNomsConjoints(menage, noms);
    return plus_value::Texte(noms[0]) + " et " + plus_value::Texte(noms[1]);
  }
  return {};
}

// Prints the divider page listing the chapters to come. The outline's top entry and the read of
// the open dossier's CLIENT record come before the early return, so they take place even when
// option 2 removes the page.
void ChapitresPlusValue::ImprimeIntercalaire(const ChampsOptions& options) {
  const bool rapport = v_.rapport;
  r_.AjouteSignet("IMP_Plus-values immobilières");
  const std::string nom = NomProprietaire();
  HLitRecherche("CLIENT", "CODCLI", CodeDossierCourant);
  if (rapport && options[2] == "N") return;
  r_.AjouteSignet("Entête de chapitre...;" + r_.CodeDocument + ";1");
  Tsimpression s(&r_);
  LayoutReport::NouvellePageChapitre(s);
  s.EcritEntetePied("1,2");
  // The drawing receives one text whose fields are separated by semicolons. The owner's name is
  // therefore stripped of its own, as one inside it would push the following titles into the wrong
  // fields.
  std::string texte = "DIVUVA; PLUS-VALUES IMMOBILIERES ;" + SansPointVirgule(nom) + ";";
  if (!rapport || options[3] != "N") texte += std::string(v_.chapitreBien) + ";";
  if (!rapport || options[4] != "N" || options[5] != "N")
    texte += std::string(plus_value::kChapitreComparatif) + ";";
  ImprimeElementTrace(s, "INTERCALAIRE", texte);
  // Makes ImprimeEtude start a new page before the next chapter, so that nothing is printed on the
  // divider.
  r_.NouvellePageRequise = true;
}

// Lays out the general rows by number: 1 is the introduction, 2 the acquisition date, 3 to 5 the
// amounts of the first table and 6 to 9 the sentences below it. The second table comes from
// separate calculation rows and works out the net proceeds here.
void ChapitresPlusValue::ImprimePlusValue() {
  const VariantePlusValue& v = v_;
  Tsimpression s(&r_);
  OuvreChapitre(s, v.chapitreBien, 2);
  s.AppliqueStyle("TEXTE2");
  for (int i = 0; i < 3; ++i) r_.NouvelleLigne();
  s.EcritTexte(plus_value::Texte(TexteLigne(kLigneGeneralPlusValue, 1)), 0, "", 0);
  r_.NouvelleLigne();
  r_.NouvelleLigne();

  const auto montant = [&](int n) {
    return FormateMontantTexte(plus_value::Texte(TexteLigne(kLigneGeneralPlusValue, n)), true);
  };
  s.NouveauTableau();
  s.FixePlacement(1);
  const std::string w = "60,5,60/g,c,g";
  AjouteRangee(s, "TB/" + w, {});
  AjouteRangee(
      s, "LB/" + w,
      {"Date d'acquisition", ":",
       RedigeDate(plus_value::Texte(TexteLigne(kLigneGeneralPlusValue, 2)), false, false, 0)});
  AjouteRangee(s, "LB/" + w, {"Valeur du bien au moment de l'acquisition", ":", montant(3)});
  AjouteRangee(s, "LB/" + w, {"Montant réactualisé", ":", montant(4)});
  AjouteRangee(s, "LB/" + w, {"Valeur de cession", ":", montant(5)});
  AjouteRangee(s, "FB/" + w, {});
  r_.NouvelleLigne();
  s.AppliqueStyle("TEXTE2");
  r_.NouvelleLigne();
  r_.NouvelleLigne();
  // Each sentence takes its line even when its row is missing, so the height of this part does not
  // vary.
  for (int n = 6; n <= 9; ++n) {
    s.EcritTexte(VirguleDecimale(plus_value::Texte(TexteLigne(kLigneGeneralPlusValue, n))), 0, "", 0);
    r_.NouvelleLigne();
  }

  s.AppliqueStyle("TEXTE2");
  r_.NouvelleLigne();
  r_.NouvelleLigne();
  s.EcritTexte("Calcul du montant net du produit de la vente : ", 0, "", 0);
  r_.NouvelleLigne();
  r_.NouvelleLigne();
  s.NouveauTableau();
  s.FixePlacement(3);
  const std::string c = "50,5,35/g,c,d";
  AjouteRangee(s, "TB/" + c, {});
  // A let property's third row is its yearly charges, the loans' interest
  // taken out, not its property tax.
  const char* const kLibelles[] = {"Valeur de cession", "Solde d'emprunt(s)",
                                   v.rapport ? "Charges annuelles (hors intérêts)"
                                             : "Taxes foncières / habitation",
                                   "Impôts sur plus-value réalisée",
                                   "Impôts généré par le loyer"};
  // Sale price less each deduction: 200000, 80000, 1200 and 5000 leave 200000 - 80000 - 1200 -
  // 5000 = 113800. The sum is recomputed from the printed rows, not read from the job.
  long long net = 0;
  // The row number also picks the label, at n - 1, so the variant may ask for five rows at most,
  // the size of the label list.
  for (int n = 1; n <= v.lignesCalcul; ++n) {
    const std::string t = plus_value::Texte(TexteLigne(kLigneCalculPlusValue, n));
    const int x = ConvertitEnEntier(t);
    // A zero or empty row is not printed, and leaving it out does not change the net amount.
    if (x == 0) continue;
    const std::string m = FormateMontantTexte(t, true);
    if (n == 1) {
      net = x;
      AjouteRangee(s, "LB/" + c, {kLibelles[0], ":", m});
    } else if (n <= 4) {
      // The prefix is only part of the printed text. The subtraction uses the row's own value, so
      // deductions must be stored as positive amounts.
      net -= x;
      AjouteRangee(s, "LB/" + c, {kLibelles[n - 1], ":", std::string(v.prefixeDeduction) + m});
    } else {
      net -= x;
      AjouteRangee(s, "LB/" + c, {kLibelles[n - 1], ":", m});
    }
  }
  // The rule and the net line are dropped only at exactly zero; a negative result, where the
  // deductions exceed the price, is still shown.
  if (net != 0) {
    AjouteRangee(s, "LB/" + c, {"", "", v.filet});
    AjouteRangee(s, "LB/" + c,
                 {"Montant net à réinvestir", ":", FormateMontant(static_cast<double>(net), true)});
  }
  AjouteRangee(s, "FB/" + c, {});
  r_.FermeChapitre();
}

// Pairs labels and values by position and stops at the shorter list, so a value inserted on one
// side alone shifts those after it without any error.
void ChapitresPlusValue::TableParametres(Tsimpression& s, const std::vector<std::string>& libelles,
                                         const std::vector<std::string>& valeurs) {
  s.NouveauTableau();
  s.FixePlacement(1);
  const std::string w = "60,5,80/g,c,g";
  AjouteRangee(s, "TB/" + w, {});
  for (size_t i = 0; i < libelles.size() && i < valeurs.size(); ++i)
    AjouteRangee(s, "LB/" + w, {libelles[i], ":", valeurs[i]});
  AjouteRangee(s, "FB/" + w, {});
}

// Prints the assumptions, then the yearly table and, with `rapport`, the rate at which the rents
// were capitalised. The simulation rows are numbered: 1 duration, 2 inflation, 3 amount
// reinvested, 4 yield, 5 entry fee, 6 property value, and growth rates from 7 on.
void ChapitresPlusValue::ImprimeComparatifAssuranceVie() {
  const VariantePlusValue& v = v_;
  Tsimpression s(&r_);
  OuvreChapitre(s, plus_value::kChapitreComparatif, 3);
  const auto simul = [&](int n) { return TexteLigne(kLigneSimulationPlusValue, n); };
  const std::string devise = DonneLibelleDevise(true);
  std::string unites;
  {
    // The two layouts keep their property in different files, so the file and its item must be
    // chosen together. The record is found by the first 17 characters of the key.
    const char* fichier = v.rapport ? items::immorapp::kFichier : items::immobusa::kFichier;
    const int item = v.rapport ? items::immorapp::UnitesCompte : items::immobusa::UnitesCompte;
    const std::string cle = TexteLigne(kLigneCleBienPlusValue, 0);
    const SavedBuffer garde(fichier, "CODCLEF");
    if (LitEnregistrementExact(fichier, "CODCLEF", CopyFrom(cle, 1, 17)))
      unites = MetEnMajuscules(CopyFrom(TexteItemHF(fichier, item), 1, 1));
  }
  s.AppliqueStyle("TEXTE2");
  for (int i = 0; i < 3; ++i) r_.NouvelleLigne();
  s.EcritTexte(std::string("Simulation établie ") +
                   (unites == "O" ? "pour un contrat en unités de compte"
                                  : "pour un contrat libellé en " + devise) +
                   ".",
               0, "", 0);
  r_.NouvelleLigne();
  r_.NouvelleLigne();

  // Row 4 holds two rates: cell 0 the yield and cell 1 the yield net of social levies. When the
  // second formats to an empty text, the first is printed alone, without the "soit" part.
  const ChampsOptions rendement = plus_value::Outils::DecoupeCellules(simul(4));
  std::string texteRendement;
  const bool net = !FormateTauxTexte(plus_value::Texte(rendement[1]), false, 2).empty();
  if (v.rapport)
    texteRendement = net ? plus_value::Pourcentage(rendement[0]) + ", soit " +
                               plus_value::Pourcentage(rendement[1]) +
                               " net de prélèvements sociaux"
                         : plus_value::Pourcentage(rendement[0]);
  else
    texteRendement = net ? VirguleDecimale(plus_value::Texte(rendement[0])) + " %, soit " +
                               VirguleDecimale(plus_value::Texte(rendement[1])) + " % net de prélèvements sociaux"
                         : plus_value::Pourcentage(rendement[0]);
  const std::vector<std::string> libelles = {
      "Durée de l'étude", "Hypothèse d'inflation annuelle", "Montant net réinvesti",
      "Hypothèse de rendement annuel net", "Frais d'entrée"};
  // Same order as the labels above, which TableParametres pairs with these by position.
  std::vector<std::string> valeurs = {plus_value::Texte(simul(1)) + " ans",
                                      VirguleDecimale(plus_value::Texte(simul(2))) + " %",
                                      FormateMontantTexte(plus_value::Texte(simul(3)), true),
                                      texteRendement, VirguleDecimale(plus_value::Texte(simul(5))) + " %"};
  if (v.rapport) {
    s.EcritTexte("L'assurance-vie", 0, "", 0);
    r_.NouvelleLigne();
    TableParametres(s, libelles, valeurs);
    r_.NouvelleLigne();
    s.AppliqueStyle("TEXTE2");
    r_.NouvelleLigne();
    r_.EcritTexte("Le bien");
    r_.NouvelleLigne();
    TableParametres(s,
                    {"Valeur du bien étudié", "Hypothèse d'évolution annuelle du bien",
                     "Hypothèse d'évolution annuelle des loyers"},
                    {FormateMontantTexte(plus_value::Texte(simul(6)), true),
                     VirguleDecimale(plus_value::Texte(simul(8))) + " %", VirguleDecimale(plus_value::Texte(simul(9))) + " %"});
  } else {
    // This layout adds the property to the same table, seven lines in all. Its growth rate is row
    // 7, whereas the `rapport` layout reads rows 8 and 9 for the property and the rents.
    std::vector<std::string> l = libelles;
    l.push_back("Valeur du bien étudié");
    l.push_back("Hypothèse d'évolution annuelle du bien");
    valeurs.push_back(FormateMontantTexte(plus_value::Texte(simul(6)), true));
    valeurs.push_back(VirguleDecimale(plus_value::Texte(simul(7))) + " %");
    TableParametres(s, l, valeurs);
  }
  r_.NouvelleLigne();
  r_.NouvelleLigne();
  TableauAnnuel(s);

  if (v.rapport) {
    // Quotes the rate net of social levies when there is one, else cell 0, formatted or as stored
    // according to the variant. The test is the one used for the yield line above, so the two
    // passages quote the same pair of rates.
    const ChampsOptions r = plus_value::Outils::DecoupeCellules(simul(4));
    s.AppliqueStyle("TEXTE2");
    r_.NouvelleLigne();
    r_.NouvelleLigne();
    s.EcritTexte(
        "Les loyers ont été capitalisés au même taux que l'assurance-vie soit : " +
            (FormateTauxTexte(plus_value::Texte(r[1]), false, 2).empty()
                 ? (v.tauxBrutFormate ? plus_value::Pourcentage(r[0]) : plus_value::Texte(r[0]))
                 : plus_value::Pourcentage(r[1])),
        0, "", 0);
    r_.NouvelleLigne();
  }
  r_.FermeChapitre();
}

// Seven columns for a let property, with the rent and its running total, and four otherwise. Each
// is 20 mm wide, so the table measures 140 or 80 mm, and the note below follows through 20 *
// colonnes.
void ChapitresPlusValue::TableauAnnuel(Tsimpression& s) {
  const bool rapport = v_.rapport;
  const int colonnes = rapport ? 7 : 4;
  std::string largeurs;
  // Gives "20,20,20,20" for four columns. The alignment lists added next are written out by hand,
  // and need one letter per column if the count changes.
  for (int i = 0; i < colonnes; ++i) largeurs += i ? ",20" : "20";
  const std::string titres = largeurs + (rapport ? "/c,c,c,c,c,c,c" : "/c,c,c,c");
  const std::string donnees = largeurs + (rapport ? "/c,d,d,d,d,d,d" : "/c,d,d,d");
  const std::vector<std::string> blancs(static_cast<size_t>(colonnes), " ");
  s.NouveauTableau();
  s.FixePlacement(3);
  if (rapport) {
    AjouteRangee(s, "THG/" + titres, {" "});
    AjouteRangee(s, "TMG/" + titres,
                 {"Année", "Assurance", "Bien", "Loyer net", "Cumul loyer", "Bien + Loyer ",
                  "Inflation"});
    AjouteRangee(s, "TMG/" + titres,
                 {" ", "vie", "immobilier", "d'impôt", "net d'impôt", "+ Cumul loyer", " "});
  } else {
    AjouteRangee(s, "TMG/" + titres, {"Année", "Assurance vie", "Immobilier", "Inflation"});
    AjouteRangee(s, "TMG/" + titres, {" ", "", "", ""});
  }
  AjouteRangee(s, "TBG/" + titres, blancs);
  AjouteRangee(s, "TBAN6/" + titres, blancs);
  int bande = 0;
  for (const ChampsOptions& a : Annees()) {
    std::vector<std::string> cellules = {plus_value::Annee(a[0])};
    // Cell k of the row goes to column k, so the column order is the row's own.
    for (int k = 1; k < colonnes; ++k)
      cellules.push_back(plus_value::Outils::MontantCellule(a[static_cast<size_t>(k)]));
    plus_value::Outils::RangeeBande(s, bande++, donnees, cellules);
  }
  // Blank cells take the place of totals: no column of this table is summed.
  plus_value::Outils::FermeTableau(s, donnees, blancs);
  s.AppliqueStyle("TEXTE3");
  r_.NouvelleLigne();
  plus_value::Outils::NoteMontants(s, 20 * colonnes);
  r_.NouvelleLigne();
  s.AppliqueStyle("TEXTE1");
}

// Turns the year rows into chart points: life insurance, property, inflation and a short label.
// For a ten-year study the variant with one point per year always gives 10; the other gives 11, or
// 8 if only 8 rows exist.
std::vector<std::string> ChapitresPlusValue::ScriptGrapheAssuranceVie(Tsimpression& s) const {
  const VariantePlusValue& v = v_;
  const int n = ConvertitEnEntier(plus_value::Texte(TexteLigne(kLigneSimulationPlusValue, 1)));
  const std::vector<ChampsOptions> annees = Annees();
  // One point a year of the study, a year without its row charted 0 with an
  // empty label; or one point a year of the study and one for its start, as
  // far as the rows go.
  const int points = v.pointsParAnnee ? n : std::min(n + 1, static_cast<int>(annees.size()));
  std::vector<PointComparaison> r;
  for (int i = 0; i < points; ++i) {
    // Reached only by the variant that counts the study's years, since the other never asks for
    // more points than there are rows.
    if (i >= static_cast<int>(annees.size())) {
      r.push_back({});
      continue;
    }
    // The variant numbers its series from 1 and the cells start at 0, so series 3 is a[2]. A
    // series number must be at least 1, as 0 would wrap round to a huge index. The label keeps the
    // year's last two characters: "2031" gives "31".
    const ChampsOptions& a = annees[static_cast<size_t>(i)];
    const std::string annee = plus_value::Texte(a[0]);
    r.push_back({plus_value::Outils::ReelCellule(a[1]),
                 plus_value::Outils::ReelCellule(a[static_cast<size_t>(v.serieBien - 1)]),
                 plus_value::Outils::ReelCellule(a[static_cast<size_t>(v.serieInflation - 1)]),
                 annee.size() >= 2 ? annee.substr(annee.size() - 2) : annee});
  }
  return ScriptComparaisonAssuranceVie(s, v.nomGraphe, r);
}

// Places the chart, then moves down to a fixed height for the list of advantages, so that the list
// starts at the same place whatever the chart's layout took.
void ChapitresPlusValue::ImprimeGrapheAssuranceVie() {
  const VariantePlusValue& v = v_;
  Tsimpression s(&r_);
  OuvreChapitre(s, plus_value::kChapitreComparatif, 4);
  s.AppliqueStyle("TEXTE2");
  for (int i = 0; i < 6; ++i) r_.NouvelleLigne();
  PlaceGraphe(r_, ScriptGrapheAssuranceVie(s), 120, 70, 3, 25);
  if (v.rapport) {
    s.AppliqueStyle("S::ANNULE");
    r_.NouvelleLigne();
    s.AppliqueStyle("TEXTE2");
  }
  // Adds lines until the position reaches 150 mm. The count of 100 ends the loop if the position
  // stops growing or goes back, for example at a change of page.
  for (int garde = 0; r_.PositionY() < plus_value::kHauteurAvantages && garde < 100; ++garde)
    r_.NouvelleLigne();
  r_.ChoisitPolice("Times New Roman");
  r_.FixeStyle(8);
  r_.FixeTaille(9);

  // Stays 0 when the client's record is not found, which selects the sentence with the ceiling and
  // not the total exemption.
  int age = 0;
  {
    const SavedBuffer garde("CLIENT", "CODCLI");
    if (LitEnregistrementExact("CLIENT", "CODCLI", CodeDossierCourant))
      age = CalculeAge(TexteItemHF("CLIENT", items::client::DateNaissance), DonneDateDuJour(0), 0);
  }
  const std::string droits = v.rapport ? "droit" : "droits";
  const std::string beneficiaires = v.rapport ? "bénéficiaires" : "bénéficiaires";
  const std::vector<std::string> paragraphes = {
      "Avantages de l'assurance vie à prime unique par rapport à un autre bien :",
      "",
      "     - Peu ou pas de plus-value, si la durée du placement est d'au moins 8 ans.",
      "     - Disponibilité permanente des fonds.",
      age >= plus_value::kAgeExonerationTotale
          ? "     - Exonération totale de " + droits + " de succession."
          : "     - Exonération totale de " + droits +
                " de succession si les bénéficiaires reçoivent moins de 152 500 €",
      "     - Revenus réguliers peu ou pas imposables",
      "     - Possibilité de désigner un ou plusieurs " + beneficiaires +
          " en dehors de la succession légale",
      ""};
  // Empty entries print nothing but still take a line; they set the space after the heading and at
  // the end of the list.
  for (const std::string& p : paragraphes) {
    if (!p.empty()) {
      if (v.textesParStyle)
        s.EcritTexte(p, 0, "", 0);
      else
        r_.EcritTexte(p);
    }
    r_.NouvelleLigne();
  }
  // The foot date is optional. In the numeric form the first three characters of the date text are
  // replaced by " Le"; the text must have at least three, since substr throws beyond the end.
  if (v.datePied) {
    r_.EcritTabule(120, 0,
                   v.dateNumerique
                       ? " Le" + RedigeDate(DonneDateDuJour(0), false, true, 0, true).substr(3)
                       : RedigeDate(DonneDateDuJour(0), true, true, 1));
    r_.NouvelleLigne();
  }
  r_.FermeChapitre();
}

}  // namespace velmora
