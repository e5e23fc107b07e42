// The ceiling of tax reductions on stored simulations: the report loads the
// simulation its job names, computes it and prints its parameters and the
// detail of each investment year; a key of another household is refused.
//
// Figures (ceilings by investment year: 2009 25 000 + 10 % of the taxable
// income, 2010 20 000 + 8 %, 2011 18 000 + 6 %, 2012 18 000 + 4 %, from
// 2013 10 000 plus 8 000 for overseas investments and SOFICA): tax year
// 2013 with 12 000 hors OM and 9 000 OM declared retains 10 000 and 8 000,
// exceeds by 2 000 and 1 000, and 3 000 are not retained. The golden was
// checked against that simulation before it was accepted: its 2012 to 2009
// lines (taxable income 0) have their ceilings 18 000, 18 000, 20 000 and
// 25 000, nothing declared, nothing used by the later years.
#include "reports/current/tax_projection/tax_ceiling_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "document/base/print_constants.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"
#include "foundation/database/records.h"
#include "foundation/settings/edition.h"
#include "platform/text_encoding.h"
#include "reports/current/tax_projection/trace_cells.h"
#include "reports/older/wealth_review/register.h"
#include "reports/older/wealth_review/tax_ceiling_report.h"
#include "reports/support/report_harness.h"
#include "simulations/tax_ceiling/tax_ceiling.h"

namespace velmora {
namespace {

const char kGoldenPNF[] = "tests/reports/current/tax_projection/golden/";

std::string ClePNF(const std::string& client, const std::string& numero) {
  return std::string("SIMULPNF") + std::string(8, ' ') + client + numero;
}

class TaxCeilingReport : public testing::ReportHarness {
 protected:
  // The household facts a case sets stay with it.
  void TearDown() override {
    ReinitialiseEtatMenage();
    ImpressionsActuelles = true;
    CodeEdition.clear();
    testing::ReportHarness::TearDown();
  }
  // Stores a simulation of the tax year for the client under number "000".
  void Stocke(const std::string& client, int anneeFiscale, float rngi,
              const std::vector<std::pair<float, float>>& horsOmEtOm,
              const std::vector<float>& uniques = {}, const std::string& numero = "000") {
    RSimPNF r;
    std::memset(&r, 0, sizeof r);
    r.Dossier.Set(client);
    r.Numero.Set(numero);
    r.Nom.Set("Étude 2013");
    r.DateReference.Set(std::to_string(anneeFiscale) + "0101");
    r.RNGI.Set(rngi);
    for (size_t i = 0; i < horsOmEtOm.size(); ++i) {
      r.Annees[i].ReductionDeclareeHorsOM.Set(horsOmEtOm[i].first);
      r.Annees[i].ReductionDeclareeOM.Set(horsOmEtOm[i].second);
    }
    for (size_t i = 0; i < uniques.size(); ++i) r.Annees[i].ReductionDeclaree.Set(uniques[i]);
    HRaz("PRODUITS");
    std::memcpy(&RProduits, &r, sizeof r);
    RProduits.Type.Set("SIMULPNF");
    RProduits.SousCode.Set(std::string(8, ' '));
    RProduits.Dossier.Set(client);
    RProduits.Sequence.Set(numero);
    HAjoute("PRODUITS");
  }
  void Lance(const std::string& cle, const std::string& flags = "IMPSIMPNF,1,O,O,O") {
    Charge(testing::kFoyerDupont);
    std::vector<std::string> lignes = {"IWTYPIMP|||" + flags};
    if (!cle.empty()) lignes.push_back("IWSIMPNFID|||" + cle);
    std::string erreur;
    ASSERT_TRUE(testing::ChargeLignesDump(lignes, &erreur)) << erreur;
    Imprime<Timp_pnf_V2>("IMPSIMPNF", flags);
  }
  // The same job printed by the older layout's class.
  void LanceAncienne(const std::string& cle, const std::string& flags = "IMPSIMPNF,1,O,O,O") {
    Charge(testing::kFoyerDupont);
    std::vector<std::string> lignes = {"IWTYPIMP|||" + flags};
    if (!cle.empty()) lignes.push_back("IWSIMPNFID|||" + cle);
    std::string erreur;
    ASSERT_TRUE(testing::ChargeLignesDump(lignes, &erreur)) << erreur;
    ImpressionsActuelles = false;
    Imprime<Timp_pnf>("IMPSIMPNF", flags);
    ImpressionsActuelles = true;
  }
  // Every row's cells, the Talmo band rows left out.
  std::vector<std::string> Cellules() const { return testing::CellulesHorsBandes(trace); }
  // The row models of the reduction rows of the parameters, in order.
  std::vector<std::string> Modeles() const {
    std::vector<std::string> r;
    for (const auto& x : trace.rangees)
      if (!x.cellules.empty() && x.cellules[0].rfind("Réduction d'impôt au titre", 0) == 0)
        r.push_back(x.descripteur.substr(0, 6));
    return r;
  }
  // The rows drawn under a chapter, cells joined by "|".
  std::vector<std::string> Rangees(const std::string& debut, const std::string& chapitre) const {
    return testing::CellulesJointes(trace, debut, chapitre);
  }
};

TEST_F(TaxCeilingReport, ReductionsOverBothCeilingsOf2013) {
  Stocke("DU0000011", 2013, 0, {{12000, 9000}});
  Lance(ClePNF("DU0000011", "000"));
  const std::vector<std::string> details = Rangees("STYLE1/100,35,35", "Détails");
  ASSERT_GE(details.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(details.begin(), details.begin() + 4),
            (std::vector<std::string>{"Plafond année 2013|10 000 €|8 000 €",
                                      "Plafond disponible|10 000 €|8 000 €",
                                      "Réduction déclarée|12 000 €|9 000 €",
                                      "Réduction retenue|10 000 €|8 000 €"}));
  EXPECT_EQ(Rangees("FMG/100,35,35", "Détails"),
            (std::vector<std::string>{"Dépassement|2 000 €|1 000 €"}));
  // 2012: the tax year's reductions used its ceiling first.
  const std::vector<std::string> annee2012 = Rangees("STYLE1/135,35", "Détails");
  ASSERT_GE(annee2012.size(), 2u);
  EXPECT_EQ(annee2012[0], "Plafond année 2012|18 000 €");
  EXPECT_EQ(annee2012[1], "Réductions effectivement déduites au titre de l'année 2013|18 000 €");
  const std::string pages = Pages();
  EXPECT_NE(pages.find(Cp1252ToUtf8("La restitution est de : 3 000 €.")), std::string::npos);
  EXPECT_EQ(pages.find("futur investissement"), std::string::npos);
  // Parameters: the declared and retained tables, OM split from 2013; the
  // four earlier years, without a reduction, have no row of 0.
  const std::vector<std::string> params = Rangees("STYLE", "Paramètres");
  ASSERT_EQ(params.size(), 2u * 2);
  EXPECT_EQ(params[0], "Réduction d'impôt au titre d'investissement hors OM 2013|12 000 €");
  EXPECT_EQ(params[1], "Réduction d'impôt au titre d'investissement OM 2013|9 000 €");
  EXPECT_EQ(params[2], "Réduction d'impôt au titre d'investissement hors OM 2013|10 000 €");
  EXPECT_EQ(params[3], "Réduction d'impôt au titre d'investissement OM 2013|8 000 €");
  EXPECT_EQ(Rangees("FMG/90,25", "Paramètres"),
            (std::vector<std::string>{"Total|21 000 €", "Total|18 000 €"}));
}

TEST_F(TaxCeilingReport, PeriodLabelsByLine) {
  // Tax year 2012: one amount a year; line 0 has no later year, line 1 the
  // tax year, line 2 on a period.
  Stocke("DU0000011", 2012, 50000, {}, {5000, 0, 0, 0});
  Lance(ClePNF("DU0000011", "000"));
  const std::vector<std::string> lignes = Rangees("STYLE1/135,35", "Détails");
  std::vector<std::string> periodes;
  for (const std::string& l : lignes)
    if (l.rfind("Aucune", 0) == 0 || l.rfind("Réductions effectivement", 0) == 0) periodes.push_back(l);
  EXPECT_EQ(periodes,
            (std::vector<std::string>{
                "Réductions effectivement déduites au titre de l'année 2012|5 000 €",
                "Réductions effectivement déduites au titre des années 2011 à 2012|5 000 €",
                "Réductions effectivement déduites au titre des années 2010 à 2012|5 000 €"}));
  // 2012 ceiling 18 000 + 4 % of 50 000; left 15 000 after 5 000 retained.
  EXPECT_EQ(lignes.front(), "Plafond année 2012|20 000 €");
  EXPECT_EQ(Rangees("FMG/135,35", "Détails").front(), "Disponible|15 000 €");
}

TEST_F(TaxCeilingReport, AvailableAmountParagraphOnlyWhenSomethingIsLeft) {
  // Nothing declared in 2014: the ceilings are left whole.
  Stocke("DU0000011", 2014, 0, {});
  Lance(ClePNF("DU0000011", "000"));
  const std::string pages = Pages();
  EXPECT_NE(pages.find("futur investissement"), std::string::npos);
  EXPECT_NE(pages.find(Cp1252ToUtf8("- 10 000 € pour une réduction hors OM.")), std::string::npos) << pages;
  EXPECT_EQ(pages.find("restitution"), std::string::npos);
}

TEST_F(TaxCeilingReport, AMissingRowPrintsANewSimulation) {
  Lance("");
  EXPECT_EQ(Rangees("LB/", "Paramètres").front(), "Libellé de la simulation|:|Simulation au 07/03/2024");
  EXPECT_TRUE(trace.anomalies.empty());
}

TEST_F(TaxCeilingReport, AnotherHouseholdsSimulationIsRefused) {
  Stocke("ZZ0000991", 2013, 0, {{12000, 9000}});
  Lance(ClePNF("ZZ0000991", "000"));
  EXPECT_TRUE(signets.empty());
  EXPECT_TRUE(trace.rangees.empty());
  ASSERT_EQ(trace.anomalies.size(), 1u);
  EXPECT_EQ(CodeDossierCourant, "DU0000011");
}

TEST_F(TaxCeilingReport, TheCouplesCodeLastsForTheRunOnly) {
  Stocke("DU0000011", 2013, 0, {{12000, 9000}});
  Charge(testing::kFoyerDupont);
  SituationCouple = 1;
  std::string erreur;
  ASSERT_TRUE(testing::ChargeLignesDump(
      {"IWTYPIMP|||IMPSIMPNF,1,O,O,O", "IWSIMPNFID|||" + ClePNF("DU0000011", "000")}, &erreur));
  Imprime<Timp_pnf_V2>("IMPSIMPNF");
  EXPECT_FALSE(trace.rangees.empty());
  EXPECT_EQ(CodeDossierCourant, "DU0000011");
  EXPECT_EQ(SimPNFCourante, nullptr);
  // A page carried over repeats its chapter's entry.
  signets.erase(std::unique(signets.begin(), signets.end()), signets.end());
  EXPECT_EQ(signets, (std::vector<std::string>{"IMP_Simulation", "Entête de chapitre;IMPSIMPNF;1",
                                               "Paramètres;IMPSIMPNF;2", "Détails;IMPSIMPNF;3"}));
}

TEST_F(TaxCeilingReport, WholeStudy) {
  Stocke("DU0000011", 2013, 0, {{12000, 9000}});
  Lance(ClePNF("DU0000011", "000"));
  testing::CompareAvecGolden(std::string(kGoldenPNF) + "tax_ceiling.pages.txt", Pages());
  EcritPdf("tax_ceiling");
}

// Both layouts print the same simulation's amounts; the older one
// alternates its declared rows once per year and draws the band rows in
// Talmo only.
TEST_F(TaxCeilingReport, TheOlderLayoutPrintsTheSameAmounts) {
  const struct {
    int annee;
    std::vector<std::pair<float, float>> horsOmEtOm;
    std::vector<float> uniques;
    std::vector<std::string> declarees;  // the older declared rows' models
    std::vector<std::string> lignes;     // rows the older layout prints, by their start
  } cas[] = {
      {2012,
       {},
       {3000, 0, 0, 1000},
       {"STYLE1", "STYLE2"},  // the two years without a reduction have no row
       {"Réduction d'impôt au titre d'investissement 2012|3 000 €|",
        "Réduction d'impôt au titre d'investissement 2009|1 000 €|"}},
      {2014,
       {{4000, 2000}, {1000, 500}},
       {},
       {"STYLE1", "STYLE2", "STYLE2", "STYLE1"},
       {"Réduction d'impôt au titre d'investissement hors OM 2014|4 000 €|",
        "Réduction d'impôt au titre d'investissement OM 2013|500 €|",
        "Plafond année 2014|10 000 €|8 000 €|",
        "Réductions effectivement déduites au titre de l'année 2014|"}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.annee);
    Recommence();
    const std::string numero = std::to_string(c.annee).substr(1);
    Stocke("DU0000011", c.annee, 0, c.horsOmEtOm, c.uniques, numero);
    Lance(ClePNF("DU0000011", numero));
    const std::vector<std::string> actuel = Cellules();
    const std::vector<std::string> modelesActuels = Modeles();
    Recommence();
    LanceAncienne(ClePNF("DU0000011", numero));
    EXPECT_EQ(Cellules(), actuel);
    for (const std::string& l : c.lignes)
      EXPECT_TRUE(std::any_of(actuel.begin(), actuel.end(),
                              [&](const std::string& x) { return x.rfind(l, 0) == 0; }))
          << l;
    for (const std::string& l : actuel) EXPECT_NE(l.rfind("Dépassement", 0), 0u);
    // The retained rows alternate row by row in both layouts.
    const std::vector<std::string> modeles = Modeles();
    ASSERT_EQ(modeles.size(), 2 * c.declarees.size());
    EXPECT_EQ(std::vector<std::string>(modeles.begin(), modeles.begin() + c.declarees.size()),
              c.declarees);
    EXPECT_EQ(std::vector<std::string>(modeles.begin() + c.declarees.size(), modeles.end()),
              std::vector<std::string>(modelesActuels.begin() + c.declarees.size(),
                                       modelesActuels.end()));
    EXPECT_TRUE(trace.RangeesDeStyle("TBGC").empty());
    EXPECT_TRUE(trace.RangeesDeStyle("EFHC").empty());
  }
}

TEST_F(TaxCeilingReport, TheOlderLayoutDrawsTheBandRowsInTalmo) {
  Stocke("DU0000011", 2013, 0, {{12000, 9000}});
  CodeEdition = "TALMO";
  LanceAncienne(ClePNF("DU0000011", "000"));
  // The two tables of the parameters and one per year of the details.
  EXPECT_EQ(trace.RangeesDeStyle("TBGC").size(), 2u + 5u);
  EXPECT_EQ(trace.RangeesDeStyle("EFHC").size(), 2u + 5u);
}

TEST_F(TaxCeilingReport, TheOlderLayoutPrintsANewSimulationWithoutItsRow) {
  LanceAncienne("");
  EXPECT_EQ(Rangees("LB/", "Paramètres").front(), "Libellé de la simulation|:|Simulation au 07/03/2024");
  // No reduction: each table says so in a row rather than in rows of 0.
  for (const std::string& l : Rangees("STYLE", "Paramètres"))
    EXPECT_EQ(l.rfind("Aucune réduction d'impôt", 0), 0u) << l;
}

TEST_F(TaxCeilingReport, TheOlderClassGetsTheCodeBackEvenWhenAChapterFails) {
  Stocke("DU0000011", 2013, 0, {{12000, 9000}});
  SituationCouple = 1;
  verifieMiseEnPage = false;
  TraceRapport echec;
  echec.element = [](const std::string& motCle, const std::string&) {
    if (motCle == "Titre") throw std::runtime_error("drawing");
  };
  TraceRapport* avant = TraceRapportCourante;
  TraceRapportCourante = &echec;
  EXPECT_THROW(LanceAncienne(ClePNF("DU0000011", "000")), std::runtime_error);
  TraceRapportCourante = avant;
  ImpressionsActuelles = true;
  EXPECT_EQ(CodeDossierCourant, "DU0000011");
  EXPECT_EQ(SimPNFCourante, nullptr);
}

TEST_F(TaxCeilingReport, TheWizardsOlderClassPrintsTheStudy) {
  RegisterOlderWealthReviewReports();
  Stocke("DU0000011", 2013, 0, {{12000, 9000}});
  Charge(testing::kFoyerDupont);
  std::string erreur;
  ASSERT_TRUE(testing::ChargeLignesDump(
      {"IWTYPIMP|||IMPSIMPNF,1,O,O,O", "IWSIMPNFID|||" + ClePNF("DU0000011", "000")}, &erreur));
  EXPECT_EQ(ImprimeParCode("IMPSIMPNF", "", testing::Famille::Ancienne), "Timp_pnf");
  signets.erase(std::unique(signets.begin(), signets.end()), signets.end());
  EXPECT_EQ(signets, (std::vector<std::string>{"IMP_Simulation", "Entête de chapitre;IMPSIMPNF;1",
                                               "Paramètres;IMPSIMPNF;2", "Détails;IMPSIMPNF;3"}));
  testing::CompareAvecGolden("tests/reports/older/wealth_review/golden/tax_ceiling.pages.txt",
                             Pages());
  EcritPdf("older_tax_ceiling");
}

}  // namespace
}  // namespace velmora
