#include "simulations/furnished/property_company_rows.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "common/scripted_host_support.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/database/work_areas.h"
#include "foundation/print_jobs/rows/property_company_rows.h"
#include "simulations/print_rows_support.h"
#include "simulations/furnished/property_company_fixture.h"

namespace velmora {
namespace {

using testing::kCleTravailSCI;
using testing::kDossierSCI;

const std::string kCleEtude = testing::CleSCI("SIMSCI00", kDossierSCI, "001");
const std::string kCleComplement = testing::CleSCI("SIMSCI01", kDossierSCI, "001");

// A ten-year study bought on 1 July 2025: land 100 000, building 400 000,
// a loan of 300 000 and one of the operating company, the household taxed
// at 30 % with some land income and an earlier deficit.
std::string EtudeFixture(const std::string& type, const std::string& extra = "") {
  std::string t = R"(  @32 = text(60): Immeuble, rue des Lilas
  @93 = text(1): 2
  @97 = int16: 10
  @99 = int16: 8
  @101 = text(8): 20250701
  @110 = text(8): 20251001
  @119 = single: 100000
  @123 = single: 400000
  @127 = single: 35000
  @131 = int16: 25
  @133 = single: 30000
  @137 = single: 3000
  @145 = single: 0.02
  @149 = single: 0.01
  @167 = single: 300000
  @171 = single: 0.035
  @175 = int16: 240
  @177 = single: 12000
  @317 = single: 2000
  @457 = single: 1000
  @1157 = single: 1500
  @1437 = single: 0.3
  @2417 = text(1): 1
  @2447 = single: 500000
  @2451 = single: 1
  @2455 = single: 50000
  @2459 = single: 0.03
  @2463 = int16: 84
  @2465 = single: 2000
  @2477 = text(1): 1
  @2479 = text(1): 3
  @2483 = text(1): 2
  @2491 = single: 0.05
  @2563 = byte: 1
  @2648 = text(1): 1
  @3357 = single: 0.02
  @3361 = byte: 1
  @3362 = single: 0.8
  @3366 = single: 0.5
  @3404 = text(28): SIMSCI01        020000011001
  @3441 = text(8): 20250701
)";
  for (int v = 0; v < 11; ++v) {
    t += "  @" + std::to_string(1297 + 4 * v) + " = single: 2\n";
    t += "  @" + std::to_string(1577 + 4 * v) + " = single: 60000\n";
  }
  return t + "  @95 = text(1): " + type + "\n" + extra;
}

class LignesSCITest : public testing::EtudeSCITest {
 protected:
  void SetUp() override {
    EtudeSCITest::SetUp();
    AlloueZonesGlobales();
    ChargeEchantillon("PARAMIR");
    ChargeEchantillon("BARIMPOT");
    SupprimeLignesInterfa(kCleTravailSCI);
  }
  void TearDown() override {
    LibereZonesGlobales();
    EtudeSCITest::TearDown();
  }
  void Stocke(const std::string& type, const std::string& extra = "",
              const std::string& complement = "") {
    for (const std::string& cle : {kCleEtude, kCleComplement})
      while (LitEnregistrementExact("PRODUITS", "CLEFPROD", cle)) HSupprime("PRODUITS");
    Charge(Fiche("SIMSCI00", kDossierSCI, "001", EtudeFixture(type, extra)));
    Charge(Fiche("SIMSCI01", kDossierSCI, "001", complement));
  }
  static void Imprime(const std::string& cle = kCleEtude) {
    EcritEnteteImpSimSCI(cle, 1, kCleTravailSCI, "OOOOOOOOOOOOOOO");
    EcritParametresSimSCI(cle, kCleTravailSCI);
    EcritFiscaliteSimSCI(cle, kCleTravailSCI);
    EcritSocieteExploitationSimSCI(cle, kCleTravailSCI);
  }
  static std::vector<std::string> Cellules(const std::string& texte) {
    std::vector<std::string> c;
    size_t debut = 0;
    for (size_t p; (p = texte.find(',', debut)) != std::string::npos; debut = p + 1)
      c.push_back(texte.substr(debut, p - debut));
    c.push_back(texte.substr(debut));
    return c;
  }
};

// Kind 3's companion: three loans of which the second is empty.
constexpr const char* kEmpruntsMultiples = R"(  @446 = byte: 2
  @447 = single: 200000
  @451 = single: 0.03
  @455 = int16: 240
  @467 = single: 100000
  @471 = single: 0.04
  @475 = int16: 120
  @521 = text(8): 20250701
  @539 = text(8): 20260101
)";

TEST_F(LignesSCITest, EachKindMatchesItsGoldenDump) {
  struct Cas {
    const char* type;
    const char* fichier;
    std::string extra, complement;
  };
  const Cas cas[] = {
      {"1", "sci_kind1.txt", "", ""},
      {"2", "sci_kind2.txt", "  @2667 = byte: 1\n  @2648 = text(1): 2\n", ""},
      {"3", "sci_kind3.txt", "", kEmpruntsMultiples},
      {"4", "sci_kind4.txt",
       "  @3356 = byte: 1\n  @3045 = byte: 1\n  @2564 = single: 0.4\n  @2568 = int32: 50\n"
       "  @2572 = single: 0.6\n  @2576 = int32: 20\n",
       ""},
      {"5", "sci_kind5.txt", "  @2417 = text(1): 2\n  @2654 = text(1): 2\n", ""},
      {"DURAND", "sci_durand.txt", "", ""},  // the demo study, kind 4
  };
  for (const Cas& c : cas) {
    testing::ScriptedHostForTest hote("");
    if (c.type[0] == 'D') {
      ChargeEchantillon("PRODUITS");
      ChargeEchantillon("CLIENT");
    } else {
      Stocke(c.type, c.extra, c.complement);
    }
    SupprimeLignesInterfa(kCleTravailSCI);
    Imprime(c.type[0] == 'D' ? "SIMSCI00        010000021001" : kCleEtude);
    std::string ecrit;
    for (const std::string& l : testing::LignesInterfa(kCleTravailSCI)) ecrit += l + "\n";
    testing::CompareAuGolden(
        std::string(VELMORA_SOURCE_DIR) + "/tests/simulations/furnished/golden/" + c.fichier, ecrit);
  }
}

TEST_F(LignesSCITest, TheResaleRowHasItsCellsByKindAndMethod) {
  struct Cas {
    const char* type;
    std::string extra;
    size_t cellules;
    const char* libelle;  // "SCILIBIMPOT", empty when not written
  };
  const Cas cas[] = {
      {"1", "", 13, ""},
      {"2", "  @2654 = text(1): 2\n", 11, ""},
      {"3", "", 13, ""},
      {"4", "", 16, "Impôt sur le revenu"},
      {"5", "", 16, "Impôt sur le revenu"},
  };
  for (const Cas& c : cas) {
    testing::ScriptedHostForTest hote("");
    Stocke(c.type, c.extra);
    SupprimeLignesInterfa(kCleTravailSCI);
    EcritParametresSimSCI(kCleEtude, kCleTravailSCI);
    const auto cession = Textes(kLigneCessionSCI);
    ASSERT_EQ(cession.size(), 1u) << c.type;
    EXPECT_EQ(Cellules(cession[0]).size(), c.cellules) << c.type;
    const auto libelle = Textes(kLigneLibelleImpotBoniSCI);
    EXPECT_EQ(libelle.empty() ? "" : libelle[0], c.libelle) << c.type;
    EXPECT_EQ(Textes(kLigneMethodePlusValueSCI).size(), std::string(c.type) <= "3" ? 1u : 0u) << c.type;
  }
}

TEST_F(LignesSCITest, OtherTenantsSharesKeepTheirOddSpacing) {
  Stocke("1");
  EcritParametresSimSCI(kCleEtude, kCleTravailSCI);
  EXPECT_EQ(Textes(kLigneAutresLocatairesSCI), std::vector<std::string>{"True"});
  EXPECT_EQ(Textes(kLignePartLoyersSCI), std::vector<std::string>{"80.00% "});
  EXPECT_EQ(Textes(kLignePartChargesSCI), std::vector<std::string>{"50.00 %"});
}

TEST_F(LignesSCITest, EarlierDeficitsAreWrittenAllTenOrNotAtAll) {
  struct Cas {
    const char* valeur;
    size_t lignes;
  };
  const Cas cas[] = {{"0.4", 0}, {"-0.49", 0}, {"0.6", 10}};
  for (const Cas& c : cas) {
    Stocke("1", std::string("  @1157 = single: ") + c.valeur + "\n");
    SupprimeLignesInterfa(kCleTravailSCI);
    EcritParametresSimSCI(kCleEtude, kCleTravailSCI);
    EXPECT_EQ(Textes(kLigneDeficitsSCI).size(), c.lignes) << c.valeur;
  }
}

TEST_F(LignesSCITest, LoanSentencesCountTheLoansWritten) {
  Stocke("1", "", kEmpruntsMultiples);
  EcritParametresSimSCI(kCleEtude, kCleTravailSCI);
  EXPECT_EQ(Textes("IWSIMSCIEMP1"),
            std::vector<std::string>{"Un emprunt amortissable d'un montant de 200 000 € est souscrit le "
                                     "01/07/2025, pour une durée de 240 mois, au taux annuel de 3.00 %."});
  ASSERT_EQ(Textes("IWSIMSCIEMP2").size(), 1u);
  EXPECT_NE(Textes("IWSIMSCIEMP2")[0].find("100 000 €"), std::string::npos);
  EXPECT_TRUE(Textes("IWSIMSCIEMP3").empty());
  EXPECT_EQ(Textes(kLigneEmpruntsSommesSCI).front(), "300 000");
}

TEST_F(LignesSCITest, ComponentsWithoutAPeriodAreSkippedInTheRank) {
  Stocke("4",
         "  @3045 = byte: 1\n  @2564 = single: 0.2\n  @2572 = single: 0.8\n  @2576 = int32: 40\n");
  EcritParametresSimSCI(kCleEtude, kCleTravailSCI);
  const auto lignes = LignesTravail(kCleTravailSCI, kLigneComposantSCI);
  ASSERT_EQ(lignes.size(), 1u);
  EXPECT_EQ(lignes[0].numero1, 2);
  EXPECT_EQ(lignes[0].texte,
            "Composant n°1 : 320 000 euros, soit annuellement 8 000 euros sur une durée de 40 ans.");
}

TEST_F(LignesSCITest, AMissingStudyWritesNoRow) {
  Stocke("1");
  const std::string autre = testing::CleSCI("SIMSCI00", kDossierSCI, "002");
  Imprime(autre);
  EXPECT_TRUE(testing::LignesInterfa(kCleTravailSCI).empty());
}

// Every yearly table holds the years of a study of at most 98 years (99
// from a start after 1 January): a stored duration beyond them, or of no
// year at all, is refused by study and field before any row is written; the
// longest that fits prints its years to the last.
TEST_F(LignesSCITest, AStoredDurationTheTablesCannotHoldIsRefused) {
  struct Cas {
    int offset;  // the study's duration (97), or its usufruct's (99)
    int duree;
    const char* kind;
    const char* champ;
    const char* valeur;  // as the message quotes it
  };
  const char* etude = "dur\xE9" "e de l'\xE9tude";
  const char* usufruit = "dur\xE9" "e du d\xE9membrement";
  const Cas refuses[] = {
      {97, 32767, "1", etude, "(32 767) est hors des limites admises (de 1 \xE0 98)"},
      {97, 99, "4", etude, "(99) est hors des limites admises (de 1 \xE0 98)"},
      {97, 150, "3", etude, "(150) est hors des limites admises (de 1 \xE0 98)"},
      {97, 0, "1", etude, "(0) est hors des limites admises (de 1 \xE0 98)"},
      {97, -7, "5", etude, "(-7) est hors des limites admises (de 1 \xE0 98)"},
      {99, 32767, "3", usufruit, "(32 767) est hors des limites admises (de 0 \xE0 98)"},
      {99, -1, "2", usufruit, "(-1) est hors des limites admises (de 0 \xE0 98)"},
  };
  for (const Cas& c : refuses) {
    SCOPED_TRACE(std::to_string(c.offset) + ": " + std::to_string(c.duree));
    Stocke(c.kind, "  @" + std::to_string(c.offset) + " = int16: " + std::to_string(c.duree) + "\n");
    SupprimeLignesInterfa(kCleTravailSCI);
    testing::ScriptedHostForTest hote("");
    Imprime();
    // The heading alone: no parameter, no year of any table.
    for (const char* code : {kLigneParametresSCI, kLigneFluxSCI, kLigneImpotFoyerSCI,
                             kLigneResultatFoncierSCI, kLigneTresorerieAssocieSCI,
                             kLigneTresorerieSocieteSCI, kLigneResultatExploitationSCI})
      EXPECT_TRUE(Textes(code).empty()) << code;
    const std::vector<std::string> erreurs = Erreurs(hote);
    ASSERT_FALSE(erreurs.empty());
    EXPECT_EQ(erreurs.front(), std::string("ERREUR,L'\xE9tude de SCI SIMSCI00 020000011001 n'est pas "
                                           "imprim\xE9" "e : la valeur enregistr\xE9" "e pour \xAB ") +
                                   c.champ + " \xBB " + c.valeur + ".");
  }
  {
    Stocke("4", "  @97 = int16: 98\n");
    SupprimeLignesInterfa(kCleTravailSCI);
    testing::ScriptedHostForTest hote("");
    Imprime();
    EXPECT_TRUE(Erreurs(hote).empty());
    // From 1 July 2025: 98 years and the part year at the end, 2025 to 2123.
    const std::vector<std::string> impots = Textes(kLigneImpotFoyerSCI);
    EXPECT_EQ(impots.size(), 98u);
    EXPECT_EQ(Textes(kLigneTresorerieAssocieSCI).size(), 98u);
    EXPECT_EQ(Textes(kLigneResultatFoncierSCI).size(), 98u);
  }
}

TEST_F(LignesSCITest, EveryKindGetsTheOperatingCompanysRows) {
  Stocke("1");
  EcritSocieteExploitationSimSCI(kCleEtude, kCleTravailSCI);
  EXPECT_EQ(Textes(kLigneAcquisitionSocieteSCI).size(), 5u);
  // A row per year to 2034, at whose close the building is sold, though the
  // study starts on 1 July.
  EXPECT_EQ(Textes(kLigneResultatExploitationSCI).size(), 10u);
  EXPECT_EQ(Textes(kLigneTresorerieExploitationSCI).size(), 10u);
  // The company's loan: its row, then one per calendar year of its 84 months.
  EXPECT_EQ(Textes(kLigneEmpruntSocieteSCI).size(), 1u + 8u);
}

TEST(GroupeSCI, NegativeAmountsKeepTheirSignInFront) {
  EXPECT_EQ(lignes_sci::GroupeSCI(-1234), "-1 234");
  EXPECT_EQ(lignes_sci::GroupeSCI(-123456), "-123 456");
  EXPECT_EQ(lignes_sci::GroupeSCI(1234567.4), "1 234 567");
  EXPECT_EQ(lignes_sci::GroupeSCI(0), "0");
}

}  // namespace
}  // namespace velmora
