#include "platform/host/window_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/host/window_host.h"

namespace velmora {
namespace {

WindowDescription ParseOk(const std::string& utf8) {
  WindowDescription d;
  std::string error;
  EXPECT_TRUE(WindowCatalogue::Parse("X", utf8, &d, &error)) << utf8 << ": " << error;
  return d;
}

WindowCatalogue Shipped() {
  WindowCatalogue catalogue;
  std::string error;
  EXPECT_TRUE(catalogue.LoadFolder(std::string(VELMORA_SOURCE_DIR) + "/resources/windows", &error))
      << error;
  return catalogue;
}

TEST(WindowCatalogue, CodedFieldsListTheirCodesWithLabelsOfSeveralWords) {
  const WindowDescription d = ParseOk(
      "field SITFAM number &Situation de famille\n"
      "values SITFAM 1=C\xC3\xA9libataire 2=Mari\xC3\xA9(e) 6=Union  libre   # the last two words\n"
      "field CODE text\n"
      "values code A=Tout=compris B=x\n");
  const CatalogueField* sitfam = d.FindField("SITFAM");
  ASSERT_NE(sitfam, nullptr);
  EXPECT_EQ(sitfam->caption, "&Situation de famille");
  ASSERT_EQ(sitfam->values.size(), 3u);
  EXPECT_EQ(sitfam->values[0].code, "1");
  EXPECT_EQ(sitfam->values[0].label, "C\xE9libataire");  // Windows-1252
  EXPECT_EQ(sitfam->values[1].label, "Mari\xE9(e)");
  EXPECT_EQ(sitfam->values[2].code, "6");
  EXPECT_EQ(sitfam->values[2].label, "Union libre");
  // Only the first "=" of a word separates the code from its label.
  const CatalogueField* code = d.FindField("CODE");
  ASSERT_EQ(code->values.size(), 2u);
  EXPECT_EQ(code->values[0].label, "Tout=compris");
}

TEST(WindowCatalogue, ColumnsTakeAKindAndACaption) {
  const WindowDescription d = ParseOk(
      "table TABLECLI NOM CREATION MONTANT\n"
      "table TABLE2 LIBELLE\n"
      "column creation date Cr\xC3\xA9""ation\n"
      "column MONTANT amount\n"
      "column LIBELLE text Libell\xC3\xA9  # comment\n");
  ASSERT_EQ(d.tables.size(), 2u);
  const CatalogueTable& t = d.tables[0];
  ASSERT_EQ(t.kinds.size(), 3u);
  ASSERT_EQ(t.captions.size(), 3u);
  EXPECT_EQ(t.kinds[0], ColumnKind::Text);
  EXPECT_EQ(t.captions[0], "");
  EXPECT_EQ(t.kinds[1], ColumnKind::Date);
  EXPECT_EQ(t.captions[1], "Cr\xE9""ation");
  EXPECT_EQ(t.kinds[2], ColumnKind::Amount);
  EXPECT_EQ(t.captions[2], "");
  EXPECT_EQ(d.tables[1].captions[0], "Libell\xE9");
}

TEST(WindowCatalogue, ButtonsAndAnswersJoinTheGroupOpenedAboveThem) {
  const WindowDescription d = ParseOk(
      "field NOM label Dossier\n"
      "answer RET Valider\n"
      "group Dossiers\n"
      "answer A01 Ouvrir un dossier\n"
      "field COLLECTE button Collecte\n"
      "field INFO label\n"
      "group \xC3\x89""changes\n"
      "answer A04 Importer\n"
      "group\n"
      "answer ESC Quitter\n");
  ASSERT_EQ(d.groups.size(), 2u);
  EXPECT_EQ(d.groups[1], "\xC9""changes");
  struct Case {
    const char* code;
    int group;
  };
  const Case answers[] = {{"RET", -1}, {"A01", 0}, {"A04", 1}, {"ESC", -1}};
  ASSERT_EQ(d.answers.size(), 4u);
  for (std::size_t i = 0; i < d.answers.size(); ++i) {
    EXPECT_EQ(d.answers[i].code, answers[i].code);
    EXPECT_EQ(d.answers[i].group, answers[i].group) << answers[i].code;
  }
  EXPECT_EQ(d.FindField("COLLECTE")->group, 0);
  EXPECT_EQ(d.FindField("INFO")->group, -1);  // only buttons are grouped
  EXPECT_EQ(d.FindField("NOM")->group, -1);
}

TEST(WindowCatalogue, AWordingIsTheFieldsTextOneParagraphALine) {
  const WindowDescription d = ParseOk(
      "field TEXTE label\n"
      "wording TEXTE Vos donn\xC3\xA9" "es restent ici.   # not part of it\n"
      "wording texte Adressez-vous au cabinet.\n"
      "field AUTRE label\n");
  EXPECT_EQ(d.FindField("TEXTE")->wording,
            "Vos donn\xE9" "es restent ici.\n\nAdressez-vous au cabinet.");
  EXPECT_EQ(d.FindField("AUTRE")->wording, "");
}

// The words of a notice are there from the opening, as the window's own;
// the program may still replace them.
TEST(WindowCatalogue, AWindowOpensWithItsWordingsAsValues) {
  const WindowDescription d = ParseOk("field TEXTE label\nwording TEXTE Lisez-moi.\n");
  HostWindow w("X", &d);
  EXPECT_EQ(w.Value("TEXTE"), "Lisez-moi.");
  w.SetValue("TEXTE", "Autre");
  EXPECT_EQ(w.Value("TEXTE"), "Autre");
}

// A button of its own answer counts among the window's answers, so that a
// scenario may end an entry with it.
TEST(WindowCatalogue, AButtonMayAnswerACodeOnceItsSwitchIsTicked) {
  const WindowDescription d =
      ParseOk("field LU switch\nfield OK button\npress ok tf0 lu\nanswer ESC Fermer\n");
  const CatalogueField* ok = d.FindField("OK");
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->answer, "TF0");
  EXPECT_EQ(ok->needs, "LU");
  EXPECT_TRUE(d.HasAnswer("TF0"));
  EXPECT_TRUE(d.HasAnswer("ESC"));
  EXPECT_FALSE(d.HasAnswer("RET"));
}

TEST(WindowCatalogue, MalformedValuesColumnsAreRefusedWithTheirLine) {
  struct Case {
    const char* text;
    const char* why;  // part of the error
  };
  const Case cases[] = {
      {"values CIVILITE 1=Monsieur\n", "not a field declared above"},
      {"values CIVILITE 1=Monsieur\nfield CIVILITE number\n", "not a field declared above"},
      {"field TEXTE label\nvalues TEXTE 1=Oui\n", "not a text or number field"},
      {"field OUI switch\nvalues OUI 1=Oui\n", "not a text or number field"},
      {"field C number\nvalues C Monsieur 1=M\n", "expected CODE=LABEL"},
      {"field C number\nvalues C 1=Monsieur 1=Madame\n", "code 1 twice"},
      {"field C number\nvalues C 1= 2=Madame\n", "code 1 has no label"},
      {"field C number\nvalues C =Monsieur\n", "without its code"},
      {"field C number\nvalues C\n", "expected: values"},
      {"field C number\nvalues C 1=M\nvalues C 2=F\n", "twice"},
      {"column CREATION date\n", "not a column"},
      {"table T NOM\ncolumn NOM money\n", "unknown column kind"},
      {"table T NOM\ncolumn NOM\n", "expected: column"},
      {"wording TEXTE Lisez-moi.\nfield TEXTE label\n", "not a field declared above"},
      {"field TEXTE label\nwording TEXTE\n", "expected: wording"},
      {"press OK TF0\nfield OK button\n", "not a button declared above"},
      {"field OK text\npress OK TF0\n", "not a button declared above"},
      {"field OK button\npress OK TF10\n", "expected: press"},
      {"field OK button\npress OK\n", "expected: press"},
      {"field OK button\nfield LU text\npress OK TF0 LU\n", "not a switch declared above"},
      {"answer TF0 Rechercher\nenter TF10\n", "expected: enter"},
      {"answer TF0 Rechercher\nenter TF0\nenter TF0\n", "enter twice"},
      {"answer ESC Fermer\nenter TF0\n", "no answer or button of the window gives it"},
  };
  for (const Case& c : cases) {
    WindowDescription d;
    std::string error;
    EXPECT_FALSE(WindowCatalogue::Parse("X", c.text, &d, &error)) << c.text;
    EXPECT_NE(error.find("X.win line "), std::string::npos) << error;
    EXPECT_NE(error.find(c.why), std::string::npos) << c.text << " -> " << error;
  }
}

// Whatever the desktop draws under a name (a field beside its caption, a
// switch, a button, a column header) reads in French, never as the
// program's internal name.
TEST(WindowCatalogue, ShippedWindowsNameEveryControlInFrench) {
  const WindowCatalogue catalogue = Shipped();
  int checked = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(VELMORA_SOURCE_DIR) +
                                                               "/resources/windows")) {
    if (entry.path().extension() != ".win") continue;
    const WindowDescription* d = catalogue.Find(entry.path().stem().string());
    ASSERT_NE(d, nullptr) << entry.path();
    EXPECT_FALSE(d->title.empty()) << d->name;
    std::set<char> keys;  // an access key leads to one control only
    for (const CatalogueField& f : d->fields) {
      if (f.kind == FieldKind::Label) continue;  // shows the program's text
      EXPECT_FALSE(f.caption.empty()) << d->name << " " << f.name;
      const std::size_t amp = f.caption.find('&');
      if (amp != std::string::npos && f.kind != FieldKind::Hidden) {
        ASSERT_LT(amp + 1, f.caption.size()) << d->name << " " << f.name;
        const char key = static_cast<char>(std::tolower(static_cast<unsigned char>(f.caption[amp + 1])));
        EXPECT_TRUE(keys.insert(key).second) << d->name << " " << f.name << ": " << f.caption;
      }
      ++checked;
    }
    for (const CatalogueTable& t : d->tables)
      for (std::size_t c = 0; c < t.columns.size(); ++c)
        EXPECT_FALSE(t.captions[c].empty()) << d->name << " " << t.name << " " << t.columns[c];
    for (const CatalogueAnswer& a : d->answers) {
      // An answer without a button is reached by its key (Escape, Enter, F10,
      // F1) or by a button field of the window that gives it.
      const bool pressed = std::any_of(d->fields.begin(), d->fields.end(),
                                       [&a](const CatalogueField& f) { return f.answer == a.code; });
      const bool byKey = a.code == "ESC" || a.code == "RET" || a.code == "TF0" || a.code == "TF1";
      EXPECT_TRUE(!a.label.empty() || byKey || pressed) << d->name << " " << a.code;
      const std::size_t amp = a.label.find('&');
      if (amp == std::string::npos) continue;
      ASSERT_LT(amp + 1, a.label.size()) << d->name << " " << a.code;
      const char key = static_cast<char>(std::tolower(static_cast<unsigned char>(a.label[amp + 1])));
      EXPECT_TRUE(keys.insert(key).second) << d->name << " " << a.code << ": " << a.label;
    }
  }
  EXPECT_GT(checked, 50);
}

TEST(WindowCatalogue, ShippedIdentityWindowOffersTheCodesAsWords) {
  const WindowCatalogue catalogue = Shipped();
  const WindowDescription* d = catalogue.Find("CLIENTIM");
  ASSERT_NE(d, nullptr);
  struct Case {
    const char* field;
    const char* code;
    const char* label;  // Windows-1252
  };
  const Case cases[] = {
      {"CIVILITE", "1", "Monsieur"},      {"CIVILITE", "2", "Madame"},
      {"CIVILITE", "3", "Mademoiselle"},  {"SITFAM", "1", "C\xE9libataire"},
      {"SITFAM", "2", "Mari\xE9(e)"},     {"SITFAM", "3", "Divorc\xE9(e)"},
      {"SITFAM", "4", "Veuf(ve)"},        {"SITFAM", "5", "Pacs\xE9(e)"},
      {"SITFAM", "6", "Union libre"},
  };
  for (const Case& c : cases) {
    const CatalogueField* f = d->FindField(c.field);
    ASSERT_NE(f, nullptr) << c.field;
    std::string label;
    for (const CatalogueChoice& v : f->values)
      if (v.code == c.code) label = v.label;
    EXPECT_EQ(label, c.label) << c.field << " " << c.code;
  }
  EXPECT_EQ(d->FindField("SITFAM")->values.size(), 6u);
}

TEST(WindowCatalogue, ShippedMenuGroupsItsEntriesAsAnAdviserReadsThem) {
  const WindowCatalogue catalogue = Shipped();
  const WindowDescription* menu = catalogue.Find("MENUIM");
  ASSERT_NE(menu, nullptr);
  const std::vector<std::string> titles = {"Dossiers", "\xC9""changes", "Simulations",
                                           "Impressions", "Outils"};
  EXPECT_EQ(menu->groups, titles);
  // Every menu entry sits in a group; the window's own keys stay below.
  const std::set<std::string> own = {"ESC", "FIN", "TF1", "FER"};
  for (const CatalogueAnswer& a : menu->answers)
    EXPECT_EQ(a.group < 0, own.count(a.code) == 1) << a.code;
  EXPECT_EQ(menu->FindField("COLLECTE")->group, 0);
  // The open dossier's name and situation come first.
  ASSERT_GE(menu->fields.size(), 2u);
  EXPECT_EQ(menu->fields[0].name, "NOMCLI");
  EXPECT_EQ(menu->fields[1].name, "SITUATION");
}

// The window names written in the program's sources: "OUVRE,NAME" and
// "NAME.WDW" in a string literal.
std::set<std::string> WindowsTheCodeOpens() {
  std::set<std::string> names;
  auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(std::string(VELMORA_SOURCE_DIR) + "/src")) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string upper = UpperAscii(buffer.str());
    for (std::size_t p = upper.find("\"OUVRE,"); p != std::string::npos;
         p = upper.find("\"OUVRE,", p + 1)) {
      std::size_t e = p + 7;
      while (e < upper.size() && word(upper[e])) ++e;
      if (e > p + 7) names.insert(upper.substr(p + 7, e - p - 7));
    }
    for (std::size_t p = upper.find(".WDW\""); p != std::string::npos;
         p = upper.find(".WDW\"", p + 1)) {
      std::size_t b = p;
      while (b > 0 && word(upper[b - 1])) --b;
      if (b > 0 && upper[b - 1] == '"' && b < p) names.insert(upper.substr(b, p - b));
    }
  }
  return names;
}

TEST(WindowCatalogue, EveryWindowTheProgramOpensHasItsFile) {
  const WindowCatalogue catalogue = Shipped();
  const std::set<std::string> names = WindowsTheCodeOpens();
  // The scan finds the windows opened by a written name and those whose
  // name the caller passes on.
  for (const char* known : {"CLIENTIM", "MENUIM", "MESSERR", "MESSINFO", "LSTCLI2", "TABAMORT"})
    EXPECT_EQ(names.count(known), 1u) << known;
  std::string missing;
  for (const std::string& name : names)
    if (!catalogue.Find(name)) missing += " " + name;
  EXPECT_EQ(missing, "") << "windows with no resources/windows/<NAME>.win";
}

}  // namespace
}  // namespace velmora
