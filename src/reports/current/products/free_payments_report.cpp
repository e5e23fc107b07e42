/*
 * Prints the chapter on free payments and withdrawals of a life insurance study, for either
 * layout. The class method passes its own report to a free function, which reads the rows stored
 * under the study's key. Settings come first, then a yearly table whose payments and withdrawals
 * are added up as the rows are written, and last the results sentences. Those results come from a
 * stored parameter row and are not computed from the table.
 */
#include "reports/current/products/free_payments_report.h"

#include <vector>

#include "document/style/style_printing.h"
#include "foundation/print_jobs/rows/products_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/decimal_comma.h"
#include "foundation/text/wording.h"
#include "reports/common/older_frame.h"
#include "reports/current/products/product_report_tables.h"
#include "wizard/report_class_list.h"

namespace velmora {

namespace {

// Nine widths adding up to 170, the figure given to the amounts note under the table. The
// alignment lists need nine entries too.
const char kLargeursVersLib[] = "15,15,20,20,20,20,20,20,20";
const char kCentreVersLib[] = "c,c,c,c,c,c,c,c,c";

double NombreVersLib(const std::string& cellule) {
  return static_cast<double>(ConvertitEnReel(SupprimeBlancs(cellule, 3)));
}

}  // namespace

Timp_VerRetLib_V2::Timp_VerRetLib_V2(const std::string& codeDocument,
                                     const std::string& cleDossier, const std::string& codeClient,
                                     std::vector<std::string>* signets, RichTextBlock* rich,
                                     Trtf_parseur* rtf, ReportCanvas* canevas)
    : RapportProduit(*DescriptionRapportProduitDeClasse(classe::Timp_VerRetLib_V2), codeDocument,
                     cleDossier, codeClient, signets, rich, rtf, canevas) {}

void Timp_VerRetLib_V2::ImprimeVersementsRetraits() { ImprimeVersementsRetraitsLibres(*this, false); }

// With ancienne set, the table's band setting differs and the note takes its older form; the
// figures and sentences are the same in both layouts.
void ImprimeVersementsRetraitsLibres(LayoutReport& r, bool ancienne) {
  const std::string& cle = r.CleInterfa;
  Tsimpression s(&r);
  OuvreChapitreAssuranceVie(r, s, "Versements et retraits libres",
                            "Versements et retraits libres;" + r.CodeDocument + ";2");
  // Fetches a parameter row by number: 1 is the designation, 2 the duration, 7 the results and 20
  // the contract wording. The tax option is looked up separately from the key.
  auto p = [&](int n) { return LitLigneProduit(cle, kLigneParametresVersLib, n); };

  s.FixePlacement(1);
  AjouteRangee(s, "TB/50,5,80/g,c,g", {" "});
  std::vector<LigneParametre> lignes;
  const std::string designation = SupprimeBlancs(p(1).cellules[1], 3);
  if (!designation.empty()) lignes.push_back({"Désignation de l'étude", ":", designation});
  lignes.push_back({"Durée de la simulation", ": ", ValeurDuree(p(2))});
  lignes.push_back(
      {"Type de fiscalité", ": ", LibelleOptionFiscale(OptionFiscaleEtude(cle))});
  EcritLignesParametres(s, "LB/50,5,80/g,c,g", lignes);
  s.AppliqueStyle("TEXTE2");
  LignesVides(r, 3);
  s.EcritTexte(std::string(kPhraseBases) + FinPhraseContrat(p(20)), 0, "", 0);
  LignesVides(r, 2);
  AjouteRangee(s, "FB/50,5,80/g,c,g", {" "});
  s.AppliqueStyle("TEXTE2");
  LignesVides(r, 2);

  s.NouveauTableau();
  s.FixePlacement(3);
  SqueletteTable q;
  q.largeurs = kLargeursVersLib;
  // One style for each of the four heading rows in q.entetes; keep the two lists the same length.
  q.stylesEntete = {"THG", "THG", "TMG", "TMG"};
  q.alignEntete = kCentreVersLib;
  q.entetes = {{" "},
               {"Années", "Age", "Versements", "Frais", "Rendement", "Rendement", "Retraits",
                "Retraits", "Epargne"},
               {" ", " ", " ", "%", "annuel", "annuel net", "bruts", "nets", "en compte"},
               {" ", " ", " ", " ", "%", "%", " ", " ", " "}};
  q.modeleTBG = CellulesModele(8, " ");
  q.modeleTBGC = CellulesModele(7);
  q.modeleTBAN6 = CellulesModele(8, " ");
  q.alignDonnees = "c,d,d,d,d,d,d,d,d";
  q.alignFin = kCentreVersLib;
  q.cellulesFin = {" "};
  q.bandesTalmoSeules = ancienne;
  // q has to be complete by this point, because the same description serves the opening, each row
  // and the closing of the table.
  OuvreTableAnnuelle(s, q);
  double versements = 0, retraitsBruts = 0, retraitsNets = 0;
  const std::vector<LigneProduit> annees = LignesProduit(cle, kLigneEvolutionVersLib);
  // Unlike the annuity study's tables, this one has no limit on years or age: each stored row is
  // printed and counted in the totals.
  for (size_t i = 0; i < annees.size(); ++i) {
    const CellulesProduit& c = annees[i].cellules;
    versements += NombreVersLib(c[1]);
    retraitsBruts += NombreVersLib(c[5]);
    retraitsNets += NombreVersLib(c[6]);
    auto pct = [&](int n) { return FormatePourcentageTexte(SupprimeBlancs(c[n], 3), false, 2); };
    auto montant = [&](int n) { return FormateMontantTexte(SupprimeBlancs(c[n], 3)); };
    // The age is the last stored cell, 8, but the second column; the other cells keep their stored
    // order.
    LigneTableAnnuelle(s, q, i,
                       {SupprimeBlancs(c[0], 3), SupprimeBlancs(c[8], 3), montant(1), pct(2),
                        pct(3), pct(4), montant(5), montant(6), montant(7)});
  }
  // Totals fall under payments, gross withdrawals and net withdrawals. The savings column is a
  // yearly balance, so adding it up would mean nothing.
  FermeTableAnnuelle(s, q,
                     {" ", " ", FormateMontant(versements), " ", " ", " ",
                      FormateMontant(retraitsBruts), FormateMontant(retraitsNets), " "});
  if (ancienne) {
    EcritNoteMontantsAncienne(r, s, 170);
    r.NouvelleLigne();
  } else {
    EcritNoteMontants(s, 170);
  }

  // The results are tested on their values: a missing row prints none of
  // them rather than an empty amount and rates of 0.
  const LigneProduit resultat = p(7);
  const double net = NombreVersLib(resultat.cellules[1]);
  // Both rates are already in percent: a stored 3.5 is printed as 3.5 followed by the sign, with
  // no multiplication by 100.
  const double taux = NombreVersLib(resultat.cellules[2]);
  const double tauxNet = NombreVersLib(resultat.cellules[3]);
  const std::string phraseNet =
      "En cas de retrait total au terme de l'étude, le montant net d'impôt serait de : " +
      FormateMontant(net) + " ";
  // Cell 4 chooses the wording. The value "2" keeps just the net amount, with the other form of
  // the currency label; anything else, a blank included, gives the full set of sentences.
  if (SupprimeBlancs(resultat.cellules[4], 3) != "2") {
    s.AppliqueStyle("TEXTE2");
    LignesVides(r, 2);
    // Each sentence has its own zero test, while the line feeds between them run regardless, so a
    // missing figure leaves a gap and does not move the next sentence up.
    if (taux != 0)
      s.EcritTexte("Le taux de rentabilité interne est de " + VirguleDecimale(FormateReel(0, 2, taux)) + " %.", 0,
                   "", 0);
    r.NouvelleLigne();
    if (net != 0) s.EcritTexte(phraseNet + DonneLibelleDevise(true) + ".", 0, "", 0);
    r.NouvelleLigne();
    if (tauxNet != 0)
      s.EcritTexte(
          "Le taux de rentabilité interne serait alors de " + VirguleDecimale(FormateReel(0, 2, tauxNet)) + " %.",
          0, "", 0);
    r.NouvelleLigne();
  } else {
    s.AppliqueStyle("TEXTE2");
    if (net != 0) s.EcritTexte(phraseNet + DonneLibelleDevise(false) + ".", 0, "", 0);
    r.NouvelleLigne();
  }
  r.FermeChapitre();
}

}  // namespace velmora
