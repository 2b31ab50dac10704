#pragma once

#include <string_view>

#include "platform/TextRasterizer.h"

namespace game {

/// The five embedded faces by role. An Arabic face bears its counterpart's name with "_ar" appended.
struct Fonts {
    /// Titles, buttons and most labels.
    static constexpr std::string_view MyriadProBold = platform::face::BOLD;
    /// Body texts, lists and the chat.
    static constexpr std::string_view MyriadProSemiBold = platform::face::SEMI_BOLD;
    static constexpr std::string_view MyriadProBold_Ar = platform::face::BOLD_ARABIC;
    static constexpr std::string_view MyriadProSemiBold_Ar = platform::face::SEMI_BOLD_ARABIC;
    /// Level numbers.
    static constexpr std::string_view Lobster = platform::face::SCRIPT;
};

}  // namespace game
