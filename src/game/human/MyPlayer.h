#pragma once

#include "game/human/Player.h"

namespace game {

/// The signed-in player. Every record, the first included, brings the market, the background, the avatar and
/// the lobby's tournament button in step.
class MyPlayer : public Player {
public:
    static constexpr int DEFAULT_BOARD = 1;
    static constexpr int DEFAULT_BACKGROUND = 20;

    explicit MyPlayer(const PlayerRecord& record);

    /// A change of level opens the level-up dialog.
    void update(const PlayerRecord& record) override;

    int getMyBoard() const { return itemInUse("board", DEFAULT_BOARD); }
    int getMyBackground() const { return itemInUse("bck", DEFAULT_BACKGROUND); }

private:
    void updateViews() const;
};

}  // namespace game
