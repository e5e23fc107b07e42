#include "shell/dossiers/dossier_deletion.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/scripted_host_support.h"
#include "foundation/database/database_fixture.h"
#include "foundation/database/records.h"
#include "foundation/host/host_bridge.h"
#include "foundation/settings/session.h"
#include "platform/host/host_library.h"
#include "platform/host/transcript.h"
#include "platform/host/window_host.h"
#include "shell/dossiers/dossier_fixture.h"

namespace velmora {
namespace {

using testing::AjouteFiche;
using testing::CompteFiches;

// Every file a dossier's records live in, with the key the deletion walks.
const std::vector<std::pair<std::string, std::string>> kFichesDossier = {
    {"CLIENT", "CODCLI"},     {"ENFANT", "CODENF"},     {"IMMOBUSA", "CODCLEF"},
    {"IMMORAPP", "CODCLEF"},  {"FONCIER", "CODCLEF"},   {"LIQUIDIT", "CODCLEF"},
    {"AUTREVAL", "CODCLEF"},  {"VALMOBIL", "CODCLEF"},  {"PRIMEUNI", "CODCLEF"},
    {"REVENUS", "CODCLEF"},   {"IMPOTS", "CODCLEF"},    {"EMPRUNTS", "CODCLEF"},
    {"DETTES", "CODCLEF"},    {"DEPENSES", "CODCLEF"},  {"CAUTIONS", "CODCLEF"},
    {"PARTICIP", "CODCLEF"},  {"ADRESSES", "CODADR"},   {"COMMENTE", "CODCLI"},
    {"PREVBASE", "CODCLEF"},  {"PREVCOMP", "CODCLEF"},  {"PREVPERS", "CODCLEF"},
    {"PREVSOUH", "CODCLEF"},  {"RETRAITE", "CODCLEF"},  {"RETRPERS", "CODCLEF"},
    {"RETRSOUH", "CODCLEF"},  {"SUCCRESE", "CODSUCC"},  {"DONATION", "CODDON"},
    {"BIENSDON", "CODBIEN"},  {"DONATEUR", "CODDONAT"}, {"BIENRECU", "CODRECU"},
    {"BENEFIPU", "CODBENEF"}, {"PERIOCLI", "CODCLISOCPER"}, {"PROFCLI", "CODCLISOCPROF"},
    {"SALCLI", "CODCLISOCSAL"}, {"AUXILMED", "CODCLISOCAUX"}, {"RETCOSAL", "CODCLISOCRET"},
    {"RACHPART", "CODPROD"},  {"MADELIN", "CODCLI"},    {"IMPOTREV", "CODCLI"},
    {"RFONCIER", "CODCLEF"},  {"CLIPART", "CODCLI"},    {"ACTIFPRE", "CODCLEF"},
    {"PRODUITS", "CLIPROD"},  {"CPTRENDU", "CODCPT"},   {"SACTIF", "CLEACTIF"},
    {"SPASSIF", "CLEACTIF"},  {"SRECETTE", "CLEACTIF"}, {"SDEPENSE", "CLEACTIF"},
    {"DETAIL", "CLEACTIF"},
};

// Two records in every file: the person's (digit 1) and another that only
// shares the 8-character code.
void AjouteDossier(const std::string& code) {
  for (const auto& [fichier, cle] : kFichesDossier) {
    AjouteFiche(fichier, cle, code + "1        00001");
    AjouteFiche(fichier, cle, code + "2        00002");
  }
}

int FichesRestantes(const std::string& code) {
  int n = 0;
  for (const auto& [fichier, cle] : kFichesDossier) n += CompteFiches(fichier, cle, code);
  return n;
}

void AjouteSimulation(const std::string& reel, const std::string& simulation) {
  AjouteFiche("SIMULPAT", "CODSIM", reel + "1" + simulation + "1");
}

void AjouteTravail(const std::string& cleTravail, const std::string& code,
                   const std::string& texte) {
  std::memset(&RInterfa, 0, sizeof RInterfa);
  RInterfa.CleImpression.Set(cleTravail);
  RInterfa.CODMOT.Set(code);
  RInterfa.TexteComplet.Set(texte);
  HAjoute("INTERFA");
}

// The commands the program sent, without the host procedures the bridge
// adds around windows.
std::vector<std::string> CommandesDuProgramme(testing::ScriptedHostForTest& hote) {
  std::vector<std::string> commandes;
  for (const auto& c : hote.Commands())
    if (c.rfind("EX\xE9" "CUTE(", 0) != 0) commandes.push_back(c);
  return commandes;
}

constexpr const char* kReelSupprime = "01000100";
constexpr const char* kPremiereSimulation = "01100101";
constexpr const char* kSecondeSimulation = "01100102";
constexpr const char* kAutre = "01000200";

class SuppressionDossierTest : public BaseHFTest {
 protected:
  void SetUp() override {
    BaseHFTest::SetUp();
    RepertoireDonnees = dossier.chemin() + "/";
    TransactionHF ensemble;
    for (const char* code : {kReelSupprime, kPremiereSimulation, kSecondeSimulation, kAutre}) AjouteDossier(code);
    AjouteSimulation(kReelSupprime, kPremiereSimulation);
    AjouteSimulation(kReelSupprime, kSecondeSimulation);
    AjouteSimulation(kAutre, "01100201");
    ASSERT_TRUE(ensemble.Valide());
  }
  void TearDown() override {
    RepertoireDonnees.clear();
    BaseHFTest::TearDown();
  }
  std::string Declaration(const std::string& nom) const {
    return dossier.chemin() + "/DECLARATIONS/" + nom;
  }
};

TEST_F(SuppressionDossierTest, RealDossierGoesWithItsSimulationsAndNothingElse) {
  ASSERT_EQ(FichesRestantes(kReelSupprime), 2 * static_cast<int>(kFichesDossier.size()));
  EXPECT_EQ(SupprimeSimulationPatrimoine(std::string(kReelSupprime) + "1", false), 0);
  EXPECT_EQ(FichesRestantes(kReelSupprime), 0);
  EXPECT_EQ(FichesRestantes(kPremiereSimulation), 0);
  EXPECT_EQ(FichesRestantes(kSecondeSimulation), 0);
  EXPECT_EQ(FichesRestantes(kAutre), 2 * static_cast<int>(kFichesDossier.size()));
  EXPECT_EQ(CompteFiches("SIMULPAT", "CODSIM", kReelSupprime), 0);
  EXPECT_EQ(CompteFiches("SIMULPAT", "CODSIM", kAutre), 1);
}

TEST_F(SuppressionDossierTest, ExchangeFilesOfTheThreeCodesGoOthersStay) {
  std::filesystem::create_directories(dossier.chemin() + "/DECLARATIONS");
  for (const char* code : {kReelSupprime, kPremiereSimulation, kSecondeSimulation, kAutre})
    std::ofstream(Declaration("IMP_" + std::string(code) + "_2042.csv")) << "x";
  EXPECT_EQ(SupprimeSimulationPatrimoine(std::string(kReelSupprime) + "1", false), 0);
  for (const char* code : {kReelSupprime, kPremiereSimulation, kSecondeSimulation})
    EXPECT_FALSE(std::filesystem::exists(Declaration("IMP_" + std::string(code) + "_2042.csv")))
        << code;
  EXPECT_TRUE(std::filesystem::exists(Declaration("IMP_" + std::string(kAutre) + "_2042.csv")));
}

TEST_F(SuppressionDossierTest, DeletionInsideACallersTransactionJoinsIt) {
  {
    TransactionHF appelant;
    EXPECT_EQ(SupprimeSimulationPatrimoine(std::string(kAutre) + "1", false), 0);
    // The caller's group is abandoned: the dossier comes back whole.
  }
  EXPECT_EQ(FichesRestantes(kAutre), 2 * static_cast<int>(kFichesDossier.size()));
  {
    TransactionHF appelant;
    EXPECT_EQ(SupprimeSimulationPatrimoine(std::string(kAutre) + "1", false), 0);
    EXPECT_TRUE(appelant.Valide());
  }
  EXPECT_EQ(FichesRestantes(kAutre), 0);
}

TEST_F(SuppressionDossierTest, SimulationGoesAloneLeavingItsRealDossierAndSiblings) {
  EXPECT_EQ(SupprimeSimulationPatrimoine(std::string(kPremiereSimulation) + "1", false), 0);
  EXPECT_EQ(FichesRestantes(kPremiereSimulation), 0);
  EXPECT_EQ(FichesRestantes(kReelSupprime), 2 * static_cast<int>(kFichesDossier.size()));
  EXPECT_EQ(FichesRestantes(kSecondeSimulation), 2 * static_cast<int>(kFichesDossier.size()));
  // Its link is gone, its sibling's stays.
  EXPECT_EQ(CompteFiches("SIMULPAT", "SIMULE", kPremiereSimulation), 0);
  EXPECT_EQ(CompteFiches("SIMULPAT", "SIMULE", kSecondeSimulation), 1);
}

TEST_F(SuppressionDossierTest, CompanyRecordsUnderThePersonsKeyAreKept) {
  struct Cas {
    const char* fichier;
    const char* cle;
  };
  const Cas cas[] = {{"PERIOCLI", "CODCLISOCPER"}, {"PROFCLI", "CODCLISOCPROF"},
                     {"SALCLI", "CODCLISOCSAL"},   {"AUXILMED", "CODCLISOCAUX"},
                     {"RETCOSAL", "CODCLISOCRET"}};
  for (const auto& c : cas) AjouteFiche(c.fichier, c.cle, std::string(kReelSupprime) + "1SOC00001");
  EXPECT_EQ(SupprimeSimulationPatrimoine(std::string(kReelSupprime) + "1", false), 0);
  for (const auto& c : cas) {
    EXPECT_EQ(CompteFiches(c.fichier, c.cle, kReelSupprime), 1) << c.fichier;
    EXPECT_EQ(CompteFiches(c.fichier, c.cle, std::string(kReelSupprime) + "1SOC00001"), 1) << c.fichier;
  }
}

TEST_F(SuppressionDossierTest, PrintJobsOfTheDossierGoThoseOfOthersStay) {
  const std::string travail = "20260101120000";
  const std::string autreTravail = "20260101120500";
  AjouteTravail(travail, "IWNUMCLI", std::string(kReelSupprime) + "1,20251231");
  AjouteTravail(travail, "IWTYPIMP", "IMPPAT");
  AjouteTravail(travail, "IWSIMLMP", "ligne");
  AjouteTravail(autreTravail, "IWNUMCLI", std::string(kAutre) + "1,20251231");
  AjouteTravail(autreTravail, "IWTYPIMP", "IMPPAT");
  EXPECT_EQ(SupprimeSimulationPatrimoine(std::string(kReelSupprime) + "1", false), 0);
  EXPECT_EQ(CompteFiches("INTERFA", "CODINT", travail), 0);
  EXPECT_EQ(CompteFiches("INTERFA", "CODINT", autreTravail), 2);
}

TEST_F(SuppressionDossierTest, WaitWindowFramesTheWalkOfEachCode) {
  testing::ScriptedHostForTest hote("");
  EXPECT_EQ(SupprimeSimulationPatrimoine(std::string(kSecondeSimulation) + "1", true), 0);
  const std::vector<std::string> attendu = {
      "OUVRE,ATTENTE3.WDW",
      "AFFICHE,MESSAGE1_1=Veuillez patienter S.V.P.",
      "AFFICHE,MESSAGE1_2=Suppression des fiches du patrimoine",
      "AFFICHE,MESSAGE1_3=en cours.",
      "MULTITACHE,-1",
      "FERME",
  };
  EXPECT_EQ(CommandesDuProgramme(hote), attendu);
}

TEST_F(SuppressionDossierTest, ConsultationModeRefusesTheDeletionAndReturns) {
  testing::ScriptedHostForTest hote("");
  ModeConsultation = true;
  EXPECT_EQ(SupprimeSimulationPatrimoine(std::string(kReelSupprime) + "1", true),
            kSuppressionConsultation);
  EXPECT_FALSE(SupprimeFichesDossier(std::string(kAutre) + "1", true));
  ModeConsultation = false;
  EXPECT_EQ(FichesRestantes(kReelSupprime), 2 * static_cast<int>(kFichesDossier.size()));
  EXPECT_EQ(FichesRestantes(kPremiereSimulation), 2 * static_cast<int>(kFichesDossier.size()));
  EXPECT_EQ(FichesRestantes(kAutre), 2 * static_cast<int>(kFichesDossier.size()));
  const auto commandes = CommandesDuProgramme(hote);
  ASSERT_EQ(commandes.size(), 2u);
  EXPECT_EQ(commandes[0].rfind("ERREUR,Le dossier est ouvert en consultation", 0), 0u);
}

// A transcript stream that kills the process the second time the wait
// window opens: the first simulation's records are deleted by then, inside
// the transaction.
class TueALaSecondeAttente : public std::streambuf {
 protected:
  int overflow(int c) override {
    vu_ += static_cast<char>(c);
    if (vu_.size() >= 8 && vu_.compare(vu_.size() - 8, 8, "ATTENTE3") == 0 && ++fois_ == 2)
      raise(SIGKILL);
    return c;
  }

 private:
  std::string vu_;
  int fois_ = 0;
};

class FrontEndMuet : public HostFrontEnd {
 public:
  std::string RunEntry(HostWindow&) override { return "ESC"; }
  bool AskYesNo(const std::string&, const HostWindow*) override { return false; }
  void ShowMessage(bool, const std::string&) override {}
};

TEST_F(SuppressionDossierTest, KilledInTheMiddleLeavesTheDossierWhole) {
  const int complet = 2 * static_cast<int>(kFichesDossier.size());
  HFerme("");  // the child opens the store on its own
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    TueALaSecondeAttente tueur;
    std::ostream flux(&tueur);
    Transcript transcript(&flux);
    FrontEndMuet muet;
    WindowHost hote(nullptr, &muet, &transcript);
    ReinitialiseHoteWD();
    InstallWindowHost(&hote);
    SupprimeSimulationPatrimoine(std::string(kReelSupprime) + "1", true);
    _exit(0);  // not reached when the kill happens
  }
  int statut = 0;
  ASSERT_EQ(waitpid(pid, &statut, 0), pid);
  ASSERT_TRUE(WIFSIGNALED(statut));
  EXPECT_EQ(WTERMSIG(statut), SIGKILL);
  HSubstRep("D:\\KORVAN", dossier.chemin());
  EXPECT_EQ(FichesRestantes(kPremiereSimulation), complet);
  EXPECT_EQ(FichesRestantes(kSecondeSimulation), complet);
  EXPECT_EQ(FichesRestantes(kReelSupprime), complet);
  EXPECT_EQ(CompteFiches("SIMULPAT", "CODSIM", kReelSupprime), 2);
}

}  // namespace
}  // namespace velmora
