#include "simulations/business/bic_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/finance/loan_schedule.h"
#include "calc/pensions/pension_fixture.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/items/auxilmed.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/print_jobs/rows/legal_form_rows.h"
#include "simulations/business/loan_schedule_rows.h"
#include "simulations/business/sample_business_fixture.h"
#include "simulations/business/takeover_common.h"
#include "simulations/print_rows_support.h"

namespace velmora {
namespace {

using namespace velmora::testing;

int Compte(const std::string& texte, const std::string& motif) {
  int n = 0;
  for (size_t p = texte.find(motif); p != std::string::npos; p = texte.find(motif, p + 1)) ++n;
  return n;
}

TEST(DrapeauxEtapeBic, OneChapterMoreEachStepAndTheWholeStudyPastTheSixth) {
  struct Cas {
    int etape;
    int oVente, nVente, oApport;
  };
  const Cas cas[] = {{0, 2, 14, 2}, {1, 2, 14, 2}, {2, 4, 12, 3}, {3, 5, 11, 4},
                     {6, 8, 8, 7},  {7, 14, 0, 14}, {12, 14, 0, 14}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.etape);
    const std::string v = DrapeauxEtapeBicV(c.etape), a = DrapeauxEtapeBic(c.etape);
    EXPECT_EQ(Compte(v, "O"), c.oVente);
    EXPECT_EQ(Compte(v, "N"), c.nVente);
    EXPECT_EQ(Compte(a, "O"), c.oApport);
    EXPECT_EQ(Compte(a, "N"), 0);
  }
  // Step 2 of the contribution study: three O, then the twelve N of its row.
  EXPECT_EQ(DrapeauxEtapeBic(2) + ",N,N,N,N,N,N,N,N,N,N,N,N", "O,O,O,N,N,N,N,N,N,N,N,N,N,N,N");
}

TEST(DrapeauContratBicV, FalseOnlyPastTheSeventhStepWithAContractBeforeAnEmptyRubric) {
  struct Cas {
    int etape;
    std::vector<const char*> rubriques;
    const char* attendu;
  };
  const Cas cas[] = {
      {8, {"04001", "07002"}, "False"},
      {8, {"07001"}, "False"},
      {7, {"07002"}, "True"},  // the step field must exceed 7
      {8, {"04001", "", "07001"}, "True"},
      {8, {"02001"}, "True"},
  };
  for (const Cas& c : cas) {
    RSimSel s{};
    s.Entete.Etape.Set(static_cast<int16_t>(c.etape));
    for (size_t i = 0; i < c.rubriques.size(); ++i) s.Rubriques[i].Set(c.rubriques[i]);
    EXPECT_EQ(DrapeauContratBicV(s), c.attendu) << c.etape;
  }
}

TEST(AnniversaireEmpruntBicV, A29FebruaryStartFallsOn28FebruaryOutsideLeapYears) {
  EXPECT_EQ(AnniversaireEmpruntBicV("20240229", 2025), "20250228");
  EXPECT_EQ(AnniversaireEmpruntBicV("20240229", 2028), "20280229");
  EXPECT_EQ(AnniversaireEmpruntBicV("20241115", 2026), "20261115");
}

std::vector<std::vector<std::string>> Periodes(int periodicite, int echeances, const char* debut) {
  BlocEcheancierReprise bloc;
  CalculeEcheancier(EmpruntReprise(100000, 4, 0.3, echeances, debut,
                                   CodePeriodiciteReprise(periodicite)),
                    "");
  std::vector<std::vector<std::string>> lignes;
  ParcourtPeriodesEcheancier(echeances, periodicite, std::stoi(std::string(debut).substr(4, 2)),
                             std::stoi(std::string(debut).substr(0, 4)),
                             [&](int, const std::vector<std::string>& c) { lignes.push_back(c); });
  return lignes;
}

TEST(ParcourtPeriodesEcheancier, AQuarterlyLoanFromNovemberRestartsTheYearToDateSums) {
  const auto l = Periodes(2, 5, "20241115");
  ASSERT_EQ(l.size(), 5u);
  const char* mois[] = {"  11-2024", "  02-2025", "  05-2025", "  08-2025", "  11-2025"};
  for (size_t i = 0; i < l.size(); ++i) EXPECT_EQ(l[i][0], mois[i]);
  // The year-to-date capital is the period's alone after the year changes.
  EXPECT_EQ(l[0][3], l[0][2]);
  EXPECT_EQ(l[1][3], l[1][2]);
  EXPECT_NE(l[2][3], l[2][2]);
}

TEST(ParcourtPeriodesEcheancier, AYearlyLoanHasOneRowAYear) {
  const auto l = Periodes(3, 3, "20241201");
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[0][0], "  12-2024");
  EXPECT_EQ(l[2][0], "  12-2026");
  EXPECT_EQ(l[2][7], "");  // nothing owed after the last
}


const std::string kClientBic = "BG0000011";
const std::string kSocieteBic = "SARL0001";
const std::string kCommercant = "20001";

class RetraitesBicTest : public DossierTest {
 protected:
  void SetUp() override {
    DossierTest::SetUp();
    AjouteClient({.code = kClientBic, .naissance = "19700301", .civilite = "1", .ageRetraite = 64});
    AjoutePlafond("2024", 46368);
    AjouteProfes(kCommercant, "5", "18", "");
    AjouteRevenu(kClientBic, "40015", "001", 900000, "A");
    AjouteSalaire(kClientBic, kCommercant, 2020, 30000);
    AjouteProfession({.client = kClientBic, .profession = kCommercant, .points1 = 100,
                      .pointsSupp = 0, .societe = kSocieteBic});
    AjoutePeriode(kClientBic, kCommercant, "20000101", "", "O", kSocieteBic);
  }
  static EnteteEtudeSel Entete(const std::string& profession) {
    EnteteEtudeSel e{};
    e.CodeClient.Set(kClientBic + kSocieteBic);
    e.CodProf.Set(profession);
    e.DateDebut.Set("20250101");
    return e;
  }
  static ResultatsEtudeSel Annees(int n, float resultat, float remuneration) {
    ResultatsEtudeSel r;
    r.Annees = n;
    r.Individuel.resize(61);
    r.Societe.resize(61);
    for (int i = 0; i < n; ++i) {
      r.Individuel[i].Resultat = r.Individuel[i].DisponibleNet = resultat;
      r.Societe[i].Remuneration = r.Societe[i].RevenuDisponible = remuneration;
    }
    return r;
  }
};

// Each tax is rounded once: the manager's cumul is the sum of the two taxes
// as printed and the gap the difference of the printed figures, so a row,
// and the column totals the chapter adds up, agree with their own cells.
TEST_F(RetraitesBicTest, TheComparedTaxesAddUpAsPrinted) {
  struct Cas {
    float ir, irGerant, is;
    const char* attendu;
  };
  const Cas cas[] = {
      {16720.26f, 11726.4f, 4961.25f, "2025,16720,11726,4961,16687,-33,"},
      {16690.6f, 11726.4f, 8034.9f, "2025,16691,11726,8035,19761,3070,"},
      {0, 0, 0, "2025,0,0,0,0,0,"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.attendu);
    EntreesBic a{};
    a[0].Annee.Set("2025");
    ResultatsEtudeSel r = Annees(1, 0, 0);
    r.Individuel[0].ImpotRevenu = c.ir;
    r.Societe[0].ImpotRevenu = c.irGerant;
    r.Societe[0].ISTauxReduit = c.is;
    const std::string cle = "20250601120001";
    SupprimeLignesInterfa(cle);
    EcritFiscalitesComparees(cle, kLigneSel7G, a, r);
    const std::vector<std::string> lignes = LignesInterfa(cle);
    ASSERT_EQ(lignes.size(), 1u);
    const std::string attendu = std::string("IW_SIMSEL7G|||") + c.attendu;
    EXPECT_EQ(lignes[0].substr(0, attendu.size()), attendu);
  }
}

// A pension of 1 000 reduced by 100 is 900 in the chapter, which subtracts
// the reduction cell, and in the totals the producer writes, whatever sign
// the scheme gave the reduction: the rows hold its size.
TEST_F(RetraitesBicTest, AReductionIsWrittenAsASizeSoBothPlacesGiveTheSameNet) {
  for (float decote : {-100.0f, 100.0f}) {
    SCOPED_TRACE(decote);
    RetraitesBic r;
    r.Individuel[0] = {1000, decote, 0};
    r.Societe[0] = {1000, decote, 50};
    const std::string cle = "20250601120000";
    SupprimeLignesInterfa(cle);
    r.Notes = {"Une phrase."};
    EcritRetraitesParRegimeBic(cle, kLigneSel11A, kLigneSel11E, r);
    const std::vector<std::string> lignes = LignesInterfa(cle);
    ASSERT_FALSE(lignes.empty());
    const std::string attendu = "IW_SIMSEL11A|||Base,1000.00,100.00,0.00,1000.00,100.00,50.00";
    EXPECT_EQ(lignes[0].substr(0, attendu.size()), attendu);
    bool note = false;
    for (const std::string& l : lignes) note = note || (l.rfind("IW_SIMSEL11E|", 0) == 0 && l.find("Une phrase.") != std::string::npos);
    EXPECT_TRUE(note);
    EXPECT_DOUBLE_EQ(TotalRetraitesBic(r.Individuel), 900);
    EXPECT_DOUBLE_EQ(TotalRetraitesBic(r.Societe), 950);
  }
}

TEST_F(RetraitesBicTest, BothWaysFromTheStudysIncomesWithoutTouchingTheStoredOnes) {
  const auto revenus = ContenuFichier("REVENUS", "CODCLEF");
  const auto salaires = ContenuFichier("SALCLI", "CODCLISOCSAL");
  const auto professions = ContenuFichier("PROFCLI", "CODCLISOCPROF");
  const RetraitesBic r = EstimeRetraitesBic(Entete(kCommercant), Annees(10, 60000, 20000));
  EXPECT_TRUE(r.Calculee);
  EXPECT_EQ(r.Libelle.rfind("Retraite à percevoir en 2034 (", 0), 0u) << r.Libelle;
  // The page says which years the pensions stand on and that the point of
  // 2034, not yet published, is counted at 2025's.
  ASSERT_EQ(r.Notes.size(), 2u);
  EXPECT_NE(r.Notes[0].find("(2025 à 2034)"), std::string::npos) << r.Notes[0];
  EXPECT_EQ(r.Notes[1], "Le point de retraite complémentaire des indépendants y est compté à sa "
                        "valeur de 2025 : celle de 2034 n'est pas publiée.");
  EXPECT_GT(TotalRetraitesBic(r.Individuel), TotalRetraitesBic(r.Societe));
  EXPECT_EQ(ContenuFichier("REVENUS", "CODCLEF"), revenus);
  EXPECT_EQ(ContenuFichier("SALCLI", "CODCLISOCSAL"), salaires);
  EXPECT_EQ(ContenuFichier("PROFCLI", "CODCLISOCPROF"), professions);
}

// The installation pairs its professions' schemes as 6 with 18 (traders)
// and 7 with 17 (craftsmen): each fund's basic pension reads its own table.
// 100 points in the traders' table alone (13.66949 a point: 1 366.95 a year)
// raise the trader's basic pension and not the craftsman's; 100 points in
// the craftsmen's table alone (9.9128 a point: 991.28) the other way round.
TEST_F(RetraitesBicTest, TheBasicSchemeFollowsTheProfessionsFund) {
  const std::string commercant = "20006", artisan = "20007";
  AjouteProfes(commercant, "6", "18", "");
  AjouteProfes(artisan, "7", "17", "");
  for (const std::string& p : {commercant, artisan}) {
    AjouteSalaire(kClientBic, p, 2020, 30000);
    AjouteProfession({.client = kClientBic, .profession = p, .points1 = 100, .pointsSupp = 0,
                      .societe = kSocieteBic});
    AjoutePeriode(kClientBic, p, "20000101", "", "O", kSocieteBic);
  }
  auto base = [&](const std::string& p) {
    return EstimeRetraitesBic(Entete(p), Annees(10, 60000, 20000)).Individuel[0].Pension;
  };
  const double sansPoints[] = {base(commercant), base(artisan)};
  auto points = [&](const char* table) {
    HRaz("AUXILMED");
    EcritTexteItemHF("AUXILMED", items::auxilmed::Client, kClientBic);
    EcritTexteItemHF("AUXILMED", items::auxilmed::Caisse, table);
    EcritReelItemHF("AUXILMED", items::auxilmed::Points, 100);
    EcritTexteItemHF("AUXILMED", 9, std::string(8, ' '));
    HAjoute("AUXILMED");
  };
  points("INDUSTRI01");
  EXPECT_GT(base(commercant), sansPoints[0]);
  EXPECT_EQ(base(artisan), sansPoints[1]);
  HLitPremier("AUXILMED", "CODCLISOCAUX");
  HSupprime("AUXILMED");
  points("ARTISANS01");
  EXPECT_EQ(base(commercant), sansPoints[0]);
  EXPECT_GT(base(artisan), sansPoints[1]);
}

// One pay, one pension: the contribution study and the sale study of one
// manager leave him different incomes after tax (the vendor credit repaid,
// the dividends), but the basic scheme is bought by the income contributed
// on, the pay or the profit with the Madelin premium, up to the ceiling
// (46 368 here).
TEST_F(RetraitesBicTest, TheBasicPensionFollowsTheIncomeContributedOnNotWhatIsLeft) {
  struct Cas {
    const char* quoi;
    float revenu, madelin, disponible;
  };
  auto base = [](const Cas& c) {
    ResultatsEtudeSel r = Annees(10, 0, 0);
    for (int i = 0; i < 10; ++i) {
      r.Individuel[i].Resultat = r.Societe[i].Remuneration = c.revenu;
      r.Individuel[i].CotisationsMadelin = c.madelin;
      r.Individuel[i].DisponibleNet = r.Societe[i].RevenuDisponible = c.disponible;
    }
    const RetraitesBic p = EstimeRetraitesBic(Entete(kCommercant), r);
    return std::pair<double, double>(p.Individuel[0].Pension, p.Societe[0].Pension);
  };
  const Cas reference{"35 000 of pay, 2 000 of Madelin, 30 000 left", 35000, 2000, 30000};
  const auto attendu = base(reference);
  EXPECT_GT(attendu.first, 0);
  EXPECT_DOUBLE_EQ(attendu.first, attendu.second);
  for (const Cas& c : {Cas{"the same pay, more left (a vendor credit repaid)", 35000, 2000, 41000},
                       Cas{"the same pay, less left (a heavier tax)", 35000, 2000, 12000},
                       Cas{"the premium is part of the income contributed on", 36000, 1000, 30000}}) {
    SCOPED_TRACE(c.quoi);
    EXPECT_DOUBLE_EQ(base(c).first, attendu.first);
    EXPECT_DOUBLE_EQ(base(c).second, attendu.second);
  }
  // A lower pay buys less; any income from the ceiling up buys the ceiling.
  EXPECT_LT(base({"a lower pay", 25000, 2000, 30000}).second, attendu.second);
  const auto plafond = base({"at the ceiling", 44368, 2000, 20000});
  const auto audela = base({"above the ceiling", 90000, 2000, 20000});
  EXPECT_GT(plafond.second, attendu.second);
  EXPECT_DOUBLE_EQ(audela.first, plafond.first);
  EXPECT_DOUBLE_EQ(audela.second, plafond.second);
}

TEST_F(RetraitesBicTest, AnUnknownProfessionIsAStatusNotALabel) {
  const RetraitesBic r = EstimeRetraitesBic(Entete("99999"), Annees(10, 60000, 20000));
  EXPECT_FALSE(r.Calculee);
  EXPECT_EQ(TotalRetraitesBic(r.Individuel), 0);
}

TEST_F(RetraitesBicTest, TheGapIsComputedWhenThePensionsAre) {
  MoteursBic m;
  m.etude = MoteursEtudeSel{};
  m.etude.Individuel.ChargesSociales = [](RChargesSociales&) { return 0.0; };
  m.etude.Individuel.ImpotBrut = [](const std::string&, int, double) { return 0.0; };
  m.etude.Societe.ChargesSociales = m.etude.Individuel.ChargesSociales;
  m.etude.Societe.ImpotBrut = [](const std::string&, int, const RCalculImpot&, double) { return 0.0; };
  m.etude.Societe.TauxPFU = [](int) { return 0.128; };
  for (bool calculee : {true, false}) {
    m.retraites = [calculee](const EnteteEtudeSel&, const ResultatsEtudeSel&) {
      RetraitesBic r;
      r.Calculee = calculee;
      r.Libelle = "Retraite à percevoir en 2034 (Commerce)";
      r.Individuel[0].Pension = 12000;
      r.Societe[0].Pension = 9000;
      return r;
    };
    EtudeVenteSel v;
    v.Etude.Entete = Entete(kCommercant);
    v.Annees = 3;
    const RParametresCAV p = CalculeEcartRetraiteBicV(v, m);
    EXPECT_FLOAT_EQ(p.PerteRetraite, calculee ? 3000 : 0);
  }
}

}  // namespace
}  // namespace velmora
