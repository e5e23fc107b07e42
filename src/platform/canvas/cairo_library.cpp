/*
 * Opens the cairo shared library at run time and fills one table of function pointers with the
 * addresses of its functions, so that drawing code calls cairo through the table rather than
 * through symbols bound at program start. Control comes in through Cairo(), whose first call runs
 * ChargeCairo() and keeps the reference it returns; later calls only read that reference. If the
 * load fails the process ends here, so callers get no error to test.
 */
#include "platform/canvas/cairo_library.h"

#include <cstdlib>

#include "platform/shared_library.h"

namespace velmora {

// Does the load again each time it is called, writing over the same table. What makes it happen
// once is Cairo(), which calls it from the initialiser of a local static: the language runs that a
// single time, and other threads arriving meanwhile wait for it to finish. Drawing code should
// therefore go through Cairo() and not call this directly.
const CairoLibrary& ChargeCairo() {
  // Static, because the reference returned below must stay valid until the program ends.
  static CairoLibrary lib;
  // Each entry pairs an exported C name with the field that receives its address. The field's type
  // comes from cairo's own header through decltype, but the name is plain text the compiler cannot
  // check: cairo_fill and cairo_stroke share a signature, so swapping their fields would still
  // compile and draw wrongly. On failure _Exit ends the process at once with status 127, without
  // running atexit handlers or static destructors and without any promise to flush open stdio
  // buffers.
  if (!LoadLibrarySymbolsOrSay(
          "libcairo.so.2", "drawing",
          {Bind("cairo_arc", lib.arc),
           Bind("cairo_arc_negative", lib.arc_negative),
           Bind("cairo_clip", lib.clip),
           Bind("cairo_close_path", lib.close_path),
           Bind("cairo_create", lib.create),
           Bind("cairo_destroy", lib.destroy),
           Bind("cairo_fill", lib.fill),
           Bind("cairo_fill_preserve", lib.fill_preserve),
           Bind("cairo_font_extents", lib.font_extents),
           Bind("cairo_font_options_create", lib.font_options_create),
           Bind("cairo_font_options_destroy", lib.font_options_destroy),
           Bind("cairo_font_options_set_hint_metrics", lib.font_options_set_hint_metrics),
           Bind("cairo_font_options_set_hint_style", lib.font_options_set_hint_style),
           Bind("cairo_format_stride_for_width", lib.format_stride_for_width),
           Bind("cairo_get_line_width", lib.get_line_width),
           Bind("cairo_get_scaled_font", lib.get_scaled_font),
           Bind("cairo_get_source", lib.get_source),
           Bind("cairo_glyph_free", lib.glyph_free),
           Bind("cairo_image_surface_create", lib.image_surface_create),
           Bind("cairo_image_surface_create_for_data", lib.image_surface_create_for_data),
           Bind("cairo_image_surface_create_from_png", lib.image_surface_create_from_png),
           Bind("cairo_image_surface_create_from_png_stream",
                lib.image_surface_create_from_png_stream),
           Bind("cairo_image_surface_get_data", lib.image_surface_get_data),
           Bind("cairo_image_surface_get_format", lib.image_surface_get_format),
           Bind("cairo_image_surface_get_height", lib.image_surface_get_height),
           Bind("cairo_image_surface_get_stride", lib.image_surface_get_stride),
           Bind("cairo_image_surface_get_width", lib.image_surface_get_width),
           Bind("cairo_line_to", lib.line_to),
           Bind("cairo_move_to", lib.move_to),
           Bind("cairo_new_path", lib.new_path),
           Bind("cairo_paint", lib.paint),
           Bind("cairo_pattern_add_color_stop_rgb", lib.pattern_add_color_stop_rgb),
           Bind("cairo_pattern_create_linear", lib.pattern_create_linear),
           Bind("cairo_pattern_destroy", lib.pattern_destroy),
           Bind("cairo_pattern_set_filter", lib.pattern_set_filter),
           Bind("cairo_pdf_surface_add_outline", lib.pdf_surface_add_outline),
           Bind("cairo_pdf_surface_create_for_stream", lib.pdf_surface_create_for_stream),
           Bind("cairo_pdf_surface_set_metadata", lib.pdf_surface_set_metadata),
           Bind("cairo_pdf_surface_set_size", lib.pdf_surface_set_size),
           Bind("cairo_recording_surface_create", lib.recording_surface_create),
           Bind("cairo_rectangle", lib.rectangle),
           Bind("cairo_restore", lib.restore),
           Bind("cairo_rotate", lib.rotate),
           Bind("cairo_save", lib.save),
           Bind("cairo_scale", lib.scale),
           Bind("cairo_scaled_font_destroy", lib.scaled_font_destroy),
           Bind("cairo_scaled_font_glyph_extents", lib.scaled_font_glyph_extents),
           Bind("cairo_scaled_font_reference", lib.scaled_font_reference),
           Bind("cairo_scaled_font_text_to_glyphs", lib.scaled_font_text_to_glyphs),
           Bind("cairo_select_font_face", lib.select_font_face),
           Bind("cairo_set_dash", lib.set_dash),
           Bind("cairo_set_font_options", lib.set_font_options),
           Bind("cairo_set_font_size", lib.set_font_size),
           Bind("cairo_set_line_width", lib.set_line_width),
           Bind("cairo_set_source", lib.set_source),
           Bind("cairo_set_source_rgb", lib.set_source_rgb),
           Bind("cairo_set_source_rgba", lib.set_source_rgba),
           Bind("cairo_set_source_surface", lib.set_source_surface),
           Bind("cairo_show_page", lib.show_page),
           Bind("cairo_show_text", lib.show_text),
           Bind("cairo_show_text_glyphs", lib.show_text_glyphs),
           Bind("cairo_stroke", lib.stroke),
           Bind("cairo_surface_destroy", lib.surface_destroy),
           Bind("cairo_surface_finish", lib.surface_finish),
           Bind("cairo_surface_flush", lib.surface_flush),
           Bind("cairo_surface_mark_dirty", lib.surface_mark_dirty),
           Bind("cairo_surface_status", lib.surface_status),
           Bind("cairo_surface_write_to_png", lib.surface_write_to_png),
           Bind("cairo_text_cluster_free", lib.text_cluster_free),
           Bind("cairo_text_extents", lib.text_extents),
           Bind("cairo_translate", lib.translate)}))
    std::_Exit(127);
  // Reached only when the load reported success.
  return lib;
}

}  // namespace velmora
