// Charts of the reports: a short text script ("INIT=!", "#PARAMETRES=...",
// "#VALEURS=#1 ...", "FIN=!") turned into a vector picture of bar, line or pie
// series that the report places with InsereImage.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas/picture.h"

namespace velmora {

// What a script asks of the chart (our own model of the chart control).
struct ChartPoint {
  double value = 0;
  std::string label;
  uint32_t colour = 0;
};

struct ChartSeries {
  bool exists = false;
  bool active = false;
  std::string title;
  uint32_t colour = 0;
  std::vector<ChartPoint> points;
  bool marksVisible = false;
  bool marksPercent = false;
  bool marksLabel = false;
  int symbol = 0;  // 0 none, 1..9 marker shapes
};

struct ChartModel {
  int kind = 0;  // 2 bar, 3 line, 5 pie; 0: no series created
  std::array<ChartSeries, 10> series;
  std::string name;
  std::string extension;
  std::string title;
  uint32_t background = 0xFFFFFF;
  uint32_t backWall = 0xFFFFFF;
  uint32_t leftWall = 0xFFFFFF;
  bool view3d = true;
  int depth = 30;  // % of the bar slot
  bool legendVisible = false;
  int legendPosition = 0;  // 0 left, 1 right, 2 top, 3 bottom
  bool legendPercent = false;
  int width = 400;
  int height = 300;
  bool axisXVisible = false;
  bool axisYVisible = false;
  bool leftMaxFixed = false;
  double leftMin = 0;
  double leftMax = 0;
  bool gridX = false;
  bool gridY = false;
  int gridWidth = 1;
  bool stacked = false;
  int barWidth = 90;
  bool barGradient = false;
  bool cylinder = false;
  int dash = 0;  // 0 solid, 1 dashed, 2 dotted, 3 dash-dot
  std::string titleFace = "Arial";
  int titleStyle = 0;
  double titleSize = 10;
  std::string textFace = "Microsoft Sans Serif";
  double leftLabelSize = 10;
  double bottomLabelSize = 8;
  double legendSize = 8;
  double marksSize = 8;
  int bottomLabelStyle = 0;
  int leftLabelStyle = 0;
  int bottomAngle = 0;
  int leftAngle = 0;
  bool pieMode = false;
  bool explode = false;  // the biggest slice of series 1 moved out by 25 %
  double elevation = 315;
  int labelsPlaced = 0;
  int largestCount = 0;
  std::vector<std::string> pendingLabels;  // at most 10
};

class Tgraphe {
 public:
  // Runs the script and answers the chart as a picture; on a script error
  // answers no picture, keeps the message (also shown to the user) and the
  // program goes on.
  PicturePtr GenereGraphe(const std::vector<std::string>& script);

  const std::string& MessageErreur() const { return message_; }
  const ChartModel& Modele() const { return m_; }

 private:
  void Reinitialise();
  void Execute(const std::string& cle, const std::string& valeur);
  void Parametre(const std::string& nom, const std::string& valeur);
  void Polices(const std::string& nom, const std::string& valeur);
  void Valeur(const std::string& valeur);
  void Etiquette(const std::string& texte);
  void AjouteC(const std::string& valeur);
  ChartSeries& Serie(int n);
  void Avertit(const std::string& texte);

  ChartModel m_;
  bool presetCamembert_ = false;
  std::string elementCourant_;
  std::string message_;
};

// Draws a chart model into a picture of its size (pixels).
PicturePtr DessineGraphe(const ChartModel& m);

// Each value's share of the total in whole percents, rounded so that the
// shares of the positive values add up to 100 (largest remainders first);
// 0 for a value not above 0 or a total not above 0.
std::vector<int> PourcentagesEntiers(const std::vector<double>& valeurs);

// The chart program that the screens' chart driver starts: reads its script
// file (lines 'section','value') and draws the picture into the file named by
// NOMGRAPHE and EXTENSIONGRAPHE, always inside workFolder whatever the script
// names. The picture is written as PNG. False, with the message, on failure.
bool DessineGrapheFichier(const std::string& fichierScript, const std::string& workFolder,
                          std::string* message = nullptr);

// A colour as a script's "#COULEURS" line reads it (a palette number "0" to
// "15", "$" and hexadecimal digits, or a number), so that a legend drawn
// apart shows the colour of its series; 0 for a text the script refuses.
uint32_t CouleurDeScript(const std::string& texte);

}  // namespace velmora
