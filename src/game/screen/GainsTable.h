#pragma once

#include <array>

#include "game/ui/View.h"

namespace game {

/// What a won game, a mars and a loss bring at this table, and in a tournament what its first three places win.
class GainsTable {
public:
    /// Drives its parts of the layout group `panel`.
    explicit GainsTable(View& panel);

    void show(int stake);

private:
    void showPrizes();

    View& _panel;
    engine::TextField& _gameMoney;
    engine::TextField& _marsMoney;
    engine::TextField& _tournamentGainHeader;
    std::array<engine::TextField*, 3> _prizes{};
};

}  // namespace game
