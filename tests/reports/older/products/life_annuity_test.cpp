// The older life-annuity studies: the technical-rate sentences with the
// older reading of the rate codes, the Talmo widths, bands and page break of
// the periodic study, the rate column's decimals and the PEP sentence of
// each twin, the dividers by their fields.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/settings/edition.h"
#include "foundation/text/wording.h"
#include "platform/text_encoding.h"
#include "reports/older/products/life_annuity.h"
#include "reports/older/products/register.h"
#include "reports/support/report_harness.h"

namespace velmora {
namespace {

class OlderLifeAnnuity : public testing::ReportHarness {
 protected:
  void SetUp() override {
    testing::ReportHarness::SetUp();
    FixeDevise("euros");
    RegisterOlderProductReports();
  }
  void TearDown() override {
    ReinitialiseDeviseCourante();
    CodeEdition = "";
    ImpressionsActuelles = true;
    testing::ReportHarness::TearDown();
  }

  // Rows written with the periodic code; the single premium's take "PURV".
  void Lance(bool pu, const std::string& champs, std::string lignes) {
    if (pu)
      for (size_t i = lignes.find("PPRV"); i != std::string::npos; i = lignes.find("PPRV", i))
        lignes.replace(i, 4, "PURV");
    Recommence();
    Charge(std::string(testing::kFoyerDupont) + "\nrows\n" + lignes);
    ImpressionsActuelles = false;
    if (pu)
      Imprime<Timp_RenViagPU>("IMPPURV", "IMPPURV,1," + champs);
    else
      Imprime<Timp_RenViagPP>("IMPPPRV", "IMPPPRV,1," + champs);
    ImpressionsActuelles = true;
  }
  bool Montre(const std::string& texte) const {
    return Pages().find(Cp1252ToUtf8(texte)) != std::string::npos;
  }
  std::string Element(const std::string& motCle) const {
    for (const std::string& e : trace.elements)
      if (e.rfind(motCle + "|", 0) == 0) return e.substr(motCle.size() + 1);
    return "<absent>";
  }
};

TEST_F(OlderLifeAnnuity, TechnicalRateSentences) {
  struct Cas {
    bool pu;
    const char* code;  // empty: no row
    const char* revalorisation;
    const char* taux;   // empty: no sentence
    const char* ecart;
  } cas[] = {
      // The older codes run from 2 = 3.50 % down to 8 = 0.50 %.
      {false, "2", "0.04", "3,50 %.", "entre 4,0 % et 3,50 %, soit 0,50 %."},
      {true, "2", "0.04", "3,50 %.", "entre 4,00 % et 3,50 %, soit 0,50 %."},
      {false, "8", "0.025", "0,50 %.", "entre 2,5 % et 0,50 %, soit 2,00 %."},
      {false, "2", "0.03", "", ""},
      {false, "9", "0.04", "", ""},
      {false, "", "0.04", "", ""},
      {false, "1", "0.01", "0 %.", "entre 1,0 % et 0 %, soit 1,0 %."},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.code) + (c.pu ? " PU" : " PP"));
    std::string lignes = std::string("  IWPARAMPPRV 11 0 | DU0000011,") + c.revalorisation + "\n";
    if (*c.code) lignes += std::string("  IWPARAMPPRV 21 0 | DU0000011,") + c.code + "\n";
    Lance(c.pu, "N,N,O,N", lignes);
    if (*c.taux) {
      EXPECT_TRUE(Montre(std::string("La rente est calculée à partir d'un taux technique à ") +
                         c.taux))
          << Pages();
      EXPECT_TRUE(Montre(std::string("Elle est donc revalorisée réellement de la différence ") +
                         c.ecart))
          << Pages();
    } else {
      EXPECT_FALSE(Montre("taux technique"));
    }
  }
}

TEST_F(OlderLifeAnnuity, TalmoWidthsBandsAndPageBreak) {
  const std::string annee =
      "  IWEVOL2PPRV 1 0 | 65,1591.81,1591.81,1500.00,636.72,30.00,191.02,1320.00,1320.00\n";
  struct Cas {
    bool pu;
    const char* edition;
    const char* largeurs;
    size_t bandes;
    int pages;
  } cas[] = {
      {false, "", "L1/10,20,21,20,20,20,20,20,20/c,d,d,d,d,d,d,d,d", 0, 1},
      {false, "TALMO", "L1/10,20,23,20,20,20,20,20,22/c,d,d,d,d,d,d,d,d", 1, 2},
      {true, "TALMO", "L1/10,20,20,20,20,20,20,20,20/c,d,d,d,d,d,d,d,d", 1, 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.edition) + (c.pu ? " PU" : " PP"));
    CodeEdition = c.edition;
    Lance(c.pu, "N,N,O,N", annee);
    ASSERT_FALSE(trace.RangeesDeStyle("L1").empty());
    EXPECT_EQ(trace.RangeesDeStyle("L1")[0].descripteur, c.largeurs);
    EXPECT_EQ(trace.RangeesDeStyle("TBGC").size(), c.bandes);
    EXPECT_EQ(trace.RangeesDeStyle("EFHC").size(), c.bandes);
    EXPECT_EQ(canevas.PageCount(), c.pages);
    // 30 in the rate column: one decimal in the periodic study, two in the
    // single premium's.
    EXPECT_EQ(trace.RangeesDeStyle("L1")[0].cellules[5], c.pu ? "30,00" : "30,0");
  }
}

TEST_F(OlderLifeAnnuity, SavingPhaseOfEachTwin) {
  const std::string lignes =
      "  IWPARAMPPRV 14 0 | DU0000011,O\n"
      "  IWEVOL1PPRV 1 0 | 62,6000,6000,180,5820,5934\n"
      "  IWEVOL1PPRV 2 0 | 63,5941,6060,182,5878,12169\n"
      "  IWEVOL1PPRV 3 0 | 64,5883,6121,184,5937,18704\n";
  Lance(false, "N,O,N,N", lignes);
  EXPECT_TRUE(Montre("Cette étude est réalisé dans le cadre d'un PEP assurance"));
  std::vector<std::string> bandes;
  for (const auto& r : trace.rangees)
    if (r.descripteur.rfind("L1/", 0) == 0 || r.descripteur.rfind("L2/", 0) == 0)
      bandes.push_back(r.descripteur.substr(0, 2));
  EXPECT_EQ(bandes, (std::vector<std::string>{"L2", "L1", "L2"}));
  // 6000 + 5941 + 5883; 6000 + 6060 + 6121; 180 + 182 + 184; 5820 + 5878 + 5937.
  EXPECT_EQ(trace.RangeesDeStyle("FMG")[0].cellules,
            (std::vector<std::string>{"", "17 824", "18 181", "546", "17 635", ""}));
  Lance(true, "N,O,N,N", lignes);
  EXPECT_TRUE(Montre("Cette étude est réalisée dans le cadre d'un PEP assurance"));
  EXPECT_TRUE(Montre("le montant en compte atteindrait"));
}

TEST_F(OlderLifeAnnuity, Dividers) {
  Lance(false, "O,O,O,O", "");
  EXPECT_EQ(Element("INTERCALAIRE+"),
            "DIVUVA;SIMULATION ASSURANCE-VIE;Jean DUPONT;Versements successifs programmés, "
            "sortie en rente viagère;Phase d'épargne;Evolution de la rente viagère;Texte de "
            "l'article 158.6 du CGI;");
  EXPECT_EQ(signets, (std::vector<std::string>{
                         "IMP_Rentes viagères à partir d'une PP", "Entête de chapitre...;IMPPPRV;1",
                         "Phase d'épargne;IMPPPRV;2", "Evolution de la rente viagère;IMPPPRV;3",
                         "Texte de l'article 158.6 du CGI;IMPPPRV;4"}));
  Lance(true, "O,N,N,O", "");
  EXPECT_EQ(Element("INTERCALAIRE+"),
            "DIVUVA;SIMULATION ASSURANCE-VIE;Jean DUPONT;Versement unique - Sortie en rente "
            "viagère;Texte de l'article 158.6 du CGI;");
  EXPECT_EQ(signets.back(), "Texte de l'article 158.6 du CGI ;IMPPURV;4");
}

}  // namespace
}  // namespace velmora
