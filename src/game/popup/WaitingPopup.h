#pragma once

#include "game/popup/PopupArgs.h"
#include "game/popup/PopupClass.h"

namespace game {

/// Shown at the table until the opponent has come. A tournament table can't be left.
class WaitingPopup : public Dialog<WaitingArgs> {
public:
    WaitingPopup();

    void update(const WaitingArgs& args) override;

private:
    engine::TextField& _stakeText;
    engine::TextField& _timeText;
    engine::TextField& _tournamentText;
    std::vector<engine::Node*> _openTableParts;
};

}  // namespace game
