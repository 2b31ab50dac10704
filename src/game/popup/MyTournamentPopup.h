#pragma once

#include <array>
#include <vector>

#include "game/popup/PopupArgs.h"
#include "game/popup/PopupClass.h"
#include "game/popup/TreePlayer.h"

namespace game {

class FirstStageGame;

/// The tournament that the player has joined: the waiting view until the games begin, and then the bracket.
class MyTournamentPopup : public Dialog<MyTournamentArgs>, public Receiver<MyTournamentArgs> {
public:
    MyTournamentPopup();

    void update(const MyTournamentArgs& args) override;
    void applyMessage(const MyTournamentArgs& args) override { update(args); }
    void destroy() override { _clock.reset(); }

private:
    bool isWaiting() const { return _shown.stage <= 0; }
    void showPrizes();
    void showWaitingView();
    void showPairings();
    void showBracket();
    void tick();

    MyTournamentArgs _shown;  ///< Its remaining time is counted down.
    View& _waitingView;
    View& _bracketView;
    engine::TextField& _title;
    engine::TextField& _description;
    engine::TextField& _countdown;
    std::array<engine::TextField*, 3> _waitingPrizes{};
    std::array<engine::TextField*, 3> _bracketPrizes{};
    std::vector<FirstStageGame*> _games;
    std::vector<TreePlayer> _positions;  ///< From the stage of eight to the winner.
    platform::Handle _clock;
    int _checkTimer = 0;  ///< Ticks since the last request; closing does not reset it.
};

}  // namespace game
