/*
 * Checks how a furnished study and its three possible loans are read from stored records into the
 * globals SimNLMP and TabEmpruntsSim, with a second copy of each in CopieSimNLMP and
 * CopieEmpruntsSim. LitSimNBIC reads only while SimNBICChargee is false and raises it afterwards,
 * so a test that wants a second read has to lower the flag first. The last test carries a loaded
 * study on through the loan schedule and the yearly flows and compares the results with figures
 * worked by hand.
 */
#include "simulations/furnished/furnished_store.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "simulations/furnished/furnished_flows.h"
#include "simulations/furnished/furnished_loans.h"
#include "simulations/realestate/rental_fixture.h"

namespace velmora {
namespace {

constexpr const char* kDossierNBIC = "010000011";

// Builds a 28-character key: type (8), blanks (8), dossier (9) and sequence (3). The widths are
// not enforced, so the arguments must already have the right length.
std::string CleNBIC(const std::string& type, const std::string& sequence) {
  return type + std::string(8, ' ') + kDossierNBIC + sequence;
}

const std::string kCleEtude = CleNBIC("SIMNLM00", "001");

// A student flat let furnished: a study with fields spread over the whole
// record, down to its last byte.
constexpr const char* kEtude = R"(  @32 = text(60): LMNP résidence étudiante Lyon
  @95 = text(1): B
  @97 = int16: 15
  @99 = text(8): 20250401
  @108 = text(8): 20250401
  @117 = single: 150000
  @121 = single: 12000
  @125 = single: 10000
  @129 = single: 9600
  @325 = single: 9700
  @329 = single: 1800
  @729 = int16: 25
  @731 = int16: 7
  @733 = int16: 1
  @969 = byte: 42
  @3565 = single: 30000
  @3573 = text(1): 2
  @3658 = text(1): O
  @3700 = single: 750
  @3720 = text(1): N
  @3722 = byte: 1
)";

// Offsets 57 and 102 are the first release date and its rate: the whole loan, 100 %, is released
// on the day it is taken out.
constexpr const char* kEmprunt = R"(  @32 = text(1): 2
  @34 = single: 150000
  @38 = text(8): 20250401
  @47 = int16: 240
  @49 = single: 3.4
  @57 = text(8): 20250401
  @102 = int16: 100
  @264 = single: 0.3
)";

class EtudeNBICTest : public testing::EtudesLocativesTest {
 protected:
  // The study globals are emptied before and after each test; a flag left raised by an earlier one
  // would make LitSimNBIC skip its read.
  void SetUp() override {
    EtudesLocativesTest::SetUp();
    ReinitialiseSimNBIC();
  }
  void TearDown() override {
    ReinitialiseSimNBIC();
    EtudesLocativesTest::TearDown();
  }
  static std::string Emprunt(const std::string& type, const std::string& lignes = kEmprunt) {
    return Fiche(type, kDossierNBIC, "001", lignes);
  }
  // Looks at every byte, padding and reserved areas included, so it is stricter than comparing the
  // fields one by one.
  static bool EstNul(const void* p, size_t taille) {
    const auto* o = static_cast<const uint8_t*>(p);
    for (size_t i = 0; i < taille; ++i)
      if (o[i] != 0) return false;
    return true;
  }
};

TEST_F(EtudeNBICTest, TheStudyAndItsLoanLoadFieldByField) {
  Charge(Fiche("SIMNLM00", kDossierNBIC, "001", kEtude) + Emprunt("SIMNLM01"));
  LitSimNBIC(kCleEtude);
  ASSERT_TRUE(SimNBICChargee);
  EXPECT_EQ(SimNLMP.Type.Get(), "SIMNLM00");
  EXPECT_EQ(SimNLMP.Dossier.Get(), kDossierNBIC);
  EXPECT_EQ(SimNLMP.Sequence.Get(), "001");
  EXPECT_EQ(SimNLMP.Libelle.Get(), "LMNP résidence étudiante Lyon");
  EXPECT_EQ(SimNLMP.TypeEtude.Get(), "B");
  EXPECT_EQ(SimNLMP.Duree.Get(), 15);
  EXPECT_EQ(SimNLMP.DateAcquisition.Get(), "20250401");
  EXPECT_EQ(SimNLMP.DateAchevement.Get(), "20250401");
  EXPECT_FLOAT_EQ(SimNLMP.ValeurImmeuble.Get(), 150000);
  EXPECT_FLOAT_EQ(SimNLMP.FraisAcquisition.Get(), 12000);
  EXPECT_FLOAT_EQ(SimNLMP.ValeurMobilier.Get(), 10000);
  EXPECT_FLOAT_EQ(SimNLMP.Revenus[0].Get(), 9600);
  EXPECT_FLOAT_EQ(SimNLMP.Revenus[49].Get(), 9700);
  EXPECT_FLOAT_EQ(SimNLMP.Charges[0].Get(), 1800);
  EXPECT_EQ(SimNLMP.DureeAmortImmeuble.Get(), 25);
  EXPECT_EQ(SimNLMP.DureeAmortMobilier.Get(), 7);
  EXPECT_EQ(SimNLMP.DureeAmortFrais.Get(), 1);
  // A reserved byte that no named field covers must still be carried over from the record.
  EXPECT_EQ(SimNLMP.Reserve969[0], 42);
  EXPECT_FLOAT_EQ(SimNLMP.ValeurTerrain.Get(), 30000);
  EXPECT_EQ(SimNLMP.ModeFiscalite.Get(), "2");
  EXPECT_EQ(SimNLMP.AdherentCGA.Get(), "O");
  EXPECT_FLOAT_EQ(SimNLMP.DeficitsExploitation[9].Get(), 750);
  EXPECT_EQ(SimNLMP.PoursuiteExploitation.Get(), "N");
  EXPECT_EQ(SimNLMP.ContemporaniteIR, 1);
  // Right after a load the study and its copy are identical byte for byte; they part only when the
  // study is edited.
  EXPECT_EQ(std::memcmp(&SimNLMP, &CopieSimNLMP, sizeof SimNLMP), 0);

  const REmpruntSim& e = TabEmpruntsSim[0];
  EXPECT_EQ(e.Type.Get(), "SIMNLM01");
  EXPECT_EQ(e.TypeEmprunt.Get(), "2");
  EXPECT_FLOAT_EQ(e.Montant.Get(), 150000);
  EXPECT_EQ(e.DateEmprunt.Get(), "20250401");
  EXPECT_EQ(e.NombreEcheances.Get(), 240);
  EXPECT_FLOAT_EQ(e.Taux.Get(), 3.4f);
  EXPECT_EQ(e.DatesDeblocage[0].Get(), "20250401");
  EXPECT_EQ(e.TauxDeblocage[0].Get(), 100);
  EXPECT_FLOAT_EQ(e.TauxAssurance.Get(), 0.3f);
  EXPECT_EQ(std::memcmp(&e, &CopieEmpruntsSim[0], sizeof e), 0);
  // A loan that is not stored leaves its slot all zeros, and no error is raised for it.
  for (int i = 1; i < kEmpruntsNBIC; ++i) EXPECT_TRUE(EstNul(&TabEmpruntsSim[i], sizeof e)) << i;
}

// The slot follows from the loan's number, not from the order of finding: loan 2 goes to index 1
// even though index 0 stays empty. Loan 1 is stored only for sequence 002 and loan 3 only for
// another dossier, so a search that matched just part of the key would fill one of those slots.
TEST_F(EtudeNBICTest, LoansComeBackUnderTheirOwnNumberOnly) {
  // Loan 2 stored without loan 1; a loan of another sequence and one of
  // another dossier sit next to it and must not be taken.
  Charge(Fiche("SIMNLM00", kDossierNBIC, "001", kEtude) + Emprunt("SIMNLM02") +
         Fiche("SIMNLM01", kDossierNBIC, "002", kEmprunt) +
         Fiche("SIMNLM03", "010000012", "001", kEmprunt));
  LitSimNBIC(kCleEtude);
  EXPECT_TRUE(EstNul(&TabEmpruntsSim[0], sizeof(REmpruntSim)));
  EXPECT_EQ(TabEmpruntsSim[1].Type.Get(), "SIMNLM02");
  EXPECT_FLOAT_EQ(TabEmpruntsSim[1].Montant.Get(), 150000);
  EXPECT_TRUE(EstNul(&TabEmpruntsSim[2], sizeof(REmpruntSim)));
  EXPECT_EQ(std::memcmp(CopieEmpruntsSim, TabEmpruntsSim, sizeof TabEmpruntsSim), 0);
}

TEST_F(EtudeNBICTest, AKeyNotStoredLoadsZerosOverAPreviousStudy) {
  Charge(Fiche("SIMNLM00", kDossierNBIC, "001", kEtude) + Emprunt("SIMNLM01"));
  LitSimNBIC(kCleEtude);
  // Without this the next call would keep the first study, whatever key it is given.
  SimNBICChargee = false;
  LitSimNBIC(CleNBIC("SIMNLM00", "002"));
  EXPECT_TRUE(EstNul(&SimNLMP, sizeof SimNLMP));
  EXPECT_TRUE(EstNul(&CopieSimNLMP, sizeof CopieSimNLMP));
  EXPECT_TRUE(EstNul(TabEmpruntsSim, sizeof TabEmpruntsSim));
  // A key that is not found still counts as loaded, so a new study can be filled in from zeros
  // without the next call wiping it.
  EXPECT_TRUE(SimNBICChargee);
}

// The second call uses the same key and must leave the edits alone: 20 years and a loan of 1. Once
// the flag is lowered, the third call puts back the stored 15 years and 150 000, so lowering it
// discards unsaved changes.
TEST_F(EtudeNBICTest, ALoadedStudyKeepsItsEditsUntilTheFlagIsCleared) {
  Charge(Fiche("SIMNLM00", kDossierNBIC, "001", kEtude) + Emprunt("SIMNLM01"));
  LitSimNBIC(kCleEtude);
  SimNLMP.Duree.Set(20);
  TabEmpruntsSim[0].Montant.Set(1);
  LitSimNBIC(kCleEtude);
  EXPECT_EQ(SimNLMP.Duree.Get(), 20);
  EXPECT_FLOAT_EQ(TabEmpruntsSim[0].Montant.Get(), 1);
  SimNBICChargee = false;
  LitSimNBIC(kCleEtude);
  EXPECT_EQ(SimNLMP.Duree.Get(), 15);
  EXPECT_FLOAT_EQ(TabEmpruntsSim[0].Montant.Get(), 150000);
}

// Only the last digit of the type changes, from 0 to the loan's number; blanks, dossier and
// sequence are kept as they are, as the case with sequence 123 shows.
TEST_F(EtudeNBICTest, LoanKeysSwapTheTypeNumber) {
  struct Cas {
    std::string cle;
    int emprunt;
    std::string attendu;
  };
  for (const Cas& c : {Cas{kCleEtude, 1, CleNBIC("SIMNLM01", "001")},
                       Cas{kCleEtude, 3, CleNBIC("SIMNLM03", "001")},
                       Cas{CleNBIC("SIMNLM00", "123"), 2, CleNBIC("SIMNLM02", "123")}})
    EXPECT_EQ(CleEmpruntSimNBIC(c.cle, c.emprunt), c.attendu) << c.cle << " " << c.emprunt;
}

// The sample's study of MARTIN, as its README works it by hand.
TEST_F(EtudeNBICTest, TheSampleStudyLoadsAndGivesTheFiguresOfTheReadme) {
  ChargeEchantillon();
  LitSimNBIC(kCleEtude);
  EXPECT_EQ(SimNLMP.Libelle.Get(), "LMNP résidence étudiante Lyon");
  EXPECT_EQ(SimNLMP.Duree.Get(), 15);
  EXPECT_FLOAT_EQ(SimNLMP.Revenus[16].Get(), 9600);  // the cash flows' last year
  EXPECT_FLOAT_EQ(SimNLMP.Revenus[17].Get(), 0);
  // Index 15 is year 16, the last of a 15-year study extended by one.
  EXPECT_FLOAT_EQ(SimNLMP.RevenuNetImposable[15].Get(), 105480);
  EXPECT_EQ(TabEmpruntsSim[0].TypeEmprunt.Get(), "2");
  EXPECT_TRUE(EstNul(&TabEmpruntsSim[1], sizeof TabEmpruntsSim[1]));

  auto echeancier = std::make_unique<REcheancierMensuel>();
  auto compte = std::make_unique<RCompteAdossement>();
  ASSERT_TRUE(CalculeEcheancierEmpruntSim(TabEmpruntsSim[0], *echeancier, *compte));
  EXPECT_EQ(echeancier->Mois[0].Get(), "202505");
  // Interest and capital of the first month add up to the constant payment; 150 000 at 3.4 % over
  // 240 months gives 862.25.
  EXPECT_NEAR(echeancier->Interets[0].Get() + echeancier->Capital[0].Get(), 862.25, 0.005);
  CalculNBIC calcul(SimNLMP);
  // One entry per loan slot, with a null pointer where the loan has no schedule.
  const REcheancierMensuel* const ech[kEmpruntsNBIC] = {echeancier.get(), nullptr, nullptr};
  CalculeFluxAnnuelsNBIC(calcul, SimNLMP, TabEmpruntsSim, ech);
  struct Annee {
    int y;
    double interets, immeuble, mobilier, frais;
  };
  // Year 1 fits 275 days out of 365: 6 000 x 275 / 365 = 4 520.55 for the building and 1 428.57 x
  // 275 / 365 = 1 076.32 for the furniture. Year 8 takes the 90 days left over on the furniture,
  // 352.25, after which it is fully written off. Acquisition costs fall in year 1 alone.
  for (const Annee& a : {Annee{1, 3365.11, 4520.55, 1076.32, 12000}, Annee{2, 4895.45, 6000, 1428.57, 0},
                         Annee{8, 3663.70, 6000, 352.25, 0}, Annee{16, 1577.95, 6000, 0, 0}}) {
    // Investissement is indexed from 1 for the first year, unlike the study's own series, which
    // start at 0.
    const FluxInvestissementNBIC& f = calcul.Investissement[a.y];
    EXPECT_NEAR(f.Interets, a.interets, 0.05) << a.y;
    EXPECT_NEAR(f.AmortImmeuble, a.immeuble, 0.005) << a.y;
    EXPECT_NEAR(f.AmortMobilier, a.mobilier, 0.005) << a.y;
    EXPECT_NEAR(f.Frais, a.frais, 0.005) << a.y;
  }
}

}  // namespace
}  // namespace velmora
