/*
 * Checks the summary of a rental operation from its figures to its outputs. DresseBilanOperation
 * turns a calculated study, its loans and their schedules into a BilanOperation, a list of
 * receipts and a list of expenses with totals and a result. That structure then feeds the
 * sentences, the chart script, the screen fields and the print rows, which are tested here mostly
 * on a small hand-made summary. The expected amounts can be worked out by hand from the inputs.
 * The edition code changes which sentences and fields appear.
 */
#include "simulations/realestate/rental_summary.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "simulations/realestate/rental_fixture.h"
#include "simulations/print_rows_support.h"
#include "common/scripted_host_support.h"
#include "foundation/settings/edition.h"
#include "foundation/text/conversions.h"

namespace velmora {
namespace {

TEST(TexteTauxRendement, WritesOnlyARateBetweenOneAndNinetyNinePercent) {
  struct Cas {
    double taux;
    const char* texte;
  };
  // The bounds apply to the rate rounded to a whole percent, while the sentence prints two
  // decimals. So 0.015 rounds to 2 and is written as 1.50, and 0.996 rounds to 100 and gives no
  // text.
  const Cas cas[] = {
      {0.0523, "Le taux de rendement interne est de : 5.23 %."},
      {0.0049, ""},
      {0.005, ""},  // 0.5 % rounds to 0: halves go to the even neighbour
      {0.015, "Le taux de rendement interne est de : 1.50 %."},
      {0.996, ""},
      {-0.05, ""},
  };
  for (const Cas& c : cas) EXPECT_EQ(TexteTauxRendement(c.taux), c.texte) << c.taux;
}

// Builds a summary with one line on each side. The personal financing in the texts is the
// shortfall of receipts: 100000 against 150000 gives a result of -50000 and a financing of 50000.
BilanOperation Bilan(double recettes, double depenses, double evolution = 0) {
  BilanOperation b;
  b.Recettes = {{"Loyers perçus", recettes, "9"}};
  b.Depenses = {{"Apports financiers", depenses, ""}};
  b.TotalRecettes = recettes;
  b.TotalDepenses = depenses;
  b.Resultat = recettes - depenses;
  // The cents are there to show that the texts print whole euros, 284 662.
  b.ValeurTerme = 284662.36;
  b.Evolution = evolution;
  b.TauxRendementInterne = 0.0523;
  b.CapitalDu = 30000;
  return b;
}

TEST(RedigeTextesBilan, SaysTheValueAtTermAndTheGainInWealth) {
  struct Cas {
    const char* nom;
    BilanOperation b;
    double impotRevente;
    const char* edition;
    TextesBilan attendu;
  };
  const std::string valeur = "284 662 euros.";
  // With the value of 284662.36 and 30000 of capital due, the first gain is 284662 - 30000 - 50000
  // = 204662. The sale balance also loses the tax of 10000, giving 244662, and less the financing
  // 194662. In the third case that same balance is below the financing of 250000, so the sentence
  // about the sale is left empty while the first gain is still 4662.
  const Cas cas[] = {
      {"no revaluation", Bilan(100000, 150000), 10000, "",
       {"Au terme de l'étude vous posséderez un bien évalué à " + valeur,
        "Votre enrichissement patrimonial sera de 204 662 euros, correspondant à la différence entre "
        "la valeur du bien au terme (284 662), et les capitaux restants dus additionnés du "
        "financement personnel (30 000 + 50 000).",
        "Votre enrichissement patrimonial sera de \r\n194 662 euros, correspondant au solde de "
        "cession (244 662 euros), réduit du financement personnel (50 000 euros).",
        "Le taux de rendement interne est de : 5.23 %."}},
      {"revalued 1.5 % a year", Bilan(100000, 150000, 1.5), 10000, "",
       {"En tenant compte d'une revalorisation annuelle de 1.5 %, le bien possédé est évalué au terme "
        "de l'étude à \r\n" + valeur,
        "Votre enrichissement patrimonial sera de 204 662 euros, correspondant à la différence entre "
        "la valeur du bien au terme (284 662), et les capitaux restants dus additionnés du "
        "financement personnel (30 000 + 50 000).",
        "Votre enrichissement patrimonial sera de \r\n194 662 euros, correspondant au solde de "
        "cession (244 662 euros), réduit du financement personnel (50 000 euros).",
        "Le taux de rendement interne est de : 5.23 %."}},
      {"0.004 % is no revaluation; a sale balance that does not cover the financing",
       Bilan(0, 250000, 0.004), 10000, "",
       {"Au terme de l'étude vous posséderez un bien évalué à " + valeur,
        "Votre enrichissement patrimonial sera de 4 662 euros, correspondant à la différence entre la "
        "valeur du bien au terme (284 662), et les capitaux restants dus additionnés du financement "
        "personnel (30 000 + 250 000).",
        "", "Le taux de rendement interne est de : 5.23 %."}},
      {"OkapiWealthCo: the result and the value only", Bilan(100000, 150000, 1.5), 10000,
       "OkapiWealthCo",
       {"RESULTAT : -50 000 euros.\n\rEn tenant compte d'une revalorisation annuelle de 1.5 %, le "
        "bien possédé est évalué au terme de l'étude à " + valeur,
        "", "", ""}},
  };
  for (const Cas& c : cas) {
    // The edition is an argument here, whereas the screen display further down takes it from the
    // global CodeEdition.
    const TextesBilan t = RedigeTextesBilan(c.b, c.impotRevente, c.edition);
    EXPECT_EQ(t.Bilan, c.attendu.Bilan) << c.nom;
    EXPECT_EQ(t.Bilan1, c.attendu.Bilan1) << c.nom;
    EXPECT_EQ(t.Bilan2, c.attendu.Bilan2) << c.nom;
    EXPECT_EQ(t.TauxRendement, c.attendu.TauxRendement) << c.nom;
  }
}

RSimAcquisImmoNv EtudeBilan() {
  RSimAcquisImmoNv e;
  // Zeroed first, because any amount left undefined could add a line to the summary.
  std::memset(&e, 0, sizeof e);
  e.TYPETUDE.Set("U");
  e.DUREE.Set(30);
  e.DATEACQ.Set("20240101");
  // With the costs below, the purchase comes to 108000. The tests lend 150000 against it, which
  // leaves the 42000 expected as external financing.
  e.VALACQ.Set(100000);
  e.FRAISACQ.Set(8000);
  for (int i = 1; i <= kAnneesEtude; ++i) {
    FixeAnnee(e.REVENUS, i, 1000);
    FixeAnnee(e.AGENCE, i, 100);
  }
  e.FONCIER[0].Set(0.4f);  // 0.4 euro in all: no line
  return e;
}

TEST(DresseBilanOperation, ListsEachNonZeroAmountOnItsSide) {
  std::array<REmpruntEtude, kEmpruntsEtude> emprunts{};
  emprunts[0].TYPEEMP.Set("2");
  emprunts[0].MTTEMP.Set(150000);  // more than the cost: external financing
  emprunts[1].TYPEEMP.Set("3");
  BuffersEmpruntsEtude b;
  // An amortising loan's months past the end of the study do not count; an
  // in-fine loan repays no capital here.
  for (int m = 0; m < 2; ++m) {
    // A 30-year study from January 2024 ends with 205401, which still counts, while 205402 does
    // not. Of this loan, one month is kept: 1000 of capital and 200 of interest.
    b.Echeances[0].Mois[m].Set(m == 0 ? "205401" : "205402");
    b.Echeances[0].CapitalRembourse[m] = 1000;
    b.Echeances[0].Interets[m] = 200;
    // Both entries carry the same month and both count, so this loan adds 100 of interest and 20
    // of insurance.
    b.Echeances[1].Mois[m].Set("202402");
    b.Echeances[1].CapitalRembourse[m] = 5000;
    b.Echeances[1].Interets[m] = 50;
    b.Echeances[1].Assurance[m] = 10;
  }
  CalculEtudeLocative calcul(EtudeBilan(), &b);
  // A negative effect is a saving. The years are netted before a side is chosen: 1500 saved less
  // 250 paid gives one receipt of 1250.
  calcul.Tables.TabAnnuelleImpot[1].EffetFiscalAnnee = -1500;
  calcul.Tables.TabAnnuelleImpot[32].EffetFiscalAnnee = 250;  // year DUREE + 2 counts
  const BilanOperation bilan = DresseBilanOperation(calcul, emprunts, &b, 0, {"9", "10", "11", "13", "7"});
  ASSERT_EQ(bilan.Recettes.size(), 3u);
  EXPECT_EQ(bilan.Recettes[0].Libelle, "Loyers perçus");
  EXPECT_EQ(bilan.Recettes[0].Montant, 30000);  // 30 entries: years 31 and 32 read 0
  EXPECT_EQ(bilan.Recettes[0].Couleur, "9");
  EXPECT_EQ(bilan.Recettes[1].Libelle, "Economie d'impôt");
  EXPECT_EQ(bilan.Recettes[1].Montant, 1250);
  EXPECT_EQ(bilan.Recettes[2].Libelle, "Financements externes");
  EXPECT_EQ(bilan.Recettes[2].Montant, 42000);
  EXPECT_EQ(bilan.Recettes[2].Couleur, "11");
  // Four lines also prove that the 0.4 euro of FONCIER was dropped.
  ASSERT_EQ(bilan.Depenses.size(), 4u);
  EXPECT_EQ(bilan.Depenses[0].Libelle, "Frais de gérance");
  EXPECT_EQ(bilan.Depenses[1].Libelle, "Capital Remboursé");
  EXPECT_EQ(bilan.Depenses[1].Montant, 1000);
  EXPECT_EQ(bilan.Depenses[2].Libelle, "Intérêts remboursés");
  // 200 from the one month kept of the first loan plus twice 50 from the second.
  EXPECT_EQ(bilan.Depenses[2].Montant, 300);
  EXPECT_EQ(bilan.Depenses[3].Libelle, "Assurance emprunt");
  EXPECT_EQ(bilan.Depenses[3].Montant, 20);
  // 30000 + 1250 + 42000 = 73250 received, and 3000 + 1000 + 300 + 20 = 4320 spent.
  EXPECT_EQ(bilan.TotalRecettes, 73250);
  EXPECT_EQ(bilan.TotalDepenses, 4320);
  EXPECT_EQ(bilan.Resultat, 68930);
}

// The G52 twin: the capital borrowed (every month of an amortising loan, the
// capital due at term of an in-fine one), the module's own tax saving and the
// backing contract's gain; the oldest study's loans count their amounts.
TEST(DresseBilanOperation, OlderGenerationsCountTheCapitalBorrowed) {
  std::array<REmpruntEtude, kEmpruntsEtude> emprunts{};
  emprunts[0].TYPEEMP.Set("2");
  emprunts[0].MTTEMP.Set(150000);
  emprunts[1].TYPEEMP.Set("3");
  // Two instalments put the term of the in-fine loan at index 1 of its schedule, where the capital
  // due is set below.
  emprunts[1].NBECHEMP.Set(2);
  BuffersEmpruntsEtude b;
  for (int m = 0; m < 2; ++m) {
    b.Echeances[0].Mois[m].Set(m == 0 ? "205401" : "205402");  // the end month, then past it
    b.Echeances[0].CapitalRembourse[m] = 1000;
    b.Echeances[0].Interets[m] = 200;
    b.Echeances[1].Mois[m].Set("202402");
    b.Echeances[1].Interets[m] = 50;
    b.Echeances[1].Assurance[m] = 10;
    b.Epargne[1].Mois[m].Set(m == 0 ? "202401" : "202402");
    // Two payments of 100 against a last surrender value of 260 make the gain of 60. The first
    // month's value of 99 must not be used.
    b.Epargne[1].Versement[m] = 100;
    b.Epargne[1].ValeurRachatNette[m] = m == 0 ? 99 : 260;
  }
  // The borrowed capital of 9000 is this 7000 plus two months of 1000 from the first loan. The
  // month past the end counts for capital here, but not for interest.
  b.Echeances[1].CapitalRestant[1] = 7000;
  CalculEtudeLocative nv(EtudeBilan(), &b, GenerationEtude::Nv);
  // The sign is the reverse of EffetFiscalAnnee: here a positive amount is a saving, so 1500 - 250
  // gives 1250.
  nv.ImpotNv[1].EconomieImpot = 1500;
  nv.ImpotNv[32].EconomieImpot = -250;
  const BilanOperation bilan = DresseBilanOperation(nv, emprunts, &b, 0);
  // Joins the lines in list order, so one comparison checks labels, amounts and order together.
  auto libelles = [](const std::vector<LigneBilan>& l) {
    std::string t;
    for (const LigneBilan& x : l) t += x.Libelle + "=" + FormateReel(1, 0, x.Montant) + ";";
    return t;
  };
  EXPECT_EQ(libelles(bilan.Recettes),
            "Loyers perçus=30000;Economie d'impôt=1250;Financements externes=42000;Gain sur adossement=60;");
  EXPECT_EQ(libelles(bilan.Depenses),
            "Frais de gérance=3000;Capital emprunté=9000;Intérêts remboursés=300;Assurance emprunt=20;");

  // Without schedules the capital comes from the loan amount itself, 150000, and there are no
  // interest or insurance lines. A net tax cost of 400 moves to the expenses under its own label.
  CalculEtudeLocative ancienne(EtudeBilan(), nullptr, GenerationEtude::Ancien);
  ancienne.ImpotAncien[2].EconomieImpot = -400;
  const BilanOperation b2 = DresseBilanOperation(ancienne, emprunts, nullptr, 0);
  EXPECT_EQ(libelles(b2.Recettes), "Loyers perçus=30000;Financements externes=42000;");
  EXPECT_EQ(libelles(b2.Depenses), "Supplément d'impôt=400;Frais de gérance=3000;Capital emprunté=150000;");
}

TEST(ScriptGrapheBilan, DrawsTheReceiptsAndThePersonalFinancing) {
  BilanOperation b = Bilan(100000, 150000);
  b.Recettes.push_back({"Economie d'impôt", 20000, "10"});
  // Adding a line does not update the total, so it is set by hand. Resultat stays at -50000, and
  // the expected slice of 30000 shows that the chart works from the totals, 150000 - 120000.
  b.TotalRecettes = 120000;
  const auto script = ScriptGrapheBilan(b, {"9", "10", "11", "13", "7"}, "/tmp/run/");
  // Each slice takes three entries, for value, label and colour. The colour entry carries the
  // slice number, while the value entry keeps #1 throughout. The financing comes last with the
  // fourth colour of the palette, and the path is put in capitals.
  const std::vector<std::pair<std::string, std::string>> attendu = {
      {"INIT", "!"},
      {"#PARAMETRES", "IMPRIMESANSVOIR=1"},
      {"#PARAMETRES", "DIMENSION=3"},
      {"#PARAMETRES", "TYPEGRAPHE=5"},
      {"#PARAMETRES", "LEGENDE=0"},
      {"#PARAMETRES", "TYPEEXCENTRAGE=3"},
      {"#PARAMETRES", "NOMGRAPHE=/TMP/RUN/VELMORA"},
      {"#PARAMETRES", "EXTENSIONGRAPHE=WMF"},
      {"#PARAMETRES", "COULEURMUR=7"},
      {"#PARAMETRES", "DIMENSIONX=394"},
      {"#PARAMETRES", "DIMENSIONY=170"},
      {"#POLICES", "FONT=ARIAL"},
      {"#POLICES", "TAILLEXY=20+20"},
      {"#PARAMETRES", "DIMENSIONXY=180+100+5"},
      {"#PARAMETRES", "CONTOURGRAPHE=1"},
      {"#VALEURS", "#1 100000"},
      {"#ETIQUETTES", "100000"},
      {"#COULEURS", "#1 9"},
      {"#VALEURS", "#1 20000"},
      {"#ETIQUETTES", "20000"},
      {"#COULEURS", "#2 10"},
      {"#VALEURS", "#1 30000"},
      {"#ETIQUETTES", "30000"},
      {"#COULEURS", "#3 13"},
      {"FIN", "!"},
  };
  EXPECT_EQ(script, attendu);
  // Receipts that cover the expenses: no slice for the financing.
  const auto couvert = ScriptGrapheBilan(Bilan(150000, 100000), {"9", "10", "11", "13", "7"}, "/tmp/");
  // One receipt and no financing leave a single slice instead of three: two slices fewer, at three
  // entries each.
  EXPECT_EQ(couvert.size(), attendu.size() - 6);
}

// The fields a screen-mode summary sets, in the order it sets them.
std::vector<std::string> ChampsAffiches(const BilanOperation& b, const std::string& edition) {
  testing::ScriptedHostForTest hote("");
  // The display depends on this global, so it is cleared right after the call to keep the edition
  // from reaching later tests.
  CodeEdition = edition;
  AfficheBilanOperation(b, 0, {"9", "10", "11", "13", "7"});
  CodeEdition.clear();
  std::vector<std::string> champs;
  // "AFFICHE," is eight characters long, so the field name runs from position 8 up to the equals
  // sign.
  for (const std::string& c : hote.Commands())
    if (c.rfind("AFFICHE,", 0) == 0) champs.push_back(c.substr(8, c.find('=') - 8));
  return champs;
}

TEST(AfficheBilanOperation, OkapiWealthCoShowsOnlyTheSummarySentence) {
  const BilanOperation vide;  // nothing received, nothing spent: no chart
  // An empty summary still sets all ten rows on each side, then that side's total, and the result
  // fields after both sides.
  const std::vector<std::string> listes = [] {
    std::vector<std::string> l;
    for (const char* liste : {"REC", "DEP"}) {
      for (int i = 1; i <= 10; ++i) {
        l.push_back(std::string("LIB") + liste + FormateEntier(i, 2));
        l.push_back(std::string("MTT") + liste + FormateEntier(i, 2));
      }
      l.push_back(std::string(liste) == "REC" ? "TOTRECETTE" : "TOTDEPENSE");
    }
    l.push_back("RESULTATREC");
    l.push_back("LIBRESULTATREC");
    return l;
  }();
  std::vector<std::string> okapi = listes;
  okapi.push_back("TEXTEBILAN");
  EXPECT_EQ(ChampsAffiches(vide, "OkapiWealthCo"), okapi);
  // Other editions set the same fields first and seven more after them, so the list is extended
  // rather than rebuilt.
  std::vector<std::string> autre = okapi;
  for (const char* c : {"VALCESSION", "PLUSVALUE", "CRDEMPRUNT", "SOLDECESSION", "TEXTEBILAN1",
                        "TEXTEBILAN2", "TEXTETRI"})
    autre.push_back(c);
  EXPECT_EQ(ChampsAffiches(vide, ""), autre);
}

class LignesBilanTest : public testing::EtudesLocativesTest {};

TEST_F(LignesBilanTest, WritesOneResultRowAndNumbersEachListFromOne) {
  const std::string cle = "20261214120000";
  BilanOperation b = Bilan(100000, 150000, 1.5);
  // Added without changing the totals or Resultat, so the result row still shows -50000.00.
  b.Depenses.push_back({"Charges", 1234, ""});
  EcritLignesBilan(cle, kLignesEtudeLocative, b);
  // Amounts to the cent, so that the report's totals add them; the value at
  // term stays whole.
  const std::vector<std::string> attendu = {
      "IWVELMORBILA|00001||-50000.00,284662,1.5,5.23",
      "IWVELMORBILD|00001||Apports financiers,150000.00",
      "IWVELMORBILD|00002||Charges,1234.00",
      "IWVELMORBILR|00001||Loyers perçus,100000.00",
  };
  // The rows come back grouped by type, and the numbering starts again at 00001 in each list. The
  // rate is stored as a percentage, 5.23 for 0.0523.
  EXPECT_EQ(testing::LignesInterfa(cle), attendu);
}

}  // namespace
}  // namespace velmora
