// The change-of-legal-form frame in the current layout (and, for what both
// layouts share, over all thirteen classes): the flags, the person named, the
// cover, the divider and its lines, the chapters' order and pages, the
// footers.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "document/base/print_constants.h"
#include "document/style/editions.h"
#include "foundation/database/print_rows.h"
#include "foundation/settings/edition.h"
#include "platform/text_encoding.h"
#include "reports/current/legal_form/legal_form_fixture.h"

namespace velmora {
namespace {

using testing::kClient;
using testing::kConjoint;

// Every later chapter left out.
const std::string kSansSuite = [] {
  // Twenty ",N" stand for the fields after the last one a test sets itself. Put after the
  // divider's field 3 they fill fields 4 to 23. The fields must be written out, as a missing one
  // reads empty and its chapter prints.
  std::string s;
  for (int i = 0; i < 20; ++i) s += ",N";
  return s;
}();

class LegalFormFrame : public testing::LegalFormHarness {
 protected:
  // Hides the harness's function of the same name. The text looked for is in code page 1252 and
  // the pages are in UTF-8, so it is converted first; otherwise no accented text would be found.
  bool Contient(const std::string& texte) const {
    return Pages().find(Cp1252ToUtf8(texte)) != std::string::npos;
  }
};

// Each value goes through all thirteen classes: "N" leaves out, and so does " N" with its leading
// blank, while "n", "NO" and an empty field print.
TEST_F(LegalFormFrame, OnlyAnExactNLeavesAPageOrChapterOutInAllThirteenClasses) {
  struct Valeur {
    const char* drapeau;
    bool imprime;
  } valeurs[] = {{"N", false}, {" N", false}, {"n", true}, {"NO", true}, {"", true}, {"O", true}};
  for (const testing::ClasseTransformation& c : testing::ClassesTransformation()) {
    // The dismemberment has no cover, so its fields start one place earlier: field 2 rules the
    // divider and the chapter, field 3 the chapter's line on the divider. The other classes have
    // the cover in field 2, the divider in 3 and the first chapter in 4.
    const bool demembrement = std::string(c.code) == "IMPSELDEMBR";
    for (const Valeur& v : valeurs) {
      SCOPED_TRACE(std::string(c.classe) + " \"" + v.drapeau + "\"");
      // Both person rows are given because the classes differ in the one they read: the synthesis
      // Timp_BicS_V2, for one, takes its person from IW_SIMSEL, the sale and contribution studies
      // from IW_SIMSELEXC.
      Job("  IW_SIMSELEXC 1 0 | True,1,\n  IW_SIMSEL 1 0 | 1,\n");
      // The divider's field and the first chapter's; the cover left out.
      const std::string d = v.drapeau;
      // For "NO" on IMPSELARL the text is "IMPSELARL,1,N,NO,NO" and twenty ",N": the divider and
      // one chapter print. The same value goes in both fields so that one pass checks both.
      Lance(c.classe, c.code,
            std::string(c.code) + ",1," + (demembrement ? d + "," + d : "N," + d + "," + d + kSansSuite));
      // The BIC contribution writes its divider under the keyword "INTERCALAIRE+". The std::string
      // is needed for the comparison, as two const char* would compare addresses and not text.
      EXPECT_EQ(!Element(c.code == std::string("IMPBIC") ? "INTERCALAIRE+" : "INTERCALAIRE").empty(),
                v.imprime);
      EXPECT_EQ(appels.size() == 1, v.imprime);
    }
  }
}

TEST_F(LegalFormFrame, CoverAndDividerOnlyWhenNoChapterIsDrawn) {
  Job("  IW_SIMSELEXC 1 0 | 1,\n");
  const auto r = Cree("Timp_Bic_V2", "IMPBIC");
  ASSERT_NE(r, nullptr);
  RetireChapitres(*r);
  // The flags stop at the divider. The chapter fields that follow read empty, which means print,
  // so it is RetireChapitres and not the flags that keeps the chapters out.
  r->Imprime("IMPBIC,1,O,O");
  EXPECT_EQ(signets, (std::vector<std::string>{"IMP_Simulation : BIC -> SARL",
                                               "Page de garde;IMPBIC;1",
                                               "Entête de chapitre;IMPBIC;2"}));
  EXPECT_EQ(Element("INTERCALAIRE+"),
            std::string("DIVUVA;Transformation d'un BIC / SARL  (Apport en société);") + kClient +
                ";Avec gérance majoritaire;");
  EXPECT_EQ(canevas.PageCount(), 2) << "no chapter page";
}

// The first field of IW_SIMSELEXC tells whether there is a contract: "True" is none. With "False"
// the contract's chapter takes field 16 and pushes the two annexes from 16 and 17 to 17 and 18.
TEST_F(LegalFormFrame, TheSaleStudysLastFieldsFollowItsLifeInsuranceContract) {
  struct Cas {
    const char* exc;
    const char* flags;
    const char* finIntercalaire;
    std::vector<std::string> chapitres;
  } cas[] = {
      // Without contract: 16 and 17 are the annexes, 18 is not read.
      {"True,2,MEDECI,", "IMPSELARL,1,N,O,N,N,N,N,N,N,N,N,N,N,N,N,O,O,N",
       "Annexe : BNC ou BIC;Annexe : SELARL ou SARL;",
       {"ImprimeAnnexeIndividuelle", "ImprimeAnnexeSociete"}},
      {"False,2,MEDECI,", "IMPSELARL,1,N,O,N,N,N,N,N,N,N,N,N,N,N,N,O,O,O",
       "Evolution du contrat d'assurance-vie;Annexe : BNC ou BIC;Annexe : SELARL ou SARL;",
       {"ImprimeContratAssuranceVie", "ImprimeAnnexeIndividuelle", "ImprimeAnnexeSociete"}},
      // Assessment left out, retirement in: its line alone.
      {"False,2,MEDECI,", "IMPSELARL,1,N,O,N,N,N,N,N,N,N,N,N,N,N,O,N,N,N", "Retraite;",
       {"ImprimeRetraite"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.flags);
    Job(std::string("  IW_SIMSELEXC 1 0 | ") + c.exc + "\n");
    Lance("Timp_Sel_V2", "IMPSELARL", c.flags);
    EXPECT_EQ(Element("INTERCALAIRE"),
              std::string("DIVUVA;Transformation en société (vente du fonds);") + kConjoint + ";" +
                  c.finIntercalaire);
    // The bodies drawn must match the divider's lines in number and order, so a field read one
    // place off shows here even if the divider is right.
    EXPECT_EQ(appels, c.chapitres);
  }
}

TEST_F(LegalFormFrame, TheCompanyAnnexIsLandscapeAndNoEmptyPageFollowsIt) {
  for (const char* classe : {"Timp_Sel_V2", "Timp_BicV_V2", "Timp_Sel", "Timp_BicV"}) {
    SCOPED_TRACE(classe);
    const std::string code = std::string(classe).find("Bic") != std::string::npos ? "IMPBICV"
                                                                                : "IMPSELARL";
    Job("  IW_SIMSELEXC 1 0 | True,1,\n");
    // Fields 2 to 15 are N, and 16 and 17 are O: the two annexes of a study without contract, as
    // the "True" above makes it.
    Lance(classe, code, code + ",1,N,N,N,N,N,N,N,N,N,N,N,N,N,N,O,O");
    // The company's annex, with no row here, says nothing and is left out;
    // it turned the pages landscape, and nothing follows it.
    ASSERT_EQ(canevas.PageCount(), 1) << "the individual annex, nothing after it";
    EXPECT_FALSE(canevas.Pages()[0].landscape);
    // This is the canvas's current orientation, not that of a page drawn: the company's annex had
    // already turned it when it was left out, which leaves page 0 portrait.
    EXPECT_TRUE(canevas.Landscape());
    // A second report of the job goes on the same canvas, portrait.
    Lance(classe, code, code + ",1,O,N" + kSansSuite);
    // Lance adds to the canvas where Job starts it anew, hence a second page here and a count of 1
    // again for the next class. The new report must set portrait itself, since the canvas was left
    // landscape.
    ASSERT_EQ(canevas.PageCount(), 2);
    EXPECT_FALSE(canevas.Pages()[1].landscape);
  }
}

// "1" is the client and "2" the spouse; the other digits tried, 0 and 3, name the couple, spouse
// first. The cover and the divider must agree.
TEST_F(LegalFormFrame, ThePersonRowNamesWhomTheStudyIsFor) {
  struct Cas {
    const char* chiffre;
    std::string noms;
  } cas[] = {
      {"1", kClient},
      {"2", kConjoint},
      {"0", std::string(kConjoint) + " et " + kClient},
      {"3", std::string(kConjoint) + " et " + kClient},
  };
  for (const Cas& c : cas) {
    Job(std::string("  IW_SIMSELEXC 1 0 | False,") + c.chiffre + ",\n");
    Lance("Timp_BicV_V2", "IMPBICV", "IMPBICV,1,O,O" + kSansSuite);
    EXPECT_EQ(Element("INTERCALAIRE"),
              "DIVUVA;Transformation BIC / SARL  (vente du fonds);" + c.noms + ";")
        << c.chiffre;
    EXPECT_NE(Element("GARDE").find(";" + c.noms + ";"), std::string::npos) << c.chiffre;
  }
}

TEST_F(LegalFormFrame, AContributionStudyWithoutItsCoverStillNamesItsPerson) {
  // The person row used to be read by the cover alone: a study for the client
  // printed without its cover named the couple on its divider.
  for (const testing::ClasseTransformation& c : testing::ClassesTransformation()) {
    const std::string code = c.code;
    // Keeps the contribution studies of both layouts. Their IW_SIMSELEXC row starts with the
    // person's digit, without the True or False of the sale studies.
    if (code != "IMPSELARL2" && code != "IMPBIC") continue;
    SCOPED_TRACE(c.classe);
    Job("  IW_SIMSELEXC 1 0 | 1,\n");
    Lance(c.classe, c.code, code + ",1,N,O,N");
    EXPECT_NE(Element(code == "IMPBIC" ? "INTERCALAIRE+" : "INTERCALAIRE").find(std::string(";") + kClient + ";"),
              std::string::npos);
  }
}

TEST_F(LegalFormFrame, FlagsComeFromTheJobsOwnOptionRowOnly) {
  // Another job's option row is no flag text: every field reads empty and
  // every page prints.
  Job("  IW_SIMSELEXC 1 0 | 1,\n");
  // Every field of this other job's row is N, so if it were read by mistake the cover, the divider
  // and the chapters would all be missing below.
  EcritLigneInterfa("20240101000000", "IWTYPIMP", 0, 0, "IMPSELARL2,1,N,N,N");
  // With no flags passed in, the report looks for its job's own IWTYPIMP row and finds none. All
  // fields are then empty and the twelve chapters, fields 4 to 15, print.
  Lance("Timp_Sel2_V2", "IMPSELARL2", "");
  EXPECT_FALSE(Element("GARDE").empty());
  EXPECT_FALSE(Element("INTERCALAIRE").empty());
  EXPECT_EQ(appels.size(), 12u);
  // The job's own row counts.
  Job("  IWTYPIMP 0 0 | IMPSELARL2,1,N,O,N,N,N,N,N,N,N,N,O,O,N,N\n");
  Lance("Timp_Sel2_V2", "IMPSELARL2", "");
  EXPECT_TRUE(Element("GARDE").empty());
  EXPECT_EQ(appels, (std::vector<std::string>{"ImprimeRetraite", "ImprimeBilan"}))
      << "retirement before the assessment";
}

TEST_F(LegalFormFrame, EachJobReckonsItsOwnStudyYears) {
  // Two sale studies in one preview: each report counts the years of its own
  // job, never those of the study loaded last.
  const std::string autre = "20240101000000";
  Job("  IW_SIMSELEXC 1 0 | True,1,\n  IW_SIMSEL1 1 0 | 01/07/2020,\n");
  EcritLigneInterfa(autre, "IW_SIMSELEXC", 1, 0, "True,2,");
  EcritLigneInterfa(autre, "IW_SIMSEL1", 1, 0, "01/07/2025,");
  // Both reports are created before either prints. If the years were kept in state the two shared,
  // the first would come out with the second's 8 instead of its own 3.
  const auto premier = Cree("Timp_Sel_V2", "IMPSELARL");
  const auto second = Cree("Timp_Sel", "IMPSELARL", autre);
  ASSERT_NE(premier, nullptr);
  ASSERT_NE(second, nullptr);
  // The cover, the divider and the chapters are all N: only the years reckoned matter here.
  premier->Imprime("IMPSELARL,1,N,N" + kSansSuite);
  second->Imprime("IMPSELARL,1,N,N" + kSansSuite);
  EXPECT_EQ(EtudeDe(*premier).NombreAnnees, 3);  // 1960 + 62 - 2020 + 1
  EXPECT_EQ(EtudeDe(*second).NombreAnnees, 8);   // 1970 + 62 - 2025 + 1
}

TEST_F(LegalFormFrame, CoverTextOfTheContributionStudy) {
  Job("  IW_SIMSELEXC 1 0 | 1,\n");
  Lance("Timp_Sel2_V2", "IMPSELARL2", "IMPSELARL2,1,O,N,N");
  std::vector<std::string> f;
  std::istringstream in(Element("GARDE"));
  for (std::string champ; std::getline(in, champ, ';');) f.push_back(champ);
  // Fatal on purpose, as the fields up to 15 are read by index below. The element ends with ";",
  // which adds no empty field at the end, since getline stops there.
  ASSERT_EQ(f.size(), 19u);
  EXPECT_EQ(f[0], "TRANSFORMATION EN SOCIETE (apport)");
  EXPECT_EQ(f[1], kClient);
  EXPECT_EQ(f[2], "Etude réalisée le 07/03/2024, par Marc LEROY");
  EXPECT_EQ((std::vector<std::string>{f[12], f[13], f[14], f[15]}),
            (std::vector<std::string>{"20", "40", "10000", "850"}));
  // The four studies of the BIC and the syntheses stop at field 15.
  Job("  IW_SIMSEL 1 0 | 2,\n");
  Lance("Timp_BicS_V2", "IMPBICS", "IMPBICS,1,O,N,N");
  const std::string bic = Element("GARDE");
  // The title takes 26 characters with its ";", so a search from 27 skips that one and finds the
  // ";" closing the name: the text compared is the title and the person.
  EXPECT_EQ(bic.substr(0, bic.find(';', 27) + 1), std::string("TRANSFORMATION BIC / SARL;") + kConjoint + ";");
  // The last 16 characters are exactly "20;40;10000;850;" (3 + 3 + 6 + 4), which proves that
  // nothing follows field 15.
  EXPECT_EQ(bic.substr(bic.size() - 16), "20;40;10000;850;");
}

TEST_F(LegalFormFrame, TheDismembermentHasNoCoverAndItsOneFlag) {
  Job("");
  Lance("Timp_SelDemembr_V2", "IMPSELDEMBR", "IMPSELDEMBR,1,O");
  EXPECT_EQ(signets, (std::vector<std::string>{"IMP_Simulation : Démembrement",
                                               "Entête de chapitre;IMPSELDEMBR;1"}));
  EXPECT_EQ(Element("INTERCALAIRE"), "DIVUVA;Démembrement;Jean DUPONT;Démembrement de propriété;");
  EXPECT_EQ(appels, (std::vector<std::string>{"ImprimeDemembrement"}));
  Job("");
  // Field 3 takes away only the chapter's line on the divider; the body is still drawn, because
  // field 2 rules it. Left out, as in the first run, field 3 reads empty and the line shows.
  Lance("Timp_SelDemembr_V2", "IMPSELDEMBR", "IMPSELDEMBR,1,O,N");
  EXPECT_EQ(Element("INTERCALAIRE"), "DIVUVA;Démembrement;Jean DUPONT;") << "field 3: its line";
  EXPECT_EQ(appels.size(), 1u);
}

// ---- Footers -----------------------------------------------------------------------

class LegalFormFooters : public testing::LegalFormHarness {
 protected:
  // Draws one footer without printing a report: a page must be opened first for ImprimePied to
  // draw on. Recommence clears the pages of the previous call but keeps the household, which the
  // tests load once. A failed ASSERT here leaves this function only, not the test calling it.
  void Pied(const char* classe, int mode) {
    Recommence();
    auto r = Cree(classe, "X");
    ASSERT_NE(r, nullptr);
    Tsimpression s(r.get());
    LayoutReport::NouvellePageChapitre(s);
    r->ImprimePied(mode);
  }
  bool Montre(const std::string& texte) const {
    return Pages().find(Cp1252ToUtf8(texte)) != std::string::npos;
  }
};

TEST_F(LegalFormFooters, EachClassPrintsItsForm) {
  verifieMiseEnPage = false;  // pages holding only their footer, on purpose
  Charge(testing::kFoyerTransformation);
  const std::string phrase = kMentionPiedTransformation;
  const std::string mention = MentionPiedPage();
  // The total after the slash is left out, so that only the presence of the page number is
  // checked.
  const std::string pages = "Page 1/";
  struct Cas {
    const char* classe;
    int mode;
    std::vector<std::string> montre;
    std::vector<std::string> cache;
  } cas[] = {
      {"Timp_Sel_V2", 1, {phrase, "Jean DUPONT"}, {mention}},
      {"Timp_Sel3_V2", 1, {phrase, "Jean DUPONT"}, {mention}},
      {"Timp_Bic_V2", 1, {"Jean DUPONT"}, {phrase, mention}},
      {"Timp_SelDemembr_V2", 1, {mention, "Jean DUPONT"}, {phrase}},
      {"Timp_Sel_V2", 21, {mention, pages}, {}},
      {"Timp_Sel_V2", 22, {}, {mention, pages}},
      {"Timp_BicV_V2", 12, {}, {mention, pages}},
      {"Timp_BicS_V2", 22, {}, {mention, pages}},
      {"Timp_SelDemembr_V2", 12, {mention, pages}, {}},
      {"Timp_SelDemembr_V2", 22, {mention, pages}, {}},
      {"Timp_SelDemembr_V2", 2, {}, {mention, pages}},
      {"Timp_Sel", 1, {"Jean DUPONT"}, {phrase, mention}},
      {"Timp_Bic", 1, {"Jean DUPONT"}, {phrase, mention}},
      {"Timp_BicV", 21, {mention, pages}, {}},
      {"Timp_Sel2", 22, {}, {mention, pages}},
  };
  // In mode 1, for instance, Timp_Sel_V2 shows the sentence and the client's name without the page
  // mention; in mode 21 it shows the mention and the page number. The dismemberment keeps the
  // mention in modes 1, 12 and 22, but not in 2.
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.classe) + " " + std::to_string(c.mode));
    Pied(c.classe, c.mode);
    for (const std::string& t : c.montre) EXPECT_TRUE(Montre(t)) << t;
    for (const std::string& t : c.cache) EXPECT_FALSE(Montre(t)) << t;
  }
}

TEST_F(LegalFormFooters, TheOlderBncClassesPrintTheSentenceInTheTalmoEditionOnly) {
  verifieMiseEnPage = false;
  Charge(testing::kFoyerTransformation);
  CodeEdition = "TALMO";
  ASSERT_TRUE(EstEditionTalmo());
  // Under the default edition the previous test finds no sentence for the older Timp_Sel in this
  // same mode. The BIC class below shows that the edition changes nothing for it.
  Pied("Timp_Sel2", 1);
  EXPECT_TRUE(Montre(kMentionPiedTransformation));
  Pied("Timp_BicS", 1);
  EXPECT_FALSE(Montre(kMentionPiedTransformation));
  EXPECT_TRUE(Montre("Jean DUPONT"));
}

TEST_F(LegalFormFooters, NumberedPagesPutTheChapterFiveMillimetresLower) {
  verifieMiseEnPage = false;
  Charge(testing::kFoyerTransformation);
  ReglageNumerotation.Type = 1;
  ReglageNumerotation.Libelle = "Dossier DUPONT";
  // One letter repeated 120 times, so that the length left after any cut can be counted on the
  // page.
  ReglageNumerotation.Titre = std::string(120, 'c');
  ReglageNumerotation.Compteur = "4";
  for (const char* classe : {"Timp_Sel_V2", "Timp_Sel"}) {
    SCOPED_TRACE(classe);
    Pied(classe, 11);
    double yDossier = -1, yChapitre = -1;
    std::string chapitre;
    std::istringstream in(Pages());
    for (std::string l; std::getline(in, l);) {
      std::istringstream champs(l);
      int page;
      double x, y;
      // A line of the dump starts with page, x and y; those that do not are no drawn text and are
      // skipped.
      if (!(champs >> page >> x >> y)) continue;
      const std::string texte = l.substr(l.find("| ") + 2);
      if (texte == "Dossier DUPONT") yDossier = y;
      if (texte.rfind("ccc", 0) == 0) yChapitre = y, chapitre = texte;
    }
    // The -1 set at the start remains when a text was not found, and the difference below would
    // then mean nothing.
    ASSERT_GE(yDossier, 0);
    ASSERT_GE(yChapitre, 0);
    EXPECT_NEAR(yChapitre - yDossier, 5, 0.05);
    // The older layout cuts the chapter's part, " - <%page;" included, at 110.
    const size_t fin = chapitre.find_first_not_of('c');
    // Counts the leading "c": the position of the first other character, or the whole length when
    // there is none. The current layout keeps all 120.
    EXPECT_EQ(fin == std::string::npos ? chapitre.size() : fin,
              std::string(classe) == "Timp_Sel" ? 110u : 120u)
        << chapitre;
  }
}

TEST_F(LegalFormFooters, TheOkapiWealthCoEditionPrintsItsFooterOnly) {
  verifieMiseEnPage = false;
  Charge(testing::kFoyerTransformation);
  CodeEdition = "OKAPIWEALTHCO";
  TitreProduit = "KORVANE IV";
  ASSERT_TRUE(EstEditionOkapiWealthCo());
  for (const char* classe : {"Timp_Sel_V2", "Timp_BicV_V2"}) {
    // The three modes would otherwise give the client's name or the page mention; this edition's
    // sentence replaces both in each of them.
    for (int mode : {1, 11, 21}) {
      SCOPED_TRACE(std::string(classe) + " " + std::to_string(mode));
      Pied(classe, mode);
      EXPECT_TRUE(Montre("Ce document a été rédigé"));
      EXPECT_FALSE(Montre("Jean DUPONT"));
      EXPECT_FALSE(Montre(MentionPiedPage()));
    }
  }
}

// ---- Goldens ------------------------------------------------------------------------

TEST_F(LegalFormFrame, GoldenCoverAndDividerPages) {
  // Three different person rows: a sale without contract for the client, a sale with a contract
  // for the spouse, and the dismemberment with an empty row, which names the client without a
  // title.
  CompareGoldens({{"Timp_Sel_V2", "IMPSELARL", "True,1,MEDECI,", "impselarl"},
                  {"Timp_BicV_V2", "IMPBICV", "False,2,", "impbicv"},
                  {"Timp_SelDemembr_V2", "IMPSELDEMBR", "", "impseldembr"}},
                 "tests/reports/current/legal_form/golden");
}

}  // namespace
}  // namespace velmora
