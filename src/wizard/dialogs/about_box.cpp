#include "wizard/dialogs/about_box.h"

#include <cmath>

#include "foundation/text/positions.h"
#include "wizard/colours.h"

namespace velmora {
namespace {

// 0 is the form model's "the desktop's own colour": the darkest other value
// is black on screen.
constexpr int32_t kNoir = 0x010101;
constexpr int kLignesMax = 12;
constexpr int kPeinturesMax = 198;
constexpr int kPeinturesParLigne = 20;
constexpr int kBalancementMax = 100;
constexpr int kRetourCentre = 15;

std::vector<std::string>& Textes() {
  static std::vector<std::string> textes;
  return textes;
}

std::vector<std::string> TextesParDefaut() { return {"Velmora", "Impression et export"}; }

}  // namespace

void FixeTextesAPropos(const std::string& programme, const std::string& version,
                       const std::string& dateExecutable) {
  std::vector<std::string> lignes;
  if (!programme.empty()) lignes.push_back(programme);
  if (!version.empty()) lignes.push_back(version);
  if (dateExecutable.size() == 8)
    lignes.push_back("Programme du " + CopyFrom(dateExecutable, 7, 2) + "/" +
                     CopyFrom(dateExecutable, 5, 2) + "/" + CopyFrom(dateExecutable, 1, 4));
  if (lignes.size() > kLignesMax) lignes.resize(kLignesMax);
  Textes() = lignes;
}

const std::vector<std::string>& TextesAPropos() {
  if (Textes().empty()) Textes() = TextesParDefaut();
  return Textes();
}

void ReinitialiseTextesAPropos() { Textes().clear(); }

EtoilesAPropos::EtoilesAPropos(uint32_t graine) : etat_(graine ? graine : 1) {
  points.resize(kNombre);
  for (Point& p : points) Replace(p);
}

uint32_t EtoilesAPropos::Hasard() {
  // xorshift32: small, and the same sequence on every platform.
  etat_ ^= etat_ << 13;
  etat_ ^= etat_ >> 17;
  etat_ ^= etat_ << 5;
  return etat_;
}

void EtoilesAPropos::Replace(Point& p) {
  const double dx = static_cast<int>(Hasard() % (2 * kRetourCentre + 1)) - kRetourCentre;
  const double dy = static_cast<int>(Hasard() % (2 * kRetourCentre + 1)) - kRetourCentre;
  p.x = centreX + dx;
  p.y = centreY + dy;
  p.couleur = static_cast<int32_t>(Hasard() & 0xFFFFFF);
}

void EtoilesAPropos::Souris(int x, int y) {
  suitSouris = true;
  centreX = x;
  centreY = y;
}

void EtoilesAPropos::Pas() {
  if (!suitSouris) {
    balancement_ += sens_ * 2;
    if (balancement_ >= kBalancementMax || balancement_ <= -kBalancementMax) sens_ = -sens_;
    centreX = kLargeur / 2.0 + balancement_;
  }
  for (Point& p : points) {
    // Each point steps away in proportion to its distance: the nearer ones
    // crawl, the outer ones rush out.
    p.x += (p.x - centreX) / 16.0;
    p.y += (p.y - centreY) / 16.0;
    if (p.x < 0 || p.y < 0 || p.x >= kLargeur || p.y >= kHauteur) Replace(p);
  }
  compteur = compteur >= kPeinturesMax ? 0 : compteur + 1;
}

int EtoilesAPropos::Epaisseur(const Point& p) const {
  const double d = std::hypot(p.x - centreX, p.y - centreY);
  return 1 + static_cast<int>(d / 60.0);
}

TAPROPOS::TAPROPOS() : FormModel("TAPROPOS", "A propos ...") {
  FormControl& boite = Add("PaintBox1", ControlKind::Panel);
  boite.colour = kNoir;
  boite.width = EtoilesAPropos::kLargeur;
  boite.height = EtoilesAPropos::kHauteur;
  for (const char* nom : {"Ligne1", "Ligne2"}) {
    FormControl& l = Add(nom, ControlKind::Label, "PaintBox1");
    l.fontColour = kBlanc;
    l.fontSize = 12;
    l.colour = kNoir;
  }
  Add("BT_fermer", ControlKind::Button, "", "Fermer");
  OnClick("PaintBox1", [this] { Close(); });
  OnClick("BT_fermer", [this] { Close(); });
  OnMouse("PaintBox1", [this](MousePhase phase, int x, int y) {
    if (phase == MousePhase::Move) etoiles.Souris(x, y);
  });
  OnKey = [this](int touche) {
    if (touche != 27) return false;
    Close();
    return true;
  };
  Peint();
}

void TAPROPOS::Timer1Timer() {
  etoiles.Pas();
  Peint();
  Repaint();
}

void TAPROPOS::Peint() {
  const std::vector<std::string>& textes = TextesAPropos();
  const int n = static_cast<int>(textes.size());
  const int premiere = etoiles.compteur / kPeinturesParLigne;
  (*this)["Ligne1"].caption = textes[static_cast<size_t>(premiere % n)];
  (*this)["Ligne2"].caption = n > 1 ? textes[static_cast<size_t>((premiere + 1) % n)] : "";
}

}  // namespace velmora
