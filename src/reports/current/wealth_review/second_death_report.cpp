#include "reports/current/wealth_review/second_death_report.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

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
#include "reports/common/review_variants.h"
#include "reports/current/wealth_review/review_tables.h"
#include "reports/current/wealth_review/succession_tables.h"

namespace velmora {

namespace {

const char kTitreSecondDeces[] = "SUCCESSION - décès en second;";

void LitClientSecondDeces(const std::string& code) { LitEnregistrementExact("CLIENT", "CODCLI", code); }

std::string EntierSecondDeces(double n) { return FormateReel(1, 0, n); }

DescriptionDonations DonationsSecondDeces(const VarianteSecondDeces& v) {
  // The older layout indents its heading words further outside Talmo.
  const bool large = v.enteteDonationsLargeHorsTalmo && !EstEditionTalmo();
  const std::string m = large ? "    " : "  ";
  const std::string cf = large ? "     " : "   ";
  DescriptionDonations d;
  d.largeurTitre = "178";
  d.titreDouble = false;
  d.largeursEntete = "60,34,34,34,16";
  d.largeursEntete2 = false;
  d.largeurs = "60,17,17,17,17,17,17,16";
  d.entete1 = {"Type de donation/legs", m + "Usufruit", m + "Nue", m + "Pleine", m + "Droits"};
  d.entete2 = {"", "", m + "propriété", m + "propriété", m + "payés"};
  d.assiette = {"", m + "Assiette", m + "Assiette", m + "Assiette", m + "Assiette", m + "Assiette", m + "Assiette", ""};
  d.civileFiscale = {"", cf + "civile", cf + "fiscale", cf + "civile", cf + "fiscale", cf + "civile", cf + "fiscale", ""};
  d.ouverture = [](PageSuccession& p) { LignesSuccession(p.document, 5); };
  return d;
}

// The bases of the first ten heirs, those with a positive base only.
void GrapheRepartitionSecondDeces(PageSuccession& p, const std::vector<HeritierRepartition>& heritiers) {
  ScriptGraphe g = DebutCamembert("100+80+5", 3, "100+4", 2);
  const size_t n = std::min<size_t>(heritiers.size(), 10);
  for (size_t i = 0; i < n; ++i) {
    if (std::round(heritiers[i].assiette) <= 0) continue;
    g.Valeur(1, EntierSecondDeces(heritiers[i].assiette))
        .Couleur(1, p.s.CouleurGraphe(static_cast<int>(i) + 1))
        .Etiquette(heritiers[i].nom);
  }
  PlaceGraphe(p.document, g.Termine(), 100, 80, 3, 15);
  p.s.AppliqueStyle("TEXTE2");
  p.document.NouvelleLigne();
}

DescriptionRepartition RepartitionSecondDeces() {
  DescriptionRepartition d;
  d.apresContrats = {120, 2, 1, true};
  d.apresAssiette = {140, 0, 1, true};
  d.apresHeritiers = {190, 2, 1, true};
  d.contratsEnteteTitre = true;
  EnteteRepartitionLarge(d);
  d.lignesApresTableau = 2;
  d.graphe = GrapheRepartitionSecondDeces;
  return d;
}

}  // namespace

std::string ChapitresSecondDeces::CodeAutrePersonne() const {
  return CopyFrom(CodeClient, 1, 8) + (CopyFrom(CodeClient, 9, 1) == "1" ? "2" : "1");
}

PageSuccession ChapitresSecondDeces::Page(Tsimpression& s) const {
  return PageSuccession{r_, s, r_.CleInterfa, CopyFrom(CodeClient, 9, 1), v_.bandesTalmoSeulement,
                        v_.textesAnciens};
}

void ChapitresSecondDeces::OuvreChapitreSecond(Tsimpression& s, const std::string& section, const std::string& signet,
                                        int numero, int lignes) {
  OuvertureChapitre o{kTitreSecondDeces + section + ";DIVUVA", signet, numero, 240};
  o.placeSignet = PlaceSignet::AvantTitre;
  o.style = "TEXTE2";
  o.lignesVides = lignes;
  r_.OuvreChapitre(s, o);
}

void ChapitresSecondDeces::ImprimeChapitres(const std::string& flags) {
  CodeClient.clear();
  if (PersonneSuccession(r_.CleInterfa, CodeClient)) {
    LitClientSecondDeces(CodeClient);
    DecesEnSecond = AttributionSurvivant;
  }
  // The first-death study already tells this death.
  if (DecesEnSecond) return;
  const LayoutReport::Drapeaux ligne = r_.LitDrapeaux("");
  r_.CodeDossier = CopyFrom(ligne[1], 1, 9);
  if (CodeClient.empty()) CodeClient = r_.CodeDossier;
  const LayoutReport::Drapeaux drapeaux = r_.LitDrapeaux(flags);

  r_.ExecuteChapitres(
      drapeaux,
      [&] {
        if (UnDrapeauOui(drapeaux, 2, 7)) ImprimeIntercalaire(drapeaux);
      },
      {
          {3, "", [this] { ImprimeInformationsGenerales(); }},
          {4, "", [this] { ImprimeActifNetSuccessoral(); }},
          {5, "", [this] { ImprimeReserveQuotite(); }},
          {6, "", [this] { ImprimeRepartitionSuccession(); }},
          {7, "", [this] { ImprimeRecapitulatifDroits(); }},
      });
}

void ChapitresSecondDeces::ImprimeIntercalaire(const LayoutReport::Drapeaux& drapeaux) {
  NomsPersonneSuccession(CodeClient, NomClient, PrenomClient);
  r_.AjouteSignet("IMP_Dossier successoral décès en second de " + SupprimeBlancs(PrenomClient, 3) + " " +
               SupprimeBlancs(NomClient, 3) + ";" + r_.CodeDocument + ";0");
  if (drapeaux[2] != "O") return;
  r_.AjouteSignet("Entête de chapitre ;" + r_.CodeDocument + ";1");
  Tsimpression s(&r_);
  r_.NouvellePageChapitre(s);
  s.EcritEntetePied("1,2");
  std::string texte = "DIVUVA;Dossier successoral (décès en second);" + PrenomClient + " " + NomClient + ";";
  static const char* const kSections[] = {"Informations générales;", "L'actif net successoral;",
                                          "Réserve - quotité disponible;", "Répartition de la succession;",
                                          "Récapitulatif des droits de succession;"};
  for (size_t k = 0; k < std::size(kSections); ++k)
    if (drapeaux[3 + k] == "O") texte += kSections[k];
  ImprimeElementTrace(s, "INTERCALAIRE", texte);
  MentionFinChapitre(&r_, 275);
  r_.NouvellePageRequise = true;
}

// ---- General information ----------------------------------------------------

void ChapitresSecondDeces::ImprimeInformationsGenerales() {
  Tsimpression s(&r_);
  OuvreChapitreSecond(s, "Informations générales", "Informations générales", 2, 3);
  PageSuccession p = Page(s);

  LitClientSecondDeces(CodeClient);
  std::string hypothese =
      "Pour cette simulation, l'hypothèse retenue est la suivante : Décès de " + NomCompletClientSucc();
  LitClientSecondDeces(CodeAutrePersonne());
  hypothese += " après le décès de " + NomCompletClientSucc() + ".";
  LitClientSecondDeces(CodeClient);
  s.ComposeStyle("TEXTE2", "S::ITALIC");
  ParagrapheSuccession(s, hypothese);
  LignesSuccession(r_, 2);

  TitreSuccession(p, "Situation familiale");
  LitClientSecondDeces(CodeClient);
  // Widowed whatever the record says; the record itself is left as it is.
  std::string phrase = NomCompletClientSucc() + ", vous êtes " +
                       DonneSituationFamiliale("V", TexteItemHF("CLIENT", items::client::Civilite.numero)) + ".";
  const int enfants = ValeurLigneSuccession(r_.CleInterfa, kLigneSuccEnfants);
  if (enfants == 1) phrase += " Vous avez un enfant.";
  if (enfants >= 2) phrase += " Vous avez " + EntierSecondDeces(enfants) + " enfants.";
  ParagrapheSuccession(s, phrase);
  LignesSuccession(r_, 4);

  ImprimeSuccessibles(p, "75,45,45");
  ImprimeDonationsAnterieures(s);
}

void ChapitresSecondDeces::ImprimeDonationsAnterieures(Tsimpression& s) {
  PageSuccession p = Page(s);
  ImprimeTableDonations(p, DonationsSecondDeces(v_));
  r_.FermeChapitre();
}

// ---- Net estate, reserve, distribution -------------------------------------------

void ChapitresSecondDeces::ImprimeActifNetSuccessoral() {
  Tsimpression s(&r_);
  OuvreChapitreSecond(s, "L'actif net successoral", "Actif net successoral", 3, 0);
  PageSuccession p = Page(s);
  DescriptionActifNet d;
  d.sautRemarques = {230, 3, 1, true};
  d.lignesAvantBareme = 6;
  d.sautBareme = {200, 3, 0, true};
  ImprimeActifNet(p, d);
  r_.FermeChapitre();
}

void ChapitresSecondDeces::ImprimeReserveQuotite() {
  Tsimpression s(&r_);
  OuvreChapitreSecond(s, "Réserve - quotité disponible", "Réserve - quotité disponible", 4, 0);
  PageSuccession p = Page(s);
  DescriptionReserve d;
  std::copy(std::begin(v_.stylesExplications), std::end(v_.stylesExplications), d.stylesExplications);
  d.libelleDonations = "Donations antérieures";
  d.libelleSomme = "Actif net + donations antérieures";
  ImprimeReserve(p, d);
  r_.FermeChapitre();
}

void ChapitresSecondDeces::ImprimeRepartitionSuccession() {
  Tsimpression s(&r_);
  OuvreChapitreSecond(s, "Répartition de la succession", "Répartition de la succession", 5, 0);
  PageSuccession p = Page(s);
  ImprimeRepartitionSuccessorale(p, RepartitionSecondDeces());
  r_.FermeChapitre();
}

// ---- Duties of both deaths ----------------------------------------------------

std::vector<HeritierRecapitulatif> HeritiersRecapitulatif(const std::string& cle, const std::string& code) {
  std::vector<HeritierRecapitulatif> heritiers;
  for (const LigneTravail& l : LignesTravail(cle, code)) {
    if (l.numero1 < 1) {
      SignaleAnomalieRapport("Récapitulatif des droits : successible " + std::to_string(l.numero1) +
                             " ignoré");
      continue;
    }
    const size_t n = static_cast<size_t>(l.numero1);
    if (n > heritiers.size()) heritiers.resize(n);
    const CellulesLigne c = DecoupeCellules(l.texte);
    heritiers[n - 1] = {true, c[1], MontantCellule(c[2]), MontantCellule(c[3])};
  }
  return heritiers;
}

void ChapitresSecondDeces::ImprimeDeces(Tsimpression& s, const std::string& code, bool premier) {
  std::string nom, prenom;
  NomsPersonneSuccession(code, nom, prenom);
  s.AppliqueStyle("TITRE GRAPHE");
  ParagrapheSuccession(s, "Droits lors du décès");
  r_.NouvelleLigne();
  ParagrapheSuccession(s, premier ? "en premier de" : "en second de");
  r_.NouvelleLigne();
  ParagrapheSuccession(s, prenom + " " + nom);
  r_.NouvelleLigne();
  s.AppliqueStyle("TEXTE2");
  LignesSuccession(r_, 2);
}

void ChapitresSecondDeces::ImprimeTableDeces(Tsimpression& s, const std::vector<HeritierRecapitulatif>& heritiers) {
  double assiette = 0, droits = 0;
  for (const HeritierRecapitulatif& h : heritiers) {
    assiette += h.assiette;
    droits += h.droits;
  }
  const char kColonnes[] = "/70,30,30/c,c,c";
  const auto style = [&](const char* nom) { return std::string(nom) + kColonnes; };
  s.FixePlacement(3);
  s.NouveauTableau();
  AjouteRangee(s, style("THG2"), {});
  AjouteRangee(s, style("TMG9"), {"Successibles", "Assiette", "Droits"});
  AjouteRangee(s, style("TMG9"), {"", "fiscale", "de"});
  AjouteRangee(s, style("TMG9"), {"", "", "succession"});
  AjouteRangee(s, "TBG", {" ", " "});
  if (BandeDessinee(v_.bandesTalmoSeulement)) AjouteRangee(s, "TBGC", std::vector<std::string>(8, " "));
  AjouteRangee(s, "TBAN6", {" ", " "});
  if (heritiers.empty()) AjouteRangee(s, style("L1"), {"Pas de successible", "", ""});
  for (size_t i = 0; i < heritiers.size(); ++i) {
    const HeritierRecapitulatif& h = heritiers[i];
    AjouteRangee(s, style(i % 2 == 0 ? "L1" : "L2"),
                 {h.nom, FormateMontantRapport(h.assiette), FormateMontantRapport(h.droits)});
  }
  for (const char* nom : StylesDessines(v_.bandesTalmoSeulement, {"EFH", "EFHC", "FHG"}))
    AjouteRangee(s, style(nom), {});
  AjouteRangee(s, style("FMG"), {"Total", FormateMontantRapport(assiette), FormateMontantRapport(droits)});
  AjouteRangee(s, style("FBG"), {" "});
  ImprimeElementTrace(s, "MONTANT", "130");
  s.AppliqueStyle("TEXTE2");
}

void ChapitresSecondDeces::ImprimeRecapitulatifDroits() {
  Tsimpression s(&r_);
  OuvertureChapitre o{std::string(kTitreSecondDeces) + "Récapitulatif des droits de succession ;DIVUVA",
                      "Récapitulatif des droits de succession", 6, 240};
  o.placeSignet = PlaceSignet::AvantTitre;
  o.style = "ANNULE";
  o.lignesVides = 0;
  r_.OuvreChapitre(s, o);
  s.AppliqueStyle("TEXTE2");
  LignesSuccession(r_, 3);

  ImprimeDeces(s, CodeAutrePersonne(), true);
  ImprimeTableDeces(s, HeritiersRecapitulatif(r_.CleInterfa, kLigneSuccRecapPremier));
  LignesSuccession(r_, 6);
  ImprimeDroitsSecondDeces(s);
  r_.FermeChapitre();
}

void ChapitresSecondDeces::ImprimeDroitsSecondDeces(Tsimpression& s) {
  // The table stays whole: 10 mm a heir and the heading.
  const std::vector<HeritierRecapitulatif> heritiers = HeritiersRecapitulatif(r_.CleInterfa, kLigneSuccRecapSecond);
  if (r_.PositionY() + 10.0 * static_cast<double>(heritiers.size()) + 4 > 240) {
    PageSuccession p = Page(s);
    SautSuccessionSiBesoin(p, SautSuccession{0, 3, 0, true});
  }
  const std::string second = CopyFrom(CodeClient, 1, 8) + (CopyFrom(CodeClient, 9, 1) == "1" ? "1" : "2");
  ImprimeDeces(s, second, false);
  ImprimeTableDeces(s, heritiers);
  r_.NouvelleLigne();
}

}  // namespace velmora
