// The drawing library (cairo, and the font and X libraries it brings), opened
// at the first drawing or text measure rather than bound by the loader at
// every start of the program: a run that prints nothing never loads it.
#pragma once

#include <cairo-pdf.h>
#include <cairo.h>

namespace velmora {

struct CairoLibrary {
  decltype(&::cairo_arc) arc;
  decltype(&::cairo_arc_negative) arc_negative;
  decltype(&::cairo_clip) clip;
  decltype(&::cairo_close_path) close_path;
  decltype(&::cairo_create) create;
  decltype(&::cairo_destroy) destroy;
  decltype(&::cairo_fill) fill;
  decltype(&::cairo_fill_preserve) fill_preserve;
  decltype(&::cairo_font_extents) font_extents;
  decltype(&::cairo_font_options_create) font_options_create;
  decltype(&::cairo_font_options_destroy) font_options_destroy;
  decltype(&::cairo_font_options_set_hint_metrics) font_options_set_hint_metrics;
  decltype(&::cairo_font_options_set_hint_style) font_options_set_hint_style;
  decltype(&::cairo_format_stride_for_width) format_stride_for_width;
  decltype(&::cairo_get_line_width) get_line_width;
  decltype(&::cairo_get_scaled_font) get_scaled_font;
  decltype(&::cairo_get_source) get_source;
  decltype(&::cairo_glyph_free) glyph_free;
  decltype(&::cairo_identity_matrix) identity_matrix;
  decltype(&::cairo_image_surface_create) image_surface_create;
  decltype(&::cairo_image_surface_create_for_data) image_surface_create_for_data;
  decltype(&::cairo_image_surface_create_from_png) image_surface_create_from_png;
  decltype(&::cairo_image_surface_create_from_png_stream) image_surface_create_from_png_stream;
  decltype(&::cairo_image_surface_get_data) image_surface_get_data;
  decltype(&::cairo_image_surface_get_format) image_surface_get_format;
  decltype(&::cairo_image_surface_get_height) image_surface_get_height;
  decltype(&::cairo_image_surface_get_stride) image_surface_get_stride;
  decltype(&::cairo_image_surface_get_width) image_surface_get_width;
  decltype(&::cairo_line_to) line_to;
  decltype(&::cairo_move_to) move_to;
  decltype(&::cairo_new_path) new_path;
  decltype(&::cairo_paint) paint;
  decltype(&::cairo_pattern_add_color_stop_rgb) pattern_add_color_stop_rgb;
  decltype(&::cairo_pattern_create_linear) pattern_create_linear;
  decltype(&::cairo_pattern_destroy) pattern_destroy;
  decltype(&::cairo_pattern_set_filter) pattern_set_filter;
  decltype(&::cairo_pdf_surface_add_outline) pdf_surface_add_outline;
  decltype(&::cairo_pdf_surface_create_for_stream) pdf_surface_create_for_stream;
  decltype(&::cairo_pdf_surface_set_metadata) pdf_surface_set_metadata;
  decltype(&::cairo_pdf_surface_set_size) pdf_surface_set_size;
  decltype(&::cairo_recording_surface_create) recording_surface_create;
  decltype(&::cairo_rectangle) rectangle;
  decltype(&::cairo_restore) restore;
  decltype(&::cairo_rotate) rotate;
  decltype(&::cairo_save) save;
  decltype(&::cairo_scale) scale;
  decltype(&::cairo_scaled_font_destroy) scaled_font_destroy;
  decltype(&::cairo_scaled_font_glyph_extents) scaled_font_glyph_extents;
  decltype(&::cairo_scaled_font_reference) scaled_font_reference;
  decltype(&::cairo_scaled_font_text_to_glyphs) scaled_font_text_to_glyphs;
  decltype(&::cairo_select_font_face) select_font_face;
  decltype(&::cairo_set_dash) set_dash;
  decltype(&::cairo_set_font_options) set_font_options;
  decltype(&::cairo_set_font_size) set_font_size;
  decltype(&::cairo_set_line_width) set_line_width;
  decltype(&::cairo_set_operator) set_operator;
  decltype(&::cairo_set_source) set_source;
  decltype(&::cairo_set_source_rgb) set_source_rgb;
  decltype(&::cairo_set_source_rgba) set_source_rgba;
  decltype(&::cairo_set_source_surface) set_source_surface;
  decltype(&::cairo_show_page) show_page;
  decltype(&::cairo_show_text) show_text;
  decltype(&::cairo_show_text_glyphs) show_text_glyphs;
  decltype(&::cairo_stroke) stroke;
  decltype(&::cairo_surface_destroy) surface_destroy;
  decltype(&::cairo_surface_finish) surface_finish;
  decltype(&::cairo_surface_flush) surface_flush;
  decltype(&::cairo_surface_mark_dirty) surface_mark_dirty;
  decltype(&::cairo_surface_status) surface_status;
  decltype(&::cairo_surface_write_to_png) surface_write_to_png;
  decltype(&::cairo_text_cluster_free) text_cluster_free;
  decltype(&::cairo_text_extents) text_extents;
  decltype(&::cairo_translate) translate;
};

// Loads the library's functions. A program without the library cannot draw
// or measure a page: it says so and ends, as the loader did when the library
// was bound at start.
const CairoLibrary& ChargeCairo();

// The library's functions, loaded by the first call; inline, as every
// drawing call goes through it.
inline const CairoLibrary& Cairo() {
  static const CairoLibrary& lib = ChargeCairo();
  return lib;
}

}  // namespace velmora
