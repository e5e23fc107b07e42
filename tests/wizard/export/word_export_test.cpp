/*
 * Checks the Word export and the small memories around it: the file name checked and completed,
 * the document written and handed to the word processor, the recent documents, the save folder and
 * the viewing copies. Most tests share a fixture whose scratch folder, output object and captured
 * messages show what a call did. Recent documents and the save folder are kept as settings,
 * written by one call and read back by the next, so the order of calls inside a test is part of
 * what it checks.
 */
#include "wizard/export/word_export.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "common/started_processes.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "wizard/export/export_fixture.h"

namespace velmora {
namespace {

using testing::ExportTest;
using velmora::testing::ScratchFolder;

// Cuts after the last separator of either kind, because the recent list may hold Windows or native
// spellings. A name without a separator comes back whole.
std::string PartieNomTest(const std::string& s) {
  const size_t p = s.find_last_of("\\/");
  return p == std::string::npos ? s : s.substr(p + 1);
}

TEST(NomExportWord, ExtensionsAndForbiddenCharacters) {
  struct Cas { const char* nom; bool dossimel; const char* attendu; const char* erreur; };
  // The name is completed in place while the return value carries the error, empty when accepted.
  // A refused name can still gain its extension, as "rap*port" does, and a dot in a folder's name
  // does not count as one. With the flag true, ".rtf" is kept.
  const Cas cas[] = {
      {"rapport", false, "rapport.doc", ""},
      {"rapport.rtf", false, "rapport.doc", ""},
      {"rapport.txt", false, "rapport.txt", ""},
      {"RAPPORT.RTF", false, "RAPPORT.RTF", ""},  // case-sensitive tests
      {"rapport.doc", false, "rapport.doc", ""},
      {"./jean.dupont/rapport", false, "./jean.dupont/rapport.doc", ""},
      {"D:\\DEPOT\\Impression.rtf", true, "D:\\DEPOT\\Impression.rtf", ""},
      {"", false, "", "Le nom du fichier d'exportation est vierge."},
      {"rap*port", false, "rap*port.doc",
       "Le nom du fichier d'exportation est incorrect. (caractère interdit : *)"},
  };
  for (const auto& c : cas) {
    std::string nom = c.nom;
    EXPECT_EQ(VerifieNomExportWord(nom, c.dossimel), c.erreur) << c.nom;
    EXPECT_EQ(nom, c.attendu) << c.nom;
  }
}

TEST_F(ExportTest, WordExportWritesTheDocFileAndStartsTheWordProcessor) {
  ProgrammeEnregistreur("WINWORD.EXE");
  std::string nom = "rapport";
  ASSERT_TRUE(ExporteWord(false, false, nom, sortie));
  EXPECT_EQ(nom, "rapport.doc");
  ASSERT_EQ(sortie.rtf.size(), 1u);
  EXPECT_EQ(sortie.rtf[0], dossier / "rapport.doc");
  EXPECT_TRUE(RegularFileExists(dossier / "rapport.doc"));
  EXPECT_EQ(messages, std::vector<std::string>{"L'exportation vers Word est terminée."});
  // The started program runs on its own, so its arguments file can be read only after this wait.
  testing::AwaitStartedProcesses("WINWORD.EXE");
  EXPECT_EQ(ScratchFolder::Read(dossier / "WINWORD.EXE.args"), dossier / "rapport.doc\n");
  // A successful export also enters the document in the recent list.
  EXPECT_EQ(LitSysQor("DOCUMENTSWORDPDF", "FICHIER1"), dossier / "rapport.doc");
}

TEST_F(ExportTest, ForbiddenNameRendersButWritesNothing) {
  std::string nom = "rap*port";
  EXPECT_FALSE(ExporteWord(true, false, nom, sortie));
  // The document is generated before the name is refused, so one generation is counted although no
  // file is written.
  EXPECT_EQ(sortie.generations, 1);
  EXPECT_TRUE(sortie.rtf.empty());
  EXPECT_EQ(messages.size(), 1u);
}

TEST_F(ExportTest, WriteFailureIsReportedAndNoWordStarts) {
  sortie.echoue = true;
  std::string nom = "rapport";
  EXPECT_FALSE(ExporteWord(false, false, nom, sortie));
  EXPECT_EQ(messages, std::vector<std::string>{
                          "Impossible de sauvegarder le fichier Word sur votre disque."});
  // The recent list is filled only once the write has succeeded; a failed export leaves no entry.
  EXPECT_EQ(LitSysQor("DOCUMENTSWORDPDF", "FICHIER1"), "");
}

TEST_F(ExportTest, ProposedNameSkipsExistingFiles) {
  EXPECT_EQ(ProposeNomWord(), "./impression.doc");
  dossier.Write("impression.doc", "x");
  dossier.Write("impression (1).doc", "x");
  // The first free number is taken, counting from 1: the plain name and (1) exist, so (2) is
  // offered.
  EXPECT_EQ(ProposeNomWord(), "./impression (2).doc");
}

TEST_F(ExportTest, RecentListShiftsThroughFiveKeysAndDropsMissingFiles) {
  for (int i = 1; i <= 6; ++i) {
    const std::string f = dossier.Write("d" + std::to_string(i) + ".pdf", "x");
    AjouteDocumentRecent(SystemPath(f));
  }
  // four fill FICHIER1-4 in order; the fifth and sixth go first, pushing the others down
  const auto cle = [](int k) { return LitSysQor("DOCUMENTSWORDPDF", "FICHIER" + std::to_string(k)); };
  // After four files the keys hold d1 d2 d3 d4. The fifth gives d5 d1 d2 d3 d4, the sixth d6 d5 d1
  // d2 d3, and d4 falls off the end.
  EXPECT_EQ(PartieNomTest(cle(1)), "d6.pdf");
  EXPECT_EQ(PartieNomTest(cle(2)), "d5.pdf");
  EXPECT_EQ(PartieNomTest(cle(3)), "d1.pdf");
  EXPECT_EQ(PartieNomTest(cle(5)), "d3.pdf");
  std::remove((dossier / "d5.pdf").c_str());
  std::remove((dossier / "d1.pdf").c_str());
  const auto liste = RemplitDocumentsRecents();
  std::vector<std::string> noeuds;
  for (const auto& f : liste) noeuds.push_back(f.Noeud);
  EXPECT_EQ(noeuds, (std::vector<std::string>{"[PDF] d6.pdf", "[PDF] d2.pdf", "[PDF] d3.pdf"}));
  // Filling the list also rewrites the keys: with d5 and d1 gone, d3 moves up from the fifth key
  // to the third and the keys after it are emptied.
  EXPECT_EQ(PartieNomTest(cle(3)), "d3.pdf");
  EXPECT_EQ(cle(4), "");
  EXPECT_EQ(liste[0].Taille, "1");
  EXPECT_EQ(BulleDocument(liste[0]).substr(0, 6), "Nom : ");
  EXPECT_TRUE(OuvreDocumentRecent(liste[0]));
  EXPECT_EQ(ouverts, std::vector<std::string>{dossier / "d6.pdf"});
}

// HOME pointed at a scratch folder for one test, put back after.
class HomeFolder {
 public:
  explicit HomeFolder(const std::string& home) {
    // Copied into a string at once, since setenv may invalidate the pointer getenv returned.
    if (const char* h = std::getenv("HOME")) before_ = h;
    if (const char* c = std::getenv("XDG_CONFIG_HOME")) config_ = c;
    setenv("HOME", home.c_str(), 1);
    // XDG_CONFIG_HOME takes precedence over $HOME/.config; left set, it would hide the
    // user-dirs.dirs the test writes there.
    unsetenv("XDG_CONFIG_HOME");
  }
  ~HomeFolder() {
    setenv("HOME", before_.c_str(), 1);
    if (!config_.empty()) setenv("XDG_CONFIG_HOME", config_.c_str(), 1);
  }

 private:
  std::string before_, config_;
};

TEST_F(ExportTest, SaveDialogOffersALinuxFolderTheAdviserCanSaveInAgain) {
  ScratchFolder home;
  // Declared after the scratch folder, so it is destroyed first and HOME is restored while that
  // folder object still exists.
  HomeFolder garde(home.path());
  home.Write("Documents/.garde", "");
  home.Write("Mes documents/.garde", "");
  const std::string documents = home / "Documents/";
  struct Cas { const char* situation; std::string sauve, dirs, offert; };
  // A remembered folder wins if it exists; otherwise the desktop's documents folder is offered,
  // then plain Documents. The offer ends in one "/" whatever the stored spelling.
  const Cas cas[] = {
      {"nothing remembered", "", "", documents},
      {"a folder gone", "\\nulle\\part\\", "", documents},
      {"the desktop names its own", "", "XDG_DOCUMENTS_DIR=\"$HOME/Mes documents\"\n",
       home / "Mes documents/"},
      {"a Windows spelling", SystemPath(dossier.path()) + "\\", "", dossier.path() + "/"},
      {"no separator at its end", dossier.path(), "", dossier.path() + "/"},
  };
  for (const auto& c : cas) {
    // Both sources are rewritten for each row, so no row inherits the previous one's state.
    home.Write(".config/user-dirs.dirs", c.dirs);
    EcritSysQor("Impression", "Sauve", c.sauve);
    EXPECT_EQ(DossierInitialSauvegarde(), c.offert) << c.situation;
  }
  // The folder of a file saved is remembered as it is on disk, and the name
  // then offered saves there again.
  home.Write(".config/user-dirs.dirs", "");
  RetientDossierSauvegarde("./sous/rapport.doc");
  EXPECT_EQ(LitSysQor("Impression", "Sauve"), dossier.path() + "/sous/");
  // The folder has to exist before it is offered again, since a missing one falls back to
  // Documents.
  dossier.Write("sous/.garde", "");
  RetientDossierSauvegarde(DossierInitialSauvegarde() + "\xC9tude Pierre MARTIN.pdf");
  EXPECT_EQ(LitSysQor("Impression", "Sauve"), dossier.path() + "/sous/");
  // The program's names are single-byte, with É as C9; on disk the name is UTF-8, C3 89.
  EXPECT_EQ(NativePath(DossierInitialSauvegarde() + "\xC9tude.pdf"), dossier / "sous/\xC3\x89tude.pdf");
}

TEST_F(ExportTest, AFileSavedAgainIsListedOnce) {
  const std::string a = dossier.Write("a.pdf", "x");
  const std::string b = dossier.Write("b.pdf", "x");
  AjouteDocumentRecent(a);
  AjouteDocumentRecent(b);
  // The earlier entry is removed and the file added after the others, so a, b becomes b, a.
  AjouteDocumentRecent(SystemPath(a));  // the same file in the Windows spelling
  std::vector<std::string> noeuds;
  for (const auto& f : RemplitDocumentsRecents()) noeuds.push_back(f.Noeud);
  EXPECT_EQ(noeuds, (std::vector<std::string>{"[PDF] b.pdf", "[PDF] a.pdf"}));
  // Through its folder's own name, or listed twice by an earlier run.
  std::filesystem::create_directories(dossier.path() + "/sous");
  AjouteDocumentRecent(dossier.path() + "/sous/../b.pdf");
  // Written straight to the key, past the check made when adding, so the duplicate has to be
  // dropped when the list is filled; the first entry stays.
  EcritSysQor("DOCUMENTSWORDPDF", "FICHIER3", dossier.path() + "/./a.pdf");
  noeuds.clear();
  for (const auto& f : RemplitDocumentsRecents()) noeuds.push_back(f.Noeud);
  EXPECT_EQ(noeuds, (std::vector<std::string>{"[PDF] a.pdf", "[PDF] b.pdf"}));
}

TEST_F(ExportTest, ViewingCopiesLiveInTheWorkFolderAndOnlyThoseAreDeleted) {
  std::string horodatage;
  CreeRepertoireTemporaire(horodatage, RepertoireTemporaire);
  ASSERT_FALSE(RepertoireTemporaire.empty());
  // Same name but in the scratch folder: it must neither take number 1 nor be deleted.
  dossier.Write("TempVisualisation (1).doc", "someone else's");
  std::string nom = NomVisualisationTemporaire();
  EXPECT_EQ(nom, RepertoireTemporaire + "TempVisualisation (1).doc");
  ASSERT_TRUE(ExporteWord(true, false, nom, sortie));
  // an outside file of the same name in the work folder is left alone
  const std::string travail = NativePath(RepertoireTemporaire);
  WriteFileDurably(travail + "/TempVisualisation (2).doc", "pas a nous");
  // Asking for a name also deletes the copies exported earlier, so (1) is free again and is
  // returned, while (2), not written by an export, survives.
  nom = NomVisualisationTemporaire();
  EXPECT_FALSE(RegularFileExists(travail + "/TempVisualisation (1).doc"));
  EXPECT_TRUE(RegularFileExists(travail + "/TempVisualisation (2).doc"));
  EXPECT_EQ(nom, RepertoireTemporaire + "TempVisualisation (1).doc");
  EXPECT_TRUE(RegularFileExists(dossier / "TempVisualisation (1).doc"));
  SupprimeRepertoire(RepertoireTemporaire);
}

TEST_F(ExportTest, DocFileOpensInLibreOffice) {
  if (std::system("command -v soffice >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "LibreOffice is not installed";
  std::string nom = "rapport";
  // a real RTF body under the ".doc" name
  ASSERT_TRUE(ExporteWord(true, false, nom, sortie));
  // Without an output folder soffice writes to the current one, hence the cd; HOME keeps its
  // profile inside the scratch folder.
  const std::string commande = "cd '" + dossier.path() +
                               "' && HOME='" + dossier.path() +
                               "' soffice --headless --convert-to pdf rapport.doc >/dev/null 2>&1";
  ASSERT_EQ(std::system(commande.c_str()), 0);
  // The exit status alone does not prove that a PDF was produced, so its size is checked too.
  EXPECT_GT(FileSize(dossier / "rapport.pdf"), 0);
}

}  // namespace
}  // namespace velmora
