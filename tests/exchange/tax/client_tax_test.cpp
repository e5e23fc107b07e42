#include "exchange/tax/client_tax.h"

#include <gtest/gtest.h>

#include <string>

#include "exchange/form2042/form2042_fixture.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/operations.h"

namespace velmora {
namespace {

using testing::kClientOvd;
using testing::kCommun;
using testing::kPersonne1;
using testing::kPersonne2;

constexpr double kCentimeClient = 0.005;

class ClientTax : public testing::Form2042Test {
 protected:
  // A married couple with two children of 10 and 12, no stored parts.
  static void Menage() {
    Personne(kPersonne1, "M", "1", "19700101", {{47, "0.41"}});
    Personne(kPersonne2, "M", "2", "19720101", {{47, "0.41"}});
    SituationCouple = 1;
    Enfant("001", "20130601", 25);
    Enfant("002", "20110601", 25);
  }
  static float TauxStocke(const std::string& cle) {
    LitEnregistrementExact("CLIENT", "CODCLI", cle);
    return ReelItemHF("CLIENT", 47);
  }
};

TEST_F(ClientTax, TheStoredFiguresFillACleanRecord) {
  Menage();
  Ajoute("CLIPART", {{1, kPersonne1}, {7, "1"}, {9, "3"}});
  RCalculImpot r;
  r.TotalAPayer = 999;
  r.ImpotNet = 999;
  LitDonneesImpotClient(kPersonne1, r);
  EXPECT_EQ(r.RevenuImposable, 0);  // no 51001 record
  EXPECT_EQ(r.TotalAPayer, 0);
  EXPECT_EQ(r.ImpotNet, 0);
  EXPECT_FLOAT_EQ(r.NombreParts, 3);
  EXPECT_FLOAT_EQ(r.TauxMarginal, 0.41f);

  Ligne("IMPOTS", kPersonne1, "51001", "001", "15005",
        {{20, "105480 14698 10 20 30 307 40 50 60 15005 2147"}});
  LitDonneesImpotClient(kPersonne1, r);
  const double attendus[] = {105480, 14698, 10, 20, 30, 307, 40, 50, 60};
  const double lus[] = {r.RevenuImposable, r.DroitsSimples, r.ImpotQuotient,
                        r.Decote,          r.Reductions,    r.ImpotProportionnel,
                        r.ReprisesImpot,   r.ImpotComplementaire, r.Imputations};
  for (int k = 0; k < 9; ++k) EXPECT_EQ(lus[k], attendus[k]) << k;
  EXPECT_EQ(r.ImpotNet, 0);
}

// The return is the household's: each person's code finds it, whether it
// is stored under the couple's key or under the first person's; a person's
// own return comes first.
TEST_F(ClientTax, EachPersonFindsTheHouseholdsReturn) {
  Menage();
  struct Cas {
    const char* titulaire;
    const char* lu;
    double revenu;
  };
  const Cas cas[] = {
      {kCommun, kPersonne1, 105480},
      {kCommun, kPersonne2, 105480},
      {kCommun, "01000012", 105480},
      {kPersonne1, kPersonne2, 105480},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.titulaire) + " read by " + c.lu);
    Ligne("IMPOTS", c.titulaire, "51001", "001", "15005", {{20, "105480 14698"}});
    RCalculImpot r;
    LitDonneesImpotClient(c.lu, r);
    EXPECT_EQ(r.RevenuImposable, c.revenu);
    EXPECT_EQ(r.DroitsSimples, 14698);
    ASSERT_TRUE(LitEnregistrementExact("IMPOTS", "CODCLEF", std::string(c.titulaire) + "51001001"));
    HSupprime("IMPOTS");
  }
  Ligne("IMPOTS", kCommun, "51001", "001", "15005", {{20, "105480"}});
  Ligne("IMPOTS", kPersonne2, "51001", "001", "9000", {{20, "48000"}});
  RCalculImpot r;
  LitDonneesImpotClient(kPersonne2, r);
  EXPECT_EQ(r.RevenuImposable, 48000);
}

TEST_F(ClientTax, WithoutStoredPartsTheHouseholdIsReadAgain) {
  Menage();
  // 60 000 over 3 parts: 6 600 - 3 x 1 242.34 = 2 872.98, within the cap
  // of the two half-parts; décote 1 444 - 0.4525 x 2 872.98 = 143.98.
  for (const char* annee : {"2024", "ABCD"}) {
    ReinitialiseSituationFoyer();
    CalculImpot = RCalculImpot{};
    CalculImpot.RevenuImposable = 60000;
    CalculImpot.NombreParts = 5;
    const double total = CalculeImpotRevenuClient(kClientOvd, annee, CalculImpot);
    EXPECT_NEAR(total, 2729.00, kCentimeClient) << annee;
    EXPECT_FLOAT_EQ(CalculImpot.NombreParts, 3) << annee;
    EXPECT_EQ(NbEnfantsF, 2);
  }
  // The engine on the same figures and household.
  const RCalculImpot attendu = CalculImpot;
  CalculImpot = RCalculImpot{};
  CalculImpot.RevenuImposable = 60000;
  CalculeImpotBrutIR(kClientOvd, "2024");
  CalculeImpotNetIR(kClientOvd, "2024");
  EXPECT_EQ(CalculImpot.TotalAPayer, attendu.TotalAPayer);
}

TEST_F(ClientTax, StoredPartsAreKeptUnlessTheDeclarationKindIsThree) {
  Menage();
  struct Cas {
    const char* type;
    double total;
  };
  // Kind 1 keeps the caller's 2 parts: 18 000 - 2 x 6 713.77, no décote.
  for (const Cas& c : {Cas{"1", 4572.46}, Cas{"3", 2729.00}}) {
    HLitPremier("CLIPART", "CODCLI");
    if (!HEnDehors()) HSupprime("CLIPART");
    Ajoute("CLIPART", {{1, kPersonne1}, {7, c.type}, {9, "2"}});
    RCalculImpot r;
    r.RevenuImposable = 60000;
    r.NombreParts = 2;
    CalculImpot.ImpotNet = -1;
    EXPECT_NEAR(CalculeImpotRevenuClient(kPersonne1, "2024", r), c.total, kCentimeClient) << c.type;
    EXPECT_EQ(CalculImpot.ImpotNet, -1);  // another record leaves CalculImpot alone
  }
}

TEST_F(ClientTax, TheMarginalRateChangesOnlyTheRateAndIsStoredForTheHousehold) {
  Menage();
  Personne("010000131", "C", "1", "19600101", {{47, "0.41"}});
  NbEnfantsF = 2;
  CalculImpot = RCalculImpot{};
  CalculImpot.RevenuImposable = 60000;
  CalculImpot.DroitsSimples = 1234;
  CalculImpot.Reductions = 100;
  CalculImpot.TotalAPayer = 777;
  CalculImpot.NombreParts = 1;
  CalculImpot.TauxMarginal = 0.45f;
  RCalculImpot avant = CalculImpot;

  const double taux = CalculeEtEnregistreTauxMarginal(kClientOvd, "2024", CalculImpot);
  EXPECT_FLOAT_EQ(static_cast<float>(taux), 0.11f);  // 20 000 a part
  avant.TauxMarginal = 0.11f;
  EXPECT_EQ(CalculImpot.DroitsSimples, avant.DroitsSimples);
  EXPECT_EQ(CalculImpot.Reductions, avant.Reductions);
  EXPECT_EQ(CalculImpot.TotalAPayer, avant.TotalAPayer);
  EXPECT_EQ(CalculImpot.NombreParts, avant.NombreParts);
  EXPECT_FLOAT_EQ(CalculImpot.TauxMarginal, 0.11f);
  EXPECT_FLOAT_EQ(TauxStocke(kPersonne1), 0.11f);
  EXPECT_FLOAT_EQ(TauxStocke(kPersonne2), 0.11f);
  EXPECT_FLOAT_EQ(TauxStocke("010000131"), 0.41f);

  ModeConsultation = true;  // consulting: the dossier is not written
  CalculImpot.RevenuImposable = 200000;
  CalculeEtEnregistreTauxMarginal(kClientOvd, "2024", CalculImpot);
  EXPECT_FLOAT_EQ(TauxStocke(kPersonne1), 0.11f);
}

}  // namespace
}  // namespace velmora
