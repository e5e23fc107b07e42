// The financing section of the rental-investment study: the loan's sentence,
// its releases and its yearly amortisation table.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "reports/current/realestate/rental_study_fixture.h"

namespace velmora {
namespace {

using Lignes = std::vector<std::string>;

// The demo study's loan with the given cells after its kind, date, amount,
// duration and rate: contract, fees, yield, first and periodic payments,
// deferral, holiday, combine, unit-linked, payment kind.
std::string Emprunt(int numero, const std::string& suite,
                    const std::string& debut = "emprunt amortissable,20240401,180000,240,3.25") {
  return "IWVELMOREMPR|" + std::to_string(numero) + "||010000013," + debut + "," + suite;
}

constexpr const char* kSansAdossement = " ,0,0,0,0,0,0,,,";

class RentalStudyFinancing : public testing::RentalStudyHarness {
 protected:
  // The loan's sentence, its wrapped lines joined again.
  std::string Phrase() const {
    const std::string pages = Pages();
    std::string r;
    for (size_t p = pages.find("| Un "); p != std::string::npos; p = pages.find("| ", p)) {
      const size_t fin = pages.find('\n', p);
      const std::string ligne = pages.substr(p + 2, fin - p - 2);
      if (ligne.rfind("L'emprunt", 0) == 0) break;
      r += ligne;
      p = fin;
    }
    return Utf8ToCp1252(r);
  }
};

TEST_F(RentalStudyFinancing, TheLoansSentenceSaysItsTermsAndItsContract) {
  const std::string debut =
      "Un emprunt amortissable d'un montant de 180 000 € sera souscrit le 01/04/2024, pour une "
      "durée de 240 mois, au taux annuel de 3,25 %";
  struct Cas {
    std::string suite;
    std::string attendu;
  };
  const Cas cas[] = {
      {kSansAdossement, debut + "."},
      {" ,0,0,0,0,12,6,,,",
       debut + ", avec un différé d'amortissement de 12 mois., avec une franchise de remboursement "
               "de 6 mois."},
      {" ,0,0,100,10,0,0,,,", debut + "."},
      {"versement unique,0,2.5,101,0,0,0,,,",
       debut + ". De plus, un adossement est prévu sous la forme d'un contrat à versement unique, "
               "libellé en €. L'hypothèse de rendement annuel retenue est de 2,5 %."},
      {"versements programmés,0,3,0,11,0,0,,o,3",
       debut + ". De plus, un adossement est prévu sous la forme d'un contrat à versements "
               "programmés, en unité de compte, nécessitant des versements mixtes (libres et "
               "programmés). L'hypothèse de rendement annuel retenue est de 3 %."},
  };
  for (const Cas& c : cas) {
    LanceParametres({Emprunt(1, c.suite), "IWVELMOREMPR|00001|00001|010000013,2024,3859,4308,175692,0,0,0,0"});
    EXPECT_EQ(Phrase(), c.attendu) << c.suite;
  }
}

TEST_F(RentalStudyFinancing, ReleasesShowTheirShareOfTheLoan) {
  struct Cas {
    Lignes deblocages;
    std::vector<std::string> lignes;
    Lignes sans = {};
  };
  const Cas cas[] = {
      {{"IWVELMORDEBL|1|1|010000013,20240401,100"},
       {"L'emprunt est débloqué en totalité le 01/04/2024"}},
      {{"IWVELMORDEBL|1|1|010000013,20240401,30", "IWVELMORDEBL|1|2|010000013,20241001,30",
        "IWVELMORDEBL|1|3|010000013,20250401,40"},
       {"L'emprunt est débloqué de la manière suivante :",
        "         - déblocage n° 1  le 01/04/2024 pour 54 000 €  (30 %)",
        "         - déblocage n° 2  le 01/10/2024 pour 54 000 €  (30 %)",
        "         - déblocage n° 3  le 01/04/2025 pour 72 000 €  (40 %)"}},
      // Every release prints, beyond the five the entry screen offers.
      {{"IWVELMORDEBL|1|1|010000013,20240101,10", "IWVELMORDEBL|1|2|010000013,20240201,10",
        "IWVELMORDEBL|1|3|010000013,20240301,10", "IWVELMORDEBL|1|4|010000013,20240401,10",
        "IWVELMORDEBL|1|5|010000013,20240501,10", "IWVELMORDEBL|1|6|010000013,20240601,50"},
       {"         - déblocage n° 6  le 01/06/2024 pour 90 000 €  (50 %)"}},
      // Another loan's release is not this one's.
      {{"IWVELMORDEBL|2|1|010000013,20240401,100"},
       {"L'emprunt est débloqué de la manière suivante :"},
       {"IWVELMORDEBL|1"}},
  };
  for (const Cas& c : cas) {
    LanceParametres(c.deblocages, c.sans);
    for (const std::string& l : c.lignes) EXPECT_TRUE(PagesContiennent(l)) << l << "\n" << Pages();
  }
}

TEST_F(RentalStudyFinancing, PaymentsIntoTheContractWidenTheTable) {
  struct Cas {
    bool regime;
    const char* versements;  // the two years' payments into the contract
    std::string largeurs;
    std::vector<std::string> entete;
    std::vector<std::string> premiere;
    std::vector<std::string> totaux;
  };
  const Cas cas[] = {
      {false, "250", "30,30,30,30,30/c,d,d,d,d",
       {"Année", "Intérêts", "Capital", "Assurance", "Capital"},
       {"2024", "488", "533", "36", "179 467"},
       {" ", "975", "", "72", " "}},
      {false, "250.6", "24,24,24,24,24,24,23,23/c,d,d,d,d,d,d,d",
       {"Année", "Intérêts", "Capital", "Assurance", "Capital", "Versements", "Epargne", "Epargne"},
       {"2024", "488", "533", "36", "179 467", "251", "240", "230"},
       {" ", "975", "", "72", " ", "501", "", " "}},
      {true, "250", "30,30,30,30/c,d,d,d", {"Année", "Intérêts", "Capital", "Capital"},
       {"2024", "488", "533", "179 467"},
       {" ", "975", "", " "}},
      {true, "250.6", "25,25,25,25,25,25,25/c,d,d,d,d,d,d",
       {"Année", "Intérêts", "Capital", "Capital", "Versements", "Epargne", "Epargne"},
       {"2024", "488", "533", "179 467", "251", "240", "230"},
       {" ", "975", "", " ", "501", "", " "}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.largeurs);
    // The first month's figures as yearly cells: interest 180 000 x 3.25 %
    // / 12 = 487.50, capital 1 020.95 - 487.50 = 533.45, still owed
    // 179 466.55.
    const std::string v1 = c.versements;
    const std::string v2 = v1 == "250" ? "250" : "250.4";
    Lignes lignes = {Emprunt(1, kSansAdossement),
                     "IWVELMOREMPR|1|1|010000013,2024,487.50,533.45,179466.55," + v1 + ",240,230,36",
                     "IWVELMOREMPR|1|2|010000013,2025,487.50,533.45,178933.10," + v2 + ",480,460,36"};
    LanceParametres(lignes, {}, c.regime);
    const auto bandes = Bandes(c.largeurs);
    ASSERT_EQ(bandes.size(), 2u);
    EXPECT_EQ(bandes[0], c.premiere);
    const auto totaux = Cellules("FMG/" + c.largeurs);
    ASSERT_EQ(totaux.size(), 1u);
    EXPECT_EQ(totaux[0], c.totaux);
    bool entete = false;
    for (const auto& r : trace.rangees) entete = entete || r.cellules == c.entete;
    EXPECT_TRUE(entete);
  }
}

TEST_F(RentalStudyFinancing, EveryScheduleRowAndLoanPrintsWithContinuationPages) {
  // Three loans of 45 years each: no row is dropped, and a loan that would
  // start low on a page starts on a continuation page under the repeated
  // title.
  Lignes lignes;
  for (int j = 1; j <= 3; ++j) {
    lignes.push_back(Emprunt(j, kSansAdossement));
    for (int a = 1; a <= 45; ++a)
      lignes.push_back("IWVELMOREMPR|" + std::to_string(j) + "|" + std::to_string(a) +
                       "|010000013," + std::to_string(2023 + a) + ",100,200,300,0,0,0,0");
  }
  LanceParametres(lignes);
  EXPECT_EQ(Bandes("30,30,30,30,30/c,d,d,d,d").size(), 135u);
  // Each loan opens above 170 mm, the later ones on continuation pages
  // that repeat the outline entry.
  std::istringstream pages(Pages());
  int financements = 0;
  for (std::string l; std::getline(pages, l);)
    if (l.ends_with("| Financement")) {
      ++financements;
      std::istringstream champs(l);
      int page = 0;
      double x = 0, y = 0;
      champs >> page >> x >> y;
      EXPECT_LT(y, 180) << l;
    }
  EXPECT_EQ(financements, 3);
  size_t entrees = 0;
  for (const std::string& e : signets)
    if (e == "Paramètres de l'étude;IMPVELMORRF;2") ++entrees;
  EXPECT_GE(entrees, 3u);
  // The band count runs on from the flows table (13 rows) across loans.
  bool premiereEnL2 = false;
  for (const auto& x : trace.rangees)
    if (x.descripteur.find("30,30,30,30,30/c,d,d,d,d") != std::string::npos) {
      premiereEnL2 = x.descripteur.rfind("L2/", 0) == 0;
      break;
    }
  EXPECT_TRUE(premiereEnL2);
}

TEST_F(RentalStudyFinancing, NoDescriptionNoLoan) {
  LanceParametres({"IWVELMOREMPR|2|1|010000013,2024,100,200,300,0,0,0,0",
                   "IWVELMORDEBL|2|1|010000013,20240401,100"},
                  {"IWVELMOREMPR", "IWVELMORDEBL"});
  EXPECT_FALSE(PagesContiennent("Financement"));
  EXPECT_TRUE(Bandes("30,30,30,30,30/c,d,d,d,d").empty());
}

}  // namespace
}  // namespace velmora
