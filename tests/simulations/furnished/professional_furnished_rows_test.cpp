#include "simulations/furnished/professional_furnished_rows.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "common/scripted_host_support.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/database/work_areas.h"
#include "foundation/print_jobs/job_reader.h"
#include "foundation/print_jobs/rows/professional_furnished_rows.h"
#include "simulations/furnished/register.h"
#include "simulations/print_rows_support.h"
#include "simulations/realestate/rental_fixture.h"
#include "wizard/collect/data_collection.h"
#include "wizard/collect/producer_table.h"

namespace velmora {
namespace {

constexpr char kTravailLMP[] = "20250101130000";
constexpr char kDossierLMP[] = "020000011";
const std::string kCleLMP = std::string(kTypeSimLMP) + std::string(8, ' ') + kDossierLMP + "001";
const std::string kCleBernard = std::string(kTypeSimLMP) + std::string(8, ' ') + "010000031001";

// A professional letting of `duree` years from 1 January 2025: building
// 200 000, rents 20 000 and charges 3 000 every stored year, the household
// taxed at bracket 3.
std::string EtudeFixtureLMP(int duree) {
  std::string t = "  @32 = text(60): Meublés, Annecy\n  @93 = text(1): A\n  @95 = int16: " +
                  std::to_string(duree) +
                  "\n  @97 = text(8): 20250101\n  @106 = text(8): 20250101\n"
                  "  @115 = single: 200000\n  @407 = int16: 25\n  @409 = int16: 7\n"
                  "  @581 = single: 3\n  @1841 = text(1): 1\n  @2411 = int16: 1\n";
  for (int y = 0; y < kAnneesStockeesLMP; ++y) {
    t += "  @" + std::to_string(127 + 4 * y) + " = single: 20000\n";
    t += "  @" + std::to_string(267 + 4 * y) + " = single: 3000\n";
    t += "  @" + std::to_string(721 + 4 * y) + " = single: 45000\n";
  }
  return t;
}

class LignesLMPTest : public testing::EtudesLocativesTest {
 protected:
  void SetUp() override {
    EtudesLocativesTest::SetUp();
    AlloueZonesGlobales();
    ChargeEchantillon("PARAMIR");
    ChargeEchantillon("BARIMPOT");
    ChargeEchantillon("CLIPART");
    // The social-security ceilings the self-employed contributions need.
    ChargeEchantillon("PLAFSECU");
    ReinitialiseSimLMP();
  }
  void TearDown() override {
    ReinitialiseSimLMP();
    LibereZonesGlobales();
    EtudesLocativesTest::TearDown();
  }
  // The study and, for each loan number given, a loan record of that type.
  void Stocke(int duree, const std::vector<std::pair<int, const char*>>& emprunts = {}) {
    Charge(Fiche(kTypeSimLMP, kDossierLMP, "001", EtudeFixtureLMP(duree)));
    for (const auto& [n, type] : emprunts)
      Charge(Fiche(std::string("SIMLMP") + (n < 10 ? "0" : "") + std::to_string(n), kDossierLMP, "001",
                   std::string("  @32 = text(1): ") + type + "\n  @34 = single: 1000\n"));
  }
  // The study and its loans taken out of the store.
  static void Efface() {
    std::vector<std::string> cles{kCleLMP};
    for (int n = 1; n <= kEmpruntsLMP; ++n) cles.push_back(CleEmpruntSimLMP(kCleLMP, n));
    for (const std::string& c : cles)
      while (LitEnregistrementExact("PRODUITS", "CLEFPROD", c)) HSupprime("PRODUITS");
  }
  static std::vector<std::string> Textes(const char* code) {
    std::vector<std::string> t;
    for (const LigneTravail& l : LignesTravail(kTravailLMP, code)) t.push_back(l.texte);
    return t;
  }
  static std::vector<int> Numeros(const char* code) {
    std::vector<int> n;
    for (const LigneTravail& l : LignesTravail(kTravailLMP, code)) n.push_back(l.numero1);
    return n;
  }
  static std::string Dump() {
    std::string t;
    for (const std::string& l : testing::LignesInterfa(kTravailLMP)) t += l + "\n";
    return t;
  }
};

TEST_F(LignesLMPTest, HeaderRowsNameTheCodeTheEightChaptersAndTheDossier) {
  testing::ScriptedHostForTest hote("");
  Stocke(10);
  PrepareImpSimLMP(kCleLMP, kTravailLMP);
  EXPECT_EQ(Textes("IWTYPIMP"), std::vector<std::string>{"IMPSIMLMP,1,O,O,O,O,O,O,O,O"});
  EXPECT_EQ(Textes("IWNUMCLI").size(), 1u);
  EXPECT_EQ(Textes("IWNUMCLI")[0].substr(0, 10), std::string(kDossierLMP) + ",");
  EXPECT_EQ(Textes(kLigneParametresLMP)[0], std::string(kDossierLMP) + ",Meublés  Annecy");
  EXPECT_EQ(Textes(kLigneParametresLMP)[1], std::string(kDossierLMP) + ",A,A - Loueur Meublé Professionnel");
}

TEST_F(LignesLMPTest, OnlyLoansOfAnActualKindAreWritten) {
  struct Cas {
    const char* nom;
    std::vector<std::pair<int, const char*>> emprunts;
    std::vector<int> ecrits;
  };
  std::vector<std::pair<int, const char*>> aucun;
  for (int n = 1; n <= kEmpruntsLMP; ++n) aucun.push_back({n, "1"});
  std::vector<std::pair<int, const char*>> deux = aucun;
  deux[0].second = deux[6].second = "2";
  const Cas cas[] = {
      {"ten of kind 1", aucun, {}},
      {"1 and 7 amortising", deux, {1, 7}},
      {"no loan record", {}, {}},
      {"in fine, personalised, unknown", {{2, "3"}, {4, "4"}, {5, "9"}}, {2, 4}},
  };
  for (const Cas& k : cas) {
    testing::ScriptedHostForTest hote("");
    Efface();
    Stocke(5, k.emprunts);
    PrepareImpSimLMP(kCleLMP, kTravailLMP);
    EXPECT_EQ(Numeros(kLigneEmpruntLMP), k.ecrits) << k.nom;
  }
  EXPECT_EQ(Textes(kLigneEmpruntLMP)[0],
            std::string(kDossierLMP) + ",emprunt in fine,,1000,0,0, ,0,0,0,0,0");
}

TEST_F(LignesLMPTest, YearlyRowsRunToDPlusOneAndCashRowsToDPlusTwo) {
  for (int duree : {0, 34}) {
    testing::ScriptedHostForTest hote("");
    Efface();
    Stocke(duree);
    PrepareImpSimLMP(kCleLMP, kTravailLMP);
    const size_t annees = static_cast<size_t>(duree) + 1;
    for (const char* code : {kLigneFluxLMP, kLigneFiscaliteLMP, kLigneResultatMeubleLMP, kLigneImpotLMP})
      EXPECT_EQ(Textes(code).size(), annees) << code << " " << duree;
    EXPECT_EQ(Textes(kLigneTresorerieLMP).size(), annees + 1) << duree;
  }
  // Year 35 is the record's last; year 36 of the cash reads 0 there.
  EXPECT_EQ(Textes(kLigneFluxLMP)[34], std::string(kDossierLMP) + ",20000,3000");
  EXPECT_EQ(Textes(kLigneTresorerieLMP)[35].substr(0, 20), std::string(kDossierLMP) + ",0.00,0.00,");
}

// The net cash of each year goes into (or comes out of) the study's
// comparison contract, over D + 2 years, only when the contract has a yield.
TEST_F(LignesLMPTest, TheCashIsComparedWithTheContractOnlyWhenItHasAYield) {
  struct Cas {
    const char* rendement;
    size_t parametres, annees;
  };
  for (const Cas& k : {Cas{"0", 0, 0}, Cas{"2", 4, 5}}) {
    testing::ScriptedHostForTest hote("");
    Efface();
    Charge(Fiche(kTypeSimLMP, kDossierLMP, "001",
                 EtudeFixtureLMP(3) + "  @2421 = single: 1\n  @2425 = single: " + k.rendement + "\n"));
    PrepareImpSimLMP(kCleLMP, kTravailLMP);
    EXPECT_EQ(Numeros("IWPARAMVLIB").size(), k.parametres) << k.rendement;
    const std::vector<std::string> evolution = Textes("IWEVOL2VLIB");
    ASSERT_EQ(evolution.size(), k.annees) << k.rendement;
    if (k.annees == 0) continue;
    EXPECT_EQ(Numeros("IWPARAMVLIB"), (std::vector<int>{1, 2, 7, 20}));
    // A year that needs cash pays it into the contract, one that frees cash
    // takes it out.
    const std::vector<std::string> tresorerie = Textes(kLigneTresorerieLMP);
    ASSERT_EQ(tresorerie.size(), k.annees);
    for (size_t u = 0; u < k.annees; ++u) {
      const std::string treso = tresorerie[u].substr(tresorerie[u].rfind(',') + 1);
      std::vector<std::string> c;
      for (size_t d = 0, f; d <= evolution[u].size(); d = f + 1) {
        f = evolution[u].find(',', d);
        if (f == std::string::npos) f = evolution[u].size();
        c.push_back(evolution[u].substr(d, f - d));
      }
      ASSERT_GE(c.size(), 8u);
      // The cash in cents, the contract's rows in whole euros.
      const double flux = std::stod(treso);
      if (flux < 0) {
        EXPECT_NEAR(std::stod(c[1]), -flux, 0.5) << "year " << u + 1;
      } else if (flux > 0) {
        EXPECT_NEAR(std::stod(c[6]), flux, 0.5) << "year " << u + 1;
      }
    }
  }
}

TEST_F(LignesLMPTest, AMissingStudyLeavesNoRowAndSaysSo) {
  testing::ScriptedHostForTest hote("");
  EcritLigneInterfa(kTravailLMP, "IWTYPIMP", 0, 0, "an earlier run");
  PrepareImpSimLMP(kCleLMP, kTravailLMP);
  EXPECT_EQ(testing::LignesInterfa(kTravailLMP), std::vector<std::string>{});
  std::vector<std::string> erreurs;
  for (const std::string& c : hote.Commands())
    if (c.rfind("ERREUR,", 0) == 0) erreurs.push_back(c);
  ASSERT_EQ(erreurs.size(), 1u);
  EXPECT_NE(erreurs[0].find("introuvable"), std::string::npos);
}

TEST_F(LignesLMPTest, TheDemoStudyMatchesItsGoldenDumpEveryTimeItIsPrinted) {
  testing::ScriptedHostForTest hote("");
  ChargeEchantillon("PRODUITS");
  ChargeEchantillon("REVENUS");
  ReinitialiseProducteurs();
  RegisterFurnishedProducers();
  const Producteur* producteur = TrouveProducteur("PrepareImpSimLMP");
  ASSERT_NE(producteur, nullptr);
  AppelProducteur appel;
  appel.cle = kCleBernard;
  appel.cleImpression = kTravailLMP;
  std::vector<int> jauge;
  appel.jauge = [&jauge](int p) { jauge.push_back(p); };
  (*producteur)(appel);
  const std::string premiere = Dump();
  EXPECT_EQ(jauge, (std::vector<int>{25, 50, 75, 90}));
  (*producteur)(appel);
  EXPECT_EQ(Dump(), premiere);
  ReinitialiseProducteurs();
  testing::CompareAuGolden(
      std::string(VELMORA_SOURCE_DIR) + "/tests/simulations/furnished/golden/lmp_bernard.txt", premiere);
}

// BERNARD's letting takes 26 000 a year against the household's 75 000 and
// 45 000 of non-commercial profits (sample REVENUS): below them, it is
// non-professional (CGI art. 155 IV). Stored as such it says nothing; stored
// as a professional letting, its first page says what the law makes of it.
TEST_F(LignesLMPTest, TheFirstPageSaysWhenTheHouseholdsIncomeContradictsTheKind) {
  testing::ScriptedHostForTest hote("");
  ChargeEchantillon("PRODUITS");
  ChargeEchantillon("REVENUS");
  struct Cas {
    char lettre;
    std::vector<std::string> attendu;
  };
  const Cas cas[] = {
      {'B', {}},
      {'A',
       {"010000031,Les recettes annuelles de la location (26 000 €) n'excèdent pas les autres revenus "
        "d'activité du foyer (120 000 €) : la location relève du régime du loueur en meublé non "
        "professionnel (article 155 IV du CGI)."}},
  };
  for (const Cas& c : cas) {
    ASSERT_TRUE(LitEnregistrementExact("PRODUITS", "CLEFPROD", kCleBernard));
    TamponHF("PRODUITS")[offsetof(RSimLMP, TypeEtude) + 1] = static_cast<uint8_t>(c.lettre);
    HModifie("PRODUITS");
    SupprimeLignesInterfa(kTravailLMP);
    EcritParametresSimLMP(kCleBernard, kTravailLMP);
    EXPECT_EQ(Textes(kLigneConditionsLMP), c.attendu) << c.lettre;
  }
}

// The wizard's entry for the print code reaches the producer with the key.
TEST_F(LignesLMPTest, TheWizardsBranchOfThePrintCodePrintsTheStudy) {
  struct Vue : VueCollecte {
    void PrepareAttente(bool) override {}
    void PositionJauge(int) override {}
    void CliqueVisualiser() override {}
  } vue;
  testing::ScriptedHostForTest hote("");
  ChargeEchantillon("PRODUITS");
  ReinitialiseProducteurs();
  RegisterFurnishedProducers();
  const BrancheCollecte* branche = TrouveBranche(BranchesCollecte(), kCodeImpressionLMP);
  ASSERT_NE(branche, nullptr);
  std::string cle = kTravailLMP;
  std::vector<std::string> cles{cle};
  EXPECT_TRUE(ExecuteBranche(*branche, kCleBernard, "", cle, nullptr, cles, vue));
  ReinitialiseProducteurs();
  EXPECT_EQ(Textes("IWTYPIMP"), std::vector<std::string>{"IMPSIMLMP,1,O,O,O,O,O,O,O,O"});
  EXPECT_EQ(Textes(kLigneParametresLMP)[0], "010000031,LMNP meublés Lyon 3e");
  EXPECT_EQ(Numeros(kLigneEmpruntLMP), std::vector<int>{2});
}

}  // namespace
}  // namespace velmora
