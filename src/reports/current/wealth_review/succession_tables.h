// The tables the succession studies share, at the first and at the second
// death: earlier gifts and legacies, the net estate with its remarks and the
// usufruct scale, the reserve with its pie and text, and the distribution
// (contracts, fiscal base, heirs, remarks, pies). Each routine draws on the
// chapter's page from the job's rows; what differs between the two studies
// (widths, texts, where the page breaks) comes in its description.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/print_jobs/job_reader.h"

namespace velmora {

class Timp_rtf_document;
class Tsimpression;

// The page a chapter draws on and the job it reads.
struct PageSuccession {
  Timp_rtf_document& document;
  Tsimpression& s;
  std::string cle;      // the job key
  std::string chiffre;  // the deceased's partner digit, "1" or "2"
  // The band rows "TBGC" and "EFHC" in the Talmo edition only.
  bool bandesTalmoSeulement = false;
  // The older wording of the reserve's explanations and of the usufruct
  // scale's note, and the older scale's stripes.
  bool textesAnciens = false;
};

// A band row "TBGC" or "EFHC" when the page's layout draws it; any other row.
void RangeeBandeSucc(PageSuccession& p, const std::string& descripteur,
                     const std::vector<std::string>& cellules);

// The trimmed label of an ANNEXE code (group and code); empty when no record
// carries exactly that code.
std::string LibelleCodeAnnexe(const std::string& code);

// Whether the job has a row of that code; the first row's text as a whole
// number, 0 when there is none.
bool LigneSuccessionPresente(const std::string& cle, const std::string& code);
int ValeurLigneSuccession(const std::string& cle, const std::string& code);

// Paragraph, new line, heading ("TITRE GRAPHE", text, new line, "TEXTE2", new
// line) as the studies write them.
void ParagrapheSuccession(Tsimpression& s, const std::string& texte);
void LignesSuccession(Timp_rtf_document& document, int n);
void TitreSuccession(PageSuccession& p, const std::string& titre);

// The person the job's "IWNUMCLI" row names (dossier code and partner
// digit); false, and `code` untouched, when the job has no such row.
bool PersonneSuccession(const std::string& cle, std::string& code);
// Name (trimmed, its "(x)" marker removed) and first name of a CLIENT record.
void NomsPersonneSuccession(const std::string& code, std::string& nom, std::string& prenom);

// Civility (long form), first name and name of the CLIENT record in the
// buffer, as the studies name a person.
std::string NomCompletClientSucc();

// "Les successibles": how many persons inherit, then the job's heirs with
// their relationship and remark in a borderless table of `largeurs`.
void ImprimeSuccessibles(PageSuccession& p, const std::string& largeurs);

// A page break inside a chapter, taken when the position is at or below
// `seuil` mm: the chapter's end mention, the new page under the repeated
// title, the edition's mention when asked, "TEXTE2", then `lignesApres` new
// lines; `lignesSinon` new lines when no break is due.
struct SautSuccession {
  float seuil = 0;
  int lignesApres = 0;
  int lignesSinon = 0;
  bool mention = true;
};
bool SautSuccessionSiBesoin(PageSuccession& p, const SautSuccession& saut);

// ---- Earlier gifts and legacies ---------------------------------------------

struct DescriptionDonations {
  std::string largeurTitre;     // the title rows
  std::string largeursEntete;   // the five-column heading rows
  bool titreDouble = true;      // a second title row under the first
  bool largeursEntete2 = true;  // the second heading row states its widths
  std::string largeurs;         // the eight columns
  std::vector<std::string> entete1, entete2;  // five cells each
  std::vector<std::string> assiette, civileFiscale;  // eight cells each
  std::string totalDonations = "Total des donations";
  std::string totalLegs = "Total des legs";
  // What comes before the table's heading: a page break or blank lines.
  std::function<void(PageSuccession&)> ouverture;
  int lignesApresTitre = 2;
};

// The table of the job's gift rows grouped by heir, its two totals, then the
// numbered notes of the exemptions met. No row: nothing but the notes' style.
void ImprimeTableDonations(PageSuccession& p, const DescriptionDonations& d);

// ---- Net estate ---------------------------------------------------------------

struct DescriptionActifNet {
  SautSuccession sautRemarques{230, 3, 1, true};
  int lignesAvantBareme = 1;
  SautSuccession sautBareme{200, 3, 0, true};
};

// The lines of the estate (number, label, assets, liabilities, deduction),
// kept by line number; a number of 0 or less is left out and reported.
struct LigneActifNet {
  bool presente = false;
  std::string libelle;
  double actif = 0, passif = 0, deduction = 0;
};
std::vector<LigneActifNet> LignesActifNet(const std::string& cle);

// The table of the estate, then its remarks and the usufruct scale.
void ImprimeActifNet(PageSuccession& p, const DescriptionActifNet& d);
// From the break before the remarks on: remarks, then the usufruct scale.
void ImprimeRemarquesActifNet(PageSuccession& p, const DescriptionActifNet& d);
void ImprimeBaremeUsufruit(PageSuccession& p);

// ---- Reserve and disposable portion -------------------------------------------

struct DescriptionReserve {
  std::string libelleDonations = "Donations rapportables (revalorisées)";
  std::string libelleSomme = "Actif net + donations rapportables revalorisées";
  SautSuccession sautGraphe{230, 3, 2, true};
  SautSuccession sautTexte{220, 2, 0, true};
  // The styles applied before the explanations (null: none).
  const char* stylesExplications[3] = {"S::CENTRE", "ANNULE", "TEXTE2"};
};
void ImprimeReserve(PageSuccession& p, const DescriptionReserve& d);

// ---- Distribution -------------------------------------------------------------

// One heir of the distribution table.
struct HeritierRepartition {
  std::string nom;
  double assiette = 0, droits = 0;
};

struct DescriptionRepartition {
  SautSuccession apresContrats{234, 0, 1, false};
  SautSuccession apresAssiette{158, 0, 0, false};
  SautSuccession apresHeritiers{228, 2, 2, false};
  int graphes = 2;        // 2: bases and duties side by side; 1: bases only
  int heritiersGraphe = 12;
  // The contracts' heading opens with its titled row instead of a rule.
  bool contratsEnteteTitre = false;
  // The heirs' table: blank lines before its title, whether the title is
  // followed by two new lines, its heading and rows, lines after it.
  int lignesAvantTableau = 0;
  bool titreTableauEspace = false;
  std::string largeursEntete = "70,30,30,20";
  std::string alignementsEntete = "c,c,c,c";
  std::vector<std::string> entete1 = {"Successibles", "Assiette", "Droits"};
  std::vector<std::string> entete2 = {"", "fiscale", "de"};
  std::vector<std::string> entete3 = {"", "", "succession"};
  std::string alignementsLignes = "c,c,c,c";
  int lignesApresTableau = 0;
  // The charts after the remarks; empty: bases and duties side by side.
  std::function<void(PageSuccession&, const std::vector<HeritierRepartition>&)> graphe;
};
std::vector<HeritierRepartition> HeritiersRepartition(const std::string& cle);
// The heirs' table under a spaced title, its duties column wider and its
// heading words indented.
void EnteteRepartitionLarge(DescriptionRepartition& d);

// The share of the duties an heir pays: " " when the total rounds to 0 or the
// heir pays less than 1, else "25.00 %".
std::string PartDroits(double droits, double totalDroits);

void ImprimeContratsAssuranceVie(PageSuccession& p, const DescriptionRepartition& d);
void ImprimeAssietteFiscale(PageSuccession& p);
void ImprimeTableauRepartition(PageSuccession& p, const DescriptionRepartition& d);
// The three sections with the breaks between them.
void ImprimeRepartitionSuccessorale(PageSuccession& p, const DescriptionRepartition& d);

}  // namespace velmora
