// The new PER study: its parameter lines, the savings totals and the
// paragraphs chosen by the tax option and the exit type.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/text/wording.h"
#include "reports/current/products/new_per_report.h"
#include "reports/support/report_harness.h"

namespace velmora {
namespace {

class NewPer : public testing::ReportHarness {
 protected:
  void SetUp() override {
    testing::ReportHarness::SetUp();
    FixeDevise("euros");
    Charge(testing::kFoyerDupont);
    TraceRapportCourante->paragraphe = [this](const std::string& t) { paragraphes.push_back(t); };
  }

  // One chapter (flag field 3, 4 or 5) with the parameter rows given as
  // number and cell 0.
  void Etude(int champ, const std::vector<std::pair<int, std::string>>& parametres,
             std::vector<std::string> dump = {}) {
    Recommence();
    paragraphes.clear();
    for (const auto& [n, valeur] : parametres)
      dump.push_back("IWPARAMPER|" + std::to_string(n) + "||" + valeur);
    dump.push_back("IWNUMCLI|||DU0000011");
    std::string erreur;
    ASSERT_TRUE(testing::ChargeLignesDump(dump, &erreur)) << erreur;
    std::string flags = "IMPNEWPER,1,N";
    for (int c = 3; c <= 5; ++c) flags += c == champ ? ",O" : ",N";
    Imprime<Timp_SimNewPER_V2>("IMPNEWPER", flags);
  }
  std::string Valeur(const std::string& libelle) const {
    for (const auto& r : trace.RangeesDeStyle("LB"))
      if (r.cellules[0] == libelle) return r.cellules[2];
    return "<absent>";
  }
  bool Commence(const std::string& debut) const {
    return std::any_of(paragraphes.begin(), paragraphes.end(),
                       [&](const std::string& p) { return p.rfind(debut, 0) == 0; });
  }
  std::vector<std::string> paragraphes;
};

TEST_F(NewPer, ParameterLines) {
  Etude(3, {{1, "Mon PER"}, {2, "DU0000011"}, {9, "120"}, {14, "1"}, {17, "0"}, {40, "1"},
            {6, ""}});
  EXPECT_EQ(Valeur("Désignation"), "Mon PER");
  EXPECT_EQ(Valeur("Souscripteur"), "Jean DUPONT");
  EXPECT_EQ(Valeur("Répartition UC / Fonds euro"), "120 / -20");
  EXPECT_EQ(Valeur("Option fiscale retenue"), "Non déductibilité des cotisations de l'IR");
  EXPECT_EQ(Valeur("TMI retenue en phase d'épargne"), "<absent>");
  EXPECT_EQ(Valeur("Type de sortie"), "Capital non fractionné");
  EXPECT_EQ(Valeur("Age à la souscription"), " ans");
  EXPECT_EQ(Valeur("Réversibilité de la rente"), "<absent>");
  EXPECT_EQ(signets.back(), "Paramétrage du PERin;IMPNEWPER;2");
  // Incomes: a stored nil says 0 €, one never entered has no line.
  EXPECT_EQ(Valeur("Revenus salariés perçus"), "<absent>");
  Etude(3, {{3, "42000"}, {4, "0"}});
  EXPECT_EQ(Valeur("Revenus salariés perçus"), "42 000 €");
  EXPECT_EQ(Valeur("Revenus non salariés perçus"), "0 €");

  Etude(3, {{2, "DU0000099"}, {14, ""}, {15, "30"}, {17, "2"}, {40, "3"}});
  EXPECT_EQ(Valeur("Souscripteur"), "<absent>");
  EXPECT_EQ(Valeur("Option fiscale retenue"), "Déductibilité fiscale des cotisations");
  EXPECT_EQ(Valeur("TMI retenue en phase d'épargne"), "30 %");
  EXPECT_EQ(Valeur("Type de sortie"), "Capital partagé en 3 fractions");

  struct Reversion {
    const char* cellule;
    const char* texte;
  } reversions[] = {{"60", "Rente réversible à 60 %"},
                    {"0.4", "Rente non réversible"},
                    {"", "Rente non réversible"}};
  for (const Reversion& r : reversions) {
    Etude(3, {{17, "1"}, {30, "1.5"}, {31, r.cellule}});
    EXPECT_EQ(Valeur("Type de sortie"), "Rente viagère");
    EXPECT_EQ(Valeur("Indexation des arrérages de rente"), "1,5 %");
    EXPECT_EQ(Valeur("Réversibilité de la rente"), r.texte) << r.cellule;
  }
}

TEST_F(NewPer, SavingsTotalsIncludeEveryYear) {
  Etude(4, {{14, "0"}},
        {"IWPHASE1PER|1||45,700,1000,500,480,2.1,3.5,505,490,995",
         "IWPHASE1PER|2||46,700,1000,500,480,2.1,3.5,1020,1000,2020"});
  const auto fmg = trace.RangeesDeStyle("FMG");
  ASSERT_EQ(fmg.size(), 1u);
  EXPECT_EQ(fmg[0].cellules[1], "1 400");
  EXPECT_EQ(fmg[0].cellules[2], "2 000");
  EXPECT_EQ(trace.RangeesDeStyle("L1").at(0).cellules[5], "2,1");
  EXPECT_TRUE(Commence("Vous avez opté pour la déductibilité"));
  Etude(4, {{14, "1"}});
  EXPECT_EQ(trace.RangeesDeStyle("FMG").at(0).cellules[1], "");
  EXPECT_TRUE(Commence("Vous n'avez pas opté pour la déductibilité"));
}

TEST_F(NewPer, ExitParagraphByExitAndTaxOption) {
  struct Cas {
    const char* sortie;
    const char* option;
    const char* signet;
    const char* debut;
  } cas[] = {
      {"0", "0", "Phase de sortie en capital;IMPNEWPER;4",
       "Vous avez opté pour la déductibilité fiscale des cotisations investies sur le PER. Les "
       "sommes issues"},
      {"", "1", "Phase de sortie en capital;IMPNEWPER;4",
       "Vous n'avez pas opté pour la déductibilité fiscale des cotisations investies sur le PER. "
       "En phase de retrait"},
      {"1", "", "Phase de sortie en rente viagère;IMPNEWPER;4",
       "Vous avez opté pour la déductibilité fiscale des cotisations investies sur le PER. En "
       "contrepartie les arrérages"},
      {"12", "1", "Phase de sortie en rente viagère;IMPNEWPER;4",
       "Vous n'avez pas opté pour la déductibilité fiscale des cotisations investies sur le PER. "
       "Les arrérages de rente viagère seront taxés"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.sortie) + "/" + c.option);
    Etude(5, {{14, c.option}, {17, c.sortie}},
          {"IWPHASE2PER|1||65,1000,500,100,50,900,450,1350,1350",
           "IWPHASE3PER|1||65,3000,400,2600,2600"});
    EXPECT_EQ(signets.back(), c.signet);
    ASSERT_EQ(paragraphes.size(), 1u);
    EXPECT_EQ(paragraphes[0].rfind(c.debut, 0), 0u) << paragraphes[0];
    const auto l1 = trace.RangeesDeStyle("L1");
    ASSERT_EQ(l1.size(), 1u);
    EXPECT_EQ(l1[0].cellules.size(), *c.sortie == '1' ? 5u : 9u);
  }
}

}  // namespace
}  // namespace velmora
