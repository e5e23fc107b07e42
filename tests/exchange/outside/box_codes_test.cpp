#include "exchange/outside/box_codes.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(BoxCodes, CodesAndNumbers) {
  struct Cas {
    const char* code;
    int16_t numero;
  };
  const Cas cas[] = {
      {"0TA", 0},       {"P", 2241},     {"1AJ", 2218},   {"4BA", 2102},   {"4BB", 1114},
      {"4BC", 1113},    {"6PSS", 1954},  {"6DE", 1032},   {"6DEP", 1033},  {" 1AJV  ", 6},
      {"1ajv", DR_Erreur}, {"6SS", DR_Erreur}, {"", DR_Erreur}, {"1AJ V", DR_Erreur},
  };
  for (const auto& c : cas) EXPECT_EQ(IndiceCaseDR(c.code), c.numero) << "'" << c.code << "'";
  EXPECT_EQ(DR_1AJ, 2218);
  EXPECT_EQ(NB_Cases, 2242);
  EXPECT_EQ(DR_Erreur, 2243);
}

TEST(BoxCodes, EveryBoxRoundTrips) {
  for (int16_t box = 0; box < NB_Cases; ++box) {
    const std::string code = NomCaseDR(box);
    ASSERT_FALSE(code.empty()) << box;
    ASSERT_EQ(IndiceCaseDR(code), box) << code;
  }
  EXPECT_EQ(NomCaseDR(NB_Cases), "");
  EXPECT_EQ(NomCaseDR(-1), "");
}

TEST(BoxCodes, KindOfAValue) {
  struct Cas {
    const char* valeur;
    int type;
  };
  const Cas cas[] = {{"o", kValeurOuiNon}, {" N ", kValeurOuiNon}, {"12/05/1970", kValeurDate},
                     {"1500,50", kValeurNombre}, {"", kValeurNombre}, {"OUI", kValeurNombre}};
  for (const auto& c : cas) EXPECT_EQ(TypeValeurCase(c.valeur), c.type) << c.valeur;
}

}  // namespace
}  // namespace velmora
