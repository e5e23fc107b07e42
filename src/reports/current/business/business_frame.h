// The frame of the business sale, takeover and transformation report classes
// of the current layout: how they read their job's rows, the footer forms,
// the cover and divider page of each class as data, and the driver's first
// steps. A class states its chapters; the frame does the rest.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "reports/common/current_frame.h"
#include "reports/common/study_cover.h"

namespace velmora {

// ---- Reading the job's rows ---------------------------------------------------

inline constexpr int kCellulesAffaires = 64;
using CellulesAffaires = std::array<std::string, kCellulesAffaires>;

// A row as the chapters read it: its text as stored and that text cut at ","
// (cells past the row's end empty). A missing row is empty and not found.
struct LigneAffaires {
  std::string texte;
  CellulesAffaires cellules{};
  int numero = 0;
  bool trouvee = false;
};

// The job's rows in the four ways the chapters read them. Every read keeps to
// the job's key and to the code asked: none lands on the following code or
// on another job's rows.
class LecteurAffaires {
 public:
  explicit LecteurAffaires(std::string cle) : cle_(std::move(cle)) {}

  // Every row of the code, in key order.
  std::vector<LigneAffaires> Groupe(const std::string& code) const;
  // The row of the code whose first number is `numero` (0: blank).
  LigneAffaires Ligne(const std::string& code, int numero = 0) const;
  // The rows of the code whose first number is `numero` (one block).
  std::vector<LigneAffaires> Numerotees(const std::string& code, int numero) const;
  // The rows of the code in key order until `ligne` answers false.
  void Parcours(const std::string& code,
                const std::function<bool(const LigneAffaires&)>& ligne) const;

 private:
  std::string cle_;
};

// A label made from a row's text for the outline or a page element: its ";"
// (the fields' separator) and a leading "FLAG_" (a marker of the RTF text)
// go, with control characters.
std::string LibelleDeDonnees(const std::string& texte);

// The banded title row of a sale study's table, between its blank heading
// rows and the band's closing rows.
void BandeTitreAffaires(Tsimpression& s, const std::string& largeurs, const std::string& titre);

// The sentences of the rows of one code, each on its line under a table,
// in the notes' style; nothing without a row.
void EcritNotesAffaires(LayoutReport& r, Tsimpression& s, const LecteurAffaires& lignes,
                        const char* code);

// ---- The classes as data ------------------------------------------------------

// The footer forms of the family; form A is the reference. B and E start in
// another style, E without the edition's footer in mode 1; C prints the
// page's number in every mode but 1 and 2, F the same with the name its
// driver read. (Form D, the two practice-to-company studies', is the
// change-of-legal-form frame's.)
enum class FormePied { A, B, C, E, F };

// Whom a cover is for (its field 1).
enum class DesignationGarde {
  EtatCivil,          // both persons of a married, partnered or cohabiting client
  FormulesPolitesse,  // the forms of address, then the client's name
  SousTitre,          // a fixed subtitle
};

// What a class's cover page says. The sale form leaves the new page to its
// driver, may print "GARDE2", dates its figures and keeps the RTF title box's
// defaults; the takeover form opens its own page and sizes the box.
struct GardeAffaires {
  bool presente = false;
  bool formeVente = true;
  std::string titre;
  DesignationGarde designation = DesignationGarde::SousTitre;
  std::string sousTitre;
  std::string titreSignet;  // "IMP_" + this first; empty: none
  int numeroSignet = -1;    // the "Page de garde" entry: 0 the running counter, -1 none
};

// A line of a divider page: its field and test, and its text with its ";".
struct LigneIntercalaireAffaires {
  int champ = -1;  // -1: always listed
  TestDrapeau test = TestDrapeau::Oui;
  std::string texte;
};

// Lines a divider builds from the job's rows.
enum class LignesDeDonnees {
  Aucune,
  Transfert,    // fields 8 and 9: the kind of transfer, then the donation's cost or the reinvestment
  Acquereurs,   // fields 5 to 14: the buyers' names
};

// What a class's divider page says and how it is chosen.
struct IntercalaireAffaires {
  int champ = 2;
  TestDrapeau test = TestDrapeau::SaufNon;
  std::string titreRapport;    // "IMP_" entry written first, divider or not; empty: none
  std::string libelleSignet;   // "Entête de chapitre" or "Entête de chapitre..."
  int numeroSignet = 1;        // 0: the class's running counter
  std::string ouverture;       // "DIVUVA; PAIEMENT DIFFERE ET FRACTIONNE ;"
  bool formeVente = true;      // sale form: "1,2" and the dossier's CLIENT read again
  std::vector<LigneIntercalaireAffaires> lignes;
  LignesDeDonnees donnees = LignesDeDonnees::Aucune;
  std::string ouvertureDonation;  // in place of `ouverture` for a donation
};

struct DescriptionRapportAffaires {
  const char* classe = "";
  const char* codeImpression = "";
  FormePied pied = FormePied::A;
  bool aIntercalaire = true;
  IntercalaireAffaires intercalaire;
  GardeAffaires garde;
};

// The classes of the family, in the order of its table.
const std::vector<DescriptionRapportAffaires>& DescriptionsRapportsAffaires();
// Null for a class outside the family.
const DescriptionRapportAffaires* DescriptionRapportAffairesDeClasse(const std::string& classe);

// The family's name for the shared flag tests.
using TestAffaires = TestDrapeau;

// Whether a divider line or section passes its test (field -1: always).
bool SectionChoisie(const ChampsOptions& drapeaux, int champ, TestDrapeau test);

// ---- Cover and divider pages, drawn into a class of either layout ------------

// The cover element: "GARDE2" for a client entered as a firm, in the sale form.
std::string ElementPageDeGardeAffaires(const GardeAffaires& g);
// What the cover prints: `champs` the fields in their order, empty for the
// study cover's own (the sale form's dated and without a box size).
PageGardeEtude PageDeGardeAffaires(const GardeAffaires& g,
                                   const std::vector<ChampGarde>& champs = {});
// The cover's outline entries, then its page; `compteur` is the class's
// running outline number.
void ImprimePageDeGardeAffaires(LayoutReport& r, const GardeAffaires& g, const PageGardeEtude& p,
                                int& compteur);
// The divider's lines whose flags pass, those built from the job's rows included.
std::vector<std::string> LignesIntercalaireAffaires(const std::string& cle,
                                                    const IntercalaireAffaires& d,
                                                    const ChampsOptions& drapeaux, bool donation);
// The divider page (see RapportAffaires::ImprimeIntercalaire); `lignesEnPlus`
// follow the description's lines.
void ImprimeIntercalaireAffaires(LayoutReport& r, const IntercalaireAffaires& d, int& compteur,
                                 const ChampsOptions& drapeaux, const std::string& texteClient,
                                 bool donation = false,
                                 const std::vector<std::string>& lignesEnPlus = {});

class RapportAffaires : public CurrentLayoutReport {
 public:
  RapportAffaires(const DescriptionRapportAffaires& description, const std::string& codeDocument,
                  const std::string& cleDossier, const std::string& codeClient,
                  std::vector<std::string>* signets, RichTextBlock* rich, Trtf_parseur* rtf,
                  ReportCanvas* canevas);

  const DescriptionRapportAffaires& Description() const { return description_; }

  void ImprimeChapitres(const std::string& flags) override { ImprimeEtude(flags); }
  // The class's driver.
  virtual void ImprimeEtude(const std::string&) {}

  // The driver's first steps: the fonts registered (on a layer that lives as
  // long as the document, which draws with them), then the flags, from the
  // text given or else from the job's option row.
  Drapeaux DebutEtude(const std::string& flags);
  // A section's new page when one is asked for.
  void NouvellePageSection();

  // The cover page as the class's description says.
  void ImprimePageDeGarde();
  // The text handed to the cover element (its 19 fields), and the element.
  std::string TextePageDeGarde() const;
  std::string ElementPageDeGarde() const;

  // The divider page: the "IMP_" entry, then the page when its flag lets it
  // through, with the client text given and the lines whose flags pass
  // (`donation`: the donation's opening and lines).
  void ImprimeIntercalaire(const Drapeaux& drapeaux, const std::string& texteClient,
                           bool donation = false);
  // The divider's lines that pass, those built from the rows included.
  std::vector<std::string> LignesIntercalaire(const Drapeaux& drapeaux, bool donation) const;

  // The rows of the job.
  LecteurAffaires Lignes() const { return LecteurAffaires(CleInterfa); }

  // The running outline number of the sale classes (2 at each generation).
  int CompteurSignets = 2;
  // Form F: the name the driver read for footer mode 1.
  std::string NomPiedF;

 protected:
  const char* StyleDebutPied() const override;
  const VariantePied& VarianteDuPied() const override;
  std::string NomPiedMode1() const override;

 private:
  const DescriptionRapportAffaires& description_;
  std::unique_ptr<Tsimpression> polices_;
};

}  // namespace velmora
