// The parameters chapter of the rental-investment study: the label table,
// works and carried deficits side by side, the forecast flows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "reports/current/realestate/rental_study_fixture.h"

namespace velmora {
namespace {

using Lignes = std::vector<std::string>;

class RentalStudyParameters : public testing::RentalStudyHarness {
 protected:
  std::vector<std::pair<std::string, std::string>> Parametres() const {
    std::vector<std::pair<std::string, std::string>> r;
    for (const auto& c : Cellules("LB/55,5,100/g,c,g")) r.emplace_back(c[0], c[2]);
    return r;
  }
  // The left edge (mm) of the first text drawn that is exactly `texte`.
  double Gauche(const std::string& texte) const {
    const std::string pages = Pages();
    const std::string cherche = " | " + Cp1252ToUtf8(texte) + "\n";
    const size_t p = pages.find(cherche);
    if (p == std::string::npos) return -1;
    const size_t debut = pages.rfind('\n', p) + 1;
    // "<page> <x> <y> ..."
    const size_t x = pages.find(' ', debut) + 1;
    return std::stod(pages.substr(x, pages.find(' ', x) - x));
  }
};

TEST_F(RentalStudyParameters, TheDemoStudysParametersInTheirOrder) {
  struct Cas {
    bool regime;
    std::vector<std::pair<std::string, std::string>> attendu;
  };
  const std::vector<std::pair<std::string, std::string>> suite = {
      {"Durée de l'étude", " 12 ans"},
      {"Date d'acquisition", " 01/04/2024"},
      {"Date d'achèvement des travaux", " 01/04/2024"},
      {"Valeur d'acquisition", " 200 000 euros"},
      {"Frais d'acquisition", " 15 000 euros"}};
  Cas cas[] = {
      {false, {{"Désignation de l'étude", " Pinel Villeurbanne 2024"},
               {"Type de simulation", " U - Pinel / Denormandie avec engagement de location de 9 ans"}}},
      {true, {{"Désignation de l'étude", " Pinel Villeurbanne 2024"},
              {"Type de simulation", " U - Pinel avec engagement de location de 9 ans"}}},
  };
  for (Cas& c : cas) {
    c.attendu.insert(c.attendu.end(), suite.begin(), suite.end());
    LanceParametres({}, {}, c.regime);
    EXPECT_EQ(Parametres(), c.attendu) << c.regime;
  }
}

TEST_F(RentalStudyParameters, RegimeAndOptionRowsChooseTheirLabels) {
  struct Cas {
    const char* nom;
    Lignes extra;
    bool regime;
    std::vector<std::pair<std::string, std::string>> presents;
    std::vector<std::string> absents;
  };
  const Cas cas[] = {
      {"dismemberment",
       {"IWVELMORPARA|00002||010000013,B,B - Nue-propriété", "IWVELMORPARA|00020||010000013,15",
        "IWVELMORPARA|00021||010000013,120000", "IWVELMORPARA|00013||010000013,260000",
        "IWVELMORPARA|00003||010000013,O", "IWVELMORPARA|00008||010000013,0.0150"},
       false,
       {{"Durée du démembrement", " 15 ans"},
        {"Valeur de la nue propriété", " 200 000 euros"},
        {"Valeur de la pleine propriété", " 260 000 euros"},
        {"Assiette du patrimoine taxable à l'IFI", " 120 000 euros"},
        {"Catégorie de logement", " Logement intermédiaire"},
        {"Evolution annuelle des biens", " 1,50 %"}},
       {"Valeur d'acquisition", "Dispositif "}},
      {"Loc'Avantages option, land-income study",
       {"IWVELMORPARA|00002||010000013,Z,Z - Loc'Avantages",
        "IWVELMORPARA|00023||Loc2 intermédiaire"},
       false,
       {{"Dispositif ", " Loc2 intermédiaire"}},
       {"Durée du démembrement"}},
      // The regime study has no such row, even when the job holds one.
      {"Loc'Avantages row, regime study", {"IWVELMORPARA|00023||Loc2 intermédiaire"}, true, {},
       {"Dispositif "}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    LanceParametres(c.extra, {}, c.regime);
    const auto p = Parametres();
    for (const auto& attendu : c.presents)
      EXPECT_NE(std::find(p.begin(), p.end(), attendu), p.end()) << attendu.first;
    for (const std::string& absent : c.absents)
      for (const auto& x : p) EXPECT_NE(x.first, absent);
  }
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

TEST_F(RentalStudyParameters, WorksAndCarriedDeficitsShareThePage) {
  const Lignes travaux = {"IWVELMORTRAV|1||010000013,5000", "IWVELMORTRAV|2||010000013,0",
                          "IWVELMORTRAV|3||010000013,3000.60"};
  const Lignes deficits = {"IWVELMORDFON|1||010000013,1000", "IWVELMORDFON|2||010000013,0",
                           "IWVELMORDFON|3||010000013,500"};
  const std::vector<std::vector<std::string>> annees = {{"2024", "5 000"}, {"2026", "3 001"}};
  const std::vector<std::vector<std::string>> anterieurs = {{"2023", "1 000"}, {"2021", "500"}};
  struct Cas {
    const char* nom;
    Lignes lignes;
    std::vector<std::vector<std::string>> bandes;  // works, then deficits
    std::vector<std::string> totaux;               // works' total row, then deficits'
    double travaux, deficits;  // where their headings start (mm), -1: no table
  };
  Lignes deux = travaux;
  deux.insert(deux.end(), deficits.begin(), deficits.end());
  std::vector<std::vector<std::string>> toutes = annees;
  toutes.insert(toutes.end(), anterieurs.begin(), anterieurs.end());
  const Cas cas[] = {
      // A year without works prints no row but still counts; the total
      // keeps the cents until it is printed.
      // Alone, a table stands in a right column 120 mm from the margin.
      {"works", travaux, annees, {" ", "8 001"}, 175, -1},
      // The deficits count back from the year before the study's first.
      {"deficits", deficits, anterieurs, {" ", " "}, -1, 175},
      // Together, the deficits' column starts at 90 mm.
      {"both", deux, toutes, {" ", "8 001", " ", " "}, 60, 160},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    LanceParametres(c.lignes);
    EXPECT_EQ(Bandes("20,20/c,d"), c.bandes);
    std::vector<std::string> totaux;
    for (const auto& t : Cellules("FMG/20,20/c,d")) totaux.insert(totaux.end(), t.begin(), t.end());
    EXPECT_EQ(totaux, c.totaux);
    EXPECT_EQ(Gauche("Travaux"), c.travaux);
    EXPECT_EQ(Gauche("Déficits"), c.deficits);
  }
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// A designation, a loan's kind and a client's name are the user's texts:
// they reach the RTF escaped and the divider's fields without their ";".
TEST_F(RentalStudyParameters, UsersTextsAreEscaped) {
  Recommence();
  Charge(R"(
records CLIENT
  record
    1 = DU
    2 = 000001
    3 = 1
    4 = DUPONT;MARTIN
    6 = Jean
)");
  std::vector<std::string> lignes = testing::LignesEtudeDemo(
      "pinel_study_rf.txt", {"IWVELMORPARA|1", "IWVELMOREMPR|1", "IWVELMORDEBL"});
  lignes.push_back("IWTYPIMP|||IMPVELMORRF,1,O,O,N,N,N,N,N");
  lignes.push_back("IWVELMORPARA|1||010000013,Studio {Lyon} \\ gare");
  lignes.push_back("IWVELMOREMPR|1||010000013,prêt {relais},20240401,180000,240,3.25, ,0,0,0,0,0,0,,,");
  std::string erreur;
  ASSERT_TRUE(testing::ChargeLignesDump(lignes, &erreur)) << erreur;
  Imprime<Timp_SimAcquisImmoRF_V2>("IMPVELMORRF");
  const std::string rtf = Rtf();
  EXPECT_NE(rtf.find("Studio \\{Lyon\\} / gare"), std::string::npos);
  EXPECT_NE(rtf.find("Un pr\\'eat \\{relais\\} d"), std::string::npos);
  EXPECT_EQ(rtf.find("{Lyon}"), std::string::npos);
  bool intercalaire = false;
  for (const std::string& e : trace.elements)
    if (e.rfind("INTERCALAIRE|", 0) == 0) {
      intercalaire = true;
      EXPECT_NE(e.find(";Jean DUPONT MARTIN;"), std::string::npos) << e;
    }
  EXPECT_TRUE(intercalaire);
}

}  // namespace
}  // namespace velmora
