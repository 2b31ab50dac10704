#pragma once

#include "game/popup/PopupArgs.h"
#include "game/popup/PopupClass.h"
#include "game/popup/Stepper.h"

namespace game {

/// Challenges one player to a game of a chosen variant, stake and turn time.
class ChallengeSelectionPopup : public Dialog<ChallengeSelectionArgs> {
public:
    ChallengeSelectionPopup();

    void update(const ChallengeSelectionArgs& args) override;

private:
    /// Wires the parts whose names begin with `prefix`, and gives the text between the two buttons.
    engine::TextField& wireStepper(const std::string& prefix, Stepper& stepper);
    void choose(std::string_view variant);
    void showValues();
    void ok();

    int _pid = 0;
    std::string _variant;
    Stepper _money;
    Stepper _time;
    engine::TextField* _moneyText = nullptr;
    engine::TextField* _timeText = nullptr;
    Button* _classicCard = nullptr;
    Button* _longCard = nullptr;
    engine::Image* _challengeTick = nullptr;
    engine::Point _tickOffset;  ///< From the chosen card.
};

}  // namespace game
