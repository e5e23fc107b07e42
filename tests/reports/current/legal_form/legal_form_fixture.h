// The household and the running of the change-of-legal-form classes of both
// layouts on small jobs, shared by the two layouts' tests.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "reports/current/legal_form/legal_form_frame.h"
#include "reports/support/report_harness.h"

namespace velmora::testing {

// Jean DUPONT (person 1, born 1960) and Marie DUPONT (person 2, born 1970),
// married, both retiring at 62; the adviser Marc LEROY without a firm name.
inline constexpr const char* kFoyerTransformation = R"(
records CLIENT
  record
    1 = DU
    2 = 000001
    3 = 1
    4 = DUPONT
    6 = Jean
    13 = M
    14 = 1
    15 = 19600510
    20 = 62
  record
    1 = DU
    2 = 000001
    3 = 2
    4 = DUPONT
    6 = Marie
    14 = 2
    15 = 19700920
    20 = 62
records UTILISAT
  record
    1 = DU
    2 = LEROY
    3 = Marc
    4 = 12 rue Haute
    5 = BP 7
    6 = 75001
    7 = PARIS
    8 = 0102030405
    9 = 0102030406
    28 = marc@example.fr
)";

inline constexpr const char* kClient = "Monsieur Jean DUPONT";
inline constexpr const char* kConjoint = "Madame Marie DUPONT";

// The job's option row with cover and divider left out and the chapter of
// field `champ` alone.
inline std::string DrapeauxChapitre(const std::string& code, int champ) {
  std::string s = code + ",1";
  for (int i = 2; i <= 24; ++i) s += i == champ ? ",O" : ",N";
  return s;
}

// One row of a job in the fixture's text form.
inline std::string LigneJob(int numero, const std::string& texte, const char* code) {
  return std::string("  ") + code + " " + std::to_string(numero) + " 0 | " + texte + "\n";
}

// One class of the thirteen: its name, print code and layout.
struct ClasseTransformation {
  const char* classe;
  const char* code;
  bool ancienne;
};
const std::vector<ClasseTransformation>& ClassesTransformation();

// Registers the thirteen classes with the wizard's table and the older
// rows.
void EnregistreClassesTransformation();
// The short name tests give a chapter body.
std::string NomCorps(CorpsChapitre corps);

class LegalFormHarness : public ReportHarness {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Loads the household and the job's rows ("CODE n1 n2 | text" lines).
  void Job(const std::string& lignes);
  // Creates the class on the job; null when it is not registered.
  std::unique_ptr<Timp_rtf_document> Cree(const std::string& classe, const std::string& code,
                                          const std::string& cle = kCleRapport);
  // The study of a report of either layout.
  static EtudeTransformation& EtudeDe(Timp_rtf_document& r);
  // Draws every chapter of the plan: a title with its body's name, and
  // the call recorded in `appels`.
  void DessineChapitres(Timp_rtf_document& r);
  // Leaves every chapter of the plan out: only the cover and the divider
  // print, the divider listing no chapter.
  static void RetireChapitres(Timp_rtf_document& r);
  // Creates, draws the chapters and prints.
  void Lance(const std::string& classe, const std::string& code, const std::string& flags);

  // Prints the chapter of field `champ` alone of the class on the job.
  void Etude(const std::string& classe, const std::string& code, int champ,
             const std::string& lignes);
  // The traced rows' descriptors, in order.
  std::vector<std::string> Descripteurs() const;
  // Whether the pages show the text (given in the program's encoding).
  bool Contient(const std::string& texte) const;

  // Prints each class on its job (the "IW_SIMSELEXC" text given) with no
  // chapter drawn and compares its pages with <dossier>/<golden>.pages.txt.
  struct CasGolden {
    const char* classe;
    const char* code;
    const char* exc;
    const char* golden;
  };
  void CompareGoldens(const std::vector<CasGolden>& cas, const std::string& dossier);

  // Each traced row of that descriptor, its cells each followed by "|".
  std::vector<std::string> Cellules(const std::string& descripteur) const;
  // The text of the first element of that keyword; empty when none.
  std::string Element(const std::string& motCle) const;
  std::vector<std::string> appels;
};

}  // namespace velmora::testing
