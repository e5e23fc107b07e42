// The IFI chapter of the wealth review, ticked alone for GARNIER, reads the
// household's stored IFI analysis from the dossier: its exempt business
// assets printed as worked by hand, and an analysis holding an amount no
// entry could have made refused by field, the earlier file kept.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "common/scratch_folder.h"
#include "common/test_files.h"
#include "e2e/program_run.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/operations.h"
#include "simulations/wealth_review/ifi_analysis_stored_values.h"

namespace velmora {
namespace {

using testing::ScratchFolder;

// GARNIER's review with the IFI chapters only (detail and analysis, then
// the simulation), into ../etude.pdf, the adviser agreeing to replace it.
const char kScenarioIfiGarnier[] =
    "window AFFRGPD\n  key TF0\nwindow MENUIM\n  key A01\nwindow CHERCHCL\n  set NOM = GAR\n"
    "  key TF0\nwindow LSTCLI2\n  set CODCLI = 010000051\n  key RET\nwindow CLIENTIM\n  key RET\n"
    "window MENUIM\n  key E01\nform Impression\n  check CBX_fisc2\n  check CBX_fisc3\n"
    "  click ENBUT_1\n  click sb_mail\nform Assistant Connexion Internet\n"
    "  click Button_Annuler\nform Impression\n  set EDTNomPDF = ../etude.pdf\n"
    "  click EncartaButton11\nyes\n  click SBN_quitter\nwindow MENUIM\n  key ESC\nyes\n";

// GARNIER's analysis, under the couple's code, in the installation's database.
void AbimeAnalyseIfi(const std::string& installation, size_t offset, float x) {
  ReinitialiseHF();
  HSubstRep("D:\\KORVAN", installation + "/BASE/");
  ASSERT_TRUE(LitEnregistrementExact("PRODUITS", "CLEFPROD", "ANAISFAN        010000053001"));
  std::memcpy(TamponHF("PRODUITS") + offset, &x, 4);
  HModifie("PRODUITS");
  ASSERT_EQ(HErreur(), 0);
  HFerme("");
  ReinitialiseHF();
}

std::string TexteIfiSerre(const std::string& pdf) {
  const std::string texte = testing::RunCommand("pdftotext -layout '" + pdf + "' - 2>/dev/null");
  std::string r;
  for (char c : texte)
    if (c != ' ' || r.empty() || r.back() != ' ') r += c;
  return r;
}

// The shop's premises (IMMOBUSA 010000051 01003, worth 240 000) serve the
// trade Michel runs as his main profession: professional property, outside
// the IFI (CGI art. 975; since 2018 only real estate is taxed, so the
// goodwill is no exempt asset, simply no part of the base). The value of
// the exempt business assets is therefore 240 000. With it the base would
// be 0 + 240 000 = 240 000, under the 1 300 000 threshold of art. 964 (the
// 2025 IFI): the IFI stays 0 and so does the supplement.
TEST(IfiAnalysisRun, GarniersExemptPremisesArePrintedAtTheirValue) {
  ScratchFolder install;
  testing::InstalleEchantillon(install.path());
  install.Write("etude.pdf", "an earlier study");
  install.Write("scenarios/ifi.txt", kScenarioIfiGarnier);
  ASSERT_EQ(testing::LanceScenario(install.path(), "ifi.txt"), 0)
      << ScratchFolder::Read(install / "transcript.txt");
  const std::string texte = TexteIfiSerre(install / "etude.pdf");
  for (const char* attendu :
       {"Simulation d'int\xC3\xA9gration des biens professionnels exon\xC3\xA9r\xC3\xA9s",
        "Biens professionnels exon\xC3\xA9r\xC3\xA9s 240 000",
        "Assiette taxable totale 240 000",
        "Valeur des biens professionnels actuellement exon\xC3\xA9r\xC3\xA9s : 240 000 \xE2\x82\xAC",
        "La valeur des biens professionnels exon\xC3\xA9r\xC3\xA9s est de : 240 000 euros."})
    EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
}

TEST(IfiAnalysisRun, AnAnalysisWithAnImpossibleAmountKeepsTheEarlierFile) {
  struct Cas {
    size_t offset;
    float x;
    const char* message;  // UTF-8, as the transcript has it
  };
  const Cas cas[] = {
      {analyse_ifi::ValeurBiensProExoneres, std::nanf(""),
       "valeur des biens professionnels exon\xC3\xA9r\xC3\xA9s \xC2\xBB n'est pas un nombre."},
      {analyse_ifi::MontantsAbsents + 4 * 4, INFINITY,
       "montant du bien absent de l'assiette (bien 5) \xC2\xBB est infinie."},
      {analyse_ifi::IFIAvecBiensPro, -1e20f,
       "I.F.I. avec les biens professionnels \xC2\xBB (-1 \xC3\x97 10^20) est hors des limites admises "
       "(de -1 000 000 000 000 \xC3\xA0 1 000 000 000 000)."},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.message);
    ScratchFolder install;
    testing::InstalleEchantillon(install.path());
    AbimeAnalyseIfi(install.path(), c.offset, c.x);
    install.Write("etude.pdf", "the earlier study");
    install.Write("scenarios/ifi.txt", kScenarioIfiGarnier);
    EXPECT_EQ(testing::LanceScenario(install.path(), "ifi.txt"), 1);
    const std::string t = ScratchFolder::Read(install / "transcript.txt");
    EXPECT_NE(t.find(std::string("> ERREUR,L'\xC3\xA9tude d'analyse de l'I.F.I. ANAISFAN "
                                 "010000053001 n'est pas imprim\xC3\xA9" "e : la valeur "
                                 "enregistr\xC3\xA9" "e pour \xC2\xAB ") +
                     c.message + "\n"),
              std::string::npos)
        << t;
    EXPECT_NE(t.find("etude.pdf n'est pas enregistr\xC3\xA9"), std::string::npos) << t;
    EXPECT_EQ(ScratchFolder::Read(install / "etude.pdf"), "the earlier study");
  }
}

}  // namespace
}  // namespace velmora
