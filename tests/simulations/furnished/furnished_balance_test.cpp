/*
 * Checks the closing balance of a furnished-letting study, from its figures to its sentences,
 * printed rows, window and chart. A small study and a calculation holding nothing but yearly tax
 * effects feed DresseBilanNBIC, whose balance is compared line by line or handed on to
 * RedigeTextesBilanNBIC and ScriptGrapheBilanNBIC. EtablitBilanNBIC is run end to end in two
 * modes: 1 fills a scripted window, 2 writes rows under a key. The last test goes through the real
 * chain on the sample record held in globals: loan schedule, yearly flows, return, then balance.
 */
#include "simulations/furnished/furnished_balance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/scratch_folder.h"
#include "common/scripted_host_support.h"
#include "foundation/settings/edition.h"
#include "foundation/system/chart_program.h"
#include "foundation/system/files.h"
#include "foundation/host/host_bridge.h"
#include "platform/paths.h"
#include "simulations/furnished/furnished_loans.h"
#include "simulations/furnished/furnished_store.h"
#include "simulations/print_rows_support.h"
#include "simulations/realestate/rental_fixture.h"

namespace velmora {
namespace {

// Letter "A" (no gain tax), 12 years, cost 200 000 (building 150 000, land
// 30 000, fees 20 000) and 20 000 of VAT refunded; rents 10 000 and charges
// 2 000 stored for 14 years, of which the 13 tax years are let; worth
// 250 000 at term.
RSimNLMP EtudeBilanPetite() {
  RSimNLMP e{};
  e.TypeEtude.Set("A");
  e.Duree.Set(12);
  e.DateAcquisition.Set("20250101");
  e.DateAchevement.Set("20250101");
  e.ValeurImmeuble.Set(150000);
  e.ValeurTerrain.Set(30000);
  e.FraisAcquisition.Set(20000);
  e.MontantTVA.Set(20000);
  e.RecuperationTVA.Set("O");
  e.PoursuiteExploitation.Set("N");
  e.ValeurFinale.Set(250000);
  // The rate is stored as a fraction; the sentence prints it as 4.72 %.
  e.TauxRendementInterne.Set(0.0472f);
  // Index 0 is year 1. The 14th entry lies past the 13 tax years on purpose: a sum running one
  // year too far would give rents of 140 000 instead of 130 000.
  for (int y = 0; y < 14; ++y) {
    e.Revenus[y].Set(10000);
    e.Charges[y].Set(2000);
  }
  return e;
}

// The tax effect of pass 1: -1 500 a year over the 13 tax years.
std::unique_ptr<CalculNBIC> CalculBilan(const RSimNLMP& e, double effet = -1500) {
  auto c = std::make_unique<CalculNBIC>(e);
  // Rows count from 1 to Duree + 1, here 13. Column 9 carries the year's tax effect, negative for
  // a saving and positive for tax due, so the sign decides whether the balance shows a receipt or
  // an expense.
  for (int y = 1; y <= e.Duree.Get() + 1; ++y) c->ImpotsAnnuels[static_cast<size_t>(y)][9] = effet;
  return c;
}

TEST(TVAReverserNBIC, ATwentiethForEachYearShortOfTwentyUnlessTheLettingGoesOn) {
  struct Cas {
    int duree;
    float tva;
    const char* poursuite;
    double attendu;
  };
  // The share repaid is (20 - years) / 20 of the VAT: 8/20 of 20 000 is 8 000 at 12 years, 1/20 is
  // 1 000 at 19, and nothing remains at 20. Only "O" waives it here, an empty answer counting as a
  // refusal. A VAT of 1 would give 0.4 and must come out as 0.
  for (const Cas& k : {Cas{12, 20000, "N", 8000}, Cas{12, 20000, "O", 0}, Cas{20, 20000, "N", 0},
                       Cas{19, 20000, "", 1000}, Cas{12, 1, "N", 0}}) {
    RSimNLMP e = EtudeBilanPetite();
    e.Duree.Set(static_cast<int16_t>(k.duree));
    e.MontantTVA.Set(k.tva);
    e.PoursuiteExploitation.Set(k.poursuite);
    EXPECT_DOUBLE_EQ(TVAReverserNBIC(e), k.attendu) << k.duree << " " << k.poursuite;
  }
}

// Flattens each line to label=amount/colour, the amount without decimals, so that one vector
// comparison checks order, wording, amounts and colours. A line that has no colour ends in a bare
// slash.
std::vector<std::string> LignesBilanNBIC(const std::vector<LigneBilan>& l) {
  std::vector<std::string> s;
  for (const LigneBilan& x : l) s.push_back(x.Libelle + "=" + FormateReel(1, 0, x.Montant) + "/" + x.Couleur);
  return s;
}

TEST(DresseBilanNBIC, WithoutLoansTheOwnFundsAreTheWholeCost) {
  const RSimNLMP e = EtudeBilanPetite();
  const auto c = CalculBilan(e);
  // The list gives the colours of rents, tax saving, external financing and personal financing in
  // its first four places; the separate last argument colours the VAT refund. Expense lines take
  // none.
  const BilanNBIC b = DresseBilanNBIC(*c, e, {}, {"9", "10", "11", "13", "7"}, "12");
  // 13 x 10 000 rents (the 14th stored year is past the study), 13 x 1 500
  // saved, the VAT; 13 x 2 000 charges and 150 000 + 30 000 + 20 000 +
  // 20 000 put in.
  EXPECT_EQ(LignesBilanNBIC(b.Operation.Recettes),
            (std::vector<std::string>{"Loyers perçus=130000/9", "Economie d'impôt=19500/10",
                                      "Remboursement de TVA=20000/12"}));
  EXPECT_EQ(LignesBilanNBIC(b.Operation.Depenses),
            (std::vector<std::string>{"Charges=26000/", "Apports financiers=220000/"}));
  // Receipts are 130 000 + 19 500 + 20 000 = 169 500 and expenses 26 000 + 220 000 = 246 000. The
  // result of -76 500 is what the owner has to find personally.
  EXPECT_DOUBLE_EQ(b.Operation.Resultat, 169500 - 246000);
  EXPECT_DOUBLE_EQ(b.ImpotPlusValue, 0);
  EXPECT_DOUBLE_EQ(b.TVAReverser, 8000);
  // The resale balance is the value at term less the capital still owed, the gain tax and the VAT
  // to repay; the first two are zero here.
  EXPECT_DOUBLE_EQ(b.SoldeCession, 250000 - 8000);
}

// The two loans add up to 221 500 against a cost of 220 000, so the own-funds expense disappears
// and the 1 500 in excess becomes a receipt. The empty slot between them must not stop the sum.
// With no refund the VAT receipt goes too, yet the VAT stays in the cost. Tax of 400 over 13 years
// makes the 5 200 expense.
TEST(DresseBilanNBIC, TaxDueLoansAboveTheCostAndNoVatRefund) {
  RSimNLMP e = EtudeBilanPetite();
  e.RecuperationTVA.Set("N");
  // Set by hand because no loan schedule is supplied; for the same reason the expenses show no
  // repaid capital or interest.
  e.CapitalRestantEmprunts.Set(50000);
  const auto c = CalculBilan(e, 400);
  REmpruntSim prets[kEmpruntsNBIC] = {};
  prets[0].TypeEmprunt.Set("2");
  prets[0].Montant.Set(200000);
  prets[2].TypeEmprunt.Set("3");
  prets[2].Montant.Set(21500);
  EmpruntsCalculNBIC p;
  p.Emprunts = prets;
  const BilanNBIC b = DresseBilanNBIC(*c, e, p, {"9", "10", "11", "13", "7"}, "12");
  EXPECT_EQ(LignesBilanNBIC(b.Operation.Recettes),
            (std::vector<std::string>{"Loyers perçus=130000/9", "Financements externes=1500/11"}));
  EXPECT_EQ(LignesBilanNBIC(b.Operation.Depenses),
            (std::vector<std::string>{"Supplément d'impôt=5200/", "Charges=26000/"}));
  // The VAT is still repaid: it hangs on the amount, not on its refund.
  EXPECT_DOUBLE_EQ(b.SoldeCession, 250000 - 50000 - 8000);
}

// The balance is built once and then altered field by field, which reaches each wording without a
// new study. The order matters: every later block inherits the values set before it.
TEST(RedigeTextesBilanNBIC, GainOrPersonalFinancingAndTheRate) {
  const RSimNLMP e = EtudeBilanPetite();
  const auto c = CalculBilan(e);
  BilanNBIC b = DresseBilanNBIC(*c, e, {});
  const TextesBilan t = RedigeTextesBilanNBIC(b, "");
  EXPECT_EQ(t.Bilan, "Au terme de l'étude vous posséderez un bien évalué à 250 000 euros.");
  // Financing 246 000 - 169 500 = 76 500; N = 250 000 - (0 + 76 500);
  // S = 250 000 - (8 000 + 76 500).
  EXPECT_EQ(t.Bilan1,
            "Votre enrichissement patrimonial sera de 173 500 euros, correspondant à la différence "
            "entre la valeur du bien au terme (250 000), et les capitaux restants dus additionnés "
            "du financement personnel ( + 76 500).");
  EXPECT_EQ(t.Bilan2,
            "Votre enrichissement patrimonial sera de \r\n165 500 euros, correspondant au solde de "
            "cession (242 000 euros), réduit du financement personnel (76 500 euros).");
  EXPECT_EQ(t.TauxRendement, "Le taux de rendement interne est de : 4.72 %.");

  // Only these three fields change. The wealth figures become 250 000 + 10 000 - 40 000 = 220 000
  // and, less the 8 000 of VAT, 212 000. SoldeCession keeps the 242 000 computed when nothing was
  // owed, which is why the second sentence still quotes that amount.
  b.Operation.Resultat = 10000;
  b.Operation.Evolution = 1.5;
  b.Operation.CapitalDu = 40000;
  const TextesBilan g = RedigeTextesBilanNBIC(b, "");
  EXPECT_EQ(g.Bilan,
            "En tenant compte d'une revalorisation annuelle de 1.5 %, le bien possédé est évalué "
            "au terme de l'étude à 250 000 euros.");
  EXPECT_EQ(g.Bilan1,
            "Votre enrichissement patrimonial sera de 220 000 euros, correspondant à la différence "
            "entre la valeur du bien au terme additionnée du gain personnel (250 000 + 10 000), et "
            "les capitaux restants dus (40 000).");
  EXPECT_EQ(g.Bilan2,
            "Votre enrichissement patrimonial sera de \r\n212 000 euros, correspondant au solde de "
            "cession additionné du gain personnel(242 000 euros + 10 000 euros).");
  // Owing more than the property is worth: no gain in wealth to speak of.
  b.Operation.CapitalDu = 300000;
  // 250 000 + 10 000 - 300 000 is negative, so both enrichment sentences come back empty rather
  // than announcing a loss.
  const TextesBilan d = RedigeTextesBilanNBIC(b, "");
  EXPECT_EQ(d.Bilan1, "");
  EXPECT_EQ(d.Bilan2, "");

  // A name as second argument selects another wording: the first text is reduced to the result,
  // and the revaluation sentence moves to the head of Bilan1, which is filled even though the debt
  // still exceeds the value. An rfind at position 0 that returns 0 means "starts with".
  const TextesBilan o = RedigeTextesBilanNBIC(b, "OkapiWealthCo");
  EXPECT_EQ(o.Bilan, "RESULTAT : 10 000 euros.");
  EXPECT_EQ(o.Bilan1.rfind("En tenant compte d'une revalorisation annuelle de 1.5 %", 0), 0u);
}

// Adds to the rental fixture the reset of two globals that would otherwise carry over into the
// next test. The window test points RepertoireTemporaire at a scratch folder local to its body, so
// the path must not outlive it. The base class is torn down last.
class BilanNBICTest : public testing::EtudesLocativesTest {
 protected:
  void TearDown() override {
    CodeEdition.clear();
    RepertoireTemporaire.clear();
    testing::EtudesLocativesTest::TearDown();
  }
};

TEST_F(BilanNBICTest, PrintRowsNumberEachListFromOneThenResaleSentencesAndPayments) {
  const std::string cle = "20261214220000";
  RSimNLMP e = EtudeBilanPetite();
  e.EcheancierVersement.Set("O");
  e.Versements[0].Set(120000);
  // The cents show that payments are printed rounded: the row expected below reads 80000.
  e.Versements[1].Set(80000.4f);
  const auto c = CalculBilan(e);
  EtablitBilanNBIC(2, cle, *c, e, {});
  // Amounts in these rows are grouped by thousands, deductions carry a minus sign and a zero
  // amount prints as an empty field, as for the capital owed and the gain tax here.
  std::vector<std::string> attendu = {
      "IWSIMLMPBIL2|00001||250 000",
      "IWSIMLMPBIL2|00002||",
      "IWSIMLMPBIL2|00003||",
      "IWSIMLMPBIL2|00004||-8 000",
      "IWSIMLMPBIL2|00005||242 000",
  };
  const std::vector<std::string> lignes = testing::LignesInterfa(cle);
  // By row code: 5 resale rows, 4 sentences, 2 expenses, 3 receipts, 1 schedule flag and 10
  // payments, 25 in all. This catches a stray row that the prefix filters below would not show.
  ASSERT_EQ(lignes.size(), 5u + 4u + 2u + 3u + 1u + 10u);
  auto code = [&lignes](const std::string& prefixe) {
    std::vector<std::string> s;
    for (const std::string& l : lignes)
      if (l.rfind(prefixe, 0) == 0) s.push_back(l);
    return s;
  };
  EXPECT_EQ(code("IWSIMLMPBIL2"), attendu);
  EXPECT_EQ(code("IWSIMLMPBILA|00004"),
            std::vector<std::string>{"IWSIMLMPBILA|00004||Le taux de rendement interne est de : 4.72 %."});
  EXPECT_EQ(code("IWSIMLMPBILD"), (std::vector<std::string>{"IWSIMLMPBILD|00001||Charges,26000",
                                                            "IWSIMLMPBILD|00002||Apports financiers,220000"}));
  EXPECT_EQ(code("IWSIMLMPBILR|00003"),
            std::vector<std::string>{"IWSIMLMPBILR|00003||Remboursement de TVA,20000"});
  EXPECT_EQ(code("IWSIMLMPPAV0"), std::vector<std::string>{"IWSIMLMPPAV0|00001||O"});
  const std::vector<std::string> versements = code("IWSIMLMPPARV");
  // Must stop the test on failure, since entries 1 and 9 are read next. Years run from the
  // acquisition, so row 2 is 2026 and row 10 is 2034; payments that were never set print as 0.
  ASSERT_EQ(versements.size(), 10u);
  EXPECT_EQ(versements[1], "IWSIMLMPPARV|00002||2026,80000");
  EXPECT_EQ(versements[9], "IWSIMLMPPARV|00010||2034,0");
}

TEST_F(BilanNBICTest, TheWindowShowsTheResaleAndDrawsThePicture) {
  testing::ScratchFolder dossier;
  // Writing a file there makes the run folder exist before the picture is saved into it.
  dossier.Write("run/x", "");
  RepertoireTemporaire = SystemPath(dossier.path()) + "\\run\\";
  ReinitialiseCouleursEcran();
  const RSimNLMP e = EtudeBilanPetite();
  const auto c = CalculBilan(e);
  // The window needs only the six fields that supply the chart colours; they are filled below
  // before the balance reads them.
  const char* fenetre =
      "title Bilan\nfield CBLEUCLAIR text\nfield CVERTCLAIR text\nfield CCYANCLAIR text\n"
      "field CROUGECLAIR text\nfield CMAGENTACLAIR text\nfield CCOULEURMUR text\n";
  testing::ScriptedHostForTest hote("", {{"BILAN", fenetre}});
  EnvoieCommandeWD("OUVRE,BILAN");
  // Inside this loop c is a colour command and hides the calculation of the same name, which is
  // visible again afterwards.
  for (const char* c : {"CBLEUCLAIR=9", "CVERTCLAIR=10", "CCYANCLAIR=11", "CROUGECLAIR=$0000FF",
                        "CMAGENTACLAIR=13", "CCOULEURMUR=7"})
    EnvoieCommandeWD(std::string("AFFICHE,") + c);
  // Drops the commands that opened the window and set the colours, so that what follows holds only
  // what EtablitBilanNBIC sends.
  hote.ClearTranscript();
  EtablitBilanNBIC(1, "", *c, e, {});
  std::vector<std::string> affiches;
  for (const std::string& cmd : hote.Commands())
    if (cmd.rfind("AFFICHE,", 0) == 0) affiches.push_back(cmd.substr(8));
  // Searches backwards because a field can be written several times, LEGENDECOULEUR once per
  // slice. Including the equals sign keeps a name from matching a longer one.
  auto vu = [&affiches](const std::string& champ) {  // its last value
    for (auto a = affiches.rbegin(); a != affiches.rend(); ++a)
      if (a->rfind(champ + "=", 0) == 0) return a->substr(champ.size() + 1);
    return std::string("(absent)");
  };
  EXPECT_EQ(vu("MTTREC01"), "130 000");
  EXPECT_EQ(vu("MTTDEP02"), "220 000");
  EXPECT_EQ(vu("TOTRECETTE"), "169500");
  // The shortfall of -76 500 is shown without its sign; the label next to it says that it is
  // personal financing.
  EXPECT_EQ(vu("RESULTATREC"), "76500");
  EXPECT_EQ(vu("LIBRESULTATREC"), "Financement personnel");
  EXPECT_EQ(vu("POURSUITEEXPLOIT"), "N");
  EXPECT_EQ(vu("REMBTVA"), "-8000");
  EXPECT_EQ(vu("SOLDECESSION"), "242000");
  EXPECT_EQ(vu("TEXTETRI"), "Le taux de rendement interne est de : 4.72 %.");
  EXPECT_EQ(vu("LEGENDE3"), "Remboursement de TVA");
  // The VAT slice's colour is overwritten by the following slice, so it is looked for in the whole
  // list. It also shows that a colour in hexadecimal form is passed on unchanged.
  EXPECT_NE(std::find(affiches.begin(), affiches.end(), "LEGENDECOULEUR=$0000FF"), affiches.end());
  EXPECT_EQ(vu("LEGENDECOULEUR"), "13");  // the last slice's
  EXPECT_EQ(vu("LEGENDE4"), "Financement personnel");
  // file_size throws when the file does not exist, so a picture that was never drawn fails the
  // test as well.
  EXPECT_TRUE(std::filesystem::file_size(dossier / "run/VELMORA.WMF") > 0);
}

TEST(ScriptGrapheBilanNBIC, ThePersonalFinancingIsANegativeSliceWithAPositiveLabel) {
  const RSimNLMP e = EtudeBilanPetite();
  const auto c = CalculBilan(e);
  const BilanNBIC b = DresseBilanNBIC(*c, e, {}, {"9", "10", "11", "13", "7"}, "12");
  const auto script = ScriptGrapheBilanNBIC(b, {"9", "10", "11", "13", "7"}, "/tmp/run/");
  // Four slices of three commands plus the closing FIN make 13 entries; what comes before them is
  // not compared. Values always go to series #1, while the colour index advances from #1 to #4.
  const std::vector<std::pair<std::string, std::string>> tranches(script.end() - 13, script.end());
  const std::vector<std::pair<std::string, std::string>> attendu = {
      {"#VALEURS", "#1 130000"}, {"#ETIQUETTES", "130000"}, {"#COULEURS", "#1 9"},
      {"#VALEURS", "#1 19500"},  {"#ETIQUETTES", "19500"},  {"#COULEURS", "#2 10"},
      {"#VALEURS", "#1 20000"},  {"#ETIQUETTES", "20000"},  {"#COULEURS", "#3 12"},
      {"#VALEURS", "#1 -76500"}, {"#ETIQUETTES", "76500"},  {"#COULEURS", "#4 13"},
      {"FIN", "!"}};
  EXPECT_EQ(tranches, attendu);
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// The sample's study of MARTIN without its taxation passes (no tax effect):
// hand-worked in the sample's README.
// 16 tax years of 9 600 rents and 1 800 charges (the record's 17th year is
// past the study), 180 of the loan's 240
// instalments of 862.25 paid by April 2040, 202 000 of cost less the 150 000
// lent put in.
TEST_F(BilanNBICTest, TheSampleStudy) {
  // The sample must be loaded before the study is read, and the globals reset before LitSimNBIC
  // fills SimNLMP and TabEmpruntsSim. The eight spaces are part of the key.
  ChargeEchantillon();
  ReinitialiseSimNBIC();
  LitSimNBIC(std::string("SIMNLM00") + std::string(8, ' ') + "010000011001");
  auto echeancier = std::make_unique<REcheancierMensuel>();
  auto compte = std::make_unique<RCompteAdossement>();
  ASSERT_TRUE(CalculeEcheancierEmpruntSim(TabEmpruntsSim[0], *echeancier, *compte));
  CalculNBIC calcul(SimNLMP);
  // One entry per loan slot; the null pointers stand for the loans that have no schedule.
  const REcheancierMensuel* const ech[kEmpruntsNBIC] = {echeancier.get(), nullptr, nullptr};
  CalculeFluxAnnuelsNBIC(calcul, SimNLMP, TabEmpruntsSim, ech);
  EmpruntsCalculNBIC prets;
  prets.Emprunts = TabEmpruntsSim;
  prets.Echeanciers[0] = echeancier.get();
  CalculeRendementNBIC(calcul, SimNLMP, prets);
  const BilanNBIC b = DresseBilanNBIC(calcul, SimNLMP, prets);
  EXPECT_EQ(LignesBilanNBIC(b.Operation.Recettes), std::vector<std::string>{"Loyers perçus=153600/"});
  EXPECT_EQ(LignesBilanNBIC(b.Operation.Depenses),
            (std::vector<std::string>{"Charges=28800/", "Capital Remboursé=102485/",
                                      "Intérêts remboursés=52720/", "Apports financiers=52000/"}));
  // The 180 instalments come to 155 205, split into 102 485 of capital and 52 720 of interest.
  // With 28 800 of charges and 52 000 of own funds the expenses reach 236 005, against 153 600 of
  // rents.
  EXPECT_DOUBLE_EQ(b.Operation.Resultat, -82405);
  EXPECT_NEAR(b.Operation.CapitalDu, 47514.83, 0.5);
  // The sample stores no value at term: the resale only repays the 47 514.83
  // still owed, and nothing is left to enrich anyone.
  EXPECT_DOUBLE_EQ(b.ImpotPlusValue, 0);
  EXPECT_DOUBLE_EQ(b.TVAReverser, 0);
  EXPECT_NEAR(b.SoldeCession, -47514.83, 0.5);
  const TextesBilan t = RedigeTextesBilanNBIC(b, "");
  EXPECT_EQ(t.Bilan1, "");
  EXPECT_EQ(t.Bilan2, "");
  EXPECT_EQ(t.TauxRendement, "");
}

}  // namespace
}  // namespace velmora
