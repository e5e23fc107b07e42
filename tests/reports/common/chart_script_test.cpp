// The chart-script builder: the lines it writes and the cleaning of the texts
// it is handed, so that no title or label can start a command of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/charts/chart.h"
#include "foundation/system/files.h"
#include "reports/common/chart_script.h"

namespace velmora {
namespace {

TEST(ChartScript, TextsLoseLineBreaksControlCharactersAndPlus) {
  const struct {
    const char* texte;
    const char* nettoye;
  } cas[] = {
      {"Jean\r\nDUPONT", "JeanDUPONT"},
      {"Imm.+prof.", "Imm.prof."},
      {"a\tb\x01" "c\x7F", "abc"},
      {"Société #1 = 5 %", "Société #1 = 5 %"},
      {"", ""},
  };
  for (const auto& c : cas) EXPECT_EQ(NettoieTexteGraphe(c.texte), c.nettoye) << c.texte;
}

TEST(ChartScript, ADesignationCannotRenameThePicture) {
  ScriptGraphe g;
  g.Parametre("TYPEGRAPHE", "2")
      .NomGraphe("WMF")
      .Serie(1, "\r\n#PARAMETRES=NOMGRAPHE=../x")
      .Valeur(1, "12\r\n#PARAMETRES=NOMGRAPHE=../y")
      .Etiquette("Actif\n#PARAMETRES=EXTENSIONGRAPHE=EXE")
      // A slice's parts keep their places: a "+" in the label cannot shift them.
      .Tranche("100", "Rev.+$FF0000\r\n#PARAMETRES=NOMGRAPHE=../z", "$00FF00");
  const std::vector<std::string> script = g.Termine();
  EXPECT_EQ(script, (std::vector<std::string>{
                        "INIT=!", "#PARAMETRES=TYPEGRAPHE=2",
                        "#PARAMETRES=NOMGRAPHE=" + RepertoireTemporaire + "nomgraphe",
                        "#PARAMETRES=EXTENSIONGRAPHE=WMF", "#SERIES=#1 #PARAMETRES=NOMGRAPHE=../x",
                        "#VALEURS=#1 12#PARAMETRES=NOMGRAPHE=../y",
                        "#ETIQUETTES=Actif#PARAMETRES=EXTENSIONGRAPHE=EXE",
                        "#AJOUTEC=100+Rev.$FF0000#PARAMETRES=NOMGRAPHE=../z+$00FF00", "FIN=!"}));
  // The chart engine reads each line as one command: the name and extension
  // stay the program's.
  Tgraphe graphe;
  graphe.GenereGraphe(script);
  EXPECT_EQ(graphe.Modele().name, RepertoireTemporaire + "nomgraphe");
  EXPECT_EQ(graphe.Modele().extension, "WMF");
}

TEST(ChartScript, APieWithoutLegendPositionHasNoLegend) {
  const struct {
    int position;
    std::vector<std::string> legende;
  } cas[] = {
      {0, {"#PARAMETRES=LEGENDE=0"}},
      {3, {"#PARAMETRES=LEGENDE=1", "#PARAMETRES=LEGENDEPOSITION=3"}},
  };
  for (const auto& c : cas) {
    const std::vector<std::string> script = DebutCamembert("100+80+5", c.position, "100+4", 3).Termine();
    std::vector<std::string> legende;
    for (const std::string& l : script)
      if (l.rfind("#PARAMETRES=LEGENDE", 0) == 0) legende.push_back(l);
    EXPECT_EQ(legende, c.legende) << c.position;
    EXPECT_EQ(script[2], "#PARAMETRES=DIMENSIONXY=100+80+5");
    EXPECT_EQ(script[script.size() - 2], "#PARAMETRES=STYLEOBRUNE=3");
  }
}

}  // namespace
}  // namespace velmora
