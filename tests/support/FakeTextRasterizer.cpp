/*
 * Lays out text by arithmetic, giving every character the same width, so that sizes can be worked
 * out without a font. `measure` splits the text into lines, `draw` rounds that result up to whole
 * pixels, and `caretX` counts characters as if they stood on one line.
 */
#include "support/FakeTextRasterizer.h"

#include <algorithm>
#include <cmath>

#include "platform/Utf8.h"

namespace support {

platform::TextMetrics FakeTextRasterizer::measure(const platform::TextBlock& block) {
    const float advance = block.size * ADVANCE;
    const bool wraps = block.wrapWidth > 0 && advance > 0;
    // Size 20 gives an advance of 10, so a wrap width of 95 holds 9 columns. With none, a line
    // could take no character and the loop would never end.
    const size_t columns = wraps ? std::max<size_t>(1, static_cast<size_t>(block.wrapWidth / advance)) : SIZE_MAX;
    const std::u32string characters = platform::utf8::codePoints(block.text);

    platform::TextMetrics metrics;
    for (std::u32string_view rest = characters;;) {
        size_t length = std::min(rest.find(U'\n'), rest.size());
        size_t separator = 1;
        if (length > columns) {
            // The search includes the index just past the last column, as a space there can be the
            // break: "abcd ef" at 4 columns keeps "abcd" whole.
            length = rest.rfind(U' ', columns);
            if (length == std::u32string_view::npos) {
                length = columns;
                // A broken word loses no character, while a space or newline goes with the break.
                separator = 0;
                metrics.wordBroken = true;
            }
        }
        metrics.width = std::max(metrics.width, static_cast<float>(length) * advance);
        ++metrics.lines;
        // Tested after counting, so empty text has a line, and a trailing newline adds an empty
        // one.
        if (length == rest.size()) break;
        rest.remove_prefix(length + separator);
    }
    metrics.height = static_cast<float>(metrics.lines) * LINE_HEIGHT * block.size;
    return metrics;
}

platform::TextPicture FakeTextRasterizer::draw(const platform::TextBlock& block, const platform::TextPaint&) {
    ++drawn;
    const platform::TextMetrics metrics = measure(block);
    return {{static_cast<int>(std::ceil(metrics.width)), static_cast<int>(std::ceil(metrics.height))}};
}

float FakeTextRasterizer::caretX(const platform::TextBlock& block, size_t byteOffset) {
    const size_t before = platform::utf8::length(std::string_view(block.text).substr(0, byteOffset));
    // In right-to-left text, 2 characters into 5 puts the caret 3 advances from the left.
    const size_t fromLeft = block.rightToLeft ? platform::utf8::length(block.text) - before : before;
    return static_cast<float>(fromLeft) * block.size * ADVANCE;
}

}  // namespace support
