// The frame of the business sale, takeover and transformation report classes
// of the current layout: the flag tests, the footer forms, the divider page
// of each class as data, and the driver's first steps. A class states its
// chapters; the frame does the rest.
#pragma once

#include <string>
#include <vector>

#include "reports/common/current_frame.h"

namespace velmora {

// How a section's field chooses it.
enum class TestAffaires {
  Oui,      // printed only when the field is "O"
  SaufNon,  // printed unless the field is "N" (an empty field prints)
  NonVide,  // printed when the field holds anything
};
bool SectionChoisie(const ChampsOptions& drapeaux, int champ, TestAffaires test);

// The footer forms of the family; form A is the reference. B and E start
// in another style; C is the shared variant D and F the same with the name
// its driver read. (Form D, the two practice-to-company studies', is the
// change-of-legal-form frame's.)
enum class FormePied { A, B, C, E, F };

// A line of a divider page: its field and test, and its text with its ";".
struct LigneIntercalaireAffaires {
  int champ = -1;  // -1: always listed
  TestAffaires test = TestAffaires::Oui;
  std::string texte;
};

// What a class's divider page says and how it is chosen.
struct IntercalaireAffaires {
  int champ = 2;
  TestAffaires test = TestAffaires::SaufNon;
  std::string titreRapport;    // "IMP_" entry written first, divider or not; empty: none
  std::string libelleSignet;   // "Entête de chapitre" or "Entête de chapitre..."
  int numeroSignet = 1;        // 0: the class's running counter
  std::string ouverture;       // "DIVUVA; PAIEMENT DIFFERE ET FRACTIONNE ;"
  bool formeVente = true;      // sale form: "1,2" and the dossier's CLIENT read again
  std::vector<LigneIntercalaireAffaires> lignes;
};

struct DescriptionRapportAffaires {
  const char* classe = "";
  const char* codeImpression = "";
  FormePied pied = FormePied::A;
  bool aIntercalaire = true;
  IntercalaireAffaires intercalaire;
};

// The classes of the family, in the order of its table.
const std::vector<DescriptionRapportAffaires>& DescriptionsRapportsAffaires();
// Null for a class outside the family.
const DescriptionRapportAffaires* DescriptionRapportAffairesDeClasse(const std::string& classe);

class RapportAffaires : public CurrentLayoutReport {
 public:
  RapportAffaires(const DescriptionRapportAffaires& description, const std::string& codeDocument,
                  const std::string& cleDossier, const std::string& codeClient,
                  std::vector<std::string>* signets, RichTextBlock* rich, Trtf_parseur* rtf,
                  ReportCanvas* canevas);

  const DescriptionRapportAffaires& Description() const { return description_; }

  // The divider page: the "IMP_" entry, then the page when its flag lets it
  // through, with the client text given and the lines whose flags pass.
  void ImprimeIntercalaire(const Drapeaux& drapeaux, const std::string& texteClient);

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
};

}  // namespace velmora
