#pragma once

#include <string>
#include <string_view>

namespace game {

/// Posts of the player's successes to their wall or feed.
// SEAM
class PostHelper {
public:
    static constexpr std::string_view TOURNAMENT = "Tournament";
    static constexpr std::string_view LEVEL_UP = "Level_Up";
    static constexpr std::string_view MARS = "Mars";
    static constexpr std::string_view PRESENT = "Present";
    static constexpr std::string_view WIN = "Win";

    /// Posts two seconds later, for players above level 3; `x` and `y` fill the text's placeholders.
    static void post(std::string_view /*type*/, const std::string& /*x*/ = {}, const std::string& /*y*/ = {}) {}
};

}  // namespace game
