/*
 * Lays text out with Pango at one fixed size, measures its ink, and then scales and centres it by
 * that ink rather than by the font's line box. Lettering becomes a cairo path that the caller
 * paints, while emoji are shown as a bitmap and resized. The gold lettering is built from back to
 * front by tracing the same line repeatedly, so the order of its strokes and fills matters.
 */
#include "props/draw/Lettering.h"

#include <pango/pangocairo.h>

#include <stdexcept>

namespace art::props {
namespace {

using Layout = std::unique_ptr<PangoLayout, decltype(&g_object_unref)>;

/// The emoji font holds bitmaps of this size only. Outlines are laid out at it too, and then scaled.
constexpr double LAYOUT_SIZE = 109;

// The layout holds its own reference to the context and its own copy of the description, so both
// are released here. The absolute size makes LAYOUT_SIZE device units rather than points.
Layout layOut(const std::string& text, const std::string& font) {
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    Layout layout(pango_layout_new(context), g_object_unref);
    g_object_unref(context);
    PangoFontDescription* description = pango_font_description_from_string(font.c_str());
    pango_font_description_set_absolute_size(description, LAYOUT_SIZE * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), description);
    pango_font_description_free(description);
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    // Pango would otherwise draw a box for a missing character, and the picture would be made
    // without complaint.
    if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0) {
        throw std::runtime_error("the font " + font + " cannot write \"" + text + '"');
    }
    return layout;
}

PangoRectangle inkOf(const Layout& layout) {
    PangoRectangle ink;
    pango_layout_get_pixel_extents(layout.get(), &ink, nullptr);
    return ink;
}

}  // namespace

void traceText(cairo_t* canvas, const Line& line, Point centre) {
    const Layout layout = layOut(line.text, line.font);
    const PangoRectangle ink = inkOf(layout);
    // The smaller scale wins: at size 40 and widest 200, ink 600 wide gives min(0.367, 0.333), so
    // the width decides.
    const double scale = std::min(line.size / LAYOUT_SIZE, line.widest / ink.width);
    cairo_new_path(canvas);
    cairo_save(canvas);
    cairo_translate(canvas, centre.x, centre.y);
    cairo_scale(canvas, scale, scale);
    // Subtracting `ink.x` and `ink.y` matters because ink seldom starts at the layout's origin.
    cairo_move_to(canvas, -ink.x - ink.width / 2.0, -ink.y - ink.height / 2.0);
    pango_cairo_layout_path(canvas, layout.get());
    // The path survives the restore, already transformed, so later stroke widths are not scaled
    // with the letters.
    cairo_restore(canvas);
}

void write(Sketch& sketch, const Line& line, Point centre, Colour colour) {
    const Canvas canvas = sketch.canvas();
    traceText(canvas.get(), line, centre);
    fill(canvas.get(), colour);
}

void writeInGold(Sketch& sketch, const Line& line, Point centre) {
    const Canvas context = sketch.canvas();
    cairo_t* canvas = context.get();
    const double depth = line.size * 0.045;
    for (const double drop : {depth, 0.0}) {
        traceText(canvas, line, {centre.x, centre.y + drop});
        stroke(canvas, 0x2a1206, line.size * 0.11);
    }
    // Stacks copies upwards to form the side: size 40 has a depth of 1.8 and drops of 1.8, 1.3,
    // 0.8 and 0.3.
    for (double drop = depth; drop > 0; drop -= 0.5) write(sketch, line, {centre.x, centre.y + drop}, 0x96580f);

    stroke(canvas, 0x96580f, line.size * 0.014);
    traceText(canvas, line, centre);
    stroke(canvas, 0xfff0b4, line.size * 0.014);

    cairo_pattern_t* gold = cairo_pattern_create_linear(0, centre.y - line.size * 0.4, 0, centre.y + line.size * 0.4);
    cairo_pattern_add_color_stop_rgb(gold, 0, 1, 0.98, 0.84);
    cairo_pattern_add_color_stop_rgb(gold, 0.5, 1, 0.84, 0.38);
    cairo_pattern_add_color_stop_rgb(gold, 1, 0.9, 0.58, 0.13);
    cairo_set_source(canvas, gold);
    cairo_pattern_destroy(gold);
    cairo_fill_preserve(canvas);
}

Sketch emoji(const std::string& characters, double size) {
    const Layout layout = layOut(characters, "Noto Color Emoji");
    const PangoRectangle ink = inkOf(layout);
    Sketch bitmap(ink.width / Sketch::DENSITY, ink.height / Sketch::DENSITY);
    const Canvas canvas = bitmap.canvas();
    // Drops the sketch's own scaling, so that one pixel of the layout lands on one pixel of the
    // bitmap.
    cairo_identity_matrix(canvas.get());
    cairo_move_to(canvas.get(), -ink.x, -ink.y);
    pango_cairo_show_layout(canvas.get(), layout.get());

    Sketch sketch(size, size, 2);
    return sketch.place(bitmap, sketch.centre(), size / bitmap.height());
}

}  // namespace art::props
