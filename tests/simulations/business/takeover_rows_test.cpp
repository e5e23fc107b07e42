#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "common/sample_installation.h"
#include "calc/dossier_fixture.h"
#include "common/scripted_host_support.h"
#include "foundation/database/fixtures.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/database/records.h"
#include "foundation/text/conversions.h"
#include "foundation/text/wording.h"
#include "simulations/business/takeover_common.h"
#include "simulations/business/takeover_holding_integration.h"
#include "simulations/business/takeover_holding_subsidiary.h"
#include "simulations/business/takeover_rows.h"
#include "simulations/business/takeover_sole_proprietorship.h"
#include "simulations/print_rows_support.h"

namespace velmora::testing {
namespace {

namespace r = sim_repr;

constexpr const char* kJobReprise = "20250101120000";
const std::string kDossierReprise = "010000051";

class TakeoverRows : public DossierTest {
 protected:
  void SetUp() override {
    DossierTest::SetUp();
    DateSimulation = "20250101";
    FixeDevise("Euros");
    OublieTravauxReprise();
  }
  void TearDown() override {
    OublieTravauxReprise();
    DossierTest::TearDown();
  }

  template <size_t N>
  static std::string Stocke(ImageEnregistrement<N>& e, const char* type, const char* sequence) {
    e.FixeTexte(0, 8, type);
    e.FixeTexte(9, 8, std::string(8, ' '));
    e.FixeTexte(18, 9, kDossierReprise);
    e.FixeTexte(28, 3, sequence);
    HRaz("PRODUITS");
    std::memcpy(&RProduits, e.octets, N);
    HAjoute("PRODUITS");
    return AjusteLongueur(type, 8) + std::string(8, ' ') + kDossierReprise + sequence;
  }

  // Lucie buys the whole target with 100 000 of her own and a loan.
  static RSimRepr EtudePersonnes(int periodicite, int echeances) {
    RSimRepr e;
    e.FixeTexte(r::Nom(1), 40, "Garnier");
    e.FixeTexte(r::Prenom(1), 40, "Lucie");
    e.FixeNombre<int16_t>(r::Situation(1), 1);
    e.FixeNombre<int16_t>(r::Titre(1), 3);
    e.FixeNombre<int16_t>(r::Periodicite(1), static_cast<int16_t>(periodicite));
    e.FixeNombre<float>(r::TauxMarginal(1), 0.3f);
    e.FixeNombre<int32_t>(r::Participation(1), 400000);
    e.FixeNombre<int32_t>(r::Dividendes(1), 80000);
    e.FixeNombre<float>(r::MontantEmprunt(1), 300000);
    e.FixeNombre<float>(r::TauxEmprunt(1), 4);
    e.FixeNombre<int16_t>(r::Echeances(1), static_cast<int16_t>(echeances));
    e.FixeTexte(r::Nom(3), 40, "Roux, associé");
    e.FixeNombre<float>(r::ValeurCible, 400000);
    e.FixeNombre<float>(r::ChiffreAffaires, 1200000);
    e.FixeNombre<float>(r::BeneficeDistribuable, 80000);
    return e;
  }

  static std::vector<std::string> Lignes(const std::string& prefixe) {
    std::vector<std::string> r;
    for (const std::string& l : LignesInterfa(kJobReprise))
      if (l.rfind(prefixe, 0) == 0) r.push_back(l);
    return r;
  }
  static std::string Cellule(const std::string& ligne, int n) {
    const std::string texte = ligne.substr(ligne.find('|', ligne.find('|', ligne.find('|') + 1) + 1) + 1);
    std::vector<std::string> c(1);
    for (char ch : texte) {
      if (ch == ',')
        c.emplace_back();
      else
        c.back().push_back(ch);
    }
    return n < static_cast<int>(c.size()) ? c[static_cast<size_t>(n)] : "<absent>";
  }
};

TEST_F(TakeoverRows, AKeyThatNamesNoStoredStudyWritesNothingAndSaysSo) {
  RSimRepr e = EtudePersonnes(1, 84);
  const std::string cle = Stocke(e, "REPREN", "001");
  ScriptedHostForTest hote("");
  EcritLigneInterfa(kJobReprise, "IWTYPIMP", 0, 0, "ANCIEN");
  const std::string courte = cle.substr(0, 27);
  PrepareImpSimPP(courte, kJobReprise);
  EcritEnteteImpSimPP(courte, kJobReprise);
  EcritFichesIndividuellesSimPP(courte, kJobReprise);
  // A section writer without its header's load in the job writes nothing.
  EcritFichesIndividuellesSimPP(cle, kJobReprise);
  EcritResultatSimEI(cle, kJobReprise);
  EXPECT_EQ(LignesInterfa(kJobReprise), std::vector<std::string>{"IWTYPIMP|||ANCIEN"});
  const auto commandes = hote.Commands();
  EXPECT_EQ(std::count(commandes.begin(), commandes.end(),
                       "ERREUR,La simulation " + courte + " est introuvable."),
            2);
}

TEST_F(TakeoverRows, BuyersInSlotsOneAndThreeWithAQuarterlyLoan) {
  RSimRepr e = EtudePersonnes(2, 8);
  const std::string cle = Stocke(e, "REPREN", "001");
  PrepareImpSimPP(cle, kJobReprise);
  EXPECT_EQ(Lignes("IWTYPIMP"), std::vector<std::string>{"IWTYPIMP|||IMPSIMPP,1,O,O,O,O,O,O"});
  EXPECT_EQ(Lignes("IW_SIMREPEXC"), std::vector<std::string>{"IW_SIMREPEXC|00001||O,N,"});
  const auto entete = Lignes("IW_SIMREPR|00002");
  ASSERT_EQ(entete.size(), 2u);
  EXPECT_EQ(Cellule(entete[0], 0), "GARNIER");
  EXPECT_EQ(Cellule(entete[1], 0), "ROUX  ASSOCIE");  // its comma is no cell boundary
  EXPECT_FALSE(Lignes("IW_SIMREPR1|").empty());
  EXPECT_FALSE(Lignes("IW_SIMREPR3|").empty());
  EXPECT_TRUE(Lignes("IW_SIMREPR2|").empty());
  const auto fiche = Lignes("IW_SIMREPR1|00001|");
  const std::vector<std::string> mois = {"01", "04", "07", "10", "01", "04", "07", "10"};
  for (int i = 1; i <= 8; ++i) {
    const std::string l = Lignes("IW_SIMREPR1|00001|" + FormateEntier(i + 2, 5))[0];
    EXPECT_EQ(Cellule(l, 0), "  " + mois[static_cast<size_t>(i - 1)] + "- An " + (i <= 4 ? "1" : "2"))
        << i;
  }
  // Cumulated interest starts again with the fifth instalment.
  const std::string cinquieme = Lignes("IW_SIMREPR1|00001|00007")[0];
  EXPECT_EQ(SupprimeBlancs(Cellule(cinquieme, 5), 3), SupprimeBlancs(Cellule(cinquieme, 1), 3));
}

TEST_F(TakeoverRows, ALoanOf2025GivesNoReductionButANoteWhereOneOf2011Does) {
  for (const char* date : {"20250101", "20110101"}) {
    DateSimulation = date;
    SupprimeLignesInterfa(kJobReprise);
    RSimRepr e = EtudePersonnes(1, 84);
    const std::string cle = Stocke(e, "REPREN", date[3] == '5' ? "001" : "002");
    PrepareImpSimPP(cle, kJobReprise);
    const std::string fiche = Lignes("IW_SIMREPR1|00001||")[0];
    const auto reduction = Lignes("IW_SIMREPR1|00002");
    const auto note = Lignes("IW_SIMREPR1|00004");
    // Cells 10 to 14: 60 % of 80 000 taxed at 30 %, levies of 17.2 % on the whole.
    EXPECT_EQ(SupprimeBlancs(Cellule(fiche, 10), 3), "48 000") << date;
    EXPECT_EQ(SupprimeBlancs(Cellule(fiche, 13), 3), "14 400") << date;
    if (date[3] == '5') {
      EXPECT_EQ(Cellule(fiche, 17), "");
      EXPECT_TRUE(reduction.empty());
      ASSERT_EQ(note.size(), 1u);
      EXPECT_NE(note[0].find("Emprunt contracté après le 31/12/2011"), std::string::npos);
    } else {
      EXPECT_EQ(Cellule(fiche, 17), "Afficher");
      ASSERT_EQ(reduction.size(), 7u);  // seven years of 12 instalments
      EXPECT_EQ(SupprimeBlancs(Cellule(reduction[0], 2), 3), "2 828");  // 25 % of 11 310.22
      EXPECT_TRUE(note.empty());
    }
  }
}

// The sheet taxes the first dividends, those of the work year, in the year
// they are received under the flat withholding: 12.8 % of flat tax and the
// levies of that year, 17.2 % on dividends received to 2025 and 18.6 % from
// 2026 (CSG 10.6 %). On 80 000: received in 2025, 13 760 + 10 240 = 24 000;
// in 2026 and 2031, 14 880 + 10 240 = 25 120.
TEST_F(TakeoverRows, TheSheetTaxesTheDividendsAtTheRatesOfTheYearTheyAreReceived) {
  struct Cas {
    const char* date;
    const char* sequence;
    const char* prelevements;
    const char* forfaitaire;
    const char* total;
  };
  for (const Cas& c : {Cas{"20240101", "001", "13 760", "10 240", "24 000"},
                       Cas{"20250101", "002", "14 880", "10 240", "25 120"},
                       Cas{"20300101", "003", "14 880", "10 240", "25 120"}}) {
    DateSimulation = c.date;
    SupprimeLignesInterfa(kJobReprise);
    RSimRepr e = EtudePersonnes(1, 84);
    const std::string cle = Stocke(e, "REPREN", c.sequence);
    PrepareImpSimPP(cle, kJobReprise);
    const std::string fiche = Lignes("IW_SIMREPR1|00001||")[0];
    EXPECT_EQ(SupprimeBlancs(Cellule(fiche, 12), 3), c.prelevements) << c.date;
    EXPECT_EQ(SupprimeBlancs(Cellule(fiche, 18), 3), c.forfaitaire) << c.date;
    EXPECT_EQ(SupprimeBlancs(Cellule(fiche, 19), 3), c.total) << c.date;
  }
}

// What the dividends let a buyer borrow: the level instalment stays within
// the net dividends of every year of the loan, each taxed in the year it is
// received (the work year's the next year). 80 000 of dividends under the
// flat withholding: received in 2025, 80 000 x 70 % = 56 000; from 2026,
// 80 000 x 68.6 % = 54 880. A loan of 2024 over 84 monthly instalments at
// 4 % meets the 56 000 of 2025 first, then 54 880: the smaller rules,
// 54 880 / 12 x (1 - (1 + 0.04 / 12)^-84) / (0.04 / 12) = 334 581.76. One of
// 2025 meets 54 880 only: the same. On the scale at 30 % with 10 000 of
// allowance, from 2026: 80 000 - 14 880 - (48 000 - 10 000) x 30 % = 53 720
// a year, 4 yearly instalments at 5 %: 53 720 x (1 - 1.05^-4) / 0.05 =
// 190 488.46; a 1 % insurance adds 1 % of the capital to each instalment:
// 53 720 / (0.05 / (1 - 1.05^-4) + 0.01) = 183 965.15. No loan rate: nothing.
// Short loans show which year's rates each year reads: one of 2025 over 12
// months is paid from the dividends received in 2026, 54 880 / 12 x (1 -
// (1 + 0.04 / 12)^-12) / (0.04 / 12) = 53 709.20 (with the rates of 2025,
// 54 805.31); one of 2024 over 24 months from those of 2025 and 2026, the
// smaller 54 880 ruling: 105 315.87 (with those of 2024 and 2025,
// 107 465.17).
TEST(TakeoverBorrowingCapacity, TheInstalmentStaysWithinTheNetDividendsOfEachYear) {
  struct Cas {
    double abattement;
    bool plib;
    double taux, assurance;
    int echeances, periodicite, annee;
    double capacite;
  };
  const Cas cas[] = {
      {0, true, 4, 0, 84, 1, 2024, 334581.76},
      {0, true, 4, 0, 84, 1, 2025, 334581.76},
      {10000, false, 5, 0, 4, 3, 2025, 190488.46},
      {10000, false, 5, 1, 4, 3, 2025, 183965.15},
      {0, true, 0, 0, 84, 1, 2025, 0},
      {0, true, 4, 0, 12, 1, 2025, 53709.20},
      {0, true, 4, 0, 24, 1, 2024, 105315.87},
  };
  for (const Cas& c : cas)
    EXPECT_NEAR(CapaciteEmpruntReprise(80000, c.abattement, 0.3, c.plib, c.taux, c.assurance,
                                       c.echeances, c.periodicite, c.annee),
                c.capacite, 0.05)
        << c.annee << " " << c.echeances;
}

TEST_F(TakeoverRows, TheFamilyContractRunsToTheSellersNinetyNinthYearUnderTheNextSequence) {
  AjouteClient(PersonneDe(kDossierReprise));
  RSimRepr contrat1, contrat4;
  Stocke(contrat1, "VERSREPR", "001");
  Stocke(contrat4, "VERSREPR", "004");
  RSimRepr e;
  e.FixeTexte(r::NomMembre(1), 40, "ROUX");
  e.FixeNombre<int32_t>(r::Participation(1), 100000);
  e.FixeNombre<int32_t>(r::DividendesMembre(1), 60000);
  e.FixeNombre<float>(r::BeneficeDistribuable, 60000);
  e.FixeNombre<float>(r::TauxCreditVendeur, 0.03f);
  e.FixeTexte(r::PLibFamille, 1, "O");
  e.octets[r::AgeCedant] = 40;
  const std::string cle = Stocke(e, "REPREN", "001");
  PrepareImpSimFam(cle, kJobReprise);
  EXPECT_EQ(Lignes("IW_SIMREPRF|00003").size(), 3u);
  const auto contrat = Lignes("IW_SIMREPRF|00004");
  ASSERT_EQ(contrat.size(), 50u);
  EXPECT_EQ(Cellule(contrat[0], 1), "40");
  // The dividends of the work year's profit, 2025, are received in 2026, as
  // every later year's: 12.8 % + 18.6 %, 41 160 net each year. Year 1 leaves
  // 58 840 + 3 000 of interest; year 2 repays 41 160 of 61 840, 20 680 +
  // 1 855.20 = 22 535.20 owed; year 3 repays it with its 676.06 of
  // interest: 23 211.26. Each is paid into the contract in the year it is
  // received and taxed: nothing in 2025, the first in 2026's row.
  EXPECT_EQ(Cellule(contrat[0], 0), "2025");
  EXPECT_EQ(Cellule(contrat[0], 2), "0");
  EXPECT_EQ(Cellule(contrat[0], 8), "0");
  EXPECT_EQ(Cellule(contrat[1], 2), "41160");
  EXPECT_EQ(Cellule(contrat[2], 2), "41160");
  EXPECT_EQ(Cellule(contrat[3], 2), "23211");
  // 41 160 less 2 % of fees, a year at 4 %.
  EXPECT_EQ(Cellule(contrat[1], 8), "41950");
  // The member's row gives what he has left of his first dividends on the
  // same rates, not the figure his record stores.
  EXPECT_EQ(SupprimeBlancs(Cellule(Lignes("IW_SIMREPRF|00002|00001")[0], 7), 3), "41 160");
  EXPECT_EQ(Cellule(contrat[0], 3), "2.00");  // default fees and yield
  EXPECT_EQ(Cellule(contrat[0], 4), "4.00");
  const TravailReprise* t = TravailRepriseDuJob(cle, kJobReprise);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->etude.Texte(r::CleContrat, 28), "VERSREPR        " + kDossierReprise + "005");
  // Run again in the job: the same contract, still nothing stored.
  PrepareImpSimFam(cle, kJobReprise);
  EXPECT_EQ(TravailRepriseDuJob(cle, kJobReprise)->etude.Texte(r::CleContrat, 28),
            "VERSREPR        " + kDossierReprise + "005");
  EXPECT_FALSE(ExisteEnregistrement("PRODUITS", "CLEFPROD", "VERSREPR        " + kDossierReprise + "005"));
}

TEST_F(TakeoverRows, SoleProprietorshipChaptersByTheStepReached) {
  struct Cas {
    int16_t etape;
    const char* options;
  };
  const Cas cas[] = {{1, "IMPSIMEI,1,O,O,O,N,N,N,N"},
                     {2, "IMPSIMEI,1,O,O,O,O,N,N,N"},
                     {3, "IMPSIMEI,1,O,O,O,O,O,O,O"},
                     {4, "IMPSIMEI,1,O,O,N,N,N,N,N"},
                     {-1, "IMPSIMEI,1,O,O,N,N,N,N,N"}};
  for (const Cas& c : cas) {
    RSimReprEI e;
    e.FixeNombre<int16_t>(sim_repr_ei::Etape, c.etape);
    const std::string cle = Stocke(e, "REPREN2", FormateEntier(c.etape + 2, 3).c_str());
    EcritEnteteImpSimEI(cle, kJobReprise);
    EXPECT_EQ(Lignes("IWTYPIMP").back(), std::string("IWTYPIMP|||") + c.options) << c.etape;
    SupprimeLignesInterfa(kJobReprise);
  }
}

TEST_F(TakeoverRows, SoleProprietorshipLoanScheduleAndTenYears) {
  namespace x = sim_repr_ei;
  RSimReprEI e;
  e.FixeNombre<float>(x::MontantEmprunt, 240000);
  e.FixeNombre<float>(x::TauxEmprunt, 4);
  e.FixeNombre<int16_t>(x::Echeances, 3);
  e.FixeNombre<int16_t>(x::Periodicite, 3);
  e.FixeNombre<int16_t>(x::AdhesionCGA, 2);
  for (int i = 0; i < 10; ++i) {
    e.FixeTexte(x::Annee(i), 4, std::to_string(2025 + i));
    e.FixeNombre<float>(x::ChiffreAffaires(i), 300000);
    e.FixeNombre<float>(x::Charges(i), 200000);
  }
  const std::string cle = Stocke(e, "REPREN2", "001");
  PrepareImpSimEI(cle, kJobReprise);
  const auto echeances = Lignes("IW_SIMREPR|00003");
  ASSERT_EQ(echeances.size(), 3u);
  EXPECT_EQ(Cellule(echeances[0], 0), "  01-2025");
  EXPECT_EQ(Cellule(echeances[2], 0), "  01-2027");
  // A yearly loan's running sums are never reset.
  EXPECT_EQ(Cellule(echeances[2], 6), FormateMontant(9600 + 6525 + 3326));
  EXPECT_EQ(Lignes("IW_SIMRESU").size(), 10u);
  EXPECT_EQ(Lignes("IW_SIMPARA").size(), 10u);
  EXPECT_EQ(Lignes("IW_SIMSEL8A").size(), 10u);
  EXPECT_EQ(Lignes("IW_SIMSEL8B").size(), 10u);
  EXPECT_EQ(Lignes("IW_SIMSEL8C|00011").size(), 1u);
  // No tie to the seller entered: the duties stay those stored, and the
  // parameters say which condition of the allowance is missing.
  EXPECT_EQ(Lignes("IW_SIMREPR|00004").at(0).substr(std::strlen("IW_SIMREPR|00004||")),
            "Abattement de 300 000 € non appliqué (CGI art. 732 ter) : acquéreur ni proche du "
            "cédant ni salarié depuis deux ans");
}

}  // namespace
}  // namespace velmora::testing

namespace velmora::testing {
namespace {

// The sample installation's takeover studies, as its README works them.
class TakeoverSample : public BaseHFTest {
 protected:
  void SetUp() override {
    BaseHFTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(testing::ChargeEchantillon2025(dossier.chemin()));
    OublieTravauxReprise();
  }
  void TearDown() override {
    OublieTravauxReprise();
    ReinitialiseDateSimulation();
    BaseHFTest::TearDown();
  }
  static std::string Texte(const std::string& prefixe) {
    for (const std::string& l : LignesInterfa(kJobReprise))
      if (l.rfind(prefixe, 0) == 0) return l.substr(prefixe.size());
    return "<absent>";
  }
};

TEST_F(TakeoverSample, TheReadmesFigures) {
  PrepareImpSimPP("REPREN          010000051001", kJobReprise);
  // Lucie holds the whole target: her dividends are its distributable 80 000
  // after its corporate tax, 80 000 - (15 % x 42 500 + 25 % x 37 500) =
  // 64 250; the first, of 2025, are received in 2026 and bear 12.8 % of flat
  // tax, 8 224, and 18.6 % of levies, 11 951 (11 950.50): 20 175, leaving
  // 44 075. The stored loan is what 44 075.50 a year repays over 84 monthly
  // instalments at 4 %, 44 075.50 / 12 x (1 - (1 + 0.04 / 12)^-84) / (0.04
  // / 12) = 268 710.97; her own funds 400 000 - 268 711 = 131 289, which the
  // buyers' table shows too.
  std::vector<std::string> fiche(20);
  DecoupeListeVirgule(Texte("IW_SIMREPR1|00001||"), fiche, 20);
  for (std::string& c : fiche) c = SupprimeBlancs(c, 3);
  EXPECT_EQ(fiche[5], "64 250");
  EXPECT_EQ(fiche[7], "44 075");
  EXPECT_EQ(fiche[8], "268 711");
  EXPECT_EQ(fiche[9], "131 289");
  EXPECT_EQ(fiche[12], "11 951");
  EXPECT_EQ(fiche[18], "8 224");
  EXPECT_EQ(fiche[19], "20 175");
  EXPECT_NE(Texte("IW_SIMREPR|00002||").find("131 289"), std::string::npos);
  // Its instalment 268 710.97 x (0.04 / 12) / (1 - (1 + 0.04 / 12)^-84) =
  // 3 672.96, twelve a year: 44 075.50.
  EXPECT_NE(Texte("IW_SIMREPR1|00001|00003|").find("3 673"), std::string::npos);
  // The totals in whole euros, each rounded once: 84 instalments of 3 672.96
  // = 308 528.64 repay the 268 711 of capital with 39 818 of interest.
  EXPECT_EQ(SupprimeBlancs(Texte("IW_SIMREPR1|00001|00002|"), 1),
            " 39 818, 268 711, 308 528");
  EXPECT_NE(Texte("IW_SIMREPR|00001||").find("64 250"), std::string::npos);
  EXPECT_NE(Texte("IW_SIMREPR1|00004||").find("31/12/2011"), std::string::npos);
  // The holding's first year: the target's tax alone would be 42 500 x 15 %
  // + 67 500 x 25 % = 23 250, which it pays up to the group with its
  // distributable 80 000; 5 % of the dividends, 4 000, is added to the
  // group's result: 110 000 - 8 000 + 4 000 = 106 000, taxed once, 6 375 +
  // 25 % x 63 500 = 22 250; the surplus is 80 000 + 23 250 - 22 250 -
  // 8 000 of interest - 25 321.92 of capital = 47 678.08, 23.84 % of the
  // 200 000 of equity.
  PrepareImpSimH1("REPREN          010000051001", kJobReprise);
  EXPECT_EQ(Texte("IW_SIMREPR|00003||"),
            "An 1,110 000,8 000,4 000,106 000,22 250,80 000,23 250,22 250,33 322,47 678,47 678,"
            "200 000,23.84");
  EXPECT_NE(Texte("IW_SIMREPR|00003|00006|"), "<absent>");
  EXPECT_EQ(Texte("IW_SIMREPR|00003|00007|"), "<absent>");
  // Through the holding of the parent-subsidiary regime, 75 % of the same
  // 64 250: 48 187.50 a year.
  PrepareImpSimH2("REPREN          010000051001", kJobReprise);
  EXPECT_NE(Texte("IW_SIMREPR|00003|00001|").find("48 188"), std::string::npos);
  PrepareImpSimFam("REPREN          010000021001", kJobReprise);
  // DURAND's vendor credit: the dividends of 2025, received in 2026, and
  // the later ones at 31.4 % (18.6 % of levies on investment income
  // received from 2026), the same date rule as Lucie's: year 3 repays the
  // 22 535 owed and its 676 of interest.
  EXPECT_EQ(Texte("IW_SIMREPRF|00003|00003|"), "Année 3,60000,60000,23211,,0,676,0");
  // Her contract runs until she is 99: 66 on the studies' date, 34 years.
  EXPECT_NE(Texte("IW_SIMREPRF|00004|00034|"), "<absent>");
  EXPECT_EQ(Texte("IW_SIMREPRF|00004|00035|"), "<absent>");
  PrepareImpSimEI("REPREN2         010000051001", kJobReprise);
  EXPECT_NE(Texte("IW_SIMREPR|00001||").find("300 000"), std::string::npos);
  EXPECT_NE(Texte("IW_SIMRESU|00010||"), "<absent>");
  EXPECT_EQ(Texte("IW_SIMRESU|00011||"), "<absent>");
}

// Julien ROUX, who takes over DURAND's company, is her heirs' nephew
// (kinship 11010): outside her family group. A sale of 2013 falls under the
// exemption of such sales within the group, one from 2014 no longer.
TEST_F(TakeoverSample, TheFamilyBuyersKinshipAndTheRuleOfTheSaleDate) {
  const struct {
    const char* date;
    const char* regle;
  } cas[] = {{"20130601", "E"}, {"20140101", "A"}, {"20250101", "A"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.date);
    DateSimulation = c.date;
    OublieTravauxReprise();
    PrepareImpSimFam("REPREN          010000021001", kJobReprise);
    EXPECT_EQ(Texte("IW_SIMREPRF|00006||"), c.regle);
    EXPECT_EQ(Texte("IW_SIMREPRF|00006|00001|"), "N,Julien ROUX,neveu");
  }
}

// Lucie buys her father's shop for 300 000 on 1 January 2025; he bought it on
// 1 September 1998 (held more than two years) and she commits to run it five
// years: CGI art. 732 ter takes 300 000 off the price, so the scale bears on
// nothing and the 10 310 the screens stored (3 % x 177 000 + 5 % x 100 000)
// are not paid. Her first year's contributions stand on the single base
// of 2025: B = 0.74 x (58 000 + C(B)) with C(B) the trader's contributions
// on B (ceiling 47 100, RCI 43 891), the family allowances' rate running
// from 1.1 to 1.4 ceilings unrounded (CSS D613-1): B = 56 886.64, sickness
// 3 779.38, daily allowances 284.43, family allowances 633.59, basic
// pension 17.87 % x 47 100 + 0.72 % x B = 8 826.35, RCI 4 737.77,
// invalidity-death 612.30, training 117.75: 18 991.58; her CSG stands on
// the same base B, the training contribution being no social-security
// contribution: 6.8 % deductible of 56 886.64 = 3 868.29. The charges:
// 250 000 + 18 991.58 + 9 303 of interest + 3 868.29 = 282 163, and the
// result is 320 000 - 282 162.87 = 37 837. The
// detail's total of the bases is 58 000 (N-2) + 60 000 (N-1) + the results
// of the first eight years, each year's base being the result two years
// before.
TEST_F(TakeoverSample, TheShopSoldToTheSellersDaughterBearsNoDuties) {
  const auto cellules = [](const std::string& ligne) {
    std::vector<std::string> c(1);
    for (char ch : ligne) {
      if (ch == ',') c.emplace_back();
      else c.back().push_back(ch);
    }
    return c;
  };
  const auto nombre = [](const std::string& cellule) {
    std::string chiffres;
    for (char ch : cellule)
      if ((ch >= '0' && ch <= '9') || ch == '-' || ch == '.') chiffres.push_back(ch);
    return std::stod(chiffres.empty() ? "0" : chiffres);
  };
  PrepareImpSimEI("REPREN2         010000051001", kJobReprise);
  const auto parametres = cellules(Texte("IW_SIMREPR|00001||"));
  ASSERT_EQ(parametres.size(), 16u);
  EXPECT_EQ(SupprimeBlancs(parametres[12], 3), "") << "no duties";
  EXPECT_EQ(nombre(parametres[14]), 300000) << "price and duties";
  EXPECT_EQ(Texte("IW_SIMREPR|00004||"),
            "Abattement de 300 000 € appliqué (CGI art. 732 ter) : acquéreur descendant du cédant "
            "qui s'engage à poursuivre l'exploitation cinq ans");
  const auto cellule = [&](const std::string& prefixe, size_t n) {
    const std::vector<std::string> c = cellules(Texte(prefixe));
    EXPECT_LT(n, c.size()) << prefixe;
    return n < c.size() ? nombre(c[n]) : -1.0;
  };
  EXPECT_EQ(cellule("IW_SIMSEL8A|||", 8), 282163);
  EXPECT_NEAR(cellule("IW_SIMRESU|00001||", 3), 37837, 0.5);
  double bases = 58000 + 60000;
  for (int e = 1; e <= 8; ++e) bases += cellule("IW_SIMRESU|" + FormateEntier(e, 5) + "||", 3);
  // The total adds the euros its column prints, to the euro.
  EXPECT_EQ(cellule("IW_SIMSEL8C|00011||", 0), bases);
}

}  // namespace
}  // namespace velmora::testing
