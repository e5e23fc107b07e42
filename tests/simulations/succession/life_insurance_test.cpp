/*
 * Checks how life insurance and similar contracts are spread over the heirs' rows of
 * TableSuccessibles, and how rural assets are gathered into lists with totals. A test stores an
 * asset, then a designation giving an heir a fraction of it; RepartitAssurancesVie adds the
 * resulting amount to the row whose Cle is that heir's key. The deceased's birth date and the
 * subscription date choose the field that receives it, so both are stored before the call. The
 * table, the lists, AttributionIntegrale and ErreursCalculDroits are shared globals.
 */
#include "simulations/succession/life_insurance.h"

#include <gtest/gtest.h>

#include "simulations/succession/estate_fixture.h"
#include "simulations/succession/estate_table.h"
#include "simulations/succession/work_areas.h"

namespace velmora {
namespace {

using namespace testing;

class LifeInsuranceTest : public MenageTest {
 protected:
  void SetUp() override {
    MenageTest::SetUp();
    // The heir exists both as a stored row and as row 1 of the table, joined by the key. Tests
    // pass the number of filled rows to RepartitAssurancesVie, 1 when no other heir is added.
    enfant = AjouteHeritier({.numero = "001", .part = 100000});
    TableSuccessibles[1].Cle = enfant;
    TableSuccessibles[1].Part = 100000;
  }
  // Item 9 takes the subscription date and item 14 the premiums. The optional complement runs
  // last, so it can add to these items or replace them.
  static void AjouteContrat(const std::string& cle, float valeur, float primes, const std::string& souscription,
                            const Complement& complement = {}) {
    AjouteActif("PRIMEUNI", cle, valeur, "", [&](const char* f) {
      EcritTexteItemHF(f, 9, souscription);
      EcritReelItemHF(f, 14, primes);
      if (complement) complement(f);
    });
  }
  std::string enfant;
};

TEST_F(LifeInsuranceTest, ContractsGoToTheKindTheirDatesAndAgeGive) {
  const struct {
    const char* nom;
    const char* naissance;
    const char* souscription;
    float primes;
    float premiere, seconde, taxable, groupe1;
  } cas[] = {
      {"after 1991-11-20 at 74", "19250101", "20000101", 60000, 0, 100000, 60000, 0},
      {"premiums above the capital", "19250101", "20000101", 150000, 0, 100000, 100000, 0},
      {"1990 at 75", "19150101", "19900101", 60000, 100000, 0, 0, 0},
      {"before 1998-10-13 under 70", "19500101", "19950101", 60000, 100000, 0, 0, 0},
      {"from 1998-10-13 under 70", "19750601", "20100101", 60000, 0, 0, 0, 100000},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    // The reset comes before the key is set again: without a key in row 1 the designation would
    // match no heir.
    ReinitialiseZonesSuccession();
    TableSuccessibles[1].Cle = enfant;
    FixeNaissanceDefunt(c.naissance);
    // Each case reuses the same contract key and adds one contract and one designation, so
    // removing the first row of each table is enough. The first case finds nothing to remove.
    HLitPremier("PRIMEUNI", "CODCLEF");
    if (!HEnDehors()) HSupprime("PRIMEUNI");
    HLitPremier("BENEFIPU", "CODCLEF");
    if (!HEnDehors()) HSupprime("BENEFIPU");
    AjouteContrat(kDefunt + "07001001", 100000, c.primes, c.souscription);
    AjouteDesignation(kDefunt + "07001001", enfant, 1);
    RepartitAssurancesVie(kDefunt, 1);
    const RCalculSuccessible& r = TableSuccessibles[1];
    EXPECT_FLOAT_EQ(r.AssuranceVieHorsPrelevement, c.premiere);
    EXPECT_FLOAT_EQ(r.AssuranceVieApres70, c.seconde);
    // The taxable part is the premiums, capped at the capital: 60 000 of premiums stay 60 000, but
    // 150 000 on a contract worth 100 000 give 100 000.
    EXPECT_FLOAT_EQ(r.AssuranceVieTaxable, c.taxable);
    EXPECT_FLOAT_EQ(r.Groupes[0].Capital, c.groupe1);
  }
}

TEST_F(LifeInsuranceTest, AJointContractCountsWhole) {
  FixeNaissanceDefunt("19600101");
  AjouteContrat(kMenage + "07001001", 100000, 50000, "20100101", Texte(83, "O"));
  AjouteDesignation(kMenage + "07001001", enfant, 0.5f);
  // Another heir's designation and a designation of the spouse's own contract.
  AjouteContrat(kConjoint + "07001002", 70000, 50000, "20100101");
  AjouteDesignation(kConjoint + "07001002", enfant, 1);
  RepartitAssurancesVie(kDefunt, 1);
  // Half of the whole 100 000: the household contract is not first cut to the deceased's half,
  // which would give 25 000. The spouse's own contract stays out although it names the same heir;
  // it would add 70 000.
  EXPECT_FLOAT_EQ(TableSuccessibles[1].Groupes[0].Capital, 50000);
  EXPECT_FLOAT_EQ(TableSuccessibles[1].BaseAbattementGroupe1, 50000);
}

TEST_F(LifeInsuranceTest, SocialLeviesComeOffTheGainOfTheContract) {
  FixeNaissanceDefunt("19600101");
  AjouteContrat(kDefunt + "07001001", 100000, 60000, "20100101", Texte(17, "O"));
  AjouteDesignation(kDefunt + "07001001", enfant, 1);
  RepartitAssurancesVie(kDefunt, 1);
  const RCalculSuccessible& r = TableSuccessibles[1];
  EXPECT_FLOAT_EQ(r.PrimesPrelevementsSociaux, 60000);
  EXPECT_FLOAT_EQ(r.ValeurPrelevementsSociaux, 100000);
  // The gain is 100 000 - 60 000 = 40 000. The two bounds require a levy above zero and below a
  // quarter of that gain, without fixing the rate.
  EXPECT_LT(r.Groupes[0].Capital, 100000);
  EXPECT_GT(r.Groupes[0].Capital, 100000 - 40000 * 0.25);
}

// With the whole community to the survivor the spouse's row is shared out
// (at a second death such a clause has lapsed into the estate instead).
TEST_F(LifeInsuranceTest, WithTheWholeCommunityToTheSurvivorTheSpousesShareGoesToTheHeirs) {
  FixeNaissanceDefunt("19600101");
  const std::string second = AjouteHeritier({.numero = "002", .part = 50000});
  const std::string sansPart = AjouteHeritier({.numero = "003"});
  TableSuccessibles[2].Cle = second;
  TableSuccessibles[2].Part = 50000;
  TableSuccessibles[3].Cle = sansPart;
  const std::string conjoint = kDefunt + "4001";
  AjouteContrat(kDefunt + "07001001", 90000, 10000, "20100101");
  AjouteDesignation(kDefunt + "07001001", conjoint, 1);
  AttributionIntegrale = true;
  // The spouse has no row at the start, so one is appended after the three heirs and the returned
  // count becomes 4. It is still counted once its capital has been shared out and its key cleared.
  EXPECT_EQ(RepartitAssurancesVie(kDefunt, 3), 4);
  AttributionIntegrale = false;
  // The 90 000 is split equally between the heirs who have a part, not in proportion to 100 000
  // and 50 000. The third heir has no part and receives nothing.
  EXPECT_FLOAT_EQ(TableSuccessibles[1].Groupes[0].Capital, 45000);
  EXPECT_FLOAT_EQ(TableSuccessibles[2].Groupes[0].Capital, 45000);
  EXPECT_FLOAT_EQ(TableSuccessibles[3].Groupes[0].Capital, 0);
  EXPECT_TRUE(TableSuccessibles[4].Cle.empty());
  EXPECT_FLOAT_EQ(TableSuccessibles[4].Groupes[0].Capital, 0);
}

TEST_F(LifeInsuranceTest, ASpouseRowThatDoesNotFitIsAnError) {
  FixeNaissanceDefunt("19600101");
  // With row 1 from SetUp, this fills all 50 heir rows. The keys end in 102 to 150, so none
  // repeats the first heir's 001.
  for (int i = 2; i <= 50; ++i) {
    TableSuccessibles[i].Cle = kDefunt + "1" + std::to_string(100 + i);
    TableSuccessibles[i].Part = 1;
  }
  TableSuccessibles[51].Groupes[0].Capital = 123;  // totals row
  AjouteContrat(kDefunt + "07001001", 90000, 10000, "20100101");
  AjouteDesignation(kDefunt + "07001001", kDefunt + "4001", 1);
  AttributionIntegrale = true;
  // With no room left, the count comes back unchanged and one error is recorded. The 123 placed in
  // row 51 shows that the totals were not overwritten by a spouse row.
  EXPECT_EQ(RepartitAssurancesVie(kDefunt, 50), 50);
  AttributionIntegrale = false;
  EXPECT_EQ(ErreursCalculDroits, 1);
  EXPECT_FLOAT_EQ(TableSuccessibles[51].Groupes[0].Capital, 123);
  EXPECT_TRUE(TableSuccessibles[51].Cle.empty());
}

// Each table keeps its date in a different item: 9 for LIQUIDIT, 6 for PREVPERS, whose amount is
// in item 8 while its value is 0. Half of 80 000 gives 40 000, taxable in full as no premiums are
// entered; the 1990 contract gives its 30 000 to the other field.
TEST_F(LifeInsuranceTest, SavingsAndProvidentContracts) {
  FixeNaissanceDefunt("19250101");
  AjouteActif("LIQUIDIT", kDefunt + "05011001", 80000, "", [](const char* f) {
    EcritTexteItemHF(f, 9, "20000101");
  });
  AjouteActif("PREVPERS", kDefunt + "32001001", 0, "", [](const char* f) {
    EcritTexteItemHF(f, 6, "19900101");
    EcritReelItemHF(f, 8, 30000);
  });
  AjouteDesignation(kDefunt + "05011001", enfant, 0.5f);
  AjouteDesignation(kDefunt + "32001001", enfant, 1);
  RepartitAssurancesVie(kDefunt, 1);
  const RCalculSuccessible& r = TableSuccessibles[1];
  EXPECT_FLOAT_EQ(r.AssuranceVieApres70, 40000);
  EXPECT_FLOAT_EQ(r.AssuranceVieTaxable, 40000);
  EXPECT_FLOAT_EQ(r.AssuranceVieHorsPrelevement, 30000);
}

TEST_F(LifeInsuranceTest, RuralAssetsListedByRubric) {
  AjouteActif("FONCIER", kDefunt + "03002001", 100000);  // not flagged
  AjouteActif("FONCIER", kDefunt + "03002002", 60000, "", Texte(15, "O"));
  AjouteActif("FONCIER", kMenage + "03005001", 80000);
  AjouteActif("FONCIER", kDefunt + "03004001", 10000, "", Texte(15, "O"));
  AjouteActif("FONCIER", kDefunt + "03006001", 5000, "", Texte(7, "V"));  // sold
  AjouteActif("FONCIER", kConjoint + "03005002", 9000);  // the spouse's
  // The totals are inputs too: starting from 0 makes the first call build new lists.
  double a = 0, b = 0, c = 0;
  ListeFonciersExoneres(kDefunt, a, b, c);
  EXPECT_DOUBLE_EQ(a, 60000);
  // The household asset counts for half, 40 000 of 80 000, and is listed without the flag in item
  // 15 that the 03002 assets need. The sold asset and the spouse's own are left out.
  EXPECT_DOUBLE_EQ(b, 40000);
  EXPECT_DOUBLE_EQ(c, 10000);
  ASSERT_EQ(ListeFoncier03002.Nb(), 1);
  EXPECT_EQ(ListeFoncier03002[1].Cle, kDefunt + "03002002");
  EXPECT_EQ(ListeFoncier0300506.Nb(), 1);
  EXPECT_EQ(ListeFoncier0300304.Nb(), 1);
  // A list whose total is kept is added to, not rebuilt.
  ListeFonciersExoneres(kDefunt, a, b, c);
  // The same asset is now listed twice, and its 60 000 is added to the 60 000 already in the
  // total.
  EXPECT_EQ(ListeFoncier03002.Nb(), 2);
  EXPECT_DOUBLE_EQ(a, 120000);
}

}  // namespace
}  // namespace velmora
