/*
 * Reads an SVG file once, keeps its definitions as text, and renders single drawings from them on
 * request. draw() wraps the definitions in a small new document that shows one id, so shared
 * gradients and parts still resolve.
 */
#include "props/draw/SvgSheet.h"

#include "packer/Atlas.h"
#include "packer/Svg.h"

#include <stdexcept>

namespace art::props {

SvgSheet::SvgSheet(const Path& file) : _name(file.filename().string()) {
    const std::string text = readFile(file);
    const size_t start = text.find("<defs>");
    const size_t end = text.rfind("</svg>");
    // A missing <defs> makes `start` npos, the largest value, so the second test catches it too.
    if (end == std::string::npos || start > end) throw std::runtime_error(_name + " has no <defs>");
    _definitions = text.substr(start, end - start);
}

bool SvgSheet::has(const std::string& id) const {
    // The space and closing quote make the match exact: Cat-head is not found in Cat-head2, nor id
    // in data-id.
    return _definitions.find(" id=\"" + id + '"') != std::string::npos;
}

Sketch SvgSheet::draw(const std::string& id, double width, double height, double zoom) const {
    if (!has(id)) throw std::runtime_error(_name + " has no drawing \"" + id + '"');
    const std::string document = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 )" + numberText(width) + ' ' +
                                 numberText(height) + "\">" + _definitions + "<use href=\"#" + id + "\"/></svg>";
    // The zoom enlarges the target and not the viewBox, so the vectors are rendered at their final
    // size instead of being scaled as pixels.
    Sketch sketch(width * zoom, height * zoom);
    drawSvg(sketch.canvas().get(), document, sketch.width(), sketch.height());
    return sketch;
}

}  // namespace art::props
