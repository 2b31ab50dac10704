#pragma once

#include <array>

#include "game/popup/PopupArgs.h"
#include "game/popup/PopupClass.h"
#include "game/popup/TournamentPlayer.h"

namespace game {

/// The end of a tournament: the podium, and the player's own place and prize.
class TournamentFinishPopup : public Dialog<TournamentFinishArgs> {
public:
    TournamentFinishPopup();

    void update(const TournamentFinishArgs& result) override;

private:
    std::array<TournamentPlayer, 3> _podium;
    PictureSlot& _picture;
    engine::TextField& _name;
    engine::TextField& _place;
    engine::TextField& _prize;
};

}  // namespace game
