#include "foundation/text/wording.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "common/scratch_folder.h"
#include "foundation/text/conversions.h"
#include "foundation/text/decimal_comma.h"
#include "foundation/text/dates.h"
#include "foundation/text/print_keys.h"
#include "platform/clock.h"

namespace velmora {
namespace {

class Wording : public ::testing::Test {
 protected:
  void SetUp() override {
    ReinitialiseDeviseCourante();
    ReinitialiseDateSimulation();
    SetTestClock({2026, 12, 13, 14, 5, 9, 7});  // a Sunday
  }
  void TearDown() override {
    ReinitialiseDeviseCourante();
    UseRealClock();
  }
};

TEST_F(Wording, FormateMontantPrintsWholeEurosGroupedByThousands) {
  FixeDevise("Euros");
  struct Cas { double montant; const char* attendu; };
  const Cas cas[] = {
      {0.49, ""},                  // rounds to 0: nothing printed
      {-0.49, ""},
      {-0.6, "-1"},
      {12345678.9, "12 345 679"},
      {123456789, "123 456 789"},  // the double, not a single (123 456 792)
      {1234567.4, "1 234 567"},
      {999.7, "1 000"},
      {-1250.4, "-1 250"},
      {-1500, "-1 500"},
      {-15000, "-15 000"},
      {-150000, "-150 000"},       // the sign against the digits
      {0.5, "1"},                  // halves away from zero
      {2.5, "3"},
      {-2.5, "-3"},
  };
  for (const auto& c : cas) EXPECT_EQ(FormateMontant(c.montant), c.attendu) << c.montant;
  EXPECT_EQ(FormateMontant(45, true), "45 €");
  EXPECT_EQ(FormateMontant(1000, true), "1 000 €");
}

TEST_F(Wording, FrancsAreConvertedWhenWorded) {
  EXPECT_EQ(FormateMontant(1000, true), "6 560 Frs");  // never set: francs
  FixeDevise("Francs");
  EXPECT_EQ(DeviseCourante, "francs");
  EXPECT_EQ(FormateMontant(1000, true), "6 560 Frs");
  EXPECT_EQ(FormateMontant(1234, true), "8 095 Frs");
  EXPECT_EQ(FormateMontantEuros(1000), "1 000 €");
  EXPECT_EQ(FormateMontantTexteEuros("1000"), "1 000 €");
  EXPECT_EQ(DeviseCourante, "francs");  // put back
  EXPECT_EQ(MontantTexteEnDevise("1234.5", 1, 0), "8098");
  EXPECT_EQ(FormateMontantDevise(-1, 2, 10.0f), "65.60");
  FixeDevise("euro");
  EXPECT_EQ(DeviseCourante, "euros");
  EXPECT_EQ(MontantTexteEnDevise("1234.5", 1, 0), "1234.5");  // untouched
  EXPECT_EQ(FormateMontantDevise(-1, 2, 10.0f), "10.00");
}

TEST_F(Wording, CurrencyWords) {
  struct Cas { const char* nom; const char* longue; const char* courte; };
  const Cas cas[] = {
      {"Euros", "euros", "€"}, {"e", "euros", "€"}, {"Francs", "francs", "Frs"},
      {"X", "francs", "Frs"},  {"", "francs", "Frs"},
  };
  for (const auto& c : cas) {
    FixeDevise(c.nom);
    EXPECT_EQ(DonneLibelleDevise(true), c.longue) << c.nom;
    EXPECT_EQ(DonneLibelleDevise(false), c.courte) << c.nom;
  }
  EXPECT_EQ(std::string("€"), "\x80");
}

TEST_F(Wording, AmountTextsAreTrimmedAndRead) {
  FixeDevise("Euros");
  EXPECT_EQ(FormateMontantTexte(" 1 234,56 "), "1 235");
  EXPECT_EQ(FormateMontantTexte("1 234 567,89", true), "1 234 568 €");
  EXPECT_EQ(FormateMontantTexte("abc", true), "");
}

TEST_F(Wording, RatesAndPercentages) {
  EXPECT_EQ(FormateTauxTexte("0,125", true, 2), "12,50 %");
  EXPECT_EQ(FormateTauxTexte("0.00004", true, 2), "");
  EXPECT_EQ(FormateTauxTexte("-0.05", false, 1), "-5,0");
  EXPECT_EQ(FormateTauxTexte("abc", true, 2), "");
  EXPECT_EQ(FormateTaux(0.00001, true, 2), "0,00 %");  // only an exact zero is empty
  EXPECT_EQ(FormateTaux(0, true, 2), "");
  EXPECT_EQ(FormateTaux(0.055, false, 2), "5,50");
  EXPECT_EQ(FormateTaux(0.099, true, 3), "9,900 %");
  EXPECT_EQ(FormatePourcentageTexte("12,5", true, 1), "12,5 %");
  EXPECT_EQ(FormatePourcentage(0.00004, true, 2), "");
  EXPECT_EQ(FormatePourcentage(0.00005, true, 2), "0,00 %");
  EXPECT_EQ(FormatePourcentage(-3.25, false, 2), "-3,25");
}

TEST_F(Wording, RatesRoundHalvesAwayFromZero) {
  EXPECT_EQ(FormatePourcentage(0.125, false, 2), "0,13");
  EXPECT_EQ(FormatePourcentage(-0.125, false, 2), "-0,13");
  EXPECT_EQ(FormatePourcentage(2.5, false, 0), "3");
  EXPECT_EQ(FormateTaux(0.025, false, 0), "3");
}

// What a French reader expects on every printed page: a decimal comma,
// thousands apart, the minus sign against the digits; and the printed text
// reads back as the same number.
TEST_F(Wording, PrintedNumbersUseADecimalCommaAndGroupThousands) {
  FixeDevise("Euros");
  struct Cas { const char* quoi; std::string imprime; std::string attendu; double relu; };
  const Cas cas[] = {
      {"negative, 7 characters", FormateMontant(-100000), "-100 000", -100000},
      {"negative, 6 characters", FormateMontant(-15300), "-15 300", -15300},
      {"negative million", FormateMontant(-1234567.4), "-1 234 567", -1234567},
      {"large amount", FormateMontant(987654321), "987 654 321", 987654321},
      {"zero amount", FormateMontant(0), "", 0},
      {"per-share price", VirguleDecimale(SepareMilliers(FormateReel(0, 2, 400))), "400,00", 400},
      {"decimals grouped", VirguleDecimale(SepareMilliers(FormateReel(0, 2, -123456.5))),
       "-123 456,50", -123456.5},
      {"decimals below 1", VirguleDecimale(SepareMilliers(FormateReel(0, 2, -0.25))), "-0,25",
       -0.25},
      {"bracket rate", FormateTaux(0.30, false, 2), "30,00", 30},
      {"rate of return", FormatePourcentage(2.3104, false, 2), "2,31", 2.31},
      {"share of assets", FormatePourcentage(64.44, false, 1), "64,4", 64.4},
      {"negative rate", FormateTaux(-0.0125, false, 2), "-1,25", -1.25},
      {"zero rate", FormateTaux(0, true, 2), "", 0},
      {"with its sign", FormateTaux(0.30, true, 2), "30,00 %", 0},
      {"point in a sentence", VirguleDecimale("art. 5 : 12.5 et -.5"), "art. 5 : 12,5 et -,5",
       0},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(c.imprime, c.attendu) << c.quoi;
    if (c.relu != 0) {
      EXPECT_DOUBLE_EQ(static_cast<double>(ConvertitEnReel(c.imprime)), c.relu) << c.quoi;
    }
  }
}

TEST_F(Wording, RedigeDate) {
  struct Cas { const char* date; bool jour; bool prefixe; int style; bool force; const char* attendu; };
  const Cas cas[] = {
      {"20240315", false, false, 0, false, "15/03/2024"},
      {"20240315", false, true, 1, false, " le 15 mars 2024"},
      {"20240315", true, true, 1, false, " le vendredi 15 mars 2024"},
      {"20240315", true, false, 1, false, "vendredi 15 mars 2024"},
      {"20240315", true, true, 0, false, " le 15/03/2024"},  // weekday in style 1 only
      {"20240305", false, false, 2, false, " 5-03-2024"},
      {"20240305", false, true, 2, false, " le 5-03-2024"},
      {"20241201", false, false, 1, false, " 1er décembre 2024"},
      {"20240101", false, false, 0, false, "2024"},
      {"20240101", false, true, 1, false, " en 2024"},
      {"20240101", true, true, 1, false, " en 2024"},        // no weekday for a year
      {"20240101", false, true, 1, true, " le 1er janvier 2024"},
      {"20240101", false, false, 0, true, "01/01/2024"},
      {"20240315", false, true, 3, false, " le 2024"},
      {"20240315", false, true, 9, false, " le "},
      {"20241315", false, false, 1, false, " 15  2024"},       // no month 13
      {"20241315", true, false, 1, false, "dimanche 15  2024"}, // today's weekday
  };
  for (const auto& c : cas)
    EXPECT_EQ(RedigeDate(c.date, c.jour, c.prefixe, c.style, c.force), c.attendu)
        << c.date << " " << c.jour << c.prefixe << " " << c.style << c.force;
}

TEST_F(Wording, CompactDates) {
  EXPECT_EQ(FormateDateCompacte("20240315", "-", false), "15-03-2024");
  EXPECT_EQ(FormateDateCompacte("20240315", ".", true), "15.03.24");
  EXPECT_EQ(FormateDateCompacte("   ", "-", false), "");
  EXPECT_EQ(FormateDateCompacte(std::string(8, '\0'), "-", false), "");
  EXPECT_EQ(FormateDateBarre("20240315"), "15/03/2024");
  EXPECT_EQ(FormateDateBarre("240315"), "15/03/24");
  EXPECT_EQ(FormateDateBarre(""), "");
}

TEST_F(Wording, Civilities) {
  struct Cas { const char* code; bool court; bool inverse; const char* attendu; };
  const Cas cas[] = {
      {"1", true, false, "Mr"},      {"2", false, false, "Madame"},
      {"3", true, false, "Melle"},   {"3", false, true, "Mademoiselle"},
      {"2", true, true, "Mr"},       {"1", false, true, "Madame"},
      {" 2 ", true, false, "Mme"},   {"4", true, false, ""},
      {"", false, false, ""},
  };
  for (const auto& c : cas)
    EXPECT_EQ(DonneCivilite(c.code, c.court, c.inverse), c.attendu) << c.code;
}

TEST_F(Wording, AccordGenre) {
  struct Cas { const char* code; const char* fin; const char* attendu; };
  const Cas cas[] = {
      {"1", "é", "é"}, {"2", "é", "ée"}, {"1", "f", "f"}, {"3", "f", "ve"},
      {"1", "s", "s"}, {"2", "s", "se"}, {"1", "i", "i"}, {"2", "i", "ie"},
      {"1", "e", "e"}, {"2", "e", "e"},  {"2", "x", ""},  {" 1", "é", "é"},
  };
  for (const auto& c : cas) EXPECT_EQ(AccordGenre(c.code, c.fin), c.attendu) << c.code << c.fin;
}

TEST_F(Wording, PluralIsFeminineOnlyForTwoWomen) {
  struct Cas { const char* c1; const char* c2; const char* fin; const char* attendu; };
  const Cas cas[] = {
      {"1", "3", "é", "és"},   // Monsieur and Mademoiselle: masculine
      {"3", "3", "é", "ées"},
      {"2", "3", "é", "ées"},
      {"2", "2", "é", "ées"},
      {"1", "1", "é", "és"},
      {"1", "2", "é", "és"},
      {"2", "2", "f", "ves"},  {"1", "2", "f", "fs"},
      {"2", "2", "s", "s"},    {"1", "1", "s", "s"},
      {"2", "3", "i", "ies"},  {"1", "3", "i", "is"},
      {"2", "2", "e", "ees"},  {"1", "2", "e", "es"},
      {"2", "2", "n", "nes"},  {"1", "2", "n", "ns"},
      {"2", "2", "x", ""},
  };
  for (const auto& c : cas)
    EXPECT_EQ(AccordGenrePluriel(c.c1, c.c2, c.fin), c.attendu) << c.c1 << c.c2 << c.fin;
}

TEST_F(Wording, SituationFamiliale) {
  struct Cas { const char* lettre; const char* code; const char* attendu; };
  const Cas cas[] = {
      {"M", "1", "marié"},       {"m ", "2", "mariée"},      {"V", "1", "veuf"},
      {"V", "2", "veuve"},       {"P", "3", "pacsée"},       {"D", "2", "divorcée"},
      {"U", "2", "en union libre"}, {"C", "2", "célibataire"}, {"Z", "2", "célibataire"},
  };
  for (const auto& c : cas)
    EXPECT_EQ(DonneSituationFamiliale(c.lettre, c.code), c.attendu) << c.lettre << c.code;
}

TEST_F(Wording, TextHelpers) {
  EXPECT_TRUE(EstVoyelle("a"));
  EXPECT_TRUE(EstVoyelle("Y"));
  EXPECT_FALSE(EstVoyelle("é"));
  EXPECT_FALSE(EstVoyelle("b"));
  EXPECT_FALSE(EstVoyelle("ae"));
  EXPECT_EQ(Gauche("ABCDEF", 2), "AB");
  EXPECT_EQ(FinDeTexte("ABCDEF", 5), "EF");
  EXPECT_EQ(SousTexte("ABCDEF", 2, 3), "BCD");
  EXPECT_EQ(SousTexte("ABCDEF", 9, 3), "");
  EXPECT_EQ(PartieEntiere("12.75"), 12);
  EXPECT_EQ(PartieEntiere("-3.5"), -3);
  EXPECT_EQ(PartieEntiere("42"), 42);
  EXPECT_EQ(PartieEntiere("abc"), 0);
  EXPECT_EQ(EntierEnTexte(-42), "-42");
  EXPECT_EQ(TexteEnPChar(std::string(300, 'a')).size(), 255u);
  EXPECT_EQ(MajusculeInitiale("  jean"), "  Jean");
  EXPECT_EQ(MajusculeInitiale("élise"), "élise");
  EXPECT_EQ(MajusculeInitiale("  a"), "  A");
  EXPECT_EQ(MajusculeInitiale(""), "");
}

TEST_F(Wording, ReelEnTexteUsesTheGeneralFrenchForm) {
  struct Cas { double x; const char* attendu; };
  const Cas cas[] = {
      {1.5, "1,5"},          {0, "0"},
      {-2, "-2"},            {0.1, "0,1"},
      {1e-5, "0,00001"},     {1e-6, "1E-6"},
      {1e15, "1E15"},        {123456789012345.0, "123456789012345"},
      {1.0 / 3, "0,333333333333333"},  {2.0 / 3, "0,666666666666667"},
      {1.5e20, "1,5E20"},    {-0.000123, "-0,000123"},
  };
  for (const auto& c : cas) EXPECT_EQ(ReelEnTexte(c.x), c.attendu) << c.x;
}

TEST_F(Wording, ArrondiEntierRoundsHalvesToEven) {
  struct Cas { double x; int64_t attendu; };
  const Cas cas[] = {
      {2.5, 2},   {3.5, 4},   {-2.5, -2}, {-3.5, -4}, {0.5, 0},
      {1.5, 2},   {2.4999, 2}, {2.5001, 3}, {-0.5, 0}, {1e10 + 0.5, 10000000000},
  };
  for (const auto& c : cas) EXPECT_EQ(ArrondiEntier(c.x), c.attendu) << c.x;
  EXPECT_EQ(ArrondiEntier(std::nan("")), 0);
}

TEST_F(Wording, ListsIntoArrays) {
  std::string t[4] = {"x", "x", "x", "x"};
  DecoupeListeCaractere("a;b", t, 4, ';');
  EXPECT_EQ(t[0], "a");
  EXPECT_EQ(t[1], "b");
  EXPECT_EQ(t[2], "");
  EXPECT_EQ(t[3], "");
  DecoupeListeCaractere("1;2;3;4;5;6", t, -1, ';');  // the whole array, no further
  EXPECT_EQ(t[3], "4");
  DecoupeListeCaractere("p;q", t, 99, ';');
  EXPECT_EQ(t[3], "");

  std::string u[16];
  for (auto& e : u) e = "x";
  DecoupeListeTableau("a,,b", u);
  EXPECT_EQ(u[0], "03");
  EXPECT_EQ(u[1], "a");
  EXPECT_EQ(u[2], "");
  EXPECT_EQ(u[3], "b");
  EXPECT_EQ(u[4], "x");  // kept
  DecoupeListeTableau(",,", u);
  EXPECT_EQ(u[0], "00");
  std::string beaucoup;
  for (int i = 1; i <= 20; ++i) beaucoup += std::string(40, 'a') + ",";
  DecoupeListeTableau(beaucoup, u);
  EXPECT_EQ(u[0], "15");
  EXPECT_EQ(u[15].size(), 30u);
}

TEST_F(Wording, SumsAndCounters) {
  const float t[4] = {1, 2, 3, 4};
  EXPECT_EQ(SommeTableau(t, -1, -1), 10.0f);
  EXPECT_EQ(SommeTableau(t, 1, 2), 5.0f);
  EXPECT_EQ(SommeTableau(t, 2, 1), 0.0f);
  EXPECT_EQ(SommeTableau(t, -1, 99), 10.0f);
  const float grands[2] = {16777216.0f, 1.0f};
  EXPECT_EQ(SommeTableau(grands, -1, -1), 16777216.0f);  // single precision
  int compteur = 7;
  EXPECT_EQ(NumeroSuivant(compteur, 3, 2), "007");
  EXPECT_EQ(compteur, 9);
  compteur = -5;
  EXPECT_EQ(NumeroSuivant(compteur, 3, 1), "-05");
}

TEST_F(Wording, AvanceCodeLigneMovesTheRowNumberOn) {
  std::string cle = "01202412143005";
  EXPECT_EQ(AvanceCodeLigne(cle, 1), "01202412143006");
  EXPECT_EQ(cle, "01202412143006");
  EXPECT_EQ(AvanceCodeLigne(cle, -6), "01202412143000");
  // Beyond 5 digits: a fresh key, at once, the given key untouched.
  std::string plein = "01202412199999";
  EXPECT_EQ(AvanceCodeLigne(plein, 1), "20261213140509");
  EXPECT_EQ(plein, "01202412199999");
  std::string court = "0120";
  EXPECT_EQ(AvanceCodeLigne(court, 1), "20261213140509");
  EXPECT_EQ(court, "0120");
}

// Another run printing at the same moment took the next numbers: this run's
// next chapter passes over them and stays after its previous one.
TEST_F(Wording, AvanceCodeLigneSkipsKeysAnotherRunTook) {
  struct Garde {
    ~Garde() { SetPrintKeyInUseTest(nullptr); }
  } garde;
  SetPrintKeyInUseTest([](const std::string& cle) {
    return cle == "01202412143006" || cle == "01202412143007";
  });
  std::string cle = "01202412143005";
  EXPECT_EQ(AvanceCodeLigne(cle, 1), "01202412143008");
  EXPECT_EQ(AvanceCodeLigne(cle, 1), "01202412143009");
}

// Printed words take their capital É where they lack it, in small letters or
// in capitals, and only on whole words.
TEST(AccentueCapitales, GivesTheCapitalEItsAccentOnWholeWords) {
  const struct {
    const char* nom;
    const char* attendu;
  } cas[] = {
      {"Eléments hors bilan", "Éléments hors bilan"},
      {"Evolution de la trésorerie ", "Évolution de la trésorerie "},
      {"Etat des besoins", "État des besoins"},
      {"SIMULATION LOUEUR EN MEUBLE ; Evolution du budget ", "SIMULATION LOUEUR EN MEUBLE ; Évolution du budget "},
      {"Synthèse (Evolution)", "Synthèse (Évolution)"},
      {"Evolution des biens ;IMPEVOL;2", "Évolution des biens ;IMPEVOL;2"},
      {"Etude réalisée le 01/01/2025", "Étude réalisée le 01/01/2025"},
      {"Etudes", "Études"},
      {"ETAT DES BESOINS", "ÉTAT DES BESOINS"},
      {"EVOLUTION DE L'ACTIF", "ÉVOLUTION DE L'ACTIF"},
      {"ELEMENTS HORS BILAN", "ÉLÉMENTS HORS BILAN"},
      {"Eléments amortissables", "Éléments amortissables"},
      {"le Conseil d'Etat", "le Conseil d'État"},
      {"Evolution sans l'investissement;Evolution avec", "Évolution sans l'investissement;Évolution avec"},
      // Already right, or not one of the words.
      {"Évolution du patrimoine", "Évolution du patrimoine"},
      {"Emprunts", "Emprunts"},
      {"Etats-Unis", "Etats-Unis"},
      {"Evolutionnaire", "Evolutionnaire"},
      {"ETATS-UNIS", "ETATS-UNIS"},
      {"Etienne ETIENNE", "Etienne ETIENNE"},
      {"évolution", "évolution"},
      {"", ""},
  };
  for (const auto& c : cas) EXPECT_EQ(AccentueCapitales(c.nom), c.attendu) << c.nom;
}

TEST_F(Wording, LitCleIni) {
  const testing::ScratchFolder scratch;
  const std::filesystem::path dossier = scratch.path();
  const auto fichier = dossier / "reglages.ini";
  {
    std::ofstream f(fichier);
    f << "[Impression]\nMode=Nouvelle\n";
  }
  std::string valeur = "x";
  EXPECT_TRUE(LitCleIni(fichier.string(), "Impression", "Mode", valeur));
  EXPECT_EQ(valeur, "Nouvelle");
  EXPECT_TRUE(LitCleIni(fichier.string(), "Impression", "Couleur", valeur));
  EXPECT_EQ(valeur, "");
  valeur = "x";
  EXPECT_FALSE(LitCleIni((dossier / "absent.ini").string(), "Impression", "Mode", valeur));
  EXPECT_EQ(valeur, "");
  const std::string temp = DonneRepertoireTemp();
  ASSERT_FALSE(temp.empty());
  EXPECT_EQ(temp.back(), '/');
}

}  // namespace
}  // namespace velmora
