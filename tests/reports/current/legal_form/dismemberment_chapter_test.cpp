// The dismemberment chapter: the terms, parameters and values from the
// producer's one row, the legal scale drawn from the calculation library's
// one copy, and the two formula pictures of the installation (drawn here;
// VELMORA_REGENERATE_GOLDEN=1 writes them into sample/IMAGES).
#include "reports/current/legal_form/dismemberment_chapter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "calc/donations/donations.h"
#include "common/installation_pictures.h"
#include "common/test_files.h"
#include "platform/canvas/picture.h"
#include "platform/settings.h"
#include "reports/current/legal_form/dismemberment_trace.h"
#include "reports/current/legal_form/legal_form_fixture.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

const fs::path kDemImages = fs::path(VELMORA_SOURCE_DIR) / "sample" / "IMAGES";

// Luc, usufructuary for life at 56 of a flat of 300 000: half each way.
constexpr const char* kDemViager =
    "Appartement rue des Lilas,Luc GARNIER,usufruitier,30,56,300000, 3.00 %,9 000 €, 1.50 %, "
    "2.00 %,142 310 €,157 690 €,150 000 €,150 000 €,50.00,50.00,47.44,52.56,";
// The client bare owner, the age of the usufructuary given.
constexpr const char* kDemNuPropriete =
    "Parts SCI,Commun,nu-propriétaire,25,70,100000, 4.00 %,4 000 €, %, %,0,0,60 000 €,40 000 €,"
    "60.00,40.00,0,0,";
// A temporary usufruct of 15 years.
constexpr const char* kDemTemporaire =
    "Immeuble de rapport,T,,15,,200000, 5.00 %,10 000 €, 1.00 %, 1.00 %,90 000 €,110 000 €,"
    "154 000 €,46 000 €,77.00,23.00,45.00,55.00,";

std::string DemLigne(const char* texte) { return testing::LigneJob(0, texte, "IW_SIMDEM"); }

// ---- The formulas' pictures --------------------------------------------------------

// The economic value of a usufruct of n years, as the study computes it:
// today's value less the bare ownership, that value revalued over the
// duration and discounted at the expected yield.
PicturePtr DessineFormuleUsufruit() {
  PictureDrawing d(1000, 80);
  d.SetColour(0x000000);
  const char* police = "Arial";
  const double taille = 26;
  double x = 4;
  const auto texte = [&](const std::string& t, double y, double t2) {
    d.Text(x, y, t, police, t2);
    x += d.TextWidth(t, police, t2);
  };
  texte("US = PP - ", 24, taille);
  x += 8;
  const double debut = x;
  texte("PP × (1 + r)", 6, taille);
  texte("n", 0, 15);
  const double fin = x;
  d.SetLineWidth(1.5);
  d.Line(debut, 40, fin, 40);
  x = debut + (fin - debut - d.TextWidth("(1 + t)", police, taille) - 10) / 2;
  texte("(1 + t)", 44, taille);
  texte("n", 40, 15);
  x = fin + 18;
  texte(";   PP : valeur actuelle,  r : revalorisation,  t : rendement espéré,  n : durée", 24,
        20);
  return d.Finish();
}

// What is left to the bare owner.
PicturePtr DessineFormuleNuePropriete() {
  PictureDrawing d(220, 90);
  d.SetColour(0x000000);
  d.Text(8, 28, "NP = PP - US", "Arial", 30);
  return d.Finish();
}

TEST(DismembermentFormulaPictures, InstallationShipsTheDrawings) {
  struct Cas {
    const char* nom;
    PicturePtr (*dessin)();
  } cas[] = {{"formule_usufruit.png", &DessineFormuleUsufruit},
             {"Nue_propriete.png", &DessineFormuleNuePropriete}};
  const char* regenere = std::getenv("VELMORA_REGENERATE_GOLDEN");
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const PicturePtr dessin = c.dessin();
    ASSERT_NE(dessin, nullptr);
    if (regenere && std::string(regenere) == "1") {
      ASSERT_TRUE(dessin->WritePng((kDemImages / c.nom).string()));
    }
    const PicturePtr livree = LoadPicture((kDemImages / c.nom).string());
    ASSERT_NE(livree, nullptr) << "run with VELMORA_REGENERATE_GOLDEN=1 to draw it";
    EXPECT_EQ(livree->WidthPx(), dessin->WidthPx());
    EXPECT_EQ(livree->HeightPx(), dessin->HeightPx());
  }
}

// ---- The legal scale ---------------------------------------------------------------

TEST(DismembermentScale, LifeUsufructRowsAreTheLegalScale) {
  const std::vector<std::vector<std::string>> attendu = {
      {"< 21 ans révolus", "9/10", "1/10"}, {"< 31 ans révolus", "8/10", "2/10"},
      {"< 41 ans révolus", "7/10", "3/10"}, {"< 51 ans révolus", "6/10", "4/10"},
      {"< 61 ans révolus", "5/10", "5/10"}, {"< 71 ans révolus", "4/10", "6/10"},
      {"< 81 ans révolus", "3/10", "7/10"}, {"< 91 ans révolus", "2/10", "8/10"},
      {"> 91 ans révolus", "1/10", "9/10"},
  };
  std::vector<std::vector<std::string>> obtenu;
  for (const LigneBaremeDemembrement& l : BaremeUsufruitViager("20250701"))
    obtenu.push_back({l.libelle, l.usufruit, l.nuePropriete});
  EXPECT_EQ(obtenu, attendu);
}

TEST(DismembermentScale, TemporaryUsufructRowsAreTwentyThreePercentAPeriod) {
  const std::vector<std::vector<std::string>> attendu = {
      {"0 à 10 ans", "23 %", "77 %"},   {"10 à 20 ans", "46 %", "54 %"},
      {"20 à 30 ans", "69 %", "31 %"},  {"30 à 40 ans", "92 %", "8 %"},
      {"plus de 40 ans", "100 %", "0 %"}};
  std::vector<std::vector<std::string>> obtenu;
  for (const LigneBaremeDemembrement& l : BaremeUsufruitTemporaire())
    obtenu.push_back({l.libelle, l.usufruit, l.nuePropriete});
  EXPECT_EQ(obtenu, attendu);
}

// The one copy of the scale the chapter prints from, at the ages and
// durations around its brackets (CGI art. 669 I and II since 2004).
TEST(DismembermentScale, UsufructByAgeAndByDuration) {
  struct Age {
    int16_t age;
    double usufruit;
  } ages[] = {{20, 0.9}, {21, 0.8}, {56, 0.5}, {90, 0.2}, {91, 0.1}};
  for (const Age& a : ages) {
    EXPECT_DOUBLE_EQ(CoefUsufruitBareme(a.age, "20250701"), a.usufruit) << a.age;
  }
  struct Duree {
    int16_t duree;
    double usufruit;
  } durees[] = {{10, 0.23}, {11, 0.46}, {25, 0.69}, {35, 0.92}, {45, 1}};
  for (const Duree& d : durees) {
    EXPECT_DOUBLE_EQ(CoefUsufruitTemporaire(d.duree), d.usufruit) << d.duree;
  }
}

// ---- The chapter -------------------------------------------------------------------

class Dismemberment : public testing::LegalFormHarness {
 protected:
  void SetUp() override {
    testing::LegalFormHarness::SetUp();
    racine_ = testing::InstallationAvecImages("dismemberment", {"formule_usufruit.png", "Nue_propriete.png"});
  }
  void TearDown() override {
    SetInstallFolder("");
    testing::LegalFormHarness::TearDown();
  }
  void Demembrement(const std::string& lignes, const std::string& flags = "IMPSELDEMBR,1,O") {
    Job(lignes);
    auto r = Cree("Timp_SelDemembr_V2", "IMPSELDEMBR");
    ASSERT_NE(r, nullptr);
    r->Imprime(flags);
  }
  std::vector<std::string> Termes() const { return testing::TermesDemembrement(trace); }
  std::vector<std::string> Bareme() const {
    std::vector<std::string> r;
    for (const auto& l : trace.rangees)
      if (l.descripteur == "(L)(B0)(R9)/40,40,40/c,c,c")
        r.push_back(l.cellules[0] + "|" + l.cellules[1] + "|" + l.cellules[2]);
    return r;
  }
  fs::path racine_;
};

TEST_F(Dismemberment, FlagAsksForTheDividerAndTheChapter) {
  Demembrement(DemLigne(kDemViager));
  EXPECT_EQ(Element("INTERCALAIRE"), "DIVUVA;Démembrement;Jean DUPONT;Démembrement de propriété;");
  EXPECT_EQ(signets.back(), "Démembrement de propriété;IMPSELDEMBR;2");
  EXPECT_TRUE(Contient("Barème du démembrement fiscal :"));
  EXPECT_TRUE(trace.anomalies.empty());
  Demembrement(DemLigne(kDemViager), "IMPSELDEMBR,1,N");
  EXPECT_EQ(Element("INTERCALAIRE"), "");
  EXPECT_FALSE(Contient("Barème du démembrement fiscal :"));
}

TEST_F(Dismemberment, TermsAndScaleFollowTheKindOfUsufruct) {
  struct Cas {
    const char* quoi;
    const char* ligne;
    std::vector<std::string> termes;
    size_t lignesBareme;
    const char* premiere;
    const char* fonction;
  } cas[] = {
      {"usufructuary for life", kDemViager,
       {"Désignation|Appartement rue des Lilas", "Personne(s) concernée(s)|Luc GARNIER ( usufruitier )",
        "Durée de l'usufruit|30 ans", "Valeur actuelle du bien|300 000 €",
        "Espérance de rendement annuel moyen| 3,00 %", "Loyer|9 000 €", "Revalorisation| 1,50 %",
        "Inflation| 2,00 %"},
       9, "< 21 ans révolus|9/10|1/10", "Ce barème est fonction de l'âge de l'usufruitier :"},
      // The rates left without their number drop their rows.
      {"bare owner", kDemNuPropriete,
       {"Désignation|Parts SCI", "Personne(s) concernée(s)|Commun ( nu-propriétaire )",
        "Durée de l'usufruit|25 ans", "Age de l'usufruitier|70 ans",
        "Valeur actuelle du bien|100 000 €", "Espérance de rendement annuel moyen| 4,00 %",
        "Loyer|4 000 €"},
       9, "< 21 ans révolus|9/10|1/10", "Ce barème est fonction de l'âge de l'usufruitier :"},
      {"temporary", kDemTemporaire,
       {"Désignation|Immeuble de rapport", "Durée de l'usufruit|15 ans",
        "Valeur actuelle du bien|200 000 €", "Espérance de rendement annuel moyen| 5,00 %",
        "Loyer|10 000 €", "Revalorisation| 1,00 %", "Inflation| 1,00 %"},
       5, "0 à 10 ans|23 %|77 %", "Ce barème est fonction de la durée de l'usufruit :"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    Demembrement(DemLigne(c.ligne));
    EXPECT_EQ(Termes(), c.termes);
    const std::vector<std::string> bareme = Bareme();
    ASSERT_EQ(bareme.size(), c.lignesBareme);
    EXPECT_EQ(bareme.front(), c.premiere);
    EXPECT_TRUE(Contient(c.fonction));
  }
}

TEST_F(Dismemberment, ValuesPrintTheProducersCellsAsTheyStand) {
  Demembrement(DemLigne(kDemNuPropriete));
  std::vector<std::string> valeurs;
  for (const auto& l : trace.rangees)
    if (l.descripteur.rfind("(L)(B0)(R9),", 0) == 0) {
      std::string t;
      for (const std::string& c : l.cellules) t += c + "|";
      valeurs.push_back(t);
    }
  EXPECT_EQ(valeurs, (std::vector<std::string>{"Pleine propriété||100 000 €|||100 000 €||",
                                                "Nue-propriété||0|0 %||60 000 €|60,00 %|",
                                                "Usufruit||0|0 %||40 000 €|40,00 %|"}));
}

TEST_F(Dismemberment, WithoutItsRowTheLifeScaleAlone) {
  Demembrement("");
  EXPECT_TRUE(Termes().empty());
  EXPECT_EQ(Bareme().size(), 9u);
  EXPECT_TRUE(Contient("Démembrement économique (formules de calcul) :"));
}

// A picture gone from the installation leaves its place empty: the
// chapter and the document go on, the fault traced.
TEST_F(Dismemberment, MissingFormulaPictureLeavesItsPlaceEmpty) {
  fs::remove(racine_ / "Images" / "Nue_propriete.png");
  Demembrement(DemLigne(kDemViager));
  ASSERT_EQ(trace.anomalies.size(), 1u);
  EXPECT_NE(trace.anomalies[0].find("Nue_propriete"), std::string::npos);
  EXPECT_TRUE(Contient("La valeur de l'usufruit"));
}

TEST_F(Dismemberment, PagesOfTheCurrentLayout) {
  Demembrement(DemLigne(kDemViager));
  testing::CompareAvecGolden("tests/reports/current/legal_form/golden/dismemberment_impseldembr.pages.txt",
                             Pages());
  EcritPdf("legal_form_dismemberment");
}

}  // namespace
}  // namespace velmora
