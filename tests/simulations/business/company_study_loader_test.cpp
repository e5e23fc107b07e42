#include "simulations/business/company_study_loader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "calc/dossier_fixture.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/operations.h"
#include "foundation/database/records.h"

namespace velmora {
namespace {

using testing::AjouteClient;
using testing::Personne;

constexpr char kClient[] = "060000011";
constexpr char kCleVente[] = "SIMBICV1        060000011001";
constexpr char kCleApport[] = "SIM_BIC         060000011002";

// A stored study: the PRODUITS head from the key, then values at their byte
// positions in the study's record.
class EtudeStockee {
 public:
  explicit EtudeStockee(const std::string& cle) {
    HRaz("PRODUITS");
    RProduits.Type.Set(cle.substr(0, 8));
    RProduits.SousCode.Set(cle.substr(8, 8));
    RProduits.Dossier.Set(cle.substr(16, 9));
    RProduits.Sequence.Set(cle.substr(25, 3));
  }
  EtudeStockee& Texte(int position, const std::string& t) {
    WriteRecordText(TamponHF("PRODUITS") + position, static_cast<int>(t.size()), t);
    return *this;
  }
  template <class T>
  EtudeStockee& Nombre(int position, T v) {
    std::memcpy(TamponHF("PRODUITS") + position, &v, sizeof v);
    return *this;
  }
  void Ajoute() { HAjoute("PRODUITS"); }
};

void AjouteClientNe(const std::string& naissance, int16_t ageRetraite) {
  Personne p;
  p.code = kClient;
  p.naissance = naissance;
  p.ageRetraite = ageRetraite;
  AjouteClient(p);
}

// A study head: start date, client code and the step of the entry screens.
EtudeStockee Entete(const std::string& cle, const std::string& debut, int16_t etape) {
  EtudeStockee e(cle);
  e.Texte(127, debut).Texte(145, std::string(kClient) + "SOCIETE1").Nombre<int16_t>(163, etape);
  return e;
}

class EtudeSocieteTest : public testing::DossierTest {
 protected:
  void SetUp() override {
    DossierTest::SetUp();
    for (const char* f : {"CLIENT", "PRODUITS"}) HCreationSiInexistant(f);
  }

  // Stands in for the household's tax: the year in the taxable income.
  CalculImpotAnneeSel Impot() {
    return [this](const std::string& client, int annee) {
      clients_.push_back(client);
      RCalculImpot r;
      r.RevenuImposable = annee;
      return r;
    };
  }
  static std::vector<int> Annees(const std::vector<RCalculImpot>& table) {
    std::vector<int> a;
    for (const RCalculImpot& r : table) a.push_back(static_cast<int>(r.RevenuImposable));
    return a;
  }
  std::vector<std::string> clients_;
};

TEST(NombreAnneesEtudeSel, CountsTheStartYearAndCapsAtForty) {
  struct Cas {
    int naissance, age, debut, annees;
    bool limitee;
  };
  const Cas cas[] = {
      {1970, 62, 2025, 8, false},   // 2025 to 2032
      {1962, 62, 2025, 0, false},   // retired the year before
      {1950, 62, 2025, 0, false},   // long retired: never negative
      {1963, 62, 2025, 1, false},   // retires in the start year
      {1984, 62, 2007, 40, false},  // exactly the tables' length
      {1985, 62, 2007, 40, true},
      {2000, 67, 2025, 40, true},
  };
  for (const Cas& c : cas) {
    const AnneesEtudeSel r = NombreAnneesEtudeSel(c.naissance, c.age, c.debut);
    EXPECT_EQ(r.Annees, c.annees) << c.naissance << " " << c.age << " " << c.debut;
    EXPECT_EQ(r.Limitee, c.limitee) << c.naissance << " " << c.age << " " << c.debut;
  }
}

TEST_F(EtudeSocieteTest, SaleStudyReadsTheStudyItsDetailAndTheTaxOfEachYear) {
  AjouteClientNe("19700312", 62);
  Entete(kCleVente, "20250101", 2)
      .Nombre<float>(209, 150000.f)
      .Nombre<int16_t>(239, 2)
      .Nombre<float>(245, 10000.f)
      .Nombre<double>(281, 2.5)
      .Texte(333 + 31 * 2, "Assurance vie")
      .Nombre<float>(918 + 4 * 2, 30000.f)
      .Nombre<float>(1058, 3810.f)
      .Ajoute();
  EtudeStockee("SIMBICV2        060000011001")
      .Texte(33, "2025")
      .Nombre<float>(33 + 5, 210000.f)
      .Nombre<float>(33 + 38 * 40 + 33, 4000.f)
      .Nombre<float>(1591 + 4, 60000.f)
      .Nombre<float>(1591 + 33 * 40 + 28, 12000.f)
      .Nombre<float>(2943, 1500.f)
      .Nombre<float>(2985, 20000.f)
      .Ajoute();

  const EtudeVenteSel e = ChargeEtudeBicV(kCleVente, Impot());

  EXPECT_EQ(e.Annees, 8);
  EXPECT_TRUE(e.Messages.empty());
  EXPECT_FLOAT_EQ(e.Etude.PrixCession.Get(), 150000.f);
  EXPECT_EQ(e.Etude.AdhesionCGA.Get(), 2);
  EXPECT_FLOAT_EQ(e.Etude.CapitalSocial.Get(), 10000.f);
  EXPECT_DOUBLE_EQ(e.Etude.TauxReserves.Get(), 2.5);
  EXPECT_EQ(e.Etude.LibellesPlacement[1].Get(), "Assurance vie");
  EXPECT_FLOAT_EQ(e.Etude.MontantsPlacement[1].Get(), 30000.f);
  EXPECT_FLOAT_EQ(e.Etude.DroitsEnregistrement.Get(), 3810.f);
  EXPECT_EQ(e.Detail.Entreprise[0].Annee.Get(), "2025");
  EXPECT_FLOAT_EQ(e.Detail.Entreprise[0].ChiffreAffaires.Get(), 210000.f);
  EXPECT_FLOAT_EQ(e.Detail.Entreprise[40].CotisationMadelin.Get(), 4000.f);
  EXPECT_FLOAT_EQ(e.Detail.AnneeSociete(0)->Remuneration.Get(), 60000.f);
  EXPECT_FLOAT_EQ(e.Detail.AnneeSociete(40)->Dividende.Get(), 12000.f);
  EXPECT_EQ(e.Detail.AnneeSociete(41), nullptr);
  EXPECT_EQ(e.Detail.AnneeSociete(-1), nullptr);
  EXPECT_FLOAT_EQ(e.Detail.Charges.TaxeVehicules.Get(), 1500.f);
  EXPECT_FLOAT_EQ(e.Detail.BesoinFondsRoulement.Get(), 20000.f);
  EXPECT_EQ(Annees(e.ImpotsAnnuels),
            (std::vector<int>{2025, 2026, 2027, 2028, 2029, 2030, 2031, 2032, 2033}));
  ASSERT_FALSE(clients_.empty());
  EXPECT_EQ(clients_.front(), "060000011");
}

TEST_F(EtudeSocieteTest, ContributionStudyComputesOneTaxYearMoreThanTheSale) {
  AjouteClientNe("19700312", 62);
  Entete(kCleApport, "20250101", 3)
      .Nombre<int16_t>(208, 2)
      .Nombre<float>(215, 80000.f)
      .Nombre<float>(288 + 4 * 40, 7000.f)
      .Nombre<double>(516, 1.5)
      .Nombre<float>(525 + 38 * 40 + 5, 190000.f)
      .Nombre<float>(2083 + 33 * 40 + 28, 9000.f)
      .Nombre<int16_t>(3443, 5)
      .Nombre<float>(3465, 800.f)
      .Texte(3491, "1")
      .Nombre<float>(3519, 42.f)
      .Ajoute();

  const EtudeApportSel e = ChargeEtudeBic(kCleApport, Impot());

  EXPECT_EQ(e.Annees, 8);
  EXPECT_EQ(e.Etude.AdhesionCGA.Get(), 2);
  EXPECT_FLOAT_EQ(e.Etude.ValeurEconomique.Get(), 80000.f);
  EXPECT_FLOAT_EQ(e.Etude.Elements[40].Get(), 7000.f);
  EXPECT_DOUBLE_EQ(e.Etude.TauxReserves.Get(), 1.5);
  EXPECT_FLOAT_EQ(e.Etude.Entreprise[40].ChiffreAffaires.Get(), 190000.f);
  EXPECT_FLOAT_EQ(e.Etude.AnneeSociete(40)->Dividende.Get(), 9000.f);
  EXPECT_EQ(e.Etude.DureeAmortissement.Get(), 5);
  EXPECT_FLOAT_EQ(e.Etude.Charges.AutresFrais.Get(), 800.f);
  EXPECT_EQ(e.Etude.Report151Octies.Get(), "1");
  EXPECT_FLOAT_EQ(e.Etude.Total3519.Get(), 42.f);
  EXPECT_EQ(Annees(e.ImpotsAnnuels).size(), 10u);
  EXPECT_EQ(Annees(e.ImpotsAnnuels).back(), 2034);
}

TEST_F(EtudeSocieteTest, EarlyStepLoadsNoTaxAndLeavesNothingOfAPreviousLoad) {
  AjouteClientNe("19700312", 62);
  Entete(kCleVente, "20250101", 2).Ajoute();
  Entete("SIMBICV1        060000011003", "20250101", 1).Ajoute();

  ASSERT_EQ(ChargeEtudeBicV(kCleVente, Impot()).ImpotsAnnuels.size(), 9u);
  clients_.clear();
  const EtudeVenteSel e = ChargeEtudeBicV("SIMBICV1        060000011003", Impot());

  EXPECT_EQ(e.Annees, 8);
  EXPECT_TRUE(e.ImpotsAnnuels.empty());
  EXPECT_TRUE(clients_.empty());
}

TEST_F(EtudeSocieteTest, LoadFailuresAndLimits) {
  struct Cas {
    const char* nom;
    std::string naissance;  // empty: no client stored
    std::string cle;
    int annees;
    size_t impots;
    std::vector<std::string> messages;
  };
  const Cas cas[] = {
      {"missing client", "", kCleVente, 0, 0, {"Le client 060000011 est introuvable."}},
      {"missing study", "19700312", "SIMBICV1        060000011009", 0, 0,
       {"Le client  est introuvable."}},
      {"past retirement", "19500101", kCleVente, 0, 1,
       {"Le client a dépassé l'âge de la retraite. Hors cette simulation est adaptée aux "
        "actifs."}},
      {"horizon cut", "20000101", kCleVente, 40, 41, {"Étude limitée à 40 ans"}},
      {"key cut to 28", "19700312", std::string(kCleVente) + "XYZ", 8, 9, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    while (LitEnregistrementExact("CLIENT", "CODCLI", kClient)) HSupprime("CLIENT");
    while (LitEnregistrementExact("PRODUITS", "CLEFPROD", kCleVente)) HSupprime("PRODUITS");
    if (!c.naissance.empty()) AjouteClientNe(c.naissance, c.naissance == "20000101" ? 67 : 62);
    Entete(kCleVente, "20250101", 2).Ajoute();
    const EtudeVenteSel e = ChargeEtudeBicV(c.cle, Impot());
    EXPECT_EQ(e.Annees, c.annees);
    EXPECT_EQ(e.ImpotsAnnuels.size(), c.impots);
    EXPECT_EQ(e.Messages, c.messages);
  }
}

RSimSelDetail DetailAvecFrais(float frais) {
  RSimSelDetail d{};
  d.TauxFraisRente.Set(frais);
  return d;
}

TEST(DetailEtudeVente, EachJobKeepsItsOwnStudy) {
  ReinitialiseDetailsEtudeVente();
  ConserveDetailEtudeVente("20240307140509", DetailAvecFrais(2.5f));
  ConserveDetailEtudeVente("20240307150000", DetailAvecFrais(4.5f));
  ASSERT_NE(DetailEtudeVenteDuTravail("20240307140509"), nullptr);
  EXPECT_EQ(DetailEtudeVenteDuTravail("20240307140509")->TauxFraisRente.Get(), 2.5f);
  EXPECT_EQ(DetailEtudeVenteDuTravail("20240307150000")->TauxFraisRente.Get(), 4.5f);
  // A job written again keeps its new study.
  ConserveDetailEtudeVente("20240307140509", DetailAvecFrais(3.f));
  EXPECT_EQ(DetailEtudeVenteDuTravail("20240307140509")->TauxFraisRente.Get(), 3.f);
  OublieDetailEtudeVente("20240307140509");
  EXPECT_EQ(DetailEtudeVenteDuTravail("20240307140509"), nullptr);
  EXPECT_EQ(DetailEtudeVenteDuTravail("2024030714"), nullptr);
  ReinitialiseDetailsEtudeVente();
  EXPECT_EQ(DetailEtudeVenteDuTravail("20240307150000"), nullptr);
}

}  // namespace
}  // namespace velmora
