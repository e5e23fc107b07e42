// GARNIER's BNC practice moved into her SELARL, printed from the rows the
// sale and contribution producers wrote (tests/simulations/business/golden):
// the yearly chapters run over her years up to retirement.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/current/business/takeover_dump_fixture.h"
#include "reports/current/legal_form/legal_form_fixture.h"

namespace velmora {
namespace {

// The study is the partner's: Isabelle, born in 1969, retiring at 64, moved
// on 1 January 2025: N = 1969 + 64 - 2025 + 1 = 9 years, 2025 to 2033.
std::string FoyerGarnier() {
  std::string f = testing::kFoyerTransformation;
  const std::string naissance = "15 = 19700920\n    20 = 62";
  f.replace(f.find(naissance), naissance.size(), "15 = 19690902\n    20 = 64");
  return f;
}

class GarnierSelarlAccounts : public testing::LegalFormHarness {
 protected:
  void Etude(const std::string& classe, const std::string& code, const std::string& dump) {
    Recommence();
    Charge(FoyerGarnier());
    std::string erreur;
    ASSERT_TRUE(testing::ChargeLignesDump(testing::LignesDumpReprise(dump), &erreur)) << erreur;
    auto r = Cree(classe, code);
    ASSERT_NE(r, nullptr) << classe;
    r->Imprime("");
  }
  std::vector<std::string> Annees(const std::string& chapitre) const {
    // The yearly rows: "L2"/"L1", or the shaded and framed "(L)" cells.
    std::vector<std::string> r;
    for (const char* style : {"L", "(L)"})
      for (const auto& x : trace.rangees)
        if (x.descripteur.rfind(style, 0) == 0 && x.descripteur.rfind("LB", 0) != 0 &&
            x.chapitre.find(chapitre) != std::string::npos && !x.cellules.empty())
          r.push_back(x.cellules[0]);
    return r;
  }
  // The labels of the study's first chart, the taxable results' (the
  // treasury and budget charts follow it).
  std::vector<std::string> Etiquettes() const {
    std::vector<std::string> r;
    for (const auto& s : trace.scripts) {
      for (const std::string& l : s)
        if (l.rfind("#ETIQUETTES=", 0) == 0) r.push_back(l.substr(12));
      if (!r.empty()) break;
    }
    return r;
  }
};

const std::vector<std::string> kAnnees = {"2025", "2026", "2027", "2028", "2029",
                                          "2030", "2031", "2032", "2033"};

TEST_F(GarnierSelarlAccounts, SaleStudy) {
  Etude("Timp_Sel_V2", "IMPSELARL", "garnier_selarl_sale.txt");
  EXPECT_EQ(Annees("Compte d'exploitation BNC/BIC"), kAnnees);
  // The company's rows start at line N + 2 = 11.
  EXPECT_EQ(Annees("Compte d'exploitation SELARL/SARL"), kAnnees);
  EXPECT_EQ(Annees("Comparatif des résultats fiscaux"), kAnnees);
  EXPECT_TRUE(Contient("1,50 %"));
  EXPECT_EQ(Etiquettes(),
            (std::vector<std::string>{"2025", "26", "27", "28", "29", "30", "31", "32", "33"}));
  EcritPdf("legal_form_garnier_selarl_sale");
}

TEST_F(GarnierSelarlAccounts, ContributionStudy) {
  Etude("Timp_Sel2_V2", "IMPSELARL2", "garnier_selarl_contribution.txt");
  EXPECT_EQ(Annees("Compte d'exploitation en BNC/BIC"), kAnnees);
  EXPECT_EQ(Annees("Compte d'exploitation en SELARL/SARL"), kAnnees);
  EXPECT_EQ(Annees("Comparatif des résultats fiscaux"), kAnnees);
  // The contribution study prints no rate.
  EXPECT_FALSE(Contient("1.50 %"));
  EXPECT_EQ(Etiquettes().size(), 9u);
  EcritPdf("legal_form_garnier_selarl_contribution");
}

}  // namespace
}  // namespace velmora
