// The one base of the older-layout report classes of every family. What it
// does differently from the current layout is data: a row per family (the
// footer's left line, how the flags are split and tested, the page header)
// and a row per class (print code, outline and divider texts, footer style
// and variant, whose dossier code the report runs on, landscape chapters).
// A family or class is added as a row, never as a second base.
#pragma once

#include <string>
#include <vector>

#include "reports/common/layout_frame.h"

namespace velmora {

// The footer's left line of a family.
enum class MentionPiedAncienne {
  TalmoSeulement,  // empty, but the edition's own sentence in Talmo
  Standard,        // the standard sentence (Talmo's in Talmo)
};

// How a family splits its flags text; both give the same fields.
enum class DecoupeDrapeaux { Virgule, Caractere };

struct FamilleAncienne {
  const char* nom;
  // What the family's own texts call its driver and its page-started flag.
  const char* pilote;
  const char* drapeauPage;
  MentionPiedAncienne mention;
  int premiereCellule;  // a row's cells counted from 0 or from 1
  DecoupeDrapeaux decoupe;
  TestDrapeau testDefaut;  // how a chapter's field chooses it, unless a row says
  bool enteteVide;         // two empty header lines; false: the class draws its own
};

// Footer variants: A is the footer every wealth-review class prints; the
// other letters are further families' variants. G and H: the practice-to-
// company studies, mode 1 with the studies' own sentence in the Talmo
// edition only (G) or an empty line (H), mode 11's chapter part cut at 110.
// The cover and savings families: A and A2 standard; B and B1 start in
// "PIED1" in the Talmo edition only, B1 and D draw mode 1 in every edition;
// C's mode 1 names the documents chapter; E and E2 leave mode 1's left line
// empty and draw mode 22 as the numbered pages, plainly; F1 (their F) and F2
// draw every mode but 1 and 2 plainly, F2's mode 1 as E's.
enum class FormePiedAncienne { A, B, C, D, E, F1, F2, G, H, B1, E2, A2 };

// Whose dossier code the report runs on.
enum class DossierRapport {
  Ouvert,    // the open dossier's, as it is
  NumeroCli,  // the job's "IWNUMCLI" row's first nine characters
  NumeroCliSinonVide,  // the same, or none at all without the row
};

struct ClasseAncienne {
  const char* classe;
  const char* famille;
  const char* codeImpression;
  const char* titreRapport;    // outline entry "IMP_" + this
  const char* motIntercalaire;  // the divider's title
  const char* element;         // "INTERCALAIRE" or "INTERCALAIRE+"
  const char* libelleSignet;   // divider entry label, before ";<code>;1"
  const char* styleDebutPied;  // "PIED1" or "ENTETE1"
  FormePiedAncienne variantePied;
  DossierRapport dossier;
  bool paysage;  // chapters open on landscape pages
  // The footer's first style outside the Talmo edition, when it is not
  // `styleDebutPied` there.
  const char* styleDebutPiedHorsTalmo = nullptr;
};

// Adds a family's or a class's row (a family's register does, before its
// classes print); a row of the same name replaces the earlier one.
void EnregistreFamilleAncienne(const FamilleAncienne& famille);
void EnregistreClasseAncienne(const ClasseAncienne& classe);
// Back to the built-in rows (tests).
void ReinitialiseTablesAnciennes();

// The rows, found by name; null when there is none.
const FamilleAncienne* TrouveFamilleAncienne(const std::string& nom);
const ClasseAncienne* TrouveClasseAncienne(const std::string& classe);
const std::vector<FamilleAncienne>& FamillesAnciennes();
const std::vector<ClasseAncienne>& ClassesAnciennes();

// Where the amounts note ends (mm from the left margin): the right edge of
// a centred table `largeurTable` wide in a writing width, halves truncated
// toward zero, never left of the margin.
int PositionNoteAncienne(int largeurTable, int largeurEcriture);
// "(Montants exprimés en ...)" right-aligned there, in "TEXTE3" between two
// new lines; the style back to "TEXTE1".
void EcritNoteMontantsAncienne(Timp_rtf_document& document, Tsimpression& s, int largeurTable);
// Under a table whose totals and running columns add the exact amounts, not
// the euros its rows print: the sentence that says so, in "TEXTE3"; the
// style back to "TEXTE1".
void EcritNoteSommesExactes(Timp_rtf_document& document, Tsimpression& s);

class OlderLayoutReport : public LayoutReport {
 public:
  using LayoutReport::LayoutReport;

  // The whole report, on the dossier its row names (put back afterwards).
  void Imprime(const std::string& flags) override;
  void ImprimeEntete(int mode) override;
  void ImprimePied(int mode) override;

  Drapeaux LitDrapeaux(const std::string& flags) const override;

  // The class's name in the row table.
  virtual const char* NomClasse() const = 0;
  const ClasseAncienne& Classe() const;
  const FamilleAncienne& Famille() const;

  // The footer's first style for the class and the edition.
  const char* StyleDebutPied() const;
  // The footer's left line for this class's family and the edition.
  std::string MentionPied() const;
  // The left line of footer mode 1, by the class's footer variant.
  std::string MentionPiedMode1() const;

  // Cell `n` of a row as the family counts them; past the row, empty.
  template <class Cellules>
  const std::string& Cellule(const Cellules& c, int n) const {
    static const std::string vide;
    const int i = n - Famille().premiereCellule;
    return i < 0 || i >= static_cast<int>(c.size()) ? vide : c[static_cast<size_t>(i)];
  }

 protected:
  // The divider of the class's row.
  DescriptionIntercalaire Intercalaire() const;
  // A chapter line tested as the family tests its fields.
  ChapitreRapport Chapitre(int champ, const std::string& section,
                           std::function<void()> imprime);
  // The driver over the class's row: its divider when `intercalaire` holds.
  void ExecuteChapitresAnciens(const Drapeaux& drapeaux,
                               const std::vector<ChapitreRapport>& chapitres,
                               const std::function<bool(const Drapeaux&)>& intercalaire);
  // A new page before a chapter, landscape when the row says so.
  void NouvellePageAncienne(Tsimpression& s) const;
};

}  // namespace velmora
