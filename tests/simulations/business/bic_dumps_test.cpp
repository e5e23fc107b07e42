// GARNIER's shop moved into a SARL by sale and by contribution, and their
// synthesis, as the producers write them from the sample installation: the
// rows the change-of-legal-form reports print from.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "common/scripted_host_support.h"
#include "foundation/database/print_rows.h"
#include "foundation/print_jobs/job_writer.h"
#include "platform/output_file.h"
#include "simulations/business/bic_rows.h"
#include "simulations/business/company_study_loader.h"
#include "simulations/business/register.h"
#include "simulations/business/sample_business_fixture.h"
#include "wizard/collect/producer_table.h"

namespace velmora::testing {
namespace {

constexpr const char* kJob = "20250101120000";
const std::string kVente = "SIMBICV1        010000051001";
const std::string kApport = "SIM_BIC         010000051001";

class BicDumps : public EchantillonEntreprise {
 protected:
  void SetUp() override {
    EchantillonEntreprise::SetUp();
    ReinitialiseEtudesBic();
  }
  void TearDown() override {
    ReinitialiseEtudesBic();
    ReinitialiseMoteursBic();
    EchantillonEntreprise::TearDown();
  }
  static std::string Dump() { return EchantillonEntreprise::Dump(kJob); }
  static std::vector<std::string> Lignes(const std::string& code) {
    std::vector<std::string> r;
    for (const std::string& l : LignesInterfa(kJob))
      if (l.compare(0, code.size() + 1, code + "|") == 0) r.push_back(l);
    return r;
  }
};

TEST_F(BicDumps, GarnierShopSoldToTheSarlLeavesIncomesAndSalariesAsTheyWere) {
  ScriptedHostForTest hote("");
  const auto revenus = ContenuFichier("REVENUS", "CODCLEF");
  const auto salaires = ContenuFichier("SALCLI", "CODCLISOCSAL");
  PrepareImpBicV(kVente, kJob);
  EXPECT_EQ(ContenuFichier("REVENUS", "CODCLEF"), revenus);
  EXPECT_EQ(ContenuFichier("SALCLI", "CODCLISOCSAL"), salaires);
  CompareAuGolden(Golden("garnier_bic_sale.txt"), Dump());
  // The job keeps its own study's detail for the contract chapter.
  const RSimSelDetail* detail = DetailEtudeVenteDuTravail(CleTravail("", kJob));
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->TauxFraisRente.Get(), ChargeEtudeBicV(kVente).Detail.TauxFraisRente.Get());

  // Five years (2025 to 2029): the company's first treasury row follows the
  // practice's five and the chart's blank row.
  const auto a = Lignes("IW_SIMSEL6A");
  ASSERT_EQ(a.size(), 10u);
  EXPECT_EQ(a[5].substr(0, 19), "IW_SIMSEL6A|00007||");
  // Step 8 with a life-insurance rubric: the contract flag is "False".
  EXPECT_EQ(Lignes("IW_SIMSELEXC").at(0), "IW_SIMSELEXC|00001||False,1,03001,");
  EXPECT_EQ(Lignes("IWTYPIMP").at(0),
            "IWTYPIMP|||IMPBICV,1,O,O,O,O,O,O,O,O,O,O,O,O,O,O,O,O,O,O,O,O,O,O,O");
}

// The cells of a row.
std::vector<std::string> Cellules(const std::string& ligne) {
  std::vector<std::string> c;
  const std::string texte = ligne.substr(ligne.rfind("||") + 2);
  size_t debut = 0;
  for (size_t fin; (fin = texte.find(',', debut)) != std::string::npos; debut = fin + 1)
    c.push_back(texte.substr(debut, fin - debut));
  c.push_back(texte.substr(debut));
  return c;
}

// The cells of a row, blanks taken off each cell.
std::vector<std::string> CellulesSansBlancs(const std::string& ligne) {
  std::vector<std::string> c = Cellules(ligne);
  for (std::string& x : c) x.erase(std::remove(x.begin(), x.end(), ' '), x.end());
  return c;
}

// A study's cumulated available income is one figure on every page: the
// budgets' totals ("IW_SimSel7D", "7E") and the assessment ("10A") sum the
// years unrounded and round the total once (the sale printed 264 188 in the
// one and 264 189 in the other).
TEST_F(BicDumps, CumulatedIncomesOneFigureOnEveryPage) {
  ScriptedHostForTest hote("");
  PrepareImpBicV(kVente, kJob);
  auto d = CellulesSansBlancs(Lignes("IW_SIMSEL7D").at(0));
  auto bilan = CellulesSansBlancs(Lignes("IW_SIMSEL10A").at(0));
  EXPECT_EQ(d[4], bilan[0]);  // the manager's
  EXPECT_EQ(d[0], bilan[5]);  // the shop's
  SupprimeLignesInterfa(kJob);
  PrepareImpBic(kApport, kJob);
  d = CellulesSansBlancs(Lignes("IW_SIMSEL7D").at(0));
  const auto e = CellulesSansBlancs(Lignes("IW_SIMSEL7E").at(0));
  bilan = CellulesSansBlancs(Lignes("IW_SIMSEL10A").at(0));
  EXPECT_EQ(d[3], e[1]);
  EXPECT_EQ(d[3], bilan[0]);
  EXPECT_EQ(d[0], e[0]);
  EXPECT_EQ(d[0], bilan[1]);
}

// The treasuries compared: each year's gap is the difference of the two
// euros printed beside it, and the totals row adds the printed figures
// (the contribution printed 62 655 and 46 444 with a gap of -16 212, the
// difference of the unrounded flows).
TEST_F(BicDumps, TheTreasuriesGapIsThatOfThePrintedEuros) {
  ScriptedHostForTest hote("");
  for (const bool vente : {true, false}) {
    const char* etude = vente ? "sale" : "contribution";
    SupprimeLignesInterfa(kJob);
    if (vente)
      PrepareImpBicV(kVente, kJob);
    else
      PrepareImpBic(kApport, kJob);
    const auto lignes = Lignes("IW_SIMSEL6B");
    ASSERT_FALSE(lignes.empty()) << etude;
    long individuel = 0, societe = 0, ecart = 0;
    for (const std::string& l : lignes) {
      const auto x = CellulesSansBlancs(l);
      ASSERT_GE(x.size(), 4u) << l;
      EXPECT_EQ(std::stol(x[3]), std::stol(x[2]) - std::stol(x[1])) << etude << ": " << l;
      individuel += std::stol(x[1]);
      societe += std::stol(x[2]);
      ecart += std::stol(x[3]);
    }
    const auto total = CellulesSansBlancs(Lignes("IW_SIMSEL6C").at(0));
    EXPECT_EQ(std::stol(total[0]), individuel) << etude;
    EXPECT_EQ(std::stol(total[1]), societe) << etude;
    EXPECT_EQ(std::stol(total[2]), ecart) << etude;
  }
}

TEST_F(BicDumps, GarnierShopContributedToTheSarl) {
  ScriptedHostForTest hote("");
  const auto revenus = ContenuFichier("REVENUS", "CODCLEF");
  const auto salaires = ContenuFichier("SALCLI", "CODCLISOCSAL");
  PrepareImpBic(kApport, kJob);
  EXPECT_EQ(ContenuFichier("REVENUS", "CODCLEF"), revenus);
  EXPECT_EQ(ContenuFichier("SALCLI", "CODCLISOCSAL"), salaires);
  CompareAuGolden(Golden("garnier_bic_contribution.txt"), Dump());
  const auto a = Lignes("IW_SIMSEL6A");
  ASSERT_EQ(a.size(), 10u);
  EXPECT_EQ(a[5].substr(0, 19), "IW_SIMSEL6A|00006||");
  // Under the deferral regime the spread gain has its second row.
  EXPECT_EQ(Lignes("IW_SIMSEL2").size(), 2u);
}

TEST_F(BicDumps, GarnierSynthesisOfBothWays) {
  ScriptedHostForTest hote("");
  const auto revenus = ContenuFichier("REVENUS", "CODCLEF");
  const auto salaires = ContenuFichier("SALCLI", "CODCLISOCSAL");
  PrepareImpBicS(kVente, kApport, kJob);
  EXPECT_EQ(ContenuFichier("REVENUS", "CODCLEF"), revenus);
  EXPECT_EQ(ContenuFichier("SALCLI", "CODCLISOCSAL"), salaires);
  CompareAuGolden(Golden("garnier_bic_synthesis.txt"), Dump());
}

// The wizard hands the producer the sale's key as the subject and as the
// start of the row text; the contribution is the caller's second key, or the
// one stored beside the sale: the same rows either way.
TEST_F(BicDumps, TheWizardsCallComparesTheSaleWithItsContribution) {
  RegisterBusinessProducers();
  const Producteur* producteur = TrouveProducteur("PrepareImpBicS");
  ASSERT_NE(producteur, nullptr);
  for (const std::string& second : {std::string(), kApport}) {
    SCOPED_TRACE(second);
    ScriptedHostForTest hote("");
    AppelProducteur a;
    a.cle = kVente;
    a.texte = kVente;
    a.cle2 = second;
    a.cleImpression = kJob;
    (*producteur)(a);
    CompareAuGolden(Golden("garnier_bic_synthesis.txt"), Dump());
  }
}

TEST_F(BicDumps, ASynthesisMissingAStudySaysWhichAndPrintsNothing) {
  ScriptedHostForTest hote("");
  const std::string absente = "SIM_BIC         010000051009";
  PrepareImpBicS(kVente, absente, kJob);
  EXPECT_TRUE(LignesInterfa(kJob).empty());
  const auto commandes = hote.Commands();
  EXPECT_NE(std::find(commandes.begin(), commandes.end(),
                      "ERREUR,L'étude " + absente +
                          " est introuvable : la synthèse n'est pas imprimée."),
            commandes.end());
}

// The wizard names only the sale study: the synthesis finds the contribution
// study stored beside it.
TEST_F(BicDumps, TheContributionStudyBesideASale) {
  const struct {
    std::string vente, apport;
  } cas[] = {
      {kVente, kApport},                                    // same dossier and sequence
      {"SIMBICV1        010000051007", kApport},            // the dossier's only one
      {"SIMBICV1        010000099001", "SIM_BIC         010000099001"},  // none: the same key
  };
  for (const auto& c : cas) EXPECT_EQ(CleEtudeApportDeVente(c.vente, "SIM_BIC"), c.apport) << c.vente;
  EXPECT_EQ(CleEtudeApportDeVente("SIMBICV1", "SIM_BIC"), "");
}

// The placements are paid out of what the seller has at once; the vendor
// credit comes back only year by year. GARNIER receives 10 000 + 200 000 -
// (2 000 + 15 000 + 9 310) = 183 690 and pays the goodwill gain's tax
// (12.8 % + 18.6 % of 170 000 = 53 380), the debts 5 000, his own costs
// 1 000 and the capital 10 000: 114 310 left, which the stored study places
// whole (87 931 + 26 379). A stored study that places a euro more, or the
// 130 000 it once placed, still prints: its placements cut down to 114 310,
// each in proportion, and a sentence with the two figures says so.
TEST_F(BicDumps, PlacementsBeyondWhatIsAvailableAtOnceAreCappedAndSaidSo) {
  const struct {
    float assurance, titres;
    const char* message;
    const char* plafonnes;  // the two placements as printed
  } cas[] = {
      {87931, 26379, nullptr, "87 931|26 379"},
      {0, 0, nullptr, "|"},
      {87932, 26379, "114 311 €", "87 931|26 379"},
      {100000, 30000, "130 000 €", "87 931|26 379"},
      {130000, 0, "130 000 €", "114 310|"},
  };
  // Outputs failed by the tests run before this one are not this study's.
  ForgetFailedOutputs();
  for (const auto& c : cas) {
    SCOPED_TRACE(c.assurance + c.titres);
    ASSERT_TRUE(LitEnregistrementExact("PRODUITS", "CLEFPROD", kVente));
    std::memcpy(TamponHF("PRODUITS") + 922, &c.assurance, sizeof c.assurance);
    std::memcpy(TamponHF("PRODUITS") + 926, &c.titres, sizeof c.titres);
    HModifie("PRODUITS");
    ScriptedHostForTest hote("");
    EcritLigneInterfa(kJob, "IWTYPIMP", 0, 0, "ANCIEN");
    PrepareImpBicV(kVente, kJob);
    EXPECT_NEAR(DisponibleImmediatBicV(), 114310, 0.5);
    const auto commandes = hote.Commands();
    EXPECT_TRUE(FailedOutputs().empty());
    const std::vector<std::string> lignes = Lignes("IW_SIMSEL3");
    ASSERT_EQ(lignes.size(), 4u);  // the seller, the total and two placements
    const std::string placements = Cellules(lignes[2])[2] + "|" + Cellules(lignes[3])[2];
    EXPECT_EQ(placements, c.plafonnes);
    const std::vector<std::string> total = Cellules(lignes[1]);
    ASSERT_GE(total.size(), 3u);
    const std::string note = std::string("Les placements prévus (") + (c.message ? c.message : "") +
                             ") dépassent les 114 310 € disponibles dès la cession (le "
                             "crédit-vendeur n'est remboursé qu'année après année) : chacun est "
                             "réduit à proportion.";
    if (!c.message) {
      EXPECT_EQ(total[2], "");
      continue;
    }
    EXPECT_EQ(total[0], "114 310");
    EXPECT_EQ(total[1], "0");
    EXPECT_EQ(total[2], note);
    EXPECT_NE(std::find(commandes.begin(), commandes.end(), "INFO," + note), commandes.end());
    // The rest of the study prints.
    EXPECT_FALSE(Lignes("IW_SIMSEL10A").empty());
  }
}

TEST_F(BicDumps, AStudyThatDoesNotExistWritesNothing) {
  EcritLigneInterfa(kJob, "IWTYPIMP", 0, 0, "ANCIEN");
  PrepareImpBicV("SIMBICV1        010000051009", kJob);
  PrepareImpBic("SIM_BIC         010000051009", kJob);
  EXPECT_EQ(LignesInterfa(kJob), std::vector<std::string>{"IWTYPIMP|||ANCIEN"});
}

TEST_F(BicDumps, WithoutAContractTheBudgetRowsEndWithMinusOne) {
  ScriptedHostForTest hote("");
  EcritEnteteImpBicV(kVente, kJob);
  for (auto& r : EtudeBicV.Etude.Rubriques)
    if (r.Get() == "07001") r.Set("04001");
  SupprimeLignesInterfa(kJob);
  EcritBudgetsBicV(kVente, kJob);
  EXPECT_TRUE(Lignes("IW_SIMSEL7E").empty());
  EXPECT_TRUE(Lignes("IW_SIMSEL7F").empty());
  const auto c = Lignes("IW_SIMSEL7C");
  ASSERT_EQ(c.size(), 5u);
  for (const std::string& l : c) EXPECT_EQ(l.substr(l.size() - 4), ",-1,") << l;
}

TEST_F(BicDumps, TheTreasurySectionLeavesTheStudysRepaymentsAndDividendsAsTheyWere) {
  ScriptedHostForTest hote("");
  EcritEnteteImpBicV(kVente, kJob);
  const RSimSelDetail avant = EtudeBicV.Detail;
  EcritTresoreriesBicV(kVente, kJob);
  EXPECT_EQ(std::memcmp(&avant, &EtudeBicV.Detail, sizeof avant), 0);
  EXPECT_EQ(Lignes("IW_SIMSEL6D").size(), 5u);
}

TEST_F(BicDumps, ARowPastTheRowWidthIsRefusedAndTheUserTold) {
  ScriptedHostForTest hote("");
  // 200 + 54 characters and their two commas: one too many.
  EcritLigneBic(kJob, "IW_SimSel8A", 3, {std::string(200, 'x'), std::string(54, 'y')});
  EcritLigneBic(kJob, "IW_SimSel8A", 4, {std::string(200, 'x'), std::string(53, 'y')});
  const auto lignes = Lignes("IW_SIMSEL8A");
  ASSERT_EQ(lignes.size(), 1u);
  EXPECT_EQ(lignes[0].substr(0, 19), "IW_SIMSEL8A|00004||");
  const auto commandes = hote.Commands();
  EXPECT_NE(std::find(commandes.begin(), commandes.end(),
                      "INFO,La ligne IW_SimSel8A 3 de l'étude dépasse 255 caractères : elle "
                      "n'est pas imprimée."),
            commandes.end());
}

// The company way's pensions 3 000 below the practice's.
MoteursBic MoteursEcart(double individuel, double societe) {
  MoteursBic m = MoteursBicStandard();
  m.retraites = [=](const EnteteEtudeSel&, const ResultatsEtudeSel&) {
    RetraitesBic r;
    r.Calculee = true;
    r.Libelle = "Retraite à percevoir en 2029 (Commerçant)";
    r.Individuel[0].Pension = static_cast<float>(individuel);
    r.Societe[0].Pension = static_cast<float>(societe);
    return r;
  };
  return m;
}

TEST_F(BicDumps, APensionLostIsMadeUpByAnnuitiesAndAGapOfTenOrLessIsNot) {
  ScriptedHostForTest hote("");
  EcritEnteteImpBicV(kVente, kJob);
  RemplaceMoteursBic(MoteursEcart(12000, 9000));
  SupprimeLignesInterfa(kJob);
  EcritRetraiteBicV(kVente, kJob);
  const auto d = Lignes("IW_SIMSEL14D");
  ASSERT_EQ(d.size(), 1u);
  EXPECT_NE(d[0].find(",3 000 €,"), std::string::npos) << d[0];
  EXPECT_EQ(Lignes("IW_SIMSEL14B").size(), 5u);
  EXPECT_EQ(Lignes("IW_SIMSEL14C").size(), 1u);
  EXPECT_FLOAT_EQ(CalculeEcartRetraiteBicV(EtudeBicV, MoteursBicEnCours()).PerteRetraite, 3000);

  RemplaceMoteursBic(MoteursEcart(9010, 9000));
  SupprimeLignesInterfa(kJob);
  EcritRetraiteBicV(kVente, kJob);
  EXPECT_EQ(Lignes("IW_SIMSEL14A").size(), 3u);
  EXPECT_TRUE(Lignes("IW_SIMSEL14D").empty());
  ReinitialiseMoteursBic();
}

}  // namespace
}  // namespace velmora::testing
