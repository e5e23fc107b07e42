#include <gtest/gtest.h>

#include <set>

#include "common/scripted_host_support.h"
#include "wizard/dispatch_table.h"
#include "wizard/wizard_fixture.h"

namespace velmora {
namespace {

using testing::JournalDocuments;
using testing::ScriptedHostForTest;
using testing::WizardTest;

TEST(TableDispatch, ChoosesTheDocumentCodeAndTheClassOfEachFamily) {
  struct Cas {
    const char* code;
    const char* champ2;
    bool nouvelles;
    bool okapi;
    const char* codeDocument;  // nullptr: no entry
    const char* classe;
  };
  const Cas cas[] = {
      {"IMPSUCC", "000000001", true, false, "IMPSUCC", "Timp_succ_V2"},
      {"IMPSUCC", "1", true, false, "IMPSUCC1", "Timp_succ_V2"},
      {"IMPSUCC", "1", false, false, "IMPSUCC1", "Timp_succ"},
      {"IMPSUCC2", "000000001", true, false, "IMPSUCC01", "Timp_succ1_V2"},
      {"IMPSUCC2", "2", false, false, "IMPSUCC11", "Timp_succ1"},
      {"IMPEVOL", "000000001", true, true, "IMPEVOL1", "TImp_EvolOKW_V2"},
      {"IMPEVOL", "1", false, true, "IMPEVOL1", "TImp_EvolOKW"},
      {"IMPPAT", "1", true, true, "IMPPAT", "Timp_actif_V2"},
      {"IMPEVOL", "000000001", false, false, "IMPEVOL", "Timp_evol1"},
      {"IMPEVOL", "1", true, false, "IMPEVOL1", "Timp_evol1_V2"},
      {"IMPVLIBRV", "1", true, false, "IMPVLIB", "Timp_VerLibRtViag_V2"},
      {"IMPNEWPER", "1", false, false, "IMPNEWPER", "Timp_SimNewPER_V2"},
      {"IMPSIMAVN", "1", false, false, "IMPSIMAVN", "Timp_AssVieN"},
      {"IMPTALMO", "1", true, false, "IMPTALMO", "Timp_Talmo"},
      {"IMPSYNSCI", "1", false, false, "IMPSYNSCI", "TImp_Synth_SimSCI"},
      {"IMPARTICI", "1", true, false, nullptr, ""},
      {"impvelmor", "1", true, false, nullptr, ""},
  };
  for (const auto& c : cas) {
    const ChoixClasse choix = ChoisitClasseImpression(c.code, c.champ2, c.nouvelles, c.okapi);
    EXPECT_EQ(choix.trouve, c.codeDocument != nullptr) << c.code;
    if (!c.codeDocument) continue;
    EXPECT_EQ(choix.codeDocument, c.codeDocument) << c.code << " " << c.champ2;
    EXPECT_EQ(choix.classe, c.classe) << c.code << " " << c.champ2;
  }
}

// The OkapiWealthCo edition's evolution is the one code with two lines.
TEST(TableDispatch, HoldsEightyDistinctPrintCodes) {
  std::set<std::string> codes;
  for (const EntreeDispatch& e : TableDispatch()) codes.insert(e.code);
  EXPECT_EQ(TableDispatch().size(), 81u);
  EXPECT_EQ(codes.size(), 80u);
}

class ObjetsImpression : public WizardTest {};

TEST_F(ObjetsImpression, OneObjectPerOptionRowOfTheOpenDossier) {
  ScriptedHostForTest hote("");
  LigneOptions("20261213100000", "IMPVELMOR,1,O");
  LigneOptions("20261213100001", "IMPVELMOR,1,O", "020000011");  // another dossier
  LigneOptions("20261213100002", "IMPVLIBRV,1,O");
  LigneOptions("20261213100003", "IMPSUCC,1,O");
  TForm1 f;
  f.CreeDocuments(f.DocumentsApercu, &f.FluxApercu);
  ASSERT_EQ(f.DocumentsApercu.size(), 3u);
  EXPECT_EQ(f.DocumentsApercu[0]->CodeDocument, "IMPVELMOR");
  EXPECT_EQ(f.DocumentsApercu[0]->CleInterfa, "20261213100000");
  EXPECT_EQ(f.DocumentsApercu[1]->CodeDocument, "IMPVLIB");
  EXPECT_EQ(f.DocumentsApercu[2]->CodeDocument, "IMPSUCC1");
  // Rows of other dossiers still count in the gauge.
  EXPECT_EQ(f["bar"].maximum, 4);
  EXPECT_EQ(f["bar"].position, 4);
  EXPECT_FALSE(SyntheseCessionPresente);
}

TEST_F(ObjetsImpression, SameCodeTwiceTakesTheFlagLinesInOrder) {
  ScriptedHostForTest hote("");
  LigneOptions("20261213100000", "IMPVELMOR,1,O");
  LigneOptions("20261213100001", "IMPVELMOR,1,O");
  TForm1 f;
  f.DrapeauxChapitres = {"IMPVELMOR=IMPVELMOR,1,O,N,", "AUTRE=AUTRE,1,O,",
                         "IMPVELMOR=IMPVELMOR,1,N,O,"};
  f.CreeDocuments(f.DocumentsSortie, &f.CanevasSortie);
  f.GenereDocuments(f.DocumentsSortie);
  EXPECT_EQ(JournalDocuments(),
            (std::vector<std::string>{"IMPVELMOR|20261213100000|IMPVELMOR,1,O,N,",
                                      "IMPVELMOR|20261213100001|IMPVELMOR,1,N,O,"}));
  EXPECT_EQ(f.DrapeauxChapitres, std::vector<std::string>{"AUTRE=AUTRE,1,O,"});
}

TEST_F(ObjetsImpression, BusinessSaleSynthesisIsRememberedUntilTheClose) {
  ScriptedHostForTest hote("");
  LigneOptions("20261213100000", "IMPSYNCE,1,O");
  TForm1 f;
  f.CreeDocuments(f.DocumentsApercu, &f.FluxApercu);
  EXPECT_TRUE(SyntheseCessionPresente);
  f.CreeDocuments(f.DocumentsApercu, &f.FluxApercu);
  EXPECT_TRUE(SyntheseCessionPresente);
  ASSERT_TRUE(f.Close());
  EXPECT_FALSE(SyntheseCessionPresente);
}

TEST_F(ObjetsImpression, ACodeWithoutItsClassIsReportedOncePerJobAndSkipped) {
  ScriptedHostForTest hote("");
  LigneOptions("20261213100000", "IMPPERP,1,O");
  LigneOptions("20261213100001", "IMPPERP,1,O");
  LigneOptions("20261213100002", "IMPVELMOR,1,O");
  LigneOptions("20261213100003", "IMPFOO,1,O");  // no entry at all: skipped silently
  TForm1 f;
  f.CreeDocuments(f.DocumentsApercu, &f.FluxApercu);
  f.CreeDocuments(f.DocumentsApercu, &f.FluxApercu);
  EXPECT_EQ(f.DocumentsApercu.size(), 1u);
  EXPECT_EQ(hote.Commands(),
            std::vector<std::string>{
                "ERREUR,L'impression IMPPERP n'est pas encore disponible dans cette version."});
}

}  // namespace
}  // namespace velmora
