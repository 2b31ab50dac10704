#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Signal.h"
#include "platform/Types.h"

namespace platform {

/// The embedded faces. Each falls back to its counterpart for letters of the other script.
namespace face {
inline constexpr std::string_view BOLD = "myriad_bold";
inline constexpr std::string_view SEMI_BOLD = "myriad_semi_bold";
inline constexpr std::string_view BOLD_ARABIC = "myriad_bold_ar";
inline constexpr std::string_view SEMI_BOLD_ARABIC = "myriad_semi_bold_ar";
inline constexpr std::string_view SCRIPT = "lobster";
}  // namespace face

/// Sides of the screen, whatever the direction of the text.
enum class TextAlign { LEFT, CENTER, RIGHT };

/// The share of a line's spare room that lies to its left.
constexpr float slackOnLeft(TextAlign align) {
    return align == TextAlign::LEFT ? 0 : align == TextAlign::CENTER ? 0.5F : 1;
}

/// Plain text (valid UTF-8, never markup) and how to set it. All measures are true pixels.
struct TextBlock {
    std::string text;
    std::string face;
    float size = 16;
    float wrapWidth = 0;                ///< 0: lines end at "\n" only.
    TextAlign align = TextAlign::LEFT;  ///< Of the lines against the widest of them.
    bool rightToLeft = false;           ///< The paragraphs' base direction.
};

struct TextMetrics {
    float width = 0;   ///< Of the widest line.
    float height = 0;  ///< `lines` x `TextRasterizer::LINE_HEIGHT` x size, in every script.
    int lines = 0;
    bool wordBroken = false;  ///< A word wider than `wrapWidth` had to be split.
};

/// Colours are 0xRRGGBB.
struct TextPaint {
    std::uint32_t color = 0;
    float outlineWidth = 0;
    std::uint32_t outlineColor = 0;
    float shadowOffset = 0;  ///< Of a black shadow straight below the letters.
    float shadowAlpha = 0;
};

struct TextPicture {
    Bitmap bitmap;
    /// Where the bitmap's corner lies from the corner of the measured box: ink may reach outside that box.
    int left = 0;
    int top = 0;
};

class TextRasterizer {
public:
    static constexpr float LINE_HEIGHT = 1.25F;
    /// From the top of a line, in sizes; it puts capitals and digits in the line's middle.
    static constexpr float BASELINE = 0.96F;
    /// A larger picture is cut off.
    static constexpr int MAX_PICTURE_SIDE = 4096;

    virtual ~TextRasterizer() = default;

    virtual TextMetrics measure(const TextBlock& block) = 0;
    virtual TextPicture draw(const TextBlock& block, const TextPaint& paint) = 0;
    /// The caret's distance from the measured box's left edge, before the given byte of a one-line block.
    virtual float caretX(const TextBlock& block, size_t byteOffset) = 0;

    /// How many faces have arrived that texts measured before may have lacked, where a face comes when a text first
    /// needs it: a text measured at another count was set in another face meanwhile, and is measured and drawn again.
    unsigned faceArrivals() const { return _faceArrivals; }
    /// Told of each such arrival.
    Signal<> faceArrived;

protected:
    void noteFaceArrived() {
        ++_faceArrivals;
        faceArrived.emit();
    }

private:
    unsigned _faceArrivals = 0;
};

}  // namespace platform
