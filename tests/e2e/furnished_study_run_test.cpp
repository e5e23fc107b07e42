// The real program on a fresh copy of the sample installation, running
// scenarios/furnished-study.txt: the demo household's LMNP study entered
// again in the G57 module, computed and saved as study 003 (001 and 002 are
// stored), then printed from the list into furnished-study.pdf.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/scratch_folder.h"
#include "e2e/printed_study.h"
#include "e2e/program_run.h"
#include "foundation/database/operations.h"
#include "foundation/database/records.h"
#include "platform/text_encoding.h"
#include "simulations/furnished/furnished_record.h"

namespace velmora {
namespace {

using testing::Lance;
using testing::ScratchFolder;

const std::string kCleSaisie = std::string("SIMNLM00") + std::string(8, ' ') + "010000011003";
const std::string kCleFixture = std::string("SIMNLM00") + std::string(8, ' ') + "010000011001";

RSimNLMP Etude(const std::string& cle) {
  RSimNLMP e{};
  if (LitEnregistrementExact("PRODUITS", "CLEFPROD", cle)) std::memcpy(&e, &RProduits, sizeof e);
  return e;
}

// Bytes that differ by design: the sequence, the title, what the
// computation and the display set (the marginal rate is 0 in tax mode "2",
// the VAT date is the completion date, the tax years and the computed
// results), and the fixture's 17th year of rents and charges, the cash year D + 2, which
// the window's D + 1 rows cannot hold; offset ranges [debut, fin).
bool Attendue(size_t o) {
  const std::pair<size_t, size_t> plages[] = {
      {28, 32}, {32, 93}, {193, 197}, {393, 397}, {965, 969}, {1365, 1565}, {1565, 1765}, {1765, 2765},
      {3575, 3579}, {3595, 3604}, {3604, 3608}, {3704, 3720}};
  for (const auto& [debut, fin] : plages)
    if (o >= debut && o < fin) return true;
  return false;
}

TEST(FurnishedStudyRun, TheDemoStudyEnteredAgainIsStoredAsTheFixture) {
  ScratchFolder install;
  testing::InstalleEchantillon(install.path());
  ASSERT_EQ(Lance(install / "VELMORA/velmora",
                  {"--install", install / "VELMORA", "--script",
                   install / "scenarios/furnished-study.txt", "--transcript",
                   install / "transcript.txt"}),
            0)
      << ScratchFolder::Read(install / "transcript.txt");
  const std::string t = ScratchFolder::Read(install / "transcript.txt");
  EXPECT_EQ(testing::LignesErreur(t), "") << t;

  ReinitialiseHF();
  HSubstRep("D:\\KORVAN", install / "BASE/");
  const RSimNLMP saisie = Etude(kCleSaisie);
  const RSimNLMP fixture = Etude(kCleFixture);
  EXPECT_EQ(saisie.Libelle.Get(), fixture.Libelle.Get());
  EXPECT_EQ(saisie.Sequence.Get(), "003");
  std::vector<size_t> ecarts;
  const auto* a = reinterpret_cast<const uint8_t*>(&saisie);
  const auto* b = reinterpret_cast<const uint8_t*>(&fixture);
  for (size_t o = 0; o < sizeof saisie; ++o)
    if (a[o] != b[o] && !Attendue(o)) ecarts.push_back(o);
  EXPECT_TRUE(ecarts.empty()) << ecarts.size() << " bytes differ, the first at "
                              << (ecarts.empty() ? 0 : ecarts[0]);
  // The loan, renumbered 01.
  ASSERT_TRUE(LitEnregistrementExact("PRODUITS", "CLEFPROD",
                                     std::string("SIMNLM01") + std::string(8, ' ') + "010000011003"));
  REmpruntSim pret;
  std::memcpy(&pret, &RProduits, sizeof pret);
  EXPECT_EQ(pret.TypeEmprunt.Get(), "2");
  EXPECT_EQ(pret.Montant.Get(), 150000.f);
  EXPECT_EQ(pret.NombreEcheances.Get(), 240);
  EXPECT_EQ(pret.DatesDeblocage[0].Get(), "20250401");
  EXPECT_EQ(pret.TauxDeblocage[0].Get(), 100);
  ReinitialiseHF();
}

TEST(FurnishedStudyRun, TheSavedStudyPrintsWhole) {
  ScratchFolder install;
  testing::InstalleEchantillon(install.path());
  testing::DemandeListesDePages(install.path());
  ASSERT_EQ(Lance(install / "VELMORA/velmora",
                  {"--install", install / "VELMORA", "--script",
                   install / "scenarios/furnished-study.txt", "--transcript",
                   install / "transcript.txt"}),
            0);
  const std::string t = ScratchFolder::Read(install / "transcript.txt");
  EXPECT_EQ(testing::LignesErreur(t), "") << t;
  const std::string pdf = install / "furnished-study.pdf";
  const std::string texte = testing::RunCommand("pdftotext '" + pdf + "' - 2>/dev/null");
  ASSERT_FALSE(texte.empty()) << t;
  // The study's title, the loan, the first year's depreciation (the
  // building's 4 520.55 and the furniture's 1 076.32), the building's
  // yearly 6 000 from 2033, the balance.
  testing::TrouveDansLOrdre(texte, {"LMNP résidence étudiante Lyon", "150 000", "Economie d'impôt", "5 597", "6 000",
        "Trésorerie", "Bilan de l'étude"});
  // The study stores no comparison yield: no comparison chapter.
  EXPECT_EQ(texte.find("Comparatif avec"), std::string::npos);
  // Nor a value at term: nothing said of keeping the property, no sentence
  // with the amount missing. The household lets nothing else: no table of
  // earlier BIC over empty rows. Its taxable income, 105 480 a year, is a
  // level: the tax saving does not add it up (16 x 105 480 = 1 687 680).
  for (const char* absent : {"Hypoth\xC3\xA8se 1", "\xC3\xA9valu\xC3\xA9 \xC3\xA0 euros",
                             "BIC Existants", "1 687 680"})
    EXPECT_EQ(texte.find(absent), std::string::npos) << absent;
  EXPECT_NE(texte.find("105 480"), std::string::npos);
  // The divider; the parameters: the bases with their flows going on on a
  // second page, the loan, the current taxation (no earlier BIC: the
  // household lets nothing else); the tax saving, the taxable result and the
  // cash flow, each on two landscape pages; the balance with its chart on
  // one (no value at term, so nothing said of keeping the property).
  const auto tailles = testing::TaillesPages(pdf);
  ASSERT_EQ(tailles.size(), 12u);
  for (size_t i = 0; i < tailles.size(); ++i)
    EXPECT_EQ(tailles[i].first > tailles[i].second, i >= 5 && i <= 10) << "page " << i + 1;
  testing::VerifieMiseEnPageEtude(pdf + ".pages");
  testing::VerifieNumerotation(testing::TextesDesPages(pdf));
}

}  // namespace
}  // namespace velmora
