#include "simulations/furnished/professional_furnished_results.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/scripted_host_support.h"
#include "foundation/database/database_fixture.h"
#include "foundation/database/print_rows.h"
#include "foundation/database/work_areas.h"
#include "foundation/print_jobs/job_reader.h"
#include "foundation/print_jobs/rows/professional_furnished_rows.h"

namespace velmora {
namespace {

constexpr char kCleBilanLMP[] = "20250101120000";

// An investment of 150 000 (building 120 000, land 30 000) bought on 1 March
// 2025, studied over 10 years, no rents: what the loans and contracts do
// shows alone.
struct EtudeRendementLMP {
  RSimLMP e{};
  std::unique_ptr<RSimLMPEmprunt[]> emprunts = std::make_unique<RSimLMPEmprunt[]>(kEmpruntsLMP);
  std::unique_ptr<CalculLMP> calcul;

  EtudeRendementLMP() {
    e.TypeEtude.Set("A");
    e.Duree.Set(10);
    e.DateAcquisition.Set("20250301");
    e.DateAchevement.Set("20250301");
    e.ValeurImmeuble.Set(120000);
    e.ValeurTerrain.Set(30000);
  }
  void Emprunt(int n, double montant, const char* date) {
    emprunts[n - 1].TypeEmprunt.Set("2");
    emprunts[n - 1].Montant.Set(static_cast<float>(montant));
    emprunts[n - 1].DateEmprunt.Set(date);
  }
  const CalculLMP& Rendement() {
    calcul = std::make_unique<CalculLMP>(e);
    CalculeRendementLMP(*calcul, e, emprunts.get());
    return *calcul;
  }
  double Colonne(int y, int col) const { return calcul->Tresorerie[static_cast<size_t>(y)][static_cast<size_t>(col)]; }
};

std::vector<std::string> LibellesBilanLMP(const std::vector<LigneBilan>& l) {
  std::vector<std::string> t;
  for (const LigneBilan& x : l) t.push_back(x.Libelle + " " + std::to_string(static_cast<long>(x.Montant)));
  return t;
}


TEST(GainAdossementLMP, CompoundsThePaymentsNetOfFeesAtTheNetYield) {
  // 3 % fees, 2 % yield, two payments of 1 000: 989.40, then 1 998.588;
  // 1.412 lost. A loan of 240 instalments compounds the 25 stored payments
  // only.
  struct Cas {
    int echeances;
    int versements;
    double attendu;
  };
  const Cas cas[] = {
      {2, 2, 1998.588 - 2000},
      {0, 2, -2000},
      {240, 25, 0},  // filled below from the same compounding over 25 years
  };
  for (const Cas& k : cas) {
    auto emprunts = std::make_unique<RSimLMPEmprunt[]>(kEmpruntsLMP);
    RSimLMPEmprunt& p = emprunts[3];
    p.FraisContrat.Set(3);
    p.RendementContrat.Set(2);
    p.NombreEcheances.Set(static_cast<int16_t>(k.echeances));
    for (int j = 0; j < k.versements; ++j) p.VersementsContrat[j].Set(1000);
    double attendu = k.attendu;
    if (k.versements == 25) {
      double v = 0;
      for (int j = 0; j < 25; ++j) v = (v + 970) * 1.02;
      attendu = v - 25000;
    }
    EXPECT_NEAR(GainAdossementLMP(emprunts.get()), attendu, 1e-3) << k.echeances;
  }
}

class RendementLMP : public ::testing::Test {
 protected:
  std::vector<std::string> Infos() const {
    std::vector<std::string> t;
    for (const std::string& c : hote_.Commands())
      if (c.rfind("Info,", 0) == 0) t.push_back(c);
    return t;
  }
  testing::ScriptedHostForTest hote_{""};
};

TEST_F(RendementLMP, OwnFundsFollowTheLoansAndTheExcessIsCarriedToTheEnd) {
  struct Cas {
    const char* nom;
    double montant;
    const char* date;
    double annee1, derniere;  // column 3 of rows 1 and D + 2
    bool message;
  };
  const Cas cas[] = {
      {"no loan", 0, "", -150000, 0, false},
      {"5 000 beyond", 155000, "20250301", 0, 5000, true},
      {"800 beyond", 150800, "20250301", 0, 800, false},
      {"next year", 100000, "20260301", -150000, 100000, true},
  };
  for (const Cas& k : cas) {
    hote_.ClearTranscript();
    EtudeRendementLMP t;
    if (k.montant > 0) t.Emprunt(1, k.montant, k.date);
    t.Rendement();
    EXPECT_NEAR(t.Colonne(1, 3), k.annee1, 1e-6) << k.nom;
    EXPECT_NEAR(t.Colonne(12, 3), k.derniere, 1e-6) << k.nom;
    for (int y = 2; y <= 11; ++y) EXPECT_NEAR(t.Colonne(y, 3), 0, 1e-6) << k.nom << y;
    EXPECT_EQ(Infos().size(), k.message ? 1u : 0u) << k.nom;
    if (k.message) {
      EXPECT_EQ(Infos()[0], kMessageIncoherenceEmpruntsLMP);
    }
  }
}

TEST_F(RendementLMP, CashColumnsTakeTheYearsLoanAndContractPaymentsAndLastYearsSaving) {
  EtudeRendementLMP t;
  t.Emprunt(2, 150000, "20250301");
  RSimLMPEmprunt& p = t.emprunts[1];
  p.Interets[0].Set(3000);
  p.Capital[0].Set(7000);
  p.AnneesPeriodes[0].Set(2026);
  p.VersementsContrat[0].Set(1000);
  p.AnneesVersements[0].Set(2026);
  t.e.Revenus[1].Set(9000);
  t.e.Charges[1].Set(1500);
  auto c = std::make_unique<CalculLMP>(t.e);
  c->ImpotsAnnuels[1][12] = 400;  // saved on the tax of year 1, received in year 2
  CalculeRendementLMP(*c, t.e, t.emprunts.get());
  const auto& r = c->Tresorerie[2];
  EXPECT_DOUBLE_EQ(r[1], 9000);
  EXPECT_DOUBLE_EQ(r[2], -1500);
  EXPECT_DOUBLE_EQ(r[3], -1000);
  EXPECT_DOUBLE_EQ(r[4], -10000);
  EXPECT_DOUBLE_EQ(r[5], 400);
  EXPECT_DOUBLE_EQ(r[6], 9000 - 1500 - 1000 - 10000 + 400);
  EXPECT_DOUBLE_EQ(c->Tresorerie[1][5], 0);
}

TEST_F(RendementLMP, BalanceListsItemsByTheSignOfTheirRoundedSums) {
  struct Cas {
    const char* nom;
    double montant;       // borrowed in 2025
    double economie;      // tax saving of year 1
    double contrat;       // one contract payment (3 % fees, 2 % yield, 2 of them)
    std::vector<std::string> recettes, depenses;
  };
  const Cas cas[] = {
      {"no loan", 0, 0, 0, {}, {"Apports financiers 150000"}},
      {"saving rounding to 0", 0, 0.4, 0, {}, {"Apports financiers 150000"}},
      {"extra tax", 0, -250.6, 0, {}, {"Supplément d'impôt 251", "Apports financiers 150000"}},
      {"loan beyond", 155000, 300, 1000,
       {"Economie d'impôt 300", "Financements externes 5000"},
       {"Capital emprunté 155000", "Intérêts remboursés 1200", "Perte sur adossement 1"}},
  };
  for (const Cas& k : cas) {
    EtudeRendementLMP t;
    if (k.montant > 0) {
      t.Emprunt(1, k.montant, "20250301");
      t.emprunts[0].Interets[0].Set(1200);
      t.emprunts[0].AnneesPeriodes[0].Set(2025);
    }
    if (k.contrat > 0) {
      RSimLMPEmprunt& p = t.emprunts[0];
      p.FraisContrat.Set(3);
      p.RendementContrat.Set(2);
      p.NombreEcheances.Set(2);
      p.VersementsContrat[0].Set(static_cast<float>(k.contrat));
      p.VersementsContrat[1].Set(static_cast<float>(k.contrat));
    }
    CalculLMP c(t.e);
    c.ImpotsAnnuels[1][12] = k.economie;
    const BilanOperation b = DresseBilanLMP(c, t.e, t.emprunts.get());
    EXPECT_EQ(LibellesBilanLMP(b.Recettes), k.recettes) << k.nom;
    EXPECT_EQ(LibellesBilanLMP(b.Depenses), k.depenses) << k.nom;
  }
}

TEST_F(RendementLMP, TheRowAfterTheLastTaxYearOnlyReceivesThatYearsSaving) {
  // 10 years: 11 tax years let; the record stores rents and charges for 12.
  EtudeRendementLMP t;
  for (int y = 0; y < 12; ++y) {
    t.e.Revenus[y].Set(26000);
    t.e.Charges[y].Set(4000);
  }
  auto c = std::make_unique<CalculLMP>(t.e);
  c->ImpotsAnnuels[11][12] = -6804;  // the 11th year's extra tax
  CalculeRendementLMP(*c, t.e, t.emprunts.get());
  struct Cas {
    int ligne;
    double loyers, charges, impot;
  };
  for (const Cas& k : {Cas{11, 26000, -4000, 0}, Cas{12, 0, 0, -6804}}) {
    const auto& r = c->Tresorerie[static_cast<size_t>(k.ligne)];
    EXPECT_DOUBLE_EQ(r[1], k.loyers) << k.ligne;
    EXPECT_DOUBLE_EQ(r[2], k.charges) << k.ligne;
    EXPECT_DOUBLE_EQ(r[5], k.impot) << k.ligne;
  }
  const BilanOperation b = DresseBilanLMP(*c, t.e, t.emprunts.get());
  EXPECT_EQ(LibellesBilanLMP(b.Recettes), (std::vector<std::string>{"Revenus perçus 286000"}));
  EXPECT_EQ(LibellesBilanLMP(b.Depenses),
            (std::vector<std::string>{"Supplément d'impôt 6804", "Charges payées 44000",
                                      "Apports financiers 150000"}));
}

class BilanLignesLMP : public BaseHFTest {
 protected:
  void SetUp() override {
    BaseHFTest::SetUp();
    AlloueZonesGlobales();
  }
  void TearDown() override {
    LibereZonesGlobales();
    BaseHFTest::TearDown();
  }
  static std::vector<std::string> Textes(const char* code) {
    std::vector<std::string> t;
    for (const LigneTravail& l : LignesTravail(kCleBilanLMP, code)) t.push_back(l.texte);
    return t;
  }
};

TEST_F(BilanLignesLMP, RowsAreNumberedWithoutGapsAndTheResultRowCarriesTheRate) {
  EtudeRendementLMP t;
  t.e.ValeurFinale.Set(150000);
  t.e.EvolutionBien.Set(1.5f);
  for (int y = 1; y <= 12; ++y) t.e.Revenus[y - 1].Set(10000);
  // A contract of two payments of 1 000 at 3 % fees and 2 % yield, no loan.
  RSimLMPEmprunt& p = t.emprunts[4];
  p.FraisContrat.Set(3);
  p.RendementContrat.Set(2);
  p.NombreEcheances.Set(2);
  p.VersementsContrat[0].Set(1000);
  p.VersementsContrat[1].Set(1000);
  CalculLMP c(t.e);
  c.TauxRendementInterne = 0.0472;
  EtablitBilanLMP(kCleBilanLMP, c, t.e, t.emprunts.get());
  // 11 tax years let: the 12th stored rent is past the study.
  EXPECT_EQ(Textes(kLigneBilanRecettesLMP), std::vector<std::string>{"Revenus perçus,110000"});
  EXPECT_EQ(Textes(kLigneBilanDepensesLMP),
            (std::vector<std::string>{"Apports financiers,150000", "Perte sur adossement,1"}));
  EXPECT_EQ(LignesTravail(kCleBilanLMP, kLigneBilanDepensesLMP)[1].numero1, 2);
  const std::vector<LigneTravail> recettes = LignesTravail(kCleBilanLMP, kLigneBilanRecettesLMP);
  ASSERT_EQ(recettes.size(), 1u);
  EXPECT_EQ(recettes[0].numero1, 1);
  // 150 000 x 1.015^10 = 174 081.08
  EXPECT_EQ(Textes(kLigneBilanResultatLMP), std::vector<std::string>{"-40001,174081,1.5,4.72"});
}

}  // namespace
}  // namespace velmora
