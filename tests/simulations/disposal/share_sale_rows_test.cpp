#include "simulations/disposal/share_sale_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/scripted_host_support.h"
#include "foundation/database/print_rows.h"
#include "platform/output_file.h"
#include "foundation/text/conversions.h"
#include "foundation/text/wording.h"
#include "simulations/disposal/business_gain_rules.h"
#include "simulations/disposal/share_sale_fixture.h"
#include "simulations/disposal/share_sale_loader.h"
#include "simulations/print_rows_support.h"

namespace velmora::testing {
namespace {

namespace f = sim_cession;
namespace d = detail_valeurs;

constexpr const char* kCleJobCes = "20250601110000";

class ShareSaleRows : public ShareSaleTest {
 protected:
  void SetUp() override {
    ShareSaleTest::SetUp();
    FixeDevise("Euros");
  }
  static std::vector<std::string> Lignes(const std::string& code) {
    std::vector<std::string> r;
    for (const std::string& l : LignesInterfa(kCleJobCes))
      if (l.substr(0, l.find('|')) == code) r.push_back(l);
    return r;
  }
  static std::string Texte(const std::string& code, int n1) {
    const std::string debut = code + "|" + (n1 ? FormateEntier(n1, 5) : "") + "|";
    for (const std::string& l : LignesInterfa(kCleJobCes))
      if (l.rfind(debut, 0) == 0) return l.substr(l.find('|', debut.size()) + 1);
    return "<absent>";
  }
  static bool Presente(const std::string& code) { return !Lignes(code).empty(); }
  void Imprime(const ShareSaleStudy& e,
               SaisieParticipationCession s = SaisieParticipationCession::Lot) {
    StockeCession(e);
    PrepareImpSimCes(kCleEtudeCession, kCleJobCes, s);
  }
};

TEST_F(ShareSaleRows, DurandsSampleStudyMatchesItsGoldenDump) {
  ChargeEchantillonDurand();
  if (HasFatalFailure()) return;
  RevenuImposable(85500, "0100000211");
  PrepareImpSimCes("SIMCES00        010000021001", kCleJobCes);
  const std::vector<std::string> lignes = LignesInterfa(kCleJobCes);
  CompareAuFichier(JointLignesCession(lignes), "durand_share_sale.txt");
  // Her 385 000 of gain, all of it under the fixed allowance.
  EXPECT_EQ(Texte("IWSCPD10004", 1), "385 000");
  EXPECT_EQ(Texte("IWSCPD10003", 1), "01-03-2005,1000,10.00,385.00,385 000,Abat 500 K€+PFU,");
}

TEST_F(ShareSaleRows, ACoupleAndAPartnersSaleMatchTheirGoldenDumps) {
  const struct {
    const char* personne;
    uint8_t situation;
    const char* fichier;
  } cas[] = {{"Couple", 1, "couple_share_sale.txt"}, {"Partenaire", 2, "partner_share_sale.txt"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.personne);
    SupprimeParPrefixe("PARTICIP", "CODCLEF", kFoyerParts);
    SituationCouple = c.situation;
    // Each spouse sells half of the company to third parties under the
    // scale; the client bought in two lots and sold some shares in 2012.
    ShareSaleStudy e = Etude(600000, c.personne, 0, false);
    Vend(e, 1, 50, 400, 2000);
    Vend(e, 2, 50, 500, 1000);
    Lot(e, 1, 1, "2008", 300, 20, "20080315", 150);
    Lot(e, 1, 2, "2012", -100, 35, "20120601");
    Lot(e, 1, 3, "2015", 300, 40, "20150901");
    Lot(e, 2, 1, "2019", 500, 90, "20190101");
    e.simulation.FixeTexte(f::NomCedant(1), 20, "DUPUIS Marc");
    e.simulation.FixeTexte(f::NomCedant(2), 20, "ROUX Anne");
    Detient('1', 500, 1000, false, "20080315");
    Detient('2', 500, 1000, false, "20190101");
    RevenuImposable(60000);
    Imprime(e);
    CompareAuFichier(JointLignesCession(LignesInterfa(kCleJobCes)), c.fichier);
    // Each person's parts of the tax add up to the person's tax, whole euros.
    std::array<long, 3> total{}, parts{};
    for (const std::string& l : Lignes("IWSIMCESPV1")) {
      std::array<std::string, 6> cellules{};
      DecoupeListeVirgule(l.substr(l.rfind('|') + 1), cellules, 6);
      const bool partie = l.compare(12, 9, "00008|000") == 0;
      if (!partie && l.compare(12, 7, "00008||") != 0) continue;
      for (int p = 1; p <= 2; ++p)
        (partie ? parts : total)[p] += std::atol(cellules[static_cast<size_t>(p + 1)].c_str());
    }
    EXPECT_GT(total[1] + total[2], 0);
    EXPECT_EQ(parts, total);
  }
}

TEST_F(ShareSaleRows, DurandsFiguresInTheSynthesis) {
  Imprime(EtudeDurand());
  const std::string p = CodeDossierCourant;
  EXPECT_EQ(Texte("IWSCPD10004", 1), "385 000");
  EXPECT_EQ(Texte("IWSIMCESPV1", 6), p + ",Plus-value de cession,385000,0,001");
  // Levies 71 610 and contribution 1 680.
  EXPECT_EQ(Texte("IWSIMCESPV1", 8), p + ",Impôt PV + PS + CEHR,73290,0,001");
  // Its parts under it, before the net proceeds: the levies at 18.6 % of
  // the 2025 gain; the contribution of an exceptional income (CGI art. 223
  // sexies II), 470 500 above 1.5 x 85 500 (the dossier's income standing
  // for each of the two years before): 2 x 3 % x (235 250 + 42 750 -
  // 250 000) = 1 680; no income-tax line, the fixed allowance taking the
  // whole gain.
  const std::vector<std::string> pv1 = Lignes("IWSIMCESPV1");
  const auto impot = std::find(pv1.begin(), pv1.end(),
                               "IWSIMCESPV1|00008||" + p + ",Impôt PV + PS + CEHR,73290,0,001");
  ASSERT_GE(std::distance(impot, pv1.end()), 4);
  EXPECT_EQ(std::vector<std::string>(impot + 1, impot + 4),
            (std::vector<std::string>{
                "IWSIMCESPV1|00008|00002|" + p + ",dont prélèvements sociaux,71610,0,001",
                "IWSIMCESPV1|00008|00003|" + p + ",dont contribution hauts revenus,1680,0,001",
                "IWSIMCESPV1|00009||" + p + ",Produit de cession net d'impôt,321710,0,001"}));
  // The smoothing rests on incomes the dossier lacks, and says so.
  EXPECT_EQ(Texte("IWSIMCESCEHR", 1), p + "," + kNoteContributionLissee + ",001");
  EXPECT_EQ(Texte("IWSIMCESPV12", 8), p + ",Total à réinvestir,321710,001");
  EXPECT_EQ(Texte("IWSIMCESPV12", 1), p + ",Montant reçu à la suite de la cession,400000,0,0,0,001");
}

// The net row is the price less the fees printed just above it, and the
// proceeds net of tax follow from it. DURAND sells her 1 000 shares bought
// at 10 for 400 000 under the fixed allowance (which takes the whole gain
// from income tax); levies 18.6 % of the gain (an income of assets of
// 2025), the high-income contribution smoothed (CGI art. 223 sexies II)
// with 85 500 for each year before: 2 x 3 % x ((85 500 + gain + 85 500) / 2
// - 250 000).
//   fees  5 000: gain 385 000, levies 71 610, contribution 1 680,
//                net 395 000, net of tax 395 000 - 73 290 = 321 710
//   fees 20 000: gain 370 000, levies 68 820, contribution 1 230,
//                net 380 000, net of tax 380 000 - 70 050 = 309 950
TEST_F(ShareSaleRows, TheNetRowIsThePriceLessTheSaleFees) {
  const struct {
    double frais;
    const char* nette;
    const char* impot;
    const char* produit;
  } cas[] = {{5000, "395000", "73290", "321710"}, {20000, "380000", "70050", "309950"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.frais);
    ShareSaleStudy e = EtudeDurand();
    Vend(e, 1, 100, 1000, c.frais);
    Imprime(e);
    const std::string p = CodeDossierCourant + ",";
    EXPECT_EQ(Texte("IWSIMCESPV1", 5),
              p + "Cession nette de frais déductibles," + c.nette + ",0,001");
    EXPECT_EQ(Texte("IWSIMCESPV1", 8), p + "Impôt PV + PS + CEHR," + c.impot + ",0,001");
    EXPECT_EQ(Texte("IWSIMCESPV1", 9),
              p + "Produit de cession net d'impôt," + c.produit + ",0,001");
  }
}

TEST_F(ShareSaleRows, ThePersonsSectionsFollowWhoseSaleItIs) {
  const struct {
    const char* personne;
    uint8_t situation;
    std::vector<std::string> sections;
  } cas[] = {{"Client", 1, {"IWSCPD00001"}},
             {"Couple", 1, {"IWSCPD00001", "IWSCPD00002"}},
             {"Partenaire", 2, {"IWSCPD00002"}},
             // Not the dossier's word for the spouse: nobody's section.
             {"Conjoint", 2, {}}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.personne);
    SupprimeParPrefixe("PARTICIP", "CODCLEF", kFoyerParts);
    SituationCouple = c.situation;
    ShareSaleStudy e = Etude(400000, c.personne, 0, true);
    Vend(e, 1, 50, 500, 0);
    Vend(e, 2, 50, 500, 0);
    Lot(e, 1, 1, "2010", 500, 10, "20100101");
    Lot(e, 2, 1, "2010", 500, 10, "20100101");
    Detient('1', 500, 1000, false);
    Detient('2', 500, 1000, false);
    Imprime(e);
    std::vector<std::string> sections;
    for (const char* code : {"IWSCPD00001", "IWSCPD00002"})
      if (Presente(code)) sections.push_back(code);
    EXPECT_EQ(sections, c.sections);
    EXPECT_EQ(Presente("IWSIMCES20"),
              std::count(c.sections.begin(), c.sections.end(), "IWSCPD00002") == 1);
  }
}

TEST_F(ShareSaleRows, SaleTypeAndDeferredGainRows) {
  ShareSaleStudy e = EtudeDurand();
  e.simulation.octets[f::RegimeCession] = 1;
  e.simulation.FixeNombre<float>(f::PVReport151SeptiesA(1), 0.6f);
  e.simulation.FixeNombre<float>(f::PVReport151SeptiesA(2), 0.3f);
  e.simulation.FixeNombre<float>(f::PVReportHors151(1), 5000);
  Imprime(e);
  const std::string p = CodeDossierCourant;
  EXPECT_EQ(Texte("IWPARTINFOG1", 2),
            p + ",Type de cession,Régime de droit commun - PV taxée au PFU,001");
  EXPECT_EQ(Texte("IWPARTTYPE", 2), p + ",1,O");
  EXPECT_EQ(Texte("IWPARTINFOG2", 7), "<absent>");
  EXPECT_EQ(Texte("IWPARTINFOG2", 8),
            p + ",PV en report d'imp. ne bénéficiant pas de l'Art151 septies A du CGI,5000,0,001");
}

TEST_F(ShareSaleRows, HistoryOfTheLotsAndUnitValues) {
  ShareSaleStudy e = Etude(1234560, "Client", 0, false);
  Vend(e, 1, 10, 100, 0);
  Lot(e, 1, 1, "2010", 200, 10, "20100101");
  Lot(e, 1, 2, "2012", -100, 12, "20120101", 50);
  Detient('1', 100, 1000, false);
  Imprime(e);
  EXPECT_EQ(Lignes("IWSCPD10002"),
            (std::vector<std::string>{
                "IWSCPD10002|||2", "IWSCPD10002|00001||2010,200,,10.00,,2 000",
                "IWSCPD10002|00002||2012,,100,12.00,50,-1 150", "IWSCPD10002|00003||",
                "IWSCPD10002|00004||", "IWSCPD10002|00005||", "IWSCPD10002|00006||",
                "IWSCPD10002|00007||", "IWSCPD10002|00008||", "IWSCPD10002|00009||",
                "IWSCPD10002|00010||", "IWSCPD10002|00011||", "IWSCPD10002|00012||"}));
  EXPECT_EQ(Texte("IWSCPD10021", 1), "200,100,850");
  EXPECT_EQ(Texte("IWSCPD10001", 1), "Les titres détenus sont fongibles");
  EXPECT_EQ(Texte("IWSCPD10001", 4), "Nombre de titres à céder,: 100");
  EXPECT_EQ(Texte("IWSCPD10001", 5), "Pourcentage de titres à céder,: 10.00 %");
  EXPECT_EQ(Texte("IWSCPD10001", 6), "Prix de cession d'un titre,: 1 234.56 €");
  // No fees: a single blank.
  EXPECT_EQ(Texte("IWSCPD10001", 7), "Frais de cession par titre cédé,:  ");
}

TEST_F(ShareSaleRows, WithoutACountToSellTheWholeHoldingIsShownNotItsCost) {
  ShareSaleStudy e = Etude(400000, "Client", 0, true);
  Vend(e, 1, 100, 0, 0);
  Lot(e, 1, 1, "2010", 1000, 10, "20100101");
  Detient('1', 1000, 1000, false);
  Imprime(e);
  EXPECT_EQ(Texte("IWSCPD10001", 4), "Nombre de titres à céder,: 1 000");
}

TEST_F(ShareSaleRows, AHoldingWithoutItsCompanysSharesInABatchPrint) {
  ShareSaleStudy e = EtudeDurand();
  SupprimeParPrefixe("PARTICIP", "CODCLEF", kFoyerParts);
  Detient('1', 1000, 0, true);
  ScriptedHostForTest hote("");
  Imprime(e);
  EXPECT_EQ(Texte("IWSCPD00001", 1), "1,Cession relative au client");
  EXPECT_FALSE(Presente("IWSCPD10001"));
  EXPECT_FALSE(Presente("IWSCPD10003"));
  // The synthesis is still written.
  EXPECT_TRUE(Presente("IWSIMCESPV1"));
  const std::vector<std::string> c = hote.Commands();
  EXPECT_NE(std::find(c.begin(), c.end(), std::string("INFO,") + kNoteParticipationIncomplete),
            c.end());
}

TEST_F(ShareSaleRows, AKeyOfNoStudyWritesAndDeletesNothing) {
  EcritLigneInterfa(kCleJobCes, "IWOLD", 1, 0, "reste");
  ScriptedHostForTest hote("");
  PrepareImpSimCes(kCleEtudeCession, kCleJobCes);
  EXPECT_EQ(LignesInterfa(kCleJobCes), std::vector<std::string>{"IWOLD|00001||reste"});
  ASSERT_FALSE(hote.Commands().empty());
  EXPECT_EQ(hote.Commands().back(), MessageSimulationCessionIntrouvable(kCleEtudeCession));
}

// Stored values no entry could have made: the study is not printed (no row
// at all), the adviser is told which study and field, and the run's status
// says so. A quantity of -2 147 483 648 cannot even be negated as an int.
TEST_F(ShareSaleRows, ImpossibleStoredValuesRefuseTheStudy) {
  struct Cas {
    const char* nom;
    void (*abime)(ShareSaleStudy&);
    const char* champ;  // null: printed
  };
  const Cas cas[] = {
      {"lowest int quantity",
       [](ShareSaleStudy& e) { e.detail.FixeNombre<int32_t>(d::QuantiteLot(1, 2), INT32_MIN); },
       "quantit\xE9 du lot 2 (personne 1) \xBB (-2 147 483 648) est hors des limites admises (de "
       "-999 999 999 \xE0 999 999 999)"},
      {"NaN unit price",
       [](ShareSaleStudy& e) { e.detail.FixeNombre<float>(d::PrixUnitaireLot(1, 1), NAN); },
       "prix unitaire du lot 1 (personne 1) \xBB n'est pas un nombre"},
      {"infinite lot fees",
       [](ShareSaleStudy& e) { e.detail.FixeNombre<float>(d::FraisLot(1, 1), -INFINITY); },
       "frais du lot 1 (personne 1) \xBB est infinie"},
      {"1e300 company value",
       [](ShareSaleStudy& e) { e.simulation.FixeNombre<double>(f::ValeurEntreprise, 1e300); },
       "valeur de l'entreprise \xBB (1 \xD7 10^300) est hors des limites admises (de -1 000 000 000 000 \xE0 1 000 000 000 000)"},
      {"a sound study", [](ShareSaleStudy&) {}, nullptr},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    SupprimeLignesInterfa(kCleJobCes);
    ForgetFailedOutputs();
    ShareSaleStudy e = Etude(1234560, "Client", 0, false);
    Vend(e, 1, 10, 100, 0);
    Lot(e, 1, 1, "2010", 200, 10, "20100101");
    Detient('1', 100, 1000, false);
    c.abime(e);
    ScriptedHostForTest hote("");
    Imprime(e);
    std::vector<std::string> erreurs;
    for (const std::string& l : hote.Commands())
      if (l.rfind("ERREUR,", 0) == 0) erreurs.push_back(l);
    if (c.champ == nullptr) {
      EXPECT_TRUE(Presente("IWSCPD10002"));
      EXPECT_TRUE(erreurs.empty());
      EXPECT_TRUE(FailedOutputs().empty());
    } else {
      EXPECT_TRUE(LignesInterfa(kCleJobCes).empty());
      EXPECT_EQ(erreurs, std::vector<std::string>{
                             std::string("ERREUR,L'\xE9tude de cession ") + kCleEtudeCession.substr(0, 8) + " " +
                             kCleEtudeCession.substr(16) + " n'est pas imprim\xE9" "e : la valeur "
                             "enregistr\xE9" "e pour \xAB " + c.champ + "."});
      EXPECT_FALSE(FailedOutputs().empty());
    }
    SupprimeParPrefixe("PARTICIP", "CODCLEF", kFoyerParts);
  }
  ForgetFailedOutputs();
}

TEST(ShareSaleLotLabel, TheScalesOfTheComputationNameTheAllowance) {
  const struct {
    const char* nom;
    const char* travail;
    bool familiale;
    int regime;
    bool pfu, fixe;
    const char* dateLot;
    double annees, createurs;
    bool concerne;
    const char* libelle;
  } cas[] = {
      {"no gain", "20250601", false, 0, false, false, "20050101", 20, 0, false, "Non exonéré"},
      {"before 2018, common", "20171231", false, 0, true, false, "20050101", 12.9, 0, true,
       "65 %"},
      {"before 2018, common 7.99", "20171231", false, 0, false, false, "20100101", 7.99, 0, true,
       "50 %"},
      {"before 2018, reinforced 7.99", "20171231", false, 2, false, false, "20100101", 7.99, 0,
       true, "65 %"},
      {"before 2018, common 1.5", "20171231", false, 0, false, false, "20160701", 1.5, 0, true,
       "Non exonéré"},
      {"before 2018, reinforced 1.5", "20171231", false, 2, false, false, "20160701", 1.5, 0, true,
       "50 %"},
      {"founders exactly 10 years", "20171231", false, 1, false, false, "20050101", 9, 10, true,
       "85 %"},
      {"founders past 10 years", "20171231", false, 1, false, false, "20050101", 9, 10.5, true,
       "65 %"},
      {"retirement, fixed, scale", "20250601", false, 2, false, true, "20050101", 20, 0, true,
       "Abat 500 K€+IR"},
      {"retirement, fixed, flat tax", "20250601", false, 2, true, true, "20050101", 20, 0, true,
       "Abat 500 K€+PFU"},
      {"flat tax from 2018", "20250601", false, 0, true, false, "20050101", 20, 0, true, "PFU"},
      {"scale from 2018, lot before", "20250601", false, 0, false, false, "20050101", 20, 0, true,
       "Abat 65 %"},
      {"scale from 2018, lot after", "20250601", false, 0, false, false, "20180301", 7, 0, true,
       "Non exonéré"},
      {"family, retirement, from 2018", "20250601", true, 2, false, false, "20050101", 20, 0, true,
       "Non exonéré"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    LotBaremeCession lot;
    lot.dateTravail = c.travail;
    lot.cessionFamiliale = c.familiale;
    lot.regime = c.regime;
    lot.optionPFU = c.pfu;
    lot.abattementFixe = c.fixe;
    lot.dateLot = c.dateLot;
    lot.anneesCreateurs = c.createurs;
    EXPECT_EQ(LibelleAbattementLotCession(lot, c.annees, c.concerne), c.libelle);
  }
}

TEST_F(ShareSaleRows, SynthesisRowsAreNumberedAfterTheGiftDuties) {
  const struct {
    bool usufruit;
    float pleinePropriete;
    int numeroNette;
  } cas[] = {{false, 0, 5}, {true, 0, 6}, {true, 10, 7}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.numeroNette);
    ShareSaleStudy e = EtudeDurand();
    e.simulation.octets[f::CasDonationUsufruit] = c.usufruit;
    e.simulation.FixeNombre<double>(f::PctDonnePP(2, 3), c.pleinePropriete);
    Imprime(e);
    EXPECT_EQ(Texte("IWSIMCESPV1", c.numeroNette).substr(10, 35),
              "Cession nette de frais déductibles,");
  }
}

TEST_F(ShareSaleRows, ACoupleHoldingInCommonIsOneSellerInTheSynthesis) {
  SituationCouple = 1;
  ShareSaleStudy e = Etude(400000, "Couple", 0, true);
  Vend(e, 1, 50, 500, 0);
  Vend(e, 2, 50, 500, 0);
  SupprimeParPrefixe("PARTICIP", "CODCLEF", kFoyerParts);
  RParticip commun = Detention('1', "60002", "001", 400000, 1);
  commun.NUMFAM.Set("3");
  commun.NBTITRE.Set(1000);
  commun.NBTITRETOTAL.Set(1000);
  AjouteDetention(commun);
  Imprime(e);
  const std::string pv1 = Texte("IWSIMCESPV1", 1);
  EXPECT_EQ(pv1.substr(pv1.size() - 6), ",001,1");
  EXPECT_TRUE(Presente("IWSIMCESPV12"));
  EXPECT_TRUE(Presente("IWSIMCESPV22"));
  EXPECT_EQ(Lignes("IWSIMCESREI1").size(), 14u);
}

// DURAND's 400 000 leave 321 710 to reinvest (73 290 of tax, 5 000 of fees);
// her own reinvestment lines put 300 000 into a life-insurance contract. An
// allocation with
// no share entered shows those 300 000 under the contract's category and
// 21 710 left; one entered keeps its own shares: 50 % of 321 710 = 160 855.
TEST_F(ShareSaleRows, TheAllocationShowsWhatTheReinvestmentLinesPlace) {
  HRaz("RUBRIQUE");
  EcritTexteItemHF("RUBRIQUE", 1, "07");
  EcritTexteItemHF("RUBRIQUE", 2, "001");
  EcritTexteItemHF("RUBRIQUE", 3, "Contrat d'assurance-vie");
  HAjoute("RUBRIQUE");
  const struct {
    const char* part;  // the share entered for the category, empty for none
    const char* place;
    const char* reste;
  } cas[] = {{"", "300 000", "21 710"}, {"50", "160 855", "160 855"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.part);
    ShareSaleStudy e = EtudeDurand();
    namespace t = table_reinvestissement;
    e.reinvestissement.FixeTexte(t::FamilleRubriqueListe1(1), 5, "07000");
    e.reinvestissement.FixeTexte(t::CodeRubriqueListe1(1), 5, "07001");
    e.reinvestissement.FixeTexte(t::DetenteurListe1(1), 12, "Client");
    e.reinvestissement.FixeNombre<float>(t::MontantListe1(1), 300000);
    e.simulation.FixeTexte(f::PctAffectationPP(1, 1), 8, c.part);
    Imprime(e);
    const std::string entete = Texte("IWSIMCESREI1", 1);
    std::string categorie;
    const std::string premiere = "IWSIMCESREI1|00001|00001|";
    for (const std::string& l : Lignes("IWSIMCESREI1"))
      if (l.rfind(premiere, 0) == 0) categorie = l.substr(premiere.size());
    EXPECT_EQ(categorie.substr(0, categorie.find(',')), "Contrat d'assurance-vie");
    EXPECT_NE(categorie.find(c.place), std::string::npos) << categorie;
    EXPECT_EQ(entete.substr(0, entete.find(',')).find(c.place), entete.find_first_not_of(' '))
        << entete;
    EXPECT_NE(entete.find(std::string(c.reste) + " "), std::string::npos) << entete;
  }
}

TEST_F(ShareSaleRows, LifeInsuranceReinvestmentAndTheCategoriesTable) {
  auto rubrique = [](const std::string& code, const std::string& libelle) {
    HRaz("RUBRIQUE");
    EcritTexteItemHF("RUBRIQUE", 1, code.substr(0, 2));
    EcritTexteItemHF("RUBRIQUE", 2, code.substr(2, 3));
    EcritTexteItemHF("RUBRIQUE", 3, libelle);
    HAjoute("RUBRIQUE");
  };
  rubrique("07000", "Assurances");
  rubrique("07001", "Assurance-Vie   ");
  for (int k = 2; k <= 14; ++k) rubrique("07" + FormateEntier(k, 3), "Contrat " + std::to_string(k));
  // Nobody sells: the computation keeps the stored lines.
  ShareSaleStudy e = Etude(400000, "Client", 0, true);
  Detient('1', 1000, 1000, false);
  namespace t = table_reinvestissement;
  const struct {
    const char* code;
    const char* detenteur;
    float montant;
  } lignes[] = {{"07001", "Client", 0}, {"07002", "Client", 1000}, {"07003", "Ami", 500}};
  for (int k = 1; k <= 3; ++k) {
    e.reinvestissement.FixeTexte(t::FamilleRubrique(k), 5, "07000");
    e.reinvestissement.FixeTexte(t::CodeRubrique(k), 5, lignes[k - 1].code);
    e.reinvestissement.FixeTexte(t::Detenteur(k), 12, lignes[k - 1].detenteur);
    e.reinvestissement.FixeNombre<float>(t::MontantReinvestissement(k), lignes[k - 1].montant);
  }
  ScriptedHostForTest hote("");
  Imprime(e);
  const std::string p = CodeDossierCourant;
  // An amount of 0 or an unknown holder writes no line; the label of the
  // first still counts.
  EXPECT_EQ(Lignes("IWSIMCESASS3"),
            std::vector<std::string>{"IWSIMCESASS3|00002||" + p + ",Contrat 2,Client,1000,001"});
  EXPECT_EQ(Texte("IWSIMCESREIT", 1), p + ",1,001");
  ASSERT_EQ(Lignes("IWSIMCESREI1").size(), 14u);
  EXPECT_EQ(Lignes("IWSIMCESREI1")[1].substr(0, 39), "IWSIMCESREI1|00001|00001|Assurance-Vie,");
  EXPECT_EQ(Lignes("IWSIMCESREI1")[13].substr(0, 36), "IWSIMCESREI1|00001|00013|Contrat 13,");
  // 14 rubrics from 07001 on: the 13 columns are full.
  const std::vector<std::string> c = hote.Commands();
  EXPECT_EQ(std::count_if(c.begin(), c.end(),
                          [](const std::string& x) { return x.rfind("INFO,Catégories", 0) == 0; }),
            1);
}

}  // namespace
}  // namespace velmora::testing
