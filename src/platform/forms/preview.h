// The preview control of a form: the pages of a report canvas shown one at a
// time at a zoom (percent of the page's real size on a 96 dpi screen). The
// control's width and height are its viewport in pixels.
#pragma once

#include <string>

#include "platform/forms/form_model.h"

namespace velmora {

// Zoom at which the page's width (or the whole page) fills the viewport, with
// the preview's margin around the page; 100 without a viewport or a page.
int PageWidthZoom(const FormControl& preview);
int WholePageZoom(const FormControl& preview);

// Renders the page shown at the zoom shown into a PNG file; false when there
// is no such page or the file cannot be written.
bool RenderPreviewPng(const FormControl& preview, const std::string& path);

}  // namespace velmora
