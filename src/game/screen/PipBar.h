#pragma once

#include "game/ui/View.h"

namespace game {

/// Shows how the race stands: the player's part of the bar grows as the player's pips shrink.
class PipBar : public View {
public:
    /// Takes over the two pictures; the player's lies over the opponent's full one.
    PipBar(engine::Image& mine, engine::Image& opponent);

    /// `share` is the own pips as a percentage of both sides' pips.
    void show(int share);

private:
    engine::Image& _mine;
    engine::TextField* _myBarText;
    engine::TextField* _opponentBarText;
};

}  // namespace game
