// Inside of a picture, for the canvas renderers only.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace velmora {

struct PictureData {
  cairo_surface_t* surface = nullptr;  // image or recording surface, owned
  double width = 0;  // pixels
  double height = 0;
  bool vector = false;
  // The PNG files made of the picture, by pixel size: a picture shown on many
  // pages is rasterised and encoded once.
  struct Png {
    int width;
    int height;
    std::string bytes;
  };
  std::mutex pngLock;
  std::vector<Png> pngs;
  // A drawing's calls, hashed two ways as they were made: two drawings that
  // made the same calls are the same picture (0, 0: not known).
  uint64_t drawnA = 0;
  uint64_t drawnB = 0;
  PictureData() = default;
  PictureData(const PictureData&) = delete;
  PictureData& operator=(const PictureData&) = delete;
  ~PictureData();
};

// Draws the picture stretched into the rectangle (user units of cr). With
// `apart`, through a surface of its own: a PDF page that paints the same
// picture twice would name it twice in its resources, which readers warn of.
void DrawPictureData(cairo_t* cr, const PictureData& d, double x, double y,
                     double w, double h, bool apart = false);

}  // namespace velmora
