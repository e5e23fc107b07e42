// A wizard test's world: a fresh database, an installation folder with its
// PARAM.DTA, the open dossier, a test report class that records the flags it
// is given, and a printer that records what it is asked to print.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/scratch_folder.h"
#include "document/base/print_constants.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/database_fixture.h"
#include "foundation/database/print_rows.h"
#include "foundation/household/client_detail.h"
#include "foundation/settings/edition.h"
#include "foundation/settings/param_files.h"
#include "platform/canvas/report_canvas.h"
#include "platform/clock.h"
#include "platform/forms/report_printer.h"
#include "platform/settings.h"
#include "wizard/report_classes.h"
#include "wizard/wizard_form.h"

namespace velmora::testing {

// What the test report objects did, in order: "code|cle|flags".
inline std::vector<std::string>& JournalDocuments() {
  static std::vector<std::string> journal;
  return journal;
}

// A report of three chapters: a divider page, "Chapitre A" over three pages
// and "Chapitre B" on one page.
class DocumentEssai : public Timp_rtf_document {
 public:
  using Timp_rtf_document::Timp_rtf_document;
  void Imprime(const std::string& drapeaux) override {
    JournalDocuments().push_back(CodeDocument + "|" + CleInterfa + "|" + drapeaux);
    // The first document of a job writes on the engine's first page.
    const bool premier = Canevas->PageCount() == 1 && Canevas->Pages()[0].items.empty() &&
                         !dejaEcrit_;
    AjouteSignet("IMP_Document " + CodeDocument);
    const char* chapitres[] = {"Garde", "Chapitre A", "Chapitre A", "Chapitre A", "Chapitre B"};
    bool premierePage = true;
    for (const char* c : chapitres) {
      if (!(premier && premierePage)) Canevas->NewPage();
      premierePage = false;
      AjouteSignet(std::string(c) + ";" + CodeDocument + ";1");
      Canevas->PrintLeft(std::string(c) + " " + CodeDocument, 20);
    }
    dejaEcrit_ = true;
  }
  void ImprimeEntete(int) override {}
  void ImprimePied(int) override {}

 private:
  bool dejaEcrit_ = false;
};

class ImprimanteEnregistreuse : public ReportPrinter {
 public:
  bool Print(const ReportCanvas& canvas, const PrintRequest& r) override {
    travaux.push_back(std::to_string(r.firstPage) + "-" + std::to_string(r.lastPage) + " x" +
                      std::to_string(r.copies) + " de " + std::to_string(canvas.PageCount()));
    return true;
  }
  std::vector<std::string> travaux;
};

class WizardTest : public BaseHFTest {
 protected:
  void SetUp() override {
    BaseHFTest::SetUp();
    ReinitialiseGlobalesAssistant();
    ReinitialiseConstantesImpression();
    ReinitialiseClassesImpression();
    ReinitialiseEdition();
    ReinitialiseParametres();
    SetTestClock({2026, 12, 13, 10, 0, 0, 0});
    JournalDocuments().clear();
    programme = installation.path() + "/PROG";
    installation.Write("PROG/.keep", "");
    installation.Write("FIC01/PARAM.DTA", "[COMPOSANTS]\n");
    SetInstallFolder(programme);
    CodeDossierCourant = "010000011";
    InstallReportPrinter(&imprimante);
    for (const char* classe : {"Timp_SimAcquisImmoNv_V2", "Timp_SimAcquisImmoNv",
                               "TImp_Synth_SimCess_V2", "Timp_actif_V2", "Timp_actif",
                               "Timp_succ_V2", "Timp_VerLibRtViag_V2"})
      EnregistreClasse<DocumentEssai>(classe);
  }
  void TearDown() override {
    InstallReportPrinter(nullptr);
    DetailClientCourant.reset();
    ReinitialiseClassesImpression();
    ReinitialiseCodeDossierCourant();
    ReinitialiseGlobalesAssistant();
    ReinitialiseEdition();
    SetInstallFolder(".");
    UseRealClock();
    BaseHFTest::TearDown();
  }

  // An option row of a job: print code, copies, divider flag.
  void LigneOptions(const std::string& cle, const std::string& texte,
                    const std::string& dossier = "010000011") {
    const std::string garde = CodeDossierCourant;
    CodeDossierCourant = dossier;
    EcritLigneInterfa(cle, "IWTYPIMP", 0, 0, texte);
    CodeDossierCourant = garde;
  }

  ScratchFolder installation;
  std::string programme;
  ImprimanteEnregistreuse imprimante;
};

}  // namespace velmora::testing
