/*
 * Renders a layout source to a picture, so that it can be looked at outside the game. Coordinates
 * are design units on a page 960 wide, and the canvas is scaled by the zoom once, so the drawing
 * code below never deals in output pixels. Nodes are walked from parent to child, each drawn in
 * its own translated frame: first its region, stretched to the node's size, then its sample text.
 * The preview paints that layer over a background, and centres it if it is a dialog.
 */
#include "tool/Preview.h"

#include "layout/LayoutJobs.h"

#include <pango/pangocairo.h>
#include <webp/decode.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace art {
namespace {

constexpr int DESIGN_WIDTH = 960;

// The first match wins, so a template hides a source of the same name in the root. The path
// returned is relative to `root`.
Path findSource(const Path& root, const std::string& name) {
    for (const std::string& path : {"templates/" + name, "templates/" + name + ".xml", name + ".xml"}) {
        if (std::filesystem::exists(root / path)) {
            return path;
        }
    }
    throw std::runtime_error("there is no source called " + name);
}

void drawBackground(cairo_t* canvas, const PreviewOptions& options) {
    cairo_set_source_rgb(canvas, 0.16, 0.1, 0.08);
    cairo_paint(canvas);
    if (options.background.empty()) {
        return;
    }
    const std::string file = readFile(options.background);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(file.data());
    int width = 0;
    int height = 0;
    if (!WebPGetInfo(bytes, file.size(), &width, &height)) {
        throw std::runtime_error(options.background.string() + " is no WebP picture");
    }
    Picture picture(width, height);
    WebPDecodeBGRAInto(bytes, file.size(), reinterpret_cast<std::uint8_t*>(picture.pixels().data()),
                       picture.pixels().size() * 4, width * 4);
    cairo_save(canvas);
    // The larger ratio makes the background cover the page, and what sticks out is cut off evenly.
    // A 768 by 768 picture on a page 540 high is scaled by 1.25, and loses 168 of its pixels at
    // the top and at the bottom. The offsets are divided by the scale because they are given in
    // the picture's own pixels.
    const double scale = std::max(1.0 * DESIGN_WIDTH / width, 1.0 * options.height / height);
    cairo_scale(canvas, scale, scale);
    picture.setAsSource(canvas, (DESIGN_WIDTH / scale - width) / 2, (options.height / scale - height) / 2);
    cairo_paint(canvas);
    cairo_restore(canvas);
}

/// A stretch of a region along one axis, and where it is drawn.
struct Slice {
    // In the region's own units, where 0 is its nominal edge; a picture that overhangs that edge
    // starts below 0.
    double from;
    double fromEnd;
    // In the units of the node that is being drawn.
    double to;
    double toEnd;
};

// Without insets the whole length is stretched evenly. With them the ends keep their size and the
// middle takes up the difference: 100 drawn at 160 with insets 20 and 30 maps 0-20 to itself,
// 20-70 to 20-130 and 70-100 to 130-160. An overhang belongs to the end slices and keeps its size
// too.
std::vector<Slice> slices(double start, double length, double nominal, double wanted, double before, double after) {
    const double end = start + length;
    if (before + after == 0) {
        return {{start, end, start * wanted / nominal, end * wanted / nominal}};
    }
    return {{start, before, start, before},
            {before, nominal - after, before, wanted - after},
            {nominal - after, end, wanted - after, end + wanted - nominal}};
}

void drawRegion(cairo_t* canvas, const Region& region, double width, double height) {
    const Geometry& g = region.geometry;
    const Insets insets = g.insets.value_or(Insets{});
    const double pixel = 1 / g.density;
    for (const Slice& row :
         slices(g.offsetY, region.picture.height() * pixel, g.height, height, insets.top, insets.bottom)) {
        for (const Slice& column :
             slices(g.offsetX, region.picture.width() * pixel, g.width, width, insets.left, insets.right)) {
            // An inset of zero can leave an end slice empty, and cairo refuses a scale of zero,
            // after which the canvas would draw nothing more.
            if (column.toEnd <= column.to || row.toEnd <= row.to) {
                continue;
            }
            cairo_save(canvas);
            // Slices share their edges; with antialiasing both would cover such an edge in part,
            // and a faint seam would show.
            cairo_set_antialias(canvas, CAIRO_ANTIALIAS_NONE);
            // Traced before the scaling below: cairo fixes a path's place when it is traced, so
            // the later transformations move only the picture inside it.
            cairo_rectangle(canvas, column.to, row.to, column.toEnd - column.to, row.toEnd - row.to);
            cairo_translate(canvas, column.to, row.to);
            cairo_scale(canvas, (column.toEnd - column.to) / (column.fromEnd - column.from),
                        (row.toEnd - row.to) / (row.fromEnd - row.from));
            // Puts the slice's own start at the corner of the rectangle; the picture's first pixel
            // lies at the offset, not at 0.
            cairo_translate(canvas, g.offsetX - column.from, g.offsetY - row.from);
            cairo_scale(canvas, pixel, pixel);
            region.picture.setAsSource(canvas);
            // Stretching blends neighbouring pixels, and past the picture's edge there are none:
            // repeating the last ones keeps the rim from fading out.
            cairo_pattern_set_extend(cairo_get_source(canvas), CAIRO_EXTEND_PAD);
            cairo_fill(canvas);
            cairo_restore(canvas);
        }
    }
}

void drawSample(cairo_t* canvas, const Element& node) {
    const std::unique_ptr<PangoLayout, decltype(&g_object_unref)> layout(pango_cairo_create_layout(canvas),
                                                                         g_object_unref);
    PangoFontDescription* font = pango_font_description_from_string("PT Sans Bold");
    // An absolute size is in canvas units, not in points, so the text does not depend on a screen
    // resolution.
    pango_font_description_set_absolute_size(font, node.number("size", 20) * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);
    const std::string align = node.get("align");
    pango_layout_set_alignment(layout.get(), align == "left"    ? PANGO_ALIGN_LEFT
                                             : align == "right" ? PANGO_ALIGN_RIGHT
                                                                : PANGO_ALIGN_CENTER);
    pango_layout_set_width(layout.get(), static_cast<int>(node.number("width") * PANGO_SCALE));
    pango_layout_set_text(layout.get(), node.get("sample").c_str(), -1);
    int height = 0;
    pango_layout_get_pixel_size(layout.get(), nullptr, &height);
    PangoColor ink{};
    pango_color_parse(&ink, node.get("color", "#fff").c_str());
    cairo_set_source_rgb(canvas, ink.red / 65535.0, ink.green / 65535.0, ink.blue / 65535.0);
    // Centres the text in height: 24 high in a node of 40, it starts at 8.
    cairo_move_to(canvas, 0, (node.number("height") - height) / 2);
    pango_cairo_show_layout(canvas, layout.get());
    // cairo_restore does not bring back the path, so the current point would otherwise outlive
    // this node.
    cairo_new_path(canvas);
}

void drawNodes(cairo_t* canvas, const LayoutSource& source, const Element& parent, const PreviewOptions& options) {
    for (const Element& node : parent.children) {
        const std::string state = node.get("preview");
        // A node marked "first" is hidden in the other state, and one marked "no" is hidden unless
        // that state is asked for. Skipping a group skips all its children, as the walk never
        // enters it.
        if (state == (options.otherState ? "first" : "no") || (options.bare && node.tag == "region") ||
            options.without.contains(node.get("name"))) {
            continue;
        }
        cairo_save(canvas);
        cairo_translate(canvas, node.number("x"), node.number("y"));
        if (node.tag == "group") {
            drawNodes(canvas, source, node, options);
        } else if (makesRegion(node) || node.tag == "sketch") {
            // Rendered at a density of at least 2 even if the zoom is lower; drawRegion divides by
            // the density, so the size on the page stays the same.
            drawRegion(canvas, source.render(node, std::max(2.0, options.zoom)), node.number("width"),
                       node.number("height"));
        } else if (options.outlineHolders && node.tag == "holder") {
            cairo_set_source_rgb(canvas, 1, 0, 1);
            cairo_set_line_width(canvas, 1);
            cairo_rectangle(canvas, 0, 0, node.number("width", 2), node.number("height", 2));
            cairo_stroke(canvas);
        }
        if (!options.bare && !node.get("sample").empty()) {
            drawSample(canvas, node);
        }
        cairo_restore(canvas);
    }
}

}  // namespace

Picture drawLayout(const Path& root, const std::string& name, const PreviewOptions& options) {
    Picture layer(static_cast<int>(DESIGN_WIDTH * options.zoom), static_cast<int>(options.height * options.zoom));
    const Canvas canvas = layer.canvas();
    cairo_scale(canvas.get(), options.zoom, options.zoom);
    // One name may bring in several sources; they are drawn on the same layer, later ones on top.
    for (const auto& [file, source] : readLayoutSources(root, findSource(root, name))) {
        drawNodes(canvas.get(), source, source.root(), options);
    }
    return layer;
}

Picture drawPreview(const Path& root, const std::string& name, const PreviewOptions& options) {
    const Picture layer = drawLayout(root, name, options);
    Picture preview(layer.width(), layer.height());
    const Canvas canvas = preview.canvas();
    cairo_scale(canvas.get(), options.zoom, options.zoom);
    drawBackground(canvas.get(), options);
    // The background is laid out in design units, but the layer already has its final pixels, so
    // the zoom must not be applied to it again.
    cairo_identity_matrix(canvas.get());
    const bool isDialog = name.starts_with("Popup");
    const PixelRect shown = isDialog ? layer.visibleBounds() : PixelRect{0, 0, layer.width(), layer.height()};
    // Moves the visible part of a dialog to the middle: 400 wide at x = 10 on a layer of 960, it
    // shifts by 280 - 10 = 270. Other layouts shift by 0. Whole pixels keep the layer from being
    // blurred.
    layer.setAsSource(canvas.get(), std::floor((layer.width() - shown.width) / 2.0) - shown.x,
                      std::floor((layer.height() - shown.height) / 2.0) - shown.y);
    cairo_paint(canvas.get());
    return preview;
}

}  // namespace art
