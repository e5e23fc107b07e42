/*
 * Real-estate reports run from one table that gives each class its print code, titles, footer
 * style and chapters. The driver looks up the running class's entry, keeps the chapters its print
 * code serves, prints a divider listing the chosen ones, then hands each to the class's own
 * chapter routine. Those routines draw on the row readers, which turn the job's comma-separated
 * work rows into cells, and on the helpers that open chapters and build tables. The open dossier's
 * code is shared state: it selects the client record and may be switched for the length of a run.
 */
#include "reports/current/realestate/realestate_frame.h"

#include "document/style/editions.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"
#include "foundation/print_jobs/rows/products_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "foundation/text/wording.h"
#include "wizard/report_class_list.h"

namespace velmora {

namespace {

constexpr const char* kEtudeImmobiliere = " SIMULATION IMMOBILIERE ";
constexpr const char* kLoueurMeuble = " SIMULATION LOUEUR EN MEUBLE ";

}  // namespace

// One attribute group per border code, comma-separated, then a slash and the widths. Codes "" and
// "1G" with "30,30/c,c" end in "()(RTF_COULEUR),(T)(K)(R9C#BLANC#)(1G)(RTF_COULEUR)/30,30/c,c".
std::string DescripteurEnteteEtude(std::initializer_list<const char*> bords,
                                   const std::string& largeurs) {
  std::string d;
  for (const char* b : bords) {
    if (!d.empty()) d += ",";
    d += std::string("(T)(K)(R9C#BLANC#)(") + b + ")(RTF_COULEUR)";
  }
  return d + "/" + largeurs;
}

bool ChapitreImmobilier::ServiCode(const std::string& code) const {
  if (codes == nullptr) return true;
  // Commas around both the list and the code make the match whole: "IMPCEIMM" is not found in
  // ",IMPCEIMM1,IMPCEIMM3,", while "IMPCEIMM3" is.
  const bool nomme = (std::string(",") + codes + ",").find("," + code + ",") != std::string::npos;
  // With `sauf` the answer flips: a listed code gives true != true, so the row is left out, and an
  // unlisted one keeps it.
  return nomme != sauf;
}

// Built on the first call and kept until the program ends, so the pointers and references handed
// out from it stay valid.
const std::vector<DescriptionRapportImmobilier>& DescriptionsRapportsImmobiliers() {
  // The values are positional: a field inserted in the middle of either struct shifts those after
  // it. Rows may share an option field, as the sale study's do with 5, so a single "O" can print
  // several chapters.
  static const std::vector<DescriptionRapportImmobilier> kTable = {
      {classe::Timp_SimAcquisImmo_V2, "IMPVELMIR", "SIMULATION IMMOBILIERE", "Simulation immobilière",
       "ENTETE1", -1, kEtudeImmobiliere,
       {{3, "Paramètres de l'étude"},
        {4, "Evolution du résultat foncier"},
        {5, "Evolution de la fiscalité"},
        {6, "Evolution de la trésorerie"},
        {7, "Bilan de l'étude"},
        // A study without the side account's rows has no comparison to print.
        {8, "Comparatif avec l'assurance-vie", false, 10, nullptr, false, true}}},
      {classe::Timp_SimLmp_V2, "IMPSIMLMP", "SIMULATION LOUEUR EN MEUBLE", "Simulation immobilière",
       "ENTETE1", -1, kLoueurMeuble,
       {{3, "Paramètres de l'étude"},
        {4, "Evolution du résultat d'exploitation"},
        {5, "Evolution de la fiscalité"},
        {6, "Evolution du budget"},
        {7, "Bilan de l'étude"},
        {8, "", false, 10, nullptr, false, true}}},
      {classe::Timp_SimnLmp_V2, "IMPSIMNLMP", "SIMULATION LOUEUR EN MEUBLE", "Simulation immobilière",
       "PIED1", -1, kLoueurMeuble,
       {{3, "Paramètres de l'étude"},
        {4, "Evolution du résultat d'exploitation"},
        {5, "Evolution de la fiscalité", false, 7},
        {6, "Evolution du budget"},
        {7, "Bilan de l'étude"},
        {8, "Effort d'épargne"},
        {9, "Comparatif assurance-vie", false, 10, nullptr, false, true}},
       false, true},
      {classe::Timp_SimnBIC_V2, "IMPSIMNBIC", "SIMULATION LOUEUR EN MEUBLE", "Simulation immobilière",
       "PIED1", -1, kLoueurMeuble,
       {{3, "Paramètres de l'étude"},
        {4, "Economie d'impôt", true},
        {5, "Evolution des flux fiscaux", true},
        {6, "Trésorerie", true},
        {7, "Bilan de l'étude"},
        {8, "Comparatif assurance-vie", false, 10, nullptr, false, true}},
       false, true},
      // Each of the two life-insurance chapters of the first code opens its
      // own page; the third code adds the comparison of flows.
      {classe::Timp_SimCessImmo_V2, "IMPCEIMM1", "SIMULATION DE CESSION IMMOBILIERE",
       "Simulation Immobilière", "ENTETE1", -1, "SIMULATION DE CESSION IMMOBILIERE ",
       {{3, "Définition du bien"},
        {4, "Calcul de la plus-value"},
        {5, "Comparatif assurance-vie", false, 10, "IMPCEIMM1,IMPCEIMM3"},
        {5, "", false, 10, "IMPCEIMM1,IMPCEIMM3"},
        {5, "Comparaison des flux", false, 10, "IMPCEIMM3"},
        {5, "Tableau des réinvestissements", false, 10, "IMPCEIMM1,IMPCEIMM3", true}},
       true, true},
      {classe::Timp_SimAcquisImmoNv_V2, "IMPVELMOR", "SIMULATION IMMOBILIERE",
       "Simulation immobilière", "PIED1", -1, kEtudeImmobiliere},
      {classe::Timp_SimAcquisImmoRF_V2, "IMPVELMORRF", "SIMULATION IMMOBILIERE",
       "Simulation immobilière", "PIED1", 4, kEtudeImmobiliere},
      {classe::Timp_emp_V2, "IMPEMPR", "Situation des emprunts", "", "PIED2", -1},
      {classe::Timp_AmortiEmp_V2, "IMPEMPR1", "TABLEAU D'AMORTISSEMENT D'EMPRUNT",
       "Tableau d'amortissement d'emprunt", "PIED2", -1},
      {classe::Timp_PlusValuesImmo_V2, "IMPPLUVAIR", "PLUS-VALUES IMMOBILIERES",
       "Plus-values immobilières", "ENTETE1", -1},
      {classe::Timp_PlusValuesImmoUsa_V2, "IMPPLUVAIM", "PLUS-VALUES IMMOBILIERES",
       "Plus-values immobilières", "ENTETE1", -1},
  };
  return kTable;
}

// The table's order is the printing order. The divider and the driver both start from this list,
// so they agree on which rows the print code serves.
std::vector<ChapitreImmobilier> RapportImmobilier::ChapitresDuCode() const {
  std::vector<ChapitreImmobilier> r;
  for (const ChapitreImmobilier& c : Description().chapitres)
    if (c.ServiCode(CodeDocument)) r.push_back(c);
  return r;
}

bool RapportImmobilier::ComparaisonTrouvee() const {
  return !LignesTravail(CleInterfa, kLigneEvolutionVersLib).empty();
}

// Does nothing by default: a class that runs the driver must override it, or its chosen chapters
// get no content.
void RapportImmobilier::ImprimeChapitreImmobilier(const ChapitreImmobilier&) {}

// The order matters: the dossier is switched first, because the divider and the chapters read the
// client through it, then the options are read, and the divider comes before the chapters.
void RapportImmobilier::ImprimeEtude(const std::string& flags) {
  const DescriptionRapportImmobilier& d = Description();
  Tsimpression s(this);
  s.ChargePolices();
  // The dossier a study switches to, or leaves, is the open one again
  // whatever way the driver ends.
  struct Garde {
    std::string code;
    bool actif;
    ~Garde() {
      // The code was copied before any switch below. `restaureDossier` alone also puts it back,
      // for a dossier changed by a chapter routine while the study runs.
      if (actif) CodeDossierCourant = code;
    }
  } garde{CodeDossierCourant, d.changeClient || d.restaureDossier};
  if (d.changeClient) {
    const std::vector<LigneTravail> l = LignesTravail(CleInterfa, "IWNUMCLI");
    if (!l.empty()) {
      const ChampsOptions c = DecoupeCellules(SupprimeEspaces(l.front().texte));
      // Only the first cell of the first row counts, cut to nine characters: "1234567890" opens
      // "123456789". A missing row or a blank cell leaves the current dossier open.
      const std::string client = SupprimeBlancs(c[0], 3);
      if (!client.empty()) CodeDossierCourant = client.substr(0, 9);
    }
    // Read in both cases, so the client record matches the dossier even when no switch took place.
    HLitRecherche("CLIENT", "CODCLI", CodeDossierCourant);
  }
  const ChampsOptions options = OptionsImmobilier(flags);
  ImprimeIntercalaire(options);
  for (const ChapitreImmobilier& c : ChapitresDuCode()) {
    // `champ` indexes the option cells directly, without a bounds check, so table values must stay
    // within the 64 fields. Anything but exactly "O" skips the chapter.
    if (options[static_cast<size_t>(c.champ)] != "O") continue;
    if (c.apresComparaison && !ComparaisonTrouvee()) continue;
    // The page takes its orientation and left margin from the chapter's row, so it must be opened
    // before the chapter's routine writes.
    if (NouvellePageRequise) s.SautPage(false, c.paysage, c.margeGauche, 15);
    ImprimeChapitreImmobilier(c);
  }
}

// Its tests mirror the driver's and must change with them. A chapter with an empty line prints
// unannounced: for "IMPCEIMM3" with fields 3 and 5 chosen, four chapters run but the divider names
// three.
void RapportImmobilier::ImprimeIntercalaire(const ChampsOptions& options) {
  std::vector<std::string> sections;
  // The divider announces only what follows it: a comparison without its
  // rows prints no page.
  for (const ChapitreImmobilier& c : ChapitresDuCode())
    if (options[static_cast<size_t>(c.champ)] == "O" && *c.intercalaire != '\0' &&
        !(c.apresComparaison && !ComparaisonTrouvee()))
      sections.push_back(c.intercalaire);
  ImprimeIntercalaireImmobilier(options, sections);
}

void RapportImmobilier::ImprimeIntercalaireImmobilier(const ChampsOptions& options,
                                                      const std::vector<std::string>& sections) {
  // The client's record is read for the name whether the page prints or not.
  HLitRecherche("CLIENT", "CODCLI", CodeDossierCourant);
  DescriptionIntercalaire d;
  d.titreRapport = Description().signetEtude;
  d.titreChapitre = Description().titreIntercalaire;
  d.libelleSignet = "Entête de chapitre...";
  ImprimeIntercalaireCadre(options, d, sections);
}

// Compares the names' text, not their addresses. The pointer returned belongs to the table and
// must not be freed.
const DescriptionRapportImmobilier* DescriptionRapportImmobilierDeClasse(const std::string& classe) {
  for (const DescriptionRapportImmobilier& d : DescriptionsRapportsImmobiliers())
    if (classe == d.classe) return &d;
  return nullptr;
}

const DescriptionRapportImmobilier& RapportImmobilier::Description() const {
  // The stand-by for a class outside the table: no chapters, empty titles and the "PIED1" footer
  // style. Being static, it outlives the reference returned.
  static const DescriptionRapportImmobilier kHorsFamille{};
  const DescriptionRapportImmobilier* d = DescriptionRapportImmobilierDeClasse(Classe());
  return d ? *d : kHorsFamille;
}

// Modes 2, 12 and 22 write both footer lines empty, and the rest go to the base class. "TEXTE1" is
// applied last so that the text that follows does not keep the footer's style.
void RapportImmobilier::ImprimePied(int mode) {
  // The divider's footers stay empty even in the numbered and edition runs.
  if (mode != 2 && mode != 12 && mode != 22) {
    CurrentLayoutReport::ImprimePied(mode);
    return;
  }
  Tsimpression s(this);
  s.AppliqueStyle(StyleDebutPied());
  EcritLignePied("", 1);
  EcritLignePied("", 2);
  s.AppliqueStyle("TEXTE1");
}

ChampsOptions RapportImmobilier::OptionsImmobilier(const std::string& flags) const {
  return LitOptions(CleInterfa, SupprimeEspaces(flags));
}

// When several rows share the code and number, the first one wins.
std::string RapportImmobilier::TexteLigne(const std::string& code, int numero1) const {
  const std::vector<LigneTravail> lignes = LignesTravail(CleInterfa, code, numero1);
  return lignes.empty() ? std::string() : lignes.front().texte;
}

// The cells start from a new record at each call, so a short row cannot show values from the one
// read before.
ChampsOptions RapportImmobilier::DecoupeCellules(const std::string& texte) {
  ChampsOptions c;
  DecoupeListeVirgule(SupprimeBlancs(texte, 3), c, kChampsOptions);
  return c;
}

// A missing row is split as an empty text, so callers can index a cell without first testing that
// the row exists.
ChampsOptions RapportImmobilier::LitLigne(const std::string& code, int numero1) const {
  return DecoupeCellules(TexteLigne(code, numero1));
}

// Counts on a date written year first in cell 1: "20240315" gives 2024.
int RapportImmobilier::AnneeDeLigne(const std::string& code, int numero1) const {
  return ConvertitEnEntier(CopyFrom(TexteCellule(LitLigne(code, numero1)[1]), 1, 4));
}

// Takes the rows whatever their number, unlike LitLigne, and returns an empty list when the job
// has none.
std::vector<ChampsOptions> RapportImmobilier::LitFamille(const std::string& code) const {
  std::vector<ChampsOptions> r;
  for (const LigneTravail& l : LignesTravail(CleInterfa, code)) r.push_back(DecoupeCellules(l.texte));
  return r;
}

// The outline entry carries the print code and section: "Bilan de l'étude" as section 7 of
// "IMPVELMIR" becomes "Bilan de l'étude;IMPVELMIR;7". The break position is set after the opening,
// for the rows that follow.
void RapportImmobilier::EnteteChapitre(Tsimpression& s, const std::string& chapitre, int section,
                                       float positionSaut, const std::string& signet) {
  OuvreChapitre(s, std::string(Description().titreEtude) + " ; " + chapitre + " ;DIVUVA");
  s.LimiteBas = positionSaut;
  AjouteSignet((signet.empty() ? chapitre : signet) + ";" + CodeDocument + ";" + std::to_string(section));
}

// The end mention must come before the page change to land on the page being left. No `signet` is
// passed on, so the continuation's outline entry takes the chapter's title.
void RapportImmobilier::SuiteChapitre(Tsimpression& s, const std::string& chapitre, int section,
                                      float positionSaut) {
  MentionFinChapitre(this, 275);
  NouvellePageChapitre(s);
  EnteteChapitre(s, chapitre, section, positionSaut);
}

// Even bands take "L1/" and odd ones "L2/". The count is passed by value, so the caller advances
// it between rows.
void RapportImmobilier::RangeeBande(Tsimpression& s, int bande, const std::string& colonnes,
                                    const std::vector<std::string>& cellules) {
  AjouteRangee(s, std::string(bande % 2 == 0 ? "L1/" : "L2/") + colonnes, cellules);
}

void RapportImmobilier::NoteMontants(Tsimpression& s, int largeur) {
  s.ImprimeElement("MONTANT", std::to_string(largeur) + ";");
}

// Call it once the headings are in place and before the first data row.
void RapportImmobilier::OuvreBandes(Tsimpression& s, const std::string& separateur) {
  s.AjouteLigne("TBG", "");
  s.AjouteLigne("TBGC", separateur);
  s.AjouteLigne("TBAN6", "");
}

// Three blank rule rows come first, then the totals, then a closing row without cells. All five
// share `colonnes`, which must be the body's widths for the columns to line up.
void RapportImmobilier::FermeTableau(Tsimpression& s, const std::string& colonnes,
                                     const std::vector<std::string>& totaux) {
  for (const char* style : {"EFH/", "EFHC/", "FHG/"}) AjouteRangee(s, style + colonnes, {" "});
  AjouteRangee(s, "FMG/" + colonnes, totaux);
  AjouteRangee(s, "FBG/" + colonnes, {});
}

// The surrounding blanks go before the conversion, so a padded cell reads like a bare one.
double RapportImmobilier::ReelCellule(const std::string& cellule) {
  return static_cast<double>(ConvertitEnReel(SupprimeBlancs(cellule, 3)));
}

std::string RapportImmobilier::TexteCellule(const std::string& cellule) {
  return SupprimeBlancs(cellule, 3);
}

// Gives text for printing; sums should start from ReelCellule, since an amount that rounds to 0
// comes back empty here.
std::string RapportImmobilier::MontantCellule(const std::string& cellule) {
  return FormateMontantTexte(SupprimeBlancs(cellule, 3), false);
}

}  // namespace velmora
