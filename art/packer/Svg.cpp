/*
 * Renders SVG text with librsvg, onto a caller's cairo canvas or into a new picture of a given
 * pixel size.
 */
#include "packer/Svg.h"

#include <librsvg/rsvg.h>

#include <stdexcept>
#include <string>

namespace art {
namespace {

// The message is copied before the GError is freed, because the exception still needs it.
[[noreturn]] void fail(GError* error) {
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error("bad SVG: " + message);
}

}  // namespace

void drawSvg(cairo_t* canvas, std::string_view svg, double width, double height) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    const RsvgRectangle viewport{0, 0, width, height};
    // A failed parse leaves the handle null, so drawing is skipped and `error` holds the parser's
    // report.
    if (!document || !rsvg_handle_render_document(document.get(), canvas, &viewport, &error)) {
        fail(error);
    }
}

Picture renderSvg(std::string_view svg, int width, int height) {
    Picture picture(width, height);
    drawSvg(picture.canvas().get(), svg, width, height);
    return picture;
}

}  // namespace art
