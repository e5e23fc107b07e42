/*
 * Checks the figures read from the database for one year of a projection: net land income, asset
 * lookup, value left after donations and estimated pensions, then the label tables and the result
 * record. The database tests write rows through the shared record buffers, call one function, and
 * read back its return value or the buffer it filled. Those buffers are shared state: a row must
 * be cleared, filled and added before another row of the same file is prepared. Loan costs are
 * derived from the schedule code itself, so the expected incomes follow the test loan's terms.
 */
#include "simulations/projection/projection_results.h"

#include <gtest/gtest.h>

#include <cstring>

#include "calc/dossier/dossier_codes.h"
#include "calc/pensions/pension_fixture.h"
#include "calc/pensions/profession_estimates.h"
#include "common/scripted_host_support.h"
#include "simulations/projection/projection_fixture.h"

namespace velmora {
namespace {

using testing::AjouteEmprunt;
using testing::AjouteLigneCommune;

const std::string kImmeubleProjection = "AB000001102001001";

void EcritReelProjection(const char* fichier, int offset, float v) {
  // Copies the four raw bytes to a byte offset of the current record, with no bounds check, so the
  // offset must lie within that file's record.
  std::memcpy(TamponHF(fichier) + offset, &v, 4);
}

// A rental property bought in 2023 and its declaration: rents R, charges C
// and the third amount D of year 2025.
void AjouteImmeubleProjection(const std::string& regime, const std::string& propriete, float loyers,
                              float charges, float troisieme) {
  HRaz("IMMORAPP");
  DecoupeCodClef(TamponHF("IMMORAPP"), kImmeubleProjection);
  EcritTexteItemHF("IMMORAPP", 9, "20230101");
  WriteRecordText(TamponHF("IMMORAPP") + 1561, 5, regime);
  WriteRecordText(TamponHF("IMMORAPP") + 1591, 1, propriete);
  HAjoute("IMMORAPP");
  HRaz("RFONCIER");
  EcritTexteItemHF("RFONCIER", 1, kImmeubleProjection);
  EcritTexteItemHF("RFONCIER", 2, "001");
  // The tables hold one 4-byte real a year from the acquisition year, 50 in all: 2023 is at +0 and
  // 2025 at +8. The next table starts 200 bytes further on.
  EcritReelProjection("RFONCIER", 637 + 8, loyers);
  EcritReelProjection("RFONCIER", 837 + 8, charges);
  EcritReelProjection("RFONCIER", 1237 + 8, troisieme);
  EcritReelProjection("RFONCIER", 1037 + 8, 99999);  // a table the income ignores
  HAjoute("RFONCIER");
}

class SupportProjection : public testing::ProjectionTest {
 protected:
  float RevenuNet(int annee) {
    HRaz("REVENUS");
    // Item 4 starts at 5 so that an expected 0 proves the calculation wrote it, rather than
    // leaving the buffer untouched.
    EcritReelItemHF("REVENUS", 4, 5);
    CalculeRevenuFoncierNet(kImmeubleProjection, annee);
    return ReelItemHF("REVENUS", 4);
  }
  // Interest and insurance of the shared test loan paid in 2025.
  static double CoutsPret2025() {
    // The loan must be read first, since LitEmpruntTampon takes its terms from the record buffer.
    LitEnregistrementExact("EMPRUNTS", "CODCLEF", "AB000001254001001");
    const LoanTerms pret = LitEmpruntTampon();
    const PositionEmprunt fin = CalculeEcheancier(pret, "20251231");
    const PositionEmprunt debut = CalculeEcheancier(pret, "20241231");
    // The schedule gives totals paid since the start of the loan, so the cost of 2025 is the total
    // at its end less the total at the end of 2024.
    return fin.InteretsPayes + fin.AssurancePayee - debut.InteretsPayes - debut.AssurancePayee;
  }
};

TEST_F(SupportProjection, NetLandIncomeFollowsTheRegimeTheLoansAndTheOwnership) {
  // The loan is the partner's and finances the property: the person digit of
  // its link does not matter.
  AjouteEmprunt("AB000001254001001", "AB000001202001001");
  const double couts = CoutsPret2025();
  // The loss case depends on this: 4000 - 1000 leaves 3000, which falls below 0 only if the loan
  // costs more than that.
  ASSERT_GT(couts, 3000);
  struct Cas {
    const char* nom;
    const char* regime;
    const char* propriete;
    float loyers, charges, troisieme;
    int annee;
    double attendu;
  };
  // Order matters in regime 1: the result is floored at 0, D included, and code 3 then halves what
  // is left. Year 2073 is 2023 + 50, one past the 50 entries of the table, and must give 0 rather
  // than read the neighbouring table.
  const Cas cas[] = {
      {"another regime ignores loans and charges", "2", "1", 12000, 2000, 1000, 2025, 12000},
      {"regime 1: rents less charges, loans and D", "1", "1", 12000, 2000, 1000, 2025,
       12000 - 2000 - couts - 1000},
      {"owned under code 3: half", "1", "3", 12000, 2000, 1000, 2025,
       (12000 - 2000 - couts - 1000) / 2},
      {"a loss is 0 and D is not subtracted", "1", "1", 4000, 1000, 1000, 2025, 0},
      {"before the acquisition year", "2", "1", 12000, 2000, 1000, 2022, 0},
      {"the 51st year of the declaration", "2", "1", 12000, 2000, 1000, 2073, 0},
  };
  for (const Cas& c : cas) {
    // Both rows go before each case, otherwise the lookup could find the property or declaration
    // of the case before.
    SupprimeParPrefixe("IMMORAPP", "CODCLEF", kImmeubleProjection);
    SupprimeParPrefixe("RFONCIER", "CODCLEF", kImmeubleProjection);
    AjouteImmeubleProjection(c.regime, c.propriete, c.loyers, c.charges, c.troisieme);
    EXPECT_NEAR(RevenuNet(c.annee), c.attendu, 0.01) << c.nom;
  }
  // Without the property, or without its declaration, the income is 0.
  SupprimeParPrefixe("RFONCIER", "CODCLEF", kImmeubleProjection);
  EXPECT_FLOAT_EQ(RevenuNet(2025), 0);
  SupprimeParPrefixe("IMMORAPP", "CODCLEF", kImmeubleProjection);
  EXPECT_FLOAT_EQ(RevenuNet(2025), 0);
}

TEST_F(SupportProjection, AMissingAssetIsReportedAndGivesNoRecord) {
  testing::ScriptedHostForTest hote("");
  AjouteLigneCommune("FONCIER", "AB0000011", "03002", "001", 4, 5000);
  const uint8_t* trouve = TrouveEnregistrementBien("AB000001103002001");
  // The result points into the file's own buffer, not to a copy, so the next read in that file
  // replaces what it shows.
  ASSERT_EQ(trouve, TamponHF("FONCIER"));
  EXPECT_FLOAT_EQ(ReelItemHF("FONCIER", 4), 5000);
  EXPECT_TRUE(hote.Commands().empty());

  // The first key differs from the stored row in its last three digits, the second in its
  // five-digit code; both must fail in the same way.
  for (const char* cle : {"AB000001103002002", "AB000001199001001"}) {
    hote.ClearTranscript();
    EXPECT_EQ(TrouveEnregistrementBien(cle), nullptr) << cle;
    ASSERT_EQ(hote.Commands().size(), 1u) << cle;
    // Comparing rfind at position 0 with 0 tests the start of the message and leaves its ending
    // free.
    EXPECT_EQ(hote.Commands()[0].rfind("info,Erreur. Le bien n'a pas pu être trouvé", 0), 0u);
  }
}

// A land asset given in part: the donation row is recomputed at the year's
// date under the land file's rules, and the household keeps the rest.
TEST_F(SupportProjection, ValueAfterTransmissionsRecomputesTheDonationsWithTheAssetsOwnFile) {
  const std::string terrain = "AB000001103002001";
  AjouteLigneCommune("FONCIER", "AB0000011", "03002", "001", 4, 120000);
  HRaz("BIENSDON");
  EcritTexteItemHF("BIENSDON", 1, "AB0000011E01");
  EcritTexteItemHF("BIENSDON", 2, "001");
  EcritTexteItemHF("BIENSDON", 3, terrain);
  EcritTexteItemHF("BIENSDON", 6, "20200101");
  EcritReelItemHF("BIENSDON", 9, 40000, 2);
  EcritReelItemHF("BIENSDON", 13, 100000);
  HAjoute("BIENSDON");

  const uint8_t* actif = TrouveEnregistrementBien(terrain);
  ASSERT_NE(actif, nullptr);
  // The donated part follows the new value: 120000 x 40000 / 100000 = 48000, which leaves 72000.
  const float v = ValeurApresTransmissionsAnnee(terrain, "20271231", actif, 120000);
  // The 2027 date is needed during the calculation, but the shared work date must read as before
  // once it returns.
  EXPECT_EQ(DateSimulation, "20250615");
  EXPECT_NEAR(v, 120000 - 48000, 0.5);
  // The row is read again from the file, so the checks below see what was stored and not what the
  // call left in the buffer.
  HLitRecherche("BIENSDON", "CODBIEN", terrain);
  ASSERT_FALSE(HEnDehors());
  // Land without the exemption flag of its own file is no exempt category.
  EXPECT_EQ(TexteItemHF("BIENSDON", 5), "31999");
  EXPECT_FLOAT_EQ(ReelItemHF("BIENSDON", 7, 2), 48000);
}

// A pension row of a scheme kind, and a profession whose estimates are in
// its PROFCLI row already (scheme codes without a routine).
class PensionsProjection : public SupportProjection {
 protected:
  void SetUp() override {
    SupportProjection::SetUp();
    ReinitialiseCodeSocieteRetraite();
    testing::AjouteProfes("01001", "9", "", "7");
    HRaz("PROFCLI");
    EcritTexteItemHF("PROFCLI", 1, kPersonne);
    EcritTexteItemHF("PROFCLI", 2, "01001");
    EcritTexteItemHF("PROFCLI", 3, "O");
    // The expected estimate leaves these four offsets out; reading one of them would move the
    // total by 9999.
    for (int offset : {56, 60, 64, 68}) EcritReelProjection("PROFCLI", offset, 9999);
    EcritReelProjection("PROFCLI", 114, 1200);
    EcritReelProjection("PROFCLI", 118, 300);
    EcritReelProjection("PROFCLI", 122, -100);
    EcritReelProjection("PROFCLI", 126, 50);
    HAjoute("PROFCLI");
  }
  static constexpr const char* kPersonne = "AB0000011";
};

// A scheme with a row of its own uses that amount, and the profession's estimate fills in for one
// without. Here 20003 has no row for this person, so the total is 10000 + 5000 + 1450 + 700 =
// 17150.
TEST_F(PensionsProjection, OnlyTheMissingSchemesAreTakenFromTheEstimates) {
  AjouteLigneCommune("RETRAITE", kPersonne, "20001", "001", 4, 10000);
  AjouteLigneCommune("RETRAITE", kPersonne, "20002", "001", 4, 5000);
  AjouteLigneCommune("RETRAITE", kPersonne, "20004", "001", 4, 700);
  AjouteLigneCommune("RETRAITE", kPersonne, "20005", "001", 4, 88);    // no kind of pension
  AjouteLigneCommune("RETRAITE", "AB0000012", "20003", "001", 4, 77);  // the partner's
  // Supplementary: 1 200 + 300 - |-100| + |50|.
  EXPECT_FLOAT_EQ(EstimePensionsRetraite(kPersonne), 10000 + 5000 + 1450 + 700);
  AjouteLigneCommune("RETRAITE", kPersonne, "20003", "001", 4, 400);
  // The 400 replaces the estimate of 1450 instead of adding to it, and the total falls to 16100.
  EXPECT_FLOAT_EQ(EstimePensionsRetraite(kPersonne), 10000 + 5000 + 400 + 700);
}

TEST_F(PensionsProjection, NoPensionAndNoProfessionGiveZero) {
  // The rows added by SetUp belong to person 1, so person 2 has neither a pension nor a profession
  // to estimate from.
  EXPECT_FLOAT_EQ(EstimePensionsRetraite("AB0000012"), 0);
}

TEST(LibellesProjection, EveryTableRunsFromUndefinedToCustom) {
  const std::vector<std::pair<const char* const*, size_t>> tables = {
      {LibellesClasses.data(), LibellesClasses.size()},
      {LibellesUsages.data(), LibellesUsages.size()},
      {LibellesRisques.data(), LibellesRisques.size()},
      {LibellesLiquidites.data(), LibellesLiquidites.size()},
      {LibellesHorizons.data(), LibellesHorizons.size()},
  };
  // The tables differ in length, so each is passed as a pointer and a size, and the last label is
  // found from that size.
  for (const auto& [t, n] : tables) {
    EXPECT_STREQ(t[0], "Non défini");
    EXPECT_STREQ(t[n - 1], "Personnalisé");
  }
}

TEST(ResultatPatrimonial, LinesAndScenariosAreNumberedByYear) {
  auto r = std::make_unique<RresultatPatrimonial>();
  // LigneISF(2, 13) is entry 26, which fits two lines a year: 2 x 12 + 2. Succession(2, 1) is
  // entry 51, just after the 50 years of scenario 1.
  r->LigneISF(2, 13).Taxable = 7;
  r->Succession(2, 1).TotalDroits = 9;
  EXPECT_FLOAT_EQ(r->LignesISF[26].Taxable, 7);
  EXPECT_FLOAT_EQ(r->Successions[51].TotalDroits, 9);
  // Year 50 and heir 20 are the last places in use, so clearing has to reach the end of the
  // tables, names included.
  r->Series[kSerieIFIAnnuel][50] = 3;
  r->Succession(1, 50).Noms[20] = "X (DCD)";
  r->Raz();
  EXPECT_FLOAT_EQ(r->LignesISF[26].Taxable, 0);
  EXPECT_FLOAT_EQ(r->Series[kSerieIFIAnnuel][50], 0);
  EXPECT_TRUE(r->Succession(1, 50).Noms[20].empty());
}

}  // namespace
}  // namespace velmora
