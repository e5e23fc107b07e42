#include "document/tables/table_styles.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(StyleTableau, PresetsAndAnUnknownNumber) {
  const TStyleTableau p1(1), p4(4), autre(7);
  EXPECT_EQ(p1.Police, "Times New Roman");
  EXPECT_EQ(p1.TailleTexte, 11);
  EXPECT_EQ(p1.Ombrage1, 95);
  EXPECT_EQ(p1.Bordures, (std::array<int, 4>{8, 0, 0, 4}));
  EXPECT_EQ(p1.Nom, "DarvoleModel1");
  EXPECT_EQ(p4.Couleurs[0].NumeroRtf, RTF_JAUNEDIVUVA.NumeroRtf);
  EXPECT_EQ(p4.Epaisseurs, (std::array<int, 3>{-2, -1, -2}));
  EXPECT_EQ(p4.Mode, 1);
  EXPECT_EQ(autre.Police, "");
  EXPECT_EQ(autre.TailleTexte, 0);
}

TEST(ModeleTableau, ColumnRangesBecomeValueLists) {
  outils_tableau::TTableau t("AUCUN", nullptr);
  EXPECT_TRUE(t.Proprietes.empty());
  struct Cas {
    const char* definition;
    const char* attendu;
  };
  const Cas cas[] = {{"1..2:A,3..3:B", "A,A,B,"},
                     {"0..2:X", "X,X,"},  // column 0 is skipped
                     {" 1..2 : Y ", "Y,Y,"},
                     {"5:Z", ""},
                     {"1..100000000:W", ""}};
  for (const Cas& c : cas) {
    t.DefinitPropriete("L1", "shade", c.definition);
    if (std::string(c.attendu).empty() && c.definition[0] == '1') {
      EXPECT_EQ(t.Valeur("L1", "shade").size(), 64u * 2) << c.definition;  // bounded
      continue;
    }
    EXPECT_EQ(t.Valeur("L1", "shade"), c.attendu) << c.definition;
  }
  EXPECT_EQ(t.Proprietes.size(), 1u);  // replaced, not added again
}

TEST(ModeleTableau, CopiesTakeTheElevenPropertiesThenTheirOwn) {
  outils_tableau::TTableau t("QV01TABLEAU", nullptr);
  EXPECT_EQ(t.Numero, 6);
  EXPECT_EQ(t.Suites[0], "(Suite)");
  EXPECT_EQ(t.Largeur, 240);
  EXPECT_EQ(t.Valeur("T2", "taille texte"), t.Valeur("T1", "taille texte"));
  EXPECT_EQ(t.Valeur("T2", "position ligne").substr(0, 14), "BOXLINEBOTTOM,");
  EXPECT_EQ(t.Valeur("S1", "style texte").substr(0, 15), "GRAS+NONITALIC,");
  EXPECT_EQ(t.Valeur("FS1", "taille ligne").substr(0, 2), "1,");
  EXPECT_EQ(t.Valeur("T1_2_4_4_1", "position ligne").substr(0, 50),
            "BOXLINENONE,BOXLINENONE,BOXLINELEFT,BOXLINENONE,BO");
  t.DefinitPropriete("X", "INCONNU", "");
  EXPECT_EQ(t.Valeur("X", "shade"), "");
  EXPECT_NE(std::find(t.Proprietes.begin(), t.Proprietes.end(), "Xstyle texte="),
            t.Proprietes.end());
  t.ChargeModele("QV02TABLEAU", 6);
  EXPECT_EQ(t.Valeur("L1", "taille texte").substr(0, 5), "10,8,");
  EXPECT_EQ(t.Valeur("B6", "taille texte").substr(0, 2), "6,");
  t.ChargeModele("QV01TRANSPARENT", 6);
  EXPECT_EQ(t.Valeur("L23", "position ligne").substr(0, 36),
            "BOXLINENONE,BOXLINENONE,BOXLINEBOTTO");
  EXPECT_EQ(t.Valeur("L3", "style texte").substr(0, 5), "GRAS,");
}

}  // namespace
}  // namespace velmora
