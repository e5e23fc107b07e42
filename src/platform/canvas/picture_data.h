// Inside of a picture, for the canvas renderers only.
#pragma once

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace velmora {

struct PictureData {
  cairo_surface_t* surface = nullptr;  // image or recording surface, owned
  double width = 0;  // pixels
  double height = 0;
  bool vector = false;
  PictureData() = default;
  PictureData(const PictureData&) = delete;
  PictureData& operator=(const PictureData&) = delete;
  ~PictureData();
};

// Draws the picture stretched into the rectangle (user units of cr).
void DrawPictureData(cairo_t* cr, const PictureData& d, double x, double y,
                     double w, double h);

}  // namespace velmora
