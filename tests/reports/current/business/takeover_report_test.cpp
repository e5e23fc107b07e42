// The takeover reports by natural persons and by the family: the running
// flag field that skips absent loan schedules, the buyers' rows, the sheets
// and schedules, the family's totals and contract, and the sample's two
// studies from their producers' rows against goldens. The goldens were read
// against the rows before they were accepted: GARNIER's sheet shows
// 300 000 borrowed over 84 months at 4 %, the instalment 4 101 and the
// totals row's interest and amortisation with an empty "Remb."; DURAND's
// schedule its yearly rows and the remuneration total.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/database/current_dossier.h"
#include "foundation/database/fixtures.h"
#include "foundation/text/dates.h"
#include "foundation/text/wording.h"
#include "platform/text_encoding.h"
#include "reports/current/business/register.h"
#include "reports/current/business/takeover_family_report.h"
#include "reports/current/business/takeover_persons_report.h"
#include "reports/current/business/takeover_dump_fixture.h"
#include "reports/support/report_harness.h"
#include "simulations/business/takeover_common.h"
#include "simulations/business/takeover_rows.h"

namespace velmora {
namespace {

const char kGoldenReprise[] = "tests/reports/current/business/golden/";

std::string FicheAcquereur(int n, const std::string& nom, const std::string& prenom,
                  const std::string& civilite = "M.") {
  return "  IW_SIMREPR" + std::to_string(n) + " 1 0 | " + nom + "," + prenom +
         ",célibataire,30 %,100 000,20 000,0,15 000,80 000,20 000,12 000,12 000,3 440,"
         "3 600,7 040," + civilite + ",Afficher,,2 400,5 840\n";
}

const std::string kAcquereurs =
    "  IW_SIMREPR 2 1 | AUBERT,Luc,50 000,50.00 %\n  IW_SIMREPR 2 2 | BLANC,Eva,50 000,50.00 %\n";

class TakeoverReport : public testing::ReportHarness {
 protected:
  void Lance(const std::string& lignes, const std::string& flags = "") {
    Recommence();
    Charge(std::string(testing::kFoyerDupont) + "\nrows\n" + lignes);
    Imprime<Timp_ReprPP_V2>("IMPSIMPP", flags);
  }
  void LanceFamille(const std::string& lignes, const std::string& flags = "") {
    Recommence();
    Charge(std::string(testing::kFoyerDupont) + "\nrows\n" + lignes);
    Imprime<Timp_ReprFam_V2>("IMPSIMFAM", flags);
  }
  std::vector<std::string> SignetsApresIntercalaire() const {
    auto debut = std::find_if(signets.begin(), signets.end(), [](const std::string& s) {
      return s.rfind("Entête de chapitre", 0) == 0;
    });
    return debut == signets.end() ? std::vector<std::string>{}
                                  : std::vector<std::string>(debut + 1, signets.end());
  }
  bool Element(const std::string& e) const {
    return std::find(trace.elements.begin(), trace.elements.end(), e) != trace.elements.end();
  }
  bool Texte(const std::string& t) const {
    return Pages().find(Cp1252ToUtf8(t)) != std::string::npos;
  }
};

TEST_F(TakeoverReport, ASchedulesFieldIsTakenOnlyWhenItsBuyerBorrows) {
  struct Cas {
    const char* emprunts;
    std::vector<std::string> chapitres;
  } cas[] = {
      {"O,N",
       {"Informations générales;IMPSIMPP;3", "AUBERT Luc;IMPSIMPP;4",
        "Tableau d'amortissement;IMPSIMPP;5", "BLANC Eva;IMPSIMPP;6"}},
      {"N,O",
       {"Informations générales;IMPSIMPP;3", "AUBERT Luc;IMPSIMPP;4", "BLANC Eva;IMPSIMPP;6",
        "Tableau d'amortissement;IMPSIMPP;7"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.emprunts);
    Lance("  IWTYPIMP 0 0 | IMPSIMPP,1,O,O,O,O,O,O\n  IW_SIMREPEXC 0 0 | " +
          std::string(c.emprunts) + "\n" + kAcquereurs + FicheAcquereur(1, "AUBERT", "Luc") +
          FicheAcquereur(2, "BLANC", "Eva"));
    ASSERT_GE(signets.size(), 3u);
    EXPECT_EQ(signets[0], "IMP_Simulation : Reprise");
    EXPECT_EQ(signets[1], "Page de garde;IMPSIMPP;1");
    EXPECT_EQ(signets[2], "Entête de chapitre;IMPSIMPP;2");
    EXPECT_EQ(SignetsApresIntercalaire(), c.chapitres);
  }
  // Without the loan list no schedule prints and none takes a field.
  Lance("  IWTYPIMP 0 0 | IMPSIMPP,1,N,O,N,O,O\n" + FicheAcquereur(1, "AUBERT", "Luc") +
        FicheAcquereur(2, "BLANC", "Eva"));
  EXPECT_EQ(signets.front(), "IMP_Simulation : Reprise");
  EXPECT_EQ(signets[1], "Entête de chapitre;IMPSIMPP;2");
  EXPECT_EQ(SignetsApresIntercalaire(),
            (std::vector<std::string>{"AUBERT Luc;IMPSIMPP;4", "BLANC Eva;IMPSIMPP;6"}));
}

TEST_F(TakeoverReport, TenBuyersOfElevenAndAMissingSheetKeepsItsTitle) {
  std::string lignes = "  IWTYPIMP 0 0 | IMPSIMPP,1,O,O,O,O,O,O\n  IW_SIMREPEXC 0 0 | N,N,N\n";
  for (int i = 1; i <= 11; ++i)
    lignes += "  IW_SIMREPR 2 " + std::to_string(i) + " | NOM" + std::to_string(i) +
              ",Prénom,50 000,10.00 %\n";
  lignes += FicheAcquereur(1, "NOM1", "Prénom") + FicheAcquereur(2, "FLAG_NOM2;X", "Prénom", "Mlle");
  Lance(lignes);
  const auto lignesAcquereurs = [&] {
    std::vector<std::string> noms;
    for (const auto& r : trace.rangees)
      if ((r.descripteur == "L1/20,20,20/c,c,c" || r.descripteur == "L2/20,20,20/c,c,c"))
        noms.push_back(r.cellules[0]);
    return noms;
  }();
  ASSERT_EQ(lignesAcquereurs.size(), 10u);
  EXPECT_EQ(lignesAcquereurs.back(), "NOM10");
  EXPECT_EQ(trace.RangeesDeStyle("L2").front().descripteur, "L2/20,20,20/c,c,c");
  EXPECT_EQ(trace.RangeesDeStyle("L2").front().cellules,
            (std::vector<std::string>{"NOM1", "50 000", "10,00 %"}));
  EXPECT_TRUE(Element("Titre|Reprise d'entreprise;Fiche individuelle 3;DIVUVA"));
  EXPECT_NE(std::find(signets.begin(), signets.end(), "Fiche individuelle 3;IMPSIMPP;8"),
            signets.end());
  // A buyer's name loses its ";" and marker in the outline; "Mlle" reads "Mme".
  EXPECT_NE(std::find(signets.begin(), signets.end(), "NOM2 X Prénom;IMPSIMPP;6"), signets.end());
  EXPECT_TRUE(Texte("Mme FLAG_NOM2;X souhaite"));
  EXPECT_TRUE(Texte("Le montant net dont elle disposera"));
  EXPECT_TRUE(Texte("Le montant net dont il disposera"));
}

TEST_F(TakeoverReport, AMonthlyScheduleMarksEachLoanYearsLastInstalment) {
  std::string lignes = "  IWTYPIMP 0 0 | IMPSIMPP,1,N,N,N,N,O\n  IW_SIMREPEXC 0 0 | O\n" +
                       FicheAcquereur(1, "AUBERT", "Luc") +
                       "  IW_SIMREPR1 3 0 | 24 000,mensuelle,24,4.00 %,0.00 %\n"
                       "  IW_SIMREPR1 1 1 | 24 000,4.00 %,0.00 %,24,Mois-An,Intérêts,Amort.,"
                       "Assur.,Remb.,Intérêts,Capital,mensuels,cumulés,restant dû\n"
                       "  IW_SIMREPR1 1 2 | 1 010,23 990,0\n";
  for (int i = 1; i <= 24; ++i) {
    char mois[3];
    std::snprintf(mois, sizeof mois, "%02d", (i - 1) % 12 + 1);
    lignes += "  IW_SIMREPR1 1 " + std::to_string(i + 2) + " |   " + mois + "- An " +
              std::to_string((i - 1) / 12 + 1) + ",42,1 000,0,1 042,42," +
              std::to_string(24000 - 1000 * i) + "\n";
  }
  Lance(lignes);
  EXPECT_TRUE(Texte("Un emprunt amortissable d'un montant de 24 000"));
  EXPECT_TRUE(Texte("24 mois"));
  std::vector<std::string> marques;
  int rangees = 0;
  for (const auto& r : trace.rangees) {
    if (r.descripteur.rfind("(L)(G9", 0) == 0) marques.push_back(r.cellules[0]);
    if (r.descripteur.find("/15,15,15,15,15,15,15/") != std::string::npos &&
        (r.descripteur[0] == 'L' || r.descripteur[0] == '('))
      ++rangees;
  }
  EXPECT_EQ(rangees, 24);
  EXPECT_EQ(marques, (std::vector<std::string>{"12- An 1", "12- An 2"}));
  const auto fmg = trace.RangeesDeStyle("FMG");
  ASSERT_FALSE(fmg.empty());
  EXPECT_EQ(fmg.back().cellules,
            (std::vector<std::string>{"", "1 010", "23 990", "", "", "", ""}));
}

std::string LignesFamille(bool prelevement) {
  return std::string("  IWTYPIMP 0 0 | IMPSIMFAM,1,O,O,O,O\n") +
         "  IW_SIMREPRF 1 0 | 500 000 €,900 000,90 000,20 000,70 000,60 000,70 000,1,3.00," +
         (prelevement ? "O" : "N") +
         "\n"
         "  IW_SIMREPRF 2 1 | M. Julien ROUX,marié,30 %,250 000,100 000,30 000,0,12 345\n"
         "  IW_SIMREPRF 2 2 | Mme Anne ROUX,célibataire,11 %,250 000,0,30 000,0,1 000\n"
         "  IW_SIMREPRF 3 1 | Année 1,60000,60000,30000,,73000,3000,73000\n"
         "  IW_SIMREPRF 3 2 | Année 2,60000,60000,30000,,45190,2190,45190\n"
         "  IW_SIMREPRF 4 1 | 2025,67,30000,1.00,3.00,2.00,0,0,30300\n"
         "  IW_SIMREPRF 4 2 | 2026,68,30000,1.00,3.00,2.00,0,0,61200\n"
         "  IW_SIMREPRF 4 3 | 2027,69,0,1.00,3.00,2.00,5000,4900,57000\n"
         "  IW_SIMREPRF 4 4 | 2028,70,0,1.00,3.00,2.00,5000,4900,52700\n"
         "  IW_SIMREPRF 5 0 | Non,Oui\n";
}

TEST_F(TakeoverReport, FamilyShareholdingsCreditAndContract) {
  LanceFamille(LignesFamille(true));
  EXPECT_TRUE(Texte("La fiscalité des dividendes repose sur le prélèvement libératoire."));
  const std::string w6 = "/35,15,20,20,20,20/c,c,c,c,c,c";
  const auto membres = trace.RangeesDeStyle("L2" + w6);
  ASSERT_EQ(membres.size(), 1u);
  EXPECT_EQ(trace.RangeesDeStyle("L1" + w6).size(), 1u);
  EXPECT_EQ(membres.front().cellules, (std::vector<std::string>{"M. Julien ROUX", "marié",
                                                                "250 000", "100 000", "30 000",
                                                                "12 345"}));
  const auto pieds = trace.RangeesDeStyle("FMG");
  const auto pied = std::find_if(pieds.begin(), pieds.end(),
                                 [&](const auto& r) { return r.descripteur == "FMG" + w6; });
  ASSERT_NE(pied, pieds.end());
  EXPECT_EQ(pied->cellules, (std::vector<std::string>{"", "", "", "", "", "13 345"}));
  // The credit's remuneration, 3 000 + 2 190, under "Rémun.".
  EXPECT_NE(std::find_if(pieds.begin(), pieds.end(),
                         [](const auto& r) {
                           return r.cellules == std::vector<std::string>{"", "", "", "", "5 190", ""};
                         }),
            pieds.end());
  EXPECT_TRUE(Texte("Taux de rémunération du crédit-vendeur : 3,00 %"));
  // The contract: no payment shown when nil, the net withdrawals cumulated
  // from the first year that has one.
  std::vector<std::vector<std::string>> annees;
  for (const auto& r : trace.rangees)
    if (r.descripteur.rfind("(L)(G9", 0) == 0) annees.push_back(r.cellules);
  ASSERT_EQ(annees.size(), 4u);
  EXPECT_EQ(annees[0], (std::vector<std::string>{"2025", "67", "30 000", "1,00", "3,00", "2,00",
                                                 "", "", "", "", "30 300"}));
  EXPECT_EQ(annees[2][2], "");
  EXPECT_EQ(annees[2][9], "4 900");
  EXPECT_EQ(annees[3][9], "9 800");
  EXPECT_EQ(pieds.back().cellules,
            (std::vector<std::string>{"", "", "60 000", "", "", "", "", "", "9 800", ""}));

  LanceFamille(LignesFamille(false));
  const auto detail = trace.RangeesDeStyle("L2/35,15,10,20,20,20,20,20/c,c,c,c,c,c,c,c");
  ASSERT_EQ(detail.size(), 1u);
  EXPECT_EQ(detail.front().cellules.size(), 8u);
  EXPECT_FALSE(Texte("prélèvement libératoire."));
}

// A sale of company rights within the seller's family group (spouse,
// ascendants, descendants, brothers and sisters) was exempt under CGI art.
// 150-0 A, I-3 if the buyer did not resell to a third party within five
// years; the exemption ends with the sales of 2014, after which such a sale
// opens the reinforced holding allowance (art. 150-0 D, 1 quater) on the
// same condition. A buyer outside the group takes neither.
TEST_F(TakeoverReport, TheFamilyGroupParagraphFollowsEachBuyersKinshipAndTheSaleDate) {
  const struct {
    const char* regle;
    const char* membre;
    std::vector<const char*> attendus;
  } cas[] = {
      {"A", "N,Julien ROUX,neveu",
       {"Julien ROUX (neveu) n'appartient pas au groupe familial du cédant (conjoint, ascendants, "
        "descendants, frères et sœurs) : l'exonération de l'article 150-0 A, I-3 du CGI ne "
        "s'applique pas à sa reprise.",
        "supprimée pour les cessions réalisées depuis le 1er janvier 2014."}},
      {"A", "O,Paul DURAND,frère",
       {"La reprise par un membre du groupe familial du cédant",
        "ouvre l'abattement renforcé pour durée de détention (article 150-0 D, 1 quater du CGI) "
        "si le repreneur ne revend pas les droits sociaux à un tiers dans un délai de cinq ans",
        "Depuis le 1er janvier 2014, l'exonération de l'article 150-0 A, I-3 du CGI est "
        "supprimée."}},
      {"E", "O,Paul DURAND,frère",
       {"Reprise par un membre du groupe familial du cédant",
        "l'exonération de l'article 150-0 A, I-3 du CGI vaut si le repreneur ne revend pas les "
        "droits sociaux à un tiers dans un délai de cinq ans ; à défaut, la plus-value est "
        "imposée au nom du cédant l'année de la revente."}},
      {"E", ",Jean MARTIN,", {"Pour une reprise par un membre du groupe familial du cédant"}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.membre);
    LanceFamille(LignesFamille(true) + "  IW_SIMREPRF 6 0 | " + c.regle +
                 "\n  IW_SIMREPRF 6 1 | " + c.membre + "\n");
    for (const char* t : c.attendus) EXPECT_TRUE(ContientTexteJoint(t)) << t;
    EXPECT_FALSE(Texte("inaliénabilité"));
    EXPECT_FALSE(Texte("150 OA"));
    EXPECT_TRUE(ContientTexteJoint("Les dividendes nets d'impôts sont versés au cédant"));
  }
}

TEST_F(TakeoverReport, FamilyFlagsChooseTheChapters) {
  LanceFamille(LignesFamille(true), "IMPSIMFAM,1,N,O,N,O");
  EXPECT_EQ(signets, (std::vector<std::string>{"IMP_Simulation : Reprise",
                                               "Entête de chapitre;IMPSIMFAM;2",
                                               "Réinvestissement du crédit-vendeur;IMPSIMFAM;4"}));
}

// The sample's studies, from the producers' own rows.
using TakeoverSampleReport = testing::RapportRepriseEchantillon;

TEST_F(TakeoverSampleReport, GarnierByNaturalPersonsAgainstGoldens) {
  CodeDossierCourant = "010000051";
  PrepareImpSimPP("REPREN          010000051001", testing::kCleRapport);
  Imprime<Timp_ReprPP_V2>("IMPSIMPP");
  const std::string pages = Pages();
  for (const char* t : {"3 673", "268 711", "64 250", "CAPACITE D'ENDETTEMENT", "TABLEAU D'AMORTISSEMENT"})
    EXPECT_NE(pages.find(Cp1252ToUtf8(t)), std::string::npos) << t;
  testing::CompareAvecGolden(std::string(kGoldenReprise) + "garnier_takeover_persons.pages.txt", pages);
  testing::CompareAvecGolden(std::string(kGoldenReprise) + "garnier_takeover_persons.rtf", Rtf());
}

TEST_F(TakeoverSampleReport, DurandFamilyAgainstGoldens) {
  CodeDossierCourant = "010000021";
  PrepareImpSimFam("REPREN          010000021001", testing::kCleRapport);
  Imprime<Timp_ReprFam_V2>("IMPSIMFAM");
  const std::string pages = Pages();
  // The dividends of 2025, received in 2026, and the later ones at 31.4 %:
  // 41 160 a year; 22 535 owed after year 2 (20 680 + 1 855).
  for (const char* t : {"41 160", "61 840", "22 535"})
    EXPECT_NE(pages.find(Cp1252ToUtf8(t)), std::string::npos) << t;
  testing::CompareAvecGolden(std::string(kGoldenReprise) + "durand_takeover_family.pages.txt", pages);
  testing::CompareAvecGolden(std::string(kGoldenReprise) + "durand_takeover_family.rtf", Rtf());
}

TEST_F(TakeoverReport, TheWizardFindsBothClassesByTheirPrintCodes) {
  RegisterBusinessReports();
  EXPECT_EQ(ImprimeParCode("IMPSIMPP"), "Timp_ReprPP_V2");
  EXPECT_EQ(ImprimeParCode("IMPSIMFAM"), "Timp_ReprFam_V2");
}

}  // namespace
}  // namespace velmora
