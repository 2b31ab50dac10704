#pragma once

#include <string>
#include <vector>

#include "platform/TextRasterizer.h"
#include "platform/Types.h"

namespace gallery {

/// Writes an opaque picture, favouring speed over size. Throws `std::runtime_error` when it can't.
void writePng(const platform::Bitmap& picture, const std::string& path);

/// Small copies of pictures of one size, in rows, each above its caption.
class ContactSheet {
public:
    void add(const platform::Bitmap& picture, const std::string& caption, platform::TextRasterizer& text);
    bool isEmpty() const { return _cells.empty(); }
    platform::Bitmap compose() const;

private:
    struct Cell {
        platform::Bitmap picture;
        platform::Bitmap caption;
    };

    std::vector<Cell> _cells;
};

}  // namespace gallery
