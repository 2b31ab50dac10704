#pragma once

#include <string_view>

#include "engine/Node.h"
#include "engine/TextStyle.h"
#include "game/app/Fonts.h"

namespace game {

/// The colour of texts on the cream panels.
constexpr engine::Color INK = 0x3A2210;
/// The colour of headings on dark grounds.
constexpr engine::Color TITLE_GOLD = 0xFFCC00;

/// How a text is set: `{.size = 17, .font = Fonts::MyriadProSemiBold}`. The size is in design units.
struct TextLook {
    float size = 16;
    engine::Color color = engine::WHITE;
    std::string_view font = Fonts::MyriadProBold;
    engine::HAlign align = engine::HAlign::CENTER;
    engine::VAlign vAlign = engine::VAlign::CENTER;
    /// One line only: a name or a number shrinks rather than wraps.
    bool oneLine = false;
};

/// A button's label.
struct LabelLook {
    engine::Color color = engine::WHITE;
    float marginX = 0;  ///< Moves the label from the picture's middle.
    float marginY = 0;
    float size = -1;  ///< Negative: it follows the picture's height.
};

}  // namespace game
