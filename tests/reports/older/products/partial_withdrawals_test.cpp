// The older partial-withdrawal studies: the dividers and chapters by their
// fields, the twins' chapter bodies with the older layout's rows (the Talmo
// bands and widths, the older spelling, the article's limit in euros), the
// taxation rate's decimals of each twin and the currency words of the titles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/database/operations.h"
#include "foundation/settings/edition.h"
#include "foundation/text/wording.h"
#include "platform/text_encoding.h"
#include "reports/older/products/partial_withdrawals.h"
#include "reports/older/products/register.h"
#include "reports/support/report_harness.h"

namespace velmora {
namespace {

// Three withdrawal years: gross 1 000 each, taxes 150 each (15 %).
const char kRetraitsPP[] =
    "  IWEVOL2PPRP 1 0 | 48,1000,1000,500,150,150,850,850,850,850,9000,9000\n"
    "  IWEVOL2PPRP 2 0 | 49,1000,1000,500,150,150,850,850,1700,1700,8000,8000\n"
    "  IWEVOL2PPRP 3 0 | 50,1000,1000,500,150,150,850,850,2550,2550,7000,7000\n";

class OlderPartialWithdrawals : public testing::ReportHarness {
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

  void Lance(bool pu, const std::string& champs, const std::string& lignes,
             const std::string& foyer = testing::kFoyerDupont) {
    Recommence();
    Charge(foyer + "\nrows\n" + lignes);
    ImpressionsActuelles = false;
    if (pu)
      Imprime<Timp_RetPartPU>("IMPPURP", "IMPPURP,1," + champs);
    else
      Imprime<Timp_RetPartPP>("IMPPPRP", "IMPPPRP,1," + champs);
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
  std::vector<std::string> Bandes() const {
    std::vector<std::string> b;
    for (const auto& r : trace.rangees)
      if (r.descripteur.rfind("L1/", 0) == 0 || r.descripteur.rfind("L2/", 0) == 0)
        b.push_back(r.descripteur.substr(0, 2));
    return b;
  }
  std::string LargeursDonnees() const {
    for (const auto& r : trace.rangees)
      if (r.descripteur.rfind("L1/", 0) == 0) return r.descripteur.substr(3);
    return "<aucune>";
  }
};

TEST_F(OlderPartialWithdrawals, DividersAndChaptersByTheirFields) {
  Lance(true, "O,O,O,O,O", "");
  EXPECT_EQ(Element("INTERCALAIRE+"),
            "DIVUVA;SIMULATION ASSURANCE-VIE;Jean DUPONT;Versement unique - Sortie en retraits "
            "partiels;Phase de capitalisation;Phase de retrait (euros courants);Phase de retrait "
            "(euros constants);Texte de l'article 757 B du CGI;");
  EXPECT_EQ(signets,
            (std::vector<std::string>{
                "IMP_Retrait partiels à partir d'une PU", "Entête de chapitre;IMPPURP;1",
                "Phase de capitalisation;IMPPURP;2", "Phase de retrait (euros courants);IMPPURP;3",
                "Phase de retrait (euros constants) ;IMPPURP;4",
                "Texte de l'article 757 B du CGI ;IMPPURP;5"}));
  // N, N, O, N: no divider, the current-money chapter alone.
  Lance(false, "N,N,O,N", "");
  EXPECT_EQ(Element("INTERCALAIRE+"), "<absent>");
  EXPECT_EQ(signets, (std::vector<std::string>{"IMP_Retrait partiels à partir d'une PP",
                                               "Phase de retrait (€ courants);IMPPPRP;3"}));
}

// 450 of taxes on 3 000 withdrawn: "15,00 %" in the periodic study, "15 %"
// in the single premium's current-money chapter.
TEST_F(OlderPartialWithdrawals, TaxationRateAndStripes) {
  Lance(false, "N,N,O,N", kRetraitsPP);
  EXPECT_TRUE(Montre("- Le taux réel d'imposition des retraits est de 15,00 %.")) << Pages();
  EXPECT_EQ(Bandes(), (std::vector<std::string>{"L1", "L2", "L1"}));
  std::string pu = kRetraitsPP;
  for (size_t i = pu.find("PPRP"); i != std::string::npos; i = pu.find("PPRP", i))
    pu.replace(i, 4, "PURP");
  Lance(true, "N,N,O,N", pu);
  EXPECT_TRUE(Montre("- Le taux réel d'imposition des retraits est de 15 %.")) << Pages();
}

TEST_F(OlderPartialWithdrawals, TalmoBandsAndWidths) {
  struct Cas {
    const char* edition;
    const char* champs;
    const char* largeurs;
    size_t bandes;
  } cas[] = {
      {"", "N,N,O,N", "22,22,22,22,22,22,22/c,d,d,d,d,d,d", 0},
      {"TALMO", "N,N,O,N", "22,22,22,22,22,24,22/c,d,d,d,d,d,d", 1},
      {"", "N,N,N,O", "22,22,22,22,22,22/c,d,d,d,d,d", 0},
      {"TALMO", "N,N,N,O", "22,22,22,22,24,22/c,d,d,d,d,d", 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.edition) + " " + c.champs);
    CodeEdition = c.edition;
    Lance(false, c.champs, kRetraitsPP);
    EXPECT_EQ(LargeursDonnees(), c.largeurs);
    EXPECT_EQ(trace.RangeesDeStyle("TBGC").size(), c.bandes);
    EXPECT_EQ(trace.RangeesDeStyle("EFHC").size(), c.bandes);
  }
}

TEST_F(OlderPartialWithdrawals, SuccessionSentenceNeedsAKnownAgeBelow70) {
  struct Cas {
    const char* naissance;  // empty: none
    bool phrase;
  } cas[] = {{"19540601", true}, {"19540307", false}, {"", false}};
  // The test clock reads 7 March 2024: the second is 70 that day.
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.naissance);
    SupprimeParPrefixe("CLIENT", "CODCLI", "DU");
    std::string foyer = testing::kFoyerDupont;
    if (*c.naissance) foyer += std::string("    15 = ") + c.naissance + "\n";
    Lance(false, "N,N,O,N", kRetraitsPP, foyer);
    EXPECT_EQ(Montre("- Le montant de l'épargne en compte est exonéré de droits de succession"),
              c.phrase);
  }
}

// Francs: the periodic titles say "Frs", the single premium's "francs";
// the article's limit stays in euros.
TEST_F(OlderPartialWithdrawals, CurrencyWords) {
  FixeDevise("francs");
  Lance(false, "N,N,O,N", "");
  EXPECT_EQ(signets.back(), "Phase de retrait (Frs courants);IMPPPRP;3");
  Lance(true, "N,N,N,O,O", "");
  EXPECT_EQ(signets[1], "Phase de retrait (francs constants) ;IMPPURP;4");
  EXPECT_TRUE(Montre("(Montants exprimés en francs)"));
  EXPECT_TRUE(Montre("qui excède 30 500 €.")) << Pages();
  EXPECT_TRUE(Montre("la limite de 30 500 €."));
}

}  // namespace
}  // namespace velmora
