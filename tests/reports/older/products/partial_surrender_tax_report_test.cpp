// The older taxation of partial withdrawals: the chapters by their fields
// (every chapter when the flags come from the option row), the contract read
// only when the job's row names the open dossier's, the Talmo bands, and the
// whole report against a golden page dump.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/database/operations.h"
#include "foundation/settings/edition.h"
#include "foundation/text/wording.h"
#include "platform/text_encoding.h"
#include "reports/older/products/partial_surrender_tax_report.h"
#include "reports/older/products/register.h"
#include "reports/support/report_harness.h"

namespace velmora {
namespace {

// A contract of the open dossier (10 000 paid, 500 a year, 2 % fees, 2 %
// yield, 1 % indexation, flat levy) and one of another dossier.
const char kContrats[] = R"(
records RACHPART
  record
    1 = DU0000011
    2 = 001
    5 = 10000 500
    6 = 0.02 0.02 0.01
    11 = N
    17 = hex: 03
  record
    1 = ZZ0000011
    2 = 001
    5 = 777777 500
    6 = 0.02 0.02 0.01
    11 = N
    17 = hex: 01
)";

const char kLignes[] =
    "  IWRACHAT 0 0 | DU0000011001\n"
    "  IWDETRACHAT 1 0 | 60,500,294,9594\n"
    "  IWDETRACHAT 2 0 | 61,505,287,9376\n"
    "  IWTOTRACHAT 1 0 | 1005\n"
    "  IWTOTRACHAT 2 0 | 581\n"
    "  IWDETFISRACH 1 0 | 500,490,10,2,498,0.34\n"
    "  IWDETFISRACH 2 0 | 505,490,15,3,502,0.51\n"
    "  IWTOTFISRACH 1 0 | 5\n"
    "  IWGRARACH 1 0 | 576\n"
    "  IWGRARACH 2 0 | 5\n"
    "  IWRECRACH 1 0 | 9376\n"
    "  IWRECRACH 2 0 | 1005\n"
    "  IWRECRACH 3 0 | 10381\n"
    "  IWRECRACH 4 0 | 10000\n"
    "  IWRECRACH 5 0 | 381\n"
    "  IWRECRACH 6 0 | 5\n"
    "  IWRECRACH 7 0 | 376\n"
    "  IWRECRACH 8 0 | 12.4\n";

class OlderPartialSurrenderTax : public testing::ReportHarness {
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

  void Lance(const std::string& flags, const std::string& lignes) {
    Recommence();
    SupprimeParPrefixe("RACHPART", "CODPROD", "DU");
    SupprimeParPrefixe("RACHPART", "CODPROD", "ZZ");
    Charge(std::string(testing::kFoyerDupont) + kContrats + "\nrows\n" + lignes);
    ImpressionsActuelles = false;
    Imprime<Timp_FiscaRetraitPU>("IMPRACH", flags);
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

TEST_F(OlderPartialSurrenderTax, ChaptersByTheirFields) {
  struct Cas {
    const char* flags;  // empty: the option row "IMPRACH,1" and every chapter
    const char* element;
    std::vector<std::string> signets;
  } cas[] = {
      {"",
       "DIVUVA;SIMULATION ASSURANCE-VIE;Jean DUPONT;Versement unique, sortie en retraits "
       "partiels ;Evolution du compte ;Imposition des retraits ;",
       {"IMP_Fiscalité des retraits d'une PU", "Entête de chapitre...;IMPRACH;1",
        "Evolution du compte ;IMPRACH;2", "Imposition des retraits;IMPRACH;3",
        "Imposition des retraits (Suite);IMPRACH;4"}},
      {"IMPRACH,1,O,O,N,O",
       "DIVUVA;SIMULATION ASSURANCE-VIE;Jean DUPONT;Versement unique, sortie en retraits "
       "partiels ;Evolution du compte ;",
       {"IMP_Fiscalité des retraits d'une PU", "Entête de chapitre...;IMPRACH;1",
        "Evolution du compte ;IMPRACH;2", "Imposition des retraits (Suite);IMPRACH;4"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.flags);
    Lance(c.flags, std::string("  IWTYPIMP 0 0 | IMPRACH,1\n") + kLignes);
    EXPECT_EQ(Element("INTERCALAIRE+"), c.element);
    EXPECT_EQ(signets, c.signets);
  }
}

// 2 % gross in 2024: net of 9.2 + 0.5 + 7.5 % of levies, 1.656 %.
TEST_F(OlderPartialSurrenderTax, ContractSentences) {
  Lance("IMPRACH,1,N,O,N,N", kLignes);
  EXPECT_TRUE(Montre("Le montant versé en assurance-vie s'élève à 10 000 €.")) << Pages();
  EXPECT_TRUE(Montre("Les frais d'entrée étant de 2,00 %, le montant investi est donc de 9 800 €."));
  EXPECT_TRUE(Montre("L'hypothèse de rendement annuel net moyen est de 2,00 %, soit 1,656 % net "
                     "de prélèvements sociaux."));
  EXPECT_TRUE(Montre("Les retraits annuels sont indexés au taux de 1,00 %."));
  EXPECT_TRUE(Montre("Type de fiscalité : Imposition au prélèvement libératoire"));
}

// A row naming another dossier's contract, or none: no contract printed,
// not even one read before.
TEST_F(OlderPartialSurrenderTax, ContractOfAnotherDossierIsNotRead) {
  for (const char* ligne : {"  IWRACHAT 0 0 | ZZ0000011001\n", ""}) {
    SCOPED_TRACE(ligne);
    Lance("IMPRACH,1,N,O,N,N", kLignes);  // a contract read first
    std::string lignes = kLignes;
    lignes.replace(0, lignes.find('\n') + 1, ligne);
    Lance("IMPRACH,1,N,O,N,N", lignes);
    EXPECT_FALSE(Montre("777 777")) << Pages();
    EXPECT_FALSE(Montre("10 000 €"));
    EXPECT_FALSE(Montre("Imposition à l'IR"));
    EXPECT_FALSE(Montre("Les frais d'entrée"));
  }
}

TEST_F(OlderPartialSurrenderTax, TalmoBandsAndRecapitulation) {
  Lance("IMPRACH,1,N,O,O,O", kLignes);
  EXPECT_TRUE(trace.RangeesDeStyle("TBGC").empty());
  EXPECT_TRUE(trace.RangeesDeStyle("EFHC").empty());
  // The overall rate rounds to a whole percent.
  EXPECT_TRUE(Montre("12 %")) << Pages();
  CodeEdition = "TALMO";
  Lance("IMPRACH,1,N,O,O,O", kLignes);
  EXPECT_EQ(trace.RangeesDeStyle("TBGC").size(), 2u);
  EXPECT_EQ(trace.RangeesDeStyle("EFHC").size(), 2u);
}

TEST_F(OlderPartialSurrenderTax, Golden) {
  Lance("IMPRACH,1,O,O,O,O", kLignes);
  testing::CompareAvecGolden("tests/reports/older/products/golden/partial_surrender_tax.pages.txt",
                             Pages());
  EcritPdf("older_products_partial_surrender_tax");
}

}  // namespace
}  // namespace velmora
