// The whole-life studies: which chapter the study's rows choose, each
// chapter's columns, totals and amounts note, the tariff line read from
// TARIF, the designated insurer's notice and the yield line.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/scratch_folder.h"
#include "foundation/text/wording.h"
#include "platform/settings.h"
#include "platform/text_encoding.h"
#include "reports/current/products/product_report_tables.h"
#include "reports/current/products/whole_life_pp.h"
#include "reports/current/products/whole_life_pu.h"
#include "reports/current/products/whole_life_self_financed.h"
#include "reports/support/report_harness.h"

namespace velmora {
namespace {

// One insurer whose name holds a double blank, its product "VE" and
// category "C01".
const char kTarifsVieEntiere[] = R"(
records TARIF
  name    LIBELLE = 4  PRODUIT = 9  ASSUREUR = 10  FORMULE = 11
  record
    ASSUREUR = "MA  COMPAGNIE"
    PRODUIT = VE
    FORMULE = C01
    LIBELLE = "Décès  toutes causes"
)";
// The tariff key as the producer writes it: name (20), product (6), category (3).
const char kCleTarifVieEntiere[] = "MA  COMPAGNIE       VE    C01";

enum class Classe { PP, PU, Auto };

class WholeLife : public testing::ReportHarness {
 protected:
  void SetUp() override {
    testing::ReportHarness::SetUp();
    FixeDevise("euros");
    installation_ = InstallFolder();
    SetInstallFolder(dossier_.path());
  }
  void TearDown() override {
    SetInstallFolder(installation_);
    ReinitialiseDeviseCourante();
    testing::ReportHarness::TearDown();
  }

  void Etude(Classe c, const std::string& lignes) {
    Recommence();
    Charge(std::string(testing::kFoyerDupont) + kTarifsVieEntiere + "\nrows\n" + lignes);
    switch (c) {
      case Classe::PP:
        Imprime<Timp_SimVieEntPP_V2>("IMPPPVE", "IMPPPVE,1,N,O");
        break;
      case Classe::PU:
        Imprime<Timp_SimVieEntPU_V2>("IMPPUVE", "IMPPUVE,1,N,O");
        break;
      case Classe::Auto:
        Imprime<Timp_SimVieEntPPAuto_V2>("IMPPUVU", "IMPPUVU,1,N,O");
        break;
    }
  }
  bool PagesMontrent(const std::string& texte) const {
    return Pages().find(Cp1252ToUtf8(texte)) != std::string::npos;
  }
  std::string Parametre(const std::string& libelle) const {
    for (const auto& r : trace.RangeesDeStyle("LB"))
      if (r.cellules.size() == 3 && r.cellules[0] == libelle) return r.cellules[2];
    return "<absent>";
  }
  // The table width the amounts note was placed for.
  int LargeurNote() const {
    for (const std::string& e : trace.elements)
      if (e.rfind("MONTANT|", 0) == 0) return std::stoi(e.substr(8));
    return -1;
  }

  std::string installation_;
  testing::ScratchFolder dossier_;
};

TEST_F(WholeLife, TheStudyChoosesItsChapter) {
  const std::string annee = "  IWEVOL1PPVE 1 0 | 60,1000,1100,1050,1020,50000,48980,0.5432,245\n";
  struct Cas {
    const char* inflation;
    const char* tarif;
    const char* signet;
    int largeur;
    std::vector<std::string> ligne;
  } cas[] = {
      {"0.02", "O", "Evolution du compte ;IMPPPVE;2", 150,
       {"60", "1 000", "1 100", "1 050", "1 020", "50 000", "48 980", "245"}},
      {"0.02", "N", "Evolution du compte;IMPPPVE;2", 135,
       {"60", "1 000", "1 100", "1 050", "1 020", "50 000", "48 980"}},
      {"0", "O", "Evolution du compte;IMPPPVE;2", 160,
       {"60", "1 100", "1 050", "1 020", "50 000", "48 980", "0,5432", "245"}},
      {"0", "N", "Evolution du compte;IMPPPVE;2", 145,
       {"60", "1 100", "1 050", "1 020", "50 000", "48 980"}},
      // A rate that shows no figure at two decimals is no inflation.
      {"0.00001", "O", "Evolution du compte;IMPPPVE;2", 160, {}},
      {"", "", "Evolution du compte;IMPPPVE;2", 145, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.inflation) + " " + c.tarif);
    Etude(Classe::PP, std::string("  IWPARAMPPVE 3 0 | DU0000011,") + c.inflation +
                          "\n  IWPARAMPPVE 10 0 | DU0000011," + c.tarif + "\n" + annee);
    EXPECT_EQ(signets.back(), c.signet);
    EXPECT_EQ(LargeurNote(), c.largeur);
    if (!c.ligne.empty()) {
      ASSERT_EQ(trace.RangeesDeStyle("L1").size(), 1u);
      EXPECT_EQ(trace.RangeesDeStyle("L1")[0].cellules, c.ligne);
    }
  }
  // The single premium chooses by its tariff flag; the self-financed study
  // always prints its tariff line and cost.
  Etude(Classe::PU, "  IWPARAMPUVE 8 0 | DU0000011,O\n");
  EXPECT_EQ(LargeurNote(), 115);
  EXPECT_EQ(signets.back(), "Evolution du compte;IMPPUVE;2");
  Etude(Classe::PU, "  IWPARAMPUVE 8 0 | DU0000011,N\n");
  EXPECT_EQ(LargeurNote(), 140);
  EXPECT_EQ(signets.back(), "Evolution du compte ;IMPPUVE;2");
  Etude(Classe::Auto, "  IWPARAMPUVU 9 0 | DU0000011,INCONNU\n");
  EXPECT_EQ(LargeurNote(), 135);
  EXPECT_EQ(Parametre("Tarif société, catégorie"), "INCONNU");
}

TEST_F(WholeLife, AmountsNoteEndsUnderTheCentredTable) {
  struct Cas { int table, ecriture, x; } cas[] = {
      {150, 180, 165}, {135, 180, 157}, {160, 180, 170}, {145, 180, 162},
      {140, 180, 160}, {115, 180, 147}, {150, 149, 150},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(PositionNoteMontants(c.table, c.ecriture), c.x) << c.table << " " << c.ecriture;
}

TEST_F(WholeLife, TotalsOfEachChapter) {
  const std::string annees =
      "  IWEVOL1PPVE 1 0 | 60,1000,1100,1050,1020,50000,48980,0.5,245\n"
      "  IWEVOL1PPVE 2 0 | 61,1000,1100,1050,2100,50000,47900,0.6,xx\n";
  Etude(Classe::PP, "  IWPARAMPPVE 3 0 | DU0000011,0.02\n  IWPARAMPPVE 10 0 | DU0000011,O\n" +
                        annees);
  EXPECT_EQ(trace.RangeesDeStyle("L2").size(), 1u);
  EXPECT_EQ(trace.RangeesDeStyle("L2")[0].cellules[7], "");  // not a number: empty, counts 0
  EXPECT_EQ(trace.RangeesDeStyle("FMG")[0].cellules,
            (std::vector<std::string>{" ", "2 000", "2 200", "2 100", " ", " ", " ", "245"}));
  Etude(Classe::PU,
        "  IWPARAMPUVE 8 0 | DU0000011,O\n"
        "  IWEVOL1PUVE 1 0 | 60,3000,103000,90000,0,0.2,150\n"
        "  IWEVOL1PUVE 2 0 | 61,3090,106090,90000,0,0.2,0\n");
  EXPECT_EQ(trace.RangeesDeStyle("L1")[0].cellules,
            (std::vector<std::string>{"60", "3 000", "103 000", "90 000", "", "150"}));
  EXPECT_EQ(trace.RangeesDeStyle("FMG")[0].cellules,
            (std::vector<std::string>{" ", "6 090", " ", " ", " ", "150"}));
  // No year at all: empty totals.
  Etude(Classe::Auto, "");
  EXPECT_EQ(trace.RangeesDeStyle("FMG")[0].cellules,
            (std::vector<std::string>{" ", "", " ", " ", " ", "", " "}));
}

TEST_F(WholeLife, TariffLineKeepsOrCollapsesInnerBlanks) {
  const std::string tarif = std::string("  IWPARAMPPVE 11 0 | DU0000011,") + kCleTarifVieEntiere +
                            "\n  IWPARAMPPVE 10 0 | DU0000011,O\n";
  Etude(Classe::PP, tarif + "  IWPARAMPPVE 3 0 | DU0000011,0.02\n");
  EXPECT_EQ(Parametre("Tarif société, catégorie"), "MA  COMPAGNIE, Décès  toutes causes");
  Etude(Classe::PP, tarif);
  EXPECT_EQ(Parametre("Tarif société, catégorie"), "MA COMPAGNIE, Décès toutes causes");
  // A key no record matches: the name alone.
  Etude(Classe::PP, "  IWPARAMPPVE 11 0 | DU0000011,MA  COMPAGNIE       VE    C02\n"
                    "  IWPARAMPPVE 10 0 | DU0000011,O\n");
  EXPECT_EQ(Parametre("Tarif société, catégorie"), "MA COMPAGNIE");
  // The single premium shows the line only when priced from a tariff.
  const std::string pu = std::string("  IWPARAMPUVE 8 0 | DU0000011,O\n  IWPARAMPUVE 9 0 | "
                                     "DU0000011,") + kCleTarifVieEntiere + "\n";
  Etude(Classe::PU, pu + "  IWCTXPRODUIT 0 0 | 1,N,O\n");
  EXPECT_EQ(Parametre("Tarif société, catégorie"), "MA  COMPAGNIE, Décès  toutes causes");
  Etude(Classe::PU, pu + "  IWCTXPRODUIT 0 0 | 1,N,N\n");
  EXPECT_EQ(Parametre("Tarif société, catégorie"), "<absent>");
}

TEST_F(WholeLife, DesignatedInsurerNotice) {
  const char kNotice[] = "Etude réalisée à partir des tarifs de la société MA COMPAGNIE.";
  const std::string lignes = std::string("  IWPARAMPUVU 9 0 | DU0000011,") + kCleTarifVieEntiere +
                             "\n";
  Etude(Classe::Auto, lignes);
  EXPECT_FALSE(PagesMontrent("Etude réalisée à partir des tarifs"));
  ASSERT_TRUE(RegistryWriteString("Tariffs", "FixedFeeInsurer", "AUTRE"));
  Etude(Classe::Auto, lignes);
  EXPECT_FALSE(PagesMontrent("Etude réalisée à partir des tarifs"));
  // The key's name, its blanks reduced, begins with the designated name.
  ASSERT_TRUE(RegistryWriteString("Tariffs", "FixedFeeInsurer", "MA COMPAGNIE"));
  Etude(Classe::Auto, lignes);
  EXPECT_TRUE(PagesMontrent(kNotice)) << Pages();
  // A chapter without a tariff line has no notice.
  Etude(Classe::PU, lignes);
  EXPECT_FALSE(PagesMontrent("Etude réalisée à partir des tarifs"));
}

TEST_F(WholeLife, YieldLineAndContract) {
  struct Cas {
    Classe classe;
    std::string lignes;
    const char* libelle;
    const char* attendu;
  } cas[] = {
      {Classe::PP, "  IWPARAMPPVE 8 0 | DU0000011,0.03,0.02484\n",
       "Hypothèse rendement annuel net moyen", "3,00 %, soit 2,48 % net de prélèvements sociaux"},
      {Classe::PP, "  IWPARAMPPVE 8 0 | DU0000011,0.03\n", "Hypothèse rendement annuel net moyen",
       "3,00 %"},
      {Classe::PU, "  IWPARAMPUVE 7 0 | DU0000011,0.03,0.02484\n",
       "Hypothèse rendement annuel moyen", "3,00 %, soit 2,48 % net de prélèvements sociaux"},
      {Classe::Auto, "  IWPARAMPUVU 7 0 | DU0000011,0.03,0.02484\n",
       "Hypothèse rendement annuel moyen",
       "3,00 %, soit 2,48 % net de prélèvements sociaux"},
      {Classe::PP, "  IWPARAMPPVE 4 0 | DU0000011,1200\n", "Cotisation annuelle", "1 200 €"},
      {Classe::PP, "  IWPARAMPPVE 4 0 | DU0000011,0\n", "Cotisation annuelle", "<absent>"},
      {Classe::PP, "  IWPARAMPPVE 9 0 | DU0000011,0\n", "Frais précomptés", "<absent>"},
      {Classe::PP, "", "Durée des versements", " ans"},
      // A single premium is paid once: the duration is the study's.
      {Classe::PU, "  IWPARAMPUVE 2 0 | DU0000011,10\n", "Durée de l'étude", "10 ans"},
      {Classe::PU, "  IWPARAMPUVE 2 0 | DU0000011,10\n", "Durée des versements", "<absent>"},
      {Classe::Auto, "  IWPARAMPUVU 2 0 | DU0000011,12\n", "Durée de l'étude", "12 ans"},
  };
  for (const Cas& c : cas) {
    Etude(c.classe, c.lignes);
    EXPECT_EQ(Parametre(c.libelle), c.attendu) << c.lignes;
  }
  Etude(Classe::PP, "  IWCTXPRODUIT 0 0 | 1,O,N\n");
  EXPECT_TRUE(PagesMontrent("Simulation établie pour un contrat en unités de compte."));
  Etude(Classe::PU, "");
  EXPECT_TRUE(PagesMontrent("Simulation établie pour un contrat libellé en euros."));
}

}  // namespace
}  // namespace velmora
