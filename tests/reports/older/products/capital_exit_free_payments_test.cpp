// The older capital-exit and free-payment studies: the twins' chapter bodies
// with the older layout's rows (stripes, Talmo bands, the "DSK" wording, the
// single premium's yield row), the dividers by their flags, and the result
// sentences of the free payments tested on their values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/settings/edition.h"
#include "foundation/text/wording.h"
#include "platform/text_encoding.h"
#include "reports/older/products/capital_exit.h"
#include "reports/older/products/free_payments_report.h"
#include "reports/older/products/register.h"
#include "reports/support/report_harness.h"

namespace velmora {
namespace {

enum class ProduitAncien { PP, PU, Libres };

class OlderCapitalExitFreePayments : public testing::ReportHarness {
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

  void Lance(ProduitAncien e, const std::string& lignes, const std::string& drapeaux = "1,N,O") {
    Recommence();
    Charge(std::string(testing::kFoyerDupont) + "\nrows\n" + lignes);
    ImpressionsActuelles = false;
    switch (e) {
      case ProduitAncien::PP:
        Imprime<Timp_SortCapPP>("IMPPPCT", "IMPPPCT," + drapeaux);
        break;
      case ProduitAncien::PU:
        Imprime<Timp_SortCapPU>("IMPPUCT", "IMPPUCT," + drapeaux);
        break;
      case ProduitAncien::Libres:
        Imprime<Timp_VerRetLib>("IMPVLIB", "IMPVLIB," + drapeaux);
        break;
    }
    ImpressionsActuelles = true;
  }
  bool Montre(const std::string& texte) const {
    return Pages().find(Cp1252ToUtf8(texte)) != std::string::npos;
  }
  std::string Parametre(const std::string& libelle) const {
    for (const auto& r : trace.RangeesDeStyle("LB"))
      if (!r.cellules.empty() && r.cellules[0] == libelle)
        return r.cellules.size() > 2 ? r.cellules[2] : "<vide>";
    return "<absent>";
  }
  std::string Element(const std::string& motCle) const {
    for (const std::string& e : trace.elements)
      if (e.rfind(motCle + "|", 0) == 0) return e.substr(motCle.size() + 1);
    return "<absent>";
  }
  std::string PremiereBande() const {
    for (const auto& r : trace.rangees)
      if (r.descripteur.rfind("L1/", 0) == 0 || r.descripteur.rfind("L2/", 0) == 0)
        return r.descripteur.substr(0, 2);
    return "<aucune>";
  }
};

TEST_F(OlderCapitalExitFreePayments, DividersAndChaptersByTheirFlags) {
  struct Cas {
    ProduitAncien etude;
    const char* drapeaux;
    const char* element;  // "<absent>": no divider
    std::vector<std::string> signets;
  } cas[] = {
      {ProduitAncien::PP, "1,O,N",
       "DIVUVA;SIMULATION ASSURANCE-VIE;Jean DUPONT;Versements successifs programmés sortie "
       "en capital;",
       {"IMP_Sortie en capital à partir d'une PP", "Entête de chapitre...;IMPPPCT;1"}},
      {ProduitAncien::PU, "1,O,O",
       "DIVUVA;SIMULATION ASSURANCE-VIE;Jean DUPONT;Versement unique sortie en capital;"
       "Evolution du compte;",
       {"IMP_Sortie en capital à partir d'une PU", "Entête de chapitre...;IMPPUCT;1",
        "Evolution du compte;IMPPUCT;2"}},
      {ProduitAncien::PP, "1,N,O", "<absent>",
       {"IMP_Sortie en capital à partir d'une PP", "Evolution du compte;IMPPPCT;2"}},
      {ProduitAncien::Libres, "1,O,O",
       "DIVUVA;SIMULATION ASSURANCE-VIE;Jean DUPONT;Versements et retraits libres;",
       {"IMP_Versements et retraits libres", "Entête de chapitre...;IMPVLIB;1",
        "Versements et retraits libres;IMPVLIB;2"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.drapeaux);
    Lance(c.etude, "", c.drapeaux);
    const char* motCle = c.etude == ProduitAncien::Libres ? "INTERCALAIRE" : "INTERCALAIRE+";
    EXPECT_EQ(Element(motCle), c.element);
    EXPECT_EQ(signets, c.signets);
  }
}

// The periodic study keeps the coloured bands for the Talmo edition, the
// single premium draws them in every edition; stripes start on "L1".
TEST_F(OlderCapitalExitFreePayments, BandsByEditionAndStripes) {
  struct Cas {
    ProduitAncien etude;
    const char* edition;
    size_t bandes;
  } cas[] = {
      {ProduitAncien::PP, "", 0},      {ProduitAncien::PP, "TALMO", 1},     {ProduitAncien::PU, "", 1},
      {ProduitAncien::Libres, "", 0},  {ProduitAncien::Libres, "TALMO", 1},
  };
  const char* lignes[] = {
      "  IWEVOL1PPCT 1 0 | 45,6000,6000,180,5820,5934,5817\n"
      "  IWEVOL1PPCT 2 0 | 46,5941,6060,182,5878,12169,11697\n",
      "  IWEVOL1PUCT 1 0 | 45,1470,1441,50470,49480\n",
      "  IWEVOL2VLIB 1 0 | 2024,10000,3.00,3.00,2.50,0,0,10094,45\n"};
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.edition) + std::to_string(static_cast<int>(c.etude)));
    CodeEdition = c.edition;
    Lance(c.etude, lignes[static_cast<int>(c.etude)]);
    EXPECT_EQ(trace.RangeesDeStyle("TBGC").size(), c.bandes);
    EXPECT_EQ(trace.RangeesDeStyle("EFHC").size(), c.bandes);
    EXPECT_EQ(PremiereBande(), "L1");
  }
}

TEST_F(OlderCapitalExitFreePayments, PeriodicParametersAndTotals) {
  Lance(ProduitAncien::PP,
        "  IWCTXPRODUIT 0 0 | 3,N,N\n"
        "  IWPARAMPPCT 4 0 | DU0000011,0\n"
        "  IWPARAMPPCT 5 0 | DU0000011,0.00\n"
        "  IWPARAMPPCT 8 0 | DU0000011,0.03500,0.0289800\n"
        "  IWPARAMPPCT 20 0 | DU0000011,O,O\n"
        "  IWEVOL1PPCT 1 0 | 45,6000,6000,180,5820,5934,5817\n"
        "  IWEVOL1PPCT 2 0 | 46,5941,6060,182,5878,12169,11697\n");
  // "0" hides the premium, "0.00" keeps the capital line.
  EXPECT_EQ(Parametre("Cotisation annuelle"), "<absent>");
  EXPECT_NE(Parametre("Capital terme souhaité"), "<absent>");
  EXPECT_EQ(Parametre("Hypothèse rendement annuel net moyen"),
            "3,50 %, soit 2,90 % net de prélèvements sociaux");
  EXPECT_EQ(Parametre("Type de fiscalité"), " Imposition au prélèvement libératoire");
  EXPECT_TRUE(Montre("Simulation établie sur les bases suivantes pour un contrat en unités de "
                     "compte de type DSK :"));
  // 6000 + 5941, 6000 + 6060, 180 + 182, 5820 + 5878.
  EXPECT_EQ(trace.RangeesDeStyle("FMG")[0].cellules,
            (std::vector<std::string>{" ", "11 941", "12 060", "362", "11 698", " ", " "}));
}

// The older single-premium study reads its yield from row 7, which carries
// no net of social levies.
TEST_F(OlderCapitalExitFreePayments, SinglePremiumYieldRow) {
  Lance(ProduitAncien::PU,
        "  IWPARAMPUCT 7 0 | DU0000011,0.03000\n"
        "  IWPARAMPUCT 8 0 | DU0000011,0.04000,0.0331200\n");
  EXPECT_EQ(Parametre("Hypothèse rendement annuel net moyen"), "3,00 %");
  EXPECT_EQ(Parametre("Type de fiscalité"), "<absent>");
  EXPECT_EQ(Parametre("Frais précomptés"), "<absent>");
}

TEST_F(OlderCapitalExitFreePayments, FreePaymentResults) {
  struct Cas {
    const char* ligne;  // row 00007
    std::vector<const char*> montrees;
    std::vector<const char*> absentes;
  } cas[] = {
      {"DU0000011,1234567,2.487,2.102,1",
       {"Le taux de rentabilité interne est de 2,49 %.",
        "le montant net d'impôt serait de : 1 234 567 euros.",
        "Le taux de rentabilité interne serait alors de 2,10 %."},
       {}},
      // A rate written "0.000" is nil: no sentence of 0.00.
      {"DU0000011,9852,0.000,0,1",
       {"le montant net d'impôt serait de : 9 852 euros."},
       {"Le taux de rentabilité interne"}},
      {"DU0000011,9852,2.485,2.102,2",
       {"le montant net d'impôt serait de : 9 852 €."},
       {"Le taux de rentabilité interne"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.ligne);
    Lance(ProduitAncien::Libres, std::string("  IWPARAMVLIB 7 0 | ") + c.ligne + "\n");
    for (const char* t : c.montrees) EXPECT_TRUE(Montre(t)) << t << "\n" << Pages();
    for (const char* t : c.absentes) EXPECT_FALSE(Montre(t)) << t;
  }
  // No row: no result sentence at all.
  Lance(ProduitAncien::Libres, "");
  EXPECT_FALSE(Montre("le montant net d'impôt"));
  EXPECT_FALSE(Montre("Le taux de rentabilité interne"));
}

}  // namespace
}  // namespace velmora
