// The rental-investment study's balance chapter: receipts beside expenses,
// the gain or cost, the property's value and rate of return, the outcomes of
// the land-income study and the pie charts of how the operation is paid for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/current/realestate/rental_study_fixture.h"

namespace velmora {
namespace {

using Lignes = std::vector<std::string>;
using Rangees = std::vector<std::vector<std::string>>;

const char kOptionsRegime[] = "IMPVELMOR,1,N,N,N,N,N,O,N";
const char kOptionsFoncier[] = "IMPVELMORRF,1,N,N,N,N,N,O,N";
const char kLargeurs[] = "40,30,10,10,40,30/g,d,c,c,g,d";

// The lines every chart of the chapter starts with, its picture named in
// the run's work folder.
const Lignes kDebutGraphe = {
    "INIT=!", "#PARAMETRES=IMPRIMESANSVOIR=1", "#PARAMETRES=DIMENSIONXY=190+100+5",
    "#PARAMETRES=TYPEGRAPHE=5", "#PARAMETRES=COULEURMUR=$D5F1FF", "#PARAMETRES=COULEURFOND=$D5F1FF",
    "#PARAMETRES=NOMGRAPHE=", "#PARAMETRES=EXTENSIONGRAPHE=WMF", "#PARAMETRES=CONTOURGRAPHE=1",
    "#POLICES=FAMILLETEXTES=0+2", "#POLICES=FONT=Arial Narrow", "#POLICES=TAILLETEXTES=120+3",
    "#PARAMETRES=COLONNEGRILLE=0", "#PARAMETRES=LEGENDEPOSITION=3", "#POLICES=ANGLEXY=0+0",
    "#POLICES=TAILLEXY=18+18", "#PARAMETRES=STYLEOBRUNE=2"};

class RentalStudyBalance : public testing::RentalStudyHarness {
 protected:
  // The data rows of the balance table.
  Rangees Lignes_() const {
    Rangees r;
    for (const auto& x : trace.rangees)
      if (x.descripteur.starts_with("(L)(B0)") && x.descripteur.ends_with(kLargeurs))
        r.push_back(x.cellules);
    return r;
  }
  // Each chart's slices without their colour, after checking its head.
  Rangees Tranches() const {
    Rangees r;
    for (const auto& script : trace.scripts) {
      EXPECT_GE(script.size(), kDebutGraphe.size() + 1);
      if (script.size() < kDebutGraphe.size() + 1) continue;
      for (size_t i = 0; i < kDebutGraphe.size(); ++i) {
        if (kDebutGraphe[i].ends_with("NOMGRAPHE="))
          EXPECT_TRUE(script[i].starts_with(kDebutGraphe[i]) && script[i].ends_with("nomgraphe"))
              << script[i];
        else
          EXPECT_EQ(script[i], kDebutGraphe[i]);
      }
      EXPECT_EQ(script.back(), "FIN=!");
      std::vector<std::string> t;
      for (size_t i = kDebutGraphe.size(); i + 1 < script.size(); ++i)
        t.push_back(script[i].substr(0, script[i].rfind('+')));
      r.push_back(t);
    }
    return r;
  }
};

Lignes Recettes(const Lignes& l) {
  Lignes r;
  for (size_t i = 0; i < l.size(); ++i) r.push_back("IWVELMORBILR|" + std::to_string(i + 1) + "||" + l[i]);
  return r;
}
Lignes Depenses(const Lignes& l) {
  Lignes r;
  for (size_t i = 0; i < l.size(); ++i) r.push_back("IWVELMORBILD|" + std::to_string(i + 1) + "||" + l[i]);
  return r;
}
Lignes Plus(Lignes a, const Lignes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The demo's land-income study: one receipt, six expenses (215 280.61, where
// the euros shown add up to 215 280), a cost of 98 281 and 86 204 still owed. It gives no value at term: neither keeping
// nor selling a property worth 0 is printed (an "enrichment" of -184 484).
TEST_F(RentalStudyBalance, LandIncomeDemoStudy) {
  Lance(kOptionsFoncier);
  EXPECT_EQ(signets.back(), "Bilan de l'étude;IMPVELMORRF;6");
  const Rangees lignes = Lignes_();
  ASSERT_EQ(lignes.size(), 6u);
  EXPECT_EQ(lignes[0], (std::vector<std::string>{"Loyers perçus", "117 000", " ", " ",
                                                 "Supplément d'impôt", "5 963"}));
  EXPECT_EQ(lignes[5], (std::vector<std::string>{"", "", " ", " ", "Apports financiers", "35 000"}));
  EXPECT_EQ(Cellules(std::string("FMG/") + kLargeurs),
            (Rangees{{"Total recettes ", "117 000", " ", " ", "Total dépenses ", "215 281"},
                     {"Financement personnel ", "98 281", " ", " ", " ", " "}}));
  EXPECT_TRUE(Cellules("LB/60,5,30/g,c,d").empty());
  EXPECT_FALSE(Contient("enrichissement patrimonial"));
  EXPECT_FALSE(Contient("un bien évalué à"));
  EXPECT_FALSE(Contient("Hypothèse"));
  // The investor pays -G of R - G, the tenant the rest.
  EXPECT_EQ(Tranches(), (Rangees{{"#AJOUTEC=98281+L'investisseur (45,65 %) ",
                                  "#AJOUTEC=117000+Le locataire (54,35 %) "}}));
  // A rate of return of -99.22 % is not printed.
  EXPECT_FALSE(Contient("Le taux de rendement interne"));
}

TEST_F(RentalStudyBalance, LandIncomeGainAndNothingToShare) {
  struct Cas {
    const char* nom;
    Lignes lignes;
    std::vector<std::string> gain;
    Rangees tranches;
  };
  const Cas cas[] = {
      {"gain", Plus(Recettes({"Loyers perçus,12000"}), {"IWVELMORBILA|1||3000,150000,1.5,4.25"}),
       {" ", " ", " ", " ", "Gain sur opération ", "3 000"},
       {{"#AJOUTEC=12000+Le locataire (100,00 %) "}}},
      // Past 2^31 euros the gain is carried whole, as the totals are.
      {"gain past 2^31", Plus(Recettes({"Loyers perçus,9828477574"}), {"IWVELMORBILA|1||9828477574,150000,1.5,4.25"}),
       {" ", " ", " ", " ", "Gain sur opération ", "9 828 477 574"},
       {{"#AJOUTEC=9828477574+Le locataire (100,00 %) "}}},
      // No receipt and no cost: no share to draw, the sentence alone.
      {"nothing", {"IWVELMORBILA|1||0,150000,1.5,4.25"},
       {" ", " ", " ", " ", "Gain sur opération ", ""},
       {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Lance(kOptionsFoncier, c.lignes, {"IWVELMORBILR", "IWVELMORBILD"});
    const Rangees fmg = Cellules(std::string("FMG/") + kLargeurs);
    ASSERT_EQ(fmg.size(), 2u);
    EXPECT_EQ(fmg[1], c.gain);
    EXPECT_EQ(Tranches(), c.tranches);
    EXPECT_TRUE(Contient("Le taux de rendement interne est de 4,25 %"));
    EXPECT_TRUE(Contient("En tenant compte d'une revalorisation annuelle de 2 %, le bien "));
  }
}

TEST_F(RentalStudyBalance, RegimeChartsFollowReceiptsAndExpenses) {
  struct Cas {
    const char* nom;
    Lignes lignes;
    Rangees tranches;
    std::vector<const char*> titres;
  };
  const Cas cas[] = {
      // More received than spent: receipts, then expenses.
      {"receipts above expenses",
       Plus(Recettes({"LOYERS perçus,9000", "Revente,1000"}), Depenses({"Charges,3000", "Taxes,0"})),
       {{"#AJOUTEC=9000+Le locataire (90,00 %) ", "#AJOUTEC=1000+Revente (10,00 %) "},
        {"#AJOUTEC=3000+Charges (100,00 %) "}},
       {"Répartition des recettes", "Répartition des dépenses"}},
      // As much received as spent: the investor's slice is there, 0.
      {"even", Plus(Recettes({"Loyers perçus,5000"}), Depenses({"Charges,5000"})),
       {{"#AJOUTEC=0+L'investisseur () ", "#AJOUTEC=5000+Le locataire (100,00 %) "}},
       {"Financement de l'opération"}},
      // A label cannot close its value nor open a command.
      {"separators", Plus(Recettes({"Aide + prime #2 = total\r,1000"}), Depenses({"Charges,4000"})),
       {{"#AJOUTEC=3000+L'investisseur (75,00 %) ", "#AJOUTEC=1000+Aide  prime 2  total (25,00 %) "}},
       {"Financement de l'opération"}},
      {"nothing received", Depenses({"Charges,4000"}), {}, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Lance(kOptionsRegime, c.lignes, {}, true);
    EXPECT_EQ(Tranches(), c.tranches);
    for (const char* t : c.titres) EXPECT_TRUE(PagesContiennent(t)) << t;
  }
  // The table keeps the row's label.
  Lance(kOptionsRegime, Recettes({"Loyers perçus,9000"}), {}, true);
  EXPECT_EQ(Lignes_()[0][0], "Loyers perçus");
}

TEST_F(RentalStudyBalance, RegimeSentencesAndThresholds) {
  struct Cas {
    const char* bila;
    std::vector<const char*> presents, absents;
  };
  const Cas cas[] = {
      {"IWVELMORBILA|1||-4500,210000,0.01,0.1",
       {"Le coût de l'opération sur la période s'élève à 4 500 €.",
        "En tenant compte d'une revalorisation annuelle de 0,01 %, le bien possédé "},
       {"Le taux de rendement interne"}},
      {"IWVELMORBILA|1||4500,210000,0.0099,3.456",
       {"Le gain de l'opération sur la période s'élève à 4 500 €.",
        "Au terme de l'étude vous possédez un bien évalué à 210 000 €.",
        "Le taux de rendement interne est de : 3,46 %."},
       {"revalorisation"}},
      {"IWVELMORBILA|1||-9828477574,3000000000,0.0099,3.456",
       {"Le coût de l'opération sur la période s'élève à 9 828 477 574 €.",
        "Au terme de l'étude vous possédez un bien évalué à 3 000 000 000 €."},
       {"2 147 483"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.bila);
    Lance(kOptionsRegime, {c.bila}, {}, true);
    // No receipt and no expense: heading and closing rows, empty totals.
    EXPECT_TRUE(Lignes_().empty());
    EXPECT_EQ(Cellules(std::string("FMG/") + kLargeurs),
              (Rangees{{" ", "", " ", " ", " ", ""}}));
    for (const char* t : c.presents) EXPECT_TRUE(Contient(t)) << t;
    for (const char* t : c.absents) EXPECT_FALSE(Contient(t)) << t;
  }
}

TEST_F(RentalStudyBalance, EveryLineIsListedButEightAreCharted) {
  Lignes recettes;
  for (int i = 1; i <= 12; ++i) recettes.push_back("R" + std::to_string(i) + ",100");
  Lance(kOptionsRegime, Plus(Recettes(recettes), Depenses({"Charges,2400"})), {}, true);
  const Rangees lignes = Lignes_();
  ASSERT_EQ(lignes.size(), 12u);
  EXPECT_EQ(lignes[11], (std::vector<std::string>{"R12", "100", " ", " ", "", ""}));
  const Rangees tranches = Tranches();
  ASSERT_EQ(tranches.size(), 1u);
  // The investor's slice and the first eight receipts.
  ASSERT_EQ(tranches[0].size(), 9u);
  EXPECT_EQ(tranches[0][0], "#AJOUTEC=1200+L'investisseur (50,00 %) ");
  EXPECT_EQ(tranches[0][8], "#AJOUTEC=100+R8 (4,17 %) ");
}

}  // namespace
}  // namespace velmora
