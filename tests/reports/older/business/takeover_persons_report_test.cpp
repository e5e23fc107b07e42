// The older study of the takeover by natural persons: the class the wizard
// picks in the older layout, the buyers' pages in the driver's order, the
// general chapter's buyers and closing sentences, the sheets' wording and
// tables, the schedule's year-end marks and totals, what the older layout
// leaves out (the edition's mention) or adds (the instalments' total), and
// GARNIER's study from its producer's rows against its golden. The golden was
// read against the rows before it was accepted: the sheet shows 300 000
// borrowed over 84 months at 4 %, the instalment 4 101 and the totals row's
// interest, amortisation and instalments' total (the last, written with its
// cents, is cut by its 15 mm column).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "foundation/database/current_dossier.h"
#include "foundation/database/fixtures.h"
#include "foundation/settings/edition.h"
#include "foundation/text/dates.h"
#include "foundation/text/wording.h"
#include "platform/text_encoding.h"
#include "reports/current/business/register.h"
#include "reports/current/business/takeover_persons_report.h"
#include "reports/older/business/takeover_older_fixture.h"
#include "reports/older/business/takeover_persons_report.h"
#include "simulations/business/takeover_rows.h"

namespace velmora {
namespace {

const char kGoldenReprPPAncien[] = "tests/reports/older/business/golden/";

// Buyer n's sheet row; `civilite` cell 16, `emprunt` cell 17.
std::string FicheReprPPAncien(int n, const std::string& nom, const std::string& prenom,
                              const std::string& civilite = "M.",
                              const std::string& emprunt = "Afficher") {
  return "  IW_SIMREPR" + std::to_string(n) + " 1 0 | " + nom + "," + prenom +
         ",célibataire,30 %,100 000,20 000,0,15 000,80 000,20 000,12 000,12 000,3 440,"
         "3 600,7 040," + civilite + "," + emprunt + ",,2 400,5 840\n";
}

// Buyer 1's loan of `echeances` instalments, `mot` its heading's period word.
std::string EcheancierReprPPAncien(const std::string& periodicite, const std::string& mot,
                                   int parAn, int echeances, bool totaux = true) {
  std::string l = "  IW_SIMREPR1 3 0 | 24 000," + periodicite + "," + std::to_string(echeances) +
                  ",4.00 %,0.00 %\n"
                  "  IW_SIMREPR1 1 1 | 24 000,4.00 %,0.00 %," + std::to_string(echeances) +
                  ",Mois-An,Intérêts,Amort.,Assur.,Remb.,Intérêts,Capital," + mot +
                  ",cumulés,restant dû\n";
  if (totaux) l += "  IW_SIMREPR1 1 2 | 1 010,23 990,25 000\n";
  for (int i = 1; i <= echeances; ++i) {
    char libelle[48];
    if (parAn == 1)
      std::snprintf(libelle, sizeof libelle, "Année %d", i);
    else
      std::snprintf(libelle, sizeof libelle, "%02d- An %d", (i - 1) % parAn * (12 / parAn) + 1,
                    (i - 1) / parAn + 1);
    l += "  IW_SIMREPR1 1 " + std::to_string(i + 2) + " |   " + libelle + ",42,1 000,0,1 042,42," +
         std::to_string(24000 - 1000 * i) + "\n";
  }
  return l;
}

class OlderTakeoverPersons : public testing::RepriseAncienneEssai {
 protected:
  std::string Lance(const std::string& lignes) { return LanceAncienne("IMPSIMPP", lignes); }
  void TearDown() override {
    CodeEdition.clear();
    TitreProduit.clear();
    testing::RepriseAncienneEssai::TearDown();
  }
  bool Element(const std::string& e) const {
    return std::find(trace.elements.begin(), trace.elements.end(), e) != trace.elements.end();
  }
  // The body rows of the tables whose widths are `w`.
  std::vector<testing::TraceEnregistree::Rangee> Corps(const std::string& w) const {
    std::vector<testing::TraceEnregistree::Rangee> r;
    for (const auto& x : trace.rangees)
      if ((x.descripteur[0] == 'L' || x.descripteur[0] == '(') &&
          x.descripteur.size() >= w.size() &&
          x.descripteur.compare(x.descripteur.size() - w.size(), w.size(), w) == 0)
        r.push_back(x);
    return r;
  }
};

TEST_F(OlderTakeoverPersons, ThreeBuyersOnlyTheSecondBorrowing) {
  EXPECT_EQ(Lance("  IWTYPIMP 0 0 | IMPSIMPP,1,O,O,O,O,O,O,O\n  IW_SIMREPEXC 0 0 | N,O,N\n"
                  "  IW_SIMREPR 2 1 | AUBERT,Luc,50 000,50.00 %\n" +
                  FicheReprPPAncien(1, "AUBERT", "Luc") + FicheReprPPAncien(2, "BLANC", "Eva")),
            "Timp_ReprPP");
  // Buyer 3 has no sheet row: his pages keep the member's label.
  EXPECT_EQ(Entrees(), (std::vector<std::string>{
                           "IMP_Simulation : Reprise", "Page de garde;IMPSIMPP;1",
                           "Entête de chapitre;IMPSIMPP;2", "Informations générales;IMPSIMPP;3",
                           "AUBERT Luc;IMPSIMPP;4", "BLANC Eva;IMPSIMPP;6",
                           "Tableau d'amortissement;IMPSIMPP;7",
                           "Fiche individuelle 3;IMPSIMPP;8"}));
  EXPECT_TRUE(Element("Titre|Reprise d'entreprise;Fiche individuelle 3;DIVUVA"));
  EXPECT_TRUE(Element("Titre|Reprise d'entreprise;Tableau d'amortissement (BLANC Eva);DIVUVA"));

  // Cover and divider refused, no loan list: the buyers' sheets alone.
  Lance("  IWTYPIMP 0 0 | IMPSIMPP,1,N,N,N,O,O\n" + FicheReprPPAncien(1, "AUBERT", "Luc") +
        FicheReprPPAncien(2, "BLANC", "Eva"));
  EXPECT_EQ(Entrees(), (std::vector<std::string>{"IMP_Simulation : Reprise",
                                                 "AUBERT Luc;IMPSIMPP;4", "BLANC Eva;IMPSIMPP;6"}));
}

TEST_F(OlderTakeoverPersons, GeneralChapterBuyersAndClosingSentences) {
  const std::string w = "/20,20,20/c,c,c";
  const struct {
    int acquereurs;
    const char* cible;  // the target's row, empty: none
    size_t lignes;
    bool proportion, prelevement;
  } cas[] = {
      {0, "", 0, false, false},
      {11, "900 000,90 000,2.00 %,1 500 000,,o,O", 10, false, true},
      {2, "900 000,90 000,2.00 %,1 500 000,,O,N", 2, true, false},
  };
  // A table without buyers is printed whole on purpose: its heading ends it.
  verifieMiseEnPage = false;
  for (const auto& c : cas) {
    SCOPED_TRACE(c.acquereurs);
    std::string lignes = "  IWTYPIMP 0 0 | IMPSIMPP,1,N,N,O\n";
    for (int i = 1; i <= c.acquereurs; ++i)
      lignes += "  IW_SIMREPR 2 " + std::to_string(i) + " | NOM" + std::to_string(i) +
                ",Prénom,50 000,10.00 %\n";
    if (*c.cible) lignes += "  IW_SIMREPR 1 0 | " + std::string(c.cible) + "\n";
    Lance(lignes);
    const auto acquereurs = Corps(w);
    ASSERT_EQ(acquereurs.size(), c.lignes);
    if (c.lignes > 0) {
      EXPECT_EQ(acquereurs[0].descripteur, "L2" + w);
      EXPECT_EQ(acquereurs[0].cellules, (std::vector<std::string>{"NOM1", "50 000", "10,00 %"}));
      EXPECT_EQ(acquereurs.back().cellules[0], "NOM" + std::to_string(c.lignes));
    }
    // The frame is printed with or without buyers.
    EXPECT_EQ(trace.RangeesDeStyle("TMG").size(), 4u + (*c.cible ? 2u : 0u));
    EXPECT_EQ(Ecrit("INFORMATIONS RELATIVES A LA SOCIETE CIBLE"), *c.cible != 0);
    EXPECT_EQ(Ecrit("calculés proportionnellement aux participations"), c.proportion);
    EXPECT_EQ(Ecrit("La fiscalité des dividendes repose sur les prélèvements libératoires"),
              c.prelevement);
  }
}

TEST_F(OlderTakeoverPersons, SheetWordingAndTablesFollowTheBuyersCells) {
  const std::string w = "/60,20/g,d";
  const struct {
    const char* civilite;
    const char* emprunt;
    bool prelevement;
    const char* debut;
    const char* pronom;
    const char* titre;
    size_t lignes;
  } cas[] = {
      {"M.", "Afficher", false, "M. AUBERT souhaite", "dont il disposera", "DETAIL DU CALCUL", 10},
      {"Madame", "afficher", true, "Mme AUBERT souhaite", "dont elle disposera",
       "Dividendes net d'impôt", 7},
      {"Mlle.", "", false, "Mlle. AUBERT souhaite", "dont elle disposera", "DETAIL DU CALCUL",
       10},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.civilite);
    Lance(std::string("  IWTYPIMP 0 0 | IMPSIMPP,1,N,N,N,O\n  IW_PLIB2 0 0 | ") +
          (c.prelevement ? "O" : "N") + "\n" +
          FicheReprPPAncien(1, "AUBERT", "Luc", c.civilite, c.emprunt) +
          "  IW_SIMREPR1 3 0 | 24 000,mensuelle,24,4.00 %,0.00 %\n");
    EXPECT_TRUE(Ecrit(c.debut));
    EXPECT_TRUE(Ecrit(c.pronom));
    EXPECT_TRUE(Ecrit(c.titre));
    EXPECT_EQ(Ecrit("bénéficie d'un abattement"), !c.prelevement);
    EXPECT_EQ(Corps(w).size(), c.lignes);
    EXPECT_EQ(Ecrit("CARACTERISTIQUES DE L'EMPRUNT"), std::string(c.emprunt) == "Afficher");
  }
  // No sheet row: the heading alone under the member's label.
  Lance("  IWTYPIMP 0 0 | IMPSIMPP,1,N,N,N,N,N,O\n" + FicheReprPPAncien(1, "AUBERT", "Luc"));
  EXPECT_TRUE(Element("Titre|Reprise d'entreprise;Fiche individuelle 3;DIVUVA"));
  EXPECT_TRUE(Ecrit("CAPACITE D'ENDETTEMENT"));
  EXPECT_FALSE(Ecrit("souhaite"));
  EXPECT_TRUE(Corps(w).empty());
}

TEST_F(OlderTakeoverPersons, ScheduleMarksEachLoanYearsEndAndShowsTheInstalmentsTotal) {
  const std::string w = "/15,15,15,15,15,15,15/c,c,c,c,c,c,c";
  const struct {
    const char* periodicite;
    const char* mot;
    int parAn;
    std::vector<std::string> marques;
    const char* duree;
  } cas[] = {
      {"mensuelle", "mensuels", 12, {"12- An 1", "12- An 2"}, "24 mois"},
      {"trimestrielle", "trimestr.", 4, {"10- An 1", "10- An 2"}, "8 trimestres"},
      {"annuelle", "annuels", 1, {}, "2 ans"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.periodicite);
    const int echeances = 2 * c.parAn;
    Lance("  IWTYPIMP 0 0 | IMPSIMPP,1,N,N,N,N,O\n  IW_SIMREPEXC 0 0 | O\n" +
          FicheReprPPAncien(1, "AUBERT", "Luc") +
          EcheancierReprPPAncien(c.periodicite, c.mot, c.parAn, echeances));
    EXPECT_TRUE(Ecrit(std::string("sera souscrit pour une durée de ") + c.duree));
    const auto lignes = Corps(w);
    ASSERT_EQ(lignes.size(), static_cast<size_t>(echeances));
    // Every line counts in the parity, marked or not.
    EXPECT_EQ(lignes[0].descripteur, "L2" + w);
    EXPECT_EQ(lignes[1].descripteur, "L1" + w);
    std::vector<std::string> marques;
    for (size_t i = 0; i < lignes.size(); ++i) {
      if (lignes[i].descripteur[0] != '(') continue;
      marques.push_back(lignes[i].cellules[0]);
      // An odd line's mark is G94, an even one's G90.
      EXPECT_EQ(lignes[i].descripteur.substr(0, 9), i % 2 == 0 ? "(L)(G94)(" : "(L)(G90)(");
    }
    EXPECT_EQ(marques, c.marques);
    const auto fmg = trace.RangeesDeStyle("FMG");
    ASSERT_FALSE(fmg.empty());
    EXPECT_EQ(fmg.back().cellules,
              (std::vector<std::string>{"", "1 010", "23 990", "", "25 000", "", ""}));
  }
  // Without the totals row nor buyer 4's sheet: "FMG" without totals, the
  // title on the member's label.
  std::string sansTotaux = EcheancierReprPPAncien("mensuelle", "mensuels", 12, 12, false);
  for (size_t p; (p = sansTotaux.find("IW_SIMREPR1 ")) != std::string::npos;)
    sansTotaux.replace(p, 12, "IW_SIMREPR4 ");
  Lance("  IWTYPIMP 0 0 | IMPSIMPP,1,N,N,N,N,N,N,N,O\n  IW_SIMREPEXC 0 0 | N,N,N,O\n" +
        sansTotaux);
  EXPECT_TRUE(Element(
      "Titre|Reprise d'entreprise;Tableau d'amortissement (Fiche individuelle 4);DIVUVA"))
      << ::testing::PrintToString(trace.elements) << ::testing::PrintToString(signets);
  EXPECT_EQ(Entrees().back(), "Tableau d'amortissement;IMPSIMPP;11");
  const auto fmg = trace.RangeesDeStyle("FMG");
  ASSERT_FALSE(fmg.empty());
  EXPECT_EQ(fmg.back().cellules, (std::vector<std::string>{" "}));
}

TEST_F(OlderTakeoverPersons, TheOkapiWealthCoMentionOpensOnlyTheCurrentChapters) {
  CodeEdition = "OKAPIWEALTHCO";
  TitreProduit = "KORVANE IV";
  const std::string lignes =
      "  IWTYPIMP 0 0 | IMPSIMPP,1,N,N,O,O\n  IW_SIMREPR 2 1 | AUBERT,Luc,50 000,50.00 %\n" +
      FicheReprPPAncien(1, "AUBERT", "Luc");
  const auto mentions = [&] {
    const std::string date = Cp1252ToUtf8(RedigeDate(DonneDateReelle(), true, false, 1, true));
    const std::string p = Pages();
    size_t n = 0;
    for (size_t i = p.find(date); i != std::string::npos; i = p.find(date, i + 1)) ++n;
    return n;
  };
  Lance(lignes);
  const size_t ancienne = mentions();
  RegisterBusinessReports();
  Recommence();
  Charge(std::string(testing::kFoyerDupont) + "\nrows\n" + lignes);
  EXPECT_EQ(ImprimeParCode("IMPSIMPP"), "Timp_ReprPP_V2");
  // One mention under each of the two chapters' headers.
  EXPECT_EQ(mentions(), ancienne + 2);
}

// The general chapter's buyers' table stays under its text up to 200 mm
// and starts a page repeating the chapter's title below it.
TEST_F(OlderTakeoverPersons, TheBuyersTableBreaksThePageOnlyBelow200mm) {
  const std::string lignes = "  IWTYPIMP 0 0 | IMPSIMPP,1,N,N,O\n"
                             "  IW_SIMREPR 2 1 | AUBERT,Luc,50 000,50.00 %\n";
  const struct {
    double y;
    size_t pages;
  } cas[] = {{150, 1}, {200, 1}, {200.1, 2}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.y);
    ASSERT_EQ(LanceAuSeuil("IMPSIMPP", lignes, "200", c.y), 1);
    ASSERT_EQ(canevas.Pages().size(), c.pages);
    EXPECT_EQ(Ecrit("Informations générales (suite)"), c.pages == 2);
    // The table follows its text, or heads the new page.
    const std::string pages = Pages();
    const size_t page2 = pages.find("== page 2");
    EXPECT_EQ(pages.find(Cp1252ToUtf8("LES REPRENEURS")) > page2, c.pages == 2);
  }
}

// A sheet showing its tax reductions (cell 18 "Afficher") moves them to a
// page under the sheet's title again when they start below 200 mm.
TEST_F(OlderTakeoverPersons, TheSheetsTaxReductionsBreakThePageBelow200mm) {
  const auto fiche = [](const std::string& reductions) {
    return "  IWTYPIMP 0 0 | IMPSIMPP,1,N,N,N,O\n"
           "  IW_SIMREPR1 1 0 | AUBERT,Luc,célibataire,30 %,100 000,20 000,0,15 000,80 000,"
           "20 000,12 000,12 000,3 440,3 600,7 040,M.,," + reductions + ",2 400,5 840\n"
           "  IW_SIMREPR1 2 1 | 2025,1 000,250,250\n  IW_SIMREPR1 2 2 | 2026,900,225,475\n";
  };
  const struct {
    const char* reductions;
    double y;
    int essais;
    size_t pages;
  } cas[] = {{"Afficher", 200, 1, 1}, {"Afficher", 200.1, 1, 2}, {"afficher", 200.1, 0, 1}};
  for (const auto& c : cas) {
    SCOPED_TRACE(std::string(c.reductions) + " " + std::to_string(c.y));
    EXPECT_EQ(LanceAuSeuil("IMPSIMPP", fiche(c.reductions), "200", c.y), c.essais);
    EXPECT_EQ(canevas.Pages().size(), c.pages);
    EXPECT_EQ(Ecrit("article 199 terdecies O B du CGI"), c.essais == 1);
    EXPECT_EQ(Ecrit("AUBERT Luc (suite)"), c.pages == 2);
  }
}

// GARNIER's study, from its producer's own rows.
using OlderTakeoverPersonsSample = testing::RepriseAncienneEchantillon;

TEST_F(OlderTakeoverPersonsSample, GarnierAgainstItsGolden) {
  CodeDossierCourant = "010000051";
  PrepareImpSimPP("REPREN          010000051001", testing::kCleRapport);
  // Printed as the wizard prints it with the older layout chosen.
  EXPECT_EQ(ImprimeParCode("IMPSIMPP", "", testing::Famille::Ancienne), "Timp_ReprPP");
  const std::string pages = Pages();
  // Her 64 250 of dividends (the target's 80 000 after its corporate tax)
  // leave her 44 075.50 a year after the flat tax and levies of 2026 on;
  // the stored loan of 268 710.97 is what that repays a year over 84
  // monthly instalments of 3 672.96 at 4 %.
  for (const char* t : {"3 673", "268 711", "64 250", "CAPACITE D'ENDETTEMENT", "TABLEAU D'AMORTISSEMENT"})
    EXPECT_NE(pages.find(Cp1252ToUtf8(t)), std::string::npos) << t;
  // The totals row carries the instalments' total under "Remb.", as the
  // producer writes it, each total rounded once to whole euros: 39 817.52
  // of interest, 268 711 of capital, 308 528.49 of instalments.
  const auto fmg = trace.CellulesDuChapitre("FMG/15,15,15,15,15,15,15", "Tableau d'amortissement");
  ASSERT_FALSE(fmg.empty());
  EXPECT_EQ(fmg.back()[1], "39 818");
  EXPECT_EQ(fmg.back()[4], " 308 528");
  testing::CompareAvecGolden(std::string(kGoldenReprPPAncien) +
                                 "older_garnier_takeover_persons.pages.txt",
                             pages);
  EcritPdf("business_older_garnier_takeover_persons");
}

}  // namespace
}  // namespace velmora
