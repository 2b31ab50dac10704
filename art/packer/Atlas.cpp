/*
 * Lays pictures out in one texture and writes the XML list that says where each region lies.
 * Atlas::add keeps names unique and links each entry to the first one with the same pixels.
 * Atlas::pack relies on that link twice: only such a first entry gets a cell and is copied, while
 * every entry gets a line in the list, placed by the cell it is linked to. All numbers that may
 * have a fraction go through numberText, which Scope.cpp uses for its results too.
 */
#include "packer/Atlas.h"

#include "packer/RectPacker.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace art {
namespace {

constexpr int PADDING = 2;

/// Cells have even sides, so that no two regions share a colour sample of the lossy texture.
int cellSide(int pixels) {
    // Adds the padding on both sides and rounds up to an even number: 5 and 6 pixels both give 10.
    // An odd side thus has one spare pixel at its far end.
    return (pixels + 2 * PADDING + 1) / 2 * 2;
}

void copyExtruded(const Picture& picture, PixelRect cell, Picture& texture) {
    for (int y = 0; y < cell.height; ++y) {
        // Clamping repeats the edge: cell rows 0 and 1 map to -2 and -1 and so take row 0, and
        // rows past the picture take its last one.
        const int row = std::clamp(y - PADDING, 0, picture.height() - 1);
        for (int x = 0; x < cell.width; ++x) {
            texture.at(cell.x + x, cell.y + y) = picture.at(std::clamp(x - PADDING, 0, picture.width() - 1), row);
        }
    }
}

std::string attribute(const char* name, std::initializer_list<double> values) {
    std::string text;
    for (const double value : values) {
        text += (text.empty() ? "" : " ") + numberText(value);
    }
    return std::string(" ") + name + "=\"" + text + '"';
}

}  // namespace

std::string numberText(double value) {
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.4f", value);
    std::string text = digits;
    // "%.4f" writes a point every time, so the zeros of 100 are safe: "100.0000" shrinks to "100."
    // and then to "100".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
        text.pop_back();
    }
    // A tiny negative such as -0.00001 rounds to "-0.0000" and would be left as "-0".
    return text == "-0" ? "0" : text;
}

void Atlas::add(Region region, std::string origin) {
    // An entry whose pixels are new is its own original: this is the index it is about to get.
    std::size_t original = _entries.size();
    for (const Entry& entry : _entries) {
        const bool samePixels = entry.region.picture == region.picture;
        if (entry.region.name == region.name) {
            if (samePixels && entry.region.geometry == region.geometry) {
                return;
            }
            throw std::runtime_error(origin + ": the name \"" + region.name + "\" is taken by another picture of " +
                                     entry.origin);
        }
        if (samePixels) {
            // The search goes on after a match, since a later entry may still hold the same name.
            original = entry.original;
        }
    }
    _entries.push_back({std::move(region), std::move(origin), original});
}

PackedAtlas Atlas::pack(int largestSide) const {
    std::vector<PixelRect> cells(_entries.size());
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        // Entries that share another's pixels keep an empty cell, so they take no room.
        if (const Picture& picture = _entries[i].region.picture; _entries[i].original == i) {
            cells[i] = {0, 0, cellSide(picture.width()), cellSide(picture.height())};
        }
    }
    const std::optional<PixelRect> extent = packRects(cells, largestSide);
    if (!extent) {
        const auto area = [](const Entry& entry) { return entry.region.picture.pixels().size(); };
        const Entry& largest = *std::max_element(_entries.begin(), _entries.end(),
                                                 [&](const Entry& a, const Entry& b) { return area(a) < area(b); });
        throw std::runtime_error("the atlas is overfull; its largest picture is \"" + largest.region.name + "\" of " +
                                 largest.origin);
    }

    PackedAtlas packed{Picture(extent->width, extent->height), "<atlas" + attribute("density", {_density}) + ">\n"};
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        const Picture& picture = _entries[i].region.picture;
        // After packing, the original's cell holds the place for every entry with these pixels.
        const PixelRect cell = cells[_entries[i].original];
        if (_entries[i].original == i) {
            copyExtruded(picture, cell, packed.texture);
        }
        packed.regionList +=
            describe(_entries[i].region, {cell.x + PADDING, cell.y + PADDING, picture.width(), picture.height()});
    }
    packed.regionList += "</atlas>\n";
    return packed;
}

std::string Atlas::describe(const Region& region, PixelRect place) const {
    const Geometry& geometry = region.geometry;
    std::string line = "<region name=\"" + region.name + "\" x=\"" + std::to_string(place.x) + "\" y=\"" +
                       std::to_string(place.y) + "\" width=\"" + std::to_string(place.width) + "\" height=\"" +
                       std::to_string(place.height) + '"' + attribute("size", {geometry.width, geometry.height});
    if (geometry.offsetX != 0 || geometry.offsetY != 0) {
        line += attribute("offset", {geometry.offsetX, geometry.offsetY});
    }
    // Density is written only where it differs from the one in the <atlas> element, as offset is
    // only where it is not zero.
    if (geometry.density != _density) {
        line += attribute("density", {geometry.density});
    }
    if (const auto& insets = geometry.insets) {
        line += attribute("insets", {insets->left, insets->top, insets->right, insets->bottom});
    }
    return line + "/>\n";
}

}  // namespace art
