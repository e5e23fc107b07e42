// The older takeover studies printed as the wizard prints them with the older
// layout chosen: from a fixture's rows, or from the sample's dossiers through
// their producers.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/common/layout_frame.h"
#include "reports/current/business/takeover_dump_fixture.h"
#include "reports/older/business/register.h"
#include "wizard/report_classes.h"

namespace velmora::testing {

// Registers the older business classes for the test, and reads back what a
// study printed.
template <class Base>
class RepriseAncienne : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    ReinitialiseClassesImpression();
    RegisterOlderBusinessReports();
  }
  void TearDown() override {
    ReinitialiseClassesImpression();
    Base::TearDown();
  }
  // DUPONT's household with the job's rows (fixture text) and its option
  // row; answers the class the wizard chose for `code`.
  std::string LanceAncienne(const std::string& code, const std::string& lignes) {
    this->Recommence();
    this->Charge(std::string(kFoyerDupont) + "\nrows\n" + lignes);
    return this->ImprimeParCode(code, "", Famille::Ancienne);
  }
  // GARNIER's household with a producer's dump rows (takeover_dump_fixture.h).
  std::string LanceDumpAncienne(const std::string& code, const std::vector<std::string>& lignes) {
    this->Recommence();
    this->Charge(kFoyerGarnier);
    CodeDossierCourant = "010000051";
    std::string erreur;
    EXPECT_TRUE(ChargeLignesDump(lignes, &erreur)) << erreur;
    return this->ImprimeParCode(code, "", Famille::Ancienne);
  }
  // As LanceAncienne, the cursor put at `y` mm when the study tries its
  // `occurrence`-th page break at `seuil` mm (traced "SEUIL"); answers how
  // many times it tried that one.
  int LanceAuSeuil(const std::string& code, const std::string& lignes, const std::string& seuil,
                   double y, int occurrence = 1) {
    TraceRapport* t = TraceRapportCourante;
    const auto element = t->element;
    int vus = 0;
    t->element = [&, element](const std::string& motCle, const std::string& texte) {
      element(motCle, texte);
      if (motCle == "SEUIL" && texte == seuil && ++vus == occurrence) this->canevas.SetY(y);
    };
    LanceAncienne(code, lignes);
    t->element = element;
    return vus;
  }
  bool Ecrit(const std::string& texte) const { return this->ContientTexteJoint(texte); }
  // The outline's entries once each (a page break repeats its chapter's).
  std::vector<std::string> Entrees() const {
    std::vector<std::string> r;
    for (const std::string& s : this->signets)
      if (r.empty() || r.back() != s) r.push_back(s);
    return r;
  }
};

using RepriseAncienneEssai = RepriseAncienne<ReportHarness>;
using RepriseAncienneEchantillon = RepriseAncienne<RapportRepriseEchantillon>;

}  // namespace velmora::testing
