/*
 * Loads one layout source and offers it in two forms: rendered regions and the text of its nodes.
 * The constructor absorbs the source's own definitions, expands the tree, then checks and names
 * the nodes, so the other methods can rely on sizes, insets and names. forEachNode hands out the
 * nodes, and a picture among them can be given to render at any density. templateNodes writes the
 * same tree for the game, without what is drawn but not placed.
 */
#include "layout/LayoutSource.h"

#include "layout/Expander.h"
#include "packer/Atlas.h"
#include "packer/Svg.h"

#include <cmath>
#include <stdexcept>

namespace art {
namespace {

/// Room round the nominal box for shadows; what stays empty is trimmed away.
constexpr double DEFAULT_BLEED = 12;

// Throws on what could not be drawn or placed. The inside of a picture is SVG and is not looked
// at; groups and holders are checked down the tree.
void checkAndName(Element& node) {
    if (makesRegion(node) || node.tag == "sketch") {
        if (node.number("w") <= 0 || node.number("h") <= 0) {
            throw std::runtime_error("the picture \"" + node.get("name") + "\" needs a width and a height");
        }
        // render reads four insets by index when there are any, so no other count may pass.
        if (const auto count = node.numbers("insets").size(); count != 0 && count != 4) {
            throw std::runtime_error("the insets of \"" + node.get("name") + "\" must be four numbers");
        }
        if (node.get("name").empty()) {
            // The name comes from everything that affects the pixels. The position is left out, so
            // the same unnamed decoration at two places shares one region.
            std::string look = node.innerXml();
            for (const char* attribute : {"w", "h", "insets", "bleed", "detail"}) {
                look += '|' + node.get(attribute);
            }
            // At the front because find takes the first match, and the node may already carry an
            // empty name.
            node.attributes.insert(node.attributes.begin(), {"name", "Decor_" + digest(look).substr(0, 8)});
        }
        return;
    }
    if (node.tag == "sample") {
        return;
    }
    if (node.tag != "group" && node.tag != "holder") {
        throw std::runtime_error("<" + node.tag + "> can only stand inside a picture");
    }
    if (node.get("name").empty()) {
        throw std::runtime_error("a <" + node.tag + "> has no name");
    }
    for (Element& child : node.children) {
        checkAndName(child);
    }
}

/// SVG draws nothing, without a word, for a paint or glyph whose name is misspelt.
void checkReferences(const std::string& drawing, const std::string& definitions) {
    // For fill="url(#glow)" the name is "glow", and ` id="glow"` must occur in the drawing or the
    // definitions. The space before id keeps longer attribute names that end in "id" from
    // matching.
    for (const std::string opening : {"url(#", "href=\"#"}) {
        for (auto at = drawing.find(opening); at != std::string::npos; at = drawing.find(opening, at)) {
            at += opening.size();
            const std::string name = drawing.substr(at, drawing.find_first_of(")\"", at) - at);
            const std::string id = " id=\"" + name + '"';
            if (drawing.find(id) == std::string::npos && definitions.find(id) == std::string::npos) {
                throw std::runtime_error("nothing is defined as #" + name);
            }
        }
    }
}

// A group is visited before its children. Only groups are entered, so callers never see the
// insides of a picture or holder.
void visitChildren(const Element& parent, const std::function<void(const Element&)>& visit) {
    for (const Element& node : parent.children) {
        visit(node);
        if (node.tag == "group") {
            visitChildren(node, visit);
        }
    }
}

std::string nodesOf(const Element& parent) {
    std::string xml;
    for (const Element& node : parent.children) {
        // Regions and sketches are drawn but have no place in the template, and samples are left
        // out of it as well.
        if (node.tag == "region" || node.tag == "sketch" || node.tag == "sample") {
            continue;
        }
        xml += "<node name=\"" + node.get("name") + "\" x=\"" + numberText(node.number("x")) + "\" y=\"" +
               numberText(node.number("y")) + '"';
        const double width = node.number("width");
        const double height = node.number("height");
        // The size is written only when it differs from the drawn one. A plain 50 by 40 picture
        // goes without; a nine-slice 200 wide whose region is drawn 28 wide needs it. A group or
        // holder has no `w`, so there a size other than zero is written.
        if (width != node.number("w") || height != node.number("h")) {
            xml += " width=\"" + numberText(width) + "\" height=\"" + numberText(height) + '"';
        }
        xml += node.tag == "group" ? ">\n" + nodesOf(node) + "</node>\n" : "/>\n";
    }
    return xml;
}

}  // namespace

bool makesRegion(const Element& node) {
    return node.tag == "picture" || node.tag == "region";
}

LayoutSource::LayoutSource(const Path& file, Kit kit) {
    Element source = Element::parseFile(file);
    // Before both expansions, so the source's own components, constants and definitions count in
    // each of them.
    kit.absorb(source);
    _root = Expander(kit).expand(source);
    _definitions = Expander(kit).expand(kit.definitions()).toXml();
    for (Element& node : _root.children) {
        checkAndName(node);
    }
    checkReferences(_root.innerXml(), _definitions);
}

void LayoutSource::forEachNode(const std::function<void(const Element&)>& visit) const {
    visitChildren(_root, visit);
}

Region LayoutSource::render(const Element& picture, double density) const {
    Geometry geometry{density * picture.number("detail", 1), picture.number("w"), picture.number("h")};
    if (const std::vector<double> insets = picture.numbers("insets"); !insets.empty()) {
        geometry.insets = {insets[0], insets[1], insets[2], insets[3]};
    }
    // Margin and size are rounded up to whole pixels. At density 1.5 a bleed of 12 gives 18
    // pixels, and a width of 50.5 gives 76 + 36 = 112.
    const int margin = static_cast<int>(std::ceil(picture.number("bleed", DEFAULT_BLEED) * geometry.density));
    const int width = static_cast<int>(std::ceil(geometry.width * geometry.density)) + 2 * margin;
    const int height = static_cast<int>(std::ceil(geometry.height * geometry.density)) + 2 * margin;
    // Taken back from the rounded margin, so that the nominal box starts on a whole pixel.
    geometry.offsetX = geometry.offsetY = -margin / geometry.density;

    // The view box is the pixel size divided by the density, here 112 / 1.5, not the nominal size.
    // That keeps the scale exact in spite of the rounding, and "none" stops SVG from adding
    // borders where the printed numbers are slightly off.
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" preserveAspectRatio="none" viewBox=")" +
                            numberText(geometry.offsetX) + ' ' + numberText(geometry.offsetY) + ' ' +
                            numberText(width / geometry.density) + ' ' + numberText(height / geometry.density) + "\">" +
                            _definitions + picture.innerXml() + "</svg>";
    const Region region{picture.get("name"), renderSvg(svg, width, height), geometry};
    // A nine-slice keeps its whole nominal box, so that every slice has pixels.
    return geometry.insets ? region.trimmedToBox() : region.trimmed();
}

std::string LayoutSource::templateNodes() const {
    return nodesOf(_root);
}

}  // namespace art
