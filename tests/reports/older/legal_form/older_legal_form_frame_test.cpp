// The change-of-legal-form classes of the older layout: the same frame and
// chapter bodies as their current twins on the older base, the older covers
// of 19 fields and their own divider titles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/base/print_constants.h"
#include "reports/current/legal_form/legal_form_fixture.h"

namespace velmora {
namespace {

class OlderLegalForm : public testing::LegalFormHarness {};

TEST_F(OlderLegalForm, FourFlagsPrintTheCoverNoDividerAndEveryChapter) {
  Job("  IW_SIMSELEXC 1 0 | 2,\n");
  Lance("Timp_Sel2", "IMPSELARL2", "IMPSELARL2,1,O,N");
  EXPECT_FALSE(Element("GARDE").empty());
  EXPECT_TRUE(Element("INTERCALAIRE").empty());
  EXPECT_EQ(appels, (std::vector<std::string>{
                        "ImprimeCaracteristiques", "ImprimeMiseEnSociete", "ImprimeCompteIndividuel",
                        "ImprimeCompteSociete", "ImprimeResultatsFiscaux", "ImprimeTresoreries",
                        "ImprimeBudgets", "ImprimeComparaisonFiscalite", "ImprimeRetraite",
                        "ImprimeBilan", "ImprimeAnnexeIndividuelle", "ImprimeAnnexeSociete"}));
  EXPECT_EQ(signets.front(), "IMP_Simulation : Transformation Sté");
}

TEST_F(OlderLegalForm, ASaleWithoutContractTakesItsAnnexesFromFields17And18) {
  // Fields counted from 1 in the older Parts: 17 and 18 are indexes 16, 17.
  Job("  IW_SIMSELEXC 1 0 | True,1,\n");
  Lance("Timp_BicV", "IMPBICV", "IMPBICV,1,N,O,N,N,N,N,N,N,N,N,N,N,N,N,O,O,N");
  EXPECT_EQ(appels,
            (std::vector<std::string>{"ImprimeAnnexeIndividuelle", "ImprimeAnnexeSociete"}));
  // The divider names the company form the study makes, a SARL, as the
  // current layout does.
  EXPECT_EQ(Element("INTERCALAIRE"), std::string("DIVUVA;Transformation BIC / SARL  (vente du fonds);") +
                                         testing::kClient + ";Annexe : BIC;Annexe : SARL;");
}

TEST_F(OlderLegalForm, TheOlderCoverHoldsNineteenFields) {
  Job("  IW_SIMSEL 1 0 | 1,\n");
  Lance("Timp_BicS", "IMPBICS", "IMPBICS,1,O,N,N");
  const std::string garde = Element("GARDE");
  int champs = 0;
  for (char c : garde) champs += c == ';';
  EXPECT_EQ(champs, 19);
  EXPECT_EQ(garde.substr(0, 26), "TRANSFORMATION BIC / SARL;");
  EXPECT_NE(garde.find(";DU000001;20;40;10000;850;07/03/2024;;Marc LEROY;"), std::string::npos)
      << garde;
}

TEST_F(OlderLegalForm, GoldenCoverAndDividerPages) {
  ImpressionsActuelles = false;  // the wizard's older-layout choice; reset by the harness
  CompareGoldens({{"Timp_Sel", "IMPSELARL", "True,1,MEDECI,", "impselarl"},
                  {"Timp_BicV", "IMPBICV", "False,2,", "impbicv"}},
                 "tests/reports/older/legal_form/golden");
}

}  // namespace
}  // namespace velmora
