#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "calc/dossier_fixture.h"
#include "common/scripted_host_support.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/print_rows.h"
#include "platform/output_file.h"
#include "simulations/products/annuity_products_computation.h"
#include "simulations/products/household_tax.h"
#include "simulations/products/producers.h"
#include "simulations/products/product_fixture.h"

namespace velmora {
namespace {

using testing::ProduitsTest;

// 100 000 (or 100 000 a year) less 3 % fees, 3 % unit-linked, 10 years,
// inflation 2 %, an annuity revalued at 2 % on the 0 % technical rate.
RSimRenteViagere EtudeRente() {
  RSimRenteViagere r;
  std::memset(&r, 0, sizeof r);
  r.Dossier.Set("010000011");
  r.Duree.Set(10);
  r.TauxInflation.Set(0.02f);
  r.Prime.Set(100000);
  r.TauxFrais.Set(0.03f);
  r.TauxRendement.Set(0.03f);
  r.TauxRevalorisation.Set(0.02f);
  r.UnitesDeCompte.Set("O");
  r.CadrePEP.Set("N");
  r.CalculTauxMarginal.Set("N");
  r.CodeTauxTechnique = 1;
  return r;
}

double Coef5(int, int, int, int, int, int) { return 0.05; }

TEST(AnnuityProducts, OneYearOfSavingHoldsTheNetPremiumWithTheFirstYearsYield) {
  struct Cas {
    float fraisPrecomptes;
    double frais;  // the fee the first premium bears
  };
  for (const Cas& c : {Cas{0, 0.03}, Cas{0.004f, 0.03}, Cas{0.005f, 0.03}, Cas{0.006f, 0.006}}) {
    RSimRenteViagere r = EtudeRente();
    r.Duree.Set(1);
    r.TauxFraisPrecomptes.Set(c.fraisPrecomptes);
    const double net = 100000 * (1 - c.frais);
    TableAnnuelleProduit pu =
        CalculeRenteViagere(kRenteViagerePU, r, testing::ContexteEpargne(49, false), Coef5);
    ASSERT_EQ(pu.size(), 1u);
    // A one-year saving earns its year's yield, single premium or not.
    EXPECT_NEAR(pu[0].c[2], net * 1.03, 0.01) << c.fraisPrecomptes;
    EXPECT_NEAR(pu[0].c[1], net * 0.03, 0.01) << c.fraisPrecomptes;
    EXPECT_NEAR(r.CapitalTerme.Get(), net * 1.03, 0.01);
    TableAnnuelleProduit pp =
        CalculeRenteViagere(kRenteViagerePP, r, testing::ContexteEpargne(49, false), Coef5);
    ASSERT_EQ(pp.size(), 1u);
    EXPECT_NEAR(pp[0].c[4], net, 0.01) << c.fraisPrecomptes;
    EXPECT_NEAR(pp[0].c[5], net * (1 + 0.03f), 0.01) << c.fraisPrecomptes;
  }
}

TEST(AnnuityProducts, TenYearsOfASinglePremiumAndTheFirstAnnuityToTheCent) {
  RSimRenteViagere r = EtudeRente();
  TableAnnuelleProduit t =
      CalculeRenteViagere(kRenteViagerePU, r, testing::ContexteEpargne(49, false), Coef5);
  ASSERT_EQ(t.size(), 10u);
  EXPECT_FLOAT_EQ(t[9].c[0], 58);
  // Ten years of yield on 97 000: 130 359.89; the annuity 5 % of it,
  // 6 517.99, is 5 346.97 in today's money (over 1.02^10).
  const double capital = 97000 * std::pow(1.03, 10);
  const double rente = capital * 0.05 / std::pow(1.02, 10);
  EXPECT_NEAR(r.CapitalTerme.Get(), capital, 0.01);
  EXPECT_NEAR(r.Rente.Get(), rente, 0.01);
  double interets = 0;
  for (const auto& l : t) interets += l.c[1];
  EXPECT_NEAR(interets, capital - 97000, 0.1);
  const PhaseRentes p = CalculeArreragesEtImpots(
      kRenteViagerePU, r, testing::ContexteEpargne(49, false), Coef5, nullptr);
  const float* c = p.lignes[0].c;
  EXPECT_FLOAT_EQ(c[0], 59);
  EXPECT_NEAR(c[1], capital * 0.05, 0.01);
  EXPECT_NEAR(c[2], rente, 0.01);
  EXPECT_NEAR(c[7], rente / 2, 0.01);  // half of it taxable at 59
  // A life annuity paid from 2025 bears 18.6 % of levies (CSS art. L. 136-6
  // b: CSG 10.6 %, not among the incomes that keep 9.2 %).
  EXPECT_NEAR(c[8], 18.60, 1e-5);
  EXPECT_NEAR(c[3], 0.186 * rente / 2, 0.01);
  EXPECT_NEAR(c[4], rente - 0.186 * rente / 2, 0.01);
  EXPECT_FLOAT_EQ(r.FractionImposable.Get(), 0.5f);
}

TEST(AnnuityProducts, TheReversionCodeAndTheHouseholdChooseTheCoefficient) {
  struct Cas {
    int code;
    bool couple;
    int reversion, ecart;
  };
  for (const Cas& c : {Cas{0, false, 0, 99}, Cas{1, true, 0, 3}, Cas{2, true, 60, 3},
                       Cas{3, true, 100, 3}, Cas{7, false, 100, 99}}) {
    RSimRenteViagere r = EtudeRente();
    r.CodeReversion.Set(static_cast<int16_t>(c.code));
    int vuReversion = -1, vuEcart = -1, vuAge = -1;
    CalculeRenteViagere(kRenteViagerePU, r, testing::ContexteEpargne(49, c.couple),
                        [&](int rev, int, int, int age, int, int ecart) {
                          vuReversion = rev;
                          vuEcart = ecart;
                          vuAge = age;
                          return 0.05;
                        });
    EXPECT_EQ(vuReversion, c.reversion) << c.code;
    EXPECT_EQ(vuEcart, c.ecart) << c.code;
    EXPECT_EQ(vuAge, 59);
  }
}

TEST(AnnuityProducts, TheAnnuityFollowsItsRevaluationNetOfTheTechnicalRateAndNeverFalls) {
  struct Cas {
    int code;
    double facteur;
  };
  // Code 8 at 2 %: 1.02 - 0.035 is below 1, so the annuity stays flat.
  for (const Cas& c : {Cas{1, 1.02}, Cas{3, 1.01}, Cas{0, 1.0}, Cas{9, 1.0}, Cas{8, 1.0}}) {
    RSimRenteViagere r = EtudeRente();
    r.CodeTauxTechnique = static_cast<uint8_t>(c.code);
    CalculeRenteViagere(kRenteViagerePU, r, testing::ContexteEpargne(49, false), Coef5);
    const PhaseRentes p = CalculeArreragesEtImpots(
        kRenteViagerePU, r, testing::ContexteEpargne(49, false), Coef5, nullptr);
    EXPECT_NEAR(p.lignes[2].c[1], p.lignes[0].c[1] * c.facteur * c.facteur, 0.01) << c.code;
    EXPECT_NEAR(p.lignes[1].c[5], p.lignes[0].c[1] + p.lignes[1].c[1], 0.01) << c.code;
  }
}

TEST(AnnuityProducts, TheAnnuityPhaseStopsAt99OrAfterFiftyYears) {
  struct Cas {
    int age, duree;
    size_t lignes;
    float dernierAge;
  };
  for (const Cas& c : {Cas{82, 10, 8, 99}, Cas{35, 10, 50, 94}}) {
    RSimRenteViagere r = EtudeRente();
    r.Duree.Set(static_cast<int16_t>(c.duree));
    CalculeRenteViagere(kRenteViagerePU, r, testing::ContexteEpargne(c.age, false), Coef5);
    const PhaseRentes p = CalculeArreragesEtImpots(
        kRenteViagerePU, r, testing::ContexteEpargne(c.age, false), Coef5, nullptr);
    ASSERT_EQ(p.lignes.size(), c.lignes) << c.age;
    EXPECT_FLOAT_EQ(p.lignes.back().c[0], c.dernierAge);
  }
}

TEST(AnnuityProducts, AYearAfter2999LeavesTheCrdsOutOfTheRate) {
  for (const auto& [annee, taux] : {std::pair{2979, 18.6}, std::pair{2990, 18.1}}) {
    ContexteProduit contexte = testing::ContexteEpargne(49, false);
    contexte.anneeTravail = annee;  // first payment ten years on
    RSimRenteViagere r = EtudeRente();
    CalculeRenteViagere(kRenteViagerePU, r, contexte, Coef5);
    const PhaseRentes p = CalculeArreragesEtImpots(kRenteViagerePU, r, contexte, Coef5, nullptr);
    EXPECT_NEAR(p.lignes[0].c[8], taux, 1e-4) << annee;
  }
}

// Each year paid bears the levies of that year: a life annuity 17.2 % up to
// 2024 and 18.6 % from 2025 (CSG on incomes of assets 10.6 % from the
// incomes of 2025), a popular savings plan's annuity 17.2 % throughout. Ten
// years of saving from 2013 put the first annuity in 2023.
TEST(AnnuityProducts, EachYearPaidBearsTheLeviesOfThatYear) {
  struct Cas {
    const char* pep;
    double taux2023, taux2024, taux2025, taux2040;
  } cas[] = {{"N", 17.2, 17.2, 18.6, 18.6}, {"O", 17.2, 17.2, 17.2, 17.2}};
  for (const Cas& c : cas) {
    ContexteProduit contexte = testing::ContexteEpargne(49, false);
    contexte.anneeTravail = 2013;
    RSimRenteViagere r = EtudeRente();
    r.CadrePEP.Set(c.pep);
    CalculeRenteViagere(kRenteViagerePU, r, contexte, Coef5);
    const PhaseRentes p = CalculeArreragesEtImpots(kRenteViagerePU, r, contexte, Coef5, nullptr);
    ASSERT_GT(p.lignes.size(), 17u);
    EXPECT_NEAR(p.lignes[0].c[8], c.taux2023, 1e-4) << c.pep;
    EXPECT_NEAR(p.lignes[1].c[8], c.taux2024, 1e-4) << c.pep;
    EXPECT_NEAR(p.lignes[2].c[8], c.taux2025, 1e-4) << c.pep;
    EXPECT_NEAR(p.lignes[17].c[8], c.taux2040, 1e-4) << c.pep;
    // The tax is that rate on the taxable part.
    EXPECT_NEAR(p.lignes[2].c[3], c.taux2025 / 100 * p.lignes[2].c[7], 0.01) << c.pep;
  }
}

TEST(AnnuityProducts, TheHouseholdRateIsAskedForTheFirstYearAndThePartnersRetirementOnly) {
  struct Appel {
    int annee;
    int16_t origine;
  };
  struct Cas {
    const char* pep;
    const char* calcul;
    std::vector<int> annees;
    float taux0, taux5;  // rate of rows 1 and 6, percent
  };
  // The partner, born 1979, retires at 62 in 2041: row 7 of payments from
  // 2035. A life annuity bears 18.6 % of levies, a popular savings plan's
  // 17.2 % (its CSG stays 9.2 %).
  const Cas cas[] = {
      {"N", "O", {2035, 2041}, 48.6f, 48.6f},
      {"O", "O", {}, 17.2f, 17.2f},
      {"O", "N", {}, 17.2f, 17.2f},
      {"N", "N", {}, 29.6f, 29.6f},
  };
  for (const Cas& c : cas) {
    RSimRenteViagere r = EtudeRente();
    r.CadrePEP.Set(c.pep);
    r.CalculTauxMarginal.Set(c.calcul);
    r.TauxMarginal.Set(0.11f);
    std::vector<Appel> appels;
    int tour = 0;
    CalculeRenteViagere(kRenteViagerePP, r, testing::ContexteEpargne(49, true), Coef5);
    const PhaseRentes p =
        CalculeArreragesEtImpots(kRenteViagerePP, r, testing::ContexteEpargne(49, true), Coef5,
                                 [&](int annee, int16_t origine, double) -> std::optional<float> {
                                   appels.push_back({annee, origine});
                                   return ++tour == 1 ? 0.30f : 0.41f;
                                 });
    std::vector<int> annees;
    for (const Appel& a : appels) annees.push_back(a.annee);
    EXPECT_EQ(annees, c.annees) << c.pep << c.calcul;
    if (appels.size() == 2) {
      EXPECT_EQ(appels[0].origine, 78);
      EXPECT_EQ(appels[1].origine, 79);
      EXPECT_NEAR(p.lignes[5].c[8], 48.6, 1e-4);
      EXPECT_NEAR(p.lignes[6].c[8], 59.6, 1e-4);
      EXPECT_NEAR(p.lignes[40].c[8], 59.6, 1e-4);
    } else {
      EXPECT_NEAR(p.lignes[0].c[8], c.taux0, 1e-4);
      EXPECT_NEAR(p.lignes[5].c[8], c.taux5, 1e-4);
    }
    EXPECT_FALSE(p.echecImpot);
  }
}

TEST(AnnuityProducts, AFailedTaxComputationKeepsTheEnteredRate) {
  RSimRenteViagere r = EtudeRente();
  r.CalculTauxMarginal.Set("O");
  r.TauxMarginal.Set(0.11f);
  CalculeRenteViagere(kRenteViagerePU, r, testing::ContexteEpargne(49, true), Coef5);
  const PhaseRentes p = CalculeArreragesEtImpots(
      kRenteViagerePU, r, testing::ContexteEpargne(49, true), Coef5,
      [](int, int16_t, double) -> std::optional<float> { return std::nullopt; });
  EXPECT_TRUE(p.echecImpot);
  EXPECT_NEAR(p.lignes[0].c[8], 29.6, 1e-4);
  EXPECT_NEAR(p.lignes[20].c[8], 29.6, 1e-4);
  EXPECT_FLOAT_EQ(r.TauxMarginal.Get(), 0.11f);
}

TEST(AnnuityProducts, AWishedAnnuityGivesThePremiumThatBuysItBack) {
  for (const VarianteRenteViagere* v : {&kRenteViagerePU, &kRenteViagerePP}) {
    RSimRenteViagere r = EtudeRente();
    r.ModeCalcul = 2;
    r.Rente.Set(12000);
    CalculePrimePourRenteViagere(*v, r, testing::ContexteEpargne(49, false), Coef5);
    EXPECT_FLOAT_EQ(r.FractionImposable.Get(), 0.5f);
    const float prime = r.Prime.Get();
    if (v->primesPeriodiques) {
      EXPECT_FLOAT_EQ(prime, std::nearbyint(prime));
    }
    CalculeRenteViagere(*v, r, testing::ContexteEpargne(49, false), Coef5);
    // Periodic premiums: within what the rounding of the premium moves.
    const double tolerance = v->primesPeriodiques ? 12000 * 0.5 / prime : 0.01;
    EXPECT_NEAR(r.Rente.Get(), 12000, tolerance) << v->type;
  }
  RSimRenteViagere r = EtudeRente();
  r.Rente.Set(12000);
  CalculePrimePourRenteViagere(kRenteViagerePU, r, testing::ContexteEpargne(49, false),
                               [](int, int, int, int, int, int) { return 0.0; });
  EXPECT_FLOAT_EQ(r.Prime.Get(), 0);
}

TEST(AnnuityProducts, AStudyOutsideOneToNinetyNineYearsOrWithoutItsPersonsIsRefused) {
  struct Cas {
    int duree;
    bool personne, conjoint;
    const char* debut;  // of the refusal, empty when accepted
  };
  const Cas cas[] = {{0, true, true, "La durée"},
                     {100, true, true, "La durée"},
                     {1, true, true, ""},
                     {99, true, true, ""},
                     {10, false, true, "La personne 010000011 "},
                     {10, true, false, "La personne 010000012 "}};
  for (const Cas& c : cas) {
    RSimRenteViagere r = EtudeRente();
    r.Duree.Set(static_cast<int16_t>(c.duree));
    ContexteProduit contexte = testing::ContexteEpargne(49, true);
    contexte.personne.trouvee = c.personne;
    contexte.conjoint.trouvee = c.conjoint;
    EXPECT_EQ(RefusRenteViagere(r, contexte).rfind(c.debut, 0), 0u) << c.duree;
    if (*c.debut == 0) {
      EXPECT_EQ(RefusRenteViagere(r, contexte), "");
    }
  }
}

// Records, beside each call, the annuity rows the dossier holds at that time.
class ImpotFoyerRentes : public ImpotFoyerEnregistreur {
 public:
  std::vector<std::string> rentes;
  ResultatImpotFoyer CalculeDeclaration(const std::string& code,
                                        const std::string& annee) override {
    HLitRecherche("REVENUS", "CODCLEF", code + "40007");
    while (!HEnDehors() && TexteItemHF("REVENUS", 2) == "40007") {
      rentes.push_back(TexteItemHF("REVENUS", 7) + "|" + TexteItemHF("REVENUS", 9) + "|" +
                       std::to_string(ItemInt16("REVENUS", 22)));
      HLitSuivant("REVENUS", "CODCLEF");
    }
    return ImpotFoyerEnregistreur::CalculeDeclaration(code, annee);
  }
};

// The stored study of a couple; the partner retires at 62 in 2040.
class AnnuityProductsRowsTest : public ProduitsTest {
 protected:
  void SetUp() override {
    ProduitsTest::SetUp();
    SituationCouple = 1;
    HLitRecherche("CLIENT", "CODCLI", "010000012");
    SetItemInt16("CLIENT", 20, 62);
    HModifie("CLIENT");
    HLitRecherche("CLIENT", "CODCLI", "010000011");
    SetItemInt16("CLIENT", 20, 62);
    HModifie("CLIENT");
    testing::AjouteRevenu("010000011", "40001", "001", 45000);
    testing::AjouteRevenu("010000012", "40001", "002", 30000);
    InstalleImpotFoyer(&impot);
    impot.reponse.calcule = true;
    impot.reponse.tauxMarginal = 0.3f;
  }
  void TearDown() override {
    InstalleImpotFoyer(nullptr);
    ProduitsTest::TearDown();
  }
  void Etude(int duree, const char* calcul, const char* pep = "N") {
    ChargeSimulation("PPRENTVI", "001",
                     "  @32 = text(30): \"Retraite, PP\"\n  @64 = int16: " + std::to_string(duree) +
                         "\n  @66 = single: 0.02\n  @70 = single: 1000\n"
                         "  @78 = int16: 3\n  @80 = single: 0.03\n  @84 = single: 0.02\n"
                         "  @88 = single: 0.03\n  @96 = single: 0.02\n  @104 = single: 0.11\n"
                         "  @112 = text(1): " +
                         pep + "\n  @114 = text(1): " + calcul +
                         "\n  @116 = text(1): O\n  @126 = byte: 1\n");
  }
  void Imprime(const std::string& job = "20250101100000") {
    const std::string simulation = CleSimulation("PPRENTVI", "001");
    ImprimeEnteteRenteViagerePP(simulation, 1, job, "OOOOOOO");
    ImprimeParametresRenteViagerePP(simulation, job);
    ImprimeEvolutionCapitalisationRenteViagerePP(simulation, job);
    ImprimeEvolutionRentesRenteViagerePP(simulation, job);
  }
  ImpotFoyerRentes impot;
  const std::string cle = "20250101100000";
};

TEST_F(AnnuityProductsRowsTest, TheFourSectionsWriteAndTheIncomesAreAsBefore) {
  Etude(10, "O");
  const auto avant = testing::LignesStockees("REVENUS", "CODCLEF");
  testing::ScriptedHostForTest hote("");
  Imprime();
  EXPECT_EQ(testing::LignesStockees("REVENUS", "CODCLEF"), avant);
  // The first payment in 2035, the partner's retirement in 2040: once for
  // the header's rate, once for the annuities.
  const std::vector<std::string> appels = {"declaration|010000011|2035",
                                           "declaration|010000011|2040"};
  ASSERT_EQ(impot.appels.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(impot.appels.begin(), impot.appels.begin() + 2), appels);
  EXPECT_EQ(std::vector<std::string>(impot.appels.begin() + 2, impot.appels.end()), appels);
  // The annuity as a generated row of each year; in 2040 the client, retired
  // since 2037, has the generated pension (origin 75) too.
  const std::vector<std::string> rentesGenerees = {"N|20370615|78", "N|20370615|75",
                                                   "N|20370615|79"};
  ASSERT_EQ(impot.rentes.size(), 6u);
  EXPECT_EQ(std::vector<std::string>(impot.rentes.begin() + 3, impot.rentes.end()),
            rentesGenerees);
  EXPECT_EQ(Lignes(cle, "IWTYPIMP"),
            std::vector<std::string>{"IWTYPIMP|||IMPPPRV,1,O,O,O,O,O,O,O"});
  const std::vector<std::string> parametres = Lignes(cle, "IWPARAMPPRV");
  ASSERT_EQ(parametres.size(), 16u);
  EXPECT_EQ(parametres[0], "IWPARAMPPRV|00001||010000011,Retraite  PP");
  EXPECT_EQ(parametres[5], "IWPARAMPPRV|00006||010000011,1.00000");
  EXPECT_EQ(parametres[8], "IWPARAMPPRV|00009||010000011,0.03000");  // unit-linked: one cell
  // The rate computed for the household, not the 11 % stored beside it.
  EXPECT_EQ(parametres[11], "IWPARAMPPRV|00012||010000011,0.30000");
  EXPECT_EQ(parametres[14], "IWPARAMPPRV|00020||010000011,O");
  EXPECT_EQ(parametres[15], "IWPARAMPPRV|00021||010000011,1");
  const std::vector<std::string> epargne = Lignes(cle, "IWEVOL1PPRV");
  ASSERT_EQ(epargne.size(), 10u);
  EXPECT_EQ(epargne[0], "IWEVOL1PPRV|00001||49,1000.00,1000.00,30.00,970.00,999.10");
  // From 59 to 99, 41 years computed, 30 printed.
  const std::vector<std::string> rentes = Lignes(cle, "IWEVOL2PPRV");
  ASSERT_EQ(rentes.size(), 30u);
  EXPECT_EQ(rentes[0].substr(0, 22), "IWEVOL2PPRV|00001||59,");
  EXPECT_EQ(rentes[29].substr(0, 22), "IWEVOL2PPRV|00030||88,");
  for (const std::string& c : hote.Commands()) EXPECT_EQ(c.rfind("ERREUR", 0), std::string::npos);
}

// The header states the rate the annuities bear: the household's when the
// study asks for it, else the entered one; none in a PEP (no income tax).
// The first annuity, paid in 2035, bears besides it the levies of a life
// annuity of that year, 18.6 % (10.6 % of CSG on incomes of assets from
// 2025, 0.5 % of CRDS, 7.5 % of solidarity levy): 30 + 18.6 = 48.6 and
// 11 + 18.6 = 29.6; in a PEP the plan's 17.2 % alone.
TEST_F(AnnuityProductsRowsTest, TheHeadersRateIsTheOneTheAnnuitiesBear) {
  struct Cas {
    const char* calcul;
    const char* pep;
    const char* taux;
    const char* tauxRente;  // levies and marginal rate of the first annuity
  } cas[] = {{"O", "N", "0.30000", ",48.60,"},
             {"N", "N", "0.11000", ",29.60,"},
             {"O", "O", "0.00000", ",17.20,"},
             {"N", "O", "0.00000", ",17.20,"}};
  int n = 0;
  for (const Cas& c : cas) {
    HLitRecherche("PRODUITS", "CLEFPROD", CleSimulation("PPRENTVI", "001"));
    if (!HEnDehors()) HSupprime("PRODUITS");
    Etude(10, c.calcul, c.pep);
    const std::string job = "2025010110000" + std::to_string(++n);
    testing::ScriptedHostForTest hote("");
    Imprime(job);
    const std::vector<std::string> parametres = Lignes(job, "IWPARAMPPRV");
    ASSERT_EQ(parametres.size(), 16u);
    EXPECT_EQ(parametres[11], std::string("IWPARAMPPRV|00012||010000011,") + c.taux) << c.calcul;
    const std::vector<std::string> rentes = Lignes(job, "IWEVOL2PPRV");
    ASSERT_FALSE(rentes.empty());
    EXPECT_NE(rentes[0].find(c.tauxRente), std::string::npos) << rentes[0];
  }
}

TEST_F(AnnuityProductsRowsTest, APaymentFrom92PrintsEightYears) {
  Etude(43, "N");
  testing::ScriptedHostForTest hote("");
  Imprime();
  const std::vector<std::string> rentes = Lignes(cle, "IWEVOL2PPRV");
  ASSERT_EQ(rentes.size(), 8u);
  EXPECT_EQ(rentes[7].substr(0, 22), "IWEVOL2PPRV|00008||99,");
  EXPECT_TRUE(impot.appels.empty());
}

TEST_F(AnnuityProductsRowsTest, AFailedTaxIsToldOnceAndTheEnteredRateKept) {
  Etude(10, "O");
  impot.reponse.calcule = false;
  testing::ScriptedHostForTest hote("");
  Imprime();
  int erreurs = 0;
  for (const std::string& c : hote.Commands())
    if (c.rfind("ERREUR,Le calcul de l'imp\xF4t sur le revenu a \xE9"
                "chou\xE9",
                0) == 0)
      ++erreurs;
  EXPECT_EQ(erreurs, 1);
  const std::vector<std::string> rentes = Lignes(cle, "IWEVOL2PPRV");
  ASSERT_FALSE(rentes.empty());
  // The entered 11 % and the 18.6 % of levies on a life annuity.
  EXPECT_NE(rentes[0].find(",29.60,"), std::string::npos) << rentes[0];
}

// The study is left out by name: no file is saved short of it, and the
// run's status says so.
TEST_F(AnnuityProductsRowsTest, APartnerMissingFromTheDossierStopsTheStudy) {
  Etude(10, "O");
  HLitRecherche("CLIENT", "CODCLI", "010000012");
  HSupprime("CLIENT");
  OublieImpressionIncomplete();
  ForgetFailedOutputs();
  testing::ScriptedHostForTest hote("");
  Imprime();
  EXPECT_TRUE(testing::LignesInterfa(cle).empty());
  const std::string refus = "L'\xE9tude PPRENTVI " + std::string(testing::kDossierProduits) +
                            "001 n'est pas imprim\xE9" "e : la personne 010000012 est "
                            "introuvable dans le dossier.";
  EXPECT_EQ(hote.Commands(), std::vector<std::string>{"ERREUR," + refus});
  EXPECT_EQ(RaisonImpressionIncomplete(), refus);
  EXPECT_FALSE(FailedOutputs().empty());
  OublieImpressionIncomplete();
  ForgetFailedOutputs();
}

}  // namespace
}  // namespace velmora
