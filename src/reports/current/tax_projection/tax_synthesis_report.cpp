/*
 * Prints a household's tax synthesis: the figures come from rows prepared for the print job, the
 * sentences from the CLIENT, SUCCRESE and DONATION records. The report class settles which dossier
 * is current, reads the dossier's chapter choice, draws the divider, then runs the chapter. The
 * section bodies sit in a separate class that draws on the report it is given and takes the
 * differences between layouts from a variant, so both layouts can share them. The choice must be
 * read before the divider or the chapter, since both depend on it. Each table follows one path:
 * heading rows, data rows in alternating styles, closing rows.
 */
#include "reports/current/tax_projection/tax_synthesis_report.h"

#include <cmath>
#include <vector>

#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/client.h"
#include "foundation/database/items/succrese.h"
#include "foundation/database/operations.h"
#include "foundation/print_jobs/rows/job_rows.h"
#include "foundation/print_jobs/rows/wealth_review_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/decimal_comma.h"
#include "foundation/text/positions.h"
#include "foundation/text/wording.h"
#include "document/base/print_constants.h"
#include "document/style/editions.h"
#include "reports/common/block_tables.h"
#include "reports/current/wealth_review/succession_tables.h"
#include "reports/current/wealth_review/tax_reports.h"

namespace velmora {

namespace {

const char kTitreSynthese[] = "SYNTHESE DE LA FISCALITE ";
// CLIPART: the tax synthesis's three section choices.
constexpr int kChoixSynthese = 74;
// SUCCRESE and DONATION items the spouse's sentence reads.
constexpr int kHeritierNom = 4;
constexpr int kHeritierPrenom = 5;
constexpr int kHeritierCivilite = 12;
constexpr int kDonBeneficiaire = 1;
constexpr int kDonCategorie = 3;
constexpr int kDonConvention = 18;
constexpr float kBasSynthese = 180;

const char kColonneTitre[] = "130/c";

// `rang` counts from 1: the choice "ONO" selects the income-tax and inheritance sections and
// leaves out the IFI.
bool ChoixOui(const std::string& choix, int rang) { return CharAt(choix, rang) == 'O'; }

// The producer pads its figures with blanks: each cell is trimmed.
CellulesBloc CellulesVirgule(const std::string& texte) {
  // The comma separates the cells, so a label or figure that contained one would shift the cells
  // after it.
  CellulesBloc c = DecoupeCellulesBloc(SupprimeBlancs(texte, 3), ",", kCellulesBloc);
  for (std::string& cellule : c) cellule = SupprimeBlancs(cellule, 3);
  return c;
}

std::string MontantSynthese(const std::string& cellule) { return FormateMontantTexte(cellule, true); }

// A section's table: its heading rows; `bandeau` adds the "TBG" row,
// `bandeauTalmo` the "TBGC" one.
void EnteteSynthese(Tsimpression& s, const std::string& titre, bool bandeau, bool bandeauTalmo) {
  s.NouveauTableau();
  s.Placement = 3;
  const std::string c = std::string("/") + kColonneTitre;
  AjouteRangee(s, "THG" + c, {" "});
  AjouteRangee(s, "TMG" + c, {titre});
  AjouteRangee(s, "TMG" + c, {" "});
  if (bandeau) AjouteRangee(s, "TBG", {" "});
  if (bandeauTalmo) AjouteRangee(s, "TBGC", std::vector<std::string>(8, " "));
  AjouteRangee(s, "TBAN6", {" "});
}

// The closing rows on the last columns set.
void FermeSynthese(Timp_rtf_document& d, Tsimpression& s, const std::string& colonnes,
                   const std::vector<std::string>& total, bool bandeTalmo) {
  // Without `bandeTalmo` the closing rows are EFH, FHG, FMG, FBG; with it, EFHC comes second. The
  // loop keeps that order in both cases.
  for (const char* style : {"EFH/", "EFHC/", "FHG/"})
    if (bandeTalmo || std::string(style) != "EFHC/") AjouteRangee(s, style + colonnes, {" "});
  AjouteRangee(s, "FMG/" + colonnes, total);
  AjouteRangee(s, "FBG/" + colonnes, {});
  s.AppliqueStyle("TEXTE2");
  for (int i = 0; i < 3; ++i) d.NouvelleLigne();
}

// Data rows alternate their look from the first one.
class RangeesAlternees {
 public:
  // The counter is tested before it is raised: ranks 0, 1, 2 give "L2", "L1", "L2". Each table
  // needs its own instance, or it would start on the parity the previous table left.
  std::string Style(const std::string& colonnes) { return ((rang_++ % 2) ? "L1/" : "L2/") + colonnes; }

 private:
  int rang_ = 0;
};

// Leaves "TEXTE2" in force, so what follows the title does not inherit the title's style.
void TitreSection(Timp_rtf_document& d, Tsimpression& s, const std::string& texte, int lignes) {
  s.AppliqueStyle("TITRE GRAPHE");
  s.EcritTexte(texte, 0, "", 0);
  for (int i = 0; i < lignes; ++i) d.NouvelleLigne();
  s.AppliqueStyle("TEXTE2");
}

}  // namespace

// The values follow the field order: bandesTalmoSeulement, sautAvantSection, separateurTheme,
// mentionFin. The two layouts differ on all four. The body keeps a reference to its variant, so a
// variant must outlive the report that uses it.
const VarianteSyntheseFiscale kSyntheseFiscaleActuelle = {false, true, false, false};
const VarianteSyntheseFiscale kSyntheseFiscaleAncienne = {true, false, true, true};

// TaxProjectionReport is the first base, so the report part is already built when the body
// receives a reference to it.
Timp_SynthFisc_V2::Timp_SynthFisc_V2(const std::string& code, const std::string& cleInterfa,
                                     const std::string& codeDossier,
                                     std::vector<std::string>* signets, RichTextBlock* texteRiche,
                                     Trtf_parseur* rtf, ReportCanvas* canevas)
    : TaxProjectionReport(code, cleInterfa, codeDossier, signets, texteRiche, rtf, canevas),
      CorpsSyntheseFiscale(*this, kSyntheseFiscaleActuelle) {}

void Timp_SynthFisc_V2::ImprimeChapitres(const std::string& flags) {
  Tsimpression s(this);
  s.ChargePolices();
  // The job names its household; without that row the open dossier's.
  std::string client;
  // Only the first row counts, and in it only the first cell, whose first nine characters name the
  // household.
  for (const LigneTravail& l : LignesTravail(CleInterfa, kLigneNumeroClient)) {
    client = SupprimeBlancs(CellulesVirgule(SupprimeEspaces(l.texte))[0], 3);
    break;
  }
  // Declared before the choice is read and kept until the method ends, because the choice, the
  // divider and the chapter's sentences all look records up by CodeDossierCourant.
  const GardeCodeDossier garde(CopyFrom(client, 1, 9));
  LitChoixChapitres();
  const Drapeaux drapeaux = LitDrapeaux(flags);
  ImprimeIntercalaire(drapeaux);
  if (ChapitreChoisi(drapeaux)) {
    if (NouvellePageRequise) NouvellePageChapitre(s);
    ImprimeSynthese();
  }
}

void Timp_SynthFisc_V2::ImprimeIntercalaire(const Drapeaux& drapeaux) {
  DescriptionIntercalaire d;
  d.titreRapport = "Synthèse de la fiscalité ";
  d.titreChapitre = kTitreSynthese;
  d.libelleSignet = "Entête de chapitre...";
  const std::vector<std::string> sections = SectionsIntercalaire(drapeaux);
  HLitRecherche("CLIENT", "CODCLI", CodeDossierCourant);
  ImprimeIntercalaireCadre(drapeaux, d, sections);
}

void CorpsSyntheseFiscale::LitChoixChapitres() {
  // CLIENT is searched first because HEnDehors below answers for the latest search, which must be
  // the one on CLIPART.
  HLitRecherche("CLIENT", "CODCLI", CodeDossierCourant);
  HLitRecherche("CLIPART", "CODCLI", CodeDossierCourant);
  ChoixChapitres = HEnDehors() ? std::string() : SupprimeEspaces(TexteItemHF("CLIPART", kChoixSynthese));
}

// Fields and sections are not matched with each other here: one field and one chosen section are
// enough, and ImprimeSynthese then follows the dossier's choice alone.
bool CorpsSyntheseFiscale::ChapitreChoisi(const LayoutReport::Drapeaux& drapeaux) const {
  return UnDrapeauOui(drapeaux, 3, 5) &&
         (ChoixOui(ChoixChapitres, 1) || ChoixOui(ChoixChapitres, 2) || ChoixOui(ChoixChapitres, 3));
}

std::vector<std::string> CorpsSyntheseFiscale::SectionsIntercalaire(
    const LayoutReport::Drapeaux& drapeaux) const {
  // Field 3 admits all three sections, field 4 the IFI and field 5 the duties. With the choice
  // "OOO" and "O" in field 4 alone, the divider lists just the IFI, provided it has rows.
  auto oui = [&](int champ) { return drapeaux[static_cast<size_t>(champ)] == "O"; };
  std::vector<std::string> sections;
  if (ChoixOui(ChoixChapitres, 1) && oui(3)) sections.push_back("Impôt sur le revenu");
  // A household the IFI does not reach has no IFI rows: nothing to say.
  if (ChoixOui(ChoixChapitres, 2) && (oui(3) || oui(4)) && AUnIFI())
    sections.push_back("Impôt sur la fortune immobilière (IFI)");
  if (ChoixOui(ChoixChapitres, 3) && (oui(3) || oui(5))) sections.push_back("Droits de succession");
  return sections;
}

bool CorpsSyntheseFiscale::Bandes() const { return !v_.bandesTalmoSeulement || EstEditionTalmo(); }

// Does nothing in the older layout, which breaks through SautApresLigne instead. For a given
// variant at most one of the two methods can break, so callers may test both in a row.
bool CorpsSyntheseFiscale::SautSection(Tsimpression& s) {
  if (v_.sautAvantSection) return r_.SautAvecTitreSiBesoin(s, kBasSynthese);
  return false;
}

bool CorpsSyntheseFiscale::SautApresLigne(Tsimpression& s) {
  // A position of exactly 180 stays on the page; the break comes only beyond it.
  if (v_.sautAvantSection || !EstEditionTalmo() || r_.PositionY() <= kBasSynthese) return false;
  s.SautPage(true, false, 15, 10);
  return true;
}

void CorpsSyntheseFiscale::ImprimeSynthese() {
  Tsimpression s(&r_);
  OuvertureChapitre o{std::string(kTitreSynthese) + ";Situation fiscale;DIVUVA", "Situation fiscale"};
  o.style = "TEXTE2";
  o.lignesVides = 4;
  o.placeSignet = PlaceSignet::ApresLimite;
  r_.OuvreChapitre(s, o);
  if (ChoixOui(ChoixChapitres, 1)) SectionImpotRevenu(s);
  if (ChoixOui(ChoixChapitres, 2) && AUnIFI()) SectionIFI(s);
  if (ChoixOui(ChoixChapitres, 3)) SectionSuccession(s);
  // One layout closes the chapter here; the other leaves that out and only requests a new page for
  // whatever prints next.
  if (v_.mentionFin)
    r_.FermeChapitre();
  else
    r_.NouvellePageRequise = true;
}

void CorpsSyntheseFiscale::SectionImpotRevenu(Tsimpression& s) {
  // A section starts on a new page rather than leave its title at the foot.
  SautSection(s);
  TitreSection(r_, s, "Impôt sur le revenu :", 1);
  EnteteSynthese(s, "Impôt sur le revenu", true, Bandes());
  RangeesAlternees alternance;
  // Follows the last row drawn, because the closing rows reuse it: 85 + 45 and 85 + 20 + 25 both
  // make the title's 130. With no row, or after a separator, it is the single title column.
  std::string colonnes = kColonneTitre;
  // A theme without a name falls back to "RTF_COULEUR", so the separator's keyword is not left
  // empty.
  const std::string separateur =
      v_.separateurTheme ? (ThemeCourant.Nom.empty() ? std::string("RTF_COULEUR") : ThemeCourant.Nom)
                         : std::string("RTF_BLANC");
  for (const LigneTravail& l : LignesTravail(r_.CleInterfa, kLigneSyntheseImpotRevenu)) {
    const CellulesBloc c = CellulesVirgule(l.texte);
    const std::string& libelle = c[0];
    // The label's text chooses the row's layout, so these strings must equal the job's labels to
    // the letter, accents and the final "*" included. A label that matches none prints as a plain
    // amount.
    if (libelle == "Tranche Marginale d'Imposition (TMI)" ||
        libelle == "Tranche Marginale d'Imposition Globale Marginale") {
      colonnes = "85,45/g,c";
      AjouteRangee(s, alternance.Style(colonnes), {libelle, VirguleDecimale(c[1]) + " %"});
    } else if (libelle == "Montant de CSG CRDS et prélèvements sociaux" ||
               libelle == "Coût net compte tenu de la CSG déductible" ||
               libelle == "Coût fiscal engendré par les revenus taxés dans la TMI*") {
      colonnes = "85,20,25/g,c,d";
      // The job gives the label, the amount, then the rate; the table shows the rate before the
      // amount, hence cell 2 ahead of cell 1.
      AjouteRangee(s, alternance.Style(colonnes), {libelle, VirguleDecimale(c[2]) + " %", MontantSynthese(c[1])});
    } else {
      colonnes = "85,20,25/g,c,d";
      AjouteRangee(s, alternance.Style(colonnes), {libelle, "", MontantSynthese(c[1])});
    }
    // A separate test, not another branch: the second label has already printed its rate row above
    // and gets a separator as well.
    if (libelle == "Montant des revenus mobiliers taxables" ||
        libelle == "Tranche Marginale d'Imposition Globale Marginale") {
      colonnes = kColonneTitre;
      AjouteRangee(s, "(T)(G100)(AG7)()(" + separateur + ")/" + colonnes, {""});
    }
    // Tested after the separator, so that a separator stays on the same page as its row.
    SautApresLigne(s);
  }
  FermeSynthese(r_, s, colonnes, {" ", " "}, Bandes());
}

bool CorpsSyntheseFiscale::AUnIFI() const {
  return !LignesTravail(r_.CleInterfa, kLigneSyntheseIFI).empty();
}

void CorpsSyntheseFiscale::SectionIFI(Tsimpression& s) {
  SautSection(s);
  TitreSection(r_, s, "Impôt sur la fortune immobilière (IFI) :", 1);
  EnteteSynthese(s, "Impôt sur la fortune immobilière (IFI)", true, Bandes());
  RangeesAlternees alternance;
  const std::string colonnes = "100,30/g,d";
  for (const LigneTravail& l : LignesTravail(r_.CleInterfa, kLigneSyntheseIFI)) {
    const CellulesBloc c = CellulesVirgule(l.texte);
    // One label carries a rate, printed with "%"; the other rows carry amounts. The comparison is
    // on the exact text.
    AjouteRangee(s, alternance.Style(colonnes),
                 {c[0], c[0] == "Tranche marginale de taxation (TM)" ? VirguleDecimale(c[1]) + " %" : MontantSynthese(c[1])});
    SautApresLigne(s);
  }
  FermeSynthese(r_, s, colonnes, {" ", " "}, Bandes());
}

std::string CorpsSyntheseFiscale::PhraseMenage() {
  namespace client = items::client;
  // The sentence reads CLIENT's current record, so the record is positioned here rather than left
  // to an earlier search.
  HLitRecherche("CLIENT", "CODCLI", CodeDossierCourant);
  const std::string civilite = TexteItemHF("CLIENT", client::Civilite);
  const std::string situation = TexteItemHF("CLIENT", client::SituationFamille);
  std::string phrase = DonneCivilite(civilite, false, false) + " " +
                       SupprimeBlancs(TexteItemHF("CLIENT", client::Prenom), 3) + " " +
                       SupprimeBlancs(TexteItemHF("CLIENT", client::Nom), 3) + ", vous êtes " +
                       DonneSituationFamiliale(situation, civilite);
  // Only the situation "M" goes on to the regime and its clauses; any other ends the sentence
  // after the family situation.
  if (situation != "M") {
    phrase += ".";
  } else {
    phrase += " sous le régime de la " +
              MetEnMinuscules(SupprimeBlancs(LibelleCodeAnnexe(TexteItemHF("CLIENT", client::Regime)), 3));
    if (TexteItemHF("CLIENT", client::ClauseSurvivant) == "O")
      phrase += " avec clause d'attribution au dernier vivant.";
    const std::string partage = SupprimeBlancs(TexteItemHF("CLIENT", client::ClausePartage), 3);
    if (partage == "34001") phrase += ", sans clause de partage inégale.";
    if (partage == "34002") phrase += ", avec clause de partage inégale partiel.";
    if (partage == "34003") phrase += ", avec clause de partage inégale intégral.";
  }
  const std::vector<LigneTravail> enfants = LignesTravail(r_.CleInterfa, kLigneSyntheseEnfants);
  // The first row holds the number of children as text. No row, or 0, adds no sentence; 1 gives
  // the singular, and 3 gives "Vous avez 3 enfants."
  const int n = enfants.empty() ? 0 : ConvertitEnEntier(SupprimeBlancs(enfants.front().texte, 3));
  if (n == 1) phrase += " Vous avez un enfant.";
  if (n >= 2) phrase += " Vous avez " + std::to_string(n) + " enfants.";
  return phrase;
}

void CorpsSyntheseFiscale::SectionSuccession(Tsimpression& s) {
  SautSection(s);
  TitreSection(r_, s, "Droits de succession :", 2);
  ParagrapheSuccession(s, PhraseMenage());
  r_.NouvelleLigne();

  // The spouse's advantages: gifts to the last survivor and matrimonial
  // agreements, unless the survivor takes everything anyway.
  const std::string cleConjoint = CopyFrom(CodeDossierCourant, 1, 9) + "4";
  HLitRecherche("SUCCRESE", "CODSUCC", cleConjoint);
  // The search alone is not taken as a match: the first ten characters of the key found must equal
  // the key sought, or another household's record could be used.
  if (!HEnDehors() && CopyFrom(TexteCleHF("SUCCRESE", "CODSUCC"), 1, 10) == cleConjoint) {
    // These three items joined form the value that DONATION holds as beneficiary; it serves both
    // to search and to end the loop.
    const std::string heritier = TexteItemHF("SUCCRESE", items::succrese::Defunt) +
                                 TexteItemHF("SUCCRESE", items::succrese::Classe) +
                                 TexteItemHF("SUCCRESE", items::succrese::Numero);
    const std::string nom = DonneCivilite(TexteItemHF("SUCCRESE", kHeritierCivilite), false, false) +
                            " " + SupprimeBlancs(TexteItemHF("SUCCRESE", kHeritierPrenom), 3) + " " +
                            SupprimeBlancs(TexteItemHF("SUCCRESE", kHeritierNom), 3);
    int comptees = 0;
    HLitRecherche("DONATION", "CODDON", heritier);
    // The walk in CODDON order stops at the first record of another beneficiary, so it relies on
    // one beneficiary's gifts following each other.
    while (!HEnDehors() && TexteItemHF("DONATION", kDonBeneficiaire) == heritier) {
      // The break is tested for each gift read, printed or not. After a break the text style is
      // set again for the sentences on the new page.
      if (SautSection(s) || SautApresLigne(s)) s.AppliqueStyle("TEXTE2");
      const std::string categorie = TexteItemHF("DONATION", kDonCategorie);
      // The codes compare as text, which works for five-digit codes. Characters 3 to 5 must also
      // stay below "999": "22998" passes, while "22999" and "25999" do not.
      if (!AttributionSurvivant && categorie >= "22000" && categorie <= "25999" &&
          CopyFrom(categorie, 3, 3) < "999") {
        const bool convention = TexteItemHF("DONATION", kDonConvention) == "O";
        // The counter rises only for sentences printed, so the first one omits "aussi" even when
        // earlier gifts were skipped.
        ParagrapheSuccession(
            s, nom + (comptees++ == 0 ? ", vous bénéficiez d'une " : ", vous bénéficiez aussi d'une ") +
                   (convention ? "convention matrimoniale." : "donation au dernier vivant."));
        r_.NouvelleLigne();
      }
      // Kept outside the test: a gift that prints nothing must advance the reading too, or the
      // loop would not end.
      HLitSuivant("DONATION", "CODDON");
    }
  }
  r_.NouvelleLigne();
  s.EcritTexte(
      "Le calcul des droits est naturellement fondé sur la valeur actuelle de votre patrimoine et "
      "compte tenu de la législation en vigueur actuellement",
      0, "", 0);
  r_.NouvelleLigne();
  r_.NouvelleLigne();

  const std::vector<LigneTravail> marie = LignesTravail(r_.CleInterfa, kLigneSyntheseMarie);
  // Only "-1" leads to the tables by order of death. A missing row or any other value prints a
  // single duty table and ends the section.
  if (marie.empty() || CellulesVirgule(marie.front().texte)[0] != "-1") {
    TableauDroits(s, kLigneSyntheseDecesSeul);
    return;
  }
  TableauDroits(s, kLigneSyntheseDecesClientPremier);
  // The second order of death needs a "-1" of its own; without that row only the first table
  // prints.
  const std::vector<LigneTravail> second = LignesTravail(r_.CleInterfa, kLigneSyntheseSansAttribution);
  if (!second.empty() && CellulesVirgule(second.front().texte)[0] == "-1")
    TableauDroits(s, kLigneSyntheseDecesConjointPremier);
}

void CorpsSyntheseFiscale::TableauDroits(Tsimpression& s, const char* code) {
  SautSection(s);
  // The older layout draws "TBG" over a duty table outside the Talmo edition
  // only, "TBGC" inside it only.
  const bool ancienne = v_.bandesTalmoSeulement;
  EnteteSynthese(s, "Droits de succession", ancienne && !EstEditionTalmo(), Bandes());
  RangeesAlternees alternance;
  // Adds the cells as converted, not as printed, and rounds once at the end: 10.4 + 10.4 gives 21,
  // where rounding each first would give 20. With no rows the table still closes, on a total of 0.
  double total = 0;
  for (const LigneTravail& l : LignesTravail(r_.CleInterfa, code)) {
    const CellulesBloc c = CellulesVirgule(l.texte);
    AjouteRangee(s, alternance.Style("100,30/g,d"), {c[0], MontantSynthese(c[1])});
    total += static_cast<double>(ConvertitEnReel(c[1]));
  }
  FermeSynthese(r_, s, "100,30/c,d", {" TOTAL : ", FormateMontant(std::nearbyint(total), true)},
                Bandes());
}

}  // namespace velmora
