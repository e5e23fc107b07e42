// Pictures of the report canvas: JPEG and PNG files, and vector pictures drawn
// in pixels (charts, legends) kept as a recording so that they stay sharp when
// stretched onto a page. A picture is immutable once made and shared by the
// pages that show it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

struct PictureData;

class Picture {
 public:
  // Natural size in pixels (the size a chart script asks for, or the image's).
  double WidthPx() const;
  double HeightPx() const;
  bool IsVector() const;

  // The picture as a PNG file of the given pixel size (0: natural size), for
  // the RTF picture group. Empty on failure.
  std::string PngBytes(int widthPx = 0, int heightPx = 0) const;
  bool WritePng(const std::string& path, int widthPx = 0, int heightPx = 0) const;
  // The picture's pixels over white, row by row, as colour values 0x00BBGGRR.
  std::vector<uint32_t> Pixels(int widthPx = 0, int heightPx = 0) const;

  const PictureData& Data() const { return *data_; }
  explicit Picture(std::shared_ptr<PictureData> data) : data_(std::move(data)) {}

 private:
  std::shared_ptr<PictureData> data_;
};

using PicturePtr = std::shared_ptr<const Picture>;

// The run's PNG files of drawings, which a drawing made again with the same
// calls reuses, are forgotten: a benchmark's next run pays for them again.
void ForgetDrawnPictures();

// The PNG files of a file's pictures, made ahead on a few worker threads in
// the order the file shows them while the caller writes the rest of it. The
// caller still takes each file from PngBytes, in the same order, after
// Wait(i): it then gets it at once, or makes it itself when no worker has
// started it yet or a worker failed, so the files are those PngBytes makes
// alone. While a worker is on the one it waits for, the caller makes the
// next ones. A picture shown several times at one size, or drawn again with
// the same calls, is made once. The workers end with this object, after the
// picture they are on.
class PngsAhead {
 public:
  struct Item {
    const Picture* picture;
    int widthPx;  // 0: natural size, as for PngBytes
    int heightPx;
  };
  // workers: how many threads make the files, the caller among them (0: as
  // SetPngWorkers says, else the caller alone). With fewer than two, or
  // fewer than two distinct pictures, none is started and every file is made
  // by the caller.
  explicit PngsAhead(std::vector<Item> items, int workers = 0);
  ~PngsAhead();
  PngsAhead(const PngsAhead&) = delete;
  PngsAhead& operator=(const PngsAhead&) = delete;
  // Returns once item i's file is made, failed, or left to the caller.
  void Wait(std::size_t i);

 private:
  struct State;
  std::unique_ptr<State> s_;
};

// The number of workers PngsAhead takes when not told (0: as described there):
// the tests compare files made on several threads with those made on one.
void SetPngWorkers(int workers);

// nullptr when the file cannot be read or decoded.
PicturePtr LoadJpegPicture(const std::string& path);
PicturePtr LoadPngPicture(const std::string& path);
// JPEG or PNG, chosen by the file's first bytes.
PicturePtr LoadPicture(const std::string& path);
PicturePtr PictureFromPngBytes(const std::string& bytes);

// A vector drawing in pixels, y downwards, colours 0x00BBGGRR. Text is
// Windows-1252 and is drawn with the report fonts (face names as the reports
// give them: "Arial", "Arial Narrow", "Times New Roman", ...).
class PictureDrawing {
 public:
  struct Point {
    double x;
    double y;
  };
  enum class Dash { Solid, Dashed, Dotted, DashDot };

  PictureDrawing(double widthPx, double heightPx);
  ~PictureDrawing();
  PictureDrawing(const PictureDrawing&) = delete;
  PictureDrawing& operator=(const PictureDrawing&) = delete;

  double Width() const { return width_; }
  double Height() const { return height_; }

  void SetColour(uint32_t colour);
  void SetColourRgba(uint32_t colour, double alpha);
  void SetLineWidth(double px);
  void SetDash(Dash dash);

  void FillRectangle(double x, double y, double w, double h);
  void StrokeRectangle(double x, double y, double w, double h);
  // Vertical (top to bottom) or horizontal gradient between two colours.
  void GradientRectangle(double x, double y, double w, double h, uint32_t from,
                         uint32_t to, bool horizontal);
  void Line(double x1, double y1, double x2, double y2);
  void Polyline(const std::vector<Point>& points);
  void FillPolygon(const std::vector<Point>& points);
  void StrokePolygon(const std::vector<Point>& points);
  // Sector of an ellipse, angles in degrees, counter-clockwise from 3 o'clock.
  void FillSector(double cx, double cy, double rx, double ry, double from,
                  double to);
  void StrokeSector(double cx, double cy, double rx, double ry, double from,
                    double to);
  void FillEllipse(double cx, double cy, double rx, double ry);

  // Text with its top-left corner at (x, y) before rotation; angle in degrees,
  // counter-clockwise, around (x, y).
  void Text(double x, double y, const std::string& text, const std::string& face,
            double sizePx, bool bold = false, bool italic = false,
            double angle = 0);
  double TextWidth(const std::string& text, const std::string& face,
                   double sizePx, bool bold = false, bool italic = false) const;
  double TextHeight(const std::string& face, double sizePx, bool bold = false,
                    bool italic = false) const;

  // Ends the drawing; the drawing cannot be used afterwards.
  PicturePtr Finish();

 private:
  struct State;
  std::unique_ptr<State> s_;
  double width_;
  double height_;
};

}  // namespace velmora
