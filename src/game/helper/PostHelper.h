#pragma once

#include <string>
#include <string_view>

#include "game/app/Singleton.h"
#include "platform/Handle.h"

namespace game {

/// Posts of the player's successes to their wall or feed. A type names the post's texts and its picture.
class PostHelper : public Singleton<PostHelper> {
public:
    static constexpr std::string_view TOURNAMENT = "Tournament";
    static constexpr std::string_view LEVEL_UP = "Level_Up";
    static constexpr std::string_view MARS = "Mars";
    static constexpr std::string_view PRESENT = "Present";
    static constexpr std::string_view WIN = "Win";

    /// Posts two seconds later, for players above level 3, in place of a post that is still pending. `x` and `y`
    /// fill the text's placeholders.
    static void post(std::string_view type, const std::string& x = {}, const std::string& y = {});
    /// Posts at once, by the edition's route. The portal has none.
    static void show(const std::string& type, const std::string& x, const std::string& y);
    /// Drops the pending post and ends those that the network has yet to publish: they speak for a player who has
    /// gone.
    static void cancel();

private:
    friend Singleton;
    PostHelper() = default;

    platform::Handle _interval;
};

}  // namespace game
