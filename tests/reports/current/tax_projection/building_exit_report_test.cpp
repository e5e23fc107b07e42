// The exit of a building from a company on jobs in the shape of the study's
// rows: labels by table number, then one row of values per table. What the
// flags print, how the household is named, which value each label takes, the
// tables' capacity, and a whole study page by page.
//
// The golden was checked against the job below before it was accepted: the
// three tables hold 6, 9 and 3 lines, each label beside the value at its
// rank in its table's value row, the third table's last label without one.
#include "reports/current/tax_projection/building_exit_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/database/current_dossier.h"
#include "foundation/household/client_detail.h"
#include "platform/text_encoding.h"
#include "reports/current/tax_projection/building_exit_job.h"
#include "reports/support/report_harness.h"

namespace velmora {
namespace {

const char kGoldenSortie[] = "tests/reports/current/tax_projection/golden/";

using testing::EtudeSortie;
using testing::LibellesSortie;

using BuildingExitReport = testing::BuildingExitHarness<TIMP_SIMMIS_V2>;

TEST_F(BuildingExitReport, TheFlagsChooseTheDividerAndTheStudy) {
  const std::string menage = "DIVUVA;Sortie de l'immeuble d'une société à l'IS  ;";
  struct Cas {
    const char* flags;
    bool intercalaire;
    bool etudeAnnoncee;
    bool etude;
  } cas[] = {
      {"IMPSIMMIS,1,O,N", true, false, false},
      // A study not asked for is not announced.
      {"IMPSIMMIS,1,O", true, false, false},
      {"IMPSIMMIS,1", true, false, false},
      {"IMPSIMMIS,1,O,O", true, true, true},
      {"IMPSIMMIS,1,N,O", false, false, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.flags);
    Recommence();
    Lance(EtudeSortie(), c.flags);
    const std::string texte = Intercalaire();
    EXPECT_EQ(!texte.empty(), c.intercalaire);
    if (c.intercalaire) {
      EXPECT_EQ(texte.rfind(menage, 0), 0u) << texte;
      const std::string fin = "EN PLEINE PROPRIETE OU EN NUE-PROPRIETE;";
      EXPECT_EQ(texte.substr(texte.size() - fin.size() - (c.etudeAnnoncee ? 6 : 0)),
                fin + (c.etudeAnnoncee ? "Etude;" : ""));
    }
    EXPECT_EQ(!Lignes().empty(), c.etude);
    EXPECT_EQ(signets.front(), "IMP_Simulation : Sortie de l'immeuble d'une société à l'IS");
  }
}

TEST_F(BuildingExitReport, ACoupleIsNamedInFullAPersonAlone) {
  for (int situation : {0, 1, 2, 3}) {
    SCOPED_TRACE(situation);
    Recommence();
    Lance(EtudeSortie(), "IMPSIMMIS,1,O,N", situation);
    const TDetailClient& d = *DetailClientCourant;
    const std::string nom = situation == 1 || situation == 2
                                ? d.CivilitePrenomNomConjoint() + " et " + d.CivilitePrenomNom()
                                : d.CivilitePrenomNom();
    EXPECT_NE(Intercalaire().find("  ;" + nom + ";EN PLEINE"), std::string::npos) << Intercalaire();
  }
}

TEST_F(BuildingExitReport, EachLabelTakesTheValueOfItsRank) {
  struct Cas {
    const char* nom;
    std::vector<std::string> lignes;
    std::vector<std::string> attendu;
    size_t anomalies;
  } cas[] = {
      // Label numbers with gaps: the rank counts, not the number.
      {"gaps",
       {"IW_IMPIMMISL|1|3|Premier", "IW_IMPIMMISL|1|7|Deuxième", "IW_IMPIMMISL|1|20|Troisième",
        "IW_IMPIMMISV|1||a,b,c"},
       {"Premier=a", "Deuxième=b", "Troisième=c"}, 0},
      // A blank label adds no line and takes no value.
      {"blank label",
       {"IW_IMPIMMISL|1|1|Premier", "IW_IMPIMMISL|1|2|   ", "IW_IMPIMMISL|1|3|Second",
        "IW_IMPIMMISV|1||a,b"},
       {"Premier=a", "Second=b"}, 0},
      // Values short or missing leave the cells empty.
      {"short values", {"IW_IMPIMMISL|2|1|Premier", "IW_IMPIMMISL|2|2|Second", "IW_IMPIMMISV|2||a"},
       {"Premier=a", "Second="}, 0},
      {"no values", {"IW_IMPIMMISL|3|1|Seul"}, {"Seul="}, 0},
      // Table 2's first label missing under number 1: read from its own group.
      {"groups apart", {"IW_IMPIMMISL|2|1|Deux", "IW_IMPIMMISV|1||un", "IW_IMPIMMISV|2||deux"},
       {"Deux=deux"}, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Recommence();
    // These jobs leave the last table empty: its heading alone ends the page.
    verifieMiseEnPage = false;
    Lance(c.lignes, "IMPSIMMIS,1,N,O");
    EXPECT_EQ(Lignes(), c.attendu);
    EXPECT_EQ(trace.anomalies.size(), c.anomalies);
  }
}

TEST_F(BuildingExitReport, TwentyLinesATableTheRestReported) {
  std::vector<std::string> libelles;
  std::string valeurs;
  for (int i = 1; i <= 22; ++i) {
    libelles.push_back("L" + std::to_string(i));
    valeurs += (i > 1 ? "," : "") + std::to_string(i);
  }
  std::vector<std::string> lignes = LibellesSortie(1, libelles);
  lignes.push_back("IW_IMPIMMISV|1||" + valeurs);
  verifieMiseEnPage = false;  // tables 2 and 3 are empty
  Lance(lignes, "IMPSIMMIS,1,N,O");
  const std::vector<std::string> imprimees = Lignes();
  ASSERT_EQ(imprimees.size(), 20u);
  EXPECT_EQ(imprimees.back(), "L20=20");
  ASSERT_EQ(trace.anomalies.size(), 1u);
  EXPECT_NE(trace.anomalies[0].find("2 label rows"), std::string::npos) << trace.anomalies[0];
}

// Each table is centred on the page, 120 mm wide: labels in the left 80 mm,
// values ending at its right edge.
TEST_F(BuildingExitReport, TablesAreCentred) {
  Lance(EtudeSortie(), "IMPSIMMIS,1,N,O");
  for (const auto& x : trace.RangeesDeStyle("L1")) EXPECT_EQ(x.descripteur, "L1/80,40/g,d");
  double gauche = 1e9, droite = 0;
  for (const auto& page : canevas.Pages())
    for (const CanvasItem& it : page.items) {
      if (it.kind != CanvasItem::Kind::Text) continue;
      if (it.text == "Valeur d'acquisition") gauche = it.x;
      if (it.text == "450 000 €") droite = it.x;
    }
  const double centre = 210.0 / 2;
  EXPECT_NEAR(gauche, centre - 60, 3);
  EXPECT_NEAR(droite, centre + 60, 3);
}

TEST_F(BuildingExitReport, WholeStudy) {
  Lance(EtudeSortie(), "");
  testing::CompareAvecGolden(std::string(kGoldenSortie) + "building_exit.pages.txt", Pages());
  EcritPdf("building_exit");
}

}  // namespace
}  // namespace velmora
