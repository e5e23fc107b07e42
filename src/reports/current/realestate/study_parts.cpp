// Pieces of chapters that the rental and furnished-letting studies print
// alike from their own rows.
#include <algorithm>
#include <cmath>

#include "foundation/print_jobs/rows/realestate_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/decimal_comma.h"
#include "foundation/text/wording.h"
#include "reports/common/chart_script.h"
#include "reports/current/realestate/realestate_frame.h"
#include "reports/current/realestate/furnished_bic_variants.h"

namespace velmora {

// The match is exact and case-sensitive: "a" or an empty letter gives an empty string.
// nonProfessionnel is turned into a string for "B", so it must not be null then. The two fixed
// professional and undesignated labels begin with a space, ready to follow other text.
std::string LibelleRegimeMeuble(const std::string& lettre, const char* nonProfessionnel) {
  if (lettre == "0") return " Non désigné";
  if (lettre == "A") return " Loueur Meublé Professionnel";
  if (lettre == "B") return nonProfessionnel;
  return "";
}

// The bookmark is the prefix, the document code, a semicolon and the section number, so for
// section 3 it ends in ";3". Whatever looks the bookmark up must build the same text.
void RapportImmobilier::OuvreChapitreEtude(Tsimpression& s, const std::string& titre, const std::string& signet,
                                           int section, float limite) {
  OuvreChapitre(s, titre);
  s.LimiteBas = limite;
  AjouteSignet(signet + CodeDocument + ";" + std::to_string(section));
}

// Supplies the study's usual heading group; callers that need another group use the free function
// directly.
void RapportImmobilier::ImprimeTableauAmortissement(Tsimpression& s, const std::vector<ChampsOptions>& annees,
                                                    int& bande, bool montantsCentres,
                                                    const std::vector<std::string>& filet) {
  EcritTableauAmortissementEtude(s, annees, bande, montantsCentres, filet, kGroupeEnteteEtude);
}

// Goes through the years twice: first to add up interest and payments, since the payments decide
// between four and seven columns, then to print the rows. bande is taken by reference and moves on
// by one per year, so a caller that passes the same counter to a later table carries the
// alternation on.
void EcritTableauAmortissementEtude(Tsimpression& s, const std::vector<ChampsOptions>& annees, int& bande,
                                    bool montantsCentres, const std::vector<std::string>& filet,
                                    const char* groupe) {
  namespace c = cellules_etude;
  using R = EtapesEtudeBIC;
  const auto entete = [groupe](std::initializer_list<const char*> bords, const std::string& largeurs) {
    return DescripteurEnteteEtude(groupe, bords, largeurs);
  };
  double interets = 0, versements = 0;
  for (const ChampsOptions& a : annees) {
    interets += R::ReelCellule(a[c::Interets]);
    versements += R::ReelCellule(a[c::Versements]);
  }
  // Payments rounding to 500 or less leave the savings columns out: 500.4 gives four columns, 501
  // gives seven. Each later choice of widths, headings, cells and note depends on this flag, so
  // they have to agree on the number of columns.
  const bool adossement = std::nearbyint(versements) > 500;
  // Seven columns of 25 make 175 and four of 30 make 120, the same figures passed to NoteMontants
  // at the end. Change them together.
  const std::string l = adossement ? "25,25,25,25,25,25,25/" : "30,30,30,30/";
  const std::string centres = adossement ? "c,c,c,c,c,c,c" : "c,c,c,c";
  // The group headings span the columns below: 75 covers three columns of 25, and 90 covers three
  // of 30. The first width stays that of the year column.
  const std::string groupes = adossement ? entete({"", "1DG", ""}, "25,75,75/c,c,c")
                                         : entete({"", "1G", ""}, "30,90/c,c");
  const std::string titres = adossement ? entete({"", "1G", "", "", "1G", "", ""}, l + centres)
                                        : entete({"", "1G", "", ""}, l + centres);
  const std::string regle = adossement
                                ? entete({"1BD", "1B", "1B", "1BD", "1B", "1B", "1B"}, l + centres)
                                : entete({"1BD", "1B", "1B", "1B"}, l + centres);
  // The year stays centred either way; montantsCentres changes only the amounts.
  const std::string donnees =
      l + (montantsCentres ? centres : adossement ? "c,d,d,d,d,d,d" : "c,d,d,d");
  s.NouveauTableau();
  s.FixePlacement(3);
  AjouteRangee(s, groupes, {" "});
  std::vector<std::string> g = {" ", "Tableau d'amortissement de l'emprunt"};
  std::vector<std::string> titres1 = {"Année", "Intérêts", "Capital", "Capital"};
  std::vector<std::string> titres2 = {" ", "payés", "remboursé", "restant dû"};
  if (adossement) {
    g.push_back("Adossement");
    // These three headings match the three cells added to each year further down, in the same
    // order: payments, savings held, savings after tax.
    titres1.insert(titres1.end(), {"Versements", "Epargne", "Epargne"});
    titres2.insert(titres2.end(), {"effectués", "en compte", "nette d'impôt"});
  }
  AjouteRangee(s, groupes, g);
  AjouteRangee(s, titres, titres1);
  AjouteRangee(s, titres, titres2);
  AjouteRangee(s, regle, filet);
  s.AjouteLigne("TBGC", kSeparateurBandes);
  s.AjouteLigne("TBAN6", "");
  for (const ChampsOptions& a : annees) {
    std::vector<std::string> cellules = {FormateReel(0, 0, R::ReelCellule(a[c::AnneeEcheancier])),
                                         R::MontantCellule(a[c::Interets]), R::MontantCellule(a[c::CapitalRembourse]),
                                         R::MontantCellule(a[c::CapitalRestant])};
    if (adossement)
      cellules.insert(cellules.end(), {R::MontantCellule(a[c::Versements]), R::MontantCellule(a[c::EpargneCompte]),
                                       R::MontantCellule(a[c::EpargneNette])});
    R::RangeeBande(s, bande++, donnees, cellules);
  }
  // The totals as whole numbers, their thousands apart as the rows'.
  std::vector<std::string> totaux = {" ", EurosEtude(interets), "", " "};
  // Only interest and payments are totalled. The remaining cells are filler that keeps the row at
  // four or seven cells.
  if (adossement) totaux.insert(totaux.end(), {EurosEtude(versements), "", " "});
  R::FermeTableau(s, donnees, totaux);
  R::NoteMontants(s, adossement ? 175 : 120);
}

const std::vector<std::string>& RemarquesFiscaliteMeuble() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  // Each entry is one paragraph: neighbouring literals join, and the commas separate the seven
  // entries. A missing comma would silently merge two paragraphs.
  static const std::vector<std::string> r = {
      "Remarques : ",
      "Ce tableau détermine l'impact de l'opération sur le plan fiscal, en affichant les catégories "
      "variables (revenu net imposable, réduction d'impôt, et prélèvements sociaux).",
      "Pour mémoire : ",
      "   - Le revenu net imposable correspond à la somme de tous les revenus déclarés auxquels sont "
      "déduits les abattements et les déductions de revenus (pensions alimentaires,...). Il permet "
      "de calculer l'impôt au barème.",
      "   - TMI, signifie tranche marginale d'imposition. Celle-ci est déterminée en fonction du revenu "
      "net imposable et du nombre de parts du foyer fiscal.",
      "   - Les réductions d'impôt sont les sommes déduites de l'impôt au barème. Si le total des "
      "réductions est supérieur à l'impôt au barème + les impôts forfaitaires, le supplément n'est "
      "pas remboursé.",
      "   - Les prélèvements sociaux incluent la CSG (déductible + non déductible), la CRDS, et la "
      "contribution additionnelle."};
  return r;
}

void EcritIntroductionEffortEpargne(Timp_rtf_document& r, Tsimpression& s) {
  s.AppliqueStyle("ANNULE");
  r.FixeStyle(8);
  s.AppliqueStyle("TEXTE2");
  for (int i = 0; i < 6; ++i) r.NouvelleLigne();
  s.EcritTexte(
      "L'effort d'épargne correspond à la trésorerie annuelle dont devra disposer l'acquéreur pour "
      "mener à bien le financement de l'opération.",
      0, "", 0);
  r.NouvelleLigne();
  s.EcritTexte("Un effort d'épargne négatif indique un gain sur la période.", 0, "", 0);
  for (int i = 0; i < 4; ++i) r.NouvelleLigne();
}

// Each column heading is spread over three rows and read downwards: "Loyers net de", "frais,
// charge et", "taxe". A change of wording therefore has to be made in the same cell position of
// each row. The six widths add up to 140.
std::vector<RangeeEntete> EnteteEffortEpargne() {
  const std::string entete = "22,24,24,26,24,20/c,c,c,c,c,c";
  return {{"THG/" + entete, {" "}},
          {"TMG/" + entete,
           {"Année", "Loyers net de", "Versement", "Remboursement", "Economie [+]", "Effort"}},
          {"TMG/" + entete,
           {" ", "frais, charge et", "périodique sur", "emprunt", "supplément [-]", "d'épargne"}},
          {"TMG/" + entete, {" ", "taxe", "adossement", " ", "d'impôt", "annuel"}},
          {"TMG/" + entete, std::vector<std::string>(6, " ")}};
}

// The style and the four line feeds are applied before the average is looked at, so an empty
// average still leaves the space.
void EcritEffortMensuelEpargne(Timp_rtf_document& r, Tsimpression& s, const std::string& moyen) {
  s.AppliqueStyle("ANNULE");
  r.FixeStyle(8);
  s.ComposeStyle("TEXTE2", "S::GRAS");
  for (int i = 0; i < 4; ++i) r.NouvelleLigne();
  EcritEffortMensuel(r, s, moyen);
}

void EcritEffortMensuel(Timp_rtf_document& r, Tsimpression& s, const std::string& moyen) {
  const std::string m = SupprimeEspaces(moyen);
  // An average made only of spaces counts as missing and writes nothing, not even the line feeds.
  // A "0" is a value and gets its sentence.
  if (m.empty()) return;
  s.EcritTexte("Effort d'épargne mensuel moyen : " + FormateMontantTexte(m, true), 0, "", 0);
  r.NouvelleLigne();
  r.NouvelleLigne();
}

// sauts needs at least one entry per text, since both are read with the same index. An entry of 0
// adds no line feed, so the next text follows on from this one.
void RapportImmobilier::EcritParagraphes(Tsimpression& s, const std::vector<std::string>& textes,
                                         const std::vector<int>& sauts) {
  for (size_t i = 0; i < textes.size(); ++i) {
    s.EcritTexte(textes[i], 0, "", 0);
    for (int k = 0; k < sauts[i]; ++k) NouvelleLigne();
  }
}

void RapportImmobilier::Intertitre(Tsimpression& s, const std::string& texte) {
  s.AppliqueStyle("TITRE GRAPHE");
  NouvelleLigne();
  s.EcritTexte(texte, 0, "", 0);
  NouvelleLigne();
  NouvelleLigne();
}

void RapportImmobilier::ImprimeTexteEmprunt(Tsimpression& s, const std::string& paragraphe,
                                            const std::string& codeDeblocages, int numero, double montant) {
  EcritTexteEmpruntEtude(*this, s, paragraphe, codeDeblocages, numero, montant);
}

// Writes the heading and the loan paragraph, then the release schedule. Each work row found for
// the code and number becomes a pair of date and share; LignesDeblocage turns the pairs and the
// loan amount into sentences. With no row, it is still called, on an empty list.
void EcritTexteEmpruntEtude(LayoutReport& r, Tsimpression& s, const std::string& paragraphe,
                            const std::string& codeDeblocages, int numero, double montant) {
  s.AppliqueStyle("TITRE GRAPHE");
  r.NouvelleLigne();
  s.EcritTexte("Financement", 0, "", 0);
  r.NouvelleLigne();
  s.AppliqueStyle("TEXTE2");
  r.NouvelleLigne();
  s.EcritTexte(paragraphe, 0, "", 0);
  r.NouvelleLigne();
  std::vector<std::pair<std::string, std::string>> deblocages;
  for (const LigneTravail& l : LignesTravail(r.CleInterfa, codeDeblocages, numero)) {
    using R = EtapesEtudeBIC;
    const ChampsOptions d = R::DecoupeCellules(l.texte);
    deblocages.emplace_back(R::TexteCellule(d[cellules_etude::DateDeblocage]),
                            R::TexteCellule(d[cellules_etude::PartDeblocage]));
  }
  s.AppliqueStyle("TEXTE2");
  for (const std::string& l : LignesDeblocage(deblocages, montant)) {
    // An empty string stands for a blank line: no text is written, but the line feed is.
    if (!l.empty()) s.EcritTexte(l, 0, "", 0);
    r.NouvelleLigne();
  }
}

// Room for the given number of text lines plus 60 for the picture: 10 lines of height 5 give 110.
// Canevas is read directly, so it must exist before the call.
float RapportImmobilier::HauteurGraphe(int lignes) const {
  return static_cast<float>(lignes * Canevas->LineHeight()) + 60;
}

void ImprimeGrapheFluxEtude(LayoutReport& r, Tsimpression& s, const std::vector<double>& flux,
                            int annees, const std::string& police, float hauteur) {
  // The break is tested before the title so that title and picture move together. A height of 0 or
  // less skips the test, leaving the page position to the caller.
  if (hauteur > 0) r.SautAvantGraphe(s, hauteur);
  s.AppliqueStyle("TITRE GRAPHE");
  r.NouvelleLigne();
  r.NouvelleLigne();
  s.EcritTexte("Evolution du flux de trésorerie", 0, "", 0);
  r.NouvelleLigne();
  r.NouvelleLigne();
  // The script is built after the title is written but depends only on its arguments and two chart
  // colours, not on the position in the page.
  const std::vector<std::string> script =
      ScriptFluxTresorerie(flux, annees, "$D5F1FF", false, police, s.CouleurGraphe(3), s.CouleurGraphe(1));
  r.FixeTaille(15);
  PlaceGraphe(r, script, 140, 60, 3, 15);
}

void RapportImmobilier::ImprimeGrapheFlux(Tsimpression& s, const std::vector<double>& flux, int annees,
                                          const std::string& police, float hauteur) {
  ImprimeGrapheFluxEtude(*this, s, flux, annees, police, hauteur);
}

// Drops the decimals first and separates the thousands afterwards, so the grouping works on whole
// digits only: 1234567 is split into 1, 234 and 567.
std::string EurosEtude(double x) { return SepareMilliers(FormateReel(0, 0, x)); }

void EcritConservationEtude(Timp_rtf_document& r, Tsimpression& s, double revalorisation, double valeur) {
  s.AppliqueStyle("TEXTE1");
  r.NouvelleLigne();
  s.AppliqueStyle("TEXTE4");
  s.EcritTexte("Hypothèse 1 - Conservation du bien au terme de l'étude.", 0, "", 0);
  s.AppliqueStyle("TEXTE2");
  r.NouvelleLigne();
  r.NouvelleLigne();
  // Only a rate above 0 is quoted; 0 or a negative rate gives the plain sentence.
  // EcritConclusionBilanMeuble differs, since it quotes any rate other than 0.
  if (revalorisation > 0)
    s.EcritTexte("En tenant compte d'une revalorisation annuelle de " + EurosEtude(revalorisation) +
                     " %, le bien possédé est évalué au terme de l'étude à " + EurosEtude(valeur) + " euros.",
                 0, "", 0);
  else
    s.EcritTexte("Au terme de l'étude vous possédez un bien évalué à " + EurosEtude(valeur) + " euros.", 0, "", 0);
  r.NouvelleLigne();
}

// The balance is printed as received and not worked out from the other three amounts, so the
// caller has to keep the four consistent. The table has three columns, for label, colon and
// amount, and the rows share the same widths.
void EcritCessionEtude(Tsimpression& s, double valeur, double impot, double restant, double solde) {
  s.AppliqueStyle("TEXTE4");
  s.EcritTexte("Hypothèse 2 - Cession du bien au terme de l'étude.", 0, "", 0);
  s.AppliqueStyle("TEXTE2");
  const std::string w = "60,5,30/g,c,d";
  s.NouveauTableau();
  s.FixePlacement(1);
  AjouteRangee(s, "TB/" + w, {" "});
  AjouteRangee(s, "LB/" + w, {"Valeur de cession", ":", EurosEtude(valeur) + " euros."});
  AjouteRangee(s, "LB/" + w, {"Impôt (+PS) sur plus value de cession", ":", EurosEtude(impot) + " euros."});
  AjouteRangee(s, "LB/" + w, {"Capitaux restants dus sur emprunts", ":", EurosEtude(restant) + " euros."});
  AjouteRangee(s, "(L)(B)(RN9)(1B)/" + w, {""});
  AjouteRangee(s, "LB/" + w, {"Solde de cession", ":", EurosEtude(solde) + " euros."});
  AjouteRangee(s, "FB/" + w, {" "});
}

void EcritConclusionBilanMeuble(Timp_rtf_document& r, Tsimpression& s, double gain, double valeur,
                                double revalorisation, double rendement) {
  std::string suite;
  // A result of exactly 0 is worded as a gain. A loss is printed without its sign: -5000 becomes a
  // cost of 5000. The opening words kept in suite carry the contrast over to the next sentence,
  // which therefore continues in lower case.
  if (gain >= 0) {
    s.EcritTexte("Le gain de l'opération sur la période s'élève à " + FormateMontant(gain, true) + ".", 0,
                 "", 0);
    suite = "De plus, ";
  } else {
    s.EcritTexte("Le coût de l'opération sur la période s'élève à " + FormateMontant(-gain, true) + ".", 0,
                 "", 0);
    suite = "Cependant, ";
  }
  r.NouvelleLigne();
  // Here the rate keeps two decimals, written with a comma, so 1.5 is not rounded to a whole
  // number.
  if (revalorisation != 0)
    suite += "en tenant compte d'une revalorisation annuelle de " + VirguleDecimale(FormateReel(0, 2, revalorisation)) +
             " %, le bien possédé " + "est évalué au terme de l'étude à " + FormateMontant(valeur, true) +
             ".";
  else
    suite += "au terme de l'étude vous possédez un bien évalué à " + FormateMontant(valeur, true) + ".";
  s.EcritTexte(suite, 0, "", 0);
  r.NouvelleLigne();
  // Both bounds are excluded: a return of 0 or less, or of 100 or more, is left out, and so is a
  // NaN, which fails both comparisons.
  if (rendement > 0 && rendement < 100)
    s.EcritTexte("Le taux de rendement interne est de : " +
                     FormatePourcentageTexte(FormateReel(0, 2, rendement), true, 2) + ".",
                 0, "", 0);
}

// Prints what the investor put in, line by line, then the total. tresorerie carries its sign: a
// negative figure is money tied up, shown as positive and added to the total. With contributions
// of 10000, payments of 2000, tresorerie at -3000 and 5000 still owed, the total is 20000.
void ImprimeBilanApportsEtude(Tsimpression& s, const ApportsEtude& a, double tresorerie,
                              const std::string& devise) {
  // Each amount is rounded before the addition, so four amounts of 0.4 count as 0 and no table is
  // drawn. tresorerie takes no part in this test.
  if (std::nearbyint(a.apports) + std::nearbyint(a.versements) + std::nearbyint(a.restant) +
          std::nearbyint(a.ifi) ==
      0)
    return;
  const std::string w = "20,60,5,20/g,g,c,d";
  const auto montant = [&](double x) { return " " + FormateMontant(x) + " " + devise; };
  s.NouveauTableau();
  s.FixePlacement(1);
  AjouteRangee(s, "TB/" + w, {" "});
  const auto ligne = [&](const char* libelle, double x) {
    // An amount that rounds to 0 loses its row but still counts in the total below, which uses the
    // unrounded values.
    if (std::nearbyint(x) != 0) AjouteRangee(s, "LB/" + w, {"", libelle, ":", montant(x)});
  };
  ligne("Apports financiers", a.apports);
  ligne("Total économie d'IFI", a.ifi);
  ligne("Versements libres sur CAV", a.versements);
  ligne("Trésorerie immobilisée", -tresorerie);
  ligne("Capitaux restants dus sur emprunts", a.restant);
  AjouteRangee(s, "LB/" + w, {"", "", "", "___________________"});
  // The IFI saving is shown, not invested.
  const double investi = a.apports + a.versements - tresorerie + a.restant;
  // A negative total changes the label instead of showing a minus: contributions of 1000 against
  // tresorerie of 4000 give -3000, printed as 3000 under "Gains perçus".
  AjouteRangee(s, "LB/" + w,
               {"", investi >= 0 ? "Montant total investi" : "Gains perçus", ":", montant(std::fabs(investi))});
  AjouteRangee(s, "FB/" + w, {" "});
}

// Cell 0 of each row is the label and cell 1 the amount. total is an output only: whatever it held
// is overwritten, and an empty family gives an empty list and 0.
std::vector<LigneBilanEtude> RapportImmobilier::LitPostesBilan(const std::string& code,
                                                               double& total) const {
  std::vector<LigneBilanEtude> r;
  total = 0;
  for (const ChampsOptions& c : LitFamille(code)) {
    r.push_back({c[0], static_cast<double>(ConvertitEnReel(SupprimeBlancs(c[1], 3)))});
    total += r.back().montant;
  }
  return r;
}

// The widths 70, 20 and 70 set receipts, gap and expenses side by side. The finer columns in
// colonnes should divide the same 160, or the two heading levels will not line up. The bands are
// opened here, so the item rows can follow at once.
void RapportImmobilier::OuvreTableauBilan(Tsimpression& s, const std::string& colonnes,
                                          const std::vector<std::string>& intitules) {
  s.FixePlacement(3);
  AjouteRangee(s, "THG/70,20,70/c,c,c", {" "});
  AjouteRangee(s, "THG/70,20,70/c,c,c", {"Recettes", " ", "Dépenses"});
  AjouteRangee(s, "TMG/" + colonnes, intitules);
  OuvreBandes(s);
}

// Pairs the two lists by position and runs to the end of the longer one: 3 receipts and 5 expenses
// give 5 rows, the last two with an empty left side. Each row has six cells, two per side and two
// blanks between, so largeurs must describe six columns.
void RapportImmobilier::AjoutePostesBilan(Tsimpression& s, const std::vector<LigneBilanEtude>& recettes,
                                          const std::vector<LigneBilanEtude>& depenses,
                                          const std::string& largeurs, const char* attributs,
                                          const char* attributsImpairs) {
  const auto cote = [](const std::vector<LigneBilanEtude>& l, size_t i, std::vector<std::string>& c) {
    c.push_back(i < l.size() ? l[i].libelle : "");
    c.push_back(i < l.size() ? FormateMontant(l[i].montant) : "");
  };
  for (size_t i = 0; i < std::max(recettes.size(), depenses.size()); ++i) {
    std::vector<std::string> c;
    cote(recettes, i, c);
    c.insert(c.end(), {" ", " "});
    cote(depenses, i, c);
    // Odd indexes are the second, fourth and later even-placed rows. A null attributsImpairs means
    // one look for all rows. The prefix is joined to largeurs as it stands, so one of the two must
    // bring the slash.
    const char* a = i % 2 == 1 && attributsImpairs ? attributsImpairs : attributs;
    AjouteRangee(s, a + largeurs, c);
  }
}

}  // namespace velmora
