#pragma once

#include "game/popup/PopupArgs.h"
#include "game/popup/PopupClass.h"
#include "game/util/Countdown.h"

namespace game {

/// The result of a game. It leaves the table when its countdown ends, unless a new game has begun by then.
class FinishPopup : public Dialog<FinishArgs> {
public:
    FinishPopup();

    void update(const FinishArgs& args) override;
    void destroy() override;

private:
    void leave();

    engine::TextField& _title;
    engine::TextField& _goldText;
    engine::TextField& _experienceText;
    engine::TextField& _countText;
    Button& _playButton;
    Button& _leaveButton;
    Countdown _countdown;
    bool _wonMars = false;
    bool _leaving = false;
    engine::Handle _marsOffer;
};

}  // namespace game
