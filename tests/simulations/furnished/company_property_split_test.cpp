#include "simulations/furnished/company_property_split.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/scripted_host_support.h"
#include "foundation/database/print_rows.h"
#include "simulations/furnished/property_company_fixture.h"
#include "simulations/furnished/register.h"
#include "wizard/collect/producer_table.h"

namespace velmora {
namespace {

using testing::CleSCI;
using testing::kCleTravailSCI;
using testing::kDossierSCI;

const std::string kCleSortie = CleSCI("SIMMIS00", kDossierSCI, "001");

// Acquired 900 000, booked 300 000, sold 800 000; the usufruct kept 8 years
// against a rent of 40 000: the factor 1.05^8 = 1.477455, the bare ownership
// 800 000 / 1.477455 = 541 471.49, 67.68 % of the sale; the book value it carries 203 052; the
// usufruct 258 529; the gain 338 420 taxed 25 % = 84 605, leaving 456 867.
// Sold whole: (800 000 - 300 000) x 25 % = 125 000, leaving 675 000.
std::string Etude(const std::string& cession) {
  return "  @34 = text(122): \"Siège, Lyon 3e\"\n  @157 = single: 900000\n"
         "  @161 = single: 300000\n  @165 = single: " + cession +
         "\n  @169 = single: 8\n  @173 = single: 40000\n";
}

class SortieImmeubleTest : public testing::EtudeSCITest {
 protected:
  void SetUp() override {
    EtudeSCITest::SetUp();
    ReinitialiseSimMIS();
  }
  void TearDown() override {
    ReinitialiseSimMIS();
    ReinitialiseProducteurs();
    EtudeSCITest::TearDown();
  }
  static void Imprime(const std::string& cle) {
    SupprimeLignesInterfa(kCleTravailSCI);
    EcritEnteteImpSimMIS(cle, kCleTravailSCI);
    EcritEtudeSimMIS(cle, kCleTravailSCI);
  }
};

TEST_F(SortieImmeubleTest, TheRowsOfTheStudy) {
  Charge(Fiche("SIMMIS00", kDossierSCI, "001", Etude("800000")));
  Imprime(kCleSortie);
  EXPECT_EQ(Textes("IWTYPIMP"), std::vector<std::string>{"IMPSIMMIS,1,O,O,O"});
  // Worked in double: in single precision the bare ownership is 541 471.5.
  EXPECT_EQ(Textes("IW_IMPIMMISV"),
            (std::vector<std::string>{
                "Siège  Lyon 3e,900 000 €,300 000 €,800 000 €,8,40 000 €",
                "541 471 €,67.68 %,203 052 €,258 529 €,32.32 %,338 420 €,84 605 €,456 867 €,8 ans",
                "125 000 €,675 000 €"}));
  const std::vector<LigneTravail> libelles = LignesTravail(kCleTravailSCI, "IW_IMPIMMISL");
  ASSERT_EQ(libelles.size(), 18u);
  const struct {
    size_t rang;
    int numero1, numero2;
    const char* texte;
  } attendus[] = {{0, 1, 0, "Libellé"},
                  {5, 1, 5, "Montant du loyer annuel"},
                  {6, 2, 0, "Calcul de valeur économique de la nue-propriété"},
                  {7, 2, 1, "Pourcentage représenté par la nue-propriété"},
                  {10, 2, 4, "Pourcentage de l'US sur la valeur nette comptable"},
                  {14, 2, 8, "Pas de loyer à payer pendant"},
                  {15, 3, 9, "Impôt sur la PV"},
                  {17, 3, 11, "Mais il faudra payer un loyer"}};
  for (const auto& a : attendus) {
    EXPECT_EQ(libelles[a.rang].numero1, a.numero1) << a.texte;
    EXPECT_EQ(libelles[a.rang].numero2, a.numero2) << a.texte;
    EXPECT_EQ(libelles[a.rang].texte, a.texte);
  }
  // The euro sign is the single Windows-1252 byte.
  EXPECT_EQ(Textes("IW_IMPIMMISV")[2].substr(7, 3), std::string(" \x80,"));
}

TEST_F(SortieImmeubleTest, TheDemoStudyOfTheSampleInstallation) {
  ChargeEchantillon();
  Imprime(CleSCI("SIMMIS00", "010000021", "001"));
  EXPECT_EQ(Textes("IW_IMPIMMISV"),
            (std::vector<std::string>{
                "Sortie de l'immeuble de la SARL Durand Conseil,900 000 €,300 000 €,800 000 €,8,"
                "40 000 €",
                "541 471 €,67.68 %,203 052 €,258 529 €,32.32 %,338 420 €,84 605 €,456 867 €,8 ans",
                "125 000 €,675 000 €"}));
}

TEST_F(SortieImmeubleTest, TheGainsAreTaxedAtTheWorkYearsNormalRate) {
  // 2018: 28 % up to 500 000 of profit.
  Charge(Fiche("SIMMIS00", kDossierSCI, "001", Etude("800000")));
  DateSimulation = "20180601";
  Imprime(kCleSortie);
  const std::vector<std::string> valeurs = Textes("IW_IMPIMMISV");
  ASSERT_EQ(valeurs.size(), 3u);
  EXPECT_NE(valeurs[1].find(",94 758 €,446 714 €,"), std::string::npos) << valeurs[1];
  EXPECT_EQ(valeurs[2], "140 000 €,660 000 €");
}

TEST_F(SortieImmeubleTest, AStudyThatCannotBePrintedGivesOneErrorAndNoRow) {
  struct Cas {
    const char* nom;
    std::string cle;
  };
  Charge(Fiche("SIMMIS00", kDossierSCI, "001", Etude("800000")));
  Charge(Fiche("SIMMIS00", kDossierSCI, "002", Etude("0")));
  const Cas cas[] = {
      {"missing", CleSCI("SIMMIS00", kDossierSCI, "009")},
      {"no sale value", CleSCI("SIMMIS00", kDossierSCI, "002")},
  };
  for (const Cas& c : cas) {
    // A study printed just before: none of its figures may reappear.
    Imprime(kCleSortie);
    ASSERT_EQ(Textes("IW_IMPIMMISV").size(), 3u);
    testing::ScriptedHostForTest hote("");
    Imprime(c.cle);
    EXPECT_EQ(Erreurs(hote).size(), 1u) << c.nom;
    EXPECT_TRUE(Textes("IWTYPIMP").empty()) << c.nom;
    EXPECT_TRUE(Textes("IW_IMPIMMISV").empty()) << c.nom;
    EXPECT_TRUE(Textes("IW_IMPIMMISL").empty()) << c.nom;
  }
}

TEST_F(SortieImmeubleTest, TheWizardsEntriesReachTheStudy) {
  Charge(Fiche("SIMMIS00", kDossierSCI, "001", Etude("1000000")));
  RegisterFurnishedProducers();
  SupprimeLignesInterfa(kCleTravailSCI);
  for (const char* nom : {"EcritEnteteImpSimMIS", "EcritEtudeSimMIS"}) {
    const Producteur* p = TrouveProducteur(nom);
    ASSERT_NE(p, nullptr) << nom;
    AppelProducteur appel;
    appel.cle = kCleSortie;
    appel.cleImpression = kCleTravailSCI;
    (*p)(appel);
  }
  // Sold whole for 1 000 000: (1 000 000 - 300 000) x 25 % of tax.
  const std::vector<std::string> valeurs = Textes("IW_IMPIMMISV");
  ASSERT_EQ(valeurs.size(), 3u);
  EXPECT_EQ(valeurs[2], "175 000 €,825 000 €");
}

}  // namespace
}  // namespace velmora
