#include <gtest/gtest.h>

#include <string>

#include "calc/pensions/pension_fixture.h"
#include "foundation/text/dates.h"
#include "simulations/business/liberal_acquired_points.h"
#include "simulations/business/liberal_pensions.h"

namespace velmora {
namespace {

using namespace velmora::testing;

const std::string kClientLp = "LP0000011";
const std::string kSocieteLp = "SELARL01";
const std::string kCleDroitsLp = kClientLp + kSocieteLp;

class PointsAcquisTest : public DossierTest {};

TEST_F(PointsAcquisTest, EachLoaderReadsItsFundsRowsOfTheClientAndCompany) {
  AjouteDroits(kClientLp, "MEDECINS01", "1", 10, 0, kSocieteLp);
  AjouteDroits(kClientLp, "MEDECINS02", "2", 4, 0, kSocieteLp);
  AjouteDroits(kClientLp, "CAVOCATS01", "1", 250, 0, kSocieteLp);
  AjouteDroits(kClientLp, "CAVOCATS01", "1", 999);             // his own, not the company's
  AjouteDroits("LP0000012", "DENTISTE01", "1", 77, 0, kSocieteLp);  // the partner's
  AjouteDroits(kClientLp, "NOTAIRES02", "2", 120, 0, kSocieteLp);
  AjouteDroits(kClientLp, "NOTAIRES03", "3", 3000, 0, kSocieteLp);
  AjouteDroits(kClientLp, "MEDECSUP01", "1", 55, 0, kSocieteLp);
  AjouteDroits(kClientLp, "AUXILMED03", "3", 40, 0, kSocieteLp);  // not row 01

  struct Cas {
    const char* nom;
    PointsAcquis p;
    double e0, e1;
  };
  const Cas cas[] = {
      {"doctors merge", ChargePointsMedecins(kCleDroitsLp), 17.3, 0},
      {"lawyers", ChargePointsAvocats(kCleDroitsLp + "whatever follows"), 250, 0},
      {"dentists: partner's row", ChargePointsDentistes(kCleDroitsLp), 0, 0},
      {"notaries' sections", ChargePointsNotaires(kCleDroitsLp), 120, 3000},
      {"doctors' supplementary", ChargePointsSuppMedecins(kCleDroitsLp), 55, 0},
      {"auxiliaries: row 03 only", ChargePointsAuxiliairesMedicaux(kCleDroitsLp), 0, 0},
      {"code 3", ChargePointsComplementaires(kCleDroitsLp, 3), 17.3, 0},
      {"code 15", ChargePointsComplementaires(kCleDroitsLp, 15), 250, 0},
      {"no fund", ChargePointsComplementaires(kCleDroitsLp, 1), 0, 0},
      {"supplementary 3", ChargePointsSupplementaires(kCleDroitsLp, 3), 55, 0},
  };
  for (const Cas& c : cas) {
    EXPECT_NEAR(c.p[0], c.e0, 1e-4) << c.nom;
    EXPECT_NEAR(c.p[1], c.e1, 1e-4) << c.nom;
    for (size_t i = 2; i < c.p.size(); ++i) EXPECT_EQ(c.p[i], 0) << c.nom << " " << i;
  }
}

TEST_F(PointsAcquisTest, DoctorsRowsStayApartWhenOneHoldsLessThanAPoint) {
  AjouteDroits(kClientLp, "MEDECINS01", "1", 10, 0, kSocieteLp);
  AjouteDroits(kClientLp, "MEDECINS02", "2", 0.5f, 0, kSocieteLp);
  const PointsAcquis p = ChargePointsMedecins(kCleDroitsLp);
  EXPECT_FLOAT_EQ(p[0], 10);
  EXPECT_FLOAT_EQ(p[1], 0.5);
}

TEST_F(PointsAcquisTest, PharmacistsReadTheYearsOfEachClass) {
  AjouteDroits(kClientLp, "PHARMACI01", "1", 0, 4, kSocieteLp);
  AjouteDroits(kClientLp, "PHARMACI03", "3", 999, 7, kSocieteLp);
  AjouteDroits(kClientLp, "PHARMACI08", "8", 0, 2, kSocieteLp);
  const PointsAcquis p = ChargePointsComplementaires(kCleDroitsLp, 19);
  const double attendu[8] = {4, 0, 7, 0, 0, 0, 0, 2};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(p[i], attendu[i]) << i;
  EXPECT_EQ(p[8], 0);
}

// A practitioner of the dossier with his profession's record and its period.
std::string PraticienLp(const std::string& client, const std::string& profession,
                      const std::string& naissance, int r, const std::string& civilite,
                      const std::string& debut = "19900101") {
  AjouteClient({.code = client, .naissance = naissance, .civilite = civilite,
                 .ageRetraite = static_cast<int16_t>(r)});
  AjouteProfession({.client = client, .profession = profession, .societe = kSocieteLp});
  AjoutePeriode(client, profession, debut, "", "O", kSocieteLp);
  return client + kSocieteLp + profession;
}

class RetraiteLiberaleTest : public DossierTest {};

TEST_F(RetraiteLiberaleTest, BasicPensionByQuartersOrByPoints) {
  struct Cas {
    const char* nom;
    const char* profession;
    int r;
    const char* debut;  // quarters to the 1 March birthday of the retirement year (2022)
    float points;
    double pension, decote, surcote;
  };
  const double courte = CalculeDureeAnnees("20120301", "20220301", 0) / 15 * 3709.08;
  // A full pension asks 166 quarters of those born in 1955 to 1957 and 167
  // of those born in 1958 to 1960 (CSS art. L. 161-17-3), not 160.
  // 10 000 points at the value of the work year (15 June 2024): 0,6399.
  const Cas cas[] = {
      // Born 1957, 172 quarters: the full pension, capped, and 172 - 166 = 6
      // quarters more at 1.25 %
      {"prorated, long career", "09009", 65, "19790301", 0, 18299, 0, 18299 * 0.075},
      // Born 1960, 150 quarters at 62: min(167 - 150, 4 x (67 - 62)) = 17
      // quarters short at 1.25 %, the full rate at 67 for the generation
      {"points, short career", "10001", 62, "19840901", 10000, 6399, 6399 * 0.2125, 0},
      // Born 1958, 110 quarters at 64: 57 short, three years to 67: 12
      {"points, three years early", "10001", 64, "19940901", 10000, 6399, 6399 * 0.15, 0},
      // Born 1960, 60 quarters at 62: 107 short, capped at 20 quarters
      {"points, capped", "10001", 62, "20070301", 10000, 6399, 6399 * 0.25, 0},
      // Born 1957, 172 quarters: 6 more at 0.75 %
      {"points, long career", "10001", 65, "19790301", 10000, 6399, 0, 6399 * 0.045},
      // 10 years: the short-career amount, whatever the quarters give,
      // reduced for the 4 x (67 - 65) = 8 quarters before the full rate
      {"prorated, ten years", "09009", 65, "20120301", 0, courte, courte * 0.1, 0},
      // retired before 60: nothing of the prorated scheme
      {"prorated, at 58", "09009", 58, "19790301", 0, 0, 0, 0},
  };
  int n = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const std::string client = "LP00001" + std::to_string(++n) + "1";
    const std::string naissance = std::to_string(2022 - c.r) + "0301";
    const std::string cle = PraticienLp(client, c.profession, naissance, c.r, "1", c.debut);
    PointsRetraiteSel pts;
    pts.Base = c.points;
    const ResultatRetraite res = CalculeRetraiteBaseLiberale(cle, pts, c.profession);
    EXPECT_NEAR(res.Pension, c.pension, 0.05);
    EXPECT_NEAR(res.Decote, c.decote, 0.05);
    EXPECT_NEAR(res.Surcote, c.surcote, 0.05);
  }
}

TEST_F(RetraiteLiberaleTest, BasicPensionIsZeroWithoutTheProfessionRecordOrAPeriod) {
  const std::string cle = PraticienLp(kClientLp, "10001", "19600301", 65, "1", "19900101");
  PointsRetraiteSel pts;
  pts.Base = 10000;
  EXPECT_GT(CalculeRetraiteBaseLiberale(cle, pts, "10001").Pension, 0);
  // another profession of the same client: neither record nor period
  EXPECT_EQ(CalculeRetraiteBaseLiberale(kClientLp + kSocieteLp + "10002", pts, "10002").Total(), 0);
  // the client's own record, not the company's
  EXPECT_EQ(CalculeRetraiteBaseLiberale(kClientLp + std::string(8, ' ') + "10001", pts, "10001")
                .Total(),
            0);
}

TEST_F(RetraiteLiberaleTest, ComplementaryAndSupplementaryFundsOfTheProfession) {
  AjouteProfes("20001", "", "4", "4");   // dentists
  AjouteProfes("20002", "", "3", "3");   // doctors
  AjouteProfes("20003", "", "77", "77"); // no fund
  struct Cas {
    const char* nom;
    const char* profession;
    const char* civilite;
    int r;
    int enfants;
    double pension, decote, surcote;
  };
  const double dent = 1000 * 29.34;
  const Cas cas[] = {
      // three children lower a woman's full-rate age to 62
      {"dentist, woman", "20001", "2", 62, 3, dent, 0, 0.1 * dent},
      {"dentist, man", "20001", "1", 62, 3, dent, 0.15 * dent, 0.1 * dent},
      // 5 % a year before 65, and after it
      {"doctor at 63", "20002", "1", 63, 0, 70050, 0.1 * 70050, 0},
      {"doctor at 67", "20002", "1", 67, 0, 70050, 0, 0.1 * 70050},
      {"no fund", "20003", "1", 65, 0, 0, 0, 0},
      {"unknown profession", "29999", "1", 65, 0, 0, 0, 0},
  };
  int n = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const std::string client = "LP00002" + std::to_string(++n) + "1";
    const std::string cle =
        PraticienLp(client, c.profession, std::to_string(2030 - c.r) + "0101", c.r, c.civilite);
    for (int e = 0; e < c.enfants; ++e)
      AjouteEnfantDe(client.substr(0, 8) + "3", "00" + std::to_string(e + 1), "20000101");
    PointsRetraiteSel pts;
    pts.Compl[0] = 1000;
    const ResultatRetraite res = CalculeRetraiteComplLiberale(cle, pts, c.profession);
    EXPECT_NEAR(res.Pension, c.pension, 0.05);
    EXPECT_NEAR(res.Decote, c.decote, 0.05);
    EXPECT_NEAR(res.Surcote, c.surcote, 0.05);
  }
}

TEST_F(RetraiteLiberaleTest, SupplementaryFundsTakeTheSupplementaryPoints) {
  AjouteProfes("20001", "", "4", "4");
  AjouteProfes("20002", "", "3", "3");
  const std::string dentiste = PraticienLp("LP0000311", "20001", "19650101", 65, "1");
  const std::string medecin = PraticienLp("LP0000321", "20002", "19700101", 60, "1");
  PointsRetraiteSel pts;
  pts.Compl[0] = 99999;  // not read
  pts.Supp = 1000;
  // the dentists' supplementary pension is capped
  const ResultatRetraite d = CalculeRetraiteSuppLiberale(dentiste, pts, "20001");
  EXPECT_NEAR(d.Pension, 10051.3125, 0.01);
  EXPECT_EQ(d.Decote, 0);
  const ResultatRetraite m = CalculeRetraiteSuppLiberale(medecin, pts, "20002");
  EXPECT_NEAR(m.Pension, 11480, 0.01);
  EXPECT_NEAR(m.Decote, 0.25 * 11480, 0.01);
  EXPECT_NEAR(m.Total(), 0.75 * 11480, 0.01);
}

}  // namespace
}  // namespace velmora
