// The study of the sample's demo printed again over an earlier one, as a
// hostile world would have it: a full disk, a read-only folder, links planted
// at the output names, two runs printing the one dossier at once.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "common/scratch_folder.h"
#include "common/test_files.h"
#include "e2e/program_run.h"
#include "platform/hf/store.h"
#include "platform/process.h"

namespace velmora {
namespace {

using testing::Lance;
using testing::ScratchFolder;
namespace fs = std::filesystem;

// The demo scenario with its outputs renamed and, for a run after the first,
// without the data-protection notice the first run accepted.
std::string Scenario(const ScratchFolder& work, const std::string& nom, bool premier) {
  std::string texte = ScratchFolder::Read(work / "scenarios/demo.txt");
  texte = std::regex_replace(texte, std::regex("etude_patrimoniale"), nom);
  if (!premier)
    texte = std::regex_replace(texte, std::regex("window AFFRGPD[^\n]*\n[^\n]*\n"), "");
  const std::string chemin = work / ("scenarios/" + nom + ".txt");
  work.Write("scenarios/" + nom + ".txt", texte);
  return chemin;
}

// The demo scenario printing over an earlier study: the adviser agrees to
// replace it when asked.
std::string ScenarioQuiRemplace(const ScratchFolder& work) {
  work.Write("scenarios/demo-remplace.txt",
             testing::AccepteRemplacementPdf(ScratchFolder::Read(work / "scenarios/demo.txt"),
                                             "../etude_patrimoniale.pdf"));
  return work / "scenarios/demo-remplace.txt";
}

// The shell line of one run, from the program folder as run-sample starts it.
std::string Commande(const ScratchFolder& work, const std::string& scenario,
                     const std::string& transcript, const std::string& environnement = "") {
  return "cd '" + (work / "VELMORA") + "' && " + environnement +
         " exec ./velmora --install . --script '" + scenario + "' --transcript '" + transcript +
         "' 2>/dev/null";
}

bool EstFichierOrdinaire(const std::string& chemin) {
  struct stat st;
  return lstat(chemin.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// After each fault the earlier study and Word file are there byte for byte,
// the adviser is told which file could not be written, and the run ends with
// status 1. A link planted at the names is replaced, its target untouched.
TEST(OutputSafetyRun, AReprintNeverDestroysTheEarlierStudy) {
  struct Cas {
    const char* nom;
    const char* environnement;
    bool lien;
    int statut;
    const char* cause;  // null: written
  };
  const Cas cas[] = {
      {"disk full", "VELMORA_OUTPUT_FAULT=nospace:4096", false, 1, "le disque est plein"},
      {"read-only folder", "VELMORA_OUTPUT_FAULT=readonly", false, 1, "en \xC3\xA9" "criture"},
      {"links planted", "", true, 0, nullptr},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ScratchFolder work;
    testing::InstalleEchantillon(work.path());
    const std::string pdf = work / "etude_patrimoniale.pdf";
    const std::string doc = work / "etude_patrimoniale.doc";
    if (c.lien) {
      work.Write("victime.pdf", "not the program's");
      work.Write("victime.doc", "not the program's either");
      ASSERT_EQ(symlink((work / "victime.pdf").c_str(), pdf.c_str()), 0);
      ASSERT_EQ(symlink((work / "victime.doc").c_str(), doc.c_str()), 0);
    } else {
      work.Write("etude_patrimoniale.pdf", "the earlier study");
      work.Write("etude_patrimoniale.doc", "the earlier Word file");
    }
    const std::string transcript = work / "transcript.txt";
    EXPECT_EQ(Lance("/bin/sh", {"-c", Commande(work, ScenarioQuiRemplace(work), transcript,
                                               c.environnement)}),
              c.statut);
    const std::string texte = ScratchFolder::Read(transcript);
    if (c.cause != nullptr) {
      EXPECT_EQ(ScratchFolder::Read(pdf), "the earlier study");
      EXPECT_EQ(ScratchFolder::Read(doc), "the earlier Word file");
      for (const char* nom : {"etude_patrimoniale.pdf\"", "etude_patrimoniale.doc\""}) {
        const size_t m = texte.find(nom);
        ASSERT_NE(m, std::string::npos) << nom << "\n" << texte;
        EXPECT_NE(texte.find(c.cause, m), std::string::npos) << texte.substr(m, 200);
      }
    } else {
      EXPECT_EQ(ScratchFolder::Read(work / "victime.pdf"), "not the program's");
      EXPECT_EQ(ScratchFolder::Read(work / "victime.doc"), "not the program's either");
      EXPECT_TRUE(EstFichierOrdinaire(pdf));
      EXPECT_TRUE(EstFichierOrdinaire(doc));
      EXPECT_GT(testing::PdfPageCount(pdf), 60);
    }
    // Nothing half-written is left beside them.
    for (const auto& e : fs::directory_iterator(work.path()))
      EXPECT_NE(e.path().filename().string().rfind(".etude", 0), 0u) << e.path();
  }
}

// Another program takes the database's write lock in the middle of the
// print: the chapters whose rows are lost are named, no study missing them
// replaces the earlier one, and the run ends with status 1.
TEST(OutputSafetyRun, ALockTakenMidPrintLeavesTheEarlierStudyAndFails) {
  // The lock waits for the program's own transaction; when the program's
  // last writes follow one another with no gap, it gets the lock only after
  // them and the print ends whole. Such a run proves nothing and is run again.
  for (int essai = 1; essai <= 4; ++essai) {
    SCOPED_TRACE(essai);
    ScratchFolder work;
    testing::InstalleEchantillon(work.path());
    work.Write("etude_patrimoniale.pdf", "the earlier study");
    work.Write("etude_patrimoniale.doc", "the earlier Word file");
    const std::string transcript = work / "transcript.txt";
    std::string erreur;
    const int pid = StartProcess(
        "/bin/sh", {"-c", Commande(work, ScenarioQuiRemplace(work), transcript)}, &erreur);
    ASSERT_GT(pid, 0) << erreur;
    auto montre = [&](const char* texte) {
      return ScratchFolder::Read(transcript).find(texte) != std::string::npos;
    };
    int statut = -1;
    ProcessWait attente = ProcessWait::Running;
    // Taken as soon as the chapters start, so that on a fast machine the print
    // cannot end before the lock: whichever chapter meets it is named.
    while (!montre("MESSAGE1_2=") &&
           (attente = WaitForProcess(pid, 50, &statut)) == ProcessWait::Running) {
    }
    ASSERT_EQ(attente, ProcessWait::Running) << "the print ended before the lock was taken";
    {
      std::string pourquoi;
      auto autre = hf::OpenDatabase(work / "BASE", &pourquoi);
      ASSERT_TRUE(autre) << pourquoi;
      ASSERT_EQ(autre->Begin(), hf::Status::Ok);  // waits for the program's own transaction
      // Held until the program has met it, then given back.
      while (!montre("n'ont pas pu") &&
             (attente = WaitForProcess(pid, 100, &statut)) == ProcessWait::Running) {
      }
    }
    if (attente == ProcessWait::Running) attente = WaitForProcess(pid, 300000, &statut);
    ASSERT_EQ(attente, ProcessWait::Ended);
    const std::string texte = ScratchFolder::Read(transcript);
    if (statut == 0 && essai < 4 && texte.find("n'ont pas pu") == std::string::npos) continue;
    EXPECT_EQ(statut, 1);
    EXPECT_NE(texte.find("Les lignes d'impression de "), std::string::npos) << texte;
    EXPECT_NE(texte.find("etude_patrimoniale.pdf n'est pas enregistr\xC3\xA9"), std::string::npos)
        << texte;
    EXPECT_EQ(texte.find("Votre dossier a \xC3\xA9t\xC3\xA9 enregistr\xC3\xA9"), std::string::npos);
    EXPECT_EQ(ScratchFolder::Read(work / "etude_patrimoniale.pdf"), "the earlier study");
    EXPECT_EQ(ScratchFolder::Read(work / "etude_patrimoniale.doc"), "the earlier Word file");
    for (const auto& e : fs::directory_iterator(work.path()))
      EXPECT_NE(e.path().filename().string().rfind(".etude", 0), 0u) << e.path();
    return;
  }
}

// The archive export asked for a name that is a named pipe, or a name
// holding a carriage return whose shorter name is a file of the user's:
// refused with its reason, the run failing, the pipe and the file untouched.
TEST(OutputSafetyRun, AnExportNeverReplacesAPipeNorAShorterName) {
  struct Cas {
    const char* nom;      // as the file chooser answers it
    const char* raison;   // UTF-8, as the transcript has it
  };
  const Cas cas[] = {
      {"../tube.zxt", "p\xC3\xA9riph\xC3\xA9rique"},
      {"../notes\r.zxt", "caract\xC3\xA8re de contr\xC3\xB4le"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ScratchFolder work;
    testing::InstalleEchantillon(work.path());
    ASSERT_EQ(mkfifo((work / "tube.zxt").c_str(), 0600), 0);
    work.Write("notes", "the user's notes");
    std::string scenario = ScratchFolder::Read(work / "scenarios/export-martin.txt");
    // The refusal, then the list of the export's messages, closed.
    scenario = std::regex_replace(scenario, std::regex("file \\.\\./martin\\.zxt"),
                                  std::string("file \"") + c.nom + "\"\nwindow MESSERR\n  key RET");
    work.Write("scenarios/export.txt", scenario);
    EXPECT_EQ(Lance("/bin/sh", {"-c", Commande(work, work / "scenarios/export.txt",
                                               work / "export.txt")}),
              1);
    const std::string transcript = ScratchFolder::Read(work / "export.txt");
    EXPECT_NE(transcript.find(c.raison), std::string::npos) << transcript;
    struct stat st;
    ASSERT_EQ(lstat((work / "tube.zxt").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(ScratchFolder::Read(work / "notes"), "the user's notes");
    EXPECT_FALSE(fs::exists(work / "martin.zxt"));
  }
}

// A fresh installation where a lone run printed the demo study (seul.pdf,
// its pages in `pages`), the data-protection notice accepted.
void InstalleAvecEtudeSeule(const ScratchFolder& work, int& pages) {
  testing::InstalleEchantillon(work.path());
  ASSERT_EQ(Lance("/bin/sh", {"-c", Commande(work, Scenario(work, "seul", true),
                                             work / "seul.txt")}),
            0);
  pages = testing::PdfPageCount(work / "seul.pdf");
  ASSERT_GT(pages, 60);
}

// Two runs print the same dossier at the same moment: each study is the
// whole study a lone run prints, no chapter lost or repeated.
TEST(OutputSafetyRun, TwoRunsPrintingOneDossierAtOnceEachGetTheWholeStudy) {
  ScratchFolder work;
  int pages = 0;
  ASSERT_NO_FATAL_FAILURE(InstalleAvecEtudeSeule(work, pages));
  const std::string texteSeul = testing::RunCommand("pdftotext '" + (work / "seul.pdf") + "' -");

  std::vector<int> pids;
  for (const char* nom : {"premier", "second"}) {
    std::string erreur;
    pids.push_back(StartProcess("/bin/sh",
                                {"-c", Commande(work, Scenario(work, nom, false),
                                                work / (std::string(nom) + ".txt"))},
                                &erreur));
    ASSERT_GT(pids.back(), 0) << erreur;
  }
  for (int pid : pids) {
    int statut = -1;
    EXPECT_EQ(WaitForProcess(pid, 300000, &statut), ProcessWait::Ended);
    EXPECT_EQ(statut, 0);
  }
  // Same pages and the same count of each chapter title as the lone study.
  for (const char* nom : {"premier", "second"}) {
    const std::string pdf = work / (std::string(nom) + ".pdf");
    EXPECT_EQ(testing::PdfPageCount(pdf), pages) << nom;
    const std::string texte = testing::RunCommand("pdftotext '" + pdf + "' -");
    for (const char* titre : {"DOSSIER SUCCESSORAL", "LE PATRIMOINE", "LES FLUX", "LA RETRAITE"}) {
      auto compte = [&](const std::string& t) {
        int n = 0;
        for (size_t p = t.find(titre); p != std::string::npos; p = t.find(titre, p + 1)) ++n;
        return n;
      };
      EXPECT_EQ(compte(texte), compte(texteSeul)) << nom << ": " << titre;
    }
  }
}

// A print of the demo household and an import of an archive replacing that
// household, started together at several offsets: each round's study is the
// whole study a lone run prints, or none is saved (the earlier one kept and
// the run failing); never a study of half a household saved over it.
TEST(OutputSafetyRun, APrintRacingAnImportOfItsHouseholdIsWholeOrNotSaved) {
  ScratchFolder work;
  int pages = 0;
  ASSERT_NO_FATAL_FAILURE(InstalleAvecEtudeSeule(work, pages));
  auto sansAvis = [&](const std::string& nom, std::string texte) {
    texte = std::regex_replace(texte, std::regex("window AFFRGPD[^\n]*\n[^\n]*\n"), "");
    work.Write("scenarios/" + nom + ".txt", texte);
    return work / ("scenarios/" + nom + ".txt");
  };
  ASSERT_EQ(Lance("/bin/sh", {"-c", Commande(work, sansAvis("export", ScratchFolder::Read(
                                                                          work / "scenarios/export-martin.txt")),
                                             work / "export.txt")}),
            0);
  ASSERT_TRUE(EstFichierOrdinaire(work / "martin.zxt"));
  // The import alone: the archive chosen, the household replaced, then out.
  const std::string import = sansAvis(
      "import", "window MENUIM\n  key A09\nfile ../martin.zxt\nyes\nwindow MENUIM\n  key ESC\nyes\n");
  const std::string impression = sansAvis(
      "etude", testing::AccepteRemplacementPdf(
                   std::regex_replace(ScratchFolder::Read(work / "scenarios/demo.txt"),
                                      std::regex("etude_patrimoniale"), "etude"),
                   "../etude.pdf"));
  fs::copy(work / "BASE", work / "BASE.avant", fs::copy_options::recursive);
  for (const int retard : {0, 150, 300, 500, 800}) {
    SCOPED_TRACE(retard);
    fs::remove_all(work / "BASE");
    fs::copy(work / "BASE.avant", work / "BASE", fs::copy_options::recursive);
    work.Write("etude.pdf", "the earlier study");
    work.Write("etude.doc", "the earlier Word file");
    std::string erreur;
    const int print = StartProcess("/bin/sh", {"-c", Commande(work, impression, work / "etude.txt")},
                                   &erreur);
    ASSERT_GT(print, 0) << erreur;
    std::this_thread::sleep_for(std::chrono::milliseconds(retard));
    // Starting the import reaps a print already over: its status is taken first.
    int statutPrint = -1, statutImport = -1;
    const ProcessWait imprime = WaitForProcess(print, 0, &statutPrint);
    const int importation =
        StartProcess("/bin/sh", {"-c", Commande(work, import, work / "import.txt")}, &erreur);
    ASSERT_GT(importation, 0) << erreur;
    if (imprime == ProcessWait::Running) {
      ASSERT_EQ(WaitForProcess(print, 300000, &statutPrint), ProcessWait::Ended);
    }
    ASSERT_EQ(WaitForProcess(importation, 300000, &statutImport), ProcessWait::Ended);
    EXPECT_EQ(statutImport, 0) << ScratchFolder::Read(work / "import.txt");
    // Each file is the earlier one, kept, or the whole new one; a file kept
    // fails the run.
    const bool pdfGarde = ScratchFolder::Read(work / "etude.pdf") == "the earlier study";
    const std::string doc = ScratchFolder::Read(work / "etude.doc");
    const bool docGarde = doc == "the earlier Word file";
    const std::string transcripts =
        ScratchFolder::Read(work / "etude.txt") + ScratchFolder::Read(work / "import.txt");
    if (!pdfGarde) {
      EXPECT_EQ(testing::PdfPageCount(work / "etude.pdf"), pages) << transcripts;
    }
    if (!docGarde) {
      EXPECT_TRUE(doc.rfind("{\\rtf", 0) == 0 && doc.find_last_not_of("\r\n") != std::string::npos &&
                  doc[doc.find_last_not_of("\r\n")] == '}')
          << doc.size() << " bytes";
    }
    EXPECT_EQ(statutPrint == 0, !pdfGarde && !docGarde) << transcripts;
  }
}

// Starts a run of the scenario and kills it as soon as the temporary file of
// the PDF named `nom` appears in the work folder.
void TueEnEcrivant(const ScratchFolder& work, const std::string& scenario,
                   const std::string& nom) {
  std::string erreur;
  const int pid =
      StartProcess("/bin/sh", {"-c", Commande(work, scenario, work / "transcript.txt")}, &erreur);
  ASSERT_GT(pid, 0) << erreur;
  auto pdfEnCours = [&] {
    for (const auto& e : fs::directory_iterator(work.path()))
      if (e.path().filename().string().rfind("." + nom, 0) == 0) return true;
    return false;
  };
  int statut = -1;
  ProcessWait attente = ProcessWait::Running;
  while (!pdfEnCours() && (attente = WaitForProcess(pid, 1, &statut)) == ProcessWait::Running) {
  }
  ASSERT_EQ(attente, ProcessWait::Running) << "the run ended before " << nom << " was written";
  ASSERT_EQ(kill(pid, SIGKILL), 0);  // the shell gave its place to the program
  ASSERT_EQ(WaitForProcess(pid, 300000, &statut), ProcessWait::Ended);
}

// The program killed while it writes the study: the earlier study is there
// whole, and the Word file is the earlier one or the new one, whole.
TEST(OutputSafetyRun, AKillWhileTheStudyIsWrittenLeavesTheEarlierOneWhole) {
  ScratchFolder work;
  testing::InstalleEchantillon(work.path());
  work.Write("etude_patrimoniale.pdf", "the earlier study");
  work.Write("etude_patrimoniale.doc", "the earlier Word file");
  ASSERT_NO_FATAL_FAILURE(
      TueEnEcrivant(work, ScenarioQuiRemplace(work), "etude_patrimoniale.pdf"));
  EXPECT_EQ(ScratchFolder::Read(work / "etude_patrimoniale.pdf"), "the earlier study");
  const std::string doc = ScratchFolder::Read(work / "etude_patrimoniale.doc");
  const bool rtfEntier = doc.rfind("{\\rtf", 0) == 0 && doc.find_last_not_of("\r\n") != std::string::npos &&
                         doc[doc.find_last_not_of("\r\n")] == '}';
  EXPECT_TRUE(doc == "the earlier Word file" || rtfEntier) << doc.size() << " bytes";
}

// A run killed inside its second print leaves that print's jobs behind, and
// the older layout it had ticked: the next run, back on the current layout,
// prints the first study again as the killed run had printed it, whole.
TEST(OutputSafetyRun, AKillInsideTheSecondPrintLeavesTheNextPrintWhole) {
  ScratchFolder work;
  testing::InstalleEchantillon(work.path());
  ASSERT_NO_FATAL_FAILURE(TueEnEcrivant(work, work / "scenarios/legal_form.txt",
                                        "transformation_ancienne.pdf"));
  const int pages = testing::PdfPageCount(work / "transformation.pdf");
  ASSERT_GT(pages, 60);

  std::string texte = ScratchFolder::Read(work / "scenarios/legal_form.txt");
  texte = std::regex_replace(texte, std::regex("transformation"), "reprise");
  texte = std::regex_replace(texte, std::regex("window AFFRGPD[^\n]*\n[^\n]*\n"), "");
  // The older layout the killed run ticked is a setting of the installation
  // and stays ticked: this run asks for the current one first.
  texte.insert(texte.find("form Impression\n") + 16, "  uncheck chkAnciennesImp\n");
  work.Write("scenarios/reprise.txt", texte);
  EXPECT_EQ(Lance("/bin/sh", {"-c", Commande(work, work / "scenarios/reprise.txt",
                                             work / "reprise.txt")}),
            0);
  EXPECT_EQ(testing::PdfPageCount(work / "reprise.pdf"), pages);
}

}  // namespace
}  // namespace velmora
