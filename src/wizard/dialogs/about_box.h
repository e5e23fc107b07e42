// The about box of the wizard: a black box in which points of random colours
// stream out from a moving centre, while the program's name, version and
// date pass two lines at a time in white. A click, its button or Escape
// closes it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/forms/form_model.h"

namespace velmora {

// The lines the box shows (at most twelve); the program sets them at
// start-up: its name, its version, the executable's date (AAAAMMJJ, may be
// empty).
void FixeTextesAPropos(const std::string& programme, const std::string& version,
                       const std::string& dateExecutable);
const std::vector<std::string>& TextesAPropos();
void ReinitialiseTextesAPropos();

// The moving points, with a generator of its own so that a run can be
// replayed.
class EtoilesAPropos {
 public:
  static constexpr int kLargeur = 312;
  static constexpr int kHauteur = 213;
  static constexpr int kNombre = 500;

  struct Point {
    double x = 0, y = 0;
    int32_t couleur = 0;
  };

  explicit EtoilesAPropos(uint32_t graine = 1);
  // One tick of the timer (25 ms).
  void Pas();
  // The mouse over the box: the centre follows it from now on.
  void Souris(int x, int y);
  // Pen width of a point: grows with its distance from the centre.
  int Epaisseur(const Point& p) const;

  std::vector<Point> points;
  double centreX = kLargeur / 2.0;
  double centreY = kHauteur / 2.0;
  int compteur = 0;  // paints, 0 to 198
  bool suitSouris = false;

 private:
  void Replace(Point& p);
  uint32_t Hasard();
  uint32_t etat_;
  int balancement_ = 0;
  int sens_ = 1;
};

class TAPROPOS : public FormModel {
 public:
  TAPROPOS();
  // One tick of the timer: the points move, the box is painted again.
  void Timer1Timer();
  EtoilesAPropos etoiles;

 private:
  void Peint();
};

}  // namespace velmora
