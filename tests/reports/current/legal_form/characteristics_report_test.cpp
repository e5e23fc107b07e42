// The study characteristics chapter of the four study classes of both
// layouts: the situation table and its class rows by profession, the sale
// conditions and their note.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/text_encoding.h"
#include "reports/current/legal_form/characteristics_report.h"
#include "reports/current/legal_form/legal_form_fixture.h"

namespace velmora {
namespace {

// Cover and divider left out, the chapter of field 4 alone.
std::string Drapeaux(const std::string& code) {
  std::string s = code + ",1,N,N,O";
  for (int i = 0; i < 20; ++i) s += ",N";
  return s;
}

// Line 1 with its cells 1 to 15 (cells given by number, the others empty).
std::string Ligne1(const std::string& profession, const std::string& annee,
                   const std::vector<std::pair<int, std::string>>& classes,
                   const std::string& date = "01/07/2025") {
  std::vector<std::string> c = {date,       "45 000 EUR", "48 000 EUR", "01/09/2001", "Oui",
                                "Libellé",  "",           "",           "",           "",
                                "",         profession,   annee,        "n'est pas",  "3 500 EUR"};
  for (const auto& [n, v] : classes) c[static_cast<size_t>(n - 1)] = v;
  std::string t;
  for (const std::string& x : c) t += x + ",";
  return "  IW_SIMSEL1 1 0 | " + t + "\n";
}

class Characteristics : public testing::LegalFormHarness {
 protected:
  void Etude(const std::string& classe, const std::string& code, const std::string& lignes) {
    Job(lignes);
    auto r = Cree(classe, code);
    ASSERT_NE(r, nullptr) << classe;
    r->Imprime(Drapeaux(code));
  }
  // The label rows of the situation table after "Profession actuelle".
  std::vector<std::string> LignesClasses() const {
    std::vector<std::string> r;
    bool apres = false;
    for (const auto& l : trace.rangees) {
      if (l.descripteur != "LB/40,70/g,g" || l.cellules.size() < 2) continue;
      if (apres) r.push_back(l.cellules[0] + "|" + l.cellules[1]);
      if (l.cellules[0] == "Profession actuelle") apres = true;
    }
    return r;
  }
  // The texts drawn, joined by blanks: a justified paragraph is drawn word
  // by word.
  bool Contient(const std::string& texte) const {
    std::string tout;
    std::string ligne;
    for (std::istringstream p(Pages()); std::getline(p, ligne);)
      if (const size_t barre = ligne.find(" | "); barre != std::string::npos)
        tout += ligne.substr(barre + 3) + " ";
    return tout.find(Cp1252ToUtf8(texte)) != std::string::npos;
  }
};

TEST_F(Characteristics, ClassRowsFollowTheProfessionTheYearAndTheClass) {
  struct Cas {
    const char* classe;
    const char* code;
    const char* profession;
    const char* annee;
    std::vector<std::pair<int, std::string>> cellules;
    std::vector<std::string> attendu;
  } cas[] = {
      {"Timp_Sel_V2", "IMPSELARL", "MEDECI", "2025", {}, {"Conventionné| : Oui"}},
      {"Timp_Sel", "IMPSELARL", "MEDECI", "2025", {}, {"Conventionné| : Oui"}},
      {"Timp_Bic_V2", "IMPBIC", "MEDECI", "2025", {}, {"Coût de mise en place| : 3 500 EUR"}},
      {"Timp_BicV_V2", "IMPBICV", "MEDECI", "2025", {}, {}},
      {"Timp_Sel2_V2", "IMPSELARL2", "GEOMET", "2025", {{7, "66"}}, {}},
      {"Timp_Sel_V2", "IMPSELARL", "PHARMA", "2025", {{7, "13"}},
       {"Classe de cotisation retraite| : 13"}},
      {"Timp_BicV", "IMPBICV", "PHARMA", "2025", {{7, "66"}},
       {"Classe de cotisation retraite| : B"}},
      {"Timp_Sel_V2", "IMPSELARL", "AVOCAT", "2004",
       {{7, "66"}, {9, "66"}, {10, "10"}, {11, "97"}},
       {"Classe de cotisation retraite| : CB", "Classe de cotisation supp.| : B",
        "Option de cotisation supp.| : 10", "Ancienneté ou âge| : au-delà de 5 ans"}},
      {"Timp_Bic", "IMPBIC", "AVOCAT", "2004", {{7, "66"}, {9, "66"}, {10, "10"}, {11, "97"}},
       {"Coût de mise en place| : 3 500 EUR", "Classe de cotisation retraite| : CB",
        "Classe de cotisation supp.| : B", "Option de cotisation supp.| : 10",
        "Ancienneté ou âge| : au-delà de 5 ans"}},
      {"Timp_Sel_V2", "IMPSELARL", "AVOCAT", "2005", {{7, "66"}, {9, "66"}, {11, "115"}},
       {"Classe de cotisation retraite| : B", "Ancienneté ou âge| : si + de 65 ans"}},
      {"Timp_Sel2", "IMPSELARL2", "AVOCAT", "2010", {{7, "66"}, {9, "66"}, {11, "51"}},
       {"Classe de cotisation retraite| : B", "Ancienneté ou âge| : 3 ans"}},
      {"Timp_Sel2_V2", "IMPSELARL2", "AVOCAT", "1950", {{7, "66"}, {10, "67"}, {11, "97"}},
       {"Classe de cotisation retraite| : CB", "Option de cotisation supp.| : C",
        "Ancienneté ou âge| : au-delà de 5 ans"}},
      // The sale study of a business prints the pension class alone.
      {"Timp_BicV_V2", "IMPBICV", "AVOCAT", "2004", {{7, "66"}, {9, "66"}, {11, "97"}},
       {"Classe de cotisation retraite| : CB"}},
      {"Timp_Sel_V2", "IMPSELARL", "ARTIST", "2025", {{7, "101"}, {9, "66"}},
       {"Classe de cotisation retraite| : classe spéciale", "Groupe| : RACB"}},
      {"Timp_BicV", "IMPBICV", "ARTIST", "2025", {{7, "65"}, {9, "66"}},
       {"Classe de cotisation retraite| : A"}},
      {"Timp_Sel", "IMPSELARL", "VETERI", "2025", {{8, "65"}},
       {"Classe de cotisat° prévoyance| : A"}},
      // A class left blank or a control code prints nothing after " : ".
      {"Timp_Sel_V2", "IMPSELARL", "NOTAIR", "2025", {{7, "0"}}, {"Classe de cotisation retraite| : "}},
      {"Timp_Sel_V2", "IMPSELARL", "NOTAIR", "2025", {{7, "10"}}, {"Classe de cotisation retraite| : "}},
      {"Timp_Sel_V2", "IMPSELARL", "NOTAIR", "2025", {{7, "13"}}, {"Classe de cotisation retraite| : "}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.classe) + " " + c.profession + " " + c.annee);
    Etude(c.classe, c.code, Ligne1(c.profession, c.annee, c.cellules));
    EXPECT_EQ(LignesClasses(), c.attendu);
  }
}

TEST_F(Characteristics, SituationTableOfEachClass) {
  struct Cas {
    const char* classe;
    const char* code;
    const char* passage;
    const char* adherent;
  } cas[] = {
      {"Timp_Sel_V2", "IMPSELARL", "Date du passage en société",
       "Le praticien/exploitant n'est pas adhérent à l'AGA."},
      {"Timp_Sel2_V2", "IMPSELARL2", "Date du passage en société",
       "Le praticien/exploitant n'est pas adhérent à l'AGA."},
      {"Timp_Bic_V2", "IMPBIC", "Date du passage en SARL", "Le gérant n'est pas adhérent à l'AGA."},
      {"Timp_BicV_V2", "IMPBICV", "Date du passage en SARL",
       "Le dirigeant n'est pas adhérent à l'AGA."},
      {"Timp_Sel", "IMPSELARL", "Date du passage en société",
       "Le praticien/exploitant n'est pas adhérent à l'AGA."},
      {"Timp_Sel2", "IMPSELARL2", "Date du passage en société",
       "L'exploitant n'est pas adhérent à l'AGA."},
      {"Timp_Bic", "IMPBIC", "Date du passage en SARL", "Le gérant n'est pas adhérent à l'AGA."},
      {"Timp_BicV", "IMPBICV", "Date du passage en SARL",
       "Le dirigeant n'est pas adhérent à l'AGA."},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.classe);
    Etude(c.classe, c.code, Ligne1("GEOMET", "2025", {}));
    const std::vector<std::string> lignes = Cellules("LB/40,70/g,g");
    ASSERT_GE(lignes.size(), 5u);
    EXPECT_EQ(lignes[0], std::string(c.passage) + "| : 01/07/2025|");
    EXPECT_EQ(lignes[1], "Rémunération de 2023| : 45 000 EUR|");
    EXPECT_EQ(lignes[2], "Rémunération de 2024| : 48 000 EUR|");
    EXPECT_EQ(lignes[3], "Date de première installation| : 01/09/2001|");
    EXPECT_EQ(lignes[4], "Profession actuelle| : Libellé|");
    EXPECT_EQ(Cellules("LB/110/g/40,70/g,g"), std::vector<std::string>{std::string(c.adherent) + "|"});
    // The apport of a BIC titles its chapter "Caractéristiques de l'étude".
    EXPECT_EQ(signets.back(), std::string(std::string(c.code) == "IMPBIC" ? "Caractéristiques de l'étude;"
                                                                          : "Caractéristiques de la cession;") +
                                  c.code + ";3");
  }
}

TEST_F(Characteristics, RowsThatAreNotLineOneOrNoDate) {
  // A date that is no date: year 0.
  Etude("Timp_Sel_V2", "IMPSELARL", Ligne1("GEOMET", "2025", {}, "inconnue"));
  ASSERT_GE(Cellules("LB/40,70/g,g").size(), 3u);
  EXPECT_EQ(Cellules("LB/40,70/g,g")[1], "Rémunération de -2| : 45 000 EUR|");
  EXPECT_EQ(Cellules("LB/40,70/g,g")[2], "Rémunération de -1| : 48 000 EUR|");
  // Only line 1 is the situation: line 3 alone prints no table, but the
  // title, the introduction and the sale heading stay.
  Etude("Timp_Sel_V2", "IMPSELARL", "  IW_SIMSEL1 3 0 | 01/07/2025,1,2,\n");
  EXPECT_TRUE(Cellules("LB/40,70/g,g").empty());
  EXPECT_TRUE(Contient("L'exploitant, actuellement en BNC ou BIC, vend"));
  EXPECT_TRUE(Contient("Conditions de la cession du cabinet / entreprise individuelle"));
}

TEST_F(Characteristics, SaleConditionsAndTheNoteOnProfitsNotYetTaxed) {
  const std::string ligne1 = Ligne1("GEOMET", "2025", {});
  struct Cas {
    const char* classe;
    const char* code;
    const char* ligne2;
    std::vector<std::string> attendu;
    bool note;
  } cas[] = {
      {"Timp_Sel_V2", "IMPSELARL", ",20 000 EUR,5 ans,20 000 EUR,10 000 EUR,0 EUR,,,,",
       {"Prix de vente de la clientèle / patientèle|:|0 €|",
        "Valeur des éléments corporels amortissables|",
        "vendus à la SEL/SARL pour la valeur nette|:|20 000 EUR|",
        "Durée d'amortissement par la SELARL/SARL|:|5 ans|", "Prix de vente total|:|20 000 EUR|",
        "Valeur d'origine de la clientèle / patientèle|:|10 000 EUR|",
        "Plus-value sur la clientèle|:|0 EUR|"},
       false},
      // A practice created by its holder: no origin value, printed 0.
      {"Timp_Sel_V2", "IMPSELARL", ",20 000 EUR,5 ans,20 000 EUR,,20 000 EUR,,,,",
       {"Prix de vente de la clientèle / patientèle|:|0 €|",
        "Valeur des éléments corporels amortissables|",
        "vendus à la SEL/SARL pour la valeur nette|:|20 000 EUR|",
        "Durée d'amortissement par la SELARL/SARL|:|5 ans|", "Prix de vente total|:|20 000 EUR|",
        "Valeur d'origine de la clientèle / patientèle|:|0 €|",
        "Plus-value sur la clientèle|:|20 000 EUR|"},
       false},
      {"Timp_BicV", "IMPBICV",
       "90 000 EUR,20 000 EUR,1 an,110 000 EUR,40 000 EUR,50 000 EUR,8 500 EUR,12 000 EUR,"
       "4 100 EUR,",
       {"Prix de vente du fonds|:|90 000 EUR|", "Valeur des éléments corporels amortissables|",
        "vendus à la SARL pour la valeur nette|:|20 000 EUR|",
        "Durée d'amortissement par la SARL|:|1 an|", "Prix de vente total|:|110 000 EUR|",
        "Valeur d'origine du fonds|:|40 000 EUR|", "Plus-value sur la clientèle|:|50 000 EUR|",
        "Impôt de plus-value|:|8 500 EUR|",
        "Bénéfices non encore imposés, créances acquises...|:|12 000 EUR|",
        "Impôt sur ces bénéfices|:|4 100 EUR|"},
       true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.classe);
    Etude(c.classe, c.code, ligne1 + "  IW_SIMSEL1 2 0 | " + c.ligne2 + "\n");
    EXPECT_EQ(Cellules("LB/65,4,18/g,c,d"), c.attendu);
    EXPECT_EQ(Contient("202 quater"), c.note);
  }
  // The BNC sale's note: " de facto" in italics and the sentence on spreading.
  Etude("Timp_Sel", "IMPSELARL", ligne1 + "  IW_SIMSEL1 2 0 | 1,2,3,4,5,6,,8,9,\n");
  EXPECT_TRUE(Contient("La cessation de l'activité en individuel entraîne"));
  EXPECT_TRUE(Contient("l'étalement prévu à l'article 1663 bis du CGI."));
  bool italique = false;
  std::string ligne;
  for (std::istringstream p(Pages()); std::getline(p, ligne);)
    if (ligne.size() > 7 && ligne.substr(ligne.size() - 7) == "| facto")
      italique = ligne.find(" I ") != std::string::npos;
  EXPECT_TRUE(italique);
  // No line 2: the heading stands alone.
  Etude("Timp_Sel_V2", "IMPSELARL", ligne1);
  EXPECT_TRUE(Cellules("LB/65,4,18/g,c,d").empty());
  EXPECT_TRUE(Contient("Conditions de la cession du cabinet / entreprise individuelle"));
}

TEST_F(Characteristics, PagesOfOneClassOfEachKindInEachLayout) {
  const std::string lignes =
      Ligne1("AVOCAT", "2004", {{7, "66"}, {9, "66"}, {10, "10"}, {11, "97"}}) +
      "  IW_SIMSEL1 2 0 | 90 000 EUR,20 000 EUR,5 ans,110 000 EUR,40 000 EUR,50 000 EUR,"
      "8 500 EUR,12 000 EUR,4 100 EUR,\n";
  struct Cas {
    const char* classe;
    const char* code;
    const char* golden;
  } cas[] = {
      {"Timp_Sel_V2", "IMPSELARL", "current/legal_form/golden/characteristics_impselarl"},
      {"Timp_Bic_V2", "IMPBIC", "current/legal_form/golden/characteristics_impbic"},
      {"Timp_BicV", "IMPBICV", "older/legal_form/golden/characteristics_impbicv"},
      {"Timp_Sel2", "IMPSELARL2", "older/legal_form/golden/characteristics_impselarl2"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.classe);
    Etude(c.classe, c.code, lignes);
    testing::CompareAvecGolden(std::string("tests/reports/") + c.golden + ".pages.txt", Pages());
  }
}

}  // namespace
}  // namespace velmora
