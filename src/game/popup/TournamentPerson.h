#pragma once

#include "game/human/PlayerRecord.h"
#include "game/ui/View.h"

namespace game {

/// One row of a tournament's participants. A tap opens the player's card.
class TournamentPerson : public View {
public:
    explicit TournamentPerson(const View& pattern);

    void update(const PlayerSummary& participant);

private:
    PlayerSummary _participant;
    PictureSlot* _picture = nullptr;
    engine::TextField* _name = nullptr;
    engine::TextField* _level = nullptr;
    engine::TextField* _money = nullptr;
    engine::TextField* _wins = nullptr;
};

}  // namespace game
