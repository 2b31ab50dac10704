/*
 * Turns screenshots into PNG files and into one sheet of small captioned copies. ContactSheet::add
 * shrinks each picture at once and keeps only the small copy with its drawn caption; compose then
 * lays the cells out on a grey ground, and writePng can save the result like any other picture.
 * The bitmaps are rows of four-byte pixels without padding, and offsetOf is the one place that
 * turns a position into an index.
 */
#include "gallery/Pictures.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace gallery {
namespace {

using platform::Bitmap;

constexpr int CHANNELS = 4;
constexpr int CELL_WIDTH = 480;
constexpr int COLUMNS = 5;
constexpr int GAP = 8;
constexpr int CAPTION_HEIGHT = 26;
constexpr std::uint8_t SHEET_GREY = 32;

// In a bitmap 100 wide, x 3 and y 2 give (200 + 3) * 4 = 812. The casts come before the
// multiplication, so that it is done in size_t.
size_t offsetOf(const Bitmap& bitmap, int x, int y) {
    return (static_cast<size_t>(y) * static_cast<size_t>(bitmap.width) + static_cast<size_t>(x)) * CHANNELS;
}

Bitmap filled(int width, int height, std::uint8_t grey) {
    Bitmap bitmap{width, height};
    // The offset of the row just past the last one is the size of the whole bitmap.
    bitmap.pixels.assign(offsetOf(bitmap, 0, height), grey);
    for (size_t alpha = CHANNELS - 1; alpha < bitmap.pixels.size(); alpha += CHANNELS) bitmap.pixels[alpha] = 255;
    return bitmap;
}

/// Each pixel is the mean of those that it covers.
Bitmap reduced(const Bitmap& picture, int width) {
    // The height follows in proportion, rounded down: 1440 by 960 becomes 480 by 320. The ground
    // is opaque already, so only the three colours are averaged below.
    Bitmap small = filled(width, picture.height * width / picture.width, 0);
    for (int y = 0; y < small.height; ++y) {
        const int top = y * picture.height / small.height;
        const int bottom = (y + 1) * picture.height / small.height;
        for (int x = 0; x < width; ++x) {
            const int left = x * picture.width / width;
            // The right edge of one column is the left edge of the next, so no source pixel is
            // skipped or counted twice. From 2048 to 480, a column covers 4 or 5 pixels.
            const int right = (x + 1) * picture.width / width;
            std::array<int, 3> sums{};
            for (int row = top; row < bottom; ++row) {
                for (size_t at = offsetOf(picture, left, row); at < offsetOf(picture, right, row); at += CHANNELS) {
                    for (size_t channel = 0; channel < sums.size(); ++channel)
                        sums[channel] += picture.pixels[at + channel];
                }
            }
            // A source smaller than the copy leaves some spans empty; the 1 then avoids a division
            // by zero.
            const int covered = std::max((right - left) * (bottom - top), 1);
            for (size_t channel = 0; channel < sums.size(); ++channel) {
                small.pixels[offsetOf(small, x, y) + channel] = static_cast<std::uint8_t>(sums[channel] / covered);
            }
        }
    }
    return small;
}

void paste(const Bitmap& picture, Bitmap& sheet, int left, int top) {
    // What passes the right or bottom edge of the sheet is cut off; left and top must not be
    // negative.
    for (int y = 0; y < std::min(picture.height, sheet.height - top); ++y) {
        for (int x = 0; x < std::min(picture.width, sheet.width - left); ++x) {
            const std::uint8_t* over = &picture.pixels[offsetOf(picture, x, y)];
            std::uint8_t* under = &sheet.pixels[offsetOf(sheet, left + x, top + y)];
            for (int channel = 0; channel < CHANNELS; ++channel) {
                // Takes the colours as already multiplied by their alpha: 128 at alpha 128 over 32
                // gives 128 + 32 * 127 / 255 = 143. The alpha byte goes through the same sum, so
                // an opaque sheet stays opaque.
                under[channel] = static_cast<std::uint8_t>(over[channel] + under[channel] * (255 - over[3]) / 255);
            }
        }
    }
}

}  // namespace

void writePng(const Bitmap& picture, const std::string& path) {
    std::vector<std::uint8_t> colours(picture.pixels.size() / CHANNELS * 3);
    // Drops the alpha byte, as the file is written as plain RGB.
    for (size_t pixel = 0; pixel < colours.size() / 3; ++pixel) {
        std::copy_n(&picture.pixels[pixel * CHANNELS], 3, &colours[pixel * 3]);
    }
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(picture.width),
                    .height = static_cast<png_uint_32>(picture.height),
                    .format = PNG_FORMAT_RGB,
                    .flags = PNG_IMAGE_FLAG_FAST};
    if (!png_image_write_to_file(&image, path.c_str(), 0, colours.data(), 0, nullptr)) {
        throw std::runtime_error("can't write " + path + ": " + image.message);
    }
}

void ContactSheet::add(const Bitmap& picture, const std::string& caption, platform::TextRasterizer& text) {
    const platform::TextBlock block{.text = caption, .face = std::string(platform::face::SEMI_BOLD), .size = 16};
    _cells.push_back({reduced(picture, CELL_WIDTH), text.draw(block, {.color = 0xFFFFFF}).bitmap});
}

// Needs at least one cell, so ask isEmpty first. The first picture's height sets every row. Seven
// pictures 320 high make two rows: 8 + 5 * 488 = 2448 wide and 8 + 2 * 354 = 716 high, with the
// seventh at 496, 362.
Bitmap ContactSheet::compose() const {
    const int count = static_cast<int>(_cells.size());
    const int pictureHeight = _cells.front().picture.height;
    const int stepX = CELL_WIDTH + GAP;
    const int stepY = pictureHeight + CAPTION_HEIGHT + GAP;
    Bitmap sheet =
        filled(GAP + std::min(count, COLUMNS) * stepX, GAP + (count + COLUMNS - 1) / COLUMNS * stepY, SHEET_GREY);
    int index = 0;
    for (const Cell& cell : _cells) {
        const int left = GAP + index % COLUMNS * stepX;
        const int top = GAP + index / COLUMNS * stepY;
        paste(cell.picture, sheet, left, top);
        paste(cell.caption, sheet, left, top + pictureHeight + 2);
        ++index;
    }
    return sheet;
}

}  // namespace gallery
