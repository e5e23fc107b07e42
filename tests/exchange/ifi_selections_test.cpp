#include "exchange/ifi_selections.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "calc/dossier_fixture.h"

namespace velmora {
namespace {

constexpr const char* kClientSelection = "01000012";

class IfiSelections : public testing::DossierTest {
 protected:
  void SetUp() override {
    DossierTest::SetUp();
    ReinitialiseSelectionsIFI();
  }

  // An asset of the common head, with its amount and exemption flag.
  static void AjouteActif(const char* fichier, const std::string& personne,
                          const std::string& rubrique, const std::string& ordre, float montant,
                          const std::string& exonere, const std::string& nature = "") {
    HRaz(fichier);
    uint8_t* a = TamponHF(fichier);
    WriteRecordText(a + 0, 9, personne);
    WriteRecordText(a + 10, 5, rubrique);
    WriteRecordText(a + 16, 3, ordre);
    std::memcpy(a + 20, &montant, 4);
    WriteRecordText(a + 80, 1, exonere);
    if (!nature.empty()) WriteRecordText(a + 1469, 5, nature);
    HAjoute(fichier);
  }

  static std::string Exoneration(const char* fichier, const std::string& cle) {
    HLitRecherche(fichier, "CODCLEF", cle);
    return ReadRecordText(TamponHF(fichier) + 80, 1);
  }

  static const RSelectionIFI& Selection(CategorieIFI c) { return SelectionsIFI[c]; }
};

TEST_F(IfiSelections, AHouseholdWithoutAssetsGetsHeadersOnly) {
  MetAJourSelectionsIFI(std::string(kClientSelection) + "1");
  HLitRecherche("PRODUITS", "CLIPROD", std::string(kClientSelection) + "1IFIIMUSA");
  ASSERT_FALSE(HEnDehors());
  EXPECT_EQ(ReadRecordText(TamponHF("PRODUITS") + 28, 3), "001");
  EXPECT_EQ(ReadRecordText(TamponHF("PRODUITS") + 18, 9), std::string(kClientSelection) + "1");
  EXPECT_EQ(CodeSelectionIFI(Selection(kIFIImmoUsage), 1), "");
  int n = 0;
  for (HLitPremier("PRODUITS", "CLIPROD"); !HEnDehors(); HLitSuivant("PRODUITS", "CLIPROD")) ++n;
  EXPECT_EQ(n, kNbCategoriesIFI);
}

TEST_F(IfiSelections, EntriesKeepTheirPlacesAndEditedValuesSurvive) {
  AjouteActif("IMMOBUSA", "010000121", "10001", "001", 300000, "N");
  AjouteActif("IMMOBUSA", "010000122", "10002", "001", 80000, "O");
  MetAJourSelectionsIFI(kClientSelection);
  EXPECT_EQ(CodeSelectionIFI(Selection(kIFIImmoUsage), 1), "10001001");
  EXPECT_EQ(ValeurSelectionIFI(Selection(kIFIImmoUsage), 1), 300000);
  EXPECT_EQ(ValeurSelectionIFI(Selection(kIFIImmoUsage), 2), 0);  // exempt

  // The adviser edits the first value; the first asset is then deleted and a
  // new one added.
  AffecteValeurSelectionIFI(SelectionsIFI[kIFIImmoUsage], "10001001", 250000);
  EnregistreSelectionIFIImmoUsage(kClientSelection);
  MetAJourSelectionsIFI(kClientSelection);
  EXPECT_EQ(ValeurSelectionIFI(Selection(kIFIImmoUsage), 1), 250000);
  HLitRecherche("IMMOBUSA", "CODCLEF", "010000121");
  HSupprime("IMMOBUSA");
  MetAJourSelectionsIFI(kClientSelection);
  EXPECT_EQ(CodeSelectionIFI(Selection(kIFIImmoUsage), 1), "");
  EXPECT_EQ(ValeurSelectionIFI(Selection(kIFIImmoUsage), 1), 0);
  AjouteActif("IMMOBUSA", "010000121", "10003", "002", 50000, "N");
  MetAJourSelectionsIFI(kClientSelection);
  EXPECT_EQ(CodeSelectionIFI(Selection(kIFIImmoUsage), 1), "10003002");
  EXPECT_EQ(ValeurSelectionIFI(Selection(kIFIImmoUsage), 1), 50000);
  EXPECT_EQ(CodeSelectionIFI(Selection(kIFIImmoUsage), 2), "10002001");
}

TEST_F(IfiSelections, CreatingTheSecuritiesSelectionMarksTheAssetsExempt) {
  AjouteActif("VALMOBIL", "010000121", "40001", "001", 1000, "N");
  MetAJourSelectionsIFI(kClientSelection);
  EXPECT_EQ(Exoneration("VALMOBIL", "010000121"), "O");
  EXPECT_EQ(ValeurSelectionIFI(Selection(kIFIValMob), 1), 0);
  // Once it exists, a new asset takes its amount when not exempt, and the
  // asset files are left alone.
  AjouteActif("VALMOBIL", "010000121", "40001", "002", 700, "N");
  MetAJourSelectionsIFI(kClientSelection);
  EXPECT_EQ(ValeurSelectionIFI(Selection(kIFIValMob), 2), 700);
  EXPECT_EQ(Exoneration("VALMOBIL", "01000012140001002"), "N");
}

TEST_F(IfiSelections, APartnersHoldingCompanyShareGoesToItsOwnSelection) {
  AjouteActif("PARTICIP", "010000122", "60002", "001", 5000, "N", "01007");
  MetAJourSelectionsIFI(kClientSelection);
  // Created everywhere it is in reach, then kept only where it belongs.
  EXPECT_EQ(IndiceSelectionIFI(Selection(kIFIParticip2), "60002001"), 1);
  EXPECT_EQ(IndiceSelectionIFI(Selection(kIFIParticip), "60002001"), 1);
  EXPECT_EQ(IndiceSelectionIFI(Selection(kIFIParticip1), "60002001"), 0);
  MetAJourSelectionsIFI(kClientSelection);
  EXPECT_EQ(IndiceSelectionIFI(Selection(kIFIParticip2), "60002001"), 1);
  EXPECT_EQ(IndiceSelectionIFI(Selection(kIFIParticip), "60002001"), 0);
}

TEST_F(IfiSelections, EachCategoryFirstSelectionAndLaterAssets) {
  using Routine = void (*)(const std::string&);
  struct Cas {
    Routine synchronise, enregistre;
    CategorieIFI categorie;
    const char* type;
    const char* fichier;
    const char* rubrique;
    char personne;
    float creation;            // value of a first asset (1000, not exempt)
    const char* exonereApres;  // its exemption flag afterwards
    float suivant;             // value of a later asset (700, not exempt)
  };
  const Cas cas[] = {
      {SynchroniseSelectionIFIImmoUsage, EnregistreSelectionIFIImmoUsage, kIFIImmoUsage,
       "IFIIMUSA", "IMMOBUSA", "10001", '1', 1000, "N", 700},
      {SynchroniseSelectionIFIImmoRapport, EnregistreSelectionIFIImmoRapport, kIFIImmoRapport,
       "IFIIMRAP", "IMMORAPP", "20001", '1', 1000, "N", 700},
      {SynchroniseSelectionIFIFoncier, EnregistreSelectionIFIFoncier, kIFIFoncier, "IFIFONCI",
       "FONCIER", "30001", '2', 1000, "N", 700},
      // Securities, single premiums and other assets start out of the base.
      {SynchroniseSelectionIFIValMob, EnregistreSelectionIFIValMob, kIFIValMob, "IFIVALMO",
       "VALMOBIL", "40001", '1', 0, "O", 700},
      {SynchroniseSelectionIFIPrimeUnique, EnregistreSelectionIFIPrimeUnique, kIFIPrimeUnique,
       "IFIPRIME", "PRIMEUNI", "50001", '1', 0, "O", 700},
      {SynchroniseSelectionIFIAutres, EnregistreSelectionIFIAutres, kIFIAutres, "IFIAUTRE",
       "AUTREVAL", "70001", '2', 0, "O", 700},
      // Cash never enters the base.
      {SynchroniseSelectionIFILiquidites, EnregistreSelectionIFILiquidites, kIFILiquidites,
       "IFILIQUI", "LIQUIDIT", "80001", '1', 0, "N", 0},
      // Operational holdings count; the household's own, then each person's
      // wealth-management companies.
      {SynchroniseSelectionIFIParticip, EnregistreSelectionIFIParticip, kIFIParticip,
       "IFIPARTI", "PARTICIP", "60001", '1', 1000, "N", 700},
      {SynchroniseSelectionIFIParticip1, EnregistreSelectionIFIParticip1, kIFIParticip1,
       "IFIPART1", "PARTICIP", "60002", '1', 1000, "N", 700},
      {SynchroniseSelectionIFIParticip2, EnregistreSelectionIFIParticip2, kIFIParticip2,
       "IFIPART2", "PARTICIP", "60002", '2', 1000, "N", 700},
  };
  int n = 0;
  for (const Cas& c : cas) {
    const std::string client = "0100002" + std::to_string(n++);
    const std::string personne = client + c.personne;
    const std::string nature = std::string(c.fichier) == "PARTICIP" ? "01007" : "";
    const std::string premier = std::string(c.rubrique) + "001";
    const std::string second = std::string(c.rubrique) + "002";
    AjouteActif(c.fichier, personne, c.rubrique, "001", 1000, "N", nature);
    c.synchronise(client);
    const RSelectionIFI& s = Selection(c.categorie);
    EXPECT_EQ(CodeSelectionIFI(s, 1), premier) << c.type;
    EXPECT_EQ(ValeurSelectionIFI(s, 1), c.creation) << c.type;
    EXPECT_EQ(Exoneration(c.fichier, personne), c.exonereApres) << c.type;

    c.enregistre(client);
    HLitRecherche("PRODUITS", "CLIPROD", client + "1" + c.type);
    ASSERT_FALSE(HEnDehors()) << c.type;
    EXPECT_EQ(ReadRecordText(TamponHF("PRODUITS"), 8), c.type);

    // Once stored, the selection keeps the edited value of the first asset
    // and gives a new one the category's default.
    AffecteValeurSelectionIFI(SelectionsIFI[c.categorie], premier, 123);
    c.enregistre(client);
    AjouteActif(c.fichier, personne, c.rubrique, "002", 700, "N", nature);
    c.synchronise(client);
    EXPECT_EQ(ValeurSelectionIFI(s, IndiceSelectionIFI(s, premier)), 123) << c.type;
    const int i = IndiceSelectionIFI(s, second);
    EXPECT_NE(i, 0) << c.type;
    EXPECT_EQ(ValeurSelectionIFI(s, i), c.suivant) << c.type;
    // One stored record per category, however often it is saved.
    c.enregistre(client);
    int enregistrements = 0;
    for (HLitRecherche("PRODUITS", "CLIPROD", client + "1" + c.type);
         !HEnDehors() && ReadRecordText(TamponHF("PRODUITS") + 18, 9) == client + "1" &&
         ReadRecordText(TamponHF("PRODUITS"), 8) == c.type;
         HLitSuivant("PRODUITS", "CLIPROD"))
      ++enregistrements;
    EXPECT_EQ(enregistrements, 1) << c.type;
  }
}

TEST(IndiceSelectionIFI, CodesMatchExactly) {
  RSelectionIFI s{};
  EXPECT_EQ(AffecteValeurSelectionIFI(s, "10001001", 5), 1);
  EXPECT_EQ(AffecteValeurSelectionIFI(s, "  ", 5), 0);
  EXPECT_EQ(IndiceSelectionIFI(s, "10001001"), 1);
  EXPECT_EQ(IndiceSelectionIFI(s, "1000100"), 0);
  EXPECT_EQ(IndiceSelectionIFI(s, std::string("\0\0", 2)), 0);
  for (int i = 2; i <= 100; ++i) AffecteValeurSelectionIFI(s, "X" + std::to_string(i), 1);
  EXPECT_EQ(AffecteValeurSelectionIFI(s, "PLEIN", 1), 0);  // no free entry
}

}  // namespace
}  // namespace velmora
