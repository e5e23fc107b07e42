// The older free payments ending in a life annuity: its chapters by their
// flags, the twin's bodies with the older layout's rows, the technical-rate
// sentence, where each table stops, and the PEP sentences.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/base/print_constants.h"
#include "foundation/text/wording.h"
#include "platform/text_encoding.h"
#include "reports/older/products/free_payments_annuity_report.h"
#include "reports/older/products/register.h"
#include "reports/support/report_harness.h"

namespace velmora {
namespace {

class OlderFreePaymentsAnnuity : public testing::ReportHarness {
 protected:
  void SetUp() override {
    testing::ReportHarness::SetUp();
    FixeDevise("euros");
    RegisterOlderProductReports();
  }
  void TearDown() override {
    ReinitialiseDeviseCourante();
    ImpressionsActuelles = true;
    testing::ReportHarness::TearDown();
  }
  void Lance(const std::string& lignes, const std::string& flags = "IMPVLIBRV,1,N,O,O,O") {
    Recommence();
    Charge(std::string(testing::kFoyerDupont) + "\nrows\n" + lignes);
    ImpressionsActuelles = false;
    Imprime<Timp_VerLibRtViag>("IMPVLIB", flags);
    ImpressionsActuelles = true;
  }
  bool Montre(const std::string& texte) const {
    return Pages().find(Cp1252ToUtf8(texte)) != std::string::npos;
  }
  // The data rows of one chapter's table, in drawing order.
  std::vector<std::vector<std::string>> Annees(const std::string& chapitre) const {
    std::vector<std::vector<std::string>> r;
    for (const auto& x : trace.rangees)
      if ((x.descripteur.rfind("L1/", 0) == 0 || x.descripteur.rfind("L2/", 0) == 0) &&
          x.chapitre.find(chapitre) != std::string::npos)
        r.push_back(x.cellules);
    return r;
  }
  std::string Element(const std::string& motCle) const {
    for (const std::string& e : trace.elements)
      if (e.rfind(motCle + "|", 0) == 0) return e.substr(motCle.size() + 1);
    return "<absent>";
  }
};

TEST_F(OlderFreePaymentsAnnuity, ChaptersByTheirFlags) {
  Lance("", "IMPVLIBRV,1,O,O,N,O");
  EXPECT_EQ(Element("INTERCALAIRE+"),
            "DIVUVA;SIMULATION ASSURANCE-VIE;Jean DUPONT;Versements libres, sortie en rente "
            "viagère;Versements libres;Texte de l'article 158.6 du CGI ;");
  EXPECT_EQ(signets, (std::vector<std::string>{
                         "IMP_Versements libres, sortie en rente viagère",
                         "Entête de chapitre...;IMPVLIB;1", "Versements libres ;IMPVLIB;2",
                         "Texte de l'article 158.6 du CGI ;IMPVLIB;4"}));
}

TEST_F(OlderFreePaymentsAnnuity, TechnicalRateSentence) {
  struct Cas {
    const char* code;
    const char* revalorisation;
    const char* phrase;  // empty: none
  } cas[] = {
      {"1", "0.02",
       "La rente est calculée à partir d'un taux technique à 0 %. Elle est donc revalorisée "
       "réellement de la différence entre 2,00 % et 0 %, soit 2,00 %."},
      {"2", "0.02", ""},
      {"8", "0.02",
       "La rente est calculée à partir d'un taux technique à 0,50 %. Elle est donc revalorisée "
       "réellement de la différence entre 2,00 % et 0,50 %, soit 1,50 %."},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.code);
    Lance(std::string("  IWPARAVLIBRV 4 0 | DU0000011,") + c.revalorisation +
          "\n  IWPARAVLIBRV 5 0 | DU0000011," + c.code + "\n");
    if (*c.phrase)
      EXPECT_TRUE(Montre(c.phrase)) << Pages();
    else
      EXPECT_FALSE(Montre("La rente est calculée"));
    EXPECT_TRUE(Montre("Les rentes viagères issues d'un contrat"));
  }
}

TEST_F(OlderFreePaymentsAnnuity, TablesStopAtTheirAges) {
  Lance(
      "  IWPARAVLIBRV 2 0 | DU0000011,10\n"
      "  IWEVO2VLIBRV 1 0 | 2025,1000,2,3,2.5,1020,98\n"
      "  IWEVO2VLIBRV 2 0 | 2026,1000,2,3,2.5,2060,99\n"
      "  IWEVO2VLIBRV 3 0 | 2027,1000,2,3,2.5,3100,100\n"
      "  IWEVO3VLIBRV 1 0 | 2030,500,50,450,450,200,30,98\n"
      "  IWEVO3VLIBRV 2 0 | 2031,500,50,450,900,200,30,99\n"
      "  IWEVO3VLIBRV 3 0 | 2032,500,50,450,1350,200,30,100\n");
  const auto paiements = Annees("Versements libres");
  ASSERT_EQ(paiements.size(), 2u);
  EXPECT_EQ(trace.RangeesDeStyle("FMG")[0].cellules[2], "2 000");
  const auto rentes = Annees("rentes viagères");
  ASSERT_EQ(rentes.size(), 2u);
  // The annuity year is shifted by the payment duration.
  EXPECT_EQ(rentes[0][0], "2040");
  EXPECT_EQ(rentes[1][1], "99");
  EXPECT_TRUE(trace.RangeesDeStyle("TBGC").empty());
  EXPECT_TRUE(trace.RangeesDeStyle("EFHC").empty());
}

TEST_F(OlderFreePaymentsAnnuity, PepContract) {
  Lance("  IWPARAVLIBRV 6 0 | DU0000011,O\n");
  EXPECT_TRUE(Montre("Simulation établie sur les bases suivantes pour un contrat libellé en "
                     "euros, dans le cadre d'un PEP."))
      << Pages();
  EXPECT_TRUE(
      Montre("Simulation établie pour un contrat libellé en euros, dans le cadre d'un PEP."));
}

}  // namespace
}  // namespace velmora
