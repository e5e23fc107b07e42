#include "wizard/export/pdf_export.h"

#include <gtest/gtest.h>

#include "foundation/database/catalogue.h"
#include "foundation/database/database_fixture.h"
#include "foundation/settings/param_files.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/output_file.h"
#include "platform/paths.h"
#include "wizard/export/correspondents.h"
#include "wizard/export/export_output.h"
#include "wizard/export/export_fixture.h"
#include "wizard/export/word_export.h"

namespace velmora {
namespace {

using testing::ExportTest;
using velmora::testing::ScratchFolder;

std::vector<std::string> Lignes(const std::string& texte) {
  std::vector<std::string> l;
  size_t debut = 0;
  for (size_t fin; (fin = texte.find('\n', debut)) != std::string::npos; debut = fin + 1)
    l.push_back(texte.substr(debut, fin - debut));
  return l;
}

TEST_F(ExportTest, PdfNameGetsItsExtensionAndOpensWhenAsked) {
  EXPECT_EQ(NomSortiePdf("rapport"), "rapport.pdf");
  EXPECT_EQ(NomSortiePdf("RAPPORT.PDF"), "RAPPORT.PDF");
  std::string memo;
  ASSERT_TRUE(ExportePdf(1, "rapport", sortie, memo));
  EXPECT_EQ(sortie.pdf, std::vector<std::string>{dossier / "rapport.pdf"});
  EXPECT_EQ(ouverts, std::vector<std::string>{dossier / "rapport.pdf"});
  EXPECT_EQ(sortie.attente[0], "Préparation des fichiers pour l'envoi du mail...");
  ASSERT_TRUE(ExportePdf(2, "autre.pdf", sortie, memo));
  // The study is named, and so is its whole path.
  EXPECT_EQ(messages.back(), "Votre étude a été enregistrée : " + (dossier / "autre.pdf"));
}

// A name that is a device or lies in the system's own folders is no place for
// a study: nothing is generated there, the user is told, the run fails.
TEST_F(ExportTest, PdfNamesOfDevicesAreRefused) {
  struct Cas {
    std::string nom;
    bool permis;
  };
  const Cas cas[] = {
      {"/dev/full", false},        // would be /dev/full.pdf
      {"/dev/null.pdf", false},    // a device of that very name
      {"/proc/self/x.pdf", false},
      {"/sys/x.pdf", false},
      {"rapport", true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    sortie.pdf.clear();
    messages.clear();
    ForgetFailedOutputs();
    std::string memo;
    EXPECT_EQ(ExportePdf(2, c.nom, sortie, memo), c.permis);
    EXPECT_EQ(sortie.pdf.size(), c.permis ? 1u : 0u);
    EXPECT_EQ(FailedOutputs().empty(), c.permis);
    if (!c.permis) {
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_NE(messages[0].find("n'est pas enregistr\xE9 : ce nom d\xE9signe un p\xE9riph\xE9rique"),
                std::string::npos)
          << messages[0];
    }
  }
  ForgetFailedOutputs();
}

// A print that holds nothing is no study: neither the PDF nor the Word file
// is made, the earlier file stays, the user is told why and the run fails.
TEST_F(ExportTest, AnEmptyPrintReplacesNoFile) {
  dossier.Write("rapport.pdf", "the earlier study");
  dossier.Write("rapport.doc", "the earlier Word file");
  sortie.vide = true;
  std::string memo;
  ForgetFailedOutputs();
  EXPECT_FALSE(ExportePdf(2, "rapport", sortie, memo));
  std::string nom = "rapport.doc";
  EXPECT_FALSE(ExporteWord(false, false, nom, sortie));
  EXPECT_TRUE(sortie.rtf.empty());
  EXPECT_EQ(ScratchFolder::Read(dossier / "rapport.pdf"), "the earlier study");
  EXPECT_EQ(ScratchFolder::Read(dossier / "rapport.doc"), "the earlier Word file");
  ASSERT_EQ(messages.size(), 2u);
  for (const std::string& m : messages)
    EXPECT_NE(m.find("n'est pas enregistr\xE9 : l'impression ne contient rien"), std::string::npos) << m;
  EXPECT_EQ(FailedOutputs().size(), 2u);
  ForgetFailedOutputs();
}

TEST_F(ExportTest, MailCarriesEveryTickedAddressTheSubjectThePdfAndTheBody) {
  ProgrammeEnregistreur("CourierDispatch.exe");
  EcritSysQor("personne", "Alice", "a@b.fr");
  EcritSysQor("personne", "Bruno", "c@d.fr");
  EcritSysQor("personne", "Sans adresse", "");
  std::string memo = "Bonjour,\nvoici le dossier.";
  std::string nom = "rapport";
  bool exporte = false;
  ASSERT_TRUE(EnvoieMail(nom, {"Alice", "Sans adresse", "Bruno"}, memo, "Jean DURAND", [&] {
    exporte = true;
    return ExportePdf(0, nom, sortie, memo);
  }));
  EXPECT_TRUE(exporte);
  const auto args = Lignes(ScratchFolder::Read(dossier / "CourierDispatch.exe.args"));
  ASSERT_EQ(args.size(), 11u);
  EXPECT_EQ(std::vector<std::string>(args.begin(), args.begin() + 9),
            (std::vector<std::string>{"-D", "a@b.fr", "-D", "c@d.fr", "-S", "Dossier Jean DURAND",
                                      "-F", dossier / "rapport.pdf", "-X"}));
  EXPECT_EQ(args[9], "-T");
  // the body file was in the run's private work folder, and is gone
  EXPECT_EQ(args[10].rfind(NativePath(RepertoireTemporaire), 0), 0u);
  EXPECT_FALSE(PathExists(args[10]));
  EXPECT_EQ(ScratchFolder::Read(dossier / "CourierDispatch.exe.last"),
            "Bonjour,\r\nvoici le dossier.\r\n");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("Sans adresse"), std::string::npos);
  SupprimeRepertoire(RepertoireTemporaire);
}

TEST_F(ExportTest, MailIsNotSentWhenThePdfFailed) {
  ProgrammeEnregistreur("CourierDispatch.exe");
  sortie.echoue = true;
  std::string memo = kMessageParDefaut;
  std::string nom = "rapport";
  EXPECT_FALSE(EnvoieMail(nom, {}, memo, "Jean DURAND",
                          [&] { return ExportePdf(0, nom, sortie, memo); }));
  EXPECT_FALSE(PathExists(dossier / "CourierDispatch.exe.args"));
  EXPECT_EQ(messages.back().rfind("Une erreur est survenue lors de la création du PDF", 0), 0u);
}

// The file system's reason follows the message as a sentence of its own,
// after a message that ends on the file's name too.
TEST(AvecRaison, TheReasonIsASentenceOfItsOwn) {
  struct Cas {
    const char* message;
    const char* raison;
    const char* attendu;
  };
  const Cas cas[] = {
      {"V\xE9rifiez l'emplacement et le nom du fichier : etude.pdf", "Le disque est plein.",
       "V\xE9rifiez l'emplacement et le nom du fichier : etude.pdf. Le disque est plein."},
      {"Impossible de sauvegarder le fichier Word sur votre disque.", "Le disque est plein.",
       "Impossible de sauvegarder le fichier Word sur votre disque. Le disque est plein."},
      {"Impossible de sauvegarder le fichier Word sur votre disque.", "",
       "Impossible de sauvegarder le fichier Word sur votre disque."},
  };
  for (const Cas& c : cas) EXPECT_EQ(AvecRaison(c.message, c.raison), c.attendu) << c.message;
}

TEST_F(ExportTest, UntouchedPlaceholderGivesAnEmptyBody) {
  ProgrammeEnregistreur("CourierDispatch.exe");
  std::string memo = kMessageParDefaut;
  std::string nom = "rapport";
  ASSERT_TRUE(EnvoieMail(nom, {}, memo, "Jean DURAND",
                         [&] { return ExportePdf(0, nom, sortie, memo); }));
  const auto args = Lignes(ScratchFolder::Read(dossier / "CourierDispatch.exe.args"));
  EXPECT_EQ(args[0], "-S");  // no recipient
  EXPECT_EQ(ScratchFolder::Read(dossier / "CourierDispatch.exe.last"), "");
  SupprimeRepertoire(RepertoireTemporaire);
}

TEST_F(ExportTest, CorrespondentsAddedCheckedAndDeletedTogether) {
  TFRM_adresse f;
  EXPECT_TRUE(f.SpeedButton1Click());  // placeholders stored as they stand
  EXPECT_EQ(AdresseCorrespondant("Le nom de votre correspondant"), "L'adresse de votre correspondant");
  for (const char* mauvais : {"a=b", "[section]", "x\ny", "  "}) {
    TFRM_adresse g;
    g.Edit1 = mauvais;
    g.Edit2 = "x@y.fr";
    EXPECT_FALSE(g.SpeedButton1Click()) << mauvais;
  }
  EXPECT_EQ(messages.size(), 4u);
  for (const char* nom : {"Alice", "Bruno", "Carla", "Alice"}) {
    TFRM_adresse g;
    g.Edit1 = nom;
    g.Edit2 = std::string(nom) + "@b.fr";
    g.SpeedButton1Click();
  }
  std::vector<std::string> liste = charge_personne();
  EXPECT_EQ(liste, (std::vector<std::string>{"Le nom de votre correspondant", "Alice", "Bruno",
                                             "Carla"}));
  SupprimeCorrespondants(liste, {1, 3});
  EXPECT_EQ(liste, (std::vector<std::string>{"Le nom de votre correspondant", "Bruno"}));
  EXPECT_EQ(charge_personne(), liste);  // both left the file too
  SupprimeCorrespondants(liste, {});
  EXPECT_EQ(liste.size(), 2u);
}

TEST_F(ExportTest, FilingRtfNameChecks) {
  struct Cas { const char* nom; const char* erreur; };
  const Cas cas[] = {
      {"\\depot\\Impression.rtf", ""},
      {"\\depot\\Impression.RTF", ""},
      {"\\jean.dupont\\depot\\Impression.rtf", ""},  // a dot in a folder name is allowed
      {"\\depot\\..\\Impression.rtf", "Le répertoire de destination est invalide !"},
      {"\\depot\\Impression.x.rtf", "Le nom du fichier ne peut avoir un '.' !"},
      {"\\depot\\Impression.pdf", "Le nom du fichier doit avoir l'extension rtf !"},
  };
  for (const auto& c : cas) EXPECT_EQ(VerifieNomRtfDossimel(c.nom), c.erreur) << c.nom;
}

class DossimelTest : public BaseHFTest {
 protected:
  void SetUp() override {
    BaseHFTest::SetUp();
    // PARAM.DTA is found in ..\FIC01 of the program folder: both inside the scratch folder.
    programme.Write("prog/sys.qor", "");
    programme.Write("FIC01/PARAM.DTA", "");
    SetInstallFolder(programme / "prog");
    HCreationSiInexistant("CLIENT");
    SetTestClock({2026, 12, 13, 17, 5, 9, 42});
  }
  void TearDown() override {
    UseRealClock();
    SetInstallFolder("");
    BaseHFTest::TearDown();
  }
  void Client(const std::string& code, const std::string& statut) {
    HRaz("CLIENT");
    EcritTexteItemHF("CLIENT", 1, code.substr(0, 2));
    EcritTexteItemHF("CLIENT", 2, code.substr(2, 6));
    EcritTexteItemHF("CLIENT", 3, code.substr(8, 1));
    EcritTexteItemHF("CLIENT", 13, statut);
    WriteRecordText(TamponHF("CLIENT") + 604, 8, "20200115");
    HAjoute("CLIENT");
  }
  std::string Identifiant(const std::string& code) {
    LitEnregistrementExact("CLIENT", "CODCLI", code);
    return ReadRecordText(TamponHF("CLIENT") + 822, 25);
  }
  ScratchFolder programme;
};

TEST_F(DossimelTest, IdentifierCreatedOnceAndCopiedToPartnerAndJointRecords) {
  Client("AB1234561", "M");
  Client("AB1234562", "M");
  Client("AB1234563", "M");
  Client("CD0000011", "");
  LitEnregistrementExact("CLIENT", "CODCLI", "CD0000011");
  const std::string id = DonneIdentifiantDossimel("AB1234561");
  EXPECT_EQ(id, "20200115170509042AB123456");
  EXPECT_EQ(TexteItemHF("CLIENT", 2), "000001");  // the caller's record is back
  EXPECT_EQ(Identifiant("AB1234562"), id);
  EXPECT_EQ(Identifiant("AB1234563"), id);
  AdvanceTestClock(5000);
  EXPECT_EQ(DonneIdentifiantDossimel("AB1234561"), id);  // kept
}

TEST_F(DossimelTest, DepositPathStaysInsideTheFolderWithItsExtension) {
  TParamDTA p;
  ASSERT_TRUE(p.EcritParametre("DEPOTDOSSIMEL", "D:\\DEPOT"));
  Client("AB1234561", "");
  EXPECT_EQ(DonneDossierDepotDossimel(), "D:\\DEPOT\\");
  std::string erreur;
  EXPECT_EQ(CheminDepotDossimel("AB1234561", "Impression", ".pdf", erreur), "D:\\DEPOT\\Impression.pdf");
  EXPECT_EQ(CheminDepotDossimel("AB1234561", "Impression.PDF", ".pdf", erreur),
            "D:\\DEPOT\\Impression.pdf");
  for (const char* mauvais : {"..\\Impression", "a/b", "..", "x.y"}) {
    EXPECT_EQ(CheminDepotDossimel("AB1234561", mauvais, ".rtf", erreur), "") << mauvais;
    EXPECT_FALSE(erreur.empty()) << mauvais;
  }
}

}  // namespace
}  // namespace velmora
