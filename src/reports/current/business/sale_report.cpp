/*
 * Prints a study of the sale of a business or of company shares, in up to four chapters: the
 * sale's parameters, the capital gain, the split of the proceeds and their reinvestment.
 * RapportCession reads the job's flags and hands each requested chapter to a CorpsCession, which
 * fetches already worked-out rows by text code and lays them out as tables and paragraphs. Nearly
 * all the arithmetic is done before this point; what remains here is a few totals, rounding and
 * the choice of texts. Differences between the layouts come from one VarianteCession and from the
 * current edition. The chapters share the bookmark counter and the vertical position on the page,
 * so the order of writing, page checks and bookmarks matters.
 */
#include "reports/current/business/sale_report.h"

#include <algorithm>
#include <cmath>

#include "document/style/editions.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/client.h"
#include "foundation/database/operations.h"
#include "foundation/household/client_detail.h"
#include "foundation/print_jobs/rows/job_rows.h"
#include "foundation/print_jobs/rows/share_sale_rows.h"
#include "foundation/settings/edition.h"
#include "foundation/text/conversions.h"
#include "foundation/text/decimal_comma.h"
#include "foundation/text/wording.h"
#include "reports/common/study_cover.h"
#include "reports/current/products/product_report_frame.h"
#include "simulations/disposal/share_sale_loader.h"

namespace velmora {

namespace {

using Cellules = std::array<std::string, 64>;

// The rows of one code, each cut at "," as it stands (cell 0 the dossier).
std::vector<Cellules> Groupe(const std::string& cle, const std::string& code) {
  // The result holds copies of the cells, so callers may keep it or index into it at leisure. They
  // test for an empty result before they touch the first row.
  std::vector<Cellules> r;
  for (const LigneAffaires& l : LecteurAffaires(cle).Groupe(code)) r.push_back(l.cellules);
  return r;
}

// With no client detail loaded the name is an empty string, so the chapters can pass it on without
// testing the pointer themselves.
std::string NomClient() { return DetailClientCourant ? DetailClientCourant->PrenomNom() : ""; }

// The persons a chapter treats for the person concerned P.
std::vector<int> Personnes(const std::string& p, const std::string& partenaire) {
  // The numbers returned are later appended as a digit to row codes and client codes: 1 for the
  // client, 2 for the partner. The partner's word depends on the couple's situation, hence the
  // parameter. Another text, or an empty one, gives no person and therefore no personal section.
  if (p == "Couple") return {1, 2};
  if (p == "Client") return {1};
  if (p == partenaire) return {2};
  return {};
}

// The sale kinds 1 to 4 a person's rows name.
std::array<bool, 5> SortesCession(const std::string& cle, const std::string& chiffre) {
  // Five slots let the sale kind serve directly as the index; slot 0 stays false. A number outside
  // 1 to 4 is dropped before the cast to an index, so a stray cell cannot write beyond the array.
  // Rows naming 1 and 3 set slots 1 and 3.
  std::array<bool, 5> sortes{};
  for (const Cellules& c : Groupe(cle, "IWSIMCES" + chiffre + "0")) {
    const long sorte = std::lround(ConvertitEnReel(c[1]));
    if (sorte >= 1 && sorte <= 4) sortes[static_cast<size_t>(sorte)] = true;
  }
  return sortes;
}

std::string SansBlancsFinaux(const std::string& t) { return SupprimeBlancs(t, 2); }

std::string Montant(const std::string& t) { return FormateMontantTexte(t, true); }
std::string Pourcentage(const std::string& t) { return FormatePourcentageTexte(t, true, 2); }

// The older layout's plain rows outside the Talmo edition: banded lines,
// each cell's attributes closed by the cells' colour.
constexpr const char kImpair[] = "(L)(G94)(A8)()(";
constexpr const char kPair[] = "(L)(G90)(A8)()(";
// TableauGain compares heading descriptors with this exact prefix to replace the band in the Talmo
// edition. A change here has to be matched in the variants' heading strings, or the replacement no
// longer happens.
constexpr const char kBandeOrdinaire[] = "(T)(G90)(AG9)";
// The prefix must end with an open parenthesis, which the colour closes. Attributs(kPair, 2) gives
// "(L)(G90)(A8)()(RTF_BLANC),(L)(G90)(A8)()(RTF_BLANC)/", and the caller appends the column widths
// after the slash.
std::string Attributs(const std::string& prefixe, int cellules) {
  std::string r;
  for (int i = 0; i < cellules; ++i) r += (i ? "," : "") + prefixe + "RTF_BLANC)";
  return r + "/";
}

constexpr const char kSignetParametres[] = "Paramètres de la cession ";
constexpr const char kTitreParametres[] =
    "PATRIMOINE PROFESSIONNEL ; Paramètres de la cession ;DIVUVA";

}  // namespace

// The variant is looked up twice because the base class is built before variante_ exists and
// already needs the variant's class name. The description found for that name is dereferenced at
// once, so a new variant's class must have one registered.
RapportCession::RapportCession(EtudeCession etude, const std::string& codeDocument,
                               const std::string& cleDossier, const std::string& codeClient,
                               std::vector<std::string>* signets, RichTextBlock* rich,
                               Trtf_parseur* rtf, ReportCanvas* canevas)
    : RapportAffaires(*DescriptionRapportAffairesDeClasse(VarianteDeCession(etude).classe),
                      codeDocument, cleDossier, codeClient, signets, rich, rtf, canevas),
      variante_(VarianteDeCession(etude)) {}

void RapportCession::ImprimeEtude(const std::string& flags) {
  // Numbering restarts with the study, and it must do so before the first chapter, since the
  // chapters draw their bookmark numbers from this counter.
  CompteurSignets = 2;
  // The job's client is taken only when it belongs to the open dossier;
  // otherwise the open dossier's client stands.
  const std::string client =
      CodeClientDeLigne(CleInterfa, kLigneNumeroClient, true, 9, CodeDossierCourant);
  HLitRecherche("CLIENT", "CODCLI", client.empty() ? CodeDossierCourant : client);
  // Flag 2 asks for the cover page and flags 4 to 7 for the chapters, with "O" as yes. The divider
  // page receives the whole set and decides from it.
  const Drapeaux drapeaux = DebutEtude(flags);
  if (drapeaux[2] == "O") {
    NouvellePageSection();
    ImprimePageDeGarde();
  }
  ImprimeIntercalaire(drapeaux, NomClient());
  // The order of the pairs is the order of printing. With "O" in fields 4 and 6 alone, the
  // parameters and then the split are printed, each on a new page.
  const std::pair<int, void (CorpsCession::*)()> chapitres[] = {
      {4, &CorpsCession::ImprimeParametres},
      {5, &CorpsCession::ImprimePlusValue},
      {6, &CorpsCession::ImprimeVentilation},
      {7, &CorpsCession::ImprimeReinvestissement}};
  for (const auto& [champ, chapitre] : chapitres) {
    if (drapeaux[static_cast<size_t>(champ)] != "O") continue;
    NouvellePageSection();
    // A new body per chapter starts clean, while the bookmark numbers run on through the counter
    // it is given.
    CorpsCession corps(*this, variante_, CompteurSignets);
    (corps.*chapitre)();
  }
}

// This and the three methods below print a single chapter without the client lookup, cover or
// flags of ImprimeEtude. The counter is not reset either, so the bookmark takes whatever number it
// has reached.
void RapportCession::ImprimeParametres() {
  CorpsCession(*this, variante_, CompteurSignets).ImprimeParametres();
}
void RapportCession::ImprimePlusValue() {
  CorpsCession(*this, variante_, CompteurSignets).ImprimePlusValue();
}
void RapportCession::ImprimeVentilation() {
  CorpsCession(*this, variante_, CompteurSignets).ImprimeVentilation();
}
void RapportCession::ImprimeReinvestissement() {
  CorpsCession(*this, variante_, CompteurSignets).ImprimeReinvestissement();
}

// The counter comes in as a reference: a number used up in one chapter must not be handed out
// again by the next one.
CorpsCession::CorpsCession(LayoutReport& r, const VarianteCession& v, int& compteur)
    : r_(r),
      variante_(v),
      CompteurSignets(compteur),
      CleInterfa(r.CleInterfa),
      CodeDocument(r.CodeDocument) {}

// The slash that ends the descriptor is included, so callers append widths directly, as in Bande()
// + "150/c".
std::string CorpsCession::Bande() const {
  return std::string(StylesTalmo() ? "(T)(K)(RG9C#BLANC#)" : kBandeOrdinaire) + "/";
}

// Here largeurs has no leading slash: the widths come first, then a slash and one letter per
// column. The title sits between two blank rows of the same width, and the heading bands follow,
// so table rows can be added straight after the call.
void CorpsCession::BandeTitre(Tsimpression& s, const std::string& largeurs,
                              const std::string& titre) const {
  AjouteRangee(s, "THG/" + largeurs, {" "});
  AjouteRangee(s, Bande() + largeurs, {titre});
  AjouteRangee(s, "TMG/" + largeurs, {" "});
  BandesEntete(s);
}

// Two cases give true: a variant that does not reserve these styles for Talmo, whatever the
// edition, and a reserving variant printed in the Talmo edition. The remaining case falls back on
// the plain banded rows.
bool CorpsCession::StylesTalmo() const {
  return !variante_.talmoSeulement || CodeEdition == "TALMO";
}

// A variant without notes of its own shares the current set. Code that has to tell the two apart
// tests variante_.notes itself, as the tax note of the capital gain chapter does.
const NotesCession& CorpsCession::Notes() const {
  return variante_.notes ? *variante_.notes : kNotesCessionActuelles;
}

// Ends a table's heading. It goes after the last heading row and before the first data row.
void CorpsCession::BandesEntete(Tsimpression& s) const {
  AjouteRangee(s, "TBG", {" "});
  if (StylesTalmo()) AjouteRangee(s, "TBGC", {" ", " ", " ", " ", " ", " ", " ", " "});
  AjouteRangee(s, "TBAN6", {" "});
}

// Unlike BandeTitre, this expects largeurs to begin with its slash, because the row codes are
// joined to it as they are: "EFH" + "/150/c". Callers still add the FMG and FBG foot rows
// themselves.
void CorpsCession::BandesFin(Tsimpression& s, const std::string& largeurs) const {
  AjouteRangee(s, "EFH" + largeurs, {" "});
  if (StylesTalmo()) AjouteRangee(s, "EFHC" + largeurs, {" "});
  AjouteRangee(s, "FHG" + largeurs, {" "});
}

// The end-of-chapter mention belongs to the page being left, so it is written before the break.
// The lower limit and the text style are set again once the new page is open, and a caller in the
// middle of another style has to restore it.
void CorpsCession::SautCession(Tsimpression& s, const std::string& signet) {
  MentionFinChapitre(&r_, 275);
  // The current layout numbers the repeated entry on; the older one repeats
  // the last entry as it stands.
  if (!variante_.reprisesAnciennes)
    r_.DernierSignet = signet + ";" + CodeDocument + ";" + std::to_string(CompteurSignets++);
  s.SautPage(true, false, 10, 15);
  s.LimiteBas = 240;
  s.AppliqueStyle("TEXTE2");
}

// The threshold is a vertical position, and the break happens strictly beyond it: at exactly seuil
// the text stays on the page.
void CorpsCession::VerifiePage(Tsimpression& s, const std::string& signet, float seuil) {
  if (PositionY() > seuil) SautCession(s, signet);
}

// Starts a new page whatever room is left. In the older layout the title is printed again with a
// new bookmark; in the current one SautCession does the work. Either way one bookmark number is
// used up, whereas a plain page check in the older layout uses none.
void CorpsCession::Reprise(Tsimpression& s, const std::string& titre, const std::string& signet) {
  if (!variante_.reprisesAnciennes) {
    SautCession(s, signet);
    return;
  }
  MentionFinChapitre(&r_, 275);
  s.SautPage(false, false, 10, 15);
  // A page of the chapter keeps its header and footer.
  s.EcritEntetePied("1,1");
  ImprimeElementTrace(s, "Titre", titre);
  s.LimiteBas = 240;
  AjouteSignet(signet + ";" + CodeDocument + ";" + std::to_string(CompteurSignets++));
}

float CorpsCession::HauteurParagraphe(const Tsimpression& s, const std::string& texte) const {
  const float largeur = static_cast<float>(r_.LargeurPage) - r_.MargeGauche - r_.MargeDroite;
  int lignes = 0;
  while (lignes < 100 && !s.ExtraitLigne(texte, largeur, lignes + 1).empty()) ++lignes;
  return static_cast<float>(lignes * r_.Canevas->LineHeight());
}

void CorpsCession::Paragraphe(Tsimpression& s, const std::string& texte,
                              const std::string& signet) {
  // The paragraph's height is taken off the bottom limit so that it is not split between pages.
  // With a bottom of 270 and a height of 15 the threshold is 255: from 256 the paragraph moves to
  // the next page, from 255 it stays.
  VerifiePage(s, signet, r_.BasDesGraphes() - HauteurParagraphe(s, texte));
  s.EcritTexte(texte, 0, "", 0);
}

// Same test as VerifiePage, but the break goes through Reprise, so the older layout repeats the
// chapter's title on the new page.
void CorpsCession::VerifieReprise(Tsimpression& s, const std::string& titre,
                                  const std::string& signet, float seuil) {
  if (PositionY() > seuil) Reprise(s, titre, signet);
}

// Builds one general table from two groups of rows, the second with a column per person, and then
// adds a section for each person concerned. The text in p, read from the rows, decides both the
// number of columns and which sections follow.
void CorpsCession::ImprimeParametres() {
  const VarianteCession& v = variante_;
  const std::string partenaire = MotConjointCession(SituationCouple);
  Tsimpression s(&r_);
  ImprimeMentionOkapiWealthCo(&r_, NomClient());
  s.EcritEntetePied("1,1");
  ImprimeElementTrace(s, "Titre", kTitreParametres);
  s.LimiteBas = 240;
  AjouteSignet(std::string(kSignetParametres) + ";" + CodeDocument + ";" +
               std::to_string(CompteurSignets++));
  s.AppliqueStyle("TEXTE2");
  for (int i = 0; i < v.lignesApresTitre; ++i) NouvelleLigne();

  s.NouveauTableau();
  s.FixePlacement(3);
  BandeTitre(s, "150/c", "Informations générales ");

  const std::vector<Cellules> g1 = Groupe(CleInterfa, "IWPARTINFOG1");
  // The person concerned is in cell 3 of this group, but in cell 4 of the second group below.
  std::string p = g1.empty() ? "" : SansBlancsFinaux(g1[0][3]);
  bool couple = p == "Couple";
  for (size_t k = 0; k < g1.size(); ++k) {
    const int i = static_cast<int>(k) + 1;
    const std::string w = couple ? v.largeursInfoCouple : v.largeursInfoSeul;
    // Row 3 has a style of its own: with Talmo styles in both cases, in the plain layout for a
    // couple only. The other rows alternate by parity, so row 4 of the plain layout takes kPair.
    const std::string style =
        !StylesTalmo() ? Attributs(i % 2 ? (i == 3 && couple ? "(L)(G94)(A8)(1b)(" : kImpair) : kPair, 2)
        : i == 3       ? (couple ? v.styleInfoTroisCouple : v.styleInfoTroisSeul)
        : i % 2        ? v.styleInfoImpair
                       : v.styleInfoPair;
    // The row's position decides its format, not its label: the first three are texts, and from
    // the fourth on cell 2 is an amount. The rows must therefore arrive in this order.
    const std::string valeur = i <= 3 ? SansBlancsFinaux(g1[k][2]) : Montant(g1[k][2]);
    AjouteRangee(s, style + w, {SansBlancsFinaux(g1[k][1]), valeur});
  }

  const std::vector<Cellules> g2 = Groupe(CleInterfa, "IWPARTINFOG2");
  // For such a variant the second group alone names the persons. If that group is empty, p stays
  // empty and no personal section is printed; other variants keep the answer of the first group.
  if (v.personnesSecondeMoitie) p.clear();
  if (!g2.empty()) p = SansBlancsFinaux(g2[0][4]);
  couple = p == "Couple";
  // This value serves when the second group has no rows. Otherwise the loop sets w for each row,
  // and the closing bands reuse the widths of the last one.
  std::string w = v.personnesSecondeMoitie ? "90,30,30/g,c,c" : couple ? "90,30,30/g,d,d" : "90,60/g,g";
  for (size_t k = 0; k < g2.size(); ++k) {
    const int j = static_cast<int>(k) + 1;
    // The row count runs on from the first half for the banding.
    const int d = static_cast<int>(g1.size()) + j;
    w = couple ? (j == 1 ? "90,30,30/g,c,c" : "90,30,30/g,d,d") : "90,60/g,g";
    // The formats go by row number j: row 1 is text, row 2 a percentage, row 5 a date held in the
    // first eight characters, and the rest are amounts. A date cell shorter than eight characters
    // is passed on as it is.
    const auto formate = [j](const std::string& t) {
      if (j == 1) return SansBlancsFinaux(t);
      if (j == 2) return Pourcentage(t);
      if (j == 5) return RedigeDate(t.substr(0, 8), false, false, 0);
      return Montant(t);
    };
    std::vector<std::string> cellules{SansBlancsFinaux(g2[k][1])};
    // Cell 2 is the client's and cell 3 the partner's. A couple shows both; a single person shows
    // the one that applies, and the label stands alone when p names neither.
    if (couple) {
      cellules.push_back(formate(g2[k][2]));
      cellules.push_back(formate(g2[k][3]));
    } else if (p == "Client") {
      cellules.push_back(formate(g2[k][2]));
    } else if (p == partenaire) {
      cellules.push_back(formate(g2[k][3]));
    }
    // After five rows in the first group, the first row here has d = 6 and takes the even shade,
    // so the banding is not interrupted.
    const std::string style =
        StylesTalmo() ? (couple ? v.styleInfoPersonnesCouple : kLigneSimpleCession)
        : couple      ? Attributs(d % 2 ? "(L)(G94)(A8)(1d)(" : "(L)(G90)(A8)(1d)(", 3)
                      : Attributs(d % 2 ? kImpair : kPair, 2);
    AjouteRangee(s, style + w, cellules);
  }
  BandesFin(s, "/" + w);
  AjouteRangee(s, "FMG/" + w, couple ? std::vector<std::string>{" ", " ", " "}
                                     : std::vector<std::string>{" ", " "});
  AjouteRangee(s, "FBG/" + w, {});
  s.AppliqueStyle("TEXTE2");
  NouvelleLigne();
  NouvelleLigne();

  for (int n : Personnes(p, partenaire)) ImprimePersonne(s, n, kSignetParametres);
  r_.FermeChapitre();
}

// Prints the sale table of person n, then the legal paragraphs that go with the sale's regime, and
// lastly the notes on gifts and cost price. A person whose rows name no sale kind leaves nothing
// on the page: the method returns before it checks the page or reads the client.
void CorpsCession::ImprimePersonne(Tsimpression& s, int n, const std::string& signet) {
  const VarianteCession& v = variante_;
  const std::string chiffre = std::to_string(n);
  // The last digit of these codes selects a part of the section, not a sale kind: 0 lists the
  // kinds, 1 the family sales, 2 the sales with a prior gift, 3 the sales to third parties and 4
  // the free text below the table.
  const std::array<bool, 5> sortes = SortesCession(CleInterfa, chiffre);
  if (!sortes[1] && !sortes[2] && !sortes[3] && !sortes[4]) return;
  VerifieReprise(s, kTitreParametres, signet, 200);
  // A person's client key is the first eight characters of the dossier code followed by the digit
  // 1 or 2. The record has to be read before its designation is fetched on the next line.
  LitEnregistrementExact("CLIENT", "CODCLI", CodeDossierCourant.substr(0, 8) + chiffre);
  const std::string designation = SansBlancsFinaux(TexteItemHF("CLIENT", items::client::Designation));
  double totalPourcentage = 0, totalMontant = 0;

  s.NouveauTableau();
  s.FixePlacement(3);
  BandeTitre(s, "150/c",
                "Opération de cession - Transmission des droits sociaux de " + designation);
  const std::string w = "110,20,20/g,g,d";
  // Adds the rows of one block and sums them. The shading restarts with each block, while the two
  // totals run through the whole table. The sums use the raw cells, since the formatted texts are
  // meant for display.
  const auto montants = [&](const std::string& code) {
    int k = 0;
    for (const Cellules& c : Groupe(CleInterfa, code)) {
      AjouteRangee(s, (k++ % 2 == 0 ? "L1/" : "L2/") + w,
                   {c[1], Pourcentage(c[2]), Montant(c[3])});
      totalPourcentage += ConvertitEnReel(c[2]);
      totalMontant += ConvertitEnReel(c[3]);
    }
  };
  if (sortes[1]) {
    AjouteRangee(s, "SST1/150/g", {"Cession au sein du groupe familial"});
    montants("IWSIMCES" + chiffre + "1");
    AjouteRangee(s, "TBAN6", {" "});
  }
  // Kinds 3 and 4 print this gift block and the third-party block below it; kind 2 prints only the
  // latter.
  if (sortes[3] || sortes[4]) {
    const std::vector<Cellules> qus = Groupe(CleInterfa, "IWSCQUS" + chiffre);
    if (!qus.empty()) {
      // Cell 1 chooses between usufruct ("O") and quasi-usufruct. Cell 2 above zero means that the
      // gift bears on the bare ownership, and the heading is then split over two rows.
      const bool usufruit = qus[0][1] == "O";
      const std::string reserve = usufruit ? "et réserve d'usufruit" : "et réserve de quasi-usufruit";
      if (ConvertitEnReel(qus[0][2]) > 0) {
        AjouteRangee(s, "SST1/150/g", {"Cession avec donation préalable de la nue-propriété "});
        AjouteRangee(s, "SST1/150/g", {reserve});
      } else {
        AjouteRangee(s, "SST1/150/g",
                     {usufruit ? "Cession avec donation préalable et réserve de d'usufruit"
                               : "Cession avec donation préalable et réserve de quasi-usufruit"});
      }
    }
    montants("IWSIMCES" + chiffre + "2");
    AjouteRangee(s, "TBAN6", {" "});
  }
  if (sortes[2] || sortes[3] || sortes[4]) {
    AjouteRangee(s, "SST1/150/g", {"Cession à des tiers"});
    montants("IWSIMCES" + chiffre + "3");
  }
  BandesFin(s, "/" + w);
  // When there is a prior gift the totals have gathered both the gift rows and the sale rows, and
  // the foot row is left blank instead of showing them.
  if (sortes[3] || sortes[4])
    AjouteRangee(s, "FMG/" + w, {" "});
  else
    AjouteRangee(s, "FMG/" + w,
                 {" ", Pourcentage(FormateReel(0, 2, totalPourcentage)),
                  Montant(FormateReel(0, 0, totalMontant))});
  AjouteRangee(s, "FBG/" + w, {});

  s.AppliqueStyle("TEXTE2");
  NouvelleLigne();
  for (const Cellules& c : Groupe(CleInterfa, "IWSIMCES" + chiffre + "4")) s.EcritTexte(c[1], 28, "", 0);
  s.AppliqueStyle("TEXTE2");
  NouvelleLigne();
  NouvelleLigne();

  const std::vector<Cellules> type = Groupe(CleInterfa, "IWPARTTYPE");
  if (!type.empty()) {
    // The regime is judged by its first letter alone. A blank stands for a missing regime, because
    // regime[0] of an empty string would not be a usable letter.
    const std::string regime = SupprimeBlancs(type[0][1], 3);
    const bool pfu = SupprimeBlancs(type[0][2], 3) == "O";
    for (const ParagrapheCession& t :
         TextesLegauxCession(v.textes, regime.empty() ? ' ' : regime[0], pfu)) {
      // The business texts name no page check: each paragraph gets one, or
      // a long block would run into the footer.
      if (t.verifie || v.textes == TextesCession::Fonds) VerifiePage(s, signet);
      Paragraphe(s, t.texte, signet);
      for (int i = 0; i < t.sauts; ++i) NouvelleLigne();
    }
  }
  if (sortes[3]) {
    Paragraphe(s,
        "(*) Les droits cédés en PP permettent au donataire de faire face aux droits de mutation à "
        "titre gratuit et au montant de l'impôt de plus-value conformément à la fiche technique "
        "n°1 BOI 5 C du 3 juillet 2001.",
        signet);
    NouvelleLigne();
    NouvelleLigne();
    if (v.notesDemembrement) {
      for (const char* note : {Notes().nuePropriete, Notes().quasiUsufruit}) {
        // This compares addresses, not texts, which works because both sides come from the same
        // notes object. The bare-ownership note is printed in any case here, the quasi-usufruct
        // note only when kind 4 is present too.
        if (note == Notes().quasiUsufruit && !sortes[4]) break;
        VerifiePage(s, signet);
        NouvelleLigne();
        NouvelleLigne();
        Paragraphe(s, note, signet);
        NouvelleLigne();
        NouvelleLigne();
      }
    }
  }
  if (v.passagePrixRevient) {
    // One threshold per paragraph of the passage, read with the same index: a fifth paragraph
    // would need a fifth threshold. A variant that turns the passage on must also have notes with
    // prixRevient set, since the pointer is dereferenced next.
    const float seuils[] = {280, 280, 280, 278};
    const std::array<ParagrapheCession, 4>& passage = *Notes().prixRevient;
    for (size_t i = 0; i < passage.size(); ++i) {
      // Thresholds this low let a paragraph's last lines into the footer:
      // one that would reach it starts the next page too.
      const float seuil = std::min(seuils[i], r_.BasDesGraphes() - HauteurParagraphe(s, passage[i].texte));
      VerifieReprise(s, kTitreParametres, signet, seuil);
      s.EcritTexte(passage[i].texte, 0, "", 0);
      for (int k = 0; k < passage[i].sauts; ++k) NouvelleLigne();
    }
  }
}

// Prints one table per person with the split of the proceeds between seller and donees, followed
// by the reinvestment obligation where it applies. The texts common to both persons come after the
// loop, because the last of them needs the amounts gathered from both tables.
void CorpsCession::ImprimeVentilation() {
  const VarianteCession& v = variante_;
  const std::string partenaire = MotConjointCession(SituationCouple);
  Tsimpression s(&r_);
  s.EcritEntetePied("1,1");
  ImprimeMentionOkapiWealthCo(&r_, NomClient());
  ImprimeElementTrace(s, "Titre", "PATRIMOINE PROFESSIONNEL ; Ventilation ;DIVUVA");
  s.LimiteBas = 240;
  AjouteSignet("Ventilation;" + CodeDocument + ";" + std::to_string(CompteurSignets++));
  s.AppliqueStyle("TEXTE2");
  for (int i = 0; i < 3; ++i) NouvelleLigne();

  const std::vector<Cellules> pv1 = Groupe(CleInterfa, "IWSIMCESPV1");
  const std::vector<int> personnes =
      Personnes(pv1.empty() ? "" : SansBlancsFinaux(pv1[0][4]), partenaire);
  // The donees' amounts, single precision as the study keeps them.
  float recu[3] = {0, 0, 0};
  // The person's number indexes recu directly, so slot 0 is unused. A person whose table is not
  // printed keeps 0.
  for (int n : personnes) {
    const std::string chiffre = std::to_string(n);
    const std::vector<Cellules> lignes = Groupe(CleInterfa, "IWSIMCESPV" + chiffre + "2");
    // The table is worth printing once one row has something in cells 2 to 4. The test is on the
    // text: an empty cell or exactly "0" counts as nothing.
    const bool ventilee = std::any_of(lignes.begin(), lignes.end(), [](const Cellules& c) {
      for (int i = 2; i <= 4; ++i)
        if (!c[i].empty() && c[i] != "0") return true;
      return false;
    });
    if (ventilee) {
      LitEnregistrementExact("CLIENT", "CODCLI", CodeDossierCourant.substr(0, 8) + chiffre);
      const std::string titre = "Ventilation et réinvestissement du produit de cession   (" +
                                SupprimeEspaces(TexteItemHF("CLIENT", items::client::Designation)) +
                                ")";
      s.NouveauTableau();
      s.FixePlacement(3);
      // The rows of a table must add up to the same width. For the seller alone that is 70 + 35 =
      // 105; with the donees it is 65 + 56 + 56 = 177, also 65 + 4 x 28, and 100 + 44 + 33 in the
      // foot.
      const std::string wt = v.ventilationCedantSeul ? "105/c" : "177/c";
      AjouteRangee(s, "THG/" + wt, {" "});
      AjouteRangee(s, Bande() + wt, {titre});
      AjouteRangee(s, "TMG/" + wt, {" "});
      if (v.ventilationCedantSeul) {
        AjouteRangee(s, "TMG/70,35/c", {" ", "Le cédant"});
        AjouteRangee(s, "TMG/70,35/c,c", {" "});
      } else {
        AjouteRangee(s, "TMG/65,56,56/c,c,c", {" ", "Le cédant", "Le(s) donataire(s) "});
        AjouteRangee(s, "TMG/65,28,28,28,28/c,c,c,c,c",
                     {" ", "Pleine-Propriété", "Usufruit", "Nue-propriété", "Pleine-Propriété"});
      }
      BandesEntete(s);

      const std::string w = v.ventilationCedantSeul ? "70,35/g,c" : "65,28,28,28,28/g,d,d,d,d";
      int k = 0;
      double total = 0;
      for (const Cellules& c : lignes) {
        if (c[1].substr(0, 18) == "Total à réinvestir") {
          total = ConvertitEnReel(c[2]);
          continue;
        }
        ++k;
        std::vector<std::string> cellules{c[1], Montant(c[2])};
        if (!v.ventilationCedantSeul)
          for (int i = 3; i <= 5; ++i) cellules.push_back(Montant(c[static_cast<size_t>(i)]));
        const std::string style =
            StylesTalmo() ? (k % 2 ? v.styleVentilationImpair : v.styleVentilationPair)
                          : Attributs(k % 2 ? kImpair : kPair, 2);
        AjouteRangee(s, style + w, cellules);
        // Cell 5 is the last column, the donees' full ownership. It is read here even in the
        // layout that shows the seller alone, and rounded to a whole amount for the closing text.
        if (SansBlancsFinaux(c[1]) == "Montant reçu à la suite de la cession")
          recu[n] = static_cast<float>(std::lround(ConvertitEnReel(c[5])));
      }
      BandesFin(s, "/" + w);
      const std::string wf = v.ventilationCedantSeul ? "70,35/d,c" : "100,44,33/d,c,d";
      std::vector<std::string> fin{"Total à réinvestir", FormateMontant(total, true)};
      if (!v.ventilationCedantSeul) fin.push_back("");
      AjouteRangee(s, "FMG/" + wf, fin);
      AjouteRangee(s, "FBG/" + wf, {});
      s.AppliqueStyle("TEXTE2");
      NouvelleLigne();
      NouvelleLigne();
    }
    // The obligation's row of each person carries the person in its second
    // number.
    bool obligation = false;
    for (const LigneTravail& l : LignesTravail(CleInterfa, "IWSIMCESREPF")) {
      if (l.numero2 != n) continue;
      Cellules c{};
      DecoupeListeVirgule(l.texte, c, static_cast<int>(c.size()));
      // rfind with position 0 tests whether the cell begins with "O"; an empty cell does not. The
      // value is assigned and not accumulated, so with several rows for one person the last one
      // decides.
      obligation = c[1].rfind('O', 0) == 0 || c[2].rfind('O', 0) == 0;
    }
    if (obligation) {
      s.EcritTexte("Le solde de cession est obligatoirement réinvesti dans le capital d'une société "
                   "non cotée ",
                   0, "", 0);
      NouvelleLigne();
      s.EcritTexte("créée depuis moins de 15 ans, conformément aux dispositions de l'art. 150 0C "
                   "du CGI.",
                   0, "", 0);
      NouvelleLigne();
      NouvelleLigne();
    }
  }
  for (const Cellules& c : Groupe(CleInterfa, "IWSIMCESTXT")) {
    s.EcritTexte(c[1], 15, "", 0);
    NouvelleLigne();
  }
  // The list holds one or two persons, so its front and back cover it entirely; the empty test
  // must come first, as an empty vector has neither. The sum can take both slots in any case,
  // since an absent person's is still 0.
  if (!personnes.empty() && (recu[personnes.front()] != 0 || recu[personnes.back()] != 0)) {
    const std::string montant = FormateMontantTexte(FormateReel(0, 0, recu[1] + recu[2]), true);
    // Its six lines stay together, above the footer.
    VerifiePage(s, "Ventilation", r_.BasDesGraphes() - 7 * static_cast<float>(r_.Canevas->LineHeight()));
    // The room checked above is seven line heights for six lines, which leaves one to spare. The
    // explicit std::string around the literals is needed because a braced list in a range loop
    // must have a single element type, and the first element is already a string.
    for (const std::string& l :
         {"Les liquidités dégagées par la cession des titres donnés en pleine-propriété pour un "
          "montant de " + montant + " , ",
          std::string("permettent aux donataires de régler les droits de donation. "),
          std::string("En effet, il n'y a pas de plus-value sur les titres donnés en "
                      "pleine-propriété dans la mesure où ils sont vendus "),
          std::string("pour le montant pris en compte lors de la donation."),
          std::string("Seuls, les droits générés par la donation en nue-propriété viennent en "
                      "déduction de l'assiette taxable et donc "),
          std::string("diminuent l'impôt de plus-value.")}) {
      s.EcritTexte(l, 15, "", 0);
      NouvelleLigne();
    }
    NouvelleLigne();
  }
  NouvelleLigne();
  r_.FermeChapitre();
}

namespace {

constexpr const char kSignetPlusValue[] = "Plus-value de cession d'actifs";
constexpr const char kLigneNonBandee[] = "(L)(B0)(R9)()(RTF_BLANC)/";

// The first row of a code, empty cells when there is none.
Cellules Premiere(const std::string& cle, const std::string& code) {
  const std::vector<Cellules> g = Groupe(cle, code);
  return g.empty() ? Cellules{} : g.front();
}

// A counted table's lines: the count row (no number), then lines 1 to the
// count that are there; a missing line is left out, never another code's.
std::vector<Cellules> LignesComptees(const std::string& cle, const std::string& code) {
  std::vector<Cellules> lignes;
  long compte = 0;
  for (const LigneTravail& l : LignesTravail(cle, code)) {
    Cellules c{};
    DecoupeListeVirgule(l.texte, c, static_cast<int>(c.size()));
    // Row 0 has to come before the others: until it is read the count is 0 and numbered lines are
    // refused. With a count of 3 and rows 1, 2 and 4, the result is rows 1 and 2.
    if (l.numero1 == 0)
      compte = static_cast<long>(ConvertitEnReel(c[0]));
    else if (l.numero1 <= compte)
      lignes.push_back(c);
  }
  return lignes;
}

constexpr const char kTitrePlusValue[] =
    "PATRIMOINE PROFESSIONNEL ; Plus-value de cession d'actifs;DIVUVA";
// The extract's line feeds in the older company-share study.
constexpr int kSautsExtraitSerre[] = {2, 1, 2, 2, 2, 2, 2};

}  // namespace

// Opens a gain table from its description in the variant: title bands, column headings, closing
// bands. The data rows and the foot are added afterwards by the two lambdas of
// ImprimePlusValuePersonne.
void CorpsCession::TableauGain(Tsimpression& s, const VarianteCession::TableauGain& t) const {
  s.NouveauTableau();
  s.FixePlacement(3);
  const std::string bandeOrdinaire = kBandeOrdinaire;
  // A title is stored as descriptor, bar, text: "(T)(G90)(AG9)/150/c|Titre" is cut into
  // "(T)(G90)(AG9)/150/c" and "Titre". The bar is required, as without it the whole string would
  // serve as both.
  for (const std::string& titre : t.titres) {
    const size_t barre = titre.find('|');
    std::string descripteur = titre.substr(0, barre);
    // Only the leading ordinary band is replaced, and what follows it, widths included, is kept. A
    // title that starts with another band is left as it is.
    if (variante_.bandeGainTalmo && CodeEdition == "TALMO" &&
        descripteur.rfind(bandeOrdinaire, 0) == 0)
      descripteur = variante_.bandeGainTalmo + descripteur.substr(bandeOrdinaire.size());
    AjouteRangee(s, descripteur, {titre.substr(barre + 1)});
  }
  for (const std::vector<std::string>& e : t.entetes) AjouteRangee(s, "TMG/" + t.largeurs, e);
  BandesEntete(s);
}

// Both persons are tried whatever the study says about the couple; the rows found for each decide
// what is printed, so the returned value is not needed here.
void CorpsCession::ImprimePlusValue() {
  Tsimpression s(&r_);
  s.EcritEntetePied("1,1");
  ImprimeMentionOkapiWealthCo(&r_, NomClient());
  ImprimeElementTrace(s, "Titre", kTitrePlusValue);
  s.LimiteBas = 240;
  AjouteSignet(std::string(kSignetPlusValue) + ";" + CodeDocument + ";" +
               std::to_string(CompteurSignets++));
  for (int n = 1; n <= 2; ++n) ImprimePlusValuePersonne(s, n, kSignetPlusValue);
  r_.FermeChapitre();
}

// Prints one person's gain: the history of the shares, their acquisition value and the working of
// the gain, then on a new page the calculation table and the tax notes. It returns false when the
// person has no heading row and true otherwise, even if the calculation table is left out.
bool CorpsCession::ImprimePlusValuePersonne(Tsimpression& s, int n, const std::string& signet) {
  const VarianteCession& v = variante_;
  const std::string chiffre = std::to_string(n);
  const std::array<bool, 5> sortes = SortesCession(CleInterfa, chiffre);
  s.AppliqueStyle("TEXTE2");
  for (int i = 0; i < 4; ++i) NouvelleLigne();
  // The heading row must repeat the person's number in cell 0. A row with another number is
  // treated as if there were none, and the person is passed over.
  const std::vector<Cellules> tete = Groupe(CleInterfa, "IWSCPD0000" + chiffre);
  if (tete.empty() || SansBlancsFinaux(tete[0][0]) != chiffre) return false;
  s.AppliqueStyle("TITRE GRAPHE");
  s.EcritTexte(tete[0][1], 0, "", 0);
  NouvelleLigne();
  s.AppliqueStyle("TEXTE2");
  NouvelleLigne();
  // From here the person's digit comes before a four-digit suffix: IWSCPD10002 holds the history
  // rows of person 1, and IWSCPD10021 its totals.
  const std::string code = "IWSCPD" + chiffre;
  for (const Cellules& c : Groupe(CleInterfa, code + "0001")) {
    s.EcritTexte(c[0], 0, "", 0);
    s.EcritTexte(VirguleDecimale(c[1]), 80, "", 0);
    NouvelleLigne();
  }

  // Without Talmo styles the rows are banded even if the variant does not ask for it.
  const bool bandees = v.lignesBandees || !StylesTalmo();
  const auto lignes = [&](const VarianteCession::TableauGain& t, const std::string& suffixe) {
    int i = 0;
    for (const Cellules& c : LignesComptees(CleInterfa, code + suffixe)) {
      ++i;
      const std::string style =
          bandees ? (i % 2 ? "(L)(G94)(A8)()(RTF_BLANC)/" : "(L)(G90)(A8)()(RTF_BLANC)/")
                          : kLigneNonBandee;
      std::vector<std::string> cellules;
      // t.cellules lists, column by column, which cell of the source row to print, so a variant
      // can reorder or omit cells without a change here. The decimal comma is put in at this late
      // stage because a comma separates the cells in the stored row.
      for (int k : t.cellules) cellules.push_back(VirguleDecimale(c[static_cast<size_t>(k)]));
      AjouteRangee(s, style + t.largeursLignes, cellules);
    }
  };
  const auto fin = [&](const std::string& w, const std::vector<std::string>& cellules) {
    BandesFin(s, "/" + w);
    AjouteRangee(s, "FMG/" + w, cellules);
    AjouteRangee(s, "FBG/" + w, {});
  };

  // A table without a line is left out: a partnership's sale has no lots
  // of shares, and a heading over nothing reads as a table cut off.
  if (!LignesComptees(CleInterfa, code + "0002").empty()) {
    TableauGain(s, v.historique);
    lignes(v.historique, "0002");
    const Cellules totaux = Premiere(CleInterfa, code + "0021");
    // The foot has as many cells as the table has columns, blank except for the totals in
    // positions 1, 2 and 5. A variant's history table therefore needs at least six columns.
    std::vector<std::string> f(v.historique.cellules.size(), " ");
    f[1] = totaux[0];
    f[2] = totaux[1];
    f[5] = totaux[2];
    fin(v.historique.largeursFin, f);
  }
  s.AppliqueStyle("TEXTE2");
  NouvelleLigne();
  NouvelleLigne();
  const Cellules valeur = Premiere(CleInterfa, code + "0022");
  // A partnership's business sale sells no title: its producer writes the
  // whole sentence, on the book value its gain is worked from.
  const bool avecNombre = v.valeurAvecNombre && !SansBlancsFinaux(valeur[1]).empty();
  // For these variants the row has two forms. With cell 1 filled, cell 0 is the number of titles
  // and cell 1 their value; with cell 1 blank, cell 0 is a complete sentence and is printed
  // untouched. Other variants put the value in cell 0.
  const bool valeurSeule =
      v.valeurAvecNombre && !avecNombre && !SansBlancsFinaux(valeur[0]).empty();
  Paragraphe(s, avecNombre
                   ? "La valeur d'acquisition des " + valeur[0] + " titres cédés est de " + valeur[1] +
                         " €, calculée selon le principe du prix moyen pondéré "
                         "conformément au 3 de l'article 150-0 D du CGI."
                   : valeurSeule
                   ? valeur[0]
                   : "La valeur d'acquisition des titres cédés est de " + valeur[0] +
                         ", calculée selon le principe du prix moyen pondéré "
                         "conformément au 3 de l'article 150-0 D du CGI.",
             signet);
  NouvelleLigne();
  NouvelleLigne();

  if (!LignesComptees(CleInterfa, code + "0003").empty()) {
    TableauGain(s, v.determination);
    lignes(v.determination, "0003");
    // The foot has five cells with the 0005 figure last, or seven with the 0004 figure fifth and
    // the 0005 figure seventh. The variant's largeursFin must match the form chosen.
    if (v.determinationSansTotal) {
      fin(v.determination.largeursFin, {" ", " ", " ", " ", Premiere(CleInterfa, code + "0005")[0]});
    } else {
      fin(v.determination.largeursFin, {" ", " ", " ", " ", Premiere(CleInterfa, code + "0004")[0],
                                        " ", Premiere(CleInterfa, code + "0005")[0]});
    }
  }

  if (v.phraseExoneration && sortes[1]) {
    const Cellules premiere = Premiere(CleInterfa, "IWSIMCES" + chiffre + "1");
    // Compares the exempt share at two decimals: 0.004 becomes 0.4 and rounds to 0, so there is no
    // sentence, while 0.01 gives 1 and prints it.
    if (std::lround(ConvertitEnReel(premiere[5]) * 100) != 0) {
      s.AppliqueStyle("TEXTE2");
      NouvelleLigne();
      NouvelleLigne();
      Paragraphe(s, "La plus-value dégagée n'est pas imposable sur la part des titres qui font l'objet de "
                   "l'application de l'article 150 0 A 1-3 du CGI sans personne morale interposée, "
                   "soit : " +
                       Pourcentage(premiere[5]) +
                       ". Dans ce cas, l'assiette de taxation de la plus-value serait de : " +
                       Premiere(CleInterfa, code + "0006")[0] + " €.",
                 signet);
    }
  }
  if (v.phraseExoneration && sortes[3]) {
    s.AppliqueStyle("TEXTE2");
    NouvelleLigne();
    NouvelleLigne();
    Paragraphe(s, "Attention, l'abattement affiché ici ne bénéficiera pas au donataire qui restera "
                 "redevable de l'impôt de plus-value sur la totalité de la plus-value portant sur "
                 "l'usufruit.",
               signet);
    NouvelleLigne();
    NouvelleLigne();
  }

  // The second half starts on a new page however much room is left. The style is composed after
  // the break, since the break may itself apply the ordinary text style.
  Reprise(s, kTitrePlusValue, signet);
  const std::string enLigne = StylesTalmo() ? v.styleEnLigne : "S::POLICE:02,TAILLE:10";
  s.ComposeStyle(enLigne, "");
  for (int i = 0; i < 4; ++i) NouvelleLigne();
  for (const Cellules& c : Groupe(CleInterfa, "IWSIMCEEIF0")) {
    // A "#" marks a title row and is expected as its first character, which substr(1) removes:
    // "#Calcul" prints as "Calcul". The running style is composed again after the title, or the
    // following lines would keep the title's look.
    const bool titre = c[0].find('#') != std::string::npos;
    if (titre) s.AppliqueStyle("TITRE GRAPHE");
    s.EcritTexte(VirguleDecimale(titre ? c[0].substr(1) : c[0]), 0, "", 0);
    NouvelleLigne();
    if (titre) s.ComposeStyle(enLigne, "");
  }
  for (int i = 0; i < 3; ++i) NouvelleLigne();

  const std::vector<Cellules> pv1 = Groupe(CleInterfa, "IWSIMCESPV1");
  // Row 0 holds the column heading, so the search for an amount starts at row 1. It looks at both
  // persons' columns, not just that of person n. Once it succeeds there are at least two rows,
  // which is why pv1[0] can be read below without a test.
  bool calcul = false;
  for (size_t k = 1; k < pv1.size(); ++k)
    for (int i = 2; i <= 3; ++i)
      calcul = calcul || (!pv1[k][static_cast<size_t>(i)].empty() &&
                          pv1[k][static_cast<size_t>(i)] != "0");
  // Leaving here also skips the notes further down and the page break between the two persons.
  if (!calcul) return true;
  NouvelleLigne();
  NouvelleLigne();
  s.NouveauTableau();
  s.FixePlacement(3);
  BandeTitre(s, "125/c", "Calcul de la plus-value et du produit de cession net");
  const std::string w = "65,60/g,d";
  const std::string q = SansBlancsFinaux(pv1[0][4]);
  for (size_t k = 0; k < pv1.size(); ++k) {
    const std::string style =
        !bandees ? kLigneSimpleCession
        : k % 2 == 0     ? "(L)(G94)(A8)()(RTF_BLANC),(L)(G94)(A8)()(RTF_BLANC)/"
                         : "(L)(G90)(A8)()(RTF_BLANC),(L)(G90)(A8)()(RTF_BLANC)/";
    // Cell 2 belongs to person 1 and cell 3 to person 2. In row 0 it is the heading's text,
    // printed as it stands; in the other rows it is formatted as an amount.
    const std::string& valeurPersonne = pv1[k][n == 1 ? 2 : 3];
    AjouteRangee(s, style + w, {pv1[k][1], k == 0 ? valeurPersonne : Montant(valeurPersonne)});
  }
  fin(w, {" ", " "});
  s.AppliqueStyle("TEXTE2");
  for (const Cellules& c : Groupe(CleInterfa, kLigneCessionNoteContribution)) {
    NouvelleLigne();
    Paragraphe(s, c[1], signet);
  }
  for (int i = 0; i < 4; ++i) NouvelleLigne();

  const std::vector<Cellules> type = Groupe(CleInterfa, "IWPARTTYPE");
  const std::string regime = type.empty() ? "" : SupprimeBlancs(type[0][1], 3);
  const char r = regime.empty() ? ' ' : regime[0];
  // There are three sources for the closing text. A variant with its own notes gives a single note
  // by sale type; one without them uses the shared tax note, which also depends on the "O" flag in
  // cell 2 of the type row; and a variant that asks for no tax note prints the exemption
  // paragraphs instead.
  if (v.noteImposition && v.notes) {
    // The note of the type of sale alone, none for another type.
    const std::string note = Notes().imposition(r, false);
    if (!note.empty()) {
      Paragraphe(s, note, signet);
      NouvelleLigne();
    }
  } else if (v.noteImposition) {
    if (!type.empty()) {
      Paragraphe(s, NoteImpositionCession(r, SupprimeBlancs(type[0][2], 3) == "O"), signet);
      NouvelleLigne();
    }
    NouvelleLigne();
  } else {
    for (const ParagrapheCession& p : Notes().exoneration(r)) {
      Paragraphe(s, p.texte, signet);
      for (int i = 0; i < p.sauts; ++i) NouvelleLigne();
    }
  }
  NouvelleLigne();
  if (sortes[3]) {
    Paragraphe(s, Notes().droitsDonataires, signet);
    NouvelleLigne();
    NouvelleLigne();
  }
  if (sortes[3] || sortes[4]) {
    if (!v.extraitSerre) NouvelleLigne();
    for (size_t k = 0; k < kExtraitFicheTechnique.size(); ++k) {
      Paragraphe(s, kExtraitFicheTechnique[k].texte, signet);
      // Both tables are read with the same index, so a paragraph added to the extract needs its
      // own entry in kSautsExtraitSerre as well.
      const int sauts = v.extraitSerre ? kSautsExtraitSerre[k] : kExtraitFicheTechnique[k].sauts;
      for (int i = 0; i < sauts; ++i) NouvelleLigne();
    }
  }
  // For a couple the partner's part begins on a fresh page. After person 2 nothing follows in the
  // chapter, so no break is made.
  if (n == 1 && q == "Couple") Reprise(s, kTitrePlusValue, signet);
  return true;
}

namespace {

constexpr const char kSignetReinvestissement[] = "Réinvestissement";
constexpr const char kEnteteUni[] = "(T)(K)(R9C#BLANC#)";
constexpr const char kCessationTotale[] =
    "La cession des droits entraîne une cessation totale d'activité.";

// `nombre` cell styles joined by ",": `separateur` at the 1-based positions
// 2, 5, 8, ... (the narrow gaps between column pairs), `cellule` elsewhere;
// with `paires` false only position 2 is a gap.
std::string Cellules13(int nombre, bool paires, const std::string& cellule,
                       const std::string& separateur) {
  std::string r;
  for (int i = 1; i <= nombre; ++i) {
    // With 13 cells and paires true the gaps fall at 2, 5, 8 and 11, which are the columns of
    // width 1 in the thirteen-column table. With 6 cells and paires false there is one gap, after
    // the label.
    const bool gap = paires ? i >= 2 && (i - 2) % 3 == 0 : i == 2;
    r += (i > 1 ? "," : "") + (gap ? separateur : cellule);
  }
  return r;
}

std::string Colonnes(int nombre, const std::string& cellule) {
  std::string r;
  for (int i = 1; i <= nombre; ++i) r += (i > 1 ? "," : "") + cellule;
  return r;
}

}  // namespace

// Walks through two series of tables: the first for proceeds held in full ownership, the second
// for proceeds divided between full ownership (PP) and usufruct (US). Either may be absent, in
// which case its loop ends at once.
void CorpsCession::ImprimeReinvestissement() {
  Tsimpression s(&r_);
  s.EcritEntetePied("1,1");
  ImprimeMentionOkapiWealthCo(&r_, NomClient());
  ImprimeElementTrace(s, "Titre", "PATRIMOINE PROFESSIONNEL ; Réinvestissement ;DIVUVA");
  s.LimiteBas = 240;
  AjouteSignet(std::string(kSignetReinvestissement) + ";" + CodeDocument + ";" +
               std::to_string(CompteurSignets++));
  const std::vector<Cellules> pv1 = Groupe(CleInterfa, "IWSIMCESPV1");
  const std::string p = pv1.empty() ? "" : SansBlancsFinaux(pv1[0][4]);
  const long nombre = pv1.empty() ? 0 : std::lround(ConvertitEnReel(pv1[0][6]));
  // The title names the person only when the series has one table per person. The first series
  // learns this from the count in cell 6 of the first row, the second from the word "Couple".
  const auto titre = [](bool parPersonne, int q) {
    std::string t = "Affectation du produit de cession";
    if (parPersonne) t += q == 1 ? " (Monsieur)" : " (Madame)";
    return t;
  };
  // The call in the condition does the printing, which leaves the body empty. The first number
  // without rows ends the loop, so the tables must be numbered from 1 without a gap.
  for (int q = 1; ImprimeReinvestissementNumero(s, "IWSIMCESREI1", q, titre(nombre == 2, q)); ++q) {
  }
  for (int q = 1; ImprimeReinvestissementNumero(s, "IWSIMCESREI2", q, titre(p == "Couple", q)); ++q) {
  }
  // This chapter ends without FermeChapitre: it writes the closing mention itself and requests the
  // next page through the flag.
  MentionFinChapitre(&r_, 275);
  r_.NouvellePageRequise = true;
}

// Prints table number q of one series, and returns false when no row bears that number, which is
// the signal that stops the caller's loop.
bool CorpsCession::ImprimeReinvestissementNumero(Tsimpression& s, const std::string& code, int q,
                                                   const std::string& titre) {
  const VarianteCession& v = variante_;
  std::vector<Cellules> lignes;
  Cellules resume{};
  bool present = false;
  for (const LigneTravail& l : LignesTravail(CleInterfa, code)) {
    if (l.numero1 != q) continue;
    present = true;
    Cellules c{};
    DecoupeListeVirgule(l.texte, c, static_cast<int>(c.size()));
    // Second number 0 marks the summary row, which feeds the foot and the cessation sentence;
    // other numbers are rubrics, one per line of the table.
    if (l.numero2 == 0)
      resume = c;
    else
      lignes.push_back(c);
  }
  if (!present) return false;
  const bool plein = code == "IWSIMCESREI1";
  // Only the rubrics the study places something in: their amounts and
  // shares (the seller's, then the dismembered owner's where both sell).
  const auto place = [](const Cellules& c, std::initializer_list<size_t> colonnes) {
    return std::any_of(colonnes.begin(), colonnes.end(),
                       [&](size_t i) { return ConvertitEnReel(c[i]) != 0; });
  };
  // In the full-ownership rows cell 1 is the amount and cell 3 the share. In the divided rows
  // cells 1 and 2 are the two amounts, and 5 and 7 the two shares. One value other than zero is
  // enough to keep the rubric.
  std::erase_if(lignes, [&](const Cellules& c) {
    return !(plein ? place(c, {1, 3}) : place(c, {1, 2, 5, 7}));
  });
  // The summary is checked as well: a total of 5000 without any remaining rubric still prints the
  // table and not the sentence saying that nothing is reinvested.
  const bool rien =
      lignes.empty() && !(plein ? place(resume, {0, 4}) : place(resume, {0, 3, 7, 8}));
  // The lower limit of 200 has to be set after SautCession, which puts it back to 240. It applies
  // only when this break was made.
  if (PositionY() > 160) {
    SautCession(s, kSignetReinvestissement);
    s.LimiteBas = 200;
  }
  s.AppliqueStyle("TITRE GRAPHE");
  for (int i = 0; i < 3; ++i) NouvelleLigne();
  s.EcritTexte(titre, 0, "", 0);
  if (!plein) NouvelleLigne();
  s.AppliqueStyle("TEXTE2");
  if (r_.Rtf) r_.Rtf->NouveauParagraphe();
  for (int i = 0; i < (plein ? 2 : 1); ++i) NouvelleLigne();
  if (rien) {
    s.EcritTexte("Le produit de cession n'est pas réinvesti.", 0, "", 0);
    NouvelleLigne();
    NouvelleLigne();
    if (SupprimeBlancs(resume[plein ? 3 : 6], 3) == "1") s.EcritTexte(kCessationTotale, 0, "", 0);
    // Nothing reinvested is still a table found: true lets the caller go on to the next number,
    // which may belong to the partner.
    return true;
  }

  s.NouveauTableau();
  s.FixePlacement(3);
  const bool uni = v.reinvestissementUni && StylesTalmo();
  // In the uniform Talmo look the gap columns carry the same style as the others; elsewhere they
  // have a shade of their own, so the column pairs stand apart.
  const auto entete = [&](int n, bool paires) {
    return uni ? Colonnes(n, kEnteteUni) : Cellules13(n, paires, "(T)(G90)(AG7)", "(T)(G100)(AG7)");
  };
  const auto ligne = [&](int n, bool paires, int k) {
    if (uni) return Colonnes(n, plein ? "(L)(B0)(R9)" : "(L)(K)(R9C#BLANC#)");
    const std::string g = k % 2 ? "(L)(G94)(T8)" : "(L)(G90)(T8)";
    return Cellules13(n, paires, g, "(L)(G100)(T8)");
  };
  std::string fin;
  if (plein) {
    // The columns add up to the 100 of the bands above and below: 39 + 1 + 4 x 15.
    const std::string w = "/39,1,15,15,15,15/g,c,c,c,c,c";
    AjouteRangee(s, "TMG/100/c", {" "});
    AjouteRangee(s, entete(6, false) + w, {" ", " ", "Pourcent.", "Montant", "Rendt", "Revenu"});
    AjouteRangee(s, entete(6, false) + w, {" "});
    BandesEntete(s);
    // An amount placed with no yield: its rate and income print their 0.
    const auto ouZero = [](const std::string& t, const std::string& montant, const char* zero) {
      // With an amount of 5000 and an empty yield the result is "0,00"; with an amount of 0 the
      // empty text stays empty, and a yield that is present is returned unchanged.
      return ConvertitEnReel(montant) != 0 && SupprimeBlancs(t, 3).empty() ? std::string(zero) : t;
    };
    int k = 0;
    // Rates keep their point in the rows, where commas part the cells.
    for (const Cellules& c : lignes)
      AjouteRangee(s, ligne(6, false, ++k) + w,
                   {c[0], " ", VirguleDecimale(c[3]), c[1],
                    ouZero(VirguleDecimale(c[4]), c[1], "0,00"), ouZero(c[2], c[1], "0")});
    BandesFin(s, "/100/c");
    AjouteRangee(
        s, "FMG" + w,
        {" ", " ", VirguleDecimale(SupprimeBlancs(resume[4], 3)), SupprimeBlancs(resume[0], 3), " ",
         ouZero(SupprimeBlancs(resume[1], 3), resume[0], "0")});
    AjouteRangee(s, "FBG/100/c", {});
    s.AppliqueStyle("TEXTE2");
    NouvelleLigne();
    NouvelleLigne();
    if (SupprimeBlancs(resume[3], 3) == "1") s.EcritTexte(kCessationTotale, 0, "", 0);
  } else {
    // Here 39 + 4 x 1 + 8 x 15 = 163, the width of the bands. The nine-column heading row reaches
    // the same total with 39 + 4 x 1 + 4 x 30, which places each heading over its PP and US pair.
    const std::string w = "/39,1,15,15,1,15,15,1,15,15,1,15,15/g,c,c,c,c,c,c,c,c,c,c,c,c";
    AjouteRangee(s, "TMG/163/c", {" "});
    const std::string neuf =
        uni ? Colonnes(9, kEnteteUni)
            : "(T)(G90)(AG7),(T)(G100)(AG7),(T)(G90)(AG7),(T)(G100)(AG7),(T)(G90)(AG7),"
              "(T)(G100)(AG7),(T)(G90)(AG7),(T)(G100)(AG7),(T)(G90)(AG7)";
    AjouteRangee(s, neuf + "/39,1,30,1,30,1,30,1,30/g,c,c,c,c,c,c,c,c",
                 {" ", " ", "En pourcentage", " ", "En montant", " ", "Rendement", " ", "Revenu"});
    AjouteRangee(s, entete(13, true) + w,
                 {" ", " ", "PP", "US", " ", "PP", "US", " ", "PP", "US", " ", "PP", "US"});
    AjouteRangee(s, entete(13, true) + w, {" "});
    BandesEntete(s);
    int k = 0;
    // The stored order differs from the printed one: shares are in cells 5 and 7, amounts in 1 and
    // 2, yields in 6 and 8, and income in 3 and 4. In each pair the PP figure comes first, then
    // the US figure.
    for (const Cellules& c : lignes)
      AjouteRangee(s, ligne(13, true, ++k) + w,
                   {c[0], " ", c[5], c[7], " ", c[1], c[2], " ", c[6], c[8], " ", c[3], c[4]});
    BandesFin(s, "/163/c");
    // With this option the foot has thirteen cells, gaps included, one for each width in w, so
    // shares, amounts and income fall under their own columns. The yield pair stays blank, as the
    // summary supplies no figure for it.
    if (v.totauxSousLeursColonnes)
      AjouteRangee(s, "FMG" + w,
                   {" ", " ", resume[7], resume[8], " ", resume[0], resume[3], " ", " ", " ", " ",
                    resume[1], resume[4]});
    else
      AjouteRangee(s, "FMG" + w,
                   {" ", " ", resume[7], resume[8], resume[0], resume[3], " ", " ", resume[1],
                    resume[4]});
    AjouteRangee(s, "FBG/163/c", {});
    if (SupprimeBlancs(resume[6], 3) == "1") {
      s.AppliqueStyle("TEXTE2");
      for (int i = 0; i < 3; ++i) NouvelleLigne();
      s.EcritTexte(kCessationTotale, 0, "", 0);
    }
  }
  return true;
}

}  // namespace velmora
