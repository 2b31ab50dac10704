#pragma once

#include <functional>

#include "game/human/Rows.h"
#include "game/ui/View.h"

namespace game {

/// One tile of the friends strip: a friend who plays, or an invitation.
class Friend : public View {
public:
    /// Gets the friend's player id and the tile's more button.
    using MoreAction = std::function<void(int pid, const Button& more)>;

    Friend(const View& pattern, MoreAction more);

    /// A row that is no player's makes this an invitation.
    void update(const FriendRow& row);

private:
    FriendRow _row;
    PictureSlot* _picture = nullptr;
    engine::TextField* _nameText = nullptr;
    engine::TextField* _levelText = nullptr;
    engine::TextField* _moneyText = nullptr;
    View* _player = nullptr;      ///< What shows of a player,
    View* _invitation = nullptr;  ///< and what shows instead.
};

}  // namespace game
