#include "reports/support/layout_check.h"

#include <algorithm>
#include <limits>

#include "platform/canvas/canvas_fonts.h"
#include "platform/canvas/report_canvas.h"
#include "platform/text_encoding.h"

namespace velmora::testing {
namespace {

// What no printer prints, mm from each edge of the sheet.
constexpr double kBordNonImprimable = 4;
// Rounding of positions and widths a layout may carry without a reader
// seeing anything.
constexpr double kTolerance = 0.3;

struct Boite {
  double gauche, haut, droite, bas;
};

Boite BoiteTexte(const CanvasItem& it) {
  const double l = it.justify == Justify::Block && it.width > 0 ? it.width
                                                                 : TextWidthMm(it.font, it.text);
  double g = it.x;
  if (it.justify == Justify::Right) g = it.x - l;
  if (it.justify == Justify::Center) g = it.x - l / 2;
  return {g, it.baseline - FontAscentMm(it.font), g + l, it.baseline + FontDescentMm(it.font)};
}

Boite BoiteElement(const CanvasItem& it) {
  if (it.kind == CanvasItem::Kind::Text) return BoiteTexte(it);
  return {std::min(it.x, it.x2), std::min(it.y, it.y2), std::max(it.x, it.x2),
          std::max(it.y, it.y2)};
}

bool EstCorps(const CanvasItem& it) {
  return it.role != ItemRole::Header && it.role != ItemRole::Footer &&
         (it.kind == CanvasItem::Kind::Text || it.kind == CanvasItem::Kind::Picture);
}

bool FinitParLaMarque(const std::string& texte) {
  return !texte.empty() && texte.back() == kEllipsis;
}

std::string TexteDe(const CanvasItem& it) {
  return it.kind == CanvasItem::Kind::Text ? Cp1252ToUtf8(it.text) : std::string("(picture)");
}

void VerifiePage(int numero, const CanvasPage& page, bool derniere,
                 std::vector<FauteMiseEnPage>& fautes) {
  auto faute = [&](const std::string& motif, const CanvasItem* it) {
    fautes.push_back({numero, motif, it ? TexteDe(*it) : std::string()});
  };
  // The bands: from the sheet's edge to the far side of what the header or
  // footer drew.
  double basEntete = -1;
  double hautPied = std::numeric_limits<double>::max();
  for (const CanvasItem& it : page.items) {
    if (it.role == ItemRole::Header) basEntete = std::max(basEntete, BoiteElement(it).bas);
    if (it.role == ItemRole::Footer) hautPied = std::min(hautPied, BoiteElement(it).haut);
  }

  std::vector<std::pair<Boite, const CanvasItem*>> textes;
  const CanvasItem* dernier = nullptr;
  bool autreQuUnTitre = false;
  for (const CanvasItem& it : page.items) {
    if (it.kind == CanvasItem::Kind::Text && it.text.find_first_not_of(' ') == std::string::npos)
      continue;
    const Boite b = BoiteElement(it);
    if (b.gauche < kBordNonImprimable - kTolerance || b.haut < kBordNonImprimable - kTolerance ||
        b.droite > page.Width() - kBordNonImprimable + kTolerance ||
        b.bas > page.Height() - kBordNonImprimable + kTolerance)
      faute("outside the printable area", &it);
    if (it.kind == CanvasItem::Kind::Text) textes.push_back({b, &it});
    if (it.kind == CanvasItem::Kind::Text && it.room > 0 && !FinitParLaMarque(it.text) &&
        b.droite - b.gauche > it.room + kTolerance / 3)
      faute("wider than its cell", &it);
    if (!EstCorps(it)) continue;
    if (b.haut < basEntete - kTolerance) faute("in the header band", &it);
    if (b.bas > hautPied + kTolerance) faute("in the footer band", &it);
    if (dernier && dernier->role != ItemRole::Title) autreQuUnTitre = true;
    dernier = &it;
  }
  if (!dernier) {
    faute("empty page", nullptr);
  } else if (dernier->role == ItemRole::TableHeading) {
    faute("table heading at the foot of the page", dernier);
  } else if (dernier->role == ItemRole::Title && autreQuUnTitre && !derniere) {
    faute("title at the foot of the page", dernier);
  }

  // Texts in order of their tops: each is compared with those that start
  // above its foot only.
  std::stable_sort(textes.begin(), textes.end(),
            [](const auto& a, const auto& b) { return a.first.haut < b.first.haut; });
  for (size_t i = 0; i < textes.size(); ++i) {
    const Boite& a = textes[i].first;
    for (size_t j = i + 1; j < textes.size() && textes[j].first.haut < a.bas; ++j) {
      const Boite& b = textes[j].first;
      const double large = std::min(a.droite, b.droite) - std::max(a.gauche, b.gauche);
      const double haut = std::min(a.bas, b.bas) - std::max(a.haut, b.haut);
      const double moindre = std::min(a.bas - a.haut, b.bas - b.haut);
      if (large > kTolerance && haut > moindre / 4)
        fautes.push_back({numero, "overlaps \"" + TexteDe(*textes[j].second) + "\"",
                          TexteDe(*textes[i].second)});
    }
  }
}

}  // namespace

std::string FauteMiseEnPage::Decrit() const {
  std::string d = "page " + std::to_string(page) + ": " + motif;
  if (!texte.empty()) d += ": \"" + texte + "\"";
  return d;
}

std::vector<FauteMiseEnPage> VerifieMiseEnPage(const std::vector<CanvasPage>& pages) {
  std::vector<FauteMiseEnPage> fautes;
  for (size_t n = 0; n < pages.size(); ++n)
    VerifiePage(static_cast<int>(n + 1), pages[n], n + 1 == pages.size(), fautes);
  return fautes;
}

std::string DecritFautes(const std::vector<FauteMiseEnPage>& fautes) {
  std::string d;
  for (const FauteMiseEnPage& f : fautes) d += f.Decrit() + "\n";
  return d;
}

}  // namespace velmora::testing
