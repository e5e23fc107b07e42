/*
 * Prints the instalment schedule of donation duties under a short table of the donation's figures.
 * ImprimeEtude takes the frame's first steps, prints the divider, then draws the chapter unless
 * flag 3 is "N". The chapter is a free function on a LayoutReport, so the disposition passed in,
 * not the class, decides which parameter row is read and whether the band rows are drawn. The
 * figures come from the job's rows and are only formatted here; rows and styles appear on the page
 * in the order of the calls.
 */
#include "reports/current/business/deferred_payment_report.h"

#include <cmath>

#include "document/style/editions.h"
#include "foundation/print_jobs/rows/job_rows.h"
#include "foundation/print_jobs/rows/products_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/decimal_comma.h"
#include "foundation/text/wording.h"
#include "wizard/report_class_list.h"

namespace velmora {

namespace {

const char kParametres[] = "65,5,60/g,c,g";
const char kEcheancier[] = "20,20,20,20,20,20/c,c,c,c,c,c";
// Same widths as the headings, so that the columns line up; only the alignment of the five amount
// columns differs. The six columns of 20 make the 120 mm that the currency note's position counts
// on.
const char kEcheancierDonnees[] = "20,20,20,20,20,20/c,d,d,d,d,d";

// The option row carries the donation's figures in its fields 2 to 6 (the
// wizard's flags never replace them).
struct ParametresDonation {
  // Declared in the order of fields 2 to 6, which the braced return of LitParametres relies on.
  std::string droits, date, montant, part, taux;
};

ParametresDonation LitParametres(const LecteurAffaires& lignes, DispositionPaiementDiffere d) {
  LigneAffaires l;
  if (d == DispositionPaiementDiffere::Ancienne) l = lignes.Ligne(kLigneDonationPaiementDiffere);
  // `l` starts as not found, so this test serves both the current layout, which reads no donation
  // row, and an older job that has none. A donation row that is found is used whole, with no field
  // filled in from the option row.
  if (!l.trouvee) l = lignes.Ligne(kLigneOptions);
  const auto champ = [&](int i) { return SupprimeBlancs(l.cellules[static_cast<size_t>(i)], 3); };
  return {champ(2), champ(3), champ(4), champ(5), champ(6)};
}

bool MontantNonNul(const std::string& texte) {
  return !texte.empty() && std::round(ConvertitEnReel(texte)) != 0;
}

}  // namespace

Timp_PayDiffere_V2::Timp_PayDiffere_V2(const std::string& codeDocument,
                                       const std::string& cleDossier,
                                       const std::string& codeClient,
                                       std::vector<std::string>* signets, RichTextBlock* rich,
                                       Trtf_parseur* rtf, ReportCanvas* canevas)
    : RapportAffaires(*DescriptionRapportAffairesDeClasse(classe::Timp_PayDiffere_V2), codeDocument,
                      cleDossier, codeClient, signets, rich, rtf, canevas) {}

void Timp_PayDiffere_V2::ImprimeEtude(const std::string& flags) {
  // Must come first: it registers the fonts and gives the flags that the divider and the next test
  // need.
  const Drapeaux drapeaux = DebutEtude(flags);
  ImprimeIntercalaire(drapeaux, NomDossierOuvert());
  // Only an explicit "N" drops the chapter; an empty flag prints it.
  if (drapeaux[3] == "N") return;
  NouvellePageSection();
  ImprimeEcheancier();
}

void Timp_PayDiffere_V2::ImprimeEcheancier() {
  ImprimeEcheancierPaiementDiffere(*this, DispositionPaiementDiffere::Actuelle);
}

void ImprimeEcheancierPaiementDiffere(LayoutReport& r, DispositionPaiementDiffere d) {
  const bool bandes = d == DispositionPaiementDiffere::Actuelle || EstEditionTalmo();
  const LecteurAffaires lignes(r.CleInterfa);
  Tsimpression s(&r);
  OuvertureChapitre o;
  o.titre = "PAIEMENT DIFFERE ET FRACTIONNE ; Echéancier;DIVUVA";
  o.signet = "Echéancier";
  o.limiteBas = 230;
  o.style = "TEXTE2";
  o.placeSignet = PlaceSignet::ApresLimite;
  r.OuvreChapitre(s, o);

  const ParametresDonation p = LitParametres(lignes, d);
  s.FixePlacement(1);
  AjouteRangee(s, std::string("TB/") + kParametres, {});
  const std::string ligne = std::string("LB/") + kParametres;
  // A zero amount or an empty text leaves its row out, so the table can shrink to its opening and
  // closing rows.
  if (MontantNonNul(p.montant))
    AjouteRangee(s, ligne, {"Montant de la donation", ":", " " + FormateMontantTexte(p.montant, true)});
  if (MontantNonNul(p.droits))
    AjouteRangee(s, ligne, {"Droits de donation", ":", " " + FormateMontantTexte(p.droits, true)});
  if (!p.date.empty()) AjouteRangee(s, ligne, {"Date de donation", ":", " " + p.date});
  if (!p.taux.empty())
    AjouteRangee(s, ligne,
                 {"Taux des crédits à taux fixe réduit des 2/3 ", ":", " " + VirguleDecimale(p.taux) + " %"});
  AjouteRangee(s, std::string("FB/") + kParametres, {});
  r.NouvelleLigne();
  s.AppliqueStyle("TEXTE2");
  r.NouvelleLigne();
  r.NouvelleLigne();

  s.NouveauTableau();
  s.FixePlacement(3);
  const std::string h = kEcheancier;
  AjouteRangee(s, "THG/" + h, {" "});
  AjouteRangee(s, "TMG/" + h, {"Date", "Capital", "Intérêt", "Intérêt", "A", "Total de"});
  AjouteRangee(s, "TMG/" + h, {" ", " ", "annuel", "semestriel", "rembourser", "l'échéance"});
  AjouteRangee(s, "TBG", {" "});
  if (bandes) AjouteRangee(s, "TBGC", {" ", " ", " ", " ", " ", " ", " "});
  AjouteRangee(s, "TBAN6", {" "});
  const std::string dd = kEcheancierDonnees;
  const std::vector<LigneAffaires> echeances = lignes.Groupe(kLigneEcheancierPaiementDiffere);
  for (size_t i = 0; i < echeances.size(); ++i) {
    const CellulesAffaires& c = echeances[i].cellules;
    const auto montant = [&](int k) { return FormateMontantTexte(SupprimeBlancs(c[static_cast<size_t>(k)], 3)); };
    // The stored order is not the printed one: cell 2, the amount to repay, goes fifth, after the
    // annual and half-yearly interest in cells 3 and 4.
    AjouteRangee(s, (i % 2 == 0 ? "L1/" : "L2/") + dd,
                 {SupprimeBlancs(c[0], 3), montant(1), montant(3), montant(4), montant(2), montant(5)});
  }
  // The "EFHC/" row is the closing counterpart of "TBGC" above and is left out under the same
  // condition.
  for (const char* style : {"EFH/", "EFHC/", "FHG/"})
    if (bandes || std::string(style) != "EFHC/") AjouteRangee(s, style + dd, {" "});
  std::string soit = " ";
  // The tolerance is half the last printed decimal: 99.99996 would round to 100.0000 and is shown
  // as the whole, while 99.9999 keeps its four decimals.
  if (!p.part.empty()) {
    // Four decimals tell a part of the shares apart; the whole has none.
    const int decimales = std::fabs(ConvertitEnReel(p.part) - 100) < 0.00005L ? 0 : 4;
    soit = "Soit " + FormatePourcentageTexte(p.part, true, decimales) + " des droits sociaux transmis.";
  }
  AjouteRangee(s, "FMG/120/c", {soit});
  AjouteRangee(s, "FBG/" + dd, {});

  // The currency note ends at the right edge of the centred 120 mm table.
  const int largeur = static_cast<int>(std::lround(r.LargeurPage - r.MargeGauche - r.MargeDroite));
  // With 180 mm between the margins, (180 - 120) / 2 leaves 30 on each side of the table and x is
  // 150. A change to the schedule's column widths must be carried over to both 120s.
  const float x = static_cast<float>(120 + (largeur - 120) / 2);
  s.AppliqueStyle("TEXTE3");
  r.NouvelleLigne();
  s.EcritTexte("(Montants exprimés en " + DonneLibelleDevise(true) + ")", x, "", 2);
  r.NouvelleLigne();
  s.AppliqueStyle("TEXTE1");
  r.FermeChapitre();
}

}  // namespace velmora
