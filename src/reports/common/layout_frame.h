// What the report classes of both layouts share: the page header, the
// divider page, the new page before a chapter, the opening and closing of a
// chapter and the driver that runs the chapters chosen by the option row.
// Each layout's base adds its footer; a class states its differences as
// data (its chapter table, its divider, each chapter's opening).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "document/base/report_document.h"
#include "document/style/style_printing.h"
#include "foundation/print_jobs/job_reader.h"
#include "reports/common/footer_variants.h"

namespace velmora {

// How a chapter's flag chooses it.
enum class TestDrapeau {
  Oui,      // printed only when the field is exactly "O"
  SaufNon,  // printed unless the field is exactly "N"
  NonVide,  // printed when the field holds anything
  Toujours, // printed whatever the field holds
};

// Whether a field lets its section through by the test; a field beyond the
// 64 is empty.
bool DrapeauPasse(const ChampsOptions& drapeaux, int champ, TestDrapeau test);

// One line of a class's driver table, in printing order.
struct ChapitreRapport {
  int champ;                      // the chapter's field in the option row
  std::string section;            // its line on the divider page; empty: none
  std::function<void()> imprime;  // empty: listed on the divider, not printed
  TestDrapeau test = TestDrapeau::Oui;
  std::function<void()> nouvellePage = {};  // empty: the frame's new page
  // Whether the chapter has something to say for this dossier; empty: it
  // always has. One with nothing is neither printed nor listed, and a
  // divider left with no chapter to list is not printed either.
  std::function<bool()> aDire = {};
};

bool ChapitreChoisi(const ChampsOptions& drapeaux, const ChapitreRapport& chapitre);
// Chosen, printed by its class and with something to say.
bool ChapitreImprime(const ChampsOptions& drapeaux, const ChapitreRapport& chapitre);
// Whether one of the fields premier..dernier is exactly "O".
bool UnDrapeauOui(const ChampsOptions& drapeaux, int premier, int dernier);

// What a class's divider page says.
struct DescriptionIntercalaire {
  std::string titreRapport;   // outline entry "IMP_" + this, divider or not
  std::string titreChapitre;  // the divider's title
  std::string libelleSignet = "Entête de chapitre";
  std::string element = "INTERCALAIRE";
  std::string bandeau = "DIVUVA";
};

// Where a chapter's outline entry goes among its opening steps.
enum class PlaceSignet {
  AvantTitre,     // after header and mention, before the "Titre" element
  ApresLimite,    // right after the bottom limit is set
  ApresLignes,    // after the style and the empty lines
};

// How one chapter opens.
struct OuvertureChapitre {
  std::string titre;          // the "Titre" element: "<REPORT>;<Section>;DIVUVA"
  std::string signet;         // outline label; the entry is "<label>;<code>;<n>"
  int numero = 2;             // the chapter's number within its report
  float limiteBas = 240;      // where the next table row goes to a new page
  std::string style = "TEXTE1";
  int lignesVides = 3;
  PlaceSignet placeSignet = PlaceSignet::ApresLignes;
  bool mentionAvantEntete = false;  // the edition's mention before header and footer
  bool mentionEdition = true;  // false: no edition's mention at all
};

// Tests only: what a report drew, as the chapter meant it; absent in the
// program. Outline entries are the document's own list.
struct TraceRapport {
  std::function<void(const std::string& descripteur, const std::vector<std::string>& cellules)>
      rangee;
  std::function<void(const std::string& motCle, const std::string& texte)> element;
  std::function<void(const std::vector<std::string>& script)> graphe;
  std::function<void(const std::string& message)> anomalie;
  std::function<void(const std::string& texte)> paragraphe;
};
extern TraceRapport* TraceRapportCourante;

// A row the report cannot place as it stands and places by a rule of its
// own: logged (standard error) and traced.
void SignaleAnomalieRapport(const std::string& message);

// One table row: the descriptor and its cells joined by "\\", traced; a
// cell's own "\\" becomes "/".
void AjouteRangee(Tsimpression& s, const std::string& descripteur,
                  const std::vector<std::string>& cellules);
// The section a chapter's "Titre" element names ("<REPORT>;<Section>;DIVUVA"),
// trimmed: its outline entry names it so.
std::string SectionDuTitre(const std::string& titre);
// A user's text put into a ";"-separated element text: its own ";" become
// blanks and its line breaks go, so that it stays one field on one line.
std::string SansPointVirgule(std::string texte);

// A page element, traced.
void ImprimeElementTrace(Tsimpression& s, const std::string& motCle, const std::string& texte);

class LayoutReport : public Timp_rtf_document {
 public:
  using Timp_rtf_document::Timp_rtf_document;

  using Drapeaux = ChampsOptions;

  void Imprime(const std::string& flags) override { ImprimeChapitres(flags); }
  void ImprimeEntete(int mode) override;

  virtual void ImprimeChapitres(const std::string& flags) = 0;

  // Set again after every chapter and divider: the next chapter opens a page.
  bool NouvellePageRequise = true;
  // The band rows "TBGC" and "EFHC" of every table are drawn in the Talmo
  // edition only; false: as the chapter adds them.
  bool BandesTalmoSeulement = false;

  // The options of the job: the given text, else the job's option row.
  virtual Drapeaux LitDrapeaux(const std::string& flags) const {
    return LitOptions(CleInterfa, flags);
  }

  // The name of the open dossier's household as the footers print it.
  static std::string NomDossierOuvert();

  // The steps of a chapter, public so that the chapter bodies both layouts
  // share can run them on either class.

  // Header and footer, the edition's mention and the "Titre" element.
  void OuvreChapitre(Tsimpression& s, const std::string& titre);
  // The whole opening of a chapter as described.
  void OuvreChapitre(Tsimpression& s, const OuvertureChapitre& o);
  // The end of a chapter.
  void FermeChapitre();
  // A page break inside a chapter that repeats its title, then the edition's
  // mention, when the position is below `seuil` mm.
  bool SautAvecTitreSiBesoin(Tsimpression& s, float seuil);
  // Where a chart must end on the current page (mm): above the footer.
  float BasDesGraphes() const;
  // The same page break before a block (a chart, closing lines) that would
  // run into the footer: `hauteur` mm from the current position. A block no
  // page could hold stays where it is.
  bool SautAvantBloc(Tsimpression& s, float hauteur);
  bool SautAvantGraphe(Tsimpression& s, float hauteur) { return SautAvantBloc(s, hauteur); }

  // A new page before a chapter: portrait, top 15 mm, left 10 mm.
  static void NouvellePageChapitre(Tsimpression& s);

  // The driver with a divider the chapters' own class draws (empty: none),
  // then each chosen chapter on a new page.
  void ExecuteChapitres(const Drapeaux& drapeaux, const std::function<void()>& intercalaire,
                        const std::vector<ChapitreRapport>& chapitres);

 protected:
  static constexpr const char* kPiedPages = "Page <%page%>/<%nbpage%>";

  // The name at the right of footer mode 1.
  virtual std::string NomPiedMode1() const { return NomDossierOuvert(); }

  // The mention at the left of the footer, small enough to leave its room to
  // the text written after it at the right (mm between the two).
  void EcritMentionGauche(Tsimpression& s, const std::string& mention, const std::string& droite);
  static constexpr double kEcartPied = 3;
  static constexpr int kTailleMinimalePied = 5;
  // The mention at the left, then `droite` at the right in "PIED2".
  void ImprimeMentionEtDroite(Tsimpression& s, const std::string& mention,
                              const std::string& droite);
  // Numbered pages: the dossier name at the right, the chapter name and the
  // running number below it (the chapter's part cut at `longueurChapitre`).
  void ImprimePiedNumerote(Tsimpression& s, const std::string& mention,
                           size_t longueurChapitre = std::string::npos);
  // The footer as a row of the variants' table prints it, starting in
  // `style`; `mode1` draws mode 1, `longueurChapitre` cuts mode 11's chapter.
  void ImprimePiedSelonVariante(int mode, const char* style, const VariantePied& v,
                                const std::function<void(Tsimpression&)>& mode1,
                                size_t longueurChapitre = std::string::npos);
  // Mode 1 of a variant: the mention and `nom`, or `nom` alone.
  void ImprimePiedMode1SelonVariante(Tsimpression& s, const VariantePied& v,
                                     const std::string& mention, const std::string& nom);

  // The divider page; `sections` each followed by ";" in the element's text.
  void ImprimeIntercalaireCadre(const Drapeaux& drapeaux, const DescriptionIntercalaire& d,
                                const std::vector<std::string>& sections);
  // Short form: the usual label, element and band.
  void ImprimeIntercalaireCadre(const Drapeaux& drapeaux, const std::string& titreRapport,
                                const std::string& titreChapitre,
                                const std::vector<std::string>& sections);

  // The driver: the divider when `intercalaire` says so (given the flags),
  // then each chosen chapter on a new page.
  void ExecuteChapitres(const Drapeaux& drapeaux, const DescriptionIntercalaire& divider,
                        const std::vector<ChapitreRapport>& chapitres,
                        const std::function<bool(const Drapeaux&)>& intercalaire);
  // The divider's sections: those of the chosen chapters, in table order.
  static std::vector<std::string> SectionsChoisies(const Drapeaux& drapeaux,
                                                   const std::vector<ChapitreRapport>& chapitres);
};

}  // namespace velmora
