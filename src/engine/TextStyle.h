#pragma once

#include <optional>
#include <string>

#include "engine/Node.h"

namespace engine {

/// Sides of the box as they are seen, in a right-to-left text too.
enum class HAlign { LEFT, CENTER, RIGHT };
enum class VAlign { TOP, CENTER, BOTTOM };

/// Black, straight below the letters.
struct TextShadow {
    float offset = 1;
    float alpha = 0.5F;

    bool operator==(const TextShadow&) const = default;
};

struct TextOutline {
    Color color = BLACK;
    float width = 1;

    bool operator==(const TextOutline&) const = default;
};

struct TextStyle {
    std::string font{};  ///< One of `platform::face`.
    float size = 16;
    Color color = BLACK;
    HAlign hAlign = HAlign::CENTER;
    VAlign vAlign = VAlign::CENTER;
    /// The direction of the paragraphs; runs of the other direction inside them keep their own order.
    bool rightToLeft = false;
    bool wrap = true;
    /// How far the size may shrink to make the text fit its box; 1 forbids shrinking.
    float minShrink = 0.5F;
    std::optional<TextShadow> shadow{};
    std::optional<TextOutline> outline{};

    bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
