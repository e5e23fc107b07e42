// The older exit of a building from a company on the job both layouts' tests
// share: the divider and the outline by the flags, the household named alone
// or in full, each kept label beside the value of its rank, every label
// written printed, the Talmo bands of that edition only, the wizard's choice,
// and the whole study against a golden page dump.
//
// The golden was checked against EtudeSortie() before it was accepted: the
// divider naming Jean DUPONT alone with "Etude;", then three tables of 6, 9
// and 3 lines, each label beside the value at its rank in its table's value
// row, the third table's last label without one; "Jean DUPONT" at the right
// of the chapter page's footer.
#include "reports/older/cover_savings/building_exit_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/database/current_dossier.h"
#include "foundation/household/client_detail.h"
#include "foundation/settings/edition.h"
#include "reports/older/cover_savings/older_harness.h"
#include "reports/current/tax_projection/building_exit_job.h"
#include "reports/current/tax_projection/building_exit_report.h"

namespace velmora {
namespace {

using testing::EtudeSortie;
using testing::LibellesSortie;

class OlderBuildingExit
    : public testing::OlderCoverSavingsHarness<testing::BuildingExitHarness<TIMP_SIMMIS>> {
 protected:
  void Lance(const std::vector<std::string>& lignes, const std::string& flags, int situation = -1) {
    Recommence();
    testing::BuildingExitHarness<TIMP_SIMMIS>::Lance(lignes, flags, situation);
  }
};

TEST_F(OlderBuildingExit, TheFlagsChooseTheDividerAndTheStudy) {
  struct Cas {
    const char* flags;
    const char* intercalaire;  // empty: no divider
    size_t tableaux;
  } cas[] = {
      {"IMPSIMMIS,1,O,O,O",
       "DIVUVA;Sortie de l'immeuble d'une société à l'IS  ; Jean DUPONT;"
       "EN PLEINE PROPRIETE OU EN NUE-PROPRIETE;Etude;",
       3},
      // Only "N" keeps the divider away; only "O" asks for the study.
      {"IMPSIMMIS,1,X,N",
       "DIVUVA;Sortie de l'immeuble d'une société à l'IS  ; Jean DUPONT;"
       "EN PLEINE PROPRIETE OU EN NUE-PROPRIETE;",
       0},
      {"IMPSIMMIS,1,N,O", "", 3},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.flags);
    Lance(EtudeSortie(), c.flags);
    EXPECT_EQ(Intercalaire(), c.intercalaire);
    EXPECT_EQ(trace.RangeesDeStyle("TMG").size(), c.tableaux);
    // The outline's title comes first, divider or not.
    ASSERT_FALSE(signets.empty());
    EXPECT_EQ(signets.front(), "IMP_Simulation : Sortie de l'immeuble d'une société à l'IS");
  }
}

// A household without partner is named alone (no civility in this
// dossier: a blank before the name), never " et " after blanks.
TEST_F(OlderBuildingExit, ACoupleIsNamedInFullAPersonAlone) {
  for (int situation : {0, 1, 2, 3}) {
    SCOPED_TRACE(situation);
    Lance(EtudeSortie(), "IMPSIMMIS,1,O,N", situation);
    const TDetailClient& d = *DetailClientCourant;
    const bool couple = situation == 1 || situation == 2;
    const std::string nom =
        couple ? d.CivilitePrenomNomConjoint() + " et " + d.CivilitePrenomNom() : d.CivilitePrenomNom();
    EXPECT_NE(Intercalaire().find("  ;" + nom + ";EN PLEINE"), std::string::npos) << Intercalaire();
    if (!couple) {
      EXPECT_EQ(Intercalaire().find(" et "), std::string::npos) << Intercalaire();
    }
  }
}

// Blank labels are skipped; the k-th kept label takes field k, whichever
// row it came from; every label written prints, 21 as well.
TEST_F(OlderBuildingExit, EachKeptLabelTakesTheValueOfItsRank) {
  std::vector<std::string> vingtEtUn;
  std::string valeurs;
  for (int i = 1; i <= 21; ++i) {
    vingtEtUn.push_back("L" + std::to_string(i));
    valeurs += (i > 1 ? "," : "") + std::to_string(i);
  }
  std::vector<std::string> longue = LibellesSortie(1, vingtEtUn);
  longue.push_back("IW_IMPIMMISV|1||" + valeurs);
  struct Cas {
    const char* nom;
    std::vector<std::string> lignes;
    std::vector<std::string> premieres;
    size_t nombre;
  } cas[] = {
      {"blank label",
       {"IW_IMPIMMISL|1|1|Premier", "IW_IMPIMMISL|1|2|   ", "IW_IMPIMMISL|1|5|Second",
        "IW_IMPIMMISV|1||a,b"},
       {"Premier=a", "Second=b"}, 2},
      {"twenty-one labels", longue, {"L1=1", "L2=2"}, 21},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    verifieMiseEnPage = false;  // tables 2 and 3 are empty
    Lance(c.lignes, "IMPSIMMIS,1,N,O");
    const std::vector<std::string> l = Lignes();
    ASSERT_EQ(l.size(), c.nombre);
    EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + 2), c.premieres);
    EXPECT_EQ(l.back(), c.nombre == 21 ? "L21=21" : "Second=b");
    EXPECT_TRUE(trace.anomalies.empty());
  }
}

TEST_F(OlderBuildingExit, TalmoBandsInThatEditionOnly) {
  Lance(EtudeSortie(), "IMPSIMMIS,1,N,O");
  EXPECT_TRUE(trace.RangeesDeStyle("TBGC").empty());
  EXPECT_TRUE(trace.RangeesDeStyle("EFHC").empty());
  CodeEdition = "TALMO";
  Lance(EtudeSortie(), "IMPSIMMIS,1,N,O");
  EXPECT_EQ(trace.RangeesDeStyle("TBGC").size(), 3u);
  EXPECT_EQ(trace.RangeesDeStyle("EFHC").size(), 3u);
}

// Outside the bands, the older tables print what the current ones do.
TEST_F(OlderBuildingExit, TheSameCellsAsTheCurrentTwin) {
  Lance(EtudeSortie(), "IMPSIMMIS,1,O,O,O");
  const std::vector<std::string> ancienne = testing::CellulesHorsBandes(trace);
  Recommence();
  std::string erreur;
  ASSERT_TRUE(testing::ChargeLignesDump(EtudeSortie(), &erreur)) << erreur;
  Imprime<TIMP_SIMMIS_V2>("IMPSIMMIS", "IMPSIMMIS,1,O,O,O");
  EXPECT_EQ(ancienne, testing::CellulesHorsBandes(trace));
}

TEST_F(OlderBuildingExit, TheWizardChoosesItForTheOlderLayout) {
  Charge(testing::kFoyerDupont);
  std::string erreur;
  ASSERT_TRUE(testing::ChargeLignesDump(EtudeSortie(), &erreur)) << erreur;
  EXPECT_EQ(ImprimeParCode("IMPSIMMIS", "IMPSIMMIS,1,O,O,O", testing::Famille::Ancienne),
            "TIMP_SIMMIS");
  EXPECT_EQ(Lignes().size(), 18u);
}

TEST_F(OlderBuildingExit, Golden) {
  Lance(EtudeSortie(), "IMPSIMMIS,1,O,O,O");
  testing::CompareAvecGolden("tests/reports/older/cover_savings/golden/building_exit.pages.txt", Pages());
  EcritPdf("older_cover_savings_building_exit");
}

}  // namespace
}  // namespace velmora
