#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>

#include "common/scripted_host_support.h"
#include "common/test_files.h"
#include "document/style/sample_report.h"
#include "foundation/database/fixtures.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/database/records.h"
#include "foundation/text/print_keys.h"
#include "platform/files.h"
#include "platform/text_encoding.h"
#include "wizard/wizard_fixture.h"

namespace velmora {
namespace {

using testing::JournalDocuments;
using testing::ScriptedHostForTest;
using testing::WizardTest;

const std::string kJob = "20261213100000";

std::vector<std::string> ClesRestantes() {
  std::vector<std::string> cles;
  HLitPremier("INTERFA", "CODINT");
  while (!HEnDehors()) {
    cles.push_back(RInterfa.CleImpression.Get() + "/" + RInterfa.CodeDossier.Get());
    HLitSuivant("INTERFA", "CODINT");
  }
  return cles;
}

// A scenario on the wizard: the steps given, printing, the PDF named in the
// mail step, then the close.
std::string ImprimePuisPdf(const std::string& avant, const std::string& pdf) {
  return "form Impression\n" + avant +
         "  click sb_imprimme\n"
         "form Imprimer\n"
         "  click OK\n"
         "form Impression\n"
         "  click sb_mail\n"
         "form Assistant Connexion Internet\n"
         "  click Button_Annuler\n"
         "form Impression\n"
         "  set EDTNomPDF = " + pdf + "\n"
         "  click EncartaButton11\n"
         "  click SBN_quitter\n";
}

class Actions : public WizardTest {};

// The clean-up deletes the jobs this run made and no longer keeps, and only
// those: another run printing the same dossier has unlisted jobs too.
TEST_F(Actions, CleanUpDeletesOnlyThisRunsJobsItNoLongerKeeps) {
  LigneOptions("20261213100001", "IMPVELMOR,1,O");               // another run's
  LigneOptions("20261213100003", "IMPVELMOR,1,O", "020000011");  // another dossier
  const std::string gardee = CalculeCleImpression("");
  const std::string laissee = CalculeCleImpression("");
  ASSERT_NE(gardee, laissee);
  for (const std::string& cle : {gardee, laissee}) {
    EXPECT_NE(cle, "20261213100001");
    LigneOptions(cle, "IMPVELMOR,1,O");
  }
  TForm1 f;
  f.ListeClesImpression = {gardee};
  f.RetourListeSimulations = true;
  f.NettoieInterfa();  // right after the simulation list: nothing goes
  EXPECT_EQ(ClesRestantes().size(), 4u);
  EXPECT_FALSE(f.RetourListeSimulations);
  f.NettoieInterfa();
  auto restantes = ClesRestantes();
  std::sort(restantes.begin(), restantes.end());
  std::vector<std::string> attendues = {"20261213100001/010000011", "20261213100003/020000011",
                                        gardee + "/010000011"};
  std::sort(attendues.begin(), attendues.end());
  EXPECT_EQ(restantes, attendues);
  // The key deleted is free again; the one kept is still taken.
  EXPECT_TRUE(CleImpressionUtilisee(gardee));
  EXPECT_FALSE(CleImpressionUtilisee(laissee));
}

TEST_F(Actions, PreviewBuildsThePageListFromTheOutline) {
  ScriptedHostForTest hote("");
  LigneOptions(kJob, "IMPVELMOR,1,O");
  TForm1 f;
  f.ListeClesImpression = {kJob};
  f.ExecuteAction("visualisation");
  EXPECT_FALSE(f.ActionEnCours);
  const auto& items = f["treeview1"].items;
  ASSERT_EQ(items.size(), 6u);
  EXPECT_TRUE(items[0].header);
  EXPECT_EQ(items[0].text, "Document IMPVELMOR");
  EXPECT_EQ(items[2].text, "    Chapitre A");
  EXPECT_EQ(f.EntreePage(2).NumeroPage, 2);
  EXPECT_EQ(f.EntreePage(2).CodeDocument, "IMPVELMOR");
  EXPECT_EQ(f.EntreePage(2).Niveau, 1);
  EXPECT_EQ(f.FluxApercu.PageCount(), 5);
  EXPECT_EQ(f["ScrollBox1"].page, 1);
  // The preview cleared the job list: the next clean-up keeps no job.
  EXPECT_TRUE(f.ListeClesImpression.empty());
}

TEST_F(Actions, TicksSpreadOverAChapterOrADocument) {
  ScriptedHostForTest hote("");
  LigneOptions(kJob, "IMPVELMOR,1,O");
  TForm1 f;
  f.Visualise();
  auto coches = [&] {
    std::string s;
    for (const auto& e : f["treeview1"].items) s += e.checked ? 'O' : 'N';
    return s;
  };
  f["treeview1"].items[3].checked = false;  // the second page of "Chapitre A"
  f.treeview1ClickCheck(3, false);
  EXPECT_EQ(coches(), "OONNNO");
  f["treeview1"].items[0].checked = false;
  f.treeview1ClickCheck(0, false);
  EXPECT_EQ(coches(), "NNNNNN");
  f["treeview1"].selected = 5;
  f.treeview1DblClick();
  EXPECT_EQ(coches(), "NNNNNO");
}

TEST_F(Actions, NavigationAndZoom) {
  ScriptedHostForTest hote("");
  LigneOptions(kJob, "IMPVELMOR,1,O");
  TForm1 f;
  f.Visualise();
  f["treeview1"].selected = 0;
  f.treeview1Click();  // the header shows the first page
  EXPECT_EQ(f["ScrollBox1"].page, 1);
  f.SpeedButton4Click();
  EXPECT_EQ(f["treeview1"].selected, 1);
  EXPECT_EQ(f["ScrollBox1"].page, 1);
  f.SpeedButton4Click();
  f.SpeedButton4Click();
  EXPECT_EQ(f["ScrollBox1"].page, 3);
  f.SpeedButton1Click();
  EXPECT_EQ(f["ScrollBox1"].page, 2);
  f["treeview1"].selected = 0;
  f.SpeedButton1Click();  // on the first entry: nothing
  EXPECT_EQ(f["treeview1"].selected, 0);
  f["ScrollBox1"].zoom = 195;
  f.Zoomavant1Click();
  EXPECT_EQ(f["ScrollBox1"].zoom, 205);
  f.Zoomavant1Click();
  EXPECT_EQ(f["ScrollBox1"].zoom, 205);
  f["ScrollBox1"].zoom = 55;
  f.Zoomarriere1Click();
  EXPECT_EQ(f["ScrollBox1"].zoom, 45);
  f.Zoomarriere1Click();
  EXPECT_EQ(f["ScrollBox1"].zoom, 45);
  f.sbn_ecranClick();
  EXPECT_EQ(f.ModeAffichage, "PLEINECRAN");
  EXPECT_TRUE(f["PanRetour"].visible);
  EXPECT_FALSE(f["Panel1"].visible);
}

TEST_F(Actions, ChapterFlagsStartAfreshAtEachDocument) {
  TForm1 f;
  auto page = [](const char* texte, const char* code, int numero, int niveau = 1) {
    CheckListItem e;
    e.text = std::string("    ") + texte;
    e.code = code;
    e.tag = numero;
    e.level = niveau;
    e.checked = true;
    return e;
  };
  auto entete = [](const char* texte) {
    CheckListItem e;
    e.text = texte;
    e.code = "TITRE";
    e.header = true;
    e.checked = true;
    return e;
  };
  auto& items = f["treeview1"].items;
  items = {entete("Premier"), page("Garde", "IMPPAT", 1), page("Actifs", "IMPPAT", 2),
           page("Actifs", "IMPPAT", 3), page("Passifs", "IMPPAT", 4),
           entete("Vide"),
           entete("Second"), page("Passifs", "IMPFLUX", 5), page("Flux", "IMPFLUX", 6)};
  items[4].checked = false;
  items[8].checked = false;
  f.PrepareChapitres(2);
  // The second document counts its first chapter although the first one
  // ended on the same title, and the empty document has no line.
  EXPECT_EQ(f.DrapeauxChapitres, (std::vector<std::string>{"IMPPAT=IMPPAT,1,O,O,N,",
                                                           "IMPFLUX=IMPFLUX,1,O,N,"}));
  // Every page ticked: each document prints from its own options, as the
  // preview did.
  for (CheckListItem& e : items) e.checked = true;
  f.PrepareChapitres(2);
  EXPECT_EQ(f.DrapeauxChapitres, (std::vector<std::string>{"IMPPAT=", "IMPFLUX="}));
}

TEST_F(Actions, PrintingLeavesOutTheLastPageAfterABusinessSaleSynthesis) {
  struct Cas {
    const char* code;
    const char* attendu;
  };
  for (const Cas c : {Cas{"IMPVELMOR", "2-5 x3 de 5"}, Cas{"IMPSYNCE", "2-4 x3 de 5"}}) {
    SyntheseCessionPresente = false;
    ScriptedHostForTest hote(
        "form Imprimer\n set Copies = 3\n set De = 2\n click OK\n");
    SupprimeLignesInterfa(kJob);
    LigneOptions(kJob, std::string(c.code) + ",1,O");
    imprimante.travaux.clear();
    TForm1 f;
    f.Visualise();
    f.ExecuteAction("IMPRIME");
    EXPECT_EQ(imprimante.travaux, std::vector<std::string>{c.attendu}) << c.code;
    EXPECT_EQ(f.PageCourante(), 1);
  }
}

TEST_F(Actions, CancellingThePrintDialogPrintsNothing) {
  ScriptedHostForTest hote("form Imprimer\n click Annuler\n");
  LigneOptions(kJob, "IMPVELMOR,1,O");
  TForm1 f;
  f.ExecuteAction("IMPRIME");
  EXPECT_TRUE(imprimante.travaux.empty());
  EXPECT_EQ(f.PageCourante(), 1);
}

// An amount of the dossier that is no figure prints blank and drops out of
// every total: the adviser is told so before the study goes to the printer
// unread, as before a preview.
TEST_F(Actions, AnAmountThatIsNoFigureIsToldBeforeAPrintWithoutPreview) {
  std::string erreur;
  ASSERT_TRUE(ChargeFixture("LIQUIDIT",
                            "record\n  1 = 010000011\n  2 = 60001\n  3 = 001\n  4 = 1e30\n",
                            &erreur))
      << erreur;
  ScriptedHostForTest hote("form Imprimer\n click Annuler\n");
  LigneOptions(kJob, "IMPVELMOR,1,O");
  TForm1 f;
  f.ExecuteAction("IMPRIME");
  const std::vector<std::string> lignes = hote.Lines();
  const auto dialogue = std::find(lignes.begin(), lignes.end(), "> form Imprimer");
  ASSERT_NE(dialogue, lignes.end());
  EXPECT_NE(std::find(lignes.begin(), dialogue,
                      "! L'enregistrement LIQUIDIT 01000001160001001 contient un montant qui "
                      "n'est pas un nombre valable (rubrique 4) : l'\xC3\xA9tude l'imprime vide "
                      "et ses totaux l'omettent. Corrigez-le dans le dossier."),
            dialogue);
}

// A whole job from a scenario: preview, untick a chapter, print, export PDF.
TEST_F(Actions, ScenarioPreviewsPrintsAndExportsAJob) {
  const std::string pdf = testing::OutputDir("wizard") + "/travail.pdf";
  std::filesystem::remove(pdf);
  ScriptedHostForTest hote(ImprimePuisPdf(
      "  select treeview1 = 3\n"
      "  uncheck treeview1,6\n"
      "  click SpeedButton4\n"
      "  click Zoomavant1\n",
      pdf));
  // A job of this run, as the simulations make them.
  const std::string job = CalculeCleImpression("");
  LigneOptions(job, "IMPVELMOR,1,O");
  TForm1 f;
  FormeImpression = &f;
  f.LanceImpression("IMPVELMOR", "", job, "", nullptr);
  EXPECT_TRUE(f.Closed());
  EXPECT_EQ(imprimante.travaux, std::vector<std::string>{"1-5 x1 de 5"});
  // Preview, printing and PDF each generated the document; the outputs got
  // the flags of the page list ("Chapitre B" unticked).
  EXPECT_EQ(JournalDocuments(),
            (std::vector<std::string>{"IMPVELMOR|" + job + "|",
                                      "IMPVELMOR|" + job + "|IMPVELMOR,1,O,O,N,",
                                      "IMPVELMOR|" + job + "|IMPVELMOR,1,O,O,N,"}));
  EXPECT_TRUE(RegularFileExists(pdf));
  EXPECT_NE(testing::RunCommand("pdfinfo '" + pdf + "' 2>/dev/null").find("Pages:"),
            std::string::npos);
  // The close deleted the job's rows: the preview had cleared the job list.
  EXPECT_TRUE(ClesRestantes().empty());
  const auto lignes = hote.Lines();
  EXPECT_EQ(lignes.front(), "> form Impression");
  EXPECT_NE(std::find(lignes.begin(), lignes.end(), "> form Imprimer"), lignes.end());
  EXPECT_EQ(lignes.back(), "< click SBN_quitter");
}

// The printing and the PDF are the preview's pages as long as nothing they
// depend on changed since: a page unticked or another currency lays the
// study out again.
TEST_F(Actions, OutputsReuseThePreviewUnlessTicksOrSettingsChanged) {
  struct Cas {
    const char* nom;
    const char* etapes;  // between the preview and the printing
    bool francs;         // the currency switched after the preview
    std::vector<std::string> generations;  // flags of each layout after the preview's
  };
  const Cas cas[] = {
      {"rien de changé", "", false, {}},
      {"un chapitre décoché", "  uncheck treeview1,6\n", false,
       {"IMPVELMOR,1,O,O,N,", "IMPVELMOR,1,O,O,N,"}},
      {"en francs", "", true, {"", ""}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    JournalDocuments().clear();
    imprimante.travaux.clear();
    const std::string pdf = testing::OutputDir("wizard") + "/reprise_apercu.pdf";
    std::filesystem::remove(pdf);
    ScriptedHostForTest hote(ImprimePuisPdf(c.etapes, pdf));
    const std::string job = CalculeCleImpression("");
    LigneOptions(job, "IMPVELMOR,1,O");
    TForm1 f;
    FormeImpression = &f;
    int pagesApercu = 0;
    f.OnClick("sb_imprimme", [&] {
      pagesApercu = f.FluxApercu.PageCount();
      if (c.francs) {
        f["RBT_euros"].checked = false;
        f["RBT_francs"].checked = true;
      }
      f.ExecuteAction("IMPRIME");
    });
    f.LanceImpression("IMPVELMOR", "", job, "", nullptr);
    EXPECT_TRUE(f.Closed());
    std::vector<std::string> attendu{"IMPVELMOR|" + job + "|"};
    for (const std::string& g : c.generations) attendu.push_back("IMPVELMOR|" + job + "|" + g);
    EXPECT_EQ(JournalDocuments(), attendu);
    const std::string n = std::to_string(pagesApercu);
    EXPECT_EQ(imprimante.travaux, std::vector<std::string>{"1-" + n + " x1 de " + n});
    EXPECT_NE(testing::RunCommand("pdfinfo '" + pdf + "' 2>/dev/null").find("Pages:           " + n),
              std::string::npos);
    FormeImpression = nullptr;
  }
}

// The mail step names the PDF after whose study it is, every time it opens;
// a file already there is replaced only once the adviser agrees.
TEST_F(Actions, ThePdfIsNamedForItsStudyAndReplacesAFileOnlyWhenAllowed) {
  const std::string pdf = testing::OutputDir("wizard") + "/existant.pdf";
  {
    std::ofstream ancien(pdf);
    ancien << "ancien";
  }
  const std::string versMail =
      "form Impression\n  click sb_mail\n"
      "form Assistant Connexion Internet\n  click Button_Annuler\n"
      "form Impression\n";
  ScriptedHostForTest hote(versMail + "  set EDTNomPDF = " + pdf +
                           "\n  click EncartaButton11\nno\n  click sbn_etape2\n" + versMail +
                           "  look EDTNomPDF\n  set EDTNomPDF = " + pdf +
                           "\n  click EncartaButton11\nyes\n  click SBN_quitter\n");
  const std::string job = CalculeCleImpression("");
  LigneOptions(job, "IMPVELMOR,1,O");
  TForm1 f;
  FormeImpression = &f;
  f.LanceImpression("IMPVELMOR", "", job, "", nullptr);
  EXPECT_TRUE(f.Closed());
  const auto lignes = hote.Lines();
  const std::string question = "> OUINON,Le fichier " + pdf + " existe d\xC3\xA9j\xC3\xA0. Voulez-vous le remplacer ?";
  EXPECT_EQ(std::count(lignes.begin(), lignes.end(), question), 2) << ::testing::PrintToString(lignes);
  // The name typed for the first study does not stay for the next one.
  const auto vu = std::find(lignes.begin(), lignes.end(), "< look EDTNomPDF");
  ASSERT_NE(vu, lignes.end());
  ASSERT_NE(vu + 1, lignes.end());
  EXPECT_NE((vu + 1)->find("\xC3\x89tude"), std::string::npos) << *(vu + 1);
  EXPECT_NE((vu + 1)->find(".pdf"), std::string::npos) << *(vu + 1);
  // Refused once, replaced once: the PDF is there, and the message says
  // the study was saved, with its whole path.
  EXPECT_NE(testing::RunCommand("pdfinfo '" + pdf + "' 2>/dev/null").find("Pages:"),
            std::string::npos);
  EXPECT_NE(std::find(lignes.begin(), lignes.end(),
                      "! Votre \xC3\xA9tude a \xC3\xA9t\xC3\xA9 enregistr\xC3\xA9""e : " + pdf),
            lignes.end())
      << ::testing::PrintToString(lignes);
}

// The page list reads as the pages do: the capitals the reports' bookmarks
// keep bare take their accent.
TEST_F(Actions, PageListWritesTheCapitalsWithTheirAccents) {
  TForm1 f;
  f.Signets = {"IMP_Evolution du patrimoine", "Evolution de la fiscalité;IMPSIMNBIC;1",
               "ETUDE PATRIMONIALE;IMPPAT;1", "Chapitre A;IMPVELMOR;1"};
  f.ConstruitListePages();
  std::vector<std::string> textes;
  for (const auto& e : f["treeview1"].items) textes.push_back(e.text);
  EXPECT_EQ(textes, (std::vector<std::string>{"Évolution du patrimoine", "    Évolution de la fiscalité",
                                               "    ÉTUDE PATRIMONIALE", "    Chapitre A"}));
}

// The document engine's own test report (divider, a table over two pages, a
// chart, numbered footers) through the wizard: preview, printing, PDF.
TEST_F(Actions, ScenarioPrintsAndExportsTheDocumentEngineTestReport) {
  EnregistreClasse<testing::RapportEssai>("Timp_SimAcquisImmoNv_V2");
  const std::string pdf = testing::OutputDir("wizard") + "/rapport_essai.pdf";
  std::filesystem::remove(pdf);
  ScriptedHostForTest hote(ImprimePuisPdf("", pdf));
  LigneOptions(kJob, "IMPVELMOR,1,O");
  TForm1 f;
  FormeImpression = &f;
  int pagesApercu = 0;
  std::vector<std::string> entrees;
  f.OnClick("sb_imprimme", [&] {
    pagesApercu = f.FluxApercu.PageCount();
    for (const auto& e : f["treeview1"].items) entrees.push_back(e.text);
    f.ExecuteAction("IMPRIME");
  });
  f.LanceImpression("IMPVELMOR", "", kJob, "", nullptr);
  EXPECT_TRUE(f.Closed());
  ASSERT_GE(pagesApercu, 3);
  const std::string n = std::to_string(pagesApercu);
  EXPECT_EQ(imprimante.travaux, std::vector<std::string>{"1-" + n + " x1 de " + n});
  ASSERT_FALSE(entrees.empty());
  EXPECT_EQ(entrees.front(), "Bilan patrimonial");
  ASSERT_TRUE(RegularFileExists(pdf));
  EXPECT_NE(testing::RunCommand("pdfinfo '" + pdf + "'").find("Pages:           " + n),
            std::string::npos);
  const std::string texte = Utf8ToCp1252(testing::RunCommand("pdftotext -layout '" + pdf + "' -"));
  EXPECT_NE(texte.find("Bien n° 60 : résidence"), std::string::npos) << texte;
  EXPECT_NE(texte.find("Les actifs (suite)"), std::string::npos);
  EXPECT_NE(texte.find("Page " + n + "/" + n), std::string::npos);
}

// The preview and the PDF make no Word text; the Word file saved after them
// still holds the whole study.
TEST_F(Actions, WordTextIsMadeOnlyForTheWordFile) {
  EnregistreClasse<testing::RapportEssai>("Timp_SimAcquisImmoNv_V2");
  const std::string dossier = testing::OutputDir("wizard");
  const std::string pdf = dossier + "/sans_texte_word.pdf";
  const std::string word = dossier + "/avec_texte_word";
  for (const std::string& f : {pdf, word + ".doc"}) std::filesystem::remove(f);
  ScriptedHostForTest hote(
      "form Impression\n"
      "  click sb_mail\n"
      "  set EDTNomPDF = " + pdf + "\n"
      "  click EncartaButton11\n"
      "  click sb_word\n"
      "  click BitBtn1\n"
      "file " + word + "\n"
      "form Impression\n"
      "  click SBN_quitter\n");
  LigneOptions(kJob, "IMPVELMOR,1,O");
  TForm1 f;
  FormeImpression = &f;
  std::vector<std::string> texteWord;  // after the preview, after the PDF
  auto retient = [&] { texteWord.push_back(f.ParseurRtf && f.ParseurRtf->AvecTexte() ? "O" : "N"); };
  // The mail step without its account assistant.
  f.OnClick("sb_mail", [&] {
    retient();
    f.selectionmenu("SBN_etape5");
  });
  f.OnClick("sb_word", [&] {
    retient();
    f.selectionmenu("SBN_etape3");
  });
  f.LanceImpression("IMPVELMOR", "", kJob, "", nullptr);
  EXPECT_TRUE(f.Closed());
  EXPECT_EQ(texteWord, (std::vector<std::string>{"N", "N"}));
  const std::string texte = Utf8ToCp1252(testing::RunCommand("pdftotext -layout '" + pdf + "' -"));
  EXPECT_NE(texte.find("Bien n° 60 : résidence"), std::string::npos) << texte;
  ASSERT_TRUE(RegularFileExists(word + ".doc"));
  std::ifstream in(word + ".doc", std::ios::binary);
  const std::string rtf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(rtf.rfind("{\\rtf1", 0), 0u);
  EXPECT_NE(rtf.find("Bien n\\'b0 60"), std::string::npos);
  EXPECT_NE(rtf.find("\\pngblip"), std::string::npos);  // the chart
}

// A Word file saved after the preview is written from the preview's layout,
// byte for byte the file a layout of its own makes (the test report holds a
// divider, a table over two pages, a chart and numbered footers); a setting
// changed or a page unticked since the preview lays the study out again.
TEST_F(Actions, AWordFileAfterThePreviewIsTheOneALayoutOfItsOwnMakes) {
  EnregistreClasse<testing::RapportEssai>("Timp_SimAcquisImmoNv_V2");
  LigneOptions(kJob, "IMPVELMOR,1,O");
  const std::string dossier = testing::OutputDir("wizard");
  auto word = [&](TForm1& f, const std::string& nom) {
    const std::string fichier = dossier + "/" + nom + ".doc";
    std::filesystem::remove(fichier);
    f["EDT_WORD"].caption = fichier;
    f.ExecuteAction("RTF1");
    std::ifstream in(fichier, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  auto enFrancs = [](TForm1& f) {
    f["RBT_euros"].checked = false;
    f["RBT_francs"].checked = true;
  };
  ScriptedHostForTest hote("");
  // What a wizard that shows no preview saves, in each currency.
  std::string propre, propreFrancs;
  {
    TForm1 f;
    propre = word(f, "sans_apercu");
    ASSERT_FALSE(f.DocumentsSortie.empty());
  }
  {
    TForm1 f;
    enFrancs(f);
    propreFrancs = word(f, "sans_apercu_francs");
  }
  for (const char* mot : {"\\pngblip", "\\footer", "\\trowd", "\\sect"})
    EXPECT_NE(propre.find(mot), std::string::npos) << mot;
  ASSERT_TRUE(propre != propreFrancs);

  struct Cas {
    const char* nom;
    std::function<void(TForm1&)> apresApercu;
    bool reprise;  // the file is the preview's layout
    const std::string* attendu;
  };
  const Cas cas[] = {
      {"rien de changé", [](TForm1&) {}, true, &propre},
      {"après le PDF",
       [&](TForm1& f) {
         f["EDTNomPDF"].caption = dossier + "/avant_word.pdf";
         f.ExecuteAction("PDF1");
       },
       true, &propre},
      {"en francs", enFrancs, false, &propreFrancs},
      // The test report prints its pages whatever the ticks.
      {"une page décochée",
       [](TForm1& f) {
         f["treeview1"].items[3].checked = false;
         f.treeview1ClickCheck(3, false);
       },
       false, &propre},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TForm1 f;
    f.Visualise();
    c.apresApercu(f);
    const std::string fichier = word(f, "apres_apercu");
    EXPECT_EQ(&f.PagesSortie() == &f.FluxApercu, c.reprise);
    EXPECT_EQ(f.DocumentsSortie.empty(), c.reprise);
    EXPECT_TRUE(fichier == *c.attendu) << fichier.size() << " bytes against "
                                       << c.attendu->size();
  }
}

}  // namespace
}  // namespace velmora
