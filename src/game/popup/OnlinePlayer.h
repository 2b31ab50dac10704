/*
 * Declares a row view that is filled again by update() for each player it is to show.
 */
#pragma once

#include <functional>

#include "game/human/Rows.h"
#include "game/ui/View.h"

namespace game {

/// One row of the online players.
class OnlinePlayer : public View {
public:
    OnlinePlayer(const View& pattern, std::function<void()> closeDialog);

    void update(const OnlinePlayerRow& row);

private:
    // What update() last got, read by the press handlers.
    OnlinePlayerRow _row;
    PictureSlot* _picture = nullptr;
    Button* _playButton = nullptr;
    engine::TextField* _name = nullptr;
    engine::TextField* _level = nullptr;
    engine::TextField* _money = nullptr;
};

}  // namespace game
