// The raised pies against pictures kept from the drawing that stacked one
// sector per pixel of the side's height: the side swept in a few fills per
// slice must give the same picture, but for the anti-aliasing along edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/test_files.h"
#include "document/charts/chart.h"
#include "platform/canvas/picture.h"

namespace velmora {
namespace {

using velmora::testing::OutputDir;

struct Tranche {
  double valeur;
  uint32_t couleur;
};

struct CasCamembert {
  const char* nom;
  int largeur, hauteur;
  std::vector<Tranche> tranches;
  bool eclate;  // the biggest slice moved out
  double elevation;
  bool relief = true;
  bool marques = false;
  bool legende = false;
};

ChartModel Modele(const CasCamembert& c) {
  ChartModel m;
  m.kind = 5;
  m.width = c.largeur;
  m.height = c.hauteur;
  m.explode = c.eclate;
  m.elevation = c.elevation;
  m.view3d = c.relief;
  m.textFace = "Arial Narrow";
  m.legendVisible = c.legende;
  m.legendPosition = 3;
  m.legendPercent = true;
  ChartSeries& s = m.series[0];
  s.exists = s.active = true;
  s.marksVisible = c.marques;
  s.marksLabel = c.marques;
  int n = 0;
  for (const Tranche& t : c.tranches) s.points.push_back({t.valeur, "T" + std::to_string(++n), t.couleur});
  return m;
}

constexpr uint32_t kBleu = 0xFFCC00, kRouge = 0x6666FF, kMarine = 0xCC6633, kVert = 0x71B33C,
                   kOr = 0x00A5FF, kGrisClair = 0xC0C0C0;

const CasCamembert kCas[] = {
    // The legal-form print's pie, at the size it is drawn.
    {"trois_eclate", 750, 475, {{4763, kBleu}, {2800, kRouge}, {1200, kMarine}}, true, 320,
     true, false, true},
    {"deux_moities", 300, 190, {{50, kBleu}, {50, kRouge}}, false, 315},
    {"quarts_eclates", 300, 190, {{25, kBleu}, {25, kRouge}, {25, kMarine}, {25, kVert}}, true,
     320},
    {"minuscule", 300, 190, {{1000, kBleu}, {2, kRouge}, {300, kVert}}, true, 320},
    {"plus_de_moitie", 300, 190, {{70, kBleu}, {20, kRouge}, {10, kVert}}, true, 320},
    {"plus_de_moitie_devant", 300, 190, {{10, kVert}, {70, kBleu}, {20, kRouge}}, true, 320},
    {"entiere", 300, 190, {{100, kOr}}, true, 320},
    {"avec_zero", 300, 190, {{40, kBleu}, {0, kRouge}, {60, kVert}}, false, 344},
    {"dix_marquees", 400, 260,
     {{30, kBleu}, {22, kRouge}, {14, kMarine}, {9, kVert}, {7, kOr}, {6, kGrisClair},
      {5, 0x9933CC}, {4, 0x3399FF}, {2, 0x999900}, {1, 0x0000CC}},
     true, 320, true, true},
    {"plate", 300, 190, {{60, kBleu}, {40, kRouge}}, true, 320, false},
};

std::string Golden(const char* nom) {
  return std::string(VELMORA_SOURCE_DIR) + "/tests/document/charts/golden/pie_" + nom + ".png";
}

int Ecart(uint32_t a, uint32_t b) {
  int e = 0;
  for (int k = 0; k < 24; k += 8)
    e = std::max(e, std::abs(static_cast<int>((a >> k) & 0xFF) - static_cast<int>((b >> k) & 0xFF)));
  return e;
}

TEST(CamembertEnRelief, LooksAsTheSliceBySliceDrawingDid) {
  for (const CasCamembert& c : kCas) {
    SCOPED_TRACE(c.nom);
    const PicturePtr image = DessineGraphe(Modele(c));
    ASSERT_NE(image, nullptr);
    ASSERT_TRUE(image->WritePng(OutputDir("charts") + "/pie_" + c.nom + ".png"));
    const PicturePtr attendu = LoadPngPicture(Golden(c.nom));
    ASSERT_NE(attendu, nullptr);
    const std::vector<uint32_t> a = attendu->Pixels(), b = image->Pixels();
    ASSERT_EQ(a.size(), b.size());
    size_t differents = 0, visibles = 0;
    int pire = 0;
    for (size_t i = 0; i < a.size(); ++i) {
      const int e = Ecart(a[i], b[i]);
      pire = std::max(pire, e);
      differents += e > 0;
      visibles += e > 24;
    }
    // Edges may shade differently (one fill against many stacked ones);
    // a shape or a colour that moved would change far more pixels.
    EXPECT_LT(static_cast<double>(differents) / static_cast<double>(a.size()), 0.04)
        << "worst " << pire;
    EXPECT_LT(static_cast<double>(visibles) / static_cast<double>(a.size()), 0.005)
        << "worst " << pire;
  }
}

}  // namespace
}  // namespace velmora
