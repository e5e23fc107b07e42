#include "simulations/business/company_study_pensions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/pensions/pension_fixture.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/operations.h"
#include "foundation/text/dates.h"
#include "simulations/business/sample_business_fixture.h"

namespace velmora {
namespace {

using namespace velmora::testing;

const std::string kClientRs = "RS0000011";
const std::string kSocieteRs = "SELARL01";
const std::string kMedecinRs = "30001";
const std::string kNotaireRs = "30002";

class EstimationRetraiteSel : public DossierTest {
 protected:
  void SetUp() override {
    DossierTest::SetUp();
    AjouteClient({.code = kClientRs, .naissance = "19700301", .civilite = "1",
                  .ageRetraite = 65});
    AjoutePlafond("2024", 46368);
    AjouteProfes(kMedecinRs, "1", "3", "3");
    AjouteProfes(kNotaireRs, "1", "6", "");
    // Stored incomes that the estimate must neither read nor touch.
    AjouteRevenu(kClientRs, "40015", "001", 900000, "A");
    AjouteRevenu(kClientRs, "40014", "002", 500000);
    AjouteSalaire(kClientRs, kMedecinRs, 2020, 30000);
  }
  void Profession(const std::string& code, float classe = 0) {
    AjouteProfession({.client = kClientRs, .profession = code, .points1 = classe,
                      .pointsSupp = 1, .societe = kSocieteRs});
    AjoutePeriode(kClientRs, code, "20000101", "", "O", kSocieteRs);
  }
  static EnteteEtudeSel Entete(const std::string& profession) {
    EnteteEtudeSel e{};
    e.CodeClient.Set(kClientRs + kSocieteRs);
    e.CodProf.Set(profession);
    e.RevenuN1.Set(100000);
    e.RevenuN2.Set(100000);
    return e;
  }
  // n years: the practice earns resultat, the company pays remuneration.
  static ResultatsEtudeSel Annees(int n, float resultat, float remuneration,
                                  float madelin = 0, float dividendes = 0) {
    ResultatsEtudeSel r;
    r.Annees = n;
    r.Individuel.resize(61);
    r.Societe.resize(61);
    for (int i = 0; i < n; ++i) {
      r.Individuel[i].Resultat = resultat;
      r.Individuel[i].CotisationsMadelin = madelin;
      r.Societe[i].Remuneration = remuneration;
      r.Societe[i].CotisationsMadelin = madelin;
      r.Societe[i].Dividendes = dividendes;
    }
    return r;
  }
};

TEST_F(EstimationRetraiteSel, ALowerRemunerationLosesPensionAnEqualOneNone) {
  Profession(kMedecinRs);
  AjouteDroits(kClientRs, "MEDECINS01", "1", 300, 0, kSocieteRs);
  AjouteDroits(kClientRs, "MEDECSUP01", "1", 200, 0, kSocieteRs);

  const RetraitesSel egal = EstimeRetraitesSel(Entete(kMedecinRs), Annees(10, 100000, 100000));
  ASSERT_EQ(egal.Message, "");
  EXPECT_GT(egal.Individuel[0].Pension, 0);
  EXPECT_GT(egal.Individuel[1].Pension, 0);
  EXPECT_GT(egal.Individuel[2].Pension, 0);
  EXPECT_NEAR(TotalRetraites(egal.Individuel) - TotalRetraites(egal.Societe), 0, 0.01);
  // 27 supplementary points a year on both ways
  EXPECT_FLOAT_EQ(egal.PointsIndividuel.Supp, 200 + 10 * 27);
  EXPECT_FLOAT_EQ(egal.PointsSociete.Supp, 200 + 10 * 27);

  const RetraitesSel bas = EstimeRetraitesSel(Entete(kMedecinRs), Annees(10, 100000, 40000));
  EXPECT_LT(bas.PointsSociete.Base, bas.PointsIndividuel.Base);
  EXPECT_LT(bas.PointsSociete.Compl[0], bas.PointsIndividuel.Compl[0]);
  EXPECT_GT(TotalRetraites(bas.Individuel) - TotalRetraites(bas.Societe), 0);
  for (const auto& e : {bas.Individuel[3], bas.Societe[3]}) EXPECT_EQ(e.Total(), 0);
}

// The basic points stand on a year's income with that year's premium: the
// practice and the company paying the same income and the same premium earn
// the same points (the practice once added the four years' premiums to one
// year's income).
TEST_F(EstimationRetraiteSel, ExtraIncomeIsAYearlyAverageOnBothWays) {
  Profession(kMedecinRs);
  const RetraitesSel r = EstimeRetraitesSel(Entete(kMedecinRs), Annees(4, 50000, 50000, 2000));
  EXPECT_FLOAT_EQ(r.PointsIndividuel.Base, r.PointsSociete.Base);
  const RetraitesSel sans = EstimeRetraitesSel(Entete(kMedecinRs), Annees(4, 50000, 50000));
  EXPECT_GT(r.PointsIndividuel.Base, sans.PointsIndividuel.Base);
  // no simulated year: no extra income at all on the company way
  const RetraitesSel vide = EstimeRetraitesSel(Entete(kMedecinRs), Annees(0, 0, 0));
  EXPECT_EQ(vide.Message, "");
  EXPECT_FLOAT_EQ(vide.PointsIndividuel.Base, vide.PointsSociete.Base);
}

TEST_F(EstimationRetraiteSel, NotariesSecondSectionIsCappedAndPooledOnTheCompanyWay) {
  Profession(kNotaireRs, 40);
  AjouteDroits(kClientRs, "NOTAIRES02", "2", 100, 0, kSocieteRs);
  AjouteDroits(kClientRs, "NOTAIRES03", "3", 1000, 0, kSocieteRs);
  const RetraitesSel r = EstimeRetraitesSel(Entete(kNotaireRs), Annees(2, 100000, 50000));
  EXPECT_FLOAT_EQ(r.PointsIndividuel.Compl[0], 100 + 2 * 40);
  EXPECT_NEAR(r.PointsIndividuel.Compl[1], 1000 + 2 * 231.77, 0.01);
  EXPECT_FLOAT_EQ(r.PointsSociete.Compl[0], 1100 + 2 * 40);
  EXPECT_NEAR(r.PointsSociete.Compl[1], 2 * 115.88, 0.01);

  // the income above the fund's ceiling earns what the ceiling earns
  const float plafond = EstimeRetraitesSel(Entete(kNotaireRs), Annees(1, 1053438, 0))
                            .PointsIndividuel.Compl[1];
  const float audela = EstimeRetraitesSel(Entete(kNotaireRs), Annees(1, 1053439, 0))
                           .PointsIndividuel.Compl[1];
  const float loin = EstimeRetraitesSel(Entete(kNotaireRs), Annees(1, 5000000, 0))
                         .PointsIndividuel.Compl[1];
  EXPECT_NEAR(plafond, 1000 + 2441.55, 0.01);
  EXPECT_EQ(audela, plafond);
  EXPECT_EQ(loin, plafond);
}

TEST_F(EstimationRetraiteSel, MissingPeriodOrProfessionGivesTheMessageAndNothingElse) {
  AjouteProfession({.client = kClientRs, .profession = kMedecinRs, .societe = kSocieteRs});
  const RetraitesSel sansPeriode = EstimeRetraitesSel(Entete(kMedecinRs), Annees(3, 1, 1));
  EXPECT_EQ(sansPeriode.Message, kMessageRetraiteIncomplete);
  EXPECT_EQ(TotalRetraites(sansPeriode.Individuel), 0);

  AjoutePeriode(kClientRs, "39999", "20000101", "", "O", kSocieteRs);
  const RetraitesSel inconnue = EstimeRetraitesSel(Entete("39999"), Annees(3, 1, 1));
  EXPECT_EQ(inconnue.Message, kMessageRetraiteIncomplete);
}

TEST_F(EstimationRetraiteSel, LeavesStoredIncomesSalariesAndTheWorkDateAsTheyWere) {
  Profession(kMedecinRs);
  AjouteDroits(kClientRs, "MEDECINS01", "1", 300, 0, kSocieteRs);
  const auto revenus = ContenuFichier("REVENUS", "CODCLEF");
  const auto salaires = ContenuFichier("SALCLI", "CODCLISOCSAL");
  RetraitesSel ecrit;
  for (bool consultation : {false, true}) {
    SCOPED_TRACE(consultation);
    ModeConsultation = consultation;
    const RetraitesSel r = EstimeRetraitesSel(Entete(kMedecinRs), Annees(5, 0, 30000));
    EXPECT_EQ(ContenuFichier("REVENUS", "CODCLEF"), revenus);
    EXPECT_EQ(ContenuFichier("SALCLI", "CODCLISOCSAL"), salaires);
    EXPECT_EQ(DateSimulation, "20240615");
    if (consultation) {
      EXPECT_EQ(r.PointsIndividuel.Base, ecrit.PointsIndividuel.Base);
      EXPECT_EQ(r.PointsIndividuel.Compl[0], ecrit.PointsIndividuel.Compl[0]);
    }
    ecrit = r;
  }
  // an estimate that stops early gives the work date back too
  EstimeRetraitesSel(Entete("39999"), Annees(5, 0, 0));
  EXPECT_EQ(DateSimulation, "20240615");
}

}  // namespace
}  // namespace velmora
