#include "simulations/realestate/dossier_loan_rows.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "calc/finance/loan_schedule.h"
#include "calc/record_access.h"
#include "foundation/database/print_rows.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/operations.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "simulations/print_rows_support.h"
#include "simulations/realestate/loan_fixture.h"

namespace velmora {
namespace {

using testing::kJob;

// The row texts of one row code, in key order.
std::vector<std::string> Textes(const std::string& code) {
  std::vector<std::string> r;
  for (const std::string& l : testing::LignesInterfa(kJob)) {
    const size_t barre = l.find('|');
    if (l.substr(0, barre) != code) continue;
    r.push_back(l.substr(l.rfind('|') + 1));
  }
  return r;
}
std::vector<std::string> Numeros(const std::string& code) {
  std::vector<std::string> r;
  for (const std::string& l : testing::LignesInterfa(kJob)) {
    const size_t barre = l.find('|');
    if (l.substr(0, barre) != code) continue;
    r.push_back(l.substr(barre + 1, l.find('|', barre + 1) - barre - 1));
  }
  return r;
}
std::vector<std::string> Cellules(const std::string& texte) {
  std::vector<std::string> c;
  size_t debut = 0;
  for (size_t p = texte.find(','); p != std::string::npos; p = texte.find(',', debut)) {
    c.push_back(texte.substr(debut, p - debut));
    debut = p + 1;
  }
  c.push_back(texte.substr(debut));
  return c;
}

class LoanRowsTest : public testing::EmpruntsTest {};

// The block keeps singles: a figure is right when it is the single nearest
// to an amount within half a cent of the hand-worked one.
bool AuCentime(float obtenu, double attendu) {
  const double ulp = std::nextafter(std::fabs(obtenu), INFINITY) - std::fabs(obtenu);
  return std::fabs(obtenu - attendu) <= 0.005 + ulp / 2;
}

// The schedule block to the cent, figures worked by hand from the loan's
// terms: constant instalment, zero rate, in fine, a deferral with interest
// paid, a franchise whose interest is added to the capital, and insurance.
TEST_F(LoanRowsTest, ScheduleRowsToTheCent) {
  struct Cas {
    const char* nom;
    const char* rubrique;
    float montant, taux, tauxAssurance;
    int echeances, differe, franchise;
    int periode;
    double interets, capital, echeance, restant, assurance;
  };
  // 150 000 at 3.25 %: j = 0.0325/12; instalment 150000 j / (1 - (1+j)^-240)
  // = 850.79; interest 150000 j = 406.25; capital 444.54.
  // 220 000 at 0 over 240: 916.67 a month, 110 000 owed after 120.
  // 70 000 at 2 % in fine: 116.67 a month, the capital owed to the term.
  // 100 000 at 6 %, deferral 6: 500 of interest a month for six rows, then
  // 100 000 over 120 at 0.5 %: 1 110.21 (interest 500, capital 610.21).
  // The same with a franchise of 6: 500 a month added, 103 000 amortised
  // over 120: 1 143.51 (interest 515, capital 628.51).
  // 100 000 at 0 over 100 with 0.36 % insurance: 30 a month on top of 1 000.
  const Cas cas[] = {
      {"annuite constante", "54001", 150000, 3.25f, 0, 240, 0, 0, 1, 406.25, 444.54, 850.79,
       149555.46, 0},
      {"taux zero", "54001", 220000, 0, 0, 240, 0, 0, 120, 0, 916.67, 916.67, 110000, 0},
      {"in fine", "54002", 70000, 2, 0, 180, 0, 0, 180, 116.67, 70000, 116.67, 70000, 0},
      {"differe", "54001", 100000, 6, 0, 120, 6, 0, 6, 500, 0, 500, 100000, 0},
      {"differe puis amortissement", "54001", 100000, 6, 0, 120, 6, 0, 7, 500, 610.21,
       1110.21, 99389.79, 0},
      {"franchise", "54001", 100000, 6, 0, 120, 0, 6, 6, 0, 0, 0, 103000, 0},
      {"franchise puis amortissement", "54001", 100000, 6, 0, 120, 0, 6, 7, 515, 628.51,
       1143.51, 102371.49, 0},
      {"assurance", "54001", 100000, 0, 0.36f, 100, 0, 0, 1, 0, 1000, 1030, 99000, 30},
  };
  for (const Cas& c : cas) {
    LoanTerms t;
    t.TypeEmprunt = c.rubrique;
    t.DateDebut = "20240101";
    t.Montant = c.montant;
    t.Taux = c.taux;
    t.Duree = static_cast<int16_t>(c.echeances);
    t.DureeEnEcheances = 1;
    t.Periodicite = "32001";
    t.TauxAssurance = c.tauxAssurance;
    t.Differe = static_cast<int16_t>(c.differe);
    t.Franchise = static_cast<int16_t>(c.franchise);
    CalculeEcheancier(t, "20240101");
    const LigneAmortissement& l = (*TableauAmortissement)[static_cast<size_t>(c.periode)];
    EXPECT_TRUE(AuCentime(l.Interets, c.interets)) << c.nom << " " << l.Interets;
    if (std::string(c.rubrique) == "54001") {
      EXPECT_TRUE(AuCentime(l.Capital, c.capital)) << c.nom << " " << l.Capital;
    }
    EXPECT_TRUE(AuCentime(l.Echeance, c.echeance)) << c.nom << " " << l.Echeance;
    EXPECT_TRUE(AuCentime(l.CapitalRestant, c.restant)) << c.nom << " " << l.CapitalRestant;
    EXPECT_TRUE(AuCentime(l.Assurance, c.assurance)) << c.nom << " " << l.Assurance;
  }
}

// MARTIN's main-residence loan: stored in years, printed in months from the
// month after its start, each December closing the year's interest.
TEST_F(LoanRowsTest, ZeroRateLoanWritesTwentyYearsOfMonths) {
  ChargeEchantillon("EMPRUNTS");
  ProduitImpEmpr(testing::kPretResidence, "", kJob);
  const auto lignes = Textes("IWEVOLEMPRU1");
  ASSERT_EQ(lignes.size(), 240u);
  // 220 000 / 240 = 916.67 a month; the block keeps singles.
  const auto premiere = Cellules(lignes.front());
  EXPECT_EQ(premiere[0], "02-2015");
  EXPECT_NEAR(ConvertitEnReel(premiere[2]), 220000.0 / 240, 1e-4);
  EXPECT_NEAR(ConvertitEnReel(premiere[6]), 220000 - 220000.0 / 240, 0.01);
  EXPECT_NEAR(ConvertitEnReel(Cellules(lignes[119])[6]), 110000, 0.01);
  EXPECT_EQ(Cellules(lignes.back())[0], "01-2035");
  int decembres = 0;
  for (const std::string& l : lignes) {
    const auto c = Cellules(l);
    EXPECT_EQ(c[2], "916.6667") << l;
    const bool decembre = c[0].substr(0, 2) == "12";
    EXPECT_EQ(c[5].rfind("O*", 0) == 0, decembre) << l;
    decembres += decembre;
  }
  EXPECT_EQ(decembres, 20);
  // The stored record keeps its years: the conversion was for the print.
  ASSERT_TRUE(LitEnregistrementExact("EMPRUNTS", "CODCLEF", testing::kPretResidence));
  EXPECT_EQ(ItemInt16("EMPRUNTS", 16), 20);
}

// MARTIN's flat loan, 70 000 in fine at 2 % over 15 years from 1 January
// 2020: 70 000 x 2 % / 12 = 116.67 of interest each month, nothing repaid
// before the last instalment, 01-2035, which repays the 70 000 and leaves
// nothing owed. Its instalment stored with it: 116.67, shown to the euro.
TEST_F(LoanRowsTest, InFineLoanRepaysItsCapitalWithTheLastInstalment) {
  ChargeEchantillon("EMPRUNTS");
  ProduitImpEmpr(testing::kPretAppartement, "", kJob);
  const auto lignes = Textes("IWEVOLEMPRU1");
  ASSERT_EQ(lignes.size(), 180u);
  const double interet = 70000 * 0.02 / 12;
  double interets = 0, capital = 0, echeances = 0;
  for (size_t i = 0; i < lignes.size(); ++i) {
    const auto c = Cellules(lignes[i]);
    const bool terme = i + 1 == lignes.size();
    EXPECT_NEAR(ConvertitEnReel(c[1]), interet, 1e-3) << lignes[i];
    EXPECT_NEAR(ConvertitEnReel(c[2]), terme ? 70000 : 0, 1e-3) << lignes[i];
    EXPECT_NEAR(ConvertitEnReel(c[4]), interet + (terme ? 70000 : 0), 1e-3) << lignes[i];
    EXPECT_NEAR(ConvertitEnReel(c[6]), terme ? 0 : 70000, 1e-3) << lignes[i];
    interets += ConvertitEnReel(c[1]);
    capital += ConvertitEnReel(c[2]);
    echeances += ConvertitEnReel(c[4]);
  }
  EXPECT_EQ(Cellules(lignes.back())[0], "01-2035");
  // What the schedule's total adds: 70 000 x 2 % x 15 = 21 000 of interest
  // to the euro (cells rounded to the cent would add 21 000.60), 70 000 of
  // capital, 91 000 paid.
  EXPECT_NEAR(interets, 21000, 0.05);
  EXPECT_NEAR(capital, 70000, 1e-6);
  EXPECT_NEAR(echeances, 91000, 0.05);
  const auto p = Cellules(Textes("IWPARAMEMPR1").at(0));
  EXPECT_EQ(p[7], "117");
  EXPECT_EQ(p[11], "I");
}

TEST_F(LoanRowsTest, PeriodRowsFollowTheCalendarAndTheDeferral) {
  struct Cas {
    const char* nom;
    std::string lignes;
    size_t nombre;
    const char* premier;
    const char* dernier;
  };
  const Cas cas[] = {
      {"douze mois", Mensuel("20240115", 12, 12000, 6), 12, "02-2024", "01-2025"},
      {"differe de six mois", Mensuel("20240101", 120, 100000, 6) + "  41 = 6\n", 126,
       "02-2024", "07-2034"},
      {"franchise de six mois", Mensuel("20240101", 120, 100000, 6) + "  42 = 6\n", 126,
       "02-2024", "07-2034"},
      {"trimestriel en annees", "  9 = 20240101\n  13 = 40000\n  15 = 4\n  16 = 10\n  17 = 32002\n",
       40, "04-2024", "01-2034"},
      {"annuel", "  9 = 20240101\n  13 = 10000\n  15 = 5\n  16 = 5\n  17 = 32003\n  26 = 1\n", 5,
       "01-2025", "01-2029"},
  };
  std::string prets;
  for (size_t i = 0; i < std::size(cas); ++i)
    prets += Pret("010000011", "54001", "00" + std::to_string(i + 1), cas[i].lignes);
  Charge(prets);
  for (size_t i = 0; i < std::size(cas); ++i) {
    const Cas& c = cas[i];
    ProduitImpEmpr("0100000115400100" + std::to_string(i + 1), "", kJob);
    const auto lignes = Textes("IWEVOLEMPRU1");
    ASSERT_EQ(lignes.size(), c.nombre) << c.nom;
    EXPECT_EQ(Cellules(lignes.front())[0], c.premier) << c.nom;
    EXPECT_EQ(Cellules(lignes.back())[0], c.dernier) << c.nom;
  }
}

TEST_F(LoanRowsTest, DecemberCarriesTheYearsInterestAndJanuaryStartsAgain) {
  // 12 000 at 6 % from 15 January 2024, 12 months: 60 of interest first.
  Charge(Pret("010000011", "54001", "001", Mensuel("20240115", 12, 12000, 6)));
  ProduitImpEmpr("01000001154001001", "", kJob);
  const auto lignes = Textes("IWEVOLEMPRU1");
  ASSERT_EQ(lignes.size(), 12u);
  double annee = 0;
  for (size_t i = 0; i < 11; ++i) annee += ConvertitEnReel(Cellules(lignes[i])[1]);
  const auto decembre = Cellules(lignes[10]);
  EXPECT_EQ(decembre[0], "12-2024");
  EXPECT_EQ(decembre[5].substr(0, 2), "O*");
  // The running interest is summed before rounding: within a unit of the
  // sum of the rounded cells.
  EXPECT_NEAR(ConvertitEnReel(decembre[5].substr(2)), annee, 6);
  EXPECT_EQ(Cellules(lignes[0])[1], "60.0000");
  const auto janvier = Cellules(lignes[11]);
  EXPECT_EQ(janvier[0], "01-2025");
  EXPECT_EQ(janvier[5], janvier[1]);  // a new year: its own interest only
  EXPECT_EQ(janvier[6], "0.0000");
  // A yearly loan never marks a row.
  Charge(Pret("010000011", "54001", "002",
              "  9 = 20240101\n  13 = 10000\n  15 = 5\n  16 = 5\n  17 = 32003\n  26 = 1\n"));
  ProduitImpEmpr("01000001154001002", "", kJob);
  for (const std::string& l : Textes("IWEVOLEMPRU1"))
    EXPECT_EQ(Cellules(l)[5].find('*'), std::string::npos) << l;
}

TEST_F(LoanRowsTest, ParameterRowCells) {
  SituationCouple = 1;
  Charge(Pret("010000013", "54001", "001",
              Mensuel("20240115", 240, 150000, 3.25) +
                  "  5 = \"Achat, appartement\"\n  14 = 850.79\n  27 = 12.5\n  43 = 0.1\n"
                  "  20 = 100 50\n  41 = 2\n  39 = texts(8): 20240115,20240320\n  40 = 40 60\n") +
         Pret("010000011", "54999", "001", "  9 = 20240101\n  17 = 32003\n  16 = 3\n") +
         Pret("010000012", "54002", "001", Mensuel("20240101", 12, 1000, 1)));
  struct Cas {
    const char* cle;
    std::vector<std::string> attendu;  // cells from 0; "*" not compared
  };
  const Cas cas[] = {
      {"01000001354001001",
       {"010000013", "Emprunt résidence principale", "*", "150000", "20240115", "240",
        "3.350", "863", "100 % MARTIN - 50 % MARTIN", "Achat appartement", "M", "A", "2", "0",
        "15/01/2024", "40.00 %", "20/03/2024", "60.00 %", "", ""}},
      // Entered by hand: no kind letter, the deferral right after the
      // periodicity letter; nobody insured.
      {"01000001154999001",
       {"010000011", "*", "*", "0", "20240101", "3", "0.000", "0", "Non assuré", "", "A", "0",
        "0", "", ""}},
      // No instalment stored: 1 000 x 1 % / 12 = 0.83 of interest a month.
      {"01000001254002001", {"010000012", "*", "*", "1000", "*", "12", "1.000", "1",
                             "Non assuré", "", "M", "I", "0", "0"}},
  };
  for (const Cas& c : cas) {
    SupprimeLignesInterfa(kJob);
    EcritParametresEmpr1(c.cle, "", kJob);
    const auto lignes = Textes("IWPARAMEMPR1");
    ASSERT_EQ(lignes.size(), 1u) << c.cle;
    EXPECT_EQ(lignes[0].back(), ',') << c.cle;
    const auto cellules = Cellules(lignes[0]);
    for (size_t i = 0; i < c.attendu.size(); ++i)
      if (c.attendu[i] != "*") {
        EXPECT_EQ(cellules.at(i), c.attendu[i]) << c.cle << " cell " << i;
      }
  }
}

// A loan record without its instalment (an older store, an import) shows
// the one its terms give, as the loan window would have stored it: 150 000
// at 3.25 % over 240 months, 150 000 x i / (1 - (1 + i)^-240) = 850.79 with
// i = 3.25 % / 12, plus 0.1 % a year of insurance, 12.50 a month: 863;
// in fine, 80 000 at 2.4 % a year paid quarterly: 480 of interest.
TEST_F(LoanRowsTest, AnInstalmentNotStoredIsWorkedOutFromTheTerms) {
  SituationCouple = 1;
  struct Cas {
    const char* cle;
    std::string pret;
    const char* attendu;
  };
  const Cas cas[] = {
      {"01000001354001001", Mensuel("20240115", 240, 150000, 3.25) + "  43 = 0.1\n", "863"},
      {"01000001354001002",
       Mensuel("20240115", 240, 150000, 3.25) + "  43 = 0.1\n  14 = 850.79\n  27 = 12.5\n",
       "863"},
      {"01000001354002001",
       "  9 = 20240101\n  13 = 80000\n  15 = 2.4\n  16 = 40\n  17 = 32002\n  26 = 1\n", "480"},
  };
  std::string enregistrements;
  for (const Cas& c : cas) {
    const std::string cle(c.cle);
    enregistrements += Pret(cle.substr(0, 9), cle.substr(9, 5), cle.substr(14, 3), c.pret);
  }
  Charge(enregistrements);
  for (const Cas& c : cas) {
    SupprimeLignesInterfa(kJob);
    EcritParametresEmpr1(c.cle, "", kJob);
    const auto lignes = Textes("IWPARAMEMPR1");
    ASSERT_EQ(lignes.size(), 1u) << c.cle;
    EXPECT_EQ(Cellules(lignes[0]).at(7), c.attendu) << c.cle;
  }
}

TEST_F(LoanRowsTest, InsuranceTextOutsideAHousehold) {
  SituationCouple = 0;
  Charge(Pret("010000011", "54001", "001", Mensuel("20240101", 12, 1000, 1) + "  20 = 80 0\n") +
         Pret("010000011", "54001", "002", Mensuel("20240101", 12, 1000, 1) + "  20 = 0 100\n"));
  EcritParametresEmpr1("01000001154001001", "", kJob);
  EcritParametresEmpr1("01000001154001002", "", kJob);
  const auto lignes = Textes("IWPARAMEMPR1");
  ASSERT_EQ(lignes.size(), 2u);
  EXPECT_EQ(Cellules(lignes[0])[8], "80 %");
  EXPECT_EQ(Cellules(lignes[1])[8], "Non assuré");
}

TEST_F(LoanRowsTest, OlderWritersPackEightPeriodsARow) {
  Charge(Pret("010000011", "54001", "001", Mensuel("20240101", 20, 20000, 0) + "  41 = 6\n"));
  EcritParametresEmpr1Liste("01000001154001001", "", kJob);
  EcritEvolutionEmpr1Liste("01000001154001001", "", kJob);
  EXPECT_EQ(Numeros("IWEVOLEMPRU1"), (std::vector<std::string>{"00008", "00016", "00020"}));
  const auto lignes = Textes("IWEVOLEMPRU1");
  ASSERT_EQ(lignes.size(), 3u);
  EXPECT_EQ(Cellules(lignes[0]).size(), 8u * 4 + 1);
  EXPECT_EQ(Cellules(lignes[2]).size(), 4u * 4 + 1);
  // The older parameter row: the rate alone on five characters, no deferral
  // or releases after the kind letter.
  const auto p = Cellules(Textes("IWPARAMEMPR1").at(0));
  EXPECT_EQ(p[6], "00.00");
  EXPECT_EQ(p.size(), 13u);
  EXPECT_EQ(p[11], "A");
}

// The household's position on MARTIN's situation date: half of the
// zero-rate loan repaid, the in-fine capital still whole.
TEST_F(LoanRowsTest, HouseholdPositionOnTheSituationDate) {
  ChargeEchantillon("EMPRUNTS");
  DateSimulation = "20250101";
  ProduitImpEmpr("010000011", "1", kJob);
  EXPECT_EQ(Textes("IWTYPIMP"), std::vector<std::string>{"IMPEMPR,1,O,O"});
  EXPECT_EQ(Textes("IWNUMCLI"), std::vector<std::string>{"01000001"});
  const auto parametres = Textes("IWPARAMEMPR");
  ASSERT_EQ(parametres.size(), 2u);
  EXPECT_EQ(parametres[1], "01000001,01-01-2025");
  EXPECT_EQ(Numeros("IWEVOLEMPRU"), (std::vector<std::string>{"00001", "00002"}));
  const auto prets = Textes("IWEVOLEMPRU");
  ASSERT_EQ(prets.size(), 2u);
  // Holder, designation, end, charges of the year, repayments, owed, the
  // amounts to the cent so that the report's totals add them exactly:
  // 220 000 / 240 = 916.67 repaid, 70 000 x 2 % / 12 = 116.67 of interest.
  struct Cas {
    const char* debut;
    double interets, remboursements, restant;
  };
  const Cas cas[] = {
      {"010000013,Prêt résidence principale ,01-2035,", 0, 220000.0 / 240, 110000},
      {"010000013,Prêt appartement loué ,01-2035,", 70000 * 0.02 / 12, 70000 * 0.02 / 12, 70000},
  };
  for (size_t k = 0; k < 2; ++k) {
    const std::string debut = cas[k].debut;
    ASSERT_EQ(prets[k].substr(0, debut.size()), debut) << prets[k];
    const auto c = Cellules(prets[k]);
    ASSERT_EQ(c.size(), 6u) << prets[k];
    EXPECT_NEAR(ConvertitEnReel(c[3]), cas[k].interets, 0.01) << prets[k];
    EXPECT_NEAR(ConvertitEnReel(c[4]), cas[k].remboursements, 0.01) << prets[k];
    EXPECT_NEAR(ConvertitEnReel(c[5]), cas[k].restant, 0.01) << prets[k];
  }
  EXPECT_TRUE(Textes("IWEVOLEMPRP").empty());
}

TEST_F(LoanRowsTest, CompanyLoansGoToTheirOwnRowsRankedAgain) {
  DateSimulation = "20250101";
  Charge(Pret("010000011", "54001", "001", Mensuel("20240101", 12, 1200, 0)) +
         Pret("010000011", "54001", "002", Mensuel("20240101", 12, 1200, 0) + "  21 = O\n") +
         Pret("010000012", "54001", "001", Mensuel("20240101", 12, 1200, 0)));
  ProduitImpEmpr("010000011", "1", kJob);
  EXPECT_EQ(Numeros("IWEVOLEMPRU"), (std::vector<std::string>{"00001", "00002"}));
  EXPECT_EQ(Numeros("IWEVOLEMPRP"), (std::vector<std::string>{"00001"}));
}

TEST_F(LoanRowsTest, MissingLoanOrClientWritesNothing) {
  ChargeEchantillon("EMPRUNTS");
  ProduitImpEmpr("01000001354001009", "", kJob);
  ProduitImpEmpr("099999991", "1", kJob);
  EXPECT_TRUE(testing::LignesInterfa(kJob).empty());
  // An empty key is no loan: it must not land on the first of the file.
  ProduitImpEmpr("", "", kJob);
  EXPECT_TRUE(testing::LignesInterfa(kJob).empty());
}

}  // namespace
}  // namespace velmora
