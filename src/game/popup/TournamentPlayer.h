#pragma once

#include "game/human/Rows.h"
#include "game/ui/View.h"

namespace game {

/// One step of the result's podium.
class TournamentPlayer {
public:
    /// Fills the dialog's holders of `place`, 1 to 3.
    TournamentPlayer(View& dialog, int place);

    void update(const PlayerSummary& player, Prize prize);

private:
    PictureSlot* _picture = nullptr;
    engine::TextField* _name = nullptr;
    engine::TextField* _amount = nullptr;
    View* _currency = nullptr;
};

}  // namespace game
