// The death-cover studies: the parameter block and the tariff looked up in
// TARIF, the first table of 41 years and its continuation page, the income
// chapters' totals, pie and real tax rate, the annuity chapter's two tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/scratch_folder.h"
#include "foundation/text/wording.h"
#include "platform/settings.h"
#include "platform/text_encoding.h"
#include "reports/current/products/death_cover_annuity.h"
#include "reports/current/products/death_cover_income.h"
#include "reports/current/products/death_cover_kdeces.h"
#include "reports/support/report_harness.h"
#include "reports/support/year_tables.h"

namespace velmora {
namespace {

const char kTarifDeces[] = R"(
records TARIF
  name    LIBELLE = 4  PRODUIT = 9  ASSUREUR = 10  FORMULE = 11
  record
    ASSUREUR = ASSUREUR EXEMPLE
    PRODUIT = DC TEM
    FORMULE = P01
    LIBELLE = Décès temporaire
)";

enum class EtudeDeces { Temporaire, Revenu, Rente };

class DeathCover : public testing::ReportHarness {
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

  // One chapter: field 3 the capitals, 4 and 5 the income or annuity ones.
  void Etude(EtudeDeces e, int champ, const std::string& lignes) {
    Recommence();
    Charge(std::string(testing::kFoyerDupont) + kTarifDeces + "\nrows\n" + lignes);
    std::string flags = ",1,N";
    for (int c = 3; c <= 5; ++c) flags += c == champ ? ",O" : ",N";
    switch (e) {
      case EtudeDeces::Temporaire:
        Imprime<Timp_SimTempDec_V2>("IMPKDECES", "IMPKDECES" + flags);
        break;
      case EtudeDeces::Revenu:
        Imprime<Timp_SimKDCRevAut_V2>("IMPREVTMP", "IMPREVTMP" + flags);
        break;
      case EtudeDeces::Rente:
        Imprime<Timp_SimKDCViag_V2>("IMPREVIAG", "IMPREVIAG" + flags);
        break;
    }
  }
  bool PagesMontrent(const std::string& texte) const {
    return Pages().find(Cp1252ToUtf8(texte)) != std::string::npos;
  }

  std::string installation_;
  testing::ScratchFolder dossier_;
};

TEST_F(DeathCover, FirstTableHoldsFortyOneYears) {
  auto revenu = [](int i) {
    return std::to_string(2024 + i) + "," + std::to_string(40 + i) + ",200000,196000,300";
  };
  struct Cas {
    int annees;
    std::vector<size_t> tables;
    size_t titres;
  } cas[] = {{41, {41}, 1}, {42, {41, 1}, 2}, {45, {41, 4}, 2}, {0, {0}, 1}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.annees);
    Etude(EtudeDeces::Revenu, 3, testing::LignesAnnuelles("IWEVOL1RTEMP", c.annees, revenu));
    EXPECT_EQ(testing::LignesParTable(trace), c.tables);
    EXPECT_EQ(testing::NombreTitres(trace), c.titres);
    // The continuation repeats the headers.
    EXPECT_EQ(trace.RangeesDeStyle("THG").size(), c.titres);
  }
  // The temporary death cover has no such limit.
  Etude(EtudeDeces::Temporaire, 3,
        testing::LignesAnnuelles("IWEVOLKDECES", 45, [](int i) { return std::to_string(30 + i) + ",100000,120,"; }));
  EXPECT_EQ(testing::LignesParTable(trace), std::vector<size_t>{45});
}

TEST_F(DeathCover, AnnuityContinuationStopsBeforeTheInsuredReaches99) {
  auto rente = [](int i) {
    return std::to_string(2024 + i) + "," + std::to_string(56 + i) + "," + std::to_string(50 + i) +
           ",300000,294000,800";
  };
  // Year 42 is the insured's 98th; 43 the 99th.
  Etude(EtudeDeces::Rente, 3, testing::LignesAnnuelles("IWEVOL1RVIAG", 45, rente));
  EXPECT_EQ(testing::LignesParTable(trace), (std::vector<size_t>{41, 1}));
  EXPECT_EQ(trace.RangeesDeStyle("L1")[0].cellules,
            (std::vector<std::string>{"2025", "57", "51", "300 000", "294 000", "800"}));
}

TEST_F(DeathCover, ParameterBlockAndTariff) {
  struct Cas {
    EtudeDeces etude;
    std::string lignes;
    const char* libelle;
    const char* attendu;
  } cas[] = {
      {EtudeDeces::Temporaire,
       "  IWPARAMCAPDC 3 0 | DU0000011,ASSUREUR EXEMPLE\n  IWPARAMCAPDC 4 0 | DU0000011,P01\n",
       "Tarif société, catégorie", "ASSUREUR EXEMPLE, Décès temporaire"},
      // No record: the temporary death cover prints no tariff line...
      {EtudeDeces::Temporaire,
       "  IWPARAMCAPDC 3 0 | DU0000011,ASSUREUR EXEMPLE\n  IWPARAMCAPDC 4 0 | DU0000011,P02\n",
       "Tarif société, catégorie", "<absent>"},
      // ... the two others the insurer alone, cut to 20 characters.
      {EtudeDeces::Revenu, "  IWPARAMRTEMP 4 0 | DU0000011,UN ASSUREUR AU NOM TRES LONG\n",
       "Tarif société", "UN ASSUREUR AU NOM T"},
      {EtudeDeces::Revenu,
       "  IWPARAMRTEMP 4 0 | DU0000011,ASSUREUR EXEMPLE\n  IWPARAMRTEMP 9 0 | DU0000011,P01\n",
       "Tarif société", "ASSUREUR EXEMPLE, Décès temporaire"},
      {EtudeDeces::Rente,
       "  IWPARAMRVIAG 2 0 | DU0000011,ASSUREUR EXEMPLE\n  IWPARAMRVIAG 3 0 | DU0000011,P01\n",
       "Tarif société", "ASSUREUR EXEMPLE, Décès temporaire"},
      {EtudeDeces::Rente, "  IWPARAMRVIAG 4 0 | DU0000011,24000\n", "Revenu annuel souhaité",
       " 24 000 €"},
      {EtudeDeces::Revenu, "  IWPARAMRTEMP 3 0 | DU0000011,15\n", "Durée de l'étude", " 15 ans"},
      {EtudeDeces::Revenu, "", "Durée de l'étude", "<absent>"},
      {EtudeDeces::Temporaire, "  IWPARAMCAPDC 1 0 | DU0000011,Etude   A\n",
       "Désignation de l'étude", " Etude A"},
  };
  for (const Cas& c : cas) {
    Etude(c.etude, 3, c.lignes);
    EXPECT_EQ(testing::ValeurParametre(trace, c.libelle), c.attendu) << c.lignes;
  }
  Etude(EtudeDeces::Revenu, 3,
        "  IWPARAMRTEMP 5 0 | DU0000011,O\n  IWPARAMRTEMP 6 0 | DU0000011,3\n"
        "  IWPARAMRTEMP 7 0 | DU0000011,2.5\n");
  EXPECT_TRUE(PagesMontrent("On a opté pour une assurance-vie en unités de compte avec 3,00 % de"));
  EXPECT_EQ(signets.back(), "Capitaux à garantir ;IMPREVTMP;2");
  // No yield stored: the capitals are worked at none, and the sentence says 0.
  Etude(EtudeDeces::Revenu, 3, "  IWPARAMRTEMP 5 0 | DU0000011,N\n  IWPARAMRTEMP 6 0 | DU0000011,2\n");
  EXPECT_TRUE(PagesMontrent("avec 2,00 % de frais d'entrée et 0,00 % de rendement net."));
}

TEST_F(DeathCover, DesignatedInsurerNoticeOnExactName) {
  const std::string lignes = "  IWPARAMCAPDC 3 0 | DU0000011,ASSUREUR EXEMPLE\n";
  ASSERT_TRUE(RegistryWriteString("Tariffs", "FixedFeeInsurer", "ASSUREUR"));
  Etude(EtudeDeces::Temporaire, 3, lignes);
  EXPECT_FALSE(PagesMontrent("Etude réalisée à partir des tarifs"));
  ASSERT_TRUE(RegistryWriteString("Tariffs", "FixedFeeInsurer", "ASSUREUR EXEMPLE"));
  Etude(EtudeDeces::Temporaire, 3, lignes);
  EXPECT_TRUE(PagesMontrent("Etude réalisée à partir des tarifs de la société ASSUREUR EXEMPLE."));
}

TEST_F(DeathCover, IncomeTotalsPieAndRealTaxRate) {
  const std::string courants =
      "  IWPARAMRTEMP 8 0 | DU0000011,1.5\n"
      "  IWEVOL2RTEMP 1 0 | 100000,60000,12500,87500,87500,400000,2025\n"
      "  IWEVOL2RTEMP 2 0 | 100000,60000,12500,87500,175000,300000,2026\n";
  Etude(EtudeDeces::Revenu, 4, courants);
  EXPECT_TRUE(PagesMontrent("Une indexation annuelle de 1,50 % est appliquée aux retraits."));
  EXPECT_EQ(trace.RangeesDeStyle("L1")[0].cellules,
            (std::vector<std::string>{"2025", "100 000", "60 000", "12 500", "87 500", "87 500",
                                      "400 000"}));
  EXPECT_EQ(trace.RangeesDeStyle("FMG")[0].cellules,
            (std::vector<std::string>{" ", "200 000", " ", "25 000", "175 000", " ", " "}));
  EXPECT_TRUE(PagesMontrent("Imposition réelle des retraits : 12,50 %")) << Pages();
  ASSERT_EQ(trace.scripts.size(), 1u);
  const std::vector<std::string>& g = trace.scripts[0];
  EXPECT_NE(std::find(g.begin(), g.end(), "#VALEURS=#1 25000"), g.end());
  EXPECT_NE(std::find(g.begin(), g.end(), "#VALEURS=#1 175000"), g.end());
  EXPECT_NE(std::find(g.begin(), g.end(), "#ETIQUETTES=Impôts générés"), g.end());
  EXPECT_NE(std::find(g.begin(), g.end(), "#ETIQUETTES=Retraits net courants"), g.end());
  EXPECT_EQ(signets.back(), "Evolution des revenus (euros courants) ;IMPREVTMP;3");

  // Constant money: column 3 the tax (cell 1), column 4 the net (cell 2).
  Etude(EtudeDeces::Revenu, 5, "  IWEVOL3RTEMP 1 0 | 98000,12000,86000,86000,390000,2025\n");
  EXPECT_EQ(trace.RangeesDeStyle("L1")[0].cellules,
            (std::vector<std::string>{"2025", "98 000", "12 000", "86 000", "86 000", "390 000"}));
  EXPECT_EQ(trace.RangeesDeStyle("FMG")[0].cellules,
            (std::vector<std::string>{" ", "98 000", "12 000", "86 000", " ", " "}));
  EXPECT_EQ(signets.back(), "Evolution des revenus (euros constants) ;IMPREVTMP;4");

  // No rows: empty totals, no rate, the rate sentence with an empty rate.
  Etude(EtudeDeces::Revenu, 4, "");
  EXPECT_FALSE(PagesMontrent("Imposition réelle des retraits"));
  EXPECT_TRUE(PagesMontrent("Une indexation annuelle de  est appliquée aux retraits."));
  EXPECT_EQ(trace.RangeesDeStyle("FMG")[0].cellules,
            (std::vector<std::string>{" ", "", " ", "", "", " ", " "}));
}

TEST_F(DeathCover, PieGoesToANewPageOnlyLowOnThePage) {
  auto annee = [](int i) { return "10000,6000,1250,8750,8750,400000," + std::to_string(2024 + i); };
  Etude(EtudeDeces::Revenu, 4, testing::LignesAnnuelles("IWEVOL2RTEMP", 2, annee));
  EXPECT_EQ(testing::NombreTitres(trace), 1u);
  Etude(EtudeDeces::Revenu, 4, testing::LignesAnnuelles("IWEVOL2RTEMP", 30, annee));
  EXPECT_EQ(testing::NombreTitres(trace), 2u);
}

TEST_F(DeathCover, AnnuityChapterContinuationKeepsTheRateAsAPercentage) {
  auto rente = [](int i) {
    return std::to_string(54 + i) + ",12000,12000,11800,4800,11.36,545,11255,11255";
  };
  Etude(EtudeDeces::Rente, 4, testing::LignesAnnuelles("IWEVOL2RVIAG", 41, rente));
  EXPECT_EQ(testing::LignesParTable(trace), std::vector<size_t>{41});
  EXPECT_EQ(trace.RangeesDeStyle("L1")[0].cellules,
            (std::vector<std::string>{"55", "12 000", "12 000", "11 800", "4 800", "11,36", "545",
                                      "11 255", "11 255"}));
  Etude(EtudeDeces::Rente, 4, testing::LignesAnnuelles("IWEVOL2RVIAG", 43, rente));
  EXPECT_EQ(testing::LignesParTable(trace), (std::vector<size_t>{41, 2}));
  const auto suite = trace.rangees;
  std::vector<std::string> derniere;
  bool tauxEnTete = false;
  for (const auto& r : suite) {
    if (r.descripteur.rfind("L", 0) == 0 && r.descripteur[1] != 'B') derniere = r.cellules;
    if (r.cellules.size() > 5 && r.cellules[5] == "Taux") tauxEnTete = true;
  }
  EXPECT_TRUE(tauxEnTete);
  ASSERT_EQ(derniere.size(), 9u);
  EXPECT_EQ(derniere[5], "11,36");
  EXPECT_EQ(derniere[0], "97");
}

}  // namespace
}  // namespace velmora
